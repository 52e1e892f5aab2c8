// Analysis benchmark: the products held analysis (`Anaprod`'s run, every state) over 3,000
// portfolios and 200,000 movements, beside the bare ordered SELECT of the movements plus one
// valuation of each listed product; and the search of 1,000 dividends, beside the bare reads it
// stands on (the dividends, each product's movements and its dividend movements).
//
//   analysis_bench [products=200] [years=10] [runs=5] [folder]
//
// It stands on the engine benchmark's office (its products and values) and adds the portfolios,
// the movements and the dividends. Today is 29/12/2023, the office's last day of values.
#include <QApplication>
#include <QElapsedTimer>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>

#include "app/Registration.h"
#include "bench/engine/Ufficio.h"
#include "engine/Movimenti.h"
#include "engine/Valori.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "products/analysis/Analisi.h"
#include "products/analysis/Dividendi.h"
#include "shell/Databases.h"
#include "shell/Oggi.h"

namespace {

using benchufficio::esegui;
using benchufficio::mediana;

const QDate kOggi(2023, 12, 29);
constexpr int kPortafogli = 3000, kMovimenti = 200000, kDividendi = 1000;

// The medians in milliseconds of `runs` runs of each way, timed in turns after one run of each
// that is not counted, so that a change in the machine's load weighs on both.
std::pair<double, double> medianeATurno(int runs, const std::function<void()>& a, const std::function<void()>& b) {
  a();
  b();
  std::vector<double> ta, tb;
  QElapsedTimer timer;
  for (int i = 0; i < runs; ++i) {
    timer.start();
    a();
    ta.push_back(timer.nsecsElapsed() / 1e6);
    timer.start();
    b();
    tb.push_back(timer.nsecsElapsed() / 1e6);
  }
  std::sort(ta.begin(), ta.end());
  std::sort(tb.begin(), tb.end());
  return {ta[ta.size() / 2], tb[tb.size() / 2]};
}

void prepara(int prodotti) {
  const QString m = shell::cnDbBrixo;
  if (db::Connection(m).scalar("SELECT count(*) FROM ProdottiMovimenti").toInt() < kMovimenti) {
    esegui(m, "BEGIN");
    for (int p = 2; p <= kPortafogli + 1; ++p)
      esegui(m, "INSERT OR IGNORE INTO Portafogli (codPort, titoloPort, stato) VALUES (?, ?, 1)",
             {p, QString("Portafoglio %1").arg(p)});
    // Each movement on one of its portfolio's products: about 67 per portfolio, spread over two
    // years, some selling out.
    for (int i = 0; i < kMovimenti; ++i) {
      const int port = 2 + i % kPortafogli;
      const int prod = 1 + (i / kPortafogli * 13 + port * 7) % prodotti;
      const QDate g = kOggi.addDays(-(i % 700));
      const double dopo = i % 11 == 0 ? 0 : 10 + i % 50;
      esegui(m, "INSERT INTO ProdottiMovimenti (datope, codPort, codprod, importo, quote, cedDiv, quoteDopoOp, "
                "valoreDopoOp) VALUES (?, ?, ?, 0, 0, 0, ?, 0)",
             {text::toIso(g), port, prod, dopo});
    }
    esegui(m, "COMMIT");
  }
  const QString p = shell::cnProdotti;
  if (db::Connection(p).scalar("SELECT count(*) FROM Dividendi").toInt() < kDividendi) {
    esegui(p, "BEGIN");
    for (int i = 0; i < kDividendi; ++i)
      esegui(p, "INSERT INTO Dividendi (key, dataPagamento, valore, valuta) VALUES (?, ?, 0.5, 'EUR')",
             {1 + i % prodotti, text::toIso(kOggi.addDays(-(i * 7) % 700))});
    esegui(p, "COMMIT");
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app::registerAll();
  QTemporaryDir temporanea;
  const benchufficio::Argomenti a = benchufficio::apriDaArgomenti(
      app.arguments(), 200, 5, "analysis_bench [products=200] [years=10] [runs=5] [folder]", temporanea.path());
  shell::impostaOggi(kOggi);
  prepara(a.prodotti);
  const QString oggi = text::toDisplay(kOggi);

  // 1. The analysis over every portfolio, beside the ordered SELECT and one valuation a product.
  std::vector<qint64> listati;
  const double analisi = mediana(a.runs, [&] {
    const products::analysis::EsitoAnalisi es = products::analysis::calcolaAnalisi(kOggi, 0, 14);
    listati.clear();
    for (const QStringList& r : es.righe) listati.push_back(r[1].toLongLong());
  });
  const double nuda = mediana(a.runs, [&] {
    const db::ReadScope letture({shell::cnDbBrixo, shell::cnProdotti});
    benchufficio::letturaNuda("SELECT codprod, codport, quoteDopoOp FROM ProdottiMovimenti WHERE datope <= ? "
                              "ORDER BY codprod, codport, datope DESC, key DESC",
                              {text::toIso(kOggi)});
    for (qint64 k : listati) engine::valoreProdottoAllaData(k, oggi, QString());
  });
  std::printf("analysis (%d portfolios, %d movements, %zu listed): %.1f ms; bare SELECT + valuations %.1f ms; "
              "ratio %.2f (goal 1.3)\n",
              kPortafogli, kMovimenti, listati.size(), analisi, nuda, analisi / nuda);

  // 2. The dividend search over every dividend, beside the bare reads it stands on, in turns.
  products::analysis::FiltroDividendi f;
  f.da = kOggi.addDays(-700);
  f.a = kOggi;
  f.esegui = products::analysis::Esecuzione::Tutti;
  size_t righe = 0;
  const auto cerca = [&] {
    std::vector<QStringList> r;
    products::analysis::cercaDividendi(f, r);
    righe = r.size();
  };
  // The bare reads the search stands on: the dividends, then for each product its movements up
  // to its latest payment date (by portfolio, newest first) and its dividend movements
  // from 5 days before its earliest payment date to 20 days after its latest.
  struct Prodotto {
    qint64 key;
    QString prima, ultima;
  };
  size_t nDividendi = 0;
  const auto leggiNudo = [&] {
    const db::ReadScope letture({shell::cnDbBrixo, shell::cnProdotti});
    std::vector<Prodotto> prodotti;
    nDividendi = benchufficio::letturaNuda(
        "SELECT key, dataPagamento, valore, valuta FROM Dividendi WHERE dataPagamento >= ? AND dataPagamento <= ? "
        "ORDER BY key, dataPagamento DESC",
        {text::toIso(f.da), text::toIso(f.a)}, shell::cnProdotti, [&](const QSqlRecord& r) {
          const qint64 key = r.value(0).toLongLong();
          const QString data = r.value(1).toString();
          if (prodotti.empty() || prodotti.back().key != key) prodotti.push_back({key, data, data});
          prodotti.back().prima = data;  // later dates first
          return true;
        });
    for (const Prodotto& p : prodotti) {
      benchufficio::letturaNuda("SELECT codport, datope, quoteDopoOp, quoteDopoOp > 0 FROM ProdottiMovimenti "
                                "WHERE codprod = ? AND datope <= ? ORDER BY codport, datope DESC, key DESC",
                                {p.key, p.ultima});
      benchufficio::letturaNuda("SELECT codPort, datope FROM ProdottiMovimenti WHERE codprod = ? AND cedDiv = 2 "
                                "AND datope >= ? AND datope <= ? ORDER BY codPort, datope",
                                {p.key, text::toIso(text::fromIso(p.prima).addDays(-5)),
                                 text::toIso(text::fromIso(p.ultima).addDays(20))});
    }
  };
  const auto [ricerca, nudaDividendi] = medianeATurno(a.runs, cerca, leggiNudo);
  std::printf("dividend search (%zu dividends, %zu rows): %.1f ms; bare reads %.1f ms; ratio %.2f (goal 1.5)\n",
              nDividendi, righe, ricerca, nudaDividendi, ricerca / nudaDividendi);
  return 0;
}
