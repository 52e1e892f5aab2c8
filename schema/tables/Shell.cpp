// Tables of the program's frame: user accounts, workstations, the office row, print
// parameters and the schema version of the main database; the per-workstation
// configuration database.
#include "schema/Catalog.h"

namespace schema::catalog::shell {

// Each entry gives the table name, its columns, its key columns, its indexes and its starting
// rows, in that order; an empty pair of braces leaves that part out.
std::vector<Table> main() {
  std::vector<Table> t;

  // The index carries the same name as the column `chiave` but covers `utente`. No key column is
  // listed here, although `conta` is a counter.
  t.push_back({"chiavi",
               {{"conta", Type::Counter},
                {"utente", Type::Text, 16},
                {"gestore", Type::Text, 1},
                {"chiave", Type::Text, 255},  // a salted password hash; empty until the first login
                {"dataentrata", Type::Date},
                {"oraentrata", Type::Time},
                {"datauscita", Type::Date},
                {"orauscita", Type::Time}},
               {},
               {{"chiave", {"utente"}}},  // accounts are looked up by name
               {}});

  t.push_back({"terminali",
               {{"nuterm", Type::Text, 20, true}, {"descr", Type::Text, 16}, {"accspe", Type::Short, 0, false, true, "0"},
                {"cod", Type::Long}},
               {"nuterm"},
               {},
               {}});

  // The table starts with one row, cod 1.
  t.push_back({"Accesso",
               {{"cod", Type::Long, 0, true},
                {"nome", Type::Text, 50},
                {"Dorasquel", Type::Text, 1},
                {"escludiAggQuot", Type::Text, 1}},
               {"cod"},
               {},
               {QVariantMap{{"cod", 1}, {"nome", "Studio"}, {"Dorasquel", "S"}, {"escludiAggQuot", "N"}}}});

  // The columns are collected in a list first because eight of them have the same shape, Text of
  // 120, and come from the loop. The names in the loop must match the keys of the starting row
  // below.
  QList<Column> parametri = {{"cod", Type::Short, 0, true, true, "0"}, {"flagContrattiPDF", Type::Short, 0, false, true, "0"}};
  for (const char* c : {"intestaRiga1", "intestaRiga2", "intestaRiga3", "datiConsuRiga1", "datiConsuRiga2",
                        "datiConsuRiga3", "datiConsuRiga4", "PiedeRiga1"})
    parametri.push_back({c, Type::Text, 120});
  // Kept out of the loop because it is 255 long, not 120.
  parametri.push_back({"PiedeRiga2", Type::Text, 255});
  // The starting row gives a value to each of the eleven columns: the two declared first, the
  // eight of the loop and `PiedeRiga2`.
  t.push_back({"Parametri",
               parametri,
               {"cod"},
               {},
               {QVariantMap{{"cod", 1},
                            {"flagContrattiPDF", 1},
                            {"intestaRiga1", "Intestazione stampe riga 1"},
                            {"intestaRiga2", "Intestazione stampe riga 2"},
                            {"intestaRiga3", "Intestazione stampe riga 3"},
                            {"datiConsuRiga1", "Dati Consulente stampe riga 1"},
                            {"datiConsuRiga2", "Dati Consulente stampe riga 2"},
                            {"datiConsuRiga3", "Dati Consulente stampe riga 3"},
                            {"datiConsuRiga4", "Dati Consulente stampe riga 4"},
                            {"PiedeRiga1", "Piede stampe riga 1"},
                            {"PiedeRiga2", "Piede stampe riga 2"}}}});

  // The starting row takes its version from `kSchemaVersion`, so a newly made table carries the
  // constant's current value, which has to fit the 10 characters of the column. `DataAggProd` gets
  // no starting value.
  t.push_back({"Versione",
               {{"cod", Type::Long, 0, true}, {"versione", Type::Text, 10}, {"data", Type::Text, 10},
                {"DataAggProd", Type::Date}},
               {"cod"},
               {},
               {QVariantMap{{"cod", 1}, {"versione", kSchemaVersion}, {"data", "19-02-19"}}}});

  t.push_back({"Ufficio",
               {{"coduff", Type::Short, 0, true}, {"descriz", Type::Text, 50}, {"seque", Type::Short}},
               {"coduff"},
               {{"idcod", {"coduff"}, true}},
               {}});
  return t;
}

// This `versione` table has a version text of its own, written here as a literal, so a change of
// `kSchemaVersion` does not touch it. Its starting row leaves `ultiperco` and `ultimodello` unset.
std::vector<Table> config() {
  std::vector<Table> t;
  t.push_back({"versione",
               {{"cod", Type::Short, 0, true},
                {"versione", Type::Text, 50},
                {"data", Type::Text, 20},
                {"ultiperco", Type::Text, 255},
                {"ultimodello", Type::Text, 255}},
               {"cod"},
               {},
               {QVariantMap{{"cod", 1}, {"versione", "1.6"}, {"data", "19-02-19"}}}});
  // The loop adds op1 to op20 after `stampa`, 21 columns in total, with one row for each value of
  // `stampa`.
  QList<Column> opsta = {{"stampa", Type::Short, 0, true}};
  for (int i = 1; i <= 20; ++i) opsta.push_back({QString("op%1").arg(i), Type::Long});
  t.push_back({"opsta", opsta, {"stampa"}, {}, {}});
  return t;
}

}  // namespace schema::catalog::shell
