/*
 * Keeps the activity types and their codes, and supplies the choice lists of types, codes,
 * advisors and offices, all as Voce values. Types and codes are two tables linked by TipoAttivita:
 * a new type is created with a first code, and deleting a type deletes its codes. Before a
 * deletion, uso looks for records that still refer to the entry, and a use found there stops it.
 * The steps of such a change share one connection and transaction, which is rolled back unless
 * committed.
 */
#include "agenda/Codici.h"

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"

namespace agenda {
namespace {

db::Connection cn() { return db::Connection(shell::cnDbBrixo); }

// TipoAttivita is read only for codes; a type gets 0 in that field.
Voce voce(const db::Row& r, bool codice) {
  return {r.integer("key"), r.text("descr"), r.integer("seque"), codice ? r.integer("TipoAttivita") : 0};
}

std::vector<Voce> voci(const std::vector<db::Row>& righe, bool codice) {
  std::vector<Voce> out;
  out.reserve(righe.size());
  for (const db::Row& r : righe) out.push_back(voce(r, codice));
  return out;
}

// The same condition runs on both tables, so it may name only columns that both have. It is joined
// into the SQL as text, so callers pass fixed wording and bind the values. When both tables use
// the entry, Attivita is the one reported.
Uso uso(const db::Connection& c, const QString& condizione, const QVariantList& valori) {
  if (c.first("SELECT 1 FROM Attivita WHERE " + condizione, valori)) return Uso::Attivita;
  if (c.first("SELECT 1 FROM Agenda WHERE " + condizione, valori)) return Uso::Agenda;
  return Uso::Libero;
}

}  // namespace

// The description is built once, on first use, and every caller shares the same constant object.
const shell::TabellaCodici& tabellaTipi() {
  static const shell::TabellaCodici t{shell::cnDbBrixo, "TipoAttivita", "key", "seque"};
  return t;
}

const shell::TabellaCodici& tabellaCodici() {
  static const shell::TabellaCodici t{shell::cnDbBrixo, "AttivitaCod", "key", "seque"};
  return t;
}

std::vector<Voce> caricaTipi() { return voci(shell::caricaTabella(tabellaTipi()), false); }

std::vector<Voce> caricaCodici(qint64 tipo) {
  // With no type chosen the answer is an empty list, without a query.
  if (tipo == 0) return {};
  return voci(shell::caricaTabella(tabellaCodici(), "TipoAttivita = ?", {tipo}), true);
}

// The key breaks ties between equal seque values, so the order stays the same from one call to the
// next.
std::vector<Voce> elencoTipi() { return voci(cn().query("SELECT * FROM TipoAttivita ORDER BY seque, key"), false); }

std::vector<Voce> elencoCodici(qint64 tipo) {
  return voci(cn().query("SELECT * FROM AttivitaCod WHERE TipoAttivita = ? ORDER BY seque, key", {tipo}), true);
}

std::vector<Voce> elencoConsulenti() {
  std::vector<Voce> out;
  for (const db::Row& r : cn().query("SELECT cod, nome FROM Consulenti ORDER BY seque, cod"))
    out.push_back({r.integer("cod"), r.text("nome"), 0, 0});
  // The sequence only orders the query; the last two fields are filled with 0 and carry no
  // information here.
  return out;
}

std::vector<Voce> elencoUffici() {
  std::vector<Voce> out;
  for (const db::Row& r : cn().query("SELECT coduff, descriz FROM Ufficio ORDER BY seque, coduff"))
    out.push_back({r.integer("coduff"), r.text("descriz"), 0, 0});
  return out;
}

std::optional<NuovoTipo> inserisciTipo(const QString& descr) {
  const db::Connection c = cn();
  db::Transaction tx(c);
  const std::optional<int> tipo = shell::inserisciCodice(c, tabellaTipi(), {{"descr", text::trim(descr)}});
  if (!tipo) return std::nullopt;
  // The code needs the key just given to the type: if that is 12, the code is stored with
  // TipoAttivita 12. Both inserts use c, so they fall within tx.
  const std::optional<int> codice =
      shell::inserisciCodice(c, tabellaCodici(), {{"TipoAttivita", *tipo}, {"descr", QString(kNonDefinita)}});
  if (!codice) return std::nullopt;  // rolled back: the type goes too
  c.exec("UPDATE AttivitaCod SET seque = 10 WHERE key = ?", {*codice});  // the type's only code
  tx.commit();
  return NuovoTipo{*tipo, *codice};
}

std::optional<qint64> inserisciCodice(qint64 tipo, const QString& descr) {
  const std::optional<int> c =
      shell::inserisciCodice(tabellaCodici(), {{"TipoAttivita", tipo}, {"descr", text::trim(descr)}});
  if (!c) return std::nullopt;
  return *c;
}

bool modificaTipo(qint64 key, const QString& descr) {
  return cn().exec("UPDATE TipoAttivita SET descr = ? WHERE key = ?", {text::trim(descr), key}) > 0;
}

bool modificaCodice(qint64 key, const QString& descr) {
  return cn().exec("UPDATE AttivitaCod SET descr = ? WHERE key = ?", {text::trim(descr), key}) > 0;
}

Uso cancellaTipo(qint64 tipo) {
  const db::Connection c = cn();
  db::Transaction tx(c);
  // The check runs in the same transaction as the deletions. It looks only at the type, so a
  // record of this type blocks the deletion whatever its code.
  const Uso u = uso(c, "TipoAtt = ?", {tipo});
  if (u != Uso::Libero) return u;
  c.exec("DELETE FROM TipoAttivita WHERE key = ?", {tipo});
  // Without this step the codes would stay behind, pointing to a type that is gone.
  c.exec("DELETE FROM AttivitaCod WHERE TipoAttivita = ?", {tipo});
  tx.commit();
  return Uso::Libero;
}

Uso cancellaCodice(qint64 codice, qint64 tipo) {
  const db::Connection c = cn();
  db::Transaction tx(c);
  // A record counts as a use only when code and type both match: for code 7 of type 3, a record
  // with code 7 and type 4 does not block. The values must keep the order of the two placeholders.
  const Uso u = uso(c, "codattivita = ? AND TipoAtt = ?", {codice, tipo});
  if (u != Uso::Libero) return u;
  c.exec("DELETE FROM AttivitaCod WHERE key = ?", {codice});
  tx.commit();
  return Uso::Libero;
}

}  // namespace agenda
