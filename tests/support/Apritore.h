#pragma once
// A stand-in for the desktop's opener (xdg-open) found first on PATH while it lives: it records
// what it was asked to open in `aperti()` and ends with `esito` (0 opened, 3 no program for the
// file), after `secondi` seconds (a desktop whose opener waits for the program it started).
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/process/Process.h"

namespace testsupport {

class Apritore {
 public:
  explicit Apritore(int esito, int secondi = 0) : path_(qgetenv("PATH")) {
    const QString script = dir_.filePath("xdg-open");
    QFile f(script);
    f.open(QIODevice::WriteOnly);
    f.write(QString("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\nsleep %2\nexit %3\n")
                .arg(dir_.filePath("aperti"))
                .arg(secondi)
                .arg(esito)
                .toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", dir_.path().toUtf8() + ":" + path_);
    process::setDocumentOpener(nullptr);
  }
  ~Apritore() { qputenv("PATH", path_); }
  Apritore(const Apritore&) = delete;
  Apritore& operator=(const Apritore&) = delete;

  QStringList aperti() const {
    QFile f(dir_.filePath("aperti"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
  }

 private:
  QTemporaryDir dir_;
  QByteArray path_;
};

}  // namespace testsupport
