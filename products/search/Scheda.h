#pragma once
// Opening the product card (`valoriProdotti`) for a product, as the picker and the analysis of
// the personal lists do: the card looks for the product's values; when it finds some it
// computes the change and draws the chart and is shown (modally over a modal window),
// otherwise it is unloaded and "Non esistono valori per il prodotto selezionato!" is shown.
// The pseudo-product 3000000 has no values.
#include <QString>

namespace products {

// False when no card was shown.
bool mostraScheda(qint64 key, const QString& descrizione, bool modale);

}  // namespace products
