// The personal-index editor on real files: composing with the pickers, the weights, storing,
// removing and deleting.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "engine/Riferimenti.h"
#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "products/indices/Indici.h"
#include "products/indices/Personali.h"
#include "shell/Databases.h"
#include "shell/State.h"
#include "tests/indices/Fixture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/SecondaPostazione.h"
#include "tests/support/Widgets.h"

using namespace inditest;
using testsupport::Contains;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

// The caller's name is set before the form is shown, so it is already in place while the editor
// opens.
QWidget* apriEditor(const QString& chiamante = "TabelleGen") {
  shell::state().formChiamante = chiamante;
  return forms::show("IndiciPersonali");
}

// The pickers answer with `key` (0: closed without a pick).
void aggiungi(QWidget* e, const QString& tipo, qint64 key) {
  const QString picker = tipo == "P" ? "Fondi" : "visualizzaIndici";
  // Registered before the button is pressed, because the picker appears during that click and this
  // callback is what closes it.
  testsupport::whenShown(picker, [=](QWidget* w) {
    // The editor must name itself as the caller before it opens a picker: the index list hands its
    // key back for this caller, while for "TabelleGen" a click opens the values instead.
    EXPECT_EQ(shell::state().formChiamante, "IndiciPersonali");
    if (tipo == "P") engine::state().codProdCorrente = key;
    else products::indices::state().keyIndiceScelto = key;
    w->close();
  });
  premi(e, tipo == "P" ? "SSC_AggGrigliaProdotto" : "SSC_AggGrigliaIndice");
}

// Reads the stored elements, not the grid, as key, type and weight run together: product 101 at 60
// and index 1 at 40 give "101P60 1I40".
QString elementi(qint64 keyMaster) {
  QStringList t;
  for (const auto& x : products::indices::elementiIndice(keyMaster)) t << QString::number(x.key) + x.tipo + x.perc;
  return t.join(' ');
}

}  // namespace

TEST(IndiciPersonali, ComposeAndStoreTheFirstIndex) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* e = apriEditor();
  EXPECT_EQ(e->windowTitle(),
            "BRIXO -- Studio Prova -- TABELLE GENERALI: Inserimento modifica e cancellazione Indici PERSONALI");
  EXPECT_EQ(testo(e, "lbContIndiciPers"), "Nessun Indice personale presenti in archivio");
  testsupport::doubleClickCell(griglia(e, "gridIndiciMaster"), 1, 2);  // the blank row: nothing

  // A pick left from before never counts; a product and an index of one key both belong.
  engine::state().codProdCorrente = 101;
  p.expectMsgBox("Non hai selezionato nessun prodotto!");
  aggiungi(e, "P", 0);
  aggiungi(e, "P", 101);
  // A duplicate is the same key with the same type, so this second product 101 is refused while
  // index 101 is accepted further down.
  p.expectMsgBox("Prodotto già presente in griglia!");
  aggiungi(e, "P", 101);
  p.expectMsgBox("Non hai selezionato nessun Indice!");
  aggiungi(e, "I", 0);
  aggiungi(e, "I", 101);
  // The catalogue has no index 101, so the name column shows the error mark, yet the row is kept
  // and starts with weight 0.
  EXPECT_EQ(riga(e, "gridIndiciDetail", 2, 0, 5), "2|101||!!!Errore!!!|I|0");

  // Typing: only in "Perc.", appended, "." as ",", "\" empties, letters ignored.
  grid::FlexGrid* g = griglia(e, "gridIndiciDetail");
  testsupport::clickCell(g, 1, 4);
  testsupport::typeInto(g, "5");
  EXPECT_EQ(g->TextMatrix(1, 5), "0");
  testsupport::clickCell(g, 1, 5);
  testsupport::typeInto(g, "5");
  EXPECT_EQ(g->TextMatrix(1, 5), "05");
  // Traced from "05": the backslash empties the cell, 9 is appended, x is dropped, 9 follows, the
  // point becomes a comma and 5 ends it, giving "99,5".
  testsupport::typeInto(g, "\\9x9.5");
  EXPECT_EQ(g->TextMatrix(1, 5), "99,5");
  testsupport::typeInto(g, "\b\b");
  EXPECT_EQ(g->TextMatrix(1, 5), "99");

  // The element left at "0" counts as 1; a blank name first.
  p.expectMsgBox("Nessuna Denominazione indice inserita!");
  premi(e, "SSC_InseriModifi");
  control<QLineEdit>(e, "txtDenominazione")->setText("  Mio indice ");
  p.expectMsgBox("Memorizzazione completata!");
  premi(e, "SSC_InseriModifi");
  EXPECT_EQ(elementi(1), "101P99 101I1");
  // The name was typed with blanks around it and is stored trimmed.
  EXPECT_EQ(engine::nomeIndicePers(1), "Mio indice");
  EXPECT_EQ(testo(e, "lbContIndiciPers"), "Presenti in archivio nr. 1 indici personali");
  // The next element of a new index goes into row 1; a single element is stored at 100.
  aggiungi(e, "I", 3);
  EXPECT_EQ(riga(e, "gridIndiciDetail", 1, 0, 1), "1|3");
  control<QLineEdit>(e, "txtDenominazione")->setText("Solo Gamma");
  p.expectMsgBox("Memorizzazione completata!");
  premi(e, "SSC_InseriModifi");
  EXPECT_EQ(elementi(2), "3I100");
}

// Exercises controllaPesi() alone, without an installation or a form. A refused case expects
// messages and no values; an accepted one expects no message and the weights to store.
TEST(IndiciPersonali, WeightsAddUpExactly) {
  struct Caso {
    std::vector<QString> pesi;
    QStringList messaggi;
    std::vector<double> stored;
  };
  const QString coda = "% \r\nSi prega ricontrollare.";
  // The sum is checked row by row once it passes 100: 60, 50, 10 reports 110 at the second row and
  // 120 at the third. A total below 100 is reported once, at the end. Tenths such as 33,3 have no
  // exact binary form, so the same three weights appear in two orders and both must be accepted.
  // Row numbers in messages count from 1.
  const Caso casi[] = {
      {{"60", "50"}, {"Errore nelle percentuali. Somma = 110" + coda}, {}},
      {{"40", "50"}, {"Errore nelle percentuali. Somma = 90" + coda}, {}},
      {{"50", "50"}, {}, {50, 50}},
      {{"0", "99"}, {}, {1, 99}},
      {{"33,4", "33,3", "33,3"}, {}, {33.4, 33.3, 33.3}},
      {{"33,3", "33,3", "33,4"}, {}, {33.3, 33.3, 33.4}},
      {{"70"}, {}, {100}},
      {{"60", "50", "10"},
       {"Errore nelle percentuali. Somma = 110" + coda, "Errore nelle percentuali. Somma = 120" + coda},
       {}},
      {{",", "100"}, {"Percentuale non valida alla riga 1: \",\"\r\nSi prega ricontrollare."}, {}},
  };
  for (const Caso& c : casi) {
    // The check gets a copy, so c.pesi stays as given and can still label the case when an
    // expectation fails.
    std::vector<QString> pesi = c.pesi;
    const products::indices::ControlloPesi r = products::indices::controllaPesi(pesi);
    EXPECT_EQ(r.messaggi, c.messaggi) << c.pesi.front().toStdString();
    EXPECT_EQ(r.accettato, c.messaggi.isEmpty());
    EXPECT_EQ(r.valori, c.stored);
  }
}

TEST(IndiciPersonali, RemoveModifyAndDelete) {
  Ufficio u;
  ScriptedPrompter p;
  // Index A has a single element and B has two, which gives one index whose element cannot be
  // removed and one whose element can. Each is tied to one portfolio, so deleting can be checked
  // for the ties as well.
  u.cn().exec("INSERT INTO IndiciPersonaliMaster (key, denominazione) VALUES (1, 'A'), (2, 'B')");
  u.cn().exec("INSERT INTO IndiciPersonaliDetail (key, keyMaster, tipo, perc) VALUES "
              "(101, 1, 'P', 100), (101, 2, 'P', 60), (1, 2, 'I', 40)");
  u.cn().exec("UPDATE Portafogli SET keyIndicePers = 1 WHERE codPort = 1");
  u.cn().exec("UPDATE Portafogli SET keyIndicePers = 2 WHERE codPort = 2");
  QWidget* e = apriEditor("GestioneGlobale");
  forms::call(e, "preparaModifica", {qint64(1), "A", qint64(1)});
  grid::FlexGrid* g = griglia(e, "gridIndiciDetail");
  p.expectMsgBox("Ci deve essere almeno un elemento associato!");
  testsupport::doubleClickCell(g, 1, 4);

  // B: removing an element takes it out of the grid only, until the store.
  testsupport::clickCell(griglia(e, "gridIndiciMaster"), 2, 2);
  // Row 2 of the detail grid is index 1, whose name comes from the catalogue.
  p.expectMsgBox("Vuoi veramente cancellare l'elemento \"Alfa Europa\" dall'indice personale?", ui::vbYes);
  testsupport::doubleClickCell(g, 2, 4);
  // Rows() counts the header too: 2 means one element is left.
  EXPECT_EQ(g->Rows(), 2);
  EXPECT_EQ(elementi(2), "101P60 1I40");
  p.expectMsgBox("Memorizzazione completata!");
  premi(e, "SSC_InseriModifi");
  // The remaining product had 60, but a lone element is stored at 100.
  EXPECT_EQ(elementi(2), "101P100");

  // A modified index deleted meanwhile: stored as new only when asked.
  testsupport::clickCell(griglia(e, "gridIndiciMaster"), 2, 2);
  // Only the master row goes, behind the editor's back, while the editor still holds B as the
  // index being modified.
  u.cn().exec("DELETE FROM IndiciPersonaliMaster WHERE key = 2");
  p.expectMsgBox(Contains("non è più in archivio"), ui::vbNo);
  premi(e, "SSC_InseriModifi");
  // After "No" nothing is written: A is the only index left.
  EXPECT_EQ(u.cn().scalar("SELECT COUNT(*) FROM IndiciPersonaliMaster").toInt(), 1);
  p.expectMsgBox(Contains("non è più in archivio"), ui::vbYes);
  p.expectMsgBox("Memorizzazione completata!");
  premi(e, "SSC_InseriModifi");
  // With A at key 1 as the only master row, the index stored as new gets key 2 again.
  EXPECT_EQ(engine::nomeIndicePers(2), "B");

  // Deleting B from the editor of portfolio 1 (tied to A): A's tie stays, B's ties go, and the
  // question has no reminder. Deleting A reminds.
  u.cn().exec("UPDATE Portafogli SET keyIndicePers = 2 WHERE codPort = 2");
  testsupport::clickCell(griglia(e, "gridIndiciMaster"), 2, 2);
  p.expectMsgBox("Vuoi veramente cancellare l'indice personale \"B\"?", ui::vbYes);
  testsupport::doubleClickCell(griglia(e, "gridIndiciMaster"), 2, 2);
  EXPECT_EQ(engine::indicePersPortafoglio(1), 1);
  EXPECT_EQ(engine::indicePersPortafoglio(2), 0);
  EXPECT_EQ(u.cn().scalar("SELECT COUNT(*) FROM IndiciPersonaliDetail WHERE keyMaster = 2").toInt(), 0);
  testsupport::clickCell(griglia(e, "gridIndiciMaster"), 1, 2);
  // The reminder names the portfolio the editor was opened for, and appears only when the index
  // being deleted is the one tied to it.
  p.expectMsgBox("Vuoi veramente cancellare l'indice personale \"A\"?\r\n(Ricorda che verranno anche cancellato il "
                 "collegamento con il portafoglio \"Rossi Mario\")",
                 ui::vbYes);
  testsupport::doubleClickCell(griglia(e, "gridIndiciMaster"), 1, 2);
  EXPECT_EQ(engine::indicePersPortafoglio(1), 0);
  // The highest key deleted: a new index takes it again.
  EXPECT_EQ(products::indices::memorizzaIndice(0, "C", {{101, "P", 100}}), 1);
}

TEST(IndiciPersonali, FailedStoreKeepsTheOldIndexAndKeysStayUnique) {
  Ufficio u;
  ScriptedPrompter p;
  u.cn().exec("INSERT INTO IndiciPersonaliMaster (key, denominazione) VALUES (1, 'A')");
  u.cn().exec("INSERT INTO IndiciPersonaliDetail (key, keyMaster, tipo, perc) VALUES (101, 1, 'P', 100)");
  // The trigger rejects only element key 3, so the store fails inside the database after the
  // weights have passed. It stays in place for the rest of the test, where the later store uses
  // product 101 and is not affected.
  u.cn().exec("CREATE TRIGGER rifiuta BEFORE INSERT ON IndiciPersonaliDetail WHEN NEW.key = 3 "
              "BEGIN SELECT RAISE(ABORT, 'rifiutato'); END");
  QWidget* e = apriEditor();
  testsupport::clickCell(griglia(e, "gridIndiciMaster"), 1, 2);
  control<QLineEdit>(e, "txtDenominazione")->setText("A nuovo");
  aggiungi(e, "I", 3);
  // Written straight into the cells, without the typing rules; 50 and 50 make 100, so the store
  // gets past the weight check.
  griglia(e, "gridIndiciDetail")->setTextMatrix(1, 5, "50");
  griglia(e, "gridIndiciDetail")->setTextMatrix(2, 5, "50");
  p.expectMsgBox(Contains("rifiutato"));
  premi(e, "SSC_InseriModifi");
  // Name and elements must both be the old ones: a store that fails on one element may not leave
  // the new name behind.
  EXPECT_EQ(engine::nomeIndicePers(1), "A");
  EXPECT_EQ(elementi(1), "101P100");

  // Another workstation inserts an index while this one waits to store: two keys.
  testsupport::SecondaPostazione altra(
      u.inst.dataFile("dbBrixo.mdb"),
      "INSERT INTO IndiciPersonaliMaster (key, denominazione) SELECT MAX(key) + 1, 'Altra' FROM IndiciPersonaliMaster");
  db::setBusyTimeout(3000);  // a workstation's wait on a busy file
  db::open(shell::cnDbBrixo, u.inst.dataFile("dbBrixo.mdb"));
  // The other station's hold of 400 is well below the busy timeout of 3000, so the store can wait
  // for it instead of failing.
  altra.tieni(400);
  const qint64 k = products::indices::memorizzaIndice(0, "Questa", {{101, "P", 100}});
  EXPECT_TRUE(altra.attendi().tutteRiuscite());
  // A has key 1 and the other station takes MAX(key) + 1 = 2, so this index must get 3. A key
  // worked out before the wait would have been 2 as well.
  EXPECT_EQ(k, 3);
  EXPECT_EQ(u.cn().scalar("SELECT COUNT(DISTINCT key) FROM IndiciPersonaliMaster").toInt(), 3);
}
