// Tables that the upgrades of the main database create for their own sake.
#include "schema/Catalog.h"

namespace schema::catalog::upgrades {

std::vector<Table> main() {
  std::vector<Table> t;
  t.push_back({"IncarichiDocumenti",
               {{"Key", Type::Counter},
                {"keyTipoDocContratto", Type::Long, 0, false, true, "0"},
                {"Data", Type::Text, 12, false, false}},
               {},
               {},
               {}});
  t.push_back({"Allineamento", {{"key", Type::Long}, {"Data", Type::Date}, {"flag", Type::Short}}, {}, {}, {}});
  return t;
}

}  // namespace schema::catalog::upgrades
