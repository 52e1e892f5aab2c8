#include "platform/grid/GridModel.h"

#include <QBrush>
#include <QFont>
#include <algorithm>

namespace grid {

namespace {
const QString kEmpty;
}

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

int GridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_ - fixedCols_; }

const QString& GridModel::cell(const QStringList& row, int col) const {
  return col < row.size() ? row[col] : kEmpty;
}

void GridModel::put(QStringList& row, int col, const QString& text) const {
  if (col >= row.size()) {
    if (text.isEmpty()) return;
    if (row.capacity() <= col) row.reserve(std::max(col + 1, cols_));  // a row written cell by cell grows once
    while (row.size() < col) row.append(QString());
    row.append(text);
    return;
  }
  row[col] = text;
}

const CellLook* GridModel::find(const Looks* looks, int col) {
  if (!looks) return nullptr;
  for (const CellLook& l : *looks)
    if (l.col == col) return &l;
  return nullptr;
}

GridModel::Looks* GridModel::looksOf(int row, bool create) {
  if (row < 0 || row >= rows()) return nullptr;
  if (row < fixedRows_) return &headingLooks_;
  std::unique_ptr<Looks>& l = looks_[row - fixedRows_];
  if (!l && create) l = std::make_unique<Looks>();
  return l.get();
}

const CellLook* GridModel::look(int row, int col) const {
  if (row < 0 || row >= rows() || col < 0 || col >= cols_) return nullptr;
  if (row < fixedRows_) return find(&headingLooks_, col);
  return find(looks_[row - fixedRows_].get(), col);
}

Qt::Alignment GridModel::colAlignment(int col) const {
  return col >= 0 && col < static_cast<int>(colAlignment_.size()) ? colAlignment_[col] : Qt::Alignment();
}

void GridModel::setColAlignment(int col, Qt::Alignment alignment) {
  if (col < 0 || col >= cols_) return;
  if (col >= static_cast<int>(colAlignment_.size())) colAlignment_.resize(col + 1);
  colAlignment_[col] = alignment;
  changed(-1, col);
}

QVariant GridModel::lookData(const CellLook* look, int col, bool heading, int role) const {
  switch (role) {
    case Qt::BackgroundRole:
      if (look && look->back.isValid()) return QBrush(look->back);
      break;
    case Qt::ForegroundRole:
      if (look && look->fore.isValid()) return QBrush(look->fore);
      break;
    case Qt::FontRole:
      // Only the weight is given: the rest comes from the grid's font.
      if (look && look->bold) {
        QFont f;
        f.setBold(true);
        return f;
      }
      break;
    case Qt::TextAlignmentRole:
      if (look && look->alignment) return QVariant::fromValue(look->alignment);
      if (!heading && colAlignment(col)) return QVariant::fromValue(colAlignment(col));
      break;
    default:
      break;
  }
  return QVariant();
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return QVariant();
  const int col = index.column() + fixedCols_;
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    const QString& t = cell(rows_[index.row()], col);
    return t.isEmpty() ? QVariant() : QVariant(t);
  }
  return lookData(find(looks_[index.row()].get(), col), col, false, role);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (section < 0) return QVariant();
  if (orientation == Qt::Horizontal) {
    const int col = section + fixedCols_;
    if (col >= cols_) return QVariant();
    if (role == Qt::DisplayRole) return fixedRows_ > 0 ? QVariant(cell(heading_, col)) : QVariant();
    return lookData(find(&headingLooks_, col), col, true, role);
  }
  if (fixedCols_ == 0 || section >= static_cast<int>(rows_.size())) return QVariant();
  if (role == Qt::DisplayRole) return QVariant(cell(rows_[section], 0));
  return lookData(find(looks_[section].get(), 0), 0, false, role);
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void GridModel::setFixed(int fixedRows, int fixedCols) {
  if (fixedRows == fixedRows_ && fixedCols == fixedCols_) return;
  const int total = rows();
  beginResetModel();
  fixedRows_ = fixedRows;
  fixedCols_ = fixedCols;
  const size_t n = static_cast<size_t>(std::max(0, total - fixedRows_));
  rows_.resize(n);
  looks_.resize(n);
  endResetModel();
}

void GridModel::setRows(int total) {
  const int n = std::max(0, total - fixedRows_), now = static_cast<int>(rows_.size());
  if (n > now) {
    beginInsertRows(QModelIndex(), now, n - 1);
    rows_.resize(n);
    looks_.resize(n);
    endInsertRows();
  } else if (n < now) {
    beginRemoveRows(QModelIndex(), n, now - 1);
    rows_.resize(n);
    looks_.resize(n);
    endRemoveRows();
  }
}

void GridModel::setCols(int total) {
  total = std::max(total, fixedCols_);
  if (total == cols_) return;
  // A column dropped loses its texts and looks, so that it comes back empty; texts a row was
  // given beyond the last column go too.
  const auto cut = [total](QStringList& row) {
    if (row.size() > total) row.resize(total);
  };
  const auto cutLooks = [total](Looks& l) {
    l.erase(std::remove_if(l.begin(), l.end(), [total](const CellLook& x) { return x.col >= total; }), l.end());
  };
  if (total < cols_) {
    beginRemoveColumns(QModelIndex(), total - fixedCols_, cols_ - fixedCols_ - 1);
    cols_ = total;
    cut(heading_);
    cutLooks(headingLooks_);
    for (QStringList& r : rows_) cut(r);
    for (auto& l : looks_)
      if (l) cutLooks(*l);
    if (static_cast<int>(colAlignment_.size()) > total) colAlignment_.resize(total);
    endRemoveColumns();
    return;
  }
  cut(heading_);
  for (QStringList& r : rows_) cut(r);
  beginInsertColumns(QModelIndex(), cols_ - fixedCols_, total - fixedCols_ - 1);
  cols_ = total;
  endInsertColumns();
}

const QString& GridModel::text(int row, int col) const {
  if (row < 0 || col < 0 || row >= rows() || col >= cols_) return kEmpty;
  if (row < fixedRows_) return col < fixedCols_ ? kEmpty : cell(heading_, col);
  return cell(rows_[row - fixedRows_], col);
}

bool GridModel::setText(int row, int col, const QString& text) {
  if (row < 0 || col < 0 || row >= rows() || col >= cols_ || (row < fixedRows_ && col < fixedCols_)) return false;
  put(row < fixedRows_ ? heading_ : rows_[row - fixedRows_], col, text);
  changed(row, col);
  return true;
}

// Tells the views of a changed cell; a row of -1 stands for the whole column below the fixed row.
void GridModel::changed(int row, int col) {
  if (row >= 0 && row < fixedRows_) {
    emit headerDataChanged(Qt::Horizontal, col - fixedCols_, col - fixedCols_);
    return;
  }
  if (rows_.empty()) return;
  const int first = row < 0 ? 0 : row - fixedRows_;
  const int last = row < 0 ? static_cast<int>(rows_.size()) - 1 : first;
  if (col < fixedCols_) {
    emit headerDataChanged(Qt::Vertical, first, last);
    return;
  }
  emit dataChanged(index(first, col - fixedCols_), index(last, col - fixedCols_));
}

void GridModel::adopt(std::vector<QStringList>&& rows) {
  beginResetModel();
  rows_ = std::move(rows);
  looks_.clear();
  looks_.resize(rows_.size());
  endResetModel();
}

void GridModel::insertRow(int at, QStringList cells) {
  at = std::clamp(at, 0, static_cast<int>(rows_.size()));
  if (cells.size() > cols_) cells.resize(cols_);
  beginInsertRows(QModelIndex(), at, at);
  rows_.insert(rows_.begin() + at, std::move(cells));
  looks_.insert(looks_.begin() + at, nullptr);
  endInsertRows();
}

void GridModel::removeRow(int at) {
  if (at < 0 || at >= static_cast<int>(rows_.size())) return;
  beginRemoveRows(QModelIndex(), at, at);
  rows_.erase(rows_.begin() + at);
  looks_.erase(looks_.begin() + at);
  endRemoveRows();
}

void GridModel::keep(const std::vector<int>& kept) {
  if (kept.size() == rows_.size()) {
    size_t i = 0;
    while (i < kept.size() && kept[i] == static_cast<int>(i)) ++i;
    if (i == kept.size()) return;
  }
  std::vector<QStringList> rows;
  std::vector<std::unique_ptr<Looks>> looks;
  rows.reserve(kept.size());
  looks.reserve(kept.size());
  for (int i : kept) {
    if (i < 0 || i >= static_cast<int>(rows_.size())) continue;
    rows.push_back(std::move(rows_[i]));
    looks.push_back(std::move(looks_[i]));
  }
  beginResetModel();
  rows_ = std::move(rows);
  looks_ = std::move(looks);
  endResetModel();
}

void GridModel::numberRows(int col) {
  if (col < 0 || col >= cols_ || rows_.empty()) return;
  // The number is written into a buffer and compared there: a string is made only for a row
  // whose number changes.
  bool any = false;
  char16_t digits[12];
  for (size_t i = 0; i < rows_.size(); ++i) {
    int k = 12;
    for (size_t n = i + 1; n > 0; n /= 10) digits[--k] = char16_t(u'0' + n % 10);
    const QStringView t(digits + k, 12 - k);
    if (cell(rows_[i], col) == t) continue;
    put(rows_[i], col, t.toString());
    any = true;
  }
  if (any) changed(-1, col);
}

void GridModel::reorder(const std::vector<int>& order) {
  if (order.size() != rows_.size()) return;
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  std::vector<QStringList> rows(rows_.size());
  std::vector<std::unique_ptr<Looks>> looks(rows_.size());
  for (size_t i = 0; i < order.size(); ++i) {
    rows[i] = std::move(rows_[order[i]]);
    looks[i] = std::move(looks_[order[i]]);
  }
  rows_ = std::move(rows);
  looks_ = std::move(looks);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void GridModel::clearTexts() {
  for (QString& t : heading_) t.clear();
  for (QStringList& r : rows_)
    for (QString& t : r) t.clear();
  if (fixedRows_ > 0 && cols_ > fixedCols_) emit headerDataChanged(Qt::Horizontal, 0, cols_ - fixedCols_ - 1);
  if (rows_.empty()) return;
  if (fixedCols_ > 0) emit headerDataChanged(Qt::Vertical, 0, static_cast<int>(rows_.size()) - 1);
  if (cols_ > fixedCols_) emit dataChanged(index(0, 0), index(static_cast<int>(rows_.size()) - 1, cols_ - fixedCols_ - 1));
}

}  // namespace grid
