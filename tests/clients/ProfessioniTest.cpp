/*
 * Drives the "Professi" window through its named controls and checks both what the grid shows and
 * what the professioni table holds. Each test builds its fixture first, so the four rows exist
 * before the window is shown; opening it then rewrites their order numbers, and the expected
 * values start from there. Messages are scripted in a ScriptedPrompter before the action that
 * raises them, and several tests end by checking that none is left pending. Some tests also change
 * the table directly behind the window, then press "ric" so that the grid follows.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "clients/Professioni.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/State.h"
#include "tests/clients/Fixture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace clients;
using testsupport::Contains;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

// The company starts with the lowest seque (1) on purpose: only a renumbering that puts persons
// before companies moves it to the end, giving 10, 20, 30 and 40 from 5, 7, 9 and 1.
struct Professioni : clientstest::Ufficio {
  // Persons: 1 Impiegato (seque 5), 2 Medico (7), 4 Avvocato (9); companies: 3 Societa' (1).
  Professioni() {
    // The NULL profrid of code 3 covers a missing short description, which the grid shows as a
    // single space.
    cn().exec("INSERT INTO professioni (codpro, prof, profrid, dino, seque) VALUES "
              "(1, 'Impiegato', 'Sig.', 'N', 5), (2, 'Medico', 'Dott.', 'N', 7), (3, 'Societa''', NULL, 'D', 1), "
              "(4, 'Avvocato', 'Avv.', 'N', 9)");
  }
  // Gives each row as "code:seque" in seque order, so one comparison checks both the sequence and
  // the numbers. Rows with equal seque come in no fixed order, so compare only where the numbers
  // are distinct.
  QStringList ordine() const {
    QStringList out;
    for (const db::Row& r : cn().query("SELECT codpro, seque FROM professioni ORDER BY seque"))
      out << r.text("codpro") + ":" + r.text("seque");
    return out;
  }
};

grid::FlexGrid* griglia(QWidget* f) { return control<grid::FlexGrid>(f, "Grid1"); }

}  // namespace

TEST(Professioni, OpeningRenumbersPersonsFirstThenCompanies) {
  Professioni u;
  shell::state().nomeUfficio = "Studio Prova";
  QWidget* f = forms::show("Professi");
  EXPECT_EQ(f->windowTitle(), "BRIXO -- Studio Prova - INS. PROFESSIONI");
  EXPECT_EQ(u.ordine(), QStringList({"1:10", "2:20", "4:30", "3:40"}));
  auto* g = griglia(f);
  // One heading row plus four professions. Grid rows follow the order and not the code: row 3
  // holds code 4, row 4 the company with code 3.
  EXPECT_EQ(g->Rows(), 5);
  EXPECT_EQ(g->TextMatrix(3, 2), "Avvocato");
  EXPECT_EQ(g->TextMatrix(4, 3), " ");  // no short description
  EXPECT_EQ(g->TextMatrix(4, 4), "D");
  EXPECT_EQ(forms::controlText(f, "nure"), "Professioni  in tabella n.ro  4");
  EXPECT_TRUE(control<QRadioButton>(f, "inmod_1")->isChecked());
  EXPECT_TRUE(forms::captionRed(control<QRadioButton>(f, "inmod_2")));
}

TEST(Professioni, InsertTakesTheLowestFreeCodeAndComesLastInItsKind) {
  Professioni u;
  QWidget* f = forms::show("Professi");
  ScriptedPrompter p;
  // The description is still empty here, so the first click must stop at this message and insert
  // nothing.
  p.expectMsgBox("Manca la descrizione");
  control<QPushButton>(f, "modifi")->click();

  forms::setControlText(f, "desint", "Notaio");
  forms::setControlText(f, "Nd", "N");
  p.expectMsgBox("Inserita nuova professione");
  control<QPushButton>(f, "modifi")->click();
  // Codes 1 to 4 are taken, so the lowest free one is 5.
  const auto r = u.cn().first("SELECT * FROM professioni WHERE codpro = 5");
  ASSERT_TRUE(r);
  // A short description left empty is stored as one space, not as NULL or an empty string.
  EXPECT_EQ(r->text("profrid"), " ");
  EXPECT_EQ(r->integer("seque"), 40);  // last of the persons, before the company
  // The new person takes 40 and pushes the company from 40 to 50.
  EXPECT_EQ(u.ordine(), QStringList({"1:10", "2:20", "4:30", "5:40", "3:50"}));
  EXPECT_TRUE(control<QRadioButton>(f, "inmod_1")->isChecked());
  EXPECT_EQ(forms::controlText(f, "desint"), "");

  // A freed code is given again; with every code in use the key refuses the insertion.
  u.cn().exec("DELETE FROM professioni WHERE codpro = 2");
  EXPECT_EQ(codiceLiberoProfessione(), 2);
  // Codes 6 to 150 are filled here and the freed 2 just below, so that 1 to 150 are all in use.
  for (int c = 6; c <= 150; ++c)
    u.cn().exec("INSERT INTO professioni (codpro, prof, dino, seque) VALUES (?, 'X', 'N', 1)", {c});
  u.cn().exec("INSERT INTO professioni (codpro, prof, dino, seque) VALUES (2, 'X', 'N', 1)");
  // With no gap left the function still answers 150, a code already taken; the insertion therefore
  // relies on the table's key to refuse it, and the window reports that error.
  EXPECT_EQ(codiceLiberoProfessione(), 150);
  p.expectMsgBox(Contains("errore n. 3022"));
  forms::setControlText(f, "desint", "Troppi");
  control<QPushButton>(f, "modifi")->click();
  EXPECT_EQ(u.cn().scalar("SELECT COUNT(*) FROM professioni WHERE prof = 'Troppi'").toInt(), 0);
}

TEST(Professioni, ClickLoadsTheRowAndMemorizzaModifiesIt) {
  Professioni u;
  QWidget* f = forms::show("Professi");
  auto* g = griglia(f);
  ScriptedPrompter p;
  // Row 2 is also code 2 after the opening order. The click switches to the modify mode and fills
  // the fields from that row.
  testsupport::clickCell(g, 2, 2);  // Medico
  EXPECT_TRUE(control<QRadioButton>(f, "inmod_2")->isChecked());
  EXPECT_EQ(forms::controlText(f, "codstu"), "2");
  EXPECT_EQ(forms::controlText(f, "desint"), "Medico");
  EXPECT_EQ(forms::controlText(f, "desrid"), "Dott.");
  forms::setControlText(f, "desint", "Chirurgo");
  forms::setControlText(f, "desrid", "");
  p.expectMsgBox("eseguita modifica");
  control<QPushButton>(f, "modifi")->click();
  const auto r = u.cn().first("SELECT * FROM professioni WHERE codpro = 2");
  EXPECT_EQ(r->text("prof"), "Chirurgo");
  EXPECT_EQ(r->text("profrid"), " ");
  // Still in Modifica on the same code.
  EXPECT_TRUE(control<QRadioButton>(f, "inmod_2")->isChecked());
  EXPECT_EQ(forms::controlText(f, "codstu"), "2");

  // The window stays in modify mode, so these clicks reach its two distinct refusals: an empty
  // code, then 99, which no row has.
  forms::setControlText(f, "desint", "Altro");
  forms::setControlText(f, "codstu", "");
  p.expectMsgBox("Manca professione da modificare");
  control<QPushButton>(f, "modifi")->click();
  forms::setControlText(f, "codstu", "99");
  p.expectMsgBox("Non esiste la professione da modificare");
  control<QPushButton>(f, "modifi")->click();
  EXPECT_EQ(p.pending(), 0);
}

// A typed order stays in the grid cell until a key arrives in another row or the grid loses focus;
// only then is it written to the table. The other rows keep their numbers until "ric" renumbers
// them all.
TEST(Professioni, TypedOrderIsStoredOnLeavingTheRowOrTheList) {
  Professioni u;
  QWidget* f = forms::show("Professi");
  auto* g = griglia(f);
  ScriptedPrompter p;

  // Third row (Avvocato): "\" empties the cell, 15 puts it between 10 and 20.
  testsupport::currentCell(g, 3, 0);
  // The C++ literal is a backslash followed by 15: the cell goes from "30" to empty, then "1",
  // then "15". The table still holds 30.
  testsupport::typeInto(g, "\\15");
  EXPECT_EQ(g->TextMatrix(3, 0), "15");
  EXPECT_EQ(u.cn().scalar("SELECT seque FROM professioni WHERE codpro = 4").toInt(), 30);
  // A click elsewhere in the list does not store it; a key in another row does, and is dropped.
  testsupport::clickCell(g, 1, 2);
  testsupport::currentCell(g, 1, 0);
  // This key is spent on storing the 15 of row 3, so the cell keeps its "10" instead of taking the
  // 9.
  testsupport::typeInto(g, "9");
  EXPECT_EQ(u.cn().scalar("SELECT seque FROM professioni WHERE codpro = 4").toInt(), 15);
  EXPECT_EQ(g->TextMatrix(1, 0), "10");
  // The next key edits the new row; Backspace on an empty cell does nothing.
  testsupport::typeInto(g, "\b\b\b\b");
  EXPECT_EQ(g->TextMatrix(1, 0), "");
  // Letters: the message when the list is left, and the edit stays open.
  testsupport::typeInto(g, "x");
  // Scripted twice because a refused value does not end the edit: leaving the list again gives the
  // message again.
  p.expectMsgBox("Sequenza non numerica").expectMsgBox("Sequenza non numerica");
  forms::call(f, "Grid1_LostFocus");
  forms::call(f, "Grid1_LostFocus");
  // The backspace removes the "x", then 25 is typed, and this time leaving the list stores it.
  testsupport::typeInto(g, "\b25");
  forms::call(f, "Grid1_LostFocus");
  EXPECT_EQ(u.cn().scalar("SELECT seque FROM professioni WHERE codpro = 1").toInt(), 25);
  // A key outside the order column only beeps.
  testsupport::currentCell(g, 2, 2);
  testsupport::typeInto(g, "7");
  EXPECT_EQ(g->TextMatrix(2, 2), "Medico");

  // The stored numbers are now 15 for code 4, 20 for 2, 25 for 1 and 40 for 3; "ric" sorts by them
  // and renumbers in tens.
  control<QPushButton>(f, "ric")->click();
  EXPECT_EQ(g->TextMatrix(1, 2), "Avvocato");
  EXPECT_EQ(g->TextMatrix(2, 2), "Medico");
  EXPECT_EQ(g->TextMatrix(3, 2), "Impiegato");
  EXPECT_EQ(u.ordine(), QStringList({"4:10", "2:20", "1:30", "3:40"}));
  EXPECT_EQ(p.pending(), 0);
}

TEST(Professioni, DeletionIsRefusedWhileInUseAndForTheLastOne) {
  Professioni u;
  // The last argument is the profession code, which puts Medico in use.
  u.nome(1, "ROSSI", "MARIO", 2);
  QWidget* f = forms::show("Professi");
  auto* g = griglia(f);
  ScriptedPrompter p;

  // The question comes before the check on use, so even a refused deletion asks first.
  p.expectMsgBox("Vuoi veramente cancellare: Dott.?", ui::vbYes)
      .expectMsgBox("Impossibile cancellare!\r\nTipo di professione presente nell'anagrafica dei nomi!");
  testsupport::doubleClickCell(g, 2, 2);
  EXPECT_TRUE(esisteProfessione(2));

  p.expectMsgBox("Vuoi veramente cancellare: Avv.?", ui::vbNo);
  testsupport::doubleClickCell(g, 3, 2);
  EXPECT_TRUE(esisteProfessione(4));

  p.expectMsgBox("Vuoi veramente cancellare: Avv.?", ui::vbYes).expectMsgBox("Record cancellato");
  testsupport::doubleClickCell(g, 3, 2);
  EXPECT_FALSE(esisteProfessione(4));
  EXPECT_EQ(g->Rows(), 4);
  EXPECT_EQ(forms::controlText(f, "nure"), "Professioni  in tabella n.ro  3");

  // A profession without a short description is named by its full one, and without either by
  // its code: the question always says which.
  p.expectMsgBox("Vuoi veramente cancellare: Societa'?", ui::vbNo);
  // With Avvocato gone the company has moved up from row 4 to row 3.
  testsupport::doubleClickCell(g, 3, 2);
  // With both descriptions blank only the code can name the row. The grid must be reloaded before
  // the double click, since the update bypassed the window.
  u.cn().exec("UPDATE professioni SET prof = ' ' WHERE codpro = 3");
  control<QPushButton>(f, "ric")->click();
  p.expectMsgBox("Vuoi veramente cancellare la professione con codice 3?", ui::vbNo);
  testsupport::doubleClickCell(g, 3, 2);
  EXPECT_TRUE(esisteProfessione(3));

  u.cn().exec("DELETE FROM professioni WHERE codpro <> 3");
  control<QPushButton>(f, "ric")->click();
  // No question is scripted: for the last remaining profession the refusal comes straight away.
  p.expectMsgBox("Deve essere presente in archivio almento una professione!\r\nCancellazione non possibile");
  testsupport::doubleClickCell(g, 1, 2);
  EXPECT_TRUE(esisteProfessione(3));
  EXPECT_EQ(p.pending(), 0);
}

// Leaving the window clears formChiamante whichever caller it names, but only "TabelleGen" is
// brought back.
TEST(Professioni, RientroBringsBackTheHubOnlyForTheHub) {
  Professioni u;
  shell::state().formChiamante = "Nomins";
  QWidget* f = forms::show("Professi");
  control<QPushButton>(f, "SSCommand1")->click();
  EXPECT_EQ(shell::state().formChiamante, "");

  shell::state().formChiamante = "TabelleGen";
  f = forms::show("Professi");
  ScriptedPrompter p;
  // When the hub is not registered in this test program, trying to show it raises the unavailable
  // message; the test holds in both cases.
  if (!forms::isRegistered("TabelleGen")) p.expectMsgBox(forms::unavailableMessage("TabelleGen"));
  control<QPushButton>(f, "SSCommand1")->click();
  EXPECT_EQ(shell::state().formChiamante, "");
}
