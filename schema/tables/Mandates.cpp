// Tables of the mandates and of their contract documents. None of them has an index: the
// counters are unique by construction and the forms keep every other rule.
#include "schema/Catalog.h"

namespace schema::catalog::mandates {
namespace {

// The shape of the five code tables of a mandate: key, order in lists, description.
// Row n carries key n and Seque 10 * n.
Table codeTable(const QString& name, const QStringList& descriptions) {
  Table t{name,
          {{"key", Type::Counter},
           {"Seque", Type::Long, 0, false, true, "0"},
           {"descr", Type::Text, 120, false, false}},
          {},
          {},
          {}};
  for (int i = 0; i < descriptions.size(); ++i)
    t.rows.push_back(QVariantMap{{"key", i + 1}, {"Seque", 10 * (i + 1)}, {"descr", descriptions[i]}});
  return t;
}

}  // namespace

std::vector<Table> main() {
  std::vector<Table> t;

  // One row per mandate. codice is "yyyy-nnnn", empty while the mandate waits for its
  // mandatory contract documents (state 4). The eight object columns form one list,
  // filled from codOggetto onwards without gaps.
  QList<Column> incarichi = {{"key", Type::Counter},
                             {"codice", Type::Text, 9},
                             {"Titolo", Type::Text, 60, false, false},
                             {"codOggetto", Type::Short, 0, false, true, "0"},
                             {"noteOggetto", Type::Memo},
                             {"tipoIncarico", Type::Long, 0, false, true, "0"},
                             {"dataApertura", Type::Date, 0, true},
                             {"codStato", Type::Long, 0, false, true, "0"},
                             {"dataStato", Type::Date},
                             {"codConsulente", Type::Long, 0, false, true, "0"},
                             {"incontriAnnoMIN", Type::Short, 0, false, true, "0"},
                             {"incontriAnnoMAX", Type::Short, 0, false, true, "0"}};
  for (int i = 2; i <= 8; ++i) incarichi.push_back({QString("codOggetto%1").arg(i), Type::Long, 0, false, true, "0"});
  // A code belongs to one mandate; the empty code of every mandate before its contract is none.
  t.push_back({"Incarichi", incarichi, {}, {{"codice", {"codice"}, true, "codice <> ''"}}, {}});

  // One row per client of a mandate, identified by keyIncarico and keyNome.
  t.push_back({"IncarichiNomi",
               {{"keyIncarico", Type::Long, 0, false, true, "0"},
                {"keyNome", Type::Long, 0, false, true, "0"},
                {"codQualifica", Type::Long, 0, false, true, "0"},
                {"keyFunzione", Type::Long, 0, false, true, "0"},
                {"dataInizio", Type::Date, 0, true},
                {"dataFine", Type::Date}},
               {},
               // the mandates of a name (their count in the lists of names, the name's card)
               {{"keyNome", {"keyNome"}, false}},
               {}});

  t.push_back(codeTable("IncarichiFunzioni", {"Non definito", "Attore", "Convenuto", "Debitore", "Creditore"}));
  t.push_back(codeTable("IncarichiOggetto",
                        {"Consulenza in materia di investimenti", "General Asset Allocation", "Personal Selection Funds",
                         "Studio di un portafoglio in essere", "Destinazione T.F.R.",
                         "Assistenza in trattative con banche", "Assistenza in trattative con promotori finanziari"}));
  t.push_back(codeTable("IncarichiQualifiche", {"Cliente intest. fatt.", "Cliente", "Controparte", "Terzo"}));
  t.push_back(codeTable("IncarichiStato", {"In vita", "Chiuso/Archiviato", "Sospeso", "PreContratto"}));
  t.push_back(codeTable("IncarichiTipo", {"Open", "Una tantum"}));

  // The kinds of contract document.
  t.push_back({"ContrattoTipoDoc",
               {{"key", Type::Long, 0, false, true, "0"},
                {"Seque", Type::Long, 0, false, true, "0"},
                {"Descrizione", Type::Text, 80, false, false}},
               {},
               {},
               {QVariantMap{{"key", 1}, {"Seque", 10}, {"Descrizione", "Precontratto"}},
                QVariantMap{{"key", 2}, {"Seque", 20}, {"Descrizione", "Contratto"}},
                QVariantMap{{"key", 3}, {"Seque", 30}, {"Descrizione", "Postcontratto"}},
                QVariantMap{{"key", 4}, {"Seque", 40}, {"Descrizione", "Doc. Identità"}}}});

  // The contract-document models. The models of kind 1 and 2 are the mandatory documents
  // of every mandate (keys 1 to 10 as delivered).
  Table doc{"ContrattoDoc",
            {{"key", Type::Long, 0, false, true, "0"},
             {"Seque", Type::Long, 0, false, true, "0"},
             {"Descrizione", Type::Text, 80},
             {"univoco", Type::Short, 0, false, true, "0"},
             {"TipoDoc", Type::Long, 0, true, true, "0"},
             {"path", Type::Text, 255, true}},
            {},
            {},
            {}};
  const QList<std::tuple<const char*, int, int>> models = {
      {"Informativa precontrattuale All. 1", 1, 1}, {"Informativa precontrattuale All. 2", 1, 1},
      {"Informativa precontrattuale All. 3", 1, 1}, {"Informativa precontrattuale All. 4", 1, 1},
      {"Ricevuta Informativa precontrattuale", 1, 1}, {"Classificazione Cliente", 1, 2},
      {"Contratto", 1, 2}, {"Contratto allegato A", 1, 2}, {"Contratto allegato B", 1, 2},
      {"Contratto allegato C", 1, 2}, {"Questionario Fase 1", 0, 3}, {"Documento di riconoscimento", 0, 4}};
  for (int i = 0; i < models.size(); ++i) {
    const auto& [descr, univoco, tipo] = models[i];
    doc.rows.push_back(QVariantMap{{"key", i + 1},
                                   {"Seque", 10 * (i + 1)},
                                   {"Descrizione", QString::fromUtf8(descr)},
                                   {"univoco", univoco},
                                   {"TipoDoc", tipo},
                                   {"path", ""}});
  }
  t.push_back(doc);
  return t;
}

}  // namespace schema::catalog::mandates
