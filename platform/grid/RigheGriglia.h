#pragma once
// The rows of a grid below its heading as texts, each with Cols() cells: the reverse of
// FlexGrid::fill, for a window that hands its grid to a service.
#include <QStringList>
#include <vector>

namespace grid {

class FlexGrid;

std::vector<QStringList> righeTesto(const FlexGrid* g);

}  // namespace grid
