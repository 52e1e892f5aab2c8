// The manager's window of the user accounts.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "shell/Accounts.h"
#include "shell/Databases.h"
#include "shell/State.h"
#include "tests/shell_login/Support.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace logintest;
using testsupport::ScriptedPrompter;

namespace {

// w and grid are null until apri() has run, and the other helpers that touch the window use them
// unchecked, so each test calls apri() first.
struct UsersForm : Fixture {
  QWidget* w = nullptr;
  grid::FlexGrid* grid = nullptr;
  void apri() {
    w = forms::load("Password");
    ASSERT_NE(w, nullptr);
    w->show();
    grid = w->findChild<grid::FlexGrid*>("Grid1");
    ASSERT_NE(grid, nullptr);
  }
  // 1 is insert mode, 2 the mode for changing and deleting. The window opens in insert mode: the
  // first test inserts without calling this.
  void modo(int n) { w->findChild<QRadioButton*>(QString("inmod_%1").arg(n))->click(); }
  void gest(const QString& v) { w->findChild<QComboBox*>("gest")->setCurrentText(v); }
  QString gest() { return testo(w, "gest"); }
  // Row 0 holds the headings, so the search starts at 1. Names are compared exactly as listed, in
  // capitals; -1 means not listed. Rows can move after a change, so the tests look the row up
  // again each time.
  int riga(const QString& nome) {
    for (int r = 1; r < grid->Rows(); ++r)
      if (grid->TextMatrix(r, 1) == nome) return r;
    return -1;
  }
  void clic(int r) { testsupport::clickCell(grid, r, 1); }
  void doppioClic(int r) { testsupport::doubleClickCell(grid, r, 1); }
  // The same button inserts or modifies according to the mode. The flag in the combo box is left
  // as it is, so gest() has to be called first to change it.
  void memorizza(const QString& nome) {
    digita(w, "descri", nome);
    premi(w, "modifi");
  }
  // "?" keeps a missing account distinct from both real flags, "S" and "N".
  QString gestoreDi(const QString& nome) { return shell::cercaUtente(nome) ? shell::cercaUtente(nome)->gestore : "?"; }
};

}  // namespace

TEST_F(UsersForm, InsertKeepsOneManagerAndDistinctNames) {
  shell::state().nomeUfficio = "Studio Prova";
  ScriptedPrompter p;
  apri();
  EXPECT_EQ(w->windowTitle(), "BRIXO -- Studio Prova         Utenti abilitati uso programma");
  EXPECT_EQ(testo(w, "nure"), "");
  // The answers are in the order of the five attempts: no name, "rossi" accepted, "  Rossi " equal
  // to it once trimmed and capitalized, "Verdi" accepted as manager, "Neri" refused as a second
  // manager.
  p.expectMsgBox("Manca nome")
      .expectMsgBox("Inserito nuovo utente")
      .expectMsgBox("Esiste già un utente con lo stesso nome")
      .expectMsgBox("Inserito nuovo utente")
      .expectMsgBox("Esiste già un gestore");
  premi(w, "modifi");
  memorizza("rossi");
  memorizza("  Rossi ");
  gest("S");
  memorizza("Verdi");
  gest("S");
  memorizza("Neri");
  // The refusal also puts the combo box back to "N".
  EXPECT_EQ(gest(), "N");
  EXPECT_EQ(testo(w, "nure"), "Utenti abilitati  n.ro  2");
  EXPECT_EQ(grid->TextMatrix(1, 1), "ROSSI");  // typed through the key filter, listed by name
  EXPECT_EQ(grid->TextMatrix(2, 1), "VERDI");
  EXPECT_EQ(grid->TextMatrix(2, 2), "S");
  EXPECT_EQ(grid->TextMatrix(3, 0), "");
  const auto rossi = shell::cercaUtente("rossi");
  ASSERT_TRUE(rossi);
  // An account without a password holds a single blank in chiave, not an empty text.
  EXPECT_EQ(rossi->chiave, " ");
  EXPECT_EQ(rossi->gestore, "N");

  p.expectMsgBox("Sei in inserimento");  // a row click in insert mode
  clic(1);
}

TEST_F(UsersForm, ModifyNeedsAPickedRowAndKeepsTheManagerFlag) {
  // The accounts are made before the window opens, so that its list already shows them.
  utente("ROSSI");
  utente("VERDI", "S");
  ScriptedPrompter p;
  apri();
  modo(2);
  // Typing a name without picking a row renames nobody.
  p.expectMsgBox("Scegli nella lista l'utente da modificare");
  memorizza("BIANCHI");
  EXPECT_FALSE(shell::cercaUtente("BIANCHI"));

  // The manager's row keeps its flag through a rename.
  clic(riga("VERDI"));
  EXPECT_EQ(gest(), "S");
  p.expectMsgBox("eseguita modifica");
  // Only the name is typed; the "S" that the row click put in the combo box is saved with it.
  memorizza("VERDINI");
  EXPECT_EQ(gestoreDi("VERDINI"), "S");
  EXPECT_EQ(testo(w, "descri"), "");

  // A second manager and a repeated name are refused, as on insert.
  p.expectMsgBox("Esiste già un gestore").expectMsgBox("Esiste già un utente con lo stesso nome");
  clic(riga("ROSSI"));
  EXPECT_EQ(gest(), "N");
  gest("S");
  // Refused because VERDINI is the manager. The combo box falls back to "N" and the row stays
  // picked, so the next attempt passes the manager check and fails on the name alone: " verdini"
  // matches VERDINI.
  memorizza("ROSSI");
  EXPECT_EQ(gest(), "N");
  memorizza(" verdini");
  EXPECT_EQ(gestoreDi("ROSSI"), "N");

  // Taking the flag away is the manager's choice; leaving then asks for a manager.
  p.expectMsgBox("eseguita modifica").expectMsgBox("Presenti utenti manca il gestore : inserire");
  clic(riga("VERDINI"));
  gest("N");
  // Saving an account under its own name does not count as a repeated name.
  memorizza("VERDINI");
  premi(w, "SSCommand1");
  EXPECT_TRUE(w->isVisible());

  // An account deleted meanwhile.
  p.expectMsgBox("Non esiste l' utente da modificare");
  clic(riga("ROSSI"));
  // Deleted behind the window's back: the row is still picked in the list but the account is gone,
  // so the change finds nothing to update.
  db::Connection(shell::cnDbBrixo).exec("DELETE FROM chiavi WHERE utente = 'ROSSI'");
  memorizza("ROSSO");
  w->hide();  // still without a manager: closing it would ask for one
}

TEST_F(UsersForm, DeleteAsksFirstAndLeavingNeedsAManager) {
  utente("ROSSI");
  utente("VERDI", "S");
  ScriptedPrompter p;
  apri();
  modo(2);
  p.expectMsgBox(QString::fromUtf8("Sei sicuro di voler cancellare l'utente «VERDI»?"), ui::vbNo);
  // In this mode a single click picks a row and a double click asks to delete it.
  doppioClic(riga("VERDI"));
  EXPECT_TRUE(shell::cercaUtente("VERDI"));
  EXPECT_EQ(p.lastStyle(), ui::vbYesNo | ui::vbDefaultButton2);

  p.expectMsgBox(QString::fromUtf8("Sei sicuro di voler cancellare l'utente «VERDI»?"), ui::vbYes);
  doppioClic(riga("VERDI"));
  EXPECT_FALSE(shell::cercaUtente("VERDI"));
  EXPECT_EQ(testo(w, "nure"), "Utenti abilitati  n.ro  1");
  // ROSSI moves up to row 1 and the row it leaves is blanked, which gives the next step an empty
  // row to double-click.
  EXPECT_EQ(grid->TextMatrix(2, 0), "");

  p.expectMsgBox("Non esiste l' utente  da cancellare");
  doppioClic(2);  // an empty row

  // Two messages are queued because there are two attempts to leave, one by the button and one by
  // the close box.
  p.expectMsgBox("Presenti utenti manca il gestore : inserire").expectMsgBox("Presenti utenti manca il gestore : inserire");
  premi(w, "SSCommand1");
  w->close();  // the close box runs the same test
  EXPECT_TRUE(w->isVisible());

  p.expectMsgBox("Inserito nuovo utente");
  // Back to insert mode, where a row does not have to be picked. With NERI as manager the button
  // finally closes the window.
  modo(1);
  gest("S");
  memorizza("NERI");
  premi(w, "SSCommand1");
  EXPECT_FALSE(w->isVisible());
}

TEST_F(UsersForm, TheGridListsAtMost99AccountsWithTheirLastTimes) {
  db::Connection cn(shell::cnDbBrixo);
  {
    db::Transaction tx(cn);
    // The number is padded to three digits, from "U001" to "U100", so order by name equals order
    // by number. Only U001 is a manager, which meets the rule of one.
    for (int i = 1; i <= 100; ++i)
      cn.exec("INSERT INTO chiavi (utente, gestore, chiave) VALUES (?, ?, ' ')",
              {QString("U%1").arg(i, 3, 10, QChar('0')), i == 1 ? "S" : "N"});
    // One account carries the cases checked below: the date is shown as 16/12/2019, the time
    // 09:05:30 as 09.05 without its seconds, and 1899-01-01 as blank.
    cn.exec("UPDATE chiavi SET dataentrata = '2019-12-16', oraentrata = '09:05:30', datauscita = '1899-01-01' "
            "WHERE utente = 'U001'");
    tx.commit();
  }
  ScriptedPrompter p;
  // Scripted before apri() because the message comes up while the list is being filled.
  p.expectMsgBox("Caricato il max consentito dalla griglia");
  apri();
  EXPECT_EQ(testo(w, "nure"), "Utenti abilitati  n.ro  99");
  // U099 is the last one listed and U100 is left out, so the count shows 99 although the table
  // holds 100.
  EXPECT_EQ(grid->TextMatrix(99, 1), "U099");
  EXPECT_EQ(grid->TextMatrix(1, 3), "16/12/2019");
  EXPECT_EQ(grid->TextMatrix(1, 4), "09.05");
  EXPECT_EQ(grid->TextMatrix(1, 5), "");  // the no-date value is no date
  EXPECT_EQ(grid->TextMatrix(2, 3), "");
}

// The manager sets the administrator's password from the accounts window: typed twice, masked,
// stored as a hash; two different entries or none change nothing.
TEST_F(UsersForm, TheManagerSetsTheAdministratorPassword) {
  ScriptedPrompter p;
  apri();
  // The first press uses the first three expectations. The second uses only the last one: without
  // a first entry there is no request to repeat it.
  p.expectInput("Nuova password amministratore", "Ortica_1", true, "BRIXO Funzioni amministratore")
      .expectInput("Ripeti la nuova password amministratore", "Ortica_2")
      .expectMsgBox("Le due password non coincidono: la password amministratore non è cambiata")
      .expectInput("Nuova password amministratore", "", false);
  premi(w, "SSC_PasswordAmministratore");
  premi(w, "SSC_PasswordAmministratore");
  EXPECT_EQ(settings::text(shell::kPasswordAmministratore), "");

  // The two entries differ in capitals and in a leading blank, yet count as the same password.
  p.expectInput("Nuova password amministratore", "Ortica_1")
      .expectInput("Ripeti la nuova password amministratore", " ortica_1")
      .expectMsgBox("Password amministratore cambiata");
  premi(w, "SSC_PasswordAmministratore");
  // Nothing left in the queue proves that each scripted dialog really appeared.
  EXPECT_EQ(p.pending(), 0);
  EXPECT_TRUE(p.lastInputMasked());
  // The check accepts other capitals and "?" in place of "_", so the comparison is made on a
  // normalized form and not on the text as typed.
  EXPECT_EQ(shell::accessoAmministratore("ORTICA?1"), shell::EsitoAmministratore::Concesso);
  // Searches only for the letters, in any case, so the check does not depend on how the "_" would
  // have been stored.
  EXPECT_FALSE(settings::text(shell::kPasswordAmministratore).contains("ORTICA", Qt::CaseInsensitive));
}
