#include "platform/files/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <functional>
#include <vector>

#include "platform/db/Db.h"

namespace files {
namespace {

// The folder is one an office shares through its group (set-group-ID bit).
bool groupFolder(const QString& folder) {
  struct stat st {};
  return ::stat(QFile::encodeName(folder).constData(), &st) == 0 && (st.st_mode & S_ISGID) != 0;
}

bool setMode(const QString& path, mode_t mode) { return ::chmod(QFile::encodeName(path).constData(), mode) == 0; }

std::function<void(const QString&)> g_afterBlock;

void afterBlock(const QString& written) {
  if (g_afterBlock) g_afterBlock(written);
}

// Every byte of `data`, through the short writes and interruptions the system may make.
bool writeAll(int fd, const char* data, size_t size) {
  for (size_t done = 0; done < size;) {
    const ssize_t w = ::write(fd, data + done, size - done);
    if (w < 0 && errno == EINTR) continue;
    if (w == 0) errno = EIO;
    if (w <= 0) return false;
    done += static_cast<size_t>(w);
  }
  return true;
}

// The file a path names once its links are followed: the new file must take the place of the
// file, never of the link.
QString finalFile(const QString& path) {
  QString p = path;
  for (int i = 0; i < 40; ++i) {
    const QFileInfo fi(p);
    if (!fi.isSymLink()) return p;
    p = fi.symLinkTarget();
  }
  return p;
}

// Replaces `target` with what `write` puts into a new file: the new file is made under a
// temporary name beside it ("<target>.XXXXXX", private from the moment it exists), written, put
// on the disk and only then renamed over the target. So the target is always the old file or
// the whole new one, and a program killed half way leaves the temporary file, never an empty or
// half-written target. The new file takes the old one's rights (the private rights with
// `ownerOnly`), or a new private file's. An existing target that cannot be written, or is a
// folder, is refused.
// False with errno telling why.
bool replaceWith(const QString& target, bool ownerOnly, const std::function<bool(int fd, const QString& temp)>& write) {
  const QString final = finalFile(target);
  const QByteArray name = QFile::encodeName(final);
  struct stat old {};
  const bool exists = ::stat(name.constData(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) {
    errno = EISDIR;
    return false;
  }
  if (exists && ::access(name.constData(), W_OK) != 0) return false;
  const mode_t privateMode = groupFolder(QFileInfo(final).absolutePath()) ? 0660 : 0600;
  const mode_t mode = exists && !ownerOnly ? (old.st_mode & 07777) : privateMode;
  QByteArray temp = name + ".XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  int error = 0;
  if (::fchmod(fd, mode) != 0 || !write(fd, QFile::decodeName(temp)) || ::fsync(fd) != 0) error = errno ? errno : EIO;
  if (::close(fd) != 0 && error == 0) error = errno;
  bool moved = false;
  if (error == 0) error = renameReplacing(QFile::decodeName(temp), final, &moved);
  if (error != 0) {
    if (!moved) ::unlink(temp.constData());
    errno = error;
    return false;
  }
  return true;
}

}  // namespace

bool fileExists(const QString& path) {
  if (path.isEmpty()) return false;
  const QFileInfo fi(path);
  return fi.exists() && fi.isFile();
}

QString inFolder(const QString& folder, const QString& name) {
  const QDir dir(folder);
  if (QFileInfo::exists(dir.filePath(name))) return dir.filePath(name);
  for (const QString& entry : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
  return dir.filePath(name);
}

bool folderExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

QString join(const QString& folder, const QString& name) { return QDir(folder).filePath(name); }

QString childPath(const QString& folder, const QString& name) {
  if (name.isEmpty() || name.contains('/') || name.contains('\\') || name == "." || name == ".." ||
      QDir::isAbsolutePath(name) || (name.size() >= 2 && name[1] == ':'))
    return QString();
  const QString p = QDir(folder).filePath(name);
  return isInside(folder, p) ? p : QString();
}

bool isInside(const QString& folder, const QString& path) {
  const QString f = QDir::cleanPath(QDir(folder).absolutePath());
  const QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  return p.startsWith(f + '/');
}

QString firstLine(const QString& path, bool* ok) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    if (ok) *ok = false;
    return QString();
  }
  QByteArray line = f.readLine();
  while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
  if (ok) *ok = true;
  return QString::fromUtf8(line);
}

bool writeLines(const QString& path, const QStringList& lines) {
  QByteArray out;
  for (const QString& l : lines) out += l.toUtf8() + "\r\n";
  return replaceWith(path, false, [&](int fd, const QString&) { return writeAll(fd, out.constData(), out.size()); });
}

bool appendText(const QString& path, const QString& text) {
  if (!createPrivateFile(path)) return false;
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
  const QByteArray b = text.toUtf8();
  return f.write(b) == b.size();
}

bool removeFile(const QString& path) {
  if (!QFileInfo::exists(path)) return true;
  if (db::fileIsLocked(path)) return false;
  return QFile::remove(path);
}

bool copyReplacing(const QString& source, const QString& target, bool ownerOnly) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) return false;
  return replaceWith(target, ownerOnly, [&](int fd, const QString& temp) {
    while (!in.atEnd()) {
      const QByteArray chunk = in.read(1 << 20);
      if (chunk.isEmpty() && in.error() != QFile::NoError) return false;
      if (!writeAll(fd, chunk.constData(), chunk.size())) return false;
      afterBlock(temp);
    }
    return in.error() == QFile::NoError;
  });
}

void setAfterBlock(std::function<void(const QString& written)> action) { g_afterBlock = std::move(action); }

int copyPrivate(const QString& source, const QString& target, bool* reading) {
  if (reading) *reading = true;
  // A plain file only: a pipe or a device in its place is never waited on.
  const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (in < 0) return errno;
  struct stat st {};
  if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int e = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    ::close(in);
    return e;
  }
  if (reading) *reading = false;
  const QByteArray name = QFile::encodeName(target);
  const mode_t mode = groupFolder(QFileInfo(target).absolutePath()) ? 0660 : 0600;
  // Never written through a link put in the target's place.
  const int out = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, mode);
  if (out < 0) {
    const int e = errno;
    ::close(in);
    return e;
  }
  int error = ::fchmod(out, mode) == 0 ? 0 : errno;
  std::vector<char> buffer(1 << 20);
  while (error == 0) {
    const ssize_t n = ::read(in, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
      if (reading) *reading = true;
      break;
    }
    if (n == 0) break;
    if (!writeAll(out, buffer.data(), static_cast<size_t>(n))) {
      error = errno;
      break;
    }
    afterBlock(target);
  }
  if (error == 0 && ::fsync(out) != 0) error = errno;
  if (::close(out) != 0 && error == 0) error = errno;
  ::close(in);
  if (error == 0) error = syncFolder(QFileInfo(target).absolutePath());
  if (error != 0) ::unlink(name.constData());
  return error;
}

int syncFolder(const QString& folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder this account may write but not read cannot be synced by it: nothing to do there.
  if (fd < 0) return errno == EACCES ? 0 : errno;
  int error = 0;
  if (::fsync(fd) != 0 && errno != EINVAL) error = errno;
  ::close(fd);
  return error;
}

int renameReplacing(const QString& from, const QString& to, bool* moved) {
  if (moved) *moved = false;
  if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) return errno;
  if (moved) *moved = true;
  const QString target = QFileInfo(to).absolutePath(), source = QFileInfo(from).absolutePath();
  if (const int error = syncFolder(target); error != 0) return error;
  return source == target ? 0 : syncFolder(source);
}

qint64 freeBytes(const QString& folder) {
  struct statvfs st {};
  if (::statvfs(QFile::encodeName(folder).constData(), &st) != 0) return -1;
  return static_cast<qint64>(st.f_bavail) * static_cast<qint64>(st.f_frsize);
}

ExclusiveLock::ExclusiveLock(const QString& path) {
  if (!createPrivateFile(path)) return;
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    fd_ = fd;
    return;
  }
  elsewhere_ = errno == EWOULDBLOCK;
  ::close(fd);
}

ExclusiveLock::~ExclusiveLock() {
  if (fd_ >= 0) ::close(fd_);  // the lock goes with the open file
}

bool makePrivateFolder(const QString& path) {
  const QString clean = QDir::cleanPath(QDir(path).absolutePath());
  if (QFileInfo(clean).isDir()) return true;
  const QString parent = QFileInfo(clean).path();
  if (parent != clean && !makePrivateFolder(parent)) return false;
  const bool shared = groupFolder(parent);
  if (!QDir().mkdir(clean) && !QFileInfo(clean).isDir()) return false;
  return setMode(clean, shared ? (S_ISGID | 0770) : 0700);
}

bool makeOwnerOnlyFolder(const QString& path) {
  const QString clean = QDir::cleanPath(QDir(path).absolutePath());
  const QString parent = QFileInfo(clean).path();
  if (parent != clean && !makePrivateFolder(parent)) return false;
  const QByteArray nome = QFile::encodeName(clean);
  if (::mkdir(nome.constData(), 0700) != 0 && errno != EEXIST) return false;
  // Checked and set through the folder itself, so that a link put in its place is refused.
  const int fd = ::open(nome.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  const bool ok = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
                  ((st.st_mode & 07777) == 0700 || ::fchmod(fd, 0700) == 0);
  ::close(fd);
  return ok;
}

bool createPrivateFile(const QString& path, bool secrets) {
  if (QFileInfo::exists(path)) return QFileInfo(path).isFile();
  const mode_t mode = !secrets && groupFolder(QFileInfo(path).absolutePath()) ? 0660 : 0600;
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return QFileInfo(path).isFile();
  f.close();
  return setMode(path, mode);
}

bool restrictToOwner(const QString& path, bool* changed, int* before) {
  if (changed) *changed = false;
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
  const int mode = static_cast<int>(st.st_mode & 07777);
  if (before) *before = mode;
  if ((mode & 077) == 0) return true;
  if (!setMode(path, static_cast<mode_t>(mode & ~077))) return false;
  if (changed) *changed = true;
  return true;
}

}  // namespace files
