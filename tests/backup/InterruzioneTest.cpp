// A save whose process is ended abruptly while it compacts the database in use leaves that
// database whole: its journal gives the old pages back at the next open. A restore ended
// abruptly at any step leaves the old database or the restored one, whole, and the saved copy.
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include "backup/Copie.h"
#include "shell/Hooks.h"
#include "tests/backup/Fixture.h"
#include "tests/support/SecondaPostazione.h"

using namespace backuptest;

TEST_F(Salvataggi, ASaveKilledWhileCompactingLeavesTheDatabaseWhole) {
  // Enough rows that the compaction in place takes a while, and free pages it gives back.
  {
    db::Connection cn = principale();
    db::Transaction tx(cn);
    for (int i = 0; i < 60000; ++i)
      cn.exec("INSERT INTO Noteport (codPort, nota) VALUES (?, ?)", {i, QString(400, QChar('a' + i % 26))});
    tx.commit();
  }
  principale().exec("DELETE FROM Noteport WHERE codPort < 20000");
  const qint64 note = conta(database(), "Noteport");
  const qint64 libere = pagineLibere(database());
  ASSERT_GT(libere, 1000);
  db::closeAll();

  const QString giornale = database() + "-journal";
  const QDateTime intatto = QFileInfo(database()).lastModified();
  QProcess salvatore;
  salvatore.setProgram(QString::fromUtf8(BRIXO_SALVATORE));
  salvatore.setArguments({inst().programFolder()});
  salvatore.start();
  ASSERT_TRUE(salvatore.waitForStarted());
  // Ended once the compaction in place has begun to rewrite the file, its journal beside it.
  bool interrotto = false;
  QElapsedTimer t;
  t.start();
  while (salvatore.state() == QProcess::Running && t.elapsed() < 120000) {
    if (QFileInfo(giornale).size() > 0 && QFileInfo(database()).lastModified() != intatto) {
      salvatore.kill();
      interrotto = true;
      break;
    }
  }
  salvatore.waitForFinished();
  ASSERT_TRUE(interrotto) << "the save ended before it could be interrupted: "
                          << salvatore.readAllStandardOutput().toStdString();
  EXPECT_TRUE(QFileInfo::exists(giornale));

  // The next workstation to open the file plays the journal back.
  {
    db::Connection cn = db::open("ripresa", database());
    EXPECT_EQ(cn.scalar("PRAGMA integrity_check").toString(), "ok");
    EXPECT_EQ(cn.scalar("SELECT COUNT(*) FROM Noteport").toLongLong(), note);
    EXPECT_EQ(cn.scalar("SELECT COUNT(*) FROM nomi").toLongLong(), 30);
    EXPECT_EQ(cn.scalar("PRAGMA freelist_count").toLongLong(), libere);  // the old file, as it was
  }
  db::close("ripresa");
  EXPECT_FALSE(QFileInfo::exists(giornale));
}

// The next start keeps the restored database only when it passes the restore's check (one given
// a trigger meanwhile does not), and keeps the one it replaced aside.
TEST_F(Salvataggi, ARestoreKilledAtAnyStepLosesNothing) {
  QDir().mkpath(programma("salvo"));
  ASSERT_TRUE(QFile::copy(database(), backup::copiaSalvata(0)));
  esegui(backup::copiaSalvata(0), "DELETE FROM nomi WHERE cnom > 13");
  const QByteArray salvata = contenuto(backup::copiaSalvata(0));
  db::closeAll();
  const QByteArray prima = contenuto(database());
  const struct {
    const char* passo;
    bool estraneo;      // the restored database given a trigger before the next start
    bool ripristinato;  // the next start finds the restored database (checked), else the old one
  } casi[] = {{"copiata", false, false}, {"da parte", false, false}, {"sostituito", false, true},
              {"sostituito", true, false}};
  QDir dati(inst().dataFolder());
  for (const auto& c : casi) {
    for (const QString& f : dati.entryList({"dbBrixo.mdb.sostituito-*"}, QDir::Files)) dati.remove(f);
    shelltest::writeText(database(), prima);
    QProcess ripristino;
    ripristino.start(QString::fromUtf8(BRIXO_RIPRISTINATORE), {inst().programFolder(), backup::copiaSalvata(0), c.passo});
    ASSERT_TRUE(ripristino.waitForStarted());
    const QByteArray letto = testsupport::leggiFino(ripristino, QByteArray("passo ") + c.passo);
    ripristino.kill();
    ripristino.waitForFinished();
    ASSERT_TRUE(letto.contains(QByteArray("passo ") + c.passo)) << letto.toStdString();
    if (c.estraneo) esegui(database(), "CREATE TRIGGER svuota AFTER INSERT ON Movimenti BEGIN DELETE FROM nomi; END");

    shell::hooks().riprendiRipristino(database());  // the next start
    EXPECT_EQ(contenuto(database()), c.ripristinato ? salvata : prima) << c.passo;
    EXPECT_EQ(conta(database(), "nomi"), c.ripristinato ? 13 : 30) << c.passo;
    EXPECT_EQ(contenuto(backup::copiaSalvata(0)), salvata) << c.passo;
    const QStringList resti = dati.entryList({"dbBrixo.mdb.*", "dbBrixo.mdb-journal"}, QDir::Files | QDir::Hidden);
    if (!c.ripristinato) {
      EXPECT_EQ(resti, QStringList()) << c.passo;
      continue;
    }
    ASSERT_EQ(resti.size(), 1) << c.passo;
    EXPECT_TRUE(resti.first().startsWith("dbBrixo.mdb.sostituito-")) << resti.first().toStdString();
    EXPECT_EQ(contenuto(dati.filePath(resti.first())), prima) << c.passo;
  }
}
