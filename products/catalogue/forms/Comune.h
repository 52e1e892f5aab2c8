#pragma once
// What the catalogue's windows build and clear the same way.
#include <QString>
#include <optional>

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
// The value a value box holds for a save; nullopt, the user told why, when it reads as no
// number or as 0 (`seZero` with the icon `iconaZero`).
std::optional<double> valoreDaSalvare(const QString& testo, const QString& seZero, int iconaZero);

}  // namespace products
