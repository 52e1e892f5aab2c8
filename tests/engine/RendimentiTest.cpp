// REG and REP of small portfolios, holding intervals, the invested capital of the cash account and
// the TWRR table, on real main databases; the figures are worked out by hand in each test.
#include "engine/Capitale.h"
#include "engine/Errore.h"
#include "engine/Portafoglio.h"
#include "engine/Rendimenti.h"
#include "engine/Twrr.h"
#include "tests/engine/Fixture.h"
#include "tests/support/TreFondi.h"

using namespace enginetest;
using engine::state;

namespace {

struct Rendimenti : EngineTest {
  void SetUp() override {
    sample::Catalogo cat = catalogo();
    cat.prodotto({10, "Fondo Dieci", "IT0000000010"});
    cat.prodotto({11, "Fondo Undici", "IT0000000011"});
    cat.valore(10, d(2016, 3, 1), 10.0);
    cat.valore(10, d(2016, 6, 1), 11.0);
    cat.scrivi();
    apri();
    uff = std::make_unique<sample::Ufficio>(inst.dataFolder());
  }

  static const engine::RisultatiRendimento& rr() { return state().RisultatiRendimento; }
};

}  // namespace

TEST_F(Rendimenti, RegOfEveryProductMovementUpToTheDate) {
  // Two products: 182 days at 10,000, then a sale of 4,000 and a purchase of 5,000 on 02/07,
  // 183 days at 11,000. Worth 11,700 on 01/01/2020.
  mov(1, 10, d(2019, 1, 1), 10000);
  mov(1, 10, d(2019, 7, 2), -4000);
  mov(1, 11, d(2019, 7, 2), 5000);
  mov(1, 11, d(2020, 2, 1), 99999);  // after the date
  mov(2, 10, d(2019, 3, 1), 77777);  // another portfolio
  const double reg = engine::regProdottiPortafoglio(11700, 1, "01/01/2020");
  const double numeri = 182 * 10000.0 + 183 * 11000.0;
  EXPECT_DOUBLE_EQ(rr().numeriRendimento, numeri);
  EXPECT_DOUBLE_EQ(rr().saldoCapInvestito, 11000);
  EXPECT_DOUBLE_EQ(rr().guadagno, 700);
  EXPECT_NEAR(rr().guadagnoPerc, 700 * 100 / 11000.0, 1e-12);
  EXPECT_NEAR(reg, 700 * 36500 / numeri, 1e-12);  // 6.67

  // A portfolio without movements: 0, and the gain of the previous call stays.
  EXPECT_DOUBLE_EQ(engine::regProdottiPortafoglio(500, 9, "01/01/2020"), 0);
  EXPECT_DOUBLE_EQ(rr().saldoCapInvestito, 0);
  EXPECT_DOUBLE_EQ(rr().numeriRendimento, 0);
  EXPECT_DOUBLE_EQ(rr().guadagno, 700);

  // A date that is not a date: reported, 0.
  prompter->expectMsgBox("13 Tipo non corrispondente");
  EXPECT_DOUBLE_EQ(engine::regProdottiPortafoglio(11700, 1, "31/02/2019"), 0);
}

TEST_F(Rendimenti, RepOfAPeriodWithChargesAndTheRunningSums) {
  sample::Movimento acquisto;
  acquisto.codPort = 1;
  acquisto.codProd = 10;
  acquisto.datope = d(2019, 1, 1);
  acquisto.importo = 1000;
  acquisto.quote = 100;
  acquisto.bolli = 2;
  acquisto.commissioni = 8;
  uff->movimento(acquisto);
  sample::Movimento vendita = acquisto;
  vendita.datope = d(2019, 7, 2);
  vendita.importo = -400;
  vendita.quote = -40;
  vendita.bolli = vendita.commissioni = 0;
  vendita.imposte = 5;
  uff->movimento(vendita);
  mov(1, 10, d(2020, 1, 2), 500);  // after the period
  mov(1, 11, d(2019, 3, 1), 800);  // another product

  // 182 days at 1,000 and 183 at 600; net of charges 990 and 585. Worth 700 on 01/01/2020.
  const double rep = engine::rendimentoProdottoPeriodo(700, 1, 10, "01/01/2019", "01/01/2020");
  const double numeri = 182 * 1000.0 + 183 * 600.0, netti = 182 * 990.0 + 183 * 585.0;
  EXPECT_NEAR(rep, 100 * 36500 / numeri, 1e-12);  // 12.51
  EXPECT_DOUBLE_EQ(rr().numeriRendimento, numeri);
  EXPECT_DOUBLE_EQ(rr().saldoCapInvestito, 600);
  EXPECT_DOUBLE_EQ(rr().guadagno, 100);
  EXPECT_NEAR(rr().guadagnoPerc, 100 * 100 / 600.0, 1e-12);
  EXPECT_EQ(rr().giorni, 365);
  EXPECT_DOUBLE_EQ(rr().capitaleMedio, 799.45);  // 291,800 / 365
  EXPECT_DOUBLE_EQ(rr().oneriTot, 15);
  EXPECT_DOUBLE_EQ(rr().saldoNettoOneri, 585);
  EXPECT_DOUBLE_EQ(rr().guadagnoNettoOneri, 115);
  EXPECT_DOUBLE_EQ(rr().rnp[1], netti);
  EXPECT_NEAR(rr().rnp[0], 115 * 36500 / netti, 1e-12);
  EXPECT_DOUBLE_EQ(state().guadagnoPositivi, 100);
  EXPECT_DOUBLE_EQ(state().numeriPositivi, numeri);

  // A REP of exactly 0 goes to the negative sums.
  EXPECT_DOUBLE_EQ(engine::rendimentoProdottoPeriodo(600, 1, 10, "01/01/2019", "01/01/2020"), 0);
  EXPECT_DOUBLE_EQ(state().guadagnoNegativi, 0);
  EXPECT_DOUBLE_EQ(state().numeriNegativi, numeri);
  EXPECT_DOUBLE_EQ(state().numeriPositivi, numeri);

  // Start equal to the end: no days, the average capital stays; no movement in the period:
  // 0 with the four first results cleared and the sums untouched.
  engine::rendimentoProdottoPeriodo(1000, 1, 10, "01/01/2019", "01/01/2019");
  EXPECT_EQ(rr().giorni, 0);
  EXPECT_DOUBLE_EQ(rr().capitaleMedio, 799.45);
  EXPECT_DOUBLE_EQ(rr().numeriRendimento, 0);
  EXPECT_DOUBLE_EQ(engine::rendimentoProdottoPeriodo(1000, 1, 10, "01/02/2019", "01/06/2019"), 0);
  EXPECT_DOUBLE_EQ(rr().saldoCapInvestito, 0);
  EXPECT_DOUBLE_EQ(rr().saldoNettoOneri, 0);
  EXPECT_DOUBLE_EQ(state().guadagnoPositivi, 100);
  EXPECT_DOUBLE_EQ(state().numeriNegativi, numeri);

  prompter->expectMsgBox("13 Tipo non corrispondente");
  EXPECT_DOUBLE_EQ(engine::rendimentoProdottoPeriodo(700, 1, 10, "", "01/01/2020"), 0);
}

TEST_F(Rendimenti, ProductSoldOutAndBoughtAgain) {
  // 10 units for 1,000, sold for 1,100 on 01/03; 20 units for 2,000 on 01/05, worth 2,100 on 01/07.
  mov(1, 10, d(2019, 1, 1), 1000, 10, 10);
  mov(1, 10, d(2019, 3, 1), -1100, -10, 0);
  mov(1, 10, d(2019, 5, 1), 2000, 20, 20);
  engine::cercaIntervalli(1, 10);
  ASSERT_EQ(state().numIntervalli, 1);
  ASSERT_EQ(state().intervalli.size(), 2u);
  EXPECT_EQ(state().intervalli[0].inizio, "01/01/2019");
  EXPECT_EQ(state().intervalli[0].fine, "01/03/2019");
  EXPECT_EQ(state().intervalli[1].inizio, "01/05/2019");
  EXPECT_EQ(state().intervalli[1].fine, "");
  EXPECT_EQ(state().dataInizioPrimoIntervallo, "01/01/2019");
  EXPECT_EQ(state().dataInizioUltimoIntervallo, "01/05/2019");

  // The first interval: 59 days at 1,000 and its realised result 100; the second 61 days at
  // 2,000 and a gain of 100. The product enters the running sums once.
  const double rep = engine::rendimentoProdotto(2100, 1, 10, "01/07/2019");
  const double numeri = 59 * 1000.0 + 61 * 2000.0;
  EXPECT_NEAR(rep, 200 * 36500 / numeri, 1e-12);  // 40.33
  EXPECT_DOUBLE_EQ(rr().numeriRendimento, numeri);
  EXPECT_DOUBLE_EQ(rr().guadagno, 200);
  EXPECT_DOUBLE_EQ(rr().saldoCapInvestito, 2000);  // of the last interval
  EXPECT_DOUBLE_EQ(rr().guadagnoPerc, 10);
  EXPECT_EQ(rr().giorni, 120);
  EXPECT_DOUBLE_EQ(rr().capitaleMedio, 1508.33);
  EXPECT_DOUBLE_EQ(state().guadagnoPositivi, 200);
  EXPECT_DOUBLE_EQ(state().numeriPositivi, numeri);
  EXPECT_DOUBLE_EQ(state().numeriNegativi, 0);

  // At a date between the sale and the new purchase only the first interval counts: 59 days at
  // 1,000, then 31 days at the realised -100 (counted at its size); gain 100 over 90 days.
  state().guadagnoPositivi = 0;
  state().numeriPositivi = 0;
  const double primaDelRiacquisto = engine::rendimentoProdotto(0, 1, 10, "01/04/2019");
  EXPECT_NEAR(primaDelRiacquisto, 100 * 36500 / (59 * 1000.0 + 31 * 100.0), 1e-12);
  EXPECT_DOUBLE_EQ(rr().guadagno, 100);
  EXPECT_EQ(rr().giorni, 90);
  EXPECT_DOUBLE_EQ(rr().capitaleMedio, 690);
  EXPECT_DOUBLE_EQ(state().guadagnoPositivi, 100);
  state().guadagnoPositivi = 200;
  state().numeriPositivi = numeri;

  // One interval only (product 11, still open): the REP of its whole period.
  mov(1, 11, d(2019, 1, 1), 1000, 10, 10);
  mov(1, 11, d(2019, 4, 1), 500, 5, 15);
  const double unoSolo = engine::rendimentoProdotto(1600, 1, 11, "01/07/2019");
  EXPECT_EQ(state().numIntervalli, 0);
  EXPECT_NEAR(unoSolo, 100 * 36500 / (90 * 1000.0 + 91 * 1500.0), 1e-12);
  EXPECT_EQ(rr().giorni, 181);
  EXPECT_DOUBLE_EQ(state().guadagnoPositivi, 300);

  // Sold out once and never bought again: one interval with its end.
  mov(2, 10, d(2019, 1, 1), 1000, 10, 10);
  mov(2, 10, d(2019, 2, 1), -1000, -10, 0);
  engine::cercaIntervalli(2, 10);
  EXPECT_EQ(state().numIntervalli, 0);
  EXPECT_EQ(state().intervalli.at(0).fine, "01/02/2019");

  // A product without movements.
  EXPECT_DOUBLE_EQ(engine::rendimentoProdotto(100, 1, 99, "01/07/2019"), 0);
  EXPECT_EQ(state().numIntervalli, 0);
  EXPECT_TRUE(state().intervalli.empty());
  EXPECT_DOUBLE_EQ(state().guadagnoPositivi, 300);
}

TEST_F(Rendimenti, InvestedCapitalWalkedRowByRow) {
  // Cash in 10,000 on 01/01 and 5,000 on 01/07, out 2,000 on 01/10; a commission and another
  // portfolio's movement leave the capital alone.
  uff->movimentoCassa(1, d(2019, 1, 1), 10000);
  uff->movimentoCassa(1, d(2019, 7, 1), 5000);
  uff->movimentoCassa(1, d(2019, 8, 1), -50, 3);
  uff->movimentoCassa(1, d(2019, 10, 1), -2000);
  uff->movimentoCassa(2, d(2019, 2, 1), 70000);
  engine::EngineState& s = state();
  s.saldoCapitale = s.numeriCapitale = s.numeriCapitaleNegativo = 0;
  s.dataSaldoIniziale.clear();
  s.saldoIniziale = 0;

  // A value table of four rows, each call from the day after the previous row.
  const std::vector<std::pair<QString, QString>> periodi = {{"01/01/2019", "31/03/2019"},
                                                            {"01/04/2019", "30/06/2019"},
                                                            {"01/07/2019", "30/09/2019"},
                                                            {"01/10/2019", "31/12/2019"}};
  // Each day at the balance before its movements: 01/01 at 0, 02/01-01/07 at 10,000,
  // 02/07-01/10 at 15,000, 02/10-31/12 at 13,000.
  const std::vector<double> numeri = {89 * 10000.0, 180 * 10000.0, 181 * 10000.0 + 91 * 15000.0,
                                      181 * 10000.0 + 92 * 15000.0 + 91 * 13000.0};
  const std::vector<double> saldi = {10000, 10000, 15000, 13000};
  for (size_t i = 0; i < periodi.size(); ++i) {
    engine::calcolaNumeriPeriodo("1", periodi[i].first, periodi[i].second);
    EXPECT_DOUBLE_EQ(s.numeriCapitale, numeri[i]) << i;
    EXPECT_DOUBLE_EQ(s.saldoCapitale, saldi[i]) << i;
  }
  EXPECT_EQ(s.giorniPeriodo, 91);
  EXPECT_DOUBLE_EQ(s.capitaleMedioPeriodo, numeri[3] / 91);
  EXPECT_DOUBLE_EQ(s.numeriCapitaleNegativo, 0);
  EXPECT_EQ(s.dataSaldoIniziale, "01/01/2019");
  EXPECT_DOUBLE_EQ(s.saldoIniziale, 10000);

  engine::calcolaRendimentoAnnuo(13000, 365, 650);
  EXPECT_DOUBLE_EQ(s.rendimentoAnnuo, 5);
  EXPECT_DOUBLE_EQ(s.rendimentoAnnuoComposto, 5);

  // The capital's movements of a period: the charge of 01/08 is not one of them.
  engine::movimentiContoPeriodo(1, "01/07/2019", "30/10/2019");
  ASSERT_EQ(s.matrice.size(), 3u);
  EXPECT_EQ(s.matrice[1][1].toString(), "01/07/2019");
  EXPECT_DOUBLE_EQ(s.matrice[1][2].toDouble(), 5000);
  EXPECT_EQ(s.matrice[2][1].toString(), "01/10/2019");
  EXPECT_DOUBLE_EQ(s.matrice[2][2].toDouble(), -2000);
  engine::movimentiContoPeriodo(1, "01/11/2019", "30/11/2019");
  EXPECT_TRUE(s.matrice.empty());

  // No trap of their own.
  EXPECT_THROW(engine::calcolaNumeriPeriodo("1", "01/01/2019", "32/01/2019"), engine::Errore);
}

TEST_F(Rendimenti, TwrrOfTheWorkedExampleOnStoredValues) {
  uff->movimentoCassa(1, d(2008, 1, 1), 10000);
  uff->movimentoCassa(1, d(2008, 7, 1), 5000);
  uff->valoreGlobale(1, d(2008, 7, 1), 15600);
  uff->valoreGlobale(1, d(2008, 12, 31), 16200);
  ASSERT_TRUE(engine::calcolaTabellaTWRR(1, "31/12/2008"));
  const engine::EngineState& s = state();
  ASSERT_EQ(s.numRigheTWRR, 2);
  EXPECT_DOUBLE_EQ(s.twrrFinale, 10.08);
  const auto riga = [&](int i) {
    QStringList celle;
    for (const QVariant& v : s.tabellaTWRR[static_cast<size_t>(i)]) celle << v.toString();
    return celle.join(" | ");
  };
  EXPECT_EQ(riga(0), "01/01/2008 | 10000 | 10000 | 10000 |  |  |  | ");
  EXPECT_EQ(riga(1), "01/07/2008 | 15000 | 5000 | 15600 | 1.06 | 1.06 | 6 | 12.03");
  EXPECT_EQ(riga(2), "31/12/2008 | 15000 | 0 | 16200 | 1.0385 | 1.10081 | 3.85 | 10.08");
}

TEST_F(Rendimenti, TwrrOnTheValueOfTheProducts) {
  // 1,000 paid in and spent on 100 units at 10.00 on 01/03/2016; a stamp duty of 5 on 01/04
  // counts as a flow; the units are worth 11.00 from 01/06.
  uff->movimentoCassa(1, d(2016, 3, 1), 1000);
  uff->movimentoCassa(1, d(2016, 4, 1), -5, 1);
  mov(1, 10, d(2016, 3, 1), 1000, 100, 100);
  ASSERT_TRUE(engine::calcolaTabellaTWRR(1, "01/06/2016"));
  const engine::EngineState& s = state();
  ASSERT_EQ(s.numRigheTWRR, 2);
  // 01/04: 100 x 10 - 5 of cash; factor (995 + 5) / 1,000 = 1. 01/06: 1,100 - 5, factor 1.1.
  EXPECT_DOUBLE_EQ(s.tabellaTWRR[1][3].toDouble(), 995);
  EXPECT_DOUBLE_EQ(s.tabellaTWRR[1][4].toDouble(), 1);
  EXPECT_DOUBLE_EQ(s.tabellaTWRR[2][3].toDouble(), 1095);
  EXPECT_DOUBLE_EQ(s.tabellaTWRR[2][4].toDouble(), 1.1005);  // 1,095 / 995
  EXPECT_DOUBLE_EQ(s.twrrFinale, 39.87);                    // 10.05 x 365 / 92
  EXPECT_EQ(s.tabellaTWRR.size(), 3u);                      // one row per movement, plus one
}

TEST_F(Rendimenti, TwrrEdgeCases) {
  const engine::EngineState& s = state();
  // No cash movement: False, an empty table.
  EXPECT_FALSE(engine::calcolaTabellaTWRR(1, "31/12/2008"));
  EXPECT_TRUE(s.tabellaTWRR.empty());

  // Every movement on the reference date: one row, valued at that date.
  uff->movimentoCassa(1, d(2008, 3, 3), 1000);
  uff->movimentoCassa(1, d(2008, 3, 3), 500);
  uff->movimentoCassa(1, d(2008, 3, 3), 200);
  uff->valoreGlobale(1, d(2008, 3, 3), 1750);
  ASSERT_TRUE(engine::calcolaTabellaTWRR(1, "03/03/2008"));
  EXPECT_EQ(s.numRigheTWRR, 0);
  EXPECT_DOUBLE_EQ(s.twrrFinale, 0);
  EXPECT_DOUBLE_EQ(s.tabellaTWRR[0][2].toDouble(), 1700);
  EXPECT_DOUBLE_EQ(s.tabellaTWRR[0][3].toDouble(), 1750);
  EXPECT_EQ(s.tabellaTWRR.size(), 4u);

  // A value of 0 followed by another row: False, the rows built so far stay.
  uff->movimentoCassa(1, d(2008, 4, 1), 100);
  uff->valoreGlobale(1, d(2008, 4, 1), 0);
  uff->valoreGlobale(1, d(2008, 5, 1), 2000);
  EXPECT_FALSE(engine::calcolaTabellaTWRR(1, "01/05/2008"));
  EXPECT_EQ(s.numRigheTWRR, 0);
  EXPECT_DOUBLE_EQ(s.twrrFinale, 0);
  EXPECT_DOUBLE_EQ(s.tabellaTWRR[1][3].toDouble(), 0);
  EXPECT_DOUBLE_EQ(s.tabellaTWRR[1][4].toDouble(), -0.0588);  // (0 - 100) / 1,700: row 0 is its balance
  EXPECT_DOUBLE_EQ(s.tabellaTWRR[2][3].toDouble(), 2000);
  EXPECT_TRUE(s.tabellaTWRR[2][4].isNull());
  EXPECT_FALSE(engine::calcolaTabellaTWRR(1, "1 maggio"));
}

namespace {

// A portfolio held over three years, its values spread over two packs and the products
// database: a euro fund, a dollar fund, a fund with a manual value and a gap in its values, a
// position closed and opened again, a recorded value on one date.
struct TwrrSuiValori : EngineTest {
  void SetUp() override {
    sample::Catalogo cat = catalogo();
    testsupport::treFondi(cat);
    cat.scrivi();
    apri();
    uff = std::make_unique<sample::Ufficio>(inst.dataFolder());
    uff->valoreManuale(20, d(2015, 7, 15), 12.3456);
    uff->valoreManuale(22, d(2015, 5, 4), 5.25);
    uff->classeProdotto(21, 3);
    uff->valoreGlobale(1, d(2015, 9, 1), 4321.5);
    const std::vector<std::pair<QDate, double>> cassa = {
        {d(2014, 2, 3), 10000}, {d(2014, 7, 1), 5000},  {d(2014, 11, 3), -700}, {d(2015, 3, 2), 2500},
        {d(2015, 7, 15), -50},  {d(2015, 9, 1), 1000},  {d(2016, 1, 4), -300},  {d(2016, 4, 1), 800},
        {d(2016, 8, 1), -1200}, {d(2016, 11, 30), 100}};
    for (const auto& [giorno, importo] : cassa) uff->movimentoCassa(1, giorno, importo, importo == -50 ? 1 : 0);
    mov(1, 20, d(2014, 2, 3), 4000, 400, 400);
    mov(1, 21, d(2014, 7, 1), 3000, 150, 150);
    mov(1, 22, d(2014, 3, 3), 1000, 200, 200);
    mov(1, 20, d(2015, 3, 2), -1200, -100, 300);
    mov(1, 22, d(2015, 3, 2), -1100, -200, 0);  // closed
    mov(1, 22, d(2016, 4, 1), 550, 100, 100);   // opened again
    mov(1, 21, d(2016, 8, 1), 900, 50, 200);
    mov(1, 23, d(2016, 1, 4), 100, 10, 0, 95);  // no values: its value after the movement
  }
};

TEST_F(TwrrSuiValori, EachRowIsTheValuationOfItsDate) {
  const QString alla = "15/12/2016";
  // Each date valued on its own, reading the files.
  std::vector<double> attesi;
  ASSERT_TRUE(engine::calcolaTabellaTWRR(1, alla));
  const engine::EngineState& s = state();
  ASSERT_EQ(s.numRigheTWRR, 10);
  std::vector<QVariant> tabella;
  for (const auto& riga : s.tabellaTWRR) tabella.insert(tabella.end(), riga.begin(), riga.end());
  const double finale = s.twrrFinale;
  const auto matrice = s.matrice;
  const double liquidita = s.liquidita;

  for (int i = 1; i <= s.numRigheTWRR; ++i)
    attesi.push_back(
        text::roundHalfEven(engine::valorePortafoglioAllaData(1, s.tabellaTWRR[static_cast<size_t>(i)][0].toString()), 2));
  for (int i = 1; i <= s.numRigheTWRR; ++i)
    EXPECT_EQ(s.tabellaTWRR[static_cast<size_t>(i)][3].toDouble(), attesi[static_cast<size_t>(i - 1)])
        << s.tabellaTWRR[static_cast<size_t>(i)][0].toString().toStdString();
  EXPECT_EQ(attesi[4], 4321.5);  // the recorded value of 01/09/2015
  // The reference date valued last: its classes and cash stay as that valuation leaves them.
  EXPECT_EQ(s.matrice, matrice);
  EXPECT_EQ(s.liquidita, liquidita);
  ASSERT_TRUE(engine::calcolaTabellaTWRR(1, alla));
  std::vector<QVariant> ancora;
  for (const auto& riga : s.tabellaTWRR) ancora.insert(ancora.end(), riga.begin(), riga.end());
  EXPECT_EQ(ancora, tabella);
  EXPECT_EQ(s.twrrFinale, finale);
  EXPECT_NE(finale, 0);
}

}  // namespace

namespace {

// Each row of the table against the valuation of its date made on its own.
void righeComeValutazioni(const QString& alla) {
  ASSERT_TRUE(engine::calcolaTabellaTWRR(1, alla));
  const engine::EngineState& s = state();
  std::vector<QVariant> valori;
  for (int i = 1; i <= s.numRigheTWRR; ++i) valori.push_back(s.tabellaTWRR[static_cast<size_t>(i)][3]);
  const auto tabella = s.tabellaTWRR;
  for (int i = 1; i <= static_cast<int>(valori.size()); ++i)
    EXPECT_EQ(valori[static_cast<size_t>(i - 1)].toDouble(),
              text::roundHalfEven(engine::valorePortafoglioAllaData(1, tabella[static_cast<size_t>(i)][0].toString()), 2))
        << tabella[static_cast<size_t>(i)][0].toString().toStdString();
}

}  // namespace

// The running totals of the cash and of the product movements, taken from the rows the table
// has read, are those the database adds up: with a product whose user data has two rows (its
// movements come twice from the join), cash of a cent and amounts that do not add up exactly,
// and a reference date between the cash dates.
TEST_F(TwrrSuiValori, TheTotalsFromTheRowsReadAreTheDatabasesOwn) {
  const db::Connection cn(shell::cnDbBrixo);
  cn.exec("INSERT INTO InfoProdotti (key, codTipoCLI) VALUES (21, 3)");
  uff->movimentoCassa(1, d(2015, 3, 2), 0.01);
  uff->movimentoCassa(1, d(2016, 4, 1), 0.1);
  uff->movimentoCassa(1, d(2016, 4, 1), 0.2);
  mov(1, 20, d(2016, 4, 1), 0.3, 0.001, 300.001);
  righeComeValutazioni("15/12/2016");
  righeComeValutazioni("20/06/2016");
}
