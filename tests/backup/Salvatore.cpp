// brixo_salvatore: a workstation that runs one database save in a process of its own, so that
// a test can end it abruptly in the middle.
//   brixo_salvatore <program folder>
// It prints "passo <n>" as the save marks each step, then "fine".
#include <QApplication>
#include <QDir>
#include <cstdio>

#include "app/Registration.h"
#include "backup/Salvataggio.h"
#include "platform/db/Db.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Ui.h"
#include "shell/Databases.h"
#include "shell/State.h"

namespace {
// Every prompt is printed and answered No: an ordinary save asks nothing.
class Stampa : public ui::Prompter {
 public:
  int msgBox(const QString& prompt, int, const QString&) override {
    std::printf("messaggio %s\n", qPrintable(prompt));
    std::fflush(stdout);
    return ui::vbNo;
  }
  QString inputBox(const QString&, const QString&, const QString&, bool, bool* accepted) override {
    if (accepted) *accepted = false;
    return {};
  }
  QString chooseFile(const QString&, const QString&, const QList<ui::FileFilter>&, bool) override { return {}; }
  QString chooseFolder(const QString&, const QString&) override { return {}; }
};
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (app.arguments().size() != 2) {
    std::fprintf(stderr, "uso: brixo_salvatore <cartella del programma>\n");
    return 2;
  }
  app::registerAll();
  Stampa stampa;
  ui::setPrompter(&stampa);
  QDir::setCurrent(app.arguments()[1]);
  shell::ShellState& s = shell::state();
  s.percorsoProgramma = QDir::currentPath() + "/";
  settings::setFile(QDir::current().filePath("Brixo.ini"));
  shell::leggiConfig();
  s.codTerminale = "1234567890";
  s.descrTerminale = "Salvatore";
  db::open(shell::cnDbBrixo, s.percorsoDbBrixo);
  std::printf("passo 0\n");
  std::fflush(stdout);
  backup::savedb();
  std::printf("fine\n");
  return 0;
}
