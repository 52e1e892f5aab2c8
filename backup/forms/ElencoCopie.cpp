/*
 * Builds the three-column list of copies and fills it from rows of texts. The least widths apply
 * at creation and again after each fill, which sizes the columns to their contents.
 */
#include "backup/forms/ElencoCopie.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <algorithm>

#include "platform/forms/Kit.h"
#include "platform/screen/Screen.h"

namespace backup {
namespace {
// The least width of each column, in twips: a column grows to its texts (paths are long here).
constexpr int kLarghezze[] = {4000, 2000, 1000};
}  // namespace

QTreeWidget* creaElencoCopie(QWidget* parent, const QString& nome) {
  auto* l = forms::make<QTreeWidget>(parent, nome);
  l->setColumnCount(3);
  l->setHeaderLabels({"Percorso", "Data", "Dimensioni"});
  l->setRootIsDecorated(false);
  l->setUniformRowHeights(true);
  l->setSelectionBehavior(QAbstractItemView::SelectRows);
  l->header()->setSectionsClickable(true);
  // Otherwise Qt would stretch the last column over the free space and ignore the width set for
  // it.
  l->header()->setStretchLastSection(false);
  for (int c = 0; c < 3; ++c) l->setColumnWidth(c, screen::twipsToPixels(kLarghezze[c]));
  return l;
}

void mostraCopie(QTreeWidget* elenco, const std::vector<QStringList>& righe) {
  elenco->clear();
  QList<QTreeWidgetItem*> voci;
  for (const QStringList& r : righe) {
    // Made without a parent; the tree takes ownership when the items are added below.
    auto* v = new QTreeWidgetItem(r);
    v->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    voci << v;
  }
  elenco->addTopLevelItems(voci);
  for (int c = 0; c < 3; ++c) {
    elenco->resizeColumnToContents(c);
    // Fitting to the contents can also shrink a column, hence the maximum: at 15 twips a pixel the
    // first one does not fall below about 266 pixels, while a path needing 500 gets 500.
    elenco->setColumnWidth(c, std::max(elenco->columnWidth(c), screen::twipsToPixels(kLarghezze[c])));
  }
}

}  // namespace backup
