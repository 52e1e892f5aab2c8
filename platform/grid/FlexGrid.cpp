#include "platform/grid/FlexGrid.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QPaintEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <unordered_map>

#include "platform/grid/Elenco.h"
#include "platform/grid/GridModel.h"
#include "platform/screen/Screen.h"
#include "platform/text/Text.h"

namespace grid {

namespace {
// The first line of a text: only it counts for the width of a cell.
QStringView firstLine(const QString& t) {
  const qsizetype end = t.indexOf('\n');
  return end < 0 ? QStringView(t) : QStringView(t).left(end);
}

}  // namespace

// Paints a cell exactly as the style paints an item of a view, with the text of a plain cell laid
// out once and kept. The style lays out a cell's text four times over at every paint (to place
// the text, to find whether it must be cut short, and to draw it), and a list painted again with
// the same texts (its rows refilled as they were, a row selected, the window uncovered) would
// spend most of its paint shaping them again. A plain cell (one line of text that fits its
// width, no icon, no check box, not the cell with the focus frame) has its background, selection
// and frame painted by the style with no text, then its text drawn from its layout, placed and
// coloured as the style places and colours it; any other cell is painted by the style as it
// stands. The layouts are kept by text, font, width and alignment (a cell whose text, font or
// width changes is laid out anew), a few thousand at most.
class FlexGrid::PittoreCelle : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* w = opt.widget;
    QStyle* style = w ? w->style() : QApplication::style();
    // An empty cell that is neither selected, nor given a background, nor the one with the focus
    // frame: the style paints nothing of it.
    if (opt.text.isEmpty() && !(opt.state & (QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_Editing)) &&
        opt.backgroundBrush.style() == Qt::NoBrush &&
        !(opt.features & (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration)))
      return;
    const bool semplice = !opt.text.isEmpty() && opt.direction == Qt::LeftToRight &&
                          (opt.features & QStyleOptionViewItem::HasDisplay) &&
                          !(opt.features & (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration)) &&
                          !(opt.state & (QStyle::State_HasFocus | QStyle::State_Editing)) && unaRiga(opt.text);
    if (!semplice) {
      style->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
      return;
    }
    // The text's place: the cell less the style's margins, and the single line aligned in it.
    const int margine = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
    const QRect spazio = opt.rect.adjusted(margine, 0, -margine, 0);
    const Forma& forma = formaDi(opt, spazio.width());
    if (!forma.una) {  // wrapped or cut short: the style's own way
      style->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
      return;
    }
    const QRect posto = QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment, forma.misura, spazio);
    // The style paints nothing of a cell that is neither selected nor given a background (the
    // view has painted the grid's base under it).
    if ((opt.state & QStyle::State_Selected) || opt.backgroundBrush.style() != Qt::NoBrush) {
      QStyleOptionViewItem senzaTesto = opt;
      senzaTesto.text.clear();
      style->drawControl(QStyle::CE_ItemViewItem, &senzaTesto, p, w);
    }
    p->save();
    p->setClipRect(opt.rect);
    p->setPen(colore(opt));
    forma.testo.draw(p, QPointF(spazio.x(), posto.top()));
    p->restore();
  }

 private:
  // A text laid out in its place: whether it stands on one line that fits, and its size.
  struct Forma {
    QTextLayout testo;
    bool una = false;
    QSize misura;
  };
  struct Chiave {
    QString testo;
    QFont font;
    int larghezza;
    int modo;  // alignment and wrap
    bool operator==(const Chiave& o) const {
      return larghezza == o.larghezza && modo == o.modo && testo == o.testo && font == o.font;
    }
  };
  struct Hash {
    size_t operator()(const Chiave& k) const { return qHashMulti(0, k.testo, k.font, k.larghezza, k.modo); }
  };
  static constexpr size_t kFormeTenute = 4096;

  // The layout of the cell's text in a place `larghezza` wide, as the style makes it: kept, or
  // made and kept.
  const Forma& formaDi(const QStyleOptionViewItem& opt, int larghezza) const {
    const Qt::Alignment allineamento = QStyle::visualAlignment(opt.direction, opt.displayAlignment);
    const bool aCapo = opt.features & QStyleOptionViewItem::WrapText;
    Chiave k{opt.text, opt.font, larghezza, int(allineamento) * 2 + (aCapo ? 1 : 0)};
    if (auto i = forme_.find(k); i != forme_.end()) return *i->second;
    if (forme_.size() >= kFormeTenute) forme_.clear();
    auto forma = std::make_unique<Forma>();
    QTextOption o;
    o.setWrapMode(aCapo ? QTextOption::WordWrap : QTextOption::ManualWrap);
    o.setTextDirection(opt.direction);
    o.setAlignment(allineamento);
    QTextLayout& testo = forma->testo;
    testo.setText(opt.text);
    testo.setFont(opt.font);
    testo.setTextOption(o);
    testo.setCacheEnabled(true);  // the shaped glyphs are kept with the layout
    testo.beginLayout();
    QTextLine riga = testo.createLine();
    bool una = riga.isValid();
    if (una) {
      riga.setLineWidth(larghezza);
      riga.setPosition(QPointF(0, 0));
      una = !testo.createLine().isValid() && riga.naturalTextWidth() <= larghezza;
    }
    testo.endLayout();
    forma->una = una;
    forma->misura = testo.boundingRect().size().toSize();
    return *forme_.emplace(std::move(k), std::move(forma)).first->second;
  }

  // The text's colour as the style gives it.
  static QColor colore(const QStyleOptionViewItem& opt) {
    QPalette::ColorGroup gruppo = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (gruppo == QPalette::Normal && !(opt.state & QStyle::State_Active)) gruppo = QPalette::Inactive;
    return opt.palette.color(gruppo, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
  }

  // Printable characters only: no line or paragraph break, tab or other control to lay out.
  static bool unaRiga(const QString& t) {
    for (const QChar c : t) {
      const char16_t u = c.unicode();
      if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0x2028 || u == 0x2029) return false;
    }
    return true;
  }

  mutable std::unordered_map<Chiave, std::unique_ptr<Forma>, Hash> forme_;
};
FlexGrid::FlexGrid(QWidget* parent) : QTableView(parent), model_(new GridModel(this)) {
  setModel(model_);
  setItemDelegate(new PittoreCelle(this));
  setGridStyle(Qt::NoPen);  // the grid's lines are drawn by paintEvent
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  verticalHeader()->setVisible(false);
  verticalHeader()->setDefaultSectionSize(20);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setStretchLastSection(false);
  model_->setCols(2);
  model_->setRows(2);
  connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
    mouseRow_ = i.row() + FixedRows();
    mouseCol_ = i.column() + FixedCols();
    emit Click();
  });
  connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
    doppioFatto_ = true;
    mouseRow_ = i.row() + FixedRows();
    mouseCol_ = i.column() + FixedCols();
    emit DblClick();
  });
  connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int c) {
    if (!headingDblClick_) return;
    mouseRow_ = 0;
    mouseCol_ = c + FixedCols();
    emit DblClick();
  });
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { emit RowColChange(); });
  // Rows written one by one (a list that shows each row as it is found) are laid out, like the
  // rows given at once, before the window's paint.
  connect(model_, &QAbstractItemModel::rowsInserted, this, [this] { layoutNow(); });
  connect(model_, &QAbstractItemModel::rowsRemoved, this, [this] { layoutNow(); });
  // The corner of the two headings is the view's own button, painted by the style as an empty
  // heading: it is painted here with the corner's text instead.
  corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
  if (corner_) corner_->installEventFilter(this);
  connect(model_, &GridModel::cornerChanged, this, [this] { cornerChanged(); });
  // A column widened as rows come (their texts fitted) is painted with the rows, in the window's
  // one paint: the view would repaint the columns resized by a timer of its own, which comes at
  // the next turn, after the paint already on its way, so that the rows were painted twice.
  if (disconnect(horizontalHeader(), SIGNAL(sectionResized(int,int,int)), this, SLOT(columnResized(int,int,int))))
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int) { colonnaRidimensionata(col); });
}

void FlexGrid::colonnaRidimensionata(int col) {
  colonneRidimensionate_.push_back(col);
  layoutNow();
}

// As the view does for its columns resized (QTableView::columnResized and its timer): the scroll
// bars and the viewport's geometry set again, the columns from the first one resized to the edge
// painted again (all of them when the view is scrolled to its end, where a column narrower moves
// those before it).
void FlexGrid::colonneRidimensionateOra() {
  if (colonneRidimensionate_.empty()) return;
  const bool finoAllaFine = horizontalScrollBar()->value() == horizontalScrollBar()->maximum();
  updateGeometries();
  const int alto = viewport()->height(), largo = viewport()->width();
  QRect area;
  if (finoAllaFine) {
    area = viewport()->rect();
  } else {
    for (int col : colonneRidimensionate_) {
      const int x = columnViewportPosition(col);
      area |= isRightToLeft() ? QRect(0, 0, x + columnWidth(col), alto) : QRect(x, 0, largo - x, alto);
    }
  }
  colonneRidimensionate_.clear();
  viewport()->update(area.normalized());
}

void FlexGrid::cornerChanged() {
  const QString& t = model_->text(0, 0);
  int least = 0;
  if (FixedRows() > 0 && FixedCols() > 0 && !t.isEmpty())
    least = QFontMetrics(horizontalHeader()->font()).horizontalAdvance(t) +
            2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader()) + 4;
  if (verticalHeader()->minimumWidth() != least) verticalHeader()->setMinimumWidth(least);
  if (corner_) corner_->update();
}

bool FlexGrid::eventFilter(QObject* o, QEvent* e) {
  if (o == corner_ && e->type() == QEvent::Paint) {
    paintCorner();
    return true;
  }
  // The window is about to paint what is due (a label's repaint() as a long work shows its
  // progress, or the events let through meanwhile): rows given and not laid out yet are laid out
  // first, so that they are painted once, as they stand, and not once as they came and again
  // when laid out.
  if (o == finestra_ && e->type() == QEvent::UpdateRequest && layoutAsked_) layoutOra();
  return QTableView::eventFilter(o, e);
}

// As the view paints its corner (a heading of one section), with the text and alignment of the
// headings.
void FlexGrid::paintCorner() {
  auto* b = static_cast<QAbstractButton*>(corner_);
  QStyleOptionHeader opt;
  opt.initFrom(b);
  QStyle::State state = QStyle::State_None;
  if (b->isEnabled()) state |= QStyle::State_Enabled;
  if (b->isActiveWindow()) state |= QStyle::State_Active;
  if (b->isDown()) state |= QStyle::State_Sunken;
  opt.state = state;
  opt.rect = b->rect();
  opt.position = QStyleOptionHeader::OnlyOneSection;
  if (FixedRows() > 0 && FixedCols() > 0) opt.text = model_->text(0, 0);
  opt.textAlignment = horizontalHeader()->defaultAlignment();
  opt.fontMetrics = horizontalHeader()->fontMetrics();
  QPainter p(b);
  // The headings' font whole: a painter fills what a font leaves unset from its device's, here
  // the corner button's, which follows the grid's font (one a window's resizer has enlarged) while
  // the headings keep theirs.
  QFont intestazioni = horizontalHeader()->font();
  intestazioni.setResolveMask(QFont::AllPropertiesResolved);
  p.setFont(intestazioni);
  style()->drawControl(QStyle::CE_Header, &opt, &p, b);
}

int FlexGrid::Rows() const { return model_->rows(); }
void FlexGrid::setRows(int rows) { model_->setRows(rows); }
int FlexGrid::Cols() const { return model_->cols(); }
void FlexGrid::setCols(int cols) { model_->setCols(cols); }
int FlexGrid::FixedRows() const { return model_->fixedRows(); }
int FlexGrid::FixedCols() const { return model_->fixedCols(); }

void FlexGrid::setFixedRows(int n) {
  n = std::clamp(n, 0, 1);
  model_->setFixed(n, FixedCols());
  horizontalHeader()->setVisible(n == 1);
  cornerChanged();
}

// Widths belong to the grid's columns: the view's columns are those after the fixed one, so a
// change of FixedCols moves each column's width, hidden state and given width along with it (a
// grid given its headings first keeps them on the same columns). A column leaving the fixed
// place fits its texts.
void FlexGrid::setFixedCols(int n) {
  n = std::clamp(n, 0, 1);
  const int before = FixedCols();
  if (n != before) {
    struct Larghezza {
      bool hidden = false;
      int pixels = 0;
      int given = 0;
    };
    std::vector<Larghezza> per(Cols());
    for (int col = before; col < Cols(); ++col) {
      const int c = col - before;
      per[col] = {isColumnHidden(c), columnWidth(c), c < int(givenWidths_.size()) ? givenWidths_[c] : 0};
    }
    model_->setFixed(FixedRows(), n);
    givenWidths_.assign(std::max(0, Cols() - n), 0);
    for (int col = n; col < Cols(); ++col) {
      const int c = col - n;
      const Larghezza& l = per[col];
      givenWidths_[c] = l.given;
      setColumnHidden(c, l.hidden);
      if (l.hidden) continue;
      if (col < before) {
        setColumnWidth(c, horizontalHeader()->defaultSectionSize());
        if (FixedRows() > 0) fit(0, col);
        fitColumns(col, col);
      } else {
        setColumnWidth(c, l.pixels);
      }
    }
  }
  verticalHeader()->setVisible(n == 1);
  cornerChanged();  // the heading of column 0 written before stays in the corner, and back
}

QString FlexGrid::TextMatrix(int row, int col) const { return model_->text(row, col); }

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
  if (lotti_ > 0 && row >= FixedRows() && col >= FixedCols()) {
    if (!model_->setTextUntold(row, col, text)) return;
    lottoDa_ = lottoDa_ < 0 ? row : std::min(lottoDa_, row);
    lottoA_ = std::max(lottoA_, row);
    lottoColDa_ = lottoColDa_ < 0 ? col : std::min(lottoColDa_, col);
    lottoColA_ = std::max(lottoColA_, col);
    return;
  }
  if (model_->setText(row, col, text)) fit(row, col);
}

FlexGrid::Lotto::Lotto(FlexGrid* grid) : grid_(grid) { ++grid_->lotti_; }

FlexGrid::Lotto::~Lotto() {
  if (--grid_->lotti_ > 0 || grid_->lottoDa_ < 0) return;
  const int da = grid_->lottoDa_, a = std::min(grid_->lottoA_, grid_->Rows() - 1);
  const int colDa = grid_->lottoColDa_, colA = grid_->lottoColA_;
  grid_->lottoDa_ = grid_->lottoA_ = grid_->lottoColDa_ = grid_->lottoColA_ = -1;
  if (da > a) return;
  grid_->model_->changedCells(da, a, colDa, colA);
  grid_->fitColumns(colDa, colA, da, a);
}

// The width of a text from the advances of its characters, each measured once in the grid's
// font (or its bold form): a text of plain Latin characters costs an addition a character. -1
// for other texts.
int FlexGrid::estimate(const QString& text, bool bold) const {
  std::vector<int>& table = bold ? boldAdvances_ : advances_;
  if (table.empty()) table.assign(256, -1);
  int* advances = table.data();
  int width = 0;
  const char16_t* c = reinterpret_cast<const char16_t*>(text.constData());
  for (const char16_t* end = c + text.size(); c != end; ++c) {  // the first line
    const char16_t u = *c;
    if (u == '\n') break;
    if (u < 32 || u >= 256) return -1;
    if (advances[u] < 0) {
      QFont f = font();
      f.setBold(bold);
      advances[u] = bold ? QFontMetrics(f).horizontalAdvance(QChar(u)) : fontMetrics().horizontalAdvance(QChar(u));
    }
    width += advances[u];
  }
  return width;
}

int FlexGrid::larghezzaCifre(int cifre) const {
  // The font's widest figure character and the most any two of them gain drawn together (kerning),
  // measured once for each font.
  struct Cifre {
    double larga = 0, coppia = 0;
  };
  static QHash<QString, Cifre> perFont;
  auto it = perFont.constFind(font().key());
  if (it == perFont.constEnd()) {
    const QFontMetricsF fm(font());
    const QString set = QStringLiteral("0123456789.,-/");
    Cifre c;
    for (const QChar a : set) c.larga = std::max(c.larga, fm.horizontalAdvance(a));
    for (const QChar a : set)
      for (const QChar b : set)
        c.coppia = std::max(c.coppia, fm.horizontalAdvance(QString(a) + b) - fm.horizontalAdvance(a) - fm.horizontalAdvance(b));
    it = perFont.insert(font().key(), c);
  }
  return static_cast<int>(std::ceil(cifre * it->larga + std::max(0, cifre - 1) * it->coppia));
}

int FlexGrid::margin() const { return 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2; }

int FlexGrid::need(int row, int col) const {
  QString scratch;  // a row's text that is still to make is made for the measure alone
  const QString& t = row >= FixedRows() && row < Rows() ? model_->peek(row - FixedRows(), col, scratch) : model_->text(row, col);
  if (t.isEmpty()) return 0;
  const CellLook* look = model_->look(row, col);
  const bool heading = row < FixedRows();
  QFont f = heading ? horizontalHeader()->font() : font();
  if (look && look->bold) f.setBold(true);
  const QFontMetrics fm(f);
  if (heading)
    return fm.horizontalAdvance(t) + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader()) + 4;
  const int c = col - FixedCols();
  const int given = c < int(givenWidths_.size()) ? givenWidths_[c] : 0;
  const int w = fm.horizontalAdvance(t, int(firstLine(t).size())) + margin();
  return given > 0 ? std::min(w, 3 * given) : w;
}

void FlexGrid::fit(int row, int col) { fit(row, row, col); }

// Each cell in turn against the width the cells before it left, as one call a cell would do.
void FlexGrid::fit(int first, int last, int col) {
  const int c = col - FixedCols();
  if (c < 0 || isColumnHidden(c)) return;
  int width = columnWidth(c);
  const int m = last >= FixedRows() ? margin() : 0;
  for (int row = first; row <= last; ++row) {
    if (row >= FixedRows()) {
      // A text well within the column needs no measure: the advances of its characters (in its
      // weight), rounded each, are within half a pixel a character of the text's own width.
      const CellLook* look = model_->look(row, col);
      const QString& t = model_->text(row, col);
      const int e = estimate(t, look && look->bold);
      if (e >= 0 && e + int(t.size()) / 2 + 2 + m <= width) continue;
    }
    const int n = need(row, col);
    if (n > width) {
      setColumnWidth(c, n);
      width = columnWidth(c);
    }
  }
}

// A column is fitted to the widest of its longest texts (the texts of a column differ in width
// little beyond their length): one pass over the rows finds, for each column, the widest texts
// by their characters' advances among those of the longest length and of one less, and only
// those are measured. A bold cell is measured in its own font.
void FlexGrid::fitColumns(int first, int last, int fromRow, int toRow) {
  const int fixedRows = FixedRows(), fixedCols = FixedCols();
  first = std::max(first, fixedCols);
  last = std::min(last, Cols() - 1);
  if (first > last) return;
  struct Candidate {
    int row = -1;
    int width = -1;
  };
  struct Column {
    bool shown = false;
    int longest = 0;
    Candidate top, below;  // of the longest length, and of one less
    const QChar* last = nullptr;  // the text measured last (rows share the texts they repeat)
    int lastSize = 0, lastWidth = 0;
    QString held;  // that text, when made for the measure alone: its place is not given to another
  };
  std::vector<Column> cols(last - first + 1);
  std::vector<int> shown;  // only their texts are looked at
  for (int c = first; c <= last; ++c) {
    cols[c - first].shown = !isColumnHidden(c - fixedCols);
    if (cols[c - first].shown) shown.push_back(c);
  }
  // Of the rows still to make, a column of figures that its width holds whatever they are is not
  // looked at: every text of it is at most `cifre` characters of digits and ".,-/", and so needs no
  // more than the column has.
  std::vector<int> daFare;  // the shown columns whose texts still to make are looked at
  if (const RigheDaScrivere* source = model_->source()) {
    for (int c : shown) {
      const int cifre = source->cifreAlPiu(c);
      if (cifre < 0 || larghezzaCifre(cifre) + margin() > columnWidth(c - fixedCols)) daFare.push_back(c);
    }
  } else {
    daFare = shown;
  }
  std::vector<std::pair<int, int>> bold;
  const int n = model_->dataRowCount();
  const int r0 = fromRow < 0 ? 0 : std::max(0, fromRow - fixedRows);
  const int r1 = toRow < 0 ? n - 1 : std::min(n - 1, toRow - fixedRows);
  QString scratch;  // the text of a row whose texts are still to make, made for this alone
  for (int r = r0; r <= r1; ++r) {
    for (int c : model_->toMake(r) ? daFare : shown) {
      Column& k = cols[c - first];
      const QString& t = model_->peek(r, c, scratch);
      const int n = int(t.size());
      if (n == 0 || n < k.longest - 1) continue;
      if (n > k.longest) {
        k.below = n == k.longest + 1 ? k.top : Candidate{};
        k.top = Candidate{};
        k.longest = n;
      }
      Candidate& best = n == k.longest ? k.top : k.below;
      if (t.constData() != k.last || n != k.lastSize) {
        const int e = estimate(t);
        k.lastWidth = e >= 0 ? e : fontMetrics().horizontalAdvance(t, int(firstLine(t).size()));
        k.last = t.constData();
        k.lastSize = n;
        if (&t == &scratch) k.held = t;
      }
      const int w = k.lastWidth;
      if (w > best.width) best = {r, w};
    }
    if (const std::vector<CellLook>* looks = model_->rowLooks(r))
      for (const CellLook& l : *looks)
        if (l.bold && l.col >= first && l.col <= last) bold.emplace_back(r + fixedRows, l.col);
  }
  for (int c = first; c <= last; ++c) {
    const Column& k = cols[c - first];
    if (!k.shown) continue;
    int width = columnWidth(c - fixedCols);
    for (const Candidate& x : {k.top, k.below})
      if (x.row >= 0) width = std::max(width, need(x.row + fixedRows, c));
    if (width > columnWidth(c - fixedCols)) setColumnWidth(c - fixedCols, width);
  }
  for (const auto& [r, c] : bold) fit(r, c);
}

int FlexGrid::Row() const {
  const QModelIndex i = currentIndex();
  return i.isValid() ? i.row() + FixedRows() : FixedRows();
}
void FlexGrid::setRow(int row) {
  if (row < FixedRows() || row >= Rows()) return;
  setCurrentIndex(model_->index(row - FixedRows(), std::max(0, currentIndex().column())));
}
int FlexGrid::Col() const {
  const QModelIndex i = currentIndex();
  return i.isValid() ? i.column() + FixedCols() : FixedCols();
}
void FlexGrid::setCol(int col) {
  if (col < FixedCols() || col >= Cols()) return;
  setCurrentIndex(model_->index(std::max(0, currentIndex().row()), col - FixedCols()));
}
int FlexGrid::TopRow() const { return rowAt(0) < 0 ? FixedRows() : rowAt(0) + FixedRows(); }
void FlexGrid::setTopRow(int row) {
  if (row < FixedRows() || row >= Rows()) return;
  int c = 0;
  while (c < model_->columnCount() - 1 && isColumnHidden(c)) ++c;  // a hidden column cannot be scrolled to
  scrollTo(model_->index(row - FixedRows(), c), QAbstractItemView::PositionAtTop);
}

bool FlexGrid::Redraw() const { return viewport()->updatesEnabled(); }

void FlexGrid::setRedraw(bool redraw) { viewport()->setUpdatesEnabled(redraw); }

int FlexGrid::ColWidth(int col) const {
  if (col < FixedCols()) return screen::pixelsToTwips(verticalHeader()->width());
  const int c = col - FixedCols();
  return isColumnHidden(c) ? 0 : screen::pixelsToTwips(columnWidth(c));
}

void FlexGrid::setColWidth(int col, int twips) {
  if (col < FixedCols()) return;
  const int c = col - FixedCols();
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
  if (FixedRows() > 0) fit(0, col);
  fitColumns(col, col);
}

void FlexGrid::setColAlignment(int col, Qt::Alignment alignment) {
  model_->setColAlignment(col, alignment | Qt::AlignVCenter);
}

void FlexGrid::AddItem(const QString& itemText, int index) {
  const int at = (index < FixedRows() || index > Rows()) ? Rows() : index;
  QStringList parts = itemText.split('\t');
  const int n = std::min<int>(parts.size(), Cols());
  model_->insertRow(at - FixedRows(), std::move(parts));
  for (int c = 0; c < n; ++c) fit(at, c);
}

// A double click on a cell is the grid's DblClick even when the click before it refilled the
// grid (the view's own signal, which comes otherwise, needs the cell pressed to outlive the click).
void FlexGrid::mouseDoubleClickEvent(QMouseEvent* e) {
  doppioFatto_ = false;
  QPointer<FlexGrid> vivo(this);
  QTableView::mouseDoubleClickEvent(e);
  if (!vivo || doppioFatto_ || e->button() != Qt::LeftButton) return;
  const QModelIndex i = indexAt(e->position().toPoint());
  if (!i.isValid()) return;
  mouseRow_ = i.row() + FixedRows();
  mouseCol_ = i.column() + FixedCols();
  emit DblClick();
}

void FlexGrid::changeEvent(QEvent* e) {
  if (e->type() == QEvent::FontChange) {
    advances_.clear();
    boldAdvances_.clear();
  }
  QTableView::changeEvent(e);
}

// The view lays out rows it was given at the next turn of the event loop, by a timer that comes
// after the window's paint: the rows would be drawn once as they came and again once laid out.
// The layout is asked for by an event of its own, which the event loop hands over before the
// paint (a paint is posted at low priority); the rows are laid out as before, once the work that
// gave them is done, and drawn once.
namespace {
const QEvent::Type kLayoutEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
}

void FlexGrid::layoutNow() {
  if (layoutAsked_) return;
  layoutAsked_ = true;
  QCoreApplication::postEvent(this, new QEvent(kLayoutEvent));
  // A paint of the window that comes before the layout's event lays the rows out first.
  if (QWidget* w = window(); w != finestra_) {
    if (finestra_ && finestra_ != this) finestra_->removeEventFilter(this);
    finestra_ = w;
    if (w != this) w->installEventFilter(this);
  }
}

void FlexGrid::layoutOra() {
  layoutAsked_ = false;
  QCoreApplication::removePostedEvents(this, kLayoutEvent);
  executeDelayedItemsLayout();
  colonneRidimensionateOra();
  // The scroll bars the new rows need are shown (and the viewport narrowed) now, not at a later
  // turn, after a paint of the rows at the viewport's old width: the view asks for them by a
  // queued call, which would come after the paint already on its way.
  QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
  QCoreApplication::sendPostedEvents(this, QEvent::LayoutRequest);
  // A scroll bar just shown asks for its paint by a late event of its own: asked now, it is
  // painted with the rows, in the same paint of the window.
  for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()})
    for (QWidget* w : {static_cast<QWidget*>(bar), bar->parentWidget()})
      if (w) QCoreApplication::sendPostedEvents(w, QEvent::UpdateLater);
}

// The grid's lines where the view would draw them (below each row, right of each column, within
// the area painted and the cells), of the colour the style gives them, each drawn as a filled
// rectangle one pixel wide: the view draws each as a line through the painter's line stroker,
// which costs more than the text of a row.
void FlexGrid::paintEvent(QPaintEvent* e) {
  QTableView::paintEvent(e);
  if (!showGrid()) return;
  const QHeaderView* hh = horizontalHeader();
  const QHeaderView* vh = verticalHeader();
  if (hh->count() == 0 || vh->count() == 0) return;
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const QColor colore = QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
  const bool sempreBordi = style()->styleHint(QStyle::SH_Table_AlwaysDrawLeftTopGridLines, &option, this);
  const int x = hh->length() - hh->offset() - 1;
  const int y = vh->length() - vh->offset() - 1;
  QPainter p(viewport());
  for (QRect area : e->region()) {
    area.setBottom(std::min(area.bottom(), y));
    area.setRight(std::min(area.right(), x));
    if (!area.isValid()) continue;
    int left = hh->visualIndexAt(area.left()), right = hh->visualIndexAt(area.right());
    if (left == -1) left = 0;
    if (right == -1) right = hh->count() - 1;
    int bottom = vh->visualIndexAt(area.bottom());
    if (bottom == -1) bottom = vh->count() - 1;
    const int top = vh->visualIndexAt(area.top());
    if (top == -1 || top > bottom) continue;
    while (bottom > top && vh->isSectionHidden(vh->logicalIndex(bottom))) --bottom;
    for (int v = top; v <= bottom; ++v) {
      const int row = vh->logicalIndex(v);
      if (vh->isSectionHidden(row)) continue;
      p.fillRect(QRect(area.left(), rowViewportPosition(row) + rowHeight(row) - 1, area.width(), 1), colore);
    }
    for (int h = left; h <= right; ++h) {
      const int col = hh->logicalIndex(h);
      if (hh->isSectionHidden(col)) continue;
      p.fillRect(QRect(columnViewportPosition(col) + columnWidth(col) - 1, area.top(), 1, area.height()), colore);
    }
    if (sempreBordi && hh->isHidden()) {
      const int row = vh->logicalIndex(top);
      if (!vh->isSectionHidden(row) && rowViewportPosition(row) == area.top())
        p.fillRect(QRect(area.left(), area.top(), area.width(), 1), colore);
    }
    if (sempreBordi && vh->isHidden()) {
      const int col = hh->logicalIndex(left);
      if (!hh->isSectionHidden(col) && columnViewportPosition(col) == area.left())
        p.fillRect(QRect(area.left(), area.top(), 1, area.height()), colore);
    }
  }
}

// The view sets its scroll bars again at every layout of its rows, and raises each one's holder
// over the other as it does: a holder raised is painted again, its bar and what lies beneath it
// (the grid's frame, the window) with it, though neither moved nor changed. The holders are
// painted here only where they changed (moved, resized, shown or hidden); a bar whose range or
// value changes paints itself, as ever.
void FlexGrid::updateGeometries() {
  struct Contenitore {
    QWidget* w;
    QRect dove;
    bool visibile, spento;
  };
  std::vector<Contenitore> contenitori;
  for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
    QWidget* c = bar ? bar->parentWidget() : nullptr;
    if (!c || c == this || c == viewport()) continue;
    contenitori.push_back({c, c->geometry(), c->isVisible(), c->testAttribute(Qt::WA_UpdatesDisabled)});
    c->setAttribute(Qt::WA_UpdatesDisabled, true);
  }
  QTableView::updateGeometries();
  for (const Contenitore& c : contenitori) {
    c.w->setAttribute(Qt::WA_UpdatesDisabled, c.spento);
    if (c.w->geometry() == c.dove && c.w->isVisible() == c.visibile) continue;
    if (QWidget* sotto = c.w->parentWidget()) sotto->update(c.dove | c.w->geometry());
  }
}

bool FlexGrid::event(QEvent* e) {
  if (e->type() == kLayoutEvent) {
    layoutOra();
    return true;
  }
  return QTableView::event(e);
}

void FlexGrid::fill(std::vector<QStringList>&& rows) {
  model_->adopt(std::move(rows));
  fitColumns(FixedCols(), Cols() - 1);
  layoutNow();
}

void FlexGrid::fill(const std::vector<QStringList>& rows) { fill(std::vector<QStringList>(rows)); }

void FlexGrid::fillWithNumbers(Elenco&& list) {
  model_->adopt(std::move(list.righe), std::vector<std::vector<double>>(std::make_move_iterator(list.numeri.begin()),
                                                                        std::make_move_iterator(list.numeri.end())));
  fitColumns(FixedCols(), Cols() - 1);
  layoutNow();
}

void FlexGrid::fillWithNumbers(const Elenco& list) { fillWithNumbers(Elenco(list)); }

void FlexGrid::fillLazily(std::shared_ptr<const RigheDaScrivere> rows, std::vector<std::vector<double>>&& numbers) {
  model_->adoptLazy(std::move(rows), std::move(numbers));
  fitColumns(FixedCols(), Cols() - 1);
  layoutNow();
}

void FlexGrid::keepRows(const std::vector<int>& rows) {
  std::vector<int> kept;
  kept.reserve(rows.size());
  for (int r : rows) kept.push_back(r - FixedRows());
  model_->keep(kept);
  layoutNow();
}

void FlexGrid::RemoveItem(int row) {
  if (row < FixedRows() || row >= Rows()) return;
  model_->removeRow(row - FixedRows());
}

void FlexGrid::Clear() { model_->clearTexts(); }

void FlexGrid::clearColumn(int col) {
  model_->setColumn(col, [](int) { return QString(); });
}

// The column's keys as the model read them when the rows came (a text that is no number counts
// as 0): no text is read again here.
bool FlexGrid::numericKeys(int col, std::vector<double>& keys) const {
  keys = model_->numberKeys(col);
  for (double& k : keys)
    if (std::isnan(k)) k = 0;
  return model_->notNumbers(col) == 0;
}

void FlexGrid::sortRows(int col, bool ascending, const std::vector<double>* numbers) {
  // Keys and row numbers side by side, so that the sort walks one array; texts compare folded
  // once each, not folded again at every comparison.
  const int n = model_->dataRowCount();
  std::vector<int> order(n);
  const auto sortKeys = [&](auto& keys) {
    using Key = typename std::decay_t<decltype(keys)>::value_type;
    if (ascending)
      std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.first < b.first; });
    else
      std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return b.first < a.first; });
    for (int i = 0; i < n; ++i) order[i] = keys[i].second;
  };
  if (numbers) {
    std::vector<std::pair<double, int>> keys(n);
    for (int r = 0; r < n; ++r) keys[r] = {(*numbers)[r], r};
    sortKeys(keys);
  } else {
    std::vector<std::pair<QString, int>> keys(n);
    for (int r = 0; r < n; ++r) keys[r] = {model_->at(r, col).toCaseFolded(), r};
    sortKeys(keys);
  }
  for (int i = 0; i < n; ++i)
    if (order[i] != i) {
      model_->reorder(order);
      return;
    }
}

void FlexGrid::Sort(int col, bool ascending, bool numeric) {
  if (col < 0 || col >= Cols()) return;
  std::vector<double> keys;
  if (numeric) numericKeys(col, keys);
  sortRows(col, ascending, numeric ? &keys : nullptr);
}

void FlexGrid::sortByHeading(int col, QString& tag) {
  std::vector<double> keys;
  const bool numeric = col >= 0 && col < Cols() && model_->allNumbers(col) && numericKeys(col, keys);
  const QString number = QString::number(col);
  const bool descending = tag == number;
  if (col >= 0 && col < Cols()) sortRows(col, !descending, numeric ? &keys : nullptr);
  tag = descending ? QString("0") : number;
  renumber();
}

void FlexGrid::renumber() {
  model_->numberRows(0);
  // Digits are all of one width: the last number is the widest.
  if (Rows() > FixedRows()) fit(Rows() - 1, 0);
}

void FlexGrid::setHeadings(const std::vector<std::pair<QString, int>>& headings) {
  setCols(static_cast<int>(headings.size()));
  for (size_t c = 0; c < headings.size(); ++c) {
    setTextMatrix(0, static_cast<int>(c), headings[c].first);
    setColWidth(static_cast<int>(c), headings[c].second);
  }
}

void FlexGrid::setCellBackColor(int row, int col, const QColor& c) {
  model_->changeLook(row, col, [&c](CellLook& l) { l.back = c; });
}
void FlexGrid::setRowBackColor(int row, const QColor& c) {
  for (int col = FixedCols(); col < Cols(); ++col) setCellBackColor(row, col, c);
}
void FlexGrid::setCellForeColor(int row, int col, const QColor& c) {
  model_->changeLook(row, col, [&c](CellLook& l) { l.fore = c; });
}
void FlexGrid::setCellBold(int row, int col, bool bold) {
  if (model_->changeLook(row, col, [bold](CellLook& l) { l.bold = bold; })) fit(row, col);
}
void FlexGrid::setColumnBold(int col, int first, int last, bool bold) {
  first = std::max(first, FixedRows());
  last = std::min(last, Rows() - 1);
  if (model_->changeColumnLook(col, first, last, [bold](CellLook& l) { l.bold = bold; })) fit(first, last, col);
}
void FlexGrid::setColumnForeColors(int col, int first, int last, const std::function<QColor(int row)>& colore) {
  model_->changeColumnLookByRow(col, first, last, [&colore](int row, CellLook& l) { l.fore = colore(row); });
}
void FlexGrid::setCellAlignment(int row, int col, Qt::Alignment alignment) {
  model_->changeLook(row, col, [alignment](CellLook& l) { l.alignment = alignment; });
}
QColor FlexGrid::CellBackColor(int row, int col) const {
  const CellLook* l = model_->look(row, col);
  return l ? l->back : QColor();
}
QColor FlexGrid::CellForeColor(int row, int col) const {
  const CellLook* l = model_->look(row, col);
  return l ? l->fore : QColor();
}

}  // namespace grid
