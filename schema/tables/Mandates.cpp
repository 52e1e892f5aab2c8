// Tables of the mandates: the clients of a mandate and the code tables of their
// qualifications and functions.
#include "schema/Catalog.h"

namespace schema::catalog::mandates {
namespace {

// The shared layout of the mandate code tables, with their seed rows (explicit keys).
Table codiciIncarico(const QString& name, const QStringList& descrizioni) {
  Table t{name,
          {{"key", Type::Counter},
           {"Seque", Type::Long, 0, false, true, "0"},
           {"descr", Type::Text, 120, false, false}},
          {},
          {},
          {}};
  for (int i = 0; i < descrizioni.size(); ++i)
    t.rows.push_back(QVariantMap{{"key", i + 1}, {"Seque", (i + 1) * 10}, {"descr", descrizioni[i]}});
  return t;
}

}  // namespace

std::vector<Table> main() {
  std::vector<Table> t;
  t.push_back({"IncarichiNomi",
               {{"keyIncarico", Type::Long, 0, false, true, "0"},
                {"keyNome", Type::Long, 0, false, true, "0"},
                {"codQualifica", Type::Long, 0, false, true, "0"},
                {"keyFunzione", Type::Long, 0, false, true, "0"},
                {"dataInizio", Type::Date, 0, true},
                {"dataFine", Type::Date}},
               {},
               {{"keyIncarico", {"keyIncarico"}, false}, {"keyNome", {"keyNome"}, false}},
               {}});
  t.push_back(codiciIncarico("IncarichiQualifiche", {"Cliente intest. fatt.", "Cliente", "Controparte", "Terzo"}));
  t.push_back(codiciIncarico("IncarichiFunzioni", {"Non definito", "Attore", "Convenuto", "Debitore", "Creditore"}));
  return t;
}

}  // namespace schema::catalog::mandates
