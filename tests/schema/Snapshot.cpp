#include "tests/schema/Snapshot.h"

#include <QRegularExpression>

namespace schematest {

QMap<QString, QStringList> forma(const db::Connection& cn) {
  QMap<QString, QStringList> out;
  for (const QString& table : cn.tables()) {
    // SQLite makes this table itself to keep the AUTOINCREMENT counters.
    if (table.compare("sqlite_sequence", Qt::CaseInsensitive) == 0) continue;
    const QString sql =
        cn.scalar("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?", {table}).toString();
    QStringList lines;
    for (const db::Row& c : cn.query("SELECT * FROM pragma_table_info(?)", {table})) {
      const QRegularExpression zla("CHECK\\s*\\(\\s*\"" + QRegularExpression::escape(c.text("name")) + "\"\\s*<>\\s*''",
                                   QRegularExpression::CaseInsensitiveOption);
      lines << QString("col %1 %2 notnull=%3 default=%4 pk=%5%6")
                   .arg(c.text("name").toLower(), c.text("type"), c.text("notnull"), c.text("dflt_value"),
                        c.text("pk"), zla.match(sql).hasMatch() ? " no-empty-text" : "");
    }
    if (sql.contains("AUTOINCREMENT", Qt::CaseInsensitive)) lines << "autoincrement";
    for (const db::Row& i : cn.query("SELECT * FROM pragma_index_list(?)", {table})) {
      QStringList cols;
      for (const db::Row& k : cn.query("SELECT name, \"desc\" AS discendente FROM pragma_index_xinfo(?) WHERE key = 1 "
                                       "ORDER BY seqno",
                                       {i.text("name")}))
        cols << k.text("name").toLower() + (k.integer("discendente") ? " desc" : "");
      // The index name is left out, so a renamed index compares equal.
      lines << QString("index %1 unique=%2 origin=%3 partial=%4")
                   .arg(cols.join(","), i.text("unique"), i.text("origin"), i.text("partial"));
    }
    lines.sort();
    out.insert(table.toLower(), lines);
  }
  return out;
}

QStringList righe(const db::Connection& cn, const QString& table) {
  QStringList out;
  for (const db::Row& r : cn.query("SELECT * FROM " + db::quoteId(table))) {
    QStringList cells;
    for (int i = 0; i < r.count(); ++i) {
      const QVariant v = r.value(i);
      // A null is spelled out to tell it from an empty text.
      cells << r.name(i).toLower() + "=" + (v.isNull() ? QString("<null>") : v.toString());
    }
    cells.sort();
    out << cells.join(" | ");
  }
  out.sort();
  return out;
}

QString tutto(const db::Connection& cn) {
  QString out;
  const auto shapes = forma(cn);
  for (auto it = shapes.cbegin(); it != shapes.cend(); ++it) {
    out += "== " + it.key() + "\n" + it.value().join("\n") + "\n";
    out += righe(cn, it.key()).join("\n") + "\n";
  }
  return out;
}

}  // namespace schematest
