#pragma once
// The texts with which windows and services report a database failure to the user, in one
// place. The busy errors are those of another workstation holding the file (3186 to 3189).
//
//   db::isBusy(e)                    // 3186..3189
//   db::saveErrorText(e)             // "Data base occupato da altro utente: operazione non eseguibile. errore n. 3187"
//                                    // or "Errore nr. 3022 <description>"
//   db::saveErrorText(e, true)       // the same with "Database" for "Data base"
//   db::insertErrorText(e)           // "errore n. 3022 <description>"
#include <QString>

#include "platform/db/Db.h"

namespace db {

bool isBusy(const Error& e);
QString saveErrorText(const Error& e, bool databaseInOneWord = false);
QString insertErrorText(const Error& e);

}  // namespace db
