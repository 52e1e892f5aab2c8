// The composition view `Ricporta` and the performance view `AnalisiPerformance`: rows worked by
// hand, the totals panels, the cash line, the prints rendered to text, the row actions.
//
// Portfolio 1 "Bianchi Carlo", "Totale", opened 01/01/2024, 20,000.00 of cash paid in on 01/01,
// composition at 31/12/2024 (today 15/01/2025):
//   101 fund EUR: 100 units for 1,000.00 on 01/07, worth 10.50 on 31/12; a suspended movement
//       (amount and units 0) on 01/08; TER 1.50 entered by the user, 2.00 in the catalogue.
//   102 fund USD: 10 units for 1,000.00 on 01/07, worth 150 USD on 31/12 at 1.25 USD per euro.
//   103 zero-coupon bond: 1,000 of nominal for 970.00 on 01/07 (price 97), price 98 on 31/12.
//   104 fund: 10 units for 100.00 on 01/02, sold for 120.00 on 01/06, 10 bought again for
//       110.00 on 01/10; worth 12.00 on 31/12.
//   105 fund: 20 units for 200.00 on 01/03, sold for 220.00 on 01/09, bought again for 230.00
//       on 10/01/2025, after the date.
//   106 fund: 50 units for 500.00 on 01/11 and no value since (9.50 on 01/10).
//   3000000 a repurchase agreement of 10,000.00 on 01/12 repaid 10,100.00 on 01/03/2025.
//   3000001 personal product: 10 units for 500.00 on 01/07, manual value 52.00 on 31/12.
// Portfolio 2 "Verdi Rita", "Solo Prodotti": 105 as above, 101 (100 units for 1,000.00 on 01/07),
// 102 (1 unit for 100.00 on 01/07), 106 (6.45 units for 64.50 on 01/11): three held for
// 1,234.50 and one closed.
// Portfolio 3 "Neri Paolo": 101, 10 units for 100.00 on 31/12 (no interest numbers).
// Portfolio 4 "Gallo Ugo": its movements all after the date. Portfolio 5: 450 products.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "app/sample/Sample.h"
#include "engine/Riferimenti.h"
#include "engine/State.h"
#include "movements/Pac.h"
#include "movements/forms/MovProd.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "portfolios/forms/Scepop.h"
#include "portfolios/Sintesi.h"
#include "returns/Composizione.h"
#include "returns/RendimentoProdotto.h"
#include "returns/State.h"
#include "returns/forms/RicportaPOPUP.h"
#include "shell/Databases.h"
#include "shell/MenuNavigazione.h"
#include "shell/Oggi.h"
#include "shell/State.h"
#include "tests/returns/Fixture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace rendtest;
using testsupport::ScriptedPrompter;

namespace {

const char* kSospesi =
    "ATTENZIONE!!! Trovato uno o più movimenti sospesi per uno o più prodotti!\r\n"
    "Per vedere quali vai in Acq. e Vend. -> Mov. Sosp.";
const char* kNessuno = "Non ci sono prodotti finanziari con le condizioni richieste!";

sample::Movimento mov(int port, int prod, const QDate& g, double importo, double quote, double quoteDopo,
                      double valoreDopo) {
  return sample::movimento(port, prod, g, importo, quote, quoteDopo, valoreDopo);
}

// Records what the views write into it and the members they call.
class Ricevente : public QWidget {
  Q_OBJECT
 public:
  explicit Ricevente(const QString& nome, const QStringList& caselle) : QWidget(nullptr, Qt::Window) {
    setObjectName(nome);
    auto* l = new QVBoxLayout(this);
    for (const QString& c : caselle) {
      auto* e = new QLineEdit(this);
      e->setObjectName(c);
      l->addWidget(e);
    }
    for (const char* f : {"fradati", "fraPCT"}) {
      auto* w = new QWidget(this);
      w->setObjectName(f);
      l->addWidget(w);
    }
    findChild<QWidget*>("fraPCT")->hide();  // shown in place of fradati for the agreements
  }
  static QStringList& chiamate() {
    static QStringList c;
    return c;
  }

 public slots:
  void cmdTrovaFondi_Click() { chiamate() << "cmdTrovaFondi_Click " + QString::number(engine::state().codProdCorrente); }
  void mettiMovProdotto() { chiamate() << "mettiMovProdotto"; }
  void calcolaSaldoProdotti() { chiamate() << "calcolaSaldoProdotti"; }
};

const QStringList kPopup = {"txtcodProd", "txtDescr",  "txtValuta",  "txtPortafoglio",
                            "txtdataap",  "txtCodPort", "txtdatarif", "txtIsin"};
const QStringList kMovProd = {"codeBan", "lblInfo", "dtap", "dtpDataDA", "txtPortafoglio", "lbl_codProdotto",
                              "txtFondo"};

struct Composizione : ::testing::Test {
  testsupport::TempInstallation inst;
  std::unique_ptr<StandIn> standIn;
  ScriptedPrompter p;

  void SetUp() override {
    {
      sample::Catalogo cat(inst.programFolder());
      cat.periodoProdotti(d(2024, 1, 1), d(2025, 1, 15));
      cat.valuta("USD", "Dollaro USA");
      cat.cambio("USD", d(2024, 12, 31), 1.25);
      cat.prodotto({101, "Fondo Euro", "IT0000000101"});
      cat.prodotto({102, "Fondo Dollaro", "US0000000102", "USD"});
      cat.prodotto({103, "Zero Coupon 2030", "IT0000000103", "EUR", 13});
      cat.prodotto({104, "Fondo Ritorno", "IT0000000104"});
      cat.prodotto({105, "Fondo Uscito", "IT0000000105"});
      cat.prodotto({106, "Fondo Fermo", ""});
      for (const auto& [k, g, v] : std::vector<std::tuple<int, QDate, double>>{
               {101, d(2024, 7, 1), 10},   {101, d(2024, 12, 31), 10.5}, {102, d(2024, 12, 31), 150},
               {103, d(2024, 7, 1), 97},   {103, d(2024, 12, 31), 98},   {104, d(2024, 12, 31), 12},
               {105, d(2024, 12, 31), 11}, {106, d(2024, 10, 1), 9.5}})
        cat.valore(k, g, v);
      cat.ter(101, 2);
      cat.scrivi();

      sample::Ufficio uff(inst.dataFolder());
      uff.portafoglio({1, "Bianchi Carlo", 1, 2, d(2024, 1, 1)});
      uff.portafoglio({2, "Verdi Rita", 1, 1, d(2024, 1, 1)});
      uff.portafoglio({3, "Neri Paolo", 1, 1, d(2024, 1, 1)});
      uff.portafoglio({4, "Gallo Ugo", 1, 2, d(2024, 1, 1)});
      sample::Obbligazione zc;
      zc.key = 103;
      zc.numCedole = 0;
      zc.data1 = "0301";
      zc.dataEmissione = d(2020, 3, 1);
      zc.dataScadenza = d(2030, 3, 1);
      uff.obbligazione(zc);
      uff.prodottoPersonale({3000001, "Polizza Personale", "IT0003000001"});
      uff.valoreManuale(3000001, d(2024, 12, 31), 52);
      uff.movimentoCassa(1, d(2024, 1, 1), 20000);
      for (const sample::Movimento& m :
           {mov(1, 101, d(2024, 7, 1), 1000, 100, 100, 1000), mov(1, 101, d(2024, 8, 1), 0, 0, 100, 1000),
            mov(1, 102, d(2024, 7, 1), 1000, 10, 10, 1000), mov(1, 103, d(2024, 7, 1), 970, 1000, 1000, 970),
            mov(1, 104, d(2024, 2, 1), 100, 10, 10, 100), mov(1, 104, d(2024, 6, 1), -120, -10, 0, 0),
            mov(1, 104, d(2024, 10, 1), 110, 10, 10, 110), mov(1, 105, d(2024, 3, 1), 200, 20, 20, 200),
            mov(1, 105, d(2024, 9, 1), -220, -20, 0, 0), mov(1, 105, d(2025, 1, 10), 230, 20, 20, 230),
            mov(1, 106, d(2024, 11, 1), 500, 50, 50, 500), mov(1, 3000001, d(2024, 7, 1), 500, 10, 10, 500),
            mov(2, 105, d(2024, 3, 1), 200, 20, 20, 200), mov(2, 105, d(2024, 9, 1), -220, -20, 0, 0),
            mov(2, 101, d(2024, 7, 1), 1000, 100, 100, 1000), mov(2, 102, d(2024, 7, 1), 100, 1, 1, 100),
            mov(2, 106, d(2024, 11, 1), 64.5, 6.45, 6.45, 64.5), mov(3, 101, d(2024, 12, 31), 100, 10, 10, 100),
            mov(4, 101, d(2025, 1, 2), 100, 10, 10, 100)})
        uff.movimento(m);
      uff.pct(1, d(2024, 12, 1), 10000, d(2025, 3, 1), 10100);
    }
    inst.openDatabases();
    engine::scriviInfoProdotto(101, 1.5, 0);
    shell::state().nomeUfficio = "Studio Prova";
    shell::impostaOggi(d(2025, 1, 15));
    standIn = std::make_unique<StandIn>(false);
    forms::registerForm("RicportaPOPUP", [] { return new Ricevente("RicportaPOPUP", kPopup); });
    forms::registerForm("MovProd", [] { return new Ricevente("MovProd", kMovProd); });
    Ricevente::chiamate().clear();
  }
  void TearDown() override {
    standIn.reset();
    // The program's own windows again, for the tests that follow.
    forms::registerForm("RicportaPOPUP", [] { return new returns::RicportaPOPUP; });
    forms::registerForm("MovProd", [] { return new movements::MovProd; });
    shell::impostaOggi(QDate());
  }

  // The view with the portfolio handed over as the navigation menu does, at 31/12/2024.
  QWidget* apri(const QString& vista, qint64 cod, const QString& titolo, const QDate& data = d(2024, 12, 31)) {
    QWidget* f = forms::show(vista);
    QApplication::processEvents();
    shell::ShellState& s = shell::state();
    s.flagNavigazione = 1;
    scrivi(f, "codporta", QString::number(cod));
    scrivi(f, "Bancapar", titolo);
    forms::call(f, "Command5_Click");
    testsupport::control<QDateEdit>(f, "dtpDataRif")->setDate(data);
    return f;
  }
  void calcola(QWidget* f) { premi(f, "SSCommand1"); }
};

grid::FlexGrid* gp(QWidget* f) { return griglia(f, "gridprodo"); }
// A double click on the heading of the column.
void intestazione(QWidget* f, int col) { emit gp(f)->horizontalHeader()->sectionDoubleClicked(col); }

// The row of the product key, -1 when missing.
int rigaDi(QWidget* f, qint64 key) {
  for (int r = 1; r < gp(f)->Rows(); ++r)
    if (gp(f)->TextMatrix(r, 1) == QString::number(key)) return r;
  return -1;
}

QString celle(QWidget* f, qint64 key, const std::vector<int>& colonne) {
  const int r = rigaDi(f, key);
  return r < 0 ? QString("assente") : riga(f, r, colonne, "gridprodo");
}

QColor colore(QWidget* f, qint64 key, int col) {
  return gp(f)->CellForeColor(rigaDi(f, key), col + gp(f)->FixedCols());
}

const QColor kVerde(0, 64, 0), kRosso(255, 0, 0);

}  // namespace

TEST_F(Composizione, RowsWorkedByHand) {
  QWidget* f = apri("Ricporta", 1, "Bianchi Carlo");
  EXPECT_FALSE(testsupport::control<QPushButton>(f, "SSC_RegAuto")->isEnabled());
  p.expectMsgBox(kSospesi);
  calcola(f);
  ASSERT_EQ(p.pending(), 0);
  EXPECT_EQ(p.lastStyle(), ui::vbCritical);

  // Ascending keys; 105 is sold out at the date and not listed.
  ASSERT_EQ(gp(f)->Rows(), 8);
  QStringList chiavi;
  for (int r = 1; r < 8; ++r) chiavi << gp(f)->TextMatrix(r, 1);
  EXPECT_EQ(chiavi.join(' '), "101 102 103 104 106 3000000 3000001");
  EXPECT_EQ(gp(f)->TextMatrix(7, 0), "7");

  // Columns: 3 name, 5 currency, 6 date, 7 units, 8 value, 9 REP, 14 "dal", 17 "Var. %",
  // 18 invested, 20 variation, 27 unit value, 28 PMC, 31 TER, 32 TER amount.
  const std::vector<int> c = {5, 6, 7, 8, 9, 14, 17, 18, 20, 27, 28, 31, 32};
  // 50 x 36500 / (183 x 1,000) = 9.97; TER 1.50 of the user on 1,050.00 = 15.75.
  EXPECT_EQ(celle(f, 101, c), "EUR|31/12/24|100,0000|1.050,00|9,97|01/07/24|5,00|1.000,00|50,00|10,5|10,00|1,50|15,75");
  // 150 USD / 1.25 = 120.00 a unit; 200 x 36500 / 183,000 = 39.89.
  EXPECT_EQ(celle(f, 102, c),
            "USD|31/12/24|10,0000|1.200,00|39,89|01/07/24|20,00|1.000,00|200,00|120|100,00|Non definito|0,00");
  // 1,000 x 0.98 = 980.00; unit value x 100 = 98; cost 97 % of nominal; 10 x 36500 / (183 x 970).
  EXPECT_EQ(celle(f, 103, c), "EUR|31/12/24|1.000,0000|980,00|2,06|01/07/24|1,03|970,00|10,00|98|97,00|Non definito|0,00");
  // Two intervals: 121 days at 100 with 20 realised, 91 days at 110 with 10: 30 x 36500 / 22,110;
  // "Var. %" and the capital of the last interval, its cost 11.00.
  EXPECT_EQ(celle(f, 104, c), "EUR|31/12/24|10,0000|120,00|49,53|01/02/24|27,27|110,00|10,00|12|11,00|Non definito|0,00");
  // No value since its movement: the book value, dated by the movement; REP 0 in green.
  EXPECT_EQ(celle(f, 106, c), "EUR|01/11/24|50,0000|500,00|0,00|01/11/24|0,00|500,00|0,00|10|10,00|Non definito|0,00");
  EXPECT_EQ(colore(f, 106, 17), kVerde);
  // The agreement at the date: 10,000 + 30 days x 1.1111 (100 / 90 a day, to 4 decimals).
  EXPECT_EQ(celle(f, 3000000, {6, 8}), "31/12/24|10.033,33");
  // The personal product by its manual value: 20 x 36500 / (183 x 500) = 7.98.
  EXPECT_EQ(celle(f, 3000001, {3, 8, 9, 17}), "Polizza Personale|520,00|7,98|4,00");

  // Hidden keys: serial days and plain numbers.
  EXPECT_EQ(celle(f, 101, {10, 11, 12, 15, 19}), "45657|100|1050|45474|50");
  EXPECT_EQ(celle(f, 3000000, {12}), "10033,333");

  // Weights on the unrounded total 14,403.333.
  const double totale = 1050 + 1200 + 980 + 120 + 500 + 10033.333 + 520;
  EXPECT_EQ(celle(f, 101, {16}), text::formatMoney(1050 / totale * 100));
  EXPECT_EQ(celle(f, 3000000, {16}), text::formatMoney(10033.33 / totale * 100));
  EXPECT_NEAR(forms::variable(f, "totaleValore").toDouble(), totale, 1e-6);
}

// "Componi" and "Elabora" of a few positions show no progress: no wait band, no progress text or
// totals painted within the click, and the list painted once, with its rows. The same click
// counted as a work that lasts (testsupport::paceDue) shows the wait band while it runs and hides
// it at its end. The short clicks are made so by a least length of a lasting work of an hour, so
// that a busy machine makes none of them last.
TEST_F(Composizione, ProgressShownOnlyForWorkThatLasts) {
  for (const char* vista : {"Ricporta", "AnalisiPerformance"}) {
    for (const bool lunga : {false, true}) {
      SCOPED_TRACE(std::string(vista) + (lunga ? ", a work that lasts" : ", a short work"));
      QWidget* f = apri(vista, 2, "Verdi Rita");
      ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
      for (int i = 0; i < 10; ++i) QApplication::processEvents();
      QWidget* banda = testsupport::control<QWidget>(f, "fraAttendi");
      testsupport::ContaEventi dipinti(gp(f)->viewport(), QEvent::Paint), mostrata(banda, QEvent::Show);
      db::setProgressDelayMs(lunga ? -1 : 3600 * 1000);
      if (lunga) testsupport::paceDue();
      calcola(f);
      const int dipintiNelClic = dipinti.n;
      EXPECT_FALSE(banda->isVisible());
      for (int i = 0; i < 10; ++i) QApplication::processEvents();
      db::setProgressDelayMs(-1);
      EXPECT_EQ(gp(f)->Rows(), std::string(vista) == "AnalisiPerformance" ? 5 : 4);  // 105 is closed
      EXPECT_EQ(mostrata.n, lunga ? 1 : 0);
      if (!lunga) {
        EXPECT_EQ(dipintiNelClic, 0);
        EXPECT_EQ(dipinti.n, 1);
      }
      forms::unload(vista);
    }
  }
}

// "Componi" again on the same portfolio and day, a short work: the window paints its list again
// and nothing else, its totals and command bar left as they were. The same click as a work that
// lasts reads "0,00" in the totals, has no summary line ("Prodotti 4 per € ...") and the command
// bar off while its events run, and shows the same totals and line at its end.
TEST_F(Composizione, AgainOnTheSameDayPaintsOnlyItsList) {
  QWidget* f = apri("Ricporta", 1, "Bianchi Carlo");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  p.expectMsgBox(kSospesi);
  calcola(f);
  for (int i = 0; i < 10; ++i) QApplication::processEvents();
  const QString valore = testo(f, "lbValGlob"), titolo = testsupport::control<QGroupBox>(f, "fraTotali")->title();
  ASSERT_EQ(valore, "14.403,33 €");
  QWidget* comandi = testsupport::control<QWidget>(f, "fraComandi1");
  QWidget* totali = testsupport::control<QWidget>(f, "fraTotali");
  QWidget* prodotti = testsupport::control<QWidget>(f, "fraRendimentoProdotti");
  {
    db::setProgressDelayMs(3600 * 1000);
    testsupport::ContaEventi lista(gp(f)->viewport(), QEvent::Paint), barra(comandi, QEvent::Paint),
        pannello(totali, QEvent::Paint), tutti(prodotti, QEvent::Paint), finestra(f, QEvent::Paint);
    p.expectMsgBox(kSospesi);
  calcola(f);
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
    db::setProgressDelayMs(-1);
    EXPECT_EQ(lista.n, 1);
    EXPECT_EQ(barra.n, 0);
    EXPECT_EQ(pannello.n, 0);
    EXPECT_EQ(tutti.n, 0);
    EXPECT_EQ(finestra.n, 0);
  }
  const QString linea = testo(f, "lbprod");
  ASSERT_TRUE(linea.startsWith("Prodotti "));
  QString durante, allaBanda;
  bool barraAccesa = true;
  QTimer::singleShot(0, f, [&] {
    durante = testo(f, "lbValGlob") + "|" + testsupport::control<QGroupBox>(f, "fraTotali")->title();
    barraAccesa = comandi->isEnabled();
  });
  testsupport::ContaEventi banda(testsupport::control<QWidget>(f, "fraAttendi"), QEvent::Show,
                                 [&] { allaBanda = testo(f, "lbValGlob") + "|" + testo(f, "lbprod"); });
  testsupport::paceDue();
  p.expectMsgBox(kSospesi);
  calcola(f);
  EXPECT_EQ(durante, "0,00|Rendimento Globale dei prodotti nel portafoglio");
  // The summary line of the last work is gone with its totals as the wait band shows.
  EXPECT_EQ(allaBanda, "0,00|");
  EXPECT_EQ(testo(f, "lbprod"), linea);
  EXPECT_FALSE(barraAccesa);
  EXPECT_TRUE(comandi->isEnabled());
  EXPECT_EQ(testo(f, "lbValGlob"), valore);
  EXPECT_EQ(totali->property("title").toString(), titolo);
}

TEST_F(Composizione, TotalsPanelsAndCashLine) {
  QWidget* f = apri("Ricporta", 1, "Bianchi Carlo");
  p.expectMsgBox(kSospesi);
  calcola(f);
  // Products held (grid): invested 1,000 + 1,000 + 970 + 110 + 500 + 10,000 + 500 = 14,080.
  EXPECT_EQ(testo(f, "lbValGlobProd"), "14.403,33 €");
  EXPECT_EQ(testo(f, "lbTotInvestitoGriglia"), "14.080,00 €");
  EXPECT_EQ(testo(f, "lbVarAssolutaGriglia"), "323,33 €");
  // All movements up to the date: the products above plus 105's and 104's realised -20 each.
  EXPECT_EQ(testo(f, "lbTotInvestito"), "14.040,00 €");
  EXPECT_EQ(testo(f, "lbVarAssoluta"), "363,33 €");
  EXPECT_TRUE(testsupport::control<QPushButton>(f, "SS_Stampa")->isEnabled());
  EXPECT_TRUE(testsupport::control<QPushButton>(f, "SSC_Volatilita")->isEnabled());
  EXPECT_TRUE(testsupport::control<QPushButton>(f, "SSC_RegAuto")->isEnabled());
  EXPECT_EQ(testsupport::control<QGroupBox>(f, "fraTotali")->title(),
            "Rendimento Globale dei prodotti nel portafoglio al 31/12/2024");
  EXPECT_EQ(testsupport::control<QGroupBox>(f, "fraRendimentoProdotti")->title(),
            "Rendimento Globale di TUTTI i prodotti dal 01/02/2024 al 31/12/2024 giorni: 334");
  // "Totale": cash 20,000 - 14,040 = 5,960; total 5,960 + 14,403.33.
  EXPECT_EQ(testo(f, "lbprod"), "Prodotti 7 per € 14.403,33   Liqu. € 5.960,00  Tot. € 20.363,33");
  EXPECT_EQ(testo(f, "txtInfoStampa"), "Prodotti 7 per € 14.403,33   Liquidità € 5.960,00  Totale € 20.363,33");

  // "Solo Prodotti" leaves the cash line out.
  testsupport::control<QComboBox>(f, "cbTipoGestione")->setCurrentIndex(1);
  p.expectMsgBox(kSospesi);
  calcola(f);
  EXPECT_EQ(testo(f, "lbprod"), "Prodotti 7 per € 14.403,33");
}

TEST_F(Composizione, NoPortfolioNoMovementsAndTheDateCheck) {
  QWidget* f = forms::show("Ricporta");
  QApplication::processEvents();
  p.expectMsgBox("Nessun portafoglio selezionato!");
  calcola(f);
  EXPECT_EQ(p.lastStyle(), ui::vbExclamation);

  // Every movement after the date: the message, "Prodotti 0", the cash line of "Totale".
  f = apri("Ricporta", 4, "Gallo Ugo");
  p.expectMsgBox(kNessuno);
  calcola(f);
  EXPECT_EQ(testo(f, "lbprod"), "Prodotti: 0   Liqu. € 0,00  Tot. € 0,00");
  EXPECT_EQ(testo(f, "txtInfoStampa"), "Prodotti 0   Liquidità € 0,00  Totale € 0,00");
  EXPECT_FALSE(testsupport::control<QPushButton>(f, "SSC_RegAuto")->isEnabled());
  EXPECT_EQ(testo(f, "lbValGlob"), "0,00");

  // A date before the opening is set back to today; the opening date itself is accepted.
  auto* data = testsupport::control<QDateEdit>(f, "dtpDataRif");
  data->setDate(d(2023, 12, 31));
  p.expectMsgBox("Data composizione < data apertura portafogli");
  forms::call(f, "dtpDataRif_LostFocus");
  EXPECT_EQ(data->date(), d(2025, 1, 15));
  data->setDate(d(2024, 1, 1));
  forms::call(f, "dtpDataRif_LostFocus");
  EXPECT_EQ(data->date(), d(2024, 1, 1));
}

TEST_F(Composizione, PerformanceClosedRowCountsAndContributions) {
  QWidget* f = apri("AnalisiPerformance", 2, "Verdi Rita");
  calcola(f);
  EXPECT_EQ(testo(f, "lbprod"), "Prodotti 4: presenti 3 al 31/12/2024 per € 1.234,50");
  EXPECT_EQ(testo(f, "txtInfoStampa"), testo(f, "lbprod"));

  // 105 closed on 01/09: value 0, dated by its sale (not by the purchase after the date), 184
  // days at 200 and its realised 20; its cost over its only interval up to the date.
  // Columns: 6 "Al", 7, 8, 16 days, 17 average capital, 18 invested, 20 gain, 21 REP, 28 PMC.
  const std::vector<int> c = {6, 7, 8, 16, 17, 18, 20, 21, 28};
  EXPECT_EQ(celle(f, 105, c), "01/09/24|0,0000|0,00|184|200,00|-20,00|20,00|19,84|10,00");
  EXPECT_EQ(celle(f, 101, c), "31/12/24|100,0000|1.050,00|183|1.000,00|1.000,00|50,00|9,97|10,00");
  // Held 0 days: no average capital.
  EXPECT_EQ(celle(f, 106, {6, 16, 17, 20}), "01/11/24|0|0,00|0,00");

  // N: 122 days at 200, 62 at 1,300, 61 at 1,080, 60 at 1,144.50.
  const double n = 122 * 200.0 + 62 * 1300.0 + 61 * 1080.0 + 60 * 1144.5;
  const double k101 = text::roundHalfEven(50 * 36500 / n, 3), k20 = text::roundHalfEven(20 * 36500 / n, 3);
  EXPECT_EQ(celle(f, 101, {9}), text::formatNumber(k101, "#,##0.000"));
  EXPECT_EQ(celle(f, 105, {9}), text::formatNumber(k20, "#,##0.000"));
  EXPECT_EQ(celle(f, 106, {9}), "0,000");  // a gain of 0: green and counted with the gains
  EXPECT_EQ(colore(f, 106, 9), kVerde);
  EXPECT_EQ(testo(f, "lbNrTotGuad"), "4");
  EXPECT_EQ(testo(f, "lbNrTotPerd"), "0");
  EXPECT_EQ(testo(f, "lbTotContributoPos"), text::formatMoney(k101 + 2 * k20) + " %");
  EXPECT_EQ(testo(f, "lbValPos"), "90,00 €");
  EXPECT_EQ(testo(f, "lbValNeg"), "0,00 €");
  EXPECT_EQ(testo(f, "txtTotInvestito"), "1.144,50 €");
  EXPECT_EQ(testo(f, "txtValGlob"), "1.234,50 €");
  EXPECT_EQ(testo(f, "txtVarAssoluta"), "90,00 €");

  // No interest numbers (portfolio 3, one purchase on the date): every contribution 0,000 in
  // green and no product counted.
  f = apri("AnalisiPerformance", 3, "Neri Paolo");
  calcola(f);
  EXPECT_EQ(celle(f, 101, {9, 20}), "0,000|5,00");
  EXPECT_EQ(testo(f, "lbNrTotGuad"), "0");
  EXPECT_EQ(testo(f, "lbNrTotPerd"), "0");
}

// Portfolio 3 with a savings plan of 104 as the plan window stores it: 12 monthly instalments of
// 200,00 from 15/01/2024 to 15/12/2024, none carried out, 104 never held before. At 31/12/2024:
//   101: 10 units for 100,00 on 31/12, worth 10,50: 105,00, gain 5,00.
//   104: no units, worth 0 (a value of 12,00 on 31/12), paid in 2.400,00 over one holding from
//        15/01 (351 days): gain -2.400,00, a product held, not closed.
//   paid in 100 + 2.400 = 2.500,00, worth 105,00: variation -2.395,00 = 5,00 - 2.400,00.
// (The instalments were rewritten as a position sold out at each: 104 listed closed with the
// gain of its last instalment, -200,00, against a variation of the whole 2.400,00; and left out
// of the composition.) The same with the instalments as an earlier version of the program wrote
// them, 0 units and a value of 0.
TEST_F(Composizione, ASavingsPlanAddsUpInPerformanceAndComposition) {
  movements::PianoPac piano;
  piano.codPort = 3;
  piano.codProd = 104;
  piano.descr = "PAC mensile";
  piano.dataRata = d(2024, 1, 15);
  piano.numra = 12;
  piano.freq = 1;
  piano.importo = 200;
  const qint64 cod = movements::sviluppaPac(piano).cod;
  ASSERT_NE(cod, 0);

  for (const bool scritteAZero : {false, true}) {
    SCOPED_TRACE(scritteAZero ? "instalments of value 0" : "instalments as stored");
    if (scritteAZero)
      db::Connection(shell::cnDbBrixo).exec("UPDATE ProdottiMovimenti SET valoreDopoOp = 0 WHERE codpac = ?", {cod});
    QWidget* f = apri("AnalisiPerformance", 3, "Neri Paolo");
    p.expectMsgBox(kSospesi);  // the instalments wait for their units
    calcola(f);
    EXPECT_EQ(p.pending(), 0);
    EXPECT_EQ(testo(f, "lbprod"), "Prodotti 2: presenti 2 al 31/12/2024 per € 105,00");
    // Columns: 6 "Al", 7 units, 8 value, 16 days, 18 invested, 20 gain.
    const std::vector<int> c = {6, 7, 8, 16, 18, 20};
    EXPECT_EQ(celle(f, 104, c), "31/12/24|0,0000|0,00|351|2.400,00|-2.400,00");
    EXPECT_EQ(celle(f, 101, c), "31/12/24|10,0000|105,00|0|100,00|5,00");
    EXPECT_EQ(testo(f, "lbValPos"), "5,00 €");
    EXPECT_EQ(testo(f, "lbValNeg"), "-2.400,00 €");
    EXPECT_EQ(testo(f, "lbNrTotGuad"), "1");
    EXPECT_EQ(testo(f, "lbNrTotPerd"), "1");
    EXPECT_EQ(testo(f, "txtTotInvestito"), "2.500,00 €");
    EXPECT_EQ(testo(f, "txtValGlob"), "105,00 €");
    EXPECT_EQ(testo(f, "txtVarAssoluta"), "-2.395,00 €");

    // The composition lists the plan's product with what was paid into it.
    f = apri("Ricporta", 3, "Neri Paolo");
    p.expectMsgBox(kSospesi);
    calcola(f);
    EXPECT_EQ(p.pending(), 0);
    EXPECT_EQ(celle(f, 104, {7, 8, 18, 20}), "0,0000|0,00|2.400,00|-2.400,00");
    EXPECT_EQ(testo(f, "lbTotInvestitoGriglia"), "2.500,00 €");
    EXPECT_EQ(testo(f, "lbVarAssolutaGriglia"), "-2.395,00 €");
    EXPECT_EQ(testo(f, "lbVarAssoluta"), "-2.395,00 €");
  }

  // The summary of the portfolio values it alike; the product return finds no position closed.
  const portfolios::RigaSintesi sintesi = portfolios::calcolaRiga({3, d(2024, 1, 1), "P"}, d(2024, 12, 31));
  EXPECT_DOUBLE_EQ(sintesi.prodotti, 105);
  EXPECT_DOUBLE_EQ(sintesi.capitale, 2500);
  EXPECT_DOUBLE_EQ(sintesi.guadagno, -2395);
  EXPECT_FALSE(returns::righeMovimenti(3, 104, d(2024, 1, 1), d(2024, 12, 31), false).dataChiusura.isValid());
}

TEST_F(Composizione, PrintsRenderedToText) {
  QWidget* f = apri("Ricporta", 1, "Bianchi Carlo");
  p.expectMsgBox(kNessuno);  // the print before a computation
  forms::call(f, "SS_Stampa_Click");
  p.expectMsgBox(kSospesi);
  calcola(f);
  premi(f, "SS_Stampa");
  EXPECT_TRUE(testsupport::control<QWidget>(f, "fraOptStampa")->isVisible());

  // By asset class: the grid sorted on its code, renumbered; one row per product.
  premi(f, "cmdAvviaStampa");
  EXPECT_EQ(shell::state().nomeReport, "RicportaTipoCLI");
  db::Connection rapp(shell::cnRapp2000);
  const auto righe = rapp.query("SELECT * FROM ricporta");
  ASSERT_EQ(righe.size(), 7u);
  const db::Row& r = righe[0];
  EXPECT_EQ(r.text("Intestazione"), "Portafoglio: Bianchi Carlo");
  EXPECT_EQ(r.text("sottotitolo"), "Aperto il: 01/01/2024    Composizione al: 31/12/2024");
  EXPECT_EQ(r.text("intestazioneRiepilogo"),
            "Riepilogo risultati della gestione del portafoglio dal 01/02/2024 al 31/12/2024  giorni: 334");
  EXPECT_EQ(r.text("descrProd"), "Fondo Euro");
  EXPECT_DOUBLE_EQ(r.number("valore"), 1050);
  EXPECT_DOUBLE_EQ(r.number("rend"), 9.97);
  EXPECT_DOUBLE_EQ(r.number("ter"), 1.5);
  EXPECT_DOUBLE_EQ(r.number("numeri"), text::roundHalfEven(50 * 36500 / 9.97, 4));
  EXPECT_EQ(r.text("totValProd"), testo(f, "lbValGlob"));
  EXPECT_EQ(r.text("descrCategoria"), righe[0].text("descrCategoria"));
  const db::Row& senzaIsin = righe[4];  // 106, no ISIN
  EXPECT_EQ(senzaIsin.text("isin"), " ");
  EXPECT_DOUBLE_EQ(senzaIsin.number("ter"), 0);
  const QString testoStampa = stampato("RicportaTipoCLI");
  EXPECT_TRUE(testoStampa.contains("Portafoglio: Bianchi Carlo")) << testoStampa.toStdString();
  EXPECT_TRUE(testoStampa.contains("Zero Coupon 2030"));

  // Without breaking down: the grid's order after a heading sort on the value (descending).
  intestazione(f, 8);
  intestazione(f, 8);
  testsupport::control<QRadioButton>(f, "optStampa_3")->setChecked(true);
  premi(f, "cmdAvviaStampa");
  EXPECT_EQ(shell::state().nomeReport, "Ricporta");
  EXPECT_EQ(gp(f)->TextMatrix(1, 1), "3000000");
  EXPECT_DOUBLE_EQ(rapp.query("SELECT valore FROM ricporta").front().number("valore"), 10033.33);
  for (const char* nome : {"Ricporta", "RicportaCategoria", "RicportaTipologia"})
    EXPECT_FALSE(stampato(nome).isEmpty()) << nome;

  testsupport::control<QRadioButton>(f, "optStampa_4")->setChecked(true);
  premi(f, "cmdAvviaStampa");
  EXPECT_EQ(shell::state().nomeReport, "RicportaLegenda");
  EXPECT_EQ(rapp.query("SELECT * FROM ricPortaLegenda").size(), 1u);
  EXPECT_TRUE(stampato("RicportaLegenda").contains("Legenda"));

  // The performance view prints its own cells into the same table.
  QWidget* perf = apri("AnalisiPerformance", 2, "Verdi Rita");
  calcola(perf);
  premi(perf, "SS_Stampa");
  testsupport::control<QRadioButton>(perf, "optStampa_3")->setChecked(true);
  premi(perf, "cmdAvviaStampa");
  const auto pr = rapp.query("SELECT * FROM ricporta");
  ASSERT_EQ(pr.size(), 4u);
  const db::Row& chiusa = pr[2];  // 105, in the grid's order of keys
  EXPECT_EQ(chiusa.text("descrProd"), "Fondo Uscito");
  EXPECT_EQ(chiusa.text("Data"), "01/09/24");   // its "Al"
  EXPECT_DOUBLE_EQ(chiusa.number("peso"), 184);  // its days
  EXPECT_DOUBLE_EQ(chiusa.number("rend"), text::roundHalfEven(20 * 36500 / (122 * 200.0 + 62 * 1300.0 + 61 * 1080.0 + 60 * 1144.5), 3));
  EXPECT_DOUBLE_EQ(chiusa.number("variazionePerc"), 200);  // its average capital
  EXPECT_EQ(chiusa.text("volaCalcolata"), "");
}

TEST_F(Composizione, SortOnHiddenKeysAndRowActions) {
  QWidget* f = apri("Ricporta", 1, "Bianchi Carlo");
  p.expectMsgBox(kSospesi);
  calcola(f);
  // "Valore" sorts on the plain value: 120 < 500 < 520 < 980 < 1,050 < 1,200 < 10,033.33.
  intestazione(f, 8);
  QStringList ordine;
  for (int r = 1; r < gp(f)->Rows(); ++r) ordine << gp(f)->TextMatrix(r, 1);
  EXPECT_EQ(ordine.join(' '), "104 106 3000001 103 101 102 3000000");
  EXPECT_EQ(gp(f)->TextMatrix(1, 0), "1");
  // "dal" sorts on the serial day: 104 (01/02) first, 106 (01/11) last.
  intestazione(f, 14);
  EXPECT_EQ(gp(f)->TextMatrix(1, 1), "104");
  intestazione(f, 14);
  EXPECT_EQ(gp(f)->TextMatrix(1, 1), "3000000");

  // A click selects; a double click opens the pop-up with the row and the view.
  const int r = rigaDi(f, 102);
  testsupport::clickCell(gp(f), r, 3);
  EXPECT_EQ(testo(f, "codprod"), "102");
  EXPECT_EQ(testo(f, "prodsel"), "Fondo Dollaro");
  EXPECT_EQ(shell::state().codProdScelto, "102");
  testsupport::doubleClickCell(gp(f), r, 3);
  QWidget* pop = forms::loaded("RicportaPOPUP");
  ASSERT_NE(pop, nullptr);
  QStringList scritti;
  for (const QString& c : kPopup) scritti << forms::controlText(pop, c);
  EXPECT_EQ(scritti.join('|'), "102|Fondo Dollaro|USD|Bianchi Carlo|01/01/2024|1|31/12/2024|US0000000102");

  // "Acqu. e Vend." on the agreement: MovProd with its agreement frame, and this view closes.
  testsupport::clickCell(gp(f), rigaDi(f, 3000000), 3);
  QPointer<QWidget> vista(f);
  premi(f, "SS_Movimenti");
  QWidget* m = forms::loaded("MovProd");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(forms::controlText(m, "codeBan"), "1");
  EXPECT_EQ(forms::controlText(m, "lbl_codProdotto"), "3000000");
  EXPECT_EQ(forms::controlText(m, "txtPortafoglio"), "Bianchi Carlo");
  EXPECT_EQ(forms::controlText(m, "dtpDataDA"), "01/01/2024");
  EXPECT_FALSE(forms::findControl(m, "fradati")->isVisibleTo(m));
  EXPECT_TRUE(forms::findControl(m, "fraPCT")->isVisibleTo(m));
  EXPECT_EQ(Ricevente::chiamate().join(','), "cmdTrovaFondi_Click 3000000,mettiMovProdotto,calcolaSaldoProdotti");
  QApplication::processEvents();
  EXPECT_TRUE(vista.isNull() || !vista->isVisible());
}

// The "Vai a" pop-up's side of the protocol: the number of the view and the portfolio's code.
class VaiA : public QWidget {
  Q_OBJECT
 public:
  VaiA() : QWidget(nullptr, Qt::Window) {
    setObjectName("scepop");
    auto* n = new QLabel(this);
    n->setObjectName("numero");
  }
  static QString& tag() {
    static QString t;
    return t;
  }

 public slots:
  void setTag(const QString& t) { tag() = t; }
  void Form_Activate() {}
};

TEST_F(Composizione, RightClicksAndTheTitleBox) {
  forms::registerForm("scepop", [] { return new VaiA; });
  QWidget* f = forms::show("AnalisiPerformance");
  QApplication::processEvents();
  auto* titolo = testsupport::control<QLineEdit>(f, "Bancapar");
  testsupport::typeInto(titolo, "ab_c\\");
  EXPECT_EQ(titolo->text(), "AB_C\\");
  // No portfolio: a right click opens nothing.
  QTest::mouseClick(testsupport::controlNamed(f, "Frame3"), Qt::RightButton);
  EXPECT_EQ(forms::loaded("scepop"), nullptr);

  f = apri("AnalisiPerformance", 2, "Verdi Rita");
  testsupport::typeInto(titolo, "x");
  EXPECT_EQ(titolo->text(), "Verdi Rita");
  forms::show("Rendieffe");
  QTest::mouseClick(f, Qt::LeftButton);  // on the view itself: the product return closes
  EXPECT_EQ(forms::loaded("Rendieffe"), nullptr);
  QTest::mouseClick(testsupport::controlNamed(f, "Frame3"), Qt::RightButton);
  ASSERT_NE(forms::loaded("scepop"), nullptr);
  EXPECT_EQ(VaiA::tag(), "10");
  EXPECT_EQ(forms::controlText(forms::loaded("scepop"), "numero"), "2");

  // A right press on a product row opens the product pop-up; on the empty grid nothing.
  calcola(f);
  auto* g = gp(f);
  const QRect cella = g->visualRect(g->model()->index(rigaDi(f, 101) - 1, 3));
  QTest::mouseClick(g->viewport(), Qt::RightButton, {}, cella.center());
  ASSERT_NE(forms::loaded("RicportaPOPUP"), nullptr);
  EXPECT_EQ(forms::controlText(forms::loaded("RicportaPOPUP"), "txtcodProd"), "101");
  forms::unloadAll();
  forms::registerForm("scepop", [] { return new portfolios::Scepop; });  // the program's own again
}

TEST(ComposizioneMolti, FourHundredFiftyProducts) {
  testsupport::TempInstallation inst;
  {
    sample::Catalogo cat(inst.programFolder());
    cat.periodoProdotti(d(2024, 1, 1), d(2025, 1, 15));
    for (int k = 1; k <= 450; ++k) {
      cat.prodotto({k, QString("Fondo %1").arg(k), QString("IT%1").arg(k, 10, 10, QChar('0'))});
      cat.valore(k, d(2024, 12, 31), 11);
    }
    cat.scrivi();
    sample::Ufficio uff(inst.dataFolder());
    uff.portafoglio({5, "Molti Prodotti", 1, 1, d(2024, 1, 1)});
    for (int k = 1; k <= 450; ++k) uff.movimento(mov(5, k, d(2024, 7, 1), 100, 10, 10, 100));
  }
  inst.openDatabases();
  int passi = 0;
  const returns::Composizione c =
      returns::componi(5, d(2024, 12, 31), [&](const returns::Composizione&) { ++passi; });
  EXPECT_TRUE(c.errore.isEmpty()) << c.errore.toStdString();
  ASSERT_EQ(c.righe.size(), 450u);
  EXPECT_EQ(c.righe.back().celle[0], "450");
  EXPECT_EQ(passi, 450);
  EXPECT_DOUBLE_EQ(c.totaleValore, 450 * 110.0);
  EXPECT_EQ(c.lbprod, "Prodotti 450 per € 49.500,00");
  const returns::Composizione p = returns::analizzaPerformance(5, d(2024, 12, 31));
  EXPECT_EQ(p.righe.size(), 450u);
}

// The two views left on screen for a look by eye under a virtual display:
//   BRIXO_SCHERMATA=Ricporta|AnalisiPerformance screenshot out.png 15
//       build/tests/returns/test_returns --gtest_filter='Composizione.Schermata'
// "Ricporta-vuota" shows the composition view empty for 4 s before the portfolio is loaded;
// "AnalisiPerformance-PAC" the performance of portfolio 3 with the savings plan of
// ASavingsPlanAddsUpInPerformanceAndComposition.
TEST_F(Composizione, Schermata) {
  QString quale = qEnvironmentVariable("BRIXO_SCHERMATA");
  if (quale == "AnalisiPerformance-PAC") {
    movements::PianoPac piano;
    piano.codPort = 3;
    piano.codProd = 104;
    piano.descr = "PAC mensile";
    piano.dataRata = d(2024, 1, 15);
    piano.numra = 12;
    piano.importo = 200;
    ASSERT_TRUE(movements::sviluppaPac(piano).ok());
    p.answerTheRestWith(ui::vbOK);
    QWidget* f = apri("AnalisiPerformance", 3, "Neri Paolo");
    calcola(f);
    f->showMaximized();
    testsupport::runEventsFor(30000);
    return;
  }
  const bool primaVuota = quale == "Ricporta-vuota";
  if (primaVuota) quale = "Ricporta";
  if (quale != "Ricporta" && quale != "AnalisiPerformance") GTEST_SKIP() << "BRIXO_SCHERMATA not set";
  p.expectMsgBox(kSospesi);
  if (quale == "AnalisiPerformance") p.expectMsgBox(kSospesi);
  // The main menu's composition button opens the view empty; "R" picks the portfolio.
  QWidget* menu = forms::show("Menugen");
  ASSERT_TRUE(menu);
  forms::call(menu, "SSCommand13_Click");
  QWidget* f = forms::loaded("Ricporta");
  ASSERT_TRUE(f);
  if (primaVuota) {
    f->showMaximized();
    QElapsedTimer vuota;
    vuota.start();
    while (vuota.elapsed() < 4000) QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  Listban::scegli(1, "Bianchi Carlo");
  premi(f, "Command5");
  testsupport::control<QDateEdit>(f, "dtpDataRif")->setDate(d(2024, 12, 31));
  calcola(f);
  if (quale == "AnalisiPerformance") {
    // The navigation menu hands the portfolio over; "Elabora".
    auto* menu = f->findChild<shell::MenuNavigazione*>();
    ASSERT_TRUE(menu);
    menu->esegui("mnuAnalisiPerformance");
    f = forms::loaded("AnalisiPerformance");
    ASSERT_TRUE(f);
    testsupport::control<QDateEdit>(f, "dtpDataRif")->setDate(d(2024, 12, 31));
    calcola(f);
  }
  f->showMaximized();
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 12000) QApplication::processEvents(QEventLoop::AllEvents, 50);
}

#include "ComposizioneTest.moc"
