// The screening of funds and shares: its searches, the grid filter, the averages of a category
// and the picking of a listed product, driven through the window's controls.
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QFocusEvent>
#include <QTest>
#include <QTimer>

#include "engine/State.h"
#include "platform/text/Text.h"
#include "screening/Fondi.h"
#include "shell/Oggi.h"
#include "shell/State.h"
#include "tests/screening/Fixture.h"

using namespace screeningtest;
using testsupport::control;

namespace {

struct Fondi : Catalogo {
  QWidget* w = nullptr;
  void SetUp() override {
    Catalogo::SetUp();
    w = apri("verificaCalcolaFondi");
  }
  void avvia() { forms::call(w, "SSC_Avvia_Click"); }
  QString testo(const char* nome) { return forms::controlText(w, nome); }
  void scrivi(const char* nome, const QString& t) { forms::setControlText(w, nome, t); }
  QStringList chiavi() { return colonna(w, 2); }
};

TEST_F(Fondi, LoadsItsListsAndDefaults) {
  shell::state().nomeUfficio = "Studio Prova";
  forms::call(w, "Form_Activate");
  EXPECT_EQ(w->windowTitle(), "BRIXO -- Studio Prova          -- ANALISI FONDI E AZIONI");
  // Types up to 10 only (11 and 31 are not offered), then "TUTTE".
  EXPECT_EQ(voci(w, "cbTipologia"), QStringList({"Prodotti Utilizzati", "Azioni", "Fondi comuni", "TUTTE"}));
  EXPECT_EQ(voci(w, "cbCategoria"), QStringList({"TUTTE", "Azionari", "Bilanciati", "Obbligazionari"}));
  EXPECT_EQ(voci(w, "cbCategoriaM").mid(1), voci(w, "cbCategoria").mid(1));
  EXPECT_EQ(testo("cbVariazione"), "Variazione 1 Anno");
  EXPECT_EQ(testo("txtVariazioneDa"), "-100");
  EXPECT_EQ(testo("txtVolatilitaA"), "100");
  // "Prodotti Utilizzati" chosen: the six statistics controls are off until a type is chosen.
  EXPECT_FALSE(control<QWidget>(w, "cbFiltroVolatilita")->isEnabled());
  EXPECT_FALSE(control<QWidget>(w, "txtVariazioneDa")->isEnabled());
  scegli(w, "cbTipologia", "Fondi comuni");
  EXPECT_TRUE(control<QWidget>(w, "cbFiltroVolatilita")->isEnabled());
  EXPECT_FALSE(control<QWidget>(w, "SSC_AvviaRicGriglia")->isEnabled());
  EXPECT_FALSE(control<QWidget>(w, "fraFiltro")->isVisibleTo(w));
  EXPECT_EQ(griglia(w)->Rows(), 2);
  EXPECT_EQ(griglia(w)->Cols(), screening::kColonneFondi);
  // Widths by column: the key and the plain twins hidden, the description shown.
  EXPECT_LE(griglia(w)->ColWidth(2), 15);
  EXPECT_LE(griglia(w)->ColWidth(20), 15);
  EXPECT_GE(griglia(w)->ColWidth(3), 4000);
  EXPECT_GE(griglia(w)->ColWidth(8), 900);
}

// Each row: what the search lists with the defaults, for a type and for "TUTTE".
TEST_F(Fondi, SearchByTypeAndOverEveryType) {
  scegli(w, "cbTipologia", "Fondi comuni");
  avvia();
  // 202 one-year 100 in, 203 100,01 out; 204 volatility 0; 205 at the upper bound; 206 a zero
  // quarter; 207 excluded; 208 with an empty mark; 209 with bond data; 212/213 volatility 0.
  EXPECT_EQ(chiavi(), QStringList({"201", "202", "205", "208"}));
  EXPECT_EQ(testo("lblCont"), "Analizzati 4/4");
  EXPECT_EQ(colonna(w, 0), QStringList({"1", "2", "3", "4"}));
  EXPECT_TRUE(control<QWidget>(w, "SSC_AvviaRicGriglia")->isEnabled());
  EXPECT_TRUE(control<QWidget>(w, "fraFiltro")->isVisibleTo(w));
  grid::FlexGrid* g = griglia(w);
  // The row of 208: texts, plain twins and colours.
  EXPECT_EQ(g->TextMatrix(4, 1), "IT0000000208");
  EXPECT_EQ(g->TextMatrix(4, 3), "FONDO VUOTO");
  EXPECT_EQ(g->TextMatrix(4, 4), "Gestore Alfa");
  EXPECT_EQ(g->TextMatrix(4, 5), "EUR");
  EXPECT_EQ(g->TextMatrix(4, 8), "-2,00");
  EXPECT_EQ(g->CellForeColor(4, 8), QColor(255, 0, 0));
  EXPECT_EQ(g->CellForeColor(4, 10), QColor(0, 64, 0));
  EXPECT_EQ(g->TextMatrix(4, 17), "10,00");
  EXPECT_FALSE(g->CellForeColor(4, 17).isValid());
  EXPECT_EQ(g->TextMatrix(4, 18), "0,25");
  EXPECT_EQ(g->TextMatrix(4, 19), "");
  EXPECT_EQ(g->TextMatrix(4, 20), "-2");
  EXPECT_EQ(g->TextMatrix(4, 26), "2");
  EXPECT_EQ(g->TextMatrix(4, 27), "4");
  EXPECT_EQ(g->TextMatrix(4, 28), "Azionari");
  EXPECT_EQ(g->TextMatrix(4, 29), "Fondi comuni");

  // "TUTTE": the type not offered (210) and the shares too, never a product with bond data.
  scegli(w, "cbTipologia", "TUTTE");
  avvia();
  EXPECT_EQ(chiavi(), QStringList({"201", "202", "205", "208", "210", "211"}));
  EXPECT_EQ(griglia(w)->TextMatrix(6, 14), "-1,50");
  EXPECT_EQ(griglia(w)->CellForeColor(6, 14), QColor(255, 0, 0));

  // A category narrows the query.
  scegli(w, "cbCategoria", "Obbligazionari");
  avvia();
  EXPECT_EQ(chiavi(), QStringList({"211"}));
}

TEST_F(Fondi, BoundsAsTypedAndTheirRefusals) {
  scegli(w, "cbTipologia", "TUTTE");
  struct Caso {
    const char *periodo, *varDa, *varA, *volDa, *volA;
    QStringList chiavi;
    const char* messaggio;
  };
  const Caso casi[] = {
      // equal volatility bounds, both included
      {"Variazione 1 Anno", "-100", "100", "5", "5", {"201"}, nullptr},
      {"Variazione 1 Anno", "-100", "100", "10", "100", {"202", "205", "208", "210", "211"}, nullptr},
      // a decimal upper bound goes into the query as 2.5: 2,6 (211) is out, 1 and -2 in
      {"Variazione 1 Mese", "-100", "2,5", "0", "100", {"201", "202", "203", "205", "208", "210"}, nullptr},
      {"Variazione 1 Mese", "+2,6", "+2,6", "0", "100", {"211"}, nullptr},
      // refusals: nothing searched, the grid keeps its rows
      {"Variazione 1 Anno", "5", "4", "0", "100", {"211"}, "Errore nell'intervallo di ricerca Variazione!"},
      {"Variazione 1 Anno", "-100", "100) OR (1=1", "0", "100", {"211"},
       "Errore nell'intervallo di ricerca Variazione!"},
      {"Variazione 1 Anno", "-100", "100", "6", "5", {"211"}, "Errore nell'intervallo di ricerca Volatilità!"},
  };
  for (const Caso& c : casi) {
    scegli(w, "cbVariazione", c.periodo);
    scrivi("txtVariazioneDa", c.varDa);
    scrivi("txtVariazioneA", c.varA);
    scrivi("txtVolatilitaDa", c.volDa);
    scrivi("txtVolatilitaA", c.volA);
    if (c.messaggio) prompter->expectMsgBox(QString::fromUtf8(c.messaggio));
    avvia();
    EXPECT_EQ(chiavi(), c.chiavi) << c.varA << " " << c.volDa;
    EXPECT_TRUE(control<QWidget>(w, "SSC_Avvia")->isEnabled());
  }
}

TEST_F(Fondi, LeavingTheBoundBoxes) {
  scegli(w, "cbTipologia", "Fondi comuni");
  struct Caso {
    const char *box, *scritto, *atteso;
    bool messaggio;
  };
  const Caso casi[] = {{"txtVariazioneA", "", "+100", false},     {"txtVariazioneDa", " ", "-100", false},
                       {"txtVolatilitaDa", "0,5", "0", false},    {"txtVolatilitaDa", "0,6", "0,6", false},
                       {"txtVolatilitaA", "-3", "100", true},     {"txtVolatilitaDa", "-3", "0", true},
                       {"txtVolatilitaA", "", "100", false},      {"txtVolatilitaDa", "abc", "0", false}};
  for (const Caso& c : casi) {
    auto* box = control<QLineEdit>(w, c.box);
    box->setText(c.scritto);
    if (c.messaggio) prompter->expectMsgBox(QString::fromUtf8("La volatilità è sempre positiva!"));
    QFocusEvent uscita(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &uscita);
    EXPECT_EQ(box->text(), c.atteso) << c.box << " " << c.scritto;
  }
  // Typing: "." becomes ",", letters and "+" are dropped, "-" only where a negative may go.
  auto* var = control<QLineEdit>(w, "txtVariazioneDa");
  var->clear();
  testsupport::typeInto(var, "-1.5+a");
  EXPECT_EQ(var->text(), "-1,5");
  auto* vol = control<QLineEdit>(w, "txtVolatilitaDa");
  vol->clear();
  testsupport::typeInto(vol, "-2.5");
  EXPECT_EQ(vol->text(), "2,5");
}

TEST_F(Fondi, RecentValueModeAtFortyDays) {
  scegli(w, "cbTipologia", "Fondi comuni");
  scegli(w, "cbFiltroVolatilita", "Prodotti con almeno un valore ultimi 40 gg");
  avvia();
  // 204, 212 and 213 have volatility 0: 212's newest value is 40 days old, 213's 41, 204's a
  // manual value of 5 days ago.
  EXPECT_EQ(chiavi(), QStringList({"204", "212"}));
  EXPECT_EQ(testo("lblCont"), "Analizzati 2/3");
  // Nothing listed: the mode's message and the grid at rest.
  scegli(w, "cbCategoria", "Bilanciati");
  prompter->expectMsgBox("Nessun prodotto con almeno un valore negli ultimi 40!");
  avvia();
  EXPECT_EQ(chiavi(), QStringList({""}));
  EXPECT_EQ(testo("lblCont"), "Analizzati 0/0");
  scegli(w, "cbFiltroVolatilita", "NESSUNO FILTRO");
  scegli(w, "cbCategoria", "TUTTE");
  avvia();
  // No volatility test and no zero test: 204, 206, 212, 213 too; still not 203, 207 or 209.
  EXPECT_EQ(chiavi(), QStringList({"201", "202", "204", "205", "206", "208", "212", "213"}));
}

TEST_F(Fondi, StopKeepsTheRowsAndAStopBeforeASearchIsForgotten) {
  scegli(w, "cbTipologia", "Fondi comuni");
  // Stop pressed while no search runs: the next search still lists everything.
  forms::call(w, "SSC_Stop_Click");
  avvia();
  EXPECT_EQ(chiavi().size(), 4);
  // Stop pressed during a search (served by the events the search lets run before its first
  // record): the rows listed so far stay, without a message.
  QTimer::singleShot(0, w, [this] { control<QPushButton>(w, "SSC_Stop")->click(); });
  testsupport::paceDue();
  avvia();
  EXPECT_EQ(chiavi(), QStringList({"201"}));
  EXPECT_EQ(testo("lblCont"), "Analizzati 1/4");
  avvia();
  EXPECT_EQ(chiavi().size(), 4);
}

TEST_F(Fondi, ProductsInUse) {
  // 201 held twice and proposed: once; 303 a bond; 999 unknown (counted, not listed);
  // 3000001 personal and 3000000 never; 207 excluded but listed.
  avvia();
  EXPECT_EQ(chiavi(), QStringList({"201", "204", "207"}));
  EXPECT_EQ(testo("lblCont"), "Analizzati 3/4");
  scegli(w, "cbCategoria", "Obbligazionari");
  avvia();
  EXPECT_EQ(chiavi(), QStringList({"204"}));
  EXPECT_EQ(testo("lblCont"), "Analizzati 1/4");
  scegli(w, "cbCategoria", "Bilanciati");
  prompter->expectMsgBox(screening::kNessunUtilizzato);
  avvia();
  EXPECT_EQ(testo("lblCont"), "Analizzati 0/4");
  // An empty main database.
  principale().exec("DELETE FROM ProdottiMovimenti");
  principale().exec("DELETE FROM AssetElementi");
  prompter->expectMsgBox(screening::kNessunUtilizzato);
  avvia();
  EXPECT_EQ(testo("lblCont"), "Analizzati 0/0");
  EXPECT_EQ(chiavi(), QStringList({""}));
}

TEST_F(Fondi, GridFilterByManagerThenCurrency) {
  scegli(w, "cbTipologia", "TUTTE");
  avvia();
  grid::FlexGrid* g = griglia(w);
  // 210 and 211 are the manager Beta's; 211 is in dollars.
  testsupport::clickCell(g, 5, 4);
  EXPECT_EQ(testo("lblGestore"), "Gestore Beta");
  EXPECT_EQ(testo("txtCodGestore"), "3");
  forms::call(w, "SSC_AvviaRicGriglia_Click");
  EXPECT_EQ(chiavi(), QStringList({"210", "211"}));
  EXPECT_EQ(colonna(w, 0), QStringList({"1", "2"}));
  EXPECT_EQ(g->TextMatrix(2, 14), "-1,50");
  EXPECT_EQ(g->CellForeColor(2, 14), QColor(255, 0, 0));
  testsupport::clickCell(g, 2, 5);
  EXPECT_EQ(testo("lblValuta"), "USD");
  // A sort does not change the rows the next filter works on.
  ordina(w, 3);
  forms::call(w, "cmdPulisciGestore_Click");
  forms::call(w, "SSC_AvviaRicGriglia_Click");
  EXPECT_EQ(chiavi(), QStringList({"211"}));
  EXPECT_EQ(testo("lblCont"), "Analizzati 6/6 Filtrati per 2 Filtrati per 1");
  EXPECT_FALSE(control<QWidget>(w, "ProgressBar1")->isVisibleTo(w));

  // A new search brings every row back and clears the criteria; no row matches Alfa in USD.
  avvia();
  EXPECT_EQ(testo("lblValuta"), "TUTTE");
  testsupport::clickCell(g, 1, 4);
  testsupport::clickCell(g, 6, 5);
  prompter->expectMsgBox("Impossibile applicare questo filtro!");
  forms::call(w, "SSC_AvviaRicGriglia_Click");
  EXPECT_EQ(chiavi(), QStringList({""}));
  EXPECT_EQ(testo("lblCont"), "Analizzati 6/6 Filtrati per 0");
  // The empty row does not react.
  testsupport::clickCell(g, 1, 4);
  EXPECT_EQ(testo("lblGestore"), "Gestore Alfa");
}

TEST_F(Fondi, CategoryAverages) {
  scegli(w, "cbCategoria", "Bilanciati");
  EXPECT_EQ(testo("cbCategoriaM"), "Bilanciati");
  EXPECT_EQ(testo("lblNumProd"), "1.234");
  EXPECT_EQ(testo("lblMedMese"), "-1,50");
  EXPECT_EQ(control<QLabel>(w, "lblMedMese")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(testo("lblMedAnno"), "2,00");
  EXPECT_EQ(control<QLabel>(w, "lblMedAnno")->palette().color(QPalette::WindowText), QColor(0, 64, 0));
  forms::call(w, "cmdPulisciCategoria_Click");
  EXPECT_EQ(testo("lblNumProd"), "");
  EXPECT_EQ(testo("cbCategoriaM"), "Bilanciati");
  scegli(w, "cbCategoriaM", "Azionari");
  EXPECT_EQ(testo("lblMedTrim"), "1,00");
  scegli(w, "cbCategoria", "TUTTE");
  EXPECT_EQ(testo("cbCategoriaM"), "NESSUNA");
  EXPECT_EQ(testo("lblMedTrim"), "");
}

TEST_F(Fondi, SortOnAHeadingUpThenDown) {
  scegli(w, "cbTipologia", "TUTTE");
  avvia();
  ordina(w, 14);  // "Var. Anno": 4, 100, 4, 4, 4, -1,5
  EXPECT_EQ(colonna(w, 14), QStringList({"-1,50", "4,00", "4,00", "4,00", "4,00", "100,00"}));
  EXPECT_EQ(colonna(w, 0), QStringList({"1", "2", "3", "4", "5", "6"}));
  ordina(w, 14);
  EXPECT_EQ(colonna(w, 14).first(), "100,00");
  EXPECT_EQ(chiavi().last(), "211");
  EXPECT_EQ(colonna(w, 0), QStringList({"1", "2", "3", "4", "5", "6"}));
}

TEST_F(Fondi, BrowseModeOpensTheCardOrSaysThereAreNoValues) {
  scegli(w, "cbTipologia", "Fondi comuni");
  scegli(w, "cbFiltroVolatilita", "NESSUNO FILTRO");
  avvia();
  // 201 has no values; 212 has one.
  prompter->expectMsgBox("Non esistono valori per il prodotto selezionato!");
  testsupport::clickCell(griglia(w), 1, 3);
  EXPECT_EQ(forms::loaded("valoriProdotti"), nullptr);
  testsupport::clickCell(griglia(w), 7, 3);
  ASSERT_NE(forms::loaded("valoriProdotti"), nullptr);
  EXPECT_TRUE(forms::loaded("valoriProdotti")->isVisible());
  EXPECT_TRUE(w->isVisible());
}

TEST_F(Fondi, ListModeAppendsToThePersonalListAndRefusesADuplicate) {
  forms::unload("verificaCalcolaFondi");
  QWidget* lp = forms::show("ListePersonali");
  forms::setControlText(lp, "codListaMaster", "7");
  forms::call(lp, "SSC_InseriDaAnalReddFisso_Click");
  w = forms::loaded("verificaCalcolaFondi");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(testo("txtFlagForm"), "ListePersonali");
  EXPECT_EQ(testo("SSC_Rientra"), "Nascondi");
  scegli(w, "cbTipologia", "Fondi comuni");
  avvia();
  engine::state().codProdCorrente = 55;
  auto* lista = control<grid::FlexGrid>(lp, "gridListeDetail");
  testsupport::clickCell(griglia(w), 1, 3);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(lista->TextMatrix(1, 0), "201");
  EXPECT_EQ(lista->TextMatrix(1, 1), "10");
  EXPECT_EQ(lista->TextMatrix(1, 2), "7");
  EXPECT_EQ(lista->TextMatrix(1, 3), "FONDO UNO");
  EXPECT_EQ(forms::controlText(lp, "codListaDetail"), "201");
  EXPECT_TRUE(forms::variable(lp, "fModifica").toBool());
  EXPECT_EQ(engine::state().codProdCorrente, 0);
  // Shown again: the same grid; the next product goes into row 2.
  forms::call(lp, "SSC_InseriDaAnalReddFisso_Click");
  EXPECT_EQ(chiavi().size(), 4);
  testsupport::clickCell(griglia(w), 2, 3);
  EXPECT_EQ(lista->TextMatrix(2, 0), "202");
  EXPECT_EQ(lista->TextMatrix(2, 1), "20");
  forms::call(lp, "SSC_InseriDaAnalReddFisso_Click");
  prompter->expectMsgBox(QString::fromUtf8("Prodotto selezionato già esistente in Lista Personale"));
  testsupport::clickCell(griglia(w), 1, 3);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(lista->Rows(), 3);
  // "Nascondi" hides and keeps the window; closing the personal lists unloads it.
  forms::call(w, "SSC_Rientra_Click");
  EXPECT_EQ(forms::loaded("verificaCalcolaFondi"), w);
  EXPECT_FALSE(w->isVisible());
}

TEST_F(Fondi, ReturnToTheHubUnloadsTheWindow) {
  scegli(w, "cbTipologia", "Fondi comuni");
  avvia();
  EXPECT_EQ(testo("SSC_Rientra"), "Rientra");
  forms::call(w, "SSC_Rientra_Click");
  EXPECT_EQ(forms::loaded("verificaCalcolaFondi"), nullptr);
  ASSERT_NE(forms::loaded("TabelleGen"), nullptr);
  // Opened again from the hub: an empty grid.
  forms::call(forms::loaded("TabelleGen"), "SSC_verificaFondi_Click");
  w = forms::loaded("verificaCalcolaFondi");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(testo("txtFlagForm"), "TabelleGen");
  EXPECT_EQ(chiavi(), QStringList({""}));
}

}  // namespace

namespace {

TEST_F(Fondi, AQueryThatCannotBeReadIsReportedWithItsNumber) {
  principale().exec("ALTER TABLE AssetElementi RENAME TO AssetElementiVecchi");
  prompter->expectMsgBox(testsupport::Contains("Errore 3078 - "));
  avvia();
  EXPECT_EQ(chiavi(), QStringList({""}));
  EXPECT_TRUE(control<QWidget>(w, "SSC_Avvia")->isEnabled());
}

TEST_F(Fondi, ClosingTheWindowStopsItsSearchFirst) {
  scegli(w, "cbTipologia", "Fondi comuni");
  QTimer::singleShot(0, w, [this] { testsupport::closeBox(w); });
  avvia();
  EXPECT_TRUE(chiavi().size() <= 1);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(forms::loaded("verificaCalcolaFondi"), nullptr);
}

// The rows the window hands to its grid are celleFondo's, and each number given beside a text
// is what the text reads back as: the fixture's rows with no filter, and rows of zeros (signed
// too), repeated day counts and figures past the thousands.
TEST_F(Fondi, GridListMatchesTheCellTexts) {
  screening::CriteriFondi c;
  c.modo = screening::ModoVolatilita::Nessuno;
  std::vector<screening::RigaFondo> righe = screening::ricercaProdotti(c, shell::oggi(), {}).righe;
  ASSERT_GE(righe.size(), 6u);
  screening::RigaFondo zeri;
  zeri.key = 9007199254740000;
  zeri.varMese = -0.0;
  zeri.varianza = -0.0;
  screening::RigaFondo grandi = righe.front();
  grandi.ggMese = grandi.ggAnno = 30;
  grandi.codGestore = -4;
  grandi.varTrim = -1234567.891;
  grandi.volatilita = 0.005;
  grandi.varianza = 1e-300;
  grandi.var18Mesi = 2.0 / 3.0;
  righe.insert(righe.end(), {zeri, grandi, zeri});
  const grid::Elenco e = screening::elencoFondi(righe);
  ASSERT_EQ(e.righe.size(), righe.size());
  for (size_t i = 0; i < righe.size(); ++i) {
    EXPECT_EQ(e.righe[i], screening::celleFondo(righe[i], static_cast<int>(i) + 1)) << "riga " << i;
    for (size_t col = 0; col < e.numeri.size(); ++col) {
      if (e.numeri[col].empty()) continue;
      ASSERT_EQ(e.numeri[col].size(), righe.size());
      bool ok = false;
      const double atteso = text::parseNumber(e.righe[i][col], &ok);
      EXPECT_TRUE(ok) << "riga " << i << " colonna " << col;
      EXPECT_EQ(e.numeri[col][i], atteso) << "riga " << i << " colonna " << col;
    }
  }
  // The twins of the coloured columns are among the columns given.
  for (const screening::ColonnaColorata& k : screening::kColonneColorate)
    EXPECT_EQ(e.numeri.at(k.gemella).size(), righe.size());
}

// The windows on screen after a search, for a look under Xvfb:
//   BRIXO_VETRINA_MS=4000 /work/shared/tools/screenshot /tmp/f.png 3 test_screening
//     --gtest_also_run_disabled_tests --gtest_filter=*Vetrina*
TEST_F(Fondi, DISABLED_Vetrina) {
  forms::unload("verificaCalcolaFondi");
  QWidget* hub = forms::show("TabelleGen");
  forms::call(hub, "SSC_verificaFondi_Click");
  w = forms::loaded("verificaCalcolaFondi");
  ASSERT_NE(w, nullptr);
  scegli(w, "cbTipologia", "TUTTE");
  avvia();
  scegli(w, "cbCategoriaM", "Azionari");
  QTest::qWait(qEnvironmentVariableIntValue("BRIXO_VETRINA_MS"));
}

}  // namespace
