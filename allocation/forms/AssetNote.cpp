/*
 * Edits one of two notes kept in shared state, chosen by formChiamante. The text is loaded when
 * the window is shown and written back only by the insert and delete buttons, so leaving by the
 * third button keeps the stored note as it was. Closing clears formChiamante, which ends the mode
 * for this opening.
 */
#include "allocation/forms/AssetNote.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "allocation/State.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/ui/Ui.h"
#include "shell/State.h"

namespace allocation {

AssetNote::AssetNote(QWidget* parent) : QDialog(parent) {
  setObjectName("AssetNote");
  auto* layout = new QVBoxLayout(this);
  auto* Frame1 = forms::make<QGroupBox>(this, "Frame1");
  auto* f = new QVBoxLayout(Frame1);
  txtNote_ = forms::make<QPlainTextEdit>(Frame1, "txtNote");
  f->addWidget(txtNote_);
  auto* bottoni = new QHBoxLayout;
  auto bottone = [&](const char* nome, const char* testo, const char* tip) {
    auto* b = forms::make<QPushButton>(Frame1, nome, QString::fromUtf8(testo));
    b->setToolTip(QString::fromUtf8(tip));
    b->setAutoDefault(false);
    bottoni->addWidget(b);
    return b;
  };
  auto* memorizza = bottone("SSC_MemorizzaNota", "Inserisci  Nota", "Memorizza/modifica la nota");
  auto* cancella = bottone("SSC_CancNota", "Cancella Nota", "Elimina la nota dall'archivio");
  bottoni->addStretch();
  auto* rientra = bottone("SSCommand1", "Rientra", "Ritorna al form precedente senza fare nulla");
  f->addLayout(bottoni);
  layout->addWidget(Frame1);
  resize(520, 300);
  forms::collega(memorizza, &QPushButton::clicked, this, &AssetNote::SSC_MemorizzaNota_Click);
  forms::collega(cancella, &QPushButton::clicked, this, &AssetNote::SSC_CancNota_Click);
  forms::collega(rientra, &QPushButton::clicked, this, &AssetNote::SSCommand1_Click);
  forms::onShown(this, [this] { Form_Activate(); });
  forms::exitThrough(this, [this] { SSCommand1_Click(); });
}

// Returns a pointer to the shared string itself, so writing through it changes the note the opener
// reads. With "ELEMENTO" it is notaElemento; with an empty or other mode it is nullptr, which
// callers must test.
QString* AssetNote::notaDelModo() const {
  const QString& modo = shell::state().formChiamante;
  if (modo == "TESTATA") return &state().notaTestata;
  if (modo == "ELEMENTO") return &state().notaElemento;
  return nullptr;
}

void AssetNote::Form_Activate() {
  if (QString* nota = notaDelModo()) txtNote_->setPlainText(*nota);
}

// The note must be stored before close(): closeEvent clears formChiamante, after which notaDelModo
// finds no variable to write to.
void AssetNote::SSC_MemorizzaNota_Click() {
  if (QString* nota = notaDelModo()) *nota = txtNote_->toPlainText();
  close();
}

// Answering No, the default button, leaves both the text and the stored note untouched and the
// window open.
void AssetNote::SSC_CancNota_Click() {
  if (ui::msgBox("Vuoi cancellare veramente la nota?", ui::vbYesNo | ui::vbDefaultButton2) == ui::vbNo) return;
  txtNote_->clear();
  if (QString* nota = notaDelModo()) nota->clear();
  close();
}

void AssetNote::SSCommand1_Click() { close(); }

void AssetNote::closeEvent(QCloseEvent* e) {
  shell::state().formChiamante.clear();
  QDialog::closeEvent(e);
}

}  // namespace allocation
