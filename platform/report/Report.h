#pragma once
// The band-report engine behind every print of the program.
//
// A report is a definition file read at run time (JSON; its format is described in
// docs/reports.md) and the rows of one staging table of the report database. The engine
// lays the rows out on A4 pages once, into a Document, and the Document is then drawn in
// as many ways as needed: the preview window, the printer, a PDF file, plain text (tests).
//
//   report::Definition def = report::loadDefinition(folder.filePath("cryMovProd.rpt"));
//   report::Data rows = report::readData(def, db::Connection("cnRapp2000"));
//   report::Document doc = report::layout(def, rows);
//   report::writePdf(doc, "/tmp/movimenti.pdf");
//
// Every failure (a missing or malformed file, a table or column the definition names and the
// database lacks) is thrown as report::Error with an Italian description.
//
// Worked example of the page arithmetic (all lengths in millimetres): an A4 portrait page,
// margins 10, a report header 30, a page header 20, a page footer 10, details 10 high.
// Page 1 starts its body at 10 + 30 + 20 = 60 and the page footer sits at 297 - 10 - 10 = 277,
// so page 1 holds (277 - 60) / 10 = 21 details; every later page starts at 10 + 20 = 30 and
// holds (277 - 30) / 10 = 24 (a band that does not fit whole goes to the next page).
#include <QColor>
#include <QFont>
#include <QImage>
#include <QMap>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <stdexcept>
#include <vector>

#include "platform/db/Db.h"

class QPainter;
class QPrinter;

namespace report {

class Error : public std::runtime_error {
 public:
  explicit Error(const QString& description)
      : std::runtime_error(description.toStdString()), description_(description) {}
  const QString& description() const { return description_; }

 private:
  QString description_;
};

// ---- definition ---------------------------------------------------------------------------

struct Font {
  QString family = QStringLiteral("DejaVu Sans");
  double size = 8.0;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;

  bool operator==(const Font&) const = default;
  QFont toQFont() const;  // the Qt font of the family, size and style
};

enum class ItemKind { Text, Field, Sum, Count, Average, Picture, Line, Box, PageNumber, Chart };
// Which rows an aggregate or a chart covers: the whole report, or one group (the band's own
// group, or the level named by `group`).
enum class Over { Report, Group };
enum class ChartKind { Pie, Bar };

struct Item {
  ItemKind kind = ItemKind::Text;
  QRectF rect;            // mm, from the left margin and the top of the band
  QString text;           // Text; PageNumber: "Pagina {pagina} di {pagine}"
  QString name;           // Text: the name a print gives its caption by (setCaptions)
  QString column;         // Field, Sum, Count, Average, Picture
  QString format;         // "#,##0.00" (numbers) or "dd/mm/yyyy" (dates); empty: as stored
  Font font;
  int align = 0;          // Qt::Alignment flags
  QColor color = Qt::black;
  QColor fill;            // Box: invalid means none
  double lineWidth = 0.2; // mm, Line and Box
  bool canGrow = false;   // Text and Field: wrap words and make the band taller when needed
  Over over = Over::Report;
  bool overGiven = false;
  QString group;          // the group column an aggregate or chart covers (Over::Group)
  // Chart
  ChartKind chart = ChartKind::Pie;
  QString category;       // column of the category labels
  QStringList values;     // value columns: one series each (a pie uses the first)
  QStringList series;     // series names for the legend of a bar chart
  bool legend = true;
};

// One section of a band; a band may have several (printed one after the other).
struct Section {
  double height = 0;  // mm
  bool newPageBefore = false;
  bool newPageAfter = false;
  std::vector<Item> items;
};
using Band = std::vector<Section>;

struct Group {
  QString column;
  bool newPage = false;       // every group after the first starts a page
  bool repeatHeader = false;  // the header is printed again on a page the group goes on to
  Band header;
  Band footer;
};

struct SortKey {
  QString column;
  bool descending = false;
};

struct Definition {
  QString path;               // the file it was read from
  QString title;
  bool landscape = false;
  QMarginsF margins{10, 10, 10, 10};  // mm
  Font font;
  QString table;              // empty: a report without rows
  std::vector<SortKey> order; // empty: the order the rows were written in
  Band reportHeader, pageHeader, detail, pageFooter, reportFooter;
  std::vector<Group> groups;  // outermost first

  QSizeF pageSize() const;    // mm: 210 x 297, or 297 x 210 in landscape
};

// Reads a definition file; throws Error when it is missing, unreadable or malformed.
Definition loadDefinition(const QString& path);
// The same from the text of a definition (`origin` names it in messages).
Definition parseDefinition(const QByteArray& json, const QString& origin);

// Gives the text items named in `captions` (names compared without regard to case) the text
// the print sets, as a print sets the labels of its header before it shows the report:
//   {"type": "text", "name": "da", "text": "Label1", ...}  +  {{"da", "Dal : 10/06/2010"}}
// A name the definition lacks changes nothing; an item not named keeps its own text.
void setCaptions(Definition& def, const QMap<QString, QString>& captions);

// ---- data -----------------------------------------------------------------------------------

struct Data {
  QStringList columns;                 // as stored
  std::vector<QVector<QVariant>> rows;
  int column(const QString& name) const;  // ignores case; -1 when missing
};

// The rows of the definition's staging table in its order. Throws Error when the table or a
// column the definition uses is missing.
Data readData(const Definition& def, const db::Connection& cn);

// ---- laid-out document --------------------------------------------------------------------

struct ChartData {
  ChartKind kind = ChartKind::Pie;
  QString title;
  QString format = QStringLiteral("#,##0.00");
  QStringList categories;
  QStringList series;
  std::vector<std::vector<double>> values;  // [series][category]
  bool legend = true;
};

// One thing drawn on a page, at page coordinates in mm.
struct Op {
  enum Kind { Text, Line, Box, Picture, Chart };
  Kind kind = Text;
  QRectF rect;
  QString text;        // Text; Picture: the file name
  Font font;
  int align = 0;
  QColor color = Qt::black;
  QColor fill;
  double lineWidth = 0.2;
  bool wrap = false;
  QImage image;
  ChartData chart;
};

struct Page {
  std::vector<Op> ops;
};

struct Document {
  QString title;
  bool landscape = false;
  QSizeF pageSize{210, 297};  // mm
  std::vector<Page> pages;     // at least one
};

// Lays the rows out on pages. Throws Error when an item names a column the data lacks.
Document layout(const Definition& def, const Data& data);
// Definition file + staging table -> document.
Document build(const QString& definitionPath, const db::Connection& cn);

// ---- outputs --------------------------------------------------------------------------------

// Draws one page with its top left corner at the painter's origin, in the units of the
// painter's device (its resolution turns millimetres and points into device pixels).
void paintPage(const Document& doc, int page, QPainter& painter);
// One page as a picture at `dpi` (the preview): the page as the PDF draws it, scaled down, so
// that every text takes the room it takes on paper at any zoom.
QImage pageImage(const Document& doc, int page, double dpi);
// Writes every page to a PDF file; false (with *error) when the file cannot be written.
bool writePdf(const Document& doc, const QString& path, QString* error = nullptr);
// Prints the pages the printer's settings ask for (all by default); false when it cannot start.
bool print(const Document& doc, QPrinter& printer);
// A text that does not show whole where it is drawn: longer or taller than its box, which cuts it
// at its edge (a field too narrow for "Beta Asset Management" shows "Beta Asset Managem"), or
// reaching off the paper.
struct CutText {
  int page = 0;   // from 0
  QString text;
  QRectF box;     // mm, on the page
  QSizeF needed;  // mm: the width and height the text takes
};
// The texts of the document that its PDF shows cut, measured as writePdf draws them; empty when
// every text shows whole, inside its box and on the paper.
std::vector<CutText> cutTexts(const Document& doc);
// The text of one page, a line per row of items (same top), items left to right separated by
// two blanks; a picture shows as "[immagine: file]", a chart as its figures.
QString pageText(const Document& doc, int page);
// Every page, each under a line "=== Pagina n di m ===".
QString toText(const Document& doc);

}  // namespace report
