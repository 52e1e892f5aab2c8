// The verification of a proposal against the composition at its date, with no window: the
// office of tests/allocation/Proposte.h, figures worked by hand.
#include <gtest/gtest.h>

#include "allocation/ListaProposte.h"
#include "allocation/Proposte.h"
#include "allocation/Verifica.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "returns/Composizione.h"
#include "shell/Databases.h"
#include "shell/State.h"
#include "tests/allocation/Proposte.h"
#include "tests/support/SecondaPostazione.h"

using namespace alloctest;
using allocation::ElementoProposta;
using allocation::Marca;
using allocation::ModoElemento;

namespace {

const QDate kData(2024, 12, 31);

ElementoProposta el(qint64 prod, bool vendita, ModoElemento modo, double quote, double importo) {
  ElementoProposta e;
  e.codProd = prod;
  e.vendita = vendita;
  e.modo = modo;
  e.quote = quote;
  e.importo = importo;
  return e;
}

const allocation::RigaNuovaComp* riga(const allocation::NuovaComposizione& c, qint64 prod) {
  for (const auto& r : c.righe)
    if (r.celle[1] == QString::number(prod)) return &r;
  return nullptr;
}

QString celle(const allocation::NuovaComposizione& c, qint64 prod, std::initializer_list<int> colonne) {
  const auto* r = riga(c, prod);
  if (!r) return "assente";
  QStringList t;
  for (int col : colonne) t << r->celle[col];
  return t.join("|");
}

struct Verifica : ::testing::Test {
  Ufficio uff;
};

TEST_F(Verifica, CompositionBeforeTheProposalKeepsTheFiguresTheSaveStores) {
  const auto c = allocation::composizionePrimaDellaProposta(1, kData);
  ASSERT_EQ(c.righe.size(), 2u);
  EXPECT_EQ(celle(c, 101, {0, 3, 7, 8, 11, 12, 16, 18, 20, 27, 28, 29, 31}),
            "1|Fondo Euro|100,0000|1.250,00|100|1250|93,42|1.000,00|250,00|1250|1.000,00|250,00|12,5");
  EXPECT_EQ(c.lblCont, QString::fromUtf8("Prodotti 2 per € 1.338,00"));
  const auto prima = allocation::valoriPrima(c, 101);
  EXPECT_DOUBLE_EQ(prima.valorePrec, 1250);
  EXPECT_DOUBLE_EQ(prima.CTVPrec, 1000);
  EXPECT_DOUBLE_EQ(prima.variazionePrec, 250);
  EXPECT_EQ(prima.REGPrec, returns::numeroCella(riga(c, 101)->celle[9]));
  EXPECT_DOUBLE_EQ(allocation::valoriPrima(c, 103).valorePrec, 0);
}

// Another workstation corrects the purchase of 101 (120 units for 1.200,00) after the
// composition was computed and before the save: the save computes it again inside its write
// and stores the figures before as a quiet run on the corrected portfolio gives them.
TEST_F(Verifica, TheSaveStoresTheFiguresBeforeAsItsWriteFindsThePortfolio) {
  const db::Stato letto = allocation::statoComposizione();
  const auto c = allocation::composizionePrimaDellaProposta(1, kData);
  const allocation::ValoriPrimaPerProdotto mostrati{{101, allocation::valoriPrima(c, 101)}};
  ASSERT_DOUBLE_EQ(mostrati.at(101).valorePrec, 1250);
  testsupport::SecondaPostazione altra(shell::state().percorsoDbBrixo,
                                       "UPDATE ProdottiMovimenti SET quote = 120, quoteDopoOp = 120, importo = 1200 "
                                       "WHERE codport = 1 AND codprod = 101");
  ASSERT_TRUE(altra.salva(1).tutteRiuscite());
  allocation::Elemento e;
  e.codProd = 101;
  e.importo = 100;
  e.seq = "10";
  const qint64 key = allocation::inserisciProposta({1, kData, "Prova", "", -100, false, {}}, {e}, mostrati, letto);
  const auto quieta = allocation::valoriPrima(allocation::composizionePrimaDellaProposta(1, kData), 101);
  const auto r = db::Connection(shell::cnDbBrixo).first("SELECT * FROM AssetElementi WHERE keyTestata = ?", {key});
  ASSERT_TRUE(r);
  EXPECT_DOUBLE_EQ(r->number("valorePrec"), 1500);
  EXPECT_DOUBLE_EQ(r->number("valorePrec"), quieta.valorePrec);
  EXPECT_DOUBLE_EQ(r->number("CTVPrec"), quieta.CTVPrec);
  EXPECT_DOUBLE_EQ(r->number("variazionePrec"), quieta.variazionePrec);
  EXPECT_DOUBLE_EQ(r->number("REGPrec"), quieta.REGPrec);
}

// An element's volatility is stored with the proposal too: 14,28 a year for 105 at the
// proposal date (prodottoAltalena). Another workstation corrects its values to a flat 100
// after the volatility was computed and before the save: the save stores 0,00, the volatility
// of the values its write finds, as a quiet run on the corrected values gives it.
TEST_F(Verifica, TheSaveStoresTheVolatilityOfTheValuesItsWriteFinds) {
  prodottoAltalena(105);
  const db::Connection prodotti(shell::cnProdotti);
  const db::Stato letto = allocation::statoComposizione();
  allocation::Elemento e;
  e.codProd = 105;
  e.importo = 1000;
  e.seq = "10";
  e.volatilita = allocation::volatilitaElemento(105, kData);
  ASSERT_DOUBLE_EQ(e.volatilita, 14.28);
  testsupport::SecondaPostazione altra(prodotti.path(), "UPDATE ValoriProdotti SET valore = 100 WHERE key = 105");
  ASSERT_TRUE(altra.salva(1).tutteRiuscite());
  const qint64 key = allocation::inserisciProposta({1, kData, "Prova", "", -1000, false, {}}, {e}, {}, letto);
  EXPECT_DOUBLE_EQ(
      db::Connection(shell::cnDbBrixo).scalar("SELECT volatilita FROM AssetElementi WHERE keyTestata = ?", {key}).toDouble(),
      0);
  EXPECT_DOUBLE_EQ(allocation::volatilitaElemento(105, kData), 0);
}

TEST_F(Verifica, PurchasesAndSalesOfHeldProductsMarkTheirRows) {
  // 500,00 more of 101 by amount (40 units at 12,50), every unit of 102 by units.
  const auto v = allocation::verificaProposta(1, kData,
                                              {el(101, false, ModoElemento::Euro, 0, 500),
                                               el(102, true, ModoElemento::Quote, 8, 88)});
  ASSERT_FALSE(v.esito.rifiutata);
  const auto& c = v.composizione;
  EXPECT_EQ(celle(c, 101, {7, 8, 11, 12, 16, 27}), "140,0000|1.750,00|100|1250|100,00|1250");
  EXPECT_EQ(riga(c, 101)->marca, Marca::Aumento);
  // Sold out: still a row, still counted.
  EXPECT_EQ(celle(c, 102, {7, 8, 16}), "0,0000|0,00|0,00");
  EXPECT_EQ(riga(c, 102)->marca, Marca::Venduto);
  EXPECT_EQ(c.lblCont, QString::fromUtf8("Prodotti 2 per € 1.750,00"));

  // Units only: the units change, the value stays; a partial sale by amount falls.
  const auto w = allocation::verificaProposta(1, kData,
                                              {el(101, false, ModoElemento::Quote, 10, 0),
                                               el(102, true, ModoElemento::Euro, 0, 22)});
  ASSERT_FALSE(w.esito.rifiutata);
  EXPECT_EQ(celle(w.composizione, 101, {7, 8}), "110,0000|1.250,00");
  EXPECT_EQ(celle(w.composizione, 102, {7, 8}), "6,0000|66,00");
  EXPECT_EQ(riga(w.composizione, 102)->marca, Marca::Diminuzione);
}

TEST_F(Verifica, AnOversellIsRefusedInEveryMode) {
  // 102 holds 8 units worth 11,00: selling 10 is refused by units, by amount and by both.
  const QString messaggio = QString::fromUtf8(
      "Per il prodotto \"Fondo Bilanciato\"\r\nle quote proposte di vendita sono superiori a quelle "
      "esistenti pari a 8,0000");
  for (const auto& e : {el(102, true, ModoElemento::Quote, 10, 110), el(102, true, ModoElemento::Euro, 0, 110),
                        el(102, true, ModoElemento::EuroQuote, 10, 105)}) {
    const auto v = allocation::verificaProposta(1, kData, {el(101, false, ModoElemento::Euro, 0, 100), e});
    EXPECT_TRUE(v.esito.rifiutata) << static_cast<int>(e.modo);
    EXPECT_EQ(v.esito.messaggio, messaggio);
    EXPECT_EQ(v.esito.codProd, 102);
  }
  // The units are compared as shown: 8 held, 8,00001 typed is a sell-out, not an oversell.
  EXPECT_FALSE(allocation::verificaProposta(1, kData, {el(102, true, ModoElemento::Quote, 8.00001, 88)}).esito.rifiutata);
}

TEST_F(Verifica, ASaleOfAProductNotHeldIsRefused) {
  for (const auto& e : {el(103, true, ModoElemento::Euro, 0, 100), el(103, true, ModoElemento::Quote, 5, 100)}) {
    const auto v = allocation::verificaProposta(1, kData, {e});
    EXPECT_TRUE(v.esito.rifiutata);
    EXPECT_EQ(v.esito.messaggio, QString::fromUtf8("Il prodotto \"Fondo Nuovo\"\r\nnon si può vendere perchè non "
                                                   "presente nel portafoglio attuale!"));
  }
}

TEST_F(Verifica, FirstPurchasesIntoAnEmptyComposition) {
  // Portfolio 2 holds nothing: 103 by amount takes row 1 with the units derived to two
  // decimals, 101 by units is appended as row 2 with the units as typed.
  auto e1 = el(103, false, ModoElemento::Euro, 0, 1000);
  e1.titolo = "Fondo Nuovo (titolo dell'elemento)";
  const auto v = allocation::verificaProposta(2, kData, {e1, el(101, false, ModoElemento::Quote, 10, 125)});
  ASSERT_FALSE(v.esito.rifiutata);
  const auto& c = v.composizione;
  ASSERT_EQ(c.righe.size(), 2u);
  EXPECT_EQ(celle(c, 103, {0, 3, 4, 5, 7, 8, 11, 16, 27, 31}),
            "1|Fondo Nuovo (titolo dell'elemento)|IT0000000103|EUR|50,00|1.000,00||88,89||20");
  EXPECT_EQ(celle(c, 101, {0, 7, 8, 16, 31}), "2|10,0000|125,00|11,11|12,5");
  EXPECT_EQ(riga(c, 103)->marca, Marca::Nuovo);
  EXPECT_EQ(c.lblCont, QString::fromUtf8("Prodotti 2 per € 1.125,00"));
  EXPECT_DOUBLE_EQ(allocation::valoriPrima(c, 103).valorePrec, 0);
}

TEST_F(Verifica, ABondBoughtByAmountTakesUnitsOfNominal) {
  // 98 clean + net accrued of the half-year coupon: the unit value is per unit of nominal, so
  // 9.950,00 buy roughly 10.000 of nominal rather than about 100.
  const auto v = allocation::verificaProposta(2, kData, {el(104, false, ModoElemento::Euro, 0, 9950)});
  ASSERT_FALSE(v.esito.rifiutata);
  const double unitario = returns::numeroCella(riga(v.composizione, 104)->celle[31]);
  EXPECT_GT(unitario, 0.98);
  EXPECT_LT(unitario, 1.0);
  EXPECT_EQ(riga(v.composizione, 104)->celle[7], text::formatMoney(9950 / unitario));
}

TEST_F(Verifica, NoElementsLeavesTheComposition) {
  const auto prima = allocation::composizionePrimaDellaProposta(1, kData);
  const auto v = allocation::verificaProposta(1, kData, {});
  ASSERT_FALSE(v.esito.rifiutata);
  ASSERT_EQ(v.composizione.righe.size(), prima.righe.size());
  for (size_t i = 0; i < prima.righe.size(); ++i) EXPECT_EQ(v.composizione.righe[i].celle, prima.righe[i].celle);
  EXPECT_EQ(v.composizione.lblCont, prima.lblCont);
}

}  // namespace
