#include "platform/db/InsertRows.h"

#include <algorithm>

namespace db {

void insertRows(const Connection& cn, const QString& table, const QStringList& columns,
                const std::vector<QVariantList>& rows) {
  // SQLite binds at most 999 values a statement.
  const int perChunk = std::max(1, std::min(100, 900 / static_cast<int>(std::max<qsizetype>(columns.size(), 1))));
  const QString marks = "(" + QStringList(columns.size(), "?").join(", ") + ")";
  const QString head = "INSERT INTO " + quoteId(table) + " (" + columns.join(", ") + ") VALUES ";
  for (size_t begin = 0; begin < rows.size(); begin += static_cast<size_t>(perChunk)) {
    const size_t end = std::min(rows.size(), begin + static_cast<size_t>(perChunk));
    QVariantList values;
    values.reserve(static_cast<qsizetype>((end - begin) * static_cast<size_t>(columns.size())));
    for (size_t r = begin; r < end; ++r) values += rows[r];
    cn.exec(head + QStringList(static_cast<qsizetype>(end - begin), marks).join(", "), values);
  }
}

}  // namespace db
