#pragma once
// The copy of a portfolio (modal). The portfolio card writes `txtcodport` (the source code),
// `txtTitolo` (the proposed title), `lblAvviso` and `lblAvviso2`, shows the dialog and, when
// it closes, shows the source again. "Avvia Copia" copies and closes; a title in use (or
// empty) keeps the dialog open; "Rientra" closes without writing.
#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;

namespace portfolios {

class CopiaPortafogli : public QDialog {
  Q_OBJECT
 public:
  explicit CopiaPortafogli(QWidget* parent = nullptr);

 public slots:
  void Form_Activate();
  void SSC_CopiaPort_Click();
  void SSC_Rientra_Click();

 private:
  QLineEdit *txtcodport_, *txtTitolo_;
  QFrame* fraAttendi_;
};

}  // namespace portfolios
