#pragma once
// The dialog that rebuilds the cash movements of a portfolio from its product movements: the
// preview of one movement per operation date up to a limit date, newest first, and their store
// in place of every cash movement of the portfolio, after two confirmations.
//
// Its only opener, the cash movements view, writes by name and shows it modally:
//   fraPort  the frame's caption: "Elaborazione movimenti per il portafoglio: "Rossi""
//   codPort  the portfolio code
//   lbData   the limit date, dd/mm/yyyy
// The preview is built when the dialog is shown.
#include <QDialog>
#include <vector>

#include "movements/MovimentiAuto.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace grid {
class FlexGrid;
}

namespace movements {

class movimentiAUTO : public QDialog {
  Q_OBJECT
 public:
  explicit movimentiAUTO(QWidget* parent = nullptr);

 public slots:
  void Form_Activate();
  void SSC_Inserisci_Click();
  void SSC_Rientra_Click();
  void Timer1_Timer();

 private:
  void intestaGrigliaAuto();
  void pulisciGrigliaAuto();
  void elaboraMovimentiAuto();
  bool salva();                   // the two questions, then the store
  bool memorizzaMovimentiAuto();  // true when the movements were stored and the dialog closed

  std::vector<MovimentoAuto> proposte_;
  QGroupBox* fraPort_;
  QLineEdit* codPort_;
  QLabel *lbData_, *lbCont_, *lbCheck_;
  grid::FlexGrid* gridMovimenti_;
  QPushButton *SSC_Inserisci_, *SSC_Rientra_;
  QTimer* Timer1_;
};

}  // namespace movements
