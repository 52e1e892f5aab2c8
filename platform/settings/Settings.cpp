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
int integer(const Key& key) { return text(key).toInt(); }

void setText(const QString& name, const QString& value) {
  QSettings s(file(), QSettings::IniFormat);
  s.setValue(name, value);
  s.sync();
}

}  // namespace settings
