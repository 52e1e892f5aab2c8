/*
 * Drives the card for entering, changing and deleting names, with its envelope dialog, as a user
 * would: a test opens the form by name, presses and fills controls by name, then reads back
 * fields, grid cells, table rows and global state. Message boxes are queued on a ScriptedPrompter
 * before the press that raises them, and pending() at 0 shows that the queue was used up. Fixtures
 * such as Registro or Buste supply the office and its database. The envelope tests print to PDF
 * and read it back with pdftotext and pdfinfo, which must be on the path. Shell state, the
 * document opener and the printer check are shared by the whole process, so tests set or restore
 * them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/sample/Anagrafica.h"
#include "clients/Recapiti.h"
#include "clients/State.h"
#include "mandates/Incarichi.h"
#include "platform/forms/Entry.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/Printer.h"
#include "platform/process/Process.h"
#include "shell/Hooks.h"
#include "shell/MenuNavigazione.h"
#include "shell/State.h"
#include "tests/clients/Registro.h"
#include "tests/support/Installation.h"
#include "tests/support/ScriptedPrompter.h"

using namespace clients;
using namespace clientstest;
using testsupport::Contains;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

QWidget* apriNomins() {
  eventi();
  return forms::show("Nomins");
}

// Row 0 holds the headers, so reading starts at 1. Rows without a code are skipped: a blank row
// and a row whose name was just deleted both leave no entry, and an empty result means no name is
// listed.
QStringList codici(QWidget* f) {
  QStringList out;
  auto* g = griglia(f);
  for (int r = 1; r < g->Rows(); ++r)
    if (!g->TextMatrix(r, 1).isEmpty()) out << g->TextMatrix(r, 1);
  return out;
}

// The text put in place of %1 must match to the blank: a person goes in as surname, two blanks and
// name ("Rossi  Mario"), a company as its bare name ("Alfa Srl").
const QString kOfferta = "Non esiste nessun incarico per il nominativo \"%1\".\r\nVuoi inserirlo adesso?";

// `n` names with codes 1 to n (surname "Cognome0001" ...), in one statement.
void moltiNomi(Registro& u, int n) {
  // With n = 3 the recursion starts at 1, adds 2 and 3, and stops because 3 < 3 is false; the
  // starting row is there whatever n is, so n must be at least 1. The surname is padded to four
  // digits so that order by surname equals order by code up to 9999.
  u.cn().exec("WITH RECURSIVE k(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM k WHERE x < ?) "
              "INSERT INTO nomi (cnom, cog, nom, nodi, prof, attiv, TipoClass) "
              "SELECT x, printf('Cognome%04d', x), ' ', 'N', 1, 0, 2 FROM k",
              {n});
}

}  // namespace

TEST(Nomins, OpensInModifyModeAndInsertModeHidesTheSearches) {
  Registro u;
  u.persona(7, "Rossi", "Mario");
  // Set before the form is opened because the window title carries the office name.
  shell::state().nomeUfficio = "Studio Prova";
  QWidget* f = apriNomins();
  EXPECT_EQ(f->windowTitle(), "BRIXO -- Studio Prova -- NOMI: Inserimento modifica e cancellazione nomi");
  // The two option pairs used throughout: inmod_1 is insert and inmod_2 modify, dinom_1 is company
  // and dinom_2 person.
  EXPECT_TRUE(control<QRadioButton>(f, "inmod_2")->isChecked());
  EXPECT_TRUE(control<QRadioButton>(f, "dinom_2")->isChecked());
  EXPECT_EQ(testo(f, "nure"), "");
  EXPECT_EQ(testo(f, "txtcodNome"), "0");
  EXPECT_EQ(griglia(f)->Cols(), 9);
  EXPECT_EQ(griglia(f)->TextMatrix(0, 8), "codClass");
  EXPECT_EQ(control<QPushButton>(f, "SSC_tutti")->toolTip(), "Ricerca nome per gruppo caratteri consecutivi");
  const char* ricerca[] = {"sin", "percod", "pernom", "des", "perstr", "desTutti", "SSC_tutti", "listanom", "Cmprat"};
  premi(f, "inmod_1");
  // isHidden() reads the control's own hidden flag, whereas isVisible() would also depend on
  // whether its parents are shown.
  for (const char* c : ricerca) EXPECT_TRUE(control<QWidget>(f, c)->isHidden()) << c;
  // Another view asks for a name while the card is inserting: refused, nothing loaded.
  ScriptedPrompter p;
  p.expectMsgBox("Sei in inserimento");
  forms::setControlText(f, "listanom", "7");
  // The handler is called by name because the button percod is itself hidden while the card is in
  // insert mode.
  forms::call(f, "percod_Click");
  EXPECT_EQ(testo(f, "code"), "");
  premi(f, "inmod_2");
  for (const char* c : ricerca) EXPECT_FALSE(control<QWidget>(f, c)->isHidden()) << c;
  EXPECT_EQ(p.pending(), 0);
}

TEST(Nomins, CodeSearchLoadsTheNameOrListsItAloneWithoutItsProfession) {
  Registro u;
  u.persona(7, "Rossi", "Mario", 2);
  u.persona(8, "Verdi", "Ugo", 44);  // no such profession
  QWidget* f = apriNomins();
  carica(f, 7);
  auto* g = griglia(f);
  EXPECT_EQ(codici(f), QStringList{"7"});
  EXPECT_EQ(g->TextMatrix(1, 4), "Medico");
  EXPECT_EQ(g->TextMatrix(1, 8), "1");
  // The code search writes "nomi" in small letters, the list searches "Nomi" with a capital. The
  // comparisons are exact, so the first letter also tells which search wrote the label.
  EXPECT_EQ(testo(f, "nure"), "nomi trovati n.ro  1");
  EXPECT_EQ(testo(f, "Cogno"), "Rossi");
  EXPECT_EQ(testo(f, "code"), "7");
  EXPECT_EQ(state().codNomeCorrente, 7);

  ScriptedPrompter p;
  p.expectMsgBox("Professione errata o mancante", ui::vbOK, "Brixo");
  carica(f, 8);
  EXPECT_EQ(codici(f), QStringList{"8"});
  EXPECT_EQ(g->TextMatrix(1, 2), "Verdi Ugo");
  // Name 8 points to a profession that has no row. The grid still lists the name, with profession
  // and class left blank, but the card is not filled.
  EXPECT_EQ(g->TextMatrix(1, 4), "");
  EXPECT_EQ(g->TextMatrix(1, 8), "");
  EXPECT_EQ(testo(f, "nure"), "nomi trovati n.ro  1");  // as the search before left it
  EXPECT_EQ(testo(f, "code"), "");
  EXPECT_EQ(testo(f, "Cogno"), "");
  // 0 means that no name is loaded. Code 7 from the search before must not stay here, or the next
  // action on the card would work on Rossi.
  EXPECT_EQ(state().codNomeCorrente, 0);

  p.expectMsgBox("Non esistono nomi con codice 12", ui::vbOK, "Ricerca per codice");
  carica(f, 12);
  EXPECT_TRUE(codici(f).isEmpty());
  // The search by string on a registry with no name but the reserved one: the count 0, silently.
  u.cn().exec("DELETE FROM nomi");
  u.persona(99999, "Riservato", " ");
  scrivi(f, "listanom", "ROSS");
  premi(f, "perstr");
  EXPECT_EQ(testo(f, "nure"), "Nomi trovati n.ro  0");
  EXPECT_EQ(p.pending(), 0);
}

TEST(Nomins, TheFullListAsksAboveAThousandNames) {
  // The reserved row counts towards the limit: 999 names plus it make 1000 and load at once, 1000
  // names plus it make 1001 and raise the question. Answering No leaves the grid empty and clears
  // the card, while the label is left alone.
  struct Caso {
    int nomi;
    bool domanda;
    int risposta;
    QString conteggio;
    int righe;
  };
  const std::vector<Caso> casi = {
      {999, false, 0, "Nomi trovati n.ro  1000", 1000},  // with the reserved row: 1000, no question
      {1000, true, ui::vbNo, "nomi trovati n.ro  1", 0},  // the count label keeps the previous search
      {1000, true, ui::vbYes, "Nomi trovati n.ro  1001", 1001},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nomi);
    Registro u;
    moltiNomi(u, c.nomi);
    u.persona(99999, "Riservato", " ");
    QWidget* f = apriNomins();
    // Loading name 1 first gives the label an earlier count to keep and the card a code to lose,
    // which is what the No case checks.
    carica(f, 1);
    ScriptedPrompter p;
    if (c.domanda)
      p.expectMsgBox("I record da caricare superano i 1000\r\nPotrebbero occorrere anche alcuni minuti\r\nContinuare?",
                     c.risposta);
    premi(f, "SSC_tutti");
    EXPECT_EQ(testo(f, "nure"), c.conteggio);
    EXPECT_EQ(testo(f, "code"), "");
    const QStringList trovati = codici(f);
    // The size is asserted before the ends are read, since first() and last() need a list that is
    // not empty; the case with 0 rows skips them for the same reason.
    ASSERT_EQ(trovati.size(), c.righe);
    if (c.righe > 0) {
      // The list runs by surname: "Cognome0001" has code 1 and comes first, "Riservato" has 99999
      // and comes after every "Cognome".
      EXPECT_EQ(trovati.first(), "1");
      EXPECT_EQ(trovati.last(), "99999");
      auto* g = griglia(f);
      // The full list leaves the class column blank, unlike the search by code. ASSERT ends the
      // test at the first wrong row instead of reporting up to a thousand.
      for (int r = 1; r < g->Rows(); ++r) ASSERT_EQ(g->TextMatrix(r, 8), "") << r;
    }
    // The wait cursor must be gone on each path: loaded without a question, refused, and loaded
    // after Yes.
    EXPECT_FALSE(ui::hourglass());
    EXPECT_EQ(p.pending(), 0);
  }
}

// The steps share one card and one registry, and each starts from what the step before left. The
// codes 1 and 2 expected in the messages follow from the order of the two inserts, so steps cannot
// be swapped or dropped alone.
TEST(Nomins, SavingInBothModes) {
  Registro u;
  ScriptedPrompter p;
  QWidget* f = apriNomins();
  // A refused insert asks nothing about mandates.
  premi(f, "inmod_1");
  p.expectMsgBox("Manca nome o Ditta");
  premi(f, "modifi");
  // Stored: the code on the card and in txtcodNome, then the offer of a first mandate.
  scrivi(f, "Cogno", "Rossi");
  scrivi(f, "nome", "Mario");
  p.expectMsgBox("Inserito nome 1");
  p.expectMsgBox(kOfferta.arg("Rossi  Mario"), ui::vbNo);
  premi(f, "modifi");
  // lastStyle() belongs to the box shown last, here the mandate offer. Its default is the second
  // button, No, so that a stray Enter does not open a mandate.
  EXPECT_EQ(p.lastStyle(), ui::vbYesNo | ui::vbDefaultButton2);
  EXPECT_EQ(testo(f, "code"), "1");
  EXPECT_EQ(testo(f, "txtcodNome"), "1");
  EXPECT_EQ(u.riga(1).value("cog").toString(), "Rossi");
  // After a No the card stays open with the stored name; a Yes closes it, as the test of the
  // mandate offer shows.
  EXPECT_FALSE(chiusa("Nomins"));
  // A second save of the same card is refused.
  p.expectMsgBox("Non si può inserire un nome che ha un codice");
  premi(f, "modifi");

  // "Modifica" with no name loaded: No to storing, then the question whether to clear.
  premi(f, "inmod_2");
  // No comes first because it keeps "Verdi" on the card, and Yes second because it empties the
  // field for the step that follows.
  for (int risposta : {ui::vbNo, ui::vbYes}) {
    scrivi(f, "Cogno", "Verdi");
    p.expectMsgBox("Stai in modifica.\r\nVuoi comunque memorizzare i dati immessi?", ui::vbNo);
    p.expectMsgBox("Vuoi cancellare i dati immessi?", risposta);
    premi(f, "modifi");
    EXPECT_EQ(ui::defaultButtonOf(p.lastStyle()), 1);
    EXPECT_EQ(testo(f, "Cogno"), risposta == ui::vbYes ? "" : "Verdi");
  }
  // Yes stores what was typed as a new name.
  scrivi(f, "Cogno", "Verdi");
  scrivi(f, "nome", "Ugo");
  p.expectMsgBox("Stai in modifica.\r\nVuoi comunque memorizzare i dati immessi?", ui::vbYes);
  p.expectMsgBox("Inserito nome 2");
  p.expectMsgBox(kOfferta.arg("Verdi  Ugo"), ui::vbNo);
  premi(f, "modifi");
  // Storing from modify mode switches the card to insert mode and leaves the new code on it. That
  // is why inmod_2 is pressed again before name 1 is loaded: searches are refused while inserting.
  EXPECT_TRUE(control<QRadioButton>(f, "inmod_1")->isChecked());
  EXPECT_EQ(testo(f, "code"), "2");
  EXPECT_EQ(u.riga(2).value("nom").toString(), "Ugo");
  // A loaded name is rewritten.
  premi(f, "inmod_2");
  carica(f, 1);
  scrivi(f, "tele", "06 123");
  p.expectMsgBox("Eseguita modifica");
  premi(f, "modifi");
  EXPECT_EQ(u.riga(1).value("tel").toString(), "06 123");
  EXPECT_EQ(p.pending(), 0);
}

// The sex typed as a woman's card is filled in: a click into "Sesso" (it shows "M"), "f" typed,
// Tab. Before, the list swallowed the letter, the card stayed "M" and the tax code was a man's;
// now the letter chooses its entry, small or capital, as in a list.
TEST(Nomins, TheSexTypedIntoItsListIsStored) {
  Registro u;
  ScriptedPrompter p;
  QWidget* f = apriNomins();
  // Keyboard focus exists only inside the active window. Without this the click would not give the
  // list the focus and the typed letter would go nowhere.
  QApplication::setActiveWindow(f);
  premi(f, "inmod_1");
  scrivi(f, "Cogno", "Bianchi");
  scrivi(f, "nome", "Anna");
  auto* sesso = control<QComboBox>(f, "Sesso");
  ASSERT_EQ(sesso->currentText(), "M");
  // An editable combo box is covered by its inner line edit, which takes the click and passes the
  // focus on to the combo box. Hence the check on the combo box itself, which then receives the
  // keys.
  QTest::mouseClick(sesso->lineEdit(), Qt::LeftButton);
  ASSERT_TRUE(sesso->hasFocus());
  QTest::keyClicks(sesso, "f");
  // Tab leaves the field, so the check sees the value that survives the loss of focus, not one
  // still being typed.
  QTest::keyClick(sesso, Qt::Key_Tab);
  EXPECT_EQ(sesso->currentText(), "F");
  p.expectMsgBox("Inserito nome 1");
  p.expectMsgBox(kOfferta.arg("Bianchi  Anna"), ui::vbNo);
  premi(f, "modifi");
  EXPECT_EQ(u.riga(1).value("sesso").toString(), "F");
  // Loaded again and typed "M": a man's card.
  premi(f, "inmod_2");
  carica(f, 1);
  // Confirms that "F" came back from the registry; otherwise typing "M" over an "M" would prove
  // nothing.
  ASSERT_EQ(sesso->currentText(), "F");
  QTest::mouseClick(sesso->lineEdit(), Qt::LeftButton);
  QTest::keyClicks(sesso, "M");
  QTest::keyClick(sesso, Qt::Key_Tab);
  p.expectMsgBox("Eseguita modifica");
  premi(f, "modifi");
  EXPECT_EQ(u.riga(1).value("sesso").toString(), "M");
  EXPECT_EQ(p.pending(), 0);
}

// In the sample office: the full list, Rossi Mario picked, his telephone changed and stored.
// The name is searched again by its code: the list and the card show it as now stored.
TEST(Nomins, AfterAChangeIsStoredTheListShowsTheNameAsStored) {
  testsupport::TempInstallation inst;
  // This test prepares its office by hand, and the order matters: the sample files are written
  // into the data folder, then the databases are opened, then the shell hook is run on them.
  sample::riempiAnagraficaEsempio(inst.dataFolder());
  inst.openDatabases();
  shell::hooks().caricaMesiProvince();
  ScriptedPrompter p;
  QWidget* f = apriNomins();
  premi(f, "SSC_tutti");
  auto* g = griglia(f);
  int riga = 1;
  while (riga < g->Rows() && g->TextMatrix(riga, 1) != "1") ++riga;
  // The position of name 1 in the full list is looked up rather than assumed. If the loop ran off
  // the end, the test stops here instead of reading and clicking a row that does not exist.
  ASSERT_LT(riga, g->Rows());
  EXPECT_EQ(g->TextMatrix(riga, 5), "06 1234567");
  // Clicking a row of the list loads that name into the card, which the next line confirms before
  // anything is typed.
  testsupport::clickCell(g, riga, 2);
  ASSERT_EQ(testo(f, "code"), "1");
  scrivi(f, "tele", "06 7654321");
  p.expectMsgBox("Eseguita modifica");
  premi(f, "modifi");
  // Saving repeats the search by code, so the full list gives way to a single row. The name is now
  // in row 1, wherever it stood before, and its code is in the search field.
  EXPECT_EQ(codici(f), QStringList({"1"}));
  EXPECT_EQ(g->TextMatrix(1, 5), "06 7654321");
  EXPECT_EQ(testo(f, "code"), "1");
  EXPECT_EQ(testo(f, "tele"), "06 7654321");
  EXPECT_EQ(testo(f, "listanom"), "1");
  EXPECT_EQ(p.pending(), 0);
  // The forms are closed while the temporary office still exists; `inst` goes away when the test
  // returns.
  forms::unloadAll();
}

TEST(Nomins, TheMandateOfferHandsTheNameToTheMandateCard) {
  struct Caso {
    const char* nome;
    QString giaNellaGriglia;  // a client already on the mandate card
    bool giaCliente;          // the new name is already a client of a mandate
    // Row of gridNomi where the new name must land. It is 0 in the case without an offer, which
    // leaves the loop before the row is looked at.
    int riga;
  };
  for (const Caso& c : {Caso{"empty grid", "", false, 1}, Caso{"a client already listed", "Bianchi Luca", false, 2},
                        Caso{"already a client of a mandate", "", true, 0}}) {
    SCOPED_TRACE(c.nome);
    Registro u;
    // The state of the mandates lives for the whole process, so it is reset to keep a row number
    // from one case out of the next.
    mandates::resetState();
    // Name 1 does not exist yet. The registry is empty, so 1 is the code that the insert below
    // will receive, and the card then finds it already linked to mandate 4.
    if (c.giaCliente) u.cn().exec("INSERT INTO IncarichiNomi (keyIncarico, keyNome, dataInizio) VALUES (4, 1, '2024-01-02')");
    // Loaded but not shown, so that isVisible() later tells whether the offer brought the mandate
    // card up.
    QWidget* incarichi = forms::load("Incarichi");
    // Row 1 is taken by another client, so the new name has to go into row 2 and leave "Bianchi
    // Luca" where it is.
    if (!c.giaNellaGriglia.isEmpty()) griglia(incarichi, "gridNomi")->setTextMatrix(1, 1, c.giaNellaGriglia);
    QWidget* f = apriNomins();
    premi(f, "inmod_1");
    premi(f, "dinom_1");
    scrivi(f, "Ditta", "Alfa Srl");
    ScriptedPrompter p;
    p.expectMsgBox("Inserito nome 1");
    // A name already linked to a mandate gets no offer, so the insert message is the sole box
    // queued for it.
    if (!c.giaCliente) p.expectMsgBox(kOfferta.arg("Alfa Srl"), ui::vbYes);
    premi(f, "modifi");
    EXPECT_EQ(p.pending(), 0);
    if (c.giaCliente) {
      EXPECT_FALSE(chiusa("Nomins"));
      EXPECT_FALSE(incarichi->isVisible());
      continue;
    }
    EXPECT_TRUE(chiusa("Nomins"));
    EXPECT_TRUE(incarichi->isVisible());
    EXPECT_TRUE(control<QRadioButton>(incarichi, "inmod_1")->isChecked());
    EXPECT_EQ(testo(incarichi, "txtTitoloIncarico"), "Alfa Srl");
    EXPECT_EQ(mandates::state().rigaNuovoNome, c.riga);
    auto* g = griglia(incarichi, "gridNomi");
    // The first column repeats the row number, which is why it is built from the case: 1 in an
    // empty grid, 2 below a client already listed.
    const QStringList attese = {QString::number(c.riga), "Alfa Srl", "Cliente intest. fatt.", "Non definito",
                                "05/03/2024", "",          "1",        "1",                     "1"};
    for (int col = 0; col < 9; ++col) EXPECT_EQ(g->TextMatrix(c.riga, col), attese[col]) << col;
  }
}

TEST(Nomins, DeletionAsksAboutAnAdvisorAndDeletesWholeOrNothing) {
  Registro u;
  u.persona(1, "Titolare", "Studio");  // the advisor 1 of a new office is linked to name 1
  u.persona(7, "Rossi", "Mario");
  u.persona(8, "Verdi", "Ugo");
  u.persona(9, "Neri", "Luca");
  u.cn().exec("INSERT INTO portNom (codport, cnom) VALUES (3, 8)");
  // Names 7 and 9 receive the same three notes. Name 9 is not deleted and serves to show that the
  // deletion of 7 does not reach other names.
  for (const char* tipo : {"A", "P", "N"}) {
    u.ana.nota(7, tipo, "nota");
    u.ana.nota(9, tipo, "nota");
  }
  // Two blocks of lines, kinds "I" and "N", make the 2 rows counted in nomiindr further down.
  u.ana.righe(7, "I", {"Presso Bianchi"});
  u.ana.righe(7, "N", {"nota"});
  QWidget* f = apriNomins();
  premi(f, "SSC_tutti");
  // The order is by surname: Neri, Rossi, Titolare, Verdi. The double clicks below rely on it: row
  // 2 is Rossi (7), row 3 Titolare (1), row 4 Verdi (8).
  ASSERT_EQ(codici(f), (QStringList{"9", "7", "1", "8"}));
  auto* g = griglia(f);
  ScriptedPrompter p;
  // No name loaded: nothing.
  forms::call(f, "Grid1_DblClick");
  // A name other records refer to.
  p.expectMsgBox("Impossibile cancellare il nominativo \"Verdi Ugo\"\r\n\r\n- Esiste almeno un PORTAFOGLIO collegato!\r\n");
  testsupport::doubleClickCell(g, 4, 2);
  EXPECT_EQ(ui::iconOf(p.lastStyle()), ui::vbInformation);
  // The advisor's name: No keeps it; Yes and then Yes deletes it, the advisor stays.
  p.expectMsgBox(QString::fromUtf8("Il nome è quello di un consulente. Cancello?"), ui::vbNo);
  testsupport::doubleClickCell(g, 3, 2);
  EXPECT_EQ(u.conta("nomi", 1), 1);
  p.expectMsgBox(QString::fromUtf8("Il nome è quello di un consulente. Cancello?"), ui::vbYes);
  p.expectMsgBox(QString::fromUtf8("Sei sicuro di voler cancellare «Titolare Studio»?"), ui::vbYes, "Brixo");
  testsupport::doubleClickCell(g, 3, 2);
  EXPECT_EQ(u.conta("nomi", 1), 0);
  // The advisor's row keeps its reference to name 1 although that name is now gone.
  EXPECT_EQ(u.cn().scalar("SELECT count(*) FROM Consulenti WHERE aggnom = 1").toInt(), 1);
  // The row is marked and loses its code but is not taken out of the grid, so the other rows keep
  // their numbers and row 2 is still Rossi.
  EXPECT_EQ(g->TextMatrix(3, 2), "A N N U L L A T O");
  EXPECT_EQ(g->TextMatrix(3, 1), "");
  EXPECT_EQ(g->TextMatrix(3, 0), "3");
  // A failure halfway deletes nothing and is reported.
  u.cn().exec("CREATE TEMP TRIGGER guasto BEFORE DELETE ON main.nomiindr BEGIN SELECT RAISE(ABORT, 'disco guasto'); END");
  p.expectMsgBox(QString::fromUtf8("Sei sicuro di voler cancellare «Rossi Mario»?"), ui::vbYes, "Brixo");
  p.expectMsgBox(Contains("disco guasto"));
  testsupport::doubleClickCell(g, 2, 2);
  // RAISE(ABORT) undoes just the statement that failed. Rows deleted earlier from the other tables
  // come back only if the whole deletion runs in one transaction, which the unchanged counts 1, 3
  // and 2 show.
  EXPECT_EQ(u.conta("nomi", 7), 1);
  EXPECT_EQ(u.conta("nomiagg", 7), 3);
  EXPECT_EQ(u.conta("nomiindr", 7), 2);
  // The grid follows the registry: a deletion that failed must not leave the row marked as
  // cancelled.
  EXPECT_EQ(g->TextMatrix(2, 1), "7");
  u.cn().exec("DROP TRIGGER guasto");
  // Deleted whole: the name, its three notes and its two blocks of lines; name 9 keeps its own.
  p.expectMsgBox(QString::fromUtf8("Sei sicuro di voler cancellare «Rossi Mario»?"), ui::vbYes, "Brixo");
  testsupport::doubleClickCell(g, 2, 2);
  for (const char* t : {"nomi", "nomiagg", "nomiindr"}) EXPECT_EQ(u.conta(t, 7), 0) << t;
  EXPECT_EQ(u.conta("nomiagg", 9), 3);
  EXPECT_EQ(testo(f, "code"), "");
  EXPECT_EQ(p.pending(), 0);
}

TEST(Nomins, CompanyAndPersonSwitches) {
  ScriptedPrompter p;
  struct Caso {
    const char* nome;
    // Puts name 7 into the new registry before the card is opened, as a person or as a company
    // depending on the case.
    std::function<void(Registro&)> prima;
    const char* verso;  // the option chosen
    QString ditta, cognome, nomeProprio;
  };
  const std::vector<Caso> casi = {
      {"loaded person to company", [](Registro& u) { u.persona(7, "Rossi", "Mario"); }, "dinom_1", "Rossi Mario", "", ""},
      {"loaded company to person",
       [](Registro& u) { u.cn().exec("INSERT INTO nomi (cnom, cog, nom, nodi, prof) VALUES (7, 'Alfa Srl', ' ', 'D', 5)"); },
       "dinom_2", "", "Alfa", "Srl"},
      {"a one-word company goes whole into the surname",
       [](Registro& u) { u.cn().exec("INSERT INTO nomi (cnom, cog, nom, nodi, prof) VALUES (7, 'Beta', ' ', 'D', 5)"); },
       "dinom_2", "", "Beta", ""},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Registro u;
    c.prima(u);
    QWidget* f = apriNomins();
    carica(f, 7);
    // Towards company the two names are joined: "Rossi" and "Mario" give "Rossi Mario". Towards
    // person the text is split at the blank: "Alfa Srl" gives surname "Alfa" and name "Srl", while
    // "Beta" has no blank and leaves the name empty.
    premi(f, c.verso);
    if (QString(c.verso) == "dinom_1") {
      EXPECT_EQ(testo(f, "Ditta"), c.ditta);
    } else {
      EXPECT_EQ(testo(f, "Cogno"), c.cognome);
      EXPECT_EQ(testo(f, "nome"), c.nomeProprio);
    }
    // The switch also replaces the profession, since one chosen for a person does not suit a
    // company, nor the reverse.
    EXPECT_EQ(testo(f, "profe"), QString(c.verso) == "dinom_1" ? "Societa'" : "Impiegato");
    EXPECT_TRUE(forms::captionRed(control<QRadioButton>(f, c.verso)));
  }
}

TEST(Nomins, TheBirthplacePickerClosedWithoutAChoiceKeepsTheBirthplace) {
  Registro u;
  ScriptedPrompter p;
  QWidget* f = apriNomins();
  premi(f, "inmod_1");
  scrivi(f, "luona", "TORINO");
  forms::call(f, "luona_LostFocus");
  // "TORINO" is found as typed, so its code is set without the picker being opened.
  EXPECT_EQ(testo(f, "codnas"), "L219");
  state().codComuneScelto = "F205";  // left over from an earlier pick
  scrivi(f, "luona", "TORINOX");
  // The timer is set before the handler is called because the picker is modal: the call does not
  // return until something inside the picker's own event loop closes it.
  QTimer::singleShot(0, [] { premi(forms::loaded("Riccomu"), "pernom"); });
  forms::call(f, "luona_LostFocus");
  EXPECT_EQ(testo(f, "luona"), "TORINOX");
  // Neither the typed text nor the old code changes. If the handler took codComuneScelto without
  // checking that a choice was made, the leftover F205 would appear here.
  EXPECT_EQ(testo(f, "codnas"), "L219");
}

TEST(Nomins, TheAdditionalDataCarryTheIdentityDocument) {
  ScriptedPrompter p;
  struct Caso {
    const char* nome;
    std::function<void(Registro&)> righe;
    bool scadenza;
    QString autorita, data;
  };
  auto nota = [](Registro& u, const char* tipo, const char* autorita, const char* scad) {
    // The date 1899-01-01 stands for "no date". It is stored as the issue date in each row, hence
    // the unticked issue box expected below, and as the expiry date in the second case.
    u.cn().exec("INSERT INTO nomiagg (codnom, tiponota, desnota, autorita, cittaEmittente, dataScad, dataEmissione) "
                "VALUES (7, ?, 'C.I.', ?, 'Roma', ?, '1899-01-01')",
                {tipo, autorita, scad});
  };
  const std::vector<Caso> casi = {
      {"the identity row overrides the domiciliary one",
       [&](Registro& u) {
         // Kind "P" is the domiciliary row and "N" the identity one. With both present the card
         // must show "Comune" and 2031-07-08, written as 08/07/2031, and nothing of "Questura".
         nota(u, "P", "Questura", "2030-05-06");
         nota(u, "N", "Comune", "2031-07-08");
       },
       true, "Comune", "08/07/2031"},
      {"no date leaves the box unticked", [&](Registro& u) { nota(u, "N", "Comune", "1899-01-01"); }, false, "Comune", ""},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Registro u;
    u.persona(7, "Rossi", "Mario");
    c.righe(u);
    QWidget* f = apriNomins();
    carica(f, 7);
    // Loading the name has already loaded this window and filled it, before its button is pressed.
    QWidget* a = forms::loaded("Aggiunt");
    ASSERT_TRUE(a);
    EXPECT_EQ(testo(a, "txtAutoritaEmittente"), c.autorita);
    EXPECT_EQ(testo(a, "txtCittaEmissione"), "Roma");
    EXPECT_EQ(testo(a, "chkDataScadenza"), c.scadenza ? "1" : "0");
    // The date field is hidden while its box is unticked, so its text is compared only in the case
    // with a date.
    EXPECT_EQ(control<QDateEdit>(a, "dtpDataScadenza")->isHidden(), !c.scadenza);
    if (c.scadenza) {
      EXPECT_EQ(testo(a, "dtpDataScadenza"), c.data);
    }
    EXPECT_EQ(testo(a, "chkDataEmissione"), "0");
    EXPECT_EQ(testo(a, "nume"), "MODIFICA NOME   7");
    EXPECT_EQ(testo(a, "nunome"), "Rossi  Mario");
    // "Aggiuntivi" shows it modally for the name.
    QTimer::singleShot(0, [] { premi(forms::loaded("Aggiunt"), "SSCommand2"); });
    premi(f, "Aggi");
    EXPECT_TRUE(chiusa("Aggiunt"));
  }
}

TEST(Nomins, TheViewsOfTheNameRefuseAnEmptyCard) {
  Registro u;
  QWidget* f = apriNomins();
  ScriptedPrompter p;
  const std::pair<const char*, const char*> rifiuti[] = {
      {"Cmprat", "Nome non selezionato"},
      {"SSC_AgendaAttivita", "Nome non selezionato"},
      {"SSC_IncarichiXNome", "Nome non selezionato"},
      {"SSC_Profili", "Non hai selezionato o inserito il nome"},
      {"SSCommand2", "Non hai selezionato o inserito il nome"},
      {"Aggi", "Non hai selezionato o inserito il nome"},
      {"SSCommand1", "Non selezionato nome"},
  };
  for (const auto& [bottone, messaggio] : rifiuti) {
    SCOPED_TRACE(bottone);
    p.expectMsgBox(messaggio);
    premi(f, bottone);
    // The refusals worded "Nome non selezionato" come without an icon, the others with the
    // information icon.
    const bool informazione = QString(messaggio) != "Nome non selezionato";
    EXPECT_EQ(ui::iconOf(p.lastStyle()), informazione ? ui::vbInformation : 0);
  }
  premi(f, "SSC_Scheda");  // silent
  premi(f, "cmdEmail");    // no address: silent
  EXPECT_EQ(p.pending(), 0);
  // A refusal must stop before the view is created, so none of them may be loaded, not even
  // hidden.
  for (const QString& v : nomiViste()) EXPECT_FALSE(forms::loaded(v)) << v.toStdString();
}

TEST(Nomins, TheViewsOfTheName) {
  Registro u;
  u.persona(7, "Rossi", "Mario");
  // Written before the name is loaded, so that the card already holds the contacts which the
  // activity agenda is expected to show.
  u.cn().exec("UPDATE nomi SET tel = '06 1', cellulare = '333', email = 'm@r.it' WHERE cnom = 7");
  QWidget* f = apriNomins();
  carica(f, 7);
  ScriptedPrompter p;
  // Without portfolios, without mandates.
  p.expectMsgBox("Nessun portafogli per il nome dato");
  premi(f, "Cmprat");
  EXPECT_EQ(ui::iconOf(p.lastStyle()), ui::vbInformation);
  // Without mandates the button makes the same offer as a first save, and No leaves the list of
  // mandates unopened.
  p.expectMsgBox(kOfferta.arg("Rossi  Mario"), ui::vbNo);
  premi(f, "SSC_IncarichiXNome");
  EXPECT_FALSE(forms::loaded("IncarichiXNome"));
  // With them.
  u.cn().exec("INSERT INTO portNom (codport, cnom) VALUES (3, 7)");
  // Both links are added while the name is already on the card, so the buttons have to look them
  // up when pressed and not rely on what was read at loading.
  u.cn().exec("INSERT INTO IncarichiNomi (keyIncarico, keyNome, dataInizio) VALUES (4, 7, '2024-01-02')");
  struct Caso {
    const char* bottone;
    const char* vista;
    // `caselle` pairs a control of the opened view with the text handed to it, and `chiamate`
    // lists the calls the view must have received, in order. The number of blanks between surname
    // and name differs from view to view and is compared exactly.
    std::vector<std::pair<const char*, QString>> caselle;
    QStringList chiamate;
  };
  const std::vector<Caso> casi = {
      {"Cmprat", "Portxnome", {{"codNom", "7"}}, {"ricPortafogli"}},
      {"SSCommand2", "Allegati", {{"nunome", "Documenti collegati al nome"}, {"propri", "Rossi  Mario"}, {"cnom", "N00007"}}, {}},
      {"SSC_AgendaAttivita",
       "AgendaAttivita",
       {{"lblcodNome", "7"}, {"lbNome", "Rossi Mario"}, {"lbTelefono", "06 1"}, {"lbCell", "333"}, {"lbEmail", "m@r.it"}},
       {"predisponiUnicoIncarico"}},
      {"SSC_Profili", "ListaProfili", {{"codNome", "7"}}, {}},
      {"SSC_IncarichiXNome", "IncarichiXNome", {{"codNome", "7"}, {"lbNominativo", "Incarichi per: Rossi Mario"}},
       {"ricercaIncarichi"}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.vista);
    premi(f, c.bottone);
    // The cast gives null both when the view is not loaded and when it is of another type, so the
    // one assertion covers both.
    auto* v = qobject_cast<Vista*>(forms::loaded(c.vista));
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->isVisible());
    for (const auto& [casella, atteso] : c.caselle) EXPECT_EQ(testo(v, casella), atteso) << casella;
    EXPECT_EQ(v->chiamate, c.chiamate);
    EXPECT_FALSE(chiusa("Nomins"));  // the card stays
  }
  EXPECT_EQ(shell::state().codNomeScelto, "7");
  EXPECT_EQ(forms::loaded("ListaProfili")->windowTitle(), "BRIXO -- Profili di: Rossi Mario");
  // The client sheet of the name, in the print preview.
  premi(f, "SSC_Scheda");
  EXPECT_TRUE(forms::loaded("Viewer"));
  EXPECT_EQ(shell::state().nomeReport, "schedaNome");
  // The preview is closed by itself, so that what is checked next depends on closing the card
  // alone.
  forms::unload("Viewer");
  // Closing the card closes the lists of its mandates and profiles, not the other views.
  forms::unload("Nomins");
  EXPECT_FALSE(forms::loaded("IncarichiXNome"));
  EXPECT_FALSE(forms::loaded("ListaProfili"));
  EXPECT_TRUE(forms::loaded("Allegati"));
  EXPECT_EQ(p.pending(), 0);
}

TEST(Nomins, AMenuEntryShowsItsViewAndClosesTheCard) {
  Registro u;
  ScriptedPrompter p;
  QWidget* f = apriNomins();
  premi(f, "inmod_1");
  scrivi(f, "Cogno", "Rossi");  // being typed: dropped without a question
  auto* menu = f->findChild<shell::MenuNavigazione*>();
  ASSERT_TRUE(menu);
  menu->esegui("mnuRubrica");
  EXPECT_TRUE(chiusa("Nomins"));
  ASSERT_TRUE(forms::loaded("Rubrica"));
  EXPECT_TRUE(forms::loaded("Rubrica")->isVisible());
  // Its own entry does nothing.
  f = apriNomins();
  // The menu is looked up again because the first card was closed, and its menu with it; the
  // earlier pointer must not be used.
  f->findChild<shell::MenuNavigazione*>()->esegui("mnuInsModNomi");
  EXPECT_FALSE(chiusa("Nomins"));
}

// F1 opens the program's help, as in the other views.
TEST(Nomins, F1OpensTheHelp) {
  Registro u;
  ScriptedPrompter p;
  QStringList aperti;
  // Replaces the function that would start an outside program. It writes into the local list
  // `aperti`, so it has to be removed before the test ends.
  process::setDocumentOpener([&](const QString& a) {
    aperti << a;
    return true;
  });
  QWidget* f = apriNomins();
  f->activateWindow();
  // The key press reaches the window's shortcut only when the window is active, so the test waits
  // for that and stops if it does not happen.
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  p.expectMsgBox(Contains("Brixo.CHM"));  // no help file in the program folder yet
  QTest::keyClick(f, Qt::Key_F1);
  EXPECT_EQ(p.pending(), 0);
  // Opening for writing creates an empty file, and the temporary QFile closes it at the end of the
  // statement. It is enough that the file exists, as the opener does not read it.
  QFile(u.inst.programFile("Brixo.CHM")).open(QIODevice::WriteOnly);
  QTest::keyClick(f, Qt::Key_F1);
  // One entry after two presses: the first found no file and showed the message without calling
  // the opener.
  ASSERT_EQ(aperti.size(), 1);
  EXPECT_TRUE(aperti.last().endsWith("Brixo.CHM"));
  process::setDocumentOpener(nullptr);
}

// ---- the envelope --------------------------------------------------------------------------

TEST(Bustemit, ArrowsStayInTheirRange) {
  Registro u;
  ScriptedPrompter p;
  // The lines (rivu) go from 1 to 30 and the spaces (ann) from 1 to 80, and at the ends the arrows
  // have no effect. A value above the range is handled by direction: from 45, up comes back to 30,
  // while down takes a single step to 44.
  struct Caso {
    const char* casella;
    const char* frecce;
    QString prima;
    bool su;
    QString dopo;
  };
  const std::vector<Caso> casi = {
      {"rivu", "spin", "1", false, "1"},       {"rivu", "spin", "30", true, "30"},
      {"rivu", "spin", "45", true, "30"},      {"rivu", "spin", "45", false, "44"},
      {"ann", "UpDown1", "80", true, "80"},    {"ann", "UpDown1", "1", false, "1"},
      {"ann", "UpDown1", "7", true, "8"},
  };
  // One dialog serves all the cases, since each writes its own starting value before pressing an
  // arrow.
  QWidget* d = forms::load("Bustemit");
  EXPECT_EQ(d->windowTitle(), "BrixoWin -- Parametri per stampa indirizzo");
  EXPECT_TRUE(control<QRadioButton>(d, "emi_2")->isChecked());
  EXPECT_FALSE(control<QRadioButton>(d, "orve_1")->isChecked());
  EXPECT_FALSE(control<QRadioButton>(d, "orve_2")->isChecked());
  for (const Caso& c : casi) {
    SCOPED_TRACE((QString(c.casella) + " " + c.prima).toStdString());
    scrivi(d, c.casella, c.prima);
    premi(d, (QString(c.frecce) + (c.su ? "_up" : "_down")).toLatin1().constData());
    EXPECT_EQ(testo(d, c.casella), c.dopo);
  }
  // The user can change the number of lines only with the arrows; the 45 above gets in because the
  // test sets the text directly.
  EXPECT_TRUE(control<QLineEdit>(d, "rivu")->isReadOnly());
}

TEST(Busta, WhereTheAddressStartsAndItsLines) {
  // x = 300 + S * w, y = 500 + L * h, S and L rounded.
  struct Posto {
    double spazi, righe, w, h;
    long x, y;
  };
  // Spaces and lines are rounded before the product, the width and height of a character are not.
  // So 10 * 160.4 + 300 = 1904 (a rounded width would give 1900), 3 * 276.6 + 500 = 1329.8 becomes
  // 1330, and 2.6 and 0.4 count as 3 and 0, giving 600 and 500.
  for (const Posto& c : {Posto{1, 1, 160, 276, 460, 776}, Posto{10, 3, 160.4, 276.6, 1904, 1330},
                         Posto{2.6, 0.4, 100, 200, 600, 500}}) {
    const Punto p = inizioBusta(c.spazi, c.righe, c.w, c.h);
    EXPECT_EQ(p.x, c.x);
    EXPECT_EQ(p.y, c.y);
  }
  EXPECT_EQ(orientamentoBusta(1), 1);
  EXPECT_EQ(orientamentoBusta(2), 2);
  struct Righe {
    const char* nome;
    DatiBusta d;
    QStringList righe;
  };
  // A null from the database must give the same lines as an empty text.
  const QVariant nullo;
  const std::vector<Righe> casi = {
      {"company", {"D", "Alfa Srl ", " ", "", "Via Po 3", "20100", "Milano", "MI"},
       {"Spett.le", "Alfa Srl  ", "Via Po 3", "20100 - Milano (MI)"}},
      {"person", {"N", "Rossi", " Mario ", "Dott.", "Via Roma 1", "00100", " Roma ", "RM"},
       {"Egr. Dott.", "Mario Rossi", "Via Roma 1", "00100 - Roma (RM)"}},
      {"no postcode", {"N", "Rossi", "Mario", "Sig.", nullo, nullo, "Roma", "RM"}, {"Egr. Sig.", "Mario Rossi", "", "Roma (RM)"}},
      {"no province", {"N", "Rossi", "Mario", "Sig.", "", "00100", "Roma", ""}, {"Egr. Sig.", "Mario Rossi", "", "00100 - Roma"}},
      {"none of the three", {"N", "Rossi", "Mario", "Sig.", "", nullo, nullo, nullo}, {"Egr. Sig.", "Mario Rossi", "", ""}},
  };
  // The result has four lines in each case, with an empty one kept where the street is missing, so
  // the lines below do not move up. A person's names are trimmed (" Mario " and "Rossi" give
  // "Mario Rossi"), while the company line keeps its trailing blanks.
  for (const Righe& c : casi) EXPECT_EQ(righeAnagrafica(c.d), c.righe) << c.nome;
}

namespace {

// The office of the envelope tests: name 7 (a doctor) with its alternative address, a printer
// installed, the envelope options of a new workstation.
struct Buste : Registro {
  QTemporaryDir dir;
  Buste() {
    persona(7, "Rossi", "Mario", 2);
    cn().exec("UPDATE nomi SET indi = 'Via Roma 1', cap = '00100', citta = 'Roma', prov = 'RM' WHERE cnom = 7");
    // Makes the tests independent of the machine, which may have no printer. The check is global,
    // so the destructor has to put it back.
    printer::setInstalledCheck([] { return true; });
    // In this group option 1 selects the address (2 is the alternative one, 0 or empty prints
    // nothing), option 3 holds the lines and option 4 the spaces.
    for (int o = 1; o <= 4; ++o) shell::state().opzioniStampa[5][o] = "1";
  }
  // Done in the destructor so that it also happens when an ASSERT leaves the test early.
  ~Buste() { printer::setInstalledCheck(nullptr); }
  QString pdf(const char* nome) const { return dir.filePath(nome); }
};

// The words of a printed PDF with their left and top edges in points.
struct Parola {
  QString testo;
  double x, y;
};
// Words come in the order in which pdftotext writes them, so front() is the first word of the
// address. If the tool does not start or the PDF is missing, the output is empty and so is the
// result; callers check that before using front().
std::vector<Parola> parole(const QString& pdf) {
  QProcess p;
  p.start("pdftotext", {"-bbox", pdf, "-"});
  p.waitForFinished();
  std::vector<Parola> out;
  // The pattern contains a bracket followed by a quote, which would end a plain raw string, hence
  // the delimiter "re".
  static const QRegularExpression re(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re");
  for (auto m = re.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); m.hasNext();) {
    const auto x = m.next();
    out.push_back({x.captured(3), x.captured(1).toDouble(), x.captured(2).toDouble()});
  }
  return out;
}
// Gives the printed lines as one text, joined by "|". Empty lines are dropped and runs of blanks
// shortened, so neither an empty address line nor the position on the sheet can be seen here;
// parole() is there for positions.
QString testoStampato(const QString& pdf) {
  QProcess p;
  p.start("pdftotext", {"-layout", pdf, "-"});
  p.waitForFinished();
  QStringList righe;
  for (const QString& r : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
    if (!r.trimmed().isEmpty()) righe << r.simplified();
  return righe.join('|');
}
QString formatoPagina(const QString& pdf) {
  QProcess p;
  p.start("pdfinfo", {pdf});
  p.waitForFinished();
  static const QRegularExpression re(R"re(Page size:\s+([\d.]+) x ([\d.]+))re");
  const auto m = re.match(QString::fromUtf8(p.readAllStandardOutput()));
  // The sheet counts as landscape when it is wider than high. Without a match both numbers are 0
  // and the answer is "portrait", so the text of the page has to be checked as well.
  return m.captured(1).toDouble() > m.captured(2).toDouble() ? "landscape" : "portrait";
}

// Presses the dialog's buttons once it is shown.
void nelDialogo(std::function<void(QWidget*)> azione) {
  // Must be called before the press that opens the dialog, because that press blocks in the
  // dialog's own event loop, where the timer then fires. The action is copied into the timer, as
  // this function has returned by then, and it must end by closing the dialog.
  QTimer::singleShot(0, [azione] { azione(forms::loaded("Bustemit")); });
}

}  // namespace

TEST(Busta, PrintsTheRegistryAddressOrTheAlternativeOne) {
  struct Caso {
    const char* nome;
    std::function<void(Buste&)> prima;
    std::function<void(QWidget*)> dialogo;
    QString stampato;
    QString pagina;
  };
  const std::vector<Caso> casi = {
      {"registry record, as preset", [](Buste&) {}, [](QWidget* d) { premi(d, "SSCommand1"); },
       "Egr. Dott.|Mario Rossi|Via Roma 1|00100 - Roma (RM)", "portrait"},  // "Orizzontale": orientation 1
      {"alternative address, landscape",
       [](Buste& b) { b.ana.righe(7, "I", {"Presso Bianchi", "", "Via Po 3"}); },
       [](QWidget* d) {
         premi(d, "emi_2");
         premi(d, "orve_2");
         premi(d, "SSCommand1");
       },
       "Presso Bianchi|Via Po 3", "landscape"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Buste b;
    // The alternative address is stored before the name is loaded. Its middle line is empty and so
    // does not show in the printed text, which also has no "Egr. Dott." in front.
    c.prima(b);
    QWidget* f = apriNomins();
    carica(f, 7);
    ScriptedPrompter p;
    // Answers the choice of printer with a PDF path, so the envelope ends up in a file that can be
    // read back.
    p.expectPrinter(b.pdf("busta.pdf"));
    nelDialogo(c.dialogo);
    premi(f, "SSCommand1");
    EXPECT_EQ(p.pending(), 0);
    EXPECT_TRUE(chiusa("Bustemit"));
    EXPECT_EQ(testoStampato(b.pdf("busta.pdf")), c.stampato);
    EXPECT_EQ(formatoPagina(b.pdf("busta.pdf")), c.pagina);
  }
}

TEST(Busta, TheOptionsMoveTheAddressAndAreKept) {
  Buste b;
  QWidget* f = apriNomins();
  carica(f, 7);
  ScriptedPrompter p;
  // 1 line and 1 space, then 4 lines and 11 spaces: the text moves by 3 heights and 10 widths of "A".
  std::vector<Parola> prima, dopo;
  p.expectPrinter(b.pdf("uno.pdf"));
  nelDialogo([](QWidget* d) { premi(d, "SSCommand1"); });
  premi(f, "SSCommand1");
  prima = parole(b.pdf("uno.pdf"));
  p.expectPrinter(b.pdf("due.pdf"));
  nelDialogo([](QWidget* d) {
    // The dialog opens with the stored values, 1 line and 1 space, so three presses lead to 4 and
    // ten presses to 11.
    for (int i = 0; i < 3; ++i) premi(d, "spin_up");
    for (int i = 0; i < 10; ++i) premi(d, "UpDown1_up");
    premi(d, "SSCommand1");
  });
  premi(f, "SSCommand1");
  dopo = parole(b.pdf("due.pdf"));
  // Both lists must hold at least one word before front() is used on them.
  ASSERT_FALSE(prima.empty());
  ASSERT_FALSE(dopo.empty());
  EXPECT_EQ(prima.front().testo, "Egr.");
  EXPECT_EQ(dopo.front().testo, "Egr.");
  // "A" in a 12-point Times is about 8.7 points wide, its line about 14 points high.
  const double w = (dopo.front().x - prima.front().x) / 10, h = (dopo.front().y - prima.front().y) / 3;
  EXPECT_GT(w, 7.5);
  EXPECT_LT(w, 10);
  EXPECT_GT(h, 11);
  EXPECT_LT(h, 16);
  // The first line starts 300 twips (15 points) plus one width from the left edge of the sheet.
  EXPECT_NEAR(prima.front().x, 15 + w, 1.5);
  // Printing stores the choices as text in the shell state, where the next opening of the dialog
  // finds them.
  EXPECT_EQ(shell::state().opzioniStampa[5][3], "4");
  EXPECT_EQ(shell::state().opzioniStampa[5][4], "11");
  // "Annulla" prints nothing and keeps the options.
  nelDialogo([](QWidget* d) {
    premi(d, "spin_up");
    premi(d, "SSCommand2");
  });
  premi(f, "SSCommand1");
  // The arrow was pressed once before "Annulla", yet the stored value is still 4 and not 5: the
  // options are written on confirmation, not at each press.
  EXPECT_EQ(shell::state().opzioniStampa[5][3], "4");
  EXPECT_EQ(state().esitoBusta, 999);
  EXPECT_EQ(p.pending(), 0);
}

TEST(Busta, RefusalsPrintNothing) {
  struct Caso {
    const char* nome;
    std::function<void(Buste&)> prima;
    // Tells whether the refusal comes after the dialog was confirmed (true) or before it is opened
    // at all (false).
    bool dialogo;
    QString messaggio;
    int icona;
    QString titolo;
  };
  // A missing printer and an option 1 of 0 or empty stop the print before the dialog, the latter
  // two without a message. A missing address or profession row comes to light only when the data
  // are read, after the dialog is confirmed.
  const std::vector<Caso> casi = {
      {"no printer", [](Buste&) { printer::setInstalledCheck([] { return false; }); }, false,
       "Nessuna Stampante trovata!\r\nSe ne esiste almeno una controllare che sia avviato il servizio 'Spooler di "
       "stampa' ",
       ui::vbExclamation, "Printer Error"},
      {"option 1 at 0", [](Buste&) { shell::state().opzioniStampa[5][1] = "0"; }, false, "", 0, ""},
      {"option 1 without a value", [](Buste&) { shell::state().opzioniStampa[5][1] = ""; }, false, "", 0, ""},
      {"no alternative address", [](Buste&) { shell::state().opzioniStampa[5][1] = "2"; }, true,
       "Non esiste indirizzo alternativo per il nome", ui::vbExclamation, ""},
      {"the name's profession has no row", [](Buste& b) { b.cn().exec("DELETE FROM professioni WHERE codpro = 2"); },
       true, "Non esiste nome con codice 7", ui::vbExclamation, ""},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Buste b;
    QWidget* f = apriNomins();
    carica(f, 7);
    // The obstacle is set up after the name is loaded. If the profession were deleted earlier, the
    // search by code would leave the card empty and the button would refuse for lack of a name
    // instead.
    c.prima(b);
    ScriptedPrompter p;
    if (!c.messaggio.isEmpty()) p.expectMsgBox(c.messaggio, ui::vbOK, c.titolo);
    bool aperto = false;
    if (c.dialogo) nelDialogo([&aperto](QWidget* d) { aperto = true; premi(d, "SSCommand1"); });
    premi(f, "SSCommand1");
    eventi();
    // Runs what is still queued while `aperto` is alive, since the timer's action writes to it by
    // reference.
    QCoreApplication::processEvents();
    EXPECT_EQ(aperto, c.dialogo);
    if (!c.messaggio.isEmpty()) {
      EXPECT_EQ(ui::iconOf(p.lastStyle()), c.icona);
    }
    EXPECT_EQ(p.pending(), 0);
    // Closes a dialog that a refusal may have left open, so that the next case starts without one.
    forms::unload("Bustemit");
  }
}

TEST(Nomins, TheEmailGoesToTheMailProgram) {
  struct Caso {
    QString email;
    bool riesce;          // what the mail program answers
    QString consegnato;   // "" when nothing is handed on
    bool messaggio;
  };
  // The address is trimmed and then encoded for the link: "+" becomes %2B and a blank inside
  // becomes %20, while "@" stays. An address of blanks alone counts as none and gives no message;
  // one with a line break gives the same message as a missing mail program.
  const std::vector<Caso> casi = {
      {" mario.rossi@esempio.it ", true, "mailto:mario.rossi@esempio.it", false},
      {"a+b c@esempio.it", true, "mailto:a%2Bb%20c@esempio.it", false},
      {"a@b.it\r\nBcc: x@y.it", true, "", true},  // control characters: not handed on
      {"a@b.it", false, "mailto:a@b.it", true},   // no mail program
      {"  ", true, "", false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.email.toStdString());
    Registro u;
    QString consegnato;
    // Records the link and answers as the case requires, in place of a real mail program.
    process::setDocumentOpener([&](const QString& url) {
      consegnato = url;
      return c.riesce;
    });
    QWidget* f = apriNomins();
    // No name is loaded here: the button works from the text in the field, not from the registry.
    scrivi(f, "email", c.email);
    ScriptedPrompter p;
    if (c.messaggio) p.expectMsgBox("Non trovo nessun programma per mandare l'email");
    premi(f, "cmdEmail");
    EXPECT_EQ(consegnato, c.consegnato);
    if (c.messaggio) {
      EXPECT_EQ(ui::iconOf(p.lastStyle()), ui::vbExclamation);
    }
    EXPECT_EQ(p.pending(), 0);
    // The opener refers to variables of this round of the loop, so it is removed before they go
    // out of scope.
    process::setDocumentOpener(nullptr);
  }
}

// Not run by ctest: the card from the main menu with a name loaded, then (BRIXO_VETRINA
// "Aggiunt" or "Bustemit") the window its button opens, for a screenshot under Xvfb
// (--gtest_also_run_disabled_tests).
TEST(Nomins, DISABLED_Vetrina) {
  Ufficio u;
  shell::state().nomeUfficio = "Studio Rossi & Associati";
  sample::riempiAnagraficaEsempio(u.inst.dataFolder());
  sample::Anagrafica ana(shell::cnDbBrixo);
  // Two more names that contain "Ross", so that the search by "ROSS" lists several rows to show
  // and to click.
  ana.nome({4, "Rossini", "Gioacchino"});
  ana.nome({5, "Bianchi Rossi", "Laura"});
  printer::setInstalledCheck([] { return true; });
  for (int o = 1; o <= 4; ++o) shell::state().opzioniStampa[5][o] = "1";
  QWidget* menu = forms::show("Menugen");
  ASSERT_TRUE(menu);
  QCoreApplication::processEvents();
  forms::call(menu, "SSCommand1_Click");  // "Anagrafica Nomi"
  QWidget* f = forms::loaded("Nomins");
  ASSERT_TRUE(f);
  scrivi(f, "listanom", "ROSS");
  premi(f, "perstr");
  testsupport::clickCell(griglia(f), 2, 2);
  const QString vetrina = qEnvironmentVariable("BRIXO_VETRINA");
  // Ends the event loop after the given number of milliseconds, also when a modal window is open
  // inside it. An unset variable reads as 0, which ends it almost at once.
  QTimer::singleShot(qEnvironmentVariableIntValue("BRIXO_VETRINA_MS"), [] { QCoreApplication::exit(0); });
  // Queued rather than called, because the window is modal: it has to open from within exec()
  // below, with the exit timer already running.
  if (vetrina == "Aggiunt") QTimer::singleShot(0, [f] { premi(f, "Aggi"); });
  if (vetrina == "Bustemit") QTimer::singleShot(0, [f] { premi(f, "SSCommand1"); });
  QCoreApplication::exec();
  forms::unloadAll();
}
