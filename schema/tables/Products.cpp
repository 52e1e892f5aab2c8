// Tables of the maker's products database, its value packs and the conversion database;
// and the product tables of the main database: the user's own products with their manual
// values, bond data, TER and asset classes, personal lists and personal indices.
#include "schema/Catalog.h"

namespace schema::catalog::products {
namespace {

// Daily values of the maker's products: the products database holds the recent period,
// each pack an older one. Every reader looks a product up by key and date.
Table valoriProdotti() {
  return {"ValoriProdotti",
          {{"data", Type::Date, 0, true}, {"valore", Type::Double}, {"key", Type::Long, 0, true}},
          {},
          {{"keyData", {"key", "data"}, true}, {"data", {"data"}, false}},
          {}};
}

Table ultDataAgg() { return {"UltDataAgg", {{"data", Type::Date}, {"dataInizio", Type::Date}}, {}, {}, {}}; }

// Bond data: the maker's reference rows in the products database, the user's own rows
// (which take precedence) in the main database.
QList<Column> colonneObbligazione() {
  return {{"key", Type::Long, 0, true},
          {"dataEmissione", Type::Date},
          {"dataScadenza", Type::Date},
          {"numCedole", Type::Short, 0, false, true, "0"},
          {"cedola", Type::Double, 0, false, true, "0"},
          {"data1", Type::Text, 4},
          {"data2", Type::Text, 4},
          {"data3", Type::Text, 4},
          {"data4", Type::Text, 4},
          {"tasso", Type::Double, 0, false, true, "0"},
          {"tipocoupon", Type::Short, 0, false, true, "0"},
          {"calcoloRateo", Type::Short, 0, false, true, "0"},
          {"prezzoEmissione", Type::Double, 0, false, true, "0"},
          {"prezzoRimborso", Type::Double, 0, false, true, "0"},
          {"rendEffettivo", Type::Double, 0, false, true, "0"},
          {"keyTLX", Type::Long, 0, false, true, "0"},
          {"tipoCalcCed", Type::Short, 0, false, true, "0"},
          {"tipoIndice", Type::Short, 0, false, true, "0"},
          {"spread", Type::Double, 0, false, true, "0"},
          {"floor", Type::Double, 0, false, true, "0"},
          {"cap", Type::Double, 0, false, true, "0"},
          {"moltip", Type::Double, 0, false, true, "0"}};
}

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
                {"escluso", Type::Text, 1},
                {"TER", Type::Double},
                // statistics of the product statistics run
                {"flagProdValorizzati", Type::Long, 0, false, true, "0"},
                {"GGUltValore", Type::Long, 0, false, true, "0"},
                {"DataUltValore", Type::Date},
                {"ultimoValore", Type::Double, 0, false, true, "0"},
                {"VarMese", Type::Double, 0, false, true, "0"},
                {"ggmese", Type::Short, 0, false, true, "0"},
                {"VarTrim", Type::Double, 0, false, true, "0"},
                {"ggTrim", Type::Short, 0, false, true, "0"},
                {"VarSem", Type::Double, 0, false, true, "0"},
                {"ggSem", Type::Short, 0, false, true, "0"},
                {"VarAnno", Type::Double, 0, false, true, "0"},
                {"ggAnno", Type::Short, 0, false, true, "0"},
                {"Var18Mesi", Type::Double, 0, false, true, "0"},
                {"gg18Mesi", Type::Short, 0, false, true, "0"},
                {"volatilita", Type::Double, 0, false, true, "0"},
                {"varianza", Type::Double, 0, false, true, "0"}},
               {"key"},
               {{"isin", {"isin"}, false}, {"item0", {"item0"}, false}},
               {}});
  t.push_back(valoriProdotti());
  t.push_back(ultDataAgg());

  // Exchange rates: units of the currency per euro, one row per currency and day.
  t.push_back({"ValoriValute",
               {{"valuta", Type::Text, 3, true}, {"data", Type::Date, 0, true}, {"valore", Type::Double}},
               {},
               {{"valutaData", {"valuta", "data"}, true}},
               {}});
  t.push_back({"DenomValute",
               {{"CodValuta", Type::Text, 3, true}, {"nome", Type::Text, 50}, {"Item0", Type::Text, 20}},
               {"CodValuta"},
               {},
               {}});
  // Market indices and their values in the index's own currency.
  t.push_back({"Indici",
               {{"key", Type::Long, 0, true},
                {"descr", Type::Text, 255},
                {"valuta", Type::Text, 3},
                {"tipo", Type::Long, 0, false, true, "0"},
                {"flag", Type::Text, 1}},
               {"key"},
               {},
               {}});
  t.push_back({"ValoriIndici",
               {{"key", Type::Long, 0, true}, {"data", Type::Date, 0, true}, {"valore", Type::Double}},
               {},
               {{"keyData", {"key", "data"}, true}},
               {}});
  t.push_back({"AggDay", {{"data", Type::Date}}, {}, {{"data", {"data"}, false}}, {}});

  // Reference bond data and the code tables of the bond editors.
  QList<Column> obbl = colonneObbligazione();
  obbl.insert(1, {"isin", Type::Text, 12});
  obbl.insert(2, {"tipo", Type::Short, 0, false, true, "0"});
  obbl.push_back({"SnP", Type::Text, 10});
  obbl.push_back({"lottoMinimo", Type::Long, 0, false, true, "0"});
  obbl.push_back({"DataUltValore", Type::Date});
  t.push_back({"infoTlxMot", obbl, {"key"}, {}, {}});
  t.push_back({"TipoCoupon", {{"key", Type::Long, 0, true}, {"descr", Type::Text, 50}}, {"key"}, {}, {}});
  t.push_back({"CalcoloRateo", {{"key", Type::Long, 0, true}, {"descr", Type::Text, 50}}, {"key"}, {}, {}});
  // The latest quotation of each coupon index (1..10: Euribor 1, 3, 6, 12 months, Eurirs 5..30 years).
  t.push_back({"IndiciCedole",
               {{"key", Type::Long, 0, true}, {"data", Type::Date}, {"valore", Type::Double}},
               {},
               {{"key", {"key"}, false}},
               {}});
  return t;
}

std::vector<Table> valuePack() { return {valoriProdotti(), ultDataAgg()}; }

std::vector<Table> main() {
  std::vector<Table> t;
  // The repurchase-agreement pseudo-product (3000000) and the user's own products.
  t.push_back({"Prodotti",
               {{"key", Type::Long, 0, true},
                {"item0", Type::Text, 20},
                {"isin", Type::Text, 12},
                {"tipo", Type::Short},
                {"descr", Type::Text, 60},
                {"valuta", Type::Text, 3},
                {"gestore", Type::Long},
                {"descrGestore", Type::Text, 60},
                {"categoria", Type::Long},
                {"descrCategoria", Type::Text, 60},
                {"flagElab", Type::Short, 0, false, true, "0"},
                {"flagTlxMot", Type::Short, 0, false, true, "0"},
                {"escluso", Type::Text, 1}},
               {"key"},
               {{"isin", {"isin"}, false}},
               {}});
  // Manual values of any product, in the product's own currency.
  t.push_back({"ValoriProdPers",
               {{"key", Type::Long, 0, true}, {"data", Type::Date, 0, true}, {"valore", Type::Double}},
               {},
               {{"key", {"key"}, false}, {"keyData", {"key", "data"}, false}},
               {}});
  // Manual TER (-1: none) and user asset class (1: "Non definito") of a product.
  t.push_back({"InfoProdotti",
               {{"key", Type::Long, 0, true}, {"TER", Type::Double, 0, false, true, "-1"},
                {"codTipoCLI", Type::Long, 0, false, true, "1"}},
               {"key"},
               {},
               {}});
  QList<Column> obbl = colonneObbligazione();
  obbl.push_back({"custom", Type::Short, 0, false, true, "0"});
  t.push_back({"infoTlxMot", obbl, {}, {{"key", {"key"}, false}}, {}});

  const char* classi[] = {"Non definito",
                          "Titoli di Stato e governativi  breve termine",
                          "Pronti contro Termine",
                          "Certificati di deposito",
                          "Fondi monetari e obbligazionari",
                          "Titoli di Stato e governativi medio-lungo termine",
                          "Obbligazioni non Strutturate",
                          "Obbligazioni Strutturate",
                          "Fondi Azionari e Bilanciati",
                          "Prodotti Finanziari Assicurativi",
                          "Azioni",
                          "Warrant e Covered Warrant",
                          "Derivati regolamentati",
                          "Derivati OTC",
                          "Fondi Speculativi (hedge)"};
  QList<QVariantMap> righeClassi;
  for (int i = 0; i < 15; ++i)
    righeClassi.push_back({{"cod", i + 1}, {"seq", (i + 1) * 10}, {"descrizione", classi[i]}, {"codMACRO", 1}});
  t.push_back({"TipologieUtente",
               {{"cod", Type::Short, 0, false, true, "0"},
                {"seq", Type::Short, 0, false, true, "0"},
                {"descrizione", Type::Text, 80},
                {"codMACRO", Type::Long, 0, false, true, "0"}},
               {"cod"},
               {},
               righeClassi});
  const char* macro[] = {"Non definito", "Azionario", "Obbligazionario", "Monetario", "Altro"};
  QList<QVariantMap> righeMacro;
  for (int i = 0; i < 5; ++i) righeMacro.push_back({{"cod", i + 1}, {"seq", (i + 1) * 10}, {"descrizione", macro[i]}});
  t.push_back({"TipologieUtenteMACRO",
               {{"cod", Type::Short, 0, false, true, "0"},
                {"seq", Type::Short, 0, false, true, "0"},
                {"descrizione", Type::Text, 80}},
               {"cod"},
               {},
               righeMacro});

  t.push_back({"ListePersonaliDetail",
               {{"key", Type::Long}, {"seq", Type::Short}, {"keyMaster", Type::Long}},
               {},
               {},
               {}});
  t.push_back({"IndiciPersonaliMaster",
               {{"key", Type::Long}, {"denominazione", Type::Text, 255, true}},
               {},
               {},
               {}});
  t.push_back({"IndiciPersonaliDetail",
               {{"key", Type::Long}, {"keyMaster", Type::Long}, {"tipo", Type::Text, 1}, {"perc", Type::Double}},
               {},
               {},
               {}});
  return t;
}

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
