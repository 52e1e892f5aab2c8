#include "platform/grid/RigheGriglia.h"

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

}  // namespace grid
