// Who holds a database open, seen by the program that would replace it, and the copy of a
// database taken while others may write it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/db/Copy.h"
#include "platform/db/Db.h"
#include "platform/db/OpenLock.h"
#include "tests/support/Aperture.h"
#include "tests/support/FileDanneggiato.h"

using testsupport::apertoDaQualcuno;
using testsupport::SostituzioneAltrui;

namespace {

struct Aperture : ::testing::Test {
  QTemporaryDir dir;
  QString file;
  void SetUp() override {
    db::setBusyTimeout(150);
    file = dir.filePath("x.mdb");
    db::open("crea", file, {.create = true}).exec("CREATE TABLE t (k INTEGER, nota TEXT)");
    db::close("crea");
  }
  void TearDown() override {
    db::closeAll();
    db::setBusyTimeout(5000);
  }
  int erroreApertura(const QString& nome) {
    try {
      db::open(nome, file, {.announceOpen = true});
    } catch (const db::Error& e) {
      return e.number();
    }
    return 0;
  }
};

QByteArray contenuto(const QString& f) {
  QFile in(f);
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<mancante>");
}

}  // namespace

TEST_F(Aperture, AnAnnouncedOpenShowsUntilItsLastClose) {
  db::open("muto", file);
  EXPECT_FALSE(apertoDaQualcuno(file));
  db::open("uno", file, {.announceOpen = true});
  db::open("due", file, {.announceOpen = true});
  EXPECT_TRUE(apertoDaQualcuno(file));
  EXPECT_FALSE(SostituzioneAltrui(file).held());
  db::close("muto");  // SQLite closing its own descriptor of the database drops nothing
  db::close("uno");
  EXPECT_TRUE(apertoDaQualcuno(file));
  db::close("due");
  EXPECT_FALSE(apertoDaQualcuno(file));
  EXPECT_TRUE(SostituzioneAltrui(file).held());
}

TEST_F(Aperture, ThisProgramsOwnOpensNeverStandInTheWayOfItsReplacement) {
  db::open("uno", file, {.announceOpen = true});
  {
    const db::ReplaceLock sostituzione(file);
    EXPECT_TRUE(sostituzione.held());
    db::open("due", file, {.announceOpen = true});  // no wait on its own replacement
    db::close("due");
    EXPECT_FALSE(db::ReplaceLock(file).held());  // one replacement at a time
  }
  EXPECT_TRUE(apertoDaQualcuno(file));  // back to the shared lock of "uno"
  EXPECT_FALSE(SostituzioneAltrui(file).held());
  db::close("uno");
  EXPECT_FALSE(apertoDaQualcuno(file));
}

TEST_F(Aperture, AReplacementElsewhereRefusesAnotherAndHoldsTheOpensBack) {
  {
    SostituzioneAltrui altra(file);
    ASSERT_TRUE(altra.held());
    EXPECT_FALSE(db::ReplaceLock(file).held());
    EXPECT_EQ(erroreApertura("uno"), db::err::kHeldByOther);  // after the busy wait
    EXPECT_FALSE(db::isOpen("uno"));
  }
  EXPECT_EQ(erroreApertura("uno"), 0);
  EXPECT_TRUE(apertoDaQualcuno(file));
}

TEST_F(Aperture, ACopyIsCheckedBeforeItTakesTheTargetsName) {
  {
    db::Connection cn = db::open("riempi", file);
    db::Transaction tx(cn);
    for (int i = 0; i < 300; ++i) cn.exec("INSERT INTO t (k, nota) VALUES (?, ?)", {i, QString("riga%1").arg(i) + QString(300, 'x')});
    tx.commit();
  }
  db::close("riempi");
  const QString copia = dir.filePath("copia.mdb");
  db::copyConsistent(file, copia);
  EXPECT_EQ(contenuto(copia), contenuto(file));
  EXPECT_EQ(QFile::permissions(copia) & (QFile::ReadGroup | QFile::ReadOther), 0);

  QFile::copy(file, dir.filePath("rovinato.mdb"));
  testsupport::danneggiaPagina(dir.filePath("rovinato.mdb"), "riga200");
  const QByteArray prima = contenuto(copia);
  try {
    db::copyConsistent(dir.filePath("rovinato.mdb"), copia);
    ADD_FAILURE() << "a damaged database was copied";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.number(), db::err::kUnrecognisedFormat);
  }
  EXPECT_EQ(contenuto(copia), prima);
  EXPECT_EQ(QDir(dir.path()).entryList({"*.tmp"}, QDir::Files | QDir::Hidden).size(), 0);
}
