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
// The provisional file, "<target>.copia-<32 hex digits>.tmp", is announced open for the whole
// of the copy (db::holdOpen, OpenLock.h: a shared record lock on its companion "-aperto",
// taken before the file is created), and each copy first removes, in its target's folder, the
// provisional files no copy announces any longer: those of a copy killed half way, whatever
// workstation made them. A copy under way on another workstation (or in another process)
// holds its lock, so its file is never touched; one of this process is known by name. Every
// copy has a name of its own, so nothing else ever announces or removes one.
//
//   db::copyConsistent(percorsoDbBrixo, temp.filePath("dbBrixo.mdb"));      // throws db::Error
//
// copyWhole is the copy of a file chosen from elsewhere (a copy kept on a key, chosen for a
// restore), which must not be written: SQLite would play a journal back into it, or write its
// WAL in and remove it, as soon as it opened the file. So the file and the two files SQLite
// reads beside it, its WAL ("-wal": transactions not yet written into the file) and its
// rollback journal ("-journal": a transaction cut short, to be undone), are copied byte for
// byte, and only the copy is opened: its journal played back or its WAL written in, then set
// to the rollback journal of the program's files with nothing left beside it. A file in the
// rollback journal with no journal is left as copied, byte for byte. The journal is copied only
// when it is hot as SQLite decides it (it exists, the file has pages, its first byte is not
// zero, no RESERVED lock is held): one that journal_mode=TRUNCATE left empty or PERSIST left
// with a zeroed header is a journal SQLite ignores, and is left out of the copy.
//
// Nothing may write the file meanwhile, and the copy makes sure of it, never opening the file
// through SQLite. Before the first byte is read and after the last, no other process may hold
// SQLite's write locks on it (the RESERVED, PENDING and EXCLUSIVE locks of the rollback journal,
// record locks on bytes 0x40000000 to 0x40000201 of the file; a WAL's writer, checkpoint and
// recovery locks, bytes 120 to 122 of its "-shm"); and the file and each file beside it must be
// after the copy as they were before it: there or not, the same inode, size and times of last
// change, and the same first 512 bytes (the header: its change counter, which every commit in
// the rollback journal moves; a WAL's salts, which each new round of it renews; a journal's
// own). A writer that commits between the two looks changes the header or the size of one of
// them; one still at work holds its locks: so a copy that passes holds a state some commit
// made. Otherwise kCopySourceInUse is thrown, and nothing is left.
//   db::copyWhole("/mnt/chiavetta/dbBrixo.mdb", dati.filePath("dbBrixo.mdb.ripristino"));
//   -> the copy holds the transactions of /mnt/chiavetta/dbBrixo.mdb-wal; the source and its
//      WAL are as they were, and no -wal or -shm is left beside the copy
// The probes open and close the files with the system's calls, as the byte copy does: a
// process that has the file open through SQLite itself would lose its own record locks on it
// (POSIX drops them at any close), so the program never copies this way a database it holds
// open.
#include <QByteArray>
#include <QString>

namespace db {

// Numbers thrown besides the engine's own: the copy could not be written (75), there is no
// room for it on the target's disk (3026), the copy read back damaged (3343, the check's first
// line in the description).
inline constexpr int kCopyNotWritten = 75;
inline constexpr int kCopyNoRoom = 3026;  // err::kDiskFull
// copyWhole: another program holds the source's write locks, or the source changed during the
// copy; the description says which, in words that follow the file's name ("è in uso da un
// altro programma, che lo sta scrivendo").
inline constexpr int kCopySourceInUse = 3045;

struct CopyOptions {
  QString password = {};  // the installation's database password
  bool check = true;      // PRAGMA quick_check of the copy before it takes the target's name
};

// Throws db::Error: the engine's numbers for the source (3024 missing, 3343 not a database,
// 3186-3189 held by a writer past the busy timeout), kCopyNoRoom, kCopyNotWritten, or 3343 for a
// damaged copy. On any failure the target is left as it was.
void copyConsistent(const QString& source, const QString& target, const CopyOptions& options = {});

// What copyWhole saw of the source and the files beside it (see above): two copies of the same
// state of the files, nothing written in between, see the same.
struct SourceState {
  QByteArray print;
  bool operator==(const SourceState&) const = default;
};

// Throws db::Error: 3024 when the source or a file beside it cannot be read (the file and the
// system's reason in the description), kCopySourceInUse, kCopyNoRoom, kCopyNotWritten, 3343
// when SQLite cannot read the copy whole (not a database, damaged, a WAL it cannot take). The
// target and what lies beside it are replaced; on any failure none of them is left.
SourceState copyWhole(const QString& source, const QString& target);
// The state copyWhole compares, of any database file and those beside it, read without
// opening it through SQLite: the same after as before only when nothing wrote it meanwhile.
SourceState fileState(const QString& file);

}  // namespace db
