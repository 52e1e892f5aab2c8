/*
 * Keeps a repurchase agreement and its two product movements in step. The insert, the change and
 * the deletion open a transaction, alter the PCT row and the movements, have
 * engine::ricalcolaQuotePCT recompute the portfolio and commit last, so the recomputation belongs
 * to the same transaction. The insert and the change pass controllaPCT first and take their column
 * values from the same helpers, rigaPCT, acquisto and rimborso. rendimentoPCT and importoNulloPCT
 * only calculate and touch no database.
 */
#include "movements/Pct.h"

#include "engine/Movimenti.h"
#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "schema/Schema.h"
#include "shell/Databases.h"

#include <cmath>

namespace movements {
namespace {

db::Connection cn() { return db::Connection(shell::cnDbBrixo); }

QString descrizione(const QString& typed) {
  const QString t = text::trim(typed);
  return t.isEmpty() ? QString(" ") : t;
}

double r4(double v) { return text::roundHalfEven(v, 4); }

// What an agreement may be stored with, whoever calls: the checks of the store button, and
// dates and a portfolio that the form always gives.
void controllaPCT(const DatiPCT& d) {
  const QString nonPossibile = "\r\nInserimento non possibile";
  if (d.codPort == 0) db::refuse("Nessun Portafoglio selezionato!");
  if (!d.dataAcq.isValid() || !d.dataRimborso.isValid())
    db::refuse("Mancano la data di acquisto o quella di rimborso!" + nonPossibile);
  // Equal dates pass; rendimentoPCT gives such an agreement a yield of 0.
  if (d.dataRimborso < d.dataAcq) db::refuse("La data di rimborso è minore di quella di Acquisto!" + nonPossibile);
  // An amount counts as zero when its whole part is 0; none can be negative.
  for (double v : {d.importoAcq, d.importoRimborso})
    if (!std::isfinite(v) || v < 1) db::refuse("Controllare gli importi!" + nonPossibile);
  // The yield has no lower limit, since a repayment below the purchase makes it negative; only NaN
  // and infinity are refused.
  if (!std::isfinite(d.rendimento)) db::refuse("Controllare gli importi!" + nonPossibile);
  // The length is checked on the trimmed text, the form that is stored, so blanks typed around it
  // do not count.
  schema::checkValues(schema::DbFile::Main, "PCT", {{"descr", descrizione(d.descr)}, {"codPort", d.codPort}});
}

// Leaves out codPort and the two movement keys: the insert adds them itself, and a change
// therefore keeps the stored ones.
QVariantMap rigaPCT(const DatiPCT& d) {
  return {{"descr", descrizione(d.descr)},        {"dataAcq", text::toIso(d.dataAcq)},
          {"importoAcq", d.importoAcq},           {"dataRimborso", text::toIso(d.dataRimborso)},
          {"importoRimborso", d.importoRimborso}, {"rendimento", d.rendimento}};
}

// The two movements of an agreement: datope, importo, quote.
QVariantMap acquisto(const DatiPCT& d) {
  return {{"datope", text::toIso(d.dataAcq)}, {"importo", d.importoAcq}, {"quote", d.importoAcq / 100}};
}
// The units come from the purchase amount, not from the repayment, so that the holding closes at
// zero: 10.000 paid and 10.100 repaid give +100 and -100 units, with an importo of -10.100.
QVariantMap rimborso(const DatiPCT& d) {
  return {{"datope", text::toIso(d.dataRimborso)}, {"importo", -d.importoRimborso}, {"quote", -r4(d.importoAcq) / 100}};
}

// The agreement as stored now against the copy a window loaded: every column the change
// rewrites, and the portfolio.
bool stessoPCT(const DatiPCT& a, const DatiPCT& b) {
  // Amounts are compared exactly, which works because both copies come from leggiPCT; a copy
  // rounded or edited by the window would count as changed elsewhere.
  return a.codPort == b.codPort && a.descr == b.descr && a.dataAcq == b.dataAcq && a.dataRimborso == b.dataRimborso &&
         a.importoAcq == b.importoAcq && a.importoRimborso == b.importoRimborso && a.rendimento == b.rendimento;
}

}  // namespace

std::optional<DatiPCT> leggiPCT(qint64 key) {
  const auto r = cn().first("SELECT * FROM PCT WHERE key = ?", {key});
  if (!r) return std::nullopt;
  DatiPCT d;
  d.codPort = r->integer("codPort");
  d.descr = r->text("descr");
  d.dataAcq = text::fromIso(r->text("dataAcq"));
  d.dataRimborso = text::fromIso(r->text("dataRimborso"));
  d.importoAcq = r->number("importoAcq");
  d.importoRimborso = r->number("importoRimborso");
  d.rendimento = r->number("rendimento");
  return d;
}

qint64 inserisciPCT(const DatiPCT& d) {
  controllaPCT(d);
  const db::Connection c = cn();
  db::Transaction tx(c);
  QVariantMap p = rigaPCT(d);
  p.insert("codPort", d.codPort);
  c.insert("PCT", p);
  // Read before the next insert replaces it: both movements carry this key as codPCT.
  const qint64 key = c.lastInsertId();

  QVariantMap a = acquisto(d);
  const double valore = r4(d.importoAcq);
  a.insert({{"codport", d.codPort}, {"codprod", engine::codProdPCT}, {"codPCT", key},
            {"valoreDopoOp", valore}, {"quoteDopoOp", r4(valore / 100)}});
  c.insert("ProdottiMovimenti", a);
  const qint64 keyAcq = c.lastInsertId();
  QVariantMap r = rimborso(d);
  r.insert({{"codport", d.codPort}, {"codprod", engine::codProdPCT}, {"codPCT", key},
            {"valoreDopoOp", 0}, {"quoteDopoOp", 0}});
  c.insert("ProdottiMovimenti", r);
  const qint64 keyRimb = c.lastInsertId();
  // The row and its movements refer to each other, so the movement keys can be stored only now
  // that both movements exist.
  c.exec("UPDATE PCT SET codMovAcquisto = ?, codMovRimborso = ? WHERE key = ?", {keyAcq, keyRimb, key});
  engine::ricalcolaQuotePCT(d.codPort);
  tx.commit();
  return key;
}

EsitoModificaPCT modificaPCT(qint64 key, const DatiPCT& d, const DatiPCT& comeCaricato) {
  controllaPCT(d);
  const db::Connection c = cn();
  db::Transaction tx(c);
  const auto riga = c.first("SELECT codPort, codMovAcquisto, codMovRimborso FROM PCT WHERE key = ?", {key});
  // Both early returns come before the first update, so the transaction ends with nothing to undo.
  if (!riga) return EsitoModificaPCT::Mancante;
  const auto ora = leggiPCT(key);
  if (!ora || !stessoPCT(*ora, comeCaricato)) return EsitoModificaPCT::CambiatoAltrove;
  c.update("PCT", rigaPCT(d), "key = ?", {key});
  // The movement must match by its own key and by codPCT, so a row that belongs to another
  // agreement is not rewritten. The running values are not among these columns; the recomputation
  // below sets them.
  c.update("ProdottiMovimenti", acquisto(d), "key = ? AND codPCT = ?", {riga->integer("codMovAcquisto"), key});
  c.update("ProdottiMovimenti", rimborso(d), "key = ? AND codPCT = ?", {riga->integer("codMovRimborso"), key});
  // Uses the portfolio of the stored row, the one the movements were written under.
  engine::ricalcolaQuotePCT(riga->integer("codPort"));
  tx.commit();
  return EsitoModificaPCT::Modificata;
}

void cancellaPCT(qint64 key, qint64 codPort) {
  const db::Connection c = cn();
  db::Transaction tx(c);
  c.exec("DELETE FROM PCT WHERE key = ?", {key});
  c.exec("DELETE FROM ProdottiMovimenti WHERE codPCT = ?", {key});
  // The agreement's row is already deleted here, so the portfolio has to come from the caller and
  // must be the one that held the agreement.
  engine::ricalcolaQuotePCT(codPort);
  tx.commit();
}

double rendimentoPCT(double importoAcq, double importoRimborso, const QDate& dataAcq, const QDate& dataRimborso) {
  const qint64 giorni = dataAcq.daysTo(dataRimborso);
  if (giorni == 0 || importoAcq == 0) return 0;
  // The year counts 365 days, leap or not. Example: 10.000 paid and 9.900 repaid after 73 days
  // give -100 x 36.500 / 730.000 = -5.
  return text::roundHalfEven((importoRimborso - importoAcq) * 365 * 100 / (importoAcq * giorni), 2);
}

bool importoNulloPCT(const QString& testo) {
  // Drops the decimals, then the thousands points: "1.250,75" becomes "1250", which is not zero.
  const QString intero = text::trim(testo).section(',', 0, 0).remove('.');
  return text::val(intero) == 0;
}

}  // namespace movements
