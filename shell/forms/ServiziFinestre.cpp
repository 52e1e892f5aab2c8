// The window side of the frame's services that windows call (Finestre.h, Program.h).
#include <QBoxLayout>
#include <QMenuBar>
#include <QWidget>

#include "shell/Finestre.h"
#include "shell/Program.h"

namespace shell {

void sempreInPrimoPiano(QWidget* finestra, bool attivo) {
  if (!finestra) return;
  if (finestra->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != attivo) {
    const bool visibile = finestra->isVisible();
    const QRect posto = finestra->geometry();
    finestra->setWindowFlag(Qt::WindowStaysOnTopHint, attivo);  // hides the window
    // A window on screen stays where it was; one not shown yet keeps no place (its inner corner
    // would go to the screen's corner, its title bar above the screen): it is placed as it shows.
    if (visibile) {
      finestra->setGeometry(posto);
      finestra->show();
    }
  }
  if (finestra->isVisible()) {
    finestra->raise();
    finestra->activateWindow();
  }
}

void aggiungiMenuHelp(QWidget* window, QBoxLayout* layout) {
  auto* menu = new QMenuBar(window);
  QAction* hel = menu->addAction("Help");
  hel->setObjectName("hel");
  QObject::connect(hel, &QAction::triggered, window, [] { apriHelp(); });
  layout->setMenuBar(menu);
}

}  // namespace shell
