/*
 * Copies the texts of a grid's rows below the fixed ones, and bounds how many characters a
 * column's numbers take by keeping the smallest and largest figure and the longest numeric text.
 */
#include "platform/grid/RigheGriglia.h"

#include <cmath>

#include "platform/grid/Elenco.h"
#include "platform/grid/FlexGrid.h"

namespace grid {

std::vector<QStringList> righeTesto(const FlexGrid* g) {
  std::vector<QStringList> out;
  out.reserve(static_cast<size_t>(std::max(0, g->Rows() - g->FixedRows())));
  for (int r = g->FixedRows(); r < g->Rows(); ++r) {
    QStringList celle;
    for (int c = 0; c < g->Cols(); ++c) celle << g->TextMatrix(r, c);
    out.push_back(std::move(celle));
  }
  return out;
}

void CifreColonna::figura(double v) {
  if (!std::isfinite(v) || std::fabs(v) >= 1e12) {
    fuori_ = true;
    return;
  }
  minimo_ = figure_ ? std::min(minimo_, v) : v;
  massimo_ = figure_ ? std::max(massimo_, v) : v;
  figure_ = true;
}

void CifreColonna::testo(const QString& t) {
  const int n = di(t);
  // Once -1, it stays -1: one text with another character spoils the whole column.
  testi_ = n < 0 || testi_ < 0 ? -1 : std::max(testi_, n);
}

int CifreColonna::di(const QString& t) {
  for (const QChar c : t) {
    const char16_t u = c.unicode();
    if ((u < u'0' || u > u'9') && !QStringView(u".,-/").contains(c)) return -1;
  }
  return static_cast<int>(t.size());
}

// Writes out just the two extremes: figures -5 and 1200, written "-5" and "1200", beside a text
// "10/12" give max(2, 4, 5) = 5.
int CifreColonna::cifre(QString (*scrivi)(double)) const {
  if (fuori_ || testi_ < 0) return -1;
  if (!figure_) return testi_;
  const int a = di(scrivi(minimo_)), b = di(scrivi(massimo_));
  return a < 0 || b < 0 ? -1 : std::max({a, b, testi_});
}

}  // namespace grid
