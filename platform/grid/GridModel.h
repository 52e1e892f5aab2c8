#pragma once
// The texts of a grid::FlexGrid and the looks of the cells given one, as one table model.
//
// Rows and columns are the grid's: they count the fixed (heading) row and the fixed column. The
// heading row is the model's horizontal header, the fixed column its vertical header, and the
// rest its cells: grid cell (r, c) is model cell (r - fixedRows, c - fixedCols). The corner of
// the fixed row and the fixed column (grid cell (0, 0) with both) is neither: its text is kept
// with the heading row's, and the views are told of it by cornerChanged().
//
// A row is kept as it is given, one QStringList holding its cells from grid column 0 on (a short
// row has its last cells empty), so that the rows a service made are taken over at once, without
// a copy of their texts. Colours, bold and alignment are kept only for the cells given one, beside
// their row, so that they move with it when rows are sorted, inserted, removed or kept.
//
//   GridModel m;                       // 1 fixed row, 0 fixed columns
//   m.setCols(3);
//   m.setText(0, 1, "Nome");           // the heading of column 1
//   m.adopt({{"1", "Rossi"}, {"2", "Bianchi", "12,00"}});
//   m.text(2, 1)                       // -> "Bianchi"; m.rows() -> 3
//   m.keep({2});                       // only the row of Bianchi stays: m.text(1, 1) -> "Bianchi"
#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <algorithm>

#include "platform/grid/Elenco.h"
#include <memory>
#include <vector>

namespace grid {

// What a cell looks like beyond its text; invalid colours and no alignment stand for "as the grid".
struct CellLook {
  int col = 0;
  QColor back;
  QColor fore;
  Qt::Alignment alignment;
  bool bold = false;
};

class GridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit GridModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The shape, in the grid's rows and columns.
  int rows() const { return fixedRows_ + static_cast<int>(rows_.size()); }
  int cols() const { return cols_; }
  int fixedRows() const { return fixedRows_; }
  int fixedCols() const { return fixedCols_; }
  void setFixed(int fixedRows, int fixedCols);  // keeps rows() and cols()
  void setRows(int rows);  // adds empty rows at the end, or drops the last ones
  void setCols(int cols);  // a dropped column loses its texts and looks

  // A cell's text, the corner's too (kept as written, also while the column is not fixed); empty
  // outside the grid.
  const QString& text(int row, int col) const;
  // The text of the i-th row below the fixed one (0 the first) in grid column `col`.
  const QString& at(int i, int col) const;
  int dataRowCount() const { return static_cast<int>(rows_.size()); }
  bool setText(int row, int col, const QString& text);  // false: no such cell
  // The same without telling the views: the caller tells them of the cells it wrote, at once,
  // with changedCells().
  bool setTextUntold(int row, int col, const QString& text);
  // Tells the views that the cells of rows first to last (grid rows below the fixed one) and
  // columns firstCol to lastCol changed, with one signal.
  void changedCells(int first, int last, int firstCol, int lastCol);
  // Column `col` of every row below the fixed one: `textOf(i)` for the i-th of them. The views are
  // told only when a text changed.
  // Writes the numbers 1, 2, 3... down a column. The numbers are made once and shared by every
  // grid numbered so far: a row reads its number without a text of its own being written, so
  // that numbering the rows anew after a sort costs no row a copy.
  void numberRows(int col);

  // Column `col` of the rows below the fixed one read as Italian numbers (text::parseNumber), a
  // key a row in the rows' order, NaN where the text is no number. Each text is read once, when a
  // sort first asks for its column, or never: the service that made the rows may give, beside
  // them, the number each text of a column shows (`adopt`), which is then the column's keys.
  // `allNumbers` reads a column only up to its first text that is no number (a column of names or
  // dates costs its first text). Keys follow their rows when rows are sorted or kept, a text
  // written reads its key anew, and other changes read the column again when next asked for.
  //   m.adopt({{"1", "1.234,5"}, {"2", "n.d."}});
  //   m.allNumbers(1)          // -> false, from the first row that is no number
  //   m.numberKeys(1)          // -> {1234.5, NaN} (read now);  m.notNumbers(1) -> 1
  //   m.adopt({{"1", "1.234,5"}, {"2", "7"}}, {{}, {1234.5, 7}});   // column 1 given: read never
  std::vector<double> numberKeys(int col) const;
  int notNumbers(int col) const;  // the rows whose text in `col` is no number
  bool allNumbers(int col) const;  // every text of the column below the fixed one is a number
  template <class F>
  void setColumn(int col, F textOf);

  const CellLook* look(int row, int col) const;  // nullptr: none given
  // Changes the look of a cell (created as needed) through `change(CellLook&)`.
  template <class F>
  bool changeLook(int row, int col, F change);
  // The same for column `col` of the rows first to last below the fixed one (grid rows), the views
  // told once: false when the span holds no such cell.
  template <class F>
  bool changeColumnLook(int col, int first, int last, F change);
  // The same with the grid row of each cell: `change(row, CellLook&)`.
  template <class F>
  bool changeColumnLookByRow(int col, int first, int last, F change);
  Qt::Alignment colAlignment(int col) const;
  void setColAlignment(int col, Qt::Alignment alignment);  // the rows below the fixed one

  // The rows below the fixed one: replaced at once (looks dropped), added, removed.
  const std::vector<CellLook>* rowLooks(int i) const { return looks_[i].get(); }  // of the i-th row
  // `numbers[c]`, when it holds one number a row, is what the texts of column c show (as
  // text::parseNumber reads each back, NaN where it is no number); a column given none is read
  // from its texts when a sort needs it.
  void adopt(std::vector<QStringList>&& rows, std::vector<std::vector<double>>&& numbers = {});
  // The same with rows whose texts are made when first read (see RigheDaScrivere): each row keeps
  // its texts once made. Whatever changes the rows' shape beyond their order (setCols, clearTexts)
  // makes every row's texts first.
  void adoptLazy(std::shared_ptr<const RigheDaScrivere> source, std::vector<std::vector<double>>&& numbers = {});
  // The text of the i-th row below the fixed one in grid column `col`, as at() gives it, without
  // keeping it: a row whose texts are not made yet has only this one made, into `scratch`.
  const QString& peek(int i, int col, QString& scratch) const;
  // The source of the rows whose texts are still to make, and whether the i-th row is one of them.
  const RigheDaScrivere* source() const { return source_.get(); }
  bool toMake(int i) const { return !pending_.empty() && pending_[i] >= 0; }
  void insertRow(int at, QStringList cells);  // `at` counts from the first row below the fixed one
  void removeRow(int at);
  // Keeps only the rows listed (indices from the first row below the fixed one), in their order.
  // Every row listed in its own order changes nothing, and the views are not told.
  void keep(const std::vector<int>& rows);
  // Puts the rows in the order given: row i becomes the row that was `order[i]`. What is current
  // or selected stays on its row number.
  void reorder(const std::vector<int>& order);
  void clearTexts();  // every text, the heading's too; looks kept

 signals:
  // The text of the corner of the fixed row and column changed (written or cleared).
  void cornerChanged();

 private:
  using Looks = std::vector<CellLook>;
  const QString& cell(const QStringList& row, int col) const;
  // The i-th row below the fixed one, its texts made first when they are still to make.
  const QStringList& row(size_t i) const {
    if (!pending_.empty() && pending_[i] >= 0) make(i);
    return rows_[i];
  }
  QStringList& rowToWrite(size_t i) {
    row(i);
    return rows_[i];
  }
  void make(size_t i) const;
  void makeAll() const;
  void dropSource();  // every row's texts made, or none pending: the source is let go
  void put(QStringList& row, int col, const QString& text) const;
  static const CellLook* find(const Looks* looks, int col);
  Looks* looksOf(int row, bool create);  // nullptr: no such row, or none and not created
  CellLook& lookMade(int row, int col);   // the look of a cell of the grid, created as needed
  void changed(int row, int col);
  void changedRows(int first, int last, int col);  // grid rows below the fixed one
  void unnumber();          // the numbered column's numbers written into its rows
  void dropKeys() {
    keys_.clear();
    ids_.clear();
  }
  struct ColumnKeys {
    std::vector<double> byId;  // by the rows' ids_; empty while `mixed`
    int bad = -1;              // the rows held whose text is no number; -1: not counted yet
    bool mixed = false;        // only known to hold a text that is no number: keys not read
  };
  // Read when not yet read; `untilText` stops at the first text that is no number, leaving the
  // column `mixed` (and a column known mixed is not read again).
  ColumnKeys& columnKeys(int col, bool untilText = false) const;
  void startKeys() const;                 // keys_ and ids_ made for the rows held
  void forgetKeys(int col) {
    if (col < static_cast<int>(keys_.size())) keys_[col].reset();
  }
  template <class T>
  static void permute(std::vector<T>& v, const std::vector<int>& order);  // v[i] = old v[order[i]]
  QVariant lookData(const CellLook* look, int col, bool heading, int role) const;

  int fixedRows_ = 1;
  int fixedCols_ = 0;
  int cols_ = 0;
  QStringList heading_;
  Looks headingLooks_;
  mutable std::vector<QStringList> rows_;  // a row still to make is empty (see pending_)
  // The rows' source while some of their texts are still to make, and beside rows_ the row of the
  // source each row's texts are to be made from (-1: made); both empty once none is left.
  mutable std::shared_ptr<const RigheDaScrivere> source_;
  mutable std::vector<int> pending_;
  mutable size_t toMake_ = 0;
  std::vector<std::unique_ptr<Looks>> looks_;  // beside rows_; nullptr: none given in the row
  std::vector<Qt::Alignment> colAlignment_;    // by column
  // The numbered column: beside rows_ while one is numbered, k > 0 shows the number k in place of
  // the row's own text, 0 the row's own text (a row added or written since).
  int numberedCol_ = -1;
  std::vector<int> numbered_;
  // The keys of each column (nullptr: not read yet) and, beside rows_ while any is read, each
  // row's place in them: a sort or a keep moves the places, not the keys.
  mutable std::vector<std::unique_ptr<ColumnKeys>> keys_;
  mutable std::vector<int> ids_;
};

template <class F>
void GridModel::setColumn(int col, F textOf) {
  if (col < 0 || col >= cols_ || rows_.empty()) return;
  // A row is written only where its text changes: a row shared with the list it came from is
  // then not copied for nothing (a list numbered anew in its own order keeps every row as it is).
  if (col == numberedCol_) unnumber();
  bool any = false;
  for (size_t i = 0; i < rows_.size(); ++i) {
    const QString t = textOf(static_cast<int>(i));
    if (cell(row(i), col) == t) continue;
    put(rowToWrite(i), col, t);
    any = true;
  }
  if (any) {
    forgetKeys(col);
    changed(-1, col);
  }
}

template <class F>
bool GridModel::changeLook(int row, int col, F change) {
  if (row < 0 || col < 0 || row >= rows() || col >= cols_ || (row < fixedRows_ && col < fixedCols_)) return false;
  change(lookMade(row, col));
  changed(row, col);
  return true;
}

template <class F>
bool GridModel::changeColumnLook(int col, int first, int last, F change) {
  return changeColumnLookByRow(col, first, last, [&change](int, CellLook& l) { change(l); });
}

template <class F>
bool GridModel::changeColumnLookByRow(int col, int first, int last, F change) {
  first = std::max(first, fixedRows_);
  last = std::min(last, rows() - 1);
  if (col < 0 || col >= cols_ || first > last) return false;
  for (int r = first; r <= last; ++r) change(r, lookMade(r, col));
  changedRows(first, last, col);
  return true;
}

}  // namespace grid
