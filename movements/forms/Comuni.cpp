/*
 * Builds and maintains the grids, buttons and date boxes of the movement windows, and opens the
 * product picker. The grid helpers share one layout: row 0 is the heading, data starts at row 1,
 * and column 0 holds the row number.
 */
#include "movements/forms/Comuni.h"

#include <QDateEdit>
#include <QPushButton>

#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"

namespace movements {

QDateEdit* casellaData(QWidget* parent, const QString& nome) {
  return forms::makeDateBox(parent, nome);
}

QPushButton* bottone(QWidget* parent, const QString& nome, const QString& caption, const QString& tooltip) {
  auto* b = forms::make<QPushButton>(parent, nome, caption);
  if (!tooltip.isEmpty()) b->setToolTip(tooltip);
  if (caption.size() == 1) b->setFixedWidth(32);
  b->setAutoDefault(false);
  return b;
}

void intestaGriglia(grid::FlexGrid* g, const QStringList& intestazioni, const std::vector<int>& larghezze) {
  g->setRows(2);
  g->setCols(static_cast<int>(intestazioni.size()));
  for (int c = 0; c < intestazioni.size(); ++c) {
    // Both lists run in step, so there must be a width for every heading.
    g->setColWidth(c, larghezze[c]);
    g->setTextMatrix(0, c, intestazioni[c]);
  }
}

void svuotaGriglia(grid::FlexGrid* g) {
  g->setRows(2);
  if (!g->TextMatrix(1, 0).isEmpty())
    for (int c = 0; c < g->Cols(); ++c) g->setTextMatrix(1, c, QString());
}

void ordinaSuIntestazione(grid::FlexGrid* g, int chiave, QString& tag, const QString& marca) {
  // Blank cells do not decide: a column of "10", "" and "9" sorts as numbers, one with "n/a" as
  // text.
  bool numeri = true;
  for (int r = 1; r < g->Rows() && numeri; ++r) {
    const QString t = g->TextMatrix(r, chiave);
    if (!t.trimmed().isEmpty() && !text::isNumeric(t)) numeri = false;
  }
  const bool discendente = tag == marca;
  g->setRedraw(false);
  g->Sort(chiave, !discendente, numeri);
  // With `marca` "3", successive double clicks go ascending (tag "3"), descending (tag "0") and
  // ascending again.
  tag = discendente ? "0" : marca;
  for (int r = 1; r < g->Rows(); ++r) g->setTextMatrix(r, 0, QString::number(r));
  g->setRedraw(true);
}

bool scegliProdotto(const QString& testo) {
  if (!testo.isEmpty()) {
    QWidget* fondi = forms::load("Fondi");
    if (!fondi) return false;
    forms::setControlText(fondi, "txtRicerca", testo);
    forms::call(fondi, "SSC_Ricerca_Click");
  }
  forms::showModal("Fondi");
  return true;
}

}  // namespace movements
