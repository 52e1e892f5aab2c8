// Not run by ctest: the monetary windows with an interest computation, for screenshots under
// Xvfb (--gtest_also_run_disabled_tests, BRIXO_VETRINA_MS the time each stays on screen).
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include "platform/forms/Forms.h"
#include "revaluation/State.h"
#include "tests/revaluation/Fixture.h"

using revaluationtest::Finestra;

namespace {

void aspetta() {
  QEventLoop l;
  QTimer::singleShot(qEnvironmentVariableIntValue("BRIXO_VETRINA_MS"), &l, &QEventLoop::quit);
  l.exec();
}

// The capitalised example with three flows listed (left out of the computation).
void esempio(Finestra& w) {
  w.inst.openDatabases();
  revaluation::state().movimentiMonetari = {{QDate(2010, 9, 1), "2500,00", "C"},
                                            {QDate(2011, 3, 15), "-300,00", "I"},
                                            {QDate(2011, 10, 1), "1000,00", "C"}};
  w.f->showMaximized();
  w.clic("comovi");
  w.clic("Capi_2");
  w.scrivi("intda", "10/06/2010");
  w.scrivi("inta", "20/02/2012");
  w.scrivi("Capiinte", "10.000,00");
  w.clic("SSCommand1");
}

}  // namespace

TEST(Vetrina, DISABLED_RivaluCapitalised) {
  Finestra w;
  esempio(w);
  aspetta();
}

TEST(Vetrina, DISABLED_MovimeWithThreeFlows) {
  Finestra w;
  esempio(w);
  testsupport::whenShown("Movime", [](QWidget* m) {
    aspetta();
    m->close();
  });
  w.clic("SSCommand3");
}

TEST(Vetrina, DISABLED_PreviewOfRptinte) {
  Finestra w;
  esempio(w);
  w.clic("sta");
  ASSERT_TRUE(forms::loaded("Viewer"));
  aspetta();
}
