#include "shell/MaskedInput.h"

#include <QColor>
#include <cmath>

#include "platform/ui/Ui.h"

namespace shell {
namespace {

QColor fromRgb(long value) {
  if (value <= 0) return QColor();  // 0 keeps the system colour (black cannot be chosen)
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

}  // namespace

QString inputBoxMascherata(const QString& prompt, const QString& title, const QString& defaultText, double x,
                           double y, const QString& /*helpFile*/, long /*helpContext*/, long textColour,
                           long backColour, const QString& fontName, long fontSize, const QString& maskCharacter,
                           bool raiseOnCancel) {
  ui::InputLook look;
  look.mask = maskCharacter.isEmpty() ? QChar() : maskCharacter.front();
  look.fontName = fontName.isEmpty() ? QString("MS Sans Serif") : fontName;
  look.fontPoints = fontSize > 0 ? static_cast<int>(fontSize) : 8;
  look.textColour = fromRgb(textColour);
  look.backColour = fromRgb(backColour);
  look.xTwips = x == -1 ? -1 : static_cast<int>(std::lround(x));
  look.yTwips = y == -1 ? -1 : static_cast<int>(std::lround(y));
  bool accepted = false;
  const QString typed = ui::styledInputBox(prompt, title, defaultText, look, &accepted);
  if (!accepted && raiseOnCancel) throw InputAnnullato();
  return accepted ? typed : QString();
}

}  // namespace shell
