// Writes of the settings file side by side with a lock file of Qt's own: one a killed program
// left is cleared at once, one a running program holds is waited for.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <thread>

#include "platform/settings/Settings.h"

namespace {

struct Impostazioni : ::testing::Test {
  QTemporaryDir dir;
  QString ini;
  void SetUp() override {
    ini = dir.filePath("Brixo.ini");
    settings::setFile(ini);
  }
  void TearDown() override { settings::setFile(QString()); }
  QString letto(const char* chiave) const { return QSettings(ini, QSettings::IniFormat).value(chiave).toString(); }
};

}  // namespace

// Left as a kill between its creation and its first bytes leaves it (empty, made now), Qt would
// wait 30 seconds before it took the file as stale; every write, and setMissing on a file named
// apart, clears it under the settings' own lock and lands at once.
TEST_F(Impostazioni, AQtLockLeftEmptyByAKilledWriterIsClearedAtOnce) {
  const QString altro = dir.filePath("Altro.ini");
  for (const QString& lock : {ini + ".lock", altro + ".lock"}) ASSERT_TRUE(QFile(lock).open(QIODevice::WriteOnly));
  QElapsedTimer t;
  t.start();
  EXPECT_TRUE(settings::setText("Accesso/TentativiFalliti", "1"));
  EXPECT_TRUE(settings::setTexts({{"Accesso/TentativiFalliti", "2"}, {"Accesso/UltimoTentativoFallito", "x"}}));
  EXPECT_TRUE(settings::setMissing(altro, {{"Accesso/LimiteControcodice", "123456"}}));
  EXPECT_LT(t.elapsed(), 5000);
  EXPECT_FALSE(QFile::exists(ini + ".lock"));
  EXPECT_FALSE(QFile::exists(altro + ".lock"));
  EXPECT_EQ(letto("Accesso/TentativiFalliti"), "2");
  EXPECT_EQ(QSettings(altro, QSettings::IniFormat).value("Accesso/LimiteControcodice").toString(), "123456");
}

// A lock file Qt holds for a program writing the file now (another kind of program, which takes
// no lock of ours) is not taken from it: the write waits for it to be let go, then lands.
TEST_F(Impostazioni, AQtLockHeldByAWriterThatRunsIsWaitedFor) {
  QLockFile suo(ini + ".lock");
  ASSERT_TRUE(suo.tryLock(0));
  std::atomic<bool> lasciato = false;
  std::thread altro([&] {
    QThread::msleep(400);
    lasciato = true;
    suo.unlock();
  });
  EXPECT_TRUE(settings::setText("Accesso/TentativiFalliti", "1"));
  EXPECT_TRUE(lasciato);  // the write ended only after the other let its lock go
  altro.join();
  EXPECT_EQ(letto("Accesso/TentativiFalliti"), "1");
}
