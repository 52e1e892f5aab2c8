// Tables of the imports kept in the main database.
#include "schema/Catalog.h"

namespace schema::catalog::imports {

std::vector<Table> main() {
  // The user's synonyms: a title as a statement writes it, and the product it stands for.
  // No index: every lookup takes the rows whose title matches, without regard to case.
  return {{"myConverti",
           {{"KeyProd", Type::Long, 0, false, true, "0"}, {"TitoloF", Type::Text, 255}},
           {},
           {},
           {QVariantMap{{"KeyProd", 3000000}, {"TitoloF", kTitoloPCT}}}}};
}

}  // namespace schema::catalog::imports
