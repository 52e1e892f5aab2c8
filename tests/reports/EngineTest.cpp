// The report engine: definitions, layout (grouping, sums, page breaks), text and PDF output.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRegularExpression>

#include "platform/db/Db.h"
#include "platform/report/Report.h"
#include "shell/Databases.h"
#include "tests/reports/Helpers.h"
#include "tests/support/Installation.h"

namespace {

// One row as a test writes it, filled by position. The date is ISO text, as the table stores it;
// title and logo path are missing because fill() gives the same two to all rows.
struct Riga {
  QString gruppo, descrizione, data;
  double importo;
  QString categoria;
};

// A staging table of the test report in the installation's report database.
struct EngineFixture : ::testing::Test {
  // Google Test builds a new fixture for each test, so each one gets its own installation and
  // starts with an empty provaStampa.
  testsupport::TempInstallation inst;
  QString logo;

  void SetUp() override {
    inst.openDatabases();
    // NOCASE makes comparisons and ordering on the text columns ignore case. The column order here
    // must match the values that fill() inserts, since its INSERT names no columns.
    db::Connection(shell::cnRapp2000)
        .exec("CREATE TABLE provaStampa (gruppo TEXT COLLATE NOCASE, descrizione TEXT COLLATE NOCASE, data TEXT, "
              "importo REAL, categoria TEXT COLLATE NOCASE, titolo TEXT COLLATE NOCASE, pathLogo TEXT COLLATE NOCASE)");
    logo = QDir(inst.root()).filePath("Logo.bmp");
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::darkBlue);
    // A fatal failure in SetUp keeps the test body from running, so a logo that could not be saved
    // is reported here and not as a puzzling difference in the report text.
    ASSERT_TRUE(img.save(logo));
  }

  void fill(const std::vector<Riga>& rows) {
    db::Connection cn(shell::cnRapp2000);
    db::Transaction tx(cn);
    for (const Riga& r : rows)
      cn.exec("INSERT INTO provaStampa VALUES (?, ?, ?, ?, ?, ?, ?)",
              {r.gruppo, r.descrizione, r.data, r.importo, r.categoria, "Report di prova", logo});
    tx.commit();
  }

  // Group A of 30 rows (importo 1..30) and group B of 30 rows (importo 10..300), written B first.
  void fillSixty() {
    // The codes run A01 to A30 and the dates rise with them, from 2019-01-02 to 2019-01-31, so
    // ordering by group and date gives the codes in sequence. Group A sums to 465 with average
    // 15.5, group B to 4650 with average 155, together 5115. Writing B first shows that the order
    // comes from the report and not from the inserts.
    std::vector<Riga> rows;
    for (const char* g : {"B", "A"})
      for (int i = 1; i <= 30; ++i)
        rows.push_back({g, QString("%1%2").arg(g).arg(i, 2, 10, QChar('0')), QDate(2019, 1, 1).addDays(i).toString(Qt::ISODate),
                        g[0] == 'A' ? double(i) : 10.0 * i, "Azioni"});
    fill(rows);
  }

  // The table is read at the moment of the call, so the rows must be filled in before; a test that
  // skips fill() gets the report of an empty table.
  report::Document render() { return report::build(reporttest::provaRpt(), db::Connection(shell::cnRapp2000)); }
};

// The detail rows ("A01", "B17", ...) each page shows.
std::vector<QStringList> detailsByPage(const report::Document& doc) {
  std::vector<QStringList> out;
  // pageText puts two blanks between the items of a line, so a code at the start followed by two
  // blanks marks a detail row. "Gruppo  A" and the totals do not match.
  static const QRegularExpression code("^([AB]\\d\\d)  ");
  for (int p = 0; p < int(doc.pages.size()); ++p) {
    QStringList page;
    for (const QString& line : report::pageText(doc, p).split('\n')) {
      const auto m = code.match(line);
      if (m.hasMatch()) page << m.captured(1);
    }
    // A page without details still adds an empty list, which keeps the index in the result equal
    // to the page number counted from 0.
    out.push_back(page);
  }
  return out;
}

// Both ends are included and the padding is that of fillSixty(): codes("A", 1, 3) gives A01, A02,
// A03.
QStringList codes(const char* group, int from, int to) {
  QStringList out;
  for (int i = from; i <= to; ++i) out << QString("%1%2").arg(group).arg(i, 2, 10, QChar('0'));
  return out;
}

// Compares the whole text of a small report, so a change in order, number format, sums or item
// spacing shows up here. After the group name, a total line gives count, average and sum.
TEST_F(EngineFixture, TestReportShowsGroupsSumsAndEveryItemKind) {
  // Written out of order: the report orders by group and date.
  fill({{"B", "Commissioni", "2019-03-02", -20.1, "Obbligazioni"},
        {"A", "Vendita Gamma", "2019-12-31", 1000, "Azioni"},
        {"A", "Acquisto Alfa", "2019-01-15", 100.5, "Azioni"},
        {"B", "Cedola Delta", "2019-03-01", 50, "Liquidità"},
        {"A", "Acquisto Beta", "2019-02-20", 200.25, "Obbligazioni"}});
  const report::Document doc = render();
  // Sums by hand: A 100,50 + 200,25 + 1.000,00 = 1.300,75 (average 433,58); B 50,00 - 20,10 = 29,90
  // (average 14,95); total 1.330,65. The pie leaves out the negative figure: Azioni 1.100,50,
  // Obbligazioni 200,25 - 20,10 = 180,15, Liquidità 50,00, of 1.330,65.
  EXPECT_EQ(report::toText(doc).toStdString(),
            "=== Pagina 1 di 1 ===\n"
            "[immagine: Logo.bmp]  Report di prova\n"
            "Descrizione  Data  Importo\n"
            "Gruppo  A\n"
            "Acquisto Alfa  15/01/2019  100,50\n"
            "Acquisto Beta  20/02/2019  200,25\n"
            "Vendita Gamma  31/12/2019  1.000,00\n"
            "Totale gruppo  A  3  433,58  1.300,75\n"
            "Gruppo  B\n"
            "Cedola Delta  01/03/2019  50,00\n"
            "Commissioni  02/03/2019  -20,10\n"
            "Totale gruppo  B  2  14,95  29,90\n"
            "Totale generale  1.330,65\n"
            "[grafico a torta: Per categoria] Azioni 1.100,50 (82,70%); Obbligazioni 180,15 (13,54%); "
            "Liquidità 50,00 (3,76%)  [grafico a barre: Per gruppo] A 1.300,75; B 29,90\n"
            "Pagina 1 di 1\n");
  // Lines and boxes are drawn, not written.
  int lines = 0, boxes = 0;
  // The text output has no trace of lines and boxes, so they are counted among the drawing
  // operations; each comparison adds 1 or 0.
  for (const report::Op& op : doc.pages[0].ops) {
    lines += op.kind == report::Op::Line;
    boxes += op.kind == report::Op::Box;
  }
  EXPECT_EQ(lines, 3);  // page header, two group footers
  EXPECT_EQ(boxes, 1);
}

TEST_F(EngineFixture, PagesBreakWhereTheBandsNoLongerFit) {
  fillSixty();
  // On page 1 the body is 217 mm high: the group header and 20 details take 210, and a 21st detail
  // would need 220. Later pages have 247 mm, which holds 24 bands; page 2 fills them with 1 + 10 +
  // 1 + 1 + 11.
  const report::Document doc = render();
  // Page 1: body from 60 to 277 mm, the group header and 20 details. Later pages: body from
  // 30 mm (see the worked example in Report.h), 24 bands of 10 mm.
  ASSERT_EQ(doc.pages.size(), 4u) << report::toText(doc).toStdString();
  const auto details = detailsByPage(doc);
  EXPECT_EQ(details[0], codes("A", 1, 20));
  // Page 2: A's header again, A21-A30, A's footer, B's header, B01-B11.
  EXPECT_EQ(details[1], codes("A", 21, 30) + codes("B", 1, 11));
  // Page 3: B's header again, B12-B30, B's footer, the first section of the report footer;
  // its second section (the charts, 80 mm) goes to page 4.
  EXPECT_EQ(details[2], codes("B", 12, 30));
  // Page 3 holds B's header, 19 details and B's footer, 21 bands that end at 240 mm. The 37 mm
  // left cannot take the 80 mm of the charts, so page 4 has no details.
  EXPECT_TRUE(details[3].isEmpty());

  const QStringList p2 = report::pageText(doc, 1).split('\n');
  EXPECT_EQ(p2.value(0), "Descrizione  Data  Importo");
  EXPECT_EQ(p2.value(1), "Gruppo  A");  // repeated on the page the group goes on to
  EXPECT_EQ(p2.value(12), "Totale gruppo  A  30  15,50  465,00");
  EXPECT_EQ(p2.value(13), "Gruppo  B");
  const QStringList p3 = report::pageText(doc, 2).split('\n');
  EXPECT_EQ(p3.value(1), "Gruppo  B");
  EXPECT_EQ(p3.mid(21), QStringList({"Totale gruppo  B  30  155,00  4.650,00", "Totale generale  5.115,00",
                                     "Pagina 3 di 4"}));
  EXPECT_EQ(report::pageText(doc, 3).split('\n'),
            QStringList({"Descrizione  Data  Importo",
                         "[grafico a torta: Per categoria] Azioni 5.115,00 (100,00%)  "
                         "[grafico a barre: Per gruppo] A 465,00; B 4.650,00",
                         "Pagina 4 di 4"}));
  // The total number of pages is known once the layout has ended, yet page 1 must already show it.
  for (int p = 0; p < 4; ++p) EXPECT_TRUE(report::pageText(doc, p).endsWith(QString("Pagina %1 di 4").arg(p + 1)));
  // The report header only on the first page.
  EXPECT_TRUE(report::pageText(doc, 0).startsWith("[immagine: Logo.bmp]  Report di prova"));
  EXPECT_FALSE(report::pageText(doc, 1).contains("Report di prova"));
}

// Without rows there is still one page. The group bands disappear, the title and logo come from
// the rows and so print nothing, the grand total is 0,00 and not blank, and the charts keep just
// their titles.
TEST_F(EngineFixture, EmptyStagingTableGivesOnePageWithHeadersAndZeroTotals) {
  const report::Document doc = render();
  ASSERT_EQ(doc.pages.size(), 1u);
  EXPECT_EQ(report::toText(doc).toStdString(),
            "=== Pagina 1 di 1 ===\n"
            "Descrizione  Data  Importo\n"
            "Totale generale  0,00\n"
            "[grafico a torta: Per categoria]  [grafico a barre: Per gruppo]\n"
            "Pagina 1 di 1\n");
}

TEST_F(EngineFixture, PdfHoldsTheReportText) {
  fillSixty();
  const report::Document doc = render();
  const QString pdf = QDir(inst.root()).filePath("prova.pdf");
  QString error;
  ASSERT_TRUE(report::writePdf(doc, pdf, &error)) << error.toStdString();
  // This needs pdftotext on the machine. The helper returns an empty string when the program is
  // missing or fails, which the next check tells apart from wrong content.
  const QString text = reporttest::pdfText(pdf);
  ASSERT_FALSE(text.isEmpty()) << "pdftotext non ha letto il file";
  // pdftotext ends each page with a form feed, the last one included, so a plain split would give
  // a fifth, empty part.
  const QStringList pages = text.split('\f', Qt::SkipEmptyParts);
  ASSERT_EQ(pages.size(), 4);
  EXPECT_TRUE(pages[0].contains("Report di prova"));
  // The PDF must break where the layout did: A20 is the last detail of page 1 and A21 the first of
  // page 2.
  EXPECT_TRUE(pages[0].contains("A20"));
  EXPECT_FALSE(pages[0].contains("A21"));
  EXPECT_TRUE(pages[1].contains("465,00"));
  EXPECT_TRUE(pages[2].contains("Totale generale"));
  EXPECT_TRUE(pages[2].contains("5.115,00"));
  EXPECT_TRUE(pages[3].contains("Pagina 4 di 4"));
  EXPECT_TRUE(pages[3].contains("Per categoria"));  // the chart titles are drawn as text

  // The folder "manca" is not there, so the file cannot be created. writePdf reports this through
  // its return value and the message, which names the path, and not with an exception.
  EXPECT_FALSE(report::writePdf(doc, QDir(inst.root()).filePath("manca/prova.pdf"), &error));
  EXPECT_TRUE(error.contains("manca/prova.pdf"));
}

// Both definitions are well formed and parse without a database; the fault appears when readData
// looks for the table or the column.
TEST_F(EngineFixture, MissingTableOrColumnIsAClearFailure) {
  const db::Connection cn(shell::cnRapp2000);
  const QByteArray noTable = R"({"source": {"table": "nonEsiste"}})";
  EXPECT_THROW(
      {
        try {
          // EXPECT_THROW checks the type of the exception but gives no access to it. The inner
          // catch reads the message and throws again, so that the outer check still sees the
          // error.
          report::readData(report::parseDefinition(noTable, "x.rpt"), cn);
        } catch (const report::Error& e) {
          EXPECT_TRUE(e.description().contains("nonEsiste"));
          throw;
        }
      },
      report::Error);
  const QByteArray noColumn =
      R"({"source": {"table": "provaStampa"}, "detail": {"height": 5, "items": [{"type": "field", "column": "Quota"}]}})";
  try {
    report::readData(report::parseDefinition(noColumn, "x.rpt"), cn);
    // Reached when readData does not throw; without this line the test would then pass without
    // having checked anything.
    ADD_FAILURE() << "la colonna mancante è passata";
  } catch (const report::Error& e) {
    EXPECT_TRUE(e.description().contains("Quota")) << e.what();
  }
}

TEST(ReportDefinition, MalformedDefinitionsAreRefusedWithTheirPlace) {
  // Each case pairs a faulty definition with a fragment its error must contain. A misspelt key
  // such as "detial" is refused rather than ignored, and a sum over "group" is refused in the
  // report footer, where no group is open.
  struct Case {
    const char* json;
    const char* says;
  } cases[] = {
      {"{", "Definizione di stampa non valida (caso.rpt)"},
      {"[]", "attesa un oggetto"},
      {R"({"detial": {}})", "chiave sconosciuta \"detial\""},
      {R"({"detail": {"height": 5, "items": [{"type": "immagine"}]}})", "tipo di elemento sconosciuto \"immagine\""},
      {R"({"detail": {"height": 5, "items": [{"type": "field"}]}})", "manca \"column\""},
      {R"({"detail": {"height": "5"}})", "\"height\" deve essere un numero"},
      {R"({"page": {"size": "A3"}})", "solo A4"},
      {R"({"page": {"margins": [1, 2]}})", "quattro numeri"},
      {R"({"source": {"table": "t", "order": ["a b c"]}})", "ordinamento non valido"},
      {R"({"reportFooter": {"items": [{"type": "sum", "column": "x", "over": "group"}]}})", "fuori dal gruppo"},
      {R"({"source": {"table": "t"}, "groups": [{"column": "g"}],
           "detail": {"items": [{"type": "sum", "column": "x", "group": "h"}]}})", "non è un gruppo"},
      {R"({"detail": {"items": [{"type": "text", "color": "verdino"}]}})", "colore non valido"},
      {R"({"detail": {"items": [{"type": "chart", "category": "c"}]}})", "manca \"value\""},
  };
  for (const Case& c : cases) {
    try {
      // Parsing alone must find the fault: no connection is passed, and table "t" does not have to
      // exist.
      report::parseDefinition(c.json, "caso.rpt");
      ADD_FAILURE() << "accettata: " << c.json;
    } catch (const report::Error& e) {
      // The fragments hold accented letters, so they are read explicitly as UTF-8. Looking for a
      // fragment leaves the rest of the message free to change.
      EXPECT_TRUE(e.description().contains(QString::fromUtf8(c.says))) << c.json << " -> " << e.what();
    }
  }
  // A definition file that is not there raises the same error type as a faulty one, so a caller
  // needs one catch for both.
  EXPECT_THROW(report::loadDefinition("/nessuna/cartella/cryNiente.rpt"), report::Error);
}

// One row laid out from a definition written here and rows made in memory.
report::Document one(const QByteArray& json, const QStringList& columns, const std::vector<QVector<QVariant>>& rows) {
  // Skips readData, so the table named in the definition is never opened. The values of each row
  // must follow the order of `columns`.
  report::Data data;
  data.columns = columns;
  data.rows = rows;
  return report::layout(report::parseDefinition(json, "caso.rpt"), data);
}

TEST(ReportLayout, FieldFormats) {
  // Each value is printed twice: the number with and without a format, the date in a short and a
  // long format. This shows what the format adds and what happens to a value it cannot read.
  const QByteArray json = R"({"source": {"table": "t"}, "detail": {"height": 5, "items": [
      {"type": "field", "column": "v", "format": "#,##0.00", "x": 0, "w": 30, "h": 5},
      {"type": "field", "column": "v", "x": 40, "w": 30, "h": 5},
      {"type": "field", "column": "d", "format": "dd/mm/yyyy", "x": 80, "w": 30, "h": 5},
      {"type": "field", "column": "d", "format": "dddd d mmmm yyyy", "x": 120, "w": 60, "h": 5}]}})";
  // With the number format 1234.565 becomes 1.234,57, and without it 1234,565. -0.004 rounds to
  // 0,00 with no minus sign. The text "12.5" is read as a number under the format but printed as
  // stored without one, and text that is not a date passes through unchanged.
  struct Case {
    QVariant v, d;
    const char* shows;
  } cases[] = {
      {1234.565, "2019-12-16", "1.234,57  1234,565  16/12/2019  lunedì 16 dicembre 2019"},
      {-0.004, "2019-12-16 10:23:45", "0,00  -0,004  16/12/2019  lunedì 16 dicembre 2019"},
      {QVariant(), QVariant(), ""},                            // nulls print nothing
      {"12.5", "non è una data", "12,50  12.5  non è una data  non è una data"},  // text stored as text
      {qlonglong(3), "1899-01-01", "3,00  3  01/01/1899  domenica 1 gennaio 1899"},
  };
  for (const Case& c : cases) {
    const report::Document doc = one(json, {"v", "d"}, {{c.v, c.d}});
    // Empty items add neither text nor blanks, so the row of nulls gives an empty page text.
    EXPECT_EQ(report::pageText(doc, 0).toStdString(), c.shows) << c.v.toString().toStdString();
  }
}

// A print sets the captions of the labels it names; the others keep their own text.
TEST(ReportLayout, NamedLabelsTakeThePrintsCaptions) {
  const QByteArray json = R"({"reportHeader": {"height": 10, "items": [
      {"type": "text", "name": "da", "text": "Label1", "x": 0, "w": 40, "h": 5},
      {"type": "text", "name": "tipin", "text": "Int", "x": 50, "w": 40, "h": 5},
      {"type": "text", "text": "Rivalutazione :", "x": 100, "w": 40, "h": 5}]}})";
  report::Definition def = report::parseDefinition(json, "caso.rpt");
  // Names match without regard to case, so "DA" sets the label "da". "nessuno" matches no label
  // and is passed over without an error; "tipin" is not in the list and keeps "Int". The
  // definition itself is changed, so this must come before the layout.
  report::setCaptions(def, {{"DA", "Dal : 10/06/2010"}, {"nessuno", "x"}});
  // The layout gets no columns and no rows: a report header made of fixed texts prints all the
  // same.
  EXPECT_EQ(report::pageText(report::layout(def, {}), 0).toStdString(), "Dal : 10/06/2010  Int  Rivalutazione :");
  // Only a text item has a name.
  EXPECT_THROW(report::parseDefinition(R"({"detail": {"items": [{"type": "field", "column": "c", "name": "n"}]}})",
                                       "caso.rpt"),
               report::Error);
}

TEST(ReportLayout, GroupOnANewPageAndGrowingText) {
  const QByteArray json = R"({"source": {"table": "t"},
      "reportHeader": {"height": 10, "items": [{"type": "text", "text": "Titolo", "w": 50, "h": 5}]},
      "groups": [{"column": "g", "newPage": true,
                  "header": {"height": 10, "items": [{"type": "field", "column": "g", "w": 20, "h": 5}]},
                  "footer": {"height": 10, "items": [{"type": "count", "over": "group", "x": 0, "w": 20, "h": 5},
                                                     {"type": "count", "over": "report", "x": 30, "w": 20, "h": 5}]}}],
      "detail": {"height": 6, "items": [{"type": "field", "column": "t", "w": 30, "h": 5, "canGrow": true}]}})";
  // Too long for the 30 mm field, so canGrow has to wrap it over several lines.
  const QString longText = "una nota lunga che non sta in trenta millimetri e va a capo più volte nella sua colonna";
  const report::Document doc = one(json, {"g", "t"}, {{"X", "breve"}, {"X", longText}, {"Y", "breve"}});
  ASSERT_EQ(doc.pages.size(), 2u);  // group Y starts a page; the first shares it with the report header
  // The wrapped note comes back as a single line of text, because it is one drawing operation. In
  // "2  3" the first figure counts group X, the second the whole report: 3 already stands on page
  // 1, before Y is printed, so it is not a running count.
  EXPECT_EQ(report::pageText(doc, 0).split('\n'), QStringList({"Titolo", "X", "breve", longText, "2  3"}));
  EXPECT_EQ(report::pageText(doc, 1).split('\n'), QStringList({"Y", "breve", "1  3"}));
  // The long note wraps and pushes the group footer down: margin 10, report header 10, group
  // header 10, one detail 6.
  const auto& ops = doc.pages[0].ops;
  // The six are the title, the group value, the two notes and the two counts, in printing order.
  // The check is fatal because the lines below index into the list.
  ASSERT_EQ(ops.size(), 6u);
  const report::Op& note = ops[3];
  EXPECT_TRUE(note.wrap);
  EXPECT_DOUBLE_EQ(note.rect.top(), 36.0);
  // More than 10 mm means that the 5 mm box has at least doubled.
  EXPECT_GT(note.rect.height(), 10.0);
  // The band grows as much as its text and keeps the gap under it. If the note were 20 mm high,
  // the band would be 21 and the footer would start at 36 + 21 = 57 mm.
  EXPECT_DOUBLE_EQ(ops[4].rect.top(), note.rect.top() + note.rect.height() + 1.0);  // 1 mm under the 5 mm box of 6
}

}  // namespace
