#pragma once
// The messages of a store that the database refused, as the maintenance windows show them.
#include <QString>

#include "platform/db/Db.h"

namespace shell {

// Busy (3186 to 3189): "Data base occupato da altro utente: operazione non eseguibile. errore n. 3186";
// a value refused before it was stored: its own message; anything else: "Errore nr. " +
// number + " " + description.
QString messaggioErroreModifica(const db::Error& e);
bool erroreOccupato(const db::Error& e);

}  // namespace shell
