// Saving a product movement: one purchase dated mid-history stored through
// movements::salvaMovimentoProdotto (the row, the running units and values of the product
// recomputed, one transaction), side by side with the bare SQL it stands on.
//
//   movements_save_bench [movements=10000] [runs=20]
//
// Two portfolios of `movements` product movements over 2023 (the year of the office's values):
//   - portfolio 2: 50 products, so the product saved holds 1 in 50 of the rows;
//   - portfolio 3: every movement of one product (the one saved).
// For each it times in turns, as the median of `runs` rounds after one not counted:
//   - the save through the service;
//   - the bare SQL in one transaction: the INSERT, the ordered SELECT of the product's rows, a
//     value SELECT per row (no row has a unit price) and an UPDATE per row: the floor of a save,
//     which writes.
// The row saved is deleted before each run, untimed.
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

#include "bench/engine/Ufficio.h"
#include "movements/SalvaProdotti.h"
#include "platform/db/Db.h"
#include "shell/Databases.h"

namespace {

void riempi(const db::Connection& cn, int codPort, int movimenti, int prodotti) {
  db::Transaction tx(cn);
  cn.exec("INSERT INTO Portafogli (codPort, titoloPort, stato, datapertura, tipoGestione) VALUES (?, ?, 1, "
          "'2022-01-03', 2)",
          {codPort, QString("Portafoglio %1").arg(codPort)});
  for (int i = 0; i < movimenti; ++i) {
    const bool vendita = i % 4 == 3;
    cn.exec("INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, quote) VALUES (?, ?, ?, ?, ?)",
            {codPort, prodotti == 1 ? 7 : i % prodotti + 1, QDate(2023, 1, 2).addDays((i * 7) % 360), (vendita ? -1 : 1) * 100.0,
             vendita ? -1 : 10});
  }
  tx.commit();
}

// The statements the save stands on, without the program around them.
void salvaNudo(const db::Connection& cn, const db::Connection& prodotti, int codPort, int codProd) {
  db::Transaction tx(cn);
  cn.exec("INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, quote) VALUES (?, ?, '2023-07-03', 1000, "
          "100)",
          {codPort, codProd});
  double unita = 0;
  for (const db::Row& r : cn.query("SELECT key, datope, quote, valUnit FROM ProdottiMovimenti WHERE codport = ? AND "
                                   "codprod = ? ORDER BY datope, key",
                                   {codPort, codProd})) {
    unita += r.number("quote");
    const auto v = prodotti.first(
        "SELECT data, valore FROM ValoriProdotti WHERE key = ? AND data <= ? ORDER BY data DESC LIMIT 1",
        {codProd, r.text("datope")});
    cn.exec("UPDATE ProdottiMovimenti SET quoteDopoOp = ?, valoreDopoOp = ? WHERE key = ?",
            {unita, unita * (v ? v->number("valore") : 0), r.integer("key")});
  }
  tx.commit();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int movimenti = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 20;
  QTemporaryDir temp;
  const QString programma = QDir(temp.path()).filePath("programma");
  const QString dati = QDir(temp.path()).filePath("dati");
  QDir().mkpath(programma);
  QDir().mkpath(dati);
  benchufficio::genera(programma, dati, 50, 1);
  benchufficio::apri(programma, dati);
  benchufficio::SempreSi si;
  ui::setPrompter(&si);

  const db::Connection cn(shell::cnDbBrixo);
  const db::Connection prodotti(shell::cnProdotti);
  riempi(cn, 2, movimenti, 50);
  riempi(cn, 3, movimenti, 1);
  auto togli = [&] { cn.exec("DELETE FROM ProdottiMovimenti WHERE datope = '2023-07-03' AND importo = 1000"); };

  std::printf("%d product movements in each portfolio over 2023; median of %d runs\n", movimenti, runs);
  std::vector<pavimento::Riga> tabella;
  for (const auto& [codPort, descr] : {std::pair{2, "50 products"}, std::pair{3, "one product"}}) {
    const int righe =
        cn.scalar("SELECT count(*) FROM ProdottiMovimenti WHERE codport = ? AND codprod = 7", {codPort}).toInt() + 1;
    movements::MovimentoProdotto m;
    m.codPort = codPort;
    m.codProd = 7;
    m.datope = {2023, 7, 3};
    m.importo = 1000;
    m.quote = 100;
    const int p = codPort;
    const auto t = pavimento::aTurni(runs, {{[&] { movements::salvaMovimentoProdotto(m, false, false); }, togli},
                                            {[&] { salvaNudo(cn, prodotti, p, 7); }, togli}});
    tabella.push_back(
        {QString("salvaMovimentoProdotto, portfolio of %1, product of %2 rows").arg(descr).arg(righe), t[0], -1, t[1]});
  }
  pavimento::tabella("Saving one product movement", tabella,
                     "A save writes: its floor is the bare SQL through Qt in one transaction (the INSERT, the ordered "
                     "SELECT of the product's rows, a value SELECT and an UPDATE a row).");
  ui::setPrompter(nullptr);
  return 0;
}
