// Tables of the portfolios and their holders.
#include "schema/Catalog.h"

namespace schema::catalog::portfolios {

std::vector<Table> main() {
  std::vector<Table> t;
  t.push_back({"Portafogli",
               {{"codPort", Type::Long, 0, true},
                {"titoloPort", Type::Text, 50},
                {"oggetto", Type::Text, 60},
                {"stato", Type::Long, 0, false, true, "0"},
                {"dataStato", Type::Date},
                {"datapertura", Type::Date},
                // 0 "Solo Globale", 1 "Solo Prodotti", 2 "Totale"
                {"tipoGestione", Type::Long, 0, false, true, "2"},
                {"tipologia", Type::Long, 0, false, true, "0"},
                {"consuTitolare", Type::Long, 0, false, true, "0"},
                {"bancaIst", Type::Long, 0, false, true, "0"},
                {"paese", Type::Text, 2},
                {"cineur", Type::Text, 2},
                {"cin", Type::Text, 1},
                {"cab", Type::Text, 5},
                {"cc", Type::Text, 16},
                {"sede", Type::Text, 40},
                {"codcomu", Type::Text, 4},
                {"NDG", Type::Text, 16},
                {"freqReport", Type::Long, 0, false, true, "0"},
                {"Superpra", Type::Text, 8},
                {"clienteRif", Type::Long, 0, false, true, "0"},
                {"flagCopia", Type::Long, 0, false, true, "0"},
                {"keyIncarico", Type::Long, 0, false, true, "0"},
                {"keyIndicePers", Type::Long, 0, false, true, "0"}},
               {"codPort"},
               {{"titoloPort", {"titoloPort"}, false}},
               {}});
  t.push_back({"portNom",
               {{"codPort", Type::Long, 0, true},
                {"cnom", Type::Long, 0, true},
                {"perc", Type::Double, 0, false, true, "0"},
                {"qualifica", Type::Long, 0, false, true, "0"},
                {"parentela", Type::Long, 0, false, true, "0"},
                {"datini", Type::Date},
                {"datfin", Type::Date}},
               {},
               {{"cnom", {"cnom"}, false}, {"codPort", {"codPort"}, false}},
               {}});
  return t;
}

}  // namespace schema::catalog::portfolios
