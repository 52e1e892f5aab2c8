#pragma once
// The manual values of one product, opened modally by the personal products editor. The
// opener writes the key into `codProdPers`, the product into the caption of `fradati`
// (description - currency), "Valore in " + currency into `lbDescrValuta`, the ISIN through
// impostaIsin (text and the copy a blanked box is restored from) and, to start at a remembered
// date, ticks `chkData` and writes the date into `dtpData`. "Rientro" writes back into the
// editor's `txtRicordaData` the date kept with "Conserva data" (empty text when not ticked).
//
// A second value on a date is refused; "Modifica" changes the value of the date shown.
#include <QDialog>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace grid {
class FlexGrid;
}

namespace products {

class TabValProdPers : public QDialog {
  Q_OBJECT
 public:
  explicit TabValProdPers(QWidget* parent = nullptr);

 public slots:
  void impostaIsin(const QString& isin);
  void Form_Activate();
  void caricaGrigliaValori();
  void Grid1_Click();
  void Grid1_DblClick();
  void inmod_Click();
  void modifi_Click();
  void cmdPulisciData_Click();
  void SSCommand1_Click();

 private:
  void intestaGrigliaValori();
  void pulisciValore();
  void svuotaGrigliaValori();
  void ricarica();
  qint64 chiave() const;

  QLineEdit* codProdPers_;
  QGroupBox* fradati_;
  QLabel* lbDescrValuta_;
  QLineEdit* txtIsin_;
  QString isinSalvato_;
  QDateEdit* dtpData_;
  QLineEdit* txtValore_;
  QRadioButton *inmod1_, *inmod2_;
  QPushButton* modifi_;
  QCheckBox* chkData_;
  grid::FlexGrid* Grid1_;
};

}  // namespace products
