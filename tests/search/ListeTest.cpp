// The personal lists: saving, the products from the picker, the order typed, removal and
// deletion, and the mends of the list writes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include "engine/State.h"
#include "products/search/ListePersonali.h"
#include "tests/search/Fixture.h"

using namespace searchtest;
using testsupport::control;

namespace {

struct Liste : Ricerca {
  QWidget* lp() { return forms::show("ListePersonali"); }
  grid::FlexGrid* master() { return control<grid::FlexGrid>(lp(), "gridListeMaster"); }
  grid::FlexGrid* dettaglio() { return control<grid::FlexGrid>(lp(), "gridListeDetail"); }
  void clic(const char* b) { testsupport::control<QAbstractButton>(lp(), b)->click(); }
  // "Aggiungi da Ricerca Prod." with the picker answering: the product of `chiave` picked, or
  // nothing (0) when the picker is closed.
  void aggiungi(qint64 chiave) {
    QTimer::singleShot(0, [chiave] {
      QWidget* f = forms::loaded("Fondi");
      if (chiave == 0) {
        forms::call(f, "SS_Rientra_Click");
        return;
      }
      forms::setControlText(f, "txtRicerca", "KEY=" + QString::number(chiave));
      forms::call(f, "SSC_Ricerca_Click");
      testsupport::clickCell(control<grid::FlexGrid>(f, "gridFondi"), 1, 3);  // every column picks here
    });
    clic("SSC_AggGrigliaProdotto");
  }
  QStringList righe(grid::FlexGrid* g, int col) {
    QStringList out;
    for (int r = 1; r < g->Rows(); ++r) out << g->TextMatrix(r, col);
    return out;
  }
  QStringList memorizzati(qint64 k) {
    QStringList out;
    for (const auto& e : products::elementi(k)) out << QString("%1:%2").arg(e.key).arg(e.seq);
    return out;
  }
  void tipo(int indice) {
    auto* cb = control<QComboBox>(lp(), "cbTipoProd");
    cb->setCurrentIndex(indice);
    emit cb->activated(indice);
  }
};

TEST_F(Liste, SaveNewListsWithProductsFromThePicker) {
  EXPECT_EQ(forms::controlText(lp(), "lbContListaPers"), "Nessun Indice personale presenti in archivio");
  EXPECT_EQ(forms::controlText(lp(), "fraInfo"), "Inserimento Indice Personale");
  tipo(1);
  aggiungi(103);
  aggiungi(106);
  EXPECT_EQ(righe(dettaglio(), 0), QStringList({"103", "106"}));
  EXPECT_EQ(righe(dettaglio(), 1), QStringList({"10", "20"}));
  EXPECT_EQ(righe(dettaglio(), 3), QStringList({"BOND FIX 2030", "BTP FIX BOND"}));
  EXPECT_EQ(engine::state().codProdCorrente, 0);
  EXPECT_EQ(shell::state().formChiamante, "");
  // Refusals: a duplicate (whatever its type), a product of the other type, nothing picked.
  prompter->expectMsgBox(QString::fromUtf8("Prodotto già presente in griglia!"));
  aggiungi(103);
  prompter->expectMsgBox(QString::fromUtf8("Il tipo di prodotto non è compatibile con quello indicato!"));
  aggiungi(101);
  prompter->expectMsgBox("Non hai selezionato nessun prodotto!");
  aggiungi(0);
  EXPECT_EQ(righe(dettaglio(), 0).size(), 2);
  // Blank name, then saved trimmed: the first list gets key 1.
  prompter->expectMsgBox("Nessuna Denominazione indice inserita!");
  forms::setControlText(lp(), "txtDenominazione", "   ");
  clic("SSC_InseriModifi");
  forms::setControlText(lp(), "txtDenominazione", "  Bond euro ");
  prompter->expectMsgBox("Memorizzazione completata!");
  clic("SSC_InseriModifi");
  EXPECT_EQ(principale().scalar("SELECT denominazione FROM ListePersonaliMaster WHERE key = 1").toString(), "Bond euro");
  EXPECT_EQ(memorizzati(1), QStringList({"103:10", "106:20"}));
  EXPECT_EQ(righe(master(), 2), QStringList({"Bond euro"}));
  EXPECT_EQ(righe(master(), 3), QStringList({"Redd. Fisso"}));
  EXPECT_EQ(forms::controlText(lp(), "lbContListaPers"), "Presenti in archivio nr. 1 indici personali");
  // A new list without "P" starts at row 1; without products it is refused.
  prompter->expectMsgBox("Ci deve essere almeno un elemento associato!");
  forms::setControlText(lp(), "txtDenominazione", "Fondi");
  clic("SSC_InseriModifi");
  tipo(0);
  aggiungi(101);
  EXPECT_EQ(righe(dettaglio(), 1), QStringList({"10"}));
  prompter->expectMsgBox("Memorizzazione completata!");
  clic("SSC_InseriModifi");
  EXPECT_EQ(memorizzati(2), QStringList({"101:10"}));
  EXPECT_EQ(righe(master(), 2), QStringList({"Bond euro", "Fondi"}));
}

TEST_F(Liste, SequenceTypedReordersTheProducts) {
  sample::listaPersonale(shell::cnDbBrixo, 1, "Bond", 1, {103, 106});
  testsupport::clickCell(master(), 1, 2);
  EXPECT_EQ(forms::controlText(lp(), "SSC_InseriModifi"), "Modifica ");
  EXPECT_EQ(forms::controlText(lp(), "fraInfo"), "Modifica \"Bond\"");
  EXPECT_FALSE(control<QComboBox>(lp(), "cbTipoProd")->isEnabled());
  testsupport::clickCell(dettaglio(), 2, 3);
  testsupport::typeInto(dettaglio(), "5");
  EXPECT_EQ(dettaglio()->TextMatrix(2, 1), "205");
  testsupport::typeInto(dettaglio(), "\\5");
  EXPECT_EQ(dettaglio()->TextMatrix(2, 1), "5");
  prompter->expectMsgBox("Memorizzazione completata!");
  clic("SSC_InseriModifi");
  EXPECT_EQ(memorizzati(1), QStringList({"106:10", "103:20"}));
}

TEST_F(Liste, TypeChangeOfANewListWithProducts) {
  aggiungi(101);
  const QString domanda = QString::fromUtf8(
      "Attenzione! Hai selezionato un tipo di prodotti non compatibile con quelli selezionati in griglia dettaglio!\r"
      "Pertanto la griglia del dettaglio sarà azzerata! Vuoi comunque procedere?");
  prompter->expectMsgBox(domanda, ui::vbNo);
  tipo(1);
  EXPECT_EQ(control<QComboBox>(lp(), "cbTipoProd")->currentIndex(), 0);
  EXPECT_EQ(righe(dettaglio(), 0), QStringList({"101"}));
  prompter->expectMsgBox(domanda, ui::vbYes);
  tipo(1);
  EXPECT_EQ(righe(dettaglio(), 0), QStringList({""}));
  aggiungi(103);
  EXPECT_EQ(righe(dettaglio(), 1), QStringList({"10"}));
}

TEST_F(Liste, RemovingAProductKeepsOneStoredProduct) {
  sample::listaPersonale(shell::cnDbBrixo, 1, "Bond", 1, {103});
  testsupport::clickCell(master(), 1, 2);
  // An appended product does not count: the last stored product stays (mend).
  aggiungi(106);
  prompter->expectMsgBox("Ci deve essere almeno un elemento associato!");
  testsupport::doubleClickCell(dettaglio(), 1, 3);
  EXPECT_EQ(memorizzati(1), QStringList({"103:10"}));
  // With two stored products the removal renumbers and stores the name now in the box.
  prompter->expectMsgBox("Memorizzazione completata!");
  clic("SSC_InseriModifi");
  testsupport::clickCell(master(), 1, 2);
  forms::setControlText(lp(), "txtDenominazione", "Bond nuovi");
  prompter->expectMsgBox("Vuoi veramente cancellare l'elemento \"BOND FIX 2030\" dalla lista personale?", ui::vbYes);
  testsupport::doubleClickCell(dettaglio(), 1, 3);
  EXPECT_EQ(memorizzati(1), QStringList({"106:10"}));
  EXPECT_EQ(principale().scalar("SELECT denominazione FROM ListePersonaliMaster WHERE key = 1").toString(), "Bond nuovi");
  EXPECT_EQ(righe(dettaglio(), 0), QStringList({"106"}));
}

TEST_F(Liste, DeletingAListAndTheQuestionOfPendingChanges) {
  sample::listaPersonale(shell::cnDbBrixo, 1, "Prima", 0, {101});
  sample::listaPersonale(shell::cnDbBrixo, 2, "Seconda", 0, {102});
  testsupport::clickCell(master(), 1, 2);
  aggiungi(107);
  // No to the question: the edit area keeps the first list, and the double click on the second
  // deletes nothing (mend).
  const QString domanda =
      "Attenzione! Lista modificata!\rVuoi comunque procedere? (se continui perderai tutte le modifiche fatte) ";
  prompter->expectMsgBox(domanda, ui::vbNo);
  testsupport::doubleClickCell(master(), 2, 2);
  EXPECT_EQ(forms::controlText(lp(), "codListaMaster"), "1");
  EXPECT_EQ(products::liste().size(), 2u);
  EXPECT_EQ(righe(dettaglio(), 0), QStringList({"101", "107"}));
  // Yes: the clicked list is loaded, then deleted with its products.
  prompter->expectMsgBox(domanda, ui::vbYes);
  prompter->expectMsgBox("Vuoi veramente cancellare la lista personale \"Seconda\"?", ui::vbYes);
  testsupport::doubleClickCell(master(), 2, 2);
  EXPECT_EQ(products::liste().size(), 1u);
  EXPECT_EQ(principale().scalar("SELECT count(*) FROM ListePersonaliDetail WHERE keyMaster = 2").toInt(), 0);
  EXPECT_EQ(forms::controlText(lp(), "codListaMaster"), "0");
  EXPECT_EQ(righe(dettaglio(), 0), QStringList({""}));
  // The next new list takes the freed highest key again.
  EXPECT_EQ(products::inserisciLista("Terza", 0, {{101, 10}}), 2);
}

TEST_F(Liste, AFailedRewriteLosesNoProduct) {
  sample::listaPersonale(shell::cnDbBrixo, 1, "Bond", 1, {103, 106});
  principale().exec(
      "CREATE TRIGGER rifiuta BEFORE INSERT ON ListePersonaliDetail WHEN NEW.key = 101 "
      "BEGIN SELECT RAISE(ABORT, 'rifiutato'); END");
  EXPECT_THROW(products::aggiornaLista(1, "Nuovo", {{103, 10}, {101, 20}}), db::Error);
  EXPECT_EQ(memorizzati(1), QStringList({"103:10", "106:20"}));
  EXPECT_EQ(principale().scalar("SELECT denominazione FROM ListePersonaliMaster").toString(), "Bond");
  EXPECT_THROW(products::inserisciLista("Altra", 0, {{101, 10}}), db::Error);
  EXPECT_EQ(products::liste().size(), 1u);
  // "Lista/Rin." from the window: the message of the failure, and the list as it was.
  testsupport::clickCell(master(), 1, 2);
  principale().exec("DROP TRIGGER rifiuta");
  principale().exec(
      "CREATE TRIGGER rifiuta BEFORE INSERT ON ListePersonaliDetail WHEN NEW.key = 106 "
      "BEGIN SELECT RAISE(ABORT, 'rifiutato'); END");
  prompter->expectMsgBox(testsupport::Contains(""));
  clic("SSC_ListaRin");
  EXPECT_EQ(memorizzati(1), QStringList({"103:10", "106:20"}));
}

TEST_F(Liste, ScreeningFormsAppendByName) {
  QWidget* w = lp();
  EXPECT_TRUE(forms::call(w, "controllaDetail", {qint64(101), QString("P")}).toBool());
  forms::setControlText(w, "codListaDetail", "101");
  forms::call(w, "accodaProdotto", {qint64(101)});
  forms::setVariable(w, "fModifica", true);
  EXPECT_FALSE(forms::call(w, "controllaDetail", {qint64(101), QString("P")}).toBool());
  EXPECT_EQ(righe(dettaglio(), 3), QStringList({"FONDO AZIONARIO EUROPA"}));
  // Leaving with pending changes asks first; No keeps the window.
  prompter->expectMsgBox(testsupport::Contains("Lista modificata!"), ui::vbNo);
  clic("SSC_Esci");
  EXPECT_NE(forms::loaded("ListePersonali"), nullptr);
}

}  // namespace

namespace {

// Not run by ctest: the personal lists opened from the hub, a list with its products, for a
// screenshot.
TEST_F(Liste, DISABLED_Vetrina) {
  sample::listaPersonale(shell::cnDbBrixo, 1, "Bond euro", 1, {103, 106});
  sample::listaPersonale(shell::cnDbBrixo, 2, "Fondi azionari", 0, {101, 102, 107, 108});
  forms::call(hub(), "SSCommand10_Click");
  QWidget* w = forms::loaded("ListePersonali");
  ASSERT_TRUE(w && w->isVisible());
  testsupport::clickCell(master(), 2, 2);
  vetrina();
}

}  // namespace
