// The period changes of a product and of its category on the card, and the list of the
// category averages opened from the general tables hub.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "platform/forms/Entry.h"
#include "shell/State.h"
#include "tests/products/Fixture.h"

using productstest::d;
using productstest::kRosso;
using productstest::kRossoScuro;
using productstest::kVerdeScuro;
using testsupport::control;

namespace {

struct MedieCategorie : productstest::ProdottiTest {
  // Reads the five period labels in a fixed order, month to 18 months, so one list compares a
  // whole column: prefix "lbl" gives the product's own changes, "lblM" its category's averages.
  // The card must already be open.
  static QStringList etichette(const char* prefisso) {
    QStringList out;
    for (const char* n : {"VarMese", "VarTrim", "VarSem", "VarAnno", "Var18Mesi"})
      out << forms::controlText(scheda(), QString(prefisso) + n);
    return out;
  }
  static QColor colore(const QString& nome) { return forms::textColour(testsupport::controlNamed(scheda(), nome)); }
};

TEST_F(MedieCategorie, TheCardShowsTheChangesOfTheProductAndOfItsCategory) {
  sample::Catalogo cat = catalogo();
  cat.categoria(1, "Azionari Europa", {1.5, -0.75, 2, 3, 4});
  cat.prodotto({1, "Fondo Uno", "IT0000000001", "EUR", 3, 1});
  cat.valore(1, d(2016, 3, 1), 10);
  // The 0 is deliberate: a stored zero must show as "0,00", unlike a Null, which leaves the label
  // blank.
  cat.variazioni(1, {0, 0.4, -0.5, 1234.5, 12});
  cat.prodotto({2, "Fondo Due", "IT0000000002", "EUR", 3, 9});  // a category without a row
  cat.valore(2, d(2016, 3, 1), 10);
  cat.scrivi();
  apri();
  ufficio().prodottoPersonale({3000001, "Polizza", "", "EUR", 3, 1});
  ufficio().valoreManuale(3000001, d(2016, 3, 1), 5);
  prepara(d(2016, 1, 1), d(2016, 12, 31));
  ASSERT_TRUE(apriProtocollo(1, "Fondo Uno"));
  EXPECT_EQ(etichette("lbl"), QStringList({"0,00", "0,40", "-0,50", "1.234,50", "12,00"}));
  EXPECT_EQ(etichette("lblM"), QStringList({"1,50", "-0,75", "2,00", "3,00", "4,00"}));
  // The month's change is 0, and zero takes the same dark green as a gain; only the negative
  // figures below are red.
  EXPECT_EQ(colore("lblVarMese"), kVerdeScuro);
  EXPECT_EQ(colore("lblVarTrim"), kVerdeScuro);
  EXPECT_EQ(colore("lblMVarTrim"), kRosso);
  EXPECT_EQ(colore("lblVarSem"), kRosso);
  // Without the rows: the labels are blank, not the figures of the product shown before.
  ASSERT_TRUE(apriProtocollo(2, "Fondo Due"));
  EXPECT_EQ(etichette("lblM"), QStringList(5, QString()));
  EXPECT_EQ(etichette("lbl"), QStringList(5, QString()));  // Null figures
  ASSERT_TRUE(apriProtocollo(3000001, "Polizza"));
  EXPECT_EQ(etichette("lbl"), QStringList(5, QString()));  // no row in the products database
  EXPECT_EQ(etichette("lblM"), QStringList({"1,50", "-0,75", "2,00", "3,00", "4,00"}));  // its category's
}

TEST_F(MedieCategorie, TheListOfTheCategoriesWithTheirCountsAndItsSorting) {
  sample::Catalogo cat = catalogo();
  // Twelve categories listed, by name; 13 has a half-year average of 0 and is left out.
  const double anni[] = {2.354, 2.346, -1, 5, 0.5, 7, 1, 3, -2, 4, 6, 8};
  int key = 1;
  for (int c = 1; c <= 12; ++c) {
    // The names run against the keys: category 1 is "Categoria L" and category 12 "Categoria A",
    // so a list left in key order would fail the checks by name.
    cat.categoria(c, QString("Categoria %1").arg(QChar('A' + (12 - c))), {0.1 * c, -0.2, 0.3, anni[c - 1], 1});
    for (int n = 0; n < 28; ++n) cat.prodotto({key++, "Fondo", "", "EUR", 3, c});  // 336 products
  }
  // Its one product must stay out of the total too: 12 x 28 = 336 plus the nine personal ones
  // makes 345, not 346.
  cat.categoria(13, "Categoria senza semestre", {1, 1, 0, 1, 1});
  cat.prodotto({key++, "Fondo", "", "EUR", 3, 13});
  cat.scrivi();
  apri();
  for (int n = 0; n < 9; ++n) ufficio().prodottoPersonale({3000001 + n, "Personale", "", "EUR", 3, 5});  // 345 in all

  forms::show("TabelleGen");
  forms::call(forms::loaded("TabelleGen"), "SSC_AnalisiMedieCategorie_Click");
  QWidget* w = forms::loaded("ListaMedieCat");
  ASSERT_TRUE(w);
  // Opening the list closes the hub and records it as the calling form; cancelling at the end must
  // bring it back.
  EXPECT_FALSE(forms::loaded("TabelleGen"));
  EXPECT_EQ(w->windowTitle(), "listaMedieCat");
  EXPECT_EQ(shell::state().formChiamante, "TabelleGen");
  EXPECT_EQ(forms::controlText(w, "lblCont"), "Categorie trovate nr.12 - Tot. Prod. trovati: 345");
  auto* g = control<grid::FlexGrid>(w, "Grid1");
  // Twelve categories and the header row.
  EXPECT_EQ(g->Rows(), 13);
  EXPECT_EQ(g->TextMatrix(1, 2), "Categoria A");  // category 12
  EXPECT_EQ(g->TextMatrix(1, 1), "12");
  EXPECT_EQ(g->TextMatrix(1, 3), "28");
  // Category 5 is "Categoria H", the eighth name: 28 catalogue products + 9 personal = 37, so the
  // count must join both databases.
  EXPECT_EQ(g->TextMatrix(8, 3), "37");          // category 5, with the nine personal products
  EXPECT_EQ(g->CellForeColor(1, 3), kRossoScuro);
  EXPECT_EQ(g->TextMatrix(1, 4), "1,20");
  EXPECT_EQ(g->CellForeColor(1, 6), kRosso);     // -0,20
  EXPECT_EQ(g->CellForeColor(1, 4), kVerdeScuro);
  // Column 1 carries the category key for the code, not for the user, so it is hidden by a zero
  // width.
  EXPECT_EQ(g->ColWidth(1), 0);
  EXPECT_EQ(g->ColWidth(5), 0);

  // "Med.Anno" sorts on the full precision: the two 2,35 keep their true order.
  const auto anniOrdinati = [&] { return colonna(g, 10); };
  // The sort hangs on the header's double click, so the event goes to the header's viewport, 5
  // pixels inside column 10.
  QTest::mouseDClick(g->horizontalHeader()->viewport(), Qt::LeftButton, {},
                     QPoint(g->horizontalHeader()->sectionViewportPosition(10) + 5, 5));
  // The order is numeric: as plain text "-1,00" would come before "-2,00".
  EXPECT_EQ(anniOrdinati(), QStringList({"-2,00", "-1,00", "0,50", "1,00", "2,35", "2,35", "3,00", "4,00", "5,00", "6,00",
                                         "7,00", "8,00"}));
  // Column 11 holds the unrounded year average. 2,346 and 2,354 both show as 2,35, and only this
  // column proves that the smaller one comes first.
  EXPECT_EQ(g->TextMatrix(5, 11), "2,346");
  // The row numbers are written again after the sort instead of moving with their rows.
  EXPECT_EQ(colonna(g, 0), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
  // Puts the current cell back on the first row before each double click, so that every later sort
  // starts from the same position.
  const auto doppioClic = [&](int c) {
    testsupport::currentCell(g, 1, 0);
    QTest::mouseDClick(g->horizontalHeader()->viewport(), Qt::LeftButton, {},
                       QPoint(g->horizontalHeader()->sectionViewportPosition(c) + 5, 5));
  };
  // A second double click on the same column reverses the order, so the highest average comes
  // first.
  doppioClic(10);
  EXPECT_EQ(anniOrdinati().first(), "8,00");
  doppioClic(2);
  doppioClic(2);
  // The first of the two double clicks sorts the names upwards, the second downwards, which puts L
  // on top.
  EXPECT_EQ(g->TextMatrix(1, 2), "Categoria L");
  EXPECT_EQ(g->TextMatrix(1, 0), "1");
  // A double click on a data cell sorts nothing.
  testsupport::doubleClickCell(g, 3, 10);
  EXPECT_EQ(g->TextMatrix(1, 2), "Categoria L");

  QMetaObject::invokeMethod(w, "cmannu_Click");
  EXPECT_FALSE(forms::loaded("ListaMedieCat"));
  EXPECT_TRUE(forms::loaded("TabelleGen"));
}

TEST_F(MedieCategorie, AnEmptyList) {
  apri();
  QWidget* w = forms::show("ListaMedieCat");
  auto* g = control<grid::FlexGrid>(w, "Grid1");
  // With no category the grid keeps its header and one blank row, and the caption is a single
  // space instead of a count of zero.
  EXPECT_EQ(g->Rows(), 2);
  EXPECT_EQ(forms::controlText(w, "lblCont"), " ");
  testsupport::doubleClickCell(g, 1, 2);
  QTest::mouseDClick(g->horizontalHeader()->viewport(), Qt::LeftButton, {},
                     QPoint(g->horizontalHeader()->sectionViewportPosition(2) + 5, 5));
  // Neither double click may add a row or number the blank one.
  EXPECT_EQ(g->Rows(), 2);
  EXPECT_EQ(g->TextMatrix(1, 0), "");
}

// Not run by ctest: the list of the category averages opened from the general tables, for a
// screenshot.
TEST_F(MedieCategorie, DISABLED_Vetrina) {
  sample::Catalogo cat = catalogo();
  const char* nomi[] = {"Azionari Europa", "Azionari America", "Azionari Pacifico", "Bilanciati", "Obbligazionari Euro",
                        "Obbligazionari Globali", "Monetari", "Flessibili"};
  int key = 1;
  for (int c = 1; c <= 8; ++c) {
    // The formulas mix gains and losses so that both colours appear. The half-year figure 1.1 * c
    // - 3 is never 0 for a whole c, which matters because a zero there would drop the category
    // from the list.
    cat.categoria(c, nomi[c - 1], {0.3 * c - 1, 0.5 - 0.2 * c, 1.1 * c - 3, 2.5 - 0.7 * c, 0.9 * c});
    for (int n = 0; n < 5 + 3 * c; ++n) cat.prodotto({key++, "Fondo", "", "EUR", 3, c});
  }
  cat.scrivi();
  apri();
  forms::show("TabelleGen");
  forms::call(forms::loaded("TabelleGen"), "SSC_AnalisiMedieCategorie_Click");
  vetrina();
}

}  // namespace
