/*
 * Builds the fixture on which the activity dialog and its sheets are tested, and opens each window
 * with the values its caller would have written. Each opener first clears up with pulisci(), then
 * loads its form and fills the controls by name. The shared state goes in before the form reads
 * it: the caller's name before InizializzaForm, the chosen name or mandate before the load. The
 * two stood-in cards write their calls to the shared log, which the tests compare.
 */
#include "tests/agenda/AttivitaFixture.h"

#include <QVBoxLayout>

#include "mandates/State.h"
#include "platform/forms/Kit.h"

namespace agendatest {

Carta::Carta(const QString& nome) : QWidget(nullptr, Qt::Window) {
  setObjectName(nome);
  auto* l = new QVBoxLayout(this);
  for (const char* b : {"listanom", "txtRicercaGenerale", "SSCodIncarico"}) l->addWidget(forms::make<QLineEdit>(this, b));
}
void Carta::percod_Click() { log() << objectName() + ".percod_Click(" + forms::controlText(this, "listanom") + ")"; }
void Carta::ricercaGenerale(int modo) {
  log() << objectName() + ".ricercaGenerale(" + QString::number(modo) + "," +
               forms::controlText(this, "txtRicercaGenerale") + ")";
}
void Carta::selezionaRiga(int riga) { log() << objectName() + ".selezionaRiga(" + QString::number(riga) + ")"; }

void AttivitaFixture::SetUp() {
  AgendaFixture::SetUp();
  agenda::registerForms();
  for (const char* n : {"Nomins", "Incarichi"}) {
    const QString nome = n;
    forms::unregisterForm(nome);
    // The name is captured by value, because the factory runs after this loop variable is gone.
    forms::registerForm(nome, [nome] { return new Carta(nome); });
  }
  agenda().consulente({1, "Titolare", 10, 80.0, 100.0});
  sample::Incarichi inc("cnDbBrixo");
  inc.incarico({6, "2024-0002", "Famiglia Rossi Bis"});
  inc.cliente({6, 7});
}

QWidget* AttivitaFixture::nuova(const QString& chiamante) {
  pulisci();
  shell::state().formChiamante = chiamante;
  QWidget* d = forms::load("AttivitaIns");
  forms::call(d, "InizializzaForm");
  forms::show("AttivitaIns");
  return d;
}

QWidget* AttivitaFixture::modifica(qint64 key) {
  pulisci();
  // The row must exist, as the result is dereferenced unchecked.
  const agenda::Attivita a = *agenda::leggiAttivita(key);
  QWidget* d = forms::load("AttivitaIns");
  forms::setControlText(d, "lblCodKey", QString::number(key));
  forms::setControlText(d, "dtpData", text::toDisplay(a.data));
  forms::setVariable(d, "id2", a.respo);
  forms::setVariable(d, "id3", a.codAttivita);
  forms::setVariable(d, "id4", a.tipoAtt);
  forms::call(d, "visualizzaOrari");
  // A mandate of 0 means none, and its boxes are then left alone. The title is fixed text, so it
  // fits rows of mandate 5.
  if (a.codIncarico != 0) {
    forms::setControlText(d, "txtKeyInca", QString::number(a.codIncarico));
    forms::setControlText(d, "lbCodInca", "Famiglia Rossi");
  }
  shell::state().formChiamante = "Attivita";
  forms::call(d, "InizializzaForm");
  forms::show("AttivitaIns");
  return d;
}

QWidget* AttivitaFixture::schedaNome(qint64 cnom) {
  pulisci();
  shell::state().codNomeScelto = QString::number(cnom);
  QWidget* s = forms::load("AgendaAttivita");
  forms::setControlText(s, "lblcodNome", QString::number(cnom));
  // The label knows two clients: 7, and anything else is shown as "Verdi Anna".
  forms::setControlText(s, "lbNome", cnom == 7 ? "Rossi Mario" : "Verdi Anna");
  forms::call(s, "predisponiUnicoIncarico");
  forms::show("AgendaAttivita");
  return s;
}

QWidget* AttivitaFixture::schedaIncarico(qint64 key) {
  pulisci();
  mandates::state().keyIncaricoCorrente = key;
  QWidget* s = forms::load("IncarichiAgendaAttivita");
  forms::setControlText(s, "lbInfoIncarico", "Incarico: \"2024-0001 Famiglia Rossi\"");
  forms::setControlText(s, "codIncarico", QString::number(key));
  forms::show("IncarichiAgendaAttivita");
  attiva(s);
  return s;
}

}  // namespace agendatest
