#pragma once
// Readable pictures of a database for comparisons: the shape of each table (columns with
// type, required, default, key and empty-text rule; indexes by their columns and their order) and all of
// its rows.
#include <QMap>
#include <QString>
#include <QStringList>
#include <ostream>

#include "platform/db/Db.h"

// Readable failures of comparisons of texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace schematest {

// Table name in lower case -> its shape, one line per column and per index, sorted.
QMap<QString, QStringList> forma(const db::Connection& cn);
// Every row of the table, one line each, sorted.
QStringList righe(const db::Connection& cn, const QString& table);
// forma() and righe() of every table, in one text.
QString tutto(const db::Connection& cn);

}  // namespace schematest
