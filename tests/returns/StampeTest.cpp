// The four prints of the global return: their staging rows and the reports rendered to text.
#include <gtest/gtest.h>

#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/State.h"
#include "tests/returns/Fixture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace rendtest;
using testsupport::Contains;
using testsupport::ScriptedPrompter;

namespace {

// The wording must match the message box exactly, including the \r\n. The answer decides the
// printed figure: vbYes runs the TWRR calculation before printing, vbNo prints with TWRR 0.
const char* kDomandaTWRR = "Attenzione! Non hai effettuato l'elaborazione TWRR!\r\nVuoi elaborare prima di stampare?";

struct Stampa : Ufficio {
  StandIn standIn;
  ScriptedPrompter p;
};

// Fills the fields before calling mettiREG, which builds the grid from them, and only then shows
// the window. datarif sets the newest date: with "15/03/2024" the first staged row is 15/03/2024.
// The grid comes back with no row marked, so each test chooses its own marks.
QWidget* apriRegAuto(const QString& datarif) {
  QWidget* f = forms::load("REG_Auto");
  scrivi(f, "Bancapar", "Rossi Mario");
  scrivi(f, "codporta", "1");
  scrivi(f, "datarif", datarif);
  forms::call(f, "mettiREG");
  forms::show("REG_Auto");
  return f;
}

}  // namespace

TEST(StampaDeptito, MovementsTotalsAndChargesWithoutTwrr) {
  Stampa u;
  QWidget* f = apriDeptito(1, "Rossi Mario");
  // Expected answers are queued before the press, because the box opens while premi is still
  // running. Here printing comes before elabora and is refused.
  u.p.expectMsgBox("Non hai effettuato l'elaborazione MWRR del portafoglio!");
  premi(f, "SSC_Stampa");
  elabora(f);
  u.p.expectMsgBox(kDomandaTWRR, ui::vbNo);
  premi(f, "SSC_Stampa");
  EXPECT_EQ(shell::state().nomeReport, "Deptito");
  const auto righe = u.rapporti().query("SELECT * FROM regPortafoglio");
  ASSERT_EQ(righe.size(), 2u);
  const db::Row& r = righe[0];
  EXPECT_EQ(r.text("descPort"), "Portafoglio: Rossi Mario");
  EXPECT_EQ(r.text("dataap"), "01/03/2024");
  EXPECT_EQ(r.text("dataprimov"), "01/03/2024");
  EXPECT_EQ(r.text("dataultmov"), "02/04/2024");
  // From 01/03 to 02/04 is 31 + 1 = 32 days.
  EXPECT_EQ(r.integer("giorni"), 32);
  EXPECT_DOUBLE_EQ(r.number("saldoFin"), 10000);
  // Liquidity plus products: 1950 + 8800 = 10750, a gain of 750 on the 10000 paid in, hence the
  // 7.5 in guadPerc.
  EXPECT_DOUBLE_EQ(r.number("valore"), 10750);
  EXPECT_DOUBLE_EQ(r.number("reg"), 85.55);
  // The average balance is worked back from the rate already rounded to 85.55, so it comes to
  // about 9999.63 and not 10000. That is why the expected value is written as the formula.
  EXPECT_NEAR(r.number("saldoMedio"), 750 * 36500 / (32 * 85.55), 1e-9);
  EXPECT_DOUBLE_EQ(r.number("guadPerc"), 7.5);
  EXPECT_DOUBLE_EQ(r.number("liquidita"), 1950);
  EXPECT_DOUBLE_EQ(r.number("valoreProdotti"), 8800);
  EXPECT_DOUBLE_EQ(r.number("TWRR"), 0);
  EXPECT_EQ(r.text("dataope"), "01/03/2024");
  EXPECT_DOUBLE_EQ(r.number("importoEntrata"), 10000);
  EXPECT_DOUBLE_EQ(righe[1].number("importoUscita"), 50);
  EXPECT_DOUBLE_EQ(righe[1].number("importoEntrata"), 0);
  // The totals are repeated on every movement row, so both rows must carry the same figures: 10000
  // - 50 = 9950 and 2 + 10 = 12.
  for (const db::Row& x : righe) {
    EXPECT_DOUBLE_EQ(x.number("totaleIE"), 10000);
    EXPECT_DOUBLE_EQ(x.number("totaleIU"), 50);
    EXPECT_DOUBLE_EQ(x.number("saldo"), 9950);
    EXPECT_DOUBLE_EQ(x.number("totBolli"), 2);
    EXPECT_DOUBLE_EQ(x.number("totCommissioni"), 10);
    EXPECT_DOUBLE_EQ(x.number("totOneri"), 12);
  }
  const QString t = stampato("Deptito");
  EXPECT_TRUE(t.contains("Portafoglio: Rossi Mario")) << t.toStdString();
  EXPECT_TRUE(t.contains("01/03/2024  10.000,00  0,00  Versamento")) << t.toStdString();
  EXPECT_TRUE(t.contains("15/03/2024  0,00  50,00  Spese")) << t.toStdString();
}

TEST(StampaDeptito, TwrrOnlyOfThisPortfolioAndDate) {
  Stampa u;
  QWidget* f = apriDeptito(1, "Rossi Mario");
  elabora(f);
  // Yes computes the TWRR first; then the TWRR view holds this portfolio and date: no question.
  u.p.expectMsgBox(kDomandaTWRR, ui::vbYes);
  premi(f, "SSC_Stampa");
  EXPECT_DOUBLE_EQ(u.rapporti().scalar("SELECT TWRR FROM regPortafoglio").toDouble(), 91.47);
  // No answer is queued for this second press, since the TWRR computed by the first one still
  // applies.
  premi(f, "SSC_Stampa");
  EXPECT_DOUBLE_EQ(u.rapporti().scalar("SELECT TWRR FROM regPortafoglio").toDouble(), 91.47);

  // Another portfolio: the TWRR view still holds the first one, so the question comes again,
  // and No prints 0, never the other portfolio's TWRR.
  Listban::scegli(2, "Bianchi Anna");
  shell::state().flagNavigazione = 0;
  premi(f, "Command2");
  elabora(f);
  u.p.expectMsgBox(kDomandaTWRR, ui::vbNo);
  premi(f, "SSC_Stampa");
  EXPECT_DOUBLE_EQ(u.rapporti().scalar("SELECT TWRR FROM regPortafoglio").toDouble(), 0);
  EXPECT_EQ(u.rapporti().scalar("SELECT descPort FROM regPortafoglio").toString(), "Portafoglio: Bianchi Anna");
}

TEST(StampaDeptito, PeriodPrint) {
  Stampa u;
  QWidget* f = apriDeptito(1, "Rossi Mario");
  elabora(f);
  // The higher row is marked first, yet the period printed below still runs from the earlier date
  // to the later one.
  testsupport::clickCell(griglia(f), 6, 1);
  testsupport::clickCell(griglia(f), 3, 1);
  premi(f, "SSC_elaboraPeriodo");
  QWidget* w = forms::loaded("DeptitoREGPeriodo");
  ASSERT_TRUE(w);
  premi(w, "SSC_Stampa");
  EXPECT_EQ(shell::state().nomeReport, "DeptitoPeriodi");
  const auto r = u.rapporti().first("SELECT * FROM depTitoREGPeriodi");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->text("Intestazione"), "Portafoglio: Rossi Mario");
  EXPECT_EQ(r->text("sottotitolo"), "Aperto il: 01/03/2024");
  EXPECT_EQ(r->text("totGG"), "Periodo dal 22/03/2024 al 31/03/2024    giorni: 9");
  // A gain of 150 over 9 days on an average capital of 10000: 150 * 36500 / (9 * 10000) = 60.83.
  // The next rate divides by the opening value, 8550 + 1950 - 150 = 10350, and gives 58.78.
  EXPECT_DOUBLE_EQ(r->number("rendMWRR"), 60.83);
  EXPECT_DOUBLE_EQ(r->number("rendCapRisIniz"), 58.78);
  EXPECT_DOUBLE_EQ(r->number("capMedioPeriodo"), 10000);
  EXPECT_DOUBLE_EQ(r->number("valProdotti"), 8550);
  EXPECT_DOUBLE_EQ(r->number("liq"), 1950);
  EXPECT_EQ(r->text("descrDelta"), "Guadagno nel periodo");
  EXPECT_DOUBLE_EQ(r->number("totOneri"), 0);  // no product movement in the period
  const QString t = stampato("DeptitoPeriodi");
  EXPECT_TRUE(t.contains("Periodo dal 22/03/2024 al 31/03/2024    giorni: 9")) << t.toStdString();
  EXPECT_TRUE(t.contains("60,83")) << t.toStdString();
}

TEST(StampaRegAuto, GridWithoutMarksTakesTheWholeGrid) {
  Stampa u;
  QWidget* f = apriRegAuto("15/03/2024");
  u.p.expectMsgBox(Contains("Non hai selezionato nessun periodo."), ui::vbYes);
  premi(f, "SSC_Stampa");
  // Answering Yes marks the two ends of the grid, rows 1 and 4, as if the user had clicked them.
  EXPECT_EQ(griglia(f, "flxREG")->TextMatrix(1, 1), "X");
  EXPECT_EQ(griglia(f, "flxREG")->TextMatrix(4, 1), "X");
  EXPECT_EQ(shell::state().nomeReport, "REGAuto");
  const auto righe = u.rapporti().query("SELECT * FROM REGAuto");
  ASSERT_EQ(righe.size(), 4u);
  EXPECT_EQ(righe[0].text("DataOper"), "15/03/2024");
  // valoreProd is staged as text already formatted, while REG on the same row stays a number.
  EXPECT_EQ(righe[0].text("valoreProd"), "8.320,00");
  EXPECT_DOUBLE_EQ(righe[0].number("REG"), 104.29);
  EXPECT_EQ(righe[3].text("Sel"), "X");
  // The gain from 08/03 to 15/03 is 8320 - 8160 = 160 over 7 days. On the 8000 invested, 160 *
  // 36500 / (7 * 8000) = 104.29; on the opening value of 8160 it is 102.24.
  EXPECT_DOUBLE_EQ(righe[3].number("totperi"), 104.29);
  EXPECT_DOUBLE_EQ(righe[3].number("totcapi"), 102.24);
  EXPECT_EQ(righe[3].text("ultimiMov"), "Elaborazione su ultime 4 settimane");
  const QString t = stampato("REGAuto");
  EXPECT_TRUE(t.contains("Portafoglio: Rossi Mario")) << t.toStdString();
  EXPECT_TRUE(t.contains("08/03/2024  8.160,00  8.000,00  160,00  104,29  2,00")) << t.toStdString();
}

TEST(StampaRegAuto, TwoMarksComputeTheirPeriodBeforePrinting) {
  Stampa u;
  QWidget* f = apriRegAuto("15/03/2024");
  testsupport::clickCell(griglia(f, "flxREG"), 1, 1);
  testsupport::clickCell(griglia(f, "flxREG"), 4, 1);
  // Marking rows computes nothing by itself; the figure appears only once the print button has run
  // the calculation.
  EXPECT_EQ(testo(f, "totperi"), "0,00");
  premi(f, "SSC_Stampa");
  EXPECT_EQ(testo(f, "totperi"), "104,29 %");
  EXPECT_EQ(u.rapporti().scalar("SELECT da FROM REGAuto").toString(), "08/03/2024");
  EXPECT_DOUBLE_EQ(u.rapporti().scalar("SELECT totperi FROM REGAuto").toDouble(), 104.29);

  // One mark: the message, no print.
  u.rapporti().exec("DELETE FROM REGAuto");
  testsupport::clickCell(griglia(f, "flxREG"), 1, 1);
  u.p.expectMsgBox("Devi selezionare un intervallo corretto di data!");
  premi(f, "SSC_Stampa");
  EXPECT_EQ(u.rapporti().scalar("SELECT COUNT(*) FROM REGAuto").toInt(), 0);
}

TEST(StampaRegAuto, PeriodPrintWithItsCharges) {
  Stampa u;
  QWidget* f = apriRegAuto("08/03/2024");
  testsupport::clickCell(griglia(f, "flxREG"), 1, 1);
  testsupport::clickCell(griglia(f, "flxREG"), 2, 1);
  // The summary print does not compute the period itself, so this button has to be pressed first.
  premi(f, "SSCommand2");
  premi(f, "SSC_StampaRiepilogo");
  EXPECT_EQ(shell::state().nomeReport, "REGAutoPeriodi");
  const auto r = u.rapporti().first("SELECT * FROM REGAutoPeriodo");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->text("totGG"), "Periodo dal 01/03/2024 al 08/03/2024    giorni: 7");
  EXPECT_DOUBLE_EQ(r->number("valoreTotPort"), 8160);
  // In this table the charges are text with the euro sign, unlike the numeric columns of
  // regPortafoglio. The total is 2 + 10 + 0 = 12.
  EXPECT_EQ(r->text("totBolli"), "2,00 €");
  EXPECT_EQ(r->text("totCommissioni"), "10,00 €");
  EXPECT_EQ(r->text("totImposte"), "0,00 €");
  EXPECT_EQ(r->text("totOneri"), "12,00 €");
  EXPECT_EQ(r->text("descrDeltaIniz"), "Guadagno inizio periodo");
  const QString t = stampato("REGAutoPeriodi");
  EXPECT_TRUE(t.contains("12,00 €")) << t.toStdString();

  // After a refused period the dates are gone: the print says what to do, and prints nothing.
  testsupport::clickCell(griglia(f, "flxREG"), 1, 1);
  // The refusal also discards the period computed earlier, so the summary print cannot fall back
  // on the old dates.
  u.p.expectMsgBox("Devi selezionare un intervallo corretto di data!");
  premi(f, "SSCommand2");
  u.rapporti().exec("DELETE FROM REGAutoPeriodo");
  u.p.expectMsgBox("Non c'è un periodo da stampare: segnare due date nella colonna \"Sel.\" e premere \"Elab. "
                   "periodo sel.\", poi stampare. (errore n. 13)");
  premi(f, "SSC_StampaRiepilogo");
  // The style combines buttons and icon, so iconOf picks out the icon part of the last box shown.
  EXPECT_EQ(ui::iconOf(u.p.lastStyle()), ui::vbExclamation);
  EXPECT_TRUE(u.rapporti().query("SELECT * FROM REGAutoPeriodo").empty());
}
