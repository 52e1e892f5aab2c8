// Bond data at a date, built-in rate tables, coupon indices and indexed coupons; the yield to
// maturity found by bracketing beside the walk it stands for.
#include <array>
#include <cmath>
#include <cstring>
#include <random>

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
  EXPECT_EQ(c().dataCedolaCorrente, "15/01/2021");  // the schedule's first date after maturity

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

TEST_F(Obbligazioni, MoreThan201CouponsToGoStopTheComputationOnTheCursor) {
  // Four coupons a year for 54 years: the 202nd coupon date from the next one, 15/07/2066, is
  // where the time list is full.
  sample::Obbligazione o;
  o.key = 43;
  o.numCedole = 4;
  o.cedola = 1;
  o.tasso = 4;
  o.data1 = "0115", o.data2 = "0415", o.data3 = "0715", o.data4 = "1015";
  o.dataEmissione = d(2015, 1, 15);
  o.dataScadenza = d(2070, 1, 15);
  sample::Ufficio(inst.dataFolder()).obbligazione(o);
  prompter->expectMsgBox("Errore nel calcolo dati aggiuntivi").expectMsgBox("9 - Indice non compreso nell'intervallo");
  EXPECT_FALSE(engine::datiObbligazione(43, "01/03/2016"));
  EXPECT_EQ(c().dataProssimaCedola, "15/04/2016");
  EXPECT_EQ(c().dataCedolaCorrente, "15/07/2066");
  EXPECT_DOUBLE_EQ(c().regLordo, 0);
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

// ---- the yield to maturity found by bracketing ------------------------------------------------

namespace {

using engine::detail::FlussiRendimento;

double r(double v, int decimali) { return text::roundHalfEven(v, decimali); }

// The rounded difference of a present value from its target, as the walk works it out.
double differenza(double y, const FlussiRendimento& f, double obiettivo) {
  double somma = 0;
  for (double t : f.tempi) somma += r(f.cedola / std::pow(1 + y / 100, t), 3);
  somma += r(f.rimborso / std::pow(1 + y / 100, f.tempi.back()), 3);
  return r(r(somma, 2) - obiettivo, 2);
}

// Bonds as the computation hands them to its two searches: a valuation date between 2005 and
// 2040, on a coupon day in one case of five; 0, 1, 2 or 4 coupons a year, their days any of the
// month (a day the month lacks becomes its last, as the schedule adds months); maturity from a
// day to 50 years on, on a coupon day or not; the time list of each coupon from the next one to
// maturity in years (days / 365 to 4 decimals), or the single time of maturity; fixed rates of 2
// decimals from 0 to 10 %, indexed ones of more decimals (index plus spread, its coupon to 6
// decimals, or a multiplier times the index, its coupon not rounded); clean prices from 5 to 150
// with the net accrued coupon, redemption mostly at 100, tax 12.5 or 20 %. One bond in twenty is
// spoiled as stored data can be: a negative coupon or redemption, or a rate far below 0.
struct Obbligazione {
  double tasso;
  double cedola, cedolaNetta, rimborso, rimborsoNetto, obiettivo;
  std::vector<double> tempi;
};

Obbligazione generaObbligazione(std::mt19937_64& caso) {
  const auto uniforme = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(caso); };
  const auto intero = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(caso); };
  Obbligazione o;
  const int cedoleAnno = std::array{0, 1, 2, 2, 4}[intero(0, 4)];
  QDate dv = d(2005, 1, 1).addDays(intero(0, 35 * 365));
  const double cinquantAnni = 50 * 365.25;  // half of them spread evenly, half more of them short
  const int giorniVita = static_cast<int>(intero(0, 1) == 0 ? uniforme(1, cinquantAnni)
                                                            : std::exp(uniforme(0, std::log(cinquantAnni))));
  std::vector<QDate> cedole;
  QDate scadenza = dv.addDays(std::max(1, giorniVita));
  if (cedoleAnno > 0) {
    const int mesi = 12 / cedoleAnno;
    QDate prima(dv.year() - 1, intero(1, mesi), 1);
    prima = prima.addDays(intero(0, 30));
    QDate c = prima;
    while (c < dv) c = c.addMonths(mesi);
    if (intero(0, 4) == 0) dv = c;  // valued on a coupon day
    if (scadenza <= dv) scadenza = dv.addDays(1);
    if (intero(0, 1) == 0) {  // maturity on a coupon day
      QDate s = c;
      while (s < scadenza) s = s.addMonths(mesi);
      scadenza = s;
    }
    for (; c <= scadenza && cedole.size() < 201; c = c.addMonths(mesi)) cedole.push_back(c);
    if (!cedole.empty()) scadenza = std::max(scadenza, cedole.back());
  }
  for (const QDate& c : cedole) o.tempi.push_back(r(dv.daysTo(c) / 365.0, 4));
  if (o.tempi.empty()) o.tempi.push_back(r(dv.daysTo(scadenza) / 365.0, 4));

  switch (intero(0, 2)) {
    case 0:  // indexed: index plus spread
      o.tasso = r(uniforme(0, 6), 3) + r(uniforme(0, 4), 2);
      o.cedola = cedoleAnno > 0 ? r(o.tasso / cedoleAnno, 6) : 0;
      break;
    case 1:  // indexed: a multiplier times the index
      o.tasso = r(uniforme(0.5, 1.5), 2) * r(uniforme(0, 7), 3);
      o.cedola = cedoleAnno > 0 ? o.tasso / cedoleAnno : 0;
      break;
    default:
      o.tasso = r(uniforme(0, 10), 2);
      o.cedola = cedoleAnno > 0 ? o.tasso / cedoleAnno : 0;
  }
  const double aliquota = intero(0, 1) == 0 ? 12.5 : 20;
  o.rimborso = intero(0, 4) == 0 ? r(uniforme(95, 110), 2) : 100;
  const double prezzo = r(uniforme(5, 150), 2);
  const double rateo = r(o.cedola * uniforme(0, 1), 4);
  o.obiettivo = r(r(rateo * (100 - aliquota) / 100, 4) + prezzo, 2);
  o.cedolaNetta = r(o.cedola * (100 - aliquota) / 100, 4);
  const double imposta = prezzo < o.rimborso ? r((o.rimborso - prezzo) * aliquota / 100, 4) : 0;
  o.rimborsoNetto = o.rimborso - imposta;
  switch (intero(0, 59)) {
    case 0:
      o.cedola = -o.cedola - 1;
      break;
    case 1:
      o.rimborso = -o.rimborso;
      break;
    case 2:
      o.tasso = -uniforme(50, 90);
      break;
    default:
      break;
  }
  return o;
}

}  // namespace

TEST(RendimentoAScadenza, TheWorkedExamplesOfTheWalk) {
  const std::vector<double> unAnno = {1.0};
  const FlussiRendimento zero{0, 100, unAnno};
  for (auto rendimento : {engine::detail::rendimentoPassoPasso, engine::detail::rendimentoAScadenza}) {
    EXPECT_DOUBLE_EQ(rendimento(0, zero, 95), 5.22);
    EXPECT_DOUBLE_EQ(rendimento(0, zero, 5), 36);  // 120 moves of 0.3, never near
    EXPECT_DOUBLE_EQ(rendimento(5.2174, zero, 95), 5.2174);  // within 0.05 at once: the rate as stored
  }
  // A negative coupon, as a spoiled row may store it: the present value falls, then rises again
  // (a dip below the target, then above it), so the walk's moves change twice along the same
  // direction; from such flows the yield is walked step by step, not bracketed past the dip.
  const std::vector<double> tempi = {0.5, 29.1647};
  const FlussiRendimento negativa{-46.06, 179.93, tempi};
  EXPECT_DOUBLE_EQ(engine::detail::rendimentoPassoPasso(0, negativa, -42.3), 18.92);
  EXPECT_DOUBLE_EQ(engine::detail::rendimentoAScadenza(0, negativa, -42.3), 18.92);
}

TEST(RendimentoAScadenza, BracketingGivesTheWalksYieldOnThousandsOfBonds) {
  std::mt19937_64 caso(20240110);
  int cerche = 0, diverse = 0, arrivate = 0, limite = 0, fuoriGriglia = 0, lunghe = 0;
  for (int n = 0; n < 5000; ++n) {
    const Obbligazione o = generaObbligazione(caso);
    if (o.tempi.size() > 100) ++lunghe;
    if (r(o.tasso, 3) != o.tasso) ++fuoriGriglia;
    const FlussiRendimento lordo{o.cedola, o.rimborso, o.tempi}, netto{o.cedolaNetta, o.rimborsoNetto, o.tempi};
    for (const FlussiRendimento* f : {&lordo, &netto}) {
      ++cerche;
      const double passoPasso = engine::detail::rendimentoPassoPasso(o.tasso, *f, o.obiettivo);
      const double trovato = engine::detail::rendimentoAScadenza(o.tasso, *f, o.obiettivo);
      if (std::fabs(differenza(passoPasso, *f, o.obiettivo)) <= 0.05)
        ++arrivate;
      else
        ++limite;
      // Bit for bit: the sign of a 0 too.
      if (std::memcmp(&passoPasso, &trovato, sizeof(double)) != 0 && ++diverse <= 5)
        ADD_FAILURE() << "bond " << n << ": rate " << o.tasso << ", coupon " << f->cedola << ", redemption "
                      << f->rimborso << ", target " << o.obiettivo << ", " << o.tempi.size() << " times to "
                      << o.tempi.back() << ": walked " << passoPasso << ", bracketed " << trovato;
    }
  }
  EXPECT_EQ(diverse, 0);
  // The generator reaches each way the walk ends, long lists and rates of more decimals.
  EXPECT_GT(arrivate, cerche / 4);
  EXPECT_GT(limite, cerche / 4);
  EXPECT_GT(lunghe, 100);
  EXPECT_GT(fuoriGriglia, 500);
}
