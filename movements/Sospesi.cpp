/*
 * Lists the product movements with a zero amount, zero units or negative running units, and words
 * the label that goes with the list. The chosen list sets the first condition of a single query,
 * to which the date and an optional portfolio are added. The result says apart whether the query
 * found rows and which were kept, as the label needs both.
 */
#include "movements/Sospesi.h"

#include <QVariantList>

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"

namespace movements {

ElencoSospesi leggiSospesi(ListaSospesi lista, qint64 codPort, const QDate& finoA) {
  // The columns are read below by index, 0 to 8, so their order here is part of the contract with
  // the row reader.
  QString sql =
      "SELECT key, codport, codprod, datope, importo, quote, quoteDopoOp, valoreDopoOp, cedDiv "
      "FROM ProdottiMovimenti WHERE ";
  switch (lista) {
    case ListaSospesi::ImportoZero: sql += "importo = 0 AND ceddiv = 0"; break;
    case ListaSospesi::QuoteZero: sql += "quote = 0 AND importo <> 0 AND cedDiv = 0"; break;
    case ListaSospesi::QuoteNegative: sql += "quoteDopoOp < 0"; break;
  }
  sql += " AND datope <= ?";
  QVariantList p{text::toIso(finoA)};
  if (codPort != 0) {
    sql += " AND codport = ?";
    p << codPort;
  }
  sql += " ORDER BY codport, datope, key, codprod DESC";
  ElencoSospesi e;
  db::Connection(shell::cnDbBrixo).forEach(sql, p, [&](const db::Row& r) {
    // Set before the row is filtered, so it stays true when each row read is then skipped.
    e.righeLette = true;
    RigaSospesa s;
    s.key = r.value(0).toLongLong();
    s.codport = r.value(1).toLongLong();
    s.codprod = r.value(2).toLongLong();
    s.datope = text::fromIso(r.value(3).toString());
    s.importo = r.value(4).toDouble();
    s.quote = r.value(5).toDouble();
    s.quoteDopoOp = r.value(6).toDouble();
    s.valoreDopoOp = r.value(7).toDouble();
    s.cedDiv = r.value(8).toInt();
    // Only the amount-zero list filters here: with amount 0, a row of 5 units is kept and one of 0
    // units dropped.
    if (lista != ListaSospesi::ImportoZero || s.quote != 0) e.righe.push_back(s);
    return true;
  });
  return e;
}

// `trovate` alone picks the wording; `n` is not consulted when it is false.
QString etichettaSospesi(ListaSospesi lista, bool trovate, int n) {
  switch (lista) {
    case ListaSospesi::ImportoZero:
      return trovate ? "Movimenti con importo zero trovati nr. " + QString::number(n)
                     : "Non esistono movimenti con importo zero";
    case ListaSospesi::QuoteZero:
      return trovate ? "Movimenti con quote zero trovati nr. " + QString::number(n)
                     : "Non esistono movimenti con quote zero";
    case ListaSospesi::QuoteNegative:
      return trovate ? "Movimenti con quote dopo oper. negative trovati nr. " + QString::number(n)
                     : "Non esistono movimenti con quote dopo oper. negative";
  }
  return {};
}

}  // namespace movements
