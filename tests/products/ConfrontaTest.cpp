// The catalogue comparison window.
#include <QTest>

#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "tests/products/Manutenzione.h"
#include "tests/support/Widgets.h"

namespace productstest {
namespace {

using ConfrontaTest = ManutenzioneTest;

// Copies under the catalogue's key are not listed; a code held under another key (the first row
// of a repeated code counts) or gone (0) is.
TEST_F(ConfrontaTest, ListsTheDiscordances) {
  codice("ProdottiTipologia", 1, "Fondi");
  // Held on both sides under key 10, so it counts among the compared products but adds no row.
  entrambi({.key = 10, .item0 = "A10"});
  catalogo({.key = 21, .item0 = "A20"});
  catalogo({.key = 22, .item0 = "A20"});
  copia({.key = 20, .item0 = "A20", .descr = "Spostato"});
  copia({.key = 30, .item0 = "GONE", .descr = "Uscito"});
  // Left out of the comparison: only keys 10, 20 and 30 make up the 3/3 below.
  copia({.key = 3000001, .item0 = "P"});
  QWidget* w = forms::show("frmConfronta");
  EXPECT_EQ(forms::controlText(w, "lblPercorsoDatabase"), shell::state().percorsoDbBrixo);
  // Queued before the click, because the message comes up while the click is still being handled.
  prompter->expectMsgBox("Trovate 2 discordanze");
  QTest::mouseClick(testsupport::controlNamed(w, "SSC_Avvia"), Qt::LeftButton);
  auto* g = testsupport::control<grid::FlexGrid>(w, "flxGrid");
  // The heading row plus two discordances; the assertion stops the test before missing cells are
  // read.
  ASSERT_EQ(g->Rows(), 3);
  // Running number, code, key in the catalogue (0 when gone), key of the copy, type text,
  // description.
  const QStringList attese[] = {{"1", "A20", "21", "20", "Fondi", "Spostato"}, {"2", "GONE", "0", "30", "Fondi", "Uscito"}};
  for (int r = 1; r <= 2; ++r)
    for (int c = 0; c < 6; ++c) EXPECT_EQ(g->TextMatrix(r, c), attese[r - 1][c]) << r << "," << c;
  EXPECT_EQ(forms::controlText(w, "lblCont"), "Confrontati 3/3");
}

TEST_F(ConfrontaTest, OnlyPersonalProducts) {
  copia({.key = 3000001, .item0 = "P"});
  QWidget* w = forms::load("frmConfronta");
  // The first message does not end the run: the closing one still follows, with a count of 0.
  prompter->expectMsgBox("Non esistono record in Prodotti di DBBrixo").expectMsgBox("Trovate 0 discordanze");
  forms::call(w, "SSC_Avvia_Click");
  // Two rows remain with nothing listed, so the row count alone does not prove a discordance.
  EXPECT_EQ(testsupport::control<grid::FlexGrid>(w, "flxGrid")->Rows(), 2);
  forms::call(w, "SSC_Rientra_Click");
  // The form is unloaded by now, so w must not be used from here on.
  EXPECT_EQ(forms::loaded("frmConfronta"), nullptr);
}

// For a screenshot: the comparison after "Avvia" (its closing message answered).
TEST_F(ConfrontaTest, DISABLED_Vetrina) {
  codice("ProdottiTipologia", 1, "Fondi comuni");
  catalogo({.key = 21, .item0 = "A20"});
  copia({.key = 20, .item0 = "A20", .descr = "Fondo Spostato"});
  copia({.key = 30, .item0 = "GONE", .descr = "Fondo Uscito"});
  QWidget* w = forms::show("frmConfronta");
  prompter->expectMsgBox("Trovate 2 discordanze");
  forms::call(w, "SSC_Avvia_Click");
  vetrina();
}

}  // namespace
}  // namespace productstest
