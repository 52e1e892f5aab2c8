#pragma once
// Sizes a window to a share of the desktop work area and rescales its controls in proportion
// to the change of the window's inner size, always from the layout captured first.
//
// Worked example (work area 1,920 x 1,040 pixels, 15 twips a pixel):
//   SizeFormToScreen(100, true): Height 15,600, Width 28,800, Top 0, Left 0 (twips);
//   SizeFormToScreen(75, true):  Height 11,700, Width 21,600, Top 1,950, Left 3,600.
// A work area of 1,366 x 728 at 90 per cent gives Width 18,441 and Left (20,490 - 18,441) / 2
// = 1,024 (the odd twip is dropped), Height 9,828, Top 546.
//
// The controls are the named child widgets of the window. A control's dynamic property "Tag",
// when it begins with "@", chooses which of L (left), T (top), W (width), H (height) and F (font)
// are rescaled; any other tag means "@L,T,W,H,F". A font grows with the square root of the
// width ratio: 8.25 points in a window made 1.5 times wider become 8.25 x sqrt(1.5) = 10.10.
// Controls placed by a Qt layout keep the place the layout gives them (the layout rescales
// them) and only their font is rescaled.
#include <QPointer>
#include <QRect>
#include <QString>
#include <vector>

class QWidget;

namespace shell {

class ClsResize {
 public:
  // The outer size and place of a window, in twips.
  struct Misure {
    long top = 0, left = 0, width = 0, height = 0;
  };

  QWidget* SourceForm() const { return form_.data(); }
  void setSourceForm(QWidget* New_SourceForm);  // captures nothing
  void ReInitialise();                          // captures the present layout again
  void SizeFormToScreen(int Percent, bool Centered);
  void ResizeControls();
  // The right and bottom edge of the desktop work area, in pixels or in twips.
  long AvaibleAreaX(bool DimInPixel) const;
  long AvaibleAreaY(bool DimInPixel) const;

  // The figures SizeFormToScreen gives a window for a work area whose right and bottom edges
  // are `destra` and `basso` pixels.
  static Misure misure(long destra, long basso, int percent, bool centered);
  const Misure& ultimeMisure() const { return ultime_; }

 private:
  struct Record {
    QPointer<QWidget> control;
    bool linea = false;
    double v[4] = {0, 0, 0, 0};  // left, top, width, height (a line: x1, y1, x2, y2), twips
    double font = 0;             // points
    bool inLayout = false;
  };
  void cattura();

  QPointer<QWidget> form_;
  long larghezza_ = 0;
  long altezza_ = 0;
  std::vector<Record> tabella_;
  bool daCatturare_ = true;
  Misure ultime_;
};

}  // namespace shell
