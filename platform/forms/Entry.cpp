#include "platform/forms/Entry.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>

namespace forms {
namespace {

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

class ChooseOnlyFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    return k->key() == Qt::Key_Delete || (!k->text().isEmpty() && k->text()[0].isPrint());
  }
};

}  // namespace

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
    const int pos = box->cursorPosition();
    box->setText(up);
    box->setCursorPosition(pos);
  });
}

void selectAllOnClick(QLineEdit* box) { box->installEventFilter(new SelectAllFilter(box)); }

void setCaptionRed(QAbstractButton* button, bool red) {
  button->setStyleSheet(red ? QStringLiteral("color: rgb(255, 0, 0);") : QString());
}

bool captionRed(const QAbstractButton* button) { return button->styleSheet().contains("255, 0, 0"); }

}  // namespace forms
