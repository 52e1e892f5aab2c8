#pragma once
// The municipality picker. The caller empties descrComuneScelto, writes the search text into
// `listanom`, shows the picker modally and then reads the picked municipality from the state
// (an empty descrComuneScelto: nothing was chosen).
//
//   forms::setControlText(forms::load("Riccomu"), "listanom", "ROMA");
//   forms::showModal("Riccomu");
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace clients {

class Riccomu : public QDialog {
  Q_OBJECT
 public:
  explicit Riccomu(QWidget* parent = nullptr);

 public slots:
  void Form_Activate();
  void partenza();              // the search from the text of listanom
  void MSHFlexGrid1_Click();    // the choice
  void pernom_Click();          // "Annulla"
  void SSCommand1_Click();      // "Ricerca"
  void SSCommand2_Click();      // "Inserisci": the quick insert

 private:
  void chiudi();
  void fasce();

  QLineEdit* listanom_;
  grid::FlexGrid* MSHFlexGrid1_;
  QPushButton* pernom_;
  QPushButton* SSCommand1_;
  QPushButton* SSCommand2_;
  bool inAttivazione_ = false;
};

}  // namespace clients
