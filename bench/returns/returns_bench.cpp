// Global return benchmark: "Elabora MWRR" of the global return view, the automatic weekly REG
// (15 weeks) and the product return view ("Visualizza ed Elabora" on one product of 200
// movements) of a "Totale" portfolio of 10,000 cash and 10,000 product movements over ten
// years with 500 stored values, each beside its engine calls timed alone and the bare SELECT of
// the rows it stands on. Then "Componi" of the composition view on the 200 positions of
// portfolio 1 and "Elabora" of the performance view on portfolio 4, each beside the engine calls
// of its products timed alone and the bare SELECT of the positions and of one value per product.
//
//   returns_bench [products=500] [years=10] [runs=5] [folder]
//
// It lays out bench/engine's office (products with a value on every weekday), then portfolio
// 4: 10,000 product movements of 50 products, 10,000 cash movements on 500 weekly dates, a
// value stored on each of those dates, and the days of the daily updates of the last three
// weeks. Each figure is the median of `runs` runs, after one run that is not counted.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "shell/Oggi.h"
#include "app/Registration.h"
#include "bench/engine/Ufficio.h"
#include "engine/Capitale.h"
#include "engine/Comune.h"
#include "engine/Movimenti.h"
#include "engine/PrezziMedi.h"
#include "engine/Serie.h"
#include "engine/Valori.h"
#include "engine/Formule.h"
#include "engine/Movimenti.h"
#include "engine/Obbligazioni.h"
#include "engine/PrezziMedi.h"
#include "engine/Riferimenti.h"
#include "engine/Valori.h"
#include "engine/Portafoglio.h"
#include "engine/Rendimenti.h"
#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "returns/RegValori.h"
#include "returns/SerieVarianza.h"
#include "returns/State.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"
#include "shell/State.h"

namespace {

using benchufficio::mediana;

constexpr qint64 kPortafoglio = 4;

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

void riga(const char* cosa, double ms, double base) { std::printf("| %-58s | %9.1f | %5.2f |\n", cosa, ms, ms / base); }

QString testo(const QDate& d) { return text::toDisplay(d); }

// The position rows of a portfolio at a date: key, date and units of each product's latest
// movement (the products held, or every product with `chiuse`).
struct Posizione {
  qint64 key;
  QDate data;
  double quote;
};
std::vector<Posizione> posizioni(qint64 cod, const QDate& d, bool chiuse) {
  std::vector<Posizione> out;
  qint64 ultimo = -1;
  db::Connection(shell::cnDbBrixo)
      .forEach("SELECT codprod, datope, quoteDopoOp, valoreDopoOp FROM ProdottiMovimenti WHERE codPort = ? AND "
               "datope <= ? ORDER BY codprod, datope DESC, key DESC",
               {cod, d}, [&](const db::Row& r) {
                 const qint64 k = r.value(0).toLongLong();
                 if (k == ultimo) return true;
                 ultimo = k;
                 if (chiuse || r.value(2).toDouble() != 0 || r.value(3).toDouble() != 0)
                   out.push_back({k, text::fromIso(r.value(1).toString()), r.value(2).toDouble()});
                 return true;
               });
  return out;
}

// The engine calls of one product row of the composition or performance grid.
void chiamateProdotto(qint64 cod, const Posizione& p, const QDate& d) {
  const QString data = testo(d);
  shell::descrGestoreProdotto(p.key);
  shell::descrProdotto(p.key);
  shell::isinProdotto(p.key);
  shell::valutaProdotto(p.key);
  engine::dataPrimoMovimentoProdotto(cod, p.key);
  engine::valoreProdottoAllaData(p.key, data, testo(p.data));
  shell::tipoProdotto(p.key);
  if (shell::state().flagRedditoFisso == 1) engine::datiObbligazione(p.key, data, 0);
  const QString dataValore = engine::state().dataValore.isEmpty() ? testo(p.data) : engine::state().dataValore;
  engine::rendimentoProdotto(p.quote * engine::state().valoreEuro, cod, p.key, dataValore);
  shell::codTipologiaProdotto(p.key);
  shell::descrTipologiaProdotto(p.key);
  shell::codCategoriaProdotto(p.key);
  shell::descrCategoriaProdotto(p.key);
  shell::tipoProdotto(p.key);
  engine::cercaIntervalli(cod, p.key);
  engine::calcolaPrezziMedi(cod, p.key, engine::state().dataInizioUltimoIntervallo, data);
  engine::descrTipologiaUtente(engine::tipoClienteProdotto(p.key));
  if (engine::terProdotto(p.key, 0).toString() == "Non definito") engine::terProdotto(p.key, 1);
}

// The engine calls of the totals after the rows.
void chiamateTotali(qint64 cod, const QDate& d) {
  const QString data = testo(d);
  const double v = engine::valoreProdottiPortafoglio(cod, data);
  engine::regProdottiPortafoglio(v, cod, data);
  engine::regProdottiPortafoglio(v, cod, data);
  engine::dataPrimoMovimentoPortafoglio(cod);
  engine::saldoLiquidita(QString::number(cod), data);
  engine::esistonoMovimentiSospesi(cod, data);
}

// The bare reads: the positions query and one value row per product.
void letturaNudaPosizioni(qint64 cod, const QDate& d) {
  std::vector<qint64> chiavi;
  benchufficio::letturaNuda("SELECT * FROM ProdottiMovimenti WHERE codPort = ? AND datope <= ? "
                            "ORDER BY codprod, datope DESC, key DESC",
                            {cod, d}, QString(), [&](const QSqlRecord& r) {
                              const qint64 k = r.value("codprod").toLongLong();
                              if (chiavi.empty() || chiavi.back() != k) chiavi.push_back(k);
                              return true;
                            });
  for (qint64 k : chiavi)
    benchufficio::letturaNuda("SELECT * FROM ValoriProdotti WHERE key = ? AND data <= ? ORDER BY data DESC LIMIT 1",
                              {k, d}, shell::cnProdotti);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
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

  // ---- "Elabora MWRR" --------------------------------------------------------------------------
  QWidget* vista = forms::show("Deptito");
  shell::ShellState& s = shell::state();
  const auto carica = [&] {
    s.flagNavigazione = 1;
    s.codPortScelto = cod;
    s.titoloPortScelto = "Globale";
    forms::setControlText(vista, "codeban", cod);
    forms::setControlText(vista, "Bancapar", "Globale");
    forms::call(vista, "Command2_Click");
  };
  carica();
  auto* elabora = vista->findChild<QPushButton*>("Cmela");
  const double tVista = mediana(runs, [&] { elabora->click(); });

  // The same engine calls alone: the stored rows, the ten Fridays and the update days.
  std::vector<QDate> date;
  for (const db::Row& r : db::Connection(shell::cnDbBrixo)
                              .query("SELECT datadep FROM Deptito WHERE codport = ? ORDER BY datadep", {kPortafoglio}))
    date.push_back(text::fromIso(r.text("datadep")));
  std::vector<QDate> automatiche;
  for (int i = 0; i < 10; ++i) automatiche.push_back(fine.addDays(-7 * i));
  const QDate apertura = text::parseDate(s.valoreRitorno);
  const double tMotore = mediana(runs, [&] {
    for (const QDate& d : automatiche) {
      engine::valoreProdottiPortafoglio(kPortafoglio, testo(d));
      engine::saldoLiquidita(cod, testo(d));
    }
    std::vector<QDate> tutte = date;
    tutte.insert(tutte.end(), automatiche.begin(), automatiche.end());
    std::sort(tutte.begin(), tutte.end());
    engine::EngineState& e = engine::state();
    e.saldoCapitale = e.numeriCapitale = e.saldoIniziale = 0;
    e.dataSaldoIniziale.clear();
    QDate da = apertura;
    for (const QDate& d : tutte) {
      engine::calcolaNumeriPeriodo(cod, testo(da), testo(d));
      da = d.addDays(1);
      engine::saldoLiquidita(cod, testo(d));
    }
  });
  const double tNudaMwrr = mediana(runs, [&] {
    benchufficio::letturaNuda("SELECT * FROM Deptito WHERE codport = ? ORDER BY datadep DESC", {kPortafoglio});
    benchufficio::letturaNuda("SELECT * FROM Movimenti WHERE codport = ? ORDER BY datope", {kPortafoglio});
  });

  // ---- the automatic weekly REG, 15 weeks ------------------------------------------------------
  QWidget* auto_ = forms::load("REG_Auto");
  forms::setControlText(auto_, "codporta", cod);
  forms::setControlText(auto_, "datarif", testo(fine));
  const double tAuto = mediana(runs, [&] {
    forms::setControlText(auto_, "txtNumero", "15");
    forms::call(auto_, "Cmela_Click");
  });
  std::vector<QDate> righeAuto;
  for (int i = 0; i < 15; ++i) righeAuto.push_back(fine.addDays(-7 * i));
  for (const db::Row& r : db::Connection(shell::cnProdotti)
                              .query("SELECT data FROM AggDay WHERE data <= ? ORDER BY data DESC LIMIT 15", {fine}))
    righeAuto.push_back(text::fromIso(r.text("data")));
  const double tMotoreAuto = mediana(runs, [&] {
    for (const QDate& d : righeAuto) {
      const double v = engine::valoreProdottiPortafoglio(kPortafoglio, testo(d));
      engine::regProdottiPortafoglio(v, kPortafoglio, testo(d));
    }
  });
  const double tNudaAuto = mediana(runs, [&] {
    for (size_t i = 0; i < righeAuto.size(); ++i)
      benchufficio::letturaNuda("SELECT * FROM ProdottiMovimenti WHERE codport = ? AND datope <= ? ORDER BY datope, key",
                                {kPortafoglio, righeAuto[i]});
  });

  // ---- "Componi" on the 200 positions of portfolio 1, "Elabora" on portfolio 4 -------------------
  // Portfolio 1 gets the header a portfolio card gives, and its positions their units and book
  // values (the office leaves them out).
  const db::Connection principale(shell::cnDbBrixo);
  principale.exec("UPDATE Portafogli SET datapertura = ?, tipologia = 0, consuTitolare = 0 WHERE codPort = 1",
                  {QDate(2024 - anni, 1, 1)});
  principale.exec("UPDATE ProdottiMovimenti SET quoteDopoOp = CASE WHEN quote > 0 THEN 100 ELSE 60 END, "
                  "valoreDopoOp = CASE WHEN quote > 0 THEN importo ELSE 500 END WHERE codport = 1");
  const auto tempoVista = [&](const QString& nome, qint64 codPort) {
    QWidget* v = forms::show(nome);
    s.flagNavigazione = 1;
    forms::setControlText(v, "codporta", QString::number(codPort));
    forms::setControlText(v, "Bancapar", "Benchmark");
    forms::call(v, "Command5_Click");
    forms::findControl(v, "dtpDataRif")->setProperty("date", fine);
    auto* calcola = v->findChild<QPushButton*>("SSCommand1");
    return mediana(runs, [&] { calcola->click(); });
  };
  const auto tempoMotore = [&](qint64 codPort, bool chiuse) {
    return mediana(runs, [&] {
      engine::EngineState& e = engine::state();
      e.guadagnoPositivi = e.guadagnoNegativi = e.numeriPositivi = e.numeriNegativi = 0;
      for (const Posizione& p : posizioni(codPort, fine, chiuse)) chiamateProdotto(codPort, p, fine);
      chiamateTotali(codPort, fine);
    });
  };
  const double tComponi = tempoVista("Ricporta", 1);
  const double tMotoreComponi = tempoMotore(1, false);
  const double tNudaComponi = mediana(runs, [&] { letturaNudaPosizioni(1, fine); });

  // ---- the variance series of portfolio 1's composition over the default period -----------------
  QWidget* ricporta = forms::loaded("Ricporta");
  ricporta->findChild<QPushButton*>("SSC_AnalisiVarianza")->click();
  QWidget* varianza = forms::loaded("analisiVarianza");
  auto* elaboraSerie = varianza->findChild<QPushButton*>("SSC_Elabora");
  const double tSerie = mediana(runs, [&] { elaboraSerie->click(); });
  const QDate serieA = text::parseDate(forms::controlText(varianza, "dtpDataA"));
  const QDate serieDa = text::parseDate(forms::controlText(varianza, "dtpDataDA"));
  const std::vector<QDate> puntiSerie = returns::dateSerie(returns::giorniAggiornamento(), serieDa, serieA);
  const returns::ComposizioneFissa composizione = returns::composizioneCorrente();
  const double tMotoreSerie = mediana(runs, [&] {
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
  });
  const int prodottiSerie = static_cast<int>(composizione.size()), numPunti = static_cast<int>(puntiSerie.size());
  const double tPerformance = tempoVista("AnalisiPerformance", kPortafoglio);
  const double tMotorePerformance = tempoMotore(kPortafoglio, true);
  const double tNudaPerformance = mediana(runs, [&] { letturaNudaPosizioni(kPortafoglio, fine); });
  // ---- the product return view: "Visualizza ed Elabora" on product 1 (200 movements) ---------------
  const qint64 prod = 1;
  s.formChiamante = "MovProd";
  s.codPortScelto = cod;
  s.codProdScelto = QString::number(prod);
  s.descrProdScelto = "Prodotto 1";
  QWidget* rend = forms::load("Rendieffe");
  forms::setControlText(rend, "dtpDataElaborazione", testo(fine));
  forms::setControlText(rend, "codporta", cod);
  forms::setControlText(rend, "codprod", QString::number(prod));
  engine::state().numIntervalli = 0;
  forms::call(rend, "predisponiForm");
  const int righeRend = rend->findChild<grid::FlexGrid*>("grid2")->Rows() - 1;
  auto* visualizza = rend->findChild<QPushButton*>("SSC_Visualizza");
  const double tRend = mediana(runs, [&] { visualizza->click(); });
  // The engine calls it stands on, alone: the positions check, the value of each movement at its
  // date, the value history, the return of every row, the average prices and the chart series.
  std::vector<QDate> dateMov;
  for (const db::Row& r : db::Connection(shell::cnDbBrixo)
                              .query("SELECT datope FROM ProdottiMovimenti WHERE codport = ? AND codprod = ? "
                                     "ORDER BY datope DESC, key DESC",
                                     {kPortafoglio, prod}))
    dateMov.push_back(text::fromIso(r.text("datope")));
  const QString inizioRend = testo(dateMov.back());
  const double tMotoreRend = mediana(runs, [&] {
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
  });
  const double tNudaRend = mediana(runs, [&] {
    benchufficio::letturaNuda("SELECT * FROM ProdottiMovimenti WHERE codport = ? AND codprod = ? ORDER BY datope DESC",
                              {kPortafoglio, prod});
  });

  std::printf("| %-58s | %9s | %5s |\n", "Operazione", "ms", "x");
  std::printf("|%s|%s|%s|\n", QString(60, '-').toLatin1().constData(), QString(11, '-').toLatin1().constData(),
              QString(7, '-').toLatin1().constData());
  riga("Elabora MWRR: SELECT nuda di Deptito e Movimenti", tNudaMwrr, tMotore);
  riga("Elabora MWRR: chiamate del motore da sole", tMotore, tMotore);
  riga("Elabora MWRR: la vista (Deptito, Cmela)", tVista, tMotore);
  riga("REG automatico 15 settimane: SELECT nuda dei movimenti", tNudaAuto, tMotoreAuto);
  riga("REG automatico 15 settimane: chiamate del motore da sole", tMotoreAuto, tMotoreAuto);
  riga("REG automatico 15 settimane: la vista (REG_Auto, Elabora)", tAuto, tMotoreAuto);
  riga("Componi (200 posizioni): SELECT nuda posizioni e valori", tNudaComponi, tMotoreComponi);
  riga("Componi (200 posizioni): chiamate del motore da sole", tMotoreComponi, tMotoreComponi);
  riga("Componi (200 posizioni): la vista (Ricporta)", tComponi, tMotoreComponi);
  const QString serie = QString("Serie varianza (%1 prodotti x %2 punti)").arg(prodottiSerie).arg(numPunti);
  riga(qPrintable(serie + ": valutazioni del motore da sole"), tMotoreSerie, tMotoreSerie);
  riga(qPrintable(serie + ": la vista (analisiVarianza)"), tSerie, tMotoreSerie);
  riga("Performance (10.000 movimenti): SELECT nuda posizioni e valori", tNudaPerformance, tMotorePerformance);
  riga("Performance (10.000 movimenti): chiamate del motore da sole", tMotorePerformance, tMotorePerformance);
  riga("Performance (10.000 movimenti): la vista (AnalisiPerformance)", tPerformance, tMotorePerformance);
  riga("Rendimento prodotto: SELECT nuda dei 200 movimenti", tNudaRend, tMotoreRend);
  riga("Rendimento prodotto: chiamate del motore da sole", tMotoreRend, tMotoreRend);
  riga("Rendimento prodotto: la vista (Rendieffe, Visualizza)", tRend, tMotoreRend);
  forms::unloadAll();
  db::closeAll();
  return 0;
}
