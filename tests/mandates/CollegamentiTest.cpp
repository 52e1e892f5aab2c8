// The mandate card's links: what each button refuses, what it writes into the window it opens,
// and what the card does when that window closes; the menu's help.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QTimer>

#include "mandates/forms/Incarichi.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "shell/MenuNavigazione.h"
#include "tests/mandates/Supporto.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace mandatestest;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

// The agenda's window of a mandate, as its card expects it: two labels.
class AgendaIncarico : public QWidget {
 public:
  AgendaIncarico() : QWidget(nullptr, Qt::Window) {
    setObjectName("IncarichiAgendaAttivita");
    forms::make<QLabel>(this, "lbInfoIncarico");
    forms::make<QLabel>(this, "codIncarico");
  }
};

// TearDown runs before the members are destroyed, so the windows are unloaded while the office and
// the prompter still exist.
struct Collegamenti : ::testing::Test {
  Ufficio u;
  ScriptedPrompter p;
  void SetUp() override {
    forms::unregisterForm("IncarichiAgendaAttivita");
    forms::registerForm("IncarichiAgendaAttivita", [] { return new AgendaIncarico; });
    u.incarico({7, "2019-0007", "Rossi \"casa\"", {1}});
  }
  void TearDown() override { forms::unloadAll(); }
  // A modal window answered as soon as it shows.
  void chiudiQuando(const QString& nome, std::function<void(QWidget*)> prima = {}) {
    // The handler keeps its own copy of prima because it runs after this function has returned.
    // What prima itself captures by reference must still be alive when the window shows; the tests
    // see to that by clicking in the same scope.
    testsupport::whenShown(nome, [prima](QWidget* w) {
      if (prima) prima(w);
      w->close();
    });
  }
};

}  // namespace

TEST_F(Collegamenti, EachButtonRefusesWithoutAMandate) {
  QWidget* s = scheda();
  // No mandate has been opened, so these four buttons give the same refusal. Each message is
  // queued before its click because the box is raised during the click itself.
  for (const char* b : {"SSC_AgendaAttivita", "SSC_DocContratti", "SSC_EliminaIncarico", "Cmprat"}) {
    SCOPED_TRACE(b);
    p.expectMsgBox("Incarico non selezionato");
    clic(s, b);
  }
  // This button looks at the title first and at the key second: an empty card gets this message, a
  // card with a title but no saved key gets the next one.
  p.expectMsgBox("Non hai selezionato o inserito un Incarico");
  clic(s, "SSCommand2");
  // A title typed on a card without a saved mandate: no key to file under.
  forms::setControlText(s, "txtTitoloIncarico", "Nuovo");
  p.expectMsgBox("Salvare l'Incarico prima di collegarvi dei documenti");
  clic(s, "SSCommand2");
  EXPECT_FALSE(forms::loaded("Allegati"));
  EXPECT_TRUE(forms::loadedNames() == QStringList({"Incarichi"}));
}

TEST_F(Collegamenti, OpenersWriteHeadingsWithTheirQuotes) {
  QWidget* s = scheda();
  apri(s, 7);
  clic(s, "SSC_AgendaAttivita");
  QWidget* a = forms::loaded("IncarichiAgendaAttivita");
  ASSERT_TRUE(a);
  // The quotes of the title are kept as they are, neither doubled nor removed: code, space and
  // title stand inside one outer pair, so the text ends in two quotes. The contract documents'
  // heading below quotes the title alone.
  EXPECT_EQ(forms::controlText(a, "lbInfoIncarico"), "Incarico: \"2019-0007 Rossi \"casa\"\"");
  EXPECT_EQ(forms::controlText(a, "codIncarico"), "7");
  clic(s, "SSCommand2");
  QWidget* al = forms::loaded("Allegati");
  ASSERT_TRUE(al);
  EXPECT_EQ(forms::controlText(al, "cnom"), "I00007");
  EXPECT_EQ(forms::controlText(al, "nunome"), "Documenti collegati all'Incarico");
  EXPECT_EQ(forms::controlText(al, "propri"), "Rossi \"casa\"");
  // The contract documents: key, frame heading and opening date; on closing the card lists
  // the mandate alone, nothing loaded.
  QString cornice, chiave, data;
  // The window is gone by the time the click returns, so its fields are copied out while it is
  // showing.
  chiudiQuando("ContrattiCheck", [&](QWidget* w) {
    cornice = forms::controlText(w, "fraTipoDoc");
    chiave = forms::controlText(w, "txtkeyInca");
    data = forms::controlText(w, "txtDataApertura");
  });
  clic(s, "SSC_DocContratti");
  EXPECT_EQ(cornice, "Incarico: 2019-0007  \"Rossi \"casa\"\"");
  EXPECT_EQ(chiave, "7");
  EXPECT_EQ(data, "02/05/2019");
  // Column 1 of the list holds the mandate's key. The row is there while the title is empty,
  // because the list is filled without opening the mandate.
  EXPECT_EQ(cella(s, "gridIncarichi", 1, 1), "7");
  EXPECT_EQ(testo(s, "txtTitoloIncarico"), "");
}

TEST_F(Collegamenti, PortfoliosAndTheDeletionOfALinkedMandate) {
  QWidget* s = scheda();
  apri(s, 7);
  p.expectMsgBox("Nessun Portafoglio per l'incarico scelto.");
  clic(s, "Cmprat");
  // In state "In vita" the deletion is refused on the card's combo.
  p.expectMsgBox("E' possibile cancellare solo un Incarico chiuso/archiviato!");
  clic(s, "SSC_EliminaIncarico");
  auto* stato = control<QComboBox>(s, "cbStato");
  // findData searches by the code kept with each entry, not by position. Changing the combo is
  // enough to pass the state check: nothing is saved here, and the stored mandate keeps its old
  // state.
  stato->setCurrentIndex(stato->findData(2));
  u.cn().exec("INSERT INTO Portafogli (codPort, titoloPort, datapertura, tipoGestione, tipologia, consuTitolare, "
              "keyIncarico, stato) VALUES (1, 'Rossi', '2019-05-02', 2, 1, 0, 7, 1)");
  p.expectMsgBox("Esistono uno o più portafogli legati all'Incarico \"Rossi \"casa\"\".\r\n"
                 "Elimina il collegamento a questo Incarico oppure cancellali singolarmente.");
  clic(s, "SSC_EliminaIncarico");
  QWidget* v = forms::loaded("PortxIncarico");
  ASSERT_TRUE(v);
  EXPECT_EQ(forms::controlText(v, "codNom"), "7");
  EXPECT_FALSE(forms::loaded("IncaricoCancella"));
}

TEST_F(Collegamenti, ADeletedMandateLeavesNoKeyBehind) {
  // The eighth value is the state code 2, so this mandate passes the state check without touching
  // the combo.
  u.incarico({8, "2019-0008", "Chiuso", {1}, {}, 1, QDate(2019, 5, 2), 2});
  QWidget* s = scheda();
  apri(s, 8);
  QString avviso;
  testsupport::whenShown("IncaricoCancella", [&](QWidget* w) {
    avviso = forms::controlText(w, "lblAvviso");
    p.expectMsgBox("Vuoi cancellare l'Incarico \"Chiuso\"?", ui::vbYes);
    p.expectMsgBox("Sei proprio sicuro di voler cancellare l'Incarico \"Chiuso\"?", ui::vbYes);
    p.expectMsgBox("Operazione completata");
    forms::call(w, "SSC_Cancella_Click");
  });
  clic(s, "SSC_EliminaIncarico");
  EXPECT_EQ(avviso, "All'Incarico \"Chiuso\" sono collegati i seguenti record.");
  EXPECT_EQ(u.cn().scalar("SELECT COUNT(*) FROM Incarichi WHERE key = 8").toInt(), 0);
  EXPECT_EQ(testo(s, "SSCodIncarico"), "");
  // The buttons now refuse, the documents' one included.
  p.expectMsgBox("Incarico non selezionato");
  clic(s, "SSC_DocContratti");
  // A title without a key makes the card ask for a save first. Had key 8 survived the deletion,
  // documents could be filed under a mandate that no longer exists.
  forms::setControlText(s, "txtTitoloIncarico", "Chiuso");
  p.expectMsgBox("Salvare l'Incarico prima di collegarvi dei documenti");
  clic(s, "SSCommand2");
}

TEST_F(Collegamenti, HelpStaysAndTheObjectsListIsRefilled) {
  auto* s = static_cast<mandates::Incarichi*>(scheda());
  QAction* help = s->menu()->voce("help");
  ASSERT_TRUE(help);
  EXPECT_TRUE(help->isVisible());
  EXPECT_TRUE(help->isEnabled());
  apri(s, 7);
  // Order 5 puts the new object ahead of those already listed. It is stored after the card filled
  // its list, so finding it at index 0 shows that closing the editor refills the list.
  u.inc.oggetto({90, 5, "Successioni"});
  chiudiQuando("TabIncaOggetto");
  clic(s, "cmdBanche");
  auto* l = control<QListWidget>(s, "lstOggetto");
  EXPECT_EQ(l->item(0)->text(), "Successioni");
  EXPECT_EQ(l->selectedItems().size(), 1);
  EXPECT_TRUE(l->item(0)->isSelected());
}
