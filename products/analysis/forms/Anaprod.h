#pragma once
// "Analisi prodotti": every product that the portfolios (all, or those of one state) hold at a
// reference date, with its units, value, weight in the list and change over the last N weeks;
// a product's pop-up (AnaProdPOPUP, opened by name), the print of the list and its export to
// the MarketPro exchange window. A single instance: the export hides it and the exchange
// window's return shows it again as it was.
#include <QWidget>
#include <memory>

class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}
namespace shell {
class ClsResize;
class MenuNavigazione;
}  // namespace shell

namespace products::analysis {

class Anaprod : public QWidget {
  Q_OBJECT
 public:
  explicit Anaprod(QWidget* parent = nullptr);
  ~Anaprod() override;
  shell::MenuNavigazione* menu() const { return menu_; }

 public slots:
  void Form_Activate();
  void SSCommand1_Click();
  void SSC_Stampa_Click();
  void SSC_XRAY_Click();
  void Command1_Click();
  void gridprodo_Click();
  void gridprodo_DblClick();
  // A press of `button` (Qt::MouseButton) on grid row `riga` (-1 off the rows): the right
  // button on a listed product opens its pop-up.
  void gridprodo_MouseDown(int button, int riga);

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void intestaGriglia();
  void azzeraAnalisi();
  void svuotaGriglia();
  void caricaStati();
  void calcolaAnalisi();
  void apriPopup(int riga);
  void occupato(bool si);

  QDateEdit* dtpDataRif_;
  QComboBox* cbStato_;
  QLineEdit *txtNumero_, *txtsommatoria_;
  QPushButton *SSCommand1_, *SSC_Stampa_, *SSC_XRAY_, *Command1_;
  QGroupBox* fraProdotti_;
  grid::FlexGrid* gridprodo_;
  QLabel* lbprod_;
  QFrame* fraAttendi_;
  shell::MenuNavigazione* menu_ = nullptr;
  QString tagOrdine_ = "0";
  std::unique_ptr<shell::ClsResize> Resizer;
};

}  // namespace products::analysis
