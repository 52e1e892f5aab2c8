/*
 * Reads the kinships afresh at each call and keeps nothing between calls; an empty table gives an
 * empty list.
 */
#include "clients/Parentele.h"

#include "platform/db/Db.h"
#include "shell/Databases.h"

namespace clients {

std::vector<Parentela> elencoParentele() {
  std::vector<Parentela> out;
  for (const db::Row& r :
       db::Connection(shell::cnDbBrixo).query("SELECT codParentela, descriz FROM Parentele ORDER BY descriz"))
    out.push_back({static_cast<int>(r.integer("codParentela")), r.text("descriz")});
  return out;
}

}  // namespace clients
