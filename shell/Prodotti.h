#pragma once
// Lookups of a product's catalogue row and of a portfolio's state, shared by every subsystem.
// A product is looked up in the products database first and, when that has no row for the
// key, in the main database (the user's own products). The rows of the products database are
// kept after the first look-up for as long as its connection stays open: the maker's catalogue
// changes only when the file is replaced.
#include <QString>

namespace shell {

QString valutaProdotto(qint64 key);  // currency code, trimmed; "" when neither database has it
QString isinProdotto(qint64 key);
QString descrProdotto(qint64 key);
// The product's type, 0 when unknown. Sets state().flagRedditoFisso: 1 for the fixed-income
// types 11..23, 25, 29 and 30, else 0.
qint64 tipoProdotto(qint64 key);
bool tipoRedditoFisso(qint64 tipo);
// The `stato` of the portfolio, -1 when the portfolio does not exist.
int statoPortafoglio(qint64 codPort);

}  // namespace shell
