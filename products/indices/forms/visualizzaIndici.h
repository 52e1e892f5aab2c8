#pragma once
// The market indices list. Two callers, told apart at every click by formChiamante:
// - "TabelleGen" (the general-tables hub, modeless): a click on an index opens its values
//   (`valoriIndici`, modal: its `codIndice` gets the key, `lbIndice` the name); "Rientra" shows
//   the hub again;
// - "IndiciPersonali" (the personal-index editor, modal): a click on an index writes its key
//   into products::indices::state().keyIndiceScelto (0 first) and closes the list; "Rientra"
//   closes it and writes nothing.
// The list is empty until "Avvia" lists the chosen type ("TUTTI": every type).
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace products::indices {

class visualizzaIndici : public QDialog {
  Q_OBJECT
 public:
  explicit visualizzaIndici(QWidget* parent = nullptr);

 public slots:
  void Form_Activate();
  void SSC_Avvia_Click();
  void SSC_Chiudi_Click();
  void gridIndici_Click();

 private:
  void caricaTipologieIndici();
  void intestaGrigliaIndici();
  void pulisciGrigliaIndici();
  void caricaIndici();
  void apriValoriIndice(int riga);
  void scegliIndice(int riga);

  QComboBox* cbTipologiaIndici_;
  QPushButton *SSC_Avvia_, *SSC_Chiudi_;
  grid::FlexGrid* gridIndici_;
  QLabel* lblCont_;
};

}  // namespace products::indices
