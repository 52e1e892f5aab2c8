/*
 * Loads the main database's catalogue copies in one query, then looks up each copy's maker's code
 * in turn and keeps those whose looked-up key differs from their own. The result is built in
 * memory and returned whole; a db::Error goes straight to the caller.
 */
#include "products/maintenance/Confronto.h"

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "products/maintenance/Comune.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"

namespace products {

EsitoConfronto confrontaCatalogo(const std::function<void(int, int)>& avanzamento) {
  EsitoConfronto e;
  const auto copie = db::Connection(shell::cnDbBrixo)
                         .query("SELECT key, Item0, tipo, descr FROM Prodotti WHERE key < ? ORDER BY key, tipo",
                                {manutenzione::kPrimaChiavePersonale});
  e.copie = static_cast<int>(copie.size());
  int i = 0;
  for (const db::Row& r : copie) {
    const QString item0 = r.text("Item0");
    const qint64 k = r.integer("key");
    const qint64 c = shell::chiaveProdottoSistema(item0);
    if (k != c)
      e.discordanze.push_back({item0, c, k, shell::descrProdottiTipologia(r.integer("tipo")), r.text("descr")});
    // Reported for matching copies too, so the count ends exactly at e.copie.
    if (avanzamento) avanzamento(++i, e.copie);
  }
  return e;
}

}  // namespace products
