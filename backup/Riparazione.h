#pragma once
// The repair of empty values of the main database ("Nullo"), without its window.
//
// The 56 tables of elencoTabelle (loaded once at start by caricaElencoTabelle) are repaired
// by the types their schema declares: a Null becomes
//   Double, Long, Short                 0
//   Text of declared size n             n blanks   (size 50 -> 50 blanks)
//   Memo                                ""
//   any other type (Byte, Currency, Yes/No, dates, times, blobs)  stays Null.
// A value that is there, 0 and "" included, is never touched. Each table is repaired in one
// transaction of a connection of the repair's own; a table that is missing, or a column that
// refuses its value, is reported and the repair goes on (what was repaired stays).
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

#include "platform/db/Db.h"
#include "schema/Schema.h"

namespace backup {

// elencoTabelle with ultimoIndiceTabelle (55).
const QStringList& elencoTabelle();
int ultimoIndiceTabelle();
void caricaElencoTabelle();

// The value a Null of the column becomes; nullopt when it stays Null.
std::optional<QVariant> valoreNeutro(const schema::Column& c);

// Repairs the database file. The failures, in the order met.
std::vector<db::Error> riparaValoriNulli(const QString& database);

}  // namespace backup
