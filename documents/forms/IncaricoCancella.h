#pragma once
// The deletion of a closed mandate (documents/CancellaIncarico.h). The mandate card writes the
// key into `txtcodinca` and the heading into `lblAvviso`, then shows the window modally; every
// activation counts the linked rows into `flxRecord`. "Elimina" checks the stored state, asks
// twice and runs the cascade; the window then closes.
#include <QDialog>

class QLabel;
class QLineEdit;

namespace grid {
class FlexGrid;
}

namespace documents {

class IncaricoCancella : public QDialog {
  Q_OBJECT
 public:
  explicit IncaricoCancella(QWidget* parent = nullptr);

 public slots:
  void gridRecord();
  void contaRecordIncarico();
  void Form_Activate();
  void SSC_Cancella_Click();
  void SSC_Rientra_Click();

 private:
  qint64 chiave() const;
  QLabel* lblAvviso_;
  QLineEdit* txtcodinca_;
  grid::FlexGrid* flxRecord_;
};

}  // namespace documents
