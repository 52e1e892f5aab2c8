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
// The companion lies beside the file the database's path leads to (symbolic links followed, as
// for the presence companion of Presence.h): two programs that reach one file by two names
// lock one companion.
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
// locks; not on a CIFS mount with "nobrl", nor on an NFS mount with "nolock"). Where they do
// nothing, a lock taken is not seen even through a second descriptor of this very process:
// openLockSeen tells it at the start, and a replacement that cannot see its own lock is refused
// (ReplaceLock::locksUnseen), since it could not see another program's either. A share whose
// locks stay on one machine (NFS with "local_lock") looks sound from here: only the setup of the
// share can tell.
//
// A companion this process can neither create nor open as a plain file (a folder without write
// rights, a companion of mode 000 or of another account, a folder in its place) announces
// nothing: the database still opens, and the opener is told (openLockUsable, openLockMessage),
// but no replacement takes place while it lasts, since another program's open could not be
// seen either. Every look tries the companion again: once mended, the opens held meanwhile are
// announced and replacements go ahead.
#include <QString>

namespace db {

// The companion file of a database: "/dati/dbBrixo.mdb" -> "/dati/dbBrixo.mdb-aperto".
QString openLockFile(const QString& databasePath);

// This process holds the database open (counted: one releaseOpen() for each holdOpen()).
// Waits up to `waitMs` while a replacement holds the file; false when it still does. A
// companion that cannot be created or opened is passed over (see openLockUsable).
bool holdOpen(const QString& databasePath, int waitMs);
void releaseOpen(const QString& databasePath) noexcept;

// Whether this process can create or open the database's companion, trying it again now.
bool openLockUsable(const QString& databasePath);
// Whether a record lock taken on the companion is seen through a second open file description
// of it (F_OFD_GETLK): false on a file system whose record locks do nothing. A companion that
// cannot be opened says nothing here (openLockUsable).
bool openLockSeen(const QString& databasePath);
// What a folder whose locks are not seen means, `cartella` naming it to the user:
// "La cartella dei dati (/dati) non blocca i file: i blocchi che un programma vi prende non sono
// visti dagli altri, e due postazioni non possono lavorarci insieme senza rischi. Condividere la
// cartella con i blocchi dei file (per NFS, con il servizio dei blocchi)."
QString openLockUnseenMessage(const QString& databasePath, const QString& cartella);

// What is wrong with an unusable companion and where to mend it, `cartella` naming the folder
// to the user: openLockMessage("/dati/dbBrixo.mdb", "cartella dei dati") ->
// "Impossibile aprire /dati/dbBrixo.mdb-aperto: controllare i permessi della cartella dei dati."
QString openLockMessage(const QString& databasePath, const QString& cartella);

// The exclusive lock of a replacement, taken at once or not at all, released at the end of
// the scope. Not held while another process holds the file open or is replacing it, nor while
// the companion is unusable (companionUnusable(): the refusal names it, openLockMessage), nor
// where the lock taken is not seen through a second descriptor (locksUnseen():
// openLockUnseenMessage).
class ReplaceLock {
 public:
  explicit ReplaceLock(const QString& databasePath);
  ~ReplaceLock();
  ReplaceLock(const ReplaceLock&) = delete;
  ReplaceLock& operator=(const ReplaceLock&) = delete;
  bool held() const { return held_; }
  bool companionUnusable() const { return unusable_; }
  bool locksUnseen() const { return unseen_; }

 private:
  QString key_;
  bool held_ = false;
  bool unusable_ = false;
  bool unseen_ = false;
  bool registered_ = false;
};

}  // namespace db
