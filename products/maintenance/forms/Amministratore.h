#pragma once
// The administrator panel: the period statistics of the catalogue with the steps around them,
// the checks of the bond-data table, the check of the values into text files, the preparation
// of the conversion database and the upload of the products database. Opened by name
// ("Amministratore") from the services form and from the value-correction window; every way
// out shows another window and unloads the panel. While one of its operations runs, every
// command of the panel is off (the events let run meanwhile hold user input).
//
//   forms::show("Amministratore");
//   DownloadProgress("42")  // the progress bar, called by name by the upkeep runs
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace products {

class Amministratore : public QWidget {
  Q_OBJECT
 public:
  explicit Amministratore(QWidget* parent = nullptr);
  ~Amministratore() override;
  bool inCorso() const { return inCorso_; }

 public slots:
  void DownloadProgress(const QString& perc);
  void chkSegnala_Click();
  void SSC_InsVariazioniPeriodi_Click();
  void SSC_CheckProdottiInfoTLXMOT_Click();
  void SSC_CheckProdottiRF_Click();
  void SSC_ControlloValori_Click();
  void SSC_InvioProdotti_Click();
  void SSC_PreparaConverti_Click();
  void SSC_PreparaTracMov_Click();
  void SSCommand1_Click();
  void SSC_Rientra_Click();

 private:
  void aggiungi(const QString& testo);  // a line at the end of the summary
  void comandi(bool attivi);
  // Runs an operation with every command off; false when another one is running.
  template <typename F>
  bool esegui(F&& operazione);

  QGroupBox *fraInfo_, *Frame12_;
  QProgressBar* ProgressBar1_;
  QLabel *lbCont_, *lblInfo_, *lblRiepilogo_;
  QCheckBox *chkTipoData_, *chkSegnala_;
  QPushButton *SSC_InsVariazioniPeriodi_, *SSC_Rientra_, *SSC_ControlloValori_, *SSCommand1_, *SSC_InvioProdotti_,
      *SSC_PreparaConverti_, *SSC_PreparaTracMov_, *SSC_CheckProdottiInfoTLXMOT_, *SSC_CheckProdottiRF_;
  bool inCorso_ = false;
};

}  // namespace products
