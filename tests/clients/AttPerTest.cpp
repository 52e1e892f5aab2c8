/*
 * Runs the personal activities window against a database of six activities and checks both what
 * the grid shows and what the table holds. The first test follows one list through insertion,
 * modification and reordering, so its steps depend on each other and on the row order left by the
 * step before. The second tries deletions by double click, from the refused ones to the accepted
 * one. Messages are queued in the prompter before the click that raises them, and a final pending
 * count of 0 proves that each one appeared.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "clients/AttivitaPersonali.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/State.h"
#include "tests/clients/Fixture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace clients;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

struct Attivita : clientstest::Ufficio {
  // Sequences run against the codes: code 1 gets 99 and code 6 gets 94, so the list starts with
  // code 6. A window that sorted by code would fail the first check.
  Attivita() {
    for (int c = 1; c <= 6; ++c)
      cn().exec("INSERT INTO Attper (cod, descr, seque) VALUES (?, ?, ?)", {c, QString("Attivita %1").arg(c), 100 - c});
  }
  // Reads the stored order, not the grid, as "code:sequence" pairs such as "6:10".
  QStringList ordine() const {
    QStringList out;
    for (const db::Row& r : cn().query("SELECT cod, seque FROM Attper ORDER BY seque"))
      out << r.text("cod") + ":" + r.text("seque");
    return out;
  }
};

}  // namespace

TEST(AttivitaPersonali, InsertModifyAndReorder) {
  Attivita u;
  shell::state().nomeUfficio = "Studio Prova";
  QWidget* f = forms::show("AttPer");
  EXPECT_EQ(f->windowTitle(), "BRIXO -- Studio Prova         Att. Personali");
  auto* g = control<grid::FlexGrid>(f, "Grid1");
  // Opening the window has already rewritten the sequences 94 to 99 as 10 to 60, in steps of ten
  // that leave room to move a row between two others.
  EXPECT_EQ(u.ordine(), QStringList({"6:10", "5:20", "4:30", "3:40", "2:50", "1:60"}));
  EXPECT_EQ(forms::controlText(f, "nure"), "Record in tabella n.ro  6");
  ScriptedPrompter p;

  forms::setControlText(f, "descr", "   ");
  p.expectMsgBox("Manca la descrizione");
  control<QPushButton>(f, "modifi")->click();

  // Codes are reused; the description is stored trimmed; the new row comes last.
  u.cn().exec("DELETE FROM Attper WHERE cod = 4");
  // With code 4 gone five rows remain. The new row takes the free code 4 and the list is numbered
  // again, so it ends at 60 and not at 70.
  forms::setControlText(f, "descr", "  Golf  ");
  p.expectMsgBox("Inserito nuovo record");
  control<QPushButton>(f, "modifi")->click();
  EXPECT_EQ(u.cn().scalar("SELECT descr FROM Attper WHERE cod = 4").toString(), "Golf");
  EXPECT_EQ(g->TextMatrix(6, 2), "Golf");
  EXPECT_EQ(u.ordine().last(), "4:60");

  // Modifica without a row chosen; then a click chooses the row and the mode goes back.
  control<QRadioButton>(f, "inmod_2")->click();
  forms::setControlText(f, "descr", "Vela");
  p.expectMsgBox("Non esiste il record da modificare");
  control<QPushButton>(f, "modifi")->click();
  // The refused change also puts the window back in insertion mode, which is why the next click on
  // a row has to switch it to modification.
  EXPECT_TRUE(control<QRadioButton>(f, "inmod_1")->isChecked());
  testsupport::clickCell(g, 1, 2);
  EXPECT_TRUE(control<QRadioButton>(f, "inmod_2")->isChecked());
  EXPECT_EQ(forms::controlText(f, "codBanca"), "6");
  forms::setControlText(f, "descr", " Vela ");
  p.expectMsgBox("Eseguita modifica");
  control<QPushButton>(f, "modifi")->click();
  EXPECT_EQ(u.cn().scalar("SELECT descr FROM Attper WHERE cod = 6").toString(), "Vela");
  EXPECT_TRUE(control<QRadioButton>(f, "inmod_1")->isChecked());

  // memorizzaSequenza: 15 moves the last row to second place at the next load.
  testsupport::currentCell(g, 6, 0);
  // The last row goes from 60 to 15, between 10 and 20. The reload then numbers the rows again, so
  // code 4 ends at 20 and code 5 moves to 30.
  testsupport::typeInto(g, "\\15");
  forms::call(f, "Grid1_LostFocus");
  control<QPushButton>(f, "ric")->click();
  EXPECT_EQ(g->TextMatrix(2, 2), "Golf");
  EXPECT_EQ(u.ordine(), QStringList({"6:10", "4:20", "5:30", "3:40", "2:50", "1:60"}));
  EXPECT_EQ(p.pending(), 0);
}

TEST(AttivitaPersonali, DeletionRefusals) {
  Attivita u;
  // The last argument is the activity: number 2 has one holder and number 3 has two. The refusal
  // names the holder only in the first case.
  u.nome(1, "ROSSI", "MARIO", 1, 2);
  u.nome(2, "VERDI", "ANNA", 1, 3);
  u.nome(3, "NERI", "LUCA", 1, 3);
  QWidget* f = forms::show("AttPer");
  auto* g = control<grid::FlexGrid>(f, "Grid1");
  ScriptedPrompter p;
  // Rows: 6, 5, 4, 3, 2, 1.
  p.expectMsgBox("Vuoi veramente cancellare: Attivita 2?", ui::vbYes)
      .expectMsgBox("Cancellazione non possibile! Attività personale presente per il nominativo: ROSSI MARIO");
  testsupport::doubleClickCell(g, 5, 2);
  EXPECT_TRUE(control<QRadioButton>(f, "inmod_1")->isChecked());
  p.expectMsgBox("Vuoi veramente cancellare: Attivita 3?", ui::vbYes)
      .expectMsgBox("Cancellazione non possibile. Attività personale presente in più nominativi memorizzati!");
  testsupport::doubleClickCell(g, 4, 2);
  // Deleted without a message; the list is reloaded and renumbered.
  p.expectMsgBox("Vuoi veramente cancellare: Attivita 5?", ui::vbYes);
  // Row 2 holds code 5, which nobody uses. Six grid rows are then the heading and five activities,
  // the last one numbered 50.
  testsupport::doubleClickCell(g, 2, 2);
  EXPECT_FALSE(esisteAttivitaPersonale(5));
  EXPECT_EQ(g->Rows(), 6);
  EXPECT_EQ(g->TextMatrix(5, 0), "50");

  // With a single activity left the refusal comes at once, without the question asked in the cases
  // above.
  u.cn().exec("DELETE FROM Attper WHERE cod <> 1");
  control<QPushButton>(f, "ric")->click();
  p.expectMsgBox("Deve essere presente almeno un'attività personale!\r\nCancellazione annullata!");
  testsupport::doubleClickCell(g, 1, 2);
  EXPECT_TRUE(esisteAttivitaPersonale(1));
  EXPECT_EQ(p.pending(), 0);
}
