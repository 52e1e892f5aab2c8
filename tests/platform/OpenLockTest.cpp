// Who holds a database open, seen by the program that would replace it, and the copy of a
// database taken while others may write it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <vector>

#include "platform/db/Copy.h"
#include "platform/db/Db.h"
#include "platform/db/OpenLock.h"
#include "tests/support/Aperture.h"
#include "tests/support/FileDanneggiato.h"
#include "tests/support/SecondaPostazione.h"
#include "tests/support/SenzaBlocchi.h"
#include "tests/support/UtenteComune.h"

using testsupport::apertoDaQualcuno;
using testsupport::SostituzioneAltrui;

namespace {

// A fault given to the companion of a database, and its mending.
struct GuastoDelCompagno {
  const char* caso;
  std::function<bool()> guasta, ripara;
};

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
  // Each fault of the companion in turn: while it lasts no replacement, once mended one.
  void rifiutoFinoAlRimedio(const std::vector<GuastoDelCompagno>& casi);
  int erroreApertura(const QString& nome) {
    try {
      db::open(nome, file, {.announceOpen = true});
    } catch (const db::Error& e) {
      return e.number();
    }
    return 0;
  }
};

// The rows of t, in order, and the count of them.
QStringList righe(const QString& f) {
  QStringList out;
  db::Connection cn = db::open("righe", f, {.readOnly = true});
  for (const db::Row& r : cn.query("SELECT k, nota FROM t ORDER BY rowid")) out << r.text("k") + " " + r.text("nota");
  db::close("righe");
  return out;
}

QString pragma(const QString& f, const QString& nome) {
  db::Connection cn = db::open("pragma", f);
  const QString esito = cn.scalar("PRAGMA " + nome).toString();
  db::close("pragma");
  return esito;
}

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

// Two names of one file, a symbolic link and the file, share one companion beside the file;
// a lock taken there is seen through a second descriptor, as another program sees it.
TEST_F(Aperture, OneFileByTwoNamesHasOneCompanionAndItsLocksAreSeen) {
  const QString collegamento = dir.filePath("altro/nome.mdb");
  ASSERT_TRUE(QDir().mkpath(dir.filePath("altro")));
  ASSERT_TRUE(QFile::link(file, collegamento));
  EXPECT_EQ(db::openLockFile(collegamento), db::openLockFile(file));
  EXPECT_EQ(db::openLockFile(file), QFileInfo(file).canonicalFilePath() + "-aperto");
  EXPECT_TRUE(db::openLockSeen(file));
  db::open("uno", collegamento, {.announceOpen = true});
  EXPECT_TRUE(apertoDaQualcuno(file));
  EXPECT_TRUE(db::openLockSeen(file));
  EXPECT_FALSE(SostituzioneAltrui(file).held());
  db::close("uno");
  const db::ReplaceLock sostituzione(collegamento);
  EXPECT_TRUE(sostituzione.held());
  EXPECT_FALSE(sostituzione.locksUnseen());
}

// Where record locks do nothing a lock taken is never seen: said, and no replacement held.
TEST_F(Aperture, LocksThatDoNothingAreToldAndHoldNoReplacement) {
  if (!testsupport::senzaBlocchi()) return;
  EXPECT_TRUE(db::openLockUsable(file));
  EXPECT_FALSE(db::openLockSeen(file));
  db::open("uno", file, {.announceOpen = true});
  EXPECT_FALSE(db::openLockSeen(file));
  const db::ReplaceLock sostituzione(file);
  EXPECT_FALSE(sostituzione.held());
  EXPECT_TRUE(sostituzione.locksUnseen());
  EXPECT_FALSE(sostituzione.companionUnusable());
}

// A companion this program cannot open hides every other program's open: the database opens
// all the same, the fault is told, and no replacement goes ahead until it is mended.
void Aperture::rifiutoFinoAlRimedio(const std::vector<GuastoDelCompagno>& casi) {
  const QString compagno = db::openLockFile(file);
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    ASSERT_TRUE(c.guasta());
    db::open("uno", file, {.announceOpen = true});
    EXPECT_FALSE(db::openLockUsable(file));
    EXPECT_EQ(db::openLockMessage(file, "cartella dei dati"),
              "Impossibile aprire " + compagno + ": controllare i permessi della cartella dei dati.");
    {
      const db::ReplaceLock sostituzione(file);
      EXPECT_FALSE(sostituzione.held());
      EXPECT_TRUE(sostituzione.companionUnusable());
    }
    ASSERT_TRUE(c.ripara());
    EXPECT_TRUE(db::openLockUsable(file));
    EXPECT_TRUE(apertoDaQualcuno(file));  // the open held meanwhile is announced now
    EXPECT_FALSE(SostituzioneAltrui(file).held());
    db::close("uno");
    const db::ReplaceLock sostituzione(file);
    EXPECT_TRUE(sostituzione.held());
    EXPECT_FALSE(sostituzione.companionUnusable());
  }
}

TEST_F(Aperture, AnUnusableCompanionRefusesEveryReplacementUntilMended) {
  const QString compagno = db::openLockFile(file);
  rifiutoFinoAlRimedio(
      {{"a folder in its place", [&] { return QDir().mkdir(compagno); }, [&] { return QDir().rmdir(compagno); }}});
}

// The same where the rights forbid it, which bind an ordinary account alone.
TEST_F(Aperture, ACompanionTheRightsForbidRefusesEveryReplacementUntilMended) {
  if (testsupport::lasciatoAUtenteComune()) return;
  const QString compagno = db::openLockFile(file);
  const auto cartella = [&](QFile::Permissions p) { return QFile::setPermissions(dir.path(), p); };
  const QFile::Permissions tutti = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
  rifiutoFinoAlRimedio({
      // The companion not made yet, in a folder this account may read and not write.
      {"a read-only folder", [&] { return !QFile::exists(compagno) && cartella(QFile::ReadOwner | QFile::ExeOwner); },
       [&] { return cartella(tutti); }},
      {"a file of mode 000", [&] { return QFile::exists(compagno) && QFile::setPermissions(compagno, {}); },
       [&] { return QFile::setPermissions(compagno, QFile::ReadOwner | QFile::WriteOwner); }},
  });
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
  EXPECT_EQ(righe(copia), righe(file));
  EXPECT_EQ(righe(copia).size(), 300);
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

// While another workstation saves into a database in WAL mode, each copy is one whole state of
// it holding every save committed before the copy began (those still in the WAL too), in the
// rollback journal mode of the program's files, and the saves go on meanwhile.
TEST_F(Aperture, ACopyTakenWhileAnotherProcessWritesInWalModeIsWhole) {
  db::Connection cn = db::open("wal", file);
  ASSERT_EQ(cn.scalar("PRAGMA journal_mode = WAL").toString(), "wal");
  {
    db::Transaction tx(cn);
    for (int i = 0; i < 200; ++i) cn.exec("INSERT INTO t (k, nota) VALUES (?, hex(randomblob(500)))", {i});
    tx.commit();
  }
  testsupport::SecondaPostazione altra(file, "INSERT INTO t (k, nota) VALUES (-1, hex(randomblob(3000)))");
  altra.avvia(5);
  const QString copia = dir.filePath("copia.mdb");
  for (int volta = 0; volta < 6; ++volta) {
    SCOPED_TRACE(volta);
    QThread::msleep(80);
    const int primaDellaCopia = cn.scalar("SELECT count(*) FROM t").toInt();
    db::copyConsistent(file, copia);
    EXPECT_EQ(pragma(copia, "integrity_check"), "ok");
    EXPECT_EQ(pragma(copia, "journal_mode"), "delete");
    EXPECT_GE(righe(copia).size(), primaDellaCopia);
    EXPECT_EQ(QDir(dir.path()).entryList({"copia*"}, QDir::Files | QDir::Hidden), QStringList{"copia.mdb"});
  }
  const testsupport::EsitoScritture esito = altra.ferma();
  EXPECT_TRUE(esito.tutteRiuscite()) << esito.errori.join(", ").toStdString();
  EXPECT_GT(cn.scalar("SELECT count(*) FROM t WHERE k = -1").toInt(), 6);
}

// A copy killed half way leaves its provisional file, of the database's size: the next copy
// into the same folder removes it, its journal and companion with it. A provisional file that
// another process's copy announces now (its companion's lock held) stays, and the copy leaves
// no companion of its own behind.
TEST_F(Aperture, TheNextCopyRemovesWhatAKilledCopyLeft) {
  const QString copia = dir.filePath("copia.mdb");
  const QString uccisa = copia + ".copia-0123456789abcdef0123456789abcdef.tmp";
  const QString inCorso = copia + ".copia-fedcba9876543210fedcba9876543210.tmp";
  for (const QString& f : {uccisa, inCorso}) ASSERT_TRUE(QFile::copy(file, f));
  for (const QString& f : {uccisa + "-journal", db::openLockFile(uccisa)}) QFile(f).open(QIODevice::WriteOnly);
  testsupport::SecondaPostazione altra(inCorso, "SELECT 1");
  altra.tieniAperto();

  db::copyConsistent(file, copia);
  EXPECT_EQ(righe(copia), righe(file));
  EXPECT_EQ(QDir(dir.path()).entryList({"copia.mdb*"}, QDir::Files | QDir::Hidden),
            QStringList({"copia.mdb", QFileInfo(inCorso).fileName(), QFileInfo(db::openLockFile(inCorso)).fileName()}));
  altra.ferma();
  db::copyConsistent(file, copia);
  EXPECT_EQ(QDir(dir.path()).entryList({"copia.mdb*"}, QDir::Files | QDir::Hidden), QStringList{"copia.mdb"});
}

