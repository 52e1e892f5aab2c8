#pragma once
// The envelope options, asked just before the envelope of a name is printed: where the address
// comes from, how the envelope lies in the printer, the blank lines at the top and the blank
// spaces at the left. The envelope print presets it from the workstation's options, shows it
// modally and reads it back; "OK" and "Annulla" only hide it, leaving their answer in
// clients::state().esitoBusta (0 or 999); the close box answers as "Annulla".
//
// The two numbers change only by their arrows: down to 1 at the least, up to 30 lines and 80
// spaces at the most; a number stored outside that range shows as it is (45 lines: up gives
// 30, down 44).
#include <QDialog>

#include "clients/Recapiti.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace clients {

class Bustemit : public QDialog {
  Q_OBJECT
 public:
  explicit Bustemit(QWidget* parent = nullptr);

  void imposta(const OpzioniBusta& o);
  // The choices; `disposizione` 0 when neither layout is chosen (the stored one then stays).
  OpzioniBusta scelte() const;

 public slots:
  void spin_UpClick();
  void spin_DownClick();
  void UpDown1_UpClick();
  void UpDown1_DownClick();
  void SSCommand1_Click();  // "OK"
  void SSCommand2_Click();  // "Annulla"

 private:
  QRadioButton* emi_[3] = {};
  QRadioButton* orve_[3] = {};
  QLineEdit *rivu_, *ann_;
};

}  // namespace clients
