// Drawing a laid-out document: on a painter (preview, printer, PDF) or as plain text.
#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextLayout>
#include <cmath>
#include <map>
#include <memory>

#include "platform/report/Report.h"
#include "platform/report/TextLines.h"
#include "platform/text/Text.h"

namespace report {

detail::TextLines detail::layOutText(const QFont& font, double leading, const QString& s, int flags, const QSizeF& box,
                                     bool glyphs) {
  TextLines e;
  const bool wrap = flags & Qt::TextWordWrap;
  QTextLayout layout(s, font);
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  option.setAlignment(Qt::AlignLeft);
  layout.setTextOption(option);
  layout.setCacheEnabled(true);
  const double lineWidth = wrap ? std::max(0.0, box.width()) : double(0x01000000);
  double height = -leading;
  layout.beginLayout();
  std::vector<QTextLine> lines;
  for (;;) {
    QTextLine l = layout.createLine();
    if (!l.isValid()) break;
    l.setLineWidth(lineWidth);
    height += leading;
    height = std::ceil(height);  // lines start on whole device pixels
    l.setPosition(QPointF(0., height));
    height += l.ascent() + l.descent();
    e.width = std::max(e.width, l.naturalTextWidth());
    lines.push_back(l);
    if (height >= box.height()) break;
  }
  layout.endLayout();
  e.height = height;
  for (const QTextLine& l : lines) e.lines.push_back({l.horizontalAdvance(), glyphs ? l.glyphRuns() : QList<QGlyphRun>()});
  return e;
}

namespace {

const QColor& paletteColor(int i) {
  static const QColor colors[] = {QColor(0x1f, 0x4e, 0x9a), QColor(0xd9, 0x6b, 0x1c), QColor(0x3a, 0x96, 0x3f),
                                  QColor(0xc0, 0x2b, 0x2b), QColor(0x7e, 0x57, 0xa6), QColor(0x8c, 0x5a, 0x3c),
                                  QColor(0xd6, 0x6e, 0xb4), QColor(0x6e, 0x6e, 0x6e), QColor(0xa8, 0xa8, 0x22),
                                  QColor(0x1b, 0xa3, 0xb8), QColor(0x9d, 0xb9, 0xe0), QColor(0xf2, 0xb3, 0x7a)};
  return colors[i % (sizeof(colors) / sizeof(colors[0]))];
}

double total(const std::vector<double>& v) {
  double t = 0;
  for (double x : v)
    if (x > 0) t += x;
  return t;
}

// A step of 1, 2 or 5 times a power of ten that divides `span` into about `parts`.
double niceStep(double span, int parts) {
  if (span <= 0) return 1;
  const double raw = span / parts;
  const double p = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (raw <= m * p) return m * p;
  return 10 * p;
}

// The texts of a document, each laid out once for all its pages.
//
// QPainter::drawText(rect, flags, text) lays its text out anew at every call (script items,
// line breaks, shaping) before it draws the glyphs. A report repeats most of its texts (the
// captions of every page, dates, titles, the city of many addresses), so the cache lays each
// distinct text out once (same font, flags and box size) the way drawText does, keeps the
// glyphs of its lines, and draws them with drawGlyphRun wherever the text appears: the glyphs
// and their positions, and so the page, are the same as drawText's.
//
// Texts that drawText treats in ways of its own (control characters, right-to-left scripts,
// underlined fonts) are handed to drawText itself.
class TextCache {
 public:
  using Line = detail::TextLines::Line;
  using Entry = detail::TextLines;

  // The device font of `f` on the painter, made the painter's font (set only when it changes).
  int useFont(QPainter& p, const Font& f) {
    int i = 0;
    while (i < int(fonts_.size()) && !(fonts_[i].font == f)) ++i;
    if (i == int(fonts_.size())) fonts_.push_back({f, f.toQFont(), QFont(), 0, false});
    FontSlot& slot = fonts_[i];
    if (current_ != i) {
      p.setFont(slot.qfont);
      current_ = i;
      if (!slot.resolved) {
        // As the painter holds it: resolved against its defaults and bound to its device.
        slot.device = p.font();
        slot.leading = QFontMetricsF(slot.device).leading();
        slot.resolved = true;
      }
    }
    return i;
  }

  // The painter's state was restored (a new page): set the font again before the next text.
  void painterReset() { current_ = -1; }

  // Whether drawText lays `s` out as the cache does.
  static bool cacheable(const QString& s, const Font& f) {
    if (f.underline) return false;
    for (QChar c : s) {
      const char16_t u = c.unicode();
      if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u >= 0x0590) return false;
    }
    return true;
  }

  const Entry& entry(int font, const QString& s, int flags, const QSizeF& box) {
    const Key key{font, flags, box.width(), box.height(), s};
    auto found = entries_.find(key);
    if (found != entries_.end()) return *found.value();
    const FontSlot& f = fonts_[font];
    return *entries_.insert(key, std::make_shared<const Entry>(layOut(f.device, f.leading, s, flags, box))).value();
  }

 private:
  struct FontSlot {
    Font font;
    QFont qfont;
    QFont device;
    double leading;
    bool resolved;
  };
  struct Key {
    int font;
    int flags;
    double width, height;
    QString text;
    bool operator==(const Key& o) const {
      return font == o.font && flags == o.flags && width == o.width && height == o.height && text == o.text;
    }
  };
  friend size_t qHash(const Key& k, size_t seed) { return qHashMulti(seed, k.font, k.flags, k.width, k.height, k.text); }

  static Entry layOut(const QFont& font, double leading, const QString& s, int flags, const QSizeF& box) {
    return detail::layOutText(font, leading, s, flags, box);
  }

  std::vector<FontSlot> fonts_;
  int current_ = -1;
  QHash<Key, std::shared_ptr<const Entry>> entries_;  // shared: an entry stays put when the table grows
};

class Painter {
 public:
  // `cuts`: where the texts that do not show whole are noted (none: not noted), on page `page`
  // of `paper` (mm).
  Painter(QPainter& p, TextCache& cache, std::vector<CutText>* cuts = nullptr, int page = 0, QSizeF paper = {})
      : p_(p), ppm_(p.device()->logicalDpiX() / 25.4), cache_(cache), cuts_(cuts), page_(page), paper_(paper) {}

  QRectF px(const QRectF& mm) const { return QRectF(mm.x() * ppm_, mm.y() * ppm_, mm.width() * ppm_, mm.height() * ppm_); }
  QPointF px(double x, double y) const { return QPointF(x * ppm_, y * ppm_); }

  void draw(const Op& op) {
    switch (op.kind) {
      case Op::Text: text(op.rect, op.text, op.font, op.align, op.color, op.wrap); break;
      case Op::Line: {
        setPen(QPen(op.color, std::max(op.lineWidth, 0.05) * ppm_, Qt::SolidLine, Qt::FlatCap));
        p_.drawLine(px(op.rect.left(), op.rect.top()), px(op.rect.right(), op.rect.bottom()));
        break;
      }
      case Op::Box: {
        if (op.lineWidth > 0) setPen(QPen(op.color, op.lineWidth * ppm_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        else setPen(Qt::NoPen);
        p_.setBrush(op.fill.isValid() ? QBrush(op.fill) : QBrush(Qt::NoBrush));
        p_.drawRect(px(op.rect));
        p_.setBrush(Qt::NoBrush);
        break;
      }
      case Op::Picture: {
        const QRectF box = px(op.rect);
        QSizeF size = QSizeF(op.image.size()).scaled(box.size(), Qt::KeepAspectRatio);
        double x = box.left(), y = box.top();
        if (op.align & Qt::AlignRight) x = box.right() - size.width();
        else if (op.align & Qt::AlignHCenter) x = box.left() + (box.width() - size.width()) / 2;
        if (op.align & Qt::AlignBottom) y = box.bottom() - size.height();
        else if (op.align & Qt::AlignVCenter) y = box.top() + (box.height() - size.height()) / 2;
        p_.drawImage(QRectF(QPointF(x, y), size), op.image);
        break;
      }
      case Op::Chart: chart(op); break;
    }
  }

 private:
  // Any pen but a text's: the next text sets its colour again.
  void setPen(const QPen& pen) {
    p_.setPen(pen);
    pen_ = QColor();
  }

  void text(const QRectF& mm, const QString& s, const Font& f, int align, const QColor& color, bool wrap) {
    if (s.isEmpty()) return;
    const int font = cache_.useFont(p_, f);
    if (color != pen_) {
      p_.setPen(color);
      pen_ = color;
    }
    const QRectF r = px(mm);
    const int flags = align | (wrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    if (!TextCache::cacheable(s, f)) {
      if (cuts_) noteCut(mm, s, p_.boundingRect(r, flags, s));
      p_.drawText(r, flags, s);
      return;
    }
    // Placed in its box as drawText places it; a text longer than its box is cut at the box's
    // edge.
    const TextCache::Entry& e = cache_.entry(font, s, flags, r.size());
    double yoff = 0, xoff = 0;
    if (flags & Qt::AlignBottom) yoff = r.height() - e.height;
    else if (flags & Qt::AlignVCenter) yoff = (r.height() - e.height) / 2;
    if (flags & Qt::AlignRight) xoff = r.width() - e.width;
    else if (flags & Qt::AlignHCenter) xoff = (r.width() - e.width) / 2;
    const bool clip = !r.contains(QRectF(r.x() + xoff, r.y() + yoff, e.width, e.height));
    if (cuts_) noteCut(mm, s, QRectF(r.x() + xoff, r.y() + yoff, e.width, e.height));
    if (clip) {
      p_.save();
      p_.setClipRect(r, Qt::IntersectClip);
    }
    for (const TextCache::Line& line : e.lines) {
      double x = 0;
      if (flags & Qt::AlignRight) x = r.width() - line.advance;
      else if (flags & Qt::AlignHCenter) x = (r.width() - line.advance) / 2;
      const QPointF at(r.x() + x, r.y() + yoff);
      for (const QGlyphRun& run : line.runs) p_.drawGlyphRun(at, run);
    }
    if (clip) p_.restore();
  }

  void chart(const Op& op) {
    const ChartData& c = op.chart;
    QRectF area = op.rect;
    Font titleFont = op.font;
    titleFont.bold = true;
    titleFont.size = op.font.size + 2;
    const double lineMm = op.font.size * 25.4 / 72.0 * 1.5;
    if (!c.title.isEmpty()) {
      text(QRectF(area.left(), area.top(), area.width(), lineMm * 1.3), c.title, titleFont, Qt::AlignHCenter | Qt::AlignTop,
           Qt::black, false);
      area.setTop(area.top() + lineMm * 1.5);
    }
    if (c.values.empty() || c.categories.isEmpty()) return;
    if (c.kind == ChartKind::Pie) pie(op, area, lineMm);
    else bars(op, area, lineMm);
  }

  void pie(const Op& op, QRectF area, double lineMm) {
    const ChartData& c = op.chart;
    const std::vector<double>& v = c.values[0];
    const double sum = total(v);
    const double legendWidth = c.legend ? area.width() * 0.45 : 0;
    const double d = std::min(area.height(), area.width() - legendWidth) * 0.95;
    if (d <= 0) return;
    const QRectF circle(area.left() + (area.width() - legendWidth - d) / 2, area.top() + (area.height() - d) / 2, d, d);
    setPen(QPen(Qt::white, 0.2 * ppm_));
    if (sum > 0) {
      double start = 90.0;  // from twelve o'clock, clockwise
      for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] <= 0) continue;
        const double span = -360.0 * v[i] / sum;
        p_.setBrush(paletteColor(int(i)));
        if (std::fabs(span) >= 359.999) p_.drawEllipse(px(circle));
        else p_.drawPie(px(circle), qRound(start * 16), qRound(span * 16));
        start += span;
      }
    }
    p_.setBrush(Qt::NoBrush);
    if (!c.legend) return;
    // A label too long for the legend's width goes on over more lines.
    QStringList labels;
    std::vector<double> heights;
    double total = 0;
    for (int i = 0; i < c.categories.size(); ++i) {
      const double share = sum > 0 && v[i] > 0 ? v[i] / sum : 0;
      labels << c.categories[i] + "  " + text::formatNumber(share, "0.00%");
      heights.push_back(legendHeight(labels.back(), legendWidth - 2, lineMm, op.font));
      total += heights.back();
    }
    double y = area.top() + std::max(0.0, (area.height() - total) / 2);
    const double x = area.right() - legendWidth + 2;
    for (int i = 0; i < labels.size() && y + heights[i] <= area.bottom() + 1e-6; ++i) {
      legendEntry(x, y, legendWidth - 2, lineMm, paletteColor(i), labels[i], op.font, heights[i]);
      y += heights[i];
    }
  }

  void bars(const Op& op, QRectF area, double lineMm) {
    const ChartData& c = op.chart;
    const int n = c.categories.size();
    const int series = int(c.values.size());
    const bool legend = c.legend && !c.series.isEmpty();
    if (legend) area.setBottom(area.bottom() - lineMm * 1.2);
    double lo = 0, hi = 0;
    for (const auto& s : c.values)
      for (double x : s) {
        lo = std::min(lo, x);
        hi = std::max(hi, x);
      }
    if (hi == lo) hi = lo + 1;
    const double step = niceStep(hi - lo, 5);
    lo = std::floor(lo / step) * step;
    hi = std::ceil(hi / step) * step;
    const double axisWidth = lineMm * 4;
    const QRectF plot(area.left() + axisWidth, area.top() + lineMm * 0.5, area.width() - axisWidth,
                      area.height() - lineMm * 2);
    if (plot.width() <= 0 || plot.height() <= 0) return;
    auto yOf = [&](double value) { return plot.bottom() - (value - lo) / (hi - lo) * plot.height(); };
    setPen(QPen(QColor(0xcc, 0xcc, 0xcc), 0.1 * ppm_));
    for (double t = lo; t <= hi + step / 2; t += step) {
      setPen(QPen(QColor(0xcc, 0xcc, 0xcc), 0.1 * ppm_));
      p_.drawLine(px(plot.left(), yOf(t)), px(plot.right(), yOf(t)));
      text(QRectF(area.left(), yOf(t) - lineMm / 2, axisWidth - 1, lineMm), text::formatNumber(t, "#,##0.##"), op.font,
           Qt::AlignRight | Qt::AlignVCenter, Qt::black, false);
    }
    const double slot = plot.width() / n;
    const double barWidth = slot * 0.7 / series;
    for (int i = 0; i < n; ++i) {
      for (int s = 0; s < series; ++s) {
        const double v = c.values[s][i];
        const double x = plot.left() + slot * i + slot * 0.15 + barWidth * s;
        const double top = yOf(std::max(v, 0.0)), bottom = yOf(std::min(v, 0.0));
        setPen(Qt::NoPen);
        p_.setBrush(paletteColor(series > 1 ? s : i));
        p_.drawRect(px(QRectF(x, top, barWidth, bottom - top)));
      }
      text(QRectF(plot.left() + slot * i, plot.bottom() + lineMm * 0.2, slot, lineMm), c.categories[i], op.font,
           Qt::AlignHCenter | Qt::AlignTop, Qt::black, false);
    }
    p_.setBrush(Qt::NoBrush);
    setPen(QPen(Qt::black, 0.2 * ppm_));
    p_.drawLine(px(plot.left(), yOf(0)), px(plot.right(), yOf(0)));
    p_.drawLine(px(plot.left(), plot.top()), px(plot.left(), plot.bottom()));
    if (!legend) return;
    double x = plot.left();
    const double w = plot.width() / std::max(1, int(c.series.size()));
    for (int s = 0; s < series && s < c.series.size(); ++s, x += w)
      legendEntry(x, area.bottom() + lineMm * 0.2, w, lineMm, paletteColor(s), c.series[s], op.font);
  }

  // The height (mm) of a legend entry of `width` mm: a line, or the lines its label takes.
  double legendHeight(const QString& label, double width, double lineMm, const Font& f) {
    const double textWidth = width - lineMm * 0.6 * 1.6;
    if (!TextCache::cacheable(label, f)) return lineMm;
    const int font = cache_.useFont(p_, f);
    const double need =
        cache_.entry(font, label, Qt::AlignLeft | Qt::TextWordWrap, QSizeF(textWidth * ppm_, 1e9)).height / ppm_;
    return std::max(lineMm, need);
  }

  // A legend entry: a square of the colour beside its first line, the label (wrapped over
  // `height` mm when it takes more than a line).
  void legendEntry(double x, double y, double width, double lineMm, const QColor& color, const QString& label,
                   const Font& f, double height = 0) {
    const double sq = lineMm * 0.6;
    setPen(Qt::NoPen);
    p_.setBrush(color);
    p_.drawRect(px(QRectF(x, y + (lineMm - sq) / 2, sq, sq)));
    p_.setBrush(Qt::NoBrush);
    const bool lines = height > lineMm;
    text(QRectF(x + sq * 1.6, y, width - sq * 1.6, lines ? height : lineMm), label, f,
         Qt::AlignLeft | (lines ? Qt::AlignTop : Qt::AlignVCenter), Qt::black, lines);
  }

  // Notes the text `s` of the box `mm` when what it takes (`drawn`, device units) reaches out of
  // the box, where the drawing cuts it, or what shows of it reaches off the paper. Half a device
  // pixel is no cut.
  void noteCut(const QRectF& mm, const QString& s, const QRectF& drawn) {
    const double tolerance = 0.5;
    const QRectF box = px(mm);
    const QRectF shown = drawn.intersected(box);
    const QRectF paper = px(QRectF(QPointF(0, 0), paper_)).adjusted(-tolerance, -tolerance, tolerance, tolerance);
    const bool inBox = box.adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(drawn);
    if (inBox && (shown.isEmpty() || paper.contains(shown))) return;
    cuts_->push_back({page_, s, mm, QSizeF(drawn.width() / ppm_, drawn.height() / ppm_)});
  }

  QPainter& p_;
  double ppm_;
  TextCache& cache_;
  QColor pen_;
  std::vector<CutText>* cuts_;
  int page_;
  QSizeF paper_;
};

QString chartText(const ChartData& c) {
  QStringList parts;
  const bool pie = c.kind == ChartKind::Pie;
  const double sum = c.values.empty() ? 0 : total(c.values[0]);
  for (int i = 0; i < c.categories.size(); ++i) {
    QStringList figures;
    for (const auto& s : c.values) figures << text::formatNumber(s[i], c.format);
    if (pie) {
      const double v = c.values[0][i];
      figures = QStringList{figures.value(0) + " (" + text::formatNumber(sum > 0 && v > 0 ? v / sum : 0, "0.00%") + ")"};
    }
    parts << c.categories[i] + " " + figures.join(" / ");
  }
  const QString head = QString("[grafico %1: %2]").arg(pie ? "a torta" : "a barre", c.title);
  return parts.isEmpty() ? head : head + " " + parts.join("; ");
}

}  // namespace

namespace {

void paintPage(const Document& doc, int page, QPainter& painter, TextCache& cache, std::vector<CutText>* cuts = nullptr) {
  if (page < 0 || page >= int(doc.pages.size())) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  cache.painterReset();
  Painter p(painter, cache, cuts, page, doc.pageSize);
  for (const Op& op : doc.pages[page].ops) p.draw(op);
  painter.restore();
}

// The PDF writer of a document: A4 in its orientation, no margins, 600 dots an inch.
void preparaPdf(QPdfWriter& writer, const Document& doc) {
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), doc.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                   QMarginsF(0, 0, 0, 0)));
  writer.setResolution(detail::kDrawingDpi);
  writer.setTitle(doc.title);
  writer.setCreator("Brixo");
}

}  // namespace

void paintPage(const Document& doc, int page, QPainter& painter) {
  TextCache cache;
  paintPage(doc, page, painter, cache);
}

// The page drawn as the PDF and the printer draw it, at the drawing resolution, scaled down to
// the picture's. Drawn at a screen's resolution itself, a text would take a font of a whole
// number of pixels there, not the size of its points: 7.25 points are 9.67 pixels at 96 dpi, and
// a font of 10 makes the phone book's line of 122 fixed-pitch characters 194 mm long instead of
// the paper's 186, cut at its box's edge (190 mm).
QImage pageImage(const Document& doc, int page, double dpi) {
  const QSize size(qRound(doc.pageSize.width() * dpi / 25.4), qRound(doc.pageSize.height() * dpi / 25.4));
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  const auto resolution = [&img](double dotsPerInch) {
    img.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    img.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
  };
  resolution(detail::kDrawingDpi);
  img.fill(Qt::white);
  {
    QPainter painter(&img);
    painter.scale(dpi / detail::kDrawingDpi, dpi / detail::kDrawingDpi);
    paintPage(doc, page, painter);
  }
  resolution(dpi);
  return img;
}

bool writePdf(const Document& doc, const QString& path, QString* error) {
  QPdfWriter writer(path);
  preparaPdf(writer, doc);
  QPainter painter;
  if (!painter.begin(&writer)) {
    if (error) *error = QString("Impossibile scrivere il file '%1'.").arg(path);
    return false;
  }
  TextCache cache;
  for (int i = 0; i < int(doc.pages.size()); ++i) {
    if (i > 0) writer.newPage();
    paintPage(doc, i, painter, cache);
  }
  painter.end();
  return true;
}

std::vector<CutText> cutTexts(const Document& doc) {
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  QPdfWriter writer(&pdf);
  preparaPdf(writer, doc);
  QPainter painter(&writer);
  TextCache cache;
  std::vector<CutText> cuts;
  for (int i = 0; i < int(doc.pages.size()); ++i) {
    if (i > 0) writer.newPage();
    paintPage(doc, i, painter, cache, &cuts);
  }
  painter.end();
  return cuts;
}

bool print(const Document& doc, QPrinter& printer) {
  printer.setFullPage(true);
  printer.setPageOrientation(doc.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  int first = 0, last = int(doc.pages.size()) - 1;
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    first = printer.fromPage() - 1;
    last = std::min(last, printer.toPage() - 1);
  }
  if (first > last) return true;
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  TextCache cache;
  for (int i = first; i <= last; ++i) {
    if (i > first) printer.newPage();
    paintPage(doc, i, painter, cache);
  }
  painter.end();
  return true;
}

QString pageText(const Document& doc, int page) {
  if (page < 0 || page >= int(doc.pages.size())) return QString();
  std::map<qint64, std::multimap<double, QString>> lines;
  for (const Op& op : doc.pages[page].ops) {
    QString s;
    switch (op.kind) {
      case Op::Text: s = QString(op.text).replace('\n', ' '); break;
      case Op::Picture: s = "[immagine: " + op.text + "]"; break;
      case Op::Chart: s = chartText(op.chart); break;
      default: continue;
    }
    lines[qRound64(op.rect.top() * 100)].emplace(op.rect.left(), s);
  }
  QStringList out;
  for (const auto& [top, items] : lines) {
    QStringList parts;
    for (const auto& [x, s] : items) parts << s;
    out << parts.join("  ");
  }
  return out.join('\n');
}

QString toText(const Document& doc) {
  QString out;
  const int n = int(doc.pages.size());
  for (int i = 0; i < n; ++i) {
    out += QString("=== Pagina %1 di %2 ===\n").arg(i + 1).arg(n);
    const QString page = pageText(doc, i);
    if (!page.isEmpty()) out += page + '\n';
  }
  return out;
}

}  // namespace report
