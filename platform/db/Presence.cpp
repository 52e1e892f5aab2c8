/*
 * Marks a numeric key as present by a shared record lock on one byte of a companion file, the key
 * being the byte's offset, so other processes can ask about it. One map, guarded by one mutex,
 * keeps a descriptor and the held keys for each companion. Holding, releasing and asking all go
 * through that descriptor, because closing any descriptor of the file drops all the process's
 * record locks on it. It is therefore closed only once no key is held.
 */
#include "platform/db/Presence.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>

#include "platform/files/Files.h"

namespace db {
namespace {

// This process's descriptor of one companion and the keys it holds through it.
struct Entry {
  int fd = -1;
  QSet<qint64> held;
};

QMutex& mutex() {
  static QMutex m;
  return m;
}

QHash<QString, Entry>& entries() {
  static QHash<QString, Entry> e;
  return e;
}

QString companion(const QString& databasePath) { return files::besideRealFile(databasePath, "-presenze"); }

// The key as a byte offset: decimal digits only, at most 18 of them; -1 otherwise.
qint64 offsetOf(const QString& key) {
  // Eighteen digits fit a qint64, so the conversion can't overflow. Leading zeros vanish: "007"
  // and "7" both give offset 7.
  const QString k = key.trimmed();
  if (k.isEmpty() || k.size() > 18) return -1;
  for (const QChar c : k)
    if (c < '0' || c > '9') return -1;
  return k.toLongLong();
}

// The companion opened, created first when missing: a descriptor of a plain file, else -1.
int openCompanion(const QString& file) {
  files::createPrivateFile(file);
  const QByteArray name = QFile::encodeName(file);
  int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
  // A read-only descriptor still suffices for the shared lock and for F_GETLK. O_NONBLOCK keeps
  // the open from hanging on a FIFO.
  if (fd < 0) fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  struct stat st {};
  if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
    ::close(fd);
    fd = -1;
  }
  return fd;
}

// Key "12" covers byte 12 alone. A record lock may lie past the end of the file, so nothing need
// be written.
struct flock byteAt(qint64 offset, short type) {
  struct flock l {};
  l.l_type = type;
  l.l_whence = SEEK_SET;
  l.l_start = static_cast<off_t>(offset);
  l.l_len = 1;
  return l;
}

// The entry of a companion, its descriptor opened (or tried again) now.
Entry& entry(const QString& file) {
  auto it = entries().find(file);
  if (it == entries().end()) it = entries().insert(file, Entry{});
  // A failed open is retried at the next call, so a mended companion works without a restart.
  if (it->fd < 0) it->fd = openCompanion(file);
  return *it;
}

void forgetIfUnused(const QString& file) {
  auto it = entries().find(file);
  if (it == entries().end() || !it->held.isEmpty()) return;
  if (it->fd >= 0) ::close(it->fd);
  entries().erase(it);
}

}  // namespace

QString presenceFile(const QString& databasePath) { return companion(databasePath); }

bool holdPresence(const QString& databasePath, const QString& key) {
  const qint64 offset = offsetOf(key);
  if (offset < 0) return false;
  const QString file = companion(databasePath);
  QMutexLocker guard(&mutex());
  Entry& e = entry(file);
  // Holds are not counted: after two holds of one key, a single release drops it.
  if (e.held.contains(offset)) return true;
  struct flock l = byteAt(offset, F_RDLCK);
  if (e.fd >= 0 && ::fcntl(e.fd, F_SETLK, &l) == 0) {
    e.held.insert(offset);
    return true;
  }
  forgetIfUnused(file);
  return false;
}

void releasePresence(const QString& databasePath, const QString& key) noexcept {
  const qint64 offset = offsetOf(key);
  if (offset < 0) return;
  const QString file = companion(databasePath);
  QMutexLocker guard(&mutex());
  auto it = entries().find(file);
  // A key not held here leaves the lock untouched.
  if (it == entries().end() || !it->held.remove(offset)) return;
  struct flock l = byteAt(offset, F_UNLCK);
  if (it->fd >= 0) ::fcntl(it->fd, F_SETLK, &l);
  forgetIfUnused(file);
}

Presence presenceOf(const QString& databasePath, const QString& key) {
  const qint64 offset = offsetOf(key);
  if (offset < 0) return Presence::Absent;
  const QString file = companion(databasePath);
  QMutexLocker guard(&mutex());
  Entry& e = entry(file);
  Presence p = Presence::Unknown;
  // Asks for an exclusive lock, since a shared one would not conflict with the holders' shared
  // locks. F_GETLK takes nothing and ignores this process's own locks: a key held only here reads
  // Absent.
  struct flock l = byteAt(offset, F_WRLCK);
  if (e.fd >= 0 && ::fcntl(e.fd, F_GETLK, &l) == 0) p = l.l_type == F_UNLCK ? Presence::Absent : Presence::Held;
  forgetIfUnused(file);
  return p;
}

bool presenceUsable(const QString& databasePath) {
  const QString file = companion(databasePath);
  QMutexLocker guard(&mutex());
  // Through the entry's descriptor: closing another one would drop the presences held here.
  const bool usable = entry(file).fd >= 0;
  forgetIfUnused(file);
  return usable;
}

QString presenceMessage(const QString& databasePath, const QString& cartella) {
  const QString file = QDir::toNativeSeparators(companion(databasePath));
  const QString chi = ": non si può sapere quali terminali sono al lavoro sul database. ";
  const QFileInfo fi(companion(databasePath));
  // exists() follows the link, so a link without a target is both isSymLink() and not exists().
  const bool interrotto = fi.isSymLink() && !fi.exists();
  if (!interrotto && (!fi.exists() || fi.isFile()))
    return "Impossibile aprire " + file + chi + "Controllare i permessi della " + cartella + " e riprovare.";
  QString cosa;
  if (fi.isSymLink())
    cosa = "è un collegamento a " + QDir::toNativeSeparators(fi.symLinkTarget()) + (interrotto ? ", che non c'è" : "");
  else if (fi.isDir())
    cosa = "è una cartella";
  else
    cosa = "è un file speciale";
  return file + " non è un file (" + cosa + ")" + chi + "Chiudere BRIXO su tutti i terminali, togliere " + file +
         " dalla " + cartella + " (BRIXO lo crea di nuovo) e riprovare.";
}

}  // namespace db
