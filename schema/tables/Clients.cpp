// Tables of the client reference data and of the client registry: names, advisers,
// professions and personal activities.
#include "schema/Catalog.h"

namespace schema::catalog::clients {

std::vector<Table> main() {
  std::vector<Table> t;

  t.push_back({"nomi",
               {{"cnom", Type::Long, 0, true},
                {"nom", Type::Text, 20},
                {"nodi", Type::Text, 1},
                {"cog", Type::Text, 40},
                {"prof", Type::Short},
                {"dana", Type::Date},
                {"indi", Type::Text, 30},
                {"citta", Type::Text, 40},
                {"luna", Type::Text, 40},
                {"codcomu", Type::Text, 4},
                {"codnas", Type::Text, 4},
                {"sesso", Type::Text, 1},
                {"cap", Type::Text, 5},
                {"tel", Type::Text, 30},
                {"prov", Type::Text, 2},
                {"codfis", Type::Text, 26},
                {"cellulare", Type::Text, 30},
                {"email", Type::Text, 50},
                {"attiv", Type::Short},
                {"iva", Type::Text, 11},
                {"fax", Type::Text, 30},
                {"TipoClass", Type::Short},
                {"indalt", Type::Text, 1},
                {"atto", Type::Text, 10},
                {"stafis", Type::Text, 10},
                {"prg", Type::Short}},
               {"cnom"},
               {{"cnomID", {"cnom"}, true}, {"cogID", {"cog"}, false}},
               {}});

  t.push_back({"Consulenti",
               {{"cod", Type::Short, 0, true},
                {"nome", Type::Text, 40},
                {"funz", Type::Text, 20},
                {"aggnom", Type::Long},
                {"tariint", Type::Double},
                {"tariest", Type::Double},
                {"fattu", Type::Byte},
                {"pratica", Type::Text, 1},
                {"lettera", Type::Byte},
                {"seque", Type::Long},
                {"firma", Type::Text, 50},
                {"NotaAsset", Type::Memo},
                {"NotaAltri", Type::Memo},
                {"riga1", Type::Text, 255},
                {"riga2", Type::Text, 255},
                {"riga3", Type::Text, 255}},
               {"cod"},
               {},
               {}});

  t.push_back({"professioni",
               {{"codpro", Type::Short, 0, true},
                {"prof", Type::Text, 16},
                {"profrid", Type::Text, 8},
                {"dino", Type::Text, 1},
                {"seque", Type::Short}},
               {"codpro"},
               {{"prof", {"prof"}, false}, {"profrid", {"profrid"}, false}},
               {}});

  t.push_back({"Attper",
               {{"cod", Type::Short, 0, true}, {"descr", Type::Text, 26}, {"seque", Type::Short}},
               {"cod"},
               {},
               {}});
  return t;
}

}  // namespace schema::catalog::clients
