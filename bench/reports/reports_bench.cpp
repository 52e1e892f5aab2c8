// Report engine benchmark: rendering a large staging table to PDF, step by step, beside the read
// of the same rows, bare and as the floor (bench/engine/Pavimento.h), and beside Qt's PDF writer
// drawing the texts of the same pages (bench/engine/PavimentoPdf.h).
//
//   reports_bench [rows=10000] [folder]
//
// It makes a report database from the program's own template definition, adds the staging
// table of the test report (tests/reports/data/prova.rpt: every band and item kind, a group
// per 100 rows, a logo on every row, two charts) and fills it with `rows` rows. Then it times in
// turns, the median of 5 rounds after one not counted: the preview shown as its user sees it
// (bench/engine/Vista.h: the engine's read, the layout, the viewer given the document in a window
// of the print preview's size, until painted and idle) and the PDF of the report (read, layout,
// PDF file), and each step
// alone, beside the reads of the rows in the report's order and the PDF writer's texts. Without a
// folder, a temporary one is used and removed at the end; with one, the PDF (bench.pdf) stays
// there to be looked at.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <cstdio>

#include "bench/engine/Pavimento.h"
#include "bench/engine/PavimentoPdf.h"
#include "bench/engine/Vista.h"
#include "platform/db/Db.h"
#include "platform/report/Preview.h"
#include "platform/report/Report.h"
#include "schema/Schema.h"

namespace {

constexpr int kRuns = 5;

}  // namespace

int main(int argc, char** argv) {
  pavimento::Applicazione app(argc, argv);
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

  pavimento::Lettura lettura;
  lettura.passo("cnRapp2000", "SELECT * FROM provaStampa ORDER BY gruppo, data, rowid");
  const report::Definition def = report::loadDefinition(definition);
  report::Data data = report::readData(def, cn);
  report::Document doc = report::layout(def, data);
  const QString pdf = QDir(folder).filePath("bench.pdf"), testi = QDir(folder).filePath("testi.pdf");
  const auto scrivi = [&](const report::Document& d) {
    QString error;
    if (!report::writePdf(d, pdf, &error)) pavimento::muori(error);
  };
  // The viewer in a window of the print preview's size (eight tenths by nine of the work area).
  report::PreviewWidget anteprima;
  const QRect area = anteprima.screen()->availableGeometry();
  anteprima.resize(area.width() * 8 / 10, area.height() * 9 / 10);
  pavimento::gesto([&] { anteprima.show(); });
  const auto t = pavimento::aTurni(
      kRuns,
      {{[&] {
          pavimento::gesto([&] {
            anteprima.setDocument(std::make_shared<report::Document>(report::layout(def, report::readData(def, cn))));
          });
        },
        [&] { anteprima.setDocument(nullptr); }},
       [&] { scrivi(report::layout(def, report::readData(def, cn))); }, [&] { data = report::readData(def, cn); },
       [&] { doc = report::layout(def, data); }, [&] { (void)report::pageImage(doc, 0, 96); }, [&] { scrivi(doc); },
       [&] { pavimento::pdfDeiTesti(doc, testi); }},
      lettura);
  std::printf("rows: %d, pages: %d, PDF size: %.1f MB\n", rows, int(doc.pages.size()),
              QFileInfo(pdf).size() / 1048576.0);
  pavimento::tabella(QString("Report engine: %1 staging rows; median of %2 runs").arg(rows).arg(kRuns),
                     {pavimento::rigaVista("preview shown (read, layout, page 1 drawn)", t[0], t[7], t[8]),
                      {"PDF of the report (read, layout, PDF)", t[1], -1, t[6]},
                      {"of which the engine's read of the definition and rows", t[2], t[7], t[8]},
                      {"of which the layout", t[3]},
                      {"of which the first page drawn for the preview", t[4]},
                      {"of which the PDF written", t[5], -1, t[6]}},
                     "The PDF's floor is Qt's PDF writer drawing the texts of the same pages (no line, box, picture "
                     "or chart); the preview's and the read's, the read of the rows.");
  db::closeAll();
  return 0;
}
