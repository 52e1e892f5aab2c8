#pragma once
// The editor of the professions: the list with its typed order, insertion and modification
// through "Memorizza", deletion by double click.
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace grid {
class FlexGrid;
}

namespace clients {

class SequenzaGriglia;

class Professi : public QDialog {
  Q_OBJECT
 public:
  explicit Professi(QWidget* parent = nullptr);

 public slots:
  void Form_Activate();
  void inmod_Click(int index);  // 1 "Inserimento", 2 "Modifica"
  void modifi_Click();          // "Memorizza"
  void ric_Click();             // "Lista/Rin."
  void SSCommand1_Click();      // "Rientro"
  void Grid1_Click();
  void Grid1_DblClick();
  void Grid1_KeyPress(int keyAscii);
  void Grid1_LostFocus();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void caricaProfessioni();
  void inserisciProfessione();
  void modificaProfessione();
  void pulisciCampi();
  void impostaModo(int index);
  bool inInserimento() const;

  grid::FlexGrid* Grid1_;
  QPushButton* ric_;
  QPushButton* modifi_;
  QPushButton* SSCommand1_;
  QLabel* nure_;
  QLineEdit* desint_;
  QLineEdit* desrid_;
  QComboBox* Nd_;
  QRadioButton* inmod1_;
  QRadioButton* inmod2_;
  QLineEdit* codstu_;
  SequenzaGriglia* sequenza_;
};

}  // namespace clients
