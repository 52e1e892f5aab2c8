#pragma once
// "Verifica allineamento Prodotti": lists the catalogue copies of the main database whose key
// differs from the products database's, or whose product it no longer holds. Only shows.
// Opened modally by the services form; "Rientra" closes it.
#include <QDialog>
#include <memory>

class QLabel;

namespace grid {
class FlexGrid;
}
namespace shell {
class ClsResize;
}

namespace products {

class frmConfronta : public QDialog {
  Q_OBJECT
 public:
  explicit frmConfronta(QWidget* parent = nullptr);
  ~frmConfronta() override;

 public slots:
  void impostaGrid();
  void Form_Activate();
  void SSC_Avvia_Click();
  void SSC_Rientra_Click();

 private:
  void svuota();

  QLabel* lblPercorsoDatabase_;
  grid::FlexGrid* flxGrid_;
  QLabel* lblCont_;
  std::unique_ptr<shell::ClsResize> Resizer;
};

}  // namespace products
