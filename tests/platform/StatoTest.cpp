// The state of a file as a computation read it: moved by another connection's commit only, and
// the reads of one unit run again until they read one state, while another process moves an
// amount between two rows (any read that mixes two states gives a total no state gives).
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QThread>

#include "platform/db/Db.h"
#include "platform/db/Stato.h"
#include "tests/support/SecondaPostazione.h"

namespace {

// Moves 10 from row 1 to row 2 of `conti`: the two always add up to 100.
constexpr const char* kGiroconto = "UPDATE conti SET importo = CASE id WHEN 1 THEN importo - 10 ELSE importo + 10 END";

struct Stato : ::testing::Test {
  QTemporaryDir dir;
  QString file() const { return QDir(dir.path()).filePath("p.mdb"); }
  db::Connection cn;
  void SetUp() override {
    db::setBusyTimeout(5000);
    cn = db::open("principale", file(), {.create = true});
    cn.exec("CREATE TABLE conti (id INTEGER PRIMARY KEY, importo REAL)");
    cn.exec("INSERT INTO conti VALUES (1, 60), (2, 40)");
  }
  void TearDown() override { db::closeAll(); }
  double conto(int id) const { return cn.scalar("SELECT importo FROM conti WHERE id = ?", {id}).toDouble(); }
};

}  // namespace

TEST_F(Stato, MovesForAnotherConnectionsCommitOrAReopenOnly) {
  const db::Stato vuoto;
  EXPECT_FALSE(vuoto.invariato());  // a caller given no state reads again

  db::Stato letto({"principale", "chiusa"});  // a connection not open counts while it stays closed
  conto(1);
  cn.exec("UPDATE conti SET importo = 61 WHERE id = 1");  // the connection's own writes
  {
    db::Transaction tx(cn);
    cn.exec("UPDATE conti SET importo = 60 WHERE id = 1");
    tx.commit();
  }
  {
    db::ReadScope scope({"principale"});
    conto(2);
    EXPECT_TRUE(letto.invariato());
  }
  EXPECT_TRUE(letto.invariato());

  testsupport::SecondaPostazione altra(file(), kGiroconto);
  ASSERT_TRUE(altra.salva(1).tutteRiuscite());
  EXPECT_FALSE(letto.invariato());

  db::Stato dopo({"principale"});
  EXPECT_TRUE(dopo.invariato());
  db::open("principale", file());  // the same file opened again
  EXPECT_FALSE(dopo.invariato());
}

// The reads of a computation inside a scope, a third of a second apart, while the other process
// saves every 20 ms: they mix two states nearly every time, and the state says so every time
// they do.
TEST_F(Stato, ReadsThatMixTwoStatesAreSeenByTheState) {
  testsupport::SecondaPostazione altra(file(), kGiroconto);
  altra.avvia(20);
  int misti = 0;
  for (int giro = 0; giro < 5; ++giro) {
    db::ReadScope scope({"principale"});
    const db::Stato letto({"principale"});
    const double primo = conto(1);
    QThread::msleep(300);
    const double totale = primo + conto(2);
    if (totale != 100) {
      ++misti;
      EXPECT_FALSE(letto.invariato());
    }
  }
  EXPECT_TRUE(altra.ferma().tutteRiuscite());
  EXPECT_GT(misti, 0);
}

// Each unit reads both rows with a pause between; units that saw a save run again, and every
// total given back is the one every state gives. A unit that never reads one state (another
// save in the middle of every run) is refused with its message.
TEST_F(Stato, UnitsOfReadsRunAgainUntilTheyReadOneState) {
  testsupport::SecondaPostazione altra(file(), kGiroconto);
  altra.avvia(20);
  db::LettureInUnoStato unoStato({"principale"}, 20);
  for (int i = 0; i < 150; ++i) {
    const double totale = unoStato([&] {
      const double primo = conto(1);
      QThread::msleep(2);
      return primo + conto(2);
    });
    ASSERT_EQ(totale, 100) << "unit " << i;
  }
  EXPECT_GT(unoStato.ripetute(), 0);

  testsupport::SecondaPostazione ogniVolta(file(), kGiroconto);
  db::LettureInUnoStato sempreMossa({"principale"}, 2);
  try {
    sempreMossa([&] {
      const double primo = conto(1);
      EXPECT_TRUE(ogniVolta.salva(1).tutteRiuscite());
      return primo + conto(2);
    });
    ADD_FAILURE() << "a unit that never read one state was taken";
  } catch (const db::Error& e) {
    EXPECT_TRUE(e.isRefusedValue());
    EXPECT_EQ(e.description(), db::kStatoCambiato);
  }
  EXPECT_TRUE(altra.ferma().tutteRiuscite());
}
