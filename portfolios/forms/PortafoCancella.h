#pragma once
// The deletion of a portfolio (modal). The portfolio card writes `txtcodport` and `lblAvviso`
// and shows it; its activation counts the records linked to the portfolio (activities,
// appointments and documents, in red, block the deletion). "Elimina" deletes a portfolio in
// state 3 after two questions and closes; "Annulla" closes without deleting.
#include <QDialog>

#include "portfolios/Cancellazione.h"

class QLabel;
class QLineEdit;

namespace grid {
class FlexGrid;
}

namespace portfolios {

class PortafoCancella : public QDialog {
  Q_OBJECT
 public:
  explicit PortafoCancella(QWidget* parent = nullptr);

 public slots:
  void gridRecord();
  void Form_Activate();
  void SSC_Cancella_Click();
  void SSC_Rientra_Click();

 private:
  QLineEdit* txtcodport_;
  grid::FlexGrid* flxRecord_;
  qint64 bloccanti_ = 0;
};

}  // namespace portfolios
