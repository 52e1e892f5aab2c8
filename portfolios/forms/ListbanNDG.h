#pragma once
// The portfolio picker by bank customer identifier, the twin of Listban that the imports open
// when the NDG they import already has portfolios.
//
// The caller's side, by name: load it, write the NDG into `txtNDG` and the state code into
// `txtStatoPort` ("0" or "" for any state), show it modally; its activation lists the
// portfolios with that NDG (a whole text) and their holder count in "numNomi". A row click
// hands the portfolio back as Listban does (codPortScelto, titoloPortScelto, ...) and closes;
// "Rientra" sets flagNavigazione to 0 and closes without touching them.
#include <QDialog>

class QLabel;
class QLineEdit;

namespace grid {
class FlexGrid;
}

namespace portfolios {

class ListbanNDG : public QDialog {
  Q_OBJECT
 public:
  explicit ListbanNDG(QWidget* parent = nullptr);

 public slots:
  void gri1();
  void Form_Activate();
  void Grid1_Click();
  void cmannu_Click();

 private:
  QLineEdit *txtNDG_, *txtStatoPort_;
  grid::FlexGrid* Grid1_;
  QLabel* lblCont_;
};

}  // namespace portfolios
