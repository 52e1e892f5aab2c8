#include "platform/settings/Settings.h"

#include <QDir>
#include <QSettings>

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

bool setText(const QString& name, const QString& value) {
  preparaFile(file());
  QSettings s(file(), QSettings::IniFormat);
  s.setValue(name, value);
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

}  // namespace settings
