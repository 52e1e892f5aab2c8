// Brixo: the program's entry. No command-line arguments are read; the program folder is
// the current folder.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/Registration.h"
#include "platform/forms/Gesto.h"
#include "shell/Chiusura.h"
#include "shell/Program.h"
#include "shell/Startup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  forms::installaGesti();
  QApplication::setApplicationName("Brixo");
  QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
  QTranslator qtTranslator;
  if (qtTranslator.load(QLocale(QLocale::Italian, QLocale::Italy), "qtbase", "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTranslator);
  QApplication::setQuitOnLastWindowClosed(false);

  app::registerAll();
  shell::Main();
  if (shell::programEnded()) return shell::exitCode();
  shell::sorvegliaUltimaFinestra();
  shell::setMainLoopRunning(true);
  const int code = QApplication::exec();
  shell::setMainLoopRunning(false);
  return code;
}
