#pragma once
// Small helpers of the report tests.
#include <algorithm>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QString>

namespace reporttest {

// The test report that uses every band and item kind.
inline QString provaRpt() { return QString::fromUtf8(BRIXO_SOURCE_DIR) + "/tests/reports/data/prova.rpt"; }

// The text of a PDF file as poppler's pdftotext reads it; pages are separated by form feeds.
inline QString pdfText(const QString& pdf) {
  QProcess p;
  p.start("pdftotext", {"-layout", pdf, "-"});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The words that poppler's pdftotext -bbox places outside their page, each "pagina n: word";
// a PDF it cannot read gives one line saying so.
inline QStringList wordsOffPage(const QString& pdf) {
  QProcess p;
  p.start("pdftotext", {"-bbox", pdf, "-"});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {"pdftotext non ha letto " + pdf};
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  static const QRegularExpression pagina(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
  static const QRegularExpression parola(
      R"re(<word xMin="(-?[\d.]+)" yMin="(-?[\d.]+)" xMax="(-?[\d.]+)" yMax="(-?[\d.]+)">([^<]*)</word>)re");
  QStringList fuori;
  int n = 0;
  double larghezza = 0, altezza = 0;
  qsizetype da = 0;
  for (;;) {
    const QRegularExpressionMatch mp = pagina.match(html, da);
    const qsizetype fine = mp.hasMatch() ? mp.capturedStart() : html.size();
    for (auto it = parola.globalMatch(html.mid(da, fine - da)); it.hasNext();) {
      const QRegularExpressionMatch w = it.next();
      if (w.captured(1).toDouble() < 0 || w.captured(2).toDouble() < 0 || w.captured(3).toDouble() > larghezza ||
          w.captured(4).toDouble() > altezza)
        fuori << QString("pagina %1: %2").arg(n).arg(w.captured(5));
    }
    if (!mp.hasMatch()) break;
    ++n;
    larghezza = mp.captured(1).toDouble();
    altezza = mp.captured(2).toDouble();
    da = mp.capturedEnd();
  }
  if (n == 0) fuori << "nessuna pagina in " + pdf;
  return fuori;
}

// The first page of a PDF file as poppler's pdftoppm draws it at `dpi`; a null image when it
// cannot.
inline QImage pdfPageImage(const QString& pdf, double dpi) {
  const QString base = pdf + "-pagina";
  QProcess p;
  p.start("pdftoppm", {"-r", QString::number(dpi, 'f', 3), "-f", "1", "-l", "1", "-singlefile", "-png", pdf, base});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return QImage();
  QImage out(base + ".png");
  QFile::remove(base + ".png");
  return out;
}

// The smallest rectangle holding every dark pixel of a picture (the ink of its texts and lines).
inline QRect inkBox(const QImage& image) {
  const QImage img = image.convertToFormat(QImage::Format_RGB32);
  int left = img.width(), top = img.height(), right = -1, bottom = -1;
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      if (qGray(line[x]) >= 128) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

inline bool writeFile(const QString& path, const QByteArray& content) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(content) == content.size();
}

}  // namespace reporttest

#include <ostream>
// Readable texts in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << "[\"" << l.join("\", \"").toStdString() << "\"]"; }
