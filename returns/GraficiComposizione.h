#pragma once
// The chart windows of a composition: the groups by category and typology (`graficoRicPorta`)
// and the asset classes with their macro classes (`GraficoTipoUtente`), and the four staging
// tables of their prints in the report database:
//
//   graficoRicportaCategoria, graficoRicportaTipologia   "graficoRicPortaCategoria", "...Tipologia"
//   graficoRicPortaTipoUtente                             "graficoAssetClass"
//   graficoMACROAssetClass                                "graficoMacro"
//
// Asset classes (classiAsset): from returns::state().matriceAssetClass rows 1..numAssetClass;
// each class's percentage is 100 x value / total to one decimal, halves to the even digit (0
// when the total is 0 or less), written back into column 3. 600 and 400: 60,0 and 40,0; three
// classes of 1: 33,3 each.
// Macro classes (classiMacro): one entry per row of TipologieUtenteMACRO, in the order read,
// summing the percentages and values of the classes as the grid shows them; only entries above
// 0 per cent are shown, every entry's value counts in the total. A class whose macro code has no
// row (-1) belongs to none.
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <vector>

namespace returns {

struct ClasseAsset {
  qint64 codice = 0;
  QString descrizione;
  double valore = 0, perc = 0;
  qint64 macro = -1;
  QString descrMacro;
};
struct ClassiAsset {
  std::vector<ClasseAsset> classi;
  double totale = 0;
};
ClassiAsset classiAsset();

// A row of the asset-class grid as the macro classes read it: macro code, shown percentage and
// shown value.
struct RigaClasse {
  qint64 macro = -1;
  double perc = 0, valore = 0;
};
struct MacroClasse {
  qint64 codice = 0;
  QString descrizione;
  double perc = 0, valore = 0;
};
struct ClassiMacro {
  std::vector<MacroClasse> mostrate;
  double totale = 0;
};
// Throws db::Error.
ClassiMacro classiMacro(const std::vector<RigaClasse>& righe);
// The engine's matrice as the macro pie reads it: rows 1..c, column 1 the code, 2 the
// description, 3 the percentage text; numRigheMatrice c (1 for the blank grid row when 0).
void matriceMacro(const std::vector<MacroClasse>& mostrate, const QStringList& percentuali);

// Replaces every row of a staging table of the report database in one transaction. Throws
// db::Error (the table keeps its rows).
void scriviStaging(const QString& tabella, const std::vector<QVariantMap>& righe);

}  // namespace returns
