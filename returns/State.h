#pragma once
// The shared variables of the global return views.
//
// movimentiContoIndici: the capital movements of the period handed to the index analysis, a copy
// of the engine's matrice as movimentiContoPeriodo leaves it (rows 1..n: column 1 the date
// "dd/mm/yyyy", column 2 the amount). The analysis reads it; it stays until the next hand-over.
// The main menu's reset and each test's reset empty it.
#include <QDate>
#include <QVariant>
#include <vector>

namespace returns {

struct ReturnsState {
  std::vector<std::vector<QVariant>> movimentiContoIndici;
  // The asset-class totals handed to the asset-class charts: rows 1..numAssetClass, column 1
  // the class code, 2 its value in euro, 3 its description (the charts write the percentage
  // there). Rows keep the order in which the caller first met each class.
  std::vector<std::vector<QVariant>> matriceAssetClass;
  long numAssetClass = 0;
};

ReturnsState& state();
void resetState();

}  // namespace returns
