#pragma once
// The period changes of a product and the average changes of its category, as the product data
// maintenance stored them in the products database: over a month, a quarter, a half year, a
// year and two years (the last in the columns named for eighteen months), in percent.
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace products {

// One figure per period; nullopt for a Null column.
using Variazioni5 = std::array<std::optional<double>, 5>;

// The product's own changes (VarMese .. Var18Mesi of Prodotti); nullopt without a row in the
// products database (a personal product).
std::optional<Variazioni5> variazioniProdotto(qint64 key);
// The averages of the product's category (MVarMese .. MVar18Mesi of ProdottiCategoria); nullopt
// when the product has no category or the category has no row.
std::optional<Variazioni5> medieCategoriaProdotto(qint64 key);

struct MediaCategoria {
  qint64 key = 0;
  QString descr;
  qint64 prodotti = 0;  // in the products database and the main database
  std::array<double, 5> medie{};
};
// Every category whose five averages are all other than 0, by name.
std::vector<MediaCategoria> caricaMedieCategorie();

}  // namespace products
