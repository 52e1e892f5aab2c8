// The period REG of the value table and the TWRR view with its period.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QLabel>
#include <QLineEdit>

#include "engine/State.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "tests/returns/Fixture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace rendtest;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

struct Periodo : Ufficio {
  StandIn standIn;
  ScriptedPrompter p;
  QWidget* f = nullptr;
  Periodo() {
    // A stored value on the date of a weekly row: two rows of one date, the stored one first.
    cn().exec("INSERT INTO Deptito (codport, datadep, valore) VALUES (1, '2024-03-29', 10350)");
    f = apriDeptito(1, "Rossi Mario");
    elabora(f);
  }
  void marca(const std::vector<int>& righe) {
    for (int r : righe) testsupport::clickCell(griglia(f), r, 1);
  }
  QWidget* finestra() const { return forms::loaded("DeptitoREGPeriodo"); }
};

}  // namespace

TEST(PeriodoREG, RowsAndTheirFigures) {
  Periodo u;
  // 02/04 Q, 01/04 Q, 31/03 M, 30/03 Q, 29/03 M, 29/03 A, 22/03 A, 15/03 A
  EXPECT_EQ(riga(u.f, 5, {2, 11}), "29/03/2024|M");
  EXPECT_EQ(riga(u.f, 6, {2, 11}), "29/03/2024|A");
  EXPECT_EQ(riga(u.f, 5, {4, 5}), riga(u.f, 6, {4, 5}));
}

TEST(PeriodoREG, TableOfCases) {
  struct Caso {
    std::vector<int> righe;
    const char* info;
    const char* giorni;
    const char* guadagno;
    const char* medio;
    const char* reg;
    const char* regCapitale;
    bool capitaleNullo;
  };
  const std::vector<Caso> casi = {
      // 22/03 -> 31/03: g 150, numbers 90,000, 9 days; with the start gain 350 x 9 as capital.
      {{7, 3}, "dal 22/03/2024 al 31/03/2024", "9", "150,00", "10.000,00", "60,83 %", "58,78 %", false},
      {{3, 7}, "dal 22/03/2024 al 31/03/2024", "9", "150,00", "10.000,00", "60,83 %", "58,78 %", false},
      // 22/03 -> 29/03: no gain.
      {{7, 6}, "dal 22/03/2024 al 29/03/2024", "7", "0,00", "10.000,00", "0,00 %", "0,00 %", false},
      // Two rows of one date: equal numbers, no days, no capital.
      {{5, 6}, "dal 29/03/2024 al 29/03/2024", "0", "0,00", "0,00", "0,00 %", "0,00 %", true},
  };
  for (const Caso& c : casi) {
    Periodo u;
    u.marca(c.righe);
    if (c.capitaleNullo) u.p.expectMsgBox("Nel periodo il capitale investito è nullo!");
    premi(u.f, "SSC_elaboraPeriodo");
    QWidget* w = u.finestra();
    ASSERT_TRUE(w) << c.info;
    EXPECT_EQ(testo(w, "lbInfo"), QString("Determinazione REG per il periodo ") + c.info);
    EXPECT_EQ(control<QWidget>(w, "fraElabora")->property("title").toString(),
              QString("Risultati del periodo ") + c.info + " giorni: " + c.giorni);
    EXPECT_EQ(testo(w, "lbGuadagnoPeriodo"), c.guadagno) << c.info;
    EXPECT_EQ(testo(w, "lbCapMedioInvestito"), c.medio) << c.info;
    EXPECT_EQ(testo(w, "lbTotperi"), c.reg) << c.info;
    EXPECT_EQ(testo(w, "lbTotcapi"), c.regCapitale) << c.info;
    EXPECT_EQ(testo(u.f, "da"), QString(c.info).mid(4, 10));
    // The marks stay and the grid is newest first again.
    EXPECT_EQ(griglia(u.f)->TextMatrix(c.righe[0], 1), "X");
    EXPECT_EQ(griglia(u.f)->TextMatrix(1, 2), "02/04/2024");
  }
}

TEST(PeriodoREG, BothEndsOfTheWindow) {
  Periodo u;
  u.marca({7, 3});
  premi(u.f, "SSC_elaboraPeriodo");
  QWidget* w = u.finestra();
  EXPECT_EQ(w->windowTitle(), "BRIXO -- Studio Prova - DETERMINA REG PERIODO SELEZIONATO");
  EXPECT_EQ(control<QWidget>(w, "fraSituazionePortDA")->property("title").toString(), "Portafoglio al 22/03/2024");
  EXPECT_EQ(testo(w, "lbValoreTotaleDA"), "10.350,00");
  EXPECT_EQ(testo(w, "lbValoreProdottiDA"), "8.400,00");
  EXPECT_EQ(testo(w, "lbLiquiditaDA"), "1.950,00");
  EXPECT_EQ(testo(w, "lbcapInvestitoDA"), "10.000,00");
  EXPECT_EQ(testo(w, "lbGuadPerdDA"), "Guadagno");
  EXPECT_EQ(testo(w, "lbDeltaA"), "500,00");
  EXPECT_EQ(testo(w, "txtDataA"), "31/03/2024");
}

TEST(PeriodoREG, NotExactlyTwoMarks) {
  for (const std::vector<int>& righe : std::vector<std::vector<int>>{{}, {3}, {1, 3, 7}}) {
    Periodo u;
    u.marca(righe);
    scrivi(u.f, "da", "01/01/2024");
    u.p.expectMsgBox("Devi selezionare un intervallo di data!");
    premi(u.f, "SSC_elaboraPeriodo");
    EXPECT_EQ(testo(u.f, "da"), "");
    EXPECT_FALSE(u.finestra());
  }
}

TEST(PeriodoREG, SoloGlobaleHasNoProductsOrCash) {
  Ufficio u;
  StandIn s;
  ScriptedPrompter p;
  QWidget* f = apriDeptito(2, "Bianchi Anna");
  elabora(f);
  testsupport::clickCell(griglia(f), 1, 1);
  testsupport::clickCell(griglia(f), 2, 1);
  premi(f, "SSC_elaboraPeriodo");
  QWidget* w = forms::loaded("DeptitoREGPeriodo");
  ASSERT_TRUE(w);
  for (const char* l : {"lbValoreProdottiDA", "lbLiquiditaDA", "lbValoreProdottiA", "lbLiquiditaA"})
    EXPECT_EQ(testo(w, l), "0,00") << l;
  EXPECT_EQ(testo(w, "lbDeltaDA"), "100,00");
  EXPECT_EQ(testo(w, "lbTotperi"), "-224,62 %");  // (20 - 100) x 36500 / 13,000
  EXPECT_EQ(forms::textColour(control<QLabel>(w, "lbTotperi")), QColor(255, 0, 0));
}

TEST(CalcolaTWRR, RowsAgainstTheEngineAndThePeriod) {
  Periodo u;
  premi(u.f, "SSC_elaboraTWRR");
  QWidget* t = forms::loaded("calcolaTWRR");
  ASSERT_TRUE(t);
  EXPECT_EQ(testo(t, "datarif"), "02/04/2024");
  grid::FlexGrid* g = griglia(t, "gridTWRR");
  const engine::EngineState& s = engine::state();
  ASSERT_EQ(s.numRigheTWRR, 2);
  ASSERT_EQ(g->Rows(), 4);
  for (int r = 1; r <= 3; ++r) {
    const auto& e = s.tabellaTWRR[3 - r];
    EXPECT_EQ(g->TextMatrix(r, 0), QString::number(r));
    EXPECT_EQ(g->TextMatrix(r, 5), text::formatMoney(e[3].toDouble()));
  }
  EXPECT_EQ(riga(t, 1, {2, 3, 4, 5, 6, 8}, "gridTWRR"), "02/04/2024|9.950,00|0,00|10.750,00|1,0467|4,67");
  EXPECT_EQ(riga(t, 2, {2, 3, 4, 5, 6}, "gridTWRR"), "15/03/2024|9.950,00|-50,00|10.270,00|1,0320");
  EXPECT_EQ(riga(t, 3, {2, 6, 7, 8, 9}, "gridTWRR"), "01/03/2024||||");
  EXPECT_EQ(testo(t, "lbTWRR"), text::formatMoney(s.twrrFinale) + "%");
  EXPECT_EQ(testo(t, "lbInfoTWRR"), "Rendimento TWRR nel periodo dal 01/03/2024 al 02/04/2024");
  EXPECT_EQ(testo(t, "lblCont"), "Per il portafoglio Rossi Mario  -- elaborati nr. 3 record fino alla data 02/04/2024");

  // The period from the factors shown.
  const double f1 = text::parseNumber(g->TextMatrix(1, 6)), f2 = text::parseNumber(g->TextMatrix(2, 6));
  testsupport::clickCell(g, 1, 1);
  testsupport::clickCell(g, 3, 1);
  premi(t, "SSC_Elabora2");
  EXPECT_EQ(testo(t, "da"), "01/03/2024");
  EXPECT_EQ(testo(t, "a"), "02/04/2024");
  EXPECT_EQ(testo(t, "txtTWRR"), text::formatMoney((f1 * f2 - 1) * 100 * 365 / 32));
  EXPECT_EQ(testo(t, "txtTWRR"), "91,47");
  testsupport::clickCell(g, 3, 1);
  testsupport::clickCell(g, 2, 1);
  premi(t, "SSC_Elabora2");
  EXPECT_EQ(testo(t, "txtTWRR"), text::formatMoney((f1 - 1) * 100 * 365 / 18));

  // One mark: the message and the boxes reset; the marks stay.
  testsupport::clickCell(g, 2, 1);
  u.p.expectMsgBox("Devi selezionare un intervallo di data!");
  premi(t, "SSC_Elabora2");
  EXPECT_EQ(testo(t, "txtTWRR"), "0,00");
  EXPECT_EQ(testo(t, "da"), "");
  EXPECT_EQ(g->TextMatrix(1, 1), "X");

  // The button again for the same portfolio and date keeps rows and marks.
  premi(u.f, "SSC_elaboraTWRR");
  EXPECT_EQ(g->TextMatrix(1, 1), "X");
}

// The TWRR window is an ordinary framed one: never held on top (that took its frame away, kept it
// over the windows opened after it and brought it back after "Nascondi"), opened over the view,
// put aside by "Nascondi" until the button brings it back, and closed by Escape.
TEST(CalcolaTWRR, AnOrdinaryWindowPutAsideAndClosedByEscape) {
  Periodo u;
  premi(u.f, "SSC_elaboraTWRR");
  QPointer<QWidget> t = forms::loaded("calcolaTWRR");
  ASSERT_TRUE(t);
  QCoreApplication::processEvents();  // its activation
  EXPECT_TRUE(t->isVisible());
  EXPECT_FALSE(t->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(t->testAttribute(Qt::WA_Moved));  // placed on show, never left where the system drops it
  premi(t, "SSC_Nascondi");
  QCoreApplication::processEvents();
  EXPECT_TRUE(t->isMinimized());
  EXPECT_FALSE(t->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  premi(u.f, "SSC_elaboraTWRR");
  EXPECT_FALSE(t->isMinimized());
  EXPECT_TRUE(t->isVisible());
  const auto chiusa = [] {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return forms::loaded("calcolaTWRR") == nullptr;
  };
  QTest::keyClick(t, Qt::Key_Escape);
  EXPECT_TRUE(chiusa());
  premi(u.f, "SSC_elaboraTWRR");  // the button loads it again; its close box closes it too
  ASSERT_TRUE(forms::loaded("calcolaTWRR"));
  testsupport::closeBox(forms::loaded("calcolaTWRR"));
  EXPECT_TRUE(chiusa());
}

// The print that computes the TWRR on its way opens the TWRR window, an ordinary window never held
// on top, so that the print preview it started opens above it.
TEST(CalcolaTWRR, ThePrintPreviewItStartsIsNotHiddenBehindIt) {
  Periodo u;
  u.p.expectMsgBox("Attenzione! Non hai effettuato l'elaborazione TWRR!\r\nVuoi elaborare prima di stampare?",
                   ui::vbYes);
  premi(u.f, "SSC_Stampa");
  QCoreApplication::processEvents();
  EXPECT_EQ(u.p.pending(), 0);
  QWidget* t = forms::loaded("calcolaTWRR");
  ASSERT_TRUE(t);
  EXPECT_FALSE(t->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  QWidget* anteprima = forms::loaded("Viewer");
  ASSERT_TRUE(anteprima);
  EXPECT_TRUE(anteprima->isVisible());
}
