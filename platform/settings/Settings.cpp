#include "platform/settings/Settings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRecursiveMutex>
#include <QSettings>
#include <QThread>
#include <cerrno>
#include <functional>

#include "platform/files/Files.h"

namespace settings {
namespace {
QString g_file;

// The file holds secrets: a new one is its owner's alone before anything is written into it
// (the rewrite keeps the rights it finds).
void preparaFile(const QString& path) { files::createPrivateFile(path, true); }
}  // namespace

void setFile(const QString& iniPath) { g_file = iniPath; }
QString file() { return g_file.isEmpty() ? QDir::current().filePath("Brixo.ini") : g_file; }

QString text(const QString& name, const QString& defaultValue) {
  QSettings s(file(), QSettings::IniFormat);
  return s.value(name, defaultValue).toString();
}

QString text(const Key& key) { return text(QString::fromUtf8(key.name), QString::fromUtf8(key.defaultValue)); }
int integer(const Key& key) {
  bool ok = false;
  const int v = text(key).trimmed().toInt(&ok);
  return ok ? v : QString::fromUtf8(key.defaultValue).toInt();
}

bool contains(const QString& name) {
  QSettings s(file(), QSettings::IniFormat);
  return s.contains(name);
}

// ---- the lock -----------------------------------------------------------------------------

namespace {
// The threads of the program take turns through the mutex; the first hold of the thread that
// has it takes the file lock, which the last one gives back.
QRecursiveMutex g_blocco;
int g_prese = 0;
int g_descrittore = -1;

// The exclusive lock of the companion "<ini>-blocco", waited for until `scadenza`: its
// descriptor, or -1.
int prendiBloccoDi(const QString& ini, const QDeadlineTimer& scadenza) {
  const QString path = ini + "-blocco";
  if (!files::createPrivateFile(path, true)) return -1;
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return -1;
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if ((errno != EWOULDBLOCK && errno != EINTR) || scadenza.hasExpired()) {
      ::close(fd);
      return -1;
    }
    QThread::msleep(2);
  }
  return fd;
}

void lasciaBloccoDi(int fd) {
  ::flock(fd, LOCK_UN);
  ::close(fd);
}

// QSettings guards each rewrite of the file with a lock file of its own, "<ini>.lock"
// (QLockFile), which a process killed while it writes leaves behind; an empty one, left by a
// kill between its creation and its first bytes, is taken as stale only 30 seconds after it
// was made, and every rewrite waits for that. Every rewrite of the program holds "<ini>-blocco"
// first, which the system gives back when a process dies: while it is held no rewrite of the
// program runs, so a lock file found then was left by a program that is gone. It is removed,
// unless a process still holds it (QLockFile keeps an flock on the file it holds: a program of
// another kind writing the file now), whose rewrite is then waited for as QSettings does.
void togliBloccoQtAbbandonato(const QString& ini) {
  const QByteArray nome = QFile::encodeName(ini + ".lock");
  const int fd = ::open(nome.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(nome.constData());
  ::close(fd);  // the flock goes with it
}

// Rewrites `ini` with each value `scrivi` sets, under the lock of that file (already held by
// this thread for the file of the settings).
bool riscrivi(const QString& ini, const std::function<bool(QSettings&)>& scrivi) {
  togliBloccoQtAbbandonato(ini);
  preparaFile(ini);
  QSettings s(ini, QSettings::IniFormat);
  if (!scrivi(s)) return false;
  s.sync();
  // QSettings puts the new file in place by a rename: on the disk once its folder is.
  return s.status() == QSettings::NoError && files::syncFolder(QFileInfo(ini).absolutePath()) == 0;
}
}  // namespace

bool setText(const QString& name, const QString& value) { return setTexts({{name, value}}); }

bool setTexts(const QList<QPair<QString, QString>>& values) {
  return rewrite(file(), [&](QSettings& s) {
    for (const auto& [name, value] : values) s.setValue(name, value);
    return true;
  });
}

bool setMissing(const QString& iniPath, const QList<QPair<QString, QString>>& values) {
  return rewrite(iniPath, [&](QSettings& s) {
    for (const auto& [name, value] : values)
      if (!s.contains(name)) s.setValue(name, value);
    return true;
  });
}

bool rewrite(const QString& iniPath, const std::function<bool(QSettings&)>& scrivi) {
  if (QFileInfo(iniPath).absoluteFilePath() == QFileInfo(file()).absoluteFilePath()) {
    Blocco blocco;
    return blocco.preso() && riscrivi(iniPath, scrivi);
  }
  const int fd = prendiBloccoDi(iniPath, QDeadlineTimer(10000));
  if (fd < 0) return false;
  const bool ok = riscrivi(iniPath, scrivi);
  lasciaBloccoDi(fd);
  return ok;
}

Blocco::Blocco(int attesaMs) {
  const QDeadlineTimer scadenza(attesaMs);
  if (!g_blocco.tryLock(attesaMs)) return;
  if (g_prese > 0) {
    ++g_prese;
    preso_ = true;
    return;
  }
  const int fd = prendiBloccoDi(file(), scadenza);
  if (fd < 0) {
    g_blocco.unlock();
    return;
  }
  g_descrittore = fd;
  g_prese = 1;
  preso_ = true;
}

Blocco::~Blocco() {
  if (!preso_) return;
  if (--g_prese == 0) {
    lasciaBloccoDi(g_descrittore);
    g_descrittore = -1;
  }
  g_blocco.unlock();
}

}  // namespace settings
