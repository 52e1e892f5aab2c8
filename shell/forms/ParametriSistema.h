#pragma once
// The system parameters window: the header, adviser-data and footer lines of the contract
// documents and the switch that produces them directly as PDF.
#include <QWidget>
#include <array>

class QCheckBox;
class QLineEdit;

namespace shell {

class ParametriSistema : public QWidget {
  Q_OBJECT
 public:
  explicit ParametriSistema(QWidget* parent = nullptr);

 public slots:
  void Form_Activate();
  void chkStampaPDF_Click();
  void SSC_Inserisci_Click();  // "Ins. Dati Stampe"
  void SSCommand1_Click();     // "Rientro"

 private:
  void mostraRighe();
  std::array<QLineEdit*, 9> righe_{};
  QCheckBox* chkStampaPDF_;
};

}  // namespace shell
