#include "shell/Terminali.h"

#include "platform/db/Db.h"
#include "platform/db/Presence.h"
#include "platform/text/Text.h"
#include "schema/Schema.h"
#include "shell/Databases.h"

namespace shell {
namespace {
db::Connection cn() { return db::Connection(cnDbBrixo); }
}  // namespace

QStringList terminaliAlLavoro(const db::Connection& cn, const QString& tranne) {
  QStringList nomi;
  for (const db::Row& r :
       cn.query("SELECT nuterm, descr FROM terminali WHERE accspe <> 0 AND nuterm <> ? ORDER BY cod, rowid", {tranne})) {
    if (db::presenceOf(cn.path(), text::trim(r.text("nuterm"))) == db::Presence::Absent) continue;
    const QString nome = text::trim(r.text("descr"));
    nomi << (nome.isEmpty() ? text::trim(r.text("nuterm")) : nome);
  }
  return nomi;
}

std::vector<Terminale> elencoTerminali() {
  std::vector<Terminale> out;
  for (const db::Row& r : cn().query("SELECT nuterm, descr, accspe FROM terminali ORDER BY cod, rowid"))
    out.push_back({r.text("nuterm"), r.text("descr"), static_cast<int>(r.integer("accspe"))});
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
  return static_cast<int>(tutti.size());
}

}  // namespace shell
