#pragma once
// The chart window of the global return view: the gain and the REG of the value table's rows
// over time, each against a zero line, with the figures of a clicked point. The view hands the
// rows over with riempi(); every activation draws the charts again from the window's grid.
#include <QWidget>
#include <vector>

#include "returns/Grafici.h"
#include "returns/forms/Comune.h"

class QGroupBox;
class QLabel;

namespace chart {
class Chart;
struct Parte;
}  // namespace chart
namespace grid {
class FlexGrid;
}

namespace returns {

class graficoGuadagnoREG : public QWidget {
  Q_OBJECT
 public:
  explicit graficoGuadagnoREG(QWidget* parent = nullptr);
  void riempi(const std::vector<RigaGrafico>& righe);

 public slots:
  void gri2();
  void generaGrafici();
  void Form_Activate();
  void cmdRiduci_Click();
  void cmdRientra_Click();

 private:
  std::vector<RigaGrafico> righeGriglia() const;

  Grafico guadagno_, reg_;
  grid::FlexGrid* grid2_;
  chart::Chart *MSChart1_, *MSChart2_;
  GriglieGrafico griglie1_, griglie2_;  // the charts' grid-line pens as loaded
  QGroupBox *fraGuadagno_, *fraREG_;
  QLabel* lbSuggerimento_;
};

}  // namespace returns
