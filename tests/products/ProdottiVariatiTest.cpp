// The products changed at an update of the products database, opened from the general tables
// hub: the stored data beside the present ones.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include "shell/State.h"
#include "tests/products/Fixture.h"

using productstest::d;
using productstest::kRossoScuro;
using testsupport::control;

namespace {

struct ProdottiVariatiTest : productstest::ProdottiTest {
  void SetUp() override {
    sample::Catalogo cat = catalogo();
    cat.gestore(1, "Gestore Uno");
    cat.gestore(2, "Gestore Due");
    cat.categoria(1, "Azionari");
    cat.tipologia(7, "Fondi");
    cat.scrivi();
    apri();
  }
  static QWidget* finestra() { return forms::loaded("ProdottiVariati"); }
  static grid::FlexGrid* griglia() { return control<grid::FlexGrid>(finestra(), "gridFondiVariati"); }
  static QStringList riga(int r) {
    QStringList out;
    for (int c = 0; c < griglia()->Cols(); ++c) out << griglia()->TextMatrix(r, c);
    return out;
  }
  // Opens the window from the hub's button.
  static void apriDalHub() {
    forms::show("TabelleGen");
    QTest::mouseClick(testsupport::controlNamed(forms::loaded("TabelleGen"), "SSC_ProdottiVariati"), Qt::LeftButton);
    QCoreApplication::processEvents();
  }
};

TEST_F(ProdottiVariatiTest, EachChangedProductAsItWasAndWhatDiffersNow) {
  sample::Ufficio& u = ufficio();
  const QDate ultimo = d(2016, 5, 2), primo = d(2016, 1, 4);
  // At the last update: a description alone, a manager, a letter case; one product no longer
  // in the copy of the catalogue, first in description order.
  u.prodottoVariato(ultimo, {10, "Fondo Alfa", "IT0000000010", "EUR", 7, 1, 1});
  u.copiaCatalogo({10, "Fondo Alfa Plus", "IT0000000010", "EUR", 7, 1, 1});
  u.prodottoVariato(ultimo, {11, "Fondo Beta", "IT0000000011", "EUR", 7, 1, 1});
  u.copiaCatalogo({11, "Fondo Beta", "IT0000000011", "EUR", 7, 1, 2});
  u.prodottoVariato(ultimo, {12, "FONDO GAMMA", "IT0000000012", "EUR", 7, 1, 1});
  u.copiaCatalogo({12, "Fondo Gamma", "IT0000000012", "EUR", 7, 1, 1});
  u.prodottoVariato(ultimo, {13, "AAA Fondo Sparito", "IT0000000013", "EUR", 7, 1, 1});
  // At an older update: a product whose later update restored the old values, and one whose
  // ISIN changed since.
  u.prodottoVariato(primo, {10, "Fondo Alfa", "IT0000000099", "EUR", 7, 1, 1});
  u.prodottoVariato(primo, {12, "Fondo Gamma", "IT0000000012", "EUR", 7, 1, 1});

  apriDalHub();
  ASSERT_TRUE(finestra());
  EXPECT_FALSE(forms::loaded("TabelleGen"));
  EXPECT_EQ(shell::state().formChiamante, "TabelleGen");
  auto* date = control<QComboBox>(finestra(), "cbDataVariazione");
  ASSERT_EQ(date->count(), 2);
  EXPECT_EQ(date->currentText(), "02/05/2016");
  EXPECT_EQ(date->itemText(1), "04/01/2016");
  EXPECT_TRUE(forms::controlText(finestra(), "lblCont").isEmpty());
  EXPECT_EQ(griglia()->TextMatrix(0, 4), "Denominazione");
  EXPECT_EQ(griglia()->ColWidth(2), 0);

  forms::call(finestra(), "SSC_Avvia_Click");
  EXPECT_EQ(forms::controlText(finestra(), "lblCont"), "Prodotti variati: 3");
  ASSERT_EQ(griglia()->Rows(), 7);
  EXPECT_EQ(riga(1), (QStringList{"1", "Precedente", "10", "IT0000000010", "Fondo Alfa", "EUR", "1", "Gestore Uno", "1",
                                  "Azionari", "7", "Fondi"}));
  EXPECT_EQ(riga(2), (QStringList{" ", "Variazioni", "10", "", "Fondo Alfa Plus", "", "1", "", "1", "", "7", ""}));
  EXPECT_EQ(riga(4), (QStringList{" ", "Variazioni", "11", "", "", "", "2", "Gestore Due", "1", "", "7", ""}));
  EXPECT_EQ(riga(5).mid(0, 5), (QStringList{"3", "Precedente", "12", "IT0000000012", "FONDO GAMMA"}));
  EXPECT_EQ(riga(6)[4], "Fondo Gamma");  // letter case counts
  EXPECT_EQ(griglia()->CellForeColor(1, 4), kRossoScuro);  // the "Precedente" rows
  EXPECT_NE(griglia()->CellForeColor(2, 4), kRossoScuro);

  // The older date compares with the present data: later changes show, a restored product
  // has an empty "Variazioni" row.
  date->setCurrentIndex(1);
  forms::call(finestra(), "SSC_Avvia_Click");
  EXPECT_EQ(forms::controlText(finestra(), "lblCont"), "Prodotti variati: 2");
  EXPECT_EQ(riga(2), (QStringList{" ", "Variazioni", "10", "IT0000000010", "Fondo Alfa Plus", "", "1", "", "1", "", "7", ""}));
  EXPECT_EQ(riga(4), (QStringList{" ", "Variazioni", "12", "", "", "", "1", "", "1", "", "7", ""}));
  EXPECT_EQ(date->currentIndex(), 1);

  QTest::mouseClick(testsupport::controlNamed(finestra(), "SSCommand1"), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_FALSE(finestra());
  EXPECT_TRUE(forms::loaded("TabelleGen"));
  forms::unload("TabelleGen");
}

TEST_F(ProdottiVariatiTest, WithNoChangesStoredTheDateListIsEmpty) {
  apriDalHub();
  ASSERT_TRUE(finestra());
  EXPECT_EQ(control<QComboBox>(finestra(), "cbDataVariazione")->count(), 0);
  forms::call(finestra(), "SSC_Avvia_Click");
  EXPECT_EQ(griglia()->Rows(), 2);
  EXPECT_EQ(forms::controlText(finestra(), "lblCont"), "Prodotti variati: 0");
  forms::unload("ProdottiVariati");
}

// Not run by ctest: the changed products opened from the hub's button and listed, for a
// screenshot.
TEST_F(ProdottiVariatiTest, DISABLED_Vetrina) {
  sample::Ufficio& u = ufficio();
  const QDate data = d(2016, 5, 2);
  const char* nomi[] = {"Fondo Azionario Europa", "Fondo Bilanciato Prudente", "Fondo Monetario Euro",
                        "Obbligazionario Globale", "Azionario America"};
  for (int i = 0; i < 5; ++i) {
    const int key = 100 + i;
    u.prodottoVariato(data, {key, nomi[i], QString("IT%1").arg(key, 10, 10, QChar('0')), "EUR", 7, 1, 1});
    u.copiaCatalogo({key, i % 2 ? QString(nomi[i]) + " Classe A" : QString(nomi[i]),
                     QString("IT%1").arg(key + (i == 2 ? 50 : 0), 10, 10, QChar('0')), i == 4 ? "USD" : "EUR", 7, 1,
                     i == 0 ? 2 : 1});
  }
  apriDalHub();
  forms::call(finestra(), "SSC_Avvia_Click");
  vetrina();
}

}  // namespace
