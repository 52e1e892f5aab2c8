/*
 * Small helpers shared by the catalogue's windows: a date box set to today, a grid emptied to one
 * blank row, and the reading of a value to save, which shows the reason itself when it refuses.
 */
#include "products/catalogue/forms/Comune.h"

#include <QDateEdit>

#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Oggi.h"

namespace products {

QDateEdit* campoData(QWidget* padre, const QString& nome) {
  auto* d = forms::makeDateBox(padre, nome);
  d->setDate(shell::oggi());
  return d;
}

void svuotaGriglia(grid::FlexGrid* griglia) {
  // Row 0 is the heading. Row 1 may still hold old text, so its cells are blanked one by one.
  griglia->setRows(2);
  for (int c = 0; c < griglia->Cols(); ++c) griglia->setTextMatrix(1, c, QString());
}

QString valoreNonNumerico(const QString& testo) { return QString("Valore numerico \"%1\" errato").arg(testo); }

// The flag tells unreadable text from a typed zero, so each gets its own message. A caller that
// receives nullopt has nothing more to show.
std::optional<double> valoreDaSalvare(const QString& testo, const QString& seZero, int iconaZero) {
  bool numero = false;
  const double valore = text::parseNumber(testo, &numero);
  if (!numero) {
    ui::msgBox(valoreNonNumerico(testo), ui::vbExclamation);
    return std::nullopt;
  }
  if (valore == 0) {
    ui::msgBox(seZero, iconaZero);
    return std::nullopt;
  }
  return valore;
}

}  // namespace products
