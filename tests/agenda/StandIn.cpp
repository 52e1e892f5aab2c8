/*
 * Builds bare dialogs that answer to the names of the windows the agenda opens, and records what
 * is asked of them. registraStandIn puts a factory under each name, the constructor chooses the
 * controls from that name, and the slots write to log() through annota. A modal one runs its
 * scripted action once shown and then closes itself. The log and the scripts are shared by the
 * whole process, so registraStandIn clears both and must run before a test scripts anything.
 */
#include "tests/agenda/StandIn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "mandates/Incarichi.h"
#include "mandates/State.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "shell/State.h"

namespace agendatest {

QStringList& log() {
  static QStringList l;
  return l;
}

namespace {
QMap<QString, std::function<void()>>& azioni() {
  static QMap<QString, std::function<void()>> a;
  return a;
}
}  // namespace

// A second script for the same name replaces the first, and a script stays in force for later
// openings. A test that has scripted a pick must therefore set an empty function to act out a
// plain exit.
void quandoAperto(const QString& nome, std::function<void()> azione) { azioni()[nome] = std::move(azione); }

StandIn::StandIn(const QString& nome) : QDialog(nullptr) {
  setObjectName(nome);
  auto* l = new QVBoxLayout(this);
  auto box = [&](const QString& n) { l->addWidget(forms::make<QLineEdit>(this, n)); };
  auto label = [&](const QString& n) { l->addWidget(forms::make<QLabel>(this, n)); };
  auto button = [&](const QString& n) { l->addWidget(forms::make<QPushButton>(this, n, n)); };
  if (nome == "ListNom") box("codnome");
  if (nome == "ListInca") box("txtIncarico");
  if (nome == "IncarichiXNome") {
    box("codNome");
    label("lbNominativo");
    button("SSC_NewInca");
  }
  if (nome == "infoIncarico") {
    label("SSCodIncarico");
    l->addWidget(forms::make<QGroupBox>(this, "fraInfo"));
  }
  if (nome == "AgendaAttivita") label("lbInfoIncarico");
  if (nome == "Attivita" || nome == "Agenda") box("txtKeyInca");
  if (nome == "AgendaAttivitaPOPUP") {
    for (const char* c : {"txtFlagAttApp", "txtCodAppuAtt", "txtDD", "txtCodAttivita", "txtCodTipoAtt", "txtCodInca",
                          "txtIncontro", "txtCodNom", "txtScheda", "txtCodConsu"})
      box(c);
    label("lbDescr");
    l->addWidget(forms::make<QGroupBox>(this, "fraDescrizione"));
    for (const char* c : {"cmdModificaAttivitaAgenda", "cmdAnagraficaIncarico", "cmdAnagraficaNome",
                          "cmdSchedaAgendaAttivita"})
      button(c);
  }
  if (nome == "AttivitaIns") {
    box("txtDescrizione");
    l->addWidget(forms::makeDateBox(this, "dtpData"));
    l->addWidget(forms::make<QTimeEdit>(this, "dtpOraDA"));
    l->addWidget(forms::make<QTimeEdit>(this, "dtpOraA"));
    label("lbDurata");
    auto* cb = forms::make<QComboBox>(this, "cbConsulenti");
    // The item data are consultant keys held as qint64, so the box can be matched by key and not
    // only by text.
    cb->addItem("Titolare", qint64(1));
    cb->addItem("Bianchi", qint64(2));
    l->addWidget(cb);
    label("lblCodNome");
    label("lbNome");
    box("txtKeyInca");
    label("lbCodInca");
    box("txtNote");
    for (const char* c : {"cmdCercaNome", "cmdPulisciNome", "cmdListaInca", "cmdPulisci2"}) button(c);
  }
}

void StandIn::annota(const QString& membro, const QString& argomento) {
  log() << objectName() + "." + membro + "(" + argomento + ")";
}

void StandIn::ricercaAgenda(qint64 key) { annota("ricercaAgenda", QString::number(key)); }
void StandIn::ricercaAttivita(qint64 key) { annota("ricercaAttivita", QString::number(key)); }
void StandIn::ricercaAgenda() { annota("ricercaAgenda"); }
void StandIn::ricercaAttivita() { annota("ricercaAttivita"); }
void StandIn::ricerca() { annota("ricerca"); }
void StandIn::SSC_RicercaCod_Click() { annota("SSC_RicercaCod_Click", forms::controlText(this, "txtIncarico")); }
void StandIn::ricercaIncarichi() {
  annota("ricercaIncarichi", forms::controlText(this, "codNome"));
  // The shared key is reset before any script runs, so a picker closed without a choice leaves 0,
  // and a script that sets 5 is not overwritten.
  mandates::state().keyIncaricoCorrente = 0;
}
void StandIn::caricaDati() {
  annota("caricaDati", forms::controlText(this, "SSCodIncarico"));
  // The mandate is read by the shared key, while the log shows the text of the box; the caller has
  // to set both.
  mandates::leggiIncarico(mandates::state().keyIncaricoCorrente);
}
void StandIn::visualizzaOrari() { annota("visualizzaOrari"); }

void StandIn::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Windows shown without being modal stay open, so a test can inspect their controls.
  if (!isModal()) return;
  // Put off to the next turn of the event loop, so that the dialog is fully shown before it
  // closes. With `this` as context the call is dropped if the dialog is destroyed first.
  QTimer::singleShot(0, this, [this] {
    // value() gives an empty function for a name without a script, and the dialog then just
    // closes. The copy also stays valid if the action scripts the same name again.
    const std::function<void()> a = azioni().value(objectName());
    if (a) a();
    close();
  });
}

void registraStandIn() {
  for (const char* n : {"ListNom", "ListInca", "IncarichiXNome", "infoIncarico", "AgendaAttivita",
                        "IncarichiAgendaAttivita", "AgendaAttivitaPOPUP", "AttivitaIns", "Attivita"}) {
    // The factory runs long after the loop ends, so it captures its own copy of the name.
    const QString nome = n;
    forms::unregisterForm(nome);
    forms::registerForm(nome, [nome] { return new StandIn(nome); });
  }
  azioni().clear();
  log().clear();
}

}  // namespace agendatest
