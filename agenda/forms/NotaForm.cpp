/*
 * Edits one stored note, for an appointment or an activity according to the TipoNota it is given.
 * The caller fills the controls, including the hidden key; storing and deleting both go through
 * memorizzaNota and then close. Closing ends in done, which hides the dialog and then refreshes
 * the window named by formChiamante.
 */
#include "agenda/forms/NotaForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/forms/Entry.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/State.h"

namespace agenda {

// The static object lives until the program ends, which matters because NotaForm keeps a reference
// to it, not a copy.
const TipoNota& notaAppuntamento() {
  static const TipoNota t{"AgendaNote", TabellaNote::Agenda, "Note Appuntamento", "Memorizza/modifica la nota",
                          &chiusuraAgendaNote()};
  return t;
}

const TipoNota& notaAttivita() {
  static const TipoNota t{"AttivitaNote", TabellaNote::Attivita, "Note Attività", "Memorizza la nota",
                          &chiusuraAttivitaNote()};
  return t;
}

NotaForm::NotaForm(const TipoNota& tipo, QWidget* parent) : QDialog(parent), tipo_(tipo) {
  setObjectName(tipo.nome);
  setWindowTitle(tipo.titolo);
  auto* col = new QVBoxLayout(this);
  fraNote_ = forms::make<QGroupBox>(this, "fraNote");
  auto* dentro = new QVBoxLayout(fraNote_);
  txtNote_ = forms::make<QPlainTextEdit>(fraNote_, "txtNote");
  txtNote_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  forms::limitLength(txtNote_, 5000);
  txtNote_->setMinimumSize(520, 260);
  dentro->addWidget(txtNote_);
  lblcodKey_ = forms::make<QLabel>(fraNote_, "lblcodKey");
  lbcodinca_ = forms::make<QLabel>(fraNote_, "lbcodinca");
  // The hidden labels are inputs: the caller writes the keys there as text, and the handlers
  // convert them back to numbers when needed.
  lblcodKey_->hide();
  lbcodinca_->hide();
  col->addWidget(fraNote_);
  auto* bottoni = new QHBoxLayout;
  auto bottone = [&](const QString& n, const QString& t, const QString& tip) {
    auto* b = forms::make<QPushButton>(this, n, t);
    b->setToolTip(tip);
    bottoni->addWidget(b);
    return b;
  };
  auto* mem = bottone("SSC_MemorizzaNota", "Memorizza Nota", tipo.tipMemorizza);
  auto* canc = bottone("SSC_CancNota", "Cancella Nota", "Elimina la nota dall'archivio");
  auto* rientra = bottone("SSC_Ricerca", "Rientra", "Rientra alla finestra precedente");
  col->addLayout(bottoni);
  forms::collega(mem, &QPushButton::clicked, this, &NotaForm::SSC_MemorizzaNota_Click);
  forms::collega(canc, &QPushButton::clicked, this, &NotaForm::SSC_CancNota_Click);
  forms::collega(rientra, &QPushButton::clicked, this, &NotaForm::SSC_Ricerca_Click);
  forms::onActivated(this, [this] { setWindowTitle(forms::caption(forms::kNoveSpazi, tipo_.titolo)); });
  forms::onShown(this, [this] { setWindowTitle(forms::caption(forms::kNoveSpazi, tipo_.titolo)); });
}

// Closes only after the write has returned: if it throws, the dialog stays open with the typed
// text still in it.
void NotaForm::SSC_MemorizzaNota_Click() {
  memorizzaNota(tipo_.tabella, qint64(text::val(lblcodKey_->text())), txtNote_->toPlainText());
  close();
}

void NotaForm::SSC_CancNota_Click() {
  if (ui::msgBox("Sei proprio sicuro di cancellare l'intera nota?", ui::vbYesNo) == ui::vbNo) return;
  // Deleting means storing an empty note under the same key; the appointment or activity itself
  // remains.
  memorizzaNota(tipo_.tabella, qint64(text::val(lblcodKey_->text())), QString());
  close();
}

void NotaForm::SSC_Ricerca_Click() { close(); }

// The base call comes first, so the dialog is already hidden when the caller refreshes. chiuso_ is
// set before the refresh, so a second call to done, even one made during it, does not refresh
// again. The caller's name is read here, at closing, so a window that changes formChiamante in the
// meantime changes who is refreshed.
void NotaForm::done(int r) {
  QDialog::done(r);
  if (chiuso_) return;
  chiuso_ = true;
  forms::protetto([this] {
    aggiornaChiamante(*tipo_.richiami, shell::state().formChiamante, {qint64(text::val(lbcodinca_->text())), {}});
  });
}

}  // namespace agenda
