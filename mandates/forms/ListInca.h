#pragma once
// The mandate picker of the portfolio card, the appointment and activity forms and the document
// search. The caller loads it, writes the search text into `txtIncarico` (a name code into
// `txtcodNome` is taken and not used), calls `SSC_RicercaCod_Click`, shows it modally and reads
// `keyIncaricoCorrente`: the key of the row clicked, 0 after a click that picked nothing, or
// what it held before for "Rientra" (which sets flagNavigazione to 0). The close box closes
// changing neither.
//
// Controls: `cbStato` (state, "TUTTI" first), `txtIncarico`, `SSC_RicercaCod` ("Per codice"),
// `SSC_RicercaTitolo` ("Per Titolo"), `Grid1` (12 columns, the key in 0), `lblCont`, `cmannu`.
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;

namespace grid {
class FlexGrid;
}

namespace mandates {

enum class CampoLista;

class ListInca : public QDialog {
  Q_OBJECT
 public:
  explicit ListInca(QWidget* parent = nullptr);

 public slots:
  void SSC_RicercaCod_Click();
  void SSC_RicercaTitolo_Click();
  void gri1();
  void Grid1_Click();
  void cmannu_Click();

 private:
  void cerca(CampoLista campo);
  void svuota();

  QComboBox* cbStato_;
  QLineEdit *txtIncarico_, *txtcodNome_;
  grid::FlexGrid* Grid1_;
  QLabel* lblCont_;
};

}  // namespace mandates
