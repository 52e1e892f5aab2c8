// Not run by ctest: the profile form as a user sees it, for screenshots under Xvfb
// (--gtest_also_run_disabled_tests, BRIXO_VETRINA_MS the time each stays on screen).
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include "platform/forms/Forms.h"
#include "shell/State.h"
#include "tests/profiles/Fixture.h"

using namespace allocation;
using profilitest::Ufficio;

namespace {

void aspetta() {
  QEventLoop l;
  QTimer::singleShot(qEnvironmentVariableIntValue("BRIXO_VETRINA_MS"), &l, &QEventLoop::quit);
  l.exec();
}

}  // namespace

// A stored profile opened from the client's list, not signed, with its marks; the notes shown.
TEST(VetrinaProfili, DISABLED_ProfiloDallaLista) {
  Ufficio u;
  Profilo p = Ufficio::profilo(7, QDate(2012, 5, 2), profilitest::Risposta{2, 1, 0, 1, 1});
  p.codTipologia = 2;
  p.note = "Profilo aggiornato dopo il colloquio di maggio.";
  Profili* f = u.apri("Nomi", u.memorizzato(p));
  f->cmdNote_Click();
  f->showMaximized();
  aspetta();
}

// A new profile refused by the client, with the unanswered groups marked.
TEST(VetrinaProfili, DISABLED_NuovoProfiloConSegni) {
  Ufficio u;
  Profili* f = u.nuovo();
  Ufficio::clic(f, "chkTip1TS_A_1");
  Ufficio::clic(f, "chkTip1TS_B_2");
  Ufficio::clic(f, "chkInformazioni_0");
  f->validateAnswers();
  f->showMaximized();
  aspetta();
}
