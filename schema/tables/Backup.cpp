// The table of the list of saves (dblista.mdb): one row per workstation, its latest save.
// It has no key and no index: a save looks its workstation's row up and rewrites it.
#include "schema/Catalog.h"

namespace schema::catalog::backup {

std::vector<Table> saveList() {
  return {{"Termsalv",
           {{"nuterm", Type::Text, 10, false, false, "'0'"},
            {"descr", Type::Text, 20},
            {"giorno", Type::Date},
            {"Ora", Type::Time},
            {"verprog", Type::Text, 10},
            {"dtprog", Type::Text, 10},
            {"Tiposal", Type::Text, 10, false, true, "'Fine lav.'"}},
           {},
           {},
           {}}};
}

}  // namespace schema::catalog::backup
