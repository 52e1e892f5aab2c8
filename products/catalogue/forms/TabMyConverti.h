#pragma once
// The user's import synonyms (myConverti): empty until "Avvia", then one row per title with
// the product's ISIN, description, manager and unit value in euro today. A double click sorts
// on a heading, or deletes the title of a row after two questions; the right button opens the
// popup `TabMyConvertiPOPUP` on the row's product. Opened from the services form `Ripristi`,
// to which "Rientra" returns.
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace grid {
class FlexGrid;
}

namespace products {

class TabMyConverti : public QWidget {
  Q_OBJECT
 public:
  explicit TabMyConverti(QWidget* parent = nullptr);

 public slots:
  void Form_Activate();
  void SSC_Aggiorna_Click();  // "Avvia"
  void SSC_Rientra_Click();
  void Command1_Click();      // "-": minimises the window
  void gridprodo_Click();
  void gridprodo_DblClick();
  void gridprodo_MouseDown(int riga);  // the right button on a row: the popup

 private:
  void svuota();
  void caricaSinonimi();

  grid::FlexGrid* gridprodo_;
  QLineEdit* txtCodProd_;
  QLineEdit* txtTitoloF_;
  QGroupBox* fraProdotti_;
  QLabel* lbprod_;
};

}  // namespace products
