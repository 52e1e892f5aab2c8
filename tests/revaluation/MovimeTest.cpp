/*
 * Drives the cash-flow window "Movime" through its real controls and checks both the rows it lists
 * and the list kept in revaluation::state(). Each test opens a Finestra, sets the interest dates,
 * and hands its checks to movimenti(), which runs them while the window is up and then closes it.
 * Inside, inserisci() fills the three fields and clicks the insert button, righe() reads the grid
 * and tabella() reads the stored list. Answers to message boxes are queued on the ScriptedPrompter
 * before the action that raises them.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <functional>

#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "revaluation/State.h"
#include "tests/revaluation/Fixture.h"

using revaluationtest::Finestra;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

// The text has to match the window's question to the character, with \r between its lines and a
// blank at the end.
const QString kDomanda =
    "Vuoi modificare la riga ?\rSi : voglio modificare\rNo : esco senza far nulla\rAnnullo : cancello la riga ";

// The interest window's dates around every flow of these tests and today, so that leaving the
// date of a flow warns of nothing.
void dateAmpie(const Finestra& w) {
  w.scrivi("intda", "01/01/2000");
  w.scrivi("inta", "31/12/2030");
}

// Opens "Movimenti monetari" from the interest frame's button, runs `azione` on it, and leaves
// it by "Rientro".
void movimenti(const Finestra& w, const std::function<void(QWidget*)>& azione) {
  // The callback has to be registered before the click, because the window is expected to be
  // closed again when clic() returns. The flag catches a window that did not open: without it, the
  // checks in azione would be skipped and the test would still pass.
  bool eseguita = false;
  testsupport::whenShown("Movime", [&](QWidget* m) {
    azione(m);
    eseguita = true;
    control<QAbstractButton>(m, "sta")->click();
  });
  w.clic("SSCommand3");
  EXPECT_TRUE(eseguita);
  EXPECT_FALSE(forms::loaded("Movime"));
}

// Joins the three columns of each row with "|", so a grid holding just its empty row reads "||".
QStringList righe(QWidget* m) { return revaluationtest::righe(control<grid::FlexGrid>(m, "Grid1"), 3); }

// Works on an open window and leaves the typed values in the fields; a test that inserts twice
// overwrites all three, the kind falling back to "Capitale".
void inserisci(QWidget* m, const QString& data, const QString& importo, const QString& su = "Capitale") {
  forms::setControlText(m, "int1", data);
  forms::setControlText(m, "int3", importo);
  forms::setControlText(m, "agisce", su);
  control<QAbstractButton>(m, "modifi")->click();
}

// The list as it is kept: "date|amount|kind".
QStringList tabella() {
  QStringList out;
  for (const revaluation::MovimentoMonetario& m : revaluation::state().movimentiMonetari)
    out << m.data.toString("dd/MM/yyyy") + "|" + m.importo + "|" + m.su;
  return out;
}

}  // namespace

TEST(Movime, FlowsAreKeptInDateOrderAcrossOpenings) {
  Finestra w;
  dateAmpie(w);
  movimenti(w, [](QWidget* m) {
    EXPECT_EQ(m->windowTitle(), "Movimenti monetari");
    EXPECT_EQ(righe(m), QStringList{"||"});
    EXPECT_EQ(control<grid::FlexGrid>(m, "Grid1")->TextMatrix(0, 1), "Valuta");
    EXPECT_EQ(forms::controlText(m, "agisce"), "Capitale");
    EXPECT_EQ(control<QComboBox>(m, "agisce")->count(), 2);
    EXPECT_EQ(forms::controlText(m, "int1"), "15/06/2024");
    EXPECT_EQ(forms::controlText(m, "int3"), "0,00");

    // The same amount has two forms: 1500 is listed as 1.500,00 with a thousands point but stored
    // as 1500,00 without it.
    inserisci(m, "01/03/2011", "1500");
    EXPECT_EQ(righe(m), QStringList{"01/03/2011|1.500,00|C"});
    EXPECT_EQ(tabella(), QStringList{"01/03/2011|1500,00|C"});
    // The fields keep what was typed.
    EXPECT_EQ(forms::controlText(m, "int3"), "1500");
    inserisci(m, "01/02/2011", "-200", "Interesse");
    inserisci(m, "01/03/2011", "12,5");  // a flow dated like a listed one goes above it
  });
  const QStringList attese = {"01/02/2011|-200,00|I", "01/03/2011|12,50|C", "01/03/2011|1.500,00|C"};
  movimenti(w, [&](QWidget* m) {
    // Four rows are the header and three flows; the second opening finds them without any new
    // insertion.
    EXPECT_EQ(control<grid::FlexGrid>(m, "Grid1")->Rows(), 4);
    EXPECT_EQ(righe(m), attese);
  });
  EXPECT_EQ(tabella(), (QStringList{"01/02/2011|-200,00|I", "01/03/2011|12,50|C", "01/03/2011|1500,00|C"}));

  // Without a date nothing goes in.
  ScriptedPrompter& p = w.p;
  movimenti(w, [&](QWidget* m) {
    // The field opens with a date in it, so it has to be emptied to reach the refusal.
    forms::setDateOrEmpty(control<QDateEdit>(m, "int1"), QDate());
    p.expectMsgBox("Mancano dati per l' inserimento");
    control<QAbstractButton>(m, "modifi")->click();
    EXPECT_EQ(righe(m), attese);
  });
}

// A date not strictly between the interest frame's "Da" and "A" is warned about, and kept.
TEST(Movime, DateOutsideTheIntervalIsWarnedAbout) {
  Finestra w;
  ScriptedPrompter& p = w.p;
  w.scrivi("intda", "01/01/2011");
  w.scrivi("inta", "31/12/2011");
  const QString avviso = "Data del movimento esterna ai limiti delle date da-a per calcolo interessi";
  movimenti(w, [&](QWidget* m) {
    for (const char* data : {"01/01/2011", "31/12/2011", "02/01/2011", "30/12/2011", "15/07/2012"}) {
      // The limits themselves count as outside: with 01/01/2011 as "Da", that day warns and
      // 02/01/2011 does not.
      const bool fuori = QString(data) != "02/01/2011" && QString(data) != "30/12/2011";
      if (fuori) p.expectMsgBox(avviso);
      forms::setControlText(m, "int1", data);
      forms::call(m, "int1_LostFocus");
      // Nothing left pending means that the expected warning was shown.
      EXPECT_EQ(p.pending(), 0) << data;
    }
    inserisci(m, "01/01/2011", "100");
    EXPECT_EQ(righe(m), QStringList{"01/01/2011|100,00|C"});
  });
}

TEST(Movime, AmountTyping) {
  Finestra w;
  dateAmpie(w);
  movimenti(w, [](QWidget* m) {
    auto* importo = control<QLineEdit>(m, "int3");
    importo->clear();
    testsupport::typeInto(importo, "12.5");
    EXPECT_EQ(importo->text(), "12,5");
    // The minus after digits and the letter are dropped and the 3 is appended, so 12,5 becomes
    // 12,53.
    testsupport::typeInto(importo, "-x3");
    EXPECT_EQ(importo->text(), "12,53");
  });
}

TEST(Movime, DoubleClickChangesOrRemovesARow) {
  Finestra w;
  dateAmpie(w);
  ScriptedPrompter& p = w.p;
  movimenti(w, [&](QWidget* m) {
    auto* g = control<grid::FlexGrid>(m, "Grid1");
    inserisci(m, "01/02/2011", "200");
    inserisci(m, "01/03/2011", "-50", "Interesse");

    p.expectMsgBox(kDomanda, ui::vbNo);
    testsupport::doubleClickCell(g, 2, 1);
    EXPECT_EQ(p.lastStyle(), ui::vbYesNoCancel);
    EXPECT_EQ(righe(m).size(), 2);

    // Yes takes the row out of the list and puts its values into the fields; it comes back only
    // when "modifi" is clicked.
    p.expectMsgBox(kDomanda, ui::vbYes);
    testsupport::doubleClickCell(g, 2, 1);
    EXPECT_EQ(righe(m), QStringList{"01/02/2011|200,00|C"});
    EXPECT_EQ(forms::controlText(m, "int1"), "01/03/2011");
    EXPECT_EQ(forms::controlText(m, "int3"), "-50,00");
    EXPECT_EQ(forms::controlText(m, "agisce"), "Interesse");
    forms::setControlText(m, "int1", "01/01/2011");  // changed, then put back in date order
    control<QAbstractButton>(m, "modifi")->click();
    EXPECT_EQ(righe(m), (QStringList{"01/01/2011|-50,00|I", "01/02/2011|200,00|C"}));

    // The removal's question names the row double-clicked, by its date and amount as listed.
    const QString primo = QString::fromUtf8("Sei sicuro di voler cancellare il movimento in data 01/01/2011 di € -50,00?");
    // Two answers are queued in the order of the questions: Cancel picks the removal, then No
    // keeps the row.
    p.expectMsgBox(kDomanda, ui::vbCancel).expectMsgBox(primo, ui::vbNo, "Brixo");
    testsupport::doubleClickCell(g, 1, 0);
    EXPECT_EQ(righe(m).size(), 2);
    p.expectMsgBox(kDomanda, ui::vbCancel).expectMsgBox(primo, ui::vbYes, "Brixo");
    testsupport::doubleClickCell(g, 1, 0);
    // Tests the one flag, so the other parts of the style are left open here.
    EXPECT_EQ(p.lastStyle() & ui::vbDefaultButton2, ui::vbDefaultButton2);
    EXPECT_EQ(righe(m), QStringList{"01/02/2011|200,00|C"});
    EXPECT_EQ(tabella(), QStringList{"01/02/2011|200,00|C"});
    // A removal puts the date and the amount back to what the window opened with.
    EXPECT_EQ(forms::controlText(m, "int1"), "15/06/2024");
    EXPECT_EQ(forms::controlText(m, "int3"), "0,00");

    p.expectMsgBox(kDomanda, ui::vbCancel)
        .expectMsgBox(QString::fromUtf8("Sei sicuro di voler cancellare il movimento in data 01/02/2011 di € 200,00?"),
                      ui::vbYes, "Brixo");
    testsupport::doubleClickCell(g, 1, 0);
    EXPECT_EQ(righe(m), QStringList{"||"});
    testsupport::doubleClickCell(g, 1, 0);  // the empty row asks nothing
  });
}

TEST(Movime, PulisciAsksFirst) {
  Finestra w;
  dateAmpie(w);
  ScriptedPrompter& p = w.p;
  movimenti(w, [&](QWidget* m) {
    inserisci(m, "01/02/2011", "200");
    inserisci(m, "01/03/2011", "300");
    p.expectMsgBox("Sei sicuro di voler pulire la griglia ?", ui::vbNo, "Brixo");
    control<QAbstractButton>(m, "cmannu")->click();
    // Compares the whole style: Yes and No, with No as the default.
    EXPECT_EQ(p.lastStyle(), ui::vbYesNo | ui::vbDefaultButton2);
    EXPECT_EQ(righe(m).size(), 2);
    p.expectMsgBox("Sei sicuro di voler pulire la griglia ?", ui::vbYes, "Brixo");
    control<QAbstractButton>(m, "cmannu")->click();
    EXPECT_EQ(righe(m), QStringList{"||"});
    EXPECT_TRUE(revaluation::state().movimentiMonetari.empty());
    EXPECT_EQ(forms::controlText(m, "int1"), "01/03/2011");  // the fields keep their values
  });
}
