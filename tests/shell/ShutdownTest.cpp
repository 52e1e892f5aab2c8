#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/text/Text.h"
#include "shell/Accounts.h"
#include "shell/Chiusura.h"
#include "shell/Config.h"
#include "shell/Databases.h"
#include "shell/Login.h"
#include "shell/Oggi.h"
#include "shell/Program.h"
#include "shell/Register.h"
#include "shell/Shutdown.h"
#include "shell/State.h"
#include "shell/forms/Percgene.h"
#include "tests/shell/Helpers.h"
#include "tests/support/Installation.h"
#include "tests/support/Presenze.h"
#include "tests/support/ScriptedPrompter.h"

using namespace shelltest;
using testsupport::Contains;
using testsupport::ScriptedPrompter;
using testsupport::TempInstallation;

TEST(Shutdown, AnOrderlyEndFreesTheWorkstationRecordsTheExitAndClosesEverything) {
  TempInstallation inst;
  inst.openDatabases();
  shell::impostaOggi(QDate(2019, 12, 16));
  shell::impostaAdesso(QTime(18, 30, 5));
  auto& s = shell::state();
  db::Connection cn("cnDbBrixo");
  cn.exec("INSERT INTO chiavi (utente, gestore, dataentrata, oraentrata) VALUES ('ROSSI', 'S', '2019-12-16', '09:00:00')");
  s.contaUtente = cn.lastInsertId();
  s.ultimoPercorso = " /home/allegati ";
  shell::caricaOpzioniStampa();
  s.opzioniStampa[5][2] = "2";
  writeText(inst.programFile("Confscr.dat"), "X\r\n");

  EXPECT_TRUE(shell::chiudiProgramma(false));
  EXPECT_EQ(readAll(inst.programFile("Confscr.dat")), "N\r\n");
  EXPECT_TRUE(db::openNames().isEmpty());

  cn = db::open("check", inst.dataFile("dbBrixo.mdb"));
  EXPECT_EQ(cn.scalar("SELECT accspe FROM terminali WHERE nuterm = '1234567890'").toInt(), 0);
  const auto user = cn.first("SELECT * FROM chiavi");
  EXPECT_EQ(user->text("dataentrata"), "2019-12-16");
  EXPECT_EQ(user->text("oraentrata"), "09:00:00");
  EXPECT_EQ(user->text("datauscita"), "2019-12-16");
  EXPECT_EQ(user->text("orauscita"), "18:30:05");
  db::Connection cfg = db::open("cfg", inst.programFile("Dbconfig.mdb"));
  EXPECT_EQ(cfg.scalar("SELECT ultiperco FROM versione WHERE cod = 2").toString(), "/home/allegati");
  EXPECT_EQ(cfg.scalar("SELECT op2 FROM opsta WHERE stampa = 5").toInt(), 2);
}

// Every way a run ends gives the workstation back in the database it worked on, as the shutdown
// does: its row no longer at work and its presence gone, while this program is still there, so
// that no other workstation waits for it.
TEST(Shutdown, EveryEndGivesTheWorkstationBack) {
  const struct Caso {
    const char* fine;
    QStringList messaggi;  // the prompts it shows, in order
    std::function<void(TempInstallation&)> esegui;
  } casi[] = {
      {"Posizionam.",
       {"Hai cambiato la Configurazione per vedere il Dbase di salvataggio\rSe vuoi rendere operativo il nuovo "
        "percorso dati devi ripartire"},
       [](TempInstallation&) { shell::passaADbSalvato(); }},
      {"the configuration window",
       {"Hai cambiato la Configurazione !\rSe vuoi rendere operativo il nuovo percorso dati devi ripartire"},
       [](TempInstallation& inst) {
         auto* w = qobject_cast<shell::Percgene*>(forms::load("Percgene"));
         ASSERT_TRUE(w);
         w->scegliCartella(inst.root());
         w->SSCommand2_Click();
       }},
      {"the lockout at the start",
       {"<blocco>"},
       [](TempInstallation&) { shell::login(); }},
      {"an end of its own (an update started)", {}, [](TempInstallation&) { shell::endProgram(); }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.fine);
    shell::clearProgramEnded();
    TempInstallation inst;
    inst.openDatabases();
    const QString database = inst.dataFile("dbBrixo.mdb");
    ASSERT_TRUE(testsupport::presenzaTenuta(database, "1234567890"));
    ASSERT_TRUE(shell::inserisciUtente("Rossi", "S").ok);
    for (int n = 0; n < 3; ++n) shell::registraTentativoFallito();
    if (!c.messaggi.contains("<blocco>")) shell::azzeraTentativiFalliti();
    ScriptedPrompter p;
    for (const QString& m : c.messaggi) p.expectMsgBox(m == "<blocco>" ? shell::messaggioBlocco() : m);
    c.esegui(inst);
    EXPECT_EQ(p.pending(), 0);
    EXPECT_TRUE(shell::programEnded());
    EXPECT_FALSE(testsupport::presenzaTenuta(database, "1234567890"));
    {
      db::Connection cn = db::open("check", database);
      EXPECT_EQ(cn.scalar("SELECT accspe FROM terminali WHERE nuterm = '1234567890'").toInt(), 0);
    }
    db::close("check");
  }
  shell::clearProgramEnded();
}

TEST(Shutdown, OnlyTheMainDatabasesKeepsProductsOpen) {
  TempInstallation inst;
  inst.openDatabases();
  EXPECT_TRUE(shell::chiudiProgramma(true));
  EXPECT_FALSE(db::isOpen("cnDbBrixo"));
  EXPECT_TRUE(db::isOpen("cnProdotti"));
  EXPECT_EQ(db::Connection("cnProdotti").scalar("SELECT count(*) FROM Prodotti").toInt(), 0);
  EXPECT_TRUE(db::isOpen("cnProdotti007"));
}

TEST(Shutdown, WithoutTheWorkstationRowNothingChangesButTheMarker) {
  TempInstallation inst;
  inst.openDatabases();
  db::Connection("cnDbconfig").exec("DELETE FROM versione WHERE cod = 2");
  EXPECT_TRUE(shell::chiudiProgramma(false));
  db::Connection cn = db::open("check", inst.dataFile("dbBrixo.mdb"));
  EXPECT_EQ(cn.scalar("SELECT accspe FROM terminali").toInt(), 1);
  EXPECT_EQ(readAll(inst.programFile("Confscr.dat")), "N\r\n");
}

TEST(Shutdown, AFailingStepStillClosesEverythingButLeavesNoCleanMarker) {
  TempInstallation inst;
  inst.openDatabases();
  shell::caricaOpzioniStampa();  // a run that reached the main menu stores its print options
  writeText(inst.programFile("Confscr.dat"), "X\r\n");
  db::Connection("cnDbconfig").exec("DROP TABLE opsta");
  ScriptedPrompter p;
  p.expectMsgBox(Contains("Chiusura non completata"));
  EXPECT_FALSE(shell::chiudiProgramma(false));
  EXPECT_TRUE(db::openNames().isEmpty());
  EXPECT_EQ(readAll(inst.programFile("Confscr.dat")), "X\r\n");
  // The steps before and after the failure still ran.
  db::Connection cn = db::open("check", inst.dataFile("dbBrixo.mdb"));
  EXPECT_EQ(cn.scalar("SELECT accspe FROM terminali").toInt(), 0);
}

TEST(Shutdown, PrintOptionsOfSomePrintsOnly) {
  TempInstallation inst;
  inst.openDatabases();
  db::Connection cfg("cnDbconfig");
  cfg.exec("INSERT INTO opsta (stampa, op1, op2) VALUES (5, 2, 1)");
  cfg.exec("INSERT INTO opsta (stampa, op1) VALUES (25, 9)");
  shell::caricaOpzioniStampa();
  EXPECT_EQ(cfg.scalar("SELECT count(*) FROM opsta").toInt(), 2);
  EXPECT_EQ(shell::state().opzioniStampa[5][1], "2");
  EXPECT_EQ(shell::state().opzioniStampa[4][1], "");
  shell::caricaUffici();
  shell::caricaUffici();
  EXPECT_EQ(db::Connection("cnDbBrixo").scalar("SELECT count(*) FROM Ufficio").toInt(), 1);
}

// The print options are saved all or none: a row that cannot be written leaves every row as
// it was (before, the rows before it were kept).
TEST(Shutdown, PrintOptionsAreSavedWholeOrNotAtAll) {
  TempInstallation inst;
  inst.openDatabases();
  shell::caricaOpzioniStampa();
  for (int p = 1; p <= 20; ++p) shell::state().opzioniStampa[p][1] = "7";
  db::Connection("cnDbconfig")
      .exec("CREATE TRIGGER guasto BEFORE UPDATE ON opsta WHEN new.stampa = 10 BEGIN SELECT RAISE(ABORT, 'guasto'); END");
  ScriptedPrompter p;
  p.expectMsgBox("Chiusura non completata:\r\n3146 guasto");
  EXPECT_FALSE(shell::chiudiProgramma(false));
  db::Connection cfg = db::open("check", inst.programFile("Dbconfig.mdb"));
  EXPECT_EQ(cfg.scalar("SELECT count(*) FROM opsta WHERE op1 = 7").toInt(), 0);
}

// The program never stays without a window: when its last view closes, the main menu comes
// back; where no main menu can be shown, the orderly shutdown runs.
TEST(Shutdown, WhenTheLastWindowClosesTheMainMenuComesBack) {
  TempInstallation inst;
  inst.openDatabases();
  writeText(inst.programFile("Confscr.dat"), "X\r\n");
  QApplication::setQuitOnLastWindowClosed(false);  // as the program runs
  shell::sorvegliaUltimaFinestra();
  ScriptedPrompter p;

  // A window closing to show another one leaves the program running.
  auto* prima = new QWidget;
  prima->setAttribute(Qt::WA_DeleteOnClose);
  prima->show();
  auto* dopo = new QWidget;
  dopo->setAttribute(Qt::WA_DeleteOnClose);
  QTimer::singleShot(0, [prima, dopo] {
    prima->close();
    dopo->show();
  });
  QTimer::singleShot(50, [] { QCoreApplication::exit(7); });
  EXPECT_EQ(QApplication::exec(), 7);
  EXPECT_FALSE(shell::programEnded());
  EXPECT_TRUE(db::isOpen("cnDbBrixo"));
  EXPECT_FALSE(forms::loaded("Menugen"));

  // The last one closing brings back the main menu.
  shell::setMainLoopRunning(true);
  QTimer::singleShot(0, [dopo] { dopo->close(); });
  QTimer::singleShot(300, [] { QCoreApplication::exit(3); });
  EXPECT_EQ(QApplication::exec(), 3);
  EXPECT_FALSE(shell::programEnded());
  ASSERT_TRUE(forms::loaded("Menugen"));
  EXPECT_TRUE(forms::loaded("Menugen")->isVisible());
  forms::unload("Menugen");

  // Without a main menu to show, the orderly shutdown ends the program, with the clean-end marker.
  forms::unregisterForm("Menugen");
  auto* ultima = new QWidget;
  ultima->setAttribute(Qt::WA_DeleteOnClose);
  ultima->show();
  QTimer::singleShot(0, [ultima] { ultima->close(); });
  QTimer limite;  // reached only when the shutdown does not run
  limite.setSingleShot(true);
  QObject::connect(&limite, &QTimer::timeout, [] { QCoreApplication::exit(9); });
  limite.start(5000);
  EXPECT_EQ(QApplication::exec(), 0);
  limite.stop();
  shell::setMainLoopRunning(false);
  shell::registerForms();
  EXPECT_TRUE(shell::programEnded());
  EXPECT_EQ(readAll(inst.programFile("Confscr.dat")), "N\r\n");
  EXPECT_TRUE(db::openNames().isEmpty());
}
