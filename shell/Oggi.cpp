/*
 * Answers with a fixed date or time when a valid one is set, else with the system clock.
 */
#include "shell/Oggi.h"

namespace shell {
namespace {
// A default-constructed QDate is invalid, which stands for "not fixed" until impostaOggi stores a
// valid one.
QDate& oggiFissato() {
  static QDate d;
  return d;
}
QTime& adessoFissato() {
  static QTime t;
  return t;
}
}  // namespace

QDate oggi() { return oggiFissato().isValid() ? oggiFissato() : QDate::currentDate(); }
void impostaOggi(const QDate& data) { oggiFissato() = data; }
QTime adesso() { return adessoFissato().isValid() ? adessoFissato() : QTime::currentTime(); }
void impostaAdesso(const QTime& ora) { adessoFissato() = ora; }

QDateTime istante() {
  if (!oggiFissato().isValid() && !adessoFissato().isValid()) return QDateTime::currentDateTime();
  return QDateTime(oggi(), adesso());
}

}  // namespace shell
