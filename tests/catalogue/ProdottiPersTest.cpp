// The personal products editor: keys, stored texts, the checks and questions of a save, the
// ISIN check, the asset class, the list, deletion, the former fixed-income product, the bond
// data frame, the import's protocol and the manual values it opens.
#include <QLabel>

#include "products/catalogue/ProdottiPersonali.h"
#include "tests/catalogue/Fixture.h"

using namespace catalogotest;
using testsupport::Contains;

namespace {

// Form name that the helpers below hand to the fixture's functions, so a test names only the
// control it touches.
const char* kEd = "TabProdottiPers";
// Asked after a new product without bond data is stored. Neither a change of an existing product
// nor a save through the bond frame asks it, so those tests do not script it.
const QString kValoriSubito = "Vuoi già inserire i valori per questo prodotto?";
const QString kCompletata = "Memorizzazione Prodotto personale completata.";
const QString kDomandaCategoria =
    "Nessuna Categoria specificata! Se prosegui sarà memorizzata come \"Non definita\"\r\nVuoi proseguire?";
const QString kDomandaGestore =
    "Nessuna Gestore specificata! Se prosegui sarà memorizzato come \"Non definito\"\r\nVuoi proseguire?";
// Asked when a product stored with flagTlxMot 1 is saved with chkTLX unticked. Yes deletes its
// infoTlxMot row and resets the flag; No leaves both as they were.
const QString kExRedditoFisso =
    "Il prodotto selezionato è stato memorizzato come a Reddito Fisso\r\nSe memorizzi tutti i dati aggiuntivi "
    "saranno eliminati dal database\r\nVuoi continuare?";

// Fixture that drives the editor through its controls and then reads the database directly.
// Answers are scripted on the prompter before the press that raises the questions, in the order in
// which they appear.
struct Editor : CatalogoTest {
  static QWidget* ed() { return forms::loaded(kEd); }
  // The caller is written to the shared state before the form is shown, because it decides how the
  // editor behaves: "TabelleGen" is the normal use, while "ImportaAltri" makes the list ignore
  // clicks and the form close after a save.
  static void apri(const QString& chiamante = "TabelleGen") {
    shell::state().formChiamante = chiamante;
    mostra(kEd);
  }
  // The fields of a product as the pickers and the boxes leave them.
  static void compila(const QString& isin, const QString& descr, const QString& tipo = "1",
                      const QString& gestore = "4", const QString& categoria = "7") {
    // Writes the codes straight into their boxes and leaves the descriptions of type, manager and
    // category alone. A test that calls this without the pickers therefore stores those
    // descriptions as blanks. Currency, asset class and chkTLX are not touched either, so they
    // keep whatever the form holds.
    scrivi(kEd, "txtISIN", isin);
    scrivi(kEd, "descr", descr);
    scrivi(kEd, "codTipo", tipo);
    scrivi(kEd, "codGestore", gestore);
    scrivi(kEd, "codCategoria", categoria);
  }
  // "Memorizza" of a new product that is not fixed income, answering No to the values.
  void inserisci(const QString& isin, const QString& descr) {
    // The empty test below does not trim, on purpose: "" scripts the ISIN question, while "   "
    // does not, just as the editor asks nothing for an ISIN made of spaces.
    compila(isin, descr);
    if (isin.isEmpty())
      prompter->expectMsgBox("Il campo del codice ISIN è vuoto! Vuoi veramente salvare il record?", ui::vbYes);
    prompter->expectMsgBox(kValoriSubito, ui::vbNo).expectMsgBox(kCompletata);
    premi(kEd, "modifi");
  }
  // Looked up at each call and not kept, since tests unload and reload the form and an old pointer
  // would then dangle.
  static grid::FlexGrid* lista() { return griglia(kEd); }
  // The list row of a key.
  static int riga(qint64 key) {
    // Row 0 holds the headings and column 1 the key, so the search starts at 1. The result is -1
    // when the key is not listed, which the deletion test relies on.
    for (int r = 1; r < lista()->Rows(); ++r)
      if (lista()->TextMatrix(r, 1) == QString::number(key)) return r;
    return -1;
  }
  // A click loads the row's product into the fields and leaves the editor changing it, so the next
  // "Memorizza" updates that key instead of inserting. The key must be listed, or the click would
  // go to row -1.
  static void clicRiga(qint64 key, int col = 3) { testsupport::clickCell(lista(), riga(key), col); }
};

TEST_F(Editor, KeysStartAt3000001GrowFromTheHighestAndAreNeverTakenAgain) {
  prepara();
  // The pseudo-product holds 3000000, the floor of the personal range, so the first real key is
  // 3000000 + 1.
  ufficio().prodottoPersonale({3000000, "PcT", "", "EUR", 1, 1, 1, 0});
  apri();
  inserisci("", "Primo prodotto");  // only the pseudo-product: 3000001
  EXPECT_EQ(valore("SELECT MAX(key) FROM Prodotti").toLongLong(), 3000001);
  ufficio().prodottoPersonale({3000007, "Settimo", "IT0000300007", "EUR", 1, 1, 1, 0});
  inserisci("IT0000300008", "Dopo il settimo");  // k + 1, the gaps below stay free
  EXPECT_EQ(conta("Prodotti", 3000008), 1);
  // The product with the highest key is deleted; its manual values and asset class stay, and
  // the next product takes a key above them, inheriting nothing.
  ufficio().valoreManuale(3000008, d(2026, 3, 2), 12.5);
  // Class 9 is a mark: if a later product were given key 3000008 again, it would show up with this
  // class and with the value 12.5.
  ufficio().classeProdotto(3000008, 9);
  // The value and the class were written behind the form's back; the reload brings them into the
  // grid before the row is used.
  forms::call(ed(), "caricaProdottiPersonali");
  prompter->expectMsgBox("Vuoi veramente cancellare il prodotto \"Dopo il settimo\"?", ui::vbYes)
      .expectMsgBox("Prodotto personale cancellato.");
  testsupport::doubleClickCell(lista(), riga(3000008), 3);
  // Only the row in Prodotti goes. The value left under 3000008 is what keeps that number
  // reserved.
  EXPECT_EQ(conta("Prodotti", 3000008), 0);
  EXPECT_EQ(conta("ValoriProdPers", 3000008), 1);
  scrivi(kEd, "cbTipologiaCLI", "Non definito");  // the row click of the deletion chose class 9
  inserisci("", "Nuovo dopo la cancellazione");
  // Prodotti now ends at 3000007 again, and that table alone would give 3000008. The leftover rows
  // of ValoriProdPers and InfoProdotti raise the highest key to 3000008, hence 3000009.
  EXPECT_EQ(conta("Prodotti", 3000009), 1);
  forms::call(ed(), "caricaProdottiPersonali");
  const int r = riga(3000009);
  // Columns 9 and 10 are the date and amount of the latest manual value, blank and zero for a
  // product without one. Column 12 reads 1 and not the 9 left under the deleted key.
  EXPECT_EQ(lista()->TextMatrix(r, 9), "");
  EXPECT_EQ(lista()->TextMatrix(r, 10), "0,0000");
  EXPECT_EQ(lista()->TextMatrix(r, 12), "1");
}

TEST_F(Editor, StoredTextsAreNeverNullAndTheHandBackFollowsEverySave) {
  prepara();
  apri();
  compila("", "Polizza senza ISIN");
  scrivi(kEd, "cbValute", "USD");
  prompter->expectMsgBox("Il campo del codice ISIN è vuoto! Vuoi veramente salvare il record?", ui::vbYes)
      .expectMsgBox(kValoriSubito, ui::vbNo)
      .expectMsgBox(kCompletata);
  premi(kEd, "modifi");
  const auto r = principale().first("SELECT * FROM Prodotti WHERE key = 3000001");
  ASSERT_TRUE(r);
  // Each of these was empty on screen and is stored as a single space, so readers of the table
  // meet neither null nor an empty text.
  for (const char* colonna : {"isin", "item0", "descrGestore", "descrCategoria"}) EXPECT_EQ(r->text(colonna), " ") << colonna;
  EXPECT_EQ(r->text("valuta"), "USD");
  EXPECT_EQ(r->integer("flagElab"), 1);
  EXPECT_EQ(r->integer("tipo"), 1);
  EXPECT_EQ(r->integer("gestore"), 4);
  EXPECT_EQ(r->integer("categoria"), 7);
  // The chosen product is handed back through the shared shell state, where the calling form reads
  // the key as text together with description and currency.
  const shell::ShellState& s = shell::state();
  EXPECT_EQ(s.codProdScelto, "3000001");
  EXPECT_EQ(s.descrProdScelto, "Polizza senza ISIN");
  EXPECT_EQ(s.valutaProdScelto, "USD");
  // After the save: fields cleared, "EUR", insert mode; blanks in the ISIN skip the question.
  EXPECT_EQ(testo(kEd, "txtCod"), "");
  EXPECT_EQ(testo(kEd, "cbValute"), "EUR");
  EXPECT_TRUE(c<QRadioButton>(kEd, "inmod_0")->isChecked());
  inserisci("   ", "ISIN di spazi");
  // Three spaces end up as the same single space that an empty ISIN gives.
  EXPECT_EQ(valore("SELECT isin FROM Prodotti WHERE key = 3000002").toString(), " ");
}

// Each step scripts just the messages due up to the point where the save stops, so a check that
// moved earlier or later would break the sequence.
TEST_F(Editor, TypeCategoryManagerAndDescriptionAreCheckedInOrder) {
  prepara();
  apri();
  compila("", "Senza tipo", "");
  prompter->expectMsgBox("Nessuna Tipologia specificata!");
  premi(kEd, "modifi");
  // The mask keeps the icon bits of the message style and drops the buttons in the low four bits:
  // vbExclamation is 48, that is 0x30, whatever buttons go with it.
  EXPECT_EQ(prompter->lastStyle() & 0xF0, ui::vbExclamation);
  // No to the category question stops before the manager's.
  compila("IT0000300001", "Senza categoria", "1", "", "");
  prompter->expectMsgBox(kDomandaCategoria, ui::vbNo);
  premi(kEd, "modifi");
  EXPECT_EQ(testo(kEd, "codCategoria"), "");
  // Yes to both, then an empty description: the codes stay 1, nothing is stored.
  compila("IT0000300001", "", "1", "", "");
  prompter->expectMsgBox(kDomandaCategoria, ui::vbYes).expectMsgBox(kDomandaGestore, ui::vbYes)
      .expectMsgBox("Descrizione obbligatoria!");
  premi(kEd, "modifi");
  // A Yes writes code 1 into its box at once, before the description is checked, so the codes
  // survive the refusal that follows.
  EXPECT_EQ(testo(kEd, "codCategoria"), "1");
  EXPECT_EQ(testo(kEd, "codGestore"), "1");
  EXPECT_EQ(valore("SELECT COUNT(*) FROM Prodotti").toInt(), 0);
  // Only the description was missing. Since both codes are now 1, the category and manager
  // questions are not asked a second time.
  scrivi(kEd, "descr", "Con codici 1");
  prompter->expectMsgBox(kValoriSubito, ui::vbNo).expectMsgBox(kCompletata);
  premi(kEd, "modifi");
  // One query covers both codes: manager 1 and category 1 give 1 * 10 + 1 = 11.
  EXPECT_EQ(valore("SELECT gestore * 10 + categoria FROM Prodotti WHERE key = 3000001").toInt(), 11);
}

TEST_F(Editor, TheTypePickerGetsTheTypedTextAndGivesTheChoice) {
  prepara();
  apri();
  // Text typed before the picker opens serves as its search: the picker must start with "Poliz" in
  // its own box.
  scrivi(kEd, "txtTipo", "Poliz");
  // The handler is registered before the press, because the picker is worked while the press on
  // cmdRicTipo is still running.
  mentreAperta("ListTipo", [](QWidget* l) {
    EXPECT_EQ(forms::controlText(l, "codTipo"), "Poliz");
    auto* g = testsupport::control<grid::FlexGrid>(l, "Grid1");
    ASSERT_EQ(g->TextMatrix(1, 2), "Polizze");
    testsupport::clickCell(g, 1, 2);
  });
  premi(kEd, "cmdRicTipo");
  EXPECT_EQ(testo(kEd, "codTipo"), "3");
  EXPECT_EQ(testo(kEd, "txtTipo"), "Polizze");
  // A picked type locks the text, so the description cannot drift away from code 3 behind it.
  // Clearing empties the code and the shared choice, and unlocks the box for typing.
  EXPECT_TRUE(c<QLineEdit>(kEd, "txtTipo")->isReadOnly());
  premi(kEd, "cmdPulisciTipo");
  EXPECT_EQ(testo(kEd, "codTipo"), "");
  EXPECT_FALSE(c<QLineEdit>(kEd, "txtTipo")->isReadOnly());
  EXPECT_EQ(shell::state().codTipoScelto, "");
}

// Uniqueness is judged on the main database's Prodotti table alone, whether the holder of the ISIN
// is a personal product or a catalogue one copied there.
TEST_F(Editor, AnIsinIsUniqueAmongTheMainDatabasesProducts) {
  prepara();
  // A catalogue product copied into the main database, and a personal one.
  ufficio().prodottoPersonale({101, "Fondo Azionario Europa", "IT0000000101", "EUR", 1, 1, 1, 0});
  ufficio().prodottoPersonale({3000001, "Polizza Uno", "IT0000300001", "EUR", 3, 4, 7, 0});
  ufficio().prodottoPersonale({3000002, "Polizza Due", "IT0000300002", "EUR", 3, 4, 7, 0});
  apri();
  const QString annullata = "Codice ISIN già esistente!\r\nMemorizzazione annullata!";
  // Three forms of a clash: the same text, the same text in lower case, and the ISIN of product
  // 101, whose key lies outside the personal range.
  for (const char* isin : {"IT0000300001", "it0000300001", "IT0000000101"}) {
    SCOPED_TRACE(isin);
    compila(isin, "Doppione");
    prompter->expectMsgBox(annullata);
    premi(kEd, "modifi");
    // The form variable "flag" reports the outcome of the store: 1 after a refusal, back to 0
    // after the next save that succeeds. The bond frame's test reads it as well.
    EXPECT_EQ(forms::variable(ed(), "flag").toInt(), 1);
    EXPECT_EQ(testo(kEd, "descr"), "Doppione");  // the fields stay for a correction
  }
  EXPECT_EQ(valore("SELECT COUNT(*) FROM Prodotti WHERE key > 3000002").toInt(), 0);
  inserisci("IT0000000109", "Solo nel catalogo");  // an ISIN of Prodotti.mdb alone passes
  // The three refused attempts used up no key: the highest is still 3000002, so this product gets
  // 3000003.
  EXPECT_EQ(conta("Prodotti", 3000003), 1);
  EXPECT_EQ(forms::variable(ed(), "flag").toInt(), 0);
  // Changing a product keeps its own ISIN; another's is refused with that product's name.
  clicRiga(3000002);
  scrivi(kEd, "descr", "Polizza Due rinominata");
  // A change ends with the completion message alone; the question about entering values belongs to
  // new products.
  prompter->expectMsgBox(kCompletata);
  premi(kEd, "modifi");
  EXPECT_EQ(valore("SELECT descr FROM Prodotti WHERE key = 3000002").toString(), "Polizza Due rinominata");
  // The save before cleared the fields and returned to insert mode, so the row has to be clicked
  // again. Without it the next press would try a new product.
  clicRiga(3000002);
  scrivi(kEd, "txtISIN", "IT0000300001");
  prompter->expectMsgBox("Codice ISIN già esistente per prodotto - Polizza Uno !\r\nModifica annullata!");
  premi(kEd, "modifi");
  EXPECT_EQ(valore("SELECT isin FROM Prodotti WHERE key = 3000002").toString(), "IT0000300002");
}

TEST_F(Editor, TheAssetClassDefaultLeavesNoRowAnotherIsStored) {
  prepara();
  apri();
  inserisci("", "Classe non definita");
  // The default class is represented by the absence of an InfoProdotti row, so code that reads the
  // table must take a missing row as "Non definito".
  EXPECT_EQ(conta("InfoProdotti", 3000001), 0);
  // Chosen before inserisci, which fills the other fields but leaves this box as it is.
  scrivi(kEd, "cbTipologiaCLI", "Azioni");
  inserisci("", "Azione personale");
  // The expected code is looked up by its description, so the test does not depend on the
  // numbering of the classes.
  EXPECT_EQ(valore("SELECT codTipoCLI FROM InfoProdotti WHERE key = 3000002").toInt(),
            valore("SELECT cod FROM TipologieUtente WHERE descrizione = 'Azioni'").toInt());
  // The way back: the stored code must be turned into the description again when the row is
  // clicked.
  forms::call(ed(), "caricaProdottiPersonali");
  clicRiga(3000002);
  EXPECT_EQ(testo(kEd, "cbTipologiaCLI"), "Azioni");
}

// The failures of a save that the editor can explain say what went wrong and what to do, with
// the error's number after it; nothing is stored.
TEST_F(Editor, FailuresOfASaveSayWhatWentWrongAndWhatToDo) {
  prepara();
  ufficio().prodottoPersonale({3000001, "Polizza altrui", "IT0000300001", "EUR", 3, 4, 7, 0});
  apri();
  // The product is deleted by another workstation while it is loaded here.
  clicRiga(3000001);
  // The row disappears while the editor still holds its key, so the update finds nothing to
  // change. The save must report this and must not recreate the product.
  principale().exec("DELETE FROM Prodotti WHERE key = 3000001");
  prompter->expectMsgBox(Contains("Il prodotto non esiste più in archivio: è stato cancellato da un'altra "
                                  "postazione."));
  premi(kEd, "modifi");
  // The scripted expectation checks only a part of the message; the log gives the whole text,
  // whose end must carry the error number.
  EXPECT_TRUE(prompter->log().last().endsWith("(errore n. 3021)")) << prompter->log().last().toStdString();
  EXPECT_EQ(conta("Prodotti", 3000001), 0);

  // The asset class cannot be written: the whole save is undone.
  forms::unload(kEd);
  // The trigger rejects every insert into InfoProdotti, while Prodotti itself would still accept
  // the new row. The count of 0 below therefore proves that product and class are stored together
  // or not at all.
  principale().exec("CREATE TRIGGER nessunaClasse BEFORE INSERT ON InfoProdotti BEGIN SELECT RAISE(ABORT, 'no'); END");
  apri();
  compila("IT0000300002", "Azione personale");
  // A class other than the default is needed here: the default writes no InfoProdotti row, the
  // trigger would never fire and the save would succeed.
  scrivi(kEd, "cbTipologiaCLI", "Azioni");
  prompter->expectMsgBox(Contains("non è stato possibile scriverne l'asset class"));
  premi(kEd, "modifi");
  EXPECT_TRUE(prompter->log().last().endsWith("(errore n. 3146)"));
  EXPECT_EQ(valore("SELECT count(*) FROM Prodotti WHERE key > 3000000").toInt(), 0);
  // Removed so that the next case can fail only for its own reason.
  principale().exec("DROP TRIGGER nessunaClasse");

  // No asset class at all to give the product.
  forms::unload(kEd);
  // Emptied while the form is unloaded, so that the reopened editor has no class to offer.
  principale().exec("DELETE FROM TipologieUtente");
  apri();
  compila("IT0000300002", "Senza classi");
  prompter->expectMsgBox(Contains("Elenco Asset Class"));
  premi(kEd, "modifi");
  EXPECT_TRUE(prompter->log().last().endsWith("(errore n. 381)"));
  EXPECT_EQ(valore("SELECT count(*) FROM Prodotti WHERE key > 3000000").toInt(), 0);
}

TEST_F(Editor, TheListShowsTheLatestManualValueAndTheFixedIncomeMark) {
  prepara();
  apri();
  // The two counts differ by design: an empty table gives this sentence, while a table holding
  // just the pseudo-product gives "nr: 0". In both cases the grid keeps its heading and one blank
  // row, hence 2 rows.
  EXPECT_EQ(testo(kEd, "nure"), "Non ci sono prodotti memorizzati!");
  EXPECT_EQ(lista()->Rows(), 2);
  ufficio().prodottoPersonale({3000000, "PcT", "", "EUR", 1, 1, 1, 0});
  forms::call(ed(), "caricaProdottiPersonali");
  EXPECT_EQ(testo(kEd, "nure"), "Prodotti memorizzati nr: 0");
  EXPECT_EQ(lista()->Rows(), 2);
  EXPECT_EQ(lista()->TextMatrix(1, 1), "");
  // Inserted with B before A and with the higher key first, so the order expected below can come
  // only from sorting by description.
  ufficio().prodottoPersonale({3000002, "B obbligazione", "IT0000300002", "EUR", 25, 4, 7, 1});
  ufficio().prodottoPersonale({3000001, "A polizza", "", "USD", 3, 4, 7, 0});
  ufficio().valoreManuale(3000001, d(2026, 1, 15), 1234.5);
  ufficio().valoreManuale(3000001, d(2026, 3, 31), 1250.125);
  forms::call(ed(), "caricaProdottiPersonali");
  EXPECT_EQ(testo(kEd, "nure"), "Prodotti memorizzati nr: 2");
  EXPECT_EQ(colonna(lista(), 3), QStringList({"A polizza", "B obbligazione"}));
  // Of the two values of 3000001, dated 15/01 and 31/03, the later one counts: 1250.125 appears as
  // "1.250,1250", with four decimals. The star in column 11 marks the product whose flagTlxMot is
  // 1.
  EXPECT_EQ(colonna(lista(), 9), QStringList({"31/03/26", ""}));
  EXPECT_EQ(colonna(lista(), 10), QStringList({"1.250,1250", "0,0000"}));
  EXPECT_EQ(colonna(lista(), 11), QStringList({"", "*"}));
  // A click on the header or on the empty row changes nothing; a double click on it neither.
  testsupport::clickCell(lista(), 0, 3);
  EXPECT_EQ(testo(kEd, "txtCod"), "");
}

TEST_F(Editor, DeletionKeepsManualValuesAndRefusesAUsedProduct) {
  prepara();
  ufficio().prodottoPersonale({3000001, "Obbligazione locale", "IT0000300001", "EUR", 25, 4, 7, 1});
  ufficio().obbligazione({3000001, d(2020, 1, 1), d(2030, 1, 1), 1, 3, 3, "0101"});
  ufficio().valoreManuale(3000001, d(2026, 1, 15), 99.5);
  ufficio().prodottoPersonale({3000002, "Polizza in portafoglio", "", "EUR", 3, 4, 7, 0});
  ufficio().portafoglio({1, "Rossi"});
  // One movement is enough to make product 3000002 a used one.
  ufficio().movimento({1, 3000002, d(2025, 5, 5), 1000, 10});
  apri();
  // The question names the product double-clicked.
  prompter->expectMsgBox("Vuoi veramente cancellare il prodotto \"Obbligazione locale\"?", ui::vbNo);
  testsupport::doubleClickCell(lista(), riga(3000001), 3);
  EXPECT_EQ(conta("Prodotti", 3000001), 1);
  prompter->expectMsgBox("Vuoi veramente cancellare il prodotto \"Polizza in portafoglio\"?", ui::vbYes)
      .expectMsgBox("Prodotto utilizzato. Cancellazione non possibile!");
  // The confirmation comes before the check for use, so a Yes is needed to reach the refusal.
  testsupport::doubleClickCell(lista(), riga(3000002), 3);
  EXPECT_EQ(conta("Prodotti", 3000002), 1);
  prompter->expectMsgBox("Vuoi veramente cancellare il prodotto \"Obbligazione locale\"?", ui::vbYes)
      .expectMsgBox("Prodotto personale cancellato.");
  testsupport::doubleClickCell(lista(), riga(3000001), 3);
  EXPECT_EQ(conta("Prodotti", 3000001), 0);
  // The bond data goes with the product, while the manual value stays.
  EXPECT_EQ(conta("infoTlxMot", 3000001), 0);
  EXPECT_EQ(conta("ValoriProdPers", 3000001), 1);
  EXPECT_EQ(riga(3000001), -1);
  // The deleted product was the one loaded, so the editor has to drop back to insert mode.
  EXPECT_TRUE(c<QRadioButton>(kEd, "inmod_0")->isChecked());
}

TEST_F(Editor, AFormerFixedIncomeProductLosesItsBondDataOnlyWhenConfirmed) {
  prepara();
  ufficio().prodottoPersonale({3000001, "Obbligazione locale", "IT0000300001", "EUR", 25, 4, 7, 1});
  ufficio().obbligazione({3000001, d(2020, 1, 1), d(2030, 1, 1), 1, 3, 3, "0101"});
  apri();
  clicRiga(3000001);
  EXPECT_TRUE(c<QCheckBox>(kEd, "chkTLX")->isChecked());
  EXPECT_TRUE(c<QPushButton>(kEd, "SSC_VediDatiAggiuntivi")->isVisibleTo(ed()));
  // Unticking changes the screen only; the stored flag and bond row stay until a save is
  // confirmed.
  c<QCheckBox>(kEd, "chkTLX")->click();
  EXPECT_FALSE(c<QPushButton>(kEd, "SSC_VediDatiAggiuntivi")->isVisibleTo(ed()));
  prompter->expectMsgBox(kExRedditoFisso, ui::vbNo);
  premi(kEd, "modifi");
  EXPECT_EQ(valore("SELECT flagTlxMot FROM Prodotti WHERE key = 3000001").toInt(), 1);
  EXPECT_EQ(conta("infoTlxMot", 3000001), 1);
  // No row click is needed here: after the No the product is still loaded with chkTLX unticked, so
  // the same press asks again.
  prompter->expectMsgBox(kExRedditoFisso, ui::vbYes).expectMsgBox(kCompletata);
  premi(kEd, "modifi");
  EXPECT_EQ(valore("SELECT flagTlxMot FROM Prodotti WHERE key = 3000001").toInt(), 0);
  EXPECT_EQ(conta("infoTlxMot", 3000001), 0);
}

TEST_F(Editor, AChangeWithoutASelectionFallsBackToInsert) {
  prepara();
  apri();
  prompter->expectMsgBox("Per modificare, selezionare prima un prodotto!");
  // The change mode needs a loaded product. With none, the message appears and the choice jumps
  // back to insert.
  c<QRadioButton>(kEd, "inmod_1")->click();
  EXPECT_TRUE(c<QRadioButton>(kEd, "inmod_0")->isChecked());
  prompter->expectMsgBox("Per valorizzare, selezionare un prodotto personale!");
  forms::call(ed(), "SSC_ValPers_Click");
}

TEST_F(Editor, AFixedIncomeProductIsStoredWithItsBondData) {
  prepara();
  apri();
  compila("IT0000300001", "Obbligazione Banca Locale", "25");
  c<QCheckBox>(kEd, "chkTLX")->click();
  premi(kEd, "modifi");  // the bond frame opens instead of a save
  EXPECT_TRUE(c<QWidget>(kEd, "fraDatiAggiuntivi")->isVisibleTo(ed()));
  // While the frame is open the main save button is disabled, so product and bond data can be
  // stored only together, through SSC_MemorizzaTLX.
  EXPECT_FALSE(c<QPushButton>(kEd, "modifi")->isEnabled());
  // The personal copy refuses a maturity before the issue.
  scrivi(kEd, "dtpDataEmissione", "01/04/2020");
  // One day before the issue, the smallest gap that must be refused.
  scrivi(kEd, "dtpDataScadenza", "31/03/2020");
  prompter->expectMsgBox("Data di emissione maggiore di quella di scadenza!\r\nMemorizzazione non possibile!");
  premi(kEd, "SSC_MemorizzaTLX");
  EXPECT_EQ(forms::variable(ed(), "flag").toInt(), 0);  // the product was not yet tried
  scrivi(kEd, "dtpDataScadenza", "01/04/2030");
  scrivi(kEd, "txtPrezzoEmissione", "100,0000");
  scrivi(kEd, "txtPrezzoRimborso", "100,0000");
  scrivi(kEd, "txtTasso", "3,0000");
  // The figures agree with each other: two coupons of 1.5 make the yearly rate of 3, paid on 1
  // April and 1 October.
  scrivi(kEd, "txtNrCedole", "2");
  scrivi(kEd, "txtCedola", "1,5000");
  scrivi(kEd, "txtData1", "01/04");
  scrivi(kEd, "txtData2", "01/10");
  prompter->expectMsgBox("Sono corretti tutti i dati?", ui::vbNo);
  premi(kEd, "SSC_MemorizzaTLX");
  // A No to the final question must leave the product unstored too, not just its bond data.
  EXPECT_EQ(valore("SELECT COUNT(*) FROM Prodotti").toInt(), 0);
  prompter->expectMsgBox("Sono corretti tutti i dati?", ui::vbYes).expectMsgBox("Memorizzazione completata");
  premi(kEd, "SSC_MemorizzaTLX");
  EXPECT_EQ(valore("SELECT flagTlxMot FROM Prodotti WHERE key = 3000001").toInt(), 1);
  const auto b = principale().first("SELECT * FROM infoTlxMot WHERE key = 3000001");
  ASSERT_TRUE(b);
  // Typed as day/month and stored as month then day: "01/04" becomes "0401" and "01/10" becomes
  // "1001".
  EXPECT_EQ(b->text("data1"), "0401");
  EXPECT_EQ(b->text("data2"), "1001");
  EXPECT_EQ(b->integer("custom"), 1);
  EXPECT_DOUBLE_EQ(b->number("cedola"), 1.5);
  EXPECT_FALSE(c<QWidget>(kEd, "fraDatiAggiuntivi")->isVisibleTo(ed()));
  EXPECT_TRUE(c<QPushButton>(kEd, "modifi")->isEnabled());
  EXPECT_EQ(shell::state().codProdScelto, "3000001");
}

// Mend: the frame of another product never shows the bond data of the one seen before.
TEST_F(Editor, TheBondFrameOfAnotherProductStartsBlank) {
  prepara();
  ufficio().prodottoPersonale({3000001, "A con dati", "IT0000300001", "EUR", 25, 4, 7, 1});
  ufficio().obbligazione({3000001, d(2020, 1, 1), d(2030, 1, 1), 1, 3, 3, "0101"});
  // Marked as fixed income but given no infoTlxMot row, so its frame has nothing to load and must
  // show the blank values.
  ufficio().prodottoPersonale({3000002, "B senza dati", "IT0000300002", "EUR", 25, 4, 7, 1});
  apri();
  clicRiga(3000001);
  premi(kEd, "SSC_VediDatiAggiuntivi");
  // Proves that the frame really held the first product's data, without which the blanks expected
  // later would mean nothing.
  EXPECT_EQ(testo(kEd, "txtCedola"), "3,0000");
  EXPECT_EQ(testo(kEd, "txtData1"), "01/01");
  premi(kEd, "SSCommand3");
  clicRiga(3000002);
  premi(kEd, "SSC_VediDatiAggiuntivi");
  EXPECT_EQ(testo(kEd, "txtCedola"), "0,0000");
  EXPECT_EQ(testo(kEd, "txtNrCedole"), "0");
  EXPECT_EQ(testo(kEd, "txtData1"), "00/00");
  EXPECT_EQ(testo(kEd, "txtPrezzoEmissione"), "0,0000");
}

TEST_F(Editor, AnImportGetsTheStoredProductBack) {
  prepara();
  ufficio().prodottoPersonale({3000001, "Esistente", "IT0000300001", "EUR", 3, 4, 7, 0});
  for (bool conDati : {false, true}) {
    SCOPED_TRACE(conDati ? "with bond data" : "without bond data");
    // Each round needs a fresh form, loaded under the import's mark.
    forms::unload(kEd);
    shell::state().formChiamante = "ImportaAltri";
    // Loaded but not yet shown, so the import can write ISIN and title first. Form_Activate must
    // then keep them.
    QWidget* w = forms::load(kEd);
    forms::setControlText(w, "txtISIN", conDati ? "XS0000000002" : "XS0000000001");
    forms::setControlText(w, "descr", "Titolo importato");
    forms::call(w, "Form_Activate");  // shown modally by the import
    testsupport::clickCell(lista(), riga(3000001), 3);  // ignored
    EXPECT_EQ(testo(kEd, "txtCod"), "");
    EXPECT_EQ(testo(kEd, "txtISIN"), conDati ? "XS0000000002" : "XS0000000001");
    scrivi(kEd, "codTipo", "25");
    scrivi(kEd, "codGestore", "4");
    scrivi(kEd, "codCategoria", "7");
    if (conDati) {
      c<QCheckBox>(kEd, "chkTLX")->click();
      premi(kEd, "modifi");
      scrivi(kEd, "txtPrezzoEmissione", "100,0000");
      scrivi(kEd, "txtPrezzoRimborso", "100,0000");
      // With this coupon type the frame is accepted without a rate, a number of coupons or their
      // dates, so the two prices are enough.
      scrivi(kEd, "cbTipoCoupon", "Zero coupon");
      prompter->expectMsgBox("Sono corretti tutti i dati?", ui::vbYes).expectMsgBox("Memorizzazione completata");
      premi(kEd, "SSC_MemorizzaTLX");
    } else {
      prompter->expectMsgBox(kValoriSubito, ui::vbNo).expectMsgBox(kCompletata);
      premi(kEd, "modifi");
    }
    // The editor closes itself after an import's save. The pending deletion is carried out here,
    // before the test asks whether the form is still loaded.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(forms::loaded(kEd));
    const shell::ShellState& s = shell::state();
    // The caller's mark is replaced to tell the import that a product was stored. A form closed
    // without a save leaves "ImportaAltri", and that difference is how the two endings are told
    // apart.
    EXPECT_EQ(s.formChiamante, "memorizzatoPersonale");
    // The first round stores 3000002 after the existing 3000001; its product stays, so the second
    // round gets 3000003.
    EXPECT_EQ(s.codProdScelto, conDati ? "3000003" : "3000002");
    EXPECT_EQ(s.descrProdScelto, "Titolo importato");
    EXPECT_EQ(s.isinProdScelto, conDati ? "XS0000000002" : "XS0000000001");
    EXPECT_EQ(s.valutaProdScelto, "EUR");
  }
  EXPECT_EQ(conta("infoTlxMot", 3000003), 1);
  // Closed without a save, the import's mark stays.
  apri("ImportaAltri");
  premi(kEd, "SSCommand1");
  EXPECT_EQ(shell::state().formChiamante, "ImportaAltri");
}

TEST_F(Editor, TheHubComesBackOnlyForTheHub) {
  prepara();
  apri();
  // The caller here is the default "TabelleGen", so closing the editor must load that form again.
  premi(kEd, "SSCommand1");
  EXPECT_TRUE(forms::loaded("TabelleGen"));
}

}  // namespace
