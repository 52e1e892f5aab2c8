#include "shell/Chiusura.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include "platform/forms/Forms.h"
#include "shell/Program.h"
#include "shell/Shutdown.h"

namespace shell {

bool chiudiSenzaFinestre() {
  if (programEnded()) return false;
  for (const QWindow* w : QGuiApplication::topLevelWindows())
    if (w->isVisible()) return false;
  if (forms::isRegistered("Menugen") && forms::show("Menugen")) return false;
  terminaProgramma();
  return true;
}

void sorvegliaUltimaFinestra() {
  // A window that closes to show another one shows it first or right after: the check waits
  // for the events of the moment to be over.
  QObject::connect(qGuiApp, &QGuiApplication::lastWindowClosed, qGuiApp,
                   [] { QTimer::singleShot(0, qGuiApp, [] { chiudiSenzaFinestre(); }); });
}

}  // namespace shell
