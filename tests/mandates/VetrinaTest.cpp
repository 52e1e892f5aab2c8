// Not run by ctest: the mandate card as a user reaches it, for screenshots under Xvfb
// (--gtest_also_run_disabled_tests, BRIXO_VETRINA_MS the time each stays on screen).
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "mandates/Incarichi.h"
#include "shell/State.h"
#include "tests/mandates/Supporto.h"

using namespace mandatestest;

namespace {

// A mandate of three clients, the card opened from the main menu and the mandate listed and
// loaded.
struct Vetrina : ::testing::Test {
  Ufficio u;
  QWidget* c = nullptr;
  // The mandates are stored before the card opens. The card is reached through the menu's own
  // button handler, so its pointer has to be looked up afterwards; the first test asserts it.
  Vetrina() {
    shell::state().nomeUfficio = "Studio Rossi & Associati";
    sample::Incarico famiglia{1, "2019-0001", "Famiglia Rossi - Consulenza", {1, 4}, "", 1, QDate(2019, 5, 2)};
    famiglia.noteOggetto = "Revisione del portafoglio di famiglia e pianificazione della successione";
    famiglia.incontriAnnoMIN = 2;
    famiglia.incontriAnnoMAX = 6;
    u.incarico(famiglia);
    u.inc.cliente({1, 2, 2, 1, QDate(2019, 5, 2)});
    u.inc.cliente({1, 3, 3, 2, QDate(2019, 5, 2), QDate(2020, 12, 31)});
    u.incarico({2, "2020-0001", "Bianchi Anna - T.F.R.", {5}, "", 2, QDate(2020, 3, 9)});
    forms::call(forms::load("Menugen"), "SSCommand14_Click");
    c = forms::loaded("Incarichi");
    // An empty search text lists both mandates. By title "Bianchi Anna" takes row 1 and "Famiglia
    // Rossi" row 2, the row clicked below.
    forms::setControlText(c, "txtRicercaGenerale", "");
    clic(c, "SSC_RicercaTitolo");
    testsupport::clickCell(griglia(c, "gridIncarichi"), 2, 3);  // in title order: Famiglia Rossi
  }
  // Gives 0 when the variable is unset or not a number, so the views then close almost at once.
  static int attesa() { return qEnvironmentVariableIntValue("BRIXO_VETRINA_MS"); }
  static void aspetta() {
    // A local event loop keeps the windows painting and answering while the test waits; a plain
    // sleep would freeze them.
    QEventLoop l;
    QTimer::singleShot(attesa(), &l, &QEventLoop::quit);
    l.exec();
  }
};

}  // namespace

TEST_F(Vetrina, DISABLED_IncarichiFromTheMainMenu) {
  ASSERT_TRUE(c);
  aspetta();
}

TEST_F(Vetrina, DISABLED_SelQualificaIncaricoFromARightClick) {
  // Started before the clicks, because the test has no wait of its own: the timer is what closes
  // the window the right click opens, looked up by name only when the time is up.
  QTimer::singleShot(attesa(), [] { forms::loaded("SelQualificaIncarico")->close(); });
  grid::FlexGrid* g = griglia(c, "gridNomi");
  testsupport::clickCell(g, 2, 2);
  testsupport::rightClickCell(g, 2, 2);
}

// The mandate views, each as a user reaches it.
TEST_F(Vetrina, DISABLED_InquIncaAfterRicerca) {
  // The fixture leaves the mandate card open, so it is unloaded first and only the view under test
  // is on screen.
  forms::unload("Incarichi");
  QWidget* q = forms::show("InquInca");
  forms::setControlText(q, "txtInizialeDA", "a");
  forms::setControlText(q, "txtInizialeA", "z");
  clic(q, "ric");
  testsupport::clickCell(griglia(q, "gridIncarichi"), 2, 6);
  aspetta();
}

TEST_F(Vetrina, DISABLED_IncarichiXNomeFromTheClientCard) {
  forms::unload("Incarichi");
  QWidget* n = forms::show("Nomins");
  clic(n, "inmod_2");
  // The client card needs name 1 chosen and loaded before its mandates button is pressed.
  forms::setControlText(n, "listanom", "1");
  forms::call(n, "percod_Click");
  clic(n, "SSC_IncarichiXNome");
  aspetta();
}

TEST_F(Vetrina, DISABLED_TabIncaricoQualificheFunzioniFromTheHub) {
  forms::unload("Incarichi");
  forms::show("TabelleGen");
  forms::call(forms::loaded("TabelleGen"), "SSC_TabelleIncarico_Click");
  aspetta();
}

TEST_F(Vetrina, DISABLED_SchedaNomePreview) {
  forms::unload("Incarichi");
  db::Connection cn = u.cn();
  // The office stores name 1 without these details, so they are added here for the sheet to have
  // something to print.
  cn.exec("UPDATE nomi SET indi = 'Via Roma 1', cap = '00100', citta = 'Roma', tel = '06 1234567', "
          "email = 'mario.rossi@example.it', codfis = 'RSSMRA61D12H501X' WHERE cnom = 1");
  // The doubled quote inside the SQL text stands for one apostrophe. This activity and the
  // appointment below are dated April 2024, after the office's fixed day of 5 March.
  cn.exec("INSERT INTO Attivita (codNome, data, orainiz, orafine, descr, nota, CodPorta) VALUES "
          "(1, '2024-04-07', '09:30:00', '10:15:00', 'Revisione del portafoglio', 'Portare l''estratto conto', 0)");
  cn.exec("INSERT INTO Agenda (codNome, data, ora, descr, nota, CodPorta) VALUES "
          "(1, '2024-04-09', '16:00:00', 'Firma del contratto', '', 0)");
  mandates::creaSchedaNominativo(1);
  aspetta();
}
