// Not run by ctest: the catalogue's windows as a user reaches them in the sample office, for
// screenshots under Xvfb (--gtest_also_run_disabled_tests, BRIXO_VETRINA_MS the time each
// stays on screen).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QEventLoop>
#include <QTimer>

#include "app/sample/Sample.h"
#include "engine/Tabelle.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/Oggi.h"
#include "shell/State.h"
#include "tests/support/Installation.h"
#include "tests/support/Widgets.h"

namespace {

struct Vetrina : ::testing::Test {
  testsupport::TempInstallation inst{"Studio Rossi & Associati"};
  Vetrina() {
    sample::riempiUfficioEsempio(inst.programFolder(), inst.dataFolder());
    inst.openDatabases();
    engine::caricaTabelle();
    shell::state().nomeUfficio = "Studio Rossi & Associati";
  }
  static void aspetta() {
    QEventLoop l;
    QTimer::singleShot(qEnvironmentVariableIntValue("BRIXO_VETRINA_MS"), &l, &QEventLoop::quit);
    l.exec();
  }
  static void premi(QWidget* w, const char* nome) { testsupport::control<QAbstractButton>(w, nome)->click(); }
};

}  // namespace

// The personal products from the hub, the local bank's bond with its bond data frame open.
TEST_F(Vetrina, DISABLED_TabProdottiPersFromTheHub) {
  forms::call(forms::show("TabelleGen"), "SSCommand6_Click");
  QWidget* w = forms::loaded("TabProdottiPers");
  ASSERT_TRUE(w);
  forms::call(w, "Form_Activate");
  auto* g = testsupport::control<grid::FlexGrid>(w, "Grid1");
  for (int r = 1; r < g->Rows(); ++r)
    if (g->TextMatrix(r, 1) == "3000002") testsupport::clickCell(g, r, 3);
  premi(w, "SSC_VediDatiAggiuntivi");
  aspetta();
}

// The manual values, TER and asset class from the hub, a fund picked in the list.
TEST_F(Vetrina, DISABLED_TabValoriUnitariFromTheHub) {
  forms::call(forms::show("TabelleGen"), "SSC_ValoriProdUnit_Click");
  QWidget* w = forms::loaded("tabValoriUnitari");
  ASSERT_TRUE(w);
  forms::call(w, "Form_Activate");
  testsupport::clickCell(testsupport::control<grid::FlexGrid>(w, "Grid1"), 1, 3);
  aspetta();
}

// The movements' bond data editor through its protocol, for the floating-rate bond.
TEST_F(Vetrina, DISABLED_TlxDatiAggiuntiviThroughItsProtocol) {
  QWidget* w = forms::load("tlxDatiAggiuntivi");
  w->setWindowTitle("IT0000000108 - \"CCT Euribor 6 mesi + 0,80\"");
  forms::setControlText(w, "txtCodProd", "108");
  forms::setControlText(w, "lbDataTLX", shell::oggi().addDays(-3).toString("dd/MM/yyyy"));
  forms::call(w, "aggiornaDati");
  forms::show("tlxDatiAggiuntivi");
  aspetta();
}

// The asset classes and the banks, each from the hub.
TEST_F(Vetrina, DISABLED_TabTipologieCLIFromTheHub) {
  forms::call(forms::show("TabelleGen"), "SSC_TipologieUtente_Click");
  QWidget* w = forms::loaded("TabTipologieCLI");
  ASSERT_TRUE(w);
  forms::call(w, "Form_Activate");
  aspetta();
}

TEST_F(Vetrina, DISABLED_TabBancheFromTheHub) {
  forms::call(forms::show("TabelleGen"), "SS_TabBanche_Click");
  QWidget* w = forms::loaded("TabBanche");
  ASSERT_TRUE(w);
  forms::call(w, "Form_Activate");
  testsupport::clickCell(testsupport::control<grid::FlexGrid>(w, "Grid1"), 2, 2);
  aspetta();
}
