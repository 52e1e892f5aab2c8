// The portfolio summaries of a client, of a mandate and over a period, on an office worked by
// hand. Reference date Sunday 31/03/2024; product 101 is worth 10,00 on 01/03 and 11,00 on 30/03,
// product 102 20,00 and 25,00 (asset class 3 for 101, none for 102).
//
// Client 1 "Rossi Mario" holds, in order of the start of the holding:
//   3 "Globale Rossi"  G  opened 01/01: +1.000 on 10/01; stored value 1.200 on 15/03.
//       C 1.000, V 1.200, G 200, N 1.000 x 81 = 81.000, R 90,12, D 90, M 900, Var% 22,22
//   1 "Totale Rossi"   T  opened 01/03: +10.000 on 01/03; 800 units of 101 for 8.000 on 01/03
//       (bolli 2, commissioni 10). P 8.800, L 2.000, V 10.800, C 10.000, G 800,
//       N 300.000, R 97,33, D 30, M 10.000, Var% 8,00
//   2 "Prodotti Rossi" P  opened 01/03: 50 units of 102 for 1.000 on 01/03.
//       P 1.250, C 1.000, G 250, N 30.000, R 304,17, D 30, M 1.000, Var% 25,00
//   4 "Scoperto Rossi" T  opened 01/03: +1.000 on 01/03; 200 units of 101 for 2.000 on 01/03.
//       P 2.200, L -1.000, V 1.200, C 1.000, G 200, N 30.000, R 243,33, M 1.000
//   5 "Chiuso Rossi"   G  state "Estinto", opened 01/02: +500 on 01/02, no stored value.
// Totals of 3, 1, 2, 4: ΣC 13.000, ΣV 14.450, ΣP 12.250, ΣL 1.000, ΣG 1.450, ΣN 441.000,
// Dmax 90, Rt 120,01, Mt 4.900, Vt 29,59.
// Mandate 1 "Mandato Rossi" holds 1, 2 and 7 "Commissioni" (T, opened 01/03: +1.000 on 01/03,
// -520 of commissions on 15/03: C 480, N 30.000, so D = 62,5 -> 62).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "app/sample/Anagrafica.h"
#include "app/sample/Portafogli.h"
#include "app/sample/Sample.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "portfolios/Sintesi.h"
#include "portfolios/forms/Portxnome.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"
#include "shell/Oggi.h"
#include "shell/State.h"
#include "tests/portfolios/Supporto.h"
#include "tests/support/Installation.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using portfolios::RigaSintesi;
using portfolios::VarianteSintesi;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

QDate d(int y, int m, int g) { return QDate(y, m, g); }

struct Ufficio {
  testsupport::TempInstallation inst;
  Ufficio() {
    {
      sample::Catalogo cat(inst.programFolder());
      cat.periodoProdotti(d(2024, 1, 1), d(2024, 4, 2));
      cat.prodotto({101, "Fondo Azionario", "IT0000000101"});
      cat.prodotto({102, "Fondo Obbligazionario", "IT0000000102"});
      cat.valore(101, d(2024, 3, 1), 10);
      cat.valore(101, d(2024, 3, 30), 11);
      cat.valore(102, d(2024, 3, 1), 20);
      cat.valore(102, d(2024, 3, 30), 25);
      cat.scrivi();
      sample::Ufficio u(inst.dataFolder());
      u.portafoglio({1, "Totale Rossi", 1, 2, d(2024, 3, 1)});
      u.portafoglio({2, "Prodotti Rossi", 1, 1, d(2024, 3, 1)});
      u.portafoglio({3, "Globale Rossi", 1, 0, d(2024, 1, 1)});
      u.portafoglio({4, "Scoperto Rossi", 1, 2, d(2024, 3, 1)});
      u.portafoglio({5, "Chiuso Rossi", 2, 0, d(2024, 2, 1)});
      u.portafoglio({7, "Commissioni", 1, 2, d(2024, 3, 1)});
      sample::Movimento m = sample::movimento(1, 101, d(2024, 3, 1), 8000, 800, 800, 8000);
      m.bolli = 2;
      m.commissioni = 10;
      u.movimento(m);
      u.movimento(sample::movimento(2, 102, d(2024, 3, 1), 1000, 50, 50, 1000));
      u.movimento(sample::movimento(4, 101, d(2024, 3, 1), 2000, 200, 200, 2000));
      u.movimentoCassa(1, d(2024, 3, 1), 10000);
      u.movimentoCassa(3, d(2024, 1, 10), 1000);
      u.movimentoCassa(4, d(2024, 3, 1), 1000);
      u.movimentoCassa(5, d(2024, 2, 1), 500);
      u.movimentoCassa(7, d(2024, 3, 1), 1000);
      u.movimentoCassa(7, d(2024, 3, 15), -520, 3, "Commissioni");
      u.valoreGlobale(3, d(2024, 3, 15), 1200);
      u.valoreGlobale(3, d(2024, 4, 5), 9999);  // after the reference date
      u.classeProdotto(101, 3);
    }
    inst.openDatabases();
    shell::state().nomeUfficio = "Studio Prova";
    sample::Anagrafica ana(shell::cnDbBrixo);
    ana.professione({1, "Impiegato", "Sig.", "N", 10});
    ana.nome({1, "Rossi", "Mario"});
    sample::Portafogli pf(shell::cnDbBrixo);
    pf.titolare({3, 1, 100, 1, 0, d(2024, 1, 1), QDate()});
    pf.titolare({1, 1, 100, 1, 0, d(2024, 3, 1), QDate()});
    pf.titolare({2, 1, 50, 2, 0, d(2024, 3, 2), QDate()});
    pf.titolare({4, 1, 100, 1, 0, d(2024, 3, 3), QDate()});
    pf.titolare({5, 1, 100, 1, 0, d(2024, 3, 4), d(2024, 3, 20)});
    cn().exec("INSERT INTO Incarichi (Titolo, dataApertura) VALUES ('Mandato Rossi ', '2024-01-01')");
    cn().exec("UPDATE Portafogli SET keyIncarico = 1 WHERE codPort IN (1, 2, 7)");
    shell::impostaOggi(d(2024, 3, 31));
    // Other tests of this program put a stand-in in place of the summary.
    forms::registerForm("Portxnome", [] { return new portfolios::Portxnome; });
  }
  ~Ufficio() {
    forms::unloadAll();
    shell::impostaOggi(QDate());
  }
  db::Connection cn() const { return db::Connection(shell::cnDbBrixo); }
  db::Connection rapporti() const { return db::Connection(shell::cnRapp2000); }
};

grid::FlexGrid* griglia(QWidget* f) { return control<grid::FlexGrid>(f, "gridPortNom"); }
QString testo(QWidget* f, const QString& c) { return forms::controlText(f, c); }
void premi(QWidget* f, const QString& b) { control<QPushButton>(f, b)->click(); }
QString riga(QWidget* f, int r, int da, int a) {
  QStringList celle;
  for (int c = da; c <= a; ++c) celle << griglia(f)->TextMatrix(r, c);
  return celle.join('|');
}
QColor coloreTesto(QWidget* f, const QString& c) { return control<QWidget>(f, c)->palette().color(QPalette::WindowText); }
const QColor kRosso(0xFF, 0, 0), kVerde(0, 0x40, 0);

// The client card loaded with client 1, then its button "Portafogli".
QWidget* apriDaScheda() {
  QWidget* scheda = forms::show("Nomins");
  forms::setControlText(scheda, "listanom", "1");
  premi(scheda, "percod");
  premi(scheda, "Cmprat");
  portfoliotest::eventi();
  return forms::loaded("Portxnome");
}

void scegliStato(QWidget* f, const QString& stato) {
  auto* cb = control<QComboBox>(f, "cbStato");
  cb->setCurrentIndex(cb->findText(stato));
}

// Marks exactly the given rows.
void segna(QWidget* f, const std::vector<int>& righe) {
  auto* g = griglia(f);
  for (int r = 1; r < g->Rows(); ++r) {
    const bool voluta = std::find(righe.begin(), righe.end(), r) != righe.end();
    if ((g->TextMatrix(r, 1) == "X") != voluta) testsupport::clickCell(g, r, 1);
  }
}

}  // namespace

TEST(SintesiTotali, AllaDataEIncarico) {
  const auto riga = [](double c, double v, double n, long d) {
    RigaSintesi r;
    r.capitale = c;
    r.valore = v;
    r.guadagno = v - c;
    r.numeri = n;
    r.giorni = d;
    return r;
  };
  // 10.000 for 365 days worth 10.500, 5.000 for 100 days worth 4.900.
  const std::vector<RigaSintesi> righe{riga(10000, 10500, 10000.0 * 365, 365), riga(5000, 4900, 5000.0 * 100, 100)};
  const auto t = portfolios::calcolaTotali(righe, VarianteSintesi::AllaData);
  EXPECT_DOUBLE_EQ(t.guadagno, 400);
  EXPECT_EQ(t.giorniMax, 365);
  EXPECT_NEAR(t.reg, 400 * 36500 / (10000.0 * 365 + 500000), 1e-9);
  EXPECT_NEAR(t.capitaleMedio, (10000.0 * 365 + 500000) / 365, 1e-9);
  EXPECT_NEAR(t.variazione, 400 * 100 / t.capitaleMedio, 1e-9);
  EXPECT_NEAR(portfolios::calcolaTotali(righe, VarianteSintesi::Incarico).variazione, 400 * 100 / 15000.0, 1e-9);
  const auto zero = portfolios::calcolaTotali({riga(0, 0, 0, 0)});
  EXPECT_EQ(zero.reg, 0);
  EXPECT_EQ(zero.capitaleMedio, 0);
  EXPECT_EQ(zero.variazione, 0);
}

TEST(SintesiCliente, DallaSchedaElencaIPortafogliPerStato) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = apriDaScheda();
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->isVisible());
  EXPECT_FALSE(forms::loaded("Nomins")->isVisible());  // the card stays hidden
  EXPECT_EQ(f->windowTitle(), "BRIXO -- Studio Prova -- ANALISI PORTAFOGLI PER NOMINATIVO");
  EXPECT_FALSE(f->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(control<QGroupBox>(f, "fraDati")->title(), "Sintesi dei portafogli collegati a  \"Rossi Mario\" al 31/03/2024");
  EXPECT_EQ(testo(f, "txtNome"), "Rossi Mario");
  // The first state ("In Vita") at load: by the start of the holding, all marked.
  auto* g = griglia(f);
  ASSERT_EQ(g->Rows(), 5);
  EXPECT_EQ(riga(f, 1, 0, 9), "1|X|3|Globale Rossi|100,00|" + shell::descrQualifica(1) + "|V|01/01/24||G");
  EXPECT_EQ(riga(f, 2, 2, 3), "1|Totale Rossi");
  EXPECT_EQ(riga(f, 3, 2, 9), "2|Prodotti Rossi|50,00|" + shell::descrQualifica(2) + "|V|01/03/24||P");
  EXPECT_EQ(riga(f, 4, 2, 3), "4|Scoperto Rossi");
  EXPECT_EQ(testo(f, "txtData"), "01/01/2024");
  EXPECT_FALSE(control<QPushButton>(f, "SSC_Stampa")->isEnabled());
  EXPECT_FALSE(control<QPushButton>(f, "SSC_ElabPeriodo")->isEnabled());

  const struct {
    const char* stato;
    QStringList codici;
    const char* dataMinima;
  } casi[] = {
      {"TUTTI", {"3", "1", "2", "4", "5"}, "01/01/2024"},
      {"Estinto", {"5"}, "01/02/2024"},
      {"Sospeso", {""}, "01/01/3000"},  // none passes: one empty row
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.stato);
    scegliStato(f, c.stato);
    QStringList codici;
    for (int r = 1; r < g->Rows(); ++r) codici << g->TextMatrix(r, 2);
    EXPECT_EQ(codici, c.codici);
    EXPECT_EQ(testo(f, "txtData"), c.dataMinima);
  }
  EXPECT_EQ(riga(f, 1, 0, 1), "|");
  scegliStato(f, "Estinto");
  EXPECT_EQ(g->TextMatrix(1, 8), "20/03/24");  // the end of the holding

  // "Rientra" shows the card again and unloads the view.
  premi(f, "rientro");
  portfoliotest::eventi();
  EXPECT_TRUE(portfoliotest::chiusa("Portxnome"));
  EXPECT_TRUE(forms::loaded("Nomins")->isVisible());
}

TEST(SintesiCliente, ElaboraIPortafogliSegnati) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = apriDaScheda();
  ASSERT_TRUE(f);
  premi(f, "SSC_Elabora");
  //          10 C      | 11 V      | 12 P     | 13 L    | 14 G  | 15 Var%| 16 REG | 17 Peso| 18 N | 19 D| 20 M  | 21
  EXPECT_EQ(riga(f, 1, 10, 21), "1.000,00|1.200,00| | |200,00|22,22|90,12|8,30|81000|90|900,00|90,12");
  EXPECT_EQ(riga(f, 2, 10, 21), "10.000,00|10.800,00|8.800,00|2.000,00|800,00|8,00|97,33|74,74|300000|30|10.000,00|97,33");
  EXPECT_EQ(riga(f, 3, 10, 21), "1.000,00|1.250,00|1.250,00| |250,00|25,00|304,17|8,65|30000|30|1.000,00|304,17");
  // Negative cash: a blank cell, but it lowers the value.
  EXPECT_EQ(riga(f, 4, 10, 21), "1.000,00|1.200,00|2.200,00| |200,00|20,00|243,33|8,30|30000|30|1.000,00|243,33");
  const std::pair<const char*, const char*> totali[] = {
      {"lbSaldoTot", "13.000,00 €"},  {"lbValTot", "14.450,00 €"},   {"lbValProd", "12.250,00 €"},
      {"lbLiqDisp", "1.000,00 €"},     {"lbGuadPerd", "1.450,00 €"},  {"lbREG", "120,01 %"},
      {"lbSaldoCapitaleMedio", "4.900,00 €"}, {"lbTotaleGiorni", "90"}, {"lbVariazione", "29,59 %"},
      {"lbREGCap", "120,01 %"},        {"lbDelta", "Guadagno"}};
  for (const auto& [l, t] : totali) EXPECT_EQ(testo(f, l), t) << l;
  EXPECT_EQ(coloreTesto(f, "lbGuadPerd"), kVerde);
  EXPECT_EQ(f->property("totaleSaldoCapitale").toDouble(), 13000);
  EXPECT_EQ(control<QGroupBox>(f, "fraTotali")->title(), "Totali");
  for (const char* b : {"SSC_Stampa", "SSC_GraficoTipoUte", "SSC_ElabPeriodo"})
    EXPECT_TRUE(control<QPushButton>(f, b)->isEnabled()) << b;

  // The asset classes of the "T" and "P" portfolios: class 3 (101) and class 1 (102).
  premi(f, "SSC_GraficoTipoUte");
  QWidget* grafico = forms::loaded("GraficoTipoUtente");
  ASSERT_TRUE(grafico);
  EXPECT_EQ(testo(grafico, "txtNome"), "Per i portafogli di Rossi Mario");
  EXPECT_TRUE(grafico->windowTitle().contains("trovati 2 Asset Class per 12.250,00 euro"))
      << grafico->windowTitle().toStdString();

  // A right click on a data row opens "Vai a" for its portfolio with the number "6"; on the
  // heading row nothing.
  forms::call(f, "gridPortNom_MouseDown", {0});
  EXPECT_FALSE(forms::loaded("scepop"));
  forms::call(f, "gridPortNom_MouseDown", {2});
  ASSERT_TRUE(forms::loaded("scepop"));
  EXPECT_EQ(testo(forms::loaded("scepop"), "numero"), "1");
  EXPECT_EQ(shell::state().codPortScelto, "1");
  EXPECT_EQ(shell::state().titoloPortScelto, "Totale Rossi");
  forms::unload("scepop");

  // A click on a mark disables the print, the chart and the period until the next computation.
  testsupport::clickCell(griglia(f), 2, 1);
  EXPECT_EQ(griglia(f)->TextMatrix(2, 1), "");
  for (const char* b : {"SSC_Stampa", "SSC_GraficoTipoUte", "SSC_ElabPeriodo"})
    EXPECT_FALSE(control<QPushButton>(f, b)->isEnabled()) << b;
  testsupport::clickCell(griglia(f), 2, 3);  // not on the mark: nothing
  EXPECT_EQ(griglia(f)->TextMatrix(2, 1), "");
}

// A save a click starts while the summary computes (its progress lets the events run) is
// refused before it writes, and the rows come out as in a quiet run.
TEST(SintesiCliente, UnSalvataggioDuranteIlCalcoloERifiutato) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = apriDaScheda();
  ASSERT_TRUE(f);
  p.expectMsgBox("Calcolo in corso: riprovare al termine");
  testsupport::SalvataggioPostato s(shell::cnDbBrixo, "UPDATE Portafogli SET titoloPort = 'Altro' WHERE codPort = 3");
  premi(f, "SSC_Elabora");
  EXPECT_TRUE(s.eseguito());
  EXPECT_FALSE(s.salvato());
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(riga(f, 1, 10, 12), "1.000,00|1.200,00| ");
  EXPECT_EQ(u.cn().scalar("SELECT titoloPort FROM Portafogli WHERE codPort = 3").toString(), "Globale Rossi");
}

TEST(SintesiCliente, SegniCassaNegativaEGestioneGlobaleSenzaValori) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = apriDaScheda();
  ASSERT_TRUE(f);
  segna(f, {});
  p.expectMsgBox("Non hai selezionato nessun portafoglio da elaborare.");
  premi(f, "SSC_Elabora");
  EXPECT_EQ(ui::iconOf(p.lastStyle()), ui::vbInformation);
  EXPECT_EQ(testo(f, "lbSaldoTot"), "0,00");

  // Only the portfolio with negative cash: the total shows the signed cash, in red.
  segna(f, {4});
  p.expectMsgBox("Hai escluso dall'elaborazione alcuni portafogli. Vuoi proseguire?", ui::vbNo);
  premi(f, "SSC_Elabora");
  EXPECT_EQ(p.lastStyle() & ui::vbDefaultButton2, ui::vbDefaultButton2);
  EXPECT_EQ(griglia(f)->TextMatrix(4, 10), "");
  p.expectMsgBox("Hai escluso dall'elaborazione alcuni portafogli. Vuoi proseguire?", ui::vbYes);
  premi(f, "SSC_Elabora");
  EXPECT_EQ(control<QGroupBox>(f, "fraTotali")->title(), "Totali dei portafogli selezionati");
  EXPECT_EQ(testo(f, "lbLiqDisp"), "-1.000,00 €");
  EXPECT_EQ(coloreTesto(f, "lbLiqDisp"), kRosso);
  EXPECT_EQ(riga(f, 1, 10, 17), "|||||||0,00");  // unmarked: no figures, weight 0
  EXPECT_EQ(griglia(f)->TextMatrix(4, 17), "100,00");

  // A "G" portfolio without a stored value up to the date: value 0, the gain is minus the capital.
  scegliStato(f, "Estinto");
  EXPECT_EQ(control<QGroupBox>(f, "fraTotali")->title(), "Totali");  // back at the reload
  premi(f, "SSC_Elabora");
  EXPECT_EQ(riga(f, 1, 10, 14), "500,00| | | |-500,00");
  EXPECT_EQ(griglia(f)->TextMatrix(1, 17), "0,00");  // ΣV = 0
  EXPECT_EQ(testo(f, "lbDelta"), "Perdita");
  EXPECT_EQ(coloreTesto(f, "lbGuadPerd"), kRosso);
  EXPECT_EQ(p.pending(), 0);
}

TEST(SintesiCliente, StampaIPortafogliSegnati) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = apriDaScheda();
  ASSERT_TRUE(f);
  premi(f, "SSC_Elabora");
  p.expectMsgBox("Vuoi stampare la sintesi di tutti i portafogli in griglia?", ui::vbYes);
  premi(f, "SSC_Stampa");
  EXPECT_EQ(shell::state().nomeReport, "portXnome");
  ASSERT_TRUE(forms::loaded("Viewer"));
  const auto righe = u.rapporti().query("SELECT * FROM portXNome ORDER BY rowid");
  ASSERT_EQ(righe.size(), 4u);
  const db::Row& r = righe[1];
  EXPECT_EQ(r.text("nome"), "Analisi portafogli di: Rossi Mario");
  EXPECT_EQ(r.text("PortafoglioElenco"), "Totale Rossi");
  EXPECT_EQ(r.text("Perc"), "100,00");
  EXPECT_EQ(r.text("DataAp"), "01/03/24");
  EXPECT_DOUBLE_EQ(r.number("ValoreTotale"), 10800);
  EXPECT_DOUBLE_EQ(r.number("varzCap"), 29.59);
  EXPECT_DOUBLE_EQ(r.number("var"), 29.59);
  EXPECT_EQ(r.text("totSaldoCapitale"), "13.000,00 €");
  EXPECT_EQ(r.text("totLiqDisponibile"), "1.000,00 €");
  EXPECT_EQ(r.text("descrDelta"), "Guadagno del periodo");
  EXPECT_EQ(r.text("TotGuadPerd"), "1.450,00 €");
  EXPECT_EQ(r.text("totGG"), "Periodo: dal 01/01/2024 al 31/03/2024    giorni: 90");
  EXPECT_DOUBLE_EQ(r.number("totREG"), 120.01);
  EXPECT_DOUBLE_EQ(r.number("TotREGComp"), 120.01);
  // The charges of every product movement of the printed portfolios.
  EXPECT_DOUBLE_EQ(r.number("totBolli"), 2);
  EXPECT_DOUBLE_EQ(r.number("totCommissioni"), 10);
  EXPECT_DOUBLE_EQ(r.number("totOneri"), 12);
  EXPECT_DOUBLE_EQ(righe[3].number("ValoreTotale"), 1200);
  EXPECT_DOUBLE_EQ(righe[3].number("totOneri"), 12);

  // Only the portfolio with negative cash: "No" prints nothing, "Yes" prints its row alone.
  segna(f, {4});
  p.expectMsgBox("Hai escluso dall'elaborazione alcuni portafogli. Vuoi proseguire?", ui::vbYes);
  premi(f, "SSC_Elabora");
  p.expectMsgBox("Hai escluso dalla stampa alcuni portafogli. Vuoi proseguire?", ui::vbNo);
  premi(f, "SSC_Stampa");
  EXPECT_EQ(u.rapporti().query("SELECT * FROM portXNome").size(), 4u);
  p.expectMsgBox("Hai escluso dalla stampa alcuni portafogli. Vuoi proseguire?", ui::vbYes);
  premi(f, "SSC_Stampa");
  const auto una = u.rapporti().query("SELECT * FROM portXNome");
  ASSERT_EQ(una.size(), 1u);
  EXPECT_EQ(una[0].text("totLiqDisponibile"), "-1.000,00 €");  // signed, as shown
  EXPECT_DOUBLE_EQ(una[0].number("totOneri"), 0);
  EXPECT_EQ(p.pending(), 0);
}

namespace {
// The mandate card: its label with the key of the mandate loaded.
class Incarichi : public QWidget {
 public:
  Incarichi() {
    setObjectName("Incarichi");
    auto* l = new QLabel("1", this);
    l->setObjectName("SSCodIncarico");
  }
};

// The mandate summary opened as the mandate card opens it.
QWidget* apriIncarico() {
  forms::show("Incarichi");
  QWidget* f = forms::load("PortxIncarico");
  forms::setControlText(f, "codNom", "1");
  forms::call(f, "ricPortafogli");
  forms::show("PortxIncarico");
  return f;
}
}  // namespace

TEST(SintesiIncarico, OggiConGiorniDaiNumeriEStampa) {
  Ufficio u;
  ScriptedPrompter p;
  forms::registerForm("Incarichi", [] { return new Incarichi; });
  QWidget* f = apriIncarico();
  EXPECT_EQ(f->windowTitle(), "BRIXO -- Studio Prova         Analisi portafogli per Incarico");
  EXPECT_FALSE(forms::loaded("Incarichi")->isVisible());
  EXPECT_EQ(control<QGroupBox>(f, "fraDati")->title(), "Sintesi dei portafogli collegati a  \"Mandato Rossi\" al 31/03/2024");
  // By title; the holder's share and qualification are "0".
  EXPECT_EQ(riga(f, 1, 0, 9), "1|X|7|Commissioni|0|0|V|01/03/24||T");
  EXPECT_EQ(riga(f, 2, 2, 3), "2|Prodotti Rossi");
  EXPECT_EQ(riga(f, 3, 2, 3), "1|Totale Rossi");
  EXPECT_EQ(testo(f, "txtData"), "01/03/2024");
  premi(f, "SSC_Elabora");
  // D = N / C half to even (30.000 / 480 = 62,5 -> 62), E = G / C.
  EXPECT_EQ(riga(f, 1, 10, 21), "480,00|480,00| |480,00|0,00|0,00|0,00|3,83|30000|62|0,00|0,00");
  EXPECT_EQ(riga(f, 3, 14, 20), "800,00|8,00|97,33|86,19|300000|30|10.000,00");
  const std::pair<const char*, const char*> totali[] = {
      {"txtSaldoTot", "11.480,00 €"},         {"txtValTot", "12.530,00 €"},   {"txtValProd", "10.050,00 €"},
      {"txtLiqDisp", "2.480,00 €"},            {"txtGuardPerd", "1.050,00 €"}, {"txtREG", "106,46 %"},
      {"txtSaldoCapitaleMedio", "5.806,45 €"}, {"txtTotaleGiorni", "62"},      {"txtVariazione", "9,15 %"}};
  for (const auto& [c, t] : totali) EXPECT_EQ(testo(f, c), t) << c;

  p.expectMsgBox("Vuoi stampare la sintesi di tutti i portafogli in griglia?", ui::vbYes);
  premi(f, "SSC_Stampa");
  const auto righe = u.rapporti().query("SELECT * FROM portXNome ORDER BY rowid");
  ASSERT_EQ(righe.size(), 3u);
  const db::Row& r = righe[2];
  EXPECT_EQ(r.text("nome"), "Analisi portafogli di: Mandato Rossi al 31/03/2024");
  EXPECT_EQ(r.text("Perc"), "0");
  EXPECT_EQ(r.text("totGG"), "Dal 01/03/2024            giorni: 62");
  // ΣG x 100 / Mt as shown, to five decimals.
  EXPECT_DOUBLE_EQ(r.number("varzCap"), text::roundHalfEven(1050.0 * 100 / 5806.45, 5));
  EXPECT_DOUBLE_EQ(r.number("var"), 9.15);
  EXPECT_DOUBLE_EQ(r.number("totREG"), 106.46);
  for (const char* c : {"totBolli", "totCommissioni", "totImposte", "totSpese", "totOneri", "pathLogo"})
    EXPECT_TRUE(r.isNull(c)) << c;

  // "Aggiorna" reloads with the filter chosen; "Rientra" shows the card again.
  scegliStato(f, "Estinto");
  EXPECT_EQ(griglia(f)->Rows(), 3 + 1);  // the list follows "Aggiorna" only
  premi(f, "SSC_Aggiorna");
  EXPECT_EQ(riga(f, 1, 0, 2), "||");
  EXPECT_EQ(testo(f, "txtData"), "01/01/3000");
  EXPECT_EQ(testo(f, "txtSaldoTot"), "0,00");
  premi(f, "rientro");
  EXPECT_TRUE(portfoliotest::chiusa("PortxIncarico"));
  EXPECT_TRUE(forms::loaded("Incarichi")->isVisible());
  forms::unloadAll();
  forms::unregisterForm("Incarichi");
}

TEST(SintesiPeriodo, DateDiInizio) {
  const struct {
    QDate data, inizio, allineata;
  } casi[] = {
      {d(2024, 3, 29), d(2024, 3, 22), d(2024, 3, 29)},  // Friday: a week before; typed, it stays
      {d(2024, 3, 30), d(2024, 3, 29), d(2024, 3, 29)},  // Saturday: the day before
      {d(2024, 3, 28), d(2024, 3, 22), d(2024, 3, 22)},  // Thursday: 6 days before
      {d(2024, 3, 27), d(2024, 3, 22), d(2024, 3, 22)},  // Wednesday typed: the Friday 5 days before
  };
  for (const auto& c : casi) {
    EXPECT_EQ(portfolios::venerdiPrecedente(c.data), c.inizio) << c.data.toString().toStdString();
    EXPECT_EQ(portfolios::allineaAVenerdi(c.data), c.allineata) << c.data.toString().toStdString();
  }
}

TEST(SintesiPeriodo, RisultatiDelPeriodo) {
  const struct {
    const char* caso;
    QDate inizio, fine;
    double g1, g2, n1, n2;
    long giorni;
    double guadagno, cp, mwrr, rci;
  } casi[] = {
      {"una settimana", d(2024, 3, 22), d(2024, 3, 29), 100, 170, 70000, 140000, 7, 70, 10000, 36.5, 36.14},
      // RCI on the initial result alone: 70 x 36500 / (7 x 100).
      {"numeri non cresciuti: Cp <= 0", d(2024, 3, 22), d(2024, 3, 29), 100, 170, 140000, 140000, 7, 70, 0, 0,
       3650},
      {"inizio dopo la fine", d(2024, 3, 29), d(2024, 3, 22), -100, 100, 0, 1000, -7, 200, 0, 0,
       text::roundHalfEven(200.0 * 36500 / (-7 * -100.0), 2)},
      {"inizio dopo la fine, G1 positivo", d(2024, 3, 29), d(2024, 3, 22), 100, 100, 0, 1000, -7, 0, 0, 0, 0},
      {"G1 negativo oltre Cp", d(2024, 3, 22), d(2024, 3, 29), -20000, -19930, 70000, 140000, 7, 70, 10000, 36.5,
       0},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    const auto r = portfolios::risultatiPeriodo(c.inizio, c.fine, c.g1, c.g2, c.n1, c.n2);
    EXPECT_EQ(r.giorni, c.giorni);
    EXPECT_DOUBLE_EQ(r.guadagno, c.guadagno);
    EXPECT_DOUBLE_EQ(r.capitaleMedio, c.cp);
    EXPECT_DOUBLE_EQ(r.mwrr, c.mwrr);
    EXPECT_DOUBLE_EQ(r.rci, c.rci);
    EXPECT_DOUBLE_EQ(r.capitaleMedioFine, c.g1 + c.cp);
  }
}

TEST(SintesiPeriodo, DallaSintesiDelClienteAllaStampa) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* c = apriDaScheda();
  ASSERT_TRUE(c);
  premi(c, "SSC_Elabora");
  premi(c, "SSC_ElabPeriodo");
  EXPECT_FALSE(c->isVisible());
  QWidget* f = forms::loaded("portXnomePeriodi");
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->windowTitle(), "BRIXO -- Studio Prova         Analisi portafogli per nominativo");
  EXPECT_EQ(testo(f, "lbDataAL"), "31/03/2024");
  EXPECT_EQ(control<QDateEdit>(f, "dtpDataDA")->date(), d(2024, 3, 29));  // the Friday before a Sunday
  EXPECT_EQ(riga(f, 2, 0, 9), "2|X|1|Totale Rossi|100,00|" + shell::descrQualifica(1) + "|V|01/03/24||T");
  EXPECT_EQ(griglia(f)->TextMatrix(2, 22), "10.800,00");
  EXPECT_EQ(testo(f, "lbSaldoCapitaleInvestitoA"), "13.000,00");
  EXPECT_EQ(testo(f, "lbDeltaA"), "1.450,00 €");
  EXPECT_EQ(testo(f, "lbGuadPerdA"), "Guadagno");
  EXPECT_EQ(testo(f, "txtSommaNumeriAL"), "441000");

  // At Friday 29/03 the products are worth their 01/03 values: only the "G" portfolio gains.
  premi(f, "SSC_Elabora");
  EXPECT_EQ(riga(f, 2, 10, 14), "10.000,00|10.000,00|8.000,00|2.000,00|0,00");
  const std::pair<const char*, const char*> figure[] = {
      {"lbSaldoCapitaleInvestitoDA", "13.000,00"}, {"lbValoreTotaleDA", "13.200,00 €"},
      {"lbValoreProdottiDA", "11.000,00 €"},       {"lbLiquiditaDA", "1.000,00 €"},
      {"lbDeltaDA", "200,00 €"},                   {"lbGuadPerdDA", "Guadagno"},
      {"txtSommaNumeriDAL", "415000"},             {"lbGuadagnoPeriodo", "1.250,00"},
      {"lbCapMedioInvestito", "13.000,00"},        {"lbTotperi", "1.754,81"},
      {"lbTotcapi", "1.728,22"},                   {"lbCapMedioFINE", "13.200,00"},
      {"lbInfo", "Risultati di gestione dal 29/03/2024 al 31/03/2024  giorni: 2"}};
  for (const auto& [l, t] : figure) EXPECT_EQ(testo(f, l), t) << l;

  premi(f, "SSC_Stampa");  // no question
  EXPECT_EQ(shell::state().nomeReport, "portXnomePeriodi");
  const auto righe = u.rapporti().query("SELECT * FROM portXNomePeriodi ORDER BY rowid");
  ASSERT_EQ(righe.size(), 4u);
  const db::Row& r = righe[1];
  EXPECT_EQ(r.text("nome"), "Analisi portafogli di: Rossi Mario");
  EXPECT_DOUBLE_EQ(r.number("ValoreTotale"), 10800);
  EXPECT_DOUBLE_EQ(r.number("saldoCapInvInizioPeriodo"), 13000);
  EXPECT_DOUBLE_EQ(r.number("capMedioPeriodo"), 13000);
  EXPECT_DOUBLE_EQ(r.number("rendMWRR"), 1754.81);
  EXPECT_EQ(r.text("descrDeltaIniz"), "Guadagno inizio periodo");
  EXPECT_EQ(r.text("descrDeltaFine"), "Guadagno fine periodo");
  EXPECT_EQ(r.text("descrDelta"), "Guadagno nel periodo");
  EXPECT_EQ(r.text("totGG"), "Periodo dal 29/03/2024 al 31/03/2024    giorni: 2");
  EXPECT_EQ(r.text("totBolli"), "0,00 €");  // the purchase of 01/03 is before the period
  // From 01/03 the purchase's charges count.
  control<QDateEdit>(f, "dtpDataDA")->setDate(d(2024, 3, 1));
  premi(f, "SSC_Stampa");
  EXPECT_EQ(u.rapporti().first("SELECT totOneri FROM portXNomePeriodi")->text("totOneri"), "12,00 €");

  premi(f, "rientro");
  EXPECT_TRUE(portfoliotest::chiusa("portXnomePeriodi"));
  EXPECT_TRUE(c->isVisible());
  EXPECT_EQ(testo(c, "lbGuadPerd"), "1.450,00 €");  // untouched
}

TEST(SintesiPeriodo, UnCalcoloFallitoNonDaRisultati) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* c = apriDaScheda();
  ASSERT_TRUE(c);
  premi(c, "SSC_Elabora");
  premi(c, "SSC_ElabPeriodo");
  QWidget* f = forms::loaded("portXnomePeriodi");
  ASSERT_TRUE(f);
  // The "G" portfolio lost its opening date meanwhile: its capital-days cannot be computed.
  u.cn().exec("UPDATE Portafogli SET datapertura = NULL WHERE codPort = 3");
  p.expectMsgBox(testsupport::Contains("Errore nr. "));
  premi(f, "SSC_Elabora");
  EXPECT_EQ(ui::iconOf(p.lastStyle()), ui::vbInformation);
  for (const char* l : {"lbGuadagnoPeriodo", "lbTotperi", "lbTotcapi", "lbCapMedioInvestito"})
    EXPECT_EQ(testo(f, l), "0,00") << l;
  EXPECT_EQ(testo(f, "lbInfo"), "Risultati di gestione per il periodo da selezionare");
  EXPECT_FALSE(control<QPushButton>(f, "SSC_Stampa")->isEnabled());

  // Typed on a Wednesday, the start goes back to the Friday before when the box is left.
  auto* data = control<QDateEdit>(f, "dtpDataDA");
  data->setDate(d(2024, 3, 27));
  forms::call(f, "dtpDataDA_LostFocus");
  EXPECT_EQ(data->date(), d(2024, 3, 22));
}

// Not run by ctest: the summaries as a user reaches them, for screenshots under Xvfb
// (--gtest_also_run_disabled_tests, BRIXO_VETRINA_MS the time each stays on screen).
namespace {
void aspetta() {
  QEventLoop l;
  QTimer::singleShot(qEnvironmentVariableIntValue("BRIXO_VETRINA_MS"), &l, &QEventLoop::quit);
  l.exec();
}
}  // namespace

TEST(SintesiVetrina, DISABLED_PortxnomeDopoElabora) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = apriDaScheda();
  ASSERT_TRUE(f);
  premi(f, "SSC_Elabora");
  aspetta();
}

TEST(SintesiVetrina, DISABLED_PeriodoDopoElabora) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* c = apriDaScheda();
  ASSERT_TRUE(c);
  premi(c, "SSC_Elabora");
  premi(c, "SSC_ElabPeriodo");
  premi(forms::loaded("portXnomePeriodi"), "SSC_Elabora");
  aspetta();
}
