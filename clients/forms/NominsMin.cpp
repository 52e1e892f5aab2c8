/*
 * Builds the smaller client card, where a name is found, entered or changed and then handed back
 * to the window that asked for it. Saving passes through restituisciNome, which looks at
 * `formChiamante` in the shell state and writes either into the variables of the calling window or
 * into the shared chosen name. Leaving through "Annulla" writes a mark in `codPortScelto` instead,
 * a field that is emptied when the card is built.
 */
#include "clients/forms/NominsMin.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "clients/State.h"
#include "clients/forms/Protetto.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/State.h"

namespace clients {

namespace {

// The count is appended directly, so the two final blanks are what separates it: "nomi trovati
// n.ro  12".
const char* const kTrovati = "nomi trovati n.ro  ";

}  // namespace

NominsMin::NominsMin(QWidget* parent) : SchedaNome(kNominsMin, parent) {
  setObjectName("NominsMin");
  setWindowTitle("Brixo -- Inserimento Modifica Cancellazione nome da Portafogli");
  auto* layout = new QVBoxLayout(this);

  auto* alto = new QHBoxLayout;
  alto->addWidget(Frame2_);
  alto->addWidget(Frame1_);
  auto* ricerca = new QGridLayout;
  ricerca->addWidget(sin_, 0, 0);
  ricerca->addWidget(percod_, 0, 1);
  ricerca->addWidget(pernom_, 0, 2);
  ricerca->addWidget(des_, 1, 0);
  ricerca->addWidget(perstr_, 1, 1);
  // Spans both rows of the search area, since there is no button for the full list under it as in
  // the larger card.
  ricerca->addWidget(listanom_, 0, 3, 2, 1);
  alto->addLayout(ricerca, 1);
  alto->addStretch(0);  // the room of the search controls while they are hidden ("Inserimento")
  layout->addLayout(alto);
  layout->addWidget(Frame3_);

  auto* Frame4 = forms::make<QGroupBox>(this, "Frame4");
  auto* f4 = new QVBoxLayout(Frame4);
  f4->addWidget(Grid1_, 1);
  auto* piede = new QHBoxLayout;
  piede->addWidget(nure_, 1);
  modifi_ = forms::make<QPushButton>(Frame4, "modifi", "Mem./Scelta");
  modifi_->setToolTip("Memorizza la scelta e rientra");
  SS_Rientro_ = forms::make<QPushButton>(Frame4, "SS_Rientro", "Annulla");
  SS_Rientro_->setToolTip("Torna al quadro precedente senza scegliere");
  for (QPushButton* b : {modifi_, SS_Rientro_}) {
    b->setAutoDefault(false);
    piede->addWidget(b);
  }
  f4->addLayout(piede);
  layout->addWidget(Frame4, 1);

  collega(modifi_, &QPushButton::clicked, this, &NominsMin::modifi_Click);
  collega(SS_Rientro_, &QPushButton::clicked, this, &NominsMin::SS_Rientro_Click);
  collega(Grid1_, &grid::FlexGrid::DblClick, this, &NominsMin::Grid1_DblClick);
  resize(1040, 760);

  // Load.
  protetto([this] {
    impostaGriglia();
    // Emptied at the opening, so that the "99999" left by an earlier "Annulla" is not taken for
    // the outcome of this one.
    shell::state().codPortScelto.clear();
    profenintab();
    caricaClassificazioni();
    profe_->setCurrentIndex(profe_->count() > 0 ? 0 : -1);
    Sesso_->setCurrentIndex(0);
    ordina();
    dtpDataNascita_->hide();
  });
  // Tied to showing alone: coming back from another window does not move the focus, unlike in the
  // larger card.
  forms::onShown(this, [this] { Form_Activate(); });
}

void NominsMin::Form_Activate() {
  ui::setHourglass(false);
  setWindowTitle(forms::caption(forms::kNoveSpazi, "Inserimento modifica e cancellazione nomi"));
  if (!inInserimento()) listanom_->setFocus();
}

// Escape does what the close box does: the card closes, handing nothing back.
void NominsMin::reject() {
  // QDialog's close handling calls reject() only while the dialog is visible; hiding it first lets
  // the close() below go through without coming back here.
  QDialog::reject();
  close();
}

// ---- the grid -----------------------------------------------------------------------
void NominsMin::aggiornaGrid() {
  const QString testo = listanom_->text();
  std::vector<RigaNome> righe;
  try {
    // With no names at all the search ends silently, before the length of the text is looked at.
    if (!esistonoNomi()) return;
    // Blanks count as characters because the text is not trimmed: "Ro" is refused, "Ros" is
    // searched.
    if (testo.size() <= 2) {
      ui::msgBox("E' Necessario Inserire Una Stringa Di Almeno 3 Caratteri");
      if (!inInserimento()) listanom_->setFocus();
      return;
    }
    righe = cercaPerStringa(testo);
  } catch (const db::Error& e) {
    // A database error leaves the grid and the count as they were, since both are updated only
    // after the block.
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  // Taken before the rows are moved away into the grid.
  const size_t trovati = righe.size();
  mostraNomi(std::move(righe), false);
  nure_->setText(kTrovati + QString::number(trovati));
}

// A loaded name gets the same treatment as a click on the profession box, so what depends on that
// choice matches the name.
void NominsMin::nomeCaricato() { profe_Click(); }

void NominsMin::Grid1_DblClick() {
  const qint64 codice = static_cast<qint64>(text::val(code_->text()));
  if (codice == 0) return;
  switch (ostacoloCancellazione(codice)) {
    case OstacoloCancellazione::Collegato:
      ui::msgBox("Impossibile cancellare il nominativo \"" + Cogno_->text() + " " + nome_->text() + "\"\r\n\r\n" +
                     shell::state().collegamentiTrovati,
                 ui::vbInformation);
      return;
    // A consultant is refused outright here, while the larger card asks and may go on.
    case OstacoloCancellazione::Consulente:
      ui::msgBox(QString::fromUtf8("Nome non cancellabile : è un Consulente dello studio"));
      return;
    case OstacoloCancellazione::NonEsiste:
      ui::msgBox("Non esiste nome da cancellare", ui::vbOKOnly, "Canc. nome");
      return;
    case OstacoloCancellazione::Nessuno: break;
  }
  cancellaDopoConferma(codice);
}

// ---- saving and handing back ----------------------------------------------------------
void NominsMin::modifi_Click() {
  if (inInserimento()) memorizzaNome();
  else modificaNome();
  // The code label alone decides what follows: while it is empty the card stays open with its
  // data, otherwise the name is handed back, before the card closes.
  if (code_->text().isEmpty()) return;
  restituisciNome();
  close();
}

void NominsMin::restituisciNome() {
  shell::ShellState& s = shell::state();
  const QString chiamante = s.formChiamante;
  if (chiamante == "Portafo" || chiamante == "Incarichi") {
    QWidget* form = forms::loaded(chiamante);
    // If the caller has been closed in the meantime, nothing is handed back.
    if (!form) return;
    forms::setVariable(form, "codNome", code_->text());
    // isHidden() tells whether the box itself was hidden, whatever the state of its parents, so it
    // distinguishes company from person. A company goes into "nome" and "cognome" is emptied, so
    // no surname from an earlier choice remains beside it.
    if (!Ditta_->isHidden()) {
      forms::setVariable(form, "nome", text::trim(Ditta_->text()));
      forms::setVariable(form, "cognome", QString());
    } else {
      forms::setVariable(form, "nome", text::trim(nome_->text()));
      forms::setVariable(form, "cognome", text::trim(Cogno_->text()));
    }
  } else if (chiamante == "AttivitaIns" || chiamante == "AgendaInsAppu") {
    s.codNomeScelto = code_->text();
    // These callers read a single text: with the third option chosen, "Rossi" and "Anna" become
    // "Rossi Anna", otherwise the company is used.
    s.nomeScelto = dinom_[2]->isChecked() ? Cogno_->text() + " " + nome_->text() : Ditta_->text();
  }
}

void NominsMin::SS_Rientro_Click() {
  shell::state().codPortScelto = "99999";
  close();
}

}  // namespace clients
