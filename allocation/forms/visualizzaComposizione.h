#pragma once
// The composition of a portfolio at a date, opened by the proposal view's "C" at the proposal
// date: the user computes it ("Componi"), picks a held product for the proposal's element entry
// with a click, or hands the whole composition to the variance analysis ("An. Volatilità"). It
// computes nothing until "Componi" and writes no table.
#include <QWidget>

#include "allocation/Composizione.h"
#include "allocation/forms/Comune.h"

class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace allocation {

class visualizzaComposizione : public QWidget {
  Q_OBJECT
 public:
  visualizzaComposizione();

 public slots:
  void Form_Activate();
  void Command5_Click();  // "R": the portfolio from the picker (or handed over)
  void cmdPulisci_Click();
  void SSCommand1_Click();  // "Componi"
  void SSC_Nascondi_Click();
  void SSC_AnalisiVarianza_Click();
  void gridprodo_Click();
  void gridprodo_DblClick();
  void pulisciComposizione();
  void pulisciGriglia();

 private:
  QLineEdit *txtPortafoglio_, *codporta_, *codprod_;
  QDateEdit* dtpDataRif_;
  QPushButton* SSC_AnalisiVarianza_;
  QLabel *lblCont_, *prodsel_;
  Etichette etichette_;
  QFrame* fraAttendi_;
  grid::FlexGrid* gridprodo_;
  QString tag_;
};

}  // namespace allocation
