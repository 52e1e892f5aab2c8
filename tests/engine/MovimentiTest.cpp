// Running units and values of product movements, and the coupon movements of a bond.
#include "engine/Cedole.h"
#include "engine/Errore.h"
#include "engine/Movimenti.h"
#include "engine/Obbligazioni.h"
#include "tests/engine/Fixture.h"
#include "tests/support/SecondaPostazione.h"

using namespace enginetest;
using engine::state;

namespace {

sample::Obbligazione annuale(int key, const QDate& scadenza) {
  sample::Obbligazione o;
  o.key = key;
  o.dataEmissione = scadenza.addYears(-10);
  o.dataScadenza = scadenza;
  o.numCedole = 1;
  o.cedola = 4;
  o.tasso = 4;
  o.data1 = text::zeroPad(scadenza.month() * 100 + scadenza.day(), 4);
  return o;
}

struct Movimenti : EngineTest {
  void SetUp() override {
    sample::Catalogo cat = catalogo();
    cat.prodotto({10, "Fondo Dieci", "IT0000000010"});
    for (int y = 2010; y <= 2016; ++y)
      for (int m = 1; m <= 12; ++m) cat.valore(10, d(y, m, 1), 10.0);
    // Fixed-income products: type 13 (tax 12.5% up to 2011, then 20%), quoted 99 every month.
    for (int key : {20, 30, 31, 32, 33, 34}) {
      cat.prodotto(
          {key, QString("Obbligazione %1").arg(key), QString("IT00000000%1").arg(key), key == 33 ? "USD" : "EUR", 13});
      for (int y = 2009; y <= 2016; ++y)
        for (int m = 1; m <= 12; ++m) cat.valore(key, d(y, m, 1), 99.0);
    }
    cat.obbligazione(annuale(20, d(2015, 6, 15)));
    cat.obbligazione(annuale(30, d(2015, 6, 15)));
    sample::Obbligazione semestrale = annuale(31, d(2015, 5, 1));
    semestrale.numCedole = 2;
    semestrale.cedola = 2;
    semestrale.data1 = "0615";
    semestrale.data2 = "1215";
    cat.obbligazione(semestrale);
    sample::Obbligazione zero = annuale(32, d(2015, 6, 15));
    zero.numCedole = 0;
    zero.cedola = 0;
    zero.tasso = 0;
    zero.data1 = "0000";
    cat.obbligazione(zero);
    cat.obbligazione(annuale(33, d(2013, 6, 15)));
    sample::Obbligazione fineMese = annuale(34, d(2012, 8, 28));
    fineMese.numCedole = 2;
    fineMese.cedola = 2;
    fineMese.data1 = "0831";
    fineMese.data2 = "0228";
    cat.obbligazione(fineMese);
    cat.valuta("USD", "Dollaro USA");
    cat.cambio("USD", d(2012, 3, 1), 1.25);
    cat.cambio("USD", d(2012, 6, 15), 1.28);
    cat.cambio("USD", d(2013, 6, 15), 1.30);
    cat.scrivi();
    apri();
  }

  // As the movements form does after saving a bond movement.
  void rigenera(int port, int prod) {
    ASSERT_TRUE(engine::ricalcolaQuoteProdotto(port, prod, false));
    ASSERT_TRUE(engine::calcolaRedditoFisso(prod, port));
  }

  std::vector<QString> cedole(int port, int prod) const {
    std::vector<QString> out;
    for (const Riga& r : righe(port, prod))
      if (r.cedDiv == 1)
        out.push_back(r.data + " " + QString::number(r.importo, 'f', 2) + " " + QString::number(r.quote));
    return out;
  }
};

}  // namespace

TEST_F(Movimenti, RunningUnitsAreRoundedAtEveryStep) {
  for (int i = 0; i < 3; ++i) movimento(1, 10, d(2016, 3, 1 + i), 3.33, 0.33333, 10);
  ASSERT_TRUE(engine::ricalcolaQuoteProdotto(1, 10, false));
  const auto r = righe(1, 10);
  EXPECT_DOUBLE_EQ(r[0].quoteDopoOp, 0.3333);
  EXPECT_DOUBLE_EQ(r[1].quoteDopoOp, 0.6666);
  EXPECT_DOUBLE_EQ(r[2].quoteDopoOp, 0.9999);
  EXPECT_DOUBLE_EQ(r[2].valoreDopoOp, 9.999);
  EXPECT_EQ(state().dataInizioRicalcolo, "01/03/2016");

  state().dataInizioRicalcolo = "01/01/2000";
  EXPECT_FALSE(engine::ricalcolaQuoteProdotto(9, 10, false));  // no movements
  EXPECT_EQ(state().dataInizioRicalcolo, "01/01/2000");
}

TEST_F(Movimenti, ANegativeHoldingIsRefusedBeforeAnythingIsWritten) {
  movimento(1, 10, d(2016, 3, 1), 1000, 100);
  movimento(1, 10, d(2016, 3, 8), -400, -40);
  movimento(1, 10, d(2016, 3, 15), -700, -70);
  prompter->expectMsgBox("Le quote dopo il movim.  15/03/2016 di € -700,00 sono negative!");
  EXPECT_FALSE(engine::ricalcolaQuoteProdotto(1, 10, false));
  EXPECT_EQ(prompter->lastStyle(), ui::vbExclamation);
  for (const Riga& r : righe(1, 10)) EXPECT_DOUBLE_EQ(r.quoteDopoOp, 0);  // nothing written

  EXPECT_TRUE(engine::ricalcolaQuoteProdotto(1, 10, true));  // short sales allowed
  const auto r = righe(1, 10);
  EXPECT_DOUBLE_EQ(r[0].quoteDopoOp, 100);
  EXPECT_DOUBLE_EQ(r[1].quoteDopoOp, 60);
  EXPECT_DOUBLE_EQ(r[2].quoteDopoOp, -10);
  EXPECT_DOUBLE_EQ(r[0].valoreDopoOp, 1000);  // no price of its own: the value at its date, 10
}

// The rows are read inside the write that rewrites them. Another workstation saves a sale of
// 30 units on 01/02/2015 between two purchases (100 units on 10/01, 50 on 01/03), its write held
// open until the recomputation's write waits on it: the recomputation finds the three rows,
// 100, 70 and 120 units worth 1.000,00, 700,00 and 1.200,00 at 10,00 a unit (read before its
// write, it would leave the sale at 0 and the last purchase at 150).
TEST_F(Movimenti, TheRowsAreReadInsideTheWriteThatRewritesThem) {
  movimento(1, 10, d(2015, 1, 10), 1000, 100);
  movimento(1, 10, d(2015, 3, 1), 500, 50);
  testsupport::SecondaPostazione altra(principale().path(),
                                       "INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, quote, valUnit, "
                                       "cedDiv, blocco) VALUES (1, 10, '2015-02-01', -300, -30, 0, 0, 0)");
  testsupport::attesaDiPostazione();
  altra.tieni(400);
  ASSERT_TRUE(engine::ricalcolaQuoteProdotto(1, 10, false));
  EXPECT_TRUE(altra.attendi().tutteRiuscite());
  QStringList dopo;
  for (const Riga& r : righe(1, 10))
    dopo << r.data + " " + QString::number(r.quoteDopoOp) + " " + QString::number(r.valoreDopoOp);
  EXPECT_EQ(dopo.join("; ").toStdString(), "10/01/2015 100 1000; 01/02/2015 70 700; 01/03/2015 120 1200");
}

TEST_F(Movimenti, RepurchaseAgreements) {
  sample::Ufficio uff(inst.dataFolder());
  const qint64 primo = uff.pct(1, d(2016, 3, 1), 10050, d(2016, 6, 1), 10200);
  uff.pct(1, d(2016, 3, 15), 20000, d(2016, 9, 15), 20300);
  engine::ricalcolaQuotePCT(1);
  const auto r = righe(1, static_cast<int>(engine::codProdPCT));
  ASSERT_EQ(r.size(), 4u);
  EXPECT_DOUBLE_EQ(r[0].quoteDopoOp, 100);  // 100.5 to the even whole number
  EXPECT_DOUBLE_EQ(r[1].quoteDopoOp, 300);
  EXPECT_DOUBLE_EQ(r[1].valoreDopoOp, 30050);
  EXPECT_DOUBLE_EQ(r[2].quoteDopoOp, 200);  // the first repaid: its purchase amount comes off
  EXPECT_DOUBLE_EQ(r[2].valoreDopoOp, 20000);
  EXPECT_DOUBLE_EQ(r[3].valoreDopoOp, 0);
  EXPECT_EQ(engine::quotePCT(primo, 1), "100,5000");
  EXPECT_EQ(engine::quotePCT(primo, 0), "-100,5000");
  EXPECT_EQ(engine::quotePCT(99, 1), "0,0000");
}

TEST_F(Movimenti, BondUnitsAreValuedAtTheirOwnDateAndRedeemedAtMaturity) {
  movimento(1, 20, d(2010, 3, 1), 10000, 10000);      // no price: the bond's value that day
  movimento(1, 20, d(2012, 3, 1), 4925, 5000, 98.5);  // 98.5 per 100 of nominal
  movimento(1, 20, d(2015, 6, 15), -3000, -3000);     // entered on the maturity date
  ASSERT_TRUE(engine::ricalcolaQuoteProdotto(1, 20, false));
  const auto r = righe(1, 20);
  // 01/03/2010: accrued 4 x (365 - 106) / 365 = 2.8384 gross, 2.4836 net; clean price 99.
  EXPECT_NEAR(r[0].valoreDopoOp, 10000 * (2.4836 + 99) / 100, 1e-6);
  EXPECT_NEAR(r[1].valoreDopoOp, 15000 * 0.985, 1e-6);
  EXPECT_DOUBLE_EQ(r[2].quote, -15000);  // all units held are redeemed
  EXPECT_DOUBLE_EQ(r[2].quoteDopoOp, 0);
  EXPECT_DOUBLE_EQ(r[2].valoreDopoOp, 0);
}

TEST_F(Movimenti, CouponsOfAYearlyBond) {
  movimento(1, 30, d(2010, 3, 1), 9900, 10000, 99);
  rigenera(1, 30);
  EXPECT_EQ(cedole(1, 30),
            (std::vector<QString>{"15/06/2010 -350.00 0", "15/06/2011 -350.00 0", "15/06/2012 -320.00 0",
                                  "15/06/2013 -320.00 0", "15/06/2014 -320.00 0", "15/06/2015 -10320.00 -10000"}));
  const auto r = righe(1, 30);
  EXPECT_DOUBLE_EQ(r[1].quoteDopoOp, 10000);
  EXPECT_GT(r[1].valoreDopoOp, 0);
  EXPECT_DOUBLE_EQ(r.back().quoteDopoOp, 0);
  EXPECT_DOUBLE_EQ(r.back().valoreDopoOp, 0);

  rigenera(1, 30);  // again: the same rows, not twice
  EXPECT_EQ(cedole(1, 30).size(), 6u);
}

TEST_F(Movimenti, NoCouponsAfterEverythingIsSold) {
  movimento(1, 30, d(2010, 3, 1), 9900, 10000, 99);
  movimento(1, 30, d(2013, 1, 1), -9900, -10000, 99);
  rigenera(1, 30);
  EXPECT_EQ(cedole(1, 30),
            (std::vector<QString>{"15/06/2010 -350.00 0", "15/06/2011 -350.00 0", "15/06/2012 -320.00 0"}));
}

TEST_F(Movimenti, APurchaseOnACouponDayReceivesThatCoupon) {
  movimento(2, 30, d(2012, 6, 15), 4950, 5000, 99);
  rigenera(2, 30);
  EXPECT_EQ(cedole(2, 30).front(), "15/06/2012 -160.00 0");
}

TEST_F(Movimenti, RegenerationTouchesOnlyItsOwnUnlockedRows) {
  movimento(1, 30, d(2010, 3, 1), 9900, 10000, 99);
  movimento(1, 30, d(2011, 6, 15), -999, 0, 0, 1, 1);  // locked coupon of another amount
  movimento(1, 30, d(2011, 6, 20), -123, 0, 0, 1, 0);  // unlocked coupon entered by hand
  movimento(1, 30, d(2011, 4, 1), 0, 0);               // the user's suspended movement
  rigenera(1, 30);
  const auto c = cedole(1, 30);
  EXPECT_EQ(std::count(c.begin(), c.end(), "15/06/2011 -999.00 0"), 1);
  EXPECT_EQ(std::count_if(c.begin(), c.end(), [](const QString& s) { return s.startsWith("15/06/2011"); }), 1);
  EXPECT_EQ(std::count_if(c.begin(), c.end(), [](const QString& s) { return s.startsWith("20/06/2011"); }), 0);
  const auto r = righe(1, 30);
  EXPECT_EQ(std::count_if(r.begin(), r.end(), [](const Riga& x) { return x.data == "01/04/2011" && x.cedDiv == 0; }),
            1);
}

TEST_F(Movimenti, SemiAnnualBondRedeemedBetweenTwoCouponDates) {
  movimento(1, 31, d(2013, 3, 1), 10000, 10000, 100);
  rigenera(1, 31);
  // Net coupon 2 x 0.8 = 1.6%; at maturity 137 of 182 days accrued since 15/12/2014.
  const double a = text::roundHalfEven(137 * 0.016 / 182, 6);
  EXPECT_EQ(cedole(1, 31),
            (std::vector<QString>{"15/06/2013 -160.00 0", "15/12/2013 -160.00 0", "15/06/2014 -160.00 0",
                                  "15/12/2014 -160.00 0",
                                  "01/05/2015 " + QString::number(-10000 * (1 + a), 'f', 2) + " -10000"}));
}

TEST_F(Movimenti, CouponDaysAtTheEndOfTheMonth) {
  movimento(1, 34, d(2010, 7, 1), 10000, 10000, 100);
  rigenera(1, 34);
  std::vector<QString> date;
  for (const QString& c : cedole(1, 34)) date.push_back(c.left(10));
  EXPECT_EQ(date, (std::vector<QString>{"31/08/2010", "28/02/2011", "28/08/2011", "28/02/2012", "28/08/2012"}));
}

TEST_F(Movimenti, ZeroCouponBond) {
  movimento(1, 32, d(2012, 3, 1), 4500, 5000, 90);
  rigenera(1, 32);
  rigenera(1, 32);
  EXPECT_EQ(cedole(1, 32), (std::vector<QString>{"15/06/2015 -5000.00 -5000"}));

  // A movement the user entered on the maturity date is theirs: it stays as entered.
  movimento(2, 32, d(2012, 3, 1), 4500, 5000, 90);
  movimento(2, 32, d(2015, 6, 15), -4990, -5000, 99.8);
  rigenera(2, 32);
  const auto r = righe(2, 32);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_DOUBLE_EQ(r[1].importo, -4990);
  EXPECT_EQ(r[1].cedDiv, 0);
}

TEST_F(Movimenti, EveryFlowOfAForeignBondInEuroAtItsOwnDate) {
  movimento(1, 33, d(2012, 3, 1), 8000, 10000, 100);
  rigenera(1, 33);
  const double netto = 0.8 * 0.04;  // per unit of nominal, in dollars
  const double rimborso = text::roundHalfEven(1 / 1.30, 5);
  EXPECT_EQ(
      cedole(1, 33),
      (std::vector<QString>{"15/06/2012 " + QString::number(-10000 * netto / 1.28, 'f', 2) + " 0",
                            "15/06/2013 " + QString::number(-10000 * (rimborso + netto / 1.30), 'f', 2) + " -10000"}));
}

TEST_F(Movimenti, MissingBondData) {
  movimento(1, 10, d(2016, 3, 1), 1000, 100);
  state().dataInizioRicalcolo = "01/03/2016";
  prompter->expectMsgBox("Errore in calcolaRedditoFisso()");
  EXPECT_FALSE(engine::calcolaRedditoFisso(10, 1));
  EXPECT_EQ(righe(1, 10).size(), 1u);
}

TEST_F(Movimenti, QuestionsAboutTheMovements) {
  const qint64 a = movimento(1, 10, d(2016, 3, 1), 1000, 100);
  movimento(1, 10, d(2016, 3, 8), -400, -40);
  movimento(1, 10, d(2016, 3, 9), 0, 0);  // suspended for amount
  movimento(2, 10, d(2016, 2, 1), 500, 50);
  principale().exec(
      "UPDATE ProdottiMovimenti SET Commissioni = 10, valUnit = 0, rateoCed = 1.25, keyTestata = 7 WHERE key = ?", {a});
  ASSERT_TRUE(engine::ricalcolaQuoteProdotto(1, 10, false));
  ASSERT_TRUE(engine::ricalcolaQuoteProdotto(2, 10, false));

  EXPECT_EQ(engine::descrizioneMovimento(a), "01/03/2016 di € 1.000,00");
  EXPECT_EQ(engine::descrizioneMovimento(999), "");
  EXPECT_EQ(engine::quotePrimaDelMovimento(10, "05/03/2016", 1), "0,0000");  // a single movement
  EXPECT_EQ(engine::quotePrimaDelMovimento(10, "08/03/2016", 1), "100,0000");
  EXPECT_EQ(engine::quotePrimaDelMovimento(0, "08/03/2016", 1), "");
  EXPECT_TRUE(engine::esisteMovimento(1, 10, "08/03/2016"));
  EXPECT_FALSE(engine::esisteMovimento(1, 10, "07/03/2016"));
  EXPECT_TRUE(engine::esisteMovimento(1, 10, "  "));
  EXPECT_EQ(engine::contaMovimentiProdotto(1, 10), 3);
  EXPECT_EQ(engine::dataUltimoMovimentoProdotto(1, 10), "09/03/2016");
  EXPECT_EQ(engine::dataPrimoMovimentoPortafoglio(1), "01/03/2016");
  EXPECT_EQ(engine::dataPrimoMovimentoProdotto(1, 11), "");
  EXPECT_DOUBLE_EQ(engine::rateoMovimento(a), 1.25);
  EXPECT_DOUBLE_EQ(engine::valUnitMovimento(999), 0);
  EXPECT_DOUBLE_EQ(engine::prezzoPrimoAcquisto(1, 10), 9.9);  // (1,000 - 10) / 100
  EXPECT_FALSE(engine::esistonoMovimentiSospesi(1, "08/03/2016"));
  EXPECT_TRUE(engine::esistonoMovimentiSospesi(1, "09/03/2016"));
  EXPECT_FALSE(engine::esistonoPosizioni(1, "29/02/2016"));
  EXPECT_EQ(engine::dataPrimoMovimentoTestata("7"), "01/03/2016");
  EXPECT_EQ(engine::dataPrimoMovimentoTestata("8"), "01/01/1899");
  EXPECT_EQ(engine::dataPrimoMovimentoElemento("3"), "01/01/1899");
}

TEST_F(Movimenti, HoldersOfAProductAtADate) {
  sample::Ufficio uff(inst.dataFolder());
  uff.portafoglio({1, "Uno", 1});
  uff.portafoglio({2, "Due", 3});
  uff.portafoglio({3, "Tre", 1});
  movimento(1, 10, d(2016, 3, 1), 1000, 100);
  movimento(2, 10, d(2016, 3, 1), 500, 50);
  movimento(3, 10, d(2016, 3, 1), 500, 50);
  movimento(3, 10, d(2016, 4, 1), -500, -50);  // sold everything
  for (int p : {1, 2, 3}) ASSERT_TRUE(engine::ricalcolaQuoteProdotto(p, 10, false));

  ASSERT_TRUE(engine::detentoriProdotto(10, "15/04/2016", 0));
  ASSERT_EQ(state().numElencoCondiviso, 2);
  EXPECT_EQ(state().elencoCondiviso[0][0].toLongLong(), 1);
  EXPECT_DOUBLE_EQ(state().elencoCondiviso[0][1].toDouble(), 100);
  EXPECT_EQ(state().elencoCondiviso[1][0].toLongLong(), 2);
  ASSERT_TRUE(engine::detentoriProdotto(10, "15/04/2016", 3));  // portfolios in state 3 only
  EXPECT_EQ(state().numElencoCondiviso, 1);
  EXPECT_EQ(state().elencoCondiviso[0][0].toLongLong(), 2);
  EXPECT_FALSE(engine::detentoriProdotto(10, "15/02/2016", 0));
}

// The holders at several dates from one read of the movements are those of the look-up at each
// date: purchases, partial sales, sell-outs and several movements on one day (the units the
// day's last movement leaves: what the portfolio holds at the end of that day).
TEST_F(Movimenti, HoldersAtSeveralDatesAreThoseOfTheLookUpAtEachDate) {
  sample::Ufficio u(inst.dataFolder());
  u.portafoglio({1, "Uno", 1});
  u.portafoglio({2, "Due", 3});
  u.portafoglio({3, "Tre", 3});
  u.portafoglio({4, "Quattro", 1});
  // Written in this order, so that the keys follow it; units after each movement as given.
  mov(1, 10, d(2016, 3, 1), 1000, 100, 100);
  mov(1, 10, d(2016, 4, 1), -400, -40, 60);     // partial sale
  mov(1, 10, d(2016, 5, 2), 200, 20, 80);
  mov(2, 10, d(2016, 3, 1), 500, 50, 50);
  mov(2, 10, d(2016, 3, 15), -500, -50, 0);     // sold out
  mov(2, 10, d(2016, 5, 2), 200, 20, 20);       // bought again
  mov(3, 10, d(2016, 4, 1), 300, 30, 30);       // one day: 30, 45, then sold out
  mov(3, 10, d(2016, 4, 1), 150, 15, 45);
  mov(3, 10, d(2016, 4, 1), -450, -45, 0);
  mov(3, 10, d(2016, 4, 10), 0, 0, 0);          // one day: none, then 40 and 55
  mov(3, 10, d(2016, 4, 10), 400, 40, 40);
  mov(3, 10, d(2016, 4, 10), 150, 15, 55);
  mov(4, 10, d(2016, 4, 1), 50, 5, 5);          // one day: 5, 0, 7
  mov(4, 10, d(2016, 4, 1), -50, -5, 0);
  mov(4, 10, d(2016, 4, 1), 70, 7, 7);
  mov(4, 10, d(2016, 4, 20), 0, 0, 7);          // a dividend movement keeps the units
  principale().exec("UPDATE ProdottiMovimenti SET cedDiv = 2 WHERE codport = 4 AND datope = '2016-04-20'");
  mov(1, 11, d(2016, 3, 1), 100, 10, 10);       // another product

  std::vector<QDate> date = {d(2016, 2, 29), d(2016, 5, 2), d(2016, 3, 1), d(2016, 3, 14), d(2016, 3, 15),
                             d(2016, 3, 31), d(2016, 4, 1), d(2016, 4, 9), d(2016, 4, 10), d(2016, 4, 20),
                             d(2016, 5, 1), d(2016, 5, 2), d(2017, 1, 1)};
  auto testo = [](const std::vector<engine::Detentore>& v) {
    QStringList out;
    for (const engine::Detentore& x : v) out << QString("%1=%2").arg(x.codPort).arg(x.quote);
    return out.join(' ').toStdString();
  };
  for (int stato : {0, 3}) {
    const auto tutte = engine::detentoriProdottoAlleDate(10, date, stato);
    ASSERT_EQ(tutte.size(), date.size());
    for (size_t i = 0; i < date.size(); ++i) {
      std::vector<engine::Detentore> attesi;
      if (engine::detentoriProdotto(10, text::toDisplay(date[i]), stato))
        for (int r = 0; r < state().numElencoCondiviso; ++r)
          attesi.push_back({state().elencoCondiviso[r][0].toLongLong(), state().elencoCondiviso[r][1].toDouble()});
      EXPECT_EQ(testo(tutte[i]), testo(attesi)) << date[i].toString().toStdString() << " stato " << stato;
    }
    if (stato == 0) {
      EXPECT_EQ(testo(tutte[0]), "");
      EXPECT_EQ(testo(tutte[6]), "1=60 4=7");          // 01/04: 3 sold out that day
      EXPECT_EQ(testo(tutte[8]), "1=60 3=55 4=7");     // 10/04
      EXPECT_EQ(testo(tutte[9]), "1=60 3=55 4=7");     // 20/04
      EXPECT_EQ(testo(tutte[1]), "1=80 2=20 3=55 4=7");
    } else {
      EXPECT_EQ(testo(tutte[4]), "");                  // 2 sold out on 15/03
      EXPECT_EQ(testo(tutte[12]), "2=20 3=55");
    }
  }
  EXPECT_TRUE(engine::detentoriProdottoAlleDate(10, {}, 0).empty());
  EXPECT_THROW(engine::detentoriProdottoAlleDate(10, {QDate()}, 0), engine::Errore);
}

// The messages raised while the coupons are written wait until their transaction has ended:
// none waits on the user while the main database is held, and the coupons are stored.
TEST_F(Movimenti, TheMessagesOfACouponRegenerationComeAfterItsTransaction) {
  state().segnalaValoriMancanti = 1;
  movimento(1, 30, d(2006, 3, 1), 9900, 10000, 99);  // before the bond's first value
  for (const char* data : {"01/03/2006", "15/06/2006", "15/06/2007", "15/06/2008"})
    prompter->expectMsgBox(testsupport::Contains(QString("\" alla data ") + data)).then([] {
      EXPECT_TRUE(db::writeTransactions().isEmpty());
    });
  rigenera(1, 30);
  EXPECT_EQ(cedole(1, 30).size(), 10u);  // 2006 to 2015
}
