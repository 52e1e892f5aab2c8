// Global return benchmark: "Elabora MWRR" of the global return view, the automatic weekly REG
// (15 weeks) and the product return view ("Visualizza ed Elabora" on one product of 200
// movements) of a "Totale" portfolio of 10,000 cash and 10,000 product movements over ten
// years with 500 stored values. Then "Componi" of the composition view on the 200 positions of
// portfolio 1 and "Elabora" of the performance view on portfolio 4, and "Elabora TWRR" of the
// global return view (the TWRR window opened with its table). Each view is timed as its user
// sees it (bench/engine/Vista.h: shown, its button clicked, until painted and idle) beside its
// computation made alone with no window (the same service calls the view makes, or for the
// product return view the same engine calls) and beside the reads that computation stands on,
// bare and as the floor (bench/engine/Pavimento.h), the ways of each work in turns.
//
// The reads of a computation are the statements its engine calls run, with the same parameters,
// each column of each row read and nothing computed: the value of a product at a date is its
// file's newest value and its newest manual value on or before the date.
//
//   returns_bench [products=500] [years=10] [runs=5] [folder]
//
// It lays out bench/engine's office (products with a value on every weekday), then portfolio
// 4: 10,000 product movements of 50 products, 10,000 cash movements on 500 weekly dates, a
// value stored on each of those dates, and the days of the daily updates of the last three
// weeks. Each figure is the median of `runs` rounds, after one round that is not counted.
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/Registration.h"
#include "bench/engine/Ufficio.h"
#include "bench/engine/Vista.h"
#include "engine/Capitale.h"
#include "engine/Comune.h"
#include "engine/Formule.h"
#include "engine/Movimenti.h"
#include "engine/Obbligazioni.h"
#include "engine/Portafoglio.h"
#include "engine/PrezziMedi.h"
#include "engine/Rendimenti.h"
#include "engine/Riferimenti.h"
#include "engine/Serie.h"
#include "engine/State.h"
#include "engine/Twrr.h"
#include "engine/Valori.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "returns/Composizione.h"
#include "returns/RegAuto.h"
#include "returns/RegValori.h"
#include "returns/SerieVarianza.h"
#include "returns/State.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace {

constexpr qint64 kPortafoglio = 4;
// Portfolio 4's movements again with a single stored value, on the day of the last values
// (29/12/2023, the reference date of its view): its TWRR values the products at every cash date
// before it.
constexpr qint64 kPortafoglioProdotti = 5;

void generaPortafoglio(const QString& programma, const QString& dati, int prodotti, int anni) {
  db::Connection main = db::open("genera-globale", QDir(dati).filePath("dbBrixo.mdb"));
  if (main.first("SELECT 1 FROM Portafogli WHERE codPort = ?", {kPortafoglio})) {
    db::close(main.name());
    return;
  }
  const QDate inizio(2024 - anni, 1, 2);
  const qint64 giorni = inizio.daysTo(QDate(2023, 12, 29));
  benchufficio::esegui(main.name(), "BEGIN");
  main.exec("INSERT INTO Portafogli (codPort, titoloPort, stato, tipoGestione, datapertura, tipologia, consuTitolare) "
            "VALUES (?, 'Globale', 1, 2, ?, 0, 0)",
            {kPortafoglio, inizio});
  std::vector<double> quote(50, 0);
  for (int i = 0; i < 10000; ++i) {
    const int p = i % 50;
    const bool acquisto = (i / 50) % 2 == 0;
    const double q = acquisto ? 10 : -5;
    quote[p] += q;
    main.exec("INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, quote, quoteDopoOp, valoreDopoOp) "
              "VALUES (?, ?, ?, ?, ?, ?, ?)",
              {kPortafoglio, 1 + p * (prodotti / 50), inizio.addDays(i * giorni / 10000),
               acquisto ? 100.0 + i % 37 : -(50.0 + i % 19), q, quote[p], quote[p] * 10});
  }
  double saldo = 0;
  for (int i = 0; i < 10000; ++i) {
    const QDate data = inizio.addDays(7 * (i / 20));
    const double importo = i % 7 == 6 ? -500.0 : 1000.0;
    saldo += importo;
    main.exec("INSERT INTO Movimenti (codport, datope, importo, tipo, descri) VALUES (?, ?, ?, 0, ' ')",
              {kPortafoglio, data, importo});
    if (i % 20 == 19)
      main.exec("INSERT INTO Deptito (codport, datadep, valore) VALUES (?, ?, ?)",
                {kPortafoglio, data, saldo * (1 + (i / 20) * 0.0004)});
  }
  benchufficio::esegui(main.name(), "COMMIT");
  db::close(main.name());
  db::Connection prod = db::open("genera-aggday", QDir(programma).filePath("Prodotti.mdb"));
  for (QDate d(2023, 12, 8); d <= QDate(2023, 12, 29); d = d.addDays(1))
    if (d.dayOfWeek() < 6) prod.exec("INSERT INTO AggDay (data) VALUES (?)", {d});
  db::close(prod.name());
}

void generaPortafoglioProdotti(const QString& dati) {
  db::Connection main = db::open("genera-prodotti", QDir(dati).filePath("dbBrixo.mdb"));
  if (!main.first("SELECT 1 FROM Portafogli WHERE codPort = ?", {kPortafoglioProdotti})) {
    const QVariantList da = {kPortafoglioProdotti, kPortafoglio};
    benchufficio::esegui(main.name(), "BEGIN");
    main.exec("INSERT INTO Portafogli (codPort, titoloPort, stato, tipoGestione, datapertura, tipologia, consuTitolare) "
              "SELECT ?, 'Globale prodotti', stato, tipoGestione, datapertura, tipologia, consuTitolare FROM Portafogli "
              "WHERE codPort = ?",
              da);
    main.exec("INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, quote, quoteDopoOp, valoreDopoOp) "
              "SELECT ?, codprod, datope, importo, quote, quoteDopoOp, valoreDopoOp FROM ProdottiMovimenti "
              "WHERE codport = ? ORDER BY key",
              da);
    main.exec("INSERT INTO Movimenti (codport, datope, importo, tipo, descri) "
              "SELECT ?, datope, importo, tipo, descri FROM Movimenti WHERE codport = ? ORDER BY keyMov",
              da);
    main.exec("INSERT INTO Deptito (codport, datadep, valore) SELECT ?, '2023-12-29', valore FROM Deptito "
              "WHERE codport = ? ORDER BY datadep DESC LIMIT 1",
              da);
    benchufficio::esegui(main.name(), "COMMIT");
  }
  db::close(main.name());
}

QString testo(const QDate& d) { return text::toDisplay(d); }

// ---- the reads ------------------------------------------------------------------------------------

// The product flows a portfolio's REG reads up to a date.
void letturaFlussiProdotti(pavimento::Lettura& l, qint64 cod, const QDate& d) {
  l.passo(shell::cnDbBrixo,
          "SELECT datope, importo FROM ProdottiMovimenti WHERE codport = ? AND datope <= ? ORDER BY datope, key",
          {cod, d});
}

// The cash of a portfolio at a date: the sums of its cash and of its product movements.
void letturaLiquidita(pavimento::Lettura& l, qint64 cod, const QDate& d) {
  l.passo(shell::cnDbBrixo, "SELECT total(importo) FROM Movimenti WHERE codport = ? AND datope <= ?", {cod, d});
  l.passo(shell::cnDbBrixo, "SELECT total(importo) FROM ProdottiMovimenti WHERE codport = ? AND datope <= ?", {cod, d});
}

}  // namespace

int main(int argc, char** argv) {
  pavimento::Applicazione app(argc, argv);
  const QStringList a = app.arguments();
  const int prodotti = a.size() > 1 ? a[1].toInt() : 500;
  const int anni = a.size() > 2 ? a[2].toInt() : 10;
  const int runs = a.size() > 3 ? a[3].toInt() : 5;
  if (prodotti < 50 || anni < 9 || runs < 1) benchufficio::muori("uso: returns_bench [prodotti>=50] [anni>=9] [runs] [cartella]");
  QTemporaryDir tmp;
  const QString cartella = a.size() > 4 ? a[4] : tmp.path();
  const QString programma = QDir(cartella).filePath("Brixo"), dati = QDir(cartella).filePath("Dati");
  if (!QFileInfo::exists(QDir(dati).filePath("dbBrixo.mdb"))) {
    std::printf("Generazione: %d prodotti, %d anni di valori giornalieri in %s\n", prodotti, anni, qPrintable(cartella));
    benchufficio::genera(programma, dati, prodotti, anni);
  }
  generaPortafoglio(programma, dati, prodotti, anni);
  generaPortafoglioProdotti(dati);
  shell::state().percorsoProgramma = programma + "/";
  benchufficio::apri(programma, dati);
  app::registerAll();
  benchufficio::SempreSi si;
  ui::setPrompter(&si);
  shell::state().nomeUfficio = "Benchmark";
  const QDate fine(2023, 12, 29);  // a Friday; the product values end there
  shell::impostaOggi(fine);
  shell::state().ultDataAggProdotti = testo(fine);
  const QString cod = QString::number(kPortafoglio);

  std::vector<pavimento::Riga> tabella;
  // The view, the computation alone and the two ways of its reads, in turns, as two lines.
  const auto inTurni = [&](const QString& nome, const QString& vista, const pavimento::Modo& finestra,
                           const pavimento::Modo& calcolo, const pavimento::Lettura& l) {
    const auto t = pavimento::aTurni(runs, {finestra, calcolo, [&] { l.nuda(); }, [&] { l.pavimento(); }});
    tabella.push_back(pavimento::rigaVista(nome + ": the view (" + vista + ")", t[0], t[2], t[3]));
    tabella.push_back({nome + ": the computation alone", t[1], t[2], t[3]});
  };

  // ---- "Elabora MWRR" --------------------------------------------------------------------------
  QWidget* vista = pavimento::mostra("Deptito");
  shell::ShellState& s = shell::state();
  // A portfolio loaded into the view as the portfolio picker hands it over.
  const auto carica = [&](const QString& codice, const QString& titolo) {
    s.flagNavigazione = 1;
    s.codPortScelto = codice;
    s.titoloPortScelto = titolo;
    forms::setControlText(vista, "codeban", codice);
    forms::setControlText(vista, "Bancapar", titolo);
    pavimento::gesto([&] { forms::call(vista, "Command2_Click"); });
  };
  carica(cod, "Globale");

  // The same computation alone, as the view runs it with no window: the stored rows, the weekly
  // rows and the update days, then the figures of every row.
  const QDate apertura = text::parseDate(s.valoreRitorno);
  const int settimane = static_cast<int>(text::val(forms::controlText(vista, "txtNumero")));
  std::vector<returns::RigaValore> righeMwrr;
  const auto mwrr = [&] {
    std::vector<returns::RigaValore> righe = returns::righeMemorizzate(kPortafoglio);
    const auto settimanali = returns::righeSettimanali(kPortafoglio, settimane, fine, apertura);
    righe.insert(righe.end(), settimanali.begin(), settimanali.end());
    const auto giornaliere = returns::righeGiornaliere(kPortafoglio, fine, fine);
    righe.insert(righe.end(), giornaliere.begin(), giornaliere.end());
    returns::ordinaRighe(righe);
    returns::calcolaREGValori(kPortafoglio, righe, apertura);
    righeMwrr = std::move(righe);
  };
  mwrr();
  // Its reads: the stored values, the valuation and cash of each automatic row, the update days,
  // and for every row in date order the cash flows of its period and the cash at its date.
  pavimento::Lettura lettureMwrr;
  lettureMwrr.passo(shell::cnDbBrixo, "SELECT * FROM Deptito WHERE codport = ? ORDER BY datadep DESC", {kPortafoglio});
  for (const returns::RigaValore& r : righeMwrr) {
    if (r.mov == 'M') continue;
    benchufficio::letturaValutazione(lettureMwrr, kPortafoglio, r.data);
    letturaLiquidita(lettureMwrr, kPortafoglio, r.data);
  }
  lettureMwrr.passo(shell::cnProdotti, "SELECT data FROM AggDay WHERE data >= ? AND data <= ? ORDER BY data",
                    {fine.addDays(-7), fine});
  QDate da = apertura;
  for (auto r = righeMwrr.rbegin(); r != righeMwrr.rend(); ++r) {
    lettureMwrr.passo(
        shell::cnDbBrixo,
        "SELECT datope, importo FROM Movimenti WHERE codport = ? AND datope >= ? AND datope <= ? AND tipo = 0 "
        "ORDER BY datope, keyMov",
        {kPortafoglio, da, r->data});
    da = r->data.addDays(1);
    letturaLiquidita(lettureMwrr, kPortafoglio, r->data);
  }
  inTurni(
      QString("Elabora MWRR (%1 rows)").arg(righeMwrr.size()), "Deptito, Cmela", [&] { pavimento::clicca(vista, "Cmela"); }, mwrr,
      lettureMwrr);

  // ---- the automatic weekly REG, 15 weeks ------------------------------------------------------
  QWidget* auto_ = pavimento::mostra("REG_Auto");
  forms::setControlText(auto_, "codporta", cod);
  forms::setControlText(auto_, "datarif", testo(fine));
  std::vector<QDate> righeAuto;
  for (int i = 0; i < 15; ++i) righeAuto.push_back(fine.addDays(-7 * i));
  for (const QVariantList& r : pavimento::righe(
           shell::cnProdotti, "SELECT data FROM AggDay WHERE data <= ? ORDER BY data DESC LIMIT 15", {fine}))
    righeAuto.push_back(text::fromIso(r[0].toString()));
  // Its reads at each date: the valuation's positions and values, the REG's flows.
  pavimento::Lettura lettureAuto;
  for (const QDate& d : righeAuto) {
    benchufficio::letturaValutazione(lettureAuto, kPortafoglio, d);
    letturaFlussiProdotti(lettureAuto, kPortafoglio, d);
  }
  inTurni(
      QString("REG automatico, 15 weeks (%1 dates)").arg(righeAuto.size()), "REG_Auto, Elabora",
      {[&] { pavimento::clicca(auto_, "Cmela"); }, [&] { forms::setControlText(auto_, "txtNumero", "15"); }},
      [&] { returns::regAutomatico(kPortafoglio, fine, 15); }, lettureAuto);

  // ---- "Componi" on the 200 positions of portfolio 1, "Elabora" on portfolio 4 -------------------
  // Portfolio 1 gets the header a portfolio card gives, and its positions their units and book
  // values (the office leaves them out).
  const db::Connection principale(shell::cnDbBrixo);
  principale.exec("UPDATE Portafogli SET datapertura = ?, tipologia = 0, consuTitolare = 0 WHERE codPort = 1",
                  {QDate(2024 - anni, 1, 1)});
  principale.exec("UPDATE ProdottiMovimenti SET quoteDopoOp = CASE WHEN quote > 0 THEN 100 ELSE 60 END, "
                  "valoreDopoOp = CASE WHEN quote > 0 THEN importo ELSE 500 END WHERE codport = 1");
  const auto bottoneVista = [&](const QString& nome, qint64 codPort) {
    QWidget* v = pavimento::mostra(nome);
    s.flagNavigazione = 1;
    forms::setControlText(v, "codporta", QString::number(codPort));
    forms::setControlText(v, "Bancapar", "Benchmark");
    pavimento::gesto([&] { forms::call(v, "Command5_Click"); });
    forms::findControl(v, "dtpDataRif")->setProperty("date", fine);
    return v;
  };
  // The same computation alone, as the view runs it with no window: the rows, the totals, the
  // cash line of a "Totale" portfolio and the check of the suspended movements.
  const auto calcolo = [&](qint64 codPort, bool performance) {
    const bool totale =
        principale.first("SELECT tipoGestione FROM Portafogli WHERE codPort = ?", {codPort})->integer("tipoGestione") == 2;
    return [=] {
      engine::EngineState& e = engine::state();
      e.guadagnoPositivi = e.guadagnoNegativi = e.numeriPositivi = e.numeriNegativi = 0;
      e.RisultatiRendimento.guadagnoPerc = e.RisultatiRendimento.numeriRendimento = e.RisultatiRendimento.guadagno = 0;
      returns::Composizione c = performance ? returns::analizzaPerformance(codPort, fine) : returns::componi(codPort, fine);
      if (performance)
        returns::totaliPerformance(codPort, fine, c);
      else
        returns::totaliComposizione(codPort, fine, c);
      if (totale) returns::lineaLiquidita(codPort, fine, c.totaleValore, c.lbprod, c.lbprod);
      engine::esistonoMovimentiSospesi(codPort, testo(fine));
    };
  };
  QWidget* componi = bottoneVista("Ricporta", 1);
  inTurni(
      "Componi (200 positions)", "Ricporta", [&] { pavimento::clicca(componi, "SSCommand1"); }, calcolo(1, false),
      [&] {
        pavimento::Lettura l;
        benchufficio::letturaComponi(l, 1, fine);
        return l;
      }());

  // ---- the variance series of portfolio 1's composition over the default period -----------------
  pavimento::clicca(componi, "SSC_AnalisiVarianza");
  QWidget* varianza = forms::loaded("analisiVarianza");
  const QDate serieA = text::parseDate(forms::controlText(varianza, "dtpDataA"));
  const QDate serieDa = text::parseDate(forms::controlText(varianza, "dtpDataDA"));
  const std::vector<QDate> puntiSerie = returns::dateSerie(returns::giorniAggiornamento(), serieDa, serieA);
  const returns::ComposizioneFissa composizione = returns::composizioneCorrente();
  const auto valutazioni = [&] {
    engine::detail::LettureComputo letture;  // as the series holds its reads
    std::vector<bool> fisso;
    for (const auto& [key, quote] : composizione) {
      shell::tipoProdotto(key);
      fisso.push_back(shell::state().flagRedditoFisso == 1);
    }
    for (const QDate& d : puntiSerie)
      for (size_t i = 0; i < composizione.size(); ++i) {
        engine::valoreProdottoAllaData(composizione[i].first, testo(d), QString());
        if (fisso[i]) engine::datiObbligazione(composizione[i].first, testo(d), 0);
      }
  };
  pavimento::Lettura lettureSerie;
  for (const QDate& d : puntiSerie)
    for (const auto& [key, quote] : composizione) benchufficio::letturaValore(lettureSerie, key, d);
  inTurni(
      QString("Variance series (%1 products x %2 points)").arg(composizione.size()).arg(puntiSerie.size()),
      "analisiVarianza", [&] { pavimento::clicca(varianza, "SSC_Elabora"); }, valutazioni, lettureSerie);

  QWidget* performance = bottoneVista("AnalisiPerformance", kPortafoglio);
  inTurni(
      "Performance (10,000 movements)", "AnalisiPerformance", [&] { pavimento::clicca(performance, "SSCommand1"); },
      calcolo(kPortafoglio, true), [&] {
        pavimento::Lettura l;
        benchufficio::letturaPerformance(l, kPortafoglio, fine);
        return l;
      }());

  // ---- the product return view: "Visualizza ed Elabora" on product 1 (200 movements) ---------------
  const qint64 prod = 1;
  s.formChiamante = "MovProd";
  s.codPortScelto = cod;
  s.codProdScelto = QString::number(prod);
  s.descrProdScelto = "Prodotto 1";
  QWidget* rend = pavimento::mostra("Rendieffe");
  forms::setControlText(rend, "dtpDataElaborazione", testo(fine));
  forms::setControlText(rend, "codporta", cod);
  forms::setControlText(rend, "codprod", QString::number(prod));
  engine::state().numIntervalli = 0;
  pavimento::gesto([&] { forms::call(rend, "predisponiForm"); });
  const int righeRend = rend->findChild<grid::FlexGrid*>("grid2")->Rows() - 1;
  // The engine calls it stands on, alone: the positions check, the value of each movement at its
  // date, the value history, the return of every row, the average prices and the chart series.
  std::vector<QDate> dateMov;
  for (const QVariantList& r :
       pavimento::righe(shell::cnDbBrixo,
                        "SELECT datope FROM ProdottiMovimenti WHERE codport = ? AND codprod = ? "
                        "ORDER BY datope DESC, key DESC",
                        {kPortafoglio, prod}))
    dateMov.push_back(text::fromIso(r[0].toString()));
  const QString inizioRend = testo(dateMov.back());
  const auto chiamate = [&] {
    engine::detail::LettureComputo letture;  // as the view's row reads and returns hold theirs
    engine::esistonoPosizioni(kPortafoglio, testo(fine));
    shell::tipoProdotto(prod);
    engine::cercaIntervalli(kPortafoglio, prod);
    for (const QDate& d : dateMov) engine::valoreProdottoAllaData(prod, testo(d), QString());
    engine::cercavaloritutti(QString::number(prod), QString(), QString(), 0, 0);
    for (int i = 0; i < 6; ++i) engine::convertiInEuro("EUR", 10, testo(fine.addDays(-i)));
    for (int i = 0; i < righeRend; ++i)
      engine::rendimentoProdottoPeriodo(1000, kPortafoglio, prod, inizioRend,
                                        testo(static_cast<size_t>(i) < dateMov.size() ? dateMov[static_cast<size_t>(i)] : fine));
    engine::calcolaPrezziMedi(kPortafoglio, prod, inizioRend, testo(fine));
    engine::state().matrice2.assign(static_cast<size_t>(righeRend) + 1, {cod});
    engine::serieValoriQuote(QString::number(prod), "31/10/2007", testo(fine), QString(), 0);
    engine::valoreProdottoAllaData(prod, testo(fine), QString());
  };
  // Its reads: the product's movements, its value at each movement's date, the flows of each
  // row's period, and its values in every file of values for the series.
  pavimento::Lettura lettureRend;
  lettureRend.passo(shell::cnDbBrixo,
                    "SELECT * FROM ProdottiMovimenti WHERE codport = ? AND codprod = ? ORDER BY datope DESC, key DESC",
                    {kPortafoglio, prod});
  for (const QDate& d : dateMov) benchufficio::letturaValore(lettureRend, prod, d);
  for (int i = 0; i < righeRend; ++i)
    lettureRend.passo(shell::cnDbBrixo,
                      "SELECT datope, importo, bolli, Imposte, Spese, Commissioni FROM ProdottiMovimenti "
                      "WHERE codport = ? AND codprod = ? AND datope >= ? AND datope <= ? ORDER BY datope, key, importo",
                      {kPortafoglio, prod, dateMov.back(),
                       static_cast<size_t>(i) < dateMov.size() ? dateMov[static_cast<size_t>(i)] : fine});
  lettureRend.passo(shell::cnProdotti, "SELECT data, valore FROM ValoriProdotti WHERE key = ? ORDER BY data", {prod});
  for (int n = 0; n < 8; ++n)
    lettureRend.passo(shell::cnPacchetto(n), "SELECT data, valore FROM ValoriProdotti WHERE key = ? ORDER BY data",
                      {prod});
  inTurni(
      "Product return (200 movements)", "Rendieffe, Visualizza", [&] { pavimento::clicca(rend, "SSC_Visualizza"); }, chiamate, lettureRend);

  // ---- "Elabora TWRR" of the global return view: the TWRR window opened with its table ----------
  // On portfolio 5, whose TWRR values the products at every cash date. Each run opens the window
  // anew (the view reuses one already loaded for the same portfolio and date), as the first
  // "Elabora TWRR" on a portfolio does.
  vista = pavimento::mostra("Deptito");
  carica(QString::number(kPortafoglioProdotti), "Globale prodotti");
  pavimento::Lettura lettureTwrr;
  benchufficio::letturaTwrr(lettureTwrr, kPortafoglioProdotti, fine);
  inTurni(
      "TWRR on the value of the products (10,000 movements)", "Deptito, Elabora TWRR, calcolaTWRR",
      {[&] { pavimento::clicca(vista, "SSC_elaboraTWRR"); },
       [&] {
         forms::unload("calcolaTWRR");
         forms::show("Deptito");
       }},
      [&] { engine::calcolaTabellaTWRR(kPortafoglioProdotti, testo(fine)); }, lettureTwrr);
  if (engine::state().numRigheTWRR < 100) benchufficio::muori("il TWRR non ha elaborato le date di cassa");
  if (forms::controlText(forms::loaded("calcolaTWRR"), "datarif") != testo(fine))
    benchufficio::muori("il TWRR della vista non è alla data dei valori: " +
                        forms::controlText(forms::loaded("calcolaTWRR"), "datarif"));

  pavimento::tabella(QString("Global return, composition and performance; median of %1 runs").arg(runs), tabella);
  forms::unloadAll();
  db::closeAll();
  return 0;
}
