// The product movements view: loading a portfolio and a product, the list with its filters,
// the units before and the checks, the entry rules, selecting, sorting and deleting, the
// repurchase agreements and the automatic value.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstring>
#include <random>

#include "engine/Cedole.h"
#include "engine/Movimenti.h"
#include "engine/State.h"
#include "movements/ListaProdotti.h"
#include "movements/Pct.h"
#include "movements/QuoteProdotti.h"
#include "movements/ValoreAutomatico.h"
#include "platform/db/Db.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/grid/Elenco.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "shell/Lookups.h"
#include "shell/MenuNavigazione.h"
#include "shell/Oggi.h"
#include "shell/State.h"
#include "tests/support/SorgenteRighe.h"
#include "tests/movements/Fixture.h"
#include "tests/movements/MovProdFixture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace movprodtest;
using namespace movements;
using testsupport::Contains;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

QDate oggi() { return shell::oggi(); }
QString titolo(QWidget* f, const QString& frame) { return control<QGroupBox>(f, frame)->title(); }
bool spuntata(QWidget* f, const QString& c) { return control<QCheckBox>(f, c)->isChecked(); }
// The control is looked up by name with no widget type given, so the one helper serves any kind of
// control that shows text.
QColor colore(QWidget* f, const QString& c) { return forms::textColour(testsupport::controlNamed(f, c)); }

// The double click goes to the header's viewport, since a Qt scroll area takes its mouse events
// there. The point is the middle of the section, away from the edges where a header takes a press
// as the start of a resize; sectionViewportPosition already allows for horizontal scrolling.
void doppioClicIntestazione(QWidget* f, int col) {
  QHeaderView* h = griglia(f)->horizontalHeader();
  const QPoint p(h->sectionViewportPosition(col) + h->sectionSize(col) / 2, h->height() / 2);
  QTest::mouseDClick(h->viewport(), Qt::LeftButton, {}, p);
}

// Builds the expected state text with the shell's own two functions for kPort, so lblInfo is
// checked for carrying that text without fixing its wording here.
QString stato() { return shell::descrStatoPortafoglio(shell::statoPortafoglio(kPort), 1); }

// The list's row of an agreement; 0 when it is not listed.
int rigaPCT(QWidget* f, qint64 pct) {
  // Row 0 is the heading, so the search starts at 1, and 0 can stand for "not listed" without
  // being mistaken for a data row.
  for (int r = 1; r < griglia(f)->Rows(); ++r)
    if (cella(f, r, kColKeyPCT) == QString::number(pct)) return r;
  return 0;
}

}  // namespace

// ---- opening, portfolio and product -------------------------------------------------------------

TEST(MovProd, OpeningThenPickedPortfolio) {
  Ufficio u;
  // Today is pinned before the window opens because the opening derives dates from it: with
  // 14/03/2025 the from-date must read 01/01/2025, the first day of that year.
  shell::impostaOggi({2025, 3, 14});
  ScriptedPrompter p;
  QWidget* f = apri();
  EXPECT_EQ(f->windowTitle(), "BRIXO -- Studio Prova -- GESTIONE PRODOTTI: Inserimento Acquisti e Vendite Prodotti");
  EXPECT_EQ(control<QDateEdit>(f, "dtpDataDA")->date(), QDate(2025, 1, 1));
  EXPECT_EQ(testo(f, "numero"), "30");
  EXPECT_EQ(control<QComboBox>(f, "cbScelta")->count(), 2);
  EXPECT_EQ(testo(f, "lbl_codProdotto"), "0");
  EXPECT_FALSE(control<QPushButton>(f, "SS_Stampa")->isEnabled());
  EXPECT_FALSE(visibile(f, "fraPCT"));

  // The movement is stored after the window has opened, so the one row and the 1.000,00€ checked
  // below can come only from the load that Command5 starts.
  u.mov(kFondo, {2024, 1, 10}, 1000, 100);
  // The picker's answer has to be queued before the button is pressed, as the press opens the
  // picker and uses its answer within the same call. ROS goes in through the box and must come out
  // as the picker's search text.
  cassatest::Listban::scegli(kPort, "Rossi Mario - Dossier");
  scrivi(f, "txtPortafoglio", "ROS");
  premi(f, "Command5");
  EXPECT_EQ(cassatest::Listban::ricerca(), "ROS");
  EXPECT_EQ(testo(f, "codeBan"), "1");
  EXPECT_EQ(testo(f, "dtap"), "02/01/2020");
  // The from-date moves from the first of the year to the portfolio's opening date, 02/01/2020, so
  // the date search covers its whole life.
  EXPECT_EQ(control<QDateEdit>(f, "dtpDataDA")->date(), QDate(2020, 1, 2));
  EXPECT_EQ(testo(f, "lblInfo"), "Stato: " + stato() + " - Profilo: " + shell::state().descrTipologiaPortCorrente);
  EXPECT_EQ(testo(f, "txtnumrig"), "1");
  EXPECT_EQ(testo(f, "ssaldo2"), "1.000,00€");
  EXPECT_EQ(shell::state().flagNavigazione, 0);

  // The product button without a product picked: the picker searches the box's text.
  scrivi(f, "txtFondo", "FONDO");
  // No product is queued for the picker, so it closes with nothing chosen: the message follows and
  // the searched text is wiped from the box.
  p.expectMsgBox("Non hai selezionato nessun prodotto!");
  premi(f, "cmdTrovaFondi");
  EXPECT_EQ(Fondi::aperture(), 1);
  EXPECT_EQ(Fondi::ricerca(), "FONDO");
  EXPECT_EQ(testo(f, "txtFondo"), "");
}

// An opening by navigation takes portfolio and product from the shared state. Both picker counters
// must stay at 0 and the navigation flag must be back at 0, otherwise the next press of a button
// would skip its picker too. The labels and check boxes then follow the kind of product loaded.
TEST(MovProd, NavigatedOpeningLoadsProductWithoutPickers) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = consegna(kPort, "Rossi Mario - Dossier", kFondo);
  EXPECT_EQ(cassatest::Listban::aperture(), 0);
  EXPECT_EQ(Fondi::aperture(), 0);
  EXPECT_EQ(shell::state().flagNavigazione, 0);
  EXPECT_EQ(testo(f, "lbl_codProdotto"), "101");
  EXPECT_EQ(testo(f, "txtFondo"), "Fondo Azionario Europa");
  EXPECT_FALSE(control<QLineEdit>(f, "txtFondo")->hasFrame());
  EXPECT_EQ(titolo(f, "fradati"), "Inserimento per - IT0000000101 \"Fondo Azionario Europa\"");
  EXPECT_EQ(testo(f, "SS_lblQuoteAcquistate"), "Quote Acquistate");
  EXPECT_EQ(testo(f, "lbValAuto"), "Valore Automatico €");
  EXPECT_TRUE(visibile(f, "chkCedDiv_1"));
  EXPECT_FALSE(visibile(f, "chkCedDiv_0"));
  EXPECT_FALSE(visibile(f, "chkBlocca"));
  EXPECT_TRUE(visibile(f, "SS_Rendimenti"));
  // The choice list has two entries while no product is loaded and three once there is one; the
  // third is TUTTI, checked at the end of this test.
  EXPECT_EQ(control<QComboBox>(f, "cbScelta")->count(), 3);

  // "R" with the product loaded: the picker looks for its description among the descriptions.
  premi(f, "cmdTrovaFondi");
  EXPECT_EQ(Fondi::aperture(), 1);
  EXPECT_EQ(Fondi::ricerca(), "descr:Fondo Azionario Europa");

  // A bond, then the repurchase agreements.
  shell::state().codProdScelto.clear();
  // With the flag at 1 the command takes the product from codProdCorrente and asks nothing. The
  // flag is set again before the agreements further down because a load puts it back to 0.
  engine::state().codProdCorrente = kObbligazione;
  shell::state().flagNavigazione = 1;
  forms::call(f, "cmdTrovaFondi_Click");
  EXPECT_EQ(testo(f, "SS_lblQuoteAcquistate"), "Val. Nominale Acquistato");
  EXPECT_EQ(testo(f, "SS_lblQuoteVendute"), "Val. Nominale Venduto");
  EXPECT_EQ(testo(f, "lbValAuto"), "Corso Secco + Rateo Ced. €");
  EXPECT_TRUE(visibile(f, "chkCedDiv_0"));
  EXPECT_FALSE(visibile(f, "chkCedDiv_1"));
  EXPECT_TRUE(visibile(f, "chkBlocca"));
  EXPECT_TRUE(visibile(f, "cmdDatiAggiuntiviTLX"));

  // The agreements have their own frame: fraPCT takes the place of fradati instead of changing its
  // labels, as the bond did.
  engine::state().codProdCorrente = engine::codProdPCT;
  shell::state().flagNavigazione = 1;
  forms::call(f, "cmdTrovaFondi_Click");
  EXPECT_FALSE(visibile(f, "fradati"));
  EXPECT_TRUE(visibile(f, "fraPCT"));
  EXPECT_FALSE(visibile(f, "fraAttendi"));
  EXPECT_EQ(titolo(f, "fraPCT"), "Inserimento per - PRONTI CONTRO TERMINE");
  EXPECT_EQ(control<QComboBox>(f, "cbScelta")->itemText(2), "TUTTI");
}

TEST(MovProd, SoloGlobaleRefusesProducts) {
  Ufficio u;
  ScriptedPrompter p;
  const QString globale = "Il portafoglio \"Bianchi Anna\" è a gestione Globale!\r\n"
                          "Non è possibile caricare i movimenti dei prodotti!\r\n"
                          "Cambiare tipo di gestione da Globale a Totale/Prodotti.";
  p.expectMsgBox(globale).expectMsgBox(globale);  // the product load, then the portfolio load
  QWidget* f = consegna(kGlobale, "Bianchi Anna", kFondo);
  // The mask 0x70 keeps the icon bits of the message style and drops the button bits, so the check
  // holds whatever buttons the box shows.
  EXPECT_EQ(p.lastStyle() & 0x70, ui::vbInformation);
  // The refusal concerns the movements, not the portfolio: its code 2 is kept while the product
  // frame goes back to its title without a product.
  EXPECT_EQ(testo(f, "codeBan"), "2");
  EXPECT_EQ(titolo(f, "fradati"), "Inserimento movimento");
  EXPECT_FALSE(visibile(f, "SS_Rendimenti"));
  EXPECT_EQ(Fondi::aperture(), 0);
}

TEST(MovProd, PickerCancelledWithoutPortfolio) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = apri();
  // A product left over in the shared state must not be enough to load movements. With no
  // portfolio queued for the picker the code stays 0, and the window asks for a portfolio first.
  shell::state().codProdScelto = "101";
  shell::state().descrProdScelto = "Fondo Azionario Europa";
  p.expectMsgBox("Selezionare prima un Portafoglio!");
  premi(f, "Command5");
  EXPECT_EQ(testo(f, "codeBan"), "0");
  // Two blanks stand after "Stato:" because the state between the fixed pieces is empty.
  EXPECT_EQ(testo(f, "lblInfo"), "Stato:  - Profilo: ");
}

TEST(MovProd, KeyRulesOfPortfolioAndProductBoxes) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = apri();
  auto* port = control<QLineEdit>(f, "txtPortafoglio");
  // While no portfolio is loaded the box takes typing as a search: letters become capitals and an
  // underscore becomes a question mark, so ro_s reads RO?S. The product box keeps the text as
  // typed.
  testsupport::typeInto(port, "ro_s");
  EXPECT_EQ(port->text(), "RO?S");
  auto* fondo = control<QLineEdit>(f, "txtFondo");
  testsupport::typeInto(fondo, "abc");
  EXPECT_EQ(fondo->text(), "abc");
  port->clear();
  // Leaving the box empty must not start a search or load anything, so the code is still 0 and no
  // message is expected.
  lascia(port);
  EXPECT_EQ(testo(f, "codeBan"), "0");

  // After a handover both boxes show what is loaded and refuse letters and Delete alike, so the
  // description on screen cannot drift from the code behind it. The two pointers are fetched again
  // from the window just returned.
  f = consegna(kPort, "Rossi Mario - Dossier", kFondo);
  port = control<QLineEdit>(f, "txtPortafoglio");
  fondo = control<QLineEdit>(f, "txtFondo");
  testsupport::typeInto(port, "x");
  testsupport::typeInto(fondo, "x");
  QTest::keyClick(fondo, Qt::Key_Delete);
  EXPECT_EQ(port->text(), "Rossi Mario - Dossier");
  EXPECT_EQ(fondo->text(), "Fondo Azionario Europa");
}

// ---- the list ------------------------------------------------------------------------------------

// A product chosen fills the list, its count ("Trovati 12 movimenti") and its totals: the list
// stays where it was, as wide as it was, so that the next click lands on the row aimed at.
// Before, the count widened its pane and the list moved under the pointer.
TEST(MovProd, TheListKeepsItsPlaceAndWidthAsItsCountsChange) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = consegna(kPort, "Rossi Mario - Dossier", 0);
  // The layouts need some turns of the event loop to settle; measured earlier, the starting
  // rectangle could differ from the final one for reasons that have nothing to do with the counts.
  testsupport::runEventsFor(50);
  auto* g = griglia(f);
  // The grid's corner is mapped to the window's coordinates, because inside its own pane the grid
  // could keep its position while the whole pane moved.
  const QRect prima(g->mapTo(f, QPoint(0, 0)), g->size());
  // The rows are stored after the first load, so the long totals appear only when the product is
  // loaded. Twelve amounts of 1.234.567,89 plus 0 to 11 make 14.814.814,68 + 66 = 14.814.880,68.
  for (int i = 0; i < 12; ++i) u.mov(kFondo, oggi().addDays(-i), 1234567.89 + i, 10);
  engine::state().codProdCorrente = kFondo;
  shell::state().flagNavigazione = 1;
  forms::call(f, "cmdTrovaFondi_Click");
  // These two are assertions because the comparison of rectangles proves nothing unless the texts
  // really changed.
  ASSERT_EQ(testo(f, "lbCont"), "Trovati 12 movimenti");
  ASSERT_EQ(testo(f, "avere"), "14.814.880,68");
  testsupport::runEventsFor(50);  // the layouts the new texts ask for
  EXPECT_EQ(QRect(g->mapTo(f, QPoint(0, 0)), g->size()), prima);
}

// Loading the portfolio handed over, or the product, is short work: it lets no event in at its
// start, so a click posted meanwhile (a save, a delete) waits for the load's end. Before, both
// ran every event waiting as they began.
TEST(MovProd, LoadingAPortfolioOrAProductLetsNoEventInAtItsStart) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = consegna(kPort, "Rossi Mario - Dossier", 0);
  db::setProgressDelayMs(3600 * 1000);  // every work a short one, however busy the machine
  for (const char* comando : {"Command5_Click", "cmdTrovaFondi_Click"}) {
    SCOPED_TRACE(comando);
    // The flag, the opening date and the product are set in every round, as both commands read the
    // shared state and a load puts the flag back to 0.
    shell::state().flagNavigazione = 1;
    shell::state().valoreRitorno = shell::dataAperturaPortafoglio(kPort);
    engine::state().codProdCorrente = kFondo;
    bool servito = false;
    // A timer of 0 ms fires at the next turn of the event loop. If it has fired by the time the
    // command returns, the command itself ran the loop, and a waiting click would have run in the
    // middle of the load.
    QTimer::singleShot(0, f, [&] { servito = true; });
    forms::call(f, comando);
    EXPECT_FALSE(servito);
    // The timer must fire now: this shows it was really waiting during the command, and that its
    // lambda is done with servito before the variable goes out of scope.
    QCoreApplication::processEvents();
    EXPECT_TRUE(servito);
  }
  db::setProgressDelayMs(-1);
  EXPECT_EQ(testo(f, "lbl_codProdotto"), QString::number(kFondo));
}

TEST(MovProd, ListCasesAndTotals) {
  Ufficio u;
  ScriptedPrompter p;
  // 40 purchases of the fund up to today, a day apart.
  for (int i = 0; i < 40; ++i) u.mov(kFondo, oggi().addDays(-i), 100 + i, 10);
  QWidget* f = consegna(kPort, "Rossi Mario - Dossier", kFondo);
  // Writes the portfolio's code straight into its box, so one window can list several portfolios
  // without going through the picker each time.
  const auto portafoglio = [&](int port) {
    scrivi(f, "codeBan", QString::number(port));
  };
  // Portfolio 3: 50 coupons of the bond in the future, one ordinary movement, same-date rows,
  // marks; portfolio 4: a date range; portfolio 5: nothing.
  for (int i = 1; i <= 50; ++i) u.mov(kObbligazione, QDate(2040 + i, 6, 15), -40, 0, 1, 0, 3);
  // Two movements of one day, so that the order between them rests on the key alone: secondo,
  // stored later, has the higher key and must come first.
  const qint64 primo = u.mov(kFondo, {2024, 3, 1}, 500, 5, 0, 0, 4);
  const qint64 secondo = u.mov(kFondo, {2024, 3, 1}, 300, 3, 0, 0, 4);
  u.mov(kFondo, {2024, 2, 29}, 0, 7, 0, 0, 4);              // I
  u.mov(kFondo, {2024, 2, 28}, 250, 0, 0, 0, 4);            // Q
  u.mov(kFondo, {2024, 2, 27}, -12, 0, 2, 0, 4);            // D
  u.mov(kFondo, {2024, 2, 1}, 1, 1, 0, 0, 4);               // first day of the month
  u.mov(kFondo, {2024, 1, 31}, 2, 2, 0, 0, 4);              // outside
  const qint64 corto = u.mov(kFondo, {2024, 1, 15}, -30, -3, 0, 0, 4);
  // One row gets the short mark and secondo gets NULL in the same column and in rateoCed. The list
  // must show NULL as 0 with no mark, which the checks on its row 1 confirm.
  u.cn().exec("UPDATE ProdottiMovimenti SET scoperto = 1 WHERE key = ?", {corto});
  u.cn().exec("UPDATE ProdottiMovimenti SET scoperto = NULL, rateoCed = NULL WHERE key = ?", {secondo});
  u.uff->pct(4, {2023, 3, 1}, 10000, {2023, 4, 1}, 10100);
  auto* scelta = control<QComboBox>(f, "cbScelta");
  auto* filtro = control<QComboBox>(f, "cbFiltroDIVCED");

  {
    SCOPED_TRACE("40 rows, Ultimi 30");
    forms::call(f, "mettiMovProdotto");
    EXPECT_EQ(testo(f, "txtnumrig"), "30");
    EXPECT_EQ(testo(f, "lbCont"), "Trovati 30 movimenti");
    EXPECT_EQ(cella(f, 1, kColData), text::formatDateVb(oggi(), "dd/mm/yy"));
    EXPECT_EQ(cella(f, 30, kColNr), "30");
    // One row more than the movements found, for the heading.
    EXPECT_EQ(griglia(f)->Rows(), 31);
    EXPECT_EQ(testo(f, "Nuavere"), "30");
    // The totals cover the listed rows, not all 40: the newest 30 carry 100 to 129, so the sum is
    // 3.000 + 435 = 3.435,00, and their 10 units each do not enter the count of 30.
    double somma = 0;
    for (int i = 0; i < 30; ++i) somma += 100 + i;
    EXPECT_EQ(testo(f, "avere"), text::formatMoney(somma));
    EXPECT_TRUE(control<QPushButton>(f, "SS_Stampa")->isEnabled());
  }
  {
    SCOPED_TRACE("N 0 lists nothing, totals zero, print enabled");
    // A count of 0 is a valid request for no rows, not a missing limit: the totals go to zero, yet
    // printing stays enabled, unlike in a window that has just opened.
    scrivi(f, "numero", "0");
    forms::call(f, "mettiMovProdotto");
    EXPECT_EQ(testo(f, "txtnumrig"), "0");
    EXPECT_EQ(testo(f, "avere"), "0,00");
    EXPECT_EQ(testo(f, "nusa"), "0");
    EXPECT_TRUE(control<QPushButton>(f, "SS_Stampa")->isEnabled());
    scrivi(f, "numero", "30");
  }
  {
    SCOPED_TRACE("Prossimi over 50 coupons, N 10: the latest ones");
    forms::call(f, "cmdPulisci_Click");  // every product of the portfolio
    portafoglio(3);
    // Index 1 looks at the future. The coupons run from 2041 to 2090 and the limit of 10 keeps the
    // farthest, not the nearest: row 1 is 2090 and row 10 is 2081.
    scelta->setCurrentIndex(1);
    scrivi(f, "numero", "10");
    forms::call(f, "mettiMovProdotto");
    EXPECT_EQ(testo(f, "txtnumrig"), "10");
    EXPECT_EQ(cella(f, 1, kColData), "15/06/90");
    EXPECT_EQ(cella(f, 10, kColData), "15/06/81");
    EXPECT_EQ(cella(f, 1, kColStato), "C");
    // Amounts are stored with a sign, -40 here, and shown without it in the sales column: the
    // column itself says which way the money went.
    EXPECT_EQ(cella(f, 1, kColVendite), "40,00");
    EXPECT_EQ(testo(f, "nudare"), "10");
  }
  {
    SCOPED_TRACE("CED N 5");
    // These two ordinary rows tell whether the filter comes before the limit. Up to 01/01/2047 the
    // five newest rows are the coupons of 2046, 2045 and 2044, the ordinary row of 16/06/2043 and
    // the coupon of 2043. Cutting first and filtering after would leave four rows; filtering first
    // gives the five expected.
    u.mov(kObbligazione, QDate(2041, 6, 16), 1000, 1000, 0, 0, 3);
    u.mov(kObbligazione, QDate(2043, 6, 16), 1000, 1000, 0, 0, 3);
    filtro->setCurrentIndex(1);
    scrivi(f, "numero", "5");
    scelta->setCurrentIndex(0);
    scrivi(f, "dtpDataAL", "01/01/2047");  // six coupons and the two ordinary rows among them
    forms::call(f, "mettiMovProdotto");
    EXPECT_EQ(testo(f, "txtnumrig"), "5");
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(cella(f, r, kColStato), "C");
    // The filter goes back to its first entry, otherwise the next block would list coupons alone
    // and its ordinary rows would be missing.
    filtro->setCurrentIndex(0);
  }
  {
    SCOPED_TRACE("marks, same date, agreement, short, date bounds");
    portafoglio(4);
    scelta->setCurrentIndex(0);
    scrivi(f, "numero", "30");
    forms::call(f, "mettiMovProdotto");
    EXPECT_EQ(cella(f, 1, kColKeyMov), QString::number(secondo));  // same date: the higher key first
    EXPECT_EQ(cella(f, 2, kColKeyMov), QString::number(primo));
    // The mark follows from which figures are there: units without an amount give I, an amount
    // without units gives Q, and the dividend row gives D. The first has nothing to show in either
    // amount column, so both read 0,00.
    EXPECT_EQ(cella(f, 3, kColStato), "I");
    EXPECT_EQ(cella(f, 3, kColVendite), "0,00");
    EXPECT_EQ(cella(f, 3, kColAcquisti), "0,00");
    EXPECT_EQ(cella(f, 4, kColStato), "Q");
    EXPECT_EQ(cella(f, 5, kColStato), "D");
    EXPECT_EQ(cella(f, 5, kColVendite), "12,00");
    EXPECT_EQ(cella(f, 6, kColStato), "");
    // The eighth row is the sale of 15/01/2024 marked short above; the list gives both the letter
    // for the reader and the code behind it.
    EXPECT_EQ(cella(f, 8, kColShort), "S");
    EXPECT_EQ(cella(f, 8, kColCodShort), "1");
    EXPECT_EQ(cella(f, 1, kColCodShort), "0");
    EXPECT_EQ(cella(f, 1, kColShort), "");
    EXPECT_EQ(cella(f, 1, kColRateo), "0");
    // The date is also kept as a number, because the shown text starts with the day and would sort
    // wrongly as text.
    EXPECT_EQ(cella(f, 1, kColDblData), QString::number(text::dateNumber(QDate(2024, 3, 1))));
    EXPECT_EQ(cella(f, 1, kColDataOrd), cella(f, 1, kColDblData));
    EXPECT_TRUE(cella(f, 9, kColDenominazione).startsWith("PcT "));
    // 7 purchases (the "I" row among them) and 3 sales (the dividend, the short sale, the repayment).
    EXPECT_EQ(testo(f, "Nuavere"), "7");
    EXPECT_EQ(testo(f, "nudare"), "3");

    // The date search includes both its ends: 29, 28 and 27 February and the 1st make four rows,
    // while 31 January and 1 March stay out.
    control<QRadioButton>(f, "sele_2")->click();
    scrivi(f, "dtpDataDA", "01/02/2024");
    scrivi(f, "dtpDataA", "29/02/2024");
    forms::call(f, "mettiMovProdotto");
    EXPECT_EQ(testo(f, "txtnumrig"), "4");
    EXPECT_EQ(cella(f, 1, kColData), "29/02/24");
    EXPECT_EQ(cella(f, 4, kColData), "01/02/24");
    // Back to the search by count, so that the empty portfolio below is read without the February
    // range.
    control<QRadioButton>(f, "sele_1")->click();
  }
  {
    SCOPED_TRACE("nothing found zeroes the summary");
    portafoglio(5);
    forms::call(f, "mettiMovProdotto");
    // An empty list still has two rows, the heading and one blank, so a row count of 2 alone does
    // not mean that a movement was found.
    EXPECT_EQ(griglia(f)->Rows(), 2);
    EXPECT_EQ(testo(f, "nusa"), "0");
    EXPECT_EQ(testo(f, "Saldo"), "0,00");
  }
}

// The count box depends on two controls: TUTTI hides it, and so does the date search. Coming back
// from the date search must look at the choice still selected instead of simply showing the box
// again.
TEST(MovProd, TuttiStaysHiddenAcrossTheDateSearch) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = consegna(kPort, "Rossi Mario - Dossier", kFondo);
  auto* scelta = control<QComboBox>(f, "cbScelta");
  scelta->setCurrentIndex(2);
  forms::call(f, "cbScelta_Click");
  EXPECT_FALSE(visibile(f, "numero"));
  control<QRadioButton>(f, "sele_2")->click();
  EXPECT_TRUE(visibile(f, "dtpDataDA"));
  control<QRadioButton>(f, "sele_1")->click();
  EXPECT_FALSE(visibile(f, "numero"));
  EXPECT_FALSE(visibile(f, "dtpDataAL"));
  EXPECT_FALSE(visibile(f, "dtpDataDA"));
}

// Two-digit years up to 50 belong to this century and later ones to the last, so 50 gives 2050 and
// 51 gives 1951. A day that does not exist, such as 31 February, gives no date rather than rolling
// over into March.
TEST(MovProd, Creadata) {
  const struct {
    const char *g, *m, *a;
    std::optional<QString> atteso;
  } casi[] = {{"5", "3", "24", "05/03/2024"}, {"31", "2", "51", std::nullopt}, {"1", "1", "50", "01/01/2050"},
              {"1", "1", "51", "01/01/1951"}};
  for (const auto& c : casi) EXPECT_EQ(movements::creadata(c.g, c.m, c.a), c.atteso) << c.g << c.m << c.a;
  Ufficio u;
  QWidget* f = apri();
  EXPECT_EQ(forms::call(f, "creadata", {"5", "3", "24"}).toString(), "05/03/2024");
  // Called by name through the form, the missing date arrives as an invalid QVariant, which is how
  // a caller tells it from an empty text.
  EXPECT_FALSE(forms::call(f, "creadata", {"31", "2", "51"}).isValid());
}

// ---- units before, checks and balance ---------------------------------------------------------------

TEST(MovProd, UnitsBeforeChecksAndBalance) {
  Ufficio u;
  ScriptedPrompter p;
  const QDate dieci(2024, 5, 10);
  u.mov(kFondo, dieci, 1000, 100);
  const qint64 vendita = u.mov(kFondo, dieci, -400, -40);
  engine::ricalcolaQuoteProdotto(kPort, kFondo, false);
  // Purchase and sale share one day, so the flag matters: with false the day's last figure counts,
  // 100 - 40 = 60; with true the sale is left out and the answer is 100. Asked for the day before,
  // there is nothing yet and the answer is 0.
  EXPECT_EQ(movements::quotePrimaOperazione(kPort, kFondo, dieci, false), 60);
  EXPECT_EQ(movements::quotePrimaOperazione(kPort, kFondo, dieci, true), 100);
  EXPECT_EQ(movements::quotePrimaOperazione(kPort, kFondo, dieci.addDays(-1), true), 0);
  // For a stored movement the units before are those after it less its own: 60 - (-40) = 100. An
  // unknown key gives no value, which is distinct from a true zero.
  EXPECT_EQ(movements::quotePrimaMovimento(vendita).value_or(-1), 100);
  EXPECT_FALSE(movements::quotePrimaMovimento(9999).has_value());

  QWidget* f = consegna(kPort, "Rossi Mario - Dossier", kFondo);
  scrivi(f, "dtpDataOperazione", "10/05/2024");
  forms::call(f, "cercaQuotePrecedenti");
  EXPECT_EQ(testo(f, "txtQuotePrimaOp"), "60,0000");
  // Agreements have no units before to look up, so the box must be zeroed and not keep the fund's
  // 60. The fund is then put back as current for the checks that follow.
  engine::state().codProdCorrente = engine::codProdPCT;
  forms::call(f, "cercaQuotePrecedenti");
  EXPECT_EQ(testo(f, "txtQuotePrimaOp"), "0,0000");
  engine::state().codProdCorrente = kFondo;

  // The operation date against the opening date 02/01/2020, and the boxes.
  scrivi(f, "dtpDataOperazione", "02/01/2020");
  forms::call(f, "controdata");
  EXPECT_EQ(forms::variable(f, "flagErrore").toInt(), 0);
  scrivi(f, "dtpDataOperazione", "01/01/2020");
  p.expectMsgBox("Non è possibile movimentare con data precedente alla data di apertura del portafoglio");
  forms::call(f, "controdata");
  EXPECT_EQ(forms::variable(f, "flagErrore").toInt(), 1);
  // The date is made valid again, so whatever error follows comes from the check boxes.
  scrivi(f, "dtpDataOperazione", "02/01/2020");
  control<QCheckBox>(f, "chkCedDiv_0")->setChecked(true);
  control<QCheckBox>(f, "chkCedDiv_1")->setChecked(true);
  control<QCheckBox>(f, "chkShort")->setChecked(true);
  // Both messages come from a single call: the check does not stop at the first error, and the
  // script must hold them in the order in which they are shown.
  p.expectMsgBox("Selezionato contemporaneamente CED/DIV!\r\nImpossibile continuare!")
      .expectMsgBox("Definita vendita allo scoperto senza nessun importo di vendita!\r\nImpossibile continuare!");
  forms::call(f, "controdata");
  EXPECT_EQ(forms::variable(f, "flagErrore").toInt(), 1);

  // The balance: rows only after the date, then a negative one.
  scrivi(f, "dtpDataSaldo", "01/05/2024");
  // Writing the date alone is enough to recompute the balance. The movements of 10/05 lie after
  // 01/05, so the balance is zero, and zero takes the green of a balance that is not negative.
  EXPECT_EQ(testo(f, "ssaldo2"), "0,00€");
  EXPECT_EQ(colore(f, "ssaldo2"), QColor(0, 64, 0));
  // 1.000 - 400 - 1.834,50 = -1.234,50: the new row is there to push the balance under zero by
  // 31/05 and turn it red.
  u.mov(kFondo, {2024, 5, 11}, -1834.5, -10);
  scrivi(f, "dtpDataSaldo", "31/05/2024");
  EXPECT_EQ(testo(f, "ssaldo2"), "-1.234,50€");
  EXPECT_EQ(colore(f, "ssaldo2"), QColor(255, 0, 0));
}

// ---- entry rules ------------------------------------------------------------------------------------

TEST(MovProd, EntryRulesOfAmountsAndUnits) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = apri();
  auto* e = control<QLineEdit>(f, "importoe");
  auto* uu = control<QLineEdit>(f, "importou");
  e->clear();
  testsupport::typeInto(e, "1.5");
  // The point typed becomes the decimal comma at once; leaving the box then completes the two
  // decimals.
  EXPECT_EQ(e->text(), "1,5");
  lascia(e);
  EXPECT_EQ(e->text(), "1,50");

  // The two amounts exclude each other: a key pressed in one zeroes the other. The box is filled
  // directly with setText, so no key rule acts on it before Space and Tab, the two exceptions, are
  // tried.
  uu->setText("1.000,00");
  QTest::keyClick(e, Qt::Key_Space);
  EXPECT_EQ(uu->text(), "1.000,00");  // the space bar empties nothing
  QTest::keyClick(e, Qt::Key_Tab);
  EXPECT_EQ(uu->text(), "1.000,00");
  // Neither character may enter the amount, yet the other box is emptied all the same: the rule
  // acts on the key press, before the character is accepted or refused.
  testsupport::typeInto(e, "x-");
  EXPECT_EQ(uu->text(), "0,00");  // even a refused key
  EXPECT_EQ(e->text().contains('-') || e->text().contains('x'), false);
  uu->setText("1.000,00");
  QTest::keyClick(uu, Qt::Key_Return);
  EXPECT_EQ(e->text(), "0,00");  // Enter in importou empties importoe

  // An amount left empty becomes 0,00 on the way out, so the code that reads the box later finds a
  // number.
  e->clear();
  lascia(e);
  EXPECT_EQ(e->text(), "0,00");
  auto* acq = control<QLineEdit>(f, "txtQuoteAcquistate");
  acq->clear();
  testsupport::typeInto(acq, "12345,6");
  lascia(acq);
  // Units take four decimals where amounts take two, and the grouping point is added on leaving.
  // Typing units bought has also zeroed the units sold, the same exclusion as between the amounts.
  EXPECT_EQ(acq->text(), "12.345,6000");
  EXPECT_EQ(testo(f, "txtQuoteVendute"), "0,0000");
  auto* iniz = control<QLineEdit>(f, "txtValIniz");
  iniz->clear();
  lascia(iniz);
  EXPECT_EQ(iniz->text(), "0,00");
  // These three boxes show computed figures, so digits, Backspace and Delete must all leave them
  // as they are.
  for (const char* nome : {"txtQuotePrimaOp", "txtValoreDopoOp", "txtValoreProdotto"}) {
    auto* b = control<QLineEdit>(f, nome);
    const QString prima = b->text();
    testsupport::typeInto(b, "5\b");
    QTest::keyClick(b, Qt::Key_Delete);
    EXPECT_EQ(b->text(), prima) << nome;
  }
}

// ---- selecting, sorting, deleting -----------------------------------------------------------------

// The keys the list gives the grid with its texts for the date heading's sort are the numbers
// those texts show, bit for bit; so the sort on them orders the rows as the sort reading the texts.
TEST(MovProd, TheListsSortKeysAreItsTexts) {
  Ufficio u;
  // The twelve rows fall on four days, three on each, so the sort by date alone leaves ties and
  // the order within a day has to come from the key.
  for (int i = 0; i < 12; ++i) u.mov(i % 2 ? kFondo : kObbligazione, QDate(2024, 1, 10 + i % 4), 100 + i, 10);
  CondizioniProdotti c;
  c.codPort = kPort;
  c.selezione = SelezioneProdotti::Tutti;
  const ElencoProdotti e = leggiMovimentiProdotti(c);
  ASSERT_EQ(e.righe.size(), 12u);
  const grid::Elenco elenco = elencoMovimentiProdotti(e.righe);
  ASSERT_EQ(elenco.righe, testiMovimentiProdotti(e.righe));
  for (int col : {kColKeyOrd, kColDataOrd})
    for (size_t i = 0; i < elenco.righe.size(); ++i) {
      const double letto = text::parseNumber(elenco.righe[i][col]), dato = elenco.numeri[col][i];
      // The bytes are compared because == is looser: it takes 0.0 and -0.0 as equal, while the
      // promise here is the very same number.
      EXPECT_EQ(std::memcmp(&letto, &dato, sizeof dato), 0) << col << " " << i;
    }
  // One grid receives the numbers along with the texts, the other has to read its keys from the
  // texts. The same sorts on both must give the same order.
  grid::FlexGrid conNumeri, senza;
  for (grid::FlexGrid* g : {&conNumeri, &senza}) g->setCols(kNumColonneProdotti);
  conNumeri.fillWithNumbers(elenco);
  senza.fill(elenco.righe);
  for (grid::FlexGrid* g : {&conNumeri, &senza}) {
    // The rows are ordered by key first and by date after. The second sort must keep the order of
    // equal dates, or the work of the first is lost.
    g->Sort(kColKeyOrd, false, true);
    g->Sort(kColDataOrd, false, true);
  }
  for (int r = 1; r <= 12; ++r) EXPECT_EQ(conNumeri.TextMatrix(r, kColKeyMov), senza.TextMatrix(r, kColKeyMov)) << r;
}

TEST(MovProd, RowClickLoadsTheMovementAndDateSort) {
  Ufficio u;
  ScriptedPrompter p;
  u.mov(kFondo, {2024, 1, 10}, 1000, 100);
  const qint64 vendita = u.mov(kFondo, {2024, 2, 10}, -400, -40);
  // The columns that the fixture's insert does not set here are written directly, so the click has
  // a stamp duty and a short mark to load.
  u.cn().exec("UPDATE ProdottiMovimenti SET Bolli = 2, scoperto = 1 WHERE key = ?", {vendita});
  engine::ricalcolaQuoteProdotto(kPort, kFondo, false);
  QWidget* f = consegna(kPort, "Rossi Mario - Dossier", kFondo);
  // The list opens with the newest movement first; this must hold before the click on row 1 can be
  // taken as a click on the sale.
  ASSERT_EQ(cella(f, 1, kColKeyMov), QString::number(vendita));

  testsupport::clickCell(griglia(f), 1, kColData);
  EXPECT_EQ(testo(f, "modifi"), "Modifica");
  EXPECT_EQ(testo(f, "codmovi"), QString::number(vendita));
  EXPECT_EQ(titolo(f, "fradati"), "Variazione per - IT0000000101 \"Fondo Azionario Europa\"");
  // The stored -400 and -40 lose their sign and go to the selling side, with the buying side at
  // zero. The units before are worked back from those after: 60 + 40 = 100.
  EXPECT_EQ(testo(f, "importou"), "400,00");
  EXPECT_EQ(testo(f, "importoe"), "0,00");
  EXPECT_EQ(testo(f, "txtQuoteVendute"), "40,0000");
  EXPECT_EQ(testo(f, "txtQuotePrimaOp"), "100,0000");
  EXPECT_EQ(testo(f, "txtbolli"), "2,0000");
  EXPECT_TRUE(spuntata(f, "chkShort"));
  EXPECT_TRUE(forms::captionRed(control<QPushButton>(f, "SSC_Dettaglio")));
  EXPECT_EQ(control<QDateEdit>(f, "dtpDataOperazione")->date(), QDate(2024, 2, 10));

  // Cancelling puts the frame back to entry with movement code 0 while the product stays loaded,
  // as the title shows.
  forms::call(f, "cmannu_Click");
  EXPECT_EQ(testo(f, "codmovi"), "0");
  EXPECT_EQ(titolo(f, "fradati"), "Inserimento per - IT0000000101 \"Fondo Azionario Europa\"");

  // The list starts newest first, so the first double click on the heading turns it round, and
  // each further one does so again. The row numbers are given afresh after the sort: they count
  // positions and do not travel with the movements.
  doppioClicIntestazione(f, kColData);
  EXPECT_EQ(cella(f, 1, kColData), "10/01/24");
  EXPECT_EQ(cella(f, 1, kColNr), "1");
  doppioClicIntestazione(f, kColData);
  EXPECT_EQ(cella(f, 1, kColData), "10/02/24");
  doppioClicIntestazione(f, kColData);
  EXPECT_EQ(cella(f, 1, kColData), "10/01/24");
  EXPECT_EQ(cella(f, 2, kColNr), "2");
}

TEST(MovProd, DeletingABondPurchaseRegeneratesUnlockedCouponsOnly) {
  Ufficio u;
  ScriptedPrompter p;
  u.mov(kObbligazione, {2024, 1, 10}, 9850, 10000);
  engine::ricalcolaQuoteProdotto(kPort, kObbligazione, false);
  // The coupons are computed on the units held, so the purchase and its recalculated units have to
  // be stored beforehand.
  engine::calcolaRedditoFisso(kObbligazione, kPort);
  const int cedole = u.conta("codprod = ? AND cedDiv = 1", {kObbligazione});
  ASSERT_GT(cedole, 3);
  // The coupon with the lowest key is locked and given the amount -1, a value by which it can be
  // recognised after the coupons have been generated again.
  u.cn().exec("UPDATE ProdottiMovimenti SET blocco = 1, importo = -1 WHERE key = (SELECT min(key) FROM "
              "ProdottiMovimenti WHERE cedDiv = 1)");
  // A second purchase brings the nominal from 10.000 to 20.000 and the unlocked coupons grow with
  // it. Their sum is taken now, to be compared with the sum after this purchase is deleted.
  const qint64 seconda = u.mov(kObbligazione, {2025, 1, 10}, 9850, 10000);
  engine::ricalcolaQuoteProdotto(kPort, kObbligazione, false);
  engine::calcolaRedditoFisso(kObbligazione, kPort);
  const double prima = u.cn().scalar("SELECT sum(importo) FROM ProdottiMovimenti WHERE cedDiv = 1 AND blocco = 0").toDouble();

  QWidget* f = consegna(kPort, "Rossi Mario - Dossier", kObbligazione);
  // Everything is listed, because with a limit of rows the purchase might not be among those
  // shown.
  control<QComboBox>(f, "cbScelta")->setCurrentIndex(2);
  forms::call(f, "mettiMovProdotto");
  int riga = 0;
  for (int r = 1; r < griglia(f)->Rows(); ++r)
    if (cella(f, r, kColKeyMov) == QString::number(seconda)) riga = r;
  ASSERT_GT(riga, 0);
  // The script holds the question, answered Yes, and then the confirmation. The question repeats
  // the date and the amount of the movement, so the user can see which one is about to go.
  p.expectMsgBox(Contains("Sei sicuro di voler cancellare il movimento in data 10/01/2025 di € 9.850,00"), ui::vbYes)
      .expectMsgBox("Eseguita cancellazione");
  testsupport::doubleClickCell(griglia(f), riga, kColData);
  EXPECT_EQ(u.conta("key = ?", {seconda}), 0);
  EXPECT_EQ(u.conta("cedDiv = 1 AND blocco = 1 AND importo = -1"), 1);  // the locked row stays
  const double dopo = u.cn().scalar("SELECT sum(importo) FROM ProdottiMovimenti WHERE cedDiv = 1 AND blocco = 0").toDouble();
  EXPECT_LT(std::abs(dopo), std::abs(prima));  // half the nominal: smaller coupons
  EXPECT_EQ(testo(f, "modifi"), "Inserimento");

  // A coupon row: only that row goes.
  forms::call(f, "mettiMovProdotto");
  const int prima2 = u.conta("codprod = ?", {kObbligazione});
  // The loop has no break, so the last matching row is taken. An unlocked coupon shows a single
  // blank in the lock column.
  int cedola = 0;
  for (int r = 1; r < griglia(f)->Rows(); ++r)
    if (cella(f, r, kColStato) == "C" && cella(f, r, kColBlocco) == " ") cedola = r;
  ASSERT_GT(cedola, 0);
  p.expectMsgBox(Contains("Sei sicuro"), ui::vbYes).expectMsgBox("Eseguita cancellazione");
  testsupport::doubleClickCell(griglia(f), cedola, kColData);
  // Exactly one row less: had the coupons been generated again, as after deleting a purchase, the
  // deleted one would have come back.
  EXPECT_EQ(u.conta("codprod = ?", {kObbligazione}), prima2 - 1);
}

// A fund deletion is refused when the units after a later movement would go below zero. Here the
// sale of 40 would be left without the 100 bought before it.
TEST(MovProd, RefusedDeletionRollsBackAndKeepsTheMovementLoaded) {
  Ufficio u;
  ScriptedPrompter p;
  const qint64 acquisto = u.mov(kFondo, {2024, 1, 10}, 1000, 100);
  u.mov(kFondo, {2024, 2, 10}, -400, -40);
  engine::ricalcolaQuoteProdotto(kPort, kFondo, false);
  QWidget* f = consegna(kPort, "Rossi Mario - Dossier", kFondo);
  ASSERT_EQ(cella(f, 2, kColKeyMov), QString::number(acquisto));
  p.expectMsgBox(Contains("Sei sicuro"), ui::vbYes)
      .expectMsgBox("Le quote dopo il movim.  10/02/2024 di € -400,00 sono negative!");
  testsupport::doubleClickCell(griglia(f), 2, kColData);
  EXPECT_EQ(u.conta("key = ?", {acquisto}), 1);
  // The units after the sale are still 60, so the recalculation made on the way to the refusal was
  // undone together with the deletion.
  EXPECT_EQ(u.cn().scalar("SELECT quoteDopoOp FROM ProdottiMovimenti WHERE importo = -400").toDouble(), 60);
  EXPECT_EQ(testo(f, "modifi"), "Modifica");
  EXPECT_EQ(testo(f, "codmovi"), QString::number(acquisto));

  // Gone from another workstation since the list was read: nothing to ask about.
  const qint64 tolta = u.mov(kFondo, {2024, 3, 10}, 10, 1);
  // The list is read while the movement exists, and the row is removed from the table afterwards.
  // The grid then offers a movement that is no longer stored.
  forms::call(f, "mettiMovProdotto");
  int riga = 0;
  for (int r = 1; r < griglia(f)->Rows(); ++r)
    if (cella(f, r, kColKeyMov) == QString::number(tolta)) riga = r;
  ASSERT_GT(riga, 0);
  u.cn().exec("DELETE FROM ProdottiMovimenti WHERE key = ?", {tolta});
  p.expectMsgBox("Non esiste il movimento da cancellare ");
  testsupport::doubleClickCell(griglia(f), riga, kColData);
  // The script is used up after the one message, and no question was asked before it.
  EXPECT_EQ(p.pending(), 0);
  forms::call(f, "mettiMovProdotto");
  ASSERT_EQ(cella(f, 2, kColKeyMov), QString::number(acquisto));
  testsupport::clickCell(griglia(f), 2, kColData);

  // With "Short" the deletion goes through.
  control<QCheckBox>(f, "chkShort")->setChecked(true);
  p.expectMsgBox(Contains("Sei sicuro"), ui::vbYes).expectMsgBox("Eseguita cancellazione");
  // The handler is called directly: a mouse double click would begin with a click, which loads the
  // row again and with it the row's own short mark in place of the tick just set.
  forms::call(f, "gridFondi_DblClick");
  EXPECT_EQ(u.conta("key = ?", {acquisto}), 0);
  // Without the purchase the sale starts from zero, so its units after become -40, the figure that
  // the tick allows.
  EXPECT_EQ(u.cn().scalar("SELECT quoteDopoOp FROM ProdottiMovimenti WHERE importo = -400").toDouble(), -40);
}

TEST(MovProd, AFailingWriteLeavesEverythingAsBefore) {
  Ufficio u;
  ScriptedPrompter p;
  u.mov(kFondo, {2024, 1, 10}, 1000, 100);
  const qint64 seconda = u.mov(kFondo, {2024, 2, 10}, 500, 50);
  engine::ricalcolaQuoteProdotto(kPort, kFondo, false);
  // The trigger refuses the rewriting of the units, a step that comes with the deletion, so the
  // delete must be rolled back with it. It is created after the setup's own recalculation, which
  // it would have stopped as well.
  u.cn().exec("CREATE TRIGGER blocca BEFORE UPDATE OF quoteDopoOp ON ProdottiMovimenti "
              "BEGIN SELECT RAISE(ABORT, 'scrittura rifiutata'); END");
  QWidget* f = consegna(kPort, "Rossi Mario - Dossier", kFondo);
  p.expectMsgBox(Contains("Sei sicuro"), ui::vbYes).expectMsgBox(Contains("Errore nr. "));
  testsupport::doubleClickCell(griglia(f), 1, kColData);
  EXPECT_EQ(u.conta("key = ?", {seconda}), 1);
  EXPECT_EQ(u.conta("codport = ?", {kPort}), 2);
}

// An agreement is one row in PCT and two movements, purchase and repayment, tied by codPCT.
// Double-clicking either movement removes all three, and the fund's movement must survive.
TEST(MovProd, DeletingAnAgreementRemovesItsThreeRows) {
  Ufficio u;
  ScriptedPrompter p;
  const qint64 pct = u.uff->pct(kPort, {2024, 3, 1}, 10000, {2024, 4, 1}, 10100);
  u.mov(kFondo, {2024, 1, 10}, 1000, 100);
  QWidget* f = consegna(kPort, "Rossi Mario - Dossier");
  int riga = 0;
  for (int r = 1; r < griglia(f)->Rows(); ++r)
    if (cella(f, r, kColCodProd) == "3000000") riga = r;
  ASSERT_GT(riga, 0);
  p.expectMsgBox(Contains("Sei sicuro"), ui::vbYes);  // no "Eseguita cancellazione"
  testsupport::doubleClickCell(griglia(f), riga, kColData);
  EXPECT_EQ(u.cn().scalar("SELECT count(*) FROM PCT WHERE key = ?", {pct}).toInt(), 0);
  EXPECT_EQ(u.conta("codPCT = ?", {pct}), 0);
  EXPECT_EQ(u.conta("codprod = ?", {kFondo}), 1);
}

// ---- repurchase agreements ----------------------------------------------------------------------

TEST(MovProd, AgreementYieldChecksAndStore) {
  // The yield is simple interest on 365 days, rounded to two decimals: 100 on 10.000 is 1% in 31
  // days, and 1 x 365 / 31 = 11,77. With equal dates there are no days to divide by and the yield
  // is 0.
  EXPECT_DOUBLE_EQ(movements::rendimentoPCT(10000, 10100, {2024, 3, 1}, {2024, 4, 1}), 11.77);
  EXPECT_DOUBLE_EQ(movements::rendimentoPCT(10000, 10100, {2024, 3, 1}, {2024, 3, 1}), 0);
  // An amount of 0,50 counts as no amount, just like an empty box. The entry below relies on this
  // to refuse it.
  EXPECT_TRUE(movements::importoNulloPCT("0,50"));
  EXPECT_TRUE(movements::importoNulloPCT(""));
  EXPECT_FALSE(movements::importoNulloPCT("1.000,00"));

  Ufficio u;
  shell::impostaOggi({2025, 3, 14});
  ScriptedPrompter p;
  engine::state().codProdCorrente = engine::codProdPCT;
  QWidget* f = consegna(kPort, "Rossi Mario - Dossier");
  engine::state().codProdCorrente = engine::codProdPCT;
  shell::state().flagNavigazione = 1;
  forms::call(f, "cmdTrovaFondi_Click");
  ASSERT_TRUE(visibile(f, "fraPCT"));
  scrivi(f, "dptDataAcq", "01/03/2024");
  scrivi(f, "dtpDataRimborso", "01/04/2024");
  scrivi(f, "txtImportoAcq", "10.000,00");
  scrivi(f, "txtImportoRimborso", "10.100,00");
  // The yield is recomputed when the box is left, so filling the box is not enough.
  lascia(control<QLineEdit>(f, "txtImportoRimborso"));
  EXPECT_EQ(testo(f, "lbRendimento"), "11,77");

  scrivi(f, "txtImportoAcq", "0,50");
  p.expectMsgBox("Controllare gli importi!\r\nInserimento non possibile");
  premi(f, "SSC_modifi");
  scrivi(f, "txtImportoAcq", "10.000,00");
  scrivi(f, "dtpDataRimborso", "29/02/2024");
  p.expectMsgBox("La data di rimborso è minore di quella di Acquisto!\r\nInserimento non possibile");
  premi(f, "SSC_modifi");
  // Both refusals come before the store is touched.
  EXPECT_EQ(u.cn().scalar("SELECT count(*) FROM PCT").toInt(), 0);

  // Equal dates pass, with the yield 0,00; a blank description is stored as one blank.
  scrivi(f, "dtpDataRimborso", "01/03/2024");
  lascia(control<QLineEdit>(f, "txtImportoAcq"));
  EXPECT_EQ(testo(f, "lbRendimento"), "0,00");
  p.expectMsgBox("Nessuna descrizione inserita!\r\nMemorizzare comunque?", ui::vbYes)
      .expectMsgBox("Inserimento PcT completato");
  premi(f, "SSC_modifi");
  // Description and yield are read as one text, so the single blank can be seen in front of the
  // bar.
  EXPECT_EQ(u.cn().scalar("SELECT descr || '|' || rendimento FROM PCT").toString(), " |0.0");
  EXPECT_EQ(u.conta("codprod = 3000000"), 2);
  EXPECT_EQ(testo(f, "SSC_modifi"), "Inserimento");
  // After storing, the frame is ready for another agreement, with the purchase date at the pinned
  // today.
  EXPECT_EQ(control<QDateEdit>(f, "dptDataAcq")->date(), QDate(2025, 3, 14));
  EXPECT_TRUE(cella(f, 1, kColDenominazione).endsWith("  "));
}

TEST(MovProd, AgreementRunningValuesAndChange) {
  Ufficio u;
  ScriptedPrompter p;
  // The two agreements overlap on purpose: the second is bought before the first is repaid, so the
  // running figures must carry both at once.
  movements::DatiPCT a{kPort, "primo", {2024, 1, 1}, {2024, 3, 1}, 10000, 10100, 0};
  movements::DatiPCT b{kPort, "", {2024, 2, 1}, {2024, 6, 1}, 5000, 5050, 0};
  const qint64 primo = movements::inserisciPCT(a);
  movements::inserisciPCT(b);
  std::vector<double> valori, quote;
  for (const db::Row& r : u.cn().query("SELECT valoreDopoOp, quoteDopoOp FROM ProdottiMovimenti WHERE codprod = "
                                       "3000000 ORDER BY datope, key")) {
    valori.push_back(r.number("valoreDopoOp"));
    quote.push_back(r.number("quoteDopoOp"));
  }
  // A repayment takes off the amount paid at purchase, not the amount received: 15.000 less 10.000
  // leaves 5.000, though 10.100 comes back. The units are the purchase amount over 100, so the
  // total closes at exactly 0 once both are repaid.
  EXPECT_EQ(valori, (std::vector<double>{10000, 15000, 5000, 0}));
  EXPECT_EQ(quote, (std::vector<double>{100, 150, 50, 0}));
  EXPECT_EQ(movements::leggiPCT(primo)->descr, "primo");

  // A change of the purchase amount rewrites both rows; the repayment's units follow it.
  a.importoAcq = 12000;
  // The last argument is the agreement as read before the change, against which the stored row is
  // compared.
  ASSERT_EQ(movements::modificaPCT(primo, a, *movements::leggiPCT(primo)), movements::EsitoModificaPCT::Modificata);
  EXPECT_EQ(u.cn().scalar("SELECT quote FROM ProdottiMovimenti WHERE codPCT = ? AND importo < 0", {primo}).toDouble(), -120);
  EXPECT_EQ(u.cn().scalar("SELECT quote FROM ProdottiMovimenti WHERE codPCT = ? AND importo > 0", {primo}).toDouble(), 120);

  // The agreement's row gone: nothing written, "Nessun record trovato!".
  QWidget* f = consegna(kPort, "Rossi Mario - Dossier");
  const int riga = rigaPCT(f, primo);
  ASSERT_GT(riga, 0);
  testsupport::clickCell(griglia(f), riga, kColData);
  EXPECT_EQ(testo(f, "SSC_modifi"), "Modifica");
  EXPECT_EQ(titolo(f, "fraPCT"), "Variazione per - PRONTI CONTRO TERMINE");
  EXPECT_EQ(testo(f, "txtImportoAcq"), "12.000,00");
  // An agreement is changed through its own frame, so the code of the ordinary movement must stay
  // 0 when its row is clicked.
  EXPECT_EQ(testo(f, "codmovi"), "0");
  u.cn().exec("DELETE FROM PCT WHERE key = ?", {primo});
  scrivi(f, "txtImportoAcq", "20.000,00");
  p.expectMsgBox("Nessun record trovato!");
  premi(f, "SSC_modifi");
  // The two movements are still there although their agreement is gone, and the typed 20.000 must
  // not reach them.
  EXPECT_EQ(u.conta("codPCT = ? AND importo = 20000", {primo}), 0);
}

// Two workstations on one agreement: while this one has it loaded, another stores 12.000,00 as
// its purchase. This one's change of its stale copy is refused with nothing written and what
// was typed kept (before, it put back 10.000,00 silently); loaded again, the change goes through.
TEST(MovProd, AStaleAgreementNeverOverwritesAnotherWorkstationsChange) {
  Ufficio u;
  ScriptedPrompter p;
  const qint64 pct = movements::inserisciPCT({kPort, "primo", {2024, 1, 1}, {2024, 3, 1}, 10000, 10100, 0});
  QWidget* f = consegna(kPort, "Rossi Mario - Dossier");
  // FAIL leaves the lambda, not the test, so the checks after a call are what stop or mark a test
  // whose row was not found.
  const auto carica = [&] {
    const int r = rigaPCT(f, pct);
    if (r == 0) FAIL() << "the agreement is not listed";
    testsupport::clickCell(griglia(f), r, kColData);
  };
  carica();
  ASSERT_EQ(testo(f, "SSC_modifi"), "Modifica");
  // The change goes to the data file behind the window's back, so the copy loaded here still holds
  // 10.000,00.
  cassatest::altraPostazione(u.inst.dataFile("dbBrixo.mdb"), "UPDATE PCT SET importoAcq = 12000 WHERE key = ?",
                             {pct});
  scrivi(f, "txtDescrizione", "secondo");
  p.expectMsgBox(movements::kPCTCambiatoAltrove);
  premi(f, "SSC_modifi");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(movements::leggiPCT(pct)->descr, "primo");
  EXPECT_EQ(movements::leggiPCT(pct)->importoAcq, 12000);
  EXPECT_EQ(testo(f, "txtDescrizione"), "secondo");
  EXPECT_EQ(testo(f, "SSC_modifi"), "Modifica");

  // Clicking the row again loads the stored 12.000,00 and makes it the copy compared at the next
  // save. It also replaces the typed description, which is why it is entered once more below.
  carica();
  EXPECT_EQ(testo(f, "txtImportoAcq"), "12.000,00");
  scrivi(f, "txtDescrizione", "secondo");
  p.expectMsgBox("Modifica PcT completata");
  premi(f, "SSC_modifi");
  EXPECT_EQ(movements::leggiPCT(pct)->descr, "secondo");
  EXPECT_EQ(movements::leggiPCT(pct)->importoAcq, 12000);
}

// A click whose read of the agreement fails leaves the frame in change mode with nothing loaded
// (the figures shown are not the agreement's): the change is refused with its reason, never
// written unchecked over the stored row.
TEST(MovProd, AnAgreementChangeWithNothingLoadedIsRefused) {
  Ufficio u;
  ScriptedPrompter p;
  const qint64 pct = movements::inserisciPCT({kPort, "primo", {2024, 1, 1}, {2024, 3, 1}, 10000, 10100, 0});
  QWidget* f = consegna(kPort, "Rossi Mario - Dossier");
  const int riga = rigaPCT(f, pct);
  ASSERT_GT(riga, 0);
  // Renaming the table makes the read fail while the list, already filled, still offers the row.
  // The name is put back before saving, so the refusal can come only from having nothing loaded.
  u.cn().exec("ALTER TABLE PCT RENAME TO PCT_fuori");
  p.expectMsgBox(Contains("Errore"));
  testsupport::clickCell(griglia(f), riga, kColData);
  u.cn().exec("ALTER TABLE PCT_fuori RENAME TO PCT");
  ASSERT_EQ(testo(f, "SSC_modifi"), "Modifica");
  // Description and amounts are all acceptable, so no other question or refusal can come before
  // the one expected.
  scrivi(f, "txtDescrizione", "secondo");
  scrivi(f, "txtImportoAcq", "20.000,00");
  scrivi(f, "txtImportoRimborso", "20.100,00");
  p.expectMsgBox(movements::kPCTNonCaricato);
  premi(f, "SSC_modifi");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(movements::leggiPCT(pct)->descr, "primo");
  EXPECT_EQ(movements::leggiPCT(pct)->importoAcq, 10000);
  EXPECT_EQ(testo(f, "txtImportoAcq"), "20.000,00");  // what was typed stays
}

TEST(MovProd, AFailingAgreementWriteLeavesNoOrphanRows) {
  Ufficio u;
  ScriptedPrompter p;
  // The trigger lets the purchase through and stops the repayment, whose amount is negative. What
  // was already written for the agreement must therefore be undone.
  u.cn().exec("CREATE TRIGGER blocca AFTER INSERT ON ProdottiMovimenti WHEN NEW.importo < 0 "
              "BEGIN SELECT RAISE(ABORT, 'scrittura rifiutata'); END");
  QWidget* f = consegna(kPort, "Rossi Mario - Dossier");
  engine::state().codProdCorrente = engine::codProdPCT;
  shell::state().flagNavigazione = 1;
  forms::call(f, "cmdTrovaFondi_Click");
  scrivi(f, "txtDescrizione", "Pronti contro termine");
  scrivi(f, "txtImportoAcq", "10.000,00");
  scrivi(f, "txtImportoRimborso", "10.100,00");
  p.expectMsgBox(Contains("Errore nr. "));
  premi(f, "SSC_modifi");
  EXPECT_EQ(u.cn().scalar("SELECT count(*) FROM PCT").toInt(), 0);
  EXPECT_EQ(u.conta("codprod = 3000000"), 0);

  // A deletion that fails keeps the agreement whole.
  u.cn().exec("DROP TRIGGER blocca");
  // The trigger has to be dropped first, since the new agreement needs its own negative row. The
  // next one stops the deletion of the movements, and the row in PCT must then stay too.
  const qint64 pct = u.uff->pct(kPort, {2024, 3, 1}, 10000, {2024, 4, 1}, 10100);
  u.cn().exec("CREATE TRIGGER blocca BEFORE DELETE ON ProdottiMovimenti BEGIN SELECT RAISE(ABORT, 'no'); END");
  EXPECT_THROW(movements::cancellaPCT(pct, kPort), db::Error);
  EXPECT_EQ(u.cn().scalar("SELECT count(*) FROM PCT WHERE key = ?", {pct}).toInt(), 1);
  EXPECT_EQ(u.conta("codPCT = ?", {pct}), 2);
}

// ---- the automatic value ------------------------------------------------------------------------

TEST(MovProd, AutomaticValue) {
  movements::RisultatiValore bond;
  bond.trovato = true;
  bond.valoreEuro = 98.5;
  bond.valoreUnitarioObbl = 0.997345;
  bond.rateoNettoEuro = 1.2345;
  bond.dataValore = "02/01/2024";
  // For a bond the unit value is shown per 100 of nominal: 0,997345 gives 99,7345, and on 10.000
  // of nominal the value before is 9.973,45. The clean price keeps five decimals and the accrued
  // coupon four.
  const auto b = movements::componiValoreAutomatico(bond, true, {2024, 1, 2}, 10000);
  EXPECT_EQ(b.valore, "99,7345");
  EXPECT_EQ(b.valoreIniziale, "9.973,45");
  EXPECT_EQ(b.prezzoNetto, "98,50000");
  EXPECT_EQ(b.rateoCedola, "1,2345");

  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = consegna(kPort, "Rossi Mario - Dossier", kFondo);
  // The value before is units times unit value: 100 x 12,3456 = 1.234,56.
  scrivi(f, "txtQuotePrimaOp", "100,0000");
  // The latest value is dated 02/01/2024. Fifteen days later it still passes as current; at
  // sixteen the text gains its warning and turns red. The same-day case comes last, so it also
  // shows that the warning and its colour are taken back.
  const struct {
    QDate data;
    QString avviso;
    QColor colore;
  } casi[] = {{{2024, 1, 17}, "Valore del prodotto calcolato al 02/01/2024", QColor(0, 0, 192)},
              {{2024, 1, 18}, "Attenzione! Valore del prodotto calcolato al 02/01/2024", QColor(255, 0, 0)},
              {{2024, 1, 2}, "Valore del prodotto calcolato al 02/01/2024", QColor(0, 0, 192)}};
  for (const auto& c : casi) {
    control<QDateEdit>(f, "dtpDataOperazione")->setDate(c.data);
    forms::call(f, "calcValProd", {true});
    EXPECT_EQ(testo(f, "txtValoreProdotto"), "12,3456");
    EXPECT_EQ(testo(f, "txtValIniz"), "1.234,56");
    EXPECT_EQ(testo(f, "lblAvvisaValore"), c.avviso);
    EXPECT_EQ(colore(f, "lblAvvisaValore"), c.colore);
  }
  // No value: the unit value is zero, the label and the value before stay.
  engine::state().codProdCorrente = kSenzaValori;
  forms::call(f, "calcValProd", {false});
  EXPECT_EQ(testo(f, "txtValoreProdotto"), "0,00000");
  EXPECT_EQ(testo(f, "txtValIniz"), "1.234,56");
  EXPECT_EQ(testo(f, "lblAvvisaValore"), "Valore del prodotto calcolato al 02/01/2024");
}

// ---- the window left on screen for a look by eye ----------------------------------------------------
//   BRIXO_SCHERMATA=MovProd (or PCT) screenshot out.png 15 build/tests/movements/test_movprod
//       --gtest_filter='SchermataMovProd.*'
// Without BRIXO_SCHERMATA the test is skipped.
TEST(SchermataMovProd, FromTheGeneralTables) {
  const QString quale = qEnvironmentVariable("BRIXO_SCHERMATA");
  // The skip comes before the fixture is built, so an ordinary run spends nothing on this test.
  if (quale.isEmpty()) GTEST_SKIP() << "BRIXO_SCHERMATA not set";
  Ufficio u;
  ScriptedPrompter p;
  u.mov(kObbligazione, {2024, 1, 10}, 9850, 10000);
  u.mov(kObbligazione, {2024, 9, 10}, -4960, -5000);
  engine::ricalcolaQuoteProdotto(kPort, kObbligazione, false);
  engine::calcolaRedditoFisso(kObbligazione, kPort);
  u.mov(kFondo, {2024, 1, 20}, 5000, 405);
  u.uff->pct(kPort, {2024, 3, 1}, 10000, {2024, 9, 1}, 10200);
  engine::ricalcolaQuotePCT(kPort);

  QWidget* hub = forms::show("TabelleGen");
  ASSERT_TRUE(hub);
  cassatest::Listban::scegli(kPort, "Rossi Mario - Dossier");
  hub->findChild<shell::MenuNavigazione*>()->esegui("mnuAcqVendProd");
  // The menu's command is given some event handling before the window is looked up among the
  // loaded ones.
  QApplication::processEvents();
  QWidget* f = forms::loaded("MovProd");
  ASSERT_TRUE(f);
  premi(f, "Command5");
  Fondi::scegli(quale == "PCT" ? engine::codProdPCT : kObbligazione);
  premi(f, "cmdTrovaFondi");
  if (quale == "PCT") {
    // The first row with an amount in the purchases column is the agreement's purchase; the
    // repayment is listed above it, being later.
    for (int r = 1; r < griglia(f)->Rows(); ++r)
      if (cella(f, r, kColAcquisti) != "0,00") {
        testsupport::clickCell(griglia(f), r, kColData);
        break;
      }
  } else {
    testsupport::clickCell(griglia(f), griglia(f)->Rows() - 1, kColData);
  }
  f->showMaximized();
  // Nothing else runs the event loop here, so it is turned by hand for 14 seconds: without it the
  // window would neither be painted nor stay on screen to be captured.
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 14000) QApplication::processEvents(QEventLoop::AllEvents, 50);
}

// The list's rows as the grid's source: every text made alone is that row's text, and every text
// of a column the source bounds (amounts, units, fees, rates, days, numbers) is made of digits and
// ".,-/", no longer than the bound: the grid fits the columns without those texts on that promise.
TEST(MovProd, TheRowsSourceGivesTheRowsTextsAndBoundsItsFigures) {
  Ufficio u;
  // The seed is fixed, so a failing round comes back when the test is run again.
  std::mt19937 caso(31);
  const auto figura = [&caso]() {
    static const double speciali[] = {0.0, -0.0, 0.00004, -0.00005, 0.005, 9.99995, -999.995, 999999.995,
                                      99999999999.995, 1e12, -1e12, std::nan(""), INFINITY};
    // One figure in four is a hard one: a negative zero, a half at the edge of rounding, a number
    // about to gain a digit, infinity or no number at all.
    if (caso() % 4 == 0) return speciali[caso() % std::size(speciali)];
    // The rest span many sizes: a value from -1.000 to just under 1.000, times a power of ten from
    // -2 to 10. A draw of 1234567 with exponent 3 gives 234,567 x 1.000 = 234.567.
    return (double(caso() % 2000000) / 1000.0 - 1000.0) * std::pow(10.0, double(caso() % 13) - 2);
  };
  for (int giro = 0; giro < 30; ++giro) {
    std::vector<RigaProdotto> righe;
    // One round in five may have up to 1.100 rows, so long lists are tried as well; the others
    // stay within 25 to keep the test quick. There is at least one row in each.
    const int n = 1 + int(caso() % (giro % 5 == 0 ? 1100 : 25));
    for (int i = 0; i < n; ++i) {
      RigaProdotto r;
      r.key = caso() % 100000;
      r.codprod = caso() % 2 ? kFondo : kObbligazione;
      // In one round out of three some dates fall in the years 10000 to 10002, whose five digits
      // put the bound on the date's length to the test.
      r.datope = giro % 3 == 0 && caso() % 7 == 0 ? QDate(10000 + int(caso() % 3), 1, 1) : QDate(2024, 1, 1).addDays(caso() % 400);
      r.importo = figura();
      r.quote = figura();
      r.quoteDopoOp = figura();
      r.valoreDopoOp = figura();
      r.cedDiv = int(caso() % 4);
      r.bolli = figura();
      r.spese = figura();
      r.commissioni = figura();
      r.imposte = figura();
      r.rappCambio = caso() % 2 ? figura() : 0;
      righe.push_back(r);
    }
    std::vector<std::vector<double>> numeri;
    const auto sorgente = righeMovimentiProdotti(righe, numeri);
    const grid::Elenco elenco = elencoMovimentiProdotti(righe);
    // The source hands back the sort numbers through its argument, and they must equal those of
    // the list built the other way, which serves as the reference for the texts too.
    ASSERT_EQ(numeri, std::vector<std::vector<double>>(elenco.numeri.begin(), elenco.numeri.end()));
    ASSERT_TRUE(testsupport::sorgenteComeRighe(*sorgente, elenco.righe, kNumColonneProdotti + 1)) << "round " << giro;
  }
}
