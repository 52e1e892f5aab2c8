// Who is at work on a database, by number: a presence held by this program is seen by the
// others only, one another program holds is seen here, and where nothing can be told, nothing
// is taken as absent.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/db/Presence.h"
#include "tests/support/Presenze.h"

using db::Presence;

TEST(Presenze, HeldHereSeenElsewhereAbsentOnceGiven) {
  QTemporaryDir dir;
  const QString database = dir.filePath("dbBrixo.mdb");
  const QString collegato = dir.filePath("collegato.mdb");
  ASSERT_TRUE(QFile(database).open(QIODevice::WriteOnly));
  ASSERT_TRUE(QFile::link(database, collegato));  // one companion by either name

  EXPECT_EQ(db::presenceOf(database, "6039858116"), Presence::Absent);
  ASSERT_TRUE(db::holdPresence(collegato, "6039858116"));
  EXPECT_TRUE(db::holdPresence(database, "6039858116"));  // again: nothing changes
  EXPECT_TRUE(testsupport::presenzaTenuta(database, "6039858116"));  // as another program sees it
  EXPECT_EQ(db::presenceOf(database, "6039858116"), Presence::Absent);  // this program's own
  EXPECT_FALSE(testsupport::presenzaTenuta(database, "6039858117"));
  db::releasePresence(database, "6039858116");
  EXPECT_FALSE(testsupport::presenzaTenuta(database, "6039858116"));

  {
    const testsupport::PresenzaAltrui altro(database, "999");
    EXPECT_EQ(db::presenceOf(collegato, "999"), Presence::Held);
    EXPECT_EQ(db::presenceOf(database, " 999 "), Presence::Held);
  }
  EXPECT_EQ(db::presenceOf(database, "999"), Presence::Absent);

  // A key that is no number has no program behind it.
  for (const char* chiave : {"ALTRO", "", "-1", "12a", "1234567890123456789"}) {
    EXPECT_FALSE(db::holdPresence(database, chiave)) << chiave;
    EXPECT_EQ(db::presenceOf(database, chiave), Presence::Absent) << chiave;
  }
}

TEST(Presenze, ACompanionThatCannotBeOpenedTellsNothing) {
  QTemporaryDir dir;
  const QString database = dir.filePath("dbBrixo.mdb");
  ASSERT_TRUE(QDir().mkdir(db::presenceFile(database)));  // a folder in its place
  EXPECT_FALSE(db::holdPresence(database, "999"));
  EXPECT_EQ(db::presenceOf(database, "999"), Presence::Unknown);
}
