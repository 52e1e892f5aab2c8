// brixo_accesso: a workstation that logs in through the login window in a process of its own,
// so that a test can start two on one installation at the same moment.
//   brixo_accesso <program folder> <name> <password>
// It prints "pronto" once the login window holds the name and the password, waits for a line on
// standard input, then presses "OK". Each message shown is printed ("messaggio ...") and answered
// OK; a password window that opens stores the password "NUOVA?1". At the end it prints "dentro"
// when the login was completed, else "fuori".
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <iostream>
#include <string>

#include "app/Registration.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "shell/Accounts.h"
#include "shell/Databases.h"
#include "shell/State.h"
#include "tests/support/Postazione.h"
#include "tests/support/ScriptedPrompter.h"

namespace {

void premi(QWidget* w, const char* pulsante) {
  if (auto* b = w->findChild<QPushButton*>(pulsante)) b->click();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 4) {
    std::fprintf(stderr, "uso: brixo_accesso <cartella del programma> <nome> <password>\n");
    return 2;
  }
  app::registerAll();
  testsupport::ScriptedPrompter ok;
  ok.answerTheRestWith(ui::vbOK, [](const QString& testo) {
    std::printf("messaggio %s\n", qPrintable(testo));
    std::fflush(stdout);
  });
  testsupport::avviaPostazione(args[1]);
  shell::ShellState& s = shell::state();
  s.descrTerminale = "Accesso";
  db::open(shell::cnDbBrixo, s.percorsoDbBrixo);
  s.valoreRitorno = shell::kRuoloRifiutato;

  QWidget* w = forms::load("Chiaveut");
  if (!w) return 1;
  forms::setControlText(w, "nome", args[2]);
  forms::setControlText(w, "passw", args[3]);
  QTimer campass;
  campass.setInterval(1);
  QObject::connect(&campass, &QTimer::timeout, [&campass] {
    QWidget* c = forms::loaded("Campass");
    if (!c || !c->isVisible()) return;
    campass.stop();
    forms::setControlText(c, "passw", "NUOVA?1");
    premi(c, "SSCommand1");
  });
  campass.start();
  std::printf("pronto\n");
  std::fflush(stdout);
  std::string via;
  std::getline(std::cin, via);
  premi(w, "SSCommand1");
  const bool dentro = s.valoreRitorno == shell::kRuoloGestore || s.valoreRitorno == shell::kRuoloUtente;
  std::printf("%s\n", dentro ? "dentro" : "fuori");
  return 0;
}
