#include "platform/settings/Settings.h"

#include <QDir>
#include <QSettings>

namespace settings {
namespace {
QString g_file;
}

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

void setText(const QString& name, const QString& value) {
  QSettings s(file(), QSettings::IniFormat);
  s.setValue(name, value);
  s.sync();
}

bool setMissing(const QString& iniPath, const QList<QPair<QString, QString>>& values) {
  QSettings s(iniPath, QSettings::IniFormat);
  for (const auto& [name, value] : values)
    if (!s.contains(name)) s.setValue(name, value);
  s.sync();
  return s.status() == QSettings::NoError;
}

}  // namespace settings
