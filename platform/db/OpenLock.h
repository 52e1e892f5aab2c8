#pragma once
// Who has a database file open, for the code that replaces the file whole (a restore of the
// main database, the compaction of the products database).
//
// SQLite's own locks show only a connection that is reading or writing now: a program that
// holds the file open and idle shows nothing, and after a rename over the file it goes on
// with the old one (its next save fails). So every program that opens a database another
// one may replace announces itself: it holds a shared POSIX record lock (fcntl F_RDLCK) over
// the whole of a companion file beside the database, "<file>-aperto", for as long as its
// connection is open (db::open with OpenOptions::announceOpen; Velodrin takes the same lock
// on Prodotti.mdb with its own few lines). A replacement takes the exclusive lock (F_WRLCK)
// on that companion without waiting (ReplaceLock): it cannot while any other process holds
// the file open, idle or not, and while it holds it no program opens the file (an open
// waits up to the busy timeout, then fails with 3356).
//
// Why a companion file, not the database itself:
//   - POSIX record locks belong to a process and a file, and a process loses every lock it
//     holds on a file when it closes any descriptor of that file: a lock of ours on the
//     database would be dropped whenever SQLite closes a connection, and a descriptor of ours
//     closed would drop SQLite's locks (SQLite guards only the descriptors it opens itself);
//   - SQLite locks byte ranges of the database for its own protocol, and flock() is emulated
//     over those same record locks on network file systems;
//   - the replacement renames a new file over the database: a lock on the old file would not
//     pass to the new one, while the companion stays one file for the old and the new.
// Record locks of one process never conflict with each other: the program's own connections
// never stand in the way of its own replacement (which closes them first). This process keeps
// one descriptor per companion, closed only when nothing of it holds a lock any longer.
// The companion is never written; left behind, it costs nothing. On a data folder shared over
// the network the locks travel with the share's lock protocol (NFS lock manager, SMB byte-range
// locks; not on a CIFS mount with "nobrl").
#include <QString>

namespace db {

// The companion file of a database: "/dati/dbBrixo.mdb" -> "/dati/dbBrixo.mdb-aperto".
QString openLockFile(const QString& databasePath);

// This process holds the database open (counted: one releaseOpen() for each holdOpen()).
// Waits up to `waitMs` while a replacement holds the file; false when it still does. A
// companion that cannot be created or opened (a folder without write rights) is passed over.
bool holdOpen(const QString& databasePath, int waitMs);
void releaseOpen(const QString& databasePath) noexcept;

// The exclusive lock of a replacement, taken at once or not at all, released at the end of
// the scope. Not held while another process holds the file open or is replacing it.
class ReplaceLock {
 public:
  explicit ReplaceLock(const QString& databasePath);
  ~ReplaceLock();
  ReplaceLock(const ReplaceLock&) = delete;
  ReplaceLock& operator=(const ReplaceLock&) = delete;
  bool held() const { return held_; }

 private:
  QString key_;
  bool held_ = false;
  bool registered_ = false;
};

}  // namespace db
