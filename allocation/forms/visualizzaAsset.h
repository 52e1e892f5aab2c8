#pragma once
// The execution list: the stored proposals of the portfolio loaded in the product movements view
// `MovProd`, the elements of the one picked with their totals, and the hand-over of one element
// at a time to `MovProd` as a pre-filled new movement (which then carries the proposal's and the
// element's keys). Opened only from `MovProd` ("SSC_VediAsset"): it writes `codporta`, calls
// mettiTestata and shows it; it writes no table.
#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace grid {
class FlexGrid;
}

namespace allocation {

class visualizzaAsset : public QWidget {
  Q_OBJECT
 public:
  visualizzaAsset();

 public slots:
  void Form_Activate();
  void mettiTestata();
  void sele_Click();
  void numero_LostFocus();
  void cmdPulisciStringa_Click();
  void SSC_Ricerca_Click();
  void SSCommand1_Click();  // "Nascondi"
  void flxTestata_Click();
  void flxElementi_Click();
  void mettiElementi();
  void calcolaTotaliElementi();
  void pulisciTutto();

 private:
  void pulisciGriglia(grid::FlexGrid* g);

  QComboBox* cbtipoAsset_;
  QRadioButton *sele1_, *sele2_;
  QLineEdit *numero_, *txtRicercaDescrizione_;
  QLabel *lbnu_, *lbda_, *lba_, *lbRicDesc_, *lblContAsset_, *lblContElementi_;
  QDateEdit *dtpDataDA_, *dtpDataA_;
  QPushButton* cmdPulisciStringa_;
  QLineEdit *txtTotAcquisti_, *txtTotVendite_, *txtTotLiquidita_;
  QLineEdit *codporta_, *txtKeyTestata_, *txtDataProposta_, *txtRigaTestata_, *txtCodProd_, *txtNumProg_;
  grid::FlexGrid *flxTestata_, *flxElementi_;
};

}  // namespace allocation
