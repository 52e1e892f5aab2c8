// Report engine benchmark: rendering a large staging table to PDF, step by step, beside the
// bare read of the same rows.
//
//   reports_bench [rows=10000] [folder]
//
// It makes a report database from the program's own template definition, adds the staging
// table of the test report (tests/reports/data/prova.rpt: every band and item kind, a group
// per 100 rows, a logo on every row, two charts) and fills it with `rows` rows. Then it times:
// the bare read of the rows in the report's order, the engine's read, the layout, the first
// page drawn for the preview, and the PDF file. Without a folder, a temporary one is used and
// removed at the end; with one, the PDF (bench.pdf) stays there to be looked at.
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>

#include "platform/db/Db.h"
#include "platform/report/Report.h"
#include "schema/Schema.h"

namespace {

double ms(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

void row(const char* what, double time, int rows) {
  if (rows > 0) std::printf("| %-44s | %10.1f | %12.2f |\n", what, time, time * 1000.0 / rows);
  else std::printf("| %-44s | %10.1f | %12s |\n", what, time, "");
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const int rows = argc > 1 ? std::atoi(argv[1]) : 10000;
  QTemporaryDir temp;
  const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temp.path();
  QDir().mkpath(folder);
  const QString path = QDir(folder).filePath("rapp2000.mdb");
  QFile::remove(path);
  schema::createDatabase(schema::DbFile::ReportTemplate, path);
  const QString logo = QDir(folder).filePath("Logo.bmp");
  QImage img(300, 200, QImage::Format_RGB32);
  img.fill(QColor(0x1f, 0x4e, 0x9a));
  img.save(logo);

  db::Connection cn = db::open("cnRapp2000", path);
  cn.exec("CREATE TABLE provaStampa (gruppo TEXT COLLATE NOCASE, descrizione TEXT COLLATE NOCASE, data TEXT, "
          "importo REAL, categoria TEXT COLLATE NOCASE, titolo TEXT COLLATE NOCASE, pathLogo TEXT COLLATE NOCASE)");
  {
    const char* categorie[] = {"Azioni", "Obbligazioni", "Liquidità", "Fondi", "Pronti contro termine"};
    db::Transaction tx(cn);
    for (int i = 0; i < rows; ++i)
      cn.exec("INSERT INTO provaStampa VALUES (?, ?, ?, ?, ?, ?, ?)",
              {QString("Portafoglio %1").arg(i / 100 + 1, 3, 10, QChar('0')), QString("Movimento numero %1").arg(i + 1),
               QDate(2015, 1, 1).addDays(i % 1500), (i % 997) * 12.37 - 2000.0, categorie[i % 5],
               "Movimenti dei portafogli", logo});
    tx.commit();
  }
  const QString definition = QString::fromUtf8(BRIXO_SOURCE_DIR) + "/tests/reports/data/prova.rpt";

  std::printf("rows: %d\n\n", rows);
  std::printf("| %-44s | %10s | %12s |\n", "step", "time (ms)", "per row (µs)");
  std::printf("|%s|%s|%s|\n", QByteArray(46, '-').constData(), QByteArray(11, '-').append(':').constData(),
              QByteArray(13, '-').append(':').constData());

  QElapsedTimer t;
  t.start();
  int seen = 0;
  cn.forEach("SELECT * FROM provaStampa ORDER BY gruppo, data, rowid", {}, [&](const db::Row& r) {
    seen += r.count() > 0;
    return true;
  });
  row("bare read of the rows in the report's order", ms(t), rows);

  t.restart();
  const report::Definition def = report::loadDefinition(definition);
  const report::Data data = report::readData(def, cn);
  const double readMs = ms(t);
  row("engine: definition and rows read", readMs, rows);
  t.restart();
  const report::Document doc = report::layout(def, data);
  const double layoutMs = ms(t);
  row("engine: layout", layoutMs, rows);
  t.restart();
  const QImage first = report::pageImage(doc, 0, 96);
  const double imageMs = ms(t);
  row("engine: first page drawn for the preview", imageMs, 0);
  t.restart();
  const QString pdf = QDir(folder).filePath("bench.pdf");
  QString error;
  if (!report::writePdf(doc, pdf, &error)) {
    std::fprintf(stderr, "reports_bench: %s\n", qPrintable(error));
    return 1;
  }
  const double pdfMs = ms(t);
  row("engine: PDF written", pdfMs, rows);
  row("**preview shown (read + layout + page 1)**", readMs + layoutMs + imageMs, rows);
  row("**PDF of the report (read + layout + PDF)**", readMs + layoutMs + pdfMs, rows);
  std::printf("\npages: %d, PDF size: %.1f MB, rows seen by the bare read: %d\n", int(doc.pages.size()),
              QFileInfo(pdf).size() / 1048576.0, seen);
  db::closeAll();
  return 0;
}
