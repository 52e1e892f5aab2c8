// Tables of the document archive: the documents and the document types.
#include "schema/Catalog.h"

namespace schema::catalog::documents {

std::vector<Table> main() {
  std::vector<Table> t;
  t.push_back({"Documenti",
               {{"cnom", Type::Text, 6},
                {"prodoc", Type::Text, 5},
                {"datdoc", Type::Date},
                {"desdoc", Type::Text, 50},
                {"patdoc", Type::Text, 255},
                {"exten", Type::Text, 10},
                {"blocco", Type::Text, 1},
                {"keyNome", Type::Long},
                {"keyPort", Type::Long},
                {"keyIncarico", Type::Long},
                {"keyTipo", Type::Long},
                {"keyDocContratto", Type::Long, 0, false, true, "0"}},
               {},
               {{"cnom", {"cnom"}, false}, {"inddoc", {"cnom", "prodoc"}, true}},
               {}});
  t.push_back({"CartelleDoc",
               {{"Keycartella", Type::Short, 0, true}, {"descartella", Type::Text, 50}, {"seque", Type::Short}},
               {"Keycartella"},
               {},
               {}});
  return t;
}

}  // namespace schema::catalog::documents
