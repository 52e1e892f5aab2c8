#pragma once
// The names under which the maintenance windows of the frame have always reported a store the
// database refused; the texts themselves live in platform/db/Messaggi.h.
#include "platform/db/Db.h"
#include "platform/db/Messaggi.h"

namespace shell {

inline QString messaggioErroreModifica(const db::Error& e) { return db::saveErrorText(e); }

}  // namespace shell
