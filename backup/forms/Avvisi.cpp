/*
 * Makes a hidden red label and a stopped one-second timer, which a window joins into a blinking
 * warning.
 */
#include "backup/forms/Avvisi.h"

#include <QLabel>
#include <QTimer>

#include "platform/forms/Kit.h"

namespace backup {

QLabel* creaAvvisoDifferenza(QWidget* parent) {
  auto* manca = forms::make<QLabel>(parent, "manca", "Attenzione ! Rilevata differenza nel numero di record");
  manca->setStyleSheet("color: red; font-weight: bold;");
  manca->setVisible(false);
  return manca;
}

QTimer* creaTimer1(QWidget* parent, std::function<void()> tick) {
  auto* t = forms::make<QTimer>(parent, "Timer1");
  t->setInterval(1000);
  // With `parent` as context, Qt drops the connection when the window dies, before `tick` could
  // use it.
  QObject::connect(t, &QTimer::timeout, parent, std::move(tick));
  return t;
}

}  // namespace backup
