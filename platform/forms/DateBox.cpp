#include "platform/forms/DateBox.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>
#include <utility>

#include "platform/text/Text.h"
#include "platform/ui/Ui.h"

namespace forms {
namespace {

const char* const kDataNonCorretta = "Data non corretta!";
// The date an optional box holds while empty: its least date, shown as a blank.
const QDate kSenzaData{1752, 9, 14};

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

void DateBox::setOptional(std::function<QDate()> oggi) {
  oggi_ = std::move(oggi);
  setMinimumDate(kSenzaData);
  setSpecialValueText(" ");
  setDate(kSenzaData);
  calendarWidget()->installEventFilter(this);
}

bool DateBox::isEmpty() const { return oggi_ && date() == kSenzaData; }

QDate DateBox::dateOrEmpty() const { return isEmpty() ? QDate() : date(); }

void DateBox::setEmpty() {
  if (oggi_) setDate(kSenzaData);
}

bool DateBox::eventFilter(QObject* watched, QEvent* e) {
  // An empty box's calendar opens on today's month rather than on the least date.
  if (watched == calendarWidget() && e->type() == QEvent::Show && isEmpty()) {
    const QDate oggi = oggi_();
    calendarWidget()->setCurrentPage(oggi.year(), oggi.month());
  }
  return QDateEdit::eventFilter(watched, e);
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
  if (carattere && isEmpty() && e->text().at(0).isDigit()) {
    // The first digit into an empty box starts from today's date: what is typed replaces it, and
    // a day alone ("05") or a day and month ("05/07") take the rest from today on leaving.
    setDate(oggi_());
    lineEdit()->selectAll();
    daOggi_ = true;
  }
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
  QString scritto = lineEdit()->text();
  if (std::exchange(daOggi_, false)) {
    static const QRegularExpression parziale("^(\\d{1,2})(?:[/.\\-](\\d{1,2}))?$");
    const QRegularExpressionMatch m = parziale.match(scritto);
    if (m.hasMatch())
      scritto = QString("%1/%2/%3").arg(m.captured(1), m.captured(2).isEmpty() ? QString::number(date().month())
                                                                              : m.captured(2))
                    .arg(date().year());
  }
  const QString attuale = isEmpty() ? specialValueText() : textFromDateTime(QDateTime(date(), QTime(0, 0)));
  if (scritto == attuale) return;
  if (oggi_ && scritto.trimmed().isEmpty()) {  // an optional box emptied by hand
    setEmpty();
    lineEdit()->setText(specialValueText());
    return;
  }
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
