// Tables of the appointments and of the activities.
#include "schema/Catalog.h"

namespace schema::catalog::agenda {

std::vector<Table> main() {
  std::vector<Table> t;

  // One row per appointment; ora is a time of day in whole minutes.
  t.push_back({"Agenda",
               {{"key", Type::Counter},
                {"data", Type::Date},
                {"ora", Type::Time},
                {"respo", Type::Long},
                {"codNome", Type::Long},
                {"codattivita", Type::Long},
                {"TipoAtt", Type::Long},
                {"luogo", Type::Long},
                {"descr", Type::Text, 70},
                {"nota", Type::Memo},
                {"codIncarico", Type::Long, 0, false, true, "0"},
                {"IncontroAnno", Type::Short, 0, false, true, "0"},
                {"CodPorta", Type::Long}},
               {},
               {{"primarykey", {"key"}, true},
                {"codattivita", {"codattivita"}, false},
                {"codnome", {"codNome"}, false},
                {"respo", {"respo"}, false},
                {"tipoatt", {"TipoAtt"}, false}},
               {}});

  // One row per activity done; orainiz and orafine are times of day in whole minutes,
  // durata the minutes as digits.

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

  // The activity types; each code of AttivitaCod belongs to one of them.
  // Keys 1 to 150; the unique index primarykey is the one the save's index check expects. A
  // new database holds one type with its one code, so that every entry has a type and a code.
  t.push_back({"TipoAttivita",
               {{"key", Type::Short, 0, true}, {"seque", Type::Short}, {"descr", Type::Text, 50}},
               {"key"},
               {{"primarykey", {"key"}, true}},
               {{{"key", 1}, {"seque", 10}, {"descr", "NON DEFINITA"}}}});

  // Code keys are unique over the whole table, not per type.
  t.push_back({"AttivitaCod",
               {{"key", Type::Short, 0, true},
                {"TipoAttivita", Type::Short},
                {"seque", Type::Short},
                {"descr", Type::Text, 50}},
               {"key"},
               {{"primarykey", {"key"}, true}},
               {{{"key", 1}, {"TipoAttivita", 1}, {"seque", 10}, {"descr", "NON DEFINITA"}}}});
  return t;
}

}  // namespace schema::catalog::agenda
