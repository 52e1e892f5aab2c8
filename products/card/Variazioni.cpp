/*
 * Reads stored percentage changes from the products database, for one product, for its category,
 * or for the categories with complete averages. Both single-row readers go through leggi, which
 * turns five named columns into an array indexed by period.
 */
#include "products/card/Variazioni.h"

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"

namespace products {
namespace {

// `colonne` sets the order of the result; a Null column leaves its place empty, which differs from
// a stored 0.
Variazioni5 leggi(const db::Row& r, const char* const colonne[5]) {
  Variazioni5 v;
  for (int i = 0; i < 5; ++i)
    if (!r.isNull(colonne[i])) v[i] = r.number(colonne[i]);
  return v;
}

// Both name lists run from month to longest period, so index i means the same period in product
// and category figures.
const char* const kProdotto[5] = {"VarMese", "VarTrim", "VarSem", "VarAnno", "Var18Mesi"};
const char* const kCategoria[5] = {"MVarMese", "MVarTrim", "MVarSem", "MVarAnno", "MVar18Mesi"};

}  // namespace

std::optional<Variazioni5> variazioniProdotto(qint64 key) {
  const auto r = db::Connection(shell::cnProdotti)
                     .first("SELECT VarMese, VarTrim, VarSem, VarAnno, Var18Mesi FROM Prodotti WHERE key = ?", {key});
  if (!r) return std::nullopt;
  return leggi(*r, kProdotto);
}

std::optional<Variazioni5> medieCategoriaProdotto(qint64 key) {
  const QString categoria = shell::codCategoriaProdotto(key);
  if (categoria.isEmpty()) return std::nullopt;
  const auto r = db::Connection(shell::cnProdotti)
                     .first("SELECT MVarMese, MVarTrim, MVarSem, MVarAnno, MVar18Mesi FROM ProdottiCategoria "
                            "WHERE key = ?",
                            {static_cast<qint64>(text::val(categoria))});
  // A category code without a row in ProdottiCategoria ends here.
  if (!r) return std::nullopt;
  return leggi(*r, kCategoria);
}

std::vector<MediaCategoria> caricaMedieCategorie() {
  std::vector<MediaCategoria> out;
  for (const db::Row& r : db::Connection(shell::cnProdotti)
                              .query("SELECT key, MVarMese, MVarTrim, MVarSem, MVarAnno, MVar18Mesi FROM ProdottiCategoria "
                                     "WHERE MVarMese <> 0 AND MVarTrim <> 0 AND MVarSem <> 0 AND MVarAnno <> 0 "
                                     "AND MVar18Mesi <> 0 ORDER BY descr")) {
    MediaCategoria m;
    m.key = r.integer("key");
    // In SQL a Null fails `<> 0`, so the query has already dropped such rows and no null check is
    // needed.
    for (int i = 0; i < 5; ++i) m.medie[i] = r.number(kCategoria[i]);
    out.push_back(m);
  }
  // Names and product counts come from separate lookups, made once the query has been read to its
  // end.
  for (MediaCategoria& m : out) {
    m.descr = shell::descrProdottiCategoria(m.key);
    m.prodotti = shell::contaProdottiCategoria(m.key);
  }
  return out;
}

}  // namespace products
