#pragma once
// What the savings plans, their movements and the deadline schedule build the same way: the
// date boxes and buttons, the grid headings, the emptied grid, the sort on a heading and the
// product picker.
#include <QString>
#include <QStringList>
#include <vector>

class QDateEdit;
class QPushButton;
class QWidget;

namespace grid {
class FlexGrid;
}

namespace movements {

QDateEdit* casellaData(QWidget* parent, const QString& nome);
// A button; a one-letter caption ("R", "P", "V", "-") makes a narrow one.
QPushButton* bottone(QWidget* parent, const QString& nome, const QString& caption, const QString& tooltip = QString());
// The heading row and the least widths (twips) of a grid of one data row.
void intestaGriglia(grid::FlexGrid* g, const QStringList& intestazioni, const std::vector<int>& larghezze);
// Cuts the grid to the heading and one row, and blanks that row when it holds a row number.
void svuotaGriglia(grid::FlexGrid* g);
// The sort of a double click on a heading: on column `chiave`, ascending unless `tag` already
// holds `marca` (then descending and `tag` becomes "0"; else `tag` becomes `marca`), numerically
// when every text of the column is a number; then column 0 is numbered 1, 2, ...
void ordinaSuIntestazione(grid::FlexGrid* g, int chiave, QString& tag, const QString& marca);
// Shows the product picker modally, after running its search on `testo` when it is not empty;
// false when the picker is not available.
bool scegliProdotto(const QString& testo);

}  // namespace movements
