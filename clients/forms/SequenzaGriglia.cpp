/*
 * Turns key presses in a grid into an edit of its order column and stores the result in the table.
 * The event filter hands keys and focus loss to two callbacks; tasto changes the cell and
 * memorizza stores it, both on the row held in riga_. A stored or discarded order ends in annulla,
 * which makes the edit idle again.
 */
#include "clients/forms/SequenzaGriglia.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

#include "clients/Messaggi.h"
#include "clients/Sequenza.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Ui.h"

namespace clients {

SequenzaGriglia::SequenzaGriglia(grid::FlexGrid* griglia, int colonnaGrigliaCodice, const char* tabella,
                                 const char* colonnaCodice, bool baseInUnaParola, QObject* parent)
    : QObject(parent),
      griglia_(griglia),
      colonnaCodice_(colonnaGrigliaCodice),
      tabella_(tabella),
      nomeColonnaCodice_(colonnaCodice),
      baseInUnaParola_(baseInUnaParola) {}

void SequenzaGriglia::collega(std::function<void(int)> tasto, std::function<void()> uscita) {
  onTasto_ = std::move(tasto);
  onUscita_ = std::move(uscita);
  // The filter calls these callbacks, not tasto() and uscita() directly, so the edit advances only
  // when the supplied functions forward to them.
  griglia_->installEventFilter(this);
}

bool SequenzaGriglia::eventFilter(QObject* watched, QEvent* event) {
  if (watched == griglia_ && event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    int ascii = -1;
    if (k->key() == Qt::Key_Backspace) ascii = 8;
    else if (!k->text().isEmpty() && k->text()[0].unicode() >= 32 && k->text()[0].unicode() != 127)
      ascii = k->text()[0].unicode();
    // A handled key is consumed and does not reach the grid; arrows, which carry no text, and
    // control characters such as Enter pass through.
    if (ascii >= 0 && onTasto_) {
      onTasto_(ascii);
      return true;
    }
  } else if (watched == griglia_ && event->type() == QEvent::FocusOut) {
    // A message box or a menu taking the focus does not leave the list.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && onUscita_) onUscita_();
  }
  return QObject::eventFilter(watched, event);
}

void SequenzaGriglia::tasto(int keyAscii) {
  if (griglia_->Col() != 0) {
    QApplication::beep();
    return;
  }
  // The first key binds the edit to the current row. A database error keeps that binding, so a key
  // in another row tries the store again.
  if (riga_ == -1) riga_ = griglia_->Row();
  if (griglia_->Row() != riga_) {
    memorizza();
    return;
  }
  pendente_ = 1;
  QString cella = griglia_->TextMatrix(riga_, 0);
  if (keyAscii == 92) cella.clear();
  else if (keyAscii == 8) cella.chop(1);
  else cella += QChar(keyAscii);
  griglia_->setTextMatrix(riga_, 0, cella);
}

void SequenzaGriglia::memorizza() {
  // A message box opened below may deliver events that lead back here; the flag stops a second
  // store of the same row.
  if (inMemorizza_ || riga_ < 0) return;
  inMemorizza_ = true;
  try {
    switch (memorizzaSequenza(tabella_, nomeColonnaCodice_, griglia_->TextMatrix(riga_, 0),
                              griglia_->TextMatrix(riga_, colonnaCodice_))) {
      case EsitoSequenza::NonNumerica:
        // The row to correct becomes the current one again.
        griglia_->setRow(riga_);
        griglia_->setCol(0);
        ui::msgBox("Sequenza non numerica");
        break;
      case EsitoSequenza::Scartata:
      case EsitoSequenza::Memorizzata: annulla(); break;
    }
  } catch (const db::Error& e) {
    ui::msgBox(messaggioErroreSalvataggio(e, baseInUnaParola_));
  }
  inMemorizza_ = false;
}

void SequenzaGriglia::uscita() {
  if (pendente_ == 1) memorizza();
}

void SequenzaGriglia::annulla() {
  riga_ = -1;
  pendente_ = 0;
}

}  // namespace clients
