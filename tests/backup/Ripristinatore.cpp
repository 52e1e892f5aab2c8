// brixo_ripristinatore: a workstation that puts a saved copy in place of the main database in
// a process of its own, so that a test can end it abruptly at one step of the replacement.
//   brixo_ripristinatore <program folder> <copy> <step> [<workstation> <database>]
// It prints each step as it is reached ("passo copiata", "passo da parte", "passo sostituito")
// and waits at <step> to be ended ("-": at none); a replacement that ends prints "fine", its
// outcome and, when it did not take place, the first line of its message. The workstation's
// identifier is 1234567890 and the database the one its Config.dat names, unless given.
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
  if (a.size() != 4 && a.size() != 6) {
    std::fprintf(stderr, "uso: brixo_ripristinatore <cartella del programma> <copia> <passo> [<terminale> <database>]\n");
    return 2;
  }
  if (a.size() == 6) {
    testsupport::avviaPostazione(a[1], a[4]);
    shell::state().percorsoDbBrixo = a[5];
  } else {
    testsupport::avviaPostazione(a[1]);
  }
  backup::impostaPassoSostituzione([&](const QString& passo) {
    std::printf("passo %s\n", qPrintable(passo));
    std::fflush(stdout);
    while (passo == a[3]) QThread::sleep(1);
  });
  const backup::Sostituzione esito = backup::sostituisciDatabase(a[2], shell::state().percorsoDbBrixo);
  std::printf("fine %d\n", static_cast<int>(esito.esito));
  if (esito.esito != backup::EsitoSostituzione::Sostituito)
    std::printf("%s\n", qPrintable(backup::messaggioSostituzione(esito, a[2]).section('\r', 0, 0)));
  return 0;
}
