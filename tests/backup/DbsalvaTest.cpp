// Putting a saved copy in place of the main database: the list of copies, the replacement and
// the refusals that leave the database as it was.
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "backup/Copie.h"
#include "backup/Ripristino.h"
#include "platform/db/OpenLock.h"
#include "platform/text/Text.h"
#include "tests/backup/Fixture.h"
#include "tests/support/SecondaPostazione.h"

using namespace backuptest;
using testsupport::Contains;
using testsupport::ScriptedPrompter;

namespace {

QStringList percorsi(QTreeWidget* l) {
  QStringList out;
  for (int i = 0; i < l->topLevelItemCount(); ++i) out << l->topLevelItem(i)->text(0);
  return out;
}

void clicca(QTreeWidget* l, int riga) {
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->topLevelItem(riga)).center());
}

QString domanda(const QString& database, const QString& scelta) {
  return "Vuoi sostituire il database " + database + " con " + scelta +
         " ?\rSe rispondi si i dati in esso contenuti saranno perduti";
}

}  // namespace

class Ripristino : public Salvataggi {
 protected:
  void SetUp() override {
    Salvataggi::SetUp();
    db::close(shell::cnDbBrixo);
    shell::state().percorsoDbBrixo = database();
  }
  // A whole database holding `nomi` names, at `file`.
  void copia(const QString& file, int nomi) {
    ASSERT_TRUE(QFile::copy(database(), file));
    esegui(file, "DELETE FROM nomi WHERE cnom > ?", {nomi});
  }
  QTreeWidget* elenco() { return testsupport::control<QTreeWidget>(forms::loaded("Dbsalva"), "ListView1"); }
  // What a restore leaves beside the database: its copy, the database kept aside, a journal.
  QStringList restiDiRipristino() const {
    return QDir(inst().dataFolder())
        .entryList({"dbBrixo.mdb.*", "dbBrixo.mdb-journal"}, QDir::Files | QDir::Hidden | QDir::System);
  }
};

TEST_F(Ripristino, TheListShowsTheCopiesThereAreInTheirOrder) {
  ScriptedPrompter p;
  forms::load("Dbsalva");
  EXPECT_EQ(elenco()->topLevelItemCount(), 0);
  p.expectMsgBox("Non hai scelto il percorso");
  forms::call(forms::loaded("Dbsalva"), "SSCommand1_Click");
  forms::unload("Dbsalva");

  // A save's work copy is never offered: a save cut short leaves it empty or half written.
  copia(programma("DbBrixo/NonServe.mdb"), 10);
  forms::load("Dbsalva");
  EXPECT_EQ(elenco()->topLevelItemCount(), 0);
  forms::unload("Dbsalva");

  copia(programma("salvo/dbBrixo2.mdb"), 12);
  copia(programma("salvo/dbBrixo1.mdb"), 11);
  copia(programma("salvo/dbBrixo.mdb"), 13);
  QWidget* f = forms::load("Dbsalva");
  EXPECT_EQ(f->windowTitle(), "Lista dbase salvati da questo terminale");
  EXPECT_EQ(percorsi(elenco()), QStringList({backup::copiaSalvata(0), backup::copiaSalvata(1), backup::copiaSalvata(2)}));
  const QTreeWidgetItem* primo = elenco()->topLevelItem(0);
  EXPECT_EQ(primo->text(2), QString::number(QFileInfo(backup::copiaSalvata(0)).size()));
  EXPECT_EQ(primo->text(1), text::generalDate(QFileInfo(backup::copiaSalvata(0)).lastModified()));
  // The headings sort as text, each click the other way: first descending, then ascending.
  forms::show("Dbsalva");
  QHeaderView* titoli = elenco()->header();
  const QPoint percorso(titoli->sectionViewportPosition(0) + 10, titoli->height() / 2);
  QTest::mouseClick(titoli->viewport(), Qt::LeftButton, {}, percorso);
  EXPECT_EQ(percorsi(elenco()).first(), backup::copiaSalvata(2));
  QTest::mouseClick(titoli->viewport(), Qt::LeftButton, {}, percorso);
  EXPECT_EQ(percorsi(elenco()).first(), backup::copiaSalvata(0));
}

TEST_F(Ripristino, SostituisciPutsTheChosenCopyInPlaceAndEndsTheProgram) {
  copia(programma("salvo/dbBrixo.mdb"), 13);
  copia(programma("salvo/dbBrixo1.mdb"), 11);
  shelltest::writeText(database() + "-journal", "giornale del database rovinato");
  // What a restore cut short in its first step leaves: gone with the next restore.
  shelltest::writeText(database() + ".ripristino", "");
  shelltest::writeText(database() + ".ripristino.Xb31kq", "mezza copia");
  const QByteArray scelta = contenuto(backup::copiaSalvata(1));
  ScriptedPrompter p;
  forms::show("Dbsalva");
  clicca(elenco(), 1);
  EXPECT_EQ(forms::controlText(forms::loaded("Dbsalva"), "persel"), backup::copiaSalvata(1));
  p.expectMsgBox(domanda(database(), backup::copiaSalvata(1)), ui::vbNo);
  forms::call(forms::loaded("Dbsalva"), "SSCommand1_Click");
  EXPECT_EQ(ui::defaultButtonOf(p.lastStyle()), 1);
  EXPECT_NE(contenuto(database()), scelta);
  p.expectMsgBox(Contains("Vuoi sostituire"), ui::vbYes)
      .expectMsgBox("Hai sostituito il dbase con uno di salvataggio. Ora riavvia il programma");
  forms::call(forms::loaded("Dbsalva"), "SSCommand1_Click");
  EXPECT_EQ(contenuto(database()), scelta);
  EXPECT_EQ(contenuto(backup::copiaSalvata(1)), scelta);  // the chosen copy stays
  EXPECT_EQ(restiDiRipristino(), QStringList());
  EXPECT_EQ(conta(database(), "nomi"), 11);
  EXPECT_TRUE(shell::programEnded());
  EXPECT_EQ(marcatore(), "N");
}

TEST_F(Ripristino, ACopyThatCannotBeReadOrADatabaseInUseIsRefused) {
  shelltest::writeText(programma("salvo/dbBrixo.mdb"), QByteArray(8192, 'x'));
  const QByteArray prima = contenuto(database());
  ScriptedPrompter p;
  forms::show("Dbsalva");
  clicca(elenco(), 0);
  p.expectMsgBox(Contains("Vuoi sostituire"), ui::vbYes)
      .expectMsgBox("Il database scelto non è leggibile o è danneggiato:\r" + backup::copiaSalvata(0) +
                    "\rIl database in uso non è stato sostituito.");
  forms::call(forms::loaded("Dbsalva"), "SSCommand1_Click");
  EXPECT_EQ(contenuto(database()), prima);
  EXPECT_FALSE(shell::programEnded());
  EXPECT_TRUE(forms::loaded("Dbsalva"));

  // A whole copy while another workstation holds the database.
  copia(programma("salvo/dbBrixo1.mdb"), 5);
  testsupport::SecondaPostazione altra(database(), "UPDATE Accesso SET nome = nome", 3000);
  altra.tieni(1000);
  EXPECT_EQ(backup::sostituisciDatabase(backup::copiaSalvata(1), database()).esito,
            backup::EsitoSostituzione::DatabaseInUso);
  EXPECT_TRUE(altra.attendi().tutteRiuscite());
  EXPECT_EQ(conta(database(), "nomi"), 30);
  EXPECT_EQ(restiDiRipristino(), QStringList());
}

// What is not a saved copy of this program's main database never takes its place: the
// database stays byte for byte, and nothing of the attempt is left beside it.
TEST_F(Ripristino, WhatIsNoSavedMainDatabaseIsRefused) {
  const QString prodotti = programma("Prodotti.mdb");
  const QString estraneo = programma("estraneo.mdb");
  db::open("estraneo", estraneo, {.create = true}).exec("CREATE TABLE clienti (nome TEXT)");
  db::close("estraneo");
  const QString vuoto = programma("salvo/vuoto.mdb");
  QDir().mkpath(programma("salvo"));
  shelltest::writeText(vuoto, "");
  const auto versione = [&](const QString& file, const QString& v) {
    copia(file, 30);
    esegui(file, "UPDATE Versione SET versione = ? WHERE cod = 1", {v});
  };
  versione(programma("salvo/nuova.mdb"), "01.7");
  versione(programma("salvo/vecchia.mdb"), "01.4");
  copia(backup::copiaLavoro(), 12);  // whole, but a save's work copy
  const QString nonAdatto = "Il file scelto non è un database di BRIXO utilizzabile (";
  const QString nonSostituito = "\rIl database in uso non è stato sostituito.";
  const QString mancano =
      "mancano le tabelle Versione, Accesso, terminali, nomi, Portafogli, ProdottiMovimenti, Movimenti):\r";
  const struct {
    QString file, messaggio;
  } casi[] = {
      {vuoto, nonAdatto + "il file è vuoto):\r" + vuoto + nonSostituito},
      {estraneo, nonAdatto + mancano + estraneo + nonSostituito},
      {prodotti, nonAdatto + mancano + prodotti + nonSostituito},
      {programma("salvo/nuova.mdb"), nonAdatto + "la versione 01.7 non è utilizzabile dalla versione 01.6 del "
                                                 "programma):\r" + programma("salvo/nuova.mdb") + nonSostituito},
      {programma("salvo/vecchia.mdb"), nonAdatto + "la versione 01.4 non è utilizzabile dalla versione 01.6 del "
                                                   "programma):\r" + programma("salvo/vecchia.mdb") + nonSostituito},
      {backup::copiaLavoro(), "Il file scelto è la copia di lavoro di un salvataggio, non una copia salvata:\r" +
                                  backup::copiaLavoro() + nonSostituito},
  };
  const QByteArray prima = contenuto(database());
  ScriptedPrompter p;
  QWidget* f = forms::show("Dbsalva");
  for (const auto& c : casi) {
    forms::setControlText(f, "persel", c.file);
    p.expectMsgBox(Contains("Vuoi sostituire"), ui::vbYes).expectMsgBox(c.messaggio);
    forms::call(f, "SSCommand1_Click");
    EXPECT_EQ(contenuto(database()), prima) << c.file.toStdString();
    EXPECT_EQ(restiDiRipristino(), QStringList()) << c.file.toStdString();
  }
  EXPECT_EQ(p.pending(), 0);
  EXPECT_FALSE(shell::programEnded());
}

// Other workstations signed in are named; a program that holds the file open, even idle, is
// another workstation that would go on with the old file.
TEST_F(Ripristino, AReplacementWaitsForEveryOtherWorkstationToLeave) {
  copia(programma("salvo/dbBrixo.mdb"), 13);
  esegui(database(), "INSERT INTO terminali (nuterm, descr, accspe, cod) VALUES ('999', 'Ufficio 2', 1, 5), "
                     "('998', ' ', 1, 6), ('997', 'Spento', 0, 7)");
  const QByteArray prima = contenuto(database());
  ScriptedPrompter p;
  QWidget* f = forms::show("Dbsalva");
  forms::setControlText(f, "persel", backup::copiaSalvata(0));
  p.expectMsgBox(Contains("Vuoi sostituire"), ui::vbYes)
      .expectMsgBox("Altri terminali stanno lavorando sul Database (Ufficio 2, 998): chiudere BRIXO sugli altri "
                    "terminali e riprovare.\rIl database in uso non è stato sostituito.");
  forms::call(f, "SSCommand1_Click");
  EXPECT_EQ(contenuto(database()), prima);

  esegui(database(), "UPDATE terminali SET accspe = 0");
  const QByteArray spenti = contenuto(database());
  testsupport::SecondaPostazione altra(database(), "SELECT 1");
  altra.tieniAperto();
  EXPECT_EQ(backup::sostituisciDatabase(backup::copiaSalvata(0), database()).esito,
            backup::EsitoSostituzione::DatabaseInUso);
  EXPECT_EQ(contenuto(database()), spenti);
  altra.ferma();
  EXPECT_EQ(backup::sostituisciDatabase(backup::copiaSalvata(0), database()).esito,
            backup::EsitoSostituzione::Sostituito);
  EXPECT_EQ(conta(database(), "nomi"), 13);
}

// An open-lock companion that cannot be opened would hide every other program's open: the
// restore is refused naming it, and goes ahead once it is mended.
TEST_F(Ripristino, ARestoreWaitsForAnOpenLockThatCanBeOpened) {
  copia(programma("salvo/dbBrixo.mdb"), 13);
  const QString compagno = db::openLockFile(database());
  QFile::remove(compagno);
  ASSERT_TRUE(QDir().mkdir(compagno));
  const QByteArray prima = contenuto(database());
  ScriptedPrompter p;
  QWidget* f = forms::show("Dbsalva");
  forms::setControlText(f, "persel", backup::copiaSalvata(0));
  p.expectMsgBox(Contains("Vuoi sostituire"), ui::vbYes)
      .expectMsgBox("Impossibile aprire " + compagno + ": controllare i permessi della cartella dei dati."
                    "\rIl database in uso non è stato sostituito.");
  forms::call(f, "SSCommand1_Click");
  EXPECT_EQ(contenuto(database()), prima);
  EXPECT_EQ(restiDiRipristino(), QStringList());
  EXPECT_FALSE(shell::programEnded());

  ASSERT_TRUE(QDir().rmdir(compagno));
  EXPECT_EQ(backup::sostituisciDatabase(backup::copiaSalvata(0), database()).esito,
            backup::EsitoSostituzione::Sostituito);
  EXPECT_EQ(conta(database(), "nomi"), 13);
}

// The restored database is opened and checked once in place; when it fails, the old one is
// put back, its journal with it.
TEST_F(Ripristino, ARestoreFailingAfterTheSwapPutsTheOldDatabaseBack) {
  copia(programma("salvo/dbBrixo.mdb"), 13);
  shelltest::writeText(database() + "-journal", "giornale che SQLite non riconosce");
  const QByteArray prima = contenuto(database());
  backup::impostaPassoSostituzione([&](const QString& passo) {
    if (passo != "sostituito") return;
    // The database kept aside is its owner's alone.
    EXPECT_EQ(QFile::permissions(database() + ".precedente") &
                  (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
    shelltest::writeText(database(), QByteArray(8192, 'x'));  // the new file, unreadable once in place
  });
  ScriptedPrompter p;
  QWidget* f = forms::show("Dbsalva");
  forms::setControlText(f, "persel", backup::copiaSalvata(0));
  p.expectMsgBox(Contains("Vuoi sostituire"), ui::vbYes)
      .expectMsgBox("Il database ripristinato non ha superato il controllo dopo la sostituzione:\r" +
                    backup::copiaSalvata(0) + "\rÈ stato rimesso al suo posto il database precedente.");
  forms::call(f, "SSCommand1_Click");
  backup::impostaPassoSostituzione({});
  EXPECT_EQ(contenuto(database()), prima);
  EXPECT_EQ(conta(database(), "nomi"), 30);
  EXPECT_EQ(restiDiRipristino(), QStringList());
  EXPECT_FALSE(shell::programEnded());
}

TEST_F(Ripristino, TheStartOffersTheCopiesOfADamagedDatabase) {
  copia(programma("salvo/dbBrixo.mdb"), 13);
  const QByteArray scelta = contenuto(backup::copiaSalvata(0));
  shelltest::writeText(database(), QByteArray(8192, 'x'));
  QFile::copy(programma("rapBrixo.mdb"), programma("rapp2000.mdb"));
  db::closeAll();
  ScriptedPrompter p;
  p.expectMsgBox("Errore  3343  Apertura DbBrixo").then([&] {
    shelltest::whenModal("erroape", [&](QWidget* w) {
      w->findChild<QRadioButton*>("scelta_2")->setChecked(true);
      w->findChild<QPushButton*>("Command1")->click();
      shelltest::whenModal("Dbsalva", [&](QWidget*) {
        clicca(elenco(), 0);
        p.expectMsgBox(Contains("Vuoi sostituire"), ui::vbYes)
            .expectMsgBox("Hai sostituito il dbase con uno di salvataggio. Ora riavvia il programma");
        forms::call(forms::loaded("Dbsalva"), "SSCommand1_Click");
      });
    });
  });
  shell::apridb();
  EXPECT_TRUE(shell::programEnded());
  EXPECT_EQ(contenuto(database()), scelta);
  EXPECT_EQ(marcatore(), "N");
}
