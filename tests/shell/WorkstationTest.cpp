/*
 * Checks the workstation identifier, the summer-time rule and the stamp made from a folder's time,
 * on fixed dates except in the last test, which reads a real temporary folder.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "shell/Workstation.h"

TEST(Workstation, IdentifierIgnoresSeparators) {
  // The same digits with other separators must give the same identifier.
  EXPECT_EQ(shell::codiceTerminale("16/12/2019 10:23:45"), "6039858116");
  EXPECT_EQ(shell::codiceTerminale("16/12/2019 10.23.45"), "6039858116");
  EXPECT_EQ(shell::codiceTerminale("16-12-2019 10:23:45"), "6039858116");
}

TEST(Workstation, SummerTimeRule) {
  // Both changes fall at 03:00 on the last Sunday of the month; only the year passed counts, so 1
  // July still gives 31 March.
  EXPECT_EQ(shell::inizioOraLegale(QDate(2019, 7, 1)), QDateTime(QDate(2019, 3, 31), QTime(3, 0)));
  EXPECT_EQ(shell::fineOraLegale(QDate(2019, 1, 5)), QDateTime(QDate(2019, 10, 27), QTime(3, 0)));
  EXPECT_EQ(shell::inizioOraLegale(QDate(2020, 1, 1)), QDateTime(QDate(2020, 3, 29), QTime(3, 0)));
  EXPECT_EQ(shell::fineOraLegale(QDate(2020, 1, 1)), QDateTime(QDate(2020, 10, 25), QTime(3, 0)));
  EXPECT_EQ(shell::inOraLegale(QDateTime(QDate(2019, 3, 31), QTime(0, 0))), 0);
  // The start instant is already inside the period (-1), the end instant already outside (0).
  EXPECT_EQ(shell::inOraLegale(QDateTime(QDate(2019, 3, 31), QTime(3, 0))), -1);
  EXPECT_EQ(shell::inOraLegale(QDateTime(QDate(2019, 10, 27), QTime(3, 0))), 0);
  EXPECT_EQ(shell::aggiungiOre(QDateTime(QDate(2019, 12, 16), QTime(0, 30)), -1), "15/12/2019 23:30:00");
}

TEST(Workstation, StampMovesBackAnHourOnlyInSummerForAWinterFolder) {
  const QDateTime winter(QDate(2019, 12, 16), QTime(10, 23, 45));
  EXPECT_EQ(shell::timbroTerminale(winter, QDate(2020, 1, 10)), "16/12/2019 10:23:45");
  // Winter time, summer day: 10:23:45 becomes 09:23:45.
  EXPECT_EQ(shell::timbroTerminale(winter, QDate(2020, 7, 10)), "16/12/2019 09:23:45");
  const QDateTime summer(QDate(2019, 7, 16), QTime(10, 0, 0));
  EXPECT_EQ(shell::timbroTerminale(summer, QDate(2020, 7, 10)), "16/07/2019 10:00:00");
}

TEST(Workstation, TheFolderTimeStaysTheSameAcrossCalls) {
  QTemporaryDir dir;
  const QDateTime first = shell::dataCreazioneCartella(dir.path());
  // Two invalid times could compare equal, so validity comes first.
  ASSERT_TRUE(first.isValid());
  EXPECT_EQ(shell::dataCreazioneCartella(dir.path()), first);
}
