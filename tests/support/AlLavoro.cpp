// brixo_allavoro: another workstation at work on the main database, in a process of its own. It
// opens the database announcing it, as the start does (and keeps it open, idle), registers
// under <identifier> with <name> (shell::cercaTerminale, which marks it at work and holds its
// presence), prints "al lavoro" and waits: until it is killed (its row stays at work, its
// presence goes with the process), or until <stop file> appears, when it gives the workstation
// back as the shutdown does and prints "fine".
//   brixo_allavoro <database> <identifier> <name> <stop file>
#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>
#include <cstdio>

#include "platform/db/Db.h"
#include "shell/Databases.h"
#include "shell/State.h"
#include "shell/Workstation.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() != 5) {
    std::fprintf(stderr, "uso: brixo_allavoro <database> <identificativo> <nome> <file di arresto>\n");
    return 2;
  }
  shell::state().codTerminale = a[2];
  try {
    db::Connection cn = db::open(shell::cnDbBrixo, a[1], {.announceOpen = true});
    cn.exec("INSERT OR IGNORE INTO terminali (nuterm, descr, accspe) VALUES (?, ?, 0)", {a[2], a[3]});
    shell::cercaTerminale(a[2]);
    std::printf("al lavoro\n");
    std::fflush(stdout);
    while (!QFileInfo::exists(a[4])) QThread::msleep(20);
    shell::rilasciaTerminale(a[2]);
  } catch (const db::Error& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  std::printf("fine\n");
  return 0;
}
