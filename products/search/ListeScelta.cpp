/*
 * Fills the pick lists of types, managers and categories in two steps that share the engine's
 * chosen sets. insiemeAmmesso works out which keys go with the other two filters and leaves them
 * in the engine state; riempi then matches the typed text and keeps the entries that pass the
 * engine's membership test. So insiemeAmmesso has to run first for the same Elenco, and again
 * whenever one of the other filters changes. The same code serves the three lists, with the table,
 * set and count picked by the Elenco value.
 */
#include "products/search/ListeScelta.h"

#include "engine/Riferimenti.h"
#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"

namespace products {

namespace {

db::Connection prodotti() { return db::Connection(shell::cnProdotti); }

const char* tabella(Elenco e) {
  switch (e) {
    case Elenco::Tipo: return "ProdottiTipologia";
    case Elenco::Gestore: return "ProdottiGestori";
    default: return "ProdottiCategoria";
  }
}

// Returns a reference into the engine state, so what insiemeAmmesso does to it is a change of the
// shared set itself.
std::vector<qint64>& insieme(Elenco e) {
  engine::EngineState& s = engine::state();
  switch (e) {
    case Elenco::Tipo: return s.elencoTipiScelti;
    case Elenco::Gestore: return s.elencoGestoriScelti;
    default: return s.elencoCategorieScelte;
  }
}

// A cross table read by one key: the other column of each row.
struct Incrocio {
  const char* tabella;
  const char* per;     // the column matched
  const char* presa;   // the column taken
};

std::vector<qint64> leggi(const Incrocio& i, qint64 chiave) {
  std::vector<qint64> out;
  // Table and column names cannot be bound as parameters, so they are put into the text; they come
  // from the literals in insiemeAmmesso, while the key is bound.
  prodotti().forEach(QString("SELECT %1 FROM %2 WHERE %3 = ?").arg(i.presa, i.tabella, i.per), {chiave},
                     [&](const db::Row& r) {
                       out.push_back(r.integer(i.presa));
                       return true;
                     });
  return out;
}

// True when the cross table pairs the candidate, in the column `presa`, with the other filter's
// key in the column `altra`.
bool presente(const Incrocio& i, const char* altra, qint64 chiaveAltra, qint64 candidato) {
  return prodotti()
      .first(QString("SELECT 1 FROM %1 WHERE %2 = ? AND %3 = ?").arg(i.tabella, altra, i.presa), {chiaveAltra, candidato})
      .has_value();
}

qint64 chiave(const QString& s) { return static_cast<qint64>(text::val(text::trim(s))); }

bool ammessa(Elenco e, qint64 key) {
  switch (e) {
    case Elenco::Tipo: return engine::inElencoTipi(key);
    case Elenco::Gestore: return engine::inElencoGestori(key);
    default: return engine::inElencoCategorie(key);
  }
}

// The shell gives the count of types and managers as text and that of categories as a number; each
// branch derives the other form, so both fields are filled.
Voce voce(Elenco e, qint64 key, const QString& descr) {
  Voce v{key, descr, {}, 0};
  switch (e) {
    case Elenco::Tipo:
      v.conteggio = shell::contaProdottiTipo(key);
      v.prodotti = text::val(v.conteggio);
      break;
    case Elenco::Gestore:
      v.conteggio = shell::contaProdottiGestore(static_cast<qint16>(key));
      v.prodotti = text::val(v.conteggio);
      break;
    default:
      v.prodotti = static_cast<double>(shell::contaProdottiCategoria(key));
      v.conteggio = text::formatNumber(v.prodotti, "#,##0");
  }
  return v;
}

}  // namespace

std::vector<qint64> insiemeAmmesso(Elenco e, const QString& chiaveTipo, const QString& chiaveGestore,
                                   const QString& chiaveCategoria) {
  std::vector<qint64>& out = insieme(e);
  // The set of an earlier call must go first, since the last branch below only appends.
  out.clear();
  // The two other filters, in the order the lists take them: (first, its cross table) and
  // (second, its cross table, the column of the second key).
  struct Filtro {
    QString chiave;
    Incrocio incrocio;
    const char* colonna;
  };
  // For the categories with type "3" and manager "7", `a` reads keyCategoria from TipoCat where
  // keyTipo = 3, and `b` looks for each of those in GestCat with keyGestore = 7.
  Filtro a, b;
  switch (e) {
    case Elenco::Tipo:
      a = {chiaveCategoria, {"TipoCat", "keyCategoria", "keyTipo"}, "keyCategoria"};
      b = {chiaveGestore, {"TipoGest", "keyGestore", "keyTipo"}, "keyGestore"};
      break;
    case Elenco::Gestore:
      a = {chiaveTipo, {"TipoGest", "keyTipo", "keyGestore"}, "keyTipo"};
      b = {chiaveCategoria, {"GestCat", "keyCategoria", "keyGestore"}, "keyCategoria"};
      break;
    default:
      a = {chiaveTipo, {"TipoCat", "keyTipo", "keyCategoria"}, "keyTipo"};
      b = {chiaveGestore, {"GestCat", "keyGestore", "keyCategoria"}, "keyGestore"};
  }
  // A key made of blanks counts as a filter not set; with neither set, every key of the entity
  // table is allowed.
  const bool conA = !text::trim(a.chiave).isEmpty(), conB = !text::trim(b.chiave).isEmpty();
  if (!conA && !conB) {
    prodotti().forEach(QString("SELECT key FROM %1").arg(tabella(e)), {}, [&](const db::Row& r) {
      out.push_back(r.integer("key"));
      return true;
    });
  } else if (conA && !conB) {
    out = leggi(a.incrocio, chiave(a.chiave));
  } else if (!conA) {
    out = leggi(b.incrocio, chiave(b.chiave));
  } else {
    // Each candidate is tested against two pairs separately: a category is kept when it occurs
    // with the type and with the manager, even if no single product has all three.
    for (qint64 candidato : leggi(a.incrocio, chiave(a.chiave)))
      if (presente(b.incrocio, b.colonna, chiave(b.chiave), candidato)) out.push_back(candidato);
  }
  return out;
}

Riempimento riempi(Elenco e, const QString& testo) {
  Riempimento r;
  const QString t = text::trim(testo);
  std::vector<std::pair<qint64, QString>> righe;
  // All rows are read before any is counted, so the queries made by voce run after this one is
  // over. The order by description carries through to r.voci.
  prodotti().forEach(QString("SELECT key, descr FROM %1 ORDER BY descr").arg(tabella(e)), {}, [&](const db::Row& row) {
    righe.emplace_back(row.integer("key"), row.text("descr"));
    return true;
  });
  r.totale = static_cast<int>(righe.size());
  std::vector<std::pair<qint64, QString>> tenute;
  // The trimmed length decides. From three characters on, a text found nowhere gives an empty list
  // with nessunaIniziale still false.
  if (t.size() >= 3) {
    for (const auto& riga : righe)
      if (text::trim(riga.second).contains(t, Qt::CaseInsensitive)) tenute.push_back(riga);
  } else {
    // An empty text begins every description, so it keeps the whole table.
    for (const auto& riga : righe)
      if (riga.second.startsWith(testo, Qt::CaseInsensitive)) tenute.push_back(riga);
    // Judged before the allowed set is applied: a text that begins only descriptions outside the
    // set gives no entries, but the flag stays false.
    if (tenute.empty()) {
      r.nessunaIniziale = true;
      return r;
    }
  }
  // The membership test comes first, so products are counted only for the entries that will be
  // listed.
  for (const auto& riga : tenute)
    if (ammessa(e, riga.first)) r.voci.push_back(voce(e, riga.first, riga.second));
  return r;
}

}  // namespace products
