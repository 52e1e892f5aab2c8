// Smaller mends, one case each: what the program does where it used to go wrong, on a fresh
// installation with its databases open. Each case runs, answers the prompts its table row
// lists, and returns what came of it.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <functional>
#include <unistd.h>

#include "clients/Comuni.h"
#include "clients/Messaggi.h"
#include "clients/Professioni.h"
#include "shell/Sequenza.h"
#include "platform/db/Db.h"
#include "platform/settings/Settings.h"
#include "shell/Accounts.h"
#include "shell/Config.h"
#include "shell/ErroriDb.h"
#include "shell/Program.h"
#include "shell/State.h"
#include "shell/Terminali.h"
#include "shell/Updates.h"
#include "tests/shell/Helpers.h"
#include "tests/support/Installation.h"
#include "tests/support/ScriptedPrompter.h"
#include "velodrin/velodrin.h"

using namespace shelltest;
using testsupport::ScriptedPrompter;
using testsupport::TempInstallation;

namespace {

// Looks the connection up by name, so it needs the installation's databases open already.
db::Connection principale() { return db::Connection("cnDbBrixo"); }

QByteArray impronta(const QString& file) {
  QFile f(file);
  // The marker has nine characters and a SHA-1 digest twenty bytes, so a missing file never
  // compares equal to one that was read.
  if (!f.open(QIODevice::ReadOnly)) return "<missing>";
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
}

// A refusal of the services, as the windows show it.
QString rifiuto(const std::function<void()>& fn, QString (*messaggio)(const db::Error&)) {
  // Catches db::Error alone: any other exception leaves the case and fails the test. "stored"
  // means the service raised nothing, so a lost check shows up as a wrong result.
  try {
    fn();
  } catch (const db::Error& e) {
    return messaggio(e);
  }
  return "stored";
}
// This wrapper and the next have the exact signature of the function pointer that rifiuto takes.
QString inserimento(const db::Error& e) { return clients::messaggioErroreInserimento(e); }
QString salvataggio(const db::Error& e) { return clients::messaggioErroreSalvataggio(e); }

}  // namespace

TEST(Mends, EachMendOfTheTable) {
  // A row's function boils all it observed down to one string, compared whole with esito; a
  // mismatch therefore shows which part went wrong.
  const struct Caso {
    const char* riparazione;
    QStringList messaggi;  // the prompts it shows, in order
    std::function<QString(TempInstallation&)> prova;
    QString esito;
  } casi[] = {
      {"A Configcp.dat that cannot be written is reported and Config.dat keeps the data folder",
       {"Impossibile scrivere Configcp.dat nella cartella del programma: la Configurazione non è cambiata."},
       [](TempInstallation& inst) {
         const QByteArray prima = impronta(inst.programFile("Config.dat"));
         // A folder cannot be opened for writing even by an account that file permissions do not
         // stop, so the write fails wherever the test runs.
         QDir().mkpath(inst.programFile("Configcp.dat"));  // a folder in its place
         shell::passaADbSalvato();
         return QString(impronta(inst.programFile("Config.dat")) == prima ? "Config.dat unchanged" : "changed");
       },
       "Config.dat unchanged"},
      {"db::open opens an existing file only, creating none, whatever characters its path holds",
       {},
       [](TempInstallation& inst) {
         // Stays 0 if the open raises nothing, and the result would then begin with "0" instead of
         // "3024".
         int numero = 0;
         try {
           db::open("manca", inst.dataFile("manca.mdb"));
         } catch (const db::Error& e) {
           numero = e.number();
         }
         // The space, '#', '?', '%20' and the accented letter would be cut off or decoded if the
         // path were read as a URI; the folder must exist first, as QFile::copy makes none.
         const QString strana = QDir(inst.root()).filePath("Dati #1 ?%20 è/dbBrixo.mdb");
         QDir().mkpath(QFileInfo(strana).path());
         QFile::copy(inst.dataFile("dbBrixo.mdb"), strana);
         const int uffici = db::open("strana", strana).scalar("SELECT count(*) FROM Accesso").toInt();
         return QString::number(numero) + (QFile::exists(inst.dataFile("manca.mdb")) ? " created" : " none") +
                QString(", %1 office row").arg(uffici);
       },
       "3024 none, 1 office row"},
      {"Lumidor is replaced through a copy and a rename, in place",
       {},
       [](TempInstallation& inst) {
         // Written as a plain file without the execute bit, so the "executable" in the result has
         // to come from the replacement.
         writeText(inst.programFile("lumidor"), "vecchio");
         writeText(inst.programFile("Lumidor.NEW"), "nuovo");
         shell::sostituisciLumidor(inst.programFolder());
         // QDir name filters ignore case by default: a leftover Lumidor.NEW would be listed too.
         // The single name "lumidor" shows that nothing else with that beginning remains.
         const QStringList presenti = QDir(inst.programFolder()).entryList({"lumidor*"}, QDir::Files);
         const QFileInfo helper(inst.programFile("lumidor"));
         return presenti.join(",") + " " + readAll(helper.filePath()) + (helper.isExecutable() ? " executable" : "");
       },
       "lumidor nuovo executable"},
      {"Brixo's lock is per program folder and per user",
       {},
       [](TempInstallation& inst) {
         // Held until the case returns, so Brixo's own lock below is taken while the other
         // folder's is in force. tryLock(0) does not wait.
         QLockFile altraCartella(shell::instanceLockPath(QDir(inst.root()).filePath("Altra")));
         EXPECT_TRUE(altraCartella.tryLock(0));
         // Another user's lock of this very folder.
         QString altroUtente = shell::instanceLockPath(inst.programFolder());
         // With user id 1000, "Brixo-1000-" becomes "Brixo-1001-". If the path lacked that part,
         // the lock taken here would be this user's own and the first answer would turn into
         // "refused".
         altroUtente.replace(QString("Brixo-%1-").arg(::getuid()), QString("Brixo-%1-").arg(::getuid() + 1));
         QLockFile suo(altroUtente);
         EXPECT_TRUE(suo.tryLock(0));
         QStringList esito;
         esito << (shell::takeInstanceLock(inst.programFolder()) ? "taken" : "refused");
         // A second lock object on the same path is refused even within one process, which shows
         // that takeInstanceLock still holds its lock after returning.
         QLockFile secondo(shell::instanceLockPath(inst.programFolder()));
         esito << (secondo.tryLock(0) ? "taken" : "refused");
         return esito.join(", then ");
       },
       "taken, then refused"},
      {"Velodrin refused by the lock of its folder touches nothing; another folder's lock does not stop it",
       {},
       [](TempInstallation& inst) {
         // Known text in one file and a digest of the other: both must be the same after the
         // refused run.
         writeText(inst.programFile("Quenta.mdb"), "giornaliero");
         const QByteArray prodotti = impronta(inst.programFile("Prodotti.mdb"));
         velodrin::Impostazioni imp;
         imp.cartellaProgramma = inst.programFolder();
         imp.attesaOccupatoMs = 100;
         QStringList esito;
         {
           // The inner scope releases this lock before the second run, which has to find its own
           // folder free.
           QLockFile tenuto(velodrin::percorsoBlocco(inst.programFolder()));
           EXPECT_TRUE(tenuto.tryLock(0));
           esito << (velodrin::avvia(imp) == velodrin::EsitoAvvio::SecondaIstanza ? "refused" : "ran");
           esito << (impronta(inst.programFile("Prodotti.mdb")) == prodotti &&
                             readAll(inst.programFile("Quenta.mdb")) == "giornaliero"
                         ? "untouched"
                         : "touched");
         }
         // Held during the second run, which must still answer "ran".
         QLockFile altro(velodrin::percorsoBlocco(QDir(inst.root()).filePath("Altra")));
         EXPECT_TRUE(altro.tryLock(0));
         esito << (velodrin::avvia(imp) == velodrin::EsitoAvvio::Eseguito ? "ran" : "refused");
         return esito.join(" ");
       },
       "refused untouched ran"},
      {"A profession without a name is refused by the service",
       {},
       [](TempInstallation&) { return rifiuto([] { clients::inserisciProfessione("   ", "", "N"); }, inserimento); },
       "Manca la descrizione"},
      {"An account without a name is refused by the service",
       {},
       [](TempInstallation&) { return shell::inserisciUtente("   ", "N").messaggio; },
       "Manca nome"},
      {"A workstation without a name is refused by the service",
       {},
       [](TempInstallation&) {
         // The name is three blanks, not an empty string, so a check for emptiness alone would let
         // it through.
         return rifiuto([] { shell::rinominaTerminale("1234567890", "   "); }, shell::messaggioErroreModifica);
       },
       "Devi fornire un nome!"},
      {"A municipality without a name is refused by the service",
       {},
       [](TempInstallation&) {
         clients::Comune c;
         c.descomu = "  ";
         // The province is filled in, leaving the name as the one thing to complain about.
         c.codprov = "MI";
         return rifiuto([&] { clients::inserisciComune(c); }, salvataggio);
       },
       "Manca il nome del comune"},
      {"A profession past code 150 gets a clear message",
       {},
       [](TempInstallation&) {
         // Fills every code from 1 to 150 by direct SQL, so the service finds none free for the
         // next profession.
         for (int c = 1; c <= 150; ++c)
           principale().exec("INSERT INTO professioni (codpro, prof, dino, seque) VALUES (?, 'X', 'N', 1)", {c});
         return rifiuto([] { clients::inserisciProfessione("Notaio", "", "N"); }, inserimento);
       },
       "errore n. 3022 Tutti i codici delle professioni, da 1 a 150, sono in uso: cancella una professione per "
       "inserirne una nuova."},
      {"A typed order that does not fit its column is refused, not stored cut down",
       {},
       [](TempInstallation&) {
         principale().exec("INSERT INTO professioni (codpro, prof, dino, seque) VALUES (1, 'Medico', 'N', 10)");
         // 40000 is above 32767, the top of a 16-bit column; cut to 16 bits it would be stored as
         // -25536. The 10 at the end of the result is the order set above, still in place.
         const QString m = rifiuto([] { shell::memorizzaSequenza({"professioni", "codpro"}, "40000", "1"); }, salvataggio);
         return m + " " + principale().scalar("SELECT seque FROM professioni").toString();
       },
       "Il valore 40000 non è ammesso nel campo 'seque': da -32768 a 32767. 10"},
      {"A text longer than its column is refused, not stored",
       {},
       [](TempInstallation&) {
         // Two ways of refusing in one result: the profession service throws and rifiuto turns the
         // error into text, while the account service returns its message. The limit is 16
         // characters, the texts have 24 and 21.
         return rifiuto([] { clients::inserisciProfessione("Commercialista abilitato", "", "N"); }, inserimento) + " " +
                shell::inserisciUtente("UTENTE_DAL_NOME_LUNGO", "N").messaggio;
       },
       "Il campo 'prof' accetta al massimo 16 caratteri: \"Commercialista abilitato\" ne ha 24. "
       "Il campo 'utente' accetta al massimo 16 caratteri: \"UTENTE_DAL_NOME_LUNGO\" ne ha 21."},
      {"A busy timeout that is not a number falls back to the default",
       {},
       [](TempInstallation&) {
         // Stored as text under the name of a numeric setting, then read back through the integer
         // reader.
         settings::setText(settings::kBusyTimeoutMs.name, "cinque secondi");
         return QString::number(settings::integer(settings::kBusyTimeoutMs));
       },
       "5000"},
  };
  for (const Caso& c : casi) {
    // A new installation for each row, so that the 150 professions of one case, or its locks and
    // settings files, are not met by the next.
    TempInstallation inst;
    inst.openDatabases();
    ScriptedPrompter p;
    // Queued before the case runs, since its prompts come up inside the call.
    for (const QString& m : c.messaggi) p.expectMsgBox(m);
    // EXPECT lets the remaining rows run after a mismatch; the row's description says which one
    // failed.
    EXPECT_EQ(c.prova(inst), c.esito) << c.riparazione;
  }
}
