// Bond data at a date, built-in rate tables, coupon indices and indexed coupons.
#include "engine/Obbligazioni.h"
#include "engine/Tabelle.h"
#include "shell/Hooks.h"
#include "tests/engine/Fixture.h"

using namespace enginetest;
using engine::state;

namespace {

struct Obbligazioni : EngineTest {
  void SetUp() override {
    sample::Catalogo cat = catalogo();
    for (int key : {40, 41, 42, 43}) {
      cat.prodotto({key, QString("Obbligazione %1").arg(key), QString("IT00000000%1").arg(key), "EUR", 13, 1, 1, 1});
      for (int y = 2010; y <= 2016; ++y)
        for (int m = 1; m <= 12; ++m) cat.valore(key, d(y, m, 1), 100.0);
    }
    cat.valore(40, d(2016, 3, 1), 95.0);
    cat.scrivi();
    apri();
  }

  // The user's own bond row of the main database.
  void obbligazione(int key, int numCedole, double cedola, const QString& d1, const QString& d2, const QDate& emissione,
                    const QDate& scadenza) {
    sample::Obbligazione o;
    o.key = key;
    o.numCedole = numCedole;
    o.cedola = cedola;
    o.tasso = cedola * numCedole;
    o.data1 = d1;
    o.data2 = d2;
    o.dataEmissione = emissione;
    o.dataScadenza = scadenza;
    sample::Ufficio(inst.dataFolder()).obbligazione(o);
  }
  const engine::CalcoloObbligazione& c() const { return state().CalcoloObbligazione; }
};

}  // namespace

TEST_F(Obbligazioni, AccruedCouponOfASemiAnnualBond) {
  obbligazione(41, 2, 2, "0115", "0715", d(2005, 1, 15), d(2020, 7, 15));
  ASSERT_TRUE(engine::datiObbligazione(41, "15/07/2011"));  // a coupon day counts as the next one
  EXPECT_EQ(c().dataProssimaCedola, "15/07/2011");
  EXPECT_EQ(c().dataUltimaCedola, "15/01/2011");
  EXPECT_DOUBLE_EQ(c().rateoLordo, 2);  // 181 days of 181
  EXPECT_DOUBLE_EQ(c().rateoNetto, 1.75);
  EXPECT_DOUBLE_EQ(state().aliquota, 12.5);

  ASSERT_TRUE(engine::datiObbligazione(41, "16/07/2011"));
  EXPECT_EQ(c().dataProssimaCedola, "15/01/2012");
  EXPECT_EQ(c().dataUltimaCedola, "15/07/2011");
  EXPECT_DOUBLE_EQ(c().rateoLordo, 0.0109);  // 1 day of 184
  EXPECT_DOUBLE_EQ(c().valoreUnitario, (c().rateoNettoEuro + 100) / 100);

  // In the first period the accrual runs from the issue date: 61 days of 136.
  obbligazione(41, 2, 2, "0115", "0715", d(2011, 3, 1), d(2020, 7, 15));
  ASSERT_TRUE(engine::datiObbligazione(41, "01/05/2011"));
  EXPECT_EQ(c().dataUltimaCedola, "01/03/2011");
  EXPECT_DOUBLE_EQ(c().rateoLordo, 0.8971);
}

TEST_F(Obbligazioni, AccruedCouponOfAYearlyBond) {
  const struct {
    const char* mmdd;
    const char* data;
    double rateo;
  } casi[] = {{"0301", "01/03/2013", 4},      // the whole coupon on the coupon day
              {"0301", "02/03/2013", 0.011},  // 4 x (365 - 364) / 365
              {"0301", "02/03/2011", 0},      // the next coupon is 365 days away (2012 is leap)
              {"0229", "10/02/2011", 4}};     // 29/02/2011 is no date: the whole coupon
  for (const auto& k : casi) {
    SCOPED_TRACE(k.data);
    obbligazione(42, 1, 4, k.mmdd, "0000", d(2005, 3, 1), d(2020, 3, 1));
    ASSERT_TRUE(engine::datiObbligazione(42, k.data));
    EXPECT_DOUBLE_EQ(c().rateoLordo, k.rateo);
    EXPECT_EQ(c().dataUltimaCedola, "");
  }
}

TEST_F(Obbligazioni, ZeroCouponBondWorkedByHand) {
  // Bought at 95 with one year (365 days) to go; tax 20% on the 5 of difference.
  obbligazione(40, 0, 0, "0301", "0000", d(2012, 3, 1), d(2017, 3, 1));
  ASSERT_TRUE(engine::datiObbligazione(40, "01/03/2016"));
  EXPECT_EQ(c().dataProssimaCedola, "");
  EXPECT_EQ(c().dataUltimaCedola, "01/01/1899");
  EXPECT_DOUBLE_EQ(c().rateoLordo, 0);
  EXPECT_DOUBLE_EQ(state().valoreEuro, 95);
  EXPECT_DOUBLE_EQ(c().valoreUnitario, 0.95);
  EXPECT_DOUBLE_EQ(c().regLordo, 5.26);  // (100 - 95) x 36500 / (365 x 95)
  EXPECT_DOUBLE_EQ(c().regNetto, 4.21);
  EXPECT_DOUBLE_EQ(c().tresLordo, 5.22);  // first yield with 100 / (1 + y) within 0.05 of 95
  EXPECT_DOUBLE_EQ(c().tresNetto, 4.16);  // 99 / (1 + y), the tax of 1 taken off the redemption
  EXPECT_DOUBLE_EQ(c().duration, 1.0004);
  EXPECT_EQ(c().durationTesto, "1/0");
  EXPECT_DOUBLE_EQ(c().durata, 1);
  EXPECT_EQ(c().durataTesto, "1/0");

  principale().exec("UPDATE infoTlxMot SET data1 = NULL WHERE key = 40");
  ASSERT_TRUE(engine::datiObbligazione(40, "01/03/2016"));
  EXPECT_EQ(c().dataUltimaCedola, "");
}

TEST_F(Obbligazioni, ResidualLifeCountsWholeYears) {
  const struct {
    int giorni;
    const char* testo;
  } casi[] = {{200, "0/200"}, {365, "1/0"}, {547, "1/182"}, {548, "1/183"}, {730, "2/0"}};
  for (const auto& k : casi) {
    SCOPED_TRACE(k.giorni);
    obbligazione(40, 0, 0, "0000", "0000", d(2012, 3, 1), d(2016, 3, 1).addDays(k.giorni));
    ASSERT_TRUE(engine::datiObbligazione(40, "01/03/2016"));
    EXPECT_EQ(c().durataTesto, k.testo);
    EXPECT_DOUBLE_EQ(c().durata, text::roundHalfEven(k.giorni / 365.0, 3));
  }
}

TEST_F(Obbligazioni, PriceGivenMissingValueAndMaturity) {
  obbligazione(43, 1, 4, "0615", "0000", d(2010, 6, 15), d(2020, 6, 15));
  ASSERT_TRUE(engine::datiObbligazione(43, "01/03/2016", 98.5));
  EXPECT_DOUBLE_EQ(state().valoreEuro, 98.5);
  EXPECT_DOUBLE_EQ(state().valoreValuta, 98.5);
  EXPECT_DOUBLE_EQ(state().cambioValore, 1);

  ASSERT_TRUE(engine::datiObbligazione(43, "01/03/2009"));  // no value on or before the date
  EXPECT_DOUBLE_EQ(c().valoreUnitario, 0);
  EXPECT_DOUBLE_EQ(c().corsoTelQuelLordo, 0);
  EXPECT_EQ(c().dataScadenza, "15/06/2020");

  ASSERT_TRUE(engine::datiObbligazione(43, "15/06/2020"));  // on maturity: the stored fields only
  EXPECT_DOUBLE_EQ(c().cedola, 4);
  EXPECT_DOUBLE_EQ(c().rateoLordo, 0);
  EXPECT_EQ(c().dataProssimaCedola, "");
  EXPECT_DOUBLE_EQ(c().prezzoRimborso, 100);

  principale().exec("UPDATE infoTlxMot SET prezzoRimborso = 0, dataEmissione = NULL WHERE key = 43");
  EXPECT_FALSE(engine::datiObbligazione(43, "01/03/2016"));  // no issue date
  EXPECT_DOUBLE_EQ(c().prezzoRimborso, 100);
  EXPECT_FALSE(engine::datiObbligazione(44, "01/03/2016"));  // no bond row

  prompter->expectMsgBox("Errore nel calcolo dati aggiuntivi").expectMsgBox("13 - Tipo non corrispondente");
  EXPECT_FALSE(engine::datiObbligazione(43, "32/01/2016"));
}

TEST_F(Obbligazioni, TaxRateOnBondIncome) {
  engine::aliquotaFiscale(25, "01/01/2016");
  EXPECT_DOUBLE_EQ(state().aliquota, 12.5);
  engine::aliquotaFiscale(13, "31/12/2011");
  EXPECT_DOUBLE_EQ(state().aliquota, 12.5);
  engine::aliquotaFiscale(13, "01/01/2012");
  EXPECT_DOUBLE_EQ(state().aliquota, 20);
  EXPECT_TRUE(engine::annoBisestile(2012));
  EXPECT_FALSE(engine::annoBisestile(2100));
}

TEST_F(Obbligazioni, BuiltInTablesAndCouponIndices) {
  const db::Connection cn = prodotti();
  cn.exec("INSERT INTO IndiciCedole (key, data, valore) VALUES (4, ?, 3.456), (11, ?, 9), (2, ?, 0.7), (2, ?, 0.8)",
          {d(2012, 9, 3), d(2012, 9, 3), d(2012, 9, 1), d(2012, 9, 2)});
  shell::hooks().caricaPeriodiPacchetti();
  shell::hooks().caricaTabelle();  // as the start-up does
  EXPECT_DOUBLE_EQ(state().valEuribor12m, 3.46);
  EXPECT_EQ(state().dataEuribor12m, "03/09/12");
  EXPECT_DOUBLE_EQ(state().valEuribor3m, 0.8);  // the row read last
  EXPECT_DOUBLE_EQ(state().valEurirs30a, 0);
  ASSERT_EQ(state().tabEuribor2m.size(), 56u);
  EXPECT_EQ(state().tabEuribor2m.front().data, "01/01/2008");
  EXPECT_DOUBLE_EQ(state().tabEuribor2m.front().tasso, 4.429);
  EXPECT_EQ(state().tabEuribor2m[24].data, "01/01/2010");
  EXPECT_DOUBLE_EQ(state().tabEuribor2m[24].tasso, 0.548);
  EXPECT_EQ(state().tabEuribor2m.back().data, "01/08/2012");
  EXPECT_DOUBLE_EQ(engine::valoreIndiceEuribor(2), 0.136);
  EXPECT_DOUBLE_EQ(engine::valoreIndiceEuribor(3), 0.8);
  EXPECT_DOUBLE_EQ(engine::valoreIndiceInflazione(5), 3.2);
  EXPECT_DOUBLE_EQ(engine::valoreIndiceInflazione(6), 2.6);
  EXPECT_DOUBLE_EQ(engine::valoreIndiceInflazione(7), 0);
  EXPECT_EQ(engine::descrTipoCalcCedola(2), "Moltiplicatore*Indice");
  EXPECT_EQ(engine::descrTipoCalcCedola(3), "");
  EXPECT_EQ(engine::descrTipoIndice(4), "Euribor 6 mesi");
  EXPECT_EQ(engine::descrTipoIndice(7), "");
  EXPECT_EQ(engine::descrTipoIndice(8), "");
  ASSERT_EQ(state().periodiPacchetti.size(), 1u);
  EXPECT_EQ(state().periodiPacchetti[0].nome, "Prodotti000");

  // A row without a value ends the load: what was read before stays.
  cn.exec("DELETE FROM IndiciCedole");
  cn.exec(
      "INSERT INTO IndiciCedole (key, data, valore) VALUES (1, ?, 1), (2, ?, 2), (3, ?, 3), (4, ?, 4), (5, ?, NULL), "
      "(6, ?, 6)",
      {d(2012, 9, 3), d(2012, 9, 3), d(2012, 9, 3), d(2012, 9, 3), d(2012, 9, 3), d(2012, 9, 3)});
  prompter->expectMsgBox("Impossibile caricare gli indici delle cedole!");
  engine::caricaIndiciCedole();
  EXPECT_EQ(prompter->lastStyle(), ui::vbCritical);
  EXPECT_DOUBLE_EQ(state().valEuribor12m, 4);
  EXPECT_DOUBLE_EQ(state().valEurirs5a, 0);
  EXPECT_DOUBLE_EQ(state().valEurirs10a, 0);

  cn.exec("DROP TABLE IndiciCedole");
  prompter->expectMsgBox("Impossibile caricare gli indici delle cedole!");
  engine::caricaTabelle();
  EXPECT_DOUBLE_EQ(state().valEuribor1m, 0);
}

TEST_F(Obbligazioni, IndexedCoupons) {
  engine::caricaTabelle();
  state().valEuribor3m = 0.80;
  struct Caso {
    int tipoCalc, indice, numCedole;
    double spread, moltip, floor, cap;
    double tasso, cedola;
  };
  const Caso casi[] = {
      {1, 3, 2, 1.5, 0, 2.5, 0, 2.5, 1.25},                                   // the floor lifts index + spread
      {2, 6, 4, 0, 1.2, 0, 3.0, 3.0, 0.75},                                   // 1.2 x 2.6 capped at 3
      {1, 3, 2, 1.2, 0, 4, 3, 3, 1.5},                                        // a cap below the floor wins
      {1, 0, 2, 1.5, 0, 0, 0, 5, 2.5},                                        // no index: as stored
      {2, 0, 2, 0, 1.2, 0, 0, 5, 2.5},      {1, 1, 2, 1.5, 0, 0, 0, 5, 2.5},  // Euribor 1 month: as stored
      {1, 9, 2, 1.1, 0, 0, 0, 1.1, 0.55},                                     // unknown index: spread only
      {1, 3, 0, 1.5, 0, 0, 0, 2.3, 2.5},                                      // no coupons: the rate only
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(QString("tipo %1 indice %2").arg(k.tipoCalc).arg(k.indice).toStdString());
    engine::CalcoloObbligazione& b = state().CalcoloObbligazione;
    b = {};
    b.tasso = 5;
    b.cedola = 2.5;
    b.tipoCalcCed = k.tipoCalc;
    b.numCedole = k.numCedole;
    b.spread = k.spread;
    b.moltip = k.moltip;
    b.floor = k.floor;
    b.cap = k.cap;
    engine::calcolaCedolaIndicizzata(k.indice);
    EXPECT_DOUBLE_EQ(b.tasso, k.tasso);
    EXPECT_DOUBLE_EQ(b.cedola, k.cedola);
  }

  // Stored with the bond, the indexed coupon replaces the fixed one.
  obbligazione(41, 2, 2, "0115", "0715", d(2005, 1, 15), d(2020, 7, 15));
  principale().exec("UPDATE infoTlxMot SET tipoCalcCed = 1, tipoIndice = 3, spread = 1.5, floor = 2.5 WHERE key = 41");
  ASSERT_TRUE(engine::datiObbligazione(41, "16/07/2011"));
  EXPECT_DOUBLE_EQ(state().CalcoloObbligazione.tasso, 2.5);
  EXPECT_DOUBLE_EQ(state().CalcoloObbligazione.cedola, 1.25);
  EXPECT_DOUBLE_EQ(state().CalcoloObbligazione.cedolaNetta, 1.0938);  // 1.25 x 0.875, 4 decimals
}

TEST_F(Obbligazioni, BondReferenceLookups) {
  const db::Connection cn = prodotti();
  cn.exec("INSERT INTO TipoCoupon (key, descr) VALUES (1, 'Fisso'), (2, NULL)");
  cn.exec("INSERT INTO infoTlxMot (key, keyTLX, SnP, lottoMinimo) VALUES (41, 9041, 'AA+', 1000), (42, 0, NULL, 0)");
  EXPECT_EQ(engine::descrTipoCoupon("1"), "Fisso");
  EXPECT_EQ(engine::descrTipoCoupon("2"), " ");
  EXPECT_EQ(engine::descrTipoCoupon("3"), "Non definito");
  EXPECT_EQ(engine::descrCalcoloRateo("1"), "Non definito");
  EXPECT_EQ(engine::chiaveTLX(41), 9041);
  EXPECT_EQ(engine::chiaveTLX(42), 42);
  EXPECT_EQ(engine::chiaveTLX(43), 43);
  EXPECT_EQ(engine::ratingSnP(41), "AA+");
  EXPECT_EQ(engine::ratingSnP(42), "");
  EXPECT_EQ(engine::lottoMinimo(41), 1000);
  EXPECT_EQ(engine::lottoMinimo(43), 0);
}
