/*
 * Turns the table descriptions of the catalogue into SQLite tables, checks values against them and
 * alters tables that already exist. tables() holds the descriptions, and the lookups and
 * checkValues read them from there. createDatabase takes each table through createTableSql,
 * insertRows and createIndexSql inside one transaction. The altering functions work on an open
 * connection, and rebuildTable does the changes that need a new CREATE TABLE. columnSql writes the
 * column text for new tables and added columns, and allowEmptyText later searches for its CHECK
 * clause.
 */
#include "schema/Schema.h"

#include <cmath>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include "platform/db/InsertRows.h"
#include "schema/Catalog.h"
#include "schema/Limiti.h"

namespace schema {

// The first call builds all the lists, whichever file it asks for, and they stay until the program
// ends, so references and pointers into them remain valid. A catalogue function must not call back
// here while its list is being built.
const std::vector<Table>& tables(DbFile file) {
  static const std::vector<Table> main = catalog::mainTables();
  static const std::vector<Table> config = catalog::configTables();
  static const std::vector<Table> reports = catalog::reportTables();
  static const std::vector<Table> products = catalog::productsTables();
  static const std::vector<Table> pack = catalog::valuePackTables();
  static const std::vector<Table> converter = catalog::converterTables();
  static const std::vector<Table> causal = catalog::causalTables();
  static const std::vector<Table> saveList = catalog::saveListTables();
  static const std::vector<Table> daily = catalog::dailyTables();
  switch (file) {
    case DbFile::Main: return main;
    case DbFile::Config: return config;
    case DbFile::ReportTemplate: return reports;
    case DbFile::Products: return products;
    case DbFile::ValuePack: return pack;
    case DbFile::Converter: return converter;
    case DbFile::CausalCodes: return causal;
    case DbFile::SaveList: return saveList;
    case DbFile::Daily: return daily;
  }
  return main;
}

// Ignores case, as SQLite does for table names. Returns null for an unknown name.
const Table* findTable(DbFile file, const QString& name) {
  for (const Table& t : tables(file))
    if (t.name.compare(name, Qt::CaseInsensitive) == 0) return &t;
  return nullptr;
}

// The pointer leads into `table` itself and is good only as long as that table lives.
const Column* findColumn(const Table& table, const QString& column) {
  for (const Column& c : table.columns)
    if (c.name.compare(column, Qt::CaseInsensitive) == 0) return &c;
  return nullptr;
}

// Throws at the first value that does not fit its column. Names the schema does not know, nulls,
// and values for numeric columns that do not convert to a number are passed over.
void checkValues(DbFile file, const QString& table, const QVariantMap& values) {
  const Table* t = findTable(file, table);
  if (!t) return;
  for (auto it = values.cbegin(); it != values.cend(); ++it) {
    const Column* c = findColumn(*t, it.key());
    if (!c || it.value().isNull()) continue;
    if (c->type == Type::Text && c->size > 0) {
      const QString v = it.value().toString();
      // QString counts UTF-16 units, so a character outside the basic plane, such as an emoji,
      // counts as two.
      if (v.size() > c->size)
        throw db::Error(db::err::kFieldTooSmall, QString("Il campo '%1' accetta al massimo %2 caratteri: \"%3\" ne ha %4.")
                                                     .arg(c->name)
                                                     .arg(c->size)
                                                     .arg(v)
                                                     .arg(v.size()));
      continue;
    }
    if (c->type == Type::Double || c->type == Type::Currency) {
      bool ok = false;
      const double v = it.value().toDouble(&ok);
      // Needs its own test: NaN compares false with everything, so the bound below would not stop
      // it.
      if (ok && !std::isfinite(v))
        throw db::Error(db::err::kNumericOverflow,
                        QString("Il valore %1 non è ammesso nel campo '%2'.").arg(it.value().toString(), c->name));
      if (ok && std::fabs(v) >= kLimiteValori)
        throw db::Error(db::err::kNumericOverflow,
                        QString("Il valore %1 non è ammesso nel campo '%2': in valore assoluto deve essere minore di %3.")
                            .arg(it.value().toString(), c->name, kLimiteValoriTesto));
      continue;
    }
    qint64 low = 0, high = 0;
    switch (c->type) {
      case Type::Byte: low = 0, high = 255; break;
      case Type::Short: low = -32768, high = 32767; break;
      case Type::Long: low = -2147483648LL, high = 2147483647LL; break;
      // This continues the outer loop, so types without a range here, such as dates, memos and
      // counters, skip the test below.
      default: continue;
    }
    bool ok = false;
    const double v = it.value().toDouble(&ok);
    if (!ok) continue;
    // The half unit leaves room for fractions that round into the range. For a Byte, 255.4 passes
    // and 255.5 is refused; -0.4 passes and -0.5 is refused.
    if (v <= static_cast<double>(low) - 0.5 || v >= static_cast<double>(high) + 0.5)
      throw db::Error(db::err::kNumericOverflow, QString("Il valore %1 non è ammesso nel campo '%2': da %3 a %4.")
                                                     .arg(it.value().toString(), c->name)
                                                     .arg(low)
                                                     .arg(high));
  }
}

QString columnSql(const Column& c, bool inCreate) {
  QString s = db::quoteId(c.name) + ' ';
  switch (c.type) {
    case Type::Text:
    case Type::Memo:
    case Type::Date:
    case Type::DateTime:
    case Type::Time: s += "TEXT"; break;
    case Type::Long:
    case Type::Short:
    case Type::Byte:
    case Type::YesNo: s += "INTEGER"; break;
    case Type::Double:
    case Type::Currency: s += "REAL"; break;
    // SQLite cannot add a primary key column with ALTER TABLE, so outside CREATE TABLE a counter
    // becomes a plain integer.
    case Type::Counter: s += inCreate ? "INTEGER PRIMARY KEY AUTOINCREMENT" : "INTEGER"; break;
    case Type::Blob: s += "BLOB"; break;
  }
  // Comparisons and indexes on the column, unique ones included, then ignore the case of ASCII
  // letters.
  if (c.type == Type::Text || c.type == Type::Memo) s += " COLLATE NOCASE";
  if (c.required) s += " NOT NULL";
  // The default goes in as raw SQL, so a text default must carry its own quotes.
  if (!c.defaultSql.isEmpty()) s += " DEFAULT " + c.defaultSql;
  // A null still passes this CHECK; only the empty string is refused. allowEmptyText finds the
  // clause by its shape, so the two must change together.
  if (!c.allowZeroLength && (c.type == Type::Text || c.type == Type::Memo))
    s += " CHECK (" + db::quoteId(c.name) + " <> '')";
  return s;
}

QString createTableSql(const Table& t) {
  QStringList parts;
  bool hasCounter = false;
  for (const Column& c : t.columns) {
    parts << columnSql(c, true);
    if (c.type == Type::Counter) hasCounter = true;
  }
  // A counter already declares the primary key in its own column, and SQLite accepts only one per
  // table.
  if (!t.primaryKey.isEmpty() && !hasCounter) {
    QStringList k;
    for (const QString& c : t.primaryKey) k << db::quoteId(c);
    parts << "PRIMARY KEY (" + k.join(", ") + ")";
  }
  return "CREATE TABLE " + db::quoteId(t.name) + " (" + parts.join(", ") + ")";
}

// Index names are shared by the whole SQLite database, so the table name in front keeps equal
// names of different tables apart.
QString indexName(const Table& t, const Index& i) { return t.name + "_" + i.name; }

QStringList createIndexSql(const Table& t) {
  QStringList out;
  for (const Index& i : t.indexes) {
    QStringList cols;
    for (const QString& c : i.columns) cols << db::quoteId(c);
    out << QString("CREATE %1INDEX %2 ON %3 (%4)%5")
               .arg(i.unique ? "UNIQUE " : "", db::quoteId(indexName(t, i)), db::quoteId(t.name), cols.join(", "),
                    i.where.isEmpty() ? QString() : " WHERE " + i.where);
  }
  return out;
}

void createTable(const db::Connection& cn, const Table& t) {
  cn.exec(createTableSql(t));
  for (const QString& sql : createIndexSql(t)) cn.exec(sql);
}

// If the table has rows, a required column needs a default other than null, or SQLite refuses it.
void addColumn(const db::Connection& cn, const QString& table, const Column& c) {
  cn.exec("ALTER TABLE " + db::quoteId(table) + " ADD COLUMN " + columnSql(c, false));
}

void insertRows(const db::Connection& cn, const Table& t) {
  QList<QVariantMap> rows = t.rows;
  if (t.deliveredRows) rows += t.deliveredRows();
  // Each run of rows with the same columns goes in together (a delivered list has thousands).
  for (qsizetype i = 0; i < rows.size();) {
    const QStringList keys = rows[i].keys();
    std::vector<QVariantList> values;
    qsizetype j = i;
    // Map keys come out sorted, so the order in which a row was filled does not matter. Rows with
    // keys AB, AB, A, AB make three calls of 2, 1 and 1 rows, and row order is kept.
    for (; j < rows.size() && rows[j].keys() == keys; ++j) {
      QVariantList v;
      v.reserve(keys.size());
      for (const QString& k : keys) v << rows[j].value(k);
      values.push_back(std::move(v));
    }
    db::insertRows(cn, t.name, keys, values);
    i = j;
  }
}

// Fields match `columns` by position, and an empty column name skips its field. With columns
// Codice, empty, Nome, the line "7;x;Roma" split at ";" gives Codice 7 and Nome Roma. The first
// line is dropped as the heading. A short line leaves its last columns out of the row, and quotes
// have no special meaning.
QList<QVariantMap> rowsFromDelimitedFile(const QString& path, const QStringList& columns, QChar separator) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
    throw db::Error(db::err::kFileNotFound, QString("Impossibile leggere il file '%1'.").arg(path));
  QTextStream in(&f);
  in.setEncoding(QStringConverter::Utf8);
  QList<QVariantMap> rows;
  bool heading = true;
  while (!in.atEnd()) {
    const QString line = in.readLine();
    if (heading) {
      heading = false;
      continue;
    }
    if (line.trimmed().isEmpty()) continue;
    const QStringList fields = line.split(separator);
    QVariantMap row;
    for (int i = 0; i < columns.size() && i < fields.size(); ++i)
      if (!columns[i].isEmpty()) row.insert(columns[i], fields[i]);
    rows << row;
  }
  return rows;
}

// `createSql` must create the table under the name `table` and keep the columns its indexes use,
// since those are made again from their old text.
void rebuildTable(const db::Connection& cn, const QString& table, const QString& createSql) {
  const QStringList before = cn.columns(table);
  if (before.isEmpty()) throw db::Error(db::err::kTableNotFound, QString("Impossibile trovare la tabella '%1'.").arg(table));
  // Read before the rename, which would rewrite these statements to the old table's new name.
  // Indexes without SQL belong to key and unique constraints, and the new CREATE TABLE makes its
  // own.
  QStringList indexSql;
  for (const db::Row& r :
       cn.query("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? COLLATE NOCASE AND sql IS NOT NULL",
                {table}))
    indexSql << r.text("sql");
  const QString old = table + "__old";
  db::Transaction tx(cn);
  cn.exec("ALTER TABLE " + db::quoteId(table) + " RENAME TO " + db::quoteId(old));
  cn.exec(createSql);
  const QStringList after = cn.columns(table);
  QStringList shared;
  // Only columns present on both sides are copied. From A, B, C to a, C, D the list is A, C: the
  // values of B are lost and D takes its default.
  for (const QString& c : after)
    for (const QString& b : before)
      if (c.compare(b, Qt::CaseInsensitive) == 0) shared << db::quoteId(b);
  if (!shared.isEmpty())
    cn.exec("INSERT INTO " + db::quoteId(table) + " (" + shared.join(", ") + ") SELECT " + shared.join(", ") +
            " FROM " + db::quoteId(old));
  // A counter goes on from where it was, even past rows deleted before the rebuild.
  if (cn.tableExists("sqlite_sequence")) {
    // The rename moved the counter's entry to the old name. If it stood at 120 and the highest
    // copied row is 90, the new entry is raised to 120, so deleted numbers are not given out
    // again.
    const QVariant seq = cn.scalar("SELECT seq FROM sqlite_sequence WHERE name = ?", {old});
    if (!seq.isNull()) {
      cn.exec("DELETE FROM sqlite_sequence WHERE name = ?", {old});
      const QVariant now = cn.scalar("SELECT seq FROM sqlite_sequence WHERE name = ?", {table});
      if (now.isNull()) cn.exec("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)", {table, seq});
      else if (now.toLongLong() < seq.toLongLong())
        cn.exec("UPDATE sqlite_sequence SET seq = ? WHERE name = ?", {seq, table});
    }
  }
  // The old table still owns the index names, so it must go before the indexes can be created
  // again.
  cn.exec("DROP TABLE " + db::quoteId(old));
  for (const QString& sql : indexSql) cn.exec(sql);
  tx.commit();
}

// SQLite refuses to drop a column that is indexed or part of the primary key, so such an index
// must be removed first.
void dropColumns(const db::Connection& cn, const QString& table, const QStringList& columns) {
  db::Transaction tx(cn);
  for (const QString& c : columns)
    cn.exec("ALTER TABLE " + db::quoteId(table) + " DROP COLUMN " + db::quoteId(c));
  tx.commit();
}

// Removes the CHECK against empty text from the stored CREATE TABLE text and rebuilds the table
// with the result. An empty `column` means every column. Returns false, without a rebuild, when
// there is no such clause, so a second call changes nothing.
bool allowEmptyText(const db::Connection& cn, const QString& table, const QString& column) {
  const QString sql =
      cn.scalar("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE", {table}).toString();
  if (sql.isEmpty()) throw db::Error(db::err::kTableNotFound, QString("Impossibile trovare la tabella '%1'.").arg(table));
  const QString name = column.isEmpty() ? QString("\"[^\"]+\"") : QRegularExpression::escape(db::quoteId(column));
  const QRegularExpression check("\\s*CHECK\\s*\\(\\s*" + name + "\\s*<>\\s*''\\s*\\)",
                                 QRegularExpression::CaseInsensitiveOption);
  QString relaxed = sql;
  relaxed.remove(check);
  if (relaxed == sql) return false;
  rebuildTable(cn, table, relaxed);
  return true;
}

void createDatabase(DbFile file, const QString& path) {
  // Tested outside the try block, so the clean-up below cannot delete a database that was already
  // there.
  if (QFileInfo::exists(path))
    throw db::Error(kDatabaseExists, QString("Il database '%1' esiste già.").arg(path));
  // The address of `path` sets apart the connection names of calls running at once with different
  // string objects.
  const QString name = "schema-create-" + QString::number(reinterpret_cast<quintptr>(&path));
  try {
    db::Connection cn = db::open(name, path, {.create = true});
    {
      db::Transaction tx(cn);
      for (const Table& t : tables(file)) {
        // The indexes come after the rows: a long delivered list goes in faster.
        cn.exec(createTableSql(t));
        insertRows(cn, t);
        for (const QString& sql : createIndexSql(t)) cn.exec(sql);
      }
      tx.commit();
    }
    db::close(name);
  } catch (...) {
    // By now the transaction and `cn` are gone. The connection is closed before the removal, since
    // some systems will not delete an open file.
    db::close(name);
    QFile::remove(path);
    throw;
  }
}

}  // namespace schema
