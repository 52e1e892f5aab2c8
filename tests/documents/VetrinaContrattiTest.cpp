// Not run by ctest: the contract documents as a user reaches them, for screenshots under Xvfb
// (--gtest_also_run_disabled_tests, BRIXO_VETRINA_MS the time each stays on screen).
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include "platform/forms/Forms.h"
#include "shell/State.h"
#include "tests/documents/SupportoContratti.h"
#include "tests/support/Widgets.h"

using namespace documentstest;

namespace {

// Opens the contract windows on a small made-up office and keeps them on screen long enough to be
// captured. The fixture fills shared state and database before a test opens a window; the tests
// then click through as a user would, and aspetta() or a timer holds each view. Little is
// asserted, as the result is meant to be looked at.
struct VetrinaContratti : ::testing::Test {
  UfficioContratti u;
  VetrinaContratti() {
    shell::state().nomeUfficio = "Studio Rossi & Associati";
    shell::state().contrattiInPDF = 0;
    u.incarico(12, 4, "", "Famiglia Rossi - Consulenza");
    u.ana.nome({1, "Rossi", "Mario"});
    u.inc.cliente({12, 1, 1, 1, QDate(2019, 5, 2)});
    for (int m : {1, 2, 3, 6}) u.contratto(12, m, m);
    // Has to follow the inserts above, since it renames only the documents already present, giving
    // each the description of its contract model.
    u.cn().exec("UPDATE Documenti SET desdoc = (SELECT Descrizione FROM ContrattoDoc WHERE key = keyDocContratto)");
    u.cn().exec("UPDATE ContrattoDoc SET path = '/srv/modelli/' || replace(Descrizione, ' ', '_') || '.doc' "
                "WHERE key IN (4, 5, 7)");
  }
  // An unset or non-numeric variable reads as 0, and the views then close almost at once.
  static int attesa() { return qEnvironmentVariableIntValue("BRIXO_VETRINA_MS"); }
  static void aspetta() {
    // A nested event loop, not a sleep, so that windows go on painting and their timers, such as
    // the blinking indicator's, go on firing.
    QEventLoop l;
    QTimer::singleShot(attesa(), &l, &QEventLoop::quit);
    l.exec();
  }
};

}  // namespace

TEST_F(VetrinaContratti, DISABLED_ContrattiCheckFromDocContratto) {
  QWidget* c = forms::show("Incarichi");
  forms::setControlText(c, "SSCodIncarico", "12");
  forms::setControlText(c, "txtRicercaGenerale", "12");
  forms::call(c, "ricercaGenerale", {6});
  forms::call(c, "selezionaRiga", {1});
  // Started before the click because nothing after the click waits: the closing must come from the
  // event loop that runs while the window is open.
  QTimer::singleShot(attesa(), [] {
    if (QWidget* w = forms::loaded("ContrattiCheck")) w->close();
  });
  testsupport::controlNamed(c, "SSC_DocContratti")->metaObject()->invokeMethod(
      testsupport::controlNamed(c, "SSC_DocContratti"), "click");
}

// A mandate with nothing filed yet: the list and its blinking indicator for a while, then the
// first "Ins. Documento" and the list again.
TEST_F(VetrinaContratti, DISABLED_ContrattiCheckFirstDocument) {
  u.incarico(14, 4, "", "Famiglia Bianchi - Consulenza");
  // Points model 7 at a file made for this test, in place of the /srv/modelli path the fixture
  // gave it, before the window opens and the model is picked.
  u.cn().exec("UPDATE ContrattoDoc SET path = ? WHERE key = 7", {u.sorgente("Contratto firmato.pdf", "firmato")});
  QWidget* f = contratti(14, "2019-0004", "Famiglia Bianchi - Consulenza");
  f->showMaximized();
  aspetta();
  scegliModello(f, 7);
  testsupport::controlNamed(f, "Cmalle")->metaObject()->invokeMethod(testsupport::controlNamed(f, "Cmalle"), "click");
  aspetta();
}

TEST_F(VetrinaContratti, DISABLED_TabDocContrattoFromTheHub) {
  shell::state().formChiamante = "TabelleGen";
  forms::call(forms::show("TabelleGen"), "SSCommand8_Click");
  QWidget* e = forms::loaded("TabDocContratto");
  // Stops here if the hub did not open the window, before the null pointer is used.
  ASSERT_TRUE(e);
  testsupport::clickCell(griglia(e, "flxTipoDocumento"), 2, 3);
  aspetta();
}
