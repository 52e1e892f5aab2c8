/*
 * Runs a grid of filed documents: the cells of the current row supply the key of each operation,
 * the archive functions do the work, and a successful outcome is written back into the same cells.
 * A double click is routed by the ticked box, and each operation asks its questions and stops at
 * the first refusal or failure. Typing goes straight into the date and title cells, and modifi
 * stores it later, when the user moves to another row or leaves the grid; rigaper and alla carry
 * that pending edit between the events. Attaching and copying both run a modal picker, which hands
 * its choice back through the shared documents state.
 */
#include "documents/forms/FinestraDocumenti.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "documents/Archivio.h"
#include "documents/State.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Tasti.h"
#include "platform/grid/FlexGrid.h"
#include "platform/process/Process.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Oggi.h"

namespace documents {
namespace {

const QString kEliminato = " E L I M I N A T O";
const QString kMancaPicker = "Spiacente non riesco a collegarmi al documento";

}  // namespace

// The controls are created and wired here but not placed, which is left to the derived window.
// Connecting to virtual slots such as Cmalle_Click still reaches the override of the derived
// class, because the call through the member pointer is virtual.
FinestraDocumenti::FinestraDocumenti(const Differenze& differenze, QWidget* parent)
    : QWidget(parent, Qt::Window), differenze_(differenze) {
  Grid3_ = forms::make<grid::FlexGrid>(this, "Grid3");
  Check1_ = forms::make<QCheckBox>(this, "Check1", "CANCELLA DOCUMENTO");
  Check2_ = forms::make<QCheckBox>(this, "Check2", "BLOCCA DOCUMENTO");
  Check3_ = forms::make<QCheckBox>(this, "Check3", "SBLOCCA DOCUMENTO");
  Check4_ = forms::make<QCheckBox>(this, "Check4", "COPIA");
  desdocu_ = forms::make<QLineEdit>(this, "desdocu");
  desdocu_->setMaxLength(kLunghezzaTitolo);
  candes_ = forms::make<QLineEdit>(this, "candes");
  candoc_ = forms::make<QLineEdit>(this, "candoc");
  candes_->hide();
  candoc_->hide();
  Cmalle_ = forms::make<QPushButton>(this, "Cmalle", "Allegati");
  Cmmode_ = forms::make<QPushButton>(this, "Cmmode", "Modelli");

  connect(Grid3_, &grid::FlexGrid::Click, this, &FinestraDocumenti::Grid3_Click);
  connect(Grid3_, &grid::FlexGrid::DblClick, this, &FinestraDocumenti::Grid3_DblClick);
  // The boxes use clicked, which Qt emits for the user's action and not for setChecked. The code
  // can therefore untick a box without running its slot again.
  connect(Check1_, &QCheckBox::clicked, this, &FinestraDocumenti::Check1_Click);
  connect(Check2_, &QCheckBox::clicked, this, &FinestraDocumenti::Check2_Click);
  connect(Check3_, &QCheckBox::clicked, this, &FinestraDocumenti::Check3_Click);
  connect(Check4_, &QCheckBox::clicked, this, &FinestraDocumenti::Check4_Click);
  connect(Cmalle_, &QPushButton::clicked, this, &FinestraDocumenti::Cmalle_Click);
  connect(Cmmode_, &QPushButton::clicked, this, &FinestraDocumenti::Cmmode_Click);
  Grid3_->installEventFilter(this);
  // Check4 is left out, so ticking it clears the others only through its click.
  for (QCheckBox* c : {Check1_, Check2_, Check3_}) c->installEventFilter(this);
}

// ---- the boxes ---------------------------------------------------------------------------------

void FinestraDocumenti::esclusivo(QCheckBox* scelto) {
  // Unticking a box changes nothing else. With no box left ticked, a double click opens the
  // document.
  if (!scelto->isChecked()) return;
  for (QCheckBox* c : {Check1_, Check2_, Check3_, Check4_})
    if (c != scelto) c->setChecked(false);
}

void FinestraDocumenti::Check1_Click() { esclusivo(Check1_); }
void FinestraDocumenti::Check2_Click() { esclusivo(Check2_); }
void FinestraDocumenti::Check3_Click() { esclusivo(Check3_); }
void FinestraDocumenti::Check4_Click() { esclusivo(Check4_); }

bool FinestraDocumenti::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Grid3_ && event->type() == QEvent::KeyPress) {
    const int ascii = forms::codiceTasto(static_cast<QKeyEvent*>(event));
    // A code of 0 or more is typed text: it is handled here and kept from the grid. A negative
    // code falls through, and the grid deals with the key itself.
    if (ascii >= 0) {
      Grid3_KeyPress(ascii);
      return true;
    }
  } else if (watched == Grid3_ && event->type() == QEvent::FocusOut) {
    if (forms::isLeaving(Grid3_, static_cast<QFocusEvent*>(event))) Grid3_LostFocus();
  } else if (event->type() == QEvent::FocusIn) {
    // A box receiving the focus unticks the two it excludes (the copy box excludes none).
    if (watched == Check1_) Check2_->setChecked(false), Check3_->setChecked(false);
    else if (watched == Check2_) Check1_->setChecked(false), Check3_->setChecked(false);
    else if (watched == Check3_) Check1_->setChecked(false), Check2_->setChecked(false);
  }
  // Focus events are passed on after the work above, so the grid and the boxes still do their own
  // focus handling.
  return QWidget::eventFilter(watched, event);
}

// ---- the grid ----------------------------------------------------------------------------------

void FinestraDocumenti::gri3() {
  // The headings must keep the order of the enum Colonna, because cells are read and written by
  // those indexes. Progr. and Cod nome are 1 wide: they are there for the code, which needs them
  // together with the extension to find the stored file.
  Grid3_->setHeadings({{"Nr.", 500},
                       {"Data", 1300},
                       {"Descrizione documento", 5200},
                       {"Nome doc.", 1300},
                       {"Progr.", 1},
                       {differenze_.intestazioneEstensione, 500},
                       {"Bl", 250},
                       {"Cod nome", 1},
                       {"Percorso doc.", differenze_.larghezzaPercorso}});
  Grid3_->setRow(0);
}

void FinestraDocumenti::svuotaGrigliaDocumenti() { forms::svuotaGriglia(Grid3_); }

std::vector<QStringList> FinestraDocumenti::righeDocumenti(const std::vector<Documento>& documenti,
                                                           QStringList& dateInvalide) {
  return celleDocumenti(documenti, shell::oggi(), dateInvalide);
}

void FinestraDocumenti::mostraDateInvalide(const QStringList& titoli) {
  for (const QString& titolo : titoli) ui::msgBox("Data invalida in " + titolo);
}

void FinestraDocumenti::riempiGriglia(std::vector<QStringList>&& righe) {
  if (righe.empty()) {
    svuotaGrigliaDocumenti();
    return;
  }
  Grid3_->fill(std::move(righe));
}

// Only the two markers are reset. Text already typed into the cells stays on screen, even when it
// was not stored.
void FinestraDocumenti::azzeraModifica() {
  rigaper = -1;
  alla = 0;
}

// The date cell decides whether a row holds a document, so the headings row and the blank row of
// an empty list are both turned away. The operations call this before they read the other cells.
bool FinestraDocumenti::rigaConDocumento(int riga) const {
  return riga >= 1 && riga < Grid3_->Rows() && !Grid3_->TextMatrix(riga, kData).isEmpty();
}

QString FinestraDocumenti::percorsoRiga(int riga) const {
  return percorsoArchiviato(Grid3_->TextMatrix(riga, kCodNome), Grid3_->TextMatrix(riga, kProgr),
                            Grid3_->TextMatrix(riga, kEsten));
}

void FinestraDocumenti::Grid3_Click() {
  const int r = Grid3_->Row(), c = Grid3_->Col();
  if (r < 1 || Grid3_->TextMatrix(r, kNr).isEmpty()) return;
  if (c == kData || c == kDescrizione) {
    // A click on the date or title of another row stores the pending edit first. For example, with
    // row 3 being edited, a click on the title of row 5 calls modifi for row 3, while a click
    // within row 3 leaves the edit open.
    if (alla == 1 && rigaper != r) modifi();
    return;
  }
  clickColonna(r, c);
}

void FinestraDocumenti::Grid3_DblClick() {
  // The order of these tests decides only if two boxes were ticked at once, which esclusivo
  // prevents for the user's clicks.
  if (Check1_->isChecked()) cancedoc();
  else if (Check2_->isChecked()) blocca();
  else if (Check3_->isChecked()) sblocca();
  else if (Check4_->isChecked()) Copia();
  else apridoc();
}

void FinestraDocumenti::Grid3_KeyPress(int keyAscii) {
  const int c = Grid3_->Col();
  if (c != kData && c != kDescrizione) {
    QApplication::beep();
    return;
  }
  // The first key fixes the row being edited; later keys must come from the same row.
  if (rigaper == -1) rigaper = Grid3_->Row();
  // A key typed on another row stores the earlier edit and is itself dropped. If storing succeeds,
  // rigaper is back at -1 and the next key starts the edit of the new row; if the database fails,
  // the old row stays pending.
  if (Grid3_->Row() != rigaper) {
    modifi();
    return;
  }
  alla = 1;
  Grid3_->setTextMatrix(rigaper, c, forms::testoDigitato(Grid3_->TextMatrix(rigaper, c), keyAscii));
}

void FinestraDocumenti::Grid3_LostFocus() {
  if (alla == 1) modifi();
}

// Stores the date and title typed into row `rigaper`. A date that is not a date stores nothing
// and ends the edit; a failure of the database keeps it pending.
void FinestraDocumenti::modifi() {
  // The row may no longer exist if the list was reloaded with fewer rows during the edit. There is
  // then nothing to store and the markers are cleared.
  if (rigaper < 1 || rigaper >= Grid3_->Rows()) {
    azzeraModifica();
    return;
  }
  const QString testoData = Grid3_->TextMatrix(rigaper, kData);
  const QDate data = text::parseDate(testoData);
  if (!data.isValid()) {
    // The markers are cleared before the message shows. Should the box take the focus from the
    // grid, Grid3_LostFocus finds alla at 0 and does not start modifi a second time.
    azzeraModifica();
    ui::msgBox(testoData + "  non è data valida");
    return;
  }
  try {
    modificaDocumento(Grid3_->TextMatrix(rigaper, kCodNome), Grid3_->TextMatrix(rigaper, kProgr), data,
                      Grid3_->TextMatrix(rigaper, kDescrizione));
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  azzeraModifica();
}

// ---- the operations ----------------------------------------------------------------------------

bool FinestraDocumenti::confermaCancellazione(int r) {
  // The refusals come before the question, so the user is not asked about an empty row or a locked
  // document.
  if (!rigaConDocumento(r)) return false;
  if (Grid3_->TextMatrix(r, kBl) == "X") {
    ui::msgBox("Impossibile cancellare un documento bloccato!", ui::vbExclamation);
    return false;
  }
  const QString titolo = Grid3_->TextMatrix(r, kDescrizione);
  candes_->setText(titolo);
  // A document without a title is named by its day and its file, as the list shows them.
  const QString file = text::trim(Grid3_->TextMatrix(r, kNomeDoc));
  return ui::confermaCancellazione({.prima = "Sei sicuro di voler cancellare ",
                                    .nome = text::trim(titolo),
                                    .dopo = "?",
                                    .senzaNome = "Sei sicuro di voler cancellare il documento del " +
                                                 Grid3_->TextMatrix(r, kData) +
                                                 (file.isEmpty() ? QString() : " \"" + file + "\"") + "?",
                                    .titolo = "Brixo"});
}

void FinestraDocumenti::segnaEliminato(int r) {
  Grid3_->setTextMatrix(r, kDescrizione, kEliminato);
  // The box is cleared so that the next double click does not start another deletion.
  Check1_->setChecked(false);
}

void FinestraDocumenti::cancedoc() {
  const int r = Grid3_->Row();
  if (!confermaCancellazione(r)) return;
  candoc_->setText(percorsoRiga(r));
  EsitoCancellazione e;
  try {
    e = cancella(Grid3_->TextMatrix(r, kCodNome), Grid3_->TextMatrix(r, kProgr), Grid3_->TextMatrix(r, kEsten));
  } catch (const db::Error& err) {
    ui::msgBox(db::saveErrorText(err));
    return;
  }
  // The message and the outcome are tested separately: a text is shown even when the deletion
  // succeeded, and the row is marked only on success.
  if (!e.messaggio.isEmpty()) ui::msgBox(e.messaggio);
  if (!e.riuscita) return;
  segnaEliminato(r);
}

void FinestraDocumenti::blocca() { cambiaBlocco(true); }
void FinestraDocumenti::sblocca() { cambiaBlocco(false); }

// Lock and unlock: the same steps, their own texts and box.
void FinestraDocumenti::cambiaBlocco(bool blocca) {
  const int r = Grid3_->Row();
  if (!rigaConDocumento(r)) return;
  // The cell and the request are compared as two booleans. With "X" in the cell, a lock request
  // gives true == true and stops here, while an unlock request gives true == false and goes on.
  if ((Grid3_->TextMatrix(r, kBl) == "X") == blocca) {
    ui::msgBox(blocca ? "File già bloccato" : "File già sbloccato");
    return;
  }
  const QString titolo = Grid3_->TextMatrix(r, kDescrizione);
  candes_->setText(titolo);
  const QString domanda =
      blocca ? "Se blocchi il documento \"" + text::trim(titolo) + "\" lo rendi non modificabile .\r" +
                   "Un'eventuale modifica comporta la creazione di una copia del file stesso\rProcedo ?"
             : "Se sblocchi il documento " + text::trim(titolo) + " lo rendi nuovamente modificabile .\rProcedo ?";
  if (ui::msgBox(domanda, ui::vbYesNo | ui::vbDefaultButton2, "Brixo") != ui::vbYes) return;
  candoc_->setText(percorsoRiga(r));
  const QString cnom = Grid3_->TextMatrix(r, kCodNome), prodoc = Grid3_->TextMatrix(r, kProgr);
  const QString exten = Grid3_->TextMatrix(r, kEsten);
  EsitoOperazione e;
  try {
    // The documents:: prefix is needed: inside this method blocca is the bool parameter and
    // sblocca the member slot, and both hide the archive functions of the same names.
    e = blocca ? documents::blocca(cnom, prodoc, exten) : documents::sblocca(cnom, prodoc, exten);
  } catch (const db::Error& err) {
    ui::msgBox(db::saveErrorText(err));
    return;
  }
  if (!e.riuscita) {
    ui::msgBox(e.messaggio);
    return;
  }
  // The cell changes only after the archive has succeeded, since the later lock tests read this
  // cell and not the database.
  Grid3_->setTextMatrix(r, kBl, blocca ? QString("X") : QString());
  (blocca ? Check2_ : Check3_)->setChecked(false);
  ui::msgBox(blocca ? "Bloccato il documento" : "Sbloccato il documento");
}

void FinestraDocumenti::apridoc() {
  const int r = Grid3_->Row();
  if (!rigaConDocumento(r)) return;
  const QString percorso = percorsoRiga(r);
  if (differenze_.scriveCandes) {
    candes_->setText(Grid3_->TextMatrix(r, kDescrizione));
    candoc_->setText(percorso);
  }
  if (percorso.isEmpty()) {
    ui::msgBox(messaggioPercorsoNonValido(Grid3_->TextMatrix(r, kCodNome), Grid3_->TextMatrix(r, kProgr),
                                          Grid3_->TextMatrix(r, kEsten)));
    return;
  }
  apriOppureSpiega(percorso, differenze_.aperturaConAvviso ? ui::vbInformation : 0);
}

bool FinestraDocumenti::apriOppureSpiega(const QString& percorso, int stile) {
  // Only a file that exists is refused here. A missing one goes on to openDocumentOrSay, which
  // gives the reason.
  if (QFileInfo(percorso).isFile() && !apribile(percorso)) {
    ui::msgBox(kMancaPicker + "\r\n" + process::describeTarget(percorso) +
                   "\r\n(è un programma: per sicurezza non viene aperto)",
               stile);
    return false;
  }
  return process::openDocumentOrSay(percorso, kMancaPicker, stile);
}

// The clicked row is read whole before the folder picker shows: the window may reload its list
// when the picker closes.
void FinestraDocumenti::Copia() {
  const int r = Grid3_->Row();
  if (!rigaConDocumento(r)) return;
  const QString titolo = Grid3_->TextMatrix(r, kDescrizione);
  const QString cnom = Grid3_->TextMatrix(r, kCodNome), prodoc = Grid3_->TextMatrix(r, kProgr);
  const QString exten = Grid3_->TextMatrix(r, kEsten);
  const bool bloccato = Grid3_->TextMatrix(r, kBl) == "X";
  if (bloccato) ui::msgBox("Stai copiando un file bloccato\rLa copia sarà anch'essa bloccata");
  if (differenze_.scriveCandes) candes_->setText(titolo);
  QWidget* picker = forms::load("Copydoc");
  if (!picker) return;
  // The texts are written between load and showModal, because the picker must exist to receive
  // them and the modal call returns only once it has closed.
  forms::setControlText(picker, "lbprove", "Scelta percorso per copia documento : " + text::trim(titolo));
  forms::setControlText(picker, "Nocopy", titolo);
  forms::showModal("Copydoc");
  const QString cartella = state().percorsoScelto;
  // Copydoc empties percorsoScelto when it is built and on "Annulla", and fills it on "Memorizza",
  // so an empty folder means that nothing was chosen.
  if (cartella.isEmpty()) return;
  const QString destinazione = destinazioneCopia(cartella, state().nomeFileScelto, exten);
  // The question is asked only when a target path could be formed and a file is already there. A
  // No returns before the copy, so copiaFuori receives sostituisci as true only after a Yes.
  const bool sostituisci = !destinazione.isEmpty() && QFileInfo::exists(destinazione);
  if (sostituisci &&
      ui::msgBox(domandaSostituzione(destinazione), ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2) != ui::vbYes)
    return;
  const EsitoOperazione e = copiaFuori(cnom, prodoc, exten, bloccato, cartella, state().nomeFileScelto, sostituisci);
  if (!e.riuscita) {
    ui::msgBox(e.messaggio);
    return;
  }
  ui::msgBox("Copiato il documento");
  Check4_->setChecked(false);
}

void FinestraDocumenti::modo(const QString& m) {
  modoPicker_ = m;
  // ceralle is virtual, so a window with its own way of attaching takes over from here. The mode
  // is kept in modoPicker_ and also serves a later direct call of ceralle.
  ceralle();
}

void FinestraDocumenti::Cmalle_Click() { modo("D"); }
void FinestraDocumenti::Cmmode_Click() { modo("M"); }

void FinestraDocumenti::ceralle() {
  // The base version of proprietarioScelto answers true, so this refusal concerns only windows
  // that override it.
  if (!proprietarioScelto()) {
    ui::msgBox("Non hai fornito nessun dato per l'inserimento!", ui::vbExclamation);
    return;
  }
  if (desdocu_->text().isEmpty() &&
      ui::msgBox("Non hai immesso il titolo sintetico del documento\rSarà utilizzato il nome del documento originale ",
                 ui::vbYesNo | ui::vbDefaultButton2) != ui::vbYes) {
    desdocu_->setFocus();
    return;
  }
  QWidget* picker = forms::load("Altralle");
  if (!picker) return;
  // The mode must be set before the window shows: on its first activation Altralle reads it to
  // choose the starting folder, "D" for the last document folder and "M" for the last model
  // folder.
  forms::setControlText(picker, "Prove", modoPicker_);
  forms::showModal("Altralle");
  const QString sorgente = state().percorsoScelto;
  if (sorgente.isEmpty()) return;

  EsitoArchiviazione esito;
  try {
    esito = archivia({.cnom = codiceProprietario(), .titolo = desdocu_->text(), .sorgente = sorgente,
                      .data = shell::oggi()});
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  if (esito.stato != EsitoArchiviazione::Archiviato) {
    ui::msgBox(messaggioArchiviazione(esito, sorgente), ui::vbExclamation);
    return;
  }
  // The new document in the first row without a date; a row is added when none is free.
  if (!Grid3_->TextMatrix(1, kData).isEmpty()) Grid3_->setRows(Grid3_->Rows() + 1);
  // The search stops at the last row at the latest. With a heading and three filled rows, Rows
  // goes from 4 to 5 and r ends at 4, the row just added; with row 1 free, r stays 1.
  int r = 1;
  while (r < Grid3_->Rows() - 1 && !Grid3_->TextMatrix(r, kData).isEmpty()) ++r;
  const Documento& d = esito.documento;
  QStringList celle = celleDocumento(d, 0, shell::oggi(), nullptr);
  // The new row shows "N" in place of a list number. This also makes it clickable, since
  // Grid3_Click ignores rows whose number cell is empty.
  celle[kNr] = "N";
  celle[kBl] = " ";
  for (int c = 0; c < kColonne; ++c) Grid3_->setTextMatrix(r, c, celle[c]);
  // The result is not checked: the document is already filed and listed, and a failure to open it
  // changes neither.
  apriOppureSpiega(esito.percorso);
  desdocu_->clear();
  // This also puts the current row back to 0, so an operation started before a row is chosen finds
  // no document.
  gri3();
}

}  // namespace documents
