#include "shell/Program.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <stdexcept>

#include "platform/files/Files.h"
#include "platform/forms/Forms.h"
#include "platform/process/Process.h"
#include "platform/ui/Ui.h"
#include "platform/screen/Screen.h"
#include "shell/State.h"

namespace shell {
namespace {
bool g_ended = false;
int g_exitCode = 0;
QString g_lockFolder;
std::unique_ptr<QLockFile> g_lock;
}  // namespace

void endProgram(int code) {
  g_ended = true;
  g_exitCode = code;
  for (const QString& name : forms::loadedNames())
    if (QWidget* w = forms::loaded(name)) w->close();  // deletion follows, deferred
  QCoreApplication::exit(code);
}

bool programEnded() { return g_ended; }
int exitCode() { return g_exitCode; }
void clearProgramEnded() {
  const bool ended = g_ended;
  g_ended = false;
  g_exitCode = 0;
  // QCoreApplication::exit() outside the main loop leaves the thread unable to run another
  // loop: every modal window after it would return at once. A main loop that ends at once
  // clears that state. Not while a loop runs (the main loop clears it itself).
  auto* app = QCoreApplication::instance();
  if (ended && app && QThread::currentThread() == app->thread() && !QThread::currentThread()->loopLevel()) {
    QTimer::singleShot(0, app, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
  }
}

QString programFile(const QString& name) { return files::inFolder(state().percorsoProgramma, name); }
QString dataFile(const QString& name) { return files::inFolder(state().percorsoDati, name); }

void segnaChiusura() {
  if (!files::writeLines(programFile("Confscr.dat"), {"N"}))
    throw std::runtime_error("Impossibile scrivere Confscr.dat");
}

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
  if (!process::openDocument(help)) ui::msgBox("Impossibile aprire la guida in linea.", ui::vbExclamation);
}

void setInstanceLockFolder(const QString& folder) { g_lockFolder = folder; }

bool takeInstanceLock() {
  const QString folder = g_lockFolder.isEmpty() ? QDir::tempPath() : g_lockFolder;
  g_lock = std::make_unique<QLockFile>(QDir(folder).filePath("Brixo.lock"));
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
