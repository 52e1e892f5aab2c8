// The main menu driven headless: its load with the version check and the update notice, its
// commands, clock, system-update frame and exit.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include "agenda/Register.h"
#include "platform/db/Db.h"
#include "platform/files/Files.h"
#include "platform/forms/Forms.h"
#include "platform/process/Process.h"
#include "platform/screen/Screen.h"
#include "platform/settings/Settings.h"
#include "shell/Databases.h"
#include "shell/Hooks.h"
#include "shell/MenuGenerale.h"
#include "shell/Oggi.h"
#include "shell/Program.h"
#include "shell/State.h"
#include "shell/forms/MainWindow.h"
#include "tests/shell_menu/StandIn.h"
#include "tests/support/Installation.h"
#include "tests/support/ScriptedPrompter.h"

namespace {

using testsupport::Contains;
using testsupport::ScriptedPrompter;

// The version upgrade of the schema asks its own confirmation: answered OK here, every other
// prompt goes to the scripted prompter.
class ConfermaAggiornamento : public ui::Prompter {
 public:
  // Takes over as the current prompter, so a test builds it after the scripted one. It keeps a
  // reference, and the scripted prompter must outlive it.
  explicit ConfermaAggiornamento(ScriptedPrompter& p) : p_(p) { ui::setPrompter(this); }
  int msgBox(const QString& prompt, int style, const QString& title) override {
    // Answered before the script sees it, so a test using this class lists no expectation for that
    // question.
    if (prompt.contains("Procedo all'aggiornamento tabelle")) return ui::vbOK;
    return p_.msgBox(prompt, style, title);
  }
  QString inputBox(const QString& prompt, const QString& title, const QString& d, bool masked, bool* ok) override {
    return p_.inputBox(prompt, title, d, masked, ok);
  }
  QString chooseFile(const QString& t, const QString& f, const QList<ui::FileFilter>& fl, bool s) override {
    return p_.chooseFile(t, f, fl, s);
  }
  QString chooseFolder(const QString& t, const QString& f) override { return p_.chooseFolder(t, f); }

 private:
  ScriptedPrompter& p_;
};

// Clears the global hooks in a destructor, which also runs when an ASSERT leaves the test early.
// Some hooks capture local variables of a test by reference and would be left pointing at nothing.
struct HookPuliti {
  ~HookPuliti() {
    shell::hooks().savedb = nullptr;
    shell::hooks().controllaProdottiRF = nullptr;
    process::setDocumentOpener(nullptr);
  }
};

struct MainMenu : ::testing::Test {
  // Declared first and therefore destroyed last, after the connection and the installation.
  HookPuliti hookPuliti;
  testsupport::TempInstallation inst;
  db::Connection main{shell::cnDbBrixo};

  void SetUp() override {
    inst.openDatabases();
    // The marker starts as "X", so an "N" found later was written by the program during the test.
    files::writeLines(inst.programFile("Confscr.dat"), {"X"});
  }
  // Sets the version and date that the load compares with those of the program, 01.6 of
  // 19-02-2019.
  void versione(const QString& v, const QString& d) {
    main.exec("UPDATE Versione SET versione = ?, data = ? WHERE cod = 1", {v, d});
  }
  shell::Menugen* mostra() { return qobject_cast<shell::Menugen*>(forms::show("Menugen")); }
  // Looked up at each call, because a test may unload the menu and load a new one; the result is
  // null while none is loaded.
  static shell::Menugen* menu() { return qobject_cast<shell::Menugen*>(forms::loaded("Menugen")); }
  static QString testo(const QString& controllo) { return forms::controlText(menu(), controllo); }
  template <class T = QWidget>
  static T* controllo(const QString& nome) {
    // Null both when the menu is not loaded and when it has no control of that name and type.
    return menu() ? menu()->findChild<T*>(nome) : nullptr;
  }
  QString marcatore() const { return files::firstLine(inst.programFile("Confscr.dat")); }
  QString dataVersione() const { return main.scalar("SELECT data FROM Versione WHERE cod = 1").toString(); }
  void avviso(const QByteArray& righe) {
    QFile f(inst.programFile("Aggiorna.txt"));
    // In a helper this ASSERT leaves only the helper; the test goes on with a failure recorded.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(righe);
  }
};

TEST_F(MainMenu, SameVersionFillsTheWindowAndTheVersionRows) {
  ScriptedPrompter p;
  ASSERT_TRUE(mostra());
  EXPECT_EQ(testo("versus"), "1.6");
  EXPECT_EQ(testo("davers"), "19-02-2019");
  EXPECT_EQ(dataVersione(), "19-02-19");
  EXPECT_EQ(testo("Studio"), "Studio Prova");
  EXPECT_EQ(testo("perdb"), shell::state().percorsoDbBrixo);
  EXPECT_EQ(testo("lblPercorsoProg"), QCoreApplication::applicationFilePath());  // the program that runs
  EXPECT_FALSE(testo("giorno").isEmpty());
  EXPECT_FALSE(controllo("fraInfo")->isVisible());
  EXPECT_EQ(testo("lblRiepilogo"), "Attendere prego...");
  EXPECT_TRUE(controllo("fraAttendi")->isVisible());  // until the clock has ticked twice
  // The configuration database has its own version row, which reads "1.6" where Versione has
  // "01.6".
  auto cfg = db::Connection(shell::cnDbconfig).first("SELECT * FROM versione WHERE cod = 1");
  EXPECT_EQ(cfg->text("versione"), "1.6");
  EXPECT_EQ(cfg->text("data"), "19-02-19");
  menu()->Form_Activate();
  EXPECT_EQ(menu()->windowTitle(), "BRIXO -- Studio Prova         Menu Generale");
  EXPECT_FALSE(shell::programEnded());
}

TEST_F(MainMenu, TheWaitBandTakesNoRoomFromTheButtons) {
  ScriptedPrompter p;
  ASSERT_TRUE(mostra());
  QWidget* attendi = controllo("fraAttendi");
  ASSERT_TRUE(attendi->isVisible());
  // Lets the layout settle before the positions are taken, and again after the band is hidden;
  // otherwise a late move would go unnoticed.
  QCoreApplication::processEvents();
  QMap<QString, QPoint> posti;
  // Positions are mapped to the window, so a shift of a containing frame counts too.
  for (const char* b : {"SSCommand1", "SSCommand7", "SSCommand11", "SSCommand2"})
    posti[b] = controllo(b)->mapTo(menu(), QPoint(0, 0));
  attendi->hide();
  QCoreApplication::processEvents();
  for (auto it = posti.cbegin(); it != posti.cend(); ++it)
    EXPECT_EQ(controllo(it.key())->mapTo(menu(), QPoint(0, 0)), it.value()) << it.key().toStdString();
}

TEST_F(MainMenu, DatesOfTheSameVersion) {
  struct Caso {
    const char* dataDb;
    bool domanda;
    const char* dopo;
  } casi[] = {{"19-02-2019", false, "19-02-2019"},
              {"10-01-2019", false, "19-02-2019"},   // older: rewritten silently
              {"01-03-2019", true, "01-03-2019"}};  // newer: the question, No goes on
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.dataDb);
    // The version check belongs to the load, so the menu of the previous case has to go first.
    forms::unload("Menugen");
    versione("01.6", c.dataDb);
    ScriptedPrompter p;
    // Only the newer date scripts a question; the other two cases must load without one.
    if (c.domanda)
      p.expectMsgBox("Caricato un BRIXO con versione non aggiornata 01.6 del 19-02-2019\r\nVuoi aggiornare ?",
                     ui::vbNo);
    mostra();
    // After No the newer date 01-03-2019 stays in the database, while the older 10-01-2019 has
    // become the program's own.
    EXPECT_EQ(dataVersione(), c.dopo);
    EXPECT_EQ(testo("Studio"), "Studio Prova");
    EXPECT_FALSE(shell::programEnded());
  }
}

TEST_F(MainMenu, NewerProgramOfTheDatabaseStartsTheUpdaterAndEnds) {
  QFile agg(inst.programFile("BrixoAgg"));
  ASSERT_TRUE(agg.open(QIODevice::WriteOnly));
  // A small script plays the updater and leaves a file as proof that it ran. It is closed before
  // use, since a file still open for writing cannot be executed, and then made executable.
  agg.write(QString("#!/bin/sh\ntouch '%1'\n").arg(inst.programFile("avviato")).toUtf8());
  agg.close();
  agg.setPermissions(agg.permissions() | QFile::ExeOwner);
  versione("01.6", "01-03-2019");
  ScriptedPrompter p;
  p.expectMsgBox(Contains("versione non aggiornata"), ui::vbYes);
  mostra();
  EXPECT_TRUE(shell::programEnded());
  EXPECT_EQ(marcatore(), "N");
  // The updater is a separate process, so its file may appear late: up to 50 waits of 50 ms, 2.5
  // seconds in all.
  for (int i = 0; i < 50 && !QFile::exists(inst.programFile("avviato")); ++i) QThread::msleep(50);
  EXPECT_TRUE(QFile::exists(inst.programFile("avviato")));
}

TEST_F(MainMenu, NewerDatabaseEndsWhateverTheAnswer) {
  versione("01.7", "19-02-19");
  {
    ScriptedPrompter p;
    p.expectMsgBox("Caricato BRIXO con versione 01.6 inferiore a quella richiesta dal Dbase 01.7\r\n"
                   "Vuoi lanciare la procedura di aggiornamento ? ",
                   ui::vbNo);
    mostra();
    EXPECT_TRUE(shell::programEnded());
    EXPECT_EQ(marcatore(), "N");
    EXPECT_TRUE(db::isOpen(shell::cnDbBrixo));  // ended without closing the databases
  }
  // The flag, the windows and the marker are put back, so that the second half shows its own
  // ending and not what the first left.
  shell::clearProgramEnded();
  forms::unloadAll();
  files::writeLines(inst.programFile("Confscr.dat"), {"X"});
  ScriptedPrompter p;
  p.expectMsgBox(Contains("inferiore a quella richiesta dal Dbase 01.7"), ui::vbYes);
  p.expectMsgBox(Contains("BrixoAgg"));  // the updater is missing
  mostra();
  EXPECT_TRUE(shell::programEnded());
  EXPECT_EQ(marcatore(), "N");
}

TEST_F(MainMenu, DatabaseOneVersionOlderIsUpgraded) {
  versione("01.5", "01-01-18");
  ScriptedPrompter p;
  // Answers the schema question by itself; only the restart message is left to the script.
  ConfermaAggiornamento conferma(p);
  p.expectMsgBox("Per completare l'aggiornamento devi riavviare BRIXO");
  mostra();
  EXPECT_TRUE(shell::programEnded());
  EXPECT_EQ(marcatore(), "N");
  // The upgrade has raised the version from 01.5, but the program still ends and wants a restart.
  EXPECT_EQ(main.scalar("SELECT versione FROM Versione").toString(), "01.6");
  EXPECT_EQ(dataVersione(), "19-02-19");
}

// The upgrade declined ends the program as the user chose: the next start takes it for no crash.
TEST_F(MainMenu, DeclinedUpgradeEndsWithTheCleanMarker) {
  versione("01.5", "01-01-18");
  ScriptedPrompter p;
  // No ConfermaAggiornamento here: the question must reach the script to be answered with Cancel.
  p.expectMsgBox(Contains("Procedo all'aggiornamento tabelle"), ui::vbCancel);
  mostra();
  // Proves that the question was asked and the program did not end by another way.
  EXPECT_EQ(p.pending(), 0);
  EXPECT_TRUE(shell::programEnded());
  EXPECT_EQ(marcatore(), "N");
  // Declining must leave the version in the database as it was.
  EXPECT_EQ(main.scalar("SELECT versione FROM Versione").toString(), "01.5");
}

TEST_F(MainMenu, DatabaseTwoVersionsOlderIsRefused) {
  versione("01.4", "01-01-17");
  ScriptedPrompter p;
  // From 01.4 to 01.6 a step is missing, so the load refuses without offering an upgrade.
  p.expectMsgBox("Aggiorni la Versione 01.4 con la Versione 01.6. Devi eseguire gli aggiornamenti intermedi");
  mostra();
  EXPECT_TRUE(shell::programEnded());
  EXPECT_EQ(marcatore(), "N");
  EXPECT_FALSE(db::isOpen(shell::cnDbBrixo));
  // This ending has closed the main connection, so the file is opened under a name of its own to
  // see that the version is unchanged.
  db::Connection cn = db::open("verifica", inst.dataFile("dbBrixo.mdb"));
  EXPECT_EQ(cn.scalar("SELECT versione FROM Versione").toString(), "01.4");
  db::close("verifica");
}

TEST_F(MainMenu, OlderSavedCopyPointsTheNextStartBackAtTheRealData) {
  versione("01.5", "01-01-18");
  // Marks the open database as a saved copy: an old version then leads back to the real data
  // instead of to the upgrade.
  shell::state().suDbSalvato = 1;
  // Kept to show that the failed attempt has not altered the first line.
  const QString originale = files::firstLine(inst.programFile("Config.dat"));
  {
    // Without the copy of Config.dat the configuration stays as it is.
    ScriptedPrompter p;
    p.expectMsgBox(Contains("Versione del Dbase salvato non utilizzabile"));
    p.expectMsgBox("routine aggiornamento versione");
    // The missing Configcp.dat surfaces as an error after the explanation, and the program goes on
    // running.
    p.expectMsgBox("53File non trovato");
    mostra();
    EXPECT_FALSE(shell::programEnded());
    EXPECT_EQ(files::firstLine(inst.programFile("Config.dat")), originale);
  }
  forms::unload("Menugen");
  files::writeLines(inst.programFile("Configcp.dat"), {"C:/srv/brixo/dati"});
  ScriptedPrompter p;
  p.expectMsgBox("Versione del Dbase salvato non utilizzabile: inferiore a quella richiesta dal programma\r\n"
                 "Alla ripartenza troverai il dbase effettivo ");
  mostra();
  EXPECT_TRUE(shell::programEnded());
  // The first line of Configcp.dat has become that of Config.dat, so the next start opens that
  // folder.
  EXPECT_EQ(files::firstLine(inst.programFile("Config.dat")), "C:/srv/brixo/dati");
  EXPECT_EQ(marcatore(), "N");
}

TEST_F(MainMenu, MissingRowsEndTheLoad) {
  main.exec("DELETE FROM Versione");
  {
    ScriptedPrompter p;
    p.expectMsgBox("Non esiste il file versioni", ui::vbOK, "Menu");
    mostra();
    // The label still has its waiting text: the load stopped before filling the window.
    EXPECT_EQ(testo("Studio"), "Attendere prego...");
  }
  forms::unload("Menugen");
  main.exec("INSERT INTO Versione (cod, versione, data) VALUES (1, '01.6', '19-02-19')");
  // The second missing row ends the load in silence: no message is scripted.
  main.exec("DELETE FROM Accesso");
  avviso("PRBX300101\r\n");  // would offer an update: not looked at
  ScriptedPrompter p;
  mostra();
  EXPECT_EQ(testo("Studio"), "Attendere prego...");
  EXPECT_FALSE(shell::programEnded());
}

TEST_F(MainMenu, NoticeWithOnlyAProductsLineOffersTheUpdate) {
  // The last update date is put both in the table and in the shared state; the label below shows
  // the state's form of it.
  db::Connection(shell::cnProdotti).exec("INSERT INTO UltDataAgg (data) VALUES ('2019-03-01')");
  shell::state().ultDataAggProdotti = "01/03/2019";
  // One products line, with no program line beside it, is enough for the offer.
  avviso("PRBX190315\r\n");
  ScriptedPrompter p;
  p.expectMsgBox("Sono disponibili nuovi aggiornamenti per il programma!\r\nVuoi procedere all'aggiornamento?", ui::vbNo);
  mostra();
  EXPECT_EQ(testo("lblDataProdotti"), "01/03/2019");
  EXPECT_TRUE(controllo("fraAttendi")->isVisible());
}

TEST_F(MainMenu, NoticeWithAProgramLineWithoutDateIsAnError) {
  shell::state().ultDataAggProdotti = "01/03/2019";
  // The second line has no date after its prefix. Reading it raises an error, shown in two
  // messages, yet the menu still opens.
  avviso("PRBX190301\r\nBXxx\r\n");
  ScriptedPrompter p;
  p.expectMsgBox("controlla File Critici");
  p.expectMsgBox("13Tipo non corrispondente");
  mostra();
  ASSERT_TRUE(menu());
  EXPECT_TRUE(menu()->isVisible());
  EXPECT_FALSE(controllo("fraAttendi")->isVisible());  // steps 20 and 21 did not run
}

TEST_F(MainMenu, AcceptedOfferHandsTheLinesToTheUpdateWindow) {
  forms::registerForm("AggSito", [] { return new standin::AggSito; });
  standin::AggSito::registro().clear();
  shell::state().ultDataAggProdotti = "01/03/2019";
  shell::state().flagEscludiAggQuot = "N";
  avviso("PRBX190301\r\nBX01190301\r\n");
  ScriptedPrompter p;
  p.expectMsgBox(Contains("Sono disponibili nuovi aggiornamenti"), ui::vbYes);
  mostra();
  // The order counts: the window gets the notice lines and starts the update first, and only then
  // is shown.
  EXPECT_EQ(standin::AggSito::registro(),
            QStringList({"SSC_Aggiornamento_Click PRBX190301|BX01190301||visibile", "mostraME"}));
  forms::unregisterForm("AggSito");
}

TEST_F(MainMenu, EveryLoadResetsTheHandOverVariables) {
  ScriptedPrompter p;
  mostra();
  shell::ShellState& s = shell::state();
  // Values a view might have left behind. They are set after the first load, so only the second
  // load can clear them.
  s.codPortScelto = "12";
  s.codProdScelto = "100";
  s.flagNavigazione = 1;
  s.formChiamante = "TabelleGen";
  forms::unload("Menugen");
  mostra();
  EXPECT_EQ(s.codPortScelto, "");
  EXPECT_EQ(s.codProdScelto, "");
  EXPECT_EQ(s.flagNavigazione, 0);
  EXPECT_EQ(s.formChiamante, "");
}

TEST_F(MainMenu, SavedCopyBannerBlinksAndKeepsItsButtonsOff) {
  shell::state().suDbSalvato = 1;
  ScriptedPrompter p;
  mostra();
  // While a saved copy is open, these three buttons must stay disabled.
  for (const char* b : {"SSCommand6", "SSCommand10", "SSCommand11"}) EXPECT_FALSE(controllo(b)->isEnabled()) << b;
  EXPECT_EQ(testo("Studio"), "Database di salvataggio di  Studio Prova");
  auto* studio = controllo<QLabel>("Studio");
  // The starting state is read and not assumed, since only the change at each tick matters.
  const bool prima = studio->isVisible();
  // The handler is called directly, so the test need not wait for the timer.
  menu()->Timer3_Timer();
  EXPECT_NE(studio->isVisible(), prima);
  menu()->Timer3_Timer();
  EXPECT_EQ(studio->isVisible(), prima);

  // A run of the updates turns the menu off and on again: the banner's buttons stay off.
  menu()->disabilitaControlli();
  EXPECT_FALSE(controllo("SSCommand1")->isEnabled());
  // Turning the controls on again must not enable them all: it has to remember the saved copy.
  menu()->abilitaControlli();
  EXPECT_TRUE(controllo("SSCommand1")->isEnabled());
  EXPECT_TRUE(controllo("Command2")->isEnabled());
  for (const char* b : {"SSCommand6", "SSCommand10", "SSCommand11"}) EXPECT_FALSE(controllo(b)->isEnabled()) << b;
}

TEST_F(MainMenu, ClockAndWaitFrame) {
  ScriptedPrompter p;
  mostra();
  shell::ShellState& s = shell::state();
  shell::impostaAdesso(QTime(10, 0, 0));
  // The start is set 3723 seconds before ten o'clock, that is 1 hour, 2 minutes and 3 seconds, so
  // the elapsed time reads "01.02.03".
  s.orarioAvvio = 10 * 3600 - 3723;
  menu()->Timer1_Timer();  // first tick: the caption is still the one of the load
  EXPECT_TRUE(controllo("fraAttendi")->isVisible());
  EXPECT_EQ(s.attesaChiusa, 0);
  EXPECT_EQ(testo("elaps"), "01.02.03");
  EXPECT_EQ(testo("orario"), "10:00:00");
  // The second tick hides the frame and sets attesaChiusa from 0 to -1; the later load finds that
  // value and leaves the frame hidden.
  menu()->Timer1_Timer();
  EXPECT_FALSE(controllo("fraAttendi")->isVisible());
  EXPECT_EQ(s.attesaChiusa, -1);
  forms::unload("Menugen");
  mostra();
  EXPECT_FALSE(controllo("fraAttendi")->isVisible());  // later loads do not show it
}

TEST_F(MainMenu, LoadRemovesTheObsoleteReportFolder) {
  QDir(inst.programFolder()).mkpath("RPT");
  // A file inside makes sure that a folder with contents is removed, which a plain rmdir would
  // refuse.
  QFile(inst.programFile("RPT/cryVecchio.rpt")).open(QIODevice::WriteOnly);
  ScriptedPrompter p;
  mostra();
  EXPECT_FALSE(QFileInfo::exists(inst.programFile("RPT")));
}

TEST_F(MainMenu, SystemUpdateFrame) {
  ScriptedPrompter p;
  mostra();
  auto* barra = controllo<QProgressBar>("ProgressBar1");
  for (const auto& [perc, valore] : {std::pair{"0", 0}, {"50", 50}, {"100", 100}}) {
    // The progress arrives as text and must end up as the same number on the bar.
    menu()->DownloadProgress(perc);
    EXPECT_EQ(barra->value(), valore);
  }
  // A run shows the frame and writes its texts; "Rientra" closes it.
  controllo("fraInfo")->show();
  menu()->disabilitaControlli();
  auto* info = controllo<QLabel>("lblInfo");
  EXPECT_FALSE(info->isEnabled());  // empty when the menu was turned off
  info->setText("Allineamento prodotti");
  forms::setControlText(menu(), "lblRiepilogo", "Fatto");
  info->clear();
  controllo("SSC_Rientra")->setEnabled(true);
  // Closing the frame undoes disabilitaControlli as well: the texts return to their first state
  // and the menu buttons work again.
  menu()->SSC_Rientra_Click();
  EXPECT_FALSE(controllo("fraInfo")->isVisible());
  EXPECT_EQ(testo("lblInfo"), "");
  EXPECT_EQ(testo("lblRiepilogo"), "Attendere prego...");
  EXPECT_TRUE(info->isEnabled());
  EXPECT_TRUE(controllo("SSCommand1")->isEnabled());
}

TEST_F(MainMenu, ViewButtonsOpenTheirViewAndUnloadTheMenu) {
  // Each button with the view it must open; the loop below goes through the whole table.
  const std::pair<const char*, const char*> bottoni[] = {
      {"SSCommand1", "Nomins"},   {"SSCommand14", "Incarichi"},     {"SSCommand8", "Portafo"},
      {"SSCommand15", "Agenda"},  {"SSCommand5", "Deptito"},        {"SSCommand13", "Ricporta"},
      {"SS_Asset", "AssetAllocation"}, {"SSCommand3", "Anaprod"},   {"SSCommand9", "qryDoc"},
      {"SSCommand12", "Rivalu"},  {"SSCommand4", "Ripristi"},       {"SSCommand7", "TabelleGen"},
      {"SSCommand6", "Percgene"}};
  {
    // A view that is not there: a clear message, and the menu stays.
    forms::unregisterForm("Agenda");
    ScriptedPrompter p;
    mostra();
    p.expectMsgBox(forms::unavailableMessage("Agenda"));
    QTest::mouseClick(controllo<QPushButton>("SSCommand15"), Qt::LeftButton);
    // Runs the queued events, so that any work the click put off is done before the check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(menu());
    agenda::registerForms();
  }
  QStringList viste;
  for (const auto& [b, v] : bottoni)
    if (!forms::isRegistered(v)) viste << v;
  standin::Registrate registrate(viste);
  for (const auto& [b, v] : bottoni) {
    SCOPED_TRACE(v);
    forms::unloadAll();
    ScriptedPrompter p;
    mostra();
    // Set after the menu is shown, because each load empties it.
    shell::state().codPortScelto = "12";
    QTest::mouseClick(controllo<QPushButton>(b), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(forms::loaded("Menugen"));
    ASSERT_TRUE(forms::loaded(v));
    EXPECT_TRUE(forms::loaded(v)->isVisible());
    EXPECT_EQ(shell::state().codPortScelto, "12");  // nothing written on the way
  }
}

TEST_F(MainMenu, ExitWithoutSaveListsIncompleteBondsAndEnds) {
  forms::registerForm("elencoProdRFNulli", [] { return new standin::ElencoModale; });
  // A static counter, set to zero so that the 1 below belongs to this exit.
  standin::ElencoModale::mostrato() = 0;
  int salvataggi = 0;
  shell::hooks().savedb = [&salvataggi] { ++salvataggi; };
  // Reports incomplete bonds only for the arguments 0 and 0, so the list opens only if the menu
  // calls the hook with both.
  shell::hooks().controllaProdottiRF = [](int modo, long chiave) { return modo == 0 && chiave == 0; };
  ScriptedPrompter p;
  mostra();
  p.expectMsgBox(Contains("E' caldamente consigliato fare un backup"), ui::vbNo, "Brixo");
  menu()->SSCommand11_Click();
  // Answering No must skip the save altogether, while the list of bonds is still shown.
  EXPECT_EQ(salvataggi, 0);
  EXPECT_EQ(standin::ElencoModale::mostrato(), 1);
  EXPECT_TRUE(shell::programEnded());
  EXPECT_EQ(marcatore(), "N");
  // The regular exit closes the databases, unlike the ending for a newer database.
  EXPECT_FALSE(db::isOpen(shell::cnDbBrixo));
  forms::unregisterForm("elencoProdRFNulli");
}

TEST_F(MainMenu, ExitWithSaveReportsWhereTheDataWent) {
  // Plays the backup: it leaves its window loaded and reports the outcome through the shared
  // state, where the menu reads it.
  shell::hooks().savedb = [] {
    forms::load("seqsal");
    shell::state().riaperturaDb = 0;
    shell::state().salvataggioEseguito = 1;
    shell::state().percorsoSalvataggio = "/salvo/dbBrixo.mdb";
  };
  ScriptedPrompter p;
  mostra();
  bool chiusuraSegnata = false;
  p.expectMsgBox(Contains("E' caldamente consigliato"), ui::vbYes);
  // The function runs while the message is up, the only moment when the backup window and the
  // closing text can both be seen.
  p.expectMsgBox("Hai salvato i tuoi dati in /salvo/dbBrixo.mdb.  OK per uscire").then([&] {
    QWidget* seq = forms::loaded("seqsal");
    // isHidden looks at the label's own setting, so the result does not depend on whether its
    // window is on the screen.
    chiusuraSegnata = seq && seq->findChild<QLabel*>("sma_5") && !seq->findChild<QLabel*>("sma_5")->isHidden();
    EXPECT_EQ(testo("lbAttendi"), "Attendere prego. Chiusura in corso...");
  });
  menu()->SSCommand11_Click();
  EXPECT_TRUE(chiusuraSegnata);
  // Once the message is answered, the exit also removes the backup window.
  EXPECT_FALSE(forms::loaded("seqsal"));
  EXPECT_TRUE(shell::programEnded());
}

TEST_F(MainMenu, ExitDoesNothingWhileAnUploadRuns) {
  ScriptedPrompter p;
  mostra();
  // No question is scripted: the exit has to return before it asks about the backup.
  shell::state().invioInCorso = -1;
  menu()->SSCommand11_Click();
  EXPECT_FALSE(shell::programEnded());
  EXPECT_FALSE(controllo("fraAttendi")->isVisible() && testo("lbAttendi").contains("Chiusura"));
  EXPECT_EQ(testo("lbAttendi"), "Attendere prego");
}

// The maintenance button that no code shows runs the weekly fill and its import through the
// products' hook.
TEST_F(MainMenu, HiddenCommand1RunsTheWeeklyFill) {
  ScriptedPrompter p;
  mostra();
  auto* Command1 = controllo<QPushButton>("Command1");
  ASSERT_NE(Command1, nullptr);
  EXPECT_FALSE(Command1->isVisible());
  EXPECT_EQ(Command1->text(), "Command1");
  // Kept and put back by hand, because HookPuliti does not reset this hook.
  const auto registrato = shell::hooks().valoriSettimanali;
  int chiamate = 0;
  shell::hooks().valoriSettimanali = [&] { ++chiamate; };
  // click() works on a button that is not visible, as long as it is enabled.
  Command1->click();
  QCoreApplication::processEvents();
  shell::hooks().valoriSettimanali = registrato;
  EXPECT_EQ(chiamate, 1);
}

TEST_F(MainMenu, SaveButton) {
  ScriptedPrompter p;
  mostra();
  const QString domanda =
      "Vuoi salvare il Dbase?\r\nDurante il salvataggio sarà controllata l'integrità degli archivi\r\n"
      "In caso di ripetute segnalazioni di errore contattare l'assistenza tecnica o ripristinare l'ultimo database "
      "salvato";
  // Without the backup service.
  p.expectMsgBox(domanda, ui::vbYes, "Brixo");
  p.expectMsgBox(Contains("salvataggio del database non è disponibile"));
  menu()->SSCommand10_Click();

  shell::hooks().savedb = [] {
    shell::state().riaperturaDb = 0;
    shell::state().salvataggioEseguito = 1;
    shell::state().percorsoSalvataggio = "/s/db.mdb";
  };
  // After No the hook must not run, and no further message follows.
  p.expectMsgBox(domanda, ui::vbNo);
  menu()->SSCommand10_Click();
  p.expectMsgBox(domanda, ui::vbYes);
  p.expectMsgBox("Hai salvato i tuoi dati in /s/db.mdb. OK per continuare");
  menu()->SSCommand10_Click();

  // Other users at work: the save only closed the databases, which are opened again.
  shell::hooks().savedb = [] {
    // Really closes the connection, so that finding it open at the end proves the menu reopened it
    // on riaperturaDb = 1.
    db::close(shell::cnDbBrixo);
    shell::state().riaperturaDb = 1;
    shell::state().salvataggioEseguito = 0;
  };
  p.expectMsgBox(domanda, ui::vbYes);
  // Opening the databases again brings its own prompts, answered here in the order they come.
  p.expectMsgBox(Contains("Impossibile trovare Lumidor!"));
  p.expectInput(Contains("Dammi un nome per identificarlo"), "Cassa 2");
  menu()->SSCommand10_Click();
  EXPECT_TRUE(db::isOpen(shell::cnDbBrixo));
  EXPECT_TRUE(menu()->isVisible());
}

TEST_F(MainMenu, LinksHelpAndMinimise) {
  QStringList aperti;
  // The opener fails at first, to test the message with the address, and succeeds from the second
  // link on.
  bool riesce = false;
  process::setDocumentOpener([&](const QString& a) {
    aperti << a;
    return riesce;
  });
  ScriptedPrompter p;
  mostra();
  p.expectMsgBox("Spiacente non riesco a collegarmi\r\nhttps://www.brixo.it/aggiornamenti\r\n(nessun programma del desktop apre questo indirizzo)");
  menu()->SSCommand2_Click();
  riesce = true;
  menu()->SSC_FacebookLINK_Click();
  menu()->SSC_Twitter_Click();
  // The failed attempt is in the list too: the address was passed on before the failure was known.
  EXPECT_EQ(aperti, QStringList({settings::text(settings::kMakerUpdatePage), settings::text(settings::kFacebookPage),
                                 settings::text(settings::kTwitterPage)}));
  EXPECT_TRUE(testo("SSCommand2").startsWith("Aggiornamenti sul sito: "));

  p.expectMsgBox(Contains("Brixo.CHM"));
  menu()->mnuHelp_Click();
  // An empty file is enough: the menu passes on the path and does not read the help.
  QFile(inst.programFile("Brixo.CHM")).open(QIODevice::WriteOnly);
  menu()->mnuHelp_Click();
  EXPECT_TRUE(aperti.last().endsWith("Brixo.CHM"));

  menu()->Command2_Click();
  EXPECT_TRUE(menu()->isMinimized());
}

TEST_F(MainMenu, ClosingTheWindowIsTheExit) {
  ScriptedPrompter p;
  mostra();
  // Closing the window must ask the same backup question as the exit button.
  p.expectMsgBox(Contains("E' caldamente consigliato"), ui::vbNo);
  menu()->close();
  QCoreApplication::processEvents();
  EXPECT_TRUE(shell::programEnded());
}

}  // namespace

namespace {

// "Conf.generale" shows the data folder as Config.dat names it: letter case tells folders apart
// here, and the drive characters, kept in the file, play no part in the path.
TEST_F(MainMenu, TheNetworkConfigurationShowsTheDataFolderAsItIs) {
  ScriptedPrompter p;
  // Written before the menu opens. The "C:" stays in the file, and the path shown must start after
  // it, with its capitals unchanged.
  files::writeLines(inst.programFile("Config.dat"), {"C:" + inst.root() + "/Dati Studio"});
  mostra();
  QTest::mouseClick(controllo<QPushButton>("SSCommand6"), Qt::LeftButton);
  QCoreApplication::processEvents();
  QWidget* conf = forms::loaded("Percgene");
  ASSERT_TRUE(conf);
  EXPECT_EQ(forms::controlText(conf, "LabPath"), inst.root() + "/Dati Studio");
  EXPECT_FALSE(conf->findChild<QLabel*>("LabDrive")->isVisible());
  EXPECT_FALSE(conf->findChild<QWidget*>("Drive1")->isVisible());
}

}  // namespace

namespace {

// On a 1280 x 1024 screen with a panel below, the main menu opens whole inside the work area:
// its frame within the area, every button of it reachable.
TEST_F(MainMenu, OpensWholeOnA1280By1024Screen) {
  ScriptedPrompter p;
  // The work area is 40 pixels lower than the screen, 984 against 1024, for the panel. It is set
  // before the load so that the window is sized for it.
  screen::setOverride(1280, 1024, QRect(0, 0, 1280, 984));
  shell::Menugen* m = mostra();
  ASSERT_TRUE(m);
  QCoreApplication::processEvents();
  // The frame geometry includes the title bar and borders, which must fit as well.
  EXPECT_TRUE(screen::workArea().contains(m->frameGeometry())) << m->frameGeometry().height();
  // Either every button lies inside the window, or the content scrolls to reach them.
  const bool scorre = m->findChild<QWidget*>("qt_scrollarea_contenuto") != nullptr;
  for (const QPushButton* b : m->findChildren<QPushButton*>()) {
    // Buttons hidden on purpose are left out, and with a scrolling content the positions say
    // nothing about reach.
    if (scorre || !b->isVisibleTo(m)) continue;
    EXPECT_TRUE(m->rect().contains(QRect(b->mapTo(m, QPoint(0, 0)), b->size()))) << b->objectName().toStdString();
  }
  forms::unload("Menugen");
  // The override is global and would otherwise stay in force for the tests that follow.
  screen::clearOverride();
}

}  // namespace
