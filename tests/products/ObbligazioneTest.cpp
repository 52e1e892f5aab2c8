// The bond panel of the card: the maker's data beside the user's, the figures at a date and a
// price, the coupon history, the bond data editor and the coupon-calculation settings; the
// card reused for another bond.
#include <gtest/gtest.h>

#include <QComboBox>
#include <algorithm>
#include <QLineEdit>
#include <QPushButton>

#include "engine/Tabelle.h"
#include "platform/forms/Entry.h"
#include "platform/ui/Ui.h"
#include "shell/Oggi.h"
#include "tests/products/Fixture.h"

using productstest::d;
using productstest::kRosso;
using productstest::kRossoScuro;
using productstest::kVerdeScuro;
using testsupport::Contains;
using testsupport::control;

namespace {

struct Obbligazione : productstest::ProdottiTest {
  // 10: a BTP with the maker's data (one coupon a year on 15/06, 4%) and three coupon periods;
  // 11: an indexed bond with the maker's data and the user's (coupon 2 a year, index 6);
  // 12: a bond without any bond data; 13: a bond whose maker's data have no maturity.
  void SetUp() override {
    sample::Catalogo cat = catalogo();
    cat.tipoCoupon(1, "Fisso");
    cat.tipoCoupon(2, "Variabile");
    cat.tipoCoupon(3, "Zero coupon");
    cat.calcoloRateo(1, "Giorni effettivi/365");
    cat.calcoloRateo(2, "30/360");
    cat.indiceCedola(2, d(2016, 3, 1), 0.45);  // Euribor 3 months
    cat.indiceCedola(3, d(2016, 3, 1), 1.25);  // Euribor 6 months
    for (int key : {10, 11, 12, 13}) {
      cat.prodotto({key, "Obbligazione " + QString::number(key), "IT00000000" + QString::number(key), "EUR", 25, 7, 5, 1});
      cat.valore(key, d(2016, 3, 1), 101.0);
      cat.valore(key, d(2016, 3, 16), 102.0);
    }
    sample::Obbligazione btp;
    btp.key = 10;
    btp.dataEmissione = d(2010, 6, 15);
    btp.dataScadenza = d(2020, 6, 15);
    btp.numCedole = 1;
    btp.cedola = 4;
    btp.tasso = 4;
    btp.data1 = "0615";
    cat.obbligazione(btp);
    for (int y = 2014; y <= 2016; ++y) cat.cedola(10, d(y - 1, 6, 15), d(y, 6, 14), 4);
    sample::Obbligazione cct = btp;
    cct.key = 11;
    cct.numCedole = 2;
    cct.cedola = 1.2;
    cct.tasso = 2.4;
    cct.data1 = "0301";
    cct.data2 = "0901";
    cct.tipoCoupon = 2;
    cct.tipoCalcCed = 1;
    cct.tipoIndice = 4;
    cct.spread = 0.8;
    cct.floor = 0.5;
    cct.cap = 5;
    cct.moltip = 1;
    cat.obbligazione(cct);
    sample::Obbligazione senzaScadenza = btp;
    senzaScadenza.key = 13;
    senzaScadenza.dataScadenza = QDate();
    cat.obbligazione(senzaScadenza);
    cat.scrivi();
    apri();
    sample::Obbligazione utente = cct;
    utente.cedola = 2;
    utente.numCedole = 1;
    utente.data1 = "0615";
    utente.data2 = "0000";
    utente.tipoCalcCed = 2;
    utente.tipoIndice = 6;
    utente.spread = -0.25;
    utente.moltip = 1.5;
    ufficio().obbligazione(utente);
    prepara(d(2016, 1, 1), d(2016, 12, 31));
  }
  void apriBond(qint64 key) {
    ASSERT_TRUE(apriProtocollo(key, "Obbligazione"));
    forms::setControlText(scheda(), "dptDataTLX", "16/03/2016");
  }
  static void scrivi(const char* campo, const QString& t) {
    forms::setControlText(scheda(), campo, t);
    lascia(campo);
  }
  db::Row rigaUtente(qint64 key) const {
    auto r = principale().first("SELECT * FROM infoTlxMot WHERE key = ?", {key});
    EXPECT_TRUE(r);
    return r.value_or(db::Row());
  }
  static QColor colore(const char* controllo) { return forms::textColour(testsupport::controlNamed(scheda(), controllo)); }
};

TEST_F(Obbligazione, TheUserRowOverTheMakersAndBackAfterElimina) {
  apriBond(11);
  EXPECT_TRUE(testsupport::controlNamed(scheda(), "fraInfoTLXMOT")->isVisible());
  EXPECT_FALSE(testsupport::controlNamed(scheda(), "fraDividendi")->isVisible());
  EXPECT_EQ(testo("fraInfoTLXMOT"), "Dati aggiuntivi per il prodotto selezionato");
  // The maker's column and the user's.
  EXPECT_EQ(testo("lblCedola"), "1,2000");
  EXPECT_EQ(testo("lblData2"), "01/09");
  EXPECT_EQ(testo("lblTipoCoupon"), "Variabile");
  EXPECT_EQ(testo("codTipoCoupon"), "2");
  EXPECT_EQ(testo("txtCedola"), "2,0000");
  EXPECT_EQ(testo("txtNrCedole"), "1");
  EXPECT_EQ(testo("txtData1"), "15/06");
  EXPECT_EQ(testo("cbTipoCoupon"), "Variabile");
  EXPECT_EQ(testo("dtpDataEmissione"), "15/06/2010");
  // The figures at 16/03/2016 use the user's row: one coupon a year on 15/06, indexed at 1,5
  // times the euro-area inflation (floor 0,5, cap 5), 274 days of 365 accrued.
  const double tassoUtente = std::clamp(1.5 * engine::valoreIndiceInflazione(6), 0.5, 5.0);
  EXPECT_EQ(testo("lblRateoLordo"), text::formatNumber(text::roundHalfEven(tassoUtente * 274 / 365, 4), "#,##0.00"));
  EXPECT_EQ(testo("txtCorsoSecco"), "102,00");
  prompter->expectMsgBox("Vuoi veramente cancellare?", ui::vbNo);
  clic("SSC_CancellaRecord");
  EXPECT_TRUE(principale().first("SELECT 1 FROM infoTlxMot WHERE key = 11"));
  prompter->expectMsgBox("Vuoi veramente cancellare?", ui::vbYes);
  clic("SSC_CancellaRecord");
  EXPECT_FALSE(principale().first("SELECT 1 FROM infoTlxMot WHERE key = 11"));
  // Back on the maker's row: two coupons a year on 01/03 and 01/09, indexed at the 6-month
  // Euribor 1,25 + spread 0,80 = 2,05 a year, 1,025 a coupon; 15 of the 184 days accrued.
  EXPECT_EQ(testo("lblRateoLordo"), "0,08");
  EXPECT_EQ(testo("txtCedola"), "0,0000");
  EXPECT_EQ(testo("txtData1"), "00/00");
  EXPECT_EQ(testo("txtNrCedole"), "0");
  EXPECT_EQ(testo("dtpDataEmissione"), "15/06/2010");  // the maker's date
  EXPECT_EQ(colore("SSC_CalcCed"), kRossoScuro);
  prompter->expectMsgBox("Vuoi veramente cancellare?", ui::vbYes);
  prompter->expectMsgBox("Non esistono dati aggiuntivi TLX personali da cancellare!");
  clic("SSC_CancellaRecord");
}

TEST_F(Obbligazione, TheTypedCleanPriceStaysInForce) {
  apriBond(10);
  EXPECT_EQ(testo("txtCorsoSecco"), "102,00");
  auto* corso = control<QLineEdit>(scheda(), "txtCorsoSecco");
  corso->clear();
  testsupport::typeInto(corso, "101.5");
  EXPECT_EQ(corso->text(), "101,5");
  QTest::keyClick(corso, Qt::Key_Return);
  EXPECT_EQ(corso->text(), "101,50");
  const QString telQuel = testo("lblPrezzoAcquisto");
  EXPECT_EQ(telQuel, "104,50");  // 101,50 + 4 x 274 / 365
  forms::setControlText(scheda(), "dptDataTLX", "17/03/2016");
  EXPECT_EQ(corso->text(), "101,50");
  EXPECT_EQ(testo("lbDuration").isEmpty(), false);
  // At or after the maturity nothing is computed.
  forms::setControlText(scheda(), "dptDataTLX", "15/06/2020");
  for (const char* c : {"lblRateoLordo", "lblRateoNetto", "lbTRES", "lbTRImm", "lbTRIst", "lblPrezzoAcquisto"})
    EXPECT_EQ(testo(c), "0,00") << c;
  EXPECT_EQ(testo("lbDuration"), "");
}

TEST_F(Obbligazione, BondsWithoutDataAndThePersonalOnes) {
  shell::impostaOggi(d(2025, 2, 28));  // a new bond's dates: issued today, maturing tomorrow
  ufficio().prodottoPersonale({3000002, "Obbligazione personale", "", "EUR", 25, 1, 1, 1});
  ufficio().valoreManuale(3000002, d(2016, 3, 1), 99.0);
  struct Caso {
    qint64 key;
    const char* titolo;
    bool copia;
    QString emissione, scadenza;
  };
  const Caso casi[] = {
      {12, "Nessun Dato aggiuntivo per il prodotto selezionato", false, "28/02/2025", "01/03/2025"},
      {3000002, "Dati aggiuntivi per il prodotto selezionato", false, "28/02/2025", "01/03/2025"},
      {13, "Dati aggiuntivi per il prodotto selezionato", true, "15/06/2010", "01/03/2025"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.key);
    apriBond(c.key);
    EXPECT_EQ(testo("fraInfoTLXMOT"), c.titolo);
    EXPECT_EQ(testsupport::controlNamed(scheda(), "SSC_CopiaDati")->isEnabled(), c.copia);
    EXPECT_EQ(testo("dtpDataEmissione"), c.emissione);
    EXPECT_EQ(testo("dtpDataScadenza"), c.scadenza);
    EXPECT_EQ(colonna(griglia("gridCedola"), 0), QStringList({""}));
    // No bond row, or no maturity: the figures are 0,00 even at a typed price.
    forms::setControlText(scheda(), "txtCorsoSecco", "98");
    clic("cmdCalcolaCSecco");
    for (const char* f : {"txtCorsoSecco", "lblRateoLordo", "lblPrezzoAcquisto", "lblValEffettivo", "lbTRES"})
      EXPECT_EQ(testo(f), "0,00") << f;
    EXPECT_EQ(testo("lbDuration"), "");
  }
  EXPECT_EQ(testo("lblDataEmissione"), "15/06/2010");
  EXPECT_EQ(testo("lblDataScadenza"), "");
}

TEST_F(Obbligazione, CouponHistoryCopiaPulisciAndRipristina) {
  apriBond(10);
  grid::FlexGrid* cedole = griglia("gridCedola");
  EXPECT_EQ(colonna(cedole, 0), QStringList({"1", "2", "3"}));
  EXPECT_EQ(colonna(cedole, 2), QStringList({"15/06/2015", "15/06/2014", "15/06/2013"}));
  EXPECT_EQ(colonna(cedole, 4), QStringList({"4,00000", "4,00000", "4,00000"}));
  // "Copia": the maker's texts into the user's fields, the lists at code - 1.
  clic("SSC_CopiaDati");
  EXPECT_EQ(testo("txtCedola"), "4,0000");
  EXPECT_EQ(testo("txtTasso"), "4,0000");
  EXPECT_EQ(testo("txtData1"), "15/06");
  EXPECT_EQ(testo("dtpDataScadenza"), "15/06/2020");
  EXPECT_EQ(testo("cbTipoCoupon"), "Fisso");
  // Copied, not stored: "Salva" refuses the maker's own data.
  prompter->expectMsgBox(Contains("I dati salvati saranno presi in considerazione"), ui::vbYes);
  prompter->expectMsgBox("I valori modificati sono uguali a quelli originali!");
  prompter->expectMsgBox("Memorizzazione non possibile!");
  clic("SSC_SalvaTLXMOT");
  EXPECT_FALSE(principale().first("SELECT 1 FROM infoTlxMot WHERE key = 10"));
  // "Pulisci" after the first load: the loaded coupon fields, the prices and rate of the opening.
  clic("SSC_Pulisci");
  EXPECT_EQ(testo("txtCedola"), "0,0000");
  EXPECT_EQ(testo("txtData1"), "00/00");
  EXPECT_EQ(testo("txtPrezzoEmissione"), "0,0000");
  EXPECT_EQ(testo("txtTasso"), "0,00");
  forms::setControlText(scheda(), "cbTipoCoupon", "Zero coupon");
  clic("SSC_Ripristina");
  EXPECT_EQ(testo("cbTipoCoupon"), "Fisso");  // the maker's code
}

TEST_F(Obbligazione, CouponDatesNumberOfCouponsAndTheSave) {
  shell::impostaOggi(d(2025, 2, 28));
  apriBond(12);
  auto* data1 = control<QLineEdit>(scheda(), "txtData1");
  for (const char* rifiutato : {"5", "153", "31/04", "29/02", "3104"}) {
    SCOPED_TRACE(rifiutato);
    prompter->expectMsgBox("Data non corretta!");
    scrivi("txtData1", rifiutato);
    EXPECT_EQ(data1->text(), "00/00");
  }
  data1->clear();
  testsupport::typeInto(data1, "15/0a3");  // only digits are typed
  EXPECT_EQ(data1->text(), "1503");
  lascia("txtData1");
  EXPECT_EQ(data1->text(), "15/03");
  scrivi("txtData1", "");
  EXPECT_EQ(data1->text(), "00/00");  // blank: its own remembered text back
  scrivi("txtData1", "1503");
  prompter->expectMsgBox("Le cedole possono essere 0, 1, 2, o 4!");
  scrivi("txtNrCedole", "3");
  EXPECT_EQ(testo("txtNrCedole"), "0");
  scrivi("txtNrCedole", "1");
  scrivi("txtPrezzoEmissione", "99");
  scrivi("txtPrezzoRimborso", "100");
  scrivi("txtTasso", "");
  EXPECT_EQ(testo("txtTasso"), "0,0000");
  scrivi("txtCedola", "3,5");
  EXPECT_EQ(testo("txtCedola"), "3,5000");
  // The checks in order: the rate first, then the accrual method's blank is never met.
  prompter->expectMsgBox(Contains("Vuoi veramente salvare?"), ui::vbYes);
  prompter->expectMsgBox("Tasso rendimento non presente!");
  prompter->expectMsgBox("Memorizzazione non possibile!");
  clic("SSC_SalvaTLXMOT");
  forms::setControlText(scheda(), "cbTipoCoupon", "Zero coupon");  // key 3 admits a rate of 0
  prompter->expectMsgBox(Contains("Vuoi veramente salvare?"), ui::vbYes);
  prompter->expectMsgBox("Sono corretti tutti i dati?", ui::vbYes);
  prompter->expectMsgBox("Memorizzazione completata");
  prompter->expectMsgBox("Memorizzazione dati tipo cedola completata");
  clic("SSC_SalvaTLXMOT");
  const db::Row r = rigaUtente(12);
  EXPECT_EQ(r.text("data1"), "0315");
  EXPECT_EQ(r.text("data2"), "0000");
  EXPECT_EQ(r.integer("numCedole"), 1);
  EXPECT_EQ(r.number("cedola"), 3.5);
  EXPECT_EQ(r.number("prezzoEmissione"), 99);
  EXPECT_EQ(r.integer("tipocoupon"), 3);
  EXPECT_EQ(r.integer("custom"), 1);
  EXPECT_EQ(r.integer("tipoCalcCed"), 0);
  EXPECT_EQ(r.text("dataScadenza"), "2025-03-01");  // tomorrow, the new bond's maturity
}

TEST_F(Obbligazione, TheCouponSettingsAreWrittenOnlyAfterAStoredSave) {
  apriBond(11);
  clic("SSC_CalcCed");
  scrivi("txtSpreadUte", "9");
  // Answered No to the check of the data: nothing of the settings is stored.
  prompter->expectMsgBox(Contains("Vuoi veramente salvare?"), ui::vbYes);
  prompter->expectMsgBox("Sono corretti tutti i dati?", ui::vbNo);
  clic("SSC_SalvaTLXMOT");
  EXPECT_EQ(rigaUtente(11).number("spread"), -0.25);
  // A refused validation: nothing stored either.
  scrivi("txtPrezzoEmissione", "0");
  prompter->expectMsgBox(Contains("Vuoi veramente salvare?"), ui::vbYes);
  prompter->expectMsgBox("Prezzo di emissione non presente!");
  prompter->expectMsgBox("Memorizzazione non possibile!");
  clic("SSC_SalvaTLXMOT");
  EXPECT_EQ(rigaUtente(11).number("spread"), -0.25);
  EXPECT_EQ(rigaUtente(11).number("prezzoEmissione"), 100);
  // A stored save writes the settings shown, once they pass their own checks.
  scrivi("txtPrezzoEmissione", "100");
  scrivi("txtMoltipUte", "0");
  prompter->expectMsgBox(Contains("Vuoi veramente salvare?"), ui::vbYes);
  prompter->expectMsgBox("Sono corretti tutti i dati?", ui::vbYes);
  prompter->expectMsgBox("Memorizzazione completata");
  prompter->expectMsgBox(
      "Devono essere presenti tutti i valori dello Spread del Floor e del CAP!\r\nMemorizzazione non possibile!");
  clic("SSC_SalvaTLXMOT");
  EXPECT_EQ(rigaUtente(11).number("spread"), -0.25);
  scrivi("txtMoltipUte", "2");
  prompter->expectMsgBox(Contains("Vuoi veramente salvare?"), ui::vbYes);
  prompter->expectMsgBox("Sono corretti tutti i dati?", ui::vbYes);
  prompter->expectMsgBox("Memorizzazione completata");
  prompter->expectMsgBox("Memorizzazione dati tipo cedola completata");
  clic("SSC_SalvaTLXMOT");
  EXPECT_EQ(rigaUtente(11).number("spread"), 9);
  EXPECT_EQ(rigaUtente(11).number("moltip"), 2);
}

TEST_F(Obbligazione, CouponCalculationSettings) {
  apriBond(11);
  clic("SSC_CalcCed");
  EXPECT_TRUE(testsupport::controlNamed(scheda(), "fraCalcCED")->isVisible());
  auto* indici = control<QComboBox>(scheda(), "cbIndiciUte");
  // Six entries, the last without a name; the stored index 6 stands at position 4.
  QStringList nomi;
  for (int i = 0; i < indici->count(); ++i) nomi << indici->itemText(i);
  EXPECT_EQ(nomi, QStringList({"Nessuno", "Euribor 3 mesi", "Euribor 6 mesi", "Inflaz. ITA", "Inflaz. EUR", ""}));
  EXPECT_EQ(indici->currentIndex(), 4);
  EXPECT_EQ(testo("cbTipoCalcoloCedUte"), "Moltiplicatore*Indice");
  EXPECT_EQ(testo("lbValIndiceUte"), text::formatNumber(engine::valoreIndiceInflazione(6), "#,##0.00"));
  EXPECT_EQ(testo("txtSpreadUte"), "-0,2500");
  EXPECT_EQ(colore("txtSpreadUte"), kRosso);
  // The maker's side: Euribor 6 months with its value, like the same entry of the user's list.
  EXPECT_EQ(testo("lbIndiciOrig"), "Euribor 6 mesi");
  EXPECT_EQ(testo("lbValIndiceOrig"), "1,25");
  EXPECT_EQ(testo("lbSpreadOrig"), "0,8000");
  EXPECT_EQ(colore("SSC_CalcCed"), kRosso);
  // "Rientra" right after the load: no question.
  clic("SSC_Rientra");
  EXPECT_FALSE(testsupport::controlNamed(scheda(), "fraCalcCED")->isVisible());
  clic("SSC_CalcCed");
  forms::setControlText(scheda(), "cbIndiciUte", "Euribor 6 mesi");
  EXPECT_EQ(testo("lbValIndiceUte"), "1,25");
  clic("SSC_RipristiTipoCed");
  EXPECT_EQ(indici->currentIndex(), 4);
  scrivi("txtFloorUte", "1");
  prompter->expectMsgBox("Hai modificato alcuni dati tipo cedola. Vuoi uscire senza salvare?", ui::vbNo);
  clic("SSC_Rientra");
  EXPECT_TRUE(testsupport::controlNamed(scheda(), "fraCalcCED")->isVisible());
  // The checks, in order.
  struct Caso {
    const char* tipo;
    const char* indice;
    const char* moltiplicatore;
    const char* motivo;
  };
  const Caso casi[] = {{"Niente", "Nessuno", "1", "Tipo Calcolo o Tipo Indici non indicato!"},
                       {"Indice+Spread", "Nessuno", "1", "Indicati: definito tipo di calcolo con nessun indice!"},
                       {"Niente", "Euribor 3 mesi", "1", "Indicati: nessun tipo di calcolo con indice definito!"},
                       {"Indice+Spread", "Euribor 3 mesi", "0",
                        "Devono essere presenti tutti i valori dello Spread del Floor e del CAP!"}};
  scrivi("txtSpreadUte", "0,5");
  scrivi("txtCAPUte", "4");
  for (const Caso& c : casi) {
    forms::setControlText(scheda(), "cbTipoCalcoloCedUte", c.tipo);
    forms::setControlText(scheda(), "cbIndiciUte", c.indice);
    scrivi("txtMoltipUte", c.moltiplicatore);
    prompter->expectMsgBox(QString(c.motivo) + "\r\nMemorizzazione non possibile!");
    clic("SSC_SalvaTipoCed");
  }
  scrivi("txtMoltipUte", "1");
  prompter->expectMsgBox(Contains("ELABORAZIONI DELLE CEDOLE"), ui::vbYes);
  prompter->expectMsgBox("Memorizzazione dati tipo cedola completata");
  clic("SSC_SalvaTipoCed");
  const db::Row r = rigaUtente(11);
  EXPECT_EQ(r.integer("tipoCalcCed"), 1);
  EXPECT_EQ(r.integer("tipoIndice"), 3);
  EXPECT_EQ(QList<double>({r.number("spread"), r.number("floor"), r.number("cap"), r.number("moltip")}),
            QList<double>({0.5, 1, 4, 1}));
  EXPECT_EQ(colore("SSC_CalcCed"), kRosso);
  // "Elimina": at rest it refuses; otherwise the six settings go back to 0.
  clic("SSC_PulisciTipoCed");
  prompter->expectMsgBox("Nessun dato significativo presente!\r\nCancellazione dati non possibile!");
  clic("SSC_EliminaTipoCed");
  clic("SSC_RipristiTipoCed");
  prompter->expectMsgBox("Vuoi veramente eliminare i dati utente per il tipo calcolo utente?", ui::vbYes);
  clic("SSC_EliminaTipoCed");
  const db::Row zero = rigaUtente(11);
  for (const char* c : {"tipoCalcCed", "tipoIndice", "spread", "floor", "cap", "moltip"}) EXPECT_EQ(zero.number(c), 0) << c;
  EXPECT_EQ(zero.number("cedola"), 2);  // the rest of the row stays
  EXPECT_EQ(colore("SSC_CalcCed"), kRossoScuro);
  // A typed negative spread, and a product without the user's row.
  scrivi("txtSpreadUte", "-0,25");
  EXPECT_EQ(testo("txtSpreadUte"), "-0,2500");
  EXPECT_EQ(colore("txtSpreadUte"), kRosso);
  prompter->expectMsgBox("Valore numerico \"1,,2\" errato");
  scrivi("txtSpreadUte", "1,,2");
  EXPECT_EQ(testo("txtSpreadUte"), "1,,2");
  apriBond(10);
  clic("SSC_CalcCed");
  clic("SSC_CopiaTipoCed");
  forms::setControlText(scheda(), "cbTipoCalcoloCedUte", "Indice+Spread");
  forms::setControlText(scheda(), "cbIndiciUte", "Euribor 3 mesi");
  for (const char* c : {"txtSpreadUte", "txtFloorUte", "txtCAPUte", "txtMoltipUte"}) scrivi(c, "1");
  prompter->expectMsgBox(Contains("ELABORAZIONI DELLE CEDOLE"), ui::vbYes);
  prompter->expectMsgBox("Impostare prima i dati utente per il prodotto selezionato!\r\nMemorizzazione non possibile");
  clic("SSC_SalvaTipoCed");
}

TEST_F(Obbligazione, AnotherBondInTheOpenCardStartsFromTheLoadState) {
  apriBond(11);
  clic("SSC_CalcCed");
  EXPECT_EQ(testo("lblCedola"), "1,2000");
  // Bond 12 has no bond data at all: nothing of bond 11 stays on the card.
  apriBond(12);
  EXPECT_FALSE(testsupport::controlNamed(scheda(), "fraCalcCED")->isVisible());
  for (const char* c : {"lblPrezzoEmissione", "lblTipoCoupon", "codTipoCoupon", "lbIndiciOrig"}) EXPECT_EQ(testo(c), "") << c;
  EXPECT_EQ(testo("lblCedola"), "0,00");
  EXPECT_EQ(testo("lblData1"), "00/00");
  for (const char* c : {"txtCedola", "txtPrezzoEmissione", "txtSpreadUte", "txtMoltipUte"}) EXPECT_EQ(testo(c), "0,0000") << c;
  EXPECT_EQ(testo("txtData1"), "00/00");
  EXPECT_EQ(testo("cbIndiciUte"), "Nessuno");
  EXPECT_EQ(colore("SSC_CalcCed"), kRossoScuro);
  // Its "Salva" finds nothing of the other bond to store.
  prompter->expectMsgBox(Contains("Vuoi veramente salvare?"), ui::vbYes);
  prompter->expectMsgBox("Prezzo di emissione non presente!");
  prompter->expectMsgBox("Memorizzazione non possibile!");
  clic("SSC_SalvaTLXMOT");
  EXPECT_FALSE(principale().first("SELECT 1 FROM infoTlxMot WHERE key = 12"));
  // Edits of the same product survive its activations (it has no user row).
  scrivi("txtCedola", "2,5");
  riattiva();
  EXPECT_EQ(testo("txtCedola"), "2,5000");
}

// Not run by ctest: the indexed bond with the user's data and its coupon-calculation settings,
// for a screenshot.
TEST_F(Obbligazione, DISABLED_Vetrina) {
  apriBond(11);
  clic("SSC_CalcCed");
  vetrina();
}

}  // namespace
