// The arithmetic of the detail and automatic-calculation dialogs on the worked figures of the
// movement rules (each expected value worked out by hand).
#include <gtest/gtest.h>

#include "movements/Dettagli.h"
#include "platform/text/Text.h"

using namespace movements::dettagli;

namespace {

struct CasoLato {
  const char* nome;
  double importoe, importou, quoteAcq, quoteVend;
  Oneri oneri;
  Preparazione tipo;
  bool pieno;
  const char* flag;
  const char* importoDettaglio;  // "#,##0.00"
  const char* prezzo;            // "#,##0.0000"
};

}  // namespace

TEST(Dettagli, LatoDelMovimento) {
  const Preparazione O = Preparazione::Ordinario, C = Preparazione::CedolaDividendo;
  const CasoLato casi[] = {
      {"acquisto fondo", 1000, 0, 10, 0, {0, 0, 2, 0}, O, true, "A", "998,00", "99,8000"},
      {"vendita fondo", 0, 500, 0, 4, {0, 1.5, 0, 0}, O, true, "V", "501,50", "125,3750"},
      {"entrambi i lati: la vendita", 1000, 500, 10, 4, {0, 1.5, 0, 0}, O, true, "V", "501,50", "125,3750"},
      {"nessuna cifra", 0, 0, 0, 0, {}, O, false, "", "0,00", "0,0000"},
      {"importo da un lato, quote dall'altro", 1000, 0, 0, 5, {}, O, false, "", "0,00", "0,0000"},
      {"acquisto in solo importo", 6000, 0, 0, 0, {0, 0, 2, 0}, O, true, "A", "5.998,00", "0,0000"},
      {"vendita in solo importo", 0, 1000, 0, 0, {1, 0, 0, 0}, O, true, "V", "1.001,00", "0,0000"},
      {"vendita in sole quote", 0, 0, 0, 300, {0, 0, 2.5, 0}, O, true, "V", "2,50", "0,0000"},
      {"acquisto in sole quote", 0, 0, 10, 0, {}, O, true, "A", "0,00", "0,0000"},
      {"dividendo senza quote", 0, 80, 0, 0, {0, 0, 0, 20}, C, true, "V", "100,00", "0,0000"},
      {"cedola con quote", 0, 30, 0, 1000, {}, C, true, "V", "30,00", "0,0300"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    const Lato l = predisponiLato(c.importoe, c.importou, c.quoteAcq, c.quoteVend, c.oneri, c.tipo);
    EXPECT_EQ(l.pieno, c.pieno);
    EXPECT_EQ(l.flag, QString(c.flag));
    EXPECT_EQ(text::formatMoney(l.importoDettaglio), c.importoDettaglio);
    EXPECT_EQ(text::formatUnits(l.prezzoUnitario), c.prezzo);
  }
  EXPECT_EQ(didascalie("V", false).importo, "Importo netto ottenuto");
  EXPECT_EQ(didascalie("A", true).quote, "Val.nom. acq.");
  EXPECT_EQ(didascalie("V", true).frame, "dopo aver pagato");
}

TEST(Dettagli, SplitFondoEObbligazione) {
  // Charges equal to the total paid: refused.
  EXPECT_TRUE(dividi("A", 100, {0, 50, 50, 0}, 10, 4, false).rifiutato);
  // A negative fee raises the net amount of a purchase.
  const Split neg = dividi("A", 100, {0, 0, -2, 0}, 4, 4, false);
  EXPECT_FALSE(neg.rifiutato);
  EXPECT_DOUBLE_EQ(neg.importo, 102);
  EXPECT_DOUBLE_EQ(neg.prezzoUnitario, 25.5);
  // A sale is never refused and grows by each charge.
  EXPECT_DOUBLE_EQ(dividi("V", 100, {1, 1, 1, 1}, 0, 4, false).importo, 104);
  EXPECT_DOUBLE_EQ(dividi("V", 100, {1, 1, 1, 1}, 0, 4, false).prezzoUnitario, 0);
  // Bond: 9.950 for nominal 10.000 -> 99,5; 10.150 -> 101,5 with accrued 1,2 -> clean 100,3.
  EXPECT_DOUBLE_EQ(dividi("A", 9950, {}, 10000, 7, true).prezzoUnitario, 99.5);
  const Split b = dividi("A", 10150, {}, 10000, 7, true);
  EXPECT_DOUBLE_EQ(b.prezzoUnitario, 101.5);
  const FigureObbligazione f = figureObbligazione("A", false, 10150, b, 1.2, 1);
  EXPECT_EQ(text::formatNumber(f.corsoSecco, "#,##0.000000"), "100,300000");
  // A coupon row shows the amount in the currency.
  const Split ced = dividi("V", 300, {}, 0, 7, true);
  EXPECT_DOUBLE_EQ(figureObbligazione("V", true, 300, ced, 0, 1.1).przUnitValuta, 330);
  // Nominal 0: the clean price is the accrued coupon with its sign changed.
  EXPECT_DOUBLE_EQ(figureObbligazione("A", false, 100, dividi("A", 100, {}, 0, 7, true), 0.8, 1).corsoSecco, -0.8);
}

TEST(Dettagli, Calcolatrici) {
  EXPECT_EQ(calcolatriceFondo("A", 10, 1000, 0, 1).esito, EsitoCalcolatrice::IndicareValore);
  const Calcolatrice a = calcolatriceFondo("A", 10, 1000, 110, 1.1);  // 10 x 100 = 1000 -> 0
  EXPECT_EQ(a.esito, EsitoCalcolatrice::Ok);
  EXPECT_DOUBLE_EQ(a.oneri, 0);
  const Calcolatrice v = calcolatriceFondo("V", 10, 1000, 99, 1);  // 990 - 1000
  EXPECT_EQ(v.esito, EsitoCalcolatrice::OneriNegativi);
  EXPECT_DOUBLE_EQ(v.oneri, -10);
  // Rate 0 with a price: price in euro 0, the whole total for a purchase.
  EXPECT_DOUBLE_EQ(calcolatriceFondo("A", 10, 1000, 50, 0).oneri, 1000);
  // Bond: nominal 10.000, clean 99,5 and accrued 1,05 in the currency at rate 1,1, total 9.150.
  // 10.000 x 1,0055 / 1,1 = 9.140,909...: charges 9,09.
  EXPECT_DOUBLE_EQ(calcolatriceObbligazione("A", 10000, 9150, 99.5, 1.05, 1.1), 9.09);
  EXPECT_DOUBLE_EQ(calcolatriceObbligazione("V", 10000, 10000, 99.5, 1.05, 1), 55);
  EXPECT_DOUBLE_EQ(calcolatriceObbligazione("A", 10000, 10000, 99.5, 1.05, 0), 10000);
}

TEST(Dettagli, CalcoloAutomaticoFondo) {
  // 100 units at 9,8765 in euro: 987,65; commissions 1 % -> 9,88 shown; purchase 997,53.
  PassoFondo p = daQuote(true, 100, 9.8765, 0);
  EXPECT_EQ(text::formatMoney(p.netto), "987,65");
  const double comm = oneriDaPercentuale(text::parseNumber(text::formatMoney(p.netto)), 1);
  EXPECT_EQ(text::formatMoney(comm), "9,88");
  p = daQuote(true, 100, 9.8765, text::parseNumber(text::formatMoney(comm)));
  EXPECT_EQ(text::formatMoney(p.totale), "997,53");
  // Amount 10.000 at 1,5 %: 150, 10.150 purchase, 9.850 sale.
  const double c = oneriDaPercentuale(10000, 1.5);
  EXPECT_DOUBLE_EQ(c, 150);
  EXPECT_DOUBLE_EQ(daImporto(true, 10000, 8, c).totale, 10150);
  EXPECT_DOUBLE_EQ(daImporto(false, 10000, 8, c).totale, 9850);
  EXPECT_DOUBLE_EQ(daImporto(true, 10000, 8, c).quote, 1250);
  EXPECT_DOUBLE_EQ(daImporto(true, 10000, 0, c).quote, 0);
  EXPECT_DOUBLE_EQ(oneriDaPercentuale(10000, 0), 0);
  // Rate 1,25: 12,5 -> 10; no rate: the euro price stays; a euro product keeps its euro price.
  EXPECT_DOUBLE_EQ(prezzoEuro(false, 12.5, 1.25, 3), 10);
  EXPECT_DOUBLE_EQ(prezzoEuro(false, 12.5, 0, 3), 3);
  EXPECT_DOUBLE_EQ(prezzoEuro(true, 12.5, 1, 12.5), 12.5);
}

TEST(Dettagli, CalcoloAutomaticoObbligazione) {
  // Nominal 10.000, clean 99,5, gross accrued 1,2, tax 12,5 %, rate 1,1, commissions 5.
  const PassoObbligazione a = passoObbligazione(true, false, 99.5, 1.2, 12.5, 10000, {0, 0, 5, 0}, 1.1);
  EXPECT_EQ(text::formatNumber(a.rateoNetto, "#,##0.000000"), "1,050000");
  EXPECT_DOUBLE_EQ(a.valoreUnitario, 1.0055);
  EXPECT_EQ(text::formatMoney(a.controvalore), "10.055,00");
  EXPECT_EQ(text::formatMoney(a.totale), "10.060,00");
  EXPECT_EQ(text::formatNumber(a.prezzoUnitario, "#,##0.00000"), "100,55000");
  EXPECT_EQ(text::formatNumber(a.netto, "#,##0.0000"), "10.055,0000");
  EXPECT_EQ(text::formatNumber(a.przUnitValuta, "#,##0.000000"), "110,605000");
  EXPECT_EQ(text::formatNumber(a.corsoSeccoValuta, "#,##0.000000"), "109,450000");
  EXPECT_EQ(text::formatNumber(a.rateoValuta, "#,##0.000000"), "1,155000");
  const PassoObbligazione v = passoObbligazione(false, false, 99.5, 1.2, 12.5, 10000, {0, 0, 5, 0}, 1.1);
  EXPECT_EQ(text::formatMoney(v.totale), "10.050,00");
  // 0,2 % of the counter-value: 20,11 shown.
  EXPECT_EQ(text::formatMoney(text::roundHalfEven(0.2 * a.controvalore / 100, 4)), "20,11");
  // Tax 0: net accrued equals gross; nominal 0: total is plus or minus the charges.
  EXPECT_DOUBLE_EQ(passoObbligazione(true, false, 99.5, 1.2, 0, 10000, {}, 1).rateoNetto, 1.2);
  const PassoObbligazione zero = passoObbligazione(false, false, 99.5, 1.2, 12.5, 0, {1, 2, 0, 0}, 1);
  EXPECT_DOUBLE_EQ(zero.controvalore, 0);
  EXPECT_DOUBLE_EQ(zero.netto, 0);
  EXPECT_DOUBLE_EQ(zero.totale, -3);
  // Rate 0: amounts in the currency 0.
  const PassoObbligazione r0 = passoObbligazione(true, false, 99.5, 1.2, 12.5, 10000, {}, 0);
  EXPECT_DOUBLE_EQ(r0.przUnitValuta, 0);
  EXPECT_DOUBLE_EQ(r0.totale, 10055);
}
