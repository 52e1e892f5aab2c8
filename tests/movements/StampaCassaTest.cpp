// The print of the cash movements: the staging table movban and the report "MovBan" rendered
// to text.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QRadioButton>

#include "platform/forms/Forms.h"
#include "platform/report/Report.h"
#include "shell/Databases.h"
#include "shell/Preview.h"
#include "shell/State.h"
#include "tests/movements/Fixture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace cassatest;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

// Seeds an office with two portfolios and three movements, drives the cash-movement window through
// its controls and checks what its print button leaves behind. The outcome is read in two ways:
// the report rendered to text, and the rows staged in movban. Each test builds its own office and
// prompter before opening the window, and expected messages are queued before the press that
// raises them.
struct Stampa : Ufficio {
  StandIn standIn;
  Stampa() {
    portafoglio(7, "Rossi Mario", 1);
    portafoglio(8, "Bianchi Anna", 2);
    movimento(7, {2024, 1, 5}, 1000, 0, "Versamento");
    movimento(7, {2024, 3, 20}, -250, 4, "Spese tenuta conto");
    movimento(8, {2024, 3, 20}, 80, 0, "Cedola");
  }
};

// Prepares the report afresh instead of reading the viewer; with no document the text is empty, so
// a search for a phrase in it fails instead of crashing.
QString stampato() {
  const auto doc = shell::preparaReport("MovBan");
  return doc ? report::toText(*doc) : QString();
}

db::Connection rapporti() { return db::Connection(shell::cnRapp2000); }

// The upper date stays at 31 March, so da alone decides the rows: from 1 January both movements of
// portfolio 7 fall in range, from 1 March just the one of the 20th. Command5 comes last, once the
// choices are in place.
QWidget* vistaMarzo(const char* ordine, const QDate& da) {
  QWidget* f = apriMovBan();
  control<QDateEdit>(f, "dtpDataSaldo")->setDate({2024, 3, 31});
  scegli(f, "Tipordi", ordine);
  control<QRadioButton>(f, "sele_2")->click();
  control<QDateEdit>(f, "dtpDataDA")->setDate(da);
  control<QDateEdit>(f, "dtpDataA")->setDate({2024, 3, 31});
  Listban::scegli(7, "Rossi Mario");
  premi(f, "Command5");
  return f;
}

}  // namespace

TEST(StampaCassa, LastMovementsOfAPortfolio) {
  Stampa u;
  ScriptedPrompter p;
  QWidget* f = apriMovBan();
  control<QDateEdit>(f, "dtpDataSaldo")->setDate({2024, 3, 31});
  Listban::scegli(7, "Rossi Mario");
  premi(f, "Command5");
  premi(f, "SSC_Stampa");
  EXPECT_TRUE(forms::loaded("Viewer"));
  EXPECT_EQ(shell::state().nomeReport, "MovBan");
  const QString t = stampato();
  EXPECT_TRUE(t.contains("Movimenti finanziari per: \"Rossi Mario\" - \"In Vita\"")) << t.toStdString();
  EXPECT_TRUE(t.contains("Ultimi 40 movimenti finanziari"));
  // The stored -250 prints unsigned in the first amount column, and the running balance is 1000 -
  // 250 = 750.
  EXPECT_TRUE(t.contains("20/03/2024  250,00  0,00  Spese tenuta conto  Rossi Mario  In Vita  750,00"))
      << t.toStdString();
  EXPECT_TRUE(t.contains("05/01/2024  0,00  1.000,00  Versamento  Rossi Mario  In Vita  1.000,00"));
  EXPECT_LT(t.indexOf("20/03/2024"), t.indexOf("05/01/2024"));  // newest first, as listed

  // Every staged row carries the totals of the view.
  const auto righe = rapporti().query("SELECT NrUscite, impTotUscite, NrEntrate, impTotEntrate, NrTotali, impTotali FROM movban");
  // Must stop the test here: with no rows the loop below would pass without checking anything.
  ASSERT_EQ(righe.size(), 2u);
  for (const db::Row& r : righe) {
    EXPECT_EQ(r.integer("NrUscite"), 1);
    EXPECT_DOUBLE_EQ(r.number("impTotUscite"), 250);
    EXPECT_EQ(r.integer("NrEntrate"), 1);
    EXPECT_DOUBLE_EQ(r.number("impTotEntrate"), 1000);
    EXPECT_EQ(r.integer("NrTotali"), 2);
    EXPECT_DOUBLE_EQ(r.number("impTotali"), 750);
  }
}

TEST(StampaCassa, RangeHeadingTakesTheDatesOfTheRows) {
  for (const char* ordine : {"Ascendente", "Discendente"}) {
    SCOPED_TRACE(ordine);
    Stampa u;
    ScriptedPrompter p;
    QWidget* f = vistaMarzo(ordine, {2024, 1, 1});
    premi(f, "SSC_Stampa");
    // The view was asked for 1 January to 31 March, yet the heading shows the oldest and newest
    // row dates, in that order under either sorting.
    EXPECT_TRUE(stampato().contains("Movimenti finanziari da 05/01/2024 a 20/03/2024"));
  }
  Stampa u;
  ScriptedPrompter p;
  QWidget* f = vistaMarzo("Discendente", {2024, 3, 1});
  premi(f, "SSC_Stampa");
  // With a single row the first and last dates coincide, and the heading takes its one-date form.
  EXPECT_TRUE(stampato().contains("Movimenti finanziari al 20/03/2024"));
}

TEST(StampaCassa, EveryPortfolioAndAnEmptyList) {
  Stampa u;
  ScriptedPrompter p;
  QWidget* f = apriMovBan();
  control<QDateEdit>(f, "dtpDataSaldo")->setDate({2024, 3, 31});
  scegli(f, "cbStatoRicerca", "TUTTI");
  p.expectMsgBox("Non hai selezionato nessun portafoglio. Vuoi vedere tutti i movimenti di tutti i portafogli?",
                 ui::vbYes);
  premi(f, "cmRinu");
  premi(f, "SSC_Stampa");
  const QString t = stampato();
  EXPECT_TRUE(t.contains("Movimenti finanziari di tutti i portafogli"));
  EXPECT_TRUE(t.contains("Cedola  Bianchi Anna  Estinto")) << t.toStdString();
  EXPECT_TRUE(t.contains("Spese tenuta conto  Rossi Mario  In Vita"));
  // Closed here so that the later check for no viewer speaks of the second print alone.
  forms::unload("Viewer");

  // An empty list prints nothing, and leaves no earlier print's rows behind.
  ASSERT_EQ(rapporti().scalar("SELECT count(*) FROM movban").toInt(), 3);
  // Empties the list while the three staged rows are still in movban, so the final count of 0
  // shows that the refused print cleared them.
  premi(f, "cmdPulisci");
  p.expectMsgBox("Non ci sono movimenti finanziari da stampare!");
  premi(f, "SSC_Stampa");
  // Masked because the style may combine the icon with other flags.
  EXPECT_EQ(p.lastStyle() & ui::vbExclamation, ui::vbExclamation);
  EXPECT_FALSE(forms::loaded("Viewer"));
  EXPECT_EQ(rapporti().scalar("SELECT count(*) FROM movban").toInt(), 0);
}
