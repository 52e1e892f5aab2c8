/*
 * Builds the dialog for one appointment and moves its data between the controls, the appointment
 * store and the activity dialog. No separate mode flag exists: the timetable, the storing and the
 * deletion test the text of lblCodKey_ when they run. orario refreshes the day's grid and can also
 * load the keyed appointment into the fields. Storing checks the choices, writes the record,
 * refreshes the caller and closes. Closing passes through done, which puts back the shared
 * formChiamante and runs the closing refresh once.
 */
#include "agenda/forms/AgendaInsAppu.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "agenda/Appuntamenti.h"
#include "agenda/Richiami.h"
#include "agenda/forms/KitAgenda.h"
#include "agenda/forms/PannelloScelte.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace agenda {

// The controls must all exist before the creation steps at the end: dtpOra_ and flxGridAppu_ have
// no initial value in the class, and canceda and gridAgendaAppu dereference them.
AgendaInsAppu::AgendaInsAppu(QWidget* parent) : DialogoGiorno(parent) {
  setObjectName("AgendaInsAppu");
  setWindowTitle("Inserimento appuntamenti in Agenda");
  auto* col = new QVBoxLayout(this);

  auto* quando = new QHBoxLayout;
  const RigaData data = rigaData(this, quando);
  collegaData(data);
  quando->addSpacing(20);
  quando->addWidget(new QLabel("Ora", this));
  dtpOra_ = forms::makeTimeBox(this, "dtpOra");
  quando->addWidget(dtpOra_);
  quando->addStretch();
  col->addLayout(quando);

  auto* centro = new QHBoxLayout;
  scelte_ = new PannelloScelte(this, Modulo::AgendaInsAppu);
  centro->addWidget(scelte_);
  auto* destra = new QVBoxLayout;
  const DescrizioneNote dn = descrizioneENote(this, destra);
  txtDescrizione_ = dn.txtDescrizione;
  txtNote_ = dn.txtNote;
  centro->addLayout(destra, 1);
  col->addLayout(centro);

  const OrarioGiorno orario = orarioGiorno(this, col, "flxGridAppu", 160);
  lblCodKey_ = orario.lblCodKey;
  flxGridAppu_ = orario.griglia;
  lblCont_ = orario.lblCont;

  auto* bottoni = new QHBoxLayout;
  // The qualified name is needed: inside its own initializer, bottone means this lambda and hides
  // the function of the namespace.
  auto bottone = [&](const QString& n, const QString& t, const QString& tip) { return agenda::bottone(this, bottoni, n, t, tip); };
  auto* mem = bottone("SSC_Memorizza", "Memorizza", "Memorizza l'appuntamento");
  auto* insAtt = bottone("SSC_InsAtt", "Ins. in Attività", "Per inserire l'appuntamento nelle Attività svolte");
  auto* canc = bottone("SSC_Cancella", "Elimina", "Elimina l'appuntamento dall'archivio");
  bottoni->addStretch();
  auto* rientra = bottone("SS_Rientra", "Rientra", "Rientra alla finestra precedente senza memorizzare");
  col->addLayout(bottoni);

  forms::collega(mem, &QPushButton::clicked, this, &AgendaInsAppu::SSC_Memorizza_Click);
  forms::collega(insAtt, &QPushButton::clicked, this, &AgendaInsAppu::SSC_InsAtt_Click);
  forms::collega(canc, &QPushButton::clicked, this, &AgendaInsAppu::SSC_Cancella_Click);
  // The slot belongs to the base class, so the receiver is cast to DialogoGiorno to match the type
  // of the member pointer.
  forms::collega(rientra, &QPushButton::clicked, static_cast<DialogoGiorno*>(this), &DialogoGiorno::SS_Rientra_Click);
  // Activation: a failure in one of its steps is passed over.
  forms::onActivated(this, [this] { Form_Activate(); });

  // Creation: the grid, the lists, the fields of a new appointment.
  gridAgendaAppu();
  // The lists are filled under protetto, so that canceda is still meant to run and give the new
  // appointment its date and time.
  forms::protetto([this] { riempiCombo(); });
  canceda();
}

void AgendaInsAppu::gridAgendaAppu() {
  flxGridAppu_->setFixedRows(1);
  flxGridAppu_->setFixedCols(0);
  flxGridAppu_->setHeadings({{"Nr.", 500}, {"Ora", 550}, {"Nome", 2500}, {"Descr", 5000}});
  forms::svuotaGriglia(flxGridAppu_);
}

void AgendaInsAppu::riempiCombo() { scelte_->riempiCombo(); }
void AgendaInsAppu::cbTipoAttivita_Click() { scelte_->cbTipoAttivita_Click(); }

// Sets the date and time of a new appointment to now and empties the name code and the
// description. lblCodKey_ is left alone, so this does not change which record a store would write.
void AgendaInsAppu::canceda() {
  // The flag is up just while the code itself sets the date, which tells this change apart from
  // one made by the user.
  inCambio_ = true;
  dtpData_->setDate(shell::oggi());
  inCambio_ = false;
  // The clock is read once, so hour and minute belong to the same instant; the seconds are
  // dropped, and 09:30:45 becomes 09:30.
  const QTime adesso = shell::adesso();
  dtpOra_->setTime(QTime(adesso.hour(), adesso.minute()));
  scelte_->lblCodNome->clear();
  txtDescrizione_->clear();
  aggiornaGiorno();
}

// Runs at every activation, not just at the first showing. The two try blocks are separate, so a
// failure in the mandate options does not keep the timetable from being refreshed.
void AgendaInsAppu::Form_Activate() {
  try {
    if (scelte_->keyIncarico() == 0) scelte_->opzioniSecondoIncarico(true);
  } catch (...) {
  }
  aggiornaGiorno();
  try {
    // While rigaCaricata_ is false the keyed appointment is loaded too; once it is true, coming
    // back to the window refreshes the grid and leaves what the user has typed.
    orario(!rigaCaricata_);
  } catch (...) {
  }
}

void AgendaInsAppu::visualizzaOrari() { orario(true); }

// Fills the grid in both modes, and with caricaRiga also copies the keyed appointment into the
// fields. A caller that writes lblCodKey must set id2, id3 and id4 as well, because adviser,
// activity and type are selected from these and not from the row read.
void AgendaInsAppu::orario(bool caricaRiga) {
  const bool modifica = !lblCodKey_->text().isEmpty();
  const QDate data = dtpData_->date();
  // In change mode the day is narrowed to adviser id2; for a new appointment no adviser is passed.
  const std::vector<Appuntamento> giorno = appuntamentiDelGiorno(data, modifica ? std::optional<qint64>(id2) : std::nullopt);
  if (giorno.empty()) {
    forms::svuotaGriglia(flxGridAppu_);
    lblCont_->setText(text::toDisplay(data) + " - Nessun Appuntamento fissato");
  } else {
    std::vector<QStringList> righe;
    // The row number is worked out before the push, so the first row sees size 0 and gets 1.
    for (const Appuntamento& a : giorno)
      righe.push_back({QString::number(righe.size() + 1), a.ora.toString("HH:mm"), a.nome, a.descr});
    flxGridAppu_->fill(std::move(righe));
    // The count comes from giorno, because righe has been moved into the grid by now.
    lblCont_->setText(text::toDisplay(data) + " - Appuntamenti fissati nr. " + QString::number(giorno.size()));
  }
  if (!modifica || !caricaRiga) return;
  for (const Appuntamento& a : giorno) {
    // Keys are compared as text, so the label must hold the plain decimal form: 12 matches "12"
    // but not "012". If no row of the day matches, the fields stay as they are.
    if (QString::number(a.key) != lblCodKey_->text()) continue;
    scelte_->selezionaConsulente(id2);
    scelte_->cbTipoAttivita_Click();
    // The type goes before the code, since the activities offered depend on the type chosen.
    scelte_->selezionaTipo(id4);
    scelte_->selezionaCodice(id3);
    dtpOra_->setTime(a.ora);
    mettiNomeENote(a.codNome, a.nome, a.descr, a.nota, a.luogo);
  }
}

// ---- store --------------------------------------------------------------------------------------------

void AgendaInsAppu::SSC_Memorizza_Click() {
  if (!nomeIncaricoEDescrizione("Appuntamento", "Manca la descrizione dell'appuntamento!")) return;
  const qint64 nome = scelte_->codNome();
  const qint64 incarico = scelte_->keyIncarico();
  // The second button, No, is the default, so pressing Enter does not confirm the mandate question
  // by accident.
  const int sino = ui::vbYesNo | ui::vbDefaultButton2;
  // Type and activity are mandatory and are dereferenced further down; adviser and place may be
  // missing and are then stored as 0.
  if (!scelte_->tipo()) {
    ui::msgBox("Attenzione! Non è stato definito nessun tipo attività!\nMemorizzazione non possibile!", ui::vbCritical);
    return;
  }
  if (!scelte_->codice()) {
    ui::msgBox(
        "Attenzione! Non è stata definita nessuna attività per il tipo attività scelto!\nMemorizzazione non possibile!",
        ui::vbCritical);
    return;
  }
  const int kind = scelte_->incontro();
  if (incarico != 0) {
    const QString tipo = kind == 1 ? "DA CONTRATTO" : kind == 0 ? "LIBERA" : "";
    if (ui::msgBox("L'attività legata all'Incarico\"" + scelte_->lbCodInca->text() + "\"\nè stata definita come \"" +
                       tipo + "\"\nVuoi proseguire?",
                   sino) == ui::vbNo)
      return;
  }
  Appuntamento a;
  a.data = dtpData_->date();
  a.ora = QTime(dtpOra_->time().hour(), dtpOra_->time().minute());
  a.respo = scelte_->consulente().value_or(0);
  a.codNome = nome;
  a.codAttivita = *scelte_->codice();
  a.tipoAtt = *scelte_->tipo();
  a.luogo = scelte_->luogo().value_or(0);
  a.descr = txtDescrizione_->text();
  a.nota = txtNote_->toPlainText();
  a.codIncarico = incarico;
  // The meeting counts as contractual with a mandate and kind 1 together: kind 1 without a mandate
  // gives 0.
  a.incontroAnno = incarico != 0 && kind == 1 ? 1 : 0;
  if (!lblCodKey_->text().isEmpty()) {
    // Changing an existing appointment skips the question about an occupied time, which is put for
    // new ones alone.
    a.key = qint64(text::val(lblCodKey_->text()));
    if (!aggiornaAppuntamento(a)) {
      // Deleted meanwhile: nothing written, and the dialog keeps what was typed.
      ui::msgBox("Appuntamento non trovato nel database!", ui::vbExclamation);
      return;
    }
  } else {
    if (const std::optional<QTime> gia = appuntamentoGiaFissato(a.data, a.respo, a.ora)) {
      if (ui::msgBox("Alle ore " + gia->toString("HH:mm:ss") + " è già fissato un appuntamento. Vuoi continuare?",
                     ui::vbYesNo) == ui::vbNo)
        return;
    }
    inserisciAppuntamento(a);
  }
  // The shared formChiamante has to be read before close, because done overwrites it.
  aggiornaChiamante(memorizzazioneAgendaInsAppu(), shell::state().formChiamante,
                    {incarico, scelte_->lbCodInca->text()});
  close();
}

void AgendaInsAppu::SSC_Cancella_Click() {
  if (ui::msgBox("Vuoi veramente eliminare questo appuntamento?", ui::vbYesNo) == ui::vbNo) return;
  // An empty key goes straight to the message without reaching the store. After a failed deletion
  // the refresh steps and the closing still follow.
  const QString key = lblCodKey_->text();
  if (key.isEmpty() || !eliminaAppuntamento(qint64(text::val(key))))
    ui::msgBox("Appuntamento non trovato nel database!", ui::vbExclamation);
  eseguiPassi(eliminazioneAgendaInsAppu(), {scelte_->keyIncarico(), scelte_->lbCodInca->text()});
  close();
}

// Opens the activity dialog filled from the current controls, not from the stored record, so
// unsaved edits go along. Controls and variables are addressed by name: renaming one in
// AttivitaIns means changing the string here.
void AgendaInsAppu::SSC_InsAtt_Click() {
  shell::state().codNomeScelto = scelte_->lblCodNome->text();
  QWidget* att = forms::load("AttivitaIns");
  if (!att) return;
  att->setWindowTitle(forms::caption(forms::kNoveSpazi, "Inserimento in Attività"));
  forms::setVariable(att, "keyAgenda", qint64(text::val(lblCodKey_->text())));
  forms::setControlText(att, "txtDescrizione", txtDescrizione_->text());
  // With these buttons off, the name and the mandate cannot be changed through them; a button that
  // is not found is skipped.
  for (const char* b : {"cmdCercaNome", "cmdPulisciNome", "cmdListaInca", "cmdPulisci2"})
    if (QWidget* w = forms::findControl(att, b)) w->setEnabled(false);
  forms::setControlText(att, "dtpData", text::toDisplay(dtpData_->date()));
  const QTime ora(dtpOra_->time().hour(), dtpOra_->time().minute());
  if (auto* da = qobject_cast<QTimeEdit*>(forms::findControl(att, "dtpOraDA"))) da->setTime(ora);
  // The end is five minutes after the start: 10:00 gives 10:05. QTime wraps at midnight, so 23:57
  // gives 00:02, an end before the start, which AttivitaIns refuses to store.
  if (auto* a = qobject_cast<QTimeEdit*>(forms::findControl(att, "dtpOraA"))) a->setTime(ora.addSecs(5 * 60));
  forms::setControlText(att, "lbDurata", "5");  // the minutes from the start to the end
  const qint64 respo = scelte_->consulente().value_or(0);
  forms::setVariable(att, "id2", respo);
  if (auto* cb = qobject_cast<QComboBox*>(forms::findControl(att, "cbConsulenti"))) forms::selectByData(cb, respo);
  forms::setControlText(att, "lblCodNome", scelte_->lblCodNome->text());
  forms::setControlText(att, "lbNome", scelte_->lbNome->text());
  forms::setControlText(att, "txtKeyInca", scelte_->txtKeyInca->text());
  forms::setControlText(att, "lbCodInca", scelte_->lbCodInca->text());
  forms::setControlText(att, "txtNote", txtNote_->toPlainText());
  // Called after the date is written, so that the grid shows the day handed over. Nothing here
  // writes the other dialog's lblCodKey, so it stays in insert mode and loads no row over these
  // fields.
  forms::call(att, "visualizzaOrari");
  forms::show("AttivitaIns");
  close();
}

void AgendaInsAppu::done(int r) {
  QDialog::done(r);
  if (chiuso_) return;
  // Set before the refresh, so that a further call of done, even one caused by the refresh itself,
  // stops at the test above.
  chiuso_ = true;
  // The shared state gets back the value kept by this dialog before the caller is refreshed,
  // whatever other windows have written there meanwhile.
  shell::state().formChiamante = formChiamanteSalvato;
  forms::protetto([this] {
    aggiornaChiamante(chiusuraAgendaInsAppu(), formChiamanteSalvato,
                      {scelte_->keyIncarico(), scelte_->lbCodInca->text()});
  });
}

}  // namespace agenda
