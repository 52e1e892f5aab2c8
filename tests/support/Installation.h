#pragma once
// A fresh installation in a temporary folder, made by the program's own set-up code
// (shell::installazioneBrixo, as brixo-setup makes it: every folder, the report definitions,
// the texts of the import formats, the databases from the schema definitions; without the
// sample office and the daily values merge program), for one test. While it lives, the current folder is its
// program folder and every shared state starts clean; at the end every connection is
// closed and every window unloaded.
//
//   testsupport::TempInstallation inst;
//   inst.openDatabases();                      // the connections the start-up opens
//   db::Connection cn("cnDbBrixo");
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

class TempInstallation {
 public:
  explicit TempInstallation(const QString& officeName = "Studio Prova");
  ~TempInstallation();
  TempInstallation(const TempInstallation&) = delete;
  TempInstallation& operator=(const TempInstallation&) = delete;

  QString root() const { return dir_.path(); }
  QString programFolder() const;  // no trailing separator
  QString dataFolder() const;
  QString programFile(const QString& name) const;
  QString dataFile(const QString& name) const;

  // Opens cnDbconfig, cnRapp2000 (a fresh copy of the template), cnDbBrixo, cnProdotti and
  // the value packs as the start-up does, without prompts, and sets the shell's folder
  // variables, pack flags and the period dates of the products database and of each pack.
  // Registers the workstation as "Terminale prova".
  void openDatabases();

 private:
  QTemporaryDir dir_;
  QString oldCurrent_;
};

// Resets the shared state of every subsystem (the list the subsystems add themselves to at
// registration), closes every connection and unloads every window (each test starts clean).
void resetAll();

}  // namespace testsupport
