#pragma once
// The password window "Inserimento/modifica password": the login window writes the user's
// name into `nome` and shows it modally; the user stores a new password for the account or
// leaves without storing. The stored password is never shown: the box starts empty.
#include <QDialog>

class QLineEdit;

namespace shell {

class Campass : public QDialog {
  Q_OBJECT
 public:
  explicit Campass(QWidget* parent = nullptr);

 public slots:
  void Form_Activate();     // finds the account of `nome`
  void SSCommand1_Click();  // "Memorizza"
  void SSCommand2_Click();  // "Rientra"

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  QLineEdit* nome_;
  QLineEdit* passw_;
  QLineEdit* gesto_;
  QLineEdit* codi_;
};

}  // namespace shell
