/*
 * Reads and writes the rows of Deptito, and answers two lookups on the portfolio, through a
 * Connection object made for each call. Rows come back through leggi, which turns the ISO date
 * text into a QDate. A write commits as its last step before returning, so an exception from exec
 * leaves the function with the commit not reached.
 */
#include "returns/ValoriGlobali.h"

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"

namespace returns {
namespace {

db::Connection principale() { return db::Connection(shell::cnDbBrixo); }

ValoreGlobale leggi(const db::Row& r) {
  return {r.integer("keydep"), r.integer("codport"), text::fromIso(r.text("datadep")), r.number("valore")};
}

}  // namespace

std::vector<ValoreGlobale> valoriGlobali(qint64 codPort, int massimo) {
  std::vector<ValoreGlobale> out;
  // keydep settles the order of rows that share a date, so two loads list them alike.
  for (const db::Row& r : principale().query("SELECT keydep, codport, datadep, valore FROM Deptito WHERE codport = ? "
                                             "ORDER BY datadep DESC, keydep LIMIT ?",
                                             {codPort, massimo}))
    out.push_back(leggi(r));
  return out;
}

std::optional<ValoreGlobale> valoreGlobale(qint64 keydep) {
  const auto r = principale().first("SELECT keydep, codport, datadep, valore FROM Deptito WHERE keydep = ?", {keydep});
  if (!r) return std::nullopt;
  return leggi(*r);
}

qint64 inserisciValoreGlobale(qint64 codPort, const QDate& data, double valore) {
  const db::Connection cn = principale();
  db::Transaction tx(cn);
  cn.exec("INSERT INTO Deptito (codport, datadep, valore) VALUES (?, ?, ?)", {codPort, data, valore});
  // Asked of the same cn that ran the INSERT, while its transaction is still open.
  const qint64 key = cn.lastInsertId();
  tx.commit();
  return key;
}

bool modificaValoreGlobale(qint64 keydep, qint64 codPort, const QDate& data, double valore) {
  const db::Connection cn = principale();
  db::Transaction tx(cn);
  const int n = cn.exec("UPDATE Deptito SET codport = ?, datadep = ?, valore = ? WHERE keydep = ?",
                        {codPort, data, valore, keydep});
  tx.commit();
  return n > 0;
}

bool cancellaValoreGlobale(qint64 keydep) {
  const db::Connection cn = principale();
  db::Transaction tx(cn);
  const int n = cn.exec("DELETE FROM Deptito WHERE keydep = ?", {keydep});
  tx.commit();
  return n > 0;
}

bool esistePortafoglio(qint64 codPort) {
  return principale().first("SELECT codPort FROM Portafogli WHERE codPort = ?", {codPort}).has_value();
}

QDate primoMovimentoCassa(qint64 codPort) {
  // MIN over no rows still gives one row, holding NULL; hence the null test, which turns it into
  // an invalid date.
  const QVariant d = principale().scalar("SELECT MIN(datope) FROM Movimenti WHERE codport = ?", {codPort});
  return d.isNull() ? QDate() : text::fromIso(d.toString());
}

}  // namespace returns
