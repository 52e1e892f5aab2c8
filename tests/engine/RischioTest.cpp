// Volatility of a product and of a constant composition, risk bands, average prices and the
// chart series of a product, on real databases.
#include "engine/Errore.h"
#include "engine/Formule.h"
#include "engine/PrezziMedi.h"
#include "engine/Serie.h"
#include "engine/Volatilita.h"
#include "shell/State.h"
#include "tests/engine/Fixture.h"

using namespace enginetest;
using engine::state;

namespace {

// Product 20 is worth 10 on Friday 01/01/2016 and 2/52 more every Friday, 12 on 30/12/2016.
double settimanale(int k) { return 10 + k * 2.0 / 52; }

struct Rischio : EngineTest {
  void SetUp() override {
    sample::Catalogo cat = catalogo();
    cat.prodotto({10, "Fondo Dieci", "IT0000000010"});
    cat.prodotto({20, "Fondo Settimanale", "IT0000000020"});
    for (int k = 0; k <= 52; ++k) cat.valore(20, d(2016, 1, 1).addDays(7 * k), settimanale(k));
    cat.prodotto({21, "Obbligazione Prezzi", "IT0000000021", "EUR", 13});
    cat.valore(21, d(2016, 2, 1), 98);
    cat.valore(21, d(2016, 4, 1), 102);
    cat.prodotto({22, "Obbligazione Costante", "IT0000000022", "EUR", 13});
    for (int y = 2015; y <= 2016; ++y)
      for (int m = 1; m <= 12; ++m) cat.valore(22, d(y, m, 1), 100);
    sample::Obbligazione o;
    o.key = 22;
    o.numCedole = 1;
    o.cedola = 4;
    o.tasso = 4;
    o.data1 = "0615";
    o.dataScadenza = d(2020, 6, 15);
    o.dataEmissione = d(2010, 6, 15);
    cat.obbligazione(o);
    cat.prodotto({23, "Fondo Serie", "IT0000000023"});
    cat.valore(23, d(2016, 3, 1), 10);
    cat.valore(23, d(2016, 4, 1), 12);
    cat.valore(23, d(2016, 5, 2), 11);
    cat.prodotto({25, "Fondo Venduto", "IT0000000025"});
    cat.valore(25, d(2016, 1, 4), 7);
    cat.scrivi();
    apri();
    uff = std::make_unique<sample::Ufficio>(inst.dataFolder());
  }

  static std::vector<QString> colonna(int c) {
    std::vector<QString> out;
    for (int i = 1; i <= state().numRigheSerie; ++i) out.push_back(state().matrice[i][c].toString());
    return out;
  }
};

}  // namespace

TEST_F(Rischio, VolatilityOfAProductsValues) {
  // 53 Friday values of 2016, newest first.
  std::vector<engine::formule::Punto> attesa;
  for (int k = 52; k >= 0; --k) attesa.push_back({d(2016, 1, 1).addDays(7 * k), settimanale(k)});
  const engine::formule::Volatilita v = engine::formule::volatilita(attesa, false);
  engine::controllaValoriProdotto(20, "30/12/2016", "01/01/2016");
  EXPECT_GT(state().volatilitaAnnua, 0);
  EXPECT_DOUBLE_EQ(state().volatilitaAnnua, v.annua);
  EXPECT_DOUBLE_EQ(state().mediaValoriSerie, 11);
  // Half a year: 27 values, too few.
  engine::controllaValoriProdotto(20, "30/12/2016", "01/07/2016");
  EXPECT_DOUBLE_EQ(state().volatilitaAnnua, 0);

  // A series of the caller's own, rows 1..n with the date as text.
  std::vector<std::vector<QVariant>> serie(4, std::vector<QVariant>(3));
  serie[1] = {QVariant(), "17/05/2019", 110.0};
  serie[2] = {QVariant(), QDate(2019, 5, 10), 100.0};
  serie[3] = {QVariant(), "03/05/2019", 125.0};
  engine::calcolaVolatilita(serie, 3, 1);
  EXPECT_DOUBLE_EQ(state().volatilitaAnnua, 108.17);
  EXPECT_DOUBLE_EQ(state().varianzaRendimenti, 225);
  engine::calcolaVolatilita(serie, 3, 0);
  EXPECT_DOUBLE_EQ(state().volatilitaAnnua, 0);
  EXPECT_THROW(engine::calcolaVolatilita(serie, 4, 1), engine::Errore);  // past the table
}

TEST_F(Rischio, RiskBandOfATypology) {
  const db::Connection cn = principale();
  cn.exec("DELETE FROM Tipologie");
  for (const auto& [cod, massimo] : std::vector<std::pair<int, double>>{{3, 20}, {1, 5}, {2, 10}})
    cn.exec("INSERT INTO Tipologie (codTipologia, descr, devStdMAX, seque) VALUES (?, 'T', ?, ?)", {cod, massimo, cod});
  engine::classeRischio(2);
  EXPECT_DOUBLE_EQ(state().devStdMinClasse, 5.01);
  EXPECT_DOUBLE_EQ(state().devStdMaxClasse, 10);
  engine::classeRischio(1);
  EXPECT_DOUBLE_EQ(state().devStdMinClasse, 0.01);
  EXPECT_DOUBLE_EQ(state().devStdMaxClasse, 5);
  engine::classeRischio(9);
  EXPECT_DOUBLE_EQ(state().devStdMinClasse, 0);
  EXPECT_DOUBLE_EQ(state().devStdMaxClasse, 0);
}

TEST_F(Rischio, ConstantCompositionOverAYear) {
  // Held at 30/12/2016: 10 units of product 20, a bond of 1,000 nominal (clean price 100), and
  // product 25 with 0 units but a value left; product 23 sold out; a later purchase ignored.
  mov(5, 20, d(2016, 6, 1), 100, 10, 10, 100);
  mov(5, 20, d(2017, 1, 5), 100, 10, 20, 200);
  mov(5, 22, d(2016, 6, 1), 1000, 1000, 1000, 1000);
  mov(5, 23, d(2016, 3, 1), 100, 10, 10, 100);
  mov(5, 23, d(2016, 4, 1), -120, -10, 0, 0);
  mov(5, 25, d(2016, 3, 1), 70, 0, 0, 5);
  for (const QDate& g : {d(2015, 12, 20), d(2016, 12, 28), d(2016, 12, 29), d(2016, 12, 30), d(2017, 1, 2)})
    prodotti().exec("INSERT INTO AggDay (data) VALUES (?)", {g});

  ASSERT_TRUE(engine::volatilitaComposizioneCostante(5, "30/12/2016", "30/12/2016", 50));
  const engine::EngineState& s = state();
  ASSERT_EQ(s.numProdComposizione, 3);
  EXPECT_EQ(s.composizioneAnalisi[1][1].toLongLong(), 20);
  EXPECT_DOUBLE_EQ(s.composizioneAnalisi[1][2].toDouble(), 10);
  EXPECT_EQ(s.composizioneAnalisi[2][1].toLongLong(), 22);
  EXPECT_EQ(s.composizioneAnalisi[3][1].toLongLong(), 25);
  EXPECT_DOUBLE_EQ(s.composizioneAnalisi[3][2].toDouble(), 0);

  // The series: the three daily dates from 25/12/2015 on, then 53 Fridays back to 01/01/2016.
  std::vector<engine::formule::Punto> attesa = {{d(2016, 12, 30), 10 * settimanale(52) + 1050},
                                                {d(2016, 12, 29), 10 * settimanale(51) + 1050},
                                                {d(2016, 12, 28), 10 * settimanale(51) + 1050}};
  for (int k = 52; k >= 0; --k) attesa.push_back({d(2016, 1, 1).addDays(7 * k), 10 * settimanale(k) + 1050});
  EXPECT_DOUBLE_EQ(s.volatilitaComposizione, engine::formule::volatilita(attesa, false).annua);
  EXPECT_DOUBLE_EQ(s.volatilitaComposizione, s.volatilitaAnnua);
  EXPECT_EQ(s.dataInizioComposizione, "01/01/2016");
  EXPECT_EQ(s.dataFineComposizione, "30/12/2016");
  // From 1,150 to 1,170 over 364 days: (20 / 1,150 x 100) x 365 / 364.
  EXPECT_DOUBLE_EQ(s.variazAnnuaComposizione, 1.74);

  // Nothing held by the composition date.
  prompter->expectMsgBox("!!!!AnalisiPortafoglio");
  EXPECT_FALSE(engine::volatilitaComposizioneCostante(6, "30/12/2016", "30/12/2016", 0));
  EXPECT_EQ(s.numProdComposizione, 0);
  EXPECT_EQ(s.dataInizioComposizione, "");
}

// An end date that is neither a daily update day nor a Friday: Thursday 29/12/2016, AggDay
// empty. The end date is a point of its own, valued like the others: 10 units of product 20,
// worth 11,9615 (its value of Friday 23/12) against 10,00 on Friday 25/12/2015 (pack 007), 370 days
// earlier: (119,62 - 100) / 100 x 100 x 365 / 370 = 19,35 (not -100 x 365 / 370 = -98,65).
TEST_F(Rischio, AThursdayEndDateWithoutDailyUpdatesIsAPointOfTheSeries) {
  db::Connection(shell::cnPacchetto(7)).exec("INSERT INTO ValoriProdotti (key, data, valore) VALUES (20, '2015-12-25', 10)");
  mov(7, 20, d(2016, 6, 1), 100, 10, 10, 100);
  ASSERT_TRUE(engine::volatilitaComposizioneCostante(7, "29/12/2016", "29/12/2016", 0));
  const engine::EngineState& s = state();
  EXPECT_EQ(s.dataInizioComposizione, "25/12/2015");
  EXPECT_EQ(s.dataFineComposizione, "29/12/2016");
  EXPECT_DOUBLE_EQ(s.variazAnnuaComposizione, 19.35);
  std::vector<engine::formule::Punto> attesa = {{d(2016, 12, 29), 10 * settimanale(51)}};
  for (int k = 51; k >= -1; --k) attesa.push_back({d(2016, 1, 1).addDays(7 * k), 10 * settimanale(std::max(k, 0))});
  EXPECT_DOUBLE_EQ(s.volatilitaComposizione, engine::formule::volatilita(attesa, false).annua);
}

TEST_F(Rischio, AveragePricesOfAFund) {
  mov(1, 10, d(2019, 1, 1), 1000, 10);
  mov(1, 10, d(2019, 2, 1), 1200, 10);
  mov(1, 10, d(2019, 3, 1), -600, -5);
  mov(1, 10, d(2019, 5, 1), 999, 1);    // after the period
  mov(2, 10, d(2019, 2, 1), 5000, 10);  // another portfolio
  engine::calcolaPrezziMedi(1, 10, "01/01/2019", "31/03/2019");
  const engine::PrezziMedi& p = state().PrezziMedi;
  EXPECT_DOUBLE_EQ(p.prezzoMedioAcquisto, 110);
  EXPECT_DOUBLE_EQ(p.prezzoMedioVendita, 120);
  EXPECT_DOUBLE_EQ(p.prezzoMedioQuote, 106.67);
  EXPECT_DOUBLE_EQ(p.prezzoMedioCarico, 110);
  EXPECT_DOUBLE_EQ(p.quoteAcquistate, 20);
  EXPECT_DOUBLE_EQ(p.quoteVendute, 5);
  EXPECT_DOUBLE_EQ(p.quoteDetenute, 15);
  EXPECT_DOUBLE_EQ(p.saldoVenditeAcquisti, 0);
  EXPECT_EQ(shell::state().flagRedditoFisso, 0);

  prompter->expectMsgBox(
      "Non è possibile calcolare i Prezzi Medi per il prodotto - IT0000000010 - \"Fondo Dieci\"\r\n"
      "Controllare i valori del prodotto.");
  engine::calcolaPrezziMedi(1, 10, "01/01/2019", "");
  EXPECT_DOUBLE_EQ(p.prezzoMedioAcquisto, 0);
  EXPECT_DOUBLE_EQ(p.quoteDetenute, 0);
  // No movement in the period.
  engine::calcolaPrezziMedi(1, 10, "01/06/2019", "30/06/2019");
  EXPECT_DOUBLE_EQ(p.prezzoMedioCarico, 0);
}

TEST_F(Rischio, AveragePricesOfABondAtMarketPrices) {
  // 1,000 nominal bought on days worth 98 and 102 (the recorded amounts do not count).
  mov(1, 21, d(2016, 2, 1), 990, 1000);
  mov(1, 21, d(2016, 4, 1), 1010, 1000);
  engine::calcolaPrezziMedi(1, 21, "01/01/2016", "30/04/2016");
  const engine::PrezziMedi& p = state().PrezziMedi;
  EXPECT_DOUBLE_EQ(p.prezzoMedioAcquisto, 100);
  EXPECT_DOUBLE_EQ(p.prezzoMedioCarico, 100);
  EXPECT_DOUBLE_EQ(p.prezzoMedioQuote, 100);
  EXPECT_DOUBLE_EQ(p.saldoVenditeAcquisti, -2000);
  EXPECT_EQ(shell::state().flagRedditoFisso, 1);

  // 500 nominal sold on 02/05 at 102: 510.
  mov(1, 21, d(2016, 5, 2), -700, -500);
  engine::calcolaPrezziMedi(1, 21, "01/01/2016", "31/05/2016");
  EXPECT_DOUBLE_EQ(p.prezzoMedioVendita, 102);
  EXPECT_DOUBLE_EQ(p.prezzoMedioCarico, 100);
  EXPECT_DOUBLE_EQ(p.prezzoMedioQuote, 99.3333);  // (2,000 - 510) / 1,500 nominal
  EXPECT_DOUBLE_EQ(p.quoteDetenute, 1500);
  EXPECT_DOUBLE_EQ(p.saldoVenditeAcquisti, -1490);
  EXPECT_DOUBLE_EQ(state().valoreEuro, 102);  // at the last movement's date

  // No end date: the period cannot be read; nothing is shown.
  engine::calcolaPrezziMedi(1, 21, "01/01/2016", "");
  EXPECT_DOUBLE_EQ(p.prezzoMedioAcquisto, 0);
}

TEST_F(Rischio, ChartSeriesOfValuesAndUnits) {
  mov(1, 23, d(2016, 3, 15), 1000, 100);
  mov(2, 23, d(2016, 4, 1), 600, 50);
  mov(3, 23, d(2016, 3, 1), 70, 7);      // a portfolio left out below
  mov(1, 23, d(2016, 6, 1), 9000, 1000);  // after the last value

  ASSERT_TRUE(engine::serieValoriQuote("23", "01/01/2016", "31/12/2016", "1"));
  const engine::EngineState& s = state();
  ASSERT_EQ(s.numRigheSerie, 3);
  EXPECT_EQ(colonna(1), (std::vector<QString>{"01/03/2016", "01/04/2016", "02/05/2016"}));
  EXPECT_EQ(colonna(2), (std::vector<QString>{"10", "12", "11"}));
  EXPECT_EQ(colonna(3), (std::vector<QString>{"0,0000", "100,0000", "100,0000"}));
  EXPECT_DOUBLE_EQ(s.fattoreValoriSerie, 100 / 2.1);
  EXPECT_DOUBLE_EQ(s.valoreMinSerie, 10);
  EXPECT_DOUBLE_EQ(s.fattoreQuoteSerie, 0.9);
  EXPECT_DOUBLE_EQ(s.quoteMaxSerie, 0);
  EXPECT_DOUBLE_EQ(s.minimoAsseSerie, 0);
  EXPECT_DOUBLE_EQ(s.matrice[2][4].toDouble(), 2 * 100 / 2.1);
  EXPECT_DOUBLE_EQ(s.matrice[3][4].toDouble(), 100 / 2.1);
  EXPECT_DOUBLE_EQ(s.matrice[2][5].toDouble(), 90);
  // A value read back from the chart.
  EXPECT_DOUBLE_EQ(s.matrice[3][4].toDouble() / s.fattoreValoriSerie + s.valoreMinSerie, 11);

  // The portfolios listed in matrice2: 1 and 2, not 3.
  state().matrice2 = {{}, {"1"}, {QVariant(2)}};
  ASSERT_TRUE(engine::serieValoriQuote("23", "01/01/2016", "31/12/2016", ""));
  EXPECT_EQ(colonna(3), (std::vector<QString>{"0,0000", "150,0000", "150,0000"}));
  EXPECT_DOUBLE_EQ(s.fattoreQuoteSerie, 0.6);

  // No movement: units 0 and a scale of 1.
  ASSERT_TRUE(engine::serieValoriQuote("20", "01/01/2016", "31/01/2016", "1"));
  EXPECT_EQ(s.numRigheSerie, 5);
  EXPECT_EQ(colonna(3), std::vector<QString>(5, "0,0000"));
  EXPECT_DOUBLE_EQ(s.fattoreQuoteSerie, 1);

  prompter->expectMsgBox("Il prodotto selezionato non ha valori nel periodo");
  EXPECT_FALSE(engine::serieValoriQuote("23", "01/07/2016", "31/12/2016", "1"));
  prompter->expectMsgBox("13 Tipo non corrispondente");
  EXPECT_FALSE(engine::serieValoriQuote("23", "01/01/2016", "31/12/2016", "uno"));
}
