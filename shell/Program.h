#pragma once
// How the program ends, and the small file helpers every part of it uses.
#include <QString>

namespace shell {

// Ends the program as VB's End did: every window is closed and the event loops stop. The
// workstation the run put at work is given back first (rilasciaTerminale, shell/Workstation.h),
// where the orderly shutdown has not done it.
// The caller returns at once; sequences that may end check programEnded() after each step.
void endProgram(int exitCode = 0);
bool programEnded();
// The program's event loop runs (set by main() around it).
void setMainLoopRunning(bool running);
int exitCode();
void clearProgramEnded();  // tests

// Writes the clean-end marker "N" into Confscr.dat. Throws std::runtime_error when the
// file cannot be written.
void segnaChiusura();
// Writes the running marker "X" into Confscr.dat, as the start does: the run goes on. A file
// that cannot be written is passed over (the next start then finds what was there).
void segnaInCorso();
// -1 when the path names an existing file, 0 when missing, a folder, or unreadable.
int esisteFile(const QString& path);
// -1 when the screen is at most `width` pixels wide (or the test fails), else 0.
int controllaRisoluzione(long width, long height);

// A file of the program folder (programFile("Config.dat")) or of the data folder, matched
// without regard to case.
QString programFile(const QString& name);
QString dataFile(const QString& name);

// Opens the program's help file "Brixo.CHM" of the program folder with the desktop's
// viewer; a clear message when there is none.
void apriHelp();
// Gives a dialog with a vertical layout its menu "Help" (hel), which opens the help.
void aggiungiMenuHelp(class QWidget* window, class QBoxLayout* layout);

// One instance per program folder and user: the lock is taken by the start-up and kept
// until the end. A run for another program folder, or a lock left by another user, does not
// block. Lock files live in the system's temporary folder; tests point them at their own.
void setInstanceLockFolder(const QString& folder);
QString instanceLockPath(const QString& programFolder);
bool takeInstanceLock(const QString& programFolder);  // false when another instance holds it
void releaseInstanceLock();

}  // namespace shell
