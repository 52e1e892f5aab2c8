#include "platform/forms/Gesto.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyleHints>
#include <QToolButton>
#include <QWidget>
#include <cmath>

namespace forms {
namespace {

// One mouse event, as it is handed on from the window to its widget and from a widget to its
// parent (each a copy of it): its kind, its time, its place on the screen and its buttons.
struct Chiave {
  QEvent::Type tipo = QEvent::None;
  quint64 tempo = 0;
  QPoint punto;
  Qt::MouseButton tasto = Qt::NoButton;
  Qt::MouseButtons tenuti;
  bool operator==(const Chiave&) const = default;
};

Chiave chiave(const QMouseEvent* m) {
  return {m->type(), m->timestamp(), m->globalPosition().toPoint(), m->button(), m->buttons()};
}

class Gesti : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseMove:
        return mouse(o, static_cast<const QMouseEvent*>(e));
      case QEvent::KeyPress:
        return tasto(o, static_cast<QKeyEvent*>(e));
      default:
        return false;
    }
  }

 private:
  enum class Fase { Spenta, Tenuto, Attesa };

  // A mouse event: consumed when it belongs to the rest of a gesture whose widget went away.
  // Each event is judged once, where it first arrives (the window, or the widget a test hands it
  // to); its further deliveries pass as it passed.
  bool mouse(QObject* o, const QMouseEvent* m) {
    const Chiave k = chiave(m);
    auto* w = qobject_cast<QWidget*>(o);
    // The same event comes to a window once more after its widgets had it only when Qt hands a
    // press that closed a popup again to the window under the pointer: a new event there.
    if (k != ultimo_ || (!w && alWidget_)) {
      ultimo_ = k;
      alWidget_ = false;
      daSeguire_ = false;
      // The press, release or double click before this one: whether it hid what it went to.
      if (seguito_.attivo && (!seguito_.ricevente || !seguito_.ricevente->isVisible())) {
        arma(seguito_.tipo, seguito_.tempo, seguito_.punto);
        seguito_ = {};
      }
      if (giudica(*m)) return true;
      daSeguire_ = m->type() != QEvent::MouseMove;
    }
    if (w) alWidget_ = true;
    // The widget it goes to, the first one (a widget that does not take it hands it to its parent).
    if (daSeguire_ && w) {
      daSeguire_ = false;
      seguito_ = {};
      if (w->isVisible()) seguito_ = {true, w, m->type(), m->timestamp(), m->globalPosition()};
    }
    return false;
  }

  // The rest of a gesture, event by event.
  bool giudica(const QMouseEvent& m) {
    const QEvent::Type t = m.type();
    switch (fase_) {
      case Fase::Spenta:
        return false;
      case Fase::Tenuto:
        // A press while the button is held: the release was never delivered (a double click sent
        // without one); the gesture is over and the press is a new one.
        if (t == QEvent::MouseButtonPress) {
          fase_ = Fase::Spenta;
          return false;
        }
        if (t == QEvent::MouseButtonRelease && m.buttons() == Qt::NoButton) {
          if (poiAttendi_) attendi(m.timestamp(), m.globalPosition());
          else fase_ = Fase::Spenta;
        }
        return true;
      case Fase::Attesa:
        // Waiting for the second press of a double click.
        if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick) return false;
        if (!secondaPressione(m)) {
          fase_ = Fase::Spenta;
          return false;
        }
        fase_ = Fase::Tenuto;
        poiAttendi_ = false;
        return true;
    }
    return false;
  }

  void arma(QEvent::Type tipo, quint64 tempo, QPointF punto) {
    if (tipo == QEvent::MouseButtonRelease) {
      attendi(tempo, punto);
    } else {
      fase_ = Fase::Tenuto;
      poiAttendi_ = tipo == QEvent::MouseButtonPress;  // a double click has no second press to come
    }
  }
  void attendi(quint64 tempo, QPointF punto) {
    fase_ = Fase::Attesa;
    tempo_ = tempo;
    punto_ = punto;
  }
  // As Qt makes a double click of a press: soon enough after the release, near enough to it.
  bool secondaPressione(const QMouseEvent& m) const {
    const QStyleHints* h = QGuiApplication::styleHints();
    const qint64 dopo = static_cast<qint64>(m.timestamp()) - static_cast<qint64>(tempo_);
    const QPointF d = m.globalPosition() - punto_;
    return dopo >= 0 && dopo < h->mouseDoubleClickInterval() && std::abs(d.x()) <= h->mouseDoubleClickDistance() &&
           std::abs(d.y()) <= h->mouseDoubleClickDistance();
  }

  // Enter on a focused push or tool button presses it, as Space does.
  static bool tasto(QObject* o, QKeyEvent* k) {
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
    if (k->modifiers() & ~Qt::KeypadModifier) return false;
    auto* b = qobject_cast<QAbstractButton*>(o);
    if (!b || !(qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b))) return false;
    if (!b->hasFocus() || !b->isEnabled()) return false;
    if (!k->isAutoRepeat()) b->click();  // its command may close the window, and the button with it
    return true;
  }

  struct Seguito {
    bool attivo = false;
    QPointer<QWidget> ricevente;
    QEvent::Type tipo = QEvent::None;
    quint64 tempo = 0;
    QPointF punto;
  };
  Chiave ultimo_;
  bool alWidget_ = false;   // the event last judged has reached a widget
  bool daSeguire_ = false;  // the event last judged is yet to reach its first widget
  Seguito seguito_;         // the last press, release or double click and the widget it went to
  Fase fase_ = Fase::Spenta;
  bool poiAttendi_ = false;
  quint64 tempo_ = 0;
  QPointF punto_;
};

}  // namespace

void installaGesti() {
  static Gesti* gesti = nullptr;
  if (gesti) return;
  gesti = new Gesti(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(gesti);
}

}  // namespace forms
