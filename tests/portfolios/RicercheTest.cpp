// The three searches of the portfolio card: by initial of the title, by a string in the title
// and in the subject, within a state or all of them.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>

#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "tests/portfolios/Supporto.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using portfoliotest::carta;
using portfoliotest::cella;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

struct Ricerche : ::testing::Test {
  portfoliotest::Ufficio u;
  QWidget* c = nullptr;
  Ricerche() {
    // Stored in another order than by title; "abc" only in a subject; 14 without a state date.
    u.portafoglio({11, "Rossi Mario", "Fondo pensione", 1, 2, 1, 1, 1, QDate(2015, 1, 2), QDate(2016, 6, 1)});
    u.portafoglio({12, "Abcdef", " ", 1, 2, 1, 1, 1, QDate(2015, 1, 2), QDate(2015, 1, 2)});
    u.portafoglio({13, "Bianchi e Rossi", "Conto ABC", 2, 2, 1, 1, 1, QDate(2015, 1, 2), QDate(2016, 1, 2)});
    u.portafoglio({14, "Verdi Zabc", "Risparmio", 1, 2, 1, 1, 1, QDate(2017, 4, 3), QDate()});
    c = carta();
  }
  void cerca(const char* bottone, const QString& testo, const QString& stato = "TUTTI") {
    forms::setControlText(c, "txtRicercaGenerale", testo);
    forms::setControlText(c, "cbStatoRicerca", stato);
    control<QPushButton>(c, bottone)->click();
  }
  // The codes listed, in order.
  QStringList codici() const {
    QStringList out;
    auto* g = control<grid::FlexGrid>(c, "gridPortafogli");
    for (int r = 1; r < g->Rows(); ++r) out << g->TextMatrix(r, 1);
    return out;
  }
  QString nure() const { return forms::controlText(c, "nure"); }
};

}  // namespace

TEST_F(Ricerche, InitialSearch) {
  // Blank: every portfolio by title, numbered from 1, the hidden codes filled.
  cerca("SSC_RicercaTitolo", "");
  EXPECT_EQ(codici(), QStringList({"12", "13", "11", "14"}));
  EXPECT_EQ(nure(), "Portafogli selezionati n.ro  4");
  EXPECT_EQ(cella(c, "gridPortafogli", 4, 0), "4");
  EXPECT_EQ(cella(c, "gridPortafogli", 4, 13), " ");  // no state date
  EXPECT_EQ(cella(c, "gridPortafogli", 4, 14), "1");
  EXPECT_EQ(cella(c, "gridPortafogli", 4, 16), "1");
  // The first characters of the title, case ignored, within a state.
  cerca("SSC_RicercaTitolo", "ro");
  EXPECT_EQ(codici(), QStringList({"11"}));
  cerca("SSC_RicercaTitolo", "BI", "Estinto");
  EXPECT_EQ(codici(), QStringList({"13"}));
  // Nothing found: the composed warning, the list empty and no count.
  ScriptedPrompter p;
  p.expectMsgBox("Non esistono portafogli con iniziale \"X\" e stato \"In Vita\"!");
  cerca("SSC_RicercaTitolo", "X", "In Vita");
  EXPECT_EQ(p.lastStyle(), ui::vbExclamation);
  p.expectMsgBox("Non esistono portafogli con stato \"Sospeso\"!");
  cerca("SSC_RicercaTitolo", "  ", "Sospeso");
  EXPECT_EQ(codici(), QStringList({""}));
  EXPECT_EQ(nure(), "");
  EXPECT_EQ(p.pending(), 0);
}

TEST_F(Ricerche, StringSearches) {
  cerca("SSC_RicercaStrTitolo", "ABC");
  EXPECT_EQ(codici(), QStringList({"12", "14"}));
  EXPECT_EQ(cella(c, "gridPortafogli", 2, 0), "2");
  EXPECT_EQ(cella(c, "gridPortafogli", 2, 13), "03/04/2017");  // the opening date stands in
  EXPECT_EQ(cella(c, "gridPortafogli", 2, 14), "");
  cerca("SSC_RicercaStrOggetto", "ABC");
  EXPECT_EQ(codici(), QStringList({"13"}));
  cerca("SSC_RicercaStrOggetto", "PEN", "In Vita");
  EXPECT_EQ(codici(), QStringList({"11"}));
  cerca("SSC_RicercaStrOggetto", "RISP");
  EXPECT_EQ(cella(c, "gridPortafogli", 1, 13), " ");  // the subject search shows none
  // A trailing blank is part of the text.
  cerca("SSC_RicercaStrTitolo", "ROSSI ");
  EXPECT_EQ(codici(), QStringList({"11"}));
  ScriptedPrompter p;
  p.expectMsgBox("Non ci sono Portafogli con criterio dato");
  cerca("SSC_RicercaStrTitolo", "XYZ");
  EXPECT_EQ(nure(), "Portafogli selezionati n.ro  0");
  EXPECT_EQ(codici(), QStringList({""}));
  EXPECT_EQ(p.pending(), 0);
}

TEST_F(Ricerche, RefusalsLeaveTheCardAsItWas) {
  cerca("SSC_RicercaTitolo", "");
  testsupport::clickCell(control<grid::FlexGrid>(c, "gridPortafogli"), 1, 2);
  ASSERT_EQ(forms::controlText(c, "txtTitolo"), "Abcdef");
  ScriptedPrompter p;
  struct Caso {
    const char* testo;
    const char* messaggio;
  };
  const Caso casi[] = {{"", "Stringa di ricerca  manca o ha spazio iniziale"},
                       {" ABC", "Stringa di ricerca  manca o ha spazio iniziale"},
                       {"AB", " Stringa di almeno tre caratteri"}};
  for (const char* bottone : {"SSC_RicercaStrTitolo", "SSC_RicercaStrOggetto"})
    for (const Caso& k : casi) {
      SCOPED_TRACE(std::string(bottone) + " '" + k.testo + "'");
      p.expectMsgBox(k.messaggio);
      cerca(bottone, k.testo);
      EXPECT_EQ(forms::controlText(c, "txtTitolo"), "Abcdef");
      EXPECT_EQ(codici().size(), 4);
      EXPECT_EQ(nure(), "Portafogli selezionati n.ro  4");
    }
  control<QRadioButton>(c, "inmod_1")->click();
  forms::setControlText(c, "txtTitolo", "Nuovo");
  for (const char* bottone : {"SSC_RicercaTitolo", "SSC_RicercaStrTitolo", "SSC_RicercaStrOggetto"}) {
    p.expectMsgBox("Non sono possibili ricerche in inserimento");
    cerca(bottone, "ROSSI");
    EXPECT_EQ(forms::controlText(c, "txtTitolo"), "Nuovo");
  }
  EXPECT_EQ(p.pending(), 0);
}
