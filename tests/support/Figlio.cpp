/*
 * Reruns the current test alone in a child process and judges it by exit status and output; the
 * parent gets false whatever the outcome, so it skips the body.
 */
#include "tests/support/Figlio.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

namespace testsupport {

bool provaNelFiglio(const char* segno, const char* libreria) {
  if (qEnvironmentVariableIsSet(segno)) return true;
  // Null outside a running test, so this must be called from a test's body.
  const ::testing::TestInfo* prova = ::testing::UnitTest::GetInstance()->current_test_info();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  const QString altri = env.value("LD_PRELOAD");
  env.insert("LD_PRELOAD", (altri.isEmpty() ? QString() : altri + ":") + QString::fromUtf8(libreria));
  env.insert(segno, "1");
  QProcess figlio;
  figlio.setProcessEnvironment(env);
  figlio.setProcessChannelMode(QProcess::MergedChannels);
  figlio.start(QCoreApplication::applicationFilePath(),
               {QString("--gtest_filter=%1.%2").arg(prova->test_suite_name(), prova->name())});
  const bool finito = figlio.waitForFinished(120000);
  const QByteArray letto = figlio.readAll();
  // A filter that matches no test also exits with 0, so the output must show that one test passed.
  EXPECT_TRUE(finito && figlio.exitStatus() == QProcess::NormalExit && figlio.exitCode() == 0 &&
              letto.contains("[  PASSED  ] 1 test"))
      << "la prova nel processo figlio (" << libreria << ") non è riuscita:\n"
      << letto.toStdString();
  return false;
}

}  // namespace testsupport
