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

// The other two lists' clicks, opened by MovProd's button on its portfolio: the amount-zero
// row puts its units in by their sign, the units-zero row its running units and value; the
// header row changes nothing.
TEST(Sospesi, ClicDelleAltreDueListe) {
  Ufficio u;
  testsupport::ScriptedPrompter p;
  const qint64 zeroImporto = u.mov(kFondo, {2024, 3, 10}, 0, -10);
  const qint64 zeroQuote = u.mov(kFondo, {2024, 2, 1}, 100, 0);
  u.cn().exec("UPDATE ProdottiMovimenti SET quoteDopoOp = 7, valoreDopoOp = 86.42 WHERE key = ?", {zeroQuote});
  u.mov(kFondo, {2024, 1, 5}, 0, 3, 0, 0, kGlobale);  // another portfolio: not listed
  struct Caso {
    const char* griglia;
    qint64 key;
    std::initializer_list<std::pair<const char*, const char*>> attesi;
  };
  const Caso casi[] = {
      {"flxImporti", zeroImporto, {{"txtQuoteVendute", "10,0000"}, {"txtQuoteAcquistate", "0,0000"}, {"txtQuoteDopoOp", "-10,0000"}}},
      {"flxQuote", zeroQuote, {{"txtQuoteDopoOp", "7,0000"}, {"txtValoreDopoOp", "86,42"}, {"txtQuoteAcquistate", "0,0000"}}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.griglia);
    QWidget* mp = consegna(kPort, "Rossi Mario - Dossier");
    forms::call(mp, "SSC_MovSosp_Click");
    QApplication::processEvents();
    QWidget* s = forms::loaded("MovSosp");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(shell::state().formChiamante, "MovSosp");
    auto* g = s->findChild<grid::FlexGrid*>(c.griglia);
    EXPECT_EQ(g->Rows(), 2);  // one row: the other portfolio's movement is not listed
    testsupport::clickCell(g, 0, 4);
    QApplication::processEvents();
    EXPECT_EQ(forms::loaded("MovSosp"), s);
    testsupport::clickCell(g, 1, 4);
    QApplication::processEvents();
    EXPECT_EQ(forms::loaded("MovSosp"), nullptr);
    EXPECT_EQ(testo(mp, "codmovi"), QString::number(c.key));
    for (const auto& [controllo, atteso] : c.attesi) EXPECT_EQ(testo(mp, controllo), atteso) << controllo;
  }
}
