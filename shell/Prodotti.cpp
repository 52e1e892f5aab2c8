#include "shell/Prodotti.h"

#include <optional>

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/State.h"

namespace shell {
namespace {

// The column of the product's row: products database first, then the main database.
std::optional<QVariant> colonnaProdotto(qint64 key, const char* sql) {
  for (const char* name : {cnProdotti, cnDbBrixo}) {
    db::Connection cn(name);
    if (!cn.isOpen()) continue;
    if (auto r = cn.first(sql, {key})) return r->value(0);
  }
  return std::nullopt;
}

QString testoProdotto(qint64 key, const char* sql) {
  const auto v = colonnaProdotto(key, sql);
  return v ? text::trim(text::str(*v)) : QString();
}

}  // namespace

QString valutaProdotto(qint64 key) { return testoProdotto(key, "SELECT valuta FROM Prodotti WHERE key = ?"); }
QString isinProdotto(qint64 key) { return testoProdotto(key, "SELECT isin FROM Prodotti WHERE key = ?"); }
QString descrProdotto(qint64 key) { return testoProdotto(key, "SELECT descr FROM Prodotti WHERE key = ?"); }

bool tipoRedditoFisso(qint64 tipo) { return (tipo >= 11 && tipo <= 23) || tipo == 25 || tipo == 29 || tipo == 30; }

qint64 tipoProdotto(qint64 key) {
  state().flagRedditoFisso = 0;
  const auto v = colonnaProdotto(key, "SELECT tipo FROM Prodotti WHERE key = ?");
  const qint64 tipo = v ? v->toLongLong() : 0;
  if (tipoRedditoFisso(tipo)) state().flagRedditoFisso = 1;
  return tipo;
}

int statoPortafoglio(qint64 codPort) {
  const auto r = db::Connection(cnDbBrixo).first("SELECT stato FROM Portafogli WHERE codPort = ?", {codPort});
  if (!r) return -1;
  return static_cast<int>(text::val(text::trim(r->text("stato"))));
}

}  // namespace shell
