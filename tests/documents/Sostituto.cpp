// brixo_sostituto: a workstation replacing a stored document in a process of its own, so that a
// test can end it abruptly before its commit.
//   brixo_sostituto <program folder> <owner code> <number> <source>
// It prints "in transazione" once the row is rewritten, before the commit, and "fine" after.
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "documents/Archivio.h"
#include "platform/db/Db.h"
#include "platform/settings/Settings.h"
#include "shell/Databases.h"
#include "shell/State.h"
#include "tests/support/Postazione.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() != 5) {
    std::fprintf(stderr, "uso: brixo_sostituto <cartella del programma> <proprietario> <numero> <file>\n");
    return 2;
  }
  testsupport::avviaPostazione(a[1]);
  db::setBusyTimeout(30000);
  db::open(shell::cnDbBrixo, shell::state().percorsoDbBrixo);
  documents::Archiviazione r;
  r.cnom = a[2];
  r.numero = a[3].toInt();
  r.sostituisci = true;
  r.sorgente = a[4];
  r.data = QDate(2024, 3, 5);
  r.nellaTransazione = [](const db::Connection&) {
    std::printf("in transazione\n");
    std::fflush(stdout);
  };
  documents::archivia(r);
  std::printf("fine\n");
  return 0;
}
