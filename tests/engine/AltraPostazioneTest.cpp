// A long computation and another workstation saving into the same main database meanwhile.
#include "engine/Comune.h"
#include "engine/Twrr.h"
#include "tests/engine/Fixture.h"
#include "tests/support/SecondaPostazione.h"

using namespace enginetest;

namespace {

constexpr int kProdotti = 400;

// A portfolio of 400 funds bought at the start of 2015 and a cash movement on every weekday of
// 2015 to 2018: its TWRR table values the portfolio some 1,040 times, reading the value pack of
// 2015 and the products database.
struct AltraPostazione : EngineTest {
  void SetUp() override {
    sample::Catalogo cat = catalogo();
    for (int k = 1; k <= kProdotti; ++k) {
      cat.prodotto({k, QString("Fondo %1").arg(k), QString("IT%1").arg(k, 10, 10, QChar('0'))});
      cat.serie(k, d(2015, 1, 1), d(2018, 12, 31), 10.0 + k, 0.01 * (k % 7));
    }
    cat.scrivi();
    db::setBusyTimeout(5000);  // a workstation's own wait on a busy file
    apri();
    uff = std::make_unique<sample::Ufficio>(inst.dataFolder());
    for (int k = 1; k <= kProdotti; ++k) mov(1, k, d(2015, 1, 5), 1000, 100, 100);
    for (QDate g = d(2015, 1, 5); g <= d(2018, 12, 28); g = g.addDays(1))
      if (g.dayOfWeek() < 6) uff->movimentoCassa(1, g, 100);
  }
};

}  // namespace

// The engine's read of the main database is renewed every quarter of a second or so: another
// workstation's save never waits for the whole computation (before, a computation longer than
// the other's busy wait made its save fail with 3186). The computation, TWRR tables computed one
// after the other in the reads of one computation, goes on until the other workstation has saved
// five times: were the main database held for the computation's length, the other's next save
// would give up after its half second of busy wait, and that would end it.
TEST_F(AltraPostazione, SavesWhileAComputationRuns) {
  testsupport::SecondaPostazione altra(shell::state().percorsoDbBrixo, "UPDATE Accesso SET nome = nome", 500);
  altra.avvia(50);
  int tabelle = 0;
  {
    const engine::detail::LettureComputo computo;
    altra.lavoraFinoA(5, [&] {
      if (engine::calcolaTabellaTWRR(1, "28/12/2018")) ++tabelle;
    });
  }
  const testsupport::EsitoScritture e = altra.ferma();
  EXPECT_GE(tabelle, 1);
  EXPECT_GT(engine::state().numRigheTWRR, 500);
  EXPECT_TRUE(e.tutteRiuscite()) << e.errori.join("; ").toStdString();
  EXPECT_GE(e.riuscite, 5);
}
