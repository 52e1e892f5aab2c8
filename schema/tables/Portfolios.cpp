// Tables of the portfolios.
#include "schema/Catalog.h"

namespace schema::catalog::portfolios {

std::vector<Table> main() {
  std::vector<Table> t;
  t.push_back({"Portafogli",
               {{"codPort", Type::Long, 0, true},
                {"titoloPort", Type::Text, 50},
                {"oggetto", Type::Text, 60},
                {"stato", Type::Short},
                {"dataStato", Type::Date},
                {"datapertura", Type::Date},
                {"tipoGestione", Type::Short},
                {"tipologia", Type::Short},
                {"consuTitolare", Type::Long},
                {"bancaIst", Type::Long},
                {"paese", Type::Text, 2},
                {"cineur", Type::Text, 2},
                {"cin", Type::Text, 1},
                {"cab", Type::Text, 5},
                {"cc", Type::Text, 16},
                {"sede", Type::Text, 40},
                {"codcomu", Type::Text, 4},
                {"NDG", Type::Text, 16},
                {"freqReport", Type::Short},
                {"Superpra", Type::Text, 8},
                {"clienteRif", Type::Long},
                {"flagCopia", Type::Long},
                {"keyIncarico", Type::Long, 0, false, true, "0"},
                {"keyIndicePers", Type::Long}},
               {"codPort"},
               {{"codPort", {"codPort"}, true},
                {"titoloPort", {"titoloPort"}, false},
                {"consuTitolare", {"consuTitolare"}, false}},
               {}});
  return t;
}

}  // namespace schema::catalog::portfolios
