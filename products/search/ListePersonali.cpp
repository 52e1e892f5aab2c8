/*
 * Stores and reads the personal lists, a master row for each list and a detail row for each
 * product in it. The public writers first check their values against the schema, then open a
 * transaction, write and commit; eliminaLista has no values to check. aggiornaLista and
 * rimuoviProdotto share riscrivi, which replaces the detail rows as a whole instead of comparing
 * old and new. The order of a list is therefore that of the vector last written.
 */
#include "products/search/ListePersonali.h"

#include <algorithm>

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "schema/Schema.h"
#include "shell/Databases.h"

namespace products {

namespace {

db::Connection principale() { return db::Connection(shell::cnDbBrixo); }

ListaPersonale lista(const db::Row& r) {
  return {r.integer("key"), text::trim(r.text("denominazione")), static_cast<int>(r.integer("tipoLista"))};
}

std::vector<ListaPersonale> leggiListe(const QString& sql, const QVariantList& p) {
  std::vector<ListaPersonale> out;
  principale().forEach(sql, p, [&](const db::Row& r) {
    out.push_back(lista(r));
    return true;
  });
  return out;
}

// Opens no transaction of its own: the caller must hold one, or a failure halfway would leave a
// partly written list.
void scriviElementi(const db::Connection& cn, qint64 k, const std::vector<ElementoLista>& prodotti) {
  for (const ElementoLista& e : prodotti)
    cn.exec("INSERT INTO ListePersonaliDetail (key, seq, keyMaster) VALUES (?, ?, ?)", {e.key, e.seq, k});
}

// Runs ahead of the transaction, so refused values never reach the tables. The name is checked
// trimmed, as it is stored.
void controlla(const QString& denominazione, int tipoLista, const std::vector<ElementoLista>& prodotti) {
  schema::checkValues(schema::DbFile::Main, "ListePersonaliMaster",
                      {{"denominazione", text::trim(denominazione)}, {"tipoLista", tipoLista}});
  for (const ElementoLista& e : prodotti)
    schema::checkValues(schema::DbFile::Main, "ListePersonaliDetail", {{"key", e.key}, {"seq", e.seq}});
}

}  // namespace

// Any value other than 1 reads as "Fondi/Azioni".
QString descrTipoLista(int tipoLista) { return tipoLista == 1 ? "Redd. Fisso" : "Fondi/Azioni"; }

std::vector<ListaPersonale> liste() { return leggiListe("SELECT * FROM ListePersonaliMaster ORDER BY key", {}); }

std::vector<ListaPersonale> listePerTipo(int tipoLista) {
  return leggiListe("SELECT * FROM ListePersonaliMaster WHERE tipoLista = ? ORDER BY denominazione", {tipoLista});
}

std::vector<ElementoLista> elementi(qint64 keyMaster) {
  std::vector<ElementoLista> out;
  // The rowid follows the order of insertion, so the products come back as scriviElementi wrote
  // them, whatever their seq.
  principale().forEach("SELECT key, seq FROM ListePersonaliDetail WHERE keyMaster = ? ORDER BY rowid", {keyMaster},
                       [&](const db::Row& r) {
                         out.push_back({r.integer("key"), static_cast<int>(r.integer("seq"))});
                         return true;
                       });
  return out;
}

std::vector<qint64> prodottiDiTutteLeListe() {
  std::vector<qint64> out;
  principale().forEach("SELECT key FROM ListePersonaliDetail ORDER BY rowid", {}, [&](const db::Row& r) {
    out.push_back(r.integer("key"));
    return true;
  });
  return out;
}

qint64 ultimaChiaveListaPers() {
  // With no rows the scalar converts to 0, which makes 1 the first key given by inserisciLista.
  return principale().scalar("SELECT key FROM ListePersonaliMaster ORDER BY key DESC LIMIT 1").toLongLong();
}

int prodottiMemorizzati(qint64 keyMaster) {
  return principale().scalar("SELECT count(*) FROM ListePersonaliDetail WHERE keyMaster = ?", {keyMaster}).toInt();
}

qint64 inserisciLista(const QString& denominazione, int tipoLista, const std::vector<ElementoLista>& prodotti) {
  controlla(denominazione, tipoLista, prodotti);
  const db::Connection cn = principale();
  db::Transaction tx(cn);
  // Read inside the transaction that uses it. With keys 1, 2 and 5 the new one is 6; if list 6 is
  // then deleted, the next list is 6 again, so a key is no lasting identity.
  const qint64 k = ultimaChiaveListaPers() + 1;
  cn.exec("INSERT INTO ListePersonaliMaster (key, denominazione, tipoLista) VALUES (?, ?, ?)",
          {k, text::trim(denominazione), tipoLista});
  scriviElementi(cn, k, prodotti);
  tx.commit();
  return k;
}

namespace {

// Inside the caller's transaction: the name and the rows of list k rewritten.
bool riscrivi(const db::Connection& cn, qint64 k, const QString& denominazione, const std::vector<ElementoLista>& prodotti) {
  // Without this test an unknown k would update no master row and still gain detail rows that
  // belong to no list.
  if (!cn.first("SELECT 1 FROM ListePersonaliMaster WHERE key = ?", {k})) return false;
  cn.exec("UPDATE ListePersonaliMaster SET denominazione = ? WHERE key = ?", {text::trim(denominazione), k});
  cn.exec("DELETE FROM ListePersonaliDetail WHERE keyMaster = ?", {k});
  scriviElementi(cn, k, prodotti);
  return true;
}

}  // namespace

bool aggiornaLista(qint64 k, const QString& denominazione, const std::vector<ElementoLista>& prodotti) {
  // The type is not rewritten by an update, so 0 only fills the argument of the check.
  controlla(denominazione, 0, prodotti);
  const db::Connection cn = principale();
  db::Transaction tx(cn);
  // Leaving here skips the commit, and riscrivi has written nothing by then.
  if (!riscrivi(cn, k, denominazione, prodotti)) return false;
  tx.commit();
  return true;
}

// Works from the stored rows, not from a grid the caller may have changed, and drops every row
// holding the product.
void rimuoviProdotto(qint64 k, qint64 prodotto, const QString& denominazione) {
  controlla(denominazione, 0, {});
  const db::Connection cn = principale();
  db::Transaction tx(cn);
  std::vector<ElementoLista> restanti;
  for (const ElementoLista& e : elementi(k))
    if (e.key != prodotto) restanti.push_back(e);
  // Sorted by seq because elementi returns the order of writing; the stable sort keeps that order
  // between equal seq values.
  std::stable_sort(restanti.begin(), restanti.end(), [](const auto& a, const auto& b) { return a.seq < b.seq; });
  // Stored seq 10, 20, 30 with the second product removed leaves 10 and 30, renumbered 10 and 20.
  for (size_t i = 0; i < restanti.size(); ++i) restanti[i].seq = static_cast<int>(i + 1) * 10;
  riscrivi(cn, k, denominazione, restanti);
  tx.commit();
}

void eliminaLista(qint64 k) {
  const db::Connection cn = principale();
  db::Transaction tx(cn);
  // The detail rows must go too: the key can be given out again, and a new list would inherit
  // them.
  cn.exec("DELETE FROM ListePersonaliDetail WHERE keyMaster = ?", {k});
  cn.exec("DELETE FROM ListePersonaliMaster WHERE key = ?", {k});
  tx.commit();
}

}  // namespace products
