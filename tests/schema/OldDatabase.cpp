/*
 * Builds the 01.5 main database by bending copies of the earlier release's tables, then creates
 * and fills them in one transaction, over a connection of its own that is closed before returning.
 */
#include "tests/schema/OldDatabase.h"

#include <algorithm>

#include "platform/db/Db.h"
#include "schema/Schema.h"
#include "schema/Upgrade.h"

namespace schematest {

void creaDatabase15(const QString& path, const QString& data) {
  const QString name = "old-main";
  {
    db::OpenOptions create;
    create.create = true;
    db::Connection cn = db::open(name, path, create);
    db::Transaction tx(cn);
    for (schema::Table t : schema::tabelleRilascioPrecedente()) {
      for (QVariantMap& row : t.rows) {
        if (t.name == "StatoPort" && row.value("codStato").toInt() == 3) row["stato"] = QVariant();
        if (t.name == "Versione") {
          row["versione"] = "01.5";
          row["data"] = data;
        }
      }
      // Comes before insertRows, so a state such as 4 is never written and needs no delete
      // afterwards.
      if (t.name == "StatoPort")
        t.rows.erase(std::remove_if(t.rows.begin(), t.rows.end(),
                                    [](const QVariantMap& r) { return r.value("codStato").toInt() > 3; }),
                     t.rows.end());
      schema::createTable(cn, t);
      schema::insertRows(cn, t);
    }
    // Key 25 is the type the upgrade tests expect on a converted bond.
    cn.exec("INSERT INTO ProdottiTipologia (key, descr) VALUES (25, 'Titoli di Stato')");
    tx.commit();
  }
  db::close(name);
}

}  // namespace schematest
