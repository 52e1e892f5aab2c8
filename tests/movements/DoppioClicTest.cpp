// A double click that closes what it went to (the product picker, a date box's calendar) over a
// full movements list: none of it reaches the list behind, whose double click deletes the
// movement under the pointer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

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

// Forty purchases of the fund in the portfolio, from 10/01/2024 a day apart; their number.
int quarantaMovimenti(Ufficio& u) {
  for (int i = 0; i < 40; ++i) u.mov(kFondo, QDate(2024, 1, 10).addDays(i), 200, 10);
  engine::ricalcolaQuoteProdotto(kPort, kFondo, false);
  return u.conta("codPort = ?", {kPort});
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
  const int movimenti = quarantaMovimenti(u);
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

// The balance date's calendar, opened by its arrow where Qt places it, over the movements list of
// "Acquisti e Vendite", and a quick double click on a day of it that lies over a movement: the
// calendar takes the day and closes on the first click, and the second press, its double click
// and its release land on the list. Before, the list's double click asked "Sei sicuro di voler
// cancellare il movimento in data 16/02/2024 di € 200,00", and a "Sì" deleted a movement never
// chosen.
TEST(DoppioClic, ADayDoubleClickedInACalendarOverTheListNeverReachesIt) {
  Ufficio u;
  testsupport::ScriptedPrompter p;  // no question expected
  const int movimenti = quarantaMovimenti(u);
  QWidget* f = consegna(kPort, "Rossi Mario - Dossier");
  QApplication::setActiveWindow(f);
  grid::FlexGrid* lista = griglia(f);
  auto* saldo = control<QDateEdit>(f, "dtpDataSaldo");
  saldo->setDate(QDate(2024, 3, 10));
  QTest::mouseClick(saldo, Qt::LeftButton, {}, QPoint(saldo->width() - 4, saldo->height() / 2));  // its arrow
  QWidget* calendario = QApplication::activePopupWidget();
  ASSERT_TRUE(calendario && calendario->isAncestorOf(saldo->calendarWidget()));

  // A day of the calendar over a movement of the list.
  auto* giorni = saldo->calendarWidget()->findChild<QTableView*>();
  ASSERT_TRUE(giorni);
  QPoint punto;
  QDate giorno;
  for (int r = 1; r < giorni->model()->rowCount() && giorno.isNull(); ++r)
    for (int c = 1; c < giorni->model()->columnCount() && giorno.isNull(); ++c) {
      const QModelIndex i = giorni->model()->index(r, c);
      const QPoint g = giorni->viewport()->mapToGlobal(giorni->visualRect(i).center());
      const QPoint inLista = lista->viewport()->mapFromGlobal(g);
      if (!lista->viewport()->rect().contains(inLista)) continue;
      const int riga = lista->rowAt(inLista.y()) + lista->FixedRows();
      if (riga < lista->FixedRows() || cella(f, riga, movements::kColKeyMov).isEmpty()) continue;
      const int numero = i.data().toInt();
      if (r == 1 && numero > 20) continue;  // a day of the month before
      punto = g;
      giorno = QDate(2024, 3, numero);
    }
  ASSERT_TRUE(giorno.isValid()) << "no day of the calendar lies over a movement";
  ASSERT_EQ(testsupport::windowOnTopAt(punto), calendario);

  testsupport::doubleClickOnScreen(punto);
  EXPECT_FALSE(calendario->isVisible());
  EXPECT_EQ(QApplication::widgetAt(punto), lista->viewport());  // the list lay beneath
  EXPECT_EQ(saldo->date(), giorno);
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(u.conta("codPort = ?", {kPort}), movimenti);
}

}  // namespace

