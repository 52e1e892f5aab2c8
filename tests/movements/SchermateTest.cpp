// Windows left on screen for a look by eye under a virtual display:
//   BRIXO_SCHERMATA=movBan|movimentiAUTO|MovBan screenshot out.png 12 build/tests/movements/test_movements --gtest_filter='Schermate.*'
// Without BRIXO_SCHERMATA the test is skipped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QTimer>

#include "platform/forms/Forms.h"
#include "shell/MenuNavigazione.h"
#include "tests/movements/Fixture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace cassatest;

// Puts the cash-movement windows on screen with made-up data, so that a person or a screenshot can
// judge their look; apart from the checks that the windows exist, it asserts nothing about the
// content. The variable's value picks how far the run goes: "MovBan" also presses print,
// "movimentiAUTO" also presses the generate button, and other values stop at the filled list. The
// closing wait keeps the windows drawn.
TEST(Schermate, CashMovementsWindows) {
  const QString quale = qEnvironmentVariable("BRIXO_SCHERMATA");
  if (quale.isEmpty()) GTEST_SKIP() << "BRIXO_SCHERMATA not set";
  Ufficio u;
  StandIn standIn;
  testsupport::ScriptedPrompter p;
  u.portafoglio(7, "Rossi Mario - Conto ordinario", 1, 2);
  const struct {
    int g;
    double importo;
    int tipo;
    const char* descri;
  } movimenti[] = {{5, 25000, 0, "Versamento iniziale"}, {40, -12000, 0, "Acquisto fondi"},
                   {62, -34.2, 1, "Imposta di bollo"},   {95, 1500, 0, "Cedola"},
                   {130, -18.5, 3, "Commissioni bonifico"}, {170, -2000, 0, "Prelievo"},
                   {200, 480, 0, "Dividendi"},           {240, -60, 5, "Consulenza trimestrale"}};
  // Here g counts days after 1 January 2024, so 5 is 6 January and 240 is 28 August: the rows all
  // fall before the balance date set below.
  for (const auto& m : movimenti) u.movimento(7, QDate(2024, 1, 1).addDays(m.g), m.importo, m.tipo, m.descri);
  for (const auto& [g, imp] : std::vector<std::pair<int, double>>{{40, 12000}, {95, -1500}, {170, 3000}, {170, -1000}})
    u.movimentoProdotto(7, QDate(2024, 1, 1).addDays(g), imp);

  // From the general tables hub, "GESTIONE GLOBALE" > "Movimenti", a portfolio picked.
  QWidget* hub = forms::show("TabelleGen");
  ASSERT_TRUE(hub);
  Listban::scegli(7, "Rossi Mario - Conto ordinario");
  hub->findChild<shell::MenuNavigazione*>()->esegui("mnuMovimenti");
  testsupport::runEventsFor(300);
  QWidget* f = forms::loaded("movBan");
  ASSERT_TRUE(f);
  testsupport::control<QDateEdit>(f, "dtpDataSaldo")->setDate({2024, 12, 31});
  premi(f, "Command5");
  f->showMaximized();
  if (quale == "MovBan") premi(f, "SSC_Stampa");
  if (quale == "movimentiAUTO") {
    p.expectMsgBox(testsupport::Contains("Prima di uscire"), ui::vbNo);
    // Queued before the press, so it can fire whether the press runs its own event loop or returns
    // at once to the final wait.
    QTimer::singleShot(10000, [] {
      if (QWidget* d = forms::loaded("movimentiAUTO")) testsupport::control<QWidget>(d, "SSC_Rientra")->metaObject();
      forms::call(forms::loaded("movimentiAUTO"), "SSC_Rientra_Click");
    });
    premi(f, "SSC_GeneraMov");
  }
  testsupport::runEventsFor(10000);
}
