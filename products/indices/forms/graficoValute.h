#pragma once
// The exchange rates of one currency against the euro over a period: the grid, newest first,
// with each rate both ways (EUR/USD and USD/EUR, the reciprocal rounded to 4 decimals), the
// chart of the EUR/ direction, the latest rate of the period, the rates of a clicked point, and
// the print of the window with the chart enlarged on a landscape page.
//
// Opened modeless by the general-tables hub; nothing is handed over. It opens on the first
// currency over the year up to today; "Avvia" reads the chosen currency and period again.
#include <QWidget>
#include <memory>

#include "products/indices/forms/Grafico.h"

class QComboBox;
class QDateEdit;
class QGroupBox;

namespace chart {
struct Parte;
}
namespace shell {
class ClsResize;
}

namespace products::indices {

class graficoValute : public QWidget {
  Q_OBJECT
 public:
  explicit graficoValute(QWidget* parent = nullptr);
  ~graficoValute() override;

 public slots:
  void Form_Activate();
  void SSC_Avvia_Click();
  void SSC_StampaGrafico_Click();
  void SSC_VediValIndici_Click();
  void SSC_Rientra_Click();
  void MSChart1_Click(const chart::Parte& parte);
  // Prints the window with the chart over the whole page, landscape.
  void Stampa_Grafici();

 private:
  void Form_Load();
  void caricaValute();
  void caricaValoriValuta();
  void PopolaGrafico();

  std::unique_ptr<shell::ClsResize> Resizer;
  QGroupBox* fradati_;
  QComboBox* cbValute_;
  QDateEdit *dtpDataDA_, *dtpDataA_;
  QPushButton* SSC_VediValIndici_;
  PannelloGrafico grafico_;
  PannelloValori valori_;
  std::vector<Punto> serie_;
  bool caricato_ = false;
};

}  // namespace products::indices
