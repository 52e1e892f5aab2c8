// The editors of the mandates' code tables: the objects (`TabIncaOggetto`) and the
// qualifications beside the functions (`TabIncaricoQualificheFunzioni`), from the hub and from
// the mandate card.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

#include "platform/forms/CodeTableEditor.h"
#include "platform/forms/DescrTableEditor.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/State.h"
#include "tests/mandates/Supporto.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace mandatestest;
using testsupport::Contains;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

// True once the window has gone: its exit runs at the next turn of events, its deletion after.
bool chiusa(const QString& nome) {
  // The order matters: the first call runs the window's exit, the second carries out the deletion
  // that follows from it. DeferredDelete is asked for by name because processEvents does not
  // deliver it by itself, and the window could then still be found as loaded.
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return forms::loaded(nome) == nullptr;
}

QStringList colonna(QWidget* w, const QString& g, int c) {
  // Row 0 holds the headings, so reading starts at 1, and a list with headings alone gives an
  // empty result. The texts come in display order, which lets one comparison check both contents
  // and sorting.
  grid::FlexGrid* grid = griglia(w, g);
  QStringList out;
  for (int r = 1; r < grid->Rows(); ++r) out << grid->TextMatrix(r, c);
  return out;
}

struct Editori : ::testing::Test {
  Ufficio u;
  db::Connection cn = u.cn();
  qint64 conta(const QString& sql) { return cn.scalar(sql).toLongLong(); }
  QWidget* oggetti() {
    // The editor's exit goes by this name: with TabelleGen it leads back to the hub. It is set
    // before the window is shown.
    shell::state().formChiamante = "TabelleGen";
    return forms::show("TabIncaOggetto");
  }
};

TEST_F(Editori, ObjectsInsertUnderTheLowestFreeKeyListedLast) {
  cn.exec("DELETE FROM IncarichiOggetto WHERE key = 3");
  QWidget* t = oggetti();
  // The missing key 3 leaves a gap in the keys but none in the order: the load numbers the six
  // rows from 10 to 60, so key 4 stands third with 30.
  EXPECT_EQ(colonna(t, "Grid1", 1), (QStringList{"1", "2", "4", "5", "6", "7"}));
  EXPECT_EQ(colonna(t, "Grid1", 0), (QStringList{"10", "20", "30", "40", "50", "60"}));
  EXPECT_EQ(conta("SELECT Seque FROM IncarichiOggetto WHERE key = 4"), 30);  // renumbered by the load
  EXPECT_EQ(testo(t, "nure"), "Record in tabella n.ro  6");

  ScriptedPrompter p;
  p.expectMsgBox("Manca la descrizione");
  clic(t, "modifi");
  forms::setControlText(t, "descr", "  Successioni ");
  p.expectMsgBox("Inserito nuovo record");
  clic(t, "modifi");
  // The new row takes key 3, the lowest one free, yet stands last, because its order, 70, follows
  // the 60 of the row before it. Key and position are independent.
  EXPECT_EQ(colonna(t, "Grid1", 1), (QStringList{"1", "2", "4", "5", "6", "7", "3"}));
  EXPECT_EQ(colonna(t, "Grid1", 0).last(), "70");
  EXPECT_EQ(cn.scalar("SELECT descr FROM IncarichiOggetto WHERE key = 3").toString(), "Successioni");

  // A row clicked goes to "Modifica"; a click in the order column loads nothing.
  testsupport::clickCell(griglia(t, "Grid1"), 2, 0);
  EXPECT_EQ(testo(t, "descr"), "");
  testsupport::clickCell(griglia(t, "Grid1"), 2, 2);
  EXPECT_EQ(testo(t, "codIncaOggetto"), "2");
  EXPECT_TRUE(control<QAbstractButton>(t, "inmod_2")->isChecked());
  forms::setControlText(t, "descr", "GAA");
  p.expectMsgBox("Eseguita modifica");
  clic(t, "modifi");
  EXPECT_EQ(cn.scalar("SELECT descr FROM IncarichiOggetto WHERE key = 2").toString(), "GAA");
  // A completed change goes back to insert mode and leaves no row chosen, which the next step
  // relies on.
  EXPECT_TRUE(control<QAbstractButton>(t, "inmod_1")->isChecked());

  // "Modifica" with no row chosen.
  clic(t, "inmod_2");
  forms::setControlText(t, "descr", "Altro");
  p.expectMsgBox("Non esiste il record da modificare");
  clic(t, "modifi");
  // Longer than the column: refused with its own message, nothing written.
  forms::setControlText(t, "descr", QString(121, 'x'));
  p.expectMsgBox(Contains("121"));
  clic(t, "modifi");
  // Seven is the six rows of the start plus the one insert; the refusals added nothing.
  EXPECT_EQ(conta("SELECT COUNT(*) FROM IncarichiOggetto"), 7);
}

TEST_F(Editori, TypedOrderAppendsStoresOnAnotherRowAndRefusesLetters) {
  QWidget* t = oggetti();
  grid::FlexGrid* g = griglia(t, "Grid1");
  // Typed characters are appended to the text already in the cell: row 4 holds 40, so a 2 makes
  // 402.
  testsupport::clickCell(g, 4, 0);
  testsupport::typeInto(g, "2");
  EXPECT_EQ(g->TextMatrix(4, 0), "402");
  // The backslash empties the cell, so 25 replaces 402. Nothing is stored yet: the new order waits
  // until a key is typed in the order column of another row, or until the list loses the focus.
  testsupport::typeInto(g, "\\25");
  testsupport::clickCell(g, 1, 0);
  testsupport::typeInto(g, "9");  // stores row 4's order; this key is dropped
  EXPECT_EQ(conta("SELECT Seque FROM IncarichiOggetto WHERE key = 4"), 25);
  EXPECT_EQ(g->TextMatrix(1, 0), "10");
  // The reload sorts by the stored order and then numbers afresh. Key 4, now at 25, falls between
  // key 2 at 20 and key 3 at 30, and the seven rows become 10 to 70 again.
  clic(t, "ric");
  EXPECT_EQ(colonna(t, "Grid1", 1), (QStringList{"1", "2", "4", "3", "5", "6", "7"}));
  EXPECT_EQ(colonna(t, "Grid1", 0), (QStringList{"10", "20", "30", "40", "50", "60", "70"}));

  // A key in another column of another row only beeps and leaves the pending order unsaved;
  // leaving the list stores it.
  auto* editore = static_cast<forms::CodeTableEditor*>(t);
  testsupport::clickCell(g, 2, 0);
  testsupport::typeInto(g, "5");
  testsupport::clickCell(g, 3, 2);
  testsupport::typeInto(g, "7");
  // Row 2 shows 205, the old 20 with the typed 5 behind it, while the table still has 20. The key
  // typed in column 2 neither stores that value nor discards it.
  EXPECT_EQ(conta("SELECT Seque FROM IncarichiOggetto WHERE key = 2"), 20);
  editore->Grid1_LostFocus();
  EXPECT_EQ(conta("SELECT Seque FROM IncarichiOggetto WHERE key = 2"), 205);

  // An emptied cell is no number: the message at every leaving, until a number is typed.
  ScriptedPrompter p;
  testsupport::clickCell(g, 5, 0);
  // Row 5 is key 5 after the reload. While its cell is empty, each loss of focus gives the message
  // and stores nothing, but the row stays pending, so the 1 typed later becomes its order.
  testsupport::typeInto(g, "\\");
  p.expectMsgBox("Sequenza non numerica");
  editore->Grid1_LostFocus();
  p.expectMsgBox("Sequenza non numerica");
  editore->Grid1_LostFocus();
  testsupport::typeInto(g, "1");
  editore->Grid1_LostFocus();
  EXPECT_EQ(conta("SELECT Seque FROM IncarichiOggetto WHERE key = 5"), 1);
}

// Key 4 sits in the third slot of one mandate, key 5 in the first slot of one and the second slot
// of another. The check therefore has to look beyond the first slot. Its message names the mandate
// when a single one uses the object and speaks of several otherwise.
TEST_F(Editori, ObjectDeletionAsksAndChecksTheMandates) {
  u.inc.incarico({1, "2019-0001", "Famiglia Rossi", {1, 2, 4}});
  u.inc.incarico({2, "2019-0002", "Studio", {5}});
  u.inc.incarico({3, "2019-0003", "Altro", {6, 5}});
  QWidget* t = oggetti();
  grid::FlexGrid* g = griglia(t, "Grid1");
  ScriptedPrompter p;
  p.expectMsgBox("Vuoi veramente cancellare: Studio di un portafoglio in essere?", ui::vbYes)
      .expectMsgBox("Cancellazione non possibile! Oggetto presente per l'incarico : Famiglia Rossi");
  testsupport::doubleClickCell(g, 4, 2);
  EXPECT_EQ(p.lastStyle() & ui::vbCritical, ui::vbCritical);
  p.expectMsgBox("Vuoi veramente cancellare: Destinazione T.F.R.?", ui::vbYes)
      .expectMsgBox(QString::fromUtf8("Cancellazione non possibile. Oggetto incarico presente in più portafogli!"));
  testsupport::doubleClickCell(g, 5, 2);
  // Key 3 is used by no mandate, so the answer alone decides: No keeps the row, Yes deletes it
  // without a further message.
  p.expectMsgBox("Vuoi veramente cancellare: Personal Selection Funds?", ui::vbNo);
  testsupport::doubleClickCell(g, 3, 2);
  p.expectMsgBox("Vuoi veramente cancellare: Personal Selection Funds?", ui::vbYes);
  testsupport::doubleClickCell(g, 3, 2);
  EXPECT_EQ(colonna(t, "Grid1", 1), (QStringList{"1", "2", "4", "5", "6", "7"}));

  // The only row left is never deleted.
  cn.exec("DELETE FROM IncarichiOggetto WHERE key <> 1");
  // The rows were deleted directly in the table, so the editor has to reload before it knows a
  // single row. The refusal then comes in place of the question, which is why no answer is queued.
  clic(t, "ric");
  p.expectMsgBox("Deve essere presente almeno un Oggetto incarico!\nCancellazione annullata!");
  testsupport::doubleClickCell(g, 1, 2);
  EXPECT_EQ(conta("SELECT COUNT(*) FROM IncarichiOggetto"), 1);
}

TEST_F(Editori, QualificationsAndFunctionsSideBySide) {
  u.incarico({1, "2019-0001", "Famiglia Rossi"});  // name 1: qualification 1, function 1
  shell::state().formChiamante = "TabelleGen";
  QWidget* t = forms::show("TabIncaricoQualificheFunzioni");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->windowTitle(), "BRIXO -- Studio Prova" + QString(9, ' ') + "Tipi Nominativi Incarichi");
  EXPECT_EQ(colonna(t, "gridQualifiche", 2),
            (QStringList{"Cliente intest. fatt.", "Cliente", "Controparte", "Terzo"}));
  EXPECT_EQ(colonna(t, "Grid1", 1), (QStringList{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(control<QLineEdit>(t, "descrQualifica")->maxLength(), 35);
  EXPECT_EQ(control<QLineEdit>(t, "descr")->maxLength(), 35);

  ScriptedPrompter p;
  // In use: refused, the list not reloaded.
  p.expectMsgBox("Vuoi veramente cancellare la qualifica: Cliente intest. fatt.?", ui::vbYes)
      .expectMsgBox(QString::fromUtf8("Esistono uno o più record nominativi dell'incarico che utilizzano la "
                                      "Qualifica \"Cliente intest. fatt.\"!!!\nCancellazione non possibile!"));
  testsupport::doubleClickCell(griglia(t, "gridQualifiche"), 1, 2);
  // Function 2 is used by no name, so the Yes is followed by the deletion. Its key becomes free,
  // and the insert below takes it again.
  p.expectMsgBox("Vuoi veramente cancellare la funzione: Attore?", ui::vbYes);
  testsupport::doubleClickCell(griglia(t, "Grid1"), 2, 2);
  clic(t, "inmod_1");  // the double click's first click chose the row for a change
  forms::setControlText(t, "descr", "Garante");
  p.expectMsgBox("Inserito nuovo record in tabella Funzioni");
  clic(t, "modifi");
  EXPECT_EQ(cn.scalar("SELECT descr FROM IncarichiFunzioni WHERE key = 2").toString(), "Garante");

  // An order typed into the qualifications is stored when the functions' list takes the focus.
  grid::FlexGrid* q = griglia(t, "gridQualifiche");
  // Qt gives the keyboard focus to widgets of the active window. Without this call, moving the
  // focus to the other list might not make the first one lose it, and the typed order would stay
  // unsaved.
  QApplication::setActiveWindow(t);
  q->setFocus();
  testsupport::clickCell(q, 4, 0);
  testsupport::typeInto(q, "\\5");
  griglia(t, "Grid1")->setFocus();
  EXPECT_EQ(conta("SELECT Seque FROM IncarichiQualifiche WHERE key = 4"), 5);

  clic(t, "Rientra");
  EXPECT_TRUE(chiusa("TabIncaricoQualificheFunzioni"));
  EXPECT_TRUE(forms::loaded("TabelleGen"));
}

// A row whose description is blank is named by its code: a question that names nothing is
// never asked.
TEST_F(Editori, ARowWithoutADescriptionIsNamedByItsCode) {
  cn.insert("IncarichiFunzioni", {{"key", 6}, {"descr", " "}, {"Seque", 60}});
  shell::state().formChiamante = "TabelleGen";
  QWidget* t = forms::show("TabIncaricoQualificheFunzioni");
  ASSERT_EQ(colonna(t, "Grid1", 1), (QStringList{"1", "2", "3", "4", "5", "6"}));
  ScriptedPrompter p;
  p.expectMsgBox("Vuoi veramente cancellare la funzione con codice 6?", ui::vbYes);
  testsupport::doubleClickCell(griglia(t, "Grid1"), 6, 2);
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(conta("SELECT COUNT(*) FROM IncarichiFunzioni WHERE key = 6"), 0);
}

TEST_F(Editori, AFullTableAndAFailedUseCheckWriteNothing) {
  // Keys 6 to 150 join the five functions present from the start, which makes 150 rows, and at
  // that number an insert is refused.
  for (int k = 6; k <= 150; ++k) cn.insert("IncarichiFunzioni", {{"key", k}, {"descr", "F"}, {"Seque", k * 10}});
  shell::state().formChiamante = "TabelleGen";
  QWidget* t = forms::show("TabIncaricoQualificheFunzioni");
  ScriptedPrompter p;
  forms::setControlText(t, "descr", "Altro");
  p.expectMsgBox(forms::DescrTableEditor::kFull);
  clic(t, "modifi");
  EXPECT_EQ(conta("SELECT COUNT(*) FROM IncarichiFunzioni"), 150);

  cn.exec("DROP TABLE IncarichiNomi");
  // With the names' table gone, the use check itself fails after the Yes. A check without an
  // answer has to block the deletion: the error is shown and the four qualifications stay.
  p.expectMsgBox("Vuoi veramente cancellare la qualifica: Terzo?", ui::vbYes).expectMsgBox(Contains("Errore nr."));
  testsupport::doubleClickCell(griglia(t, "gridQualifiche"), 4, 2);
  EXPECT_EQ(conta("SELECT COUNT(*) FROM IncarichiQualifiche"), 4);
  EXPECT_EQ(colonna(t, "gridQualifiche", 1), (QStringList{"1", "2", "3", "4"}));
}

TEST_F(Editori, FromTheCardTheExitOnlyCloses) {
  QWidget* s = scheda();
  testsupport::whenShown("TabIncaOggetto", [](QWidget* w) {
    // The card's two buttons write the caller's name in different case, capitals here and
    // "Incarichi" for the other editor, so a comparison with one exact spelling would miss the
    // other.
    EXPECT_EQ(shell::state().formChiamante, "INCARICHI");
    testsupport::closeBox(w);
  });
  clic(s, "cmdBanche");
  testsupport::whenShown("TabIncaricoQualificheFunzioni", [](QWidget* w) {
    EXPECT_EQ(shell::state().formChiamante, "Incarichi");
    clic(w, "Rientra");
  });
  clic(s, "SSC_TabelleQualInca");
  // One editor was left by its close box and the other by its button, with the same result: the
  // caller's name is empty and the hub has not been opened.
  EXPECT_EQ(shell::state().formChiamante, "");
  EXPECT_FALSE(forms::loaded("TabelleGen"));
  EXPECT_FALSE(forms::loaded("TabIncaOggetto"));

  // From the hub its close box leads back to the hub.
  QWidget* t = oggetti();
  testsupport::closeBox(t);
  EXPECT_TRUE(chiusa("TabIncaOggetto"));
  EXPECT_TRUE(forms::loaded("TabelleGen"));
}

}  // namespace
