// The catalogue alignment: which alignment runs, what counts as a change, what is kept of the
// products in use, and what the frame shows.
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "platform/files/Files.h"
#include "platform/forms/Forms.h"
#include "platform/text/Text.h"
#include "products/maintenance/Allineamento.h"
#include "products/maintenance/Avanzamento.h"
#include "products/maintenance/Verifica.h"
#include "tests/products/Manutenzione.h"
#include "tests/support/SecondaPostazione.h"
#include "tests/support/Widgets.h"

namespace productstest {
namespace {

using products::controllaVariazioniProdotti;
using products::EsitoAllineamento;
using testsupport::Contains;

const QDate kDataProdotti(2019, 3, 8);
const QString kRiepilogo0 =
    "Sono stati allineati: 0 Prodotti\r\nPer visualizzare quali variazioni sono state apportate ai prodotti UTILIZZATI "
    "andare in 'Tabelle Generali' e cliccare sul pulsante 'Prodotti Variati'\r\n";

struct AllineamentoTest : ManutenzioneTest {
  EsitoAllineamento esegui() {
    EsitoAllineamento e;
    EXPECT_TRUE(controllaVariazioniProdotti(reg.avanzamento(), &e));
    EXPECT_EQ(shell::state().attesaChiusa, 0);
    return e;
  }
  int variati(qint64 key) {
    return conta(principale(), "SELECT COUNT(*) FROM ProdottiVariati WHERE key = ?", {key});
  }
};

// Aligned up to the products date: nothing at all, not even the import.
TEST_F(AllineamentoTest, NothingToDoWhenAlignedToTheProductsDate) {
  dataAggProd(kDataProdotti);
  catalogo({.key = 100});
  varProdotto(100, QDate(2019, 1, 1));
  shell::state().attesaChiusa = -1;
  const auto e = esegui();
  EXPECT_FALSE(e.eseguito);
  EXPECT_FALSE(reg.mostrato);
  EXPECT_EQ(conta(principale(), "SELECT COUNT(*) FROM Prodotti"), 0);
}

// The complete alignment only when DataAggProd is strictly before the oldest DataVar; an empty
// DataAggProd comes before every date; an empty VarProdotti runs neither, and the stamp stays.
TEST_F(AllineamentoTest, ChoosesTheAlignment) {
  struct Caso {
    const char* nome;
    QDate dataAgg, piuVecchia;
    bool eseguito, completo;
  };
  const std::vector<Caso> casi = {
      {"uguale alla piu vecchia", QDate(2019, 2, 1), QDate(2019, 2, 1), true, false},
      {"prima della piu vecchia", QDate(2019, 1, 31), QDate(2019, 2, 1), true, true},
      {"dopo la piu vecchia", QDate(2019, 2, 2), QDate(2019, 2, 1), true, false},
      {"vuota", QDate(), QDate(2019, 2, 1), true, true},
      {"VarProdotti vuota", QDate(2019, 1, 31), QDate(), false, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    prodotti().exec("DELETE FROM VarProdotti");
    dataAggProd(c.dataAgg);
    if (c.piuVecchia.isValid()) varProdotto(100, c.piuVecchia);
    reg = {};
    const auto e = esegui();
    EXPECT_EQ(e.eseguito, c.eseguito);
    EXPECT_EQ(e.completo, c.completo);
    EXPECT_EQ(dataAggProd(), c.eseguito ? "2019-03-08" : text::toIso(c.dataAgg));
  }
}

// What counts as a difference, in the complete alignment of an unused product: letter case and
// surrounding blanks do not; Null on both sides is equal; Null on one side differs.
TEST_F(AllineamentoTest, WhatCountsAsAChange) {
  struct Caso {
    const char* nome;
    Def catalogo, copia;
    bool riscritto;
  };
  const std::vector<Caso> casi = {
      {"maiuscole e spazi", {.key = 1, .isin = " it123 ", .descr = "FONDO ALFA", .valuta = "eur "},
       {.key = 1, .isin = "IT123", .descr = " Fondo Alfa", .valuta = "EUR"}, false},
      {"Null da entrambe le parti", {.key = 2, .isin = QVariant(), .valuta = QVariant()},
       {.key = 2, .isin = QVariant(), .valuta = QVariant()}, false},
      {"Null da una parte", {.key = 3, .isin = QVariant()}, {.key = 3}, true},
      {"categoria", {.key = 4, .categoria = 7}, {.key = 4, .categoria = 6}, true},
  };
  dataAggProd(QDate(2019, 1, 1));
  varProdotto(999, QDate(2019, 2, 1));
  prompter->expectMsgBox("Aggiornata la valuta di 1 record");  // the import, for the Null currency
  for (const Caso& c : casi) {
    catalogo(c.catalogo);
    copia(c.copia);
  }
  const auto e = esegui();
  EXPECT_TRUE(e.completo);
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const QVariant isin = campo(principale(), c.copia.key, "isin"), atteso = c.riscritto ? c.catalogo.isin : c.copia.isin;
    EXPECT_EQ(isin.isNull(), atteso.isNull());
    EXPECT_EQ(isin.toString(), atteso.toString());
    EXPECT_EQ(campo(principale(), c.copia.key, "categoria").toInt(), (c.riscritto ? c.catalogo : c.copia).categoria.toInt());
  }
  EXPECT_EQ(e.riscritti, 2);
  EXPECT_EQ(e.allineati, 0);  // none of them in use
  EXPECT_EQ(conta(principale(), "SELECT COUNT(*) FROM ProdottiVariati"), 0);
  // The complete alignment's summary comes with the count 0 too.
  EXPECT_EQ(reg.info.last(), "Allineamento definizioni COMPLETO terminato");
  EXPECT_EQ(reg.riepilogo, QStringList{kRiepilogo0});
  EXPECT_TRUE(reg.finito);
}

// A used product that changed keeps its previous definition once per products date and is
// counted at every run; an unused one is only rewritten. The complete alignment leaves the
// manager and category names; the partial one copies them.
TEST_F(AllineamentoTest, ProductsInUse) {
  dataAggProd(QDate(2019, 1, 1));
  varProdotto(10, QDate(2019, 2, 1));
  catalogo({.key = 10, .item0 = "A10", .descr = "Nuovo nome", .gestore = 4, .descrGestore = "Nuovo gestore"});
  copia({.key = 10, .item0 = "A10", .descr = "Vecchio nome", .gestore = 3, .descrGestore = "Vecchio gestore"});
  catalogo({.key = 11, .descr = "Nuovo"});
  copia({.key = 11, .descr = "Vecchio"});
  movimento(10);

  auto e = esegui();  // complete
  EXPECT_EQ(e.allineati, 1);
  EXPECT_EQ(campo(principale(), 10, "descr").toString(), "Nuovo nome");
  EXPECT_EQ(campo(principale(), 10, "descrGestore").toString(), "Vecchio gestore");
  EXPECT_EQ(campo(principale(), 11, "descr").toString(), "Nuovo");
  EXPECT_EQ(variati(11), 0);
  const auto r = principale().first("SELECT * FROM ProdottiVariati WHERE key = 10");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->text("DataVariazione"), "2019-03-08");
  EXPECT_EQ(r->text("descr"), "Vecchio nome");
  EXPECT_EQ(r->integer("gestore"), 3);
  EXPECT_EQ(r->text("item0"), "A10");
  EXPECT_EQ(r->integer("swIsin"), 1);
  EXPECT_EQ(r->integer("swDescr"), 0);
  EXPECT_EQ(r->integer("SwGestore"), 0);
  EXPECT_EQ(r->integer("swValuta"), 1);
  EXPECT_EQ(reg.riepilogo.last(), QString(kRiepilogo0).replace("allineati: 0", "allineati: 1"));

  // The same products date again, after the copy went back: counted, no second row.
  principale().exec("UPDATE Prodotti SET descr = 'Di nuovo vecchio' WHERE key = 10");
  dataAggProd(QDate(2019, 1, 15));
  varProdotto(10, QDate(2019, 1, 10));
  reg = {};
  e = esegui();  // partial: the list reaches back to 01/02
  EXPECT_FALSE(e.completo);
  EXPECT_EQ(e.allineati, 1);
  EXPECT_EQ(variati(10), 1);
  EXPECT_EQ(campo(principale(), 10, "descr").toString(), "Nuovo nome");
  EXPECT_EQ(campo(principale(), 10, "descrGestore").toString(), "Nuovo gestore");
  EXPECT_EQ(reg.info.last(), "Allineamento definizioni completato");
}

// Another workstation saves the first movement of a changed product while the alignment
// decides (its write held open until the alignment's write waits on it): decided again on the
// database the write finds, the product counts as used and its previous definition is kept, as
// a quiet run there keeps it (deciding on what it had read, it was lost).
TEST_F(AllineamentoTest, DecidesOnTheDatabaseTheWriteFinds) {
  catalogo({.key = 10, .item0 = "A10", .descr = "Nuovo nome"});
  copia({.key = 10, .item0 = "A10", .descr = "Vecchio nome"});
  testsupport::SecondaPostazione altra(principale().path(),
                                       "INSERT INTO ProdottiMovimenti (datope, codPort, codprod, importo, quote, "
                                       "valUnit, cedDiv) VALUES ('2018-01-10', 1, 10, 100, 10, 10, 0)",
                                       5000);
  testsupport::attesaDiPostazione();
  altra.tieni(400);
  const EsitoAllineamento e = products::allineaProdotti(reg.avanzamento());
  EXPECT_TRUE(altra.attendi().tutteRiuscite());
  EXPECT_EQ(e.allineati, 1);
  EXPECT_EQ(variati(10), 1);
  EXPECT_EQ(principale().scalar("SELECT descr FROM ProdottiVariati WHERE key = 10").toString(), "Vecchio nome");
  EXPECT_EQ(campo(principale(), 10, "descr").toString(), "Nuovo nome");
}

// The partial alignment visits a key once per listed date after DataAggProd: the later visits
// find no difference. With nothing counted its summary is "Operazione completata".
TEST_F(AllineamentoTest, PartialVisitsEachListedDate) {
  dataAggProd(QDate(2019, 2, 1));
  for (const QDate& d : {QDate(2019, 1, 20), QDate(2019, 2, 1), QDate(2019, 2, 5), QDate(2019, 3, 1)}) varProdotto(5, d);
  varProdotto(4, QDate(2019, 2, 10));  // not in the main database
  catalogo({.key = 5, .descr = "Nuovo"});
  copia({.key = 5, .descr = "Vecchio"});
  catalogo({.key = 4});
  const auto e = esegui();
  EXPECT_FALSE(e.completo);
  EXPECT_EQ(e.riscritti, 1);
  EXPECT_EQ(reg.info, (QStringList{"Allineamento parziale definizione Prodotti - 2/3",
                                    "Allineamento parziale definizione Prodotti - 3/3",
                                    "Allineamento definizioni completato"}));
  // Before each row's lookups, and again for the product that differed.
  EXPECT_EQ(reg.percentuali, (QStringList{"33", "67", "67", "100"}));
  EXPECT_EQ(reg.riepilogo, QStringList{"Operazione completata"});
}

// The complete alignment counts only the products found in the main database.
TEST_F(AllineamentoTest, CompleteCounterCountsTheCopiesFound) {
  dataAggProd(QDate(2019, 1, 1));
  varProdotto(1, QDate(2019, 2, 1));
  for (int k = 1; k <= 10; ++k) catalogo({.key = k});
  for (int k : {2, 5, 10}) copia({.key = k});
  esegui();
  EXPECT_EQ(reg.info, (QStringList{"Allineamento definizione Prodotti - 1/10", "Allineamento definizione Prodotti - 2/10",
                                    "Allineamento definizione Prodotti - 3/10",
                                    "Allineamento definizioni COMPLETO terminato"}));
}

// The code tables: a main database's copy gets the catalogue's names; without copies the passes
// are skipped and the run still ends with its summary and stamp.
TEST_F(AllineamentoTest, CodeTablePasses) {
  dataAggProd(QDate(2019, 1, 1));
  varProdotto(1, QDate(2019, 2, 1));
  codice("ProdottiCategoria", 1, "Azionari");
  codice("ProdottiCategoria", 2, "Obbligazionari");
  codice("ProdottiGestori", 1, "Gestore nuovo");
  copiaTabellaCodici("ProdottiCategoria", {{2, "vecchio"}});
  copiaTabellaCodici("ProdottiGestori", {{1, "vecchio"}});
  esegui();
  EXPECT_EQ(principale().scalar("SELECT descr FROM ProdottiCategoria WHERE key = 2").toString(), "Obbligazionari");
  EXPECT_EQ(principale().scalar("SELECT descr FROM ProdottiGestori WHERE key = 1").toString(), "Gestore nuovo");
  EXPECT_EQ(conta(principale(), "SELECT COUNT(*) FROM ProdottiCategoria"), 1);
  EXPECT_TRUE(reg.info.contains("Allineamento definizione Categorie - 1/2"));
  EXPECT_EQ(reg.riepilogo, QStringList{kRiepilogo0});
  EXPECT_EQ(dataAggProd(), "2019-03-08");
}

// A write refused halfway leaves the main database as it was (the import's own commit aside),
// shows the error and lets the user leave the frame.
TEST_F(AllineamentoTest, AFailedWriteChangesNothing) {
  dataAggProd(QDate(2019, 1, 1));
  varProdotto(1, QDate(2019, 2, 1));
  catalogo({.key = 1, .descr = "Nuovo"});
  copia({.key = 1, .descr = "Vecchio"});
  movimento(1);
  principale().exec(
      "CREATE TRIGGER rifiuta BEFORE INSERT ON ProdottiVariati BEGIN SELECT RAISE(ABORT, 'rifiutato'); END");
  prompter->expectMsgBox(Contains("Errore n. "));
  EsitoAllineamento e;
  EXPECT_FALSE(controllaVariazioniProdotti(reg.avanzamento(), &e));
  EXPECT_EQ(campo(principale(), 1, "descr").toString(), "Vecchio");
  EXPECT_EQ(dataAggProd(), "2019-01-01");
  EXPECT_TRUE(reg.finito);
  EXPECT_EQ(shell::state().attesaChiusa, 0);
}

// In the program: the main menu is loaded for the frame without showing; once shown it keeps the
// frame with the summary until "Rientra".
TEST_F(AllineamentoTest, MainMenuKeepsTheSummary) {
  dataAggProd(QDate(2019, 1, 1));
  varProdotto(1, QDate(2019, 2, 1));
  files::writeLines(inst.programFile("Confscr.dat"), {"X"});
  catalogo({.key = 1, .descr = "Nuovo"});
  copia({.key = 1, .descr = "Vecchio"});
  ASSERT_EQ(forms::loaded("Menugen"), nullptr);
  EXPECT_TRUE(controllaVariazioniProdotti(products::avanzamentoMenugen()));
  QWidget* menu = forms::loaded("Menugen");
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->isVisible());
  EXPECT_EQ(forms::controlText(menu, "lblRiepilogo"), kRiepilogo0);
  EXPECT_EQ(forms::controlText(menu, "lblInfo"), "Allineamento definizioni COMPLETO terminato");
  EXPECT_EQ(testsupport::control<QProgressBar>(menu, "ProgressBar1")->value(), 100);
  forms::show("Menugen");
  auto* frame = testsupport::controlNamed(menu, "fraInfo");
  EXPECT_TRUE(frame->isVisible());
  auto* rientra = testsupport::control<QPushButton>(menu, "SSC_Rientra");
  EXPECT_TRUE(rientra->isEnabled());
  forms::call(menu, "SSC_Rientra_Click");
  EXPECT_FALSE(frame->isVisible());
  EXPECT_EQ(forms::controlText(menu, "lblRiepilogo"), "Attendere prego...");
}

// "Verifica Prodotti" writes no summary of its own: its end says the work is done, not
// "Attendere prego..." at 100 %. The frame shows over the menu's commands: none moves.
TEST_F(AllineamentoTest, TheMenuFrameOfARunWithoutSummaryEndsDoneAndMovesNoCommand) {
  files::writeLines(inst.programFile("Confscr.dat"), {"X"});
  catalogo({.key = 10, .item0 = "A10"});
  QWidget* menu = forms::show("Menugen");
  ASSERT_NE(menu, nullptr);
  QApplication::processEvents();
  QStringList posti;
  const auto comandi = [menu] {
    QStringList p;
    for (const char* b : {"SSCommand1", "SSCommand4", "SSCommand11", "SSC_FacebookLINK"}) {
      const QWidget* w = testsupport::controlNamed(menu, b);
      p << QString("%1 %2,%3").arg(b).arg(w->mapTo(menu, QPoint()).x()).arg(w->mapTo(menu, QPoint()).y());
    }
    return p;
  };
  posti = comandi();
  EXPECT_TRUE(products::nuovoAllineamentoProdotti(products::avanzamentoMenugen()));
  QApplication::processEvents();
  EXPECT_TRUE(testsupport::controlNamed(menu, "fraInfo")->isVisible());
  EXPECT_EQ(testsupport::control<QProgressBar>(menu, "ProgressBar1")->value(), 100);
  EXPECT_EQ(forms::controlText(menu, "lblRiepilogo"), "Operazione completata");
  EXPECT_EQ(comandi(), posti);
  forms::call(menu, "SSC_Rientra_Click");
  EXPECT_EQ(comandi(), posti);
}

// For a screenshot: the main menu with the summary of an alignment that changed a used product
// (the services form's "Allineamento Prod." stood in for by the call).
TEST_F(AllineamentoTest, DISABLED_Vetrina) {
  files::writeLines(inst.programFile("Confscr.dat"), {"X"});
  dataAggProd(QDate(2019, 1, 1));
  varProdotto(1, QDate(2019, 2, 1));
  catalogo({.key = 1, .descr = "Fondo Alfa Globale"});
  copia({.key = 1, .descr = "Fondo Alfa"});
  movimento(1);
  EXPECT_TRUE(controllaVariazioniProdotti(products::avanzamentoMenugen()));
  forms::show("Menugen");
  vetrina();
}

}  // namespace
}  // namespace productstest
