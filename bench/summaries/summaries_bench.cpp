// Benchmark of the portfolio inquiry and of the list of the portfolios holding a product, over
// the engine benchmarks' office (products with daily values) given 3,000 portfolios with their
// movements, side by side with what they stand on.
//
//   summaries_bench [products=1000] [years=10] [runs=3] [folder]
//
// The office: the engine benchmarks' products and values (bench/engine/Ufficio.h), portfolio 1
// with its 200 positions, and portfolios 2 to 3,000 laid out as bench/portfolios lays them out
// (states, typologies, advisors, banks), each buying four products in 2022 and selling part of
// one in 2023, with a capital and a charge in cash and two global values; every sixth portfolio
// (500 of them) also holds product 500.
// It times, the ways of each work in turns, each the median of `runs` rounds after one that is
// not counted:
//   - the inquiry's "Ricerca " on "Lista portafogli" with "TUTTI" at 29/12/2023 (every portfolio
//     listed with its figures), and the engine calls it makes, timed alone (the products' value
//     and their REG of every portfolio), beside the statements a search runs, bare and as the
//     floor (bench/engine/Pavimento.h): the portfolios listed, the last global value and cash
//     movement of every portfolio, the product movements of the listed portfolios up to the date
//     (256 portfolios a statement) with the asset class of the products moved, and the newest
//     value of each of those products in the file of the date and in the manual values (one
//     statement each for the whole list);
//   - `Anaporta` of product 500 opened as its opener opens it (its controls written, then shown:
//     its activation lists the holders and draws the all-portfolio chart), and its list alone,
//     beside the reads they stand on, bare and as the floor: the product's movements joined with
//     their portfolios, and the product's values over the chart's 16 months.
// The windows are timed as their user sees them (bench/engine/Vista.h): shown, clicked or
// opened, until painted and idle.
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "app/sample/Portafogli.h"
#include "bench/engine/Ufficio.h"
#include "bench/engine/Vista.h"
#include "clients/Register.h"
#include "engine/Comune.h"
#include "engine/Portafoglio.h"
#include "engine/Rendimenti.h"
#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "portfolios/Detentori.h"
#include "portfolios/Inquiry.h"
#include "portfolios/Register.h"
#include "shell/Databases.h"
#include "shell/Oggi.h"

namespace {

constexpr int kPortafogli = 3000;
constexpr qint64 kProdottoDiffuso = 500;
const QDate kData(2023, 12, 29);

void aggiungiPortafogli(int prodotti) {
  db::Connection cn(shell::cnDbBrixo);
  if (cn.scalar("SELECT count(*) FROM Portafogli").toInt() >= kPortafogli) return;
  std::printf("Portafogli: %d con i loro movimenti\n", kPortafogli);
  const char* cognomi[] = {"Rossi", "Russo", "Ferrari", "Esposito", "Bianchi", "Romano", "Colombo", "Ricci",
                           "Marino", "Greco", "Bruno", "Gallo", "Conti", "De Luca", "Mancini", "Costa"};
  const char* scopi[] = {"Dossier titoli", "Gestione prudente", "Fondo pensione", "Risparmio", "Conto deposito"};
  const int stati[] = {1, 1, 1, 1, 1, 1, 2, 3, 5, 6};
  db::Transaction tx(cn);
  cn.exec("INSERT OR IGNORE INTO Consulenti (cod, nome, seque) VALUES (2, 'Verdi Carla', 20)");
  sample::Portafogli pf(shell::cnDbBrixo);
  pf.banca({1, "Banca Popolare", "05034", 10});
  pf.banca({2, "Cassa Rurale", "08000", 20});
  pf.banca({3, "Banca Nazionale", "01005", 30});
  for (int p = 2; p <= kPortafogli; ++p) {
    sample::Scheda s;
    s.codPort = p;
    s.titoloPort = QString("%1 - %2 %3").arg(cognomi[p % 16], scopi[p % 5]).arg(p);
    s.oggetto = scopi[(p + 2) % 5];
    s.stato = stati[p % 10];
    s.tipologia = p % 4 + 1;
    s.consuTitolare = p % 2 + 1;
    s.bancaIst = p % 3 + 1;
    s.tipoGestione = p % 3;
    s.datapertura = QDate(2021, 1, 4).addDays(p % 300);
    s.dataStato = s.datapertura;
    pf.scheda(s);
    const QDate acquisto = QDate(2022, 3, 1).addDays(p % 200);
    std::vector<qint64> chiavi;
    for (int k = 0; k < 4; ++k) chiavi.push_back((p * 37 + k * 101) % (prodotti - 1) + 1);
    if (p % 6 == 0) chiavi.push_back(kProdottoDiffuso);
    for (size_t k = 0; k < chiavi.size(); ++k) {
      const double importo = 1000.0 * static_cast<double>(k + 1), quote = importo / 10;
      cn.exec("INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, quote, quoteDopoOp, valoreDopoOp) "
              "VALUES (?, ?, ?, ?, ?, ?, ?)",
              {p, chiavi[k], text::toIso(acquisto), importo, quote, quote, importo});
    }
    cn.exec("INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, quote, quoteDopoOp, valoreDopoOp) "
            "VALUES (?, ?, ?, -500, -50, 50, 500)",
            {p, chiavi[0], text::toIso(acquisto.addDays(300))});
    cn.exec("INSERT INTO Movimenti (codport, datope, importo, tipo) VALUES (?, ?, 20000, 0)",
            {p, text::toIso(acquisto.addDays(-10))});
    cn.exec("INSERT INTO Movimenti (codport, datope, importo, tipo) VALUES (?, ?, -35.5, 1)",
            {p, text::toIso(acquisto.addDays(90))});
    for (int y : {2022, 2023})
      cn.exec("INSERT INTO Deptito (codport, datadep, valore) VALUES (?, ?, ?)",
              {p, text::toIso(QDate(y, 6, 30)), 19000.0 + p % 1000});
  }
  tx.commit();
}

}  // namespace

int main(int argc, char** argv) {
  pavimento::Applicazione app(argc, argv);
  QTemporaryDir tmp;
  const benchufficio::Argomenti g = benchufficio::apriDaArgomenti(
      app.arguments(), 1000, 3, "uso: summaries_bench [prodotti>=1000] [anni>=9] [runs] [cartella]", tmp.path());
  aggiungiPortafogli(g.prodotti);
  clients::registerForms();
  portfolios::registerForms();
  benchufficio::SempreSi si;
  ui::setPrompter(&si);

  std::printf("\nproducts: %d, years: %d, portfolios: %d, runs: %d (median, ms)\n", g.prodotti, g.anni, kPortafogli,
              g.runs);

  // ---- the inquiry ----------------------------------------------------------------------------
  const QString data = text::toDisplay(kData);
  const std::vector<portfolios::PortafoglioInquiry> scelti = portfolios::selezionaPortafogli({});
  std::vector<qint64> codici;
  for (const portfolios::PortafoglioInquiry& p : scelti) codici.push_back(p.codPort);
  pavimento::Lettura inquiry;
  // The statements of a search, as it runs them: the portfolios listed, the last global value
  // and the last cash movement of every portfolio, the product movements of the listed
  // portfolios up to the date (256 portfolios a statement) with the asset class of the products
  // they moved (256 products a statement), and the newest value of each of those products in the
  // file of the date and in the manual values (one statement each for them all).
  inquiry.passo(shell::cnDbBrixo,
                "SELECT p.codPort, p.titoloPort, p.oggetto, p.datapertura, p.dataStato, t.descr AS descrTipologia, "
                "t.codTipologia AS trovata, s.descr AS descrStato "
                "FROM Portafogli p LEFT JOIN Tipologie t ON t.codTipologia = p.tipologia "
                "LEFT JOIN StatoPort s ON s.codStato = p.stato "
                "WHERE substr(coalesce(p.titoloPort, ''), 1, 1) COLLATE NOCASE BETWEEN ? AND ? "
                "ORDER BY p.titoloPort, p.codPort",
                {"a", "zzzz"});
  inquiry.passo(shell::cnDbBrixo, "SELECT codport, datadep, valore FROM Deptito ORDER BY codport, datadep DESC, keydep DESC");
  inquiry.passo(shell::cnDbBrixo,
                "SELECT codport, datope, importo FROM Movimenti WHERE datope <= ? ORDER BY codport, datope DESC, keyMov DESC",
                {shell::oggi()});
  std::sort(codici.begin(), codici.end());
  std::vector<qint64> prodotti;
  engine::detail::perChiavi(codici, [&](const QString& elenco, QVariantList& parametri) {
    parametri << kData;
    const QString sql = "SELECT codport, codprod, datope, quoteDopoOp, valoreDopoOp, importo FROM ProdottiMovimenti "
                        "WHERE codport IN (" + elenco + ") AND datope <= ? ORDER BY codport, datope, key";
    inquiry.passo(shell::cnDbBrixo, sql, parametri);
    for (const QVariantList& r : pavimento::righe(shell::cnDbBrixo, sql, parametri)) prodotti.push_back(r[1].toLongLong());
  });
  std::sort(prodotti.begin(), prodotti.end());
  prodotti.erase(std::unique(prodotti.begin(), prodotti.end()), prodotti.end());
  engine::detail::perChiavi(prodotti, [&](const QString& elenco, QVariantList& parametri) {
    inquiry.passo(shell::cnDbBrixo, "SELECT key, codTipoCLI FROM InfoProdotti WHERE key IN (" + elenco + ") ORDER BY rowid",
                  parametri);
  });
  for (const bool manuali : {false, true}) {
    const QString tabella = manuali ? "ValoriProdPers" : "ValoriProdotti";
    QVariantList perChiave;
    const QString chiavi = engine::detail::elencoChiavi(prodotti, 0, prodotti.size(), "(?)", perChiave);
    inquiry.passo(manuali ? QString(shell::cnDbBrixo) : benchufficio::fileDeiValori(kData),
                  "WITH k(key) AS (VALUES " + chiavi + ") SELECT k.key, v.data, v.valore FROM k JOIN " + tabella +
                      " v ON v.rowid = (SELECT rowid FROM " + tabella + " WHERE key = k.key AND data <= ? ORDER BY data DESC" +
                      (manuali ? ", rowid DESC" : "") + " LIMIT 1)",
                  perChiave + QVariantList{kData});
  }
  const auto motore = [&] {
    portfolios::ValutazioneLista lista(scelti, kData);  // as the list values its rows
    for (const portfolios::PortafoglioInquiry& p : scelti) {
      portfolios::ValutazioneLista::Uso uso(lista);
      const double v = engine::valoreProdottiPortafoglio(p.codPort, data);
      if (v != 0) {
        engine::state().RisultatiRendimento.numeriRendimento = 0;
        engine::regProdottiPortafoglio(v, p.codPort, data);
      }
    }
  };
  QWidget* inq = pavimento::mostra("inqusce");
  inq->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(0);
  inq->findChild<QDateEdit*>("dtpDataValorizzazione")->setDate(kData);
  const auto t1 = pavimento::aTurni(
      g.runs, {[&] { pavimento::clicca(inq, "ric"); }, motore, [&] { inquiry.nuda(); }, [&] { inquiry.pavimento(); }});
  const int elencati = inq->findChild<grid::FlexGrid*>("gridListaPort")->Rows() - 1;
  const QString tutti = QString("inquiry \"TUTTI\" (%1 portfolios)").arg(elencati);
  const pavimento::Riga disegnoInq = pavimento::rigaDisegno(tutti, inq, g.runs, inquiry);
  pavimento::Riga vistaInq = pavimento::rigaVista(tutti + ": \"Ricerca \" with the list filled", t1[0], t1[2], t1[3]);
  pavimento::conMinimo(vistaInq, disegnoInq);

  // ---- the portfolios holding a product -----------------------------------------------------------
  pavimento::Lettura detentori;
  // The list's statement as elencaDetentori runs it: each movement's units too (the chart's), up
  // to today when that is later than the date.
  detentori.passo(shell::cnDbBrixo,
                  "SELECT m.codport, m.datope, m.quoteDopoOp, p.codPort, p.titoloPort, p.oggetto, p.stato, m.key, m.quote "
                  "FROM ProdottiMovimenti m LEFT JOIN Portafogli p ON p.codPort = m.codport "
                  "WHERE m.codprod = ? AND m.datope <= ? ORDER BY m.codport, m.datope DESC, m.key DESC",
                  {kProdottoDiffuso, std::max(kData, shell::oggi())});
  pavimento::Lettura conGrafico = detentori;
  benchufficio::letturaValori(conGrafico, kProdottoDiffuso, kData.addMonths(-16), kData);
  qint64 righe = 0;
  size_t elencoDetentori = 0;
  // Its opener writes the product, its unit value, the state and the date, then shows it.
  const auto perIlProdotto = [&](qint64 prodotto) {
    return [&data, prodotto] {
      forms::unload("Anaporta");
      QWidget* ana = forms::load("Anaporta");
      forms::setControlText(ana, "codprod", QString::number(prodotto));
      forms::setControlText(ana, "valProdo", "10");
      forms::setControlText(ana, "txtCodStato", "0");
      forms::setControlText(ana, "dataRif", data);
    };
  };
  const auto apriAnaporta = perIlProdotto(kProdottoDiffuso);
  const auto t2 = pavimento::aTurni(
      g.runs * 10,
      {{[&] { pavimento::gesto([] { forms::show("Anaporta"); }); }, apriAnaporta},
       [&] { elencoDetentori = portfolios::elencaDetentori(kProdottoDiffuso, kData, 0, 10.0).righe.size(); },
       [&] { conGrafico.nuda(); }, [&] { conGrafico.pavimento(); }, [&] { righe = detentori.nuda(); },
       [&] { detentori.pavimento(); }});
  const QString ana500 =
      QString("Anaporta of product 500 (%1 movements, %2 portfolios)").arg(righe).arg(elencoDetentori);
  const pavimento::Riga disegno = pavimento::rigaDisegno(ana500, forms::loaded("Anaporta"), g.runs * 10, conGrafico);
  // The same window opened for a product no portfolio holds (it says so): what opening it costs
  // without its rows and chart.
  const auto tv = pavimento::aTurni(
      g.runs * 10, {{[&] { pavimento::gesto([] { forms::show("Anaporta"); }); }, perIlProdotto(999999)}}, conGrafico);
  pavimento::Riga vistaAna = pavimento::rigaVista(ana500 + ": opened, activated, list and chart", t2[0], t2[2], t2[3]);
  pavimento::conMinimo(vistaAna, disegno, tv[0]);
  pavimento::tabella(
      QString("Portfolio inquiry and the portfolios holding a product, %1 portfolios").arg(kPortafogli),
      {vistaInq,
       {QString("inquiry \"TUTTI\" (%1 portfolios): the engine calls alone").arg(elencati), t1[1], t1[2], t1[3]},
       vistaAna,
       {ana500 + ": the list's rows (elencaDetentori)", t2[1], t2[4], t2[5]}},
      "Floors: the inquiry's, the portfolios listed, the last global value and cash movement of every portfolio, "
      "the product movements of the listed portfolios up to the date (256 portfolios a statement) with the asset "
      "class of the products moved, and the newest value of each of those products in the file of the date and in "
      "the manual values (one statement each for all); Anaporta's, its movements "
      "joined with their portfolios and (for the view) the product's values over the chart's 16 months.");
  pavimento::tabella(QString("The texts the inquiry shows after \"Ricerca \" (median of %1 runs) and Anaporta's list "
                             "once opened, drawn bare; Anaporta opened with no rows (median of %2 runs)")
                         .arg(g.runs)
                         .arg(g.runs * 10),
                     {disegnoInq, disegno, {ana500 + ": the window opened for a product no portfolio holds", tv[0], tv[1], tv[2]}},
                     QString(pavimento::kNotaDisegno) + pavimento::kNotaVuota);
  ui::setPrompter(nullptr);
  return 0;
}
