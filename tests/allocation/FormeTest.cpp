// The asset-allocation windows of this share driven through their control names on the office of
// tests/allocation/Proposte.h: the note editor, the composition at a date with its hand-over to
// the proposal, the composition after a proposal, and the execution list with its hand-over to
// the product movements view (stand-ins for the proposal view and the movements view).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTimer>

#include "allocation/State.h"
#include "allocation/forms/AssetNuovaComp.h"
#include "engine/State.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "returns/State.h"
#include "shell/State.h"
#include "tests/allocation/Proposte.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"
#include "platform/text/Text.h"

using namespace alloctest;
using testsupport::ScriptedPrompter;
using testsupport::control;
using testsupport::Contains;

namespace {

const QColor kVerde(0, 64, 0), kRossoScuro(64, 0, 0), kRosso(255, 0, 0);

grid::FlexGrid* griglia(QWidget* f, const QString& nome) { return control<grid::FlexGrid>(f, nome); }

// Joins the chosen cells with "|", so that one comparison covers a row and a failure prints all of
// it.
QString riga(grid::FlexGrid* g, int r, std::initializer_list<int> colonne) {
  QStringList t;
  for (int c : colonne) t << g->TextMatrix(r, c);
  return t.join("|");
}
// CellForeColor is asked with the fixed columns added, so callers can pass the same column number
// they give to riga. With one fixed column, column 9 would be asked for as 10.
QColor colore(grid::FlexGrid* g, int r, int c) { return g->CellForeColor(r, c + g->FixedCols()); }
QString testo(QWidget* f, const QString& c) { return forms::controlText(f, c); }
void premi(QWidget* f, const QString& b) { control<QPushButton>(f, b)->click(); }
// Sends the header's signal directly, with no mouse position to work out; the grid must listen for
// the double click for this to do anything.
void intestazione(grid::FlexGrid* g, int col) { emit g->horizontalHeader()->sectionDoubleClicked(col); }

// ---- the note editor ------------------------------------------------------------------------------

struct Note : ::testing::Test {
  testsupport::TempInstallation inst;
  ScriptedPrompter p;
  // Opens the editor modally in `modo` and runs `azione` on it once shown.
  void apri(const QString& modo, const std::function<void(QWidget*)>& azione) {
    // The mode travels in formChiamante and is set before the load, so the editor finds it
    // whenever it reads it. The editor must leave it empty on closing, which is checked below.
    shell::state().formChiamante = modo;
    QWidget* n = forms::load("AssetNote");
    n->setWindowTitle("Inserimento/cancellazione note dell'Elemento per \"Bianchi\"");
    // showModal does not return until the editor closes, so the action is queued first and runs
    // inside the modal event loop. It must end by closing the editor, or the test would wait here
    // for good.
    QTimer::singleShot(0, [azione] { azione(forms::loaded("AssetNote")); });
    forms::showModal("AssetNote");
    EXPECT_EQ(shell::state().formChiamante, "");
    EXPECT_EQ(forms::loaded("AssetNote"), nullptr);
  }
};

TEST_F(Note, StoreChangesOnlyTheNoteOfTheMode) {
  allocation::state().notaElemento = "abc";
  allocation::state().notaTestata = "testata";
  // Storing also closes the editor: nothing else in this action ends the modal loop.
  apri("ELEMENTO", [](QWidget* n) {
    EXPECT_EQ(testo(n, "txtNote"), "abc");
    control<QPlainTextEdit>(n, "txtNote")->setPlainText("abcd");
    premi(n, "SSC_MemorizzaNota");
  });
  EXPECT_EQ(allocation::state().notaElemento, "abcd");
  EXPECT_EQ(allocation::state().notaTestata, "testata");
  // Blanks are stored as typed.
  apri("TESTATA", [](QWidget* n) {
    EXPECT_EQ(testo(n, "txtNote"), "testata");
    control<QPlainTextEdit>(n, "txtNote")->setPlainText("   ");
    premi(n, "SSC_MemorizzaNota");
  });
  EXPECT_EQ(allocation::state().notaTestata, "   ");
}

TEST_F(Note, DeleteAsksFirstAndTheCloseBoxChangesNothing) {
  allocation::state().notaTestata = "da togliere";
  // Two answers in order, No for the first press and Yes for the second. Only the Yes may empty
  // the note and close the window.
  p.expectMsgBox("Vuoi cancellare veramente la nota?", ui::vbNo).expectMsgBox("Vuoi cancellare veramente la nota?",
                                                                               ui::vbYes);
  apri("TESTATA", [this](QWidget* n) {
    premi(n, "SSC_CancNota");
    EXPECT_TRUE(n->isVisible());  // No: still open with its text
    EXPECT_EQ(testo(n, "txtNote"), "da togliere");
    // vbDefaultButton2 makes No the default, so that pressing Enter by habit does not delete the
    // note.
    EXPECT_EQ(p.lastStyle(), ui::vbYesNo | ui::vbDefaultButton2);
    premi(n, "SSC_CancNota");
  });
  EXPECT_EQ(allocation::state().notaTestata, "");

  allocation::state().notaElemento = "resta";
  apri("ELEMENTO", [](QWidget* n) {
    // The text is changed and the window closed without storing: the note in the shared state must
    // still read "resta".
    control<QPlainTextEdit>(n, "txtNote")->setPlainText("cambiata");
    testsupport::closeBox(n);
  });
  EXPECT_EQ(allocation::state().notaElemento, "resta");
}

TEST_F(Note, AnotherModeShowsWhatTheCallerWroteAndStoresNothing) {
  allocation::state().notaTestata = "t";
  allocation::state().notaElemento = "e";
  // A mode that is neither ELEMENTO nor TESTATA. The text is written after the load and before the
  // modal show, and showing the window must not replace it.
  shell::state().formChiamante = "ALTRO";
  QWidget* n = forms::load("AssetNote");
  forms::setControlText(n, "txtNote", "scritta dal chiamante");
  QTimer::singleShot(0, [] {
    QWidget* w = forms::loaded("AssetNote");
    EXPECT_EQ(testo(w, "txtNote"), "scritta dal chiamante");
    // The store button still closes the window in this mode, but must leave both shared notes as
    // they were.
    premi(w, "SSC_MemorizzaNota");
  });
  forms::showModal("AssetNote");
  EXPECT_EQ(allocation::state().notaTestata, "t");
  EXPECT_EQ(allocation::state().notaElemento, "e");
}

// ---- the composition windows ------------------------------------------------------------------------

struct Composizioni : ::testing::Test {
  Ufficio uff;
  StandIn standIn;
  ScriptedPrompter p;

  // Fills the window as a caller would, with portfolio, title and date, and only then shows it and
  // presses "Componi". A message expected from the composing must therefore be queued before this
  // call.
  QWidget* componi(qint64 cod, const QString& titolo, const QDate& data = d(2024, 12, 31)) {
    QWidget* v = forms::load("visualizzaComposizione");
    forms::setControlText(v, "codporta", QString::number(cod));
    forms::setControlText(v, "txtPortafoglio", titolo);
    forms::removeBorder(v, "txtPortafoglio");
    forms::setControlText(v, "dtpDataRif", text::toDisplay(data));
    forms::show("visualizzaComposizione");
    premi(v, "SSCommand1");
    return v;
  }
};

TEST_F(Composizioni, ComposeAndHandAProductToTheProposal) {
  QWidget* v = componi(1, "Bianchi Carlo");
  auto* g = griglia(v, "gridprodo");
  ASSERT_EQ(g->Rows(), 3);
  // 100 units at 12,5 make 1.250,00, which is 93,42 per cent of the total of 1.338,00 (1.250,00 +
  // 88,00). The 250,00 is what that value exceeds 1.000,00 by. Column 28 holds the unit value
  // again as a plain number.
  EXPECT_EQ(riga(g, 1, {0, 1, 3, 6, 7, 8, 16, 18, 20, 28}),
            "1|101|Fondo Euro|31/12/24|100,0000|1.250,00|93,42|1.000,00|250,00|12,5");
  EXPECT_EQ(testo(v, "lblCont"), QString::fromUtf8("Prodotti 2 per € 1.338,00"));
  EXPECT_EQ(testo(v, "lblInfo"), QString::fromUtf8("Tutti i prodotti presenti hanno volatilità sconosciuta"));
  EXPECT_TRUE(control<QPushButton>(v, "SSC_AnalisiVarianza")->isEnabled());
  EXPECT_TRUE(v->windowTitle().endsWith("Composizione del Portafoglio selezionato"));

  // The proposal of the same portfolio takes product, units and value; the window minimises.
  QWidget* a = forms::load("AssetAllocation");
  forms::setControlText(a, "codporta", "1");
  // An old element note is left in the shared state, to show that taking a new product empties it.
  allocation::state().notaElemento = "vecchia";
  testsupport::clickCell(g, 2, 3);
  EXPECT_EQ(testo(a, "txtCodProd"), "102");
  EXPECT_EQ(testo(a, "txtFondo"), "Fondo Bilanciato");
  // Both windows stand on portfolio 1, so the units held and their value go along with the
  // product.
  EXPECT_EQ(testo(a, "txtQuote"), "8,0000");
  EXPECT_EQ(testo(a, "txtImporto"), "88,00");
  EXPECT_EQ(engine::state().codProdCorrente, 102);
  EXPECT_EQ(allocation::state().notaElemento, "");
  EXPECT_TRUE(v->isMinimized());

  // A proposal of another portfolio takes the product only; the heading takes nothing.
  v->showNormal();
  // Now the proposal belongs to portfolio 2 while the composition is still that of portfolio 1.
  // The units shown there do not apply to it, so the field is set to zero first and must remain
  // so.
  forms::setControlText(a, "codporta", "2");
  forms::setControlText(a, "txtQuote", "0,0000");
  testsupport::clickCell(g, 1, 3);
  EXPECT_EQ(testo(a, "txtCodProd"), "101");
  EXPECT_EQ(testo(a, "txtQuote"), "0,0000");
}

// "Componi" again as a work that lasts: while its wait band shows, the last work's summary line
// ("Prodotti 2 per € 1.338,00") is gone, and the new one is written at its end.
TEST_F(Composizioni, ALastingWorkClearsTheLastSummaryLineAsItsBandShows) {
  QWidget* v = componi(1, "Bianchi Carlo");
  const QString linea = testo(v, "lblCont");
  // The line must hold text before the second run; if it were already empty, the check on its
  // clearing would prove nothing.
  ASSERT_EQ(linea, QString::fromUtf8("Prodotti 2 per € 1.338,00"));
  QStringList allaBanda;
  // Reads the summary line at the very moment the wait band gets its Show event. Looking after the
  // press would be too late, as the new line is written by then.
  testsupport::ContaEventi banda(control<QWidget>(v, "fraAttendi"), QEvent::Show,
                                 [&] { allaBanda << testo(v, "lblCont"); });
  testsupport::paceDue();
  premi(v, "SSCommand1");
  // A list with one empty string says two things: the band was shown once, and the old line was
  // already gone.
  EXPECT_EQ(allaBanda, QStringList{""});
  EXPECT_EQ(testo(v, "lblCont"), linea);
}

TEST_F(Composizioni, SortsOnThePlainTwinsAndHandsOverToTheVarianceAnalysis) {
  QWidget* v = componi(1, "Bianchi Carlo");
  auto* g = griglia(v, "gridprodo");
  // As text "1.250,00" comes before "88,00". Product 102 leading the upward sort shows that the
  // plain numbers of column 12 are compared.
  intestazione(g, 8);  // "Valore": ascending on column 12
  // Column 0 is numbered again after the sort, so the first row reads 1 whichever product it
  // holds.
  EXPECT_EQ(riga(g, 1, {0, 1}) + " " + riga(g, 2, {0, 1}), "1|102 2|101");
  intestazione(g, 8);
  EXPECT_EQ(riga(g, 1, {0, 1}) + " " + riga(g, 2, {0, 1}), "1|101 2|102");

  premi(v, "SSC_AnalisiVarianza");
  const engine::EngineState& es = engine::state();
  // The composition passes to the analysis through the engine's shared state. Entries count from
  // 1: in each, column 1 is the product code and column 2 the units.
  ASSERT_EQ(es.numProdComposizione, 2);
  EXPECT_EQ(es.composizioneAnalisi[1][1].toLongLong(), 101);
  EXPECT_DOUBLE_EQ(es.composizioneAnalisi[1][2].toDouble(), 100);
  QWidget* an = forms::loaded("analisiVarianza");
  // Stops here if the analysis did not open, because the pointer is used at once below.
  ASSERT_NE(an, nullptr);
  EXPECT_EQ(an->windowTitle(), QString::fromUtf8("Analisi volatilità per: \"Bianchi Carlo\""));
  EXPECT_EQ(testo(an, "lbDataRif"), "31/12/2024");
  auto* ga = griglia(an, "gridprodo");
  EXPECT_EQ(riga(ga, 1, {1, 7, 29}), "101|100,0000|12,5");
  EXPECT_EQ(riga(ga, 1, {8}), "1250");  // units x unit value again, as the analysis writes it (plain)
}

TEST_F(Composizioni, AnEmptyPortfolioWarnsAndHasNothingToAnalyse) {
  p.expectMsgBox("Non ci sono prodotti finanziari con le condizioni richieste!");
  QWidget* v = componi(2, "Verdi Rita");
  // With no products the grid keeps one blank line under its heading, so two rows mean an empty
  // list.
  EXPECT_EQ(griglia(v, "gridprodo")->Rows(), 2);
  EXPECT_EQ(testo(v, "lblCont"), "Prodotti 0");
  // The button stays enabled after an empty composition. The press itself must find nothing to
  // analyse and open no window.
  ASSERT_TRUE(control<QPushButton>(v, "SSC_AnalisiVarianza")->isEnabled());
  premi(v, "SSC_AnalisiVarianza");
  EXPECT_EQ(forms::loaded("analisiVarianza"), nullptr);
  // "P" empties the window, the portfolio and the button.
  premi(v, "cmdPulisci");
  EXPECT_EQ(testo(v, "codporta"), "0");
  EXPECT_EQ(testo(v, "txtPortafoglio"), "");
  EXPECT_FALSE(control<QPushButton>(v, "SSC_AnalisiVarianza")->isEnabled());
}

// The proposal view's verification, as it calls the window.
QWidget* verifica(qint64 cod, const std::vector<allocation::ElementoProposta>& elementi, bool* applicata = nullptr) {
  // The order counts: portfolio and dates are written first, then the check is started, then the
  // elements are applied. The window is shown only if they are accepted. A refusal closes it, so
  // the result is null and the window must not be touched again.
  auto* n = forms::loadAs<allocation::AssetNuovaComp>("AssetNuovaComp");
  forms::setControlText(n, "codporta", QString::number(cod));
  forms::setControlText(n, "lbPortafoglio", "Bianchi Carlo");
  forms::setControlText(n, "lbDataProposta", "Data proposta: 31/12/2024");
  forms::setControlText(n, "datarif", "31/12/2024");
  forms::call(n, "avviaVerificaComposizione");
  const bool ok = n->applicaProposta(elementi);
  if (applicata) *applicata = ok;
  if (!ok) return nullptr;
  forms::show("AssetNuovaComp");
  return n;
}

allocation::ElementoProposta el(qint64 prod, bool vendita, allocation::ModoElemento modo, double quote,
                                double importo) {
  // Fields that are not set here keep the defaults of the element.
  allocation::ElementoProposta e;
  e.codProd = prod;
  e.vendita = vendita;
  e.modo = modo;
  e.quote = quote;
  e.importo = importo;
  return e;
}

TEST_F(Composizioni, TheNewCompositionPaintsItsRowsAsTheLegendSays) {
  using allocation::ModoElemento;
  // One case for each colour: more of a product already held, the sale of all 8 units of another,
  // and the purchase of one not held.
  QWidget* n = verifica(1, {el(101, false, ModoElemento::Euro, 0, 500), el(102, true, ModoElemento::Quote, 8, 88),
                            el(103, false, ModoElemento::Euro, 0, 200)});
  ASSERT_NE(n, nullptr);
  auto* g = griglia(n, "gridprodo");
  ASSERT_EQ(g->Rows(), 4);
  // 500 euro at 12,5 buy 40 units: 100 + 40 = 140, worth 1.750,00, which is 89,74 per cent of
  // 1.950,00. Column 27 keeps the 1250 from before the proposal.
  EXPECT_EQ(riga(g, 1, {1, 7, 8, 16, 27}), "101|140,0000|1.750,00|89,74|1250");
  EXPECT_EQ(riga(g, 2, {1, 7, 8, 16}), "102|0,0000|0,00|0,00");
  // 200 euro at 20 give 10 units, and 200 of 1.950 is 10,26 per cent.
  EXPECT_EQ(riga(g, 3, {0, 1, 3, 7, 8, 16, 31}), "3|103|Fondo Nuovo|10,00|200,00|10,26|20");
  // Dark red marks a product whose units change, red one sold out and green one that is new. The
  // legend's own labels are checked against the same colours below.
  EXPECT_EQ(colore(g, 1, 3), kRossoScuro);
  EXPECT_EQ(colore(g, 2, 33), kRosso);
  EXPECT_EQ(colore(g, 3, 1), kVerde);
  EXPECT_EQ(testo(n, "lblCont"), QString::fromUtf8("Prodotti 3 per € 1.950,00"));
  EXPECT_TRUE(n->windowTitle().endsWith("Nuova composizione del Portafoglio selezionato"));
  EXPECT_EQ(testo(n, "lblStato").left(7), "Stato: ");

  // The legend comes and goes.
  EXPECT_TRUE(forms::findControl(n, "fraLegenda")->isHidden());
  // The one button opens and closes the legend, and its caption names what the next press will do.
  premi(n, "cmdLegenda");
  EXPECT_FALSE(forms::findControl(n, "fraLegenda")->isHidden());
  EXPECT_EQ(testo(n, "cmdLegenda"), "Nascondi Legenda");
  EXPECT_EQ(forms::textColour(forms::findControl(n, "lbProdAcq")), kVerde);
  EXPECT_EQ(forms::textColour(forms::findControl(n, "lbProdMod")), kRossoScuro);
  premi(n, "cmdLegenda");
  EXPECT_EQ(testo(n, "cmdLegenda"), "Mostra Legenda");

  // The asset classes leave the sold-out row out.
  premi(n, "SSC_AssetClass");
  const returns::ReturnsState& rs = returns::state();
  EXPECT_EQ(rs.numAssetClass, 1);
  // 1.750 + 200: products 101 and 103 fall in a single class, and the sold-out 102 adds neither a
  // class nor a value.
  EXPECT_DOUBLE_EQ(rs.matriceAssetClass[1][2].toDouble(), 1950);
  // The caller's name is left in the shared state as the chart opens.
  EXPECT_EQ(shell::state().formChiamante, "PROPOSTAASSET");
  EXPECT_EQ(testo(forms::loaded("GraficoTipoUtente"), "txtNome"), "Nuova composizione per il Portafoglio: Bianchi Carlo");
  forms::unload("GraficoTipoUtente");

  // The save's read-back: the figures before the proposal, 0 for the product it adds.
  const auto prima = static_cast<allocation::AssetNuovaComp*>(n)->valoriPrima(101);
  // Read after the proposal was applied, yet still the 1.250 the portfolio was worth before it,
  // not the new 1.750.
  EXPECT_DOUBLE_EQ(prima.valorePrec, 1250);
  EXPECT_DOUBLE_EQ(prima.CTVPrec, 1000);
  EXPECT_DOUBLE_EQ(static_cast<allocation::AssetNuovaComp*>(n)->valoriPrima(103).valorePrec, 0);
  // The return button unloads the window, so the pointer is of no use after this press.
  premi(n, "SSC_Rientra");
  EXPECT_EQ(forms::loaded("AssetNuovaComp"), nullptr);
}

TEST_F(Composizioni, ARefusedProposalClosesTheNewComposition) {
  using allocation::ModoElemento;
  // The message appears inside applicaProposta, so it has to be queued before the call. Product
  // 103 is not in portfolio 1, hence a sale of it cannot be applied.
  p.expectMsgBox(QString::fromUtf8("Il prodotto \"Fondo Nuovo\"\r\nnon si può vendere perchè non presente nel "
                                   "portafoglio attuale!"),
                 ui::vbOK);
  // Starts as true, so the false checked below must have been written by the refusal.
  bool applicata = true;
  verifica(1, {el(103, true, ModoElemento::Euro, 0, 50)}, &applicata);
  EXPECT_FALSE(applicata);
  EXPECT_EQ(p.lastStyle() & 0x70, ui::vbExclamation);
  EXPECT_EQ(forms::loaded("AssetNuovaComp"), nullptr);
}

// ---- the execution list ---------------------------------------------------------------------------

struct Lista : ::testing::Test {
  Ufficio uff;
  StandIn standIn;
  ScriptedPrompter p;
  qint64 k1 = 0, k2 = 0, e1 = 0, e2 = 0, e3 = 0;

  void SetUp() override {
    // The keys given back are kept, because the tests look for them in the grids. The second
    // proposal is a month older and has no elements, so it serves the searches only.
    k1 = uff.proposta({1, d(2024, 12, 31), "Ribilanciamento \"prudente\"", "nota", 0});
    // The sign tells the direction: element 1 buys for 1.000 euro, element 2 sells 32 units for
    // 400, and element 3 has no figures. The number before the note is the mode, a different one
    // in each.
    e1 = uff.elemento({k1, 1, 1, 103, 0, 1000, 0, ""});
    e2 = uff.elemento({k1, 2, 1, 101, -32, -400, 1, "attenzione"});
    e3 = uff.elemento({k1, 3, 1, 102, 0, 0, 2, ""});
    k2 = uff.proposta({1, d(2024, 11, 30), "Vecchia", "", 0});
  }

  QWidget* apri() {
    // The movements window is loaded first because the hand-over writes into it.
    QWidget* mp = forms::load("MovProd");
    QWidget* v = forms::load("visualizzaAsset");
    // The portfolio has to be in place before the heading call, which is made while the window is
    // still hidden.
    forms::setControlText(v, "codporta", "1");
    forms::call(v, "mettiTestata");
    forms::show("visualizzaAsset");
    (void)mp;
    return v;
  }
  Ricevente* movimenti() { return static_cast<Ricevente*>(forms::loaded("MovProd")); }
};

TEST_F(Lista, ListsTheProposalsAndTotalsTheElements) {
  // Entry 0 lists proposals whether executed or not, so both should appear.
  control<QComboBox>(apri(), "cbtipoAsset")->setCurrentIndex(0);
  QWidget* v = forms::loaded("visualizzaAsset");
  premi(v, "SSC_Ricerca");
  auto* t = griglia(v, "flxTestata");
  ASSERT_EQ(t->Rows(), 3);
  // The "*" says that the proposal has a note, and the blank in column 8 that it has no execution
  // date yet.
  EXPECT_EQ(riga(t, 1, {1, 2, 3, 4, 6, 8, 9}),
            QString::number(k1) + "|31/12/2024|Ribilanciamento \"prudente\"|*|Bianchi Carlo| |0,00");
  EXPECT_EQ(testo(v, "lblContAsset"), "Proposte trovate 2");

  testsupport::clickCell(t, 1, 3);
  auto* e = griglia(v, "flxElementi");
  ASSERT_EQ(e->Rows(), 4);
  // The figures keep their minus sign for a sale. Column 11 is blank until the element is
  // executed, and the last column carries the element's key.
  EXPECT_EQ(riga(e, 2, {1, 3, 5, 7, 8, 9, 10, 11, 14, 18}),
            "2|101|Fondo Euro|*|-32,0000|-400,00|0,00| |1|" + QString::number(e2));
  EXPECT_EQ(colore(e, 2, 9), kRosso);
  EXPECT_EQ(colore(e, 1, 9), kVerde);
  EXPECT_EQ(testo(v, "lblContElementi"), "Elementi in archivio nr. 3");
  // Purchases and sales are both totalled without a sign. The liquidity is sales less purchases,
  // 400 - 1.000 = -600, and is painted red because it is negative.
  EXPECT_EQ(testo(v, "txtTotAcquisti"), "1.000,00");
  EXPECT_EQ(testo(v, "txtTotVendite"), "400,00");
  EXPECT_EQ(testo(v, "txtTotLiquidita"), "-600,00");
  EXPECT_EQ(forms::textColour(forms::findControl(v, "txtTotLiquidita")), kRosso);
  EXPECT_EQ(testo(v, "txtKeyTestata"), QString::number(k1));
  EXPECT_EQ(testo(v, "txtDataProposta"), "31/12/2024");

  // A click on the note column selects nothing.
  testsupport::clickCell(t, 2, 4);
  // The click fell on the row of the other proposal, so an unchanged key shows that the selection
  // did not move.
  EXPECT_EQ(testo(v, "txtKeyTestata"), QString::number(k1));
}

TEST_F(Lista, TheExecutionFilterAndTheSearchConditions) {
  // An execution tied to the proposal alone, with element key 0, is enough for it to count as
  // executed and to leave the opening list.
  uff.esegui(k2, 0, 101, d(2025, 1, 5), 100, 8);
  QWidget* v = apri();  // "Non Eseguiti" at first
  auto* t = griglia(v, "flxTestata");
  EXPECT_EQ(riga(t, 1, {1}), QString::number(k1));
  EXPECT_EQ(t->Rows(), 2);
  // Entry 1 turns the list round: only the executed proposal shows, now with its execution date in
  // column 8.
  control<QComboBox>(v, "cbtipoAsset")->setCurrentIndex(1);
  premi(v, "SSC_Ricerca");
  EXPECT_EQ(riga(t, 1, {1, 8}), QString::number(k2) + "|05/01/2025");
  // "Data": a day with one proposal, and a description filter that matches a double quote.
  control<QComboBox>(v, "cbtipoAsset")->setCurrentIndex(0);
  control<QRadioButton>(v, "sele_2")->click();
  EXPECT_TRUE(forms::findControl(v, "numero")->isHidden());
  EXPECT_FALSE(forms::findControl(v, "txtRicercaDescrizione")->isHidden());
  EXPECT_TRUE(forms::captionRed(control<QRadioButton>(v, "sele_1")));
  // The period runs from the date of the older proposal to that of the newer and includes both
  // days, so both would qualify. The single result is due to the description, which is matched
  // without regard to capitals.
  forms::setControlText(v, "dtpDataDA", "30/11/2024");
  forms::setControlText(v, "dtpDataA", "31/12/2024");
  forms::setControlText(v, "txtRicercaDescrizione", "\"PRUDENTE\"");
  premi(v, "SSC_Ricerca");
  EXPECT_EQ(testo(v, "lblContAsset"), "Proposte trovate 1");
  EXPECT_EQ(riga(t, 1, {1}), QString::number(k1));
  // "Ultimi" 1 lists the newest only; an empty count becomes 30 again.
  control<QRadioButton>(v, "sele_1")->click();
  // Both proposals would qualify again; with a count of 1 only that of 31/12/2024 is left, as the
  // newer.
  forms::setControlText(v, "numero", "1");
  premi(v, "SSC_Ricerca");
  EXPECT_EQ(t->Rows(), 2);
  EXPECT_EQ(riga(t, 1, {1}), QString::number(k1));
  forms::setControlText(v, "numero", "");
  // The handler is called by name, because writing the text moves no keyboard focus.
  forms::call(v, "numero_LostFocus");
  EXPECT_EQ(testo(v, "numero"), "30");
  // A count above 32.767 is refused, not cut.
  forms::setControlText(v, "numero", "99999");
  p.expectMsgBox(testsupport::Contains("al massimo 32.767 proposte"));
  premi(v, "SSC_Ricerca");
  // The refused search leaves an empty list, while the typed count stays in its field to be
  // corrected.
  EXPECT_EQ(testo(v, "lblContAsset"), "Proposte trovate 0");
  EXPECT_EQ(testo(v, "numero"), "99999");
}

TEST_F(Lista, HandsAnElementOverByItsMode) {
  QWidget* v = apri();
  // The elements are filled by the click on their proposal, so this must come before any use of
  // the second grid.
  testsupport::clickCell(griglia(v, "flxTestata"), 1, 3);
  auto* e = griglia(v, "flxElementi");

  // "per Euro": the amount only, into the purchase amount.
  p.expectMsgBox("Vuoi inserire\"Fondo Nuovo\"?", ui::vbYes);
  testsupport::clickCell(e, 1, 5);
  Ricevente* m = movimenti();
  // The order of the calls matters: the reset comes first, as it would otherwise wipe what the
  // hand-over writes.
  EXPECT_EQ(Ricevente::chiamate().join(","),
            "cmannu_Click,cercaQuotePrecedenti,calcValProd true,mettiMovProdotto 103");
  EXPECT_EQ(m->testo("txtQuoteAcquistate"), "0,0000");
  EXPECT_EQ(m->testo("importoe"), "1.000,00");
  EXPECT_EQ(m->testo("lbl_codProdotto"), "103");
  EXPECT_EQ(m->testo("txtFondo"), "Fondo Nuovo");
  EXPECT_EQ(m->testo("fraDati"), "Inserimento movimento per - Fondo Nuovo");
  // The keys of proposal and element go along with the figures, so that the movement can be tied
  // back to the element it carries out.
  EXPECT_EQ(m->testo("txtKeyTestata"), QString::number(k1));
  EXPECT_EQ(m->testo("txtKeyElemento"), QString::number(e1));
  EXPECT_EQ(m->testo("lbValAuto"), QString::fromUtf8("Valore Automatico €"));
  EXPECT_FALSE(m->visibile("cmdDatiAggiuntiviTLX"));
  EXPECT_TRUE(v->isMinimized());

  // "per Quote", a sale: the units only, into the units sold.
  v->showNormal();
  // The record of calls is shared by the whole class and keeps growing, so it is emptied before
  // each new hand-over.
  Ricevente::chiamate().clear();
  p.expectMsgBox("Vuoi inserire\"Fondo Euro\"?", ui::vbYes);
  testsupport::clickCell(e, 2, 5);
  // The stored -32 arrives as a positive number in the field for units sold, and the element's
  // amount of -400 is left behind.
  EXPECT_EQ(m->testo("txtQuoteVendute"), "32,0000");
  EXPECT_EQ(m->testo("importoe"), "0,00");
  EXPECT_EQ(m->testo("txtKeyElemento"), QString::number(e2));

  // No: the movements view stays as its reset left it.
  Ricevente::chiamate().clear();
  p.expectMsgBox("Vuoi inserire\"Fondo Bilanciato\"?", ui::vbNo);
  testsupport::clickCell(e, 3, 5);
  // Only the reset was recorded: it runs whatever the answer, and a No stops everything that
  // follows it.
  EXPECT_EQ(Ricevente::chiamate().join(","), "cmannu_Click");
}

TEST_F(Lista, RefusalsAndTheExecutionDateAfterTheMovement) {
  // Added before the window opens, so that the list includes it. The negative amount makes it a
  // sale, which for this product is the redemption the list refuses.
  uff.elemento({k1, 4, 1, 3000000, 0, -500, 0, ""});
  QWidget* v = apri();
  testsupport::clickCell(griglia(v, "flxTestata"), 1, 3);
  auto* e = griglia(v, "flxElementi");
  ASSERT_EQ(e->Rows(), 5);
  // The refusal follows the Yes, so the two messages must be queued in this order.
  p.expectMsgBox(Contains("Vuoi inserire"), ui::vbYes)
      .expectMsgBox(QString::fromUtf8(
          "Non è possibile inserire il rimborso di un PcT perché già inserito in fase di acquisto!"));
  testsupport::clickCell(e, 4, 5);
  // Still 0: the refusal comes before the product is made the current one.
  EXPECT_EQ(engine::state().codProdCorrente, 0);

  // The movement of element 1 stored: the list, brought back, shows its date and refuses it.
  uff.esegui(k1, e1, 103, d(2025, 1, 10), 1000, 50);
  // Activation is called by name in place of a real change of window. It must read the elements
  // again, or the date would not appear and the element could be carried out twice.
  forms::call(v, "Form_Activate");
  EXPECT_EQ(e->TextMatrix(1, 11), "10/01/2025");
  p.expectMsgBox(Contains("Vuoi inserire"), ui::vbYes).expectMsgBox(QString::fromUtf8("Elemento già eseguito!"));
  testsupport::clickCell(e, 1, 5);
  EXPECT_EQ(engine::state().codProdCorrente, 0);
  EXPECT_EQ(p.lastStyle() & 0x70, ui::vbInformation);
}

}  // namespace

// The windows left on screen for a look by eye under a virtual display:
//   BRIXO_SCHERMATA=AssetNuovaComp|visualizzaAsset|visualizzaComposizione screenshot out.png 20
//       build/tests/allocation/test_allocation --gtest_filter='Schermata.*'
TEST(Schermata, Finestra) {
  // Without the variable the test is skipped, so an ordinary run does not wait for it. A value
  // other than the two names compared below leads to the execution list.
  const QString quale = qEnvironmentVariable("BRIXO_SCHERMATA");
  if (quale.isEmpty()) GTEST_SKIP() << "BRIXO_SCHERMATA not set";
  Ufficio uff;
  ScriptedPrompter p;
  QWidget* f = nullptr;
  if (quale == "AssetNuovaComp") {
    using allocation::ModoElemento;
    f = verifica(1, {el(101, false, ModoElemento::Euro, 0, 500), el(102, true, ModoElemento::Quote, 8, 88),
                     el(103, false, ModoElemento::Euro, 0, 200)});
    premi(f, "cmdLegenda");
  } else if (quale == "visualizzaComposizione") {
    f = forms::load("visualizzaComposizione");
    forms::setControlText(f, "codporta", "1");
    forms::setControlText(f, "txtPortafoglio", "Bianchi Carlo");
    forms::removeBorder(f, "txtPortafoglio");
    forms::setControlText(f, "dtpDataRif", "31/12/2024");
    forms::show("visualizzaComposizione");
    premi(f, "SSCommand1");
  } else {
    // The product movements view with portfolio 1 handed over, then its "Vedi Asset".
    const qint64 k = uff.proposta({1, d(2024, 12, 31), "Ribilanciamento prudente", "nota", 0});
    // No StandIn is created in this test, unlike in the fixtures, so the movements window is not
    // replaced by a Ricevente here.
    uff.elemento({k, 1, 1, 103, 0, 1000, 0, ""});
    uff.elemento({k, 2, 1, 101, -32, -400, 1, "attenzione"});
    shell::ShellState& s = shell::state();
    // The navigation values are put in the shared state before the movements window is loaded, so
    // that they are there whenever it reads them.
    s.flagNavigazione = 1;
    s.valoreRitorno = "01/01/2024";
    QWidget* mp = forms::load("MovProd");
    forms::setControlText(mp, "codeban", "1");
    forms::setControlText(mp, "txtPortafoglio", "Bianchi Carlo");
    forms::show("MovProd");
    // Lets the events of the first showing run before the handlers are called by name.
    QApplication::processEvents();
    forms::call(mp, "Command5_Click");
    forms::call(mp, "SSC_VediAsset_Click");
    f = forms::loaded("visualizzaAsset");
    ASSERT_TRUE(f);
    testsupport::clickCell(griglia(f, "flxTestata"), 1, 3);
  }
  ASSERT_TRUE(f);
  f->showMaximized();
  // The window is kept alive for 15 seconds while events are handled, so that it can paint itself
  // and be captured. Each pass handles events for at most about 50 ms before the time is looked at
  // again.
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 15000) QApplication::processEvents(QEventLoop::AllEvents, 50);
}
