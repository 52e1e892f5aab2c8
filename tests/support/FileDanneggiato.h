#pragma once
// A database file damaged in its middle, as a failing disk or an interrupted copy leaves it.
#include <QByteArray>
#include <QString>

namespace testsupport {

// Overwrites with garbage the whole page of the (closed) SQLite file that holds the first
// occurrence of `marker`, which must lie past the first page: the schema still reads, and so
// do the rows before that page.
void danneggiaPagina(const QString& file, const QByteArray& marker);

}  // namespace testsupport
