// The sample office of a new installation, made as brixo-setup makes it, seen as an advisor
// sees it in the first hour: the client card finds each client's portfolio, the names inquiry
// counts the names, the screening lists every fund and share with its statistics, and the
// market indices list shows the office's index and charts it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>

#include "app/sample/UfficioEsempio.h"
#include "platform/chart/Chart.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/Databases.h"
#include "shell/State.h"
#include "tests/support/Installation.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using testsupport::control;

namespace {

struct Esempio {
  testsupport::TempInstallation inst;
  Esempio() {
    sample::preparaUfficioEsempio(inst.programFolder(), inst.dataFolder());
    inst.openDatabases();
    shell::state().nomeUfficio = "Studio Esempio";
  }
  ~Esempio() { forms::unloadAll(); }
  static db::Connection principale() { return db::Connection(shell::cnDbBrixo); }
  static db::Connection prodotti() { return db::Connection(shell::cnProdotti); }
};

void premi(QWidget* f, const char* bottone) { control<QPushButton>(f, bottone)->click(); }

grid::FlexGrid* griglia(QWidget* f, const char* nome) { return control<grid::FlexGrid>(f, nome); }

QStringList colonna(grid::FlexGrid* g, int c) {
  QStringList out;
  for (int r = 1; r < g->Rows(); ++r)
    if (!g->TextMatrix(r, c).isEmpty()) out << g->TextMatrix(r, c);
  return out;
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
// every period, and every volatility was 0,00); the categories have their averages.
TEST(UfficioEsempioCompleto, TheScreeningListsEveryFundAndShareWithItsStatistics) {
  Esempio u;
  testsupport::ScriptedPrompter p;
  QWidget* w = forms::load("verificaCalcolaFondi");
  forms::setControlText(w, "txtFlagForm", "TabelleGen");
  forms::show("verificaCalcolaFondi");
  auto* tipologia = control<QComboBox>(w, "cbTipologia");
  tipologia->setCurrentIndex(tipologia->findText("TUTTE"));
  forms::call(w, "SSC_Avvia_Click");
  grid::FlexGrid* g = griglia(w, "flxVerifica");
  EXPECT_EQ(colonna(g, 2), QStringList({"101", "102", "103", "104", "105", "106"}));
  for (int r = 1; r < g->Rows(); ++r) {
    SCOPED_TRACE(g->TextMatrix(r, 3).toStdString());
    for (int c : {8, 10, 12, 14, 16, 17}) EXPECT_NE(g->TextMatrix(r, c), "0,00") << c;
  }
  const auto medie = Esempio::prodotti().query("SELECT key, MVarAnno, MVar18Mesi FROM ProdottiCategoria WHERE key <= 6");
  ASSERT_EQ(medie.size(), 6u);
  for (const db::Row& r : medie) EXPECT_NE(r.number("MVar18Mesi"), 0) << r.integer("key");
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
