#include "returns/State.h"

namespace returns {
namespace {
QDate& oggiFissato() {
  static QDate d;
  return d;
}
}  // namespace

ReturnsState& state() {
  static ReturnsState s;
  return s;
}

void resetState() { state() = ReturnsState(); }

QDate oggi() { return oggiFissato().isValid() ? oggiFissato() : QDate::currentDate(); }
void impostaOggi(const QDate& data) { oggiFissato() = data; }

}  // namespace returns
