/*
 * Serves a grid's texts and looks to Qt views as a table model, translating grid rows and columns
 * into model cells and headers by subtracting the fixed ones. Reads go through at(), which shows a
 * row number if the cell has one and otherwise has row() make the texts of a pending row on first
 * use. The vectors rows_, looks_, pending_, numbered_ and ids_ run parallel, the last three only
 * while in use, so code that adds, drops or moves rows must treat them alike. Sort keys are cached
 * by column and found through ids_, and replaced rows are released on a background thread.
 */
#include "platform/grid/GridModel.h"

#include <QBrush>
#include <QFont>
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <numeric>
#include <thread>

#include "platform/grid/Elenco.h"
#include "platform/text/Text.h"

namespace grid {

// A deque, so that a number given out stays where it is when more are made.
const QString& testoNumero(int k) {
  // k counts from 1. The numbers are made up to k on demand: after k = 3 the deque holds "1", "2",
  // "3", and a later k = 5 adds only "4" and "5".
  static std::deque<QString> numbers;
  while (static_cast<int>(numbers.size()) < k) numbers.push_back(QString::number(numbers.size() + 1));
  return numbers[k - 1];
}

namespace {
const QString kEmpty;

// The rows a grid gives up, destroyed on a thread of their own: a list of thousands of rows frees
// its texts one by one, tens of thousands of small blocks long gone from the processor's caches,
// and the window need not wait for that before it shows the rows that replace them. Texts are
// implicitly shared with atomic reference counts, so a text that a row shares with the window or
// with another list is released there as safely as here; nothing else reaches the rows handed
// over. A short list is released at once, as handing it over would cost more.
class Rilascio {
 public:
  static void rilascia(std::vector<QStringList>&& rows, std::shared_ptr<const void> source = {}) {
    // A source is handed over even with few rows, since this may be its last reference and would
    // then destroy everything it holds.
    if (rows.size() < kPoche && !source) {
      rows = {};
      source.reset();
      return;
    }
    static Rilascio r;
    {
      std::lock_guard<std::mutex> l(r.m_);
      r.coda_.push_back({std::move(rows), std::move(source)});
      // The thread starts with the first list handed over. Testing and starting it under the mutex
      // keeps two callers from both starting one; the new thread waits in run() until the lock is
      // released.
      if (!r.thread_.joinable()) r.thread_ = std::thread([] { r.run(); });
    }
    r.cv_.notify_one();
  }
  // run() returns only once the queue is empty, so lists still queued at exit are destroyed before
  // join() returns.
  ~Rilascio() {
    {
      std::lock_guard<std::mutex> l(m_);
      stop_ = true;
    }
    cv_.notify_one();
    if (thread_.joinable()) thread_.join();
  }

 private:
  static constexpr size_t kPoche = 256;
  void run() {
    std::unique_lock<std::mutex> l(m_);
    for (;;) {
      cv_.wait(l, [this] { return stop_ || !coda_.empty(); });
      if (coda_.empty()) return;  // stopping, with nothing left
      // The list is moved out under the lock but destroyed after unlock(), so a caller of
      // rilascia() never waits for a long list to be freed.
      Lasciato gone = std::move(coda_.front());
      coda_.pop_front();
      l.unlock();
      gone = {};
      l.lock();
    }
  }
  std::mutex m_;
  std::condition_variable cv_;
  struct Lasciato {
    std::vector<QStringList> rows;
    std::shared_ptr<const void> source;  // a list's source, with the values its texts come from
  };
  std::deque<Lasciato> coda_;
  bool stop_ = false;
  std::thread thread_;
};

const QString& numberText(int k) { return testoNumero(k); }

// Gives NaN and adds one to `bad` for a text that is no number. NaN doubles as the mark by which
// such rows are counted again later, with std::isnan.
double numberKey(const QString& t, int& bad) {
  bool ok = false;
  const double v = text::parseNumber(t, &ok);
  if (ok) return v;
  ++bad;
  return std::numeric_limits<double>::quiet_NaN();
}
}  // namespace

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

// Zero under a valid parent, as Qt expects of a table: cells have no children.
int GridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_ - fixedCols_; }

// A column past the end of a short row reads as empty. kEmpty is static, so the reference returned
// outlives the call.
const QString& GridModel::cell(const QStringList& row, int col) const {
  return col < row.size() ? row[col] : kEmpty;
}

// The number is looked at before row(i), so reading a numbered cell does not make the texts of a
// pending row. `i` is not checked here: callers pass a row that exists.
const QString& GridModel::at(int i, int col) const {
  if (col == numberedCol_ && numbered_[i] > 0) return numberText(numbered_[i]);
  return cell(row(i), col);
}

// The result may refer to `scratch`, so it is good only while the caller keeps that string
// unchanged.
const QString& GridModel::peek(int i, int col, QString& scratch) const {
  if (pending_.empty() || pending_[i] < 0 || (col == numberedCol_ && numbered_[i] > 0)) return at(i, col);
  scratch = source_->testo(pending_[i], col);
  return scratch;
}

// Const because reading triggers it; the members it changes are mutable. Once the last row is made
// pending_ becomes empty, so callers test pending_.empty() before each index into it.
void GridModel::make(size_t i) const {
  rows_[i] = source_->riga(pending_[i]);
  pending_[i] = -1;
  if (--toMake_ == 0) {
    pending_.clear();
    source_.reset();  // nothing is left to make from it
  }
}

void GridModel::makeAll() const {
  // The size is read again at each turn because the row(i) that makes the last pending row also
  // clears pending_.
  for (size_t i = 0; i < pending_.size() && toMake_ > 0; ++i) row(i);
}

void GridModel::dropSource() {
  pending_.clear();
  toMake_ = 0;
  source_.reset();
}

// What the views show stays the same: each number on display becomes the row's own text. Pending
// rows among them are made first, through rowToWrite().
void GridModel::unnumber() {
  if (numberedCol_ < 0) return;
  for (size_t i = 0; i < rows_.size(); ++i)
    if (numbered_[i] > 0) put(rowToWrite(i), numberedCol_, numberText(numbered_[i]));
  numberedCol_ = -1;
  numbered_.clear();
}

template <class T>
void GridModel::permute(std::vector<T>& v, const std::vector<int>& order) {
  // Elements are moved, not copied, so an index listed twice would find its element already moved
  // away. `order` may be shorter than `v`, which drops the rest: {a, b, c} with {2, 0} gives {c,
  // a}.
  std::vector<T> out;
  out.reserve(order.size());
  for (int i : order) out.push_back(std::move(v[i]));
  v = std::move(out);
}

// The ids start as 0, 1, 2..., equal to the row positions, and drift from them once rows are
// sorted or kept.
void GridModel::startKeys() const {
  if (!keys_.empty()) return;
  keys_.resize(cols_);
  ids_.resize(rows_.size());
  std::iota(ids_.begin(), ids_.end(), 0);
}

GridModel::ColumnKeys& GridModel::columnKeys(int col, bool untilText) const {
  startKeys();
  std::unique_ptr<ColumnKeys>& k = keys_[col];
  // A column left `mixed` by an earlier partial read has no keys, so a caller that needs them all
  // has it read again from the start.
  if (!k || (k->mixed && !untilText)) {
    k = std::make_unique<ColumnKeys>();
    // Sized by the highest id, not by the row count: after keep({0, 2}) on three rows ids_ is {0,
    // 2}, and two rows need three places.
    k->byId.resize(ids_.empty() ? 0 : *std::max_element(ids_.begin(), ids_.end()) + 1);
    k->bad = 0;
    for (size_t i = 0; i < rows_.size(); ++i) {
      k->byId[ids_[i]] = numberKey(at(static_cast<int>(i), col), k->bad);
      // One bad text settles the question for allNumbers(), so the keys read so far are freed.
      // `bad` is then 1, not a full count, which is why `mixed` is tested before it is used.
      if (untilText && k->bad > 0) {
        k->byId = std::vector<double>();
        k->mixed = true;
        break;
      }
    }
  } else if (k->mixed) {
    // known to hold a text that is no number: nothing to read
  } else if (k->bad < 0) {
    // keep() sets `bad` to -1 because dropped rows may have been among those counted. Only the ids
    // still held are looked at, so keys of dropped rows do not count.
    k->bad = static_cast<int>(std::count_if(ids_.begin(), ids_.end(), [&k](int id) { return std::isnan(k->byId[id]); }));
  }
  return *k;
}

// Keys are stored by id and returned by row position: with ids_ {2, 0}, the first result is
// byId[2].
std::vector<double> GridModel::numberKeys(int col) const {
  if (col < 0 || col >= cols_) return {};
  const ColumnKeys& k = columnKeys(col);
  std::vector<double> out(rows_.size());
  for (size_t i = 0; i < out.size(); ++i) out[i] = k.byId[ids_[i]];
  return out;
}

int GridModel::notNumbers(int col) const {
  return col < 0 || col >= cols_ ? 0 : columnKeys(col).bad;
}

// With no rows below the fixed one the answer is true for a valid column, as no text contradicts
// it.
bool GridModel::allNumbers(int col) const {
  if (col < 0 || col >= cols_) return false;
  const ColumnKeys& k = columnKeys(col, true);
  return !k.mixed && k.bad == 0;
}
// Fills a short row with empty texts up to the column: {"1"} given "x" in column 3 becomes {"1",
// "", "", "x"}. An empty text past the end is not stored, since a missing cell already reads as
// empty.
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
  // All fixed rows share one set of looks, just as they share the one list of heading texts.
  if (row < fixedRows_) return &headingLooks_;
  std::unique_ptr<Looks>& l = looks_[row - fixedRows_];
  if (!l && create) l = std::make_unique<Looks>();
  return l.get();
}

// The row must exist, or looksOf() gives nullptr; callers check it first. The reference lasts
// until another look is added to the same row, which may move the vector's elements.
CellLook& GridModel::lookMade(int row, int col) {
  Looks* looks = looksOf(row, true);
  if (CellLook* l = const_cast<CellLook*>(find(looks, col))) return *l;
  CellLook& l = looks->emplace_back();
  l.col = col;
  return l;
}

const CellLook* GridModel::look(int row, int col) const {
  if (row < 0 || row >= rows() || col < 0 || col >= cols_) return nullptr;
  if (row < fixedRows_) return find(&headingLooks_, col);
  return find(looks_[row - fixedRows_].get(), col);
}

Qt::Alignment GridModel::colAlignment(int col) const {
  return col >= 0 && col < static_cast<int>(colAlignment_.size()) ? colAlignment_[col] : Qt::Alignment();
}

// The vector grows only as far as the highest column set; colAlignment() answers "none" for
// columns past its end.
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
      // A cell's own alignment wins over its column's, and the column's does not apply to the
      // heading.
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
    const QString& t = at(index.row(), col);
    // An empty text is given as an invalid QVariant, which a view treats as no data for the cell.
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
  // Vertical sections have content only with a fixed column, and always show grid column 0, row
  // numbers included.
  if (fixedCols_ == 0 || section >= static_cast<int>(rows_.size())) return QVariant();
  if (role == Qt::DisplayRole) return QVariant(at(section, 0));
  return lookData(find(looks_[section].get(), 0), 0, false, role);
}

// Qt::ItemIsEditable is left out, so views open no editor of their own on a cell.
Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void GridModel::setFixed(int fixedRows, int fixedCols) {
  if (fixedRows == fixedRows_ && fixedCols == fixedCols_) return;
  const int total = rows();
  beginResetModel();
  // The resize below touches rows_ and looks_ only. Writing the numbers out here and making
  // pending rows further down empties numbered_ and pending_, which would otherwise no longer
  // match the rows.
  unnumber();
  dropKeys();
  fixedRows_ = fixedRows;
  fixedCols_ = fixedCols;
  // Keeps the total: 5 rows with 1 fixed hold 4 here, and become 5 when none is fixed.
  const size_t n = static_cast<size_t>(std::max(0, total - fixedRows_));
  makeAll();
  rows_.resize(n);
  looks_.resize(n);
  endResetModel();
}

void GridModel::setRows(int total) {
  const int n = std::max(0, total - fixedRows_), now = static_cast<int>(rows_.size());
  if (n == now) return;
  dropKeys();
  if (n > now) {
    beginInsertRows(QModelIndex(), now, n - 1);
    rows_.resize(n);
    looks_.resize(n);
    // Added rows get -1, nothing to make, and below 0, no number, so they read as their own empty
    // texts.
    if (!pending_.empty()) pending_.resize(n, -1);
    if (numberedCol_ >= 0) numbered_.resize(n, 0);
    endInsertRows();
  } else {
    beginRemoveRows(QModelIndex(), n, now - 1);
    // Pending rows about to be dropped leave the count toMake_; when it reaches zero dropSource()
    // empties pending_, hence the test for empty at each turn.
    for (int i = n; i < now && !pending_.empty(); ++i)
      if (pending_[i] >= 0 && --toMake_ == 0) dropSource();
    rows_.resize(n);
    looks_.resize(n);
    if (!pending_.empty()) pending_.resize(n);
    if (numberedCol_ >= 0) numbered_.resize(n);
    endRemoveRows();
  }
}

void GridModel::setCols(int total) {
  total = std::max(total, fixedCols_);
  if (total == cols_) return;
  // Must come before the cut: a row made afterwards from the source would bring back the texts of
  // dropped columns.
  makeAll();  // the texts a row gives beyond the last column go, as for rows given whole
  dropKeys();
  if (numberedCol_ >= total) {
    numberedCol_ = -1;
    numbered_.clear();
  }
  // A column dropped loses its texts and looks, so that it comes back empty; texts a row was
  // given beyond the last column go too.
  const auto cut = [total](QStringList& row) {
    if (row.size() > total) row.resize(total);
  };
  const auto cutLooks = [total](Looks& l) {
    l.erase(std::remove_if(l.begin(), l.end(), [total](const CellLook& x) { return x.col >= total; }), l.end());
  };
  if (total < cols_) {
    // Qt wants model columns, first and last included: going from 5 to 3 with 1 fixed removes 2 to
    // 3. The call comes before cols_ changes, so views still see the old shape.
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
  if (row < fixedRows_) return cell(heading_, col);
  return at(row - fixedRows_, col);
}

bool GridModel::setText(int row, int col, const QString& text) {
  if (!setTextUntold(row, col, text)) return false;
  changed(row, col);
  return true;
}

// Clips the span to the cells below and right of the fixed ones, and emits nothing if none is
// left. Fixed cells are not reported from here.
void GridModel::changedCells(int first, int last, int firstCol, int lastCol) {
  first = std::max(first, fixedRows_) - fixedRows_;
  last = std::min(last, rows() - 1) - fixedRows_;
  firstCol = std::max(firstCol, fixedCols_) - fixedCols_;
  lastCol = std::min(lastCol, cols_ - 1) - fixedCols_;
  if (first > last || firstCol > lastCol) return;
  emit dataChanged(index(first, firstCol), index(last, lastCol));
}

bool GridModel::setTextUntold(int row, int col, const QString& text) {
  if (row < 0 || col < 0 || row >= rows() || col >= cols_) return false;
  if (row < fixedRows_) {
    put(heading_, col, text);
  } else {
    const int i = row - fixedRows_;
    // A written text replaces the row's number; left above 0, numbered_ would go on hiding it.
    if (col == numberedCol_) numbered_[i] = 0;
    put(rowToWrite(i), col, text);
    if (col < static_cast<int>(keys_.size()) && keys_[col] && keys_[col]->mixed) {
      forgetKeys(col);  // the text written may have been the one that was no number
    } else if (col < static_cast<int>(keys_.size()) && keys_[col]) {
      ColumnKeys& k = *keys_[col];
      double& key = k.byId[ids_[i]];
      // The old key leaves the count before the new one joins it: replacing "n.d." by "7" takes
      // `bad` from 1 to 0. A count of -1 stays uncounted.
      if (k.bad >= 0 && std::isnan(key)) --k.bad;
      int bad = 0;
      key = numberKey(text, bad);
      if (k.bad >= 0) k.bad += bad;
    }
  }
  return true;
}

// Tells the views of a changed cell; a row of -1 stands for the whole column below the fixed row.
void GridModel::changed(int row, int col) {
  if (row >= 0 && row < fixedRows_ && col < fixedCols_) {
    emit cornerChanged();
    return;
  }
  if (row >= 0 && row < fixedRows_) {
    emit headerDataChanged(Qt::Horizontal, col - fixedCols_, col - fixedCols_);
    return;
  }
  if (rows_.empty()) return;
  if (row < 0)
    changedRows(fixedRows_, rows() - 1, col);
  else
    changedRows(row, row, col);
}

void GridModel::changedRows(int first, int last, int col) {
  first -= fixedRows_;
  last -= fixedRows_;
  if (col < fixedCols_) {
    emit headerDataChanged(Qt::Vertical, first, last);
    return;
  }
  emit dataChanged(index(first, col - fixedCols_), index(last, col - fixedCols_));
}

void GridModel::adopt(std::vector<QStringList>&& rows, std::vector<std::vector<double>>&& numbers) {
  beginResetModel();
  // After the swap `rows` holds the old rows, which go to the releasing thread together with the
  // old source.
  std::swap(rows_, rows);
  Rilascio::rilascia(std::move(rows), std::move(source_));
  dropSource();
  looks_.clear();
  looks_.resize(rows_.size());
  numberedCol_ = -1;
  numbered_.clear();
  dropKeys();
  // The numbers given are the keys of their columns as they stand; the other columns are read
  // when a sort first asks for them.
  const size_t n = rows_.size();
  for (int c = 0; c < cols_ && c < static_cast<int>(numbers.size()); ++c) {
    // A list whose length differs from the row count is ignored, and that column is read from its
    // texts on demand. Lists that fit need no reordering, as startKeys() has just made ids equal
    // to positions.
    if (numbers[c].size() != n || n == 0) continue;
    startKeys();
    auto k = std::make_unique<ColumnKeys>();
    k->bad = static_cast<int>(std::count_if(numbers[c].begin(), numbers[c].end(), [](double v) { return std::isnan(v); }));
    k->byId = std::move(numbers[c]);
    keys_[c] = std::move(k);
  }
  endResetModel();
}

void GridModel::adoptLazy(std::shared_ptr<const RigheDaScrivere> source, std::vector<std::vector<double>>&& numbers) {
  const int n = source ? std::max(0, source->quante()) : 0;
  // Comes before the new source is set, because adopt() lets go of whatever source and pending
  // rows the model holds. A null source or a count of zero leaves no rows.
  adopt(std::vector<QStringList>(static_cast<size_t>(n)), std::move(numbers));
  if (n == 0) return;
  source_ = std::move(source);
  pending_.resize(static_cast<size_t>(n));
  std::iota(pending_.begin(), pending_.end(), 0);
  toMake_ = static_cast<size_t>(n);
}

// A position outside the rows is clamped to the nearest end, and cells beyond the last column are
// cut. The new row has nothing to make, no looks and no number.
void GridModel::insertRow(int at, QStringList cells) {
  at = std::clamp(at, 0, static_cast<int>(rows_.size()));
  if (cells.size() > cols_) cells.resize(cols_);
  beginInsertRows(QModelIndex(), at, at);
  rows_.insert(rows_.begin() + at, std::move(cells));
  if (!pending_.empty()) pending_.insert(pending_.begin() + at, -1);
  looks_.insert(looks_.begin() + at, nullptr);
  if (numberedCol_ >= 0) numbered_.insert(numbered_.begin() + at, 0);
  dropKeys();
  endInsertRows();
}

void GridModel::removeRow(int at) {
  if (at < 0 || at >= static_cast<int>(rows_.size())) return;
  beginRemoveRows(QModelIndex(), at, at);
  if (!pending_.empty()) {
    // Read before the erase, while `at` still names this row; dropSource() follows the erase
    // because it clears pending_.
    const bool toMake = pending_[at] >= 0;
    pending_.erase(pending_.begin() + at);
    if (toMake && --toMake_ == 0) dropSource();
  }
  rows_.erase(rows_.begin() + at);
  looks_.erase(looks_.begin() + at);
  if (numberedCol_ >= 0) numbered_.erase(numbered_.begin() + at);
  dropKeys();
  endRemoveRows();
}

void GridModel::keep(const std::vector<int>& kept) {
  // Only a list as long as the rows can be the unchanged order; finding it so avoids a reset of
  // the views.
  if (kept.size() == rows_.size()) {
    size_t i = 0;
    while (i < kept.size() && kept[i] == static_cast<int>(i)) ++i;
    if (i == kept.size()) return;
  }
  std::vector<int> order;
  order.reserve(kept.size());
  // Indices outside the rows are skipped. The others should each appear once, since rows are moved
  // out of their place.
  for (int i : kept)
    if (i >= 0 && i < static_cast<int>(rows_.size())) order.push_back(i);
  beginResetModel();
  {
    std::vector<QStringList> kept;
    kept.reserve(order.size());
    for (int i : order) kept.push_back(std::move(rows_[i]));
    std::swap(rows_, kept);
    Rilascio::rilascia(std::move(kept));  // the rows left out, and the places of those kept
    if (!pending_.empty()) {
      permute(pending_, order);
      // Counted anew because some of the rows left out may have been pending.
      toMake_ = static_cast<size_t>(std::count_if(pending_.begin(), pending_.end(), [](int p) { return p >= 0; }));
      if (toMake_ == 0) dropSource();
    }
  }
  permute(looks_, order);
  if (numberedCol_ >= 0) permute(numbered_, order);
  if (!keys_.empty()) {
    // Only the ids move: keeping rows {2, 0} turns ids_ {0, 1, 2} into {2, 0}, and the stored keys
    // stay valid without reading a text.
    permute(ids_, order);
    for (std::unique_ptr<ColumnKeys>& k : keys_)
      if (k && k->mixed) k.reset();  // the rows that were no number may be gone
      else if (k) k->bad = -1;
  }
  endResetModel();
}

void GridModel::numberRows(int col) {
  if (col < 0 || col >= cols_ || rows_.empty()) return;
  // A single column can be numbered at a time: another one first gets its numbers written into its
  // rows as plain texts.
  if (numberedCol_ != col) {
    unnumber();
    numberedCol_ = col;
    numbered_.assign(rows_.size(), 0);
  }
  // The views are told only when a row's text changes.
  bool any = false;
  for (size_t i = 0; i < rows_.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    if (numbered_[i] == k) continue;
    QString scratch;
    // peek() compares without making the row's texts, and after the first difference no more texts
    // are read. It must come before numbered_[i] is set, or it would return the new number.
    any = any || peek(static_cast<int>(i), col, scratch) != numberText(k);
    numbered_[i] = k;
  }
  if (any) {
    forgetKeys(col);
    changed(-1, col);
  }
}

// `order` must name each row once; only its length is checked. Keys, their counts and `mixed` stay
// true because the same rows remain, so moving the ids is enough. Numbers move with their rows
// until numberRows() is called again.
void GridModel::reorder(const std::vector<int>& order) {
  if (order.size() != rows_.size()) return;
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  permute(rows_, order);
  if (!pending_.empty()) permute(pending_, order);
  permute(looks_, order);
  if (numberedCol_ >= 0) permute(numbered_, order);
  if (!keys_.empty()) permute(ids_, order);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void GridModel::clearTexts() {
  // Numbers and keys go as well, otherwise a numbered column would still show text and a sort
  // would use keys of texts no longer there.
  numberedCol_ = -1;
  numbered_.clear();
  dropKeys();
  for (QString& t : heading_) t.clear();
  dropSource();  // a row still to make has no text left to make: it stays empty
  for (QStringList& r : rows_)
    for (QString& t : r) t.clear();
  // The shape is unchanged, so no reset is needed; heading, corner, fixed column and cells each
  // have a signal of their own, sent only if that part exists.
  if (fixedRows_ > 0 && cols_ > fixedCols_) emit headerDataChanged(Qt::Horizontal, 0, cols_ - fixedCols_ - 1);
  if (fixedRows_ > 0 && fixedCols_ > 0) emit cornerChanged();
  if (rows_.empty()) return;
  if (fixedCols_ > 0) emit headerDataChanged(Qt::Vertical, 0, static_cast<int>(rows_.size()) - 1);
  if (cols_ > fixedCols_) emit dataChanged(index(0, 0), index(static_cast<int>(rows_.size()) - 1, cols_ - fixedCols_ - 1));
}

}  // namespace grid
