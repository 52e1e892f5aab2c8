#include "platform/grid/FlexGrid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <algorithm>

#include "platform/screen/Screen.h"
#include "platform/text/Text.h"

namespace grid {

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  verticalHeader()->setVisible(false);
  verticalHeader()->setDefaultSectionSize(20);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setStretchLastSection(false);
  setColumnCount(2);
  setRowCount(1);
  connect(this, &QTableWidget::cellClicked, this, [this](int r, int c) {
    mouseRow_ = r + fixedRows_;
    mouseCol_ = c + fixedCols_;
    emit Click();
  });
  connect(this, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) {
    doppioFatto_ = true;
    mouseRow_ = r + fixedRows_;
    mouseCol_ = c + fixedCols_;
    emit DblClick();
  });
  connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int c) {
    if (!headingDblClick_) return;
    mouseRow_ = 0;
    mouseCol_ = c + fixedCols_;
    emit DblClick();
  });
  connect(this, &QTableWidget::currentCellChanged, this, [this](int, int, int, int) { emit RowColChange(); });
}

int FlexGrid::Rows() const { return rowCount() + fixedRows_; }
void FlexGrid::setRows(int rows) { setRowCount(std::max(0, rows - fixedRows_)); }
int FlexGrid::Cols() const { return columnCount() + fixedCols_; }
void FlexGrid::setCols(int cols) { setColumnCount(std::max(0, cols - fixedCols_)); }

void FlexGrid::setFixedRows(int n) {
  n = std::clamp(n, 0, 1);
  if (n == fixedRows_) return;
  const int rows = Rows();
  fixedRows_ = n;
  horizontalHeader()->setVisible(n == 1);
  setRows(rows);
}

void FlexGrid::setFixedCols(int n) {
  n = std::clamp(n, 0, 1);
  if (n == fixedCols_) return;
  const int cols = Cols();
  fixedCols_ = n;
  verticalHeader()->setVisible(n == 1);
  setCols(cols);
}

QTableWidgetItem* FlexGrid::itemAt(int row, int col, bool create) const {
  auto* self = const_cast<FlexGrid*>(this);
  if (row < 0 || col < 0 || row >= Rows() || col >= Cols()) return nullptr;
  if (row < fixedRows_ && col < fixedCols_) return nullptr;  // the corner cell
  if (row < fixedRows_) {
    QTableWidgetItem* it = horizontalHeaderItem(col - fixedCols_);
    if (!it && create) {
      it = new QTableWidgetItem(QString());
      self->setHorizontalHeaderItem(col - fixedCols_, it);
    }
    return it;
  }
  if (col < fixedCols_) {
    QTableWidgetItem* it = verticalHeaderItem(row - fixedRows_);
    if (!it && create) {
      it = new QTableWidgetItem(QString());
      self->setVerticalHeaderItem(row - fixedRows_, it);
    }
    return it;
  }
  QTableWidgetItem* it = item(row - fixedRows_, col - fixedCols_);
  if (!it && create) {
    it = new QTableWidgetItem(QString());
    self->setItem(row - fixedRows_, col - fixedCols_, it);
  }
  return it;
}

QString FlexGrid::TextMatrix(int row, int col) const {
  const QTableWidgetItem* it = itemAt(row, col, false);
  return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
  if (QTableWidgetItem* it = itemAt(row, col, true)) {
    it->setText(text);
    fit(row, col);
  }
}

int FlexGrid::textWidth(int row, int col) const {
  const QTableWidgetItem* it = itemAt(row, col, false);
  if (!it || it->text().isEmpty()) return 0;
  const QVariant font = it->data(Qt::FontRole);
  const bool heading = row < fixedRows_;
  const QFontMetrics fm = font.isValid() ? QFontMetrics(font.value<QFont>())
                                         : (heading ? horizontalHeader()->fontMetrics() : fontMetrics());
  if (heading)
    return fm.horizontalAdvance(it->text()) +
           2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader()) + 4;
  const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
  const int c = col - fixedCols_;
  const int given = c < int(givenWidths_.size()) ? givenWidths_[c] : 0;
  const int need = fm.horizontalAdvance(it->text().section('\n', 0, 0)) + margin;
  return given > 0 ? std::min(need, 3 * given) : need;
}

void FlexGrid::fit(int row, int col) {
  const int c = col - fixedCols_;
  if (c < 0 || isColumnHidden(c)) return;
  const int need = textWidth(row, col);
  if (need > columnWidth(c)) setColumnWidth(c, need);
}

int FlexGrid::Row() const { return currentRow() < 0 ? fixedRows_ : currentRow() + fixedRows_; }
void FlexGrid::setRow(int row) {
  if (row < fixedRows_ || row >= Rows()) return;
  setCurrentCell(row - fixedRows_, std::max(0, currentColumn()));
}
int FlexGrid::Col() const { return currentColumn() < 0 ? fixedCols_ : currentColumn() + fixedCols_; }
void FlexGrid::setCol(int col) {
  if (col < fixedCols_ || col >= Cols()) return;
  setCurrentCell(std::max(0, currentRow()), col - fixedCols_);
}
int FlexGrid::TopRow() const { return rowAt(0) < 0 ? fixedRows_ : rowAt(0) + fixedRows_; }
void FlexGrid::setTopRow(int row) {
  if (row < fixedRows_ || row >= Rows()) return;
  scrollToItem(itemAt(row, fixedCols_, true), QAbstractItemView::PositionAtTop);
}

int FlexGrid::ColWidth(int col) const {
  if (col < fixedCols_) return screen::pixelsToTwips(verticalHeader()->width());
  const int c = col - fixedCols_;
  return isColumnHidden(c) ? 0 : screen::pixelsToTwips(columnWidth(c));
}

void FlexGrid::setColWidth(int col, int twips) {
  if (col < fixedCols_) return;
  const int c = col - fixedCols_;
  if (twips <= 0) {
    setColumnHidden(c, true);
    return;
  }
  const int pixels = screen::twipsToPixels(twips);
  if (c >= int(givenWidths_.size())) givenWidths_.resize(c + 1, 0);
  givenWidths_[c] = pixels;
  setColumnHidden(c, pixels == 0);
  if (pixels == 0) return;
  setColumnWidth(c, pixels);
  for (int r = 0; r < Rows(); ++r) fit(r, col);
}

void FlexGrid::setColAlignment(int col, Qt::Alignment alignment) {
  for (int r = fixedRows_; r < Rows(); ++r)
    if (QTableWidgetItem* it = itemAt(r, col, true)) it->setTextAlignment(alignment | Qt::AlignVCenter);
}

void FlexGrid::AddItem(const QString& itemText, int index) {
  const int at = (index < fixedRows_ || index > Rows()) ? Rows() : index;
  insertRow(at - fixedRows_);
  const QStringList parts = itemText.split('\t');
  for (int c = 0; c < parts.size() && c < Cols(); ++c) setTextMatrix(at, c, parts[c]);
}

// A double click on a cell is the grid's DblClick even when the click before it refilled the
// grid (the view's own signal, which comes otherwise, needs the cell pressed to outlive the click).
void FlexGrid::mouseDoubleClickEvent(QMouseEvent* e) {
  doppioFatto_ = false;
  QPointer<FlexGrid> vivo(this);
  QTableWidget::mouseDoubleClickEvent(e);
  if (!vivo || doppioFatto_ || e->button() != Qt::LeftButton) return;
  const QModelIndex i = indexAt(e->position().toPoint());
  if (!i.isValid()) return;
  mouseRow_ = i.row() + fixedRows_;
  mouseCol_ = i.column() + fixedCols_;
  emit DblClick();
}

void FlexGrid::fill(const std::vector<QStringList>& rows) {
  const bool updates = updatesEnabled();
  setUpdatesEnabled(false);
  setRowCount(0);
  setRowCount(static_cast<int>(rows.size()));
  const int cols = Cols();
  std::vector<int> longest(cols, -1);  // per column, the row of its longest text
  {
    QAbstractItemModel* m = model();
    const QSignalBlocker quiet(m);
    for (int r = 0; r < int(rows.size()); ++r) {
      const QStringList& cells = rows[r];
      for (int c = 0; c < cells.size() && c < cols; ++c) {
        if (cells[c].isEmpty()) continue;
        if (c < fixedCols_) setVerticalHeaderItem(r, new QTableWidgetItem(cells[c]));
        else setItem(r, c - fixedCols_, new QTableWidgetItem(cells[c]));
        if (longest[c] < 0 || cells[c].size() > rows[longest[c]][c].size()) longest[c] = r;
      }
    }
  }
  if (!rows.empty()) emit model()->dataChanged(model()->index(0, 0), model()->index(rowCount() - 1, columnCount() - 1));
  // A column is fitted to the widest of its longest texts (the texts of a column differ in
  // width little beyond their length), measured in the grid's font, which the filled cells use.
  const QFontMetrics fm = fontMetrics();
  for (int c = fixedCols_; c < cols; ++c) {
    if (longest[c] < 0 || isColumnHidden(c - fixedCols_)) continue;
    const int length = rows[longest[c]][c].size();
    int widest = longest[c], width = -1;
    for (int r = 0; r < int(rows.size()); ++r) {
      if (c >= rows[r].size() || rows[r][c].size() < length - 1) continue;
      const int w = fm.horizontalAdvance(rows[r][c]);
      if (w > width) {
        width = w;
        widest = r;
      }
    }
    fit(widest + fixedRows_, c);
  }
  setUpdatesEnabled(updates);
}

void FlexGrid::RemoveItem(int row) {
  if (row < fixedRows_ || row >= Rows()) return;
  removeRow(row - fixedRows_);
}

void FlexGrid::Clear() {
  for (int r = 0; r < Rows(); ++r)
    for (int c = 0; c < Cols(); ++c)
      if (QTableWidgetItem* it = itemAt(r, c, false)) it->setText(QString());
}

void FlexGrid::Sort(int col, bool ascending, bool numeric) {
  const int n = rowCount();
  const int cols = columnCount();
  std::vector<std::vector<QTableWidgetItem*>> rows(n);
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < cols; ++c) rows[r].push_back(takeItem(r, c));
  const int key = col - fixedCols_;
  auto textOf = [&](const std::vector<QTableWidgetItem*>& row) {
    return key >= 0 && key < cols && row[key] ? row[key]->text() : QString();
  };
  std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
    bool less;
    if (numeric) {
      const double x = text::parseNumber(textOf(a)), y = text::parseNumber(textOf(b));
      less = ascending ? x < y : y < x;
    } else {
      const int cmp = QString::compare(textOf(a), textOf(b), Qt::CaseInsensitive);
      less = ascending ? cmp < 0 : cmp > 0;
    }
    return less;
  });
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < cols; ++c) setItem(r, c, rows[r][c]);
}

void FlexGrid::sortByHeading(int col, QString& tag) {
  bool numeric = true;
  for (int r = fixedRows_; r < Rows() && numeric; ++r) numeric = text::isNumeric(TextMatrix(r, col));
  const QString number = QString::number(col);
  const bool descending = tag == number;
  Sort(col, !descending, numeric);
  tag = descending ? QString("0") : number;
  renumber();
}

void FlexGrid::renumber() {
  for (int r = fixedRows_; r < Rows(); ++r) setTextMatrix(r, 0, QString::number(r - fixedRows_ + 1));
}

void FlexGrid::setHeadings(const std::vector<std::pair<QString, int>>& headings) {
  setCols(static_cast<int>(headings.size()));
  for (size_t c = 0; c < headings.size(); ++c) {
    setTextMatrix(0, static_cast<int>(c), headings[c].first);
    setColWidth(static_cast<int>(c), headings[c].second);
  }
}

void FlexGrid::setCellBackColor(int row, int col, const QColor& c) {
  if (QTableWidgetItem* it = itemAt(row, col, true)) it->setBackground(c);
}
void FlexGrid::setRowBackColor(int row, const QColor& c) {
  for (int col = fixedCols_; col < Cols(); ++col) setCellBackColor(row, col, c);
}
void FlexGrid::setCellForeColor(int row, int col, const QColor& c) {
  if (QTableWidgetItem* it = itemAt(row, col, true)) it->setForeground(c);
}
void FlexGrid::setCellBold(int row, int col, bool bold) {
  if (QTableWidgetItem* it = itemAt(row, col, true)) {
    QFont f = it->font();
    f.setBold(bold);
    it->setFont(f);
    fit(row, col);
  }
}

}  // namespace grid
