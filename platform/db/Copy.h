#pragma once
// A copy of a database file that other connections and programs may be writing meanwhile
// (the save while others work, the zip archive of the database in use, the uploads).
//
// A plain copy of such a file may take some pages before another workstation's commit and
// some after it: a damaged copy that the user keeps as a backup. Here a read transaction of a
// connection of the copy's own holds one state of the file (in the rollback journal its shared
// lock: a writer's commit waits for the copy, within its busy timeout, and a hot journal is
// played back first; in WAL mode its snapshot, the writers going on meanwhile), and SQLite's
// online backup copies every page of that state, from the database and from its WAL alike, so
// the copy is the database as one moment left it. The copy is written under a temporary name
// beside the target, private whatever the umask, put in the rollback journal mode of the
// program's files (a WAL file's copy would say WAL in its header), checked (PRAGMA
// quick_check) and only then renamed over the target.
//
//   db::copyConsistent(percorsoDbBrixo, temp.filePath("dbBrixo.mdb"));      // throws db::Error
#include <QString>

namespace db {

// Numbers thrown besides the engine's own: the copy could not be written (75), the copy
// read back damaged (3343, the check's first line in the description).
inline constexpr int kCopyNotWritten = 75;

struct CopyOptions {
  QString password = {};  // the installation's database password
  bool check = true;      // PRAGMA quick_check of the copy before it takes the target's name
};

// Throws db::Error: the engine's numbers for the source (3024 missing, 3343 not a database,
// 3186-3189 held by a writer past the busy timeout), kCopyNotWritten, or 3343 for a damaged
// copy. On any failure the target is left as it was.
void copyConsistent(const QString& source, const QString& target, const CopyOptions& options = {});

}  // namespace db
