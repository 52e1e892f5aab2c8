// Tables of the maker's products database, its value packs and the conversion database.
#include "schema/Catalog.h"

namespace schema::catalog::products {
namespace {

Table valoriProdotti() {
  return {"ValoriProdotti",
          {{"data", Type::Date, 0, true}, {"valore", Type::Double}, {"key", Type::Long, 0, true}},
          {},
          {{"keyData", {"key", "data"}, true}, {"data", {"data"}, false}},
          {}};
}

Table ultDataAgg() { return {"UltDataAgg", {{"data", Type::Date}, {"dataInizio", Type::Date}}, {}, {}, {}}; }

}  // namespace

std::vector<Table> catalogue() {
  std::vector<Table> t;
  t.push_back({"Prodotti",
               {{"key", Type::Long, 0, true},
                {"item0", Type::Text, 20},
                {"isin", Type::Text, 12},
                {"descr", Type::Text, 60},
                {"valuta", Type::Text, 3},
                {"tipo", Type::Short},
                {"gestore", Type::Long},
                {"descrGestore", Type::Text, 60},
                {"categoria", Type::Long},
                {"descrCategoria", Type::Text, 60},
                {"flagTlxMot", Type::Short, 0, false, true, "0"},
                {"flagElab", Type::Short, 0, false, true, "0"},
                {"escluso", Type::Text, 1}},
               {"key"},
               {{"isin", {"isin"}, false}},
               {}});
  t.push_back(valoriProdotti());
  t.push_back(ultDataAgg());
  return t;
}

std::vector<Table> valuePack() { return {valoriProdotti(), ultDataAgg()}; }

std::vector<Table> converter() {
  std::vector<Table> t;
  t.push_back({"CONVERTI",
               {{"nr", Type::Long, 0, true},
                {"isin", Type::Text, 12},
                {"keyProd", Type::Long},
                {"Valuta", Type::Text, 3},
                {"tipoProd", Type::Short},
                {"Titolo", Type::Text, 255},
                {"TitoloBrixo", Type::Text, 255}},
               {"nr"},
               {},
               {}});
  t.push_back({"causali",
               {{"TitoloMovF", Type::Text, 255}, {"azione", Type::Short, 0, false, true, "0"}, {"titoloPort", Type::Text, 255},
                {"titoloProd", Type::Text, 255}},
               {},
               {{"TitoloMovF", {"TitoloMovF"}, false}},
               {}});
  return t;
}

}  // namespace schema::catalog::products

namespace schema::catalog::imports {

std::vector<Table> causal() {
  return {{"causali",
           {{"TitoloMovF", Type::Text, 255}, {"Azione", Type::Short, 0, false, true, "0"}, {"TitoloPort", Type::Text, 255},
            {"TitoloProd", Type::Text, 255}},
           {},
           {{"TitoloMovF", {"TitoloMovF"}, false}},
           {}}};
}

}  // namespace schema::catalog::imports
