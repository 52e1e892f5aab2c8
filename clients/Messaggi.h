#pragma once
// The texts with which the editors of the reference tables report a database failure. A value
// refused before it was stored (db::Error::isRefusedValue) is reported by its own message.
#include <QString>

#include "platform/db/Db.h"

namespace clients {

// A failed save: the busy errors 3186 to 3189 as
//   "Data base occupato da altro utente: operazione non eseguibile. errore n. 3187"
// (`baseInUnaParola` writes "Database" instead), any other as "Errore nr. 3022 <description>".
QString messaggioErroreSalvataggio(const db::Error& e, bool baseInUnaParola = false);
// A failed insertion: "errore n. 3022 <description>".
QString messaggioErroreInserimento(const db::Error& e);
bool erroreOccupato(const db::Error& e);

}  // namespace clients
