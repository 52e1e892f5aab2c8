#pragma once
// The texts with which windows and services report a database failure to the user, in one
// place. The busy errors are those of another workstation holding the file (3186 to 3189).
//
//   db::isBusy(e)                    // 3186..3189
//   db::saveErrorText(e)             // "Data base occupato da altro utente: operazione non eseguibile. errore n. 3187"
//                                    // or "Errore nr. 3022 <description>"
//   db::saveErrorText(e, true)       // the same with "Database" for "Data base"
//   db::insertErrorText(e)           // "errore n. 3022 <description>"
//   db::explainedErrorText("Il prodotto non esiste più ...", 3021)
//                                    // "Il prodotto non esiste più ... (errore n. 3021)"
#include <QString>

#include "platform/db/Db.h"

namespace db {

bool isBusy(const Error& e);
QString saveErrorText(const Error& e, bool databaseInOneWord = false);
QString insertErrorText(const Error& e);
// A failure the program can explain: what went wrong and what to do, the number after it.
QString explainedErrorText(const QString& explanation, int number);

}  // namespace db
