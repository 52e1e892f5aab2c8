/*
 * Combines two sources to tell who is at work: the `accspe` mark in a workstation's row and the
 * presence its running program holds on the same database file. The list and the edits go through
 * cnDbBrixo, while altriAlLavoro opens the file it is given under a connection name of its own and
 * closes it again. Only altriAlLavoro turns database errors into a result; the other functions let
 * them through.
 */
#include "shell/Terminali.h"

#include <QFileInfo>

#include "platform/db/Db.h"
#include "platform/db/Messaggi.h"
#include "platform/db/Presence.h"
#include "platform/settings/Settings.h"
#include "platform/text/Text.h"
#include "schema/Schema.h"
#include "shell/Databases.h"
#include "shell/State.h"
#include "shell/Workstation.h"

namespace shell {
namespace {
db::Connection cn() { return db::Connection(cnDbBrixo); }

// Another program holds the workstation's presence on the database open on `cn`, or it cannot
// be told (the row counts by its mark alone).
bool presenzaAltrui(const db::Connection& cn, const QString& nuterm) {
  return db::presenceOf(cn.path(), text::trim(nuterm)) != db::Presence::Absent;
}
}  // namespace

QStringList terminaliAlLavoro(const db::Connection& cn, const QString& tranne) {
  QStringList nomi;
  for (const db::Row& r :
       cn.query("SELECT nuterm, descr FROM terminali WHERE accspe <> 0 AND nuterm <> ? ORDER BY cod, rowid", {tranne})) {
    if (!presenzaAltrui(cn, r.text("nuterm"))) continue;
    const QString nome = text::trim(r.text("descr"));
    nomi << (nome.isEmpty() ? text::trim(r.text("nuterm")) : nome);
  }
  return nomi;
}

AltriAlLavoro altriAlLavoro(const QString& database, const QString& tranne) {
  AltriAlLavoro a;
  if (!QFileInfo(database).isFile()) return a;
  const char* nome = "terminali al lavoro";
  try {
    const db::Connection c =
        db::open(nome, database, {.password = settings::text(settings::kDatabasePassword), .readOnly = true});
    if (c.tableExists("terminali")) a.terminali = terminaliAlLavoro(c, tranne);
  } catch (const db::Error& e) {
    // Any other error leaves `occupato` false. The list is then empty too, because
    // terminaliAlLavoro throws before its result is assigned.
    a.occupato = e.number() == db::err::kHeldByOther || db::isBusy(e);
  }
  // Reached after success and failure alike, once `c` has gone out of scope.
  db::close(nome);
  if (!a.terminali.isEmpty() && !db::presenceUsable(database))
    a.presenze = db::presenceMessage(database, "cartella dei dati");
  return a;
}

std::vector<Terminale> elencoTerminali() {
  const db::Connection principale = cn();
  std::vector<Terminale> out;
  for (const db::Row& r : principale.query("SELECT nuterm, descr, accspe FROM terminali ORDER BY cod, rowid")) {
    // `stato` starts as Spento, and a row with `accspe` 0 keeps it.
    Terminale t{r.text("nuterm"), r.text("descr"), static_cast<int>(r.integer("accspe"))};
    // This program's own presence is not seen from here: its row is at work by its own word.
    const bool questo = text::trim(t.nuterm) == terminaleAlLavoro() && state().databaseAlLavoro == principale.path();
    if (t.accspe != 0)
      t.stato = questo || presenzaAltrui(principale, t.nuterm) ? StatoTerminale::Acceso : StatoTerminale::NonChiuso;
    out.push_back(std::move(t));
  }
  return out;
}

bool esisteTerminale(const QString& nuterm) {
  return cn().first("SELECT nuterm FROM terminali WHERE nuterm = ?", {nuterm}).has_value();
}

void cancellaTerminale(const QString& nuterm) { cn().exec("DELETE FROM terminali WHERE nuterm = ?", {nuterm}); }

bool rinominaTerminale(const QString& nuterm, const QString& nome) {
  const QString descr = text::trim(nome);
  if (descr.isEmpty()) throw db::Error(db::err::kZeroLength, "Devi fornire un nome!");
  schema::checkValues(schema::DbFile::Main, "terminali", {{"descr", descr}});
  db::Transaction tx(cn());
  // cn() names the same connection each time, so this check and the UPDATE fall inside the
  // transaction `tx` opened. Returning here leaves it uncommitted with nothing written.
  if (!esisteTerminale(nuterm)) return false;
  cn().exec("UPDATE terminali SET descr = ? WHERE nuterm = ?", {descr, nuterm});
  tx.commit();
  return true;
}

int spegniTerminali() {
  const std::vector<Terminale> tutti = elencoTerminali();
  for (const Terminale& t : tutti) {
    db::Transaction tx(cn());
    cn().exec("UPDATE terminali SET accspe = 0 WHERE nuterm = ?", {t.nuterm});
    tx.commit();
  }
  // Counts the rows visited, those already at 0 included.
  return static_cast<int>(tutti.size());
}

}  // namespace shell
