#pragma once
// A grid with the vocabulary the forms use (the hierarchical grid of the old program):
// Rows and Cols count the fixed (heading) row and column too; TextMatrix(row, col) reads and
// writes a cell's text exactly as given (some forms keep data in the grid); a column width
// of 0 twips hides the column (as does a width below one pixel, the old "width 1").
//
// The grid is a view over a model of its own (grid::GridModel) that keeps the rows of texts as
// they are given: a list made by a service is taken over at once (`fill`), kept in part
// (`keepRows`) or sorted (`Sort`) in one pass over its rows, with nothing made per cell.
//
// With a fixed row and a fixed column, the corner where they meet shows the text of cell (0, 0),
// as a heading ("Nr." over the row numbers); the fixed column is never narrower than it.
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
#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace grid {

class GridModel;
struct Elenco;
class RigheDaScrivere;

class FlexGrid : public QTableView {
  Q_OBJECT
 public:
  explicit FlexGrid(QWidget* parent = nullptr);

  int Rows() const;
  void setRows(int rows);
  int Cols() const;
  void setCols(int cols);
  int FixedRows() const;
  void setFixedRows(int n);  // 0 or 1
  int FixedCols() const;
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

  // Redraw: while false the cells are not painted as they are written, the body keeping its last
  // paint; set true again, the body is painted once as it then stands. The headings, frame and
  // scroll bars paint as they change, and the window beneath the grid is not painted again (as
  // QWidget::setUpdatesEnabled(true) on the grid itself would: all of it and what lies under it).
  bool Redraw() const;
  void setRedraw(bool redraw);

  int ColWidth(int col) const;  // twips
  void setColWidth(int col, int twips);  // the least width; 0 (or under a pixel) hides the column
  // The alignment of a column's cells below the fixed row, those added later too.
  void setColAlignment(int col, Qt::Alignment alignment);

  // Replaces every row below the fixed one with `rows`, one text per cell from column 0, at
  // once: the rows are taken over as they are (moved in, or copied row by row when given as a
  // constant), the columns fitted in one pass over their texts, and the views told once.
  // Rows() becomes FixedRows() + rows.size(); a row shorter than Cols() leaves its last cells
  // empty. Colours and fonts of the rows replaced go with them.
  void fill(std::vector<QStringList>&& rows);
  void fill(const std::vector<QStringList>& rows);
  // The same with the numbers the texts of some columns show (see Elenco.h): a sort on one of
  // those columns reads no text.
  void fillWithNumbers(Elenco&& list);
  void fillWithNumbers(const Elenco& list);
  // The same with rows whose texts are made only when needed (see RigheDaScrivere in Elenco.h):
  // the grid reads, sorts, filters and fits its columns exactly as if given every row's texts
  // (Elenco::righe), and `numbers` are those of Elenco::numeri.
  void fillLazily(std::shared_ptr<const RigheDaScrivere> rows, std::vector<std::vector<double>>&& numbers = {});
  // Keeps only the rows listed (grid row numbers below the fixed one), in the order listed, with
  // their texts and colours; the others go. One pass over the rows kept, none over their cells.
  void keepRows(const std::vector<int>& rows);
  // Rows written cell by cell as a list is read (setRows, setTextMatrix), their columns fitted
  // once when the list ends, as fill() fits them (the widest of their longest texts measured),
  // and not cell by cell: while a Lotto lives, a text written below the fixed row widens no
  // column and the views are not told of it; when the last one ends, the views are told of the
  // cells written meanwhile at once and their columns fitted to them.
  //   { const grid::FlexGrid::Lotto lotto(grid);  for (...) grid->setTextMatrix(r, c, t); }
  class Lotto {
   public:
    explicit Lotto(FlexGrid* grid);
    ~Lotto();
    Lotto(const Lotto&) = delete;
    Lotto& operator=(const Lotto&) = delete;

   private:
    FlexGrid* grid_;
  };
  // Adds a row whose cells are the tab-separated parts of `item` (at `index`, or last).
  void AddItem(const QString& item, int index = -1);
  void RemoveItem(int row);
  void Clear();  // empties every text, keeps the shape
  void clearColumn(int col);  // empties the column below the fixed row

  // Sorts the rows below the fixed ones on a column, as text (without regard to case) or as
  // Italian numbers (a text that is no number counts as 0), stably: rows of one key keep their
  // order. Each row's key is read once.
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
  // The cells of column `col` in rows `first` to `last` (those below the fixed row) made bold or
  // not at once: the column widens as setCellBold would widen it cell by cell, and the views are
  // told once.
  void setColumnBold(int col, int first, int last, bool bold = true);
  // The text colours of the cells of column `col` in rows `first` to `last`, `colore(row)` each,
  // set at once: the same as setCellForeColor cell by cell, the views told once.
  void setColumnForeColors(int col, int first, int last, const std::function<QColor(int row)>& colore);
  void setCellAlignment(int row, int col, Qt::Alignment alignment);  // the heading's cells too
  QColor CellBackColor(int row, int col) const;  // invalid when none was given
  QColor CellForeColor(int row, int col) const;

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
  void changeEvent(QEvent* e) override;
  bool event(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void updateGeometries() override;

 private:
  class PittoreCelle;  // its cells' painter
  int need(int row, int col) const;  // pixels the cell's text needs, margins included
  int margin() const;                // of a cell below the heading, both sides
  // Pixels a text of `cifre` characters of digits and ".,-/" may take at most in the grid's font.
  int larghezzaCifre(int cifre) const;
  int estimate(const QString& text, bool bold = false) const;  // pixels from its characters' widths; -1: unknown
  void fit(int row, int col);                // widens the column to the cell when needed
  void fit(int first, int last, int col);    // the same for the column's cells of rows first to last
  // Widens each to the widest of its longest texts (of the rows below the fixed one from
  // `fromRow` to `toRow`, grid numbers; all when not given).
  void fitColumns(int first, int last, int fromRow = -1, int toRow = -1);
  bool numericKeys(int col, std::vector<double>& keys) const;  // false: a text is no number
  void sortRows(int col, bool ascending, const std::vector<double>* numbers);
  void layoutNow();  // the rows laid out before the window's next paint
  void layoutOra();  // and now
  void colonnaRidimensionata(int col);  // a column's width changed: painted again before the next paint
  void colonneRidimensionateOra();      // the scroll bars set and the columns resized painted again
  void cornerChanged();  // the corner repainted, the fixed column widened to its text
  void paintCorner();    // the corner as a heading with the text of cell (0, 0)
  GridModel* model_;
  QWidget* corner_ = nullptr;  // the view's own corner button, painted by paintCorner
  std::vector<int> givenWidths_;  // pixels, by column below the fixed ones; 0: none given
  mutable std::vector<int> advances_;  // the grid font's advance of each character under 256
  mutable std::vector<int> boldAdvances_;  // the same in its bold form
  int mouseRow_ = 0;
  int mouseCol_ = 0;
  bool headingDblClick_ = false;
  bool doppioFatto_ = false;  // the view's own double-click signal came
  bool layoutAsked_ = false;  // the layout's event is on its way
  QPointer<QWidget> finestra_;  // the window watched for its paints while it is
  std::vector<int> colonneRidimensionate_;  // the columns resized since, to be painted again
  int lotti_ = 0;             // Lotto alive
  int lottoDa_ = -1, lottoA_ = -1;  // the rows written meanwhile (grid numbers), -1: none
  int lottoColDa_ = -1, lottoColA_ = -1;  // and their columns
};

}  // namespace grid
