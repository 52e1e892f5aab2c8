/*
 * Keeps the list of personal activities in `Attper`: loading, adding, changing, deleting and
 * telling which names use one. Loading also writes, because it renumbers `seque`, so a row just
 * added with a high value gets its regular place at the next load. Descriptions go through one
 * shared check before they are written, and refusals reach the caller as db::Error.
 */
#include "clients/AttivitaPersonali.h"

#include "clients/Professioni.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "schema/Schema.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"

namespace clients {
namespace {
db::Connection cn() { return db::Connection(shell::cnDbBrixo); }

// The description as stored; a blank one or one longer than its column is refused.
QString descrizione(const QString& descr) {
  const QString d = text::trim(descr);
  if (d.isEmpty()) throw db::Error(db::err::kZeroLength, "Manca la descrizione");
  schema::checkValues(schema::DbFile::Main, "Attper", {{"descr", d}});
  return d;
}

// The lowest free code, read inside the caller's transaction.
std::optional<int> primoCodiceLibero(const db::Connection& db) {
  // One query per code, stopping at the first gap: with 1, 2 and 4 in use it returns 3. Codes of
  // deleted activities are therefore used again.
  for (int codice = 1; codice <= kMaxCodiceAttivita; ++codice)
    if (!db.first("SELECT cod FROM Attper WHERE cod = ?", {codice})) return codice;
  return std::nullopt;
}
}  // namespace

std::vector<AttivitaPersonale> caricaAttivitaPersonali() {
  std::vector<AttivitaPersonale> out;
  db::Connection db = cn();
  db::Transaction tx(db);
  for (const db::Row& r : db.query("SELECT cod, descr FROM Attper ORDER BY seque"))
    out.push_back({static_cast<int>(r.integer("cod")), text::trim(r.text("descr"))});
  // Stored values 10, 20, 22222 become 10, 20, 30. Rows added since the last load share one
  // `seque`, and this gives each its own.
  for (size_t i = 0; i < out.size(); ++i)
    db.exec("UPDATE Attper SET seque = ? WHERE cod = ?", {int((i + 1) * 10), out[i].cod});
  tx.commit();
  return out;
}

// Only a proposal, since nothing is reserved: the insertion searches again and may end up with
// another code. A result of 150 can also mean that no code is free.
int codiceLiberoAttivita() { return primoCodiceLibero(cn()).value_or(kMaxCodiceAttivita); }

int inserisciAttivitaPersonale(const QString& descr) {
  const QString d = descrizione(descr);
  db::Connection db = cn();
  db::Transaction tx(db);
  // Chosen inside the transaction: another workstation cannot take the same code meanwhile.
  const std::optional<int> codice = primoCodiceLibero(db);
  if (!codice)
    throw db::Error(db::err::kDuplicateKey, QString("Tutti i codici delle attività personali, da 1 a %1, sono in "
                                                    "uso: cancella un'attività per inserirne una nuova.")
                                                .arg(kMaxCodiceAttivita));
  // With at most 150 codes, renumbering reaches 1500 at the highest, so 22222 sorts after every
  // renumbered row.
  db.exec("INSERT INTO Attper (cod, descr, seque) VALUES (?, ?, ?)", {*codice, d, kSequenzaNuovaRiga});
  tx.commit();
  return *codice;
}

bool esisteAttivitaPersonale(int cod) {
  return cn().first("SELECT cod FROM Attper WHERE cod = ?", {cod}).has_value();
}

void modificaAttivitaPersonale(int cod, const QString& descr) {
  cn().exec("UPDATE Attper SET descr = ? WHERE cod = ?", {descrizione(descr), cod});
}

UsoAttivita usoAttivitaPersonale(int cod) {
  UsoAttivita uso;
  // Two rows are enough to tell one name from several, so the count stops at 2 and the name is
  // filled in only when it is the single one.
  const std::vector<db::Row> righe = cn().query("SELECT cog, nom FROM nomi WHERE attiv = ? LIMIT 2", {cod});
  uso.nomi = static_cast<int>(righe.size());
  if (uso.nomi == 1) {
    uso.cog = righe[0].text("cog");
    uso.nom = righe[0].text("nom");
  }
  return uso;
}

// Use by names is not checked here; a caller that cares asks usoAttivitaPersonale first.
void cancellaAttivitaPersonale(int cod) { cn().exec("DELETE FROM Attper WHERE cod = ?", {cod}); }

}  // namespace clients

namespace clients {
QString descrAttPer(const QString& cod) {
  try {
    return shell::descrAttPer(cod);
  } catch (const db::Error&) {  // not a number: no activity
    return QString();
  }
}
}  // namespace clients
