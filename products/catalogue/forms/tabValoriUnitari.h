#pragma once
// Manual values, TER and asset class of any product. Two modes, chosen at each activation by
// formChiamante:
//   - list mode ("TabelleGen", from the general tables hub): the catalogue products with manual
//     values; a click picks one (its TER, asset class and values are loaded);
//   - product mode (empty formChiamante): the caller writes the key into `txtCodProd` and
//     "Valore in " + currency into `lbDescrValore`, then shows the window.
// A value saved on a date that has one replaces it. The manual TER is kept through the
// engine's writer of InfoProdotti, the asset class written directly into its row.
#include <QDate>
#include <QWidget>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace products {

class tabValoriUnitari : public QWidget {
  Q_OBJECT
 public:
  explicit tabValoriUnitari(QWidget* parent = nullptr);

 public slots:
  void Form_Activate();
  void caricaProdottiManuali();
  void elencaValori();
  void Grid1_Click();
  void Grid1_DblClick();
  void flxValori_Click();
  void flxValori_DblClick();
  void modifi_Click();
  void cmannu_Click();
  void SSC_AvviaRic_Click();
  void SSC_Quotazioni_Click();
  void SSC_MemorizzaTER_Click();
  void chkNonDefinito_Click();
  void SSC_SalvaTipoCLI_Click();
  void cmdCopiaISIN_Click();
  void SSCommand1_Click();

 private:
  void pulisciInserimento();
  bool selezionaTipologiaCLI(qint64 key);
  void tipologiaOAvviso(qint64 key);
  void caricaTER(qint64 key);
  void impostaIsin(const QString& isin);
  void svuotaValori();
  qint64 chiave() const;         // txtCodProd
  qint64 chiavePers() const;     // txtCodProdPers

  QLineEdit *txtCodProd_, *txtCodProdPers_, *txtIsin_, *txtValore_, *txtTERMan_;
  QString isinSalvato_;
  QLabel *lbDescrValore_, *lbTERAuto_, *nure_;
  QLabel* lblInfo_[3];
  QGroupBox *fraGriglia_, *fraInfo_, *fradati_, *fraInserimento_;
  QFrame* fraAttendi_;
  grid::FlexGrid *Grid1_, *flxValori_;
  std::vector<QDate> dateValori_;  // the date of each row of flxValori
  QString tagGriglia_;
  QDateEdit *dtpData_, *dtpDataDA_, *dtpDataA_;
  QCheckBox* chkNonDefinito_;
  QComboBox* cbTipologiaCLI_;
  QPushButton* SSC_SalvaTipoCLI_;
};

}  // namespace products
