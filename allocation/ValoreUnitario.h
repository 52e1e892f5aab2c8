#pragma once
// The unit value in euro of a product at a date, the one figure that turns units into euro and
// euro into units in the proposals: for a fixed-income product the euro value of one unit of
// nominal (clean price plus net accrued interest, over 100), for any other product the euro
// value found at or before the date.
//
//   a fund worth 12,3456 at the date: 100 units are worth 1.234,56
//   a bond at a clean price of 98 with 1,5 of net accrued: 0,995, so 10.000 nominal are 9.950,00
#include <QDate>

namespace allocation {

struct ValoreUnitario {
  double valore = 0;   // 0 when the product has no value
  QDate data;          // the date of the value found (invalid when none)
  double extra = 0;    // the third field of the value found
};

// With no earliest date: a date before the product's first value yields that first value.
ValoreUnitario valoreUnitario(qint64 codProd, const QDate& data);

}  // namespace allocation
