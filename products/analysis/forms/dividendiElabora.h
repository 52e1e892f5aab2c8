#pragma once
// "Inserimento automatico dividendi": the dividends of the products database in a range of
// payment dates listed as dividend movements of the portfolios that held the product, marked
// "SI" (to store) or "no" (already there), stored on request and printed. Reached from the
// navigation menu of the views; it works across every portfolio.
#include <QWidget>

#include "products/analysis/Dividendi.h"

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace grid {
class FlexGrid;
}
namespace shell {
class MenuNavigazione;
}

namespace products::analysis {

class dividendiElabora : public QWidget {
  Q_OBJECT
 public:
  explicit dividendiElabora(QWidget* parent = nullptr);
  shell::MenuNavigazione* menu() const { return menu_; }

 public slots:
  void Form_Activate();
  void SSC_AvviaAnteprima_Click();
  void SSC_AvviaMemorizza_Click();
  void SSC_Stampa_Click();
  void gridRecordDiv_DblClick();
  void gridiv();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void caricaFiltri();
  void pulisciGriglia();
  void cercaDividendi();
  void memorizzaDividendi();
  void stampaDividendi();
  void occupato(bool si);  // commands held while a search or a store runs

  QComboBox *cbStatoPort_, *cbEsegui_;
  QDateEdit *dtpDataDA_, *dtpDataA_;
  QRadioButton* optRitenuta_[2];
  QPushButton *SSC_AvviaAnteprima_, *SSC_AvviaMemorizza_, *SSC_Stampa_;
  grid::FlexGrid* gridRecordDiv_;
  QLabel* lbCont_;
  QFrame* fraAttendi_;
  shell::MenuNavigazione* menu_ = nullptr;
  QString tagOrdine_ = "0";
  bool memorizzaAttivo_ = false;
  RicercaDividendi ricerca_;  // the search the list came from, for the store
};

}  // namespace products::analysis
