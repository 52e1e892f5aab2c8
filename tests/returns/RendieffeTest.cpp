// The product return view Rendieffe and the product pop-up RicportaPOPUP, on a small office
// worked by hand (today is Tuesday 31/12/2024; the product values end on 31/12/2024):
//
// Portfolio 1 "Rossi Mario", product 201 "Fondo Rendimento": 100 units bought for 1,000.00 on
// 02/01/2024 (10.00 of commissions), 50 more for 550.00 on 01/07/2024. Values 10.00 (02/01),
// 10.50 (01/04), 11.00 (01/07), 12.00 (31/12).
// Portfolio 3 "Verdi Luca", product 202: on 01/03/2024 20 units for 2,000.00 and then a
// movement of no amount and no units (5.00 of expenses); 10 sold for 1,000.00 on 02/05/2024
// (2.50 of stamp duty), the last 10 for 1,100.00 on 03/06/2024. Values 100 (01/03), 105 (02/05).
// Portfolio 4 "Neri Ugo": repurchase agreements: +10,000.00 on 10/01/2024 repaid with
// 10,100.00 on 10/04/2024; +3,000.00 on 01/03/2024; +5,000.00 on 10/04/2024.
// Portfolio 5 "Gialli Eva", product 205: three holding intervals, 01/02-01/03, 01/04-01/05 and
// 01/06 still open. Product 204 "BTP Prova" (fixed income): 1,000 nominal bought at 101.50 on
// 01/02/2024 in portfolio 6; clean prices 101.50 (01/02) and 103.00 (01/10).
// Portfolio 2 "Bianchi Anna", product 203: 100 units from 01/10/2024, values 10, 15 and 20.
#include <gtest/gtest.h>

#include <QAbstractAxis>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/sample/Sample.h"
#include "engine/State.h"
#include "movements/State.h"
#include "platform/chart/Chart.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "returns/RendimentoProdotto.h"
#include "returns/StampaProdotto.h"
#include "returns/State.h"
#include "returns/forms/Rendieffe.h"
#include "shell/Databases.h"
#include "shell/Oggi.h"
#include "shell/State.h"
#include "tests/support/Installation.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

QDate d(int y, int m, int g) { return QDate(y, m, g); }

// Column positions of grid2, counted from 0 in the order the view lays them out, so cSel is 1,
// cData is 2 and cCodMov is 25. Nothing ties the names to the grid but this order: a column added
// or moved in the view must be added or moved here too, or the checks read the neighbouring cell.
enum { cNr, cSel, cData, cQuote, cValore, cCapitale, cNumeri, cGuadagno, cRep, cVariaz, cCodVal, cDataSort, cMov,
       cImporto, cRap, cRapNumeri, cRapGuadagno, cRapValore, cRnp, cRnpNumeri, cQuoteMov, cOneri, cOneriPerc,
       cPrezzoMercato, cPrezzoPagato, cCodMov };

// Builds a whole installation on disk, opens it and fixes today at 31/12/2024. A test declares it
// first and the ScriptedPrompter after it, so the prompter is destroyed first and the fixture then
// unloads the views while the installation still exists.
struct Prodotti {
  testsupport::TempInstallation inst;
  Prodotti() {
    {
      // The two writers live in an inner block, so both are destroyed before openDatabases opens
      // what they wrote. New test data belongs inside that block, and catalogue data before the
      // call to scrivi.
      sample::Catalogo cat(inst.programFolder());
      cat.periodoProdotti(d(2023, 6, 1), d(2024, 12, 31));
      cat.prodotto({201, "Fondo Rendimento", "IT0000000201"});
      cat.prodotto({202, "Fondo Vendite", "IT0000000202"});
      cat.prodotto({203, "Fondo Grafico", "IT0000000203"});
      sample::Prodotto btp{204, "BTP Prova", "IT0000000204"};
      btp.tipo = 11;
      cat.prodotto(btp);
      cat.prodotto({205, "Fondo Intervalli", "IT0000000205"});
      // Two of the four values, 02/01 and 01/07, fall on movement dates of portfolio 1. The grid
      // shows the movement there and no value row, so only 01/04 and 31/12 appear as rows marked
      // A.
      for (const auto& [g, v] : std::vector<std::pair<QDate, double>>{
               {d(2024, 1, 2), 10.0}, {d(2024, 4, 1), 10.5}, {d(2024, 7, 1), 11.0}, {d(2024, 12, 31), 12.0}})
        cat.valore(201, g, v);
      // Product 202 has no value on 03/06, the date of its last sale. The market price of that
      // sale is therefore taken from 02/05, which is why the tests expect 105 and not the 110
      // received.
      cat.valore(202, d(2024, 3, 1), 100);
      cat.valore(202, d(2024, 5, 2), 105);
      cat.valore(203, d(2024, 10, 1), 10);
      cat.valore(203, d(2024, 11, 1), 15);
      cat.valore(203, d(2024, 12, 2), 20);
      cat.valore(204, d(2024, 2, 1), 101.5);
      cat.valore(204, d(2024, 10, 1), 103);
      cat.valore(205, d(2024, 2, 1), 10);
      cat.valore(205, d(2024, 6, 3), 12);
      sample::Obbligazione o;
      // The bond data is tied to the product by this key, which must equal the product code 204.
      // The tipo given below also repeats the one set on the product.
      o.key = 204;
      o.dataEmissione = d(2020, 1, 1);
      o.dataScadenza = d(2030, 1, 1);
      o.numCedole = 1;
      o.cedola = 2;
      o.tasso = 2;
      o.data1 = "0101";
      o.tipo = 11;
      cat.obbligazione(o);
      cat.scrivi();

      sample::Ufficio uff(inst.dataFolder());
      uff.portafoglio({1, "Rossi Mario", 1, 1, d(2024, 1, 1)});
      uff.portafoglio({2, "Bianchi Anna", 1, 1, d(2024, 1, 1)});
      uff.portafoglio({3, "Verdi Luca", 1, 1, d(2024, 1, 1)});
      uff.portafoglio({4, "Neri Ugo", 1, 1, d(2024, 1, 1)});
      uff.portafoglio({5, "Gialli Eva", 1, 1, d(2024, 1, 1)});
      uff.portafoglio({6, "Bruni Ada", 1, 1, d(2024, 1, 1)});
      const auto mov = sample::movimento;
      // The last four arguments are amount, units moved, units held afterwards and value
      // afterwards. The second purchase shows the difference: 550 buys 50 units, which leaves 150
      // units worth 150 x 11 = 1,650. The running totals are not worked out here, so a movement
      // inserted between two others means correcting those that follow. Sales take a negative
      // amount and negative units.
      sample::Movimento m = mov(1, 201, d(2024, 1, 2), 1000, 100, 100, 1000);
      m.commissioni = 10;
      uff.movimento(m);
      uff.movimento(mov(1, 201, d(2024, 7, 1), 550, 50, 150, 1650));

      uff.movimento(mov(3, 202, d(2024, 3, 1), 2000, 20, 20, 2000));
      // A movement that moves nothing must still repeat the running totals, 20 units and 2,000. It
      // shares its date with the purchase before it, so the tests can check how rows of one date
      // are ordered, and its expenses of 5 have no amount to be a percentage of.
      m = mov(3, 202, d(2024, 3, 1), 0, 0, 20, 2000);
      m.spese = 5;
      uff.movimento(m);
      m = mov(3, 202, d(2024, 5, 2), -1000, -10, 10, 1050);
      m.bolli = 2.5;
      uff.movimento(m);
      // Units go down to 0, which closes the holding. The view then takes this date as its
      // processing date, and the print uses its wording for a completed sale.
      uff.movimento(mov(3, 202, d(2024, 6, 3), -1100, -10, 0, 0));

      // Product 3000000 is not added to the catalogue above and has no values, so opening the view
      // on it raises the message about missing values that the tests script beforehand.
      uff.movimento(mov(4, 3000000, d(2024, 1, 10), 10000, 100, 100, 10000));
      uff.movimento(mov(4, 3000000, d(2024, 3, 1), 3000, 30, 130, 13000));
      // The repayment of 10,100 takes away 100 units, as many as the 10,000 purchase brought. The
      // 100 above that is interest: the value left is 3,000 while the capital left is 10,000 +
      // 3,000 - 10,100 = 2,900.
      uff.movimento(mov(4, 3000000, d(2024, 4, 10), -10100, -100, 30, 3000));
      uff.movimento(mov(4, 3000000, d(2024, 4, 10), 5000, 50, 80, 8000));

      // The units held return to 0 on 01/03 and again on 02/05, and each return closes an
      // interval. The purchase of 03/06 is not sold, so the third interval has no end date.
      uff.movimento(mov(5, 205, d(2024, 2, 1), 100, 10, 10, 100));
      uff.movimento(mov(5, 205, d(2024, 3, 1), -110, -10, 0, 0));
      uff.movimento(mov(5, 205, d(2024, 4, 2), 100, 10, 10, 100));
      uff.movimento(mov(5, 205, d(2024, 5, 2), -105, -10, 0, 0));
      uff.movimento(mov(5, 205, d(2024, 6, 3), 120, 10, 10, 120));

      m = mov(6, 204, d(2024, 2, 1), 1015, 1000, 1000, 1015);
      // A bond's unit price is a percentage of the nominal: 1,000 x 101.5 / 100 gives the amount
      // of 1,015. The units are the nominal itself, so price per unit and quoted price differ by a
      // factor of 100.
      m.valUnit = 101.5;
      uff.movimento(m);

      uff.movimento(mov(2, 203, d(2024, 10, 1), 1000, 100, 100, 1000));
    }
    inst.openDatabases();
    shell::state().nomeUfficio = "Studio Prova";
    shell::state().ultDataAggProdotti = "31/12/2024";
    // Expected day counts and end dates rest on this fixed day. With the clock's date the open
    // holdings would end on another day at each run.
    shell::impostaOggi(d(2024, 12, 31));
  }
  // Members are destroyed after this body, so the views go before the installation they read from.
  // Today is set back to a null date because it is kept outside the fixture and would otherwise
  // reach the next test.
  ~Prodotti() {
    forms::unloadAll();
    shell::impostaOggi(QDate());
  }
};

// The view opened as the product movements view opens it.
QWidget* apri(qint64 port, qint64 prod, const QString& descr, const QString& chiamante = "MovProd",
              const QString& data = "31/12/2024") {
  // The shell state is filled before the view is loaded, and the boxes before predisponiForm,
  // which works from them. Any message raised on the way must already be scripted when apri is
  // called.
  shell::ShellState& s = shell::state();
  s.formChiamante = chiamante;
  s.codPortScelto = QString::number(port);
  s.codProdScelto = QString::number(prod);
  s.descrProdScelto = descr;
  QWidget* r = forms::load("Rendieffe");
  forms::setControlText(r, "fraTitolo", "Portafoglio : Prova ap. il 01/01/2024");
  forms::setControlText(r, "dtpDataElaborazione", data);
  forms::setControlText(r, "codporta", QString::number(port));
  forms::setControlText(r, "codprod", QString::number(prod));
  // The engine state outlives the view and the fixture, so the count of intervals left by an
  // earlier opening is cleared before the view prepares itself.
  engine::state().numIntervalli = 0;
  // With a single holding interval this call already computes rows, totals and chart. With several
  // it stops at the list of intervals and waits for a choice.
  forms::call(r, "predisponiForm");
  forms::show("Rendieffe");
  return r;
}

grid::FlexGrid* griglia(QWidget* f, const QString& nome = "grid2") { return control<grid::FlexGrid>(f, nome); }

// Joins the cell texts of one row with a bar, in the order asked for, so a single comparison
// covers a whole row. Row 0 is the heading and row 1 the newest date. Cells are compared as
// displayed, so 1.800,00 and 1800 are different results.
QString riga(QWidget* f, int r, const std::vector<int>& colonne, const QString& nome = "grid2") {
  QStringList celle;
  for (int c : colonne) celle << griglia(f, nome)->TextMatrix(r, c);
  return celle.join('|');
}

QString testo(QWidget* f, const QString& c) { return forms::controlText(f, c); }
// The click runs its handler before returning, so results can be checked on the next line; work
// the handler leaves to the event loop still needs processEvents. Qt ignores a click on a disabled
// button, in which case the following checks see the old contents.
void premi(QWidget* f, const QString& b) { control<QPushButton>(f, b)->click(); }
// Reads the table the print command fills, one line for each record and a bar between columns; an
// empty table gives an empty string. The query has no ORDER BY, so the expected texts also rely on
// the order in which the records come back. Numbers come from the database with a decimal point,
// as in 19.64.
QString rendieffe(const char* colonne) {
  QStringList out;
  for (const db::Row& r : db::Connection(shell::cnRapp2000).query(QString("SELECT %1 FROM rendieffe").arg(colonne))) {
    QStringList c;
    for (int i = 0; i < r.count(); ++i) c << r.value(i).toString();
    out << c.join('|');
  }
  return out.join('\n');
}

}  // namespace

// ---- holding intervals ---------------------------------------------------------------------------

TEST(Rendieffe, OneIntervalIsComputedAtOnceFromTheFirstMovementToToday) {
  Prodotti u;
  ScriptedPrompter p;
  QWidget* f = apri(1, 201, "Fondo Rendimento");
  EXPECT_FALSE(control<QGroupBox>(f, "fraListaIntervalli")->isVisible());
  EXPECT_EQ(testo(f, "txtDataInizio"), "02/01/2024");
  EXPECT_EQ(testo(f, "txtDataFine"), "31/12/2024");
  // One heading, two movements and the value rows of 01/04 and 31/12 make five rows.
  EXPECT_EQ(griglia(f)->Rows(), 5);
  EXPECT_TRUE(control<QPushButton>(f, "SSC_Stampa")->isEnabled());
}

// Follows the choice of an interval: the list is shown and nothing can be computed, leaving it
// without a mark gives a message, and a marked interval fills the dates and computes. The closed
// intervals bring their own end; the open one has an empty end cell and takes today, 31/12/2024.
TEST(Rendieffe, ThreeIntervalsAreListedAndTheOpenOneEndsTodayFromTheMovementsView) {
  Prodotti u;
  ScriptedPrompter p;
  QWidget* f = apri(5, 205, "Fondo Intervalli");
  auto* lista = control<QGroupBox>(f, "fraListaIntervalli");
  EXPECT_TRUE(lista->isVisible());
  EXPECT_EQ(lista->title(), "Individuati 3 periodi");
  EXPECT_EQ(riga(f, 1, {0, 1, 2}, "Grid1"), "1|01/02/2024|01/03/2024");
  EXPECT_EQ(riga(f, 2, {0, 1, 2}, "Grid1"), "2|02/04/2024|02/05/2024");
  EXPECT_EQ(riga(f, 3, {0, 1, 2}, "Grid1"), "3|03/06/2024|");
  EXPECT_FALSE(control<QPushButton>(f, "SSC_Visualizza")->isEnabled());

  p.expectMsgBox("Devi selezionare un periodo");
  premi(f, "SSC_Rientra");
  testsupport::clickCell(griglia(f, "Grid1"), 3, 1);
  EXPECT_EQ(testo(f, "txtDataInizio"), "03/06/2024");
  premi(f, "SSC_Rientra");
  EXPECT_FALSE(lista->isVisible());
  EXPECT_EQ(testo(f, "dtpDataElaborazione"), "31/12/2024");
  EXPECT_EQ(testo(f, "txtDataFine"), "31/12/2024");
  // The last row is the oldest. It is the purchase of 03/06 and not the first one of 01/02, so
  // movements of the earlier intervals are left out.
  EXPECT_EQ(riga(f, griglia(f)->Rows() - 1, {cData, cMov}), "03/06/2024|M");
}

namespace {

// The product pop-up as the composition view opens it on product 205 of portfolio 5, with the
// reference date 30/09/2024.
QWidget* popupIntervalli() {
  // Only the boxes are filled; the composition view itself is not loaded. The reference date in
  // txtdatarif differs from today on purpose, so a test can tell which of the two ends the open
  // interval.
  QWidget* pop = forms::show("RicportaPOPUP");
  forms::setControlText(pop, "txtCodProd", "205");
  forms::setControlText(pop, "txtDescr", "Fondo Intervalli");
  forms::setControlText(pop, "txtValuta", "EUR");
  forms::setControlText(pop, "txtportafoglio", "Gialli Eva");
  forms::setControlText(pop, "txtdataap", "01/01/2024");
  forms::setControlText(pop, "txtcodport", "5");
  forms::setControlText(pop, "txtdatarif", "30/09/2024");
  return pop;
}

}  // namespace

// The counterpart of the opening from the movements view: the same open interval ends at
// 30/09/2024, taken from the pop-up, where the other test expects today.
TEST(Rendieffe, TheOpenIntervalFromThePopUpEndsAtItsReferenceDateWithoutLoadingTheComposition) {
  Prodotti u;
  ScriptedPrompter p;
  QWidget* pop = popupIntervalli();
  premi(pop, "cmdDetRendieffe");
  QWidget* f = forms::loaded("Rendieffe");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->windowTitle(),
            "BRIXO -- Studio Prova -  GESTIONE PRODOTTI Determinazione Rendimento \"Fondo Intervalli\"");
  EXPECT_EQ(testo(f, "fraTitolo"), "Portafoglio : Gialli Eva ap. il 01/01/2024");
  testsupport::clickCell(griglia(f, "Grid1"), 3, 1);
  premi(f, "SSC_Rientra");
  EXPECT_EQ(testo(f, "dtpDataElaborazione"), "30/09/2024");
  EXPECT_EQ(testo(f, "txtDataFine"), "30/09/2024");
  EXPECT_EQ(forms::loaded("Ricporta"), nullptr);
  // The pop-up goes away through the event loop after its command has finished, so events have to
  // run before checking that it is unloaded.
  QApplication::processEvents();
  EXPECT_EQ(forms::loaded("RicportaPOPUP"), nullptr);
}

// ---- movement rows -----------------------------------------------------------------------------------

TEST(Rendieffe, MovementRowsWithTheirPricesAndCharges) {
  Prodotti u;
  ScriptedPrompter p;
  QWidget* f = apri(3, 202, "Fondo Vendite");
  // A sale to zero units moves the processing date to the sale.
  EXPECT_EQ(testo(f, "dtpDataElaborazione"), "03/06/2024");
  const std::vector<int> c = {cData, cMov, cImporto, cQuoteMov, cPrezzoPagato, cPrezzoMercato, cOneri, cOneriPerc,
                              cDataSort};
  // Price paid is amount over units, 1,100 / 10 = 110, with both signs cancelling out. The market
  // price is the last one stored on or before the sale.
  EXPECT_EQ(riga(f, 1, c), "03/06/2024|M|-1100|-10|110|105|0|0|20240603");
  // The stamp duty of 2.50 on 1,000 is 0.25 %. The percentage is taken on the size of the amount,
  // so a sale does not turn it negative.
  EXPECT_EQ(riga(f, 2, c), "02/05/2024|M|-1000|-10|100|105|2,5|0,25|20240502");
  // Same date: the higher key first; no amount: no charges; no units: no price paid.
  EXPECT_EQ(riga(f, 3, c), "01/03/2024|M|0|0|0|100|0|0|20240301");
  EXPECT_EQ(riga(f, 4, c), "01/03/2024|M|2000|20|100|100|0|0|20240301");
  EXPECT_GT(riga(f, 3, {cCodMov}).toLongLong(), riga(f, 4, {cCodMov}).toLongLong());
  // The box shows the units of the newest movement with their sign, not the units still held,
  // which are 0 here.
  EXPECT_EQ(testo(f, "quota"), "-10,0000");
}

// Both prices of the movement are brought to one unit of nominal: 101.5 / 100 for the market and
// 1,015 / 1,000 for the price paid. The panel on top keeps the quoted form, 103,00. The return on
// the unit value stays at 0 in each row of a bond.
TEST(Rendieffe, ABondPricedByItsUnitValueIsInPercentOfTheNominal) {
  Prodotti u;
  ScriptedPrompter p;
  QWidget* f = apri(6, 204, "BTP Prova");
  const int n = griglia(f)->Rows() - 1;
  EXPECT_EQ(riga(f, n, {cData, cPrezzoMercato, cPrezzoPagato}), "01/02/2024|1,015|1,015");
  for (int r = 1; r <= n; ++r) EXPECT_EQ(riga(f, r, {cRap}), "0,00") << r;
  EXPECT_EQ(testo(f, "fraPrezzi"), "Prezzi Corso Secco");
  EXPECT_TRUE(control<QLabel>(f, "lbDiCui")->isVisible());
  // The newest row is the value row of 01/10: clean price 103, 103 / 100 x 1,000 - 1,015.
  EXPECT_EQ(riga(f, 1, {cData, cMov}), "01/10/2024|A");
  EXPECT_EQ(testo(f, "lbPrezzoAttuale"), "103,00");
  EXPECT_EQ(testo(f, "lbGuadCorsoSecco"), "15,00");
}

// Checks which price wins when several are present. The same record is filled further at each step
// and earlier fields stay set, so each expectation also shows that the new source is preferred to
// the value of 12.5 left from the start.
TEST(Rendieffe, MarketPriceOfAMovement) {
  using returns::DatiMercato;
  const auto prezzo = [](DatiMercato m) { return returns::prezzoMercato(m); };
  DatiMercato m;
  m.valoreAllaData = 12.5;
  EXPECT_DOUBLE_EQ(prezzo(m), 12.5);
  m.valUnit = 13;
  EXPECT_DOUBLE_EQ(prezzo(m), 13);
  m.obbligazione = true;
  m.valUnit = 101.5;
  // For a bond the unit value of the movement is divided by 100; for another product, as with 13
  // above, it is taken as it is.
  EXPECT_DOUBLE_EQ(prezzo(m), 1.015);
  // A unit value of 0 counts as not given. The bond then uses valoreUnitario, already per unit of
  // nominal and so not divided, rather than valoreAllaData.
  m.valUnit = 0;
  m.valoreUnitario = 1.0234;
  EXPECT_DOUBLE_EQ(prezzo(m), 1.0234);
  // On the maturity day the price is redemption plus net coupon, per unit of nominal: (100 + 1.75)
  // / 100 = 1.0175. It replaces the 1.0234 still set in the record.
  m.giornoScadenza = true;
  m.cedolaNetta = 1.75;
  m.prezzoRimborso = 100;
  EXPECT_DOUBLE_EQ(prezzo(m), 1.0175);
}

// ---- per-row returns ---------------------------------------------------------------------------------

TEST(Rendieffe, PerRowReturnsOfASmallPortfolioWorkedByHand) {
  Prodotti u;
  ScriptedPrompter p;
  QWidget* f = apri(1, 201, "Fondo Rendimento");
  // cRnp counts the 10.00 of commissions as lost from the start: on 31/12 the capital is 990 for
  // 181 days and 1,540 for 183, numbers 461,010, and the gain is 260, so 260 x 36500 / 461,010 =
  // 20,59. cRap ignores the amounts invested and follows the unit value alone.
  const std::vector<int> c = {cData, cMov, cQuote, cValore, cCapitale, cGuadagno, cRep, cVariaz, cRnp, cRap};
  // 31/12: 150 x 12 = 1,800; numbers 181 x 1,000 + 183 x 1,550 = 464,650; 250 x 36500 / 464,650.
  EXPECT_EQ(riga(f, 1, c), "31/12/2024|A|150,0000|1.800,00|1.550,00|250,00|19,64|16,13|20,59|20,05");
  // 01/07: numbers 181,000, gain 100; net: 181 x 990, gain 110; unit value 11,000 over 10,000.
  EXPECT_EQ(riga(f, 2, c), "01/07/2024|M|150,0000|1.650,00|1.550,00|100,00|20,17|6,45|22,41|20,17");
  // 01/04: 100 x 10.50; 90 days.
  EXPECT_EQ(riga(f, 3, c), "01/04/2024|A|100,0000|1.050,00|1.000,00|50,00|20,28|5,00|24,58|20,28");
  // The base row.
  EXPECT_EQ(riga(f, 4, c), "02/01/2024|M|100,0000|1.000,00|1.000,00|0,00|0,00|0,00|0,00|0,00");
  EXPECT_EQ(riga(f, 4, {cRapNumeri}), "");
  // The unit value is scaled by 1,000, so 1,800 / 150 becomes 12000 against 10000 at the start.
  // The gain is 2000, the numbers are 10000 x 364 = 3640000, and 2000 x 36500 / 3640000 gives the
  // 20,05 seen in row 1.
  EXPECT_EQ(riga(f, 1, {cNumeri, cRapNumeri, cRapGuadagno, cRapValore}), "464650|3640000|2000|12000");

  EXPECT_EQ(testo(f, "fraPRZ"), "Situazione dal 02/01/2024 al 31/12/2024 giorni: 364");
  EXPECT_EQ(testo(f, "txtGiorni"), "364");
  EXPECT_EQ(testo(f, "lbQuoteDisponibili"), "150,0000");
  EXPECT_EQ(testo(f, "lbValore"), "1.800,00");
  EXPECT_EQ(testo(f, "lbPrezzoAttuale"), "12,00");
  EXPECT_EQ(testo(f, "lbREP"), "19,64");
  EXPECT_EQ(testo(f, "lbVarPerc"), "16,13");
  // Average capital is numbers over days, 464,650 / 364.
  EXPECT_EQ(testo(f, "lbCapInvMedio"), "1.276,51");
  EXPECT_EQ(testo(f, "lbOneri"), "10,00");
  // The average purchase price is 1,550 / 150; the commissions are not part of it, as with them it
  // would be 10,40.
  EXPECT_EQ(testo(f, "lbPMA"), "10,33");
  EXPECT_FALSE(control<QLabel>(f, "lbDiCui")->isVisible());
  EXPECT_TRUE(control<QPushButton>(f, "modifi")->isEnabled());
}

// txtNumero limits how many stored values are looked at, not how many rows are added. A value
// looked at may give no row, either because a movement already stands on its date or because it is
// later than the processing date.
TEST(Rendieffe, ValueRowsCountTheExaminedValues) {
  Prodotti u;
  ScriptedPrompter p;
  QWidget* f = apri(1, 201, "Fondo Rendimento");
  // "0" still examines the newest value (31/12); "2" examines 31/12 and 01/07 (a movement's date).
  forms::setControlText(f, "txtNumero", "0");
  premi(f, "SSC_Visualizza");
  EXPECT_EQ(griglia(f)->Rows(), 4);
  EXPECT_EQ(riga(f, 1, {cData, cMov}), "31/12/2024|A");
  forms::setControlText(f, "txtNumero", "2");
  premi(f, "SSC_Visualizza");
  EXPECT_EQ(griglia(f)->Rows(), 4);
  // A processing date before 31/12 still counts 31/12 as examined.
  forms::setControlText(f, "dtpDataElaborazione", "30/12/2024");
  premi(f, "SSC_Visualizza");
  // The heading and the two movements remain: of the two values looked at, 31/12 is past the
  // processing date and 01/07 belongs to a movement.
  EXPECT_EQ(griglia(f)->Rows(), 3);
}

// prendiRisultati takes the return as an argument and the percentage change from the engine's
// shared results. An empty cell and a change of 0 are kept apart by variazioneVuota: with -100 the
// number is 0 and the flag is set, with a return of 0 the number is 0 and the flag is not.
TEST(Rendieffe, ChangeOfARowFromTheEngineResults) {
  struct Caso {
    double rendimento, perc;
    bool vuota;
    double variazione;
  };
  // A change of exactly -100 % leaves the cell empty; a return of 0 shows 0 whatever the change.
  for (const Caso& c : std::vector<Caso>{{5, -100, true, 0}, {0, 12, false, 0}, {5, 12, false, 12}, {-3, -50, false, -50}}) {
    engine::state().RisultatiRendimento.guadagnoPerc = c.perc;
    returns::RigaProdotto r;
    returns::prendiRisultati(r, c.rendimento);
    EXPECT_EQ(r.variazioneVuota, c.vuota) << c.rendimento << " " << c.perc;
    EXPECT_DOUBLE_EQ(r.variazione, c.variazione);
  }
  // No fixture is used here, so the shared engine state changed by the loop is put back by hand
  // for the tests that follow.
  engine::resetState();
}

// The rows are stored newest first but worked through from the last one upwards. The last row is
// the base, and every later return is measured against its unit value, here 1,000 / 10 = 100.
TEST(Rendieffe, ReturnOnTheUnitValue) {
  using returns::RigaProdotto;
  const auto r = [](QDate g, double valore, double quote) {
    RigaProdotto x;
    x.data = g;
    x.valoreDopo = valore;
    x.quoteDopo = quote;
    return x;
  };
  // Newest first: a row without units takes the unit value of the row visited before it; a
  // row on the base date keeps the R.A.P. before it (0).
  std::vector<RigaProdotto> righe = {r(d(2024, 12, 31), 0, 0), r(d(2024, 12, 31), 1100, 10),
                                     r(d(2024, 1, 1), 1000, 10), r(d(2024, 1, 1), 1000, 10)};
  // Row 1 is worth 110 a unit, scaled to 110,000 against 100,000. Over 365 days that is 10,000 x
  // 36500 / (365 x 100,000) = 10.
  returns::calcolaRAP(righe, false);
  EXPECT_DOUBLE_EQ(righe[3].rap, 0);
  // The base row is marked as not written, which is how its numbers cell comes out empty in the
  // grid instead of showing 0.
  EXPECT_FALSE(righe[3].rapScritto);
  EXPECT_DOUBLE_EQ(righe[2].rap, 0);
  EXPECT_DOUBLE_EQ(righe[1].rap, 10);
  EXPECT_DOUBLE_EQ(righe[0].rapValore, 110000);
  EXPECT_DOUBLE_EQ(righe[0].rap, 10);
  // With the flag on, the return is forced to 0 but the gain behind it is still computed. The view
  // shows the same zeros for a bond.
  returns::calcolaRAP(righe, true);
  EXPECT_DOUBLE_EQ(righe[1].rap, 0);
  EXPECT_DOUBLE_EQ(righe[1].rapGuadagno, 10000);
}

// ---- the period ------------------------------------------------------------------------------------

TEST(Rendieffe, PeriodBetweenTwoMarkedRows) {
  Prodotti u;
  ScriptedPrompter p;
  QWidget* f = apri(1, 201, "Fondo Rendimento");
  struct Caso {
    std::vector<int> righe;
    const char *da, *a, *totperi, *totcapi, *guadagno, *variazione;
  };
  const std::vector<Caso> casi = {
      // 01/04 -> 31/12: g 200, numbers 374,650, 274 days; with 50 x 274 as capital.
      {{1, 3}, "01/04/2024", "31/12/2024", "19,48 %", "18,80 %", "200,00 €", "12,90 %"},
      // Marked the other way round: the earlier date is the start.
      {{3, 1}, "01/04/2024", "31/12/2024", "19,48 %", "18,80 %", "200,00 €", "12,90 %"},
      // From the base row: g 100 over 181,000.
      {{4, 2}, "02/01/2024", "01/07/2024", "20,17 %", "20,17 %", "100,00 €", "6,45 %"},
  };
  // Figures are differences between the two marked rows. Numbers at 31/12 less those at 01/04 are
  // 464,650 - 90,000 = 374,650, and 200 x 36500 / 374,650 = 19,48 %. The second return adds the
  // gain already made at the start as capital, 50 x 274, giving 200 x 36500 / 388,350 = 18,80 %.
  // From the base row that gain is 0, so both returns agree.
  for (const Caso& c : casi) {
    for (int r : c.righe) testsupport::clickCell(griglia(f), r, cSel);
    premi(f, "SSCommand2");
    EXPECT_EQ(testo(f, "da"), c.da);
    EXPECT_EQ(testo(f, "a"), c.a);
    EXPECT_EQ(testo(f, "totperi"), c.totperi);
    EXPECT_EQ(testo(f, "Totcapi"), c.totcapi);
    EXPECT_EQ(testo(f, "txtGuadPerd"), c.guadagno);
    EXPECT_EQ(testo(f, "txtVariazione"), c.variazione);
    // The marks outlast the computation. Without these clicks the second case, on the same two
    // rows, would remove the marks instead of setting them.
    for (int r : c.righe) testsupport::clickCell(griglia(f), r, cSel);  // a second click takes the mark away
  }
  EXPECT_EQ(riga(f, 1, {cSel}), "");
  testsupport::clickCell(griglia(f), 1, cSel);
  p.expectMsgBox("Devi selezionare un intervallo di data!");
  premi(f, "SSCommand2");
  EXPECT_EQ(testo(f, "totperi"), "0,00");
  EXPECT_EQ(testo(f, "da"), "");
}

// Both rows carry 1,000 of numbers, so the difference to divide by is 0 even though the gain is 5.
// The result must still exist, with the flag set and a return of 0, so that the caller can tell
// this apart from a wrong number of marks.
TEST(Rendieffe, PeriodWithoutCapitalAtRisk) {
  returns::RigaProdotto a, b;
  a.data = b.data = d(2024, 3, 1);
  a.sel = b.sel = true;
  a.numeri = b.numeri = 1000;
  b.guadagno = 5;
  const auto p = returns::periodoProdotto({b, a});
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->periodo.capitaleNullo);
  EXPECT_DOUBLE_EQ(p->periodo.reg, 0);
  EXPECT_DOUBLE_EQ(p->variazione, 0);  // a 0 capital gives 0
}

// ---- repurchase agreements --------------------------------------------------------------------------

TEST(Rendieffe, RepurchaseAgreementRows) {
  Prodotti u;
  ScriptedPrompter p;
  p.expectMsgBox("Il prodotto selezionato non ha valori nel periodo");  // the chart's series
  QWidget* f = apri(4, 3000000, "Pronti contro termine");
  // The day counts are 91 from 10/01 to 10/04 and 40 from 01/03, which give numbers of 1,030,000
  // and a return of 3,54. The change is taken on the capital left after the row: 100 / 7,900 =
  // 1,27 % with the new purchase and 100 / 2,900 = 3,45 % without it.
  const std::vector<int> c = {cData, cMov, cImporto, cValore, cCapitale, cGuadagno, cRep, cVariaz};
  // On one date the purchase comes above the repayment, and its return covers both; after the
  // repayment the gain is the interest earned: 100 x 36500 / (91 x 10,000 + 40 x 3,000).
  EXPECT_EQ(riga(f, 1, c), "10/04/2024| |5000|8.000,00|7.900,00|100,00|3,54|1,27");
  EXPECT_EQ(riga(f, 2, c), "10/04/2024| |-10100|3.000,00|2.900,00|100,00|3,54|3,45");
  EXPECT_EQ(riga(f, 3, c), "01/03/2024| |3000|13.000,00|13.000,00|0,00|0,00|0,00");
  // The oldest row has no numbers.
  EXPECT_EQ(riga(f, 4, c), "10/01/2024| |10000|10.000,00|10.000,00|0,00|0,00|0,00");
  // The work table holds one record for each of the four movements.
  EXPECT_EQ(db::Connection(shell::cnRapp2000).scalar("SELECT COUNT(*) FROM tmpPCT").toInt(), 4);
  EXPECT_EQ(riga(f, 1, {cRnp, cRnpNumeri}), "0,00|0");
  EXPECT_EQ(testo(f, "lbOneri"), "0,00");
  EXPECT_FALSE(control<QPushButton>(f, "modifi")->isEnabled());
}

// The last argument is the value at the reference date. The balance is 10,000 - 10,100 = -100, so
// the gain is 20 - (-100) = 120 and the percentage 120 / -100 = -120 %. Numbers are 10,000 x 91;
// the repayment falls on the reference date and adds no days.
TEST(Rendieffe, RepurchaseAgreementReturnOfPlainValues) {
  // A negative balance with a gain: the percentage takes the balance's sign.
  const auto r = returns::rendimentoPCT({{d(2024, 4, 10), -10100}, {d(2024, 1, 10), 10000}}, d(2024, 4, 10), 20);
  ASSERT_TRUE(r);
  EXPECT_DOUBLE_EQ(r->saldo, -100);
  EXPECT_DOUBLE_EQ(r->numeri, 910000);
  EXPECT_DOUBLE_EQ(r->guadagno, 120);
  EXPECT_DOUBLE_EQ(r->guadagnoPerc, -120);
  EXPECT_NEAR(r->rendimento, 120 * 36500 / 910000.0, 1e-9);
  // A movement without a valid date gives no result at all rather than a return of 0.
  EXPECT_FALSE(returns::rendimentoPCT({{QDate(), 10}}, d(2024, 4, 10), 0));
}

// ---- the print -------------------------------------------------------------------------------------

TEST(Rendieffe, PrintOfAnOpenSpan) {
  Prodotti u;
  ScriptedPrompter p;
  QWidget* f = apri(1, 201, "Fondo Rendimento");
  premi(f, "SSC_Stampa");
  EXPECT_EQ(shell::state().nomeReport, "Rendieffe");
  // Only movements are printed, newest first; the value rows of the grid are left out. Price paid
  // is 550 / 50 = 11 and the market price is the value stored on that date.
  EXPECT_EQ(rendieffe("dataMovOpe, importoMovOpe, descrizioneMovOpe, quoteMovOpe, valQuoteUnitPagate, "
                      "valQuoteUnitMercato, sortData"),
            "01/07/2024|550|Acquisto quote|50|11|11|20240701\n"
            "02/01/2024|1000|Acquisto quote|100|10|10|20240102");
  // The totals of the whole span are repeated on every record, so both lines are equal. The
  // invested capital starts at 1,000 and ends at 1,550.
  EXPECT_EQ(rendieffe("rigo1, dataRigo1, rigo2, rigo4, capIniziale, saldoCapInvestito, guadagno, giorni, "
                      "sommaImporto, oneriTot, REPTot"),
            "Capitale investito il|02/01/2024|Capitale totale investito al|Guadagno virtuale al|1000|1550|250|364|1550|"
            "10|19.64\n"
            "Capitale investito il|02/01/2024|Capitale totale investito al|Guadagno virtuale al|1000|1550|250|364|1550|"
            "10|19.64");
}

// When no units are left the same columns change meaning: saldoCapInvestito holds the proceeds and
// guadagno is proceeds less remaining capital, 1,100 - 1,000 = 100. The wording turns from virtual
// to real gain accordingly.
TEST(Rendieffe, PrintOfASpanClosedBySale) {
  Prodotti u;
  ScriptedPrompter p;
  QWidget* f = apri(3, 202, "Fondo Vendite");
  premi(f, "SSC_Stampa");
  const QString r = rendieffe("rigo1, dataRigo1, rigo2, rigo4, capIniziale, saldoCapInvestito, guadagno, "
                              "valoreMercatoQuote");
  EXPECT_EQ(r.split('\n').size(), 4);
  // The capital before the sale 1,000 (2,000 - 1,000); proceeds 1,100; sold 10 at 105.
  EXPECT_EQ(r.split('\n').first(),
            "Saldo capitale investito al|03/06/2024|Ricavato vendita quote del|Guadagno reale al|1000|1100|100|1050");
}

// A span of one row has no days to divide by, and its average capital must come out as 0. A gain
// of exactly 0 takes the wording for a loss, since only a gain above 0 is called one.
TEST(Rendieffe, SpanFiguresOfZeroGainAndZeroDays) {
  returns::RigaProdotto a;
  a.data = d(2024, 3, 1);
  a.quoteDopo = 10;
  a.valoreDopo = 1000;
  a.capitale = 1000;
  a.importo = 1000;
  a.quote = 10;
  const returns::Arco x = returns::arcoStampa({a});
  EXPECT_EQ(x.giorni, 0);
  EXPECT_DOUBLE_EQ(x.guadagno, 0);
  EXPECT_DOUBLE_EQ(x.capitaleMedio, 0);
  EXPECT_DOUBLE_EQ(x.variazione, 0);
  returns::QuadroStampa q;
  // The first function stands for the lookup of a value by date and answers 0, meaning none. The
  // market price then falls back on the row itself, 1,000 / 10 = 100.
  const auto righe = returns::righeStampaProdotto(
      {a}, q, [](const QDate&) { return 0.0; }, [](qint64) { return QString(); });
  ASSERT_EQ(righe.size(), 1u);
  EXPECT_EQ(righe[0].value("rigo4").toString(), "Perdita virtuale al");
  EXPECT_DOUBLE_EQ(righe[0].value("valQuoteUnitMercato").toDouble(), 100);  // value / units
}

// The command still runs to its end and sets the report name, but leaves the table empty, because
// repurchase agreements have no printable rows.
TEST(Rendieffe, RepurchaseAgreementsPrintNoRow) {
  Prodotti u;
  ScriptedPrompter p;
  p.expectMsgBox("Il prodotto selezionato non ha valori nel periodo");
  QWidget* f = apri(4, 3000000, "Pronti contro termine");
  premi(f, "SSC_Stampa");
  EXPECT_EQ(rendieffe("dataMovOpe"), "");
  EXPECT_EQ(shell::state().nomeReport, "Rendieffe");
}

// ---- the chart ----------------------------------------------------------------------------------------

TEST(Rendieffe, ChartOfUnitValueAndUnits) {
  Prodotti u;
  ScriptedPrompter p;
  QWidget* f = apri(2, 203, "Fondo Grafico");
  auto* c = control<chart::Chart>(f, "MSChart1");
  ASSERT_EQ(c->righe(), 3);
  EXPECT_EQ(c->titolo(), "Analisi valore unitario / quote disponibili");
  // Both series are rescaled to share one axis. The value series starts from its minimum, so 10 is
  // drawn at 0 and 20, which is 10 above it, at 95.24; the constant 100 units are drawn at 50.
  EXPECT_DOUBLE_EQ(c->valore(1, 1), 0);
  EXPECT_NEAR(c->valore(3, 1), 95.24, 0.005);
  for (int r = 1; r <= 3; ++r) EXPECT_DOUBLE_EQ(c->valore(r, 2), 50);
  // The event carries the series and then the point, both from 1. The labels show real figures, so
  // the drawn height of 95.24 has to be turned back into 20.
  emit c->Click({chart::Parte::Punto, 1, 3});
  EXPECT_EQ(testo(f, "lblInfoValore"), "Valore unitario: 20,0000");
  EXPECT_EQ(testo(f, "lblInfoQuote"), "Quote disponibili: 100,0000");
  EXPECT_EQ(testo(f, "fraData"), "In data 02/12/2024");
  // A click outside the points leaves the last shown data in place.
  emit c->Click({chart::Parte::Nessuna, 0, 0});
  EXPECT_EQ(testo(f, "fraData"), "In data 02/12/2024");
}

// A save a click starts while the view prepares itself or computes its rows and chart is
// refused before it writes: the events the view lets run to paint its wait band hold writes.
TEST(Rendieffe, ASaveLetInWhileTheViewComputesIsRefused) {
  // Runs the same refused save twice, once during the preparation of the view and once during a
  // recomputation. The message is scripted before the save is posted, because the refusal arrives
  // while apri or the click is still running.
  Prodotti u;
  ScriptedPrompter p;
  const QString scrittura = "UPDATE Portafogli SET titoloPort = 'Altro' WHERE codPort = 2";
  QWidget* f = nullptr;
  {
    p.expectMsgBox("Calcolo in corso: riprovare al termine");
    testsupport::SalvataggioPostato s(shell::cnDbBrixo, scrittura);
    f = apri(2, 203, "Fondo Grafico");  // predisponiForm
    // Shows that the save really was tried during the computation. Without this check, a save that
    // stayed in the queue would also count as not saved.
    EXPECT_TRUE(s.eseguito());
    EXPECT_FALSE(s.salvato());
    EXPECT_EQ(p.pending(), 0);
  }
  {
    p.expectMsgBox("Calcolo in corso: riprovare al termine");
    testsupport::SalvataggioPostato s(shell::cnDbBrixo, scrittura);
    premi(f, "SSC_Visualizza");  // the rows, then the chart
    EXPECT_TRUE(s.eseguito());
    EXPECT_FALSE(s.salvato());
    EXPECT_EQ(p.pending(), 0);
  }
  EXPECT_EQ(control<chart::Chart>(f, "MSChart1")->righe(), 3);
  // Reads the table itself, so a refusal that came after the write would be noticed.
  EXPECT_EQ(db::Connection(shell::cnDbBrixo).scalar("SELECT titoloPort FROM Portafogli WHERE codPort = 2").toString(),
            "Bianchi Anna");
}

// When all values are equal the factor is 0 and the drawn height cannot be divided back; the
// minimum, 10, is the value to show. Point 2 lies past the single point of the series and gives
// the invitation to click instead of data.
TEST(Rendieffe, AClickOnAConstantSeriesShowsItsValue) {
  returns::SerieProdotto s;
  s.punti = {{"01/10/2024", 0, 50}};
  s.valoreMin = 10;
  s.fattoreValori = 0;
  s.fattoreQuote = 0.5;
  EXPECT_EQ(returns::infoPunto(s, 1).valore, "Valore unitario: 10,0000");
  EXPECT_EQ(returns::infoPunto(s, 2).cornice, "Clicca sul grafico per i dati");
}

// ---- the value panel --------------------------------------------------------------------------------

TEST(Rendieffe, ConverterAndCleaning) {
  Prodotti u;
  ScriptedPrompter p;
  QWidget* f = apri(1, 201, "Fondo Rendimento");
  EXPECT_EQ(testo(f, "txtCambioEUR"), "0,7325");
  // The result is amount times rate, 100 x 0,7325 = 73,25; going back copies it into the value box
  // in place of the 100 and hides the converter.
  forms::setControlText(f, "valore", "100");
  premi(f, "cmdConverti");
  premi(f, "cmdElabora");
  EXPECT_EQ(testo(f, "lblRisultatoEUR"), "73,25");
  premi(f, "cmdRientra");
  EXPECT_EQ(testo(f, "valore"), "73,25");
  EXPECT_FALSE(control<QGroupBox>(f, "frmConverti")->isVisible());
  // An emptied rate box shows the stored rate again at once.
  forms::setControlText(f, "txtCambioEUR", "");
  EXPECT_EQ(testo(f, "txtCambioEUR"), "0,7325");
  forms::setControlText(f, "txtCambioEUR", "0,8");
  // A typed rate is kept in the shared movements state, not just in the box. That is why the test
  // resets this state at its end: the fixture does not, and the next view would start from 0,8.
  EXPECT_DOUBLE_EQ(movements::state().cambioEurUsd, 0.8);

  premi(f, "cmannu");
  EXPECT_EQ(testo(f, "quota"), "50,0000");
  EXPECT_FALSE(control<QPushButton>(f, "cmannu")->isVisible());
  p.expectMsgBox("Data di apertura errata");
  auto* dd = control<QLineEdit>(f, "datadep");
  dd->setText("31/02/2024");
  // Setting the text moves no focus, so the handler that checks the date is called by name. A day
  // that does not exist brings the message and the date goes back to 31/12/2024.
  forms::call(f, "datadep_LostFocus");
  EXPECT_EQ(dd->text(), "31/12/2024");
  movements::resetState();
}

// ---- the pop-up ------------------------------------------------------------------------------------------

TEST(RicportaPOPUP, ValuesRefusedForRepurchaseAgreementsAndTheIsinBox) {
  Prodotti u;
  ScriptedPrompter p;
  QWidget* pop = forms::show("RicportaPOPUP");
  forms::setControlText(pop, "txtCodProd", "3000000");
  forms::setControlText(pop, "txtDescr", "Pronti contro termine");
  forms::setControlText(pop, "txtIsin", "IT0000000201");
  p.expectMsgBox("Non esistono valori per il prodotto selezionato!");
  premi(pop, "cmdValoriProdotti");
  EXPECT_EQ(p.lastStyle() & 0xF0, 48);
  EXPECT_EQ(forms::loaded("valoriProdotti"), nullptr);
  QApplication::processEvents();
  EXPECT_EQ(forms::loaded("RicportaPOPUP"), nullptr);

  pop = forms::show("RicportaPOPUP");
  forms::setControlText(pop, "txtIsin", "IT0000000201");
  auto* isin = control<QLineEdit>(pop, "txtIsin");
  isin->setFocus();
  // The box refuses typed characters but stays selectable: copying works, and Delete does empty
  // it. Leaving the box puts the code back, so the change does not last.
  testsupport::typeInto(isin, "XY");
  EXPECT_EQ(isin->text(), "IT0000000201");
  isin->selectAll();
  QTest::keyClick(isin, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "IT0000000201");
  QTest::keyClick(isin, Qt::Key_Delete);
  EXPECT_EQ(isin->text(), "");
  forms::call(pop, "txtIsin_LostFocus");
  EXPECT_EQ(isin->text(), "IT0000000201");

  // The earlier copy left this same code on the clipboard. It is emptied first, or the check after
  // the button would pass whatever the button did.
  QGuiApplication::clipboard()->clear();
  premi(pop, "cmdPulisciData");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "IT0000000201");
  QApplication::processEvents();
  EXPECT_TRUE(forms::loaded("RicportaPOPUP"));
}

// ---- opened from the product movements view ------------------------------------------------------------

namespace {

// The product movements view on portfolio 1 and product 201, then its "Rendimenti" button.
QWidget* daMovimenti() {
  // The movements view reads its portfolio and product from the shell state, so the state is set
  // before the view is loaded. The result is null when the button opened nothing, and callers
  // assert on it before use.
  shell::ShellState& s = shell::state();
  s.codProdScelto = "201";
  s.descrProdScelto = "Fondo Rendimento";
  s.flagNavigazione = 1;
  s.codPortScelto = "1";
  s.titoloPortScelto = "Rossi Mario";
  s.valoreRitorno = "01/01/2024";
  QWidget* m = forms::load("MovProd");
  forms::setControlText(m, "codeban", "1");
  forms::setControlText(m, "txtPortafoglio", "Rossi Mario");
  forms::setControlText(m, "dtap", s.valoreRitorno);
  forms::setControlText(m, "dtpDataDA", s.valoreRitorno);
  forms::show("MovProd");
  QApplication::processEvents();
  // Fills the movements view first; the button that follows acts on the product and portfolio
  // chosen there.
  forms::call(m, "Command5_Click");
  premi(m, "SS_Rendimenti");
  return forms::loaded("Rendieffe");
}

}  // namespace

// Goes through the real opening and the way back. On return the view is unloaded, the movements
// view is still there with its box at 0,00, and the name of the calling view is cleared, so a
// later opening does not take it for its own.
TEST(Rendieffe, OpenedFromTheMovementsViewAndBack) {
  Prodotti u;
  ScriptedPrompter p;
  QWidget* f = daMovimenti();
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->windowTitle(), "BRIXO -- Studio Prova" + QString(9, ' ') + "Determinazione Rendimento \"Fondo Rendimento\"");
  EXPECT_EQ(testo(f, "dtpDataElaborazione"), "31/12/2024");  // the program's today, not the clock's
  EXPECT_EQ(riga(f, griglia(f)->Rows() - 1, {cData, cMov}), "02/01/2024|M");
  EXPECT_EQ(control<chart::Chart>(f, "MSChart1")->titolo(), "Analisi valore unitario / quote disponibili");
  // The X axis keeps its grid lines as designed; the Y axis has none.
  QChart* grafico = control<chart::Chart>(f, "MSChart1")->findChild<QChartView*>("vistaGrafico")->chart();
  ASSERT_EQ(grafico->axes(Qt::Vertical).size(), 1);
  EXPECT_FALSE(grafico->axes(Qt::Vertical).first()->isGridLineVisible());
  EXPECT_FALSE(grafico->axes(Qt::Vertical).first()->isMinorGridLineVisible());
  EXPECT_TRUE(grafico->axes(Qt::Horizontal).first()->isGridLineVisible());
  premi(f, "cmrie");
  QApplication::processEvents();
  EXPECT_EQ(forms::loaded("Rendieffe"), nullptr);
  EXPECT_EQ(testo(forms::loaded("MovProd"), "txtValoreDopoOp"), "0,00");
  EXPECT_EQ(shell::state().formChiamante, "");
}

// Left on screen for a look by eye under a virtual display:
//   BRIXO_SCHERMATA=Rendieffe screenshot out.png 15
//       build/tests/returns/test_returns --gtest_filter='SchermateRendieffe.*'
TEST(SchermateRendieffe, ProductReturnFromTheMovementsView) {
  // Skipped in an ordinary run: the test checks almost nothing and keeps the window up for twelve
  // seconds.
  if (qEnvironmentVariable("BRIXO_SCHERMATA") != "Rendieffe") GTEST_SKIP() << "BRIXO_SCHERMATA not set";
  Prodotti u;
  ScriptedPrompter p;
  QWidget* f = daMovimenti();
  ASSERT_TRUE(f);
  f->showMaximized();
  // Marking two rows and clicking the last chart point fills the period boxes and the info labels,
  // so the picture shows the view with its data in place.
  testsupport::clickCell(griglia(f), 1, cSel);
  testsupport::clickCell(griglia(f), 3, cSel);
  premi(f, "SSCommand2");
  auto* c = control<chart::Chart>(f, "MSChart1");
  emit c->Click({chart::Parte::Punto, 1, c->righe()});
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 12000) QApplication::processEvents(QEventLoop::AllEvents, 50);
}

// The menu is tied to the portfolio number in codporta: with 1 it opens and carries that number,
// with 0 it does not open.
TEST(Rendieffe, RightClickOpensTheGoToPopUpWithAPortfolioOnly) {
  Prodotti u;
  ScriptedPrompter p;
  QWidget* f = apri(1, 201, "Fondo Rendimento");
  // In a Qt item view the cells belong to the viewport, so the mouse click has to be sent there
  // and not to the grid.
  QWidget* vista = griglia(f)->viewport();
  QTest::mouseClick(vista, Qt::RightButton, {}, QPoint(5, 5));
  QWidget* pop = forms::loaded("scepop");
  ASSERT_TRUE(pop);
  EXPECT_EQ(pop->property("Tag").toString(), "6");
  EXPECT_EQ(testo(pop, "numero"), "1");
  // The first pop-up is unloaded before the second click; otherwise the last check would find it
  // and fail.
  forms::unload("scepop");
  forms::setControlText(f, "codporta", "0");
  QTest::mouseClick(vista, Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_EQ(forms::loaded("scepop"), nullptr);
}

// Each command of the pop-up begins as a short work: it lets no event in at its start, so a click
// posted meanwhile (a second command, a close) waits for its end. Before, each ran every event
// waiting as it began.
TEST(RicportaPOPUP, ItsCommandsLetNoEventInAtTheirStart) {
  Prodotti u;
  ScriptedPrompter p;
  // With a delay of one hour no work gets long enough to show progress and let events in for that
  // reason, so the result does not depend on the speed of the machine.
  db::setProgressDelayMs(3600 * 1000);  // every work a short one, however busy the machine
  for (const char* comando : {"cmdInsValoriMan", "cmdDetRendieffe"}) {
    SCOPED_TRACE(comando);
    QWidget* pop = popupIntervalli();
    QApplication::processEvents();  // the pop-up's event loop turns before the click
    bool servito = false;
    // A zero timer fires as soon as any event loop turns. If it has not fired when the click
    // returns, the command let nothing in. The pop-up is the timer's context, so it must fire
    // before the pop-up is deleted; otherwise it would be dropped and the second check would fail.
    QTimer::singleShot(0, pop, [&] { servito = true; });
    premi(pop, comando);
    EXPECT_FALSE(servito);
    QApplication::processEvents();
    EXPECT_TRUE(servito);
    EXPECT_EQ(forms::loaded("RicportaPOPUP"), nullptr);
  }
  // The delay is shared by the whole program, so the hour must not stay in force for the tests
  // that follow.
  db::setProgressDelayMs(-1);
  EXPECT_TRUE(forms::loaded("tabValoriUnitari"));
  EXPECT_TRUE(forms::loaded("Rendieffe"));
}

// The test leaves the pop-up's currency box alone, and the label must still read EUR with nothing
// around it.
TEST(RicportaPOPUP, ManualValuesShowTheBareCurrency) {
  Prodotti u;
  ScriptedPrompter p;
  QWidget* pop = forms::show("RicportaPOPUP");
  forms::setControlText(pop, "txtCodProd", "201");
  forms::setControlText(pop, "txtDescr", "Fondo Rendimento");
  shell::state().formChiamante = "Ricporta";
  premi(pop, "cmdInsValoriMan");
  QWidget* t = forms::loaded("tabValoriUnitari");
  ASSERT_TRUE(t);
  EXPECT_EQ(testo(t, "lbDescrValore"), "EUR");
  EXPECT_EQ(testo(t, "txtCodProd"), "201");
  QApplication::processEvents();
  EXPECT_EQ(forms::loaded("RicportaPOPUP"), nullptr);
}

// Only the description in the shell state is emptied; the view keeps its product code 201. The
// command goes by the description and refuses to open the card.
TEST(Rendieffe, ProductCardNeedsAProduct) {
  Prodotti u;
  ScriptedPrompter p;
  QWidget* f = apri(1, 201, "Fondo Rendimento");
  shell::state().descrProdScelto.clear();
  p.expectMsgBox("Errore! nessun prodotto selezionato!");
  premi(f, "cmdValoriProdotti");
  EXPECT_EQ(forms::loaded("valoriProdotti"), nullptr);
}

// The texts are set after the pop-up is first shown, so its first activation found nothing to
// copy. Hiding and showing it again brings a second activation with the description in place.
TEST(RicportaPOPUP, AllValuesOpenTheProductCard) {
  Prodotti u;
  ScriptedPrompter p;
  QWidget* pop = forms::show("RicportaPOPUP");
  forms::setControlText(pop, "txtCodProd", "201");
  forms::setControlText(pop, "txtDescr", "Fondo Rendimento");
  pop->hide();
  pop->show();  // the activation copies the description
  EXPECT_EQ(testo(pop, "lbDescrProd"), "Fondo Rendimento");
  premi(pop, "cmdValoriProdotti");
  QWidget* scheda = forms::loaded("valoriProdotti");
  ASSERT_TRUE(scheda);
  EXPECT_TRUE(scheda->isVisible());
}

// The second call to apri finds the view still loaded with the dates of product 201. The start
// must be worked out again as 01/03/2024 and not stay at 02/01/2024, and the oldest row must
// belong to product 202.
TEST(Rendieffe, AViewStillOpenTakesTheNextProductFromItsOwnFirstMovement) {
  Prodotti u;
  ScriptedPrompter p;
  apri(1, 201, "Fondo Rendimento");
  QWidget* f = apri(3, 202, "Fondo Vendite");
  EXPECT_EQ(testo(f, "txtDataInizio"), "01/03/2024");
  EXPECT_EQ(riga(f, griglia(f)->Rows() - 1, {cData}), "01/03/2024");
  EXPECT_FALSE(control<QPushButton>(f, "cmdScadenza")->isEnabled());
}

// Takes the whole path by mouse and buttons: composition at a reference date, right click on the
// product row, pop-up, product return. It shows that the pop-up's boxes, filled by hand in other
// tests, get the right portfolio, opening date and reference date from the row.
TEST(RicportaPOPUP, FromACompositionRowToTheProductReturnAtItsReferenceDate) {
  Prodotti u;
  ScriptedPrompter p;
  QWidget* c = forms::show("Ricporta");
  QApplication::processEvents();
  shell::state().flagNavigazione = 1;
  forms::setControlText(c, "codporta", "1");
  forms::setControlText(c, "Bancapar", "Rossi Mario");
  forms::call(c, "Command5_Click");
  forms::setControlText(c, "dtpDataRif", "30/09/2024");
  premi(c, "SSCommand1");
  grid::FlexGrid* g = griglia(c, "gridprodo");
  // The row is looked up by product code in column 1, so the test does not rest on the order of
  // the composition. It stays at -1 if the product is not listed, and the assertion stops the test
  // before the click.
  int r = -1;
  for (int i = 1; i < g->Rows(); ++i)
    if (g->TextMatrix(i, 1) == "201") r = i;
  ASSERT_GT(r, 0);
  // TextMatrix counts the heading as row 0 but the model behind the grid does not, hence r - 1.
  // Clicking the centre of the cell keeps the position valid if row heights change.
  QTest::mouseClick(g->viewport(), Qt::RightButton, {}, g->visualRect(g->model()->index(r - 1, 3)).center());
  QWidget* pop = forms::loaded("RicportaPOPUP");
  ASSERT_TRUE(pop);
  EXPECT_EQ(testo(pop, "lbDescrProd"), "Fondo Rendimento");
  premi(pop, "cmdDetRendieffe");
  QWidget* f = forms::loaded("Rendieffe");
  ASSERT_TRUE(f);
  EXPECT_EQ(testo(f, "dtpDataElaborazione"), "30/09/2024");
  EXPECT_EQ(testo(f, "fraTitolo"), "Portafoglio : Rossi Mario ap. il 01/01/2024");
  // Value rows up to the reference date only: 01/07 is a movement's, 01/04 is added.
  EXPECT_EQ(riga(f, 1, {cData, cMov}), "01/07/2024|M");
  EXPECT_EQ(riga(f, 2, {cData, cMov}), "01/04/2024|A");
}
