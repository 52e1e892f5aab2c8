#pragma once
// The synonyms of an imported title in the maker's table CONVERTI: the import writes the title
// into `txtTitoloF` (and its two labels), calls `Listaban` and shows the window modally only
// when it found some; a click on a synonym hands its product back in codProdScelto,
// descrProdScelto (the synonym), isinProdScelto and valutaProdScelto and closes the window.
#include <QDialog>

class QLabel;
class QLineEdit;

namespace grid {
class FlexGrid;
}

namespace products {

class ListProdF : public QDialog {
  Q_OBJECT
 public:
  explicit ListProdF(QWidget* parent = nullptr);

 public slots:
  bool Listaban();  // true when at least one synonym was found
  void gri1();
  void Grid1_Click();
  void cmannu_Click();

 private:
  QLineEdit* txtTitoloF_;
  grid::FlexGrid* Grid1_;
  QLabel* lblCont_;
};

}  // namespace products
