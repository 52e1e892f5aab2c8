// The archive search: its opening state, the searches by kind, owner, dates and text, the
// refinement of the rows on show, the grid click and the menu.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/State.h"
#include "tests/documents/Supporto.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace documentstest;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

// Runs the "qryDoc" window against a small seeded archive and reads its grid back through these
// column indexes, which must follow the grid's own column order. A date search fills the grid, and
// a text search then narrows the rows on show until "Pulisci" or another search starts afresh. An
// owner is picked with cmdTrova, answered by Sostituti for names and mandates and by the real
// "ListTipoDoc" window for document types. Today is 5 March 2024 throughout, and messages are
// queued before the click that raises them.
enum { kNr, kData, kDescr, kNome, kProgr, kEsten, kBl, kCodNome, kPercorso };

// Six documents under four owners. An owner code is a letter and the key in five digits: N00003 is
// name 3, P00007 portfolio 7, I00012 mandate 12, V00004 type 4. Four documents fall in March 2024
// and two earlier, and the counts in the tests rest on these dates and descriptions.
struct Archivio : Ufficio {
  Archivio() {
    cn().exec("INSERT INTO nomi (cnom, cog, nom) VALUES (3, 'Rossi', 'Mario')");
    cn().exec("INSERT INTO Portafogli (codPort, titoloPort) VALUES (7, 'Gestione Rossi')");
    cn().exec("INSERT INTO Incarichi (key, Titolo, dataApertura) VALUES (12, 'Consulenza 2024', '2024-01-02')");
    cn().exec("INSERT INTO CartelleDoc (Keycartella, descartella) VALUES (4, 'Fatture')");
    documento("N00003", 1, "2024-03-01", "Contratto Rossi");
    documento("N00003", 2, "2023-05-10", "contratto 2023");
    documento("P00007", 1, "2024-03-02", "Rendiconto");
    // The null extension is deliberate: the grid must show it as a single blank.
    documento("I00012", 1, "2024-03-03", "Contr. consulenza 2023", QString());
    documento("I00012", 2, "2024-03-04", "Mandato firmato");
    documento("V00004", 1, "2024-02-01", "Fattura febbraio");
  }
};

void clic(QWidget* f, const char* nome) { control<QPushButton>(f, nome)->click(); }
// Picks the kind: 0 everything, 1 names, 2 mandates, 3 portfolios, 4 document types. The handler
// is called explicitly after the index is set, so that the window reacts as to a user's choice.
void tipo(QWidget* f, int indice) {
  auto* c = control<QComboBox>(f, "cbScelta");
  c->setCurrentIndex(indice);
  forms::call(f, "cbScelta_Click");
}
// Sets both ends without checking their order, so a test can also pass a reversed interval.
void date(QWidget* f, const QDate& da, const QDate& a) {
  control<QDateEdit>(f, "dtpDataDA")->setDate(da);
  control<QDateEdit>(f, "dtpDataA")->setDate(a);
}

}  // namespace

TEST(qryDoc, OpensWithEveryKindAndNoSearch) {
  Archivio u;
  QWidget* f = forms::show("qryDoc");
  EXPECT_EQ(f->windowTitle(),
            "BRIXO -- Studio Prova -- DOCUMENTI: Inserimento modifica e cancellazione Documentazione allegata");
  EXPECT_EQ(control<QComboBox>(f, "cbScelta")->currentText(), "Tutti i Documenti");
  for (const char* c : {"txtRicercaPortNom", "cmdTrova", "cmdPulisci"}) EXPECT_FALSE(control<QWidget>(f, c)->isEnabled());
  // The interval opens on the first of the current month and ends today.
  EXPECT_EQ(forms::controlText(f, "dtpDataDA"), "01/03/2024");
  EXPECT_EQ(forms::controlText(f, "dtpDataA"), "05/03/2024");
  // An empty grid has two rows, the heading and a blank one. One document gives two rows as well,
  // so the count alone does not tell them apart and the cell is read too.
  EXPECT_EQ(griglia(f)->Rows(), 2);
  EXPECT_EQ(cella(f, 1, kNr), "");
  // A click on the blank row does nothing.
  ScriptedPrompter p;
  testsupport::clickCell(griglia(f), 1, kNome);
  // The own entry of the menu leaves the view as it is.
  auto* menu = f->findChild<QMenuBar*>();
  ASSERT_TRUE(menu);
  QAction* proprio = nullptr;
  for (QAction* a : menu->findChildren<QAction*>())
    if (a->objectName() == "mnuDocumenti") proprio = a;
  ASSERT_TRUE(proprio);
  EXPECT_FALSE(proprio->isEnabled());
}

TEST(qryDoc, TextSearchWithoutTextOrOwnerSaysWhatItNeeds) {
  Archivio u;
  QWidget* f = forms::show("qryDoc");
  ScriptedPrompter p;
  const char* messaggi[] = {"Indicare una stringa di ricerca", "Indicare un Nome oppure una stringa di ricerca",
                            "Indicare un Incarico oppure una stringa di ricerca",
                            "Indicare un Portafoglio oppure una stringa di ricerca",
                            "Indicare un Documento oppure una stringa di ricerca"};
  // The position of a message in the array is the index of its kind in the combo box.
  for (int k = 0; k < 5; ++k) {
    tipo(f, k);
    p.expectMsgBox(messaggi[k]);
    clic(f, "SSRicercaStringa");
    // The mask keeps only the icon part of the message box style, so the buttons do not enter the
    // comparison.
    EXPECT_EQ(p.lastStyle() & 0x70, ui::vbInformation);
  }
  EXPECT_EQ(griglia(f)->Rows(), 2);
}

TEST(qryDoc, DateSearchByKindAndInterval) {
  Archivio u;
  QWidget* f = forms::show("qryDoc");
  ScriptedPrompter p;
  // A start after the end is refused before any search, and the grid stays blank.
  date(f, QDate(2024, 3, 2), QDate(2024, 3, 1));
  p.expectMsgBox("Intervallo di date non corretto!");
  clic(f, "SS_RicercaData");
  EXPECT_EQ(griglia(f)->Rows(), 2);

  date(f, QDate(2024, 3, 2), QDate(2024, 3, 2));  // equal dates run
  clic(f, "SS_RicercaData");
  // The document name is the owner code, an "A" and the progressive in five digits: P00007 and
  // 00001 give P00007A00001.
  EXPECT_EQ(riga(f, 1), QStringList({"1", "02/03/2024", "Rendiconto", "P00007A00001", "00001", ".pdf", "", "P00007",
                                     u.archivio()}));
  EXPECT_EQ(forms::controlText(f, "lblCont"), "Doc. Allegati presenti n.ro  1");

  date(f, QDate(2024, 1, 1), QDate(2024, 3, 5));
  clic(f, "SS_RicercaData");
  // Heading plus five: only the document of May 2023 lies outside. By date the mandate's document
  // without extension comes fourth, after those of 1 February, 1 March and 2 March.
  EXPECT_EQ(griglia(f)->Rows(), 6);  // every owner, by date
  EXPECT_EQ(cella(f, 1, kDescr), "Fattura febbraio");
  EXPECT_EQ(cella(f, 4, kEsten), " ");  // no extension stored

  tipo(f, 2);  // mandates, no owner chosen: the kind alone
  clic(f, "SS_RicercaData");
  EXPECT_EQ(griglia(f)->Rows(), 3);
  EXPECT_EQ(cella(f, 2, kNome), "I00012A00002");

  date(f, QDate(2020, 1, 1), QDate(2020, 12, 31));
  p.expectMsgBox("Nessun documento trovato!");
  clic(f, "SS_RicercaData");
  // The two mandate rows of the previous search are gone: a search that finds nothing also empties
  // the grid.
  EXPECT_EQ(griglia(f)->Rows(), 2);
}

TEST(qryDoc, APickedMandateSearchesItsCode) {
  Archivio u;
  QWidget* f = forms::show("qryDoc");
  ScriptedPrompter p;
  tipo(f, 2);
  forms::setControlText(f, "txtRicercaPortNom", "2024");
  // The picker's answer must be in place before cmdTrova is clicked; cercato then shows which text
  // the window handed over.
  Sostituti::incarico = 12;
  clic(f, "cmdTrova");
  EXPECT_EQ(Sostituti::cercato, "2024");
  EXPECT_EQ(forms::controlText(f, "cnom"), "I00012");
  EXPECT_EQ(forms::controlText(f, "lblCodice"), "12");
  EXPECT_EQ(forms::controlText(f, "txtRicercaPortNom"), "Consulenza 2024");
  EXPECT_EQ(control<QGroupBox>(f, "fraInseri")->title(), "Inserimento Documenti per: Consulenza 2024");
  EXPECT_EQ(griglia(f)->Rows(), 3);  // the date search ran with the owner
  for (int r = 1; r <= 2; ++r) EXPECT_EQ(cella(f, r, kCodNome), "I00012");

  // Closed without a choice: no owner, though one was picked before.
  Sostituti::incarico = 0;
  // Zero stands for closing the picker with no choice, which clears both the code and the title
  // left by the first pick.
  clic(f, "cmdTrova");
  EXPECT_EQ(forms::controlText(f, "lblCodice"), "");
  EXPECT_EQ(forms::controlText(f, "txtRicercaPortNom"), "");
}

TEST(qryDoc, ANameWithoutDatesAndTheRefinementsOfItsRows) {
  Archivio u;
  QWidget* f = forms::show("qryDoc");
  ScriptedPrompter p;
  tipo(f, 1);
  Sostituti::nome = 3;
  clic(f, "cmdTrova");  // nothing in March for Rossi's second document: one row
  EXPECT_EQ(griglia(f)->Rows(), 2);
  // A text search with no text lists the name's documents whatever their date.
  clic(f, "SSRicercaStringa");
  // Rossi has two documents, so a fresh query on the name would give three rows.
  EXPECT_EQ(griglia(f)->Rows(), 2);  // refines the row on show

  tipo(f, 0);
  date(f, QDate(2023, 1, 1), QDate(2024, 3, 5));
  clic(f, "SS_RicercaData");
  // All six documents are on show; the counts below start from here, so the test stops if this one
  // is wrong.
  ASSERT_EQ(griglia(f)->Rows(), 7);
  forms::setControlText(f, "txtStringa", "contr");
  clic(f, "SSRicercaStringa");
  // "contr" matches in either case: "contratto 2023", "Contratto Rossi" and "Contr. consulenza
  // 2023".
  EXPECT_EQ(griglia(f)->Rows(), 4);
  EXPECT_EQ(cella(f, 1, kNr), "1");
  // The rows are numbered anew: the mandate's document was fifth of the six and is now third.
  EXPECT_EQ(cella(f, 3, kNr), "3");
  EXPECT_EQ(forms::controlText(f, "lblCont"), "Doc. Allegati presenti n.ro  3 per \"contr\"");
  forms::setControlText(f, "txtStringa", "2023");
  clic(f, "SSRicercaStringa");
  // Of those three, "contratto 2023" and "Contr. consulenza 2023" contain "2023" as well.
  EXPECT_EQ(griglia(f)->Rows(), 3);
  EXPECT_EQ(cella(f, 1, kEsten), ".pdf");
  EXPECT_EQ(cella(f, 2, kEsten), " ");
  EXPECT_EQ(forms::controlText(f, "lblCont"), "Doc. Allegati presenti n.ro  2 per \"contr + 2023\"");
  forms::setControlText(f, "txtStringa", "nulla");
  clic(f, "SSRicercaStringa");
  forms::setControlText(f, "txtStringa", "2023");
  clic(f, "SSRicercaStringa");  // still refining the empty result
  EXPECT_EQ(griglia(f)->Rows(), 2);
  // "2023" matched two rows before, but now it searches what "nulla" left, which is nothing. The
  // label still adds every text tried, and the count reads 0 although the grid keeps its blank
  // row.
  EXPECT_EQ(forms::controlText(f, "lblCont"), "Doc. Allegati presenti n.ro  0 per \"contr + 2023 + nulla + 2023\"");
  clic(f, "SSCommand1");  // "Pulisci" brings back the query
  EXPECT_EQ(forms::controlText(f, "txtStringa"), "");
  EXPECT_EQ(forms::controlText(f, "lblCont"), "");
}

TEST(qryDoc, TheNameCellTellsTheOwnerAndBadDatesReadToday) {
  Archivio u;
  // 31 February is stored as text, so the window meets it only when it reads the row.
  u.documento("N00003", 3, "31/02/2020", "Data sbagliata in nota", ".pdf", false);
  QWidget* f = forms::show("qryDoc");
  ScriptedPrompter p;
  // With no rows on show the text search reads the archive whatever the dates; "n" occurs in every
  // description but "Fattura febbraio".
  forms::setControlText(f, "txtStringa", "n");
  p.expectMsgBox("Data invalida in Data sbagliata in nota");
  clic(f, "SSRicercaStringa");
  grid::FlexGrid* g = griglia(f);
  // Rows are looked up by content rather than by fixed position; zero means not found, since row 0
  // is the heading.
  int sbagliata = 0, portafoglio = 0, incarico = 0;
  for (int r = 1; r < g->Rows(); ++r) {
    if (g->TextMatrix(r, kDescr) == "Data sbagliata in nota") sbagliata = r;
    if (g->TextMatrix(r, kCodNome) == "P00007") portafoglio = r;
    if (g->TextMatrix(r, kCodNome) == "I00012") incarico = r;
  }
  // The product is above zero only when all three rows were found.
  ASSERT_GT(sbagliata * portafoglio * incarico, 0);
  // The unreadable date is replaced by today's after the message, and the row stays in the list.
  EXPECT_EQ(cella(f, sbagliata, kData), "05/03/2024");
  p.expectMsgBox("Documento collegato al portafogli: Gestione Rossi");
  testsupport::clickCell(g, portafoglio, kNome);
  p.expectMsgBox("Documento collegato all'incarico:Consulenza 2024");
  testsupport::clickCell(g, incarico, kNome);
  p.expectMsgBox("Documento collegato al nominativo: Rossi Mario");
  // The bad date does not matter here: the row belongs to N00003, so the name is told.
  testsupport::clickCell(g, sbagliata, kNome);
  // Other columns open the document.
  testsupport::clickCell(g, portafoglio, kBl);
  EXPECT_EQ(u.aperti, QStringList({u.file("P00007A00001.pdf")}));
  u.aperturaRiesce = false;
  p.expectMsgBox("Spiacente non riesco a collegarmi al documento\r\n\"P00007A00001.pdf\" nella cartella " +
                 QDir::toNativeSeparators(u.archivio()) + "\r\n(nessun programma del desktop apre questo file)");
  // The number column opens the document too; when that fails, the message gives the file, its
  // folder and the reason.
  testsupport::clickCell(g, portafoglio, kNr);
}

TEST(qryDoc, AttachesOnlyForAChosenOwner) {
  Archivio u;
  QWidget* f = forms::show("qryDoc");
  ScriptedPrompter p;
  p.expectMsgBox("Non hai fornito nessun dato per l'inserimento!");
  // With every kind selected there is no owner to attach to, so the button only gives the message.
  clic(f, "Cmalle");
  tipo(f, 4);
  forms::setControlText(f, "txtRicercaPortNom", "fat");
  // Prepared before cmdTrova opens the picker; "fat" finds "Fatture" alone, hence row 1.
  testsupport::whenShown("ListTipoDoc", [](QWidget* w) { testsupport::clickCell(griglia(w, "Grid1"), 1, 2); });
  // The type's only document is of 1 February, outside the opening interval. The owner stays
  // chosen even so, which the attachment below depends on.
  p.expectMsgBox("Nessun documento trovato!");  // none this month
  clic(f, "cmdTrova");
  EXPECT_EQ(forms::controlText(f, "cnom"), "V00004");
  EXPECT_EQ(shell::state().descrTipoDocScelto, "Fatture");
  forms::setControlText(f, "desdocu", "Fattura marzo");
  pickerFile(u.sorgente("marzo.pdf"));
  clic(f, "Cmalle");
  // The key of the type is stored with the document, matching the 4 in V00004.
  EXPECT_EQ(u.cn().scalar("SELECT keyTipo FROM Documenti WHERE desdoc = 'Fattura marzo'").toInt(), 4);
  // The type already had document 1, so the new one gets 00002, and it is opened as soon as it is
  // attached.
  EXPECT_EQ(u.aperti, QStringList({u.file("V00004A00002.pdf")}));
}
