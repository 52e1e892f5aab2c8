#include <gtest/gtest.h>

#include "portfolios/Sintesi.h"

using portfolios::RigaSintesi;
using portfolios::VarianteSintesi;

namespace {

RigaSintesi riga(double c, double v, double n, long d) {
  RigaSintesi r;
  r.capitale = c;
  r.valore = v;
  r.guadagno = v - c;
  r.numeri = n;
  r.giorni = d;
  return r;
}

// Two portfolios: 10.000 for 365 days worth 10.500, 5.000 for 100 days worth 4.900.
TEST(SintesiTotali, AllaDataEIncarico) {
  const std::vector<RigaSintesi> righe{riga(10000, 10500, 10000.0 * 365, 365), riga(5000, 4900, 5000.0 * 100, 100)};
  const auto t = portfolios::calcolaTotali(righe, VarianteSintesi::AllaData);
  EXPECT_DOUBLE_EQ(t.guadagno, 400);
  EXPECT_EQ(t.giorniMax, 365);
  EXPECT_NEAR(t.reg, 400 * 36500 / (10000.0 * 365 + 500000), 1e-9);
  EXPECT_NEAR(t.capitaleMedio, (10000.0 * 365 + 500000) / 365, 1e-9);
  EXPECT_NEAR(t.variazione, 400 * 100 / t.capitaleMedio, 1e-9);
  const auto i = portfolios::calcolaTotali(righe, VarianteSintesi::Incarico);
  EXPECT_NEAR(i.variazione, 400 * 100 / 15000.0, 1e-9);  // ΣG over ΣC
}

TEST(SintesiTotali, SenzaNumeriNeGiorni) {
  const auto t = portfolios::calcolaTotali({riga(0, 0, 0, 0)});
  EXPECT_EQ(t.reg, 0);
  EXPECT_EQ(t.capitaleMedio, 0);
  EXPECT_EQ(t.variazione, 0);
  EXPECT_EQ(portfolios::peso(0, 0), 0);
  EXPECT_DOUBLE_EQ(portfolios::peso(2500, 10000), 25);
}

}  // namespace
