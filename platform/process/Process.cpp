#include "platform/process/Process.h"

#include "platform/files/Files.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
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

QString baseName(const QString& name) {
  QString n = QFileInfo(name).fileName();
  if (n.endsWith(".exe", Qt::CaseInsensitive)) n.chop(4);
  return n;
}

// Detached programs are not our children: a process that no longer answers signal 0 has ended.
void reapFinished() {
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
  p.setWorkingDirectory(workingFolder.isEmpty() ? programFolder() : workingFolder);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  if (hidden) env.insert("BRIXO_HIDDEN", "1");
  p.setProcessEnvironment(env);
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
  started().erase(it);
  return true;
}

void stopStartedNamed(const QString& name) {
  const QString base = baseName(name);
  std::vector<qint64> victims;
  for (const auto& [pid, s] : started())
    if (s.name.compare(base, Qt::CaseInsensitive) == 0) victims.push_back(pid);
  for (qint64 pid : victims) stop(pid);
}

bool openDocument(const QString& pathOrUrl) {
  if (g_opener) return g_opener(pathOrUrl);
  const QUrl url = QUrl::fromUserInput(pathOrUrl, QDir::currentPath(), QUrl::AssumeLocalFile);
  return QDesktopServices::openUrl(url);
}

void setDocumentOpener(std::function<bool(const QString&)> opener) { g_opener = std::move(opener); }

QString locateSystem(const QString& name) {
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
  return avviaStaccato(p, name, error);
}

}  // namespace process
