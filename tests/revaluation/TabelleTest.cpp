#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <map>

#include "clients/State.h"
#include "platform/text/Text.h"
#include "revaluation/Tabelle.h"
#include "tests/revaluation/Fixture.h"

using namespace revaluation;
using revaluationtest::consegnate;
using revaluationtest::numero;

namespace {

const AnnoIndici* anno(const Tabelle& t, int a) {
  for (const AnnoIndici& r : t.tabellaIndici)
    if (r.anno == a) return &r;
  return nullptr;
}

double raccordo(const Tabelle& t, int da, int a) {
  for (const Raccordo& r : t.coefficientiRaccordo)
    if (r.daBase == da && r.aBase == a) return r.coefficiente;
  return -1;
}

// The delivered steps between consecutive bases.
std::vector<std::pair<int, double>> passi() {
  QFile f(QString::fromUtf8(BRIXO_SOURCE_DIR) + "/revaluation/data/raccordi-foi.csv");
  EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
  std::vector<std::pair<int, double>> out;  // from base, coefficient to the next
  const QStringList linee = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
  for (int i = 1; i < linee.size(); ++i) {
    const QStringList c = linee[i].split(';');
    out.push_back({c[0].toInt(), c[2].toDouble()});
  }
  return out;
}

}  // namespace

// Every index of the table the program carried until 2017 (the first year of each base, the
// first and the last year) is the delivered one, month by month and with the yearly average
// where that table has one.
TEST(TabelleConsegnate, IndexMatchesEveryRowOfTheEarlierTable) {
  const Tabelle& t = consegnate();
  for (const QString& riga : revaluationtest::righeStampate()) {
    const QStringList c = riga.split(';');
    const AnnoIndici* a = anno(t, c[0].toInt());
    ASSERT_TRUE(a) << riga.toStdString();
    EXPECT_EQ(a->base, c[1].toInt()) << riga.toStdString();
    // 2017 runs up to May, when its later months were not published.
    const int mesi = a->anno == 2017 ? 5 : 13;
    for (int m = 0; m < mesi; ++m) EXPECT_DOUBLE_EQ(a->indice[m], numero(c[m + 2])) << a->anno << " month " << m + 1;
  }
  EXPECT_EQ(t.tabellaIndici.front().anno, 1947);
  // One row a year, each on the base in force for it.
  const std::map<int, int> basi = {{1947, 1961}, {1966, 1961}, {1967, 1966}, {1970, 1966}, {1971, 1970},
                                   {1976, 1970}, {1977, 1976}, {1980, 1976}, {1981, 1980}, {1985, 1980},
                                   {1986, 1985}, {1989, 1985}, {1990, 1989}, {1992, 1989}, {1993, 1992},
                                   {1995, 1992}, {1996, 1995}, {2010, 1995}, {2011, 2010}, {2015, 2010},
                                   {2016, 2015}, {2025, 2015}, {2026, 2025}};
  for (auto [y, b] : basi) EXPECT_EQ(anno(t, y)->base, b) << y;
  for (size_t i = 1; i < t.tabellaIndici.size(); ++i)
    EXPECT_EQ(t.tabellaIndici[i].anno, t.tabellaIndici[i - 1].anno + 1);
}

// The last official month is the last one with an index (September 2026); the two months after
// it carry its index, and the months after them hold none.
TEST(TabelleConsegnate, LastOfficialAndPresumedMonths) {
  const Tabelle& t = consegnate();
  EXPECT_EQ(t.tabellaIndici.back().anno, 2026);
  const auto& p = t.indiciPresunti;
  EXPECT_EQ(p[0].mese, 9);
  EXPECT_EQ(p[0].anno, 2026);
  EXPECT_EQ(p[0].testoIndice, "104,3");
  EXPECT_EQ(p[0].didascalia, "Settembre   2026   ");
  EXPECT_EQ(p[1].didascalia, "Ottobre     2026   ");
  EXPECT_EQ(p[2].didascalia, "Novembre    2026   ");
  for (int i : {1, 2}) {
    EXPECT_EQ(p[i].indice, 104.3);
    EXPECT_EQ(p[i].testoIndice, "104,3");
  }
  for (int m = 10; m <= 13; ++m) EXPECT_EQ(anno(t, 2026)->indice[m - 1], 0);
}

// The linking table: the 55 cells of the earlier table, three of them mended to the chain of the steps, and
// the pairs with base 2025 as the product of the delivered steps, four decimals.
TEST(TabelleConsegnate, LinkingTableHoldsTheEarlierCellsAndTheChainTo2025) {
  const Tabelle& t = consegnate();
  const int basi[] = {1961, 1966, 1970, 1976, 1980, 1985, 1989, 1992, 1995, 2010, 2015};
  const char* stampate[] = {
      "1,2740 1,4218 2,8379 5,2841 10,0768 12,5154 14,8809 16,9791 23,3122 24,9674",
      "1,1160 2,2275 4,1477 7,9096 9,8237 11,6804 13,3274 18,2985 19,5977",
      "1,9960 3,7166 7,0875 8,8026 10,4663 11,9421 16,3965 17,5606",  // 17,5661 in the earlier table
      "1,8620 3,5508 4,4101 5,2437 5,9830 8,2147 8,7980",              // 6,0192 in the earlier table
      "1,9070 2,3685 2,8161 3,2132 4,4117 4,7249",
      "1,2420 1,4767 1,6850 2,3134 2,4777",
      "1,1890 1,3566 1,8627 1,9949",  // 1,9556 in the earlier table
      "1,1410 1,5666 1,6778",
      "1,3730 1,4705",
      "1,0710",
  };
  for (int i = 0; i < 10; ++i) {
    const QStringList celle = QString(stampate[i]).split(' ');
    for (int j = 0; j < celle.size(); ++j)
      EXPECT_DOUBLE_EQ(raccordo(t, basi[i], basi[i + 1 + j]), numero(celle[j])) << basi[i] << " -> " << basi[i + 1 + j];
  }
  const auto steps = passi();
  ASSERT_EQ(steps.size(), 11u);
  for (int i = 0; i < 11; ++i) {
    double prodotto = 1;
    for (int k = i; k < 11; ++k) prodotto *= steps[k].second;
    EXPECT_DOUBLE_EQ(raccordo(t, basi[i], 2025), text::roundHalfEven(prodotto, 4)) << basi[i];
  }
  EXPECT_EQ(t.coefficientiRaccordo.size(), 66u);
  // The three mended cells are the chain of the steps.
  auto catena = [&](int da, int a) {
    double p = 1;
    for (auto [b, c] : steps)
      if (b >= da && b < a) p *= c;
    return text::roundHalfEven(p, 4);
  };
  EXPECT_DOUBLE_EQ(raccordo(t, 1970, 2015), catena(1970, 2015));
  EXPECT_DOUBLE_EQ(raccordo(t, 1976, 1995), catena(1976, 1995));
  EXPECT_DOUBLE_EQ(raccordo(t, 1989, 2015), catena(1989, 2015));
}

// The rate tables: their rows, rates as texts, and periods that follow each other without gaps;
// the legal and the ECB rate run to the open end with the rate in force today, the Treasury-bill
// yields end with their last month.
TEST(TabelleConsegnate, RateTablesAreContiguousRunsOfPeriods) {
  const Tabelle& t = consegnate();
  struct Caso {
    const char* nome;
    const std::vector<PeriodoTasso>& tabella;
    size_t righe;
    QString primo, ultimoDa, ultimoA, ultimoTasso;
  };
  const Caso casi[] = {
      {"legali", t.tassiLegali, 24, "21/04/1942", "01/01/2026", "31/12/2099", "1,6"},
      {"banca", t.tassiBanca, 24, "28/12/1998", "13/06/2007", "31/12/2017", "4,0"},
      {"bce", t.tassiBCE, 41, "15/06/2006", "11/06/2025", "31/12/2099", "2,15"},
      {"prime", t.primeRate, 10, "15/02/2000", "30/06/2003", "31/12/2004", "7,125"},
      {"bot", t.rendimentiBOT, 7, "14/01/2000", "15/11/2012", "14/12/2012", "1,762"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ASSERT_EQ(c.tabella.size(), c.righe);
    EXPECT_EQ(text::toDisplay(c.tabella.front().da), c.primo);
    EXPECT_EQ(text::toDisplay(c.tabella.back().da), c.ultimoDa);
    EXPECT_EQ(text::toDisplay(c.tabella.back().a), c.ultimoA);
    EXPECT_EQ(c.tabella.back().testoTasso, c.ultimoTasso);
    for (size_t i = 1; i < c.tabella.size(); ++i) EXPECT_EQ(c.tabella[i].da, c.tabella[i - 1].a.addDays(1)) << i;
  }
  EXPECT_EQ(t.tassiLegali.front().testoTasso, "5,0");
  // The rows the program always had stay as they were: the legal rate of 2017 and the ECB rate
  // of 2016 now end where the next one begins.
  EXPECT_EQ(text::toDisplay(t.tassiLegali[14].a), "31/12/2017");
  EXPECT_EQ(t.tassiLegali[17].testoTasso, "0,05");  // 2020
  EXPECT_EQ(text::toDisplay(t.tassiBCE[22].da), "01/07/2016");
  EXPECT_EQ(text::toDisplay(t.tassiBCE[22].a), "26/07/2022");
  EXPECT_EQ(t.tassiBCE[22].testoTasso, "0,00");
  EXPECT_EQ(t.primeRate[2].testoTasso, "7,875");
  EXPECT_EQ(t.primeRate[8].testoTasso, "7,250");
  // The Treasury-bill months between April 2000 and September 2012 are not delivered: one
  // period without a rate.
  const PeriodoTasso& vuoto = t.rendimentiBOT[3];
  EXPECT_EQ(text::toDisplay(vuoto.da), "14/04/2000");
  EXPECT_EQ(text::toDisplay(vuoto.a), "13/09/2012");
  EXPECT_EQ(vuoto.testoTasso, "");
  EXPECT_FALSE(vuoto.tasso.has_value());
}

// An office writes its estimates into the presumed lines; a month added to the index moves
// the presumed months on (a stale estimate is then passed over), and presumed months in the
// next year give that year a row.
TEST(TabelleConsegnate, PresumedLinesAndAnAddedMonth) {
  QTemporaryDir dir;
  const QString origine = QString::fromUtf8(BRIXO_SOURCE_DIR) + "/revaluation/data/";
  for (const char* f : {"foi.csv", "coefficienti-raccordo.csv", "tassi-legali.csv", "tassi-banca-italia.csv",
                        "tassi-bce.csv", "prime-rate.csv", "rendimenti-bot.csv"})
    ASSERT_TRUE(QFile::copy(origine + f, dir.filePath(f)));
  auto scrivi = [&](const char* file, const QByteArray& testo, bool aggiungi) {
    QFile f(dir.filePath(file));
    ASSERT_TRUE(f.open(aggiungi ? QIODevice::Append : QIODevice::WriteOnly));
    f.write(testo);
  };
  scrivi("indici-presunti.csv", "year;month;index\n2026;10;104.6\n2026;11;\n", false);
  Tabelle t = leggiTabelle(dir.path(), clients::state().nomiMesi);
  EXPECT_EQ(t.indiciPresunti[1].testoIndice, "104,6");
  EXPECT_EQ(t.indiciPresunti[2].testoIndice, "104,3");

  scrivi("foi.csv", "2026;2025;10;104.5\n2026;2025;11;104.4\n2026;2025;12;104.9\n", true);
  t = leggiTabelle(dir.path(), clients::state().nomiMesi);
  EXPECT_EQ(t.indiciPresunti[0].didascalia, "Dicembre    2026   ");
  EXPECT_EQ(t.indiciPresunti[1].didascalia, "Gennaio     2027   ");
  EXPECT_EQ(t.indiciPresunti[2].didascalia, "Febbraio    2027   ");
  EXPECT_EQ(t.indiciPresunti[1].indice, 104.9);
  ASSERT_EQ(t.tabellaIndici.back().anno, 2027);
  EXPECT_EQ(t.tabellaIndici.back().base, 2025);
  EXPECT_EQ(t.tabellaIndici.back().indice[0], 0);

  // A damaged line is a start-up error naming the file and the line.
  scrivi("tassi-bce.csv", "2099-13-01;x\n", true);
  try {
    leggiTabelle(dir.path(), clients::state().nomiMesi);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(QString::fromUtf8(e.what()), "Tabelle di rivalutazione danneggiate: tassi-bce.csv, riga 43");
  }
}
