/*
 * Reads, writes and deletes the manual values kept by product and date in ValoriProdPers, and sets
 * them beside the values the engine's search finds for a period. The writing functions go straight
 * to the table, inside a transaction where a check or an update may be followed by an insert. The
 * period list runs the engine's search with and without the manual values and joins the results by
 * date with the table's own rows. The engine leaves its results in shared state, so they are
 * copied out before another search starts.
 */
#include "products/catalogue/ValoriManuali.h"

#include <map>

#include "engine/State.h"
#include "engine/Valori.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"

namespace products {
namespace {

db::Connection principale() { return db::Connection(shell::cnDbBrixo); }

// Tells only whether the date is taken. It works on the caller's connection so that the check
// belongs to the transaction that then inserts.
std::optional<db::Row> rigaDelGiorno(const db::Connection& cn, qint64 key, const QDate& data) {
  return cn.first("SELECT key FROM ValoriProdPers WHERE key = ? AND data = ? LIMIT 1", {key, data});
}

// The values the last search left, newest first.
std::vector<ValoreManuale> trovati() {
  std::vector<ValoreManuale> out;
  const engine::EngineState& s = engine::state();
  // The engine's array is read from index 1: with numValoriTrovati at 3, entries 1, 2 and 3 are
  // copied.
  for (int i = 1; i <= s.numValoriTrovati; ++i) out.push_back({s.valoriTrovati[i].data, s.valoriTrovati[i].valore});
  return out;
}

// The values of the product: every manual value of a personal product, else the values of the
// period (without the manual ones when `senzaManuali`). nullopt after a failed search.
std::optional<std::vector<ValoreManuale>> cerca(qint64 key, const QDate& dal, const QDate& al, int senzaManuali) {
  // A personal product ignores the period and `senzaManuali`, so both searches of valoriDelPeriodo
  // run the same load for it. For the others the end date goes before the start date in the call.
  if (key >= engine::primaChiavePersonale) engine::caricaValoriPers(QString::number(key));
  else if (!engine::cercavaloritutti(QString::number(key), text::toDisplay(al), text::toDisplay(dal), 0, senzaManuali))
    return std::nullopt;
  return trovati();
}

}  // namespace

std::vector<ValoreManuale> valoriManuali(qint64 key) {
  std::vector<ValoreManuale> out;
  for (const db::Row& r :
       principale().query("SELECT data, valore FROM ValoriProdPers WHERE key = ? ORDER BY data DESC", {key}))
    out.push_back({text::fromIso(r.text("data")), r.number("valore")});
  return out;
}

EsitoValore inserisciValorePers(qint64 key, const QDate& data, double valore) {
  const db::Connection cn = principale();
  db::Transaction tx(cn);
  // Leaves without a commit; nothing has been written at this point.
  if (rigaDelGiorno(cn, key, data)) return EsitoValore::DataOccupata;
  cn.exec("INSERT INTO ValoriProdPers (key, data, valore) VALUES (?, ?, ?)", {key, data, valore});
  tx.commit();
  return EsitoValore::Memorizzato;
}

EsitoValore modificaValorePers(qint64 key, const QDate& data, double valore) {
  const int n = principale().exec("UPDATE ValoriProdPers SET valore = ? WHERE key = ? AND data = ?", {valore, key, data});
  return n > 0 ? EsitoValore::Memorizzato : EsitoValore::NonTrovato;
}

void memorizzaValorePers(qint64 key, const QDate& data, double valore) {
  const db::Connection cn = principale();
  db::Transaction tx(cn);
  // The insert runs only when the update touched no row, so storing a date again changes its row
  // and adds no second one.
  if (cn.exec("UPDATE ValoriProdPers SET valore = ? WHERE key = ? AND data = ?", {valore, key, data}) == 0)
    cn.exec("INSERT INTO ValoriProdPers (key, data, valore) VALUES (?, ?, ?)", {key, data, valore});
  tx.commit();
}

bool cancellaValorePers(qint64 key, const QDate& data) {
  return principale().exec("DELETE FROM ValoriProdPers WHERE key = ? AND data = ?", {key, data}) > 0;
}

std::vector<ProdottoConValori> prodottiConValoriManuali(qint64 soloKey, bool* nessunValore,
                                                        const std::function<void()>& passo) {
  std::vector<ProdottoConValori> out;
  // The order by key puts a product's rows next to each other, which the comparison with `ultima`
  // needs to list it once: keys 5, 5, 9 give 5 and 9. `nessunValore` is set before personal
  // products are dropped, so the list can come back empty while it is false.
  const auto righe = soloKey != 0
                         ? principale().query("SELECT key FROM ValoriProdPers WHERE key = ? ORDER BY key, data", {soloKey})
                         : principale().query("SELECT key FROM ValoriProdPers ORDER BY key, data");
  *nessunValore = righe.empty();
  qint64 ultima = -1;
  for (const db::Row& r : righe) {
    // Runs before repeated and personal keys are skipped, so it follows the rows read and not the
    // products listed.
    if (passo) passo();
    const qint64 key = r.integer("key");
    if (key == ultima) continue;
    ultima = key;
    if (key >= engine::primaChiavePersonale) continue;
    out.push_back({key, shell::isinProdotto(key), shell::descrProdotto(key), shell::descrTipologiaProdotto(key),
                   shell::descrGestoreProdotto(key), shell::descrCategoriaProdotto(key), shell::valutaProdotto(key)});
  }
  return out;
}

std::optional<std::vector<RigaValori>> valoriDelPeriodo(qint64 key, const QDate& dal, const QDate& al) {
  // This first search fixes the dates and their order. Its values are not shown, because they
  // don't tell automatic from manual; the two columns are filled further down by looking up each
  // date.
  const auto tutti = cerca(key, dal, al, 0);
  if (!tutti) return std::nullopt;
  std::vector<RigaValori> righe;
  for (const ValoreManuale& v : *tutti) righe.push_back({v.data, std::nullopt, std::nullopt});
  std::map<QDate, double> manuali;
  for (const ValoreManuale& v : valoriManuali(key)) manuali.emplace(v.data, v.valore);
  const auto automatici = cerca(key, dal, al, 1);
  if (!automatici) return righe;
  std::map<QDate, double> perData;
  for (const ValoreManuale& v : *automatici) perData[v.data] = v.valore;
  for (RigaValori& r : righe) {
    // A date missing from one of the maps keeps that column empty, which is different from a value
    // of 0.
    if (const auto a = perData.find(r.data); a != perData.end()) r.automatico = a->second;
    if (const auto m = manuali.find(r.data); m != manuali.end()) r.manuale = m->second;
  }
  return righe;
}

// Goes to day 1 before stepping back, so the length of the months plays no part: 15/02/2026
// becomes 01/02/2026, then 01/11/2025.
QDate inizioPeriodoValori(const QDate& oggi) { return QDate(oggi.year(), oggi.month(), 1).addMonths(-3); }

void memorizzaTipologiaCLI(qint64 key, qint64 classe) {
  const db::Connection cn = principale();
  db::Transaction tx(cn);
  // Only the class is in the update, so a row that exists keeps its TER.
  if (cn.exec("UPDATE InfoProdotti SET codTipoCLI = ? WHERE key = ?", {classe, key}) == 0)
    cn.exec("INSERT INTO InfoProdotti (key, TER, codTipoCLI) VALUES (?, -1, ?)", {key, classe});
  tx.commit();
}

}  // namespace products
