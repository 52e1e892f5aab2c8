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
};

TEST_F(Ripristino, TheListShowsTheCopiesThereAreInTheirOrder) {
  ScriptedPrompter p;
  forms::load("Dbsalva");
  EXPECT_EQ(elenco()->topLevelItemCount(), 0);
  p.expectMsgBox("Non hai scelto il percorso");
  forms::call(forms::loaded("Dbsalva"), "SSCommand1_Click");
  forms::unload("Dbsalva");

  copia(programma("DbBrixo/NonServe.mdb"), 10);
  forms::load("Dbsalva");
  EXPECT_EQ(percorsi(elenco()), QStringList{backup::copiaLavoro()});
  forms::unload("Dbsalva");

  copia(programma("salvo/dbBrixo2.mdb"), 12);
  copia(programma("salvo/dbBrixo1.mdb"), 11);
  copia(programma("salvo/dbBrixo.mdb"), 13);
  QWidget* f = forms::load("Dbsalva");
  EXPECT_EQ(f->windowTitle(), "Lista dbase salvati da questo terminale");
  EXPECT_EQ(percorsi(elenco()), QStringList({backup::copiaSalvata(0), backup::copiaSalvata(1), backup::copiaSalvata(2),
                                             backup::copiaLavoro()}));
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
  EXPECT_EQ(percorsi(elenco()).first(), backup::copiaLavoro());
}

TEST_F(Ripristino, SostituisciPutsTheChosenCopyInPlaceAndEndsTheProgram) {
  copia(programma("salvo/dbBrixo.mdb"), 13);
  copia(programma("salvo/dbBrixo1.mdb"), 11);
  shelltest::writeText(database() + "-journal", "giornale del database rovinato");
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
  EXPECT_FALSE(QFileInfo::exists(database() + "-journal"));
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
  EXPECT_EQ(backup::sostituisciDatabase(backup::copiaSalvata(1), database()), backup::EsitoSostituzione::DatabaseInUso);
  EXPECT_TRUE(altra.attendi().tutteRiuscite());
  EXPECT_EQ(conta(database(), "nomi"), 30);
  EXPECT_FALSE(QFileInfo::exists(database() + ".ripristino"));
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
