#include "engine/Esegui.h"

#include <QProcess>
#include <QThread>

#include "engine/Errore.h"
#include "platform/process/Process.h"

namespace engine {

bool eseguiEAttendi(const QString& percorso, const QString& argomenti) {
  if (process::locate(percorso).isEmpty()) return false;
  QThread::msleep(500);
  QString errore;
  const int esito = process::startAndWait(percorso, QProcess::splitCommand(argomenti), false, &errore);
  // Not started, or crashed or killed: a failure the caller sees, never an ended program.
  if (esito == -1 && !errore.isEmpty()) throw Errore(err::kAvvio, errore);
  return true;
}

}  // namespace engine
