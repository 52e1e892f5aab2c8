#pragma once
// The administrator's check of the daily values of the catalogue. A key scan walks the
// products key by key and stops at the first product whose newest values jump beyond the
// threshold (way 0: listed, with the corrections below) or records every such product in
// ProdottiDaCorreggere (way 1); one product can also be examined by its ISIN, every pair
// listed. The listed values can be printed, the product's web links opened, and the values
// corrected: one value deleted or rewritten (with its trace), or a marked period multiplied,
// divided or converted. Opened by name from the administration panel, to which "Rientra"
// returns.
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace grid {
class FlexGrid;
}

namespace products {

class controlloVariazioneProd : public QWidget {
  Q_OBJECT
 public:
  explicit controlloVariazioneProd(QWidget* parent = nullptr);
  bool inCorso() const { return inCorso_; }

 public slots:
  void DownloadProgress(const QString& perc);
  void SSC_Avvia_Click();
  void SSC_Stop_Click();
  void SSC_Riprendi_Click();
  void optScelta_Click();
  void gridProd_Click();
  void gridProd_DblClick();
  void SSC_Quotazioni_Click();
  void SSC_Stampa_Click();
  void SSC_VediModifiche_Click();
  void SSC_Memorizza_Click();
  void SSC_MemorizzaPeriodo_Click();
  void cmdPulisciData_Click();
  void SSC_Rientra_Click();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void impostaGriglia();
  void caricaListe();
  void pulisciGriglia();
  void pulisciVariazioneSingola();
  void analizzaProdotto(int modo);
  void ciclo();                 // the key loop, until stopAnalisi
  void riesamina();             // the current product again, after a correction
  bool periodoValido();         // the marks rules, with their messages
  void abilitaAvvio(bool si);   // "Avvia" and "Riprendi" off while a scan runs
  qint64 chiaveCorrente() const;

  QGroupBox *Frame1_, *Frame2_, *Frame3_, *Frame4_, *Frame5_;
  QComboBox *cbAzione_, *cbValute_, *cbTipo_, *cbVariazione_, *cbTipoElaborazione_;
  QPushButton *SSC_MemorizzaPeriodo_, *SSC_VediModifiche_, *SSC_Memorizza_, *SSC_Avvia_, *SSC_Stop_, *SSC_Riprendi_,
      *cmdPulisciData_, *SSC_Quotazioni_, *SSC_Stampa_, *SSC_Rientra_;
  QLabel *lblData_, *lbCont_, *lbCod_, *lbNumProd_, *lbISIN_, *lbDescr_;
  QLineEdit *txtValore_, *txtNumeroValori_, *txtNumProdMax_;
  QRadioButton* optScelta_[2];
  grid::FlexGrid* gridProd_;
  QProgressBar* ProgressBar1_;

  bool stopAnalisi_ = false;
  QString modoRicerca_ = "KEY";
  QString valoreCliccato_;  // the tag of txtValore: the value as clicked
  bool inCorso_ = false;
  bool riprendiAbilitato_ = false;  // what "Riprendi" returns to once a scan ends
};

}  // namespace products
