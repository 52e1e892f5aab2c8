// Tables of the asset-allocation proposals.
#include "schema/Catalog.h"

namespace schema::catalog::allocation {

std::vector<Table> main() {
  std::vector<Table> t;
  t.push_back({"AssetElementi",
               {{"key", Type::Counter},
                {"keyTestata", Type::Long, 0, false, true, "0"},
                {"codPort", Type::Long, 0, false, true, "0"},
                {"nProg", Type::Long, 0, false, true, "0"},
                {"codProd", Type::Long, 0, false, true, "0"},
                {"quote", Type::Double, 0, false, true, "0"},
                {"importo", Type::Double, 0, false, true, "0"},
                {"note", Type::Memo},
                {"flagAcqVend", Type::Short, 0, false, true, "0"},
                {"volatilita", Type::Double, 0, false, true, "0"},
                {"valorePrec", Type::Double, 0, false, true, "0"},
                {"CTVPrec", Type::Double, 0, false, true, "0"},
                {"variazionePrec", Type::Double, 0, false, true, "0"},
                {"REGPrec", Type::Double, 0, false, true, "0"}},
               {},
               {{"keyTestata", {"keyTestata"}, false}, {"codProd", {"codProd"}, false}},
               {}});
  return t;
}

}  // namespace schema::catalog::allocation
