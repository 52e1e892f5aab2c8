#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/text/Text.h"

using namespace text;

TEST(Text, FormatsItalianNumbers) {
  struct Case {
    double v;
    const char* pattern;
    const char* expected;
  } cases[] = {
      {1234.565, "#,##0.00", "1.234,57"},  {1234567.891, "#,##0.00", "1.234.567,89"}, {0, "#,##0.00", "0,00"},
      {-0.5, "0", "-1"},                   {0.5, "0", "1"},                            {1.005, "0.00", "1,01"},
      {-1234.5, "#,##0.00", "-1.234,50"},  {0.1234, "0.00%", "12,34%"},                {3.14159, "#,##0.0000", "3,1416"},
      {12.5, "#,###.##", "12,5"},          {-0.001, "0.00", "0,00"},                   {999.999, "#,##0.00", "1.000,00"},
      {0, "#,###", ""},                    {5, "000", "005"},                          {1234567, "#,##0", "1.234.567"},
      {0.5, "#.##", ",5"},                 {12.3, "EUR #,##0.00 netti", "EUR 12,30 netti"},
      {7, "Sì", "Sì"},                     {-3.2, "0.0;(0.0)", "-3,2"},                {1234, "#,#00000", "01.234"},
      // Rounded on the value's 15 significant digits, a carry through every place, a value past
      // those digits, texts around the number, a pattern without digit places.
      {2.675, "#,##0.00", "2,68"},         {999999999999.995, "#,##0.00", "1.000.000.000.000,00"},
      {1e15, "#,##0.00", "1.000.000.000.000.000,00"},                                  {0.5, "#.##", ",5"},
      {-0.0, "#,##0.00", "0,00"},          {1234567.891, "00.0000", "1234567,8910"},   {7, "0 pezzi", "7 pezzi"},
      {5, "N/D", "N/D"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatNumber(c.v, c.pattern), QString::fromUtf8(c.expected)) << c.v << " " << c.pattern;
}

// The number a text shows, given with it, is exactly what reading the text back gives (NaN where
// it reads none): for amounts and unit prices of every size, the halves, the signs and zeros, the
// patterns that drop trailing zeros, and texts around the number.
TEST(Text, GivesTheNumberItsTextShows) {
  std::vector<double> valori = {0,   -0.0,   2.675,  -2.675, 1234.565, 0.005, -0.004, 999999999999.995, 1e15,
                                5e17, 1e300, 12.5,   0.1234, 7,        -3.2,  123456789.125};
  std::uint64_t x = 88172645463325252ull;
  for (int i = 0; i < 20000; ++i) {
    x ^= x << 13, x ^= x >> 7, x ^= x << 17;
    const double v = i % 2 ? double(x % 10000000000) / 100.0 : double(x % 1000000000) * std::pow(10.0, int(x % 24) - 12);
    valori.push_back(x % 3 ? v : -v);
  }
  const char* modelli[] = {"#,##0.00", "#,##0.0000", "#,##0.00000", "#,###.##", "0", "0.00%", "EUR #,##0.00", "N/D",
                           "#,##0"};
  for (double v : valori)
    for (const char* m : modelli) {
      double mostrato = 1;
      const QString t = formatNumber(v, m, mostrato);
      EXPECT_EQ(t, formatNumber(v, m));
      bool ok = false;
      const double letto = parseNumber(t, &ok);
      if (ok) EXPECT_EQ(std::memcmp(&mostrato, &letto, sizeof letto), 0) << v << " " << m << " " << t.toStdString();
      else EXPECT_TRUE(std::isnan(mostrato)) << v << " " << m;
    }
  double mostrato = 0;
  EXPECT_EQ(formatMoney(1234.565, mostrato), "1.234,57");
  EXPECT_EQ(mostrato, 1234.57);
  EXPECT_EQ(formatUnits(-3.14159, mostrato), "-3,1416");
  EXPECT_EQ(mostrato, -3.1416);
}

// Every value is written as the general rule writes it (reached here through a pattern of 17
// leading zeros, whose extra zeros are then dropped): amounts of every size, values a hair
// either side of a half of the last place, and products of a unit price by units held.
TEST(Text, FormatsEveryValueAsTheGeneralRule) {
  std::mt19937_64 caso(5);
  auto generale = [](double v, int d) {
    QString t = formatNumber(v, QString(17, '0') + (d > 0 ? "." + QString(d, '0') : QString()));
    const bool meno = t.startsWith('-');
    if (meno) t.remove(0, 1);
    int i = 0;
    while (i + 1 < t.size() && t[i] == '0' && t[i + 1] != ',') ++i;
    return (meno ? "-" : "") + t.mid(i);
  };
  for (int i = 0; i < 100000; ++i) {
    const int d = i % 7;
    double v = 0;
    switch (i % 3) {
      case 0:  // 1 to 15 digits, anywhere from 10^-9 to 10^14
        v = double(caso() % 1000000000000000ULL) / std::pow(10.0, double(caso() % 24));
        break;
      case 1: {  // a few units of the last binary place from a half of the last decimal place
        v = (double(caso() % 10000000000ULL) + 0.5) / std::pow(10.0, d);
        for (int k = int(caso() % 9) - 4; k != 0; k += k > 0 ? -1 : 1)
          v = std::nextafter(v, k > 0 ? INFINITY : 0.0);
        break;
      }
      default:  // a rounded unit price by units with 5 decimals
        v = std::round(double(caso() % 100000000) / 1e2) / 1e4 * (double(caso() % 10000000000ULL) / 1e5);
    }
    if (caso() % 2) v = -v;
    const QString pattern = "0" + (d > 0 ? "." + QString(d, '0') : QString());
    ASSERT_EQ(formatNumber(v, pattern), generale(v, d)) << std::to_string(v) << " " << d;
  }
}

TEST(Text, RoundsHalfToEvenOnDecimalDigits) {
  EXPECT_DOUBLE_EQ(roundHalfEven(2.345, 2), 2.34);
  EXPECT_DOUBLE_EQ(roundHalfEven(2.355, 2), 2.36);
  EXPECT_DOUBLE_EQ(roundHalfEven(2.5, 0), 2.0);
  EXPECT_DOUBLE_EQ(roundHalfEven(3.5, 0), 4.0);
  EXPECT_DOUBLE_EQ(roundHalfEven(-2.5, 0), -2.0);
  EXPECT_DOUBLE_EQ(roundHalfEven(0.3333333, 4), 0.3333);
  EXPECT_DOUBLE_EQ(roundHalfAwayFromZero(2.345, 2), 2.35);
  EXPECT_DOUBLE_EQ(roundHalfAwayFromZero(-2.345, 2), -2.35);
  // The digits are the 15 significant ones a Double shows (9.995 reads 9.99500000000000, a tie):
  // a carry into a new digit, nothing or one unit kept below the first digit, rounding to
  // hundreds, and values whose digits all stay.
  const struct {
    double v;
    int decimals;
    double expected;
  } cases[] = {
      {9.995, 2, 10.0},     {0.000123456, 4, 0.0001}, {0.00004, 4, 0.0},         {0.00006, 4, 0.0001},
      {0.000004, 4, 0.0},   {1234.5, -2, 1200.0},     {-1.0000005, 6, -1.0},     {-1.0000015, 6, -1.000002},
      {1e300, 2, 1e300},    {123456789012.34567, 6, 123456789012.34567},
  };
  for (const auto& c : cases) EXPECT_EQ(roundHalfEven(c.v, c.decimals), c.expected) << c.v << " " << c.decimals;
}

// The rounding reads the value's digits from "%.14e" and the result back through strtod; the
// values below (ties, carries through every place, amounts of cents, values past the digits,
// tiny and huge values, places before the point) give exactly what that straightforward reading
// gives.
namespace {
double arrotondaPerTesto(double value, int decimals, bool pari) {
  if (!std::isfinite(value) || value == 0.0) return value;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
  const std::string s(buf);
  const auto epos = s.find('e');
  std::string digits;
  for (size_t i = 0; i < epos; ++i)
    if (s[i] >= '0' && s[i] <= '9') digits.push_back(s[i]);
  const int keep = std::atoi(s.c_str() + epos + 1) + 1 + decimals;
  if (keep >= static_cast<int>(digits.size())) return value;
  if (keep < 0) return 0.0;
  const int next = digits[keep] - '0';
  const bool resto = digits.find_first_not_of('0', keep + 1) != std::string::npos;
  const int ultima = keep > 0 ? digits[keep - 1] - '0' : 0;
  const bool su = pari ? next > 5 || (next == 5 && (resto || ultima % 2 == 1)) : next >= 5;
  long long kept = keep > 0 ? std::stoll(digits.substr(0, keep)) : 0;
  if (su) ++kept;
  const double r = std::strtod((std::to_string(kept) + "e" + std::to_string(-decimals)).c_str(), nullptr);
  return value < 0 ? -r : r;
}
}  // namespace

TEST(Text, RoundingMatchesTheDigitsOfItsText) {
  std::vector<double> valori = {0.5,   1.5,    2.5,        0.125,      1.005,   2.675,   999.995, 9999999.995,
                                0.045, 1e-20,  123456.785, 5e15,       1e300,   4.9e-324, 0.994999999999999,
                                99.5,  1234.5, 0.00049999, 1.23456789012345678e10};
  std::uint64_t x = 88172645463325252ull;  // xorshift: amounts in cents and values of any size
  for (int i = 0; i < 4000; ++i) {
    x ^= x << 13, x ^= x >> 7, x ^= x << 17;
    valori.push_back(i % 2 ? double(x % 100000000) / 1000.0 : double(x % 1000000) * std::pow(10.0, int(x % 40) - 20));
    // a few units of the last binary place either side of a half of a decimal place
    double h = (double(x % 10000000000ULL) + 0.5) / std::pow(10.0, int(x % 7));
    for (int k = int(x % 9) - 4; k != 0; k += k > 0 ? -1 : 1) h = std::nextafter(h, k > 0 ? INFINITY : 0.0);
    valori.push_back(h);
  }
  for (double v : valori)
    for (double segno : {1.0, -1.0})
      for (int d : {-3, -1, 0, 1, 2, 4, 6, 9, 14, 20, 30}) {
        const double w = segno * v;
        // bit for bit: a 0 keeps its sign too
        const double pari = roundHalfEven(w, d), via = roundHalfAwayFromZero(w, d);
        const double attesoPari = arrotondaPerTesto(w, d, true), attesoVia = arrotondaPerTesto(w, d, false);
        EXPECT_EQ(std::memcmp(&pari, &attesoPari, sizeof pari), 0) << w << " " << d;
        EXPECT_EQ(std::memcmp(&via, &attesoVia, sizeof via), 0) << w << " " << d;
      }
}

// Values that already have no more decimals than asked come back as they are, up to the last
// of the 15 digits and past it: the same as the reading of their digits.
TEST(Text, RoundingAValueWithFewerDecimalsKeepsIt) {
  for (double v : {0.1, 12.3456, 100.0, 99999999999999.9, 999999999999999.9, 123456789012.345, 0.000001, 1e15 / 3,
                   4503599627370496.5, 0.30000000000000004, 1e-7, 7e22})
    for (double segno : {1.0, -1.0})
      for (int d = 0; d <= 22; ++d) {
        const double w = segno * v;
        EXPECT_EQ(roundHalfEven(w, d), arrotondaPerTesto(w, d, true)) << w << " " << d;
        EXPECT_EQ(roundHalfAwayFromZero(w, d), arrotondaPerTesto(w, d, false)) << w << " " << d;
      }
  EXPECT_EQ(roundHalfEven(12.3456, 6), 12.3456);
  EXPECT_EQ(roundHalfEven(12.3456, 3), 12.346);
}

// Typed numbers: thousands in groups of three, the decimal comma; anything else, or a number too
// large to hold, is no number (before, "1.2.3" read as 123 and 400 nines as infinity).
TEST(Text, ParsesTypedNumbers) {
  const struct {
    QString typed;
    bool ok;
    double value;
  } cases[] = {
      {"1.234,56", true, 1234.56},    {" -12,5 ", true, -12.5},     {"1.234.567", true, 1234567},
      {"1234,5", true, 1234.5},       {",5", true, 0.5},            {"12,", true, 12},
      {"+7", true, 7},                {"1\u00a0234,5", true, 1234.5},
      {"1.2.3", false, 0},            {"12.34", false, 0},          {"1.2345", false, 0},
      {"1234.567", false, 0},         {".5", false, 0},             {"1,2,3", false, 0},
      {"12a", false, 0},              {"", false, 0},               {",", false, 0},
      {"-", false, 0},                {QString(400, '9'), false, 0}, {"1e5", false, 0},
  };
  for (const auto& c : cases) {
    bool ok = !c.ok;
    EXPECT_DOUBLE_EQ(parseNumber(c.typed, &ok), c.value) << c.typed.toStdString();
    EXPECT_EQ(ok, c.ok) << c.typed.toStdString();
  }
  EXPECT_TRUE(isNumeric(QString(300, '9')));  // large, yet a number: the columns' own ranges refuse it
  EXPECT_EQ(numberToText(1.5), "1,5");
  EXPECT_DOUBLE_EQ(val(" 12.5abc"), 12.5);
  EXPECT_DOUBLE_EQ(val("x"), 0.0);
}

// The number's text is written by hand in the usual case: it gives what Qt's general format
// gives (15 significant digits, "," for the point, "E" for the exponent) over values of every
// kind: stored prices of a few decimals at every scale, integers, exact ties at the 15th digit,
// the bounds of the plain and exponent forms, subnormal numbers, random bit patterns.
TEST(Text, NumberToTextAsQtsGeneralFormat) {
  const auto atteso = [](double v) {
    QString s = QString::number(v, 'g', 15);
    if (s.contains('e')) s = s.toUpper();
    return s.replace('.', ',');
  };
  std::vector<double> valori = {0,      -0.0,   1.5,    12.345, 100,    1e15,   999999999999999.0,
                                1e16,   0.0001, 0.00001, 123456789012345.0, 1234567890123456.0,
                                36603815374805.25,  763287067388048.5, 0.1 + 0.2, 1.0 / 3, 5e-324,
                                2.2250738585072014e-308, 1.7976931348623157e308, 1e100, 1e-100,
                                std::numeric_limits<double>::infinity(), std::nan("")};
  std::mt19937_64 g(7);
  for (int i = 0; i < 100000; ++i) {
    std::uint64_t bits = g();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    valori.push_back(v);
    const int cifre = 1 + static_cast<int>(g() % 17), esp = static_cast<int>(g() % 41) - 20;
    const double m = std::floor(std::ldexp(static_cast<double>(g() >> 11), -53) * std::pow(10.0, cifre));
    valori.push_back((g() & 1 ? -m : m) * std::pow(10.0, esp));
    valori.push_back(static_cast<double>(static_cast<std::int64_t>(g() % 2000001) - 1000000) / 100.0);
  }
  for (int e = -20; e <= 20; ++e)
    for (const double f : {1.0, 9.99999999999999, 9.999999999999995}) {
      const double v = f * std::pow(10.0, e);
      for (const double w : {v, std::nextafter(v, 0.0), std::nextafter(v, 1e300)}) valori.push_back(w);
    }
  int diverse = 0;
  for (const double v : valori)
    if (numberToText(v) != atteso(v) && ++diverse <= 10)
      ADD_FAILURE() << std::hexfloat << v << ": " << numberToText(v).toStdString() << " / " << atteso(v).toStdString();
  EXPECT_EQ(diverse, 0);
}

// A short text is read without a copy, a long one (over 40 characters) by the general rule:
// both read alike.
TEST(Text, ParsesNumbersAlikeShortOrLong) {
  const struct {
    const char* testo;
    bool numero;
    double valore;
  } casi[] = {
      {"1.234.567,89", true, 1234567.89}, {"+1,5", true, 1.5}, {"- 3", true, -3}, {",5", true, 0.5},
      {".5", false, 0},  // the point groups thousands: no group before it
      {"5,", true, 5},  {"\u00a012", true, 12}, {"0001,250", true, 1.25},
      {"1,2,3", false, 0}, {"+-5", false, 0}, {"5-", false, 0}, {"...", false, 0}, {"1e5", false, 0},
      {"\t5", false, 0}, {"\u20ac 5", false, 0}, {"+", false, 0},
  };
  for (const auto& c : casi)
    for (const QString& t : {QString::fromUtf8(c.testo), QString(41, ' ') + QString::fromUtf8(c.testo)}) {
      bool ok = !c.numero;
      EXPECT_DOUBLE_EQ(parseNumber(t, &ok), c.valore) << t.toStdString();
      EXPECT_EQ(ok, c.numero) << t.toStdString();
    }
}

// Amounts of up to 15 digits and 22 decimals read bit for bit as the general rule reads them.
TEST(Text, ReadsAmountsExactlyAsTheGeneralRule) {
  std::mt19937_64 caso(11);
  for (int i = 0; i < 20000; ++i) {
    const int decimali = int(caso() % 9);
    const std::uint64_t cifre = caso() % (i % 2 ? 1000000000000000ULL : 100000000ULL);
    QString t = QString::number(cifre);
    if (decimali > 0) {
      while (t.size() <= decimali) t.prepend('0');
      t.insert(t.size() - decimali, ',');
    }
    if (i % 3 == 0) t.prepend('-');
    bool okCorto = false, okLungo = false;
    const double corto = parseNumber(t, &okCorto), lungo = parseNumber(QString(41, ' ') + t, &okLungo);
    ASSERT_TRUE(okCorto && okLungo) << t.toStdString();
    ASSERT_EQ(std::memcmp(&corto, &lungo, sizeof corto), 0) << t.toStdString();
  }
}

TEST(Text, ConvertsDates) {
  EXPECT_EQ(isoFromDisplay("16/12/2019"), "2019-12-16");
  EXPECT_EQ(displayFromIso("2019-12-16"), "16/12/2019");
  EXPECT_EQ(displayFromIso("2019-12-16 10:23:45"), "16/12/2019");
  // The stored form is turned round by hand: as the date read and shown, valid or not.
  for (const char* t : {"2019-12-16", "2020-02-29", "2019-02-29", "2019-13-01", "0000-01-01", "0001-01-01",
                        " 2019-12-16", "2019-12-16x", "2019-1-16", "16/12/2019", "", "2019-12-1"})
    EXPECT_EQ(displayFromIso(t), toDisplay(fromIso(t))) << t;
  EXPECT_EQ(toIso(QDate(1899, 1, 1)), "1899-01-01");
  EXPECT_EQ(toIso(QDate(987, 3, 4)), "0987-03-04");
  EXPECT_EQ(toIso(QDate()), "");
  EXPECT_EQ(parseDate("1/2/2020"), QDate(2020, 2, 1));
  EXPECT_EQ(parseDate("01-02-2020"), QDate(2020, 2, 1));
  EXPECT_FALSE(parseDate("31/02/2020").isValid());
  EXPECT_FALSE(isDate("abc"));
  EXPECT_EQ(generalDate(QDateTime(QDate(2019, 12, 16), QTime(10, 23, 45))), "16/12/2019 10:23:45");
  EXPECT_EQ(generalDate(QDateTime(QDate(2019, 12, 16), QTime(0, 0))), "16/12/2019");
  EXPECT_EQ(formatDateVb(QDate(2019, 12, 16), "dddd - dd mmm yyyy"), QString::fromUtf8("lunedì - 16 dic 2019"));
  EXPECT_EQ(dateNumber(QDate(2019, 12, 16)), 43815);
  EXPECT_EQ(dateNumber(QDate(1899, 12, 30)), 0);
  EXPECT_EQ(dateNumber(QDate(1899, 12, 29)), -1);
}

// A stored date read from its bytes is the date read from its text, for every text a seeded
// generator makes around the stored form: dates good and spoiled, with blanks, times, accents and
// bytes that are no UTF-8.
TEST(Text, ReadsAStoredDateFromItsBytesAsFromItsText) {
  std::mt19937 caso(23);
  const std::string pezzi[] = {" ", "\t", "x", "-", ":", "/", "10:23:45", "\xc3\xa8", "\xff", "\xe2\x82", "0", "9"};
  for (int i = 0; i < 20000; ++i) {
    char data[11];
    std::snprintf(data, sizeof data, "%04u-%02u-%02u", unsigned(caso() % 10000), unsigned(caso() % 14), unsigned(caso() % 33));
    std::string t = data;
    const int guasti = int(caso() % 4);
    for (int g = 0; g < guasti; ++g) {
      const std::string& p = pezzi[caso() % std::size(pezzi)];
      const size_t dove = caso() % (t.size() + 1);
      switch (caso() % 3) {
        case 0: t.insert(dove, p); break;                                      // a piece added
        case 1: if (dove < t.size()) t.erase(dove, 1 + caso() % 3); break;      // some bytes gone
        default: if (dove < t.size()) t[dove] = p[0]; break;                    // a byte changed
      }
    }
    const QByteArrayView b(t.data(), qsizetype(t.size()));
    ASSERT_EQ(fromIsoUtf8(b), fromIso(QString::fromUtf8(b))) << t;
  }
}

TEST(Text, ParsesTypedTimes) {
  const std::pair<const char*, QTime> casi[] = {
      {"10:30", {10, 30}}, {"10.30", {10, 30}}, {"9:05", {9, 5}}, {"1030", {10, 30}}, {"930", {9, 30}},
      {"0000", {0, 0}},    {"9", {9, 0}},       {"23:59", {23, 59}},
      {"2575", {}},        {"10:61", {}},       {"24:00", {}},     {"10:3", {}},      {"10:300", {}},
      {"", {}},            {"ab", {}},          {"12345", {}},
  };
  for (const auto& [testo, attesa] : casi) EXPECT_EQ(parseTime(testo), attesa) << testo;
}

TEST(Text, VbStringHelpers) {
  EXPECT_EQ(mid("ABCDEF", 2, 3), "BCD");
  EXPECT_EQ(mid("ABCDEF", 4), "DEF");
  EXPECT_EQ(instr("ABCDEF", "CD"), 3);
  EXPECT_EQ(instr("ABCDEF", "X"), 0);
  EXPECT_EQ(trim("  a b  "), "a b");
  // Every white space, not only the blank: a tab, a line end, a no-break space.
  EXPECT_EQ(trim("\t"), "");
  EXPECT_EQ(trim(QString::fromUtf8(" \ta\tb\r\n\u00A0")), "a\tb");
  EXPECT_EQ(ltrim("\t a "), "a ");
  EXPECT_EQ(rtrim(" a \t"), " a");
  EXPECT_EQ(zeroPad(42, 5), "00042");
  EXPECT_EQ(left("abc", 5), "abc");
}
