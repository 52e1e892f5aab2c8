/*
 * Deletes one product movement and recomputes what depended on it in the same transaction, so both
 * stand or neither does. The recomputation is a function of its own that opens no transaction and
 * only reports a refusal, leaving the rollback to whoever opened one.
 */
#include "movements/CancellaProdotti.h"

#include "engine/Cedole.h"
#include "engine/Comune.h"
#include "engine/Movimenti.h"
#include "platform/db/Db.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"
#include "shell/State.h"

namespace movements {

EsitoCancellazione cancellaMovimentoProdotto(qint64 key, qint64 codPort, qint64 codProd, bool consentiNegative,
                                             bool cedola) {
  const db::Connection cn(shell::cnDbBrixo);
  engine::detail::AvvisiDopoLaScrittura avvisi;  // declared first: its messages come after the rollback or commit
  db::Transaction tx(cn);
  if (cn.exec("DELETE FROM ProdottiMovimenti WHERE key = ?", {key}) == 0) return EsitoCancellazione::Mancante;
  // Returning before `commit` makes the destructor of `tx` undo the deletion above.
  if (!ricalcolaDopoCancellazione(codPort, codProd, consentiNegative, cedola)) return EsitoCancellazione::Rifiutata;
  tx.commit();
  return EsitoCancellazione::Cancellata;
}

bool ricalcolaDopoCancellazione(qint64 codPort, qint64 codProd, bool consentiNegative, bool soloCedole) {
  // False for a product left without rows is no refusal.
  if (!engine::ricalcolaQuoteProdotto(codPort, codProd, consentiNegative) &&
      engine::contaMovimentiProdotto(codPort, codProd) > 0)
    return false;
  // Called for its effect on the shell state: the next line reads `flagRedditoFisso`, which would
  // otherwise still describe a product looked up earlier.
  shell::tipoProdotto(codProd);
  if (!soloCedole && shell::state().flagRedditoFisso == 1) engine::calcolaRedditoFisso(codProd, codPort);
  return true;
}

}  // namespace movements
