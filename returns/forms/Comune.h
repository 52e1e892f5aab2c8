#pragma once
// What the global return windows draw the same way: signed figures in dark green or red, the
// line charts of the value table, the "Sel." marks of a grid.
#include <QColor>
#include <QString>
#include <optional>
#include <utility>

#include <vector>

#include "platform/chart/Chart.h"
#include "shell/Preview.h"

class QGridLayout;
class QGroupBox;
class QWidget;

namespace grid {
class FlexGrid;
}

namespace returns {

struct Grafico;

inline const QColor kVerdeScuro(0, 64, 0);
inline const QColor kRosso(255, 0, 0);

// "#,##0.00" + suffix, dark green when the value is 0 or more (zeroVerde) or above 0, else red.
void scriviFigura(QWidget* control, double valore, const QString& suffisso = QString(), bool zeroVerde = true);
QColor coloreFigura(double valore, bool zeroVerde = true);

// The grid-line pens of both axes of a chart as its window loads it; every drawing sets them
// back, so that each axis keeps its own.
struct GriglieGrafico {
  chart::PenneGriglia x, y;
};
GriglieGrafico griglieGrafico(const chart::Chart* c);

// Draws a two-series line chart: the points as data, no title, footnote or legend, the grid
// lines of each axis as recorded at load, the value axis from the chart's minimum to its maximum
// with "0,00" labels, solid lines 15 twips wide, labels in Arial 9.
void disegnaGrafico(chart::Chart* c, const Grafico& g, const GriglieGrafico& griglie);
// An empty chart: one row of two empty cells.
void svuotaGrafico(chart::Chart* c);

// A chart window's pane: `dentro` in a group box `nome` of `finestra` at (riga, colonna) of
// `griglia`.
QGroupBox* riquadro(QWidget* finestra, QGridLayout* griglia, const QString& nome, const QString& titolo, QWidget* dentro, int riga,
                    int colonna);
// A pie of the slices, each labelled outside with its value in a 10-point font, without title
// or footnote, with the legend.
void disegnaTorta(chart::Chart* c, const std::vector<chart::Riga>& fette);

using shell::segnalaErroreStampa;

// Toggles the "X" of column `col` in row `row`.
void invertiSegno(grid::FlexGrid* g, int row, int col);

}  // namespace returns
