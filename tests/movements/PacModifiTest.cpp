// The movements of one savings plan: the list, the deletion from a date and the deletion of the
// whole plan, each in one transaction and by the keys handed over.
#include <gtest/gtest.h>

#include <QHeaderView>

#include "engine/Movimenti.h"
#include "movements/Pac.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/State.h"
#include "tests/movements/PacFixture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace pactest;
using testsupport::ScriptedPrompter;

namespace {

// Two plans of five monthly instalments on the same portfolio and product, one falling on the 15th
// and the other on the 16th. A deletion that looked only at portfolio, product and date would also
// hit the second plan.
struct Piano : Ufficio {
  qint64 cod = 0, altro = 0;
  Piano() {
    portafoglio(7, "Rossi Mario");
    prodotto(101, "Fondo Europa");
    // The plan's movements take keys above 100.
    cn().exec("INSERT INTO ProdottiMovimenti (key, codport, codprod, datope) VALUES (100, 99, 1, '2020-01-01')");
    movements::PianoPac p;
    p.codPort = 7;
    p.codProd = 101;
    p.descr = "Piano Europa";
    p.dataRata = QDate(2024, 1, 15);
    p.numra = 5;
    p.importo = 250;
    cod = movements::sviluppaPac(p).cod;
    p.descr = "Altro piano";
    p.dataRata = QDate(2024, 1, 16);
    altro = movements::sviluppaPac(p).cod;
  }
  int movimenti(qint64 c) const {
    return cn().scalar("SELECT COUNT(*) FROM ProdottiMovimenti WHERE codpac = ?", {c}).toInt();
  }
  bool esiste(qint64 c) const { return cn().first("SELECT cod FROM pac WHERE cod = ?", {c}).has_value(); }
};

// Plays the part of the list of plans: the chosen keys go into the shell state before the form is
// loaded. The window is shown without a nested loop, so the test keeps control while it is open.
QWidget* apri(qint64 cod, const QString& port = "7", const QString& prod = "101") {
  shell::ShellState& s = shell::state();
  s.codPacScelto = cod ? QString::number(cod) : QString();
  s.codPortScelto = port;
  s.codProdScelto = prod;
  s.formChiamante = "pac";
  QWidget* m = forms::load("pacModifi");
  forms::setControlText(m, "txtDescrizione", "Piano Europa");
  m->show();
  return m;
}

bool aperta() {
  QWidget* w = forms::loaded("pacModifi");
  return w && w->isVisible();
}

// Column 2 holds the mark; a click sets the X and another click removes it.
void marca(QWidget* m, int r) { testsupport::clickCell(griglia(m, "flxGridMovProd"), r, 2); }

}  // namespace

TEST(PacModifi, ListsThePlanAndDeletesFromADate) {
  Piano u;
  // Another movement of the plan on the third date, listed before the marked row.
  u.cn().exec("INSERT INTO ProdottiMovimenti (key, codport, codprod, datope, importo, codpac) "
              "VALUES (50, 7, 101, '2024-03-15', 80, ?)",
              {u.cod});
  QWidget* m = apri(u.cod);
  EXPECT_EQ(m->windowTitle(), "BRIXO -- Studio Prova         PAC -- Modifica Piani di accumulo");
  EXPECT_EQ(shell::state().formChiamante, "");
  grid::FlexGrid* g = griglia(m, "flxGridMovProd");
  // The header, five instalments and the added movement.
  ASSERT_EQ(g->Rows(), 7);
  EXPECT_EQ(riga(g, 3, {0, 1, 3, 4, 5}), "3|50|15/03/2024|0,00|80,00");
  EXPECT_EQ(riga(g, 4, {0, 3, 5, 6, 7}), "4|15/03/2024|250,00|250,00|0,0000");  // its own amount
  EXPECT_EQ(forms::controlText(m, "lblContMovProd"), "Mov. in archivio per \"Fondo Europa\" nr. 6");
  marca(m, 4);
  EXPECT_EQ(g->TextMatrix(4, 2), "X");
  // Marked and unmarked again, so that row 4 is the only mark left; two marks would be refused.
  marca(m, 2);
  marca(m, 2);  // a second click takes the mark away
  EXPECT_EQ(g->TextMatrix(2, 2), "");

  ScriptedPrompter p;
  p.expectMsgBox("Cancellare a partire dalla data 15/03/2024?", ui::vbYes);
  p.expectMsgBox("Vuoi VERAMENTE cancellare a partire dalla data 15/03/2024?", ui::vbYes);
  p.expectMsgBox("Cancellazione PARZIALE completata");
  premi(m, "SSC_EliminaParz");
  // The date decides, not the position: the row with key 50 goes too although it is listed above
  // the marked one, and so do 15/04 and 15/05.
  EXPECT_EQ(u.datePac(u.cod), (QStringList{"15/01/2024", "15/02/2024"}));
  EXPECT_EQ(u.movimenti(u.altro), 5);
  EXPECT_EQ(u.cn().scalar("SELECT numra FROM pac WHERE cod = ?", {u.cod}).toInt(), 5);  // as stored
  EXPECT_EQ(shell::state().formChiamante, "");
  EXPECT_FALSE(aperta());
}

TEST(PacModifi, PartialDeletionRefusals) {
  Piano u;
  // Each case gives the rows to mark and the messages expected in order. Whatever the reason for
  // stopping, the five movements stay and the window remains open.
  const struct {
    const char* caso;
    std::vector<int> righe;
    std::vector<std::pair<QString, int>> prompt;
  } casi[] = {
      {"nessuna", {}, {{"Devi selezionare ALMENO una data!", ui::vbOK}}},
      {"due", {2, 3}, {{"Devi selezionare una sola data!", ui::vbOK}}},
      {"la prima", {1}, {{"Cancellazione parziale dal primo movimento non possibile!", ui::vbOK}}},
      {"No", {3}, {{"Cancellare a partire dalla data 15/03/2024?", ui::vbNo}}},
      {"No alla seconda",
       {3},
       {{"Cancellare a partire dalla data 15/03/2024?", ui::vbYes},
        {"Vuoi VERAMENTE cancellare a partire dalla data 15/03/2024?", ui::vbNo}}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    QWidget* m = apri(u.cod);
    for (int r : c.righe) marca(m, r);
    ScriptedPrompter p;
    for (const auto& [testo, risposta] : c.prompt) p.expectMsgBox(testo, risposta);
    premi(m, "SSC_EliminaParz");
    EXPECT_EQ(u.movimenti(u.cod), 5);
    EXPECT_TRUE(aperta());
    // Unloading makes the next case start from a newly loaded form, without the marks of this one.
    forms::unload("pacModifi");
  }
  // A plan of a single movement.
  movements::PianoPac uno;
  uno.codPort = 7;
  uno.codProd = 101;
  uno.descr = "Una rata";
  // The 20th is free of both plans' instalments; a day already taken by a movement of the same
  // product would stop the plan from being stored.
  uno.dataRata = QDate(2024, 1, 20);
  uno.importo = 10;
  const qint64 cod = movements::sviluppaPac(uno).cod;
  QWidget* m = apri(cod);
  marca(m, 1);
  ScriptedPrompter p;
  // Row 1 is both the first movement and the only one; the message about the single movement wins
  // over the one about the first.
  p.expectMsgBox("Esiste un solo movimento!\r\nCancellazione parziale non possibile!");
  premi(m, "SSC_EliminaParz");
  EXPECT_EQ(u.movimenti(cod), 1);
}

TEST(PacModifi, TotalDeletionAfterTwoConfirmations) {
  Piano u;
  QWidget* m = apri(u.cod);
  {
    ScriptedPrompter p;
    // A No to the first question ends the attempt, so the second question appears only in the next
    // round.
    p.expectMsgBox("Vuoi cancellare tutti i movimenti del PAC?", ui::vbNo);
    premi(m, "modifi");
    p.expectMsgBox("Vuoi cancellare tutti i movimenti del PAC?", ui::vbYes);
    p.expectMsgBox("Vuoi VERAMENTE cancellare tutti i movimenti del PAC?", ui::vbNo);
    premi(m, "modifi");
  }
  EXPECT_TRUE(u.esiste(u.cod));
  EXPECT_EQ(shell::state().formChiamante, "");
  // The boxes only show the keys: an edited box neither widens nor breaks the deletion.
  forms::setControlText(m, "txtcpac", "");
  forms::setControlText(m, "txtcport", "7 OR 1=1");
  ScriptedPrompter p;
  p.expectMsgBox("Vuoi cancellare tutti i movimenti del PAC?", ui::vbYes);
  p.expectMsgBox("Vuoi VERAMENTE cancellare tutti i movimenti del PAC?", ui::vbYes);
  p.expectMsgBox("Cancellazione TOTALE completata");
  premi(m, "modifi");
  EXPECT_FALSE(u.esiste(u.cod));
  EXPECT_EQ(u.movimenti(u.cod), 0);
  // The other plan shares portfolio and product, so its survival shows that the plan's key limits
  // the deletion.
  EXPECT_TRUE(u.esiste(u.altro));
  EXPECT_EQ(u.movimenti(u.altro), 5);
  // A completed total deletion leaves this name for the caller; a partial, declined or failed one
  // leaves it empty.
  EXPECT_EQ(shell::state().formChiamante, "PacModifi");
  EXPECT_FALSE(aperta());
}

TEST(PacModifi, AFailedDeletionChangesNothing) {
  Piano u;
  // The trigger blocks the instalments of 15/04 and 15/05 only, so a deletion can get through
  // earlier rows before it fails. ABORT undoes just the failing statement; what earlier statements
  // did comes back only if the whole transaction is rolled back.
  u.cn().exec("CREATE TRIGGER blocco BEFORE DELETE ON ProdottiMovimenti WHEN OLD.datope >= '2024-04-01' "
              "BEGIN SELECT RAISE(ABORT, 'movimento bloccato'); END");
  QWidget* m = apri(u.cod);
  ScriptedPrompter p;
  p.expectMsgBox("Vuoi cancellare tutti i movimenti del PAC?", ui::vbYes);
  p.expectMsgBox("Vuoi VERAMENTE cancellare tutti i movimenti del PAC?", ui::vbYes);
  p.expectMsgBox(testsupport::Contains("movimento bloccato"));
  premi(m, "modifi");
  EXPECT_TRUE(u.esiste(u.cod));  // the plan's row went back with its movements
  EXPECT_EQ(u.movimenti(u.cod), 5);
  EXPECT_EQ(shell::state().formChiamante, "");
  EXPECT_EQ(griglia(m, "flxGridMovProd")->Rows(), 6);  // read again

  marca(m, 3);
  p.expectMsgBox("Cancellare a partire dalla data 15/03/2024?", ui::vbYes);
  p.expectMsgBox("Vuoi VERAMENTE cancellare a partire dalla data 15/03/2024?", ui::vbYes);
  p.expectMsgBox(testsupport::Contains("movimento bloccato"));
  premi(m, "SSC_EliminaParz");
  EXPECT_EQ(u.movimenti(u.cod), 5);  // not even 15/03, deleted before the blocked ones
  EXPECT_EQ(griglia(m, "flxGridMovProd")->Rows(), 2);
  EXPECT_TRUE(aperta());
}

TEST(PacModifi, AnEmptyKeyIsRefused) {
  Piano u;
  // Only the portfolio is missing; the plan and the product are handed over. One empty key is
  // enough for nothing to be listed and for the refusal to come before any confirmation.
  QWidget* m = apri(u.cod, "", "101");
  EXPECT_EQ(griglia(m, "flxGridMovProd")->TextMatrix(1, 1), "");
  ScriptedPrompter p;
  p.expectMsgBox("Nessun PAC selezionato: cancellazione non possibile!");
  premi(m, "modifi");
  EXPECT_TRUE(u.esiste(u.cod));
  EXPECT_EQ(u.movimenti(u.cod), 5);
}

TEST(PacModifi, TheListOfPlansAfterATotalDeletion) {
  Piano u;
  ScriptedPrompter p;
  QWidget* f = forms::show("pac");
  premi(f, "SSC_Ricerca");
  grid::FlexGrid* g = griglia(f, "flxGridPAC");
  ASSERT_EQ(g->TextMatrix(1, 3), "Piano Europa");
  // Set up before the double click, which returns only when the dialog has closed. The deletion
  // closes the dialog itself, so the watcher has nothing left to close.
  AlModale modifica("pacModifi", [&](QWidget* m) {
    p.expectMsgBox("Vuoi cancellare tutti i movimenti del PAC?", ui::vbYes);
    p.expectMsgBox("Vuoi VERAMENTE cancellare tutti i movimenti del PAC?", ui::vbYes);
    p.expectMsgBox("Cancellazione TOTALE completata");
    premi(m, "modifi");
  });
  testsupport::doubleClickCell(g, 1, 3);
  EXPECT_EQ(modifica.viste(), 1);
  EXPECT_FALSE(u.esiste(u.cod));
  EXPECT_EQ(g->Rows(), 2);
  // The second plan still exists, and reading the list again would also give two rows; the empty
  // description shows that the list was cleared instead.
  EXPECT_EQ(g->TextMatrix(1, 3), "");
  EXPECT_EQ(forms::controlText(f, "lbl_codProdotto"), "");
}

// Instalments carried out took units that later movements counted on: deleting the plan, or
// its movements from a date, recomputes the running units of the rows left in the same
// transaction; when a holding would turn negative (no short sale stored) nothing is deleted.
// Before, the rows left kept 15 and 3 units where the rows themselves give 5 and -7.
TEST(PacModifi, DeletingCarriedOutInstalmentsRecomputesTheRowsLeftOrRefuses) {
  // Rows by date: first instalment 10 units, purchase 5, second instalment 0, then the sale. With
  // 2 sold the running units start as 10, 15, 15, 13. Deleting the plan leaves 5 and 5 - 2 = 3;
  // deleting from 10/02 drops only the empty instalment, giving 10, 15, 13. With 12 sold, deleting
  // the plan would leave 5 - 12 = -7, which is refused unless the sale is stored as short.
  struct Caso {
    const char* nome;
    double quoteVendute;
    bool parziale;
    int scoperto;
    bool eliminato;
    QString quoteDopo;  // the running units of the rows, by date, afterwards
  } casi[] = {
      {"a sale of 2 units", 2, false, 0, true, "5|3"},
      {"from the second instalment", 2, true, 0, true, "10|15|13"},
      {"a sale of 12 units", 12, false, 0, false, "10|15|15|3"},
      {"a sale of 12 units, from a date", 12, true, 0, true, "10|15|3"},
      {"a sale of 12 stored as a short sale", 12, false, 1, true, "5|-7"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // A new office for each case, without the second plan of Piano, so that only these four rows
    // count towards the units.
    Ufficio u;
    u.portafoglio(7, "Rossi Mario");
    u.prodotto(101, "Fondo Europa");
    movements::PianoPac p;
    p.codPort = 7;
    p.codProd = 101;
    p.descr = "Piano";
    p.dataRata = QDate(2024, 1, 10);
    p.numra = 2;
    p.importo = 100;
    const qint64 cod = movements::sviluppaPac(p).cod;
    // The first instalment carried out: 10 units; the second (10/02) not yet.
    u.cn().exec("UPDATE ProdottiMovimenti SET quote = 10 WHERE codpac = ? AND datope = '2024-01-10'", {cod});
    u.movimentoProdotto(7, 101, {2024, 2, 1}, 50, 5);
    const qint64 vendita = u.movimentoProdotto(7, 101, {2024, 3, 1}, -10 * c.quoteVendute, -c.quoteVendute);
    u.cn().exec("UPDATE ProdottiMovimenti SET scoperto = ? WHERE key = ?", {c.scoperto, vendita});
    // The rows were written directly, so their running units have to be computed before the
    // deletion can be compared with them.
    ASSERT_TRUE(engine::ricalcolaQuoteProdotto(7, 101, true));
    const auto quoteDopo = [&] {
      QStringList q;
      for (const db::Row& r : u.cn().query("SELECT quoteDopoOp FROM ProdottiMovimenti WHERE codport = 7 "
                                           "ORDER BY datope, key"))
        q << text::numberToText(r.number("quoteDopoOp"));
      return q.join('|');
    };
    ScriptedPrompter prompter;
    if (!c.eliminato) prompter.expectMsgBox(testsupport::Contains("sono negative!"));
    // The deletion from a date returns a number, negative when refused, while the total one
    // returns a bool; both are reduced to deleted or not.
    const bool eliminato = c.parziale ? movements::eliminaPacDallaData(cod, 7, 101, {2024, 2, 10}) >= 0
                                      : movements::eliminaPac(cod, 7, 101);
    EXPECT_EQ(eliminato, c.eliminato);
    // Nothing pending means that the expected warning really was shown.
    EXPECT_EQ(prompter.pending(), 0);
    EXPECT_EQ(quoteDopo(), c.quoteDopo);
    // The plan's own row disappears only after a total deletion that went through.
    EXPECT_EQ(u.cn().first("SELECT cod FROM pac WHERE cod = ?", {cod}).has_value(), c.parziale || !c.eliminato);
  }
}

// In the window the refusal shows the engine's warning alone and keeps the dialog open with the
// plan listed again.
TEST(PacModifi, ARefusedDeletionKeepsThePlanAndTheDialog) {
  Piano u;
  u.cn().exec("UPDATE ProdottiMovimenti SET quote = 10 WHERE codpac = ? AND datope = '2024-01-15'", {u.cod});
  // Sells the 10 units of the first instalment, bringing the holding to 0. Without the plan the
  // sale alone would give -10; the other plan's instalments carry no units to cover it.
  u.movimentoProdotto(7, 101, {2024, 1, 20}, -100, -10);
  ASSERT_TRUE(engine::ricalcolaQuoteProdotto(7, 101, true));
  QWidget* m = apri(u.cod);
  ScriptedPrompter p;
  p.expectMsgBox("Vuoi cancellare tutti i movimenti del PAC?", ui::vbYes)
      .expectMsgBox("Vuoi VERAMENTE cancellare tutti i movimenti del PAC?", ui::vbYes)
      .expectMsgBox(testsupport::Contains("sono negative!"));
  forms::call(m, "modifi_Click");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_TRUE(aperta());
  EXPECT_TRUE(u.esiste(u.cod));
  EXPECT_EQ(u.movimenti(u.cod), 5);
  EXPECT_EQ(griglia(m, "flxGridMovProd")->Rows(), 6);
}
