#include "platform/forms/Forms.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>

#include "platform/text/Text.h"
#include "platform/ui/Ui.h"

namespace forms {
namespace {

struct Entry {
  QString name;  // as registered
  Factory factory;
  QPointer<QWidget> instance;
};

QMap<QString, Entry>& registry() {  // keyed by the lower-case name
  static QMap<QString, Entry> r;
  return r;
}

Entry* find(const QString& name) {
  auto it = registry().find(name.toLower());
  return it == registry().end() ? nullptr : &it.value();
}

}  // namespace

QString unavailableMessage(const QString& name) {
  return QString("La finestra \"%1\" non è disponibile in questa versione di Brixo.").arg(name);
}

void registerForm(const QString& name, Factory factory) {
  Entry& e = registry()[name.toLower()];
  e.name = name;
  e.factory = std::move(factory);
}

bool isRegistered(const QString& name) { return find(name) != nullptr; }

void unregisterForm(const QString& name) {
  unload(name);
  registry().remove(name.toLower());
}

QWidget* loaded(const QString& name) {
  Entry* e = find(name);
  return e ? e->instance.data() : nullptr;
}

QWidget* load(const QString& name) {
  Entry* e = find(name);
  if (!e) {
    ui::msgBox(unavailableMessage(name), ui::vbExclamation);
    return nullptr;
  }
  if (!e->instance) {
    QWidget* w = e->factory();
    if (!w) return nullptr;
    if (w->objectName().isEmpty()) w->setObjectName(e->name);
    w->setAttribute(Qt::WA_DeleteOnClose, true);
    e->instance = w;
  }
  return e->instance.data();
}

QWidget* show(const QString& name) {
  QWidget* w = load(name);
  if (!w) return nullptr;
  w->show();
  w->raise();
  w->activateWindow();
  return w;
}

int showModal(const QString& name) {
  QWidget* w = load(name);
  if (!w) return 0;
  if (auto* d = qobject_cast<QDialog*>(w)) return d->exec();
  QPointer<QWidget> guard(w);
  w->setWindowModality(Qt::ApplicationModal);
  w->show();
  QEventLoop loop;
  // The loop ends when the form is hidden or destroyed.
  class Watcher : public QObject {
   public:
    Watcher(QEventLoop* l) : loop_(l) {}
    bool eventFilter(QObject*, QEvent* ev) override {
      if (ev->type() == QEvent::Hide) loop_->quit();
      return false;
    }
    QEventLoop* loop_;
  } watcher(&loop);
  w->installEventFilter(&watcher);
  QObject::connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
  loop.exec();
  if (guard) {
    guard->removeEventFilter(&watcher);
    guard->setWindowModality(Qt::NonModal);
  }
  return 0;
}

void hide(const QString& name) {
  if (QWidget* w = loaded(name)) w->hide();
}

void unload(const QString& name) {
  Entry* e = find(name);
  if (!e || !e->instance) return;
  QWidget* w = e->instance.data();
  e->instance = nullptr;
  w->close();
  delete w;
}

void unloadAll() {
  for (const QString& n : loadedNames()) unload(n);
}

QStringList loadedNames() {
  QStringList out;
  for (const Entry& e : registry())
    if (e.instance) out << e.name;
  return out;
}

bool setControlText(QWidget* form, const QString& control, const QString& value) {
  if (!form) return false;
  QWidget* c = form->objectName().compare(control, Qt::CaseInsensitive) == 0 ? form
                                                                               : form->findChild<QWidget*>(control);
  if (!c) return false;
  if (auto* x = qobject_cast<QLineEdit*>(c)) x->setText(value);
  else if (auto* x = qobject_cast<QLabel*>(c)) x->setText(value);
  else if (auto* x = qobject_cast<QDateEdit*>(c)) x->setDate(text::parseDate(value));
  else if (auto* x = qobject_cast<QCalendarWidget*>(c)) x->setSelectedDate(text::parseDate(value));
  else if (auto* x = qobject_cast<QComboBox*>(c)) {
    const int i = x->findText(value);
    if (i >= 0) x->setCurrentIndex(i);
    else if (x->isEditable()) x->setEditText(value);
  } else if (auto* x = qobject_cast<QCheckBox*>(c)) x->setChecked(value == "1" || value == "-1");
  else if (auto* x = qobject_cast<QAbstractButton*>(c)) x->setText(value);
  else if (auto* x = qobject_cast<QPlainTextEdit*>(c)) x->setPlainText(value);
  else if (auto* x = qobject_cast<QTextEdit*>(c)) x->setPlainText(value);
  else if (auto* x = qobject_cast<QGroupBox*>(c)) x->setTitle(value);
  else return false;
  return true;
}

QString controlText(QWidget* form, const QString& control) {
  if (!form) return QString();
  QWidget* c = form->findChild<QWidget*>(control);
  if (!c) return QString();
  if (auto* x = qobject_cast<QLineEdit*>(c)) return x->text();
  if (auto* x = qobject_cast<QLabel*>(c)) return x->text();
  if (auto* x = qobject_cast<QDateEdit*>(c)) return text::toDisplay(x->date());
  if (auto* x = qobject_cast<QCalendarWidget*>(c)) return text::toDisplay(x->selectedDate());
  if (auto* x = qobject_cast<QComboBox*>(c)) return x->currentText();
  if (auto* x = qobject_cast<QCheckBox*>(c)) return x->isChecked() ? "1" : "0";
  if (auto* x = qobject_cast<QAbstractButton*>(c)) return x->text();
  if (auto* x = qobject_cast<QPlainTextEdit*>(c)) return x->toPlainText();
  if (auto* x = qobject_cast<QTextEdit*>(c)) return x->toPlainText();
  if (auto* x = qobject_cast<QGroupBox*>(c)) return x->title();
  return QString();
}

bool removeBorder(QWidget* form, const QString& control) {
  QWidget* c = form ? form->findChild<QWidget*>(control) : nullptr;
  if (!c) return false;
  if (auto* x = qobject_cast<QLineEdit*>(c)) x->setFrame(false);
  else if (auto* x = qobject_cast<QDateEdit*>(c)) x->setFrame(false);
  else if (auto* x = qobject_cast<QFrame*>(c)) x->setFrameShape(QFrame::NoFrame);
  else return false;
  return true;
}

bool call(QWidget* form, const char* member) {
  if (!form) return false;
  return QMetaObject::invokeMethod(form, member, Qt::DirectConnection);
}

}  // namespace forms
