#pragma once
// The product swap: one product (the origin) replaced by another (the destination) in the
// stored records of the main database: savings plans, product movements, product elements of
// personal indices, allocation elements, personal lists and the user's bond data. The origin's
// own definition and values stay; nothing is recomputed.
//
//   UsiProdotto u = contaUsi(101);  // used in 2 portfolios by 5 movements and one plan:
//                                   // {2, 1, 5, 0, 0}, u.totale() == 8
//   if (verificaScambio(101, 102) == EsitoVerificaScambio::Possibile) scambiaProdotti(101, 102);
#include <QtGlobal>

namespace products {


// The uses of a product as the swap lists them. The listing counts index elements of every
// kind (the swap moves only the product elements) and neither personal lists nor bond data.
struct UsiProdotto {
  int portafogli = 0;  // distinct portfolios of its movements
  int pac = 0;
  int movimenti = 0;
  int indici = 0;
  int asset = 0;
  int totale() const { return portafogli + pac + movimenti + indici + asset; }
};
UsiProdotto contaUsi(qint64 key);  // throws db::Error

enum class EsitoVerificaScambio {
  Possibile,
  // Both products carry the user's bond data: the destination's row would take a second
  // row of one key, and the whole swap would fail.
  DatiObbligazionariInEntrambi,
};
EsitoVerificaScambio verificaScambio(qint64 origine, qint64 destinazione);  // throws db::Error

// Runs the swap in one transaction; true when it committed, false when nothing was written.
bool scambiaProdotti(qint64 origine, qint64 destinazione);

}  // namespace products
