// Tables of the client registry and of the advisors.
#include "schema/Catalog.h"

namespace schema::catalog::clients {

std::vector<Table> main() {
  std::vector<Table> t;

  // The advisors; code 1 is the office holder.
  t.push_back({"Consulenti",
               {{"cod", Type::Long, 0, true},
                {"nome", Type::Text, 40},
                {"funz", Type::Text, 20},
                {"aggnom", Type::Long},
                {"tariint", Type::Double},
                {"tariest", Type::Double},
                {"fattu", Type::Short},
                {"pratica", Type::Text, 1},
                {"lettera", Type::Short},
                {"seque", Type::Long},
                {"firma", Type::Text, 50},
                {"NotaAsset", Type::Memo},
                {"riga1", Type::Text, 255},
                {"riga2", Type::Text, 255},
                {"riga3", Type::Text, 255},
                {"NotaAltri", Type::Memo}},
               {"cod"},
               {},
               {QVariantMap{{"cod", 1}, {"nome", "Titolare"}, {"funz", " "}, {"pratica", "S"}, {"seque", 10}}}});

  // One row per name (a person or a company); the code 99999 is reserved.
  t.push_back({"nomi",
               {{"cnom", Type::Long, 0, true},
                {"nom", Type::Text, 20},
                {"nodi", Type::Text, 1},
                {"cog", Type::Text, 40},
                {"prof", Type::Long},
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
                {"attiv", Type::Long},
                {"iva", Type::Text, 11},
                {"fax", Type::Text, 30},
                {"TipoClass", Type::Short},
                {"indalt", Type::Text, 1},
                {"atto", Type::Text, 50},
                {"stafis", Type::Text, 50},
                {"prg", Type::Long}},
               {},
               {{"cnomID", {"cnom"}, true}, {"cogID", {"cog"}, false}},
               {}});

  // Additional data of a name, one row per kind of note ("P", "A", "N"); the identity
  // document's dates ("1899-01-01" for none), authority and city sit on each row.
  t.push_back({"nomiagg",
               {{"codnom", Type::Long, 0, true},
                {"tiponota", Type::Text, 1, true},
                {"desnota", Type::Text, 70},
                {"datascad", Type::Date},
                {"dataEmissione", Type::Date},
                {"autorita", Type::Text, 120},
                {"cittaEmittente", Type::Text, 120}},
               {},
               {{"codagg", {"codnom", "tiponota"}, true}},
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
