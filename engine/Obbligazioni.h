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

namespace engine {

// Fills state().CalcoloObbligazione and the value variables of valoreProdottoAllaData
// (valoreEuro: clean price in euro). `prezzo` above 0 replaces the stored clean price (euro per
// 100). False when the product has no bond row or lacks its issue or maturity date.
bool datiObbligazione(qint64 key, const QString& dataValutazione, double prezzo = 0);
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

}  // namespace engine
