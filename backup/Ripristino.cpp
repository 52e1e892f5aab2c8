#include "backup/Ripristino.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "backup/Copie.h"
#include "platform/db/OpenLock.h"
#include "platform/files/Files.h"
#include "shell/Databases.h"
#include "shell/State.h"
#include "shell/Terminali.h"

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
// the journal SQLite could not play back.
bool mettiDaParte(const QString& database) {
  if (!esiste(database)) return true;
  const QString precedente = precedenteDi(database);
  assestaGiornale(database);
  std::error_code ec;
  std::filesystem::create_hard_link(percorso(database), percorso(precedente), ec);
  if (ec && !files::copyReplacing(database, precedente, true)) return false;
  if (esiste(giornaleDi(database)) && !rinomina(giornaleDi(database), giornaleDi(precedente))) {
    QFile::remove(precedente);
    return false;
  }
  return true;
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

// A replaced database kept beside `file`: its name, the time of the restore, and the number of
// the restore within that second (1 for the first).
struct Sostituito {
  QString percorso;
  QString quando;
  int numero = 1;
};

// The replaced databases kept beside `file`, oldest first.
std::vector<Sostituito> sostituiti(const QString& file) {
  const QFileInfo fi(file);
  const QRegularExpression nome("^" + QRegularExpression::escape(fi.fileName()) +
                                "\\.sostituito-(\\d{8}-\\d{6})(?:-(\\d+))?$");
  std::vector<Sostituito> out;
  for (const QString& n : fi.absoluteDir().entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    const QRegularExpressionMatch m = nome.match(n);
    if (m.hasMatch())
      out.push_back({fi.absoluteDir().filePath(n), m.captured(1), m.captured(2).isEmpty() ? 1 : m.captured(2).toInt()});
  }
  std::sort(out.begin(), out.end(), [](const Sostituito& a, const Sostituito& b) {
    return a.quando != b.quando ? a.quando < b.quando : a.numero < b.numero;
  });
  return out;
}

// The database aside kept for good as "<file>.sostituito-AAAAMMGG-HHMMSS" ("-2", "-3"... after
// it for a further restore within the same second), its journal with it, and the oldest beyond
// kSostituitiConservati removed. Where it is kept; the name aside when the rename fails (the
// next restore or start tries again), empty when there was none.
QString conserva(const QString& file) {
  const QString precedente = precedenteDi(file);
  if (!esiste(precedente)) return {};
  const QString quando = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
  int numero = 1;
  for (const Sostituito& s : sostituiti(file))
    if (s.quando >= quando) numero = std::max(numero, s.numero + 1);
  const QString conservato =
      file + ".sostituito-" + quando + (numero > 1 ? "-" + QString::number(numero) : QString());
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
  for (size_t i = 0; i + kSostituitiConservati < tutti.size(); ++i) {
    QFile::remove(giornaleDi(tutti[i].percorso));
    QFile::remove(tutti[i].percorso);
  }
  return conservato;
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
  if (!files::copyReplacing(scelta, nuovo, true)) {
    rimuoviConPrefisso(file, ".ripristino");
    return {EsitoSostituzione::CopiaNonRiuscita};
  }
  passo("copiata");
  if (const Sostituzione v = verifica(nuovo); v.esito != EsitoSostituzione::Sostituito) {
    QFile::remove(nuovo);
    return v;
  }
  if (!mettiDaParte(file)) {
    QFile::remove(nuovo);
    return {EsitoSostituzione::CopiaNonRiuscita};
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

QString messaggioSostituzione(const Sostituzione& s, const QString& scelta) {
  const QString nonSostituito = "\rIl database in uso non è stato sostituito.";
  switch (s.esito) {
    case EsitoSostituzione::CopiaIllegibile:
      return "Il database scelto non è leggibile o è danneggiato:\r" + scelta + nonSostituito;
    case EsitoSostituzione::CopiaNonAdatta:
      return "Il file scelto non è un database di BRIXO utilizzabile (" + s.dettaglio + "):\r" + scelta + nonSostituito;
    case EsitoSostituzione::CopiaDiLavoro:
      return "Il file scelto è la copia di lavoro di un salvataggio, non una copia salvata:\r" + scelta + nonSostituito;
    case EsitoSostituzione::AltriAlLavoro:
      return "Altri terminali stanno lavorando sul Database (" + s.terminali.join(", ") +
             "): chiudere BRIXO sugli altri terminali e riprovare." + nonSostituito;
    case EsitoSostituzione::DatabaseInUso:
      return "Il database è aperto da un altro terminale o da un altro programma: chiudere BRIXO sugli altri "
             "terminali e riprovare." +
             nonSostituito;
    case EsitoSostituzione::AperturaNonVista: return s.dettaglio + nonSostituito;
    case EsitoSostituzione::CopiaNonRiuscita:
      return "Copia del database scelto nella cartella dei dati non riuscita." + nonSostituito;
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
  const BloccoSostituzione sostituzione(database, file);
  if (sostituzione.held()) riprendi(file);
}

void impostaPassoSostituzione(std::function<void(const QString&)> azione) { g_passo = std::move(azione); }

}  // namespace backup
