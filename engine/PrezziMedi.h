#pragma once
// Average prices of a product in a portfolio over a period (state().PrezziMedi): purchase,
// sale, holding and cost prices with the units bought, sold and held.
//
//   10 units bought for 1,000.00, 10 more for 1,200.00: purchase = cost = holding price 110.00,
//   20 units held. Selling 5 for 600.00 then: sale price 120.00, cost price still 110.00,
//   holding price (1,000 + 1,200 - 600) / 15 = 106.67.
//
// Other products are averaged on the recorded amounts, each price rounded to 2 decimals. Fixed
// income is averaged on market prices: each movement's amount is its value at its date x units
// / 100 (a bond's value is per 100 of nominal), and the prices end in percent of the nominal
// (4 decimals); saldoVenditeAcquisti is sales - purchases at those prices. A row that is
// neither a purchase nor a sale (a coupon, a dividend) only moves the holding price.
#include <QString>

namespace engine {

// Leaves flagRedditoFisso set for the product and, for fixed income, the value variables at the
// last movement's date. Any error ends it silently with the prices computed so far; another
// product with no end date shows "Non è possibile calcolare i Prezzi Medi per il prodotto - ..."
// and leaves every price 0.
void calcolaPrezziMedi(qint64 codPort, qint64 codProd, const QString& dataInizio, const QString& dataFine);

}  // namespace engine
