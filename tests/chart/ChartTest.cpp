// The chart control: what a click hits, the value-axis scale, the pie's slices.
#include <gtest/gtest.h>

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QDate>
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

// Sixty daily dates under a narrow plot: as many labels as stand whole side by side, none cut
// ("19/1..."), and more of them once the chart is wider.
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
  c.resize(400, 300);
  disegna();
  EXPECT_GE(distanzaMinima(), 0);
  c.resize(1200, 300);
  QCoreApplication::processEvents();
  EXPECT_GE(distanzaMinima(), 0);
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
