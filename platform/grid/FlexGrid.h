#pragma once
// A grid with the vocabulary the forms use (the hierarchical grid of the old program):
// Rows and Cols count the fixed (heading) row and column too; TextMatrix(row, col) reads and
// writes a cell's text exactly as given (some forms keep data in the grid); a column width
// of 0 twips hides the column (as does a width below one pixel, the old "width 1").
//
// A visible column is never narrower than its heading, and grows to its texts: a width given
// in twips is the least width (the old fonts were narrower than today's, so the widths of the
// old design would cut "Cod.com." to "od.com" and "MN" to "..."). A long text (a note kept in a
// narrow column) widens its column to three times the width given at most, and only its first
// line counts.
//
//   grid->setRows(1); grid->setCols(3);
//   grid->setTextMatrix(0, 0, "Codice");                   // the heading row
//   grid->AddItem("12\tRossi\t1.234,56");                  // a new last row, cells split on tabs
//   grid->TextMatrix(1, 1)                                 // -> "Rossi"
#include <QColor>
#include <QStringList>
#include <QTableWidget>
#include <utility>
#include <vector>

namespace grid {

class FlexGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit FlexGrid(QWidget* parent = nullptr);

  int Rows() const;
  void setRows(int rows);
  int Cols() const;
  void setCols(int cols);
  int FixedRows() const { return fixedRows_; }
  void setFixedRows(int n);  // 0 or 1
  int FixedCols() const { return fixedCols_; }
  void setFixedCols(int n);  // 0 or 1

  QString TextMatrix(int row, int col) const;
  void setTextMatrix(int row, int col, const QString& text);

  int Row() const;  // current row (FixedRows when none is current)
  void setRow(int row);
  int Col() const;
  void setCol(int col);
  QString Text() const { return TextMatrix(Row(), Col()); }
  int TopRow() const;
  void setTopRow(int row);

  int ColWidth(int col) const;  // twips
  void setColWidth(int col, int twips);  // the least width; 0 (or under a pixel) hides the column
  void setColAlignment(int col, Qt::Alignment alignment);

  // Replaces every row below the fixed one with `rows`, one text per cell from column 0, at
  // once: the grid is resized and its columns fitted once, and drawn once at the end (a list of
  // 10,000 rows fills in a fraction of the time cell by cell takes). Rows() becomes
  // FixedRows() + rows.size(); a row shorter than Cols() leaves its last cells empty.
  void fill(const std::vector<QStringList>& rows);
  // Adds a row whose cells are the tab-separated parts of `item` (at `index`, or last).
  void AddItem(const QString& item, int index = -1);
  void RemoveItem(int row);
  void Clear();  // empties every text, keeps the shape

  // Sorts the rows below the fixed ones on a column, as text or as Italian numbers.
  void Sort(int col, bool ascending = true, bool numeric = false);
  // The sort of a double click on a heading: as numbers when every cell of the column reads as
  // one, else as text; ascending, or descending when `tag` holds this column's number (`tag`
  // then becomes "0", else the column's number); column 0 is then numbered 1, 2, 3 ...
  void sortByHeading(int col, QString& tag);
  // Column 0 of the rows below the heading numbered 1, 2, 3 ...
  void renumber();
  // The heading row: the grid gets one column per heading, each with its text and least width
  // (twips; 1 hides the column).
  void setHeadings(const std::vector<std::pair<QString, int>>& headings);

  void setCellBackColor(int row, int col, const QColor& c);
  void setRowBackColor(int row, const QColor& c);
  void setCellForeColor(int row, int col, const QColor& c);
  void setCellBold(int row, int col, bool bold);

  // A double click on a heading emits DblClick too, with MouseRow 0 (off by default: the
  // windows that read Row() on a double click would take the current row).
  void setHeadingDblClick(bool on) { headingDblClick_ = on; }
  // The row and column of the last click (the grid's MouseRow/MouseCol).
  int MouseRow() const { return mouseRow_; }
  int MouseCol() const { return mouseCol_; }

 signals:
  void Click();
  void DblClick();
  void RowColChange();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  QTableWidgetItem* itemAt(int row, int col, bool create) const;
  int textWidth(int row, int col) const;  // pixels the cell's text needs, margins included
  void fit(int row, int col);             // widens the column to the cell when needed
  std::vector<int> givenWidths_;  // pixels, by column below the fixed ones; 0: none given
  int fixedRows_ = 1;
  int fixedCols_ = 0;
  int mouseRow_ = 0;
  int mouseCol_ = 0;
  bool headingDblClick_ = false;
  bool doppioFatto_ = false;  // the view's own double-click signal came
};

}  // namespace grid
