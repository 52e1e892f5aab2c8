#include "backup/Ripristino.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>
#include <tuple>
#include <vector>

#include "backup/Copie.h"
#include "backup/Spazio.h"
#include "platform/db/Copy.h"
#include "platform/db/OpenLock.h"
#include "platform/files/Files.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Log.h"
#include "shell/State.h"
#include "shell/Terminali.h"
#include "shell/Oggi.h"

namespace backup {
namespace {

std::function<void(const QString&)> g_passo;

void passo(const QString& nome) {
  if (g_passo) g_passo(nome);
}

QString nuovoDi(const QString& database) { return database + ".ripristino"; }
QString precedenteDi(const QString& database) { return database + ".precedente"; }
QString giornaleDi(const QString& file) { return file + "-journal"; }

bool esiste(const QString& file) { return QFileInfo::exists(file); }

Sostituzione spazioMancante(const QString& file, qint64 servono);

std::filesystem::path percorso(const QString& file) { return QFile::encodeName(file).toStdString(); }
QString nomeDi(const std::filesystem::path& p) { return QFile::decodeName(p.c_str()); }

// What follows goes by where the files are: a rename done whose folder could not be synced is done.
bool rinomina(const QString& da, const QString& a) {
  bool spostato = false;
  files::renameReplacing(da, a, &spostato);
  return spostato;
}

// Every file whose name begins with the file's name and `suffisso` (the file itself and the
// temporary files of a copy into it cut short).
void rimuoviConPrefisso(const QString& file, const QString& suffisso) {
  const QFileInfo fi(file);
  const QString prefisso = fi.fileName() + suffisso;
  QDir cartella = fi.absoluteDir();
  for (const QString& nome : cartella.entryList(QDir::Files | QDir::Hidden | QDir::System))
    if (nome.startsWith(prefisso)) cartella.remove(nome);
}

// Whether `file` can be the main database: Sostituito, or why not.
Sostituzione verifica(const QString& file) {
  const QFileInfo fi(file);
  if (!fi.isFile()) return {EsitoSostituzione::CopiaIllegibile};
  if (fi.size() == 0) return {EsitoSostituzione::CopiaNonAdatta, {}, "il file è vuoto"};
  try {
    Connessione c("ripristino", file, true);
    if (c.cn().scalar("PRAGMA integrity_check").toString() != "ok") return {EsitoSostituzione::CopiaIllegibile};
    if (const QString motivo = motivoNonPrincipale(c.cn()); !motivo.isEmpty())
      return {EsitoSostituzione::CopiaNonAdatta, {}, motivo};
  } catch (const db::Error&) {
    return {EsitoSostituzione::CopiaIllegibile};
  }
  return {};
}

// The file a database's name stands for: the name itself, or the file its symbolic link leads
// to, through every link of a chain (the last one may not exist yet); empty when the chain
// never ends.
QString fileDelDatabase(const QString& database) {
  std::filesystem::path p = percorso(QFileInfo(database).absoluteFilePath());
  for (int i = 0; i < 40; ++i) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(p, ec)) {
      const std::filesystem::path cartella = std::filesystem::weakly_canonical(p.parent_path(), ec);
      return nomeDi(ec ? p : cartella / p.filename());
    }
    const std::filesystem::path destinazione = std::filesystem::read_symlink(p, ec);
    if (ec) return {};
    p = destinazione.is_absolute() ? destinazione : p.parent_path() / destinazione;
  }
  return {};
}

// Who else works on the database: the workstations marked at work (refused naming the
// presences' companion instead when it cannot be used), else a program that holds it open
// (`apertoAltrove`) or is writing it. A database that cannot be read has no list.
Sostituzione altriSulDatabase(const QString& database, bool apertoAltrove) {
  const shell::AltriAlLavoro altri = shell::altriAlLavoro(database, shell::state().codTerminale);
  if (altri.occupato) return {EsitoSostituzione::DatabaseInUso};
  if (!altri.presenze.isEmpty()) return {EsitoSostituzione::PresenzeNonViste, {}, altri.presenze};
  if (!altri.terminali.isEmpty()) return {EsitoSostituzione::AltriAlLavoro, altri.terminali};
  if (apertoAltrove || db::fileIsLocked(database)) return {EsitoSostituzione::DatabaseInUso};
  return {};
}

// A hot journal of the database played back by SQLite, so that the database kept aside is whole
// by itself; one it cannot play back (a damaged file) stays and goes aside with it.
void assestaGiornale(const QString& database) {
  if (!esiste(giornaleDi(database))) return;
  try {
    Connessione c("giornale", database, false);
  } catch (const db::Error&) {
  }
}

// The database as it is, kept aside under a second name (a copy where the disk has none), with
// the journal SQLite could not play back: Sostituito, or why not.
Sostituzione mettiDaParte(const QString& database) {
  if (!esiste(database)) return {};
  const QString precedente = precedenteDi(database);
  assestaGiornale(database);
  std::error_code ec;
  std::filesystem::create_hard_link(percorso(database), percorso(precedente), ec);
  if (ec) {
    if (const int errore = files::copyPrivate(database, precedente); errore == ENOSPC || errore == EDQUOT)
      return spazioMancante(database, QFileInfo(database).size());
    else if (errore != 0)
      return {EsitoSostituzione::CopiaNonRiuscita};
  }
  if (esiste(giornaleDi(database)) && !rinomina(giornaleDi(database), giornaleDi(precedente))) {
    QFile::remove(precedente);
    return {EsitoSostituzione::CopiaNonRiuscita};
  }
  return {};
}

// The journal kept aside back beside the database, unless the database has one of its own.
void rimettiGiornale(const QString& database) {
  const QString giornale = giornaleDi(precedenteDi(database));
  if (!esiste(giornale)) return;
  if (esiste(giornaleDi(database)) || !rinomina(giornale, giornaleDi(database))) QFile::remove(giornale);
}

// The database kept aside back in its place (the journal after the file: a journal beside the
// new file would be played back onto it). Without one, the database was missing: it is again.
bool rimetti(const QString& database) {
  const QString precedente = precedenteDi(database);
  if (!esiste(precedente)) return QFile::remove(database) || !esiste(database);
  if (!rinomina(precedente, database)) return false;
  rimettiGiornale(database);
  return true;
}

// A replaced database kept beside `file`: "<file>.sostituito-NNNNNN-AAAAMMGG-HHMMSS", the number
// of the restore that made it (one more than the highest kept, so that a clock put back or
// ahead never reorders them) and its time. Those named before the numbers,
// "<file>.sostituito-AAAAMMGG-HHMMSS[-n]", are older than any numbered one (number 0), in the
// order of their times and then of n.
struct Sostituito {
  QString percorso;
  qint64 sequenza = 0;
  QString quando;
  int numero = 1;
};

// The replaced databases kept beside `file`, oldest first.
std::vector<Sostituito> sostituiti(const QString& file) {
  const QFileInfo fi(file);
  const QString inizio = "^" + QRegularExpression::escape(fi.fileName()) + "\\.sostituito-";
  const QRegularExpression numerato(inizio + "(\\d{1,18})-(\\d{8}-\\d{6})$");
  const QRegularExpression datato(inizio + "(\\d{8}-\\d{6})(?:-(\\d{1,9}))?$");
  std::vector<Sostituito> out;
  for (const QString& n : fi.absoluteDir().entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    const QString percorso = fi.absoluteDir().filePath(n);
    if (const QRegularExpressionMatch m = numerato.match(n); m.hasMatch())
      out.push_back({percorso, m.captured(1).toLongLong(), m.captured(2)});
    else if (const QRegularExpressionMatch d = datato.match(n); d.hasMatch())
      out.push_back({percorso, 0, d.captured(1), d.captured(2).isEmpty() ? 1 : d.captured(2).toInt()});
  }
  std::sort(out.begin(), out.end(), [](const Sostituito& a, const Sostituito& b) {
    return std::tie(a.sequenza, a.quando, a.numero) < std::tie(b.sequenza, b.quando, b.numero);
  });
  return out;
}

// The time a kept database's name gives (its last change when the name holds no real time).
QDateTime quandoDi(const Sostituito& s) {
  const QDateTime t = QDateTime::fromString(s.quando, "yyyyMMdd-HHmmss");
  return t.isValid() ? t : QFileInfo(s.percorso).lastModified();
}

// Whether `file` is a database of the program: it opens as SQLite, read only, with the
// program's own schema.
bool delProgramma(const QString& file) {
  if (QFileInfo(file).size() == 0) return false;
  try {
    Connessione c("conservato", file, true);
    return motivoNonPrincipale(c.cn()).isEmpty();
  } catch (const db::Error&) {
    return false;
  }
}

// What the question shows of a database, read only; whether it is one of the program's.
Contenuto leggiContenuto(const QString& file, bool* diBrixo = nullptr) {
  if (diBrixo) *diBrixo = false;
  Contenuto c;
  const QFileInfo fi(file);
  c.presente = fi.isFile();
  if (!c.presente) return c;
  c.modificato = fi.lastModified();
  try {
    Connessione connessione("contenuto", file, true);
    const db::Connection& cn = connessione.cn();
    const auto conta = [&](const char* tabella) {
      return cn.tableExists(tabella) ? cn.scalar(QString("SELECT COUNT(*) FROM ") + tabella).toLongLong() : 0;
    };
    if (cn.tableExists("Accesso")) c.studio = cn.scalar("SELECT nome FROM Accesso WHERE cod = 1").toString();
    c.nomi = conta("nomi");
    c.portafogli = conta("Portafogli");
    c.movimenti = conta("ProdottiMovimenti");
    c.account = conta("chiavi");
    c.letto = true;
    if (diBrixo) *diBrixo = motivoNonPrincipale(cn).isEmpty();
  } catch (const db::Error&) {
    c = {true, false, {}, fi.lastModified()};
    if (diBrixo) *diBrixo = false;
  }
  return c;
}

// The name under which the database aside is kept: the next number, the time given.
QString nomeLibero(const QString& file, const std::vector<Sostituito>& prima, const QDateTime& quando) {
  qint64 sequenza = prima.empty() ? 1 : prima.back().sequenza + 1;
  const QString stampa = quando.toString("yyyyMMdd-HHmmss");
  QString nome;
  do {
    nome = file + ".sostituito-" + QString("%1").arg(sequenza++, 6, 10, QChar('0')) + "-" + stampa;
  } while (esiste(nome) || esiste(giornaleDi(nome)));
  return nome;
}

// Where the database aside will be kept and which kept ones go to leave kSostituitiConservati
// (see the header): the broken ones first, the program's own only for one of the program's.
struct PianoConservazione {
  QString nome;
  std::vector<ConservatoDaTogliere> daTogliere;
};

PianoConservazione pianoConservazione(const QString& file, bool nuovoDelProgramma, const QDateTime& quando) {
  const std::vector<Sostituito> prima = sostituiti(file);
  PianoConservazione piano{nomeLibero(file, prima, quando), {}};
  qsizetype oltre = static_cast<qsizetype>(prima.size()) + 1 - kSostituitiConservati;
  if (oltre <= 0) return piano;
  std::vector<std::pair<size_t, ConservatoDaTogliere>> scelti;
  std::vector<std::pair<size_t, ConservatoDaTogliere>> delProgrammaTutti;
  for (size_t i = 0; i < prima.size(); ++i) {
    const ConservatoDaTogliere c{prima[i].percorso, quandoDi(prima[i]), delProgramma(prima[i].percorso)};
    if (!c.delProgramma && oltre > 0) {
      scelti.push_back({i, c});
      --oltre;
    } else if (c.delProgramma) {
      delProgrammaTutti.push_back({i, c});
    }
  }
  if (nuovoDelProgramma)
    for (size_t k = 0; k < delProgrammaTutti.size() && oltre > 0; ++k, --oltre) scelti.push_back(delProgrammaTutti[k]);
  std::sort(scelti.begin(), scelti.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& s : scelti) piano.daTogliere.push_back(s.second);
  return piano;
}

QString giorno(const QDateTime& t) { return text::toDisplay(t.date()); }

// The database aside kept for good under `nome` (the one the question gave; the next number
// when it is taken, or when there was no question), its journal with it, and the kept ones of
// `daTogliere` removed (those of the plan made now, when there was no question). Each is
// written in the log. Where it is kept; the name aside when the rename fails (the next restore
// or start tries again), empty when there was none.
QString conserva(const QString& file, QString nome = {},
                 std::optional<std::vector<ConservatoDaTogliere>> daTogliere = {}) {
  const QString precedente = precedenteDi(file);
  if (!esiste(precedente)) return {};
  if (!daTogliere) {
    PianoConservazione piano = pianoConservazione(file, delProgramma(precedente), shell::istante());
    nome = piano.nome;
    daTogliere = std::move(piano.daTogliere);
  }
  QString conservato = nome;
  if (conservato.isEmpty() || esiste(conservato) || esiste(giornaleDi(conservato)))
    conservato = nomeLibero(file, sostituiti(file), shell::istante());
  const bool conGiornale = esiste(giornaleDi(precedente));
  if (conGiornale && !rinomina(giornaleDi(precedente), giornaleDi(conservato))) return precedente;
  if (!rinomina(precedente, conservato)) {
    if (conGiornale) rinomina(giornaleDi(conservato), giornaleDi(precedente));
    return precedente;
  }
  const auto soloProprietario = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  QFile::setPermissions(conservato, soloProprietario);
  if (conGiornale) QFile::setPermissions(giornaleDi(conservato), soloProprietario);
  shell::registraEvento("Database sostituito conservato in " + conservato);
  for (const ConservatoDaTogliere& c : *daTogliere) {
    if (c.percorso == conservato || !esiste(c.percorso)) continue;
    QFile::remove(giornaleDi(c.percorso));
    const bool tolto = QFile::remove(c.percorso);
    shell::registraEvento(QString(tolto ? "Tolto" : "Non è stato possibile togliere") +
                          " il database sostituito conservato " + c.percorso + " del " + giorno(c.quando) +
                          (c.delProgramma ? QString() : ", che non è un database di BRIXO") + ", per fare posto a " +
                          conservato);
  }
  return conservato;
}

// No room for a copy of `servono` bytes beside `file`: the folder, and the replaced databases
// kept there, which the user may remove.
Sostituzione spazioMancante(const QString& file, qint64 servono) {
  Sostituzione s{EsitoSostituzione::SpazioInsufficiente, {}, QFileInfo(file).absolutePath()};
  s.servono = servono;
  for (const Sostituito& k : sostituiti(file)) s.rimovibili << k.percorso;
  return s;
}

// The chosen copy, its WAL and its journal copied beside the database and read whole there
// (db::copyWhole, which says what it read of them): Sostituito, or why not.
Sostituzione copiaIntera(const QString& scelta, const QString& file, db::SourceState& stato) {
  try {
    stato = db::copyWhole(scelta, nuovoDi(file));
  } catch (const db::Error& e) {
    if (e.number() == db::kCopySourceInUse) return {EsitoSostituzione::CopiaInUso, {}, e.description()};
    if (e.number() == db::kCopyNoRoom) return spazioMancante(file, QFileInfo(scelta).size());
    if (e.number() == db::err::kFileNotFound) return {EsitoSostituzione::CopiaIllegibile, {}, e.description()};
    if (e.number() == db::kCopyNotWritten) return {EsitoSostituzione::CopiaNonRiuscita};
    return {EsitoSostituzione::CopiaIllegibile};
  }
  return {};
}

// Under the replacement lock.
void riprendi(const QString& database) {
  if (esiste(nuovoDi(database))) {
    rimettiGiornale(database);
    rimuoviConPrefisso(database, ".ripristino");
    rimuoviConPrefisso(database, ".precedente");
  } else if (esiste(precedenteDi(database))) {
    if (verifica(database).esito == EsitoSostituzione::Sostituito) conserva(database);
    else rimetti(database);
  } else {
    rimettiGiornale(database);
  }
}

}  // namespace

namespace {

// The refusals of the chosen copy that need no lock.
Sostituzione sceltaUtilizzabile(const QString& scelta) {
  if (copiaDiLavoro(scelta)) return {EsitoSostituzione::CopiaDiLavoro};
  if (!QFileInfo(scelta).isFile()) return {EsitoSostituzione::CopiaIllegibile};
  return {};
}

// Under the replacement lock of `file`: nobody else at work on it.
Sostituzione nessunAltro(const db::ReplaceLock& sostituzione, const QString& database, const QString& file) {
  if (sostituzione.companionUnusable())
    return {EsitoSostituzione::AperturaNonVista, {}, db::openLockMessage(database, "cartella dei dati")};
  if (sostituzione.locksUnseen())
    return {EsitoSostituzione::AperturaNonVista, {}, db::openLockUnseenMessage(database, "cartella dei dati")};
  return altriSulDatabase(file, !sostituzione.held());
}

QString conteggio(qint64 n, const char* uno, const char* tanti) {
  return text::formatNumber(static_cast<double>(n), "#,##0") + " " + (n == 1 ? uno : tanti);
}

QString rigaContenuto(const QString& titolo, const Contenuto& c, const char* quando) {
  if (!c.presente) return "\r" + titolo + ": assente.";
  if (!c.letto) return "\r" + titolo + ": non leggibile.";
  const QString studio = c.studio.trimmed();
  return "\r" + titolo + ": " + (studio.isEmpty() ? QString("studio senza nome") : "studio «" + studio + "»") + ", " +
         quando + " il " + text::toDisplay(c.modificato.date()) + " alle " + c.modificato.toString("HH:mm") + ": " +
         conteggio(c.nomi, "nominativo", "nominativi") + ", " + conteggio(c.portafogli, "portafoglio", "portafogli") +
         ", " + conteggio(c.movimenti, "movimento", "movimenti") + ".";
}

// When the chosen copy was saved (see the header): this workstation's row of the list of saves
// beside the database, for its newest saved copy; else the file's last change, read now.
QDateTime quandoSalvata(const QString& scelta, const QString& database) {
  const QDateTime modificata = QFileInfo(scelta).lastModified();
  const QString nuova = QFileInfo(copiaSalvata(0)).canonicalFilePath();
  if (nuova.isEmpty() || QFileInfo(scelta).canonicalFilePath() != nuova) return modificata;
  const QString lista = QFileInfo(database).absoluteDir().filePath("dblista.mdb");
  if (!QFileInfo(lista).isFile()) return modificata;
  try {
    Connessione c("quando", lista, true);
    if (!c.cn().tableExists("Termsalv")) return modificata;
    const auto r = c.cn().first("SELECT giorno, Ora FROM Termsalv WHERE nuterm = ? ORDER BY rowid LIMIT 1",
                                {shell::state().codTerminale});
    if (!r) return modificata;
    const QDate giorno = QDate::fromString(r->text("giorno").left(10), Qt::ISODate);
    const QTime ora = QTime::fromString(r->text("Ora").left(8), "HH:mm:ss");
    return giorno.isValid() && ora.isValid() ? QDateTime(giorno, ora) : modificata;
  } catch (const db::Error&) {
    return modificata;
  }
}

}  // namespace

Proposta proponiSostituzione(const QString& scelta, const QString& database) {
  Proposta p;
  p.scelta = scelta;
  p.database = database;
  db::close(shell::cnDbBrixo);
  if (p.rifiuto = sceltaUtilizzabile(scelta); p.rifiutata()) return p;
  const QString file = fileDelDatabase(database);
  if (file.isEmpty()) {
    p.rifiuto = {EsitoSostituzione::CollegamentoInterrotto, {}, database};
    return p;
  }
  const db::ReplaceLock sostituzione(file);
  if (p.rifiuto = nessunAltro(sostituzione, database, file); p.rifiutata()) return p;
  riprendi(file);

  // The copy as the restore would take it, read there and removed.
  const QString nuovo = nuovoDi(file);
  const QDateTime salvata = quandoSalvata(scelta, database);
  p.rifiuto = copiaIntera(scelta, file, p.stato);
  if (!p.rifiutata()) p.rifiuto = verifica(nuovo);
  if (!p.rifiutata()) {
    p.copia = leggiContenuto(nuovo);
    p.copia.modificato = salvata;
  }
  rimuoviConPrefisso(file, ".ripristino");
  if (p.rifiutata()) return p;

  // The state before the counts: a save made after it, even while they are read, is seen.
  bool inUsoDelProgramma = false;
  p.statoInUso = db::fileState(file);
  p.inUso = leggiContenuto(file, &inUsoDelProgramma);
  if (p.copia.account == 0) {
    if (p.inUso.letto && p.inUso.account > 0) {
      p.rifiuto = {EsitoSostituzione::CopiaSenzaAccount};
      return p;
    }
    p.senzaAccesso = !p.inUso.letto;
  }
  if (p.inUso.presente) {
    PianoConservazione piano = pianoConservazione(file, inUsoDelProgramma, shell::istante());
    p.conservato = piano.nome;
    p.daTogliere = std::move(piano.daTogliere);
  }
  return p;
}

QString descriviProposta(const Proposta& p) {
  QString out = p.dopoCambio ? QString("\rIl database in uso è cambiato dopo la domanda precedente: un altro terminale "
                                       "lo ha scritto. Ecco com'è ora.")
                             : QString();
  out += rigaContenuto("Copia scelta", p.copia, "salvata");
  out += rigaContenuto("Database in uso", p.inUso, "modificato");
  for (const ConservatoDaTogliere& c : p.daTogliere)
    out += "\rPer fare posto sarà tolto il database sostituito conservato " + c.percorso + ", del " + giorno(c.quando) +
           (c.delProgramma ? ", il più vecchio." : ", che non è un database di BRIXO.");
  if (p.senzaAccesso)
    out += "\rAttenzione: la copia scelta non ha account: alla ripartenza BRIXO si aprirà senza chiedere nome e "
           "password.";
  return out;
}

Sostituzione sostituisciDatabase(const Proposta& p) {
  if (p.rifiutata()) return p.rifiuto;
  db::close(shell::cnDbBrixo);
  if (const Sostituzione s = sceltaUtilizzabile(p.scelta); s.esito != EsitoSostituzione::Sostituito) return s;
  const QString file = fileDelDatabase(p.database);
  if (file.isEmpty()) return {EsitoSostituzione::CollegamentoInterrotto, {}, p.database};
  const db::ReplaceLock sostituzione(file);
  const Sostituzione altri = nessunAltro(sostituzione, p.database, file);
  if (altri.esito != EsitoSostituzione::Sostituito) return altri;
  riprendi(file);
  // The database in use as the question showed it, and nothing else.
  if (db::fileState(file) != p.statoInUso) return {EsitoSostituzione::DatabaseCambiato};

  const QString nuovo = nuovoDi(file);
  db::SourceState stato;
  Sostituzione copia = copiaIntera(p.scelta, file, stato);
  // What the question described, and nothing else.
  if (copia.esito == EsitoSostituzione::Sostituito && stato != p.stato)
    copia = {EsitoSostituzione::CopiaInUso, {}, "è in uso da un altro programma: è cambiato dopo la domanda"};
  if (copia.esito != EsitoSostituzione::Sostituito) {
    rimuoviConPrefisso(file, ".ripristino");
    return copia;
  }
  passo("copiata");
  if (const Sostituzione v = verifica(nuovo); v.esito != EsitoSostituzione::Sostituito) {
    QFile::remove(nuovo);
    return v;
  }
  if (const Sostituzione aParte = mettiDaParte(file); aParte.esito != EsitoSostituzione::Sostituito) {
    QFile::remove(nuovo);
    return aParte;
  }
  passo("da parte");
  if (!rinomina(nuovo, file)) {
    rimettiGiornale(file);
    QFile::remove(precedenteDi(file));
    QFile::remove(nuovo);
    return {EsitoSostituzione::CopiaNonRiuscita};
  }
  QFile::setPermissions(precedenteDi(file), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  passo("sostituito");
  if (verifica(file).esito != EsitoSostituzione::Sostituito) {
    Sostituzione fallito{EsitoSostituzione::ControlloFallito};
    if (!rimetti(file)) fallito.dettaglio = precedenteDi(file);
    return fallito;
  }
  Sostituzione fatto;
  fatto.conservato = conserva(file, p.conservato, p.daTogliere);
  return fatto;
}

Sostituzione sostituisciDatabase(const QString& scelta, const QString& database) {
  return sostituisciDatabase(proponiSostituzione(scelta, database));
}

QString messaggioSostituzione(const Sostituzione& s, const QString& scelta) {
  const QString nonSostituito = "\rIl database in uso non è stato sostituito.";
  switch (s.esito) {
    case EsitoSostituzione::CopiaIllegibile:
      return "Il database scelto non è leggibile o è danneggiato" +
             (s.dettaglio.isEmpty() ? QString() : " (" + s.dettaglio + ")") + ":\r" + scelta + nonSostituito;
    case EsitoSostituzione::CopiaNonAdatta:
      return "Il file scelto non è un database di BRIXO utilizzabile (" + s.dettaglio + "):\r" + scelta + nonSostituito;
    case EsitoSostituzione::CopiaDiLavoro:
      return "Il file scelto è la copia di lavoro di un salvataggio, non una copia salvata:\r" + scelta + nonSostituito;
    case EsitoSostituzione::CopiaInUso:
      return "Il database scelto " + s.dettaglio + ":\r" + scelta + "\rChiudere il programma che lo usa e riprovare." +
             nonSostituito;
    case EsitoSostituzione::CopiaSenzaAccount:
      return "Il database scelto non ha account, il database in uso sì: con il database scelto BRIXO si aprirebbe "
             "senza chiedere nome e password:\r" +
             scelta + nonSostituito;
    case EsitoSostituzione::AltriAlLavoro: return messaggioAltriAlLavoro(s.terminali) + nonSostituito;
    case EsitoSostituzione::DatabaseInUso:
      return "Il database è aperto da un altro terminale o da un altro programma: chiudere BRIXO sugli altri "
             "terminali e riprovare." +
             nonSostituito;
    case EsitoSostituzione::AperturaNonVista:
    case EsitoSostituzione::PresenzeNonViste: return s.dettaglio + nonSostituito;
    case EsitoSostituzione::CopiaNonRiuscita:
      return "Copia del database scelto nella cartella dei dati non riuscita." + nonSostituito;
    case EsitoSostituzione::SpazioInsufficiente:
      return "Copia del database scelto nella cartella dei dati non riuscita.\r" +
             spazioInsufficiente(s.dettaglio, s.servono) + "." +
             (s.rimovibili.isEmpty()
                  ? QString()
                  : "\rSi possono togliere i database sostituiti conservati:\r" + s.rimovibili.join("\r")) +
             nonSostituito;
    case EsitoSostituzione::DatabaseCambiato:
      return "Il database in uso è cambiato dopo la domanda: un altro terminale lo ha scritto." + nonSostituito;
    case EsitoSostituzione::CollegamentoInterrotto:
      return "Il database in uso è un collegamento simbolico che non porta a un file:\r" + s.dettaglio + nonSostituito;
    case EsitoSostituzione::ControlloFallito:
      return "Il database ripristinato non ha superato il controllo dopo la sostituzione:\r" + scelta +
             (s.dettaglio.isEmpty() ? "\rÈ stato rimesso al suo posto il database precedente."
                                    : "\rIl database precedente è conservato in " + s.dettaglio);
    case EsitoSostituzione::Sostituito: break;
  }
  return QString();
}

QString rigaConservato(const Sostituzione& s) {
  return s.conservato.isEmpty() ? QString() : "\rIl database sostituito è conservato in " + s.conservato;
}

void riprendiSostituzione(const QString& database) {
  const QString file = fileDelDatabase(database);
  if (file.isEmpty()) return;
  const db::ReplaceLock sostituzione(file);
  if (sostituzione.held()) riprendi(file);
}

void impostaPassoSostituzione(std::function<void(const QString&)> azione) { g_passo = std::move(azione); }

}  // namespace backup
