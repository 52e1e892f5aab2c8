/*
 * Builds a complete installation in a temporary folder and points the process-wide state at it:
 * current folder, program path, instance lock folder, settings file and process folder. The
 * constructor does this on a clean slate, and openDatabases then opens the connections and fills
 * the shell state from what it finds in them. Every path is derived from the temporary folder's
 * root, so two installations share nothing on disk. The state itself is global, so each
 * installation resets it both when it starts and when it ends.
 */
#include "tests/support/Installation.h"

#include <QDir>
#include <QFile>

#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/process/Process.h"
#include "platform/settings/Settings.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Databases.h"
#include "shell/Installation.h"
#include "shell/Program.h"
#include "shell/State.h"
#include "shell/Workstation.h"

namespace testsupport {

void resetAll() {
  forms::unloadAll();
  db::closeAll();
  shell::resetAllStates();
  shell::clearProgramEnded();
  shell::releaseInstanceLock();
  ui::setHourglass(false);
}

// The current folder is remembered before anything changes it, so the destructor can put it back.
TempInstallation::TempInstallation(const QString& officeName) : oldCurrent_(QDir::currentPath()) {
  resetAll();
  // What brixo-setup lays out, but the daily values merge program, which a test that runs it
  // installs with the set-up itself.
  shell::Installazione inst = shell::installazioneBrixo(programFolder(), dataFolder());
  inst.nomeUfficio = officeName;
  shell::preparaInstallazione(inst);
  QDir::setCurrent(programFolder());
  shell::state().percorsoProgramma = programFolder() + "/";
  shell::setInstanceLockFolder(root());
  settings::setFile(programFile("Brixo.ini"));
  process::setProgramFolder(programFolder());
  db::setBusyTimeout(200);
}

// This body runs before the members are destroyed: connections are closed and the current folder
// is moved out before dir_ deletes the tree.
TempInstallation::~TempInstallation() {
  resetAll();
  QDir::setCurrent(oldCurrent_);
}

QString TempInstallation::programFolder() const { return QDir(dir_.path()).filePath("Brixo"); }
QString TempInstallation::dataFolder() const { return QDir(dir_.path()).filePath("Dati/Brixo"); }
QString TempInstallation::programFile(const QString& name) const { return QDir(programFolder()).filePath(name); }
QString TempInstallation::dataFile(const QString& name) const { return QDir(dataFolder()).filePath(name); }

void TempInstallation::openDatabases() {
  shell::ShellState& s = shell::state();
  s.percorsoProgramma = programFolder() + "/";
  shell::leggiConfig();
  // QFile::copy refuses to overwrite, so a copy left by an earlier call is removed first.
  QFile::remove(programFile("rapp2000.mdb"));
  QFile::copy(programFile("rapBrixo.mdb"), programFile("rapp2000.mdb"));
  db::open(shell::cnDbconfig, programFile("Dbconfig.mdb"));
  db::open(shell::cnRapp2000, programFile("rapp2000.mdb"));
  db::open(shell::cnDbBrixo, s.percorsoDbBrixo);
  const QString id = "1234567890";
  shell::apriterm(id);
  // OR IGNORE lets a second call find the row already there; the row must exist before
  // cercaTerminale looks for the code.
  db::Connection(shell::cnDbBrixo).exec("INSERT OR IGNORE INTO terminali (nuterm, descr, accspe) VALUES (?, ?, 1)",
                                        {id, "Terminale prova"});
  shell::cercaTerminale(id);
  // The products database and the packs, with the periods of their UltDataAgg rows.
  const auto period = [](const QString& name, QString& last, QString& first) {
    // Without a row both dates keep the values they had.
    if (auto row = db::Connection(name).first("SELECT data, dataInizio FROM UltDataAgg")) {
      last = text::displayFromIso(row->text("data"));
      first = text::displayFromIso(row->text("dataInizio"));
    }
  };
  db::open(shell::cnProdotti, programFile("Prodotti.mdb"));
  period(shell::cnProdotti, s.ultDataAggProdotti, s.dataInizioProdotti);
  for (int n = 0; n < 8; ++n) {
    db::open(shell::cnPacchetto(n), programFile(shell::filePacchetto(n)));
    period(shell::cnPacchetto(n), s.ultDataAggPacchetto[n], s.dataInizioPacchetto[n]);
    s.pacchettoAperto[n] = -1;
  }
}

}  // namespace testsupport
