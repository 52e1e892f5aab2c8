#pragma once
// The client records import: "Nuovo doc." makes Temp/importaAnagrafica.txt and opens it for
// the user, "Verifica dati" reads the pasted client page into the persons grid and the
// account's labels (imports/PaginaCliente.h), "Memorizza Anag." decides the portfolio of the
// page's NDG (created, or one of its live portfolios picked) and stores the persons as its
// holders (imports/Anagrafiche.h). "Rientra" and the close box bring back the services window.
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace imports {

class ImportaAnagrafiche : public QWidget {
  Q_OBJECT
 public:
  explicit ImportaAnagrafiche(QWidget* parent = nullptr);

 public slots:
  void Form_Activate();
  void Command1_Click();
  void SSC_Nuovo_Click();
  void SSC_ApriDoc_Click();
  void SSC_Verifica_Click();
  void SSC_Memorizza_Click();
  void SS_Rientro_Click();

  void impostaGrigliaNomi();
  void azzeraAnagrafiche();
  void pulisciGrigliaNomi();
  bool controllaDatiAnagrafiche();
  void nuovoFileAnagrafica();
  void apriFileAnagrafica();
  void leggiFileAnagrafica();

 private:
  QString fileAnagrafica() const;
  void impostaComandi(bool attivi);
  // The portfolio of the store, asked before anything is written: false when the store stops.
  struct Decisione;
  bool decidiPortafoglio(Decisione& d);

  QLineEdit* txtCodPort_;
  QLabel *lbPortDescr_, *lbPortNDG_, *lbPortProfilo_, *lbCont_;
  grid::FlexGrid* gridImportaNomi_;
  QPushButton *SSC_Nuovo_, *SSC_Verifica_, *SSC_Memorizza_, *SSC_ApriDoc_, *SS_Rientro_, *Command1_;
  int memorizzazioneInterrotta_ = 0;
  QString letturaInterrotta_;  // where the last reading stopped; empty when it read the whole file
};

}  // namespace imports
