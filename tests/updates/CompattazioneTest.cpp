// Copies and compaction of the products database: the compacted file takes the place of the
// file only once checked, the file as it was stays as BAKProdotti.mdb, and the connections
// are open again on every way out.
#include <QDir>
#include <QFileInfo>

#include "platform/db/Db.h"
#include "platform/db/OpenLock.h"
#include "products/updates/Compattazione.h"
#include "shell/Databases.h"
#include "shell/Oggi.h"
#include "shell/State.h"
#include "tests/support/FileDanneggiato.h"
#include "tests/support/SecondaPostazione.h"
#include "tests/updates/Fixture.h"

namespace {

using namespace updatestest;
using namespace products::updates;
using testsupport::Contains;

struct Compattazione : Aggiornamenti {
  void SetUp() override {
    Aggiornamenti::SetUp();
    scrivi(programma("Prodotti.mdb"), databaseProdotti(QDate(2023, 4, 1), 40, 50));
    apri();
    // Room to give back: rows written and deleted.
    db::Connection cn(shell::cnProdotti);
    db::Transaction tx(cn);
    for (int k = 100; k < 400; ++k) cn.insert("Prodotti", {{"key", k}, {"descr", QString(200, 'x')}});
    tx.commit();
    cn.exec("DELETE FROM Prodotti WHERE key >= 100");
  }
  void TearDown() override {
    shell::impostaOggi(QDate());
    Aggiornamenti::TearDown();
  }
  QString prodotti() const { return programma("Prodotti.mdb"); }
};

TEST_F(Compattazione, TheFileIsCompactedInPlaceWithItsBackup) {
  scrivi(programma("~TMPProdotti.mdb"), "resto di una compattazione interrotta");
  QFile::setPermissions(prodotti(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
  const qint64 prima = QFileInfo(prodotti()).size();
  compattaProdotti(prodotti());
  EXPECT_LT(QFileInfo(prodotti()).size(), prima);
  EXPECT_EQ(diritti(prodotti()), 0660);  // the compacted file keeps the rights of the one it replaces
  EXPECT_EQ(QFileInfo(programma("BAKProdotti.mdb")).size(), prima);
  EXPECT_FALSE(QFileInfo::exists(programma("~TMPProdotti.mdb")));
  EXPECT_EQ(contaProdotti(prodotti()), 40);
  EXPECT_EQ(contaValoriProdotti(prodotti()), 2000);
  EXPECT_EQ(contaProdotti(programma("BAKProdotti.mdb")), 40);
  // The connections are open again, on the compacted file.
  EXPECT_EQ(db::Connection(shell::cnProdotti).scalar("SELECT COUNT(*) FROM ValoriProdotti").toInt(), 2000);
  EXPECT_EQ(shell::state().ultDataAggProdotti, "01/04/2023");
}

TEST_F(Compattazione, AFileAnotherProgramIsWritingIsLeftAsItWasWithTheConnectionsOpen) {
  const qint64 prima = QFileInfo(prodotti()).size();
  testsupport::SecondaPostazione altra(prodotti(), "UPDATE Prodotti SET descr = descr WHERE key = 1");
  altra.tieni(3000);
  prompter->expectMsgBox(Contains("Compattazione db Prodotti.mdb non riuscita.\r\n3356 - "));
  compattaProdotti(prodotti());
  EXPECT_TRUE(altra.attendi().tutteRiuscite());
  EXPECT_EQ(QFileInfo(prodotti()).size(), prima);  // not compacted
  EXPECT_FALSE(QFileInfo::exists(programma("BAKProdotti.mdb")));
  EXPECT_FALSE(QFileInfo::exists(programma("~TMPProdotti.mdb")));
  EXPECT_TRUE(db::isOpen(shell::cnProdotti));
  EXPECT_EQ(db::Connection(shell::cnProdotti).scalar("SELECT COUNT(*) FROM Prodotti").toInt(), 40);
}

// A program that holds the file open, even idle (another instance, Velodrin), would go on with
// the old file: nothing is replaced under it.
TEST_F(Compattazione, AFileAnotherProgramHoldsOpenIdleIsLeftAsItWas) {
  const QByteArray prima = leggi(prodotti());
  testsupport::SecondaPostazione altra(prodotti(), "SELECT 1");
  altra.tieniAperto();
  prompter->expectMsgBox("Compattazione db Prodotti.mdb non riuscita.\r\n3356 - Il database è aperto da un altro "
                         "programma (BRIXO o Velodrin). Riprovare quando sarà chiuso.");
  compattaProdotti(prodotti());
  altra.ferma();
  EXPECT_EQ(leggi(prodotti()), prima);
  EXPECT_FALSE(QFileInfo::exists(programma("BAKProdotti.mdb")));
  EXPECT_TRUE(db::isOpen(shell::cnProdotti));
  compattaProdotti(prodotti());  // closed: compacted
  EXPECT_LT(QFileInfo(prodotti()).size(), prima.size());
}

// An open-lock companion that cannot be opened would hide such a program: refused, naming it,
// and the products database, opened again, says so too; once mended, compacted.
TEST_F(Compattazione, AnOpenLockThatCannotBeOpenedRefusesTheCompaction) {
  const QByteArray prima = leggi(prodotti());
  const QString compagno = db::openLockFile(prodotti());
  QFile::remove(compagno);
  ASSERT_TRUE(QDir().mkdir(compagno));
  const QString guasto = "Impossibile aprire " + compagno + ": controllare i permessi della cartella del programma.";
  prompter->expectMsgBox("Compattazione db Prodotti.mdb non riuscita.\r\n3356 - " + guasto)
      .expectMsgBox(guasto + "\rFino ad allora Prodotti.mdb non può essere sostituito (ripristino, compattazione).");
  compattaProdotti(prodotti());
  EXPECT_EQ(leggi(prodotti()), prima);
  EXPECT_FALSE(QFileInfo::exists(programma("BAKProdotti.mdb")));
  EXPECT_TRUE(db::isOpen(shell::cnProdotti));
  ASSERT_TRUE(QDir().rmdir(compagno));
  compattaProdotti(prodotti());
  EXPECT_LT(QFileInfo(prodotti()).size(), prima.size());
  EXPECT_EQ(contaProdotti(prodotti()), 40);
}

TEST_F(Compattazione, ADatedCopyAndTheCountsCompared) {
  shell::impostaOggi(QDate(2019, 2, 19));
  salvaECompattaProdotti();  // the counts agree: nothing shown
  EXPECT_EQ(diritti(programma("2019-02-19-Prodotti.mdb")), 0600);
  db::Connection(shell::cnProdotti).exec("DELETE FROM ValoriProdotti WHERE key = 1");
  salvaECompattaProdotti();  // the same day: the later copy replaces the first
  EXPECT_EQ(contaValoriProdotti(programma("2019-02-19-Prodotti.mdb")), 1950);
  EXPECT_EQ(contaValoriProdotti(prodotti()), 1950);
  EXPECT_EQ(QDir(inst.programFolder()).entryList({"*-Prodotti.mdb*"}, QDir::Files | QDir::Hidden).size(), 1);

  // A copy that cannot be made: told, and the program goes on.
  QFile::remove(programma("2019-02-19-Prodotti.mdb"));
  QDir().mkpath(programma("2019-02-19-Prodotti.mdb"));
  prompter->expectMsgBox(Contains("Copia e controllo del database dei prodotti non riusciti.\r\n"));
  salvaECompattaProdotti();
  EXPECT_TRUE(db::isOpen(shell::cnProdotti));
}

TEST_F(Compattazione, CopyingAMissingFileIsTold) {
  scrivi(programma("destinazione.mdb"), "com'era");
  prompter->expectMsgBox("\"" + programma("manca.mdb") + "\" Non è possibile copiare il file.");
  copiaFile(programma("manca.mdb"), programma("destinazione.mdb"));
  EXPECT_EQ(leggi(programma("destinazione.mdb")), "com'era");
  EXPECT_TRUE(copiaFile(prodotti(), programma("destinazione.mdb")));
  EXPECT_EQ(contaProdotti(programma("destinazione.mdb")), 40);
  EXPECT_EQ(contaValoriProdotti(programma("destinazione.mdb")), contaValoriProdotti(prodotti()));
  const QByteArray copiata = leggi(programma("destinazione.mdb"));
  // A damaged database is not copied: told, and the target stays.
  db::closeAll();
  QFile::copy(prodotti(), programma("rovinato.mdb"));
  testsupport::danneggiaPagina(programma("rovinato.mdb"), "Prodotto 39");
  prompter->expectMsgBox(Contains("\"" + programma("rovinato.mdb") + "\" Non è possibile copiare il file.\r\n3343 - "));
  EXPECT_FALSE(copiaFile(programma("rovinato.mdb"), programma("destinazione.mdb")));
  EXPECT_EQ(leggi(programma("destinazione.mdb")), copiata);
}

}  // namespace
