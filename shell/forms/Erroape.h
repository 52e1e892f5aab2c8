#pragma once
// The damaged-database dialog: four choices when the main database cannot be opened.
#include <QDialog>

class QRadioButton;

namespace shell {

class Erroape : public QDialog {
  Q_OBJECT
 public:
  explicit Erroape(QWidget* parent = nullptr);

 public slots:
  // The first choice selected in the order 1, 4, 2, 3; 0 when none is.
  int sceltaFatta() const;
  void selezionaScelta(int n);
  void Command1_Click();
  void SSCommand1_Click();

 private:
  QRadioButton* scelta_[5] = {};
};

}  // namespace shell
