/*
 * Shows a small window of actions for one row of a list and carries them out. apriRigaPopup()
 * copies the record into hidden text boxes of the window and sets captions and enabled buttons
 * from it; the click handlers then read those boxes, not the list. A handler loads its target
 * window, fills its controls and variables by name, shows it and closes the pop-up. When the
 * target can't be loaded, the handler returns early and the pop-up stays open.
 */
#include "agenda/forms/RigaPopup.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "mandates/Incarichi.h"
#include "mandates/Lettori.h"
#include "mandates/State.h"
#include "mandates/forms/ApriScheda.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/State.h"

namespace agenda {
namespace {

// The constructor makes one hidden box per name, and apriRigaPopup() and box() find them by these
// same strings, so a renamed box must change in those places too.
const char* const kBox[] = {"txtFlagAttApp", "txtCodAppuAtt", "txtDD",   "txtCodConsu", "txtCodAttivita",
                            "txtCodTipoAtt", "txtIncontro",   "txtSF",   "txtCodInca",  "txtCodNom"};

void spunta(QWidget* form, const char* nome) {
  if (auto* o = qobject_cast<QRadioButton*>(forms::findControl(form, nome))) o->setChecked(true);
}

}  // namespace

void apriRigaPopup(const RecordPopup& r) {
  ui::setHourglass(true);
  // Lets waiting paint events through while clicks and keys are held back, so a second click can't
  // start another opening in the middle of this one.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  QWidget* p = forms::load("AgendaAttivitaPOPUP");
  if (!p) {
    ui::setHourglass(false);
    return;
  }
  forms::setControlText(p, "txtFlagAttApp", r.attivita ? "Attivita" : "Agenda");
  forms::setControlText(p, "txtCodAppuAtt", r.key);
  forms::setControlText(p, "txtDD", r.data);
  forms::setControlText(p, "txtCodConsu", r.consulente);
  forms::setControlText(p, "txtCodAttivita", r.codAttivita);
  forms::setControlText(p, "txtCodTipoAtt", r.tipoAtt);
  forms::setControlText(p, "txtIncontro", r.incontro);
  // For an appointment the box keeps what it held before; that is harmless because txtSF is read
  // just when the record is an activity.
  if (r.attivita) forms::setControlText(p, "txtSF", r.sf);
  forms::setControlText(p, "txtCodInca", QString::number(r.codIncarico));
  forms::setControlText(p, "txtCodNom", QString::number(r.codNome));
  forms::setControlText(p, "cmdModificaAttivitaAgenda", r.attivita ? "Modifica attività" : "Modifica appuntamento");
  forms::setControlText(p, "fraDescrizione",
                        (r.attivita ? "Per l'attivita in data " : "Per l'appuntamento in data ") + r.data +
                            " alle ore " + r.ora);
  forms::setControlText(p, "lbDescr", r.descr);
  if (QWidget* b = forms::findControl(p, "cmdAnagraficaNome")) b->setEnabled(r.codNome != 0);
  if (QWidget* b = forms::findControl(p, "cmdAnagraficaIncarico")) b->setEnabled(r.codIncarico != 0);
  // The mandate wins over the name. With mandate 8 and name 42 the sheet is "incarico", with
  // mandate 0 and name 42 it is "nominativo", and with both 0 txtScheda is empty and the button
  // disabled. cmdSchedaAgendaAttivita_Click() branches on this word.
  QString scheda, testo = "Vedi Scheda Attività";
  if (r.codIncarico != 0) {
    scheda = "incarico";
    testo = "Vedi Scheda Attività per l'Incarico";
  } else if (r.codNome != 0) {
    scheda = "nominativo";
    testo = "Vedi Scheda Attività per per il nominativo";
  }
  forms::setControlText(p, "txtScheda", scheda);
  forms::setControlText(p, "cmdSchedaAgendaAttivita", testo);
  if (QWidget* b = forms::findControl(p, "cmdSchedaAgendaAttivita")) b->setEnabled(!scheda.isEmpty());
  forms::show("AgendaAttivitaPOPUP");
  ui::setHourglass(false);
}

AgendaAttivitaPOPUP::AgendaAttivitaPOPUP(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("AgendaAttivitaPOPUP");
  setWindowTitle(QString());
  auto* col = new QVBoxLayout(this);
  auto* fra = forms::make<QGroupBox>(this, "fraDescrizione");
  auto* f = new QVBoxLayout(fra);
  auto* lbDescr = forms::make<QLabel>(fra, "lbDescr");
  lbDescr->setWordWrap(true);
  f->addWidget(lbDescr);
  auto bottone = [&](const char* nome, const QString& testo, void (AgendaAttivitaPOPUP::*membro)()) {
    auto* b = forms::make<QPushButton>(fra, nome, testo);
    f->addWidget(b);
    forms::collega(b, &QPushButton::clicked, this, membro);
    return b;
  };
  bottone("cmdAnagraficaNome", "Vedi anagrafica del nominativo", &AgendaAttivitaPOPUP::cmdAnagraficaNome_Click);
  bottone("cmdAnagraficaIncarico", "Vedi anagrafica dell'Incarico", &AgendaAttivitaPOPUP::cmdAnagraficaIncarico_Click);
  bottone("cmdModificaAttivitaAgenda", "", &AgendaAttivitaPOPUP::cmdModificaAttivitaAgenda_Click);
  bottone("cmdSchedaAgendaAttivita", "", &AgendaAttivitaPOPUP::cmdSchedaAgendaAttivita_Click);
  bottone("cmdSchedaNome", "Vedi Scheda Nominativo", &AgendaAttivitaPOPUP::cmdSchedaNome_Click);
  f->addSpacing(12);
  bottone("cmdEsci", "Esci", &AgendaAttivitaPOPUP::cmdEsci_Click);
  col->addWidget(fra);
  // The record's boxes, never shown.
  for (const char* n : kBox) forms::make<QLineEdit>(this, n, "0")->hide();
  // Made apart from kBox because its empty state means "no sheet", while the boxes above start
  // from "0".
  forms::make<QLineEdit>(this, "txtScheda")->hide();
  resize(330, 300);
}

QString AgendaAttivitaPOPUP::box(const char* nome) const {
  return forms::controlText(const_cast<AgendaAttivitaPOPUP*>(this), nome);
}
qint64 AgendaAttivitaPOPUP::numero(const char* nome) const { return qint64(text::val(box(nome))); }

void AgendaAttivitaPOPUP::chiudi() { close(); }  // unloaded once closed

void AgendaAttivitaPOPUP::incaricoNelDialogo(QWidget* d) const {
  const qint64 inca = numero("txtCodInca");
  // Without a mandate the dialog's mandate fields stay as they are, but the meeting kind below is
  // set either way.
  if (inca != 0) {
    mandates::leggiIncarico(inca);
    mandates::state().keyIncaricoCorrente = inca;
    forms::setControlText(d, "txtKeyInca", QString::number(inca));
    forms::setControlText(d, "lbCodInca", text::trim(mandates::state().codiceIncaricoCorrente + " " +
                                                     mandates::state().titoloIncaricoCorrente));
  }
  if (numero("txtIncontro") != 0) spunta(d, "optIncontro_0");
  else spunta(d, "optIncontro_1");
}

void AgendaAttivitaPOPUP::cmdModificaAttivitaAgenda_Click() {
  const QString tipo = box("txtFlagAttApp");
  if (tipo != "Agenda" && tipo != "Attivita") {
    chiudi();
    return;
  }
  const bool attivita = tipo == "Attivita";
  const QString nome = attivita ? "AttivitaIns" : "AgendaInsAppu";
  QWidget* d = forms::load(nome);
  if (!d) return;
  d->setWindowTitle(forms::caption(forms::kNoveSpazi, attivita ? "Modifica/Cancellazione Attività"
                                                               : "Modifica/Cancellazione appuntamenti in Agenda"));
  forms::setControlText(d, "lblCodKey", box("txtCodAppuAtt"));
  forms::setControlText(d, "dtpData", box("txtDD"));
  // The dialog takes its preselection from these variables: id2 the advisor, id3 the activity
  // code, id4 the activity type. They are written before InizializzaForm is called.
  forms::setVariable(d, "id2", numero("txtCodConsu"));
  forms::setVariable(d, "id3", numero("txtCodAttivita"));
  forms::setVariable(d, "id4", numero("txtCodTipoAtt"));
  if (attivita) spunta(d, box("txtSF") == "S" ? "optSi" : "optNo");
  forms::call(d, "visualizzaOrari");
  incaricoNelDialogo(d);
  if (!attivita)
    if (QWidget* b = forms::findControl(d, "SSC_InsAtt")) b->hide();
  shell::state().formChiamante = tipo;
  forms::call(d, "InizializzaForm");
  // The pop-up is hidden, not closed, while the modal dialog runs, and is closed when showModal()
  // returns.
  hide();
  forms::showModal(nome);
  chiudi();
}

void AgendaAttivitaPOPUP::cmdAnagraficaNome_Click() {
  QWidget* card = forms::load("Nomins");
  if (!card) return;
  forms::setControlText(card, "listanom", QString::number(numero("txtCodNom")));
  forms::show("Nomins");
  forms::call(card, "percod_Click");
  chiudi();
}

void AgendaAttivitaPOPUP::cmdAnagraficaIncarico_Click() {
  // By key: a title may stand inside another mandate's title.
  mandates::leggiIncarico(numero("txtCodInca"));
  // A false result leaves the pop-up open, so the user can choose another action.
  if (!mandates::apriSchedaIncarico(QString::number(numero("txtCodInca")))) return;
  chiudi();
}

void AgendaAttivitaPOPUP::cmdSchedaAgendaAttivita_Click() {
  const QString scheda = box("txtScheda");
  if (scheda == "incarico") {
    const qint64 inca = numero("txtCodInca");
    mandates::leggiIncarico(inca);
    mandates::state().keyIncaricoCorrente = inca;
    QWidget* s = forms::load("IncarichiAgendaAttivita");
    if (!s) return;
    forms::setControlText(s, "lbInfoIncarico", "Incarico: \"" + mandates::state().codiceIncaricoCorrente + " " +
                                                   mandates::state().titoloIncaricoCorrente + "\"");
    // Must be written before the window is shown: the mandate sheet runs its searches on
    // activation and takes the key from this label.
    forms::setControlText(s, "codIncarico", QString::number(inca));
    forms::show("IncarichiAgendaAttivita");
    chiudi();
  } else if (scheda == "nominativo") {
    const std::optional<mandates::Nominativo> n = mandates::leggiNominativo(numero("txtCodNom"));
    if (!n || n->cnom <= 0) return;
    // Set before the load because the sheet's constructor copies it into lblcodNome and loads its
    // lists from there. If the sheet is already loaded the constructor doesn't run again, so the
    // label is also written below and the three searches are called explicitly.
    shell::state().codNomeScelto = QString::number(n->cnom);
    QWidget* s = forms::load("AgendaAttivita");
    if (!s) return;
    forms::setControlText(s, "lblcodNome", QString::number(n->cnom));
    forms::setControlText(s, "lbNome", n->nom + " " + n->cog);
    forms::setControlText(s, "lbTelefono", n->tel);
    forms::setControlText(s, "lbCell", n->cellulare);
    forms::setControlText(s, "lbEmail", n->email);
    forms::call(s, "caricaIncarichi");
    forms::call(s, "ricercaAgenda", {qint64(0)});
    forms::call(s, "ricercaAttivita", {qint64(0)});
    chiudi();
    forms::show("AgendaAttivita");
  }
}

void AgendaAttivitaPOPUP::cmdSchedaNome_Click() {
  // Rounds to the nearest whole number, where numero() cuts the fraction off: 12.6 gives 13 here
  // and 12 there. For whole codes both agree.
  const qint64 cod = qint64(std::llround(text::val(box("txtCodNom"))));
  if (cod > 0) mandates::creaSchedaNominativo(cod);
}

void AgendaAttivitaPOPUP::cmdEsci_Click() { chiudi(); }

}  // namespace agenda
