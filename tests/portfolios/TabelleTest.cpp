// The picker by NDG and the editors of the typologies, states, qualifications and kinships.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/forms/CodeTableEditor.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/State.h"
#include "tests/portfolios/Supporto.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using portfoliotest::cella;
using testsupport::Contains;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

// Base fixture for the table editors. The order of the members matters: `u` opens the databases in
// its constructor and `cn` is initialised from it, so `cn` must stay declared after `u`.
struct Tabelle : ::testing::Test {
  portfoliotest::Ufficio u;
  db::Connection cn = u.cn();
  // A result that does not convert to a number, such as NULL, reads as 0, so an expected 0 does
  // not prove that a row exists.
  qint64 conta(const QString& sql, const QVariantList& p = {}) const { return cn.scalar(sql, p).toLongLong(); }
  static void clic(QWidget* w, const char* nome) { control<QAbstractButton>(w, nome)->click(); }
  // Reads one column from row 1 down, leaving out the heading in row 0; a grid with nothing but
  // its heading gives an empty list.
  static QStringList colonna(QWidget* w, const char* griglia, int c) {
    QStringList out;
    auto* g = control<grid::FlexGrid>(w, griglia);
    for (int r = 1; r < g->Rows(); ++r) out << g->TextMatrix(r, c);
    return out;
  }
};

// ---- the picker by NDG ----

struct ListbanNDG : Tabelle {
  // The titles are entered out of alphabetical order and "abete" starts in lower case, so the
  // lists expected below also show that sorting ignores case. Acero is the one portfolio put in
  // state 3.
  ListbanNDG() {
    u.portafoglio({31, "Cedro"});
    u.portafoglio({32, "abete"});
    u.pf.scheda({33, "Betulla"});  // no holder
    u.portafoglio({34, "Acero", " ", 3});
    u.portafoglio({35, "Faggio"});
    cn.exec("UPDATE Portafogli SET NDG = 'N100' WHERE codPort BETWEEN 31 AND 34");
    cn.exec("UPDATE Portafogli SET NDG = 'N1000' WHERE codPort = 35");  // holds N100, not N100 itself
  }
  // Flushes windows closed earlier, so that the load does not meet one still awaiting deletion.
  // The two fields are filled between load and show because the callers find the list, or the
  // message that nothing was found, as soon as the show returns.
  QWidget* apri(const QString& ndg, const QString& stato) {
    portfoliotest::eventi();
    QWidget* l = forms::load("ListbanNDG");
    forms::setControlText(l, "txtNDG", ndg);
    forms::setControlText(l, "txtStatoPort", stato);
    forms::show("ListbanNDG");
    return l;
  }
};

}  // namespace

TEST_F(ListbanNDG, ListsThePortfoliosOfTheNDGWithinTheState) {
  struct Caso {
    const char* stato;
    QStringList titoli;
  };
  // State "1" drops Acero, which is in state 3, while "0" and an empty state both list all four
  // portfolios of N100. Faggio, under N1000, must be missing from each list.
  const Caso casi[] = {{"1", {"abete", "Betulla", "Cedro"}},
                       {"0", {"abete", "Acero", "Betulla", "Cedro"}},
                       {"", {"abete", "Acero", "Betulla", "Cedro"}}};
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.stato);
    QWidget* l = apri("N100", k.stato);
    EXPECT_EQ(colonna(l, "Grid1", 0), k.titoli);
    EXPECT_EQ(forms::controlText(l, "lblCont"), "Portafogli trovati nr." + QString::number(k.titoli.size()));
    // Unloaded on each pass so that the next state starts from a freshly loaded picker.
    forms::unload("ListbanNDG");
  }
  QWidget* l = apri("N100", "1");
  EXPECT_EQ(cella(l, "Grid1", 0, 7), "numNomi");
  // Holders per portfolio in title order: abete 1, Betulla 0, Cedro 1. Betulla has no row in the
  // holders table and must still be listed, so an inner join on that table would break this.
  EXPECT_EQ(colonna(l, "Grid1", 7), QStringList({"1", "0", "1"}));
  // A row click hands the portfolio back and closes.
  testsupport::clickCell(control<grid::FlexGrid>(l, "Grid1"), 2, 0);
  // Row 2 is Betulla, code 33: the code comes back as text, and a portfolio without holders can be
  // chosen too.
  EXPECT_EQ(shell::state().codPortScelto, "33");
  EXPECT_EQ(shell::state().titoloPortScelto, "Betulla");
  EXPECT_TRUE(portfoliotest::chiusa("ListbanNDG"));
}

TEST_F(ListbanNDG, NothingFoundAndCancel) {
  ScriptedPrompter p;
  // Values set beforehand so that the effect of "Annulla" shows: the chosen code must still be 9
  // at the end, while the navigation flag must go from 1 to 0.
  shell::state().codPortScelto = "9";
  shell::state().flagNavigazione = 1;
  p.expectMsgBox("Nessun portafogli trovato!");
  // N10 is the beginning of both stored NDGs, N100 and N1000, yet must match neither. The message
  // is scripted first because it comes up while the picker is being shown.
  QWidget* l = apri("N10", "1");
  EXPECT_EQ(p.lastStyle(), ui::vbExclamation);
  EXPECT_EQ(forms::controlText(l, "lblCont"), " ");
  clic(l, "cmannu");
  EXPECT_EQ(shell::state().codPortScelto, "9");
  EXPECT_EQ(shell::state().flagNavigazione, 0);
  EXPECT_EQ(p.pending(), 0);
}

// ---- typologies ----

TEST_F(Tabelle, TypologiesBounds) {
  ScriptedPrompter p;
  cn.exec("UPDATE Tipologie SET seque = 1 WHERE codTipologia = 4");  // listed first
  QWidget* t = forms::show("TabTipologia");
  // Listing renumbers the rows by tens in their current order: typology 4, moved to 1 above,
  // becomes 10, and typology 1 after it becomes 20.
  EXPECT_EQ(colonna(t, "Grid1", 0), QStringList({"10", "20", "30", "40"}));
  EXPECT_EQ(colonna(t, "Grid1", 2), QStringList({"Aggressivo", "Prudente", "Moderato", "Dinamico"}));
  EXPECT_EQ(colonna(t, "Grid1", 3), QStringList({"25,00", "3,00", "6,00", "12,00"}));
  EXPECT_EQ(forms::controlText(t, "nure"), "Record in tabella n.ro  4");
  // Read from the table, not the grid, to show that the new numbers are stored by the listing
  // itself.
  EXPECT_EQ(conta("SELECT seque FROM Tipologie WHERE codTipologia = 1"), 20);
  auto* g = control<grid::FlexGrid>(t, "Grid1");

  // Nothing picked.
  p.expectMsgBox("Selezionare una tipologia!");
  clic(t, "modifi");

  struct Caso {
    const char* scritto;
    const char* mostrato;
    QString messaggio;
    double memorizzato;  // the bound of Prudente after the save
  };
  // The cases run in order on the same row, so the stored bound carries over: it stays 3 through
  // the refusals, becomes 5, then 1000. "6" is refused because Moderato already has 6,00. "5,004"
  // is cut to two decimals before saving, hence 5 and not 5.004.
  const Caso casi[] = {
      {"", "3,00", "Non hai effettuato nessuna modifica\nMemorizzazione non possibile!", 3},  // unchanged
      {"0", "0,00", "Volatilità non ammessa!", 3},
      {",", "0,00", "Volatilità non ammessa!", 3},  // no number reads as 0
      {"6", "6,00", "Esiste già un valore memorizzato pari a 6,00\nMemorizzazione non possibile!", 3},
      {"5,004", "5,00", "Eseguita modifica", 5},
      {"1000", "1.000,00", "Eseguita modifica", 1000},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.scritto);
    // Picked again on each pass, which brings back the stored bound after a refusal and reselects
    // the row after a save has emptied the fields.
    testsupport::clickCell(g, 2, 2);
    EXPECT_EQ(forms::controlText(t, "codTipologia"), "1");
    EXPECT_TRUE(control<QRadioButton>(t, "inmod_2")->isChecked());
    // An empty `scritto` leaves the field untouched, which is the unchanged case. Otherwise the
    // handler is called by hand, since setting the text moves no focus and the formatting is
    // expected from that handler.
    if (*k.scritto) {
      forms::setControlText(t, "txtDevStdMAX", k.scritto);
      forms::call(t, "txtDevStdMAX_LostFocus");
    }
    EXPECT_EQ(forms::controlText(t, "txtDevStdMAX"), k.mostrato);
    p.expectMsgBox(k.messaggio);
    clic(t, "modifi");
    EXPECT_DOUBLE_EQ(cn.scalar("SELECT devStdMAX FROM Tipologie WHERE codTipologia = 1").toDouble(), k.memorizzato);
  }
  EXPECT_EQ(p.pending(), 0);
  // Back in "Inserimento" with empty fields after the save.
  EXPECT_TRUE(control<QRadioButton>(t, "inmod_1")->isChecked());
  EXPECT_EQ(forms::controlText(t, "codTipologia"), "");
  EXPECT_EQ(forms::controlText(t, "txtDevStdMAX"), "0,00");
  EXPECT_EQ(colonna(t, "Grid1", 3)[1], "1.000,00");
  // Column 0 changes nothing; listing again keeps seque 10, 20, 30, 40 and the order.
  testsupport::clickCell(g, 3, 0);
  EXPECT_EQ(forms::controlText(t, "codTipologia"), "");
  clic(t, "ric");
  clic(t, "ric");
  EXPECT_EQ(colonna(t, "Grid1", 2), QStringList({"Aggressivo", "Prudente", "Moderato", "Dinamico"}));
  // Ordered by code, not by position: typologies 1, 2 and 3 hold 20, 30 and 40, and typology 4,
  // listed first, holds 10.
  EXPECT_EQ(cn.scalar("SELECT group_concat(seque, ',') FROM (SELECT seque FROM Tipologie ORDER BY codTipologia)").toString(),
            "20,30,40,10");
}

// ---- states ----

TEST_F(Tabelle, PortfolioStates) {
  ScriptedPrompter p;
  // Puts state 5 in use, which is what limits row 4 to its description below.
  u.portafoglio({12, "Sospeso", " ", 5});
  QWidget* t = forms::show("TabStatoPort");
  auto* g = control<grid::FlexGrid>(t, "Grid1");
  // Column 0 is not the state code: row 4 shows 4 here, but the change made on it below lands on
  // code 5.
  EXPECT_EQ(colonna(t, "Grid1", 0), QStringList({"1", "2", "3", "4", "5"}));
  EXPECT_EQ(colonna(t, "Grid1", 3), QStringList({"V", "E", "C", "S", "N"}));
  EXPECT_EQ(forms::controlText(t, "nure"), "Stati trovati n.ro  5");
  auto* stato = control<QLineEdit>(t, "stato");
  auto* descr = control<QLineEdit>(t, "descr");

  struct Caso {
    int riga;
    QString avviso;
    bool lettera, descrizione;  // enabled
  };
  // Rows 1 and 3 are the ends of the protected range, row 4 is the state used by portfolio 12, and
  // row 5 is unused and therefore fully editable.
  const Caso casi[] = {{1, "Codici da 1 a 3 non modificabili", false, false},
                       {3, "Codici da 1 a 3 non modificabili", false, false},
                       {4, "Esistono Portafogli con questo stato! Modificabile solo la descrizione", false, true},
                       {5, "", true, true}};
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.riga);
    testsupport::clickCell(g, k.riga, 2);
    EXPECT_TRUE(control<QRadioButton>(t, "inmod_2")->isChecked());
    EXPECT_EQ(forms::controlText(t, "Labe"), k.avviso);
    EXPECT_EQ(stato->isEnabled(), k.lettera);
    EXPECT_EQ(descr->isEnabled(), k.descrizione);
  }
  // A used state: only the description changes.
  testsupport::clickCell(g, 4, 2);
  forms::setControlText(t, "descr", " Sospesi ");
  p.expectMsgBox("Eseguita modifica");
  clic(t, "modifi");
  auto r = cn.first("SELECT * FROM StatoPort WHERE codStato = 5");
  EXPECT_EQ(r->text("stato"), "S");
  // The blanks typed around the description are trimmed before it is stored.
  EXPECT_EQ(r->text("descr"), "Sospesi");
  // Modifica with nothing picked.
  p.expectMsgBox("Manca stato da modificare");
  // The save has dropped the selection, so a second click has no state to change.
  clic(t, "modifi");

  // Insertions: a used letter refused; the new code is the highest plus one; "_" kept.
  clic(t, "inmod_1");
  EXPECT_TRUE(stato->isEnabled());
  // Typed in lower case on purpose: the field turns it into "C", the letter row 3 already has.
  testsupport::typeInto(stato, "c");
  p.expectMsgBox("\"C\" già esistente!");
  clic(t, "modifi");
  EXPECT_EQ(p.lastStyle(), ui::vbInformation);
  stato->clear();
  testsupport::typeInto(stato, "x_");
  EXPECT_EQ(stato->text(), "X_");
  forms::setControlText(t, "descr", "Prova");
  p.expectMsgBox("Inserito nuovo stato Portafogli ");
  clic(t, "modifi");
  // Five states are listed, yet the new code is 7: it follows the highest code, 6, and does not
  // come from the number of rows.
  r = cn.first("SELECT * FROM StatoPort WHERE codStato = 7");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->text("stato"), "X_");
  EXPECT_EQ(forms::controlText(t, "nure"), "Stati trovati n.ro  6");
  EXPECT_EQ(p.pending(), 0);
}

// ---- qualifications and kinships ----

TEST_F(Tabelle, QualificationsAndKinships) {
  ScriptedPrompter p;
  u.portafoglio({12, "Pensione"});  // a holder with qualification 1
  // Opens a gap at code 3, which the insertion below must fill instead of taking 5.
  cn.exec("DELETE FROM Qualifiche WHERE codQualifica = 3");
  cn.exec("DELETE FROM Parentele WHERE codParentela > 1");
  QWidget* t = forms::show("TabPortafogliQualificheParentele");
  ASSERT_TRUE(t);
  EXPECT_EQ(colonna(t, "gridQualifiche", 1), QStringList({"1", "2", "4"}));
  EXPECT_EQ(forms::controlText(t, "nureQualifiche"), "Record in tabella n.ro  3");
  EXPECT_EQ(colonna(t, "Grid1", 2), QStringList({"Coniuge"}));

  // The lowest free code, listed last and renumbered at once.
  p.expectMsgBox("Manca la descrizione");
  clic(t, "modifiQualifica");
  forms::setControlText(t, "descrQualifica", " Procuratore ");
  p.expectMsgBox("Inserito nuovo record su tabella Qualifiche");
  clic(t, "modifiQualifica");
  EXPECT_EQ(colonna(t, "gridQualifiche", 1), QStringList({"1", "2", "4", "3"}));
  // Code and position are independent: the new row takes the free code 3 but goes fourth, hence
  // 40.
  EXPECT_EQ(conta("SELECT seque FROM Qualifiche WHERE codQualifica = 3"), 40);
  EXPECT_EQ(cn.scalar("SELECT descriz FROM Qualifiche WHERE codQualifica = 3").toString(), "Procuratore");

  // The order typed on the row listed third: 15 lists it second; letters are refused.
  auto* editore = control<forms::CodeTableEditor>(t, "Qualifiche");
  auto* g = control<grid::FlexGrid>(t, "gridQualifiche");
  testsupport::clickCell(g, 3, 0);
  // The backslash drops what the cell held, so the keys after it form a new entry and are not
  // added to the old order.
  testsupport::typeInto(g, "\\ab");
  p.expectMsgBox("Sequenza non numerica");
  editore->Grid1_LostFocus();
  testsupport::typeInto(g, "\\15");
  editore->Grid1_LostFocus();
  // The orders are now 10 for code 1, 15 for code 4, 20 for code 2 and 40 for code 3; listing
  // sorts by them and renumbers from 10 to 40.
  clic(t, "ricQualifica");
  EXPECT_EQ(colonna(t, "gridQualifiche", 1), QStringList({"1", "4", "2", "3"}));
  EXPECT_EQ(colonna(t, "gridQualifiche", 0), QStringList({"10", "20", "30", "40"}));

  // A code in use is not deleted; an unused one is.
  p.expectMsgBox("Vuoi veramente cancellare la qualifica: Intestatario?", ui::vbYes)
      .expectMsgBox("Esistono uno o più record nominativi del Portafoglio che utilizzano la Qualifica "
                    "\"Intestatario\"!!!\nCancellazione non possibile!");
  testsupport::doubleClickCell(g, 1, 2);
  p.expectMsgBox("Vuoi veramente cancellare la qualifica: Procuratore?", ui::vbYes);
  testsupport::doubleClickCell(g, 4, 2);
  EXPECT_EQ(colonna(t, "gridQualifiche", 1), QStringList({"1", "4", "2"}));

  // The last kinship stays.
  p.expectMsgBox("Deve essere presente almeno una Parentela!\nCancellazione annullata!");
  // One kinship was left by the deletion at the start, so this double click meets the refusal with
  // no question scripted before it.
  testsupport::doubleClickCell(control<grid::FlexGrid>(t, "Grid1"), 1, 2);
  EXPECT_EQ(conta("SELECT COUNT(*) FROM Parentele"), 1);

  // A change by the code shown; with every code 1 to 150 taken, an insertion is refused.
  testsupport::clickCell(control<grid::FlexGrid>(t, "Grid1"), 1, 2);
  EXPECT_EQ(forms::controlText(t, "codTipoDoc"), "1");
  forms::setControlText(t, "descr", "Coniuge/convivente");
  p.expectMsgBox("Eseguita modifica su tabella Parentele");
  clic(t, "modifi");
  EXPECT_EQ(cn.scalar("SELECT descriz FROM Parentele WHERE codParentela = 1").toString(), "Coniuge/convivente");
  // Codes 2 to 150 join the existing code 1, which leaves no gap for a new kinship.
  for (int k = 2; k <= 150; ++k) cn.insert("Parentele", {{"codParentela", k}, {"descriz", "P"}, {"seque", k}});
  // No mode is chosen here: after the change the editor is inserting again, so this description
  // asks for a new code. The count of 150 below shows that nothing was added.
  forms::setControlText(t, "descr", "Altro");
  p.expectMsgBox(Contains("errore n. 3022"));
  clic(t, "modifi");
  EXPECT_EQ(conta("SELECT COUNT(*) FROM Parentele"), 150);
  EXPECT_EQ(p.pending(), 0);
  clic(t, "Rientra");
  EXPECT_TRUE(portfoliotest::chiusa("TabPortafogliQualificheParentele"));
}
