/*
 * Checks the product search from two sides: through the picker's controls and by calling the query
 * and listing functions directly. A picker test sets scope, filters and text, runs the search
 * button's handler, then reads the grid, labels and messages. The same button has two jobs: after
 * a listing it filters the rows already in the grid, and clearing the grid turns it back into a
 * database search. Expected messages must be queued before the click that raises them. The stop
 * request lives in the shared engine state, so tests also check that it returns to 0.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "engine/State.h"
#include "platform/forms/Entry.h"
#include "products/search/Ricerca.h"
#include "tests/search/Fixture.h"

using namespace searchtest;
using testsupport::control;

namespace {

// Ends in a blank, and the texts added to it start with one, so the full message has two blanks in
// a row.
const QString kNessuno = "Non ci sono Prodotti memorizzati in archivio ";

// One search and its expected outcome. With attese empty and messaggio empty, the search must find
// nothing and also stay silent, as for the stale product found by description.
struct Caso {
  const char* nome;
  QString testo;
  // True presses optFind_1 to search by description; false leaves the picker on its ISIN search.
  bool perDescrizione;
  int ambito;                // cbScelta
  QString tipo, gestore, categoria;  // "" for no filter
  QStringList attese;        // keys listed, in order
  QString messaggio;         // "" for none
};

TEST_F(Ricerca, QueryMatrixByFiltersScopeAndText) {
  const QString corto = "Inserire almeno 3 caratteri di ricerca!";
  // The number of codes changes how an ISIN text is compared. With type 3 alone, 0000000 matches
  // anywhere in the ISIN; with type 3 and manager 2 the text must be the whole ISIN, so 0000000102
  // finds nothing. Product 105 fits several of these filters but is excluded, so it must never
  // appear.
  const std::vector<Caso> casi = {
      {"KEY= lists the key whatever the scope and filters", "KEY=103", false, 2, "3", "", "", {"103"}, ""},
      {"KEY= of a personal product comes from the main database", "KEY=3000001", false, 3, "", "", "", {"3000001"}, ""},
      {"a KEY= rest that is no key finds nothing", "KEY=1; DROP", false, 3, "", "", "", {},
       kNessuno + " con cod. ISIN pari a \"KEY=1; DROP\""},
      {"small letters are no key search", "key=103", true, 3, "", "", "", {},
       kNessuno + " con la Denominazione \"key=103\""},
      {"empty text, personal scope: every personal product", "", false, 2, "", "", "", {"3000001"}, ""},
      {"empty text, TUTTI: valued, not excluded, not stale", "", false, 3, "", "", "",
       {"101", "102", "103", "106", "107", "108"}, ""},
      {"two letters alone are refused", "FI", true, 3, "", "", "", {}, corto},
      {"two letters with a type are refused", "FI", true, 3, "3", "", "", {}, corto},
      {"two letters with a category are refused", "FI", true, 3, "", "", "4", {}, corto},
      {"two letters with a manager run", "FI", true, 3, "", "2", "", {"102", "106"}, ""},
      {"two letters with two codes run", "FI", true, 3, "11", "", "5", {"103", "106"}, ""},
      {"type and ISIN text: contains", "0000000", false, 3, "3", "", "", {"101", "102", "107", "108"}, ""},
      {"type, manager and ISIN text: equal", "IT0000000102", false, 3, "3", "2", "", {"102"}, ""},
      {"type, manager and an ISIN piece: nothing", "0000000102", false, 3, "3", "2", "", {},
       kNessuno + " con cod. ISIN pari a \"0000000102\""},
      {"manager, category and text: all three", "FIX", true, 3, "", "2", "5", {"102", "106"}, ""},
      {"a stale product is listed by an ISIN text", "IT0000000104", false, 3, "", "", "", {"104"}, ""},
      {"a stale product is not listed when valued", "VECCHIA", true, 3, "", "", "", {},
       ""},
      {"% in the text stands for itself", "50%", true, 3, "", "", "", {"107"}, ""},
      {"automatic scope leaves personal products out", "PLUS", true, 1, "", "", "", {"107", "108"}, ""},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    forms::unload("Fondi");
    // Runs any pending deletion of the old window now, so that the next case starts on a new
    // picker. filtro depends on this, because it toggles boxes that must start ticked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ambito(c.ambito);
    if (c.perDescrizione) premi("optFind_1");
    if (!c.tipo.isEmpty()) filtro(0, c.tipo);
    if (!c.gestore.isEmpty()) filtro(1, c.gestore);
    if (!c.categoria.isEmpty()) filtro(2, c.categoria);
    scrivi("txtRicerca", c.testo);
    // Queued only when the case has a message, so an unexpected one is not covered by a leftover
    // from an earlier case.
    if (!c.messaggio.isEmpty()) prompter->expectMsgBox(c.messaggio);
    forms::call(picker(), "SSC_Ricerca_Click");
    EXPECT_EQ(chiavi(), c.attese);
    // Checked inside the loop as well as in TearDown, so that a message that never came is
    // reported under the name of its own case.
    EXPECT_EQ(prompter->pending(), 0);
  }
}

TEST_F(Ricerca, ListingFillsTheGridAndSwitchesToGridSearch) {
  ambito(3);
  premi("optFind_1");
  scrivi("txtRicerca", "BOND");
  forms::call(picker(), "SSC_Ricerca_Click");
  grid::FlexGrid* g = griglia();
  // Stops the test if the keys differ, since the cells compared below assume that 103 is in row 1.
  ASSERT_EQ(chiavi(), QStringList({"103", "106"}));
  // The date of the last value: the fixture's series end three days ago and hold weekdays only.
  QDate ultimoValore = oggi().addDays(-3);
  while (ultimoValore.dayOfWeek() >= Qt::Saturday) ultimoValore = ultimoValore.addDays(-1);
  // Column 0 is the row number; the key appears twice, in column 1 and again in column 10.
  const QStringList riga = {"1", "103", ultimoValore.toString("dd/MM/yy"), "IT0001234567", "BOND FIX 2030", "EUR",
                            "Gestore Beta", "Obbligazionari", "Obbligazioni", " ", "103"};
  for (int c = 0; c < 11; ++c) EXPECT_EQ(g->TextMatrix(1, c), riga[c]) << c;
  EXPECT_EQ(g->TextMatrix(0, 2), "Data U. V.");
  EXPECT_EQ(etichetta("lblFondiCont"), "Prodotti trovati n.ro  2 per \"BOND\"");
  EXPECT_EQ(etichetta("SSC_Ricerca"), "Ricerca In Griglia");
  EXPECT_TRUE(control<QPushButton>(picker(), "SSC_Ricerca")->isEnabled());
  // The search ended by itself: there is nothing left to stop.
  EXPECT_FALSE(control<QPushButton>(picker(), "SSC_Stop")->isEnabled());
  // "Pulisci Griglia" goes back to a database search and keeps the text.
  premi("SS_Pulisci");
  EXPECT_EQ(etichetta("SSC_Ricerca"), "Ricerca");
  EXPECT_EQ(etichetta("txtRicerca"), "BOND");
  EXPECT_EQ(etichetta("txtNrUltimi"), "200");
  EXPECT_EQ(chiavi(), QStringList());
}

// A maker product without any value is passed over; the products after it are listed.
TEST_F(Ricerca, AProductWithoutValuesIsPassedOverAndTheRestListed) {
  // Only the values are removed. The product itself stays in its table, so the search can still
  // come across it and has to step over it.
  prodotti().exec("DELETE FROM ValoriProdotti WHERE key = 102");
  for (bool ultimi : {false, true}) {
    SCOPED_TRACE(ultimi ? "Ultimi" : "Tutti");
    forms::unload("Fondi");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The newest-products option belongs to scope 1; scope 3 disables it, so each pass needs its
    // own scope.
    ambito(ultimi ? 1 : 3);
    if (ultimi) {
      premi("optScelta_1");
      scrivi("txtNrUltimi", "200");
    }
    forms::call(picker(), "SSC_Ricerca_Click");
    // The two modes list in opposite orders: highest key first for the newest products, lowest
    // first for the full list.
    EXPECT_EQ(chiavi(), ultimi ? QStringList({"108", "107", "106", "103", "101"})
                               : QStringList({"101", "103", "106", "107", "108"}));
    EXPECT_FALSE(control<QPushButton>(picker(), "SSC_Stop")->isEnabled());
  }
}

TEST_F(Ricerca, GridFilterNarrowsTheRowsListed) {
  ambito(3);
  premi("optFind_1");
  // A manager alone is enough to search with an empty text. Manager 2 has six products in the
  // catalogue, and the excluded 105 is left out, which gives five.
  filtro(1, "2");
  forms::call(picker(), "SSC_Ricerca_Click");
  ASSERT_EQ(chiavi(), QStringList({"101", "102", "106", "107", "108"}));
  scrivi("txtRicerca", "FIX");
  forms::call(picker(), "SSC_Ricerca_Click");
  EXPECT_EQ(chiavi(), QStringList({"102", "106"}));
  // Rows are numbered again after filtering: 106 was the third row and is now the second.
  EXPECT_EQ(griglia()->TextMatrix(2, 0), "2");
  // The grid filter ignores case, and it works on the rows left by the previous filter: of 102 and
  // 106, only 106 contains BOND.
  scrivi("txtRicerca", "bond");
  forms::call(picker(), "SSC_Ricerca_Click");
  EXPECT_EQ(chiavi(), QStringList({"106"}));
  EXPECT_EQ(etichetta("lblFondiCont"), "Prodotti trovati n.ro  1 per \"TUTTI + FIX + bond\"");
  // A text that the search takes (with a manager) but under three characters: the filter
  // refuses it and the rows stay.
  prompter->expectMsgBox("Inserire almeno 3 caratteri di ricerca!");
  scrivi("txtRicerca", "BO");
  forms::call(picker(), "SSC_Ricerca_Click");
  EXPECT_EQ(chiavi(), QStringList({"106"}));
  EXPECT_FALSE(control<QPushButton>(picker(), "SSC_Stop")->isEnabled());
}

TEST_F(Ricerca, FilterThatMatchesNothingEmptiesTheGrid) {
  ambito(3);
  // Run with an empty text, so the summary starts as TUTTI and the filter text is appended to it.
  forms::call(picker(), "SSC_Ricerca_Click");
  premi("optFind_1");
  scrivi("txtRicerca", "ZZZ");
  forms::call(picker(), "SSC_Ricerca_Click");
  EXPECT_EQ(chiavi(), QStringList());
  EXPECT_EQ(etichetta("lblFondiCont"), "Prodotti trovati n.ro  0 per \"TUTTI + ZZZ\"");
}

TEST_F(Ricerca, UltimiListsTheNewestAutomaticProducts) {
  ambito(1);
  premi("optScelta_1");
  EXPECT_TRUE(control<QLineEdit>(picker(), "txtNrUltimi")->isEnabled());
  scrivi("txtNrUltimi", "2");
  forms::call(picker(), "SSC_Ricerca_Click");
  EXPECT_EQ(chiavi(), QStringList({"108", "107"}));
  EXPECT_EQ(etichetta("lblFondiCont"), "Prodotti trovati n.ro  2 per \"TUTTI\"");
  EXPECT_EQ(etichetta("SSC_Ricerca"), "Ricerca In Griglia");
  // Without this the button would still be in grid mode, and the next click would filter the two
  // rows instead of querying again.
  premi("SS_Pulisci");
  premi("optScelta_1");
  scrivi("txtNrUltimi", "0");
  forms::call(picker(), "SSC_Ricerca_Click");
  // A count of 0 still lists one product, the newest.
  EXPECT_EQ(chiavi(), QStringList({"108"}));
  // Another scope disables "Ultimi" and selects "Tutti".
  ambito(3);
  EXPECT_TRUE(control<QRadioButton>(picker(), "optScelta_0")->isChecked());
  EXPECT_FALSE(control<QRadioButton>(picker(), "optScelta_1")->isEnabled());
}

TEST_F(Ricerca, ProductsInUseIgnoreCodesAndPersonalKeys) {
  ambito(0);
  // Both products in use are of type 3, so a filter on type 11 would empty the list if this scope
  // applied it.
  filtro(0, "11");
  forms::call(picker(), "SSC_Ricerca_Click");
  // 101 comes from a movement and from AssetElementi but is listed once; 102 comes from
  // AssetElementi alone. The personal product also has a movement and is left out. The order is by
  // key, although 102 was inserted first.
  EXPECT_EQ(chiavi(), QStringList({"101", "102"}));
  EXPECT_EQ(griglia()->TextMatrix(1, 2), oggi().addDays(-3).toString("dd/MM/yy"));
  // Every click lists again; a text narrows by ISIN.
  scrivi("txtRicerca", "0102");
  forms::call(picker(), "SSC_Ricerca_Click");
  EXPECT_EQ(chiavi(), QStringList({"102"}));
  // Both sources have to be emptied: with either one left, 101 would still count as in use.
  principale().exec("DELETE FROM ProdottiMovimenti");
  principale().exec("DELETE FROM AssetElementi");
  prompter->expectMsgBox("Non esistono prodotti Utilizzati");
  forms::call(picker(), "SSC_Ricerca_Click");
  EXPECT_EQ(chiavi(), QStringList());
}

TEST_F(Ricerca, ThousandRowsQuestion) {
  {
    db::Connection cn = prodotti();
    // One transaction for all the inserts, so that the rows are not committed one at a time.
    db::Transaction tx(cn);
    // 1001 products is the smallest number that goes over the limit of 1000 and brings up the
    // question.
    for (int k = 1; k <= 1001; ++k)
    {
      // The number is padded to nine digits, so k = 1 gives IT9000000001 with key 5001. The IT9
      // prefix is shared with no catalogue product, so the search below finds just these rows.
      cn.exec("INSERT INTO Prodotti (key, isin, descr, valuta, tipo) VALUES (?, ?, ?, 'EUR', 3)",
              {5000 + k, QString("IT9%1").arg(k, 9, 10, QChar('0')), QString("MASSA %1").arg(k)});
      cn.exec("INSERT INTO ValoriProdotti (data, valore, key) VALUES (?, 1, ?)", {oggi().addDays(-400), 5000 + k});
    }
    tx.commit();
  }
  ambito(3);
  scrivi("txtRicerca", "IT9");
  // Answering No brings a second message with advice. Both are queued here, in the order in which
  // they appear.
  prompter->expectMsgBox("I record da caricare superano i 1000\rPotrebbero occorrere anche alcuni minuti\rContinuare?",
                         ui::vbNo);
  prompter->expectMsgBox("Si consiglia di restringere il campo di ricerca");
  forms::call(picker(), "SSC_Ricerca_Click");
  EXPECT_EQ(chiavi(), QStringList());
  // Nothing was listed, so the button stays a database search and the next click queries again.
  EXPECT_EQ(etichetta("SSC_Ricerca"), "Ricerca");
  // "Ultimi" under 1,000 asks nothing.
  ambito(1);
  premi("optScelta_1");
  scrivi("txtNrUltimi", "3");
  scrivi("txtRicerca", "");
  forms::call(picker(), "SSC_Ricerca_Click");
  // The added keys, 5001 to 6001, are higher than these but must not count among the newest
  // products.
  EXPECT_EQ(chiavi(), QStringList({"108", "107", "106"}));
}

TEST_F(Ricerca, StopBetweenRowsKeepsTheRowsAndTheNextClickFilters) {
  ambito(3);
  int righe = 0;
  // Stop pressed as the listing lets events run after its second row (the pace of events made
  // due before each row).
  QTimer t;
  // An interval of 0 makes the timer fire whenever the listing lets events run, so the rows are
  // counted as they arrive.
  t.setInterval(0);
  QObject::connect(&t, &QTimer::timeout, [&] {
    righe = static_cast<int>(chiavi().size());
    if (righe >= 2) {
      premi("SSC_Stop");
      t.stop();
    }
    testsupport::paceDue();
  });
  t.start();
  // Makes the first pause due before the search starts; after that the timer renews it at every
  // tick.
  testsupport::paceDue();
  forms::call(picker(), "SSC_Ricerca_Click");
  t.stop();
  EXPECT_EQ(chiavi(), QStringList({"101", "102"}));
  EXPECT_EQ(etichetta("lblFondiCont"), "Prodotti trovati n.ro  2 per \"TUTTI\"");
  EXPECT_EQ(engine::state().stopRicerca, 0);
  EXPECT_EQ(etichetta("SSC_Ricerca"), "Ricerca In Griglia");
  // Stop after the list is complete changes nothing.
  premi("SSC_Stop");
  // A request left standing here would end the next search before it had listed anything.
  EXPECT_EQ(engine::state().stopRicerca, 0);
  premi("optFind_1");
  scrivi("txtRicerca", "FIX");
  forms::call(picker(), "SSC_Ricerca_Click");
  // 103 and 106 also contain FIX, but the listing was stopped before them. Finding only 102 shows
  // that the click filtered the grid and did not query the database.
  EXPECT_EQ(chiavi(), QStringList({"102"}));
}

// A Stop that the value search takes while a row is valued still ends the listing.
TEST_F(Ricerca, StopTakenByTheValueSearchEndsTheListing) {
  products::Criteri c;
  c.ambito = products::Ambito::Tutti;
  c.dataInVita = oggi().addDays(-60);
  const std::vector<products::RigaProdotto> righe = products::esegui(products::interrogazione(c));
  // Eight rows come back here, while the picker lists six for this scope with an empty text, so
  // the query alone does not decide what is listed.
  ASSERT_EQ(righe.size(), 8u);
  // Keeps its own record of the request, because the value search sets stopRicerca back to 0 and
  // the listing could no longer see it there.
  bool richiesto = false;
  // Posted before the listing: it runs inside the first valuation, which lets events run.
  QTimer::singleShot(0, [&] {
    engine::state().stopRicerca = -1;
    richiesto = true;
  });
  products::Ascoltatore a;
  // Left empty so that the listing lets no events run by itself; the timer can then fire only
  // during a valuation.
  a.eventi = [] {};
  a.fermato = [&] { return richiesto || engine::state().stopRicerca == -1; };
  QStringList scritte;
  a.scrivi = [&](const products::RigaElencata& r) { scritte << r.celle[1]; };
  a.progresso = [](int) {};
  // Starts at -1 so that the 0 expected below proves the listing wrote the count.
  int n = -1;
  EXPECT_EQ(products::elenca(righe, c, oggi(), a, &n), products::Fine::Stop);
  EXPECT_TRUE(richiesto);
  EXPECT_EQ(engine::state().stopRicerca, 0);  // the value search took the request
  EXPECT_EQ(n, 0);
  // The stop came while the first row was being valued, so not even that row may be written.
  EXPECT_TRUE(scritte.isEmpty());
}

TEST_F(Ricerca, QueryTextIsBoundAndEscaped) {
  products::Criteri c;
  c.testo = "A_%\\'";
  c.perDescrizione = true;
  const products::Interrogazione q = products::interrogazione(c);
  EXPECT_EQ(q.where, "descr LIKE ? ESCAPE '\\'");
  // The wildcard characters and the backslash each get a backslash in front, while the quote stays
  // as it is because the text is a bound parameter. A percent sign at each end makes the match a
  // contains.
  EXPECT_EQ(q.parametri, QVariantList({"%A\\_\\%\\\\'%"}));
  // With fTrova the leading percent sign goes away, so the text must match from the start: ABCD
  // finds ABCDE but not XABCD.
  c.fTrova = true;
  c.testo = "ABCD";
  EXPECT_EQ(products::interrogazione(c).parametri, QVariantList({"ABCD%"}));
  EXPECT_EQ(products::aggiornaRiepilogo("", "ABC"), "ABC");
  EXPECT_EQ(products::aggiornaRiepilogo("ABC", "DEF"), "ABC + DEF");
  // A blank text does not extend the summary: it discards what was gathered and starts again from
  // TUTTI.
  EXPECT_EQ(products::aggiornaRiepilogo("ABC + DEF", "  "), "TUTTI");
}

TEST_F(Ricerca, SearchBoxTypesCapitalsByTheKeyRule) {
  auto* box = control<QLineEdit>(picker(), "txtRicerca");
  testsupport::typeInto(box, "key=a_b");
  // Letters are raised to capitals and the underscore becomes a question mark as the text is
  // typed.
  EXPECT_EQ(box->text(), "KEY=A?B");
  auto* ultimi = control<QLineEdit>(picker(), "txtNrUltimi");
  // The box is enabled by hand because a disabled one would ignore the keys; letters among the
  // digits are then dropped.
  ultimi->setEnabled(true);
  ultimi->clear();
  testsupport::typeInto(ultimi, "1a2");
  EXPECT_EQ(ultimi->text(), "12");
}

TEST_F(Ricerca, FiltersClearedBySelectAllAndByP) {
  filtro(1, "2");
  forms::setControlText(picker(), "txtGestore", "Gestore Alfa");
  premi("chkSelTipoTUTTI_1");  // ticked again
  EXPECT_EQ(etichetta("codGestore"), "");
  EXPECT_EQ(etichetta("txtGestore"), "");
  EXPECT_FALSE(control<QLineEdit>(picker(), "txtGestore")->isEnabled());
  premi("chkSelTipoTUTTI_1");
  EXPECT_TRUE(control<QLineEdit>(picker(), "txtGestore")->isEnabled());
  // The chosen type is also kept in the shell state, so the clear button has to empty it there as
  // well as in the box.
  shell::state().codTipoScelto = "3";
  shell::state().descrTipoScelto = "Fondi comuni";
  filtro(0, "3");
  premi("cmdPulisciTipo");
  EXPECT_EQ(etichetta("codTipo"), "");
  EXPECT_EQ(shell::state().codTipoScelto, "");
}

TEST_F(Ricerca, CaptionClickTogglesSelectAllAndDeleteIsDropped) {
  const struct {
    const char *caption, *box, *tutti;
  } filtri[] = {{"lbTipo", "txtTipo", "chkSelTipoTUTTI_0"},
                {"lbGestore", "txtGestore", "chkSelTipoTUTTI_1"},
                {"lbCategoria", "txtCategoria", "chkSelTipoTUTTI_2"}};
  for (const auto& f : filtri) {
    SCOPED_TRACE(f.caption);
    auto* caption = control<QLabel>(picker(), f.caption);
    auto* tutti = control<QCheckBox>(picker(), f.tutti);
    auto* box = control<QLineEdit>(picker(), f.box);
    ASSERT_TRUE(tutti->isChecked());
    QTest::mouseClick(caption, Qt::LeftButton);
    EXPECT_FALSE(tutti->isChecked());
    EXPECT_TRUE(box->isEnabled());
    box->setText("Gestore Alfa");
    // With the cursor at the start, a working Delete key would remove the G, so an unchanged text
    // shows that the key was dropped.
    box->setCursorPosition(0);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->text(), "Gestore Alfa");
    QTest::mouseClick(caption, Qt::LeftButton);
    EXPECT_TRUE(tutti->isChecked());
    EXPECT_FALSE(box->isEnabled());
    // Ticking the box again also clears the name typed while the filter was open.
    EXPECT_EQ(box->text(), "");
  }
}

}  // namespace

namespace {

// Not run by ctest: the picker opened from the hub's "Ricerca Prodotti" after a search of every
// product, for a screenshot.
TEST_F(Ricerca, DISABLED_Vetrina) {
  forms::call(hub(), "SSCommand4_Click");
  QWidget* f = forms::loaded("Fondi");
  // Stops here if the hub did not bring the window up, since the screenshot needs it visible.
  ASSERT_TRUE(f && f->isVisible());
  premi("SSC_Ricerca");
  vetrina();
}

}  // namespace
