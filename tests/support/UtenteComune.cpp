/*
 * Runs the current test again in a child process under the account nobody when the tests run as
 * root, and turns the child's result into this test's own. The child drops its privileges between
 * fork and exec, and its exit code and printed summary together decide between pass, skip and
 * failure.
 */
#include "tests/support/UtenteComune.h"

#include <grp.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <cstdio>
#include <cstring>

#include <gtest/gtest.h>

namespace testsupport {
namespace {

constexpr uid_t kNobody = 65534;
constexpr int kNonDiventato = 125;  // the child could not become nobody or reach the program

// In the child, between fork and exec: only calls that are safe there.
void diventaNobody(const char* programma) {
  const auto esci = [](const char* perche) {
    const ssize_t scritti = ::write(2, perche, std::strlen(perche));
    (void)scritti;
    ::_exit(kNonDiventato);
  };
  // The order matters: once setuid() has given up root, the groups could no longer be changed.
  if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
    esci("impossible to become the account nobody (uid 65534)\n");
  // Asked after the change of account, so the answer is nobody's and not root's.
  if (::access(programma, X_OK) != 0) esci("the test program is out of reach of the account nobody\n");
}

}  // namespace

bool lasciatoAUtenteComune() {
  // In the child this is false, so the test body runs there; a true result tells the caller to
  // return without running it.
  if (::geteuid() != 0) return false;
  const ::testing::TestInfo* prova = ::testing::UnitTest::GetInstance()->current_test_info();
  const QString nome = QString("%1.%2").arg(prova->test_suite_name(), prova->name());
  const QString programma = QCoreApplication::applicationFilePath();
  // Encoded before the fork, so the child only reads a ready pointer and allocates nothing.
  const QByteArray percorso = QFile::encodeName(programma);

  QProcess figlio;
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.remove("XDG_RUNTIME_DIR");  // root's: not the child's to use
  figlio.setProcessEnvironment(ambiente);
  // The current folder may be closed to nobody; the root folder normally is not.
  figlio.setWorkingDirectory(QDir::rootPath());
  figlio.setProcessChannelMode(QProcess::MergedChannels);
  figlio.setChildProcessModifier([&percorso] { diventaNobody(percorso.constData()); });
  figlio.start(programma, {"--gtest_filter=" + nome, "--gtest_color=no"});
  const bool finito = figlio.waitForStarted(30000) && figlio.waitForFinished(300000);
  const QString uscita = QString::fromLocal8Bit(figlio.readAll());
  std::printf("---- %s, run again as the account nobody (uid 65534) ----\n%s---- end of the run as nobody ----\n",
              qPrintable(nome), qPrintable(uscita));
  std::fflush(stdout);

  if (!finito && figlio.error() == QProcess::FailedToStart) {
    // GTEST_SKIP() returns from the function it stands in with no value, so it needs a void lambda
    // inside this bool function.
    [&] { GTEST_SKIP() << "not run: the account nobody cannot start " << programma.toStdString(); }();
  } else if (finito && figlio.exitStatus() == QProcess::NormalExit && figlio.exitCode() == kNonDiventato) {
    // Exit code 125 comes from diventaNobody(), whose message is the output shown as the reason.
    [&] { GTEST_SKIP() << "not run: " << uscita.trimmed().toStdString(); }();
  } else if (finito && figlio.exitCode() == 0 && uscita.contains("[  SKIPPED ] 1 test")) {
    // A skipped test also exits with 0, so it is recognised before the check for a pass.
    [&] { GTEST_SKIP() << "skipped when run as the account nobody (its output above)"; }();
  } else if (!finito || figlio.exitStatus() != QProcess::NormalExit || figlio.exitCode() != 0 ||
             !uscita.contains("[  PASSED  ] 1 test.")) {
    ADD_FAILURE() << nome.toStdString() << " failed when run as the account nobody (its output above)";
  }
  return true;
}

}  // namespace testsupport
