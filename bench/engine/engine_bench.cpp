// Valuation engine benchmark: the value of a product at a date, the value of a portfolio at a
// date, and the REG and TWRR of a portfolio of 10,000 movements, side by side with the reads they
// stand on, bare and as the floor (bench/engine/Pavimento.h), the ways of each in turns.
//
//   engine_bench [products=20000] [years=10] [lookups=20000] [folder]
//
// It lays out an installation with the program's own set-up code, then fills the products
// database and the eight value packs with one value per product on every weekday of `years`
// years: the packs 000..007 hold one year each (the oldest eight years), the products database
// the rest. 20,000 products over 10 years are about 52 million rows (about 4 GB on disk, generated in about 3 minutes).
// One product in a hundred also has a few manual values in the main database, and portfolio 1 holds 200 products.
// Portfolios 2 and 3 hold 10,000 product movements and 10,000 cash movements over the ten years (portfolio 3: the same
// cash movements with a value recorded at each cash date). Without a folder a temporary one is used and removed at the
// end; with a folder that already holds the generated files, they are used as they are.
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "bench/engine/Ufficio.h"
#include "engine/Movimenti.h"
#include "engine/Portafoglio.h"
#include "engine/Rendimenti.h"
#include "engine/State.h"
#include "engine/Twrr.h"
#include "engine/Valori.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/State.h"

namespace {

using benchufficio::esegui;
using benchufficio::muori;

// Portfolio 2: 10,000 product movements of 50 products spread over the years (each product
// alternately bought, 10 units, and partly sold, 5 units), and 10,000 cash movements on 500
// weekly dates (money in, a withdrawal every 7th, a stamp duty every 10th). Portfolio 3: the same
// cash movements and a value recorded on each of their dates.
void generaRendimenti(const QString& dati, int prodotti, int anni) {
  db::Connection main = db::open("genera-rendimenti", QDir(dati).filePath("dbBrixo.mdb"));
  if (main.first("SELECT 1 FROM Portafogli WHERE codPort = 2")) {
    db::close(main.name());
    return;
  }
  const int primo = 2024 - anni;
  const QDate inizio(primo, 1, 2);
  const qint64 giorni = inizio.daysTo(QDate(2023, 12, 29));
  esegui(main.name(), "BEGIN");
  main.exec("INSERT INTO Portafogli (codPort, titoloPort, stato, tipoGestione) VALUES (2, 'Diecimila movimenti', 1, 2)");
  main.exec("INSERT INTO Portafogli (codPort, titoloPort, stato, tipoGestione) VALUES (3, 'Valori registrati', 1, 2)");
  std::vector<double> quote(50, 0);
  for (int i = 0; i < 10000; ++i) {
    const int p = i % 50;
    const bool acquisto = (i / 50) % 2 == 0;
    const double q = acquisto ? 10 : -5;
    quote[p] += q;
    main.exec(
        "INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, quote, quoteDopoOp, valoreDopoOp) "
        "VALUES (2, ?, ?, ?, ?, ?, ?)",
        {1 + p * (prodotti / 50), inizio.addDays(i * giorni / 10000), acquisto ? 100.0 + i % 37 : -(50.0 + i % 19), q,
         quote[p], quote[p] * 10});
  }
  double saldo = 0;
  for (int i = 0; i < 10000; ++i) {
    const QDate data = inizio.addDays(7 * (i / 20));
    const int tipo = i % 10 == 9 ? 1 : 0;
    const double importo = tipo == 1 ? -2.0 : i % 7 == 6 ? -500.0 : 1000.0;
    saldo += importo;
    for (int port : {2, 3})
      main.exec("INSERT INTO Movimenti (codport, datope, importo, tipo, descri) VALUES (?, ?, ?, ?, ' ')",
                {port, data, importo, tipo});
    if (i % 20 == 19)
      main.exec("INSERT INTO Deptito (codport, datadep, valore) VALUES (3, ?, ?)", {data, saldo * (1 + (i / 20) * 0.0004)});
  }
  esegui(main.name(), "COMMIT");
  db::close(main.name());
}

struct Richiesta {
  qint64 key;
  QDate data;
  QString testo;  // the date as callers pass it, "dd/mm/yyyy"
};

// The engine's value of each request beside its two reads (the value of the file that holds the
// date, and the manual values), bare and as the floor; the figures per request.
pavimento::Riga confronto(const QString& titolo, const std::vector<Richiesta>& richieste) {
  pavimento::Lettura l;
  for (const Richiesta& r : richieste) benchufficio::letturaValore(l, r.key, r.data);
  int diversi = 0;
  const auto t = pavimento::aTurni(3, {[&] {
                                         diversi = 0;
                                         for (const Richiesta& r : richieste) {
                                           engine::valoreProdottoAllaData(r.key, r.testo, QString());
                                           diversi += engine::state().valoreValuta != 0 ? 0 : 1;
                                         }
                                       },
                                       [&] { l.nuda(); }, [&] { l.pavimento(); }});
  if (diversi > 0) std::printf("  (attenzione: %d richieste senza valore)\n", diversi);
  const double n = static_cast<double>(richieste.size());
  return {titolo, t[0] / n, t[1] / n, t[2] / n};
}

// REG and TWRR of the portfolios of 10,000 movements, beside the reads of the same rows.
std::vector<pavimento::Riga> rendimenti(const QDate& fine) {
  const QString alla = fine.toString("dd/MM/yyyy");
  const QString cassa =
      "SELECT datope, importo FROM Movimenti WHERE codport = ? AND datope <= ? ORDER BY datope, keyMov";
  // REG: one read of the 10,000 product movements.
  pavimento::Lettura reg;
  reg.passo(shell::cnDbBrixo,
            "SELECT datope, importo FROM ProdottiMovimenti WHERE codport = ? AND datope <= ? ORDER BY datope, key",
            {2, fine});
  double valoreReg = 0;
  const auto tReg = pavimento::aTurni(20, {[&] { valoreReg = engine::regProdottiPortafoglio(1e6, 2, alla); },
                                           [&] { reg.nuda(); }, [&] { reg.pavimento(); }});

  // The cash dates of the TWRR.
  std::vector<QDate> date;
  for (const QVariantList& r : pavimento::righe(
           shell::cnDbBrixo, "SELECT DISTINCT datope FROM Movimenti WHERE codport = 2 AND datope <= ? ORDER BY datope",
           {fine}))
    date.push_back(text::fromIso(r[0].toString()));
  if (date.back() < fine) date.push_back(fine);
  // TWRR on recorded values: the cash movements, then one Deptito read per date.
  pavimento::Lettura registrati;
  registrati.passo(shell::cnDbBrixo, cassa, {3, fine});
  for (const QDate& g : date)
    registrati.passo(shell::cnDbBrixo, "SELECT valore FROM Deptito WHERE codport = ? AND datadep = ?", {3, g});
  bool ok = true;
  const auto tRegistrati = pavimento::aTurni(10, {[&] { ok = engine::calcolaTabellaTWRR(3, alla) && ok; },
                                                  [&] { registrati.nuda(); }, [&] { registrati.pavimento(); }});
  const int righeTwrr = engine::state().numRigheTWRR;
  const double twrr3 = engine::state().twrrFinale;

  // TWRR on the value of the products: the rows its 501 valuations stand on, each read once over
  // the period.
  pavimento::Lettura prodotti;
  benchufficio::letturaTwrr(prodotti, 2, fine);
  const auto tProdotti = pavimento::aTurni(3, {[&] { ok = engine::calcolaTabellaTWRR(2, alla) && ok; },
                                               [&] { prodotti.nuda(); }, [&] { prodotti.pavimento(); }});

  std::printf("(REG %.4f; TWRR %s, %d righe, finale %.2f / %.2f; %zu date di cassa)\n", valoreReg,
              ok ? "ok" : "FALLITO", righeTwrr, twrr3, engine::state().twrrFinale, date.size());
  return {{"regProdottiPortafoglio, 10,000 movements", tReg[0], tReg[1], tReg[2]},
          {"calcolaTabellaTWRR, recorded values, 501 dates", tRegistrati[0], tRegistrati[1], tRegistrati[2]},
          {"calcolaTabellaTWRR, value of the products, 501 dates", tProdotti[0], tProdotti[1], tProdotti[2]}};
}

long rssMassimo() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss / 1024;  // MB
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QStringList a = app.arguments();
  const int prodotti = a.size() > 1 ? a[1].toInt() : 20000;
  const int anni = a.size() > 2 ? a[2].toInt() : 10;
  const int ricerche = a.size() > 3 ? a[3].toInt() : 20000;
  if (prodotti < 200 || anni < 9 || ricerche < 1)
    muori("uso: engine_bench [prodotti>=200] [anni>=9] [ricerche] [cartella]");
  QTemporaryDir tmp;
  const QString cartella = a.size() > 4 ? a[4] : tmp.path();
  const QString programma = QDir(cartella).filePath("Brixo"), dati = QDir(cartella).filePath("Dati");
  if (!QFileInfo::exists(QDir(dati).filePath("dbBrixo.mdb"))) {
    std::printf("Generazione: %d prodotti, %d anni di valori giornalieri in %s\n", prodotti, anni,
                qPrintable(cartella));
    benchufficio::genera(programma, dati, prodotti, anni);
  }
  generaRendimenti(dati, prodotti, anni);
  shell::state().percorsoProgramma = programma + "/";
  benchufficio::apri(programma, dati);
  const qint64 righe = [&] {
    qint64 n = db::Connection(shell::cnProdotti).scalar("SELECT count(*) FROM ValoriProdotti").toLongLong();
    for (int p = 0; p < 8; ++p)
      n += db::Connection(shell::cnPacchetto(p)).scalar("SELECT count(*) FROM ValoriProdotti").toLongLong();
    return n;
  }();
  std::printf("Righe di ValoriProdotti: %lld\n", righe);

  // The running units of the portfolio, as the movements form leaves them.
  for (const db::Row& r :
       db::Connection(shell::cnDbBrixo).query("SELECT DISTINCT codprod FROM ProdottiMovimenti WHERE codport = 1"))
    engine::ricalcolaQuoteProdotto(1, r.integer("codprod"), false);

  QRandomGenerator rnd(20240101);
  const QDate inizio = text::parseDate(shell::state().dataInizioPacchetto[0]);
  const QDate recente = text::parseDate(shell::state().dataInizioProdotti);
  const QDate fine = text::parseDate(shell::state().ultDataAggProdotti);
  const auto estrai = [&](const QDate& da, const QDate& a) {
    std::vector<Richiesta> out;
    for (int i = 0; i < ricerche; ++i) {
      const QDate g = da.addDays(rnd.bounded(static_cast<int>(da.daysTo(a)) + 1));
      out.push_back({1 + rnd.bounded(prodotti), g, g.toString("dd/MM/yyyy")});
    }
    return out;
  };
  const auto recenti = estrai(recente, fine);
  const auto vecchie = estrai(inizio, recente.addDays(-1));
  const auto tutte = estrai(inizio, fine);
  std::printf("%d richieste per gruppo\n", ricerche);
  std::vector<pavimento::Riga> tab = {confronto("value at a date in the products database, per request", recenti),
                                      confronto("value at a date in a pack (000..007), per request", vecchie),
                                      confronto("value at any date of the ten years, per request", tutte)};

  // The portfolio of 200 positions, at 50 dates.
  std::vector<QDate> date;
  for (int i = 0; i < 50; ++i)
    date.push_back(inizio.addDays(400 + i * (static_cast<int>(inizio.daysTo(fine)) - 400) / 50));
  pavimento::Lettura portafoglio;
  for (const QDate& g : date) benchufficio::letturaValutazione(portafoglio, 1, g);
  double totale = 0;
  int posizioni = 0;
  const auto t = pavimento::aTurni(3, {[&] {
                                         for (const QDate& g : date) {
                                           totale += engine::valorePortafoglioAllaData(1, g.toString("dd/MM/yyyy"));
                                           posizioni = engine::state().numRigheMatrice;
                                         }
                                       },
                                       [&] { portafoglio.nuda(); }, [&] { portafoglio.pavimento(); }});
  const double n = static_cast<double>(date.size());
  tab.push_back({"valorePortafoglioAllaData, 200 positions, per date", t[0] / n, t[1] / n, t[2] / n});
  for (const pavimento::Riga& r : rendimenti(fine)) tab.push_back(r);
  pavimento::tabella(QString("Valuation engine, %1 products over %2 years").arg(prodotti).arg(anni), tab);
  std::printf("\n(controllo: %.2f, classi %d)\nMemoria massima: %ld MB\n", totale, posizioni, rssMassimo());
  db::closeAll();
  return 0;
}
