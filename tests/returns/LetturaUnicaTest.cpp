// "Elabora MWRR" and the automatic REG read each series of the portfolio once and walk it: every
// figure of their rows is the one the engine gives for the row's date on its own, reading the
// files, on a portfolio of three years whose values lie in two packs and the products database.
#include <gtest/gtest.h>

#include <QDate>
#include <vector>

#include "app/sample/Sample.h"
#include "engine/Capitale.h"
#include "engine/Portafoglio.h"
#include "engine/Rendimenti.h"
#include "engine/State.h"
#include "platform/text/Text.h"
#include "returns/RegAuto.h"
#include "returns/RegValori.h"
#include "tests/support/Installation.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TreFondi.h"

namespace {

QDate d(int y, int m, int g) { return QDate(y, m, g); }
QString t(const QDate& g) { return text::toDisplay(g); }

// Portfolio 1, "Totale", opened 03/02/2014, on the three funds: the dollar fund of its own asset
// class, a manual value of two funds, a position closed and opened again, a product without
// values; cash paid in and out on Fridays (twice on one), a charge, a stored value on a Friday;
// the daily updates of 09/12 .. 14/12/2016.
struct UnaLettura : ::testing::Test {
  testsupport::TempInstallation inst;
  testsupport::ScriptedPrompter prompter;
  const QDate apertura = d(2014, 2, 3);

  void SetUp() override {
    sample::Catalogo cat(inst.programFolder());
    for (int n = 0; n < 8; ++n) cat.periodoPacchetto(n, d(2008 + n, 1, 1), d(2008 + n, 12, 31));
    cat.periodoProdotti(d(2016, 1, 1), d(2016, 12, 31));
    testsupport::treFondi(cat);
    for (QDate g = d(2016, 12, 9); g <= d(2016, 12, 14); g = g.addDays(1))
      if (g.dayOfWeek() < 6) cat.aggDay(g);
    cat.scrivi();

    sample::Ufficio uff(inst.dataFolder());
    uff.portafoglio({1, "Rossi Mario", 1, returns::gestioneTotale, apertura});
    uff.valoreManuale(20, d(2015, 7, 15), 12.3456);
    uff.valoreManuale(22, d(2015, 5, 4), 5.25);
    uff.classeProdotto(21, 3);
    uff.valoreGlobale(1, d(2015, 9, 4), 4321.5);
    const std::vector<std::pair<QDate, double>> cassa = {
        {d(2014, 2, 3), 10000}, {d(2014, 7, 4), 5000},  {d(2014, 11, 3), -700}, {d(2015, 3, 6), 2500},
        {d(2015, 3, 6), 300},   {d(2015, 7, 15), -50},  {d(2015, 9, 4), 1000},  {d(2016, 1, 4), -300},
        {d(2016, 4, 1), 800},   {d(2016, 8, 5), -1200}, {d(2016, 11, 30), 100}, {d(2016, 12, 12), 50}};
    for (const auto& [giorno, importo] : cassa) uff.movimentoCassa(1, giorno, importo, importo == -50 ? 1 : 0);
    const auto mov = [&](int prod, const QDate& g, double importo, double quote, double quoteDopo, double valoreDopo = 0) {
      sample::Movimento m;
      m.codPort = 1;
      m.codProd = prod;
      m.datope = g;
      m.importo = importo;
      m.quote = quote;
      m.quoteDopoOp = quoteDopo;
      m.valoreDopoOp = valoreDopo;
      uff.movimento(m);
    };
    mov(20, d(2014, 2, 3), 4000, 400, 400);
    mov(21, d(2014, 7, 4), 3000, 150, 150);
    mov(22, d(2014, 3, 3), 1000, 200, 200);
    mov(20, d(2015, 3, 6), -1200, -100, 300);
    mov(22, d(2015, 3, 6), -1100, -200, 0);  // closed
    mov(22, d(2016, 4, 1), 550, 100, 100);   // opened again
    mov(21, d(2016, 11, 4), 900, 50, 200);
    mov(23, d(2016, 1, 4), 100, 10, 0, 95);  // no values: its value after the movement
    inst.openDatabases();
  }
};

TEST_F(UnaLettura, MwrrRowsAreTheValuationsAndFiguresOfTheirDates) {
  // Every Friday back to the opening, the daily rows of 12/12 .. 14/12 and the stored value.
  std::vector<returns::RigaValore> righe = returns::righeMemorizzate(1);
  const auto settimanali = returns::righeSettimanali(1, -1, d(2016, 12, 15), apertura);
  righe.insert(righe.end(), settimanali.begin(), settimanali.end());
  const auto giornaliere = returns::righeGiornaliere(1, d(2016, 12, 15), d(2016, 12, 14));
  righe.insert(righe.end(), giornaliere.begin(), giornaliere.end());
  returns::ordinaRighe(righe);
  const returns::SaldoIniziale iniziale = returns::calcolaREGValori(1, righe, apertura);
  ASSERT_EQ(righe.size(), 1 + 149 + 3u);
  EXPECT_EQ(iniziale.data, "03/02/2014");
  EXPECT_EQ(iniziale.saldo, 10000);

  // The same rows, each date valued and given its capital, numbers and cash on its own.
  engine::EngineState& s = engine::state();
  for (const returns::RigaValore& r : righe) {
    if (r.mov == 'M') continue;
    const double prodotti = engine::valoreProdottiPortafoglio(1, t(r.data));
    ASSERT_TRUE(engine::saldoLiquidita("1", t(r.data)));
    EXPECT_EQ(r.valore, returns::comeMostrato(prodotti + s.liquidita)) << t(r.data).toStdString();
  }
  s.saldoCapitale = s.numeriCapitale = s.numeriCapitaleNegativo = 0;
  s.dataSaldoIniziale.clear();
  s.saldoIniziale = 0;
  QDate da = apertura;
  for (auto r = righe.rbegin(); r != righe.rend(); ++r) {
    engine::calcolaNumeriPeriodo("1", t(da), t(r->data));
    da = r->data.addDays(1);
    EXPECT_EQ(r->capitale, s.saldoCapitale) << t(r->data).toStdString();
    EXPECT_EQ(r->numeri, s.numeriCapitale) << t(r->data).toStdString();
    ASSERT_TRUE(engine::saldoLiquidita("1", t(r->data)));
    EXPECT_EQ(r->liquidita, s.liquidita) << t(r->data).toStdString();
    EXPECT_TRUE(r->calcolata);
  }
  // The Friday of the stored value holds both rows: the stored one first.
  const auto venerdi = std::find_if(righe.begin(), righe.end(), [](const auto& r) { return r.data == d(2015, 9, 4); });
  ASSERT_NE(venerdi, righe.end());
  EXPECT_EQ(venerdi->valore, 4321.5);
  EXPECT_EQ(std::next(venerdi)->mov, 'A');
}

TEST_F(UnaLettura, AutomaticRegRowsAreTheValuationsAndRegsOfTheirDates) {
  const returns::EsitoRegAuto e = returns::regAutomatico(1, d(2016, 12, 15), 20);
  ASSERT_FALSE(e.errore);
  ASSERT_EQ(e.righe.size(), 20u);
  EXPECT_EQ(e.righe.front().data, d(2016, 12, 14));
  const engine::RisultatiRendimento& rr = engine::state().RisultatiRendimento;
  for (const returns::RigaAuto& r : e.righe) {
    const double valore = engine::valoreProdottiPortafoglio(1, t(r.data));
    EXPECT_EQ(r.valore, valore) << t(r.data).toStdString();
    EXPECT_EQ(r.reg, engine::regProdottiPortafoglio(valore, 1, t(r.data))) << t(r.data).toStdString();
    EXPECT_EQ(r.capitale, rr.saldoCapInvestito) << t(r.data).toStdString();
    EXPECT_EQ(r.numeri, rr.numeriRendimento) << t(r.data).toStdString();
  }
}

}  // namespace
