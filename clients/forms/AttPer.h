#pragma once
// The editor of the personal activities, opened modally by the client cards.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace grid {
class FlexGrid;
}

namespace clients {

class SequenzaGriglia;

class AttPer : public QDialog {
  Q_OBJECT
 public:
  explicit AttPer(QWidget* parent = nullptr);

 public slots:
  void Form_Activate();
  void inmod_Click(int index);  // 1 "Inserimento", 2 "Modifica"
  void modifi_Click();          // "Memorizza"
  void ric_Click();             // "Lista/Rin."
  void SSCommand1_Click();      // "Rientro"
  void men_Click();             // "&MENU"
  void help_Click();            // "&Help"
  void Grid1_Click();
  void Grid1_DblClick();
  void Grid1_KeyPress(int keyAscii);
  void Grid1_LostFocus();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void caricaAttivitaPersonali();
  void inserisciAttivitaPersonale();
  void modificaAttivitaPersonale();
  void pulisciCampi();
  void impostaModo(int index);

  grid::FlexGrid* Grid1_;
  QPushButton* ric_;
  QPushButton* modifi_;
  QPushButton* SSCommand1_;
  QLabel* nure_;
  QLineEdit* descr_;
  QLineEdit* codBanca_;
  QRadioButton* inmod1_;
  QRadioButton* inmod2_;
  SequenzaGriglia* sequenza_;
  int righeCaricate_ = 0;
};

}  // namespace clients
