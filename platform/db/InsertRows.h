#pragma once
// Appending many rows at once.
#include <QStringList>
#include <QVariantList>
#include <vector>

#include "platform/db/Db.h"

namespace db {

// Appends rows (each one's values in the order of `columns`; table and column names from the
// program) by INSERT statements of many rows each, inside the caller's transaction: a store of
// thousands of rows pays a statement's cost once a chunk, not once a row.
//   db::insertRows(cn, "portNom", {"codPort", "cnom"}, {{7, 1}, {7, 2}});
void insertRows(const Connection& cn, const QString& table, const QStringList& columns,
                const std::vector<QVariantList>& rows);

}  // namespace db
