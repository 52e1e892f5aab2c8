// The asset-allocation view with its holders panel, its proposal print and its "Vai a" popup,
// driven through the control names.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/Databases.h"
#include "shell/State.h"
#include "tests/allocation/ProfiliStandIn.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using allocationtest::ProfiliFinto;
using testsupport::control;

namespace {

// Portfolio 10 held by Rossi Mario (60 %, four profiles) and Bianchi Anna (40 %, one), with the
// proposal "Riequilibrio" of 02/03/2020: two purchases and a sale of 1.500,00 against
// 1.000,00 of purchases.
struct VistaTitolari : ::testing::Test {
  // Both helpers exist before SetUp runs and are destroyed only after TearDown has unloaded the
  // forms.
  allocationtest::Ufficio u;
  testsupport::ScriptedPrompter p;
  // Keys returned by the insertions in SetUp; the tests compare them with the key cells of the
  // holders' grid.
  qint64 k2010 = 0, k2011 = 0, k2012 = 0, k2013 = 0, kAnna = 0;
  QWidget* f = nullptr;

  // All rows are written before the form is shown, so whatever it reads while loading is already
  // there.
  void SetUp() override {
    u.nome(1, "Rossi", "Mario");
    u.nome(2, "Bianchi", "Anna");
    u.portafoglio(10, "Rossi Mario - Dossier");
    u.titolare(10, 1, 60);
    // Rossi keeps the default role and is expected as "Intestatario"; the two extra arguments make
    // Bianchi a "Cointestatario".
    u.titolare(10, 2, 40, 2, 1);
    // The profiles of Rossi are entered out of date order: 2011 goes in last but is the third
    // newest, so a list ordered by key instead of by date would fail.
    k2010 = u.profilo(1, {2010, 3, 10});
    k2012 = u.profilo(1, {2012, 5, 2});
    // The only profile given a second date; the grid is expected to mark it with "S" in column 12,
    // beside its key and date in 10 and 11.
    k2013 = u.profilo(1, {2013, 2, 1}, {2013, 2, 4});
    k2011 = u.profilo(1, {2011, 4, 1});
    kAnna = u.profilo(2, {2014, 9, 9});
    db::Connection cn = u.cn();
    // The NULL note is expected in the print as a single blank, the signature as it stands.
    cn.exec("UPDATE Consulenti SET NotaAsset = NULL, firma = 'Dott. Bianchi' WHERE cod = 1");
    cn.exec("INSERT INTO Asset (key, codPort, dataProposta, dataAccettazione, liquidita, Descrizione, note, flagFirma, "
            "dataEsecuzione) VALUES (5, 10, '2020-03-02', '01/01/1899', 9999, 'Riequilibrio', '', 0, '01/01/1899')");
    // The sign tells a purchase from a sale. The last element has no amount and only positive
    // units: it still prints as a purchase but adds nothing to the liquidity.
    const std::tuple<int, double, double, int> elementi[] = {{10, 0, 1000, 0}, {20, -10, -1500, 1}, {30, 12.5, 0, 1}};
    for (const auto& [nProg, quote, importo, modo] : elementi)
      cn.exec("INSERT INTO AssetElementi (keyTestata, codPort, nProg, codProd, quote, importo, note, flagAcqVend) "
              "VALUES (5, 10, ?, 0, ?, ?, '', ?)",
              {nProg, quote, importo, modo});
    f = forms::show("AssetAllocation");
    QApplication::processEvents();
  }
  // Forms are found by name across the whole program, so one left open here would make
  // forms::loaded answer for the next test.
  void TearDown() override { forms::unloadAll(); }

  // Kept out of SetUp so that each test can first check the view with no portfolio chosen.
  void consegna() { allocationtest::consegnaPortafoglio(f, 10, "Rossi Mario - Dossier"); }
  grid::FlexGrid* nomi() const { return control<grid::FlexGrid>(f, "gridNomi"); }
  QWidget* pannello() const { return control<QWidget>(f, "fraInfoAggiuntive"); }
};

TEST_F(VistaTitolari, NominativiShowsTheHoldersAndOpensAProfileReadOnly) {
  EXPECT_TRUE(pannello()->isHidden());
  // The box must be announced before the click, because click() runs the handler before it
  // returns.
  p.expectMsgBox("Selezionare prima un Portafoglio!");
  control<QPushButton>(f, "cmdInfoAgg")->click();
  EXPECT_TRUE(pannello()->isHidden());

  consegna();
  control<QPushButton>(f, "cmdInfoAgg")->click();
  EXPECT_FALSE(pannello()->isHidden());
  // The heading row plus one row for each of the two holders.
  ASSERT_EQ(nomi()->Rows(), 3);
  QStringList rossi;
  // Each profile takes four columns, newest first: key and date sit in 10 and 11, then 14 and 15,
  // then 18 and 19.
  for (int c : {1, 2, 3, 10, 11, 14, 15, 18, 19}) rossi << nomi()->TextMatrix(1, c);
  EXPECT_EQ(rossi, (QStringList{"Rossi Mario", "60", "Intestatario", QString::number(k2013), "01/02/2013",
                                QString::number(k2012), "02/05/2012", QString::number(k2011), "01/04/2011"}));
  EXPECT_EQ(nomi()->TextMatrix(1, 12), "S");
  EXPECT_EQ(nomi()->TextMatrix(2, 1), "Bianchi Anna");
  // Bianchi has one profile, so the key cell of a second one stays empty.
  EXPECT_EQ(nomi()->TextMatrix(2, 14), "");
  EXPECT_EQ(forms::controlText(f, "lblNomiCont"), "Nominativi collegati al portafogli 'Rossi Mario - Dossier' : n.ro 2");

  // A click on the third newest profile opens it in the profile form, modal and read-only.
  QString chiamante, chiave;
  bool modale = false;
  // Queued before the click because the modal form keeps control inside clickCell. The timer fires
  // in the form's own event loop, copies what is needed and closes it; without the close the click
  // would not return. If no form is open nothing is copied and the expectations below fail.
  QTimer::singleShot(0, [&] {
    if (ProfiliFinto* pf = ProfiliFinto::aperto()) {
      chiamante = pf->chiamanteAlCaricamento;
      chiave = pf->codProfilo->text();
      modale = pf->windowModality() == Qt::ApplicationModal;
      pf->close();
    }
  });
  // Column 19 is the date cell of the third profile, whose key stands in column 18.
  testsupport::clickCell(nomi(), 1, 19);
  EXPECT_EQ(chiamante, "AssetProfili");
  EXPECT_EQ(chiave, QString::number(k2011));
  EXPECT_TRUE(modale);

  // "Nascondi" keeps the rows; the view's full reset empties and hides the panel.
  control<QPushButton>(f, "SSC_Nascondi")->click();
  EXPECT_TRUE(pannello()->isHidden());
  EXPECT_EQ(nomi()->Rows(), 3);
  control<QPushButton>(f, "cmdInfoAgg")->click();
  control<QPushButton>(f, "cmdPulisci")->click();
  EXPECT_TRUE(pannello()->isHidden());
  // A cleared grid keeps its heading and one blank row, hence 2 and not 1.
  EXPECT_EQ(nomi()->Rows(), 2);
  EXPECT_EQ(nomi()->TextMatrix(1, 1), "");
  EXPECT_EQ(forms::controlText(f, "lblNomiCont"), "");
}

// Follows the print from the selection of a proposal to the staged rows, then prints again after
// the amounts have changed.
TEST_F(VistaTitolari, StampaFillsTheStagingTableOfTheSelectedProposal) {
  consegna();
  auto* stampa = control<QPushButton>(f, "SSC_Stampa");
  EXPECT_FALSE(stampa->isEnabled());
  // Row 1 is the one proposal of the portfolio; selecting it enables the print button.
  testsupport::clickCell(control<grid::FlexGrid>(f, "flxTestata"), 1, 3);
  ASSERT_TRUE(stampa->isEnabled());
  stampa->click();

  EXPECT_EQ(shell::state().nomeReport, "StampaAsset");
  EXPECT_TRUE(forms::loaded("Viewer"));
  // The rowid order is the order of writing, which the numbering checked below depends on.
  const auto righe = db::Connection(shell::cnRapp2000).query("SELECT * FROM stampaAsset ORDER BY rowid");
  ASSERT_EQ(righe.size(), 3u);
  QStringList flag;
  for (const db::Row& r : righe) flag << r.text("flag") + " " + r.text("numRec");
  // Purchases and sales are numbered separately: elements 10, 20 and 30 give purchase 1, sale 1
  // and purchase 2.
  EXPECT_EQ(flag, (QStringList{"Acquisti 1)", "Vendite 1)", "Acquisti 2)"}));
  // The heading data is repeated on each staged row, so it is checked on all three.
  for (const db::Row& r : righe) {
    EXPECT_EQ(r.text("nominativi"), "Rossi Mario, Intestatario al 60%\nBianchi Anna, Cointestatario al 40%\n");
    EXPECT_EQ(r.text("portafoglio"), "Rossi Mario - Dossier");
    EXPECT_EQ(r.text("Firma"), "Dott. Bianchi");
    EXPECT_EQ(r.text("NotaPiePagina"), " ");
    EXPECT_EQ(r.text("NoteTestata"), "");
    EXPECT_EQ(r.text("testoTotLiquidita"), "Liq. disponibile dopo op.  ");
    EXPECT_DOUBLE_EQ(r.number("totLiquidita"), 500);  // the proposal's own 9.999 plays no part
  }
  // The holders were read again for the print, the panel left hidden.
  EXPECT_EQ(nomi()->Rows(), 3);
  EXPECT_TRUE(pannello()->isHidden());

  // Purchases above the sales: the liquidity needed.
  u.cn().exec("UPDATE AssetElementi SET importo = -200 WHERE nProg = 20");
  // The proposal is still selected, so no new click on the grid is needed. The count stays at 3
  // because the rows of the first print are replaced, not added to.
  stampa->click();
  const auto dopo = db::Connection(shell::cnRapp2000).query("SELECT * FROM stampaAsset ORDER BY rowid");
  ASSERT_EQ(dopo.size(), 3u);
  EXPECT_EQ(dopo[0].text("testoTotLiquidita"), QString::fromUtf8("Liquidità necessaria"));
  // 1.000 of purchases less 200 of sales; the shortfall is given as a positive figure and the
  // wording tells the direction.
  EXPECT_DOUBLE_EQ(dopo[0].number("totLiquidita"), 800);
}

TEST_F(VistaTitolari, RightPressOpensVaiAOnlyWithAPortfolio) {
  const char* controlli[] = {"flxTestata", "flxElementi", "Frame1", "fraElementi", "fraInseriModifica"};
  // Presses the right button on the named control. A grid receives its mouse events through its
  // viewport, so the press goes there; the form itself is not a child control and is taken from f.
  auto premi = [&](const QString& nome) {
    QWidget* w = nome == "AssetAllocation" ? f : control<QWidget>(f, nome);
    if (auto* g = qobject_cast<grid::FlexGrid*>(w)) w = g->viewport();
    QTest::mousePress(w, Qt::RightButton, {}, QPoint(5, 5));
  };
  for (const char* c : controlli) premi(c);
  premi("AssetAllocation");
  EXPECT_FALSE(forms::loaded("scepop"));

  consegna();
  QStringList tutti{"AssetAllocation"};
  for (const char* c : controlli) tutti << c;
  for (const QString& c : tutti) {
    // The popup of the previous control is removed first, otherwise it would satisfy the check for
    // this one.
    forms::unload("scepop");
    premi(c);
    QWidget* popup = forms::loaded("scepop");
    ASSERT_TRUE(popup) << c.toStdString();
    EXPECT_EQ(popup->property("Tag").toString(), "9");
    // The popup carries the code of the portfolio handed over, 10.
    EXPECT_EQ(forms::controlText(popup, "numero"), "10");
  }
  forms::unload("scepop");
  // The same spot with the left button must leave the popup closed.
  QTest::mousePress(control<grid::FlexGrid>(f, "flxTestata")->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(forms::loaded("scepop"));
}

}  // namespace
