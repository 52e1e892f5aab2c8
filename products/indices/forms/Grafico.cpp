/*
 * Builds the chart frame and the floating values frame, and carries a series from grid to chart
 * and from a click back to its point. testiSerie takes the texts out of the grid, disegnaSerie
 * draws the points made from them, and puntoCliccato maps the clicked part onto the same vector.
 * Nothing is stored here, so the caller must keep the series that was drawn for as long as clicks
 * are to be answered.
 */
#include "products/indices/forms/Grafico.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/chart/Chart.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Ui.h"

namespace products::indices {

// Frame2 joins no layout here; placing it in the parent is left to the caller.
PannelloGrafico creaPannelloGrafico(QWidget* parent) {
  PannelloGrafico p;
  p.Frame2 = forms::make<QGroupBox>(parent, "Frame2");
  auto* l = new QVBoxLayout(p.Frame2);
  auto* etichette = new QHBoxLayout;
  p.lbUltimaValuta = forms::make<QLabel>(p.Frame2, "lbUltimaValuta");
  p.lblInfo = forms::make<QLabel>(p.Frame2, "lblInfo", "Clicca sul grafico per i dati");
  etichette->addWidget(p.lbUltimaValuta);
  etichette->addStretch();
  etichette->addWidget(p.lblInfo);
  l->addLayout(etichette);
  p.MSChart1 = forms::make<chart::Chart>(p.Frame2, "MSChart1");
  p.MSChart1->setLegendaVisibile(false);
  l->addWidget(p.MSChart1, 1);
  return p;
}

// The frame is a child of `sopra` but not part of its layout, which lets it float over the chart;
// hence the fixed size here and the explicit move in alternaValori.
PannelloValori creaPannelloValori(QGroupBox* sopra, const QString& nomeGriglia, const QString& nomeConteggio,
                                  int larghezza) {
  PannelloValori p;
  p.fraValori = forms::make<QGroupBox>(sopra, "fraValori");
  auto* l = new QVBoxLayout(p.fraValori);
  p.griglia = forms::make<grid::FlexGrid>(p.fraValori, nomeGriglia);
  p.conteggio = forms::make<QLabel>(p.fraValori, nomeConteggio, " ");
  l->addWidget(p.griglia, 1);
  l->addWidget(p.conteggio);
  p.fraValori->setFixedSize(larghezza, 300);
  p.fraValori->hide();
  return p;
}

void alternaValori(QGroupBox* fraValori, QPushButton* bottone) {
  // isHidden tells whether the frame itself was hidden; isVisible would also be false while its
  // parent is not shown.
  if (fraValori->isHidden()) {
    QWidget* sopra = fraValori->parentWidget();
    // The place is worked out at each opening, 10 pixels from the lower right corner: a 300 x 300
    // frame over an 800 x 500 one goes to 490, 190.
    fraValori->move(sopra->width() - fraValori->width() - 10, sopra->height() - fraValori->height() - 10);
    fraValori->show();
    fraValori->raise();
    bottone->setText("Nascondi Val. Ind.");
  } else {
    fraValori->hide();
    bottone->setText("Vedi Val. Indici");
  }
}

std::vector<std::pair<QString, QString>> testiSerie(const grid::FlexGrid* g, int colonnaValore) {
  std::vector<std::pair<QString, QString>> t;
  t.reserve(static_cast<size_t>(g->Rows()));
  // Row 0 holds the headings, so a grid with no other row gives an empty list.
  for (int r = 1; r < g->Rows(); ++r) t.emplace_back(g->TextMatrix(r, 1), g->TextMatrix(r, colonnaValore));
  return t;
}

void disegnaSerie(chart::Chart* c, const std::vector<Punto>& serie, const QString& titolo, const QString& nota,
                  const Scala& s) {
  std::vector<chart::Riga> righe;
  righe.reserve(serie.size());
  for (const Punto& p : serie) righe.push_back({p.data, {p.valore}});
  c->setDati(righe);
  c->setTitolo(titolo);
  c->setNota(nota);
  c->setLegendaVisibile(false);
  c->setScalaValori(false, s.minimo, s.massimo);
  c->setFormatoValori("0,00");
  c->setPennaSerie(1, Qt::black, 16);
  c->setTipo(chart::Chart::Linea2D);
  c->setFontEtichette(QFont("Arial", 8));
  // The redraw comes last, once data, scale and styles are all set.
  c->ridisegna();
}

// The result points into `serie`, so it holds only while that vector is unchanged. A click beside
// the points leaves the label as it was.
const Punto* puntoCliccato(const std::vector<Punto>& serie, const chart::Parte& parte, QLabel* lblInfo) {
  if (parte.tipo != chart::Parte::Punto) return nullptr;
  if (parte.punto < 1 || parte.punto > static_cast<int>(serie.size())) {
    lblInfo->setText("Clicca sul grafico per i dati");
    return nullptr;
  }
  // The chart counts points from 1 and the vector from 0: point 1 is serie[0], the first one
  // drawn.
  return &serie[static_cast<size_t>(parte.punto - 1)];
}

void erroreSerie() {
  ui::msgBox("Errore in PopolaGrafico() - Impossibile aggiornare i dati\r\nErrore n. 13 Tipo non corrispondente");
}

}  // namespace products::indices
