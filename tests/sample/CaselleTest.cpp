// What the boxes of the cards keep and lose as an advisor works in the sample office: a new card
// starts without the previous name's birth date or portfolio's state date, the cash movements
// keep their portfolio's opening date through an entry, the savings plan's codes stay out of
// sight, the detail dialog shows its zeros formatted, and small windows show their titles whole.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>

#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "shell/Lookups.h"
#include "shell/Oggi.h"
#include "shell/State.h"
#include "tests/sample/Esempio.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using sampletest::Esempio;
using testsupport::control;

namespace {

void premi(QWidget* f, const char* bottone) { control<QAbstractButton>(f, bottone)->click(); }

// The client card with name 1 (born 12/04/1961) loaded, then switched to "Inserimento".
QWidget* nuovoNomeDopoRossi() {
  QWidget* f = sampletest::schedaCliente(1);
  premi(f, "inmod_1");
  QCoreApplication::processEvents();
  return f;
}

// The portfolio card with portfolio 1 loaded, then switched to "Inserimento".
QWidget* nuovoPortafoglioDopoIlPrimo() {
  QWidget* f = forms::show("Portafo");
  forms::setControlText(f, "SSCodPort", "1");
  forms::call(f, "RicercaCod");
  premi(f, "inmod_1");
  return f;
}

// The cash movements of portfolio 1, its first movement clicked: its portfolio current, with
// its opening date in the header.
QWidget* cassaDelPrimo() {
  QWidget* f = forms::show("movBan");
  QCoreApplication::processEvents();
  shell::ShellState& s = shell::state();
  s.flagNavigazione = 1;
  s.codPortScelto = "1";
  s.titoloPortScelto = shell::titoloPortafoglio(1);
  forms::setControlText(f, "codporta", "1");
  forms::setControlText(f, "Bancapar", s.titoloPortScelto);
  forms::call(f, "Command5_Click");
  testsupport::clickCell(control<grid::FlexGrid>(f, "grid2"), 1, 1);
  return f;
}

// The movements of fund 101 in portfolio 1, an amount bought typed against units sold, and the
// detail button pressed (the dialog opens, no side of it filled).
QWidget* dettaglioSenzaLato() {
  shell::ShellState& s = shell::state();
  s.codProdScelto = "101";
  s.descrProdScelto = shell::descrProdotto(101);
  s.flagNavigazione = 1;
  s.valoreRitorno = shell::dataAperturaPortafoglio(1);
  QWidget* f = forms::load("MovProd");
  forms::setControlText(f, "codeban", "1");
  forms::setControlText(f, "txtPortafoglio", shell::titoloPortafoglio(1));
  forms::setControlText(f, "dtap", s.valoreRitorno);
  forms::setControlText(f, "dtpDataDA", s.valoreRitorno);
  forms::show("MovProd");
  QCoreApplication::processEvents();
  forms::call(f, "Command5_Click");
  forms::setControlText(f, "importoe", "100,00");
  forms::setControlText(f, "txtQuoteVendute", "5");
  premi(f, "SSC_Dettaglio");
  QCoreApplication::processEvents();
  return f;
}

}  // namespace

// A new name after one with a birth date: the box "Data di Nascita" unticked, its picker hidden,
// and the name stored without a birth date (the card kept the box ticked over today's date); the
// option frames keep their width when the search controls hide.
TEST(CaselleUfficioEsempio, ANewNameStartsWithoutABirthDate) {
  Esempio u;
  testsupport::ScriptedPrompter p;
  QWidget* f = forms::show("Nomins");
  QCoreApplication::processEvents();
  const int larghezza = control<QGroupBox>(f, "Frame2")->width();
  f = nuovoNomeDopoRossi();
  EXPECT_FALSE(control<QCheckBox>(f, "chkDataNascita")->isChecked());
  EXPECT_TRUE(control<QDateEdit>(f, "dtpDataNascita")->isHidden());
  for (const char* cornice : {"Frame1", "Frame2"})
    EXPECT_LE(control<QGroupBox>(f, cornice)->width(), control<QGroupBox>(f, cornice)->sizeHint().width()) << cornice;
  EXPECT_EQ(control<QGroupBox>(f, "Frame2")->width(), larghezza);
  forms::setControlText(f, "Cogno", "Verdi");
  forms::setControlText(f, "nome", "Luca");
  p.expectMsgBox(testsupport::Contains("Inserito nome "));
  p.expectMsgBox(testsupport::Contains("Non esiste nessun incarico per il nominativo"), ui::vbNo);
  premi(f, "modifi");
  const auto nato = Esempio::principale().first("SELECT dana FROM nomi WHERE cog = 'Verdi'");
  ASSERT_TRUE(nato);
  EXPECT_TRUE(nato->value(0).isNull());
  EXPECT_EQ(p.pending(), 0);
}

// A new portfolio after portfolio 1: its state date is its opening date, today (it kept the
// opening date of portfolio 1 while the opening date became today).
TEST(CaselleUfficioEsempio, ANewPortfolioStartsWithItsOwnStateDate) {
  Esempio u;
  testsupport::ScriptedPrompter p;
  QWidget* f = nuovoPortafoglioDopoIlPrimo();
  EXPECT_EQ(control<QDateEdit>(f, "dtpDataApertura")->date(), shell::oggi());
  EXPECT_EQ(control<QDateEdit>(f, "dtpDataStato")->date(), shell::oggi());
  EXPECT_EQ(p.pending(), 0);
}

// The opening date of the portfolio stays in the header of the cash movements through the
// return to insertion and a new entry (it vanished at the first one).
TEST(CaselleUfficioEsempio, TheCashMovementsKeepTheOpeningDate) {
  Esempio u;
  testsupport::ScriptedPrompter p;
  QWidget* f = cassaDelPrimo();
  const QString apertura = "data ap. " + shell::dataAperturaPortafoglio(1);
  EXPECT_EQ(forms::controlText(f, "lbAperto"), apertura);
  premi(f, "cmannu");
  forms::setControlText(f, "importoe", "500,00");
  forms::setControlText(f, "descri", "Versamento");
  p.expectMsgBox(testsupport::Contains("Inserito movimento"));
  premi(f, "modifi");
  EXPECT_EQ(forms::controlText(f, "lbAperto"), apertura);
  EXPECT_EQ(p.pending(), 0);
}

// The savings plan's movements show no raw codes under their list.
TEST(CaselleUfficioEsempio, TheSavingsPlanKeepsItsCodesOutOfSight) {
  Esempio u;
  testsupport::ScriptedPrompter p;
  QWidget* f = forms::show("pac");
  premi(f, "SSC_Ricerca");
  bool mostrata = false;
  testsupport::whenShown("pacModifi", [&mostrata](QWidget* m) {
    mostrata = true;
    for (const char* codice : {"txtcpac", "txtcport", "txtcprod"}) {
      EXPECT_TRUE(testsupport::controlNamed(m, codice)->isHidden()) << codice;
      EXPECT_FALSE(forms::controlText(m, codice).isEmpty()) << codice;  // still there for its reads
    }
    m->close();
  });
  testsupport::doubleClickCell(control<grid::FlexGrid>(f, "flxGridPAC"), 1, 3);
  EXPECT_TRUE(mostrata);
  EXPECT_EQ(p.pending(), 0);
}

// The detail dialog of a movement whose amount and units lie on different sides fills no side:
// its zeros show formatted, and "Rientra" writes a formatted unit value back ("Valore Manuale
// € 0").
TEST(CaselleUfficioEsempio, TheDetailDialogsZerosAreFormatted) {
  Esempio u;
  testsupport::ScriptedPrompter p;
  QWidget* f = dettaglioSenzaLato();
  QWidget* d = forms::loaded("MovProdDettaglio");
  ASSERT_TRUE(d);
  const std::pair<const char*, const char*> zeri[] = {{"lbQuoteDettaglio", "0,0000"},
                                                       {"lbImportoTotaleDettaglio", "0,00"},
                                                       {"lbImportoDettaglio", "0,00"},
                                                       {"lbPrezzoUnitarioDettaglio", "0,0000"}};
  for (const auto& [c, t] : zeri) EXPECT_EQ(forms::controlText(d, c), t) << c;
  premi(d, "SSC_Annulla");
  EXPECT_EQ(forms::controlText(f, "lbValoreProdottoMan"), "0,0000");
  EXPECT_EQ(p.pending(), 0);
}

// The password window is wide enough for its title beside the window manager's buttons.
TEST(CaselleUfficioEsempio, ThePasswordWindowShowsItsTitleWhole) {
  Esempio u;
  QWidget* w = forms::load("Campass");
  ASSERT_TRUE(w);
  QFont grassetto = w->font();
  grassetto.setBold(true);
  EXPECT_EQ(w->windowTitle(), "Inserimento/modifica password");
  EXPECT_GE(w->minimumWidth(), QFontMetrics(grassetto).horizontalAdvance(w->windowTitle()) + 100);
  forms::unload("Campass");
}

// The windows of these boxes left on screen for a look by eye under a virtual display:
//   BRIXO_SCHERMATA=Nomins|Portafo|movBan|pacModifi|MovProdDettaglio|Campass screenshot out.png 12
//       build/tests/sample/test_sample --gtest_filter='CaselleUfficioEsempio.Schermata'
// Without BRIXO_SCHERMATA the test is skipped.
TEST(CaselleUfficioEsempio, Schermata) {
  const QString quale = qEnvironmentVariable("BRIXO_SCHERMATA");
  if (quale.isEmpty() || quale == "valoriIndici" || quale == "verificaCalcolaFondi")
    GTEST_SKIP() << "BRIXO_SCHERMATA not set";
  Esempio u;
  testsupport::ScriptedPrompter p;
  p.answerTheRestWith(ui::vbOK);
  QWidget* f = nullptr;
  if (quale == "Nomins") {
    f = nuovoNomeDopoRossi();
  } else if (quale == "Portafo") {
    f = nuovoPortafoglioDopoIlPrimo();
  } else if (quale == "movBan") {
    f = cassaDelPrimo();
    premi(f, "cmannu");
    forms::setControlText(f, "importoe", "500,00");
    forms::setControlText(f, "descri", "Versamento");
    premi(f, "modifi");
  } else if (quale == "pacModifi") {
    f = forms::show("pac");
    f->showMaximized();
    premi(f, "SSC_Ricerca");
    testsupport::whenShown("pacModifi", [](QWidget* m) {
      testsupport::runEventsFor(10000);
      m->close();
    });
    testsupport::doubleClickCell(control<grid::FlexGrid>(f, "flxGridPAC"), 1, 3);
    return;
  } else if (quale == "MovProdDettaglio") {
    dettaglioSenzaLato();
    f = forms::loaded("MovProdDettaglio");
  } else if (quale == "Campass") {
    f = forms::show("Campass");
  }
  ASSERT_TRUE(f);
  if (quale != "Campass" && quale != "MovProdDettaglio") f->showMaximized();
  testsupport::runEventsFor(11000);
}
