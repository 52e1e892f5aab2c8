#include "platform/chart/Chart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPieSeries>
#include <QPieSlice>
#include <QSet>
#include <QValueAxis>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "platform/text/Text.h"

namespace chart {
namespace {

// How near to a data point a click must fall, in pixels.
constexpr double kRaggioPunto = 5.0;
// At most this many category labels stand under the horizontal axis.
constexpr int kEtichetteAsse = 8;
// Room for a label beyond its text: the axis' padding each side and a gap.
constexpr int kSpazioEtichetta = 24;
// Points are marked when there are few enough to tell apart.
constexpr int kPuntiVisibili = 60;
// The label widths kept, at most (a few years of daily dates).
constexpr int kLarghezzeTenute = 4096;

// The grid-line pens on an axis already in the chart (whose theme has given it its colours).
void applicaGriglia(QAbstractAxis* asse, const PenneGriglia& p) {
  QPen principale = asse->gridLinePen();
  principale.setStyle(p.principali);
  asse->setGridLinePen(principale);
  asse->setGridLineVisible(p.principali != Qt::NoPen);
  QPen secondaria = asse->minorGridLinePen();
  secondaria.setStyle(p.secondarie);
  asse->setMinorGridLinePen(secondaria);
  asse->setMinorGridLineVisible(p.secondarie != Qt::NoPen);
  // A value axis draws its minor lines at minor ticks: one between two labels.
  if (auto* valori = qobject_cast<QValueAxis*>(asse); valori && !qobject_cast<QCategoryAxis*>(asse))
    valori->setMinorTickCount(p.secondarie != Qt::NoPen ? 1 : 0);
}

}  // namespace

class Vista : public QChartView {
 public:
  Vista(QChart* c, Chart* padre) : QChartView(c, padre), padre_(padre) {}

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    QChartView::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton) padre_->cliccato(e->position().toPoint());
  }

 private:
  Chart* padre_;
};

Chart::Chart(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* c = new QChart;
  c->setLocalizeNumbers(true);
  c->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
  c->setBackgroundRoundness(0);
  vista_ = new Vista(c, this);
  // The plot area settles after the chart is shown or resized (the chart lays itself out
  // later): the labels follow it, so that a chart drawn before it was shown gets the labels of
  // the width it is shown at. A change smaller than a label's room leaves them, so that labels
  // that move the plot's edges a little do not start again.
  connect(
      c, &QChart::plotAreaChanged, this,
      [this](const QRectF& area) {
        if (tipo_ == Linea2D && std::abs(area.width() - pianoEtichette_) >= kSpazioEtichetta) etichetteAsse();
      },
      Qt::QueuedConnection);
  vista_->setObjectName("vistaGrafico");
  vista_->setRenderHint(QPainter::Antialiasing);
  layout->addWidget(vista_, 1);
  nota_ = new QLabel(this);
  nota_->setObjectName("notaGrafico");
  nota_->setAlignment(Qt::AlignCenter);
  nota_->hide();
  layout->addWidget(nota_);
}

void Chart::setTipo(Tipo tipo) { tipo_ = tipo; }
void Chart::setDati(const std::vector<Riga>& righe) { righe_ = righe; }

double Chart::valore(int riga, int serie) const {
  if (riga < 1 || riga > righe() || serie < 1) return 0;
  const std::vector<double>& v = righe_[riga - 1].valori;
  return serie <= static_cast<int>(v.size()) ? v[serie - 1] : 0;
}

void Chart::setTitolo(const QString& testo) {
  // The chart lays itself out again at every title given, the same or not.
  if (vista_->chart()->title() != testo) vista_->chart()->setTitle(testo);
}
QString Chart::titolo() const { return vista_->chart()->title(); }

void Chart::setNota(const QString& testo) {
  nota_->setText(testo);
  nota_->setVisible(!testo.isEmpty());
}
QString Chart::nota() const { return nota_->text(); }

void Chart::setLegendaVisibile(bool visibile) {
  legenda_ = visibile;
  vista_->chart()->legend()->setVisible(visibile);
}

void Chart::setScalaValori(bool automatica, double minimo, double massimo) {
  scalaAutomatica_ = automatica;
  minimo_ = minimo;
  massimo_ = massimo;
}

double Chart::minimoValori() const {
  for (QAbstractAxis* a : vista_->chart()->axes(Qt::Vertical))
    if (auto* v = qobject_cast<QValueAxis*>(a)) return v->min();
  return 0;
}

double Chart::massimoValori() const {
  for (QAbstractAxis* a : vista_->chart()->axes(Qt::Vertical))
    if (auto* v = qobject_cast<QValueAxis*>(a)) return v->max();
  return 0;
}

void Chart::setFormatoValori(const QString& formato) {
  const int virgola = formato.indexOf(',');
  decimali_ = virgola < 0 ? 0 : static_cast<int>(formato.size() - virgola - 1);
}

void Chart::setPennaSerie(int serie, const QColor& colore, double larghezzaTwips, Qt::PenStyle stile) {
  if (serie < 1) return;
  if (static_cast<int>(penne_.size()) < serie) penne_.resize(serie);
  penne_[serie - 1] = {colore, larghezzaTwips, stile};
}

void Chart::setPenneGriglia(Asse asse, const PenneGriglia& penne) { griglia_[asse] = penne; }
PenneGriglia Chart::penneGriglia(Asse asse) const { return griglia_[asse]; }

void Chart::setFontEtichette(const QFont& font) {
  fontEtichette_ = font;
  fontImpostato_ = true;
}

void Chart::setEtichetteTorta(bool visibili, const QFont& font) {
  etichetteTorta_ = visibili;
  fontTorta_ = font;
}

QString Chart::etichettaFetta(int fetta) const {
  const QList<QAbstractSeries*> tutte = vista_->chart()->series();
  auto* torta = tutte.isEmpty() ? nullptr : qobject_cast<QPieSeries*>(tutte.first());
  if (!torta || fetta < 1 || fetta > torta->count() || !torta->slices()[fetta - 1]->isLabelVisible()) return QString();
  return torta->slices()[fetta - 1]->label();
}

void Chart::ridisegna() {
  QChart* c = vista_->chart();
  const int n = righe();
  size_t serie = 0;
  for (const Riga& r : righe_) serie = std::max(serie, r.valori.size());

  // A line chart drawn before with as many series keeps its lines and axes: they take the new
  // settings and points rather than being made again (each made anew costs the chart its
  // items, its labels and a layout).
  std::vector<QLineSeries*> linee;
  QCategoryAxis* asseX = nullptr;
  QValueAxis* asseY = nullptr;
  if (tipo_ == Linea2D) {
    const QList<QAbstractSeries*> tutte = c->series();
    const QList<QAbstractAxis*> orizzontali = c->axes(Qt::Horizontal), verticali = c->axes(Qt::Vertical);
    if (static_cast<size_t>(tutte.size()) == serie && orizzontali.size() == 1 && verticali.size() == 1) {
      asseX = qobject_cast<QCategoryAxis*>(orizzontali.first());
      asseY = qobject_cast<QCategoryAxis*>(verticali.first()) ? nullptr : qobject_cast<QValueAxis*>(verticali.first());
      for (QAbstractSeries* a : tutte)
        if (auto* l = qobject_cast<QLineSeries*>(a); l && l->attachedAxes().size() == 2) linee.push_back(l);
    }
    if (!asseX || !asseY || linee.size() != serie) {
      asseX = nullptr;
      asseY = nullptr;
      linee.clear();
    }
  }
  const bool riuso = asseX != nullptr;
  if (!riuso) {
    c->removeAllSeries();
    for (QAbstractAxis* a : c->axes()) {
      c->removeAxis(a);
      delete a;
    }
  }
  c->legend()->setVisible(legenda_);

  if (tipo_ == Torta2D) {
    auto* torta = new QPieSeries;
    for (int i = 1; i <= n; ++i) {
      QPieSlice* fetta = torta->append(righe_[i - 1].etichetta, valore(i, 1));
      if (!etichetteTorta_) continue;
      fetta->setLabel(text::formatNumber(valore(i, 1), decimali_ > 0 ? "#,##0." + QString(decimali_, '0') : "#,##0"));
      fetta->setLabelPosition(QPieSlice::LabelOutside);
      fetta->setLabelFont(fontTorta_);
      fetta->setLabelVisible(true);
    }
    c->addSeries(torta);
    if (etichetteTorta_) {
      // The legend names the slices whose own labels show the values (a slice without a name
      // keeps a blank entry): one name a line beside the pie, so that a long name stands whole
      // where a row of names under the pie would cut it.
      torta->setPieSize(0.6);
      c->legend()->setAlignment(Qt::AlignRight);
      const QList<QLegendMarker*> voci = c->legend()->markers(torta);
      for (int i = 0; i < voci.size() && i < n; ++i) {
        const QString& nome = righe_[static_cast<size_t>(i)].etichetta;
        voci[i]->setLabel(nome.isEmpty() ? QString(" ") : nome);
      }
    }
    return;
  }

  // The points of every series first; the series stand in the chart empty, with their pens,
  // and get their points whole only once the axes stand, so that the chart draws each line once
  // rather than at every series and axis added or changed.
  double minimo = 0, massimo = 0;
  bool primo = true;
  std::vector<QList<QPointF>> punti(serie);
  for (size_t s = 0; s < serie; ++s) {
    punti[s].reserve(n);
    for (int i = 1; i <= n; ++i) {
      const double v = valore(i, static_cast<int>(s) + 1);
      punti[s].append(QPointF(i - 1, v));
      minimo = primo ? v : std::min(minimo, v);
      massimo = primo ? v : std::max(massimo, v);
      primo = false;
    }
  }
  for (size_t s = 0; s < serie; ++s) {
    QLineSeries* linea = riuso ? linee[s] : new QLineSeries;
    if (riuso) linea->clear();
    if (s < penne_.size() && penne_[s].colore.isValid()) {
      QPen penna(penne_[s].colore);
      // Whole pixels, as a window system's pens are: a line a pixel wide is drawn by the painter's
      // fast path, where a width of 1.07 pixels (16 twips) is stroked as an outline and filled.
      penna.setWidthF(std::max(1.0, std::round(penne_[s].larghezza / 15.0)));
      penna.setStyle(penne_[s].stile);
      linea->setPen(penna);
    }
    linea->setPointsVisible(n <= kPuntiVisibili);
    if (!riuso) {
      c->addSeries(linea);
      linee.push_back(linea);
    }
  }

  if (!riuso) {
    asseX = new QCategoryAxis;
    asseX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    asseY = new QValueAxis;
  }
  asseX->setRange(n > 1 ? 0 : -1, n > 1 ? n - 1 : 1);
  // A format given again, the same, still lays the chart out again.
  if (const QString formato = QString("%.%1f").arg(decimali_); asseY->labelFormat() != formato)
    asseY->setLabelFormat(formato);
  if (riuso) {  // the ticks of a new axis, before any nice numbers
    static const int tacche = QValueAxis().tickCount();
    asseY->setTickCount(tacche);
  }
  if (scalaAutomatica_) {
    if (massimo <= minimo) massimo = minimo + 1;
    asseY->setRange(minimo, massimo);
    asseY->applyNiceNumbers();
  } else {
    asseY->setRange(minimo_, massimo_ > minimo_ ? massimo_ : minimo_ + 1e-9);
  }
  if (fontImpostato_) {
    asseX->setLabelsFont(fontEtichette_);
    asseY->setLabelsFont(fontEtichette_);
  }
  if (!riuso) {
    c->addAxis(asseX, Qt::AlignBottom);
    c->addAxis(asseY, Qt::AlignLeft);
  }
  applicaGriglia(asseX, griglia_[AsseX]);
  applicaGriglia(asseY, griglia_[AsseY]);
  if (!riuso) {
    for (QAbstractSeries* s : c->series()) {
      s->attachAxis(asseX);
      s->attachAxis(asseY);
    }
  }
  etichetteAsse();
  for (size_t s = 0; s < serie; ++s) linee[s]->replace(punti[s]);
}

void Chart::etichetteAsse() {
  QCategoryAxis* asseX = nullptr;
  for (QAbstractAxis* a : vista_->chart()->axes(Qt::Horizontal))
    if ((asseX = qobject_cast<QCategoryAxis*>(a))) break;
  if (!asseX) return;
  const int n = righe();
  // As many labels as stand whole side by side under the plot: never a cut one ("19/1...").
  // The axis gives each of its m labels the m + 1th part of its width, less a padding each
  // side, and cuts a longer label; so m is held to what that width holds whole.
  const QFont font = asseX->labelsFont();
  if (!(font == fontLarghezze_) || larghezze_.size() > kLarghezzeTenute) {
    larghezze_.clear();
    fontLarghezze_ = font;
  }
  const QFontMetrics fm(font);
  int larga = 0;
  for (const Riga& r : righe_) {
    auto it = larghezze_.constFind(r.etichetta);
    if (it == larghezze_.constEnd()) it = larghezze_.insert(r.etichetta, fm.horizontalAdvance(r.etichetta));
    larga = std::max(larga, it.value());
  }
  // The plot's width: the view's, less the value axis' labels and the margins; or the plot
  // area's, where it is narrower (drawn already, and not grown since).
  double piano = std::max(100, width() - 110);
  const QRectF area = vista_->chart()->plotArea();
  if (area.width() > 1) piano = std::min(piano, area.width());
  pianoEtichette_ = piano;
  const int quante = std::max(1, static_cast<int>(piano / (larga + kSpazioEtichetta)) - 1);
  const int passo = std::max({1, static_cast<int>(std::ceil(n / static_cast<double>(kEtichetteAsse))),
                              static_cast<int>(std::ceil(n / static_cast<double>(quante)))});
  // The labels at every passo-th point, each text once; an axis that has them already is left
  // as it is (changed, it lays the chart out again).
  std::vector<std::pair<QString, int>> volute;
  QSet<QString> usate;
  for (int i = 0; i < n; i += passo) {
    const QString& e = righe_[i].etichetta;
    if (e.isEmpty() || usate.contains(e)) continue;
    usate.insert(e);
    volute.emplace_back(e, i);
  }
  const QStringList attuali = asseX->categoriesLabels();
  bool uguali = attuali.size() == static_cast<qsizetype>(volute.size());
  for (qsizetype k = 0; uguali && k < attuali.size(); ++k)
    uguali = attuali[k] == volute[k].first && asseX->endValue(attuali[k]) == volute[k].second;
  if (uguali) return;
  for (const QString& e : attuali) asseX->remove(e);
  for (const auto& [e, i] : volute) asseX->append(e, i);
}

void Chart::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (tipo_ == Linea2D) etichetteAsse();
}

QPoint Chart::posizionePunto(int riga, int serie) const {
  const QList<QAbstractSeries*> tutte = vista_->chart()->series();
  if (tipo_ != Linea2D || serie < 1 || serie > tutte.size() || riga < 1 || riga > righe()) return QPoint(-1, -1);
  const QPointF scena = vista_->chart()->mapToPosition(QPointF(riga - 1, valore(riga, serie)), tutte[serie - 1]);
  return vista_->viewport()->mapTo(this, vista_->mapFromScene(scena));
}

Parte Chart::parteSotto(const QPoint& posizione) const {
  Parte p;
  QChart* c = vista_->chart();
  const QPointF scena = vista_->mapToScene(vista_->viewport()->mapFrom(this, posizione));
  if (tipo_ == Torta2D) {
    const QList<QAbstractSeries*> tutte = c->series();
    auto* torta = tutte.isEmpty() ? nullptr : qobject_cast<QPieSeries*>(tutte.first());
    if (!torta) return p;
    const QRectF area = c->plotArea();
    const double raggio = std::min(area.width(), area.height()) * torta->pieSize() / 2;
    const QPointF centro = area.center();
    const double dx = scena.x() - centro.x(), dy = scena.y() - centro.y();
    if (std::hypot(dx, dy) > raggio) return p;
    double angolo = qRadiansToDegrees(std::atan2(dx, -dy));  // from 12 o'clock, clockwise
    if (angolo < 0) angolo += 360;
    const QList<QPieSlice*> fette = torta->slices();
    for (int i = 0; i < fette.size(); ++i)
      if (angolo >= fette[i]->startAngle() && angolo < fette[i]->startAngle() + fette[i]->angleSpan())
        return {Parte::Punto, 1, i + 1};
    return p;
  }
  const auto distanza = [&scena](const QPointF& q) { return std::hypot(q.x() - scena.x(), q.y() - scena.y()); };
  double migliore = kRaggioPunto;
  const QList<QAbstractSeries*> tutte = c->series();
  std::vector<std::vector<QPointF>> punti(static_cast<size_t>(tutte.size()));
  for (int s = 0; s < tutte.size(); ++s) {
    for (int i = 1; i <= righe(); ++i) {
      const QPointF punto = c->mapToPosition(QPointF(i - 1, valore(i, s + 1)), tutte[s]);
      punti[static_cast<size_t>(s)].push_back(punto);
      const double d = distanza(punto);
      if (d <= migliore) {
        migliore = d;
        p = {Parte::Punto, s + 1, i};
      }
    }
  }
  if (p.tipo == Parte::Punto || righe() <= kPuntiVisibili) return p;
  // Points too many to be marked: the line is all there is to click, and a click on it takes
  // the nearer end of the stretch under the pointer.
  for (size_t s = 0; s < punti.size(); ++s) {
    const std::vector<QPointF>& linea = punti[s];
    for (size_t i = 1; i < linea.size(); ++i) {
      const QPointF a = linea[i - 1], ab = linea[i] - a;
      const double lunghezza2 = QPointF::dotProduct(ab, ab);
      const double t = lunghezza2 > 0 ? std::clamp(QPointF::dotProduct(scena - a, ab) / lunghezza2, 0.0, 1.0) : 0.0;
      const double d = distanza(a + t * ab);
      if (d > migliore) continue;
      migliore = d;
      const int fine = distanza(linea[i]) < distanza(a) ? static_cast<int>(i) + 1 : static_cast<int>(i);
      p = {Parte::Punto, static_cast<int>(s) + 1, fine};
    }
  }
  return p;
}

void Chart::cliccato(const QPoint& posizioneVista) { emit Click(parteSotto(vista_->viewport()->mapTo(this, posizioneVista))); }

}  // namespace chart
