#pragma once
// The statement import, in its two members `importaAltri` and `importaDaror` (one design):
// "Nuovo doc." makes Temp/importaAltri.txt and opens it for the user, "Verifica dati" reads it
// into the movements, products and titles-to-identify grids and finds the portfolio of its
// NDG, the identification frame resolves unknown titles, "Memorizza mov." stores the
// movements (imports/Memorizzazione.h). `importaDaror` adds a portfolio box and a document
// frame that play no part in the reading: the portfolio always comes from the NDG.
#include <QWidget>

#include "imports/Memorizzazione.h"
#include "imports/Tracciato.h"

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

namespace imports {

class ImportaTracciato : public QWidget {
  Q_OBJECT
 public:
  explicit ImportaTracciato(const QString& nome, QWidget* parent = nullptr);
  ~ImportaTracciato() override;

 public slots:
  void Form_Activate();
  void SSC_Nuovo_Click();
  void SSC_Verifica_Click();
  void SSC_Memorizza_Click();
  void SSC_ApriDoc_Click();
  void SS_Rientro_Click();
  void Command1_Click();
  void chkEscludiTutti_Click();
  void gridImportaProd_Click();
  void gridIncerti_Click();
  void cmdRicercaIsinDbBrixo_Click();
  void cmdRicercaTitoloDbBrixo_Click();
  void cmdCopiaMem_Click();
  void cmdRicercaPort_Click();
  void cmdPulisciPort_Click();
  void SSC_CreaPathDocumento_Click();
  void SSC_PulisciPathDocumento_Click();
  void cmdGestPatrimoniale_Click();
  void cmdPulisciGestPatrimoniale_Click();
  void SSC_MemorizzaGPM_Click();

  void azzeraImportazione();
  void pulisciGriglie();
  void leggiTracciato();
  void cercaPortafoglioNDG();
  void memorizzaProdottiIdentificati();
  void riportaIdentificazione();
  void segnaEsclusioneMovimenti(const QString& titolo, int togli);

 private:
  QString fileTracciato() const;
  void riempiGriglie(const Tracciato& t);
  void impostaComandi(bool attivi);
  void svuotaSceltaProdotto();
  void titoloIncerti(const QString& titolo);
  std::vector<RigaGriglia> righeMovimenti() const;

  bool altri_;
  QLineEdit *txtNDG_, *txtTitoloPort_, *txtCodPort_, *txtProfilo_, *txtDataPrimoMovRiga_, *txtNumRigaClick_,
      *txtKeyProdIncerti_, *txtValutaDBBrixo_, *txtIsinIncerto_;
  QLabel *lbDenominazioneIncerto_, *lbValutaIncerto_, *lbDenominazioneDBBrixo_, *lbInfo_, *lbInfoPortDbBrixo_,
      *lbCont_;
  QGroupBox* fraIncerti_;
  QCheckBox *chkMemorizzValUnit_, *chkEscludiTutti_;
  QRadioButton *optTutti_, *optProdotti_;
  QDateEdit *dtpDataDA_, *dtpDataA_;
  QPushButton *SSC_Nuovo_, *SSC_Verifica_, *SSC_Memorizza_, *SSC_ApriDoc_, *SS_Rientro_, *Command1_,
      *cmdRicercaTitoloDbBrixo_, *cmdRicercaIsinDbBrixo_, *cmdCopiaMem_, *cmdGestPatrimoniale_;
  QPushButton* SSC_MemorizzaGPM_ = nullptr;
  QLabel* lbDenominazioneGPM_ = nullptr;
  QLineEdit *codPorta_ = nullptr, *txtPortafoglio_ = nullptr;
  grid::FlexGrid *gridImportaMov_, *gridImportaProd_, *gridIncerti_;
  std::vector<int> righeFile_;  // the statement line of each movement, by its "Sort"
  int verificaInterrotta_ = 0;
  int numProdottiMemorizzati_ = 0;
};

}  // namespace imports
