/*
 * Gives the primary screen's size and work area, asked of Qt at each call, unless setOverride has
 * put fixed figures in their place. Where there is no GUI application or no screen, sizes are 0
 * and the work area is an empty QRect.
 */
#include "platform/screen/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace screen {
namespace {
bool g_override = false;
int g_w = 0, g_h = 0;
QRect g_work;

QScreen* primary() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
}
}  // namespace

int width() {
  if (g_override) return g_w;
  QScreen* s = primary();
  return s ? s->geometry().width() : 0;
}
int height() {
  if (g_override) return g_h;
  QScreen* s = primary();
  return s ? s->geometry().height() : 0;
}
QRect workArea() {
  if (g_override) return g_work;
  QScreen* s = primary();
  return s ? s->availableGeometry() : QRect();
}
int widthTwips() { return width() * kTwipsPerPixel; }

void setOverride(int w, int h, QRect work) {
  g_override = true;
  g_w = w;
  g_h = h;
  g_work = work;
}
void clearOverride() { g_override = false; }

// Integer division drops the remainder: 44 twips give 2 pixels, which pixelsToTwips turns into 30.
int twipsToPixels(int twips) { return twips / kTwipsPerPixel; }
int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace screen
