#include "platform/settings/Settings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRecursiveMutex>
#include <QSettings>
#include <QThread>
#include <cerrno>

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

bool setText(const QString& name, const QString& value) { return setTexts({{name, value}}); }

bool setTexts(const QList<QPair<QString, QString>>& values) {
  preparaFile(file());
  QSettings s(file(), QSettings::IniFormat);
  for (const auto& [name, value] : values) s.setValue(name, value);
  s.sync();
  return s.status() == QSettings::NoError;
}

bool setMissing(const QString& iniPath, const QList<QPair<QString, QString>>& values) {
  preparaFile(iniPath);
  QSettings s(iniPath, QSettings::IniFormat);
  for (const auto& [name, value] : values)
    if (!s.contains(name)) s.setValue(name, value);
  s.sync();
  return s.status() == QSettings::NoError;
}

// ---- the lock -----------------------------------------------------------------------------

namespace {
// The threads of the program take turns through the mutex; the first hold of the thread that
// has it takes the file lock, which the last one gives back.
QRecursiveMutex g_blocco;
int g_prese = 0;
int g_descrittore = -1;

int apriBlocco() {
  const QString path = file() + "-blocco";
  if (!files::createPrivateFile(path, true)) return -1;
  return ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
}
}  // namespace

Blocco::Blocco(int attesaMs) {
  const QDeadlineTimer scadenza(attesaMs);
  if (!g_blocco.tryLock(attesaMs)) return;
  if (g_prese > 0) {
    ++g_prese;
    preso_ = true;
    return;
  }
  const int fd = apriBlocco();
  if (fd < 0) {
    g_blocco.unlock();
    return;
  }
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if ((errno != EWOULDBLOCK && errno != EINTR) || scadenza.hasExpired()) {
      ::close(fd);
      g_blocco.unlock();
      return;
    }
    QThread::msleep(2);
  }
  g_descrittore = fd;
  g_prese = 1;
  preso_ = true;
}

Blocco::~Blocco() {
  if (!preso_) return;
  if (--g_prese == 0) {
    ::flock(g_descrittore, LOCK_UN);
    ::close(g_descrittore);
    g_descrittore = -1;
  }
  g_blocco.unlock();
}

}  // namespace settings
