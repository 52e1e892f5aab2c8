// The "Vai a" popup: a choice opens the view on the same portfolio and closes the view that
// called it; "Annulla" opens and closes none.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDateEdit>
#include <QTest>

#include "platform/forms/Forms.h"
#include "portfolios/Navigazione.h"
#include "shell/State.h"
#include "tests/portfolios/Supporto.h"
#include "tests/shell_menu/StandIn.h"
#include "tests/support/Widgets.h"

using portfoliotest::chiusa;
using testsupport::control;

namespace {

struct Scepop : ::testing::Test {
  portfoliotest::Ufficio u;
  standin::Registrate viste{{"MovProd", "Deptito", "Scadenziario", "Ricporta", "Portxnome"}};
  Scepop() {
    u.portafoglio({12, "Pensione", " ", 1, 2, 1, 1, 1, QDate(2015, 3, 1)});
    standin::chiamate().clear();
  }
  // The view `vista` shown, its popup opened with `numero`, then the button `indice` chosen.
  void scegli(const QString& vista, const QString& numero, int indice) {
    if (!vista.isEmpty()) forms::show(vista);
    portfolios::mostraVaiA(numero, "12");
    QWidget* pop = forms::loaded("scepop");
    ASSERT_TRUE(pop);
    EXPECT_EQ(forms::controlText(pop, "lbInfo"), "Pensione");
    control<QAbstractButton>(pop, QString("rigo_%1").arg(indice))->click();
    QCoreApplication::processEvents();  // the choice runs from the event loop
    portfoliotest::eventi();
  }
};

}  // namespace

TEST_F(Scepop, AnnullaOpensAndClosesNoView) {
  shell::ShellState& s = shell::state();
  scegli("MovProd", "4", 6);
  EXPECT_TRUE(chiusa("scepop"));
  EXPECT_FALSE(chiusa("MovProd"));
  EXPECT_EQ(s.flagNavigazione, 0);
  EXPECT_EQ(s.codPortNavigazione, "12");
  EXPECT_EQ(s.titoloPortNavigazione, "Pensione");
  EXPECT_EQ(s.titoloPortScelto, "Pensione");
  EXPECT_TRUE(standin::chiamate().empty());
}

TEST_F(Scepop, FromTheProductMovementsToTheGlobalReturn) {
  shell::ShellState& s = shell::state();
  scegli("MovProd", "4", 2);
  EXPECT_TRUE(chiusa("MovProd"));
  EXPECT_TRUE(chiusa("scepop"));
  QWidget* d = forms::loaded("Deptito");
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->isVisible());
  // Deptito takes the portfolio from the navigation globals in its activation.
  EXPECT_EQ(s.flagNavigazione, 1);
  EXPECT_EQ(s.codPortNavigazione, "12");
  EXPECT_EQ(s.titoloPortNavigazione, "Pensione");
}

TEST_F(Scepop, TargetsGetThePortfolioBeforeTheyShow) {
  // The deadline schedule starts from the opening date.
  scegli("Ricporta", "3", 8);
  EXPECT_TRUE(chiusa("Ricporta"));
  QWidget* sc = forms::loaded("Scadenziario");
  ASSERT_TRUE(sc);
  EXPECT_EQ(control<QDateEdit>(sc, "dtpDataDA")->date(), QDate(2015, 3, 1));
  EXPECT_EQ(forms::controlText(sc, "codporta"), "12");
  EXPECT_EQ(forms::controlText(sc, "txtPortafoglio"), "Pensione");
  ASSERT_EQ(standin::chiamate().size(), 1u);
  EXPECT_EQ(standin::chiamate()[0].membro, "mettiMov");
  EXPECT_EQ(standin::chiamate()[0].codice, "12");
  EXPECT_EQ(standin::chiamate()[0].flag, 1);

  // The card: loaded through RicercaCod with its holders.
  scegli("Scadenziario", "8", 1);
  EXPECT_TRUE(chiusa("Scadenziario"));
  QWidget* c = forms::loaded("Portafo");
  ASSERT_TRUE(c);
  EXPECT_EQ(forms::controlText(c, "SSCodPort"), "12");
  EXPECT_EQ(portfoliotest::cella(c, "gridNomi", 1, 1), "Rossi Mario");
}

TEST_F(Scepop, NumbersThatCloseNoViewOrTheViewJustOpened) {
  // A list of portfolios ("6") stays open under the view.
  scegli("Portxnome", "6", 4);
  EXPECT_FALSE(chiusa("Portxnome"));
  EXPECT_FALSE(chiusa("MovProd"));
  // The number of the view chosen: it opens and stays.
  scegli("", "4", 4);
  EXPECT_FALSE(chiusa("MovProd"));
  // A number compared as text: "04" names no view.
  scegli("Deptito", "04", 4);
  EXPECT_FALSE(chiusa("Deptito"));
  EXPECT_TRUE(chiusa("scepop"));
}

TEST_F(Scepop, TheCardOpensItOnARightClick) {
  QWidget* c = portfoliotest::carta();
  forms::setControlText(c, "SSCodPort", "12");
  forms::call(c, "RicercaCod");
  QTest::mouseClick(c, Qt::RightButton, {}, QPoint(5, 5));
  QWidget* pop = forms::loaded("scepop");
  ASSERT_TRUE(pop);
  EXPECT_EQ(pop->property("Tag").toString(), "1");
  EXPECT_EQ(forms::controlText(pop, "numero"), "12");
  // Leaving the card closes the popup too.
  forms::unload("Portafo");
  EXPECT_TRUE(chiusa("scepop"));
}
