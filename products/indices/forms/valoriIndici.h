#pragma once
// The values of one market index: the grid, newest first, and the line chart, oldest on the
// left, titled with the index name; a click on a point shows its date and value.
//
// Opened modally by the indices list: the caller writes the index key as text into `codIndice`
// and its name into `lbIndice`, then shows the window; the values are read when it is shown.
#include <QDialog>

#include "products/indices/forms/Grafico.h"

class QLineEdit;

namespace chart {
struct Parte;
}

namespace products::indices {

class valoriIndici : public QDialog {
  Q_OBJECT
 public:
  explicit valoriIndici(QWidget* parent = nullptr);

 public slots:
  void Form_Activate();
  void SSC_VediValIndici_Click();
  void SSCommand1_Click();
  void MSChart1_Click(const chart::Parte& parte);

 private:
  void caricaValoriIndice();
  void PopolaGrafico();

  PannelloGrafico grafico_;
  PannelloValori valori_;
  QLineEdit* codIndice_;
  QLabel* lbIndice_;
  QPushButton* SSC_VediValIndici_;
  std::vector<Punto> serie_;
};

}  // namespace products::indices
