/*
 * Checks, stores, lists and deletes accumulation plans. A plan is one row of pac plus rows of
 * ProdottiMovimenti that carry its key in codpac: one for each instalment and one for the initial
 * payment, if there is one. Creation repeats the entry checks, then writes the plan and its
 * movements in one transaction; the deletions also work in one transaction, and both have the
 * product's running units recalculated before the commit. The remaining functions read plans and
 * movements back and turn them into grid cells, matched to captions and widths by position.
 */
#include "movements/Pac.h"

#include <QHash>
#include <cmath>

#include "engine/Comune.h"
#include "engine/Movimenti.h"
#include "engine/State.h"
#include "movements/CancellaProdotti.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "schema/Schema.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"

namespace movements {
namespace {

db::Connection principale() { return db::Connection(shell::cnDbBrixo); }

// The closing false marks a plain refusal; the only result built with true is the question on a
// missing initial payment.
ControlloPac rifiuto(const QString& messaggio, int icona, const QString& fuoco = QString()) {
  return {messaggio, icona, fuoco, false};
}

const char* const kSoloGlobale =
    "\" è a gestione Globale! Non è possibile inserire PAC!\r\nCambiare tipo di gestione da Globale a Totale/Prodotti.";

// A Null column becomes an invalid QDate, which testiRigaPac recognises with isValid() to leave
// the cells of a missing date without a value.
QDate data(const db::Row& r, const QString& colonna) {
  return r.isNull(colonna) ? QDate() : text::fromIso(r.text(colonna));
}

}  // namespace

// The first failing check decides the answer, and later checks lean on earlier ones: the two dates
// are compared only once both are known to be valid. An empty result means the plan passed.
// Passing senzaPrerata as true skips the question, for a caller whose user has already answered
// it.
ControlloPac controllaPac(const PianoPac& p, bool soloGlobale, const QString& titolo, bool senzaPrerata) {
  const int avviso = ui::vbExclamation;
  if (p.codPort == 0) return rifiuto("Nessun Portafogli selezionato!", avviso, "txtPortafoglio");
  if (soloGlobale) return rifiuto("Il portafoglio \"" + titolo + kSoloGlobale, ui::vbInformation);
  if (p.codProd == 0) return rifiuto("Nessun Prodotto selezionato!", avviso, "txtFondo");
  if (p.codProd == engine::codProdPCT)
    return rifiuto("Impossibile stabilire Piani di Accumulo con Pronti ControTermine!", avviso);
  if (text::trim(p.descr).isEmpty()) return rifiuto("Nessuna descrizione!", avviso, "txtDescrizione");
  if (!p.dataRata.isValid()) return rifiuto("Manca la data della prima rata!", avviso);
  if (p.importo == 0) return rifiuto("Nessun importo della prima rata inserito!", avviso, "txtImporto");
  // No amount of a plan is negative, and each must be a number the table holds.
  if (!std::isfinite(p.importo) || p.importo < 0) return rifiuto("Importo non valido", avviso, "txtImporto");
  if (!std::isfinite(p.importoPrerata) || p.importoPrerata < 0)
    return rifiuto("Importo non valido", avviso, "txtImportoPrerata");
  // The date is required only together with an amount; a date given without one is not refused,
  // and sviluppaPac stores Null in its place.
  if (p.importoPrerata > 0 && !p.dataPrerata.isValid()) return rifiuto("Manca la data della prerata!", avviso);
  if (p.importoPrerata == 0 && !senzaPrerata)
    return {"Non hai inserito nessun importo della prerata!\r\nVuoi memorizzare?", avviso, "txtImportoPrerata", true};
  if (p.importoPrerata > 0 && p.dataPrerata > p.dataRata)
    return rifiuto("La data 1a rata è minore di quella della prerata!\r\nMemorizzazione non possibile", avviso);
  if (p.importoPrerata > 0 && p.dataPrerata == p.dataRata)
    return rifiuto("Data prerata e data 1a rata coincidono!\r\nMemorizzazione non possibile", avviso);
  // With a single instalment there is no interval to repeat, so a frequency above 1 is taken as a
  // typing error.
  if (p.numra == 1 && p.freq > 1)
    return rifiuto("Valore della frequenza delle rate di pagamento errato! Si prega di controllare i dati immessi", avviso,
                   "txtFreq");
  // A plan needs one instalment at least, and its last instalment within the months a plan may run.
  if (p.numra < 1) return rifiuto("Il numero delle rate deve essere almeno 1!", avviso, "txtNrRate");
  // The two single limits are tested first, so the product is computed only on bounded values and
  // cannot overflow. It is the distance in months from the first instalment to the last: 12
  // instalments every 3 months give 11 * 3 = 33.
  if (p.numra > kLimiteRatePac || p.freq > kLimiteRatePac || (p.numra - 1) * p.freq > kLimiteRatePac)
    return rifiuto("Numero di rate o frequenza troppo elevati!\r\nLe rate non possono superare 32.767 e l'ultima deve "
                   "cadere entro 32.767 mesi dalla prima.",
                   avviso, "txtNrRate");
  return {};
}

// The list is empty when the numbers are out of range. The limits are tested here again because
// the month offset is narrowed to int below.
std::vector<QDate> dateRatePac(const QDate& prima, qint64 numra, qint64 freq) {
  std::vector<QDate> date;
  if (numra < 1 || numra > kLimiteRatePac || freq < 0 || (numra - 1) * freq > kLimiteRatePac) return date;
  date.reserve(static_cast<size_t>(numra));
  // Each date is counted from the first one, not from the one before, so a short month does not
  // shift the rest: from 31/01/2024 with freq 1 the dates are 31/01, 29/02, 31/03. A freq of 0
  // repeats the first date.
  for (qint64 i = 0; i < numra; ++i) date.push_back(prima.addMonths(static_cast<int>(i * freq)));
  return date;
}

SviluppoPac sviluppaPac(const PianoPac& p) {
  // The checks of the entry, whoever calls (the question on a missing initial payment taken as
  // answered: a plan may have none).
  if (const ControlloPac c = controllaPac(p, false, QString(), true); !c.ok()) db::refuse(c.messaggio);
  const std::vector<QDate> date = dateRatePac(p.dataRata, p.numra, p.freq);
  // No dates, as for a negative freq: an empty result, with nothing written.
  if (date.empty()) return {};
  const QString descr = text::trim(p.descr);
  schema::checkValues(schema::DbFile::Main, "pac",
                      {{"descr", descr}, {"importo", p.importo}, {"importoPrerata", p.importoPrerata}});
  const db::Connection cn = principale();
  engine::detail::AvvisiDopoLaScrittura avvisi;  // declared first: its messages come after the transaction
  db::Transaction tx(cn);
  // All the dates are looked up before the first insert, so the plan's own rows can't be mistaken
  // for occupied days. A cash movement of the portfolio blocks a date whatever product it
  // concerns, a product movement only when it is of the same product. The first occupied date goes
  // back to the caller with plan key 0.
  for (const QDate& d : date) {
    const bool occupata =
        cn.first("SELECT keyMov FROM Movimenti WHERE codport = ? AND datope = ? LIMIT 1", {p.codPort, d}) ||
        cn.first("SELECT key FROM ProdottiMovimenti WHERE codport = ? AND codprod = ? AND datope = ? LIMIT 1",
                 {p.codPort, p.codProd, d});
    if (occupata) return {0, d};  // rolled back: nothing was written
  }
  const bool conPrerata = p.importoPrerata > 0;
  cn.exec("INSERT INTO pac (codport, descr, datarata, numra, freq, importo, importoPrerata, dataPrerata, codProd) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
          {p.codPort, descr, p.dataRata, p.numra, p.freq, p.importo, p.importoPrerata,
           conPrerata ? QVariant(p.dataPrerata) : QVariant(), p.codProd});
  // Must be read before the movements are inserted, since each insert replaces the last id; this
  // key is what ties the movements to the plan.
  const qint64 cod = cn.lastInsertId();
  // The column quote is not named here, so it takes the table's default; elencoPac tells pending
  // instalments from carried-out ones by that column.
  const QString riga =
      "INSERT INTO ProdottiMovimenti (datope, codport, codprod, importo, valoreDopoOp, quoteDopoOp, codpac) "
      "VALUES (?, ?, ?, ?, ?, 0, ?)";
  if (p.importoPrerata != 0)
    cn.exec(riga, {p.dataPrerata, p.codPort, p.codProd, p.importoPrerata, p.importoPrerata, cod});
  // Only the value after the operation is rounded to 4 decimals; importo is stored as entered.
  const double valore = text::roundHalfEven(p.importo, 4);
  for (const QDate& d : date) cn.exec(riga, {d, p.codPort, p.codProd, p.importo, valore, cod});
  // An instalment adds no units until it is carried out: each row holds the units held before it,
  // as after any movement saved, so the product already held is not seen sold out meanwhile.
  engine::ricalcolaQuoteProdotto(p.codPort, p.codProd, true);
  tx.commit();
  return {cod, {}};
}

// ---- the list of plans -------------------------------------------------------------------

std::vector<RigaPac> elencoPac(qint64 codPort, qint64 codProd, SceltaPac scelta, const QDate& da, const QDate& a) {
  // Conditions and values grow in step, because the placeholders are bound by position. A code of
  // 0 adds no condition and so means every portfolio or every product.
  QStringList condizioni;
  QVariantList valori;
  if (codPort != 0) {
    condizioni << "codport = ?";
    valori << codPort;
  }
  if (codProd != 0) {
    condizioni << "codProd = ?";
    valori << codProd;
  }
  if (scelta != SceltaPac::Tutti) {
    // EXISTS lists a plan once however many of its movements match. InScadenza looks for movements
    // with quote 0, the other choice for movements with units; both end dates count. An instalment
    // of 10/03 without units makes its plan appear under InScadenza for 01/03 to 31/03.
    condizioni << QString("EXISTS (SELECT 1 FROM ProdottiMovimenti m WHERE m.codpac = pac.cod AND m.codport = pac.codport "
                          "AND m.codprod = pac.codProd AND m.datope BETWEEN ? AND ? AND m.quote %1 0)")
                      .arg(scelta == SceltaPac::InScadenza ? "=" : "<>");
    valori << da << a;
  }
  QString sql = "SELECT * FROM pac";
  if (!condizioni.isEmpty()) sql += " WHERE " + condizioni.join(" AND ");
  sql += " ORDER BY datarata, descr";

  // Names are looked up once per code and reused, as many plans may share a portfolio or a
  // product.
  QHash<qint64, QString> titoli, prodotti, gestori;
  std::vector<RigaPac> righe;
  for (const db::Row& r : principale().query(sql, valori)) {
    RigaPac p;
    p.cod = r.integer("cod");
    p.codPort = r.integer("codport");
    p.codProd = r.integer("codProd");
    p.descr = r.text("descr");
    p.dataRata = data(r, "datarata");
    p.numra = r.integer("numra");
    p.freq = r.integer("freq");
    p.importo = r.number("importo");
    p.importoPrerata = r.number("importoPrerata");
    p.dataPrerata = data(r, "dataPrerata");
    if (!titoli.contains(p.codPort)) titoli.insert(p.codPort, shell::titoloPortafoglio(p.codPort));
    p.titolo = titoli.value(p.codPort);
    // A plan without a product keeps both names blank, and its code cell is blank too.
    if (p.codProd != 0) {
      if (!prodotti.contains(p.codProd)) {
        prodotti.insert(p.codProd, shell::descrProdotto(p.codProd));
        gestori.insert(p.codProd, shell::descrGestoreProdotto(p.codProd));
      }
      p.prodotto = prodotti.value(p.codProd);
      p.gestore = gestori.value(p.codProd);
    }
    righe.push_back(std::move(p));
  }
  return righe;
}

// Captions, widths and the cells of testiRigaPac are three parallel lists of 17 entries: a column
// added or moved in one must be changed in the other two.
const QStringList& intestazioniPac() {
  static const QStringList h = {"Nr.",   "Cod",   "Data 1a", "Descrizione", "codport", "Portafoglio",
                                "codprod", "Prodotto", "Gestore", "Rate",  "Freq.",  "Importo",
                                "D1",    "valore", "Data prerata", "Importo prerata", "dataprerata"};
  return h;
}

const std::vector<int>& larghezzePac() {
  static const std::vector<int> w = {500, 1, 1300, 3500, 1, 3500, 1, 3500, 2500, 500, 500, 1000, 1, 1, 1300, 1200, 1};
  return w;
}

// The columns of width 1 carry the plain values behind the formatted ones: codes, day numbers and
// the amount as a number. A missing initial payment date leaves an empty text in the shown column
// and a single blank in the last one.
QStringList testiRigaPac(const RigaPac& r, int n) {
  const bool prerata = r.dataPrerata.isValid();
  return {QString::number(n),
          QString::number(r.cod),
          text::toDisplay(r.dataRata),
          r.descr,
          QString::number(r.codPort),
          r.titolo,
          r.codProd != 0 ? QString::number(r.codProd) : QString(),
          r.prodotto,
          r.gestore,
          QString::number(r.numra),
          QString::number(r.freq),
          text::formatMoney(r.importo),
          r.dataRata.isValid() ? QString::number(text::dateNumber(r.dataRata)) : QString(),
          text::numberToText(r.importo),
          prerata ? text::toDisplay(r.dataPrerata) : QString(),
          text::formatMoney(r.importoPrerata),
          prerata ? QString::number(text::dateNumber(r.dataPrerata)) : QString(" ")};
}

// ---- the movements of one plan ------------------------------------------------------------

std::vector<MovimentoPac> movimentiPac(qint64 codPac, qint64 codPort, qint64 codProd) {
  QString sql = "SELECT key, datope, importo, valoreDopoOp, quoteDopoOp FROM ProdottiMovimenti WHERE codport = ?";
  QVariantList valori{codPort};
  if (codProd != 0) {
    sql += " AND codprod = ?";
    valori << codProd;
  }
  // The plan's value is appended last because its placeholder comes after the optional product
  // one. The key settles the order of movements on the same day.
  sql += " AND codpac = ? ORDER BY datope ASC, key ASC";
  valori << codPac;
  std::vector<MovimentoPac> righe;
  for (const db::Row& r : principale().query(sql, valori))
    righe.push_back({r.integer("key"), data(r, "datope"), r.number("importo"), r.number("valoreDopoOp"),
                     r.number("quoteDopoOp")});
  return righe;
}

const QStringList& intestazioniMovimentiPac() {
  static const QStringList h = {"Nr.", "codMov", "Sel.", "Data oper.", "Imp. VENDITE", "Imp. ACQUISTI", "Valore", "Quote"};
  return h;
}

const std::vector<int>& larghezzeMovimentiPac() {
  static const std::vector<int> w = {400, 1, 330, 1300, 1300, 1300, 1500, 1000};
  return w;
}

// The sign picks the column: -50 shows 50 under sales and leaves purchases blank, while +50 shows
// 50 under purchases and a formatted zero under sales. An amount of 0 shows zero in both.
QStringList testiMovimentoPac(const MovimentoPac& m, int n) {
  return {QString::number(n),
          QString::number(m.key),
          QString(),
          text::toDisplay(m.datope),
          m.importo <= 0 ? text::formatMoney(std::fabs(m.importo)) : text::formatMoney(0),
          m.importo >= 0 ? text::formatMoney(m.importo) : QString(),
          text::formatMoney(m.valoreDopoOp),
          text::formatUnits(m.quoteDopoOp)};
}

namespace {

// The running units again from the rows left, in the deletion's transaction.
bool ricalcolaRimasti(const db::Connection& cn, qint64 codPort, qint64 codProd) {
  // Counted after the deletion, so a flag on a deleted row no longer matters: one remaining row
  // with scoperto set is enough to pass true.
  const bool scoperto =
      cn.scalar("SELECT count(*) FROM ProdottiMovimenti WHERE codport = ? AND codprod = ? AND scoperto <> 0",
                {codPort, codProd})
          .toInt() > 0;
  return ricalcolaDopoCancellazione(codPort, codProd, scoperto, false);
}

}  // namespace

// Removes the plan with all its movements, those already carrying units included. A zero code is
// turned away before the database is touched, and a failed recalculation leaves without a commit,
// which undoes both deletions.
bool eliminaPac(qint64 codPac, qint64 codPort, qint64 codProd) {
  if (codPac == 0 || codPort == 0 || codProd == 0) return false;
  const db::Connection cn = principale();
  engine::detail::AvvisiDopoLaScrittura avvisi;  // declared first: its messages come after the rollback or commit
  db::Transaction tx(cn);
  cn.exec("DELETE FROM pac WHERE cod = ? AND codport = ? AND codProd = ?", {codPac, codPort, codProd});
  cn.exec("DELETE FROM ProdottiMovimenti WHERE codport = ? AND codprod = ? AND codpac = ?", {codPort, codProd, codPac});
  if (!ricalcolaRimasti(cn, codPort, codProd)) return false;
  tx.commit();
  return true;
}

// Deletes the plan's movements from dal onwards, that day included, and keeps the pac row with its
// numra unchanged. Returns the number of rows deleted: 0 means none was found, -1 that an argument
// was missing or the recalculation failed and nothing changed.
int eliminaPacDallaData(qint64 codPac, qint64 codPort, qint64 codProd, const QDate& dal) {
  if (codPac == 0 || codPort == 0 || codProd == 0 || !dal.isValid()) return -1;
  const db::Connection cn = principale();
  engine::detail::AvvisiDopoLaScrittura avvisi;
  db::Transaction tx(cn);
  const int righe = cn.exec(
      "DELETE FROM ProdottiMovimenti WHERE codport = ? AND codprod = ? AND codpac = ? AND datope >= ?",
      {codPort, codProd, codPac, dal});
  if (!ricalcolaRimasti(cn, codPort, codProd)) return -1;
  tx.commit();
  return righe;
}

}  // namespace movements
