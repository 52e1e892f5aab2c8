// The list of saves: every workstation's latest save, the most recent first, and this
// workstation's copies.
#include <QDateTime>
#include <QTimer>
#include <QTreeWidget>

#include "backup/ListaSalvataggi.h"
#include "platform/grid/FlexGrid.h"
#include "tests/backup/Fixture.h"

using namespace backuptest;
using testsupport::ScriptedPrompter;

namespace {

// Fills the list of saves, opens the "Ultsal" window and compares its grid, captions and tree of
// copies with the rows written. The list has to exist before a row goes in, so crea_dblista()
// comes before salvataggio(), which writes one workstation's row through the program's own
// function. Window and rows meet only in the list's database, so the data must be in place before
// the form is loaded.
void salvataggio(const QString& lista, const QString& nuterm, const QString& descr, const QDateTime& quando,
                 const QString& verprog = "01.6") {
  backup::scriviRigaSalvataggio(lista, {nuterm, descr, quando, verprog, "19-02-19", backup::kFineLavoro});
}

// Takes every column of a row, so one comparison checks texts and column order together. Row 0
// holds the headings; data starts at 1.
QStringList riga(grid::FlexGrid* g, int r) {
  QStringList out;
  for (int c = 0; c < g->Cols(); ++c) out << g->TextMatrix(r, c);
  return out;
}

}  // namespace

TEST_F(Salvataggi, UltsalListsTheLatestSaveOfEveryWorkstationNewestFirst) {
  const QString lista = inst().dataFile("dblista.mdb");
  backup::crea_dblista();
  salvataggio(lista, "A", "Segreteria", QDateTime(QDate(2024, 5, 16), QTime(9, 30, 0)));
  salvataggio(lista, "B", "Direzione", QDateTime(QDate(2024, 5, 17), QTime(8, 1, 2)), "");
  salvataggio(lista, "C", "Sportello", QDateTime(QDate(2024, 5, 17), QTime(17, 5, 9)));
  salvataggio(lista, "A", "Segreteria", QDateTime(QDate(2024, 5, 15), QTime(18, 0, 0)));  // rewrites A
  // This workstation's copies: the newest saved copy and slot 2.
  shelltest::writeText(programma("salvo/dbBrixo.mdb"), "12345");
  shelltest::writeText(programma("salvo/dbBrixo2.mdb"), "123");
  // Set before the window is shown, as the title checked below contains it.
  shell::state().nomeUfficio = "Studio Prova";
  ScriptedPrompter p;
  QWidget* f = forms::show("Ultsal");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->windowTitle(), "BRIXO  -- Studio Prova         Lista Dbase di salvataggio");
  EXPECT_EQ(forms::controlText(f, "parte"), "Stai operando dal terminale Terminale prova");
  auto* g = testsupport::control<grid::FlexGrid>(f, "gridTerminali");
  EXPECT_EQ(riga(g, 0), QStringList({"Nr.", "Nome postaz.", "Giorno salv.", "Ora salv.", "Vers.prog", "Data prog.",
                                     "Tipo salv."}));
  // Four writes for three workstations: A's second write replaced its first, which leaves three
  // rows plus the headings.
  ASSERT_EQ(g->Rows(), 4);
  EXPECT_EQ(riga(g, 1), QStringList({"1", "Sportello", "17/05/2024", "17.05", "01.6", "19-02-19", "Fine lav."}));
  // The empty program version given for B appears as a single space.
  EXPECT_EQ(riga(g, 2), QStringList({"2", "Direzione", "17/05/2024", "08.01", " ", "19-02-19", "Fine lav."}));
  // A shows 15 May although its first write was dated 16 May: the last row written counts, not the
  // latest date.
  EXPECT_EQ(riga(g, 3), QStringList({"3", "Segreteria", "15/05/2024", "18.00", "01.6", "19-02-19", "Fine lav."}));
  EXPECT_EQ(forms::controlText(f, "nure"), "Terminali in elenco n.ro  3");
  auto* copie = testsupport::control<QTreeWidget>(f, "lstDB");
  ASSERT_EQ(copie->topLevelItemCount(), 2);
  // The 5 is the length of "12345", which puts dbBrixo.mdb ahead of the 3-byte dbBrixo2.mdb.
  EXPECT_EQ(copie->topLevelItem(0)->text(2), "5");
  EXPECT_LE(copie->topLevelItem(0)->text(1), copie->topLevelItem(1)->text(1));
  // The workstation's name blinks.
  auto* parte = testsupport::control<QLabel>(f, "parte");
  EXPECT_TRUE(f->findChild<QTimer*>("Timer1")->isActive());
  const bool visibile = parte->isVisible();
  // Calling the handler directly gives one blink without waiting for the timer's interval.
  forms::call(f, "Timer1_Timer");
  EXPECT_NE(parte->isVisible(), visibile);
  forms::call(f, "SSCommand1_Click");
  EXPECT_FALSE(f->isVisible());
}

TEST_F(Salvataggi, UltsalShowsAtMost299Workstations) {
  const QString lista = inst().dataFile("dblista.mdb");
  backup::crea_dblista();
  {
    db::Connection cn = db::open("riempi", lista);
    // One transaction for all 300 rows; otherwise SQLite would commit each insert on its own,
    // which is far slower.
    db::Transaction tx(cn);
    for (int i = 0; i < 300; ++i)
      cn.exec("INSERT INTO Termsalv (nuterm, descr, giorno, Ora) VALUES (?, ?, '2024-05-17', ?)",
              {QString::number(i), QString("Postazione %1").arg(i), QTime(0, 0).addSecs(i * 60).toString("HH:mm:ss")});
    tx.commit();
  }
  // Closed only after the inner block has ended, when the connection object and its transaction
  // are gone.
  db::close("riempi");
  // Row i is saved i minutes after midnight, so 299 is the newest, at 04.59, and 0 the oldest.
  // With 300 rows the oldest is left out; deleting it leaves exactly 299, and the message is still
  // expected: it comes on reaching the limit, not only on passing it. Both runs give 299 rows plus
  // the headings.
  for (int quanti : {300, 299}) {
    if (quanti == 299) esegui(lista, "DELETE FROM Termsalv WHERE nuterm = '0'");
    ScriptedPrompter p;
    // Queued before the load, because loading is what fills the grid.
    p.expectMsgBox("Caricato il max consentito dalla griglia");
    QWidget* f = forms::load("Ultsal");
    auto* g = testsupport::control<grid::FlexGrid>(f, "gridTerminali");
    EXPECT_EQ(g->Rows(), 300) << quanti;
    EXPECT_EQ(g->TextMatrix(1, 1), "Postazione 299") << quanti;
    EXPECT_EQ(g->TextMatrix(1, 3), "04.59") << quanti;
    EXPECT_EQ(forms::controlText(f, "nure"), "Terminali in elenco n.ro  299") << quanti;
    // Without this the second round would not start from a newly loaded form and the shortened
    // list.
    forms::unload("Ultsal");
  }
}

TEST_F(Salvataggi, UltsalWithoutAListShowsHeadingsOnly) {
  ScriptedPrompter p;
  QWidget* f = forms::load("Ultsal");
  EXPECT_EQ(testsupport::control<grid::FlexGrid>(f, "gridTerminali")->Rows(), 1);
  // With no list the caption is a single space, not a count of zero.
  EXPECT_EQ(forms::controlText(f, "nure"), " ");
  EXPECT_EQ(testsupport::control<QTreeWidget>(f, "lstDB")->topLevelItemCount(), 0);
}
