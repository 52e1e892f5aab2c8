// Windows left on screen for a look by eye under a virtual display:
//   BRIXO_SCHERMATA=Deptito|calcolaTWRR|graficoGuadagnoREG|REG_Auto screenshot out.png 15
//       build/tests/returns/test_returns --gtest_filter='Schermate.*'
// "calcolaTWRR-seguito" goes on: after 4 s the chart window opens over it, after 8 s the TWRR
// window's "Nascondi" is pressed (screenshots at 3, 7 and 11 s show each step).
// Without BRIXO_SCHERMATA the test is skipped.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/forms/Forms.h"
#include "tests/returns/Fixture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace rendtest;

TEST(Schermate, GlobalReturnWindows) {
  const QString quale = qEnvironmentVariable("BRIXO_SCHERMATA");
  if (quale.isEmpty()) GTEST_SKIP() << "BRIXO_SCHERMATA not set";
  Ufficio u;
  StandIn standIn;
  testsupport::ScriptedPrompter p;
  if (quale == "REG_Auto") {
    QWidget* f = forms::load("REG_Auto");
    scrivi(f, "Bancapar", "Rossi Mario");
    scrivi(f, "dtap", "01/03/2024");
    scrivi(f, "codporta", "1");
    scrivi(f, "datarif", "15/03/2024");
    forms::call(f, "mettiREG");
    forms::show("REG_Auto");
    testsupport::clickCell(griglia(f, "flxREG"), 1, 1);
    testsupport::clickCell(griglia(f, "flxREG"), 4, 1);
    premi(f, "SSCommand2");
    f->showMaximized();
    testsupport::runEventsFor(12000);
    return;
  }
  // The main menu's global-return button opens the view without a portfolio; "R" picks one.
  QWidget* menu = forms::show("Menugen");
  ASSERT_TRUE(menu);
  forms::call(menu, "SSCommand5_Click");
  testsupport::runEventsFor(300);
  QWidget* f = forms::loaded("Deptito");
  ASSERT_TRUE(f);
  Listban::scegli(1, "Rossi Mario");
  premi(f, "Command2");
  elabora(f);
  f->showMaximized();
  if (quale.startsWith("calcolaTWRR")) premi(f, "SSC_elaboraTWRR");
  if (quale == "graficoGuadagnoREG") premi(f, "SSC_grafico2");
  if (quale == "calcolaTWRR-seguito") {
    testsupport::runEventsFor(4000);
    premi(f, "SSC_grafico2");
    testsupport::runEventsFor(4000);
    if (QWidget* t = forms::loaded("calcolaTWRR")) premi(t, "SSC_Nascondi");
  }
  testsupport::runEventsFor(12000);
}
