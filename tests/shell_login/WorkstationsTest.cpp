// The workstations window.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/Databases.h"
#include "shell/State.h"
#include "tests/shell_login/Support.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/SecondaPostazione.h"
#include "tests/support/Widgets.h"

using namespace logintest;
using testsupport::ScriptedPrompter;

namespace {

struct Workstations : Fixture {
  db::Connection cn{shell::cnDbBrixo};
  QWidget* w = nullptr;
  grid::FlexGrid* grid = nullptr;
  void apri() {
    w = forms::load("termi");
    ASSERT_NE(w, nullptr);
    w->show();
    grid = w->findChild<grid::FlexGrid*>("Grid1");
  }
  void aggiungi(const QString& id, const QString& nome, int acceso) {
    cn.exec("INSERT INTO terminali (nuterm, descr, accspe) VALUES (?, ?, ?)", {id, nome, acceso});
  }
  QString descr(const QString& id) { return cn.scalar("SELECT descr FROM terminali WHERE nuterm = ?", {id}).toString(); }
  void clic(int r) { testsupport::clickCell(grid, r, 1); }
  void doppioClic(int r) { testsupport::doubleClickCell(grid, r, 1); }
};

}  // namespace

TEST_F(Workstations, RenameAndSwitchOffAreStoredAndListedAgain) {
  aggiungi("2222222222", "Cassa", 0);
  aggiungi("3333333333", "   ", 1);
  shell::state().nomeUfficio = "Studio Prova";
  ScriptedPrompter p;
  apri();
  EXPECT_EQ(w->windowTitle(),
            "BRIXO -- Studio Prova         Inserimento modifica e cancellazione terminali dello studio");
  EXPECT_EQ(testo(w, "parte"), "Stai operando dal terminale " + shell::state().descrTerminale);
  EXPECT_EQ(testo(w, "nure"), "Terminali in elenco n.ro  3");
  EXPECT_EQ(grid->Rows(), 4);
  EXPECT_EQ(grid->TextMatrix(0, 1), "Cod.term.");
  EXPECT_EQ(grid->TextMatrix(1, 1), "1234567890");
  EXPECT_EQ(grid->TextMatrix(1, 3), "Acceso");
  EXPECT_EQ(grid->TextMatrix(2, 2), "Cassa");
  EXPECT_EQ(grid->TextMatrix(2, 3), "Spento");
  EXPECT_EQ(grid->TextMatrix(3, 2), " ");  // a name of blanks is listed as one space

  p.expectMsgBox("Manca terminale da modificare");
  premi(w, "modifi");

  clic(2);
  EXPECT_EQ(testo(w, "codter"), "2222222222");
  EXPECT_EQ(testo(w, "nome"), "Cassa");
  // The message comes once the list shows the change.
  p.expectMsgBox("eseguita modifica").then([&] { EXPECT_EQ(grid->TextMatrix(2, 2), "Cassa 2"); });
  scrivi(w, "nome", "  Cassa 2  ");
  premi(w, "modifi");
  EXPECT_EQ(descr("2222222222"), "Cassa 2");
  EXPECT_EQ(testo(w, "codter"), "");
  EXPECT_EQ(grid->TextMatrix(2, 2), "Cassa 2");

  // A name of blanks is a missing name: refused, the stored one stays.
  p.expectMsgBox("Devi fornire un nome!");
  clic(3);
  scrivi(w, "nome", "    ");
  premi(w, "modifi");
  EXPECT_EQ(descr("3333333333"), "   ");

  p.expectMsgBox("Non esiste il codice per il terminale  da modificare", ui::vbOK, "Ricerca per codice");
  clic(2);
  cn.exec("DELETE FROM terminali WHERE nuterm = '2222222222'");  // another workstation removed it
  premi(w, "modifi");

  p.expectMsgBox("eseguito azzeramento").then([&] {
    EXPECT_EQ(grid->TextMatrix(1, 3), "Spento");  // this workstation's own flag, before the message
  });
  premi(w, "azze");
  EXPECT_EQ(cn.scalar("SELECT count(*) FROM terminali WHERE accspe <> 0").toInt(), 0);
  EXPECT_EQ(grid->TextMatrix(1, 3), "Spento");
  EXPECT_EQ(testo(w, "nure"), "Terminali in elenco n.ro  2");

  cn.exec("DELETE FROM terminali");
  premi(w, "azze");  // no rows: no message
  premi(w, "ric");
  EXPECT_EQ(grid->Rows(), 2);
  EXPECT_EQ(grid->TextMatrix(1, 1), "");
}

// "Acceso" only while the workstation's program is there: this one, and another at work in a
// process of its own; killed (-9) it leaves its flag on, and the list read again says so.
TEST_F(Workstations, AProgramThatIsGoneIsNotShownAtWork) {
  aggiungi("3333333333", "Sportello", 1);  // a flag that came back with a restored database
  testsupport::PostazioneAlLavoro ufficio2(inst.dataFile("dbBrixo.mdb"), "2222222222", "Ufficio 2");
  ScriptedPrompter p;
  apri();
  ASSERT_EQ(grid->Rows(), 4);
  EXPECT_EQ(grid->TextMatrix(1, 3), "Acceso");  // this program
  EXPECT_EQ(grid->TextMatrix(2, 3), "Non chiuso");
  EXPECT_EQ(grid->TextMatrix(3, 2), "Ufficio 2");
  EXPECT_EQ(grid->TextMatrix(3, 3), "Acceso");
  ufficio2.uccidi();
  ASSERT_EQ(cn.scalar("SELECT accspe FROM terminali WHERE nuterm = '2222222222'").toInt(), 1);
  premi(w, "ric");
  EXPECT_EQ(grid->TextMatrix(1, 3), "Acceso");
  EXPECT_EQ(grid->TextMatrix(3, 3), "Non chiuso");
}

TEST_F(Workstations, DeleteMarksTheLineWithoutReadingAgain) {
  aggiungi("2222222222", "Cassa", 0);
  ScriptedPrompter p;
  apri();
  const QString domanda = QString::fromUtf8("Sei sicuro di voler cancellare il terminale 2222222222 «Cassa»?");
  p.expectMsgBox(domanda, ui::vbNo).expectMsgBox(domanda, ui::vbYes);
  doppioClic(2);
  EXPECT_EQ(cn.scalar("SELECT count(*) FROM terminali").toInt(), 2);
  doppioClic(2);
  EXPECT_EQ(cn.scalar("SELECT count(*) FROM terminali").toInt(), 1);
  EXPECT_EQ(grid->TextMatrix(2, 0), "2");
  EXPECT_EQ(grid->TextMatrix(2, 1), "");
  EXPECT_EQ(grid->TextMatrix(2, 2), "A N N U L L A T O");
  EXPECT_EQ(grid->TextMatrix(2, 3), "");

  p.expectMsgBox("Non esiste il terminale  da cancellare", ui::vbOK, "Ricerca per codice");
  doppioClic(2);  // the marked line has no code any more
}

TEST_F(Workstations, TheListStopsAt299) {
  {
    db::Transaction tx(cn);
    for (int i = 1; i < 300; ++i) aggiungi(QString::number(5000000000LL + i), QString("T%1").arg(i), 0);
    tx.commit();
  }
  ScriptedPrompter p;
  p.expectMsgBox("Caricato il max consentito dalla griglia");
  apri();
  EXPECT_EQ(testo(w, "nure"), "Terminali in elenco n.ro  299");
  EXPECT_EQ(grid->Rows(), 300);
  EXPECT_EQ(grid->TextMatrix(299, 2), "T298");
}
