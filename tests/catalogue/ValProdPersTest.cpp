// The manual values of one product: the list, insert (a taken date refused), change, deletion,
// the value's precision, and the date kept for the next opening from the personal products.
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

#include "products/catalogue/ValoriManuali.h"
#include "shell/Oggi.h"
#include "tests/catalogue/Fixture.h"

using namespace catalogotest;

namespace {

const char* kVal = "TabValProdPers";

struct Valori : CatalogoTest {
  void SetUp() override {
    prepara();
    ufficio().prodottoPersonale({3000001, "Polizza Serena", "IT0000300001", "USD", 3, 4, 7, 0});
  }
  // The window opened on a product as the personal products editor opens it, not modal.
  static void apri(qint64 key = 3000001) {
    QWidget* w = forms::load(kVal);
    forms::setControlText(w, "codProdPers", QString::number(key));
    forms::setControlText(w, "fradati", "Polizza Serena - USD");
    forms::setControlText(w, "lbDescrValuta", "Valore in USD");
    forms::call(w, "impostaIsin", {"IT0000300001"});
    mostra(kVal);
  }
  static grid::FlexGrid* lista() { return griglia(kVal); }
  void memorizza(const QString& data, const QString& valore) {
    scrivi(kVal, "dtpData", data);
    scrivi(kVal, "txtValore", valore);
    premi(kVal, "modifi");
  }
  double valoreAl(const QDate& data) const {
    return valore("SELECT valore FROM ValoriProdPers WHERE key = 3000001 AND data = ?", {data}).toDouble();
  }
};

TEST_F(Valori, InsertKeepsTheFullPrecisionAndRefusesATakenDate) {
  shell::impostaOggi(d(2026, 3, 20));
  apri();
  EXPECT_EQ(lista()->Rows(), 2);
  EXPECT_EQ(lista()->TextMatrix(1, 2), "");
  memorizza("02/03/2026", "1,23456");
  EXPECT_DOUBLE_EQ(valoreAl(d(2026, 3, 2)), 1.23456);
  EXPECT_EQ(lista()->TextMatrix(1, 3), "1,2346");
  memorizza("15/01/2026", "1.234,5678");  // as copied from the list
  EXPECT_DOUBLE_EQ(valoreAl(d(2026, 1, 15)), 1234.5678);
  EXPECT_EQ(colonna(lista(), 2), QStringList({"02/03/2026", "15/01/2026"}));  // newest first
  EXPECT_EQ(colonna(lista(), 0), QStringList({"1", "2"}));
  prompter->expectMsgBox("Esiste già un valore alla data 02/03/2026!\r\nInserimento non possibile!");
  memorizza("02/03/2026", "9");
  EXPECT_EQ(prompter->lastStyle() & 0xF0, 0);
  EXPECT_DOUBLE_EQ(valoreAl(d(2026, 3, 2)), 1.23456);
  EXPECT_EQ(testo(kVal, "dtpData"), "20/03/2026");  // back to today
  EXPECT_EQ(testo(kVal, "txtValore"), "0,00");
  // A value of 0, or an emptied box, is refused.
  prompter->expectMsgBox("Inserire un valore!");
  memorizza("03/03/2026", "0");
  scrivi(kVal, "txtValore", "");
  lascia(kVal, "txtValore");
  EXPECT_EQ(testo(kVal, "txtValore"), "0,00");
  EXPECT_EQ(conta("ValoriProdPers", 3000001), 2);
}

// The window unloaded while a box it checks when left has the focus: the box, being destroyed
// with it, is not left, and nothing runs on the window gone.
TEST_F(Valori, UnloadedWithTheFocusInACheckedBox) {
  for (const char* casella : {"txtValore", "txtIsin"}) {
    SCOPED_TRACE(casella);
    apri();
    QWidget* w = forms::loaded(kVal);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    auto* box = c<QLineEdit>(kVal, casella);
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    box->clear();
    forms::unload(kVal);
    QCoreApplication::processEvents();
    EXPECT_FALSE(forms::loaded(kVal));
  }
}

TEST_F(Valori, AClickedRowIsChangedAsShownAndDeletedByDoubleClick) {
  ufficio().valoreManuale(3000001, d(2026, 3, 2), 1.23456);
  ufficio().valoreManuale(3000001, d(2026, 1, 15), 7);
  apri();
  testsupport::clickCell(lista(), 1, 3);
  EXPECT_TRUE(c<QRadioButton>(kVal, "inmod_2")->isChecked());
  EXPECT_FALSE(c<QDateEdit>(kVal, "dtpData")->isEnabled());
  EXPECT_EQ(testo(kVal, "txtValore"), "1,2346");
  premi(kVal, "modifi");  // saved as displayed: rounded to 4 decimals
  EXPECT_DOUBLE_EQ(valoreAl(d(2026, 3, 2)), 1.2346);
  EXPECT_TRUE(c<QRadioButton>(kVal, "inmod_1")->isChecked());
  // "Modifica" without a click changes the value of the date shown, when it has one.
  c<QRadioButton>(kVal, "inmod_2")->click();
  scrivi(kVal, "txtValore", "5");
  premi(kVal, "modifi");  // today has no value: nothing, no message
  EXPECT_EQ(conta("ValoriProdPers", 3000001), 2);
  // The question names the value double-clicked and its day.
  prompter->expectMsgBox("Vuoi veramente cancellare il valore 7,0000 alla data 15/01/2026?", ui::vbNo);
  testsupport::doubleClickCell(lista(), 2, 2);
  EXPECT_EQ(conta("ValoriProdPers", 3000001), 2);
  prompter->expectMsgBox("Vuoi veramente cancellare il valore 7,0000 alla data 15/01/2026?", ui::vbYes);
  testsupport::doubleClickCell(lista(), 2, 2);
  EXPECT_DOUBLE_EQ(valoreAl(d(2026, 1, 15)), 0);
  EXPECT_EQ(colonna(lista(), 2), QStringList({"02/03/2026"}));
}

TEST_F(Valori, TheKeptDateServesTheNextOpeningFromTheList) {
  shell::impostaOggi(d(2026, 5, 4));
  ufficio().valoreManuale(3000001, d(2026, 3, 2), 10);
  shell::state().formChiamante = "TabelleGen";
  mostra("TabProdottiPers");
  grid::FlexGrid* prodotti = griglia("TabProdottiPers");
  // First opening from the date column: today, not kept; "Conserva data" with a date, Rientro.
  mentreAperta(kVal, [](QWidget* w) {
    EXPECT_EQ(forms::controlText(w, "chkData"), "0");
    EXPECT_EQ(forms::controlText(w, "txtIsin"), "IT0000300001");
    EXPECT_EQ(forms::controlText(w, "lbDescrValuta"), "Valore in USD");
    forms::setControlText(w, "chkData", "1");
    forms::setControlText(w, "dtpData", "20/04/2026");
    forms::call(w, "SSCommand1_Click");
  });
  testsupport::clickCell(prodotti, 1, 9);
  EXPECT_EQ(testo("TabProdottiPers", "txtRicordaData"), "20/04/2026");
  mentreAperta(kVal, [](QWidget* w) {
    EXPECT_EQ(forms::controlText(w, "chkData"), "1");
    EXPECT_EQ(forms::controlText(w, "dtpData"), "20/04/2026");
  });
  testsupport::clickCell(prodotti, 1, 10);
  // "Ins. Valori" starts at today with the box clear.
  mentreAperta(kVal, [](QWidget* w) {
    EXPECT_EQ(forms::controlText(w, "chkData"), "0");
    EXPECT_EQ(forms::controlText(w, "dtpData"), "04/05/2026");
  });
  premi("TabProdottiPers", "SSC_ValPers");
}

TEST_F(Valori, ANewProductsValuesOpenWithoutItsIsin) {
  shell::state().formChiamante = "TabelleGen";
  mostra("TabProdottiPers");
  scrivi("TabProdottiPers", "txtISIN", "IT0000300009");
  scrivi("TabProdottiPers", "descr", "Nuova polizza");
  for (const char* codice : {"codTipo", "codGestore", "codCategoria"}) scrivi("TabProdottiPers", codice, "3");
  mentreAperta(kVal, [](QWidget* w) {
    EXPECT_EQ(forms::controlText(w, "codProdPers"), "3000002");
    EXPECT_EQ(forms::controlText(w, "txtIsin"), "");
    EXPECT_EQ(forms::controlText(w, "fradati"), "Nuova polizza - EUR");
  });
  prompter->expectMsgBox("Vuoi già inserire i valori per questo prodotto?", ui::vbYes)
      .expectMsgBox("Memorizzazione Prodotto personale completata.");
  premi("TabProdottiPers", "modifi");
}

}  // namespace
