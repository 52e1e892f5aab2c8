#pragma once
// A write that found no room on its disk, told as the save and the restore tell it: the folder,
// the room the write needed and the room left there, in MB (1 MB = 1,048,576 bytes; the room
// needed rounded up, the room left down), the room left read when the text is made, after the
// failed write was cleared away:
//   spazioInsufficiente("/prog/salvo", 22'000'000) with 12,5 MB left
//   -> "Spazio insufficiente nella cartella /prog/salvo: servono 21 MB, liberi 12 MB"
// Where the room left cannot be read, the text ends after the room needed.
#include <QString>

#include "platform/db/Db.h"

namespace backup {

QString spazioInsufficiente(const QString& cartella, qint64 servono);

// The failures that mean no room on the disk: the engine's 3026, as SQLite's "disk full" and a
// copy's ENOSPC and EDQUOT are told.
bool senzaSpazio(const db::Error& e);

}  // namespace backup
