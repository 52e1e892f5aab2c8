#pragma once
// What the catalogue's windows build and clear the same way.
#include <QString>

class QDateEdit;
class QWidget;

namespace grid {
class FlexGrid;
}

namespace products {

// A date picker "dd/mm/yyyy" with its calendar, on today.
QDateEdit* campoData(QWidget* padre, const QString& nome);
// A list cut back to its heading and one blank row.
void svuotaGriglia(grid::FlexGrid* griglia);
// The refusal of a number box whose text reads as no number.
QString valoreNonNumerico(const QString& testo);

}  // namespace products
