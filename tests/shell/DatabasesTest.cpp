/*
 * Checks how the program finds, opens and closes its databases, against a temporary installation
 * on disk. A typical test prepares or damages files, scripts the message boxes and questions it
 * expects, calls the opening function, then looks at the shared state, the open connections and
 * the files left behind. The script has to be in place before the call, because the prompts are
 * answered while it runs. Where the program refuses to go on, the tests look for its ended flag
 * and often for the "N" marker in Confscr.dat. The last tests cover edition flags, the log, and
 * the change that lets text columns hold empty strings.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#include "platform/db/Db.h"
#include "platform/db/OpenLock.h"
#include "platform/process/Process.h"
#include "shell/Databases.h"
#include "shell/Log.h"
#include "shell/Office.h"
#include "shell/Program.h"
#include "shell/State.h"
#include "shell/Workstation.h"
#include "shell/Cartelle.h"
#include "shell/Oggi.h"
#include "tests/shell/Helpers.h"
#include "tests/support/Aperture.h"
#include "tests/support/Installation.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/SenzaBlocchi.h"

using namespace shelltest;
using testsupport::Contains;
using testsupport::ScriptedPrompter;
using testsupport::TempInstallation;

namespace {


// Config.dat is one line, a drive followed by the data folder, ended by CR LF and kept in the
// program folder.
void writeConfig(const TempInstallation& inst, const QString& line) { writeText(inst.programFile("Config.dat"), (line + "\r\n").toUtf8()); }

// An installation ready for apridb whose main database has had `sql` run on it.
void preparaApertura(const TempInstallation& inst, const QString& sql) {
  // The report database is opened under the name rapp2000.mdb, so the installation's copy is put
  // there first. The connection used for the SQL is closed again, leaving apridb to open the main
  // database itself.
  QFile::copy(inst.programFile("rapBrixo.mdb"), inst.programFile("rapp2000.mdb"));
  db::open("x", inst.dataFile("dbBrixo.mdb")).exec(sql);
  db::close("x");
}

}  // namespace

// The drive is the first two characters and the rest is the data folder. The root is the folder's
// parent with its final slash, and is empty when there is no parent folder: "/Dati/Brixo" gives
// "/Dati/", "/Brixo" gives "". A last folder called "salvo", in capitals or not, marks the saved
// copy. In the last case the repeated drive is dropped and the backslashes become slashes.
TEST(Config, ReadsDriveFolderRootAndSavedCopy) {
  TempInstallation inst;
  struct Case {
    const char* line;
    const char* data;
    const char* root;
    int saved;
  } cases[] = {
      {"C:/Dati/Brixo", "/Dati/Brixo", "/Dati/", 0},
      {"C:/Brixo", "/Brixo", "", 0},
      {"C:/Prog/salvo", "/Prog/salvo", "/Prog/", 1},
      {"D:/Prog/SALVO", "/Prog/SALVO", "/Prog/", 1},
      {"C:C:\\Dati\\Brixo", "/Dati/Brixo", "/Dati/", 0},  // an older file written on the old system
  };
  // The state is not reset between cases, so each reading must overwrite every field. The last
  // case shows it: the saved-copy flag has to go back to 0 after two cases that set it to 1.
  for (const Case& c : cases) {
    writeConfig(inst, c.line);
    shell::leggiConfig();
    const auto& s = shell::state();
    EXPECT_EQ(s.unitaConfig, QString(c.line).left(2)) << c.line;
    EXPECT_EQ(s.percorsoDati, c.data) << c.line;
    EXPECT_EQ(s.cartellaRadiceDati, c.root) << c.line;
    EXPECT_EQ(s.percorsoDbBrixo, QString(c.data) + "/dbBrixo.mdb") << c.line;
    EXPECT_EQ(s.suDbSalvato, c.saved) << c.line;
  }
  // Trailing blanks: the main database's path is trimmed, the data folder is not.
  writeConfig(inst, "C:/Dati/Brixo  ");
  shell::leggiConfig();
  EXPECT_EQ(shell::state().percorsoDati, "/Dati/Brixo  ");
  EXPECT_EQ(shell::state().percorsoDbBrixo, "/Dati/Brixo/dbBrixo.mdb");
}

TEST(Apridb, OpensTheThreeDatabasesRegistersAndStartsTheHelper) {
  TempInstallation inst;
  QFile::copy(inst.programFile("rapBrixo.mdb"), inst.programFile("rapp2000.mdb"));
  // A stand-in download helper: it leaves a notice where the real one would.
  writeText(inst.programFile("Lumidor"), "#!/bin/sh\necho PRBX190101 > Aggiorna.txt\n");
  // A file written by the test has no execute permission, and without it the helper could not be
  // started.
  QFile::setPermissions(inst.programFile("Lumidor"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  writeText(inst.dataFile("dbBrixo.mdb.ripristino"), "");  // what a restore cut short leaves
  ScriptedPrompter p;
  p.expectInput(Contains("Dammi un nome"), "  Uno nome lungo venti", true);
  shell::apridb();
  EXPECT_FALSE(QFile::exists(inst.dataFile("dbBrixo.mdb.ripristino")));
  EXPECT_TRUE(db::isOpen("cnDbBrixo"));
  EXPECT_TRUE(db::isOpen("cnDbconfig"));
  EXPECT_TRUE(db::isOpen("cnRapp2000"));
  EXPECT_EQ(shell::state().descrTerminale, "  Uno nome lungo");  // the first 16 characters, blanks kept
  const auto row = db::Connection("cnDbBrixo").first("SELECT * FROM terminali");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->integer("accspe"), 1);
  // The code of the workstation is kept in the configuration database too, in the row with cod 2,
  // and must match the one in the shared state.
  EXPECT_EQ(db::Connection("cnDbconfig").scalar("SELECT versione FROM versione WHERE cod = 2").toString(),
            shell::state().codTerminale);
  // The helper is a process of its own, so its notice may appear after apridb has returned. The
  // wait ends as soon as the file exists, and after 100 rounds of 20 ms, about two seconds, at the
  // latest.
  for (int i = 0; i < 100 && !QFile::exists(inst.programFile("Aggiorna.txt")); ++i) QThread::msleep(20);
  EXPECT_TRUE(QFile::exists(inst.programFile("Aggiorna.txt")));
  // Other programs see the main database open: a restore waits for its close.
  EXPECT_TRUE(testsupport::apertoDaQualcuno(inst.dataFile("dbBrixo.mdb")));

  // Opened again: the workstation is found by its identifier and keeps its name.
  ScriptedPrompter none;
  // The new prompter has no answers scripted, since a workstation already registered is not asked
  // for its name. The count of one row shows that it was not registered a second time.
  shell::apridb();
  EXPECT_EQ(shell::state().descrTerminale, "  Uno nome lungo");
  EXPECT_EQ(db::Connection("cnDbBrixo").scalar("SELECT count(*) FROM terminali").toInt(), 1);
}

TEST(Apridb, WithoutTheVersionRowNoHelperAndNoRequestButTheWorkstationRegisters) {
  TempInstallation inst;
  preparaApertura(inst, "DELETE FROM Versione");
  ScriptedPrompter p;
  // The name is asked for until one is given. Cancelling brings the message and then the question
  // again; three blanks accepted with OK bring the question again without a message; "Cassa" ends
  // the round.
  p.expectInput(Contains("Dammi un nome"), "", false)
      .expectMsgBox("Devi fornire un nome!")
      .expectInput(Contains("Dammi un nome"), "   ", true)
      .expectInput(Contains("Dammi un nome"), "Cassa", true);
  shell::apridb();
  EXPECT_FALSE(QFile::exists(inst.programFile("Sito.txt")));
  EXPECT_EQ(shell::state().descrTerminale, "Cassa");
}

// An open other programs cannot see (the open-lock companion cannot be opened) is told, naming
// what to mend; the database is used all the same.
TEST(Apridb, AnOpenOtherProgramsCannotSeeIsTold) {
  TempInstallation inst;
  preparaApertura(inst, "DELETE FROM Versione");
  const QString compagno = db::openLockFile(inst.dataFile("dbBrixo.mdb"));
  // A folder in the place of the companion file makes opening it as a file fail, without depending
  // on the permissions of the user who runs the tests.
  ASSERT_TRUE(QDir().mkdir(compagno));
  ScriptedPrompter p;
  p.expectMsgBox("Impossibile aprire " + compagno + ": controllare i permessi della cartella dei dati.\r"
                 "Fino ad allora dbBrixo.mdb non può essere sostituito (ripristino, compattazione).")
      .expectInput(Contains("Dammi un nome"), "Cassa", true);
  shell::apridb();
  EXPECT_TRUE(db::isOpen("cnDbBrixo"));
  EXPECT_EQ(shell::state().descrTerminale, "Cassa");
  EXPECT_FALSE(shell::programEnded());
  // Both prompts must have been used up by now, so the second opening below has no scripted answer
  // left for a repeated message.
  EXPECT_EQ(p.pending(), 0);
  db::closeAll();
  shell::riapridb();  // opened again after a save: said once a run
  EXPECT_TRUE(db::isOpen("cnDbBrixo"));
}

// A data folder whose record locks do nothing (a share mounted without them) is said at the
// start, once a run: two workstations cannot work on it safely, and nothing replaces the
// database there. The program goes on.
TEST(Apridb, ADataFolderWhoseLocksDoNothingIsSaidOnce) {
  // The test needs locks that do nothing; where the support code cannot provide them, it ends here
  // without checking anything.
  if (!testsupport::senzaBlocchi()) return;
  TempInstallation inst;
  // The workstation known already, so that the start asks nothing else.
  shell::leggiConfig();
  const QString temp = shell::percorsoCartella(shell::Cartella::Temp);
  ASSERT_TRUE(QDir().mkpath(temp));
  // The code is worked out from the creation date of the Temp folder and today's date. The folder
  // therefore has to exist before the code is computed, and the configuration has to be read
  // before the folder's path is asked for. Stored in terminali, the code lets apridb recognise the
  // workstation, so that no question about its name gets between the prompts.
  const QString terminale =
      shell::codiceTerminale(shell::timbroTerminale(shell::dataCreazioneCartella(temp), shell::oggi()));
  preparaApertura(inst, "DELETE FROM Versione");
  db::open("x", inst.dataFile("dbBrixo.mdb"))
      .exec("INSERT INTO terminali (nuterm, descr, accspe) VALUES (?, 'Cassa', 0)", {terminale});
  db::close("x");
  ScriptedPrompter p;
  p.expectMsgBox("La cartella dei dati (" + inst.dataFolder() +
                 ") non blocca i file: i blocchi che un programma vi prende non sono visti dagli altri, e due "
                 "postazioni non possono lavorarci insieme senza rischi. Condividere la cartella con i blocchi dei "
                 "file (per NFS, con il servizio dei blocchi).\r"
                 "Fino ad allora dbBrixo.mdb non può essere sostituito (ripristino, compattazione).");
  shell::apridb();
  EXPECT_TRUE(db::isOpen("cnDbBrixo"));
  EXPECT_FALSE(shell::programEnded());
  EXPECT_EQ(shell::state().descrTerminale, "Cassa");
  db::closeAll();
  shell::apridb();  // opened again (after a save): not said again
  EXPECT_TRUE(db::isOpen("cnDbBrixo"));
}

// Two ways of not finding the database are told apart by number: 3024 when the folder is there but
// the file is not, 3044 when the folder itself is missing. Answering No to checking the
// configuration ends the program in both cases.
TEST(Apridb, MissingMainDatabaseAsksAboutTheConfiguration) {
  TempInstallation inst;
  QFile::copy(inst.programFile("rapBrixo.mdb"), inst.programFile("rapp2000.mdb"));
  QFile::remove(inst.dataFile("dbBrixo.mdb"));
  ScriptedPrompter p;
  p.expectMsgBox("Errore 3024 nell'apertura DataBase. Verificare Configurazione?", ui::vbNo, "APERTURA DATA-BASE");
  shell::apridb();
  EXPECT_TRUE(shell::programEnded());
  EXPECT_EQ(readAll(inst.programFile("Confscr.dat")), "N\r\n");
  testsupport::resetAll();
  writeConfig(inst, "C:" + inst.root() + "/manca/Brixo");
  ScriptedPrompter p2;
  p2.expectMsgBox("Errore 3044 nell'apertura DataBase. Verificare Configurazione?", ui::vbNo, "APERTURA DATA-BASE");
  shell::apridb();
  EXPECT_TRUE(shell::programEnded());
}

// The program's own refusal to go on is a regular end: the next start takes it for no crash.
TEST(Apridb, HeldElsewhereEndsWithTheCleanMarker) {
  TempInstallation inst;
  QFile::copy(inst.programFile("rapBrixo.mdb"), inst.programFile("rapp2000.mdb"));
  // The marker starts as "X", so the "N" found at the end must have been written during the
  // refused opening.
  writeText(inst.programFile("Confscr.dat"), "X\r\n");
  QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "holder");
  other.setDatabaseName(inst.dataFile("dbBrixo.mdb"));
  ASSERT_TRUE(other.open());
  {
    QSqlQuery q(other);
    // A second connection to the same file plays the other user. Its exclusive transaction stays
    // open during apridb and is rolled back only after the checks.
    ASSERT_TRUE(q.exec("BEGIN EXCLUSIVE"));
    ScriptedPrompter p;
    p.expectMsgBox("Data-Base in Uso Presso Altro Utente");
    shell::apridb();
    EXPECT_TRUE(shell::programEnded());
    EXPECT_EQ(readAll(inst.programFile("Confscr.dat")), "N\r\n");
    q.exec("ROLLBACK");
  }
  other.close();
  // Qt wants no query or handle left on a connection when it is removed. The query ended with the
  // block above, and this assignment lets go of the last handle.
  other = QSqlDatabase();
  QSqlDatabase::removeDatabase("holder");
}

TEST(Apridb, ADamagedMainDatabaseOffersTheChoices) {
  TempInstallation inst;
  QFile::copy(inst.programFile("rapBrixo.mdb"), inst.programFile("rapp2000.mdb"));
  // 8192 bytes of "x" do not begin with the SQLite header, so the file exists but is refused as a
  // database. That gives error 3343 instead of the numbers for a missing file.
  writeText(inst.dataFile("dbBrixo.mdb"), QByteArray(8192, 'x'));
  ScriptedPrompter p;
  // The dialog with the choices follows the message, and it is modal. The code that answers it is
  // therefore set up while the message is being answered, before the dialog can block.
  p.expectMsgBox("Errore  3343  Apertura DbBrixo").then([] {
    whenModal("erroape", [](QWidget* w) {
      EXPECT_EQ(w->windowTitle(), "Scelta");
      w->findChild<QRadioButton*>("scelta_1")->setChecked(true);
      w->findChild<QPushButton*>("Command1")->click();
    });
  });
  shell::apridb();
  EXPECT_TRUE(shell::programEnded());
}

TEST(Apridb, AReportFileThatCannotBeOpenedEndsTheProgram) {
  TempInstallation inst;
  // The main database is left intact here, so the refusal comes from the report file alone. It
  // brings two messages, the plain one first and then the one with the error number.
  writeText(inst.programFile("rapp2000.mdb"), QByteArray(8192, 'x'));
  ScriptedPrompter p;
  p.expectMsgBox("File Rapporti bloccato o danneggiato : il programma non può proseguire")
      .expectMsgBox(Contains("3343"));
  shell::apridb();
  EXPECT_TRUE(shell::programEnded());
  EXPECT_EQ(readAll(inst.programFile("Confscr.dat")), "N\r\n");
}

TEST(Products, PacksAreOpenedAndDatedAndFailuresTold) {
  TempInstallation inst;
  {
    // Dates are stored as year-month-day and kept in the state as day/month/year: 2019-02-15
    // becomes 15/02/2019. Pack 1 and the main products database get different dates, which would
    // show up if one were stored in the other's place.
    db::Connection cn = db::open("x", inst.programFile("Prodotti001.mdb"));
    cn.exec("INSERT INTO UltDataAgg (data, dataInizio) VALUES ('2009-12-31', '2009-01-01')");
    db::close("x");
    cn = db::open("x", inst.programFile("Prodotti.mdb"));
    cn.exec("INSERT INTO UltDataAgg (data, dataInizio) VALUES ('2019-02-15', '2018-01-02')");
    db::close("x");
  }
  QFile::remove(inst.programFile("Prodotti003.mdb"));
  writeText(inst.programFile("Prodotti005.mdb"), QByteArray(8192, 'x'));
  auto& s = shell::state();
  ScriptedPrompter p;
  p.expectMsgBox("Prodotti003.mdb non caricato").expectMsgBox("Formato database 'Prodotti005' non riconosciuto.");
  shell::apriProdotti();
  // Packs are numbered 0 to 7, and the number is also the index into the state's arrays. Packs 3
  // and 5 fail on the way, one missing and one damaged, and the loop still opens the later ones:
  // pack 7 ends as -1, open, while the two failures stay at 0.
  for (int n = 0; n < 8; ++n) shell::apriPacchettoProdotti(n);
  EXPECT_EQ(s.ultDataAggProdotti, "15/02/2019");
  EXPECT_EQ(s.dataInizioProdotti, "02/01/2018");
  EXPECT_EQ(s.ultDataAggPacchetto[1], "31/12/2009");
  EXPECT_EQ(s.dataInizioPacchetto[1], "01/01/2009");
  EXPECT_EQ(s.pacchettoAperto[0], -1);  // open without a date row: dates empty
  EXPECT_EQ(s.ultDataAggPacchetto[0], "");
  EXPECT_EQ(s.pacchettoAperto[3], 0);
  EXPECT_EQ(s.pacchettoAperto[5], 0);
  EXPECT_EQ(s.pacchettoAperto[7], -1);
  // Other programs see the products database open (it may be compacted whole).
  EXPECT_TRUE(testsupport::apertoDaQualcuno(inst.programFile("Prodotti.mdb")));
  // Closing them all, twice, is harmless.
  for (int r = 0; r < 2; ++r) {
    shell::chiudiProdotti();
    for (int n = 0; n < 8; ++n) shell::chiudiPacchettoProdotti(n);
  }
  // The closing went over packs 3 and 5 as well, although they had not been opened, and no
  // connection is left. The products file no longer counts as open for other programs either.
  EXPECT_TRUE(db::openNames().isEmpty());
  EXPECT_FALSE(testsupport::apertoDaQualcuno(inst.programFile("Prodotti.mdb")));
}

TEST(Products, AMissingProductsDatabaseComesBackFromItsBackup) {
  TempInstallation inst;
  QFile::rename(inst.programFile("Prodotti.mdb"), inst.programFile("ProdottiOLD.mdb"));
  ScriptedPrompter p;
  p.expectMsgBox("Non esiste il database dei prodotti!\r\nRecupero dal database di backup!");
  shell::apriProdotti();
  EXPECT_TRUE(db::isOpen("cnProdotti"));
  // The backup is copied, not renamed, so it is still there for another recovery.
  EXPECT_TRUE(QFile::exists(inst.programFile("ProdottiOLD.mdb")));
}

TEST(Products, WithoutABackupTheDownloadPageIsOfferedAndTheProgramEnds) {
  TempInstallation inst;
  QFile::remove(inst.programFile("Prodotti.mdb"));
  QStringList opened;
  // The opener stands in for the desktop: it notes the address and answers that nothing could open
  // it, which leads to the third message. It holds a reference to a local list, so it is taken out
  // again before the test ends.
  process::setDocumentOpener([&](const QString& url) {
    opened << url;
    return false;
  });
  ScriptedPrompter p;
  p.expectMsgBox(Contains("Recupero dal database di backup!"))
      .expectMsgBox(Contains("Database di backup dei prodotti non trovato!\r\nSi deve scaricare il Database dei prodotti dal sito\r\n"),
                    ui::vbYes)
      .expectMsgBox("Spiacente non riesco a collegarmi\r\nhttps://www.brixo.it/download\r\n(nessun programma del desktop apre questo indirizzo)");
  shell::apriProdotti();
  process::setDocumentOpener(nullptr);
  EXPECT_TRUE(shell::programEnded());
  EXPECT_EQ(opened.size(), 1);
  EXPECT_EQ(readAll(inst.programFile("Confscr.dat")), "N\r\n");
}

TEST(SmallDatabases, ConverterCausalCodesAndTheTemplate) {
  TempInstallation inst;
  // No configuration is read in this test, so the data folder is put into the state by hand before
  // anything looks for CAUSALI.mdb.
  shell::state().percorsoDati = inst.dataFolder();
  // A data folder without CAUSALI.mdb gets the template, which then goes.
  shell::creaCausali();
  EXPECT_TRUE(QFile::exists(inst.dataFile("CAUSALI.mdb")));
  EXPECT_FALSE(QFile::exists(inst.programFile("CAUSALI-VUOTO.MDB")));
  // Both present: the existing one is untouched, the template deleted.
  writeText(inst.programFile("causali-vuoto.mdb"), "x");
  shell::creaCausali();
  // The template was in capitals the first time and is in small letters now, and it must be found
  // either way, also where file names are case-sensitive.
  EXPECT_FALSE(QFile::exists(inst.programFile("causali-vuoto.mdb")));
  ScriptedPrompter none;
  EXPECT_TRUE(shell::apriCausali());
  EXPECT_TRUE(shell::apriConverti());
  shell::chiudiCausali();
  shell::chiudiConverti();
  shell::chiudiConverti();
  QFile::remove(inst.dataFile("CAUSALI.mdb"));
  // The two functions differ on a missing file: apriCausali just returns false, with no message
  // scripted for it, while apriConverti tells the user before returning false.
  EXPECT_FALSE(shell::apriCausali());
  QFile::remove(inst.programFile("Converti.mdb"));
  ScriptedPrompter p;
  p.expectMsgBox("Non esiste il database converti.mdb!");
  EXPECT_FALSE(shell::apriConverti());
}

TEST(Office, EditionFlagsAndTheContractSwitch) {
  TempInstallation inst;
  inst.openDatabases();
  db::Connection cn("cnDbBrixo");
  auto& s = shell::state();
  // The blanks around the value are trimmed but its case is kept, so " n " is read as "n". With
  // that value the contract switch in Parametri ends at 0; with "S", further down, a switch set to
  // 1 stays at 1.
  cn.exec("UPDATE Accesso SET Dorasquel = ' n ', escludiAggQuot = 'S'");
  shell::leggiFlagEdizione();
  EXPECT_EQ(s.flagDorasquel, "n");
  EXPECT_EQ(s.flagEscludiAggQuot, "S");
  EXPECT_EQ(cn.scalar("SELECT flagContrattiPDF FROM Parametri").toInt(), 0);
  cn.exec("UPDATE Parametri SET flagContrattiPDF = 1");
  cn.exec("UPDATE Accesso SET Dorasquel = 'S'");
  shell::leggiFlagEdizione();
  EXPECT_EQ(cn.scalar("SELECT flagContrattiPDF FROM Parametri").toInt(), 1);
  EXPECT_EQ(shell::nomeStudio(), "Studio Prova");
  cn.exec("DELETE FROM Accesso");
  cn.exec("DELETE FROM Parametri");
  // The switch is set in the state first, so the 0 expected below proves that a reading without
  // rows resets it. Missing rows give "N" for both flags and "?" for the name of the office.
  s.contrattiInPDF = 1;
  shell::leggiFlagEdizione();
  EXPECT_EQ(s.flagDorasquel, "N");
  EXPECT_EQ(s.flagEscludiAggQuot, "N");
  EXPECT_EQ(s.contrattiInPDF, 0);
  EXPECT_EQ(shell::nomeStudio(), "?");
}

TEST(Log, EntriesAreFollowedByTwoEmptyLinesAndFailuresTold) {
  TempInstallation inst;
  const QString log = inst.programFile("LOGVariazioneERR.txt");
  ScriptedPrompter p;
  shell::scriviLOG(log, "uno");
  shell::scriviLOG(log, "due");
  // Each entry is its text and three line ends: one closes the line, the other two make the empty
  // lines. The second entry is added after the first, not written over it.
  EXPECT_EQ(readAll(log), "uno\r\n\r\n\r\ndue\r\n\r\n\r\n");
  p.expectMsgBox(Contains(" scriviLOG()"));
  shell::scriviLOG(inst.programFile("manca/log.txt"), "tre");
  // The mask 0x70 keeps the bits of the style that choose the icon and leaves out those for the
  // buttons.
  EXPECT_EQ(p.lastStyle() & 0x70, ui::vbCritical);
}

TEST(Log, ZeroLengthTextIsAllowedEverywhereAndFailuresAreNotSuccess) {
  TempInstallation inst;
  inst.openDatabases();
  db::Connection cn("cnDbBrixo");
  // The CHECK refuses empty strings in nome, so the insert of '' further down can succeed only
  // once the constraint has gone.
  cn.exec("CREATE TABLE Prova (cod INTEGER PRIMARY KEY, nome TEXT COLLATE NOCASE CHECK (\"nome\" <> ''), n INTEGER)");
  cn.exec("CREATE INDEX Prova_nome ON Prova (nome)");
  cn.exec("INSERT INTO Prova VALUES (1, 'a', 5)");
  {
    ScriptedPrompter p;
    p.expectMsgBox("Operazione completata.");
    shell::consentiLunghezzaZero();
  }
  cn.exec("INSERT INTO Prova VALUES (2, '', 6)");
  EXPECT_EQ(cn.scalar("SELECT count(*) FROM Prova").toInt(), 2);
  // SQLite drops a table's indexes along with the table, so a change made by rebuilding the table
  // has to create them again. The count of rows above guards the existing data in the same way.
  EXPECT_EQ(cn.scalar("SELECT count(*) FROM sqlite_master WHERE name = 'Prova_nome'").toInt(), 1);
  {
    // Nothing left to change: still completed.
    ScriptedPrompter p;
    p.expectMsgBox("Operazione completata.");
    shell::consentiLunghezzaZero();
  }
  // A table that cannot be changed now is told, not reported as done.
  cn.exec("CREATE TABLE Altra (t TEXT CHECK (\"t\" <> ''))");
  QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "reader");
  other.setDatabaseName(inst.dataFile("dbBrixo.mdb"));
  ASSERT_TRUE(other.open());
  {
    QSqlQuery q(other);
    ASSERT_TRUE(q.exec("BEGIN"));
    // BEGIN alone takes no lock in SQLite; reading does. The select gives this connection a shared
    // lock that lasts until the rollback, and with it the change to Altra cannot be completed.
    ASSERT_TRUE(q.exec("SELECT count(*) FROM Altra"));
    q.next();
    ScriptedPrompter p;
    p.expectMsgBox(Contains("Operazione non completata"));
    shell::consentiLunghezzaZero();
    q.exec("ROLLBACK");
  }
  other.close();
  other = QSqlDatabase();
  QSqlDatabase::removeDatabase("reader");
}

// A new workstation whose row cannot be stored is told so, and the hourglass goes (before,
// the opening ended in silence with the hourglass still on).
TEST(Apridb, AFailedWorkstationRegistrationIsReported) {
  TempInstallation inst;
  // The trigger makes every insert into terminali fail with a text of its own, which then appears
  // in the message after the number 3146. The Versione row is left in place, so the message about
  // the helper comes first.
  preparaApertura(inst, "CREATE TRIGGER piena BEFORE INSERT ON terminali BEGIN SELECT RAISE(ABORT, 'tabella piena'); END");
  // The hourglass is switched on beforehand, so finding it off at the end means that the failed
  // opening switched it off.
  ui::setHourglass(true);
  ScriptedPrompter p;
  p.expectMsgBox(kNoHelper)
      .expectInput(Contains("Dammi un nome"), "Cassa", true)
      .expectMsgBox("Registrazione del terminale non riuscita: 3146 tabella piena");
  shell::apridb();
  EXPECT_FALSE(ui::hourglass());
  // "Cassa" was typed and accepted, but since the row could not be stored the name must not stay
  // in the state.
  EXPECT_EQ(shell::state().descrTerminale, "");
  EXPECT_EQ(db::Connection("cnDbBrixo").scalar("SELECT count(*) FROM terminali").toInt(), 0);
}
