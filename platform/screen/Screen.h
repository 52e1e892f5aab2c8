#pragma once
// Screen facts the windows size themselves by. Tests set them (the offscreen platform
// reports an 800x800 screen).
#include <QRect>

namespace screen {

inline constexpr int kTwipsPerPixel = 15;

int width();          // pixels
int height();
QRect workArea();     // the desktop area without panels
int widthTwips();

void setOverride(int width, int height, QRect workArea);  // tests
void clearOverride();

int twipsToPixels(int twips);
int pixelsToTwips(int pixels);

}  // namespace screen
