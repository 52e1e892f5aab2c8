/*
 * Inserts one investor profile, taking the answer columns from the table itself, and returns the
 * key the database gave it.
 */
#include "app/sample/ProfiliClienti.h"

#include "platform/db/Db.h"

namespace sample {

qint64 profilo(const QString& connection, const Profilo& p) {
  db::Connection cn(connection);
  QVariantMap riga{{"codNom", p.codNom},   {"dataComp", p.dataComp},       {"firmato", p.firmato ? -1 : 0},
                   {"dataFirma", p.dataFirma}, {"codTipologia", p.codTipologia}, {"note", QString()}};
  // riga.contains is case-sensitive: the names above must match the table's spelling, or a column
  // would be added twice.
  for (const QString& c : cn.columns("Profili"))  // the answers
    if (c.compare("key", Qt::CaseInsensitive) != 0 && !riga.contains(c)) riga.insert(c, -1);
  cn.insert("Profili", riga);
  return cn.lastInsertId();
}

}  // namespace sample
