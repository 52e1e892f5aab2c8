// The chart control: what a click hits, the value-axis scale, the pie's slices.
#include <gtest/gtest.h>

#include <QAbstractAxis>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDate>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>
#include <QVBoxLayout>
#include <QTest>
#include <limits>

#include "platform/chart/Chart.h"

namespace {

struct Grafico : ::testing::Test {
  chart::Chart c;
  std::vector<chart::Parte> colpiti;
  Grafico() {
    c.resize(600, 400);
    QObject::connect(&c, &chart::Chart::Click, [this](const chart::Parte& p) { colpiti.push_back(p); });
  }
  void disegna() {
    c.ridisegna();
    c.show();
    QCoreApplication::processEvents();
    c.ridisegna();  // the plot area now has its final size
    QCoreApplication::processEvents();
  }
  chart::Parte clic(const QPoint& p) {
    QWidget* vista = c.findChild<QChartView*>("vistaGrafico")->viewport();
    colpiti.clear();
    QTest::mouseClick(vista, Qt::LeftButton, {}, vista->mapFrom(&c, p));
    EXPECT_EQ(colpiti.size(), 1u);
    return colpiti.empty() ? chart::Parte{} : colpiti.back();
  }
};

TEST_F(Grafico, AClickHitsDataPointsNeverTheLineOrAnAxis) {
  c.setDati({{"01/01/12", {1}}, {"02/01/12", {3}}, {"03/01/12", {2}}});
  c.setScalaValori(false, 0.5, 3);
  c.setLegendaVisibile(false);
  disegna();
  for (int riga = 1; riga <= 3; ++riga) {
    const chart::Parte p = clic(c.posizionePunto(riga) + QPoint(2, -2));
    EXPECT_EQ(p.tipo, chart::Parte::Punto) << riga;
    EXPECT_EQ(p.punto, riga);
    EXPECT_EQ(p.serie, 1);
  }
  EXPECT_EQ(c.valore(2), 3);
  const QPoint a = c.posizionePunto(1), b = c.posizionePunto(2);
  EXPECT_EQ(clic((a + b) / 2).tipo, chart::Parte::Nessuna);                  // on the line
  EXPECT_EQ(clic(QPoint(a.x() - 30, a.y())).tipo, chart::Parte::Nessuna);    // the value axis' labels
  EXPECT_EQ(clic(QPoint(b.x(), c.height() - 5)).tipo, chart::Parte::Nessuna);  // under the plot
  EXPECT_EQ(clic(QPoint(b.x(), 5)).tipo, chart::Parte::Nessuna);             // the title's band
  EXPECT_DOUBLE_EQ(c.minimoValori(), 0.5);
  EXPECT_DOUBLE_EQ(c.massimoValori(), 3);
}

// A line of two hundred daily values marks no points: a click on it, between two points, takes
// the nearer end of that stretch; a click away from it still hits nothing.
TEST_F(Grafico, AClickOnALineOfUnmarkedPointsTakesTheNearerEnd) {
  std::vector<chart::Riga> righe;
  for (int i = 0; i < 200; ++i)
    righe.push_back({QDate(2024, 1, 1).addDays(i).toString("dd/MM/yyyy"), {i < 100 ? 10.0 : 90.0}});
  c.setDati(righe);
  c.setScalaValori(false, 0, 100);
  disegna();
  const QPoint a = c.posizionePunto(100), b = c.posizionePunto(101);  // the jump from 10 to 90
  ASSERT_GT(a.y() - b.y(), 4 * 5);
  EXPECT_EQ(clic(QPoint(a.x(), a.y() - (a.y() - b.y()) / 4)).punto, 100);
  const chart::Parte alto = clic(QPoint(b.x(), b.y() + (a.y() - b.y()) / 4));
  EXPECT_EQ(alto.tipo, chart::Parte::Punto);
  EXPECT_EQ(alto.punto, 101);
  EXPECT_EQ(clic(QPoint(a.x() - 40, (a.y() + b.y()) / 2)).tipo, chart::Parte::Nessuna);
}

// A chart drawn while hidden and then shown at its size labels its axis for that size: the
// dates of a few years, several of them under the plot, not one.
TEST_F(Grafico, AChartDrawnBeforeItIsShownLabelsItsAxisAtTheSizeShown) {
  std::vector<chart::Riga> righe;
  for (int i = 0; i < 2600; ++i) righe.push_back({QDate(2017, 1, 2).addDays(i).toString("dd/MM/yyyy"), {i * 0.03}});
  QWidget finestra;
  auto* grafico = new chart::Chart(&finestra);
  (new QVBoxLayout(&finestra))->addWidget(grafico);
  grafico->setDati(righe);
  grafico->ridisegna();  // hidden, and laid out at the size of a widget never shown
  QCoreApplication::processEvents();
  finestra.resize(900, 500);
  finestra.show();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  QCategoryAxis* asse = nullptr;
  for (QAbstractAxis* a : grafico->findChild<QChartView*>("vistaGrafico")->chart()->axes(Qt::Horizontal))
    asse = qobject_cast<QCategoryAxis*>(a);
  ASSERT_TRUE(asse);
  EXPECT_GE(asse->count(), 4);
}

TEST_F(Grafico, ASinglePointAndAPie) {
  c.setDati({{"", {0}}});
  c.setScalaValori(false, -0.5, 0);
  disegna();
  EXPECT_EQ(clic(c.posizionePunto(1)).punto, 1);

  c.setTipo(chart::Chart::Torta2D);
  c.setDati({{"Azioni", {75}}, {"Obbligazioni", {25}}});
  disegna();
  const QPoint centro(c.width() / 2, c.height() / 2);
  // The first slice runs clockwise from 12 o'clock over three quarters, the second the rest.
  EXPECT_EQ(clic(centro + QPoint(40, 0)).punto, 1);
  EXPECT_EQ(clic(centro + QPoint(-40, -40)).punto, 2);
  EXPECT_EQ(clic(QPoint(3, 3)).tipo, chart::Parte::Nessuna);
}

// The grid-line pens of each axis, as drawn: kept from draw to draw, "no line" drawing none.
TEST_F(Grafico, EachAxisKeepsItsGridLinePens) {
  const auto asse = [this](Qt::Orientation o) {
    const QList<QAbstractAxis*> assi = c.findChild<QChartView*>("vistaGrafico")->chart()->axes(o);
    return assi.isEmpty() ? nullptr : assi.first();
  };
  c.setDati({{"01/01/12", {1}}, {"02/01/12", {3}}, {"03/01/12", {2}}});
  EXPECT_EQ(c.penneGriglia(chart::AsseX), (chart::PenneGriglia{Qt::SolidLine, Qt::NoPen}));  // the default
  disegna();
  ASSERT_TRUE(asse(Qt::Vertical));
  EXPECT_TRUE(asse(Qt::Horizontal)->isGridLineVisible());
  EXPECT_TRUE(asse(Qt::Vertical)->isGridLineVisible());
  EXPECT_FALSE(asse(Qt::Vertical)->isMinorGridLineVisible());

  c.setPenneGriglia(chart::AsseX, {Qt::DashLine, Qt::DotLine});
  c.setPenneGriglia(chart::AsseY, {Qt::NoPen, Qt::NoPen});
  for (int volta = 0; volta < 2; ++volta) {  // a second drawing keeps them
    SCOPED_TRACE(volta);
    disegna();
    QAbstractAxis* x = asse(Qt::Horizontal);
    QAbstractAxis* y = asse(Qt::Vertical);
    EXPECT_TRUE(x->isGridLineVisible());
    EXPECT_EQ(x->gridLinePen().style(), Qt::DashLine);
    EXPECT_TRUE(x->isMinorGridLineVisible());
    EXPECT_EQ(x->minorGridLinePen().style(), Qt::DotLine);
    EXPECT_FALSE(y->isGridLineVisible());
    EXPECT_FALSE(y->isMinorGridLineVisible());
  }
  EXPECT_EQ(c.penneGriglia(chart::AsseY), (chart::PenneGriglia{Qt::NoPen, Qt::NoPen}));
  // A minor style on the value axis draws a line between two labels.
  c.setPenneGriglia(chart::AsseY, {Qt::SolidLine, Qt::DashLine});
  disegna();
  auto* y = qobject_cast<QValueAxis*>(asse(Qt::Vertical));
  ASSERT_TRUE(y);
  EXPECT_EQ(y->minorTickCount(), 1);
  EXPECT_EQ(y->minorGridLinePen().style(), Qt::DashLine);
}

// A series pen is as wide as the whole pixels its twips make (15 twips a pixel), one at least.
TEST_F(Grafico, ASeriesPenIsDrawnInWholePixels) {
  c.setDati({{"02/01/2023", {1.0}}, {"03/01/2023", {2.0}}});
  const struct {
    double twips;
    double pixel;
  } casi[] = {{8, 1}, {15, 1}, {16, 1}, {22, 1}, {23, 2}, {30, 2}, {45, 3}};
  for (const auto& k : casi) {
    c.setPennaSerie(1, Qt::black, k.twips);
    disegna();
    const QList<QAbstractSeries*> linee = c.findChild<QChartView*>("vistaGrafico")->chart()->series();
    ASSERT_EQ(linee.size(), 1);
    EXPECT_EQ(static_cast<QLineSeries*>(linee[0])->pen().widthF(), k.pixel) << k.twips;
  }
}


// A chart drawn again over other data (its lines and axes kept) shows what a chart drawn once over
// that data shows: the scale and its ticks, the labels, the points, the pens.
TEST_F(Grafico, DrawnAgainOverOtherDataItDrawsAsANewChart) {
  const auto serie = [](int n, double base, double passo) {
    std::vector<chart::Riga> righe;
    for (int i = 0; i < n; ++i)
      righe.push_back({QDate(2023, 1, 2).addDays(i).toString("dd/MM/yyyy"), {base + passo * i, 90.0 - i % 7}});
    return righe;
  };
  const auto assi = [](chart::Chart& g) {
    QChart* ch = g.findChild<QChartView*>("vistaGrafico")->chart();
    return std::pair{qobject_cast<QCategoryAxis*>(ch->axes(Qt::Horizontal).value(0)),
                     qobject_cast<QValueAxis*>(ch->axes(Qt::Vertical).value(0))};
  };
  c.setDati(serie(40, 1, 0.93));
  disegna();
  ASSERT_NE(assi(c).second->tickCount(), QValueAxis().tickCount());  // the nice numbers gave it ticks of its own

  const auto ultimo = [&](chart::Chart& g) {
    g.setDati(serie(150, 20, -0.1));
    g.setScalaValori(false, 0, 100);
    g.setFormatoValori("0,0");
    g.setPennaSerie(2, QColor(255, 0, 0), 30);
    g.setFontEtichette(QFont("Arial", 10));
  };
  ultimo(c);
  disegna();
  chart::Chart nuovo;
  nuovo.resize(c.size());
  ultimo(nuovo);
  nuovo.ridisegna();
  nuovo.show();
  QCoreApplication::processEvents();
  nuovo.ridisegna();
  QCoreApplication::processEvents();

  const auto [x, y] = assi(c);
  const auto [x1, y1] = assi(nuovo);
  ASSERT_TRUE(x && y && x1 && y1);
  EXPECT_EQ(y->min(), y1->min());
  EXPECT_EQ(y->max(), y1->max());
  EXPECT_EQ(y->tickCount(), y1->tickCount());
  EXPECT_EQ(y->labelFormat(), y1->labelFormat());
  EXPECT_EQ(x->min(), x1->min());
  EXPECT_EQ(x->max(), x1->max());
  EXPECT_EQ(x->categoriesLabels(), x1->categoriesLabels());
  for (const QString& e : x1->categoriesLabels()) EXPECT_EQ(x->endValue(e), x1->endValue(e)) << e.toStdString();
  const QList<QAbstractSeries*> linee = c.findChild<QChartView*>("vistaGrafico")->chart()->series();
  const QList<QAbstractSeries*> linee1 = nuovo.findChild<QChartView*>("vistaGrafico")->chart()->series();
  ASSERT_EQ(linee.size(), 2);
  ASSERT_EQ(linee1.size(), 2);
  for (int s = 0; s < 2; ++s) {
    auto* l = static_cast<QLineSeries*>(linee[s]);
    auto* l1 = static_cast<QLineSeries*>(linee1[s]);
    EXPECT_EQ(l->points(), l1->points()) << s;
    EXPECT_EQ(l->pen(), l1->pen()) << s;
    EXPECT_EQ(l->pointsVisible(), l1->pointsVisible()) << s;
  }
  for (int riga : {1, 75, 150}) EXPECT_EQ(c.posizionePunto(riga, 2), nuovo.posizionePunto(riga, 2)) << riga;
}

// Sixty daily dates under a narrow plot: as many labels as stand whole side by side, none cut
// ("19/1...", "16/10/20..."), at whatever width.
TEST_F(Grafico, TheDateLabelsUnderTheAxisAreNeverCut) {
  std::vector<chart::Riga> righe;
  for (int i = 0; i < 60; ++i) righe.push_back({QDate(2026, 10, 1).addDays(i).toString("dd/MM/yyyy"), {100.0 + i}});
  c.setDati(righe);
  const auto distanzaMinima = [this] {
    QCategoryAxis* asse = nullptr;
    for (QAbstractAxis* a : c.findChild<QChartView*>("vistaGrafico")->chart()->axes(Qt::Horizontal))
      asse = qobject_cast<QCategoryAxis*>(a);
    if (!asse || asse->count() < 2) return -1;
    const QFontMetrics fm(asse->labelsFont());
    int minima = std::numeric_limits<int>::max();
    const QStringList etichette = asse->categoriesLabels();
    for (int k = 1; k < etichette.size(); ++k) {
      const int da = c.posizionePunto(static_cast<int>(asse->endValue(etichette[k - 1])) + 1).x();
      const int a = c.posizionePunto(static_cast<int>(asse->endValue(etichette[k])) + 1).x();
      minima = std::min(minima, a - da - fm.horizontalAdvance(etichette[k]));
    }
    return minima;
  };
  // The labels the axis draws: none shortened with "...".
  const auto tagliate = [this] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the axes of earlier draws go
    QStringList t;
    for (QGraphicsItem* i : c.findChild<QChartView*>("vistaGrafico")->scene()->items())
      if (auto* e = dynamic_cast<QGraphicsTextItem*>(i); e && e->isVisible() && e->toPlainText().endsWith("..."))
        t << e->toPlainText();
    return t;
  };
  for (const int larghezza : {400, 1200, 560, 900}) {
    c.resize(larghezza, 300);
    disegna();
    EXPECT_GE(distanzaMinima(), 0) << larghezza;
    EXPECT_EQ(tagliate(), QStringList()) << larghezza;
  }
}

}  // namespace

namespace {

// The pie of the asset classes with its value labels: the legend names each class whole, however
// long its name, and leaves the pie room.
TEST_F(Grafico, ThePieLegendNamesEachSliceWhole) {
  c.resize(900, 500);
  c.setTipo(chart::Chart::Torta2D);
  c.setDati({{"Azionario Europa", {30}},
             {"Obbligazionario Euro Breve Termine", {25}},
             {"Monetario Euro", {15}},
             {"Bilanciato Obbligazionario Internazionale", {10}},
             {"Azionario Paesi Emergenti", {10}},
             {"Liquidita'", {10}}});
  c.setEtichetteTorta(true, c.font());
  disegna();
  QLegend* legenda = c.findChild<QChartView*>("vistaGrafico")->chart()->legend();
  ASSERT_TRUE(legenda->isVisible());
  const QFontMetrics fm(legenda->font());
  int larga = 0;
  for (const QLegendMarker* m : legenda->markers()) larga = std::max(larga, fm.horizontalAdvance(m->label()));
  EXPECT_GE(legenda->geometry().width(), larga + fm.height());  // the marker's square beside the name
  EXPECT_LT(legenda->geometry().width(), c.width() / 2);
}

}  // namespace
