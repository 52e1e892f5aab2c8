// brixo_salvatore: a workstation that runs one database save in a process of its own, so that
// a test can end it abruptly in the middle, or run two at once.
//   brixo_salvatore <program folder> [scrivendo | fermo <step> | insieme]
// It prints "pronto" once the main database is open and "fine <salvataggioEseguito>" after the
// save; a message the save shows is printed ("messaggio <text>") and answered No. With
// "scrivendo" it stops for good as soon as the copy into the save folder has written its first
// block, and prints "scrivo <file>"; with "fermo <step>" it stops for good at that step of the
// save (backup::impostaPassoSalvataggio) and prints "passo <step>": the test then ends it there.
// With "insieme" it opens nothing before the save and, once "pronto", waits for a line on its
// input to start it, so that a test starts two saves at the same moment.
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
  const QString modo = a.value(2);
  if (!(a.size() == 2 || (a.size() == 3 && (modo == "scrivendo" || modo == "insieme")) ||
        (a.size() == 4 && modo == "fermo"))) {
    std::fprintf(stderr, "uso: brixo_salvatore <cartella del programma> [scrivendo | fermo <passo> | insieme]\n");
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
  if (modo == "fermo") {
    const QByteArray fermo = a[3].toUtf8();
    backup::impostaPassoSalvataggio([fermo](const char* passo) {
      if (fermo != passo) return;
      std::printf("passo %s\n", passo);
      std::fflush(stdout);
      for (;;) QThread::sleep(1);
    });
  }
  if (modo == "scrivendo") {
    const QString salvo = QDir(shell::percorsoCartella(shell::Cartella::Salvataggi)).absolutePath() + "/";
    files::setAfterBlock([salvo](const QString& scritto) {
      if (!QFileInfo(scritto).absoluteFilePath().startsWith(salvo)) return;
      std::printf("scrivo %s\n", qPrintable(scritto));
      std::fflush(stdout);
      for (;;) QThread::sleep(1);
    });
  }
  if (modo != "insieme") db::open(shell::cnDbBrixo, s.percorsoDbBrixo);
  std::printf("pronto\n");
  std::fflush(stdout);
  if (modo == "insieme") {
    char via[16];
    if (!std::fgets(via, sizeof via, stdin)) return 3;
  }
  backup::savedb();
  std::printf("fine %d\n", s.salvataggioEseguito);
  std::fflush(stdout);
  return 0;
}
