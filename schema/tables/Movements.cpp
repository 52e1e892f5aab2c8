// Tables of the product movements kept in the main database.
#include "schema/Catalog.h"

namespace schema::catalog::movements {

std::vector<Table> main() {
  std::vector<Table> t;
  t.push_back({"PCT",
               {{"key", Type::Counter},
                {"codPort", Type::Long},
                {"descr", Type::Text, 255},
                {"dataAcq", Type::Date},
                {"importoAcq", Type::Double},
                {"dataRimborso", Type::Date},
                {"importoRimborso", Type::Double},
                {"rendimento", Type::Double},
                {"codMovAcquisto", Type::Long},
                {"codMovRimborso", Type::Long}},
               {},
               {{"codPort", {"codPort"}, false}},
               {}});
  return t;
}

}  // namespace schema::catalog::movements
