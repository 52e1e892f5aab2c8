// The products held analysis: which products and units a run lists, weights, sorts, the
// product's pop-up, the print and the MarketPro list.
#include "tests/analysis/Fixture.h"

#include <QFontMetricsF>
#include <QImage>

#include "engine/State.h"
#include "platform/report/Report.h"
#include "shell/Office.h"
#include "shell/Preview.h"

using namespace analisitest;

namespace {

// Colours expected for the change over the weeks: dark green for a gain and also for zero, red for
// a loss.
const QColor kVerdeScuro(0, 64, 0);
const QColor kRosso(255, 0, 0);

// Drives the view through its controls. The first search opens the window and later ones reuse it
// through w, so a test can run several searches on the same list.
struct Anaprod : AnalisiTest {
  QWidget* w = nullptr;
  grid::FlexGrid* g() const { return testsupport::control<grid::FlexGrid>(w, "gridprodo"); }
  // All three conditions are set on each call, so nothing is carried over from an earlier search.
  // Fourteen weeks before 30/06/2012 is 24/03/2012, which leaves the values of 30/03/2012 inside
  // the period.
  void ricerca(const QDate& al, const QString& stato = "TUTTI", const QString& settimane = "14") {
    if (!w) w = forms::show("Anaprod");
    forms::setControlText(w, "dtpDataRif", text::toDisplay(al));
    forms::setControlText(w, "cbStato", stato);
    forms::setControlText(w, "txtNumero", settimane);
    clic(w, "SSCommand1");
  }
  // Finds the row by the product key in column 1, starting after the heading. It returns -1 when
  // the product is not listed, and must be asked again after a sort because rows move.
  int rigaDi(int prod) const {
    for (int r = 1; r < g()->Rows(); ++r)
      if (g()->TextMatrix(r, 1) == QString::number(prod)) return r;
    return -1;
  }
};

// One catalogue for the cases of the run: each product alone shows one rule.
struct AnaprodCasi : Anaprod {
  // The catalogue is filled and written first, then portfolios and movements, and apri() comes
  // last so that the program starts on complete data.
  void SetUp() override {
    Anaprod::SetUp();
    sample::Catalogo cat = catalogo();
    for (int k = 201; k <= 212; ++k) cat.prodotto({k, "Prodotto " + QString::number(k), "IT0000000" + QString::number(k)});
    cat.prodotto({213, "Senza ISIN", ""});
    cat.prodotto({214, "Valuta vuota", "IT0000000214", ""});
    // The product has an empty currency of its own; the grid is expected to show the USD that ends
    // this code.
    cat.item0(214, "00214USD");
    // The blanks around the name must not reach the grid, the pop-up or a comparison: "Gestore
    // Uno" is expected.
    cat.gestore(1, "  Gestore Uno  ");
    // One value of 10 on the day before the search date makes each amount ten times the units; 209
    // is the case without any value.
    for (int k = 201; k <= 214; ++k)
      if (k != 209) cat.valore(k, d(2012, 6, 29), 10.0);
    cat.valore(201, d(2012, 3, 30), 8.0);  // 13 weeks before: +25%
    cat.valore(202, d(2012, 3, 30), 12.5);  // -20%
    cat.scrivi();
    sample::Ufficio& u = ufficio();
    u.portafoglio({1, "Uno"});
    u.portafoglio({2, "Due"});
    // The third argument is the state: this is the portfolio that the "Estinto" filter finds.
    u.portafoglio({3, "Tre", 2});
    // A personal product lives outside the catalogue and has its value entered by hand.
    sample::Prodotto personale{3000001, "Personale", "", "EUR"};
    personale.gestore = 99;  // no manager: printed as a blank
    u.prodottoPersonale(personale);
    u.valoreManuale(3000001, d(2012, 6, 29), 2.0);
    const QDate x(2012, 1, 10);
    // The last figure is the units held after the movement, not the units moved. Product 201 is
    // held by two portfolios, so its row adds 100 and 50 to 150.
    movimento(1, 201, x, 100);
    movimento(2, 201, x, 50);
    movimento(1, 202, x, 100);
    movimento(1, 203, x, 100);
    movimento(1, 203, d(2012, 2, 1), 0);  // sold out everywhere: not listed
    movimento(1, 204, x, 100);
    movimento(2, 204, x, 100);
    movimento(2, 204, d(2012, 2, 1), 0);  // sold out in one: Port. 1
    movimento(1, 205, x, -30);             // negative units count
    // 0.00004 rounds to nothing, so portfolio 1 does not count as a holder. Only the 0.0001 of
    // portfolio 2 remains: one portfolio, 0,0001 units and a value of 0.001 that shows as 0,00 but
    // still enters the total.
    movimento(1, 206, x, 0.00004);         // 0 at 4 decimals
    movimento(2, 206, x, 0.0001);
    movimento(1, 207, x, 40);
    movimento(1, 207, x, 70);               // same date, higher key: 70
    movimento(1, 208, x, 100);
    movimento(1, 208, d(2012, 8, 1), 500);  // after the date: ignored
    movimento(1, 209, x, 100);              // no value
    movimento(3, 210, x, 100);              // a portfolio of state 2
    // Portfolio 9 was not created above. Its product is listed when no state is asked for and
    // drops out as soon as one is.
    movimento(9, 211, x, 100);              // a portfolio no longer there
    movimento(1, 3000001, x, 10);
    movimento(1, 213, x, 1);
    movimento(1, 214, x, 1);
    apri();
  }
};

// Checks the plain list: one row for each product still held, with units added up over the
// portfolios, the last value up to the date, the weight and the change.
TEST_F(AnaprodCasi, EachProductHeldIsListedWithItsUnitsAndValue) {
  ricerca(d(2012, 6, 30));
  EXPECT_EQ(rigaDi(203), -1);
  // The expected texts follow the order of the columns read in the loop below, 6, 10, 8, 7 and 11,
  // which is not their order on screen.
  struct Caso {
    int prod;
    QStringList atteso;  // Port., Quote, Valore Totale, Data Valore, Val. Unit.
  };
  const std::vector<Caso> casi = {
      {201, {"2", "150,0000", "1.500,00", "29/06/12", "10,0000"}},
      {204, {"1", "100,0000", "1.000,00", "29/06/12", "10,0000"}},
      {205, {"1", "-30,0000", "-300,00", "29/06/12", "10,0000"}},
      {206, {"1", "0,0001", "0,00", "29/06/12", "10,0000"}},
      {207, {"1", "70,0000", "700,00", "29/06/12", "10,0000"}},
      {208, {"1", "100,0000", "1.000,00", "29/06/12", "10,0000"}},
      {209, {"1", "100,0000", "0,00", "", "0,0000"}},
      {210, {"1", "100,0000", "1.000,00", "29/06/12", "10,0000"}},
      {211, {"1", "100,0000", "1.000,00", "29/06/12", "10,0000"}},
      {3000001, {"1", "10,0000", "20,00", "29/06/12", "2,0000"}},
  };
  for (const Caso& c : casi) {
    const int r = rigaDi(c.prod);
    // Stops here when the product is missing, since -1 is no row to read cells from.
    ASSERT_GT(r, 0) << c.prod;
    EXPECT_EQ(riga(g(), r, {6, 10, 8, 7, 11}), c.atteso) << c.prod;
  }
  // A product without a value keeps its row, with a zero weight instead of an empty cell.
  EXPECT_EQ(g()->TextMatrix(rigaDi(209), 12), "0,00");
  EXPECT_EQ(g()->TextMatrix(rigaDi(209), 18), "0");
  EXPECT_EQ(g()->TextMatrix(rigaDi(214), 5), "USD");
  EXPECT_EQ(g()->TextMatrix(rigaDi(201), 2), "Gestore Uno");
  // Over 13 weeks: 8 -> 10 is +25, 12,5 -> 10 is -20, dark green and red.
  EXPECT_EQ(g()->TextMatrix(rigaDi(201), 13), "25,00");
  EXPECT_EQ(g()->TextMatrix(rigaDi(201), 14), "30/03/12");
  EXPECT_EQ(g()->CellForeColor(rigaDi(201), 13), kVerdeScuro);
  EXPECT_EQ(g()->TextMatrix(rigaDi(202), 13), "-20,00");
  EXPECT_EQ(g()->CellForeColor(rigaDi(202), 13), kRosso);
  // Weights over the total of the list, and the summary.
  // 201 1.500, 202 1.000, 204 1.000, 205 -300, 206 0,001, 207 700, 208 1.000, 210 1.000, 211 1.000,
  // 213 and 214 10 each, 3000001 20; 209 has no value. Shown as every amount is.
  EXPECT_EQ(testo(w, "txtsommatoria"), "6.940,00");
  // The negative 300 of product 205 lowers the total, and the 0.001 of product 206 is part of it
  // although the amounts shown hide it.
  const double totale = 6940.001;
  // 1500 over 6940.001 gives 21,61 per cent.
  EXPECT_EQ(g()->TextMatrix(rigaDi(201), 12), text::formatMoney(1500 / totale * 100));
  // The count of 13 is the number of rows: fourteen catalogue products less 203, sold out, and
  // 212, never moved, plus the personal one. Product 209 counts although it has no value.
  EXPECT_EQ(testo(w, "lbprod"), "Prodotti Finanziari trovati 13 per un valore totale di " + text::formatMoney(totale) +
                                    " euro");
  EXPECT_EQ(colonna(g(), 0).first(), "1");
  EXPECT_TRUE(testsupport::control<QPushButton>(w, "SSC_Stampa")->isEnabled());
}

// Repeats the search on one window with conditions that narrow the list down to nothing, telling
// apart a list with no holdings from one with no movements at all.
TEST_F(AnaprodCasi, StateFilterEmptyWeeksAndEmptyLists) {
  ricerca(d(2012, 6, 30), "Estinto", "");
  EXPECT_EQ(colonna(g(), 1), (QStringList{"210"}));
  // With the weeks left empty no change is worked out: the cell shows zero, in the colour of a
  // gain.
  EXPECT_EQ(g()->TextMatrix(1, 13), "0,00");
  EXPECT_EQ(g()->CellForeColor(1, 13), kVerdeScuro);
  ricerca(d(2012, 6, 30), "In Vita");
  EXPECT_EQ(rigaDi(211), -1);  // the portfolio no longer there
  EXPECT_EQ(rigaDi(210), -1);
  // Movements up to the date, none held: one empty row and the full summary.
  ricerca(d(2012, 6, 30), "Sospeso");
  // The heading and one blank row. No message is expected in this case, unlike the next one.
  EXPECT_EQ(g()->Rows(), 2);
  EXPECT_EQ(g()->TextMatrix(1, 1), "");
  EXPECT_EQ(testo(w, "lbprod"), "Prodotti Finanziari trovati 0 per un valore totale di 0,00 euro");
  // Nothing up to the date: the message, and the label without the total.
  prompter->expectMsgBox("Non ci sono prodotti finanziari con le condizioni richieste!");
  // The earliest movement is of 10/01/2012, so this date comes before all of them.
  ricerca(d(2011, 12, 31));
  EXPECT_EQ(testo(w, "lbprod"), "Prodotti Finanziari trovati 0");
  EXPECT_TRUE(testsupport::control<QPushButton>(w, "SSC_Stampa")->isEnabled());
  // Clicks on an empty list do nothing.
  testsupport::doubleClickCell(g(), 1, 2);
  // Sorting by a heading must also cope with the blank row.
  intestazione(g(), 8);
  EXPECT_FALSE(forms::loaded("AnaProdPOPUP"));
}

// A heading sorts by a hidden column holding the plain figure where the shown text would sort
// wrongly: as text, "1.000,00" comes before "20,00" and "700,00".
TEST_F(AnaprodCasi, HeadingsSortByTheirHiddenTwinsAndReverse) {
  ricerca(d(2012, 6, 30));
  // Column 9 holds the plain number behind the amount shown in column 8. It is read anew at each
  // call because every click reorders the rows.
  auto valori = [&] { return colonna(g(), 9); };
  intestazione(g(), 8);
  QStringList v = valori();
  EXPECT_EQ(v.first(), "-300");
  // The row numbers in column 0 run from 1 again after the sort; they do not travel with their
  // products.
  EXPECT_EQ(colonna(g(), 0), [&] { QStringList n; for (int i = 1; i < g()->Rows(); ++i) n << QString::number(i); return n; }());
  // A second click on the same heading reverses the order and a third restores it.
  intestazione(g(), 8);
  EXPECT_EQ(valori().last(), "-300");
  intestazione(g(), 8);
  EXPECT_EQ(valori().first(), "-300");
  intestazione(g(), 7);  // Data Valore: the product without a date first
  EXPECT_EQ(g()->TextMatrix(1, 1), "209");
  intestazione(g(), 3);  // Denominazione: as text
  // "Personale" comes before the "Prodotto" names, "Senza ISIN" and "Valuta vuota".
  EXPECT_EQ(g()->TextMatrix(1, 3), "Personale");
}

// Opens the pop-up from one row and then refills it from another, with the two kinds of click.
TEST_F(AnaprodCasi, PopupGetsTheRowsFieldsByDoubleOrRightClick) {
  ricerca(d(2012, 6, 30), "In Vita");
  testsupport::doubleClickCell(g(), rigaDi(201), 3);
  QWidget* p = forms::loaded("AnaProdPOPUP");
  ASSERT_TRUE(p);
  EXPECT_EQ(testo(p, "txtCodProd"), "201");
  EXPECT_EQ(testo(p, "txtDescrGestore"), "Gestore Uno");
  EXPECT_EQ(testo(p, "lbDescrProd"), "Prodotto 201");
  EXPECT_EQ(testo(p, "txtCodIsin"), "IT0000000201");
  EXPECT_EQ(testo(p, "txtIsin"), "IT0000000201");
  EXPECT_EQ(testo(p, "txtValUnit"), "10,0000");
  EXPECT_EQ(testo(p, "txtCodStato"), "1");
  EXPECT_EQ(testo(p, "txtDataInizio"), "31/10/2007");
  EXPECT_EQ(testo(p, "txtDataFine"), "30/06/2012");
  // The chosen product is also left in the shared state, not only in the pop-up.
  EXPECT_EQ(shell::state().codProdScelto, "201");
  EXPECT_EQ(testsupport::control<QGroupBox>(w, "fraProdotti")->title(), "Prodotto selezionato: \"Prodotto 201\"");
  // The pointer p is still the window opened by the double click, so the right click has to refill
  // that same window.
  testsupport::rightClickCell(g(), rigaDi(213), 2);
  // Lets events queued by the click be handled before the fields are read.
  QApplication::processEvents();
  // A product without the code shows a wording in place of an empty field.
  EXPECT_EQ(testo(p, "txtCodIsin"), "ISIN non presente");
  EXPECT_EQ(testo(p, "txtIsin"), "ISIN non presente");
}

// The print takes its rows from the grid, so the sort made on screen decides the order staged.
TEST_F(AnaprodCasi, PrintLeavesOutProductsWithoutAValueDate) {
  ricerca(d(2012, 6, 30));
  intestazione(g(), 8);  // by value: the order printed
  clic(w, "SSC_Stampa");
  EXPECT_EQ(shell::state().nomeReport, "anaProdTipoUte");
  EXPECT_TRUE(forms::loaded("Viewer"));
  const db::Connection r = rapp();
  // Fourteen grid rows less the heading and product 209 leave 12 staged rows.
  EXPECT_EQ(r.scalar("SELECT count(*) FROM analisiProd").toInt(), g()->Rows() - 2);  // not 209
  EXPECT_EQ(r.scalar("SELECT count(*) FROM analisiProd WHERE codice = 209").toInt(), 0);
  // Product 205, worth -300, is the lowest amount and so leads after one click on the heading.
  EXPECT_EQ(r.scalar("SELECT codice FROM analisiProd LIMIT 1").toInt(), 205);
  EXPECT_EQ(r.scalar("SELECT gestore FROM analisiProd WHERE codice = 3000001").toString(), " ");
  EXPECT_DOUBLE_EQ(r.scalar("SELECT valTot FROM analisiProd WHERE codice = 201").toDouble(), 1500);
  EXPECT_EQ(r.scalar("SELECT intestazione FROM analisiProd LIMIT 1").toString(),
            "Analisi Prodotti dei portafogli \"TUTTI\" al 30/06/2012 di \"" + shell::nomeStudio() + "\"");
  // The subtitle is the summary as shown, so it still counts the 13 products of the list although
  // 209 is not printed.
  EXPECT_EQ(r.scalar("SELECT sottotitolo FROM analisiProd LIMIT 1").toString(), testo(w, "lbprod"));
  forms::unload("Viewer");
}

// Every text of the print stands whole inside the page's margins: a long asset class or product
// name wraps within its column, never cut at the column's or the page's edge.
TEST_F(AnaprodCasi, ThePrintCutsNoText) {
  // With no condition the long name goes to all the asset classes, so whichever class the products
  // fall in prints it. Both changes are made before the search that feeds the print.
  db::Connection(shell::cnDbBrixo)
      .exec("UPDATE TipologieUtente SET descrizione = 'Titoli di Stato e governativi medio-lungo termine'");
  db::Connection(shell::cnProdotti)
      .exec("UPDATE Prodotti SET descr = 'Fondo Obbligazionario Internazionale Classe A Accumulo' "
            "WHERE key = 201");
  ricerca(d(2012, 6, 30));
  clic(w, "SSC_Stampa");
  const auto doc = shell::preparaReport("anaProdTipoUte");
  ASSERT_TRUE(doc);
  forms::unload("Viewer");
  // Nothing is drawn on this image: it only lends the font metrics a resolution of 600 dots per
  // inch, given in dots per metre as Qt wants it.
  QImage dispositivo(1, 1, QImage::Format_RGB32);
  dispositivo.setDotsPerMeterX(qRound(600 / 0.0254));
  dispositivo.setDotsPerMeterY(qRound(600 / 0.0254));
  // Page measures are in millimetres and text measures in dots: 25.4 mm become 600.
  const auto px = [](double mm) { return mm / 25.4 * 600; };
  // Counts the long names met, so that the test cannot pass on a print that lacks them.
  int lunghe = 0;
  for (const report::Page& pagina : doc->pages) {
    for (const report::Op& op : pagina.ops) {
      if (op.kind != report::Op::Text || op.text.isEmpty()) continue;
      SCOPED_TRACE(op.text.toStdString());
      // The right margin is 10 mm; the hundredth allows for rounding.
      EXPECT_LE(op.rect.right(), doc->pageSize.width() - 10 + 0.01);
      const QFontMetricsF fm(op.font.toQFont(), &dispositivo);
      // The text is laid out in the width of its own box with practically unlimited height, so the
      // result is the room it needs and not the room it was given.
      const QRectF serve = fm.boundingRect(QRectF(0, 0, px(op.rect.width()), 1e6),
                                           op.wrap ? Qt::TextWordWrap : Qt::TextSingleLine, op.text);
      // One dot of tolerance, a six-hundredth of an inch, for rounding. A single word wider than
      // its column would fail here, too many wrapped lines in the height check.
      EXPECT_LE(serve.width(), px(op.rect.width()) + 1);
      EXPECT_LE(serve.height(), px(op.rect.height()) + 1);
      if (op.text.startsWith("Titoli di Stato") || op.text.startsWith("Fondo Obbligazionario")) ++lunghe;
    }
  }
  EXPECT_GE(lunghe, 2);
}

// Product 302 is held but has no description. The run stops there instead of skipping it: 303 is
// complete and still does not appear.
TEST_F(Anaprod, MissingDescriptionEndsTheRunWithTheListedWeights) {
  sample::Catalogo cat = catalogo();
  cat.prodotto({301, "Uno", "IT0000000301"});
  cat.prodotto({303, "Tre", "IT0000000303"});
  cat.valore(301, d(2012, 6, 29), 10.0);
  cat.scrivi();
  ufficio().portafoglio({1, "Uno"});
  movimento(1, 301, d(2012, 1, 10), 100);
  movimento(1, 302, d(2012, 1, 10), 100);  // no Prodotti row anywhere
  movimento(1, 303, d(2012, 1, 10), 100);
  apri();
  prompter->expectMsgBox("Manca descrizione prodotto 302");
  ricerca(d(2012, 6, 30));
  EXPECT_EQ(colonna(g(), 1), (QStringList{"301"}));
  // The weights are worked out even on a run cut short: 301, alone in the list, takes the whole.
  EXPECT_EQ(g()->TextMatrix(1, 12), "100,00");
  EXPECT_EQ(testo(w, "lbprod"), "Prodotti Finanziari trovati 0");
  EXPECT_TRUE(testsupport::control<QPushButton>(w, "SSC_Stampa")->isEnabled());
}

// A list longer than 399 rows must neither stop nor lose products.
TEST_F(Anaprod, ListGrowsPast399Products) {
  sample::Catalogo cat = catalogo();
  for (int k = 1; k <= 450; ++k) cat.prodotto({1000 + k, "P" + QString::number(k), ""});
  cat.scrivi();
  ufficio().portafoglio({1, "Uno"});
  for (int k = 1; k <= 450; ++k) movimento(1, 1000 + k, d(2012, 1, 10), 1);
  apri();
  ricerca(d(2012, 6, 30));
  EXPECT_EQ(g()->Rows(), 451);
  // Before any sort the products stand in ascending key, so the last row is the last key, 1000 +
  // 450.
  EXPECT_EQ(g()->TextMatrix(450, 1), "1450");
  // None of these products has a value, yet all are counted; only the total stays at zero.
  EXPECT_EQ(testo(w, "lbprod"), "Prodotti Finanziari trovati 450 per un valore totale di 0,00 euro");
}

// Hands the list as sorted on screen to the exchange window, and checks that the view is only
// hidden behind it.
TEST_F(Anaprod, MarketProListSkipsPersonalProductsAndHidesTheView) {
  sample::Catalogo cat = catalogo();
  cat.prodotto({401, "A 401", "", "EUR"});
  cat.prodotto({403, "C 403", "", "EUR"});
  cat.prodotto({404, "D 404", "", "USD"});
  cat.prodotto({405, "E 405", "", "EUR"});
  cat.scrivi();
  ufficio().portafoglio({1, "Uno"});
  ufficio().prodottoPersonale({3000001, "B Personale", "", "EUR"});
  for (int k : {401, 403, 404, 405, 3000001}) movimento(1, k, d(2012, 1, 10), 1);
  apri();
  // Shown directly, without a search, to try the button on a list not yet run; ricerca then finds
  // w set and keeps this window.
  w = forms::show("Anaprod");
  prompter->expectMsgBox("Non esistono prodotti valorizzabili con MarketPro");
  clic(w, "SSC_XRAY");  // before the first run
  ricerca(d(2012, 6, 30));
  intestazione(g(), 3);  // by description: the personal product second
  ASSERT_EQ(colonna(g(), 1), (QStringList{"401", "3000001", "403", "404", "405"}));
  clic(w, "SSC_XRAY");
  const engine::EngineState& s = engine::state();
  // The count covers all five rows, the personal product included. Its place is left empty and not
  // closed up, so entry n always matches grid row n + 1.
  EXPECT_EQ(s.numElencoCondiviso, 5);
  EXPECT_EQ(s.elencoCondiviso[0][0].toString(), "401");
  EXPECT_FALSE(s.elencoCondiviso[1][0].isValid());
  // Index 3 is grid row 4, product 404, with its currency in the second cell.
  EXPECT_EQ(s.elencoCondiviso[3][0].toString(), "404");
  EXPECT_EQ(s.elencoCondiviso[3][1].toString(), "USD");
  EXPECT_EQ(s.elencoCondiviso[4][0].toString(), "405");
  // Leaves the name of this view in the shared state as the caller.
  EXPECT_EQ(shell::state().formChiamante, "Anaprod");
  EXPECT_FALSE(w->isVisible());
  // The window is hidden but still loaded, the same object as before, which is what keeps its
  // list.
  EXPECT_EQ(forms::loaded("Anaprod"), w);
  EXPECT_EQ(forms::loaded("importaXRAY")->windowTitle(), "Esportazione analisi prodotti finanziari (BrixoAnalisi.lpe)");
  // The exchange window's return shows the same list.
  w->show();
  EXPECT_EQ(colonna(g(), 1).size(), 5);
  EXPECT_TRUE(testsupport::control<QPushButton>(w, "SSC_Stampa")->isEnabled());
}

}  // namespace
