// The automatic weekly REG: its rows for a reference date, the weeks count, the period between
// two marked rows, and the failures of a run.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "returns/RegAuto.h"
#include "shell/Databases.h"
#include "tests/returns/Fixture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace rendtest;
using testsupport::Contains;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

// The view as the composition view opens it.
QWidget* apriRegAuto(const QString& datarif, const QString& settimane = "15") {
  QWidget* f = forms::load("REG_Auto");
  scrivi(f, "Bancapar", "Rossi Mario");
  scrivi(f, "dtap", "01/03/2024");
  scrivi(f, "codporta", "1");
  scrivi(f, "datarif", datarif);
  scrivi(f, "txtNumero", settimane);
  forms::call(f, "mettiREG");
  forms::show("REG_Auto");
  return f;
}

// "Nr.", "Data oper.", "Valore Prodotti", "Cap. Investito", "Numeri", "Guadagno", "R.E.G.", "Var. %"
QString rigaAuto(QWidget* f, int r) { return riga(f, r, {0, 2, 3, 4, 5, 6, 7, 8}, "flxREG"); }

QStringList date(QWidget* f) {
  QStringList t;
  grid::FlexGrid* g = griglia(f, "flxREG");
  for (int r = 1; r < g->Rows(); ++r) t << g->TextMatrix(r, 2);
  return t;
}

}  // namespace

TEST(REG_Auto, ValuesOnThreeFridaysOnly) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = apriRegAuto("15/03/2024");
  EXPECT_EQ(f->windowTitle(), "BRIXO -- Studio Prova         Calcolo REG MWRR");
  // Fridays 15/03, 08/03, 01/03 (nothing held on 23/02: the weeks become 4), the update days
  // 14/03, 13/03 and 01/03 with a value; newest first and cut to 4.
  EXPECT_EQ(testo(f, "txtNumero"), "4");
  ASSERT_EQ(griglia(f, "flxREG")->Rows(), 5);
  EXPECT_EQ(rigaAuto(f, 1), "1|15/03/2024|8.320,00|8.000,00|112.000,00|320,00|104,29|4,00");
  EXPECT_EQ(rigaAuto(f, 2), "2|14/03/2024|8.320,00|8.000,00|104.000,00|320,00|112,31|4,00");
  EXPECT_EQ(rigaAuto(f, 3), "3|13/03/2024|8.200,00|8.000,00|96.000,00|200,00|76,04|2,50");
  EXPECT_EQ(rigaAuto(f, 4), "4|08/03/2024|8.160,00|8.000,00|56.000,00|160,00|104,29|2,00");
  EXPECT_EQ(riga(f, 4, {10}, "flxREG"), "20240308");
}

TEST(REG_Auto, ReferenceDateOfTheFirstFriday) {
  struct Caso {
    const char* datarif;
    const char* settimane;
    QStringList righe;
  };
  const std::vector<Caso> casi = {
      {"13/03/2024", "2", {"13/03/2024", "08/03/2024"}},  // a Wednesday: the Friday five days before
      {"16/03/2024", "1", {"15/03/2024"}},                // a Saturday: the day before
      {"14/03/2024", "1", {"14/03/2024"}},                // an update day after the Friday comes first
  };
  for (const Caso& c : casi) {
    Ufficio u;
    ScriptedPrompter p;
    QWidget* f = apriRegAuto(c.datarif, c.settimane);
    EXPECT_EQ(date(f), c.righe) << c.datarif;
  }
}

TEST(REG_Auto, AFridayThatIsAlsoAnUpdateDayIsListedOnce) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = apriRegAuto("08/03/2024");
  EXPECT_EQ(testo(f, "txtNumero"), "3");
  EXPECT_EQ(date(f), QStringList({"08/03/2024", "01/03/2024"}));
  EXPECT_EQ(rigaAuto(f, 2), "2|01/03/2024|8.000,00|8.000,00|0,00|0,00|0,00|0,00");
}

TEST(REG_Auto, NoValueOnTheFirstFriday) {
  Ufficio u;
  ScriptedPrompter p;
  p.expectMsgBox("Analisi REG non possibile perchè non esistono valori!");
  QWidget* f = apriRegAuto("29/02/2024");
  EXPECT_EQ(testo(f, "txtNumero"), "1");
  EXPECT_EQ(griglia(f, "flxREG")->Rows(), 2);
  EXPECT_EQ(griglia(f, "flxREG")->TextMatrix(1, 2), "");
}

TEST(REG_Auto, AFailureOfTheRunIsReported) {
  Ufficio u;
  ScriptedPrompter p;
  db::Connection(shell::cnProdotti).exec("DROP TABLE AggDay");
  p.expectMsgBox(Contains("Errore n. "));
  QWidget* f = apriRegAuto("15/03/2024");
  // The Friday rows built before the failure stay.
  EXPECT_EQ(date(f), QStringList({"15/03/2024", "08/03/2024", "01/03/2024"}));
}

TEST(REG_Auto, WeeksBoxTakesDigitsOnly) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = apriRegAuto("15/03/2024");
  auto* numero = control<QLineEdit>(f, "txtNumero");
  numero->clear();
  testsupport::typeInto(numero, "a1b2");
  EXPECT_EQ(numero->text(), "12");
  numero->clear();
  lasciaFuoco(numero);
  EXPECT_EQ(numero->text(), "15");
}

TEST(REG_Auto, PeriodBetweenTwoMarks) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = apriRegAuto("15/03/2024");
  grid::FlexGrid* g = griglia(f, "flxREG");
  EXPECT_FALSE(control<QPushButton>(f, "SSC_StampaRiepilogo")->isEnabled());
  EXPECT_EQ(testo(f, "lbInfo"), "Nessun periodo selezionato");
  // The later row marked first: the earlier date is still the start.
  testsupport::clickCell(g, 1, 1);
  testsupport::clickCell(g, 4, 1);
  premi(f, "SSCommand2");
  EXPECT_EQ(testo(f, "da"), "08/03/2024");
  EXPECT_EQ(testo(f, "a"), "15/03/2024");
  EXPECT_EQ(testo(f, "totperi"), "104,29 %");   // 160 x 36500 / 56,000
  EXPECT_EQ(testo(f, "Totcapi"), "102,24 %");   // 160 x 36500 / (56,000 + 160 x 7)
  EXPECT_EQ(testo(f, "txtVariazione"), "2,00 %");
  EXPECT_EQ(testo(f, "lbCapMedioInvestito"), "8.000,00");
  EXPECT_EQ(testo(f, "lbValoreTotaleDA"), "8.160,00");
  EXPECT_EQ(testo(f, "lbValoreTotaleA"), "8.320,00");
  EXPECT_EQ(testo(f, "lbInfo"), "Determinazione REG per il periodo dal 08/03/2024 al 15/03/2024");
  EXPECT_EQ(control<QWidget>(f, "fraElabora")->property("title").toString(),
            "Risultati del periodo dal 08/03/2024 al 15/03/2024 giorni: 7");
  EXPECT_TRUE(control<QPushButton>(f, "SSC_StampaRiepilogo")->isEnabled());
  EXPECT_EQ(g->TextMatrix(1, 1), "X");

  // One mark: the message, the boxes back to 0,00, the panel as it was.
  testsupport::clickCell(g, 1, 1);
  p.expectMsgBox("Devi selezionare un intervallo corretto di data!");
  premi(f, "SSCommand2");
  EXPECT_EQ(testo(f, "totperi"), "0,00");
  EXPECT_EQ(testo(f, "da"), "");
  EXPECT_EQ(testo(f, "lbTotperi"), "104,29 %");

  // "Elabora" empties the grid and the panel.
  premi(f, "Cmela");
  EXPECT_EQ(testo(f, "lbTotperi"), "0,00");
  EXPECT_FALSE(control<QPushButton>(f, "SSC_StampaRiepilogo")->isEnabled());
}

// Two ends of one date have no capital-days between them: no capital, no REG.
TEST(REG_Auto, SameDateEndsHaveNoCapital) {
  returns::RigaAuto r;
  r.data = QDate(2024, 3, 1);
  r.valore = r.capitale = 8000;
  const returns::PeriodoAuto p = returns::periodoAuto(r, r);
  EXPECT_TRUE(p.capitaleNullo);
  EXPECT_EQ(p.giorni, 0);
  EXPECT_DOUBLE_EQ(p.reg, 0);
  EXPECT_DOUBLE_EQ(p.regConCapitale, 0);
  EXPECT_DOUBLE_EQ(p.capitaleMedio, 0);
}
