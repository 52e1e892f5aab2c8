#pragma once
// Small helpers of the report tests.
#include <QDir>
#include <QFile>
#include <QProcess>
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
