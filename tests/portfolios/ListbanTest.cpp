// The portfolio picker: what a caller hands over in Bancapar, the list within a state, the
// pick and the cancel.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/State.h"
#include "tests/portfolios/Supporto.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

struct Listban : ::testing::Test {
  portfoliotest::Ufficio u;
  QWidget* l = nullptr;
  Listban() {
    sample::Scheda s{21, "Abete"};
    s.tipoGestione = 0;
    u.portafoglio(s);
    u.portafoglio({22, "Bianchi ROSSI e figli", " ", 1, 1});
    u.portafoglio({23, "Rossi Mario", " ", 1, 2, 3});
    u.portafoglio({24, "  xilo"});
    u.portafoglio({25, "X e Rossi", " ", 2});  // another state
    u.portafoglio({26, "abaco"});
    u.portafoglio({27, "Verdi", " ", 1, 2, 1, 1, 1, QDate()});  // no opening date
  }
  // Opened as a caller opens it: loaded, the text written, shown.
  void apri(const QString& testo) {
    portfoliotest::eventi();
    l = forms::load("Listban");
    forms::setControlText(l, "Bancapar", testo);
    forms::show("Listban");
  }
  void aggiorna(const QString& scritto, const QString& stato = QString()) {
    forms::setControlText(l, "txtPortafoglio", scritto);
    if (!stato.isEmpty()) forms::setControlText(l, "cbStato", stato);
    control<QAbstractButton>(l, "SSC_Aggiorna")->click();
  }
  QStringList titoli() const {
    QStringList out;
    auto* g = control<grid::FlexGrid>(l, "Grid1");
    for (int r = 1; r < g->Rows(); ++r) out << g->TextMatrix(r, 0);
    return out;
  }
  QString box(const char* nome) const { return forms::controlText(l, nome); }
};

}  // namespace

TEST_F(Listban, TheCallersTextFindsByPrefixOrAnywhere) {
  struct Caso {
    const char* testo;
    QStringList titoli;
  };
  const Caso casi[] = {
      {"ab", {"abaco", "Abete"}},                                   // the first characters, any case
      {"rossi", {"Bianchi ROSSI e figli", "Rossi Mario"}},          // anywhere, in the first state only
      {"  x", {"xilo"}},                                           // untrimmed: two blanks and an x
      {"", {"xilo", "abaco", "Abete", "Bianchi ROSSI e figli", "Rossi Mario", "Verdi"}},  // by title, any case
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(std::string("'") + k.testo + "'");
    apri(k.testo);
    EXPECT_EQ(titoli(), k.titoli);
    EXPECT_EQ(box("txtPortafoglio"), k.testo);
    EXPECT_EQ(box("lblCont"), "Portafogli trovati nr." + QString::number(k.titoli.size()));
    forms::unload("Listban");
  }
  // Every state with "TUTTI".
  apri("rossi");
  aggiorna("", "TUTTI");
  EXPECT_EQ(titoli(), QStringList({"Bianchi ROSSI e figli", "Rossi Mario", "X e Rossi"}));
  // The row: trimmed title, opening date, code, state letter, management type and letter, typology.
  auto* g = control<grid::FlexGrid>(l, "Grid1");
  const QStringList riga = {"Rossi Mario", "02/01/2015", "23", "V", "2", "T", "3"};
  for (int c = 0; c < 7; ++c) EXPECT_EQ(g->TextMatrix(2, c), riga[c]) << c;
  EXPECT_EQ(g->TextMatrix(1, 5), "P");
}

TEST_F(Listban, NothingFound) {
  ScriptedPrompter p;
  p.expectMsgBox("Non esistono portafogli con iniziale ' zz '");
  apri("zz");
  EXPECT_EQ(titoli(), QStringList({""}));
  EXPECT_EQ(box("lblCont"), " ");
  p.expectMsgBox("Nessun portafogli trovato!");
  aggiorna("nessuno");
  EXPECT_EQ(p.lastStyle(), ui::vbExclamation);
  // A state no portfolio has: the boxes are not touched.
  p.expectMsgBox("Nessun portafogli trovato!");
  aggiorna("rossi", "Sospeso");
  EXPECT_EQ(box("txtPortafoglio"), "rossi");
  EXPECT_EQ(box("Bancapar"), "nessuno");
  EXPECT_EQ(titoli(), QStringList({""}));
  EXPECT_EQ(p.pending(), 0);
}

TEST_F(Listban, AnEmptiedBoxSearchesThePreviousTextAgain) {
  apri("");
  aggiorna("abe");
  EXPECT_EQ(titoli(), QStringList({"Abete"}));
  aggiorna("");
  EXPECT_EQ(box("txtPortafoglio"), "abe");
  EXPECT_EQ(titoli(), QStringList({"Abete"}));
}

TEST_F(Listban, APickHandsThePortfolioBackAndACancelChangesNothing) {
  shell::ShellState& s = shell::state();
  apri("rossi");
  testsupport::clickCell(control<grid::FlexGrid>(l, "Grid1"), 2, 0);
  EXPECT_TRUE(portfoliotest::chiusa("Listban"));
  EXPECT_EQ(s.codPortScelto, "23");
  EXPECT_EQ(s.titoloPortScelto, "Rossi Mario");
  EXPECT_EQ(s.valoreRitorno, "02/01/2015");
  EXPECT_EQ(s.tipoGestionePortCorrente, "2");
  EXPECT_EQ(s.descrGestionePortCorrente, "T");
  EXPECT_EQ(s.descrTipologiaPortCorrente, "Dinamico");

  // The header and the empty row pick nothing; "Rientra" keeps the earlier pick.
  s.flagNavigazione = 1;
  ScriptedPrompter p;
  p.expectMsgBox("Nessun portafogli trovato!");
  apri("nessuno");
  auto* g = control<grid::FlexGrid>(l, "Grid1");
  g->setRow(1);
  forms::call(l, "Grid1_Click");
  ASSERT_TRUE(forms::loaded("Listban"));
  control<QAbstractButton>(l, "cmannu")->click();
  EXPECT_TRUE(portfoliotest::chiusa("Listban"));
  EXPECT_EQ(s.codPortScelto, "23");
  EXPECT_EQ(s.titoloPortScelto, "Rossi Mario");
  EXPECT_EQ(s.flagNavigazione, 0);

  // A portfolio without an opening date hands back none.
  apri("Verdi");
  testsupport::clickCell(control<grid::FlexGrid>(l, "Grid1"), 1, 0);
  EXPECT_EQ(s.codPortScelto, "27");
  EXPECT_EQ(s.valoreRitorno, "");
  EXPECT_EQ(p.pending(), 0);
}
