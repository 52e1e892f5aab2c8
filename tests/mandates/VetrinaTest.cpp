// Not run by ctest: the mandate card as a user reaches it, for screenshots under Xvfb
// (--gtest_also_run_disabled_tests, BRIXO_VETRINA_MS the time each stays on screen).
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/State.h"
#include "tests/mandates/Supporto.h"

using namespace mandatestest;

namespace {

// A mandate of three clients, the card opened from the main menu and the mandate listed and
// loaded.
struct Vetrina : ::testing::Test {
  Ufficio u;
  QWidget* c = nullptr;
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
    forms::setControlText(c, "txtRicercaGenerale", "");
    clic(c, "SSC_RicercaTitolo");
    testsupport::clickCell(griglia(c, "gridIncarichi"), 2, 3);  // in title order: Famiglia Rossi
  }
  static int attesa() { return qEnvironmentVariableIntValue("BRIXO_VETRINA_MS"); }
  static void aspetta() {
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
  QTimer::singleShot(attesa(), [] { forms::loaded("SelQualificaIncarico")->close(); });
  grid::FlexGrid* g = griglia(c, "gridNomi");
  testsupport::clickCell(g, 2, 2);
  testsupport::rightClickCell(g, 2, 2);
}
