// Portfolio value at a date and cash balances, product reference lookups, running an outside program.
#include <QFile>
#include <QWidget>

#include "engine/Cedole.h"
#include "engine/Errore.h"
#include "engine/Esegui.h"
#include "engine/Movimenti.h"
#include "engine/Portafoglio.h"
#include "engine/Riferimenti.h"
#include "platform/forms/Forms.h"
#include "shell/Oggi.h"
#include "tests/engine/Fixture.h"

using namespace enginetest;
using engine::state;

namespace {

// Checks portfolio valuation, cash balances, catalogue look-ups, key swaps and the launching of an
// outside program against real databases in a temporary installation. The fixture first writes a
// small catalogue of funds and bonds, then opens the databases; each test adds its own movements
// and cash. Product movements go through a recalculation before they are valued. Many engine calls
// return one figure and leave the rest in the shared engine state (class rows, cash, index value),
// so a test must read that state before the next call overwrites it. Expected figures are worked
// out by hand from the prices and dates set here.
struct Portafoglio : EngineTest {
  void SetUp() override {
    sample::Catalogo cat = catalogo();
    for (int key : {50, 51, 53, 54, 55})
      cat.prodotto({key, QString("Fondo %1").arg(key), QString("IT00000000%1").arg(key)});
    cat.valore(50, d(2016, 6, 1), 12.0);
    cat.valore(51, d(2016, 6, 1), 11.0);
    cat.valore(53, d(2016, 6, 1), 9.0);
    cat.valore(54, d(2016, 5, 1), 8.0);  // older than its latest movement
    cat.valore(55, d(2016, 6, 1), 10.0);
    // Two bonds that differ only in key and maturity: 52 runs to 15/06/2020, 56 ended on
    // 15/06/2015. Their price stays at 100 every month, so whatever a valuation shows above the
    // nominal is accrued coupon.
    for (int key : {52, 56}) {
      cat.prodotto({key, QString("Obbligazione %1").arg(key), QString("IT00000000%1").arg(key), "EUR", 13, 1, 1, 1});
      for (int y = 2013; y <= 2016; ++y)
        for (int m = 1; m <= 12; ++m) cat.valore(key, d(y, m, 1), 100.0);
      sample::Obbligazione o;
      o.key = key;
      o.numCedole = 1;
      o.cedola = 4;
      o.tasso = 4;
      o.data1 = "0615";
      o.dataScadenza = key == 52 ? d(2020, 6, 15) : d(2015, 6, 15);
      o.dataEmissione = o.dataScadenza.addYears(-10);
      cat.obbligazione(o);
    }
    // The catalogue has to be written before the databases are opened, since the tests read it
    // through those connections.
    cat.scrivi();
    apri();
  }
};

}  // namespace

TEST_F(Portafoglio, ValueOfTheProductsAtADate) {
  sample::Ufficio uff(inst.dataFolder());
  // Products 50 and 51 share class 9, so their 1,200 and 550 must come back as one row of 1,750;
  // the products without a class set here end up in class 1.
  uff.classeProdotto(50, 9);
  uff.classeProdotto(51, 9);
  movimento(1, 50, d(2016, 3, 1), 1000, 100);
  movimento(1, 51, d(2016, 2, 1), 500, 50);
  // Bought and sold in full: 10 units less 10 leaves none, so product 53 must add nothing although
  // it has a price.
  movimento(1, 53, d(2016, 4, 1), 100, 10);
  movimento(1, 53, d(2016, 5, 1), -100, -10);
  movimento(1, 52, d(2016, 3, 1), 10000, 10000, 100);
  // The catalogue price of 8.0 dates from 01/05, before this movement, so the movement's own price
  // applies: 100 x 7.77 = 777, not 800.
  movimento(1, 54, d(2016, 6, 1), 700, 100, 7.77);
  // Sold without having been bought: -5 units at 10.0 are worth -50.
  movimento(1, 55, d(2016, 6, 1), -50, -5);
  for (int p : {50, 51, 53, 52, 54, 55}) ASSERT_TRUE(engine::ricalcolaQuoteProdotto(1, p, true));
  // A leftover value on a position with no units. If the valuation went by this column instead of
  // by the units, the total would be off by the 5 written here.
  principale().exec("UPDATE ProdottiMovimenti SET valoreDopoOp = 5 WHERE codprod = 53");  // closed by its units
  uff.pct(1, d(2016, 6, 1), 10000, d(2016, 8, 30), 10100);
  engine::ricalcolaQuotePCT(1);

  // The bond on 02/07/2016: next coupon 15/06/2017, accrued 4 x 17 / 365 = 0.1863 gross, 0.1490 net.
  const double obbligazione = 10000 * (0.1490 + 100) / 100;
  // The daily interest is rounded to four decimals before it is multiplied: 100 / 90 = 1.1111,
  // times 31 = 34.4441. The unrounded 34.4444 would miss the 1e-6 tolerance.
  const double pct = 10000 + 31 * 1.1111;  // 10,000.00 to 10,100.00 over 90 days, 31 days on
  const double totale = engine::valoreProdottiPortafoglio(1, "02/07/2016");
  // 1,200 + 550 + 10,014.90 + 777 + 10,034.4441 - 50 = 22,526.3441.
  EXPECT_NEAR(totale, 1200 + 550 + obbligazione + 777 + pct - 50, 1e-6);
  // Rows count from 1, with the class in column 1 and its value in column 2. Class 9 stands before
  // class 1 here, so the rows cannot be assumed to follow the class number.
  ASSERT_EQ(state().numRigheMatrice, 2);
  EXPECT_EQ(state().matrice[1][1].toLongLong(), 9);
  EXPECT_NEAR(state().matrice[1][2].toDouble(), 1750, 1e-9);
  EXPECT_EQ(state().matrice[2][1].toLongLong(), 1);
  // The -50 of product 55 is missing from this row though it is in the total: the class rows add
  // up to 50 more than the returned value.
  EXPECT_NEAR(state().matrice[2][2].toDouble(), obbligazione + 777 + pct, 1e-6);

  EXPECT_DOUBLE_EQ(engine::valorePCTAllaData(1, "02/07/2016"), pct);
  EXPECT_DOUBLE_EQ(engine::valorePCTAllaData(1, "01/06/2016"), 0);  // the purchase day
  EXPECT_DOUBLE_EQ(engine::valorePCTAllaData(1, "30/08/2016"), 0);  // the repayment day

  // The first movement is dated 01/02/2016. The call must also reset the row count left at 2 by
  // the valuation above.
  EXPECT_DOUBLE_EQ(engine::valoreProdottiPortafoglio(1, "31/01/2016"), 0);  // nothing yet
  EXPECT_EQ(state().numRigheMatrice, 0);
}

TEST_F(Portafoglio, AHeldBondStaysInPastValues) {
  // Matured last year; valued as it was held in 2014.
  movimento(2, 56, d(2014, 3, 1), 10000, 10000);
  ASSERT_TRUE(engine::ricalcolaQuoteProdotto(2, 56, false));
  const auto r = righe(2, 56);
  EXPECT_GT(r[0].valoreDopoOp, 10000);  // its value at its own date
  const double valore = engine::valoreProdottiPortafoglio(2, "01/07/2014");
  EXPECT_GT(valore, 10000);
  // Wiping the stored value must not change the result, which shows that the valuation works from
  // units, price and accrual when the bond has prices.
  principale().exec("UPDATE ProdottiMovimenti SET valoreDopoOp = 0 WHERE codprod = 56");
  EXPECT_DOUBLE_EQ(engine::valoreProdottiPortafoglio(2, "01/07/2014"), valore);
}

TEST_F(Portafoglio, CashBalanceAndGlobalValue) {
  sample::Ufficio uff(inst.dataFolder());
  uff.portafoglio({1, "Uno", 1});
  // The third value is the portfolio's state, 1 for the first and 3 for the second; the calls
  // below that take a state filter on it, and 0 there means no filter.
  uff.portafoglio({2, "Due", 3});
  const qint64 primo = uff.movimentoCassa(1, d(2016, 1, 4), 5000);
  // The last argument is the kind of cash movement. This one and the next are charges: they lower
  // the cash like a withdrawal and are also added up on their own by totaleOneriPortafoglio.
  const qint64 bollo = uff.movimentoCassa(1, d(2016, 3, 1), -12.345, 1);
  uff.movimentoCassa(1, d(2016, 3, 1), -0.004, 2);
  uff.movimentoCassa(1, d(2016, 8, 1), 100);
  uff.movimentoCassa(2, d(2016, 2, 1), 300);
  movimento(1, 50, d(2016, 3, 1), 1000, 100);
  movimento(1, 50, d(2016, 4, 1), -300, -20);
  ASSERT_TRUE(engine::ricalcolaQuoteProdotto(1, 50, false));

  ASSERT_TRUE(engine::saldoLiquidita("1", "15/06/2016"));
  // Purchases take cash out and sales put it back, so 1,000 - 300 = 700 leaves the account: 5,000
  // - 12.349 - 700 = 4,287.651. The 100 of 01/08 falls after the date.
  const double liquidita = 5000 - 12.345 - 0.004 - (1000 - 300);
  EXPECT_NEAR(state().liquidita, liquidita, 1e-9);
  // A portfolio with no movements is not a failure: the call answers true and replaces the
  // previous balance with 0. Only the impossible date below gives false.
  ASSERT_TRUE(engine::saldoLiquidita("7", "15/06/2016"));
  EXPECT_DOUBLE_EQ(state().liquidita, 0);
  EXPECT_FALSE(engine::saldoLiquidita("1", "31/02/2016"));
  // Both "0" and an empty code stand for all portfolios. Product movements are not part of this
  // total, so the 700 spent on units is not taken off.
  EXPECT_NEAR(engine::totaleMovimentiCassa("0", "15/06/2016", 0), 5000 - 12.345 - 0.004 + 300, 1e-9);
  EXPECT_NEAR(engine::totaleMovimentiCassa("", "15/06/2016", 3), 300, 1e-9);
  // The charges add up to -12.349 and come back rounded to cents, while the balances above keep
  // the full decimals.
  EXPECT_NEAR(engine::totaleOneriPortafoglio(1), -12.35, 1e-12);

  // 80 units are left after the sale, at the price of 01/06: 960 + 4,287.651 = 5,247.651.
  EXPECT_NEAR(engine::valorePortafoglioAllaData(1, "15/06/2016"), 80 * 12.0 + liquidita, 1e-9);
  EXPECT_NEAR(state().liquidita, liquidita, 1e-9);
  uff.valoreGlobale(1, d(2016, 6, 30), 12345.67);
  // A marker value: if the recorded total did not short-cut the calculation, the cash would be
  // worked out again and overwrite it.
  state().liquidita = -1;
  EXPECT_DOUBLE_EQ(engine::valorePortafoglioAllaData(1, "30/06/2016"), 12345.67);
  EXPECT_DOUBLE_EQ(state().liquidita, -1);  // a recorded value changes no result

  // Cash before a movement: by date, the movement entered last first within a day.
  EXPECT_DOUBLE_EQ(engine::saldoCassaPrimaDelMovimento("1", primo, 0), 0);
  // The -0.004 of the same day was entered after the stamp duty, so it counts as coming before it.
  // The 1,000 spent on units that day is not deducted, as only cash movements are walked.
  EXPECT_NEAR(engine::saldoCassaPrimaDelMovimento("1", bollo, 0), 5000 - 0.004, 1e-9);
  // The 300 is dated 01/02, later than the movement asked about, and still counts: with portfolio
  // 1 filtered out that movement is not among the rows walked.
  EXPECT_NEAR(engine::saldoCassaPrimaDelMovimento("0", primo, 3), 300, 1e-9);  // the state leaves portfolio 1 out
}

TEST_F(Portafoglio, SmallLookupsOfThePortfolioViews) {
  sample::Ufficio uff(inst.dataFolder());
  uff.portafoglio({1, "Uno", 1, 1});
  // The flag chooses the form of the answer: false gives the stored code, true its letter, 1 being
  // "P" and 2 "T".
  EXPECT_EQ(engine::tipoGestionePortafoglio(1, false).toInt(), 1);
  EXPECT_EQ(engine::tipoGestionePortafoglio(1, true).toString(), "P");
  EXPECT_EQ(engine::tipoGestionePortafoglio(9, true).toInt(), 0);
  EXPECT_TRUE(engine::tipoGestione(1, 2));
  EXPECT_EQ(engine::tipoGestionePortafoglio(1, true).toString(), "T");
  EXPECT_TRUE(engine::tipoGestione(9, 2));  // no such portfolio: nothing written
  EXPECT_EQ(engine::descrTipoMovimento(5), "Spese di consulenza");
  EXPECT_EQ(engine::descrTipoMovimento(6), "");
  // Same amount and date as the sale below; only the units and the last argument, the coupon mark,
  // tell the two apart.
  const qint64 cedola = movimento(1, 52, d(2016, 6, 15), -320, 0, 0, 1);
  const qint64 vendita = movimento(1, 50, d(2016, 6, 15), -320, -20);
  EXPECT_EQ(engine::descrTipoMovimentoProdotto(QString::number(cedola)), "Rimborso cedola");
  EXPECT_EQ(engine::descrTipoMovimentoProdotto(QString::number(vendita)), "Vendita quote");
  EXPECT_EQ(engine::descrTipoMovimentoProdotto("999"), "");

  forms::registerForm("calcolaTWRR", [] { return new QWidget; });
  // A registered form is not yet an open one; it counts as open only once loaded, and its name is
  // matched without regard to case.
  EXPECT_FALSE(engine::formAperta("calcolaTWRR"));
  forms::load("calcolaTWRR");
  EXPECT_TRUE(engine::formAperta("CALCOLAtwrr"));
  forms::unload("calcolaTWRR");
  // The registration is made by this test, so it is taken back here and does not carry over to
  // later tests.
  forms::unregisterForm("calcolaTWRR");
}

TEST_F(Portafoglio, ProductReferenceLookups) {
  const db::Connection prod = prodotti();
  const db::Connection cn = principale();
  // The leading zeros matter: the code is compared as text, so looking up 12345 does not find
  // '0012345', while 777 finds '777'.
  prod.exec("UPDATE Prodotti SET item0 = '0012345', TER = 0.8, escluso = 'x' WHERE key = 50");
  prod.exec("UPDATE Prodotti SET item0 = '777' WHERE key = 51");
  prod.exec("INSERT INTO DenomValute (CodValuta, nome, Item0) VALUES ('USD', 'Dollaro', '2')");
  // This product lives in the main database, not in the catalogue, and the look-ups in both
  // directions must still reach it.
  cn.exec("INSERT INTO Prodotti (key, item0, descr, valuta, tipo) VALUES (3000001, '888', 'Polizza', 'EUR', 1)");
  EXPECT_EQ(engine::chiaveDaItem0(12345), "");
  EXPECT_EQ(engine::chiaveDaItem0(777), "51");
  EXPECT_EQ(engine::chiaveDaItem0(888), "3000001");
  EXPECT_EQ(engine::item0DaChiave("3000001"), "888");
  EXPECT_EQ(engine::item0DaValuta("USD"), "2");
  EXPECT_EQ(engine::terProdotto(50, 1).toDouble(), 0.8);
  EXPECT_EQ(engine::terProdotto(51, 1).toString(), "Non definito");
  EXPECT_TRUE(engine::prodottoEscluso(50));
  EXPECT_FALSE(engine::prodottoEscluso(51));
  // Only the catalogue counts here: the 3000001 added to the main database does not become the
  // last key.
  EXPECT_EQ(engine::ultimaChiaveProdotto(), 56);

  // With 0 the user's own figure is asked for, not the 0.8 of the catalogue, and there is none
  // yet.
  EXPECT_EQ(engine::terProdotto(50, 0).toString(), "Non definito");
  EXPECT_EQ(engine::tipoClienteProdotto(50), 1);
  // The last argument picks the field, 1 for the client type and 0 for the TER. Writing one
  // creates the row with the other at its default, which for the TER is -1, read back as not
  // defined.
  EXPECT_TRUE(engine::scriviInfoProdotto(50, 3, 1));
  EXPECT_EQ(cn.scalar("SELECT TER FROM InfoProdotti WHERE key = 50").toDouble(), -1);
  EXPECT_EQ(engine::tipoClienteProdotto(50), 3);
  EXPECT_TRUE(engine::scriviInfoProdotto(50, 1.5, 0));
  EXPECT_EQ(engine::terProdotto(50, 0).toDouble(), 1.5);
  // Putting both fields back to their defaults, -1 and then 1, must remove the row rather than
  // leave one that says nothing.
  EXPECT_TRUE(engine::scriviInfoProdotto(50, -1, 0));
  EXPECT_TRUE(engine::scriviInfoProdotto(50, 1, 1));
  EXPECT_FALSE(cn.first("SELECT 1 FROM InfoProdotti WHERE key = 50"));  // only defaults: no row
  EXPECT_FALSE(engine::scriviInfoProdotto(50, 1, 7));

  EXPECT_EQ(engine::descrTipologiaUtente(11), "Azioni");
  EXPECT_EQ(engine::macroDiTipologia(11), 1);
  EXPECT_EQ(engine::macroDiTipologia(99), -1);
  EXPECT_EQ(engine::descrMacroTipologia(2), "Azionario");
  EXPECT_EQ(engine::descrMacroTipologia(99), "");

  EXPECT_FALSE(engine::inElencoTipi(3));
  state().elencoTipiScelti = {1, 3, 0};
  EXPECT_TRUE(engine::inElencoTipi(3));
  EXPECT_FALSE(engine::inElencoGestori(3));

  EXPECT_TRUE(engine::inserisciProdotto(3000002, " ", " ", "1", "Nuovo", "EUR", 1, " ", 1, " ", 1, 0, ""));
  // A key already in use is refused and the first row keeps its description.
  EXPECT_FALSE(engine::inserisciProdotto(3000002, " ", " ", "1", "Altro", "EUR", 1, " ", 1, " ", 1, 0, ""));
  EXPECT_EQ(cn.scalar("SELECT descr FROM Prodotti WHERE key = 3000002").toString(), "Nuovo");
}

TEST_F(Portafoglio, IndicesAndPersonalIndices) {
  sample::Catalogo cat = catalogo();
  cat.indice(1, "Indice Dollari", "USD");
  cat.indice(2, "Indice Strano", "XYZ");
  cat.valoreIndice(1, d(2016, 3, 1), 1200);
  cat.valoreIndice(2, d(2016, 3, 1), 500);
  cat.valuta("USD", "Dollaro");
  cat.cambio("USD", d(2016, 3, 1), 1.2);
  cat.scrivi();
  engine::valoreIndiceEUR(1, "15/03/2016");
  EXPECT_DOUBLE_EQ(state().valoreEuroIndice, 1000);
  // Zero has to be written to the state; otherwise the 1000 of the previous call would pass for
  // this date's value.
  engine::valoreIndiceEUR(1, "15/02/2016");  // before its first value
  EXPECT_DOUBLE_EQ(state().valoreEuroIndice, 0);
  engine::valoreIndiceEUR(2, "15/03/2016");  // not a known currency: a euro index
  EXPECT_DOUBLE_EQ(state().valoreEuroIndice, 500);
  EXPECT_EQ(engine::descrIndice(1), "Indice Dollari");
  EXPECT_EQ(engine::descrIndice(9), "!!!Errore!!!");
  EXPECT_EQ(engine::valutaIndice(9), "");

  const db::Connection cn = principale();
  sample::Ufficio uff(inst.dataFolder());
  uff.portafoglio({1, "Uno"});
  cn.exec("INSERT INTO IndiciPersonaliMaster (key, denominazione) VALUES (4, 'Mio indice')");
  cn.exec("UPDATE Portafogli SET keyIndicePers = 4 WHERE codPort = 1");
  EXPECT_EQ(engine::ultimaChiaveIndicePers(), 4);
  EXPECT_EQ(engine::indicePersPortafoglio(1), 4);
  EXPECT_EQ(engine::nomeIndicePers(4), "Mio indice");
  // The argument is the portfolio's code, not the index key: 1 clears the link to index 4. A code
  // that matches no portfolio still answers true.
  EXPECT_TRUE(engine::azzeraKeyIndiceMasterInPortafogli(1));
  EXPECT_EQ(engine::indicePersPortafoglio(1), 0);
  EXPECT_TRUE(engine::azzeraKeyIndiceMasterInPortafogli(9));
}

// The values of an index at many dates, read at once, are those of the look-up at each date: a
// dollar index converted at each date's nearest rate, a date before its first value, a stored 0,
// dates out of order and repeated, a currency not known.
TEST_F(Portafoglio, IndexValuesAtManyDatesAreThoseOfEachDate) {
  sample::Catalogo cat = catalogo();
  cat.indice(1, "Indice Dollari", "USD");
  cat.indice(2, "Indice Strano", "XYZ");
  cat.valoreIndice(1, d(2016, 3, 1), 1200);
  // A stored 0 is a value like the others: 12/03 and 14/03 must give 0 and not fall back to the
  // 1200 of 01/03.
  cat.valoreIndice(1, d(2016, 3, 10), 0);
  cat.valoreIndice(1, d(2016, 3, 20), 1500);
  cat.valoreIndice(2, d(2016, 3, 1), 500);
  cat.valuta("USD", "Dollaro");
  cat.cambio("USD", d(2016, 3, 1), 1.2);
  cat.cambio("USD", d(2016, 3, 15), 1.25);
  cat.cambio("USD", d(2016, 12, 1), 1.5);
  cat.scrivi();
  const std::vector<QDate> date{d(2016, 3, 20), d(2016, 2, 15), d(2016, 3, 5), d(2016, 3, 12),
                                d(2016, 3, 5),  d(2016, 3, 1),  d(2016, 3, 14), d(2016, 12, 31)};
  // Worked by hand: 1.200 / 1,2 before 15/03, 1.500 / 1,25 from the 20th (the rate of the 15th
  // nearer), at 31/12 the same 1.500 at that day's rate, 1,5; nothing before the first value nor
  // over the stored 0.
  EXPECT_EQ(engine::valoriIndiceEUR(1, date), (std::vector<double>{1200, 0, 1000, 0, 1000, 1000, 0, 1000}));
  // Key 9 is not in the catalogue; both ways of reading must agree on it too, with one value per
  // date asked.
  for (qint64 key : {1, 2, 9}) {
    const std::vector<double> v = engine::valoriIndiceEUR(key, date);
    ASSERT_EQ(v.size(), date.size());
    for (size_t i = 0; i < date.size(); ++i) {
      // The single look-up answers only through the state, so it is compared at once, and exactly:
      // the two ways must give the same double, not a close one.
      engine::valoreIndiceEUR(key, text::toDisplay(date[i]));
      EXPECT_EQ(v[i], state().valoreEuroIndice) << key << " " << text::toDisplay(date[i]).toStdString();
    }
  }
  EXPECT_TRUE(engine::valoriIndiceEUR(1, {}).empty());
}

TEST_F(Portafoglio, SwappingAProductKeyMovesEveryUseOrNone) {
  const db::Connection cn = principale();
  cn.exec("INSERT INTO pac (codProd, codport, descr) VALUES (50, 1, 'Piano')");
  movimento(1, 50, d(2016, 3, 1), 1000, 100);
  cn.exec("INSERT INTO IndiciPersonaliDetail (key, keyMaster, tipo, perc) VALUES (50, 1, 'P', 50), (50, 1, 'I', 50)");
  cn.exec("INSERT INTO AssetElementi (keyTestata, codPort, codProd) VALUES (1, 1, 50)");
  cn.exec("INSERT INTO ListePersonaliDetail (key, seq, keyMaster) VALUES (50, 10, 1)");
  cn.exec("INSERT INTO infoTlxMot (key) VALUES (50)");
  EXPECT_TRUE(engine::prodottoUsato("50"));
  cn.exec("DELETE FROM ProdottiMovimenti");
  EXPECT_TRUE(engine::prodottoUsato("50"));  // in an allocation proposal only
  // Puts back the movement deleted above, so that all the tables counted below hold the product
  // again.
  movimento(1, 50, d(2016, 3, 1), 1000, 100);

  const auto conta = [&](int key) {
    return cn
        .scalar(
            "SELECT (SELECT count(*) FROM pac WHERE codProd = ?) + (SELECT count(*) FROM ProdottiMovimenti "
            "WHERE codprod = ?) + (SELECT count(*) FROM IndiciPersonaliDetail WHERE key = ?) + "
            "(SELECT count(*) FROM AssetElementi WHERE codProd = ?) + (SELECT count(*) FROM "
            "ListePersonaliDetail WHERE key = ?) + (SELECT count(*) FROM infoTlxMot WHERE key = ?)",
            {key, key, key, key, key, key})
        .toInt();
  };
  // The updates before this one would already have been made, so finding key 50 still in pac
  // afterwards shows that they are undone together.
  cn.exec("ALTER TABLE AssetElementi RENAME TO AssetElementiAltrove");  // the fourth update fails
  engine::sostituisciChiaveProdotto(50, 51);
  EXPECT_EQ(cn.scalar("SELECT count(*) FROM pac WHERE codProd = 51").toInt(), 0);  // nothing moved
  cn.exec("ALTER TABLE AssetElementiAltrove RENAME TO AssetElementi");
  // One row in each of six tables plus the second index component makes 7. The table must have its
  // name back first, because the count reads it.
  EXPECT_EQ(conta(50), 7);

  engine::sostituisciChiaveProdotto(50, 51);
  EXPECT_EQ(conta(51), 6);
  EXPECT_EQ(conta(50), 1);  // the index component of another kind keeps its key
}

// A missing program, or a folder in its place, answers false; a program that is there is waited
// for to its end: what it writes last is there when the call returns.
TEST_F(Portafoglio, RunningAnOutsideProgramAndWaiting) {
  // Must run before the script below exists: a request for the .exe name also starts a file of the
  // same name without the extension.
  EXPECT_FALSE(engine::eseguiEAttendi(inst.programFile("BrixoQuote.exe"), "2"));
  EXPECT_FALSE(engine::eseguiEAttendi(inst.programFile("Temp"), "2"));  // a folder

  const QString script = inst.programFile("BrixoQuote");
  QFile f(script);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // Writes one line, pauses, then writes its arguments. A call that returned without waiting would
  // find only the first line in the file.
  f.write("#!/bin/sh\necho avviato > \"$(dirname \"$0\")/risposta.txt\"\nsleep 0.2\n"
          "echo \"$@\" >> \"$(dirname \"$0\")/risposta.txt\"\n");
  f.close();
  // Without the execute permission the script could not be started. The rewrites further down keep
  // the same file, so it is set only once.
  f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
  EXPECT_TRUE(engine::eseguiEAttendi(inst.programFile("BrixoQuote.exe"), "2"));
  QFile risposta(inst.programFile("risposta.txt"));
  ASSERT_TRUE(risposta.open(QIODevice::ReadOnly));  // its last line written before the call returned
  EXPECT_EQ(risposta.readAll(), "avviato\n2\n");

  // A program that crashes or is killed has not done its job: an error, not an ended program.
  // One that ends with an exit code of its own has ended.
  for (const QByteArray& corpo : {QByteArray("kill -9 $$\n"), QByteArray("exit 3\n")}) {
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("#!/bin/sh\n" + corpo);
    f.close();
    const bool ucciso = corpo.startsWith("kill");
    // Both outcomes are checked on each path: a normal return is right only for the script ending
    // with 3, an exception only for the killed one.
    try {
      EXPECT_TRUE(engine::eseguiEAttendi(inst.programFile("BrixoQuote.exe"), "2"));
      EXPECT_FALSE(ucciso) << "a killed program counted as ended";
    } catch (const engine::Errore& e) {
      EXPECT_TRUE(ucciso);
      EXPECT_EQ(e.numero(), engine::err::kAvvio);
      EXPECT_TRUE(e.descrizione().contains("si è interrotto in modo anomalo")) << e.what();
    }
  }
}

TEST(UfficioEsempio, TheNewcomersPortfoliosAreValued) {
  testsupport::TempInstallation inst;
  testsupport::ScriptedPrompter prompter;
  // The sample data must be in place before the databases are opened.
  sample::riempiUfficioEsempio(inst.programFolder(), inst.dataFolder());
  inst.openDatabases();
  const QString oggi = shell::oggi().toString("dd/MM/yyyy");  // the day the sample was made for
  for (int port : {1, 2}) {
    SCOPED_TRACE(port);
    // Repurchase agreements are recorded under keys from codProdPCT up and have their own
    // recalculation below, so they are left out of this loop.
    for (const db::Row& r : db::Connection(shell::cnDbBrixo)
                                .query("SELECT DISTINCT codprod FROM ProdottiMovimenti WHERE codport = ? AND codprod < ?",
                                       {port, engine::codProdPCT}))
      EXPECT_TRUE(engine::ricalcolaQuoteProdotto(port, r.integer("codprod"), false));
    engine::ricalcolaQuotePCT(port);
    EXPECT_GT(engine::valoreProdottiPortafoglio(port, oggi), 10000);
    ASSERT_TRUE(engine::saldoLiquidita(QString::number(port), oggi));
    EXPECT_GT(state().liquidita, 0);
  }
  // The bond's coupons as the regeneration writes them: 20,000 x 4% net of 12.5%, and the
  // redemption with the last coupon at maturity.
  ASSERT_TRUE(engine::ricalcolaQuoteProdotto(1, 107, false));
  ASSERT_TRUE(engine::calcolaRedditoFisso(107, 1));
  const auto r = db::Connection(shell::cnDbBrixo)
                     .first("SELECT min(importo) AS minimo, max(importo) AS massimo FROM ProdottiMovimenti "
                            "WHERE codport = 1 AND codprod = 107 AND cedDiv = 1");
  // Money paid out is negative, so the maximum is the ordinary coupon: 20,000 x 4% = 800, less
  // 12.5% = 700. The minimum is the last payment, 20,000 + 700.
  EXPECT_DOUBLE_EQ(r->number("massimo"), -700);
  EXPECT_DOUBLE_EQ(r->number("minimo"), -20700);
}
