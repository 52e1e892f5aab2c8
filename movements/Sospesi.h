#pragma once
// The check lists of product movements that need attention (`MovSosp`), up to a date
// (included), for one portfolio or, with portfolio 0, for every portfolio, ordered by
// portfolio, date, key and product descending:
//   importoZero      ordinary movements (cedDiv 0) with amount 0 and units other than 0;
//   quoteZero        ordinary movements with units 0 and an amount;
//   quoteNegative    movements after which the running units are negative (coupons and
//                    dividends included).
// A row with amount 0 and units 0 is in neither of the first two lists (the amount-zero query
// reads it and skips it, so its label may read "... trovati nr. 0"). The portfolio and the
// date are bound values. A database failure passes to the caller as db::Error.
#include <QDate>
#include <QString>
#include <vector>

namespace movements {

struct RigaSospesa {
  qint64 key = 0, codport = 0, codprod = 0;
  QDate datope;
  double importo = 0, quote = 0, quoteDopoOp = 0, valoreDopoOp = 0;
  int cedDiv = 0;
};

enum class ListaSospesi { ImportoZero, QuoteZero, QuoteNegative };

struct ElencoSospesi {
  bool righeLette = false;  // the query found rows, even when none was kept
  std::vector<RigaSospesa> righe;
};
ElencoSospesi leggiSospesi(ListaSospesi lista, qint64 codPort, const QDate& finoA);

// The label under a list: the found text with the count, or the empty message.
QString etichettaSospesi(ListaSospesi lista, bool trovate, int n);

}  // namespace movements
