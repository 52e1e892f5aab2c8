// The document archive: one row per filed document.
#include "schema/Catalog.h"

namespace schema::catalog::documents {

std::vector<Table> main() {
  std::vector<Table> t;
  // cnom is the owner code: "N", "P", "I" or "V" and the owner's key in five digits; the
  // four key columns hold that key under the owner's kind and 0 elsewhere.
  t.push_back({"Documenti",
               {{"cnom", Type::Text, 6},
                {"prodoc", Type::Text, 5},
                {"datdoc", Type::Date},
                {"desdoc", Type::Text, 50},
                {"patdoc", Type::Text, 255},
                {"exten", Type::Text, 20},
                {"blocco", Type::Text, 1},
                {"keyNome", Type::Long, 0, false, true, "0"},
                {"keyPort", Type::Long, 0, false, true, "0"},
                {"keyTipo", Type::Long, 0, false, true, "0"},
                {"keyDocContratto", Type::Long, 0, false, true, "0"},
                {"keyIncarico", Type::Long, 0, false, true, "0"}},
               {},
               {{"cnom", {"cnom"}, false}, {"inddoc", {"cnom", "prodoc"}, false}},
               {}});
  t.push_back({"CartelleDoc",
               {{"Keycartella", Type::Short, 0, true}, {"descartella", Type::Text, 50}, {"seque", Type::Short}},
               {"Keycartella"},
               {{"idcod", {"Keycartella"}, true}},
               {}});
  return t;
}

}  // namespace schema::catalog::documents
