// brixo_ripristinatore: a workstation that puts a saved copy in place of the main database in
// a process of its own, so that a test can end it abruptly at one step of the replacement.
//   brixo_ripristinatore <program folder> <copy> <step>
// It prints each step as it is reached ("passo copiata", "passo da parte", "passo sostituito")
// and waits at <step> to be ended; a replacement that ends prints "fine" and its outcome.
#include <QCoreApplication>
#include <QDir>
#include <QThread>
#include <cstdio>

#include "backup/Ripristino.h"
#include "platform/settings/Settings.h"
#include "shell/Databases.h"
#include "shell/State.h"
#include "tests/support/Postazione.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() != 4) {
    std::fprintf(stderr, "uso: brixo_ripristinatore <cartella del programma> <copia> <passo>\n");
    return 2;
  }
  testsupport::avviaPostazione(a[1]);
  backup::impostaPassoSostituzione([&](const QString& passo) {
    std::printf("passo %s\n", qPrintable(passo));
    std::fflush(stdout);
    while (passo == a[3]) QThread::sleep(1);
  });
  const backup::Sostituzione esito = backup::sostituisciDatabase(a[2], shell::state().percorsoDbBrixo);
  std::printf("fine %d\n", static_cast<int>(esito.esito));
  return 0;
}
