// A double click that closes the product picker over a full movements list: none of it reaches
// the list behind, whose double click deletes the movement under the pointer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>

#include "engine/Movimenti.h"
#include "movements/ListaProdotti.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "products/search/forms/Fondi.h"
#include "tests/movements/MovProdFixture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace movprodtest;
using testsupport::control;

namespace {

QPoint centroCella(grid::FlexGrid* g, int row, int col) {
  const QModelIndex i = g->model()->index(row - g->FixedRows(), col - g->FixedCols());
  g->scrollTo(i);
  return g->viewport()->mapToGlobal(g->visualRect(i).center());
}

// The ISIN search of the fund in the picker, the picker moved so that the fund's description lies
// at `punto`, and the double click there.
void doppioClicSulFondo(QWidget* picker, const QPoint& punto) {
  control<QRadioButton>(picker, "optFind_2")->setChecked(true);  // ISIN
  forms::setControlText(picker, "txtRicerca", "IT0000000101");
  forms::call(picker, "SSC_Ricerca_Click");
  auto* risultati = control<grid::FlexGrid>(picker, "gridFondi");
  ASSERT_EQ(risultati->TextMatrix(1, 1), QString::number(kFondo));
  for (int i = 0; i < 5 && centroCella(risultati, 1, 4) != punto; ++i) {
    picker->move(picker->pos() + punto - centroCella(risultati, 1, 4));
    QCoreApplication::processEvents();  // the window system's move comes back
  }
  ASSERT_EQ(centroCella(risultati, 1, 4), punto);
  ASSERT_EQ(testsupport::windowOnTopAt(punto), picker);
  testsupport::doubleClickOnScreen(punto);
}

// "Acquisti e Vendite" of a portfolio with forty movements, the real product picker opened on
// its "Prodotto" button, an ISIN search, and a quick double click on the fund's row, the picker
// lying so that the row is over a movement of the list: the picker closes on the first click
// (a click picks) and the second press, its double click and its release land on the list.
// Before, the list's double click asked "Sei sicuro di voler cancellare il movimento in data
// ...", and a "Sì" deleted a movement the advisor never chose.
TEST(DoppioClic, ThePickersDoubleClickNeverReachesTheMovementsListBehind) {
  Ufficio u;
  testsupport::ScriptedPrompter p;  // no question expected
  for (int i = 0; i < 40; ++i) u.mov(kFondo, QDate(2024, 1, 10).addDays(i), 200, 10);
  engine::ricalcolaQuoteProdotto(kPort, kFondo, false);
  const int movimenti = u.conta("codPort = ?", {kPort});
  forms::registerForm("Fondi", [] { return new products::Fondi; });
  QWidget* f = consegna(kPort, "Rossi Mario - Dossier");
  QApplication::setActiveWindow(f);
  grid::FlexGrid* lista = griglia(f);
  ASSERT_GE(lista->Rows(), 10);
  const int rigaMovimento = 5;
  ASSERT_FALSE(cella(f, rigaMovimento, movements::kColKeyMov).isEmpty());
  const QPoint sulMovimento = centroCella(lista, rigaMovimento, movements::kColData);

  bool fatto = false;
  testsupport::whenShown("Fondi", [&](QWidget* picker) {
    doppioClicSulFondo(picker, sulMovimento);
    fatto = true;
    if (picker->isVisible()) picker->close();  // what failed above leaves no window open
  });
  premi(f, "cmdTrovaFondi");
  ASSERT_TRUE(fatto);
  // The point is over the list once the picker has gone: the gesture would have reached it.
  EXPECT_EQ(testsupport::windowOnTopAt(sulMovimento), f);
  EXPECT_EQ(QApplication::widgetAt(sulMovimento), lista->viewport());
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(u.conta("codPort = ?", {kPort}), movimenti);
  EXPECT_EQ(testo(f, "lbl_codProdotto"), QString::number(kFondo));  // the product picked
}

}  // namespace
