/*
 * Counts where a product is used with separate reads of the main database, and hands the bond data
 * test and the swap itself to the engine. The swap does not repeat the test here, so
 * `verificaScambio` comes first.
 */
#include "products/catalogue/Scambio.h"

#include "engine/Riferimenti.h"
#include "platform/db/Db.h"
#include "shell/Databases.h"

namespace products {

UsiProdotto contaUsi(qint64 key) {
  const db::Connection cn(shell::cnDbBrixo);
  const auto conta = [&](const char* sql) { return cn.scalar(sql, {key}).toInt(); };
  UsiProdotto u;
  // Movements feed two counters: 5 movements in 2 portfolios add 7 to `totale()`. A Null `codport`
  // is not counted as a portfolio.
  u.portafogli = conta("SELECT COUNT(DISTINCT codport) FROM ProdottiMovimenti WHERE codProd = ?");
  u.pac = conta("SELECT COUNT(*) FROM pac WHERE codProd = ?");
  u.movimenti = conta("SELECT COUNT(*) FROM ProdottiMovimenti WHERE codProd = ?");
  u.indici = conta("SELECT COUNT(*) FROM IndiciPersonaliDetail WHERE key = ?");
  u.asset = conta("SELECT COUNT(*) FROM AssetElementi WHERE codProd = ?");
  return u;
}

EsitoVerificaScambio verificaScambio(qint64 origine, qint64 destinazione) {
  return engine::datiObbligazionariInEntrambi(db::Connection(shell::cnDbBrixo), origine, destinazione)
             ? EsitoVerificaScambio::DatiObbligazionariInEntrambi
             : EsitoVerificaScambio::Possibile;
}

bool scambiaProdotti(qint64 origine, qint64 destinazione) { return engine::sostituisciChiaveProdotto(origine, destinazione); }

}  // namespace products
