// The synonyms of the imports: those of the maker's table for an imported title (the prefix
// rule and the pick), and the user's own table with its list, deletion, sort and popup.
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>

#include "products/catalogue/Sinonimi.h"
#include "shell/Databases.h"
#include "shell/Oggi.h"
#include "tests/catalogue/Fixture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace catalogotest;

namespace {

// Two separate sources are prepared here: converti fills the CONVERTI table in its own database,
// read by ListProdF, and mio fills the user's myConverti in the main one, read by TabMyConverti.
struct Sinonimi : CatalogoTest {
  // The ISIN is built from the key, padded to ten digits: 101 gives IT0000000101. Rows are
  // numbered from 1 in the order given.
  void converti(std::initializer_list<std::pair<qint64, QString>> righe) {
    ASSERT_TRUE(shell::apriConverti());
    int nr = 0;
    for (const auto& [key, titolo] : righe)
      db::Connection(shell::cnConverti)
          .exec("INSERT INTO CONVERTI (nr, isin, keyProd, Valuta, Titolo, TitoloBrixo) VALUES (?, ?, ?, 'EUR', ?, ?)",
                {++nr, QString("IT%1").arg(key, 10, 10, QChar('0')), key, titolo, "Brixo " + titolo});
  }
  // The import's calling order: the title written, the list filled, shown only with rows.
  static bool chiamaDallImport(const QString& titolo) {
    // Listaban works on the title already in the box, so the texts are written first. It returns
    // whether any synonym was found; when none was, the form is unloaded without ever being shown.
    QWidget* w = forms::load("ListProdF");
    forms::setControlText(w, "txtTitoloF", titolo.trimmed());
    forms::setControlText(w, "lbDenominazioneDBBrixo", "Prodotto selezionato: \"" + titolo.trimmed() + "\"");
    if (!forms::call(w, "Listaban").toBool()) {
      forms::unload("ListProdF");
      return false;
    }
    return true;
  }
  void mio(qint64 key, const QString& titolo) { ufficio().sinonimo(key, titolo); }
};

// The title is trimmed before the cut: "  ABCDEFGH   " counts as 8 characters and leaves nothing,
// 9 leave one, 20 leave 12. Titles shorter than 8 give an empty prefix and not an error.
TEST(PrefissoTitolo, TheTitleLessItsLast8Characters) {
  const std::pair<QString, QString> casi[] = {{"ABCDEFGH", ""},
                                              {"  ABCDEFGH   ", ""},
                                              {"ABCDEFGHI", "A"},
                                              {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKL"},
                                              {"", ""}};
  for (const auto& [titolo, prefisso] : casi) EXPECT_EQ(products::prefissoTitolo(titolo), prefisso) << titolo.toStdString();
}

TEST_F(Sinonimi, PrefixRuleOnCONVERTI) {
  prepara();
  // Key 104 has a real "%" in its title, to tell a literal comparison from a pattern. As a
  // pattern, the prefix "ABC%" would also bring in 101 and 102, and "A_C%" would match where
  // nothing should.
  converti({{101, "ABCDEFGHIJKL FONDO"}, {102, "abcdefghijkl altra classe"}, {103, "AXYZ"}, {104, "ABC%EFGH"},
            {105, "ZZZ"}});
  struct Caso {
    QString titolo;
    QList<qint64> chiavi;
  } casi[] = {{"FONDO A", {101, 102, 103, 104, 105}},           // 8 or fewer: every row
              {"  AXXXXXXXX ", {101, 102, 103, 104}},           // 9 after trimming: "A"
              {"ABCDEFGHIJKL-1234567", {101, 102}},             // 20: the first 12, case ignored
              {"ABC%12345678", {104}},                          // "%" is a plain character
              {"A_C%12345678", {}},                             // so is "_"
              {"QQQ123456789", {}}};
  // The keys are sorted before the comparison, so this test fixes which rows are found and not
  // their order.
  for (const Caso& k : casi) {
    QList<qint64> trovate;
    for (const auto& s : products::sinonimiDelTitolo(k.titolo)) trovate << s.keyProd;
    std::sort(trovate.begin(), trovate.end());
    EXPECT_EQ(trovate, k.chiavi) << k.titolo.toStdString();
  }
}

TEST_F(Sinonimi, ListProdFShownOnlyWithSynonymsAndPick) {
  prepara();
  converti({{101, "FONDO ALFA CLASSE A"}, {102, "FONDO ALFA CLASSE B"}, {109, "FONDO ALFA CLASSE C"}});
  shell::ShellState& s = shell::state();
  // A mark left in the shared state: if the search alone touched the choice, 77 would be gone.
  s.codProdScelto = "77";
  EXPECT_FALSE(chiamaDallImport("NESSUNO COME QUESTO"));
  EXPECT_FALSE(forms::loaded("ListProdF"));
  EXPECT_EQ(s.codProdScelto, "77");  // never shown, nothing picked

  // Trimmed, the title has 19 characters, so the prefix is its first 11, "FONDO ALFA " with the
  // space. All three rows begin with it, although none has class Z.
  ASSERT_TRUE(chiamaDallImport(" FONDO ALFA CLASSE Z "));
  forms::show("ListProdF");  // shown modally by the import
  EXPECT_EQ(testo("ListProdF", "lblCont"), "Sinonimi trovati nr.3");
  auto* g = griglia("ListProdF");
  EXPECT_EQ(colonna(g, 0), QStringList({"1", "2", "3"}));
  // A row picks and closes.
  testsupport::clickCell(g, 2, 3);
  // Lets the window finish closing before the test asks whether it is still loaded.
  QCoreApplication::processEvents();
  EXPECT_FALSE(forms::loaded("ListProdF"));
  // The second row is key 102. Key, title, ISIN and currency are handed over together through the
  // shared state, taken from the CONVERTI row.
  EXPECT_EQ(s.codProdScelto, "102");
  EXPECT_EQ(s.descrProdScelto, "FONDO ALFA CLASSE B");
  EXPECT_EQ(s.isinProdScelto, "IT0000000102");
  EXPECT_EQ(s.valutaProdScelto, "EUR");
  // "Rientra" leaves the pick as it was.
  s.codProdScelto.clear();
  ASSERT_TRUE(chiamaDallImport("FONDO ALFA CLASSE Z"));
  forms::show("ListProdF");
  premi("ListProdF", "cmannu");
  EXPECT_EQ(s.codProdScelto, "");
}

TEST_F(Sinonimi, UserSynonymsListDeleteAndSort) {
  // Dated the day before the program's current date, so it is the latest value whenever the test
  // runs.
  prepara([](sample::Catalogo& cat) { cat.valore(101, shell::oggi().addDays(-1), 12.5); });
  mio(101, "FONDO AZ EUROPA");
  mio(109, "ALTRO TITOLO");
  mio(101, "FONDO AZ EUROPA");  // the same title twice
  mio(2999999, "SCONOSCIUTO");
  mostra("TabMyConverti");
  auto* g = griglia("TabMyConverti", "gridprodo");
  EXPECT_EQ(g->Rows(), 2);  // empty until "Avvia"
  EXPECT_EQ(g->TextMatrix(1, 0), "");
  EXPECT_EQ(testo("TabMyConverti", "lbprod"), "");
  premi("TabMyConverti", "SSC_Aggiorna");
  ASSERT_EQ(g->Rows(), 6);  // the product of repurchase agreements, installed, and the four
  EXPECT_EQ(testo("TabMyConverti", "lbprod"), "Nr. 5 Prodotti trovati in archivio");
  // The column list leaves out the heading, so its index 0 is grid row 1. The same + 1 serves the
  // other searches in this test.
  const int fondo = colonna(g, 3).indexOf("FONDO AZ EUROPA") + 1;
  EXPECT_EQ(g->TextMatrix(fondo, 2), "IT0000000101");
  EXPECT_EQ(g->TextMatrix(fondo, 4), "Fondo Azionario Europa");
  EXPECT_EQ(g->TextMatrix(fondo, 5), "Non definito");
  EXPECT_EQ(g->TextMatrix(fondo, 6), "12,5");
  const int ignoto = colonna(g, 3).indexOf("SCONOSCIUTO") + 1;
  // Key 2999999 matches no product. The synonym is still listed, with a blank ISIN and value 0, so
  // that the user can find it and delete it.
  EXPECT_EQ(g->TextMatrix(ignoto, 2), "");
  EXPECT_EQ(g->TextMatrix(ignoto, 6), "0");

  // Sort on a heading: ascending, then descending, then ascending again, "Nr." renumbered.
  const auto testata = [g] { emit g->horizontalHeader()->sectionDoubleClicked(3); };
  testata();
  EXPECT_EQ(g->TextMatrix(1, 3), "ALTRO TITOLO");
  testata();
  EXPECT_EQ(g->TextMatrix(1, 3), "SCONOSCIUTO");
  // The numbers belong to the positions, not to the titles, and are written again after each sort.
  EXPECT_EQ(colonna(g, 0), QStringList({"1", "2", "3", "4", "5"}));
  testata();
  EXPECT_EQ(g->TextMatrix(1, 3), "ALTRO TITOLO");

  // A No at either question deletes nothing; two Yes delete every row of the title.
  const int r = colonna(g, 3).indexOf("FONDO AZ EUROPA") + 1;
  const QString resto = "\"FONDO AZ EUROPA\"?\r\n(ricorda che NON sarà cancellato NESSUN movimento già eventualmente memorizzato)";
  prompter->expectMsgBox("Vuoi cancellare il prodotto " + resto, ui::vbNo);
  testsupport::doubleClickCell(g, r, 3);
  prompter->expectMsgBox("Vuoi cancellare il prodotto " + resto, ui::vbYes)
      .expectMsgBox("Vuoi VERAMENTE cancellare il prodotto " + resto, ui::vbNo);
  testsupport::doubleClickCell(g, r, 3);
  // Both rows with this title are still there after a No to the first question and after a No to
  // the second.
  EXPECT_EQ(valore("SELECT COUNT(*) FROM myConverti WHERE TitoloF = ?", {"FONDO AZ EUROPA"}).toInt(), 2);
  prompter->expectMsgBox("Vuoi cancellare il prodotto " + resto, ui::vbYes)
      .expectMsgBox("Vuoi VERAMENTE cancellare il prodotto " + resto, ui::vbYes);
  testsupport::doubleClickCell(g, r, 3);
  // Deletion goes by title and not by row: of five rows the two with the same title disappear,
  // which leaves 3, or 4 grid rows with the heading.
  EXPECT_EQ(valore("SELECT COUNT(*) FROM myConverti").toInt(), 3);
  EXPECT_EQ(g->Rows(), 4);
  EXPECT_EQ(prompter->pending(), 0);
}

TEST_F(Sinonimi, PopupOfARowAndItsButtons) {
  // The date is fixed before the data is prepared, so that the popup's closing date, 01/03/2027,
  // can be compared as plain text.
  shell::impostaOggi(d(2027, 3, 1));
  prepara([](sample::Catalogo& cat) { cat.valore(101, d(2027, 2, 28), 12.5); });
  // Removes the synonym that comes with the installed database, so rows 1 and 2 are the two added
  // below.
  principale().exec("DELETE FROM myConverti");
  mio(101, "FONDO AZ EUROPA");
  mio(2999999, "SCONOSCIUTO");
  mostra("TabMyConverti");
  QWidget* f = forms::loaded("TabMyConverti");
  auto* g = griglia("TabMyConverti", "gridprodo");
  // The empty list: the right button and the double click do nothing.
  forms::call(f, "gridprodo_MouseDown", {1});
  // With no list loaded, row 1 is just the blank row. It must open no popup and ask no deletion
  // question.
  testsupport::doubleClickCell(g, 1, 3);
  EXPECT_FALSE(forms::loaded("TabMyConvertiPOPUP"));
  premi("TabMyConverti", "SSC_Aggiorna");
  forms::call(f, "gridprodo_MouseDown", {0});  // the heading: nothing
  EXPECT_FALSE(forms::loaded("TabMyConvertiPOPUP"));

  // The handler receives the grid row. Row 2 is the title whose key has no product, so the popup
  // must cope with a missing ISIN.
  forms::call(f, "gridprodo_MouseDown", {2});
  QWidget* p = forms::loaded("TabMyConvertiPOPUP");
  ASSERT_TRUE(p);
  EXPECT_EQ(forms::controlText(p, "txtCodIsin"), "ISIN non presente");
  EXPECT_EQ(shell::state().codProdScelto, "2999999");
  EXPECT_EQ(c<QGroupBox>("TabMyConverti", "fraProdotti")->title(), "Prodotto selezionato: \"SCONOSCIUTO\"");

  // Called again with the popup still open: the same window is refilled, which is why p stays
  // valid.
  forms::call(f, "gridprodo_MouseDown", {1});
  EXPECT_EQ(forms::controlText(p, "txtCodProd"), "101");
  EXPECT_EQ(forms::controlText(p, "txtIsin"), "IT0000000101");
  EXPECT_EQ(forms::controlText(p, "txtDescrGestore"), "Fondo Azionario Europa");
  EXPECT_EQ(forms::controlText(p, "txtCodStato"), "1");
  EXPECT_EQ(forms::controlText(p, "txtDataFine"), "01/03/2027");
  // Whatever the button's name suggests, it copies the ISIN to the clipboard, and unlike the
  // buttons tested next it leaves the popup open.
  premi("TabMyConvertiPOPUP", "cmdPulisciData");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "IT0000000101");
  EXPECT_TRUE(forms::loaded("TabMyConvertiPOPUP"));
  // The manual values in product mode, and the popup gone.
  shell::state().formChiamante.clear();
  premi("TabMyConvertiPOPUP", "cmdInsValoriMan");
  // The popup goes away through the event queue, so the events are processed before the check.
  QCoreApplication::processEvents();
  EXPECT_FALSE(forms::loaded("TabMyConvertiPOPUP"));
  ASSERT_TRUE(forms::loaded("tabValoriUnitari"));
  EXPECT_EQ(testo("tabValoriUnitari", "txtCodProd"), "101");
  EXPECT_EQ(testo("tabValoriUnitari", "lbDescrValore"), "Valore in EUR");
  forms::unload("tabValoriUnitari");
  // The value card of a product with values.
  forms::call(f, "gridprodo_MouseDown", {1});
  // The previous button closed the popup, so the right button had to open it again for this one.
  premi("TabMyConvertiPOPUP", "cmdValoriProdotti");
  QCoreApplication::processEvents();
  EXPECT_TRUE(forms::loaded("valoriProdotti"));
  forms::unload("valoriProdotti");
  // The repurchase agreements have no value card.
  ufficio().sinonimo(3000000, "PRONTI CONTRO TERMINE EUR");
  // The synonym was added directly to the table, so the list is filled again; the new title then
  // stands in row 3.
  premi("TabMyConverti", "SSC_Aggiorna");
  forms::call(f, "gridprodo_MouseDown", {3});
  prompter->expectMsgBox("Non esistono valori per il prodotto selezionato!");
  premi("TabMyConvertiPOPUP", "cmdValoriProdotti");
  QCoreApplication::processEvents();
  EXPECT_FALSE(forms::loaded("valoriProdotti"));
  // "Esci" only closes.
  forms::call(f, "gridprodo_MouseDown", {1});
  premi("TabMyConvertiPOPUP", "cmdEsci");
  QCoreApplication::processEvents();
  EXPECT_FALSE(forms::loaded("TabMyConvertiPOPUP"));
  // Every scripted question must have been asked; one left over would mean that a message did not
  // appear.
  EXPECT_EQ(prompter->pending(), 0);
}

}  // namespace
