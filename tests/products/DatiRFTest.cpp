// Bond data checks: completeness, the list of incomplete products with its marking, and the
// two tools that keep the products database's bond data in line with its catalogue.
#include <QPushButton>
#include <QTest>

#include "app/sample/Sample.h"
#include "engine/Obbligazioni.h"
#include "engine/Riferimenti.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "products/maintenance/DatiRF.h"
#include "products/maintenance/forms/elencoProdRFNulli.h"
#include "shell/Hooks.h"
#include "tests/products/Manutenzione.h"
#include "tests/support/Widgets.h"

namespace productstest {
namespace {

using products::controllaProdottiRF;
using products::datiTLXCompleti;
using testsupport::Contains;

constexpr int kObbligazione = 11;  // a fixed-income type

struct DatiRFTest : ManutenzioneTest {
  static void bond(const db::Connection& cn, qint64 key, const QVariant& tipo, const QVariant& tasso,
                   const QVariant& cedola) {
    cn.exec("INSERT INTO InfoTLXMOT (key, tipocoupon, tasso, cedola) VALUES (?, ?, ?, ?)", {key, tipo, tasso, cedola});
  }
  static std::vector<qint64> elenco() {
    std::vector<qint64> out;
    for (int i = 0; i < engine::state().numElencoCondiviso; ++i)
      out.push_back(engine::state().elencoCondiviso[static_cast<size_t>(i)][0].toLongLong());
    return out;
  }
};

TEST_F(DatiRFTest, CompletenessByCouponType) {
  struct Caso {
    QVariant tipo, tasso, cedola;
    bool completo;
  };
  const std::vector<Caso> casi = {
      {3, 0, 0, true},           {2, 0, 1.5, false},       {2, 4.5, 2.25, true}, {0, 4.5, 2.25, false},
      {1, 4.5, 2.25, false},     {QVariant(), 4.5, 2.25, false}, {5, QVariant(), 2.25, false},
  };
  qint64 k = 1;
  for (const Caso& c : casi) {
    SCOPED_TRACE(k);
    bond(principale(), k, c.tipo, c.tasso, c.cedola);
    EXPECT_EQ(datiTLXCompleti(k, shell::cnDbBrixo), c.completo);
    ++k;
  }
  EXPECT_FALSE(datiTLXCompleti(99, shell::cnDbBrixo));  // no row
}

// Modes 0 and 2 take complete data from either database; mode 1 only from the products database;
// mode 2 with key 0 answers false with the list empty.
TEST_F(DatiRFTest, CheckModes) {
  catalogo({.key = 1, .tipo = kObbligazione, .flagTlxMot = 1});  // main incomplete, products complete
  catalogo({.key = 2, .tipo = kObbligazione, .flagTlxMot = 1});  // incomplete in both
  catalogo({.key = 3, .tipo = 1, .flagTlxMot = 1});               // not fixed income
  catalogo({.key = 4, .tipo = kObbligazione, .flagTlxMot = 1});  // main complete only
  bond(principale(), 1, 2, 0, 0);
  bond(prodotti(), 1, 3, 0, 0);
  bond(principale(), 4, 2, 4, 2);
  for (int k : {1, 2, 3, 4}) movimento(k);

  EXPECT_TRUE(controllaProdottiRF(0, 0));
  EXPECT_EQ(elenco(), std::vector<qint64>{2});
  EXPECT_TRUE(controllaProdottiRF(1, 0));
  EXPECT_EQ(elenco(), (std::vector<qint64>{2, 4}));
  EXPECT_FALSE(controllaProdottiRF(2, 1));
  EXPECT_TRUE(controllaProdottiRF(2, 2));
  EXPECT_FALSE(controllaProdottiRF(2, 0));
  EXPECT_TRUE(elenco().empty());
  // The main menu's exit reaches the check through the hook.
  EXPECT_TRUE(shell::hooks().controllaProdottiRF(0, 0));
}

// The list window: one row per key, the count under it, "Marca" only once offered, and an empty
// list closing at once.
TEST_F(DatiRFTest, ListWindow) {
  catalogo({.key = 7, .isin = "IT0007", .descr = "BTP 7", .tipo = kObbligazione});
  catalogo({.key = 8, .isin = "IT0008", .descr = "BTP 8", .tipo = kObbligazione});
  movimento(7);
  ASSERT_TRUE(controllaProdottiRF(0, 0));
  QWidget* w = forms::load("elencoProdRFNulli");
  auto* g = testsupport::control<grid::FlexGrid>(w, "gridRF");
  ASSERT_EQ(g->Rows(), 2);
  EXPECT_EQ(g->TextMatrix(0, 3), "Descrizione");
  EXPECT_EQ(g->TextMatrix(1, 1), "7");
  EXPECT_EQ(g->TextMatrix(1, 2), "IT0007");
  EXPECT_EQ(forms::controlText(w, "lbCont"), "Nei portafogli sono presenti 1 prodotti a reddito fisso con anagrafica incompleta");
  EXPECT_FALSE(testsupport::control<QPushButton>(w, "SSC_Marca")->isVisibleTo(w));
  forms::unload("elencoProdRFNulli");

  movimento(8);
  ASSERT_TRUE(controllaProdottiRF(0, 0));
  w = forms::load("elencoProdRFNulli");
  EXPECT_TRUE(forms::setVariable(w, "fMarca", true));
  forms::unload("elencoProdRFNulli");
  w = forms::load("elencoProdRFNulli");  // the offer stays set
  EXPECT_TRUE(testsupport::control<QPushButton>(w, "SSC_Marca")->isVisibleTo(w));
  EXPECT_EQ(forms::controlText(w, "lbCont"), "Nei portafogli sono presenti 2 prodotti a reddito fisso con anagrafica incompleta");
  forms::unload("elencoProdRFNulli");

  controllaProdottiRF(2, 0);
  forms::showModal("elencoProdRFNulli");  // returns at once
  EXPECT_EQ(forms::loaded("elencoProdRFNulli"), nullptr);
}

// The marking: live products only (last value within 30 days, maturity after today, both strict),
// and a second marking clears the first one's marks. A refusal leaves the file as it was.
TEST_F(DatiRFTest, Marking) {
  const QDate oggi = shell::oggi();
  struct Caso {
    qint64 key;
    QDate ultimo, scadenza;
    bool marcato;
  };
  const std::vector<Caso> casi = {
      {1, oggi.addDays(-29), QDate(), true},
      {2, oggi.addDays(-30), QDate(), false},
      {3, oggi.addDays(-1), oggi, false},
      {4, oggi.addDays(-1), oggi.addDays(1), true},
      {5, QDate(), QDate(), false},
  };
  for (const Caso& c : casi) {
    catalogo({.key = c.key, .tipo = kObbligazione});
    prodotti().exec("UPDATE Prodotti SET DataUltValore = ? WHERE key = ?",
                    {c.ultimo.isValid() ? QVariant(c.ultimo) : QVariant(), c.key});
    prodotti().exec("INSERT INTO InfoTLXMOT (key, tipocoupon, dataScadenza) VALUES (?, 0, ?)",
                    {c.key, c.scadenza.isValid() ? QVariant(c.scadenza) : QVariant()});
    movimento(c.key);
  }
  ASSERT_TRUE(controllaProdottiRF(0, 0));
  products::elencoProdRFNulli::setFMarca(true);
  QWidget* w = forms::show("elencoProdRFNulli");
  prompter->expectMsgBox("Vuoi marcare i record prodotti con anomalie presenti in griglia?", ui::vbNo);
  QTest::mouseClick(testsupport::controlNamed(w, "SSC_Marca"), Qt::LeftButton);
  EXPECT_FALSE(prodotti().columnExists("Prodotti", "marcatura"));
  EXPECT_EQ(prompter->lastStyle() & 0xF00, ui::vbDefaultButton2);

  prompter->expectMsgBox(Contains("Vuoi marcare"), ui::vbYes).expectMsgBox("operazione completata");
  QTest::mouseClick(testsupport::controlNamed(w, "SSC_Marca"), Qt::LeftButton);
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(campo(prodotti(), c.key, "marcatura").toInt(), c.marcato ? 1 : 0);
    EXPECT_EQ(prodotti().scalar("SELECT marcatura FROM InfoTlxMot WHERE key = ?", {c.key}).toInt(), c.marcato ? 1 : 0);
  }
  // A second marking, of product 4 only, clears the mark of 1.
  EXPECT_EQ(products::marcaProdotti({4}), 1);
  EXPECT_EQ(campo(prodotti(), 1, "marcatura").toInt(), 0);
  EXPECT_EQ(campo(prodotti(), 4, "marcatura").toInt(), 1);
  prodotti().exec("CREATE TRIGGER rifiuta BEFORE UPDATE ON Prodotti WHEN NEW.key = 4 BEGIN SELECT RAISE(ABORT, 'no'); END");
  prompter->expectMsgBox(Contains("Vuoi marcare"), ui::vbYes).expectMsgBox(Contains("Errore in Marca: "));
  QTest::mouseClick(testsupport::controlNamed(w, "SSC_Marca"), Qt::LeftButton);
  EXPECT_EQ(campo(prodotti(), 4, "marcatura").toInt(), 1);  // the previous marks stand
}

// The two tools of the bond data: ISIN, type and date of last value copied (the ISIN blank when
// the product's ISIN or its date of last value is missing, the row's own date kept when the
// product has none); an orphan row with values and a main-database product stays, with both
// messages; an orphan with neither goes.
TEST_F(DatiRFTest, BondDataTools) {
  catalogo({.key = 1, .isin = "IT0001", .tipo = kObbligazione});
  prodotti().exec("UPDATE Prodotti SET DataUltValore = NULL WHERE key = 1");
  catalogo({.key = 2, .isin = QVariant(), .tipo = 12});
  prodotti().exec("UPDATE Prodotti SET DataUltValore = '2019-03-01' WHERE key = 2");
  for (int k : {1, 2, 5, 6}) bond(prodotti(), k, 2, 1, 1);
  prodotti().exec("UPDATE InfoTLXMOT SET DataUltValore = '2018-12-31' WHERE key = 1");
  prodotti().exec("INSERT INTO ValoriProdotti (key, data, valore) VALUES (5, '2019-03-01', 101)");
  copia({.key = 5});

  products::AvanzamentoPannello p;
  QStringList info;
  int massimo = 0;
  p.info = [&](const QString& t) { info << t; };
  p.massimo = [&](int n) { massimo = n; };
  products::allineaInfoTLX(p);
  EXPECT_EQ(massimo, 4);
  EXPECT_EQ(info.last(), "Avvio allin. Tipo, DataUltValore, isin Prodotti->InfoTLX - 4/4");
  auto r = prodotti().first("SELECT * FROM InfoTLXMOT WHERE key = 1");
  EXPECT_EQ(r->text("isin"), " ");
  EXPECT_EQ(r->integer("Tipo"), kObbligazione);
  EXPECT_EQ(r->text("DataUltValore"), "2018-12-31");
  r = prodotti().first("SELECT * FROM InfoTLXMOT WHERE key = 2");
  EXPECT_EQ(r->text("isin"), " ");
  EXPECT_EQ(r->text("DataUltValore"), "2019-03-01");

  prompter->expectMsgBox("key = 5 non è presente in anagrafica ma ha 1 valori presenti nei db Prodotti!\nPer cio non "
                         "verrà cancellato dalla tabella infoTLXMOT")
      .expectMsgBox("key = 5 non è presente in anagrafica ma è presente in dbBrixo!\nPer cui non verrà cancellato "
                    "dalla tabella infoTLXMOT");
  info.clear();
  EXPECT_EQ(products::controllaInfoTLX(p), 2);
  EXPECT_EQ(info.last(), "Controllo Allineamento Prodotti - InfoTLX mancano 2/4");
  EXPECT_EQ(conta(prodotti(), "SELECT COUNT(*) FROM InfoTLXMOT WHERE key = 5"), 1);
  EXPECT_EQ(conta(prodotti(), "SELECT COUNT(*) FROM InfoTLXMOT WHERE key = 6"), 0);
  EXPECT_TRUE(engine::esisteProdotto(5));
  EXPECT_FALSE(engine::esisteProdotto(6));
}

// The sample office of a new installation: its bonds name their coupon type ("Fisso" for the
// government bond and the local bank's bond, "Variabile" for the floating-rate one), so the exit
// lists nothing, nor does the administrator's check of the catalogue or a movement's check of the
// personal bond. A bond left at the first entry, "Non definito", is what the list is for.
TEST(DatiRFEsempio, TheSampleOfficeHasNoIncompleteBond) {
  testsupport::TempInstallation inst;
  testsupport::ScriptedPrompter p;
  sample::riempiUfficioEsempio(inst.programFolder(), inst.dataFolder());
  inst.openDatabases();
  EXPECT_FALSE(shell::hooks().controllaProdottiRF(0, 0));
  EXPECT_FALSE(controllaProdottiRF(1, 0));
  EXPECT_FALSE(controllaProdottiRF(2, 3000002));
  EXPECT_EQ(engine::descrTipoCoupon("1"), "Non definito");
  EXPECT_EQ(engine::descrTipoCoupon(db::Connection(shell::cnProdotti).scalar("SELECT tipocoupon FROM InfoTLXMOT WHERE key = 107").toString()),
            "Fisso");

  db::Connection(shell::cnProdotti).exec("UPDATE InfoTLXMOT SET tipocoupon = 1 WHERE key = 107");
  EXPECT_TRUE(controllaProdottiRF(0, 0));
  ASSERT_EQ(engine::state().numElencoCondiviso, 1);
  EXPECT_EQ(engine::state().elencoCondiviso[0][0].toLongLong(), 107);
}

// For a screenshot: the list with "Marca" offered.
TEST_F(DatiRFTest, DISABLED_Vetrina) {
  catalogo({.key = 7, .isin = "IT0005083057", .descr = "BTP 1,65% 2032", .tipo = kObbligazione});
  catalogo({.key = 8, .isin = "IT0005170839", .descr = "BTP 1,60% 2026", .tipo = kObbligazione});
  movimento(7);
  movimento(8);
  ASSERT_TRUE(controllaProdottiRF(0, 0));
  products::elencoProdRFNulli::setFMarca(true);
  forms::show("elencoProdRFNulli");
  vetrina();
}

}  // namespace
}  // namespace productstest
