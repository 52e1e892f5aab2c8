// Drawing a laid-out document: the texts, each laid out once and drawn as glyphs wherever it
// appears, must come out exactly as QPainter::drawText draws them one by one.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/report/Report.h"
#include "tests/reports/Helpers.h"

namespace {

report::Op text(double x, double y, double w, double h, const QString& s, int align = 0, bool wrap = false,
                report::Font font = {}, QColor color = Qt::black) {
  report::Op op;
  op.kind = report::Op::Text;
  op.rect = QRectF(x, y, w, h);
  op.text = s;
  op.align = align;
  op.wrap = wrap;
  op.font = font;
  op.color = color;
  return op;
}

report::Op line(double x, double y, double w, QColor color) {
  report::Op op;
  op.kind = report::Op::Line;
  op.rect = QRectF(x, y, w, 0);
  op.color = color;
  op.lineWidth = 0.5;
  return op;
}

report::Font font(const char* family, double size, bool bold = false, bool italic = false, bool underline = false) {
  report::Font f;
  f.family = family;
  f.size = size;
  f.bold = bold;
  f.italic = italic;
  f.underline = underline;
  return f;
}

// Two pages of texts in every placing the reports use: the alignments, wrapped notes (also
// one taller than its box), texts longer than their box, trailing blanks, repeated texts in
// other places and colours, several fonts, and texts that drawText treats in ways of its own.
report::Document sample() {
  report::Document doc;
  doc.title = "Prova dei testi";
  const QString note = "una nota lunga che non sta nella sua colonna e va a capo più volte, Città di Castello";
  const report::Font serif = font("DejaVu Serif", 8.25), bold = font("DejaVu Sans", 11, true),
                     italic = font("DejaVu Sans", 7, false, true), underlined = font("DejaVu Sans", 9, false, false, true);
  report::Page first;
  const int aligns[] = {0,
                        Qt::AlignRight,
                        Qt::AlignHCenter,
                        Qt::AlignVCenter,
                        Qt::AlignBottom,
                        Qt::AlignRight | Qt::AlignVCenter,
                        Qt::AlignHCenter | Qt::AlignBottom,
                        Qt::AlignHCenter | Qt::AlignVCenter};
  double y = 10;
  for (int a : aligns) {
    first.ops.push_back(text(10, y, 60, 7.3, "Egr. Dott.", a));
    first.ops.push_back(text(80, y, 37.7, 6.1, "00184 - Roma (RM)", a, false, serif));
    first.ops.push_back(text(130, y, 20, 5, "un testo più lungo della sua casella", a));
    first.ops.push_back(text(160, y, 40, 6, "1.234,56  ", a, false, bold));
    y += 9.7;
  }
  first.ops.push_back(text(10, y, 45, 20, note, 0, true));
  first.ops.push_back(text(60, y, 45, 4, note, Qt::AlignRight, true, italic));
  first.ops.push_back(text(110, y, 38.3, 30, note, Qt::AlignHCenter | Qt::AlignVCenter, true, serif));
  y += 32;
  first.ops.push_back(line(10, y, 100, QColor(0xcc, 0x22, 0x22)));
  first.ops.push_back(text(10, y + 1, 60, 6, "Egr. Dott."));  // black after a red line
  first.ops.push_back(text(80, y + 1, 60, 6, "Egr. Dott.", 0, false, {}, QColor(0x1f, 0x4e, 0x9a)));
  first.ops.push_back(text(10, y + 8, 60, 6, "sottolineato", 0, false, underlined));
  first.ops.push_back(text(80, y + 8, 60, 6, "due\nrighe", 0, false));
  first.ops.push_back(text(10, y + 15, 60, 12, "due\nrighe a capo", 0, true));
  first.ops.push_back(text(80, y + 15, 60, 6, "\u05e9\u05dc\u05d5\u05dd abc", Qt::AlignRight));
  // Letters the report's font may lack, drawn from another font.
  const QString cities = "Atene \u0391\u03b8\u03ae\u03bd\u03b1, Mosca \u041c\u043e\u0441\u043a\u0432\u0430, "
                         "Erevan \u0535\u0580\u0587\u0561\u0576";
  first.ops.push_back(text(10, y + 28, 90, 6, cities, Qt::AlignHCenter, false, font("Times New Roman", 8.25)));
  report::Page second;
  second.ops.push_back(text(10.3, 12.7, 60, 7.3, "Egr. Dott.", Qt::AlignVCenter));
  second.ops.push_back(text(80, 20, 37.7, 6.1, "00184 - Roma (RM)", 0, false, serif));
  second.ops.push_back(text(10, 30, 45, 20, note, 0, true));
  second.ops.push_back(text(10, 60, 60, 6, "sottolineato", 0, false, underlined));
  doc.pages = {first, second};
  return doc;
}

// What the document looks like drawn the plain way: each text through drawText.
void paintPlainly(const report::Document& doc, int page, QPainter& painter) {
  const double ppm = painter.device()->logicalDpiX() / 25.4;
  const auto px = [ppm](const QRectF& r) { return QRectF(r.x() * ppm, r.y() * ppm, r.width() * ppm, r.height() * ppm); };
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  for (const report::Op& op : doc.pages[page].ops) {
    if (op.kind == report::Op::Line) {
      painter.setPen(QPen(op.color, op.lineWidth * ppm, Qt::SolidLine, Qt::FlatCap));
      painter.drawLine(px(op.rect).topLeft(), px(op.rect).bottomRight());
      continue;
    }
    QFont f(op.font.family);
    f.setPointSizeF(op.font.size);
    f.setBold(op.font.bold);
    f.setItalic(op.font.italic);
    f.setUnderline(op.font.underline);
    painter.setFont(f);
    painter.setPen(op.color);
    painter.drawText(px(op.rect), op.align | (op.wrap ? Qt::TextWordWrap : Qt::TextSingleLine), op.text);
  }
  painter.restore();
}

void writePlainPdf(const report::Document& doc, const QString& path) {
  QPdfWriter writer(path);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  writer.setResolution(600);
  writer.setTitle(doc.title);
  writer.setCreator("Brixo");
  QPainter painter(&writer);
  for (int i = 0; i < int(doc.pages.size()); ++i) {
    if (i > 0) writer.newPage();
    paintPlainly(doc, i, painter);
  }
}

// The file without the moment it was written.
QByteArray pdfBody(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QByteArray();
  return QString::fromLatin1(f.readAll()).remove(QRegularExpression("/CreationDate \\([^)]*\\)")).toLatin1();
}

TEST(ReportRender, PdfIsTheSameAsDrawingEachText) {
  const report::Document doc = sample();
  QTemporaryDir dir;
  const QString engine = dir.filePath("motore.pdf"), plain = dir.filePath("semplice.pdf");
  ASSERT_TRUE(report::writePdf(doc, engine));
  writePlainPdf(doc, plain);
  const QByteArray a = pdfBody(engine), b = pdfBody(plain);
  ASSERT_FALSE(a.isEmpty());
  EXPECT_TRUE(a == b) << "the PDF differs from drawText's (" << a.size() << " and " << b.size() << " bytes)";
}

// The preview draws the page as the PDF does (600 dots an inch), scaled down to its picture.
TEST(ReportRender, PreviewIsTheSameAsDrawingEachText) {
  const report::Document doc = sample();
  for (double dpi : {96.0, 150.0}) {
    for (int page = 0; page < 2; ++page) {
      const QImage engine = report::pageImage(doc, page, dpi);
      EXPECT_EQ(engine.dotsPerMeterX(), qRound(dpi / 0.0254));
      QImage plain(engine.size(), QImage::Format_ARGB32_Premultiplied);
      plain.setDotsPerMeterX(qRound(600 / 0.0254));
      plain.setDotsPerMeterY(qRound(600 / 0.0254));
      plain.fill(Qt::white);
      QPainter painter(&plain);
      painter.scale(dpi / 600, dpi / 600);
      paintPlainly(doc, page, painter);
      painter.end();
      plain.setDotsPerMeterX(engine.dotsPerMeterX());
      plain.setDotsPerMeterY(engine.dotsPerMeterY());
      EXPECT_TRUE(engine == plain) << "page " << page + 1 << " at " << dpi << " dpi";
    }
  }
}

// The texts the PDF shows cut are the ones the drawing cuts at their box's edge or the paper's:
// a text wider or taller than its box, or one reaching off the page; a text inside its box,
// right-aligned or centred, a wrapped one whose box holds its lines, and a box wider than the
// page whose text stays on it, are whole.
TEST(ReportRender, CutTextsAreTheOnesTheDrawingCuts) {
  const QString nota = "una nota lunga che non sta nella sua colonna e va a capo più volte, Città di Castello";
  struct Caso {
    const char* nome;
    report::Op op;
    bool tagliato;
  } casi[] = {
      {"nel box", text(10, 10, 40, 5, "Beta Asset Management"), false},
      {"a destra", text(10, 10, 40, 5, "Beta Asset Management", Qt::AlignRight), false},
      {"al centro", text(10, 10, 40, 5, "Beta Asset Management", Qt::AlignHCenter | Qt::AlignVCenter), false},
      {"troppo lungo", text(10, 10, 30, 5, "Beta Asset Management"), true},
      {"troppo lungo a destra", text(10, 10, 30, 5, "Beta Asset Management", Qt::AlignRight), true},
      {"troppo basso", text(10, 10, 40, 1.5, "Beta Asset Management"), true},
      {"a capo nel box", text(10, 10, 45, 20, nota, 0, true), false},
      {"a capo oltre il box", text(10, 10, 45, 8, nota, 0, true), true},
      {"due righe", text(10, 10, 40, 8, "due\nrighe"), false},
      {"due righe in una", text(10, 10, 40, 3, "due\nrighe"), true},
      {"fuori dal foglio", text(200, 10, 40, 5, "Beta Asset Management"), true},
      {"box oltre il foglio, testo dentro", text(150, 10, 80, 5, "Beta"), false},
  };
  QTemporaryDir dir;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    report::Document doc;
    doc.pages.push_back({{c.op}});
    const std::vector<report::CutText> tagli = report::cutTexts(doc);
    ASSERT_EQ(tagli.size(), c.tagliato ? 1u : 0u);
    if (c.tagliato) {
      EXPECT_EQ(tagli[0].page, 0);
      EXPECT_EQ(tagli[0].text, c.op.text);
      EXPECT_EQ(tagli[0].box, c.op.rect);
    }
  }
  // Off the paper, pdftotext finds the word that straddles the page's edge; a word wholly off
  // the page it leaves out, which is why the engine's own measure counts.
  report::Document fuori;
  fuori.pages.push_back({{text(10, 10, 40, 5, "Dentro"), text(195, 10, 40, 5, "Beta Asset Management")}});
  ASSERT_TRUE(report::writePdf(fuori, dir.filePath("fuori.pdf")));
  EXPECT_EQ(reporttest::wordsOffPage(dir.filePath("fuori.pdf")), QStringList{"pagina 1: Asset"});
}

// A growing field is made as tall as the lines the PDF draws in it: a paragraph of many lines
// keeps its last line whole (measured apart from the drawing, the lines' start on whole device
// pixels added up past the box's bottom).
TEST(ReportRender, AGrowingFieldHoldsEveryLineItDraws) {
  const QByteArray json = R"({"source": {"table": "t"}, "detail": {"height": 5, "items": [
      {"type": "field", "column": "testo", "x": 0, "y": 0, "w": 190, "h": 5, "canGrow": true}]}})";
  const report::Definition def = report::parseDefinition(json, "prova");
  report::Data data;
  data.columns = {"testo"};
  QString paragrafo;
  for (int i = 0; i < 12; ++i)
    paragrafo += "Dichiaro di aver preso atto che l'ottenimento delle informazioni in merito alle conoscenze ed "
                 "esperienze in materia di investimenti serve al Consulente. ";
  for (const QString& t : {paragrafo, paragrafo.left(400), QString("Una riga\nseguita da un'altra\n")})
    data.rows.push_back({t});
  const report::Document doc = report::layout(def, data);
  for (const report::CutText& c : report::cutTexts(doc))
    ADD_FAILURE() << c.text.left(40).toStdString() << ": " << c.needed.height() << " mm in " << c.box.height();
}

}  // namespace
