/*
 * Reads the qualification table in one ordered query and copies each row into a plain struct, so
 * the returned list holds no database object.
 */
#include "portfolios/Qualifiche.h"

#include "platform/db/Db.h"
#include "shell/Databases.h"

namespace portfolios {

std::vector<Qualifica> elencoQualifiche() {
  std::vector<Qualifica> out;
  for (const db::Row& r : db::Connection(shell::cnDbBrixo)
                              .query("SELECT codQualifica, descriz FROM Qualifiche ORDER BY seque, descriz"))
    out.push_back({static_cast<int>(r.integer("codQualifica")), r.text("descriz")});
  return out;
}

}  // namespace portfolios
