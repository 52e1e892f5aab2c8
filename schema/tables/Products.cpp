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

// The columns `key` to `escluso` that the products database and the main database share.
QList<Column> colonneProdotto() {
  return {{"key", Type::Long, 0, true},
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
          {"escluso", Type::Text, 1}};
}

Table codiceProdotti(const QString& name, QList<Column> more = {}) {
  QList<Column> c = {{"key", Type::Long, 0, true}, {"descr", Type::Text, 60}};
  c.append(more);
  return {name, c, {"key"}, {}, {}};
}

// Bond data of a product.
Table infoTlxMot() {
  QList<Column> c = {{"key", Type::Long, 0, true},
                     {"isin", Type::Text, 12},
                     {"Tipo", Type::Short},
                     {"dataEmissione", Type::Date},
                     {"dataScadenza", Type::Date},
                     {"prezzoEmissione", Type::Double, 0, false, true, "0"},
                     {"prezzoRimborso", Type::Double, 0, false, true, "0"},
                     {"tasso", Type::Double, 0, false, true, "0"},
                     {"tipocoupon", Type::Short, 0, false, true, "0"},
                     {"numCedole", Type::Short, 0, false, true, "0"},
                     {"cedola", Type::Double, 0, false, true, "0"}};
  for (const char* d : {"data1", "data2", "data3", "data4"}) c.push_back({d, Type::Text, 4});
  c.append({{"calcoloRateo", Type::Short, 0, false, true, "0"},
            {"custom", Type::Short, 0, false, true, "0"},
            {"tipoCalcCed", Type::Short, 0, false, true, "0"},
            {"tipoIndice", Type::Short, 0, false, true, "0"},
            {"spread", Type::Double, 0, false, true, "0"},
            {"floor", Type::Double, 0, false, true, "0"},
            {"cap", Type::Double, 0, false, true, "0"},
            {"moltip", Type::Double, 0, false, true, "0"},
            {"rendEffettivo", Type::Double, 0, false, true, "0"},
            {"keyTLX", Type::Long, 0, false, true, "0"},
            {"lottoMinimo", Type::Long, 0, false, true, "0"},
            {"DataUltValore", Type::Date},
            {"SnP", Type::Text, 20}});
  return {"infoTlxMot", c, {"key"}, {}, {}};
}

}  // namespace

std::vector<Table> catalogue() {
  std::vector<Table> t;
  QList<Column> prodotti = colonneProdotto();
  prodotti.append({{"TER", Type::Double},
                   {"DataUltValore", Type::Date},
                   {"TKLinkBorsa", Type::Text, 255},
                   {"TKLinkMFinanza", Type::Text, 255},
                   {"TKLinkMStar", Type::Text, 255},
                   {"TKLinkAltri", Type::Text, 255},
                   {"LinkBorsaIT", Type::Text, 255},
                   {"flagProdValorizzati", Type::Short, 0, false, true, "0"},
                   {"GGUltValore", Type::Long},
                   {"ultimoValore", Type::Double},
                   {"VarMese", Type::Double},
                   {"VarTrim", Type::Double},
                   {"VarSem", Type::Double},
                   {"VarAnno", Type::Double},
                   {"Var18Mesi", Type::Double},
                   {"ggmese", Type::Long},
                   {"ggTrim", Type::Long},
                   {"ggSem", Type::Long},
                   {"ggAnno", Type::Long},
                   {"gg18Mesi", Type::Long},
                   {"volatilita", Type::Double},
                   {"varianza", Type::Double}});
  t.push_back({"Prodotti",
               prodotti,
               {"key"},
               {{"isin", {"isin"}, false}, {"item0", {"item0"}, false}, {"categoria", {"categoria"}, false},
                {"gestore", {"gestore"}, false}, {"tipo", {"tipo"}, false}},
               {}});
  t.push_back(valoriProdotti());
  t.push_back(ultDataAgg());
  t.push_back(codiceProdotti("ProdottiCategoria", {{"MVarMese", Type::Double},
                                                   {"MVarTrim", Type::Double},
                                                   {"MVarSem", Type::Double},
                                                   {"MVarAnno", Type::Double},
                                                   {"MVar18Mesi", Type::Double}}));
  t.push_back(codiceProdotti("ProdottiTipologia"));
  t.push_back(codiceProdotti("ProdottiGestori", {{"flagAgg", Type::Short, 0, false, true, "0"}}));
  // Which types, managers and categories occur together in the catalogue: one row per pair,
  // delivered with the products database (the pick lists of the product search offer only the
  // entries paired with the filters already chosen).
  t.push_back({"TipoCat", {{"keyTipo", Type::Long}, {"keyCategoria", Type::Long}}, {}, {{"keyTipo", {"keyTipo"}, false}}, {}});
  t.push_back({"TipoGest", {{"keyTipo", Type::Long}, {"keyGestore", Type::Long}}, {}, {{"keyTipo", {"keyTipo"}, false}}, {}});
  t.push_back({"GestCat", {{"keyGestore", Type::Long}, {"keyCategoria", Type::Long}}, {}, {{"keyGestore", {"keyGestore"}, false}}, {}});
  t.push_back(infoTlxMot());
  // Delivered with the products database and never written by the program: the products whose
  // definition the maker changed, one row per product and date of the change...
  t.push_back({"VarProdotti",
               {{"key", Type::Long, 0, true}, {"DataVar", Type::Date, 0, true}},
               {},
               {{"key", {"key"}, false}, {"DataVar", {"DataVar"}, false}},
               {}});
  // ...and the keys that left the catalogue with the key that takes the place of each (a row
  // counts only when oldKey is above 0).
  t.push_back({"ProdottiNEW",
               {{"key", Type::Long, 0, true}, {"oldKey", Type::Long, 0, false, true, "0"}},
               {},
               {{"key", {"key"}, false}},
               {}});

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
  // The types of the market indices (Indici.tipo), delivered with the database.
  t.push_back({"IndiciTipologia", {{"key", Type::Long, 0, true}, {"descr", Type::Text, 255}}, {"key"}, {}, {}});
  t.push_back({"AggDay", {{"data", Type::Date}}, {}, {{"data", {"data"}, false}}, {}});
  // The day of issue of each value pack installed last (pacchetto 0..7), kept beside the
  // values: an earlier edition of a pack is refused whatever the settings say. The program
  // writes it (a products database delivered without the table gets it at the first pack).
  t.push_back({"GiorniPacchetti",
               {{"pacchetto", Type::Short, 0, true}, {"giorno", Type::Date, 0, true}},
               {"pacchetto"},
               {},
               {}});

  t.push_back({"TipoCoupon", {{"key", Type::Long, 0, true}, {"descr", Type::Text, 50}}, {"key"}, {}, {}});
  t.push_back({"CalcoloRateo", {{"key", Type::Long, 0, true}, {"descr", Type::Text, 50}}, {"key"}, {}, {}});
  // The coupon history of the bonds, by the bond's exchange key (keyTLX, or the product key).
  t.push_back({"Cedole",
               {{"codProd", Type::Long, 0, true},
                {"dataInizio", Type::Date, 0, true},
                {"DataFine", Type::Date},
                {"cedola", Type::Double}},
               {"codProd", "dataInizio"},
               {},
               {}});
  // Dividend payments of the maker's products: the amount per unit in `valuta`.
  t.push_back({"Dividendi",
               {{"key", Type::Long, 0, true},
                {"dataPagamento", Type::Date},
                {"valore", Type::Double},
                {"valuta", Type::Text, 3}},
               {},
               {{"key", {"key"}, false}},
               {}});
  // The latest quotation of each coupon index (1..10: Euribor 1, 3, 6, 12 months, Eurirs 5..30 years).
  t.push_back({"IndiciCedole",
               {{"key", Type::Long, 0, true}, {"data", Type::Date}, {"valore", Type::Double}},
               {},
               {{"key", {"key"}, false}},
               {}});

  // The administrator's check of the daily values: the products found with jumps between
  // two values beyond the threshold, one row per product (the first recording stays), and the
  // trace of the single corrections, one row per product and date (the last correction).
  t.push_back({"ProdottiDaCorreggere",
               {{"key", Type::Long, 0, true},
                {"item0", Type::Text, 20},
                {"isin", Type::Text, 12},
                {"descr", Type::Text, 60},
                {"valuta", Type::Text, 3},
                {"descrTipo", Type::Text, 60},
                {"descrGestore", Type::Text, 60},
                {"descrCategoria", Type::Text, 60},
                {"variaz", Type::Text, 10}},
               {"key"},
               {},
               {}});
  t.push_back({"ValoriProdottiCorr",
               {{"key", Type::Long, 0, true}, {"data", Type::Date, 0, true}, {"valoreErr", Type::Text, 50},
                {"valoreCorr", Type::Text, 50}},
               {},
               {{"keyData", {"key", "data"}, true}},
               {}});

  // The work table of the weekly fill of early 2019 (maintenance): computed Friday values
  // (Flag " "), the first value of a product's window ("P") and the row processed ("U").
  t.push_back({"ValoriProdottiTMP",
               {{"key", Type::Long, 0, true}, {"data", Type::Date, 0, true}, {"valore", Type::Double},
                {"Flag", Type::Text, 1}},
               {},
               {{"keyData", {"key", "data"}, false}},
               {}});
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
                {"titoloProd", Type::Text, 255}, {"NDG", Type::Text, 50}},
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
            {"TitoloProd", Type::Text, 255}, {"NDG", Type::Text, 50}},
           {},
           {{"TitoloMovF", {"TitoloMovF"}, false}},
           {}}};
}

}  // namespace schema::catalog::imports

namespace schema::catalog::products {

std::vector<Table> main() {
  std::vector<Table> t;

  // The user's own products (key above 3000000) and the repurchase-agreement pseudo-product
  // (3000000); the catalogue itself is read from the products database.
  t.push_back({"Prodotti", colonneProdotto(), {"key"},
               {{"isin", {"isin"}, false}, {"categoria", {"categoria"}, false}, {"gestore", {"gestore"}, false}},
               {}});

  // Manual values of any product, in the product's own currency.
  t.push_back({"ValoriProdPers",
               {{"key", Type::Long, 0, true}, {"data", Type::Date, 0, true}, {"valore", Type::Double}},
               {},
               {{"key", {"key"}, false}, {"keyData", {"key", "data"}, false}},
               {}});

  // Per-product data of the user, for any product: manual TER (-1 none) and asset class
  // (1 "Non definito"). A product without a row reads as -1 and 1.
  t.push_back({"InfoProdotti", {{"key", Type::Long}, {"TER", Type::Double}, {"codTipoCLI", Type::Long}}, {}, {}, {}});

  // The user's bond data, at most one row per product key; it takes the place of the
  // products database's row. Numeric columns default to 0.
  QList<Column> tlx = {{"key", Type::Long},
                       {"dataEmissione", Type::Date},
                       {"dataScadenza", Type::Date},
                       {"numCedole", Type::Short, 0, false, true, "0"},
                       {"cedola", Type::Double, 0, false, true, "0"}};
  for (const char* d : {"data1", "data2", "data3", "data4"}) tlx.push_back({d, Type::Text, 4});
  tlx += QList<Column>{{"tasso", Type::Double, 0, false, true, "0"},
                       {"tipocoupon", Type::Short, 0, false, true, "0"},
                       {"calcoloRateo", Type::Short, 0, false, true, "0"},
                       {"prezzoEmissione", Type::Double, 0, false, true, "0"},
                       {"prezzoRimborso", Type::Double, 0, false, true, "0"},
                       {"rendEffettivo", Type::Double, 0, false, true, "0"},
                       {"keyTLX", Type::Long, 0, false, true, "0"},
                       {"custom", Type::Short, 0, false, true, "0"},
                       {"tipoCalcCed", Type::Short, 0, false, true, "0"},
                       {"tipoIndice", Type::Short, 0, false, true, "0"},
                       {"spread", Type::Double, 0, false, true, "0"},
                       {"floor", Type::Double, 0, false, true, "0"},
                       {"cap", Type::Double, 0, false, true, "0"},
                       {"moltip", Type::Double, 0, false, true, "0"}};
  t.push_back({"infoTlxMot", tlx, {}, {{"key", {"key"}, true}}, {}});

  // The user's asset classes, each under a macro class; code 1 "Non definito" always exists.
  Table classi{"TipologieUtente",
               {{"cod", Type::Short, 0, false, true, "0"},
                {"seq", Type::Short, 0, false, true, "0"},
                {"descrizione", Type::Text, 80},
                {"codMACRO", Type::Long, 0, false, true, "0"}},
               {},
               {},
               {}};
  const QStringList descrizioni = {"Non definito",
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
  for (int i = 0; i < descrizioni.size(); ++i)
    classi.rows.push_back(
        QVariantMap{{"cod", i + 1}, {"seq", 10 * (i + 1)}, {"descrizione", descrizioni[i]}, {"codMACRO", 1}});
  t.push_back(classi);

  Table macro{"TipologieUtenteMACRO",
              {{"cod", Type::Short, 0, false, true, "0"},
               {"seq", Type::Short, 0, false, true, "0"},
               {"descrizione", Type::Text, 80}},
              {},
              {},
              {}};
  const QStringList macroDescr = {"Non definito", "Azionario", "Obbligazionario", "Monetario", "Altro"};
  for (int i = 0; i < macroDescr.size(); ++i)
    macro.rows.push_back(QVariantMap{{"cod", i + 1}, {"seq", 10 * (i + 1)}, {"descrizione", macroDescr[i]}});
  t.push_back(macro);

  // Banks of the statements' imports.
  t.push_back({"Banche",
               {{"codBanca", Type::Short, 0, true}, {"Descr", Type::Text, 20}, {"abi", Type::Text, 5}, {"seque", Type::Short}},
               {"codBanca"},
               {},
               {}});

  // Personal lists of products (tipoLista 0 funds and shares, 1 fixed income); the detail
  // rows of a list are written, and read, in seq order.
  t.push_back({"ListePersonaliMaster",
               {{"key", Type::Long}, {"denominazione", Type::Text, 255, true}, {"tipoLista", Type::Short}},
               {},
               {},
               {}});
  t.push_back({"ListePersonaliDetail", {{"key", Type::Long}, {"seq", Type::Short}, {"keyMaster", Type::Long}}, {}, {}, {}});

  // Personal indices: a basket of products (tipo "P") and market indices ("I") with
  // weights in percent.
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

  // The products of the catalogue whose master data changed at an update of the products
  // database, as they were before it: one row per product and update date, written by the
  // product alignment and listed by the changed products window.
  t.push_back({"ProdottiVariati",
               {{"DataVariazione", Type::Date, 0, true},
                {"key", Type::Long, 0, true},
                {"item0", Type::Text, 20},
                {"isin", Type::Text, 12},
                {"tipo", Type::Short},
                {"descr", Type::Text, 60},
                {"valuta", Type::Text, 3},
                {"gestore", Type::Long},
                {"descrGestore", Type::Text, 60},
                {"categoria", Type::Short},
                {"descrCategoria", Type::Text, 60},
                {"swIsin", Type::Short, 0, false, true, "0"},
                {"swDescr", Type::Short, 0, false, true, "0"},
                {"swcategoria", Type::Short, 0, false, true, "0"},
                {"SwTipo", Type::Short, 0, false, true, "0"},
                {"SwGestore", Type::Short, 0, false, true, "0"},
                {"swValuta", Type::Short, 0, false, true, "0"}},
               {"key", "DataVariazione"},
               {{"DataVariazione", {"DataVariazione"}, false}},
               {}});
  return t;
}

}  // namespace schema::catalog::products
