/*
 * Keeps the program's windows under names and reaches into them by name. registerForm() stores a
 * factory; load() builds the window when it is needed and keeps one instance, which show() and
 * showModal() display and unload() destroys. A window may also delete itself on closing: the
 * guarded pointer in the registry then turns null and the next load() builds a new one. The rest
 * finds controls, properties and methods at run time through object names and the meta-object,
 * preferring an exact name to one that differs in case. Names not found go to one replaceable
 * handler, which logs by default.
 */
#include "platform/forms/Forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLoggingCategory>
#include <QLineEdit>
#include <QMap>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include "platform/forms/Entry.h"
#include "platform/forms/Kit.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"

namespace forms {
namespace {

struct Entry {
  QString name;  // as registered
  Factory factory;
  QPointer<QWidget> instance;
};

// Built on first use, so a form may be registered from another file's static initialisation
// whatever the order.
QMap<QString, Entry>& registry() {  // keyed by the lower-case name
  static QMap<QString, Entry> r;
  return r;
}

Entry* find(const QString& name) {
  auto it = registry().find(name.toLower());
  return it == registry().end() ? nullptr : &it.value();
}

Q_LOGGING_CATEGORY(lcForms, "brixo.forms")

QString missingText(const QString& form, const QString& name, const QString& what) {
  return QString("La finestra \"%1\" non ha il %2 \"%3\"").arg(form, what, name);
}

MissingNameHandler& missingNameHandler() {
  static MissingNameHandler h = [](const QString& form, const QString& name, const QString& what) {
    qCCritical(lcForms).noquote() << missingText(form, name, what);
  };
  return h;
}

void reportMissing(QWidget* form, const QString& name, const QString& what) {
  if (missingNameHandler()) missingNameHandler()(form->objectName(), name, what);
}

// The public member of that name and number of parameters; an exact match wins over one that
// differs in case only.
QMetaMethod findMember(QWidget* form, const QString& member, int arguments) {
  const QMetaObject* mo = form->metaObject();
  QMetaMethod caseless;
  // Walked from the last method back, so that a member of the window's own class is met before an
  // inherited one of the same name. Signals are public in the meta-object too and are skipped. A
  // method with default arguments has an entry for each count it can take, so the count given
  // picks the right one.
  for (int i = mo->methodCount() - 1; i >= 0; --i) {
    const QMetaMethod m = mo->method(i);
    if (m.access() != QMetaMethod::Public || m.methodType() == QMetaMethod::Signal) continue;
    if (m.parameterCount() != arguments) continue;
    const QString n = QString::fromLatin1(m.name());
    if (n == member) return m;
    if (!caseless.isValid() && n.compare(member, Qt::CaseInsensitive) == 0) caseless = m;
  }
  return caseless;
}

}  // namespace

MissingName::MissingName(const QString& form, const QString& name, const QString& what)
    : std::runtime_error(missingText(form, name, what).toStdString()),
      form_(form),
      name_(name) {}

void setMissingNameHandler(MissingNameHandler handler) { missingNameHandler() = std::move(handler); }

void throwOnMissingNames() {
  setMissingNameHandler([](const QString& form, const QString& name, const QString& what) {
    throw MissingName(form, name, what);
  });
}

QString unavailableMessage(const QString& name) {
  return QString("La finestra \"%1\" non è disponibile in questa versione di Brixo.").arg(name);
}

// Registering a name again replaces its factory but leaves a window already loaded in place.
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
    escapeLeaves(w);
    if (qobject_cast<QDialog*>(w)) keepTitleWhole(w);  // a box's title shown whole, now and later
    // Recorded only when fully set up: while the factory runs, loaded() still answers null for
    // this name.
    e->instance = w;
  }
  return e->instance.data();
}

QWidget* show(const QString& name) {
  QWidget* w = load(name);
  if (!w) return nullptr;
  placeOnOpener(w);
  fitToWorkArea(w);
  w->show();
  fitToWorkArea(w);  // again with what showing it did (a window that sizes itself as it shows)
  w->raise();
  w->activateWindow();
  return w;
}

// Returns the dialog's result code, or 0 for a window that is not a dialog and for one that could
// not be loaded; 0 is also what a rejected dialog gives.
int showModal(const QString& name) {
  QWidget* w = load(name);
  if (!w) return 0;
  // A modal window waits on the user as a message box does: never inside a write transaction.
  ui::WaitingOnUser attesa("finestra " + name);
  QPointer<QWidget> guard(w);
  ui::keepAboveStayingOnTop(w);
  placeOnOpener(w);
  fitToWorkArea(w);
  QTimer::singleShot(0, w, [w] { fitToWorkArea(w); });  // once shown, as forms::show does
  if (auto* d = qobject_cast<QDialog*>(w)) {
    // A dialog that closes (accept, reject, its close box) is unloaded; one that only hides
    // itself stays loaded, so that the caller can read its controls and unload it.
    bool closed = false;
    const auto finished = QObject::connect(d, &QDialog::finished, d, [&closed] { closed = true; });
    // Off while exec() runs, so that closing does not delete the dialog before its state is dealt
    // with here; on again afterwards for a dialog that stays loaded.
    d->setAttribute(Qt::WA_DeleteOnClose, false);
    const int result = d->exec();
    if (guard) {
      // The slot holds a reference to the local `closed`, so the connection must not outlive this
      // call when the dialog does.
      QObject::disconnect(finished);
      d->setAttribute(Qt::WA_DeleteOnClose, true);
      // The registry is asked again because code run during exec() may have changed what is loaded
      // under this name.
      if (closed && loaded(name) == d) unload(name);
    }
    return result;
  }
  // Set before show(), since a change of modality has no effect on a visible window.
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
    // Taken back so that a later show() of the same window does not block the others.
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
  // Cleared before close(), so that code run by the closing sees the form as unloaded, and a
  // nested unload() returns at once instead of deleting twice.
  e->instance = nullptr;
  setClosing(w, true);  // no leave-the-box check while it goes
  w->close();
  // close() lets the window run its own closing, but with WA_DeleteOnClose it only defers the
  // deletion, and a window may refuse to close. The direct delete makes it gone on return either
  // way.
  delete w;
}

void unloadAll() {
  // loadedNames() returns a copy, so windows may go during the loop; a name no longer loaded is
  // passed over by unload().
  for (const QString& n : loadedNames()) unload(n);
}

void paintNow(QWidget* form) {
  if (form) form->repaint();
}

void closeAll() {
  for (const QString& name : loadedNames())
    if (QWidget* w = loaded(name)) {
      setClosing(w, true);
      w->close();  // deletion follows, deferred
      // A window can refuse to close and stay open; with the mark taken off, its leave checks work
      // again.
      setClosing(w, false);
    }
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
    for (QWidget* w : app->topLevelWidgets())
      if (w->isVisible()) w->close();
}

QStringList registeredNames() {
  QStringList out;
  for (const Entry& e : registry()) out << e.name;
  return out;
}

QStringList loadedNames() {
  QStringList out;
  for (const Entry& e : registry())
    if (e.instance) out << e.name;
  return out;
}

QWidget* findControl(QWidget* form, const QString& control) {
  if (!form || control.isEmpty()) return nullptr;
  if (form->objectName() == control) return form;
  if (QWidget* exact = form->findChild<QWidget*>(control)) return exact;
  if (form->objectName().compare(control, Qt::CaseInsensitive) == 0) return form;
  for (QWidget* w : form->findChildren<QWidget*>())
    if (w->objectName().compare(control, Qt::CaseInsensitive) == 0) return w;
  return nullptr;
}

bool hasMember(QWidget* form, const QString& member, int arguments) {
  return form && findMember(form, member, arguments).isValid();
}

bool satisfies(QWidget* form, const Seam& seam) {
  if (seam.variable) return hasVariable(form, seam.name);
  return seam.member ? hasMember(form, seam.name, seam.arguments) : findControl(form, seam.name) != nullptr;
}

namespace {

// The properties the window's own classes declare (not those every widget has), by name
// without regard to case; -1 when there is none.
int propertyIndex(QWidget* form, const QString& name) {
  const QMetaObject* mo = form->metaObject();
  int found = -1;
  // Starting past QWidget's own properties keeps names such as "enabled" or "font" from passing
  // for variables of the window. An exact name returns at once; otherwise the first that differs
  // in case only is used.
  for (int i = QWidget::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
    const QString n = QString::fromLatin1(mo->property(i).name());
    if (n == name) return i;
    if (found < 0 && n.compare(name, Qt::CaseInsensitive) == 0) found = i;
  }
  return found;
}

}  // namespace

bool hasVariable(QWidget* form, const QString& variable) { return form && propertyIndex(form, variable) >= 0; }

bool setVariable(QWidget* form, const QString& variable, const QVariant& value) {
  if (!form) return false;
  const int i = propertyIndex(form, variable);
  if (i < 0) {
    reportMissing(form, variable, "variabile pubblica");
    return false;
  }
  // False also when the property is read-only or the value cannot be converted to its type; that
  // case is not reported.
  return form->metaObject()->property(i).write(form, value);
}

QVariant variable(QWidget* form, const QString& variable) {
  if (!form) return QVariant();
  const int i = propertyIndex(form, variable);
  if (i < 0) {
    reportMissing(form, variable, "variabile pubblica");
    return QVariant();
  }
  return form->metaObject()->property(i).read(form);
}

namespace {

QWidget* controlOrReport(QWidget* form, const QString& name) {
  if (!form) return nullptr;
  QWidget* c = findControl(form, name);
  if (!c) reportMissing(form, name, "controllo");
  return c;
}

}  // namespace

bool setControlText(QWidget* form, const QString& control, const QString& value) {
  QWidget* c = controlOrReport(form, control);
  if (!c) return false;
  // In this chain QCheckBox comes before its base QAbstractButton, or a check box would have its
  // caption changed instead of its state.
  if (auto* x = qobject_cast<QLineEdit*>(c)) x->setText(value);
  else if (auto* x = qobject_cast<QLabel*>(c)) x->setText(value);
  else if (auto* x = qobject_cast<QDateEdit*>(c)) setDateOrEmpty(x, text::parseDate(value));
  else if (auto* x = qobject_cast<QCalendarWidget*>(c)) x->setSelectedDate(text::parseDate(value));
  else if (auto* x = qobject_cast<QComboBox*>(c)) {
    // An exact match is sought, case included. A list that is not editable and lacks the value
    // keeps its choice, and the call still returns true.
    const int i = x->findText(value);
    if (i >= 0) x->setCurrentIndex(i);
    else if (x->isEditable()) x->setEditText(value);
  } else if (auto* x = qobject_cast<QCheckBox*>(c)) x->setChecked(value == "1" || value == "-1");
  else if (auto* x = qobject_cast<QAbstractButton*>(c)) x->setText(value);
  else if (auto* x = qobject_cast<QPlainTextEdit*>(c)) x->setPlainText(value);
  else if (auto* x = qobject_cast<QTextEdit*>(c)) x->setPlainText(value);
  else if (auto* x = qobject_cast<QGroupBox*>(c)) x->setTitle(value);
  else {
    reportMissing(form, control, "controllo con un testo");
    return false;
  }
  return true;
}

QString controlText(QWidget* form, const QString& control) {
  QWidget* c = controlOrReport(form, control);
  if (!c) return QString();
  if (auto* x = qobject_cast<QLineEdit*>(c)) return x->text();
  if (auto* x = qobject_cast<QLabel*>(c)) return x->text();
  if (auto* x = qobject_cast<QDateEdit*>(c)) return text::toDisplay(dateOf(x));
  if (auto* x = qobject_cast<QCalendarWidget*>(c)) return text::toDisplay(x->selectedDate());
  if (auto* x = qobject_cast<QComboBox*>(c)) return x->currentText();
  if (auto* x = qobject_cast<QCheckBox*>(c)) return x->isChecked() ? "1" : "0";
  if (auto* x = qobject_cast<QAbstractButton*>(c)) return x->text();
  if (auto* x = qobject_cast<QPlainTextEdit*>(c)) return x->toPlainText();
  if (auto* x = qobject_cast<QTextEdit*>(c)) return x->toPlainText();
  if (auto* x = qobject_cast<QGroupBox*>(c)) return x->title();
  reportMissing(form, control, "controllo con un testo");
  return QString();
}

bool removeBorder(QWidget* form, const QString& control) {
  QWidget* c = controlOrReport(form, control);
  if (!c) return false;
  // QLineEdit and QDateEdit are not QFrames and have a frame switch of their own; labels and
  // multi-line boxes come under QFrame.
  if (auto* x = qobject_cast<QLineEdit*>(c)) x->setFrame(false);
  else if (auto* x = qobject_cast<QDateEdit*>(c)) x->setFrame(false);
  else if (auto* x = qobject_cast<QFrame*>(c)) x->setFrameShape(QFrame::NoFrame);
  else {
    reportMissing(form, control, "controllo con un bordo");
    return false;
  }
  return true;
}

QVariant call(QWidget* form, const QString& member, const QVariantList& arguments) {
  if (!form) return QVariant();
  constexpr int kMaxArguments = 10;
  // invoke() takes ten arguments at most, so a longer list is treated as a missing member.
  const QMetaMethod m = arguments.size() <= kMaxArguments ? findMember(form, member, int(arguments.size())) : QMetaMethod();
  if (!m.isValid()) {
    reportMissing(form, member, "membro");
    return QVariant();
  }
  // Each argument converted to the type of its parameter.
  QVariantList values = arguments;
  // `a` will hold pointers into `values`, converted in place, so the list must keep its size until
  // invoke() returns. Slots left empty mark the end of the arguments.
  QGenericArgument a[kMaxArguments];
  for (int i = 0; i < values.size(); ++i) {
    const QMetaType type = m.parameterMetaType(i);
    // A QVariant parameter takes the value as it is. For an int parameter "12" becomes 12, while
    // "abc" fails, is reported, and the member is not called.
    if (type.id() != QMetaType::QVariant && values[i].metaType() != type && !values[i].convert(type)) {
      reportMissing(form, member, QString("membro con il parametro %1 di tipo %2").arg(i + 1).arg(type.name()));
      return QVariant();
    }
    a[i] = type.id() == QMetaType::QVariant ? QGenericArgument("QVariant", &values[i])
                                            : QGenericArgument(m.parameterTypeName(i).constData(), values[i].constData());
  }
  QVariant result;
  QGenericReturnArgument r;
  const QMetaType returns = m.returnMetaType();
  if (returns.id() == QMetaType::QVariant) {
    r = QGenericReturnArgument("QVariant", &result);
  } else if (returns.isValid() && returns.id() != QMetaType::Void) {
    // A default value of the return type gives invoke() the storage to write into; for a void
    // member `r` stays empty and the result is an invalid QVariant.
    result = QVariant(returns);
    r = QGenericReturnArgument(m.typeName(), result.data());
  }
  m.invoke(form, Qt::DirectConnection, r, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]);
  return result;
}

}  // namespace forms
