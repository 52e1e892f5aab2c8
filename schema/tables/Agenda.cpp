// Tables of the appointments and of the activities, with the activity codes.
#include "schema/Catalog.h"

namespace schema::catalog::agenda {

std::vector<Table> main() {
  std::vector<Table> t;
  t.push_back({"Agenda",
               {{"key", Type::Counter},
                {"data", Type::Date},
                {"ora", Type::Time},
                {"respo", Type::Long},
                {"codNome", Type::Long},
                {"codattivita", Type::Short},
                {"TipoAtt", Type::Short},
                {"luogo", Type::Long},
                {"descr", Type::Text, 70},
                {"nota", Type::Memo},
                {"codIncarico", Type::Long, 0, false, true, "0"},
                {"IncontroAnno", Type::Short, 0, false, true, "0"},
                {"CodPorta", Type::Long}},
               {},
               {{"codattivita", {"codattivita"}, false},
                {"codnome", {"codNome"}, false},
                {"respo", {"respo"}, false},
                {"tipoatt", {"TipoAtt"}, false}},
               {}});

  t.push_back({"Attivita",
               {{"respo", Type::Long},
                {"data", Type::Date},
                {"orainiz", Type::Time},
                {"orafine", Type::Time},
                {"codNome", Type::Long},
                {"TipoAtt", Type::Short},
                {"codattivita", Type::Short},
                {"durata", Type::Text, 10},
                {"SF", Type::Text, 1},
                {"Anticipazioni", Type::Double},
                {"Spese", Type::Double},
                {"luogo", Type::Long},
                {"descr", Type::Text, 70},
                {"nota", Type::Memo},
                {"codIncarico", Type::Long},
                {"IncontroAnno", Type::Short, 0, false, true, "0"},
                {"key", Type::Counter},
                {"CodPorta", Type::Long}},
               {},
               {{"codnome", {"codNome"}, false},
                {"codattivita", {"codattivita"}, false},
                {"respo", {"respo"}, false},
                {"TipoAtt", {"TipoAtt"}, false}},
               {}});

  t.push_back({"AttivitaCod",
               {{"key", Type::Short, 0, true},
                {"TipoAttivita", Type::Short},
                {"seque", Type::Short},
                {"descr", Type::Text, 50}},
               {"key"},
               {},
               {}});
  return t;
}

}  // namespace schema::catalog::agenda
