/*
 * Checks a typed order and row code, then writes the order to the table that a ColonnaSequenza
 * describes. ordineDigitato wraps this for an editor's list and translates the result into the
 * list's own outcomes.
 */
#include "shell/Sequenza.h"

#include <cmath>

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "schema/Schema.h"
#include "shell/Databases.h"

namespace shell {

EsitoSequenza memorizzaSequenza(const ColonnaSequenza& t, const QString& testoSequenza, const QString& testoCodice) {
  bool numero = false;
  const double sequenza = text::parseNumber(testoSequenza, &numero);
  // The order is judged before the code: when neither is a number, the answer is NonNumerica.
  if (!numero) return EsitoSequenza::NonNumerica;
  bool codiceNumerico = false;
  const double codice = text::parseNumber(testoCodice, &codiceNumerico);
  if (!codiceNumerico) return EsitoSequenza::Scartata;
  const QString connessione = t.connessione.isEmpty() ? QString(cnDbBrixo) : t.connessione;
  // An order the column cannot hold is refused, never stored cut down.
  if (connessione == QLatin1String(cnDbBrixo))
    schema::checkValues(schema::DbFile::Main, t.tabella, {{t.colonnaSequenza, sequenza}});
  db::Connection cn(connessione);
  const QString tab = db::quoteId(t.tabella), c = db::quoteId(t.colonnaCodice), s = db::quoteId(t.colonnaSequenza);
  // The row is looked up and updated in one transaction; the early return leaves it uncommitted,
  // with nothing written.
  db::Transaction tx(cn);
  if (!cn.first("SELECT " + c + " FROM " + tab + " WHERE " + c + " = ?", {codice})) return EsitoSequenza::Scartata;
  // llround takes halves away from zero: an order of 2.5 that gets this far is written as 3.
  cn.exec("UPDATE " + tab + " SET " + s + " = ? WHERE " + c + " = ?", {qint64(std::llround(sequenza)), codice});
  tx.commit();
  return EsitoSequenza::Memorizzata;
}

forms::TypedOrder::Store ordineDigitato(const ColonnaSequenza& t) {
  // The description is captured by copy, so the store stays valid after the caller's own is gone.
  return [t](const QString& ordine, const QString& codice) {
    switch (memorizzaSequenza(t, ordine, codice)) {
      case EsitoSequenza::NonNumerica: return forms::TypedOrder::Outcome::NotNumeric;
      case EsitoSequenza::Scartata: return forms::TypedOrder::Outcome::Dropped;
      case EsitoSequenza::Memorizzata: break;
    }
    return forms::TypedOrder::Outcome::Stored;
  };
}

}  // namespace shell
