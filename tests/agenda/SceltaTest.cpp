// The choosers of the agenda forms in their four variants: the lists, the keys they take, the
// name and mandate pickers (stand-ins, and the real compact client card), the stale pick, "I".
#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "agenda/forms/PannelloScelte.h"
#include "mandates/State.h"
#include "platform/grid/FlexGrid.h"
#include "tests/agenda/Fixture.h"

namespace agendatest {
namespace {

using agenda::Modulo;
using agenda::PannelloScelte;

// A form carrying the panel under the name of one of the four, with the variables "I" hands
// back into.
class Ospite : public QDialog {
  Q_OBJECT
  Q_PROPERTY(qint64 id3 MEMBER id3)
  Q_PROPERTY(qint64 id4 MEMBER id4)
 public:
  Ospite(const QString& nome, Modulo m) {
    setObjectName(nome);
    auto* l = new QVBoxLayout(this);
    scelte = new PannelloScelte(this, m);
    l->addWidget(scelte);
    scelte->riempiCombo();
  }
  PannelloScelte* scelte;
  qint64 id3 = 0, id4 = 0;
};

const char* nomeDi(Modulo m) {
  switch (m) {
    case Modulo::Agenda: return "Agenda";
    case Modulo::Attivita: return "Attivita";
    case Modulo::AgendaInsAppu: return "AgendaInsAppu";
    case Modulo::AttivitaIns: return "AttivitaIns";
  }
  return "";
}

// Runs `fn` on the modal window the program opens next (a window of its own, not registered).
void nelModale(std::function<void(QWidget*)> fn) {
  QTimer::singleShot(0, [fn] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) return nelModale(fn);
    fn(w);
  });
}

class SceltaTest : public AgendaFixture {
 protected:
  Ospite* apri(Modulo m) {
    const QString nome = nomeDi(m);
    forms::unregisterForm(nome);
    forms::registerForm(nome, [nome, m] { return new Ospite(nome, m); });
    auto* o = qobject_cast<Ospite*>(forms::show(nome));
    EXPECT_TRUE(o);
    return o;
  }
};

TEST_F(SceltaTest, FreshListsOfAListAndOfADialog) {
  Ospite* l = apri(Modulo::Agenda);
  EXPECT_EQ(voci(l, "cbConsulenti"), (QStringList{"Titolare", "Bianchi"}));
  EXPECT_EQ(voci(l, "cbDove"), (QStringList{"Sede", "Filiale"}));
  EXPECT_EQ(voci(l, "cbTipoAttivita"), (QStringList{"", "NON DEFINITA", "Riunioni", "Telefonate"}));
  EXPECT_EQ(text(l, "cbTipoAttivita"), "");
  EXPECT_TRUE(voci(l, "cbAttivita").isEmpty());
  EXPECT_EQ(text(l, "cbIncontriObbl"), "TUTTE");
  EXPECT_EQ(text(l, "cbFiltro"), "TUTTE");
  EXPECT_EQ(text(l, "cbConsulenti"), "Titolare");
  auto* tipo = c<QComboBox>(l, "cbTipoAttivita");
  tipo->setCurrentIndex(2);
  emit tipo->activated(2);
  EXPECT_EQ(voci(l, "cbAttivita"), (QStringList{"", "Revisione", "Pianificazione"}));
  EXPECT_EQ(text(l, "cbAttivita"), "");
  tipo->setCurrentIndex(3);
  emit tipo->activated(3);
  EXPECT_TRUE(voci(l, "cbAttivita").isEmpty());

  Ospite* d = apri(Modulo::AgendaInsAppu);
  EXPECT_EQ(text(d, "cbTipoAttivita"), "NON DEFINITA");
  EXPECT_EQ(voci(d, "cbAttivita"), QStringList{"NON DEFINITA"});
  d->scelte->selezionaTipo(3);
  EXPECT_TRUE(voci(d, "cbAttivita").isEmpty());
  EXPECT_FALSE(d->scelte->codice());
}

TEST_F(SceltaTest, WithoutTypesTheListsStayEmpty) {
  cn().exec("DELETE FROM TipoAttivita");
  Ospite* d = apri(Modulo::AttivitaIns);
  EXPECT_TRUE(voci(d, "cbTipoAttivita").isEmpty());
  EXPECT_FALSE(d->scelte->tipo());
}

TEST_F(SceltaTest, ListsTakeAnEntryByItsInitialAndTheNameBoxLocksOnAPick) {
  Ospite* l = apri(Modulo::Agenda);
  auto* consulenti = c<QComboBox>(l, "cbConsulenti");
  QTest::keyClicks(consulenti, "b");  // an initial chooses its entry, as in a list
  QTest::keyClick(consulenti, Qt::Key_Delete);
  EXPECT_EQ(consulenti->currentText(), "Bianchi");
  QTest::keyClicks(consulenti, "T");
  EXPECT_EQ(consulenti->currentText(), "Titolare");
  QTest::keyClick(consulenti, Qt::Key_Down);
  EXPECT_EQ(consulenti->currentText(), "Bianchi");
  auto* box = c<QLineEdit>(l, "txtRicercaPortNom");
  box->setFocus();
  QTest::keyClicks(box, "ROS");
  box->setCursorPosition(0);
  QTest::keyClick(box, Qt::Key_Delete);
  EXPECT_EQ(box->text(), "ROS");
  box->end(false);
  QTest::keyClick(box, Qt::Key_Backspace);
  EXPECT_EQ(box->text(), "RO");
  quandoAperto("ListNom", [] {
    shell::state().codNomeScelto = "7";
    shell::state().nomeScelto = "Rossi Mario";
  });
  click(l, "cmdTrovaNome");
  EXPECT_TRUE(log().isEmpty());
  EXPECT_EQ(text(l, "lblCodice"), "7");
  EXPECT_EQ(box->text(), "Rossi Mario");
  EXPECT_FALSE(box->hasFrame());
  QTest::keyClicks(box, "X");
  QTest::keyClick(box, Qt::Key_Backspace);
  EXPECT_EQ(box->text(), "Rossi Mario");
  // "P" of a list empties the shared name too; "P" of a dialog keeps it.
  click(l, "cmdPulisciNome");
  EXPECT_EQ(box->text(), "");
  EXPECT_TRUE(box->hasFrame());
  EXPECT_EQ(shell::state().codNomeScelto, "");
  Ospite* d = apri(Modulo::AgendaInsAppu);
  d->scelte->impostaNome("8", "Verdi Anna");
  shell::state().codNomeScelto = "8";
  click(d, "cmdPulisciNome");
  EXPECT_EQ(text(d, "lbNome"), "");
  EXPECT_EQ(shell::state().codNomeScelto, "8");
}

TEST_F(SceltaTest, AStalePickIsNeverTaken) {
  // A name picked elsewhere earlier.
  shell::state().codNomeScelto = "8";
  shell::state().nomeScelto = "Verdi Anna";
  Ospite* l = apri(Modulo::Agenda);
  quandoAperto("ListNom", [] {});
  click(l, "cmdTrovaNome");
  EXPECT_EQ(text(l, "lblCodice"), "");
  EXPECT_EQ(text(l, "txtRicercaPortNom"), "");
  EXPECT_EQ(shell::state().codNomeScelto, "8");
  EXPECT_EQ(shell::state().nomeScelto, "Verdi Anna");
  // The dialog's compact card left without a pick: the labels keep their name.
  Ospite* d = apri(Modulo::AgendaInsAppu);
  d->scelte->impostaNome("7", "Rossi Mario");
  testsupport::pickName(0);
  click(d, "cmdCercaNome");
  EXPECT_EQ(text(d, "lblCodNome"), "7");
  EXPECT_EQ(text(d, "lbNome"), "Rossi Mario");
  EXPECT_EQ(shell::state().codNomeScelto, "8");
  EXPECT_EQ(shell::state().formChiamante, "");
  // A pick there is taken.
  testsupport::pickName(8);
  click(d, "cmdCercaNome");
  EXPECT_EQ(text(d, "lblCodNome"), "8");
  EXPECT_TRUE(text(d, "lbNome").startsWith("Verdi Anna"));
}

TEST_F(SceltaTest, MandatePickerByNameOrByList) {
  Ospite* d = apri(Modulo::AgendaInsAppu);
  d->scelte->impostaNome("7", "Rossi Mario");
  quandoAperto("IncarichiXNome", [] {
    QWidget* w = forms::loaded("IncarichiXNome");
    EXPECT_EQ(forms::controlText(w, "codNome"), "7");
    EXPECT_EQ(forms::controlText(w, "lbNominativo"), "Incarichi per: Rossi Mario");
    EXPECT_FALSE(forms::findControl(w, "SSC_NewInca")->isVisibleTo(w));
    EXPECT_EQ(shell::state().formChiamante, "AgendaInsAppu");
    mandates::state().keyIncaricoCorrente = 5;
  });
  click(d, "cmdListaInca");
  EXPECT_EQ(text(d, "txtKeyInca"), "5");
  EXPECT_EQ(text(d, "lbCodInca"), "Famiglia Rossi");
  EXPECT_TRUE(c<QRadioButton>(d, "optIncontro_0")->isEnabled());
  EXPECT_EQ(shell::state().formChiamante, "");
  // Closed without a choice: "0", no title, the options off.
  quandoAperto("IncarichiXNome", [] {});
  click(d, "cmdListaInca");
  EXPECT_EQ(text(d, "txtKeyInca"), "0");
  EXPECT_EQ(text(d, "lbCodInca"), "");
  EXPECT_FALSE(c<QRadioButton>(d, "optIncontro_0")->isEnabled());
  // "P": "No" chosen, both off.
  d->scelte->impostaIncarico("5", "Famiglia Rossi");
  d->scelte->impostaIncontro(0);
  click(d, "cmdPulisci2");
  EXPECT_TRUE(c<QRadioButton>(d, "optIncontro_1")->isChecked());
  EXPECT_FALSE(c<QRadioButton>(d, "optIncontro_1")->isEnabled());
  EXPECT_EQ(mandates::state().keyIncaricoCorrente, 0);

  // The activities list always asks the mandate list, with its code and title; "P" then "R" left
  // at once keeps no mandate.
  Ospite* a = apri(Modulo::Attivita);
  a->scelte->impostaNome("7", "Rossi Mario");
  a->scelte->impostaIncarico("5", "2024-0001  Famiglia Rossi");
  shell::state().formChiamante = "Attivita";
  quandoAperto("ListInca", [] { mandates::state().keyIncaricoCorrente = 5; });
  click(a, "cmdListaInca");
  EXPECT_TRUE(log().contains("ListInca.SSC_RicercaCod_Click(2024-0001  Famiglia Rossi)"));
  EXPECT_EQ(text(a, "lbCodInca"), "2024-0001  Famiglia Rossi");
  EXPECT_EQ(shell::state().formChiamante, "Attivita");
  click(a, "cmdPulisci2");
  quandoAperto("ListInca", [] {});
  click(a, "cmdListaInca");
  EXPECT_EQ(text(a, "txtKeyInca"), "0");
  EXPECT_EQ(text(a, "lbCodInca"), "");
}

TEST_F(SceltaTest, NameAmongTheMandatesNamesThroughItsCard) {
  Ospite* l = apri(Modulo::Agenda);
  l->scelte->impostaIncarico("5", "Famiglia Rossi");
  quandoAperto("infoIncarico", [] {
    QWidget* w = forms::loaded("infoIncarico");
    EXPECT_EQ(forms::controlText(w, "fraInfo"), "Dati dell'Incarico: \"Famiglia Rossi\"");
    shell::state().codNomeScelto = "7";
    shell::state().nomeScelto = "Rossi Mario";
  });
  click(l, "cmdTrovaNome");
  EXPECT_TRUE(log().contains("infoIncarico.caricaDati(5)"));
  EXPECT_EQ(text(l, "lblCodice"), "7");
  // "V" without a mandate does nothing.
  log().clear();
  click(l, "cmdPulisci2");
  click(l, "cmdInfoInca");
  EXPECT_TRUE(log().isEmpty());
}

TEST_F(SceltaTest, ActivityCodeButtonTakesBackTheEditorsChoice) {
  Ospite* d = apri(Modulo::AgendaInsAppu);
  d->scelte->selezionaTipo(2);
  d->scelte->selezionaCodice(3);
  // Closed at once: 0 and 0, the first type and code.
  nelModale([](QWidget* e) { testsupport::control<QAbstractButton>(e, "cmannu")->click(); });
  click(d, "cmdCercaAttivita");
  EXPECT_EQ(d->id4, 0);
  EXPECT_EQ(d->id3, 0);
  EXPECT_EQ(text(d, "cbTipoAttivita"), "NON DEFINITA");
  EXPECT_EQ(text(d, "cbAttivita"), "NON DEFINITA");
  EXPECT_FALSE(forms::loaded("TabelleGen"));
  // Type A, its code X, then type B: B is chosen, and X, not one of B's codes, leaves B's first.
  nelModale([](QWidget* e) {
    auto* tipi = testsupport::control<grid::FlexGrid>(e, "flxTipoAttivita");
    testsupport::clickCell(tipi, 2, 3);  // Riunioni
    testsupport::clickCell(testsupport::control<grid::FlexGrid>(e, "flxAttivita"), 1, 4);  // Revisione
    testsupport::clickCell(tipi, 1, 3);  // NON DEFINITA
    testsupport::control<QAbstractButton>(e, "cmannu")->click();
  });
  click(d, "cmdCercaAttivita");
  EXPECT_EQ(d->id4, 1);
  EXPECT_EQ(d->id3, 2);
  EXPECT_EQ(text(d, "cbTipoAttivita"), "NON DEFINITA");
  EXPECT_EQ(text(d, "cbAttivita"), "NON DEFINITA");
  // A new type shows at once, chosen with its code.
  nelModale([this](QWidget* e) {
    forms::setControlText(e, "txtDescrTipoAtt", "Visite");
    prompter->expectMsgBox("Inserito Tipo Attività: Visite").expectMsgBox("Inserita Attività: NON DEFINITA");
    testsupport::control<QAbstractButton>(e, "SSC_InseriModifiTipoAtt")->click();
    testsupport::control<QAbstractButton>(e, "cmannu")->click();
  });
  click(d, "cmdCercaAttivita");
  EXPECT_EQ(text(d, "cbTipoAttivita"), "Visite");
  EXPECT_EQ(d->scelte->codice(), 4);
}

}  // namespace
}  // namespace agendatest

#include "SceltaTest.moc"
