#include <gtest/gtest.h>

#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Ui.h"
#include "tests/support/ScriptedPrompter.h"

using testsupport::Contains;
using testsupport::ScriptedPrompter;

TEST(Ui, ScriptedPrompterAnswersInOrder) {
  ScriptedPrompter p;
  p.expectMsgBox("Vuoi continuare?", ui::vbNo).expectInput(Contains("nome"), "Cassa", true, "Titolo");
  EXPECT_EQ(ui::msgBox("Vuoi continuare?", ui::vbYesNo), ui::vbNo);
  EXPECT_EQ(ui::maskedInputBox("Dammi il nome", "Titolo"), "Cassa");
  EXPECT_TRUE(p.lastInputMasked());
  EXPECT_EQ(p.pending(), 0);
}

TEST(Ui, UnregisteredFormGivesAClearMessage) {
  ScriptedPrompter p;
  p.expectMsgBox(forms::unavailableMessage("Nessuna"));
  EXPECT_EQ(forms::show("Nessuna"), nullptr);
}

TEST(Grid, KeepsTextsAndCountsTheFixedRow) {
  grid::FlexGrid g;
  g.setCols(3);
  g.setRows(1);
  g.setTextMatrix(0, 0, "Codice");
  g.AddItem("2\tRossi\t1.234,56");
  g.AddItem("10\tBianchi\t12,00");
  EXPECT_EQ(g.Rows(), 3);
  EXPECT_EQ(g.TextMatrix(0, 0), "Codice");
  EXPECT_EQ(g.TextMatrix(1, 1), "Rossi");
  g.Sort(2, true, true);
  EXPECT_EQ(g.TextMatrix(1, 1), "Bianchi");
  g.Sort(1, true);
  EXPECT_EQ(g.TextMatrix(1, 1), "Bianchi");
  g.RemoveItem(1);
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.TextMatrix(1, 2), "1.234,56");
  g.setColWidth(0, 0);
  EXPECT_EQ(g.ColWidth(0), 0);
}
