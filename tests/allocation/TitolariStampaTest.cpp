// The holders panel of the asset-allocation view (holders with their three newest profiles, a
// profile opened read-only) and the proposal print's staging rows and report.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "allocation/StampaAsset.h"
#include "allocation/forms/PannelloTitolari.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/Report.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/State.h"
#include "tests/allocation/ProfiliStandIn.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using allocation::PannelloTitolari;
using allocationtest::ProfiliFinto;
using testsupport::clickCell;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

// Client 1 holds portfolio 10 with four profiles, client 40000 with one, client 3 (a past
// holder) with none.
struct Titolari : allocationtest::Ufficio {
  // Keys of the profiles the panel should show, named after their year. The 2010 one is not kept,
  // since client 1 has three newer profiles.
  qint64 k2013 = 0, k2012 = 0, k2011 = 0, kUnico = 0;
  Titolari() {
    nome(1, "Rossi", "Mario");
    // A code above 32767 would not survive a signed 16-bit integer on its way to the grid or the
    // profile form.
    nome(40000, "Bianchi", "Anna");
    nome(3, "Verdi", "Luca");
    portafoglio(10, "Rossi Mario - Dossier");
    // The numbers after the client are the share, the kind of holder (1 Intestatario, 2
    // Cointestatario, 3 Delegato) and the kinship (0 none, 1 Coniuge), then the start and end
    // dates. Client 40000 is inserted first but must be listed last.
    titolare(10, 40000, 50, 2, 1, QDate(2016, 3, 1));
    titolare(10, 1, 50, 1, 0, QDate(2015, 1, 2));
    titolare(10, 3, 0, 3, 0, QDate(2015, 1, 2), QDate(2018, 6, 30));
    // The profiles are written in the order 2010, 2011, 2013, 2012, so sorting by key instead of
    // by date would put 2012 before 2013.
    profilo(1, {2010, 3, 10});
    k2011 = profilo(1, {2011, 4, 1});
    k2013 = profilo(1, {2013, 2, 1}, {2013, 2, 4});
    k2012 = profilo(1, {2012, 5, 2});
    kUnico = profilo(40000, {2014, 9, 9});
  }
};

QStringList riga(grid::FlexGrid* g, int r, int da, int a) {
  QStringList t;
  for (int c = da; c <= a; ++c) t << g->TextMatrix(r, c);
  return t;
}

// Closes the modal profile form once it shows, keeping what it was opened with.
struct AlProfilo {
  QString chiamante, key, codNom, data, tag;
  QStringList chiamate;
  bool modale = false;
  // Must be constructed before the click and outlive it: the zero timer is queued here, fires in
  // the event loop that runs during the click, and writes through this. If no profile form is open
  // by then, the fields stay empty and modale stays false.
  AlProfilo() {
    QTimer::singleShot(0, [this] {
      if (ProfiliFinto* p = ProfiliFinto::aperto()) {
        chiamante = p->chiamanteAlCaricamento;
        key = p->codProfilo->text();
        codNom = p->txtCodNom->text();
        data = forms::controlText(p, "dtpData");
        tag = p->dtpData->property("Tag").toString();
        chiamate = p->chiamate;
        modale = p->windowModality() == Qt::ApplicationModal;
        // Everything needed has been copied by now; closing the form ends its modal state and lets
        // the click return.
        p->close();
      }
    });
  }
};

}  // namespace

TEST(PannelloTitolari, HoldersWithTheirThreeNewestProfiles) {
  Titolari u;
  ScriptedPrompter p;
  QWidget host;
  auto* l = new QVBoxLayout(&host);
  auto* pannello = new PannelloTitolari(&host);
  l->addWidget(pannello);
  host.show();
  EXPECT_TRUE(pannello->isHidden());

  pannello->cmdInfoAgg_Click(10, nullptr);
  EXPECT_FALSE(pannello->isHidden());
  auto* g = control<grid::FlexGrid>(&host, "gridNomi");
  // One heading row and three holders.
  ASSERT_EQ(g->Rows(), 4);
  // Ten columns for the holder (0 to 9) and four for each of three profiles: 10 + 3 * 4 = 22.
  EXPECT_EQ(g->Cols(), 22);
  EXPECT_EQ(riga(g, 1, 0, 9), (QStringList{"1", "Rossi Mario", "50", "Intestatario", "", "02/01/2015", "", "1", "1", "0"}));
  // Each group holds key, date, S or N for signed, and the date of signature, a single blank when
  // unsigned. The groups run 2013, 2012, 2011, and the profile of 2010 finds no place.
  EXPECT_EQ(riga(g, 1, 10, 21),
            (QStringList{QString::number(u.k2013), "01/02/2013", "S", "04/02/2013", QString::number(u.k2012),
                         "02/05/2012", "N", " ", QString::number(u.k2011), "01/04/2011", "N", " "}));
  // A holder whose period ended on 30/06/2018 is still listed.
  EXPECT_EQ(riga(g, 2, 1, 7), (QStringList{"Verdi Luca", "0", "Delegato", "", "02/01/2015", "30/06/2018", "3"}));
  // Without a profile the whole group is empty text, not the "N" and blank of an unsigned one.
  EXPECT_EQ(riga(g, 2, 10, 13), (QStringList{"", "", "", ""}));
  EXPECT_EQ(riga(g, 3, 1, 4), (QStringList{"Bianchi Anna", "50", "Cointestatario", "Coniuge"}));
  EXPECT_EQ(riga(g, 3, 10, 11), (QStringList{QString::number(u.kUnico), "09/09/2014"}));
  EXPECT_EQ(forms::controlText(&host, "lblNomiCont"), "Nominativi collegati al portafogli 'Rossi Mario - Dossier' : n.ro 3");

  // The print names the holders in the grid's order.
  EXPECT_EQ(allocation::testoNominativi(pannello->nominativi()),
            "Rossi Mario, Intestatario al 50%\nVerdi Luca, Delegato al 0%\nBianchi Anna, Cointestatario al 50%\n");

  control<QPushButton>(&host, "SSC_Nascondi")->click();
  EXPECT_TRUE(pannello->isHidden());
  EXPECT_EQ(g->Rows(), 4);  // hiding keeps the rows
}

TEST(PannelloTitolari, AClickOpensTheProfileReadOnly) {
  Titolari u;
  ScriptedPrompter p;
  QWidget host;
  auto* pannello = new PannelloTitolari(&host);
  host.show();
  pannello->mettiNomi(10);
  auto* g = control<grid::FlexGrid>(&host, "gridNomi");
  {
    AlProfilo al;
    // Groups start at columns 10, 14 and 18, so column 16 belongs to the second one, the profile
    // of 2012.
    clickCell(g, 1, 16);  // the second newest profile
    EXPECT_EQ(al.chiamante, "AssetProfili");
    EXPECT_EQ(al.key, QString::number(u.k2012));
    EXPECT_EQ(al.codNom, "1");
    EXPECT_EQ(al.data, "02/05/2012");
    // The form's date box carries the opening date in its Tag as well as in its text.
    EXPECT_EQ(al.tag, "02/05/2012");
    EXPECT_EQ(al.chiamate, QStringList{"ricerca_e_mostra"});
    EXPECT_TRUE(al.modale);
  }
  // The closed form is destroyed by a deferred delete, which does not run by itself between these
  // blocks. Flushing it here keeps ProfiliFinto::aperto() from finding the first form during the
  // second click.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  {
    AlProfilo al;
    clickCell(g, 3, 2);  // any cell up to 13: the newest
    EXPECT_EQ(al.key, QString::number(u.kUnico));
    EXPECT_EQ(al.codNom, "40000");
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the closed form unloaded
  // Nothing to open: a missing profile, a holder without profiles, "Nr.".
  for (auto [r, c] : {std::pair{3, 15}, {3, 19}, {2, 5}, {1, 0}}) {
    // Client 40000 has one profile, so columns 15 and 19 fall in its empty second and third
    // groups.
    clickCell(g, r, c);
    EXPECT_FALSE(ProfiliFinto::aperto()) << r << "," << c;
  }
}

TEST(PannelloTitolari, WithoutHoldersOrPortfolio) {
  Titolari u;
  u.portafoglio(11, "Vuoto");
  ScriptedPrompter p;
  QWidget host;
  auto* pannello = new PannelloTitolari(&host);
  host.show();
  pannello->cmdInfoAgg_Click(11, nullptr);
  EXPECT_FALSE(pannello->isHidden());
  EXPECT_EQ(forms::controlText(&host, "lblNomiCont"), "Non ci sono nomi memorizzati per il portafogli selezionato!");
  // The heading and one empty row: the row count does not tell how many holders there are,
  // nominativi() does.
  EXPECT_EQ(control<grid::FlexGrid>(&host, "gridNomi")->Rows(), 2);
  EXPECT_TRUE(pannello->nominativi().empty());

  pannello->azzera();
  EXPECT_TRUE(pannello->isHidden());
  // The answer has to be scripted before the call that shows the box.
  p.expectMsgBox("Selezionare prima un Portafoglio!");
  // Code 0 means no portfolio chosen: the message appears and the panel stays hidden.
  pannello->cmdInfoAgg_Click(0, nullptr);
  EXPECT_TRUE(pannello->isHidden());
}

// ---- the proposal print ---------------------------------------------------------------------

TEST(StampaAsset, LiquidityAfterTheOperations) {
  struct Caso {
    double acquisti, vendite;
    const char* testo;
    double importo;
  };
  // The amount is the difference without its sign, and the text tells the direction: 1500 - 1000
  // leaves 500 available, 1000 - 200 needs 800. Equal totals take the "necessaria" text with 0.
  // The two blanks ending the other text belong to it.
  for (const Caso& c : {Caso{1000, 1000, "Liquidità necessaria", 0}, Caso{1000, 1500, "Liq. disponibile dopo op.  ", 500},
                        Caso{1000, 200, "Liquidità necessaria", 800}, Caso{0, 0, "Liquidità necessaria", 0}}) {
    const allocation::Liquidita l = allocation::liquiditaDopoOperazioni(c.acquisti, c.vendite);
    EXPECT_EQ(l.testo, QString::fromUtf8(c.testo)) << c.acquisti << "/" << c.vendite;
    EXPECT_DOUBLE_EQ(l.importo, c.importo);
  }
  EXPECT_EQ(allocation::notaTestataStampa("Ridurre il rischio"),
            "Le modifiche suggerite derivano dalle seguenti considerazioni: \n\nRidurre il rischio");
  // A note of blanks only comes back unchanged, without the introductory sentence.
  EXPECT_EQ(allocation::notaTestataStampa("   "), "   ");
  EXPECT_EQ(allocation::testoNominativi({}), "");
}

TEST(StampaAsset, StagingRowsOfAStoredProposal) {
  Titolari u;
  db::Connection cn = u.cn();
  cn.exec("UPDATE Consulenti SET NotaAsset = 'Nota di fondo', firma = 'Dott. Bianchi' WHERE cod = 1");
  cn.exec("INSERT INTO Asset (key, codPort, dataProposta, Descrizione, note) VALUES (5, 10, '2020-03-02', 'Riequilibrio', "
          "'Troppa liquidità')");
  // Volatility 3.456 and value 1100.555 are the same for each element and have one decimal too
  // many, so that the rounding shows.
  auto elemento = [&](int nProg, double quote, double importo, double ctv, double var, const QString& note = {}) {
    cn.exec("INSERT INTO AssetElementi (keyTestata, codPort, nProg, codProd, quote, importo, note, volatilita, "
            "valorePrec, CTVPrec, variazionePrec, REGPrec) VALUES (5, 10, ?, 0, ?, ?, ?, 3.456, 1100.555, ?, ?, 2.5)",
            {nProg, quote, importo, note, ctv, var});
  };
  // Inserted before nProg 1, so the staging rows must follow nProg and not the order of insertion.
  elemento(2, -10, -1500, 1000, 100);  // a sale
  elemento(1, 0, 1000, 0, 0, "Nuovo");  // a purchase of a product not held
  elemento(3, 12.345678, 0, 200, -50);  // units only: a purchase adding 0
  allocation::riempiStampaAsset(5, "1", "Rossi Mario, Intestatario al 100%\n", "logo.bmp");
  const db::Connection rapp(shell::cnRapp2000);
  // By rowid, the order in which the rows were written.
  const auto righe = rapp.query("SELECT * FROM stampaAsset ORDER BY rowid");
  ASSERT_EQ(righe.size(), 3u);
  QStringList flag;
  for (const db::Row& r : righe) flag << r.text("flag") + " " + r.text("numRec");
  // Purchases and sales are numbered separately, though their rows stay mixed in nProg order.
  EXPECT_EQ(flag, (QStringList{"Acquisti 1)", "Vendite 1)", "Acquisti 2)"}));
  const db::Row& primo = righe[0];
  EXPECT_EQ(primo.text("portafoglio"), "Rossi Mario - Dossier");
  EXPECT_EQ(primo.text("dataprop"), "02/03/2020");
  EXPECT_EQ(primo.text("assetDescr"), "Riequilibrio");
  EXPECT_EQ(primo.text("NoteTestata"), QString::fromUtf8("Le modifiche suggerite derivano dalle seguenti considerazioni: \n\nTroppa liquidità"));
  EXPECT_EQ(primo.text("nominativi"), "Rossi Mario, Intestatario al 100%\n");
  EXPECT_EQ(primo.text("noteriga"), "Nuovo");
  EXPECT_DOUBLE_EQ(primo.number("varPerc"), 0);  // no capital before the proposal
  // Amounts are rounded to two decimals: 1100.555 becomes 1100.56.
  EXPECT_DOUBLE_EQ(primo.number("valAttuale"), 1100.56);
  EXPECT_DOUBLE_EQ(primo.number("vol"), 3.46);
  EXPECT_EQ(primo.text("Firma"), "Dott. Bianchi");
  EXPECT_EQ(primo.text("NotaPiePagina"), "Nota di fondo");
  EXPECT_EQ(primo.text("pathLogo"), "logo.bmp");
  // The change over the capital before the proposal: 100 / 1000 is 10 %, and in the next row -50 /
  // 200 is -25 %.
  EXPECT_DOUBLE_EQ(righe[1].number("varPerc"), 10);
  EXPECT_DOUBLE_EQ(righe[2].number("varPerc"), -25);
  // Units keep four decimals: 12.345678 becomes 12.3457.
  EXPECT_DOUBLE_EQ(righe[2].number("quote"), 12.3457);
  for (const db::Row& r : righe) {
    // The totals are repeated on each row. Purchases are 1000 + 0, sales 1500 without their sign,
    // which leaves 500 available.
    EXPECT_DOUBLE_EQ(r.number("totAcquisti"), 1000);
    EXPECT_DOUBLE_EQ(r.number("totVendite"), 1500);
    EXPECT_EQ(r.text("testoTotLiquidita"), "Liq. disponibile dopo op.  ");
    EXPECT_DOUBLE_EQ(r.number("totLiquidita"), 500);
  }

  // The report lays the rows out.
  const QString testo =
      report::toText(report::build(QString(BRIXO_SOURCE_DIR) + "/reports/RPTBRIXO/cryAsset.rpt", rapp));
  EXPECT_TRUE(testo.contains("Vendite  1)")) << testo.toStdString();
  EXPECT_TRUE(testo.contains("Liq. disponibile dopo op.")) << testo.toStdString();

  // A proposal without elements, an advisor without a row: the table is left empty.
  cn.exec("INSERT INTO Asset (key, codPort, dataProposta, Descrizione, note) VALUES (6, 10, '2020-03-02', 'Vuota', '  ')");
  // The three rows of proposal 5 must go as well: each filling starts from an empty table.
  allocation::riempiStampaAsset(6, "99", "", "");
  EXPECT_EQ(rapp.scalar("SELECT count(*) FROM stampaAsset").toInt(), 0);
}
