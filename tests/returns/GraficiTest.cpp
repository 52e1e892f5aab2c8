// The charts of the global return: scales, the rows they draw, the captions of a clicked point.
#include <gtest/gtest.h>

#include <QApplication>
#include <QChartView>
#include <QTest>

#include "platform/chart/Chart.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "returns/Grafici.h"
#include "tests/returns/Fixture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace rendtest;
using returns::RigaGrafico;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

// Points count from 1, oldest first. The position is in the chart's coordinates and is mapped to
// the viewport, which is where a QChartView receives its mouse events. The chart has to be laid
// out at its final size beforehand.
void clicPunto(chart::Chart* c, int punto) {
  QWidget* vista = c->findChild<QChartView*>()->viewport();
  QTest::mouseClick(vista, Qt::LeftButton, {}, vista->mapFrom(c, c->posizionePunto(punto)));
}

// Reads the title as a dynamic property, so the frame's class need not be known; a widget without
// one gives an empty string.
QString titolo(QWidget* f, const char* cornice) { return control<QWidget>(f, cornice)->property("title").toString(); }

}  // namespace

TEST(Grafici, Scales) {
  // Rows newest first, as the value table lists them.
  const std::vector<RigaGrafico> positivi = {{"31/03/2024", 10100, 10000, 100, 11.77}, {"01/03/2024", 10000, 10000, 0, 0}};
  const returns::Grafico v = returns::graficoValori(positivi);
  // The points come out oldest first, the reverse of the rows.
  EXPECT_EQ(v.punti.front().data, "01/03/2024");
  // The scale starts at 0 although the smallest figure is 10,000.
  EXPECT_DOUBLE_EQ(v.minimo, 0);
  EXPECT_DOUBLE_EQ(v.massimo, 10100);
  const returns::Grafico r = returns::graficoREG(positivi);
  EXPECT_DOUBLE_EQ(r.minimo, 0);
  EXPECT_DOUBLE_EQ(r.massimo, 11.77);
  EXPECT_DOUBLE_EQ(r.punti.back().serie2, 0);  // the zero line

  const std::vector<RigaGrafico> perdite = {{"31/03/2024", 0, 0, -20.004, -3}, {"01/03/2024", 0, 0, -50, -8.5}};
  const returns::Grafico g = returns::graficoGuadagno(perdite);
  EXPECT_DOUBLE_EQ(g.minimo, -50);
  EXPECT_DOUBLE_EQ(g.massimo, 1);  // every gain 0 or below: up to 1
  // Gains are rounded to cents: -20.004 becomes -20.
  EXPECT_DOUBLE_EQ(g.punti.back().serie1, -20);
  EXPECT_DOUBLE_EQ(returns::graficoREG(perdite).massimo, 0);
  const std::vector<RigaGrafico> zeri = {{"31/03/2024", 0, 0, 0, 0}};
  // With only zeros the top is raised to 1, which keeps the scale from having no height; the
  // losses above keep 0 as their top.
  EXPECT_DOUBLE_EQ(returns::graficoREG(zeri).massimo, 1);

  EXPECT_EQ(returns::didascaliaValori(v, 2), "In data: 31/03/2024 Valore totale: 10.100,0000 Saldo nominale: 10.000,0000");
  EXPECT_EQ(returns::didascaliaGuadagno(g, 1), "In data: 01/03/2024 guadagno: -50,00");
  EXPECT_EQ(returns::didascaliaREG(r, 2), "In data: 31/03/2024 REG: 11,77");
  // Point 3 is past the two rows, so the caption is empty.
  EXPECT_EQ(returns::didascaliaREG(r, 3), "");
}

TEST(Grafici, ViewChartAndChartWindow) {
  // Declared first, so destroyed last: StandIn unloads the forms while the office still exists.
  Ufficio u;
  StandIn s;
  ScriptedPrompter p;
  QWidget* f = apriDeptito(1, "Rossi Mario");
  EXPECT_EQ(titolo(f, "fraRendimento"), "Valore totale: 0,0000 Saldo nominale: 0,0000");
  elabora(f);
  // Drawn, the curves carry their newest figures above them.
  EXPECT_EQ(titolo(f, "fraRendimento"), "In data: 02/04/2024 Valore totale: 10.750,0000 Saldo nominale: 10.000,0000");
  auto* c = control<chart::Chart>(f, "MSChart1");
  ASSERT_EQ(c->righe(), 7);
  EXPECT_EQ(c->dati().front().etichetta, "15/03/2024");
  EXPECT_DOUBLE_EQ(c->minimoValori(), 0);
  // 800 units at 11.00 plus 1,950 of cash make 10,750.
  EXPECT_DOUBLE_EQ(c->massimoValori(), 10750);
  // Gives the chart its size before points are turned into click positions.
  f->resize(1400, 900);
  QApplication::processEvents();
  clicPunto(c, 1);
  EXPECT_EQ(titolo(f, "fraRendimento"), "In data: 15/03/2024 Valore totale: 10.270,0000 Saldo nominale: 10.000,0000");
  clicPunto(c, 7);
  EXPECT_EQ(titolo(f, "fraRendimento"), "In data: 02/04/2024 Valore totale: 10.750,0000 Saldo nominale: 10.000,0000");

  premi(f, "SSC_grafico2");
  QWidget* w = forms::loaded("graficoGuadagnoREG");
  ASSERT_TRUE(w);
  // One heading row and the seven dates.
  EXPECT_EQ(griglia(w)->Rows(), 8);
  // The grid is newest first, so its last row is point 1 of the chart. The gain is 800 x 10.40 +
  // 1,950 - 10,000 = 270, and the REG is 270 / 10,000 x 365 / 14 days = 70.39%.
  EXPECT_EQ(riga(w, 7, {0, 1, 2, 3}), "7|15/03/2024|270,00|70,39");
  forms::call(w, "generaGrafici");
  auto* guadagno = control<chart::Chart>(w, "MSChart1");
  auto* reg = control<chart::Chart>(w, "MSChart2");
  EXPECT_DOUBLE_EQ(guadagno->minimoValori(), 0);
  EXPECT_DOUBLE_EQ(guadagno->massimoValori(), 750);
  // The peak is not the newest point: on 30/03 the gain is already 750 after 29 days, and 7.5% x
  // 365 / 29 = 94.40%.
  EXPECT_DOUBLE_EQ(reg->massimoValori(), 94.4);
  EXPECT_EQ(testo(w, "lbSuggerimento"),
            "Puoi ridurre questa finestra e continuare a lavorare in Determinazione rendimento effettivo globale");
  w->resize(1200, 800);
  QApplication::processEvents();
  clicPunto(reg, 7);
  // The same gain of 750 spread over 32 days gives 7.5% x 365 / 32 = 85.55%.
  EXPECT_EQ(titolo(w, "fraREG"), "In data: 02/04/2024 REG: 85,55");
  clicPunto(guadagno, 1);
  EXPECT_EQ(titolo(w, "fraGuadagno"), "In data: 15/03/2024 guadagno: 270,00");

  // "P" unloads the secondary windows.
  premi(f, "cmdPulisci");
  QApplication::processEvents();
  EXPECT_FALSE(forms::loaded("graficoGuadagnoREG"));
}
