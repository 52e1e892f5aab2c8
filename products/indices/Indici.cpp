/*
 * Reads market indices and exchange rates from the products database and prepares them as rows,
 * cells, chart series and caption texts. The queries return dated values newest first, while
 * serieDaTesti turns displayed rows round to run oldest first, ready for scala to compute the axis
 * range. Currency entries are built by voceValuta and taken apart again by codiceQuery, whose
 * result is the form of code that cambi looks up. The functions keep nothing between calls except
 * the single IndicesState behind state().
 */
#include "products/indices/Indici.h"

#include <algorithm>

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"

namespace products::indices {

namespace {
db::Connection prodotti() { return db::Connection(shell::cnProdotti); }
}  // namespace

// One object for the whole program, created at the first call. Callers get a reference, so their
// changes are seen by everyone.
IndicesState& state() {
  static IndicesState s;
  return s;
}

// Overwrites the object in place, so references obtained earlier from state() stay valid and see
// the fresh values.
void resetState() { state() = IndicesState{}; }

// ---- the list ------------------------------------------------------------------------------

std::vector<Tipologia> tipologieIndici() {
  std::vector<Tipologia> t;
  // Keeps keys up to 10, plus 24, which the ordering by key puts last.
  for (const db::Row& r : prodotti().query("SELECT key, descr FROM IndiciTipologia ORDER BY key"))
    if (const qint64 k = r.integer("key"); k <= 10 || k == 24) t.push_back({k, r.text("descr")});
  return t;
}

// 15 March 2024 and 31 December 2024 both give 31 December 2023.
QDate fineAnnoPrecedente(const QDate& oggi) { return QDate(oggi.year() - 1, 12, 31); }

std::vector<RigaIndice> elencoIndici(std::optional<qint64> tipo, const QDate& oggi,
                                     const std::function<void(int)>& dopoOgni) {
  const db::Connection cn = prodotti();
  db::ReadScope letture({shell::cnProdotti});
  QString sql = "SELECT key, descr, valuta FROM Indici WHERE lower(flag) = 'x'";
  QVariantList par;
  // Without a type the list covers all flagged indices.
  if (tipo) {
    sql += " AND tipo = ?";
    par << *tipo;
  }
  sql += " ORDER BY descr, key";
  const std::vector<db::Row> indici = cn.query(sql, par);
  const QString inizio = text::toIso(fineAnnoPrecedente(oggi));
  std::vector<RigaIndice> righe;
  for (const db::Row& i : indici) {
    RigaIndice r;
    r.key = i.integer("key");
    if (const auto u =
            cn.first("SELECT data, valore FROM ValoriIndici WHERE key = ? ORDER BY data DESC LIMIT 1", {r.key})) {
      r.dataUltimo = text::fromIso(u->text("data"));
      // An index with no values, or whose latest one is more than kGiorniRecenti days old, gets no
      // row. Exactly that many days still counts as recent.
      if (r.dataUltimo.daysTo(oggi) <= kGiorniRecenti) {
        r.ultimo = u->number("valore");
        r.descr = i.text("descr");
        r.valuta = i.text("valuta");
        // Takes the last value on or before 31 December, so a year that closed on the 29th still
        // has one. ISO dates sort as text in date order, which makes the comparison valid. An
        // index that began this year keeps the field's initial value.
        if (const auto a = cn.first(
                "SELECT valore FROM ValoriIndici WHERE key = ? AND data <= ? ORDER BY data DESC LIMIT 1",
                {r.key, inizio}))
          r.inizioAnno = a->number("valore");
        // The maximum and minimum cover the whole history, not the current year; if a value
        // recurs, the earliest date wins.
        if (const auto m = cn.first(
                "SELECT data, valore FROM ValoriIndici WHERE key = ? ORDER BY valore DESC, data LIMIT 1", {r.key})) {
          r.dataMax = text::fromIso(m->text("data"));
          r.massimo = m->number("valore");
        }
        if (const auto m =
                cn.first("SELECT data, valore FROM ValoriIndici WHERE key = ? ORDER BY valore, data LIMIT 1", {r.key})) {
          r.dataMin = text::fromIso(m->text("data"));
          r.minimo = m->number("valore");
        }
        righe.push_back(std::move(r));
      }
    }
    // Called for skipped indices too, with the number of rows kept so far: three indices with the
    // second too old report 1, 1, 2.
    if (dopoOgni) dopoOgni(static_cast<int>(righe.size()));
  }
  return righe;
}

// The cells follow a fixed order that the grid's columns must match. The row number comes from the
// caller because RigaIndice does not hold one.
QStringList celleIndice(int nr, const RigaIndice& r) {
  return {QString::number(nr),         QString::number(r.key),      r.descr,
          r.valuta,                    text::toDisplay(r.dataUltimo), text::formatMoney(r.ultimo),
          text::formatMoney(r.inizioAnno), text::toDisplay(r.dataMax), text::formatMoney(r.massimo),
          text::toDisplay(r.dataMin),  text::formatMoney(r.minimo)};
}

// ---- values and series ---------------------------------------------------------------------

std::vector<Valore> valoriIndice(qint64 key) {
  std::vector<Valore> v;
  prodotti().forEach("SELECT data, valore FROM ValoriIndici WHERE key = ? ORDER BY data DESC", {key},
                     [&](const db::Row& r) {
                       v.push_back({text::fromIso(r.text("data")), r.number("valore")});
                       // Returning true asks forEach for the next row.
                       return true;
                     });
  return v;
}

// Reads the rows from last to first, so a newest-first list becomes an oldest-first series. It is
// all or nothing: one unreadable number empties serie and returns false. No rows at all gives true
// and an empty series.
bool serieDaTesti(const std::vector<std::pair<QString, QString>>& righe, std::vector<Punto>& serie) {
  serie.clear();
  serie.reserve(righe.size());
  for (auto it = righe.rbegin(); it != righe.rend(); ++it) {
    bool ok = false;
    const double v = text::parseNumber(it->second, &ok);
    if (!ok) {
      serie.clear();
      return false;
    }
    serie.push_back({it->first, v});
  }
  return true;
}

Scala scala(const std::vector<Punto>& serie, double margineSotto, double margineSopra) {
  if (serie.empty()) return {};
  // Starting from the first value, not from 0, keeps the range tight around the data. Values 98,
  // 105 and 101 with margins 2 and 3 give 96 to 108.
  double lo = serie.front().valore, hi = lo;
  for (const Punto& p : serie) {
    lo = std::min(lo, p.valore);
    hi = std::max(hi, p.valore);
  }
  return {lo - margineSotto, hi + margineSopra};
}

// ---- currencies ----------------------------------------------------------------------------

std::vector<Valuta> valute() {
  std::vector<Valuta> v;
  for (const db::Row& r : prodotti().query("SELECT CodValuta, nome FROM DenomValute ORDER BY CodValuta"))
    v.push_back({r.text("CodValuta"), r.text("nome")});
  return v;
}

QString voceValuta(const Valuta& v) { return v.codice + "  (" + v.nome + ")"; }

// Undoes voceValuta: "USD  (Dollaro)" gives "USD". Text without a bracket is taken whole, trimmed.
QString codiceQuery(const QString& voce) {
  const int p = voce.indexOf('(');
  return text::trim(p < 0 ? voce : voce.left(p));
}

// Cuts by length and does not trim, so it agrees with codiceQuery for three-letter codes.
QString codiceMostrato(const QString& voce) { return voce.left(3); }

// Both end dates are included; if da is later than a the result is empty.
std::vector<Valore> cambi(const QString& codice, const QDate& da, const QDate& a) {
  std::vector<Valore> v;
  prodotti().forEach(
      "SELECT data, valore FROM ValoriValute WHERE valuta = ? AND data >= ? AND data <= ? ORDER BY data DESC",
      {codice, text::toIso(da), text::toIso(a)}, [&](const db::Row& r) {
        v.push_back({text::fromIso(r.text("data")), r.number("valore")});
        return true;
      });
  return v;
}

// A rate of 1.08 gives 0.9259. Zero or a negative rate gives 0, which the texts below then show as
// the inverse.
double reciproco(double cambio) { return cambio > 0 ? text::roundHalfEven(1.0 / cambio, 4) : 0; }

// cambio is the amount of the currency for one euro: 1.25 is shown as EUR/USD, with 0.8 as
// USD/EUR.
QString testoUltimoCambio(const QString& data, double cambio, const QString& codice) {
  return "Ultimo cambio valuta al " + data + ": EUR/" + codice + " = " + text::formatUnits(cambio) + "  " + codice +
         "/EUR = " + text::formatUnits(reciproco(cambio));
}

QString testoPuntoCambio(const QString& data, double cambio, const QString& codice) {
  return "Cambio valuta in data " + data + ":  EUR/" + codice + " = " + text::formatUnits(cambio) + "  " + codice +
         "/EUR = " + text::formatUnits(reciproco(cambio));
}

}  // namespace products::indices
