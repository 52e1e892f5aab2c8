// Staging tables of the report database template rapBrixo.mdb: each print empties and
// refills its own table, and its report reads it.
#include "schema/Catalog.h"

namespace schema::catalog::reports {

std::vector<Table> staging() {
  std::vector<Table> t;

  // The phone book: one row per printed line; rows in the order of nuri, a page per nugru.
  t.push_back({"stagruppo",
               {{"rigo", Type::Text, 255}, {"nugru", Type::Long}, {"nuri", Type::Long}, {"Data", Type::Date}},
               {},
               {{"nuri", {"nuri"}}},
               {}});

  return t;
}

}  // namespace schema::catalog::reports
