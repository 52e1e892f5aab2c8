// A computation that reads many rows holds one read transaction per file; window events let run
// in its middle find every lock dropped for other programs, and a save they begin here is
// refused before it writes.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

#include "engine/Portafoglio.h"
#include "engine/Twrr.h"
#include "tests/engine/Fixture.h"

using namespace enginetest;
using engine::state;

namespace {

struct Letture : EngineTest {
  void SetUp() override {
    sample::Catalogo cat = catalogo();
    cat.prodotto({10, "Fondo Dieci", "IT0000000010"});
    cat.valore(10, d(2016, 3, 1), 10.0);
    cat.valore(10, d(2016, 6, 1), 11.0);
    cat.scrivi();
    apri();
    db::setBusyTimeout(100);
  }
  void TearDown() override { db::setBusyTimeout(5000); }
};

}  // namespace

TEST_F(Letture, WindowEventsInAComputationFindNoLockHeld) {
  sample::Ufficio uff(inst.dataFolder());
  uff.movimentoCassa(1, d(2016, 3, 1), 1000);
  sample::Movimento m;
  m.codPort = 1;
  m.codProd = 10;
  m.datope = d(2016, 3, 1);
  m.importo = 1000;
  m.quote = 100;
  m.quoteDopoOp = 100;
  uff.movimento(m);

  // A handler that runs while the valuation lets events through: another program writes the
  // products database (a connection of its own, outside this program's layer) and finds no
  // lock held; this program's own save begun there is refused before it writes anything.
  bool altroProgramma = false, rifiutato = false;
  QTimer::singleShot(0, [&] {
    {
      QSqlDatabase altra = QSqlDatabase::addDatabase("QSQLITE", "altro-programma");
      altra.setDatabaseName(inst.programFile("Prodotti.mdb"));
      altra.setConnectOptions("QSQLITE_BUSY_TIMEOUT=100");
      if (altra.open())
        altroProgramma = QSqlQuery(altra).exec("INSERT INTO ValoriProdotti (key, data, valore) VALUES (99, '2016-01-04', 1)");
      altra.close();
    }
    QSqlDatabase::removeDatabase("altro-programma");
    try {
      db::Transaction tx(principale());
      principale().exec("INSERT INTO Deptito (codport, datadep, valore) VALUES (7, '2016-01-04', 5)");
      tx.commit();
    } catch (const db::Error& e) {
      rifiutato = e.number() == db::err::kComputationRunning;
    }
  });
  EXPECT_DOUBLE_EQ(engine::valorePortafoglioAllaData(1, "01/07/2016"), 1100);
  EXPECT_TRUE(altroProgramma);
  EXPECT_TRUE(rifiutato);
  EXPECT_FALSE(db::readScopesHeld());
  EXPECT_FALSE(db::readScopesOpen());

  // The refused save wrote nothing; no lock outlives the computation.
  db::Connection altro = db::open("altro", inst.dataFile("dbBrixo.mdb"));
  EXPECT_EQ(altro.scalar("SELECT count(*) FROM Deptito WHERE codport = 7").toInt(), 0);
  altro.exec("INSERT INTO Deptito (codport, datadep, valore) VALUES (8, '2016-01-04', 5)");
  db::Connection prod = db::open("altro-prodotti", inst.programFile("Prodotti.mdb"));
  prod.exec("INSERT INTO ValoriProdotti (key, data, valore) VALUES (98, '2016-01-04', 1)");

  // A TWRR holds its reads across every valuation and lets them go at the end.
  ASSERT_TRUE(engine::calcolaTabellaTWRR(1, "01/07/2016"));
  EXPECT_DOUBLE_EQ(state().twrrFinale, 29.92);  // 10% over 122 days
  prod.exec("INSERT INTO ValoriProdotti (key, data, valore) VALUES (97, '2016-01-04', 1)");
  altro.exec("INSERT INTO Deptito (codport, datadep, valore) VALUES (9, '2016-01-04', 5)");
}
