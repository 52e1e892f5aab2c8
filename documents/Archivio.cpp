#include "documents/Archivio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QStringMatcher>
#include <QUuid>
#include <algorithm>
#include <cstdio>
#include <limits>

#include "mandates/DocumentiObbligatori.h"
#include "platform/db/Db.h"
#include "platform/files/Files.h"
#include "platform/grid/Elenco.h"
#include "platform/text/Text.h"
#include "shell/Cartelle.h"
#include "shell/Databases.h"
#include "shell/State.h"

namespace documents {
namespace {

db::Connection principale() { return db::Connection(shell::cnDbBrixo); }

const QString kFileMancante = "Errore nr. 53 File non trovato";
const QString kAccessoNegato = "Errore nr. 70 Autorizzazione negata";
const QString kAccessoFile = "Errore nr. 75 Errore di accesso al percorso o al file";

constexpr QFileDevice::Permissions kScrittura =
    QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;
constexpr QFileDevice::Permissions kEsecuzione =
    QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;

bool codiceValido(const QString& cnom) {
  static const QRegularExpression re("^[NPIVnpiv][0-9]{5}$");
  return re.match(cnom).hasMatch();
}

bool numeroValido(const QString& prodoc) {
  static const QRegularExpression re("^[0-9]{5}$");
  return re.match(prodoc).hasMatch();
}

bool estensioneValida(const QString& exten) {
  if (exten.isEmpty()) return true;
  return exten.size() >= 2 && exten.size() <= kLunghezzaEstensione && exten.startsWith('.') && exten != ".." &&
         !exten.contains('/') && !exten.contains('\\');
}

// The columns a list of Documenti reads, in the order perDocumento takes them.
const QString kColonneDocumento = "cnom, prodoc, datdoc, desdoc, patdoc, exten, blocco";

// Each row of Documenti meeting `dove` (a condition with its order, written in the code, its
// values bound in `p`), read by position into one Documento handed to `fn` row after row: each
// value taken straight as its text, the folders (long, and repeated row after row) made once.
void perDocumento(const QString& dove, const QVariantList& p, const std::function<void(const Documento&)>& fn) {
  Documento d;
  db::SharedTexts cartelle;
  db::Connection(shell::cnDbBrixo)
      .forEachView("SELECT " + kColonneDocumento + " FROM Documenti WHERE " + dove, p, [&](const db::RowView& v) {
        d.cnom = v.text(0);
        d.prodoc = v.text(1);
        d.datdoc = v.text(2);
        d.desdoc = v.text(3);
        d.patdoc = cartelle(v, 4);
        d.exten = v.text(5);
        d.blocco = v.text(6);
        d.cnomNullo = v.isNull(0);
        d.prodocNullo = v.isNull(1);
        d.desdocNullo = v.isNull(3);
        d.patdocNullo = v.isNull(4);
        d.extenNullo = v.isNull(5);
        fn(d);
        return true;
      });
}

// Every row of Documenti meeting `dove`.
std::vector<Documento> leggiDocumenti(const QString& dove, const QVariantList& p) {
  std::vector<Documento> righe;
  perDocumento(dove, p, [&](const Documento& d) { righe.push_back(d); });
  return righe;
}

// The grid rows of documents given one after the other, numbered from 1 (celleDocumenti): the
// texts rows repeat (dates, extensions, folders, marks) are made once and shared.
class CelleDocumenti {
 public:
  CelleDocumenti(const QDate& oggi, QStringList& dateInvalide)
      : oggiTesto_(text::toDisplay(oggi)), dateInvalide_(dateInvalide) {}

  void operator()(const Documento& d) {
    static const QString spazio = " ", zero = "0", bloccato = "X", libero;
    QStringList& c = righe.emplace_back(9);  // written in place
    QString* t = c.data();
    t[0] = grid::testoNumero(static_cast<int>(righe.size()));
    if (righe.size() == 1 || d.datdoc != giorno_) {
      giorno_ = d.datdoc;
      data_ = text::displayFromIso(giorno_);  // "" for no date
    }
    if (data_.isEmpty()) {
      dateInvalide_.append(text::trim(d.desdoc));
      t[1] = oggiTesto_;
    } else {
      t[1] = data_;
    }
    t[2] = d.desdocNullo ? spazio : text::trim(d.desdoc);
    t[3] = nomeDocumento(d.cnom, d.prodoc);
    t[4] = d.prodocNullo ? zero : d.prodoc;
    t[5] = ripetuto(d.extenNullo, d.exten, estensione_);
    t[6] = d.blocco == bloccato ? bloccato : libero;
    t[7] = d.cnomNullo ? spazio : d.cnom;
    t[8] = ripetuto(d.patdocNullo, d.patdoc, cartella_);
  }

  std::vector<QStringList> righe;

 private:
  // " " for an empty column, else the text, the last one kept when the row repeats it.
  static const QString& ripetuto(bool nullo, const QString& testo, QString& ultimo) {
    static const QString spazio = " ";
    if (nullo) return spazio;
    if (testo != ultimo) ultimo = testo;
    return ultimo;
  }
  const QString oggiTesto_;
  QStringList& dateInvalide_;
  // The last ones written: rows repeat them (the search lists the rows of one day together).
  QString giorno_, data_, cartella_, estensione_;
};

// The condition of the archive search, its values in `p`.
QString condizioneRicerca(const Ricerca& r, QVariantList& p) {
  QString sql = "1 = 1";
  if (r.conDate) {
    sql += " AND datdoc BETWEEN ? AND ?";
    p << text::toIso(r.da) << text::toIso(r.a);
  }
  if (!r.cnom.isEmpty()) {
    sql += " AND cnom = ?";
    p << r.cnom;
  } else if (!r.lettera.isNull()) {
    sql += " AND substr(cnom, 1, 1) = ?";
    p << QString(r.lettera);
  }
  if (!r.testo.isEmpty()) sql += db::containsCondition("desdoc", r.testo, p);
  return sql + " ORDER BY datdoc, desdoc, exten";
}

// Renames over an existing file, as the archive replaces a file of the stored name.
bool rinominaSopra(const QString& da, const QString& a) { return files::renameReplacing(da, a) == 0; }

void rimuoviSeEsiste(const QString& percorso) {
  if (!percorso.isEmpty() && QFileInfo::exists(percorso)) QFile::remove(percorso);
}

// A filing committed whose file could not take its name undone: the row replaced written back
// (its `colonne` as `vecchio` held them), or the new row deleted.
void annullaRiga(const db::Connection& cn, const Documento& d, const std::optional<db::Row>& vecchio,
                 const QStringList& colonne) {
  db::Transaction tx(cn);
  if (vecchio) {
    QVariantMap valori;
    for (const QString& c : colonne) valori.insert(c, vecchio->value(c));
    cn.update("Documenti", valori, "cnom = ? AND prodoc = ?", {d.cnom, d.prodoc});
  } else {
    cn.exec("DELETE FROM Documenti WHERE cnom = ? AND prodoc = ?", {d.cnom, d.prodoc});
  }
  tx.commit();
}

}  // namespace

QString cartellaArchivio() { return shell::percorsoCartella(shell::Cartella::Documenti); }

QString codiceProprietario(QChar lettera, qint64 chiave) { return QString(lettera) + text::zeroPad(chiave, 5); }

QString titoloPredefinito(const QString& sorgente) {
  QString t = text::trim(sorgente);
  t.chop(qMin<qsizetype>(4, t.size()));
  const qsizetype barra = qMax(t.lastIndexOf('/'), t.lastIndexOf('\\'));
  if (barra >= 0) t = t.mid(barra + 1);
  return t.left(kLunghezzaTitolo);
}

QString estensione(const QString& sorgente) {
  const QString nome = QFileInfo(text::trim(sorgente)).fileName();
  const qsizetype punto = nome.lastIndexOf('.');
  if (punto < 0) return QString();
  const QString e = nome.mid(punto);
  return e.size() > kLunghezzaEstensione ? QString() : e;
}

QString nomeDocumento(const QString& cnom, const QString& prodoc) {
  const QString c = text::trim(cnom), p = text::trim(prodoc);
  QString nome;  // made in one piece: the lists make one for each of thousands of rows
  nome.reserve(c.size() + 1 + p.size());
  nome += c;
  nome += QLatin1Char('A');
  nome += p;
  return nome;
}

QString percorsoArchiviato(const QString& cnom, const QString& prodoc, const QString& exten) {
  const QString c = text::trim(cnom), p = text::trim(prodoc), e = text::trim(exten);
  if (!codiceValido(c) || !numeroValido(p) || !estensioneValida(e)) return QString();
  return files::childPath(cartellaArchivio(), c + "A" + p + e);
}

QString messaggioPercorsoNonValido(const QString& cnom, const QString& prodoc, const QString& exten) {
  return "Documento non valido: " + text::trim(cnom) + "A" + text::trim(prodoc) + text::trim(exten) + "\r" +
         "il file non appartiene all'archivio dei documenti";
}

int prossimoNumero(const QString& cnom) {
  const QVariant v =
      principale().scalar("SELECT prodoc FROM Documenti WHERE cnom = ? ORDER BY prodoc DESC LIMIT 1", {cnom});
  if (v.isNull()) return 1;
  return static_cast<int>(text::val(v.toString())) + 1;
}

EsitoArchiviazione archivia(const Archiviazione& a) {
  EsitoArchiviazione esito;
  esito.documento.cnom = a.cnom;
  const mandates::ProprietarioDocumento chiavi = mandates::decodificaCodiceDocumento(a.cnom);  // throws 13
  if (!codiceValido(a.cnom)) {
    esito.stato = EsitoArchiviazione::CodiceNonValido;
    return esito;
  }
  const QFileInfo sorgente(text::trim(a.sorgente));
  if (!sorgente.isFile()) {
    esito.stato = EsitoArchiviazione::SorgenteNonTrovata;
    return esito;
  }
  const QString exten = estensione(a.sorgente);
  const QString titolo =
      text::trim(a.titolo).isEmpty() ? titoloPredefinito(a.sorgente) : text::trim(a.titolo).left(kLunghezzaTitolo);
  const QString archivio = cartellaArchivio();
  if (!files::makePrivateFolder(archivio)) {
    esito.stato = EsitoArchiviazione::CopiaFallita;
    return esito;
  }
  // The copy first, under a name no document has; the stored name only once the row is in.
  const QString provvisorio =
      QDir(archivio).filePath(".nuovo-" + QUuid::createUuid().toString(QUuid::WithoutBraces));
  if (!files::copyReplacing(sorgente.absoluteFilePath(), provvisorio, true)) {
    rimuoviSeEsiste(provvisorio);
    esito.stato = EsitoArchiviazione::CopiaFallita;
    return esito;
  }
  QFile::setPermissions(provvisorio, QFile::permissions(provvisorio) & ~kEsecuzione);
  QString finale;
  bool rinominato = false;  // the new file is under the stored name, its row not yet committed
  try {
    db::Connection cn = principale();
    db::Transaction tx(cn);
    int numero = a.numero;
    std::optional<db::Row> vecchio;  // the row replaced
    if (numero <= 0 && a.numeraPerIncarico > 0) {
      numero = static_cast<int>(std::max(
          text::val(cn.scalar("SELECT MAX(prodoc) FROM Documenti WHERE keyIncarico = ?", {a.numeraPerIncarico})
                        .toString()),
          text::val(cn.scalar("SELECT MAX(prodoc) FROM Documenti WHERE cnom = ?", {a.cnom}).toString()))) + 1;
    } else if (numero <= 0) {
      numero = prossimoNumero(a.cnom);
    } else if (a.sostituisci) {
      vecchio = cn.first("SELECT * FROM Documenti WHERE cnom = ? AND prodoc = ?", {a.cnom, text::zeroPad(numero, 5)});
    } else if (cn.first("SELECT prodoc FROM Documenti WHERE cnom = ? AND prodoc = ?",
                        {a.cnom, text::zeroPad(numero, 5)})) {
      throw db::Error(db::err::kDuplicateKey, "Numero di documento già presente per " + a.cnom);
    }
    if (numero > kNumeroMassimo) {
      rimuoviSeEsiste(provvisorio);
      esito.stato = EsitoArchiviazione::NumeriEsauriti;
      return esito;
    }
    Documento& d = esito.documento;
    d.cnom = a.cnom;
    d.prodoc = text::zeroPad(numero, 5);
    d.datdoc = text::toIso(a.data);
    d.desdoc = titolo;
    d.patdoc = archivio.left(255);
    d.exten = exten;
    const QVariantMap valori{{"desdoc", d.desdoc},
                             {"patdoc", d.patdoc},
                             {"cnom", d.cnom},
                             {"prodoc", d.prodoc},
                             {"datdoc", a.data},
                             {"keyNome", chiavi.keyNome},
                             {"keyPort", chiavi.keyPort},
                             {"keyIncarico", chiavi.keyIncarico},
                             {"keyTipo", chiavi.keyTipo},
                             {"keyDocContratto", a.keyDocContratto},
                             {"exten", d.exten}};
    if (vecchio)
      cn.update("Documenti", valori, "cnom = ? AND prodoc = ?", {d.cnom, d.prodoc});
    else
      cn.insert("Documenti", valori);
    if (a.nellaTransazione) a.nellaTransazione(cn);
    finale = percorsoArchiviato(d.cnom, d.prodoc, d.exten);
    // A stored file of that name (the document replaced) keeps its place until the commit: a
    // commit that fails, or a program ended before it, leaves the old row with the old file.
    // Any other file takes its stored name before the commit, so that a row never lacks it.
    const bool sulVecchio = !finale.isEmpty() && QFileInfo(finale).isFile();
    if (finale.isEmpty() || (!sulVecchio && !rinominaSopra(provvisorio, finale))) {
      rimuoviSeEsiste(provvisorio);
      esito.stato = EsitoArchiviazione::CopiaFallita;
      return esito;  // the transaction rolls back
    }
    rinominato = !sulVecchio;
    tx.commit();
    rinominato = false;
    if (sulVecchio && !rinominaSopra(provvisorio, finale)) {
      // The file there stays: the row goes back to what it was (or goes, when it is new).
      rimuoviSeEsiste(provvisorio);
      annullaRiga(cn, d, vecchio, valori.keys());
      esito.stato = EsitoArchiviazione::CopiaFallita;
      return esito;
    }
    const QString estensionePrima = vecchio ? vecchio->text("exten") : d.exten;
    if (estensionePrima != d.exten) {
      const QString precedente = percorsoArchiviato(d.cnom, d.prodoc, estensionePrima);
      if (!precedente.isEmpty()) rimuoviSeEsiste(precedente);
    }
  } catch (...) {
    rimuoviSeEsiste(provvisorio);
    if (rinominato) rimuoviSeEsiste(finale);
    throw;
  }
  esito.percorso = finale;
  return esito;
}

QString messaggioArchiviazione(const EsitoArchiviazione& e, const QString& sorgente) {
  switch (e.stato) {
    case EsitoArchiviazione::Archiviato: return QString();
    case EsitoArchiviazione::SorgenteNonTrovata:
      return "File \"" + text::trim(sorgente) + "\" non trovato!\r\nMemorizzazione non possibile!";
    case EsitoArchiviazione::NumeriEsauriti:
      return "Raggiunto il numero massimo di documenti (" + QString::number(kNumeroMassimo) +
             ") per questo proprietario: memorizzazione non possibile!";
    case EsitoArchiviazione::CodiceNonValido:
      return "Codice del proprietario non valido: " + e.documento.cnom + "\rMemorizzazione non possibile!";
    case EsitoArchiviazione::CopiaFallita:
      return "Operazione non riuscita. Possibili errori : \rnon esiste l'archivio di destinazione per il documento"
             "\rnon è possibile scrivere nell'archivio";
  }
  return QString();
}

namespace {

// The stored file of a row for an operation that needs it there.
EsitoOperazione fileDi(const QString& cnom, const QString& prodoc, const QString& exten, QString& percorso) {
  percorso = percorsoArchiviato(cnom, prodoc, exten);
  if (percorso.isEmpty()) return {false, messaggioPercorsoNonValido(cnom, prodoc, exten)};
  if (!QFileInfo(percorso).isFile()) return {false, kFileMancante};
  return {};
}

EsitoOperazione cambiaBlocco(const QString& cnom, const QString& prodoc, const QString& exten, bool blocca) {
  QString percorso;
  EsitoOperazione e = fileDi(cnom, prodoc, exten, percorso);
  if (!e.riuscita) return e;
  const QFileDevice::Permissions prima = QFile::permissions(percorso);
  const QFileDevice::Permissions dopo =
      blocca ? (prima & ~kScrittura) : (prima | QFileDevice::WriteOwner | QFileDevice::WriteUser);
  if (!QFile::setPermissions(percorso, dopo)) return {false, kAccessoNegato};
  try {
    principale().exec("UPDATE Documenti SET blocco = ? WHERE cnom = ? AND prodoc = ?",
                      {blocca ? QString("X") : QString(""), text::trim(cnom), text::trim(prodoc)});
  } catch (...) {
    QFile::setPermissions(percorso, prima);  // the file as the row still says
    throw;
  }
  return {};
}

}  // namespace

EsitoOperazione blocca(const QString& cnom, const QString& prodoc, const QString& exten) {
  return cambiaBlocco(cnom, prodoc, exten, true);
}

EsitoOperazione sblocca(const QString& cnom, const QString& prodoc, const QString& exten) {
  return cambiaBlocco(cnom, prodoc, exten, false);
}

EsitoCancellazione cancella(const QString& cnom, const QString& prodoc, const QString& exten) {
  EsitoCancellazione esito;
  const QString percorso = percorsoArchiviato(cnom, prodoc, exten);
  if (percorso.isEmpty()) return {false, messaggioPercorsoNonValido(cnom, prodoc, exten), 0};
  const QFileInfo info(percorso);
  if (info.exists() || info.isSymLink()) {
    if (!QFile::remove(percorso)) return {false, kAccessoNegato, 0};
  } else {
    esito.messaggio = kFileMancante;
  }
  esito.righe = principale().exec("DELETE FROM Documenti WHERE cnom = ? AND prodoc = ?",
                                  {text::trim(cnom), text::trim(prodoc)});
  return esito;
}

QString destinazioneCopia(const QString& cartella, const QString& nome, const QString& exten) {
  return files::childPath(cartella, nome + text::trim(exten));
}

QString domandaSostituzione(const QString& destinazione) {
  return "Il file " + QDir::toNativeSeparators(destinazione) + " esiste già: sostituirlo?";
}

EsitoOperazione copiaFuori(const QString& cnom, const QString& prodoc, const QString& exten, bool bloccato,
                           const QString& cartella, const QString& nome, bool sostituisci) {
  const QString destinazione = destinazioneCopia(cartella, nome, exten);
  if (destinazione.isEmpty()) return {false, "Nome del documento da copiare non valido: " + nome};
  const QString percorso = percorsoArchiviato(cnom, prodoc, exten);
  if (percorso.isEmpty()) return {false, messaggioPercorsoNonValido(cnom, prodoc, exten)};
  if (!QFileInfo(percorso).isFile()) return {false, "Manca il documento da copiare"};
  const QFileInfo presente(destinazione);
  if ((presente.exists() || presente.isSymLink()) && !sostituisci)
    return {false, "Il file " + QDir::toNativeSeparators(destinazione) + " esiste già"};
  if (!files::copyReplacing(percorso, destinazione, true)) return {false, kAccessoFile};
  QFileDevice::Permissions diritti = QFile::permissions(destinazione) & ~kEsecuzione;
  if (bloccato) diritti &= ~kScrittura;
  QFile::setPermissions(destinazione, diritti);
  return {};
}

bool apribile(const QString& percorso) {
  const QFileInfo info(percorso);
  if (!info.isFile() || info.isExecutable()) return false;
  static const char* const eseguibili[] = {
      "application/x-executable",      "application/x-sharedlib",  "application/x-pie-executable",
      "application/x-shellscript",     "application/x-desktop",    "application/x-ms-dos-executable",
      "application/x-msdownload",      "application/x-msi",        "application/x-perl",
      "text/x-python",                 "text/x-python3",           "application/x-python-bytecode",
      "application/x-java-archive",    "application/x-ruby",       "application/x-csh",
      "application/vnd.microsoft.portable-executable",             "application/x-ms-shortcut",
      "application/x-bat",             "application/x-executable-script"};
  QMimeDatabase mime;
  for (const QMimeType& tipo : {mime.mimeTypeForFile(info, QMimeDatabase::MatchContent),
                                mime.mimeTypeForFile(info, QMimeDatabase::MatchExtension)}) {
    for (const char* e : eseguibili)
      if (tipo.inherits(e)) return false;
  }
  return true;
}

bool modificaDocumento(const QString& cnom, const QString& prodoc, const QDate& data, const QString& titolo) {
  db::Connection cn = principale();
  db::Transaction tx(cn);
  const int n = cn.exec("UPDATE Documenti SET datdoc = ?, desdoc = ? WHERE cnom = ? AND prodoc = ?",
                        {data, text::trim(titolo), text::trim(cnom), text::trim(prodoc)});
  tx.commit();
  return n > 0;
}

std::vector<Documento> documentiProprietario(const QString& cnom, int limite) {
  return leggiDocumenti("cnom = ? ORDER BY prodoc LIMIT ?", {cnom, limite + 1});
}

std::vector<Documento> documentiDove(const QString& condizione, const QVariantList& p) {
  return leggiDocumenti(condizione, p);
}

std::vector<QStringList> righeCerca(const Ricerca& r, const QDate& oggi, QStringList& dateInvalide) {
  QVariantList p;
  const QString sql = condizioneRicerca(r, p);
  CelleDocumenti celle(oggi, dateInvalide);
  perDocumento(sql, p, [&](const Documento& d) {
    if (r.testo.isEmpty() || db::containsText(d.desdoc, r.testo)) celle(d);
  });
  return std::move(celle.righe);
}

std::vector<QStringList> righeProprietario(const QString& cnom, int limite, const QDate& oggi,
                                           QStringList& dateInvalide, bool& altri) {
  CelleDocumenti celle(oggi, dateInvalide);
  altri = false;
  perDocumento("cnom = ? ORDER BY prodoc LIMIT ?", {cnom, limite + 1}, [&](const Documento& d) {
    if (static_cast<int>(celle.righe.size()) < limite) celle(d);
    else altri = true;
  });
  return std::move(celle.righe);
}

QStringList celleDocumento(const Documento& d, int numero, const QDate& oggi, QStringList* dateInvalide) {
  QDate data = text::fromIso(d.datdoc);
  if (!data.isValid()) {
    if (dateInvalide) dateInvalide->append(text::trim(d.desdoc));
    data = oggi;
  }
  return {QString::number(numero),
          text::toDisplay(data),
          d.desdocNullo ? QString(" ") : text::trim(d.desdoc),
          nomeDocumento(d.cnom, d.prodoc),
          d.prodocNullo ? QString("0") : d.prodoc,
          d.extenNullo ? QString(" ") : d.exten,
          d.blocco == "X" ? QString("X") : QString(),
          d.cnomNullo ? QString(" ") : d.cnom,
          d.patdocNullo ? QString(" ") : d.patdoc};
}

std::vector<QStringList> celleDocumenti(const std::vector<Documento>& documenti, const QDate& oggi,
                                       QStringList& dateInvalide) {
  CelleDocumenti celle(oggi, dateInvalide);
  celle.righe.reserve(documenti.size());
  for (const Documento& d : documenti) celle(d);
  return std::move(celle.righe);
}

std::vector<int> righeCheContengono(const std::vector<QStringList>& righe, const QString& testo) {
  // One matcher for every row: the text folded and its skips worked out once (what
  // QString::contains does for a long text), not again at each row.
  const QStringMatcher cercato(text::trim(testo), Qt::CaseInsensitive);
  std::vector<int> tenute;
  for (int i = 0; i < static_cast<int>(righe.size()); ++i)
    if (righe[i].size() > 2 && cercato.indexIn(righe[i][2]) >= 0) tenute.push_back(i);
  return tenute;
}

QStringList cancellaDocumentiProprietario(const QString& cnom) {
  QStringList rimasti;
  for (const Documento& d : documentiProprietario(cnom, std::numeric_limits<int>::max() - 1)) {
    const EsitoCancellazione e = cancella(d.cnom, d.prodoc, d.exten);
    if (!e.riuscita) rimasti << nomeDocumento(d.cnom, d.prodoc) + text::trim(d.exten);
  }
  return rimasti;
}

}  // namespace documents
