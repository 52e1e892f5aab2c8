// The emptying of the main database: the keep rules, the boxes, the lists question, a failure
// that leaves everything as it was, and the end of the program.
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>

#include "backup/Svuotamento.h"
#include "documents/Archivio.h"
#include "schema/Catalog.h"
#include "tests/backup/Fixture.h"

using namespace backuptest;
using testsupport::Contains;
using testsupport::ScriptedPrompter;

namespace {

// Runs the "Svuota" window on the main database and checks what is left in the tables, on disk and
// in the shell's state. SetUp seeds rows on both sides of each keep rule, so one run shows what
// goes and what stays. A test queues the message boxes it expects, with their answers, before the
// click that raises them, and then pending() at 0 proves that they all appeared. The tables are
// read back through new calls to principale(), after the window has done its work.
const QString kAvvisoProdotti =
    "Attenzione, verranno CANCELLATI i prodotti finanziari\r\ned i Gestori CARICATI DALL'UTENTE e NON quelli del "
    "sistema!";

class Svuotamento : public Salvataggi {
 protected:
  void SetUp() override {
    Salvataggi::SetUp();
    db::Connection cn = principale();
    cn.exec("INSERT OR REPLACE INTO Consulenti (cod, nome, aggnom) VALUES (1, 'Rossi', 5), (2, 'Bianchi', 1)");
    cn.exec("DELETE FROM Prodotti");
    cn.exec("DELETE FROM ValoriProdPers");
    // Four products share flagElab -1 and differ only in key; the fifth has a higher key and
    // flagElab 0. With all boxes checked only 3000002 goes: 3000001 stays despite the same flag,
    // and 3000003 stays because of its 0.
    for (qint64 k : {100, 3000000, 3000001, 3000002})
      cn.exec("INSERT INTO Prodotti (key, descr, flagElab) VALUES (?, 'p', -1)", {k});
    cn.exec("INSERT INTO Prodotti (key, descr, flagElab) VALUES (3000003, 'manuale', 0)");
    // Prices follow a rule of their own: only the one of 3000001 survives in both emptying tests,
    // even where products 100 and 3000002 are kept.
    for (qint64 k : {100, 3000001, 3000002})
      cn.exec("INSERT INTO ValoriProdPers (key, data, valore) VALUES (?, '2024-05-02', 1.5)", {k});
    cn.exec("INSERT OR REPLACE INTO nomi (cnom, cog) VALUES (99999, 'Riservato')");
    // One row on each side of the rule: with the boxes checked, code 0 stays and code 5 goes.
    cn.exec("INSERT OR REPLACE INTO Attper (cod, descr) VALUES (0, 'Nessuna'), (5, 'Golf')");
    cn.exec("INSERT OR REPLACE INTO Banche (codBanca, Descr) VALUES (1, 'Banca')");
    cn.exec("DELETE FROM ListePersonaliMaster");
    cn.exec("DELETE FROM ListePersonaliDetail");
    cn.exec("INSERT INTO ListePersonaliMaster (key, denominazione) VALUES (1, 'Lista')");
    cn.exec("INSERT INTO ListePersonaliDetail (key, seq, keyMaster) VALUES (100, 1, 1)");
    cn.exec("INSERT INTO Noteport (codPort, nota) VALUES (1, 'nota')");
    QDir().mkpath(documents::cartellaArchivio());
    shelltest::writeText(QDir(documents::cartellaArchivio()).filePath("N00001A00001.pdf"), "x");
    forms::throwOnMissingNames();
  }
  // The table name is joined into the SQL, as a name can't be a bound parameter; pass literals
  // only.
  static qint64 n(const QString& tabella) { return principale().scalar("SELECT COUNT(*) FROM " + tabella).toLongLong(); }
  // ORDER BY makes the result comparable with a literal list in ascending order; without it SQLite
  // promises no row order.
  static QList<qint64> chiavi(const QString& tabella) {
    QList<qint64> out;
    for (const db::Row& r : principale().query("SELECT key FROM " + tabella + " ORDER BY key")) out << r.integer("key");
    return out;
  }
  QString allegato() const { return QDir(documents::cartellaArchivio()).filePath("N00001A00001.pdf"); }
  // The line break here is \n\r, the reverse of the one in kAvvisoProdotti, and the path is read
  // from the shell's state at each call.
  static QString domanda() {
    return "Stai per svuotare il dbase " + shell::state().percorsoDbBrixo + "\n\rI dati contenuti andranno persi. Procedo ?";
  }
};

}  // namespace

TEST_F(Svuotamento, AllBoxesKeepTheRulesEmptyTheListsOnYesAndEndTheProgram) {
  ScriptedPrompter p;
  QWidget* f = forms::show("Svuota");
  ASSERT_TRUE(f);
  // "Seleziona Tutti" on four unchecked boxes warns when box 2 becomes checked and when box 3 does.
  p.expectMsgBox(kAvvisoProdotti).expectMsgBox(kAvvisoProdotti);
  testsupport::control<QRadioButton>(f, "opt_SelTutti")->click();
  p.expectMsgBox(domanda(), ui::vbYes)
      .expectMsgBox("Vuoi svuotare anche la tabella liste personali?", ui::vbYes)
      .expectMsgBox("Svuotamento eseguito")
      .expectMsgBox("Chiudo BRIXO. Si prega di riavviarlo.");
  testsupport::control<QPushButton>(f, "via")->click();
  EXPECT_EQ(p.pending(), 0);

  auto consulente = principale().first("SELECT * FROM Consulenti");
  ASSERT_TRUE(consulente);
  EXPECT_EQ(n("Consulenti"), 1);
  EXPECT_EQ(consulente->integer("cod"), 1);
  // The surviving row is rewritten, not just kept: SetUp gave code 1 the name Rossi and aggnom 5.
  EXPECT_EQ(consulente->text("nome"), "Titolare");
  EXPECT_EQ(consulente->integer("aggnom"), 1);
  EXPECT_EQ(consulente->integer("fattu"), 1);
  EXPECT_EQ(consulente->text("pratica"), "S");
  EXPECT_EQ(consulente->text("firma"), " ");
  EXPECT_EQ(consulente->text("NotaAsset"), QString::fromUtf8(schema::catalog::clients::kNotaAssetStandard));
  EXPECT_EQ(chiavi("Prodotti"), (QList<qint64>{100, 3000000, 3000001, 3000003}));
  // Product 100 is kept but its price is not.
  EXPECT_EQ(chiavi("ValoriProdPers"), (QList<qint64>{3000001}));
  EXPECT_EQ(n("nomi"), 0);  // the reserved client row too
  EXPECT_EQ(n("Noteport"), 0);
  EXPECT_EQ(n("terminali"), 0);
  EXPECT_EQ(n("Banche"), 0);
  // One check covers both count and code: a second row would give a list such as "0,5", and an
  // empty table gives NULL, which reads as an empty string.
  EXPECT_EQ(principale().scalar("SELECT group_concat(cod) FROM Attper").toString(), "0");
  // Counts can't be negative, so a sum of 0 means that both tables are empty.
  EXPECT_EQ(n("ListePersonaliMaster") + n("ListePersonaliDetail"), 0);
  EXPECT_FALSE(QFile::exists(allegato()));
  EXPECT_TRUE(shell::programEnded());
  EXPECT_EQ(marcatore(), "N");
}

TEST_F(Svuotamento, UncheckedBoxesKeepProductsFilesBanksAndActivitiesAndNoKeepsTheLists) {
  ScriptedPrompter p;
  QWidget* f = forms::show("Svuota");
  p.expectMsgBox(domanda(), ui::vbYes)
      .expectMsgBox("Vuoi svuotare anche la tabella liste personali?", ui::vbNo)
      .expectMsgBox("Svuotamento eseguito")
      .expectMsgBox("Chiudo BRIXO. Si prega di riavviarlo.");
  testsupport::control<QPushButton>(f, "via")->click();
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(chiavi("Prodotti"), (QList<qint64>{100, 3000000, 3000001, 3000002, 3000003}));
  // The prices go by their rule with every box unchecked too, so this step does not depend on a
  // box.
  EXPECT_EQ(chiavi("ValoriProdPers"), (QList<qint64>{3000001}));
  EXPECT_EQ(n("Banche"), 1);
  EXPECT_EQ(n("Attper"), 2);
  EXPECT_EQ(n("ListePersonaliMaster"), 1);
  EXPECT_EQ(n("ListePersonaliDetail"), 1);
  EXPECT_TRUE(QFile::exists(allegato()));
  EXPECT_EQ(n("nomi"), 0);
}

TEST_F(Svuotamento, NoToTheFirstQuestionDeletesNothingAndClosesTheForm) {
  ScriptedPrompter p;
  QWidget* f = forms::show("Svuota");
  p.expectMsgBox(domanda(), ui::vbNo);
  testsupport::control<QPushButton>(f, "via")->click();
  EXPECT_EQ(p.pending(), 0);
  // Lets queued events run first, so that a closing still in the queue isn't taken for a form left
  // open.
  QApplication::processEvents();
  EXPECT_FALSE(forms::loaded("Svuota"));
  // The 31 rows include client 99999 from SetUp.
  EXPECT_EQ(n("nomi"), 31);
  EXPECT_EQ(n("Consulenti"), 2);
  EXPECT_FALSE(shell::programEnded());
}

TEST_F(Svuotamento, AFailureHalfwayLeavesEveryTableAsItWas) {
  // ABORT undoes only the failing DELETE and leaves an open transaction open, so the rows deleted
  // by earlier steps come back only if the whole emptying is rolled back.
  principale().exec("CREATE TRIGGER blocca BEFORE DELETE ON Portafogli BEGIN SELECT RAISE(ABORT, 'bloccato'); END");
  // SQLite fires this trigger once per deleted row: with Portafogli empty it would never fire and
  // the emptying would succeed.
  principale().exec("INSERT INTO Portafogli (codPort) VALUES (1)");
  ScriptedPrompter p;
  QWidget* f = forms::show("Svuota");
  p.expectMsgBox(domanda(), ui::vbYes).expectMsgBox(Contains("Svuotamento non eseguito: il database è rimasto com'era."));
  testsupport::control<QPushButton>(f, "via")->click();
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(n("nomi"), 31);  // step 9, before the failing step 15
  EXPECT_EQ(n("Consulenti"), 2);
  EXPECT_EQ(n("terminali"), 1);
  EXPECT_EQ(n("Portafogli"), 1);
  EXPECT_FALSE(shell::programEnded());
  // A completed emptying leaves "N" here, so "X" shows that the marker was not touched either.
  EXPECT_EQ(marcatore(), "X");
}

TEST_F(Svuotamento, TheProductsWarningFollowsBoxTwo) {
  ScriptedPrompter p;
  QWidget* f = forms::show("Svuota");
  auto box = [&](int i) { return testsupport::control<QCheckBox>(f, QString("CheckTabelle_%1").arg(i)); };
  p.expectMsgBox(kAvvisoProdotti);
  box(2)->click();
  p.expectMsgBox(kAvvisoProdotti);  // another box changed while box 2 is checked
  box(0)->click();
  box(2)->click();  // unchecked: nothing
  EXPECT_EQ(p.pending(), 0);
  p.expectMsgBox(kAvvisoProdotti).expectMsgBox(kAvvisoProdotti).expectMsgBox(kAvvisoProdotti);
  // Box 0 is still checked from above. Box 2 goes first so that all three changes happen with it
  // checked, hence three warnings; the order 1, 2, 3 would give two. setChecked() emits no clicked
  // signal, so the warning must hang on the change of state.
  for (int i : {2, 1, 3}) box(i)->setChecked(true);
  EXPECT_EQ(p.pending(), 0);
  // "Deseleziona Tutti" on four checked boxes: for boxes 0 and 1, before box 2 goes.
  p.expectMsgBox(kAvvisoProdotti).expectMsgBox(kAvvisoProdotti);
  // The boxes change in order from 0 to 3, so box 2 is already off when box 3 changes and neither
  // of them warns.
  testsupport::control<QRadioButton>(f, "opt_deselTutti")->click();
  EXPECT_EQ(p.pending(), 0);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(box(i)->isChecked());
}
