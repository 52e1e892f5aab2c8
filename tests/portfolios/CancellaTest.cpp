// The deletion of a portfolio from the card's button, and the card's mandate and documents
// buttons against stand-ins of the mandate views and the documents window.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "mandates/State.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "tests/portfolios/Sostituti.h"
#include "tests/portfolios/Supporto.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using portfoliotest::cella;
using portfoliotest::quandoAperta;
using testsupport::Contains;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

// Expected for portfolio 12, which is refused before any confirmation is asked.
const char* kSoloCopie = "Si possono cancellare solo i Portafogli che hanno stato di 'Copia/Simulazione'";

// Three portfolios in a chain: 60 is a copy of 12 and 61 a copy of 60. Portfolio 60 therefore has
// both a source and a copy of its own, and deleting it shows what happens on either side. 61
// carries the same records as 60, so a deletion that lost its filter on the code would show up in
// 61's counts.
struct Cancella : ::testing::Test {
  portfoliotest::Ufficio u;
  // Declared after `u`, since members are initialised in order of declaration and this one is
  // taken from it.
  db::Connection cn = u.cn();
  Cancella() {
    u.portafoglio({12, "Dal vivo"});
    u.portafoglio({60, "Prova", " ", 3});
    u.portafoglio({61, "Prova bis", " ", 3});
    // flagCopia holds the code of the source portfolio; 0 is what the tests expect once that
    // source is gone.
    cn.exec("UPDATE Portafogli SET flagCopia = 12 WHERE codPort = 60");
    cn.exec("UPDATE Portafogli SET flagCopia = 60 WHERE codPort = 61");
    // Portfolio 60's records, and those of the others that must stay.
    for (qint64 cod : {60, 61}) {
      cn.insert("ProdottiMovimenti", {{"codport", cod}, {"codprod", 100}, {"datope", "2016-01-01"}, {"importo", 10.0}});
      cn.insert("Movimenti", {{"codport", cod}, {"datope", "2016-01-01"}, {"importo", 10.0}});
      cn.insert("pac", {{"codport", cod}, {"descr", "PAC"}});
      cn.insert("Asset", {{"codPort", cod}, {"Descrizione", "Proposta"}});
      cn.insert("AssetElementi", {{"codPort", cod}, {"keyTestata", 1}, {"codProd", 100}});
    }
    // The owner of a document is P and the code padded to five digits: P00112 here, P00012 for
    // portfolio 12. The two end in the same digits, so counting by the ending alone would give 12
    // a document too many.
    cn.insert("Documenti", {{"cnom", "P00112"}, {"prodoc", "00001"}});  // portfolio 112's, not 12's
  }
  // A Null converts to 0 here, like a stored 0.
  qint64 conta(const QString& sql) const { return cn.scalar(sql).toLongLong(); }
  // The card showing `cod`, its delete button pressed; `dialogo` runs in the dialog.
  QWidget* dallaCarta(qint64 cod, std::function<void(QWidget*)> dialogo) {
    // The code is typed and RicercaCod called first, so that the button acts on a loaded
    // portfolio. `dialogo` is handed over before the press, because the tests read its effects as
    // soon as click() has returned. It must leave the dialog closed: a completed deletion closes
    // it, while after a refusal, a No or a failure the callback has to call annulla.
    QWidget* c = portfoliotest::carta();
    forms::setControlText(c, "SSCodPort", QString::number(cod));
    forms::call(c, "RicercaCod");
    quandoAperta("portafoCancella", dialogo);
    control<QAbstractButton>(c, "SSC_CancellaPort")->click();
    return c;
  }
  // The confirmations and the final message come up during this press, so their answers must
  // already be in the ScriptedPrompter.
  static void elimina(QWidget* d) { control<QAbstractButton>(d, "SSC_Cancella")->click(); }
  static void annulla(QWidget* d) { control<QAbstractButton>(d, "SSC_Rientra")->click(); }
};

}  // namespace

// The whole path of an accepted deletion: the dialog lists the linked records, two confirmations
// follow, and then the database and the card are both checked.
TEST_F(Cancella, ACopyGoesWithEveryRecordAndItsCopiesLoseTheLink) {
  ScriptedPrompter p;
  // The answers are used up in this order; pending() at 0 afterwards proves that both questions
  // and the closing message really appeared.
  p.expectMsgBox("Vuoi cancellare il portafoglio \"Prova\"?", ui::vbYes)
      .expectMsgBox("Sei proprio sicuro di voler cancellare il portafoglio \"Prova\"?", ui::vbYes)
      .expectMsgBox("Operazione completata");
  QWidget* c = dallaCarta(60, [](QWidget* d) {
    EXPECT_EQ(forms::controlText(d, "lblAvviso"), "Al portafoglio \"Prova\" sono collegati i seguenti record");
    // Expected counts for grid rows 1 to 9, row 0 being the heading, hence the r - 1. Row 6, for
    // example, reads righe[5], "1": the single ProdottiMovimenti record the fixture gave to 60.
    const QStringList righe = {"0", "0", "0", "1", "0", "1", "0", "1", "1"};
    for (int r = 1; r <= 9; ++r) EXPECT_EQ(cella(d, "flxRecord", r, 2), righe[r - 1]) << r;
    EXPECT_EQ(cella(d, "flxRecord", 6, 1), "Movimenti Prodotti");
    elimina(d);
  });
  EXPECT_EQ(p.pending(), 0);
  EXPECT_TRUE(portfoliotest::chiusa("portafoCancella"));
  // Two loops only because the tables spell the column differently, codport here and codPort
  // below.
  for (const char* t : {"ProdottiMovimenti", "Movimenti", "pac", "Deptito"})
    EXPECT_EQ(conta(QString("SELECT COUNT(*) FROM %1 WHERE codport = 60").arg(t)), 0) << t;
  for (const char* t : {"Asset", "AssetElementi", "portNom", "Portafogli", "PCT"})
    EXPECT_EQ(conta(QString("SELECT COUNT(*) FROM %1 WHERE codPort = 60").arg(t)), 0) << t;
  // The copy of the copy keeps its records, without a source now.
  EXPECT_EQ(conta("SELECT flagCopia FROM Portafogli WHERE codPort = 61"), 0);
  // 61 loses its link but not its own movements and proposal elements.
  EXPECT_EQ(conta("SELECT COUNT(*) FROM ProdottiMovimenti WHERE codport = 61"), 1);
  EXPECT_EQ(conta("SELECT COUNT(*) FROM AssetElementi WHERE codPort = 61"), 1);
  // The card is emptied and keeps no code of the portfolio deleted.
  EXPECT_EQ(forms::controlText(c, "SSCodPort"), "");
  EXPECT_EQ(forms::controlText(c, "txtTitolo"), "");
  EXPECT_FALSE(control<QAbstractButton>(c, "SSC_CancellaPort")->isEnabled());
  EXPECT_EQ(cella(c, "gridPortafogli", 1, 2), "");
}

// Four ways a deletion can stop: a portfolio that is no copy, a copy with activities, a No at the
// second question, and a database error. After each the number of portfolios must be what it was
// at the start.
TEST_F(Cancella, RefusalsDeleteNothing) {
  ScriptedPrompter p;
  // Two activities, so that row 1 must show "2" for portfolio 61; a mere presence flag would not
  // do.
  cn.insert("Attivita", {{"CodPorta", 61}});
  cn.insert("Attivita", {{"CodPorta", 61}});
  cn.insert("Documenti", {{"cnom", "P00012"}, {"prodoc", "00002"}});
  // Taken before the first attempt and compared after the later ones, so a row lost in any of them
  // is noticed.
  const qint64 righe = conta("SELECT COUNT(*) FROM Portafogli");
  struct Caso {
    qint64 cod;
    QString blocco;  // the count of row 1 (activities) or 3 (documents)
    int riga;
    QString messaggio;
  };
  // Each case expects one message box and no confirmation, so the refusal has to come before the
  // questions. Portfolio 60 is not among them: with neither activities nor documents it gets as
  // far as the questions.
  const Caso casi[] = {
      {12, "1", 3, kSoloCopie},  // a live portfolio: its document counts, 112's does not
      {61, "2", 1, "Impossibile cancellare questo portafoglio!\nVerifica che tutti i dati associati al portafoglio "
                   "in rosso siano stati eliminati."},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.cod);
    p.expectMsgBox(k.messaggio);
    QWidget* c = dallaCarta(k.cod, [k](QWidget* d) {
      EXPECT_EQ(cella(d, "flxRecord", k.riga, 2), k.blocco);
      elimina(d);
      // A refusal leaves the dialog open, so the callback must close it itself.
      EXPECT_TRUE(d->isVisible());
      annulla(d);
    });
    EXPECT_EQ(p.pending(), 0);
    // Whatever happened, the card is emptied; the portfolio is still there, and its code too.
    EXPECT_EQ(forms::controlText(c, "SSCodPort"), QString::number(k.cod));
    EXPECT_EQ(forms::controlText(c, "txtTitolo"), "");
    EXPECT_FALSE(control<QAbstractButton>(c, "SSC_CancellaPort")->isEnabled());
  }
  // Yes then No: nothing deleted, the dialog stays open.
  p.expectMsgBox(Contains("Vuoi cancellare"), ui::vbYes).expectMsgBox(Contains("Sei proprio sicuro"), ui::vbNo);
  // The second answer is No, so one Yes alone must not start the deletion.
  dallaCarta(60, [](QWidget* d) {
    elimina(d);
    EXPECT_TRUE(d->isVisible());
    annulla(d);
  });
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(conta("SELECT COUNT(*) FROM Portafogli"), righe);

  // A failing step deletes nothing and is reported.
  cn.exec("CREATE TRIGGER guasto BEFORE DELETE ON Portafogli BEGIN SELECT RAISE(ABORT, 'bloccato'); END");
  // Both answers are Yes, so that the deletion reaches the trigger on Portafogli and fails there.
  p.expectMsgBox(Contains("Vuoi cancellare"), ui::vbYes)
      .expectMsgBox(Contains("Sei proprio sicuro"), ui::vbYes)
      .expectMsgBox(Contains("Cancellazione non eseguita."));
  dallaCarta(60, [](QWidget* d) {
    elimina(d);
    annulla(d);
  });
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(conta("SELECT COUNT(*) FROM Portafogli"), righe);
  // RAISE(ABORT) undoes just the statement that failed. That 60 still has its movement and 61 its
  // link to 60 shows that the other steps were undone with it.
  EXPECT_EQ(conta("SELECT COUNT(*) FROM ProdottiMovimenti WHERE codport = 60"), 1);
  EXPECT_EQ(conta("SELECT flagCopia FROM Portafogli WHERE codPort = 61"), 60);
}

// ---- the mandate and documents buttons -----------------------------------------------------

namespace {

using sostituti::Allegati;
using sostituti::InfoIncarico;
using sostituti::ListInca;

// The card's buttons open forms by name, so registering these classes under the names ListInca,
// infoIncarico and Allegati puts them in the place of the real windows.
struct Bottoni : ::testing::Test {
  portfoliotest::Ufficio u;
  Bottoni() {
    forms::registerForm("ListInca", [] { return new ListInca; });
    forms::registerForm("infoIncarico", [] { return new InfoIncarico; });
    forms::registerForm("Allegati", [] { return new Allegati; });
    // Static members outlive a test: without the reset a pick of 8 or a count of 1 would carry
    // over into the next one.
    ListInca::scelta = 0;
    InfoIncarico::mostrato = 0;
    u.cn().insert("Incarichi", {{"key", 7}, {"codice", "2020-0003"}, {"Titolo", "Gestione"}, {"dataApertura", "2020-01-01"}});
    // Mandate 8 belongs to no portfolio here, so a card showing it can only have got it from a
    // pick.
    u.cn().insert("Incarichi", {{"key", 8}, {"codice", "2021-0001"}, {"Titolo", "Consulenza"}, {"dataApertura", "2021-01-01"}});
    u.portafoglio({42, "Pensione"});
    // Six digits, one more than the owner key pads to.
    u.portafoglio({123456, "Grande"});
    u.cn().exec("UPDATE Portafogli SET keyIncarico = 7 WHERE codPort = 42");
  }
  // The body runs before `u` is destroyed, so the forms go while the office they were opened on
  // still exists. Each is unloaded before its name is withdrawn.
  ~Bottoni() override {
    for (const char* n : {"ListInca", "infoIncarico", "Allegati"}) {
      forms::unload(n);
      forms::unregisterForm(n);
    }
  }
  // This name hides portfoliotest::carta inside the fixture, hence the qualified call.
  QWidget* carta(qint64 cod) {
    QWidget* c = portfoliotest::carta();
    forms::setControlText(c, "SSCodPort", QString::number(cod));
    forms::call(c, "RicercaCod");
    return c;
  }
};

}  // namespace

TEST_F(Bottoni, TheMandateButtons) {
  ScriptedPrompter p;
  QWidget* c = carta(42);
  control<QAbstractButton>(c, "cmdInfoInca")->click();
  EXPECT_EQ(InfoIncarico::mostrato, 1);
  EXPECT_EQ(InfoIncarico::cornice, "Dati dell'Incarico: \"Gestione\"");
  // The press also leaves the key of the mandate in the shared state of the mandates module.
  EXPECT_EQ(mandates::state().keyIncaricoCorrente, 7);

  // "R" closed without a pick keeps the card's mandate; a pick changes it.
  control<QAbstractButton>(c, "cmdListaInca")->click();
  // The list is opened on the code of the mandate the card already shows. scelta is still 0, which
  // stands for closing without a pick.
  EXPECT_EQ(ListInca::cercato, "2020-0003");
  EXPECT_EQ(forms::controlText(c, "txtKeyInca"), "7");
  EXPECT_EQ(forms::controlText(c, "lbCodInca"), "2020-0003");
  ListInca::scelta = 8;
  control<QAbstractButton>(c, "cmdListaInca")->click();
  EXPECT_EQ(forms::controlText(c, "txtKeyInca"), "8");
  EXPECT_EQ(forms::controlText(c, "lbCodInca"), "2021-0001");

  // Without a mandate "V" does nothing.
  control<QAbstractButton>(c, "cmdPulisci2")->click();
  control<QAbstractButton>(c, "cmdInfoInca")->click();
  // Still the 1 of the first press: the view was not opened again.
  EXPECT_EQ(InfoIncarico::mostrato, 1);
  EXPECT_EQ(p.pending(), 0);
}

TEST_F(Bottoni, TheDocumentsOfThePortfolio) {
  ScriptedPrompter p;
  struct Caso {
    qint64 cod;
    QString titolo, proprietario;
  };
  // 42 is padded to P00042, while 123456 is already longer than five digits and must be kept
  // whole, not cut.
  for (const Caso& k : {Caso{42, "Pensione", "P00042"}, Caso{123456, "Grande", "P123456"}}) {
    QWidget* c = carta(k.cod);
    control<QAbstractButton>(c, "SSCommand2")->click();
    QWidget* a = forms::loaded("Allegati");
    // Ends the test here if no window was opened, since the lines below use the pointer.
    ASSERT_TRUE(a);
    EXPECT_EQ(forms::controlText(a, "nunome"), "Documenti collegati al portafoglio");
    EXPECT_EQ(forms::controlText(a, "propri"), k.titolo);
    EXPECT_EQ(forms::controlText(a, "cnom"), k.proprietario);
    // Unloaded in each round, so the next one cannot find the old window and the last check of the
    // test starts with none loaded.
    forms::unload("Allegati");
  }
  // A portfolio not saved yet has no documents.
  QWidget* c = portfoliotest::carta();
  control<QAbstractButton>(c, "inmod_1")->click();
  forms::setControlText(c, "txtTitolo", "Nuovo");
  // A title alone is not enough: without a code there is no owner key to look documents up by.
  p.expectMsgBox("Non hai selezionato o inserito un portafoglio");
  control<QAbstractButton>(c, "SSCommand2")->click();
  EXPECT_EQ(p.pending(), 0);
  EXPECT_FALSE(forms::loaded("Allegati"));
}
