// The figures of a proposal's elements by mode and direction, their checks, the totals with
// the signed liquidity, and the order by "Seq.".
#include <gtest/gtest.h>

#include "allocation/Elementi.h"
#include "platform/text/Text.h"

using namespace allocation;

TEST(Elementi, FigureByModeAndDirection) {
  const struct {
    ModoElemento modo;
    bool vendita;
    double quote, importo, unitario;
    const char* quoteAttese;
    const char* importoAtteso;
  } casi[] = {
      {ModoElemento::Quote, true, 100, 0, 12.3456, "-100,0000", "-1.234,56"},   // a fund sold by units
      {ModoElemento::Quote, false, 10000, 0, 0.995, "10.000,0000", "9.950,00"},  // a bond at 98 + 1.5
      {ModoElemento::Euro, false, 7, 5000, 0, "0,0000", "5.000,00"},             // units typed are dropped
      {ModoElemento::EuroQuote, true, 30, 400, 0, "-30,0000", "-400,00"},           // both kept, both negated
      {ModoElemento::Quote, false, 5, 0, 0, "5,0000", "0,00"},                   // a product with no value
  };
  for (const auto& c : casi) {
    const Cifre f = cifreElemento(c.modo, c.vendita, c.quote, c.importo, c.unitario);
    EXPECT_EQ(text::formatUnits(f.quote), c.quoteAttese) << c.importoAtteso;
    EXPECT_EQ(text::formatMoney(f.importo), c.importoAtteso);
  }
}

TEST(Elementi, ZeroFiguresRefusedByMode) {
  EXPECT_EQ(controllaCifre(ModoElemento::Euro, 10, 0), "Importo pari a zero!");
  EXPECT_EQ(controllaCifre(ModoElemento::Euro, 0, 10), "");
  EXPECT_EQ(controllaCifre(ModoElemento::Quote, 0, 10), "Quote pari a zero!");
  EXPECT_EQ(controllaCifre(ModoElemento::Quote, 10, 0), "");
  EXPECT_EQ(controllaCifre(ModoElemento::EuroQuote, 0, 0), "Importo pari a zero!");
  EXPECT_EQ(controllaCifre(ModoElemento::EuroQuote, 0, 10), "Quote pari a zero!");
}

TEST(Elementi, TotalsKeepTheSignOfTheLiquidity) {
  auto con = [](std::initializer_list<double> importi) {
    std::vector<Elemento> v;
    for (double i : importi) {
      v.emplace_back();
      v.back().importo = i;
    }
    return totaliProposta(v);
  };
  Totali t = con({1000, -1500, 0});
  EXPECT_DOUBLE_EQ(t.acquisti, 1000);
  EXPECT_DOUBLE_EQ(t.vendite, 1500);
  EXPECT_DOUBLE_EQ(t.liquidita, 500);
  EXPECT_TRUE(t.liquiditaPositiva());
  t = con({1000, -1000});
  EXPECT_DOUBLE_EQ(t.liquidita, 0);
  EXPECT_FALSE(t.liquiditaPositiva());
  t = con({1000});  // a proposal that needs cash
  EXPECT_DOUBLE_EQ(t.liquidita, -1000);
  EXPECT_FALSE(t.liquiditaPositiva());
}

TEST(Elementi, OrderBySeqThenRenumber) {
  std::vector<Elemento> v(3);
  v[0].codProd = 1;
  v[1].codProd = 2;
  v[2].codProd = 3;
  rinumeraElementi(v);
  v[0].seq = "25";  // the first between the second and the third
  ordinaElementi(v);
  EXPECT_EQ(v[0].codProd, 2);
  EXPECT_EQ(v[1].codProd, 1);
  EXPECT_EQ(v[2].codProd, 3);
  EXPECT_EQ(v[2].seq, "30");
  v[0].seq = "1025";  // typed after "10" without emptying the cell first: sorts last
  ordinaElementi(v);
  EXPECT_EQ(v[2].codProd, 2);
  EXPECT_TRUE(prodottoPresente(v, 3));
  EXPECT_FALSE(prodottoPresente(v, 4));
}
