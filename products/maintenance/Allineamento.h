#pragma once
// The catalogue alignment: carries the maker's changes of a product's definition (ISIN, name,
// category, type, manager, currency) from the products database into the main database's
// copies, keeps the previous definition of each changed product in use in ProdottiVariati
// (one row per product and products date) and stamps Versione.DataAggProd with the products
// date, so that a second run on the same products database does nothing.
//
// controllaVariazioniProdotti: nothing at all when DataAggProd is on or after the products
// date (an empty date comes before every date). Otherwise the import of new products runs,
// then, when VarProdotti has rows, the complete alignment when DataAggProd is strictly before
// its oldest DataVar (the list may not reach back to the last alignment), else the partial one
// over the listed keys changed after DataAggProd. attesaChiusa is -1 meanwhile and 0 after.
//
// A field compares equal when both sides are Null, or both texts agree without regard to case
// (isin, descr and valuta trimmed); one Null side differs. The complete alignment copies the six
// fields; the partial one also descrGestore and descrCategoria. The code-table passes rewrite
// the descr of each main-database copy's row, where the main database keeps such a copy.
// Every change is decided first and written in one transaction (rewritten rows, ProdottiVariati,
// the stamp, the code rows), on the main database as that write finds it: when another
// workstation saved meanwhile (a product's first movement, another run's rows), everything is
// decided again inside the write, without progress. An error is shown as
// "Errore n. <number> - <description>", leaves
// the main database as it was (the import commits on its own before) and ends the run with the
// frame's "Rientra" enabled.
//   DataAggProd 01/02/2019, products date 08/03/2019, oldest DataVar 15/02/2019: partial
//   alignment of the keys with DataVar after 01/02/2019; a used product whose name changed
//   is rewritten and counted: "Sono stati allineati: 1 Prodotti" ...
#include <QString>

#include "products/maintenance/Avanzamento.h"

namespace products {

struct EsitoAllineamento {
  bool eseguito = false;  // an alignment ran to its end
  bool completo = false;
  int allineati = 0;      // products in use with a difference
  int riscritti = 0;      // main rows rewritten
};

// True in every case but an error that stopped the run.
bool controllaVariazioniProdotti(const Avanzamento& a, EsitoAllineamento* esito = nullptr);
// The two alignments, for a run already decided; `ultDataAllineamento` the DataAggProd read
// (dd/mm/yyyy or ""), the lower bound of the partial one. Throw db::Error, nothing written.
EsitoAllineamento allineaProdotti(const Avanzamento& a);
EsitoAllineamento allineaProdottiParziale(const Avanzamento& a, const QString& ultDataAllineamento);

}  // namespace products
