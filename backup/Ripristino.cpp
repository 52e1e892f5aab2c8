#include "backup/Ripristino.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "backup/Copie.h"
#include "platform/db/OpenLock.h"
#include "platform/files/Files.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/MenuGenerale.h"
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

bool rinomina(const QString& da, const QString& a) {
  std::error_code ec;
  std::filesystem::rename(QFile::encodeName(da).toStdString(), QFile::encodeName(a).toStdString(), ec);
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
    QStringList mancano;
    for (const QString& t : kTabellePrincipali)
      if (!c.cn().tableExists(t)) mancano << t;
    if (!mancano.isEmpty())
      return {EsitoSostituzione::CopiaNonAdatta, {}, "mancano le tabelle " + mancano.join(", ")};
    const auto riga = c.cn().first("SELECT versione FROM Versione WHERE cod = 1");
    if (!riga) return {EsitoSostituzione::CopiaNonAdatta, {}, "manca la versione del database"};
    const QString versione = text::trim(riga->text("versione"));
    const shell::EsitoVersione confronto = shell::confrontaVersione(versione);
    if (confronto == shell::EsitoVersione::DbPiuNuovo ||
        (confronto == shell::EsitoVersione::DbPrecedente && !shell::aggiornabile(versione)))
      return {EsitoSostituzione::CopiaNonAdatta, {},
              "la versione " + versione + " non è utilizzabile dalla versione " + shell::versioneProgramma +
                  " del programma"};
  } catch (const db::Error&) {
    return {EsitoSostituzione::CopiaIllegibile};
  }
  return {};
}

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
  std::filesystem::create_hard_link(QFile::encodeName(database).toStdString(),
                                    QFile::encodeName(precedente).toStdString(), ec);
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

// The database aside given up: its journal first, so that a journal left alone always belongs
// to the database in place.
void concludi(const QString& database) {
  QFile::remove(giornaleDi(precedenteDi(database)));
  QFile::remove(precedenteDi(database));
}

// Under the replacement lock.
void riprendi(const QString& database) {
  if (esiste(nuovoDi(database))) {
    rimettiGiornale(database);
    rimuoviConPrefisso(database, ".ripristino");
    rimuoviConPrefisso(database, ".precedente");
  } else if (esiste(precedenteDi(database))) {
    if (verifica(database).esito == EsitoSostituzione::Sostituito) concludi(database);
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
  const db::ReplaceLock sostituzione(database);
  if (sostituzione.companionUnusable())
    return {EsitoSostituzione::AperturaNonVista, {}, db::openLockMessage(database, "cartella dei dati")};
  const Sostituzione altri = altriSulDatabase(database, !sostituzione.held());
  if (altri.esito != EsitoSostituzione::Sostituito) return altri;
  riprendi(database);

  const QString nuovo = nuovoDi(database);
  if (!files::copyReplacing(scelta, nuovo, true)) {
    rimuoviConPrefisso(database, ".ripristino");
    return {EsitoSostituzione::CopiaNonRiuscita};
  }
  passo("copiata");
  if (const Sostituzione v = verifica(nuovo); v.esito != EsitoSostituzione::Sostituito) {
    QFile::remove(nuovo);
    return v;
  }
  if (!mettiDaParte(database)) {
    QFile::remove(nuovo);
    return {EsitoSostituzione::CopiaNonRiuscita};
  }
  passo("da parte");
  if (!rinomina(nuovo, database)) {
    rimettiGiornale(database);
    QFile::remove(precedenteDi(database));
    QFile::remove(nuovo);
    return {EsitoSostituzione::CopiaNonRiuscita};
  }
  QFile::setPermissions(precedenteDi(database), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  passo("sostituito");
  if (verifica(database).esito != EsitoSostituzione::Sostituito) {
    Sostituzione fallito{EsitoSostituzione::ControlloFallito};
    if (!rimetti(database)) fallito.dettaglio = precedenteDi(database);
    return fallito;
  }
  concludi(database);
  return {};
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
    case EsitoSostituzione::ControlloFallito:
      return "Il database ripristinato non ha superato il controllo dopo la sostituzione:\r" + scelta +
             (s.dettaglio.isEmpty() ? "\rÈ stato rimesso al suo posto il database precedente."
                                    : "\rIl database precedente è conservato in " + s.dettaglio);
    case EsitoSostituzione::Sostituito: break;
  }
  return QString();
}

void riprendiSostituzione(const QString& database) {
  const db::ReplaceLock sostituzione(database);
  if (sostituzione.held()) riprendi(database);
}

void impostaPassoSostituzione(std::function<void(const QString&)> azione) { g_passo = std::move(azione); }

}  // namespace backup
