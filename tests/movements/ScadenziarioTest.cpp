// The deadline schedule: the window of days, the hand-over of a portfolio, the type filter,
// the counts, the sort and the row click.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "shell/MenuNavigazione.h"
#include "shell/Oggi.h"
#include "shell/State.h"
#include "tests/movements/PacFixture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace pactest;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

// Stores the two portfolios and two products shared by the tests. Movements are left to each test,
// because the totals shown by the window count all of them.
struct Scadenze : Ufficio {
  Scadenze() {
    portafoglio(7, "Rossi Mario");
    portafoglio(8, "Bianchi Anna");
    prodotto(101, "Fondo Europa");
    prodotto(102, "BTP Italia");
  }
};

QWidget* apri() { return forms::show("Scadenziario"); }
grid::FlexGrid* lista(QWidget* f) { return griglia(f, "flxGridScad"); }
// Starts from row 1 because row 0 is the header. A list without results keeps one blank row, so it
// gives one empty text and not an empty list.
QStringList colonna(QWidget* f, int c) {
  QStringList t;
  for (int r = 1; r < lista(f)->Rows(); ++r) t << lista(f)->TextMatrix(r, c);
  return t;
}
// The date as column 2 shows it, for example 14/03/25.
QString yy(const QDate& d) { return text::formatDateVb(d, "dd/mm/yy"); }

}  // namespace

TEST(Scadenziario, TheDefaultWindowRunsThirtyOneDays) {
  Scadenze u;
  const QDate oggi(2025, 3, 14);
  // Must come before the window opens, since its starting date is filled in from this day.
  shell::impostaOggi(oggi);
  // The last arguments decide the type shown in column 5: here the 3 gives PAC, while a final 1
  // gives CED and a final 2 gives DIV.
  u.movimentoProdotto(7, 101, oggi, 250, 0, 3);                     // a plan's instalment
  u.movimentoProdotto(8, 102, oggi.addDays(5), -700, 0, 0, 0, 1);   // a coupon
  u.movimentoProdotto(7, 101, oggi.addDays(30), 120, 4, 0, 0, 2);   // a dividend, the last day
  // This row and the next fall one day outside either end: the window runs from 14 March to 13
  // April 2025, and they are dated 14 April and 13 March.
  u.movimentoProdotto(7, 101, oggi.addDays(31));
  u.movimentoProdotto(7, 101, oggi.addDays(-1));
  ScriptedPrompter p;
  QWidget* f = apri();
  EXPECT_EQ(f->windowTitle(), "BRIXO -- Studio Prova -- GESTIONE PRODOTTI: Scadenzario");
  EXPECT_TRUE(control<QRadioButton>(f, "sele_1")->isChecked());
  // isHidden tells whether the field itself was hidden, whatever the state of its parents.
  EXPECT_TRUE(control<QDateEdit>(f, "dtpDataA")->isHidden());
  EXPECT_EQ(forms::controlText(f, "txtNumGG"), "30");
  EXPECT_EQ(forms::controlText(f, "cbTipoMov"), "TUTTI");
  EXPECT_EQ(forms::controlText(f, "dtpDataDA"), text::toDisplay(oggi));
  EXPECT_EQ(forms::controlText(f, "gioda"), "ven");
  // Before a search the grid holds the header and one blank row.
  EXPECT_EQ(lista(f)->Rows(), 2);
  EXPECT_EQ(lista(f)->TextMatrix(1, 0), "");

  premi(f, "SSC_Ricerca");
  // The second number counts every stored movement, including the two outside the window.
  EXPECT_EQ(forms::controlText(f, "lblCont"), "Movimenti trovati 3/5 totali");
  EXPECT_EQ(colonna(f, 2), (QStringList{yy(oggi), yy(oggi.addDays(5)), yy(oggi.addDays(30))}));
  EXPECT_EQ(colonna(f, 5), (QStringList{"PAC", "CED", "DIV"}));
  grid::FlexGrid* g = lista(f);
  // The amount of -700 appears without its sign in column 3, with 0,00 in column 4; columns 13 and
  // 14 repeat the two as plain numbers.
  EXPECT_EQ(riga(g, 2, {0, 1, 3, 4, 6, 7, 8, 9, 10, 13, 14}),
            "2|" + text::formatDateVb(oggi.addDays(5), "ddd") + "|700,00|0,00|0,0000|8|Bianchi Anna|102|BTP Italia|700|0");
  // 13 April 2025 is a Sunday, so the cell holds 7.
  EXPECT_EQ(g->TextMatrix(3, 11), QString::number(oggi.addDays(30).dayOfWeek()));  // Monday 1
  EXPECT_EQ(g->TextMatrix(3, 12), QString::number(text::dateNumber(oggi.addDays(30))));
  EXPECT_EQ(g->TextMatrix(3, 15), "4");
}

TEST(Scadenziario, HandedOverFromTheSavingsPlansWithItsProduct) {
  Scadenze u;
  u.movimentoProdotto(7, 101, {2020, 1, 2});
  u.movimentoProdotto(7, 101, {2020, 2, 1});   // 30 days after the opening
  u.movimentoProdotto(7, 101, {2020, 2, 2});   // 31 days after
  u.movimentoProdotto(7, 102, {2020, 1, 10});  // another product
  u.movimentoProdotto(8, 101, {2020, 1, 10});  // another portfolio
  ScriptedPrompter p;
  QWidget* pac = forms::show("pac");
  // The codes and names are written straight into the fields of the plans window, from which the
  // schedule is expected to receive them.
  forms::setControlText(pac, "codPort", "7");
  forms::setControlText(pac, "txtPortafoglio", "Rossi Mario");
  forms::setControlText(pac, "lbl_codProdotto", "101");
  forms::setControlText(pac, "txtFondo", "Fondo Europa");
  // The menu opens the schedule, which is then found by name. The list must already be filled, as
  // the test never presses the search button.
  pac->findChild<shell::MenuNavigazione*>()->esegui("mnuScadenze");
  QWidget* f = forms::loaded("Scadenziario");
  ASSERT_TRUE(f);
  EXPECT_EQ(forms::controlText(f, "codporta"), "7");
  EXPECT_EQ(forms::controlText(f, "codProdo"), "101");
  EXPECT_FALSE(control<QLineEdit>(f, "txtPortafoglio")->hasFrame());
  EXPECT_EQ(forms::controlText(f, "dtpDataDA"), "02/01/2020");
  EXPECT_EQ(colonna(f, 2), (QStringList{"02/01/20", "01/02/20"}));
  // The total of 5 ignores the filters on portfolio and product: it also counts the rows of
  // product 102 and portfolio 8.
  EXPECT_EQ(forms::controlText(f, "lblCont"), "Movimenti trovati 2/5 totali");
  EXPECT_EQ(shell::state().flagNavigazione, 1);
  // The picker stays idle while the portfolio handed over is kept.
  premi(f, "cmdRicPort");
  // A null result means that no picker window was opened by the click.
  EXPECT_EQ(forms::loaded("Listban"), nullptr);
}

TEST(Scadenziario, OneDayTypesAndRowClick) {
  Scadenze u;
  const QDate d(2024, 6, 10);
  u.movimentoProdotto(7, 101, d, 0, 0);                   // a suspended movement: amount 0
  u.movimentoProdotto(7, 101, d, 500, 10, 4);             // PAC
  // Scadenze stores no product 3000000, yet the row must still be listed.
  u.movimentoProdotto(7, 3000000, d, -1000, -10, 0, 2);   // PCT
  u.movimentoProdotto(8, 102, d, -40, 0, 0, 0, 1);        // CED
  u.movimentoProdotto(7, 101, d.addDays(1), 300, 3);
  ScriptedPrompter p;
  QWidget* f = apri();
  forms::setControlText(f, "dtpDataDA", text::toDisplay(d));
  // Zero days leaves only the starting day, so the movement of 11 June stays out.
  forms::setControlText(f, "txtNumGG", "0");
  premi(f, "SSC_Ricerca");
  EXPECT_EQ(colonna(f, 5), (QStringList{"", "PAC", "PCT", "CED"}));
  // Switches from a number of days to an end date. With both dates on 10 June the search must find
  // the same four rows, which with the header make 5.
  control<QRadioButton>(f, "sele_2")->click();
  EXPECT_FALSE(control<QDateEdit>(f, "dtpDataA")->isHidden());
  forms::setControlText(f, "dtpDataA", text::toDisplay(d));
  premi(f, "SSC_Ricerca");
  EXPECT_EQ(lista(f)->Rows(), 5);

  auto* tipo = control<QComboBox>(f, "cbTipoMov");
  tipo->setCurrentIndex(tipo->findText("Altri"));
  premi(f, "SSC_Ricerca");
  // An ASSERT, because the next check reads row 1. Only the suspended movement, which has no type,
  // falls under "Altri".
  ASSERT_EQ(lista(f)->Rows(), 2);
  EXPECT_EQ(riga(lista(f), 1, {3, 4, 5, 13, 14}), "0,00|0,00||0|0");
  tipo->setCurrentIndex(tipo->findText("PCT"));
  premi(f, "SSC_Ricerca");
  EXPECT_EQ(colonna(f, 3), (QStringList{"1.000,00"}));

  // A click on a row copies it into the filters; an empty type selects "TUTTI".
  tipo->setCurrentIndex(tipo->findText("Altri"));
  premi(f, "SSC_Ricerca");
  // Moves the filter without searching again: the list still shows the suspended movement, and the
  // click has to bring the filter from "CED" to "TUTTI".
  tipo->setCurrentIndex(tipo->findText("CED"));
  testsupport::clickCell(lista(f), 1, 3);
  EXPECT_EQ(forms::controlText(f, "cbTipoMov"), "TUTTI");
  EXPECT_EQ(forms::controlText(f, "codporta"), "7");
  EXPECT_EQ(forms::controlText(f, "txtPortafoglio"), "Rossi Mario");
  EXPECT_EQ(forms::controlText(f, "codProdo"), "101");
  EXPECT_EQ(forms::controlText(f, "txtFondo"), "Fondo Europa");
}

TEST(Scadenziario, SortsAndCounts) {
  Scadenze u;
  const QDate dal(2024, 1, 1);
  // 247 movements outside the window, three inside whose "dd/mm/yy" texts sort apart from their dates.
  for (int i = 0; i < 247; ++i) u.movimentoProdotto(7, 101, QDate(2023, 1, 1).addDays(i));
  // Amounts run opposite to dates: 10 on the 25th, 20 on the 12th, 30 on the 5th. Sorting by
  // amount therefore leaves the dates descending, and the next sort by date has to reverse the
  // rows.
  u.movimentoProdotto(7, 101, {2024, 1, 25}, 10);
  u.movimentoProdotto(7, 101, {2024, 1, 5}, 30);
  u.movimentoProdotto(7, 101, {2024, 1, 12}, 20);
  ScriptedPrompter p;
  QWidget* f = apri();
  forms::setControlText(f, "dtpDataDA", text::toDisplay(dal));
  premi(f, "SSC_Ricerca");
  EXPECT_EQ(forms::controlText(f, "lblCont"), "Movimenti trovati 3/250 totali");
  QHeaderView* testata = lista(f)->horizontalHeader();
  // The signal of the header is emitted directly, with no simulated mouse click.
  emit testata->sectionDoubleClicked(4);  // "Acquisti": by amount
  EXPECT_EQ(colonna(f, 4), (QStringList{"10,00", "20,00", "30,00"}));
  emit testata->sectionDoubleClicked(2);
  EXPECT_EQ(colonna(f, 2), (QStringList{"05/01/24", "12/01/24", "25/01/24"}));
  // A second double click on the same column reverses the order, and a third restores it.
  emit testata->sectionDoubleClicked(2);
  EXPECT_EQ(colonna(f, 2), (QStringList{"25/01/24", "12/01/24", "05/01/24"}));
  // Row numbers follow the position after the sort and do not travel with their rows.
  EXPECT_EQ(colonna(f, 0), (QStringList{"1", "2", "3"}));
  emit testata->sectionDoubleClicked(2);
  EXPECT_EQ(colonna(f, 2), (QStringList{"05/01/24", "12/01/24", "25/01/24"}));
}

TEST(Scadenziario, EmptyTableNoMatchAndAWrongInterval) {
  Scadenze u;
  QWidget* f = apri();
  {
    // This prompter lives only inside the block and is gone before the next one is created. The
    // message is scripted before the click because it appears during the search.
    ScriptedPrompter p;
    p.expectMsgBox("Nessun movimento memorizzato!");
    premi(f, "SSC_Ricerca");
    EXPECT_EQ(forms::controlText(f, "lblCont"), "Nessun movimento trovato!");
  }
  u.movimentoProdotto(7, 101, {2024, 6, 10});
  ScriptedPrompter p;
  forms::setControlText(f, "dtpDataDA", "01/06/2024");
  premi(f, "SSC_Ricerca");
  EXPECT_EQ(lista(f)->TextMatrix(1, 2), "10/06/24");
  // Five days from 1 June end on 6 June, so the movement of the 10th drops out. The table is not
  // empty now, so the outcome is told by the label alone and no message is scripted.
  forms::setControlText(f, "txtNumGG", "5");
  forms::call(f, "mettiMov");
  EXPECT_EQ(forms::controlText(f, "lblCont"), "Nessun movimenti memorizzati trovati con i criteri di ricerca inseriti!");
  EXPECT_EQ(lista(f)->TextMatrix(1, 0), "");

  // Fills the list again, so that the refused search below has a row to leave in place.
  forms::setControlText(f, "txtNumGG", "30");
  forms::call(f, "mettiMov");
  control<QRadioButton>(f, "sele_2")->click();
  // One day before the start of 1 June, which makes the interval run backwards.
  forms::setControlText(f, "dtpDataA", "31/05/2024");
  p.expectMsgBox("Intervallo di date non corretto!\r\nRicerca non possibile");
  forms::call(f, "mettiMov");  // a caller's search leaves the list as it was
  EXPECT_EQ(lista(f)->TextMatrix(1, 2), "10/06/24");
}
