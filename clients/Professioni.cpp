/*
 * Keeps the table of professions: loading also renumbers `seque`, while inserting and changing
 * pass their texts through valori before opening a transaction. A new row gets the lowest free
 * code and a high `seque` that the next load replaces. Call professioneInUso before
 * cancellaProfessione, which deletes without asking.
 */
#include "clients/Professioni.h"

#include <optional>

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "schema/Schema.h"
#include "shell/Databases.h"

namespace clients {
namespace {
db::Connection cn() { return db::Connection(shell::cnDbBrixo); }
QString oBlank(const QString& s) { return s.isEmpty() ? QString(" ") : s; }

// The values of a profession as stored; a blank description and texts or a kind that do not
// fit their columns are refused (db::Error with the message to show).
QVariantMap valori(const QString& prof, const QString& profrid, const QString& dino) {
  // The trimmed text serves only for this test: a description with blanks around it is stored as
  // typed and trimmed when the list is loaded.
  if (text::trim(prof).isEmpty()) throw db::Error(db::err::kZeroLength, "Manca la descrizione");
  const QVariantMap v{{"prof", prof}, {"profrid", oBlank(profrid)}, {"dino", dino}};
  schema::checkValues(schema::DbFile::Main, "professioni", v);
  return v;
}

// The lowest free code, read inside the caller's transaction.
std::optional<int> primoCodiceLibero(const db::Connection& db) {
  // Codes are tried one by one, so gaps left by deletions are used again: with 1, 2 and 4 taken
  // the answer is 3.
  for (int codice = 1; codice <= kMaxCodiceProfessione; ++codice)
    if (!db.first("SELECT codpro FROM professioni WHERE codpro = ?", {codice})) return codice;
  return std::nullopt;
}
}  // namespace

ElencoProfessioni caricaProfessioni() {
  ElencoProfessioni out;
  db::Connection db = cn();
  db::Transaction tx(db);
  db.forEach("SELECT * FROM professioni ORDER BY dino DESC, seque", {}, [&](const db::Row& r) {
    // Tested before the row is added: exactly 299 rows leave `troncato` false, and only a 300th
    // sets it and stops the reading.
    if (static_cast<int>(out.righe.size()) == kMaxRigheProfessioni) {
      out.troncato = true;
      return false;
    }
    out.righe.push_back({static_cast<int>(r.integer("codpro")), text::trim(r.text("prof")),
                         r.isNull("profrid") ? QString(" ") : text::trim(r.text("profrid")),
                         r.isNull("dino") ? QString(" ") : text::trim(r.text("dino"))});
    return true;
  });
  // Renumbering waits until the reading has ended, so the rows do not change under the order they
  // are read in. The first row gets 10 and the 299th 2990; rows beyond the limit keep their old
  // `seque`.
  for (size_t i = 0; i < out.righe.size(); ++i)
    db.exec("UPDATE professioni SET seque = ? WHERE codpro = ?", {int((i + 1) * 10), out.righe[i].codpro});
  tx.commit();
  return out;
}

// A proposal to show, not a reservation: inserisciProfessione chooses again and may return another
// code.
int codiceLiberoProfessione() { return primoCodiceLibero(cn()).value_or(kMaxCodiceProfessione); }

int inserisciProfessione(const QString& prof, const QString& profrid, const QString& dino) {
  const QVariantMap v = valori(prof, profrid, dino);
  db::Connection db = cn();
  db::Transaction tx(db);
  // Chosen inside the transaction: another workstation cannot take the same code meanwhile.
  const std::optional<int> codice = primoCodiceLibero(db);
  if (!codice)
    throw db::Error(db::err::kDuplicateKey, QString("Tutti i codici delle professioni, da 1 a %1, sono in uso: "
                                                    "cancella una professione per inserirne una nuova.")
                                                .arg(kMaxCodiceProfessione));
  db.exec("INSERT INTO professioni (codpro, prof, profrid, dino, seque) VALUES (?, ?, ?, ?, ?)",
          {*codice, v["prof"], v["profrid"], v["dino"], kSequenzaNuovaRiga});
  tx.commit();
  return *codice;
}

bool esisteProfessione(int codpro) {
  return cn().first("SELECT codpro FROM professioni WHERE codpro = ?", {codpro}).has_value();
}

// A code without a row changes nothing and raises no error; esisteProfessione tells the two cases
// apart beforehand.
void modificaProfessione(int codpro, const QString& prof, const QString& profrid, const QString& dino) {
  const QVariantMap v = valori(prof, profrid, dino);
  db::Connection db = cn();
  db::Transaction tx(db);
  db.exec("UPDATE professioni SET prof = ?, profrid = ?, dino = ? WHERE codpro = ?",
          {v["prof"], v["profrid"], v["dino"], codpro});
  tx.commit();
}

bool professioneInUso(int codpro) {
  return cn().first("SELECT cnom FROM nomi WHERE prof = ? LIMIT 1", {codpro}).has_value();
}

void cancellaProfessione(int codpro) { cn().exec("DELETE FROM professioni WHERE codpro = ?", {codpro}); }

}  // namespace clients
