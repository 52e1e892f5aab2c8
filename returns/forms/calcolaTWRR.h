#pragma once
// The TWRR view of a portfolio up to a reference date: the engine's TWRR table newest first,
// the TWRR of the whole table and that of two marked rows. The global return view writes the
// portfolio code, the reference date and the title into `codPort`, `datarif` and
// `txtPortafoglio` and calls caricaDati(). A framed window placed on the view that opens it;
// "Nascondi" minimises it, its close box and Escape close it.
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace grid {
class FlexGrid;
}

namespace returns {

class calcolaTWRR : public QWidget {
  Q_OBJECT
 public:
  explicit calcolaTWRR(QWidget* parent = nullptr);
  // The TWRR of the table loaded (0 when it has no row).
  double twrrFinale() const { return twrrFinale_; }

 public slots:
  void caricaDati();
  void Form_Activate();
  void SSC_Nascondi_Click();
  void gridTWRR_Click();
  void SSC_Elabora2_Click();

 private:
  void impostaGrigliaTWRR();
  void azzeraPeriodoTWRR();

  double twrrFinale_ = 0;
  QLineEdit *codPort_, *datarif_, *txtPortafoglio_, *da_, *a_, *txtTWRR_;
  QLabel *lblCont_, *lbInfoTWRR_, *lbTWRR_;
  grid::FlexGrid* gridTWRR_;
};

}  // namespace returns
