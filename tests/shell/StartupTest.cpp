#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <functional>

#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "shell/Accounts.h"
#include "shell/Cartelle.h"
#include "shell/Databases.h"
#include "shell/Log.h"
#include "shell/Program.h"
#include "shell/Startup.h"
#include "shell/State.h"
#include "shell/Workstation.h"
#include "tests/shell/Helpers.h"
#include "tests/support/Installation.h"
#include "tests/support/Presenze.h"
#include "tests/support/ScriptedPrompter.h"

using namespace shelltest;
using testsupport::Contains;
using testsupport::ScriptedPrompter;
using testsupport::TempInstallation;

namespace {


// The prompts of a first start on a new installation: no download helper, a new workstation.
void expectFirstStart(ScriptedPrompter& p) {
  p.expectMsgBox(kNoHelper).expectInput(kNamePrompt, "Cassa 1", true, "Scelta nome terminale");
}

// A first start that reaches the main menu: the workstation's code (empty when it did not).
QString primoAvvio() {
  ScriptedPrompter p;
  expectFirstStart(p);
  shell::Main();
  return shell::programEnded() ? QString() : shell::state().codTerminale;
}

const char* const kGiaAperto = "Forse esiste un BRIXO già aperto. Vuoi aprire lo stesso?";

// A Brixo of this workstation at work on the data folder's main database, as another program
// holds its presence (from another account of this machine, say): the workstation's Temp folder
// made, its identifier's presence held for the length of the scope.
struct BrixoGiaAperto {
  explicit BrixoGiaAperto(const TempInstallation& inst)
      : presenza(inst.dataFile("dbBrixo.mdb"), identificativo(inst)) {
    EXPECT_TRUE(presenza.held());
  }
  static QString identificativo(const TempInstallation& inst) {
    shell::state().percorsoProgramma = inst.programFolder() + "/";
    QDir().mkpath(shell::percorsoCartella(shell::Cartella::Temp));
    return shell::identificativoTerminale();
  }
  testsupport::PresenzaAltrui presenza;
};

}  // namespace

TEST(Startup, ReachesTheMainWindowWithEveryDatabaseOpen) {
  TempInstallation inst;
  // An installation whose settings lost their recovery values gets its own at the start, and
  // one whose logos' folder was removed gets it back.
  QFile::remove(inst.programFile("Brixo.ini"));
  ASSERT_TRUE(QDir(inst.root()).rmdir("Dati/Loghi"));
  ScriptedPrompter p;
  expectFirstStart(p);
  shell::Main();
  ASSERT_FALSE(shell::programEnded());
  EXPECT_NE(forms::loaded("Menugen"), nullptr);
  EXPECT_TRUE(forms::loaded("Menugen")->windowTitle().startsWith("BRIXO -- Studio Prova"));
  QStringList expected = {"cnDbBrixo", "cnDbconfig", "cnProdotti", "cnRapp2000"};
  for (int n = 0; n < 8; ++n) expected << shell::cnPacchetto(n);
  expected.sort();
  EXPECT_EQ(db::openNames(), expected);
  EXPECT_EQ(readAll(inst.programFile("Confscr.dat")), "X\r\n");
  EXPECT_EQ(readAll(inst.programFile("Sito.txt")), "/BRIXO/AGGIORNA.TXT\r\nGET\r\n");
  EXPECT_EQ(shell::state().descrTerminale, "Cassa 1");
  EXPECT_EQ(shell::state().attesaChiusa, 0);
  // Start-up tables: the default office and 20 rows of print options, all 1.
  db::Connection cn("cnDbBrixo");
  EXPECT_EQ(cn.scalar("SELECT descriz FROM Ufficio WHERE coduff = 0").toString(), "Non definito");
  EXPECT_EQ(db::Connection("cnDbconfig").scalar("SELECT count(*) FROM opsta WHERE op7 = 1").toInt(), 20);
  EXPECT_EQ(shell::state().opzioniStampa[5][3], "1");
  EXPECT_TRUE(QFileInfo(QDir(inst.root()).filePath("Dati/Loghi")).isDir());
  EXPECT_TRUE(shell::recuperoAttivo());
  EXPECT_FALSE(shell::codiceRecuperoImpostato());  // a one-time code is drawn by support alone
}

TEST(Startup, MissingConfigurationFilesEndAtOnce) {
  TempInstallation inst;
  const QString folder = inst.programFolder() + "/";
  {
    QFile::remove(inst.programFile("Confscr.dat"));
    ScriptedPrompter p;
    p.expectMsgBox("'CONF.DAT' non trovato in " + folder + "\r\nSi prega contattare l'assistenza tecnica.");
    shell::Main();
    EXPECT_TRUE(shell::programEnded());
  }
  testsupport::resetAll();
  {
    QFile::remove(inst.programFile("Config.dat"));
    ScriptedPrompter p;
    p.expectMsgBox("'CONFIG.DAT' non trovato in " + folder + "\r\nSi prega contattare l'assistenza tecnica.");
    shell::Main();
    EXPECT_TRUE(shell::programEnded());
    EXPECT_FALSE(QFile::exists(inst.programFile("Confscr.dat")));
  }
}

TEST(Startup, ASecondInstanceIsRefused) {
  TempInstallation inst;
  QLockFile other(shell::instanceLockPath(inst.programFolder()));
  ASSERT_TRUE(other.tryLock(0));
  ScriptedPrompter p;
  p.expectMsgBox("Brixo già in esecuzione!");
  shell::Main();
  EXPECT_TRUE(shell::programEnded());
  EXPECT_EQ(readAll(inst.programFile("Confscr.dat")), "N\r\n");
}

TEST(Startup, RunningMarkerAsksWhileABrixoOfThisWorkstationRunsAndNoLeavesItEmpty) {
  TempInstallation inst;
  writeText(inst.programFile("Confscr.dat"), "x\r\n");
  {
    BrixoGiaAperto altro(inst);
    ScriptedPrompter p;
    p.expectMsgBox(kGiaAperto, ui::vbNo);
    shell::Main();
    EXPECT_TRUE(shell::programEnded());
    EXPECT_EQ(p.lastStyle(), ui::vbYesNo | ui::vbDefaultButton2);
    EXPECT_EQ(readAll(inst.programFile("Confscr.dat")), "");
    EXPECT_TRUE(db::openNames().isEmpty());
  }
  testsupport::resetAll();
  {
    // The next start goes through without the question.
    ScriptedPrompter p;
    expectFirstStart(p);
    shell::Main();
    EXPECT_FALSE(shell::programEnded());
    EXPECT_EQ(readAll(inst.programFile("Confscr.dat")), "X\r\n");
  }
}

// A run that ended without its shutdown (killed, the machine switched off) leaves the marker
// "X": with no Brixo of this workstation at work the next start asks nothing, notes it in the
// log, and goes on; while one is at work it asks.
TEST(Startup, AfterACrashTheStartAsksOnlyWhileABrixoOfThisWorkstationRuns) {
  TempInstallation inst;
  const QString terminale = primoAvvio();
  ASSERT_FALSE(terminale.isEmpty());
  ASSERT_EQ(terminale, shell::identificativoTerminale());
  testsupport::resetAll();  // the run is gone without its shutdown
  ASSERT_EQ(readAll(inst.programFile("Confscr.dat")), "X\r\n");
  QFile::remove(shell::fileEventi());
  {
    ScriptedPrompter p;
    p.expectMsgBox(kNoHelper);
    shell::Main();
    EXPECT_EQ(p.pending(), 0);
    EXPECT_FALSE(shell::programEnded());
    EXPECT_NE(forms::loaded("Menugen"), nullptr);
    EXPECT_EQ(readAll(inst.programFile("Confscr.dat")), "X\r\n");
    // Written before any database opens, the line names the workstation all the same: by its
    // code, with no saved copy to give its name.
    EXPECT_TRUE(readAll(shell::fileEventi())
                    .contains("  postazione \"" + terminale +
                              "\"  utente -  La sessione precedente non si è chiusa regolarmente"))
        << readAll(shell::fileEventi()).toStdString();
  }
  testsupport::resetAll();
  {
    BrixoGiaAperto altro(inst);
    ScriptedPrompter p;
    p.expectMsgBox(kGiaAperto, ui::vbYes).expectMsgBox(kNoHelper);
    shell::Main();
    EXPECT_EQ(p.pending(), 0);
    EXPECT_FALSE(shell::programEnded());
  }
}

TEST(Startup, AggiornaFileIsDeletedButAFolderIsKept) {
  TempInstallation inst;
  writeText(inst.programFile("Aggiorna.txt"), "PRBX190101\r\n");
  QDir(inst.programFolder()).rmdir("Aggiorna");
  writeText(inst.programFile("Aggiorna"), "vecchio");
  ScriptedPrompter p;
  expectFirstStart(p);
  shell::Main();
  EXPECT_FALSE(QFile::exists(inst.programFile("Aggiorna.txt")));
  // The plain file went; the value-pack step then made the folder.
  EXPECT_TRUE(QFileInfo(inst.programFile("Aggiorna")).isDir());
  testsupport::resetAll();
  writeText(inst.programFile("Confscr.dat"), "N\r\n");
  ScriptedPrompter p2;
  p2.expectMsgBox(kNoHelper);
  shell::Main();
  EXPECT_TRUE(QFileInfo(inst.programFile("Aggiorna")).isDir());
}

TEST(Startup, ProbeFileSwitchesToTheSavedCopyAndEnds) {
  TempInstallation inst;
  const QString before = readAll(inst.programFile("Config.dat"));
  writeText(inst.programFile("xyz.xyz"), "");
  ScriptedPrompter p;
  p.expectMsgBox(
      "Hai cambiato la Configurazione per vedere il Dbase di salvataggio\r"
      "Se vuoi rendere operativo il nuovo percorso dati devi ripartire");
  shell::Main();
  EXPECT_TRUE(shell::programEnded());
  EXPECT_FALSE(QFile::exists(inst.programFile("xyz.xyz")));
  EXPECT_EQ(readAll(inst.programFile("Configcp.dat")), before);
  EXPECT_EQ(readAll(inst.programFile("Config.dat")), "C:" + inst.programFolder() + "/salvo\r\n");
  EXPECT_EQ(readAll(inst.programFile("Confscr.dat")), "N\r\n");
  EXPECT_TRUE(db::openNames().isEmpty());
}

TEST(Startup, ASecondSwitchKeepsTheRecordOfTheRealDataFolder) {
  TempInstallation inst;
  const QString real = readAll(inst.programFile("Config.dat"));
  for (int run = 0; run < 2; ++run) {
    testsupport::resetAll();
    writeText(inst.programFile("xyz.xyz"), "");
    ScriptedPrompter p;
    p.expectMsgBox(Contains("Hai cambiato la Configurazione per vedere il Dbase di salvataggio"));
    shell::Main();
  }
  EXPECT_EQ(readAll(inst.programFile("Configcp.dat")), real);
}

TEST(Startup, MissingReportTemplateEndsWithTheMarkerN) {
  TempInstallation inst;
  QFile::remove(inst.programFile("rapBrixo.mdb"));
  ScriptedPrompter p;
  p.expectMsgBox("Non ho copiato RAPBrixo.MDB in RAPP2000.MDB")
      .expectMsgBox("Manca file Rapporti : il programma non può proseguire");
  shell::Main();
  EXPECT_TRUE(shell::programEnded());
  EXPECT_EQ(readAll(inst.programFile("Confscr.dat")), "N\r\n");
}

TEST(Startup, ALockedOldReportDatabaseIsUsedAsItIs) {
  TempInstallation inst;
  QFile::copy(inst.programFile("rapBrixo.mdb"), inst.programFile("rapp2000.mdb"));
  QFile::remove(inst.programFile("rapBrixo.mdb"));
  {
    QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "holder");
    other.setDatabaseName(inst.programFile("rapp2000.mdb"));
    ASSERT_TRUE(other.open());
    QSqlQuery q(other);
    ASSERT_TRUE(q.exec("BEGIN EXCLUSIVE"));
    ScriptedPrompter p;
    p.expectMsgBox("Non ho copiato RAPBrixo.MDB in RAPP2000.MDB").expectMsgBox("Non ho copiato RAPBrixo.MDB in RAPP2000.MDB");
    p.expectMsgBox(kGiaAperto, ui::vbNo);
    writeText(inst.programFile("Confscr.dat"), "X\r\n");
    BrixoGiaAperto altro(inst);
    shell::Main();
    EXPECT_TRUE(QFile::exists(inst.programFile("rapp2000.mdb")));
    q.exec("ROLLBACK");
    other.close();
  }
  QSqlDatabase::removeDatabase("holder");
}

// The ends the start's dialogs lead to by the user's choice ("Esco e chiudo il programma senza
// fare niente", the configuration left through "Rientra") are regular: the clean-end marker is
// written, and the next start notes no unclean end in the log.
TEST(Startup, TheEndsTheUserChoosesAtTheStartAreNoUncleanEnds) {
  TempInstallation inst;
  writeText(inst.dataFile("dbBrixo.mdb"), QByteArray(8192, 'x'));
  const struct {
    const char* caso;
    std::function<void(QWidget*)> scegli;
  } casi[] = {
      {"la configurazione, poi Rientra",
       [](QWidget* w) {
         w->findChild<QRadioButton*>("scelta_4")->setChecked(true);
         whenModal("Percgene", [](QWidget* c) { c->findChild<QPushButton*>("SSCommand1")->click(); });
         w->findChild<QPushButton*>("Command1")->click();
       }},
      {"esco senza fare niente",
       [](QWidget* w) {
         w->findChild<QRadioButton*>("scelta_1")->setChecked(true);
         w->findChild<QPushButton*>("Command1")->click();
       }},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    testsupport::resetAll();
    QFile::remove(shell::fileEventi());
    ScriptedPrompter p;
    p.expectMsgBox("Errore  3343  Apertura DbBrixo").then([&] { whenModal("erroape", c.scegli); });
    shell::Main();
    EXPECT_EQ(p.pending(), 0);
    EXPECT_TRUE(shell::programEnded());
    EXPECT_EQ(readAll(inst.programFile("Confscr.dat")), "N\r\n");
    // The start of this run found the end of the one before regular.
    EXPECT_FALSE(readAll(shell::fileEventi()).contains("non si è chiusa regolarmente"));
  }
}

// "Salva Db" declined while another workstation works opens the databases again: its question
// names who works, and opening again is no start: no warning of the start comes back, and a
// workstation whose row went meanwhile is put back under the name it has.
TEST(Startup, ASaveDeclinedOpensTheDatabasesAgainWithoutTheStartsWarnings) {
  TempInstallation inst;
  const QString terminale = primoAvvio();
  ASSERT_FALSE(terminale.isEmpty());
  const db::Connection cn(shell::cnDbBrixo);
  cn.exec("INSERT INTO terminali (nuterm, descr, accspe) VALUES ('2222222222', 'UFFICIO2', 1)");
  cn.exec("DELETE FROM terminali WHERE nuterm = ?", {terminale});  // taken off the list elsewhere
  const testsupport::PresenzaAltrui ufficio2(inst.dataFile("dbBrixo.mdb"), "2222222222");
  ScriptedPrompter p;
  p.expectMsgBox(Contains("Vuoi salvare il Dbase?"), ui::vbYes)
      .expectMsgBox("Altri utenti lavorano col Dbase (UFFICIO2). \rHai autorizzato un salvataggio con i files in "
                    "elaborazione\rProseguo ?",
                    ui::vbNo);
  forms::loaded("Menugen")->findChild<QPushButton*>("SSCommand10")->click();
  QApplication::processEvents();  // the menu's commands run queued
  EXPECT_EQ(p.pending(), 0);
  ASSERT_TRUE(db::isOpen(shell::cnDbBrixo));
  EXPECT_FALSE(shell::programEnded());
  EXPECT_EQ(db::Connection(shell::cnDbBrixo)
                .scalar("SELECT descr FROM terminali WHERE nuterm = ? AND accspe = 1", {terminale})
                .toString(),
            "Cassa 1");
  EXPECT_EQ(readAll(inst.programFile("Confscr.dat")), "X\r\n");
}
