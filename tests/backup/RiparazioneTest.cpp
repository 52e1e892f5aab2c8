// The repair of empty values ("Nullo") and "Correggi lungh. zero" from the services form.
#include <QPushButton>

#include "backup/Riparazione.h"
#include "tests/backup/Fixture.h"

using namespace backuptest;
using testsupport::Contains;
using testsupport::ScriptedPrompter;

namespace {

const QString kAvvisoNullo =
    "ATTENZIONE!! Utilizzare questa utility solo quando \r\nil DataBase presenti errore non recuperabile!!\r\n"
    "Non devono esserci altri utenti al lavoro";

class Riparazione : public Salvataggi {
 protected:
  void SetUp() override {
    Salvataggi::SetUp();
    backup::caricaElencoTabelle();
    forms::throwOnMissingNames();
  }
  // The databases open again as at start: the workstation is asked its name again.
  static void riapertura(ScriptedPrompter& p) {
    p.expectMsgBox(Contains("Impossibile trovare Lumidor!"))
        .expectInput(Contains("Stai utilizzando un terminale per la prima volta"), "Postazione 1");
  }
  void clicca(const QString& nome) {
    QWidget* f = forms::show("Ripristi");
    ASSERT_TRUE(f);
    testsupport::control<QPushButton>(f, nome)->click();
  }
};

}  // namespace

TEST_F(Riparazione, TheListHasTheFiftySixTables) {
  ASSERT_EQ(backup::ultimoIndiceTabelle(), 55);
  EXPECT_EQ(backup::elencoTabelle().first(), "Accesso");
  EXPECT_EQ(backup::elencoTabelle()[39], "portNom");
  EXPECT_EQ(backup::elencoTabelle().last(), "Versione");
}

TEST_F(Riparazione, NulloFillsNullsByTypeAndLeavesValuesAndOtherTypes) {
  db::Connection cn = principale();
  // Consulenti: firma Text 50, NotaAsset Memo, aggnom Long, tariint Double, fattu Byte.
  cn.exec("INSERT INTO Consulenti (cod, nome, funz, aggnom, tariint, fattu, firma, NotaAsset) "
          "VALUES (7, NULL, '', NULL, 0, NULL, NULL, NULL)");
  cn.exec("UPDATE nomi SET dana = NULL, prof = NULL WHERE cnom = 1");
  cn.exec("INSERT INTO portNom (codPort, cnom, perc) VALUES (1, NULL, 50), (1, 2, 50)");
  cn.exec("DELETE FROM Noteport");  // an empty table passes without a message
  ScriptedPrompter p;
  p.expectMsgBox(kAvvisoNullo)
      .expectMsgBox("Confermi il ripristino del DataBase?", ui::vbYes)
      .expectMsgBox("Operazione completata.")
      .expectMsgBox("Ripristino DataBase terminato!!");
  riapertura(p);
  clicca("nullo");
  EXPECT_EQ(p.pending(), 0);
  ASSERT_TRUE(db::isOpen(shell::cnDbBrixo));  // open again as at start
  EXPECT_EQ(marcatore(), "X");  // the run goes on: a crash from here on is told as one
  auto c = principale().first("SELECT * FROM Consulenti WHERE cod = 7");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->text("nome"), QString(40, ' '));
  EXPECT_EQ(c->text("firma"), QString(50, ' '));
  EXPECT_FALSE(c->isNull("NotaAsset"));
  EXPECT_EQ(c->text("NotaAsset"), "");
  EXPECT_EQ(c->text("funz"), "");
  EXPECT_FALSE(c->isNull("aggnom"));
  EXPECT_EQ(c->integer("aggnom"), 0);
  EXPECT_TRUE(c->isNull("fattu"));  // a Byte stays Null
  auto nome = principale().first("SELECT dana, prof FROM nomi WHERE cnom = 1");
  EXPECT_TRUE(nome->isNull("dana"));  // a date stays Null
  EXPECT_EQ(nome->integer("prof"), 0);
  EXPECT_FALSE(nome->isNull("prof"));
  // The holder without a client became 0 and went.
  EXPECT_EQ(principale().scalar("SELECT group_concat(cnom) FROM portNom").toString(), "2");
}

TEST_F(Riparazione, AMissingTableIsReportedAndTheOthersAreRepaired) {
  principale().exec("DROP TABLE Noteport");
  principale().exec("INSERT INTO Consulenti (cod, aggnom) VALUES (7, NULL)");
  ScriptedPrompter p;
  p.expectMsgBox(kAvvisoNullo)
      .expectMsgBox("Confermi il ripristino del DataBase?", ui::vbYes)
      .expectMsgBox("Operazione completata.")
      .expectMsgBox(Contains("Codice Errore: 3078\r\n"))
      .expectMsgBox("Ripristino DataBase terminato!!");
  riapertura(p);
  clicca("nullo");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(principale().scalar("SELECT aggnom FROM Consulenti WHERE cod = 7").toInt(), 0);
}

TEST_F(Riparazione, NoChangesNothingAndClosesNothing) {
  principale().exec("INSERT INTO Consulenti (cod, aggnom) VALUES (7, NULL)");
  ScriptedPrompter p;
  p.expectMsgBox(kAvvisoNullo).expectMsgBox("Confermi il ripristino del DataBase?", ui::vbNo);
  clicca("nullo");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_TRUE(principale().scalar("SELECT aggnom FROM Consulenti WHERE cod = 7").isNull());
  EXPECT_EQ(marcatore(), "X");  // no shutdown step ran
}

TEST_F(Riparazione, LunghezzaZeroOnADatabaseThatAcceptsEmptyTextStillCompletes) {
  ScriptedPrompter p;
  p.expectMsgBox(Contains("il DataBase presenti errori di stringa a lunghezza zero"))
      .expectMsgBox("Confermi il ripristino del DataBase?", ui::vbYes)
      .expectMsgBox("Operazione completata.");
  clicca("SSC_LunghZero");
  EXPECT_EQ(p.pending(), 0);
}
