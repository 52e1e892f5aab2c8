#pragma once
// Outside programs, documents and addresses.
//
// Programs of the maker live in the program folder and are started by name without the
// Windows ".exe" suffix ("Lumidor.exe" starts <program folder>/Lumidor); arguments are a list,
// never a command line, and no shell is involved.
#include <QString>
#include <QStringList>
#include <functional>

namespace process {

// The folder programs are looked up in (the program folder; set by the start-up).
void setProgramFolder(const QString& folder);
QString programFolder();

// The file that starts `name` from the program folder ("Lumidor.exe" -> <folder>/Lumidor),
// or an empty text when there is no such executable file.
QString locate(const QString& name);

// Starts a program without waiting. Returns a handle (> 0) of the started process, 0 on failure
// with *error set to an Italian description. `hidden` keeps a window from being shown where the
// program honours it (the environment variable BRIXO_HIDDEN=1).
qint64 start(const QString& name, const QStringList& args = {}, bool hidden = false, QString* error = nullptr,
             const QString& workingFolder = QString());
// Starts a program and waits for its end; returns its exit code, or -1 with *error set when
// it could not start, did not end in time, or crashed or was killed.
int startAndWait(const QString& name, const QStringList& args = {}, bool hidden = false, QString* error = nullptr,
                 const QString& workingFolder = QString(), int timeoutMs = -1);
// Stops a process this program started (by the handle start() returned); false when it is not ours.
bool stop(qint64 handle);
// Stops every process this program started under that name.
void stopStartedNamed(const QString& name);
bool isRunning(qint64 handle);

// Opens a document or an address with the desktop's default program, through the desktop's
// opener (xdg-open). False when the desktop says it could not: no program for that kind of file,
// a missing file, an opener that fails within its first seconds (one that keeps running longer
// is the program showing the file); *reason then says why, in Italian.
bool openDocument(const QString& pathOrUrl, QString* reason = nullptr);
// The same, and when nothing opened it the message `message` (the window's own words) followed
// by what could not be opened and where it lies, and why:
//   process::openDocumentOrSay(file, "Spiacente non riesco ad aprire il file", ui::vbInformation);
//   -> "Spiacente non riesco ad aprire il file\r\n"importaAltri.txt" nella cartella
//       /opt/brixo/Temp\r\n(nessun programma del desktop apre questo file)"
bool openDocumentOrSay(const QString& pathOrUrl, const QString& message, int style);
// What a message names: a file's name and its folder, or an address as it stands.
QString describeTarget(const QString& pathOrUrl);
// Tests replace the desktop opener (nullptr restores it).
void setDocumentOpener(std::function<bool(const QString&)> opener);
// How long the opener is given to fail before the document counts as opened (tests shorten it).
void setOpenerWait(int ms);

// Programs of the system (found on PATH, as "xdg-email"): the file that starts `name`, or an
// empty text when there is none; and its start without waiting (0 with *error set when it is
// missing or does not start). Arguments are a list, no shell is involved.
QString locateSystem(const QString& name);
qint64 startSystem(const QString& name, const QStringList& args, QString* error = nullptr);

}  // namespace process
