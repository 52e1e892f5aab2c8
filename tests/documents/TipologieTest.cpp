// The document types: the editor's keys, its 150 rows, the deletion under documents, the
// typed sequence, and the picker's searches.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "documents/Tipologie.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/State.h"
#include "tests/documents/Supporto.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace documentstest;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

// Drives the "TabTipoDoc" editor and the "ListTipoDoc" picker through their controls, then checks
// what reached CartelleDoc or shell::state(). A test creates its Ufficio first, since the windows
// work on that office's database, and queues a message on the ScriptedPrompter before the click
// that raises it, because the box is answered while the click is still running. The picker's
// search is tried both through documents::cercaTipiDoc and through the modal window, which leaves
// the chosen type in the shared state.
void inserisci(QWidget* f, const QString& descr, ScriptedPrompter& p) {
  control<QRadioButton>(f, "inmod_1")->click();
  forms::setControlText(f, "descr", descr);
  p.expectMsgBox("Inserito nuovo record");
  control<QPushButton>(f, "modifi")->click();
}

}  // namespace

TEST(TabTipoDoc, KeysAreTheLowestFreeUpTo150) {
  Ufficio u;
  QWidget* f = forms::show("TabTipoDoc");
  ScriptedPrompter p;
  // The table starts empty, so the five types take keys 1 to 5 in this order and "Deleghe" gets 3.
  for (const char* d : {"Fatture", "Contratti", "Deleghe", "Estratti", "Polizze"}) inserisci(f, d, p);
  EXPECT_EQ(u.cn().scalar("SELECT max(Keycartella) FROM CartelleDoc").toInt(), 5);
  EXPECT_EQ(forms::controlText(f, "nure"), "Record in tabella n.ro  5");
  EXPECT_EQ(riga(f, 3, "Grid1"), QStringList({"3", "3", "Deleghe"}));
  // Deleting type 3: the next one takes 3 again.
  p.expectMsgBox("Vuoi veramente cancellare: Deleghe?", ui::vbYes);
  testsupport::doubleClickCell(griglia(f, "Grid1"), 3, 2);
  // Keys 4 and 5 are still taken, so counting on from the highest would give 6; reading key 3 back
  // shows the gap is filled. The blanks around the name are not stored.
  inserisci(f, " Moduli ", p);
  EXPECT_EQ(u.cn().scalar("SELECT descartella FROM CartelleDoc WHERE Keycartella = 3").toString(), "Moduli");

  // Keys 6 to 150 go in by SQL, 145 rows on top of the five present, so the table is full without
  // 145 trips through the window.
  u.cn().exec("WITH RECURSIVE n(i) AS (SELECT 6 UNION ALL SELECT i + 1 FROM n WHERE i < 150) "
              "INSERT INTO CartelleDoc (Keycartella, descartella) SELECT i, 'Tipo ' || i FROM n");
  control<QRadioButton>(f, "inmod_1")->click();
  forms::setControlText(f, "descr", "Troppi");
  p.expectMsgBox("Tabella piena: non si possono inserire più di 150 tipologie");
  control<QPushButton>(f, "modifi")->click();
  // The refused "Troppi" left no row behind.
  EXPECT_EQ(u.cn().scalar("SELECT count(*) FROM CartelleDoc").toInt(), 150);
}

TEST(TabTipoDoc, ATypeWithDocumentsIsNotDeleted) {
  Ufficio u;
  u.cn().exec("INSERT INTO CartelleDoc (Keycartella, descartella) VALUES (1, 'Fatture'), (2, 'Contratti')");
  // Type 1 has one document and type 2 has two, both under V00002: the number of documents picks
  // the message, not the number of owners. With one, the message names it; with more, it is the
  // general text.
  u.cn().exec("INSERT INTO Documenti (cnom, prodoc, desdoc, keyTipo) VALUES ('V00001', '00001', 'Fattura 1', 1), "
              "('V00002', '00001', 'Contratto A', 2), ('V00002', '00002', 'Contratto B', 2)");
  QWidget* f = forms::show("TabTipoDoc");
  ScriptedPrompter p;
  p.expectMsgBox("Vuoi veramente cancellare: Fatture?", ui::vbYes);
  p.expectMsgBox("Cancellazione non possibile! Tipologia documento presente per: Fattura 1");
  testsupport::doubleClickCell(griglia(f, "Grid1"), 1, 2);
  p.expectMsgBox("Vuoi veramente cancellare: Contratti?", ui::vbYes);
  p.expectMsgBox("Cancellazione non possibile. Tipologia documento presente in più portafogli!");
  testsupport::doubleClickCell(griglia(f, "Grid1"), 2, 2);
  // Answering yes to the question is not enough: both types are still there.
  EXPECT_EQ(u.cn().scalar("SELECT count(*) FROM CartelleDoc").toInt(), 2);

  // The sequence typed into "Nr.": 1 and 2 after 3 make 312; stored on leaving the row.
  grid::FlexGrid* g = griglia(f, "Grid1");
  testsupport::currentCell(g, 1, 0);
  // The literal is one backslash followed by 3, 1 and 2; the backslash adds nothing to the number
  // stored.
  testsupport::typeInto(g, "\\312");
  testsupport::currentCell(g, 2, 0);
  // The 9 belongs to row 2, so type 1 must still read 312.
  testsupport::typeInto(g, "9");
  EXPECT_EQ(u.cn().scalar("SELECT seque FROM CartelleDoc WHERE Keycartella = 1").toInt(), 312);
  // Modifica without a key: no record.
  forms::call(f, "inmod_Click", {2});
  forms::setControlText(f, "descr", "Nuova");
  p.expectMsgBox("Non esiste il record da modificare");
  control<QPushButton>(f, "modifi")->click();
}

TEST(ListTipoDoc, SearchesByPieceOrByInitial) {
  Ufficio u;
  u.cn().exec("INSERT INTO CartelleDoc (Keycartella, descartella) VALUES (1, 'Fatture'), (2, 'Bonifici FATT.'), "
              "(3, 'F 24'), (4, 'Foto'), (5, 'Deleghe')");
  // One search text and the descriptions it must find, in alphabetical order rather than by key.
  // Texts of one or two characters are matched at the start, longer ones anywhere and in either
  // case: "fat" finds "Bonifici FATT.", "F" does not. The blank in "F " counts, which leaves "F
  // 24" alone.
  struct Caso {
    QString testo;
    QStringList attese;
  } casi[] = {{"fat", {"Bonifici FATT.", "Fatture"}},
              {"F", {"F 24", "Fatture", "Foto"}},
              {"F ", {"F 24"}},
              {"", {"Bonifici FATT.", "Deleghe", "F 24", "Fatture", "Foto"}}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.testo.toStdString());
    const documents::RicercaTipi r = documents::cercaTipiDoc(c.testo);
    QStringList trovate;
    for (const auto& t : r.tipi) trovate << t.descrizione;
    EXPECT_EQ(trovate, c.attese);
  }
  // Two letters fail as an initial and three as a piece, so the outcomes differ, and so do the
  // window's messages below.
  EXPECT_EQ(documents::cercaTipiDoc("Zq").esito, documents::RicercaTipi::NessunaIniziale);
  EXPECT_EQ(documents::cercaTipiDoc("zzz").esito, documents::RicercaTipi::NessunoTrovato);

  // The window: a click hands the type back; no initial keeps it open; nothing found closes it.
  ScriptedPrompter p;
  // No type has key 9, so finding it again after the two fruitless searches proves they did not
  // touch the earlier choice.
  shell::state().codTipoDocScelto = "9";
  forms::setControlText(forms::load("ListTipoDoc"), "codTipoDoc", "Zq");
  p.expectMsgBox("Non esistono Tipologie documento con iniziale ' Zq '");
  // Has to be set up before showModal, which returns only once the window has closed; "zzz" needs
  // no such step because that window closes by itself.
  testsupport::whenShown("ListTipoDoc", [](QWidget* w) { forms::call(w, "cmannu_Click"); });
  forms::showModal("ListTipoDoc");
  forms::setControlText(forms::load("ListTipoDoc"), "codTipoDoc", "zzz");
  p.expectMsgBox("Nessuna Tipologia documento trovata!");
  forms::showModal("ListTipoDoc");
  EXPECT_EQ(shell::state().codTipoDocScelto, "9");
  forms::setControlText(forms::load("ListTipoDoc"), "codTipoDoc", "F");
  testsupport::whenShown("ListTipoDoc", [](QWidget* w) {
    EXPECT_EQ(forms::controlText(w, "lblCont"), "Nominativi trovati nr.3");
    // Sorted, the three types are "F 24", "Fatture" and "Foto", so row 2 is "Fatture", whose key
    // is 1.
    testsupport::clickCell(griglia(w, "Grid1"), 2, 2);
  });
  forms::showModal("ListTipoDoc");
  EXPECT_EQ(shell::state().codTipoDocScelto, "1");
  EXPECT_EQ(shell::state().descrTipoDocScelto, "Fatture");
}
