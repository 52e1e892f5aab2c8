// The global return view: loading a portfolio, the value table (insert, change, delete and
// their refusals), the REG per value date with its automatic rows and summary, and the
// hand-over to the index analysis.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "engine/State.h"
#include "platform/chart/Chart.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "returns/RegValori.h"
#include "returns/State.h"
#include "returns/forms/Deptito.h"
#include "shell/State.h"
#include "tests/returns/Fixture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace rendtest;
using testsupport::Contains;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

struct Vista : Ufficio {
  StandIn standIn;
};

// "Data oper.", "Valore globale", "Saldo cap. inv.", "Numeri", "Guadagno", "R.E.G.", "Variaz. %",
// "Mov", "Liquidità".
QString calcolata(QWidget* f, int r) { return riga(f, r, {2, 3, 4, 5, 6, 7, 8, 11, 12}); }

const QColor kVerde(0, 64, 0), kRosso(255, 0, 0);

}  // namespace

TEST(Deptito, HandOverLoadsTheStoredValues) {
  Vista u;
  ScriptedPrompter p;
  QWidget* f = apriDeptito(1, "Rossi Mario");
  EXPECT_EQ(f->windowTitle(), "BRIXO -- Studio Prova -- GESTIONE GLOBALE: Determinazione Rendimento Effettivo Globale");
  EXPECT_EQ(riga(f, 1, {0, 2, 3, 9, 10, 11}).section('|', 0, 2), "1|31/03/2024|10.500,00");
  EXPECT_EQ(riga(f, 1, {10, 11}), "20240331|M");
  EXPECT_EQ(testo(f, "aperto"), "aperto il 01/03/2024- data 1° mov.: 01/03/2024");
  EXPECT_EQ(testo(f, "lblGestione"), "Totale");
  EXPECT_EQ(testo(f, "txtCodGestione"), "2");
  EXPECT_EQ(testo(f, "data1mov"), "01/03/2024");
  EXPECT_EQ(shell::state().flagNavigazione, 0);
  EXPECT_FALSE(control<QPushButton>(f, "SSC_elaboraPeriodo")->isEnabled());

  // "P" empties the view; the title box takes capitals again, and "R" opens the picker with it.
  premi(f, "cmdPulisci");
  EXPECT_EQ(testo(f, "codeban"), "0");
  EXPECT_EQ(griglia(f)->Rows(), 2);
  EXPECT_EQ(griglia(f)->TextMatrix(1, 2), "");
  auto* titolo = control<QLineEdit>(f, "Bancapar");
  testsupport::typeInto(titolo, "bia");
  EXPECT_EQ(titolo->text(), "BIA");
  Listban::scegli(2, "Bianchi Anna");
  premi(f, "Command2");
  EXPECT_EQ(Listban::ricerca(), "BIA");
  EXPECT_EQ(testo(f, "codeban"), "2");
  EXPECT_EQ(riga(f, 2, {2, 3, 11}), "05/01/2024|100,00|M");
  EXPECT_EQ(testo(f, "lblGestione"), "Solo Globale");
  // Once loaded the title takes no typing.
  testsupport::typeInto(titolo, "x");
  EXPECT_EQ(titolo->text(), "Bianchi Anna");
}

TEST(Deptito, LoadWithoutCashMovementsOrValues) {
  Vista u;
  ScriptedPrompter p;
  p.expectMsgBox("Attenzione! Nessun MOVIMENTO inserito per il portafoglio \"Neri Ugo\"");
  QWidget* f = apriDeptito(4, "Neri Ugo");
  EXPECT_EQ(p.lastStyle() & 0x70, ui::vbCritical);
  EXPECT_EQ(griglia(f)->Rows(), 2);
  EXPECT_EQ(testo(f, "data1mov"), "");
  p.expectMsgBox("Elaborazione MWRR non possibile! Nessun MOVIMENTO inserito per il portafoglio \"Neri Ugo\"");
  premi(f, "Cmela");
  EXPECT_FALSE(forms::variable(f, "elaborazioneEseguita").toBool());
}

TEST(Deptito, ValueTableInsertChangeDelete) {
  Vista u;
  ScriptedPrompter p;
  QWidget* f = apriDeptito(1, "Rossi Mario");
  auto* valore = control<QLineEdit>(f, "valore");

  // Refusals: a value that reads as 0 or as no number.
  for (const char* t : {"0", "abc", "0,00"}) {
    valore->setText(t);
    p.expectMsgBox("Nessun valore Portafoglio inserito");
    premi(f, "modifi");
  }
  EXPECT_EQ(u.cn().scalar("SELECT COUNT(*) FROM Deptito WHERE codport = 1").toInt(), 1);

  // 1234,5 shows as 1.234,50 and is stored as typed.
  valore->setText("1234,5");
  lasciaFuoco(valore);
  EXPECT_EQ(valore->text(), "1.234,50");
  control<QDateEdit>(f, "dtpDataDeposito")->setDate(d(2024, 3, 20));
  p.expectMsgBox("Inserito valore portafoglio\r");
  premi(f, "modifi");
  EXPECT_DOUBLE_EQ(u.cn().scalar("SELECT valore FROM Deptito WHERE datadep = '2024-03-20'").toDouble(), 1234.5);
  EXPECT_EQ(riga(f, 2, {2, 3, 11}), "20/03/2024|1.234,50|M");
  EXPECT_EQ(testo(f, "modifi"), "Inserimento");
  EXPECT_EQ(testo(f, "valore"), "0,00");

  // A click on a stored row loads it for change.
  testsupport::clickCell(griglia(f), 2, 3);
  EXPECT_EQ(testo(f, "valore"), "1.234,50");
  EXPECT_EQ(testo(f, "modifi"), "Variazione");
  EXPECT_EQ(control<QWidget>(f, "fraDati")->property("title").toString(), "Variazione valore Portafoglio");
  EXPECT_FALSE(control<QPushButton>(f, "cmannu")->isHidden());
  valore->setText("0,50");
  p.expectMsgBox("Modificato valore portafoglio\r");
  premi(f, "modifi");
  EXPECT_DOUBLE_EQ(u.cn().scalar("SELECT valore FROM Deptito WHERE datadep = '2024-03-20'").toDouble(), 0.5);
  EXPECT_EQ(testo(f, "coddepo"), "0");

  // A row deleted meanwhile cannot be changed.
  testsupport::clickCell(griglia(f), 2, 3);
  u.cn().exec("DELETE FROM Deptito WHERE datadep = '2024-03-20'");
  valore->setText("7");
  p.expectMsgBox("Manca il valore portafoglio da modificare");
  premi(f, "modifi");

  // The double click deletes the row under the pointer after the question naming it; column 0
  // asks nothing.
  const QString domanda =
      QString::fromUtf8("Sei sicuro di voler cancellare il valore del portafoglio al 31/03/2024 di € 10.500,00?");
  testsupport::doubleClickCell(griglia(f), 1, 0);
  EXPECT_EQ(p.pending(), 0);
  p.expectMsgBox(domanda, ui::vbNo);
  testsupport::doubleClickCell(griglia(f), 1, 2);
  EXPECT_EQ(u.cn().scalar("SELECT COUNT(*) FROM Deptito WHERE codport = 1").toInt(), 1);
  p.expectMsgBox(domanda, ui::vbYes);
  p.expectMsgBox("Cancellato il valore portafoglio");
  testsupport::doubleClickCell(griglia(f), 1, 2);
  EXPECT_EQ(u.cn().scalar("SELECT COUNT(*) FROM Deptito WHERE codport = 1").toInt(), 0);
  EXPECT_EQ(griglia(f)->Rows(), 2);
  EXPECT_EQ(griglia(f)->TextMatrix(1, 2), "");
}

TEST(Deptito, SaveWithoutPortfolioIsRefused) {
  Vista u;
  ScriptedPrompter p;
  QWidget* f = forms::show("Deptito");
  control<QLineEdit>(f, "valore")->setText("100");
  p.expectMsgBox("Nessun Portafoglio selezionato");
  premi(f, "modifi");
  EXPECT_EQ(u.cn().scalar("SELECT COUNT(*) FROM Deptito").toInt(), 3);
}

TEST(Deptito, RegPerValueDateOfATotalePortfolio) {
  Vista u;
  ScriptedPrompter p;
  QWidget* f = apriDeptito(1, "Rossi Mario");
  EXPECT_EQ(control<QDateEdit>(f, "dtpDataElab")->date(), d(2024, 4, 3));
  elabora(f);
  // Three Fridays back from 03/04 and the update days after the last Friday before 02/04, the
  // last product value: newest first. Capital and numbers from the tipo-0 movement only.
  grid::FlexGrid* g = griglia(f);
  ASSERT_EQ(g->Rows(), 8);
  EXPECT_EQ(calcolata(f, 1), "02/04/2024|10.750,00|10.000,00|320000|750,00|85,55|7,50|Q|1.950,00");
  EXPECT_EQ(calcolata(f, 2), "01/04/2024|10.750,00|10.000,00|310000|750,00|88,31|7,50|Q|1.950,00");
  EXPECT_EQ(calcolata(f, 3), "31/03/2024|10.500,00|10.000,00|300000|500,00|60,83|5,00|M|1.950,00");
  EXPECT_EQ(calcolata(f, 4), "30/03/2024|10.750,00|10.000,00|290000|750,00|94,40|7,50|Q|1.950,00");
  EXPECT_EQ(calcolata(f, 5), "29/03/2024|10.350,00|10.000,00|280000|350,00|45,63|3,50|A|1.950,00");
  EXPECT_EQ(calcolata(f, 6), "22/03/2024|10.350,00|10.000,00|210000|350,00|60,83|3,50|A|1.950,00");
  EXPECT_EQ(calcolata(f, 7), "15/03/2024|10.270,00|10.000,00|140000|270,00|70,39|2,70|A|1.950,00");
  EXPECT_EQ(riga(f, 7, {0, 9}), "7| ");
  EXPECT_EQ(testo(f, "lbMWRR"), "85,55%");
  EXPECT_EQ(forms::textColour(control<QLabel>(f, "lbMWRR")), kVerde);
  EXPECT_TRUE(forms::variable(f, "elaborazioneEseguita").toBool());
  for (const char* b : {"SSC_elaboraPeriodo", "SSC_elaboraTWRR", "SSC_grafico2"})
    EXPECT_TRUE(control<QPushButton>(f, b)->isEnabled()) << b;

  // The summary of the latest row.
  EXPECT_EQ(testo(f, "txtDataSaldoIniziale"), "01/03/2024");
  EXPECT_EQ(testo(f, "txtSaldoIniziale"), "10000");
  EXPECT_EQ(testo(f, "txtGiorni"), "32");
  EXPECT_EQ(control<QWidget>(f, "fraRiepilogo")->property("title").toString(),
            "Situazione dal 01/03/2024 al 02/04/2024 giorni: 32");
  EXPECT_EQ(testo(f, "lbSaldoCapInvDescr"), "Saldo cap. inv. al 02/04/2024");
  EXPECT_EQ(testo(f, "lbCapInvMedioPer"), "10.000,00");
  EXPECT_EQ(testo(f, "lbValComplProd"), "8.800,00");
  EXPECT_EQ(testo(f, "lbLiquidita"), "1.950,00");
  EXPECT_EQ(testo(f, "lbGuadVirtualeDescr"), "Guad. virtuale al 02/04/2024");
  EXPECT_EQ(testo(f, "lbVarzSaldoCapInv"), "7,50%");
  EXPECT_EQ(testo(f, "lbVarzCapInvMed"), "7,50%");

  // A click on an automatic row tells how to mark it; on "Sel." it marks it.
  p.expectMsgBox(Contains("Impossibile modificare un movimento automatico!"));
  testsupport::clickCell(g, 5, 3);
  testsupport::clickCell(g, 5, 1);
  EXPECT_EQ(g->TextMatrix(5, 1), "X");
  testsupport::clickCell(g, 5, 1);
  EXPECT_EQ(g->TextMatrix(5, 1), "");

  // A second run rebuilds the rows: nothing piles up.
  elabora(f);
  EXPECT_EQ(g->Rows(), 8);

  // Every drawing sets back the grid lines each axis had when the view loaded.
  auto* grafico = control<chart::Chart>(f, "MSChart1");
  const chart::PenneGriglia caricate = grafico->penneGriglia(chart::AsseY);
  grafico->setPenneGriglia(chart::AsseY, {Qt::NoPen, Qt::NoPen});
  elabora(f);
  EXPECT_EQ(grafico->penneGriglia(chart::AsseY), caricate);
}

TEST(Deptito, DoubleClickOnAnAutomaticRowDeletesNothing) {
  Vista u;
  ScriptedPrompter p;
  QWidget* f = apriDeptito(1, "Rossi Mario");
  elabora(f);
  grid::FlexGrid* g = griglia(f);
  // The stored row is loaded for change, then an automatic row is double-clicked.
  testsupport::clickCell(g, 3, 3);
  EXPECT_NE(testo(f, "coddepo"), "0");
  p.expectMsgBox(Contains("Impossibile modificare"));
  p.expectMsgBox("Non esiste il valore portafoglio da cancellare ");  // nothing stored to ask about
  testsupport::doubleClickCell(g, 1, 3);
  EXPECT_EQ(u.cn().scalar("SELECT COUNT(*) FROM Deptito WHERE codport = 1").toInt(), 1);
}

TEST(Deptito, RegOfASoloGlobalePortfolio) {
  Vista u;
  ScriptedPrompter p;
  QWidget* f = apriDeptito(2, "Bianchi Anna");
  engine::state().numeriCapitaleNegativo = 12345;  // left by an earlier run
  elabora(f, "4");
  // Each run counts the numbers of a balance at or below 0 afresh: here none below 0.
  EXPECT_DOUBLE_EQ(engine::state().numeriCapitaleNegativo, 0);
  EXPECT_EQ(testo(f, "txtNumero"), "10");
  // The balance is 0 from 20/01 to 25/01: those days add no numbers. A row before the first
  // movement has no capital, numbers or return.
  EXPECT_EQ(griglia(f)->Rows(), 3);
  EXPECT_EQ(calcolata(f, 1), "31/01/2024|520,00|500,00|13000|20,00|56,15|4,00|M|500,00");
  EXPECT_EQ(calcolata(f, 2), "05/01/2024|100,00|0,00|0|100,00|0,00|0,00|M|0,00");
  EXPECT_EQ(testo(f, "lbValComplProd"), "0,00");
  EXPECT_EQ(testo(f, "lbLiquidita"), "0,00");
}

TEST(Deptito, RefusalsOfTheRun) {
  Vista u;
  ScriptedPrompter p;
  QWidget* f = forms::show("Deptito");
  p.expectMsgBox("Selezionare un Portafoglio!");
  premi(f, "Cmela");

  f = apriDeptito(3, "Verdi Luca");
  p.expectMsgBox("Tipo di Gestione 'Solo Prodotti'.\r\nPer visualizzare ed elaborare andare in 'Menu Generale' -> "
                 "'Gestione Prodotti' -> 'Analisi REG'\r\nClicca su 'OK' per continuare.");
  premi(f, "Cmela");
  EXPECT_EQ(griglia(f)->TextMatrix(1, 5), "");

  f = apriDeptito(5, "Gialli Eva");
  p.expectMsgBox("MWRR impossibile calcolare!\r\nLa data del primo movimento inserito del portafoglio \"Gialli Eva\" "
                 "(09/01/2024) è INFERIORE alla sua data di apertura (10/01/2024)!\r\nControllare i dati inseriti.");
  premi(f, "Cmela");

  // "Solo Globale" without a stored value.
  u.cn().exec("DELETE FROM Deptito WHERE codport = 2");
  f = apriDeptito(2, "Bianchi Anna");
  p.expectMsgBox("Impossibile calcolare il Rendimento Globale in assenza di un valore");
  premi(f, "Cmela");
  EXPECT_FALSE(forms::variable(f, "elaborazioneEseguita").toBool());

  // The weeks box left at 0 becomes 10.
  auto* numero = control<QLineEdit>(f, "txtNumero");
  numero->setText("0");
  lasciaFuoco(numero);
  EXPECT_EQ(numero->text(), "10");
}

TEST(Deptito, WeeklyAndDailyRows) {
  Vista u;
  ScriptedPrompter p;
  // Opening 21 days before the first Friday: three rows; 22 days: four.
  const auto date = [](const std::vector<returns::RigaValore>& r) {
    QStringList t;
    for (const auto& x : r) t << x.data.toString("dd/MM");
    return t.join(' ');
  };
  EXPECT_EQ(date(returns::righeSettimanali(1, 10, d(2024, 3, 29), d(2024, 3, 8))), "29/03 22/03 15/03");
  EXPECT_EQ(date(returns::righeSettimanali(1, 10, d(2024, 3, 29), d(2024, 3, 7))), "29/03 22/03 15/03 08/03");
  // A Wednesday goes back to the Friday before; the count bounds the rows.
  EXPECT_EQ(date(returns::righeSettimanali(1, 2, d(2024, 4, 3), d(2024, 3, 1))), "29/03 22/03");
  // The first row always comes.
  EXPECT_EQ(date(returns::righeSettimanali(1, 10, d(2024, 3, 8), d(2024, 3, 8))), "08/03");
  // Products valued up to a Friday: the update days of the week before it.
  EXPECT_EQ(date(returns::righeGiornaliere(1, d(2024, 3, 29), d(2024, 3, 29))), "25/03 26/03 27/03 28/03");
  // A Wednesday with values up to the Tuesday: the days after the Friday before.
  EXPECT_EQ(date(returns::righeGiornaliere(1, d(2024, 4, 3), d(2024, 4, 2))), "30/03 01/04 02/04");
}

TEST(Deptito, HandOverToTheIndexAnalysis) {
  Vista u;
  ScriptedPrompter p;
  QWidget* f = apriDeptito(1, "Rossi Mario");
  p.expectMsgBox("Non hai effettuato l'elaborazione MWRR del portafoglio!");
  premi(f, "SSC_AnalisiINDICI");
  EXPECT_FALSE(forms::loaded("analisiIndici"));

  u.cn().exec("UPDATE Portafogli SET keyIndicePers = 0 WHERE codPort = 1");
  elabora(f);
  premi(f, "SSC_AnalisiINDICI");
  QWidget* a = forms::loaded("analisiIndici");
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->isVisible());
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(shell::state().formChiamante, "GestioneGlobale");
  EXPECT_EQ(testo(a, "lbPortafoglio"), "Portafoglio: \"Rossi Mario\"");
  EXPECT_EQ(testo(a, "fraInfo"), "Analisi risultati di gestione dal 01/03/2024 al 02/04/2024  giorni 32");
  EXPECT_EQ(testo(a, "txtGiorni"), "32");
  EXPECT_EQ(testo(a, "lbMWRR"), "85,55%");
  EXPECT_EQ(testo(a, "codIndiceMaster"), "0");
  EXPECT_EQ(analisiIndici::chiamate(), QStringList({"aggiornaCalcoli", "avviaRivalu -1 0", "avviaFreeRisk -1"}));
  // The capital's movements of the period, as the view's "Saldo cap. inv." counts them: the
  // charge of 15/03 stays in the result.
  const auto& m = returns::state().movimentiContoIndici;
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[1][1].toString(), "01/03/2024");
  EXPECT_DOUBLE_EQ(m[1][2].toDouble(), 10000);
}

TEST(Deptito, AnalysisNotInThisVersionKeepsTheView) {
  Ufficio u;
  StandIn s(false);
  ScriptedPrompter p;
  QWidget* f = apriDeptito(1, "Rossi Mario");
  elabora(f);
  p.expectMsgBox(Contains("analisiIndici"));
  premi(f, "SSC_AnalisiINDICI");
  EXPECT_TRUE(f->isVisible());
}
