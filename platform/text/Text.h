#pragma once
// Conversions between stored values and what the forms show, in one place:
// Italian number formats, typed numbers, dd/mm/yyyy dates and their ISO form,
// rounding, and the VB-like string helpers the forms share.
//
// Worked examples:
//   formatNumber(1234.565, "#,##0.00")   -> "1.234,57"   (display rounding: half away from zero)
//   formatNumber(-0.5, "0")              -> "-1"
//   formatNumber(0.1234, "0.00%")        -> "12,34%"
//   parseNumber("1.234,56")              -> 1234.56
//   roundHalfEven(2.345, 2)              -> 2.34   ;  roundHalfEven(2.355, 2) -> 2.36
//   isoFromDisplay("16/12/2019")         -> "2019-12-16" ; displayFromIso("2019-12-16") -> "16/12/2019"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace text {

// ---- numbers ----------------------------------------------------------------
// Formats like VB's Format with the Italian locale: "," decimal, "." thousands.
// Supported pattern pieces: '#', '0', ',' (thousands grouping), '.' (decimal point),
// a trailing '%' (value times 100), literal text before/after the digits.
QString formatNumber(double value, const QString& pattern);
QString formatMoney(double value);     // "#,##0.00"
QString formatUnits(double value);     // "#,##0.0000"
// The same, and in `shown` the number the text shows, exactly as parseNumber reads it back (NaN
// when it reads none, as for "12,34%"): a list sorted on it reads no text.
//   formatMoney(1234.565, shown) -> "1.234,57", shown 1234.57
QString formatNumber(double value, const QString& pattern, double& shown);
QString formatMoney(double value, double& shown);
QString formatUnits(double value, double& shown);
QString formatPercent(double value, int decimals = 2);  // 0.1234 -> "12,34%"

// Parses a number typed by an Italian user: "." groups thousands, "," is the decimal
// separator; blanks and a leading '+' are allowed. Returns 0 and *ok=false when not a number:
// a grouping that is not of threes ("1.2.3", "12.34"), or a number too large to hold (400
// nines). "1.234.567,5" -> 1234567.5; "1234,5" and ",5" are numbers too.
double parseNumber(const QString& typed, bool* ok = nullptr);
bool isNumeric(const QString& typed);  // VB IsNumeric with the Italian locale
// VB's CStr of a number under the Italian locale: up to 15 significant digits, "," decimal.
QString numberToText(double value);
// VB's Val: leading blanks skipped, '.' is the decimal point, stops at the first other character.
double val(const QString& s);

// Rounds the decimal value as written with 15 significant digits (so 1.005 counts as 1.005).
double roundHalfEven(double value, int decimals);
double roundHalfAwayFromZero(double value, int decimals);  // the rounding of the displayed formats

// ---- dates ------------------------------------------------------------------
// Stored dates are ISO text "YYYY-MM-DD" (date and time "YYYY-MM-DD HH:MM:SS").
inline constexpr const char* kNoDateIso = "1899-01-01";
inline constexpr const char* kNoDateDisplay = "01/01/1899";
QDate noDate();

QString toIso(const QDate& d);                // "" for an invalid date
QString toIsoDateTime(const QDateTime& dt);  // "YYYY-MM-DD HH:MM:SS"
QDate fromIso(const QString& iso);           // also accepts a date-time; invalid when not a date
// The same from the text's UTF-8 bytes as the database stores them (db::RowView::utf8), without
// a QString made for the common "YYYY-MM-DD..." form: fromIsoUtf8(b) == fromIso(QString::fromUtf8(b)).
QDate fromIsoUtf8(QByteArrayView iso);
QDateTime dateTimeFromIso(const QString& iso);
QString toDisplay(const QDate& d);           // "dd/MM/yyyy", "" for invalid
QString toDisplayShort(const QDate& d);      // "dd/MM/yy" as the grids list dates, "" for invalid
QString displayFromIso(const QString& iso);  // "2019-12-16" -> "16/12/2019"; "" stays ""
QString isoFromDisplay(const QString& shown);
// Parses a typed date: d/m/yyyy, dd-mm-yyyy, dd.mm.yyyy, ddmmyyyy, with a two-digit year read
// as 19yy/20yy by the 1930 pivot (the forms mask four digits; this only helps typed text).
QDate parseDate(const QString& typed);
bool isDate(const QString& typed);
// VB's general date format: "16/12/2019 10:23:45", or just the date at midnight.
QString generalDate(const QDateTime& dt);
QString timeText(const QTime& t);             // "10:23:45"
// Parses a typed time of day, hours and minutes: "10:30", "10.30", "9:05", "1030", "930", "9" or
// "09" (the hour alone); invalid for anything else or a time that does not exist ("2575", "10:61").
QTime parseTime(const QString& typed);
// VB's Format of a date with d, dd, ddd, dddd, m, mm, mmm, mmmm, yy, yyyy and literal text:
// formatDateVb(2019-12-16, "dddd - dd mmm yyyy") -> "lunedì - 16 dic 2019".
QString formatDateVb(const QDate& d, const QString& pattern);
// VB's number of a date: the days from 30/12/1899 (16/12/2019 -> 43815).
qint64 dateNumber(const QDate& d);
QString monthName(int month);                 // "Gennaio" .. "Dicembre"
QString dayName(const QDate& d);              // "lunedì" ..

// ---- VB string helpers (1-based positions as in the forms) -------------------
// Every white space goes, not only the blank of VB's Trim: a tab, a line end, a no-break space
// (QChar::isSpace). So a text made of a tab is blank: trim("\t") -> "", trim(" a\tb\n") -> "a\tb".
QString trim(const QString& s);
QString ltrim(const QString& s);
QString rtrim(const QString& s);
QString left(const QString& s, int n);
QString right(const QString& s, int n);
QString mid(const QString& s, int start, int length = -1);
int instr(const QString& s, const QString& what, int start = 1);  // 0 when missing
QString padRight(const QString& s, int width, QChar fill = ' ');
QString padLeft(const QString& s, int width, QChar fill = ' ');
QString space(int n);
QString zeroPad(qint64 number, int width);   // Format(n, "00000")

// A variant read from the database as the forms show it: Null -> "".
QString str(const QVariant& v);

}  // namespace text
