// The analysis of a personal list of bonds and its print.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabWidget>

#include "platform/forms/Entry.h"
#include "platform/text/Text.h"
#include "products/search/AnalisiListe.h"
#include "shell/forms/Viewer.h"
#include "products/search/forms/AnaListePersonali.h"
#include "shell/MenuNavigazione.h"
#include "shell/forms/TabelleGen.h"
#include "tests/search/Fixture.h"

using namespace searchtest;
using testsupport::control;

namespace {

// Fixture shared by the tests below. SetUp runs the base fixture first, then adds two bonds, a
// product without bond data and two personal lists. The helpers drive the window by its form name:
// cerca() runs the search and colonna() reads back what the grid shows.
struct Analisi : Ricerca {
  void SetUp() override {
    Ricerca::SetUp();
    sample::Ufficio uff(inst.dataFolder());
    // 103 matures 10 days after today, 106 nine days after; 109 is a bond without bond data.
    auto bond = [&](int key, const QDate& scadenza) {
      // The bonds differ only in key and maturity, so a row that appears or stays out can be put
      // down to the maturity alone.
      sample::Obbligazione o;
      o.key = key;
      o.dataEmissione = oggi().addYears(-3);
      o.dataScadenza = scadenza;
      o.numCedole = 2;
      o.cedola = 1.5;
      o.tasso = 3;
      o.data1 = "0101";
      o.data2 = "0701";
      uff.obbligazione(o);
    };
    bond(103, oggi().addDays(10));
    bond(106, oggi().addDays(9));
    prodotti().exec("INSERT INTO Prodotti (key, isin, descr, valuta, tipo, gestore, categoria) "
                    "VALUES (109, 'IT0000000109', 'BOND SENZA DATI', 'EUR', 11, 2, 5)");
    // Of these four products only 103 and 109 are expected as rows: 101 is no bond and 106 matures
    // a day too early. 101 is in the second list too.
    sample::listaPersonale(shell::cnDbBrixo, 1, "Bond euro", 1, {101, 103, 106, 109});
    sample::listaPersonale(shell::cnDbBrixo, 2, "Azioni", 0, {101});
  }
  // The other helpers go through here on each call, so a test relies on a repeated show giving
  // back the same window with its grid and boxes intact.
  QWidget* vista() { return forms::show("AnaListePersonali"); }
  grid::FlexGrid* griglia() { return control<grid::FlexGrid>(vista(), "gridListaPersReddFisso"); }
  void cerca() { forms::call(vista(), "SSCommand1_Click"); }
  // Row 0 holds the headings, so reading starts at 1; a grid with headings alone gives an empty
  // list.
  QStringList colonna(int c) {
    QStringList out;
    for (int r = 1; r < griglia()->Rows(); ++r) out << griglia()->TextMatrix(r, c);
    return out;
  }
};

TEST_F(Analisi, BondsOfTheListAtTheReferenceDate) {
  // Set before the window is activated, because the title checked below carries the office name.
  shell::state().nomeUfficio = "Studio Prova";
  forms::call(vista(), "Form_Activate");
  EXPECT_EQ(vista()->windowTitle(), "BRIXO -- Studio Prova -- ANALISI PRODOTTI: Analisi Liste Personali");
  EXPECT_EQ(forms::controlText(vista(), "cbListePersonali"), "Bond euro");
  EXPECT_EQ(forms::controlText(vista(), "txtNumero"), "14");
  EXPECT_FALSE(control<QWidget>(vista(), "SSC_Stampa")->isEnabled());
  cerca();
  // Not fixed income: no row; R + 9: no row; R + 10 and a bond without data: rows.
  EXPECT_EQ(colonna(1), QStringList({"103", "109"}));
  // Column 0 numbers the rows shown and is unrelated to the product keys in column 1.
  EXPECT_EQ(colonna(0), QStringList({"1", "2"}));
  EXPECT_EQ(forms::controlText(vista(), "lbInfoReddFisso"), "Trovati nr 2 prodotti");
  grid::FlexGrid* g = griglia();
  EXPECT_EQ(g->TextMatrix(1, 3), "BOND FIX 2030");
  EXPECT_EQ(g->TextMatrix(1, 24), oggi().addDays(10).toString("dd/MM/yy"));
  EXPECT_EQ(g->TextMatrix(1, 8), "2");
  EXPECT_FALSE(g->TextMatrix(1, 13).isEmpty());
  EXPECT_EQ(g->TextMatrix(1, 26), "1");  // the asset class of a product without its own: 1
  // The clean price rose over the 14 weeks: a positive change in dark green.
  EXPECT_GT(text::parseNumber(g->TextMatrix(1, 16)), 0);
  EXPECT_EQ(g->CellForeColor(1, 16), products::kVerdeScuro);
  // Without bond data: columns 0 to 5 only.
  EXPECT_EQ(g->TextMatrix(2, 4), "IT0000000109");
  for (int c = 6; c < products::kColonneAnalisi; ++c) EXPECT_EQ(g->TextMatrix(2, c), "") << c;
  EXPECT_TRUE(control<QWidget>(vista(), "SSC_Stampa")->isEnabled());
  // N = 0: the earlier value is the clean price itself.
  forms::setControlText(vista(), "txtNumero", "");
  cerca();
  // An empty box counts as 0 weeks, so both ends of the comparison are the same price: (p - p) / p
  // gives 0, shown with a decimal comma.
  EXPECT_EQ(griglia()->TextMatrix(1, 16), "0,00");
  EXPECT_EQ(griglia()->TextMatrix(1, 17), griglia()->TextMatrix(1, 12));
}

// The change is a percentage of the second argument, rounded to five decimals: (100 - 3) / 3 * 100
// = 3233.33333. A zero on either side gives 0, where the bare formula would give -100 for (0, 100)
// and divide by zero for (100, 0).
TEST_F(Analisi, ChangeOfTheCleanPrice) {
  EXPECT_DOUBLE_EQ(products::variazionePrezzo(101, 100), 1.0);
  EXPECT_DOUBLE_EQ(products::variazionePrezzo(99, 100), -1.0);
  EXPECT_DOUBLE_EQ(products::variazionePrezzo(0, 100), 0.0);
  EXPECT_DOUBLE_EQ(products::variazionePrezzo(100, 0), 0.0);
  EXPECT_DOUBLE_EQ(products::variazionePrezzo(100, 3), 3233.33333);
}

TEST_F(Analisi, TabsListsAndEveryListWhenNoneOfTheType) {
  auto* tab = control<QTabWidget>(vista(), "SSTab1");
  EXPECT_EQ(tab->currentIndex(), 1);
  tab->setCurrentIndex(0);
  EXPECT_EQ(forms::controlText(vista(), "cbListePersonali"), "Azioni");
  prompter->expectMsgBox("Funzione non ancora implementata");
  cerca();
  prompter->expectMsgBox("Stampa non ancora implementata");
  forms::call(vista(), "SSC_Stampa_Click");
  tab->setCurrentIndex(1);
  // Only the master row goes; the products of list 1 stay in the detail table, which is why the
  // search below still finds them.
  principale().exec("DELETE FROM ListePersonaliMaster WHERE key = 1");
  // The tab has to be left and entered again for the combo to be refilled, as setting the current
  // index to its present value signals no change.
  tab->setCurrentIndex(0);
  tab->setCurrentIndex(1);
  EXPECT_EQ(control<QComboBox>(vista(), "cbListePersonali")->count(), 0);
  cerca();  // the products of every list
  EXPECT_EQ(colonna(1), QStringList({"103", "109"}));
  auto* numero = control<QLineEdit>(vista(), "txtNumero");
  numero->clear();
  // The letter and the minus are refused and the box is full at two digits, so the 3 is lost as
  // well.
  testsupport::typeInto(numero, "1a-23");
  EXPECT_EQ(numero->text(), "12");
}

TEST_F(Analisi, HeadingDoubleClickSortsAndRenumbers) {
  cerca();
  auto* testata = griglia()->horizontalHeader();
  // Header sections do not count the fixed columns, so grid column 3 must be shifted by their
  // number.
  const int col3 = 3 - griglia()->FixedCols();
  emit testata->sectionDoubleClicked(col3);
  EXPECT_EQ(colonna(3), QStringList({"BOND FIX 2030", "BOND SENZA DATI"}));
  // The first double click sorts ascending, which is already the order found; this second one
  // reverses it and is the first to move the rows.
  emit testata->sectionDoubleClicked(col3);
  EXPECT_EQ(colonna(3), QStringList({"BOND SENZA DATI", "BOND FIX 2030"}));
  // Had the numbers travelled with their rows, this would read 2, 1.
  EXPECT_EQ(colonna(0), QStringList({"1", "2"}));
  emit testata->sectionDoubleClicked(col3);
  EXPECT_EQ(colonna(3), QStringList({"BOND FIX 2030", "BOND SENZA DATI"}));
}

TEST_F(Analisi, ClickOnABondOpensTheCard) {
  cerca();
  testsupport::clickCell(griglia(), 1, 5);  // other columns: nothing
  EXPECT_TRUE(SchedaFinta::registro().isEmpty());
  testsupport::clickCell(griglia(), 1, 3);
  // The order matters: the card gets its values, change and chart before it is shown.
  EXPECT_EQ(SchedaFinta::registro(),
            QStringList({"cercaValori 103 BOND FIX 2030", "Variazione10", "generaGrafico", "mostrata"}));
  prompter->expectMsgBox("Non esistono valori per il prodotto selezionato!");
  // Product 109 has no values, so the message queued above replaces the card.
  testsupport::clickCell(griglia(), 2, 2);
}

TEST_F(Analisi, PrintStagesEveryRowWithABondAndZeroForMissingFigures) {
  shell::state().percorsoLogo = "/loghi/logo.png";
  cerca();
  forms::call(vista(), "SSC_Stampa_Click");
  db::Connection rap(shell::cnRapp2000);
  const auto righe = rap.query("SELECT * FROM anaListePersonaliTLX ORDER BY myNumRig");
  // Fatal on purpose, since the lines below index both rows.
  ASSERT_EQ(righe.size(), 2u);
  const QString sottotitolo = "Lista personale: Bond euro Al: " + oggi().toString("dd/MM/yyyy") +
                              " - Variazione prod. calcolata su ultime: 14";
  for (const db::Row& r : righe) {
    EXPECT_EQ(r.text("intestazione"), vista()->windowTitle());
    EXPECT_EQ(r.text("sottotitolo"), sottotitolo);
    EXPECT_EQ(r.text("pathLogo"), "/loghi/logo.png");
  }
  EXPECT_EQ(righe[0].text("myIsin"), "IT0001234567");
  EXPECT_EQ(righe[0].number("myNrCed"), 2);
  EXPECT_DOUBLE_EQ(righe[0].number("myCedCorso"), 1.5);
  EXPECT_DOUBLE_EQ(righe[0].number("myCorsoSecco"), text::parseNumber(griglia()->TextMatrix(1, 13)));
  EXPECT_EQ(righe[1].text("myDenominazione"), "BOND SENZA DATI");
  EXPECT_EQ(righe[1].number("myTRNom"), 0);
  // Checked apart from the zero above: the missing figure must be stored as a value, not left
  // null.
  EXPECT_TRUE(!righe[1].isNull("myCorsoSecco"));
  EXPECT_EQ(shell::state().nomeReport, "anaListePersonaliTLX");
  auto* viewer = qobject_cast<shell::Viewer*>(forms::loaded("Viewer"));
  ASSERT_NE(viewer, nullptr);
  // An empty result prints an empty report: the empty row is no product.
  principale().exec("DELETE FROM ListePersonaliDetail");
  cerca();
  forms::call(vista(), "SSC_Stampa_Click");
  // The two rows staged by the first print must be gone too, so each print has to clear the table
  // before filling it.
  EXPECT_EQ(rap.scalar("SELECT count(*) FROM anaListePersonaliTLX").toInt(), 0);
}

TEST_F(Analisi, NavigationMenuDisablesItsOwnEntry) {
  // The cast to the concrete window is needed to reach its menu, which a plain QWidget does not
  // offer.
  auto* menu = qobject_cast<products::AnaListePersonali*>(vista());
  ASSERT_NE(menu, nullptr);
  QAction* propria = menu->menu()->voce("mnuAnaListePers");
  ASSERT_NE(propria, nullptr);
  EXPECT_FALSE(propria->isEnabled());
}

}  // namespace

namespace {

// Not run by ctest: the analysis opened from the hub's navigation menu, the bonds of a list
// found, for a screenshot.
TEST_F(Analisi, DISABLED_Vetrina) {
  shell::state().nomeUfficio = "Studio Rossi & Associati";
  qobject_cast<shell::TabelleGen*>(hub())->menu()->esegui("mnuAnaListePers");
  QWidget* w = forms::loaded("AnaListePersonali");
  // Checked before cerca(), which would itself show the window and hide a menu entry that failed
  // to open it.
  ASSERT_TRUE(w && w->isVisible());
  cerca();
  vetrina();
}

}  // namespace
