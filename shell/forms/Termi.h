#pragma once
// The workstations window "termi": the office's workstations with their names and whether
// the program runs on them; rename, delete, and switch every flag off.
#include <QDialog>

class QLabel;
class QLineEdit;
namespace grid {
class FlexGrid;
}

namespace shell {

class Termi : public QDialog {
  Q_OBJECT
 public:
  explicit Termi(QWidget* parent = nullptr);
  static constexpr int kMassimoTerminali = 299;

 public slots:
  void Form_Activate();
  void Grid1_Click();
  void Grid1_DblClick();
  void modifi_Click();      // "Memorizza"
  void azze_Click();        // "Spegni"
  void ric_Click();         // "Lista term."
  void SSCommand1_Click();  // "Rientro"

 private:
  void pulisciCampi();
  void pulisciGriglia();
  void caricaTerminali();
  void modificaTerminale();

  grid::FlexGrid* Grid1_;
  QLineEdit* codter_;
  QLineEdit* nome_;
  QLabel* nure_;
  QLabel* parte_;
};

}  // namespace shell
