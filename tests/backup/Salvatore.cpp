// brixo_salvatore: a workstation that runs one database save in a process of its own, so that
// a test can end it abruptly in the middle.
//   brixo_salvatore <program folder> [scrivendo]
// It prints "pronto" once the main database is open and "fine" after the save; a message the
// save shows is printed and answered No. With "scrivendo" it stops for good as soon as the copy
// into the save folder has written its first block, and prints "scrivo <file>": the test then
// ends it with the copy half done.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <cstdio>

#include "app/Registration.h"
#include "backup/Salvataggio.h"
#include "platform/db/Db.h"
#include "platform/files/Files.h"
#include "platform/settings/Settings.h"
#include "shell/Cartelle.h"
#include "shell/Databases.h"
#include "shell/State.h"
#include "tests/support/Postazione.h"
#include "tests/support/ScriptedPrompter.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() != 2 && !(a.size() == 3 && a[2] == "scrivendo")) {
    std::fprintf(stderr, "uso: brixo_salvatore <cartella del programma> [scrivendo]\n");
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
  if (a.size() == 3) {
    const QString salvo = QDir(shell::percorsoCartella(shell::Cartella::Salvataggi)).absolutePath() + "/";
    files::setAfterBlock([salvo](const QString& scritto) {
      if (!QFileInfo(scritto).absoluteFilePath().startsWith(salvo)) return;
      std::printf("scrivo %s\n", qPrintable(scritto));
      std::fflush(stdout);
      for (;;) QThread::sleep(1);
    });
  }
  db::open(shell::cnDbBrixo, s.percorsoDbBrixo);
  std::printf("pronto\n");
  std::fflush(stdout);
  backup::savedb();
  std::printf("fine\n");
  return 0;
}
