/*
 * Starts, tracks and stops outside programs, and hands documents and addresses to the desktop.
 * start() and startSystem() look for the program in different places, but both launch it detached
 * and record its process id in one shared map, which isRunning(), stop() and stopStartedNamed()
 * consult; startAndWait() keeps its child to itself and never enters the map. openDocument() uses
 * the replacement opener if one is set, otherwise xdg-open, or Qt's own service when xdg-open is
 * not found. The folder, the map, the opener and its wait are process-wide, so a change affects
 * every later call.
 */
#include "platform/process/Process.h"

#include "platform/files/Files.h"
#include "platform/ui/Ui.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <csignal>
#include <map>
#include <sys/types.h>

namespace process {
namespace {

QString g_folder;
std::function<bool(const QString&)> g_opener;

struct Started {
  QString name;
  qint64 pid;
};
std::map<qint64, Started>& started() {
  static std::map<qint64, Started> s;
  return s;
}

// Gives the name that both lookup and bookkeeping use: "sub/Lumidor.EXE" becomes "Lumidor", and
// ".exe" alone becomes empty, which locate() answers with an empty text.
QString baseName(const QString& name) {
  QString n = QFileInfo(name).fileName();
  if (n.endsWith(".exe", Qt::CaseInsensitive)) n.chop(4);
  return n;
}

// Detached programs are not our children: a process that no longer answers signal 0 has ended.
void reapFinished() {
  // erase() returns the next entry, so the iterator is advanced by hand only when the entry stays.
  for (auto it = started().begin(); it != started().end();) {
    if (::kill(static_cast<pid_t>(it->first), 0) != 0) it = started().erase(it);
    else ++it;
  }
}

// Starts the prepared program without waiting and records it under `name`.
qint64 avviaStaccato(QProcess& p, const QString& name, QString* error) {
  qint64 pid = 0;
  if (!p.startDetached(&pid) || pid <= 0) {
    if (error) *error = QString("Impossibile avviare il programma %1").arg(name);
    return 0;
  }
  // The entry lasts until the process is found to have ended or stop() removes it. The caller's
  // QProcess may be destroyed meanwhile, since a detached program does not depend on it.
  started()[pid] = {baseName(name), pid};
  return pid;
}

}  // namespace

void setProgramFolder(const QString& folder) { g_folder = folder; }
QString programFolder() { return g_folder.isEmpty() ? QDir::currentPath() : g_folder; }

QString locate(const QString& name) {
  const QString base = baseName(name);
  if (base.isEmpty()) return QString();
  // Only a plain file name of the program folder: no separators, no parent folder.
  if (base.contains('/') || base == "." || base == "..") return QString();
  // Names are matched without regard to case, as the old file system did.
  const QFileInfo fi(files::inFolder(programFolder(), base));
  return fi.isFile() && fi.isExecutable() ? fi.absoluteFilePath() : QString();
}

// Prepares a program of the program folder with its arguments; false when it is missing.
bool prepare(QProcess& p, const QString& name, const QStringList& args, bool hidden, QString* error,
             const QString& workingFolder) {
  const QString exe = locate(name);
  if (exe.isEmpty()) {
    if (error) *error = QString("Impossibile trovare il programma %1 nella cartella %2").arg(name, programFolder());
    return false;
  }
  p.setProgram(exe);
  p.setArguments(args);
  // Relative paths the program opens resolve against the program folder unless the caller names
  // another one.
  p.setWorkingDirectory(workingFolder.isEmpty() ? programFolder() : workingFolder);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  if (hidden) env.insert("BRIXO_HIDDEN", "1");
  p.setProcessEnvironment(env);
  // The program reads end of file at once instead of waiting on our input.
  p.setStandardInputFile(QProcess::nullDevice());
  return true;
}

qint64 start(const QString& name, const QStringList& args, bool hidden, QString* error,
             const QString& workingFolder) {
  reapFinished();
  QProcess p;
  if (!prepare(p, name, args, hidden, error, workingFolder)) return 0;
  return avviaStaccato(p, name, error);
}

// The -1 of a failure cannot be mistaken for an exit code, as those run from 0 to 255 on this
// platform; a timeoutMs of -1 waits without limit.
int startAndWait(const QString& name, const QStringList& args, bool hidden, QString* error,
                 const QString& workingFolder, int timeoutMs) {
  QProcess p;
  if (!prepare(p, name, args, hidden, error, workingFolder)) return -1;
  p.start();
  if (!p.waitForStarted()) {
    if (error) *error = QString("Impossibile avviare il programma %1").arg(name);
    return -1;
  }
  if (!p.waitForFinished(timeoutMs)) {
    p.kill();
    // Killing is not instant: this wait collects the process before p is destroyed.
    p.waitForFinished();
    if (error) *error = QString("Il programma %1 non ha terminato in tempo").arg(name);
    return -1;
  }
  if (p.exitStatus() != QProcess::NormalExit) {
    if (error) *error = QString("Il programma %1 si è interrotto in modo anomalo").arg(name);
    return -1;
  }
  return p.exitCode();
}

bool isRunning(qint64 handle) {
  reapFinished();
  return started().count(handle) > 0;
}

bool stop(qint64 handle) {
  reapFinished();
  auto it = started().find(handle);
  if (it == started().end()) return false;
  ::kill(static_cast<pid_t>(handle), SIGTERM);
  // Forgotten as soon as SIGTERM is sent, without waiting: isRunning() answers false from here on
  // even if the program takes time to close.
  started().erase(it);
  return true;
}

void stopStartedNamed(const QString& name) {
  const QString base = baseName(name);
  std::vector<qint64> victims;
  for (const auto& [pid, s] : started())
    if (s.name.compare(base, Qt::CaseInsensitive) == 0) victims.push_back(pid);
  // The ids are collected first because stop() erases from the map, which would invalidate the
  // iteration above.
  for (qint64 pid : victims) stop(pid);
}

namespace {

int g_openerWait = 2000;

// An address has a scheme ("https:", "mailto:"); anything else is a file, taken whole from the
// current folder (so that it never reads as an option of the opener).
bool isAddress(const QString& pathOrUrl) {
  // At least two characters must precede the colon, so "C:\dati" counts as a file while "mailto:"
  // matches; an existing file with a name like "ab:cd" is also taken as a file.
  static const QRegularExpression schema("^[A-Za-z][A-Za-z0-9+.\\-]+:");
  return schema.match(pathOrUrl).hasMatch() && !QFileInfo(pathOrUrl).exists();
}

// Codes 2 and 3 are exit codes of xdg-open, and openDocument() also passes them for failures it
// finds itself; the rest share the default text, worded by `address`.
QString openerReason(int exitCode, bool address = false) {
  switch (exitCode) {
    case 2: return "il file non esiste";
    case 3: return "manca un programma del desktop per aprirlo";
    default: return address ? "nessun programma del desktop apre questo indirizzo"
                            : "nessun programma del desktop apre questo file";
  }
}

}  // namespace

bool openDocument(const QString& pathOrUrl, QString* reason) {
  if (reason) reason->clear();
  // A folder is refused here too, as isFile() is false for it.
  if (!isAddress(pathOrUrl) && !QFileInfo(pathOrUrl).isFile()) {
    if (reason) *reason = openerReason(2);
    return false;
  }
  if (g_opener) {
    if (g_opener(pathOrUrl)) return true;
    if (reason) *reason = openerReason(4, isAddress(pathOrUrl));
    return false;
  }
  const QString target = isAddress(pathOrUrl) ? pathOrUrl : QFileInfo(pathOrUrl).absoluteFilePath();
  const QString opener = locateSystem("xdg-open");
  if (opener.isEmpty()) {
    const bool ok = QDesktopServices::openUrl(isAddress(target) ? QUrl(target) : QUrl::fromLocalFile(target));
    if (!ok && reason) *reason = openerReason(3);
    return ok;
  }
  // The opener ends at once when it fails, or when it has handed the file to the program; on a
  // desktop where it waits for that program instead, it keeps running: the file is open.
  auto* p = new QProcess;
  p->setProgram(opener);
  p->setArguments({target});
  p->setStandardInputFile(QProcess::nullDevice());
  p->setStandardOutputFile(QProcess::nullDevice());
  p->setStandardErrorFile(QProcess::nullDevice());
  p->start();
  if (!p->waitForStarted()) {
    delete p;
    if (reason) *reason = openerReason(3);
    return false;
  }
  // Blocks the caller for up to g_openerWait milliseconds. The process is on the heap because,
  // once that time has passed, it must outlive this call.
  if (!p->waitForFinished(g_openerWait)) {
    QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);  // left to run, reaped when it ends
    return true;
  }
  const bool ok = p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
  if (!ok && reason)
    *reason = openerReason(p->exitStatus() == QProcess::NormalExit ? p->exitCode() : 4, isAddress(pathOrUrl));
  delete p;
  return ok;
}

QString describeTarget(const QString& pathOrUrl) {
  if (isAddress(pathOrUrl)) return pathOrUrl;
  const QFileInfo f(pathOrUrl);
  return QString("\"%1\" nella cartella %2").arg(f.fileName(), QDir::toNativeSeparators(f.absolutePath()));
}

bool openDocumentOrSay(const QString& pathOrUrl, const QString& message, int style) {
  QString reason;
  if (openDocument(pathOrUrl, &reason)) return true;
  ui::msgBox(message + "\r\n" + describeTarget(pathOrUrl) + "\r\n(" + reason + ")", style);
  return false;
}

void setOpenerWait(int ms) { g_openerWait = ms; }

void setDocumentOpener(std::function<bool(const QString&)> opener) { g_opener = std::move(opener); }

QString locateSystem(const QString& name) {
  // A name with a slash could bypass the PATH search, so it is refused.
  if (name.isEmpty() || name.contains('/')) return QString();
  return QStandardPaths::findExecutable(name);
}

qint64 startSystem(const QString& name, const QStringList& args, QString* error) {
  reapFinished();
  const QString exe = locateSystem(name);
  if (exe.isEmpty()) {
    if (error) *error = QString("Impossibile trovare il programma %1 nel sistema").arg(name);
    return 0;
  }
  QProcess p;
  p.setProgram(exe);
  p.setArguments(args);
  p.setStandardInputFile(QProcess::nullDevice());
  // Recorded like a program from start(), so its handle works with isRunning() and stop().
  return avviaStaccato(p, name, error);
}

}  // namespace process
