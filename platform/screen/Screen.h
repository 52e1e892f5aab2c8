#pragma once
// Screen facts the windows size themselves by. Tests set them (the offscreen platform
// reports an 800x800 screen).
#include <QRect>

class QWidget;

namespace screen {

inline constexpr int kTwipsPerPixel = 15;

int width();          // pixels
int height();
QRect workArea();     // the desktop area without panels
int widthTwips();

void setOverride(int width, int height, QRect workArea);  // tests
void clearOverride();

// Sizes a window to a percentage of the work area, optionally centred in it (what the old
// screen-fitting class did; the layouts rescale the controls).
void sizeToWorkArea(QWidget* window, int percent, bool centre);

int twipsToPixels(int twips);
int pixelsToTwips(int pixels);

}  // namespace screen
