#pragma once
// The start of a workstation in a helper program a test runs in a process of its own: the
// program folder as the current folder, its settings and Config.dat read, a workstation code.
#include <QDir>
#include <QString>

#include "platform/settings/Settings.h"
#include "shell/Databases.h"
#include "shell/State.h"

namespace testsupport {

inline void avviaPostazione(const QString& cartellaProgramma, const QString& codTerminale = "1234567890") {
  QDir::setCurrent(cartellaProgramma);
  shell::ShellState& s = shell::state();
  s.percorsoProgramma = QDir::currentPath() + "/";
  settings::setFile(QDir::current().filePath("Brixo.ini"));
  shell::leggiConfig();
  s.codTerminale = codTerminale;
}

}  // namespace testsupport
