// The sample office of a new installation, made as brixo-setup makes it, seen as an advisor
// sees it in the first hour: the client card finds each client's portfolio, the names inquiry
// counts the names, the screening lists every fund and share with its statistics and every
// bond, the products move as their classes do, and the market indices list shows the office's
// index and charts it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QPushButton>
#include <cmath>
#include <map>
#include <vector>

#include "app/sample/Sample.h"
#include "app/sample/UfficioEsempio.h"
#include "engine/State.h"
#include "engine/Volatilita.h"
#include "platform/chart/Chart.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/State.h"
#include "tests/sample/Esempio.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using testsupport::control;

namespace {

using sampletest::Esempio;

void premi(QWidget* f, const char* bottone) { control<QPushButton>(f, bottone)->click(); }

grid::FlexGrid* griglia(QWidget* f, const char* nome) { return control<grid::FlexGrid>(f, nome); }

QStringList colonna(grid::FlexGrid* g, int c) {
  QStringList out;
  for (int r = 1; r < g->Rows(); ++r)
    if (!g->TextMatrix(r, c).isEmpty()) out << g->TextMatrix(r, c);
  return out;
}

// A screening window opened from the general tables.
QWidget* daTabelle(const char* nome) {
  QWidget* w = forms::load(nome);
  forms::setControlText(w, "txtFlagForm", "TabelleGen");
  forms::show(nome);
  return w;
}

// "Analisi Fondi" of the general tables run over every type.
QWidget* analisiFondi() {
  QWidget* w = daTabelle("verificaCalcolaFondi");
  auto* tipologia = control<QComboBox>(w, "cbTipologia");
  tipologia->setCurrentIndex(tipologia->findText("TUTTE"));
  forms::call(w, "SSC_Avvia_Click");
  return w;
}

bool contiene(grid::FlexGrid* g, const QString& testo) {
  for (int r = 1; r < g->Rows(); ++r)
    for (int c = 0; c < g->Cols(); ++c)
      if (g->TextMatrix(r, c) == testo) return true;
  return false;
}

}  // namespace

// Every portfolio has its account holder, a client of the registry: the client card's
// "Portafogli" lists the client's portfolio (it said "Nessun portafogli per il nome dato").
TEST(UfficioEsempioCompleto, EachPortfolioHasItsHolderAndTheClientCardListsIt) {
  Esempio u;
  const auto portafogli = Esempio::principale().query(
      "SELECT p.codPort, p.titoloPort, count(t.cnom) AS titolari, sum(t.qualifica = 1) AS intestatari, "
      "sum(t.perc) AS quota, min(n.cog) AS cognome FROM Portafogli p LEFT JOIN portNom t ON t.codPort = p.codPort "
      "LEFT JOIN nomi n ON n.cnom = t.cnom GROUP BY p.codPort ORDER BY p.codPort");
  ASSERT_EQ(portafogli.size(), 2u);
  for (const db::Row& r : portafogli) {
    SCOPED_TRACE(r.text("titoloPort").toStdString());
    EXPECT_EQ(r.integer("intestatari"), 1);
    EXPECT_DOUBLE_EQ(r.number("quota"), 100);
    EXPECT_TRUE(r.text("titoloPort").startsWith(r.text("cognome")));  // the holder the title names
  }
  testsupport::ScriptedPrompter p;  // no message
  QWidget* scheda = forms::show("Nomins");
  forms::setControlText(scheda, "listanom", "1");
  premi(scheda, "percod");
  premi(scheda, "Cmprat");
  QCoreApplication::processEvents();
  QWidget* vista = forms::loaded("Portxnome");
  ASSERT_TRUE(vista);
  EXPECT_TRUE(contiene(griglia(vista, "gridPortNom"), "Rossi Mario - Dossier titoli"));
  EXPECT_EQ(p.pending(), 0);
}

// Three names and the reserved row 99999: the inquiry counts three (it said 2), and lists
// none but the three.
TEST(UfficioEsempioCompleto, TheNamesInquiryCountsTheNamesBesideTheReservedRow) {
  Esempio u;
  EXPECT_TRUE(Esempio::principale().first("SELECT 1 FROM nomi WHERE cnom = 99999"));
  testsupport::ScriptedPrompter p;
  QWidget* f = forms::show("Inqunom");
  EXPECT_EQ(forms::controlText(f, "estr3"), "Nomi presenti in archivio 3");
  forms::setControlText(f, "listint", "0");
  premi(f, "intcod");
  EXPECT_EQ(colonna(griglia(f, "grid2"), 2), QStringList({"1", "2", "3"}));
}

// The statistics the screening reads are stored: every fund and share of the catalogue is
// listed over every type, with variations and a volatility (three funds listed at 0,00 in
// every period, and every volatility was 0,00); the categories have their averages. Made today,
// and on a day when the bond fund's walk stands where it stood three months before (its
// variation of the quarter was 0,00, and the screening, which takes a zero as no figure, left
// the fund out).
TEST(UfficioEsempioCompleto, TheScreeningListsEveryFundAndShareWithItsStatistics) {
  for (const QDate& giorno : {QDate(), QDate(2027, 8, 31)}) {
    SCOPED_TRACE(giorno.isValid() ? text::toDisplay(giorno).toStdString() : "oggi");
    Esempio u(giorno);
    testsupport::ScriptedPrompter p;
    grid::FlexGrid* g = griglia(analisiFondi(), "flxVerifica");
    EXPECT_EQ(colonna(g, 2), QStringList({"101", "102", "103", "104", "105", "106"}));
    for (int r = 1; r < g->Rows(); ++r) {
      SCOPED_TRACE(g->TextMatrix(r, 3).toStdString());
      for (int c : {8, 10, 12, 14, 16, 17}) EXPECT_NE(g->TextMatrix(r, c), "0,00") << c;
    }
    const auto medie = Esempio::prodotti().query("SELECT key, MVarAnno, MVar18Mesi FROM ProdottiCategoria WHERE key <= 6");
    ASSERT_EQ(medie.size(), 6u);
    for (const db::Row& r : medie) EXPECT_NE(r.number("MVar18Mesi"), 0) << r.integer("key");
  }
}

// "Analisi Fondi" gives each fund and share the volatility of its class, read as the office's
// risk profiles read it: the money-market fund moves least, then the bond fund, then the prudent
// balanced fund, inside the band of the "Prudente" profile, and the equities lie in the band of
// the "Aggressivo" one. The figure counts the change between two values as a week's: on daily
// values it read three times the walk's (equities 43,74 to 55,74, the prudent fund 22,03), and
// the office's own values of the money-market fund, when they lay between two weekly values,
// tripled its figure above the bond fund's (1,23 and 1,20 made on 06/01/2027).
TEST(UfficioEsempioCompleto, EachProductMovesAsItsClassDoes) {
  for (const QDate& giorno : {QDate(), QDate(2027, 1, 6)}) {
    SCOPED_TRACE(giorno.isValid() ? text::toDisplay(giorno).toStdString() : "oggi");
    Esempio u(giorno);
    testsupport::ScriptedPrompter p;
    grid::FlexGrid* g = griglia(analisiFondi(), "flxVerifica");
    std::map<qint64, double> vol;
    for (int r = 1; r < g->Rows(); ++r) vol[g->TextMatrix(r, 2).toLongLong()] = text::parseNumber(g->TextMatrix(r, 17));
    ASSERT_EQ(vol.size(), 6u);
    const auto banda = [](int codTipologia) {
      engine::classeRischio(codTipologia);
      return std::pair(engine::state().devStdMinClasse, engine::state().devStdMaxClasse);
    };
    const auto [minPrudente, maxPrudente] = banda(1);
    const auto [minAggressivo, maxAggressivo] = banda(4);
    ASSERT_EQ(std::pair(minPrudente, maxPrudente), std::pair(0.01, 3.0));
    ASSERT_EQ(std::pair(minAggressivo, maxAggressivo), std::pair(12.01, 25.0));
    EXPECT_LT(vol[105], vol[102]);  // money market, short-term bonds
    EXPECT_LT(vol[102], vol[103]);  // prudent balanced
    EXPECT_GE(vol[105], minPrudente);
    EXPECT_LE(vol[103], maxPrudente);
    for (qint64 azionario : {101, 104, 106}) {
      EXPECT_GE(vol[azionario], minAggressivo) << azionario;
      EXPECT_LE(vol[azionario], maxAggressivo) << azionario;
    }
    EXPECT_EQ(p.pending(), 0);
  }
}

// The series of the sample are the same on every run and every system: the walk's first values
// from its seed, and over ten years of weekdays the volatility it was given.
TEST(UfficioEsempioCompleto, TheRandomWalkIsFixedByItsSeed) {
  EXPECT_EQ(sample::passeggiataCasuale(5, 100, 0.05, 0.20, 1.0 / 261, 1),
            (std::vector<double>{100, 101.6622, 101.6445, 102.5896, 102.1792}));
  EXPECT_EQ(sample::passeggiataCasuale(3, 10, 0, 0, 1.0 / 261, 7), (std::vector<double>{10, 10, 10}));
  const std::vector<double> v = sample::passeggiataCasuale(2611, 10, 0, 0.17, 1.0 / 261, 42);
  double somma = 0, quadrati = 0;
  for (size_t i = 1; i < v.size(); ++i) {
    const double r = std::log(v[i] / v[i - 1]);
    somma += r;
    quadrati += r * r;
  }
  const double n = static_cast<double>(v.size() - 1);
  EXPECT_NEAR(std::sqrt(quadrati / n - somma * somma / (n * n)) * std::sqrt(261.0), 0.17, 0.01);
}

// "Analisi Reddito Fisso" with its defaults finds the catalogue's two bonds: their last value
// is recorded beside their bond data, as the search for the recently valued bonds needs, and
// their maturities lie within the default range (from today plus two months to today plus three
// years, month and year) on any day the office is made: in January and February too, when the
// range ends before March three years on. Each row carries its ISIN, and a click on it opens the
// bond's product card (a row without an ISIN opens nothing, and the sample's bonds had none).
TEST(UfficioEsempioCompleto, TheBondScreeningFindsBothBondsAndOpensTheirCards) {
  for (const QDate& oggi : {QDate(2026, 12, 31), QDate(2027, 1, 15), QDate(2027, 2, 28), QDate(2028, 2, 29),
                            QDate(2027, 3, 1)}) {
    SCOPED_TRACE(text::toDisplay(oggi).toStdString());
    Esempio u(oggi);
    testsupport::ScriptedPrompter p;
    QWidget* w = daTabelle("verificaCalcolaTLX");
    forms::call(w, "SSC_Avvia_Click");
    grid::FlexGrid* g = griglia(w, "flxVerifica");
    EXPECT_EQ(colonna(g, 2), QStringList({"107", "108"}));
    EXPECT_EQ(colonna(g, 1), QStringList({"IT0000000107", "IT0000000108"}));
    testsupport::clickCell(g, 1, 3);
    QCoreApplication::processEvents();
    QWidget* scheda = forms::loaded("valoriProdotti");
    ASSERT_TRUE(scheda);
    EXPECT_TRUE(scheda->isVisible());
    EXPECT_EQ(forms::controlText(scheda, "txtCodProd"), "107");
    EXPECT_EQ(p.pending(), 0);
  }
}

// The general tables' "Elenco Indici" offers the types of the office's indices and lists the
// index with its values; a click charts every value of it.
TEST(UfficioEsempioCompleto, TheMarketIndexIsListedAndCharted) {
  Esempio u;
  testsupport::ScriptedPrompter p;
  QWidget* hub = forms::show("TabelleGen");
  premi(hub, "SSC_TabIndici");
  QCoreApplication::processEvents();  // the hub's buttons run queued: the hub closes with them
  QWidget* f = forms::loaded("visualizzaIndici");
  ASSERT_TRUE(f);
  auto* tipologia = control<QComboBox>(f, "cbTipologiaIndici");
  ASSERT_GT(tipologia->count(), 1);
  EXPECT_EQ(tipologia->itemText(tipologia->count() - 1), "TUTTI");
  EXPECT_EQ(tipologia->currentIndex(), 0);
  premi(f, "SSC_Avvia");
  grid::FlexGrid* g = griglia(f, "gridIndici");
  ASSERT_EQ(colonna(g, 2).value(0), "Indice Azionario Europa");
  const int valori =
      Esempio::prodotti().scalar("SELECT count(*) FROM ValoriIndici WHERE key = ?", {g->TextMatrix(1, 1)}).toInt();
  EXPECT_GT(valori, 150);
  int disegnati = 0;
  testsupport::whenShown("valoriIndici", [&](QWidget* v) {
    disegnati = control<chart::Chart>(v, "MSChart1")->righe();
    forms::call(v, "SSCommand1_Click");
  });
  testsupport::clickCell(g, 1, 2);
  EXPECT_EQ(disegnati, valori);
  EXPECT_EQ(p.pending(), 0);
}

// The services' "MarketPro" on the sample office writes the products it uses into the exchange
// file, each item the product's key found by its maker's code, then the dollar's item; a product
// that has lost its code is named and left out, never written as an empty item.
TEST(UfficioEsempioCompleto, TheExchangeFileListsEveryProductUsedByItsCode) {
  Esempio u;
  testsupport::ScriptedPrompter p;
  const QString file = QDir(u.inst.programFolder()).filePath("MarketPro/BrixoUtilizzati.lpe");
  const auto voci = [&file] {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return QStringList{"<nessun file>"};
    QStringList out;
    for (const QString& r : QString::fromUtf8(f.readAll()).split("\r\n"))
      if (r.startsWith("<item>")) out << r;
    return out;
  };
  const auto genera = [&p] {
    premi(forms::show("Ripristi"), "SSC_ImportaXRAY");
    QWidget* f = forms::loaded("importaXRAY");
    if (!f) return;
    premi(f, "SSC_GeneraFileXRAY");
    EXPECT_EQ(p.pending(), 0);
    forms::unloadAll();
  };
  p.expectMsgBox("Generazione file dati per XRAY salvato in " + file + ".\r\nOperazione completata");
  genera();
  EXPECT_EQ(voci(), QStringList({"<item>101</item>", "<item>102</item>", "<item>103</item>", "<item>104</item>",
                                 "<item>105</item>", "<item>106</item>", "<item>107</item>", "<item>2</item>"}));
  Esempio::prodotti().exec("UPDATE Prodotti SET item0 = ' ' WHERE key = 106");
  p.expectMsgBox("Generazione file dati per XRAY salvato in " + file +
                 ".\r\nI prodotti seguenti non hanno il codice del produttore (Item0) e non sono nell'elenco:\r\n"
                 "- Azioni Banca Esempio (codice 106)");
  genera();
  EXPECT_EQ(voci(), QStringList({"<item>101</item>", "<item>102</item>", "<item>103</item>", "<item>104</item>",
                                 "<item>105</item>", "<item>107</item>", "<item>2</item>"}));
}

// The sample office's market data left on screen for a look by eye under a virtual display:
//   BRIXO_SCHERMATA=valoriIndici|verificaCalcolaFondi screenshot out.png 20
//       build/tests/sample/test_sample --gtest_filter='UfficioEsempioCompleto.Schermata'
// the chart of the equity index, or the fund screening over every type with its volatilities.
// Without BRIXO_SCHERMATA the test is skipped.
TEST(UfficioEsempioCompleto, Schermata) {
  const QString quale = qEnvironmentVariable("BRIXO_SCHERMATA");
  if (quale != "valoriIndici" && quale != "verificaCalcolaFondi") GTEST_SKIP() << "BRIXO_SCHERMATA not set to one of these";
  Esempio u;
  testsupport::ScriptedPrompter p;
  QWidget* f = nullptr;
  if (quale == "valoriIndici") {
    QWidget* hub = forms::show("TabelleGen");
    premi(hub, "SSC_TabIndici");
    QCoreApplication::processEvents();
    QWidget* elenco = forms::loaded("visualizzaIndici");
    ASSERT_TRUE(elenco);
    premi(elenco, "SSC_Avvia");
    testsupport::whenShown("valoriIndici", [&](QWidget* v) {
      v->showMaximized();
      testsupport::runEventsFor(15000);
      forms::call(v, "SSCommand1_Click");
    });
    testsupport::clickCell(griglia(elenco, "gridIndici"), 1, 2);
    return;
  }
  f = analisiFondi();
  f->showMaximized();
  testsupport::runEventsFor(15000);
}
