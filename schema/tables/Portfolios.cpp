// Tables of the portfolios and of their states.
#include "schema/Catalog.h"

namespace schema::catalog::portfolios {

namespace {

// The qualification and kinship codes of a portfolio's holders, delivered with their
// descriptions in list order (seque 10, 20, 30 ...).
Table codiciTitolari(const QString& name, const QString& key, const QStringList& descrizioni) {
  Table t{name,
          {{key, Type::Short, 0, true}, {"descriz", Type::Text, 35}, {"seque", Type::Long}},
          {key},
          {{"idcod", {key}, true}},
          {}};
  for (int i = 0; i < descrizioni.size(); ++i)
    t.rows.push_back(QVariantMap{{key, i + 1}, {"descriz", descrizioni[i]}, {"seque", 10 * (i + 1)}});
  return t;
}

}  // namespace

std::vector<Table> main() {
  std::vector<Table> t;
  t.push_back({"Portafogli",
               {{"codPort", Type::Long, 0, true},
                {"titoloPort", Type::Text, 56},  // 50 typed on the card, 56 for a copy (" Copia")
                {"oggetto", Type::Text, 60},
                {"stato", Type::Short},
                {"dataStato", Type::Date},
                {"datapertura", Type::Date},
                {"tipoGestione", Type::Short},
                {"tipologia", Type::Short},
                {"consuTitolare", Type::Long},
                {"bancaIst", Type::Long},
                {"paese", Type::Text, 2},
                {"cineur", Type::Text, 2},
                {"cin", Type::Text, 1},
                {"cab", Type::Text, 5},
                {"cc", Type::Text, 16},
                {"sede", Type::Text, 40},
                {"codcomu", Type::Text, 4},
                {"NDG", Type::Text, 16},
                {"freqReport", Type::Short},
                {"Superpra", Type::Text, 8},
                {"clienteRif", Type::Long},
                {"flagCopia", Type::Long},
                {"keyIncarico", Type::Long, 0, false, true, "0"},
                {"keyIndicePers", Type::Long}},
               {"codPort"},
               {{"codPort", {"codPort"}, true},
                {"titoloPort", {"titoloPort"}, false},
                {"consuTitolare", {"consuTitolare"}, false}},
               {}});

  // The states a portfolio can be in. 1 is the live state, 3 a copy or simulation (only
  // those can be deleted), 5 and 6 suspended and void.
  t.push_back({"StatoPort",
               {{"codStato", Type::Short, 0, true}, {"stato", Type::Text, 2}, {"descr", Type::Text, 50}},
               {"codStato"},
               {},
               {QVariantMap{{"codStato", 1}, {"stato", "V"}, {"descr", "In Vita"}},
                QVariantMap{{"codStato", 2}, {"stato", "E"}, {"descr", "Estinto"}},
                QVariantMap{{"codStato", 3}, {"stato", "C"}, {"descr", "Copia/Simulazione"}},
                QVariantMap{{"codStato", 5}, {"stato", "S"}, {"descr", "Sospeso"}},
                QVariantMap{{"codStato", 6}, {"stato", "N"}, {"descr", "Nullo"}}}});

  t.push_back({"portNom",
               {{"codPort", Type::Long},
                {"cnom", Type::Long},
                {"perc", Type::Double},
                {"qualifica", Type::Short},
                {"parentela", Type::Short},
                {"datini", Type::Date},
                {"datfin", Type::Date}},
               {},
               {{"cnom", {"cnom"}, false}, {"codPort", {"codPort"}, false}},
               {}});

  t.push_back({"Tipologie",
               {{"codTipologia", Type::Short, 0, true},
                {"descr", Type::Text, 50},
                {"devStdMAX", Type::Double},
                {"seque", Type::Short}},
               {"codTipologia"},
               {},
               // The risk profiles of a new office, each with its volatility bound.
               {QVariantMap{{"codTipologia", 1}, {"descr", "Prudente"}, {"devStdMAX", 3.0}, {"seque", 10}},
                QVariantMap{{"codTipologia", 2}, {"descr", "Moderato"}, {"devStdMAX", 6.0}, {"seque", 20}},
                QVariantMap{{"codTipologia", 3}, {"descr", "Dinamico"}, {"devStdMAX", 12.0}, {"seque", 30}},
                QVariantMap{{"codTipologia", 4}, {"descr", "Aggressivo"}, {"devStdMAX", 25.0}, {"seque", 40}}}});
  // Qualification 1 is the account holder proper: every portfolio has exactly one.
  // Notes on the portfolios, counted by the comparison of the database with its saved copy.
  t.push_back({"Noteport", {{"codPort", Type::Long}, {"nota", Type::Memo}}, {}, {{"codPort", {"codPort"}, false}}, {}});
  t.push_back(codiciTitolari("Qualifiche", "codQualifica", {"Intestatario", "Cointestatario", "Delegato", "Beneficiario"}));
  t.push_back(codiciTitolari("Parentele", "codParentela",
                             {"Coniuge", "Figlio/a", "Genitore", "Fratello/Sorella", "Altro parente"}));
  return t;
}

}  // namespace schema::catalog::portfolios
