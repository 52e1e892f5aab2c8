#pragma once
// The check list of the product movements that need attention ("movimenti sospesi"), up to a
// date, for the portfolio of MovProd (every portfolio when it has none). A row click loads the
// movement into MovProd in modify mode and closes the list.
#include <QWidget>
#include <memory>

#include "movements/Sospesi.h"

class QDateEdit;
class QLabel;
namespace grid {
class FlexGrid;
}
namespace shell {
class ClsResize;
}

namespace movements {

class MovSosp : public QWidget {
  Q_OBJECT
 public:
  explicit MovSosp(QWidget* parent = nullptr);
  ~MovSosp() override;

 public slots:
  void Form_Activate();
  void SSC_Aggiorna_Click();
  void SSC_Rientra_Click();
  void flxImporti_Click();
  void flxQuote_Click();
  void flxQuoteNeg_Click();

 private:
  void titoli(grid::FlexGrid* g, ListaSospesi lista);
  void clear(grid::FlexGrid* g);
  void cerca(grid::FlexGrid* g, QLabel* etichetta, ListaSospesi lista);
  void caricaInMovProd(grid::FlexGrid* g, ListaSospesi lista);

  std::unique_ptr<shell::ClsResize> Resizer;
  grid::FlexGrid *flxImporti_, *flxQuote_, *flxQuoteNeg_;
  QLabel *lblContMov_, *lblContVal_, *lblContNeg_;
  QDateEdit* dtpDataRicerca_;
};

}  // namespace movements
