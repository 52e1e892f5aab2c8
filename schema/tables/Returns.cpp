// Tables of the global return views.
#include "schema/Catalog.h"

namespace schema::catalog::returns {

std::vector<Table> main() {
  std::vector<Table> t;
  // Global values of a portfolio recorded by the user at dates.
  t.push_back({"Deptito",
               {{"keydep", Type::Counter},
                {"codport", Type::Long, 0, false, true, "0"},
                {"datadep", Type::Date, 0, true},
                {"valore", Type::Double, 0, false, true, "0"}},
               {},
               {{"portData", {"codport", "datadep"}, false}},
               {}});
  return t;
}

}  // namespace schema::catalog::returns
