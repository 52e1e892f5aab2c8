#include "platform/forms/Gesto.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <cmath>

namespace forms {
namespace {

// The watch over the rest of a gesture: an event filter of the application while it lasts.
class Resto : public QObject {
 public:
  static Resto& uno() {
    static auto* r = new Resto(QCoreApplication::instance());
    return *r;
  }

  void arma(QEvent::Type tipo, quint64 tempo, QPointF punto) {
    if (tipo == QEvent::MouseButtonRelease) {
      attendi(tempo, punto);
    } else {
      fase_ = Fase::Tenuto;
      poiAttendi_ = tipo == QEvent::MouseButtonPress;  // a double click has no second press to come
    }
    if (!installato_) {
      QCoreApplication::instance()->installEventFilter(this);
      installato_ = true;
    }
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    const QEvent::Type t = e->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick && t != QEvent::MouseButtonRelease &&
        t != QEvent::MouseMove)
      return false;
    const auto* m = static_cast<const QMouseEvent*>(e);
    if (fase_ == Fase::Tenuto) {
      // A press while the button is held: the release was never delivered (a double click sent
      // without one); the gesture is over and the press is a new one.
      if (t == QEvent::MouseButtonPress) {
        spegni();
        return false;
      }
      if (t == QEvent::MouseButtonRelease && m->buttons() == Qt::NoButton) {
        if (poiAttendi_) attendi(m->timestamp(), m->globalPosition());
        else spegni();
      }
      return true;
    }
    // Waiting for the second press of a double click.
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick) return false;
    if (!secondaPressione(*m)) {
      spegni();
      return false;
    }
    fase_ = Fase::Tenuto;
    poiAttendi_ = false;
    return true;
  }

 private:
  enum class Fase { Spenta, Tenuto, Attesa };
  using QObject::QObject;

  void attendi(quint64 tempo, QPointF punto) {
    fase_ = Fase::Attesa;
    tempo_ = tempo;
    punto_ = punto;
  }
  void spegni() {
    fase_ = Fase::Spenta;
    QCoreApplication::instance()->removeEventFilter(this);
    installato_ = false;
  }
  // As Qt makes a double click of a press: soon enough after the release, near enough to it.
  bool secondaPressione(const QMouseEvent& m) const {
    const QStyleHints* h = QGuiApplication::styleHints();
    const qint64 dopo = static_cast<qint64>(m.timestamp()) - static_cast<qint64>(tempo_);
    const QPointF d = m.globalPosition() - punto_;
    return dopo >= 0 && dopo < h->mouseDoubleClickInterval() && std::abs(d.x()) <= h->mouseDoubleClickDistance() &&
           std::abs(d.y()) <= h->mouseDoubleClickDistance();
  }

  Fase fase_ = Fase::Spenta;
  bool poiAttendi_ = false;
  bool installato_ = false;
  quint64 tempo_ = 0;
  QPointF punto_;
};

}  // namespace

GestoSottoControllo::GestoSottoControllo(QWidget* control, const QMouseEvent* e)
    : control_(control),
      mostrato_(control->isVisible()),
      tipo_(e->type()),
      tempo_(e->timestamp()),
      punto_(e->globalPosition()) {}

GestoSottoControllo::~GestoSottoControllo() {
  if (mostrato_ && (!control_ || !control_->isVisible())) Resto::uno().arma(tipo_, tempo_, punto_);
}

}  // namespace forms
