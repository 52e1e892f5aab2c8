#include "platform/forms/DateBox.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>
#include <utility>

#include "platform/forms/Entry.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"

namespace forms {
namespace {

// The date an optional box holds while empty: its least date, shown as a blank.
const QDate kSenzaData{1752, 9, 14};

bool corrisponde(const QRegularExpression& re, const QString& testo) { return re.match(testo).hasMatch(); }

}  // namespace

// ---- what both boxes share ---------------------------------------------------------------------

template <class Edit>
CasellaDigitata<Edit>::CasellaDigitata(QWidget* parent) : Edit(parent) {
  this->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  // The editor's own following of the cursor from part to part of the value puts the old value
  // back as soon as the typed text moves the cursor into another part: the text is typed whole
  // here, and read on leaving.
  QObject::disconnect(this->lineEdit(), SIGNAL(cursorPositionChanged(int, int)), this,
                      SLOT(_q_editorCursorPositionChanged(int, int)));
  this->lineEdit()->installEventFilter(this);
}

template <class Edit>
QString CasellaDigitata<Edit>::attuale() const {
  return this->textFromDateTime(this->dateTime());
}

template <class Edit>
bool CasellaDigitata<Edit>::prima(QString&) {
  return false;
}

template <class Edit>
void CasellaDigitata<Edit>::carattere(QChar) {}

template <class Edit>
bool CasellaDigitata<Edit>::nelCampo(const QDateTime& v) const {
  return v.isValid() && v >= this->minimumDateTime() && v <= this->maximumDateTime();
}

template <class Edit>
QValidator::State CasellaDigitata<Edit>::validate(QString& input, int& /*pos*/) const {
  if (!ammesso(input)) return QValidator::Invalid;
  if (intero(input) && nelCampo(leggi(input))) return QValidator::Acceptable;
  return QValidator::Intermediate;  // still being typed, or refused on leaving
}

template <class Edit>
void CasellaDigitata<Edit>::fixup(QString& /*input*/) const {}  // nothing is guessed: conferma() decides

template <class Edit>
QDateTime CasellaDigitata<Edit>::dateTimeFromText(const QString& text) const {
  const QDateTime v = leggi(text);
  return v.isValid() ? v : this->dateTime();
}

template <class Edit>
void CasellaDigitata<Edit>::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) conferma();
  const bool digitato = !e->text().isEmpty() && e->text().at(0).isPrint() &&
                        !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (digitato) carattere(e->text().at(0));
  if (digitato || e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete) {
    this->QAbstractSpinBox::keyPressEvent(e);  // into the text as typed, past the parts of the value
    return;
  }
  Edit::keyPressEvent(e);
  // The editor selects one part of the value after Enter: the next typing replaces it whole.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) this->lineEdit()->selectAll();
}

template <class Edit>
void CasellaDigitata<Edit>::focusInEvent(QFocusEvent* e) {
  Edit::focusInEvent(e);
  // Once the focus change (and the click that made it) is over: what is typed replaces the value.
  QTimer::singleShot(0, this, [this] {
    if (this->hasFocus()) this->lineEdit()->selectAll();
  });
}

template <class Edit>
void CasellaDigitata<Edit>::focusOutEvent(QFocusEvent* e) {
  // The calendar opening is no leaving; nor is the window closing (no message then).
  if (e->reason() != Qt::PopupFocusReason && !isClosing(this)) conferma();
  Edit::focusOutEvent(e);
}

// The value is one word: a left click into the text selects it whole, wherever it falls and
// whether the box had the focus or the click brings it (the focus comes with the press), and so
// does a double click. The gesture goes no further into the text: the editor would put the cursor
// where the press fell, or stretch the selection to where the pointer moved while held, and the
// digits typed next would then make the text too long.
template <class Edit>
bool CasellaDigitata<Edit>::eventFilter(QObject* watched, QEvent* e) {
  if (watched == this->lineEdit()) {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton) break;
        this->lineEdit()->selectAll();
        cliccata_ = true;
        return true;
      case QEvent::MouseMove:
        if (!cliccata_ || !(static_cast<QMouseEvent*>(e)->buttons() & Qt::LeftButton)) break;
        return true;
      case QEvent::MouseButtonRelease:
        if (!cliccata_ || static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton) break;
        cliccata_ = false;
        return true;
      default:
        break;
    }
  }
  return Edit::eventFilter(watched, e);
}

template <class Edit>
bool CasellaDigitata<Edit>::focusNextPrevChild(bool next) {
  return QWidget::focusNextPrevChild(next);
}

template <class Edit>
void CasellaDigitata<Edit>::conferma() {
  QString scritto = this->lineEdit()->text();
  if (prima(scritto)) return;
  const QString ora = attuale();
  if (scritto == ora) return;
  const QDateTime v = leggi(scritto);
  if (nelCampo(v)) {
    this->setDateTime(v);
    this->lineEdit()->setText(this->textFromDateTime(v));
    return;
  }
  this->lineEdit()->setText(ora);
  // Once the focus change is over, so that the message box does not enter it.
  const QString messaggio = messaggioRifiuto();
  QMetaObject::invokeMethod(
      this, [messaggio] { ui::msgBox(messaggio, ui::vbInformation); }, Qt::QueuedConnection);
}

template class CasellaDigitata<QDateEdit>;
template class CasellaDigitata<QTimeEdit>;

// ---- the date box ------------------------------------------------------------------------------

DateBox::DateBox(QWidget* parent) : CasellaDigitata<QDateEdit>(parent) {
  setDisplayFormat("dd/MM/yyyy");
  setCalendarPopup(true);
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
  return CasellaDigitata<QDateEdit>::eventFilter(watched, e);
}

QDateTime DateBox::leggi(const QString& testo) const {
  const QDate d = text::parseDate(testo);
  return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

bool DateBox::ammesso(const QString& testo) const {
  static const QRegularExpression ammessi("^[0-9/.\\-]*$");
  return testo.size() <= 10 && corrisponde(ammessi, testo);
}

// Day, month and four-digit year with separators, or eight digits.
bool DateBox::intero(const QString& testo) const {
  static const QRegularExpression re("^(\\d{1,2}[/.\\-]\\d{1,2}[/.\\-]\\d{4}|\\d{8})$");
  return corrisponde(re, testo);
}

QString DateBox::messaggioRifiuto() const { return "Data non corretta!"; }

QString DateBox::attuale() const { return isEmpty() ? specialValueText() : CasellaDigitata<QDateEdit>::attuale(); }

void DateBox::carattere(QChar c) {
  if (!isEmpty() || !c.isDigit()) return;
  // The first digit into an empty box starts from today's date: what is typed replaces it, and
  // a day alone ("05") or a day and month ("05/07") take the rest from today on leaving.
  setDate(oggi_());
  lineEdit()->selectAll();
  daOggi_ = true;
}

bool DateBox::prima(QString& scritto) {
  if (std::exchange(daOggi_, false)) {
    static const QRegularExpression parziale("^(\\d{1,2})(?:[/.\\-](\\d{1,2}))?$");
    const QRegularExpressionMatch m = parziale.match(scritto);
    if (m.hasMatch())
      scritto = QString("%1/%2/%3").arg(m.captured(1), m.captured(2).isEmpty() ? QString::number(date().month())
                                                                              : m.captured(2))
                    .arg(date().year());
  }
  if (!oggi_ || !scritto.trimmed().isEmpty()) return false;
  // An optional box emptied by hand (or left empty).
  setEmpty();
  lineEdit()->setText(specialValueText());
  return true;
}

// ---- the time box ------------------------------------------------------------------------------

TimeBox::TimeBox(QWidget* parent) : CasellaDigitata<QTimeEdit>(parent) { setDisplayFormat("HH:mm"); }

QDateTime TimeBox::leggi(const QString& testo) const {
  const QTime t = text::parseTime(testo);
  return t.isValid() ? QDateTime(date(), t) : QDateTime();
}

bool TimeBox::ammesso(const QString& testo) const {
  static const QRegularExpression ammessi("^[0-9:.]*$");
  return testo.size() <= 5 && corrisponde(ammessi, testo);
}

// Hours and minutes, with or without the separator.
bool TimeBox::intero(const QString& testo) const {
  static const QRegularExpression re("^(\\d{1,2}[:.]\\d{2}|\\d{4})$");
  return corrisponde(re, testo);
}

QString TimeBox::messaggioRifiuto() const { return "Ora non corretta!"; }

void confermaDigitato(QWidget* control) {
  if (auto* d = qobject_cast<DateBox*>(control)) d->conferma();
  else if (auto* t = qobject_cast<TimeBox*>(control)) t->conferma();
}

}  // namespace forms
