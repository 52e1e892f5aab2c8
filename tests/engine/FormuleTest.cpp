// The return and risk formulas on small hand-made series; every expected figure is worked out
// by hand here (or, for the compounded annual return, by an independent bisection).
#include <gtest/gtest.h>

#include <QDate>
#include <cmath>
#include <vector>

#include "engine/Errore.h"
#include "engine/Formule.h"

using namespace engine::formule;

namespace {

QDate d(int y, int m, int g) { return QDate(y, m, g); }

Flusso f(const QDate& data, double importo, double oneri = 0) { return {data, importo, oneri}; }

int erroreDi(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const engine::Errore& e) {
    return e.numero();
  }
  return 0;
}

}  // namespace

// ---- REG and REP -------------------------------------------------------------------------------

struct CasoRendimento {
  const char* nome;
  std::vector<Flusso> movimenti;
  QDate alla;
  double valore;
  double saldo, numeriReg, numeriRep, reg, rep, percReg, percRep;
};

TEST(Formule, RegAndRepOfSmallPortfolios) {
  const std::vector<CasoRendimento> casi = {
      // 365 days at 10,000: numbers 3,650,000; gain 500.
      {"purchase only", {f(d(2019, 1, 1), 10000)}, d(2020, 1, 1), 10500,
       10000, 3650000, 3650000, 5.0, 5.0, 5.0, 5.0},
      // 182 days at 10,000, then 183 days at 6,000: 1,820,000 + 1,098,000; gain 600.
      {"purchase and partial sale", {f(d(2019, 1, 1), 10000), f(d(2019, 7, 2), -4000)}, d(2020, 1, 1), 6600,
       6000, 2918000, 2918000, 600 * 36500 / 2918000.0, 600 * 36500 / 2918000.0, 10.0, 10.0},
      // 30 days at 1,000, 30 at -500, 30 at 1,500: REG skips the negative days, REP counts 500.
      {"a period at a negative balance",
       {f(d(2019, 1, 1), 1000), f(d(2019, 1, 31), -1500), f(d(2019, 3, 2), 2000)}, d(2019, 4, 1), 1600,
       1500, 75000, 90000, 100 * 36500 / 75000.0, 100 * 36500 / 90000.0, 100 * 100 / 1500.0, 100 * 100 / 1500.0},
      // Sold at a profit beyond the capital: the balance ends at -200, the gain is 200.
      {"ending below zero", {f(d(2019, 1, 1), 1000), f(d(2019, 1, 31), -1200)}, d(2019, 3, 2), 0,
       -200, 30000, 36000, 200 * 36500 / 30000.0, 200 * 36500 / 36000.0, -100, 100},
      // Two movements on the reference date itself: no day passes.
      {"all on the reference date", {f(d(2019, 5, 1), 1000), f(d(2019, 5, 1), 500)}, d(2019, 5, 1), 1600,
       1500, 0, 0, 0, 0, 100 * 100 / 1500.0, 100 * 100 / 1500.0},
      // Three movements of one day add up before the next sub-period: 10 days at 600.
      {"several on one date",
       {f(d(2019, 5, 1), 1000), f(d(2019, 5, 1), -300), f(d(2019, 5, 1), -100)}, d(2019, 5, 11), 660,
       600, 6000, 6000, 60 * 36500 / 6000.0, 60 * 36500 / 6000.0, 10, 10},
  };
  for (const CasoRendimento& c : casi) {
    SCOPED_TRACE(c.nome);
    const Reg g = regPortafoglio(c.movimenti, c.alla, c.valore);
    EXPECT_FALSE(g.vuoto);
    EXPECT_DOUBLE_EQ(g.saldo, c.saldo);
    EXPECT_DOUBLE_EQ(g.numeri, c.numeriReg);
    EXPECT_DOUBLE_EQ(g.guadagno, c.valore - c.saldo);
    EXPECT_NEAR(g.reg, c.reg, 1e-9);
    EXPECT_NEAR(g.guadagnoPerc, c.percReg, 1e-9);
    const Rep p = repProdotto(c.movimenti, c.alla, c.valore);
    EXPECT_DOUBLE_EQ(p.saldo, c.saldo);
    EXPECT_DOUBLE_EQ(p.numeri, c.numeriRep);
    EXPECT_NEAR(p.rep, c.rep, 1e-9);
    EXPECT_NEAR(p.guadagnoPerc, c.percRep, 1e-9);
  }
  EXPECT_TRUE(regPortafoglio({}, d(2019, 1, 1), 100).vuoto);
  EXPECT_TRUE(repProdotto({}, d(2019, 1, 1), 100).vuoto);
}

TEST(Formule, RepNetOfCharges) {
  // Bought 1,000 with 2 of stamp duty and 8 of commissions, worth 1,100 a year later; then a
  // sale of 400 with 5 of taxes half-way, so the net balance moves by 405.
  const Rep una = repProdotto({f(d(2019, 1, 1), 1000, 10)}, d(2020, 1, 1), 1100);
  EXPECT_DOUBLE_EQ(una.oneri, 10);
  EXPECT_DOUBLE_EQ(una.saldoNetto, 990);
  EXPECT_DOUBLE_EQ(una.rnpNumeri, 365 * 990.0);
  EXPECT_DOUBLE_EQ(una.guadagnoNetto, 110);
  EXPECT_NEAR(una.rnp, 110 * 36500 / (365 * 990.0), 1e-9);  // 11.11
  EXPECT_NEAR(una.rep, 10, 1e-12);

  const Rep due = repProdotto({f(d(2019, 1, 1), 1000, 10), f(d(2019, 7, 2), -400, 5)}, d(2020, 1, 1), 700);
  EXPECT_DOUBLE_EQ(due.oneri, 15);
  EXPECT_DOUBLE_EQ(due.saldoNetto, 990 - 405);
  EXPECT_DOUBLE_EQ(due.rnpNumeri, 182 * 990.0 + 183 * 585.0);
  EXPECT_DOUBLE_EQ(due.guadagnoNetto, 700 - 585);
}

TEST(Formule, HoldingIntervals) {
  // Sold out on 01/02, bought again on 01/03: two intervals, the second open.
  Intervalli i = intervalliDetenzione(
      {{d(2019, 1, 1), 10}, {d(2019, 2, 1), 0}, {d(2019, 3, 1), 5}, {d(2019, 4, 1), 8}});
  EXPECT_EQ(i.ultimo, 1);
  ASSERT_EQ(i.elenco.size(), 2u);
  EXPECT_EQ(i.elenco[0], std::make_pair(d(2019, 1, 1), d(2019, 2, 1)));
  EXPECT_EQ(i.elenco[1].first, d(2019, 3, 1));
  EXPECT_FALSE(i.elenco[1].second.isValid());
  EXPECT_EQ(i.inizioPrimo, d(2019, 1, 1));
  EXPECT_EQ(i.inizioUltimo, d(2019, 3, 1));

  // Sold out once and never bought again: one closed interval.
  i = intervalliDetenzione({{d(2019, 1, 1), 10}, {d(2019, 2, 1), 0}});
  EXPECT_EQ(i.ultimo, 0);
  EXPECT_EQ(i.elenco.at(0).second, d(2019, 2, 1));
  // One row that opens and closes at once.
  i = intervalliDetenzione({{d(2019, 1, 1), 0}});
  EXPECT_EQ(i.ultimo, 0);
  EXPECT_EQ(i.elenco.at(0), std::make_pair(d(2019, 1, 1), d(2019, 1, 1)));
  i = intervalliDetenzione({});
  EXPECT_EQ(i.ultimo, 0);
  EXPECT_TRUE(i.elenco.empty());
  EXPECT_FALSE(i.inizioPrimo.isValid());

  // Instalments of a savings plan not carried out leave 0 units and sell nothing out: one
  // interval from the first, open; a sale to 0 after a purchase still closes, and the instalments
  // after it open the next interval.
  i = intervalliDetenzione({{d(2024, 1, 15), 0, true}, {d(2024, 2, 15), 0, true}, {d(2024, 3, 15), 0, true}});
  EXPECT_EQ(i.ultimo, 0);
  ASSERT_EQ(i.elenco.size(), 1u);
  EXPECT_EQ(i.elenco[0].first, d(2024, 1, 15));
  EXPECT_FALSE(i.elenco[0].second.isValid());
  i = intervalliDetenzione({{d(2024, 1, 2), 10}, {d(2024, 1, 15), 0}, {d(2024, 2, 15), 0, true}, {d(2024, 3, 15), 0, true}});
  EXPECT_EQ(i.ultimo, 1);
  EXPECT_EQ(i.elenco.at(0), std::make_pair(d(2024, 1, 2), d(2024, 1, 15)));
  EXPECT_EQ(i.elenco.at(1).first, d(2024, 2, 15));
  EXPECT_FALSE(i.elenco.at(1).second.isValid());
}

// ---- invested capital of the cash account ----------------------------------------------------------

TEST(Formule, NumbersOfTheCashAccount) {
  // No movement, 10,000 carried in: ten days from 01/01 to 10/01.
  Capitale c;
  c.saldo = 10000;
  numeriPeriodo(c, {}, d(2019, 1, 1), d(2019, 1, 10));
  EXPECT_DOUBLE_EQ(c.numeri, 100000);
  EXPECT_EQ(c.giorni, 9);
  EXPECT_DOUBLE_EQ(c.capitaleMedio, 100000 / 9.0);

  // Two consecutive periods count each day once: 01/01 at the balance before the payment
  // (0), 02/01 to 20/01 at 1,000.
  c = Capitale{};
  numeriPeriodo(c, {f(d(2019, 1, 1), 1000)}, d(2019, 1, 1), d(2019, 1, 10));
  EXPECT_DOUBLE_EQ(c.numeri, 9000);
  EXPECT_DOUBLE_EQ(c.numeriNegativi, 0);
  numeriPeriodo(c, {}, d(2019, 1, 11), d(2019, 1, 20));
  EXPECT_DOUBLE_EQ(c.numeri, 19 * 1000.0);
  EXPECT_EQ(c.dataSaldoIniziale, d(2019, 1, 1));
  EXPECT_DOUBLE_EQ(c.saldoIniziale, 1000);

  // A one-day period with a movement: the balance before it one day, after it one more.
  c = Capitale{};
  c.saldo = 1000;
  numeriPeriodo(c, {f(d(2019, 1, 5), 500)}, d(2019, 1, 5), d(2019, 1, 5));
  EXPECT_DOUBLE_EQ(c.numeri, 1000 + 1500);
  EXPECT_EQ(c.giorni, 0);
  EXPECT_DOUBLE_EQ(c.capitaleMedio, 0);

  // Several movements on the first date: the initial balance is after the last of them.
  c = Capitale{};
  numeriPeriodo(c, {f(d(2019, 1, 3), 100), f(d(2019, 1, 3), 200), f(d(2019, 1, 5), 50)}, d(2019, 1, 1),
                d(2019, 1, 6));
  EXPECT_EQ(c.dataSaldoIniziale, d(2019, 1, 3));
  EXPECT_DOUBLE_EQ(c.saldoIniziale, 300);
  EXPECT_DOUBLE_EQ(c.numeri, 2 * 300.0 + 1 * 350.0);  // 04/01-05/01 at 300, 06/01 at 350

  // A balance below zero goes to the negative numbers, one of exactly 0 adds nothing.
  c = Capitale{};
  c.saldo = -100;
  numeriPeriodo(c, {f(d(2019, 1, 3), 100)}, d(2019, 1, 1), d(2019, 1, 5));
  EXPECT_DOUBLE_EQ(c.numeriNegativi, -300);
  EXPECT_DOUBLE_EQ(c.numeri, 0);
  EXPECT_DOUBLE_EQ(c.saldo, 0);
}

namespace {
// The yearly compounded rate, found by bisection, whose interest over `giorni` days (whole
// years compounded, the rest simple) equals the gain.
double tassoComposto(double capitale, long giorni, double guadagno) {
  const long anni = giorni / 365, resto = giorni % 365;
  const auto interessi = [&](double r) {
    return capitale * (std::pow(1 + r / 100, anni) * (1 + r / 100 * resto / 365.0) - 1);
  };
  double basso = -50, alto = 50;
  for (int i = 0; i < 200; ++i) {
    const double mezzo = (basso + alto) / 2;
    (interessi(mezzo) < guadagno ? basso : alto) = mezzo;
  }
  return basso;
}
}  // namespace

TEST(Formule, AnnualReturnOnCapital) {
  // A year or less: the compounded return is the simple one.
  RendimentoAnnuo r = rendimentoAnnuo(10000, 365, 500);
  EXPECT_DOUBLE_EQ(r.semplice, 5);
  EXPECT_DOUBLE_EQ(r.composto, 5);
  EXPECT_DOUBLE_EQ(rendimentoAnnuo(10000, 200, 500).composto, rendimentoAnnuo(10000, 200, 500).semplice);

  // 1,000 days: 2 whole years and 270 days. The search stops at the last step of 0.001 whose
  // interest does not pass the gain: the true rate cut to 3 decimals, shown with 2.
  r = rendimentoAnnuo(10000, 1000, 2000);
  EXPECT_DOUBLE_EQ(r.semplice, 2000 * 36500 / (1000 * 10000.0));  // 7.3
  const double vero = tassoComposto(10000, 1000, 2000);
  EXPECT_NEAR(vero, 6.86, 0.01);
  EXPECT_DOUBLE_EQ(r.composto, std::round(std::floor(vero * 1000) / 10) / 100);

  // A loss: the rate steps down, and the result is 0.001 above the first rate whose interest
  // falls below the gain (the true rate -2.5321 rounded up to -2.532).
  r = rendimentoAnnuo(10000, 730, -500);
  EXPECT_NEAR(tassoComposto(10000, 730, -500), -2.5321, 1e-4);
  EXPECT_DOUBLE_EQ(r.composto, -2.53);

  // No capital: no simple return.
  EXPECT_DOUBLE_EQ(rendimentoAnnuo(0, 500, 100).semplice, 0);
  EXPECT_DOUBLE_EQ(rendimentoAnnuo(-10, 500, 100).semplice, 0);
}

// ---- TWRR ---------------------------------------------------------------------------------------

TEST(Formule, TwrrOfTheWorkedExample) {
  std::vector<RigaTwrr> righe =
      righeTwrr({f(d(2008, 1, 1), 10000), f(d(2008, 7, 1), 5000)}, d(2008, 12, 31));
  ASSERT_EQ(righe.size(), 3u);
  EXPECT_EQ(righe[2].data, d(2008, 12, 31));
  EXPECT_DOUBLE_EQ(righe[2].saldo, 15000);
  EXPECT_DOUBLE_EQ(righe[2].flusso, 0);
  righe[0].valore = 10000;
  righe[1].valore = 15600;
  righe[2].valore = 16200;
  rendimentiTwrr(righe);
  EXPECT_DOUBLE_EQ(righe[1].fattore, 1.06);
  EXPECT_DOUBLE_EQ(righe[1].progressivo, 1.06);
  EXPECT_DOUBLE_EQ(righe[1].periodo, 6);
  EXPECT_DOUBLE_EQ(righe[1].twrr, 12.03);  // 6 x 365 / 182
  EXPECT_DOUBLE_EQ(righe[2].fattore, 1.0385);
  EXPECT_DOUBLE_EQ(righe[2].progressivo, 1.10081);
  EXPECT_DOUBLE_EQ(righe[2].periodo, 3.85);
  EXPECT_DOUBLE_EQ(righe[2].twrr, 10.08);
}

TEST(Formule, TwrrRowsFlowsAndFailures) {
  // Three movements of one day make one row with their sum as its flow; a withdrawal is added
  // back: worth 10,000.00, then 9,000.00 right after taking out 1,000.00, is a factor of 1.
  std::vector<RigaTwrr> righe = righeTwrr(
      {f(d(2019, 1, 1), 4000), f(d(2019, 1, 1), 5000), f(d(2019, 1, 1), 1000), f(d(2019, 2, 1), -1000)},
      d(2019, 2, 1));
  ASSERT_EQ(righe.size(), 2u);  // the last movement is on the reference date: no closing row
  EXPECT_DOUBLE_EQ(righe[0].flusso, 10000);
  EXPECT_DOUBLE_EQ(righe[1].flusso, -1000);
  EXPECT_DOUBLE_EQ(righe[1].saldo, 9000);
  righe[0].valore = 10000;
  righe[1].valore = 9000;
  rendimentiTwrr(righe);
  EXPECT_DOUBLE_EQ(righe[1].fattore, 1);
  EXPECT_DOUBLE_EQ(righe[1].twrr, 0);

  // A value of 0 followed by another row: division by zero, the rows before stay complete.
  righe = righeTwrr({f(d(2019, 1, 1), 100), f(d(2019, 2, 1), 100)}, d(2019, 3, 1));
  righe[0].valore = 100;
  righe[1].valore = 0;
  righe[2].valore = 200;
  EXPECT_EQ(erroreDi([&] { rendimentiTwrr(righe); }), 11);
  EXPECT_TRUE(righe[1].calcolata);
  EXPECT_DOUBLE_EQ(righe[1].fattore, -1);
  EXPECT_FALSE(righe[2].calcolata);

  // More than 32,767 days after the first cash date.
  righe = righeTwrr({f(d(1920, 1, 1), 100)}, d(2019, 1, 1));
  righe[0].valore = 100;
  righe[1].valore = 100;
  EXPECT_EQ(erroreDi([&] { rendimentiTwrr(righe); }), 6);
  EXPECT_TRUE(righeTwrr({}, d(2019, 1, 1)).empty());
}

// ---- volatility -------------------------------------------------------------------------------------

TEST(Formule, WeeklyReturnOfAStep) {
  EXPECT_NEAR(rendimentoSettimanale({d(2019, 5, 10), 105}, {d(2019, 5, 3), 100}), 5, 1e-12);   // a week
  EXPECT_NEAR(rendimentoSettimanale({d(2019, 5, 10), 101}, {d(2019, 5, 9), 100}), 7, 1e-12);   // a day
  EXPECT_NEAR(rendimentoSettimanale({d(2019, 5, 10), 103}, {d(2019, 5, 7), 100}), 7, 1e-12);   // 3 days
  EXPECT_DOUBLE_EQ(rendimentoSettimanale({d(2019, 5, 10), 0}, {d(2019, 5, 3), 100}), 0);
  EXPECT_DOUBLE_EQ(rendimentoSettimanale({d(2019, 5, 10), 110}, {d(2019, 5, 3), 0}), 0);
  EXPECT_NEAR(rendimentoSettimanale({d(2019, 5, 10), 110}, {d(2019, 5, 10), 100}), 10, 1e-12);  // 0 days: as is
  EXPECT_NEAR(rendimentoSettimanale({d(2019, 5, 3), 110}, {d(2019, 5, 10), 100}), 10, 1e-12);   // negative: as is
}

TEST(Formule, VolatilityOfASeries) {
  // Weekly values 125, 100, 110 (oldest to newest): returns -20 and 10, mean -5, variance
  // (15^2 + 15^2) / 2 = 225, volatility 15 x sqrt(52) = 108.17.
  const std::vector<Punto> tre = {{d(2019, 5, 17), 110}, {d(2019, 5, 10), 100}, {d(2019, 5, 3), 125}};
  Volatilita v = volatilita(tre, true);
  EXPECT_DOUBLE_EQ(v.annua, 108.17);
  EXPECT_DOUBLE_EQ(v.varianza, 225);
  EXPECT_DOUBLE_EQ(v.mediaValori, 111.67);
  v = volatilita(tre, false);  // not forced: too short
  EXPECT_DOUBLE_EQ(v.annua, 0);
  EXPECT_DOUBLE_EQ(v.mediaValori, 0);

  // 46 values give nothing unless forced, 47 do. Alternating 100 / 110 weekly: the returns
  // alternate +10 and -9.0909.
  std::vector<Punto> serie;
  for (int i = 0; i < 47; ++i) serie.push_back({d(2019, 12, 27).addDays(-7 * i), i % 2 ? 100.0 : 110.0});
  std::vector<Punto> corta(serie.begin(), serie.end() - 1);
  EXPECT_DOUBLE_EQ(volatilita(corta, false).annua, 0);
  EXPECT_GT(volatilita(corta, true).annua, 0);
  v = volatilita(serie, false);
  const double su = 10, giu = 100 * (100 / 110.0 - 1);
  const double media = (23 * su + 23 * giu) / 46;
  const double varianza = (23 * (su - media) * (su - media) + 23 * (giu - media) * (giu - media)) / 46;
  EXPECT_DOUBLE_EQ(v.annua, std::round(std::sqrt(varianza) * std::sqrt(52.0) * 100) / 100);
  EXPECT_DOUBLE_EQ(v.varianza, std::round(varianza * 100) / 100);
  EXPECT_DOUBLE_EQ(v.mediaValori, std::round((24 * 110.0 + 23 * 100.0) / 47 * 100) / 100);

  // A zero inside the series makes two steps of 0 that still count.
  v = volatilita({{d(2019, 5, 17), 110}, {d(2019, 5, 10), 0}, {d(2019, 5, 3), 100}}, true);
  EXPECT_DOUBLE_EQ(v.annua, 0);
  EXPECT_DOUBLE_EQ(v.mediaValori, 70);
  // A constant series: no volatility, the mean is the value.
  std::vector<Punto> costante;
  for (int i = 0; i < 50; ++i) costante.push_back({d(2019, 12, 27).addDays(-i), 12.34});
  v = volatilita(costante, false);
  EXPECT_DOUBLE_EQ(v.annua, 0);
  EXPECT_DOUBLE_EQ(v.mediaValori, 12.34);
  // Forced with a single value: no step to average.
  EXPECT_EQ(erroreDi([] { volatilita({{d(2019, 1, 4), 10}}, true); }), 6);
}

TEST(Formule, FridaysAndAnnualVariation) {
  EXPECT_EQ(venerdiPrecedente(d(2019, 5, 10)), d(2019, 5, 10));  // a Friday
  EXPECT_EQ(venerdiPrecedente(d(2019, 5, 11)), d(2019, 5, 10));  // Saturday
  EXPECT_EQ(venerdiPrecedente(d(2019, 5, 16)), d(2019, 5, 10));  // Thursday
  EXPECT_DOUBLE_EQ(variazioneAnnua(100, 110, 365), 10);
  EXPECT_DOUBLE_EQ(variazioneAnnua(100, 105, 73), 25);
  EXPECT_DOUBLE_EQ(variazioneAnnua(0, 105, 73), 0);
  EXPECT_DOUBLE_EQ(variazioneAnnua(100, 105, 0), 0);
}

// ---- average prices ----------------------------------------------------------------------------------

TEST(Formule, AveragePrices) {
  // 10 units for 1,000 and 10 for 1,200.
  Prezzi p = prezziMedi({{1000, 10}, {1200, 10}}, true);
  EXPECT_DOUBLE_EQ(p.acquisto, 110);
  EXPECT_DOUBLE_EQ(p.carico, 110);
  EXPECT_DOUBLE_EQ(p.quote, 110);
  EXPECT_DOUBLE_EQ(p.quoteDetenute, 20);
  // A sale of 5 for 600 leaves the cost price and moves the holding price: 1,600 / 15.
  aggiungiPrezzo(p, {-600, -5}, true);
  EXPECT_DOUBLE_EQ(p.vendita, 120);
  EXPECT_DOUBLE_EQ(p.carico, 110);
  EXPECT_DOUBLE_EQ(p.quote, 106.67);
  // A coupon (no units, money out of the position) lowers the holding price only: 1,550 / 15.
  aggiungiPrezzo(p, {-50, 0}, true);
  EXPECT_DOUBLE_EQ(p.quoteVendute, 5);
  EXPECT_DOUBLE_EQ(p.quote, 103.33);
  // Everything sold: nothing held, the holding price stays.
  aggiungiPrezzo(p, {-1800, -15}, true);
  EXPECT_DOUBLE_EQ(p.quoteDetenute, 0);
  EXPECT_DOUBLE_EQ(p.quote, 103.33);
  EXPECT_DOUBLE_EQ(p.vendita, 120);  // 2,400 / 20

  // A suspended purchase (amount 0) counts its units at no cost: 1,000 / 20.
  p = prezziMedi({{1000, 10}, {0, 10}}, true);
  EXPECT_DOUBLE_EQ(p.acquisto, 50);
  EXPECT_DOUBLE_EQ(p.carico, 50);
  // Unrounded (fixed income at market prices: 98 and 102 per 100 of nominal).
  p = prezziMedi({{980, 1000}, {1020, 1000}}, false);
  EXPECT_DOUBLE_EQ(p.acquisto, 1);
  EXPECT_DOUBLE_EQ(p.carico, 1);
  EXPECT_DOUBLE_EQ(p.quote, 1);
  p = prezziMedi({{1000, 3}}, true);
  EXPECT_DOUBLE_EQ(p.acquisto, 333.33);
  // A sale at market value 0 is neither a sale nor a purchase.
  p = prezziMedi({{0, -5}}, false);
  EXPECT_DOUBLE_EQ(p.quoteVendute, 0);
  EXPECT_DOUBLE_EQ(p.quoteAcquistate, 0);

  // A purchase that meets a holding cancelling it: the prices stay as before.
  p = prezziMedi({{-500, -10}}, true);
  const Prezzi prima = p;
  EXPECT_EQ(erroreDi([&] { aggiungiPrezzo(p, {800, 10}, true); }), 11);
  EXPECT_DOUBLE_EQ(p.quoteAcquistate, prima.quoteAcquistate);
  EXPECT_DOUBLE_EQ(p.vendita, 50);
}

// ---- period between two marked rows --------------------------------------------------------------

TEST(Formule, PeriodBetweenTwoMarkedRows) {
  struct Caso {
    EstremoPeriodo inizio, fine;
    qint64 giorni;
    bool soloConNumeri;
    double guadagno, reg, regConCapitale, medio;
    bool nullo;
  };
  const Caso casi[] = {
      // The worked example of the header.
      {{100, 1000000}, {300, 4650000}, 365, true, 200, 2, 200 * 36500 / 3686500.0, 10000, false},
      // Equal numbers: no REG and, for the value table, no mean capital.
      {{100, 5000}, {150, 5000}, 10, true, 50, 0, 50 * 36500 / 1000.0, 0, false},
      {{100, 5000}, {150, 5000}, 10, false, 50, 0, 50 * 36500 / 1000.0, 0, false},
      // One day: no days, so no mean capital, the REG still from the numbers.
      {{0, 1000}, {10, 2000}, 0, true, 10, 10 * 36500 / 1000.0, 10 * 36500 / 1000.0, 0, false},
      // Nothing invested and no gain at the start: the capital is nil.
      {{0, 7000}, {0, 7000}, 0, false, 0, 0, 0, 0, true},
      // A start loss that cancels the numbers of the stretch.
      {{-100, 0}, {50, 1000}, 10, false, 150, 150 * 36500 / 1000.0, 0, 100, true},
  };
  for (const Caso& c : casi) {
    const PeriodoReg p = periodoReg(c.inizio, c.fine, c.giorni, c.soloConNumeri);
    EXPECT_DOUBLE_EQ(p.guadagno, c.guadagno);
    EXPECT_DOUBLE_EQ(p.reg, c.reg);
    EXPECT_DOUBLE_EQ(p.regConCapitale, c.regConCapitale);
    EXPECT_DOUBLE_EQ(p.capitaleMedio, c.medio);
    EXPECT_EQ(p.capitaleNullo, c.nullo);
  }
}

// ---- chart series -------------------------------------------------------------------------------------

TEST(Formule, ScalesOfTheChartSeries) {
  ScalaSerie s = scalaSerie({10, 12, 11}, {0, 100, 100});
  EXPECT_DOUBLE_EQ(s.fattoreValori, 100 / 2.1);
  EXPECT_DOUBLE_EQ(s.valoreMin, 10);
  EXPECT_DOUBLE_EQ(s.fattoreQuote, 0.9);
  EXPECT_DOUBLE_EQ(s.quoteMin, 0);
  s = scalaSerie({5, 5}, {3, 3});  // constant: values at 0, units at 50
  EXPECT_DOUBLE_EQ(s.fattoreValori, 50 / (5 * 1.05));
  EXPECT_DOUBLE_EQ(s.fattoreQuote * 3, 50);
  s = scalaSerie({-1, -2}, {0, 0});  // the largest value counts as 0
  EXPECT_DOUBLE_EQ(s.fattoreValori, 100 / 2.1);
  EXPECT_DOUBLE_EQ(s.fattoreQuote, 1);
  EXPECT_DOUBLE_EQ(scalaSerie({0, 0}, {0}).fattoreValori, 0);
}
