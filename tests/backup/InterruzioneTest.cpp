// A save whose process is ended abruptly while it compacts the database in use leaves that
// database whole: its journal gives the old pages back at the next open; ended while it writes
// the newest saved copy, it leaves every saved copy whole. A restore ended abruptly at any step
// leaves the old database or the restored one, whole, and the saved copy.
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include "backup/Copie.h"
#include "backup/Salvataggio.h"
#include "shell/Hooks.h"
#include "shell/Log.h"
#include "tests/backup/Fixture.h"
#include "tests/support/SecondaPostazione.h"

using namespace backuptest;
using testsupport::Contains;
using testsupport::ScriptedPrompter;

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

// A save killed while it writes the newest saved copy leaves every saved copy as it was; the
// copy it was writing is removed by the next save, which names it in its closing message and in
// the log, and no later save ever puts an empty or broken file over a whole copy.
TEST_F(Salvataggi, ASaveKilledWhileWritingTheNewestCopyLosesNoSavedCopy) {
  // A database of several blocks, so that the copy is cut inside it.
  {
    db::Connection cn = principale();
    db::Transaction tx(cn);
    for (int i = 0; i < 3000; ++i) cn.exec("INSERT INTO Noteport (codPort, nota) VALUES (?, ?)", {i, QString(900, 'n')});
    tx.commit();
  }
  for (const char* n : {"S1", "S2", "S3"}) salva(n);
  ASSERT_EQ(salvate(), QStringList({"S3", "S1", "S2"}));
  ASSERT_GT(QFileInfo(backup::copiaLavoro()).size(), 2 << 20);

  principale().exec("UPDATE Accesso SET nome = 'S4' WHERE cod = 1");
  db::closeAll();
  QProcess salvatore;
  salvatore.start(QString::fromUtf8(BRIXO_SALVATORE), {inst().programFolder(), "scrivendo"});
  ASSERT_TRUE(salvatore.waitForStarted());
  const QByteArray letto = testsupport::leggiFino(salvatore, "scrivo ");
  salvatore.kill();
  salvatore.waitForFinished();
  ASSERT_TRUE(letto.contains("scrivo ")) << letto.toStdString();
  const QString lasciato = QString::fromUtf8(letto.mid(letto.indexOf("scrivo ") + 7)).trimmed();
  EXPECT_LT(QFileInfo(lasciato).size(), QFileInfo(backup::copiaLavoro()).size());  // cut half way
  EXPECT_EQ(salvate(), QStringList({"S3", "S1", "S2"}));

  // The next saves, the first from the main menu: the leftover is named, then removed.
  const_cast<testsupport::TempInstallation&>(inst()).openDatabases();
  principale().exec("UPDATE Accesso SET nome = 'S5' WHERE cod = 1");
  {
    ScriptedPrompter p;
    forms::show("Menugen");
    p.expectMsgBox(Contains("Vuoi salvare il Dbase?"), ui::vbYes)
        .expectMsgBox(Contains("Hai salvato i tuoi dati in " + backup::copiaSalvata(0) + ". OK per continuare"));
    forms::call(forms::loaded("Menugen"), "SSCommand10_Click");
    EXPECT_EQ(p.pending(), 0);
    ASSERT_FALSE(p.log().isEmpty());
    EXPECT_TRUE(p.log().last().contains("\rTolti dalla cartella dei salvataggi: ")) << p.log().last().toStdString();
    EXPECT_TRUE(p.log().last().contains(lasciato)) << p.log().last().toStdString();
    forms::unload("Menugen");
  }
  EXPECT_FALSE(QFileInfo::exists(lasciato));
  EXPECT_TRUE(shelltest::readAll(shell::fileEventi()).contains("tolto dalla cartella dei salvataggi " + lasciato))
      << shelltest::readAll(shell::fileEventi()).toStdString();
  EXPECT_EQ(salvate(), QStringList({"S5", "S3", "S2"}));
  salva("S6");
  EXPECT_EQ(salvate(), QStringList({"S6", "S3", "S5"}));
  salva("S7");
  EXPECT_EQ(salvate(), QStringList({"S7", "S6", "S5"}));
  EXPECT_EQ(QDir(programma("salvo")).entryList(QDir::Files | QDir::Hidden),
            QStringList({"dbBrixo.mdb", "dbBrixo1.mdb", "dbBrixo2.mdb"}));
}

// A save killed at any step of the rotation leaves every slot whole, its old copy or the one it
// was taking: never a slot missing, never the newest copy only under a name no list shows. The
// next save finishes the rotation without doubling a copy.
TEST_F(Salvataggi, ASaveKilledBetweenTheRotationsStepsLeavesEverySlotWhole) {
  // Three saves a second apart: slot 1 the older of the two.
  for (const char* n : {"S1", "S2", "S3"}) {
    salva(n);
    QFile f(backup::copiaSalvata(0));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.setFileTime(QDateTime(QDate(2024, 5, 17), QTime(10, 0)).addSecs(QByteArray(n).mid(1).toInt()),
                  QFileDevice::FileModificationTime);
  }
  ASSERT_EQ(salvate(), QStringList({"S3", "S1", "S2"}));
  const QDir salvo(programma("salvo"));
  QMap<QString, QByteArray> prima;
  QMap<QString, QDateTime> tempi;
  for (int slot = 0; slot < 3; ++slot) {
    prima[backup::copiaSalvata(slot)] = contenuto(backup::copiaSalvata(slot));
    tempi[backup::copiaSalvata(slot)] = QFileInfo(backup::copiaSalvata(slot)).lastModified();
  }
  const struct {
    const char* passo;
    QStringList dopo;  // the slots once the save is killed there
  } casi[] = {{"scritta", {"S3", "S1", "S2"}}, {"collegata", {"S3", "S1", "S2"}}, {"ruotata", {"S3", "S3", "S2"}}};
  for (const auto& c : casi) {
    // The saved copies as the three saves left them.
    for (const QString& f : salvo.entryList(QDir::Files | QDir::Hidden)) QFile::remove(salvo.filePath(f));
    for (auto i = prima.cbegin(); i != prima.cend(); ++i) {
      shelltest::writeText(i.key(), i.value());
      QFile f(i.key());
      ASSERT_TRUE(f.open(QIODevice::ReadWrite));
      f.setFileTime(tempi[i.key()], QFileDevice::FileModificationTime);
    }
    principale().exec("UPDATE Accesso SET nome = 'S4' WHERE cod = 1");
    db::closeAll();
    QProcess salvatore;
    salvatore.start(QString::fromUtf8(BRIXO_SALVATORE), {inst().programFolder(), "fermo", c.passo});
    ASSERT_TRUE(salvatore.waitForStarted());
    const QByteArray letto = testsupport::leggiFino(salvatore, QByteArray("passo ") + c.passo);
    salvatore.kill();
    salvatore.waitForFinished();
    ASSERT_TRUE(letto.contains(QByteArray("passo ") + c.passo)) << letto.toStdString();
    EXPECT_EQ(salvate(), c.dopo) << c.passo;

    // The next save: three copies, each of its own save.
    const_cast<testsupport::TempInstallation&>(inst()).openDatabases();
    salva("S5");
    EXPECT_EQ(salvate(), QStringList({"S5", "S3", "S2"})) << c.passo;
    EXPECT_EQ(salvo.entryList(QDir::Files | QDir::Hidden), QStringList({"dbBrixo.mdb", "dbBrixo1.mdb", "dbBrixo2.mdb"}))
        << c.passo;
  }
}
