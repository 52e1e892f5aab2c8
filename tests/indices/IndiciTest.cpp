// The market indices list and picker, the values of an index, the currency rates and the
// products analysis pop-up, driven by control names on the office of Fixture.h.
#include <gtest/gtest.h>

#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QTest>

#include "platform/chart/Chart.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "products/indices/Indici.h"
#include "shell/State.h"
#include "tests/indices/Fixture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace inditest;
using testsupport::Contains;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

QWidget* apriElenco(const QString& chiamante, const QString& tipo) {
  shell::state().formChiamante = chiamante;
  QWidget* f = forms::show("visualizzaIndici");
  auto* cb = control<QComboBox>(f, "cbTipologiaIndici");
  cb->setCurrentIndex(cb->findText(tipo));
  premi(f, "SSC_Avvia");
  return f;
}

QStringList denominazioni(QWidget* f) {
  QStringList n;
  grid::FlexGrid* g = griglia(f, "gridIndici");
  for (int r = 1; r < g->Rows(); ++r) n << g->TextMatrix(r, 2);
  return n;
}

void clicPunto(QWidget* f, int punto) {
  auto* c = control<chart::Chart>(f, "MSChart1");
  QWidget* vista = c->findChild<QChartView*>()->viewport();
  QTest::mouseClick(vista, Qt::LeftButton, {}, vista->mapFrom(c, c->posizionePunto(punto)));
}

}  // namespace

TEST(ElencoIndici, TypesOfferedAndWhatIsListed) {
  Ufficio u;
  QWidget* f = apriElenco("TabelleGen", "Azionari");
  auto* cb = control<QComboBox>(f, "cbTipologiaIndici");
  QStringList voci;
  for (int i = 0; i < cb->count(); ++i) voci << cb->itemText(i);
  EXPECT_EQ(voci, QStringList({"Azionari", "Obbligazionari", "Materie prime", "TUTTI"}));
  EXPECT_EQ(f->windowTitle(), "BRIXO -- Studio Prova -- LISTA INDICI");
  // 15 days old is listed, 16 is not; no value, or a flag other than "x": never.
  EXPECT_EQ(denominazioni(f), QStringList({"Alfa Europa"}));
  // The year ended on a holiday: the value of the last day with one.
  EXPECT_EQ(riga(f, "gridIndici", 1, 0, 10),
            "1|1|Alfa Europa|EUR|01/01/2025|110,00|100,00|02/09/2024|120,00|01/03/2024|80,00");
  EXPECT_EQ(testo(f, "lblCont"), "Elaborati 1");

  // "TUTTI": every type, also one the list does not offer; an index with no value at the start
  // of the year shows 0,00 after one that has it. Twice: numbered from 1 again.
  for (int volta = 0; volta < 2; ++volta) {
    cb->setCurrentIndex(cb->findText("TUTTI"));
    premi(f, "SSC_Avvia");
    EXPECT_EQ(denominazioni(f),
              QStringList({"Alfa Europa", "Eta Negativo", "Gamma Settori", "Theta", "Zeta Grande"}));
    EXPECT_EQ(riga(f, "gridIndici", 3, 0, 6), "3|3|Gamma Settori|EUR|10/01/2025|50,00|0,00");
  }
  EXPECT_EQ(testo(f, "lblCont"), "Elaborati 5");
}

TEST(ElencoIndici, BrowseOpensTheValuesPickerHandsTheKeyBack) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = apriElenco("TabelleGen", "Materie prime");
  // The header does nothing; a row opens its values, modally.
  testsupport::clickCell(griglia(f, "gridIndici"), 0, 2);
  EXPECT_FALSE(forms::loaded("valoriIndici"));
  QString visto;
  testsupport::whenShown("valoriIndici", [&](QWidget* v) {
    visto = testo(v, "codIndice") + " " + testo(v, "lbIndice");
    forms::call(v, "SSCommand1_Click");
  });
  testsupport::clickCell(griglia(f, "gridIndici"), 2, 3);
  EXPECT_EQ(visto, "8 Theta");
}

TEST(ElencoIndici, PickerHandsTheKeyBack) {
  Ufficio u;
  ScriptedPrompter p;
  // As the editor's picker: the click hands the key back and closes the list.
  products::indices::state().keyIndiceScelto = 99;
  QWidget* f = apriElenco("IndiciPersonali", "Azionari");
  QPointer<QWidget> lista(f);
  ASSERT_TRUE(lista);
  testsupport::doubleClickCell(griglia(f, "gridIndici"), 1, 3);
  QApplication::processEvents();
  EXPECT_EQ(products::indices::state().keyIndiceScelto, 1);
  EXPECT_FALSE(lista && lista->isVisible());

  // An empty list: its blank row does nothing; "Rientra" closes without the hub.
  f = apriElenco("IndiciPersonali", "Obbligazionari");
  testsupport::clickCell(griglia(f, "gridIndici"), 1, 3);
  EXPECT_EQ(products::indices::state().keyIndiceScelto, 0);
  EXPECT_TRUE(f->isVisible());
  premi(f, "SSC_Chiudi");
  QApplication::processEvents();
  EXPECT_FALSE(forms::loaded("TabelleGen"));
}

TEST(ValoriIndici, GridChartScaleAndPoints) {
  Ufficio u;
  ScriptedPrompter p;
  struct Caso {
    int key;
    QString primaRiga, ultimo;
    double minimo, massimo;
  };
  // Two decimals in the grid and on the chart; the scale from the values themselves, also all at
  // least 1.000.000 or all negative.
  const Caso casi[] = {
      {8, "1|13/01/2025|1.300,00", "In data 13/01/2025 valore indice = 1.300,00", 1234.07, 1300},
      {6, "1|13/01/2025|1.500.000,00", "In data 13/01/2025 valore indice = 1.500.000,00", 999999.5, 1500000},
      {7, "1|13/01/2025|-3,00", "In data 13/01/2025 valore indice = -3,00", -5.5, -3},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.key);
    QWidget* v = forms::load("valoriIndici");
    forms::setControlText(v, "codIndice", QString::number(c.key));
    forms::setControlText(v, "lbIndice", "Indice " + QString::number(c.key));
    v->show();
    EXPECT_EQ(v->windowTitle(), "BRIXO -- Elenco Valori Indice");
    EXPECT_EQ(riga(v, "gridValoriIndici", 1, 0, 2), c.primaRiga);
    EXPECT_EQ(testo(v, "lbUltimaValuta"), c.ultimo);
    EXPECT_EQ(testo(v, "lblCont"), "Trovati 2 valori");
    auto* ch = control<chart::Chart>(v, "MSChart1");
    EXPECT_DOUBLE_EQ(ch->minimoValori(), c.minimo);
    EXPECT_DOUBLE_EQ(ch->massimoValori(), c.massimo);
    EXPECT_EQ(ch->titolo(), "Indice " + QString::number(c.key));
    EXPECT_TRUE(ch->nota().isEmpty());
    if (c.key == 8) {
      EXPECT_DOUBLE_EQ(ch->valore(1), 1234.57);  // the oldest on the left, as the grid shows it
      clicPunto(v, 1);
      EXPECT_EQ(testo(v, "lblInfo"), "Valore Indice in data 10/01/2025: 1.234,5700");
      premi(v, "SSC_VediValIndici");
      EXPECT_TRUE(control<QWidget>(v, "fraValori")->isVisible());
      EXPECT_EQ(testo(v, "SSC_VediValIndici"), "Nascondi Val. Ind.");
      premi(v, "SSC_VediValIndici");
      EXPECT_EQ(testo(v, "SSC_VediValIndici"), "Vedi Val. Indici");
    }
    forms::unload("valoriIndici");
  }
  // No value: the blank row stays and the series cannot be built.
  p.expectMsgBox(Contains("Errore in PopolaGrafico() - Impossibile aggiornare i dati"));
  QWidget* v = forms::load("valoriIndici");
  forms::setControlText(v, "codIndice", "4");
  v->show();
  EXPECT_EQ(testo(v, "lbUltimaValuta"), "In data  valore indice = ");
  EXPECT_EQ(griglia(v, "gridValoriIndici")->Rows(), 2);
}

TEST(GraficoValute, RatesBothWaysScaleAndPoints) {
  Ufficio u;
  ScriptedPrompter p;
  // The first currency has no rate in the year up to today.
  p.expectMsgBox("Non esitono valori da mostrare nel periodo da 16/01/2024 a 16/01/2025");
  p.expectMsgBox(Contains("Errore in PopolaGrafico()"));
  QWidget* f = forms::show("graficoValute");
  EXPECT_EQ(f->windowTitle(), "BRIXO -- Studio Prova -- TABELLA VALORI VALUTE");
  auto* cb = control<QComboBox>(f, "cbValute");
  EXPECT_EQ(cb->itemText(2), "USD  (Dollaro USA)");
  EXPECT_EQ(testo(f, "dtpDataDA"), "16/01/2024");
  cb->setCurrentIndex(2);
  premi(f, "SSC_Avvia");
  EXPECT_EQ(riga(f, "gridValoriValute", 0, 1, 3), "Data|EUR/USD|USD/EUR");
  EXPECT_EQ(riga(f, "gridValoriValute", 1, 0, 3), "1|13/01/2025|1,1200|0,8929");
  EXPECT_EQ(riga(f, "gridValoriValute", 3, 0, 3), "3|02/12/2024|1,0876|0,9195");
  EXPECT_EQ(testo(f, "lbUltimaValuta"), "Ultimo cambio valuta al 13/01/2025: EUR/USD = 1,1200  USD/EUR = 0,8929");
  auto* ch = control<chart::Chart>(f, "MSChart1");
  EXPECT_NEAR(ch->minimoValori(), 1.00, 1e-12);
  EXPECT_NEAR(ch->massimoValori(), 1.17, 1e-12);
  EXPECT_EQ(ch->nota(), "USD  (Dollaro USA) dal 16/01/2024 al 16/01/2025");
  clicPunto(f, 3);
  EXPECT_EQ(testo(f, "lblInfo"), "Cambio valuta in data 13/01/2025:  EUR/USD = 1,1200  USD/EUR = 0,8929");

  // A rate of 0: reciprocal 0,0000. A period without rates keeps the rows shown.
  cb->setCurrentIndex(1);
  premi(f, "SSC_Avvia");
  EXPECT_EQ(riga(f, "gridValoriValute", 1, 2, 3), "0,0000|0,0000");
  control<QDateEdit>(f, "dtpDataDA")->setDate(d(2024, 7, 1));
  p.expectMsgBox("Non esitono valori da mostrare nel periodo da 01/07/2024 a 16/01/2025");
  premi(f, "SSC_Avvia");
  EXPECT_EQ(riga(f, "gridValoriValute", 1, 0, 1), "1|03/06/2024");
}

TEST(GraficoValute, PrintNoAndLandscapeYes) {
  Ufficio u;
  ScriptedPrompter p;
  p.expectMsgBox(Contains("Non esitono valori"));
  p.expectMsgBox(Contains("PopolaGrafico"));
  QWidget* f = forms::show("graficoValute");
  control<QComboBox>(f, "cbValute")->setCurrentIndex(2);
  premi(f, "SSC_Avvia");
  p.expectMsgBox("Vuoi veramente stampare il grafico?", ui::vbNo);
  premi(f, "SSC_StampaGrafico");
  EXPECT_EQ(p.lastStyle(), ui::vbYesNo | ui::vbDefaultButton2);

  const QString pdf = u.inst.root() + "/grafico.pdf";
  p.expectMsgBox("Vuoi veramente stampare il grafico?", ui::vbYes);
  p.expectPrinter(pdf);
  premi(f, "SSC_StampaGrafico");
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray dati = file.readAll();
  // A landscape A4 page: wider than high.
  const int i = dati.indexOf("/MediaBox");
  ASSERT_GE(i, 0);
  const QList<QByteArray> box = dati.mid(i, 60).split('[').value(1).split(']').value(0).simplified().split(' ');
  ASSERT_EQ(box.size(), 4);
  EXPECT_GT(box[2].toDouble(), box[3].toDouble());
  EXPECT_TRUE(control<QWidget>(f, "fradati")->isVisible());
  EXPECT_LT(control<QWidget>(f, "fradati")->y(), control<QWidget>(f, "Frame2")->y());
}

// ---- the pop-up of the products analysis --------------------------------------------------

namespace {

// The products analysis as it fills the pop-up.
QWidget* apriPopup(const QString& key, const QString& nome, const QString& isin) {
  QWidget* p = forms::load("AnaProdPOPUP");
  forms::setControlText(p, "txtCodProd", key);
  forms::setControlText(p, "txtDescrGestore", "Gestore Uno");
  forms::setControlText(p, "lbDescrProd", nome);
  forms::setControlText(p, "txtCodIsin", isin);
  forms::setControlText(p, "txtIsin", isin);
  forms::setControlText(p, "txtValUnit", "12,0000");
  forms::setControlText(p, "txtCodStato", "3");
  forms::setControlText(p, "txtDataInizio", "31/10/2007");
  forms::setControlText(p, "txtDataFine", "15/01/2025");
  forms::show("AnaProdPOPUP");
  return p;
}

}  // namespace

TEST(AnaProdPOPUP, OpensCardManualValuesAndPortfolios) {
  Ufficio u;
  ScriptedPrompter p;
  shell::state().formChiamante.clear();
  // Repurchase agreements have no values: nothing opens.
  QWidget* f = apriPopup("3000000", "Pronti contro termine", "ISIN non presente");
  p.expectMsgBox("Non esistono valori per il prodotto selezionato!");
  premi(f, "cmdValoriProdotti");
  QApplication::processEvents();
  EXPECT_FALSE(forms::loaded("valoriProdotti"));
  EXPECT_FALSE(forms::loaded("AnaProdPOPUP"));

  // A product without values: the warning, then the card all the same.
  f = apriPopup("102", "Fondo Beta", "ISIN non presente");
  p.expectMsgBox("Non esistono valori aggiornati per il prodotto selezionato!");
  premi(f, "cmdValoriProdotti");
  QApplication::processEvents();
  EXPECT_TRUE(forms::loaded("valoriProdotti") && forms::loaded("valoriProdotti")->isVisible());
  forms::unload("valoriProdotti");

  // Manual values of a product without a currency in either database... and with one.
  f = apriPopup("102", "Fondo Beta", "ISIN non presente");
  premi(f, "cmdInsValoriMan");
  QApplication::processEvents();
  QWidget* t = forms::loaded("tabValoriUnitari");
  ASSERT_TRUE(t);
  EXPECT_EQ(testo(t, "txtcodProd"), "102");
  EXPECT_EQ(testo(t, "lbDescrValore"), "Valore in USD");
  forms::unload("tabValoriUnitari");

  // The portfolios holding it get the figures exactly as written.
  f = apriPopup("101", "Fondo Alfa", "IT0000000101");
  p.expectMsgBox(Contains("non collegato a nessun Portafogli!"));  // none in state 3
  premi(f, "cmdVediPortPrd");
  QApplication::processEvents();
  QWidget* a = forms::loaded("Anaporta");
  ASSERT_TRUE(a);
  EXPECT_EQ(testo(a, "codprod"), "101");
  EXPECT_EQ(testo(a, "valProdo"), "12,0000");
  EXPECT_EQ(testo(a, "txtCodStato"), "3");
  EXPECT_EQ(testo(a, "datarif"), "15/01/2025");
  EXPECT_EQ(testo(a, "prodsel"), "Prodotto: \"IT0000000101 - Gestore Uno - Fondo Alfa\"");
  EXPECT_EQ(testo(a, "fraDati"), "Situazione al 15/01/2025");
  EXPECT_EQ(a->windowTitle(), "BRIXO -- Studio Prova          Elenco Portafogli in cui compare il prodotto selezionato");
  EXPECT_FALSE(forms::loaded("AnaProdPOPUP"));
}

TEST(AnaProdPOPUP, IsinBoxAndClipboard) {
  Ufficio u;
  QWidget* f = apriPopup("102", "Fondo Beta", "ISIN non presente");
  auto* isin = control<QLineEdit>(f, "txtIsin");
  testsupport::typeInto(isin, "XY");
  EXPECT_EQ(isin->text(), "ISIN non presente");
  isin->selectAll();
  QTest::keyClick(isin, Qt::Key_Delete);
  EXPECT_TRUE(isin->text().isEmpty());
  forms::call(f, "txtIsin_LostFocus");
  EXPECT_EQ(isin->text(), "ISIN non presente");
  premi(f, "cmdPulisciData");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "ISIN non presente");
  EXPECT_TRUE(forms::loaded("AnaProdPOPUP"));
}

// Windows left on screen for a look by eye under a virtual display:
//   BRIXO_SCHERMATA=visualizzaIndici|valoriIndici|graficoValute|AnaProdPOPUP \
//     screenshot out.png 8 build/tests/indices/test_indices --gtest_filter='Schermate.*'
// Without BRIXO_SCHERMATA the test is skipped.
TEST(Schermate, IndicesWindows) {
  const QString quale = qEnvironmentVariable("BRIXO_SCHERMATA");
  if (quale.isEmpty() || quale == "IndiciPersonali" || quale == "analisiIndici") GTEST_SKIP() << "BRIXO_SCHERMATA";
  Ufficio u;
  ScriptedPrompter p;
  if (quale == "visualizzaIndici") {
    apriElenco("TabelleGen", "TUTTI");
  } else if (quale == "valoriIndici") {
    QWidget* v = forms::load("valoriIndici");
    forms::setControlText(v, "codIndice", "1");
    forms::setControlText(v, "lbIndice", "Alfa Europa");
    v->show();
    premi(v, "SSC_VediValIndici");
  } else if (quale == "graficoValute") {
    p.expectMsgBox(Contains("Non esitono valori"));
    p.expectMsgBox(Contains("PopolaGrafico"));
    QWidget* f = forms::show("graficoValute");
    control<QComboBox>(f, "cbValute")->setCurrentIndex(2);
    premi(f, "SSC_Avvia");
  } else if (quale == "AnaProdPOPUP") {
    apriPopup("101", "Fondo Alfa", "IT0000000101");
  }
  testsupport::runEventsFor(15000);
}
