#pragma once
// How the engine lays a text out in its box, as QPainter::drawText lays it out: shared by the
// drawing, which draws the glyphs of the lines, and the layout, which makes a growing box as
// tall as the lines drawn in it will be (so that no line is cut at the box's bottom).
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QSizeF>
#include <QString>
#include <vector>

namespace report::detail {

struct TextLines {
  struct Line {
    double advance = 0;  // QTextLine::horizontalAdvance: where a right or centred line starts
    QList<QGlyphRun> runs;
  };
  std::vector<Line> lines;
  double width = 0;   // the widest line
  double height = 0;  // the lines and the leading between them
};

// The lines of `s` in a box of `box` device units, in `font` bound to the device (its leading
// `leading`): a single line is laid out without a width; a wrapped text (Qt::TextWordWrap in
// `flags`) at the box's width, stopping at the first line that reaches the box's bottom. Each
// line starts on a whole device pixel. `glyphs` false leaves the lines' glyphs out (a measure).
TextLines layOutText(const QFont& font, double leading, const QString& s, int flags, const QSizeF& box, bool glyphs = true);

// The resolution the PDF and the printer draw at, dots an inch; the layout measures at it.
inline constexpr int kDrawingDpi = 600;

}  // namespace report::detail
