/*
 * Writes a PDF that holds just the texts of a report, shaping each distinct text once and drawing
 * its glyph runs wherever it recurs. pdfDeiTesti() walks the pages, finds or creates the layout of
 * each text through disponi(), and aligns it inside its box. The cache of layouts and the list of
 * fonts last for the whole document, while the current font and pen are tracked page by page.
 */
#include "bench/engine/PavimentoPdf.h"

#include <QGlyphRun>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <vector>

#include "bench/engine/Pavimento.h"

namespace pavimento {
namespace {

// What makes two layouts interchangeable. The font is an index into the list in pdfDeiTesti(), so
// a key means nothing outside that call.
struct Chiave {
  int font;
  bool aCapo;
  double larghezza;
  QString testo;
  bool operator==(const Chiave& o) const = default;
};
// QHash finds this by argument lookup. It must cover no field that operator== ignores, or equal
// keys would land in different places.
size_t qHash(const Chiave& k, size_t seed) { return qHashMulti(seed, k.font, k.aCapo, k.larghezza, k.testo); }

struct Disposto {
  struct Linea {
    QPointF dove;
    double larghezza;
    QList<QGlyphRun> glifi;
  };
  std::vector<Linea> linee;
  double altezza = 0;
};

// Lines are stacked from y = 0, each placed at the height reached so far, so altezza ends as the
// height of the whole block. The glyph runs are taken after endLayout(), when the lines are final.
Disposto disponi(const QFont& font, const QString& testo, bool aCapo, double larghezza) {
  Disposto d;
  QTextLayout l(testo, font);
  l.setCacheEnabled(true);  // the glyphs shaped for the lines are the ones drawn
  l.beginLayout();
  for (QTextLine r = l.createLine(); r.isValid(); r = l.createLine()) {
    // Without wrapping the line gets a width far beyond a page, so it breaks at no box edge.
    r.setLineWidth(aCapo ? larghezza : 1e7);
    r.setPosition(QPointF(0, d.altezza));
    d.altezza += r.height();
  }
  l.endLayout();
  for (int i = 0; i < l.lineCount(); ++i) {
    const QTextLine r = l.lineAt(i);
    d.linee.push_back({r.position(), r.naturalTextWidth(), r.glyphRuns()});
  }
  return d;
}

}  // namespace

int pdfDeiTesti(const report::Document& doc, const QString& percorso) {
  QPdfWriter writer(percorso);
  writer.setPageLayout(QPageLayout(
      QPageSize(QPageSize::A4), doc.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  writer.setResolution(600);
  writer.setTitle(doc.title);
  QPainter p;
  if (!p.begin(&writer)) muori("PDF non scrivibile: " + percorso);
  // Boxes are in millimetres: at 600 dpi one is 600 / 25.4, about 23.62 device units.
  const double ppm = writer.logicalDpiX() / 25.4;
  std::vector<std::pair<report::Font, QFont>> font;  // each report font with the painter's own
  QHash<Chiave, Disposto> disposti;
  int disegnati = 0;
  for (size_t pagina = 0; pagina < doc.pages.size(); ++pagina) {
    if (pagina > 0) writer.newPage();
    int attuale = -1;
    QColor penna;
    for (const report::Op& op : doc.pages[pagina].ops) {
      if (op.kind != report::Op::Text || op.text.isEmpty()) continue;
      int f = 0;
      while (f < static_cast<int>(font.size()) && !(font[static_cast<size_t>(f)].first == op.font)) ++f;
      if (f == static_cast<int>(font.size())) {
        // The font is set first and read back, so that the layout uses the one the painter
        // resolved for the PDF's resolution. The new entry lands at index f.
        p.setFont(op.font.toQFont());
        font.emplace_back(op.font, p.font());
        attuale = f;
      }
      if (f != attuale) {
        p.setFont(font[static_cast<size_t>(f)].second);
        attuale = f;
      }
      if (op.color != penna) {
        p.setPen(op.color);
        penna = op.color;
      }
      const QRectF r(op.rect.x() * ppm, op.rect.y() * ppm, op.rect.width() * ppm, op.rect.height() * ppm);
      // Unwrapped text does not depend on its box, so its width is left at 0 and boxes of
      // different widths share one layout.
      const Chiave chiave{f, op.wrap, op.wrap ? r.width() : 0.0, op.text};
      auto d = disposti.find(chiave);
      if (d == disposti.end())
        d = disposti.insert(chiave, disponi(font[static_cast<size_t>(f)].second, op.text, op.wrap, r.width()));
      // Text starts at the top unless aligned otherwise: in a box 100 high, a block 60 high moves
      // down by 40 at the bottom and by 20 in the centre.
      double y = r.y();
      if (op.align & Qt::AlignBottom)
        y = r.bottom() - d->altezza;
      else if (op.align & Qt::AlignVCenter)
        y = r.y() + (r.height() - d->altezza) / 2;
      for (const Disposto::Linea& l : d->linee) {
        double x = r.x();
        if (op.align & Qt::AlignRight)
          x = r.right() - l.larghezza;
        else if (op.align & Qt::AlignHCenter)
          x = r.x() + (r.width() - l.larghezza) / 2;
        // The runs already carry the offset of their line inside the block, so all lines are drawn
        // from the same y.
        for (const QGlyphRun& g : l.glifi) p.drawGlyphRun(QPointF(x, y), g);
      }
      ++disegnati;
    }
  }
  // Ending the painter completes the file, so that work falls inside the call.
  p.end();
  return disegnati;
}

}  // namespace pavimento
