#pragma once
// The screening of bonds, with no window: the bond rows of the products database narrowed by
// type, coupon type, coupons per year, minimum lot and a value in the last 30 days (or found by
// a piece of their description), then, row by row, by the exclusion mark, the maturity month,
// the currency and the gross yield to maturity computed by the bond engine at the valuation
// date. Each bond listed is handed back as the 56 texts of the window's grid.
//
//   CriteriTLX c;                       // every type, coupon type and number of coupons
//   c.lottoMassimo = 500000; c.tresDa = 0; c.tresA = 10;
//   c.meseDa = QDate(2024, 3, 1); c.meseA = QDate(2027, 1, 1);  // maturity months 03/2024..01/2027
//   c.dataValutazione = oggi; c.oggi = oggi;
//   EsitoTLX e = ricercaTLX(c, avanzamento);
//   // a bond maturing 31/01/2027 is in, one maturing 01/02/2027 is out; a gross yield of 0 is
//   // in, 10,001 is out.
//
// The description is matched literally, letter case ignored: quotes, "%" and "_" stand for
// themselves. Every value reaches the query bound.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "screening/Fondi.h"

namespace screening {

inline constexpr int kColonneTLX = 56;
// Bonds whose last stored value is older than this many days (before the computer's date) are
// not read.
inline constexpr int kGiorniUltValoreTLX = 30;

struct CriteriTLX {
  std::optional<qint64> tipo, tipoCoupon;
  std::optional<int> numCedole;
  qint64 lottoMassimo = 500000;
  QDate meseDa, meseA;  // month and year count
  double tresDa = 0, tresA = 10;
  QString valuta;       // empty: every currency; else compared as text, case included
  QDate dataValutazione;
  QDate oggi;
  QString testo;        // empty: the search by filters; else the description search
};

// The bounds of the start button as typed. `messaggio` is empty when they pass; otherwise
// "Durata non corretta!" (the maturity range ends before it starts, days counted) or
// "Intervallo Tres non corretto!" (a yield bound that is no number, or the lower above the
// upper; the bounds are compared as typed, 3,5 stays 3,5).
struct LimitiTLX {
  double tresDa = 0, tresA = 0;
  QString messaggio;
};
LimitiTLX leggiLimiti(const QDate& meseDa, const QDate& meseA, const QString& tresDa, const QString& tresA);

// The lot box read as a whole number (thousands points allowed, halves to the even number);
// none when it holds no number.
std::optional<qint64> leggiLotto(const QString& testo);

// The grid columns sorted on a plain twin: the visible column and its twin.
inline constexpr ColonnaColorata kGemelleTLX[] = {{7, 44},  {8, 45},  {9, 46},  {10, 47}, {11, 55}, {13, 34},
                                                  {14, 35}, {15, 51}, {16, 52}, {17, 36}, {18, 37}, {19, 48},
                                                  {20, 49}, {21, 50}, {23, 38}, {28, 39}, {29, 40}, {30, 41}};
// The columns drawn green or red, each with its plain twin.
inline constexpr ColonnaColorata kColorateTLX[] = {{13, 34}, {14, 35}, {23, 38}, {28, 39}, {29, 40}, {30, 41}};
// The key column a double click on column `col` sorts on (its twin, or itself), and whether
// that key is sorted as a number.
int colonnaOrdinamento(int col, bool* numerica);

// The titles and widths (twips) of the 56 columns.
const std::vector<std::pair<QString, int>>& intestazioniTLX();

struct EsitoTLX {
  std::vector<QStringList> righe;
  bool fermato = false;
};
// Throws db::Error when the query cannot be read. A failure on one bond skips that bond.
EsitoTLX ricercaTLX(const CriteriTLX& c, const Avanzamento& a);

// ---- the print ---------------------------------------------------------------------------
// "Tipologia: " + type + " Al: " + date + " - Scadenza da: " + date + " al " + date.
QString sottotitoloTLX(const QString& tipologia, const QDate& al, const QDate& da, const QDate& a);
// Empties and refills the staging table `verificaCalcolaTLX` of the report database with the
// grid rows as they stand (myNumRig 1..n), in one transaction. A numeric cell that is no number
// (an empty grid's row) throws db::Error 13 "Tipo non corrispondente" and nothing is written;
// the lot is stored as 0 when it is no number, the coupons per year as the number the text
// starts with.
void stampaTLX(const std::vector<QStringList>& righe, const QString& intestazione, const QString& sottotitolo,
               const QString& pathLogo);

}  // namespace screening
