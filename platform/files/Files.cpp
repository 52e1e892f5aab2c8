#include "platform/files/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include "platform/db/Db.h"

namespace files {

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
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  QByteArray out;
  for (const QString& l : lines) out += l.toUtf8() + "\r\n";
  if (f.write(out) != out.size()) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

bool appendText(const QString& path, const QString& text) {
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
  QSaveFile out(target);
  if (!out.open(QIODevice::WriteOnly)) return false;
  if (ownerOnly && !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
    out.cancelWriting();
    return false;
  }
  while (!in.atEnd()) {
    const QByteArray chunk = in.read(1 << 20);
    if (chunk.isEmpty() && in.error() != QFile::NoError) {
      out.cancelWriting();
      return false;
    }
    if (out.write(chunk) != chunk.size()) {
      out.cancelWriting();
      return false;
    }
  }
  return out.commit();
}

}  // namespace files
