// The suspended-movements lists on a small office: date bound, portfolio filter, the rows in
// neither list and the coupons in the third.
#include <gtest/gtest.h>

#include <QApplication>

#include "movements/Sospesi.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/State.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"
#include "tests/movements/MovProdFixture.h"

using namespace movprodtest;
using movements::ListaSospesi;

namespace {
std::vector<qint64> chiavi(const movements::ElencoSospesi& e) {
  std::vector<qint64> k;
  for (const auto& r : e.righe) k.push_back(r.key);
  return k;
}
}  // namespace

TEST(Sospesi, TreListe) {
  Ufficio u;
  const qint64 zeroImporto = u.mov(kFondo, {2024, 3, 10}, 0, 10);
  const qint64 tardi = u.mov(kFondo, {2024, 3, 11}, 0, 5);
  const qint64 entrambi = u.mov(kFondo, {2024, 3, 1}, 0, 0);
  const qint64 zeroQuote = u.mov(kFondo, {2024, 2, 1}, 100, 0);
  const qint64 cedola = u.mov(kObbligazione, {2024, 2, 5}, -40, 0, 1);
  const qint64 altroPort = u.mov(kFondo, {2024, 1, 5}, 0, 3, 0, 0, kGlobale);
  u.cn().exec("UPDATE ProdottiMovimenti SET quoteDopoOp = -5 WHERE key = ?", {cedola});
  const QDate al(2024, 3, 10);

  const auto imp = movements::leggiSospesi(ListaSospesi::ImportoZero, kPort, al);
  EXPECT_EQ(chiavi(imp), (std::vector<qint64>{zeroImporto}));  // the day after and 0/0 left out
  const auto tutti = movements::leggiSospesi(ListaSospesi::ImportoZero, 0, al);
  EXPECT_EQ(chiavi(tutti), (std::vector<qint64>{zeroImporto, altroPort}));  // by portfolio code
  EXPECT_EQ(chiavi(movements::leggiSospesi(ListaSospesi::ImportoZero, kPort, {2024, 3, 11})),
            (std::vector<qint64>{zeroImporto, tardi}));
  EXPECT_EQ(chiavi(movements::leggiSospesi(ListaSospesi::QuoteZero, kPort, al)), (std::vector<qint64>{zeroQuote}));
  EXPECT_EQ(chiavi(movements::leggiSospesi(ListaSospesi::QuoteNegative, kPort, al)), (std::vector<qint64>{cedola}));

  // Only a 0/0 row: read, none kept, the count reads 0.
  const auto soloZero = movements::leggiSospesi(ListaSospesi::ImportoZero, kPort, {2024, 3, 5});
  EXPECT_TRUE(soloZero.righeLette);
  EXPECT_TRUE(soloZero.righe.empty());
  EXPECT_EQ(movements::etichettaSospesi(ListaSospesi::ImportoZero, true, 0), "Movimenti con importo zero trovati nr. 0");
  EXPECT_EQ(movements::etichettaSospesi(ListaSospesi::QuoteZero, false, 0), "Non esistono movimenti con quote zero");
  (void)entrambi;
}

// The window: all portfolios with codeBan "0", the counts, and a row click of the negative
// units list loads the movement into MovProd in modify mode and closes the list.
TEST(Sospesi, FinestraECaricaInMovProd) {
  Ufficio u;
  testsupport::ScriptedPrompter p;
  const qint64 zeroImporto = u.mov(kFondo, {2024, 3, 10}, 0, 10);
  const qint64 negativo = u.mov(kFondo, {2024, 3, 12}, -200, -15);
  u.cn().exec("UPDATE ProdottiMovimenti SET quoteDopoOp = -5 WHERE key = ?", {negativo});
  QWidget* mp = apri();
  scrivi(mp, "codeBan", "0");
  QWidget* s = forms::show("MovSosp");
  ASSERT_NE(s, nullptr);
  QApplication::processEvents();
  auto* imp = s->findChild<grid::FlexGrid*>("flxImporti");
  auto* neg = s->findChild<grid::FlexGrid*>("flxQuoteNeg");
  EXPECT_EQ(imp->TextMatrix(1, 1), QString::number(zeroImporto));
  EXPECT_EQ(imp->TextMatrix(1, 4), "Fondo Azionario Europa");
  EXPECT_EQ(testo(s, "lblContMov"), "Movimenti con importo zero trovati nr. 1");
  EXPECT_EQ(testo(s, "lblContVal"), "Non esistono movimenti con quote zero");
  EXPECT_EQ(testo(s, "lblContNeg"), "Movimenti con quote dopo oper. negative trovati nr. 1");
  EXPECT_EQ(neg->TextMatrix(1, 8), "-5,0000");
  EXPECT_EQ(s->windowTitle(), "BRIXO  - Controllo movimenti sospesi");

  testsupport::clickCell(neg, 1, 4);
  QApplication::processEvents();
  EXPECT_EQ(forms::loaded("MovSosp"), nullptr);
  EXPECT_EQ(testo(mp, "codmovi"), QString::number(negativo));
  EXPECT_EQ(testo(mp, "modifi"), "Modifica");
  EXPECT_EQ(testo(mp, "codeBan"), QString::number(kPort));
  EXPECT_EQ(testo(mp, "txtQuoteVendute"), "15,0000");
  EXPECT_EQ(shell::state().flagNavigazione, 1);
}
