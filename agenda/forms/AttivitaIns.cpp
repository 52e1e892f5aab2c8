/*
 * Builds the dialog for one activity carried out, keeps its start, end and duration consistent,
 * and stores or deletes it. Changing a time recalculates the duration at once, while an end that
 * does not fit is corrected when a time field is left. The store checks times, amounts and choices
 * again, since other windows can write the controls directly. keyAgenda links a new activity to
 * the appointment it comes from and is passed on at insertion. As in the appointment dialog,
 * lblCodKey_ selects between insert and change, and done runs the closing refresh once.
 */
#include "agenda/forms/AttivitaIns.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "agenda/AttivitaSvolte.h"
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
namespace {

// Cuts a time to the whole minute, so that 09:30:45 becomes 09:30:00; the stored times and those
// proposed for a new activity go through it.
QTime minuti(const QTime& t) { return QTime(t.hour(), t.minute()); }

}  // namespace

// The signals are connected before canceda runs, so the times it sets already pass through
// calcolaDurata.
AttivitaIns::AttivitaIns(QWidget* parent) : DialogoGiorno(parent) {
  setObjectName("AttivitaIns");
  setWindowTitle("Inserimento nelle Attività");
  auto* col = new QVBoxLayout(this);
  auto* Frame1 = forms::make<QGroupBox>(this, "Frame1");
  auto* f1 = new QVBoxLayout(Frame1);

  auto* quando = new QHBoxLayout;
  const RigaData data = rigaData(Frame1, quando);
  collegaData(data);
  auto* orari = new QGroupBox("Orari", Frame1);
  auto* o = new QHBoxLayout(orari);
  o->addWidget(new QLabel("Iniz.", orari));
  dtpOraDA_ = forms::makeTimeBox(orari, "dtpOraDA");
  o->addWidget(dtpOraDA_);
  o->addWidget(new QLabel("Fine", orari));
  dtpOraA_ = forms::makeTimeBox(orari, "dtpOraA");
  o->addWidget(dtpOraA_);
  o->addWidget(new QLabel("Durata (min)", orari));
  lbDurata_ = forms::make<QLabel>(orari, "lbDurata");
  lbDurata_->setMinimumWidth(40);
  o->addWidget(lbDurata_);
  quando->addWidget(orari);
  quando->addStretch();
  f1->addLayout(quando);

  auto* centro = new QHBoxLayout;
  scelte_ = new PannelloScelte(this, Modulo::AttivitaIns);
  centro->addWidget(scelte_);
  auto* destra = new QVBoxLayout;
  auto* sede = new QGroupBox("In Sede", Frame1);
  auto* s = new QHBoxLayout(sede);
  optSi_ = forms::make<QRadioButton>(sede, "optSi", "Sì");
  optNo_ = forms::make<QRadioButton>(sede, "optNo", "No");
  s->addWidget(optSi_);
  s->addWidget(optNo_);
  destra->addWidget(sede);
  auto* importi = new QHBoxLayout;
  importi->addWidget(new QLabel("Spese senza IVA", Frame1));
  txtAnticipazioni_ = forms::makeNumberBox(Frame1, "txtAnticipazioni");
  importi->addWidget(txtAnticipazioni_);
  importi->addWidget(new QLabel("Spese con IVA", Frame1));
  txtSpese_ = forms::makeNumberBox(Frame1, "txtSpese");
  importi->addWidget(txtSpese_);
  destra->addLayout(importi);
  const DescrizioneNote dn = descrizioneENote(Frame1, destra);
  txtDescrizione_ = dn.txtDescrizione;
  txtNote_ = dn.txtNote;
  centro->addLayout(destra, 1);
  f1->addLayout(centro);
  col->addWidget(Frame1);

  const OrarioGiorno orario = orarioGiorno(this, col, "flxGridAtt", 140);
  lblCodKey_ = orario.lblCodKey;
  flxGridAtt_ = orario.griglia;
  lblCont_ = orario.lblCont;

  auto* bottoni = new QHBoxLayout;
  auto bottone = [&](const QString& n, const QString& t, const QString& tip) { return agenda::bottone(this, bottoni, n, t, tip); };
  auto* mem = bottone("SSC_Memorizza", "Memorizza", "Memorizza l'attività");
  auto* canc = bottone("SSC_Cancella", "Elimina", "Elimina l'attività dall'archivio");
  bottoni->addStretch();
  auto* rientra = bottone("SS_Rientra", "Rientra", "Rientra alla finestra precedente senza memorizzare");
  col->addLayout(bottoni);

  forms::collega(mem, &QPushButton::clicked, this, &AttivitaIns::SSC_Memorizza_Click);
  forms::collega(canc, &QPushButton::clicked, this, &AttivitaIns::SSC_Cancella_Click);
  forms::collega(rientra, &QPushButton::clicked, static_cast<DialogoGiorno*>(this), &DialogoGiorno::SS_Rientra_Click);
  // The duration follows every change of a time, including those made by code. Correcting the end
  // waits for the field to be left, because a time still being typed may be out of order for a
  // moment.
  connect(dtpOraDA_, &QTimeEdit::timeChanged, this, [this] { calcolaDurata(); });
  connect(dtpOraA_, &QTimeEdit::timeChanged, this, [this] { calcolaDurata(); });
  forms::whenLeft(dtpOraDA_, [this] { dtpOraDA_LostFocus(); });
  forms::whenLeft(dtpOraA_, [this] { dtpOraA_LostFocus(); });
  forms::whenLeft(txtAnticipazioni_, [this] { txtAnticipazioni_LostFocus(); });
  forms::whenLeft(txtSpese_, [this] { txtSpese_LostFocus(); });
  forms::onActivated(this, [this] { Form_Activate(); });

  // Creation: the grid, the lists, the fields of a new activity, the day.
  gridAgendaAppu();
  forms::protetto([this] { riempiCombo(); });
  canceda();
  // Comes after canceda, since the timetable is read for the date in dtpData_.
  forms::protetto([this] { visualizzaOrari(); });
}

void AttivitaIns::gridAgendaAppu() {
  flxGridAtt_->setFixedRows(1);
  flxGridAtt_->setFixedCols(0);
  flxGridAtt_->setHeadings({{"Nr.", 500}, {"Ora Iniz.", 680}, {"Ora Fin.", 680}, {"Nome", 2500}, {"Descr", 5000}});
  forms::svuotaGriglia(flxGridAtt_);
}

void AttivitaIns::riempiCombo() { scelte_->riempiCombo(); }
void AttivitaIns::cbTipoAttivita_Click() { scelte_->cbTipoAttivita_Click(); }

void AttivitaIns::calcolaDurata() { lbDurata_->setText(durata(dtpOraDA_->time(), dtpOraA_->time())); }

// Prepares a new activity: today, the current minute as start, the end proposed by fineRegola, on
// site, with both amounts at zero.
void AttivitaIns::canceda() {
  inCambio_ = true;
  dtpData_->setDate(shell::oggi());
  inCambio_ = false;
  aggiornaGiorno();
  // One reading of the clock serves both times, so the proposed end is based on exactly the start
  // shown.
  const QTime adesso = minuti(shell::adesso());
  dtpOraDA_->setTime(adesso);
  dtpOraA_->setTime(fineRegola(adesso));
  // Called explicitly because timeChanged is not emitted when a time is set to the value it
  // already has.
  calcolaDurata();
  optSi_->setChecked(true);
  txtAnticipazioni_->setText("0,00");
  txtSpese_->setText("0,00");
  txtDescrizione_->clear();
}

// Runs at each activation. The appointment dialog is closed first when it is the registered
// caller; its done then writes its own saved value into formChiamante, so the test may give
// another result next time.
void AttivitaIns::Form_Activate() {
  if (shell::state().formChiamante == "AgendaInsAppu")
    if (QWidget* appu = forms::loaded("AgendaInsAppu")) appu->close();
  // Applied while no mandate is chosen, key 0; with a mandate the options are left as they are.
  if (scelte_->keyIncarico() == 0) scelte_->opzioniSecondoIncarico(true);
  aggiornaGiorno();
  try {
    // Once rigaCaricata_ is true the day's grid is refreshed without reloading the row, so that
    // edits survive switching between windows.
    orario(!rigaCaricata_);
  } catch (...) {
  }
  // Recalculated last, so after an activation the label agrees with the two times even if the
  // loaded row carried another duration.
  calcolaDurata();
}

void AttivitaIns::visualizzaOrari() { orario(true); }

// Reads the day and rebuilds the grid, then loads the keyed activity if asked. Adviser, type and
// activity come from id2, id4 and id3, which the caller must have set together with the key; the
// remaining fields come from the row.
void AttivitaIns::orario(bool caricaRiga) {
  const bool modifica = !lblCodKey_->text().isEmpty();
  const QDate data = dtpData_->date();
  // Without a key no adviser filter is passed; with one, the list is limited to adviser id2.
  const std::vector<Attivita> giorno = attivitaDelGiorno(data, modifica ? std::optional<qint64>(id2) : std::nullopt);
  if (giorno.empty()) {
    forms::svuotaGriglia(flxGridAtt_);
    lblCont_->setText(text::toDisplay(data) + " - Nessuna Attività memorizzata");
  } else {
    std::vector<QStringList> righe;
    for (const Attivita& a : giorno)
      righe.push_back({QString::number(righe.size() + 1), a.orainiz.toString("HH:mm"), a.orafine.toString("HH:mm"),
                       a.nome, a.descr});
    flxGridAtt_->fill(std::move(righe));
    lblCont_->setText(text::toDisplay(data) + " - Attività svolte nr. " + QString::number(giorno.size()));
  }
  // For a new activity the work ends with the grid, so fields written by another window are not
  // overwritten.
  if (!modifica || !caricaRiga) return;
  for (const Attivita& a : giorno) {
    if (QString::number(a.key) != lblCodKey_->text()) continue;
    scelte_->selezionaConsulente(id2);
    scelte_->selezionaTipo(id4);
    scelte_->selezionaCodice(id3);
    dtpOraDA_->setTime(a.orainiz);
    dtpOraA_->setTime(a.orafine);
    // Must follow the two times: setting them fires timeChanged, and calcolaDurata would replace
    // the stored duration.
    lbDurata_->setText(a.durata);
    txtAnticipazioni_->setText(text::formatMoney(a.anticipazioni));
    txtSpese_->setText(text::formatMoney(a.spese));
    mettiNomeENote(a.codNome, a.nome, a.descr, a.nota, a.luogo);
  }
}

// ---- times and amounts ---------------------------------------------------------------------------

void AttivitaIns::regolaFine(const char* messaggio) {
  // An end that fits the start is left untouched and no message appears.
  if (!fineDaCorreggere(dtpOraDA_->time(), dtpOraA_->time())) return;
  // The end gives way and the start is never moved, whichever field was left. It is set before the
  // message opens, so the corrected time is already visible behind the box.
  dtpOraA_->setTime(fineRegola(dtpOraDA_->time()));
  ui::msgBox(messaggio, ui::vbExclamation);
  calcolaDurata();
}

void AttivitaIns::dtpOraDA_LostFocus() { regolaFine(kFineDaInizio); }
void AttivitaIns::dtpOraA_LostFocus() { regolaFine(kFineDaFine); }

// Tidies an amount when its box is left. An empty box becomes 0,00; a readable number is rewritten
// in money format; other text stays as typed, so the user can correct it, and is refused at
// storing.
void AttivitaIns::importoLasciato(QLineEdit* box) {
  if (box->text().isEmpty()) box->setText("0,00");
  if (const std::optional<double> v = leggiImporto(box->text())) box->setText(text::formatMoney(*v));
}

void AttivitaIns::txtAnticipazioni_LostFocus() { importoLasciato(txtAnticipazioni_); }
void AttivitaIns::txtSpese_LostFocus() { importoLasciato(txtSpese_); }

// ---- store ------------------------------------------------------------------------------------------

void AttivitaIns::SSC_Memorizza_Click() {
  // The checks run from here to the mandate question, and each failure returns before anything is
  // written, leaving the dialog open.
  if (!nomeIncaricoEDescrizione("Attività", "Manca la descrizione dell'Attività!")) return;
  const qint64 nome = scelte_->codNome();
  const qint64 incarico = scelte_->keyIncarico();
  const int sino = ui::vbYesNo | ui::vbDefaultButton2;
  // An end not after the start (a start after 23:29, or times written from outside) is refused:
  // the duration must be minutes.
  if (fineDaCorreggere(dtpOraDA_->time(), dtpOraA_->time()) || minutiDurata(lbDurata_->text()) <= 0) {
    ui::msgBox("Ora finale minore o uguale a quella iniziale!\nCorreggi l'ora finale.", ui::vbExclamation);
    dtpOraA_->setFocus();
    return;
  }
  // The amounts are parsed again from the text, because leaving a box does not reject an
  // unreadable one.
  const std::optional<double> anticipazioni = leggiImporto(txtAnticipazioni_->text());
  const std::optional<double> spese = leggiImporto(txtSpese_->text());
  if (!anticipazioni || !spese) {
    // If both amounts are unreadable, the one without VAT is reported and gets the focus; the
    // other is reported at the next attempt.
    QLineEdit* errato = anticipazioni ? txtSpese_ : txtAnticipazioni_;
    ui::msgBox(QString("Importo non valido in \"") + (anticipazioni ? "Spese con IVA" : "Spese senza IVA") +
                   "\"!\nScrivi un numero, per esempio 1.234,50.",
               ui::vbExclamation);
    errato->setFocus();
    return;
  }
  // All four choices are optional values dereferenced below, so this test must stay ahead of them.
  // It is stricter than for an appointment, where a missing adviser or place becomes 0.
  if (!scelte_->consulente() || !scelte_->luogo() || !scelte_->tipo() || !scelte_->codice()) {
    ui::msgBox("Consulente, luogo, tipo e attività devono essere scelti!", ui::vbExclamation);
    return;
  }
  const int kind = scelte_->incontro();
  // The question is put with a mandate alone, and No is its default button. Any kind other than 1
  // is announced as LIBERA.
  if (incarico != 0) {
    const QString tipo = kind == 1 ? "DA CONTRATTO" : "LIBERA";
    if (ui::msgBox("L'attività legata all'incarico\"" + scelte_->lbCodInca->text() + "\"\nè stata definita come \"" +
                       tipo + "\"\nVuoi proseguire?",
                   sino) == ui::vbNo)
      return;
  }
  Attivita a;
  a.respo = *scelte_->consulente();
  a.data = dtpData_->date();
  a.orainiz = minuti(dtpOraDA_->time());
  a.orafine = minuti(dtpOraA_->time());
  a.codNome = nome;
  a.tipoAtt = *scelte_->tipo();
  a.codAttivita = *scelte_->codice();
  a.durata = lbDurata_->text();
  // Stored as a letter: S when the on-site button is checked, F otherwise.
  a.sf = optSi_->isChecked() ? "S" : "F";
  a.anticipazioni = *anticipazioni;
  a.spese = *spese;
  a.luogo = *scelte_->luogo();
  a.descr = txtDescrizione_->text();
  a.nota = txtNote_->toPlainText();
  a.codIncarico = incarico;
  // Both conditions are needed: a mandate with kind 1 gives 1, while kind 1 without a mandate
  // gives 0.
  a.incontroAnno = incarico != 0 && kind == 1 ? 1 : 0;
  if (!lblCodKey_->text().isEmpty()) {
    a.key = qint64(text::val(lblCodKey_->text()));
    if (aggiornaAttivita(a) == EsitoScrittura::NonTrovata) {
      // Deleted meanwhile: nothing written, and the dialog keeps what was typed.
      ui::msgBox("Attività non trovata nel database!", ui::vbExclamation);
      return;
    }
  } else {
    // The question appears just when the search finds an activity with the same date, adviser,
    // times and name. A change to an existing activity does not pass through here.
    if (attivitaGiaMemorizzata(a.data, a.respo, a.orainiz, a.orafine, nome) &&
        ui::msgBox("In data " + text::toDisplay(a.data) + " dalle ore " + a.orainiz.toString("HH:mm:ss") +
                       " alle ore " + a.orafine.toString("HH:mm:ss") +
                       " è già memorizzata un'attività. Vuoi continuare?",
                   ui::vbYesNo) == ui::vbNo)
      return;
    // The appointment key goes to the store here and not on a change, so the link is handled when
    // the activity is created.
    inserisciAttivita(a, keyAgenda);
  }
  // This refresh belongs to the storing; close then brings the separate closing refresh in done.
  aggiornaChiamante(memorizzazioneAttivitaIns(), shell::state().formChiamante, {incarico, scelte_->lbCodInca->text()});
  close();
}

void AttivitaIns::SSC_Cancella_Click() {
  if (ui::msgBox("Vuoi veramente eliminare questa attività?", ui::vbYesNo) == ui::vbNo) return;
  // The test for an empty key comes first, so an activity never stored is not looked up. The
  // message does not stop the closing that follows.
  const QString key = lblCodKey_->text();
  if (key.isEmpty() || !eliminaAttivita(qint64(text::val(key))))
    ui::msgBox("Attività non trovata nel database!", ui::vbExclamation);
  eseguiPassi(eliminazioneAgendaInsAppu(), {scelte_->keyIncarico(), scelte_->lbCodInca->text()});
  close();
}

void AttivitaIns::done(int r) {
  QDialog::done(r);
  if (chiuso_) return;
  // Raised before the caller is refreshed, so that being closed again during the refresh does not
  // start a second one.
  chiuso_ = true;
  shell::state().formChiamante = formChiamanteSalvato;
  // The dialog is already hidden here, but its controls still supply the mandate key and code to
  // the refresh. Running under protetto keeps a failed refresh apart from the closing itself.
  forms::protetto([this] {
    aggiornaChiamante(chiusuraAttivitaIns(), formChiamanteSalvato,
                      {scelte_->keyIncarico(), scelte_->lbCodInca->text()});
  });
}

}  // namespace agenda
