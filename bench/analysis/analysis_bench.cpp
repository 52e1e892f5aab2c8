// Analysis benchmark: the products held analysis (`Anaprod`'s run, every state) over 3,000
// portfolios and 200,000 movements, beside the ordered SELECT of the movements plus the value
// reads of each listed product; and the search of 1,000 dividends (its rows as it lists them, and
// made into the grid's texts), beside the reads it stands on (the dividends, each product's
// movements and its dividend movements); the reads bare and as the floor
// (bench/engine/Pavimento.h), the ways of each work in turns. Each work is also timed in its
// window as its user sees it (bench/engine/Vista.h): `Anaprod` shown and "Ricerca" clicked, and
// `dividendiElabora` shown with the same filter and "Anteprima" clicked, each with the progress
// its window shows, until painted and idle.
//
//   analysis_bench [products=200] [years=10] [runs=5] [folder]
//
// It stands on the engine benchmark's office (its products and values) and adds the portfolios,
// the movements and the dividends. Today is 29/12/2023, the office's last day of values.
#include <QTemporaryDir>
#include <cstdio>

#include "app/Registration.h"
#include "bench/engine/Ufficio.h"
#include "bench/engine/Vista.h"
#include "engine/Movimenti.h"
#include "engine/Valori.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "products/analysis/Analisi.h"
#include "products/analysis/Dividendi.h"
#include "shell/Databases.h"
#include "shell/Oggi.h"

namespace {

using benchufficio::esegui;

const QDate kOggi(2023, 12, 29);
constexpr int kPortafogli = 3000, kMovimenti = 200000, kDividendi = 1000;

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
  pavimento::Applicazione app(argc, argv);
  app::registerAll();
  QTemporaryDir temporanea;
  const benchufficio::Argomenti a = benchufficio::apriDaArgomenti(
      app.arguments(), 200, 5, "analysis_bench [products=200] [years=10] [runs=5] [folder]", temporanea.path());
  shell::impostaOggi(kOggi);
  prepara(a.prodotti);
  const QString oggi = text::toDisplay(kOggi);

  // 1. The analysis over every portfolio, beside the ordered SELECT and the value reads of each
  // listed product.
  std::vector<qint64> listati;
  const auto analisi = [&] {
    const products::analysis::EsitoAnalisi es = products::analysis::calcolaAnalisi(kOggi, 0, 14);
    listati.clear();
    for (const QStringList& r : es.righe) listati.push_back(r[1].toLongLong());
  };
  analisi();
  pavimento::Lettura lettureAnalisi;
  lettureAnalisi.passo(shell::cnDbBrixo,
                       "SELECT codprod, codport, quoteDopoOp FROM ProdottiMovimenti WHERE datope <= ? "
                       "ORDER BY codprod, codport, datope DESC, key DESC",
                       {kOggi});
  for (qint64 k : listati) benchufficio::letturaValore(lettureAnalisi, k, kOggi);
  QWidget* anaprod = pavimento::mostra("Anaprod");
  forms::setControlText(anaprod, "dtpDataRif", oggi);
  forms::setControlText(anaprod, "cbStato", "TUTTI");
  forms::setControlText(anaprod, "txtNumero", "14");
  const auto t1 = pavimento::aTurni(a.runs, {analisi, [&] { pavimento::clicca(anaprod, "SSCommand1"); }}, lettureAnalisi);
  const int righeAnaprod = anaprod->findChild<grid::FlexGrid*>("gridprodo")->Rows() - 1;
  if (righeAnaprod != static_cast<int>(listati.size()))
    std::printf("  (mismatch: %zu products from the service, %d in the window)\n", listati.size(), righeAnaprod);
  const QString analisiNome = QString("products-held analysis (%1 listed)").arg(listati.size());
  std::vector<pavimento::Riga> disegni = {
      pavimento::rigaDisegno(analisiNome + ", Anaprod", anaprod, a.runs, lettureAnalisi)};
  pavimento::Riga vistaAnaprod = pavimento::rigaVista(analisiNome + ": Anaprod's \"Ricerca\"", t1[1], t1[2], t1[3]);
  pavimento::conMinimo(vistaAnaprod, disegni.back());

  // 2. The dividend search over every dividend, beside the reads it stands on: the dividends, then
  // for each product its movements up to its latest payment date (ordered by portfolio, date and
  // key, newest first) and its dividend movements from 5 days before its earliest payment date to 20 days after
  // its latest.
  products::analysis::FiltroDividendi f;
  f.da = kOggi.addDays(-700);
  f.a = kOggi;
  f.esegui = products::analysis::Esecuzione::Tutti;
  size_t righe = 0;
  const auto cerca = [&] {
    products::analysis::ElencoDividendi r;
    products::analysis::cercaDividendi(f, r);
    righe = r.size();
  };
  // The same search with its rows made into texts, as the window hands them to its grid.
  const auto cercaTesti = [&] {
    std::vector<QStringList> r;
    products::analysis::cercaDividendi(f, r);
    righe = r.size();
  };
  struct Prodotto {
    qint64 key;
    QDate prima, ultima;
  };
  const QString dividendi =
      "SELECT key, dataPagamento, valore, valuta FROM Dividendi WHERE dataPagamento >= ? AND dataPagamento <= ? "
      "ORDER BY key, dataPagamento DESC";
  pavimento::Lettura lettureDividendi;
  lettureDividendi.passo(shell::cnProdotti, dividendi, {f.da, f.a});
  std::vector<Prodotto> prodotti;
  const std::vector<QVariantList> letti = pavimento::righe(shell::cnProdotti, dividendi, {f.da, f.a});
  for (const QVariantList& r : letti) {
    const qint64 key = r[0].toLongLong();
    const QDate data = text::fromIso(r[1].toString());
    if (prodotti.empty() || prodotti.back().key != key) prodotti.push_back({key, data, data});
    prodotti.back().prima = data;  // later dates first
  }
  for (const Prodotto& p : prodotti) {
    lettureDividendi.passo(shell::cnDbBrixo,
                           "SELECT codport, datope, quoteDopoOp, quoteDopoOp > 0 FROM ProdottiMovimenti "
                           "WHERE codprod = ? AND datope <= ? ORDER BY codport, datope DESC, key DESC",
                           {p.key, p.ultima});
    lettureDividendi.passo(shell::cnDbBrixo,
                           "SELECT codPort, datope FROM ProdottiMovimenti WHERE codprod = ? AND cedDiv = 2 "
                           "AND datope >= ? AND datope <= ? ORDER BY codPort, datope",
                           {p.key, p.prima.addDays(-5), p.ultima.addDays(20)});
  }
  QWidget* finestraDividendi = pavimento::mostra("dividendiElabora");
  forms::setControlText(finestraDividendi, "dtpDataDA", text::toDisplay(f.da));
  forms::setControlText(finestraDividendi, "dtpDataA", text::toDisplay(f.a));
  forms::setControlText(finestraDividendi, "cbStatoPort", "TUTTI");
  forms::setControlText(finestraDividendi, "optRitenuta_0", "1");
  forms::setControlText(finestraDividendi, "cbEsegui", "TUTTI");
  const auto t2 = pavimento::aTurni(
      a.runs, {cerca, [&] { pavimento::clicca(finestraDividendi, "SSC_AvviaAnteprima"); }, cercaTesti}, lettureDividendi);
  const int righeFinestra = finestraDividendi->findChild<grid::FlexGrid*>("gridRecordDiv")->Rows() - 1;
  if (righeFinestra != static_cast<int>(righe))
    std::printf("  (mismatch: %zu rows from the service, %d in the window)\n", righe, righeFinestra);
  const QString dividendiNome = QString("dividend search (%1 dividends, %2 rows)").arg(letti.size()).arg(righe);
  disegni.push_back(pavimento::rigaDisegno(dividendiNome + ", dividendiElabora", finestraDividendi, a.runs, lettureDividendi));
  pavimento::Riga vistaDividendi =
      pavimento::rigaVista(dividendiNome + ": dividendiElabora's \"Anteprima\"", t2[1], t2[3], t2[4]);
  pavimento::conMinimo(vistaDividendi, disegni.back());
  pavimento::tabella(
      QString("Products held analysis and dividend search, %1 portfolios, %2 movements")
          .arg(kPortafogli)
          .arg(kMovimenti),
      {{QString("products-held analysis (%1 listed)").arg(listati.size()), t1[0], t1[2], t1[3]},
       vistaAnaprod,
       {QString("dividend search (%1 dividends, %2 rows)").arg(letti.size()).arg(righe), t2[0], t2[3], t2[4]},
       {QString("dividend search (%1 dividends, %2 rows): its rows as the grid's texts").arg(letti.size()).arg(righe),
        t2[2], t2[3], t2[4]},
       vistaDividendi},
      "The service lines run without a window (no progress); the windows' lines are as seen, their progress on. The\n"
      "dividend search lists its rows as places in texts it shares; the line after it makes those rows into the\n"
      "texts of the grid's cells, as the window does before it fills its grid.");
  pavimento::tabella("The texts each window shows after its search, drawn bare", disegni, pavimento::kNotaDisegno);
  return 0;
}
