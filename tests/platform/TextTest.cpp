#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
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

TEST(Text, RoundsHalfToEvenOnDecimalDigits) {
  EXPECT_DOUBLE_EQ(roundHalfEven(2.345, 2), 2.34);
  EXPECT_DOUBLE_EQ(roundHalfEven(2.355, 2), 2.36);
  EXPECT_DOUBLE_EQ(roundHalfEven(2.5, 0), 2.0);
  EXPECT_DOUBLE_EQ(roundHalfEven(3.5, 0), 4.0);
  EXPECT_DOUBLE_EQ(roundHalfEven(-2.5, 0), -2.0);
  EXPECT_DOUBLE_EQ(roundHalfEven(0.3333333, 4), 0.3333);
  EXPECT_DOUBLE_EQ(roundHalfAwayFromZero(2.345, 2), 2.35);
  EXPECT_DOUBLE_EQ(roundHalfAwayFromZero(-2.345, 2), -2.35);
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
