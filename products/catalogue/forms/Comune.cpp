#include "products/catalogue/forms/Comune.h"

#include <QDateEdit>

#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"

namespace products {

QDateEdit* campoData(QWidget* padre, const QString& nome) {
  auto* d = forms::make<QDateEdit>(padre, nome);
  d->setCalendarPopup(true);
  d->setDisplayFormat("dd/MM/yyyy");
  d->setDate(QDate::currentDate());
  return d;
}

void svuotaGriglia(grid::FlexGrid* griglia) {
  griglia->setRows(2);
  for (int c = 0; c < griglia->Cols(); ++c) griglia->setTextMatrix(1, c, QString());
}

QString valoreNonNumerico(const QString& testo) { return QString("Valore numerico \"%1\" errato").arg(testo); }

}  // namespace products
