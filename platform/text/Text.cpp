#include "platform/text/Text.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <cstdlib>
#include <string>

namespace text {
namespace {

enum class RoundMode { HalfEven, HalfAway };

// The powers of ten a double holds exactly.
constexpr double kPotenze10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Rounds |value| on its decimal digits (15 significant, as VB reads a Double).
//   roundDecimal(2.345, 2, HalfEven) -> 2.34;  roundDecimal(2.345, 2, HalfAway) -> 2.35
// The digits are those "%.14e" writes (std::to_chars gives the same, correctly rounded), and
// the result is the double nearest the rounded decimal, as strtod would read it back.
double roundDecimal(double value, int decimals, RoundMode mode) {
  if (!std::isfinite(value) || value == 0.0) return value;
  // A value that already has no more decimals than asked (an amount in cents rounded to cents,
  // a result rounded again) is the double nearest k / 10^decimals for a whole k of at most 15
  // digits: its 15 digits are k's with zeros after, so it rounds to itself.
  if (decimals >= 0 && decimals <= 22) {
    const double k = std::nearbyint(value * kPotenze10[decimals]);
    if (std::fabs(k) < 1e15 && k / kPotenze10[decimals] == value) return value;
  }
  const bool negative = value < 0;
  // Most values need no digits: below 10^12 once scaled, a fraction further than 0.01 from one
  // half rounds to the same whole number on the 15 digits as on the value itself (the reasoning
  // of cifreArrotondate below). A value that rounds to 0 goes the long way, for the sign of its 0.
  if (decimals >= 0 && decimals <= 15) {
    const double scalato = std::fabs(value) * kPotenze10[decimals];
    if (scalato < 1e12) {
      const long long interi = static_cast<long long>(scalato);  // the floor of a value >= 0
      const double frazione = scalato - static_cast<double>(interi);
      if (std::fabs(frazione - 0.5) > 0.01) {
        const long long kept = interi + (frazione > 0.5 ? 1 : 0);
        if (kept != 0) {
          const double r = double(kept) / kPotenze10[decimals];
          return negative ? -r : r;
        }
      }
    }
  }
  char buf[48];
  const auto written = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
  const char* e = std::find(buf, written.ptr, 'e');  // d.dddddddddddddde[+-]xx
  int exp10 = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), written.ptr, exp10);
  char digits[15];
  digits[0] = buf[0];
  std::copy(buf + 2, buf + 16, digits + 1);
  // value = 0.digits x 10^(exp10 + 1)
  const int keep = exp10 + 1 + decimals;
  if (keep >= 15) return value;
  if (keep < 0) return 0.0;
  const int next = digits[keep] - '0';
  bool restNonZero = false;
  for (int i = keep + 1; i < 15; ++i)
    if (digits[i] != '0') restNonZero = true;
  const int lastKept = keep > 0 ? digits[keep - 1] - '0' : 0;
  bool up = false;
  if (mode == RoundMode::HalfAway)
    up = next >= 5;
  else
    up = next > 5 || (next == 5 && (restNonZero || (lastKept % 2) == 1));
  long long kept = 0;  // at most 10^15: an exact double
  for (int i = 0; i < keep; ++i) kept = kept * 10 + (digits[i] - '0');
  if (up) ++kept;
  // kept x 10^-decimals: one division (or product) of exact doubles is the nearest double, as
  // strtod gives it; beyond the exact powers of ten the text is read back.
  double r = 0;
  if (decimals >= 0 && decimals <= 22) {
    r = double(kept) / kPotenze10[decimals];
  } else if (decimals < 0 && decimals >= -22) {
    r = double(kept) * kPotenze10[-decimals];
  } else {
    const std::string out = std::to_string(kept) + "e" + std::to_string(-decimals);
    r = std::strtod(out.c_str(), nullptr);
  }
  return negative ? -r : r;
}

const char* const kMonths[] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                               "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
const char* const kDays[] = {"lunedì", "martedì", "mercoledì", "giovedì", "venerdì", "sabato", "domenica"};

}  // namespace

double roundHalfEven(double value, int decimals) { return roundDecimal(value, decimals, RoundMode::HalfEven); }
double roundHalfAwayFromZero(double value, int decimals) {
  return roundDecimal(value, decimals, RoundMode::HalfAway);
}

namespace {

// A display pattern taken apart once: the texts before and after the number, grouping, the
// least whole digits and the least and most decimals.
struct Formato {
  bool numero = false;  // false: the pattern holds no digit place and stands as it is
  QString prefisso, suffisso;
  bool gruppi = false, percento = false;
  int minInt = 0, maxDec = 0, minDec = 0;
};

Formato leggiFormato(const QString& patternIn) {
  Formato f;
  const QString pattern = patternIn.section(';', 0, 0);
  int first = -1, last = -1;
  for (int i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    if (c == '#' || c == '0' || c == ',' || c == '.') {
      if (first < 0) first = i;
      last = i;
    }
  }
  if (first < 0) {
    f.prefisso = pattern;
    return f;
  }
  f.numero = true;
  f.prefisso = pattern.left(first);
  f.suffisso = pattern.mid(last + 1);
  const QString num = pattern.mid(first, last - first + 1);
  const int dot = num.indexOf('.');
  const QString intPart = dot >= 0 ? num.left(dot) : num;
  const QString decPart = dot >= 0 ? num.mid(dot + 1) : QString();
  f.gruppi = intPart.contains(',');
  f.minInt = intPart.count('0');
  f.maxDec = decPart.count('0') + decPart.count('#');
  f.minDec = decPart.count('0');
  f.percento = f.suffisso.contains('%') || f.prefisso.contains('%');
  return f;
}

// The patterns of the program are few: each is taken apart once.
const Formato& formato(const QString& pattern) {
  thread_local QHash<QString, Formato> letti;
  auto it = letti.constFind(pattern);
  if (it == letti.constEnd()) {
    if (letti.size() > 64) letti.clear();
    it = letti.insert(pattern, leggiFormato(pattern));
  }
  return *it;
}

// The digits of the rounded value as one whole number (value = cifre / 10^maxDec), as
// roundDecimal and the fixed-point text of its result give them. False where that reading
// cannot tell them (a value past 15 significant digits of the pattern's places, or not finite).
bool cifreArrotondate(double value, int maxDec, std::int64_t& cifre) {
  cifre = 0;
  if (!std::isfinite(value) || maxDec > 15) return false;
  if (value == 0.0) return true;
  // Most values need no digits. Rounding to 15 significant digits moves |value| x 10^maxDec
  // by half a unit of its 15th digit at most: below 10^12, by 0.005 at most (the product
  // itself is off by less than 0.0001). When its fraction lies further than 0.01 from one
  // half, both round to the same nearest whole number.
  //   2.675 with 2 places: 267.49999999999997, its fraction 0.4999...: through the digits (268);
  //   40.0000000001 with 2 places: 4000.00000001: 4000.
  const double scalato = std::fabs(value) * kPotenze10[maxDec];
  if (scalato < 1e12) {
    const double intero = std::floor(scalato);
    const double frazione = scalato - intero;
    if (std::fabs(frazione - 0.5) > 0.01) {
      cifre = static_cast<std::int64_t>(intero) + (frazione > 0.5 ? 1 : 0);
      return true;
    }
  }
  // The 15 significant digits of the value, correctly rounded as "%.14e" writes them.
  char buf[48];
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
  const char* e = std::find(buf, r.ptr, 'e');
  if (e == r.ptr || e - buf != 16) return false;
  int exp10 = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), r.ptr, exp10);
  char digits[15];
  digits[0] = buf[0];
  std::copy(buf + 2, buf + 16, digits + 1);
  const int keep = exp10 + 1 + maxDec;
  if (keep >= 15) return false;
  if (keep < 0) return true;
  for (int i = 0; i < keep; ++i) cifre = cifre * 10 + (digits[i] - '0');
  if (digits[keep] >= '5') ++cifre;  // half away from zero
  return true;
}

QString groupThousands(const QString& digits) {
  QString out;
  const int n = digits.size();
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += '.';
    out += digits[i];
  }
  return out;
}

QString formatNumberGenerale(double value, const Formato& f) {
  const double r = roundHalfAwayFromZero(value, f.maxDec);
  QString digits = QString::number(std::fabs(r), 'f', f.maxDec);
  QString ip = digits.section('.', 0, 0);
  QString dp = f.maxDec > 0 ? digits.section('.', 1, 1) : QString();
  while (dp.size() > f.minDec && dp.endsWith('0')) dp.chop(1);
  // Leading zeros of the integer part only as many as the pattern's '0's.
  while (ip.size() > f.minInt && ip.startsWith('0')) ip.remove(0, 1);
  while (ip.size() < f.minInt) ip.prepend('0');
  if (f.gruppi) ip = groupThousands(ip);
  QString out = ip;
  if (!dp.isEmpty()) out += ',' + dp;
  const bool isZero = r == 0.0;
  if (r < 0 && !isZero) out.prepend('-');
  return f.prefisso + out + f.suffisso;
}

// The text of `value` in the pattern; `mostrato`, when given, gets the number the text shows
// as parseNumber reads it back (NaN where it reads none).
QString formatta(double value, const Formato& f, double* mostrato) {
  const auto letto = [mostrato](const QString& t) {
    if (!mostrato) return t;
    bool ok = false;
    const double v = parseNumber(t, &ok);
    *mostrato = ok ? v : std::numeric_limits<double>::quiet_NaN();
    return t;
  };
  if (!f.numero) return letto(f.prefisso);
  if (f.percento) value *= 100.0;
  std::int64_t cifre = 0;
  if (f.minInt > 16 || !cifreArrotondate(value, f.maxDec, cifre)) return letto(formatNumberGenerale(value, f));
  // The text written in place from the whole number: whole part, grouped, then the decimals.
  char16_t decimali[16];
  int nd = f.maxDec;
  std::int64_t resto = cifre;
  for (int i = nd - 1; i >= 0; --i) {
    decimali[i] = char16_t(u'0' + resto % 10);
    resto /= 10;
  }
  while (nd > f.minDec && decimali[nd - 1] == u'0') --nd;
  char16_t intere[32];
  int ni = 0;
  for (std::int64_t v = resto; v > 0; v /= 10) intere[ni++] = char16_t(u'0' + v % 10);  // reversed
  while (ni < f.minInt) intere[ni++] = u'0';
  // The number in a buffer (sign, at most 16 whole digits and their points, comma, 15
  // decimals), made a text once.
  char16_t testo[48];
  int n = 0;
  if (value < 0 && cifre != 0) testo[n++] = u'-';
  for (int i = ni - 1; i >= 0; --i) {
    testo[n++] = intere[i];
    if (f.gruppi && i > 0 && i % 3 == 0) testo[n++] = u'.';
  }
  if (nd > 0) {
    testo[n++] = u',';
    for (int i = 0; i < nd; ++i) testo[n++] = decimali[i];
  }
  const QStringView numero(testo, n);
  if (f.prefisso.isEmpty() && f.suffisso.isEmpty()) {
    // The text's digits as one whole number over the pattern's places: parseNumber reads the
    // same digits and divides them by the same power of ten (trailing zeros dropped or not, the
    // quotient is the same double), so the number needs no reading back while it is exact.
    if (mostrato) {
      if (n == 0) {
        *mostrato = std::numeric_limits<double>::quiet_NaN();  // a pattern that leaves 0 blank
      } else if (static_cast<std::uint64_t>(cifre) <= (std::uint64_t(1) << 53) && f.maxDec < 23) {
        const double v = double(cifre) / kPotenze10[f.maxDec];
        *mostrato = value < 0 && cifre != 0 ? -v : v;
      } else {
        letto(numero.toString());
      }
    }
    return numero.toString();
  }
  QString out;
  out.reserve(f.prefisso.size() + n + f.suffisso.size());
  out += f.prefisso;
  out += numero;
  out += f.suffisso;
  return letto(out);
}

}  // namespace

QString formatNumber(double value, const QString& pattern) { return formatta(value, formato(pattern), nullptr); }
QString formatNumber(double value, const QString& pattern, double& shown) {
  return formatta(value, formato(pattern), &shown);
}

namespace {
const Formato& formatoMoney() {
  static const Formato f = leggiFormato("#,##0.00");
  return f;
}
const Formato& formatoUnits() {
  static const Formato f = leggiFormato("#,##0.0000");
  return f;
}
}  // namespace

QString formatMoney(double value) { return formatta(value, formatoMoney(), nullptr); }
QString formatMoney(double value, double& shown) { return formatta(value, formatoMoney(), &shown); }
QString formatUnits(double value) { return formatta(value, formatoUnits(), nullptr); }
QString formatUnits(double value, double& shown) { return formatta(value, formatoUnits(), &shown); }
QString formatPercent(double value, int decimals) {
  return formatNumber(value, decimals > 0 ? "0." + QString(decimals, '0') + "%" : "0%");
}

namespace {

// Whole numbers up to 2^53 and powers of ten up to 10^22 are exact doubles.
constexpr std::uint64_t kExactDigits = std::uint64_t(1) << 53;
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The parse below for a text of at most 40 characters, without a copy of it: the blanks
// dropped, then [+-], whole digits or groups of three after a first group of one to three
// ("1.234.567"), then the decimals after ",". Returns false when it cannot tell (a longer
// text); `good` tells whether it is a number.
bool parseShortNumber(const QString& typed, double& value, bool& good) {
  if (typed.size() > 40) return false;
  char buf[48];
  int n = 0;
  good = false;
  int group = -1;  // digits since the last "." of the whole part; -1 before any "."
  int whole = 0, decimals = 0;
  bool comma = false;
  // The digits as one whole number too, while it holds exactly in a double.
  std::uint64_t digits = 0;
  bool exact = true;
  for (QChar ch : typed) {
    const char16_t u = ch.unicode();
    if (u == ' ' || u == 0xA0) continue;
    if (u == '+' || u == '-') {
      if (n > 0) return true;
      buf[n++] = static_cast<char>(u);
    } else if (u >= '0' && u <= '9') {
      buf[n++] = static_cast<char>(u);
      if (digits > kExactDigits / 10) exact = false;
      else digits = digits * 10 + (u - '0');
      if (comma) ++decimals;
      else if (++whole, group >= 0) ++group;
    } else if (u == '.') {
      // A point closes a group: the first of one to three digits, every later one of three.
      if (comma || (group < 0 ? whole < 1 || whole > 3 : group != 3)) return true;
      group = 0;
    } else if (u == ',') {
      if (comma) return true;
      comma = true;
      buf[n++] = '.';
    } else {
      return true;
    }
  }
  if ((group >= 0 && group != 3) || whole + decimals == 0) return true;
  if (exact && digits <= kExactDigits && decimals < int(std::size(kPowersOfTen))) {
    // Both the digits and the power of ten are exact doubles: their quotient is the double
    // nearest the decimal, as from_chars would give it.
    value = double(digits) / kPowersOfTen[decimals];
    good = true;
  } else {
    const int start = (n > 0 && (buf[0] == '+' || buf[0] == '-')) ? 1 : 0;
    const auto r = std::from_chars(buf + start, buf + n, value);
    good = r.ec == std::errc() && r.ptr == buf + n && std::isfinite(value);
  }
  if (good && buf[0] == '-') value = -value;
  return true;
}

}  // namespace

double parseNumber(const QString& typed, bool* ok) {
  double fast = 0.0;
  bool fastGood = false;
  if (parseShortNumber(typed, fast, fastGood)) {
    if (ok) *ok = fastGood;
    return fastGood ? fast : 0.0;
  }
  QString s = typed;
  s.remove(' ');
  s.remove(QChar(0xA0));
  // Whole digits, or groups of three after a first group of one to three ("1.234.567"), then
  // the decimals after the comma.
  static const QRegularExpression re("^[+-]?(\\d{1,3}(\\.\\d{3})+|\\d*)(,\\d*)?$");
  bool good = re.match(s).hasMatch() && std::any_of(s.cbegin(), s.cend(), [](QChar c) { return c.isDigit(); });
  double v = 0;
  if (good) {
    s.remove('.');
    s.replace(',', '.');
    v = s.toDouble(&good);
    good = good && std::isfinite(v);
  }
  if (ok) *ok = good;
  return good ? v : 0.0;
}

bool isNumeric(const QString& typed) {
  bool ok = false;
  parseNumber(typed, &ok);
  return ok;
}

namespace {

// The text QString::number(value, 'g', 15) gives, written from the value's shortest round-trip
// digits when there are 15 or fewer of them; false otherwise (the caller then asks Qt). Such a
// value lies within a tenth of a 15th-digit step of those digits, so every correct rounding to 15
// digits gives them, and no tie can arise (Qt breaks a tie away from zero, the standard library
// to even: 36603815374805.25 -> ...805.3 against ...805.2). Subnormal numbers are left to Qt.
//   0.1 -> "0.1"; 1e15 -> "1e+15"; 123456789012345 -> "123456789012345"; 0.00001 -> "1e-05"
bool gConQuindiciCifre(double value, char* out, int& lunghezza) {
  if (!std::isfinite(value) || std::fabs(value) < std::numeric_limits<double>::min()) return false;
  char buf[40];
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  if (r.ec != std::errc()) return false;
  const char* p = buf;
  const bool negativo = *p == '-';
  if (negativo) ++p;
  char cifre[24];
  int n = 0;
  cifre[n++] = *p++;
  if (*p == '.')
    for (++p; p < r.ptr && *p != 'e' && n < 20; ++p) cifre[n++] = *p;
  if (p >= r.ptr || *p != 'e' || n > 15) return false;
  ++p;
  const bool espNegativo = *p == '-';
  ++p;
  int esp = 0;
  for (; p < r.ptr; ++p) esp = esp * 10 + (*p - '0');
  if (espNegativo) esp = -esp;
  while (n > 1 && cifre[n - 1] == '0') --n;
  char* o = out;
  if (negativo) *o++ = '-';
  if (esp < -4 || esp >= 15) {  // d.ddde+XX, at least two digits of exponent
    *o++ = cifre[0];
    if (n > 1) {
      *o++ = '.';
      for (int i = 1; i < n; ++i) *o++ = cifre[i];
    }
    *o++ = 'e';
    *o++ = esp < 0 ? '-' : '+';
    const int a = std::abs(esp);
    if (a >= 100) *o++ = static_cast<char>('0' + a / 100);
    *o++ = static_cast<char>('0' + a / 10 % 10);
    *o++ = static_cast<char>('0' + a % 10);
  } else if (esp >= 0) {
    for (int i = 0; i <= esp; ++i) *o++ = i < n ? cifre[i] : '0';
    if (n > esp + 1) {
      *o++ = '.';
      for (int i = esp + 1; i < n; ++i) *o++ = cifre[i];
    }
  } else {
    *o++ = '0';
    *o++ = '.';
    for (int i = 0; i < -esp - 1; ++i) *o++ = '0';
    for (int i = 0; i < n; ++i) *o++ = cifre[i];
  }
  lunghezza = static_cast<int>(o - out);
  return true;
}

}  // namespace

QString numberToText(double value) {
  // The usual case without Qt's general formatting (lists and reports write thousands of values).
  char breve[40];
  int n = 0;
  if (gConQuindiciCifre(value, breve, n)) {
    QString s(n, Qt::Uninitialized);
    QChar* d = s.data();
    for (int i = 0; i < n; ++i) d[i] = breve[i] == '.' ? QChar(u',') : breve[i] == 'e' ? QChar(u'E') : QChar(breve[i]);
    return s;
  }
  QString s = QString::number(value, 'g', 15);
  if (s.contains('e')) {
    s = s.toUpper();
  }
  s.replace('.', ',');
  return s;
}

double val(const QString& s) {
  int i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  QString acc;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) acc += s[i++];
  bool dot = false;
  for (; i < s.size(); ++i) {
    const QChar c = s[i];
    if (c.isDigit()) acc += c;
    else if (c == '.' && !dot) { dot = true; acc += c; }
    else if (c == ' ') continue;
    else break;
  }
  bool ok = false;
  const double v = acc.toDouble(&ok);
  return ok ? v : 0.0;
}

QDate noDate() { return QDate(1899, 1, 1); }

QString toIso(const QDate& d) {
  if (!d.isValid()) return QString();
  int a = 0, m = 0, g = 0;
  d.getDate(&a, &m, &g);
  if (a < 1 || a > 9999) return d.toString("yyyy-MM-dd");
  // Written by hand: dates are bound to nearly every statement.
  const QChar testo[10] = {QChar('0' + a / 1000), QChar('0' + a / 100 % 10), QChar('0' + a / 10 % 10),
                           QChar('0' + a % 10),   QChar('-'),               QChar('0' + m / 10),
                           QChar('0' + m % 10),   QChar('-'),               QChar('0' + g / 10),
                           QChar('0' + g % 10)};
  return QString(testo, 10);
}
QString toIsoDateTime(const QDateTime& dt) {
  return dt.isValid() ? dt.toString("yyyy-MM-dd HH:mm:ss") : QString();
}
namespace {

// The year, month and day of a text beginning "YYYY-MM-DD" (the stored form), digit by digit:
// lists convert thousands of dates. False when the text does not begin so.
bool cifreIso(QStringView t, int& anno, int& mese, int& giorno) {
  if (t.size() < 10 || t[4] != u'-' || t[7] != u'-') return false;
  int campi[3] = {0, 0, 0};
  for (int i = 0; i < 10; ++i) {
    if (i == 4 || i == 7) continue;
    const char16_t c = t[i].unicode();
    if (c < u'0' || c > u'9') return false;
    int& campo = campi[i < 4 ? 0 : i < 7 ? 1 : 2];
    campo = campo * 10 + (c - u'0');
  }
  anno = campi[0], mese = campi[1], giorno = campi[2];
  return true;
}

// "dd/mm/yyyy", or "dd/mm/yy" when short, of a year from 1 to 9999, written digit by digit.
QString testoData(int anno, int mese, int giorno, bool breve) {
  const char16_t testo[10] = {char16_t(u'0' + giorno / 10),  char16_t(u'0' + giorno % 10),
                              u'/',
                              char16_t(u'0' + mese / 10),    char16_t(u'0' + mese % 10),
                              u'/',
                              char16_t(u'0' + anno / 1000),  char16_t(u'0' + anno / 100 % 10),
                              char16_t(u'0' + anno / 10 % 10), char16_t(u'0' + anno % 10)};
  if (!breve) return QString(reinterpret_cast<const QChar*>(testo), 10);
  const char16_t corto[8] = {testo[0], testo[1], testo[2], testo[3], testo[4], testo[5], testo[8], testo[9]};
  return QString(reinterpret_cast<const QChar*>(corto), 8);
}

}  // namespace

QDate fromIso(const QString& iso) {
  const QString t = iso.trimmed();
  if (t.size() < 10) return QDate();
  int anno = 0, mese = 0, giorno = 0;
  if (cifreIso(t, anno, mese, giorno)) return QDate(anno, mese, giorno);
  return QDate::fromString(t.left(10), "yyyy-MM-dd");
}
QDate fromIsoUtf8(QByteArrayView iso) {
  // A text that begins with the date's ten characters is read from its bytes: nothing before them
  // to trim, and nothing after them can change the date.
  if (iso.size() >= 10 && iso[4] == '-' && iso[7] == '-') {
    int campi[3] = {0, 0, 0};
    bool cifre = true;
    for (int i = 0; i < 10 && cifre; ++i) {
      if (i == 4 || i == 7) continue;
      const char c = iso[i];
      cifre = c >= '0' && c <= '9';
      int& campo = campi[i < 4 ? 0 : i < 7 ? 1 : 2];
      campo = campo * 10 + (c - '0');
    }
    if (cifre) return QDate(campi[0], campi[1], campi[2]);
  }
  return fromIso(QString::fromUtf8(iso));
}
QDateTime dateTimeFromIso(const QString& iso) {
  const QString t = iso.trimmed();
  QDateTime dt = QDateTime::fromString(t, "yyyy-MM-dd HH:mm:ss");
  if (!dt.isValid()) {
    const QDate d = fromIso(t);
    if (d.isValid()) dt = QDateTime(d, QTime(0, 0));
  }
  return dt;
}
QString toDisplay(const QDate& d) {
  if (!d.isValid()) return QString();
  int y = 0, m = 0, g = 0;
  d.getDate(&y, &m, &g);  // one conversion of the day number, not one for each field
  if (y < 1 || y > 9999) return d.toString("dd/MM/yyyy");
  return testoData(y, m, g, false);
}
QString toDisplayShort(const QDate& d) {
  if (!d.isValid()) return QString();
  int y = 0, m = 0, g = 0;
  d.getDate(&y, &m, &g);
  if (y < 1 || y > 9999) return d.toString("dd/MM/yy");
  return testoData(y, m, g, true);
}
QString displayFromIso(const QString& iso) {
  // The stored form turned round without making a QDate: lists and reports show thousands of
  // stored dates.
  int anno = 0, mese = 0, giorno = 0;
  if (cifreIso(iso, anno, mese, giorno))
    return QDate::isValid(anno, mese, giorno) ? testoData(anno, mese, giorno, false) : QString();
  return toDisplay(fromIso(iso));
}
QString isoFromDisplay(const QString& shown) { return toIso(parseDate(shown)); }

QDate parseDate(const QString& typedIn) {
  const QString typed = typedIn.trimmed();
  if (typed.isEmpty()) return QDate();
  // "dd/mm/yyyy", the form the program itself writes, read without the patterns below.
  if (typed.size() == 10 && typed[2] == u'/' && typed[5] == u'/') {
    int campi[8];
    int n = 0;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9}) {
      const char16_t c = typed[i].unicode();
      if (c < u'0' || c > u'9') break;
      campi[n++] = c - u'0';
    }
    if (n == 8)
      return QDate(campi[4] * 1000 + campi[5] * 100 + campi[6] * 10 + campi[7], campi[2] * 10 + campi[3],
                   campi[0] * 10 + campi[1]);
  }
  static const QRegularExpression iso("^(\\d{4})-(\\d{1,2})-(\\d{1,2})(\\s.*)?$");
  auto m = iso.match(typed);
  if (m.hasMatch()) return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
  static const QRegularExpression sep("^(\\d{1,2})[/.\\-](\\d{1,2})[/.\\-](\\d{2}|\\d{4})(\\s.*)?$");
  static const QRegularExpression packed("^(\\d{2})(\\d{2})(\\d{4})$");
  m = sep.match(typed);
  if (!m.hasMatch()) m = packed.match(typed);
  if (!m.hasMatch()) return QDate();
  int y = m.captured(3).toInt();
  if (m.captured(3).size() == 2) y += (y < 30) ? 2000 : 1900;
  return QDate(y, m.captured(2).toInt(), m.captured(1).toInt());
}
bool isDate(const QString& typed) { return parseDate(typed).isValid(); }

QString generalDate(const QDateTime& dt) {
  if (!dt.isValid()) return QString();
  if (dt.time() == QTime(0, 0)) return toDisplay(dt.date());
  return toDisplay(dt.date()) + ' ' + timeText(dt.time());
}
QString timeText(const QTime& t) { return t.toString("HH:mm:ss"); }

QTime parseTime(const QString& typedIn) {
  static const QRegularExpression forme("^(\\d{1,2})(?:[:.](\\d{2}))?$|^(\\d{1,2})(\\d{2})$");
  const QRegularExpressionMatch m = forme.match(typedIn.trimmed());
  if (!m.hasMatch()) return QTime();
  const bool unite = !m.captured(3).isEmpty();  // "1030", "930"
  const int ore = (unite ? m.captured(3) : m.captured(1)).toInt();
  const int minuti = (unite ? m.captured(4) : m.captured(2)).toInt();
  return QTime(ore, minuti);  // invalid past 23:59
}

QString monthName(int month) {
  return month >= 1 && month <= 12 ? QString::fromUtf8(kMonths[month - 1]) : QString();
}
qint64 dateNumber(const QDate& d) { return QDate(1899, 12, 30).daysTo(d); }

QString dayName(const QDate& d) { return d.isValid() ? QString::fromUtf8(kDays[d.dayOfWeek() - 1]) : QString(); }

QString formatDateVb(const QDate& d, const QString& pattern) {
  if (!d.isValid()) return QString();
  QString out;
  int i = 0;
  auto run = [&](QChar c) {
    int n = 0;
    while (i + n < pattern.size() && pattern[i + n].toLower() == c) ++n;
    return n;
  };
  while (i < pattern.size()) {
    const QChar c = pattern[i].toLower();
    if (c == 'd') {
      const int n = run('d');
      if (n == 1) out += QString::number(d.day());
      else if (n == 2) out += zeroPad(d.day(), 2);
      else if (n == 3) out += dayName(d).left(3);
      else out += dayName(d);
      i += n;
    } else if (c == 'm') {
      const int n = run('m');
      if (n == 1) out += QString::number(d.month());
      else if (n == 2) out += zeroPad(d.month(), 2);
      else if (n == 3) out += monthName(d.month()).left(3).toLower();
      else out += monthName(d.month()).toLower();
      i += n;
    } else if (c == 'y') {
      const int n = run('y');
      out += n <= 2 ? zeroPad(d.year() % 100, 2) : QString::number(d.year());
      i += n;
    } else {
      out += pattern[i++];
    }
  }
  return out;
}

QString trim(const QString& s) {
  if (s.isEmpty() || (!s.front().isSpace() && !s.back().isSpace())) return s;  // most texts: nothing to take off
  return rtrim(ltrim(s));
}
QString ltrim(const QString& s) {
  qsizetype i = 0;
  while (i < s.size() && s[i].isSpace()) ++i;
  return s.mid(i);
}
QString rtrim(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s[n - 1].isSpace()) --n;
  return s.left(n);
}
QString left(const QString& s, int n) { return n <= 0 ? QString() : s.left(n); }
QString right(const QString& s, int n) { return n <= 0 ? QString() : s.right(n); }
QString mid(const QString& s, int start, int length) {
  if (start < 1) start = 1;
  return length < 0 ? s.mid(start - 1) : s.mid(start - 1, length);
}
int instr(const QString& s, const QString& what, int start) {
  if (start < 1) start = 1;
  const int i = s.indexOf(what, start - 1);
  return i < 0 ? 0 : i + 1;
}
QString padRight(const QString& s, int width, QChar fill) { return s.leftJustified(width, fill, false); }
QString padLeft(const QString& s, int width, QChar fill) { return s.rightJustified(width, fill, false); }
QString space(int n) { return n > 0 ? QString(n, ' ') : QString(); }
QString zeroPad(qint64 number, int width) {
  const QString digits = QString::number(std::llabs(number)).rightJustified(width, '0');
  return number < 0 ? "-" + digits : digits;
}

QString str(const QVariant& v) { return v.isNull() || !v.isValid() ? QString() : v.toString(); }

}  // namespace text
