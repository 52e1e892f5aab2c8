// The main() of every test program: a headless application with the Italian locale.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/Registration.h"
#include "platform/forms/Forms.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
  app::registerAll();
  forms::throwOnMissingNames();  // a seam that names a missing control or member fails the test
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
