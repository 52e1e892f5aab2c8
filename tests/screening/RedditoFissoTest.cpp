// The screening of bonds: its two searches, the checks of the start button, the sort on the
// plain twins, the picking of a bond and the print.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "engine/Obbligazioni.h"
#include "engine/State.h"
#include "platform/text/Text.h"
#include "platform/report/Report.h"
#include "screening/RedditoFisso.h"
#include "shell/Preview.h"
#include "shell/State.h"
#include "tests/screening/Fixture.h"

using namespace screeningtest;
using testsupport::control;

namespace {

// Drives the bond screening window through its own controls and reads the outcome back from its
// grid, its labels and the staging table of the print. A test sets the filters by control name,
// calls avvia() and compares chiavi(), the grid's key column, with the expected products in listed
// order. An expected message box is registered before the call that raises it. The yield to
// compare with comes from tres(), which asks the engine directly and takes the answer from the
// engine's shared state, so it holds only until the next calculation.
struct RedditoFisso : Catalogo {
  QWidget* w = nullptr;
  void SetUp() override {
    Catalogo::SetUp();
    w = apri("verificaCalcolaTLX");
  }
  void avvia() { forms::call(w, "SSC_Avvia_Click"); }
  QString testo(const char* nome) { return forms::controlText(w, nome); }
  void scrivi(const char* nome, const QString& t) { forms::setControlText(w, nome, t); }
  QStringList chiavi() { return colonna(w, 2); }
  QDateEdit* data(const char* nome) { return control<QDateEdit>(w, nome); }
  double tres(qint64 key) {
    EXPECT_TRUE(engine::datiObbligazione(key, text::toDisplay(kOggi), 0));
    return engine::state().CalcoloObbligazione.tresLordo;
  }
};

TEST_F(RedditoFisso, LoadsItsListsAndDefaults) {
  shell::state().nomeUfficio = "Studio Prova";
  forms::call(w, "Form_Activate");
  EXPECT_EQ(w->windowTitle(), "BRIXO -- Studio Prova -- VERIFICA CALCOLO REDDITO FISSO");
  EXPECT_EQ(voci(w, "cbTipologia"), QStringList({"TUTTE", "Certificati", "Obbligazioni"}));
  EXPECT_EQ(voci(w, "cbTipoCoupon"), QStringList({"Fisso", "Variabile", "Zero coupon"}));
  EXPECT_EQ(voci(w, "cbValute"), QStringList({"", "EUR", "USD"}));
  EXPECT_EQ(voci(w, "cbNrCedole"), QStringList({" ", "0", "1", "2", "4"}));
  EXPECT_EQ(testo("txtLottoMinimo"), "500.000");
  // With kOggi at 13/03/2024 the default range runs from 13/05/2024 to 13/03/2027. The searches
  // below count on it to decide which maturities are in.
  EXPECT_EQ(data("dtpMeseAnnoDA")->date(), kOggi.addMonths(2));
  EXPECT_EQ(data("dtpMeseAnnoA")->date(), kOggi.addYears(3));
  EXPECT_FALSE(control<QWidget>(w, "SSC_Stampa")->isEnabled());
  EXPECT_FALSE(control<QWidget>(w, "SSC_Stop")->isEnabled());
  EXPECT_TRUE(control<QWidget>(w, "chkSeleziona_0")->isHidden());
  EXPECT_EQ(griglia(w)->Cols(), screening::kColonneTLX);
  // Column 47 is the plain twin of column 10, the yield as shown. It stays in the grid at almost
  // no width because the sort reads it.
  EXPECT_EQ(griglia(w)->TextMatrix(0, 47), "tres");
  EXPECT_LE(griglia(w)->ColWidth(47), 15);
  EXPECT_LE(griglia(w)->ColWidth(13), 15);
  EXPECT_GE(griglia(w)->ColWidth(10), 1000);
  EXPECT_EQ(griglia(w)->Rows(), 2);
  // The third coupon type forces no coupons and locks the number; another unlocks it.
  scegli(w, "cbTipoCoupon", "Zero coupon");
  EXPECT_EQ(testo("cbNrCedole"), "0");
  EXPECT_FALSE(control<QWidget>(w, "cbNrCedole")->isEnabled());
  scegli(w, "cbTipoCoupon", "Variabile");
  EXPECT_TRUE(control<QWidget>(w, "cbNrCedole")->isEnabled());
  // Unlocking does not bring back the earlier choice: the "0" forced by the third coupon type
  // stays until another number is picked.
  EXPECT_EQ(testo("cbNrCedole"), "0");
}

TEST_F(RedditoFisso, SearchByFilters) {
  avvia();
  // 304 matured (range from two months on), 305 excluded, 308 the month after the range,
  // 309 lot too large, 310 no recent value; 306 has no maturity of its own and takes the main
  // database's bond row; 307 matures on the range's last day.
  EXPECT_EQ(chiavi(), QStringList({"301", "302", "303", "306", "307", "311"}));
  EXPECT_EQ(testo("lblCont"), "Analizzati 6");
  EXPECT_TRUE(control<QWidget>(w, "SSC_Stampa")->isEnabled());
  EXPECT_FALSE(control<QWidget>(w, "SSC_Stop")->isEnabled());
  grid::FlexGrid* g = griglia(w);
  // The comma operator runs the calculation first and then copies the shared result, so later
  // calculations cannot change the figures compared below.
  const engine::CalcoloObbligazione o = (tres(301), engine::state().CalcoloObbligazione);
  EXPECT_EQ(g->TextMatrix(1, 1), "IT0000000301");
  EXPECT_EQ(g->TextMatrix(1, 3), "BTP ITALIA 2030");
  EXPECT_EQ(g->TextMatrix(1, 4), "EUR");
  EXPECT_EQ(g->TextMatrix(1, 5), "Fisso");
  EXPECT_EQ(g->TextMatrix(1, 6), "BBB");
  EXPECT_EQ(g->TextMatrix(1, 10), text::formatMoney(o.tresLordo));
  EXPECT_EQ(g->TextMatrix(1, 47), text::numberToText(o.tresLordo));
  EXPECT_EQ(g->TextMatrix(1, 18), kOggi.addYears(2).toString("dd/MM/yy"));
  // The maturity is kept twice: as a dd/MM/yy text to read and as a day number to sort on, since
  // the text would be ordered by day before month and year.
  EXPECT_EQ(g->TextMatrix(1, 37), QString::number(text::dateNumber(kOggi.addYears(2))));
  EXPECT_EQ(g->TextMatrix(1, 22), "2");
  EXPECT_EQ(g->TextMatrix(1, 23), "2,00");
  EXPECT_EQ(g->CellForeColor(1, 23), QColor(0, 64, 0));
  EXPECT_EQ(g->TextMatrix(1, 30), "0,00");
  EXPECT_EQ(g->TextMatrix(1, 33), "EUR");
  EXPECT_EQ(g->TextMatrix(1, 53), "1.000");
  EXPECT_EQ(g->TextMatrix(1, 54), "Obbligazioni");
  EXPECT_EQ(g->TextMatrix(6, 4), "USD");

  // The currency filter, then the matured bond with a range that begins this month: TRES 0.
  scegli(w, "cbValute", "USD");
  avvia();
  EXPECT_EQ(chiavi(), QStringList({"311"}));
  // The empty entry lifts the currency filter. Without this the wider date range would still list
  // dollar bonds only.
  scegli(w, "cbValute", "");
  data("dtpMeseAnnoDA")->setDate(kOggi);
  avvia();
  EXPECT_TRUE(chiavi().contains("304"));
  // Row 0 holds the headings, so the position in the key list is one less than the grid row.
  const int riga = static_cast<int>(chiavi().indexOf("304")) + 1;
  EXPECT_EQ(g->TextMatrix(riga, 10), "0,00");

  // Nothing passes: the message, one empty row, the count at 0.
  scegli(w, "cbNrCedole", "4");
  prompter->expectMsgBox("Nessun prodotto trovato!");
  avvia();
  EXPECT_EQ(chiavi(), QStringList({""}));
  EXPECT_EQ(testo("lblCont"), "Analizzati 0");
}

TEST_F(RedditoFisso, YieldBoundsAsTyped) {
  // Taken before any search, so that the bounds can be built around the bond's real yield instead
  // of a fixed figure.
  const double t = tres(301);
  ASSERT_GT(t, 0.2);
  // A lower bound just under the bond's yield lists it, one just over does not, whatever their
  // whole parts: the bounds count with their decimals.
  struct Caso {
    QString da, a;
    bool elencato;
  };
  // The margins are wider than the rounding of the text: two decimals move a bound by at most
  // 0.005 against a margin of 0.01, three by at most 0.0005 against 0.001. For a yield of 3.456
  // the lower bounds are 3.45, which lists the bond, and 3.47, which does not. Cut to whole
  // numbers both would be 3 and the second case would fail.
  const Caso casi[] = {{text::formatNumber(t - 0.01, "0.00"), "10", true},
                       {text::formatNumber(t + 0.01, "0.00"), "10", false},
                       {"0", text::formatNumber(t - 0.001, "0.000"), false},
                       {"0", text::formatNumber(t + 0.001, "0.000"), true}};
  // The text leaves 301 as the one candidate, so whether the grid is empty depends on the yield
  // bounds alone. They apply to the search by description too.
  scrivi("txtRicercaDescr", "BTP ITALIA");
  for (const Caso& c : casi) {
    scrivi("txtTresDa", c.da);
    scrivi("txtTresA", c.a);
    if (!c.elencato) prompter->expectMsgBox("Nessun prodotto trovato!");
    avvia();
    EXPECT_EQ(chiavi() == QStringList({"301"}), c.elencato) << c.da.toStdString() << " " << c.a.toStdString();
  }
  // The checks of the start button: nothing is searched after either message.
  struct Rifiuto {
    QString da, a;
    QDate meseA;
    const char* messaggio;
  };
  // In "3,6" to "3,5" the whole parts are equal and only the decimals are in the wrong order. The
  // last row has good yields but a range that ends on 12/05/2024, one day before it starts.
  const Rifiuto rifiuti[] = {{"6", "5", kOggi.addYears(3), "Intervallo Tres non corretto!"},
                             {"3,6", "3,5", kOggi.addYears(3), "Intervallo Tres non corretto!"},
                             {"abc", "5", kOggi.addYears(3), "Intervallo Tres non corretto!"},
                             {"0", "10", kOggi.addMonths(2).addDays(-1), "Durata non corretta!"}};
  for (const Rifiuto& r : rifiuti) {
    scrivi("txtTresDa", r.da);
    scrivi("txtTresA", r.a);
    data("dtpMeseAnnoA")->setDate(r.meseA);
    prompter->expectMsgBox(r.messaggio);
    avvia();
    // 301 is left over from the last accepted search, which is why the case that lists the bond
    // must stay last in the table above. An emptied grid would mean that the refusal came too
    // late.
    EXPECT_EQ(chiavi(), QStringList({"301"}));
  }
  // Equal bounds are a valid range, for yields and dates alike: the message expected is the one of
  // a search that ran and found nothing, not a refusal.
  scrivi("txtTresDa", "5");
  scrivi("txtTresA", "5");
  data("dtpMeseAnnoA")->setDate(kOggi.addMonths(2));
  prompter->expectMsgBox("Nessun prodotto trovato!");
  avvia();
}

TEST_F(RedditoFisso, SearchByDescriptionTakesItsTextLiterally) {
  struct Caso {
    QString testo;
    QStringList chiavi;
  };
  // The quote, "%" and "_" must match themselves. The last row would list every bond if its quotes
  // ended the text inside the query. The space that closes "bond d " counts as well: without it
  // the text would also fit the start of "BOND DOLLARO", letter case aside.
  const Caso casi[] = {{"d'oro 50%_", {"302"}}, {"50%", {"302"}}, {"O_A", {}}, {"bond d ", {"303"}},
                       {"x' OR '1'='1", {}}};
  for (const Caso& c : casi) {
    scrivi("txtRicercaDescr", c.testo);
    if (c.chiavi.isEmpty()) prompter->expectMsgBox("Nessun prodotto trovato!");
    avvia();
    EXPECT_EQ(chiavi(), c.chiavi.isEmpty() ? QStringList({""}) : c.chiavi) << c.testo.toStdString();
  }
  // One or two characters: the message, no search; "Stampa" becomes available all the same.
  scrivi("txtRicercaDescr", "ab");
  prompter->expectMsgBox("Inserire almeno 3 caratteri per la ricerca per stringa su descrizione");
  avvia();
  EXPECT_TRUE(control<QWidget>(w, "SSC_Stampa")->isEnabled());
}

TEST_F(RedditoFisso, StopKeepsTheBondsListed) {
  // The zero timer cannot fire until events are processed, which happens inside avvia(). The click
  // therefore arrives while the search is running, after the first bond is listed.
  QTimer::singleShot(0, w, [this] { control<QPushButton>(w, "SSC_Stop")->click(); });
  avvia();
  EXPECT_EQ(chiavi(), QStringList({"301"}));
  EXPECT_EQ(testo("lblCont"), "Analizzati 1");
  // The stop request ends with the search it interrupted: the next one lists all six bonds.
  avvia();
  EXPECT_EQ(chiavi().size(), 6);
}

TEST_F(RedditoFisso, SortsOnThePlainTwins) {
  // These two changes set 302 and 303 apart by maturity and by issue date, so the date sorts have
  // different values to put in order.
  prodotti().exec("UPDATE infoTlxMot SET datascadenza = ? WHERE key = 302", {kOggi.addYears(1)});
  prodotti().exec("UPDATE infoTlxMot SET dataEmissione = ? WHERE key = 303", {kOggi.addYears(-4)});
  avvia();
  const QStringList prima = chiavi();
  // Checks the hidden twin and not the visible text, comparing each value with the one before it.
  // Equal neighbours pass in both directions, so ties may stand in any order. The row numbers in
  // column 0 must run from 1 to 6 again after each sort.
  auto ordinato = [&](int visibile, int gemella, bool ascendente) {
    QStringList c = colonna(w, gemella);
    std::vector<double> v;
    for (const QString& s : c) v.push_back(text::parseNumber(s));
    for (size_t i = 1; i < v.size(); ++i)
      EXPECT_TRUE(ascendente ? v[i - 1] <= v[i] : v[i - 1] >= v[i]) << visibile << " " << i;
    EXPECT_EQ(colonna(w, 0), QStringList({"1", "2", "3", "4", "5", "6"}));
  };
  // Each pair is the heading clicked and the twin that must end up in order. The first click on a
  // new heading sorts up, the second on the same one sorts down.
  for (auto [visibile, gemella] : {std::pair{10, 47}, {11, 55}, {18, 37}, {17, 36}, {23, 38}}) {
    ordina(w, visibile);
    ordinato(visibile, gemella, true);
    ordina(w, visibile);
    ordinato(visibile, gemella, false);
  }
  // Column 18 was last sorted down, but other headings were clicked since, so this click starts
  // upwards again.
  ordina(w, 18);
  EXPECT_EQ(chiavi().first(), "302");  // the earliest maturity
  EXPECT_EQ(prima.size(), chiavi().size());
}

TEST_F(RedditoFisso, PrintStagesTheRowsInTheirOrder) {
  scegli(w, "cbTipologia", "Obbligazioni");
  avvia();
  ordina(w, 3);
  ordina(w, 3);  // descending on the description
  scegli(w, "cbTipologia", "TUTTE");  // the filter line reflects the controls at print time
  // Cells are overwritten by hand to show that the print takes its figures from the grid's texts
  // and not from a new search: "1.234,56" is staged as 1234.56, and "abc", which is no number, as
  // 0. The untouched "1.000" in row 3 gives 1000.
  griglia(w)->setTextMatrix(1, 19, "1.234,56");
  griglia(w)->setTextMatrix(2, 53, "abc");
  forms::call(w, "SSC_Stampa_Click");
  EXPECT_EQ(shell::state().nomeReport, "verificaCalcolaTLX");
  const db::Connection rap(shell::cnRapp2000);
  const auto righe = rap.query("SELECT * FROM verificaCalcolaTLX ORDER BY myNumRig");
  ASSERT_EQ(righe.size(), 6u);
  EXPECT_EQ(righe[0].integer("myNumRig"), 1);
  EXPECT_EQ(righe[0].text("myDenominazione"), colonna(w, 3).first());
  EXPECT_EQ(righe[0].text("myDenominazione"), "BTP ITALIA 2030");
  EXPECT_DOUBLE_EQ(righe[0].number("myCorsoSecco"), 1234.56);
  EXPECT_DOUBLE_EQ(righe[1].number("myLottoMinimo"), 0);
  EXPECT_DOUBLE_EQ(righe[2].number("myLottoMinimo"), 1000);
  EXPECT_DOUBLE_EQ(righe[0].number("myNrCed"), 2);
  EXPECT_EQ(righe[0].text("intestazione"), w->windowTitle());
  EXPECT_EQ(righe[0].text("sottotitolo"), "Tipologia: TUTTE Al: 13/03/2024 - Scadenza da: 13/05/2024 al 13/03/2027");
  EXPECT_EQ(righe[5].integer("myNumRig"), 6);
  ASSERT_NE(forms::loaded("Viewer"), nullptr);
  // The preview has to go now, otherwise the later check that a failed print opens none would find
  // this one.
  forms::unload("Viewer");
  // The report as text: the heading, the filter line and a line per bond in the grid's order.
  const auto doc = shell::preparaReport("verificaCalcolaTLX");
  ASSERT_NE(doc, nullptr);
  const QString testoReport = report::toText(*doc);
  EXPECT_TRUE(testoReport.contains("Tipologia: TUTTE Al: 13/03/2024")) << testoReport.toStdString();
  EXPECT_LT(testoReport.indexOf("BTP ITALIA 2030"), testoReport.indexOf("BOND DOLLARO"));
  EXPECT_TRUE(testoReport.contains("1.234,56"));

  // An empty grid: the first number does not convert; no preview, the staging rows kept.
  scegli(w, "cbNrCedole", "4");
  prompter->expectMsgBox("Nessun prodotto trovato!");
  avvia();
  prompter->expectMsgBox("Errore Tipo non corrispondente - in stampaGriglia()");
  forms::call(w, "SSC_Stampa_Click");
  EXPECT_EQ(forms::loaded("Viewer"), nullptr);
  // The six rows of the first print are still there, so the failure comes before the staging table
  // is emptied.
  EXPECT_EQ(rap.scalar("SELECT count(*) FROM verificaCalcolaTLX").toInt(), 6);
}

TEST_F(RedditoFisso, ListModeAndBrowseMode) {
  avvia();
  // Browse mode: no values for the pseudo-product; a bond with values opens the card.
  testsupport::clickCell(griglia(w), 1, 3);
  ASSERT_NE(forms::loaded("valoriProdotti"), nullptr);
  forms::unload("valoriProdotti");
  // The window must be closed before the personal lists open it, so that it starts in list mode
  // and not as left by browsing.
  forms::unload("verificaCalcolaTLX");

  QWidget* lp = forms::show("ListePersonali");
  auto* tipo = control<QComboBox>(lp, "cbTipoProd");
  // The product type chosen here decides which screening window the insert button opens; entry 1
  // leads to the bonds.
  tipo->setCurrentIndex(1);
  forms::setControlText(lp, "codListaMaster", "4");
  forms::call(lp, "SSC_InseriDaAnalReddFisso_Click");
  w = forms::loaded("verificaCalcolaTLX");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(testo("SSC_Rientra"), "Nascondi");
  forms::call(w, "Form_Activate");
  EXPECT_EQ(testo("txtFlagForm"), "ListePersonali");
  EXPECT_FALSE(control<QWidget>(w, "chkSeleziona_1")->isHidden());
  avvia();
  auto* lista = control<grid::FlexGrid>(lp, "gridListeDetail");
  // Row 2 is 302, as the second key of the default search. Picking it hides the window and fills
  // the first list row with the key, the position 10 and the code 4 of the master list.
  testsupport::clickCell(griglia(w), 2, 3);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(lista->TextMatrix(1, 0), "302");
  EXPECT_EQ(lista->TextMatrix(1, 1), "10");
  EXPECT_EQ(lista->TextMatrix(1, 2), "4");
  forms::call(lp, "SSC_InseriDaAnalReddFisso_Click");
  prompter->expectMsgBox(QString::fromUtf8("Prodotto selezionato già esistente in Lista Personale"));
  // The same row a second time is refused, and the window stays open so that another bond can be
  // picked.
  testsupport::clickCell(griglia(w), 2, 3);
  EXPECT_TRUE(w->isVisible());
  // Closing the personal lists unloads the screening window.
  forms::unload("ListePersonali");
  EXPECT_EQ(forms::loaded("verificaCalcolaTLX"), nullptr);
}

// Calls the functions behind the window directly. Equal days and equal yields give an empty
// message, which means accepted. In the lot box dots separate thousands and decimals are dropped,
// so "2,5" gives 2, while a text that is no number gives no value instead of 0. A heading with a
// twin is sorted by it as a number, column 10 through 47; one without, such as 3, is sorted by
// itself as text.
TEST_F(RedditoFisso, TheServiceAlone) {
  // Bounds as typed, the lot box and the plain twins.
  EXPECT_EQ(screening::leggiLimiti(kOggi, kOggi, "5", "5").messaggio, "");
  EXPECT_DOUBLE_EQ(screening::leggiLimiti(kOggi, kOggi, "3,5", "10").tresDa, 3.5);
  EXPECT_EQ(screening::leggiLimiti(kOggi, kOggi.addDays(-1), "0", "1").messaggio, "Durata non corretta!");
  EXPECT_EQ(screening::leggiLotto("1.234.567"), 1234567);
  EXPECT_EQ(screening::leggiLotto("2,5"), 2);
  EXPECT_EQ(screening::leggiLotto("abc"), std::nullopt);
  bool numerica = false;
  EXPECT_EQ(screening::colonnaOrdinamento(10, &numerica), 47);
  EXPECT_TRUE(numerica);
  EXPECT_EQ(screening::colonnaOrdinamento(3, &numerica), 3);
  EXPECT_FALSE(numerica);
  EXPECT_EQ(screening::intestazioniTLX().size(), size_t(screening::kColonneTLX));
}

}  // namespace

namespace {

TEST_F(RedditoFisso, AQueryThatCannotBeReadIsReportedWithItsNumber) {
  // Renaming the table makes the search's query fail. The error must reach the user as a message,
  // and the start button must be usable again afterwards.
  prodotti().exec("ALTER TABLE infoTlxMot RENAME TO infoTlxMotVecchia");
  prompter->expectMsgBox(testsupport::Contains("Errore 3078 - "));
  avvia();
  EXPECT_EQ(chiavi(), QStringList({""}));
  EXPECT_TRUE(control<QWidget>(w, "SSC_Avvia")->isEnabled());
}

TEST_F(RedditoFisso, ThePseudoProductHasNoValuesAndClosingStopsTheSearch) {
  avvia();
  // The click takes the product from the key cell of the row, so writing the key there is enough
  // to stand for a listed pseudo-product.
  griglia(w)->setTextMatrix(1, 2, "3000000");
  prompter->expectMsgBox("Non esistono valori per il prodotto selezionato!");
  testsupport::clickCell(griglia(w), 1, 3);
  // "Indici Cedole" shows the reference rates view, which the window unloads with itself.
  forms::call(w, "cmdVediEuribor_Click");
  ASSERT_NE(forms::loaded("IndiciCedole"), nullptr);
  // Queued before avvia(), the close request is served in the middle of the search, which must end
  // before its window goes away.
  QTimer::singleShot(0, w, [this] { testsupport::closeBox(w); });
  testsupport::paceDue();
  avvia();
  // Deferred deletions are carried out only when their events are delivered, so they are delivered
  // here by hand. From this point w may no longer be used.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(forms::loaded("verificaCalcolaTLX"), nullptr);
  EXPECT_EQ(forms::loaded("IndiciCedole"), nullptr);
}

// The prefix keeps GoogleTest from running this unless disabled tests are asked for. Without the
// environment variable the wait is 0 and the window closes at once.
TEST_F(RedditoFisso, DISABLED_Vetrina) {
  forms::unload("verificaCalcolaTLX");
  QWidget* hub = forms::show("TabelleGen");
  forms::call(hub, "SSC_verificaTLX_Click");
  w = forms::loaded("verificaCalcolaTLX");
  ASSERT_NE(w, nullptr);
  avvia();
  QTest::qWait(qEnvironmentVariableIntValue("BRIXO_VETRINA_MS"));
}

}  // namespace
