#pragma once
// The network configuration window: the drive and folder of the data (Config.dat).
#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QRadioButton;

namespace forms {
class ListeFile;
}

namespace shell {

class Percgene : public QDialog {
  Q_OBJECT
 public:
  explicit Percgene(QWidget* parent = nullptr);
  // The folder the "Standard" option stands for on this system.
  static QString cartellaStandard();
  QString cartellaScelta() const;
  void scegliCartella(const QString& folder);  // moves the folder list

 public slots:
  void SSCommand2_Click();  // "Mem. percorso"
  void SSCommand1_Click();  // "Rientra"
  void inmod_Click();
  void Dir1_Change();
  void Drive1_Change();

 private:
  QComboBox* Drive1_;
  forms::ListeFile* liste_;
  QListWidget* Dir1_;
  QListWidget* File1_;
  QRadioButton* standard_;
  QRadioButton* personalizzato_;
  QLabel* LabDrive_;
  QLabel* LabPath_;
  QLabel* Labca_;
  QString unitaConfig_;
  QString cartellaIniziale_;
  QString cartella_;
};

}  // namespace shell
