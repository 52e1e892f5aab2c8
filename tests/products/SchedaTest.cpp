// The product card: loading a product through the opening protocol, the value grid in the
// product's currency and in euro, the two searches, the marks and the changes, dividends,
// volatility and TER, the header, and the chart drawn from the grid.
#include <gtest/gtest.h>

#include <QChartView>
#include <QLabel>
#include <QLineEdit>

#include "platform/chart/Chart.h"
#include "platform/forms/Entry.h"
#include "products/card/Valori.h"
#include "products/card/forms/valoriProdotti.h"
#include "shell/Oggi.h"
#include "shell/State.h"
#include "tests/products/Fixture.h"

using productstest::d;
using productstest::kRosso;
using productstest::kRossoScuro;
using productstest::kVerdeScuro;
using testsupport::Contains;
using testsupport::control;

namespace {

struct Scheda : productstest::ProdottiTest {
  // Product 1: a euro fund (type 1, category and manager named); 2: a dollar fund with its rates;
  // 3: one value; 4: a value of 0 between two others; 5: 200 weekday values and a later manual
  // value; 3000001: a personal product with three manual values.
  void catalogoBase(const std::function<void(sample::Catalogo&)>& altro = {}) {
    sample::Catalogo cat = catalogo();
    cat.tipologia(1, "Fondi azionari");
    cat.tipologia(3, "Fondi bilanciati");
    cat.categoria(1, "Azionari Europa");
    cat.gestore(1, "Alfa SGR");
    cat.prodotto({1, "Fondo Euro", "IT0000000001", "EUR", 1, 1, 1});
    cat.valore(1, d(2016, 3, 1), 10.0);
    cat.valore(1, d(2016, 3, 2), 10.5);
    cat.valore(1, d(2016, 3, 3), 11.0);
    cat.prodotto({2, "Fondo Dollari", "LU0000000002", "USD", 3, 9, 9});
    cat.valuta("USD", "Dollaro USA");
    cat.valore(2, d(2016, 3, 1), 12.5);
    cat.valore(2, d(2016, 3, 2), 13.0);
    cat.cambio("USD", d(2016, 3, 1), 1.25);
    cat.cambio("USD", d(2016, 3, 2), 1.30);
    cat.prodotto({3, "Fondo Solo", "", "EUR", 3, 9, 9});
    cat.valore(3, d(2016, 3, 1), 7.0);
    cat.prodotto({4, "Fondo Zero", "IT0000000004", "EUR", 3});
    cat.valore(4, d(2016, 3, 1), 5.0);
    cat.valore(4, d(2016, 3, 2), 0.0);
    cat.valore(4, d(2016, 3, 3), 4.0);
    cat.prodotto({5, "Fondo Lungo", "IT0000000005", "EUR", 3});
    cat.serie(5, d(2016, 1, 4), d(2016, 10, 7), 20, 0.05);  // 200 weekdays
    if (altro) altro(cat);
    cat.scrivi();
    apri();
    ufficio().valoreManuale(5, d(2017, 1, 10), 99.0);
    ufficio().prodottoPersonale({3000001, "Polizza personale", "", "EUR", 3});
    for (const auto& [giorno, v] : {std::pair{d(2010, 5, 5), 1.0}, {d(2012, 6, 6), 2.0}, {d(2016, 2, 2), 3.0}})
      ufficio().valoreManuale(3000001, giorno, v);
  }
  static void date2016() { prepara(d(2016, 1, 1), d(2016, 12, 31)); }
};

TEST_F(Scheda, EuroAndDollarColumnsAndTheChangeBetweenOldestAndNewest) {
  catalogoBase();
  struct Caso {
    qint64 key;
    QStringList intestazioni;  // columns 2, 3, 4
    QStringList visibili;      // of columns 2, 3, 4
    QStringList valuta, euro, cambio;
    const char* variazione;
    QColor colore;
  };
  const Caso casi[] = {
      {1, {"EUR", "EUR", ""}, {"1", "0", "0"}, {"11,0000", "10,5000", "10,0000"}, {"", "", ""}, {"", "", ""}, "10,00",
       kVerdeScuro},
      {2, {"USD", "EUR", "USD/EUR"}, {"1", "1", "1"}, {"13,0000", "12,5000"}, {"10,0000", "10,0000"},
       {"1,3000", "1,2500"}, "0,00", kVerdeScuro},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.key);
    forms::unloadAll();
    date2016();
    ASSERT_TRUE(apriProtocollo(c.key, "Fondo"));
    grid::FlexGrid* g = griglia();
    QStringList intestazioni, visibili;
    for (int col = 2; col <= 4; ++col) {
      intestazioni << g->TextMatrix(0, col);
      visibili << (g->ColWidth(col) > 0 ? "1" : "0");
    }
    EXPECT_EQ(intestazioni, c.intestazioni);
    EXPECT_EQ(visibili, c.visibili);
    EXPECT_EQ(colonna(g, 2), c.valuta);
    if (c.key == 2) {
      EXPECT_EQ(colonna(g, 3), c.euro);
      EXPECT_EQ(colonna(g, 4), c.cambio);
      EXPECT_EQ(g->CellForeColor(1, 4), kVerdeScuro);
      EXPECT_EQ(control<chart::Chart>(scheda(), "MSChart1")->titolo(),
                "Valori da 01/01/2016 a 31/12/2016 - Grafico su valuta convertita in EUR");
    }
    EXPECT_EQ(colonna(g, 0).first(), "1");
    EXPECT_EQ(colonna(g, 6), QStringList(g->Rows() - 1, QString()));  // no mark left
    EXPECT_EQ(testo("txtVariazione10"), c.variazione);
    EXPECT_EQ(forms::textColour(control<QLineEdit>(scheda(), "txtVariazione10")), c.colore);
    EXPECT_EQ(testo("lblVariazAutomatica"), "Variazione % in euro dal 01/03/16 al " + colonna(g, 1).first());
    EXPECT_EQ(testo("lblDescrizione"), "Selezionare un intervallo di valori");
  }
}

TEST_F(Scheda, OneValueAValueOfZeroAndTheMarks) {
  catalogoBase();
  date2016();
  ASSERT_TRUE(apriProtocollo(3, "Fondo Solo"));
  grid::FlexGrid* g = griglia();
  EXPECT_EQ(g->Rows(), 2);
  EXPECT_EQ(g->TextMatrix(1, 6), "");
  EXPECT_EQ(testo("lblVariazAutomatica"), "Calcolo Variazione % automatica non possibile!");
  testsupport::clickCell(g, 1, 6);
  EXPECT_EQ(g->TextMatrix(1, 6), "X");
  prompter->expectMsgBox("Calcolo Variazione % non possibile con un solo valore!");
  clic("SSC_Variazione");
  EXPECT_EQ(testo("txtVariazione"), "0,00");

  // A value of 0 is left out of the first listing, and listed by "Avvia".
  ASSERT_TRUE(apriProtocollo(4, "Fondo Zero"));
  EXPECT_EQ(colonna(g, 1), QStringList({"03/03/16", "01/03/16"}));
  EXPECT_EQ(testo("txtVariazione10"), "-20,00");
  EXPECT_EQ(forms::textColour(control<QLineEdit>(scheda(), "txtVariazione10")), kRosso);
  clic("SSC_AvviaRic");
  EXPECT_EQ(colonna(g, 2), QStringList({"4,0000", "0,0000", "5,0000"}));
  EXPECT_EQ(colonna(g, 6), QStringList({"", "", ""}));
  struct Caso {
    std::vector<int> righe;
    const char* messaggio;  // nullptr: the change is computed
    const char* variazione;
    const char* descrizione;
  };
  const Caso casi[] = {
      {{}, "Devi selezionare un intervallo di data!", "0,00", ""},
      {{2}, "Devi selezionare un intervallo di data!", "0,00", ""},
      {{1, 2}, nullptr, "0,00", "Variazione % in euro dal 02/03/16 al 03/03/16"},   // an older value of 0
      {{3, 1}, nullptr, "-20,00", "Variazione % in euro dal 01/03/16 al 03/03/16"},  // either order
      {{1, 2, 3}, "Sono selezionate più di due date!", "0,00", ""},
  };
  for (const Caso& c : casi) {
    for (int r : c.righe) testsupport::clickCell(g, r, 6);
    if (c.messaggio) prompter->expectMsgBox(c.messaggio);
    clic("SSC_Variazione");
    EXPECT_EQ(testo("txtVariazione"), c.variazione);
    EXPECT_EQ(testo("lblDescrizione"), c.descrizione);
    const int marcate = static_cast<int>(colonna(g, 6).count("X"));
    EXPECT_EQ(marcate, c.righe.size() > 2 ? 0 : static_cast<int>(c.righe.size()));  // more than two are cleared
    for (int r = 1; r < g->Rows(); ++r)
      if (g->TextMatrix(r, 6) == "X") testsupport::clickCell(g, r, 6);  // a second click unmarks
  }
  testsupport::clickCell(g, 1, 2);  // other columns mark nothing
  EXPECT_EQ(g->TextMatrix(1, 6), "");
}

TEST_F(Scheda, NumberModeDatesAndPersonalProducts) {
  catalogoBase();
  struct Caso {
    const char* nome;
    qint64 key;
    bool perNumero;
    const char* numero;
    QDate dal;
    QStringList date;  // the listed dates, newest first (first and last shown when many)
    int righe;
  };
  const Caso casi[] = {
      {"5 of 200, the later manual value first", 5, true, "5", d(2016, 1, 1),
       {"10/01/17", "07/10/16", "06/10/16", "05/10/16", "04/10/16"}, 5},
      {"never before the first date", 5, true, "500", d(2016, 10, 3),
       {"10/01/17", "07/10/16", "06/10/16", "05/10/16", "04/10/16", "03/10/16"}, 6},
      {"personal, every value whatever the dates", 3000001, false, "50", d(2016, 1, 1),
       {"02/02/16", "06/06/12", "05/05/10"}, 3},
      {"personal, the newest in number mode", 3000001, true, "2", d(2016, 1, 1), {"02/02/16", "06/06/12"}, 2},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    prepara(c.dal, d(2016, 12, 31), c.perNumero, c.numero);
    ASSERT_TRUE(apriProtocollo(c.key, "Prodotto"));
    EXPECT_EQ(griglia()->Rows() - 1, c.righe);
    EXPECT_EQ(colonna(griglia(), 1), c.date);
  }
  // A first date after the last: nothing found.
  prepara(d(2016, 12, 31), d(2016, 1, 1));
  forms::call(scheda(), "cercaValori", {qint64(1), QString("Fondo Euro")});
  prompter->expectMsgBox("Non esistono valori per i criteri di ricerca impostati!");
  clic("SSC_AvviaRic");
  EXPECT_EQ(colonna(griglia(), 0), QStringList({""}));
  forms::setControlText(scheda(), "cbScelta", "Per numero di ultimi valori");
  prompter->expectMsgBox("Non esistono valori per il prodotto!");
  clic("SSC_AvviaRic");
  // The repurchase agreement is refused and changes nothing.
  EXPECT_FALSE(forms::call(scheda(), "cercaValori", {qint64(3000000), QString("PcT")}).toBool());
  EXPECT_EQ(testo("txtCodProd"), "1");
}

TEST_F(Scheda, HeaderCaptionRatingAndTheReusedCard) {
  catalogoBase([](sample::Catalogo& cat) {
    sample::Obbligazione o;
    o.key = 1;
    o.snp = "AA-";
    o.lottoMinimo = 1000;
    cat.obbligazione(o);
  });
  prepara(d(2016, 1, 1), d(2016, 12, 31), true, "2");
  ASSERT_TRUE(apriProtocollo(1, "Fondo Euro"));
  const QString caption = "IT0000000001 - Fondo Euro - Alfa SGR - Azionari Europa - Fondi azionari (1)";
  EXPECT_EQ(scheda()->windowTitle(), caption);
  EXPECT_EQ(testo("lblDatiProdotto"), caption);
  EXPECT_EQ(testo("txtIsin"), "IT0000000001");
  EXPECT_EQ(testo("txtTitolo"), "IT0000000001 - Fondo Euro");
  EXPECT_TRUE(testsupport::controlNamed(scheda(), "lbSnP")->isVisible());
  EXPECT_EQ(testo("lbSnP"), "AA-");
  EXPECT_EQ(testo("lbLottoMinimo"), "1.000");
  EXPECT_EQ(griglia()->Rows() - 1, 2);
  // Another product in the open card: same search mode and number; ten blanks for no manager
  // or category; no rating, no ISIN.
  ASSERT_TRUE(apriProtocollo(3, "Fondo Solo"));
  EXPECT_EQ(testo("lblDatiProdotto"), "Fondo Solo -            -            - Fondi bilanciati (3)");
  EXPECT_FALSE(testsupport::controlNamed(scheda(), "lbSnP")->isVisible());
  EXPECT_FALSE(testsupport::controlNamed(scheda(), "lbSnPDescr")->isVisible());
  EXPECT_EQ(testo("cbScelta"), "Per numero di ultimi valori");
  EXPECT_EQ(testo("txtNumValori"), "2");
  ASSERT_TRUE(apriProtocollo(1, "Fondo Euro"));
  EXPECT_TRUE(testsupport::controlNamed(scheda(), "lbSnPDescr")->isVisible());
  // "Rientra" unloads the card; the next reference loads it with its defaults.
  clic("SSC_Chiudi");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(scheda());
  shell::impostaOggi(d(2028, 2, 29));  // two years before a leap day: the last day of February
  QWidget* w = forms::load("valoriProdotti");
  EXPECT_EQ(testo("cbScelta"), "Per intervallo di date");
  EXPECT_EQ(testo("txtNumValori"), "50");
  EXPECT_EQ(testo("dtpDataA"), "29/02/2028");
  EXPECT_EQ(testo("dtpDataDA"), "28/02/2026");
  EXPECT_EQ(testo("lblInfo"), "Clicca sul grafico per i dati");
  EXPECT_FALSE(testsupport::controlNamed(w, "SSC_SchedaProdotto")->isVisibleTo(w));
}

TEST_F(Scheda, RendieffeAndPacOpenItInNumberModeOverTwoYears) {
  const QDate oggi(2027, 1, 3);  // a Sunday: the last value is Friday's
  shell::impostaOggi(oggi);
  catalogoBase([&](sample::Catalogo& cat) {
    cat.prodotto({6, "Fondo Recente", "IT0000000006", "EUR", 3});
    cat.serie(6, oggi.addYears(-3), oggi, 10, 0.01);
  });
  QWidget* w = forms::load("valoriProdotti");
  forms::setControlText(w, "cbScelta", "Per numero di ultimi valori");
  ASSERT_TRUE(apriProtocollo(6, "Fondo Recente"));
  EXPECT_EQ(griglia()->Rows() - 1, 50);
  EXPECT_EQ(griglia()->TextMatrix(1, 1), "01/01/27");
  EXPECT_EQ(testo("fraInfo"), "Ricerca per numero di valori");
  EXPECT_EQ(control<chart::Chart>(w, "MSChart1")->titolo(), "Ultimi 50 valori");
}

TEST_F(Scheda, DividendsVolatilityAndTer) {
  catalogoBase([](sample::Catalogo& cat) {
    cat.prodotto({7, "Fondo Cedola", "IT0000000007", "EUR", 2});
    cat.valore(7, d(2016, 3, 1), 10.0);
    cat.valore(7, d(2016, 3, 2), 10.5);
    cat.dividendo(7, d(2016, 3, 2), 0.5);
    cat.dividendo(7, d(2016, 3, 3), 0.25, "USD");
    cat.ter(4, 0.8);
    cat.ter(3, -1);
  });
  date2016();
  ASSERT_TRUE(apriProtocollo(7, "Fondo Cedola"));
  grid::FlexGrid* div = griglia("flxDividendi");
  EXPECT_TRUE(testsupport::controlNamed(scheda(), "fraDividendi")->isVisible());
  EXPECT_FALSE(testsupport::controlNamed(scheda(), "fraInfoTLXMOT")->isVisible());
  EXPECT_EQ(testo("fraDividendi"), "Dati aggiuntivi per il prodotto selezionato");
  // Newest first; the yield on the value at the payment date (10,50 on 02/03, the newest on or before 03/03).
  EXPECT_EQ(colonna(div, 1), QStringList({"03/03/16", "02/03/16"}));
  EXPECT_EQ(colonna(div, 2), QStringList({"0,25000000", "0,50000000"}));
  EXPECT_EQ(colonna(div, 3), QStringList({"02/03/16", "02/03/16"}));
  EXPECT_EQ(colonna(div, 4), QStringList({"10,50", "10,50"}));
  EXPECT_EQ(colonna(div, 5), QStringList({"2,38", "4,76"}));
  // Two values in the twelve months: volatility 0,00 in red.
  EXPECT_EQ(testo("lbRiepilogo"), "Volat. ann. 02/03/15 - 02/03/16: 0,00");
  EXPECT_EQ(forms::textColour(control<QLabel>(scheda(), "lbRiepilogo")), kRosso);
  EXPECT_EQ(testo("lbTER"), "0,00");

  // A fund of type 1 without dividends, loaded next: the caption comes back over an empty grid.
  ASSERT_TRUE(apriProtocollo(1, "Fondo Euro"));
  EXPECT_EQ(testo("fraDividendi"), "Nessun Dato aggiuntivo per il prodotto selezionato");
  EXPECT_EQ(colonna(div, 0), QStringList({""}));
  // TER: the user's, else the delivered one, else 0 (a delivered -1 is none).
  principale().exec("INSERT INTO InfoProdotti (key, TER, codTipoCLI) VALUES (1, 1.5, 1)");
  const std::pair<qint64, const char*> ter[] = {{1, "1,50"}, {4, "0,80"}, {3, "0,00"}};
  for (const auto& [key, atteso] : ter) {
    ASSERT_TRUE(apriProtocollo(key, "Fondo"));
    EXPECT_EQ(testo("lbTER"), atteso) << key;
  }
  // 200 values: a volatility above 0 in dark green over the twelve months up to the newest.
  date2016();
  ASSERT_TRUE(apriProtocollo(5, "Fondo Lungo"));
  EXPECT_TRUE(testo("lbRiepilogo").startsWith("Volat. ann. 10/01/16 - 10/01/17: "));
  EXPECT_EQ(forms::textColour(control<QLabel>(scheda(), "lbRiepilogo")), kVerdeScuro);
}

TEST_F(Scheda, DefaultsAndTheNumberBox) {
  const products::Intervallo bisestile = products::intervalloIniziale(d(2024, 2, 29));
  EXPECT_EQ(bisestile.dal, d(2022, 2, 28));
  EXPECT_EQ(bisestile.al, d(2024, 2, 29));
  apri();
  QWidget* w = forms::load("valoriProdotti");
  for (const char* scritto : {"", "0", "abc", "000"}) {
    forms::setControlText(w, "txtNumValori", scritto);
    lascia("txtNumValori");
    EXPECT_EQ(testo("txtNumValori"), "10") << scritto;
  }
  forms::setControlText(w, "txtNumValori", "7");
  lascia("txtNumValori");
  EXPECT_EQ(testo("txtNumValori"), "7");
  forms::setControlText(w, "cbScelta", "Per numero di ultimi valori");
  EXPECT_FALSE(testsupport::controlNamed(w, "fraDate")->isVisibleTo(w));
  EXPECT_TRUE(testsupport::controlNamed(w, "fraNumero")->isVisibleTo(w));
  EXPECT_EQ(testo("fraInfo"), "Ricerca per numero di valori");
}

// ---- the chart ----------------------------------------------------------------------------------

struct GraficoScheda : Scheda {
  static chart::Chart* grafico() { return control<chart::Chart>(scheda(), "MSChart1"); }
  static void clicGrafico(const QPoint& p) {
    QWidget* vista = grafico()->findChild<QChartView*>("vistaGrafico")->viewport();
    QTest::mouseClick(vista, Qt::LeftButton, {}, vista->mapFrom(grafico(), p));
  }
};

TEST_F(GraficoScheda, AxisBoundsAndWhatAClickShows) {
  catalogoBase([](sample::Catalogo& cat) {
    cat.prodotto({8, "Fondo Piccolo", "IT0000000008", "EUR", 3});
    cat.valore(8, d(2016, 3, 1), 0.2);
    cat.valore(8, d(2016, 3, 2), 0.4);
    cat.valore(8, d(2016, 3, 3), 0.3);
  });
  date2016();
  ASSERT_TRUE(apriProtocollo(8, "Fondo Piccolo"));
  QCoreApplication::processEvents();
  chart::Chart* c = grafico();
  EXPECT_DOUBLE_EQ(c->minimoValori(), -0.3);
  EXPECT_DOUBLE_EQ(c->massimoValori(), 0.4);
  EXPECT_EQ(c->titolo(), "Valori da 01/01/2016 a 31/12/2016");
  EXPECT_EQ(c->righe(), 3);
  EXPECT_EQ(c->valore(3), 0.3);  // the newest on the right
  c->ridisegna();  // at the size the card gives it
  QCoreApplication::processEvents();
  clicGrafico(c->posizionePunto(2));
  EXPECT_EQ(testo("lblInfo"), "In data 02/03/16  valore: 0,4000");
  clicGrafico((c->posizionePunto(1) + c->posizionePunto(2)) / 2);  // the line: nothing changes
  EXPECT_EQ(testo("lblInfo"), "In data 02/03/16  valore: 0,4000");

  // A search that finds nothing leaves one blank row: one point of 0, the axis -0,5 .. 0.
  prepara(d(2016, 12, 31), d(2016, 1, 1));
  prompter->expectMsgBox("Non esistono valori per i criteri di ricerca impostati!");
  clic("SSC_AvviaRic");
  EXPECT_EQ(c->righe(), 1);
  EXPECT_EQ(c->valore(1), 0);
  EXPECT_DOUBLE_EQ(c->minimoValori(), -0.5);
  EXPECT_DOUBLE_EQ(c->massimoValori(), 0);
}

// Not run by ctest: a dollar fund with a year of values and two dividends, opened as the views
// of other subsystems open it, for a screenshot.
TEST_F(Scheda, DISABLED_Vetrina) {
  catalogoBase([](sample::Catalogo& cat) {
    cat.prodotto({8, "Fondo Azionario America", "LU0000000008", "USD", 2, 1, 1});
    cat.serie(8, d(2016, 1, 4), d(2016, 12, 30), 100, 0.04);
    for (QDate g = d(2016, 1, 4); g <= d(2016, 12, 30); g = g.addDays(7))
      cat.cambio("USD", g, 1.20 + g.dayOfYear() / 2000.0);
    cat.dividendo(8, d(2016, 6, 15), 1.2, "USD");
    cat.dividendo(8, d(2016, 12, 15), 1.3, "USD");
    cat.ter(8, 1.75);
  });
  date2016();
  ASSERT_TRUE(apriProtocollo(8, "Fondo Azionario America"));
  vetrina();
}

}  // namespace
