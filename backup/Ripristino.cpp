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
#include "platform/db/Copy.h"
#include "platform/db/OpenLock.h"
#include "platform/files/Files.h"
#include "shell/Databases.h"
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

Sostituzione spazioInsufficiente(const QString& file);

std::filesystem::path percorso(const QString& file) { return QFile::encodeName(file).toStdString(); }
QString nomeDi(const std::filesystem::path& p) { return QFile::decodeName(p.c_str()); }

bool rinomina(const QString& da, const QString& a) {
  std::error_code ec;
  std::filesystem::rename(percorso(da), percorso(a), ec);
  return !ec;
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

// The replacement lock under both names of a linked database, the link and its file: a program
// may have opened it by either.
class BloccoSostituzione {
 public:
  BloccoSostituzione(const QString& database, const QString& file) : nome_(database) {
    if (QFileInfo(database).isSymLink()) file_.emplace(file);
  }
  bool held() const { return nome_.held() && (!file_ || file_->held()); }
  bool companionUnusable() const { return nome_.companionUnusable() || (file_ && file_->companionUnusable()); }

 private:
  db::ReplaceLock nome_;
  std::optional<db::ReplaceLock> file_;
};

// Who else works on the database: the workstations marked at work, else a program that holds
// it open (`apertoAltrove`) or is writing it. A database that cannot be read has no list.
Sostituzione altriSulDatabase(const QString& database, bool apertoAltrove) {
  Sostituzione s;
  if (QFileInfo(database).isFile()) {
    try {
      Connessione c("terminali", database, true);
      if (c.cn().tableExists("terminali"))
        s.terminali = shell::terminaliAlLavoro(c.cn(), shell::state().codTerminale);
    } catch (const db::Error& e) {
      if (fileOccupato(e)) return {EsitoSostituzione::DatabaseInUso};
    }
  }
  if (!s.terminali.isEmpty()) s.esito = EsitoSostituzione::AltriAlLavoro;
  else if (apertoAltrove || db::fileIsLocked(database)) s.esito = EsitoSostituzione::DatabaseInUso;
  return s;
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
      return spazioInsufficiente(database);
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

// The database aside kept for good under the next number, its journal with it, and the oldest
// beyond kSostituitiConservati removed (never the one just kept). Where it is kept; the name
// aside when the rename fails (the next restore or start tries again), empty when there was none.
QString conserva(const QString& file) {
  const QString precedente = precedenteDi(file);
  if (!esiste(precedente)) return {};
  const std::vector<Sostituito> prima = sostituiti(file);
  qint64 sequenza = prima.empty() ? 1 : prima.back().sequenza + 1;
  const QString quando = shell::istante().toString("yyyyMMdd-HHmmss");
  QString conservato;
  do {
    conservato = file + ".sostituito-" + QString("%1").arg(sequenza++, 6, 10, QChar('0')) + "-" + quando;
  } while (esiste(conservato) || esiste(giornaleDi(conservato)));
  const bool conGiornale = esiste(giornaleDi(precedente));
  if (conGiornale && !rinomina(giornaleDi(precedente), giornaleDi(conservato))) return precedente;
  if (!rinomina(precedente, conservato)) {
    if (conGiornale) rinomina(giornaleDi(conservato), giornaleDi(precedente));
    return precedente;
  }
  const auto soloProprietario = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  QFile::setPermissions(conservato, soloProprietario);
  if (conGiornale) QFile::setPermissions(giornaleDi(conservato), soloProprietario);
  std::vector<Sostituito> tutti = sostituiti(file);
  std::erase_if(tutti, [&](const Sostituito& s) { return s.percorso == conservato; });
  const size_t altri = kSostituitiConservati - 1;  // kept beside the one just made
  for (size_t i = 0; i + altri < tutti.size(); ++i) {
    QFile::remove(giornaleDi(tutti[i].percorso));
    QFile::remove(tutti[i].percorso);
  }
  return conservato;
}

// No room for a copy beside `file`: the folder, and the replaced databases kept there, which
// the user may remove.
Sostituzione spazioInsufficiente(const QString& file) {
  Sostituzione s{EsitoSostituzione::SpazioInsufficiente, {}, QFileInfo(file).absolutePath()};
  for (const Sostituito& k : sostituiti(file)) s.rimovibili << k.percorso;
  return s;
}

// The chosen copy, its WAL and its journal copied beside the database and read whole there
// (db::copyWhole): Sostituito, or why not.
Sostituzione copiaIntera(const QString& scelta, const QString& file) {
  try {
    db::copyWhole(scelta, nuovoDi(file));
  } catch (const db::Error& e) {
    if (e.number() == db::kCopyNoRoom) return spazioInsufficiente(file);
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

Sostituzione sostituisciDatabase(const QString& scelta, const QString& database) {
  db::close(shell::cnDbBrixo);
  if (copiaDiLavoro(scelta)) return {EsitoSostituzione::CopiaDiLavoro};
  if (!QFileInfo(scelta).isFile()) return {EsitoSostituzione::CopiaIllegibile};
  const QString file = fileDelDatabase(database);
  if (file.isEmpty()) return {EsitoSostituzione::CollegamentoInterrotto, {}, database};
  const BloccoSostituzione sostituzione(database, file);
  if (sostituzione.companionUnusable())
    return {EsitoSostituzione::AperturaNonVista, {}, db::openLockMessage(database, "cartella dei dati")};
  const Sostituzione altri = altriSulDatabase(file, !sostituzione.held());
  if (altri.esito != EsitoSostituzione::Sostituito) return altri;
  riprendi(file);

  const QString nuovo = nuovoDi(file);
  if (const Sostituzione copia = copiaIntera(scelta, file); copia.esito != EsitoSostituzione::Sostituito) {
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
  fatto.conservato = conserva(file);
  return fatto;
}

QString messaggioAltriAlLavoro(const QStringList& terminali) {
  const QString nomi = terminali.join(", ");
  return "Altri terminali stanno lavorando sul Database (" + nomi + "): chiudere BRIXO su " + nomi +
         " con il pulsante \"Chiudi\" del menu principale e riprovare.";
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
    case EsitoSostituzione::AltriAlLavoro: return messaggioAltriAlLavoro(s.terminali) + nonSostituito;
    case EsitoSostituzione::DatabaseInUso:
      return "Il database è aperto da un altro terminale o da un altro programma: chiudere BRIXO sugli altri "
             "terminali e riprovare." +
             nonSostituito;
    case EsitoSostituzione::AperturaNonVista: return s.dettaglio + nonSostituito;
    case EsitoSostituzione::CopiaNonRiuscita:
      return "Copia del database scelto nella cartella dei dati non riuscita." + nonSostituito;
    case EsitoSostituzione::SpazioInsufficiente:
      return "Copia del database scelto nella cartella dei dati non riuscita: spazio su disco insufficiente in " +
             s.dettaglio + "." +
             (s.rimovibili.isEmpty()
                  ? QString()
                  : "\rSi possono togliere i database sostituiti conservati:\r" + s.rimovibili.join("\r")) +
             nonSostituito;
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

QString nomeConservato(const QString& database) {
  const QString file = fileDelDatabase(database);
  return (file.isEmpty() ? database : file) + ".sostituito-NNNNNN-AAAAMMGG-HHMMSS";
}

QString rigaConservato(const Sostituzione& s) {
  return s.conservato.isEmpty() ? QString() : "\rIl database sostituito è conservato in " + s.conservato;
}

void riprendiSostituzione(const QString& database) {
  const QString file = fileDelDatabase(database);
  if (file.isEmpty()) return;
  const BloccoSostituzione sostituzione(database, file);
  if (sostituzione.held()) riprendi(file);
}

void impostaPassoSostituzione(std::function<void(const QString&)> azione) { g_passo = std::move(azione); }

}  // namespace backup
