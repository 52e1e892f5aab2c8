// brixo_salvatore: a workstation that runs one database save in a process of its own, so that
// a test can end it abruptly in the middle.
//   brixo_salvatore <program folder>
// It prints "pronto" once the main database is open and "fine" after the save; a message the
// save shows is printed and answered No.
#include <QApplication>
#include <QDir>
#include <cstdio>

#include "app/Registration.h"
#include "backup/Salvataggio.h"
#include "platform/db/Db.h"
#include "platform/settings/Settings.h"
#include "shell/Databases.h"
#include "shell/State.h"
#include "tests/support/Postazione.h"
#include "tests/support/ScriptedPrompter.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (app.arguments().size() != 2) {
    std::fprintf(stderr, "uso: brixo_salvatore <cartella del programma>\n");
    return 2;
  }
  app::registerAll();
  testsupport::ScriptedPrompter no;
  no.answerTheRestWith(ui::vbNo, [](const QString& testo) {
    std::printf("messaggio %s\n", qPrintable(testo));
    std::fflush(stdout);
  });
  testsupport::avviaPostazione(app.arguments()[1]);
  shell::ShellState& s = shell::state();
  s.descrTerminale = "Salvatore";
  db::open(shell::cnDbBrixo, s.percorsoDbBrixo);
  std::printf("pronto\n");
  std::fflush(stdout);
  backup::savedb();
  std::printf("fine\n");
  return 0;
}
