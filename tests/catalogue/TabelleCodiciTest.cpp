// The code tables' services: the lowest free code and its limit, the sequence renumbered at
// each load, the banks' deletion checks, and the macro class code that never takes classes
// left by a deleted macro class.
#include "products/catalogue/TabelleCodici.h"
#include "tests/catalogue/Fixture.h"

using namespace catalogotest;
using namespace products;

namespace {

// Adds nothing to CatalogoTest; it only gives the tests below their own suite name. They all call
// prepara() before touching a table or a service.
struct TabelleCodici : CatalogoTest {};

// Works on a plain set of used codes, so it needs neither the fixture nor a database.
TEST(CodiceLibero, LowestFreeFrom1To150) {
  struct Caso {
    std::set<qint64> usati;
    // An empty optional would mean that no code is left. The last case, {200, 0, -1}, gives 1:
    // used codes outside 1 to 150 neither block a code nor shift the search.
    std::optional<int> atteso;
  } casi[] = {{{}, 1}, {{1, 2, 4}, 3}, {{1, 2, 3, 5}, 4}, {{2, 3}, 1}, {{200, 0, -1}, 1}};
  for (const Caso& c : casi) EXPECT_EQ(codiceLibero(c.usati), c.atteso);
  std::set<qint64> tutti;
  for (int i = 1; i <= 150; ++i) tutti.insert(i);
  EXPECT_EQ(codiceLibero(tutti), std::nullopt);
  // Freeing 150 alone must give 150 back, which pins the upper limit as inclusive; a search
  // stopping at 149 would still return nothing here.
  tutti.erase(150);
  EXPECT_EQ(codiceLibero(tutti), 150);
}

TEST_F(TabelleCodici, BanksLoadRenumbersTheSequenceAndStoresIt) {
  prepara();
  // The stored orders 50, 5 and 7 put the banks as 2, 4, 1, so the load has to sort by the old
  // sequence before it numbers them 10, 20, 30. The spaces around the name and the ABI check that
  // both come back trimmed.
  ufficio().banca(1, "  Banca Uno ", " 01 ", 50);
  ufficio().banca(2, "Banca Due", "02", 5);
  ufficio().banca(4, "Banca Quattro", "", 7);
  const std::vector<Banca> b = caricaBanche();
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(b[0].cod, 2);
  EXPECT_EQ(b[1].cod, 4);
  EXPECT_EQ(b[2].cod, 1);
  EXPECT_EQ(b[2].descr, "Banca Uno");
  EXPECT_EQ(b[2].abi, "01");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(b[i].seque, 10 * (i + 1));
    // Reads the table itself, since the returned list could carry the new numbers without their
    // having been saved: bank 2 goes from 5 to 10, bank 4 from 7 to 20, bank 1 from 50 to 30.
    EXPECT_EQ(principale().scalar("SELECT seque FROM Banche WHERE codBanca = ?", {b[i].cod}).toInt(), 10 * (i + 1));
  }
}

TEST_F(TabelleCodici, NewBankTakesTheLowestFreeCodeAndComesLast) {
  prepara();
  ufficio().banca(1, "Uno", "", 10);
  ufficio().banca(2, "Due", "", 20);
  ufficio().banca(4, "Quattro", "", 30);
  EXPECT_EQ(inserisciBanca("  Nuova  ", " 12345 "), 3);
  const std::vector<Banca> b = caricaBanche();
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(b.back().cod, 3);
  EXPECT_EQ(b.back().descr, "Nuova");
  EXPECT_EQ(b.back().abi, "12345");
  // The code fills the gap at 3 but the position does not: the load sorts the new bank after 10,
  // 20 and 30 and so numbers it 40.
  EXPECT_EQ(b.back().seque, 40);
}

TEST_F(TabelleCodici, AllCodesTakenRefusesWithoutASecondRow) {
  prepara();
  for (int i = 1; i <= 150; ++i) ufficio().banca(i, QString("B%1").arg(i));
  EXPECT_EQ(inserisciBanca("Troppe", ""), std::nullopt);
  EXPECT_EQ(principale().scalar("SELECT COUNT(*) FROM Banche").toInt(), 150);
  // Together with the row count, this shows that the refused insert neither added a row nor reused
  // a code.
  EXPECT_EQ(principale().scalar("SELECT COUNT(DISTINCT codBanca) FROM Banche").toInt(), 150);
}

TEST_F(TabelleCodici, BankDeletionChecks) {
  prepara();
  ufficio().banca(1, "Uno");
  ufficio().banca(2, "Due");
  ufficio().banca(3, "Tre");
  // The last value is the portfolio's bank: bank 2 has one portfolio, bank 3 has two and bank 1
  // none.
  ufficio().portafoglio({1, "Rossi Mario - Dossier", 1, 2, d(2010, 1, 1), 2});
  ufficio().portafoglio({2, "Bianchi - Conto", 1, 2, d(2010, 1, 1), 3});
  ufficio().portafoglio({3, "Verdi - Conto", 1, 2, d(2010, 1, 1), 3});
  using V = VerificaCancellazioneBanca;
  struct Caso {
    qint64 cod;
    // The number of banks in the list comes from the caller. Bank 1 with 1 is refused as the only
    // bank although the table holds three, while the same bank with 3 can be deleted.
    int inGriglia;
    V::Esito esito;
    QString titolo;
  } casi[] = {{1, 1, V::UnicaBanca, ""},
              {2, 3, V::UnPortafoglio, "Rossi Mario - Dossier"},
              {3, 3, V::PiuPortafogli, ""},
              {1, 3, V::Possibile, ""}};
  for (const Caso& c : casi) {
    const V v = verificaCancellazioneBanca(c.cod, c.inGriglia);
    EXPECT_EQ(v.esito, c.esito) << c.cod;
    // The title is filled only when exactly one portfolio uses the bank; the other outcomes leave
    // it empty.
    EXPECT_EQ(v.titoloPortafoglio, c.titolo) << c.cod;
  }
  cancellaBanca(1);
  EXPECT_EQ(principale().scalar("SELECT COUNT(*) FROM Banche").toInt(), 2);
}

TEST_F(TabelleCodici, TypedSequenceStoredOnlyWhenNumericAndTheRowExists) {
  prepara();
  ufficio().banca(1, "Uno", "", 10);
  EXPECT_EQ(shell::memorizzaSequenza(colonnaSequenza(tabellaBanche()), "3015", "1"), shell::EsitoSequenza::Memorizzata);
  EXPECT_EQ(principale().scalar("SELECT seque FROM Banche WHERE codBanca = 1").toInt(), 3015);
  EXPECT_EQ(shell::memorizzaSequenza(colonnaSequenza(tabellaBanche()), "1a", "1"), shell::EsitoSequenza::NonNumerica);
  EXPECT_EQ(shell::memorizzaSequenza(colonnaSequenza(tabellaBanche()), "", "1"), shell::EsitoSequenza::NonNumerica);
  // A valid number with an empty key, or with key 9 that no bank has, is discarded without an
  // exception.
  EXPECT_EQ(shell::memorizzaSequenza(colonnaSequenza(tabellaBanche()), "15", ""), shell::EsitoSequenza::Scartata);
  EXPECT_EQ(shell::memorizzaSequenza(colonnaSequenza(tabellaBanche()), "15", "9"), shell::EsitoSequenza::Scartata);
  // An order beyond the 16-bit column is refused with its own message, nothing stored.
  try {
    shell::memorizzaSequenza(colonnaSequenza(tabellaBanche()), "99999", "1");
    ADD_FAILURE() << "stored an order the column cannot hold";
  } catch (const db::Error& e) {
    EXPECT_TRUE(e.isRefusedValue());
  }
  // Still the 3015 stored by the first call, after the five refused ones.
  EXPECT_EQ(principale().scalar("SELECT seque FROM Banche WHERE codBanca = 1").toInt(), 3015);
}

TEST_F(TabelleCodici, NewMacroClassSkipsCodesStillNamedByClasses) {
  prepara();
  // Macro classes 1..5 as installed; macro class 5 deleted while class 9 still names it.
  principale().exec("UPDATE TipologieUtente SET codMACRO = 5 WHERE cod = 9");
  principale().exec("DELETE FROM TipologieUtenteMACRO WHERE cod = 5");
  // Macro classes 1 to 4 are in their table and 5 is still named by class 9, so both tables count
  // as used codes and 6 is the lowest free one.
  EXPECT_EQ(inserisciMacroClasse("Nuova macro"), 6);
  EXPECT_EQ(principale().scalar("SELECT COUNT(*) FROM TipologieUtente WHERE codMACRO = 6").toInt(), 0);
  // No load has run since the insert, so the row still holds its starting sequence and not a
  // multiple of 10.
  EXPECT_EQ(principale().scalar("SELECT seq FROM TipologieUtenteMACRO WHERE cod = 6").toInt(), kSequenzaNuova);
  // Once no class names 5 any more, the code is free again.
  principale().exec("UPDATE TipologieUtente SET codMACRO = 1 WHERE cod = 9");
  // 6 now belongs to "Nuova macro", so getting 5 shows that the search starts again from the
  // bottom and does not continue after the highest code.
  EXPECT_EQ(inserisciMacroClasse("Altra"), 5);
}

}  // namespace

namespace {

TEST_F(TabelleCodici, ClassesFillTheGapAndComeLast) {
  prepara();
  // Classes 1, 2, 3 and 5: the new one is 4, shown last after the load.
  principale().exec("DELETE FROM TipologieUtente WHERE cod > 3 AND cod <> 5");
  // The second argument is the macro class, read back below as codMACRO 2.
  EXPECT_EQ(inserisciClasse(" Nuova classe ", 2), 4);
  const std::vector<db::Row> righe = caricaTabella(tabellaClassi());
  ASSERT_EQ(righe.size(), 5u);
  EXPECT_EQ(righe.back().integer("cod"), 4);
  EXPECT_EQ(righe.back().text("descrizione"), "Nuova classe");
  EXPECT_EQ(righe.back().integer("codMACRO"), 2);
  for (size_t i = 0; i < righe.size(); ++i) EXPECT_EQ(righe[i].integer("seq"), 10 * qint64(i + 1));
}

TEST_F(TabelleCodici, Code1IsNeverChangedOrDeleted) {
  prepara();
  // A refusal is reported by returning false, not by an exception, so the caller has to test the
  // result.
  EXPECT_FALSE(modificaMacroClasse(1, "X"));
  EXPECT_FALSE(modificaClasse(1, "X", 2));
  EXPECT_FALSE(cancellaMacroClasse(1));
  EXPECT_FALSE(cancellaClasse(1));
  EXPECT_EQ(principale().scalar("SELECT descrizione FROM TipologieUtente WHERE cod = 1").toString(), "Non definito");
  EXPECT_EQ(principale().scalar("SELECT descrizione FROM TipologieUtenteMACRO WHERE cod = 1").toString(), "Non definito");
  // The same call succeeds on class 2, so the refusals above depend on code 1 and not on the
  // arguments.
  EXPECT_TRUE(modificaClasse(2, " Breve ", 3));
  EXPECT_EQ(principale().scalar("SELECT codMACRO FROM TipologieUtente WHERE cod = 2").toInt(), 3);
}

TEST_F(TabelleCodici, DeletedClassLeavesItsProductsInClass1WithTheirTer) {
  prepara();
  // Products 101 and 109 are in class 9; 110 is in class 4 and must stay there when class 9 goes.
  principale().exec("INSERT INTO InfoProdotti (key, TER, codTipoCLI) VALUES (101, 1.5, 9), (109, -1, 9), (110, 2, 4)");
  EXPECT_EQ(prodottiDellaClasse(9), 2);
  EXPECT_TRUE(cancellaClasse(9));
  EXPECT_EQ(prodottiDellaClasse(9), 0);
  // The products' rows survive the deletion: only their class changes, to 1, and product 101 keeps
  // its TER of 1.5.
  EXPECT_EQ(principale().scalar("SELECT COUNT(*) FROM InfoProdotti").toInt(), 3);
  EXPECT_EQ(principale().scalar("SELECT TER FROM InfoProdotti WHERE key = 101").toDouble(), 1.5);
  EXPECT_EQ(principale().scalar("SELECT codTipoCLI FROM InfoProdotti WHERE key = 109").toInt(), 1);
  EXPECT_EQ(principale().scalar("SELECT codTipoCLI FROM InfoProdotti WHERE key = 110").toInt(), 4);
  EXPECT_EQ(principale().scalar("SELECT COUNT(*) FROM TipologieUtente WHERE cod = 9").toInt(), 0);
}

}  // namespace

namespace {

TEST_F(TabelleCodici, ManagersAddedByTheUserAreMarkedAndFillTheGap) {
  prepara([](sample::Catalogo& cat) { cat.gestore(2, "Gestore Due"); });  // with 1 and 4
  EXPECT_EQ(inserisciGestore("  Gestore mio "), 3);
  EXPECT_TRUE(modificaGestore(3, "Gestore rinominato"));
  // No manager has key 77, so the change returns false.
  EXPECT_FALSE(modificaGestore(77, "Nessuno"));
  const std::vector<Gestore> g = caricaGestori();
  ASSERT_EQ(g.size(), 4u);
  const qint64 chiavi[] = {1, 2, 3, 4};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(g[i].key, chiavi[i]);
    // Only key 3, inserted through the service, counts as added by the user; the sample
    // catalogue's 1, 2 and 4 do not. Renaming it left the mark in place.
    EXPECT_EQ(g[i].aggiunto, chiavi[i] == 3) << chiavi[i];
  }
  EXPECT_EQ(g[2].descr, "Gestore rinominato");
  EXPECT_EQ(prodotti().scalar("SELECT flagAgg FROM ProdottiGestori WHERE key = 3").toInt(), 1);
}

}  // namespace
