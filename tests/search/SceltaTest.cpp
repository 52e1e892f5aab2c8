// The picker's protocol: what a click on a result does for each caller, the hand-back of the
// pick, and the pick lists of types, managers and categories.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTimer>

#include "engine/State.h"
#include "products/search/ListeScelta.h"
#include "tests/search/Fixture.h"

using namespace searchtest;
using testsupport::control;

namespace {

// What a click on a result may lead to. Scelta closes the picker and fills the shared state with
// the product. Niente leaves the picker open and the current product as it was. Scheda opens the
// product's card while the picker stays open, again without touching the current product.
enum class Esito { Scelta, Niente, Scheda };

TEST_F(Ricerca, ClickOnAResultActsByCallerAndColumn) {
  struct Caso {
    QString chiamante;
    Esito isin, descrizione;
  };
  // The first outcome holds for columns 2 and 3, the second for column 4. With "pac", for example,
  // a click in column 2 or 3 does nothing and one in column 4 hands the product back, while
  // "TabelleGen" has it the other way round: the card from columns 2 and 3, nothing from column 4.
  // The last row is a picker opened with no caller.
  const std::vector<Caso> casi = {
      {"ListePersonali", Esito::Scelta, Esito::Scelta},  {"pac", Esito::Niente, Esito::Scelta},
      {"MovProd", Esito::Niente, Esito::Scelta},         {"AssetAllocation", Esito::Niente, Esito::Scelta},
      {"IndiciPersonali", Esito::Niente, Esito::Scelta}, {"ScambioProdotti", Esito::Niente, Esito::Scelta},
      {"TabelleGen", Esito::Scheda, Esito::Niente},      {"ImportaAltri", Esito::Scheda, Esito::Scelta},
      {"", Esito::Scheda, Esito::Scelta},
  };
  for (const Caso& c : casi) {
    for (int colonna : {2, 3, 4}) {
      SCOPED_TRACE(c.chiamante.toStdString() + " column " + std::to_string(colonna));
      const Esito atteso = colonna == 4 ? c.descrizione : c.isin;
      // Each case needs a new picker and no card left from the case before. The forms go through
      // deferred deletion, so the posted deletions are delivered here by hand, and the card's
      // register is emptied after that.
      forms::unload("Fondi");
      forms::unload("valoriProdotti");
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      SchedaFinta::registro().clear();
      shell::ShellState& s = shell::state();
      s.codProdScelto.clear();
      // 55 is a key other than the 103 searched for, so a current product still at 55 after the
      // click shows that nothing was handed back.
      engine::state().codProdCorrente = 55;
      s.formChiamante = c.chiamante;
      scrivi("txtRicerca", "KEY=103");
      forms::call(picker(), "SSC_Ricerca_Click");
      forms::show("Fondi");
      testsupport::clickCell(griglia(), 1, colonna);
      // The test runs no event loop at this point, so a picker that closed itself in the click is
      // destroyed by this call. Asking for the loaded form comes after it.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      const bool chiuso = forms::loaded("Fondi") == nullptr;
      switch (atteso) {
        case Esito::Scelta:
          EXPECT_TRUE(chiuso);
          EXPECT_EQ(engine::state().codProdCorrente, 103);
          EXPECT_EQ(s.codProdScelto, "103");
          EXPECT_EQ(s.isinProdScelto, "IT0001234567");
          EXPECT_EQ(s.descrProdScelto, "BOND FIX 2030");
          EXPECT_EQ(s.valutaProdScelto, "EUR");
          EXPECT_EQ(s.flagRedditoFisso, 1);
          EXPECT_TRUE(SchedaFinta::registro().isEmpty());
          break;
        case Esito::Niente:
          EXPECT_FALSE(chiuso);
          EXPECT_EQ(engine::state().codProdCorrente, 55);
          EXPECT_TRUE(SchedaFinta::registro().isEmpty());
          break;
        case Esito::Scheda:
          EXPECT_FALSE(chiuso);
          EXPECT_EQ(engine::state().codProdCorrente, 55);
          // The comparison covers the order too: the card gets its values, variation and chart
          // before it is shown.
          EXPECT_EQ(SchedaFinta::registro(),
                    QStringList({"cercaValori 103 BOND FIX 2030", "Variazione10", "generaGrafico", "mostrata"}));
      }
    }
  }
}

TEST_F(Ricerca, ModalPickerOpensTheCardModallyAndReturnsThePick) {
  shell::state().formChiamante = "ImportaAltri";
  QWidget* f = picker();
  scrivi("txtRicerca", "IT0001234567");
  forms::call(f, "SSC_Ricerca_Click");
  // showModal does not return until the picker closes, so the clicks are queued first and run
  // inside its event loop. The second click waits for the first to return, which means the card
  // must have closed before the pick is made. The pick then closes the picker and lets showModal
  // return.
  QTimer::singleShot(0, [this] {
    testsupport::clickCell(griglia(), 1, 3);  // the card, modal over the picker
    testsupport::clickCell(griglia(), 1, 4);  // the pick
  });
  forms::showModal("Fondi");
  EXPECT_EQ(SchedaFinta::registro().last(), "mostrata modale");
  EXPECT_EQ(engine::state().codProdCorrente, 103);
  EXPECT_EQ(forms::loaded("Fondi"), nullptr);
  EXPECT_EQ(shell::state().formChiamante, "");
}

TEST_F(Ricerca, CardWithoutValuesAndThePseudoProduct) {
  shell::state().formChiamante = "TabelleGen";
  SchedaFinta::conValori().clear();
  scrivi("txtRicerca", "KEY=101");
  forms::call(picker(), "SSC_Ricerca_Click");
  // The message comes up during the click, so its expectation has to be in place before it.
  prompter->expectMsgBox("Non esistono valori per il prodotto selezionato!");
  testsupport::clickCell(griglia(), 1, 3);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(forms::loaded("valoriProdotti"), nullptr);
  // The repurchase agreement is handed back like any other key, and has no card.
  principale().exec("INSERT INTO Prodotti (key, descr, valuta, tipo) VALUES (3000000, 'PCT', 'EUR', 0)");
  premi("SS_Pulisci");
  scrivi("txtRicerca", "KEY=3000000");
  forms::call(picker(), "SSC_Ricerca_Click");
  // The clicks below go to row 1, so the search must have found this product and no other.
  ASSERT_EQ(chiavi(), QStringList({"3000000"}));
  prompter->expectMsgBox("Non esistono valori per il prodotto selezionato!");
  testsupport::clickCell(griglia(), 1, 2);
  // The caller changes while the same picker stays open. Column 4 does nothing for "TabelleGen"
  // but hands the product back for "pac", so the pick below also shows that the caller is looked
  // at when the click happens, not when the picker opens.
  shell::state().formChiamante = "pac";
  testsupport::clickCell(griglia(), 1, 4);
  EXPECT_EQ(engine::state().codProdCorrente, 3000000);
}

// Leaving without a pick depends on the caller. For "MovProd" the current product stays 101 and
// the caller's name is kept; for "TabelleGen" that form is loaded again and the name is cleared.
TEST_F(Ricerca, RientraHandsNothingBackAndBringsTheHubBack) {
  engine::state().codProdCorrente = 101;
  shell::state().formChiamante = "MovProd";
  forms::show("Fondi");
  premi("SS_Rientra");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(engine::state().codProdCorrente, 101);
  EXPECT_EQ(shell::state().formChiamante, "MovProd");  // kept for the movements form
  shell::state().formChiamante = "TabelleGen";
  forms::show("Fondi");
  premi("SS_Rientra");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_NE(forms::loaded("TabelleGen"), nullptr);
  EXPECT_EQ(shell::state().formChiamante, "");
}

// ---- pick lists ------------------------------------------------------------------------------

TEST_F(Ricerca, PickListsRestrictByTheOtherFilters) {
  using products::Elenco;
  struct Caso {
    Elenco elenco;
    QString tipo, gestore, categoria;
    std::vector<qint64> ammessi;
  };
  // An empty field puts no restriction, and filled ones combine. Manager 3 alone allows categories
  // 5 and 4; adding type 11 leaves 5. A pair without categories in common, such as type 1 with
  // manager 9, gives an empty set.
  const std::vector<Caso> casi = {
      {Elenco::Categoria, "", "", "", {1, 4, 5}},
      {Elenco::Categoria, "3", "", "", {4, 5}},
      {Elenco::Categoria, "", "3", "", {5, 4}},
      {Elenco::Categoria, "11", "3", "", {5}},
      {Elenco::Categoria, "1", "2", "", {4}},
      {Elenco::Categoria, "1", "9", "", {}},
      {Elenco::Tipo, "", "", "5", {3, 11}},
      {Elenco::Tipo, "", "3", "4", {1}},
      {Elenco::Gestore, "11", "", "", {2, 3}},
      {Elenco::Gestore, "3", "", "5", {2}},
  };
  for (const Caso& c : casi) {
    std::vector<qint64> set = products::insiemeAmmesso(c.elenco, c.tipo, c.gestore, c.categoria);
    // The vectors are compared element by element, so order counts: {4, 5} for type 3 but {5, 4}
    // for manager 3. With neither filter set the order is not part of the check, hence the sort.
    if (c.elenco == Elenco::Categoria && c.tipo.isEmpty() && c.gestore.isEmpty()) std::sort(set.begin(), set.end());
    EXPECT_EQ(set, c.ammessi) << c.tipo.toStdString() << "/" << c.gestore.toStdString() << "/" << c.categoria.toStdString();
  }
}

TEST_F(Ricerca, CategoryListFromThePicker) {
  // Empty filter text: every entry, n/n; "Obb" (3 characters) contains; "Az" begins.
  struct Caso {
    QString testo;
    QStringList voci;
    QString conteggio;
  };
  // The count gives entries shown over all entries, then the products in the entries shown. Here 6
  // under "Azionari" and 3 under "Obbligazionari" make the 9 of the full list, so "Non definita"
  // adds none. "bbl" occurs inside a description without beginning it.
  const std::vector<Caso> casi = {
      {"", {"Azionari", "Non definita", "Obbligazionari"}, "Categorie trovate nr.3/3 - Tot. Prod. trovati: 9"},
      {"bbl", {"Obbligazionari"}, "Categorie trovate nr.1/3 - Tot. Prod. trovati: 3"},
      {"Az", {"Azionari"}, "Categorie trovate nr.1/3 - Tot. Prod. trovati: 6"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.testo.toStdString());
    QStringList viste;
    QString conteggio;
    // The button below opens the list and returns when the list closes, so reading and closing it
    // are queued beforehand. The locals captured by reference are still alive then, as the press
    // ends within the same pass of the loop. Row 0 holds the headings.
    QTimer::singleShot(0, [&] {
      QWidget* l = forms::loaded("ListCategoria");
      auto* g = control<grid::FlexGrid>(l, "Grid1");
      for (int r = 1; r < g->Rows(); ++r) viste << g->TextMatrix(r, 2);
      conteggio = forms::controlText(l, "lblCont");
      forms::call(l, "cmannu_Click");
    });
    filtro(2, "");
    forms::setControlText(picker(), "txtCategoria", c.testo);
    premi("cmdRicCategoria");
    EXPECT_EQ(viste, c.voci);
    EXPECT_EQ(conteggio, c.conteggio);
    forms::unload("Fondi");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(Ricerca, ChoosingFromAPickListSetsTheFilter) {
  // Category key 1 ("Non definita") is handed back as the key picked, and the type list then
  // offers the types paired with it.
  sample::Ricerca(inst.programFolder()).tipoCat(3, 1);
  QTimer::singleShot(0, [] {
    QWidget* l = forms::loaded("ListCategoria");
    auto* g = control<grid::FlexGrid>(l, "Grid1");
    // The click relies on the position of the row, so the description is checked before row 2 is
    // chosen.
    ASSERT_EQ(g->TextMatrix(2, 2), "Non definita");
    testsupport::clickCell(g, 2, 2);
  });
  filtro(2, "");
  premi("cmdRicCategoria");
  EXPECT_EQ(shell::state().codCategoriaScelta, "1");
  EXPECT_EQ(etichetta("codCategoria"), "1");
  EXPECT_EQ(etichetta("txtCategoria"), "Non definita");
  QStringList tipi;
  QTimer::singleShot(0, [&tipi] {
    QWidget* l = forms::loaded("ListTipo");
    auto* g = control<grid::FlexGrid>(l, "Grid1");
    for (int r = 1; r < g->Rows(); ++r) tipi << g->TextMatrix(r, 2);
    forms::call(l, "cmannu_Click");
  });
  filtro(0, "");
  premi("cmdRicTipo");
  EXPECT_EQ(tipi, QStringList{"Fondi comuni"});
  // With the category gone, the type list is no longer cut down to the single type paired with it,
  // and "Azioni" is back in row 1.
  premi("cmdPulisciCategoria");
  QTimer::singleShot(0, [] {
    QWidget* l = forms::loaded("ListTipo");
    testsupport::clickCell(control<grid::FlexGrid>(l, "Grid1"), 1, 2);  // "Azioni", key 1
  });
  premi("cmdRicTipo");  // the type filter is open since the list above
  EXPECT_EQ(etichetta("codTipo"), "1");
  // With a type chosen its box takes no typing; "Rientra" keeps the earlier choice.
  EXPECT_TRUE(control<QLineEdit>(picker(), "txtTipo")->isReadOnly());
  QTimer::singleShot(0, [] { forms::call(forms::loaded("ListGestore"), "cmannu_Click"); });
  // An earlier choice of manager is put into the shared state by hand. Leaving the list without a
  // click must keep it, so the filter still shows key 3.
  shell::state().codGestoreScelto = "3";
  shell::state().descrGestoreScelto = "Gestore Beta";
  filtro(1, "");
  premi("cmdRicGestore");
  EXPECT_EQ(etichetta("codGestore"), "3");
}

TEST_F(Ricerca, PickListWithNothingToShow) {
  // A short text that begins no description: the list stays open and empty.
  QTimer::singleShot(0, [] { forms::call(forms::loaded("ListTipo"), "cmannu_Click"); });
  prompter->expectMsgBox("Non esistono Tipologie con iniziale ' Zz '");
  filtro(0, "");
  forms::setControlText(picker(), "txtTipo", "Zz");
  premi("cmdRicTipo");
  // A type without categories: the category list restricted to it warns and closes itself.
  prodotti().exec("DELETE FROM TipoCat WHERE keyTipo = 1");
  scrivi("codTipo", "1");
  // Nothing is queued to close the list this time: it closes itself after the warning, and the
  // press returns on its own.
  prompter->expectMsgBox("Nessuna Categoria Prodotto trovata!");
  filtro(2, "");
  premi("cmdRicCategoria");
  EXPECT_EQ(etichetta("codCategoria"), "");
}

}  // namespace
