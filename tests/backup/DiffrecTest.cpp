// The comparison of the database in use with its newest saved copy.
#include <QPushButton>
#include <QTimer>

#include "backup/Confronto.h"
#include "backup/Salvataggio.h"
#include "platform/grid/FlexGrid.h"
#include "tests/backup/Fixture.h"
#include "tests/support/FileDanneggiato.h"

using namespace backuptest;
using testsupport::Contains;
using testsupport::ScriptedPrompter;

namespace {

// Runs the comparison and reads its grid and warning before closing it with "Esci".
struct Confronto {
  std::vector<QStringList> righe;
  bool lampeggia = false;
  // Stays false if the form never opens, which tells that case apart from a form with an empty
  // grid.
  bool mostrato = false;
};
Confronto confronta() {
  Confronto c;
  // The callback is registered before vero_salvo() is called, because the form can only be read
  // while that call has it open. The results go into c by reference, so they are complete once
  // vero_salvo() returns.
  shelltest::whenModal("Diffrec", [&c](QWidget* f) {
    c.mostrato = true;
    auto* g = testsupport::control<grid::FlexGrid>(f, "gridDiff");
    for (int r = 0; r < g->Rows(); ++r)
      c.righe.push_back({g->TextMatrix(r, 0), g->TextMatrix(r, 1), g->TextMatrix(r, 2), g->TextMatrix(r, 3)});
    auto* manca = testsupport::control<QLabel>(f, "manca");
    const bool prima = manca->isVisible();
    // The tick is fired by hand, so the test need not wait for the interval. One tick must flip
    // the visibility of "manca" to count as blinking; with the timer stopped, lampeggia stays
    // false.
    if (f->findChild<QTimer*>("Timer1")->isActive()) {
      forms::call(f, "Timer1_Timer");
      c.lampeggia = manca->isVisible() != prima;
    }
    testsupport::control<QPushButton>(f, "Command1")->click();
  });
  backup::vero_salvo();
  return c;
}

}  // namespace

TEST_F(Salvataggi, TheComparisonOfAFreshCopyShowsNoDifference) {
  ScriptedPrompter p;
  backup::savedb();
  forms::unload("seqsal");
  const Confronto c = confronta();
  ASSERT_TRUE(c.mostrato);
  // One heading row plus 31 numbered rows. This is an ASSERT because the lines below index the
  // vector, and a shorter one would be read past its end.
  ASSERT_EQ(c.righe.size(), 32u);
  EXPECT_EQ(c.righe[0], QStringList({"Nr.", "In Uso", "Salvato", "Diff."}));
  for (int r = 1; r <= 31; ++r) {
    EXPECT_EQ(c.righe[r][0], QString::number(r));
    EXPECT_EQ(c.righe[r][1], c.righe[r][2]) << r;
    EXPECT_EQ(c.righe[r][3], "0") << r;
  }
  EXPECT_EQ(c.righe[2], QStringList({"2", "30", "30", "0"}));  // nomi
  EXPECT_EQ(c.righe[1], QStringList({"1", "0", "0", "0"}));    // an empty Agenda
  EXPECT_FALSE(c.lampeggia);
  // The comparison must leave the connection to the database in use open.
  EXPECT_TRUE(db::isOpen(shell::cnDbBrixo));
}

TEST_F(Salvataggi, TheComparisonShowsInUseLessSavedAndBlinks) {
  ScriptedPrompter p;
  backup::savedb();
  forms::unload("seqsal");
  // Both changes come after savedb(), so only the database in use has them. Row 2 drops from 30 to
  // 20 against 30 saved, and 20 - 30 gives -10; row 25 gives 1 - 0 = 1.
  principale().exec("DELETE FROM nomi WHERE cnom > 20");
  principale().exec("INSERT INTO Noteport (codPort, nota) VALUES (1, 'a')");
  const Confronto c = confronta();
  ASSERT_EQ(c.righe.size(), 32u);
  EXPECT_EQ(c.righe[2], QStringList({"2", "20", "30", "-10"}));
  EXPECT_EQ(c.righe[25], QStringList({"25", "1", "0", "1"}));  // Noteport
  EXPECT_TRUE(c.lampeggia);
}

TEST_F(Salvataggi, TheComparisonOnTheSavedCopyItselfComparesOneFile) {
  ScriptedPrompter p;
  backup::savedb();
  forms::unload("seqsal");
  // Empties nomi only in the first database. Row 2 showing 30 on both sides proves that "In Uso"
  // was read from the copy; otherwise it would show 0.
  principale().exec("DELETE FROM nomi");
  shell::state().percorsoDati = programma("salvo");  // running on the saved copy
  const Confronto c = confronta();
  EXPECT_EQ(c.righe[2], QStringList({"2", "30", "30", "0"}));
}

// Without a saved copy the comparison cannot be made: the program ends, saying what failed and
// that the database in use is whole; it is called beyond repair only when SQLite reads it so.
TEST_F(Salvataggi, TheComparisonWithoutASavedCopyEndsTheProgram) {
  ScriptedPrompter p;
  p.expectMsgBox(Contains(QString::fromUtf8(
      "\rIl confronto con la copia salvata non è stato fatto.\rIl database in uso è intero (letto in ogni pagina): "
      "nessun dato è perso.\rNon c'è ancora nessuna copia salvata.")));
  backup::vero_salvo();
  // The failure is reported once, with no second message.
  ASSERT_EQ(p.log().size(), 1);
  EXPECT_TRUE(p.log()[0].startsWith("msgBox: Errore 3024 in vero_salvo(): ")) << p.log()[0].toStdString();
  EXPECT_FALSE(forms::loaded("Diffrec"));
  EXPECT_TRUE(shell::programEnded());
  EXPECT_EQ(marcatore(), "X");
}

TEST_F(Salvataggi, TheComparisonOfADamagedDatabaseInUseIsBeyondRepair) {
  // At SQLite's default page size, a note this long spills over several pages, and its ending
  // gives danneggiaPagina() a text to find.
  principale().exec("INSERT INTO Noteport (codPort, nota) VALUES (1, ?)", {QString(20000, 'n') + "FINE-NOTA-LUNGA"});
  // Closed first, so that the file is not altered underneath an open connection.
  db::close(shell::cnDbBrixo);
  testsupport::danneggiaPagina(database(), "FINE-NOTA-LUNGA");
  ScriptedPrompter p;
  p.expectMsgBox("3024 Errore in vero_salvo() non recuperabile nel Dbase. Riparti dall'ultimo Dbase salvato");
  backup::vero_salvo();
  EXPECT_TRUE(shell::programEnded());
}
