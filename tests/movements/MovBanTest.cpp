// The cash movements view: loading a portfolio, search conditions, the entry date, the global
// return, the entry, change and deletion of a movement, the navigation and the "Vai a" popup.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "movements/forms/movBan.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/MenuNavigazione.h"
#include "shell/State.h"
#include "tests/movements/Fixture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace cassatest;
using testsupport::Contains;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

// The rows behind the expected figures. Portfolio 7 holds 1000 - 300 = 700, portfolio 8 holds 500,
// portfolio 9 has no movement. A list of portfolio 7 therefore has 3 rows, the heading and two
// movements; another movement added here shifts the row counts and balances checked below.
struct Cassa : Ufficio {
  StandIn standIn;
  Cassa() {
    portafoglio(7, "Rossi Mario", 1);
    portafoglio(8, "Bianchi Anna", 2);
    portafoglio(9, "Verdi Luca", 4);  // a state StatoPort has no row for
    movimento(7, {2024, 1, 10}, 1000, 0, "Versamento");
    movimento(7, {2024, 2, 15}, -300, 0, "Prelievo");
    movimento(8, {2024, 3, 1}, 500, 0, "Apertura");
  }
};

// Delivers the focus loss straight to the widget, so its handler has run when this returns and no
// real focus or active window is needed. The event lives on the stack, which sendEvent allows and
// postEvent would not.
void lasciaFuoco(QWidget* w) {
  QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(w, &e);
}

// The stored row as one string, "amount type description", read from the table and not from the
// view. An outgoing 120,50 of type 0 described "uscita" reads "-120.5 0 uscita"; whole amounts
// keep a decimal, as in "-350.0". A NULL in one of the three columns makes the whole expression
// NULL.
QString tipoDi(const Ufficio& u, qint64 key) {
  return u.cn().scalar("SELECT importo || ' ' || tipo || ' ' || descri FROM Movimenti WHERE keyMov = ?", {key}).toString();
}

}  // namespace

TEST(MovBan, HandOverAndPickerLoadAPortfolio) {
  Cassa u;
  ScriptedPrompter p;
  QWidget* f = consegnaPortafoglio(7, "Rossi Mario");
  EXPECT_EQ(f->windowTitle(),
            "BRIXO -- Studio Prova -- GESTIONE GLOBALE: Inserimento modifica e cancellazione movimenti");
  // The hand-over has to load the portfolio without opening the picker, and it leaves the opening
  // date label empty. The label is filled by a pick or by a click on a movement.
  EXPECT_EQ(Listban::aperture(), 0);
  EXPECT_EQ(testo(f, "lbAperto"), "");
  // Columns are date, out, in, description and running balance, newest movement in row 1: 1000 -
  // 300 = 700.
  EXPECT_EQ(riga(f, 1), "15/02/2024|300,00|0,00|Prelievo|700,00");
  EXPECT_EQ(testo(f, "lblGestione"), "Totale");
  EXPECT_EQ(testo(f, "txtCodGestione"), "2");
  EXPECT_EQ(testo(f, "cbStatoRicerca"), "In Vita");
  EXPECT_FALSE(control<QComboBox>(f, "cbStatoRicerca")->isEnabled());
  EXPECT_FALSE(control<QLineEdit>(f, "Bancapar")->hasFrame());
  // The shell state is shared between views, so the navigation flag has to read 0 again once the
  // hand-over is done.
  EXPECT_EQ(shell::state().flagNavigazione, 0);

  // Through the picker: the search text goes in, the opening date comes out.
  scrivi(f, "Bancapar", "BIA");
  Listban::scegli(8, "Bianchi Anna");
  premi(f, "Command5");
  EXPECT_EQ(Listban::ricerca(), "BIA");
  EXPECT_EQ(testo(f, "codporta"), "8");
  EXPECT_EQ(testo(f, "Bancapar"), "Bianchi Anna");
  EXPECT_EQ(testo(f, "lbAperto"), "data ap. 02/01/2020");
  EXPECT_EQ(testo(f, "cbStatoRicerca"), "Estinto");
  EXPECT_EQ(riga(f, 1), "01/03/2024|0,00|500,00|Apertura|500,00");

  // A cancelled pick reloads the current portfolio.
  Listban::annulla();
  premi(f, "Command5");
  EXPECT_EQ(testo(f, "codporta"), "8");
  EXPECT_EQ(riga(f, 1), "01/03/2024|0,00|500,00|Apertura|500,00");
  // The cancelled opening counts as well: one for the pick of portfolio 8, one for the cancel.
  EXPECT_EQ(Listban::aperture(), 2);

  // A state without an entry in the list selects "TUTTI".
  Listban::scegli(9, "Verdi Luca");
  premi(f, "Command5");
  EXPECT_EQ(testo(f, "cbStatoRicerca"), "TUTTI");
}

TEST(MovBan, CancelledPickerWithoutAPortfolioLoadsNothing) {
  Cassa u;
  ScriptedPrompter p;
  QWidget* f = apriMovBan();
  // With nothing loaded there is no portfolio to fall back on: the code stays "0", the first list
  // row stays blank and the state filter stays enabled, where a loaded portfolio disables it.
  Listban::annulla();
  premi(f, "Command5");
  EXPECT_EQ(testo(f, "codporta"), "0");
  EXPECT_EQ(griglia(f)->TextMatrix(1, 1), "");
  EXPECT_TRUE(control<QComboBox>(f, "cbStatoRicerca")->isEnabled());
}

TEST(MovBan, SearchConditionsAndTheEntryDate) {
  Cassa u;
  ScriptedPrompter p;
  QWidget* f = consegnaPortafoglio(7, "Rossi Mario");
  EXPECT_EQ(testo(f, "numero"), "40");
  EXPECT_EQ(testo(f, "Tipordi"), "Discendente");
  auto* numero = control<QLineEdit>(f, "numero");
  // An emptied count is filled with 30 on leaving the box, not with the 40 the view opens with.
  numero->clear();
  lasciaFuoco(numero);
  EXPECT_EQ(numero->text(), "30");

  // "Data" shows the range, hides "n°"; the list changes only at the next refresh.
  control<QRadioButton>(f, "sele_2")->click();
  EXPECT_FALSE(control<QDateEdit>(f, "dtpDataDA")->isHidden());
  EXPECT_FALSE(control<QLabel>(f, "lba")->isHidden());
  EXPECT_TRUE(numero->isHidden());
  EXPECT_TRUE(forms::captionRed(control<QRadioButton>(f, "sele_1")));
  EXPECT_FALSE(forms::captionRed(control<QRadioButton>(f, "sele_2")));
  // From 1 February the -300 of the 15th stays and the 1000 of 10 January drops out, so the list
  // goes from 3 rows to 2, heading included. The first row check comes before the refresh to show
  // that the date alone changes nothing.
  control<QDateEdit>(f, "dtpDataDA")->setDate({2024, 2, 1});
  EXPECT_EQ(griglia(f)->Rows(), 3);
  premi(f, "cmRinu");
  EXPECT_EQ(griglia(f)->Rows(), 2);

  // The day stepper across the end of February of a leap year.
  auto* data = control<QDateEdit>(f, "dtpDataMov");
  data->setDate({2024, 3, 1});
  EXPECT_EQ(testo(f, "dowope"), "ven");
  forms::call(f, "UpDown1_DownClick");
  EXPECT_EQ(data->date(), QDate(2024, 2, 29));
  EXPECT_EQ(testo(f, "dowope"), "gio");
  control<QWidget>(f, "UpDown1_Up")->metaObject();  // the arrow buttons exist
  forms::call(f, "UpDown1_UpClick");
  EXPECT_EQ(data->date(), QDate(2024, 3, 1));
  EXPECT_EQ(testo(f, "dowope"), "ven");

  // The drop-down lists are only chosen from: a letter chooses the next entry it begins, as in a
  // list, and enters no text; Delete changes nothing.
  const std::pair<const char*, const char*> scelte[] = {
      {"cbTipo", "Spese"}, {"cbTipoRicerca", "Spese"}, {"Tipordi", "Discendente"}, {"cbStatoRicerca", "Sospeso"}};
  for (const auto& [lista, scelta] : scelte) {
    auto* c = control<QComboBox>(f, lista);
    const int prima = c->currentIndex();
    testsupport::typeInto(c, "s");
    QTest::keyClick(c, Qt::Key_Delete);
    EXPECT_EQ(c->currentText().toStdString(), scelta) << lista;
    // Puts the former entry back, so that the choice made by typing does not reach the balance
    // check below.
    c->setCurrentIndex(prima);
  }

  // The balance date recomputes the balance at once.
  control<QDateEdit>(f, "dtpDataSaldo")->setDate({2024, 1, 31});
  EXPECT_EQ(testo(f, "ssaldo2"), QString::fromUtf8("1.000,00 €"));
}

TEST(MovBan, EntryChecksSignAndType) {
  Cassa u;
  ScriptedPrompter p;
  QWidget* f = apriMovBan();

  // No portfolio loaded.
  scrivi(f, "importou", "5,00");
  p.expectMsgBox("Nessun portafoglio selezionato");
  premi(f, "modifi");
  // The style combines several flags in one number; the mask tests the icon alone.
  EXPECT_EQ(p.lastStyle() & ui::vbCritical, ui::vbCritical);

  f = consegnaPortafoglio(7, "Rossi Mario");
  control<QDateEdit>(f, "dtpDataMov")->setDate({2024, 3, 10});
  // One attempt to store per entry, with exactly one of `rifiuto` and `salvato` set. The amounts
  // typed are unsigned and the box decides the sign: 120,50 in `uscita` is stored as -120.5, in
  // `entrata` as 120.5. The middle figure of `salvato` is the type, 0 for "Normale" and 1 for
  // "Bolli".
  struct Caso {
    const char* uscita;
    const char* entrata;
    const char* tipo;
    const char* rifiuto;  // nullptr: stored as `salvato`
    const char* salvato;
  } casi[] = {
      {"120,50", "0,00", "Normale", nullptr, "-120.5 0 uscita"},
      {"0,00", "120,50", "Normale", nullptr, "120.5 0 entrata"},
      {"0,00", "120,50", "Bolli", "Gli oneri possono essere definiti solamente per importi in uscita", nullptr},
      {"120,50", "0,00", "Bolli", nullptr, "-120.5 1 uscita"},
      {"0,00", "0,00", "Normale", "Devi inserire un importo dare o avere", nullptr},
      {"1,00", "2,00", "Normale", "Non possono essere presenti contemporaneamente un importo dare e avere", nullptr},
      {"1.2.3", "0,00", "Normale", "Importo non valido", nullptr},  // before, read as 123
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::string(c.uscita) + " " + c.entrata + " " + c.tipo);
    // Counted afresh per case, since the accepted cases before it have added rows.
    const int prima = u.contaMovimenti(7);
    scrivi(f, "importou", c.uscita);
    scrivi(f, "importoe", c.entrata);
    // The description doubles as a marker: "rifiutato" must still be in the box after a refusal,
    // while "entrata" or "uscita" must turn up in the stored row.
    scrivi(f, "descri", c.rifiuto ? "rifiutato" : (QString(c.uscita) == "0,00" ? "entrata" : "uscita"));
    scegli(f, "cbTipo", c.tipo);
    if (c.rifiuto) {
      p.expectMsgBox(c.rifiuto);
      premi(f, "modifi");
      EXPECT_EQ(u.contaMovimenti(7), prima);
      EXPECT_EQ(testo(f, "descri"), "rifiutato");  // nothing cleared
      continue;
    }
    QString chiave;
    // The new key can be read only while the message is up: codmovi is back to "0" when the click
    // returns. The lambda holds `chiave` by reference, so the variable has to outlive the click.
    p.expectMsgBox("Inserito movimento \r").then([&] { chiave = testo(f, "codmovi"); });
    premi(f, "modifi");
    EXPECT_EQ(tipoDi(u, chiave.toLongLong()), c.salvato);
    EXPECT_EQ(testo(f, "codmovi"), "0");
    EXPECT_EQ(testo(f, "importou"), "0,00");
    EXPECT_EQ(testo(f, "descri"), "");
    EXPECT_EQ(testo(f, "cbTipo"), c.tipo);  // the type stays
    EXPECT_TRUE(control<QPushButton>(f, "cmannu")->isHidden());
  }
  // Three cases were stored: 700 - 120,50 + 120,50 - 120,50 = 579,50. They share one date, so the
  // last one stored has to come first.
  EXPECT_EQ(riga(f, 1), "10/03/2024|120,50|0,00|uscita|579,50");  // the last stored, newest first
}

TEST(MovBan, InsertTakesItsOwnKey) {
  Cassa u;
  ScriptedPrompter p;
  // Another workstation's movement lands between this insert and the reading of its key.
  u.cn().exec("CREATE TRIGGER altro AFTER INSERT ON Movimenti WHEN new.codport = 7 BEGIN "
              "INSERT INTO Movimenti (codport, datope, importo, tipo, descri) VALUES (99, new.datope, 1, 0, 'altro'); END");
  QWidget* f = consegnaPortafoglio(7, "Rossi Mario");
  scrivi(f, "importoe", "10,00");
  QString chiave;
  p.expectMsgBox("Inserito movimento \r").then([&] { chiave = testo(f, "codmovi"); });
  premi(f, "modifi");
  EXPECT_EQ(u.cn().scalar("SELECT codport FROM Movimenti WHERE keyMov = ?", {chiave.toLongLong()}).toInt(), 7);
}

TEST(MovBan, AmountBoxesTypingAndLeaving) {
  Cassa u;
  ScriptedPrompter p;
  QWidget* f = consegnaPortafoglio(7, "Rossi Mario");
  auto* importou = control<QLineEdit>(f, "importou");
  importou->clear();
  // While typing, the point turns into a comma and the minus sign and the letter are dropped,
  // giving "12,5"; leaving the box completes it to "12,50".
  testsupport::typeInto(importou, "12.5-x");
  EXPECT_EQ(importou->text(), "12,5");
  lasciaFuoco(importou);
  EXPECT_EQ(importou->text(), "12,50");
  // setText goes past the filter on keystrokes, so this text reaches the leaving handler, which
  // has to turn what it cannot read into "0,00". The store then sees no amount at all.
  importou->setText("abc");
  lasciaFuoco(importou);
  EXPECT_EQ(importou->text(), "0,00");
  p.expectMsgBox("Devi inserire un importo dare o avere");
  premi(f, "modifi");

  auto* descri = control<QLineEdit>(f, "descri");
  descri->clear();
  // One character more than the box takes: 71 typed, 70 kept.
  testsupport::typeInto(descri, QString(71, 'a'));
  EXPECT_EQ(descri->text(), QString(70, 'a'));

  // While a portfolio is loaded nothing can be typed into Bancapar.
  auto* banca = control<QLineEdit>(f, "Bancapar");
  testsupport::typeInto(banca, "x");
  EXPECT_EQ(banca->text(), "Rossi Mario");
  // Clearing the portfolio opens Bancapar to typing again, and the search text is turned into
  // capitals.
  premi(f, "cmdPulisci");
  testsupport::typeInto(banca, "ros");
  EXPECT_EQ(banca->text(), "ROS");
}

TEST(MovBan, ChangeAndDeleteFromTheList) {
  Cassa u;
  ScriptedPrompter p;
  QWidget* f = consegnaPortafoglio(7, "Rossi Mario");
  grid::FlexGrid* g = griglia(f);

  // The heading row and a blank row load nothing.
  testsupport::clickCell(g, 0, 2);
  EXPECT_EQ(testo(f, "modifi"), "Inserimento");

  testsupport::clickCell(g, 1, 2);  // 15/02/2024 -300 "Prelievo"
  EXPECT_EQ(testo(f, "modifi"), "Variazione");
  EXPECT_EQ(testo(f, "fradati"), "Variazione movimento");
  EXPECT_FALSE(control<QPushButton>(f, "cmannu")->isHidden());
  // The stored -300 appears without its sign in the box for outgoing amounts, and the other box
  // gets "0,00". Saving turns it back: 350,00 in this box becomes -350.0.
  EXPECT_EQ(testo(f, "importou"), "300,00");
  EXPECT_EQ(testo(f, "importoe"), "0,00");
  EXPECT_EQ(testo(f, "descri"), "Prelievo");
  EXPECT_EQ(control<QDateEdit>(f, "dtpDataMov")->date(), QDate(2024, 2, 15));
  EXPECT_EQ(testo(f, "lbAperto"), "data ap. 02/01/2020");
  EXPECT_EQ(testo(f, "ssaldo2"), "0,00");
  // Taken before saving, because a completed save returns the area to insert mode and the row must
  // still be found by its key.
  const QString chiave = testo(f, "codmovi");

  scrivi(f, "importou", "350,00");
  p.expectMsgBox("Modificato movimento ");
  premi(f, "modifi");
  EXPECT_EQ(tipoDi(u, chiave.toLongLong()), "-350.0 0 Prelievo");
  EXPECT_EQ(testo(f, "modifi"), "Inserimento");
  // The running balance follows the change: 1000 - 350 = 650.
  EXPECT_EQ(riga(f, 1), "15/02/2024|350,00|0,00|Prelievo|650,00");

  // A double click in column 0 asks nothing; No deletes nothing. The question names the movement.
  const QString domanda = QString::fromUtf8("Sei sicuro di voler cancellare il movimento in data 15/02/2024 di € "
                                            "-350,00 «Prelievo»?");
  // No message is scripted for this double click, as column 0 must not start a deletion.
  testsupport::doubleClickCell(g, 1, 0);
  // Loads the movement first, since the deletion goes by the key in codmovi. The question then
  // quotes the stored amount with its sign, -350,00, not the unsigned figure of the entry box.
  testsupport::clickCell(g, 1, 2);
  p.expectMsgBox(domanda, ui::vbNo);
  testsupport::doubleClickCell(g, 1, 2);
  EXPECT_EQ(u.contaMovimenti(7), 2);
  // Gone from another workstation since its click: nothing to ask about.
  const qint64 tolto = u.movimento(7, {2024, 2, 20}, -5, 0, "");
  // The key is put into codmovi by hand and the handler called directly, with the list still
  // showing a movement that exists. The expected message shows that codmovi counts, not the
  // selected row.
  forms::setControlText(f, "codmovi", QString::number(tolto));
  u.cn().exec("DELETE FROM Movimenti WHERE keyMov = ?", {tolto});
  p.expectMsgBox("Non esiste il movimento da cancellare ");
  forms::call(f, "grid2_DblClick");
  EXPECT_EQ(u.contaMovimenti(7), 2);
  // Replaces the dead key in codmovi with that of row 1, which the following deletion needs.
  testsupport::clickCell(g, 1, 2);

  // Yes deletes; the area stays in change mode, and the next store finds nothing to change.
  p.expectMsgBox(domanda, ui::vbYes);
  p.expectMsgBox("Eseguita cancellazione");
  testsupport::doubleClickCell(g, 1, 2);
  EXPECT_EQ(u.contaMovimenti(7), 1);
  EXPECT_EQ(testo(f, "modifi"), "Variazione");
  EXPECT_EQ(riga(f, 1), "10/01/2024|0,00|1.000,00|Versamento|1.000,00");
  // The area still holds the key of the deleted movement, so the store is a change without a row.
  // It must neither insert one nor stay in change mode, unlike the refusal of a stale copy, which
  // keeps the mode.
  scrivi(f, "importou", "1,00");
  p.expectMsgBox("Manca il movimento da modificare");
  premi(f, "modifi");
  EXPECT_EQ(u.contaMovimenti(7), 1);
  EXPECT_EQ(testo(f, "modifi"), "Inserimento");

  // "Pulisci" leaves change mode.
  testsupport::clickCell(g, 1, 2);
  // "Spese" is chosen so that the return to "Normale" can be seen. A completed insert keeps the
  // type, this button resets it.
  scegli(f, "cbTipo", "Spese");
  premi(f, "cmannu");
  EXPECT_EQ(testo(f, "codmovi"), "0");
  EXPECT_EQ(testo(f, "cbTipo"), "Normale");
  EXPECT_TRUE(control<QPushButton>(f, "cmannu")->isHidden());
}

// Two workstations on one cash row: another stores its change while this one has the row
// loaded; this one's save is refused, nothing written, what was typed kept. Loaded again, the
// change goes through.
TEST(MovBan, AStaleCopyNeverOverwritesAnotherWorkstationsChange) {
  Cassa u;
  ScriptedPrompter p;
  QWidget* f = consegnaPortafoglio(7, "Rossi Mario");
  testsupport::clickCell(griglia(f), 1, 2);  // 15/02/2024 -300 "Prelievo"
  const qint64 chiave = testo(f, "codmovi").toLongLong();
  // Writes by way of the database file and not through the view, whose boxes go on showing -300
  // and "Prelievo". Both amount and description change, so a partial overwrite would show too.
  altraPostazione(u.inst.dataFile("dbBrixo.mdb"),
                  "UPDATE Movimenti SET importo = -2000, descri = 'Bonifico' WHERE keyMov = ?", {chiave});
  scrivi(f, "importou", "350,00");
  p.expectMsgBox(movements::kCassaCambiataAltrove);
  premi(f, "modifi");
  // The other workstation's values are in the table while the boxes keep this user's: the new
  // amount, and the description as it was loaded.
  EXPECT_EQ(tipoDi(u, chiave), "-2000.0 0 Bonifico");
  EXPECT_EQ(testo(f, "importou"), "350,00");
  EXPECT_EQ(testo(f, "descri"), "Prelievo");
  EXPECT_EQ(testo(f, "modifi"), "Variazione");

  // The second click takes a fresh copy, with amount 2.000,00 and description "Bonifico". The save
  // is then accepted and keeps that description, as only the amount is typed anew.
  testsupport::clickCell(griglia(f), 1, 2);
  EXPECT_EQ(testo(f, "importou"), "2.000,00");
  scrivi(f, "importou", "350,00");
  p.expectMsgBox("Modificato movimento ");
  premi(f, "modifi");
  EXPECT_EQ(tipoDi(u, chiave), "-350.0 0 Bonifico");
}

// A store refused or failed writes nothing and keeps the movement as typed, in its mode, for the
// user to mend and save again; the list stays as it was.
TEST(MovBan, AFailedStoreKeepsTheMovementTyped) {
  Cassa u;
  ScriptedPrompter p;
  // Created after the fixture has inserted its own movements, which it would refuse as well. ABORT
  // undoes the insert and hands the view a database error.
  u.cn().exec("CREATE TRIGGER rifiuta BEFORE INSERT ON Movimenti BEGIN SELECT RAISE(ABORT, 'rifiutato'); END");
  QWidget* f = consegnaPortafoglio(7, "Rossi Mario");
  // A date of its own for the entry, so that a reset of the date box after the failure would be
  // noticed.
  control<QDateEdit>(f, "dtpDataMov")->setDate({2024, 3, 5});
  scrivi(f, "importoe", "10,00");
  scrivi(f, "descri", "nuovo");
  p.expectMsgBox(Contains("errore n. "));
  premi(f, "modifi");
  EXPECT_EQ(testo(f, "importoe"), "10,00");
  EXPECT_EQ(testo(f, "descri"), "nuovo");
  EXPECT_EQ(control<QDateEdit>(f, "dtpDataMov")->date(), QDate(2024, 3, 5));
  EXPECT_EQ(testo(f, "modifi"), "Inserimento");
  EXPECT_EQ(griglia(f)->Rows(), 3);
  EXPECT_EQ(u.contaMovimenti(7), 2);
}

TEST(MovBan, GlobalReturnAndNavigation) {
  Cassa u;
  ScriptedPrompter p;
  // "Calcolo REG" without a portfolio only opens the view.
  QWidget* f = apriMovBan();
  // The shell state may still hold a portfolio chosen earlier, and this part needs none.
  shell::state().codPortScelto.clear();
  forms::call(f, "SS_Rendimenti_Click");
  // Lets queued events run before checking which views are loaded; the old view must be gone as
  // well as the new one open.
  QApplication::processEvents();
  EXPECT_TRUE(forms::loaded("Deptito"));
  EXPECT_FALSE(forms::loaded("movBan"));
  EXPECT_TRUE(chiamate().empty());
  forms::unload("Deptito");

  f = consegnaPortafoglio(7, "Rossi Mario");
  forms::call(f, "SS_Rendimenti_Click");
  QApplication::processEvents();
  QWidget* d = forms::loaded("Deptito");
  ASSERT_TRUE(d);
  EXPECT_EQ(testo(d, "codeban"), "7");
  EXPECT_EQ(testo(d, "Bancapar"), "Rossi Mario");
  // Stops the test here if the count is wrong, since the lines below index the list. The order
  // matters too: Command2_Click comes first, canceda second.
  ASSERT_EQ(chiamate().size(), 2u);
  EXPECT_EQ(chiamate()[0].membro, "Command2_Click");
  EXPECT_EQ(chiamate()[0].flag, 1);
  EXPECT_EQ(chiamate()[1].membro, "canceda");
  EXPECT_FALSE(forms::loaded("movBan"));
  forms::unload("Deptito");
  // The recorded calls are shared by the whole test; without this the counts below would include
  // the two above.
  chiamate().clear();

  struct Caso {
    const char* voce;
    const char* vista;
    const char* membro;  // "" when the target loads nothing
  } casi[] = {{"mnuAcqVendProd", "MovProd", "Command5_Click"},
              {"mnuScadenze", "Scadenziario", "mettiMov"},
              {"mnuInsPac", "pac", ""}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.voce);
    chiamate().clear();
    f = consegnaPortafoglio(7, "Rossi Mario");
    static_cast<movements::movBan*>(f)->menu()->esegui(c.voce);
    QApplication::processEvents();
    QWidget* t = forms::loaded(c.vista);
    ASSERT_TRUE(t);
    EXPECT_FALSE(forms::loaded("movBan"));
    EXPECT_EQ(testo(t, "txtPortafoglio"), "Rossi Mario");
    // A target that loads nothing gets the portfolio code in its own box. The others get it with
    // the recorded call, along with the opening date, 02/01/2020, as the start of their range.
    if (QString(c.membro).isEmpty()) {
      EXPECT_TRUE(chiamate().empty());
      EXPECT_EQ(testo(t, "codPort"), "7");
    } else {
      ASSERT_EQ(chiamate().size(), 1u);
      EXPECT_EQ(chiamate()[0].membro, c.membro);
      EXPECT_EQ(chiamate()[0].codice, "7");
      EXPECT_EQ(chiamate()[0].flag, 1);
      EXPECT_EQ(control<QDateEdit>(t, "dtpDataDA")->date(), QDate(2020, 1, 2));
    }
    forms::unload(c.vista);
  }

  // "Movimenti" leaves the view as it was.
  f = consegnaPortafoglio(7, "Rossi Mario");
  static_cast<movements::movBan*>(f)->menu()->esegui("mnuMovimenti");
  QApplication::processEvents();
  EXPECT_EQ(forms::loaded("movBan"), f);
  EXPECT_EQ(testo(f, "codporta"), "7");
}

TEST(MovBan, RightClickOpensTheGoToPopupWithAPortfolioOnly) {
  Cassa u;
  ScriptedPrompter p;
  QWidget* f = apriMovBan();
  auto* g = griglia(f);
  // Clicks go to the viewport, the child widget that receives the mouse in a scrolling grid.
  // Without a portfolio the right button must open nothing.
  QTest::mouseClick(g->viewport(), Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_FALSE(forms::loaded("scepop"));

  f = consegnaPortafoglio(7, "Rossi Mario");
  QTest::mouseClick(griglia(f)->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(forms::loaded("scepop"));
  QTest::mouseClick(griglia(f)->viewport(), Qt::RightButton, {}, QPoint(5, 5));
  QWidget* pop = forms::loaded("scepop");
  ASSERT_TRUE(pop);
  EXPECT_EQ(pop->property("Tag").toString(), "5");
  EXPECT_EQ(testo(pop, "numero"), "7");
  EXPECT_TRUE(pop->isVisible());

  // The popup belongs to the view's life: unloading the view has to take it along, once pending
  // events have run.
  forms::unload("movBan");
  QApplication::processEvents();
  EXPECT_FALSE(forms::loaded("scepop"));
}

TEST(MovBan, AFailedReadingIsShownAndTheViewGoesOn) {
  Cassa u;
  ScriptedPrompter p;
  QWidget* f = consegnaPortafoglio(7, "Rossi Mario");
  // With the table renamed the refresh fails in the database. One message is scripted, so the
  // second refresh, after the name is restored, must succeed silently in the same view.
  u.cn().exec("ALTER TABLE Movimenti RENAME TO MovimentiAltrove");
  p.expectMsgBox(Contains("Errore nr. "));
  premi(f, "cmRinu");
  u.cn().exec("ALTER TABLE MovimentiAltrove RENAME TO Movimenti");
  premi(f, "cmRinu");
  EXPECT_EQ(riga(f, 1), "15/02/2024|300,00|0,00|Prelievo|700,00");
}
