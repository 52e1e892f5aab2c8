// The portfolios holding a product: which portfolios are listed and with what, the totals, the
// chart of all of them or of one, its read-out, and the clicks that hand a portfolio over.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <QGroupBox>

#include "platform/chart/Chart.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "portfolios/Detentori.h"
#include "shell/Databases.h"
#include "shell/State.h"
#include "tests/inquiry/Fixture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace inqtest;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

// Fondo Alfa (101) is worth 10, 12, 11 and 14 on 01/09, 02/10, 01/11 and 01/12/2023.
void detentori(sample::Ufficio& u) {
  const auto mov = sample::movimento;
  u.movimento(mov(51, 101, d(2023, 9, 1), 1000, 100, 100, 1000));
  u.movimento(mov(51, 101, d(2023, 11, 1), 550, 50, 150, 1650));
  u.movimento(mov(52, 101, d(2023, 9, 1), 2000, 200, 200, 2000));
  u.movimento(mov(52, 101, d(2023, 10, 2), -2400, -200, 0, 0));  // sold out
  u.movimento(mov(53, 101, d(2023, 9, 1), -100, -10, -10, -100));
  u.movimento(mov(54, 101, d(2023, 9, 1), 300, 30, 30, 300));
  u.movimento(mov(54, 101, d(2023, 12, 15), 700, 70, 100, 1000));  // after the date
  u.movimento(mov(55, 101, d(2023, 9, 1), 200, 20, 20, 200));
  u.movimento(mov(56, 101, d(2023, 10, 2), 0, 0, 0, 0));
  u.movimento(mov(56, 101, d(2023, 10, 2), 480, 40, 40, 480));  // same date, higher key: decides
  u.movimento(mov(57, 102, d(2023, 9, 1), 750, 100, 100, 750));
}

struct Holders : ::testing::Test {
  Ufficio u{detentori};
  ScriptedPrompter p;
  QWidget* f = nullptr;

  Holders() {
    const std::pair<int, const char*> titoli[] = {{51, "Uno"}, {52, "Due"}, {53, "Tre"}, {54, "Quattro"},
                                                  {55, "Cinque"}, {56, "Sei"}, {57, "Sette"}};
    for (const auto& [c, t] : titoli) {
      sample::Scheda s = scheda(c, t);
      s.stato = c == 55 ? 2 : 1;
      s.datapertura = d(2023, 8, 1);
      u.portafoglio(s);
    }
  }
  // As the product pop-ups open it.
  void apri(const QString& prodotto, const QString& stato, const QString& valore = "14",
            const QString& data = "01/12/2023") {
    f = forms::load("Anaporta");
    forms::setControlText(f, "codprod", prodotto);
    forms::setControlText(f, "valProdo", valore);
    forms::setControlText(f, "txtCodStato", stato);
    forms::setControlText(f, "dataRif", data);
    forms::setControlText(f, "prodsel", "Prodotto: \"IT0000000101 - Gestore - Fondo Alfa\"");
    forms::setControlText(f, "fraDati", "Situazione al " + data);
    forms::show("Anaporta");
    f->activateWindow();
    eventi();
  }
  QString testo(const char* nome) const { return forms::controlText(f, nome); }
  chart::Chart* grafico() const { return control<chart::Chart>(f, "MSChart1"); }
  void clicPunto(int p) { emit grafico()->Click({chart::Parte::Punto, 1, p}); }
};

}  // namespace

TEST_F(Holders, ListsEachPortfolioByItsLatestMovementUpToTheDate) {
  apri("101", "0");
  EXPECT_EQ(colonna(f, "griporta", 2), QStringList({"Uno", "Tre", "Quattro", "Cinque", "Sei"}));
  EXPECT_EQ(colonna(f, "griporta", 8), QStringList({"150,0000", "-10,0000", "30,0000", "20,0000", "40,0000"}));
  EXPECT_EQ(colonna(f, "griporta", 6), QStringList({"2.100,00", "-140,00", "420,00", "280,00", "560,00"}));
  EXPECT_EQ(colonna(f, "griporta", 5).first(), "01/11/2023");
  EXPECT_EQ(colonna(f, "griporta", 0), QStringList({"1", "2", "3", "4", "5"}));
  EXPECT_EQ(testo("totporta"), "5");
  EXPECT_EQ(testo("totquote"), "230,0000");
  EXPECT_EQ(testo("totvalo"), "3.220,00");
  EXPECT_EQ(testo("fraData"), "Clicca sul grafico per i dati");
  EXPECT_EQ(testo("lblInfoValore"), "0,0000");
}

TEST_F(Holders, AStateFilterLeavesOutOtherStatesFromListAndChart) {
  apri("101", "1");
  EXPECT_EQ(colonna(f, "griporta", 2), QStringList({"Uno", "Tre", "Quattro", "Sei"}));
  EXPECT_EQ(testo("totquote"), "210,0000");
  // Units on 01/09: 100 - 10 + 30 (Cinque left out); on 01/11: + 40 + 50.
  clicPunto(1);
  EXPECT_EQ(testo("fraData"), "In data: 01/09/2023");
  EXPECT_EQ(testo("lblInfoValore"), "10,0000");
  EXPECT_EQ(testo("lblInfoQuote"), "120,0000");
  clicPunto(3);
  EXPECT_EQ(testo("lblInfoValore"), "11,0000");
  EXPECT_EQ(testo("lblInfoQuote"), "210,0000");
  // The largest units are drawn at 90, the scale 0 .. 100.
  EXPECT_NEAR(grafico()->valore(4, 2), 90, 1e-9);
  EXPECT_EQ(grafico()->massimoValori(), 100);
  // Beyond the points: zeros, the frame's caption kept.
  clicPunto(9);
  EXPECT_EQ(testo("fraData"), "In data: 01/11/2023");
  EXPECT_EQ(testo("lblInfoQuote"), "0,0000");
}

TEST_F(Holders, ADoubleClickChartsOnePortfolioAndARightClickOpensVaiA) {
  apri("101", "0");
  auto* g = griglia(f, "griporta");
  testsupport::doubleClickCell(g, 1, 2);
  EXPECT_EQ(grafico()->nota(), "Per il portafoglio: Uno");
  EXPECT_EQ(testo("lblInfoQuote"), "0,00");
  clicPunto(2);
  EXPECT_EQ(testo("lblInfoQuote"), "100,0000");
  clicPunto(3);
  EXPECT_EQ(testo("lblInfoQuote"), "150,0000");
  const shell::ShellState& s = shell::state();
  EXPECT_EQ(s.codPortScelto, "51");
  EXPECT_EQ(s.titoloPortScelto, "Uno");
  EXPECT_EQ(s.valoreRitorno, "01/08/2023");

  forms::call(f, "griporta_MouseDown", {static_cast<int>(Qt::RightButton)});
  EXPECT_EQ(s.codProdScelto, "101");
  EXPECT_EQ(s.descrProdScelto, "Fondo Alfa");
  QWidget* popup = forms::loaded("scepop");
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->property("Tag").toString(), "6");
  EXPECT_EQ(forms::controlText(popup, "numero"), "51");

  // "Tutti i port." charts all of them again.
  premi(f, "SSC_VediTUTTI");
  EXPECT_EQ(grafico()->nota(), "Tutti i portafogli");
}

// A save a click starts while the view computes its list and chart (as it activates, and on a
// double click) is refused before it writes: the wait band's events hold writes.
TEST_F(Holders, ASaveLetInWhileTheViewComputesIsRefused) {
  apri("101", "0");
  const QString scrittura = "UPDATE Portafogli SET titoloPort = 'Altro' WHERE codPort = 51";
  const std::function<void()> calcoli[] = {
      [this] { forms::call(f, "Form_Activate"); },
      [this] { testsupport::doubleClickCell(griglia(f, "griporta"), 1, 2); },
  };
  for (const auto& calcolo : calcoli) {
    p.expectMsgBox("Calcolo in corso: riprovare al termine");
    testsupport::SalvataggioPostato s(shell::cnDbBrixo, scrittura);
    calcolo();
    EXPECT_TRUE(s.eseguito());
    EXPECT_FALSE(s.salvato());
    EXPECT_EQ(p.pending(), 0);
  }
  EXPECT_EQ(grafico()->nota(), "Per il portafoglio: Uno");
}

TEST_F(Holders, AConstantValueAndHoldingDrawFlatLines) {
  apri("102", "0", "7,5");
  EXPECT_EQ(colonna(f, "griporta", 2), QStringList{"Sette"});
  EXPECT_EQ(testo("totvalo"), "750,00");
  for (int i = 1; i <= grafico()->righe(); ++i) {
    EXPECT_EQ(grafico()->valore(i, 1), 0);
    EXPECT_NEAR(grafico()->valore(i, 2), 50, 1e-9);
  }
  clicPunto(2);
  EXPECT_EQ(testo("lblInfoValore"), "7,5000");
  EXPECT_EQ(testo("lblInfoQuote"), "100,0000");
}

TEST_F(Holders, NothingHeldOrNoMovementOrAMissingPortfolio) {
  // Every holding left out (no portfolio in state 6): zeros and the critical message.
  p.expectMsgBox("Prodotto: \"IT0000000101 - Gestore - Fondo Alfa\" non collegato a nessun Portafogli!");
  apri("101", "6");
  EXPECT_EQ(testo("totporta"), "0");
  EXPECT_EQ(testo("totquote"), "0,0000");
  EXPECT_EQ(griglia(f, "griporta")->Rows(), 2);
  // No movement up to the date: the message, the totals kept.
  p.expectMsgBox("Non ci sono portafogli per il prodotto indicato");
  forms::setControlText(f, "dataRif", "01/01/2020");
  premi(f, "SSC_VediTUTTI");
  EXPECT_EQ(testo("totquote"), "0,0000");

  u.cn().exec("INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, quote, quoteDopoOp) "
              "VALUES (99, 101, '2023-09-01', 100, 10, 10)");
  p.expectMsgBox("Manca descrizione portafogli 99");
  forms::setControlText(f, "dataRif", "01/12/2023");
  forms::setControlText(f, "txtCodStato", "0");
  premi(f, "SSC_VediTUTTI");
  EXPECT_EQ(colonna(f, "griporta", 2), QStringList({"Uno", "Tre", "Quattro", "Cinque", "Sei"}));
  EXPECT_EQ(testo("totvalo"), "3.220,00");
}

TEST(HoldersDescr, TheMovementsViewTakesTheDescriptionPart) {
  EXPECT_EQ(portfolios::descrizioneDaProdsel("Prodotto: \"IT01 - Gestore - Fondo Alfa\""), "Fondo Alfa");
  EXPECT_EQ(portfolios::descrizioneDaProdsel("Prodotto: \"ISIN non presente - Gestore - Fondo - Beta\""), "Fondo - Beta");
}

// The chart drawn from the movements the list has just read gives the figures of the chart that
// reads them again: for all the portfolios listed and for one, at dates before, on and after
// the movements, with a manual value after the date (the series then counts movements after the
// list's date, read from the file), same-day movements of several portfolios (added in key
// order, which their sum shows), and a list stopped at a missing portfolio (which hands over no movements).
TEST_F(Holders, TheChartFromTheListsMovementsIsTheChartReadAgain) {
  const db::Connection cn = u.cn();
  cn.exec("INSERT INTO ValoriProdPers (key, data, valore) VALUES (101, '2023-12-20', 15)");
  cn.exec("INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, quote, quoteDopoOp) VALUES "
          "(54, 101, '2023-10-02', 1, 1e16, 30), (53, 101, '2023-10-02', 1, -1e16, -10), "
          "(51, 101, '2023-10-02', 1, 1, 101), (51, 101, '2023-12-18', 1, 1e-9, 150)");
  const auto testi = [](const std::optional<portfolios::GraficoDetenzione>& g) {
    if (!g) return std::string("nessuno");
    QStringList out{QString::number(g->fattoreValori, 'g', 17), QString::number(g->fattoreQuote, 'g', 17),
                    QString::number(g->valoreMin, 'g', 17), QString::number(g->minimo, 'g', 17)};
    for (int i = 0; i < g->punti(); ++i)
      out << g->date[i] + " " + QString::number(g->valoriScalati[size_t(i)], 'g', 17) + " " +
                 QString::number(g->quoteScalate[size_t(i)], 'g', 17);
    return out.join('\n').toStdString();
  };
  const auto confronta = [&] {
    for (const QDate& data : {d(2023, 9, 1), d(2023, 10, 2), d(2023, 11, 15), d(2023, 12, 1), d(2024, 1, 31)}) {
      for (int stato : {0, 1}) {
        SCOPED_TRACE(data.toString().toStdString() + " stato " + std::to_string(stato));
        const portfolios::ElencoDetentori e = portfolios::elencaDetentori(101, data, stato, 14);
        ASSERT_EQ(e.movimenti.codProd, 101);
        QStringList elencati;
        for (const portfolios::Detentore& r : e.righe) elencati << QString::number(r.codPort);
        for (qint64 codPort : {qint64(0), qint64(51), qint64(54), qint64(55)}) {
          const auto letto = portfolios::serieDetenzione(101, data, codPort, elencati);
          EXPECT_EQ(testi(portfolios::serieDetenzione(101, data, codPort, elencati, &e.movimenti)), testi(letto));
        }
      }
    }
  };
  confronta();
  // A date stored with its time sorts after the bare date of the same day, before the next day.
  cn.exec("INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, quote, quoteDopoOp) VALUES "
          "(55, 101, '2023-10-02 10:30:00', 1, 1e16, 1e16), (55, 101, '2023-10-03', 1, -1e16, 20)");
  confronta();
  // The list on 02/10 stops at that date as the stored texts compare: 55's movement at 10:30 of
  // the day is after it, and the movements up to today read beside it change no row.
  std::vector<std::pair<qint64, double>> righe;
  for (const portfolios::Detentore& r : portfolios::elencaDetentori(101, d(2023, 10, 2), 0, 14).righe)
    righe.emplace_back(r.codPort, r.quote);
  EXPECT_EQ(righe, (std::vector<std::pair<qint64, double>>{{51, 101}, {53, -10}, {54, 30}, {55, 20}, {56, 40}}));
  // Another product's movements are not taken for this one's.
  const portfolios::ElencoDetentori altro = portfolios::elencaDetentori(102, d(2023, 12, 1), 0, 7.5);
  EXPECT_EQ(testi(portfolios::serieDetenzione(101, d(2023, 12, 1), 0, {"51", "54"}, &altro.movimenti)),
            testi(portfolios::serieDetenzione(101, d(2023, 12, 1), 0, {"51", "54"})));
  // A list stopped at a missing portfolio hands over nothing.
  cn.exec("INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, quote, quoteDopoOp) "
          "VALUES (50, 101, '2023-09-01', 100, 10, 10)");
  const portfolios::ElencoDetentori fermato = portfolios::elencaDetentori(101, d(2023, 12, 1), 0, 14);
  EXPECT_EQ(fermato.esito, portfolios::ElencoDetentori::MancaPortafoglio);
  EXPECT_FALSE(fermato.movimenti.fino.isValid());
}
