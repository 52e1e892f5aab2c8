#include "platform/forms/DateBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>

#include "platform/text/Text.h"
#include "platform/ui/Ui.h"

namespace forms {
namespace {

const char* const kDataNonCorretta = "Data non corretta!";

// A date typed whole: day, month and four-digit year with separators, or eight digits.
bool intera(const QString& testo) {
  static const QRegularExpression re("^(\\d{1,2}[/.\\-]\\d{1,2}[/.\\-]\\d{4}|\\d{8})$");
  return re.match(testo).hasMatch();
}

}  // namespace

DateBox::DateBox(QWidget* parent) : QDateEdit(parent) {
  setDisplayFormat("dd/MM/yyyy");
  setCalendarPopup(true);
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

QValidator::State DateBox::validate(QString& input, int& /*pos*/) const {
  static const QRegularExpression ammessi("^[0-9/.\\-]*$");
  if (input.size() > 10 || !ammessi.match(input).hasMatch()) return QValidator::Invalid;
  const QDate d = text::parseDate(input);
  if (intera(input) && d.isValid() && d >= minimumDate() && d <= maximumDate()) return QValidator::Acceptable;
  return QValidator::Intermediate;  // still being typed, or refused on leaving
}

void DateBox::fixup(QString& /*input*/) const {}  // nothing is guessed: conferma() decides

QDateTime DateBox::dateTimeFromText(const QString& text) const {
  const QDate d = text::parseDate(text);
  return QDateTime(d.isValid() ? d : date(), QTime(0, 0));
}

void DateBox::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) conferma();
  const bool carattere = !e->text().isEmpty() && e->text().at(0).isPrint() &&
                         !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (carattere || e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete) {
    QAbstractSpinBox::keyPressEvent(e);  // into the text as typed, past the parts of the date
    return;
  }
  QDateEdit::keyPressEvent(e);
}

void DateBox::focusInEvent(QFocusEvent* e) {
  QDateEdit::focusInEvent(e);
  // Once the focus change (and the click that made it) is over: what is typed replaces the date.
  QTimer::singleShot(0, this, [this] {
    if (hasFocus()) lineEdit()->selectAll();
  });
}

void DateBox::focusOutEvent(QFocusEvent* e) {
  if (e->reason() != Qt::PopupFocusReason) conferma();  // the calendar opening is no leaving
  QDateEdit::focusOutEvent(e);
}

void DateBox::conferma() {
  const QString scritto = lineEdit()->text();
  const QString attuale = textFromDateTime(QDateTime(date(), QTime(0, 0)));
  if (scritto == attuale) return;
  const QDate d = text::parseDate(scritto);
  if (d.isValid() && d >= minimumDate() && d <= maximumDate()) {
    setDate(d);
    lineEdit()->setText(textFromDateTime(QDateTime(d, QTime(0, 0))));
    return;
  }
  lineEdit()->setText(attuale);
  // Once the focus change is over, so that the message box does not enter it.
  QMetaObject::invokeMethod(
      this, [] { ui::msgBox(kDataNonCorretta, ui::vbInformation); }, Qt::QueuedConnection);
}

}  // namespace forms
