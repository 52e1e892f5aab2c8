/*
 * Moves investor profiles between the Profilo struct and the Profili table. Inserting and
 * rewriting share one column map, and reading turns its placeholder for a missing signature back
 * into an invalid date. Both of these writes open a transaction, look for a clash, write and
 * commit last, so an early return stores nothing. Un-signing and deletion are single statements
 * that report whether a row was touched.
 */
#include "allocation/ArchivioProfili.h"

#include <QVariantMap>

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"

namespace allocation {

namespace {

db::Connection cn() { return db::Connection(shell::cnDbBrixo); }

QVariantMap colonne(const Profilo& p) {
  QVariantMap v;
  v["codNom"] = p.codNom;
  v["dataComp"] = p.dataComp;
  v["firmato"] = p.firmato() ? 1 : 0;
  v["dataFirma"] = p.firmato() ? p.dataFirma : text::noDate();
  v["codTipologia"] = p.codTipologia;
  v["note"] = text::trim(p.note);
  // The name of each answer group is also its column name, here and in leggiProfilo, so renaming a
  // group means renaming the column.
  for (int g = 0; g < kNumGruppi; ++g) v[gruppo(g).nome] = p.risposte[g];
  return v;
}

// The excluded key keeps a profile from clashing with itself when it is rewritten; a new row
// passes 0.
bool altroProfiloAllaData(qint64 codNom, const QDate& data, qint64 escluso) {
  return cn().first("SELECT key FROM Profili WHERE codNom = ? AND dataComp = ? AND key <> ?",
                    {codNom, data, escluso})
      .has_value();
}

}  // namespace

std::optional<Profilo> leggiProfilo(qint64 key) {
  const auto r = cn().first("SELECT * FROM Profili WHERE key = ?", {key});
  if (!r) return std::nullopt;
  Profilo p;
  p.key = key;
  p.codNom = r->integer("codNom");
  p.dataComp = text::fromIso(r->text("dataComp"));
  const QDate firma = text::fromIso(r->text("dataFirma"));
  if (firma.isValid() && firma != text::noDate()) p.dataFirma = firma;
  p.codTipologia = static_cast<int>(r->integer("codTipologia"));
  p.note = r->text("note");
  for (int g = 0; g < kNumGruppi; ++g) {
    const QString col = gruppo(g).nome;
    const int v = r->isNull(col) ? -1 : static_cast<int>(r->integer(col));
    // Only a box that exists in the group counts: with 2 boxes, 0 and 1 are kept, while 2, a
    // negative value or a null becomes -1.
    p.risposte[g] = (v >= 0 && v < gruppo(g).caselle) ? v : -1;
  }
  return p;
}

EsitoProfilo inserisciProfilo(const Profilo& p, qint64* key) {
  db::Transaction tx(cn());
  if (altroProfiloAllaData(p.codNom, p.dataComp, 0)) return EsitoProfilo::EsisteGia;
  cn().insert("Profili", colonne(p));
  // Reached only after the insert, so on EsisteGia the caller's key keeps its old value.
  if (key) *key = cn().lastInsertId();
  tx.commit();
  return EsitoProfilo::Scritto;
}

EsitoProfilo modificaProfilo(qint64 key, const Profilo& p, const QDate& dataApertura) {
  db::Transaction tx(cn());
  if (p.dataComp != dataApertura && altroProfiloAllaData(p.codNom, p.dataComp, key)) return EsitoProfilo::EsisteGia;
  if (cn().update("Profili", colonne(p), "key = ?", {key}) == 0) return EsitoProfilo::Mancante;
  tx.commit();
  return EsitoProfilo::Scritto;
}

bool annullaFirmaProfilo(qint64 key) {
  return cn().update("Profili", {{"dataFirma", text::noDate()}, {"firmato", 0}}, "key = ?", {key}) > 0;
}

bool eliminaProfilo(qint64 key) { return cn().exec("DELETE FROM Profili WHERE key = ?", {key}) > 0; }

std::vector<LivelloAdeguatezza> livelliAdeguatezza() {
  std::vector<LivelloAdeguatezza> out{{0, "Non definito"}};
  for (const db::Row& r : cn().query("SELECT codTipologia, descr FROM Tipologie ORDER BY seque"))
    out.push_back({static_cast<int>(r.integer("codTipologia")), r.text("descr")});
  return out;
}

}  // namespace allocation
