// The documents of one owner and the family of operations, driven through the window's
// controls on a temporary archive.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "documents/State.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "tests/documents/Supporto.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace documentstest;
using testsupport::Contains;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

enum { kNr, kData, kDescr, kNome, kProgr, kEsten, kBl, kCodNome, kPercorso };

// Two double clicks on different rows in a row: the pause keeps the first click of the second
// from completing the first as the mouse would.
void pausa() { QTest::qWait(QApplication::doubleClickInterval() + 20); }

QCheckBox* box(QWidget* f, int n) { return control<QCheckBox>(f, QString("Check%1").arg(n)); }

struct TreDocumenti : Ufficio {
  TreDocumenti() {
    documento("N00012", 1, "2024-01-10", "Contratto");
    documento("N00012", 2, "2024-02-11", "Delega", ".docx");
    documento("N00012", 3, "2024-03-01", "Estratto");
    documento("P00007", 1, "2024-01-01", "Altro proprietario");
  }
};

}  // namespace

TEST(Allegati, ListsTheOwnersDocumentsByNumber) {
  TreDocumenti u;
  u.documento("N00012", 4, "non data", "Senza data", QString(), false);
  ScriptedPrompter p;
  p.expectMsgBox("Data invalida in Senza data");
  QWidget* f = allegati("N00012");
  EXPECT_EQ(f->windowTitle(), "BRIXO -- Studio Prova -- INS. ALLEGATI");
  EXPECT_EQ(forms::controlText(f, "nunome"), "Documenti collegati al nome");
  EXPECT_EQ(forms::controlText(f, "propri"), "Rossi  Mario");
  grid::FlexGrid* g = griglia(f);
  ASSERT_EQ(g->Rows(), 5);
  EXPECT_EQ(riga(f, 0), QStringList({"Nr.", "Data", "Descrizione documento", "Nome doc.", "Progr.", "Estensione", "Bl",
                                     "Cod nome", "Percorso doc."}));
  EXPECT_EQ(riga(f, 2), QStringList({"2", "11/02/2024", "Delega", "N00012A00002", "00002", ".docx", "", "N00012",
                                     u.archivio()}));
  // A date that is no date reads today; the stored row is left as it is; no extension reads " ".
  EXPECT_EQ(cella(f, 4, kData), "05/03/2024");
  EXPECT_EQ(cella(f, 4, kEsten), " ");
  EXPECT_EQ(u.cn().scalar("SELECT datdoc FROM Documenti WHERE prodoc = '00004'").toString(), "non data");

  // Another owner switches the same window; one without documents shows one blank row.
  allegati("P00009", "Portafoglio vuoto");
  EXPECT_EQ(forms::loadedNames().count("Allegati"), 1);
  EXPECT_EQ(g->Rows(), 2);
  EXPECT_EQ(cella(f, 1, kNr), "");
  allegati("P00007", "Altro");
  EXPECT_EQ(cella(f, 1, kDescr), "Altro proprietario");
}

// The message of a full grid also counts the lists: opened, the window lists once, though its
// showing makes it the active window too; a return to it from another window lists again.
TEST(Allegati, ListsNoMoreThan998OnceWhenOpenedAndAgainOnAReturn) {
  Ufficio u;
  u.cn().exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
              "INSERT INTO Documenti (cnom, prodoc, datdoc, desdoc, exten) "
              "SELECT 'N00001', printf('%05d', i), '2024-01-01', 'Doc ' || i, '.pdf' FROM n");
  ScriptedPrompter p;
  p.expectMsgBox("Caricato il max consentito dalla griglia");
  QWidget* f = allegati("N00001");
  EXPECT_EQ(griglia(f)->Rows(), 999);
  EXPECT_EQ(cella(f, 998, kNome), "N00001A00998");
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  QTest::qWait(50);
  EXPECT_EQ(p.pending(), 0);
  QWidget altra;
  altra.show();
  altra.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&altra));
  p.expectMsgBox("Caricato il max consentito dalla griglia");
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  QTest::qWait(50);
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(griglia(f)->Rows(), 999);
}

TEST(Allegati, TheBoxesExcludeEachOther) {
  TreDocumenti u;
  QWidget* f = allegati("N00012");
  box(f, 4)->click();
  box(f, 2)->click();
  EXPECT_EQ(QList<bool>({box(f, 1)->isChecked(), box(f, 2)->isChecked(), box(f, 3)->isChecked(),
                         box(f, 4)->isChecked()}),
            QList<bool>({false, true, false, false}));
  box(f, 3)->click();
  EXPECT_FALSE(box(f, 2)->isChecked());
  // Receiving the focus unticks the two a box excludes, the copy box none.
  box(f, 4)->click();
  box(f, 4)->setChecked(true);
  box(f, 2)->setChecked(true);
  f->activateWindow();
  box(f, 1)->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  if (box(f, 1)->hasFocus()) {
    EXPECT_FALSE(box(f, 2)->isChecked());
    EXPECT_TRUE(box(f, 4)->isChecked());
  }
}

// Deletion: a locked one is refused; a missing file is reported and the row still goes; a
// second delete of the marked row asks again and finds nothing; an empty row does nothing.
TEST(Allegati, DeletesAndMarksTheRow) {
  TreDocumenti u;
  u.cn().exec("UPDATE Documenti SET blocco = 'X' WHERE cnom = 'N00012' AND prodoc = '00003'");
  QFile::remove(u.file("N00012A00002.docx"));
  QWidget* f = allegati("N00012");
  pausa();  // the window's own activation has come and gone
  grid::FlexGrid* g = griglia(f);
  ScriptedPrompter p;
  box(f, 1)->click();
  p.expectMsgBox("Impossibile cancellare un documento bloccato!");
  testsupport::doubleClickCell(g, 3, kDescr);
  p.expectMsgBox("Sei sicuro di voler cancellare Contratto?", ui::vbNo);
  testsupport::doubleClickCell(g, 1, kDescr);
  EXPECT_TRUE(QFile::exists(u.file("N00012A00001.pdf")));
  p.expectMsgBox("Sei sicuro di voler cancellare Contratto?", ui::vbYes);
  testsupport::doubleClickCell(g, 1, kDescr);
  EXPECT_FALSE(QFile::exists(u.file("N00012A00001.pdf")));
  EXPECT_EQ(cella(f, 1, kDescr), " E L I M I N A T O");
  EXPECT_FALSE(box(f, 1)->isChecked());
  EXPECT_EQ(u.righe("N00012"), 2);

  // The next activation lists the documents left, renumbered: Delega first, its file missing.
  forms::call(f, "Form_Activate");
  EXPECT_EQ(cella(f, 1, kDescr), "Delega");
  box(f, 1)->click();
  pausa();
  for (const char* titolo : {"Delega", "E L I M I N A T O"}) {
    p.expectMsgBox(QString("Sei sicuro di voler cancellare %1?").arg(titolo), ui::vbYes);
    p.expectMsgBox("Errore nr. 53 File non trovato");
    testsupport::doubleClickCell(g, 1, kDescr);
    EXPECT_EQ(cella(f, 1, kDescr), " E L I M I N A T O");
    EXPECT_EQ(u.righe("N00012"), 1);
    box(f, 1)->setChecked(true);
    pausa();
  }

  // An empty row: nothing at all.
  allegati("P00099", "Nessuno");
  testsupport::doubleClickCell(g, 1, kDescr);
  EXPECT_EQ(p.pending(), 0);
}

TEST(Allegati, LocksUnlocksAndCopiesALockedOne) {
  TreDocumenti u;
  QWidget* f = allegati("N00012");
  grid::FlexGrid* g = griglia(f);
  const QString file = u.file("N00012A00001.pdf");
  ScriptedPrompter p;
  box(f, 2)->click();
  p.expectMsgBox("Se blocchi il documento \"Contratto\" lo rendi non modificabile .\rUn'eventuale modifica comporta "
                 "la creazione di una copia del file stesso\rProcedo ?",
                 ui::vbYes);
  p.expectMsgBox("Bloccato il documento");
  testsupport::doubleClickCell(g, 1, kDescr);
  EXPECT_EQ(cella(f, 1, kBl), "X");
  EXPECT_EQ(diritti(file) & 0222, 0);
  EXPECT_FALSE(box(f, 2)->isChecked());
  box(f, 2)->click();
  p.expectMsgBox("File già bloccato");
  testsupport::doubleClickCell(g, 1, kDescr);
  EXPECT_TRUE(box(f, 2)->isChecked());  // refused: the box stays ticked

  // The copy of a locked one warns, then is read-only under the name typed in the picker.
  const QString fuori = QDir(u.inst.root()).filePath("fuori");
  QDir().mkpath(fuori);
  box(f, 4)->click();
  p.expectMsgBox("Stai copiando un file bloccato\rLa copia sarà anch'essa bloccata");
  pickerCartella(fuori, "Copia contratto");
  p.expectMsgBox("Copiato il documento");
  testsupport::doubleClickCell(g, 1, kDescr);
  EXPECT_EQ(diritti(fuori + "/Copia contratto.pdf"), 0400);
  EXPECT_FALSE(box(f, 4)->isChecked());

  box(f, 3)->click();
  p.expectMsgBox("Se sblocchi il documento Contratto lo rendi nuovamente modificabile .\rProcedo ?", ui::vbYes);
  p.expectMsgBox("Sbloccato il documento");
  testsupport::doubleClickCell(g, 1, kDescr);
  EXPECT_EQ(cella(f, 1, kBl), "");
  EXPECT_EQ(diritti(file), 0600);
  EXPECT_EQ(u.cn().scalar("SELECT blocco FROM Documenti WHERE cnom = 'N00012' AND prodoc = '00001'").toString(), "");
  box(f, 3)->click();
  p.expectMsgBox("File già sbloccato");
  testsupport::doubleClickCell(g, 1, kDescr);
}

// The copy takes the row clicked, though the return from its picker reloads the list and moves
// the current row to the last document.
TEST(Allegati, CopyTakesTheClickedRowAcrossTheReload) {
  TreDocumenti u;
  QWidget* f = allegati("N00012");
  const QString fuori = QDir(u.inst.root()).filePath("fuori");
  QDir().mkpath(fuori);
  ScriptedPrompter p;
  box(f, 4)->click();
  pickerCartella(fuori, "uno");
  p.expectMsgBox("Copiato il documento");
  testsupport::doubleClickCell(griglia(f), 1, kDescr);
  QFile copia(fuori + "/uno.pdf");
  ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
  EXPECT_EQ(copia.readAll(), "Contratto");
  // "Annulla" copies nothing and leaves the box ticked.
  box(f, 4)->click();
  pausa();
  pickerCartella("", "");
  testsupport::doubleClickCell(griglia(f), 2, kDescr);
  EXPECT_TRUE(box(f, 4)->isChecked());
}

// A file of the copy's name in the chosen folder is replaced only when the user says so.
TEST(Allegati, ACopyOverAFileOfTheSameNameAsksFirst) {
  TreDocumenti u;
  QWidget* f = allegati("N00012");
  const QString fuori = QDir(u.inst.root()).filePath("fuori");
  QDir().mkpath(fuori);
  const QString copia = fuori + "/uno.pdf";
  {
    QFile mio(copia);
    ASSERT_TRUE(mio.open(QIODevice::WriteOnly));
    mio.write("mio");
  }
  const auto leggi = [&] {
    QFile c(copia);
    return c.open(QIODevice::ReadOnly) ? c.readAll() : QByteArray();
  };
  const QString domanda = "Il file " + copia + " esiste già: sostituirlo?";
  ScriptedPrompter p;
  box(f, 4)->click();
  pickerCartella(fuori, "uno");
  p.expectMsgBox(domanda, ui::vbNo);
  testsupport::doubleClickCell(griglia(f), 1, kDescr);
  EXPECT_EQ(ui::defaultButtonOf(p.lastStyle()), 1);
  EXPECT_EQ(leggi(), "mio");
  EXPECT_TRUE(box(f, 4)->isChecked());

  pausa();
  pickerCartella(fuori, "uno");
  p.expectMsgBox(domanda, ui::vbYes).expectMsgBox("Copiato il documento");
  testsupport::doubleClickCell(griglia(f), 1, kDescr);
  EXPECT_EQ(leggi(), "Contratto");
  EXPECT_EQ(p.pending(), 0);
}

TEST(Allegati, OpensOnAClickOutsideTheDateAndTitle) {
  TreDocumenti u;
  QWidget* f = allegati("N00012");
  ScriptedPrompter p;
  testsupport::clickCell(griglia(f), 2, kNome);
  EXPECT_EQ(u.aperti, QStringList({u.file("N00012A00002.docx")}));
  testsupport::clickCell(griglia(f), 2, kDescr);
  EXPECT_EQ(u.aperti.size(), 1);
  // No program of the desktop opens it: the message names the file, its folder and why.
  u.aperturaRiesce = false;
  p.expectMsgBox("Spiacente non riesco a collegarmi al documento\r\n\"N00012A00003.pdf\" nella cartella " +
                 QDir::toNativeSeparators(u.archivio()) + "\r\n(nessun programma del desktop apre questo file)");
  testsupport::clickCell(griglia(f), 3, kPercorso);
  EXPECT_EQ(p.lastStyle(), 0);
  // A stored file the desktop would run is never handed to it.
  u.aperturaRiesce = true;
  QFile::setPermissions(u.file("N00012A00003.pdf"),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  p.expectMsgBox("Spiacente non riesco a collegarmi al documento\r\n\"N00012A00003.pdf\" nella cartella " +
                 QDir::toNativeSeparators(u.archivio()) + "\r\n(è un programma: per sicurezza non viene aperto)");
  testsupport::clickCell(griglia(f), 3, kPercorso);
  EXPECT_EQ(u.aperti.size(), 2);
}

TEST(Allegati, EditsTheDateAndTitleInTheirCells) {
  TreDocumenti u;
  QWidget* f = allegati("N00012");
  grid::FlexGrid* g = griglia(f);
  ScriptedPrompter p;
  // Keys outside the date and the title only beep.
  testsupport::currentCell(g, 1, kNome);
  testsupport::typeInto(g, "x");
  EXPECT_EQ(cella(f, 1, kNome), "N00012A00001");
  testsupport::currentCell(g, 1, kDescr);
  testsupport::typeInto(g, "\\Mandato\b1");
  EXPECT_EQ(cella(f, 1, kDescr), "Mandat1");
  testsupport::clickCell(g, 2, kDescr);  // another row: stored
  EXPECT_EQ(u.cn().scalar("SELECT desdoc FROM Documenti WHERE cnom = 'N00012' AND prodoc = '00001'").toString(),
            "Mandat1");

  testsupport::currentCell(g, 2, kData);
  testsupport::typeInto(g, "\\31/02/2020");
  p.expectMsgBox("31/02/2020  non è data valida");
  testsupport::clickCell(g, 3, kDescr);
  EXPECT_EQ(u.cn().scalar("SELECT datdoc FROM Documenti WHERE prodoc = '00002'").toString(), "2024-02-11");

  // An edit still pending when the window is activated again is dropped.
  testsupport::currentCell(g, 3, kData);
  testsupport::typeInto(g, "\\01/01/2023");
  forms::call(f, "Form_Activate");
  testsupport::clickCell(g, 1, kDescr);
  EXPECT_EQ(u.cn().scalar("SELECT datdoc FROM Documenti WHERE prodoc = '00003' AND cnom = 'N00012'").toString(),
            "2024-03-01");
}

TEST(Allegati, AttachesIntoTheFirstFreeRow) {
  TreDocumenti u;
  const QString sorgente = u.sorgente("Polizza vita.pdf", "polizza");
  ScriptedPrompter p;
  // Into an empty grid: row 1; the title asked for, Yes takes the file's name.
  QWidget* f = allegati("I00012", "Mandato 12");
  p.expectMsgBox(Contains("Non hai immesso il titolo sintetico del documento"), ui::vbYes);
  pickerFile(sorgente);
  control<QPushButton>(f, "Cmalle")->click();
  EXPECT_EQ(riga(f, 1), QStringList({"N", "05/03/2024", "Polizza vita", "I00012A00001", "00001", ".pdf", " ",
                                     "I00012", u.archivio()}));
  EXPECT_EQ(u.aperti, QStringList({u.file("I00012A00001.pdf")}));
  auto r = u.cn().first("SELECT keyNome, keyPort, keyIncarico, keyTipo FROM Documenti WHERE cnom = 'I00012'");
  EXPECT_EQ(r->integer("keyIncarico"), 12);

  // After three documents: a fourth row marked "N"; a title of blanks asks nothing.
  f = allegati("N00012");
  forms::setControlText(f, "desdocu", "   ");
  pickerFile(sorgente);
  control<QPushButton>(f, "Cmmode")->click();
  EXPECT_EQ(griglia(f)->Rows(), 5);
  EXPECT_EQ(cella(f, 4, kNr), "N");
  EXPECT_EQ(cella(f, 4, kDescr), "Polizza vita");
  EXPECT_EQ(forms::controlText(f, "desdocu"), "");

  // No: the focus to the title, nothing filed.
  p.expectMsgBox(Contains("Non hai immesso il titolo sintetico"), ui::vbNo);
  control<QPushButton>(f, "Cmalle")->click();
  EXPECT_EQ(u.righe("N00012"), 4);

  // A folder chosen, and a copy the archive cannot take: a message, no row, no file.
  forms::setControlText(f, "desdocu", "Cartella");
  pickerFile(u.sorgenti());
  p.expectMsgBox("File \"" + u.sorgenti() + "\" non trovato!\r\nMemorizzazione non possibile!");
  control<QPushButton>(f, "Cmalle")->click();
  forms::setControlText(f, "desdocu", "Archivio guasto");
  QDir().mkpath(u.file("N00012A00005.pdf") + "/dentro");  // the stored name cannot be written
  pickerFile(sorgente);
  p.expectMsgBox(Contains("Operazione non riuscita. Possibili errori : "));
  control<QPushButton>(f, "Cmalle")->click();
  EXPECT_EQ(u.righe("N00012"), 4);
  EXPECT_EQ(QDir(u.archivio()).entryList({".nuovo*"}, QDir::Files | QDir::Hidden), QStringList());

  // The picker cancelled: nothing.
  pickerFile("");
  control<QPushButton>(f, "Cmalle")->click();
  EXPECT_EQ(u.righe("N00012"), 4);
}
