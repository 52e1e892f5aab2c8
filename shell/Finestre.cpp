#include "shell/Finestre.h"

#include <cmath>

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"

namespace shell {

void eseguiProtetto(const std::function<void()>& comando) {
  try {
    comando();
  } catch (const db::Error& e) {
    ui::setHourglass(false);
    ui::msgBox(QString::number(e.number()) + e.description(), ui::vbCritical);
  } catch (const std::exception& e) {
    ui::setHourglass(false);
    ui::msgBox(QString::fromUtf8(e.what()), ui::vbCritical);
  }
}

double arrotonda2(const QVariant& valore) {
  double v = 0;
  if (valore.isValid() && !valore.isNull()) {
    switch (valore.typeId()) {
      case QMetaType::QString: {
        const QString s = valore.toString();
        if (text::isNumeric(s)) v = text::parseNumber(s);
        break;
      }
      case QMetaType::Bool: v = valore.toBool() ? -1 : 0; break;
      default: {
        bool ok = false;
        const double d = valore.toDouble(&ok);
        if (ok) v = d;
      }
    }
  }
  const double x = v * 100;
  double n = std::floor(x);
  if (x - n >= 0.5) n += 1;
  return n / 100;
}

}  // namespace shell
