#include "shell/forms/MainWindow.h"

#include <QCloseEvent>
#include <QLabel>

#include "platform/text/Text.h"
#include "shell/Office.h"
#include "shell/Program.h"
#include "shell/Shutdown.h"
#include "shell/State.h"

namespace shell {

Menugen::Menugen(QWidget* parent) : QMainWindow(parent) {
  setObjectName("Menugen");
  state().nomeUfficio = text::trim(nomeStudio());
  setWindowTitle("BRIXO -- " + state().nomeUfficio);
  auto* label = new QLabel(this);
  label->setObjectName("Studio");
  label->setText(state().nomeUfficio);
  label->setAlignment(Qt::AlignCenter);
  setCentralWidget(label);
  resize(900, 600);
}

void Menugen::closeEvent(QCloseEvent* e) {
  if (!programEnded()) {
    chiudiProgramma(false);
    endProgram();
  }
  e->accept();
}

}  // namespace shell
