/*
 * Drives the "Consulente" window, and the store functions behind it, against an office database
 * that each test builds afresh through Studio. A test sets boxes or clicks the grid, then compares
 * three places: the controls, the rows of Consulenti and the in-memory table of advisors. Message
 * boxes are answered by ScriptedPrompter, so an expected box and its answer must be queued before
 * the click that raises it; a closing `pending()` of 0 shows that none of the queued boxes was
 * left unshown. Changes made straight through SQL stand for another workstation or for data the
 * window itself would refuse.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "clients/Consulenti.h"
#include "clients/State.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "schema/Catalog.h"
#include "shell/State.h"
#include "tests/clients/Fixture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/SecondaPostazione.h"
#include "tests/support/Widgets.h"

using namespace clients;
using testsupport::Contains;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

const char* const kSuggerimentoFatture =
    "Il nominativo inserito può emettere fatture: è opportuno associarlo ad un nome dell'anagrafica per non avere "
    "documenti senza intestazione dell' emittente";

// Advisor 1 "Titolare" comes with the database; 2 Bianchi, 3 Verdi and 5 Neri are added, in
// the order 5, 3, 2 of `seque`.
struct Studio : clientstest::Ufficio {
  // Order 1 puts the holder ahead of Neri (20), Verdi (30) and Bianchi (40). A load that renumbers
  // by tens gives 10, 20, 30 and 40, so the three added advisors keep their values.
  Studio() {
    cn().exec("UPDATE Consulenti SET seque = 1 WHERE cod = 1");
    consulente(2, "Bianchi Carlo", 40, 3);
    consulente(3, "Verdi Paola", 30, 0);
    consulente(5, "Neri Luca", 20, 0);
  }
  // The fixed values are what later checks look for: 80.5 appears as "80,5", and "r1" and "Asset"
  // show whether a save kept the stored text. The default `aggnom` is an empty QVariant, meaning
  // no link to the registry. Mind the argument order: `seque` comes before `fattu` here, but after
  // it in the SQL.
  void consulente(qint64 cod, const QString& nome, qint64 seque, int fattu, const QVariant& aggnom = QVariant()) const {
    cn().exec("INSERT INTO Consulenti (cod, nome, funz, aggnom, tariint, tariest, fattu, pratica, lettera, seque, firma, "
              "NotaAsset, NotaAltri, riga1, riga2, riga3) "
              "VALUES (?, ?, 'Promotore', ?, 50, 80.5, ?, 'S', 0, ?, 'Firma', 'Asset', 'Altri', 'r1', 'r2', 'r3')",
              {cod, nome, aggnom, fattu, seque});
  }
  // The column name is spliced into the SQL because a name cannot be a bound parameter, so pass
  // plain literals. Reading "cod" this way doubles as an existence test: the result is invalid
  // once the row is gone.
  QVariant colonna(qint64 cod, const char* col) const {
    return cn().scalar(QString("SELECT %1 FROM Consulenti WHERE cod = ?").arg(col), {cod});
  }
};

grid::FlexGrid* griglia(QWidget* f) { return control<grid::FlexGrid>(f, "Grid1"); }

// Finds an advisor's grid row by the code in column 1, skipping the heading in row 0. Rows move
// whenever the list is reloaded or an order changes, so the tests search again before a click
// instead of keeping a row number. The result is -1 when the code is not listed.
int rigaDi(grid::FlexGrid* g, const QString& cod) {
  for (int r = 1; r < g->Rows(); ++r)
    if (g->TextMatrix(r, 1) == cod) return r;
  return -1;
}

}  // namespace

TEST(Consulenti, ListInOrderRenumberedByTens) {
  Studio u;
  shell::state().nomeUfficio = "Studio Prova";
  // Order 0 would place this row first, so a list that failed to leave it out would shift every
  // row checked below.
  u.cn().exec("INSERT INTO Consulenti (cod, nome, seque) VALUES (0, 'Nessuno', 0)");
  // Neri gets the empty fields because it lands in the middle of the list, with complete rows
  // before and after it.
  u.cn().exec("UPDATE Consulenti SET lettera = NULL, tariest = NULL WHERE cod = 5");
  QWidget* f = forms::show("Consulente");
  EXPECT_EQ(f->windowTitle(), "BRIXO -- Studio Prova         Inserimento modifica e cancellazione record");
  auto* g = griglia(f);
  ASSERT_EQ(g->Rows(), 5);  // code 0 is never listed
  const QStringList attese[] = {{"10", "1", "Titolare"}, {"20", "5", "Neri Luca"}, {"30", "3", "Verdi Paola"},
                                {"40", "2", "Bianchi Carlo"}};
  for (int r = 1; r <= 4; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(g->TextMatrix(r, c), attese[r - 1][c]);
  // Rates show a decimal comma and at least one decimal: 50 gives "50,0" and 80.5 gives "80,5",
  // while a missing rate is a bare "0".
  EXPECT_EQ(g->TextMatrix(2, 6), "50,0");
  EXPECT_EQ(g->TextMatrix(2, 7), "0");   // missing rate
  EXPECT_EQ(g->TextMatrix(2, 10), "0");  // missing letter code: the rest of the row still shows
  EXPECT_EQ(g->TextMatrix(2, 11), "Firma");
  EXPECT_EQ(g->TextMatrix(4, 7), "80,5");
  EXPECT_EQ(g->TextMatrix(4, 8), "3");
  EXPECT_EQ(g->TextMatrix(1, 12), QString::fromUtf8(schema::catalog::clients::kNotaAssetStandard));
  EXPECT_EQ(forms::controlText(f, "nure"), "Record trovati n.ro  4");
  // Bianchi is the fourth row and 4 x 10 is the order it already had, so the renumbering must
  // leave it at 40.
  EXPECT_EQ(u.colonna(2, "seque").toInt(), 40);
  EXPECT_FALSE(control<QWidget>(f, "fraNote")->isVisible());
  // The window opens in insert mode; selecting an advisor in the grid switches it to `inmod_2`,
  // the modify mode.
  EXPECT_TRUE(control<QRadioButton>(f, "inmod_1")->isChecked());
}

TEST(Consulenti, InsertTakesTheFirstFreeCodeAndChecksTheCodes) {
  Studio u;
  QWidget* f = forms::show("Consulente");
  auto* memorizza = control<QPushButton>(f, "modifi");
  ScriptedPrompter p;

  // A typed code plays no part; the new advisor gets 4 and comes last.
  forms::setControlText(f, "codstu", "77");
  forms::setControlText(f, "costu", "Gialli Anna");
  forms::setControlText(f, "tarstu", "12,5");
  // Text that is not a number is stored as rate 0 without any message.
  forms::setControlText(f, "tarfu", "abc");
  p.expectMsgBox("Inserito nuovo Consulente");
  memorizza->click();
  EXPECT_EQ(u.colonna(4, "nome").toString(), "Gialli Anna");
  EXPECT_DOUBLE_EQ(u.colonna(4, "tariint").toDouble(), 12.5);
  EXPECT_DOUBLE_EQ(u.colonna(4, "tariest").toDouble(), 0);
  // Text left empty is stored as a single blank, and the unset yes/no field as "N".
  EXPECT_EQ(u.colonna(4, "funz").toString(), " ");
  EXPECT_EQ(u.colonna(4, "pratica").toString(), "N");
  EXPECT_EQ(u.colonna(4, "firma").toString(), " ");
  EXPECT_EQ(griglia(f)->TextMatrix(5, 2), "Gialli Anna");
  // Fifth in the list, hence 5 x 10, although its code is 4: position follows the order and not
  // the code.
  EXPECT_EQ(griglia(f)->TextMatrix(5, 0), "50");
  EXPECT_EQ(forms::controlText(f, "costu"), "");  // the reload empties the boxes

  // Invoice code already held (advisor 2 holds 3), letter code 10, an empty name: nothing stored.
  forms::setControlText(f, "costu", "Rosa Piero");
  forms::setControlText(f, "fattu", "3");
  p.expectMsgBox("Esiste già un Consulente con quel codice abil. fatture !");
  memorizza->click();
  DatiConsulente lettera10;  // the box takes one character; the store checks the code all the same
  lettera10.costu = "Rosa Piero";
  lettera10.lettere = "10";
  p.expectMsgBox("Codice per lettera max 9");
  EXPECT_FALSE(inserisciConsulente(lettera10));
  forms::setControlText(f, "costu", "");
  p.expectMsgBox("Manca il nome del Consulente");
  memorizza->click();
  // Still the four advisors of the fixture plus code 4, so none of the three refusals left a row
  // behind.
  EXPECT_EQ(u.cn().scalar("SELECT COUNT(*) FROM Consulenti").toInt(), 5);

  // Invoice code 4 without a registry link: stored, the hint, then the question.
  forms::setControlText(f, "costu", "Rosa Piero");
  forms::setControlText(f, "fattu", "4");
  forms::setControlText(f, "prati", QString::fromUtf8("Sì"));
  p.expectMsgBox(kSuggerimentoFatture)
      .expectMsgBox("Inserito Consulente abilitato ad emettere fatture\r\rVuoi inserire note in fatture ?", ui::vbNo);
  memorizza->click();
  // Codes 1 to 5 are now taken, so the new advisor is 6; the 4 here is its invoice code, which is
  // checked for duplicates separately.
  EXPECT_EQ(u.colonna(6, "fattu").toInt(), 4);
  EXPECT_EQ(u.colonna(6, "pratica").toString(), "S");
  // Several advisors may share invoice code 0, and a linked one gets no hint.
  forms::setControlText(f, "costu", "Blu Marta");
  forms::setControlText(f, "agga", "12");
  forms::setControlText(f, "fattu", "5");
  p.expectMsgBox(Contains("Inserito Consulente abilitato"), ui::vbYes);
  memorizza->click();
  EXPECT_EQ(u.colonna(7, "aggnom").toInt(), 12);

  // In memory: every advisor by the list order, then the closing row.
  const auto& t = state().tabellaConsulenti;
  // Seven advisors, codes 1 to 7, plus the closing row "9999".
  ASSERT_EQ(t.size(), 8u);
  EXPECT_EQ(t.front().nome, "Titolare");
  EXPECT_EQ(t.back().cod, "9999");
  EXPECT_EQ(t.back().nome, "XXXX");
  EXPECT_EQ(p.pending(), 0);
}

TEST(Consulenti, InsertRefusedWhenEveryCodeIsTaken) {
  Studio u;
  // Together with the fixture's 2, 3 and 5 this fills the codes from 2 to 299. Code 5 is skipped
  // because a second row with it would break the key.
  for (int c = 4; c <= 299; ++c)
    if (c != 5) u.cn().exec("INSERT INTO Consulenti (cod, nome, seque) VALUES (?, 'X', ?)", {c, c});
  // Done in SQL because the window refuses to delete code 1. It leaves 298 advisors, one below the
  // grid's limit, and a gap at code 1 that the insert further down does not fill.
  u.cn().exec("DELETE FROM Consulenti WHERE cod = 1");
  QWidget* f = forms::show("Consulente");
  ScriptedPrompter p;
  EXPECT_EQ(forms::controlText(f, "nure"), "Record trovati n.ro  298");
  // Two more rows make 300 advisors against a grid limit of 299. Their high order puts them at the
  // end, so the row cut off is one of these.
  u.cn().exec("INSERT INTO Consulenti (cod, nome, seque) VALUES (300, 'Y', 99999), (301, 'Z', 99999)");
  p.expectMsgBox("Caricato il max consentito dalla griglia");
  control<QPushButton>(f, "ric")->click();
  EXPECT_EQ(forms::controlText(f, "nure"), "Record trovati n.ro  299");
  EXPECT_EQ(griglia(f)->Rows(), 300);

  forms::setControlText(f, "costu", "Ultimo");
  // One click raises two boxes: the insert is refused, then the list is loaded again and meets the
  // grid limit a second time.
  p.expectMsgBox("Superati 299 Consulenti Titolari. Nessun inserimento");
  p.expectMsgBox("Caricato il max consentito dalla griglia");
  control<QPushButton>(f, "modifi")->click();
  EXPECT_EQ(p.pending(), 0);
}

TEST(Consulenti, SelectingShowsTheLinkedNameAndModifies) {
  Studio u;
  u.nome(12, "BIANCHI", "CARLO");
  u.cn().exec("UPDATE nomi SET dana = '1970-03-04', citta = 'ROMA', codfis = 'BNCCRL70C04H501X', attiv = 2 WHERE cnom = 12");
  // The blanks around the description check that it is trimmed before it is shown; the name
  // reaches it through `attiv` = 2.
  u.cn().exec("INSERT INTO Attper (cod, descr, seque) VALUES (2, ' Tennis ', 10)");
  u.cn().exec("UPDATE Consulenti SET aggnom = 12 WHERE cod = 2");
  u.cn().exec("UPDATE Consulenti SET aggnom = 999 WHERE cod = 3");
  QWidget* f = forms::show("Consulente");
  auto* g = griglia(f);
  ScriptedPrompter p;

  testsupport::clickCell(g, rigaDi(g, "2"), 2);
  EXPECT_TRUE(control<QRadioButton>(f, "inmod_2")->isChecked());
  // The code box is locked while modifying, since the code identifies the row to be updated.
  EXPECT_FALSE(control<QLineEdit>(f, "codstu")->isEnabled());
  EXPECT_EQ(forms::controlText(f, "codstu"), "2");
  EXPECT_EQ(forms::controlText(f, "costu"), "Bianchi Carlo");
  EXPECT_EQ(forms::controlText(f, "tarfu"), "80,5");
  EXPECT_EQ(forms::controlText(f, "prati"), QString::fromUtf8("Sì"));
  EXPECT_EQ(state().codNomeCorrente, 12);
  EXPECT_EQ(forms::controlText(f, "code"), "12");
  EXPECT_EQ(forms::controlText(f, "Cogno"), "BIANCHI");
  EXPECT_EQ(forms::controlText(f, "danas"), "04/03/1970");
  EXPECT_EQ(forms::controlText(f, "ACTI"), "Tennis");
  EXPECT_EQ(control<QPlainTextEdit>(f, "txtNotaAltri")->toPlainText(), "Altri");

  // A link to a missing name: the frame stays empty, the current name is still that number.
  testsupport::clickCell(g, rigaDi(g, "3"), 2);
  EXPECT_EQ(state().codNomeCorrente, 999);
  EXPECT_EQ(forms::controlText(f, "Cogno"), "");

  // Modification: an empty link keeps the stored one; invoice code 0 empties the three lines.
  forms::setControlText(f, "costu", "Verdi Paola Maria");
  // Emptying the box does not remove the link: the stored 999 must survive the save.
  forms::setControlText(f, "agga", "");
  // The point separates thousands and the comma decimals, so this must be stored as 1234.5.
  forms::setControlText(f, "tarstu", "1.234,50");
  p.expectMsgBox("Eseguita modifica");
  control<QPushButton>(f, "modifi")->click();
  EXPECT_EQ(u.colonna(3, "nome").toString(), "Verdi Paola Maria");
  EXPECT_EQ(u.colonna(3, "aggnom").toInt(), 999);
  EXPECT_DOUBLE_EQ(u.colonna(3, "tariint").toDouble(), 1234.5);
  EXPECT_EQ(u.colonna(3, "riga1").toString(), "");
  // A successful save leaves no advisor loaded, which the code box shows as "0"; the next
  // modification needs a new selection.
  EXPECT_EQ(forms::controlText(f, "codstu"), "0");

  // Advisor 2 keeps its invoice code 3 without a check; another code held elsewhere is refused.
  testsupport::clickCell(g, rigaDi(g, "2"), 2);
  forms::setControlText(f, "fustu", "Socio");
  p.expectMsgBox("Eseguita modifica");
  control<QPushButton>(f, "modifi")->click();
  // With a non-zero invoice code the three lines are kept, unlike advisor 3 above, whose code is
  // 0.
  EXPECT_EQ(u.colonna(2, "riga1").toString(), "r1");
  EXPECT_EQ(u.colonna(2, "funz").toString(), "Socio");
  testsupport::clickCell(g, rigaDi(g, "5"), 2);
  forms::setControlText(f, "fattu", "3");
  p.expectMsgBox("Esiste già un Consulente con quel codice abil. fatture !");
  control<QPushButton>(f, "modifi")->click();
  EXPECT_EQ(u.colonna(5, "fattu").toInt(), 0);
  EXPECT_EQ(forms::controlText(f, "fattu"), "3");  // what was typed stays

  // Portfolios forbid "No"; no advisor loaded; a code without a row.
  u.portafoglio(1, "Conto A", 5);
  u.portafoglio(2, "Conto B", 5);
  // Neri's own invoice code goes back first; otherwise the duplicate left by the refused save
  // would still be in the box and could stop the save before the portfolio check.
  forms::setControlText(f, "fattu", "0");
  forms::setControlText(f, "prati", "No");
  p.expectMsgBox("Esistono 2 portafogli collegati a questo consulente!\r\nModifica non accettata.");
  control<QPushButton>(f, "modifi")->click();
  // Choosing the mode by hand, without picking a row, drops the advisor that was loaded, so the
  // next save has nothing to modify.
  control<QRadioButton>(f, "inmod_2")->click();
  p.expectMsgBox("Manca Consulente da modificare");
  control<QPushButton>(f, "modifi")->click();
  // The grid was filled earlier and still lists code 3, so the click below works and the missing
  // row is noticed at the save.
  u.cn().exec("DELETE FROM Consulenti WHERE cod = 3");
  testsupport::clickCell(g, rigaDi(g, "3"), 2);
  forms::setControlText(f, "prati", QString::fromUtf8("Sì"));
  p.expectMsgBox("Non esiste il nome  da modificare", ui::vbOK, "Ricerca per codice");
  control<QPushButton>(f, "modifi")->click();
  EXPECT_EQ(p.pending(), 0);
}

TEST(Consulenti, EntryRules) {
  Studio u;
  QWidget* f = forms::show("Consulente");
  ScriptedPrompter p;
  auto* tarstu = control<QLineEdit>(f, "tarstu");
  tarstu->clear();
  // The typed point becomes a comma and the letter is dropped as the keys arrive; leaving the box
  // then completes the two decimals, "12,5" to "12,50".
  testsupport::typeInto(tarstu, "12.5x");
  EXPECT_EQ(tarstu->text(), "12,5");
  forms::call(f, "tarstu_LostFocus");
  EXPECT_EQ(tarstu->text(), "12,50");
  forms::setControlText(f, "fattu", "a");
  p.expectMsgBox("Valore non numerico per abilitazione fatture");
  forms::call(f, "fattu_LostFocus");
  EXPECT_EQ(forms::controlText(f, "fattu"), "0");
  // An empty box counts as not numeric too: the message appears and the value returns to "0".
  forms::setControlText(f, "lettere", "");
  p.expectMsgBox("Valore non numerico per abilitazione lettere");
  forms::call(f, "lettere_Validate");
  EXPECT_EQ(forms::controlText(f, "lettere"), "0");
  EXPECT_EQ(p.pending(), 0);
}

TEST(Consulenti, DeletionRefusedWhileReferredTo) {
  Studio u;
  u.consulente(6, "Gialli Anna", 50, 0);
  u.portafoglio(1, "Conto Bianchi", 2);
  u.portafoglio(2, "Conto A", 3);
  u.portafoglio(3, "Conto B", 3);
  u.appuntamento(5, {2024, 5, 17});
  u.attivita(6, {2024, 6, 3});
  u.attivita(6, {2024, 6, 4});
  QWidget* f = forms::show("Consulente");
  auto* g = griglia(f);
  ScriptedPrompter p;

  // Advisors 2 and 5 have a single reference, which the refusal names by title or date; 3 and 6
  // have two, which gives the general wording. The missing combinations for appointments and
  // activities follow the loop.
  struct Caso {
    const char* cod;
    const char* domanda;
    const char* rifiuto;
  } casi[] = {
      {"2", "Vuoi veramente cancellare: Bianchi Carlo?",
       "Il consulente gestisce il portafoglio: Conto Bianchi\r\nCancellazione non possibile!"},
      {"3", "Vuoi veramente cancellare: Verdi Paola?",
       "Il consulente gestisce più portafogli. Cancellazione non possibile!"},
      {"5", "Vuoi veramente cancellare: Neri Luca?",
       "Per il consulente è memorizzato un appuntamento in data: 17/05/2024\r\nCancellazione non possibile!"},
      {"6", "Vuoi veramente cancellare: Gialli Anna?",
       "Per il consulente sono presenti più attività. Cancellazione non possibile!"},
  };
  for (const Caso& c : casi) {
    // The references are looked up after the user says yes, so each refused deletion takes two
    // boxes, in this order.
    p.expectMsgBox(c.domanda, ui::vbYes).expectMsgBox(c.rifiuto);
    testsupport::doubleClickCell(g, rigaDi(g, c.cod), 2);
    EXPECT_TRUE(u.colonna(QString(c.cod).toLongLong(), "cod").isValid()) << c.cod;
  }
  u.appuntamento(5, {2024, 5, 18});
  p.expectMsgBox("Vuoi veramente cancellare: Neri Luca?", ui::vbYes)
      .expectMsgBox("Per il consulente sono presenti più appuntamenti. Cancellazione non possibile!");
  testsupport::doubleClickCell(g, rigaDi(g, "5"), 2);
  // Going from two activities to one must change the refusal from the general wording to the one
  // with the date.
  u.cn().exec("DELETE FROM Attivita");
  u.attivita(6, {2024, 6, 3});
  p.expectMsgBox("Vuoi veramente cancellare: Gialli Anna?", ui::vbYes)
      .expectMsgBox("Per il consulente è memorizzata un'attività in data: 03/06/2024\r\nCancellazione non possibile!");
  testsupport::doubleClickCell(g, rigaDi(g, "6"), 2);
  EXPECT_EQ(p.pending(), 0);
}

TEST(Consulenti, DeletionOfAFreeAdvisorButNeverOfTheHolder) {
  Studio u;
  QWidget* f = forms::show("Consulente");
  auto* g = griglia(f);
  ScriptedPrompter p;
  // Fills the in-memory table before the deletion, so the loop below can show that the deletion
  // also took advisor 3 out of it.
  caricaConsulenti();

  p.expectMsgBox("Vuoi veramente cancellare: Verdi Paola?", ui::vbNo);
  testsupport::doubleClickCell(g, rigaDi(g, "3"), 2);
  EXPECT_TRUE(u.colonna(3, "cod").isValid());

  // Mandates play no part in the deletion.
  p.expectMsgBox("Vuoi veramente cancellare: Verdi Paola?", ui::vbYes);
  testsupport::doubleClickCell(g, rigaDi(g, "3"), 2);
  EXPECT_FALSE(u.colonna(3, "cod").isValid());
  EXPECT_EQ(rigaDi(g, "3"), -1);
  for (const ConsulenteInMemoria& c : state().tabellaConsulenti) EXPECT_NE(c.cod, "3");
  // Codes 1, 2 and 5 remain, so a deleted code becomes the lowest free one and will be given out
  // again.
  EXPECT_EQ(codiceLiberoConsulente(), 3);

  // The office holder, which the rest of the program requires, stays.
  p.expectMsgBox("Il Consulente Titolare (codice 1) è richiesto dal programma!\r\nCancellazione non possibile!");
  // No question is queued here: the refusal for code 1 comes before the user is asked anything.
  // The same holds for the row that has disappeared, below.
  testsupport::doubleClickCell(g, rigaDi(g, "1"), 2);
  EXPECT_TRUE(u.colonna(1, "cod").isValid());

  // A row whose advisor another workstation deleted meanwhile.
  u.cn().exec("DELETE FROM Consulenti WHERE cod = 5");
  p.expectMsgBox("Non esiste il nome da cancellare", ui::vbOK, "Ricerca per codice");
  testsupport::doubleClickCell(g, rigaDi(g, "5"), 2);
  EXPECT_EQ(p.pending(), 0);
}

// A deletion refused because another workstation holds the file says so with the busy text
// every window shows, not a bare error number.
TEST(Consulenti, ABusyFileIsToldWithTheBusyText) {
  Studio u;
  QWidget* f = forms::show("Consulente");
  auto* g = griglia(f);
  ScriptedPrompter p;
  {
    testsupport::SecondaPostazione altra(shell::state().percorsoDbBrixo, "UPDATE Consulenti SET funz = funz");
    // The other workstation keeps its write open while the deletion runs. This fixture does not
    // set the longer busy wait used by the tests on shared access, so the deletion gives up
    // instead of waiting its turn.
    altra.tieni(1500);
    // The text stops at "318" on purpose: the last digit of the error number is left open, so 3186
    // matches as well as its neighbours.
    p.expectMsgBox("Vuoi veramente cancellare: Verdi Paola?", ui::vbYes)
        .expectMsgBox(Contains("Data base occupato da altro utente: operazione non eseguibile. errore n. 318"));
    testsupport::doubleClickCell(g, rigaDi(g, "3"), 2);
    EXPECT_EQ(p.pending(), 0);
    // Waits for the other workstation to finish before the row is read again.
    altra.attendi();
  }
  EXPECT_TRUE(u.colonna(3, "cod").isValid());
}

TEST(Consulenti, TypedOrderMovesAnAdvisor) {
  Studio u;
  QWidget* f = forms::show("Consulente");
  auto* g = griglia(f);
  ScriptedPrompter p;
  // Rows: Titolare, Neri, Verdi, Bianchi. The third becomes 15: second place.
  testsupport::currentCell(g, 3, 0);
  // A backslash followed by 15. The cell held 30 and must end as 15, not as 3015.
  testsupport::typeInto(g, "\\15");
  // Leaving the grid is what stores the typed order. The reload then sorts 10, 15, 20, 40 and
  // renumbers them by tens.
  forms::call(f, "Grid1_LostFocus");
  EXPECT_EQ(u.colonna(3, "seque").toInt(), 15);
  control<QPushButton>(f, "ric")->click();
  EXPECT_EQ(g->TextMatrix(2, 2), "Verdi Paola");
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(g->TextMatrix(r, 0), QString::number(r * 10));

  // A letter keeps the edit open until it is a number; a key outside "Nr." only beeps.
  testsupport::currentCell(g, 1, 0);
  testsupport::typeInto(g, "a");
  // The move itself shows nothing; the box comes with the next key, which is why it is queued
  // after this line. The current cell then returns to row 1, where the edit is still open.
  testsupport::currentCell(g, 2, 0);
  p.expectMsgBox("Sequenza non numerica");
  testsupport::typeInto(g, "1");
  EXPECT_EQ(g->Row(), 1);
  testsupport::typeInto(g, "\\99");
  forms::call(f, "Grid1_LostFocus");
  EXPECT_EQ(u.colonna(1, "seque").toInt(), 99);
  testsupport::currentCell(g, 2, 2);
  testsupport::typeInto(g, "5");
  EXPECT_EQ(g->TextMatrix(2, 2), "Verdi Paola");
  EXPECT_EQ(p.pending(), 0);
}

TEST(Consulenti, FooterNotes) {
  Studio u;
  QWidget* f = forms::show("Consulente");
  auto* fra = control<QGroupBox>(f, "fraNote");
  auto* asset = control<QPlainTextEdit>(f, "txtNotaAsset");
  ScriptedPrompter p;
  testsupport::clickCell(griglia(f), 2, 2);  // Neri
  control<QPushButton>(f, "SSC_NoteAltri")->click();
  EXPECT_TRUE(fra->isVisible());
  EXPECT_EQ(fra->title(), "Nota pie' pagina per altre stampe");
  // The standard text exists for the asset note alone, so the restore button is hidden while the
  // other note is shown.
  EXPECT_FALSE(control<QWidget>(f, "SSC_Ripristina")->isVisible());
  control<QPushButton>(f, "noteAsset")->click();
  EXPECT_EQ(fra->title(), "Nota pie' pagina per stampa Asset");
  EXPECT_TRUE(asset->isVisible());
  EXPECT_EQ(asset->toPlainText(), "Asset");

  p.expectMsgBox("Vuoi ripristinare la nota standard?", ui::vbNo);
  control<QPushButton>(f, "SSC_Ripristina")->click();
  EXPECT_EQ(asset->toPlainText(), "Asset");
  EXPECT_EQ(ui::defaultButtonOf(p.lastStyle()), 1);
  p.expectMsgBox("Vuoi ripristinare la nota standard?", ui::vbYes);
  control<QPushButton>(f, "SSC_Ripristina")->click();
  // Restoring changes the box and not the database; the row gets the standard text with the save
  // further down.
  EXPECT_EQ(asset->toPlainText().size(), 434);
  control<QPushButton>(f, "SSC_Nascondi")->click();
  EXPECT_FALSE(fra->isVisible());

  forms::call(f, "SSC_NoteAltri_Click");
  control<QPlainTextEdit>(f, "txtNotaAltri")->setPlainText("   ");
  p.expectMsgBox("Eseguita modifica");
  control<QPushButton>(f, "modifi")->click();
  EXPECT_EQ(u.colonna(5, "NotaAsset").toString(), QString::fromUtf8(schema::catalog::clients::kNotaAssetStandard));
  EXPECT_EQ(u.colonna(5, "NotaAltri").toString(), " ");
  // Note 1 is the one for other prints, stored as a single blank because only spaces were typed.
  // An unknown note number and an advisor without a row both give "0".
  EXPECT_EQ(noteConsulente(5, 1), " ");
  EXPECT_EQ(noteConsulente(5, 2), "0");
  EXPECT_EQ(noteConsulente(42, 0), "0");
  // Saving also closes the notes frame, which had been reopened above.
  EXPECT_FALSE(fra->isVisible());
  EXPECT_EQ(p.pending(), 0);
}
