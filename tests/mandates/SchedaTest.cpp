// The mandate card: its fresh state, the two modes, the note preview, the code and state lock,
// the searches with their messages, and the loading of a listed mandate with its objects and
// clients.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "mandates/State.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/State.h"
#include "tests/mandates/Supporto.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace mandatestest;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

QDate d(int y, int m, int g) { return QDate(y, m, g); }

// These controls go together: the tests expect all of them visible in modify mode and all hidden
// in insert mode.
const QStringList kRicerca = {"Frame4", "Frame5", "SSC_RicercaTitolo", "SSC_RicCodice", "SSC_RicercaStrTitolo",
                              "SSC_RicercaStrOggetto", "txtRicercaGenerale", "cbStatoRicerca", "Label10"};

// isVisibleTo asks whether the control would show if the card itself were shown, so the answer
// does not depend on the card being on screen; isVisible would be false for every child of a
// hidden window.
bool visibile(QWidget* s, const QString& nome) { return control<QWidget>(s, nome)->isVisibleTo(s); }
bool abilitato(QWidget* s, const QString& nome) { return control<QWidget>(s, nome)->isEnabled(); }

// The objects marked on the card, by their texts.
QStringList oggettiScelti(QWidget* s) {
  // The texts come out in list order, whatever the order in which the objects were marked.
  QStringList out;
  auto* l = control<QListWidget>(s, "lstOggetto");
  for (int i = 0; i < l->count(); ++i)
    if (l->item(i)->isSelected()) out << l->item(i)->text();
  return out;
}

// The text is set directly and not typed, so it skips the conversion that keystrokes go through.
// Tests that want capitals must pass capitals.
void cerca(QWidget* s, const QString& bottone, const QString& testoCercato) {
  forms::setControlText(s, "txtRicercaGenerale", testoCercato);
  clic(s, bottone);
}

// Row 0 is the heading and column 3 the title. An emptied grid still has one blank row, so this
// gives a list with one empty text and not an empty list; use righeVuote to check for no results.
QStringList titoliElencati(QWidget* s) {
  QStringList out;
  grid::FlexGrid* g = griglia(s, "gridIncarichi");
  for (int r = 1; r < g->Rows(); ++r) out << g->TextMatrix(r, 3);
  return out;
}

// An empty grid has two rows, the heading and one blank row, and not just the heading.
void righeVuote(QWidget* s, const QString& nome) {
  grid::FlexGrid* g = griglia(s, nome);
  EXPECT_EQ(g->Rows(), 2) << nome.toStdString();
  for (int c = 0; c < g->Cols(); ++c) EXPECT_EQ(g->TextMatrix(1, c), "") << nome.toStdString() << " " << c;
}

// The fixture opens no card: each test first stores its data and then calls scheda(), because
// lists such as the advisors are filled when the card loads.
struct Scheda : ::testing::Test {
  Ufficio u;
};

}  // namespace

TEST_F(Scheda, AFreshCardStandsInModifyModeWithItsDefaults) {
  QWidget* s = scheda();
  EXPECT_EQ(s->windowTitle(), "BRIXO -- Studio Prova -- INCARICHI: Inserimento e modifica Incarichi");
  EXPECT_TRUE(control<QRadioButton>(s, "inmod_2")->isChecked());
  for (const QString& c : kRicerca) EXPECT_TRUE(visibile(s, c)) << c.toStdString();
  righeVuote(s, "gridIncarichi");
  righeVuote(s, "gridNomi");
  EXPECT_EQ(griglia(s, "gridIncarichi")->Cols(), 25);
  EXPECT_EQ(griglia(s, "gridNomi")->Cols(), 9);
  EXPECT_EQ(griglia(s, "gridIncarichi")->ColWidth(1), 0);  // the key column is hidden
  // Column 6 holds the client code, which the code needs and the user does not see.
  EXPECT_EQ(griglia(s, "gridNomi")->ColWidth(6), 0);
  EXPECT_EQ(testo(s, "SSCodIncarico"), "");
  EXPECT_EQ(testo(s, "txtCodiceIncarico"), "");
  EXPECT_FALSE(abilitato(s, "txtCodiceIncarico"));
  EXPECT_EQ(testo(s, "lbAnteprimaDescr"), "Nessuna nota presente");
  EXPECT_FALSE(visibile(s, "fraNote"));
  EXPECT_EQ(testo(s, "dtpDataApertura"), "05/03/2024");
  EXPECT_EQ(testo(s, "dtpDataStato"), "05/03/2024");
  EXPECT_EQ(testo(s, "cbIncontriMIN"), "01");
  EXPECT_EQ(testo(s, "cbIncontriMAX"), "20");
  EXPECT_EQ(testo(s, "cbTipoIncarico"), "Open");
  EXPECT_EQ(testo(s, "cbStato"), "In vita");
  EXPECT_TRUE(abilitato(s, "cbStato"));
  EXPECT_EQ(testo(s, "cbStatoRicerca"), "TUTTI");
  EXPECT_EQ(control<QComboBox>(s, "cbStatoRicerca")->count(), 5);
  EXPECT_EQ(oggettiScelti(s), QStringList{"Consulenza in materia di investimenti"});
  EXPECT_EQ(control<QListWidget>(s, "lstOggetto")->count(), 7);
  EXPECT_EQ(control<QComboBox>(s, "cbIncontriMIN")->count(), 20);
  // The counter stays blank until a search has run; a search without results writes 0 instead.
  EXPECT_EQ(testo(s, "nure"), "");
}

TEST_F(Scheda, OneAdvisorIsShownTwoOrMoreShowNessunaScelta) {
  {
    // This card is unloaded before the second advisor is added, so that the next one fills its
    // list afresh.
    QWidget* s = scheda();
    EXPECT_EQ(testo(s, "cbConsTitolare"), "Titolare");  // the office holder alone
    forms::unload("Incarichi");
  }
  u.consulente(2, "Verdi Carla", 20);
  QWidget* s = scheda();
  EXPECT_EQ(testo(s, "cbConsTitolare"), "Nessuna scelta");
  auto* c = control<QComboBox>(s, "cbConsTitolare");
  // Two advisors make three entries, as "Nessuna scelta" takes the first place and carries code 0,
  // the value of a mandate without an advisor.
  ASSERT_EQ(c->count(), 3);
  EXPECT_EQ(c->itemText(2), "Verdi Carla");
  EXPECT_EQ(c->itemData(0).toInt(), 0);
}

TEST_F(Scheda, InsertModeHidesTheSearchAndLocksTheStateInTheContractEdition) {
  u.incarico({1, "2019-0001", "Rossi"});
  for (const char* edizione : {"N", "S"}) {
    SCOPED_TRACE(edizione);
    // The old card goes before the edition changes, so that no card lives through two editions.
    forms::unloadAll();
    shell::state().flagDorasquel = edizione;
    QWidget* s = scheda();
    apri(s, 1);
    // This must stop the test if it fails: were the card still empty here, the checks for emptied
    // fields below would prove nothing.
    ASSERT_EQ(testo(s, "txtTitoloIncarico"), "Rossi");
    clic(s, "inmod_1");
    for (const QString& c : kRicerca) EXPECT_FALSE(visibile(s, c)) << c.toStdString();
    righeVuote(s, "gridIncarichi");
    righeVuote(s, "gridNomi");
    EXPECT_EQ(testo(s, "txtTitoloIncarico"), "");
    EXPECT_EQ(testo(s, "SSCodIncarico"), "");  // a save now is a new mandate
    // The red caption is on the button of the mode not in use, here the way back to modify mode.
    EXPECT_TRUE(forms::captionRed(control<QRadioButton>(s, "inmod_2")));
    EXPECT_FALSE(forms::captionRed(control<QRadioButton>(s, "inmod_1")));
    const bool contratti = QString(edizione) == "S";
    // In the contract edition a new mandate starts as "PreContratto" and the user cannot change
    // that; in the other edition it starts as "In vita" and stays free.
    EXPECT_EQ(testo(s, "cbStato"), contratti ? "PreContratto" : "In vita");
    EXPECT_EQ(abilitato(s, "cbStato"), !contratti);

    // Some text is entered first to show that going back to modify mode throws away an unsaved new
    // mandate.
    forms::setControlText(s, "txtTitoloIncarico", "Scritto");
    clic(s, "inmod_2");
    for (const QString& c : kRicerca) EXPECT_TRUE(visibile(s, c)) << c.toStdString();
    EXPECT_EQ(testo(s, "txtTitoloIncarico"), "");
    // The state returns to "In vita" in both editions, so the "PreContratto" of insert mode does
    // not linger.
    EXPECT_EQ(testo(s, "cbStato"), "In vita");
    EXPECT_FALSE(forms::captionRed(control<QRadioButton>(s, "inmod_2")));
  }
}

TEST_F(Scheda, NotePreview) {
  QWidget* s = scheda();
  // The limit is 20 characters. The first note has 21, so its first 20 are shown with three dots;
  // the second has exactly 20 and is shown whole. Outer blanks are dropped, and a note of blanks
  // alone counts as none.
  const std::pair<QString, QString> casi[] = {
      {"Ventuno caratteri qui", "Ventuno caratteri qu..."},
      {"Venti caratteri qui.", "Venti caratteri qui."},
      {"   ", "Nessuna nota presente"},
      {"  breve  ", "breve"},
  };
  // One card serves all the cases, so each preview must also replace the one before it. The text
  // is read after the note frame is hidden again.
  for (const auto& [nota, anteprima] : casi) {
    clic(s, "cmdVediNote");
    EXPECT_TRUE(visibile(s, "fraNote"));
    forms::setControlText(s, "txtDescrizioneOggetto", nota);
    clic(s, "cmdNascondiNote");
    EXPECT_FALSE(visibile(s, "fraNote"));
    EXPECT_EQ(testo(s, "lbAnteprimaDescr"), anteprima) << nota.toStdString();
  }
}

TEST_F(Scheda, CodeAndStateLockByEdition) {
  u.incarico({1, "2019-0001", "Completo"});
  u.incarico({2, "", "Incompleto"});
  // Mandate 1 gets ten documents with contract keys 1 to 10 and has a code; mandate 2 has neither.
  // That makes them the complete and the incomplete case of the table below.
  for (int m = 1; m <= 10; ++m)
    u.cn().exec("INSERT INTO Documenti (cnom, prodoc, keyIncarico, keyDocContratto) VALUES ('I00001', ?, 1, ?)",
                {QString::number(m), m});
  struct Caso {
    const char* edizione;
    qint64 key;
    QString codice;
    bool codiceAbilitato;
    QString stato;
    bool statoAbilitato;
  };
  // In edition "S" the code field is locked for both mandates and only the state tells them apart.
  // Mandate 2 reads "In vita" in edition "N" but "PreContratto", locked, in "S", so the card
  // overrides what it shows by edition.
  const Caso casi[] = {
      {"S", 2, "", false, "PreContratto", false},
      {"S", 1, "2019-0001", false, "In vita", true},
      {"N", 2, "", true, "In vita", true},
      {"s", 1, "2019-0001", true, "In vita", true},  // only "S" exactly is the contract edition
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::string(c.edizione) + " " + std::to_string(c.key));
    forms::unloadAll();
    shell::state().flagDorasquel = c.edizione;
    QWidget* s = scheda();
    apri(s, c.key);
    EXPECT_EQ(testo(s, "txtCodiceIncarico"), c.codice);
    EXPECT_EQ(abilitato(s, "txtCodiceIncarico"), c.codiceAbilitato);
    EXPECT_EQ(testo(s, "cbStato"), c.stato);
    EXPECT_EQ(abilitato(s, "cbStato"), c.statoAbilitato);
  }
}

TEST_F(Scheda, ListsTakeAnEntryByItsInitialAndTheObjectEditorRefillsOnlyTheObjects) {
  QWidget* s = scheda();
  // A typed character chooses the next entry it begins, as in a list, and enters no text; Delete
  // changes nothing.
  const std::pair<const char*, const char*> scelte[] = {
      {"cbConsTitolare", "Titolare"}, {"cbIncontriMAX", "20"}, {"cbIncontriMIN", "20"},
      {"cbStato", "Sospeso"},        {"cbTipoIncarico", "Open"}, {"cbStatoRicerca", "Sospeso"}};
  // Each key acts alone. In cbIncontriMIN, standing on "01", "S" and "x" begin no entry and "2"
  // jumps to "20", since "02" begins with a zero. In the two state lists "S" finds "Sospeso" and
  // the later keys find nothing. The advisor and type lists have no match and keep their entry.
  for (const auto& [nome, scelta] : scelte) {
    auto* c = control<QComboBox>(s, nome);
    const int prima = c->currentIndex();
    testsupport::typeInto(c, "Sx2");
    QTest::keyClick(c, Qt::Key_Delete);
    EXPECT_EQ(c->currentText().toStdString(), scelta) << nome;
    // The former choice is put back so that the rest of the test starts from the card's defaults.
    c->setCurrentIndex(prima);
  }
  u.inc.oggetto({9, 90, "Successioni"});
  auto* l = control<QListWidget>(s, "lstOggetto");
  // Another object is marked on purpose: the refill must drop this mark and return to the default
  // object.
  l->item(3)->setSelected(true);
  // The object is added while the card is open, so the list shows it only after this call, growing
  // from 7 entries to 8.
  forms::call(s, "riempiCombo", {-1});
  EXPECT_EQ(l->count(), 8);
  EXPECT_EQ(oggettiScelti(s), QStringList{"Consulenza in materia di investimenti"});
  // The meeting lists must be left alone; filling them a second time would give 40 entries.
  EXPECT_EQ(control<QComboBox>(s, "cbIncontriMIN")->count(), 20);
  EXPECT_EQ(control<QComboBox>(s, "cbIncontriMAX")->count(), 20);
}

TEST_F(Scheda, TheSearchModesAndTheirMessages) {
  u.cn().exec("UPDATE Consulenti SET nome = 'Titolare' WHERE cod = 1");
  sample::Incarico rossi{1, "2019-0001", "Rossi Mario", {1}, "successione e immobili"};
  // The small initial and the closed state (2) serve two purposes: the title must be found by
  // capitals, and it must vanish when the filter asks for "In vita".
  sample::Incarico rosa{2, "2019-0002", "rosa bianca", {1}, "", 1, d(2019, 5, 2), 2};
  sample::Incarico bianchi{3, "2020-0001", "Bianchi e Rossi", {2}};
  // This title and the next differ only where one has "_" and the other "X". If the underscore
  // reached the database as a pattern sign, a search for "A_B" would find both.
  sample::Incarico apici{4, "2020-0002", "L'\"Incarico\" A_B"};
  sample::Incarico axb{5, "2020-0003", "L'\"Incarico\" AXB"};
  for (const auto& i : {rossi, rosa, bianchi, apici, axb}) u.incarico(i);
  QWidget* s = scheda();
  auto* filtro = control<QComboBox>(s, "cbStatoRicerca");
  struct Caso {
    const char* nome;
    const char* bottone;
    QString testo;
    int filtro;  // index of the state filter: 0 "TUTTI", 1 "In vita", 2 "Chiuso/Archiviato"
    QStringList titoli;
    QString messaggio;
  };
  // Titles are sorted without regard to case: "rosa bianca" precedes "Rossi Mario", although a
  // plain byte order would put the capital first. Likewise A_B precedes AXB, as "_" comes before a
  // small "x". Initials match only at the start of the title, and an empty text there lists every
  // mandate of the chosen state. The code must match in full, ignores the filter, and so its
  // message names no state.
  const Caso casi[] = {
      {"initials", "SSC_RicercaTitolo", "RO", 0, {"rosa bianca", "Rossi Mario"}, {}},
      {"initials of a state", "SSC_RicercaTitolo", "RO", 1, {"Rossi Mario"}, {}},
      {"initials, empty text", "SSC_RicercaTitolo", "", 2, {"rosa bianca"}, {}},
      {"a word in the middle: not by initials", "SSC_RicercaTitolo", "BIANCA", 0, {},
       "Nessun Incarico memorizzato con iniziale \"BIANCA\" e Stato incarico \"TUTTI\"!"},
      {"a word in the middle by title", "SSC_RicercaStrTitolo", "BIANCA", 0, {"rosa bianca"}, {}},
      {"a title text of a state", "SSC_RicercaStrTitolo", "ROSSI", 1, {"Bianchi e Rossi", "Rossi Mario"}, {}},
      {"title text, none", "SSC_RicercaStrTitolo", "VERDI", 2, {},
       "Nessun Incarico memorizzato con il titolo \"VERDI\" e Stato incarico \"Chiuso/Archiviato\"!"},
      {"code, whatever the filter", "SSC_RicCodice", "2019-0002", 1, {"rosa bianca"}, {}},
      {"code in part", "SSC_RicCodice", "2019", 0, {}, "Nessun Incarico memorizzato con il codice \"2019\"!"},
      {"note text", "SSC_RicercaStrOggetto", "IMMOBILI", 0, {"Rossi Mario"}, {}},
      {"note text, none", "SSC_RicercaStrOggetto", "CASA", 0, {},
       "Nessun Incarico memorizzato con \"CASA\" come stringa in descrizione oggetto  e Stato incarico \"TUTTI\"!"},
      {"quotes are plain text", "SSC_RicercaStrTitolo", "L'\"INCARICO\"", 0,
       {"L'\"Incarico\" A_B", "L'\"Incarico\" AXB"}, {}},
      {"an underscore is no wildcard", "SSC_RicercaStrTitolo", "A_B", 0, {"L'\"Incarico\" A_B"}, {}},
      {"nor in the initials", "SSC_RicercaTitolo", "L'\"INCARICO\" A_", 0, {"L'\"Incarico\" A_B"}, {}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ScriptedPrompter p;
    // A case without a message expects no box, and only the failing searches script one.
    if (!c.messaggio.isEmpty()) p.expectMsgBox(c.messaggio, ui::vbOK);
    filtro->setCurrentIndex(c.filtro);
    cerca(s, c.bottone, c.testo);
    // Nothing may be left pending, which proves that the expected message really appeared.
    EXPECT_EQ(p.pending(), 0);
    // A failed search also clears the results of the case before it, down to the blank row and a
    // count of 0.
    if (c.titoli.isEmpty()) {
      righeVuote(s, "gridIncarichi");
      EXPECT_EQ(testo(s, "nure"), "Incarichi selezionati n.ro  0");
    } else {
      EXPECT_EQ(titoliElencati(s), c.titoli);
      EXPECT_EQ(testo(s, "nure"), "Incarichi selezionati n.ro  " + QString::number(c.titoli.size()));
    }
  }
}

TEST_F(Scheda, SearchRefusalsAndTheEmptyOffice) {
  QWidget* s = scheda();
  ScriptedPrompter p;
  // Blank text is a valid search by initials and means all mandates, so this box reports that none
  // were found; the three other searches refuse blank text before looking.
  p.expectMsgBox("Nessun Incarico memorizzato con Stato incarico \"TUTTI\"!");
  cerca(s, "SSC_RicercaTitolo", "  ");
  for (const char* bottone : {"SSC_RicCodice", "SSC_RicercaStrTitolo", "SSC_RicercaStrOggetto"}) {
    p.expectMsgBox("Nessun criterio di ricerca inserito!");
    cerca(s, bottone, "   ");
  }
  // Typed letters arrive as capitals, "_" as "?"; pasted text stays as it is.
  auto* box = control<QLineEdit>(s, "txtRicercaGenerale");
  box->clear();
  // The box is filled by keystrokes here, because setting its text would not pass through the
  // conversion.
  testsupport::typeInto(box, "ro_x");
  EXPECT_EQ(box->text(), "RO?X");
  // A search for a key that no mandate has.
  forms::setControlText(s, "SSCodIncarico", "99");
  // Mode 6 takes the key from SSCodIncarico and not from the search box, which still holds "RO?X";
  // the message therefore names 99.
  p.expectMsgBox("Nessun Incarico memorizzato con codice \"99\"!");
  forms::call(s, "ricercaGenerale", {6});
  EXPECT_EQ(p.pending(), 0);
}

TEST_F(Scheda, ListedRowsCarryEveryColumn) {
  u.inc.oggetto({9, 90, "Successioni"});
  // After the note come type 2, the opening date, state 3, no state date, advisor 0 and from 3 to
  // 12 meetings. Of the objects 4, 0 and 9 the middle slot is empty.
  sample::Incarico i{12, "2019-0007", "Rossi Mario", {4, 0, 9}, " nota lunga ", 2, d(2019, 5, 2), 3, QDate(), 0, 3, 12};
  u.incarico(i);
  u.incarico({13, "2019-0008", "Rossi Anna", {5}, "   ", 1, d(2019, 6, 1), 1, d(2019, 7, 1), 1});
  QWidget* s = scheda();
  cerca(s, "SSC_RicercaTitolo", "ROSSI");
  // Rossi Mario was stored first but is listed second, by title. Column 4 names the first object
  // and adds "+ altri" because there is a second one. Column 5 holds the first object code,
  // columns 18 onwards the other slots with their gaps, here 0 and 9. The "*" marks a note, and
  // the missing state date is replaced by the opening date.
  EXPECT_EQ(riga(s, "gridIncarichi", 2),
            (QStringList{"2", "12", "2019-0007", "Rossi Mario", "Studio di un portafoglio in essere + altri", "4", "*",
                         " nota lunga ", "Una tantum", "2", "02/05/2019", "Nessuna scelta", "3", "12", "Sospeso",
                         "02/05/2019", "0", "3", "0", "9", "0", "0", "0", "0", "0"}));
  // These are columns 4 to 15. The note of blanks is kept as stored but earns no "*", a single
  // object gets no "+ altri", and the state date is the mandate's own.
  EXPECT_EQ(riga(s, "gridIncarichi", 1).mid(4, 12),
            (QStringList{"Destinazione T.F.R.", "5", "", "   ", "Open", "1", "01/06/2019", "Titolare", "1", "20",
                         "In vita", "01/07/2019"}));
}

TEST_F(Scheda, SelectionLoadsTheMandateWithItsObjects) {
  u.inc.oggetto({9, 90, "Successioni"});
  u.incarico({12, "2019-0007", "Rossi Mario", {4, 0, 9}, "nota", 2, d(2019, 5, 2), 3, QDate(), 0, 3, 12});
  u.incarico({13, "2019-0008", "Rossi Anna", {1, 2}, "", 1, d(2019, 6, 1), 1, d(2019, 7, 1), 1});
  QWidget* s = scheda();
  cerca(s, "SSC_RicercaTitolo", "ROSSI");
  // Loading this mandate first leaves two objects marked, so the next selection must also remove
  // marks and not just add its own.
  forms::call(s, "selezionaRiga", {1});  // Rossi Anna
  EXPECT_EQ(oggettiScelti(s), (QStringList{"Consulenza in materia di investimenti", "General Asset Allocation"}));
  testsupport::clickCell(griglia(s, "gridIncarichi"), 2, 3);  // Rossi Mario, the row clicked
  EXPECT_EQ(testo(s, "SSCodIncarico"), "12");
  EXPECT_EQ(testo(s, "txtCodiceIncarico"), "2019-0007");
  EXPECT_EQ(testo(s, "txtTitoloIncarico"), "Rossi Mario");
  // The empty slot between objects 4 and 9 does not end the reading: the third slot is marked too.
  EXPECT_EQ(oggettiScelti(s), (QStringList{"Studio di un portafoglio in essere", "Successioni"}));
  EXPECT_EQ(control<QListWidget>(s, "lstOggetto")->currentRow(), 3);
  EXPECT_EQ(testo(s, "txtDescrizioneOggetto"), "nota");
  EXPECT_EQ(testo(s, "lbAnteprimaDescr"), "nota");
  EXPECT_EQ(testo(s, "cbTipoIncarico"), "Una tantum");
  EXPECT_EQ(testo(s, "dtpDataApertura"), "02/05/2019");
  EXPECT_EQ(testo(s, "cbConsTitolare"), "Nessuna scelta");  // advisor 0, although one exists
  EXPECT_EQ(testo(s, "cbIncontriMIN"), "03");
  EXPECT_EQ(testo(s, "cbIncontriMAX"), "12");
  EXPECT_EQ(testo(s, "cbStato"), "Sospeso");
  EXPECT_EQ(testo(s, "dtpDataStato"), "02/05/2019");  // no state date: the opening date
  EXPECT_EQ(testo(s, "nure"), "Incarichi selezionati n.ro  2");
  // The code field, locked on a fresh card, opens once a mandate is loaded.
  EXPECT_TRUE(abilitato(s, "txtCodiceIncarico"));

  // The heading row loads nothing and leaves the list; a row without a key clears the card.
  forms::call(s, "selezionaRiga", {0});
  EXPECT_EQ(testo(s, "txtTitoloIncarico"), "Rossi Mario");  // the last click was on row 2
  auto* g = griglia(s, "gridIncarichi");
  // Column 1 is the hidden key, so blanking it makes a row that stands for no mandate.
  g->setTextMatrix(2, 1, "");
  forms::call(s, "selezionaRiga", {2});
  EXPECT_EQ(testo(s, "txtTitoloIncarico"), "");
  // Unlike the heading row, a row without a key empties both grids along with the fields.
  righeVuote(s, "gridIncarichi");
  righeVuote(s, "gridNomi");
}

TEST_F(Scheda, TheHeadingRowEmptiesTheFieldsAndKeepsTheList) {
  u.incarico({12, "2019-0007", "Rossi Mario"});
  QWidget* s = scheda();
  cerca(s, "SSC_RicercaTitolo", "");
  // The hand-written title shows that the fields really are emptied here, not merely left blank.
  forms::setControlText(s, "txtTitoloIncarico", "scritto a mano");
  forms::call(s, "selezionaRiga", {0});  // nothing clicked yet: the row under the pointer is the heading
  EXPECT_EQ(testo(s, "txtTitoloIncarico"), "");
  // The list and its counter survive, so the user can still pick a row. In the test before, the
  // heading kept the card filled because a row had already been clicked.
  EXPECT_EQ(cella(s, "gridIncarichi", 1, 3), "Rossi Mario");
  EXPECT_EQ(testo(s, "nure"), "Incarichi selezionati n.ro  1");
}

TEST_F(Scheda, SelectingInInsertModeSwitchesToModify) {
  u.incarico({12, "2019-0007", "Rossi Mario"});
  QWidget* s = scheda();
  cerca(s, "SSC_RicercaTitolo", "");
  // Entering insert mode empties the list just found, so the search has to run again before a row
  // can be selected.
  clic(s, "inmod_1");
  forms::setControlText(s, "txtRicercaGenerale", "");
  // Mode 1 is the search by initials, called directly because its button is hidden in insert mode;
  // the empty text lists every mandate.
  forms::call(s, "ricercaGenerale", {1});
  forms::call(s, "selezionaRiga", {1});
  EXPECT_TRUE(control<QRadioButton>(s, "inmod_2")->isChecked());
  EXPECT_TRUE(visibile(s, "SSC_RicercaTitolo"));
  // Changing mode clears the fields, so the mandate must be loaded after the switch or it would be
  // wiped at once.
  EXPECT_EQ(testo(s, "txtTitoloIncarico"), "Rossi Mario");
  EXPECT_EQ(testo(s, "SSCodIncarico"), "12");
  EXPECT_EQ(cella(s, "gridNomi", 1, 1), "Rossi Mario");
}

TEST_F(Scheda, NomineesLoadByClientCode) {
  // Names and links are stored in the order 12, 5, 9, so that the expected 5, 9, 12 can come only
  // from sorting by client code and not from the order of entry. Sorting by name would put Gialli
  // before Neri.
  u.nome(12, "Verdi", "Carla");
  u.nome(5, "Neri", "Luca");
  u.nome(9, "Gialli", "Pia");
  // The mandate goes in through u.inc so that it has no clients but those linked below; the fourth
  // one, with none linked, relies on this.
  u.inc.incarico({1, "", "Tre nomi"});
  u.inc.cliente({1, 12, 1, 1, d(2019, 5, 2)});
  u.inc.cliente({1, 5, 2, 3, d(2019, 5, 2), d(2020, 1, 31)});
  u.inc.cliente({1, 9, 4, 5, d(2019, 5, 2)});
  u.inc.incarico({2, "", "Cinque nomi"});
  for (qint64 n : {1, 2, 3, 5, 9}) u.inc.cliente({2, n, n == 1 ? 1 : 2, 1, d(2019, 5, 2)});
  u.inc.incarico({3, "", "Due nomi"});
  u.inc.cliente({3, 2, 1, 1, d(2019, 5, 2)});
  u.inc.cliente({3, 77, 2, 1, d(2019, 5, 2)});  // a name no longer in the registry
  u.inc.incarico({4, "", "Nessun nome"});
  QWidget* s = scheda();
  apri(s, 1);
  // The link's third and fourth values appear twice, as text in columns 2 and 3 and as codes in
  // columns 7 and 8: 2 and 3 read "Cliente" and "Convenuto". The end date is filled only where the
  // link has one.
  EXPECT_EQ(riga(s, "gridNomi", 1),
            (QStringList{"1", "Neri Luca", "Cliente", "Convenuto", "02/05/2019", "31/01/2020", "5", "2", "3"}));
  EXPECT_EQ(riga(s, "gridNomi", 2),
            (QStringList{"2", "Gialli Pia", "Terzo", "Creditore", "02/05/2019", "", "9", "4", "5"}));
  EXPECT_EQ(riga(s, "gridNomi", 3).mid(0, 3), (QStringList{"3", "Verdi Carla", "Cliente intest. fatt."}));
  EXPECT_EQ(testo(s, "lblNomiCont"), "Nominativi collegati all'Incarico 'Tre nomi' : n.ro 3");
  apri(s, 2);
  // Five clients and the heading make six rows; the blank row appears only when there are no
  // clients.
  EXPECT_EQ(griglia(s, "gridNomi")->Rows(), 6);
  apri(s, 3);
  EXPECT_EQ(griglia(s, "gridNomi")->Rows(), 3);
  // The link to a vanished name keeps its row, with a blank name and its code 77, so the count of
  // linked clients stays true.
  EXPECT_EQ(cella(s, "gridNomi", 2, 1), "");
  EXPECT_EQ(cella(s, "gridNomi", 2, 6), "77");
  apri(s, 4);
  righeVuote(s, "gridNomi");
  EXPECT_EQ(testo(s, "lblNomiCont"), "Non ci sono nomi memorizzati per l'Incarico selezionato!");
}

TEST_F(Scheda, OpeningByKeyLoadsThatMandateWhateverTheFilterAndTheTitles) {
  u.incarico({1, "2019-0001", "Rossi"});
  // Mandate 2 is the hard case: it shares its title with mandate 1, so the title cannot identify
  // it, and its closed state is outside the filter set below.
  u.incarico({2, "2019-0002", "Rossi", {1}, "", 1, d(2019, 5, 2), 2});
  u.incarico({3, "2019-0003", "Famiglia Rossi"});
  QWidget* s = scheda();
  control<QComboBox>(s, "cbStatoRicerca")->setCurrentIndex(1);  // "In vita"; mandate 2 is closed
  apri(s, 2);
  EXPECT_EQ(testo(s, "SSCodIncarico"), "2");
  EXPECT_EQ(testo(s, "txtCodiceIncarico"), "2019-0002");
  // A single "Rossi" is listed, so the key alone chose the row; a search by title would have
  // brought mandate 1 too.
  EXPECT_EQ(titoliElencati(s), QStringList{"Rossi"});
}

TEST_F(Scheda, ActivationTakesTheNavigationFlagDownAndNothingElse) {
  QWidget* s = scheda();
  shell::ShellState& st = shell::state();
  st.flagNavigazione = 1;
  // A portfolio code and title are left waiting in the shared state to show that activation copies
  // neither of them to the card: key and search text stay empty, and only the flag drops to 0.
  st.codPortNavigazione = "12";
  st.titoloPortNavigazione = "Pensione";
  forms::call(s, "Form_Activate");
  EXPECT_EQ(st.flagNavigazione, 0);
  EXPECT_EQ(testo(s, "SSCodIncarico"), "");
  EXPECT_EQ(testo(s, "txtRicercaGenerale"), "");
}
