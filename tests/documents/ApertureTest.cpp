// The cards that open the documents of one owner, and the windows shown for screenshots.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

#include "app/sample/Anagrafica.h"
#include "app/sample/Incarichi.h"
#include "platform/forms/Forms.h"
#include "shell/Hooks.h"
#include "shell/State.h"
#include "tests/documents/Supporto.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace documentstest;
using testsupport::control;
using testsupport::ScriptedPrompter;

// The mandate card: refused without a mandate; else the window lists the mandate's documents.
TEST(Allegati, OpensFromTheMandateCard) {
  Ufficio u;
  u.cn().exec("INSERT INTO nomi (cnom, cog, nom) VALUES (1, 'Rossi', 'Mario')");
  sample::Incarichi inc(shell::cnDbBrixo);
  inc.incarico({12, "2024-0001", "Consulenza Rossi"});
  inc.cliente({12, 1, 1, 1, QDate(2019, 5, 2)});
  // The owner code is "I" and the mandate's key padded to five digits: mandate 12 gives I00012,
  // the code expected in "cnom" below.
  u.documento("I00012", 1, "2024-01-10", "Mandato firmato");
  ScriptedPrompter p;
  QWidget* c = forms::show("Incarichi");
  // Queued before the click, because the message is answered while click() is still running.
  p.expectMsgBox("Non hai selezionato o inserito un Incarico");
  control<QPushButton>(c, "SSCommand2")->click();
  EXPECT_FALSE(forms::loaded("Allegati"));
  // The mandate is searched for and its row selected before the same button is pressed again; this
  // time the window must open.
  forms::setControlText(c, "SSCodIncarico", "12");
  forms::setControlText(c, "txtRicercaGenerale", "12");
  forms::call(c, "ricercaGenerale", {6});
  forms::call(c, "selezionaRiga", {1});
  control<QPushButton>(c, "SSCommand2")->click();
  QWidget* a = forms::loaded("Allegati");
  ASSERT_TRUE(a);
  EXPECT_EQ(forms::controlText(a, "nunome"), "Documenti collegati all'Incarico");
  EXPECT_EQ(forms::controlText(a, "propri"), "Consulenza Rossi");
  EXPECT_EQ(forms::controlText(a, "cnom"), "I00012");
  // Row 0 holds the headings, so row 1 is the first document and column 2 its title.
  EXPECT_EQ(cella(a, 1, 2), "Mandato firmato");
}

namespace {

// Not run by ctest: the windows for screenshots under Xvfb (--gtest_also_run_disabled_tests,
// BRIXO_VETRINA_MS the time each stays on screen).
struct Vetrina : ::testing::Test {
  // As a member, the office is set up before the constructor body fills it and lasts through the
  // test body.
  Ufficio u;
  Vetrina() {
    shell::state().nomeUfficio = "Studio Rossi & Associati";
    shell::hooks().caricaMesiProvince();
    sample::Anagrafica ana(shell::cnDbBrixo);
    ana.professione({1, "Impiegato", "Sig.", "N", 10});
    ana.nome({7, "Rossi", "Mario"});
    const char* titoli[] = {"Contratto di consulenza", "Questionario di profilatura", "Documento d'identità",
                            "Delega alla banca", "Estratto conto febbraio", "Rendiconto 2023"};
    // Documents are numbered from 1 and dated nine days apart: i = 0 gives 10 January 2024 and i =
    // 5 gives 24 February. The first is locked and the fourth is a .docx, so the list shows both
    // variations.
    for (int i = 0; i < 6; ++i)
      u.documento("N00007", i + 1, QDate(2024, 1, 10).addDays(i * 9).toString(Qt::ISODate), titoli[i],
                  i == 3 ? ".docx" : ".pdf", true, i == 0 ? "X" : "");
    u.documento("P00003", 1, "2024-02-20", "Rendiconto gestione", ".pdf");
    u.sorgente("Polizza vita.pdf");
    u.sorgente("Lettera di incarico.docx");
  }
  // A local event loop keeps the window painting and responding while it waits. With the variable
  // unset the time reads as 0 and the loop ends almost at once.
  static void aspetta() {
    QEventLoop l;
    QTimer::singleShot(qEnvironmentVariableIntValue("BRIXO_VETRINA_MS"), &l, &QEventLoop::quit);
    l.exec();
  }
};

}  // namespace

TEST_F(Vetrina, DISABLED_qryDocAfterADateSearch) {
  QWidget* f = forms::show("qryDoc");
  control<QDateEdit>(f, "dtpDataDA")->setDate(QDate(2024, 1, 1));
  control<QPushButton>(f, "SS_RicercaData")->click();
  aspetta();
}

TEST_F(Vetrina, DISABLED_AllegatiFromTheClientCard) {
  QWidget* card = forms::show("Nomins");
  // The key of the client added by the fixture; its documents are filed under N00007, which is
  // checked before the wait.
  forms::setControlText(card, "listanom", "7");
  control<QPushButton>(card, "percod")->click();
  control<QPushButton>(card, "SSCommand2")->click();
  ASSERT_EQ(forms::controlText(forms::loaded("Allegati"), "cnom"), "N00007");
  aspetta();
}

TEST_F(Vetrina, DISABLED_Altralle) {
  // Set before the form is loaded, and pointing at the folder where the fixture put its two source
  // files.
  shell::state().ultimoPercorso = u.sorgenti();
  forms::setControlText(forms::load("Altralle"), "Prove", "D");
  // Armed before showModal, which holds this function until the window closes, so the timer fires
  // inside the modal loop. The window is looked up by name at that moment, so one already closed
  // and unloaded by hand is left alone.
  QTimer::singleShot(qEnvironmentVariableIntValue("BRIXO_VETRINA_MS"), [] {
    if (QWidget* w = forms::loaded("Altralle")) w->close();
  });
  forms::showModal("Altralle");
}
