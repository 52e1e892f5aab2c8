// The product swap driven through its window: the listing of the origin's uses, the refusals,
// the question naming both products, and a swap that either moves every use or none.
#include "engine/State.h"
#include "products/catalogue/Scambio.h"
#include "tests/catalogue/Fixture.h"
#include "tests/support/ScriptedPrompter.h"

using namespace catalogotest;

namespace {

constexpr const char* kF = "scambioProdotti";

struct Scambio : CatalogoTest {
  // Product 101 in two portfolios: a plan with one instalment and four more movements.
  void usi() {
    prepara([](sample::Catalogo& cat) { cat.prodotto({102, "Fondo Destinazione", "IT0000000102", "EUR", 1, 1, 1, 0}); });
    ufficio().portafoglio({1, "Rossi - Dossier"});
    ufficio().portafoglio({2, "Bianchi - Dossier"});
    ufficio().pianoAccumulo(1, 101, "PAC Europa", d(2020, 1, 10), 1, 1, 100);
    for (int i = 0; i < 4; ++i) ufficio().movimento({1 + i % 2, 101, d(2021, 1, 1 + i), 1000, 10, 100});
  }
  // The picker answering with `key` (0: closed without a pick); the side's box emptied first,
  // so that the picker opens without a search.
  static void scegli(const char* bottone, qint64 key) {
    scrivi(kF, QString(bottone).endsWith("Origine") ? "txtFondoOrigine" : "txtFondoDestinazione", "");
    mentreAperta("Fondi", [key](QWidget*) { engine::state().codProdCorrente = key; });
    premi(kF, bottone);
  }
  // Rows of the six tables that name `key`.
  int usiDi(qint64 key) const {
    int n = 0;
    for (const char* sql : {"SELECT COUNT(*) FROM pac WHERE codProd = ?", "SELECT COUNT(*) FROM ProdottiMovimenti WHERE codprod = ?",
                            "SELECT COUNT(*) FROM IndiciPersonaliDetail WHERE key = ? AND tipo = 'P'",
                            "SELECT COUNT(*) FROM AssetElementi WHERE codProd = ?",
                            "SELECT COUNT(*) FROM ListePersonaliDetail WHERE key = ?", "SELECT COUNT(*) FROM infoTlxMot WHERE key = ?"})
      n += valore(sql, {key}).toInt();
    return n;
  }
  static QString domanda() {
    return "Vuoi sostituire il prodotto \"Fondo Azionario Europa\" (codice 101) con il prodotto \"Fondo Destinazione\" "
           "(codice 102) in tutti i movimenti, i PAC, gli indici personali, le asset allocation, le liste personali e "
           "i dati obbligazionari?\r\nL'operazione non è reversibile.";
  }
};

TEST_F(Scambio, ListingOfTheOriginAndRefusedPicks) {
  usi();
  mostra(kF);
  auto* g = griglia(kF, "flxRecord");
  scegli("cmdTrovaFondiOrigine", 101);
  EXPECT_EQ(testo(kF, "txtFondoOrigine"), "Fondo Azionario Europa");
  EXPECT_EQ(testo(kF, "txtcodProdOrigine"), "101");
  EXPECT_EQ(colonna(g, 2), QStringList({"2", "1", "5", "0", "0"}));
  EXPECT_EQ(g->TextMatrix(4, 1), "Elemento di composizione Indici Personali");
  EXPECT_EQ(testo(kF, "lbCont"), "Record trovati nr. 8");
  EXPECT_EQ(engine::state().codProdCorrente, 0);

  // Nothing picked: a message, nothing changes.
  prompter->expectMsgBox("Non hai selezionato nessun prodotto!");
  scegli("cmdTrovaFondiDestinazione", 0);
  EXPECT_EQ(testo(kF, "txtcodProd"), "");
  // The pseudo-product: the box emptied, the origin still chosen and listed.
  prompter->expectMsgBox("Impossibile selezionare un PRONTO CONTRO TERMINE!");
  scegli("cmdTrovaFondiOrigine", engine::codProdPCT);
  EXPECT_EQ(testo(kF, "txtFondoOrigine"), "");
  EXPECT_EQ(testo(kF, "txtcodProdOrigine"), "101");
  EXPECT_EQ(testo(kF, "lbCont"), "Record trovati nr. 8");
  // "V" without a product, "Avvia" without both.
  prompter->expectMsgBox("Prima selezionare un prodotto!");
  premi(kF, "cmdValoriProdottiDestinazione");
  prompter->expectMsgBox("Operazione non possibile in assenza di entrambi i prodotti da scambiare");
  premi(kF, "SSC_Avvia");
  // "P" clears a side; on an empty side it does nothing.
  premi(kF, "cmdPulisciOrigine");
  EXPECT_EQ(testo(kF, "txtcodProdOrigine"), "0");
  EXPECT_EQ(testo(kF, "lbCont"), "");
  shell::state().codProdScelto = "5";
  premi(kF, "cmdPulisciDestinazione");
  EXPECT_EQ(shell::state().codProdScelto, "5");
  EXPECT_EQ(prompter->pending(), 0);
}

TEST_F(Scambio, AskedNamingBothProductsThenDoneOrNotAtAll) {
  usi();
  ufficio().elementoIndice(1, 101, "P");
  ufficio().elementoIndice(1, 101, "I");  // an index of the same number: not a product
  ufficio().elementoAsset(1, 1, 101);
  ufficio().elementoLista(1, 101);
  ufficio().obbligazione({101, d(2020, 1, 1), d(2030, 1, 1), 1, 2, 2});
  mostra(kF);
  scegli("cmdTrovaFondiOrigine", 101);
  scegli("cmdTrovaFondiDestinazione", 102);
  EXPECT_EQ(usiDi(101), 10);

  // No (the default) writes nothing.
  prompter->expectMsgBox(domanda(), ui::vbNo);
  premi(kF, "SSC_Avvia");
  EXPECT_EQ(usiDi(101), 10);

  // A statement that fails: every table as it was, and the user told.
  principale().exec("ALTER TABLE AssetElementi RENAME TO AssetAltrove");
  prompter->expectMsgBox(domanda(), ui::vbYes)
      .expectMsgBox("Scambio prodotti non eseguito: nessun dato è stato modificato.");
  premi(kF, "SSC_Avvia");
  principale().exec("ALTER TABLE AssetAltrove RENAME TO AssetElementi");
  EXPECT_EQ(usiDi(101), 10);
  EXPECT_EQ(usiDi(102), 0);

  prompter->expectMsgBox(domanda(), ui::vbYes).expectMsgBox("Scambio prodotti eseguito.");
  premi(kF, "SSC_Avvia");
  EXPECT_EQ(usiDi(101), 0);
  EXPECT_EQ(usiDi(102), 10);
  EXPECT_EQ(valore("SELECT COUNT(*) FROM IndiciPersonaliDetail WHERE key = 101 AND tipo = 'I'").toInt(), 1);
  // Listed again, the origin counts only the index element of the other kind.
  scegli("cmdTrovaFondiOrigine", 101);
  EXPECT_EQ(colonna(griglia(kF, "flxRecord"), 2), QStringList({"0", "0", "0", "1", "0"}));
  EXPECT_EQ(prompter->pending(), 0);
}

TEST_F(Scambio, BothWithBondDataRefusedBeforeRunningAndSameProductAccepted) {
  usi();
  ufficio().obbligazione({101, d(2020, 1, 1), d(2030, 1, 1), 1, 2, 2});
  ufficio().obbligazione({102, d(2020, 1, 1), d(2031, 1, 1), 1, 3, 3});
  mostra(kF);
  scegli("cmdTrovaFondiOrigine", 101);
  scegli("cmdTrovaFondiDestinazione", 102);
  prompter->expectMsgBox(
      "Entrambi i prodotti hanno dati obbligazionari personalizzati: scambio non eseguibile.\r\nCancellare prima i "
      "dati obbligazionari di uno dei due prodotti.");
  premi(kF, "SSC_Avvia");
  EXPECT_EQ(usiDi(101), 7);
  // The same product on both sides: accepted, nothing changes.
  scegli("cmdTrovaFondiDestinazione", 101);
  prompter->expectMsgBox(testsupport::Contains("(codice 101) con il prodotto \"Fondo Azionario Europa\" (codice 101)"),
                         ui::vbYes)
      .expectMsgBox("Scambio prodotti eseguito.");
  premi(kF, "SSC_Avvia");
  EXPECT_EQ(usiDi(101), 7);
  EXPECT_EQ(prompter->pending(), 0);
}

}  // namespace
