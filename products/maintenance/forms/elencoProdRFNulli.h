#pragma once
// The fixed-income products with incomplete bond data that the last check listed
// (engine::state().elencoCondiviso), with a blinking warning. Shown modally after the check
// answered true; with an empty list it closes at once. The administrator panel sets fMarca to
// offer "Marca", the marking of the live products in the products database; once set, the
// offer stays for the rest of the program's run. The load reads it: it is set before the list
// is loaded (setFMarca), never on a list already made.
#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

namespace grid {
class FlexGrid;
}

namespace products {

class elencoProdRFNulli : public QDialog {
  Q_OBJECT
  Q_PROPERTY(bool fMarca READ fMarca WRITE setFMarca)
 public:
  explicit elencoProdRFNulli(QWidget* parent = nullptr);
  ~elencoProdRFNulli() override;

  static bool fMarca();
  static void setFMarca(bool v);

 public slots:
  void gridiv();
  void Timer1_Timer();
  void cmannu_Click();
  void SSC_Marca_Click();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  grid::FlexGrid* gridRF_;
  QLabel* lbCont_;
  QLabel* salvata_;
  QTimer* Timer1_;
  QPushButton* SSC_Marca_;
};

}  // namespace products
