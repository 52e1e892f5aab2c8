#pragma once
// Putting a saved copy in place of a damaged main database (the form Dbsalva, offered by the
// start when the main database cannot be opened).
//
// The chosen copy is checked first (PRAGMA quick_check on a read-only connection of its own),
// copied into the data folder under a temporary name (private), a
// leftover "-journal" of the old file is removed (it belongs to the old file and must never
// be played back onto the new one), and the copy is renamed over the database: at every
// moment the data folder holds either the old database or the whole new one. Nothing is
// replaced while another process holds the database.
#include <QString>

namespace backup {

enum class EsitoSostituzione {
  Sostituito,
  CopiaIllegibile,   // the chosen file is missing, not a database, or damaged
  DatabaseInUso,     // another process holds the database
  CopiaNonRiuscita,  // the copy into the data folder or the rename failed
};

// Replaces `database` with `scelta`. The program's own connection to the database, left open
// by a start that failed after opening it, is closed first.
EsitoSostituzione sostituisciDatabase(const QString& scelta, const QString& database);

// The message for a replacement that did not take place.
QString messaggioSostituzione(EsitoSostituzione esito, const QString& scelta);

}  // namespace backup
