#pragma once
// The products changed at an update of the products database: for the update date chosen,
// each product as a pair of rows, the data before the update ("Precedente", dark red) and,
// below, the present data that differ from them ("Variazioni"). Opened from the general
// tables hub, to which "Rientra" returns.
#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;

namespace grid {
class FlexGrid;
}
namespace shell {
class ClsResize;
}

namespace products {

class ProdottiVariati : public QWidget {
  Q_OBJECT
 public:
  explicit ProdottiVariati(QWidget* parent = nullptr);
  ~ProdottiVariati() override;

 public slots:
  void Form_Activate();
  void SSC_Avvia_Click();
  void SSCommand1_Click();  // "Rientra"

 private:
  void intestaGrigliaVariati();
  void svuotaGrigliaVariati();
  void caricaDateVariazione();
  void elencaProdottiVariati();

  QComboBox* cbDataVariazione_;
  grid::FlexGrid* gridFondiVariati_;
  QLabel* lblCont_;
  std::unique_ptr<shell::ClsResize> Resizer;
};

}  // namespace products
