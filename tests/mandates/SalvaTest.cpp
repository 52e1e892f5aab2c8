// The mandate card's checks and save: the checks in their order, insert and modify with the
// objects and clients, and the save that changes everything or nothing.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QRadioButton>

#include "mandates/SalvaIncarico.h"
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

QDate d(int y, int m, int g) { return QDate(y, m, g); }

// Asked for an empty code and for one whose value is 0, such as X-1. Yes goes on with the save, No
// ends it.
const char* kNessunCodice = "Nessun codice assegnato all'Incarico\r\nVuoi comunque continuare?";
const char* kMemorizzato = "Memorizzazione completata";
const char* kModificato = "Modifica completata";

// A client row of the nominee list: name, qualification key, function key, start and end date.
void nominativo(QWidget* s, int r, const QString& cnom, const QString& nome, const QString& qualifica = "1",
                const QString& funzione = "1", const QString& inizio = "05/03/2024", const QString& fine = "") {
  grid::FlexGrid* g = griglia(s, "gridNomi");
  // Row 0 is the heading, so row r needs r + 1 rows. The list grows when it is too short and is
  // not cut when it is longer; writing to a row already there replaces it.
  if (g->Rows() <= r) g->setRows(r + 1);
  // The order is that of the grid's columns: number, name, the two texts, start, end, then the
  // keys of client, qualification and function. The texts in columns 2 and 3 can stay empty
  // because the checks and the save go by the keys.
  const QStringList celle = {QString::number(r), nome, "", "", inizio, fine, cnom, qualifica, funzione};
  for (int c = 0; c < celle.size(); ++c) g->setTextMatrix(r, c, celle[c]);
}

// Insert mode, a title, the first object (chosen by the reset) and Rossi Mario as invoice holder.
QWidget* nuovo() {
  QWidget* s = scheda();
  // Switching the mode clears the card, so it has to come before the title and the client are
  // filled in.
  clic(s, "inmod_1");
  forms::setControlText(s, "txtTitoloIncarico", "Nuovo incarico");
  nominativo(s, 1, "1", "Rossi Mario");
  return s;
}

void scegliOggetti(QWidget* s, std::initializer_list<int> righe) {
  auto* l = control<QListWidget>(s, "lstOggetto");
  // Clearing first makes the given rows the whole selection, which is empty for an empty list.
  // Rows count from 0: with the objects in key order, row 4 is object 5.
  l->clearSelection();
  for (int r : righe) l->item(r)->setSelected(true);
}

int incarichi(const Ufficio& u) { return u.cn().scalar("SELECT count(*) FROM Incarichi").toInt(); }

struct Salva : ::testing::Test {
  Ufficio u;
};

}  // namespace

TEST_F(Salva, TheChecksInTheirOrder) {
  // Seven objects are there from the start. Two more make nine, one above the limit of eight, so
  // that the case of nine objects can be set up.
  u.inc.oggetto({8, 80, "Ottavo"});
  u.inc.oggetto({9, 90, "Nono"});
  // One stored mandate gives the count a value to hold: it must still be 1 after each refused
  // insert.
  u.incarico({20, "2019-0020", "Altro"});
  struct Caso {
    const char* nome;
    std::function<void(QWidget*)> prepara;
    std::vector<std::pair<QString, int>> messaggi;  // shown in order, with the answer given
  };
  // Each case starts from the valid card of nuovo() and spoils one thing, so the message shown
  // belongs to that check. The last case also fixes an order: the question about the code comes
  // first, and a Yes leads on to the check of the advisor.
  const Caso casi[] = {
      {"a blank title", [](QWidget* s) { forms::setControlText(s, "txtTitoloIncarico", "   "); },
       {{"Titolo incarico obbligatorio", ui::vbOK}}},
      {"a state date before the opening date",
       [](QWidget* s) { control<QDateEdit>(s, "dtpDataStato")->setDate(d(2024, 3, 4)); },
       {{"La data di Stato non può essere mai inferiore alla data di apertura!", ui::vbOK}}},
      {"no object", [](QWidget* s) { scegliOggetti(s, {}); },
       {{"Deve essere selezionato almeno un oggetto incarico!", ui::vbOK}}},
      {"nine objects", [](QWidget* s) { scegliOggetti(s, {0, 1, 2, 3, 4, 5, 6, 7, 8}); },
       {{"Possono essere selezionati al max 8 oggetti per incarico!", ui::vbOK}}},
      {"a second client without qualification",
       [](QWidget* s) { nominativo(s, 2, "2", "Bianchi Anna", "0"); },
       {{"Qualifica non indicata per \"Bianchi Anna\"", ui::vbOK}}},
      {"a client without function", [](QWidget* s) { nominativo(s, 2, "2", "Bianchi Anna", "2", "0"); },
       {{"Funzione non indicata per \"Bianchi Anna\"", ui::vbOK}}},
      {"the only row cancelled",
       [](QWidget* s) {
         // A cancelled row has the marker in the name column and empty cells from 2 to 8, while
         // its number in column 0 stays. It does not count as a client, so the list is as good as
         // empty.
         griglia(s, "gridNomi")->setTextMatrix(1, 1, "A N N U L L A T O");
         for (int c = 2; c <= 8; ++c) griglia(s, "gridNomi")->setTextMatrix(1, c, "");
       },
       {{"Ci deve essere almeno un nome associato!", ui::vbOK}}},
      {"no invoice holder",
       [](QWidget* s) {
         // Key 1 is the qualification of the invoice holder. With 2 and 3 both clients are
         // qualified, so the refusal concerns the missing holder alone.
         nominativo(s, 1, "1", "Rossi Mario", "2");
         nominativo(s, 2, "2", "Bianchi Anna", "3");
       },
       {{"Ci deve essere almeno un Cliente intestatario fattura associato!", ui::vbOK}}},
      {"no start date", [](QWidget* s) { nominativo(s, 1, "1", "Rossi Mario", "1", "1", ""); },
       {{"Data inizio non presente per Rossi Mario", ui::vbOK}}},
      {"a start date that is no date", [](QWidget* s) { nominativo(s, 1, "1", "Rossi Mario", "1", "1", "31/02/2024"); },
       {{"Data inizio errata per Rossi Mario", ui::vbOK}}},
      {"no code, No", [](QWidget*) {}, {{kNessunCodice, ui::vbNo}}},
      {"no advisor",
       [](QWidget* s) { control<QComboBox>(s, "cbConsTitolare")->setCurrentIndex(0); },
       {{kNessunCodice, ui::vbYes},
        {"Non è possibile memorizzare un Incarico se non è assegnato il Consulente!", ui::vbOK}}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // Each case gets a new card; otherwise what one case spoiled would carry over into the next.
    forms::unloadAll();
    QWidget* s = nuovo();
    c.prepara(s);
    ScriptedPrompter p;
    for (const auto& [messaggio, risposta] : c.messaggi) p.expectMsgBox(messaggio, risposta);
    EXPECT_EQ(forms::call(s, "Controllo_dati").toInt(), 1);
    EXPECT_EQ(p.pending(), 0);
    // The first run used up the queued answers, and 1 was its result for a refusal. The button
    // runs the same checks before it saves, so the messages are queued a second time.
    for (const auto& [messaggio, risposta] : c.messaggi) p.expectMsgBox(messaggio, risposta);
    clic(s, "CMmodi");  // the same refusals, and nothing stored
    EXPECT_EQ(p.pending(), 0);
    EXPECT_EQ(incarichi(u), 1);
    EXPECT_TRUE(control<QRadioButton>(s, "inmod_1")->isChecked());
  }
}

TEST_F(Salva, NothingToModifyOffersInsertMode) {
  QWidget* s = scheda();
  forms::setControlText(s, "txtTitoloIncarico", "Scritto");
  ScriptedPrompter p;
  // A typed title is not a chosen mandate. No leaves mode and text alone; Yes switches to insert
  // mode, which empties the title, so that click saves nothing either.
  p.expectMsgBox("Incarico da modificare non selezionato \rVuoi passare ad inserimento ?", ui::vbNo);
  clic(s, "CMmodi");
  EXPECT_TRUE(control<QRadioButton>(s, "inmod_2")->isChecked());
  EXPECT_EQ(testo(s, "txtTitoloIncarico"), "Scritto");
  p.expectMsgBox("Incarico da modificare non selezionato \rVuoi passare ad inserimento ?", ui::vbYes);
  clic(s, "CMmodi");
  EXPECT_TRUE(control<QRadioButton>(s, "inmod_1")->isChecked());
  EXPECT_EQ(testo(s, "txtTitoloIncarico"), "");
  EXPECT_EQ(incarichi(u), 0);
}

TEST_F(Salva, ASingleClientBecomesTheInvoiceHolder) {
  QWidget* s = nuovo();
  // Qualification 0 is refused for a second client, as the checks above show. A client who stands
  // alone is given key 1 instead, and no message about it appears.
  nominativo(s, 1, "1", "Rossi Mario", "0");
  ScriptedPrompter p;
  p.expectMsgBox(kNessunCodice, ui::vbYes);
  p.expectMsgBox(kMemorizzato);
  clic(s, "CMmodi");
  const auto r = u.cn().first("SELECT codQualifica FROM IncarichiNomi");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->integer("codQualifica"), 1);
  EXPECT_EQ(cella(s, "gridNomi", 1, 2), "Cliente intest. fatt.");
}

TEST_F(Salva, InsertStoresTheMandateWithItsObjectsAndClientsAndReloadsIt) {
  u.consulente(2, "Verdi Carla", 20);
  QWidget* s = nuovo();
  forms::setControlText(s, "txtTitoloIncarico", "  Famiglia Rossi  ");
  forms::setControlText(s, "txtDescrizioneOggetto", "  nota  ");
  scegliOggetti(s, {6, 1, 4});  // list order decides: objects 2, 5, 7
  // Index 0 stands for no advisor, so the advisor with key 2 is found at index 2.
  control<QComboBox>(s, "cbConsTitolare")->setCurrentIndex(2);
  control<QComboBox>(s, "cbTipoIncarico")->setCurrentIndex(1);
  // The meeting counts start at 1, so the index is one less than the number: index 2 stores 3,
  // index 9 stores 10.
  control<QComboBox>(s, "cbIncontriMIN")->setCurrentIndex(2);
  control<QComboBox>(s, "cbIncontriMAX")->setCurrentIndex(9);
  // The opening date moves back to 1 March while the state date stays at 5 March, which keeps to
  // the rule that a state date is not earlier than the opening.
  control<QDateEdit>(s, "dtpDataApertura")->setDate(d(2024, 3, 1));
  nominativo(s, 1, "1", "Rossi Mario", "1", "1", "01/03/2024");
  nominativo(s, 2, "2", "Bianchi Anna", "2", "3", "01/03/2024", "31/12/2024");
  nominativo(s, 3, "", "A N N U L L A T O", "", "", "", "");
  ScriptedPrompter p;
  p.expectMsgBox(kNessunCodice, ui::vbYes);
  p.expectMsgBox(kMemorizzato);
  clic(s, "CMmodi");
  EXPECT_EQ(p.pending(), 0);
  const auto r = u.cn().first("SELECT * FROM Incarichi");
  ASSERT_TRUE(r);
  // The key is assigned by the save, so it is read back and used in the comparisons below in place
  // of a fixed number.
  const qint64 key = r->integer("key");
  EXPECT_EQ(r->text("codice"), "");
  EXPECT_EQ(r->text("Titolo"), "Famiglia Rossi");
  EXPECT_EQ(r->text("noteOggetto"), "nota");
  EXPECT_EQ(r->integer("tipoIncarico"), 2);
  EXPECT_EQ(r->text("dataApertura"), "2024-03-01");
  EXPECT_EQ(r->integer("codStato"), 1);
  EXPECT_EQ(r->text("dataStato"), "2024-03-05");
  EXPECT_EQ(r->integer("codConsulente"), 2);
  EXPECT_EQ(r->integer("incontriAnnoMIN"), 3);
  EXPECT_EQ(r->integer("incontriAnnoMAX"), 10);
  const QStringList oggetti = {"codOggetto", "codOggetto2", "codOggetto3", "codOggetto4",
                               "codOggetto5", "codOggetto6", "codOggetto7", "codOggetto8"};
  // Rows 1, 4 and 6 are objects 2, 5 and 7. They fill the first slots without gaps, and the five
  // slots left over hold 0.
  const int attesi[] = {2, 5, 7, 0, 0, 0, 0, 0};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(r->integer(oggetti[i]), attesi[i]) << oggetti[i].toStdString();
  // Sorting by client makes the first result Rossi Mario and the second Bianchi Anna, whatever
  // order they were written in.
  const auto nomi = u.cn().query("SELECT * FROM IncarichiNomi ORDER BY keyNome");
  ASSERT_EQ(nomi.size(), 2u);  // the cancelled row is not stored
  EXPECT_EQ(nomi[1].integer("keyIncarico"), key);
  EXPECT_EQ(nomi[1].integer("codQualifica"), 2);
  EXPECT_EQ(nomi[1].integer("keyFunzione"), 3);
  EXPECT_EQ(nomi[1].text("dataInizio"), "2024-03-01");
  EXPECT_EQ(nomi[1].text("dataFine"), "2024-12-31");
  // An empty end date is stored as null, not as an empty text.
  EXPECT_TRUE(nomi[0].isNull("dataFine"));
  // The card is back in modify mode on the saved mandate.
  EXPECT_TRUE(control<QRadioButton>(s, "inmod_2")->isChecked());
  EXPECT_EQ(testo(s, "SSCodIncarico"), QString::number(key));
  EXPECT_EQ(testo(s, "txtRicercaGenerale"), "");
  EXPECT_EQ(testo(s, "txtTitoloIncarico"), "Famiglia Rossi");
  EXPECT_EQ(testo(s, "cbConsTitolare"), "Verdi Carla");
  EXPECT_EQ(cella(s, "gridIncarichi", 1, 1), QString::number(key));
  // The heading and two clients: the cancelled third row went when the card was filled again from
  // the tables.
  EXPECT_EQ(griglia(s, "gridNomi")->Rows(), 3);
  EXPECT_EQ(cella(s, "gridNomi", 2, 1), "Bianchi Anna");
}

TEST_F(Salva, ModifyRewritesTheMandateAndRebuildsItsClients) {
  // Three objects to begin with, so that the change to a single one shows slots 2 and 3 being set
  // back to 0.
  u.incarico({7, "2019-0007", "Vecchio", {1, 2, 3}});
  u.inc.cliente({7, 2, 2, 1, d(2019, 5, 2)});
  u.incarico({8, "2019-0008", "Altro"});
  QWidget* s = scheda();
  apri(s, 7);
  forms::setControlText(s, "txtTitoloIncarico", " Nuovo ");
  forms::setControlText(s, "txtCodiceIncarico", "2019-0017");
  scegliOggetti(s, {4});
  griglia(s, "gridNomi")->setTextMatrix(2, 1, "A N N U L L A T O");
  for (int c = 2; c <= 8; ++c) griglia(s, "gridNomi")->setTextMatrix(2, c, "");
  ScriptedPrompter p;
  p.expectMsgBox(kModificato);
  clic(s, "CMmodi");
  EXPECT_EQ(p.pending(), 0);
  const auto r = u.cn().first("SELECT * FROM Incarichi WHERE key = 7");
  EXPECT_EQ(r->text("Titolo"), "Nuovo");
  EXPECT_EQ(r->text("codice"), "2019-0017");
  EXPECT_EQ(r->integer("codOggetto"), 5);
  EXPECT_EQ(r->integer("codOggetto2"), 0);
  EXPECT_EQ(r->integer("codOggetto3"), 0);
  // The names of mandate 7 are rebuilt without the cancelled row, which leaves one. The count for
  // mandate 8 shows that the rebuilding stays within the mandate being saved.
  EXPECT_EQ(u.cn().scalar("SELECT count(*) FROM IncarichiNomi WHERE keyIncarico = 7").toInt(), 1);
  EXPECT_EQ(u.cn().scalar("SELECT count(*) FROM IncarichiNomi WHERE keyIncarico = 8").toInt(), 1);
  EXPECT_EQ(incarichi(u), 2);

  // A code another mandate holds is refused; the mandate's own passes.
  forms::setControlText(s, "txtCodiceIncarico", "2019-0008");
  p.expectMsgBox("Codice \"2019-0008\" già esistente in tabella!Memorizzazione non possibile");
  clic(s, "CMmodi");
  EXPECT_EQ(u.cn().scalar("SELECT codice FROM Incarichi WHERE key = 7").toString(), "2019-0017");
  // The search for duplicates has to leave out the mandate being saved, or it could not be saved
  // again without changing its code.
  forms::setControlText(s, "txtCodiceIncarico", "2019-0017");
  p.expectMsgBox(kModificato);
  clic(s, "CMmodi");
  // A code of value 0 asks every time.
  forms::setControlText(s, "txtCodiceIncarico", "X-1");
  p.expectMsgBox(kNessunCodice, ui::vbYes);
  p.expectMsgBox(kModificato);
  clic(s, "CMmodi");
  EXPECT_EQ(p.pending(), 0);
}

// Another workstation stores the code after this card's checks passed: the save refuses it
// inside its write, with the card's message, and stores nothing (before, the code was stored
// twice).
TEST_F(Salva, ACodeStoredElsewhereAfterTheChecksIsRefusedInsideTheSave) {
  mandates::SchedaIncarico scheda;
  scheda.inserimento = true;
  scheda.codice = "2019-0009";
  scheda.titolo = "Nuovo";
  scheda.dataApertura = scheda.dataStato = d(2019, 5, 2);
  scheda.oggetti = {1};
  scheda.tipo = scheda.stato = scheda.consulente = 1;
  // The fields follow the grid's columns from 1 to 8, without the row number: name, the two texts,
  // start, end and the three keys.
  std::vector<mandates::RigaNominativo> righe{{"Rossi Mario", "", "", "05/03/2024", "", "1", "1", "1"}};
  ScriptedPrompter p;
  // At this point the code is free, so the checks accept it. They cannot cover the time between
  // themselves and the write, which is why the save has to look at the code again.
  ASSERT_TRUE(mandates::controlloDati(scheda, righe).accettato);
  u.incarico({8, "2019-0009", "Altro"});  // meanwhile, on another workstation
  try {
    mandates::salvaIncarico(scheda, righe);
    ADD_FAILURE() << "a code stored twice";
  } catch (const db::Error& e) {
    EXPECT_TRUE(e.isRefusedValue());
    EXPECT_EQ(e.description(), "Codice \"2019-0009\" già esistente in tabella!Memorizzazione non possibile");
  }
  // The one mandate counted is number 8, and no name belongs to any other: the refused save leaves
  // no partial rows.
  EXPECT_EQ(incarichi(u), 1);
  EXPECT_EQ(u.cn().scalar("SELECT count(*) FROM IncarichiNomi WHERE keyIncarico <> 8").toInt(), 0);
}

TEST_F(Salva, CodesWithoutAnEntryInTheirListAreKept) {
  // Type 9, state 8, advisor 77 and a minimum of 0 meetings are codes for which the card's lists
  // have no entry.
  u.incarico({7, "2019-0007", "Vecchio", {1}, "", 9, d(2019, 5, 2), 8, d(2019, 5, 2), 77, 0, 0});
  QWidget* s = scheda();
  apri(s, 7);
  // Index -1 means that nothing is chosen. The save must then write the code that was loaded,
  // because the list has none to give; a default would change data the user did not touch.
  for (const char* lista : {"cbTipoIncarico", "cbConsTitolare", "cbStato", "cbIncontriMIN"})
    EXPECT_EQ(control<QComboBox>(s, lista)->currentIndex(), -1) << lista;
  forms::setControlText(s, "txtTitoloIncarico", "Nuovo");
  ScriptedPrompter p;
  p.expectMsgBox(kModificato);
  clic(s, "CMmodi");
  const auto r = u.cn().first("SELECT * FROM Incarichi WHERE key = 7");
  EXPECT_EQ(r->text("Titolo"), "Nuovo");
  EXPECT_EQ(r->integer("tipoIncarico"), 9);
  EXPECT_EQ(r->integer("codStato"), 8);
  EXPECT_EQ(r->integer("codConsulente"), 77);
  EXPECT_EQ(r->integer("incontriAnnoMIN"), 0);
}

TEST_F(Salva, AClearedCardNeverSavesOverTheMandateLastLoaded) {
  u.incarico({7, "2019-0007", "Vecchio"});
  QWidget* s = scheda();
  apri(s, 7);
  clic(s, "inmod_2");  // "Modifica": the card is cleared
  forms::setControlText(s, "txtTitoloIncarico", "Altro titolo");
  // A title and a client make the card look filled in, so it is the missing key that has to keep
  // mandate 7 from being overwritten.
  nominativo(s, 1, "2", "Bianchi Anna");
  ScriptedPrompter p;
  p.expectMsgBox("Incarico da modificare non selezionato \rVuoi passare ad inserimento ?", ui::vbNo);
  clic(s, "CMmodi");
  EXPECT_EQ(u.cn().scalar("SELECT Titolo FROM Incarichi WHERE key = 7").toString(), "Vecchio");
  EXPECT_EQ(u.cn().scalar("SELECT keyNome FROM IncarichiNomi WHERE keyIncarico = 7").toInt(), 1);
}

TEST_F(Salva, AMandateDeletedMeanwhileIsToldAndTheInputKept) {
  u.incarico({7, "2019-0007", "Vecchio"});
  QWidget* s = scheda();
  apri(s, 7);
  // The mandate's row goes but its name row stays, so the count of 1 below shows that the failed
  // save neither removed nor replaced it.
  u.cn().exec("DELETE FROM Incarichi WHERE key = 7");
  forms::setControlText(s, "txtTitoloIncarico", "Nuovo");
  ScriptedPrompter p;
  p.expectMsgBox(Contains("non esiste più"));
  clic(s, "CMmodi");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(incarichi(u), 0);
  EXPECT_EQ(u.cn().scalar("SELECT count(*) FROM IncarichiNomi").toInt(), 1);  // the old names untouched
  EXPECT_EQ(testo(s, "txtTitoloIncarico"), "Nuovo");
  // Key, title and names all stay on the card: the message alone tells the user, and what was
  // typed is still there.
  EXPECT_EQ(testo(s, "SSCodIncarico"), "7");
  EXPECT_EQ(cella(s, "gridNomi", 1, 1), "Rossi Mario");
}

TEST_F(Salva, AWriteFailingHalfwayChangesNothing) {
  u.incarico({7, "2019-0007", "Vecchio"});
  // The trigger turns down client 2 alone. The mandate and its first client can thus be written
  // before the failure, and the test shows whether they are taken back.
  u.cn().exec("CREATE TRIGGER rifiuta BEFORE INSERT ON IncarichiNomi WHEN NEW.keyNome = 2 "
              "BEGIN SELECT RAISE(ABORT, 'rifiutato'); END");
  {
    // A new mandate: no row of it stays.
    QWidget* s = nuovo();
    nominativo(s, 2, "2", "Bianchi Anna", "2");
    ScriptedPrompter p;
    p.expectMsgBox(kNessunCodice, ui::vbYes);
    p.expectMsgBox(Contains("rifiutato"));
    clic(s, "CMmodi");
    EXPECT_EQ(p.pending(), 0);
    // The two counts of 1 are mandate 7 and its own name. Neither the new mandate nor the row of
    // its first client may remain.
    EXPECT_EQ(incarichi(u), 1);
    EXPECT_EQ(u.cn().scalar("SELECT count(*) FROM IncarichiNomi").toInt(), 1);
    EXPECT_TRUE(control<QRadioButton>(s, "inmod_1")->isChecked());
    EXPECT_EQ(testo(s, "txtTitoloIncarico"), "Nuovo incarico");
    EXPECT_EQ(cella(s, "gridNomi", 2, 1), "Bianchi Anna");
  }
  // The second half needs a new card, since the first one still holds the refused input.
  forms::unloadAll();
  // A change: the mandate and its names stay as they were.
  QWidget* s = scheda();
  apri(s, 7);
  forms::setControlText(s, "txtTitoloIncarico", "Nuovo");
  nominativo(s, 2, "2", "Bianchi Anna", "2");
  ScriptedPrompter p;
  // Mandate 7 has a code, so the question about a missing one does not come before the error.
  p.expectMsgBox(Contains("rifiutato"));
  clic(s, "CMmodi");
  EXPECT_EQ(u.cn().scalar("SELECT Titolo FROM Incarichi WHERE key = 7").toString(), "Vecchio");
  // A change rebuilds the names, so finding the old one in place means that this step was undone
  // together with the new title.
  EXPECT_EQ(u.cn().scalar("SELECT count(*) FROM IncarichiNomi WHERE keyIncarico = 7").toInt(), 1);
  EXPECT_EQ(testo(s, "txtTitoloIncarico"), "Nuovo");
}

TEST_F(Salva, AnUnexpectedFailureOfTheChecksRefusesTheSave) {
  u.incarico({7, "2019-0007", "Vecchio"});
  QWidget* s = scheda();
  apri(s, 7);
  // The table is renamed after the card has been loaded, so that the checks are what fails and not
  // the opening.
  u.cn().exec("ALTER TABLE Incarichi RENAME TO IncarichiAltrove");
  ScriptedPrompter p;
  p.expectMsgBox(Contains(" - "));
  // The error is shown and then counts as a refusal, the same 1 as for a broken rule. An accepting
  // result would let a save go ahead on checks that did not finish.
  EXPECT_EQ(forms::call(s, "Controllo_dati").toInt(), 1);
  EXPECT_EQ(p.pending(), 0);
  u.cn().exec("ALTER TABLE IncarichiAltrove RENAME TO Incarichi");
  EXPECT_EQ(u.cn().scalar("SELECT Titolo FROM Incarichi WHERE key = 7").toString(), "Vecchio");
}

TEST_F(Salva, TheContractEditionSavesANewMandateInPreContrattoWithoutACode) {
  // The flag is set before the card is created. A new mandate then gets state 4, and its combo is
  // locked; the question about the missing code is still asked.
  shell::state().flagDorasquel = "S";
  QWidget* s = nuovo();
  ScriptedPrompter p;
  p.expectMsgBox(kNessunCodice, ui::vbYes);
  p.expectMsgBox(kMemorizzato);
  clic(s, "CMmodi");
  const auto r = u.cn().first("SELECT codice, codStato FROM Incarichi");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->text("codice"), "");
  EXPECT_EQ(r->integer("codStato"), 4);
  EXPECT_EQ(testo(s, "cbStato"), "PreContratto");
  EXPECT_FALSE(control<QWidget>(s, "cbStato")->isEnabled());
}

TEST_F(Salva, MeetingsAndStateDateAreCheckedAsTheyAreLeft) {
  QWidget* s = nuovo();
  auto* min = control<QComboBox>(s, "cbIncontriMIN");
  auto* max = control<QComboBox>(s, "cbIncontriMAX");
  ScriptedPrompter p;
  max->setCurrentIndex(2);  // "03"
  min->setCurrentIndex(4);  // "05"
  p.expectMsgBox("Numero indicato di ore MIN superiore a quelle MAX!");
  // False means that the value is not accepted. Both fields compare the same pair, each with its
  // own message, so the conflict is caught whichever of them is left last.
  EXPECT_FALSE(forms::call(s, "cbIncontriMIN_Validate").toBool());
  p.expectMsgBox("Numero indicato di ore MAX inferiore a quelle MIN!");
  EXPECT_FALSE(forms::call(s, "cbIncontriMAX_Validate").toBool());
  min->setCurrentIndex(2);
  EXPECT_TRUE(forms::call(s, "cbIncontriMIN_Validate").toBool());  // equal values pass

  // Rossi Mario's end date sets the limit for the state date. Bianchi Anna has no end date, and
  // her row raises no objection.
  nominativo(s, 1, "1", "Rossi Mario", "1", "1", "01/01/2024", "10/03/2024");
  nominativo(s, 2, "2", "Bianchi Anna", "2", "1", "01/01/2024", "");
  auto* stato = control<QDateEdit>(s, "dtpDataStato");
  stato->setDate(d(2024, 3, 10));
  forms::call(s, "dtpDataStato_LostFocus");  // equal to an end date: passes
  EXPECT_EQ(testo(s, "dtpDataStato"), "10/03/2024");
  // One day before the end date of 10 March is refused, and the field goes back to 05/03/2024, not
  // to the 10 March accepted just before.
  stato->setDate(d(2024, 3, 9));
  p.expectMsgBox("Data Stato non corretta!");
  forms::call(s, "dtpDataStato_LostFocus");
  EXPECT_EQ(testo(s, "dtpDataStato"), "05/03/2024");
  EXPECT_EQ(p.pending(), 0);
}

TEST_F(Salva, ANewMandateStartedFromTheClientCard) {
  QWidget* f = forms::show("Nomins");
  clic(f, "inmod_1");
  clic(f, "dinom_1");
  forms::setControlText(f, "Ditta", "Beta Spa");
  ScriptedPrompter p;
  // The first message confirms that the client is stored and the second offers the mandate. That
  // order is needed because the row in the mandate's list carries the client's key.
  p.expectMsgBox(Contains("Inserito nome"));
  p.expectMsgBox("Non esiste nessun incarico per il nominativo \"Beta Spa\".\r\nVuoi inserirlo adesso?", ui::vbYes);
  clic(f, "modifi");
  QWidget* s = forms::loaded("Incarichi");
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->isVisible());
  EXPECT_TRUE(control<QRadioButton>(s, "inmod_1")->isChecked());
  EXPECT_EQ(testo(s, "txtTitoloIncarico"), "Beta Spa");
  // The key was assigned when the client was stored, so it is read from the grid and compared
  // later with the saved row.
  const QString cnom = cella(s, "gridNomi", 1, 6);
  // The client arrives already qualified as invoice holder, with a function and a start date, so
  // the save below needs no further input than a Yes to the missing code.
  EXPECT_EQ(riga(s, "gridNomi", 1),
            (QStringList{"1", "Beta Spa", "Cliente intest. fatt.", "Non definito", "05/03/2024", "", cnom, "1", "1"}));
  p.expectMsgBox(kNessunCodice, ui::vbYes);
  p.expectMsgBox(kMemorizzato);
  clic(s, "CMmodi");
  EXPECT_EQ(p.pending(), 0);
  // The join gives a row when the stored name points to a stored mandate, so one query checks
  // client, title and the link between them.
  const auto r = u.cn().first("SELECT n.keyNome, n.codQualifica, i.Titolo FROM IncarichiNomi n "
                              "JOIN Incarichi i ON i.key = n.keyIncarico");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->text("keyNome"), cnom);
  EXPECT_EQ(r->text("Titolo"), "Beta Spa");
}
