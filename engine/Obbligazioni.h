#pragma once
// Bond data at a date: the stored bond row (the user's row of the main database first, the
// maker's of the products database otherwise), the coupon calendar around the date, accrued
// coupon, dirty prices, the unit value of a position, REG, yields to maturity, duration,
// residual life; and the indexed coupon of a floating-rate bond.
//
// Worked example: two coupons a year on 15/01 and 15/07, coupon 2 (percent of nominal per
// period), valued on 16/07/2011: the next coupon is 15/01/2012, the last 15/07/2011, and the
// gross accrued coupon is 2 x 1/184 = 0.0109 (4 decimals). The net accrued coupon takes off
// `aliquota` (12.5 up to 31/12/2011, 20 after; always 12.5 for product type 25). With a clean
// price of 98.50 euro, CalcoloObbligazione.valoreUnitario = (net accrued in euro + 98.50) / 100,
// the euro value of one unit of nominal: units x valoreUnitario is the value of a position.
#include <QString>
#include <array>
#include <optional>
#include <span>

#include "platform/db/Db.h"

namespace engine {

// Fills state().CalcoloObbligazione and the value variables of valoreProdottoAllaData
// (valoreEuro: clean price in euro). `prezzo` above 0 replaces the stored clean price (euro per
// 100). False when the product has no bond row or lacks its issue or maturity date.
bool datiObbligazione(qint64 key, const QString& dataValutazione, double prezzo = 0);

// The bond's row of infoTlxMot: the user's of the main database when there is one, otherwise the
// products database's; none when neither has one.
std::optional<db::Row> rigaObbligazione(qint64 key);

// Where the columns the computation reads stand in the rows of one statement, found by name
// (letter case ignored) once for all its rows. Throws db::Error 3265 when one is missing.
//   const auto righe = cn.query("SELECT i.* FROM infoTlxMot i ...");
//   const ColonneObbligazione colonne(righe.front());
//   for (const db::Row& r : righe) datiObbligazione(r.integer("key"), data, 0, r, colonne);
class ColonneObbligazione {
 public:
  explicit ColonneObbligazione(const db::Row& esempio);
  // The positions in the rows rigaObbligazione gives.
  static const ColonneObbligazione& dellaLettura();
  int operator[](int campo) const { return posizioni_[campo]; }
  static constexpr int kCampi = 20;

 private:
  ColonneObbligazione() = default;
  std::array<int, kCampi> posizioni_{};
};

// The same computation on the bond's row a caller has read already, as rigaObbligazione gives it
// (the user's row when the main database has one): a search over many bonds reads their rows
// with its own query and hands each over, instead of two reads a bond.
bool datiObbligazione(qint64 key, const QString& dataValutazione, double prezzo, const db::Row& riga,
                      const ColonneObbligazione& colonne);
void aliquotaFiscale(qint64 tipoProdotto, const QString& data);  // sets state().aliquota
bool annoBisestile(int anno);

// Indexed coupon of the bond being computed: type 1 index + spread, type 2 multiplier x index,
// bounded by floor and cap when above 0. Sets CalcoloObbligazione.tasso and .cedola.
void calcolaCedolaIndicizzata(int indice);
void cedolaIndiceSpread(int indice);
void cedolaMoltiplicatoreIndice(int indice);

// Bond reference lookups of the products database.
QString descrTipoCoupon(const QString& codice);  // "Non definito" without a row
QString descrCalcoloRateo(const QString& codice);
qint64 chiaveTLX(qint64 key);  // keyTLX of the bond row, or the key itself
QString ratingSnP(qint64 key);
qint64 lottoMinimo(qint64 key);

namespace detail {

// The flows of one yield to maturity: a coupon at each of `tempi` (years from the valuation date,
// at least one), and the redemption at the last of them.
struct FlussiRendimento {
  double cedola = 0;
  double rimborso = 0;
  std::span<const double> tempi;
};

// The yield to maturity as the bond computation walks to it. From `inizio`, the present value at
// the yield y is the sum of each flow divided by (1 + y/100) raised to its time, each flow rounded
// to 3 decimals and the sum to 2; its difference from `obiettivo`, rounded to 2, ends the walk
// once it is within 0.05, and otherwise moves y by 0.3 when it is above 1, else by 0.02: up when
// the difference is above 0, down otherwise, y rounded to 3 decimals. The walk ends anyway at its
// 121st present value (120 moves), on the yield it stands on.
//   A zero coupon redeemed at 100 in a year, target 95, from 0: 14 moves of 0.3 up to 4.2
//   (present value 95.97, difference 0.97), then 51 of 0.02 up to 5.22 (95.04): 5.22.
//   The same at target 5: every move is of 0.3 up, and the walk ends on 36.
double rendimentoPassoPasso(double inizio, const FlussiRendimento& f, double obiettivo);

// The same yield, exactly, found by bracketing. The difference never rises as the yield goes up
// (coupons and redemption not below 0, times not below 0, 1 + y/100 above 0 on every yield the
// walk can reach, its every rounding monotone), so along a run of equal moves the walk makes the
// same move up to some point and never again after it: that point is found with a few present
// values near the one the slope at the run's start foretells, by doubling and halving, over the
// same positions the walk steps on, and the walk goes on from there. A present value far enough
// from the target to settle the move by its sign is not rounded flow by flow. Flows outside
// those bounds are walked step by step.
double rendimentoAScadenza(double inizio, const FlussiRendimento& f, double obiettivo);

}  // namespace detail
}  // namespace engine
