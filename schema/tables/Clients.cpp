// Tables of the client registry and its reference tables: the names with their additional
// data and classifications, the municipalities (with the delivered list of Italian
// municipalities), the professions, the personal activities and the office's advisors.
#include "schema/Catalog.h"

namespace schema::catalog::clients {

// The standard footer note of the asset print, written for advisor 1.
const char* const kNotaAssetStandard =
    "Il Consulente, autore della presente proposta d\u2019investimento, dichiara la sua assoluta indipendenza da "
    "ogni S.G.R o Istituto Bancario, ed in particolare dalle Societ\u00e0 emittenti i titoli qui consigliati. "
    "Tutti i suggerimenti  e consigli derivano in buona fede dalla sua esperienza e professionalit\u00e0, e sono "
    "formulati nel solo ed esclusivo interesse del Cliente, del cui profilo d\u2019investitore il Consulente "
    "dichiara di avere conoscenza.";

namespace {

// The delivered municipalities (ISTAT list): the cadastral code is both the key and the
// code of the tax code; the list carries no postcodes.
QList<QVariantMap> comuniConsegnati() {
  QList<QVariantMap> rows =
      rowsFromDelimitedFile(":/schema/data/comuni.csv", {"codcomu", "descomu", "codprov", "codregi", "codista"});
  for (QVariantMap& r : rows) {
    r.insert("codcomx", r.value("codcomu"));
    r.insert("codavpo", QString());
  }
  return rows;
}

}  // namespace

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
                {"atto", Type::Text, 50},
                {"stafis", Type::Text, 50},
                {"prg", Type::Long}},
               {"cnom"},
               {{"cnomID", {"cnom"}, true}, {"cogID", {"cog"}, false}},
               {}});

  // Delivered rows carry the cadastral code in codcomu; rows added by users a number of at
  // least four digits.
  Table comuni{"comuni",
               {{"codcomu", Type::Text, 4, true},
                {"descomu", Type::Text, 40},
                {"codprov", Type::Text, 2},
                {"codavpo", Type::Text, 5},
                {"codregi", Type::Text, 2},
                {"codista", Type::Text, 6},
                {"codcomx", Type::Text, 4}},
               {"codcomu"},
               {{"codcomu", {"codcomu"}, true},
                {"descomu", {"descomu"}, false},
                {"codprov", {"codprov"}, false},
                {"codcomx", {"codcomx"}, false}},
               {}};
  comuni.deliveredRows = comuniConsegnati;
  t.push_back(comuni);

  t.push_back({"professioni",
               {{"codpro", Type::Short, 0, true},
                {"prof", Type::Text, 16},
                {"profrid", Type::Text, 8},
                {"dino", Type::Text, 1},
                {"seque", Type::Short}},
               {"codpro"},
               {{"primarykey", {"codpro"}, true}, {"prof", {"prof"}, false}, {"profrid", {"profrid"}, false}},
               {}});

  t.push_back({"Attper",
               {{"cod", Type::Short, 0, true}, {"descr", Type::Text, 26}, {"seque", Type::Short}},
               {"cod"},
               {{"cod", {"cod"}, true}},
               {}});

  t.push_back({"Consulenti",
               {{"cod", Type::Long, 0, true},
                {"nome", Type::Text, 40},
                {"funz", Type::Text, 20},
                {"aggnom", Type::Long},
                {"tariint", Type::Double, 0, false, true, "0"},
                {"tariest", Type::Double, 0, false, true, "0"},
                {"fattu", Type::Byte, 0, false, true, "0"},
                {"pratica", Type::Text, 1},
                {"lettera", Type::Byte, 0, false, true, "0"},
                {"seque", Type::Long, 0, false, true, "0"},
                {"firma", Type::Text, 50},
                {"NotaAsset", Type::Memo},
                {"NotaAltri", Type::Memo},
                {"riga1", Type::Text, 255},
                {"riga2", Type::Text, 255},
                {"riga3", Type::Text, 255}},
               {"cod"},
               {{"seque", {"seque"}, false}, {"aggnom", {"aggnom"}, false}},
               {QVariantMap{{"cod", 1},
                            {"nome", "Titolare"},
                            {"aggnom", 1},
                            {"fattu", 1},
                            {"pratica", "S"},
                            {"NotaAsset", QString::fromUtf8(kNotaAssetStandard)},
                            {"firma", " "}}}});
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

  // Two blocks of nine lines per name: "I" the alternative address, "N" notes on the name.
  Table nomiindr{"nomiindr", {{"codnom", Type::Long, 0, true}, {"tipoind", Type::Text, 1, true}}, {},
                 {{"codindir", {"codnom", "tipoind"}, true}}, {}};
  for (int i = 1; i <= 9; ++i) nomiindr.columns << Column{QString("rig%1").arg(i), Type::Text, 70};
  t.push_back(nomiindr);

  // The client classifications; no window writes them. Key 1 is the classification the
  // upgrade gives to unclassified names and the client import to the names it adds.
  t.push_back({"TipiClassificazione",
               {{"key", Type::Short, 0, true}, {"descr", Type::Text, 50}},
               {"key"},
               {},
               {QVariantMap{{"key", 1}, {"descr", "Cliente al dettaglio"}},
                QVariantMap{{"key", 2}, {"descr", "Cliente professionale"}},
                QVariantMap{{"key", 3}, {"descr", "Controparte qualificata"}}}});
  return t;
}

}  // namespace schema::catalog::clients
