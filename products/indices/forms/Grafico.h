#pragma once
// What the two chart windows of the indices (valoriIndici, graficoValute) share: the chart
// frame `Frame2` with the chart `MSChart1`, the latest-value label `lbUltimaValuta` and the point
// label `lblInfo`; the values frame floating over the chart's lower right part (hidden until
// its button shows it); and the drawing of a series.
#include <QString>
#include <vector>

#include "products/indices/Indici.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace chart {
class Chart;
struct Parte;
}
namespace grid {
class FlexGrid;
}

namespace products::indices {

struct PannelloGrafico {
  QGroupBox* Frame2 = nullptr;
  chart::Chart* MSChart1 = nullptr;
  QLabel* lbUltimaValuta = nullptr;
  QLabel* lblInfo = nullptr;
};
PannelloGrafico creaPannelloGrafico(QWidget* parent);

// The values frame `fraValori` over the chart frame, with its grid and count label.
struct PannelloValori {
  QGroupBox* fraValori = nullptr;
  grid::FlexGrid* griglia = nullptr;
  QLabel* conteggio = nullptr;
};
PannelloValori creaPannelloValori(QGroupBox* sopra, const QString& nomeGriglia, const QString& nomeConteggio,
                                  int larghezza);

// Shows or hides the values frame, the button's caption following.
void alternaValori(QGroupBox* fraValori, QPushButton* bottone);

// The grid's date and value columns, rows 1 to the last.
std::vector<std::pair<QString, QString>> testiSerie(const grid::FlexGrid* g, int colonnaValore);

// Draws the series in black, 2-D line, no legend, the value labels "0,00", the axis labels in
// Arial 8, on the scale given.
void disegnaSerie(chart::Chart* c, const std::vector<Punto>& serie, const QString& titolo, const QString& nota,
                  const Scala& s);

// The point of the series a click on the chart hit; none for a click beside the points, and none
// (with the prompt back in `lblInfo`) for a point beyond the series.
const Punto* puntoCliccato(const std::vector<Punto>& serie, const chart::Parte& parte, QLabel* lblInfo);

// The message of a series that cannot be built from the grid (its blank row).
void erroreSerie();

}  // namespace products::indices
