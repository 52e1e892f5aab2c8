/*
 * Draws what the return windows have in common, working on the controls and charts they pass in
 * and keeping no state of its own. A window records its grid-line pens once with griglieGrafico
 * and gives them back to disegnaGrafico at each drawing. The chart functions set data and looks
 * first and end with ridisegna.
 */
#include "returns/forms/Comune.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/chart/Chart.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "returns/Grafici.h"

namespace returns {

QColor coloreFigura(double valore, bool zeroVerde) {
  // The two modes differ at exactly 0: green with zeroVerde, red without it.
  return (zeroVerde ? valore >= 0 : valore > 0) ? kVerdeScuro : kRosso;
}

void scriviFigura(QWidget* control, double valore, const QString& suffisso, bool zeroVerde) {
  const QString t = text::formatMoney(valore) + suffisso;
  // A label or a line edit receives the text; another kind of widget would get the colour alone.
  if (auto* l = qobject_cast<QLabel*>(control)) l->setText(t);
  else if (auto* e = qobject_cast<QLineEdit*>(control)) e->setText(t);
  forms::setTextColour(control, coloreFigura(valore, zeroVerde));
}

GriglieGrafico griglieGrafico(const chart::Chart* c) { return {c->penneGriglia(chart::AsseX), c->penneGriglia(chart::AsseY)}; }

void disegnaGrafico(chart::Chart* c, const Grafico& g, const GriglieGrafico& griglie) {
  std::vector<chart::Riga> righe;
  righe.reserve(g.punti.size());
  for (const PuntoGrafico& p : g.punti) righe.push_back({p.data, {p.serie1, p.serie2}});
  c->setDati(righe);
  c->setTitolo(QString());
  c->setNota(QString());
  c->setPenneGriglia(chart::AsseX, griglie.x);
  c->setPenneGriglia(chart::AsseY, griglie.y);
  c->setPennaSerie(1, QColor(), 15);
  c->setPennaSerie(2, QColor(), 15);
  c->setLegendaVisibile(false);
  c->setScalaValori(false, g.minimo, g.massimo);
  c->setFormatoValori("0,00");
  c->setTipo(chart::Chart::Linea2D);
  c->setFontEtichette(QFont("Arial", 9));
  c->ridisegna();
}

void svuotaGrafico(chart::Chart* c) {
  c->setDati({});
  c->ridisegna();
}

void invertiSegno(grid::FlexGrid* g, int row, int col) {
  // A cell holding something other than "X", blank included, becomes "X"; a second call blanks it.
  g->setTextMatrix(row, col, g->TextMatrix(row, col) == "X" ? QString() : QString("X"));
}

QGroupBox* riquadro(QWidget* finestra, QGridLayout* griglia, const QString& nome, const QString& titolo,
                    QWidget* dentro, int riga, int colonna) {
  auto* f = forms::make<QGroupBox>(finestra, nome, titolo);
  dentro->setParent(f);
  (new QVBoxLayout(f))->addWidget(dentro);
  griglia->addWidget(f, riga, colonna);
  return f;
}

void disegnaTorta(chart::Chart* c, const std::vector<chart::Riga>& fette) {
  c->setTipo(chart::Chart::Torta2D);
  c->setTitolo(QString());
  c->setNota(QString());
  c->setDati(fette);
  // A copy of the chart's own font, so the slice labels change size but keep its family.
  QFont dieci = c->font();
  dieci.setPointSize(10);
  c->setEtichetteTorta(true, dieci);
  c->setLegendaVisibile(true);
  c->ridisegna();
}

}  // namespace returns
