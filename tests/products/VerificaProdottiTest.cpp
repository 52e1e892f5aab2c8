// "Verifica Prodotti": copies that left the catalogue or changed key, new catalogue products,
// and the three report files.
#include "engine/Riferimenti.h"
#include "products/maintenance/Verifica.h"
#include "tests/products/Manutenzione.h"
#include "tests/support/SecondaPostazione.h"

namespace productstest {
namespace {

using products::EsitoVerifica;
using products::nuovoAllineamentoProdotti;
using testsupport::Contains;

struct VerificaTest : ManutenzioneTest {
  EsitoVerifica esegui() {
    EsitoVerifica e;
    EXPECT_TRUE(nuovoAllineamentoProdotti(reg.avanzamento(), &e));
    return e;
  }
  static void nuovaChiave(qint64 key, qint64 oldKey) {
    prodotti().exec("INSERT INTO ProdottiNEW (key, oldKey) VALUES (?, ?)", {key, oldKey});
  }
  static void valoreCatalogo(qint64 key, const QDate& d, double v) {
    prodotti().exec("INSERT INTO ValoriProdotti (key, data, valore) VALUES (?, ?, ?)", {key, d, v});
  }
  static void valoreManuale(qint64 key, const QDate& d, double v) {
    principale().exec("INSERT INTO ValoriProdPers (key, data, valore) VALUES (?, ?, ?)", {key, d, v});
  }
  // A savings plan, a personal list, a personal index (the product and a market index of the same
  // number) and the user's bond data on product `key`.
  static void usi(qint64 key, double tasso = 3.5) {
    principale().exec("INSERT INTO pac (codProd, codport, descr) VALUES (?, 1, 'Piano')", {key});
    principale().exec("INSERT INTO ListePersonaliDetail (key, seq, keyMaster) VALUES (?, 1, 1)", {key});
    principale().exec("INSERT INTO IndiciPersonaliDetail (key, keyMaster, tipo, perc) VALUES (?, 1, 'P', 60), (?, 1, 'I', 40)",
                      {key, key});
    principale().exec("INSERT INTO infoTlxMot (key, tasso) VALUES (?, ?)", {key, tasso});
  }
  // Where a key is used: plans, lists, index products, index markets, bond data.
  static QString dove(qint64 key) {
    return principale()
        .scalar("SELECT (SELECT count(*) FROM pac WHERE codProd = ?) || '/' || "
                "(SELECT count(*) FROM ListePersonaliDetail WHERE key = ?) || '/' || "
                "(SELECT count(*) FROM IndiciPersonaliDetail WHERE key = ? AND tipo = 'P') || '/' || "
                "(SELECT count(*) FROM IndiciPersonaliDetail WHERE key = ? AND tipo = 'I') || '/' || "
                "(SELECT count(*) FROM infoTlxMot WHERE key = ?)",
                {key, key, key, key, key})
        .toString();
  }
};

// Only personal products: step 1 has nothing to do, step 2 copies the whole catalogue; a second
// run adds nothing and leaves an empty list of new products.
TEST_F(VerificaTest, PersonalOnlyThenASecondRun) {
  copia({.key = 3000001, .item0 = "P1"});
  catalogo({.key = 10, .item0 = "A10", .descr = "Fondo è"});
  catalogo({.key = 11, .item0 = "Aè11"});
  auto e = esegui();
  EXPECT_EQ(e.nuovi, 2);
  EXPECT_EQ(file("ProdottiScaduti.txt"), "<assente>");
  EXPECT_EQ(file("ProdottiNuovi.txt"), "key = 10 -- item0 = A10\r\nkey = 11 -- item0 = Aè11\r\n");
  EXPECT_EQ(campo(principale(), 10, "descr").toString(), "Fondo è");
  EXPECT_EQ(reg.info.last(), "Verifica presenza nuovi nel file settimanale 2/2");
  EXPECT_EQ(reg.percentuali.last(), "100");
  EXPECT_TRUE(reg.finito);

  e = esegui();
  EXPECT_EQ(e.nuovi, 0);
  EXPECT_EQ(file("ProdottiNuovi.txt"), "");
  EXPECT_EQ(file("ProdottiScaduti.txt"), "");
  EXPECT_EQ(file("ProdottiDisallineati.txt"), "");
}

// Step 1, case by case: a code held under another key is only reported; a used product with no
// counting ProdottiNEW row (none, or oldKey 0) is reported and stays with its movements.
TEST_F(VerificaTest, CopiesThatMovedOrLeft) {
  catalogo({.key = 20, .item0 = "A10"});
  copia({.key = 10, .item0 = "a10"});  // the code compared without regard to case
  copia({.key = 30, .item0 = "GONE30"});
  copia({.key = 31, .item0 = "GONE31"});
  movimento(30);
  movimento(31);
  nuovaChiave(31, 0);
  const auto e = esegui();
  EXPECT_EQ(e.disallineati, 1);
  EXPECT_EQ(e.scaduti, 2);
  EXPECT_EQ(e.riallineati, 0);
  for (qint64 k : {10, 30, 31}) EXPECT_EQ(conta(principale(), "SELECT COUNT(*) FROM Prodotti WHERE key = ?", {k}), 1);
  EXPECT_EQ(conta(principale(), "SELECT COUNT(*) FROM ProdottiMovimenti WHERE codprod IN (30, 31)"), 2);
  EXPECT_EQ(file("ProdottiDisallineati.txt"), "- item0 = a10 -- key in dbbrixo = 10 key in ProdottiMDB = 20\r\n");
  EXPECT_EQ(file("ProdottiScaduti.txt"), "key = 30 -- item0 = GONE30\r\nkey = 31 -- item0 = GONE31\r\n");
  // Step 2 then adds the catalogue's product under its own code only: "A10" is already there.
  EXPECT_EQ(e.nuovi, 0);
}

// An unused copy that left the catalogue becomes the first personal product, 3000001: its
// manual values follow it, and the catalogue's values join them where it holds none.
TEST_F(VerificaTest, UnusedCopyBecomesAPersonalProduct) {
  copia({.key = 40, .item0 = "GONE40", .descr = "Vecchio fondo"});
  valoreCatalogo(40, QDate(2019, 1, 4), 10.5);
  valoreCatalogo(40, QDate(2019, 1, 11), 10.7);
  valoreManuale(40, QDate(2019, 1, 11), 99);
  const auto e = esegui();
  EXPECT_EQ(e.personali, 1);
  EXPECT_EQ(conta(principale(), "SELECT COUNT(*) FROM Prodotti WHERE key = 40"), 0);
  EXPECT_EQ(campo(principale(), 3000001, "descr").toString(), "Vecchio fondo");
  const auto valori = principale().query("SELECT data, valore FROM ValoriProdPers WHERE key = 3000001 ORDER BY data");
  ASSERT_EQ(valori.size(), 2u);
  EXPECT_EQ(valori[0].number("valore"), 10.5);
  EXPECT_EQ(valori[1].number("valore"), 99);  // the manual value of the date stands
  EXPECT_EQ(conta(principale(), "SELECT COUNT(*) FROM ValoriProdPers WHERE key = 40"), 0);
  EXPECT_EQ(file("ProdottiScaduti.txt"), "key = 40 -- item0 = GONE40\r\n");
}

// Another workstation saves a personal product of its own while the run decides: it holds its
// write open, with 3000001 in it, until the run's write waits on it. The run decides again on
// the database its write finds and the old copy takes 3000002, as a quiet run there gives it
// (deciding on what it had read, it took 3000001 a second time and the step failed).
TEST_F(VerificaTest, ThePersonalKeyIsDecidedOnTheDatabaseTheWriteFinds) {
  copia({.key = 40, .item0 = "GONE40", .descr = "Vecchio fondo"});
  testsupport::SecondaPostazione altra(
      principale().path(),
      "INSERT INTO Prodotti (key, item0, isin, tipo, descr, valuta, gestore, descrGestore, categoria, descrCategoria, "
      "flagElab, flagTlxMot, escluso) VALUES (3000001, ' ', 'IT9', 1, 'Personale altrui', 'EUR', 1, ' ', 1, ' ', 1, 0, "
      "' ')",
      5000);
  testsupport::attesaDiPostazione();
  altra.tieni(400);
  const auto e = esegui();
  EXPECT_TRUE(altra.attendi().tutteRiuscite());
  EXPECT_EQ(e.personali, 1);
  EXPECT_EQ(campo(principale(), 3000001, "descr").toString(), "Personale altrui");
  EXPECT_EQ(campo(principale(), 3000002, "descr").toString(), "Vecchio fondo");
  EXPECT_EQ(conta(principale(), "SELECT COUNT(*) FROM Prodotti WHERE key = 40"), 0);
}

// A used copy whose key left the catalogue moves to the key ProdottiNEW names: manual values,
// movements and proposal elements; the copy goes, step 2 adds the new key, and the running units
// of a portfolio that already held the new key are computed again over both.
TEST_F(VerificaTest, UsedCopyMovesToTheNewKey) {
  copia({.key = 50, .item0 = "OLD50"});
  catalogo({.key = 60, .item0 = "NEW60"});
  nuovaChiave(50, 60);
  movimento(60, 1, QDate(2018, 1, 5), 10);
  movimento(50, 1, QDate(2018, 2, 5), 5);
  movimento(50, 2, QDate(2018, 2, 5), 7);
  principale().exec("UPDATE ProdottiMovimenti SET quoteDopoOp = quote");  // as each was saved alone
  principale().exec("INSERT INTO AssetElementi (keyTestata, codProd) VALUES (1, 50)");
  valoreManuale(50, QDate(2019, 1, 4), 3);
  const auto e = esegui();
  EXPECT_EQ(e.riallineati, 1);
  EXPECT_EQ(e.nuovi, 1);
  EXPECT_EQ(conta(principale(), "SELECT COUNT(*) FROM Prodotti WHERE key = 50"), 0);
  EXPECT_EQ(campo(principale(), 60, "item0").toString(), "NEW60");
  EXPECT_EQ(conta(principale(), "SELECT COUNT(*) FROM ProdottiMovimenti WHERE codprod = 60"), 3);
  EXPECT_EQ(conta(principale(), "SELECT COUNT(*) FROM AssetElementi WHERE codProd = 60"), 1);
  EXPECT_EQ(conta(principale(), "SELECT COUNT(*) FROM ValoriProdPers WHERE key = 60"), 1);
  EXPECT_EQ(principale().scalar("SELECT quoteDopoOp FROM ProdottiMovimenti WHERE codPort = 1 AND datope = '2018-02-05'")
                .toDouble(),
            15);
  EXPECT_EQ(principale().scalar("SELECT quoteDopoOp FROM ProdottiMovimenti WHERE codPort = 2").toDouble(), 7);
}

// Whichever way a copy leaves the catalogue, under the key that replaces it or as a personal
// product, its plans, personal lists, personal-index products and bond data go with it (before,
// they kept the deleted key); a market index of the same number is no product and stays.
TEST_F(VerificaTest, EveryUseFollowsTheKeyThatMoves) {
  struct Caso {
    const char* nome;
    bool usato;
    qint64 nuova;
  };
  for (const Caso c : {Caso{"used, to the key ProdottiNEW names", true, 60},
                       Caso{"unused, to a personal product", false, 3000001}}) {
    SCOPED_TRACE(c.nome);
    for (const char* t : {"Prodotti", "ProdottiMovimenti", "pac", "ListePersonaliDetail", "IndiciPersonaliDetail",
                          "infoTlxMot", "InfoProdotti"})
      principale().exec(QString("DELETE FROM %1").arg(t));
    prodotti().exec("DELETE FROM Prodotti");
    prodotti().exec("DELETE FROM ProdottiNEW");
    copia({.key = 50, .item0 = "OLD50"});
    catalogo({.key = 60, .item0 = "NEW60"});
    nuovaChiave(50, 60);
    if (c.usato) movimento(50);
    usi(50);
    principale().exec("INSERT INTO InfoProdotti (key, TER, codTipoCLI) VALUES (50, 1.2, 3)");
    esegui();
    EXPECT_EQ(dove(50), "0/0/0/1/0");
    EXPECT_EQ(dove(c.nuova), "1/1/1/0/1");
    EXPECT_EQ(principale().scalar("SELECT tasso FROM infoTlxMot WHERE key = ?", {c.nuova}).toDouble(), 3.5);
    EXPECT_EQ(conta(principale(), "SELECT COUNT(*) FROM Prodotti WHERE key = 50"), 0);
    // A personal product is the same product under a new key: its TER and asset class follow it.
    if (!c.usato) EXPECT_EQ(engine::terProdotto(3000001, 0).toDouble(), 1.2);
  }
}

// Bond data on both keys cannot be merged (one row per key): that copy is left as it is, with
// every use, as one without a replacement; the run goes on and the other copies move.
TEST_F(VerificaTest, ACopyWhoseBondDataWouldCollideStays) {
  copia({.key = 50, .item0 = "OLD50"});
  copia({.key = 51, .item0 = "OLD51"});
  catalogo({.key = 60, .item0 = "NEW60"});
  nuovaChiave(50, 60);
  nuovaChiave(51, 60);
  movimento(50);
  movimento(51);
  usi(50, 3.5);
  usi(51, 4.5);  // the second copy would give 60 a second row
  const auto e = esegui();
  EXPECT_EQ(e.scaduti, 2);
  EXPECT_EQ(e.riallineati, 1);
  EXPECT_EQ(dove(50), "0/0/0/1/0");
  EXPECT_EQ(dove(51), "1/1/1/1/1");
  EXPECT_EQ(dove(60), "1/1/1/0/1");
  EXPECT_EQ(principale().scalar("SELECT tasso FROM infoTlxMot WHERE key = 60").toDouble(), 3.5);
  EXPECT_EQ(conta(principale(), "SELECT COUNT(*) FROM ProdottiMovimenti WHERE codprod = 51"), 1);
  EXPECT_EQ(conta(principale(), "SELECT COUNT(*) FROM Prodotti WHERE key = 51"), 1);
}

// Step 2 cannot take a catalogue product whose key the main database uses for another code: it
// is left out and reported with the other misaligned products.
TEST_F(VerificaTest, NewProductOnAKeyInUse) {
  copia({.key = 3000001, .item0 = "P1"});
  catalogo({.key = 3000001, .item0 = "X1"});
  catalogo({.key = 70, .item0 = "A70"});
  const auto e = esegui();
  EXPECT_EQ(e.nuovi, 1);
  EXPECT_EQ(e.esclusi, 1);
  EXPECT_EQ(campo(principale(), 3000001, "item0").toString(), "P1");
  EXPECT_EQ(file("ProdottiDisallineati.txt"),
            "- item0 = X1 -- key in dbbrixo = 3000001 key in ProdottiMDB = 3000001\r\n");
}

// A write refused halfway undoes the step: the copies stay as they were, no report is written.
TEST_F(VerificaTest, AFailedStepChangesNothing) {
  copia({.key = 40, .item0 = "GONE40"});
  copia({.key = 41, .item0 = "GONE41"});
  principale().exec(
      "CREATE TRIGGER rifiuta BEFORE UPDATE ON Prodotti WHEN NEW.key = 3000002 BEGIN SELECT RAISE(ABORT, 'no'); END");
  prompter->expectMsgBox(Contains("Errore n. "));
  EXPECT_FALSE(nuovoAllineamentoProdotti(reg.avanzamento()));
  EXPECT_EQ(conta(principale(), "SELECT COUNT(*) FROM Prodotti WHERE key IN (40, 41)"), 2);
  EXPECT_EQ(file("ProdottiScaduti.txt"), "<assente>");
  EXPECT_TRUE(reg.finito);
}

}  // namespace
}  // namespace productstest
