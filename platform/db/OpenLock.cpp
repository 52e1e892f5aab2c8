#include "platform/db/OpenLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QThread>
#include <cerrno>

#include "platform/files/Files.h"

namespace db {
namespace {

// This process's hold on one companion file: one descriptor, closed only once nothing holds
// a lock through it (closing any descriptor of the file would drop every lock of the process).
struct Entry {
  int fd = -1;             // -1: the companion can be neither created nor opened as a plain file
  int probe = -1;          // a second descriptor, to see this process's locks as another would
  int opens = 0;           // holdOpen() not yet released
  bool replacing = false;  // a ReplaceLock of this process holds it
};

QMutex& mutex() {
  static QMutex m;
  return m;
}

QHash<QString, Entry>& entries() {
  static QHash<QString, Entry> e;
  return e;
}

// One name per companion whatever the spelling of the database's path: beside the file a
// symbolic link leads to, so that two programs that reach the file by two names see each other.
QString companion(const QString& databasePath) { return files::besideRealFile(databasePath, "-aperto"); }

// Locks (F_RDLCK, F_WRLCK) or unlocks (F_UNLCK) the whole file without waiting.
bool setLock(int fd, short type) {
  struct flock l {};
  l.l_type = type;
  l.l_whence = SEEK_SET;
  l.l_start = 0;
  l.l_len = 0;
  return ::fcntl(fd, F_SETLK, &l) == 0;
}

// After a failed setLock: another process holds a lock that conflicts. Any other failure (a
// file system without record locks) means there is nothing to wait for.
bool heldElsewhere() { return errno == EAGAIN || errno == EACCES; }

// Whether another process holds any lock on the file; for a descriptor that may only read.
bool lockedElsewhere(int fd) {
  struct flock l {};
  l.l_type = F_WRLCK;
  l.l_whence = SEEK_SET;
  return ::fcntl(fd, F_GETLK, &l) == 0 && l.l_type != F_UNLCK;
}

// Whether a lock of this process on the companion is seen from a second open file description
// of it, as another program would see it: an open file description lock (F_OFD_*) conflicts
// with a record lock of its own process, where two record locks of one process never do.
// `through` is the descriptor asked through, `type` the lock asked for. Where the question
// itself cannot be asked (a kernel or file system without F_OFD_GETLK) nothing can be told:
// taken as seen. Where locks do nothing (a share mounted without them) nothing is seen.
bool conflictSeen(int through, short type) {
  struct flock l {};
  l.l_type = type;
  l.l_whence = SEEK_SET;
  if (::fcntl(through, F_OFD_GETLK, &l) != 0) return errno == EINVAL;
  return l.l_type != F_UNLCK;
}

// The second descriptor of an entry, opened once and closed with the first (closing any
// descriptor of the companion would drop this process's locks on it).
int probeOf(Entry& e, const QString& file) {
  if (e.probe < 0) e.probe = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  return e.probe;
}

// The companion opened, created first when missing: a descriptor of a plain file, else -1 (a
// folder without write rights, a companion this account may not open, anything but a file).
int openCompanion(const QString& file) {
  files::createPrivateFile(file);
  const QByteArray name = QFile::encodeName(file);
  int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0 && errno != EISDIR) fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  struct stat st {};
  if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
    ::close(fd);  // never a file this process holds a lock on
    fd = -1;
  }
  return fd;
}

// The entry of a companion; one that could not be opened is tried again.
Entry& entry(const QString& file) {
  auto it = entries().find(file);
  if (it == entries().end()) it = entries().insert(file, Entry{});
  if (it->fd < 0) {
    it->fd = openCompanion(file);
    // Mended while the database was held open: the opens held meanwhile are announced now.
    if (it->fd >= 0 && it->opens > 0) setLock(it->fd, F_RDLCK);
  }
  return *it;
}

void forgetIfUnused(const QString& file) {
  auto it = entries().find(file);
  if (it == entries().end() || it->opens > 0 || it->replacing) return;
  if (it->fd >= 0) ::close(it->fd);
  if (it->probe >= 0) ::close(it->probe);
  entries().erase(it);
}

}  // namespace

QString openLockFile(const QString& databasePath) { return companion(databasePath); }

bool holdOpen(const QString& databasePath, int waitMs) {
  const QString file = companion(databasePath);
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    {
      QMutexLocker guard(&mutex());
      Entry& e = entry(file);
      if (e.opens > 0 || e.replacing || e.fd < 0 || setLock(e.fd, F_RDLCK) || !heldElsewhere()) {
        ++e.opens;
        return true;
      }
      forgetIfUnused(file);
    }
    if (waited.elapsed() >= waitMs) return false;
    QThread::msleep(25);
  }
}

bool openLockUsable(const QString& databasePath) {
  const QString file = companion(databasePath);
  QMutexLocker guard(&mutex());
  const bool usable = entry(file).fd >= 0;
  forgetIfUnused(file);
  return usable;
}

bool openLockSeen(const QString& databasePath) {
  const QString file = companion(databasePath);
  QMutexLocker guard(&mutex());
  Entry& e = entry(file);
  bool seen = true;  // an unusable companion is told apart (openLockUsable)
  const int probe = e.fd >= 0 ? probeOf(e, file) : -1;
  if (probe >= 0) {
    struct flock l {};
    l.l_type = F_RDLCK;
    l.l_whence = SEEK_SET;
    if (::fcntl(probe, F_OFD_SETLK, &l) == 0) {
      seen = conflictSeen(e.fd, F_WRLCK);
      l.l_type = F_UNLCK;
      ::fcntl(probe, F_OFD_SETLK, &l);
    } else {
      // Refused by a replacement under way elsewhere: seen. No lock service: nothing is.
      seen = heldElsewhere() || errno == EINVAL;
    }
  }
  forgetIfUnused(file);
  return seen;
}

QString openLockUnseenMessage(const QString& databasePath, const QString& cartella) {
  return "La " + cartella + " (" + QDir::toNativeSeparators(QFileInfo(companion(databasePath)).absolutePath()) +
         ") non blocca i file: i blocchi che un programma vi prende non sono visti dagli altri, e due postazioni "
         "non possono lavorarci insieme senza rischi. Condividere la cartella con i blocchi dei file (per NFS, con "
         "il servizio dei blocchi).";
}

QString openLockMessage(const QString& databasePath, const QString& cartella) {
  return "Impossibile aprire " + QDir::toNativeSeparators(companion(databasePath)) +
         ": controllare i permessi della " + cartella + ".";
}

void releaseOpen(const QString& databasePath) noexcept {
  const QString file = companion(databasePath);
  QMutexLocker guard(&mutex());
  auto it = entries().find(file);
  if (it == entries().end() || it->opens == 0) return;
  if (--it->opens == 0 && !it->replacing && it->fd >= 0) setLock(it->fd, F_UNLCK);
  forgetIfUnused(file);
}

ReplaceLock::ReplaceLock(const QString& databasePath) : key_(companion(databasePath)) {
  QMutexLocker guard(&mutex());
  Entry& e = entry(key_);
  if (e.replacing) return;  // one replacement at a time
  if (e.fd < 0) {
    // No open of another program could be seen, announced or not: refused until mended.
    unusable_ = true;
  } else if (setLock(e.fd, F_WRLCK)) {
    // Taken: it must also be seen, else no other program's open could be seen either.
    const int probe = probeOf(e, key_);
    held_ = probe < 0 || conflictSeen(probe, F_RDLCK);
    if (!held_) {
      unseen_ = true;
      setLock(e.fd, e.opens > 0 ? F_RDLCK : F_UNLCK);
    }
  } else if (errno == EBADF) {
    held_ = !lockedElsewhere(e.fd);  // a companion this account may only read: a look, no lock
  } else {
    held_ = !heldElsewhere();
  }
  if (held_) {
    e.replacing = registered_ = true;
  } else {
    forgetIfUnused(key_);
  }
}

ReplaceLock::~ReplaceLock() {
  if (!registered_) return;
  QMutexLocker guard(&mutex());
  auto it = entries().find(key_);
  if (it == entries().end()) return;
  it->replacing = false;
  // Back to this process's own shared lock, or to none. From an exclusive lock neither waits.
  if (it->fd >= 0) setLock(it->fd, it->opens > 0 ? F_RDLCK : F_UNLCK);
  forgetIfUnused(key_);
}

}  // namespace db
