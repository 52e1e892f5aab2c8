#include "platform/forms/Kit.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QLabel>
#include <QVBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QToolButton>
#include <QWidget>

#include "platform/screen/Screen.h"

namespace forms {
namespace {

std::function<QString()>& officeName() {
  static std::function<QString()> f;
  return f;
}

// Runs a member when the watched window receives one kind of event.
class OnEvent : public QObject {
 public:
  OnEvent(QWidget* form, QEvent::Type type, std::function<void()> member)
      : QObject(form), type_(type), member_(std::move(member)) {
    form->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == parent() && e->type() == type_ && !(type_ == QEvent::Show && e->spontaneous())) {
      const auto member = member_;  // the member may close and destroy the window
      member();
    }
    return false;
  }

 private:
  QEvent::Type type_;
  std::function<void()> member_;
};

class ExitThrough : public QObject {
 public:
  ExitThrough(QWidget* form, std::function<void()> exit) : QObject(form), form_(form), exit_(std::move(exit)) {
    form->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != form_ || inExit_) return false;
    const bool closeBox = e->type() == QEvent::Close && e->spontaneous();
    const bool escape = e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape &&
                        static_cast<QKeyEvent*>(e)->modifiers() == Qt::NoModifier && qobject_cast<QDialog*>(form_);
    if (!closeBox && !escape) return false;
    e->ignore();
    // The exit may unload the window: it runs once this event is over.
    QMetaObject::invokeMethod(
        this,
        [this] {
          inExit_ = true;
          QPointer<QObject> alive(this);
          const auto exit = exit_;  // the exit may unload the window, and this with it
          exit();
          if (alive) inExit_ = false;
        },
        Qt::QueuedConnection);
    return true;
  }

 private:
  QWidget* form_;
  std::function<void()> exit_;
  bool inExit_ = false;
};

class FloatOver : public QObject {
 public:
  explicit FloatOver(QWidget* band) : QObject(band), band_(band) {
    band->setAutoFillBackground(true);  // it hides what it covers
    band->parentWidget()->installEventFilter(this);
    band->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* e) override {
    const bool parentResized = watched == band_->parentWidget() && e->type() == QEvent::Resize;
    const bool shown = watched == band_ && e->type() == QEvent::Show;
    if (parentResized || shown) place();
    return false;
  }
  void place() {
    QWidget* p = band_->parentWidget();
    const int margin = 6;
    const int h = band_->sizeHint().height();
    band_->setGeometry(margin, p->height() - h - margin, p->width() - 2 * margin, h);
    band_->raise();
  }

 private:
  QWidget* band_;
};

}  // namespace

void setOfficeName(std::function<QString()> source) { officeName() = std::move(source); }

QString caption(const QString& separator, const QString& title) {
  return "BRIXO -- " + (officeName() ? officeName()() : QString()) + separator + title;
}

void onShown(QWidget* form, std::function<void()> member) { new OnEvent(form, QEvent::Show, std::move(member)); }

void onActivated(QWidget* form, std::function<void()> member) {
  new OnEvent(form, QEvent::WindowActivate, std::move(member));
}

void exitThrough(QWidget* form, std::function<void()> exit) { new ExitThrough(form, std::move(exit)); }

void floatOver(QWidget* band) {
  if (!band || !band->parentWidget()) return;
  auto* f = new FloatOver(band);
  if (band->isVisible()) f->place();
}

QDateEdit* makeDateBox(QWidget* parent, const QString& name) {
  auto* d = make<QDateEdit>(parent, name);
  d->setDisplayFormat("dd/MM/yyyy");
  d->setCalendarPopup(true);
  return d;
}

namespace {

// The date an optional box holds while empty: its least date, shown as a blank.
const QDate kSenzaData{1752, 9, 14};
const char* kOpzionale = "brixoDataOpzionale";

bool opzionale(const QDateEdit* box) { return box->property(kOpzionale).toBool(); }

// An empty box takes today's date when the user starts typing into it (the typing then goes into
// the day), and its calendar opens on today's month rather than on its least date.
class DataOpzionale : public QObject {
 public:
  DataOpzionale(QDateEdit* box) : QObject(box), box_(box), calendario_(box->calendarWidget()) {
    calendario_->installEventFilter(this);
    box->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* e) override {
    const bool tasto = watched == box_ && e->type() == QEvent::KeyPress;
    const bool apertura = watched == calendario_ && e->type() == QEvent::Show;
    if ((!tasto && !apertura) || box_->date() != kSenzaData) return false;
    const QDate oggi = QDate::currentDate();
    if (apertura) calendario_->setCurrentPage(oggi.year(), oggi.month());
    const QString t = tasto ? static_cast<QKeyEvent*>(e)->text() : QString();
    if (!t.isEmpty() && t[0].isDigit()) {
      box_->setDate(oggi);
      box_->setSelectedSection(QDateTimeEdit::DaySection);
    }
    return false;
  }

 private:
  QDateEdit* box_;
  QCalendarWidget* calendario_;
};

}  // namespace

QDateEdit* makeOptionalDateBox(QWidget* parent, const QString& name) {
  QDateEdit* d = makeDateBox(parent, name);
  d->setProperty(kOpzionale, true);
  d->setMinimumDate(kSenzaData);
  d->setSpecialValueText(" ");
  d->setDate(kSenzaData);
  new DataOpzionale(d);
  return d;
}

QDate dateOf(const QDateEdit* box) {
  const QDate d = box->date();
  return opzionale(box) && d == kSenzaData ? QDate() : d;
}

void setDateOrEmpty(QDateEdit* box, const QDate& date) {
  if (date.isValid()) box->setDate(date);
  else if (opzionale(box)) box->setDate(kSenzaData);
}

SelezioneUltimiData makeSelezioneUltimiData(QWidget* parent, const QString& captionDa, const QString& captionA) {
  SelezioneUltimiData s;
  s.frame = make<QGroupBox>(parent, "Frame2", "Selezione");
  auto* sel = new QGridLayout(s.frame);
  s.sele1 = make<QRadioButton>(s.frame, "sele_1", "Ultimi");
  s.sele2 = make<QRadioButton>(s.frame, "sele_2", "Data");
  sel->addWidget(s.sele1, 0, 0);
  sel->addWidget(s.sele2, 0, 1);
  s.lbnu = make<QLabel>(s.frame, "lbnu", "n°");
  s.numero = make<QLineEdit>(s.frame, "numero");
  s.numero->setMaximumWidth(60);
  sel->addWidget(s.lbnu, 1, 0);
  sel->addWidget(s.numero, 1, 1);
  s.lbda = make<QLabel>(s.frame, "lbda", captionDa);
  s.dtpDataDA = makeDateBox(s.frame, "dtpDataDA");
  s.lba = make<QLabel>(s.frame, "lba", captionA);
  s.dtpDataA = makeDateBox(s.frame, "dtpDataA");
  sel->addWidget(s.lbda, 2, 0);
  sel->addWidget(s.dtpDataDA, 2, 1);
  sel->addWidget(s.lba, 3, 0);
  sel->addWidget(s.dtpDataA, 3, 1);
  return s;
}

QWidget* makeSpinner(QWidget* parent, const QString& name) {
  auto* w = make<QWidget>(parent, name);
  auto* frecce = new QVBoxLayout(w);
  frecce->setContentsMargins(0, 0, 0, 0);
  frecce->setSpacing(0);
  for (auto [verso, freccia] : {std::pair{"_Up", Qt::UpArrow}, {"_Down", Qt::DownArrow}}) {
    auto* b = make<QToolButton>(w, name + verso);
    b->setArrowType(freccia);
    b->setFixedSize(18, 12);
    frecce->addWidget(b);
  }
  return w;
}

QFrame* makeWaitBand(QWidget* parent) {
  auto* band = make<QFrame>(parent, "fraAttendi");
  band->setFrameShape(QFrame::Box);
  auto* layout = new QVBoxLayout(band);
  auto* label = make<QLabel>(band, "lbAttendi", "Attendere prego");
  label->setAlignment(Qt::AlignCenter);
  layout->addWidget(label);
  floatOver(band);
  band->hide();
  return band;
}

void sizeToWorkArea(QWidget* window, int percent, bool centre) {
  const QRect area = screen::workArea();
  if (!window || area.isEmpty()) return;
  const QSize size(area.width() * percent / 100, area.height() * percent / 100);
  window->resize(size);
  if (centre) window->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

}  // namespace forms
