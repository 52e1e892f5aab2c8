// The zip archive of the main database and its sending by e-mail.
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include "backup/ArchivioZip.h"
#include "backup/Servizi.h"
#include "platform/archive/Archive.h"
#include "platform/grid/FlexGrid.h"
#include "tests/backup/Fixture.h"
#include "tests/support/SecondaPostazione.h"

using namespace backuptest;
using testsupport::Contains;
using testsupport::ScriptedPrompter;

namespace {

// Drives the "Zipdb" window, which packs the main database into a zip and hands it to the mail
// program, and checks the outcome in the file itself, in the window's list of archives and through
// outside readers. SetUp stores PATH and TearDown puts it back, because the mail test replaces it
// for the whole process. The windows are unloaded before the base fixture is taken down. The
// helpers find controls by name and read the list from row 1, below its headings.
class Archivio : public Salvataggi {
 protected:
  void SetUp() override {
    Salvataggi::SetUp();
    forms::throwOnMissingNames();
    percorso_ = qgetenv("PATH");
    shell::state().nomeUfficio = "Studio Prova";
  }
  void TearDown() override {
    qputenv("PATH", percorso_);
    forms::unloadAll();
    Salvataggi::TearDown();
  }
  QWidget* zipdb() { return forms::show("Zipdb"); }
  void nome(QWidget* f, const QString& p) { testsupport::control<QLineEdit>(f, "txtNomeFile")->setText(p); }
  void clicca(QWidget* f, const QString& b) { testsupport::control<QPushButton>(f, b)->click(); }
  // Rows without a name are skipped. Sorting frees the tests from the grid's own order; it is
  // case-sensitive, so "Copia.ZIP.zip" comes before "copia.zip".
  static QStringList nomiInElenco(QWidget* f) {
    auto* g = testsupport::control<grid::FlexGrid>(f, "LstFiles");
    QStringList out;
    for (int r = 1; r < g->Rows(); ++r)
      if (!g->TextMatrix(r, 0).isEmpty()) out << g->TextMatrix(r, 0);
    out.sort();
    return out;
  }
  // A file that isn't listed gives "<assente>" and not an empty text, so a missing row can't pass
  // for an empty cell such as the size of a zero-byte archive.
  static QString cella(QWidget* f, const QString& nome, int col) {
    auto* g = testsupport::control<grid::FlexGrid>(f, "LstFiles");
    for (int r = 1; r < g->Rows(); ++r)
      if (g->TextMatrix(r, 0) == nome) return g->TextMatrix(r, col);
    return "<assente>";
  }
  QByteArray percorso_;
};

}  // namespace

// The archive the window proposes goes into the pack folder the installation made, as it
// wrote its name: "Crea archivio" writes it there at once.
TEST_F(Archivio, TheProposedArchiveGoesIntoThePackFolderOfTheInstallation) {
  const QString cartella = programma("Aggiorna");
  // QDir's name filters ignore case by default, so "aggiorna" finds the folder however it is
  // written, and the result shows its real spelling on disk.
  ASSERT_EQ(QDir(inst().programFolder()).entryList({"aggiorna"}, QDir::Dirs), QStringList{"Aggiorna"});
  ScriptedPrompter p;
  QWidget* f = zipdb();
  EXPECT_EQ(forms::controlText(f, "txtNomeFile"), QDir(cartella).filePath("zipbrixo.zip"));
  // The mail button stays off until an archive has been created.
  EXPECT_FALSE(testsupport::control<QPushButton>(f, "cmdEMail")->isEnabled());
  p.expectMsgBox("Copia degli archivi creata in " + cartella);
  clicca(f, "cmdElabora");
  ASSERT_EQ(p.pending(), 0);
  EXPECT_TRUE(QFile::exists(QDir(cartella).filePath("zipbrixo.zip")));
  EXPECT_EQ(nomiInElenco(f), QStringList{"zipbrixo.zip"});
}

TEST_F(Archivio, AFolderMissingCreatesNothing) {
  const QString cartella = programma("Aggiorna");
  ASSERT_TRUE(QDir(cartella).removeRecursively());
  ScriptedPrompter p;
  QWidget* f = zipdb();
  p.expectMsgBox("Cartella inesistente!!");
  clicca(f, "cmdElabora");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_FALSE(QFile::exists(QDir(cartella).filePath("zipbrixo.zip")));
  // The window must not make the missing folder on its own either.
  EXPECT_FALSE(QFileInfo::exists(cartella));
}

TEST_F(Archivio, CreationAppendsZipListsTheArchivesAndWritesBothComments) {
  const QString cartella = programma("Aggiorna");
  QDir().mkpath(cartella);
  shelltest::writeText(QDir(cartella).filePath("vuoto.zip"), "");
  shelltest::writeText(QDir(cartella).filePath("MAIUSCOLO.ZIP"), "x");
  ScriptedPrompter p;
  QWidget* f = zipdb();
  // The list takes only the lower-case extension: MAIUSCOLO.ZIP is in the folder but not in the
  // list.
  EXPECT_EQ(nomiInElenco(f), QStringList({"vuoto.zip"}));
  EXPECT_EQ(cella(f, "vuoto.zip", 3), "");  // a zero-byte file: an empty size
  // Each pair holds the name typed and the name expected. The check for the extension is
  // case-sensitive too: "Copia.ZIP" doesn't count as having one and becomes "Copia.ZIP.zip".
  for (const auto& [scritto, atteso] : {std::pair<QString, QString>{"copia", "copia.zip"}, {"Copia.ZIP", "Copia.ZIP.zip"}}) {
    nome(f, QDir(cartella).filePath(scritto));
    p.expectMsgBox("Copia degli archivi creata in " + cartella);
    clicca(f, "cmdElabora");
    EXPECT_EQ(forms::controlText(f, "txtNomeFile"), QDir(cartella).filePath(atteso));
    EXPECT_TRUE(QFile::exists(QDir(cartella).filePath(atteso)));
  }
  EXPECT_EQ(p.pending(), 0);
  EXPECT_TRUE(testsupport::control<QPushButton>(f, "cmdEMail")->isEnabled());
  EXPECT_EQ(nomiInElenco(f), QStringList({"Copia.ZIP.zip", "copia.zip", "vuoto.zip"}));
  EXPECT_EQ(cella(f, "copia.zip", 1), QFileInfo(QDir(cartella).filePath("copia.zip")).lastModified().toString("dd-MM-yy"));
  EXPECT_NE(cella(f, "copia.zip", 3), "");
  // What another program reads of it: the entry and both comments.
  QProcess py;
  py.start("python3", {"-c",
                       "import sys, zipfile\n"
                       "z = zipfile.ZipFile(sys.argv[1])\n"
                       "print(z.comment.decode())\n"
                       "i = z.infolist()[0]\n"
                       "print(i.filename)\n"
                       "print(i.comment.decode())\n"
                       "print(z.testzip())\n",
                       QDir(cartella).filePath("copia.zip")});
  ASSERT_TRUE(py.waitForFinished(20000));
  // testzip() returns None when every entry passes its CRC check, hence the "None"; the last empty
  // string comes from the newline after the final print.
  EXPECT_EQ(QString::fromUtf8(py.readAllStandardOutput()).split('\n'),
            QStringList({"Salvataggio archivi in: " + cartella, "dbBrixo.mdb", "archivio: " + database(), "None", ""}));
}

// Another workstation saves while the database in use is packed: the archive holds the
// database as one moment left it, never pages from before and after a save.
TEST_F(Archivio, AnArchiveTakenWhileAnotherWorkstationSavesHoldsAWholeDatabase) {
  {
    db::Connection cn = principale();
    db::Transaction tx(cn);
    // 40000 notes of 300 characters make about 12 million characters, so that the copy takes long
    // enough for saves to fall within it.
    for (int i = 0; i < 40000; ++i)
      cn.exec("INSERT INTO Noteport (codPort, nota) VALUES (?, ?)", {i, QString(300, QChar('a' + i % 26))});
    tx.commit();
  }
  const QString cartella = programma("Aggiorna");
  QDir().mkpath(cartella);
  // Rows rewritten longer or shorter at every save: pages split and move.
  testsupport::SecondaPostazione altra(
      database(),
      "UPDATE Noteport SET nota = substr(hex(randomblob(400)), 1, 100 + abs(random()) % 600) "
      "WHERE codPort % 50 = abs(random()) % 50",
      5000);
  // Saving starts before the window opens and goes on through the whole packing. random() is drawn
  // again for each row, so a save rewrites about one row in 50, some 800 of them. The new length
  // is 100 plus 0 to 599, which stays within the 800 hex digits of a 400-byte blob.
  altra.avvia(10);
  // The copy waits for the other workstation's commits as the program does, not the tests'
  // short wait: a save every 10 ms on a busy machine would otherwise keep it out.
  db::setBusyTimeout(5000);
  ScriptedPrompter p;
  QWidget* f = zipdb();
  nome(f, QDir(cartella).filePath("in_uso.zip"));
  p.expectMsgBox("Copia degli archivi creata in " + cartella);
  clicca(f, "cmdElabora");
  const testsupport::EsitoScritture scritture = altra.ferma();
  // Without at least one successful save the test would prove nothing about packing under
  // concurrent writes.
  EXPECT_GT(scritture.riuscite, 0);
  EXPECT_EQ(p.pending(), 0);

  QTemporaryDir estratto;
  // The callback returns each entry's name unchanged, so the database is extracted under the name
  // it has in the archive.
  const archivi::Esito e = archivi::estrai(QDir(cartella).filePath("in_uso.zip"), estratto.path(),
                                           [](const QString& voce) { return voce; });
  ASSERT_TRUE(e.ok) << e.errore.toStdString();
  ASSERT_EQ(e.estratti, QStringList{"dbBrixo.mdb"});
  // integrity_check answers with the single row "ok" only if the database's structure holds
  // together; pages mixed from two moments would normally show up here as errors.
  const QVariant controllo = leggi(QDir(estratto.path()).filePath("dbBrixo.mdb"), "PRAGMA integrity_check");
  EXPECT_EQ(controllo.toString().toStdString(), "ok");
  // No zipdb-* file may stay behind in Temp once the archive is done.
  EXPECT_EQ(QDir(programma("Temp")).entryList({"zipdb-*"}, QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(Archivio, AnExistingArchiveAnsweredNoIsKept) {
  const QString cartella = programma("Aggiorna");
  QDir().mkpath(cartella);
  const QString zip = QDir(cartella).filePath("zipbrixo.zip");
  // Plain text in place of a real zip, so that the contents alone tell whether the file was
  // replaced: "vecchio" after a No, the "PK" that opens a zip after a Yes.
  shelltest::writeText(zip, "vecchio");
  ScriptedPrompter p;
  QWidget* f = zipdb();
  p.expectMsgBox("Archivio esistente!!\r\nSarà cancellato e sostituito dal nuovo!!\r\nConfermi?", ui::vbNo)
      .expectMsgBox("Operazione annullata!!");
  clicca(f, "cmdElabora");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(contenuto(zip), "vecchio");
  // After a Yes the old file is deleted, with a message of its own, before the new one is created.
  p.expectMsgBox(Contains("Archivio esistente!!"), ui::vbYes)
      .expectMsgBox("Cancellazione eseguita!")
      .expectMsgBox(Contains("Copia degli archivi creata in "));
  clicca(f, "cmdElabora");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_TRUE(contenuto(zip).startsWith("PK"));
}

TEST_F(Archivio, TheMailGoesThroughXdgEmailOrSaysTheModuleIsMissing) {
  const QString cartella = programma("Aggiorna");
  QDir().mkpath(cartella);
  QTemporaryDir bin;
  const QString registro = QDir(bin.path()).filePath("argomenti.txt");
  const QString script = QDir(bin.path()).filePath("xdg-email");
  shelltest::writeText(script, ("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + registro + "'\n").toUtf8());
  // Without the execute permission the search along PATH would pass over the script.
  QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // The script's folder comes first, so it is found before an xdg-email installed on the machine.
  qputenv("PATH", bin.path().toUtf8() + ":" + percorso_);
  ScriptedPrompter p;
  QWidget* f = zipdb();
  p.expectMsgBox(Contains("Copia degli archivi creata in "));
  clicca(f, "cmdElabora");
  clicca(f, "cmdEMail");
  // The script runs as a separate process, so its log is awaited for at most 100 rounds of 50 ms,
  // about 5 seconds.
  for (int i = 0; i < 100 && !QFile::exists(registro); ++i) testsupport::runEventsFor(50);
  // The shell creates the log when it opens the redirection, before the loop has written to it;
  // the extra 100 ms lets the lines arrive.
  testsupport::runEventsFor(100);
  EXPECT_EQ(QString::fromUtf8(contenuto(registro)).split('\n', Qt::SkipEmptyParts),
            QStringList({"--utf8", "--subject", "BRIXO.MDB di: Studio Prova", "--attach",
                         programma("Aggiorna/zipbrixo.zip"), settings::text(backup::kEmailAssistenza)}));
  // Without the mail program.
  qputenv("PATH", bin.path().toUtf8() + "/nessuno");
  // PATH now holds a single folder that doesn't exist, so an xdg-email installed on the machine
  // can't be found either.
  p.expectMsgBox(backup::messaggioModuloMancante());
  clicca(f, "cmdEMail");
  // An archive deleted from outside the program.
  QFile::remove(programma("Aggiorna/zipbrixo.zip"));
  // PATH is still without the mail program, yet the missing archive is what gets reported: that
  // check comes first.
  p.expectMsgBox("Archivio compresso non generato!!");
  clicca(f, "cmdEMail");
  EXPECT_EQ(p.pending(), 0);
}

TEST_F(Archivio, LeavingTheBoxWithAMissingFolderKeepsTheFocus) {
  ScriptedPrompter p;
  QWidget* f = zipdb();
  nome(f, "/nessuna/cartella/copia.zip");
  p.expectMsgBox("Cartella inesistente!!");
  // The handler is called directly, so the test doesn't depend on the window system moving the
  // focus.
  forms::call(f, "txtNomeFile_LostFocus");
  EXPECT_EQ(p.pending(), 0);
}
