/*
 * Gives entry boxes, lists and captions their shared behaviours, either through an event filter
 * that sees a key, click or focus change before the control does, or through a connection to a
 * text signal that corrects the text after it has changed. Each filter is a child of its control
 * and goes with it. Qt runs the filter installed last first and stops at one that returns true, so
 * the order of calls matters when behaviours share a control. The leave checks depend on a closing
 * mark that setClosing() keeps on the window and isLeaving() consults.
 */
#include "platform/forms/Entry.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "platform/forms/DateBox.h"

namespace forms {
namespace {

// The property of a window whose exit or close is running.
const char* const kClosing = "forms_inChiusura";

// The selection waits for the next turn of the event loop, because the box handles the release
// after this filter and could undo it. With the box as the timer's context, nothing runs if it is
// destroyed meanwhile.
class SelectAllFilter : public QObject {
 public:
  explicit SelectAllFilter(QLineEdit* box) : QObject(box), box_(box) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonRelease) QTimer::singleShot(0, box_, [b = box_] { b->selectAll(); });
    return false;
  }

 private:
  QLineEdit* box_;
};

// The next entry of `list` after the one chosen whose text begins with `initial` (case ignored),
// chosen as the user chooses one; none when there is no other.
void chooseByInitial(QComboBox* list, QChar initial) {
  const int n = list->count();
  // The entry shown: in a list that shows a text given it (a value loaded), the entry of that text.
  const int mostrata =
      list->isEditable() ? list->findText(list->currentText(), Qt::MatchFixedString) : list->currentIndex();
  for (int passo = 1; passo <= n; ++passo) {
    // Steps on from the entry shown and wraps round: with 3 entries and entry 2 shown, the steps
    // try 0, 1, then 2 itself. With none shown (-1) they try 0, 1, 2. An empty list never enters
    // the loop.
    const int i = (std::max(mostrata, -1) + passo) % n;
    if (!list->itemText(i).startsWith(initial, Qt::CaseInsensitive)) continue;
    if (i == mostrata) return;
    // A choice made in code does not emit activated or textActivated by itself, so both are
    // emitted below, once index and text are the new ones.
    list->setCurrentIndex(i);
    if (list->isEditable()) list->setEditText(list->itemText(i));
    // Chosen as by the user from the list.
    emit list->activated(i);
    emit list->textActivated(list->itemText(i));
    return;
  }
}

// A typed character chooses the next entry that begins with it, as in a list; the Delete key and
// every typed character are kept out of the text.
class ChooseOnlyFilter : public QObject {
 public:
  explicit ChooseOnlyFilter(QComboBox* list) : QObject(list), list_(list) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Delete) return true;
    const QString t = k->text();
    if (t.isEmpty() || !t[0].isPrint()) return false;
    if (!(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) chooseByInitial(list_, t[0]);
    return true;
  }

 private:
  QComboBox* list_;
};

// A key that types a character is dropped; the keys that type none (arrows, Delete) and the copy
// keys work.
class CopyOnlyFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    // Tested before the text, because Ctrl+C can carry a control character as its text and would
    // then be dropped below.
    if (k->matches(QKeySequence::Copy)) return false;
    return !k->text().isEmpty() && k->key() != Qt::Key_Delete;
  }
};

// Serves both directions: FocusIn runs `fn` unconditionally, FocusOut only when isLeaving()
// agrees. The name given to a FocusOut filter lets it be found among the control's children.
class FocusFilter : public QObject {
 public:
  FocusFilter(QWidget* control, QEvent::Type type, std::function<void()> fn)
      : QObject(control), control_(control), type_(type), fn_(std::move(fn)) {
    if (type == QEvent::FocusOut) setObjectName(kLeaveCheck);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != type_) return false;
    if (type_ == QEvent::FocusOut) {
      if (!isLeaving(control_, static_cast<QFocusEvent*>(e))) return false;
      confermaDigitato(control_);  // the check reads what was typed into a date or time box as taken
    }
    const auto fn = fn_;  // the check may close the window, and this filter with it
    fn();
    return false;
  }

 private:
  QWidget* control_;
  QEvent::Type type_;
  std::function<void()> fn_;
};

class SearchFilter : public QObject {
 public:
  explicit SearchFilter(QLineEdit* box) : QObject(box), box_(box) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const QString t = static_cast<QKeyEvent*>(e)->text();
    // Keys giving no character or several pass untouched. 'a' (97) is in the range and becomes 'A'
    // (65), '_' (95) becomes '?' (63), while '0' (48) and 'A' are typed as usual.
    if (t.size() != 1 || t[0].unicode() < 92 || t[0].unicode() > 122) return false;
    box_->insert(QString(QChar(t[0].unicode() - 32)));
    return true;
  }

 private:
  QLineEdit* box_;
};

class DropDeleteFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* e) override {
    return e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete;
  }
};

class CaptionClickFilter : public QObject {
 public:
  CaptionClickFilter(QWidget* caption, std::function<void()> fn) : QObject(caption), fn_(std::move(fn)) {}
  bool eventFilter(QObject*, QEvent* e) override {
    const bool press = e->type() == QEvent::MouseButtonPress, release = e->type() == QEvent::MouseButtonRelease;
    if ((!press && !release) || static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton) return false;
    if (release) {
      const auto fn = fn_;  // the action may close the window, and this filter with it
      fn();
    }
    return true;  // the press taken too, so that the release comes back to the caption
  }

 private:
  std::function<void()> fn_;
};

class ClearsOtherFilter : public QObject {
 public:
  ClearsOtherFilter(QLineEdit* box, QLineEdit* other, QString zero)
      : QObject(box), other_(other), zero_(std::move(zero)) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    // Keys that type nothing and those that only move on (Tab, Backtab) leave the other box alone,
    // as the space bar does.
    if (k->key() == Qt::Key_Space || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || k->text().isEmpty())
      return false;
    other_->setText(zero_);
    return false;
  }

 private:
  QLineEdit* other_;
  QString zero_;
};

class ProgramOnlyFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    return k->key() == Qt::Key_Delete || !k->text().isEmpty();
  }
};

}  // namespace

void dropDelete(QWidget* control) { control->installEventFilter(new DropDeleteFilter(control)); }

void onCaptionClick(QWidget* caption, std::function<void()> fn) {
  caption->installEventFilter(new CaptionClickFilter(caption, std::move(fn)));
}

void keyPressTyping(QLineEdit* box) { box->installEventFilter(new SearchFilter(box)); }

// The two filters do not overlap: the text Delete may carry is code 127, above the range the
// typing filter translates, so either order works.
void searchTyping(QLineEdit* box) {
  keyPressTyping(box);
  dropDelete(box);
}

void clearsOther(QLineEdit* box, QLineEdit* other, const QString& zeroText) {
  box->installEventFilter(new ClearsOtherFilter(box, other, zeroText));
}

void programOnly(QLineEdit* box) { box->installEventFilter(new ProgramOnlyFilter(box)); }

// The mark sits on the window itself and vanishes with it; whoever sets it must take it off again
// if the window stays open.
void setClosing(QWidget* window, bool closing) {
  if (window) window->setProperty(kClosing, closing);
}

bool isClosing(const QWidget* control) {
  // A window hidden after it was shown is on its way out; one never shown yet (a window being
  // made, or driven by the tests) still checks what is left.
  const QWidget* w = control->window();
  const bool hiddenAfterShown = w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->isHidden();
  return hiddenAfterShown || w->property(kClosing).toBool();
}

bool isLeaving(const QWidget* control, const QFocusEvent* e) {
  const Qt::FocusReason r = e->reason();
  return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason && !isClosing(control);
}

void whenLeft(QWidget* control, std::function<void()> fn) {
  control->installEventFilter(new FocusFilter(control, QEvent::FocusOut, std::move(fn)));
}

void copyOnly(QLineEdit* box) {
  // setText() clears the modified flag and editing by hand sets it, so an unmodified change is one
  // the program wrote. Text put in before this call is not recorded in "Tag".
  QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& t) {
    if (!box->isModified()) box->setProperty("Tag", t);
  });
  box->installEventFilter(new CopyOnlyFilter(box));
  whenLeft(box, [box] { keepCopyOnlyText(box); });
}

void keepCopyOnlyText(QLineEdit* box) {
  if (box->text().trimmed().isEmpty()) {
    box->setText(box->property("Tag").toString());
    box->setModified(false);
  }
}

void copyToClipboard(const QString& text) {
  QClipboard* c = QGuiApplication::clipboard();
  c->clear();
  c->setText(text);
}

void whenEntered(QWidget* control, std::function<void()> fn) {
  control->installEventFilter(new FocusFilter(control, QEvent::FocusIn, std::move(fn)));
}

void focusNext(QWidget* control) {
  // The chain is a ring that includes hidden and disabled widgets, so the walk ends on coming back
  // to `control`; the focus then stays where it was.
  for (QWidget* w = control->nextInFocusChain(); w && w != control; w = w->nextInFocusChain()) {
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible() && w->window() == control->window()) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

void setTextColour(QWidget* control, const QColor& colour) {
  QPalette p = control->palette();
  // Widgets draw their text with different palette roles; setting all three spares a test of the
  // kind of control, and textColour() reads back the fitting one.
  for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) p.setColor(r, colour);
  control->setPalette(p);
}

QColor textColour(const QWidget* control) {
  if (qobject_cast<const QLineEdit*>(control)) return control->palette().color(QPalette::Text);
  if (qobject_cast<const QAbstractButton*>(control)) return control->palette().color(QPalette::ButtonText);
  return control->palette().color(QPalette::WindowText);
}

// setPlainText() fires textChanged again; that inner call finds the length within the limit and
// returns. It also puts the cursor at the start, hence the move to the end. With maxLength 5,
// "abcdefg" becomes "abcde".
void limitLength(QPlainTextEdit* box, int maxLength) {
  QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, maxLength] {
    const QString t = box->toPlainText();
    if (t.size() <= maxLength) return;
    box->setPlainText(t.left(maxLength));
    box->moveCursor(QTextCursor::End);
  });
}

void chooseOnly(QComboBox* list) { list->installEventFilter(new ChooseOnlyFilter(list)); }


QString upperAz(const QString& s) {
  QString out = s;
  for (QChar& c : out)
    if (c >= 'a' && c <= 'z') c = QChar(c.unicode() - 'a' + 'A');
  return out;
}

void upperCaseTyping(QLineEdit* box) {
  QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& t) {
    const QString up = upperAz(t);
    if (up == t) return;
    // Read before setText(), which moves the cursor to the end. The length does not change, so the
    // old position still fits, and setText() emits no textEdited, so this handler is not called
    // again.
    const int pos = box->cursorPosition();
    box->setText(up);
    box->setCursorPosition(pos);
  });
}

QChar keyChar(QChar c) {
  const char16_t u = c.unicode();
  // Results lie between 60 and 90, below the range itself, so text already translated passes
  // unchanged; keyTyping() relies on this, as it translates the whole text at each edit.
  if (u >= 92 && u <= 122) return QChar(static_cast<char16_t>(u - 32));
  return c;
}

QString keyText(const QString& typed) {
  QString out = typed;
  for (QChar& c : out) c = keyChar(c);
  return out;
}

void keyTyping(QLineEdit* box) {
  QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& typed) {
    const QString filtered = keyText(typed);
    if (filtered == typed) return;
    const int cursor = box->cursorPosition();
    box->setText(filtered);
    box->setCursorPosition(cursor);
  });
}

void selectAllOnClick(QLineEdit* box) { box->installEventFilter(new SelectAllFilter(box)); }

// Replaces the button's whole style sheet, so no other style can be kept there. captionRed()
// searches it for the same "255, 0, 0": the two must be spelled alike.
void setCaptionRed(QAbstractButton* button, bool red) {
  button->setStyleSheet(red ? QStringLiteral("color: rgb(255, 0, 0);") : QString());
}

bool captionRed(const QAbstractButton* button) { return button->styleSheet().contains("255, 0, 0"); }

void selectByData(QComboBox* list, const std::optional<qint64>& codice) {
  list->setCurrentIndex(codice ? list->findData(*codice) : -1);
}

// Pairs with selectByData(): a code the list lacks leaves index -1, and the caller then gets
// `kept` back instead of losing the code.
std::optional<qint64> chosenData(const QComboBox* list, const std::optional<qint64>& kept) {
  if (list->currentIndex() < 0) return kept;
  return list->currentData().toLongLong();
}

}  // namespace forms
