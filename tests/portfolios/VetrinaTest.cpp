// Not run by ctest: the portfolio windows as a user reaches them, for screenshots under Xvfb
// (--gtest_also_run_disabled_tests, BRIXO_VETRINA_MS the time each stays on screen).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/State.h"
#include "tests/portfolios/Supporto.h"
#include "tests/support/Widgets.h"

namespace {

// An office with a portfolio of two holders, the card opened from the main menu with it loaded.
struct Vetrina : ::testing::Test {
  portfoliotest::Ufficio u;
  QWidget* c = nullptr;
  // The office rows go in before the menu command runs, so the card finds them when it opens and
  // searches.
  Vetrina() {
    shell::state().nomeUfficio = "Studio Rossi & Associati";
    u.nome(2, "Bianchi", "Anna");
    u.pf.scheda({12, "Rossi Mario - Dossier titoli", "Risparmio famiglia", 1, 2, 2, 1, 1, QDate(2018, 3, 1),
                 QDate(2018, 3, 1), "ROMA", "H501", "0012345", "03200", "000000123456"});
    // Both holder rows carry key 12, that of the portfolio above, and their 60 and 40 add up to
    // 100.
    u.pf.titolare({12, 1, 60, 1, 0, QDate(2018, 3, 1)});
    u.pf.titolare({12, 2, 40, 2, 1, QDate(2018, 3, 1)});
    u.portafoglio({13, "Bianchi Anna - Gestione prudente"});
    forms::call(forms::load("Menugen"), "SSCommand8_Click");
    c = forms::loaded("Portafo");
    // An empty search text leaves both portfolios to be listed. The click on row 2 below depends
    // on that, so adding, removing or renaming a portfolio can change which one is loaded.
    forms::setControlText(c, "txtRicercaGenerale", "");
    testsupport::control<QAbstractButton>(c, "SSC_RicercaTitolo")->click();
    testsupport::clickCell(testsupport::control<grid::FlexGrid>(c, "gridPortafogli"), 2, 2);
  }
  // Unset or not a number reads as 0, and the waits then end at the first pass of the event loop.
  static int attesa() { return qEnvironmentVariableIntValue("BRIXO_VETRINA_MS"); }
  static void aspetta() {
    // A local event loop keeps windows painting while the test waits; a plain sleep would freeze
    // them.
    QEventLoop l;
    QTimer::singleShot(attesa(), &l, &QEventLoop::quit);
    l.exec();
  }
};

}  // namespace

TEST_F(Vetrina, DISABLED_Portafo) {
  ASSERT_TRUE(c);
  aspetta();
}

TEST_F(Vetrina, DISABLED_NominsMinFromInserisciNomi) {
  // Both timers are armed before the click, to run from the event loop while the window is open.
  // With 3000 set, the list is filled at once and the window closes about three seconds later.
  QTimer::singleShot(0, [] {
    QWidget* f = forms::loaded("NominsMin");
    forms::setControlText(f, "listanom", "R");
    testsupport::control<QAbstractButton>(f, "pernom")->click();
  });
  QTimer::singleShot(attesa(), [] { forms::loaded("NominsMin")->close(); });
  testsupport::control<QAbstractButton>(c, "SS_InserisciNome")->click();
}

TEST_F(Vetrina, DISABLED_ScepopFromARightClick) {
  QTest::mouseClick(c, Qt::RightButton, {}, QPoint(5, 5));
  aspetta();
}

TEST_F(Vetrina, DISABLED_CopiaPortafogliFromTheCard) {
  QTimer::singleShot(attesa(), [] { forms::loaded("copiaPortafogli")->close(); });
  testsupport::control<QAbstractButton>(c, "SSC_CopiaPorta")->click();
}

TEST_F(Vetrina, DISABLED_PortafoCancellaFromTheCard) {
  // Armed first, because the click is the last statement and nothing after it could close the
  // window.
  QTimer::singleShot(attesa(), [] { forms::loaded("portafoCancella")->close(); });
  testsupport::control<QAbstractButton>(c, "SSC_CancellaPort")->click();
}

TEST_F(Vetrina, DISABLED_TabTipologiaFromTheHub) {
  forms::call(forms::show("TabelleGen"), "SS_Tipologie_Click");
  // Stops here if the hub's command opened nothing, rather than waiting on the wrong screen.
  ASSERT_TRUE(forms::loaded("TabTipologia"));
  aspetta();
}

TEST_F(Vetrina, DISABLED_TabStatoPortFromTheHub) {
  forms::call(forms::show("TabelleGen"), "SS_StatoPortafogli_Click");
  ASSERT_TRUE(forms::loaded("TabStatoPort"));
  aspetta();
}

TEST_F(Vetrina, DISABLED_QualificheParenteleFromTheCard) {
  QTimer::singleShot(attesa(), [] { forms::loaded("TabPortafogliQualificheParentele")->close(); });
  testsupport::control<QAbstractButton>(c, "SSC_TabelleQualPort")->click();
}
