// The sample office that brixo-setup puts into a new installation, made today as it is made
// there: the product return of each product held, the constant-composition line of each
// portfolio and the composition with the savings plan's instalments.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <algorithm>
#include <tuple>
#include <vector>

#include "app/sample/Sample.h"
#include "engine/State.h"
#include "engine/Volatilita.h"
#include "platform/chart/Chart.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "returns/Composizione.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"
#include "shell/Oggi.h"
#include "shell/State.h"
#include "tests/support/Installation.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

namespace {

struct Esempio {
  testsupport::TempInstallation inst;
  Esempio() {
    sample::riempiUfficioEsempio(inst.programFolder(), inst.dataFolder());
    inst.openDatabases();
    shell::state().nomeUfficio = "Studio Esempio";
  }
  ~Esempio() { forms::unloadAll(); }
  static db::Connection cn() { return db::Connection(shell::cnDbBrixo); }
  // The last day with values: the last weekday up to today.
  static QDate ultimoGiorno() { return text::parseDate(shell::state().ultDataAggProdotti); }
};

// The products each portfolio holds or held, and their first movement.
std::vector<std::tuple<qint64, qint64, QString>> prodottiMovimentati() {
  std::vector<std::tuple<qint64, qint64, QString>> out;
  for (const db::Row& r : Esempio::cn().query(
           "SELECT codport, codprod, min(datope) AS prima FROM ProdottiMovimenti WHERE codprod < 3000000 "
           "GROUP BY codport, codprod ORDER BY codport, codprod"))
    out.emplace_back(r.integer("codport"), r.integer("codprod"), text::displayFromIso(r.text("prima")));
  return out;
}

// The product return of a product held, opened as the product movements open it.
QWidget* apriRendimento(qint64 port, qint64 prod) {
  shell::ShellState& s = shell::state();
  s.formChiamante = "MovProd";
  s.codPortScelto = QString::number(port);
  s.codProdScelto = QString::number(prod);
  s.descrProdScelto = shell::descrProdotto(prod);
  QWidget* r = forms::load("Rendieffe");
  if (!r) return nullptr;
  forms::setControlText(r, "fraTitolo", "Portafoglio");
  forms::setControlText(r, "dtpDataElaborazione", text::toDisplay(Esempio::ultimoGiorno()));
  forms::setControlText(r, "codporta", QString::number(port));
  forms::setControlText(r, "codprod", QString::number(prod));
  engine::state().numIntervalli = 0;
  forms::call(r, "predisponiForm");
  return r;
}

}  // namespace

// Every product of the sample office has about nine years of values, a value a week (some 470):
// the product return lists its movements and draws its chart of every value, with no error message.
TEST(UfficioEsempio, TheReturnOfEachProductListsItsValuesAndDrawsItsChart) {
  Esempio u;
  const auto prodotti = prodottiMovimentati();
  ASSERT_GE(prodotti.size(), 6u);
  for (const auto& [port, prod, prima] : prodotti) {
    SCOPED_TRACE(QString("%1/%2").arg(port).arg(prod).toStdString());
    testsupport::ScriptedPrompter p;  // no message expected
    QWidget* r = apriRendimento(port, prod);
    ASSERT_TRUE(r);
    forms::show("Rendieffe");
    QCoreApplication::processEvents();
    auto* griglia = testsupport::control<grid::FlexGrid>(r, "grid2");
    const int movimenti = Esempio::cn()
                              .scalar("SELECT count(*) FROM ProdottiMovimenti WHERE codport = ? AND codprod = ? AND datope <= ?",
                                      {port, prod, Esempio::ultimoGiorno()})
                              .toInt();
    EXPECT_GT(griglia->Rows(), movimenti);  // a row for each movement at least, under the headings
    auto* grafico = testsupport::control<chart::Chart>(r, "MSChart1");
    EXPECT_GT(grafico->righe(), 400);
    EXPECT_EQ(p.pending(), 0);
    forms::unload("Rendieffe");
  }
}

// The constant-composition line of each portfolio, up to the last update day. The products'
// values are random walks, so the year's variation may be a loss or a gain of a few per cent,
// never one of almost all the value: with no point on the end date its value counted as 0, and
// the figure was about -98,65.
TEST(UfficioEsempio, TheConstantCompositionLineRunsUpToTheLastUpdateDay) {
  Esempio u;
  const QDate fine = Esempio::ultimoGiorno();
  // The last daily update is recorded, as a daily update records it.
  EXPECT_TRUE(db::Connection(shell::cnProdotti).first("SELECT 1 FROM AggDay WHERE data = ?", {fine}));
  for (qint64 port : {1, 2}) {
    SCOPED_TRACE(port);
    ASSERT_TRUE(engine::volatilitaComposizioneCostante(port, text::toDisplay(fine), shell::state().ultDataAggProdotti, 0));
    const engine::EngineState& s = engine::state();
    EXPECT_EQ(s.dataFineComposizione, text::toDisplay(fine));
    EXPECT_GT(s.variazAnnuaComposizione, -40);
    EXPECT_LT(s.variazAnnuaComposizione, 60);
  }
}

// The savings plan of the money-market fund (portfolio 2): its instalments carry the units held
// before them, those of the fund's one purchase (5.000,00 at the day's value), so the fund is
// held, not sold out, and the composition counts it.
TEST(UfficioEsempio, TheSavingsPlanInstalmentsKeepTheUnitsHeld) {
  Esempio u;
  const double acquistate =
      Esempio::cn()
          .scalar("SELECT quote FROM ProdottiMovimenti WHERE codport = 2 AND codprod = 105 AND codpac = 0 AND importo = 5000")
          .toDouble();
  ASSERT_GT(acquistate, 800);  // some 5,1 euro a unit
  const auto rate = Esempio::cn().query(
      "SELECT datope, quote, quoteDopoOp FROM ProdottiMovimenti WHERE codport = 2 AND codprod = 105 AND codpac <> 0");
  ASSERT_EQ(rate.size(), 12u);
  for (const db::Row& r : rate) {
    EXPECT_DOUBLE_EQ(r.number("quote"), 0);
    EXPECT_DOUBLE_EQ(r.number("quoteDopoOp"), acquistate) << r.text("datope").toStdString();
  }
  const returns::Composizione c = returns::componi(2, Esempio::ultimoGiorno());
  const auto fondo = std::find_if(c.righe.begin(), c.righe.end(), [](const auto& r) { return r.key == 105; });
  ASSERT_NE(fondo, c.righe.end());
  EXPECT_EQ(fondo->celle[7], text::formatUnits(acquistate));
}

// "Acqu. e Vend." of the composition opens the product movements with the balance beside
// "Saldo al" computed: of the whole portfolio, or of the product picked in the grid.
TEST(UfficioEsempio, TheMovementsOpenedFromTheCompositionShowTheBalance) {
  Esempio u;
  const auto saldo = [](const QString& condizione) {
    return text::formatMoney(Esempio::cn()
                                 .scalar("SELECT total(importo) FROM ProdottiMovimenti WHERE codport = 1 AND datope <= ?" +
                                             condizione,
                                         {shell::oggi()})
                                 .toDouble()) +
           "€";
  };
  for (const bool conProdotto : {false, true}) {
    SCOPED_TRACE(conProdotto);
    testsupport::ScriptedPrompter p;
    shell::state().codProdScelto.clear();
    QWidget* f = forms::show("Ricporta");
    ASSERT_TRUE(f);
    shell::state().flagNavigazione = 1;
    forms::setControlText(f, "codporta", "1");
    forms::setControlText(f, "Bancapar", "Rossi Mario - Dossier titoli");
    forms::call(f, "Command5_Click");
    testsupport::control<QAbstractButton>(f, "SSCommand1")->click();
    if (conProdotto) {
      auto* g = testsupport::control<grid::FlexGrid>(f, "gridprodo");
      int r = 1;
      while (r < g->Rows() && g->TextMatrix(r, 1) != "101") ++r;
      ASSERT_LT(r, g->Rows());
      testsupport::clickCell(g, r, 3);
    }
    testsupport::control<QAbstractButton>(f, "SS_Movimenti")->click();
    QCoreApplication::processEvents();
    QWidget* m = forms::loaded("MovProd");
    ASSERT_TRUE(m);
    const QString atteso = saldo(conProdotto ? " AND codprod = 101" : "");
    EXPECT_NE(atteso, "0,00€");
    EXPECT_EQ(forms::controlText(m, "ssaldo2"), atteso);
    forms::unloadAll();
  }
}

// The product return of the sample office's first fund left on screen for a look by eye
// under a virtual display (its chart of some 470 values, a point clicked):
//   BRIXO_SCHERMATA=Rendieffe screenshot out.png 15 build/tests/returns/test_returns
//       --gtest_filter='UfficioEsempio.Schermata'
TEST(UfficioEsempio, Schermata) {
  if (qEnvironmentVariable("BRIXO_SCHERMATA") != "Rendieffe") GTEST_SKIP() << "BRIXO_SCHERMATA not set";
  Esempio u;
  testsupport::ScriptedPrompter p;
  const auto [port, prod, prima] = prodottiMovimentati().front();
  QWidget* r = apriRendimento(port, prod);
  ASSERT_TRUE(r);
  r->showMaximized();
  testsupport::runEventsFor(1500);
  auto* grafico = testsupport::control<chart::Chart>(r, "MSChart1");
  emit grafico->Click(grafico->parteSotto(grafico->posizionePunto(grafico->righe() / 2)));
  testsupport::runEventsFor(12000);
}
