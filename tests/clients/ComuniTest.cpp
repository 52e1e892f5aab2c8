/*
 * Checks the table of municipalities from the delivered rows up to the windows that search and
 * change it. Lookups and the picker "Riccomu" hand their results back through the shared client
 * state, so several tests put known values there first to see which fields are replaced and which
 * are left alone. The quick insert "Comins" opens over the picker, while the editor "Comuni" works
 * alone and also decodes part of a tax code. Modal windows are driven by zero timers set before
 * they open. Row counts depend on the delivered data and include the grid's heading, so a change
 * to that data moves several numbers here.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "clients/Comuni.h"
#include "clients/State.h"
#include "platform/forms/Entry.h"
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

// Shared by the unknown abbreviation and by the one that is in the table without a usable code.
const char* const kSiglaInesistente = "Sigla provincia inesistente !!\rRicerca nell'elenco dei comuni";

// Reads through its own connection, so the row must really be in the database. The name has to
// match as stored, and a missing one gives an empty string.
QString codiceInserito(const QString& nome) {
  return db::Connection(shell::cnDbBrixo).scalar("SELECT codcomu FROM comuni WHERE descomu = ?", {nome}).toString();
}

}  // namespace

TEST(Comuni, NewDatabaseHoldsTheDeliveredMunicipalities) {
  clientstest::Ufficio u;
  EXPECT_EQ(u.cn().scalar("SELECT COUNT(*) FROM comuni").toInt(), 7904);
  const auto roma = u.cn().first("SELECT * FROM comuni WHERE codcomu = 'H501'");
  ASSERT_TRUE(roma);
  EXPECT_EQ(roma->text("descomu"), "Roma");
  EXPECT_EQ(roma->text("codprov"), "RM");
  EXPECT_EQ(roma->text("codcomx"), "H501");
  EXPECT_EQ(roma->text("codista"), "058091");
  EXPECT_EQ(roma->text("codregi"), "12");
}

TEST(Comuni, BuiltInMonthsAndProvinces) {
  clientstest::Ufficio u;  // the start-up hook has run
  const ClientsState& s = state();
  EXPECT_EQ(s.nomiMesi[0], "Gennaio");
  EXPECT_EQ(s.nomiMesi[11], "Dicembre");
  // The entry after December exists and is empty, as are those after the last province (103) and
  // after the special entry 119. Code that walks these tables can stop at an empty text.
  EXPECT_EQ(s.nomiMesi[12], "");
  EXPECT_EQ(s.tabellaProvince[0][0], "AG");
  EXPECT_EQ(s.tabellaProvince[0][1], "A089");
  EXPECT_EQ(s.tabellaProvince[102][0], "RN");
  EXPECT_EQ(s.tabellaProvince[103][0], "");
  EXPECT_EQ(s.tabellaProvince[119][0], "99");
  EXPECT_EQ(s.tabellaProvince[119][1], "0000");
  EXPECT_EQ(s.tabellaProvince[120][0], "");
}

TEST(Comuni, LookupsByNameAndByProvince) {
  clientstest::Ufficio u;
  ClientsState& s = state();

  // This lookup trims the name and ignores case, and fills code and province but not the
  // description. codiceCatastale also ignores case but takes blanks literally, so its callers must
  // trim first.
  datiComune("  roma ");
  EXPECT_EQ(s.codComuneTrovato, "H501");
  EXPECT_EQ(s.provComuneTrovato, "RM");
  EXPECT_EQ(s.descrComuneTrovato, "");
  EXPECT_EQ(codiceCatastale("  roma "), "");  // not trimmed
  EXPECT_EQ(codiceCatastale("ROMA"), "H501");
  datiComune("Atlantide");
  // A name that isn't found empties the code, so the H501 of the earlier search can't be mistaken
  // for a result.
  EXPECT_EQ(s.codComuneTrovato, "");

  for (const char* sigla : {"rm", "RM"}) {
    // Emptied on each pass, otherwise "RM" could succeed on what "rm" had left behind.
    s.codComuneTrovato.clear();
    cercaCapoluogoProvincia(sigla);
    EXPECT_EQ(s.codComuneTrovato, "H501");
    EXPECT_EQ(s.descrComuneTrovato, "Roma");
  }
  cercaCapoluogoProvincia("RN");
  EXPECT_EQ(s.descrComuneTrovato, "Rimini");

  {
    ScriptedPrompter p;
    // "99" is in the province table, but its code is "0000", so it is refused just like "XY",
    // which isn't there at all.
    p.expectMsgBox(kSiglaInesistente).expectMsgBox(kSiglaInesistente);
    cercaCapoluogoProvincia("99");
    cercaCapoluogoProvincia("XY");
    EXPECT_EQ(s.descrComuneTrovato, "Rimini");  // left as it was
  }
  {
    // AG stays in the province table with code A089, but that municipality is now gone. This is a
    // different case from an unknown abbreviation and has its own message.
    u.cn().exec("DELETE FROM comuni WHERE codcomu = 'A089'");
    s.descrComuneTrovato.clear();
    s.codComuneTrovato.clear();
    ScriptedPrompter p;
    p.expectMsgBox("Nessun comune trovato");
    cercaCapoluogoProvincia("AG");
    EXPECT_EQ(s.codComuneTrovato, "");
  }
}

TEST(Comuni, NewNumericCodeIsTheHighestNumberPlusOne) {
  clientstest::Ufficio u;
  // Codes such as H501 aren't numbers and are skipped, so the first code a user's row gets is 1,
  // stored as "0001".
  EXPECT_EQ(nuovoCodiceComune(), 1);  // delivered cadastral codes never count
  EXPECT_EQ(testoCodiceComune(inserisciComune({QString(), "PRIMO", "RM", "", "12", "000000", "0000"})), "0001");
  u.cn().exec("INSERT INTO comuni (codcomu, descomu) VALUES ('0123', 'CENTOVENTITRE')");
  // Gaps aren't filled: with 0001 and 0123 present the next code is 124, not 2.
  EXPECT_EQ(nuovoCodiceComune(), 124);
  // Past 9999 the rule still finds the highest code instead of giving a duplicate.
  u.cn().exec("INSERT INTO comuni (codcomu, descomu) VALUES ('9999', 'ULTIMO'), ('10000', 'OLTRE')");
  // The codes must be compared as numbers. As text "9999" comes after "10000", and the next code
  // would be 10000 again. Padding is to four digits at least, so 10001 is stored whole.
  EXPECT_EQ(testoCodiceComune(inserisciComune({QString(), "DOPO", "RM", "", "12", "000000", "0000"})), "10001");
}

TEST(Comuni, PickerListsFromTheTextAndHandsBackTheRowClicked) {
  clientstest::Ufficio u;
  ClientsState& s = state();
  // A value no row has, to prove that the click really replaces it.
  s.codComuneScelto = "PRIMA";
  // Loaded without being shown, so that the search text is in its box before the picker opens and
  // builds its list.
  QWidget* f = forms::load("Riccomu");
  forms::setControlText(f, "listanom", "SAN");
  // showModal returns only when the picker closes. The zero timer runs this block inside the
  // picker's own event loop, and the click at its end closes the window.
  QTimer::singleShot(0, [&] {
    auto* g = control<grid::FlexGrid>(forms::loaded("Riccomu"), "MSHFlexGrid1");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->TextMatrix(0, 0), "Città");
    EXPECT_EQ(g->TextMatrix(1, 0), "San Bartolomeo al Mare");  // from "SAN" ...
    EXPECT_EQ(g->TextMatrix(g->Rows() - 1, 0), "Suzzara");      // ... up to "SZZZ"
    // The heading and 1005 names.
    EXPECT_EQ(g->Rows(), 1006);
    EXPECT_EQ(g->CellBackColor(2, 0), QColor(192, 192, 192));  // the second data row
    int savona = -1;
    for (int r = 1; r < g->Rows(); ++r)
      if (g->TextMatrix(r, 0) == "Savona") savona = r;
    // Stops here when Savona isn't listed, since row -1 can't be clicked.
    ASSERT_GT(savona, 0);
    testsupport::clickCell(g, savona, 0);
  });
  forms::showModal("Riccomu");
  EXPECT_EQ(forms::loaded("Riccomu"), nullptr);
  EXPECT_EQ(s.descrComuneScelto, "Savona");
  EXPECT_EQ(s.provComuneScelto, "SV");
  EXPECT_EQ(s.capComuneScelto, "");
  EXPECT_EQ(s.codComuneScelto, "I480");

  // "Annulla" after a choice: the name is emptied, the rest stays.
  f = forms::load("Riccomu");
  forms::setControlText(f, "listanom", "");
  // An empty search box is replaced by "A", so the picker never opens on the whole table.
  QTimer::singleShot(0, [&] {
    auto* g = control<grid::FlexGrid>(forms::loaded("Riccomu"), "MSHFlexGrid1");
    EXPECT_EQ(forms::controlText(forms::loaded("Riccomu"), "listanom"), "A");
    EXPECT_EQ(g->Rows() - 1, 438);  // every name from A to AZZZ
    control<QPushButton>(forms::loaded("Riccomu"), "pernom")->click();
  });
  forms::showModal("Riccomu");
  // Cancelling empties only the name. A caller has to test the name to know whether something was
  // chosen, since code and province still hold Savona's.
  EXPECT_EQ(s.descrComuneScelto, "");
  EXPECT_EQ(s.codComuneScelto, "I480");
  EXPECT_EQ(s.provComuneScelto, "SV");
}

TEST(Comuni, PickerWithNothingFoundClosesWithAnEmptyChoice) {
  clientstest::Ufficio u;
  ClientsState& s = state();
  s.descrComuneScelto = "Savona";
  s.provComuneScelto = "SV";
  s.codComuneScelto = "I480";
  ScriptedPrompter p;
  // No timer is needed here: with nothing to list the picker closes by itself after the message.
  p.expectMsgBox("Nessun comune trovato");
  forms::setControlText(forms::load("Riccomu"), "listanom", "ZZZ");
  forms::showModal("Riccomu");
  EXPECT_EQ(s.descrComuneScelto, "");
  // Unlike a cancelled choice, an empty search also empties the province. The code is left alone
  // in both cases.
  EXPECT_EQ(s.provComuneScelto, "");
  EXPECT_EQ(s.codComuneScelto, "I480");
}

TEST(Comuni, QuickInsertStoresTheNextCodeAndThePickerListsItFirst) {
  clientstest::Ufficio u;
  // Makes 0123 the highest number, so the row inserted below must become 0124.
  u.cn().exec("INSERT INTO comuni (codcomu, descomu, codprov, codregi) VALUES ('0123', 'ZZZ VECCHIO', 'XX', '')");
  ClientsState& s = state();
  ScriptedPrompter p;
  p.expectMsgBox("Inserito nuovo comune");
  forms::setControlText(forms::load("Riccomu"), "listanom", "SAV");
  // Two timers are nested because two modal windows are. The outer block runs inside the picker,
  // and the inner one is set before SSCommand2 is clicked, as that click returns only once the
  // quick insert has closed.
  QTimer::singleShot(0, [&] {
    QWidget* picker = forms::loaded("Riccomu");
    // "Inserisci": the quick insert, modal over the picker.
    QTimer::singleShot(0, [&] {
      QWidget* q = forms::loaded("Comins");
      ASSERT_TRUE(q);
      EXPECT_EQ(forms::controlText(q, "codista"), "000000");
      EXPECT_EQ(forms::controlText(q, "Codcomux"), "0000");
      auto* citta = control<QLineEdit>(q, "citta");
      // Sent as key strokes because the change to capitals is made while typing. The blank at the
      // end is there to show that the name is stored trimmed.
      testsupport::typeInto(citta, "savoia nuova ");  // typed small letters become capitals
      EXPECT_EQ(citta->text(), "SAVOIA NUOVA ");
      forms::setControlText(q, "prov", "SV");
      forms::setControlText(q, "cap", "17100");
      forms::setControlText(q, "Codcomux", "Z999");
      control<QPushButton>(q, "modifi")->click();
    });
    control<QPushButton>(picker, "SSCommand2")->click();
    // Back in the picker: its box holds the new name, which comes first in the new list.
    auto* g = control<grid::FlexGrid>(picker, "MSHFlexGrid1");
    EXPECT_EQ(forms::controlText(picker, "listanom"), "SAVOIA NUOVA");
    EXPECT_EQ(g->TextMatrix(1, 0), "SAVOIA NUOVA");
    // This click closes the picker, so it has to come last.
    testsupport::clickCell(g, 1, 0);
  });
  forms::showModal("Riccomu");
  // "0000" tells the picker that a row was stored. A cancelled quick insert leaves "8888" instead.
  EXPECT_EQ(shell::state().valoreRitorno, "0000");
  EXPECT_EQ(s.descrComuneScelto, "SAVOIA NUOVA");
  EXPECT_EQ(s.codComuneScelto, "0124");
  EXPECT_EQ(s.capComuneScelto, "17100");
  const auto r = u.cn().first("SELECT * FROM comuni WHERE codcomu = '0124'");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->text("codcomx"), "Z999");
  // The region is copied from a municipality already stored for the same province, here SV.
  EXPECT_EQ(r->text("codregi"), "7");  // Savona's region "07", as a whole number
}

TEST(Comuni, QuickInsertCancelledOrForAProvinceWithoutRows) {
  clientstest::Ufficio u;
  // "Annulla": nothing stored, the list unchanged.
  forms::setControlText(forms::load("Riccomu"), "listanom", "ROMA");
  QTimer::singleShot(0, [&] {
    QWidget* picker = forms::loaded("Riccomu");
    // Set before the button that opens the quick insert, for the same reason as in the test above.
    QTimer::singleShot(0, [] { control<QPushButton>(forms::loaded("Comins"), "Cmprat")->click(); });
    control<QPushButton>(picker, "SSCommand2")->click();
    EXPECT_EQ(shell::state().valoreRitorno, "8888");
    EXPECT_EQ(control<grid::FlexGrid>(picker, "MSHFlexGrid1")->TextMatrix(1, 0), "Roma");
    control<QPushButton>(picker, "pernom")->click();
  });
  forms::showModal("Riccomu");
  // Still the delivered number, so cancelling wrote nothing.
  EXPECT_EQ(u.cn().scalar("SELECT COUNT(*) FROM comuni").toInt(), 7904);

  // A province with no municipality yet gives region 0; no field is checked.
  ScriptedPrompter p;
  p.expectMsgBox("Inserito nuovo comune");
  // Shown without a modal loop, so its handler can be called directly and no timer is needed.
  QWidget* q = forms::show("Comins");
  forms::setControlText(q, "citta", "ALTROVE");
  forms::setControlText(q, "prov", "QQ");
  forms::call(q, "modifi_Click");
  // No row has the province QQ, so there is no region to copy and "0" is stored instead of a
  // blank.
  EXPECT_EQ(u.cn().scalar("SELECT codregi FROM comuni WHERE codcomu = '0001'").toString(), "0");
  EXPECT_EQ(codiceInserito("ALTROVE"), "0001");
}

TEST(Comuni, EditorSearchesByInitialsProvinceAndCode) {
  clientstest::Ufficio u;
  shell::state().nomeUfficio = "Studio Prova";
  QWidget* f = forms::show("Comuni");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->windowTitle(), "BRIXO -- Studio Prova         Inserimento Modifica comuni");
  auto* g = control<grid::FlexGrid>(f, "Grid1");
  auto* ric = control<QPushButton>(f, "ric");
  // The window starts in modification, with the search set to province.
  EXPECT_TRUE(control<QRadioButton>(f, "dinom_2")->isChecked());
  EXPECT_TRUE(control<QRadioButton>(f, "inmod_2")->isChecked());
  EXPECT_TRUE(forms::captionRed(control<QRadioButton>(f, "inmod_1")));
  EXPECT_EQ(g->Rows(), 2);
  EXPECT_EQ(g->TextMatrix(0, 2), "Comune");

  ScriptedPrompter p;
  // Province: two letters, any case of the stored abbreviation.
  u.cn().exec("UPDATE comuni SET codprov = 'rm' WHERE codcomu = 'H501'");
  forms::setControlText(f, "listanom", "RM");
  ric->click();
  // The heading and 121 municipalities. Column 0 numbers them from 1.
  EXPECT_EQ(g->Rows(), 122);
  EXPECT_EQ(g->TextMatrix(1, 0), "1");
  bool roma = false;
  for (int r = 1; r < g->Rows(); ++r) roma = roma || g->TextMatrix(r, 1) == "H501";
  EXPECT_TRUE(roma);

  // A code of three characters: the message, and the list stays.
  control<QRadioButton>(f, "inmod_3")->click();
  // Choosing another kind of search empties the list. Two rows are the heading and one blank row,
  // the least the grid shows.
  EXPECT_EQ(g->Rows(), 2);
  forms::setControlText(f, "listanom", "H50");
  p.expectMsgBox("Il codice per il C.F. è composto da quattro lettere");
  forms::setControlText(f, "listanom", "H501");
  ric->click();
  EXPECT_EQ(g->Rows(), 2);
  EXPECT_EQ(g->TextMatrix(1, 2), "Roma");
  forms::setControlText(f, "listanom", "H50");
  // The refused text leaves the earlier result in place: Roma is still in row 1.
  ric->click();
  EXPECT_EQ(g->TextMatrix(1, 2), "Roma");
  p.expectMsgBox("Non esistono comuni con i criteri dati");
  // Four characters pass the length check, so the search runs and finds nothing. This time the
  // list is emptied, unlike after a refused text.
  forms::setControlText(f, "listanom", "Q000");
  ric->click();
  EXPECT_EQ(g->Rows(), 2);
  EXPECT_EQ(g->TextMatrix(1, 1), "");

  // Initials: an empty box searches "A"; nothing found has its own message.
  control<QRadioButton>(f, "inmod_1")->click();
  ric->click();
  EXPECT_EQ(forms::controlText(f, "listanom"), "A");
  // The same 438 names as in the picker's search for "A", plus the heading.
  EXPECT_EQ(g->Rows(), 439);
  p.expectMsgBox("Non esistono comuni con questa iniziale");
  forms::setControlText(f, "listanom", "QQ");
  ric->click();
  p.expectMsgBox("La sigla della provincia è composta da due lettere");
  // Back to the province search, where a single letter is refused before any query.
  control<QRadioButton>(f, "inmod_2")->click();
  forms::setControlText(f, "listanom", "R");
  ric->click();
  EXPECT_EQ(p.pending(), 0);
}

TEST(Comuni, EditorInsertsAndModifiesMunicipalities) {
  clientstest::Ufficio u;
  // The highest number is now 123, so the two insertions below get 124 and 125.
  u.cn().exec("INSERT INTO comuni (codcomu, descomu, codprov) VALUES ('0123', 'VECCHIO', 'QQ')");
  QWidget* f = forms::show("Comuni");
  auto* g = control<grid::FlexGrid>(f, "Grid1");
  auto* memorizza = control<QPushButton>(f, "modifi");
  ScriptedPrompter p;

  // Insertion: the search controls hide, the code box shows the plain number.
  control<QRadioButton>(f, "dinom_1")->click();
  EXPECT_TRUE(control<QWidget>(f, "listanom")->isHidden());
  EXPECT_TRUE(control<QWidget>(f, "fraTipoRicerca")->isHidden());
  EXPECT_EQ(forms::controlText(f, "cap"), "00000");
  forms::setControlText(f, "Comune", " NUOVA CITTA ");
  forms::setControlText(f, "prv", "RM");
  forms::setControlText(f, "Codcomux", "M998");
  p.expectMsgBox("Inserito nuovo comune").expectMsgBox("Inserito nuovo comune");
  memorizza->click();
  // During insertion the box shows the number without padding, while the row is stored under
  // "0124".
  EXPECT_EQ(forms::controlText(f, "codi"), "124");
  // The fields keep their values after the first insertion. The same name and tax code are
  // accepted twice, since only codcomu tells the rows apart.
  memorizza->click();  // a second row under the next code
  EXPECT_EQ(forms::controlText(f, "codi"), "125");
  const auto nuovo = u.cn().first("SELECT * FROM comuni WHERE codcomu = '0124'");
  ASSERT_TRUE(nuovo);
  EXPECT_EQ(nuovo->text("descomu"), "NUOVA CITTA");
  EXPECT_EQ(nuovo->text("codregi"), "12");
  EXPECT_EQ(nuovo->text("codista"), "000000");

  // A click while inserting copies nothing.
  control<QRadioButton>(f, "dinom_2")->click();
  control<QRadioButton>(f, "inmod_3")->click();
  forms::setControlText(f, "listanom", "M998");
  control<QPushButton>(f, "ric")->click();
  // Both new rows share M998, so the search gives two rows and the heading.
  ASSERT_EQ(g->Rows(), 3);
  control<QRadioButton>(f, "dinom_1")->click();
  p.expectMsgBox("Sei in inserimento");
  testsupport::clickCell(g, 1, 2);
  // Returning to insertion has emptied the code, and the refused click doesn't bring one in.
  EXPECT_EQ(forms::controlText(f, "codi"), "");

  // Modification: the row keeps its code, the region comes again from the province typed.
  control<QRadioButton>(f, "dinom_2")->click();
  // In modification the same click fills the fields, and the code now appears as stored, with its
  // leading zero.
  testsupport::clickCell(g, 1, 2);
  EXPECT_EQ(forms::controlText(f, "codi"), "0124");
  EXPECT_EQ(forms::controlText(f, "Comune"), "NUOVA CITTA");
  forms::setControlText(f, "Comune", "CITTA NUOVA");
  // Moving the row from RM to MI must change its region from 12 to 03. The editor keeps the
  // leading zero, while the quick insert turned "07" into "7".
  forms::setControlText(f, "prv", "MI");
  p.expectMsgBox("Eseguita modifica comuni");
  memorizza->click();
  const auto cambiato = u.cn().first("SELECT * FROM comuni WHERE codcomu = '0124'");
  EXPECT_EQ(cambiato->text("descomu"), "CITTA NUOVA");
  EXPECT_EQ(cambiato->text("codregi"), "03");

  // The code box decides which row is written. An empty code and one that matches no row are
  // refused with different messages, and neither turns into an insertion.
  forms::setControlText(f, "codi", "");
  p.expectMsgBox("Manca comune da modificare");
  memorizza->click();
  forms::setControlText(f, "codi", "7777");
  p.expectMsgBox("Non esiste il comune da modificare", ui::vbOK, "Ricerca per codice");
  memorizza->click();
  EXPECT_EQ(p.pending(), 0);
}

TEST(Comuni, EditorDecodesTheTaxCode) {
  clientstest::Ufficio u;
  QWidget* f = forms::show("Comuni");
  auto* risultato = control<QLabel>(f, "lblSfondo");
  EXPECT_EQ(forms::controlText(f, "anno"), "XXXXX");
  ScriptedPrompter p;
  // Both halves of the code are checked, so one click gives two messages in this order. The result
  // is then written all the same, with dashes.
  p.expectMsgBox("Caratteri 7-11 non hanno valori validi").expectMsgBox("Caratteri 12-15 non hanno valore valido");
  control<QPushButton>(f, "SSCommand1")->click();
  EXPECT_EQ(risultato->text(), "Nato a : ----\n\nIl : --\n\nSesso : --\n");

  // Each \b is a Backspace that removes one character already in the box. The small letters typed
  // after them must become capitals: "85A45" is then year 85, January, and day 45 - 40 = 5 of a
  // woman.
  testsupport::typeInto(control<QLineEdit>(f, "anno"), "\b\b\b\b\b85a45");
  testsupport::typeInto(control<QLineEdit>(f, "luogo"), "\b\b\b\bh501");
  control<QPushButton>(f, "SSCommand1")->click();
  EXPECT_EQ(risultato->text(), "Nato a : Roma (RM)\n\nIl : 5/Gennaio/1985\n\nSesso : Femminile\n");
  EXPECT_EQ(p.pending(), 0);
}
