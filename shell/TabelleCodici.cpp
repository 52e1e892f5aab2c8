/*
 * Serves every code table with one set of functions by building the SQL from the names in a
 * TabellaCodici: table and column names go into the text, values are bound. An insert reads the
 * codes in use, takes the first gap and writes the row on one connection, which is why the
 * transaction must span all three steps. Loading a table with a sequence column also writes, since
 * it renumbers the rows before returning them.
 */
#include "shell/TabelleCodici.h"

namespace shell {

std::set<qint64> codiciUsati(const db::Connection& cn, const QString& tabella, const QString& colonna) {
  std::set<qint64> out;
  for (const db::Row& r : cn.query(QStringLiteral("SELECT %1 AS c FROM %2").arg(colonna, tabella)))
    out.insert(r.integer("c"));
  return out;
}

std::optional<int> codiceLibero(const std::set<qint64>& usati) {
  for (int c = 1; c <= kCodiceMassimo; ++c)
    if (!usati.count(c)) return c;
  return std::nullopt;
}

std::vector<db::Row> caricaTabella(const TabellaCodici& t, const QString& dove, const QVariantList& valori) {
  const db::Connection cn(t.connessione);
  // The code breaks ties between equal sequences: after rows at 10 and 20, new codes 3 and 7, both
  // at 22222, become 30 and 40 in that order.
  const QString ordine = t.colSequenza.isEmpty() ? t.colCodice : t.colSequenza + ", " + t.colCodice;
  const QString filtro = dove.isEmpty() ? QString() : " WHERE " + dove;
  const QString sql = QStringLiteral("SELECT * FROM %1%2 ORDER BY %3").arg(t.tabella, filtro, ordine);
  if (t.colSequenza.isEmpty()) return cn.query(sql, valori);
  db::Transaction tx(cn);
  // Read in full before the first UPDATE, so changing the sort column cannot disturb the loop.
  std::vector<db::Row> righe = cn.query(sql, valori);
  int n = 0;
  for (const db::Row& r : righe)
    cn.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(t.tabella, t.colSequenza, t.colCodice),
            {++n * 10, r.value(t.colCodice)});
  tx.commit();
  // The rows as stored now, in the same order.
  return cn.query(sql, valori);
}

std::optional<int> inserisciCodice(const db::Connection& cn, const TabellaCodici& t, const QVariantMap& valori,
                                   const std::set<qint64>& riservati) {
  std::set<qint64> usati = codiciUsati(cn, t.tabella, t.colCodice);
  usati.insert(riservati.begin(), riservati.end());
  const std::optional<int> cod = codiceLibero(usati);
  if (!cod) return std::nullopt;
  QVariantMap riga = valori;
  riga[t.colCodice] = *cod;
  if (!t.colSequenza.isEmpty()) riga[t.colSequenza] = kSequenzaNuova;
  cn.insert(t.tabella, riga);
  return cod;
}

std::optional<int> inserisciCodice(const TabellaCodici& t, const QVariantMap& valori, const std::set<qint64>& riservati) {
  const db::Connection cn(t.connessione);
  db::Transaction tx(cn);
  const std::optional<int> cod = inserisciCodice(cn, t, valori, riservati);
  // Without a free code nothing was written, so there is nothing to commit.
  if (cod) tx.commit();
  return cod;
}

ColonnaSequenza colonnaSequenza(const TabellaCodici& t) { return {t.tabella, t.colCodice, t.colSequenza, t.connessione}; }

forms::TypedOrder::Store ordineDigitato(const TabellaCodici& t) { return ordineDigitato(colonnaSequenza(t)); }

bool esisteCodice(const TabellaCodici& t, qint64 cod) {
  return db::Connection(t.connessione)
      .first(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(t.tabella, t.colCodice), {cod})
      .has_value();
}

}  // namespace shell
