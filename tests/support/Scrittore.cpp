// brixo_scrittore: another workstation for the tests, in a process of its own. It saves into a
// database file as Brixo saves (a write transaction, one statement, commit), with its own busy
// wait, and prints one line per save: "ok <ms>" or "errore <number> <ms>", the time the save
// took.
//   brixo_scrittore <file> <busy wait ms> <pause ms> <saves> <stop file> <sql>
// <saves> 0 saves until the stop file appears; -1 saves once, holding its transaction open
// for <pause ms> after the statement (it prints "tengo" then); -2 only holds the file open,
// idle, until the stop file appears (it prints "aperto" then). Like a workstation, it announces
// that it holds the file open (db::OpenOptions::announceOpen).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <cstdio>

#include "platform/db/Db.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() != 7) {
    std::fprintf(stderr, "uso: brixo_scrittore <file> <attesa ms> <pausa ms> <volte> <file di arresto> <sql>\n");
    return 2;
  }
  const int pausa = a[3].toInt();
  const int volte = a[4].toInt();
  db::setBusyTimeout(a[2].toInt());
  try {
    db::Connection cn = db::open("scrittore", a[1], {.announceOpen = true});
    std::printf("pronto\n");
    std::fflush(stdout);
    if (volte == -2) {
      std::printf("aperto\n");
      std::fflush(stdout);
      while (!QFileInfo::exists(a[5])) QThread::msleep(20);
      return 0;
    }
    if (volte == -1) {
      db::Transaction tx(cn);
      cn.exec(a[6]);
      std::printf("tengo\n");
      std::fflush(stdout);
      QThread::msleep(static_cast<unsigned long>(pausa));
      tx.commit();
      std::printf("ok %d\n", pausa);
      return 0;
    }
    for (int i = 0; volte == 0 || i < volte; ++i) {
      if (volte == 0 && QFileInfo::exists(a[5])) break;
      QElapsedTimer t;
      t.start();
      try {
        db::Transaction tx(cn);
        cn.exec(a[6]);
        tx.commit();
        std::printf("ok %lld\n", static_cast<long long>(t.elapsed()));
      } catch (const db::Error& e) {
        std::printf("errore %d %lld\n", e.number(), static_cast<long long>(t.elapsed()));
      }
      std::fflush(stdout);
      QThread::msleep(static_cast<unsigned long>(pausa));
    }
  } catch (const db::Error& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
