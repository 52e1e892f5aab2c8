// The print preview Viewer and the printing protocol, on a real installation.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/report/Preview.h"
#include "platform/ui/Ui.h"
#include "shell/Databases.h"
#include "shell/Oggi.h"
#include "shell/Preview.h"
#include "shell/State.h"
#include "shell/forms/Viewer.h"
#include "tests/reports/Helpers.h"
#include "tests/support/Installation.h"
#include "tests/support/ScriptedPrompter.h"

namespace {

struct ViewerFixture : ::testing::Test {
  testsupport::TempInstallation inst;
  testsupport::ScriptedPrompter prompter;

  void SetUp() override { inst.openDatabases(); }

  QString rptFolder() const { return inst.programFile("RPTBRIXO"); }

  // A report file whose header names it, so the preview shows which file it opened.
  void installa(const QString& file) {
    const QByteArray json = QString(R"({"title": "%1", "reportHeader": {"height": 10, "items": [
        {"type": "text", "text": "Report %1", "w": 100, "h": 6}]}})")
                                .arg(file)
                                .toUtf8();
    ASSERT_TRUE(reporttest::writeFile(QDir(rptFolder()).filePath(file), json));
  }

  // A printing form as the protocol has it: the preview, and the form's message on failure.
  bool stampa(const QString& nome, bool modale = false) {
    shell::state().nomeReport = nome;
    try {
      shell::mostraViewer(modale);
      return true;
    } catch (const std::exception&) {
      ui::msgBox(shell::erroreStampa);
      return false;
    }
  }

  static shell::Viewer* viewer() { return qobject_cast<shell::Viewer*>(forms::loaded("Viewer")); }
  static QString shown() {
    shell::Viewer* v = viewer();
    if (!v || !v->CrViewer1()->document()) return QString();
    return report::toText(*v->CrViewer1()->document());
  }
};

TEST_F(ViewerFixture, ReportNamesAreLookedUpWithoutRegardToCase) {
  struct Case {
    const char* nome;
    const char* file;
  } cases[] = {
      {"portXnome", "cryPortXNome.rpt"},  // as the portfolio summaries set it
      {"portXnomePeriodi", "cryPortXNomePeriodi.rpt"},
      {"MOVPRODONERI", "cryMovProdOneri.rpt"},
      {"graficoassetclass", "cryGraficoTipoUtente.rpt"},
      {"schedaNome", "schedaNome.rpt"},  // the only file without the "cry" prefix
  };
  for (const Case& c : cases) installa(c.file);
  for (const Case& c : cases) {
    ASSERT_TRUE(stampa(c.nome)) << c.nome;
    ASSERT_NE(viewer(), nullptr);
    EXPECT_TRUE(viewer()->isVisible());
    EXPECT_EQ(QFileInfo(viewer()->fileReport()).fileName().toStdString(), c.file) << c.nome;
    EXPECT_TRUE(shown().contains(QString("Report ") + c.file)) << shown().toStdString();
    EXPECT_FALSE(ui::hourglass());
  }
  EXPECT_EQ(viewer()->windowTitle(), "Brixo -- Anteprima di stampa");
  ASSERT_EQ(shell::tabellaReport().size(), 32u);
  EXPECT_STREQ(shell::cercaReport("rendieffetlx")->file, "cryRendieffeTLX.rpt");
}

TEST_F(ViewerFixture, ASecondRequestReplacesTheOpenReport) {
  installa("cryMovProd.rpt");
  installa("cryMovban.rpt");
  ASSERT_TRUE(stampa("MovProd"));
  shell::Viewer* first = viewer();
  ASSERT_TRUE(shown().contains("Report cryMovProd.rpt"));
  ASSERT_TRUE(stampa("MovBan"));
  EXPECT_EQ(viewer(), first);  // the same window, loaded again
  EXPECT_TRUE(shown().contains("Report cryMovban.rpt"));
  EXPECT_FALSE(shown().contains("cryMovProd"));
}

TEST_F(ViewerFixture, AnEmptyStagingTableStillShowsTheReport) {
  // The phone book's table, as the report database template has it.
  ASSERT_TRUE(reporttest::writeFile(QDir(rptFolder()).filePath("cryREGAuto.rpt"), R"({
      "source": {"table": "stagruppo", "order": ["nuri"]},
      "pageHeader": {"height": 10, "items": [{"type": "text", "text": "Intestazione", "w": 100, "h": 6}]},
      "detail": {"height": 5, "items": [{"type": "field", "column": "rigo", "w": 190, "h": 5}]},
      "reportFooter": {"height": 5, "items": [{"type": "count", "w": 20, "h": 5, "align": "left"}]}})"));
  ASSERT_TRUE(stampa("REGAuto"));
  EXPECT_EQ(shown().toStdString(), "=== Pagina 1 di 1 ===\nIntestazione\n0\n");
  EXPECT_EQ(viewer()->findChild<QLabel*>("lblPagina")->text(), "Pagina 1 di 1");

  // Rows written after the first preview are shown by the next one.
  db::Connection(shell::cnRapp2000).exec("INSERT INTO stagruppo (rigo, nugru, nuri) VALUES ('seconda', 0, 1), ('prima', 0, 0)");
  ASSERT_TRUE(stampa("REGAuto"));
  EXPECT_EQ(shown().toStdString(), "=== Pagina 1 di 1 ===\nIntestazione\nprima\nseconda\n2\n");
}

TEST_F(ViewerFixture, AMissingOrBrokenReportFileLeavesThePreviewClosed) {
  // A report whose file is missing from the installation.
  ASSERT_TRUE(QFile::remove(QDir(rptFolder()).filePath("cryVariazioni.rpt")));
  prompter.expectMsgBox("Errore nella generazione della Stampa!");
  EXPECT_FALSE(stampa("variazioniPeriodi"));
  EXPECT_EQ(forms::loaded("Viewer"), nullptr);
  EXPECT_FALSE(ui::hourglass());

  // A preview already open is closed rather than left showing the earlier report.
  installa("cryMovProd.rpt");
  ASSERT_TRUE(reporttest::writeFile(QDir(rptFolder()).filePath("cryRendieffe.rpt"), "{ non è JSON"));
  ASSERT_TRUE(stampa("MovProd"));
  prompter.expectMsgBox("Errore nella generazione della Stampa!");
  EXPECT_FALSE(stampa("Rendieffe"));
  EXPECT_EQ(forms::loaded("Viewer"), nullptr);

  // A report whose staging table is missing fails the same way.
  ASSERT_TRUE(reporttest::writeFile(QDir(rptFolder()).filePath("cryAsset.rpt"), R"({"source": {"table": "tabellaMancante"}})"));
  prompter.expectMsgBox("Errore nella generazione della Stampa!");
  EXPECT_FALSE(stampa("StampaAsset"));
  EXPECT_EQ(forms::loaded("Viewer"), nullptr);
  try {
    shell::mostraViewer();
    ADD_FAILURE();
  } catch (const report::Error& e) {
    EXPECT_TRUE(e.description().contains("tabellaMancante")) << e.what();
  }
}

TEST_F(ViewerFixture, ANameNotInTheTableOpensAnEmptyViewer) {
  ASSERT_TRUE(stampa("rubrica"));
  ASSERT_NE(viewer(), nullptr);
  EXPECT_TRUE(viewer()->isVisible());
  EXPECT_EQ(viewer()->CrViewer1()->document(), nullptr);
  EXPECT_TRUE(viewer()->fileReport().isEmpty());
  EXPECT_EQ(viewer()->findChild<QLabel*>("lblPagina")->text(), "Nessuna pagina");
  EXPECT_FALSE(viewer()->findChild<QToolButton*>("cmdStampa")->isEnabled());
}

TEST_F(ViewerFixture, TheUserPagesPrintsAndExportsFromThePreview) {
  // The test report, over its own staging table, as cryMovProd.rpt.
  QFile::remove(QDir(rptFolder()).filePath("cryMovProd.rpt"));  // the installed one gives way
  QFile::copy(reporttest::provaRpt(), QDir(rptFolder()).filePath("cryMovProd.rpt"));
  db::Connection cn(shell::cnRapp2000);
  cn.exec("CREATE TABLE provaStampa (gruppo TEXT, descrizione TEXT, data TEXT, importo REAL, categoria TEXT, "
          "titolo TEXT, pathLogo TEXT)");
  for (int i = 1; i <= 60; ++i)
    cn.exec("INSERT INTO provaStampa VALUES (?, ?, '2019-05-02', ?, 'Azioni', 'Movimenti', '')",
            {i <= 30 ? "A" : "B", QString("Riga %1").arg(i), double(i)});
  ASSERT_TRUE(stampa("MovProd"));
  shell::Viewer* v = viewer();
  auto* label = v->findChild<QLabel*>("lblPagina");
  auto click = [&](const char* name) {
    auto* b = v->findChild<QToolButton*>(name);
    ASSERT_NE(b, nullptr) << name;
    ASSERT_TRUE(b->isEnabled()) << name;
    QTest::mouseClick(b, Qt::LeftButton);
  };
  EXPECT_EQ(label->text(), "Pagina 1 di 4");
  EXPECT_FALSE(v->findChild<QToolButton*>("cmdPaginaPrecedente")->isEnabled());
  click("cmdPaginaSuccessiva");
  EXPECT_EQ(label->text(), "Pagina 2 di 4");
  click("cmdUltimaPagina");
  EXPECT_EQ(label->text(), "Pagina 4 di 4");
  EXPECT_FALSE(v->findChild<QToolButton*>("cmdPaginaSuccessiva")->isEnabled());
  click("cmdPrimaPagina");
  EXPECT_EQ(v->CrViewer1()->currentPage(), 0);

  // Zoom: the page picture doubles with the zoom.
  auto* image = v->findChild<QLabel*>("imgPagina");
  v->CrViewer1()->setZoom(1.0);
  const int width100 = image->pixmap().width();
  v->CrViewer1()->setZoom(2.0);
  EXPECT_NEAR(image->pixmap().width(), 2 * width100, 2);

  // Printing goes through the print dialog (answered by printing into a PDF file).
  const QString printed = QDir(inst.root()).filePath("stampato.pdf");
  prompter.expectPrinter(printed);
  click("cmdStampa");
  const QString text = reporttest::pdfText(printed);
  EXPECT_EQ(text.split('\f', Qt::SkipEmptyParts).size(), 4);
  EXPECT_TRUE(text.contains("Riga 60"));
  EXPECT_TRUE(text.contains("1.830,00"));  // 1 + 2 + ... + 60

  // Cancelling the dialog prints nothing.
  prompter.expectPrinter(QString());
  click("cmdStampa");

  const QString exported = QDir(inst.root()).filePath("esportato");
  prompter.expectFile(exported);
  click("cmdEsportaPDF");
  EXPECT_TRUE(reporttest::pdfText(exported + ".pdf").contains("Totale generale"));

  prompter.expectFile(QDir(inst.root()).filePath("manca/x.pdf"));
  prompter.expectMsgBox(testsupport::Contains("Impossibile scrivere il file"));
  click("cmdEsportaPDF");
}

// "Esporta PDF" proposes the office's documents folder and a name of the print's title and the
// day, a title's characters that no file name holds made blanks, the file's name standing in for
// a print without a title; before, it proposed the home folder and the report file's name.
TEST_F(ViewerFixture, PdfExportProposesTheDocumentsFolderThePrintAndTheDay) {
  shell::impostaOggi({2025, 3, 14});
  const QString documenti = QDir(inst.dataFolder()).filePath("Documenti");
  ASSERT_TRUE(QDir().mkpath(documenti));
  struct Caso {
    const char* titolo;  // nullptr: none
    const char* proposto;
  };
  for (const Caso& c : {Caso{"Stampa Brixo", "Stampa Brixo 2025-03-14.pdf"},
                        Caso{"Movimenti 01/2025: conto\\1", "Movimenti 01 2025 conto 1 2025-03-14.pdf"},
                        Caso{nullptr, "Car08n 2025-03-14.pdf"}}) {
    SCOPED_TRACE(c.proposto);
    const QString titolo =
        c.titolo ? QString(R"("title": "%1", )").arg(QString(c.titolo).replace("\\", "\\\\")) : QString();
    ASSERT_TRUE(reporttest::writeFile(QDir(rptFolder()).filePath("Car08n.rpt"),
                                      ("{" + titolo + R"("reportHeader": {"height": 10, "items": [
        {"type": "text", "text": "Gruppi", "w": 100, "h": 6}]}})").toUtf8()));
    ASSERT_TRUE(stampa("Car08n"));
    prompter.expectFile(QString());
    QTest::mouseClick(viewer()->findChild<QToolButton*>("cmdEsportaPDF"), Qt::LeftButton);
    EXPECT_EQ(prompter.lastProposed(), QDir(documenti).filePath(c.proposto));
    forms::unload("Viewer");
  }
  // Without the documents folder, the data folder.
  ASSERT_TRUE(QDir(documenti).removeRecursively());
  ASSERT_TRUE(stampa("Car08n"));
  prompter.expectFile(QString());
  QTest::mouseClick(viewer()->findChild<QToolButton*>("cmdEsportaPDF"), Qt::LeftButton);
  EXPECT_EQ(QFileInfo(prompter.lastProposed()).absolutePath(), QFileInfo(inst.dataFolder()).absoluteFilePath());
}

TEST_F(ViewerFixture, TheViewerFillsItsWindow) {
  installa("cryDivAuto.rpt");
  ASSERT_TRUE(stampa("dividendiElabora"));
  shell::Viewer* v = viewer();
  for (QSize size : {QSize(500, 400), QSize(900, 700)}) {
    v->resize(size);
    QCoreApplication::processEvents();
    EXPECT_EQ(v->CrViewer1()->geometry(), v->rect());
  }
}

TEST_F(ViewerFixture, TheProfilePrintWaitsForThePreviewToClose) {
  installa("cryProfili.rpt");
  bool shownModal = false;
  QTimer::singleShot(0, [&] {
    shell::Viewer* v = viewer();
    shownModal = v && v->isVisible() && v->isModal() && shown().contains("Report cryProfili.rpt");
    if (v) v->close();
  });
  ASSERT_TRUE(stampa("Profili", true));
  EXPECT_TRUE(shownModal);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(forms::loaded("Viewer"), nullptr);  // closed before the print returned
}

TEST_F(ViewerFixture, SvuotaStagruppoEmptiesThePhoneBookTable) {
  db::Connection cn(shell::cnRapp2000);
  shell::svuotaStagruppo();  // already empty: nothing to do, no failure
  for (int i = 0; i < 3; ++i) cn.exec("INSERT INTO stagruppo (rigo, nugru, nuri) VALUES (?, 0, ?)", {"riga", i});
  shell::svuotaStagruppo();
  EXPECT_EQ(cn.scalar("SELECT count(*) FROM stagruppo").toInt(), 0);
  db::close(shell::cnRapp2000);
  EXPECT_THROW(shell::svuotaStagruppo(), db::Error);  // the caller reports it
}

TEST_F(ViewerFixture, RimuoviCartellaRPTRemovesOnlyTheOldFolder) {
  const QDir program(inst.programFolder());
  shell::rimuoviCartellaRPT();  // no folder: nothing happens
  EXPECT_TRUE(program.exists("RPTBRIXO"));

  ASSERT_TRUE(program.mkdir("RPT"));
  shell::rimuoviCartellaRPT();  // an empty folder goes too
  EXPECT_FALSE(program.exists("RPT"));

  ASSERT_TRUE(program.mkdir("Rpt"));
  for (const char* f : {"cryMovProd.rpt", "vecchio.txt"})
    ASSERT_TRUE(reporttest::writeFile(program.filePath(QString("Rpt/") + f), "x"));
  installa("cryMovban.rpt");
  shell::rimuoviCartellaRPT();
  EXPECT_FALSE(program.exists("Rpt"));
  EXPECT_TRUE(QFileInfo::exists(QDir(rptFolder()).filePath("cryMovban.rpt")));
}

}  // namespace
