// The import of new catalogue products, currencies and code rows into the main database.
#include "products/maintenance/Importa.h"
#include "tests/products/Manutenzione.h"
#include "tests/support/SecondaPostazione.h"

namespace productstest {
namespace {

using products::EsitoImportazione;
using products::importaProdottiNuovi;
using testsupport::Contains;

struct ImportaTest : ManutenzioneTest {
  void SetUp() override {
    ManutenzioneTest::SetUp();
    for (int k = 100; k <= 104; ++k) catalogo({.key = k, .item0 = "C" + QString::number(k)});
    copia({.key = 100, .item0 = "C100"});
    copia({.key = 102, .item0 = "C102"});
  }
};

// Without copies of the code tables the import still ends with its summary: the products above
// the highest copy, a blank code's currency taken from the first blank catalogue code, an
// unknown code left without currency, and a key missing below the highest copy never added.
TEST_F(ImportaTest, AddsAboveTheHighestCopyAndFillsCurrencies) {
  catalogo({.key = 90, .item0 = "  ", .valuta = "USD"});
  catalogo({.key = 95, .item0 = " ", .valuta = "CHF"});
  copia({.key = 3000001, .item0 = " ", .valuta = QVariant()});
  copia({.key = 3000002, .item0 = "ZZ", .valuta = "  "});
  prompter->expectMsgBox("Aggiornata la valuta di 1 record");
  prompter->expectMsgBox(
      "Importati: \r\n- 2 Prodotti finanziari\r\n- 0 Gestori Prodotti finanziari\r\n- 0 Categorie Prodotti "
      "finanziari\r\n- 0 Tipologie Prodotti finanziari\r\nOperazione completata");
  EsitoImportazione e;
  EXPECT_TRUE(importaProdottiNuovi(&e));
  EXPECT_EQ(prompter->lastStyle() & 0xF0, ui::vbInformation);
  EXPECT_EQ(campo(principale(), 3000001, "valuta").toString(), "USD");
  EXPECT_EQ(campo(principale(), 3000002, "valuta").toString(), "  ");
  EXPECT_EQ(conta(principale(), "SELECT COUNT(*) FROM Prodotti WHERE key IN (103, 104)"), 2);
  EXPECT_EQ(conta(principale(), "SELECT COUNT(*) FROM Prodotti WHERE key IN (90, 95, 101)"), 0);
  EXPECT_EQ(campo(principale(), 104, "item0").toString(), "C104");
}

// A main database holding no catalogue copy takes the whole catalogue.
TEST_F(ImportaTest, EmptyMainTakesTheWholeCatalogue) {
  principale().exec("DELETE FROM Prodotti");
  prompter->expectMsgBox(Contains("- 5 Prodotti finanziari"));
  EXPECT_TRUE(importaProdottiNuovi());
  EXPECT_EQ(conta(principale(), "SELECT COUNT(*) FROM Prodotti"), 5);
}

// With the main database's copies of the code tables: only their new rows go in, and the
// result depends on what was added, never on the currencies alone.
TEST_F(ImportaTest, CodeTableCopies) {
  struct Caso {
    const char* nome;
    bool valuta, nuoviCodici, nuoviProdotti;
    QStringList messaggi;
    bool risultato;
  };
  const std::vector<Caso> casi = {
      {"solo valute", true, false, false, {"Aggiornata la valuta di 1 record"}, false},
      {"niente di nuovo", false, false, false, {}, false},
      {"solo codici", false, true, false,
       {"Importati: \r\n- 0 Prodotti finanziari\r\n- 1 Gestori Prodotti finanziari\r\n- 2 Categorie Prodotti "
        "finanziari\r\n- 0 Tipologie Prodotti finanziari\r\nOperazione completata"},
       true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    principale().exec("DELETE FROM Prodotti");
    prodotti().exec("DELETE FROM Prodotti");
    for (const char* t : {"ProdottiGestori", "ProdottiCategoria", "ProdottiTipologia"}) {
      if (principale().tableExists(t)) principale().exec(QString("DROP TABLE ") + t);
      prodotti().exec(QString("DELETE FROM ") + t);
    }
    copiaTabellaCodici("ProdottiGestori", {{1, "G1"}, {5, "G5"}});
    copiaTabellaCodici("ProdottiCategoria", {{1, "C1"}});
    copiaTabellaCodici("ProdottiTipologia", {{7, "T7"}});
    for (int k : {1, 3, 5}) codice("ProdottiGestori", k, "G" + QString::number(k));
    codice("ProdottiTipologia", 7, "T7");
    if (c.nuoviCodici) {
      codice("ProdottiGestori", 6, "G6");
      codice("ProdottiCategoria", 2, "C2");
      codice("ProdottiCategoria", 3, "C3");
    }
    entrambi({.key = 100, .item0 = "C100"});
    if (c.nuoviProdotti) catalogo({.key = 101});
    if (c.valuta) copia({.key = 3000001, .item0 = "C100", .valuta = QVariant()});
    for (const QString& m : c.messaggi) prompter->expectMsgBox(m);
    EXPECT_EQ(importaProdottiNuovi(), c.risultato);
    EXPECT_EQ(prompter->pending(), 0);
    // A key below the copy's highest (3) stays missing.
    EXPECT_EQ(conta(principale(), "SELECT COUNT(*) FROM ProdottiGestori WHERE key = 3"), 0);
    EXPECT_EQ(conta(principale(), "SELECT COUNT(*) FROM ProdottiCategoria"), c.nuoviCodici ? 3 : 1);
  }
}

// Nothing is written when the run stops: a Null in a column handed to the insert, or a write
// refused halfway by the database.
// Another workstation imports the same manager meanwhile (its write held open while the import
// decides): the import decides again on the database its write finds and adds only what is
// still missing (deciding on what it had read, it added the manager a second time and failed).
TEST_F(ImportaTest, DecidesOnTheDatabaseTheWriteFinds) {
  copiaTabellaCodici("ProdottiGestori", {{1, "Primo"}});
  codice("ProdottiGestori", 1, "Primo");
  codice("ProdottiGestori", 2, "Secondo");
  testsupport::SecondaPostazione altra(principale().path(),
                                       "INSERT INTO ProdottiGestori (key, descr) VALUES (2, 'Secondo')", 5000);
  testsupport::attesaDiPostazione();
  altra.tieni(400);
  prompter->expectMsgBox(Contains("- 2 Prodotti finanziari\r\n- 0 Gestori Prodotti finanziari"));
  EsitoImportazione e;
  EXPECT_TRUE(importaProdottiNuovi(&e));
  EXPECT_TRUE(altra.attendi().tutteRiuscite());
  EXPECT_EQ(e.gestori, 0);
  EXPECT_EQ(conta(principale(), "SELECT COUNT(*) FROM ProdottiGestori"), 2);
  EXPECT_EQ(conta(principale(), "SELECT COUNT(*) FROM Prodotti WHERE key IN (103, 104)"), 2);
}

TEST_F(ImportaTest, AFailureWritesNothing) {
  copia({.key = 3000001, .item0 = "C100", .valuta = QVariant()});
  prodotti().exec("UPDATE Prodotti SET descrGestore = NULL WHERE key = 104");
  prompter->expectMsgBox(Contains("Errore n. 94 - "));
  EXPECT_FALSE(importaProdottiNuovi());
  EXPECT_EQ(prompter->lastStyle(), ui::vbOKOnly);
  EXPECT_TRUE(campo(principale(), 3000001, "valuta").isNull());
  EXPECT_EQ(conta(principale(), "SELECT COUNT(*) FROM Prodotti WHERE key > 102 AND key < 3000000"), 0);

  prodotti().exec("UPDATE Prodotti SET descrGestore = 'G' WHERE key = 104");
  principale().exec(
      "CREATE TRIGGER rifiuta BEFORE INSERT ON Prodotti WHEN NEW.key = 104 BEGIN SELECT RAISE(ABORT, 'rifiutato'); END");
  prompter->expectMsgBox(Contains("Errore n. "));
  EXPECT_FALSE(importaProdottiNuovi());
  EXPECT_TRUE(campo(principale(), 3000001, "valuta").isNull());
  EXPECT_EQ(conta(principale(), "SELECT COUNT(*) FROM Prodotti WHERE key > 102 AND key < 3000000"), 0);
}

}  // namespace
}  // namespace productstest
