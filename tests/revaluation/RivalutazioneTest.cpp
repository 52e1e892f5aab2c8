#include <gtest/gtest.h>

#include "platform/text/Text.h"
#include "revaluation/Rivalutazione.h"
#include "tests/revaluation/Fixture.h"

using namespace revaluation;
using revaluationtest::consegnate;
using revaluationtest::tabellaFinoA2017;

namespace {

struct CasoCoefficiente {
  const char* nome;
  int meseDa, annoDa, meseA, annoA;
  double atteso;
  const char* messaggio;
};

void verifica(const Tabelle& t, const CasoCoefficiente& c) {
  SCOPED_TRACE(c.nome);
  const Coefficiente k = coefficienteRivalutazione(t, c.meseDa, c.annoDa, c.meseA, c.annoA);
  EXPECT_DOUBLE_EQ(k.valore, c.atteso);
  EXPECT_EQ(k.messaggio, QString::fromUtf8(c.messaggio));
}

}  // namespace

TEST(Coefficiente, OnTheDeliveredIndex) {
  const CasoCoefficiente casi[] = {
      {"across the bases 1961 -> 2015", 1, 1947, 1, 2016, 48.166598, ""},
      {"bases 1989 -> 1992", 1, 1992, 1, 1993, 1.042285, ""},
      {"backwards within base 2010", 3, 2014, 3, 2012, 0.981343, ""},
      {"same month", 7, 2003, 7, 2003, 1, ""},
      {"yearly averages", 13, 1947, 13, 2016, text::roundHalfEven(100 / 64.97 * 24.9674 * 99.9 / 100, 6), ""},
      {"to a presumed month (the last official index)", 1, 2026, 11, 2026, text::roundHalfEven(104.3 / 100.4, 6), ""},
      {"after the last month in the file", 1, 2016, 12, 2026, 0, "Dicembre 2026 non è data valida\rCalcolo non significativo"},
      {"backwards across a change of base", 1, 2016, 1, 2012, 0, ""},
      {"month outside 1..13", 0, 2016, 1, 2017, 0, ""},
      {"start year before the table", 1, 1946, 1, 2016, 0, ""},
  };
  for (const auto& c : casi) verifica(consegnate(), c);
}

TEST(Coefficiente, OnTheTableEndingInMay2017) {
  const Tabelle t = tabellaFinoA2017();
  const CasoCoefficiente casi[] = {
      {"presumed June", 1, 2016, 6, 2017, 1.016048, ""},
      {"August: neither index nor presumed", 1, 2016, 8, 2017, 0, "Agosto 2017 non è data valida\rCalcolo non significativo"},
      {"year outside the table", 1, 2016, 1, 2018, 0, ""},
      {"start month not published, though July is presumed", 6, 2017, 7, 2017, 0, ""},
      {"backwards across a change of base", 1, 2016, 1, 2012, 0, ""},
  };
  for (const auto& c : casi) verifica(t, c);
}

TEST(RivalutaImporti, SumsTheRevaluedAmountsOrNamesTheRowWithoutCoefficient) {
  const Tabelle t = tabellaFinoA2017();
  const std::vector<ImportoDatato> righe = {{{2016, 1, 15}, 1000}, {{2016, 3, 10}, -200}};
  SommaRivalutata s = rivalutaImporti(t, righe, {2017, 6, 20});
  EXPECT_NEAR(s.somma, 812.6344, 1e-9);
  EXPECT_FALSE(s.rigaSenzaCoefficiente);
  EXPECT_EQ(s.mese, QDate(2017, 6, 1));
  EXPECT_TRUE(s.presunto);
  EXPECT_FALSE(rivalutaImporti(t, righe, {2017, 5, 31}).presunto);

  // A date after the index: its last month, presumed July (101,4), with no message.
  s = rivalutaImporti(t, righe, {2017, 12, 20});
  EXPECT_NEAR(s.somma, 813.4366, 1e-9);  // 1000 x 1,017051 - 200 x 1,018072
  EXPECT_EQ(s.mese, QDate(2017, 7, 1));
  EXPECT_TRUE(s.presunto);

  // Rows of months without an official index: the reference month and later ones at their
  // amount, presumed June to presumed July by the presumed indices (101,4 / 101,3).
  s = rivalutaImporti(t, {{{2017, 6, 1}, 100}, {{2017, 7, 3}, 50}, {{2017, 9, 1}, 10}}, {2017, 9, 20});
  EXPECT_FALSE(s.rigaSenzaCoefficiente);
  EXPECT_NEAR(s.somma, 100 * 1.000987 + 50 + 10, 1e-9);

  // A row before the index has no coefficient: no partial sum is given, the row is named.
  s = rivalutaImporti(t, {{{2016, 1, 15}, 1000}, {{1946, 6, 1}, 50}}, {2017, 6, 20});
  EXPECT_EQ(s.rigaSenzaCoefficiente, 1);
  EXPECT_EQ(s.somma, 0);
  EXPECT_EQ(s.messaggio, "");

  EXPECT_EQ(rivalutaImporti(t, {}, {2017, 6, 20}).somma, 0);
}

// No yield is made up: none before the first period, in the months not delivered and after the
// last month (14/12/2012).
TEST(TassoAllaData, TheYieldOfThePeriodHoldingTheDate) {
  const struct {
    const char* data;
    std::optional<double> tasso;
  } casi[] = {
      {"13/01/2000", std::nullopt}, {"14/01/2000", 3.89},         {"20/01/2000", 3.89},
      {"15/02/2000", 4.01},         {"10/10/2005", std::nullopt}, {"15/11/2012", 1.762},
      {"14/12/2012", 1.762},        {"15/12/2012", std::nullopt}, {"20/06/2017", std::nullopt},
      {"abc", std::nullopt},
  };
  for (const auto& c : casi) EXPECT_EQ(tassoAllaData(consegnate(), text::parseDate(c.data)), c.tasso) << c.data;
}

// The roundings of the revaluation of a capital on a table whose coefficient is 1,234567: 1,235,
// times 1,0009 for a start before 1992 = 1,2361115, then 1,2361.
TEST(RivalutaCapitale, RoundsTheCoefficientTwiceWithTheOldYearsFactor) {
  consegnate();  // the month names
  Tabelle t;
  AnnoIndici a;
  a.anno = 1980;
  a.base = 1976;
  a.indice[0] = 100;
  a.indice[1] = 123.4567;
  t.tabellaIndici.push_back(a);
  DatiCapitale d;
  d.meseDa = 1;
  d.annoDa = 1980;
  d.meseA = 2;
  d.annoA = 1980;
  d.capitale = 1000;
  EXPECT_DOUBLE_EQ(coefficienteRivalutazione(t, 1, 1980, 2, 1980).valore, 1.234567);
  EsitoCapitale e = rivalutaCapitale(t, d);
  EXPECT_TRUE(e.eseguito);
  EXPECT_EQ(e.testoCapitale, "1.236,10");
  EXPECT_EQ(e.testoRivalutazione, "236,10");
  // A devaluation from a month without index is refused, naming it, instead of dividing by 0.
  d.meseDa = 3;
  d.meseA = 1;
  e = devalutaCapitale(t, d);
  EXPECT_FALSE(e.eseguito);
  EXPECT_EQ(e.messaggio, "Marzo 1980 non è data valida\rCalcolo non significativo");
}
