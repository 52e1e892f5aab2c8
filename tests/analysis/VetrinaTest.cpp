// The three windows kept on screen for screenshots under Xvfb (run with
// --gtest_also_run_disabled_tests and BRIXO_VETRINA_MS).
#include "tests/analysis/Fixture.h"

#include "products/indices/forms/AnaProdPOPUP.h"

using namespace analisitest;

namespace {

struct Vetrina : AnalisiTest {
  void SetUp() override {
    AnalisiTest::SetUp();
    forms::registerForm("AnaProdPOPUP", [] { return new products::indices::AnaProdPOPUP; });
    sample::Catalogo cat = catalogo();
    cat.gestore(1, "Gestore Uno");
    for (int k = 101; k <= 106; ++k) {
      cat.prodotto({k, "Fondo Azionario " + QString::number(k), "IT0000000" + QString::number(k)});
      cat.valore(k, d(2012, 3, 30), 10.0);
      // Against 10.0 in March, June gives 9.5 for 101 (101 % 4 = 1), 10.0 for 102, 10.5 for 103
      // and 9.0 for 104, so the sample holds falls, rises and unchanged values.
      cat.valore(k, d(2012, 6, 29), 9.0 + (k % 4) * 0.5);
      cat.dividendo(k, d(2012, 6, 15), 0.1 * (k - 100));
    }
    cat.indiceCedola(1, d(2012, 9, 28), 0.12);
    cat.indiceCedola(5, d(2012, 9, 27), 1.25);
    cat.scrivi();
    ufficio().portafoglio({1, "Rossi Mario - Dossier"});
    ufficio().portafoglio({2, "Bianchi Anna - Gestione"});
    for (int k = 101; k <= 106; ++k) {
      movimento(1, k, d(2012, 1, 10), 100 * (k - 100));
      // Odd codes only: 101, 103 and 105 are held by both portfolios.
      if (k % 2) movimento(2, k, d(2012, 1, 10), 50);
    }
    apri();
    // The tests below script no prompts, so whichever comes up is answered OK.
    prompter->answerTheRestWith(ui::vbOK);
  }
};

TEST_F(Vetrina, DISABLED_dividendiElabora) {
  QWidget* w = forms::show("dividendiElabora");
  // The range has to take in 15/06/2012, the day of every sample dividend.
  forms::setControlText(w, "dtpDataDA", "01/06/2012");
  forms::setControlText(w, "dtpDataA", "30/06/2012");
  forms::setControlText(w, "cbEsegui", "TUTTI");
  clic(w, "SSC_AvviaAnteprima");
  // With BRIXO_VETRINA_MS unset the wait is 0 ms and the test ends at once.
  vetrina();
}

TEST_F(Vetrina, DISABLED_Anaprod) {
  QWidget* w = forms::show("Anaprod");
  forms::setControlText(w, "dtpDataRif", "30/06/2012");
  forms::setControlText(w, "cbStato", "TUTTI");
  clic(w, "SSCommand1");
  testsupport::doubleClickCell(testsupport::control<grid::FlexGrid>(w, "gridprodo"), 2, 3);
  vetrina();
}

TEST_F(Vetrina, DISABLED_IndiciCedole) {
  QWidget* lista = forms::show("AnaListePersonali");
  clic(lista, "cmdVediEuribor");
  vetrina();
}

}  // namespace
