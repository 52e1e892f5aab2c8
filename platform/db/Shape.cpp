/*
 * Builds a DatabaseShape from an sqlite3 handle: the caller's open connection in readShape(), a
 * fresh in-memory database in shapeOf(). Both end in read(), so a file and its reference pass
 * through the same code. read() lists sqlite_schema once, gives each table to readTable(), and
 * sorts out the remaining objects only when the tables are complete. readTable() puts what SQLite
 * reports, asked through Reader, beside the stored text, cut up by tokenize() and
 * splitDefinition(), and joins the two by column name. A failure leaves as an exception, and
 * Reader finalizes its statements on the way out.
 */
#include "platform/db/Shape.h"

#include <sqlite3.h>

#include <QSqlDatabase>
#include <QSqlDriver>
#include <map>

#include "platform/db/Db.h"

namespace db {
namespace {

// QString::toLower() would not do here: it also folds letters such as È, and so would make one
// name of two that SQLite keeps apart.
QString asciiLower(const QString& s) {
  QString out = s;
  for (QChar& c : out)
    if (c >= 'A' && c <= 'Z') c = QChar(c.unicode() + ('a' - 'A'));
  return out;
}

bool keyword(const QString& word) {
  const QByteArray w = word.toUtf8();
  return sqlite3_keyword_check(w.constData(), w.size()) != 0;
}

// SQLite's own classes of characters, which know ASCII only: every other character may be
// part of a name, none is a blank or a digit.
bool blank(QChar c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }
bool digit(QChar c) { return c >= '0' && c <= '9'; }
bool startOfWord(QChar c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c.unicode() >= 0x80;
}
// A digit or $ may continue a word but not begin one, so tokenize() tests for numbers and words by
// the first character alone.
bool inWord(QChar c) { return startOfWord(c) || digit(c) || c == '$'; }

// A quoted text from `at` (its opening quote) to its closing `close`, a doubled closing quote
// standing for one (but within [ ]): its content, `at` moved past it; false when it never ends.
bool quoted(const QString& s, qsizetype& at, QChar close, bool doubling, QString& content) {
  // With doubling, 'a''b' gives the content a'b: the first inner quote sees its twin, adds one
  // quote and skips the second. In '' the closing quote has no twin after it, so the content stays
  // empty.
  for (qsizetype i = at + 1; i < s.size(); ++i) {
    if (s[i] != close) {
      content += s[i];
      continue;
    }
    if (doubling && i + 1 < s.size() && s[i + 1] == close) {
      content += close;
      ++i;
      continue;
    }
    at = i + 1;
    return true;
  }
  // An unclosed text swallows the rest of the input, which ends the loop of tokenize() after one
  // "?" word.
  at = s.size();
  return false;
}

// The operators of two characters, then those of one.
const char* const kOperators2[] = {"==", "<=", "<>", "<<", ">=", ">>", "!=", "||", "->"};
const QString kOperators1 = "()-;+*/%=<>,&~|.";

// ---- SQLite's handle --------------------------------------------------------------------

// Statements straight on SQLite, each row's values as QVariants (null for NULL); each
// statement prepared once for the whole reading (one per table would be prepared again for
// every table).
class Reader {
 public:
  explicit Reader(sqlite3* h) : h_(h) {}
  ~Reader() {
    // Finalizing must come before the handle is closed: sqlite3_close refuses a connection that
    // still has statements. An entry left null by a failed prepare is harmless here.
    for (auto& [sql, st] : prepared_) sqlite3_finalize(st);
  }
  // A copy would hold the same statements and finalize them a second time.
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;
  std::vector<QVariantList> rows(const char* sql, const QStringList& params = {}) const {
    // The map is keyed by the address of the text, not by its characters, so `sql` must be a
    // literal or something else that outlives the Reader unchanged. The reference is to the map's
    // own slot, null at first use, which the prepare below fills.
    sqlite3_stmt*& st = prepared_[sql];
    if (!st && sqlite3_prepare_v2(h_, sql, -1, &st, nullptr) != SQLITE_OK) fail();
    sqlite3_reset(st);
    for (int i = 0; i < params.size(); ++i) {
      const QByteArray p = params[i].toUtf8();
      // SQLITE_TRANSIENT makes SQLite take its own copy: `p` is gone at the end of this turn of
      // the loop, before the statement is stepped.
      sqlite3_bind_text(st, i + 1, p.constData(), static_cast<int>(p.size()), SQLITE_TRANSIENT);
    }
    std::vector<QVariantList> out;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      QVariantList row;
      for (int c = 0; c < sqlite3_column_count(st); ++c) {
        switch (sqlite3_column_type(st, c)) {
          case SQLITE_NULL:
            row << QVariant();
            break;
          case SQLITE_INTEGER:
            row << QVariant(static_cast<qint64>(sqlite3_column_int64(st, c)));
            break;
          default:
            row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                     sqlite3_column_bytes(st, c));
        }
      }
      out.push_back(row);
    }
    // All rows are already in `out`, so a caller may run further queries, even this same one,
    // while it loops over the result. Resetting before the error test leaves no failed statement
    // active.
    sqlite3_reset(st);
    if (rc != SQLITE_DONE) fail();
    return out;
  }
  qint64 number(const char* sql) const {
    const auto r = rows(sql);
    return r.empty() || r[0].isEmpty() ? 0 : r[0][0].toLongLong();
  }
  // Collation and AUTOINCREMENT of a column.
  void metadata(const QString& table, ColumnShape& c) const {
    const char* type = nullptr;
    const char* collation = nullptr;
    int notNull = 0, key = 0, autoincrement = 0;
    if (sqlite3_table_column_metadata(h_, "main", table.toUtf8().constData(), c.name.toUtf8().constData(), &type,
                                      &collation, &notNull, &key, &autoincrement) != SQLITE_OK)
      fail();
    c.collation = QString::fromUtf8(collation ? collation : "");
    c.autoincrement = autoincrement != 0;
  }
  [[noreturn]] void fail() const {
    throw Error(err::kUnrecognisedFormat,
                "Struttura del database non leggibile: " + QString::fromUtf8(sqlite3_errmsg(h_)));
  }

 private:
  sqlite3* h_;
  // Mutable because rows() is const to its callers yet fills this cache.
  mutable std::map<const char*, sqlite3_stmt*> prepared_;
};

QString text(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// CREATE TABLE [IF NOT EXISTS] name (items) options: the columns' words, the constraints',
// the options'. False for any other shape.
bool splitDefinition(const SqlTokens& t, TableShape& table) {
  size_t i = 0;
  // False past the last word, so a definition cut short fails a test instead of being read beyond
  // its end.
  const auto is = [&](const char* key) { return i < t.size() && t[i].key == key; };
  if (!is("k:CREATE")) return false;
  ++i;
  if (is("k:TEMP") || is("k:TEMPORARY")) ++i;
  if (!is("k:TABLE")) return false;
  ++i;
  if (is("k:IF")) i += 3;
  if (i + 2 < t.size() && t[i + 1].key == "p:.") i += 2;  // schema.name
  ++i;                                                    // the name
  if (!is("p:(")) return false;
  ++i;
  // One empty item to start with; each comma outside inner brackets opens the next.
  std::vector<SqlTokens> items(1);
  int depth = 0;
  for (; i < t.size(); ++i) {
    if (t[i].key == "p:(") ++depth;
    // In (a DECIMAL(10,2), b) the inner bracket raises depth to 1, so the comma in 10,2 does not
    // split; its closing bracket finds depth 1 and only lowers it to 0. The last bracket finds 0
    // and stops the loop with `i` on it, which is where the options are counted from.
    if (t[i].key == "p:)" && depth-- == 0) break;
    if (t[i].key == "p:," && depth == 0) {
      items.emplace_back();
      continue;
    }
    items.back().push_back(t[i]);
  }
  if (i >= t.size()) return false;  // never closed
  table.options.assign(t.begin() + static_cast<std::ptrdiff_t>(i) + 1, t.end());
  if (!table.options.empty() && table.options.back().key == "p:;") table.options.pop_back();
  for (SqlTokens& item : items) {
    if (item.empty()) return false;
    const QString& first = item.front().key;
    // Only the bare keyword starts a constraint. A column written "check" in quotes has the key
    // i:check and goes on to be a column.
    if (first == "k:CONSTRAINT" || first == "k:PRIMARY" || first == "k:UNIQUE" || first == "k:CHECK" ||
        first == "k:FOREIGN") {
      table.constraints.push_back(item);
      continue;
    }
    ColumnShape c;
    // Drops the two-character class prefix: i:codport gives codport. The name is already folded to
    // one case, so it serves only for matching with sameName(); the name as spelled comes from
    // SQLite.
    c.name = first.mid(2);
    c.definition.assign(item.begin() + 1, item.end());
    table.columns.push_back(c);
  }
  return true;
}

// One key column as comparable text, for example "codport COLLATE NOCASE DESC". A cid of -2 is
// SQLite's mark for an expression, which has no name; what the expression says is found only in
// the words of the index's definition.
QString keyColumn(const QVariantList& r) {
  // seqno, cid, name, desc, coll, key
  const QString name = r[1].toLongLong() == -2 ? QString("<espressione>") : text(r[2]);
  // Collation names, as every name of SQLite's, without regard to case.
  return name + " COLLATE " + asciiLower(text(r[4])).toUpper() + (r[3].toLongLong() ? " DESC" : " ASC");
}

TableShape readTable(const Reader& db, const QString& name, const QString& sql) {
  TableShape t;
  t.name = name;
  const auto list = db.rows("SELECT type, wr, strict FROM pragma_table_list(?) WHERE schema = 'main'", {name});
  if (list.empty()) db.fail();
  t.kind = text(list[0][0]);
  t.withoutRowid = list[0][1].toLongLong() != 0;
  t.strict = list[0][2].toLongLong() != 0;
  const SqlTokens words = tokenize(sql);
  // Kept apart from `t`: its columns carry just a name and words, and are merged below into those
  // SQLite reports.
  TableShape written;
  t.definitionRead = t.kind != "virtual" && splitDefinition(words, written);
  if (t.definitionRead) {
    t.constraints = written.constraints;
    t.options = written.options;
  }
  if (t.kind == "virtual") return t;  // its module may be missing: SQLite is asked nothing more
  for (const QVariantList& r :
       db.rows("SELECT name, type, \"notnull\", dflt_value, pk, hidden FROM pragma_table_xinfo(?)", {name})) {
    ColumnShape c;
    c.name = text(r[0]);
    c.declaredType = text(r[1]);
    c.notNull = r[2].toLongLong() != 0;
    // Left as a QVariant, so that no default (null) stays distinct from DEFAULT NULL, which
    // arrives as the text NULL.
    c.defaultValue = r[3];
    c.keyPosition = static_cast<int>(r[4].toLongLong());
    c.hidden = static_cast<int>(r[5].toLongLong());
    db.metadata(name, c);
    for (const ColumnShape& w : written.columns)
      if (sameName(w.name, c.name)) c.definition = w.definition;
    t.columns.push_back(c);
  }
  // A column SQLite has and the definition does not, or the other way round: the definition
  // was not read as SQLite reads it.
  if (t.definitionRead && written.columns.size() != t.columns.size()) t.definitionRead = false;
  // The id and seq begin each text, so the columns of a composite key stay together: 0.0 and 0.1
  // are two columns of one reference. They also make the order of declaration count. A reference
  // that names no target column gives empty brackets. The single arg() call replaces all places in
  // one pass, so a name containing %1 is not expanded again.
  for (const QVariantList& r : db.rows("SELECT id, seq, \"table\", \"from\", \"to\", on_update, on_delete, \"match\" "
                                       "FROM pragma_foreign_key_list(?) ORDER BY id, seq",
                                       {name}))
    t.foreignKeys << QString("%1.%2 (%3) -> %4(%5) ON UPDATE %6 ON DELETE %7 MATCH %8")
                         .arg(text(r[0]), text(r[1]), text(r[3]), text(r[2]), text(r[4]), text(r[5]), text(r[6]),
                              text(r[7]));
  // Sorted by name, so the order in which indexes were created makes no difference. The LEFT JOIN
  // keeps an index that has no row of its own in sqlite_schema.
  for (const QVariantList& r : db.rows("SELECT l.name, l.\"unique\", l.origin, l.partial, m.sql FROM "
                                       "pragma_index_list(?) l LEFT JOIN sqlite_schema m ON m.type = 'index' AND "
                                       "m.name = l.name ORDER BY l.name",
                                       {name})) {
    IndexShape i;
    i.name = text(r[0]);
    i.unique = r[1].toLongLong() != 0;
    i.origin = text(r[2]);
    i.partial = r[3].toLongLong() != 0;
    if (!r[4].isNull()) i.definition = tokenize(text(r[4]));
    // key = 1 leaves out the columns SQLite appends to an index to find the row, which are no part
    // of its declared key.
    for (const QVariantList& k :
         db.rows("SELECT seqno, cid, name, \"desc\", coll, key FROM pragma_index_xinfo(?) WHERE key = 1 ORDER BY seqno",
                 {i.name}))
      i.keyColumns << keyColumn(k);
    t.indexes.push_back(i);
  }
  return t;
}

DatabaseShape read(sqlite3* h) {
  const Reader db(h);
  DatabaseShape s;
  const auto objects = db.rows("SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY rowid");
  for (const QVariantList& o : objects)
    if (text(o[0]) == "table") s.tables.push_back(readTable(db, text(o[1]), text(o[3])));
  // A second pass, because an index can be looked up in its table only once s.tables is filled.
  for (const QVariantList& o : objects) {
    const QString type = text(o[0]);
    if (type == "table") continue;
    // An index belongs to its table, read with it.
    if (type == "index" && s.table(text(o[2])) && s.table(text(o[2]))->index(text(o[1]))) continue;
    s.others.push_back({type, text(o[1])});
  }
  s.userVersion = db.number("PRAGMA user_version");
  s.applicationId = db.number("PRAGMA application_id");
  const auto encoding = db.rows("PRAGMA encoding");
  s.encoding = encoding.empty() ? QString() : text(encoding[0][0]);
  return s;
}

}  // namespace

SqlTokens tokenize(const QString& s) {
  SqlTokens out;
  qsizetype i = 0;
  while (i < s.size()) {
    const QChar c = s[i];
    // Each branch below moves `i` forward by at least one character, and the text of the word is
    // the slice from `start` to wherever `i` ends up.
    const qsizetype start = i;
    if (blank(c)) {
      ++i;
      continue;
    }
    if (c == '-' && i + 1 < s.size() && s[i + 1] == '-') {
      while (i < s.size() && s[i] != '\n') ++i;
      continue;
    }
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
      const qsizetype end = s.indexOf("*/", i + 2);
      i = end < 0 ? s.size() : end + 2;
      continue;
    }
    QString key;
    if (c == '\'' || c == '"' || c == '`' || c == '[') {
      QString content;
      const bool closed = quoted(s, i, c == '[' ? QChar(']') : c, c != '[', content);
      // The kind of quote decides the class: 'Cod' is the string s:Cod with its case kept, while
      // "Cod", `Cod` and [Cod] are all i:cod.
      key = !closed ? QString("?") : c == '\'' ? "s:" + content : "i:" + asciiLower(content);
    } else if ((c == 'x' || c == 'X') && i + 1 < s.size() && s[i + 1] == '\'') {
      // Steps over the x to the quote, where quoted() expects to start. This branch must precede
      // the one for words, since x also begins a word.
      ++i;
      QString content;
      key = quoted(s, i, '\'', false, content) ? "b:" + asciiLower(content) : QString("?");
    } else if (digit(c) || (c == '.' && i + 1 < s.size() && digit(s[i + 1]))) {
      if (c == '0' && i + 1 < s.size() && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        i += 2;
        while (i < s.size() && (digit(s[i]) || QString("abcdefABCDEF").contains(s[i]))) ++i;
      } else {
        while (i < s.size() && (digit(s[i]) || s[i] == '.')) ++i;
        if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
          ++i;
          if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
          while (i < s.size() && digit(s[i])) ++i;
        }
      }
      // The number stays as written, so 1e5 and 1E5 give different keys, as do 0xff and 0xFF.
      key = "n:" + s.mid(start, i - start);
    } else if (startOfWord(c)) {
      while (i < s.size() && inWord(s[i])) ++i;
      const QString word = s.mid(start, i - start);
      key = keyword(word) ? "k:" + asciiLower(word).toUpper() : "i:" + asciiLower(word);
    } else {
      // Two characters are tried first: otherwise <= would come out as < and =. At the last
      // character `two` holds just one and matches none of the pairs.
      const QString two = s.mid(i, 2);
      bool found = false;
      for (const char* op : kOperators2)
        if (two == QLatin1String(op)) found = true;
      i += found ? 2 : 1;
      key = found || kOperators1.contains(c) ? "p:" + s.mid(start, i - start) : QString("?");
    }
    out.push_back({key, s.mid(start, i - start)});
  }
  return out;
}

QString keysOf(const SqlTokens& tokens) {
  QStringList k;
  for (const SqlToken& t : tokens) k << t.key;
  return k.join(' ');
}

// The words UNIQUE ( codport , tipo ) come out as "UNIQUE (codport, tipo)"; an opening bracket is
// set off by a blank even where the source had none, as in "DECIMAL (10, 2)".
QString textOf(const SqlTokens& tokens) {
  QString out;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const QString& t = tokens[i].text;
    const bool glued = i == 0 || t == ")" || t == "," || tokens[i - 1].text == "(";
    if (!glued) out += ' ';
    out += t;
  }
  return out;
}

// The pointer leads into the vector: it is valid only while the shape lives and its columns are
// not added to or moved. The same holds for index() and table().
const ColumnShape* TableShape::column(const QString& name) const {
  for (const ColumnShape& c : columns)
    if (sameName(c.name, name)) return &c;
  return nullptr;
}

const IndexShape* TableShape::index(const QString& name) const {
  for (const IndexShape& i : indexes)
    if (sameName(i.name, name)) return &i;
  return nullptr;
}

const TableShape* DatabaseShape::table(const QString& name) const {
  for (const TableShape& t : tables)
    if (sameName(t.name, name)) return &t;
  return nullptr;
}

bool sameName(const QString& a, const QString& b) { return asciiLower(a) == asciiLower(b); }

DatabaseShape readShape(const Connection& cn) {
  const QVariant h = cn.sql().driver()->handle();
  // The type name is checked before the cast, because a driver for another database hands out a
  // handle of another type. The pointer inside may also be null, on a connection not open. The
  // handle remains the connection's and is not closed here.
  if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0 || !*static_cast<sqlite3* const*>(h.constData()))
    throw Error(err::kUnrecognisedFormat, "Struttura del database non leggibile: connessione non aperta");
  return read(*static_cast<sqlite3* const*>(h.constData()));
}

DatabaseShape shapeOf(const QStringList& statements) {
  sqlite3* h = nullptr;
  if (sqlite3_open_v2(":memory:", &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr) != SQLITE_OK) {
    // A failed open can still leave a handle that must be released; closing a null one does
    // nothing.
    sqlite3_close(h);
    throw Error(err::kGeneric, "Impossibile creare un database in memoria");
  }
  try {
    for (const QString& sql : statements) {
      char* error = nullptr;
      if (sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        // The message is copied before sqlite3_free() releases the buffer it stands in. The throw
        // below lands in the catch of this function, which closes the database.
        const QString why = QString::fromUtf8(error ? error : "");
        sqlite3_free(error);
        throw Error(err::kGeneric, why + ": " + sql);
      }
    }
    // The Reader inside read() is gone when it returns or throws, so no statement is left to keep
    // either sqlite3_close() from succeeding.
    DatabaseShape s = read(h);
    sqlite3_close(h);
    return s;
  } catch (...) {
    sqlite3_close(h);
    throw;
  }
}

}  // namespace db
