#pragma once
// The pick lists of product types (`ListTipo`), managers (`ListGestore`) and categories
// (`ListCategoria`), one design. The caller writes the typed text into the filter box (codTipo,
// codGestore or codCategoria: despite the names they hold text) and the keys of the other two
// filters into the hidden key boxes, shows the list modally, unloads it, and reads the pair of
// shared variables (codTipoScelto/descrTipoScelto, ...): a click on an entry writes them.
#include <QDialog>

#include "products/search/ListeScelta.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace products {

class ListaScelta : public QDialog {
  Q_OBJECT
 public:
  explicit ListaScelta(Elenco elenco, QWidget* parent = nullptr);

 public slots:
  void gri1();
  void Form_Activate();
  void Grid1_Click();
  void cmannu_Click();

 private:
  void chiudi();
  Elenco elenco_;
  QLineEdit* filtro_;
  QLineEdit *txtcodTipo_ = nullptr, *txtCodgestore_ = nullptr, *txtcodCategoria_ = nullptr;
  grid::FlexGrid* Grid1_;
  QLabel* lblCont_;
  QPushButton* cmannu_;
  bool inAttivazione_ = false;
};

}  // namespace products
