// The savings plans and the deadline schedule left on screen for a look by eye under a virtual
// display, in the sample office, reached from the main menu's "Tabelle Generali":
//   BRIXO_SCHERMATA=pac|pacModifi|Scadenziario screenshot out.png 12 build/tests/movements/test_pac --gtest_filter='Schermate.*'
// Without BRIXO_SCHERMATA the test is skipped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "app/sample/Sample.h"
#include "movements/Pac.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/MenuNavigazione.h"
#include "shell/Oggi.h"
#include "shell/State.h"
#include "tests/movements/PacFixture.h"
#include "tests/support/Installation.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

TEST(Schermate, SavingsPlansAndDeadlines) {
  const QString quale = qEnvironmentVariable("BRIXO_SCHERMATA");
  // Skips before the sample office is built, so an ordinary test run does not pay for it or for
  // the long wait at the end.
  if (quale.isEmpty()) GTEST_SKIP() << "BRIXO_SCHERMATA not set";
  testsupport::TempInstallation inst;
  sample::riempiUfficioEsempio(inst.programFolder(), inst.dataFolder());
  inst.openDatabases();
  shell::state().nomeUfficio = "Studio Esempio";
  const QDate oggi = shell::oggi();  // the day the sample was made for
  movements::PianoPac p;
  p.codPort = 1;
  p.codProd = 101;
  p.descr = "PAC trimestrale Azionario Europa";
  // Counting from the first of the month avoids shortened month ends, and the result is the 10th,
  // six months back. With today at 20/08/2024 it gives 01/08, 01/02, then 10/02/2024; eight
  // quarterly instalments run to 10/11/2025, so some are past and some still to come.
  p.dataRata = QDate(oggi.year(), oggi.month(), 1).addMonths(-6).addDays(9);
  p.numra = 8;
  p.freq = 3;
  p.importo = 1500;
  p.importoPrerata = 5000;
  // The initial payment has to fall before the first instalment.
  p.dataPrerata = p.dataRata.addDays(-5);
  movements::sviluppaPac(p);
  db::Connection cn("cnDbBrixo");
  // Both movements are dated relative to today, so they lie ahead whenever the test is run.
  cn.exec("INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, cedDiv) VALUES (1, 107, ?, -700, 1)",
          {oggi.addDays(12)});
  cn.exec("INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, cedDiv) VALUES (1, 106, ?, -85.4, 2)",
          {oggi.addDays(20)});

  QWidget* menu = forms::show("Menugen");
  ASSERT_TRUE(menu);
  forms::call(menu, "SSCommand7_Click");
  testsupport::runEventsFor(300);
  QWidget* hub = forms::loaded("TabelleGen");
  ASSERT_TRUE(hub);
  if (quale == "Scadenziario") {
    hub->findChild<shell::MenuNavigazione*>()->esegui("mnuScadenze");
    testsupport::runEventsFor(300);
    QWidget* f = forms::loaded("Scadenziario");
    ASSERT_TRUE(f);
    f->showMaximized();
    pactest::premi(f, "SSC_Ricerca");
  } else {
    hub->findChild<shell::MenuNavigazione*>()->esegui("mnuInsPac");
    testsupport::runEventsFor(300);
    QWidget* f = forms::loaded("pac");
    ASSERT_TRUE(f);
    f->showMaximized();
    pactest::premi(f, "SSC_Ricerca");
    if (quale == "pacModifi") {
      // The double click blocks inside the dialog's own loop, so both steps are timers started by
      // the final wait. The dialog is unloaded at 11 seconds, before the 12 seconds end, so the
      // test can finish.
      QTimer::singleShot(11000, [] { forms::unload("pacModifi"); });
      QTimer::singleShot(200, [f] { testsupport::doubleClickCell(pactest::griglia(f, "flxGridPAC"), 2, 3); });
    }
  }
  testsupport::runEventsFor(12000);
}
