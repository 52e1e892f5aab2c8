#include "platform/forms/NumberBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <utility>

#include "platform/forms/Entry.h"
#include "platform/forms/Kit.h"

namespace forms {

// The characters a number box takes as typed: digits, Backspace, "," (and "." typed as ",") for
// a decimal number, "-" when signed; Enter moves on. A free box takes every key.
class NumberBox::Regola : public QObject {
 public:
  Regola(QLineEdit* box, Cifre kind, std::function<void()> onEnter)
      : QObject(box), kind_(kind), onEnter_(std::move(onEnter)), box_(box) {}
  Cifre kind_;
  std::function<void()> onEnter_;

  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || kind_ == Cifre::Libere) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      if (onEnter_) {
        const auto run = onEnter_;  // it may close the window, and this filter with it
        run();
      } else {
        focusNext(box_);
      }
      return true;
    }
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const QString t = k->text();
    if (t.isEmpty() || !t[0].isPrint()) return false;
    const QChar c = t[0];
    if (c.isDigit()) return false;
    const bool decimale = kind_ != Cifre::Intere;
    if (decimale && c == ',') return false;
    if (decimale && c == '.') {
      box_->insert(",");
      return true;
    }
    if (kind_ == Cifre::ConSegno && c == '-') return false;
    return true;
  }

 private:
  QLineEdit* box_;
};

NumberBox::NumberBox(Cifre kind, std::function<void()> onEnter, QWidget* parent)
    : QLineEdit(parent), regola_(new Regola(this, kind, std::move(onEnter))) {
  installEventFilter(regola_);
}

Cifre NumberBox::kind() const { return regola_->kind_; }

void NumberBox::setKind(Cifre kind, std::function<void()> onEnter) {
  regola_->kind_ = kind;
  regola_->onEnter_ = std::move(onEnter);
}

// The mouse's focus is followed by its click, which selects the value once it is over; a value
// selected as the press comes would be undone by the press, or stretched by a drag from it. The
// focus given otherwise selects the value now, and again once the change of focus is over (the
// window that put the focus there may write the value after).
void NumberBox::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  const Qt::FocusReason r = e->reason();
  if (r == Qt::MouseFocusReason || r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason) return;
  selectAll();
  QTimer::singleShot(0, this, [this] {
    if (hasFocus() && !clic_ && !isModified()) selectAll();
  });
}

void NumberBox::mousePressEvent(QMouseEvent* e) {
  QLineEdit::mousePressEvent(e);
  clic_ = e->button() == Qt::LeftButton;
  da_ = e->position();
}

void NumberBox::mouseMoveEvent(QMouseEvent* e) {
  if (clic_ && (e->position() - da_).manhattanLength() >= QApplication::startDragDistance()) clic_ = false;
  QLineEdit::mouseMoveEvent(e);
}

void NumberBox::mouseReleaseEvent(QMouseEvent* e) {
  QLineEdit::mouseReleaseEvent(e);
  if (e->button() == Qt::LeftButton && std::exchange(clic_, false)) selectAll();
}

void NumberBox::mouseDoubleClickEvent(QMouseEvent* e) {
  QLineEdit::mouseDoubleClickEvent(e);
  if (e->button() != Qt::LeftButton) return;
  selectAll();
  clic_ = true;
  da_ = e->position();
}

QLineEdit* makeNumberBox(QWidget* parent, const QString& name, Cifre kind, const QString& text,
                         std::function<void()> onEnter) {
  auto* box = make<NumberBox>(parent, name, kind, std::move(onEnter));
  box->setText(text);
  return box;
}

void setCifre(QLineEdit* box, Cifre kind, std::function<void()> onEnter) {
  auto* n = qobject_cast<NumberBox*>(box);
  Q_ASSERT(n);
  if (n) n->setKind(kind, std::move(onEnter));
}

}  // namespace forms
