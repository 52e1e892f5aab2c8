#pragma once
// "Movimenti monetari" (modal, opened by the monetary window's "Movimenti"): the cash flows of
// the interest computation, each a date, an amount and whether it acts on the capital or on the
// interest. The list is revaluation::state().movimentiMonetari: every change is kept there at
// once, and it outlives the window. The date of a flow that does not lie strictly between the
// interest window's "Da" and "A" is warned about (the computation refuses a flow on or before
// "Da").
#include <QDialog>

class QComboBox;
class QDateEdit;
class QLineEdit;

namespace grid {
class FlexGrid;
}

namespace revaluation {

class Movime : public QDialog {
  Q_OBJECT
 public:
  explicit Movime(QWidget* parent = nullptr);

 public slots:
  void gri1();
  void Carigri();
  void Carimovi();
  void pulitab();
  void Cancello();
  void modifi_Click();
  void cmannu_Click();
  void sta_Click();
  void Grid1_DblClick();
  void int1_LostFocus();

 private:
  void Form_Load();
  void pulisciGriglia();

  QDateEdit* int1_;
  QLineEdit* int3_;
  QComboBox* agisce_;
  grid::FlexGrid* Grid1_;
};

}  // namespace revaluation
