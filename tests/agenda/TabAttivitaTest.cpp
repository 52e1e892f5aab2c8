// The editor of the activity types and codes, driven by its controls from the hub.
#include <QLineEdit>

#include "agenda/Codici.h"
#include "agenda/forms/TabAttivita.h"
#include "platform/grid/FlexGrid.h"
#include "tests/agenda/Fixture.h"

namespace agendatest {
namespace {

using testsupport::Contains;

// The tests reach the editor through apriDalHub, act on its named controls, and then compare the
// grids with the rows stored in TipoAttivita and AttivitaCod. Message boxes are queued on prompter
// before the action that raises them, in the order they will appear. The expected values rest on
// the starting rows: types 1 to 3 and codes 1 to 3, with codes 2 and 3 under type 2 and none under
// type 3.
class TabAttivitaTest : public AgendaFixture {
 protected:
  // Runs the hub's own button handler instead of showing the editor directly, so that each test
  // also checks that the hub closes when the editor opens.
  QWidget* apriDalHub() {
    forms::show("TabelleGen");
    forms::call(forms::loaded("TabelleGen"), "SSCommand3_Click");
    QWidget* e = forms::loaded("TabAttivita");
    QCoreApplication::processEvents();  // its activation, before anything is typed
    EXPECT_TRUE(e);
    EXPECT_FALSE(aperta("TabelleGen"));
    return e;
  }
  static grid::FlexGrid* tipi(QWidget* e) { return c<grid::FlexGrid>(e, "flxTipoAttivita"); }
  static grid::FlexGrid* codici(QWidget* e) { return c<grid::FlexGrid>(e, "flxAttivita"); }
  // Starts at row 1 because row 0 holds the headings. An empty list would still give one blank
  // entry if the grid keeps a blank row.
  static QStringList colonna(grid::FlexGrid* g, int col) {
    QStringList out;
    for (int r = 1; r < g->Rows(); ++r) out << g->TextMatrix(r, col);
    return out;
  }
  // The table name is joined into the text because SQL placeholders bind values, not names; the
  // key is bound. The order comes back as text, so 20 is compared as "20".
  static QString seque(const QString& tabella, int key) {
    return cn().scalar("SELECT seque FROM " + tabella + " WHERE key = ?", {key}).toString();
  }
};

TEST_F(TabAttivitaTest, TypedOrderStoredByListaRinAndRenumbered) {
  // Empties the table so that keys 1 to 3 can be used again with known orders 10, 20 and 30.
  cn().exec("DELETE FROM TipoAttivita");
  agenda().tipo(1, "A", 10);
  agenda().tipo(2, "B", 20);
  agenda().tipo(3, "C", 30);
  QWidget* e = apriDalHub();
  EXPECT_EQ(colonna(tipi(e), 3), (QStringList{"A", "B", "C"}));
  // Column 2 is the order and column 3 the description. The click loads type C, which turns the
  // button to "Modifica", and leaves the order cell ready for typing.
  testsupport::clickCell(tipi(e), 3, 2);
  EXPECT_EQ(text(e, "SSC_InseriModifiTipoAtt"), "Modifica");
  // The C++ literal is a backslash followed by 15; the cell ends with 15 alone in place of 30.
  testsupport::typeInto(tipi(e), "\\15");
  EXPECT_EQ(tipi(e)->TextMatrix(3, 2), "15");
  click(e, "SSC_ListaRinTipoAtt");
  // The sort sees A 10, C 15, B 20. Renumbering in tens then gives C 20 and B 30, on screen and in
  // the table.
  EXPECT_EQ(colonna(tipi(e), 3), (QStringList{"A", "C", "B"}));
  EXPECT_EQ(colonna(tipi(e), 2), (QStringList{"10", "20", "30"}));
  EXPECT_EQ(seque("TipoAttivita", 3), "20");
  EXPECT_EQ(seque("TipoAttivita", 2), "30");
}

TEST_F(TabAttivitaTest, NotNumericOrderBeforeAnyClick) {
  QWidget* e = apriDalHub();
  prompter->expectMsgBox("Sequenza non numerica");
  click(e, "SSC_ListaRinTipoAtt");
  EXPECT_EQ(colonna(tipi(e), 3), (QStringList{"NON DEFINITA", "Riunioni", "Telefonate"}));
}

TEST_F(TabAttivitaTest, NewTypeComesWithItsCodeInOneWrite) {
  QWidget* e = apriDalHub();
  forms::setControlText(e, "txtDescrTipoAtt", "  Visite ");
  // The message repeats the text as typed: its own space after the colon plus the two typed ones
  // make three. The stored description is trimmed.
  prompter->expectMsgBox("Inserito Tipo Attività:   Visite ").expectMsgBox("Inserita Attività: NON DEFINITA");
  click(e, "SSC_InseriModifiTipoAtt");
  // Keys 1..3 of types and 1..3 of codes are taken: type 4 with code 4, last in the list.
  EXPECT_EQ(cn().scalar("SELECT descr FROM TipoAttivita WHERE key = 4").toString(), "Visite");
  EXPECT_EQ(seque("TipoAttivita", 4), "40");
  EXPECT_EQ(cn().scalar("SELECT TipoAttivita FROM AttivitaCod WHERE key = 4").toInt(), 4);
  // Orders of codes count within their type, so the first code of type 4 gets 10 although its key
  // is 4.
  EXPECT_EQ(seque("AttivitaCod", 4), "10");
  EXPECT_EQ(text(e, "txtCodTipoAtt"), "");
  auto* ed = qobject_cast<agenda::TabAttivita*>(e);
  // Stops the test here on a failed cast, since the next lines read through the pointer.
  ASSERT_TRUE(ed);
  EXPECT_EQ(ed->keyTipoSelezionato, 4);
  EXPECT_EQ(ed->keyAttivitaSelezionata, 4);
}

TEST_F(TabAttivitaTest, CodeKeysAreSharedByAllTypes) {
  QWidget* e = apriDalHub();
  testsupport::clickCell(tipi(e), 3, 3);  // Telefonate, no codes yet
  // A type without codes still shows the heading and one blank row. The first code fills that row,
  // so the list later has one entry, not two.
  EXPECT_EQ(codici(e)->Rows(), 2);
  forms::setControlText(e, "txtDescrAtt", "Chiamata");
  click(e, "SSC_InseriModifiAtt");
  EXPECT_EQ(cn().scalar("SELECT key FROM AttivitaCod WHERE descr = 'Chiamata'").toInt(), 4);
  EXPECT_EQ(colonna(codici(e), 4), QStringList{"Chiamata"});
}

TEST_F(TabAttivitaTest, NoFreeCodeKeyRefusesTheType) {
  // With the three codes already there, this fills keys 1 to 150. Type key 4 is still free, so the
  // refusal comes from the codes alone, and the type must not be left without one.
  for (int k = 4; k <= 150; ++k) agenda().codice(k, 2, "X", k);
  QWidget* e = apriDalHub();
  forms::setControlText(e, "txtDescrTipoAtt", "Visite");
  prompter->expectMsgBox(QString::fromUtf8(shell::kTuttiICodiciUsati));
  click(e, "SSC_InseriModifiTipoAtt");
  EXPECT_EQ(cn().scalar("SELECT COUNT(*) FROM TipoAttivita").toInt(), 3);
}

TEST_F(TabAttivitaTest, DeletionRefusalsInOrder) {
  QWidget* e = apriDalHub();
  // Type 2 used by an appointment and an activity: the activity is told first.
  agenda().appuntamento({.data = kOggi, .ora = {9, 0}, .codattivita = 2, .tipoAtt = 2});
  const qint64 att = agenda().attivita(1, kOggi, 2, 2);
  prompter->expectMsgBox(Contains("Vuoi veramente cancellare: Riunioni?"), ui::vbYes)
      .expectMsgBox("Impossibile cancellare!\nTipo di Attività presente nelle Attività svolte");
  testsupport::doubleClickCell(tipi(e), 2, 3);
  // Removes the first obstacle so that the same double click now gets as far as the appointment
  // check.
  cn().exec("DELETE FROM Attivita WHERE key = ?", {att});
  prompter->expectMsgBox(Contains("Vuoi veramente cancellare: Riunioni?"), ui::vbYes)
      .expectMsgBox("Impossibile cancellare!\nTipo di Attività presente negli appuntamenti in Agenda");
  testsupport::doubleClickCell(tipi(e), 2, 3);
  // No: nothing changes.
  prompter->expectMsgBox(Contains("Vuoi veramente cancellare: Telefonate?"), ui::vbNo);
  testsupport::doubleClickCell(tipi(e), 3, 3);
  EXPECT_EQ(cn().scalar("SELECT COUNT(*) FROM TipoAttivita").toInt(), 3);
  // The only code of a type is refused before the question.
  testsupport::clickCell(tipi(e), 1, 3);
  // Only one box is queued: the refusal must come without the confirmation question before it.
  prompter->expectMsgBox(Contains("Deve essere presente in archivio almento un attività collegata ad un tipo!"));
  testsupport::doubleClickCell(codici(e), 1, 4);
  // A code of an appointment.
  testsupport::clickCell(tipi(e), 2, 3);
  prompter->expectMsgBox("Vuoi veramente cancellare: Revisione?", ui::vbYes)
      .expectMsgBox("Impossibile cancellare!\nAttivita presente negli appuntamenti in Agenda");
  testsupport::doubleClickCell(codici(e), 1, 4);
  // A free code goes.
  prompter->expectMsgBox("Vuoi veramente cancellare: Pianificazione?", ui::vbYes).expectMsgBox("Record cancellato");
  // Code 3 can go because no appointment uses it and code 2 remains for the type.
  testsupport::doubleClickCell(codici(e), 2, 4);
  EXPECT_FALSE(cn().first("SELECT 1 FROM AttivitaCod WHERE key = 3"));
}

TEST_F(TabAttivitaTest, TheOnlyTypeIsKept) {
  // Leaves type 1 alone in the list; the refusal is again the only box expected.
  cn().exec("DELETE FROM TipoAttivita WHERE key > 1");
  QWidget* e = apriDalHub();
  prompter->expectMsgBox("Deve essere presente in archivio almento un Tipo di attività!\nCancellazione non possibile");
  testsupport::doubleClickCell(tipi(e), 1, 3);
}

TEST_F(TabAttivitaTest, ATypeGoesWithItsCodesOrNothingGoes) {
  QWidget* e = apriDalHub();
  // A failure after the type's row is gone (the codes' delete refused) leaves both tables whole.
  cn().exec("CREATE TRIGGER blocca BEFORE DELETE ON AttivitaCod BEGIN SELECT RAISE(ABORT, 'bloccato'); END");
  prompter->expectMsgBox(Contains("Vuoi veramente cancellare: Riunioni?"), ui::vbYes)
      .expectMsgBox(Contains("Errore nr."));
  testsupport::doubleClickCell(tipi(e), 2, 3);
  // In SQLite, RAISE(ABORT) undoes only the statement that failed. The type's row, deleted by an
  // earlier statement, comes back only if both deletes share a transaction that is rolled back.
  EXPECT_TRUE(cn().first("SELECT 1 FROM TipoAttivita WHERE key = 2"));
  EXPECT_EQ(cn().scalar("SELECT COUNT(*) FROM AttivitaCod WHERE TipoAttivita = 2").toInt(), 2);
  // With the trigger gone, the same double click must succeed, which also shows that the failed
  // attempt left the connection usable.
  cn().exec("DROP TRIGGER blocca");
  prompter->expectMsgBox(Contains("Vuoi veramente cancellare: Riunioni?"), ui::vbYes).expectMsgBox("Record cancellato");
  testsupport::doubleClickCell(tipi(e), 2, 3);
  EXPECT_EQ(cn().scalar("SELECT COUNT(*) FROM AttivitaCod WHERE TipoAttivita = 2").toInt(), 0);
  EXPECT_EQ(colonna(tipi(e), 3), (QStringList{"NON DEFINITA", "Telefonate"}));
}

TEST_F(TabAttivitaTest, ModifyThenTheEmptyBoxesAfterADelete) {
  QWidget* e = apriDalHub();
  testsupport::clickCell(tipi(e), 3, 3);
  forms::setControlText(e, "txtDescrTipoAtt", " Chiamate ");
  prompter->expectMsgBox("Eseguita modifica");
  click(e, "SSC_InseriModifiTipoAtt");
  EXPECT_EQ(cn().scalar("SELECT descr FROM TipoAttivita WHERE key = 3").toString(), "Chiamate");
  // A completed change clears the selection, so adding a code right after it is refused until a
  // type is clicked again.
  EXPECT_EQ(text(e, "SSC_InseriModifiTipoAtt"), "Inserimento");
  prompter->expectMsgBox("Non hai selezionato nessun Tipo di Attività!");
  click(e, "SSC_InseriModifiAtt");
  testsupport::clickCell(tipi(e), 3, 3);
  prompter->expectMsgBox(Contains("Vuoi veramente cancellare: Chiamate?"), ui::vbYes).expectMsgBox("Record cancellato");
  testsupport::doubleClickCell(tipi(e), 3, 3);
  // The button keeps "Modifica" after the delete, so the next press tries to update key 3, finds
  // no row and says so instead of inserting "X".
  EXPECT_EQ(text(e, "SSC_InseriModifiTipoAtt"), "Modifica");
  forms::setControlText(e, "txtDescrTipoAtt", "X");
  prompter->expectMsgBox("Non esiste il record da modificare");
  click(e, "SSC_InseriModifiTipoAtt");
}

TEST_F(TabAttivitaTest, RientraGoesBackToTheHub) {
  QWidget* e = apriDalHub();
  // The way back mirrors apriDalHub: the hub is open again and the editor is closed.
  click(e, "cmannu");
  EXPECT_TRUE(aperta("TabelleGen"));
  EXPECT_FALSE(aperta("TabAttivita"));
}

}  // namespace
}  // namespace agendatest
