// The main() of every test program: a headless application with the Italian locale, whose
// tests each start with the program's clock unfixed (a day or time a test fixed is not carried
// into the next one).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/Registration.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Gesto.h"
#include "shell/Oggi.h"

namespace {

class OrologioLibero : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { libera(); }
  void OnTestEnd(const ::testing::TestInfo&) override { libera(); }
  static void libera() {
    shell::impostaOggi(QDate());
    shell::impostaAdesso(QTime());
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  forms::installaGesti();  // as the program: the rest of a gesture, Enter on a button
  QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
  app::registerAll();
  forms::throwOnMissingNames();  // a seam that names a missing control or member fails the test
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new OrologioLibero);
  return RUN_ALL_TESTS();
}
