#include "platform/db/InsertRows.h"

#include <algorithm>

namespace db {

void insertRows(const Connection& cn, const QString& table, const QStringList& columns,
                const std::vector<QVariantList>& rows) {
  // SQLite binds at most 999 values a statement; beyond a hundred rows a statement, more rows
  // save nothing.
  const qsizetype perRow = std::max<qsizetype>(columns.size(), 1);
  const size_t perChunk = static_cast<size_t>(std::max<qsizetype>(1, std::min<qsizetype>(100, 999 / perRow)));
  QStringList quoted;
  for (const QString& c : columns) quoted << quoteId(c);
  const QString marks = "(" + QStringList(columns.size(), "?").join(", ") + ")";
  const QString head = "INSERT INTO " + quoteId(table) + " (" + quoted.join(", ") + ") VALUES ";
  // Every whole chunk runs the one statement prepared for the first.
  QString chunkSql;
  QVariantList values;
  for (size_t begin = 0; begin < rows.size(); begin += perChunk) {
    const size_t end = std::min(rows.size(), begin + perChunk);
    if (chunkSql.isEmpty() || end - begin < perChunk)
      chunkSql = head + QStringList(static_cast<qsizetype>(end - begin), marks).join(", ");
    values.clear();
    values.reserve(static_cast<qsizetype>(end - begin) * perRow);
    for (size_t r = begin; r < end; ++r) values += rows[r];
    cn.execByPosition(chunkSql, values);
  }
}

}  // namespace db
