// Manual values, TER and asset class of any product: the list mode from the hub, the product
// mode of the views, the value list of a period, the save that replaces, deletion, the TER and
// the asset class.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>

#include "engine/Riferimenti.h"
#include "products/catalogue/ValoriManuali.h"
#include "shell/Oggi.h"
#include "tests/catalogue/Fixture.h"

using namespace catalogotest;
using testsupport::Contains;

namespace {

const char* kVu = "tabValoriUnitari";

struct ValoriUnitari : CatalogoTest {
  void SetUp() override {
    prepara([](sample::Catalogo& cat) {
      cat.valore(101, d(2026, 3, 2), 10.0);
      cat.valore(101, d(2026, 3, 3), 10.5);
      cat.valore(101, d(2026, 3, 4), 10.75);
      cat.ter(101, 1.5);
    });
    ufficio().prodottoPersonale({3000001, "Polizza Serena", "", "EUR", 3, 4, 7, 0});
  }
  static QWidget* w() { return forms::loaded(kVu); }
  static QString t(const char* controllo) { return testo(kVu, controllo); }
  static void s(const char* controllo, const QString& v) { scrivi(kVu, controllo, v); }
  static grid::FlexGrid* valori() { return griglia(kVu, "flxValori"); }
  static grid::FlexGrid* prodotti() { return griglia(kVu, "Grid1"); }
  // From the hub: the list mode.
  static void apriDalHub() {
    shell::state().formChiamante = "TabelleGen";
    mostra(kVu);
  }
  // As a view opens it on one product.
  static void apriPerProdotto(qint64 key) {
    shell::state().formChiamante.clear();
    QWidget* f = forms::load(kVu);
    forms::setControlText(f, "txtCodProd", QString::number(key));
    forms::setControlText(f, "lbDescrValore", "Valore in EUR");
    mostra(kVu);
  }
  static void periodo(const QString& dal, const QString& al) {
    s("dtpDataDA", dal);
    s("dtpDataA", al);
  }
};

TEST(PeriodoValori, StartsOnTheFirstDayOfTheMonthThreeMonthsBack) {
  const std::pair<QDate, QDate> casi[] = {{d(2026, 12, 16), d(2026, 9, 1)},
                                          {d(2026, 5, 31), d(2026, 2, 1)},
                                          {d(2026, 1, 15), d(2025, 10, 1)},
                                          {d(2026, 3, 1), d(2025, 12, 1)}};
  for (const auto& [oggi, inizio] : casi) EXPECT_EQ(products::inizioPeriodoValori(oggi), inizio) << text::toDisplay(oggi).toStdString();
}

TEST_F(ValoriUnitari, TheListModeListsCatalogueProductsWithManualValuesOnly) {
  shell::impostaOggi(d(2026, 3, 20));
  apriDalHub();
  EXPECT_EQ(t("nure"), "Non ci sono prodotti utilizzati con valori!");
  EXPECT_EQ(prodotti()->Rows(), 2);
  EXPECT_EQ(t("dtpDataDA"), "01/12/2025");  // the first day of the month three months back
  EXPECT_EQ(t("dtpDataA"), "20/03/2026");
  ufficio().valoreManuale(101, d(2026, 3, 3), 10.25);
  ufficio().valoreManuale(101, d(2026, 3, 10), 10.6);
  ufficio().valoreManuale(3000001, d(2026, 3, 3), 100);
  forms::call(w(), "Form_Activate");
  EXPECT_EQ(t("nure"), "Prodotti utilizzati con almeno un valore manuale nr: 1");
  EXPECT_EQ(colonna(prodotti(), 3), QStringList({"Fondo Azionario Europa"}));
  EXPECT_EQ(prodotti()->TextMatrix(1, 2), "IT0000000101");
  EXPECT_EQ(prodotti()->TextMatrix(1, 4), "Fondi azionari");
  // Before a pick there is no product: "Avvia", "Memorizza TER" and "Quotaz. WEB".
  prompter->expectMsgBox("Nessun prodotto selezionato. Impossibile elaborare!");
  premi(kVu, "SSC_AvviaRic");
  premi(kVu, "SSC_MemorizzaTER");
  premi(kVu, "SSC_Quotazioni");
  EXPECT_FALSE(forms::loaded("ListaWEB"));
}

TEST_F(ValoriUnitari, APickLoadsTheTerTheClassAndTheValuesOfThePeriod) {
  ufficio().valoreManuale(101, d(2026, 2, 20), 9.9);   // before the period: left out
  ufficio().valoreManuale(101, d(2026, 3, 3), 10.25);  // replaces the automatic value
  ufficio().valoreManuale(101, d(2026, 3, 10), 10.6);  // after the end: listed
  principale().exec("INSERT INTO InfoProdotti (key, TER, codTipoCLI) VALUES (101, 0.8, 9)");
  apriDalHub();
  EXPECT_EQ(t("txtTERMan"), "Non definito");
  periodo("01/03/2026", "05/03/2026");
  testsupport::clickCell(prodotti(), 1, 3);
  EXPECT_EQ(t("lbTERAuto"), "1,50");
  EXPECT_EQ(t("txtTERMan"), "0,80");  // the picked product's own manual TER
  EXPECT_EQ(c<QComboBox>(kVu, "cbTipologiaCLI")->currentData().toInt(), 9);
  EXPECT_TRUE(c<QComboBox>(kVu, "cbTipologiaCLI")->isEnabled());
  EXPECT_EQ(t("lbDescrValore"), "EUR");
  EXPECT_EQ(t("txtIsin"), "IT0000000101");
  EXPECT_EQ(colonna(valori(), 1), QStringList({"10/03/26", "04/03/26", "03/03/26", "02/03/26"}));
  EXPECT_EQ(colonna(valori(), 2), QStringList({"", "10,7500", "10,5000", "10,0000"}));
  EXPECT_EQ(colonna(valori(), 3), QStringList({"10,6000", "", "10,2500", ""}));
  // A click on a row with only the automatic value: "0,00" in the box, "Modifica valore".
  testsupport::clickCell(valori(), 2, 1);
  EXPECT_EQ(t("txtValore"), "0,00");
  EXPECT_EQ(t("dtpData"), "04/03/2026");
  EXPECT_EQ(c<QGroupBox>(kVu, "fraInserimento")->title(), "Modifica valore");
  testsupport::doubleClickCell(valori(), 2, 1);  // nothing to delete there
  // Mend: "Memorizza TER" writes what the picked product's box holds, not a stale text.
  prompter->expectMsgBox(Contains("Vuoi effettivamente memorizzare come TER il valore manuale 0,80?"), ui::vbYes)
      .expectMsgBox("Memorizzazione completata!");
  premi(kVu, "SSC_MemorizzaTER");
  EXPECT_DOUBLE_EQ(valore("SELECT TER FROM InfoProdotti WHERE key = 101").toDouble(), 0.8);
}

TEST_F(ValoriUnitari, ASaveReplacesTheValueOfItsDateAndADoubleClickDeletesIt) {
  ufficio().valoreManuale(101, d(2026, 3, 3), 10.25);
  apriDalHub();
  periodo("01/03/2026", "05/03/2026");
  testsupport::clickCell(prodotti(), 1, 3);
  testsupport::clickCell(valori(), 2, 1);  // 03/03/26
  EXPECT_EQ(t("txtValore"), "10,2500");
  s("txtValore", "11,123456");
  premi(kVu, "modifi");
  EXPECT_EQ(conta("ValoriProdPers", 101), 1);
  EXPECT_DOUBLE_EQ(valore("SELECT valore FROM ValoriProdPers WHERE key = 101").toDouble(), 11.123456);
  EXPECT_EQ(t("txtValore"), "0,00");
  EXPECT_EQ(c<QGroupBox>(kVu, "fraInserimento")->title(), "Inserimento valore");
  EXPECT_EQ(t("nure"), "Prodotti utilizzati con almeno un valore manuale nr: 1");
  // A new value on a date without one, a value below one; a zero refused.
  s("dtpData", "04/03/2026");
  s("txtValore", "0,5");
  premi(kVu, "modifi");
  EXPECT_EQ(conta("ValoriProdPers", 101), 2);
  prompter->expectMsgBox("Impossibile memorizzare in assenza di un valore!");
  s("txtValore", "0");
  premi(kVu, "modifi");
  testsupport::clickCell(valori(), 1, 1);  // 04/03/26
  prompter->expectMsgBox("Vuoi veramente cancellare il valore 0,5000 alla data 04/03/2026?", ui::vbYes);
  testsupport::doubleClickCell(valori(), 1, 1);
  EXPECT_EQ(conta("ValoriProdPers", 101), 1);
  EXPECT_EQ(colonna(valori(), 3), QStringList({"", "11,1235", ""}));
}

TEST_F(ValoriUnitari, ProductModeListsEveryManualValueOfAPersonalProduct) {
  ufficio().valoreManuale(3000001, d(2019, 6, 30), 100);
  ufficio().valoreManuale(3000001, d(2026, 3, 31), 104.5);
  apriPerProdotto(3000001);
  EXPECT_FALSE(c<QWidget>(kVu, "fraGriglia")->isVisibleTo(w()));
  EXPECT_EQ(t("lblInfo_2"), "Valuta - EUR");
  EXPECT_EQ(t("txtTERMan"), "Non definito");
  EXPECT_EQ(t("lbTERAuto"), "Non definito");
  EXPECT_EQ(c<QComboBox>(kVu, "cbTipologiaCLI")->currentData().toInt(), 1);
  EXPECT_EQ(colonna(valori(), 1), QStringList({"31/03/26", "30/06/19"}));
  EXPECT_EQ(colonna(valori(), 2), QStringList({"104,5000", "100,0000"}));
  EXPECT_EQ(colonna(valori(), 3), QStringList({"104,5000", "100,0000"}));
  s("dtpData", "31/03/2026");
  s("txtValore", "105");
  premi(kVu, "modifi");
  EXPECT_EQ(conta("ValoriProdPers", 3000001), 2);
  EXPECT_EQ(valori()->TextMatrix(1, 3), "105,0000");
  // Without a product key the save refuses.
  s("txtCodProdPers", "");
  prompter->expectMsgBox("Codice prodotto nullo. Prova a uscire e rientrare nella funzione!");
  premi(kVu, "modifi");
}

TEST_F(ValoriUnitari, TheManualTerIsMinusOneWhenUndefinedZeroWhenZeroAndAFailureWarns) {
  apriPerProdotto(101);
  struct Caso {
    bool nonDefinito;
    const char* testo;
    const char* domanda;
    std::optional<double> atteso;  // InfoProdotti.TER; none: no row
  };
  const Caso casi[] = {
      {false, "0,00", "Vuoi effettivamente memorizzare come TER il valore manuale 0,00?", 0.0},
      {false, "1,25", "Vuoi effettivamente memorizzare come TER il valore manuale 1,25?", 1.25},
      {true, "Non definito", "Hai immesso un valore di TER come \"Non definito\".", std::nullopt},
  };
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.testo);
    if (caso.nonDefinito != c<QCheckBox>(kVu, "chkNonDefinito")->isChecked()) c<QCheckBox>(kVu, "chkNonDefinito")->click();
    s("txtTERMan", caso.testo);
    prompter->expectMsgBox(Contains(caso.domanda), ui::vbYes).expectMsgBox("Memorizzazione completata!");
    premi(kVu, "SSC_MemorizzaTER");
    EXPECT_EQ(conta("InfoProdotti", 101), caso.atteso ? 1 : 0);
    if (caso.atteso) {
      EXPECT_DOUBLE_EQ(valore("SELECT TER FROM InfoProdotti WHERE key = 101").toDouble(), *caso.atteso);
    }
  }
  EXPECT_EQ(engine::terProdotto(101, 0).toString(), "Non definito");
  // Mend: text that is no number is not stored, and the user is told so.
  c<QCheckBox>(kVu, "chkNonDefinito")->click();
  s("txtTERMan", "1,2,5");
  prompter->expectMsgBox(Contains("1,2,5"), ui::vbYes)
      .expectMsgBox("Memorizzazione del TER non riuscita: \"1,2,5\" non è un valore valido!");
  premi(kVu, "SSC_MemorizzaTER");
  EXPECT_EQ(conta("InfoProdotti", 101), 0);
  // No answers No: nothing stored.
  s("txtTERMan", "2,00");
  prompter->expectMsgBox(Contains("2,00"), ui::vbNo);
  premi(kVu, "SSC_MemorizzaTER");
  EXPECT_EQ(conta("InfoProdotti", 101), 0);
}

TEST_F(ValoriUnitari, TheAssetClassIsWrittenDirectlyAndAMissingOneIsReported) {
  principale().exec("INSERT INTO InfoProdotti (key, TER, codTipoCLI) VALUES (101, -1, 99)");
  prompter->expectMsgBox("Impossibile determinare tipologia personalizzata per questo prodotto.\r\nSi prega di ridefinirla");
  apriPerProdotto(101);
  EXPECT_FALSE(c<QComboBox>(kVu, "cbTipologiaCLI")->isEnabled());
  EXPECT_EQ(valori()->Rows(), 2);  // the values are listed all the same (none in the period)
  // A product without a row: class 1, saved as a row with TER -1 that stays.
  forms::unload(kVu);
  apriPerProdotto(3000001);
  ASSERT_TRUE(c<QComboBox>(kVu, "cbTipologiaCLI")->isEnabled());
  prompter->expectMsgBox("Memorizzazione tipologia completata");
  premi(kVu, "SSC_SalvaTipoCLI");
  const auto r = principale().first("SELECT TER, codTipoCLI FROM InfoProdotti WHERE key = 3000001");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->number("TER"), -1);
  EXPECT_EQ(r->integer("codTipoCLI"), 1);
  s("cbTipologiaCLI", "Azioni");
  prompter->expectMsgBox("Memorizzazione tipologia completata");
  premi(kVu, "SSC_SalvaTipoCLI");
  EXPECT_EQ(conta("InfoProdotti", 3000001), 1);
  EXPECT_EQ(valore("SELECT codTipoCLI FROM InfoProdotti WHERE key = 3000001").toInt(),
            valore("SELECT cod FROM TipologieUtente WHERE descrizione = 'Azioni'").toInt());
  // "Pulisci" locks the class until the next activation.
  premi(kVu, "cmannu");
  EXPECT_FALSE(c<QComboBox>(kVu, "cbTipologiaCLI")->isEnabled());
}

TEST_F(ValoriUnitari, RientroBringsTheHubBackInListMode) {
  apriDalHub();
  premi(kVu, "SSCommand1");
  EXPECT_TRUE(forms::loaded("TabelleGen"));
}

}  // namespace
