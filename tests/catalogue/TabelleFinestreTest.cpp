// The windows of the code tables driven by their control names: the asset classes with their
// macro classes, the banks (from the hub and from the portfolio card) and the product
// managers.
#include <QComboBox>

#include "products/catalogue/TabelleCodici.h"
#include "tests/catalogue/Fixture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/SecondaPostazione.h"
#include "tests/support/Widgets.h"

using namespace catalogotest;
using testsupport::clickCell;
using testsupport::doubleClickCell;
using testsupport::typeInto;

namespace {

struct Finestre : CatalogoTest {
  QVariant v(const QString& sql, const QVariantList& p = {}) const { return principale().scalar(sql, p); }
  // The codes of a list in the order shown.
  static QStringList codici(grid::FlexGrid* g, int col) { return colonna(g, col); }
  // Presses "Memorizza" of a window's panel after typing a description.
  static void memorizza(const char* finestra, const char* descr, const QString& testo, const char* bottone) {
    scrivi(finestra, descr, testo);
    premi(finestra, bottone);
  }
};

// ---- asset classes -------------------------------------------------------------------------------

TEST_F(Finestre, ClassesLoadRenumbersAndNewClassFillsTheGapShownLast) {
  prepara();
  principale().exec("DELETE FROM TipologieUtente WHERE cod > 3 AND cod <> 5");
  principale().exec("UPDATE TipologieUtente SET seq = 7 WHERE cod = 5");
  shell::state().formChiamante = "TabelleGen";
  mostra("TabTipologieCLI");
  auto* g = griglia("TabTipologieCLI", "gridMICRO");
  EXPECT_EQ(codici(g, 0), QStringList({"5", "1", "2", "3"}));
  EXPECT_EQ(codici(g, 1), QStringList({"10", "20", "30", "40"}));
  EXPECT_EQ(v("SELECT group_concat(cod || ':' || seq) FROM (SELECT * FROM TipologieUtente ORDER BY seq)").toString(),
            "5:10,1:20,2:30,3:40");
  EXPECT_EQ(testo("TabTipologieCLI", "nureMICRO"), "Record in tabella n.ro  4");
  EXPECT_EQ(g->TextMatrix(1, 4), "Non definito");  // the macro class of every installed class

  auto* cb = c<QComboBox>("TabTipologieCLI", "cbMACRO");
  cb->setCurrentIndex(cb->findText("Azionario"));
  prompter->expectMsgBox("Inserito nuovo record");
  memorizza("TabTipologieCLI", "descrMICRO", "  Nuova classe ", "modifiMICRO");
  EXPECT_EQ(g->TextMatrix(5, 0), "4");
  EXPECT_EQ(g->TextMatrix(5, 1), "50");
  EXPECT_EQ(g->TextMatrix(5, 2), "Nuova classe");
  EXPECT_EQ(g->TextMatrix(5, 4), "Azionario");
  EXPECT_EQ(v("SELECT seq FROM TipologieUtente WHERE cod = 4").toInt(), 50);
  EXPECT_TRUE(c<QRadioButton>("TabTipologieCLI", "inmodMICRO_1")->isChecked());

  prompter->expectMsgBox("Manca la descrizione dell'Asset Class");
  premi("TabTipologieCLI", "modifiMICRO");
}

TEST_F(Finestre, TypedSequenceOfTheClasses) {
  prepara();
  principale().exec("DELETE FROM TipologieUtente WHERE cod > 4");
  mostra("TabTipologieCLI");
  auto* g = griglia("TabTipologieCLI", "gridMICRO");
  // "\" then 15 on the third row: second after "Lista/Rin.".
  testsupport::currentCell(g, 3, 1);
  typeInto(g, "\\15");
  lascia("TabTipologieCLI", "gridMICRO");
  EXPECT_EQ(v("SELECT seq FROM TipologieUtente WHERE cod = 3").toInt(), 15);
  premi("TabTipologieCLI", "ricMICRO");
  EXPECT_EQ(codici(g, 0), QStringList({"1", "3", "2", "4"}));
  // Typing without emptying first appends: 30 becomes 3015.
  testsupport::currentCell(g, 3, 1);
  typeInto(g, "15");
  EXPECT_EQ(g->TextMatrix(3, 1), "3015");
  lascia("TabTipologieCLI", "gridMICRO");
  EXPECT_EQ(v("SELECT seq FROM TipologieUtente WHERE cod = 2").toInt(), 3015);
  // A letter: the message at each loss of the focus until the cell holds a number.
  testsupport::currentCell(g, 1, 1);
  typeInto(g, "x");
  prompter->expectMsgBox("Sequenza non numerica").expectMsgBox("Sequenza non numerica");
  lascia("TabTipologieCLI", "gridMICRO");
  lascia("TabTipologieCLI", "gridMICRO");
  typeInto(g, "\b5");  // "10x" less its last character, then 5
  lascia("TabTipologieCLI", "gridMICRO");
  EXPECT_EQ(v("SELECT seq FROM TipologieUtente WHERE cod = 1").toInt(), 105);
  // Class 1 moves in the sequence, and a key outside "Sequ." changes nothing.
  testsupport::currentCell(g, 1, 2);
  typeInto(g, "7");
  EXPECT_EQ(g->TextMatrix(1, 2), "Non definito");
  EXPECT_EQ(prompter->pending(), 0);
}

TEST_F(Finestre, Code1RefusalsAndClassDeletion) {
  prepara();
  principale().exec("INSERT INTO InfoProdotti (key, TER, codTipoCLI) VALUES (101, 1.5, 9), (109, -1, 9)");
  mostra("TabTipologieCLI");
  auto* classi = griglia("TabTipologieCLI", "gridMICRO");
  auto* macro = griglia("TabTipologieCLI", "gridMACRO");
  // Code 1: no modification, no deletion, in either panel.
  clickCell(classi, 1, 2);
  EXPECT_EQ(testo("TabTipologieCLI", "codTipoCliMICRO"), "1");
  EXPECT_TRUE(c<QRadioButton>("TabTipologieCLI", "inmodMICRO_2")->isChecked());
  prompter->expectMsgBox("Asset Class \"Non definito\" non modificabile!");
  memorizza("TabTipologieCLI", "descrMICRO", "Altro nome", "modifiMICRO");
  prompter->expectMsgBox("Asset Class \"Non definito\" non cancellabile!");
  doubleClickCell(classi, 1, 2);
  clickCell(macro, 1, 2);
  prompter->expectMsgBox("Macro Asset Class \"Non definito\" non modificabile!");
  memorizza("TabTipologieCLI", "descrMACRO", "Altro nome", "modifiMACRO");
  prompter->expectMsgBox("Macro Asset Class \"Non definito\" non cancellabile!");
  doubleClickCell(macro, 1, 2);
  EXPECT_EQ(v("SELECT descrizione FROM TipologieUtente WHERE cod = 1").toString(), "Non definito");

  // Class 9 is used by two products: a No at either question keeps everything.
  const QString domanda = "Vuoi veramente cancellare l'Asset Class: \"Fondi Azionari e Bilanciati\"?";
  const QString seconda =
      "Esistono dei prodotti definiti come \"Fondi Azionari e Bilanciati\".Se prosegui a tutti questi sarà "
      "assegnato \"Non definito\"\r\nVuoi proseguire?";
  for (int no = 0; no < 2; ++no) {
    prompter->expectMsgBox(domanda, no == 0 ? ui::vbNo : ui::vbYes);
    if (no == 1) prompter->expectMsgBox(seconda, ui::vbNo);
    doubleClickCell(classi, 9, 2);
    EXPECT_EQ(v("SELECT COUNT(*) FROM InfoProdotti WHERE codTipoCLI = 9").toInt(), 2);
    EXPECT_EQ(v("SELECT COUNT(*) FROM TipologieUtente WHERE cod = 9").toInt(), 1);
  }
  prompter->expectMsgBox(domanda, ui::vbYes).expectMsgBox(seconda, ui::vbYes);
  doubleClickCell(classi, 9, 2);
  EXPECT_EQ(v("SELECT COUNT(*) FROM TipologieUtente WHERE cod = 9").toInt(), 0);
  EXPECT_EQ(v("SELECT group_concat(codTipoCLI || '/' || TER) FROM InfoProdotti ORDER BY key").toString(), "1/1.5,1/-1.0");
  EXPECT_EQ(classi->Rows(), 15);
  EXPECT_EQ(prompter->pending(), 0);
}

TEST_F(Finestre, DeletedMacroClassNeverPassesItsClassesToTheNextNewOne) {
  prepara();
  principale().exec("UPDATE TipologieUtente SET codMACRO = 5 WHERE cod = 9");
  mostra("TabTipologieCLI");
  auto* macro = griglia("TabTipologieCLI", "gridMACRO");
  auto* classi = griglia("TabTipologieCLI", "gridMICRO");
  EXPECT_EQ(classi->TextMatrix(9, 4), "Altro");
  // Macro class 5 ("Altro") is still named by class 9; its deletion succeeds as the rules say.
  prompter->expectMsgBox("Vuoi veramente cancellare la Macro Asset Class: \"Altro\"?", ui::vbYes);
  doubleClickCell(macro, 5, 2);
  EXPECT_EQ(v("SELECT COUNT(*) FROM TipologieUtenteMACRO WHERE cod = 5").toInt(), 0);
  // The next new macro class takes 6, not 5: class 9 does not silently join it.
  c<QRadioButton>("TabTipologieCLI", "inmodMACRO_1")->click();
  prompter->expectMsgBox("Inserito nuovo record");
  memorizza("TabTipologieCLI", "descrMACRO", "Immobiliare", "modifiMACRO");
  EXPECT_EQ(v("SELECT cod FROM TipologieUtenteMACRO WHERE descrizione = 'Immobiliare'").toInt(), 6);
  EXPECT_EQ(classi->TextMatrix(9, 4), "");  // the class grid reloaded with the macro save
  EXPECT_EQ(c<QComboBox>("TabTipologieCLI", "cbMACRO")->count(), 5);
  // A renamed macro class shows at once in the class list.
  clickCell(macro, 2, 2);
  prompter->expectMsgBox("Eseguita modifica");
  memorizza("TabTipologieCLI", "descrMACRO", "Azioni", "modifiMACRO");
  EXPECT_EQ(c<QComboBox>("TabTipologieCLI", "cbMACRO")->itemText(1), "Azioni");
  EXPECT_EQ(prompter->pending(), 0);
}

TEST_F(Finestre, AllCodesTakenRefusedInEveryTable) {
  prepara();
  for (int i = 16; i <= 150; ++i)
    principale().exec("INSERT INTO TipologieUtente (cod, descrizione, seq, codMACRO) VALUES (?, 'C', ?, 1)", {i, i * 10});
  mostra("TabTipologieCLI");
  prompter->expectMsgBox(QString::fromUtf8(products::kTuttiICodiciUsati));
  memorizza("TabTipologieCLI", "descrMICRO", "Ancora una", "modifiMICRO");
  EXPECT_EQ(v("SELECT COUNT(*) FROM TipologieUtente").toInt(), 150);
  EXPECT_EQ(prompter->pending(), 0);
}

TEST_F(Finestre, HubOpensTheClassesAndRientroComesBack) {
  prepara();
  forms::show("TabelleGen");
  forms::call(forms::loaded("TabelleGen"), "SSC_TipologieUtente_Click");
  EXPECT_TRUE(forms::loaded("TabTipologieCLI"));
  EXPECT_FALSE(forms::loaded("TabelleGen"));
  premi("TabTipologieCLI", "SSC_Rientra");
  QCoreApplication::processEvents();
  EXPECT_TRUE(forms::loaded("TabelleGen"));
  EXPECT_FALSE(forms::loaded("TabTipologieCLI"));
}

// ---- banks ----------------------------------------------------------------------------------------

struct Banche : Finestre {
  void tre() {
    prepara();
    ufficio().banca(1, "Banca Uno", "01", 30);
    ufficio().banca(2, "Banca Due", "02", 10);
    ufficio().banca(4, "Banca Quattro", "", 20);
  }
};

TEST_F(Banche, LoadInsertAndModify) {
  tre();
  shell::state().formChiamante = "TabelleGen";
  mostra("TabBanche");
  auto* g = griglia("TabBanche");
  EXPECT_EQ(codici(g, 1), QStringList({"2", "4", "1"}));
  EXPECT_EQ(v("SELECT group_concat(codBanca || ':' || seque) FROM (SELECT * FROM Banche ORDER BY codBanca)").toString(),
            "1:30,2:10,4:20");
  EXPECT_EQ(testo("TabBanche", "nure"), "Record in tabella n.ro  3");
  prompter->expectMsgBox("Inserito nuovo record");
  scrivi("TabBanche", "txtAbi", "03069");
  memorizza("TabBanche", "descr", "Banca Tre ", "modifi");
  EXPECT_EQ(codici(g, 1), QStringList({"2", "4", "1", "3"}));
  EXPECT_EQ(g->TextMatrix(4, 3), "03069");
  // A click loads a bank for modification.
  clickCell(g, 2, 2);
  EXPECT_EQ(testo("TabBanche", "codBanca"), "4");
  EXPECT_TRUE(c<QRadioButton>("TabBanche", "inmod_2")->isChecked());
  prompter->expectMsgBox("Eseguita modifica");
  memorizza("TabBanche", "descr", "Banca Quarta", "modifi");
  EXPECT_EQ(v("SELECT Descr FROM Banche WHERE codBanca = 4").toString(), "Banca Quarta");
  EXPECT_TRUE(c<QRadioButton>("TabBanche", "inmod_1")->isChecked());
  EXPECT_EQ(c<QLineEdit>("TabBanche", "descr")->maxLength(), 20);
  EXPECT_EQ(c<QLineEdit>("TabBanche", "txtAbi")->maxLength(), 5);
  premi("TabBanche", "SSCommand1");
  QCoreApplication::processEvents();
  EXPECT_TRUE(forms::loaded("TabelleGen"));
  EXPECT_EQ(prompter->pending(), 0);
}

TEST_F(Banche, DeletionChecks) {
  tre();
  ufficio().portafoglio({1, "Rossi Mario - Dossier", 1, 2, d(2010, 1, 1), 4});
  ufficio().portafoglio({2, "Bianchi - Conto", 1, 2, d(2010, 1, 1), 1});
  ufficio().portafoglio({3, "Verdi - Conto", 1, 2, d(2010, 1, 1), 1});
  mostra("TabBanche");
  auto* g = griglia("TabBanche");
  struct Caso {
    int riga;
    QString descr;
    QString rifiuto;  // empty: deleted
  } casi[] = {
      {2, "Banca Quattro", "Cancellazione non possibile! Banca presente per il portafoglio: Rossi Mario - Dossier"},
      {3, "Banca Uno", "Cancellazione non possibile. Banca presente in più portafogli!"},
      {1, "Banca Due", ""},
  };
  for (const Caso& k : casi) {
    prompter->expectMsgBox("Vuoi veramente cancellare: " + k.descr + "?", ui::vbYes);
    if (!k.rifiuto.isEmpty()) prompter->expectMsgBox(k.rifiuto);
    doubleClickCell(g, k.riga, 2);
    EXPECT_EQ(v("SELECT COUNT(*) FROM Banche WHERE Descr = ?", {k.descr}).toInt(), k.rifiuto.isEmpty() ? 0 : 1);
  }
  // A No keeps the bank.
  prompter->expectMsgBox("Vuoi veramente cancellare: Banca Quattro?", ui::vbNo);
  doubleClickCell(g, 1, 2);
  // A bank without a description is named by its code.
  principale().exec("UPDATE Banche SET Descr = '' WHERE codBanca = 4");
  premi("TabBanche", "ric");
  prompter->expectMsgBox("Vuoi veramente cancellare la banca con codice 4?", ui::vbNo);
  doubleClickCell(g, 1, 2);
  // The only bank left is never deleted, and no question is asked.
  principale().exec("DELETE FROM Banche WHERE codBanca <> 4");
  premi("TabBanche", "ric");
  prompter->expectMsgBox("Deve essere presente almeno una banca!\r\nCancellazione annullata!");
  doubleClickCell(g, 1, 2);
  EXPECT_EQ(v("SELECT COUNT(*) FROM Banche").toInt(), 1);
  // An empty list's blank row has nothing to delete, nor to name: nothing is asked.
  principale().exec("DELETE FROM Banche");
  premi("TabBanche", "ric");
  doubleClickCell(g, 1, 2);
  EXPECT_EQ(prompter->pending(), 0);
}

TEST_F(Banche, BusyFileKeepsTheTypedOrderPendingAndTheListAsItWas) {
  tre();
  mostra("TabBanche");
  auto* g = griglia("TabBanche");
  testsupport::currentCell(g, 1, 0);
  testsupport::typeInto(g, "\\35");
  db::setBusyTimeout(200);
  {
    testsupport::SecondaPostazione altra(shell::state().percorsoDbBrixo, "UPDATE Banche SET abi = abi");
    altra.tieni(1200);
    prompter->expectMsgBox(testsupport::Contains("Data base occupato da altro utente: operazione non eseguibile. errore n. 318"));
    lascia("TabBanche", "Grid1");
    EXPECT_EQ(prompter->pending(), 0);
    // A click on a bank empties the entry and puts the focus in "ABI": the list, left, tries its
    // pending order again. Then the modify: the same message, the list not read again.
    prompter->expectMsgBox(testsupport::Contains("Data base occupato da altro utente"));
    clickCell(g, 2, 2);
    ASSERT_EQ(testo("TabBanche", "codBanca"), "4");
    prompter->expectMsgBox(testsupport::Contains("Data base occupato da altro utente"));
    memorizza("TabBanche", "descr", "Altro nome", "modifi");
    altra.attendi();
  }
  EXPECT_EQ(v("SELECT seque FROM Banche WHERE codBanca = 2").toInt(), 10);
  EXPECT_EQ(v("SELECT Descr FROM Banche WHERE codBanca = 4").toString(), "Banca Quattro");
  // Still pending: stored at the next loss of the focus.
  lascia("TabBanche", "Grid1");
  EXPECT_EQ(v("SELECT seque FROM Banche WHERE codBanca = 2").toInt(), 35);
  EXPECT_EQ(prompter->pending(), 0);
}

TEST_F(Banche, ModalFromThePortfolioCardOnlyCloses) {
  tre();
  ufficio().portafoglio({1, "Rossi Mario - Dossier", 1, 2, d(2010, 1, 1), 4});
  forms::show("Portafo");
  mentreAperta("TabBanche", [](QWidget* w) {
    EXPECT_TRUE(w->isModal());
    EXPECT_EQ(shell::state().formChiamante, "Portafo");
    forms::call(w, "SSCommand1_Click");
  });
  forms::call(forms::loaded("Portafo"), "cmdBanche_Click");
  QCoreApplication::processEvents();
  EXPECT_FALSE(forms::loaded("TabelleGen"));
  EXPECT_EQ(shell::state().formChiamante, "");
}

// ---- product managers ----------------------------------------------------------------------------

TEST_F(Finestre, ManagersLockedRowsGapAndMessages) {
  prepara([](sample::Catalogo& cat) { cat.gestore(2, "Gestore Due"); });  // with 1 and 4
  forms::show("TabelleGen");
  forms::call(forms::loaded("TabelleGen"), "SSC_TabGestori_Click");
  ASSERT_TRUE(forms::loaded("TabGestori"));
  auto* g = griglia("TabGestori");
  auto* descr = c<QLineEdit>("TabGestori", "descr");
  auto* memorizzaBtn = c<QPushButton>("TabGestori", "modifi");
  EXPECT_EQ(codici(g, 0), QStringList({"1", "2", "4"}));
  EXPECT_EQ(colonna(g, 2), QStringList({"N", "N", "N"}));
  // A delivered manager: loaded, but locked.
  clickCell(g, 2, 1);
  EXPECT_EQ(testo("TabGestori", "codGestore"), "2");
  EXPECT_EQ(descr->text(), "Gestore Due");
  EXPECT_FALSE(descr->isEnabled());
  EXPECT_FALSE(memorizzaBtn->isEnabled());
  // A click in "Cod" changes nothing.
  clickCell(g, 1, 0);
  EXPECT_EQ(testo("TabGestori", "codGestore"), "2");
  // "Inserimento" empties and unlocks.
  c<QRadioButton>("TabGestori", "inmod_1")->click();
  EXPECT_TRUE(descr->isEnabled());
  EXPECT_EQ(descr->text(), "");
  prompter->expectMsgBox("Inserito nuovo record");
  memorizza("TabGestori", "descr", " Gestore mio ", "modifi");
  EXPECT_EQ(codici(g, 0), QStringList({"1", "2", "3", "4"}));
  EXPECT_EQ(g->TextMatrix(3, 2), "S");
  EXPECT_EQ(prodotti().scalar("SELECT descr || '/' || flagAgg FROM ProdottiGestori WHERE key = 3").toString(), "Gestore mio/1");
  // "Modifica" without a row loaded, once a name is typed.
  c<QRadioButton>("TabGestori", "inmod_2")->click();
  prompter->expectMsgBox("Manca IVA da modificare");
  memorizza("TabGestori", "descr", "X", "modifi");
  // A user's manager is renamed.
  clickCell(g, 3, 1);
  EXPECT_TRUE(descr->isEnabled());
  prompter->expectMsgBox("Eseguita modifica");
  memorizza("TabGestori", "descr", "Rinominato", "modifi");
  EXPECT_EQ(prodotti().scalar("SELECT descr FROM ProdottiGestori WHERE key = 3").toString(), "Rinominato");
  EXPECT_EQ(descr->maxLength(), 60);
  premi("TabGestori", "SSCommand1");
  QCoreApplication::processEvents();
  EXPECT_TRUE(forms::loaded("TabelleGen"));
  EXPECT_EQ(prompter->pending(), 0);
}

TEST_F(Finestre, ManagersAllCodesTaken) {
  prepara([](sample::Catalogo& cat) {
    for (int i = 1; i <= 150; ++i) cat.gestore(i, QString("G%1").arg(i));
  });
  mostra("TabGestori");
  prompter->expectMsgBox(QString::fromUtf8(products::kTuttiICodiciUsati));
  memorizza("TabGestori", "descr", "Troppi", "modifi");
  EXPECT_EQ(prodotti().scalar("SELECT COUNT(*) FROM ProdottiGestori").toInt(), 150);
}

}  // namespace
