// The movement detail dialogs driven from MovProd: the preparation of each kind of movement,
// the detail button (view mode), the confirmation before a store and its answer, the fund and
// the bond dialog's own steps and their write-back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QElapsedTimer>
#include <QThread>
#include <QTest>
#include <QTimer>
#include <functional>
#include <tuple>

#include "engine/State.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Oggi.h"
#include "shell/State.h"
#include "tests/movements/MovProdFixture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace movprodtest;
using testsupport::Contains;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

const QString kDataOp = "15/03/2024";

// MovProd with a product loaded and a movement typed: the fields given, the rest zero.
QWidget* movimento(int prodotto, std::initializer_list<std::pair<const char*, QString>> campi) {
  QWidget* f = consegna(kPort, "Rossi Mario - Dossier", prodotto);
  forms::call(f, "canceda");
  control<QDateEdit>(f, "dtpDataOperazione")->setDate(text::parseDate(kDataOp));
  for (const auto& [c, t] : campi) scrivi(f, c, t);
  return f;
}

QWidget* dettaglio(QWidget* f) {
  forms::call(f, "SSC_Dettaglio_Click");
  QApplication::processEvents();
  QWidget* d = forms::loaded("MovProdDettaglio");
  return d ? d : forms::loaded("MovProdDettaglioTLX");
}

QVariant var(QWidget* d, const char* v) { return forms::variable(d, v); }

// Runs `passi` inside the modal dialog `dialogo` once it waits in its own event loop (not while
// its preparation or activation lets events run).
void quandoModale(const QStringList& dialoghi, std::function<void(QWidget*)> passi) {
  auto* attesa = new QTimer;
  attesa->setInterval(5);
  const int livello = QThread::currentThread()->loopLevel();
  QObject::connect(attesa, &QTimer::timeout, [attesa, dialoghi, passi, livello] {
    QWidget* d = nullptr;
    for (const QString& n : dialoghi)
      if (!d) d = forms::loaded(n);
    if (!d || !d->isModal() || !d->isVisible() || QThread::currentThread()->loopLevel() <= livello) return;
    attesa->stop();
    attesa->deleteLater();
    passi(d);
  });
  attesa->start();
}

// The store's confirmation with `passi` run inside it; returns the verdict of the store.
bool conferma(QWidget* f, std::function<void(QWidget*)> passi) {
  quandoModale({"MovProdDettaglio", "MovProdDettaglioTLX"}, passi);
  return forms::call(f, "confermaDettaglio").toBool();
}

// The automatic calculation with `passi` run inside its dialog.
void calcoloAuto(QWidget* f, const QString& dialogo, std::function<void(QWidget*)> passi) {
  quandoModale({dialogo}, passi);
  forms::call(f, "SSC_CalcoloAuto_Click");
  QApplication::processEvents();
  EXPECT_FALSE(forms::loaded(dialogo));
}

void digita(QWidget* d, const char* casella, const QString& t) {
  auto* e = control<QLineEdit>(d, casella);
  e->clear();
  testsupport::typeInto(e, t);
  lascia(e);
}

}  // namespace

// ---- the preparation ---------------------------------------------------------------------------

struct CasoPreparazione {
  const char* nome;
  int prodotto;
  std::initializer_list<std::pair<const char*, QString>> campi;
  const char* flag;
  const char* quote;
  const char* totale;
  const char* importo;
  const char* prezzo;
  const char* didascaliaQuote;
  const char* didascaliaImporto;
  const char* riquadro;
  const char* didascaliaDettaglio;
};

TEST(DettagliMovimento, PreparationOfEachSide) {
  const CasoPreparazione casi[] = {
      {"acquisto fondo", kFondo, {{"importoe", "1.000,00"}, {"txtQuoteAcquistate", "10"}, {"txtcommissioni", "2"}},
       "A", "10,0000", "1.000,00", "998,00", "99,8000", "Quote acquistate", "Importo totale pagato", "di cui",
       "Importo netto acquisto"},
      {"vendita fondo", kFondo, {{"importou", "500"}, {"txtQuoteVendute", "4"}, {"txtimposte", "1,5"}},
       "V", "4,0000", "500,00", "501,50", "125,3750", "Quote vendute", "Importo netto ottenuto", "dopo aver pagato",
       "Importo vendita"},
      {"entrambi i lati", kFondo,
       {{"importoe", "100"}, {"txtQuoteAcquistate", "10"}, {"importou", "60"}, {"txtQuoteVendute", "3"}},
       "V", "3,0000", "60,00", "60,00", "20,0000", "Quote vendute", "Importo netto ottenuto", "dopo aver pagato",
       "Importo vendita"},
      {"acquisto obbligazione", kObbligazione, {{"importoe", "9.950"}, {"txtQuoteAcquistate", "10.000"}},
       "A", "10.000,0000", "9.950,00", "9.950,00", "99,5000", "Val.nom. acq.", "Importo totale pagato", "di cui",
       "Importo netto acquisto"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    Ufficio u;
    ScriptedPrompter p;
    QWidget* d = dettaglio(movimento(c.prodotto, c.campi));
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->isModal());
    EXPECT_EQ(var(d, "flag").toString(), c.flag);
    EXPECT_EQ(testo(d, "lbQuoteDettaglio"), c.quote);
    EXPECT_EQ(testo(d, "lbImportoTotaleDettaglio"), c.totale);
    EXPECT_EQ(testo(d, "lbImportoDettaglio"), c.importo);
    EXPECT_EQ(testo(d, "lbPrezzoUnitarioDettaglio"), c.prezzo);
    EXPECT_EQ(testo(d, "lbQuoteAcqVend"), c.didascaliaQuote);
    EXPECT_EQ(testo(d, "lbImportoAcqVend"), c.didascaliaImporto);
    EXPECT_EQ(testo(d, "fraAcqVend"), c.riquadro);
    EXPECT_EQ(testo(d, "lbImportoDettaglioDescr"), c.didascaliaDettaglio);
    EXPECT_EQ(testo(d, "SSC_Annulla"), "Rientra");
    EXPECT_FALSE(visibile(d, "SSC_Conferma"));
    EXPECT_EQ(testo(d, "fraDettaglio").left(13), kDataOp + " - ");
  }
}

TEST(DettagliMovimento, FundPurchaseVariablesAndWhatTheButtonIgnores) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = movimento(kFondo, {{"importoe", "1.000,00"}, {"txtQuoteAcquistate", "10"}, {"txtcommissioni", "2"}});
  QWidget* d = dettaglio(f);
  EXPECT_EQ(var(d, "quoteIniziali").toDouble(), 10);
  EXPECT_EQ(var(d, "importoIniziale").toDouble(), 1000);
  EXPECT_EQ(testo(d, "txtCommissioniDettaglio"), "2,0000");
  EXPECT_EQ(testo(d, "fraDettaglio"), kDataOp + " - Fondo Azionario...");
  EXPECT_EQ(control<QGroupBox>(d, "fraDettaglio")->toolTip(), kDataOp + " - Fondo Azionario Europa");
  forms::unload("MovProdDettaglio");

  // Units without amount, amount without units: nothing opens, no message.
  scrivi(f, "importoe", "0,00");
  EXPECT_FALSE(dettaglio(f));
  scrivi(f, "importoe", "10");
  scrivi(f, "txtQuoteAcquistate", "0");
  EXPECT_FALSE(dettaglio(f));
  // Both CED and DIV/COM ticked: the warning.
  scrivi(f, "chkCedDiv_0", "1");
  scrivi(f, "chkCedDiv_1", "1");
  p.expectMsgBox("Selezionato contemporaneamente CED/DIV!\r\nImpossibile continuare!");
  EXPECT_FALSE(dettaglio(f));
}

TEST(DettagliMovimento, DividendAndCouponRelabelling) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = movimento(kFondo, {{"importou", "50"}, {"chkCedDiv_1", "1"}});
  QWidget* d = dettaglio(f);
  EXPECT_EQ(var(d, "flag").toString(), "V");
  EXPECT_EQ(testo(d, "lbQuoteAcqVend"), "Quote vendute");
  EXPECT_EQ(testo(d, "lbPrezzoUnitarioDettaglio"), "0,0000");
  EXPECT_EQ(testo(d, "lbImportoDettaglioDescr"), "Imp. Dividendo");
  for (const char* c : {"lbQuoteAcqVend", "lbQuoteDettaglio", "lbPrzUnit", "lbPrezzoUnitarioDettaglio", "chkMemorizzaPrz"})
    EXPECT_FALSE(visibile(d, c)) << c;
  EXPECT_FALSE(control<QCheckBox>(d, "chkMemorizzaPrz")->isChecked());
  EXPECT_EQ(shell::state().flagMemorizzaPrezzo, "0");
  forms::unload("MovProdDettaglio");

  QWidget* b = dettaglio(movimento(kObbligazione, {{"importou", "200"}, {"chkCedDiv_0", "1"}, {"txtC", "C"}}));
  ASSERT_EQ(b->objectName(), "MovProdDettaglioTLX");
  EXPECT_EQ(testo(b, "lbImportoDettaglioDescr"), "Imp. Cedola");
  EXPECT_EQ(testo(b, "lbPrzUnitValutaDESCR"), "Imp. CED in Valuta");
  for (const char* c : {"lbCorsoSeccoDescr", "txtCorsoSecco", "lbRateoCedola", "lbPrezzoUnitarioDettaglio",
                        "lbRateoCedolaValuta", "lbPrzUnitValutaAUTO", "chkMemorizzaPrz"})
    EXPECT_FALSE(visibile(b, c)) << c;
  EXPECT_TRUE(visibile(b, "lbPrzUnitValuta"));
  // A coupon row: the amount in the currency, " CEDOLA" and the short window.
  EXPECT_EQ(testo(b, "lbPrzUnitValuta"), "200,0000000");
  forms::call(b, "Form_Activate");
  EXPECT_EQ(b->windowTitle(), "BRIXO   - Dettagli movimento Vendita CEDOLA");
  EXPECT_EQ(b->height(), 7220 / 15);
}

TEST(DettagliMovimento, BondAccruedCouponInConfirmationAndAutomaticPrices) {
  Ufficio u;
  ScriptedPrompter p;
  // A stored bond purchase with its accrued coupon.
  const qint64 k = u.mov(kObbligazione, {2024, 3, 15}, 9950, 10000);
  u.cn().exec("UPDATE ProdottiMovimenti SET rateoCed = 0.8 WHERE key = ?", {k});
  QWidget* f = movimento(kObbligazione, {{"importoe", "9.950"}, {"txtQuoteAcquistate", "10.000"}});
  scrivi(f, "codmovi", QString::number(k));
  EXPECT_FALSE(conferma(f, [](QWidget* d) {
    EXPECT_EQ(testo(d, "lbRateoCedola"), "0,800000");
    EXPECT_EQ(testo(d, "SSC_Annulla"), "Annulla");
    EXPECT_TRUE(visibile(d, "SSC_Conferma"));
    EXPECT_EQ(testo(d, "lbPrezzoUnitarioDettaglio"), "99,5000");
    EXPECT_EQ(testo(d, "txtCorsoSecco"), "98,700000");
    premi(d, "SSC_Annulla");
  }));
  EXPECT_EQ(shell::state().formChiamante, "NO");
  // Not stored: the net accrued coupon of the product at the operation date.
  scrivi(f, "codmovi", "0");
  forms::call(f, "predisponiDettaglioTLX");
  QWidget* d = forms::loaded("MovProdDettaglioTLX");
  const double rateo = text::parseNumber(testo(d, "lbRateoCedola"));
  EXPECT_GT(rateo, 0.5);
  EXPECT_LT(rateo, 4);
  EXPECT_EQ(var(d, "swDaAutomatico").toInt(), 0);

  // After an automatic calculation its prices come in; a cleared form ("0") drops them again.
  scrivi(f, "txCorsoSeccoAutomatico", "99,5");
  scrivi(f, "txtRateoNettoAutomatico", "1,05");
  forms::call(f, "predisponiDettaglioTLX");
  EXPECT_EQ(testo(d, "lbRateoCedola"), "1,05");
  EXPECT_EQ(testo(d, "txtCorsoSecco"), "99,5");
  EXPECT_EQ(var(d, "swDaAutomatico").toInt(), -1);
  forms::call(f, "canceda");
  forms::call(f, "predisponiDettaglioTLX");
  EXPECT_EQ(var(d, "swDaAutomatico").toInt(), 0);
}

// ---- the answer of the confirmation ---------------------------------------------------------------

TEST(DettagliMovimento, ConfirmationAnswers) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = movimento(kFondo, {{"importoe", "1.000,00"}, {"txtQuoteAcquistate", "10"}});

  // The close box: nothing written back, "NO".
  EXPECT_FALSE(conferma(f, [](QWidget* d) {
    digita(d, "txtBolliDettaglio", "3");
    testsupport::closeBox(d);
  }));
  EXPECT_EQ(shell::state().formChiamante, "NO");
  EXPECT_EQ(testo(f, "txtbolli"), "0");
  EXPECT_FALSE(forms::loaded("MovProdDettaglio"));

  // Escape: the same.
  EXPECT_FALSE(conferma(f, [](QWidget* d) {
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(d, &esc);
  }));
  EXPECT_EQ(shell::state().formChiamante, "NO");

  // A No to the question writes back and stays open; the close box after it still says "NO".
  p.expectMsgBox("Sono corretti tutti i dati?", ui::vbNo);
  EXPECT_FALSE(conferma(f, [](QWidget* d) {
    digita(d, "txtBolliDettaglio", "3");
    premi(d, "SSC_Conferma");
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(shell::state().formChiamante, "NO");
    testsupport::closeBox(d);
  }));
  EXPECT_EQ(testo(f, "txtbolli"), "3");
  EXPECT_TRUE(forms::captionRed(control<QPushButton>(f, "SSC_Dettaglio")));

  // Yes: written back, the store goes on.
  p.expectMsgBox("Sono corretti tutti i dati?", ui::vbYes);
  EXPECT_TRUE(conferma(f, [](QWidget* d) {
    EXPECT_EQ(testo(d, "lbImportoDettaglio"), "997,00");
    digita(d, "txtBolliDettaglio", "0");
    premi(d, "SSC_Conferma");
  }));
  EXPECT_EQ(shell::state().formChiamante, "");
  EXPECT_EQ(testo(f, "txtbolli"), "0");
  EXPECT_EQ(testo(f, "lbValoreProdottoMan"), "100,0000");
  EXPECT_EQ(testo(f, "txtflagMemPrz"), "1");
  EXPECT_FALSE(forms::captionRed(control<QPushButton>(f, "SSC_Dettaglio")));

  // The bond dialog answers "SI"; its No leaves "NO" while it stays open.
  QWidget* b = movimento(kObbligazione, {{"importoe", "10.150"}, {"txtQuoteAcquistate", "10.000"}});
  p.expectMsgBox("Sono corretti tutti i dati?", ui::vbNo).expectMsgBox("Sono corretti tutti i dati?", ui::vbYes);
  EXPECT_TRUE(conferma(b, [](QWidget* d) {
    premi(d, "SSC_Conferma");
    EXPECT_EQ(shell::state().formChiamante, "NO");
    EXPECT_TRUE(d->isVisible());
    premi(d, "SSC_Conferma");
  }));
  EXPECT_EQ(shell::state().formChiamante, "SI");
  EXPECT_EQ(testo(b, "lbValoreProdottoMan"), "101,5000");
}

// A sale typed in units alone: after the warning that it is stored as suspended for its amount,
// the store's confirmation shows it as the sale it is, its figures formatted (it read "Quote
// Acquistate 0", "Importo Totale pagato 0", "Importo Netto acquisto 0").
TEST(DettagliMovimento, ASaleInUnitsAloneIsConfirmedAsASale) {
  Ufficio u;
  ScriptedPrompter p;
  const qint64 k = u.mov(kFondo, {2024, 3, 10}, 1000, 400);
  u.cn().exec("UPDATE ProdottiMovimenti SET quoteDopoOp = 400 WHERE key = ?", {k});
  QWidget* f = movimento(kFondo, {{"txtQuoteVendute", "300"}});
  p.expectMsgBox(
      "Importi Vendite e Acquisti uguali a zero!\r\nIl movimento sarà memorizzato come sospeso per importo (I)!");
  bool mostrato = false;
  quandoModale({"MovProdDettaglio"}, [&mostrato](QWidget* d) {
    mostrato = true;
    EXPECT_EQ(var(d, "flag").toString(), "V");
    const std::pair<const char*, const char*> atteso[] = {
        {"lbQuoteAcqVend", "Quote vendute"},        {"lbQuoteDettaglio", "300,0000"},
        {"lbImportoAcqVend", "Importo netto ottenuto"}, {"lbImportoTotaleDettaglio", "0,00"},
        {"fraAcqVend", "dopo aver pagato"},          {"lbImportoDettaglioDescr", "Importo vendita"},
        {"lbImportoDettaglio", "0,00"},              {"lbPrezzoUnitarioDettaglio", "0,0000"}};
    for (const auto& [c, t] : atteso) EXPECT_EQ(testo(d, c), t) << c;
    premi(d, "SSC_Annulla");
  });
  premi(f, "modifi");
  EXPECT_TRUE(mostrato);
  EXPECT_EQ(u.conta("codprod = ?", {kFondo}), 1);  // cancelled: nothing stored
  EXPECT_EQ(p.pending(), 0);
}

// A purchase or a sale typed by its amount alone: after the warning that it is stored as
// suspended for its units, the store's confirmation shows the side of its amount, with the
// amount and no units (it read "Quote acquistate 0,0000", "Importo totale pagato 0,00",
// "Importo netto acquisto 0,00" for both). The purchase confirmed is stored with its amount.
TEST(DettagliMovimento, AMovementByAmountAloneIsConfirmedWithItsSideAndAmount) {
  struct Caso {
    const char* campo;
    const char* importo;
    const char* flag;
    std::vector<std::pair<const char*, const char*>> atteso;
    bool conferma;
  };
  const Caso casi[] = {
      {"importoe", "6.000", "A",
       {{"lbQuoteAcqVend", "Quote acquistate"},
        {"lbQuoteDettaglio", "0,0000"},
        {"lbImportoAcqVend", "Importo totale pagato"},
        {"lbImportoTotaleDettaglio", "6.000,00"},
        {"fraAcqVend", "di cui"},
        {"lbImportoDettaglioDescr", "Importo netto acquisto"},
        {"lbImportoDettaglio", "6.000,00"},
        {"lbPrezzoUnitarioDettaglio", "0,0000"}},
       true},
      {"importou", "1.000", "V",
       {{"lbQuoteAcqVend", "Quote vendute"},
        {"lbQuoteDettaglio", "0,0000"},
        {"lbImportoAcqVend", "Importo netto ottenuto"},
        {"lbImportoTotaleDettaglio", "1.000,00"},
        {"fraAcqVend", "dopo aver pagato"},
        {"lbImportoDettaglioDescr", "Importo vendita"},
        {"lbImportoDettaglio", "1.000,00"},
        {"lbPrezzoUnitarioDettaglio", "0,0000"}},
       false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.campo);
    Ufficio u;
    ScriptedPrompter p;
    const qint64 k = u.mov(kFondo, {2024, 3, 10}, 4000, 400);
    u.cn().exec("UPDATE ProdottiMovimenti SET quoteDopoOp = 400 WHERE key = ?", {k});
    QWidget* f = movimento(kFondo, {{c.campo, c.importo}});
    p.expectMsgBox(
        "Quote Vendite e Acquisti uguali a zero!\r\nIl movimento sarà memorizzato come sospeso per quote (Q)!");
    if (c.conferma) p.expectMsgBox("Sono corretti tutti i dati?", ui::vbYes);
    bool mostrato = false;
    quandoModale({"MovProdDettaglio"}, [&](QWidget* d) {
      mostrato = true;
      EXPECT_EQ(var(d, "flag").toString(), c.flag);
      for (const auto& [casella, t] : c.atteso) EXPECT_EQ(testo(d, casella), t) << casella;
      premi(d, c.conferma ? "SSC_Conferma" : "SSC_Annulla");
    });
    premi(f, "modifi");
    EXPECT_TRUE(mostrato);
    EXPECT_EQ(p.pending(), 0);
    const auto stored = u.cn().query("SELECT importo, quote FROM ProdottiMovimenti WHERE codprod = ? ORDER BY key", {kFondo});
    if (!c.conferma) {
      EXPECT_EQ(stored.size(), 1u);  // cancelled: nothing stored
      continue;
    }
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_DOUBLE_EQ(stored[1].number("importo"), 6000);
    EXPECT_DOUBLE_EQ(stored[1].number("quote"), 0);
  }
}

// ---- the fund dialog -------------------------------------------------------------------------------

TEST(DettagliMovimento, FundDialogSplitRateAndWriteBack) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = movimento(kFondoDollari, {{"importoe", "1.000,00"}, {"txtQuoteAcquistate", "10"}});
  QWidget* d = dettaglio(f);
  forms::call(d, "Form_Activate");
  EXPECT_EQ(d->windowTitle(), "BRIXO   - Dettagli movimento");
  EXPECT_EQ(testo(d, "lbValutaProd"), "USD");
  EXPECT_EQ(testo(d, "lbRappCambio"), "1,100000");
  EXPECT_EQ(testo(d, "txtRappCambio"), "1,100000");  // the form's rate was 0
  EXPECT_EQ(testo(d, "txtRappCambioMAN"), "1,100000");
  EXPECT_EQ(testo(d, "lbTotOneri"), "0,00");
  EXPECT_EQ(testo(d, "lbPrzUnitValuta"), "110,000000");

  // A negative fee raises the net amount; the total charges now show four decimals.
  digita(d, "txtCommissioniDettaglio", "-5");
  EXPECT_EQ(testo(d, "txtCommissioniDettaglio"), "-5,0000");
  EXPECT_EQ(testo(d, "lbImportoDettaglio"), "1.005,00");
  EXPECT_EQ(testo(d, "lbPrezzoUnitarioDettaglio"), "100,5000");
  EXPECT_EQ(testo(d, "lbTotOneri"), "-5,0000");
  // Charges reaching the whole amount are refused.
  p.expectMsgBox("Dettagli superiori all'importo.");
  digita(d, "txtBolliDettaglio", "1005");
  EXPECT_EQ(testo(d, "lbImportoDettaglio"), "");
  EXPECT_EQ(testo(d, "lbPrezzoUnitarioDettaglio"), "");
  digita(d, "txtBolliDettaglio", "");
  EXPECT_EQ(testo(d, "txtBolliDettaglio"), "0,0000");
  EXPECT_EQ(testo(d, "lbImportoDettaglio"), "1.005,00");
  // "-" only in the fees; an emptied rate comes back automatic.
  digita(d, "txtSpeseDettaglio", "-1.5x");
  EXPECT_EQ(testo(d, "txtSpeseDettaglio"), "1,5000");
  digita(d, "txtSpeseDettaglio", "0");
  digita(d, "txtRappCambio", "1.2");
  EXPECT_EQ(testo(d, "txtRappCambio"), "1,200000");
  digita(d, "txtRappCambio", "");
  EXPECT_EQ(testo(d, "txtRappCambio"), "1,100000");

  // "Rientra" writes everything back, a negative fee leaves the button in its colour.
  premi(d, "SSC_Annulla");
  EXPECT_EQ(shell::state().formChiamante, "NO");
  EXPECT_EQ(testo(f, "txtcommissioni"), "-5");
  EXPECT_EQ(testo(f, "txtCambio"), "1,100000");
  EXPECT_EQ(testo(f, "txtPrzUnitValuta"), "110,550000");
  EXPECT_EQ(testo(f, "lbValoreProdottoMan"), "100,5000");
  EXPECT_EQ(testo(f, "txtCorsoSeccoDett"), "100,5000");
  EXPECT_FALSE(forms::captionRed(control<QPushButton>(f, "SSC_Dettaglio")));
  QApplication::processEvents();
  EXPECT_FALSE(forms::loaded("MovProdDettaglio"));
}

TEST(DettagliMovimento, FundCalculator) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* e = dettaglio(movimento(kFondo, {{"importoe", "1.000,00"}, {"txtQuoteAcquistate", "10"}}));
  forms::call(e, "Form_Activate");
  EXPECT_EQ(testo(e, "lbRappCambio"), "1,000000");  // a euro product
  EXPECT_EQ(testo(e, "txtRappCambioMAN"), "1,000000");
  EXPECT_EQ(testo(e, "txtPrezzoUnitarioMAN"), "0,00000");
  p.expectMsgBox("Indicare un valore");
  premi(e, "SSC_Calcola");
  // 10 units at 99,50: charges 5,00 of the 1.000,00 paid.
  digita(e, "txtPrezzoUnitarioMAN", "99.5");
  EXPECT_EQ(testo(e, "txtPrezzoUnitarioMAN"), "99,50000");
  premi(e, "SSC_Calcola");
  EXPECT_EQ(testo(e, "lbOneriMAN"), "5,00");
  EXPECT_EQ(forms::textColour(testsupport::controlNamed(e, "lbOneriMAN")), QColor(0, 0, 192));
  // A rate of 0 counts as no price: the whole total.
  digita(e, "txtRappCambioMAN", "0");
  EXPECT_EQ(testo(e, "txtRappCambioMAN"), "1,000000");  // 0 is not kept
  scrivi(e, "txtRappCambioMAN", "0");
  premi(e, "SSC_Calcola");
  EXPECT_EQ(testo(e, "lbOneriMAN"), "1.000,00");
  EXPECT_EQ(testo(e, "txtBolliDettaglio"), "0,0000");  // the calculator touches no charge
  forms::unload("MovProdDettaglio");

  // A sale whose price implies less than the net received: negative charges, in red.
  QWidget* v = dettaglio(movimento(kFondo, {{"importou", "500"}, {"txtQuoteVendute", "4"}}));
  scrivi(v, "txtPrezzoUnitarioMAN", "120");
  scrivi(v, "txtRappCambioMAN", "1");
  p.expectMsgBox("Inserito un prezzo unitario manuale SUPERIORE a quello calcolato: oneri NEGATIVI!");
  premi(v, "SSC_Calcola");
  EXPECT_EQ(testo(v, "lbOneriMAN"), "-20,00");
  EXPECT_EQ(forms::textColour(testsupport::controlNamed(v, "lbOneriMAN")), QColor(255, 0, 0));
}

// ---- the bond dialog -------------------------------------------------------------------------------

TEST(DettagliMovimento, BondDialogSplitAndCalculator) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = movimento(kObbligazione, {{"importoe", "10.150"}, {"txtQuoteAcquistate", "10.000"}, {"txtRateoCed", "1,2"}});
  QWidget* d = dettaglio(f);
  EXPECT_EQ(testo(d, "lbRateoCedola"), "1,2");
  EXPECT_EQ(testo(d, "lbPrezzoUnitarioDettaglio"), "101,5000");
  EXPECT_EQ(testo(d, "txtCorsoSecco"), "100,300000");
  EXPECT_EQ(testo(d, "lbRappCambioAUTO"), "1,000000");
  EXPECT_EQ(testo(d, "lbCorsoSeccoValuta"), "100,300000");
  EXPECT_EQ(testo(d, "lbRateoCedolaValuta"), "1,200000");
  EXPECT_EQ(testo(d, "lbPrzUnitValuta"), "101,5000000");
  EXPECT_EQ(testo(d, "lbCorsoSeccoAUTO"), "98,500000");  // the automatic figures of the date
  forms::call(d, "Form_Activate");
  EXPECT_EQ(d->windowTitle(), "BRIXO   - Dettagli movimento Acquisto");
  EXPECT_EQ(d->height(), 9084 / 15);

  // Editing the clean price has no lasting effect; stamp duty keeps two decimals.
  digita(d, "txtCorsoSecco", "90");
  EXPECT_EQ(testo(d, "txtCorsoSecco"), "100,300000");
  digita(d, "txtBolliDettaglio", "2.5");
  digita(d, "txtSpeseDettaglio", "2.5");
  EXPECT_EQ(testo(d, "txtBolliDettaglio"), "2,50");
  EXPECT_EQ(testo(d, "txtSpeseDettaglio"), "2,5000");
  EXPECT_EQ(testo(d, "lbImportoDettaglio"), "10.145,00");
  EXPECT_EQ(testo(d, "lbTotOneri"), "5,00");
  digita(d, "txtCommissioniDettaglio", "-3");  // no "-" here
  EXPECT_EQ(testo(d, "txtCommissioniDettaglio"), "3,0000");

  // The calculator from the copied automatic figures, then from typed ones.
  premi(d, "SSC_Copia");
  EXPECT_EQ(testo(d, "txtCorsoSeccoMAN"), testo(d, "lbCorsoSeccoValutaAUTO"));
  EXPECT_EQ(testo(d, "txtRappCambioMAN"), "1,000000");
  scrivi(d, "txtCorsoSeccoMAN", "100");
  scrivi(d, "txtRateoCedolaMAN", "1");
  premi(d, "SSC_Calcola");
  EXPECT_EQ(testo(d, "lbOneriMAN"), "50,00");  // 10.150 - 10.000 x 1,01
  scrivi(d, "txtRateoCedolaMAN", "2");
  premi(d, "SSC_Calcola");
  EXPECT_EQ(testo(d, "lbOneriMAN"), "-50,00");

  // "Rientra": the clean price, accrued coupon and unit price back into the form.
  premi(d, "SSC_Annulla");
  EXPECT_EQ(testo(f, "txtRateoCed"), "1,2");
  EXPECT_EQ(testo(f, "txtCorsoSeccoDett"), "100,220000");  // 10.142 net: 101,42 - 1,2
  EXPECT_EQ(testo(f, "lbValoreProdottoMan"), "101,4200");
  EXPECT_EQ(testo(f, "txtbolli"), "2,5");
  EXPECT_TRUE(forms::captionRed(control<QPushButton>(f, "SSC_Dettaglio")));
}

TEST(DettagliMovimento, AutomaticAccruedCouponInTheCurrencyIsLeftAlone) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = movimento(kObbligazione, {{"importoe", "10.150"}, {"txtQuoteAcquistate", "10.000"}});
  scrivi(f, "txCorsoSeccoAutomatico", "99,5");
  scrivi(f, "txtRateoNettoAutomatico", "1,05");
  QWidget* d = dettaglio(f);
  EXPECT_EQ(forms::variable(d, "swDaAutomatico").toInt(), -1);
  EXPECT_EQ(testo(d, "lbRateoCedola"), "1,05");
  EXPECT_EQ(testo(d, "lbRateoCedolaValuta"), "0");  // kept while the prices are the automatic ones
  premi(d, "SSC_Annulla");
  QApplication::processEvents();
  // A later movement without automatic prices refreshes it again.
  forms::call(f, "canceda");
  scrivi(f, "importoe", "10.150");
  scrivi(f, "txtQuoteAcquistate", "10.000");
  scrivi(f, "txtRateoCed", "1,2");
  d = dettaglio(f);
  EXPECT_EQ(forms::variable(d, "swDaAutomatico").toInt(), 0);
  EXPECT_EQ(testo(d, "lbRateoCedolaValuta"), "1,200000");
}

// ---- the automatic calculation ---------------------------------------------------------------------

// Every refusal of the dispatch leaves the movement as typed, its date above all: a movement
// cleared to today would go on at today's date and value without a word.
TEST(CalcoloAutomatico, DispatchRefusalsKeepWhatWasTyped) {
  Ufficio u;
  shell::impostaOggi({2025, 3, 14});  // a cleared movement would start at today
  ScriptedPrompter p;
  struct Caso {
    const char* nome;
    int prodotto;
    std::initializer_list<std::pair<const char*, QString>> campi;
    const char* messaggio;
  };
  const Caso casi[] = {
      {"tutto zero", kFondo, {}, "Riempire un solo campo di Acq./Vend.!"},
      {"cedola", kFondo, {{"importou", "50"}, {"chkCedDiv_0", "1"}}, "Calcolo Automatico impossibile per DIV/CED!"},
      {"due campi", kFondo, {{"importoe", "50"}, {"txtQuoteAcquistate", "5"}}, "Riempire un solo campo di Acq./Vend.!"},
      {"importo di obbligazione", kObbligazione, {{"importoe", "50"}}, "Funzione non disponibile"},
      {"nessun prodotto", 0, {{"importoe", "50"}}, "Nessun Prodotto selezionato!"},
      {"nessun portafoglio", 0, {{"importoe", "50"}, {"codeBan", "0"}}, "Nessun Portafoglio selezionato!"},
  };
  const char* const campi[] = {"importoe", "importou", "txtQuoteAcquistate", "txtQuoteVendute"};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    QWidget* f = movimento(c.prodotto == 0 ? kFondo : c.prodotto, c.campi);
    if (c.prodotto == 0) engine::state().codProdCorrente = 0;
    QStringList prima;
    for (const char* n : campi) prima << testo(f, n);
    prima << QString::number(control<QCheckBox>(f, "chkCedDiv_0")->isChecked());
    p.expectMsgBox(c.messaggio);
    forms::call(f, "SSC_CalcoloAuto_Click");
    EXPECT_EQ(control<QDateEdit>(f, "dtpDataOperazione")->date(), text::parseDate(kDataOp));
    QStringList dopo;
    for (const char* n : campi) dopo << testo(f, n);
    dopo << QString::number(control<QCheckBox>(f, "chkCedDiv_0")->isChecked());
    EXPECT_EQ(dopo, prima);
    EXPECT_FALSE(forms::loaded("MovProdCalcAUTO"));
    EXPECT_FALSE(forms::loaded("MovProdCalcAUTOTLX"));
    EXPECT_EQ(p.pending(), 0);
  }
}

// The advisor types the operation date into its box and clicks "Calcolo Automatico" before any
// amount: the refusal names what is missing, and the date is the one he typed, not today.
TEST(CalcoloAutomatico, ARefusalAfterTheDateTypedKeepsIt) {
  Ufficio u;
  shell::impostaOggi({2025, 3, 14});
  ScriptedPrompter p;
  QWidget* f = movimento(kFondo, {});
  QApplication::setActiveWindow(f);
  auto* data = control<QDateEdit>(f, "dtpDataOperazione");
  testsupport::clickIntoText(data);
  QTest::keyClicks(data, "10012024");
  QTest::keyClick(data, Qt::Key_Tab);
  QCoreApplication::processEvents();
  ASSERT_EQ(data->date(), QDate(2024, 1, 10));
  p.expectMsgBox("Riempire un solo campo di Acq./Vend.!");
  QTest::mouseClick(control<QPushButton>(f, "SSC_CalcoloAuto"), Qt::LeftButton);
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(data->date(), QDate(2024, 1, 10));
  EXPECT_EQ(data->text(), "10/01/2024");
}

TEST(CalcoloAutomatico, FundFromUnitsWithAPercentageCharge) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = movimento(kFondo, {{"txtQuoteAcquistate", "100"}});
  calcoloAuto(f, "MovProdCalcAUTO", [](QWidget* d) {
    EXPECT_EQ(forms::variable(d, "flagAV").toInt(), 0);
    EXPECT_EQ(forms::variable(d, "flagIQ").toInt(), 0);
    EXPECT_EQ(d->windowTitle(), "CALCOLO AUTOMATICO -  - Dettagli movimento Acquisto");
    EXPECT_EQ(testo(d, "lbAcqVendDescr"), "Quote Acquistate");
    EXPECT_EQ(testo(d, "lbAcqVend"), "100,0000");
    EXPECT_EQ(testo(d, "txtPrezzoUnitarioDettaglio"), "12,3456");
    EXPECT_EQ(testo(d, "lbRappCambioAUTO"), "1,000000");
    EXPECT_EQ(testo(d, "txtRappCambio"), "1,000000");
    EXPECT_EQ(testo(d, "lbImportoDettaglio"), "1.234,56");
    // A euro product: the currency price becomes the euro price, its box keeps the text typed.
    digita(d, "txtPrezzoUnitarioDettaglioValuta", "9.8765");
    EXPECT_EQ(testo(d, "txtPrezzoUnitarioDettaglioValuta"), "9,8765");
    EXPECT_EQ(testo(d, "txtPrezzoUnitarioDettaglio"), "9,8765");
    EXPECT_EQ(testo(d, "lbImportoDettaglio"), "987,65");
    EXPECT_EQ(testo(d, "lbAcqVendCalcolato"), "987,65");
    digita(d, "txtCommissioniDettaglioPerc", "1");
    EXPECT_EQ(testo(d, "txtCommissioniDettaglio"), "9,88");
    EXPECT_EQ(testo(d, "lbTotOneri"), "9,88");
    EXPECT_EQ(testo(d, "lbAcqVendCalcolato"), "997,53");
    digita(d, "txtSpeseDettaglio", "-a");  // no minus, no letters
    EXPECT_EQ(testo(d, "txtSpeseDettaglio"), "0,0000");
    premi(d, "SSC_Rientra");
  });
  EXPECT_EQ(testo(f, "importoe"), "997,53");
  EXPECT_EQ(testo(f, "txtcommissioni"), "9,88");
  EXPECT_EQ(testo(f, "txtCambio"), "1,000000");
  EXPECT_EQ(testo(f, "lbValoreProdottoMan"), "9,8765");
  EXPECT_TRUE(forms::captionRed(control<QPushButton>(f, "SSC_Dettaglio")));
  EXPECT_EQ(shell::state().formChiamante, "NO");
}

TEST(CalcoloAutomatico, FundFromAmountBothSides) {
  Ufficio u;
  ScriptedPrompter p;
  for (const auto& [campo, totale, quote] : {std::tuple{"importoe", "10.150,00", "txtQuoteAcquistate"},
                                              std::tuple{"importou", "9.850,00", "txtQuoteVendute"}}) {
    SCOPED_TRACE(campo);
    QWidget* f = movimento(kFondo, {{campo, "10.000"}});
    calcoloAuto(f, "MovProdCalcAUTO", [&](QWidget* d) {
      EXPECT_EQ(forms::variable(d, "flagIQ").toInt(), 1);
      EXPECT_EQ(testo(d, "lbAcqVendDescr"), "Quote");
      EXPECT_EQ(testo(d, "lbImportoDettaglio"), "10.000");
      digita(d, "txtCommissioniDettaglioPerc", "1,5");
      EXPECT_EQ(testo(d, "txtCommissioniDettaglio"), "150,00");
      EXPECT_EQ(testo(d, "lbTotOneri"), "150,00");
      EXPECT_EQ(testo(d, "lbAcqVendCalcolato"), totale);
      EXPECT_EQ(testo(d, "lbAcqVend"), "810,0052");
      premi(d, "SSC_Rientra");
    });
    EXPECT_EQ(testo(f, quote), "810,0052");
    EXPECT_EQ(testo(f, campo), "10.000");  // the amount is not written
    EXPECT_EQ(testo(f, "txtcommissioni"), "150");
  }
}

// Stored after the automatic calculation: the unit price it handed back unchanged is the
// product's automatic value, no manual value to keep for other portfolios ("Hai inserito il
// nuovo valore prodotto manuale 12,3456" was asked); a price typed in it is one, and is offered.
TEST(CalcoloAutomatico, StoredMovementOffersToKeepOnlyATypedPrice) {
  Ufficio u;
  ScriptedPrompter p;
  struct Caso {
    const char* prezzo;  // typed into the calculation; empty: left as found
    const char* importo;
    bool offerto;
  };
  for (const Caso& c : {Caso{"", "1.234,56", false}, Caso{"13", "1.300,00", true}}) {
    SCOPED_TRACE(c.importo);
    u.cn().exec("DELETE FROM ProdottiMovimenti");
    QWidget* f = movimento(kFondo, {{"txtQuoteAcquistate", "100"}});
    calcoloAuto(f, "MovProdCalcAUTO", [&](QWidget* d) {
      if (*c.prezzo) digita(d, "txtPrezzoUnitarioDettaglioValuta", c.prezzo);
      premi(d, "SSC_Rientra");
    });
    EXPECT_EQ(testo(f, "importoe"), c.importo);
    p.expectMsgBox("Sono corretti tutti i dati?", ui::vbYes);
    if (c.offerto) p.expectMsgBox(Contains("Hai inserito il nuovo valore prodotto manuale 13,0000."), ui::vbNo);
    quandoModale({"MovProdDettaglio"}, [](QWidget* d) { premi(d, "SSC_Conferma"); });
    premi(f, "modifi");
    QApplication::processEvents();
    EXPECT_EQ(p.pending(), 0);
    EXPECT_DOUBLE_EQ(u.cn().scalar("SELECT importo FROM ProdottiMovimenti WHERE codprod = ?", {kFondo}).toDouble(),
                     text::parseNumber(c.importo));
    EXPECT_FALSE(u.cn().first("SELECT 1 FROM ValoriProdPers WHERE key = ?", {kFondo}));
  }
}

TEST(CalcoloAutomatico, FundInAnotherCurrencyAndTheCloseBox) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = movimento(kFondoDollari, {{"txtQuoteAcquistate", "10"}});
  calcoloAuto(f, "MovProdCalcAUTO", [](QWidget* d) {
    EXPECT_EQ(testo(d, "lbValutaProd"), "USD");
    EXPECT_EQ(testo(d, "lbRappCambioAUTO"), "1,100000");
    digita(d, "txtRappCambio", "1,25");
    digita(d, "txtPrezzoUnitarioDettaglioValuta", "12.5");
    EXPECT_EQ(testo(d, "txtPrezzoUnitarioDettaglio"), "10,0000");
    EXPECT_EQ(testo(d, "lbImportoDettaglio"), "100,00");
    premi(d, "SSC_Calcola");
    EXPECT_EQ(testo(d, "txtRappCambio"), "1,250000");  // a typed rate stays in use
    digita(d, "txtRappCambio", "");
    EXPECT_EQ(testo(d, "txtRappCambio"), "1,100000");
    testsupport::closeBox(d);
  });
  EXPECT_EQ(testo(f, "importoe"), "0,00");
  EXPECT_EQ(testo(f, "txtCambio"), "0");
  EXPECT_EQ(testo(f, "lbValoreProdottoMan"), "0,00000");
}

TEST(CalcoloAutomatico, BondWorkedExample) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = movimento(kObbligazione, {{"txtQuoteAcquistate", "10.000"}, {"lbValoreProdottoMan", "1,23"}});
  calcoloAuto(f, "MovProdCalcAUTOTLX", [](QWidget* d) {
    EXPECT_EQ(forms::variable(d, "flag").toInt(), 0);
    EXPECT_EQ(d->windowTitle(), "CALCOLO AUTOMATICO -  - Dettagli movimento Acquisto");
    EXPECT_EQ(testo(d, "lbQuoteAcqVend"), "Val. nominale");
    EXPECT_EQ(testo(d, "lbQuoteDettaglio"), "10.000,0000");
    // The automatic figures of the date, whatever manual price the form had.
    EXPECT_EQ(testo(d, "lbCorsoSeccoAUTO"), "98,500000");
    EXPECT_EQ(testo(d, "txtCorsoSecco"), "98,500000");
    EXPECT_EQ(testo(d, "lbImpostaAUTO"), "20,00");  // the rate after 2011
    digita(d, "txtCorsoSecco", "99,5");
    digita(d, "txtRateoLordo", "1,2");
    digita(d, "txtImposta", "12,5");
    EXPECT_NE(testo(d, "lbRateoCedola"), "1,050000");  // no pass yet
    digita(d, "txtRappCambio", "1,1");
    digita(d, "txtCommissioniDettaglio", "5");
    EXPECT_EQ(testo(d, "txtCommissioniDettaglio"), "5,00");
    EXPECT_EQ(testo(d, "lbRateoCedola"), "1,050000");
    EXPECT_EQ(testo(d, "lbImportoTotaleDettaglio"), "10.060,00");
    EXPECT_EQ(testo(d, "lbPrezzoUnitarioDettaglio"), "100,55000");
    EXPECT_EQ(testo(d, "lbImportoDettaglio"), "10.055,0000");
    EXPECT_EQ(testo(d, "lbPrzUnitValuta"), "110,605000");
    EXPECT_EQ(testo(d, "lbCorsoSeccoValuta"), "109,450000");
    EXPECT_EQ(testo(d, "lbRateoCedolaValuta"), "1,155000");
    // 0,2 % of the counter-value at "Calcola"; a percentage of 0 leaves a typed amount alone.
    digita(d, "txtBolliDettaglio", "1");
    scrivi(d, "txtCommissioniDettaglioPerc", "0,2");
    premi(d, "SSC_Calcola");
    EXPECT_EQ(testo(d, "txtCommissioniDettaglio"), "20,11");
    EXPECT_EQ(testo(d, "txtBolliDettaglio"), "1,00");
    EXPECT_EQ(testo(d, "lbImportoTotaleDettaglio"), "10.076,11");
    premi(d, "SSC_Rientra");
  });
  EXPECT_EQ(testo(f, "importoe"), "10.076,11");
  EXPECT_EQ(testo(f, "txtcommissioni"), "20,11");
  EXPECT_EQ(testo(f, "txtbolli"), "1");
  EXPECT_EQ(testo(f, "txtCambio"), "1,100000");
  EXPECT_EQ(testo(f, "lbValoreProdottoMan"), "100,55000");
  EXPECT_EQ(testo(f, "txCorsoSeccoAutomatico"), "99,5000");
  EXPECT_EQ(testo(f, "txtRateoNettoAutomatico"), "1,050000");
  EXPECT_EQ(testo(f, "txtPrzUnitValuta"), "110,605000");
  EXPECT_EQ(shell::state().formChiamante, "NO");

  // The sale of the same nominal: the charges come off.
  QWidget* g = movimento(kObbligazione, {{"txtQuoteVendute", "10.000"}, {"txtcommissioni", "5"}, {"txtbolli", "0"}, {"txtCambio", "1,1"}});
  calcoloAuto(g, "MovProdCalcAUTOTLX", [](QWidget* d) {
    EXPECT_EQ(forms::variable(d, "flag").toInt(), 1);
    EXPECT_EQ(testo(d, "lbImportoAcqVend"), "Importo netto");
    digita(d, "txtCorsoSecco", "99,5");
    digita(d, "txtRateoLordo", "1,2");
    digita(d, "txtImposta", "12,5");
    premi(d, "SSC_Calcola");
    EXPECT_EQ(testo(d, "lbImportoTotaleDettaglio"), "10.050,00");
    premi(d, "SSC_Rientra");
  });
  EXPECT_EQ(testo(g, "importou"), "10.050,00");
}

// A product without bond data: every automatic value zero, so a sale of nominal 0 comes to
// minus its charges; an amount in the currency without a stored rate stays 0.
TEST(CalcoloAutomatico, BondZeroCases) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* d = forms::load("MovProdCalcAUTOTLX");
  scrivi(d, "txtCodProd", QString::number(kSenzaValori));
  scrivi(d, "txtData", kDataOp);
  scrivi(d, "txtCommissioniDettaglio", "5");
  forms::setVariable(d, "flag", 1);
  for (const char* m : {"calcolaCambio", "calcolaAutomatici", "calcolaAuto"}) forms::call(d, m);
  for (const char* c : {"lbCorsoSeccoAUTO", "lbRateoCedolaAUTO", "lbPrezzoUnitarioDettaglioAUTO", "lbRateoLordoAUTO",
                        "lbCorsoSeccoValutaAUTO", "lbPrzUnitValutaAUTO", "lbRateoCedolaValutaAUTO"})
    EXPECT_EQ(testo(d, c), "0,000000") << c;
  EXPECT_EQ(testo(d, "lbImpostaAUTO"), "0,00");
  EXPECT_EQ(testo(d, "lbImportoTotaleDettaglio"), "-5,00");
  EXPECT_EQ(testo(d, "lbImportoDettaglio"), "0,0000");
  forms::unload("MovProdCalcAUTOTLX");

  // A currency with no rate up to the date: rate 0 in both places, the euro price unconverted.
  QWidget* f = forms::load("MovProdCalcAUTO");
  scrivi(f, "txtCodProd", QString::number(kFondoDollari));
  scrivi(f, "txtData", "01/01/2024");
  scrivi(f, "lbAcqVend", "10");
  scrivi(f, "txtPrezzoUnitarioDettaglio", "8");
  scrivi(f, "txtPrezzoUnitarioDettaglioValuta", "12");
  forms::call(f, "calcolaAuto");
  EXPECT_EQ(testo(f, "lbRappCambioAUTO"), "0,000000");
  EXPECT_EQ(testo(f, "txtRappCambio"), "0,000000");
  EXPECT_EQ(testo(f, "txtPrezzoUnitarioDettaglio"), "8,0000");
  EXPECT_EQ(testo(f, "lbImportoDettaglio"), "80,00");
}

// Windows left on screen for a look by eye under a virtual display:
//   BRIXO_SCHERMATA=MovProdDettaglio|MovProdDettaglioTLX|MovProdCalcAUTOTLX|MovSosp|VenditaInQuote|AcquistoInImporto|VenditaInImporto screenshot out.png 14 build/tests/movements/test_movprod --gtest_filter='SchermateDettagli.*'
// Without BRIXO_SCHERMATA the test is skipped.
TEST(SchermateDettagli, FromMovProdButtons) {
  const QString quale = qEnvironmentVariable("BRIXO_SCHERMATA");
  if (quale.isEmpty()) GTEST_SKIP() << "BRIXO_SCHERMATA not set";
  Ufficio u;
  ScriptedPrompter p;
  u.mov(kFondo, {2024, 3, 10}, 0, 10);
  const qint64 k = u.mov(kFondo, {2024, 3, 12}, -200, -15);
  u.cn().exec("UPDATE ProdottiMovimenti SET quoteDopoOp = -5 WHERE key = ?", {k});
  u.mov(kObbligazione, {2024, 2, 1}, 100, 0);
  QWidget* f = nullptr;
  if (quale == "MovProdDettaglio")
    f = movimento(kFondoDollari, {{"importoe", "1.000,00"}, {"txtQuoteAcquistate", "10"}, {"txtcommissioni", "2"}});
  else if (quale == "MovSosp")
    f = movimento(kFondo, {});
  else if (quale == "VenditaInQuote") {
    u.cn().exec("UPDATE ProdottiMovimenti SET quoteDopoOp = 400 WHERE key = ?", {k});
    f = movimento(kFondo, {{"txtQuoteVendute", "300"}});
  } else if (quale == "AcquistoInImporto" || quale == "VenditaInImporto") {
    u.cn().exec("UPDATE ProdottiMovimenti SET quoteDopoOp = 400 WHERE key = ?", {k});
    f = movimento(kFondo, {{quale == "AcquistoInImporto" ? "importoe" : "importou",
                            quale == "AcquistoInImporto" ? "6.000" : "1.000"}});
  }
  else if (quale == "MovProdCalcAUTOTLX")
    f = movimento(kObbligazione, {{"txtQuoteAcquistate", "10.000"}, {"txtcommissioni", "5"}});
  else
    f = movimento(kObbligazione, {{"importoe", "10.150"}, {"txtQuoteAcquistate", "10.000"}, {"txtbolli", "2,5"}});
  forms::call(f, "cmdCalcolaValProd_Click");  // the automatic value of the operation date
  f->showMaximized();
  QApplication::processEvents();
  const bool conferma = quale == "VenditaInQuote" || quale == "AcquistoInImporto" || quale == "VenditaInImporto";
  const char* bottone = quale == "MovSosp"              ? "SSC_MovSosp"
                        : quale == "MovProdCalcAUTOTLX" ? "SSC_CalcoloAuto"
                        : conferma                      ? "modifi"  // the store's confirmation
                                                        : "SSC_Dettaglio";
  if (conferma) p.answerTheRestWith(ui::vbOK);
  QTimer::singleShot(300, [f, bottone] { premi(f, bottone); });  // the automatic calculation waits in its dialog
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 30000) QApplication::processEvents(QEventLoop::AllEvents, 50);
}
