#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <cmath>
#include <future>
#include <thread>
#include <functional>

#include "platform/db/Db.h"
#include "platform/db/InsertRows.h"
#include "platform/text/Text.h"
#include "tests/support/FileDanneggiato.h"
#include "tests/support/SecondaPostazione.h"

namespace {

struct DbFixture : ::testing::Test {
  QTemporaryDir dir;
  QString path(const QString& n) const { return QDir(dir.path()).filePath(n); }
  void SetUp() override { db::setBusyTimeout(100); }
  void TearDown() override { db::closeAll(); }
};

int openError(const QString& p) {
  try {
    db::open("t", p);
  } catch (const db::Error& e) {
    return e.number();
  }
  return 0;
}

}  // namespace

TEST_F(DbFixture, OpeningFailuresCarryTheEngineNumbers) {
  EXPECT_EQ(openError(path("missing.mdb")), db::err::kFileNotFound);
  EXPECT_EQ(openError(path("nofolder/x.mdb")), db::err::kInvalidPath);
  QFile junk(path("junk.mdb"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write(QByteArray(4096, 'z'));
  junk.close();
  EXPECT_EQ(openError(path("junk.mdb")), db::err::kUnrecognisedFormat);
  EXPECT_FALSE(db::isOpen("t"));
}

TEST_F(DbFixture, HeldExclusivelyElsewhereIs3356) {
  db::Connection a = db::open("a", path("x.mdb"), {.create = true});
  a.exec("CREATE TABLE t (k INTEGER)");
  db::close("a");
  // Another holder keeps the file locked exclusively.
  {
    QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
    other.setDatabaseName(path("x.mdb"));
    ASSERT_TRUE(other.open());
    QSqlQuery q(other);
    ASSERT_TRUE(q.exec("BEGIN EXCLUSIVE"));
    EXPECT_EQ(openError(path("x.mdb")), db::err::kHeldByOther);
    EXPECT_TRUE(db::fileIsLocked(path("x.mdb")));
    q.exec("ROLLBACK");
    other.close();
  }
  QSqlDatabase::removeDatabase("other");
  EXPECT_FALSE(db::fileIsLocked(path("x.mdb")));
}

TEST_F(DbFixture, QueriesBindValuesAndReadRowsByName) {
  db::Connection cn = db::open("cn", path("q.mdb"), {.create = true});
  cn.exec("CREATE TABLE Persone (cod INTEGER PRIMARY KEY, nome TEXT COLLATE NOCASE, nato TEXT, attivo INTEGER)");
  cn.exec("INSERT INTO Persone VALUES (?, ?, ?, ?)", {1, "O'Brien; DROP TABLE Persone", QDate(2019, 12, 16), true});
  cn.exec("INSERT INTO Persone VALUES (?, ?, ?, ?)", {2, QVariant(), QDate(), false});
  const auto rows = cn.query("SELECT * FROM persone ORDER BY cod");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].text("NOME"), "O'Brien; DROP TABLE Persone");
  EXPECT_EQ(rows[0].text("nato"), "2019-12-16");
  EXPECT_EQ(rows[0].integer("attivo"), -1);
  EXPECT_EQ(rows[1].text("nome"), "");
  EXPECT_TRUE(rows[1].isNull("nato"));
  EXPECT_EQ(cn.scalar("SELECT count(*) FROM Persone WHERE nome = ?", {"o'brien; drop table persone"}).toInt(), 1);
  EXPECT_TRUE(cn.tableExists("PERSONE"));
  EXPECT_TRUE(cn.columnExists("persone", "Nato"));
  EXPECT_FALSE(cn.columnExists("persone", "eta"));
  try {
    rows[0].value("eta");
    ADD_FAILURE();
  } catch (const db::Error& e) {
    EXPECT_EQ(e.number(), db::err::kItemNotFound);
  }
  try {
    cn.query("SELECT * FROM Manca");
    ADD_FAILURE();
  } catch (const db::Error& e) {
    EXPECT_EQ(e.number(), db::err::kTableNotFound);
  }
  try {
    cn.exec("INSERT INTO Persone (cod) VALUES (1)");
    ADD_FAILURE();
  } catch (const db::Error& e) {
    EXPECT_EQ(e.number(), db::err::kDuplicateKey);
  }
}

// The streamed read by position: each row's values in the statement's column order, Null kept,
// a list the callback keeps left as it was when the next row comes, an early stop.
TEST_F(DbFixture, StreamedValuesComeInColumnOrder) {
  db::Connection cn = db::open("cn", path("v.mdb"), {.create = true});
  cn.exec("CREATE TABLE t (k INTEGER, s TEXT)");
  cn.exec("INSERT INTO t VALUES (1, 'a'), (2, NULL), (3, 'c')");
  std::vector<QVariantList> tenute;
  cn.forEachValues("SELECT s, k FROM t WHERE k >= ? ORDER BY k", {2}, [&](const QVariantList& v) {
    tenute.push_back(v);
    return true;
  });
  ASSERT_EQ(tenute.size(), 2u);
  EXPECT_TRUE(tenute[0][0].isNull());
  EXPECT_EQ(tenute[0][1].toInt(), 2);
  EXPECT_EQ(tenute[1][0].toString(), "c");
  EXPECT_EQ(tenute[1][1].toInt(), 3);
  int viste = 0;
  cn.forEachValues("SELECT k FROM t", {}, [&](const QVariantList&) { return ++viste < 2; });
  EXPECT_EQ(viste, 2);
}

// Values streamed by position are those the driver gives a row, of every stored kind: whole
// numbers, reals, Null, blobs, empty, plain and accented text (the same type, nullness and
// value); a loop of the same statement inside another's callback, and one stopped by a throw,
// leave the statement to read again.
TEST_F(DbFixture, StreamedValuesAreTheDriversOwn) {
  db::Connection cn = db::open("cn", path("d.mdb"), {.create = true});
  cn.exec("CREATE TABLE t (k INTEGER, v)");
  cn.exec("INSERT INTO t VALUES (1, 42), (2, -1.25), (3, NULL), (4, x'00ff10'), (5, ''), (6, 'Rossi 2024-01-10'), "
          "(7, ?), (8, 1e300)",
          {QString::fromUtf8("Perché è così \xe2\x82\xac \xf0\x9f\x98\x80")});
  const QString sql = "SELECT k, v, v || '' FROM t WHERE k >= ? ORDER BY k";
  std::vector<QVariantList> date, lette;
  cn.forEach(sql, {1}, [&](const db::Row& r) {
    date.push_back(r.values());
    return true;
  });
  cn.forEachValues(sql, {1}, [&](const QVariantList& v) {
    lette.push_back(v);
    int dentro = 0;  // the same statement again, while the first one runs
    cn.forEachValues(sql, {v[0].toLongLong()}, [&](const QVariantList&) { return ++dentro < 0; });
    EXPECT_EQ(dentro, 1);
    return true;
  });
  ASSERT_EQ(lette.size(), 8u);
  ASSERT_EQ(lette.size(), date.size());
  for (size_t r = 0; r < lette.size(); ++r)
    for (int c = 0; c < 3; ++c) {
      const QVariant &a = lette[r][c], &b = date[r][c];
      EXPECT_EQ(a.typeId(), b.typeId()) << r << " " << c;
      EXPECT_EQ(a.isNull(), b.isNull()) << r << " " << c;
      EXPECT_EQ(a, b) << r << " " << c;
      if (b.typeId() == QMetaType::QString) {
        EXPECT_EQ(a.toString().isNull(), b.toString().isNull()) << r << " " << c;
      }
    }
  EXPECT_THROW(cn.forEachValues(sql, {1}, [](const QVariantList&) -> bool { throw std::runtime_error("x"); }),
               std::runtime_error);
  int dopo = 0;
  cn.forEachValues(sql, {7}, [&](const QVariantList&) { return ++dopo > 0; });
  EXPECT_EQ(dopo, 2);
  try {
    cn.forEachValues(sql, {}, [](const QVariantList&) { return true; });
    ADD_FAILURE() << "a statement short of its values ran";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.number(), db::err::kGeneric);
  }
}

// A row's view gives every value as the row's own QVariant of it converts, whatever is stored:
// a text read as a number, a real as a whole number, Null, blobs, accents; a repeated text read
// through SharedTexts is the same text, made once.
TEST_F(DbFixture, ViewedValuesConvertAsTheRowsOwn) {
  db::Connection cn = db::open("cn", path("w.mdb"), {.create = true});
  cn.exec("CREATE TABLE t (k INTEGER, v)");
  cn.exec("INSERT INTO t VALUES (1, 42), (2, -1.25), (3, NULL), (4, x'00ff10'), (5, ''), (6, '12'), (7, '12.5'), "
          "(8, ' 7'), (9, 2.5), (10, -3.5), (11, 1e300), (12, '2024-01-10 10:00:00'), (13, ?), (14, '2024-01-10'), "
          "(15, 9223372036854775807), (16, 'x2024-01-10'), (17, '2024-13-40')",
          {QString::fromUtf8("Perché è così \xe2\x82\xac")});
  const QString sql = "SELECT k, v, v || '', CAST(v AS INTEGER) FROM t ORDER BY k";
  std::vector<QVariantList> date;
  cn.forEach(sql, {}, [&](const db::Row& r) {
    date.push_back(r.values());
    return true;
  });
  size_t r = 0;
  db::SharedTexts ripetuti;
  cn.forEachView(sql, {}, [&](const db::RowView& v) {
    EXPECT_EQ(v.count(), 4);
    for (int c = 0; c < 4; ++c) {
      const QVariant& d = date[r][c];
      EXPECT_EQ(v.value(c), d) << r << " " << c;
      EXPECT_EQ(v.isNull(c), d.isNull()) << r << " " << c;
      EXPECT_EQ(v.integer(c), d.toLongLong()) << r << " " << c;
      const double n = v.number(c), attesa = d.toDouble();
      EXPECT_TRUE(n == attesa || (std::isnan(n) && std::isnan(attesa))) << r << " " << c;
      EXPECT_EQ(v.text(c), db::text(d)) << r << " " << c;
      EXPECT_EQ(v.text(c).isNull(), db::text(d).isNull()) << r << " " << c;
      EXPECT_EQ(QString::fromUtf8(v.utf8(c)), db::text(d)) << r << " " << c;
      EXPECT_EQ(ripetuti(v, c), db::text(d)) << r << " " << c;
      EXPECT_EQ(text::fromIsoUtf8(v.utf8(c)), text::fromIso(db::text(d))) << r << " " << c;
    }
    EXPECT_FALSE(v.value(4).isValid());  // beyond the row, as Row::value
    ++r;
    return true;
  });
  EXPECT_EQ(r, date.size());
  QStringList descrizioni;
  db::SharedTexts altre;
  cn.forEachView("SELECT CASE WHEN k % 2 = 0 THEN 'Versamento' ELSE 'Bolli' END FROM t", {}, [&](const db::RowView& v) {
    descrizioni << altre(v, 0);
    return true;
  });
  ASSERT_EQ(descrizioni.size(), 17);
  EXPECT_EQ(descrizioni[1], "Versamento");
  EXPECT_EQ(descrizioni[1].constData(), descrizioni[15].constData());  // made once, shared
  EXPECT_EQ(descrizioni[0].constData(), descrizioni[2].constData());
}

// Streamed rows, read by name without regard to case (two columns of one name: the first) or by
// position (Null beyond the row), each row a callback keeps left as it was when the next comes.
TEST_F(DbFixture, StreamedRowsAreReadByNameOrPositionAndKeptWhole) {
  db::Connection cn = db::open("cn", path("r.mdb"), {.create = true});
  cn.exec("CREATE TABLE t (k INTEGER, s TEXT)");
  cn.exec("INSERT INTO t VALUES (1, 'a'), (2, NULL), (3, 'c')");
  std::vector<db::Row> tenute;
  cn.forEach("SELECT k, s, k * 10 AS S FROM t ORDER BY k", {}, [&](const db::Row& r) {
    tenute.push_back(r);
    return true;
  });
  ASSERT_EQ(tenute.size(), 3u);
  EXPECT_EQ(tenute[0].integer("K"), 1);
  EXPECT_EQ(tenute[0].text("S"), "a");
  EXPECT_TRUE(tenute[1].isNull("s"));
  EXPECT_EQ(tenute[2].value(2).toInt(), 30);
  EXPECT_EQ(tenute[2].name(2), "S");
  EXPECT_FALSE(tenute[2].value(3).isValid());
  EXPECT_EQ(tenute[2].count(), 3);
  EXPECT_TRUE(tenute[2].has("k"));
  EXPECT_FALSE(tenute[2].has("kk"));
  const auto primo = cn.first("SELECT s AS Nome FROM t WHERE k = ?", {3});
  ASSERT_TRUE(primo);
  EXPECT_EQ(primo->text("nome"), "c");
}

// A statement prepared before a table changed shape (a column added, then the change rolled
// back) reads the table as it is now.
TEST_F(DbFixture, StatementsFollowAChangedTable) {
  db::Connection cn = db::open("cn", path("t.mdb"), {.create = true});
  cn.exec("CREATE TABLE t (k INTEGER, a TEXT)");
  cn.exec("INSERT INTO t VALUES (1, 'x')");
  const QString sql = "SELECT * FROM t WHERE k = ?";
  EXPECT_EQ(cn.first(sql, {1})->count(), 2);
  cn.exec("ALTER TABLE t ADD COLUMN b INTEGER DEFAULT 7");
  auto r = cn.first(sql, {1});
  ASSERT_EQ(r->count(), 3);
  EXPECT_EQ(r->integer("b"), 7);
  {
    db::Transaction tx(cn);
    cn.exec("ALTER TABLE t ADD COLUMN c INTEGER DEFAULT 8");
    EXPECT_EQ(cn.first(sql, {1})->count(), 4);
  }
  r = cn.first(sql, {1});
  ASSERT_EQ(r->count(), 3);
  EXPECT_EQ(r->text("a"), "x");
}

TEST_F(DbFixture, TransactionsRollBackUnlessCommittedAndNest) {
  db::Connection cn = db::open("cn", path("t.mdb"), {.create = true});
  cn.exec("CREATE TABLE t (k INTEGER)");
  {
    db::Transaction tx(cn);
    cn.exec("INSERT INTO t VALUES (1)");
  }
  EXPECT_EQ(cn.scalar("SELECT count(*) FROM t").toInt(), 0);
  {
    db::Transaction outer(cn);
    cn.exec("INSERT INTO t VALUES (1)");
    {
      db::Transaction inner(cn);
      cn.exec("INSERT INTO t VALUES (2)");
    }
    {
      db::Transaction inner(cn);
      cn.exec("INSERT INTO t VALUES (3)");
      inner.commit();
    }
    outer.commit();
  }
  EXPECT_EQ(cn.scalar("SELECT group_concat(k) FROM t").toString(), "1,3");
}

// Each thread keeps the state of the connection it asked about last, until a connection opens or
// closes: asked about again once it has closed, in the thread that asked last and in another that
// had asked before, a connection is closed, never the state it had while open.
TEST_F(DbFixture, AClosedConnectionIsClosedToEveryThreadThatAskedAboutIt) {
  db::Connection cn = db::open("t", path("a.mdb"), {.create = true});
  cn.exec("CREATE TABLE x (k INTEGER)");
  const quint64 serie = db::openSerial("t");
  ASSERT_NE(serie, 0u);
  std::promise<void> chiesto, chiuso;
  quint64 primaAltro = 0, dopoAltro = 0;
  std::thread altro([&] {
    primaAltro = db::openSerial("t");
    chiesto.set_value();
    chiuso.get_future().wait();
    dopoAltro = db::openSerial("t");
  });
  chiesto.get_future().wait();
  EXPECT_EQ(cn.scalar("SELECT count(*) FROM x").toInt(), 0);  // the last one this thread asked about
  db::close("t");
  chiuso.set_value();
  altro.join();
  EXPECT_EQ(primaAltro, serie);
  EXPECT_EQ(dopoAltro, 0u);
  EXPECT_EQ(db::openSerial("t"), 0u);
  // Opened again, it is the new connection.
  db::open("t", path("b.mdb"), {.create = true});
  EXPECT_NE(db::openSerial("t"), serie);
  EXPECT_NE(db::openSerial("t"), 0u);
}

TEST_F(DbFixture, ReadScopesHoldOneReadLockAndNeverAWrite) {
  db::OpenOptions nuovo;
  nuovo.create = true;
  db::Connection cn = db::open("cn", path("r.mdb"), nuovo);
  cn.exec("CREATE TABLE t (k INTEGER)");
  cn.exec("INSERT INTO t VALUES (1)");
  db::Connection altro = db::open("altro", path("r.mdb"));
  const auto scriveAltro = [&](int k) {
    try {
      altro.exec("INSERT INTO t VALUES (?)", {k});
      return true;
    } catch (const db::Error& e) {
      EXPECT_EQ(e.number(), db::err::kLockedUpdate);
      return false;
    }
  };
  {
    db::ReadScope scope({"cn", "chiusa"});
    EXPECT_TRUE(db::readScopesHeld());
    EXPECT_TRUE(scriveAltro(2));  // nothing read yet: no lock
    EXPECT_EQ(cn.scalar("SELECT count(*) FROM t").toInt(), 2);
    EXPECT_FALSE(scriveAltro(3));  // the read lock is held
    {
      db::ReadScope interno({"cn"});  // nested: the outer scope keeps the lock
    }
    EXPECT_FALSE(scriveAltro(3));

    // A prompt or window events: the lock is dropped and not taken again until resumed.
    db::suspendReadScopes();
    EXPECT_TRUE(scriveAltro(3));
    EXPECT_EQ(cn.scalar("SELECT count(*) FROM t").toInt(), 3);
    EXPECT_TRUE(scriveAltro(4));
    db::resumeReadScopes();
    EXPECT_EQ(cn.scalar("SELECT count(*) FROM t").toInt(), 4);
    EXPECT_FALSE(scriveAltro(5));

    // A write on the held connection commits at once, as it would outside the scope.
    cn.exec("INSERT INTO t VALUES (10)");
    EXPECT_EQ(altro.scalar("SELECT count(*) FROM t WHERE k = 10").toInt(), 1);
    EXPECT_EQ(cn.scalar("SELECT count(*) FROM t").toInt(), 5);
    {
      db::Transaction tx(cn);
      cn.exec("INSERT INTO t VALUES (11)");
      tx.commit();
    }
    EXPECT_EQ(altro.scalar("SELECT count(*) FROM t WHERE k = 11").toInt(), 1);
  }
  EXPECT_FALSE(db::readScopesHeld());
  EXPECT_TRUE(scriveAltro(6));  // the scope is over: the lock is gone

  // A connection closed inside a scope: the scope's end finds it closed, and the next scope
  // holds and reads as the first did.
  {
    db::ReadScope scope({"cn"});
    cn.scalar("SELECT count(*) FROM t");
    db::close("cn");
    EXPECT_FALSE(db::readScopesOpen());
  }
  EXPECT_FALSE(db::readScopesHeld());
  EXPECT_TRUE(scriveAltro(7));
  {
    db::ReadScope scope({"altro"});
    EXPECT_TRUE(db::readScopesHeld());
    altro.scalar("SELECT count(*) FROM t");
    EXPECT_TRUE(db::readScopesOpen());
  }
  EXPECT_FALSE(db::readScopesHeld());
  EXPECT_FALSE(db::readScopesOpen());
}

// A raw query on a connection a scope holds could run while the idle-read watch ends the read
// transaction on the same handle from its thread: the driver's connection is refused there, and
// given for the connections the scope does not hold, and again once it ends.
TEST_F(DbFixture, NoRawQueryOnAConnectionHeldByAScope) {
  db::Connection cn = db::open("cn", path("s.mdb"), {.create = true});
  db::Connection altra = db::open("altra", path("a.mdb"), {.create = true});
  {
    db::ReadScope letture({"cn"});
    cn.scalar("SELECT count(*) FROM sqlite_master");
#ifdef QT_NO_DEBUG
    EXPECT_THROW(cn.sql(), db::Error);
#else
    EXPECT_DEATH(cn.sql(), "ReadScope");
#endif
    EXPECT_TRUE(altra.sql().isOpen());
  }
  EXPECT_TRUE(cn.sql().isOpen());
}

// A row loop's callback keeps its statement running, and with it the file's lock: one that lets
// window events run (through the layer, a prompt, or an event loop under a scope) or works a
// second is told as a fault of the program; a quick one, and the same work outside a loop, are
// not.
QStringList g_registro;
void registra(QtMsgType, const QMessageLogContext&, const QString& m) { g_registro << m; }

TEST_F(DbFixture, ARowCallbackThatLetsEventsRunOrWorksASecondIsAFault) {
  db::Connection cn = db::open("cn", path("l.mdb"), {.create = true});
  cn.exec("CREATE TABLE t (k INTEGER)");
  cn.exec("INSERT INTO t VALUES (1), (2)");
  const auto colpe = [&](int righe, const std::function<void()>& lavoro) {
    g_registro.clear();
    const QtMessageHandler prima = qInstallMessageHandler(registra);
    if (righe == 0) {
      lavoro();
    } else {
      cn.forEach("SELECT k FROM t WHERE k <= ?", {righe}, [&](const db::Row&) {
        lavoro();
        return true;
      });
    }
    qInstallMessageHandler(prima);
    return g_registro.filter("durante la lettura di righe").size();
  };
#ifndef QT_NO_DEBUG
  EXPECT_DEATH(colpe(1, [] { db::processEventsHoldingWrites(); }), "forEach");
#else
  EXPECT_EQ(colpe(2, [] {}), 0);
  EXPECT_EQ(colpe(2, [] { db::processEventsHoldingWrites(); }), 2);
  EXPECT_EQ(colpe(0, [] { db::processEventsHoldingWrites(); }), 0);
  EXPECT_EQ(colpe(1, [] {
              db::suspendReadScopes();  // as a prompt does
              db::resumeReadScopes();
            }),
            1);
  EXPECT_EQ(colpe(1,
                  [] {
                    db::ReadScope letture({"cn"});
                    QTimer::singleShot(0, [] {});
                    QCoreApplication::processEvents();
                  }),
            1);
  EXPECT_EQ(colpe(1, [] { QThread::msleep(1050); }), 1);
#endif
}

TEST_F(DbFixture, ARowThatCannotBeReadThrowsNeverAShorterList) {
  db::Connection cn = db::open("cn", path("d.mdb"), {.create = true});
  cn.exec("CREATE TABLE t (k INTEGER PRIMARY KEY, testo TEXT)");
  {
    db::Transaction tx(cn);
    for (int k = 1; k <= 20000; ++k)
      cn.exec("INSERT INTO t VALUES (?, ?)", {k, QString("riga %1 ").arg(k, 5, 10, QChar('0')).repeated(4)});
    tx.commit();
  }
  db::close("cn");
  testsupport::danneggiaPagina(path("d.mdb"), "riga 12036");
  cn = db::open("cn", path("d.mdb"));

  const auto numero = [](const std::function<void()>& lettura) {
    try {
      lettura();
    } catch (const db::Error& e) {
      return e.number();
    }
    return 0;
  };
  EXPECT_EQ(numero([&] { cn.query("SELECT * FROM t"); }), db::err::kUnrecognisedFormat);
  int lette = 0;
  EXPECT_EQ(numero([&] {
              cn.forEach("SELECT k FROM t", {}, [&](const db::Row&) {
                ++lette;
                return true;
              });
            }),
            db::err::kUnrecognisedFormat);
  EXPECT_GT(lette, 10000);  // rows came before the damaged page: the read still fails
  EXPECT_LT(lette, 20000);
  EXPECT_EQ(numero([&] { cn.forEachValues("SELECT k FROM t", {}, [](const QVariantList&) { return true; }); }),
            db::err::kUnrecognisedFormat);
  // A read that stops before the damage, and one that needs only the first row, succeed.
  EXPECT_EQ(cn.query("SELECT k FROM t WHERE k <= 100").size(), 100u);
  EXPECT_EQ(cn.first("SELECT k FROM t ORDER BY k")->integer("k"), 1);
}

TEST_F(DbFixture, AnOldReadTransactionOfAScopeEndsWithItsStatement) {
  db::Connection cn = db::open("cn", path("s.mdb"), {.create = true});
  cn.exec("CREATE TABLE t (k INTEGER)");
  cn.exec("INSERT INTO t VALUES (1), (2)");
  db::Connection altro = db::open("altro", path("s.mdb"));
  const auto scriveAltro = [&] {
    try {
      altro.exec("INSERT INTO t VALUES (9)");
      return true;
    } catch (const db::Error&) {
      return false;
    }
  };
  db::ReadScope scope({"cn"});
  cn.scalar("SELECT count(*) FROM t");
  EXPECT_FALSE(scriveAltro());  // a young read transaction is kept
  // A statement that runs past a quarter of a second (rows read slowly): the transaction ends
  // with it, and another writer gets its turn at once.
  cn.forEach("SELECT k FROM t", {}, [](const db::Row&) {
    QThread::msleep(150);
    return true;
  });
  EXPECT_TRUE(scriveAltro());
  EXPECT_EQ(cn.scalar("SELECT count(*) FROM t").toInt(), 3);  // a new one begins
  EXPECT_FALSE(scriveAltro());
}

// A computation that read the main database once and then reads only another file (or reads
// nothing for a while, checking in between its steps) keeps no read lock on the main
// database: another workstation saves into it all along (before, its saves failed with 3186
// after their busy wait). Each way of the computation goes on until the other has saved ten
// times more: a lock kept would make its next save give up after its second of wait.
TEST_F(DbFixture, ASecondProcessSavesWhileAComputationReadsAnotherFileOnly) {
  db::setBusyTimeout(5000);
  db::Connection principale = db::open("principale", path("p.mdb"), {.create = true});
  principale.exec("CREATE TABLE t (k INTEGER)");
  principale.exec("INSERT INTO t VALUES (1)");
  db::Connection prodotti = db::open("prodotti", path("q.mdb"), {.create = true});
  prodotti.exec("CREATE TABLE v (k INTEGER)");
  prodotti.exec("INSERT INTO v VALUES (1), (2), (3)");

  testsupport::SecondaPostazione altra(path("p.mdb"), "UPDATE t SET k = k + 1", 1000);
  {
    db::ReadScope computo({"principale", "prodotti"});
    principale.scalar("SELECT count(*) FROM t");
    altra.avvia(50);
    altra.lavoraFinoA(10, [&] { prodotti.scalar("SELECT sum(k) FROM v"); });
    altra.lavoraFinoA(20, [] {
      QThread::msleep(20);
      db::renewReadScopes();
    });
  }
  const testsupport::EsitoScritture e = altra.ferma();
  EXPECT_TRUE(e.tutteRiuscite()) << e.errori.join("; ").toStdString();
  EXPECT_GE(e.riuscite, 20);
}

// A computation that read the main database and then pauses without any statement, first
// computing, then waiting with its events running, each pause going on until the other
// workstation has saved five times more: the idle read is ended on a timer and every save goes
// through (before, the read lock stayed until the next statement and the saves failed with 3186
// after their two seconds of wait, which ended the pause).
TEST_F(DbFixture, ASecondProcessSavesWhileAComputationPauses) {
  db::setBusyTimeout(5000);
  db::Connection principale = db::open("principale", path("p.mdb"), {.create = true});
  principale.exec("CREATE TABLE t (k INTEGER)");
  principale.exec("INSERT INTO t VALUES (1)");

  testsupport::SecondaPostazione altra(path("p.mdb"), "UPDATE t SET k = k + 1", 2000);
  {
    db::ReadScope computo({"principale"});
    principale.scalar("SELECT count(*) FROM t");
    altra.avvia(50);
    altra.lavoraFinoA(5, [] { QThread::msleep(20); });
    EXPECT_EQ(principale.scalar("SELECT count(*) FROM t").toInt(), 1);  // a new read begins
    altra.lavoraFinoA(10, [] { QTest::qWait(20); });
    EXPECT_EQ(principale.scalar("SELECT count(*) FROM t").toInt(), 1);
  }
  const testsupport::EsitoScritture e = altra.ferma();
  EXPECT_TRUE(e.tutteRiuscite()) << e.errori.join("; ").toStdString();
  EXPECT_GE(e.riuscite, 10);
}

TEST_F(DbFixture, RowsInsertedAndUpdatedFromAColumnMap) {
  db::Connection cn = db::open("t", path("m.mdb"), {.create = true});
  cn.exec("CREATE TABLE \"nomi\" (cnom INTEGER, cog TEXT, nom TEXT)");
  EXPECT_EQ(cn.insert("nomi", {{"cnom", 7}, {"cog", "D'Angelo'); DROP TABLE nomi; --"}, {"nom", QVariant()}}), 1);
  EXPECT_EQ(cn.insert("nomi", {{"cnom", 8}, {"cog", "Verdi"}}), 1);
  EXPECT_EQ(cn.update("nomi", {{"nom", "Ugo"}, {"cog", "O'Neil"}}, "cnom = ? OR cog = ?", {7, "nessuno"}), 1);
  EXPECT_EQ(cn.scalar("SELECT group_concat(cnom || ':' || cog || ':' || ifnull(nom, '-'), '|') FROM nomi").toString(),
            "7:O'Neil:Ugo|8:Verdi:-");
}

// Many rows at once, their values bound by position straight through SQLite: each value stored
// as the driver's own binding stores it (type and text), a store of more rows than a statement
// takes split and all of it there, a refused row rolling the whole store back with its
// transaction.
TEST_F(DbFixture, ManyRowsStoreTheValuesAsSingleStatementsDo) {
  db::Connection cn = db::open("t", path("i.mdb"), {.create = true});
  cn.exec("CREATE TABLE uno (k INTEGER, v)");
  cn.exec("CREATE TABLE molti (k INTEGER, v)");
  const QVariantList valori = {QVariant(),         QString(),           QString(""),     QString("O'Neil; --"),
                               QString::fromUtf8("città €"), 7,      qint64(1) << 40, 0.1,
                               true,              false,               QDate(2024, 2, 29), QDate(),
                               QDateTime(QDate(2024, 3, 1), QTime(9, 5, 7)), QByteArray("\x01\x02", 2),
                               QTime(10, 30), 7u};
  std::vector<QVariantList> righe;
  for (int i = 0; i < valori.size(); ++i) {
    cn.exec("INSERT INTO uno (k, v) VALUES (?, ?)", {i, valori[i]});
    righe.push_back({i, valori[i]});
  }
  db::insertRows(cn, "molti", {"k", "v"}, righe);
  const QString come = "SELECT group_concat(k || ':' || typeof(v) || ':' || quote(v), '|') FROM (SELECT * FROM %1 ORDER BY k)";
  EXPECT_EQ(cn.scalar(come.arg("molti")).toString(), cn.scalar(come.arg("uno")).toString());
  EXPECT_EQ(cn.scalar("SELECT quote(v) FROM molti WHERE k = 8").toString(), "-1");

  // 1,234 rows of 3 values: 12 statements of 100 rows and one of 34.
  cn.exec("CREATE TABLE tanti (a INTEGER PRIMARY KEY, b TEXT, c REAL)");
  righe.clear();
  for (int i = 0; i < 1234; ++i) righe.push_back({i, QString("r%1").arg(i), i / 4.0});
  {
    db::Transaction tx(cn);
    db::insertRows(cn, "tanti", {"a", "b", "c"}, righe);
    tx.commit();
  }
  EXPECT_EQ(cn.scalar("SELECT count(*) || ' ' || sum(a) || ' ' || sum(c) || ' ' || max(b) FROM tanti").toString(),
            "1234 760761 190190.25 r999");
  // A row whose key is taken: nothing of the store is kept.
  righe = {{2000, "nuova", 1.0}, {5, "doppia", 1.0}};
  try {
    db::Transaction tx(cn);
    db::insertRows(cn, "tanti", {"a", "b", "c"}, righe);
    tx.commit();
    ADD_FAILURE();
  } catch (const db::Error& e) {
    EXPECT_EQ(e.number(), db::err::kDuplicateKey);
  }
  EXPECT_EQ(cn.scalar("SELECT count(*) FROM tanti").toInt(), 1234);
}
