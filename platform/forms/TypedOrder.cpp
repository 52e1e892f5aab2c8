/*
 * Turns keys typed into a list into an order number edited in the cell itself, one row at a time.
 * The event filter passes keys and focus losses to the two callbacks given to connectTo(), and
 * these are expected to lead back to key() and left(). Both end in store(), whose outcome decides
 * whether the edit closes or stays open on its row.
 */
#include "platform/forms/TypedOrder.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

#include "platform/db/Db.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Ui.h"

namespace forms {

TypedOrder::TypedOrder(grid::FlexGrid* list, int codeColumn, Store store, bool databaseInOneWord, QObject* parent)
    : QObject(parent),
      list_(list),
      codeColumn_(codeColumn),
      store_(std::move(store)),
      databaseInOneWord_(databaseInOneWord) {}

void TypedOrder::connectTo(std::function<void(int)> key, std::function<void()> left) {
  onKey_ = std::move(key);
  onLeft_ = std::move(left);
  list_->installEventFilter(this);
}

bool TypedOrder::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    int ascii = -1;
    if (k->key() == Qt::Key_Backspace) ascii = 8;
    else if (!k->text().isEmpty() && k->text()[0].unicode() >= 32 && k->text()[0].unicode() != 127)
      ascii = k->text()[0].unicode();
    // A key handed on is consumed here, so the list never acts on it; arrows and other keys with
    // -1 go on to the list.
    if (ascii >= 0 && onKey_) {
      onKey_(ascii);
      return true;
    }
  } else if (watched == list_ && event->type() == QEvent::FocusOut) {
    // A message box or a menu taking the focus does not leave the list, nor does the window closing.
    if (onLeft_ && isLeaving(list_, static_cast<QFocusEvent*>(event))) onLeft_();
  }
  return QObject::eventFilter(watched, event);
}

void TypedOrder::key(int keyAscii) {
  if (!store_) return;  // a list without a typed order: keys do nothing
  if (list_->Col() != orderColumn_) {
    QApplication::beep();
    return;
  }
  // The first key ties the edit to the current row until cancel() sets -1 again.
  if (row_ == -1) row_ = list_->Row();
  if (list_->Row() != row_) {
    store();
    return;
  }
  pending_ = 1;
  QString cell = list_->TextMatrix(row_, orderColumn_);
  // With "1" in the cell, 53 ('5') gives "15", then 8 gives "1" and 92 gives "".
  if (keyAscii == 92) cell.clear();
  else if (keyAscii == 8) cell.chop(1);
  else cell += QChar(keyAscii);
  list_->setTextMatrix(row_, orderColumn_, cell);
}

void TypedOrder::store() {
  // storing_ stops a second save from starting while the store function or a message box is still
  // running.
  if (storing_ || row_ < 0) return;
  storing_ = true;
  try {
    switch (store_(list_->TextMatrix(row_, orderColumn_), list_->TextMatrix(row_, codeColumn_))) {
      case Outcome::NotNumeric:
        // The row to correct becomes the current one again.
        list_->setRow(row_);
        // key() only beeps outside this column, so the correction can be typed at once.
        list_->setCol(orderColumn_);
        ui::msgBox("Sequenza non numerica");
        break;
      case Outcome::Dropped:
      case Outcome::Stored: cancel(); break;
    }
  } catch (const db::Error& e) {
    // row_ and pending_ are kept, so leaving the list or typing in another row's order cell tries
    // the save again.
    ui::msgBox(db::saveErrorText(e, databaseInOneWord_));
  }
  storing_ = false;
}

void TypedOrder::left() {
  if (pending_ == 1) store();
}

void TypedOrder::cancel() {
  row_ = -1;
  pending_ = 0;
}

}  // namespace forms
