// Reading the staging rows and laying them out on pages.
#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QPdfWriter>
#include <map>
#include <tuple>

#include "platform/report/Report.h"
#include "platform/report/TextLines.h"
#include "platform/text/Text.h"

namespace report {

QFont Font::toQFont() const {
  QFont q(family);
  q.setPointSizeF(size);
  q.setBold(bold);
  q.setItalic(italic);
  q.setUnderline(underline);
  return q;
}

// Linear search that ignores case. The -1 for an absent name is a value later code relies on:
// value() turns it into a null QVariant.
int Data::column(const QString& name) const {
  for (int i = 0; i < columns.size(); ++i)
    if (columns[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

namespace {

// Passes each item by reference to the one inside the definition, so its address is stable and
// Layouter can use it as a map key.
template <class Fn>
void forEachItem(const Definition& d, Fn fn) {
  auto band = [&](const Band& b) {
    for (const Section& s : b)
      for (const Item& it : s.items) fn(it);
  };
  band(d.reportHeader);
  band(d.pageHeader);
  band(d.detail);
  band(d.pageFooter);
  band(d.reportFooter);
  for (const Group& g : d.groups) {
    band(g.header);
    band(g.footer);
  }
}

// Every column the definition reads.
QStringList columnsUsed(const Definition& d) {
  QStringList out;
  for (const Group& g : d.groups) out << g.column;
  for (const SortKey& k : d.order) out << k.column;
  forEachItem(d, [&](const Item& it) {
    if (!it.column.isEmpty()) out << it.column;
    // A chart's category goes in even when it is empty, so a chart without one is refused as
    // having a missing column.
    if (it.kind == ItemKind::Chart) out << it.category << it.values;
  });
  return out;
}


// Text is measured as the PDF and the printer draw it: laid out line by line at their
// resolution, in the font bound to a PDF writer of it, so that a growing box is as tall as its
// lines drawn (measured otherwise, the lines' start on whole device pixels adds up and the last
// line is cut at the box's bottom). The layout does not depend on the screen it is shown on.
class Measurer {
 public:
  Measurer() : writer_(&sink_) { writer_.setResolution(detail::kDrawingDpi); }
  // Height in mm of a text wrapped at `width` mm.
  double height(const Font& f, const QString& s, double width) {
    // As drawText reads a text of several lines: a line end breaks the line, a carriage return
    // is a blank.
    QString lines = s;
    lines.replace('\r', ' ').replace('\n', QChar::LineSeparator);
    const QFont font(f.toQFont(), &writer_);
    // Device pixels per millimetre: 254 dpi, for instance, would give 10. The width goes in
    // multiplied by it and the height comes out divided by it.
    const double ppm = detail::kDrawingDpi / 25.4;
    const detail::TextLines t = detail::layOutText(font, QFontMetricsF(font).leading(), lines, Qt::TextWordWrap,
                                                   QSizeF(width * ppm, 1e9), false);
    return t.height / ppm;
  }

 private:
  // Declared before writer_, which is built on its address: members are initialised in this order
  // and destroyed in the reverse one.
  QBuffer sink_;
  QPdfWriter writer_;
};

// A format with a 0 or a # is for numbers and any other is for dates: "#,##0.00" is numeric,
// "dd/mm/yyyy" is not.
bool isNumberPattern(const QString& format) { return format.contains('0') || format.contains('#'); }

double toNumber(const QVariant& v, bool* ok) {
  if (v.typeId() == QMetaType::QString) return v.toString().trimmed().toDouble(ok);
  return v.toDouble(ok);
}

// Null gives empty text, which draw() then leaves out. A value that does not suit its format, such
// as "n/a" under "0.00" or an unreadable date, is shown as it was stored rather than dropped.
QString formatValue(const QVariant& v, const QString& format) {
  if (!v.isValid() || v.isNull()) return QString();
  if (format.isEmpty()) {
    if (v.typeId() == QMetaType::Double) return text::numberToText(v.toDouble());
    return v.toString();
  }
  if (isNumberPattern(format)) {
    bool ok = false;
    const double d = toNumber(v, &ok);
    return ok ? text::formatNumber(d, format) : v.toString();
  }
  const QDate date = v.typeId() == QMetaType::QDate ? v.toDate() : text::fromIso(v.toString());
  return date.isValid() ? text::formatDateVb(date, format) : v.toString();
}

struct Range {
  int first = 0;
  int last = -1;  // inclusive; last < first: no rows
};

// One layout run over one definition and its rows. It keeps references to both, and its maps are
// keyed by the addresses of the definition's items, so both must outlive it and stay unchanged.
// run() moves the document out, so an instance serves once.
class Layouter {
 public:
  Layouter(const Definition& d, const Data& data) : d_(d), data_(data) {
    // layout() can be called with data that did not come from readData(), so the columns are
    // checked here too, before their indexes are looked up.
    const QStringList missing = missingColumns();
    if (!missing.isEmpty())
      throw Error(QString("La tabella %1 non ha le colonne che la stampa %2 usa: %3")
                      .arg(d.table, QFileInfo(d.path).fileName(), missing.join(", ")));
    forEachItem(d_, [&](const Item& it) {
      // -1 marks an item without a column. For a count it means that all rows of the range count.
      col_[&it] = it.column.isEmpty() ? -1 : data_.column(it.column);
      if (it.kind == ItemKind::Chart) {
        chartCategory_[&it] = data_.column(it.category);
        QVector<int> v;
        for (const QString& c : it.values) v << data_.column(c);
        chartValues_[&it] = v;
      }
    });
    for (const Group& g : d_.groups) groupCol_ << data_.column(g.column);
    groupRange_.resize(d_.groups.size());
    const QSizeF size = d_.pageSize();
    pageHeight_ = size.height();
    // The room kept for the page footer is the sum of its design heights, which is also the step
    // finishPage() uses between sections.
    for (const Section& s : d_.pageFooter) footerHeight_ += s.height;
    doc_.title = d_.title;
    doc_.landscape = d_.landscape;
    doc_.pageSize = size;
  }

  // Walks the rows once, closing and opening groups where a key changes. With two groups, a change
  // in the outer key closes levels 1 and 0 and opens 0 and 1; a change in the inner key alone
  // closes and reopens level 1. With no change, `changed` equals `levels` and neither loop runs.
  // Without rows, one page or more still comes out, with headers and footers whose fields are
  // empty.
  Document run() {
    const int n = int(data_.rows.size());
    const int levels = int(d_.groups.size());
    startPage(n > 0 ? 0 : -1);
    for (int r = 0; r < n; ++r) {
      int changed = 0;
      if (r > 0) {
        changed = levels;
        for (int lev = 0; lev < levels; ++lev)
          if (!sameKey(lev, r, r - 1)) {
            changed = lev;
            break;
          }
        for (int lev = levels - 1; lev >= changed; --lev) closeGroup(lev);
      }
      for (int lev = changed; lev < levels; ++lev) openGroup(lev, r);
      // Detail items see the innermost group; with no groups the level is -1 and totals run over
      // all rows.
      place(d_.detail, r, levels - 1);
      // Set only after the detail is placed: if that placing starts a new page, the footer of the
      // page left behind still reads the last row printed on it.
      lastRow_ = r;
    }
    if (n > 0)
      for (int lev = levels - 1; lev >= 0; --lev) closeGroup(lev);
    // By now closeGroup() has brought openLevels_ back to 0, so a break inside the report footer
    // repeats no group header.
    place(d_.reportFooter, n - 1, -1);
    finishPage();
    // The total is known only once the last page exists, so the page number texts are filled in at
    // the end.
    resolvePageNumbers();
    return std::move(doc_);
  }

 private:
  QStringList missingColumns() const {
    QStringList out;
    for (const QString& c : columnsUsed(d_))
      if (data_.column(c) < 0 && !out.contains(c, Qt::CaseInsensitive)) out << c;
    return out;
  }

  // A row of -1 (no rows) or a column of -1 gives an invalid QVariant, which counts as null.
  // Callers lean on this instead of testing first.
  QVariant value(int row, int col) const {
    if (row < 0 || col < 0 || row >= int(data_.rows.size())) return QVariant();
    return data_.rows[row][col];
  }

  // Null and empty text are different keys, though both print as nothing. Otherwise the texts are
  // compared without case, so "Roma" and "ROMA" stay in one group.
  bool sameKey(int level, int a, int b) const {
    const int c = groupCol_[level];
    const QVariant x = value(a, c), y = value(b, c);
    if (x.isNull() != y.isNull()) return false;
    return x.toString().compare(y.toString(), Qt::CaseInsensitive) == 0;
  }

  // Finds the group's last row by looking ahead before its header is placed, so that a header can
  // already print the group's totals.
  void openGroup(int level, int row) {
    const int n = int(data_.rows.size());
    int last = row;
    while (last + 1 < n) {
      bool same = true;
      // The outer keys must match too. With keys (A,1), (A,1), (B,1), the inner group opened at
      // row 0 gets the range 0 to 1 and does not run on into B.
      for (int lev = 0; lev <= level && same; ++lev) same = sameKey(lev, last + 1, row);
      if (!same) break;
      ++last;
    }
    groupRange_[level] = {row, last};
    // While this header is being placed only the outer groups count as open; a page break then
    // repeats their headers but not this one, which is about to be drawn anyway.
    openLevels_ = level;
    if (d_.groups[level].newPage && pastHeaders_) newPage(row);
    place(d_.groups[level].header, row, level);
    openLevels_ = level + 1;
  }

  // openLevels_ drops only after the footer is placed, so a footer pushed to a new page still gets
  // its group's repeated header above it.
  void closeGroup(int level) {
    place(d_.groups[level].footer, groupRange_[level].last, level);
    openLevels_ = level;
  }

  // Lower limit of the body in mm from the top of the page: a height of 297, a bottom margin of 10
  // and a footer of 12 give 275.
  double bodyBottom() const { return pageHeight_ - d_.margins.bottom() - footerHeight_; }

  // Places the sections of a band at the current position, going to a new page when one
  // does not fit (unless it is the first thing of its page: then it is placed all the same).
  void place(const Band& band, int row, int level) {
    for (const Section& s : band) {
      const double h = sectionHeight(s, row, level);
      // Three causes of a break: one left pending by the previous section, one asked for by this
      // section, or lack of room. The 1e-9 keeps rounding from pushing out a section that fits
      // exactly. Requiring bodyOnPage_ avoids leaving a page with nothing but its header before a
      // section that is taller than the body.
      if (pendingBreak_ || (s.newPageBefore && pastHeaders_) || (y_ + h > bodyBottom() + 1e-9 && bodyOnPage_))
        newPage(row);
      draw(s, row, level, y_);
      y_ += h;
      bodyOnPage_ = true;
      pastHeaders_ = pastHeaders_ || !inReportHeader_;
      // The break waits for the next section, so a "new page after" on the last thing printed does
      // not add an empty page.
      if (s.newPageAfter) pendingBreak_ = true;
    }
  }

  // Resets the per-page state before anything is placed, because place() reads it. The report
  // header goes on the first page only, above the page header. If it overflows, newPage() comes
  // back here with two pages, takes the page header branch, and the outer call must not add a
  // second one.
  void startPage(int row) {
    doc_.pages.emplace_back();
    y_ = d_.margins.top();
    bodyOnPage_ = false;
    pastHeaders_ = false;
    pendingBreak_ = false;
    pageFirstRow_ = row;
    if (doc_.pages.size() == 1) {
      inReportHeader_ = true;
      place(d_.reportHeader, row, -1);
      inReportHeader_ = false;
      // A report header longer than a page: its last page has had its page header.
      if (doc_.pages.size() > 1) return;
    }
    placePageHeader(row);
  }

  // Draws without place(), so a page header neither causes a break nor counts as body.
  void placePageHeader(int row) {
    for (const Section& s : d_.pageHeader) {
      const double h = sectionHeight(s, row, -1);
      draw(s, row, -1, y_);
      y_ += h;
    }
  }

  void finishPage() {
    double y = bodyBottom();
    // Before any row has been printed, the footer reads the row the page was started with.
    const int row = lastRow_ >= 0 ? lastRow_ : pageFirstRow_;
    for (const Section& s : d_.pageFooter) {
      draw(s, row, -1, y);
      y += s.height;
    }
  }

  // The order matters: finishPage() draws on the last page of the document, so it must run before
  // startPage() adds another.
  void newPage(int row) {
    finishPage();
    startPage(row);
    for (int lev = 0; lev < openLevels_; ++lev)
      if (d_.groups[lev].repeatHeader) {
        // Lowered while the header is placed: if that header itself needs a new page, the nested
        // call repeats only the levels outside it, which bounds the recursion.
        const int saved = openLevels_;
        openLevels_ = lev;
        place(d_.groups[lev].header, groupRange_[lev].first, lev);
        openLevels_ = saved;
      }
  }

  // The design height plus the largest overflow among the growing items, not their sum. In a
  // section of 10 mm, a box of 5 mm whose text needs 12 gives 17. Only texts and fields are
  // measured.
  double sectionHeight(const Section& s, int row, int level) {
    double h = s.height;
    for (const Item& it : s.items) {
      if (!it.canGrow || (it.kind != ItemKind::Text && it.kind != ItemKind::Field)) continue;
      const QString t = textOf(it, row, level);
      if (t.isEmpty()) continue;
      const double need = measurer_.height(it.font, t, it.rect.width());
      if (need > it.rect.height()) h = std::max(h, s.height + need - it.rect.height());
    }
    return h;
  }

  // A named group overrides the level of the section; a name that matches no group leaves that
  // level in force. At level -1 a group total falls back to all rows.
  Range rangeOf(const Item& it, int level) const {
    if (it.over == Over::Group) {
      int lev = level;
      if (!it.group.isEmpty())
        for (size_t i = 0; i < d_.groups.size(); ++i)
          if (d_.groups[i].column.compare(it.group, Qt::CaseInsensitive) == 0) lev = int(i);
      if (lev >= 0) return groupRange_[lev];
    }
    return {0, int(data_.rows.size()) - 1};
  }

  double aggregate(const Item& it, const Range& r) {
    // A total depends only on its item and its row range, so a repeated header or a later page
    // footer gets it without reading the rows again.
    const auto key = std::make_tuple(&it, r.first, r.last);
    auto found = aggCache_.find(key);
    if (found != aggCache_.end()) return found->second;
    const int c = col_.value(&it, -1);
    double sum = 0;
    int count = 0;
    for (int row = r.first; row <= r.last; ++row) {
      if (c < 0) {
        ++count;
        continue;
      }
      const QVariant v = value(row, c);
      if (v.isNull()) continue;
      // With a column, a count takes the rows whose value is neither null nor empty text; it need
      // not be a number.
      if (it.kind == ItemKind::Count) {
        if (!v.toString().isEmpty()) ++count;
        continue;
      }
      bool ok = false;
      const double d = toNumber(v, &ok);
      if (!ok) continue;
      sum += d;
      ++count;
    }
    double result = 0;
    switch (it.kind) {
      case ItemKind::Sum: result = sum; break;
      case ItemKind::Count: result = count; break;
      // The average divides by the values that were numbers, not by the rows: 10, blank and 20
      // give 30 / 2 = 15. With no numbers it is 0, which avoids dividing by zero.
      default: result = count > 0 ? sum / count : 0; break;
    }
    aggCache_[key] = result;
    return result;
  }

  // Used both to measure a section and to draw it, so the height reserved belongs to the text
  // printed. Kinds with no text of their own here return an empty string.
  QString textOf(const Item& it, int row, int level) {
    switch (it.kind) {
      case ItemKind::Text: return it.text;
      case ItemKind::Field: return formatValue(value(row, col_.value(&it, -1)), it.format);
      case ItemKind::Sum:
      case ItemKind::Average: {
        const double v = aggregate(it, rangeOf(it, level));
        return it.format.isEmpty() ? text::numberToText(v) : text::formatNumber(v, it.format);
      }
      case ItemKind::Count:
        return text::formatNumber(aggregate(it, rangeOf(it, level)), it.format.isEmpty() ? "0" : it.format);
      default: return QString();
    }
  }

  QImage picture(const QString& stored) {
    QString path = stored.trimmed();
    if (path.isEmpty()) return QImage();
    auto it = pictures_.find(path);
    if (it != pictures_.end()) return it.value();
    QImage img(path);
    // A path written with the old separators.
    if (img.isNull() && path.contains('\\')) img = QImage(QString(path).replace('\\', '/'));
    // Null images are kept as well, so a missing file is looked for once and not for each row that
    // names it.
    pictures_.insert(path, img);
    return img;
  }

  // Gathers the range into one entry per category, in order of first appearance. Labels are
  // matched without case or outer blanks and keep their first spelling: "Nord" 10 and "nord" 5
  // become "Nord" 15.
  ChartData chartOf(const Item& it, int level) {
    ChartData c;
    c.kind = it.chart;
    c.title = it.text;
    c.format = it.format;
    c.legend = it.legend;
    c.series = it.series;
    const QVector<int> cols = chartValues_.value(&it);
    c.values.assign(cols.size(), {});
    const Range r = rangeOf(it, level);
    QHash<QString, int> index;
    const int cat = chartCategory_.value(&it, -1);
    for (int row = r.first; row <= r.last; ++row) {
      const QString label = value(row, cat).toString().trimmed();
      auto found = index.find(label.toLower());
      int i;
      if (found == index.end()) {
        i = c.categories.size();
        index.insert(label.toLower(), i);
        c.categories << label;
        // A zero is added to each series along with the category, so values[s][i] exists for each
        // category even when a row holds no number.
        for (auto& s : c.values) s.push_back(0);
      } else {
        i = found.value();
      }
      for (int s = 0; s < cols.size(); ++s) {
        bool ok = false;
        const double d = toNumber(value(row, cols[s]), &ok);
        if (ok) c.values[s][i] += d;
      }
    }
    return c;
  }

  void draw(const Section& s, int row, int level, double top) {
    Page& page = doc_.pages.back();
    const double left = d_.margins.left();
    // The growth of the whole section, which is given to each growing item, so neighbouring boxes
    // end lower by the same amount. Lines and frames keep their design size.
    const double grow = sectionHeight(s, row, level) - s.height;
    for (const Item& it : s.items) {
      Op op;
      op.rect = it.rect.translated(left, top);
      op.font = it.font;
      op.align = it.align;
      op.color = it.color;
      switch (it.kind) {
        case ItemKind::Text:
        case ItemKind::Field:
        case ItemKind::Sum:
        case ItemKind::Count:
        case ItemKind::Average:
          op.kind = Op::Text;
          op.text = textOf(it, row, level);
          // This `continue` goes on to the next item, so an empty text leaves no operation on the
          // page.
          if (op.text.isEmpty()) continue;
          if (it.canGrow) {
            op.wrap = true;
            if (grow > 0) op.rect.setHeight(it.rect.height() + grow);
          }
          break;
        case ItemKind::PageNumber:
          op.kind = Op::Text;
          op.text = it.text;
          // Taken before the push below, so ops.size() is the index this operation is about to
          // get.
          pageNumbers_.push_back({int(doc_.pages.size()) - 1, int(page.ops.size())});
          break;
        case ItemKind::Picture: {
          const QString stored = value(row, col_.value(&it, -1)).toString();
          op.image = picture(stored);
          if (op.image.isNull()) continue;
          op.kind = Op::Picture;
          op.text = QFileInfo(QString(stored).replace('\\', '/')).fileName();
          break;
        }
        case ItemKind::Line:
          op.kind = Op::Line;
          op.lineWidth = it.lineWidth;
          break;
        case ItemKind::Box:
          op.kind = Op::Box;
          op.lineWidth = it.lineWidth;
          op.fill = it.fill;
          break;
        case ItemKind::Chart:
          op.kind = Op::Chart;
          op.chart = chartOf(it, level);
          break;
      }
      page.ops.push_back(std::move(op));
    }
  }

  void resolvePageNumbers() {
    const QString total = QString::number(doc_.pages.size());
    for (const auto& [page, index] : pageNumbers_) {
      Op& op = doc_.pages[page].ops[index];
      // Page indexes are 0-based and the printed number is not: on the second of five pages
      // "{pagina} / {pagine}" becomes "2 / 5".
      op.text.replace("{pagina}", QString::number(page + 1));
      op.text.replace("{pagine}", total);
    }
  }

  const Definition& d_;
  const Data& data_;
  Document doc_;
  QHash<const Item*, int> col_;
  QHash<const Item*, int> chartCategory_;
  QHash<const Item*, QVector<int>> chartValues_;
  QVector<int> groupCol_;
  std::vector<Range> groupRange_;
  std::map<std::tuple<const Item*, int, int>, double> aggCache_;
  QHash<QString, QImage> pictures_;
  std::vector<std::pair<int, int>> pageNumbers_;
  Measurer measurer_;
  double pageHeight_ = 297;
  double footerHeight_ = 0;
  double y_ = 0;
  bool bodyOnPage_ = false;   // something is placed below the page header: a band that does not fit breaks
  bool pastHeaders_ = false;  // a band other than the report header is placed: "new page" options apply
  bool inReportHeader_ = false;
  bool pendingBreak_ = false;
  // How many groups, from the outermost, have their header behind them; newPage() repeats headers
  // among these only.
  int openLevels_ = 0;
  int lastRow_ = -1;
  int pageFirstRow_ = -1;
};

}  // namespace

// Loads the table's rows in print order. A definition without a table gives no columns and no
// rows, which layout() accepts only if the definition names no column. layout() groups adjacent
// rows only, so the definition's order must bring the rows of a group together.
Data readData(const Definition& def, const db::Connection& cn) {
  Data data;
  if (def.table.isEmpty()) return data;
  if (!cn.tableExists(def.table))
    throw Error(QString("Impossibile trovare la tabella '%1' del database delle stampe.").arg(def.table));
  data.columns = cn.columns(def.table);
  QStringList missing;
  for (const QString& c : columnsUsed(def))
    if (data.column(c) < 0 && !missing.contains(c, Qt::CaseInsensitive)) missing << c;
  if (!missing.isEmpty())
    throw Error(QString("La tabella %1 non ha le colonne che la stampa %2 usa: %3")
                    .arg(def.table, QFileInfo(def.path).fileName(), missing.join(", ")));
  // Names reach the statement only after they were found among the table's own.
  QString sql = "SELECT * FROM " + db::quoteId(def.table) + " ORDER BY ";
  QStringList keys;
  for (const SortKey& k : def.order)
    keys << db::quoteId(data.columns[data.column(k.column)]) + (k.descending ? " DESC" : "");
  // Settles ties between equal keys in a repeatable way, and keeps ORDER BY from being empty when
  // the definition has no sort key.
  keys << "rowid";
  sql += keys.join(", ");
  try {
    QVector<int> place;  // the data column of each field of the statement, found on its first row
    cn.forEach(sql, {}, [&](const db::Row& r) {
      // Sized by the table's columns, so an index from Data::column() is valid in each row; a
      // column the statement does not return stays null.
      QVector<QVariant> row(data.columns.size());
      if (place.isEmpty()) {
        // Normally the field stands at the column's own position; the search by name is for when
        // the two orders differ.
        for (int i = 0; i < r.count(); ++i)
          place << (i < data.columns.size() && r.name(i) == data.columns[i] ? i : data.column(r.name(i)));
      }
      for (int i = 0; i < r.count() && i < place.size(); ++i)
        if (place[i] >= 0) row[place[i]] = r.value(i);
      data.rows.push_back(std::move(row));
      return true;
    });
  } catch (const db::Error& e) {
    // Database failures leave as this module's own error type, so callers have one type to catch
    // for them.
    throw Error(e.description());
  }
  return data;
}

Document layout(const Definition& def, const Data& data) { return Layouter(def, data).run(); }

Document build(const QString& definitionPath, const db::Connection& cn) {
  const Definition def = loadDefinition(definitionPath);
  // The temporary Data lives until layout() has returned, which is as long as the Layouter needs
  // its reference.
  return layout(def, readData(def, cn));
}

}  // namespace report
