/*
 * Stores a display order typed as text and translates the outcome for the list editors. Both texts
 * are parsed and the order is checked against its column before the database is opened;
 * ordineDigitato wraps this as a callback bound to one table.
 */
#include "clients/Sequenza.h"

#include <cmath>

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "schema/Schema.h"
#include "shell/Databases.h"

namespace clients {

EsitoSequenza memorizzaSequenza(const char* tabella, const char* colonnaCodice, const QString& testoSequenza,
                                const QString& testoCodice) {
  bool numero = false;
  const double sequenza = text::parseNumber(testoSequenza, &numero);
  if (!numero) return EsitoSequenza::NonNumerica;
  bool codiceNumerico = false;
  const double codice = text::parseNumber(testoCodice, &codiceNumerico);
  if (!codiceNumerico) return EsitoSequenza::Scartata;
  // An order the column cannot hold is refused, never stored cut down.
  schema::checkValues(schema::DbFile::Main, tabella, {{"seque", sequenza}});
  db::Connection cn(shell::cnDbBrixo);
  const QString t = db::quoteId(tabella), c = db::quoteId(colonnaCodice);
  db::Transaction tx(cn);
  // The row is looked up inside the transaction, so a missing code is reported as dropped and
  // leaves without a commit.
  if (!cn.first("SELECT " + c + " FROM " + t + " WHERE " + c + " = ?", {codice})) return EsitoSequenza::Scartata;
  // Fractions round to the nearest whole number, halves away from zero: "2.5" is stored as 3.
  cn.exec("UPDATE " + t + " SET seque = ? WHERE " + c + " = ?", {qint64(std::llround(sequenza)), codice});
  tx.commit();
  return EsitoSequenza::Memorizzata;
}

forms::TypedOrder::Store ordineDigitato(const char* tabella, const char* colonnaCodice) {
  // Captures the bare pointers, so both names must outlive the callback, as string literals do.
  return [tabella, colonnaCodice](const QString& ordine, const QString& codice) {
    switch (memorizzaSequenza(tabella, colonnaCodice, ordine, codice)) {
      case EsitoSequenza::NonNumerica: return forms::TypedOrder::Outcome::NotNumeric;
      case EsitoSequenza::Scartata: return forms::TypedOrder::Outcome::Dropped;
      case EsitoSequenza::Memorizzata: break;
    }
    return forms::TypedOrder::Outcome::Stored;
  };
}

}  // namespace clients
