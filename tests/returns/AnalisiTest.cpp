// The analyses of a composition: the launchers of `Ricporta` and `AnalisiPerformance`, the
// volatility at constant units, the export list, the variance analysis `analisiVarianza` with its
// value series, and the chart windows `graficoRicPorta` and `GraficoTipoUtente` with their prints.
//
// Portfolio 1 "Bianchi Carlo", "Totale", opened 01/01/2024, 20,000.00 of cash paid in on 01/01
// (9,300.00 left after the purchases below);
// composition at 31/12/2024:
//   101 fund, category 5, typology 1, asset class 3: 60 units bought for 600.00 on 01/07, worth
//       10.00 throughout: 600.00.
//   102 fund, category 5, typology 1, asset class 0: 40 units for 400.00 on 01/07: 400.00.
//   103 bond (typology 13, fixed income), category 0, asset class 3: 10,000 of nominal for
//       9,700.00 on 01/07 (price 97), price 98.50 on 31/12: 9,850.00.
//   Total 10,850.00: weights 5,53, 3,69 and 90,78.
// Portfolio 2 "Verdi Rita", "Solo Prodotti": 101 (10 units for 100.00 on 01/07), 104 bought for
// 100.00 on 01/02 and sold on 01/06 (closed), a repurchase agreement of 1,000.00 from 01/12/2024.
// Portfolio 3 "Neri Paolo": its only movement after 31/12/2024.
// The daily updates (AggDay) are 27/12 (a Friday), 30/12 and 31/12/2024.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/sample/Sample.h"
#include "engine/State.h"
#include "platform/chart/Chart.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "returns/AnalisiComposizione.h"
#include "returns/Composizione.h"
#include "returns/SerieVarianza.h"
#include "returns/State.h"
#include "shell/Databases.h"
#include "shell/Oggi.h"
#include "shell/State.h"
#include "tests/returns/Fixture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace rendtest;
using testsupport::ScriptedPrompter;

namespace {

const char* kNessuno = "Non ci sono prodotti finanziari con le condizioni richieste!";

// The exchange window: records its title.
class importaXRAY : public QWidget {
 public:
  importaXRAY() : QWidget(nullptr, Qt::Window) { setObjectName("importaXRAY"); }
};

struct Analisi : ::testing::Test {
  testsupport::TempInstallation inst;
  std::unique_ptr<StandIn> standIn;
  ScriptedPrompter p;

  void SetUp() override {
    {
      sample::Catalogo cat(inst.programFolder());
      cat.periodoProdotti(d(2024, 1, 1), d(2024, 12, 31));
      cat.categoria(5, "Fondi Azionari");
      cat.tipologia(1, "Fondi");
      cat.tipologia(13, "Obbligazioni");
      sample::Prodotto p101{101, "Fondo Azioni", "IT0000000101"};
      p101.categoria = 5;
      sample::Prodotto p102{102, "Fondo Misto", "IT0000000102"};
      p102.categoria = 5;
      sample::Prodotto p103{103, "Bond 2030", "IT0000000103", "EUR", 13};
      p103.categoria = 0;
      for (const auto& pr : {p101, p102, p103, sample::Prodotto{104, "Fondo Chiuso", "IT0000000104"}})
        cat.prodotto(pr);
      for (int k : {101, 102, 104}) cat.valore(k, d(2024, 1, 2), 10);
      cat.valore(103, d(2024, 7, 1), 97);
      cat.valore(103, d(2024, 12, 31), 98.5);
      for (const QDate& g : {d(2024, 12, 27), d(2024, 12, 30), d(2024, 12, 31)}) cat.aggDay(g);
      cat.scrivi();

      sample::Ufficio uff(inst.dataFolder());
      uff.portafoglio({1, "Bianchi Carlo", 1, 2, d(2024, 1, 1)});
      uff.portafoglio({2, "Verdi Rita", 1, 1, d(2024, 1, 1)});
      uff.portafoglio({3, "Neri Paolo", 1, 2, d(2024, 1, 1)});
      sample::Obbligazione b;
      b.key = 103;
      b.numCedole = 0;
      b.data1 = "0301";
      b.dataEmissione = d(2020, 3, 1);
      b.dataScadenza = d(2030, 3, 1);
      uff.obbligazione(b);
      uff.classeProdotto(101, 3);
      uff.classeProdotto(102, 0);
      uff.classeProdotto(103, 3);
      uff.movimentoCassa(1, d(2024, 1, 1), 20000);
      for (const sample::Movimento& m :
           {sample::movimento(1, 101, d(2024, 7, 1), 600, 60, 60, 600), sample::movimento(1, 102, d(2024, 7, 1), 400, 40, 40, 400),
            sample::movimento(1, 103, d(2024, 7, 1), 9700, 10000, 10000, 9700), sample::movimento(2, 101, d(2024, 7, 1), 100, 10, 10, 100),
            sample::movimento(2, 104, d(2024, 2, 1), 100, 10, 10, 100), sample::movimento(2, 104, d(2024, 6, 1), -100, -10, 0, 0),
            sample::movimento(3, 101, d(2025, 1, 2), 100, 10, 10, 100)})
        uff.movimento(m);
      uff.pct(2, d(2024, 12, 1), 1000, d(2025, 3, 1), 1000);
    }
    inst.openDatabases();
    shell::state().nomeUfficio = "Studio Prova";
    shell::state().ultDataAggProdotti = "31/12/2024";
    shell::impostaOggi(d(2025, 1, 15));
    standIn = std::make_unique<StandIn>(false);
    forms::registerForm("importaXRAY", [] { return new importaXRAY; });
  }
  void TearDown() override {
    standIn.reset();
    forms::unregisterForm("importaXRAY");
    shell::impostaOggi(QDate());
  }

  // The view with the portfolio handed over as the navigation menu does, computed at 31/12/2024.
  QWidget* composta(const QString& vista, qint64 cod, const QString& titolo) {
    QWidget* f = forms::show(vista);
    QApplication::processEvents();
    shell::state().flagNavigazione = 1;
    scrivi(f, "codporta", QString::number(cod));
    scrivi(f, "Bancapar", titolo);
    forms::call(f, "Command5_Click");
    testsupport::control<QDateEdit>(f, "dtpDataRif")->setDate(d(2024, 12, 31));
    premi(f, "SSCommand1");
    return f;
  }
  QWidget* varianza(QWidget* vista) {
    premi(vista, "SSC_AnalisiVarianza");
    QWidget* v = forms::loaded("analisiVarianza");
    EXPECT_NE(v, nullptr);
    return v;
  }
};

grid::FlexGrid* gr(QWidget* f, const QString& nome) { return griglia(f, nome); }

// The cells of a table row (columns 1..).
QString voce(const std::vector<std::vector<QVariant>>& t, size_t r, int colonne) {
  QStringList s;
  for (int c = 1; c <= colonne; ++c) {
    const QVariant& v = t[r][static_cast<size_t>(c)];
    s << (v.typeId() == QMetaType::Double ? text::formatMoney(v.toDouble()) : v.toString());
  }
  return s.join('|');
}

}  // namespace

// ---- launchers -----------------------------------------------------------------------------------

TEST_F(Analisi, ChartLaunchBuildsTheTablesAndTheCategoryWindow) {
  QWidget* f = composta("Ricporta", 1, "Bianchi Carlo");
  ASSERT_EQ(p.pending(), 0);
  EXPECT_EQ(riga(f, 1, {1, 8, 16}, "gridprodo"), "101|600,00|5,53");
  EXPECT_EQ(riga(f, 3, {1, 8, 16, 27}, "gridprodo"), "103|9.850,00|90,78|98,5");

  premi(f, "SSC_Grafico");
  EXPECT_TRUE(testsupport::control<QGroupBox>(f, "fraOptAnalisi")->isVisible());
  EXPECT_TRUE(testsupport::control<QRadioButton>(f, "optAnalisi_1")->isChecked());
  testsupport::control<QRadioButton>(f, "optAnalisi_0")->setChecked(true);
  premi(f, "cmdAvviaAnalisi");

  // One entry for the two funds of category 5; category 0 a group of its own, so that the
  // weights add up to 100.
  const engine::EngineState& s = engine::state();
  ASSERT_EQ(s.matrice.size(), 3u);
  EXPECT_EQ(voce(s.matrice, 1, 5), "1|5|Fondi Azionari|9,22|1.000,00");
  EXPECT_EQ(voce(s.matrice, 2, 5), "2|0|NON DEFINITA|90,78|9.850,00");
  ASSERT_EQ(s.matrice2.size(), 3u);
  EXPECT_EQ(voce(s.matrice2, 1, 5), "1|1|Fondi|9,22|1.000,00");
  EXPECT_EQ(voce(s.matrice2, 2, 5), "2|13|Obbligazioni|90,78|9.850,00");

  QWidget* g = forms::loaded("graficoRicPorta");
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(g->isVisible());
  EXPECT_EQ(g->windowTitle(), "Analisi composizione per: \"Bianchi Carlo\"");
  EXPECT_EQ(testo(g, "txtData"), "31/12/2024");
  // Heaviest first; the slices keep the order of the table.
  EXPECT_EQ(riga(g, 1, {0, 1, 2, 3, 4}, "flxCategoria"), "1|0|NON DEFINITA|90,78|9.850,00");
  EXPECT_EQ(riga(g, 2, {0, 2, 3}, "flxCategoria"), "2|Fondi Azionari|9,22");
  auto* torta = testsupport::control<chart::Chart>(g, "MSChart1");
  ASSERT_EQ(torta->righe(), 2);
  EXPECT_EQ(torta->dati()[0].etichetta, "Fondi Azionari");
  EXPECT_EQ(torta->etichettaFetta(2), "90,78");

  // The frame stays: a second launch with the other option.
  premi(f, "cmdAvviaAnalisi");
  EXPECT_TRUE(testsupport::control<QGroupBox>(f, "fraOptAnalisi")->isVisible());
  premi(f, "cmdEsciAnalisi");
  EXPECT_FALSE(testsupport::control<QGroupBox>(f, "fraOptAnalisi")->isVisible());
}

TEST_F(Analisi, AssetClassLaunchKeepsClassZeroApart) {
  QWidget* f = composta("Ricporta", 1, "Bianchi Carlo");
  premi(f, "SSC_Grafico");
  premi(f, "cmdAvviaAnalisi");
  const returns::ReturnsState& s = returns::state();
  ASSERT_EQ(s.numAssetClass, 2);
  EXPECT_EQ(s.matriceAssetClass[1][1].toLongLong(), 3);
  EXPECT_DOUBLE_EQ(s.matriceAssetClass[1][2].toDouble(), 10450);
  EXPECT_EQ(s.matriceAssetClass[2][1].toLongLong(), 0);
  EXPECT_DOUBLE_EQ(s.matriceAssetClass[2][2].toDouble(), 400);

  QWidget* g = forms::loaded("GraficoTipoUtente");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(testo(g, "txtNome"), "Portafoglio: Bianchi Carlo");
  // 10,450 / 10,850 = 96,31 -> 96,3; 400 -> 3,7. Class 0 has no row: no macro class.
  EXPECT_EQ(riga(g, 1, {1, 3, 4, 6, 7, 8}, "flxTipoUte"), "3|10.450,00|96,30|96,3|1|Non definito");
  EXPECT_EQ(riga(g, 2, {1, 3, 4, 7, 8}, "flxTipoUte"), "0|400,00|3,70|-1|");
  EXPECT_EQ(gr(g, "gridMACRO")->Rows(), 2);
  EXPECT_EQ(riga(g, 1, {1, 2, 3, 4}, "gridMACRO"), "1|Non definito|96,30|10.450,00");
  EXPECT_EQ(testsupport::control<QGroupBox>(g, "fraMACRO")->title(), "nr. 1 Macro Asset Class per 10.450,00 euro");
  EXPECT_EQ(g->windowTitle(), "Portafoglio: Bianchi Carlo trovati 2 Asset Class per 10.850,00 euro");
}

TEST_F(Analisi, NothingComputedNothingLaunched) {
  QWidget* f = forms::show("Ricporta");
  testsupport::control<QPushButton>(f, "SSC_AnalisiVarianza")->setEnabled(true);
  p.expectMsgBox(kNessuno);
  premi(f, "SSC_AnalisiVarianza");
  ASSERT_EQ(p.pending(), 0);
  EXPECT_EQ(forms::loaded("analisiVarianza"), nullptr);
}

TEST_F(Analisi, VarianceLaunchFromTheComposition) {
  QWidget* f = composta("Ricporta", 1, "Bianchi Carlo");
  QWidget* v = varianza(f);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->windowTitle(), QString::fromUtf8("Analisi volatilità per: \"Bianchi Carlo\""));
  EXPECT_EQ(testo(v, "lbDataRif"), "31/12/2024");
  EXPECT_EQ(testo(v, "codPort"), "1");
  EXPECT_EQ(testsupport::control<QDateEdit>(v, "dtpDataA")->date(), d(2024, 12, 31));
  EXPECT_EQ(testsupport::control<QDateEdit>(v, "dtpDataDA")->date(), d(2023, 12, 27));
  // The bond's unit value per 100 of nominal comes as a unit value: 98,5 / 100.
  EXPECT_EQ(riga(v, 3, {1, 3, 5, 7, 8, 16, 29}, "gridprodo"), "103|Bond 2030|EUR|10.000,0000|9850|90,78|0,985");
  EXPECT_EQ(riga(v, 1, {1, 8, 16, 29}, "gridprodo"), "101|600|5,53|10");
  EXPECT_EQ(testsupport::control<QGroupBox>(v, "fraInfo")->title(), "Prodotti: 3 Valore Tot. 10.850,00");
  const engine::EngineState& s = engine::state();
  ASSERT_EQ(s.numProdComposizione, 3);
  EXPECT_EQ(s.composizioneAnalisi[3][1].toLongLong(), 103);
  EXPECT_DOUBLE_EQ(s.composizioneAnalisi[3][2].toDouble(), 10000);
}

TEST_F(Analisi, PerformanceHandsTheAgreementAndTheClosedRow) {
  QWidget* f = composta("AnalisiPerformance", 2, "Verdi Rita");
  QStringList chiavi;
  for (int r = 1; r < gr(f, "gridprodo")->Rows(); ++r) chiavi << gr(f, "gridprodo")->TextMatrix(r, 1);
  EXPECT_EQ(chiavi.join(' '), "101 104 3000000");
  ASSERT_NE(varianza(f), nullptr);
  const engine::EngineState& s = engine::state();
  ASSERT_EQ(s.numProdComposizione, 3);
  EXPECT_EQ(s.composizioneAnalisi[2][1].toLongLong(), 104);
  EXPECT_DOUBLE_EQ(s.composizioneAnalisi[2][2].toDouble(), 0);
  EXPECT_EQ(s.composizioneAnalisi[3][1].toLongLong(), 3000000);
  EXPECT_DOUBLE_EQ(s.composizioneAnalisi[3][2].toDouble(),
                   returns::numeroCella(gr(f, "gridprodo")->TextMatrix(3, 7)));
  // The performance view offers no chart launch.
  premi(f, "SSC_Grafico");
  EXPECT_FALSE(testsupport::control<QGroupBox>(f, "fraOptAnalisi")->isVisible());
}

// ---- volatility, automatic REG, export -------------------------------------------------------------

TEST_F(Analisi, VolatilityAsksForTheCashOnlyWhenThereIsSome) {
  QWidget* f = composta("Ricporta", 1, "Bianchi Carlo");
  p.expectMsgBox(QString::fromUtf8("Vuoi considerare nel calcolo della volatilità anche la liquidità presente di euro "
                                   "9.300,00?"),
                 ui::vbNo);
  premi(f, "SSC_Volatilita");
  ASSERT_EQ(p.pending(), 0);
  EXPECT_EQ(p.lastStyle(), ui::vbYesNo | ui::vbDefaultButton2);
  EXPECT_TRUE(testo(f, "lbInfo").startsWith("A composizione costante dal "));
  EXPECT_TRUE(testo(f, "lbInfo").contains(" al 31/12/2024 -- REG: "));
  EXPECT_TRUE(testo(f, "lbInfo").contains(QString::fromUtf8("  Volatilità ")));

  // "Solo Prodotti": no question; a portfolio without movements by the date: the other line.
  QWidget* g = composta("Ricporta", 2, "Verdi Rita");
  premi(g, "SSC_Volatilita");
  EXPECT_EQ(p.pending(), 0);
  shell::state().flagNavigazione = 1;
  scrivi(g, "codporta", "3");
  scrivi(g, "Bancapar", "Neri Paolo");
  forms::call(g, "Command5_Click");
  testsupport::control<QDateEdit>(g, "dtpDataRif")->setDate(d(2024, 12, 31));
  testsupport::control<QPushButton>(g, "SSC_Volatilita")->setEnabled(true);
  p.expectMsgBox("!!!!AnalisiPortafoglio");
  premi(g, "SSC_Volatilita");
  EXPECT_EQ(testo(g, "lbInfo"), "Impossibile eseguire Analisi portafoglio a quote costanti");
}

TEST_F(Analisi, ExportListsTheCatalogueProductsOnly) {
  QWidget* f = composta("Ricporta", 2, "Verdi Rita");
  premi(f, "SSC_XRAY");
  const engine::EngineState& s = engine::state();
  ASSERT_EQ(s.numElencoCondiviso, 2);
  ASSERT_EQ(s.elencoCondiviso.size(), 2u);
  EXPECT_EQ(s.elencoCondiviso[0][0].toString(), "101");
  EXPECT_EQ(s.elencoCondiviso[0][1].toString(), "EUR");
  EXPECT_FALSE(s.elencoCondiviso[1][0].isValid());
  EXPECT_EQ(shell::state().formChiamante, "ricporta");
  EXPECT_FALSE(f->isVisible());
  QWidget* x = forms::loaded("importaXRAY");
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->windowTitle(), "Esportazione composizione portafoglio \"Verdi Rita\" (BrixoPortafoglio.lpe)");

  // Only agreements and personal products: nothing to export, the view stays.
  const returns::RigheGriglia soloPct = {QStringList{"1", "3000000"}, QStringList{"2", "3000001"}};
  EXPECT_EQ(returns::elencoEsportazione(soloPct), 0);
}

// ---- the launchers' tables, case by case ------------------------------------------------------------

TEST(TabelleAnalisi, GroupsInOrderOfFirstAppearanceWithCodeZeroApart) {
  auto r = [](const QString& codTip, const QString& codCat, const QString& peso, const QString& valore) {
    QStringList c;
    for (int i = 0; i < 33; ++i) c << QString();
    c[8] = valore;
    c[16] = peso;
    c[23] = codTip;
    c[24] = "T" + codTip;
    c[25] = codCat;
    c[26] = "C" + codCat;
    return c;
  };
  // Category 0 between two categories, and last: no entry is lost or replaced.
  returns::tabelleCategoriaTipologia({r("1", "7", "10,00", "100,00"), r("1", "0", "20,00", "200,00"),
                                      r("2", "8", "30,00", "300,00"), r("2", "0", "40,00", "400,00")});
  const engine::EngineState& s = engine::state();
  ASSERT_EQ(s.matrice.size(), 4u);
  EXPECT_EQ(voce(s.matrice, 1, 5), "1|7|C7|10,00|100,00");
  EXPECT_EQ(voce(s.matrice, 2, 5), "2|0|NON DEFINITA|60,00|600,00");
  EXPECT_EQ(voce(s.matrice, 3, 5), "3|8|C8|30,00|300,00");
  ASSERT_EQ(s.matrice2.size(), 3u);
  EXPECT_EQ(voce(s.matrice2, 2, 5), "2|2|T2|70,00|700,00");
  double pesi = 0;
  for (const returns::Gruppo& g : returns::gruppi(s.matrice)) pesi += g.peso;
  EXPECT_DOUBLE_EQ(pesi, 100);
}

// ---- the variance analysis view ---------------------------------------------------------------------

TEST(SerieVarianza, PointsOfTheSeries) {
  using returns::dateSerie;
  auto testo = [](const std::vector<QDate>& v) {
    QStringList s;
    for (const QDate& g : v) s << g.toString("dd/MM");
    return s.join(' ');
  };
  // No daily date, end on a Wednesday: the Friday before; on a Friday: the end itself; the start
  // date last, even when it is not a Friday.
  EXPECT_EQ(testo(dateSerie({}, d(2024, 3, 4), d(2024, 4, 3))), "29/03 22/03 15/03 08/03 04/03");
  EXPECT_EQ(testo(dateSerie({}, d(2024, 3, 4), d(2024, 3, 29))), "29/03 22/03 15/03 08/03 04/03");
  // Daily dates whose oldest is a Tuesday: the weekly points from the Friday four days before.
  EXPECT_EQ(testo(dateSerie({d(2024, 4, 3), d(2024, 3, 26), d(2024, 1, 1)}, d(2024, 3, 10), d(2024, 4, 3))),
            "03/04 26/03 22/03 15/03 10/03");
  // The oldest daily date a Friday: listed once.
  EXPECT_EQ(testo(dateSerie({d(2024, 4, 2), d(2024, 3, 29)}, d(2024, 3, 20), d(2024, 4, 3))), "02/04 29/03 22/03 20/03");
  // The weekly walk stops at 200 points, the start date then missing.
  const auto lunga = dateSerie({}, d(2000, 1, 3), d(2024, 4, 3));
  ASSERT_EQ(lunga.size(), 200u);
  EXPECT_EQ(lunga.back(), d(2024, 3, 29).addDays(-7 * 199));
}

struct Varianza : Analisi {
  QWidget* v = nullptr;
  QWidget* apri() {
    v = varianza(composta("Ricporta", 1, "Bianchi Carlo"));
    return v;
  }
  QDateEdit* da() { return testsupport::control<QDateEdit>(v, "dtpDataDA"); }
  QDateEdit* a() { return testsupport::control<QDateEdit>(v, "dtpDataA"); }
};

TEST_F(Varianza, DefaultPeriod) {
  apri();
  for (const auto& [ultimo, inizio] : std::vector<std::pair<QString, QDate>>{{"15/03/2009", d(2008, 3, 10)},
                                                                           {"01/06/2008", d(2007, 10, 31)}}) {
    shell::state().ultDataAggProdotti = ultimo;
    forms::call(v, "impostaDate");
    EXPECT_EQ(da()->date(), inizio) << ultimo.toStdString();
    EXPECT_EQ(a()->date(), text::parseDate(ultimo));
  }
}

TEST_F(Varianza, PeriodCheck) {
  apri();
  const char* kIntervallo = "Intervallo di date non corretto!";
  a()->setDate(d(2024, 12, 31));
  da()->setDate(d(2024, 12, 24));  // 7 days
  p.expectMsgBox(kIntervallo);
  premi(v, "SSC_Elabora");
  ASSERT_EQ(p.pending(), 0);
  EXPECT_EQ(p.lastStyle(), ui::vbExclamation);
  EXPECT_EQ(gr(v, "gridVarianza")->TextMatrix(1, 1), "");
  // 5 days starting before 31/10/2007: both messages, nothing computed whatever the answer.
  a()->setDate(d(2007, 10, 31));
  da()->setDate(d(2007, 10, 26));
  p.expectMsgBox(kIntervallo);
  p.expectMsgBox(testsupport::Contains("Verrà impostata come data iniziale \"31/10/2007\" Vuoi proseguire?"), ui::vbYes);
  premi(v, "SSC_Elabora");
  ASSERT_EQ(p.pending(), 0);
  EXPECT_EQ(gr(v, "gridVarianza")->TextMatrix(1, 1), "");
  // An end after the last update answered No.
  a()->setDate(d(2025, 1, 10));
  da()->setDate(d(2024, 12, 1));
  p.expectMsgBox(testsupport::Contains("La data finale è superiore"), ui::vbNo);
  premi(v, "SSC_Elabora");
  ASSERT_EQ(p.pending(), 0);
  EXPECT_EQ(gr(v, "gridVarianza")->TextMatrix(1, 1), "");
  // 8 days pass.
  a()->setDate(d(2024, 12, 31));
  da()->setDate(d(2024, 12, 23));
  premi(v, "SSC_Elabora");
  EXPECT_EQ(gr(v, "gridVarianza")->TextMatrix(1, 1), "31/12/2024");
}

TEST_F(Varianza, SeriesFiguresAndChart) {
  apri();
  da()->setDate(d(2024, 12, 2));
  premi(v, "SSC_Elabora");
  ASSERT_EQ(p.pending(), 0);
  // Daily 31/12, 30/12, 27/12 (a Friday, once), then the Fridays back and the start date.
  grid::FlexGrid* s = gr(v, "gridVarianza");
  QStringList date;
  for (int r = 1; r < s->Rows(); ++r) date << s->TextMatrix(r, 1).left(5);
  EXPECT_EQ(date.join(' '), "31/12 30/12 27/12 20/12 13/12 06/12 02/12");
  // 600 + 400 + 10,000 x 98,50 / 100; before 31/12 the bond's price is 97.
  EXPECT_EQ(riga(v, 1, {0, 1, 2}, "gridVarianza"), "1|31/12/2024|10.850,00");
  EXPECT_EQ(riga(v, 7, {0, 2}, "gridVarianza"), "7|10.700,00");
  // 7 points: no volatility; REG (10,850 - 10,700) / 10,700 x 100 x 365 / 29 = 17,64.
  EXPECT_EQ(testo(v, "lbScarto"), "0,00");
  EXPECT_EQ(testo(v, "lbMedia"), "0,00");
  EXPECT_EQ(testo(v, "lbREGMWRR"), "17,64");
  EXPECT_FALSE(testsupport::control<QWidget>(v, "ProgressBar1")->isVisible());
  // The chart: oldest first, the value axis from the lowest - 0.5.
  auto* c = testsupport::control<chart::Chart>(v, "MSChart1");
  ASSERT_EQ(c->righe(), 7);
  EXPECT_EQ(c->dati().front().etichetta, "02/12/2024");
  EXPECT_DOUBLE_EQ(c->minimoValori(), 10699.5);
  EXPECT_DOUBLE_EQ(c->massimoValori(), 10850);
  QApplication::processEvents();
  QWidget* vista = c->findChild<QChartView*>()->viewport();
  QTest::mouseClick(vista, Qt::LeftButton, {}, vista->mapFrom(c, c->posizionePunto(7)));
  EXPECT_EQ(testo(v, "lblInfo"), "In data 31/12/2024  valore: 10.850,0000");
}

// A save a click starts while the series is computed (the full and the weekly one, their
// progress let run) is refused before it writes.
TEST_F(Varianza, ASaveLetInWhileTheSeriesIsComputedIsRefused) {
  apri();
  da()->setDate(d(2024, 12, 2));
  const std::function<void()> calcoli[] = {
      [this] { premi(v, "SSC_Elabora"); },
      [this] { forms::call(v, "caricaDatiVELOCE", {"31/12/2024", "02/12/2024"}); },
  };
  for (const auto& calcolo : calcoli) {
    p.expectMsgBox("Calcolo in corso: riprovare al termine");
    testsupport::SalvataggioPostato s(shell::cnDbBrixo, "UPDATE Portafogli SET titoloPort = 'Altro' WHERE codPort = 1");
    calcolo();
    EXPECT_TRUE(s.eseguito());
    EXPECT_FALSE(s.salvato());
    EXPECT_EQ(p.pending(), 0);
  }
  EXPECT_EQ(gr(v, "gridVarianza")->TextMatrix(1, 1).left(5), "27/12");
}

TEST_F(Varianza, ProductVolatilityAndTheFastSeries) {
  apri();
  premi(v, "SSC_CalcolaVarianzeProd");
  // Few values in the period: 0,00 for each product that has some.
  EXPECT_EQ(riga(v, 1, {27, 28}, "gridprodo"), "0,00|0,00");
  EXPECT_EQ(riga(v, 3, {27, 28}, "gridprodo"), "0,00|0,00");

  // The weekly series only: no daily date, no start point.
  forms::call(v, "caricaDatiVELOCE", {"31/12/2024", "02/12/2024"});
  grid::FlexGrid* s = gr(v, "gridVarianza");
  QStringList date;
  for (int r = 1; r < s->Rows(); ++r) date << s->TextMatrix(r, 1).left(5);
  EXPECT_EQ(date.join(' '), "27/12 20/12 13/12 06/12");
  p.expectMsgBox("Intervallo di date non valido!\r\nCi deve essere almeno una settimana di intervallo!");
  forms::call(v, "caricaDatiVELOCE", {"31/12/2024", "27/12/2024"});
  EXPECT_EQ(p.lastStyle(), ui::vbInformation);
}

TEST_F(Varianza, EditingTheQuantities) {
  apri();
  grid::FlexGrid* g = gr(v, "gridprodo");
  g->setFocus();
  g->setRow(1);
  g->setCol(7);
  g->setTextMatrix(1, 7, "");
  QTest::keyClicks(g, "1.5");
  EXPECT_EQ(g->TextMatrix(1, 7), "1,5");
  QTest::keyClick(g, Qt::Key_Backspace);
  QTest::keyClicks(g, "5");
  g->clearFocus();
  QApplication::processEvents();
  QEvent fuori(QEvent::FocusOut);
  QApplication::sendEvent(g, &fuori);
  EXPECT_EQ(g->TextMatrix(1, 7), "1,5000");
  // A key in another column only beeps.
  g->setCol(3);
  QTest::keyClicks(g, "x");
  EXPECT_EQ(g->TextMatrix(1, 3), "Fondo Azioni");

  g->setTextMatrix(3, 7, "abc");
  g->setTextMatrix(2, 7, "");
  p.expectMsgBox(QString::fromUtf8("Valore quote  di riga 2 non corretto!\r\nVerrà impostato a zero."));
  p.expectMsgBox(QString::fromUtf8("Valore quote abc di riga 3 non corretto!\r\nVerrà impostato a zero."));
  premi(v, "SSC_AggiornaComp");
  ASSERT_EQ(p.pending(), 0);
  EXPECT_EQ(riga(v, 3, {7, 8, 16}, "gridprodo"), "0,0000|0|0,00");
  EXPECT_EQ(riga(v, 1, {8, 16}, "gridprodo"), "15|100,00");
}

// ---- the chart windows ------------------------------------------------------------------------------

TEST_F(Analisi, CategoryWindowSortsAndPrints) {
  QWidget* f = composta("Ricporta", 1, "Bianchi Carlo");
  premi(f, "SSC_Grafico");
  testsupport::control<QRadioButton>(f, "optAnalisi_0")->setChecked(true);
  premi(f, "cmdAvviaAnalisi");
  QWidget* g = forms::loaded("graficoRicPorta");
  ASSERT_NE(g, nullptr);
  // Typologies: a single click on "Valore" sorts ascending on its twin; the tag was "5".
  grid::FlexGrid* t = gr(g, "flxTipologia");
  emit t->horizontalHeader()->sectionClicked(4);
  EXPECT_EQ(riga(g, 1, {0, 2}, "flxTipologia"), "1|Fondi");
  emit t->horizontalHeader()->sectionClicked(4);
  EXPECT_EQ(riga(g, 1, {0, 2}, "flxTipologia"), "1|Obbligazioni");
  // Categories: a single click does nothing, a double click on "Peso" sorts descending again.
  grid::FlexGrid* c = gr(g, "flxCategoria");
  emit c->horizontalHeader()->sectionClicked(3);
  EXPECT_EQ(riga(g, 1, {2}, "flxCategoria"), "NON DEFINITA");
  emit c->horizontalHeader()->sectionDoubleClicked(3);
  EXPECT_EQ(riga(g, 1, {2}, "flxCategoria"), "NON DEFINITA");
  emit c->horizontalHeader()->sectionDoubleClicked(3);
  EXPECT_EQ(riga(g, 1, {2}, "flxCategoria"), "Fondi Azionari");

  premi(g, "SSC_StampaCategoria");
  ASSERT_EQ(p.pending(), 0);
  EXPECT_EQ(shell::state().nomeReport, "graficoRicPortaCategoria");
  const auto righe = db::Connection(shell::cnRapp2000)
                         .query("SELECT cod, descrizione, peso, valore, portafoglioTestata, sottotitolo "
                                "FROM graficoRicportaCategoria ORDER BY rowid");
  ASSERT_EQ(righe.size(), 2u);
  EXPECT_EQ(righe[0].value(1).toString(), "Fondi Azionari");
  EXPECT_DOUBLE_EQ(righe[0].value(2).toDouble(), 9.22);
  EXPECT_EQ(righe[1].value(0).toLongLong(), 0);
  EXPECT_EQ(righe[1].value(4).toString(), "Portafoglio: Bianchi Carlo");
  EXPECT_EQ(righe[1].value(5).toString(), "Analisi composizione per Categorie al: 31/12/2024");
  const QString stampa = stampato("graficoRicPortaCategoria");
  EXPECT_TRUE(stampa.contains("[grafico a torta")) << stampa.toStdString();
  EXPECT_TRUE(stampa.contains("NON DEFINITA")) << stampa.toStdString();

  premi(g, "SSC_StampaTipologia");
  EXPECT_EQ(db::Connection(shell::cnRapp2000).query("SELECT * FROM graficoRicportaTipologia").size(), 2u);
  EXPECT_FALSE(stampato("graficoRicPortaTipologia").isEmpty());
}

TEST_F(Analisi, AssetClassWindowPercentagesMacroAndPrint) {
  returns::ReturnsState& s = returns::state();
  auto carica = [&](const std::vector<std::pair<qint64, double>>& classi) {
    s.matriceAssetClass.assign(1, std::vector<QVariant>(4));
    for (const auto& [cod, valore] : classi) s.matriceAssetClass.push_back({QVariant(), cod, valore, 0});
    s.numAssetClass = static_cast<long>(classi.size());
  };
  db::Connection(shell::cnDbBrixo).exec("UPDATE TipologieUtente SET codMACRO = 2 WHERE cod IN (1, 2)");
  db::Connection(shell::cnDbBrixo).exec("UPDATE TipologieUtente SET codMACRO = 99 WHERE cod = 4");

  carica({{1, 600}, {3, 400}});
  QWidget* g = forms::show("GraficoTipoUtente");
  forms::setControlText(g, "txtNome", "Per i portafogli di Rossi");
  forms::setControlText(g, "txtData", "31/12/2024");
  forms::call(g, "Form_Activate");
  EXPECT_EQ(riga(g, 1, {1, 4, 6}, "flxTipoUte"), "1|60,00|60");
  EXPECT_EQ(riga(g, 2, {1, 4, 6}, "flxTipoUte"), "3|40,00|40");
  EXPECT_DOUBLE_EQ(s.matriceAssetClass[1][3].toDouble(), 60.0);

  // Three classes of 1: 33,3 each; class 4's macro code has no row: in no macro class; the
  // macro sums are of the rounded percentages.
  carica({{1, 1}, {2, 1}, {4, 1}});
  forms::call(g, "Form_Activate");
  EXPECT_EQ(riga(g, 3, {1, 4, 7, 8}, "flxTipoUte"), "4|33,30|99|");
  EXPECT_EQ(gr(g, "gridMACRO")->Rows(), 2);
  EXPECT_EQ(riga(g, 1, {1, 2, 3, 4}, "gridMACRO"), "2|Azionario|66,60|2,00");
  const engine::EngineState& e = engine::state();
  EXPECT_EQ(e.numRigheMatrice, 1);
  EXPECT_EQ(e.matrice[1][3].toString(), "66,60");

  // Sorted by value descending (two clicks), then printed in that order.
  carica({{1, 100}, {3, 300}, {2, 200}});
  forms::call(g, "Form_Activate");
  grid::FlexGrid* t = gr(g, "flxTipoUte");
  emit t->horizontalHeader()->sectionClicked(3);
  emit t->horizontalHeader()->sectionClicked(3);
  EXPECT_EQ(riga(g, 1, {0, 1}, "flxTipoUte"), "1|3");
  premi(g, "SSC_StampaAssetClass");
  ASSERT_EQ(p.pending(), 0);
  const auto righe = db::Connection(shell::cnRapp2000)
                         .query("SELECT cod, perc, valore, codMACRO, sottotitolo FROM graficoRicPortaTipoUtente ORDER BY rowid");
  ASSERT_EQ(righe.size(), 3u);
  EXPECT_EQ(righe[0].value(0).toLongLong(), 3);
  EXPECT_DOUBLE_EQ(righe[0].value(1).toDouble(), 50);
  EXPECT_EQ(righe[2].value(0).toLongLong(), 1);
  EXPECT_EQ(righe[0].value(4).toString(), "Analisi composizione al: 31/12/2024");
  EXPECT_EQ(shell::state().nomeReport, "graficoAssetClass");
  premi(g, "SSC_StampaMACRO");
  EXPECT_EQ(db::Connection(shell::cnRapp2000).query("SELECT * FROM graficoMACROAssetClass").size(), 2u);
  EXPECT_TRUE(stampato("graficoMacro").contains("Azionario"));

  // No class: one blank row, nothing shown, the pies as they were.
  carica({});
  forms::call(g, "Form_Activate");
  EXPECT_EQ(gr(g, "flxTipoUte")->Rows(), 2);
  EXPECT_EQ(riga(g, 1, {0, 1}, "flxTipoUte"), "|");
  EXPECT_EQ(g->windowTitle(), "Per i portafogli di Rossi trovati 0 Asset Class per 0,00 euro");
  EXPECT_EQ(testsupport::control<QGroupBox>(g, "fraMACRO")->title(), "nr. 0 Macro Asset Class per 0,00 euro");
  EXPECT_EQ(testsupport::control<chart::Chart>(g, "MSChart2")->righe(), 3);
  // A print of the blank grid fails on its code and leaves the table as it was.
  p.expectMsgBox(testsupport::Contains("Errore nella generazione della Stampa!"));
  premi(g, "SSC_StampaAssetClass");
  EXPECT_EQ(db::Connection(shell::cnRapp2000).query("SELECT * FROM graficoRicPortaTipoUtente").size(), 3u);

  shell::state().formChiamante = "Portxnome";
  premi(g, "rientro");
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_EQ(shell::state().formChiamante, "");
}

// Windows left on screen for a look by eye under a virtual display, each opened from the
// composition view after "Componi":
//   BRIXO_SCHERMATA=analisiVarianza|graficoRicPorta|GraficoTipoUtente screenshot out.png 15
//       build/tests/returns/test_returns --gtest_filter='Analisi.Schermata'
TEST_F(Analisi, Schermata) {
  const QString quale = qEnvironmentVariable("BRIXO_SCHERMATA");
  if (quale != "analisiVarianza" && quale != "graficoRicPorta" && quale != "GraficoTipoUtente")
    GTEST_SKIP() << "BRIXO_SCHERMATA not set";
  QWidget* f = composta("Ricporta", 1, "Bianchi Carlo");
  QWidget* w = nullptr;
  if (quale == "analisiVarianza") {
    w = varianza(f);
    premi(w, "SSC_Elabora");
  } else {
    premi(f, "SSC_Grafico");
    testsupport::control<QRadioButton>(f, quale == "graficoRicPorta" ? "optAnalisi_0" : "optAnalisi_1")->setChecked(true);
    premi(f, "cmdAvviaAnalisi");
    w = forms::loaded(quale);
  }
  ASSERT_TRUE(w);
  w->showMaximized();
  w->raise();
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 12000) QApplication::processEvents(QEventLoop::AllEvents, 50);
}
