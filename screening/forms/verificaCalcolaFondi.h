#pragma once
// The screening of funds and shares ("ANALISI FONDI E AZIONI"): the search by type or over the
// products in use (screening/Fondi.h), the filter of the listed rows by manager and currency,
// the averages of a category, and the picking of a listed product: the product card in browse
// mode, the personal list being edited in list mode. The opener writes its name into
// `txtFlagForm` ("TabelleGen" or "ListePersonali") after loading the window and before showing
// it; the personal lists caption `SSC_Rientra` "Nascondi" too.
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace grid {
class FlexGrid;
}
namespace shell {
class ClsResize;
}

namespace screening {

class verificaCalcolaFondi : public QWidget {
  Q_OBJECT
 public:
  explicit verificaCalcolaFondi(QWidget* parent = nullptr);
  ~verificaCalcolaFondi() override;

  int fermaRicerca = 0;  // -1 once Stop is pressed
  bool ricercaInCorso() const { return inCorso_; }
  // The rows the next grid filter works on (the hidden copy of the listed rows).
  const std::vector<QStringList>& copia() const { return copia_; }

 public slots:
  void Form_Activate();
  void SSC_Avvia_Click();
  void SSC_Stop_Click();
  void SSC_Rientra_Click();
  void SSC_AvviaRicGriglia_Click();
  void cmdPulisciGestore_Click();
  void cmdPulisciValuta_Click();
  void cmdPulisciCategoria_Click();
  void cbTipologia_Click();
  void cbCategoria_Click();
  void cbCategoriaM_Click();
  void flxVerifica_Click();
  void flxVerifica_DblClick();
  void DownloadProgress(const QString& valore);

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void impostaGriglia();
  void pulisciGriglia();
  void azzeraFiltroGriglia();
  void caricaCombo();
  void cerca();
  void mostraRighe(std::vector<QStringList> righe);
  void mostraMedieCategoria(qint64 key);
  void pulisciMedieCategoria();
  void lasciaVariazione(QLineEdit* box, const QString& predefinito);
  void lasciaVolatilita(QLineEdit* box, const QString& predefinito);
  void aggiungiAllaLista(qint64 key);
  void contatore(const QString& testo);

  QComboBox *cbTipologia_, *cbCategoria_, *cbCategoriaM_, *cbFiltroVolatilita_, *cbVariazione_;
  QLineEdit *txtVariazioneDa_, *txtVariazioneA_, *txtVolatilitaDa_, *txtVolatilitaA_;
  QLineEdit *txtFlagForm_, *txtCodCategoria_, *txtCodGestore_;
  QPushButton *SSC_Avvia_, *SSC_Rientra_, *SSC_Stop_, *SSC_AvviaRicGriglia_;
  QPushButton *cmdPulisciCategoria_, *cmdPulisciValuta_, *cmdPulisciGestore_;
  QLabel *lblCont_, *lblCategoria_, *lblValuta_, *lblGestore_;
  QLabel *lblNumProd_, *lblMedMese_, *lblMedTrim_, *lblMedSem_, *lblMedAnno_, *lblMed18Mesi_;
  QGroupBox *fraRicerca_, *fraFiltro_;
  QFrame* fraAttendi_;
  QProgressBar* ProgressBar1_;
  grid::FlexGrid* flxVerifica_;
  std::vector<QStringList> copia_;
  QString tag_;
  bool inCorso_ = false;
  bool chiudiAllaFine_ = false;
  std::unique_ptr<shell::ClsResize> Resizer;
};

}  // namespace screening
