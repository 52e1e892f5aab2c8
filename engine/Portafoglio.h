#pragma once
// The value of a portfolio at a date, its cash balance, and small lookups of the portfolio
// views.
//
// Value of the products: each product's latest movement on or before the date gives the units
// held (`quoteDopoOp`; 0 means the position is closed); the product is valued at its newest value
// between that movement and the date, a bond by its unit value (clean price plus net accrued
// coupon per unit of nominal). Repurchase agreements accrue linearly: bought for 10,000.00 and
// repaid 10,100.00 ninety days later, 31 days after the purchase one is worth
// 10,000 + 31 x 1.1111 = 10,034.4441. Cash: cash movements minus product movements (`importo` is
// purchase minus sale, so money paid for products leaves the cash).
//
// Results: liquidita (saldoLiquidita); matrice rows 1..numRigheMatrice, column 1 the user asset
// class, column 2 its total value (valoreProdottiPortafoglio).
#include <QString>
#include <QVariant>

namespace engine {

double valoreProdottiPortafoglio(qint64 codPort, const QString& data);
double valorePCTAllaData(qint64 codPort, const QString& data);
// codPort as text: a code not above 0 means every portfolio. A state above 0 keeps only the
// movements of portfolios in that state.
double totaleMovimentiCassa(const QString& codPort, const QString& data, int stato);
double totaleMovimentiProdotti(const QString& codPort, const QString& data);
bool saldoLiquidita(const QString& codPort, const QString& data);
double valorePortafoglioAllaData(qint64 codPort, const QString& data);
double saldoCassaPrimaDelMovimento(const QString& codPort, qint64 keyMov, int stato);
double totaleOneriPortafoglio(qint64 codPort);
// The management type: 0 "G" Solo Globale, 1 "P" Solo Prodotti, 2 "T" Totale (a letter when asked).
QVariant tipoGestionePortafoglio(qint64 codPort, bool lettera);
bool tipoGestione(qint64 codPort, int tipo);
QString descrTipoMovimento(int tipo);
QString descrTipoMovimentoProdotto(const QString& key);
bool formAperta(const QString& nome);

}  // namespace engine
