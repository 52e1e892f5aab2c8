// The comparison of a portfolio with a personal index: the figures as functions of plain values
// worked by hand, then the window opened as the global-return view opens it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QRadioButton>

#include "engine/Capitale.h"
#include "engine/Riferimenti.h"
#include "engine/State.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "returns/AnalisiIndici.h"
#include "returns/State.h"
#include "revaluation/State.h"
#include "shell/Hooks.h"
#include "shell/Oggi.h"
#include "shell/State.h"
#include "tests/indices/Fixture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace inditest;
using namespace returns::indici;
using testsupport::Contains;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

// 2024 on base 2015: 100 from January to June, 101 from July, 102 in December. BOT yields 3,65%
// from 01/01/2024, 7,3% from 01/07/2024.
revaluation::Tabelle tabella() {
  revaluation::Tabelle t;
  revaluation::AnnoIndici a;
  a.anno = 2024;
  a.base = 2015;
  for (int m = 0; m < 12; ++m) a.indice[static_cast<size_t>(m)] = m < 6 ? 100 : 101;
  a.indice[11] = 102;
  t.tabellaIndici.push_back(a);
  t.rendimentiBOT = {{d(2024, 1, 1), d(2024, 6, 30), "3,65", 3.65}, {d(2024, 7, 1), d(2099, 12, 31), "7,3", 7.3}};
  return t;
}

}  // namespace

TEST(AnalisiIndiciCalcoli, HeadlineAndPeriodFlows) {
  DatiTestata d0;
  d0.P = d(2024, 1, 1);
  d0.DA = d(2024, 3, 1);
  d0.A = d(2024, 3, 31);
  d0.G = 30;
  d0.pos = {2000, 9000, 10000, 590000, 3000, 9500, 11000, 906000, "T"};
  // Any order in; a flow before DA and one after A are left out.
  d0.flussi = {{d(2024, 3, 15), 1000}, {d(2024, 1, 1), 10000}, {d(2024, 4, 5), 999}};
  ordinaFlussi(d0.flussi);
  struct Caso {
    bool cap;
    double M, mwrr, primo;
  };
  // V0 = 11.000, S0 = 10.000, D0 = 1.000, V = 12.500, W = 500, N = 316.000.
  for (const Caso& c : {Caso{true, 346000.0 / 30, 500 * 36500.0 / 346000, 11000}, Caso{false, 316000.0 / 30,
                                                                                       500 * 36500.0 / 316000, 10000}}) {
    DatiTestata dd = d0;
    dd.capitalizzazione = c.cap;
    const Testata t = calcolaTestata(dd);
    EXPECT_DOUBLE_EQ(t.V0, 11000);
    EXPECT_DOUBLE_EQ(t.D0, 1000);
    EXPECT_DOUBLE_EQ(t.V, 12500);
    EXPECT_DOUBLE_EQ(t.W, 500);
    EXPECT_DOUBLE_EQ(t.N, 316000);
    EXPECT_DOUBLE_EQ(t.M, c.M);
    EXPECT_DOUBLE_EQ(t.mwrr, c.mwrr);
    ASSERT_EQ(t.periodo.size(), 1u);
    EXPECT_EQ(t.periodo[0].data, d(2024, 3, 15));
    EXPECT_DOUBLE_EQ(t.C, c.primo);
  }
  // DA = P: no opening, M = N / G with either option.
  DatiTestata d1 = d0;
  d1.DA = d1.P;
  d1.G = 90;
  d1.pos.numeriA = 900000;
  const Testata t1 = calcolaTestata(d1);
  EXPECT_DOUBLE_EQ(t1.V0, 0);
  EXPECT_DOUBLE_EQ(t1.M, 10000);
  EXPECT_EQ(t1.periodo.size(), 2u);
  EXPECT_DOUBLE_EQ(t1.C, 11000);
  // DA = A: every annualised figure 0; no flow in the period: one row at DA.
  DatiTestata d2 = d0;
  d2.DA = d2.A = d(2024, 3, 20);
  d2.G = 0;
  const Testata t2 = calcolaTestata(d2);
  EXPECT_DOUBLE_EQ(t2.M, 0);
  EXPECT_DOUBLE_EQ(t2.mwrr, 0);
  ASSERT_EQ(t2.periodo.size(), 1u);
  EXPECT_EQ(t2.periodo[0].data, d(2024, 3, 20));
  // "Solo Globale": the value handed over, no liquidity.
  DatiTestata d3 = d0;
  d3.pos.tipoGestione = "G";
  d3.valoreConsegnato = 12345;
  EXPECT_DOUBLE_EQ(calcolaTestata(d3).V, 12345);
  EXPECT_DOUBLE_EQ(calcolaTestata(d3).liquidita, 0);
}

TEST(AnalisiIndiciCalcoli, ComponentSimulation) {
  const std::vector<Flusso> f = {{d(2024, 1, 2), 10000}, {d(2024, 7, 1), 2000}, {d(2024, 9, 1), -1200}};
  // 50%: 500 + 83,333.. - 50 units; a flow with no unit value buys nothing.
  RisultatoComponente r = simulaComponente(f, {10, 12, 12}, 12, 50, 10800, 11000, 364);
  EXPECT_NEAR(r.U, 533.333333, 1e-6);
  EXPECT_NEAR(r.X, 6400, 1e-6);
  EXPECT_DOUBLE_EQ(r.Ck, 5400);
  EXPECT_DOUBLE_EQ(r.Mk, 5500);
  EXPECT_NEAR(r.Gk, 1000, 1e-6);
  EXPECT_NEAR(r.mwrr, 1000 * 36500.0 / (364 * 5500), 1e-9);
  EXPECT_NEAR(simulaComponente(f, {0, 80, 80}, 100, 50, 10800, 11000, 364).U, 12.5 - 7.5, 1e-9);
  // A weight of 0, or a type that is neither product nor index.
  r = simulaComponente(f, {10, 12, 12}, 12, 0, 10800, 11000, 364);
  EXPECT_EQ(r.X + r.Ck + r.Gk + r.Mk + r.mwrr, 0);
  r = simulaComponente(f, {10, 12, 12}, 12, 50, 10800, 11000, 364, false);
  EXPECT_EQ(r.U + r.X, 0);
  EXPECT_DOUBLE_EQ(r.Gk, -5400);
  // Totals from the figures as shown.
  const TotaliIndice t = totaliIndice({{0, 0, 100.004, 0, 0.006, 0, 0}, {0, 0, 0.004, 0, 0.004, 0, 0}}, 1000, 365);
  EXPECT_DOUBLE_EQ(t.valore, 100.0);
  EXPECT_DOUBLE_EQ(t.guadagno, 0.01);
  EXPECT_DOUBLE_EQ(t.mwrr, 0.001);
}

TEST(AnalisiIndiciCalcoli, RiskFreeAndInflation) {
  const revaluation::Tabelle t = tabella();
  const std::vector<Flusso> f = {{d(2024, 1, 2), 10000}, {d(2024, 7, 1), 2000}};
  const double GM = 364 * 11005.49;
  RisultatoBot b = analisiBot(t, f, d(2024, 12, 31), 13000, 12000, 11005.49, 364);
  // 10.000 x 3,65% x 181 days = 181,00; 12.000 x 7,3% x 183 days = 439,20.
  ASSERT_EQ(b.righe.size(), 4u);
  EXPECT_EQ(b.righe[1].giorni, 0);
  EXPECT_DOUBLE_EQ(b.righe[2].saldo, 12000);
  EXPECT_DOUBLE_EQ(b.totale, 620.20);
  EXPECT_DOUBLE_EQ(b.Kb, 12620.20);
  EXPECT_DOUBLE_EQ(b.regNetto, 3.46);
  EXPECT_DOUBLE_EQ(b.rendMedio, 5.65);
  // A flow on the end date: no closing row. A negative balance loses.
  b = analisiBot(t, {{d(2024, 1, 1), -1000}, {d(2024, 1, 31), 0}}, d(2024, 1, 31), 0, 0, 0, 0);
  ASSERT_EQ(b.righe.size(), 2u);
  EXPECT_DOUBLE_EQ(b.righe[0].interessi, -3.65 * 1000 * 30 / 36500);
  EXPECT_EQ(b.righe[1].giorni, 0);
  EXPECT_DOUBLE_EQ(b.regNetto, 0);
  EXPECT_TRUE(b.calcolato());

  // Days without a yield under a balance: before the first period, and after the table's end
  // (here 30/09/2024), up to the end of the analysis. No figure is computed on them.
  revaluation::Tabelle chiusa = t;
  chiusa.rendimentiBOT.back().a = d(2024, 9, 30);
  b = analisiBot(chiusa, {{d(2023, 12, 1), 1000}, {d(2024, 7, 1), 2000}}, d(2024, 12, 31), 13000, 3000, 2000, 396);
  EXPECT_FALSE(b.calcolato());
  EXPECT_EQ(b.avviso(), "Rendimento dei BOT non disponibile dal 01/12/2023 al 31/12/2023, dal 01/10/2024 al "
                        "31/12/2024: risultati non calcolati");
  EXPECT_EQ(b.righe[0].tasso, std::nullopt);
  EXPECT_EQ(b.righe.back().data, d(2024, 12, 31));
  EXPECT_DOUBLE_EQ(b.totale + b.Kb + b.Rb + b.regNetto + b.rendMedio, 0);
  // With no balance left over them, the days without a yield cost nothing.
  b = analisiBot(chiusa, {{d(2024, 1, 2), 1000}, {d(2024, 9, 2), -1000}}, d(2024, 12, 31), 0, 0, 1000, 364);
  EXPECT_TRUE(b.calcolato());
  EXPECT_EQ(b.avviso(), "");
  EXPECT_DOUBLE_EQ(b.totale, 18.10 + 12.60);  // 1.000 x 3,65% x 181 days, x 7,3% x 63 days

  const Inflazione i = analisiInflazione(t, f, d(2024, 12, 31), 13000, 12000, 11005.49, 364);
  ASSERT_TRUE(i.calcolata);
  EXPECT_DOUBLE_EQ(i.R, 12219.802);  // 10.000 x 1,02 + 2.000 x 1,009901
  EXPECT_DOUBLE_EQ(i.Rn, 780.198);
  EXPECT_DOUBLE_EQ(i.Rg, 7.10865);
  EXPECT_NEAR(i.I, 219.80, 1e-9);  // R and C as shown
  EXPECT_NEAR(i.media, 219.80 * 36500 / GM, 1e-9);
  // A month without an index: no figures, the flow named.
  const Inflazione n = analisiInflazione(t, {{d(2023, 5, 2), 100}}, d(2024, 12, 31), 0, 0, 0, 0);
  EXPECT_FALSE(n.calcolata);
  EXPECT_EQ(n.messaggio,
            "Coefficiente di rivalutazione non disponibile per il movimento del 02/05/2023: analisi con l'indice "
            "ISTAT non eseguita.");
}

// ---- the window ----------------------------------------------------------------------------

namespace {

struct Vista : Ufficio {
  Vista() {
    shell::hooks().caricaMesiProvince();  // the month names, as the start-up loads them
    revaluation::state().tabelle = tabella();
    cn().exec("INSERT INTO IndiciPersonaliMaster (key, denominazione) VALUES (1, 'Misto')");
    cn().exec("INSERT INTO IndiciPersonaliDetail (key, keyMaster, tipo, perc) VALUES (101, 1, 'P', 50), (1, 1, 'I', 50)");
  }
};

// As the global-return view hands portfolio 1 over, elaborated up to 31/12/2024.
QWidget* apri() {
  const QString primo = "02/01/2024", fine = "31/12/2024";
  engine::movimentiContoPeriodo(1, primo, fine);
  auto m = engine::state().matrice;
  if (m.size() == 3) std::swap(m[1], m[2]);  // the handed-over order is not the dates'
  returns::state().movimentiContoIndici = m;
  QWidget* a = forms::load("analisiIndici");
  forms::setControlText(a, "lbPortafoglio", "Portafoglio: \"Rossi Mario\"");
  forms::setControlText(a, "txtCodPort", "1");
  forms::setControlText(a, "txtDataFine", fine);
  forms::setControlText(a, "txtValoreFinale", "13.000,00");
  forms::setControlText(a, "dtpDataDA", primo);
  forms::setControlText(a, "txtDataPrimoMov", forms::controlText(a, "dtpDataDA"));
  forms::setControlText(a, "dtpDataA", fine);
  const qint64 k = engine::indicePersPortafoglio(1);
  forms::setControlText(a, "codIndiceMaster", QString::number(k));
  forms::call(a, "aggiornaCalcoli");
  forms::call(a, "avviaRivalu", {-1, 0.0});
  forms::call(a, "avviaFreeRisk", {-1});
  if (k > 0) {
    forms::call(a, "caricaIndicePersonale", {k});
    forms::call(a, "calcoli");
    forms::setControlText(a, "txtindicePers", engine::nomeIndicePers(k));
    forms::setControlText(a, "fraIndicePers", "Analisi con Indice Personale \"" + engine::nomeIndicePers(k) + "\"");
  }
  shell::state().formChiamante = "GestioneGlobale";
  forms::show("analisiIndici");
  return a;
}

QString testi(QWidget* a, std::initializer_list<const char*> nomi) {
  QStringList t;
  for (const char* n : nomi) t << testo(a, n);
  return t.join('|');
}

}  // namespace

TEST(AnalisiIndiciVista, FiguresWorkedByHand) {
  Vista u;
  ScriptedPrompter p;
  u.cn().exec("UPDATE Portafogli SET keyIndicePers = 1 WHERE codPort = 1");
  QWidget* a = apri();
  EXPECT_EQ(a->windowTitle(), "BRIXO -- Studio Prova -- GESTIONE GLOBALE: Analisi INDICI");
  EXPECT_EQ(testo(a, "fraInfo"), "Analisi risultati di gestione dal 02/01/2024 al 31/12/2024  giorni 364");
  // V = 5.800 + 600 x 12; N = 10.000 x 181 + 12.000 x 183; M = N / 364.
  EXPECT_EQ(testi(a, {"lbValGlobMerc", "lbLiquidita", "lbValComplProd", "lbSaldoCapInv", "lbGuadVirtuale",
                      "lbCapInvMedioPer", "lbMWRR"}),
            "13.000,00|5.800,00|7.200,00|12.000,00|1.000,00|11.005,49|9,11%");
  EXPECT_EQ(testi(a, {"lbCapitaleRivalutato", "lbRisultatoNetto", "lbREGNetto", "lbRivalutazioneISTAT",
                      "lbInflazioneMedia"}),
            "12.219,80|780,20|7,11|219,80|2,00");
  EXPECT_EQ(testo(a, "lbMeseISTAT"), "Indice FOI di Dicembre 2024");
  EXPECT_EQ(testo(a, "lbBOTMancante"), "");
  EXPECT_EQ(testi(a, {"lbTotInteressi", "lbBOTRisultato", "lbRisultatoNettoBOT", "lbRendMedioBOT", "lbREGNettoBOT"}),
            "620,20|12.620,20|379,80|5,65|3,46");
  // The fund buys 500 + 83,33 units; the index has no value on 02/01 and 80 on 01/07: 12,5 units.
  EXPECT_EQ(riga(a, "gridIndiciDetail", 1, 3, 13),
            "Fondo Alfa|EUR|P|50|583,33|12,00|7.000,00|6.000,00|1.000,00|5.502,75|18,22");
  EXPECT_EQ(riga(a, "gridIndiciDetail", 2, 3, 13),
            "Alfa Europa|EUR|I|50|12,50|100,00|1.250,00|6.000,00|-4.750,00|5.502,75|-86,56");
  EXPECT_EQ(testi(a, {"lbTotValoreIndicePers", "lbTotGuadagnoDescrIndicePers", "lbTotGuadagnoIndicePers",
                      "lbTotCapInvestitoIndicePers", "lbTotMWRRIndicePers"}),
            "8.250,00|Perd. virtuale al 31/12/2024|-3.750,00|11.005,49|-34,17%");
  EXPECT_EQ(testsupport::control<QWidget>(a, "lbTotMWRRIndicePers")->palette().color(QPalette::WindowText),
            QColor(255, 0, 0));

  // Without capitalisation over the same period M is the same (DA = P).
  control<QRadioButton>(a, "optScegli_1")->setChecked(true);
  premi(a, "SSC_Aggiorna");
  EXPECT_EQ(testo(a, "lbCapInvMedioPer"), "11.005,49");
}

TEST(AnalisiIndiciVista, PeriodChecks) {
  Vista u;
  ScriptedPrompter p;
  QWidget* a = apri();
  auto* da = control<QDateEdit>(a, "dtpDataDA");
  auto* al = control<QDateEdit>(a, "dtpDataA");
  // 10 days after the first movement: back to it.
  da->setDate(d(2024, 1, 12));
  p.expectMsgBox(Contains("La data iniziale deve coincidere con la data del primo movimento (02/01/2024)"));
  premi(a, "SSC_Aggiorna");
  EXPECT_EQ(da->date(), d(2024, 1, 2));
  // 30 days: accepted; the opening position enters the first flow.
  da->setDate(d(2024, 2, 1));
  premi(a, "SSC_Aggiorna");
  EXPECT_EQ(testo(a, "txtGiorni"), "334");
  // V0 = 5.000 + 500 x 10 takes the place of the first flow in the period (01/07).
  EXPECT_EQ(testo(a, "lbSaldoCapInv"), "10.000,00");
  // A moved end: the analyses run to it, a flow after it left out.
  al->setDate(d(2024, 6, 30));
  premi(a, "SSC_Aggiorna");
  EXPECT_EQ(testo(a, "lbSaldoCapInv"), "10.000,00");
  EXPECT_EQ(griglia(a, "gridFreeRISK")->TextMatrix(griglia(a, "gridFreeRISK")->Rows() - 1, 0), "30/06/2024");
  // A future end: today, and nothing recomputed (the composition neither).
  const QString prima = testo(a, "lbMWRR");
  al->setDate(d(2025, 2, 1));
  p.expectMsgBox("Non è possibile inserire una data superiore a quella odierna");
  premi(a, "SSC_Aggiorna");
  EXPECT_EQ(al->date(), d(2025, 1, 16));
  EXPECT_EQ(testo(a, "lbMWRR"), prima);
  // The end before the start.
  al->setDate(d(2024, 1, 20));
  da->setDate(d(2024, 3, 1));
  p.expectMsgBox("Intervallo di date non corretto!");
  premi(a, "SSC_Aggiorna");
  EXPECT_EQ(testo(a, "lbMWRR"), prima);
}

TEST(AnalisiIndiciVista, SelectStoreAndReopen) {
  Vista u;
  ScriptedPrompter p;
  QWidget* a = apri();
  EXPECT_EQ(testo(a, "codIndiceMaster"), "0");
  EXPECT_EQ(testo(a, "fraIndicePers"), "Nessun Indice Personale selezionato");
  p.expectMsgBox("Memorizzazione non possibile!");
  premi(a, "SSC_MemIndiciPersonali");

  // "Seleziona" without a tie: the editor opens empty; it hands an unsaved grid over.
  premi(a, "SSC_SelIndiciPersonali");
  QWidget* e = forms::loaded("IndiciPersonali");
  ASSERT_TRUE(e && e->isVisible());
  EXPECT_FALSE(a->isVisible());
  EXPECT_EQ(testo(e, "codIndiceMaster"), "0");
  testsupport::clickCell(griglia(e, "gridIndiciMaster"), 1, 2);
  griglia(e, "gridIndiciDetail")->setTextMatrix(1, 5, "70");
  griglia(e, "gridIndiciDetail")->setTextMatrix(2, 5, "30");
  premi(e, "SSC_Seleziona");
  QApplication::processEvents();
  EXPECT_TRUE(a->isVisible());
  EXPECT_EQ(testo(a, "fraIndicePers"), "Analisi con Indice Personale \"Misto\"");
  EXPECT_EQ(riga(a, "gridIndiciDetail", 1, 1, 6), "101|1|Fondo Alfa|EUR|P|70");  // its master key too
  EXPECT_EQ(riga(a, "gridIndiciDetail", 1, 9, 9), "9.800,00");  // 816,67 units x 12

  p.expectMsgBox("Vuoi associare l'Indice personalizzato \"Misto\"", ui::vbYes);
  p.expectMsgBox("Memorizzazione indice completata");
  premi(a, "SSC_MemIndiciPersonali");
  EXPECT_EQ(engine::indicePersPortafoglio(1), 1);
  forms::unload("analisiIndici");
  a = apri();
  EXPECT_EQ(testo(a, "codIndiceMaster"), "1");
  EXPECT_EQ(riga(a, "gridIndiciDetail", 1, 6, 6), "50");

  // "Seleziona" with the tie preloads the editor.
  premi(a, "SSC_SelIndiciPersonali");
  e = forms::loaded("IndiciPersonali");
  EXPECT_EQ(testo(e, "txtDenominazione"), "Misto");
  EXPECT_EQ(testo(e, "fraInfo"), "Modifica \"Misto\"");
  EXPECT_EQ(testo(e, "codPort"), "1");
  EXPECT_TRUE(control<QWidget>(e, "SSC_Seleziona")->isEnabled());
  premi(e, "SSC_Esci");
  QApplication::processEvents();
  EXPECT_TRUE(a->isVisible());

  // A portfolio whose row is gone: told, not reported stored.
  u.cn().exec("DELETE FROM Portafogli WHERE codPort = 1");
  p.expectMsgBox(Contains("Vuoi associare"), ui::vbYes);
  p.expectMsgBox("Portafoglio non trovato: l'indice personale non è stato associato.");
  premi(a, "SSC_MemIndiciPersonali");
}

TEST(AnalisiIndiciVista, CompositionErrorIsReported) {
  Vista u;
  ScriptedPrompter p;
  QWidget* a = apri();
  forms::call(a, "caricaIndicePersonale", {qint64(1)});
  griglia(a, "gridIndiciDetail")->setTextMatrix(2, 1, "");
  p.expectMsgBox(Contains("Errore in calcoli(): la riga 2"));
  forms::call(a, "calcoli");
  EXPECT_EQ(riga(a, "gridIndiciDetail", 1, 9, 9), "");  // nothing half done
  EXPECT_EQ(testo(a, "lbTotValoreIndicePers"), "0,00");
}

namespace {

// Today, 18/12/2026, on the delivered tables: the price index is published up to September 2026
// (October and November presumed), the Treasury-bill yields end in December 2012. Portfolio 1
// also paid a stamp duty from its cash account. The global return elaborates it and opens the
// comparison; the view is handed back through `deptito`.
QWidget* confrontoOggi(Ufficio& u, QWidget** deptito = nullptr) {
  shell::impostaOggi(d(2026, 12, 18));
  shell::hooks().caricaMesiProvince();
  shell::hooks().caricaTabelleRivalutazione();
  u.cn().exec("INSERT INTO Movimenti (codport, datope, importo, tipo, descri) VALUES (1, '2025-01-15', -34.2, 1, 'Bollo')");
  QWidget* g = forms::show("Deptito");
  QApplication::processEvents();
  shell::ShellState& s = shell::state();
  s.flagNavigazione = 1;
  s.codPortScelto = "1";
  s.titoloPortScelto = "Rossi Mario";
  forms::setControlText(g, "codeban", "1");
  forms::setControlText(g, "Bancapar", "Rossi Mario");
  forms::call(g, "Command2_Click");
  forms::setControlText(g, "txtNumero", "10");
  premi(g, "Cmela");
  premi(g, "SSC_AnalisiINDICI");
  if (deptito) *deptito = g;
  return forms::loaded("analisiIndici");
}

}  // namespace

// No message at today's date: the flows are revalued to the last month the index covers, which
// the window names, and the Treasury-bill figures stay empty over the span without a yield, which
// it names too. The stamp duty stays in the result, so the invested capital is the global
// return's own.
TEST(AnalisiIndiciVista, TheComparisonAtTodaysDate) {
  Ufficio u;
  ScriptedPrompter p;  // a message fails the test
  QWidget* g = nullptr;
  QWidget* a = confrontoOggi(u, &g);
  ASSERT_TRUE(a && a->isVisible());
  EXPECT_EQ(testo(a, "fraInfo"), "Analisi risultati di gestione dal 02/01/2024 al 18/12/2026  giorni 1081");
  // 10.000 + 2.000 paid in; V = 600 x 12 + 5.765,80 of cash.
  EXPECT_EQ(testo(g, "lbSaldoCapInv"), "12.000,00");
  EXPECT_EQ(testi(a, {"lbSaldoCapInv", "lbValGlobMerc"}), "12.000,00|12.965,80");
  // To November 2026 on base 2025 (104,3): 10.000 x 1,061360 (January 2024, 119,3 on base 2015,
  // x 1,2140) + 2.000 x 1,055168 (July 2024, 120,0) = 12.723,936.
  EXPECT_EQ(testo(a, "lbMeseISTAT"), "Indice FOI di Novembre 2026 (presunto), l'ultimo disponibile");
  EXPECT_EQ(testi(a, {"lbCapitaleRivalutato", "lbRisultatoNetto", "lbRivalutazioneISTAT"}), "12.723,94|241,86|723,94");
  EXPECT_EQ(testo(a, "lbBOTMancante"),
            "Rendimento dei BOT non disponibile dal 02/01/2024 al 18/12/2026: risultati non calcolati");
  EXPECT_EQ(testi(a, {"lbTotInteressi", "lbBOTRisultato", "lbRisultatoNettoBOT", "lbRendMedioBOT", "lbREGNettoBOT"}),
            "||||");
}

// Windows left on screen for a look by eye under a virtual display (analisiIndiciOggi: the
// comparison at today's date):
//   BRIXO_SCHERMATA=IndiciPersonali|analisiIndici|analisiIndiciOggi \
//     screenshot out.png 8 build/tests/indices/test_indices --gtest_filter='Schermate.*'
// Without BRIXO_SCHERMATA the test is skipped.
TEST(Schermate, PersonalIndexWindows) {
  const QString quale = qEnvironmentVariable("BRIXO_SCHERMATA");
  if (quale != "IndiciPersonali" && quale != "analisiIndici" && quale != "analisiIndiciOggi")
    GTEST_SKIP() << "BRIXO_SCHERMATA";
  Vista u;
  ScriptedPrompter p;
  u.cn().exec("UPDATE Portafogli SET keyIndicePers = 1 WHERE codPort = 1");
  QWidget* a = quale == "analisiIndiciOggi" ? confrontoOggi(u) : apri();
  if (quale == "IndiciPersonali") {
    premi(a, "SSC_SelIndiciPersonali");
    testsupport::clickCell(griglia(forms::loaded("IndiciPersonali"), "gridIndiciMaster"), 1, 2);
  }
  testsupport::runEventsFor(15000);
}
