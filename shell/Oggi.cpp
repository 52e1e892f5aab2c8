#include "shell/Oggi.h"

namespace shell {
namespace {
QDate& oggiFissato() {
  static QDate d;
  return d;
}
}  // namespace

QDate oggi() { return oggiFissato().isValid() ? oggiFissato() : QDate::currentDate(); }
void impostaOggi(const QDate& data) { oggiFissato() = data; }

}  // namespace shell
