#pragma once
// The deletion of a product movement, and of a repurchase agreement with its two rows.
//
// A movement's deletion is one transaction: the row goes, the running units of its product
// are recomputed and, for a bond unless the row was a coupon, the unlocked coupon rows are
// written again. When the recomputation refuses (the units would turn negative and short
// sales are not allowed) the whole deletion is rolled back: later sales that needed the
// purchase keep it. The engine's warning ("Le quote dopo il movim. ... sono negative!") is
// shown once the transaction has ended, never while it holds the database.
//
//   switch (cancellaMovimentoProdotto(key, 7, 101, false, false)) { ... }
#include <QtGlobal>

namespace movements {

enum class EsitoCancellazione { Cancellata, Mancante, Rifiutata };

// A database failure rolls everything back and passes to the caller as db::Error.
EsitoCancellazione cancellaMovimentoProdotto(qint64 key, qint64 codPort, qint64 codProd, bool consentiNegative,
                                             bool cedola);

// What follows, inside the caller's write transaction, once rows of a product left a portfolio:
// the running units recomputed from the rows that are left and, for a bond unless only coupon
// rows left, its coupons written again. False when the recomputation refused (a holding would
// turn negative and that is not allowed): the caller rolls back. A product left without rows is
// no refusal. The caller declares an engine::detail::AvvisiDopoLaScrittura before its
// transaction, so that the engine's warning comes after the rollback.
bool ricalcolaDopoCancellazione(qint64 codPort, qint64 codProd, bool consentiNegative, bool soloCedole);

}  // namespace movements
