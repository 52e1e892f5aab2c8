#pragma once
// The names under which the editors of the reference tables have always reported a database
// failure; the texts themselves live in platform/db/Messaggi.h.
#include "platform/db/Db.h"
#include "platform/db/Messaggi.h"

namespace clients {

inline QString messaggioErroreSalvataggio(const db::Error& e, bool baseInUnaParola = false) {
  return db::saveErrorText(e, baseInUnaParola);
}
inline QString messaggioErroreInserimento(const db::Error& e) { return db::insertErrorText(e); }

}  // namespace clients
