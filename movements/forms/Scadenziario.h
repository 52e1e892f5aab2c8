#pragma once
// The deadline schedule ("Scadenzario"): the product movements whose date falls in a window of
// days, by portfolio, product and type (savings-plan instalments, repurchase agreements,
// coupons, dividends, others). It only reads.
//
// Other views hand a portfolio over after the load: flagNavigazione 1, the code into
// `codporta`, the title into `txtPortafoglio` (without border), the opening date into
// `dtpDataDA`, optionally a product key into `codProdo` and its description into `txtFondo`;
// then they call `mettiMov` and show it. The load itself does not search.
#include <QWidget>
#include <memory>
#include <vector>

#include "movements/ScadenziarioRicerca.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QRadioButton;
class QToolButton;

namespace grid {
class FlexGrid;
}
namespace shell {
class ClsResize;
class MenuNavigazione;
}  // namespace shell

namespace movements {

class Scadenziario : public QWidget {
  Q_OBJECT
 public:
  explicit Scadenziario(QWidget* parent = nullptr);
  ~Scadenziario() override;
  shell::MenuNavigazione* menu() const { return menu_; }

 public slots:
  void mettiMov();

  void Form_Activate();
  void sele_Click(int index);
  void dtpDataDA_Change();
  void dtpDataA_Change();
  void UpDown1_DownClick();
  void UpDown1_UpClick();
  void UpDown2_DownClick();
  void UpDown2_UpClick();
  void cmdRicPort_Click();
  void cmdTrovaFondi_Click();
  void cmdPulisci_Click();
  void cmdPulisci2_Click();
  void cmdValoriProdotti_Click();
  void SSC_Ricerca_Click();
  void flxGridScad_Click();
  void flxGridScad_DblClick();
  void Command1_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void costruisci();
  void caricaTipiMov();
  void intestaGriglia();
  void azzeraFiltri();
  void pulisciGriglia();
  void vaiA(QMouseEvent* event);
  void riquadro(QLineEdit* box, const QString& testo);

  std::unique_ptr<shell::ClsResize> Resizer;
  shell::MenuNavigazione* menu_ = nullptr;
  QString tagOrdine_ = "0";

  QRadioButton *sele1_, *sele2_;
  QDateEdit *dtpDataDA_, *dtpDataA_;
  QLabel *gioda_, *gioa_, *lblGG_, *lblA_, *lblCont_;
  QWidget *UpDown2_;
  QLineEdit *txtNumGG_, *codporta_, *txtPortafoglio_, *codProdo_, *txtFondo_;
  QComboBox* cbTipoMov_;
  grid::FlexGrid* flxGridScad_;
};

}  // namespace movements
