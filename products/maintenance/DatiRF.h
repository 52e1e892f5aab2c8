#pragma once
// Checks of the bond data of fixed-income products (InfoTLXMOT of the main database, the
// user's own, and of the products database, the maker's).
//
// datiTLXCompleti: the row of the key in the database of `connessione` decides, by tipocoupon:
// none or 0 or 1 incomplete; 3 complete whatever the rest; any other complete only with tasso
// and cedola both non-zero. A Null tipocoupon, tasso or cedola counts as 0.
//   tipocoupon 3, tasso 0 -> complete; tipocoupon 2, tasso 0, cedola 1.5 -> incomplete
//
// controllaProdottiRF lists in engine::state().elencoCondiviso (column 0, from row 0) the
// fixed-income products (shell::tipoProdotto) whose bond data are incomplete, in the order
// the candidates are read, and answers whether there is one:
//   mode 0 the products in use (movements and allocation proposals, keys below 3000000);
//   mode 1 the catalogue's products with flagTLXMOT 1, by the products database's data only;
//   mode 2 the product `chiave` (0: false at once), found in the main or products database.
// In modes 0 and 2 complete data in either database are enough. flagRedditoFisso is left as
// the last product examined set it.
#include <QString>
#include <functional>
#include <vector>

#include "products/maintenance/Avanzamento.h"

namespace products {

bool datiTLXCompleti(qint64 key, const QString& connessione);
bool controllaProdottiRF(int modo, qint64 chiave, const std::function<void()>& eventi = {});

// A product of the list is live when its last value (products database) is later than 30 days
// before today and its maturity is missing or later than today; both comparisons strict.
//   today 31/03/2019: last value 01/03/2019 (30 days) -> not live; maturity 31/03/2019 -> not live
bool prodottoVivo(qint64 key);
// The marking of the live products among `chiavi` (keys above 0) in the products database:
// the column marcatura of Prodotti and InfoTlxMot dropped, added again at 0 and set to 1 on the
// rows of the live products, all in one transaction. Returns how many products were marked.
// Throws db::Error, the products database left as it was.
int marcaProdotti(const std::vector<qint64>& chiavi);

// The products database's InfoTLXMOT rows take isin, Tipo and DataUltValore of their Prodotti
// row, in one transaction: isin " " when the product's isin or its DataUltValore is Null, and
// DataUltValore only when not Null (the row keeps its own otherwise). Throws db::Error.
//   Prodotti isin IT0001, DataUltValore Null -> InfoTLXMOT isin " ", its DataUltValore kept
void allineaInfoTLX(const AvanzamentoPannello& p);
// Deletes the products database's InfoTLXMOT rows whose product the catalogue no longer lists,
// unless values of the key exist (a message says so) or the main database has the product (a
// message too). A failed value search ends the check there; the rows decided before are
// deleted. Returns the orphans counted. Throws db::Error.
int controllaInfoTLX(const AvanzamentoPannello& p);

}  // namespace products
