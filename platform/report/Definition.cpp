// Reading a report definition file (JSON). The reader is strict: an unknown key or item type
// is an error that names the place, so that a mistyped definition fails at once.
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include "platform/report/Report.h"

namespace report {
namespace {

// Turns the parsed JSON into a Definition. Its only state is the origin used in messages; the
// reading methods pass along `where`, the place being read, and give up through fail() by
// throwing, so no half-read definition reaches the caller. The getters by key share one rule: a
// missing key yields the default, while a key of the wrong type, an explicit null included, is an
// error.
class Reader {
 public:
  explicit Reader(QString origin) : origin_(std::move(origin)) {}

  // Throws on every path, so callers use the checked value right after the call without a return
  // of their own.
  [[noreturn]] void fail(const QString& where, const QString& what) const {
    throw Error(QString("Definizione di stampa non valida (%1), %2: %3").arg(origin_, where, what));
  }

  // Keys are compared exactly, case included. The getters treat an absent key as a request for the
  // default, so without this check "Align" would be ignored and the item set with the default
  // alignment.
  void allow(const QJsonObject& o, const QString& where, std::initializer_list<const char*> keys) const {
    QSet<QString> ok;
    for (const char* k : keys) ok.insert(QString::fromLatin1(k));
    for (auto it = o.begin(); it != o.end(); ++it)
      if (!ok.contains(it.key())) fail(where, QString("chiave sconosciuta \"%1\"").arg(it.key()));
  }

  QJsonObject object(const QJsonValue& v, const QString& where) const {
    if (!v.isObject()) fail(where, "atteso un oggetto");
    return v.toObject();
  }

  double number(const QJsonObject& o, const char* key, const QString& where, double def) const {
    const QJsonValue v = o.value(key);
    if (v.isUndefined()) return def;
    if (!v.isDouble()) fail(where, QString("\"%1\" deve essere un numero").arg(key));
    return v.toDouble();
  }

  QString string(const QJsonObject& o, const char* key, const QString& where, const QString& def = {}) const {
    const QJsonValue v = o.value(key);
    if (v.isUndefined()) return def;
    if (!v.isString()) fail(where, QString("\"%1\" deve essere un testo").arg(key));
    return v.toString();
  }

  bool boolean(const QJsonObject& o, const char* key, const QString& where, bool def = false) const {
    const QJsonValue v = o.value(key);
    if (v.isUndefined()) return def;
    if (!v.isBool()) fail(where, QString("\"%1\" deve essere true o false").arg(key));
    return v.toBool();
  }

  // Accepts a single text as a list of one: "order": "Nome" reads the same as "order": ["Nome"].
  QStringList strings(const QJsonObject& o, const char* key, const QString& where) const {
    const QJsonValue v = o.value(key);
    QStringList out;
    if (v.isUndefined()) return out;
    if (v.isString()) return {v.toString()};
    if (!v.isArray()) fail(where, QString("\"%1\" deve essere un testo o un elenco di testi").arg(key));
    for (const QJsonValue& e : v.toArray()) {
      if (!e.isString()) fail(where, QString("\"%1\" deve essere un elenco di testi").arg(key));
      out << e.toString();
    }
    return out;
  }

  // An empty text counts as missing, so `def` comes back unchecked; item() passes an invalid
  // QColor for "fill", which marks that no fill was given.
  QColor color(const QJsonObject& o, const char* key, const QString& where, const QColor& def) const {
    const QString s = string(o, key, where);
    if (s.isEmpty()) return def;
    const QColor c = QColor::fromString(s);
    if (!c.isValid()) fail(where, QString("colore non valido \"%1\"").arg(s));
    return c;
  }

  // Starts from `base` and replaces just the properties given: over a base of 10 points, {"bold":
  // true} gives 10 points bold. Items receive the report's font as base; sections and groups have
  // no font of their own.
  Font font(const QJsonValue& v, const QString& where, const Font& base) const {
    if (v.isUndefined()) return base;
    const QJsonObject o = object(v, where + " font");
    allow(o, where + " font", {"family", "size", "bold", "italic", "underline"});
    Font f = base;
    f.family = string(o, "family", where, base.family);
    f.size = number(o, "size", where, base.size);
    if (f.size <= 0) fail(where, "la dimensione del carattere deve essere positiva");
    f.bold = boolean(o, "bold", where, base.bold);
    f.italic = boolean(o, "italic", where, base.italic);
    f.underline = boolean(o, "underline", where, base.underline);
    return f;
  }

  // Combines one horizontal and one vertical Qt flag. The horizontal default comes from the
  // caller, since it depends on the item; the vertical one is top.
  int alignment(const QJsonObject& o, const QString& where, int defHorizontal) const {
    int h = defHorizontal;
    const QString a = string(o, "align", where);
    if (a == "left") h = Qt::AlignLeft;
    else if (a == "center") h = Qt::AlignHCenter;
    else if (a == "right") h = Qt::AlignRight;
    else if (!a.isEmpty()) fail(where, QString("\"align\" vale left, center o right, non \"%1\"").arg(a));
    int v = Qt::AlignTop;
    const QString va = string(o, "valign", where);
    if (va == "middle") v = Qt::AlignVCenter;
    else if (va == "bottom") v = Qt::AlignBottom;
    else if (!va.isEmpty() && va != "top") fail(where, QString("\"valign\" vale top, middle o bottom, non \"%1\"").arg(va));
    return h | v;
  }

  // A format with 0 or # is for numbers: "#,##0.00" passes, "dd/MM/yyyy" does not. item() uses
  // this to choose the default alignment of a field.
  static bool numberPattern(const QString& format) { return format.contains('0') || format.contains('#'); }

  // Reads one item in steps that depend on their order: the type first, as it decides which keys
  // are allowed; then the common fields, which take their defaults where the kind does not allow
  // the key; then "over" and "group"; and the chart's own keys last, because its title and default
  // format replace what the common fields left in `text` and `format`.
  Item item(const QJsonValue& v, const QString& where, const Font& base) const {
    const QJsonObject o = object(v, where);
    const QString type = string(o, "type", where);
    static const QMap<QString, ItemKind> kinds{
        {"text", ItemKind::Text},   {"field", ItemKind::Field},     {"sum", ItemKind::Sum},
        {"count", ItemKind::Count}, {"average", ItemKind::Average}, {"picture", ItemKind::Picture},
        {"line", ItemKind::Line},   {"box", ItemKind::Box},         {"pageNumber", ItemKind::PageNumber},
        {"chart", ItemKind::Chart}};
    // A missing "type" arrives as an empty text and is refused here as well.
    if (!kinds.contains(type))
      fail(where, QString("tipo di elemento sconosciuto \"%1\" (text, field, sum, count, average, picture, line, "
                          "box, pageNumber, chart)").arg(type));
    Item it;
    it.kind = kinds.value(type);
    const QString at = where + " (" + type + ")";
    switch (it.kind) {
      case ItemKind::Text:
        allow(o, at, {"type", "name", "x", "y", "w", "h", "text", "font", "align", "valign", "color", "canGrow"});
        break;
      case ItemKind::Field:
        allow(o, at, {"type", "x", "y", "w", "h", "column", "format", "font", "align", "valign", "color", "canGrow"});
        break;
      case ItemKind::Sum:
      case ItemKind::Count:
      case ItemKind::Average:
        allow(o, at, {"type", "x", "y", "w", "h", "column", "format", "font", "align", "valign", "color", "over", "group"});
        break;
      case ItemKind::Picture: allow(o, at, {"type", "x", "y", "w", "h", "column", "align", "valign"}); break;
      case ItemKind::Line: allow(o, at, {"type", "x", "y", "w", "h", "width", "color"}); break;
      case ItemKind::Box: allow(o, at, {"type", "x", "y", "w", "h", "width", "color", "fill"}); break;
      case ItemKind::PageNumber: allow(o, at, {"type", "x", "y", "w", "h", "text", "font", "align", "valign", "color"}); break;
      case ItemKind::Chart:
        allow(o, at, {"type", "x", "y", "w", "h", "chart", "category", "value", "values", "series", "title", "format",
                      "legend", "over", "group", "font"});
        break;
    }
    it.rect = QRectF(number(o, "x", at, 0), number(o, "y", at, 0), number(o, "w", at, 0), number(o, "h", at, 0));
    // A line may run left or up from its origin, so its width and height can be negative; for the
    // other kinds they cannot, though zero passes.
    if (it.kind != ItemKind::Line && (it.rect.width() < 0 || it.rect.height() < 0))
      fail(at, "larghezza e altezza non possono essere negative");
    it.font = font(o.value("font"), at, base);
    it.color = color(o, "color", at, Qt::black);
    it.fill = color(o, "fill", at, QColor());
    it.lineWidth = number(o, "width", at, 0.2);
    it.canGrow = boolean(o, "canGrow", at);
    it.text = string(o, "text", at, it.kind == ItemKind::PageNumber ? "Pagina {pagina} di {pagine}" : QString());
    it.name = string(o, "name", at);
    it.column = string(o, "column", at, it.kind == ItemKind::Picture ? "pathLogo" : QString());
    it.format = string(o, "format", at);
    // Figures are set right by default. A field counts as one just when its format has a number
    // pattern; without a format it is set left, whatever its column holds. An explicit "align"
    // wins.
    const bool numeric = it.kind == ItemKind::Sum || it.kind == ItemKind::Count || it.kind == ItemKind::Average ||
                         (it.kind == ItemKind::Field && numberPattern(it.format));
    it.align = alignment(o, at, numeric ? Qt::AlignRight : Qt::AlignLeft);
    // Count may go without a column; the other two aggregates need one.
    if ((it.kind == ItemKind::Field || it.kind == ItemKind::Sum || it.kind == ItemKind::Average) && it.column.isEmpty())
      fail(at, "manca \"column\"");
    // The default "pathLogo" covers a missing key, so this catches an explicit "column": "".
    if (it.kind == ItemKind::Picture && it.column.isEmpty()) fail(at, "manca \"column\"");

    const QString over = string(o, "over", at);
    // Remembers whether the scope was stated: definition() turns unstated ones in group bands to
    // Over::Group and leaves an explicit "report" alone.
    it.overGiven = !over.isEmpty();
    if (over == "group") it.over = Over::Group;
    else if (over == "report" || over.isEmpty()) it.over = Over::Report;
    else fail(at, QString("\"over\" vale report o group, non \"%1\"").arg(over));
    it.group = string(o, "group", at);
    // Naming a group implies the group scope and overrides "over": "report". The name itself is
    // checked later by checkGroups(), once the whole list of groups is known.
    if (!it.group.isEmpty()) {
      it.over = Over::Group;
      it.overGiven = true;
    }

    if (it.kind == ItemKind::Chart) {
      const QString kind = string(o, "chart", at, "pie");
      if (kind == "pie") it.chart = ChartKind::Pie;
      else if (kind == "bar") it.chart = ChartKind::Bar;
      else fail(at, QString("\"chart\" vale pie o bar, non \"%1\"").arg(kind));
      it.category = string(o, "category", at);
      // Both keys may appear and are joined in this order: "value": "a" with "values": ["b", "c"]
      // gives a, b, c.
      it.values = strings(o, "value", at) + strings(o, "values", at);
      it.series = strings(o, "series", at);
      it.text = string(o, "title", at);
      it.legend = boolean(o, "legend", at, true);
      if (it.format.isEmpty()) it.format = "#,##0.00";
      if (it.category.isEmpty()) fail(at, "manca \"category\"");
      if (it.values.isEmpty()) fail(at, "manca \"value\"");
    }
    return it;
  }

  // A missing height is 0, which passes; only a negative one is refused. Items keep the order of
  // the file and are counted from 1 in messages.
  Section section(const QJsonValue& v, const QString& where, const Font& base) const {
    const QJsonObject o = object(v, where);
    allow(o, where, {"height", "newPageBefore", "newPageAfter", "items"});
    Section s;
    s.height = number(o, "height", where, 0);
    if (s.height < 0) fail(where, "l'altezza non può essere negativa");
    s.newPageBefore = boolean(o, "newPageBefore", where);
    s.newPageAfter = boolean(o, "newPageAfter", where);
    const QJsonValue items = o.value("items");
    if (!items.isUndefined()) {
      if (!items.isArray()) fail(where, "\"items\" deve essere un elenco");
      int n = 0;
      for (const QJsonValue& i : items.toArray()) s.items.push_back(item(i, QString("%1, elemento %2").arg(where).arg(++n), base));
    }
    return s;
  }

  // A band is one section or a list of sections.
  Band band(const QJsonValue& v, const QString& where, const Font& base) const {
    Band b;
    // An empty band is a valid result. Unlike the other keys, a band may also be null.
    if (v.isUndefined() || v.isNull()) return b;
    if (v.isArray()) {
      int n = 0;
      for (const QJsonValue& s : v.toArray()) b.push_back(section(s, QString("%1[%2]").arg(where).arg(++n), base));
    } else {
      b.push_back(section(v, where, base));
    }
    return b;
  }

  // Builds the definition in order of dependence: the report font before the bands whose items
  // inherit it, the groups and their default scopes before checkGroups(), which tests the final
  // `over` of every item.
  Definition definition(const QJsonObject& o) const {
    allow(o, "radice", {"title", "page", "font", "source", "reportHeader", "pageHeader", "groups", "detail",
                        "pageFooter", "reportFooter"});
    Definition d;
    d.title = string(o, "title", "radice");
    if (o.contains("page")) {
      const QJsonObject p = object(o.value("page"), "page");
      allow(p, "page", {"size", "orientation", "margins"});
      const QString size = string(p, "size", "page", "A4");
      if (size.compare("A4", Qt::CaseInsensitive) != 0) fail("page", QString("formato di pagina \"%1\" non previsto (solo A4)").arg(size));
      const QString orientation = string(p, "orientation", "page", "portrait");
      if (orientation == "landscape") d.landscape = true;
      else if (orientation != "portrait") fail("page", "\"orientation\" vale portrait o landscape");
      const QJsonValue m = p.value("margins");
      if (!m.isUndefined()) {
        const QJsonArray a = m.toArray();
        // The count is checked before the entries are indexed below; toArray() on a value of
        // another type gives an empty array, which fails here too.
        if (!m.isArray() || a.size() != 4) fail("page", "\"margins\" deve elencare quattro numeri: sinistro, alto, destro, basso");
        for (const QJsonValue& x : a)
          if (!x.isDouble() || x.toDouble() < 0) fail("page", "\"margins\" deve elencare quattro numeri non negativi");
        // [10, 15, 10, 20] is left 10, top 15, right 10, bottom 20.
        d.margins = QMarginsF(a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble());
      }
    }
    d.font = font(o.value("font"), "radice", Font{});
    if (o.contains("source")) {
      const QJsonObject s = object(o.value("source"), "source");
      allow(s, "source", {"table", "order"});
      d.table = string(s, "table", "source");
      for (const QString& k : strings(s, "order", "source")) {
        // simplified() folds repeated blanks, so "Data   DESC" splits into two parts and sorts
        // descending; "Data" and "Data asc" sort ascending, while "Data x" or three words fail.
        const QStringList parts = k.simplified().split(' ');
        SortKey key{parts.value(0), false};
        if (parts.size() == 2 && parts[1].compare("desc", Qt::CaseInsensitive) == 0) key.descending = true;
        else if (parts.size() != 1 && !(parts.size() == 2 && parts[1].compare("asc", Qt::CaseInsensitive) == 0))
          fail("source", QString("ordinamento non valido \"%1\"").arg(k));
        // An empty text splits into one empty part, passes the test above and is refused here.
        if (key.column.isEmpty()) fail("source", "ordinamento vuoto");
        d.order.push_back(key);
      }
      if (d.table.isEmpty() && !d.order.empty()) fail("source", "\"order\" senza \"table\"");
    }
    d.reportHeader = band(o.value("reportHeader"), "reportHeader", d.font);
    d.pageHeader = band(o.value("pageHeader"), "pageHeader", d.font);
    d.detail = band(o.value("detail"), "detail", d.font);
    d.pageFooter = band(o.value("pageFooter"), "pageFooter", d.font);
    d.reportFooter = band(o.value("reportFooter"), "reportFooter", d.font);
    const QJsonValue groups = o.value("groups");
    if (!groups.isUndefined()) {
      if (!groups.isArray()) fail("groups", "deve essere un elenco");
      int n = 0;
      for (const QJsonValue& g : groups.toArray()) {
        const QString where = QString("groups[%1]").arg(++n);
        const QJsonObject go = object(g, where);
        allow(go, where, {"column", "newPage", "repeatHeader", "header", "footer"});
        Group grp;
        grp.column = string(go, "column", where);
        if (grp.column.isEmpty()) fail(where, "manca \"column\"");
        grp.newPage = boolean(go, "newPage", where);
        grp.repeatHeader = boolean(go, "repeatHeader", where);
        grp.header = band(go.value("header"), where + ".header", d.font);
        grp.footer = band(go.value("footer"), where + ".footer", d.font);
        // In a group's own bands, figures cover the group unless told otherwise.
        for (Band* b : {&grp.header, &grp.footer})
          for (Section& s : *b)
            for (Item& it : s.items)
              if (!it.overGiven) it.over = Over::Group;
        d.groups.push_back(std::move(grp));
      }
    }
    if (!d.groups.empty() && d.table.isEmpty()) fail("groups", "i gruppi richiedono \"source\" con \"table\"");
    checkGroups(d);
    return d;
  }

  // An aggregate or chart over a group must sit where that group is open.
  void checkGroups(const Definition& d) const {
    // Depth of a group by its column, ignoring case: 0 for the outermost, -1 when no group has
    // that column.
    auto levelOf = [&](const QString& column) {
      for (size_t i = 0; i < d.groups.size(); ++i)
        if (d.groups[i].column.compare(column, Qt::CaseInsensitive) == 0) return int(i);
      return -1;
    };
    // `level` is the depth of the innermost group open in the band, -1 for none. With groups
    // Regione and Comune, an item in Comune's header (level 1) may cover either; one in Regione's
    // header (level 0) may not name Comune, as 1 > 0.
    auto check = [&](const Band& b, int level, const QString& where) {
      for (const Section& s : b)
        for (const Item& it : s.items) {
          if (it.over != Over::Group) continue;
          const int wanted = it.group.isEmpty() ? level : levelOf(it.group);
          if (!it.group.isEmpty() && wanted < 0) fail(where, QString("\"group\" \"%1\" non è un gruppo del report").arg(it.group));
          if (wanted < 0 || wanted > level) fail(where, "\"over\": \"group\" fuori dal gruppo indicato");
        }
    };
    // Without groups this is -1, so a detail item with "over": "group" is refused.
    const int innermost = int(d.groups.size()) - 1;
    check(d.reportHeader, -1, "reportHeader");
    check(d.pageHeader, -1, "pageHeader");
    check(d.pageFooter, -1, "pageFooter");
    check(d.reportFooter, -1, "reportFooter");
    check(d.detail, innermost, "detail");
    for (size_t i = 0; i < d.groups.size(); ++i) {
      check(d.groups[i].header, int(i), QString("groups[%1].header").arg(i + 1));
      check(d.groups[i].footer, int(i), QString("groups[%1].footer").arg(i + 1));
    }
  }

 private:
  QString origin_;
};

}  // namespace

// Millimetres of an A4 sheet, turned for landscape; definition() accepts no other size.
QSizeF Definition::pageSize() const { return landscape ? QSizeF(297, 210) : QSizeF(210, 297); }

// `origin` serves the messages only. Syntax errors are reported with their offset, structural ones
// by their place in the definition; both are thrown as Error. `path` is left for loadDefinition()
// to set.
Definition parseDefinition(const QByteArray& json, const QString& origin) {
  QJsonParseError err{};
  const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
  if (err.error != QJsonParseError::NoError)
    throw Error(QString("Definizione di stampa non valida (%1): %2 al carattere %3")
                    .arg(origin, err.errorString())
                    .arg(err.offset));
  if (!doc.isObject()) throw Error(QString("Definizione di stampa non valida (%1): attesa un oggetto JSON").arg(origin));
  Definition d = Reader(origin).definition(doc.object());
  return d;
}

Definition loadDefinition(const QString& path) {
  QFile f(path);
  // Tested before opening so that a missing file and an unreadable one get different messages; a
  // folder counts as missing.
  if (!QFileInfo(path).isFile()) throw Error(QString("Impossibile trovare il file di stampa '%1'.").arg(path));
  if (!f.open(QIODevice::ReadOnly)) throw Error(QString("Impossibile leggere il file di stampa '%1'.").arg(path));
  Definition d = parseDefinition(f.readAll(), QFileInfo(path).fileName());
  d.path = path;
  return d;
}

// Replaces the words of named text items in every band, matching names without regard to case.
// Items without a caption keep their text, a caption that matches no item is passed over, and one
// caption may fill several items of the same name.
void setCaptions(Definition& def, const QMap<QString, QString>& captions) {
  if (captions.isEmpty()) return;
  QMap<QString, QString> byName;
  // Lowercased keys can coincide: of "Titolo" and "titolo" the later in map order, "titolo", wins.
  for (auto it = captions.begin(); it != captions.end(); ++it) byName.insert(it.key().toLower(), it.value());
  auto band = [&](Band& b) {
    for (Section& s : b)
      for (Item& it : s.items)
        if (it.kind == ItemKind::Text && !it.name.isEmpty() && byName.contains(it.name.toLower()))
          it.text = byName.value(it.name.toLower());
  };
  for (Band* b : {&def.reportHeader, &def.pageHeader, &def.detail, &def.pageFooter, &def.reportFooter}) band(*b);
  for (Group& g : def.groups) {
    band(g.header);
    band(g.footer);
  }
}

}  // namespace report
