#include "platform/db/Copy.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDriver>
#include <QUuid>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/db/Db.h"
#include "platform/db/OpenLock.h"
#include "platform/files/Files.h"

namespace db {
namespace {

// The copy reads and writes every page once, in order: a few pages of cache are all it uses.
// The connections' usual cache (tens of MB) would only be memory claimed from the system, page
// after page, and given back at the close.
constexpr const char* kSmallCache = "PRAGMA cache_size = -256";  // KiB

QString uniqueName(const char* kind) { return QString("%1-%2").arg(kind, QUuid::createUuid().toString(QUuid::Id128)); }

// The provisional file is written through a file layer of its own over SQLite's: its pages,
// which the backup writes one by one in order, are gathered into blocks and written a block at
// a time (one system call for sixteen pages). Anything that reads the file, syncs it, sizes or
// truncates it, changes its lock or closes it first writes what is gathered, so SQLite sees
// the file as if every page had been written at once. Only the provisional file goes through
// it: a file nobody else opens.
namespace blocks {

// Below the largest write SQLite's unix layer makes in one call (128 KiB less one byte).
constexpr int kBlock = 64 * 1024;

struct File {
  sqlite3_file base;
  sqlite3_file* real;  // the unix layer's file, right after this struct
  char* gathered;
  sqlite3_int64 offset;
  int length;
};

sqlite3_vfs g_vfs;
sqlite3_vfs* g_unix = nullptr;
sqlite3_io_methods g_methods;

File* of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
const sqlite3_io_methods& real(File* f) { return *f->real->pMethods; }

int flush(File* f) {
  if (f->length == 0) return SQLITE_OK;
  const int rc = real(f).xWrite(f->real, f->gathered, f->length, f->offset);
  f->length = 0;
  return rc;
}

int xClose(sqlite3_file* p) {
  File* f = of(p);
  const int rc = flush(f);
  const int closed = real(f).xClose(f->real);
  sqlite3_free(f->gathered);
  return rc != SQLITE_OK ? rc : closed;
}
int xRead(sqlite3_file* p, void* buf, int n, sqlite3_int64 at) {
  File* f = of(p);
  const int rc = flush(f);
  return rc != SQLITE_OK ? rc : real(f).xRead(f->real, buf, n, at);
}
int xWrite(sqlite3_file* p, const void* buf, int n, sqlite3_int64 at) {
  File* f = of(p);
  if (f->length > 0 && (at != f->offset + f->length || f->length + n > kBlock)) {
    const int rc = flush(f);
    if (rc != SQLITE_OK) return rc;
  }
  if (n > kBlock) return real(f).xWrite(f->real, buf, n, at);
  if (f->length == 0) f->offset = at;
  std::memcpy(f->gathered + f->length, buf, n);
  f->length += n;
  return SQLITE_OK;
}
int xTruncate(sqlite3_file* p, sqlite3_int64 size) {
  File* f = of(p);
  const int rc = flush(f);
  return rc != SQLITE_OK ? rc : real(f).xTruncate(f->real, size);
}
int xSync(sqlite3_file* p, int flags) {
  File* f = of(p);
  const int rc = flush(f);
  return rc != SQLITE_OK ? rc : real(f).xSync(f->real, flags);
}
int xFileSize(sqlite3_file* p, sqlite3_int64* size) {
  File* f = of(p);
  const int rc = flush(f);
  return rc != SQLITE_OK ? rc : real(f).xFileSize(f->real, size);
}
int xLock(sqlite3_file* p, int level) { return real(of(p)).xLock(of(p)->real, level); }
int xUnlock(sqlite3_file* p, int level) {
  File* f = of(p);
  const int rc = flush(f);
  return rc != SQLITE_OK ? rc : real(f).xUnlock(f->real, level);
}
int xCheckReservedLock(sqlite3_file* p, int* out) { return real(of(p)).xCheckReservedLock(of(p)->real, out); }
// The pager hints the file's size as it grows, every few pages: that needs nothing written.
int xFileControl(sqlite3_file* p, int op, void* arg) {
  File* f = of(p);
  const int rc = op == SQLITE_FCNTL_SIZE_HINT ? SQLITE_OK : flush(f);
  return rc != SQLITE_OK ? rc : real(f).xFileControl(f->real, op, arg);
}
int xSectorSize(sqlite3_file* p) { return real(of(p)).xSectorSize(of(p)->real); }
int xDeviceCharacteristics(sqlite3_file* p) { return real(of(p)).xDeviceCharacteristics(of(p)->real); }

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* p, int flags, int* outFlags) {
  // A journal or a temporary file is the unix layer's own.
  if (!(flags & SQLITE_OPEN_MAIN_DB)) return g_unix->xOpen(g_unix, name, p, flags, outFlags);
  File* f = of(p);
  p->pMethods = nullptr;
  f->real = reinterpret_cast<sqlite3_file*>(f + 1);
  f->length = 0;
  f->offset = 0;
  f->gathered = static_cast<char*>(sqlite3_malloc(kBlock));
  if (!f->gathered) return SQLITE_NOMEM;
  const int rc = g_unix->xOpen(g_unix, name, f->real, flags, outFlags);
  if (rc != SQLITE_OK) {
    sqlite3_free(f->gathered);
    return rc;
  }
  p->pMethods = &g_methods;
  return SQLITE_OK;
}

// The layer's name for sqlite3_open_v2, registered at the first call.
const char* vfs() {
  static std::once_flag once;
  std::call_once(once, [] {
    g_unix = sqlite3_vfs_find(nullptr);
    g_vfs = *g_unix;
    g_vfs.szOsFile = static_cast<int>(sizeof(File)) + g_unix->szOsFile;
    g_vfs.zName = "brixo-copia";
    g_vfs.pNext = nullptr;
    g_vfs.xOpen = xOpen;
    // Version 1: no shared memory and no memory map, which the provisional file never uses.
    g_methods = {};
    g_methods.iVersion = 1;
    g_methods.xClose = xClose;
    g_methods.xRead = xRead;
    g_methods.xWrite = xWrite;
    g_methods.xTruncate = xTruncate;
    g_methods.xSync = xSync;
    g_methods.xFileSize = xFileSize;
    g_methods.xLock = xLock;
    g_methods.xUnlock = xUnlock;
    g_methods.xCheckReservedLock = xCheckReservedLock;
    g_methods.xFileControl = xFileControl;
    g_methods.xSectorSize = xSectorSize;
    g_methods.xDeviceCharacteristics = xDeviceCharacteristics;
    sqlite3_vfs_register(&g_vfs, 0);
  });
  return g_vfs.zName;
}

}  // namespace blocks

// The provisional file's connection, straight on SQLite through the block layer, closed at the
// end of the scope. The file is made empty and private before SQLite opens it.
class Provisional {
 public:
  explicit Provisional(const QString& path) {
    if (!files::createPrivateFile(path)) return;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &h_, SQLITE_OPEN_READWRITE, blocks::vfs()) != SQLITE_OK) {
      sqlite3_close(h_);
      h_ = nullptr;
    }
  }
  ~Provisional() { sqlite3_close(h_); }
  Provisional(const Provisional&) = delete;
  Provisional& operator=(const Provisional&) = delete;
  sqlite3* handle() const { return h_; }
  bool exec(const char* sql) const { return h_ && sqlite3_exec(h_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

 private:
  sqlite3* h_ = nullptr;
};

// A connection of the copy's own, closed at the end of the scope.
class Own {
 public:
  Own(const QString& path, const QString& password, bool readOnly)
      : name_(uniqueName("copy")), cn_(open(name_, path, {.password = password, .readOnly = readOnly})) {}
  ~Own() { close(name_); }
  Own(const Own&) = delete;
  Own& operator=(const Own&) = delete;
  const Connection& cn() const { return cn_; }
  // SQLite's handle under the driver. The copy's connections are never held by a read scope,
  // so nothing else steps on them meanwhile.
  sqlite3* handle() const {
    const QVariant h = QSqlDatabase::database(name_, false).driver()->handle();
    return h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3* const*>(h.constData())
                                                                 : nullptr;
  }

 private:
  QString name_;
  Connection cn_;
};

Error notWritten(const QString& target) {
  return Error(kCopyNotWritten, "Errore di accesso al percorso o al file " + target);
}

// Every page of the source, as its read transaction sees it, into the empty destination.
void copyPages(const Own& from, const Provisional& to, const QString& source, const QString& target) {
  sqlite3* src = from.handle();
  sqlite3* dst = to.handle();
  if (!src || !dst) throw notWritten(target);
  sqlite3_backup* copia = sqlite3_backup_init(dst, "main", src, "main");
  if (!copia) throw notWritten(target);
  const int step = sqlite3_backup_step(copia, -1);  // all at once: one state of the source
  const int finish = sqlite3_backup_finish(copia);
  if (step == SQLITE_DONE && finish == SQLITE_OK) return;
  const int rc = step != SQLITE_DONE ? step : finish;
  if ((rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB)
    throw Error(err::kUnrecognisedFormat, "La copia di " + source + " è danneggiata: " + sqlite3_errstr(rc));
  if ((rc & 0xff) == SQLITE_FULL) throw Error(kCopyNoRoom, "Spazio su disco insufficiente per " + target);
  throw notWritten(target);
}

// ---- the provisional files of the copies ----------------------------------------------

// "<target>.copia-<32 hex digits>.tmp": the provisional file itself, not what lies beside it.
const QRegularExpression& provisionalName() {
  static const QRegularExpression name("^.+\\.copia-[0-9a-f]{32}\\.tmp$");
  return name;
}

QMutex& provisionalMutex() {
  static QMutex m;
  return m;
}
// The provisional files of this process's copies under way: its own record locks never stand
// in the way of each other.
QSet<QString>& provisionalHere() {
  static QSet<QString> here;
  return here;
}

// A provisional file announced open for as long as the copy lasts: taken before the file is
// created, given up (its companion removed) once the file is renamed or removed.
class Announced {
 public:
  explicit Announced(const QString& provisional) : path_(provisional) {
    {
      QMutexLocker guard(&provisionalMutex());
      provisionalHere().insert(path_);
    }
    // A name of its own: no replacement ever holds it, so this never waits.
    held_ = holdOpen(path_, 0);
  }
  ~Announced() {
    if (held_) releaseOpen(path_);
    QFile::remove(openLockFile(path_));
    QMutexLocker guard(&provisionalMutex());
    provisionalHere().remove(path_);
  }
  Announced(const Announced&) = delete;
  Announced& operator=(const Announced&) = delete;

 private:
  QString path_;
  bool held_ = false;
};

// The provisional files in `folder` that no copy announces any longer, removed with their
// journal and companion. One whose companion cannot be locked (a copy under way elsewhere, a
// companion this account cannot open) stays.
void removeAbandoned(const QString& folder) {
  const QDir dir(folder);
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (!provisionalName().match(name).hasMatch()) continue;
    const QString file = dir.filePath(name);
    {
      QMutexLocker guard(&provisionalMutex());
      if (provisionalHere().contains(file)) continue;
    }
    bool abandoned = false;
    {
      const ReplaceLock lock(file);
      abandoned = lock.held();
      if (abandoned) {
        QFile::remove(file + "-journal");
        QFile::remove(file);
      }
    }
    if (abandoned) QFile::remove(openLockFile(file));
  }
}

// ---- the copy of a file nobody writes ----------------------------------------------------

void removeWithBeside(const QString& file) {
  for (const char* suffix : {"", "-wal", "-journal", "-shm"}) QFile::remove(file + suffix);
}

Error copyFailed(int error, bool reading, const QString& from, const QString& to) {
  if (reading) return Error(err::kFileNotFound, "Impossibile leggere " + from + ": " + qt_error_string(error));
  if (error == ENOSPC || error == EDQUOT)
    return Error(kCopyNoRoom, "Spazio su disco insufficiente per " + to + ": " + qt_error_string(error));
  return Error(kCopyNotWritten, "Errore di accesso al percorso o al file " + to + ": " + qt_error_string(error));
}

// ---- nothing writing the source -----------------------------------------------------------

// The record locks of SQLite's unix layer: on the database file, PENDING_BYTE (0x40000000),
// the RESERVED byte after it and the 510 bytes of the SHARED range (an EXCLUSIVE lock is a
// write lock over them); on a WAL's "-shm", the write, checkpoint and recovery locks at bytes
// 120, 121 and 122. Readers take read locks only, so a probe for a read lock over these bytes
// meets another process's write lock and nothing else.
constexpr off_t kPendingByte = 0x40000000;
constexpr off_t kDatabaseLocks = 2 + 510;
constexpr off_t kShmWriteLocks = 120;
constexpr off_t kShmWriteLockCount = 3;

bool writeLocked(const QString& file, off_t start, off_t length) {
  const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;  // no file, no lock
  struct flock probe {};
  probe.l_type = F_RDLCK;
  probe.l_whence = SEEK_SET;
  probe.l_start = start;
  probe.l_len = length;
  const bool held = ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
  ::close(fd);
  return held;
}

bool beingWritten(const QString& source) {
  return writeLocked(source, kPendingByte, kDatabaseLocks) ||
         writeLocked(source + "-shm", kShmWriteLocks, kShmWriteLockCount);
}

// The file and those beside it as the system shows them: there or not, device and inode, size,
// times of last change, first 512 bytes.
SourceState stateOf(const QString& source) {
  SourceState out;
  for (const char* suffix : {"", "-wal", "-journal"}) {
    out.print += suffix;
    const int fd = ::open(QFile::encodeName(source + suffix).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
      out.print += fd < 0 ? "-" + QByteArray::number(errno) : QByteArray("?");
      if (fd >= 0) ::close(fd);
      continue;
    }
    for (const long long v : {static_cast<long long>(st.st_dev), static_cast<long long>(st.st_ino),
                              static_cast<long long>(st.st_size), static_cast<long long>(st.st_mtim.tv_sec),
                              static_cast<long long>(st.st_mtim.tv_nsec), static_cast<long long>(st.st_ctim.tv_sec),
                              static_cast<long long>(st.st_ctim.tv_nsec)})
      out.print += ":" + QByteArray::number(v);
    char header[512];
    const ssize_t n = ::pread(fd, header, sizeof header, 0);
    out.print += ":" + (n < 0 ? QByteArray("?") : QByteArray(header, static_cast<int>(n)).toHex());
    ::close(fd);
  }
  return out;
}

// Whether the rollback journal beside `source` is hot, as SQLite decides it when it opens the
// file (its pager's test for a hot journal): the journal exists, the database has pages, its
// first byte is not zero, and no other connection holds the RESERVED lock (probed around the
// copy, by beingWritten). A journal that TRUNCATE left empty, or whose header PERSIST zeroed,
// is no hot journal: SQLite leaves it alone and plays nothing back. One that cannot be opened
// counts as hot, as SQLite counts it: its copy then fails, naming it.
bool hotJournal(const QString& source) {
  const QString journal = source + "-journal";
  struct stat st {};
  if (::stat(QFile::encodeName(journal).constData(), &st) != 0) return false;
  if (!S_ISREG(st.st_mode)) return true;
  if (QFileInfo(source).size() == 0) return false;
  const int fd = ::open(QFile::encodeName(journal).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return true;
  char first = 0;
  const ssize_t n = ::pread(fd, &first, 1, 0);
  ::close(fd);
  return n < 0 || (n == 1 && first != 0);
}

Error inUse(const char* why) { return Error(kCopySourceInUse, QString("è in uso da un altro programma") + why); }

void copyBytes(const QString& from, const QString& to) {
  bool reading = false;
  if (const int error = files::copyPrivate(from, to, &reading); error != 0) throw copyFailed(error, reading, from, to);
}

// The copy opened by SQLite alone, which plays its journal back or writes its WAL in, then set
// to the rollback journal. Exclusive locking: a WAL is read without its shared-memory file, so
// nothing more is made beside the copy, on any disk.
void settle(const QString& file, const QString& source) {
  sqlite3* h = nullptr;
  int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
  QString mode;
  const auto step = [&](const char* sql) {
    if (rc != SQLITE_OK) return;
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(h, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK) {
      rc = sqlite3_step(st);
      if (rc == SQLITE_ROW) mode = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
      rc = rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
    }
    sqlite3_finalize(st);
  };
  step("PRAGMA locking_mode = EXCLUSIVE");
  step("SELECT count(*) FROM sqlite_master");
  step("PRAGMA journal_mode = DELETE");
  const QString why = rc == SQLITE_OK ? QString() : QString::fromUtf8(sqlite3_errmsg(h));
  const int closed = sqlite3_close(h);
  if (rc == SQLITE_OK) rc = closed;
  if ((rc & 0xff) == SQLITE_FULL) throw Error(kCopyNoRoom, "Spazio su disco insufficiente per " + file);
  if (rc != SQLITE_OK || mode.compare("delete", Qt::CaseInsensitive) != 0)
    throw Error(err::kUnrecognisedFormat, "SQLite non può leggere per intero " + source + ": " +
                                              (why.isEmpty() ? QString::fromUtf8(sqlite3_errstr(rc)) : why));
  for (const char* suffix : {"-wal", "-journal", "-shm"})
    if (QFileInfo::exists(file + suffix))
      throw Error(kCopyNotWritten, "Errore di accesso al percorso o al file " + file + suffix);
}

}  // namespace

SourceState copyWhole(const QString& source, const QString& target) {
  removeWithBeside(target);
  try {
    // The state first, then the locks: a writer that began before the state was read is still
    // at work at the first look, or has written its header since.
    const SourceState before = stateOf(source);
    if (beingWritten(source)) throw inUse(", che lo sta scrivendo");
    copyBytes(source, target);
    if (QFileInfo::exists(source + "-wal")) copyBytes(source + "-wal", target + "-wal");
    if (hotJournal(source)) copyBytes(source + "-journal", target + "-journal");
    if (beingWritten(source)) throw inUse(", che lo sta scrivendo");
    if (stateOf(source) != before) throw inUse(": è cambiato durante la copia");
    settle(target, source);
    return before;
  } catch (...) {
    removeWithBeside(target);
    throw;
  }
}

SourceState fileState(const QString& file) { return stateOf(file); }

void copyConsistent(const QString& source, const QString& target, const CopyOptions& options) {
  removeAbandoned(QFileInfo(target).absolutePath());
  const QString provisional = QFileInfo(target).absoluteFilePath() + "." + uniqueName("copia") + ".tmp";
  const Announced announced(provisional);
  try {
    {
      // Not read-only: a hot journal left by a writer cut short must be played back first.
      Own reader(source, options.password, false);
      reader.cn().exec(kSmallCache);
      reader.cn().exec("BEGIN");
      reader.cn().scalar("SELECT COUNT(*) FROM sqlite_master");  // one state of the file, until COMMIT
      // A file nobody else sees, removed on any failure: no journal needed while it fills.
      const Provisional writer(provisional);
      if (!writer.exec("PRAGMA journal_mode = OFF") || !writer.exec(kSmallCache)) throw notWritten(target);
      copyPages(reader, writer, source, target);
      reader.cn().exec("COMMIT");
    }
    {
      Own copy(provisional, options.password, false);
      copy.cn().exec(kSmallCache);  // the check too walks each page once
      // The copy of a file in WAL mode says so in its header: it is put back to the rollback
      // journal of the program's files, a file whole by itself with nothing left beside it.
      copy.cn().scalar("PRAGMA journal_mode = DELETE");
      if (options.check) {
        const QString esito = copy.cn().scalar("PRAGMA quick_check").toString();
        if (esito != "ok") throw Error(err::kUnrecognisedFormat, "La copia di " + source + " è danneggiata: " + esito);
      }
    }
    if (files::renameReplacing(provisional, target) != 0) throw notWritten(target);
  } catch (...) {
    QFile::remove(provisional);
    QFile::remove(provisional + "-journal");
    throw;
  }
}

}  // namespace db
