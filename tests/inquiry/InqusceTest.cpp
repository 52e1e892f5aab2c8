// The portfolio inquiry: the initials and dates of the selection, the lists' conditions, the
// "Mostra" choice, the figures of a row, the sorts, the "Totale" tab and the menu.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabWidget>

#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "portfolios/Inquiry.h"
#include "shell/MenuNavigazione.h"
#include "shell/Oggi.h"
#include "shell/State.h"
#include "tests/inquiry/Fixture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace inqtest;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

const char* const kNessuno = "Non ci sono portafogli con criterio dato";
// The day the inquiry opens on: after every figure of the office.
const QDate kOggi(2025, 3, 14);

// Purchase on 20/10/2023, valued on 01/01/2024 (73 days) at 10,00 a unit: REG = gain x 500 / 10.000.
void datiOfficio(sample::Ufficio& u) {
  // The arguments after the date are amount, units, units held and amount again. Fund 103 is worth
  // 10, so 1005 units make 10.050: a gain of 50 on 10.000, and 50 x 500 / 10.000 = 2,5. The other
  // three give 3,5, -0,6 and -0,4, chosen to fall on and around the rounding limits.
  const auto mov = sample::movimento;
  const std::pair<int, double> reg[] = {{31, 1005}, {32, 1007}, {33, 998.8}, {34, 999.2}};
  for (const auto& [cod, quote] : reg) u.movimento(mov(cod, 103, d(2023, 10, 20), 10000, quote, quote, 10000));
  u.movimento(mov(35, 103, d(2023, 10, 20), -100, -10, -10, -100));  // a negative holding
  u.valoreGlobale(37, d(2023, 6, 1), 500);
  // The latest value of 37 is a zero that follows a positive one, so the plain list and the "Ult.
  // Val. Glob. > 0" list must show different figures for it.
  u.valoreGlobale(37, d(2023, 12, 1), 0);
  u.valoreGlobale(38, d(2024, 6, 1), 800);  // after the valuation date: still the last one
  u.movimentoCassa(38, d(2023, 5, 5), 1000);
  u.movimentoCassa(38, kOggi.addDays(30), 5);  // after today: not the last
  // "Totale" portfolios: capital 10.000, charges -150, products 4.000.
  u.movimentoCassa(41, d(2023, 2, 1), 10000);
  u.movimentoCassa(41, d(2023, 3, 1), -150, 1);
  u.movimento(mov(41, 103, d(2023, 4, 3), 4000, 400, 400, 4000));
  // Two amounts that each show as 0,00 but add up to 0,008, which would show as 0,01: they tell a
  // total of the shown figures from a total of the stored ones.
  u.movimentoCassa(42, d(2023, 2, 1), 0.004);
  u.movimentoCassa(43, d(2023, 2, 1), 0.004);
}

// `u` is declared first, so the databases are already open when the constructor body writes
// through cn(). On the way out it is destroyed last, and its destructor unloads the windows.
struct Inquiry : ::testing::Test {
  Ufficio u{datiOfficio};
  ScriptedPrompter p;
  QWidget* f = nullptr;

  // Writes 25 portfolios, the total every "/ 25" caption expects: 11 here, 2 opened on special
  // dates, 8 "R" and 4 "T". Adding one changes those captions and perhaps the lists of titles. The
  // window is shown last, after the lists' rows are stored and today is set, because the valuation
  // date starts at today.
  Inquiry() {
    u.cn().exec("INSERT INTO Consulenti (cod, nome, seque) VALUES (2, 'Bianchi', 20)");
    u.cn().exec("INSERT OR REPLACE INTO Banche (codBanca, Descr, abi, seque) VALUES (1, 'Banca Popolare', '05034', 10)");
    u.cn().exec("INSERT OR REPLACE INTO Banche (codBanca, Descr, seque) VALUES (2, 'Cassa', 20)");
    int cod = 1;
    // Mixed case, a digit and a leading space, to try the comparison of initials. Codes run from 1
    // to 11.
    for (const char* t : {"Alfa", "beta", "Cedro", "delta", "Erba", "fiume", "Gatto", "Mela", "Zucca", "9 Nove", " Spazio"}) {
      sample::Scheda s = scheda(cod++, t);
      s.tipoGestione = 1;
      u.portafoglio(s);
    }
    // The one portfolio that differs in state, advisor, bank and typology, so each list's
    // condition can be seen to pick it alone among the three titles in "A".
    sample::Scheda a = scheda(12, "Aperto Primo");
    a.datapertura = d(2020, 3, 5);
    a.stato = 2;
    a.consuTitolare = 2;
    a.bancaIst = 2;
    a.tipologia = 3;
    a.dataStato = d(2021, 4, 6);
    a.oggetto = "Dossier titoli";
    u.portafoglio(a);
    sample::Scheda b = scheda(13, "Aperto Secondo");
    // Earlier than the default opening date, 02/01/2015, while "Aperto Primo" is later: sorting by
    // date therefore gives another order than sorting by title.
    b.datapertura = d(2005, 1, 1);
    u.portafoglio(b);
    // 36 gets no movements and no values at all: it is the portfolio both "> 0" choices must leave
    // out.
    for (int c = 31; c <= 38; ++c) u.portafoglio(scheda(c, "R" + QString::number(c)));
    for (int c = 41; c <= 44; ++c) {
      sample::Scheda s = scheda(c, "T" + QString::number(c));
      // 9 is a typology without a description, expected as "Non definito"; 44 differs in the kind
      // of management and must stay out of the "Totale" list.
      s.tipologia = c == 42 ? 9 : 2;
      s.tipoGestione = c == 44 ? 1 : 2;
      u.portafoglio(s);
    }
    shell::impostaOggi(kOggi);
    f = forms::show("inqusce");
  }

  QString testo(const char* nome) const { return forms::controlText(f, nome); }
  void iniziali(const QString& da, const QString& a) {
    forms::setControlText(f, "listnopa", da);
    forms::setControlText(f, "listnoar", a);
  }
  // The tab is chosen before the click because the search fills the grid of the current one: 0 for
  // gridListaPort, 1 for gridListaPortLiq. The window opens on 1, so a test of the main list can't
  // skip this step.
  void cerca(int tab = 0) {
    control<QTabWidget>(f, "SSTab1")->setCurrentIndex(tab);
    premi(f, "ric");
  }
  // After a search that finds nothing this holds one empty string, not zero items, since the grid
  // keeps an empty row.
  QStringList titoli() const { return colonna(f, "gridListaPort", 2); }
  QString cella(int r, int c) const { return griglia(f, "gridListaPort")->TextMatrix(r, c); }
  // Grid row of a title, counting the header as row 0. A title not in the list gives -1 + 1 = 0,
  // so cella() would then read the heading.
  int riga(const QString& titolo) const { return static_cast<int>(titoli().indexOf(titolo)) + 1; }
};

}  // namespace

TEST_F(Inquiry, LoadsOnTheTotaleTabWithTheFiltersAtTheirFirstItems) {
  EXPECT_EQ(control<QTabWidget>(f, "SSTab1")->currentIndex(), 1);
  EXPECT_EQ(f->windowTitle(), "BRIXO -- Studio Prova -- PORTAFOGLI: Inquiry portafogli");
  EXPECT_EQ(testo("codPort"), "0");
  auto* banche = control<QComboBox>(f, "cbBanche");
  ASSERT_EQ(banche->count(), 3);
  EXPECT_EQ(banche->itemText(0), "TUTTE");
  EXPECT_EQ(banche->itemText(1), "Banca Popolare - ABI 05034");
  EXPECT_EQ(banche->itemText(2), "Cassa");  // no ABI
  EXPECT_EQ(control<QComboBox>(f, "cbConsTitolare")->itemText(2), "Bianchi");
  EXPECT_EQ(control<QComboBox>(f, "cbMostra")->currentText(), "TUTTI");
  EXPECT_TRUE(control<QCheckBox>(f, "tuttap")->isChecked());
  // The opening dates stay hidden as long as "tuttap" is ticked. isVisibleTo() asks about the
  // control within the window, whether or not the window itself is on screen.
  EXPECT_FALSE(control<QWidget>(f, "dtpDataDA")->isVisibleTo(f));
  EXPECT_EQ(testo("dtpDataDA"), "01/07/2010");
  EXPECT_EQ(testo("dtpDataA"), "01/07/2010");
  EXPECT_EQ(testo("dtpDataValorizzazione"), "14/03/2025");
  // Before any search the grid already has its header and one empty row.
  EXPECT_EQ(griglia(f, "gridListaPort")->Rows(), 2);
  EXPECT_EQ(testo("lbTotLiquidita"), "0,00");
}

TEST_F(Inquiry, InitialsCompareTheTitlesFirstCharacterWithBothEnds) {
  struct Caso {
    const char* da;
    const char* a;
    QStringList titoli;
  };
  // Case is ignored. With an empty start all titles that begin with a letter are listed, even
  // those past the "M" given as the end; "9 Nove" and " Spazio" are out, leaving 23. "CA" drops
  // "Cedro" because the single character "C" comes before "CA", while "fiume" stays since only its
  // "f" is compared with "F".
  const Caso casi[] = {
      {"", "M", {"Alfa", "Aperto Primo", "Aperto Secondo", "beta", "Cedro", "delta", "Erba", "fiume", "Gatto", "Mela",
                 "R31", "R32", "R33", "R34", "R35", "R36", "R37", "R38", "T41", "T42", "T43", "T44", "Zucca"}},
      {"C", "F", {"Cedro", "delta", "Erba", "fiume"}},
      {"CA", "F", {"delta", "Erba", "fiume"}},
      {"1", "9", {"9 Nove"}},
      {"Z", "", {"Zucca"}},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(std::string(k.da) + ".." + k.a);
    iniziali(k.da, k.a);
    cerca();
    EXPECT_EQ(titoli(), k.titoli);
    EXPECT_EQ(colonna(f, "gridListaPort", 0).first(), "1");
    EXPECT_EQ(testo("lblPortCont"), "Portafogli trovati nr. " + QString::number(k.titoli.size()) + " / 25");
  }
  // Nothing in the range: the message, the header and one empty row.
  iniziali("K", "L");
  // The expected box is queued before the click, as the search raises it while the click is still
  // running.
  p.expectMsgBox(kNessuno);
  cerca();
  EXPECT_EQ(griglia(f, "gridListaPort")->Rows(), 2);
  EXPECT_EQ(cella(1, 2), "");
}

TEST_F(Inquiry, TypedInitialsBecomeTheCharacter32CodesLower) {
  auto* box = control<QLineEdit>(f, "listnopa");
  box->clear();
  // Subtracting 32 turns "c" (99) into "C" (67) and "z" into "Z", but also "_" (95) into "?" (63).
  // The digit "1" (49) is left alone.
  testsupport::typeInto(box, "c_z1");
  EXPECT_EQ(box->text(), "C?Z1");
}

TEST_F(Inquiry, OpeningDatesIncludeBothEnds) {
  auto* tutte = control<QCheckBox>(f, "tuttap");
  tutte->click();
  EXPECT_TRUE(control<QWidget>(f, "dtpDataDA")->isVisibleTo(f));
  iniziali("A", "A");
  // Both ends equal the opening date of "Aperto Primo", so it is found only if neither bound is
  // strict.
  forms::setControlText(f, "dtpDataDA", "05/03/2020");
  forms::setControlText(f, "dtpDataA", "05/03/2020");
  cerca();
  EXPECT_EQ(titoli(), QStringList{"Aperto Primo"});
  // Again exactly on a boundary: "Aperto Secondo" was opened on this very day.
  forms::setControlText(f, "dtpDataDA", "01/01/2005");
  cerca();
  EXPECT_EQ(titoli(), QStringList({"Alfa", "Aperto Primo", "Aperto Secondo"}));
  // "Data": by opening date.
  control<QAbstractButton>(f, "sele_2")->click();
  cerca();
  EXPECT_EQ(titoli(), QStringList({"Aperto Secondo", "Alfa", "Aperto Primo"}));
  // "da" after "a": nothing.
  forms::setControlText(f, "dtpDataDA", "06/03/2020");
  forms::setControlText(f, "dtpDataA", "05/03/2020");
  p.expectMsgBox(kNessuno);
  cerca();
  tutte->click();
  EXPECT_FALSE(control<QWidget>(f, "dtpDataDA")->isVisibleTo(f));
}

// Setting a list's text does not alter the search; its LostFocus handler does. Each list is
// therefore reset and its handler called before the next one is tried. Otherwise the old condition
// would still select "Aperto Primo" and the following check would prove nothing.
TEST_F(Inquiry, AListsConditionIsTakenWhenTheFocusLeavesIt) {
  iniziali("A", "A");
  forms::setControlText(f, "cbStato", "Estinto");
  cerca();  // not yet taken
  EXPECT_EQ(titoli().size(), 3);
  forms::call(f, "cbStato_LostFocus");
  cerca();
  EXPECT_EQ(titoli(), QStringList{"Aperto Primo"});
  forms::setControlText(f, "cbStato", "TUTTI");
  forms::call(f, "cbStato_LostFocus");
  forms::setControlText(f, "cbConsTitolare", "Bianchi");
  forms::call(f, "cbConsTitolare_LostFocus");
  cerca();
  EXPECT_EQ(titoli(), QStringList{"Aperto Primo"});
  forms::setControlText(f, "cbConsTitolare", "TUTTI");
  forms::call(f, "cbConsTitolare_LostFocus");
  forms::setControlText(f, "cbBanche", "Cassa");
  forms::call(f, "cbBanche_LostFocus");
  cerca();
  EXPECT_EQ(titoli(), QStringList{"Aperto Primo"});
  forms::setControlText(f, "cbBanche", "TUTTE");
  forms::call(f, "cbBanche_LostFocus");
  forms::setControlText(f, "cbTipologie", "Dinamico");
  forms::call(f, "cbTipologie_LostFocus");
  cerca();
  EXPECT_EQ(titoli(), QStringList{"Aperto Primo"});
}

TEST_F(Inquiry, ARowShowsTheLatestFiguresWithTheirKeys) {
  iniziali("A", "A");
  cerca();
  const int r = riga("Aperto Primo");
  EXPECT_EQ(cella(r, 1), "12");
  EXPECT_EQ(cella(r, 3), "05/03/20");
  EXPECT_EQ(cella(r, 4), "Dinamico");
  // Empty because there is no global value; a stored value of zero shows "0,00" instead, as for
  // R37.
  EXPECT_EQ(cella(r, 5), "");
  EXPECT_EQ(cella(r, 10), "0,00");
  EXPECT_EQ(cella(r, 11), "0,00");
  EXPECT_EQ(cella(r, 12), "Estinto");
  EXPECT_EQ(cella(r, 13), "06/04/21");
  EXPECT_EQ(cella(r, 14), "Dossier titoli");
  // The sort key behind column 3: days counted from 30/12/1899, so 05/03/2020 is 43895. The text
  // in column 3 starts with the day and would not sort in time order.
  EXPECT_EQ(cella(r, 15), QString::number(QDate(1899, 12, 30).daysTo(d(2020, 3, 5))));
  EXPECT_EQ(cella(r, 16), "0");
  EXPECT_EQ(cella(r, 17), "");
  // The opening date with a four-digit year, the form in which a row click later hands it on.
  EXPECT_EQ(cella(r, 22), "05/03/2020");

  // A global value after the valuation date is the last; a cash movement after today is not.
  iniziali("R", "R");
  // Set before the only global value of R38, to show that this date does not limit which one is
  // the last.
  forms::setControlText(f, "dtpDataValorizzazione", "01/01/2024");
  cerca();
  const int q = riga("R38");
  EXPECT_EQ(cella(q, 5), "800,00");
  EXPECT_EQ(cella(q, 6), "01/06/24");
  // The plain number behind column 5, without separators or decimals.
  EXPECT_EQ(cella(q, 19), "800");
  EXPECT_EQ(cella(q, 8), "1.000,00");
  EXPECT_EQ(cella(q, 9), "05/05/23");
  EXPECT_EQ(cella(q, 17), QString::number(QDate(1899, 12, 30).daysTo(d(2023, 5, 5))));
}

TEST_F(Inquiry, RegIsAWholeNumberHalvesToEvenColouredBySign) {
  iniziali("R", "R");
  forms::setControlText(f, "dtpDataValorizzazione", "01/01/2024");
  cerca();
  struct Caso {
    const char* titolo;
    const char* valore;
    const char* reg;  // 2.5, 3.5, -0.6, -0.4
    bool rosso;
  };
  // Halves go to the even neighbour: 2,5 gives 2 where ordinary rounding would give 3, and 3,5
  // gives 4. The colour follows the rounded figure, so R34, with a loss of 8, shows 0,00 without a
  // minus sign and is not red.
  const Caso casi[] = {{"R31", "10.050,00", "2,00", false},
                       {"R32", "10.070,00", "4,00", false},
                       {"R33", "9.988,00", "-1,00", true},
                       {"R34", "9.992,00", "0,00", false}};
  auto* g = griglia(f, "gridListaPort");
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.titolo);
    const int r = riga(k.titolo);
    EXPECT_EQ(cella(r, 10), k.valore);
    EXPECT_EQ(cella(r, 11), k.reg);
    EXPECT_EQ(g->CellForeColor(r, 11), k.rosso ? QColor(255, 0, 0) : QColor(0, 64, 0));
  }
}

TEST_F(Inquiry, MostraLeavesOutByGlobalValueOrProductsValue) {
  iniziali("R", "R");
  forms::setControlText(f, "dtpDataValorizzazione", "01/01/2024");
  // Despite its caption this choice keeps every value other than zero. R36, R37 and R38 hold no
  // products and drop out.
  forms::setControlText(f, "cbMostra", "Val. Anal. > 0");
  cerca();
  EXPECT_EQ(titoli(), QStringList({"R31", "R32", "R33", "R34", "R35"}));  // -100 listed, 0 not
  EXPECT_EQ(cella(riga("R35"), 10), "-100,00");
  EXPECT_EQ(testo("lblPortCont"), "Portafogli trovati nr. 5 / 25");

  forms::setControlText(f, "cbMostra", "Ult. Val. Glob. > 0");
  cerca();
  EXPECT_EQ(titoli(), QStringList({"R37", "R38"}));
  // With this choice the zero of 01/12/2023 is passed over and the earlier 500 is shown with its
  // own date; back on "TUTTI" the same cell reads 0,00.
  EXPECT_EQ(cella(1, 5), "500,00");  // the latest positive one
  EXPECT_EQ(cella(1, 6), "01/06/23");

  forms::setControlText(f, "cbMostra", "TUTTI");
  cerca();
  EXPECT_EQ(cella(riga("R37"), 5), "0,00");
}

TEST_F(Inquiry, AHeadingSortsOnItsKeyAndAgainDescending) {
  iniziali("A", "A");
  cerca();
  auto* g = griglia(f, "gridListaPort");
  auto* testata = g->horizontalHeader();
  // Emitting the header's signal stands in for a mouse click on the heading.
  emit testata->sectionClicked(3);  // "Data ap." on the day numbers
  EXPECT_EQ(titoli(), QStringList({"Aperto Secondo", "Alfa", "Aperto Primo"}));
  // The grid's Tag holds the column sorted on, here key column 15 and not the clicked 3. After the
  // descending sort it is "0".
  EXPECT_EQ(g->property("Tag").toString(), "15");
  emit testata->sectionClicked(3);
  EXPECT_EQ(titoli(), QStringList({"Aperto Primo", "Alfa", "Aperto Secondo"}));
  EXPECT_EQ(g->property("Tag").toString(), "0");
  // Row numbers are not carried along with the rows: they still run from 1 after sorting.
  EXPECT_EQ(colonna(f, "gridListaPort", 0), QStringList({"1", "2", "3"}));
  // This column has no separate key, so the Tag is the clicked column itself.
  emit testata->sectionClicked(12);  // "Stato", as text
  EXPECT_EQ(titoli().first(), "Aperto Primo");  // "Estinto" before "In Vita"
  EXPECT_EQ(g->property("Tag").toString(), "12");
}

TEST_F(Inquiry, ARowClickHandsThePortfolioToVaiA) {
  iniziali("A", "A");
  cerca();
  const int r = riga("Aperto Primo");
  // The click must fill three places: the window's own codPort, the shared shell state and the
  // popup's "numero".
  testsupport::clickCell(griglia(f, "gridListaPort"), r, 2);
  EXPECT_EQ(testo("codPort"), "12");
  const shell::ShellState& s = shell::state();
  EXPECT_EQ(s.codPortScelto, "12");
  EXPECT_EQ(s.titoloPortScelto, "Aperto Primo");
  EXPECT_EQ(s.valoreRitorno, "05/03/2020");
  QWidget* popup = forms::loaded("scepop");
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->property("Tag").toString(), "6");
  EXPECT_EQ(forms::controlText(popup, "numero"), "12");
  // Unloaded, with its events run, so that the check below can only find a popup opened by the
  // right button.
  forms::unload("scepop");
  eventi();
  // The right button opens it again for the portfolio last clicked.
  forms::call(f, "gridListaPort_MouseDown", {static_cast<int>(Qt::RightButton)});
  EXPECT_TRUE(forms::loaded("scepop"));
}

TEST_F(Inquiry, TheTotaleTabAddsTheFiguresAsShown) {
  iniziali("T", "T");
  forms::setControlText(f, "dtpDataValorizzazione", "01/01/2024");
  cerca(1);
  auto* g = griglia(f, "gridListaPortLiq");
  ASSERT_EQ(g->Rows(), 4);  // T44 is not "Totale"
  // 10.000 with charges of -150 leaves 9.850 available; taking off 4.000 of products leaves 5.850
  // in cash.
  const QStringList t41 = {"1", "41", "T41", "02/01/2015", "Moderato", "10.000,00", "-150,00", "9.850,00", "4.000,00",
                           "5.850,00"};
  for (int c = 0; c < 10; ++c) EXPECT_EQ(g->TextMatrix(1, c), t41[c]) << c;
  EXPECT_EQ(g->TextMatrix(2, 4), "Non definito");
  EXPECT_EQ(g->TextMatrix(2, 5), "0,00");
  EXPECT_EQ(testo("lbTotCapInvestito"), "10.000,00");  // 0,004 twice shows 0,00 and adds nothing
  EXPECT_EQ(testo("lbTotOneri"), "-150,00");
  EXPECT_EQ(testo("lbTotDisponibile"), "9.850,00");
  EXPECT_EQ(testo("lbTotInvProdotti"), "4.000,00");
  EXPECT_EQ(testo("lbTotLiquidita"), "5.850,00");
  EXPECT_EQ(testo("lblPortContLiq"), "Portafogli trovati a Gestione TOTALE nr. 3 / 25");
  // None selected: no message, totals back to 0,00, the count kept.
  iniziali("K", "K");
  cerca(1);
  EXPECT_EQ(g->Rows(), 2);
  EXPECT_EQ(testo("lbTotCapInvestito"), "0,00");
  EXPECT_EQ(testo("lblPortContLiq"), "Portafogli trovati a Gestione TOTALE nr. 3 / 25");
  // The frames follow the tab.
  control<QTabWidget>(f, "SSTab1")->setCurrentIndex(0);
  // The totals belong to the second tab and go away with it.
  EXPECT_FALSE(control<QWidget>(f, "fraTotali")->isVisibleTo(f));
}

// The window's closing is completed by queued events, so eventi() runs before each look at what is
// loaded. The look is by name because `f` and `menu`, its child, may no longer exist after the
// last entry.
TEST_F(Inquiry, MenuEntriesCloseTheInquiryButItsOwnAndHelp) {
  auto* menu = f->findChild<shell::MenuNavigazione*>();
  ASSERT_TRUE(menu);
  menu->esegui("mnuInquiryPort");
  menu->esegui("help");
  eventi();
  EXPECT_TRUE(forms::loaded("inqusce"));
  menu->esegui("mnuInsModPortafogli");
  eventi();
  EXPECT_FALSE(forms::loaded("inqusce"));
  EXPECT_TRUE(forms::loaded("Portafo"));
}

// Doesn't use the Inquiry fixture, whose constructor would add portfolios. The caption already
// tells the archive is empty on opening; a search still gives the usual message.
TEST(InquiryVuota, AnArchiveWithoutPortfolios) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = forms::show("inqusce");
  EXPECT_EQ(forms::controlText(f, "lblPortCont"), "Nessun portafoglio presente in archivio");
  p.expectMsgBox(kNessuno);
  control<QTabWidget>(f, "SSTab1")->setCurrentIndex(0);
  premi(f, "ric");
}

// The last values are found by the portfolio's code whether the codes lie close together or far
// apart, negative ones too, and a code without one finds nothing.
TEST(InquiryUltimi, ALastValueIsFoundByItsCodeCloseOrFarApart) {
  using U = portfolios::UltimiDati;
  // Close codes, codes about four billion apart (more than 32 bits can hold), negative ones only,
  // and a single one. Each set is in ascending order, and `righe` is filled in that order.
  const std::vector<std::vector<qint64>> casi = {{1, 2, 5, 9}, {-3, 7, 4000000000LL}, {-6, -2}, {12}};
  for (const std::vector<qint64>& codici : casi) {
    U::PerPortafoglio p;
    // The amount is ten times the code, so a hit on the wrong row shows up as a wrong amount.
    for (qint64 c : codici) p.righe.push_back({c, {QDate(2024, 1, 1), static_cast<double>(c) * 10}});
    for (qint64 c : codici) {
      const U::Ultimo* u = p.di(c);
      ASSERT_NE(u, nullptr) << c;
      EXPECT_EQ(u->importo, static_cast<double>(c) * 10);
    }
    // For 1, 2, 5, 9 these fall before the first code, in the gaps and after the last; -4 lies
    // between -6 and -2, and 4000000001 is one past the largest. None may occur in any set above.
    for (qint64 c : {qint64(0), qint64(3), qint64(8), qint64(13), qint64(-4), qint64(4000000001LL)})
      EXPECT_EQ(p.di(c), nullptr) << c;
  }
}
