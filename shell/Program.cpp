#include "shell/Program.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <memory>
#include <stdexcept>
#include <unistd.h>

#include "platform/files/Files.h"
#include "platform/forms/Forms.h"
#include "platform/process/Process.h"
#include "platform/ui/Ui.h"
#include "platform/screen/Screen.h"
#include "shell/State.h"
#include "shell/Workstation.h"

namespace shell {
namespace {
bool g_ended = false;
bool g_mainLoopRunning = false;
int g_exitCode = 0;
QString g_lockFolder;
std::unique_ptr<QLockFile> g_lock;
}  // namespace

void endProgram(int code) {
  // Whatever way the run ends, the workstation it put at work is given back (the orderly
  // shutdown has done it already when it ran).
  if (const QString id = terminaleAlLavoro(); !id.isEmpty()) {
    try {
      rilasciaTerminale(id);
    } catch (const std::exception&) {
      // the row stays marked; without its presence it no longer counts
    }
  }
  g_ended = true;
  g_exitCode = code;
  // Closing every window also ends the modal loops of dialogs that are open.
  forms::closeAll();
  // Only the program's own loop is told to stop: stopping the event loops before it runs
  // would leave every later loop stopped at once.
  if (g_mainLoopRunning) QCoreApplication::exit(code);
}

void setMainLoopRunning(bool running) { g_mainLoopRunning = running; }

bool programEnded() { return g_ended; }
int exitCode() { return g_exitCode; }
void clearProgramEnded() {
  g_ended = false;
  g_exitCode = 0;
}

QString programFile(const QString& name) { return files::inFolder(state().percorsoProgramma, name); }
QString dataFile(const QString& name) { return files::inFolder(state().percorsoDati, name); }

void segnaChiusura() {
  if (!files::writeLines(programFile("Confscr.dat"), {"N"}))
    throw std::runtime_error("Impossibile scrivere Confscr.dat");
}

void segnaInCorso() { files::writeLines(programFile("Confscr.dat"), {"X"}); }

int esisteFile(const QString& path) { return files::fileExists(path) ? -1 : 0; }

int controllaRisoluzione(long width, long /*height*/) {
  const int twips = screen::widthTwips();
  if (twips <= 0) return -1;
  return twips > width * screen::kTwipsPerPixel ? 0 : -1;
}

void apriHelp() {
  const QString help = programFile("Brixo.CHM");
  if (!files::fileExists(help)) {
    ui::msgBox("La guida in linea non è disponibile: manca il file Brixo.CHM nella cartella del programma.",
               ui::vbInformation);
    return;
  }
  process::openDocumentOrSay(help, "Impossibile aprire la guida in linea.", ui::vbExclamation);
}

void setInstanceLockFolder(const QString& folder) { g_lockFolder = folder; }

QString instanceLockPath(const QString& programFolder) {
  QString folder = QFileInfo(programFolder).canonicalFilePath();
  if (folder.isEmpty()) folder = QDir(programFolder).absolutePath();
  const QByteArray digest = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
  const QString name = QString("Brixo-%1-%2.lock").arg(::getuid()).arg(QString::fromLatin1(digest));
  return QDir(g_lockFolder.isEmpty() ? QDir::tempPath() : g_lockFolder).filePath(name);
}

bool takeInstanceLock(const QString& programFolder) {
  g_lock = std::make_unique<QLockFile>(instanceLockPath(programFolder));
  g_lock->setStaleLockTime(0);
  if (!g_lock->tryLock(0)) {
    g_lock.reset();
    return false;
  }
  return true;
}

void releaseInstanceLock() {
  if (g_lock) g_lock->unlock();
  g_lock.reset();
}

}  // namespace shell
