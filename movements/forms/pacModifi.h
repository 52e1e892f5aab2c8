#pragma once
// The movements of one savings plan ("modifica pac"), opened modally by the savings plans view
// after storing a plan or on a double click on a plan. The caller writes codPacScelto,
// codPortScelto and codProdScelto before the load, which reads them as the plan's keys (kept
// as integers: the boxes txtcpac, txtcport and txtcprod only show them), then writes the plan's
// texts into the boxes and shows it:
//
//   shell::state().codPacScelto = "12"; ...codPortScelto, codProdScelto
//   QWidget* m = forms::load("pacModifi");
//   forms::setControlText(m, "txtDescrizione", "Piano Europa"); ...
//   forms::showModal("pacModifi");
//   if (shell::state().formChiamante == "PacModifi") ...  // the whole plan was deleted
//
// "Elimina Tutti" deletes the plan and its movements, "Elim. Parziale" the plan's movements
// from the date of the one row marked in "Sel."; each in one transaction, after two
// confirmations.
#include <QDialog>

#include "movements/Pac.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace grid {
class FlexGrid;
}

namespace movements {

class pacModifi : public QDialog {
  Q_OBJECT
 public:
  explicit pacModifi(QWidget* parent = nullptr);
  ~pacModifi() override;

 public slots:
  void titoliGridMovProd();
  void Form_Activate();
  void flxGridMovProd_Click();
  void modifi_Click();
  void SSC_EliminaParz_Click();
  void SS_Rientro_Click();

 private:
  void costruisci();
  void mettiMovimentiPAC();
  void clearGridMovProd();
  bool chiaviValide();

  qint64 codPac_ = 0, codPort_ = 0, codProd_ = 0;
  int movimentiLetti_ = 0;

  QGroupBox* fraDescrizione_;
  QLineEdit *txtDescrizione_, *txtData_, *txtNrRate_, *txtFreq_, *txtImporto_, *txtDataPrerata_, *txtImportoPrerata_;
  QLineEdit *txtcpac_, *txtcport_, *txtcprod_;
  QLabel* lblContMovProd_;
  grid::FlexGrid* flxGridMovProd_;
};

}  // namespace movements
