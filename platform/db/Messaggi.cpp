/*
 * Turns a database error into the text shown to the user: a refused value speaks through its own
 * description alone, other errors carry their number.
 */
#include "platform/db/Messaggi.h"

#include "platform/db/Db.h"

namespace db {

bool isBusy(const Error& e) { return e.number() >= err::kLockedUpdate && e.number() <= err::kTableLocked; }

QString saveErrorText(const Error& e, bool databaseInOneWord) {
  // Tested before isBusy, so a refused value returns bare, without number or prefix.
  if (e.isRefusedValue()) return e.description();
  if (isBusy(e))
    return QString(databaseInOneWord ? "Database" : "Data base") +
           " occupato da altro utente: operazione non eseguibile. errore n. " + QString::number(e.number());
  return "Errore nr. " + QString::number(e.number()) + " " + e.description();
}

QString insertErrorText(const Error& e) {
  if (e.isRefusedValue()) return e.description();
  return "errore n. " + QString::number(e.number()) + " " + e.description();
}

QString explainedErrorText(const QString& explanation, int number) {
  return explanation + " (errore n. " + QString::number(number) + ")";
}

}  // namespace db
