/*
 * Maps a section and key to a path inside one INI file and reads, saves or deletes the text there.
 * Reading opens the file directly; saving and deleting hand their work to settings::rewrite as a
 * function that returns false when it changed nothing. The file path is shared by all objects, the
 * folder belongs to each, so setFolder comes before the other calls: a new object's folder is
 * empty, not "BRIXO".
 */
#include "shell/RegSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "platform/process/Process.h"
#include "platform/settings/Settings.h"
#include "platform/text/Text.h"

namespace shell {
namespace {

QString g_file;

QString nomeValore(const QString& key) { return key == "*" ? QString("@") : key; }

}  // namespace

void clsRegSettings::setFile(const QString& path) { g_file = path; }

// Worked out at each call, so the default follows the program folder; setFile with an empty path
// returns to it.
QString clsRegSettings::file() {
  return g_file.isEmpty() ? QDir(process::programFolder()).filePath("Registro.ini") : g_file;
}

void clsRegSettings::setFolder(const QString& NewVal) {
  folder_ = NewVal.isEmpty() ? QString("BRIXO") : text::trim(NewVal);
}

// Folder "BRIXO" and section "Quotazione" give "Software/BRIXO/Quotazione"; an empty section gives
// the folder's own group.
QString clsRegSettings::gruppo(const QString& section) const {
  QString g = "Software/" + folder_;
  if (!section.isEmpty()) g += "/" + section;
  return g;
}

QString clsRegSettings::GetSetting(const QString& Section, const QString& Key, const QString& Default) const {
  if (!QFileInfo::exists(file())) return Default;
  QSettings s(file(), QSettings::IniFormat);
  if (s.status() != QSettings::NoError) return Default;
  s.beginGroup(gruppo(Section));
  const QString name = nomeValore(Key);
  // A value stored as empty text is returned empty; the default is for a missing one.
  if (!s.contains(name)) return Default;
  return s.value(name).toString();
}

bool clsRegSettings::SaveSetting(const QString& Section, const QString& Key, const QString& Setting) const {
  return settings::rewrite(file(), [&](QSettings& s) {
    if (s.status() != QSettings::NoError) return false;
    s.setValue(gruppo(Section) + "/" + nomeValore(Key), Setting);
    return true;
  });
}

bool clsRegSettings::DeleteSetting(const QString& Section, const QString& Key) const {
  if (!QFileInfo::exists(file())) return false;
  return settings::rewrite(file(), [&](QSettings& s) {
    if (s.status() != QSettings::NoError) return false;
    if (!Key.isEmpty()) {
      const QString name = gruppo(Section) + "/" + nomeValore(Key);
      if (!s.contains(name)) return false;
      s.remove(name);
      return true;
    }
    s.beginGroup(gruppo(QString()));
    // An empty Section matches no child group, so the whole folder cannot be removed this way.
    if (!s.childGroups().contains(Section)) return false;
    s.beginGroup(Section);
    const bool haSezioni = !s.childGroups().isEmpty();
    // Back to the folder's group, since remove() takes the section's name relative to it.
    s.endGroup();
    if (haSezioni) return false;
    s.remove(Section);
    s.endGroup();
    return true;
  });
}

}  // namespace shell
