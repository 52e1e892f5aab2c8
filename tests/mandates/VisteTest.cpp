// The mandate views other windows open by name: the picker `ListInca`, the information view
// `infoIncarico`, the mandates of a name `IncarichiXNome` and the inquiry `InquInca`, each
// driven as its callers drive it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>

#include "mandates/State.h"
#include "mandates/forms/InquInca.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/MenuNavigazione.h"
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

// True once the window has gone (a closed window is deleted at the next turn of events).
bool chiusa(const QString& nome) {
  // A deferred delete waits as a posted event until an event loop runs it. Passing nullptr
  // delivers those pending for every object, so the lookup below sees the state after deletion
  // without a full turn of events.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return forms::loaded(nome) == nullptr;
}

// The keys listed in column `col` of a grid, from row 1.
QStringList chiavi(QWidget* w, const QString& griglia, int col) {
  // The parameter `griglia` hides the helper function of the same name, hence the qualified call.
  grid::FlexGrid* g = mandatestest::griglia(w, griglia);
  QStringList out;
  // Row 0 is the header. A search that finds nothing leaves one blank row, so the result is then a
  // list holding one empty string, not an empty list; callers compare with QStringList{""} for
  // that case.
  for (int r = 1; r < g->Rows(); ++r) out << g->TextMatrix(r, col);
  return out;
}

// ---- ListInca ---------------------------------------------------------------------------------

struct Picker : ::testing::Test {
  // gtest builds a new fixture for each test, and this member is constructed before the
  // constructor body that fills it, so the mandates below start afresh every time.
  Ufficio u;
  Picker() {
    u.consulente(2, "Verdi Luca", 20);
    // The keys run against the alphabet on purpose: by title the order is Bianchi (3), Rossi Mario
    // (2), Studio ABC (1), Zeta (4), so a list in key order cannot pass for one in title order.
    // Mandate 1 has two objects, which gives the "+ altri" in its row, and mandate 3 is the one in
    // state 3, "Sospeso".
    u.incarico({1, "2018-0201", "Studio ABC", {1, 2}, "", 1, d(2018, 3, 1), 1, d(2018, 3, 1), 2});
    u.incarico({2, "2020-0003", "Rossi Mario", {3}, "", 2, d(2020, 1, 9), 1, d(2020, 1, 9), 0});
    u.incarico({3, "2019-0007", "Bianchi", {1}, "", 1, d(2019, 5, 2), 3});
    u.incarico({4, "1999-0020", "Zeta", {1}, "", 1, d(1999, 2, 2), 1});
  }
  // The picker as its callers prepare it: text written, code search run.
  QWidget* apri(const QString& testo) {
    // Loading does not show the window, so the search is called by its handler's name instead of
    // by a click. A later showModal of "ListInca" presents this prepared window with its rows
    // already listed.
    QWidget* w = forms::load("ListInca");
    forms::setControlText(w, "txtIncarico", testo);
    forms::call(w, "SSC_RicercaCod_Click");
    return w;
  }
};

// Two characters are matched at the start of the code, three or more anywhere in it. "20"
// therefore leaves out 1999-0020, which contains it further on, while "201" finds 2018-0201 by its
// last digits as well as 2019-0007 by its first.
TEST_F(Picker, CodeSearchBeginsUnderThreeCharactersAndContainsFromThree) {
  struct Caso {
    const char* testo;
    QStringList chiavi;  // by title
  } casi[] = {{"201", {"3", "1"}},           // 2019-0007 and 2018-0201 both contain 201
              {"20", {"3", "2", "1"}},       // begins with 20: not 1999-0020
              {"", {"3", "2", "1", "4"}},    // every mandate
              {"0003", {"2"}}};
  for (const Caso& c : casi) {
    QWidget* w = apri(c.testo);
    EXPECT_EQ(chiavi(w, "Grid1", 0), c.chiavi) << c.testo;
    EXPECT_EQ(testo(w, "lblCont"), "Incarichi trovati nr." + QString::number(c.chiavi.size()));
    // Each case begins with a newly loaded picker, so neither the rows nor the count of one search
    // can satisfy the next.
    forms::unload("ListInca");
  }
  QWidget* w = apri("20");
  // Third by title is "Studio ABC". Codes and their descriptions sit side by side: object 1 with
  // its text, type 1 with "Open", state 1 with "In vita", advisor 2 with "Verdi Luca".
  EXPECT_EQ(riga(w, "Grid1", 3), (QStringList{"1", "2018-0201", "Studio ABC", "1",
                                              "Consulenza in materia di investimenti + altri", "1", "Open",
                                              "01/03/2018", "1", "In vita", "2", "Verdi Luca"}));
  EXPECT_EQ(cella(w, "Grid1", 2, 11), "Nessuna scelta");  // advisor 0
}

TEST_F(Picker, ShortTextIsTakenAsTypedAndNoMatchKeepsTheCount) {
  ScriptedPrompter p;
  QWidget* w = apri("");
  // The message puts one blank on either side of the text, so the two blanks before 20 are its own
  // and the typed one: the text is not trimmed. Although " 20" is three characters long, the
  // answer is still the one for initials.
  p.expectMsgBox("Non esistono Incarichi con iniziale di codice '  20 '");
  forms::setControlText(w, "txtIncarico", " 20");
  clic(w, "SSC_RicercaCod");
  // Header plus one blank row: the four rows of the first search are gone, though the count label
  // still speaks of them.
  EXPECT_EQ(griglia(w, "Grid1")->Rows(), 2);
  EXPECT_EQ(cella(w, "Grid1", 1, 0), "");
  EXPECT_EQ(testo(w, "lblCont"), "Incarichi trovati nr.4");  // as it was

  p.expectMsgBox("Non esistono Incarichi con iniziale ' x '");
  forms::setControlText(w, "txtIncarico", "x");
  clic(w, "SSC_RicercaTitolo");
  // No title begins with "abc", so finding "Studio ABC" shows that the title search too looks
  // inside the text from three characters on.
  forms::setControlText(w, "txtIncarico", "abc");  // case ignored
  clic(w, "SSC_RicercaTitolo");
  EXPECT_EQ(chiavi(w, "Grid1", 0), QStringList{"1"});
}

TEST_F(Picker, StateFilterAndAnEmptyState) {
  ScriptedPrompter p;
  QWidget* w = apri("");
  auto* stato = control<QComboBox>(w, "cbStato");
  ASSERT_EQ(stato->itemText(0), "TUTTI");
  stato->setCurrentIndex(stato->findText("Sospeso"));
  forms::setControlText(w, "txtIncarico", "");
  clic(w, "SSC_RicercaTitolo");
  EXPECT_EQ(chiavi(w, "Grid1", 0), QStringList{"3"});

  // No mandate of the fixture is in this state. The code search and the title search word their
  // messages differently, and here the count label is rewritten, unlike after a short text without
  // a match.
  stato->setCurrentIndex(stato->findText("Chiuso/Archiviato"));
  p.expectMsgBox("Nessun Incarico trovato!\nControllare che esistano Incarichi con lo stato\"In Vita\"");
  clic(w, "SSC_RicercaCod");
  EXPECT_EQ(testo(w, "lblCont"), "Nessun Incarico trovato!");
  p.expectMsgBox("Nessun Incarico trovato!");
  clic(w, "SSC_RicercaTitolo");
  // The style packs icon, buttons and default button into one number. Comparing the masked value
  // with the whole flag matters because a flag may span several bits, and a nonzero result alone
  // would accept another icon sharing one of them.
  EXPECT_EQ(p.lastStyle() & ui::vbExclamation, ui::vbExclamation);
  // A short text in a state without mandates: the same, not the message of the initials.
  p.expectMsgBox("Nessun Incarico trovato!");
  // "R" would match "Rossi Mario" if the state were not filtered, so the empty state decides the
  // message before the initials do.
  forms::setControlText(w, "txtIncarico", "R");
  clic(w, "SSC_RicercaTitolo");
}

TEST_F(Picker, ClicksAndLeavingGiveTheCallerItsKey) {
  ScriptedPrompter p;
  // The picker hands its result back through this shared state, so the tests seed it before
  // opening and read it after the modal call returns.
  mandates::MandatesState& m = mandates::state();
  // A row clicked: its key, the picker closed.
  m.keyIncaricoCorrente = 9;
  apri("");
  // The steps must be registered before showModal, which does not return until the window closes.
  // Row 2 is "Rossi Mario", key 2; the seeded 9 belongs to no mandate, so it cannot be mistaken
  // for a pick.
  testsupport::whenShown("ListInca", [](QWidget* w) { testsupport::clickCell(griglia(w, "Grid1"), 2, 2); });
  forms::showModal("ListInca");
  EXPECT_EQ(m.keyIncaricoCorrente, 2);
  EXPECT_TRUE(chiusa("ListInca"));

  // The empty row of a search that found nothing picks nothing, the picker stays; "Rientra"
  // then gives 0.
  shell::state().flagNavigazione = 1;
  p.expectMsgBox(Contains("Nessun Incarico trovato!"));
  // Three characters take the "contains" search, hence the general message and not the one about
  // initials.
  QWidget* w = apri("QQQ");
  testsupport::whenShown("ListInca", [](QWidget* w) {
    testsupport::clickCell(griglia(w, "Grid1"), 1, 2);
    EXPECT_TRUE(w->isVisible());
    clic(w, "cmannu");
  });
  ASSERT_TRUE(w);
  forms::showModal("ListInca");
  // The key still held 2 from the first pick, so 0 is a value written during this run. The click
  // on the blank row makes the difference: the same button without it keeps the caller's key, as
  // shown below.
  EXPECT_EQ(m.keyIncaricoCorrente, 0);
  EXPECT_EQ(shell::state().flagNavigazione, 0);

  // "Rientra" at once: the caller's key stays; the close box changes nothing either.
  m.keyIncaricoCorrente = 7;
  // Set to 1 so that the two ways out can be told apart: the close box leaves it at 1, "Rientra"
  // resets it to 0. The second opening below starts from the same 7 and 1, since the close box
  // changed neither.
  shell::state().flagNavigazione = 1;
  apri("");
  testsupport::whenShown("ListInca", [](QWidget* w) { testsupport::closeBox(w); });
  forms::showModal("ListInca");
  EXPECT_EQ(m.keyIncaricoCorrente, 7);
  EXPECT_EQ(shell::state().flagNavigazione, 1);
  apri("");
  testsupport::whenShown("ListInca", [](QWidget* w) { clic(w, "cmannu"); });
  forms::showModal("ListInca");
  EXPECT_EQ(m.keyIncaricoCorrente, 7);
  EXPECT_EQ(shell::state().flagNavigazione, 0);
}

// ---- infoIncarico -----------------------------------------------------------------------------

struct Info : ::testing::Test {
  Ufficio u;
  Info() {
    // Code order and alphabetical order disagree here (7 is Zanon, 12 is Abate), and the links to
    // mandate 2 are added with 12 first. Rows listed as 7 then 12 can thus only come from sorting
    // by code.
    u.nome(12, "Abate", "Carla");
    u.nome(7, "Zanon", "Piero");
    u.consulente(2, "Verdi Luca", 20);
    // The note is exactly 20 characters, the longest that the preview shows whole; mandate 2 has
    // 21 and mandate 3 only blanks. The null date is the state date, followed by advisor 2 and,
    // last, the maximum of 6 that the view shows.
    u.inc.incarico({1, "2019-0001", "Famiglia Rossi", {1}, "12345678901234567890", 1, d(2019, 5, 2), 1,
                    QDate(), 2, 2, 6});
    u.inc.incarico({2, "2019-0002", "Studio", {3, 4}, "123456789012345678901", 2, d(2019, 6, 3), 3, d(2020, 1, 1)});
    u.inc.incarico({3, "2019-0003", "Vuoto", {1}, "   "});
    u.inc.cliente({2, 12, 2, 3, d(2019, 6, 3), d(2021, 4, 30)});
    u.inc.cliente({2, 7, 1, 1, d(2019, 6, 3)});
  }
  // The caller protocol of the "V" buttons, without the modal show.
  QWidget* apri(qint64 key) {
    QWidget* w = forms::load("infoIncarico");
    forms::setControlText(w, "SSCodIncarico", QString::number(key));
    // The key goes both into the form and into the shared state before caricaDati runs, replacing
    // whatever mandate was current. Form_Activate is then called directly, because loading alone
    // activates nothing.
    mandates::state().keyIncaricoCorrente = key;
    forms::call(w, "caricaDati");
    forms::call(w, "Form_Activate");
    return w;
  }
};

TEST_F(Info, NotePreview) {
  const struct {
    qint64 key;
    const char* anteprima;
  } casi[] = {{1, "12345678901234567890"}, {2, "12345678901234567890..."}, {3, "Nessuna nota presente"}};
  // At 20 characters the text is unchanged, at 21 it is cut to 20 with "..." added, and a note of
  // blanks counts as no note.
  for (const auto& c : casi) {
    QWidget* w = apri(c.key);
    EXPECT_EQ(testo(w, "lbAnteprimaDescr"), c.anteprima) << c.key;
    forms::unload("infoIncarico");
  }
}

TEST_F(Info, ShowsTheMandateAskedForAndItsNamesByCode) {
  mandates::state().keyIncaricoCorrente = 1;  // B current: the view opens on A all the same
  QWidget* w = apri(2);
  // Mandate 2 was created without advisor or meeting limits, so these are the fallbacks:
  // "Titolare", 1 and 20. Its first object gives the description and the second only the "+
  // altri".
  const std::pair<const char*, const char*> attesi[] = {
      {"lbCodice", "2019-0002"}, {"lbTitolo", "Studio"},      {"lbDataApertura", "03/06/2019"},
      {"lbOggetto", "Personal Selection Funds + altri"},      {"lbTipo", "Una tantum"},
      {"lbConsTitolare", "Titolare"}, {"lbIncontriMIN", "1"}, {"lbIncontriMAX", "20"},
      {"lbStato", "Sospeso"},     {"lbDataStato", "01/01/2020"}};
  for (const auto& [c, t] : attesi) EXPECT_EQ(testo(w, c), t) << c;
  EXPECT_EQ(mandates::state().keyIncaricoCorrente, 2);
  // The last three columns carry the codes behind the texts: the name's code, then 1 for "Cliente
  // intest. fatt." and 1 for "Non definito". A link without an end date shows an empty cell.
  EXPECT_EQ(riga(w, "gridNomi", 1),
            (QStringList{"1", "Zanon Piero", "Cliente intest. fatt.", "Non definito", "03/06/2019", "", "7", "1", "1"}));
  EXPECT_EQ(riga(w, "gridNomi", 2),
            (QStringList{"2", "Abate Carla", "Cliente", "Convenuto", "03/06/2019", "30/04/2021", "12", "2", "3"}));
  EXPECT_EQ(testo(w, "lblNomiCont"), "Nominativi collegati all'Incarico 'Studio' : n.ro 2");

  forms::unload("infoIncarico");
  w = apri(1);
  EXPECT_EQ(testo(w, "lbConsTitolare"), "Verdi Luca");
  EXPECT_EQ(testo(w, "lbIncontriMAX"), "6");
  EXPECT_EQ(testo(w, "lbDataStato"), "");
  EXPECT_EQ(testo(w, "lblNomiCont"), "Non ci sono nomi memorizzati per l'Incarico selezionato!");
}

TEST_F(Info, NameClickPicksAndRientraKeepsAnEarlierPick) {
  shell::ShellState& s = shell::state();
  // Neither value belongs to a name of the fixture, so finding them again after "Rientra" proves
  // that nothing was written.
  s.codNomeScelto = "99";
  s.nomeScelto = "Prima scelta";
  apri(2);
  testsupport::whenShown("infoIncarico", [](QWidget* w) { clic(w, "cmannu"); });
  forms::showModal("infoIncarico");
  EXPECT_EQ(s.codNomeScelto, "99");
  EXPECT_EQ(s.nomeScelto, "Prima scelta");

  apri(2);
  // Row 2 is name 12, since 7 sorts before it. The code comes back as text.
  testsupport::whenShown("infoIncarico", [](QWidget* w) { testsupport::clickCell(griglia(w, "gridNomi"), 2, 1); });
  forms::showModal("infoIncarico");
  EXPECT_EQ(s.codNomeScelto, "12");
  EXPECT_EQ(s.nomeScelto, "Abate Carla");
  EXPECT_TRUE(chiusa("infoIncarico"));
}

TEST_F(Info, PortfolioCardViewButton) {
  QWidget* portafo = forms::load("Portafo");
  ASSERT_TRUE(portafo);
  forms::setControlText(portafo, "txtKeyInca", "2");
  QString cornice, titolo;
  // The texts are copied out while the view is open, because it is gone once the button's click
  // returns. Capturing the locals by reference works as the click blocks until the modal view
  // closes.
  testsupport::whenShown("infoIncarico", [&](QWidget* w) {
    cornice = testo(w, "fraInfo");
    titolo = testo(w, "lbTitolo");
    clic(w, "cmannu");
  });
  clic(portafo, "cmdInfoInca");
  EXPECT_EQ(cornice, "Dati dell'Incarico: \"Studio\"");
  EXPECT_EQ(titolo, "Studio");
  forms::unload("Portafo");
}

// ---- IncarichiXNome ---------------------------------------------------------------------------

struct DiUnNome : ::testing::Test {
  Ufficio u;
  DiUnNome() {
    // Name 1 holds "Rossi" (key 2); "Eredi Rossi" (key 1) comes first by title and holds it.
    u.incarico({1, "2019-0001", "Eredi Rossi"});
    // A lookup by the title "Rossi" could stop at key 1, so the tests that open the card expect
    // key 2. Name 1 is also listed on mandate 1, though no link is written here; that one comes
    // with the shared setup.
    u.inc.incarico({2, "2019-0002", "Rossi", {1}, "", 1, d(2019, 6, 1), 3, QDate()});
    u.inc.cliente({2, 1, 2, 3, d(2019, 6, 1)});
    u.inc.cliente({2, 2, 1, 1, d(2019, 6, 1)});
    sample::Nome ditta{4, "Beta Spa", ""};  // a company whose first name is empty
    ditta.nodi = "D";
    ditta.prof = 5;
    u.ana.nome(ditta);
  }
  QWidget* apri(qint64 cnom, const QString& chiamante = {}) {
    // The caller's name decides what a click in the list does: with none a left click asks about
    // the card, with "Portafo" only the right click does, and the diary callers take the key. It
    // is set on every opening so that no earlier caller carries over.
    shell::state().formChiamante = chiamante;
    QWidget* w = forms::load("IncarichiXNome");
    forms::setControlText(w, "codNome", QString::number(cnom));
    forms::setControlText(w, "lbNominativo", "Incarichi per: Rossi Mario");
    forms::call(w, "ricercaIncarichi");
    return w;
  }
};

TEST_F(DiUnNome, ListsByMandateKeyAndClearsTheCurrentMandate) {
  // Both fields are filled beforehand so that the empty values after the search show it clearing
  // them.
  mandates::state().keyIncaricoCorrente = 2;
  mandates::state().titoloIncaricoCorrente = "Rossi";
  QWidget* w = apri(1);
  EXPECT_EQ(riga(w, "gridIncarichi", 1), (QStringList{"1", "1", "2019-0001", "Eredi Rossi", "1", "Non definito", "1",
                                                      "Cliente intest. fatt.", "02/05/2019", "", "1", "In vita",
                                                      "02/05/2019"}));
  EXPECT_EQ(riga(w, "gridIncarichi", 2), (QStringList{"2", "2", "2019-0002", "Rossi", "3", "Convenuto", "2", "Cliente",
                                                      "01/06/2019", "", "3", "Sospeso", ""}));
  EXPECT_EQ(mandates::state().keyIncaricoCorrente, 0);
  EXPECT_EQ(mandates::state().titoloIncaricoCorrente, "");
  forms::unload("IncarichiXNome");

  ScriptedPrompter p;
  p.expectMsgBox("Non esistono incarichi per il nominativo selezionato");
  w = apri(3);
  EXPECT_EQ(griglia(w, "gridIncarichi")->Rows(), 2);
}

TEST_F(DiUnNome, LeftClickYesOpensTheCardOnTheClickedMandateByKey) {
  ScriptedPrompter p;
  QWidget* w = apri(1);
  forms::show("IncarichiXNome");
  // Answering No must leave the list open and the card unloaded, which lets the same row be
  // clicked again for the Yes.
  p.expectMsgBox("Hai selezionato l'incarico \"Rossi\".\nVuoi vedere la sua anagrafica?", ui::vbNo);
  testsupport::clickCell(griglia(w, "gridIncarichi"), 2, 3);
  EXPECT_TRUE(forms::loaded("IncarichiXNome"));
  EXPECT_FALSE(forms::loaded("Incarichi"));

  p.expectMsgBox("Hai selezionato l'incarico \"Rossi\".\nVuoi vedere la sua anagrafica?", ui::vbYes);
  testsupport::clickCell(griglia(w, "gridIncarichi"), 2, 3);
  QWidget* s = forms::loaded("Incarichi");
  ASSERT_TRUE(s);
  EXPECT_EQ(testo(s, "SSCodIncarico"), "2");
  EXPECT_EQ(testo(s, "txtTitoloIncarico"), "Rossi");
  EXPECT_TRUE(chiusa("IncarichiXNome"));
}

TEST_F(DiUnNome, RightClickListsOnTheCardWithoutLoading) {
  ScriptedPrompter p;
  QWidget* w = apri(1, "Portafo");  // another caller: the left button does nothing
  forms::show("IncarichiXNome");
  testsupport::clickCell(griglia(w, "gridIncarichi"), 2, 3);
  p.expectMsgBox("Hai selezionato l'incarico \"Rossi\".\nVuoi vedere la sua anagrafica?", ui::vbYes);
  testsupport::rightClickCell(griglia(w, "gridIncarichi"), 2, 3);
  // The second button is the default of this question, so Enter alone would not open the card.
  EXPECT_EQ(p.lastStyle() & ui::vbDefaultButton2, ui::vbDefaultButton2);
  QWidget* s = forms::loaded("Incarichi");
  ASSERT_TRUE(s);
  // The card receives both mandates of the name in its own grid, but its title stays empty because
  // none of them is loaded into it.
  EXPECT_EQ(chiavi(s, "gridIncarichi", 1), (QStringList{"1", "2"}));
  EXPECT_EQ(testo(s, "txtTitoloIncarico"), "");
  EXPECT_TRUE(chiusa("IncarichiXNome"));
}

TEST_F(DiUnNome, PickingCallersGetTheKeyOrZero) {
  for (const char* chiamante : {"Agenda", "AgendaInsAppu", "AttivitaIns"}) {
    apri(1, chiamante);
    testsupport::whenShown("IncarichiXNome", [](QWidget* w) { testsupport::clickCell(griglia(w, "gridIncarichi"), 2, 3); });
    forms::showModal("IncarichiXNome");
    EXPECT_EQ(mandates::state().keyIncaricoCorrente, 2) << chiamante;
    EXPECT_EQ(mandates::state().titoloIncaricoCorrente, "Rossi");
    apri(1, chiamante);
    testsupport::whenShown("IncarichiXNome", [](QWidget* w) { clic(w, "SSC_Rientra"); });
    forms::showModal("IncarichiXNome");
    // The search inside apri has already cleared the key, so leaving without a click gives 0 and
    // not the 2 picked a moment before.
    EXPECT_EQ(mandates::state().keyIncaricoCorrente, 0) << chiamante;
  }
  // The comparison is exact: "agenda" is no picking caller, and a click then does nothing.
  QWidget* w = apri(1, "agenda");
  // Shown without blocking: this click is expected to leave the window open, and a modal call
  // would then not return.
  forms::show("IncarichiXNome");
  testsupport::clickCell(griglia(w, "gridIncarichi"), 2, 3);
  EXPECT_TRUE(forms::loaded("IncarichiXNome"));
  EXPECT_EQ(mandates::state().keyIncaricoCorrente, 0);
}

TEST_F(DiUnNome, NewMandateForACompanyKeepsTheTrailingBlank) {
  ScriptedPrompter p;
  p.expectMsgBox("Non esistono incarichi per il nominativo selezionato");
  QWidget* w = apri(4);
  clic(w, "SSC_NewInca");
  QWidget* s = forms::loaded("Incarichi");
  ASSERT_TRUE(s);
  // The title is the surname, a blank and the first name; with an empty first name the blank
  // remains at the end.
  EXPECT_EQ(testo(s, "txtTitoloIncarico"), "Beta Spa ");
  EXPECT_EQ(riga(s, "gridNomi", 1),
            (QStringList{"1", "Beta Spa ", "", "Non definito", testo(s, "dtpDataApertura"), "", "4", "0", "1"}));
  EXPECT_TRUE(control<QAbstractButton>(s, "inmod_1")->isChecked());
  EXPECT_TRUE(chiusa("IncarichiXNome"));
}

// ---- InquInca ---------------------------------------------------------------------------------

struct Inquiry : ::testing::Test {
  Ufficio u;
  QWidget* w = nullptr;
  Inquiry() {
    // The rows are chosen for the edges of the filters: titles in lower case and one starting with
    // a digit, openings on 30 June and 1 July 2010, object 6 once in fifth place and once alone,
    // and a single mandate in state 3 with a note.
    const struct {
      qint64 key;
      const char* titolo;
      std::vector<qint64> oggetti;
      QDate apertura;
      int stato;
      const char* nota;
    } righe[] = {{1, "Alfa", {1}, d(2010, 7, 1), 1, ""},
                 {2, "beta", {2}, d(2011, 1, 1), 3, "Da richiamare"},
                 {3, "1 Digit", {1}, d(2010, 7, 1), 1, ""},
                 {4, "Rossi", {1, 2, 3, 4, 6}, d(2012, 2, 2), 1, ""},
                 {5, "Sala", {6}, d(2012, 2, 2), 1, ""},
                 {6, "Tosi", {2}, d(2012, 2, 2), 1, ""},
                 {7, "Ugo", {2}, d(2012, 2, 2), 1, ""},
                 {8, "mario", {2}, d(2012, 2, 2), 1, ""},
                 {9, "Marco", {2}, d(2012, 2, 2), 1, ""},
                 {10, "Zeta", {2}, d(2010, 6, 30), 1, ""},
                 {11, "Sala due", {2}, d(2012, 2, 2), 1, ""}};
    // The code is the key padded to four digits after a fixed year, so key 2 becomes 2012-0002
    // whatever its opening date.
    for (const auto& r : righe)
      u.inc.incarico({r.key, QString("2012-%1").arg(r.key, 4, 10, QChar('0')), r.titolo, r.oggetti, r.nota, 1,
                      r.apertura, r.stato});
    // The window is shown after the data is in place and stays open for the test to drive. Once a
    // test has closed it, `w` must not be used again.
    w = forms::show("InquInca");
  }
  QStringList cerca(const QString& da, const QString& a) {
    forms::setControlText(w, "txtInizialeDA", da);
    forms::setControlText(w, "txtInizialeA", a);
    clic(w, "ric");
    return chiavi(w, "gridIncarichi", 1);
  }
};

// Each bound is cut to its first letter and raised to a capital, and the upper letter is included
// whole: "Ro" to "Ta" becomes R to T, so "Tosi" is found although "To" sorts after "Ta". Empty
// bounds become A and Z, which leaves out "1 Digit". Sorting ignores case too, putting "Marco"
// before "mario".
TEST_F(Inquiry, InitialsRangeCaseIgnored) {
  const struct {
    const char *da, *a, *daScritto, *aScritto;
    QStringList chiavi;  // by title
  } casi[] = {{"", "", "A", "Z", {"1", "2", "9", "8", "4", "5", "11", "6", "7", "10"}},
              {"1", "1", "1", "1", {"3"}},
              {"m", "m", "M", "M", {"9", "8"}},
              {"Ro", "Ta", "R", "T", {"4", "5", "11", "6"}}};
  for (const auto& c : casi) {
    EXPECT_EQ(cerca(c.da, c.a), c.chiavi) << c.da << "-" << c.a;
    EXPECT_EQ(testo(w, "txtInizialeDA"), c.daScritto);
    EXPECT_EQ(testo(w, "txtInizialeA"), c.aScritto);
    EXPECT_EQ(testo(w, "nure"), "Incarichi selezionati n.ro  " + QString::number(c.chiavi.size()));
  }
  ScriptedPrompter p;
  p.expectMsgBox("Nessun record trovato");
  // A range written backwards matches nothing; the bounds are not swapped. The grid keeps its
  // blank row while the count says 0.
  EXPECT_EQ(cerca("Z", "A"), QStringList{""});
  EXPECT_EQ(testo(w, "nure"), "Incarichi selezionati n.ro  0");
}

TEST_F(Inquiry, DatesObjectsAndStateBound) {
  auto* tutte = control<QCheckBox>(w, "chkTutteDate");
  EXPECT_TRUE(tutte->isChecked());
  EXPECT_FALSE(control<QWidget>(w, "dtp_dataDA")->isVisible());
  tutte->click();  // the pickers, never set, both read 01/07/2010
  EXPECT_TRUE(control<QWidget>(w, "dtp_dataDA")->isVisible());
  // Mandates 1 and 3 both opened on that day, but "1 Digit" falls outside A to Z, and "Zeta"
  // opened one day too early.
  EXPECT_EQ(cerca("", ""), QStringList{"1"});
  tutte->click();

  auto* oggetto = control<QComboBox>(w, "cbOggetto");
  EXPECT_EQ(oggetto->itemText(0), "TUTTI");
  oggetto->setCurrentIndex(oggetto->findData(6));
  EXPECT_EQ(cerca("", ""), (QStringList{"4", "5"}));  // the fifth slot as the first
  // Back to "TUTTI" before the state is chosen; the filters add up, and mandate 2 does not have
  // object 6.
  oggetto->setCurrentIndex(0);
  auto* stato = control<QComboBox>(w, "cbStatoIncarico");
  stato->setCurrentIndex(stato->findText("Sospeso"));
  EXPECT_EQ(cerca("", ""), QStringList{"2"});

  // Mandate 2's row as listed, its note marked.
  EXPECT_EQ(riga(w, "gridIncarichi", 1).mid(0, 17),
            (QStringList{"1", "2", "2012-0002", "beta", "General Asset Allocation", "2", "*", "Da richiamare", "Open",
                         "1", "01/01/2011", "Titolare", "1", "20", "Sospeso", "02/05/2019", "1"}));
}

TEST_F(Inquiry, NoteMarkShowsAndHidesTheNote) {
  cerca("", "");
  auto* note = control<QGroupBox>(w, "fraNote");
  EXPECT_FALSE(note->isVisible());
  // Column 6 holds the "*" of a mandate with a note. Clicking the same column on a row without one
  // hides the box again, so an old note does not stay beside another mandate.
  testsupport::clickCell(griglia(w, "gridIncarichi"), 2, 6);  // "beta"
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->title(), "Note inc. \"beta\"");
  EXPECT_EQ(control<QPlainTextEdit>(w, "txtDescrizioneOggetto")->toPlainText(), "Da richiamare");
  testsupport::clickCell(griglia(w, "gridIncarichi"), 1, 6);  // "Alfa": no note
  EXPECT_FALSE(note->isVisible());
}

TEST_F(Inquiry, DoubleClickOpensTheCardByKey) {
  ScriptedPrompter p;
  cerca("S", "S");  // "Sala" (5) and "Sala due" (11): the card by title would load "Sala" for both
  ASSERT_EQ(chiavi(w, "gridIncarichi", 1), (QStringList{"5", "11"}));
  // The title in the question shows which row was taken. The No is given on key 11 and the Yes on
  // key 5, so both rows are tried before the card closes the inquiry.
  p.expectMsgBox("Hai selezionato l'incarico \"Sala due\".\nVuoi vedere la sua anagrafica?", ui::vbNo);
  testsupport::doubleClickCell(griglia(w, "gridIncarichi"), 2, 3);
  EXPECT_TRUE(forms::loaded("InquInca"));
  EXPECT_FALSE(forms::loaded("Incarichi"));
  p.expectMsgBox("Hai selezionato l'incarico \"Sala\".\nVuoi vedere la sua anagrafica?", ui::vbYes);
  testsupport::doubleClickCell(griglia(w, "gridIncarichi"), 1, 3);
  QWidget* s = forms::loaded("Incarichi");
  ASSERT_TRUE(s);
  EXPECT_EQ(testo(s, "SSCodIncarico"), "5");
  EXPECT_TRUE(chiusa("InquInca"));
}

TEST_F(Inquiry, DoubleClickOnTheEmptyRowDoesNothing) {
  ScriptedPrompter p;
  // Only the search's message is scripted: the double click on the blank row has no mandate to
  // name and must raise no question.
  p.expectMsgBox("Nessun record trovato");
  cerca("Q", "Q");
  testsupport::doubleClickCell(griglia(w, "gridIncarichi"), 1, 3);
  EXPECT_TRUE(forms::loaded("InquInca"));
}

TEST_F(Inquiry, ANewSearchReplacesTheRows) {
  // Keys 100 to 219 make 120 rows, far more than the next search returns. R to T then finds Rossi,
  // Sala, Sala due and Tosi, and five rows with the header show that nothing of the long list is
  // left.
  for (qint64 k = 100; k < 220; ++k) u.inc.incarico({k, "", QString("Q%1").arg(k)});
  EXPECT_EQ(cerca("Q", "Q").size(), 120);
  EXPECT_EQ(cerca("R", "T").size(), 4);
  EXPECT_EQ(griglia(w, "gridIncarichi")->Rows(), 5);
}

TEST_F(Inquiry, MenuOwnEntryOffAndAnEntryLeaves) {
  // The menu belongs to the concrete class, while the fixture keeps a plain QWidget. The cast is
  // unchecked and relies on "InquInca" being the name under which this class is created.
  auto* inquiry = static_cast<mandates::InquInca*>(w);
  EXPECT_FALSE(inquiry->menu()->voce("mnuInqIncarichi")->isEnabled());
  EXPECT_EQ(w->windowTitle(), "BRIXO -- Studio Prova -- INCARICHI: Inquiry Incarichi");
  inquiry->menu()->esegui("mnuInsModIncarichi");
  EXPECT_TRUE(forms::loaded("Incarichi"));
  EXPECT_FALSE(forms::loaded("InquInca"));
}

}  // namespace
