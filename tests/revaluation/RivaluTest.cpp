/*
 * Tests the "Rivalu" window from the outside: what it shows on loading, the revaluation of a
 * capital between two months, the rate tables, the conventional rates and the interest
 * computation. A Finestra opens the window and gives access to its controls, and its
 * ScriptedPrompter holds the message boxes a step is expected to raise, queued before that step.
 * Small helpers such as esegui() and calcola() fill the fields, click the button and leave the
 * reading to the test. Conventional rates and cash flows live in revaluation::state(), outside the
 * window, so some tests check or set them there. Expected amounts are written as the window
 * formats them, with a comma for decimals and points for thousands.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <vector>

#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "revaluation/State.h"
#include "shell/Hooks.h"
#include "shell/Oggi.h"
#include "shell/State.h"
#include "tests/revaluation/Fixture.h"
#include "tests/support/Installation.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using testsupport::control;
using testsupport::ScriptedPrompter;

using revaluationtest::Finestra;

// ---- the window ---------------------------------------------------------------------------

TEST(Rivalu, LoadPreselectsTheLastOfficialMonthAndShowsTheIndices) {
  Finestra w;
  EXPECT_EQ(w.f->windowTitle(),
            "BRIXO -- Studio Prova -- FUNZIONI MONETARIE: Rivalutazione monetaria e calcolo interessi");
  EXPECT_EQ(w.testo("intda"), "01/01/2024");
  EXPECT_EQ(w.testo("inta"), "15/06/2024");
  for (const char* anni : {"annoda", "annoa"}) {
    auto* c = control<QComboBox>(w.f, anni);
    // Both year lists run from 1947 to the year of the window's date, here 2024, which makes 78
    // entries.
    ASSERT_EQ(c->count(), 2024 - 1947 + 1);
    EXPECT_EQ(c->itemText(0), "1947");
    EXPECT_EQ(c->itemText(c->count() - 1), "2024");
  }
  EXPECT_EQ(w.testo("annoda"), "");
  EXPECT_EQ(w.testo("meda"), "Gennaio");
  EXPECT_EQ(control<QComboBox>(w.f, "mea")->count(), 12);
  EXPECT_EQ(w.testo("mea"), "Maggio");
  EXPECT_EQ(w.testo("annoa"), "2017");
  // The month is counted from 0, so 4 is Maggio, while the year is kept as it is.
  EXPECT_EQ(forms::variable(w.f, "miomese").toInt(), 4);
  EXPECT_EQ(forms::variable(w.f, "mioanno").toInt(), 2017);
  // The month name is padded to twelve characters, so the year starts at the same place in each
  // text.
  const char* attesi[][2] = {{"Maggio      2017   ", "101,1"}, {"Giugno      2017   ", "101,3"},
                             {"Luglio      2017   ", "101,4"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(w.testo(qPrintable("mese" + QString::number(i + 1))), attesi[i][0]);
    EXPECT_EQ(w.testo(qPrintable("capi" + QString::number(i + 1))), attesi[i][1]);
  }
  // The legal rates are shown, the conventional frame and the unused controls are hidden.
  EXPECT_EQ(w.griglia()->Rows(), 25);
  EXPECT_EQ(w.righe().front(), "21/04/1942|15/12/1990|5,0");
  EXPECT_EQ(w.righe().back(), "01/01/2026|31/12/2099|1,6");
  EXPECT_FALSE(w.persoVisibile());
  EXPECT_FALSE(control<QWidget>(w.f, "Framese")->isVisible());
  EXPECT_FALSE(control<QWidget>(w.f, "Pui")->isVisible());
  EXPECT_EQ(w.griglia("Grid2")->Cols(), 13);
  EXPECT_EQ(w.griglia("Grid2")->TextMatrix(0, 7), "Progr. int.");
  // The chosen option is the one that is not red; the legal rates are chosen on loading.
  EXPECT_FALSE(w.rosso("lepe_1"));
  EXPECT_TRUE(w.rosso("lepe_6"));
  EXPECT_EQ(w.testo("Capitale"), "0,00");
  EXPECT_EQ(w.testo("pcriv"), "100,0");
  EXPECT_EQ(w.testo("lb2"), "Rivalutazione ");
}

TEST(Rivalu, DeliveredIndexEndsInSeptember2026) {
  // With false as the second argument the index reaches September 2026, where the default Finestra
  // stops at May 2017. The two months after the last official one are still listed, carrying its
  // figure of 104,3.
  Finestra w(QDate(2026, 12, 17), false);
  EXPECT_EQ(w.testo("mea"), "Settembre");
  EXPECT_EQ(w.testo("annoa"), "2026");
  EXPECT_EQ(w.testo("mese1"), "Settembre   2026   ");
  EXPECT_EQ(w.testo("capi1"), "104,3");
  EXPECT_EQ(w.testo("mese3"), "Novembre    2026   ");
  EXPECT_EQ(w.testo("capi3"), "104,3");
}

TEST(Rivalu, OptionGroupsShowTheChosenOneInTheButtonColour) {
  Finestra w;
  for (const char* gruppo : {"opsta", "Capi", "secon"}) {
    // Clicking the last option moves the choice off the first one; "secon" has three options, the
    // other groups two.
    const QString ultimo = QString(gruppo) + (QString(gruppo) == "secon" ? "_3" : "_2");
    w.clic(qPrintable(ultimo));
    EXPECT_FALSE(w.rosso(qPrintable(ultimo))) << gruppo;
    EXPECT_TRUE(w.rosso(qPrintable(QString(gruppo) + "_1"))) << gruppo;
  }
  // Character keys do nothing on the capitalisation options.
  auto* senza = control<QRadioButton>(w.f, "Capi_1");
  // Space would normally check the radio button it is sent to, so Capi_2 staying checked shows
  // that the key was swallowed.
  QTest::keyClick(senza, Qt::Key_Space);
  EXPECT_TRUE(control<QRadioButton>(w.f, "Capi_2")->isChecked());

  w.scrivi("Capiinte", "12345,6");
  forms::call(w.f, "Capiinte_LostFocus");
  EXPECT_EQ(w.testo("Capiinte"), "12.345,60");
  // Text that is not a number stays as typed when the field is left, so the user can correct it;
  // it is refused later, by the computation.
  w.scrivi("Capiinte", "abc");
  forms::call(w.f, "Capiinte_LostFocus");
  EXPECT_EQ(w.testo("Capiinte"), "abc");
}

// ---- revaluation of a capital ---------------------------------------------------------------

namespace {

// One run of the revaluation: the months and years, the two currencies, the capital and percentage
// to type, and the three texts expected afterwards. The amounts are strings because the formatting
// is checked as well.
struct CasoCapitale {
  const char* nome;
  const char *meseDa, *annoDa, *meseA, *annoA;
  bool capitaleInLire, risultatiInLire;
  const char *capitale, *percentuale;
  const char *rivaluta, *soloriv, *lb3;
};

void esegui(const Finestra& w, const CasoCapitale& c) {
  // The currencies come first: clicking a cava_ option sets the capital to zero, which would wipe
  // out an amount written before it.
  w.clic(c.capitaleInLire ? "cava_2" : "cava_1");
  w.clic(c.risultatiInLire ? "riri_2" : "riri_1");
  w.scrivi("meda", c.meseDa);
  w.scrivi("annoda", c.annoDa);
  w.scrivi("mea", c.meseA);
  w.scrivi("annoa", c.annoA);
  w.scrivi("Capitale", c.capitale);
  w.scrivi("pcriv", c.percentuale);
  w.clic("ric");
}

}  // namespace

TEST(Rivalu, RevaluesAndDevaluesACapital) {
  Finestra w(QDate(2024, 6, 15), false);
  // In the same-month cases up to January 1992 the factor 1,0009 turns 1.000,00 into 1.000,90,
  // while from February 1992 the capital stays as it is. The euro is 1936,27 lire: 1.000.000 lire
  // give 516,46 euro, and 150,00 euro give 290.440,5 lire, which rounds to the even 290.440. At 50
  // % only half of the change of 142,00 is added, giving 1.071,00.
  const CasoCapitale casi[] = {
      {"1993 -> 1996", "Gennaio", "1993", "Gennaio", "1996", false, false, "1.000,00", "100", "1.142,00", "142,00",
       "Capitale rivalutato"},
      {"devaluation 1996 -> 1993", "Gennaio", "1996", "Gennaio", "1993", false, false, "1.000,00", "100", "1.142,12",
       "142,12", "Capitale devalutato"},
      {"same month of 1985: factor 1,0009", "Giugno", "1985", "Giugno", "1985", false, false, "1.000,00", "100",
       "1.000,90", "0,90", "Capitale rivalutato"},
      {"same month of 2000", "Giugno", "2000", "Giugno", "2000", false, false, "1.000,00", "100", "1.000,00", "0,00",
       "Capitale rivalutato"},
      {"January 1992 takes the factor", "Gennaio", "1992", "Gennaio", "1992", false, false, "1.000,00", "100",
       "1.000,90", "0,90", "Capitale rivalutato"},
      {"February 1992 does not", "Febbraio", "1992", "Febbraio", "1992", false, false, "1.000,00", "100", "1.000,00",
       "0,00", "Capitale rivalutato"},
      {"lire to euro", "Giugno", "2000", "Giugno", "2000", true, false, "1.000.000", "100", "516,46", "0,00",
       "Capitale rivalutato"},
      {"euro to lire, a half to even", "Giugno", "2000", "Giugno", "2000", false, true, "150,00", "100", "290.440",
       "0", "Capitale rivalutato"},
      {"euro to lire", "Gennaio", "1993", "Gennaio", "1996", false, true, "1.000,00", "100", "2.211.220", "274.950",
       "Capitale rivalutato"},
      {"P 0", "Gennaio", "1993", "Gennaio", "1996", false, false, "1.000,00", "0", "1.000,00", "0,00",
       "Capitale rivalutato"},
      {"half the change", "Gennaio", "1993", "Gennaio", "1996", false, false, "1.000,00", "50", "1.071,00", "71,00",
       "Capitale rivalutato"},
  };
  // The cases share one window, so esegui() sets every input again and no case depends on the one
  // before it.
  for (const CasoCapitale& c : casi) {
    SCOPED_TRACE(c.nome);
    esegui(w, c);
    EXPECT_EQ(w.testo("rivaluta"), c.rivaluta);
    EXPECT_EQ(w.testo("Soloriv"), c.soloriv);
    EXPECT_EQ(w.testo("lb3"), c.lb3);
    // A start later than the end turns the run into a devaluation, and the labels have to change
    // with it and change back in the next case.
    const bool deval = QString(c.lb3).contains("devalutato");
    EXPECT_EQ(w.testo("lb1"), deval ? "% Devalutazione" : "% Rivalutazione");
    EXPECT_EQ(w.testo("lb2"), deval ? "Devalutazione" : "Rivalutazione");
  }
}

// The capital and the percentage typed as an advisor types them: a click into each box (the
// capital shows "0,00", the percentage "100,0"), the digits, Tab; then the capital of the interest
// computation the same way. Before, the digits went in where the click fell: "0,100000" (0,10 once
// left), "10500,0" and "0,0100000" were worked from. Worked by hand: the index of January 1996 is 1,142 times that of
// January 1993, so 1.000,00 gains 142,00, half of it at 50 %; 10.000,00 at the legal rates earns 1 %
// for 204 days of 2010 (55,89), 1,5 % for 2011 (150,00) and 2,5 % for 51 days of 2012 (34,93).
TEST(Rivalu, AmountsTypedAfterAClickIntoTheirBoxesAreWorkedFrom) {
  Finestra w;
  // Focus events reach the boxes only in an active window, and the formatting checked below
  // happens when Tab takes the focus away.
  QApplication::setActiveWindow(w.f);
  auto scriviConUnClic = [&](const char* nome, const QString& prima, const QString& cifre) {
    auto* box = testsupport::control<QLineEdit>(w.f, nome);
    // The texts passed as prima are beginnings of what the box shows at that moment, such as "0,"
    // of "0,00".
    testsupport::clickIntoText(box, prima);
    QTest::keyClicks(box, cifre);
    QTest::keyClick(box, Qt::Key_Tab);
    QCoreApplication::processEvents();
  };
  w.clic("cava_1");
  w.clic("riri_1");
  w.scrivi("meda", "Gennaio");
  w.scrivi("annoda", "1993");
  w.scrivi("mea", "Gennaio");
  w.scrivi("annoa", "1996");
  // The click positions rest on these starting texts, so the test stops here if they differ.
  ASSERT_EQ(w.testo("Capitale"), "0,00");
  ASSERT_EQ(w.testo("pcriv"), "100,0");
  scriviConUnClic("Capitale", "0,", "1000");
  EXPECT_EQ(w.testo("Capitale"), "1.000,00");
  scriviConUnClic("pcriv", "10", "50");
  // The percentage is not reformatted on leaving the box, unlike the capital, which gains its
  // point and decimals.
  EXPECT_EQ(w.testo("pcriv"), "50");
  w.clic("ric");
  EXPECT_EQ(w.testo("rivaluta"), "1.071,00");
  EXPECT_EQ(w.testo("Soloriv"), "71,00");

  w.scrivi("intda", "10/06/2010");
  w.scrivi("inta", "20/02/2012");
  ASSERT_EQ(w.testo("Capiinte"), "0,00");
  scriviConUnClic("Capiinte", "0,0", "10000");
  EXPECT_EQ(w.testo("Capiinte"), "10.000,00");
  w.clic("SSCommand1");
  EXPECT_EQ(w.testo("solinte"), "240,82");
  EXPECT_EQ(w.testo("inte"), "10.240,82");
}

// Input that cannot be revalued is refused with a message and changes nothing: empty or
// invalid fields, and a month without an index, which would otherwise wipe the capital out
// (a coefficient of 0 used as a factor) or divide by 0 (a devaluation).
TEST(Rivalu, RefusalsLeaveThePanelAsItWas) {
  Finestra w(QDate(2026, 12, 17), false);
  ScriptedPrompter& p = w.p;
  const CasoCapitale base = {"", "Gennaio", "1993", "Gennaio", "1996", false, false, "1.000,00", "100", "", "", ""};
  // A valid run comes first, so the result fields hold known values that a refused run could
  // spoil.
  esegui(w, base);
  ASSERT_EQ(w.testo("rivaluta"), "1.142,00");
  auto campi = [&](std::vector<std::pair<const char*, const char*>> valori) {
    // The returned function keeps its own copy of valori, because the parameter is gone by the
    // time a case runs it. The window is held by reference and outlives the cases.
    return [&w, valori] {
      for (auto [campo, valore] : valori) {
        // The start year can be edited freely, so text such as "19x3" goes in through setEditText.
        // Comparing with a QString compares the characters and not the two pointers.
        if (campo == QString("annoda")) control<QComboBox>(w.f, "annoda")->setEditText(valore);
        else w.scrivi(campo, valore);
      }
    };
  };
  // The end of the message about a month without an index; the case puts the month and year in
  // front of it.
  const QString mese = " non è data valida\rCalcolo non significativo";
  const struct {
    const char* nome;
    std::function<void()> prepara;
    QString messaggio;
    int stile;
  } casi[] = {
      {"no start year", campi({{"annoda", ""}}), "Specificare un anno di partenza!", ui::vbExclamation},
      {"no end year", [&w] { control<QComboBox>(w.f, "annoa")->setCurrentIndex(-1); },
       "Specificare un anno di fine calcolo!", ui::vbExclamation},
      {"start year not a number", campi({{"annoda", "19x3"}}), "Anno di partenza non valido!", ui::vbExclamation},
      {"start year before the index", campi({{"annoda", "1946"}}), "Anno di partenza non valido!", ui::vbExclamation},
      {"capital not a number", campi({{"Capitale", "1.0.0,,"}}), "Capitale iniziale non valido!", ui::vbExclamation},
      {"percentage not a number", campi({{"pcriv", ""}}), "% Rivalutazione non valida!", ui::vbExclamation},
      {"end month after the last in the file", campi({{"mea", "Dicembre"}, {"annoa", "2026"}}), "Dicembre 2026" + mese,
       ui::vbOKOnly},
      {"start in a presumed month", campi({{"meda", "Ottobre"}, {"annoda", "2026"}, {"mea", "Novembre"}, {"annoa", "2026"}}),
       "Ottobre 2026" + mese, ui::vbOKOnly},
      {"devaluation from a presumed month",
       campi({{"meda", "Novembre"}, {"annoda", "2026"}, {"mea", "Gennaio"}, {"annoa", "2026"}}), "Novembre 2026" + mese,
       ui::vbOKOnly},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    // Puts back valid values before each case; otherwise the bad field of the previous case would
    // raise its own message first.
    for (auto [campo, valore] : {std::pair{"meda", "Gennaio"}, {"mea", "Gennaio"}, {"annoa", "1996"},
                                 {"Capitale", "1.000,00"}, {"pcriv", "100"}})
      w.scrivi(campo, valore);
    control<QComboBox>(w.f, "annoda")->setEditText("1993");
    c.prepara();
    p.expectMsgBox(c.messaggio);
    w.clic("ric");
    // The style separates the two kinds of refusal: an exclamation mark for a bad field, a plain
    // box for a month without an index.
    EXPECT_EQ(p.lastStyle(), c.stile);
    EXPECT_EQ(w.testo("rivaluta"), "1.142,00");
    EXPECT_EQ(w.testo("Soloriv"), "142,00");
    EXPECT_EQ(w.testo("lb3"), "Capitale rivalutato");
  }
}

TEST(Rivalu, CapitalAndCurrencyFields) {
  Finestra w;
  w.scrivi("Capitale", "1234,5");
  forms::call(w.f, "Capitale_LostFocus");
  EXPECT_EQ(w.testo("Capitale"), "1.234,50");
  // Changing the currency does not convert the capital but resets it, to "0" in lire and "0,00" in
  // euro. Lire have no decimals, so 1234567 becomes 1.234.567.
  w.clic("cava_2");
  EXPECT_EQ(w.testo("Capitale"), "0");
  EXPECT_TRUE(w.rosso("cava_1"));
  EXPECT_FALSE(w.rosso("cava_2"));
  w.scrivi("Capitale", "1234567");
  forms::call(w.f, "Capitale_LostFocus");
  EXPECT_EQ(w.testo("Capitale"), "1.234.567");
  w.scrivi("Capitale", "abc");
  forms::call(w.f, "Capitale_LostFocus");
  EXPECT_EQ(w.testo("Capitale"), "abc");
  w.clic("cava_1");
  EXPECT_EQ(w.testo("Capitale"), "0,00");

  // Results are written by hand to see what the currency option touches: the revalued capital is
  // reset, the separate revaluation stays at 1,11.
  w.scrivi("rivaluta", "9,99");
  w.scrivi("Soloriv", "1,11");
  w.clic("riri_2");
  EXPECT_EQ(w.testo("rivaluta"), "0");
  EXPECT_EQ(w.testo("Soloriv"), "1,11");
  w.clic("riri_1");
  EXPECT_EQ(w.testo("rivaluta"), "0,00");

  // Typed "." becomes ","; the month and end-year lists take an entry by its initial, as a list
  // does, and no text.
  auto* capitale = control<QLineEdit>(w.f, "Capitale");
  capitale->clear();
  testsupport::typeInto(capitale, "12.5-x");
  EXPECT_EQ(capitale->text(), "12,5");
  auto* mea = control<QComboBox>(w.f, "mea");
  ASSERT_EQ(mea->currentText(), "Maggio");
  // From Maggio the next month with that initial is Giugno; the search starts after the current
  // entry and not at the top of the list.
  testsupport::typeInto(mea, "g");
  EXPECT_EQ(mea->currentText(), "Giugno");
  testsupport::typeInto(mea, "g");
  EXPECT_EQ(mea->currentText(), "Gennaio");  // round past December
  EXPECT_TRUE(control<QComboBox>(w.f, "annoda")->isEditable());
}

// ---- rate tables ----------------------------------------------------------------------------

TEST(Rivalu, EachRateTableFillsTheGrid) {
  Finestra w;
  // The longest table comes first, so that each shorter one has to remove rows. The row counts
  // include the header.
  const struct {
    const char* opzione;
    int rows;
    const char *prima, *ultima, *maggi;
  } casi[] = {
      {"lepe_4", 42, "15/06/2006|08/08/2006|2,75", "11/06/2025|31/12/2099|2,15", "7,00"},
      {"lepe_1", 25, "21/04/1942|15/12/1990|5,0", "01/01/2026|31/12/2099|1,6", "0,00"},
      {"lepe_6", 8, "14/01/2000|14/02/2000|3,89", "15/11/2012|14/12/2012|1,762", "0,00"},
      {"lepe_3", 25, "28/12/1998|13/04/1999|3,0", "13/06/2007|31/12/2017|4,0", "0,00"},
      {"lepe_5", 11, "15/02/2000|14/10/2000|6,5", "30/06/2003|31/12/2004|7,125", "0,00"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.opzione);
    // Leaves an old result and a surcharge behind, so the checks below show that choosing a table
    // clears the result grid and sets the table's own surcharge: 7,00 for lepe_4 and 0,00 for the
    // others listed here.
    w.griglia("Grid2")->setTextMatrix(1, 0, "01/01/2010");
    w.scrivi("maggi", "2,5");
    w.clic(c.opzione);
    EXPECT_EQ(w.griglia()->Rows(), c.rows);
    EXPECT_EQ(w.righe().front(), c.prima);
    EXPECT_EQ(w.righe().back(), c.ultima);  // 41 rows before the 10: none left behind
    EXPECT_EQ(w.testo("maggi"), c.maggi);
    EXPECT_EQ(w.griglia("Grid2")->TextMatrix(1, 0), "");
    EXPECT_FALSE(w.persoVisibile());
    EXPECT_GT(w.griglia()->ColWidth(1), 0);
    EXPECT_FALSE(w.rosso(c.opzione));
    // Goes through all six options, so that exactly one is left without the red.
    for (int i = 1; i <= 6; ++i) {
      const QString altra = "lepe_" + QString::number(i);
      if (altra != c.opzione) {
        EXPECT_TRUE(w.rosso(qPrintable(altra))) << qPrintable(altra);
      }
    }
  }
  // The Treasury-bill months not delivered are one period without a rate.
  w.clic("lepe_6");
  // Index 3 is the fourth listed period; nothing follows the last bar because its rate cell is
  // empty.
  EXPECT_EQ(w.righe()[3], "14/04/2000|13/09/2012|");
}

TEST(Rivalu, Puligri1EmptiesTheRateGrid) {
  Finestra w;
  auto* g = w.griglia();
  // Whether the grid shrinks depends on its last rows: with all of them filled it drops to two,
  // with empty ones at the end the count is kept and only the texts go.
  forms::call(w.f, "puligri1");  // every row filled: the header and one empty row
  EXPECT_EQ(g->Rows(), 2);
  EXPECT_EQ(g->TextMatrix(1, 0), "");
  forms::call(w.f, "primera");
  g->setRows(20);  // rows after the list: the count stays
  forms::call(w.f, "puligri1");
  EXPECT_EQ(g->Rows(), 20);
  EXPECT_EQ(g->TextMatrix(10, 2), "");
  EXPECT_EQ(g->TextMatrix(1, 0), "");
}

TEST(Rivalu, SurchargeThatIsNotANumberBecomesZero) {
  Finestra w;
  // Unlike the capital, a surcharge that cannot be read is replaced at once; a readable one is
  // left as typed, so 2,5 does not become 2,50.
  w.scrivi("maggi", "abc");
  forms::call(w.f, "maggi_LostFocus");
  EXPECT_EQ(w.testo("maggi"), "0,00");
  w.scrivi("maggi", "2,5");
  forms::call(w.f, "maggi_LostFocus");
  EXPECT_EQ(w.testo("maggi"), "2,5");
}

// ---- conventional rates ---------------------------------------------------------------------

TEST(Rivalu, ConventionalRatesInDateOrder) {
  Finestra w;
  ScriptedPrompter& p = w.p;
  w.clic("lepe_2");
  EXPECT_TRUE(w.persoVisibile());
  EXPECT_EQ(w.griglia()->Rows(), 2);
  // The last day of a period is not typed but worked out from the next first day, so the column
  // stays hidden until ordiper fills it.
  EXPECT_EQ(w.griglia()->ColWidth(1), 0);  // "A" hidden

  w.inserisci("01/01/2010", "3");
  EXPECT_EQ(w.righe(), QStringList({"01/01/2010||3,00"}));
  // After an insertion the fields are emptied for the next rate.
  EXPECT_EQ(w.testo("int1"), "");
  EXPECT_EQ(w.testo("int3"), "0,00");
  forms::call(w.f, "Cancello");  // the current row 1: the only one
  EXPECT_EQ(w.griglia()->Rows(), 2);
  EXPECT_EQ(w.righe(), QStringList({"||"}));
  EXPECT_TRUE(revaluation::state().tassiConvenzionali.empty());

  w.inserisci("01/01/2012", "2,5");
  w.inserisci("01/07/2011", "4");
  EXPECT_EQ(w.righe(), QStringList({"01/07/2011||4,00", "01/01/2012||2,50"}));
  // Each period ends the day before the next one starts: 01/01/2012 gives 31/12/2011. The last one
  // stays open until 31/12/2099.
  forms::call(w.f, "ordiper");
  EXPECT_EQ(w.righe(), QStringList({"01/07/2011|31/12/2011|4,00", "01/01/2012|31/12/2099|2,50"}));
  EXPECT_GT(w.griglia()->ColWidth(1), 0);

  // The same first day goes above.
  w.inserisci("01/07/2011", "5");
  EXPECT_EQ(w.righe(), QStringList({"01/07/2011||5,00", "01/07/2011||4,00", "01/01/2012||2,50"}));
  ASSERT_EQ(revaluation::state().tassiConvenzionali.size(), 3u);
  EXPECT_EQ(revaluation::state().tassiConvenzionali[0].tasso, "5,00");

  // Removing row 2 of 3 moves row 3 up.
  w.griglia()->setRow(2);
  forms::call(w.f, "Cancello");
  EXPECT_EQ(w.griglia()->Rows(), 3);
  EXPECT_EQ(w.righe(), QStringList({"01/07/2011||5,00", "01/01/2012||2,50"}));

  // No date, or a rate that is not a number: nothing is inserted, the fields are reset.
  p.expectMsgBox("Mancano dati per l' inserimento");
  w.inserisci("", "3");
  p.expectMsgBox("Tasso non valido!");
  // A lone comma passes as typed text but is not a number, which reaches the second refusal.
  w.inserisci("01/01/2013", ",");
  EXPECT_EQ(w.righe().size(), 2);
  EXPECT_EQ(w.testo("int3"), "0,00");

  // The list survives another table, and the closing of the window; "A" is empty again.
  forms::call(w.f, "ordiper");
  w.clic("lepe_1");
  w.clic("lepe_2");
  EXPECT_EQ(w.righe(), QStringList({"01/07/2011||5,00", "01/01/2012||2,50"}));
  EXPECT_EQ(w.griglia()->ColWidth(1), 0);
  forms::unload("Rivalu");
  // Closing destroys the old window, so w.f must be pointed at the new one before w is used again.
  // The rates come back because they are kept in revaluation::state().
  w.f = forms::show("Rivalu");
  w.clic("lepe_2");
  EXPECT_EQ(w.righe(), QStringList({"01/07/2011||5,00", "01/01/2012||2,50"}));

  // One row: the open end.
  w.griglia()->setRow(1);
  forms::call(w.f, "Cancello");
  forms::call(w.f, "ordiper");
  EXPECT_EQ(w.righe(), QStringList({"01/01/2012|31/12/2099|2,50"}));
  w.griglia()->setRow(1);
  forms::call(w.f, "Cancello");
  // With the last rate removed there is nothing to put in order, so ordiper warns and leaves the
  // empty row.
  p.expectMsgBox("Dati incompleti su interessi personalizzati");
  forms::call(w.f, "ordiper");
  EXPECT_EQ(w.righe(), QStringList({"||"}));
}

// The start day of a conventional rate typed as a day alone is a day of today's month.
TEST(Rivalu, ADayTypedIntoTheEmptyStartDateIsOfTodaysMonth) {
  Finestra w(QDate(2024, 6, 15));
  w.clic("lepe_2");
  auto* int1 = control<QDateEdit>(w.f, "int1");
  QApplication::setActiveWindow(w.f);
  int1->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  // Only the day is typed; month and year are filled in when the focus moves to the rate field,
  // from the 15/06/2024 given to the Finestra.
  QTest::keyClicks(int1, "05");
  control<QLineEdit>(w.f, "int3")->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  EXPECT_EQ(w.testo("int1"), "05/06/2024");
  w.scrivi("int3", "3");
  w.clic("modifi");
  EXPECT_EQ(w.righe(), QStringList({"05/06/2024||3,00"}));
}

TEST(Rivalu, DoubleClickChangesOrRemovesARow) {
  Finestra w;
  ScriptedPrompter& p = w.p;
  w.clic("lepe_2");
  w.inserisci("01/01/2010", "3");
  w.inserisci("01/07/2011", "4,5");
  const QString domanda =
      "Vuoi modificare la riga ?\rSi : voglio modificare\rNo : esco senza far nulla\rAnnullo : cancello la riga ";

  // No is the way out that changes nothing, and a single question is expected for it.
  p.expectMsgBox(domanda, ui::vbNo);
  testsupport::doubleClickCell(w.griglia(), 2, 2);
  EXPECT_EQ(p.lastStyle(), ui::vbYesNoCancel);
  EXPECT_EQ(w.righe().size(), 2);

  // The removal's question names the rate double-clicked, by its first day and rate as listed.
  p.expectMsgBox(domanda, ui::vbCancel)
      .expectMsgBox("Sei sicuro di voler cancellare il tasso dal 01/07/2011 del 4,50%?", ui::vbNo, "Brixo");
  testsupport::doubleClickCell(w.griglia(), 2, 2);
  EXPECT_EQ(w.righe().size(), 2);

  // Yes removes the row and loads its values into the fields; clicking "modifi" without a change
  // then puts the same rate back in its place.
  p.expectMsgBox(domanda, ui::vbYes);
  testsupport::doubleClickCell(w.griglia(), 2, 2);
  EXPECT_EQ(w.righe(), QStringList({"01/01/2010||3,00"}));
  EXPECT_EQ(w.testo("int1"), "01/07/2011");
  EXPECT_EQ(w.testo("int3"), "4,50");
  w.clic("modifi");
  EXPECT_EQ(w.righe(), QStringList({"01/01/2010||3,00", "01/07/2011||4,50"}));

  p.expectMsgBox(domanda, ui::vbCancel)
      .expectMsgBox("Sei sicuro di voler cancellare il tasso dal 01/01/2010 del 3,00%?", ui::vbYes, "Brixo");
  // A date left in the field shows that a confirmed removal also resets the fields.
  w.scrivi("int1", "05/05/2015");
  testsupport::doubleClickCell(w.griglia(), 1, 2);
  EXPECT_EQ(p.lastStyle(), ui::vbYesNo);  // Yes the default, as ever
  EXPECT_EQ(w.righe(), QStringList({"01/07/2011||4,50"}));
  EXPECT_EQ(w.testo("int1"), "");
  EXPECT_EQ(w.testo("int3"), "0,00");

  // With the frame hidden a double click does nothing.
  w.clic("cmdNascondi");
  EXPECT_FALSE(w.persoVisibile());
  // No message is queued for this double click, so none is expected.
  testsupport::doubleClickCell(w.griglia(), 1, 2);
}

TEST(Rivalu, ClearingTheConventionalRatesAsksFirst) {
  Finestra w;
  ScriptedPrompter& p = w.p;
  w.clic("lepe_2");
  w.inserisci("01/01/2010", "3");
  forms::call(w.f, "ordiper");
  p.expectMsgBox("Sei sicuro di voler pulire la griglia ?", ui::vbNo, "Brixo");
  // The first answer is No and the row must survive; the second is Yes and must empty the grid,
  // hide the "A" column and clear the stored list.
  w.clic("cmdPulisci2");
  EXPECT_EQ(p.lastStyle(), ui::vbYesNo | ui::vbDefaultButton2);
  EXPECT_EQ(w.righe().size(), 1);
  p.expectMsgBox("Sei sicuro di voler pulire la griglia ?", ui::vbYes, "Brixo");
  w.clic("cmdPulisci2");
  EXPECT_EQ(w.righe(), QStringList({"||"}));
  EXPECT_EQ(w.griglia()->ColWidth(1), 0);
  EXPECT_TRUE(revaluation::state().tassiConvenzionali.empty());
}

// The list has no bound of its own: sixty periods are kept in order.
TEST(Rivalu, SixtyConventionalRates) {
  Finestra w;
  w.clic("lepe_2");
  // Inserting from the latest month to the earliest puts each new rate above all the others. The
  // rate equals the month's number, so a row out of place would show: month 59 after January 2000
  // is December 2004, at 59,00.
  for (int i = 59; i >= 0; --i) w.inserisci(QDate(2000, 1, 1).addMonths(i).toString("dd/MM/yyyy"), QString::number(i));
  EXPECT_EQ(w.griglia()->Rows(), 61);
  EXPECT_EQ(w.righe().front(), "01/01/2000||0,00");
  EXPECT_EQ(w.righe().back(), "01/12/2004||59,00");
  forms::call(w.f, "ordiper");
  EXPECT_EQ(w.righe()[58], "01/11/2004|30/11/2004|58,00");
  EXPECT_EQ(revaluation::state().tassiConvenzionali.size(), 60u);
}

// ---- interest computation -------------------------------------------------------------------

namespace {

// Uses the rate table and the options chosen before the call and does not wait for a message; a
// test that expects a refusal queues it first.
void calcola(const Finestra& w, const char* da, const char* a, const char* capitale) {
  w.scrivi("intda", da);
  w.scrivi("inta", a);
  w.scrivi("Capiinte", capitale);
  w.clic("SSCommand1");
}

// The result grid's rows, "Da|A|Capitale|Tasso|Giorni|Interessi|Rivalut.|Progr. int.|Movim.|Tipo".
QStringList risultati(const Finestra& w) { return revaluationtest::righe(w.griglia("Grid2"), 10); }

// In order: initial capital, revaluation, final capital, interest and total. The third is the
// capital the fifth is built on: 10.464,43 and 278,19 of interest make 10.742,62.
QStringList campi(const Finestra& w) {
  return {w.testo("Capiinte"), w.testo("Rivalutazione"), w.testo("rivinti"), w.testo("solinte"), w.testo("inte")};
}

}  // namespace

TEST(Rivalu, ComputesTheInterestIntoTheGridAndTheFields) {
  Finestra w;
  calcola(w, "10/06/2010", "20/02/2012", "10000");
  // The first row shows the capital as it was typed, "10000", and the later rows show it
  // formatted. From 10/06 to 31/12/2010 there are 204 days, as the first day earns nothing.
  EXPECT_EQ(risultati(w), (QStringList{"10/06/2010|31/12/2010|10000|1|204|55,89||55,89||",
                                       "01/01/2011|31/12/2011|10.000,00|1,5|365|150,00||205,89||",
                                       "01/01/2012|20/02/2012|10.000,00|2,5|51|34,93||240,82||"}));
  EXPECT_EQ(campi(w), (QStringList{"10.000,00", "0,00", "10.000,00", "240,82", "10.240,82"}));
  EXPECT_EQ(revaluationtest::righe(w.griglia("Grid3"), 2), QStringList{"10/06/2010|31-12-2099"});
  // The revaluation columns and the progressive interest are hidden, yet hold their texts.
  for (int c : {7, 10, 11, 12}) EXPECT_EQ(w.griglia("Grid2")->ColWidth(c), 0) << c;
  EXPECT_GT(w.griglia("Grid2")->ColWidth(5), 0);

  // With capitalisation, each period's interest joins the capital of the next one: 10.000,00 and
  // 55,89 make 10.055,89, which earns 150,84 in 2011. The progressive column then starts again on
  // each row, and the interest field shows the last period's 35,65 alone.
  w.clic("Capi_2");
  calcola(w, "10/06/2010", "20/02/2012", "10.000,00");
  EXPECT_EQ(risultati(w), (QStringList{"10/06/2010|31/12/2010|10.000,00|1|204|55,89||55,89||",
                                       "01/01/2011|31/12/2011|10.055,89|1,5|365|150,84||150,84||",
                                       "01/01/2012|20/02/2012|10.206,73|2,5|51|35,65||35,65||"}));
  EXPECT_EQ(campi(w), (QStringList{"10.000,00", "0,00", "10.206,73", "35,65", "10.242,38"}));
  EXPECT_EQ(revaluationtest::righe(w.griglia("Grid3"), 2).size(), 3);
}

// After a refusal the rows and the fields stay as they were, but for the final capital.
TEST(Rivalu, ARefusedComputationKeepsTheOldRows) {
  Finestra w;
  ScriptedPrompter& p = w.p;
  w.clic("lepe_5");  // prime rates, up to 31/12/2004
  calcola(w, "01/01/2003", "31/12/2004", "1.000,00");
  // Kept as the reference for the refusals below, which have to leave these rows in place.
  const QStringList righe = risultati(w);
  ASSERT_EQ(righe.size(), 3);  // the rate changes on 15/06/2003 and 30/06/2003
  const QStringList prima = campi(w);
  EXPECT_EQ(prima[2], "1.000,00");

  struct Caso {
    const char *da, *a, *opzione;
    QString messaggio;
  } casi[] = {
      {"01/01/2003", "01/01/2005", "secon_1", "Data fine non compresa in tabella interessi"},
      {"31/12/1946", "31/12/2004", "secon_3",
       "Se richiedi la rivalutazione ' Data da ' non può essere inferiore a 1-1-1947"},
      {"01/01/2003", "31/12/2004", "secon_1", "Capitale iniziale non valido!"},
      {"31/12/2004", "01/01/2003", "secon_1", "' Data a ' non può essere inferiore a ' Data da '"},
  };
  for (const Caso& c : casi) {
    // The option is clicked before the message is queued, so the message can only belong to the
    // computation.
    w.clic(c.opzione);
    p.expectMsgBox(c.messaggio);
    calcola(w, c.da, c.a, c.messaggio.startsWith("Capitale") ? "abc" : "1.000,00");
    EXPECT_EQ(risultati(w), righe) << c.messaggio.toStdString();
    // The final capital is the one field that is reset; before the first refusal it held 1.000,00.
    EXPECT_EQ(w.testo("rivinti"), "0,00");
    EXPECT_EQ(w.testo("solinte"), prima[3]);
  }
  // Choosing a rate table empties the result grid.
  w.clic("lepe_1");
  // Ten empty cells joined by nine bars.
  EXPECT_EQ(risultati(w).front(), "|||||||||");
}

// 10.000,00 on the legal rates in force from 2020 to today, worked by hand (the first day earns
// nothing, 2024 has 366 days, rate / 100 x capital x days / 365): 5,00 + 1,00 + 125,00 + 500,00 +
// 250,68 + 200,00 + 154,30. A span on the ECB rates of 2025, without the surcharge, alike; a span
// past the last Treasury-bill yield is refused.
TEST(Rivalu, InterestOnTheRatesInForceUpToToday) {
  Finestra w(QDate(2026, 12, 18), false);
  w.clic("lepe_1");
  calcola(w, "01/01/2020", "18/12/2026", "10.000,00");
  // 2020 is a leap year but counts 365 days, because the first day is left out; 2024 counts all
  // its 366. The divisor stays 365 in both, so 2024 earns 250,68 and not 250,00.
  EXPECT_EQ(risultati(w), (QStringList{"01/01/2020|31/12/2020|10.000,00|0,05|365|5,00||5,00||",
                                       "01/01/2021|31/12/2021|10.000,00|0,01|365|1,00||6,00||",
                                       "01/01/2022|31/12/2022|10.000,00|1,25|365|125,00||131,00||",
                                       "01/01/2023|31/12/2023|10.000,00|5|365|500,00||631,00||",
                                       "01/01/2024|31/12/2024|10.000,00|2,5|366|250,68||881,68||",
                                       "01/01/2025|31/12/2025|10.000,00|2|365|200,00||1.081,68||",
                                       "01/01/2026|18/12/2026|10.000,00|1,6|352|154,30||1.235,98||"}));
  EXPECT_EQ(campi(w), (QStringList{"10.000,00", "0,00", "10.000,00", "1.235,98", "11.235,98"}));

  w.clic("lepe_4");
  // Choosing lepe_4 sets the surcharge to 7,00, so it has to be zeroed after the click for the
  // rates to count alone.
  w.scrivi("maggi", "0,00");
  calcola(w, "01/01/2025", "30/06/2025", "10.000,00");
  EXPECT_EQ(risultati(w), (QStringList{"01/01/2025|04/02/2025|10.000,00|3,15|34|29,34||29,34||",
                                       "05/02/2025|11/03/2025|10.000,00|2,9|35|27,81||57,15||",
                                       "12/03/2025|22/04/2025|10.000,00|2,65|42|30,49||87,64||",
                                       "23/04/2025|10/06/2025|10.000,00|2,4|49|32,22||119,86||",
                                       "11/06/2025|30/06/2025|10.000,00|2,15|20|11,78||131,64||"}));
  EXPECT_EQ(campi(w)[4], "10.131,64");

  w.clic("lepe_6");
  w.p.expectMsgBox("Data fine non compresa in tabella interessi");
  calcola(w, "01/10/2012", "18/12/2026", "10.000,00");
  // The click on lepe_6 had already emptied the result grid, and the refusal adds no row to it.
  EXPECT_EQ(risultati(w).front(), "|||||||||");
}

TEST(Rivalu, ConventionalRatesAndCashFlowsInTheComputation) {
  Finestra w;
  ScriptedPrompter& p = w.p;
  w.clic("lepe_2");
  // An empty list of rates raises two messages in one computation, first about the list and then
  // about the start date.
  p.expectMsgBox("Dati incompleti su interessi personalizzati")
      .expectMsgBox("Prima data in griglia interessi superiore a data partenza calcolo interessi o mancante");
  calcola(w, "01/06/2010", "31/12/2010", "10.000,00");

  w.inserisci("01/01/2010", "2");
  // The flow is put straight into the stored list, in the form the list keeps, without opening the
  // cash-flow window.
  revaluation::state().movimentiMonetari = {{QDate(2010, 10, 1), "1000,00", "C"}};
  calcola(w, "01/06/2010", "31/12/2010", "10.000,00");
  EXPECT_FALSE(w.persoVisibile());
  // The computation puts the rates in order itself: the end of the period is filled in and the
  // frame is hidden without a call to ordiper.
  EXPECT_EQ(w.righe(), QStringList{"01/01/2010|31/12/2099|2,00"});
  // The flow splits the period on its date: 10.000,00 earns 2 % for 121 days up to 30/09 (66,30),
  // then 11.000,00 for 92 days (55,45).
  EXPECT_EQ(risultati(w), (QStringList{"01/06/2010|30/09/2010|10.000,00|2|121|66,30||66,30||",
                                       "01/10/2010|31/12/2010|11.000,00|2|92|55,45||121,75|1000,00|C"}));
  EXPECT_EQ(campi(w), (QStringList{"10.000,00", "0,00", "11.000,00", "121,75", "11.121,75"}));

  // "Con Movimenti" not ticked: the flow is left out.
  w.clic("comovi");
  calcola(w, "01/06/2010", "31/12/2010", "10.000,00");
  // Without the split there is one row of 213 days, the 121 and 92 of before, all on 10.000,00.
  EXPECT_EQ(risultati(w), QStringList{"01/06/2010|31/12/2010|10.000,00|2|213|116,71||116,71||"});
}

// Year by year on the index up to May 2017: 2011 runs from January 2011 (101,2) to January 2012
// (104,4), 1,031621, and is credited on 1 January 2012; the half of 2012 runs to July (105,9),
// 1,014368 on 10.316,21, and joins the final capital only.
TEST(Rivalu, YearByYearRevaluationThroughTheWindow) {
  Finestra w;
  w.clic("secon_2");
  calcola(w, "01/01/2011", "30/06/2012", "10.000,00");
  // Interest in 2012 is worked on the revalued 10.316,21. The revaluation total is the sum of both
  // years, 316,21 and 148,22, which makes 464,43.
  EXPECT_EQ(risultati(w), (QStringList{"01/01/2011|31/12/2011|10.000,00|1,5|364|149,59|316,21|149,59||",
                                       "01/01/2012|30/06/2012|10.316,21|2,5|182|128,60|148,22|278,19||"}));
  EXPECT_EQ(campi(w), (QStringList{"10.000,00", "464,43", "10.464,43", "278,19", "10.742,62"}));
  // These two columns have no width in the window, so the test is what shows that they are filled.
  EXPECT_EQ(w.griglia("Grid2")->TextMatrix(2, 10), "10.316,21");
  EXPECT_EQ(w.griglia("Grid2")->TextMatrix(2, 12), "148,22");
}
