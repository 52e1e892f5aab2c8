/*
 * Two calculator windows, one for funds and shares and one for bonds, share a base that owns the
 * charges, the exchange rate and the two buttons. Both work on the product key and the date held
 * in two hidden boxes, and keep nearly all their state as text in the controls. Leaving most boxes
 * tidies the number and runs calcolaAuto, which reads the controls, has the dettagli functions do
 * the arithmetic and writes the results back. Rientra recalculates once more, copies the results
 * into the MovProd window by control name and closes.
 */
#include "movements/forms/MovProdCalcAUTO.h"

#include "movements/forms/Caselle.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/Obbligazioni.h"
#include "engine/State.h"
#include "engine/Valori.h"
#include "movements/Dettagli.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/text/Text.h"
#include "shell/Lookups.h"
#include "shell/State.h"

namespace movements {

namespace {
// Display patterns by number of decimals. Results are read back from the controls, so a pattern
// also limits the precision carried into the next step: a price of 1.23456 written with kQuattro
// is read again as 1.2346.
const QString kSei = "#,##0.000000";
const QString kCinque = "#,##0.00000";
const QString kQuattro = "#,##0.0000";
const QString kDue = "#,##0.00";
QString fmt(double v, const QString& f) { return text::formatNumber(v, f); }
}  // namespace

// ---- what both share ----------------------------------------------------------------------------

CalcoloAutomatico::CalcoloAutomatico(const QString& nome) {
  // Builds the part common to both windows. The net amount, the exchange rate box, its automatic
  // twin and the charges frame are created here but not placed: each derived constructor puts them
  // in its own rows, since the order of the rows differs.
  setObjectName(nome);
  auto* principale = new QHBoxLayout(this);
  fraDettaglio_ = forms::make<QGroupBox>(this, "fraDettaglio");
  sinistra_ = new QGridLayout(fraDettaglio_);
  principale->addWidget(fraDettaglio_, 1);

  fraAcqVend_ = forms::make<QGroupBox>(fraDettaglio_, "fraAcqVend", "Oneri");
  auto* g = new QGridLayout(fraAcqVend_);
  g->addWidget(new QLabel("%", fraAcqVend_), 0, 1);
  g->addWidget(new QLabel("€", fraAcqVend_), 0, 2);
  // These words fix two things at once: the object names ("Bolli" gives txtBolliDettaglioPerc and
  // txtBolliDettaglio) and the index of each charge in percentuali_ and importi_, on which oneri()
  // relies.
  const char* righe[] = {"Bolli", "Imposte", "Commissioni", "Spese"};
  for (int k = 0; k < 4; ++k) {
    g->addWidget(new QLabel(righe[k], fraAcqVend_), k + 1, 0);
    percentuali_[k] = casella(fraAcqVend_, QString("txt%1DettaglioPerc").arg(righe[k]), "0,00");
    importi_[k] = casella(fraAcqVend_, QString("txt%1Dettaglio").arg(righe[k]), "0,00");
    g->addWidget(percentuali_[k], k + 1, 1);
    g->addWidget(importi_[k], k + 1, 2);
  }
  lbTotOneri_ = valore(fraAcqVend_, "lbTotOneri");
  g->addWidget(new QLabel("Totale oneri", fraAcqVend_), 5, 0);
  g->addWidget(lbTotOneri_, 5, 2);
  lbImportoDettaglioDescr_ = forms::make<QLabel>(fraDettaglio_, "lbImportoDettaglioDescr", "Importo Netto acquisto");
  lbImportoDettaglio_ = valore(fraDettaglio_, "lbImportoDettaglio", "0,00");
  txtRappCambio_ = casella(fraDettaglio_, "txtRappCambio");
  // The hidden inputs of the calculation: calcolaCambio reads the product key and the date from
  // here, and so does calcolaAutomatici for bonds. They are plain line edits, not made by casella,
  // because a date is not a decimal number.
  txtCodProd_ = forms::make<QLineEdit>(fraDettaglio_, "txtCodProd", "0");
  txtData_ = forms::make<QLineEdit>(fraDettaglio_, "txtData", "0");
  txtCodProd_->hide();
  txtData_->hide();

  auto* destra = new QVBoxLayout;
  SSC_Rientra_ = forms::make<QPushButton>(this, "SSC_Rientra", "Rientra");
  SSC_Rientra_->setToolTip("Esci dalla finestra corrente");
  SSC_Calcola_ = forms::make<QPushButton>(this, "SSC_Calcola", "Calcola");
  SSC_Calcola_->setToolTip("Calcola Importi");
  for (QPushButton* b : {SSC_Rientra_, SSC_Calcola_}) {
    // In a dialog an auto-default button is clicked by Enter; with this off, Enter in a box
    // neither recalculates nor closes the window.
    b->setAutoDefault(false);
    destra->addWidget(b);
  }
  Frame2_ = forms::make<QGroupBox>(this, "Frame2", "Dati Automatici");
  automatici_ = new QGridLayout(Frame2_);
  lbValutaProd_ = valore(Frame2_, "lbValutaProd", QString());
  riga(automatici_, new QLabel("Valuta", Frame2_), lbValutaProd_);
  lbRappCambioAUTO_ = valore(Frame2_, "lbRappCambioAUTO");
  destra->addWidget(Frame2_);
  destra->addStretch(1);
  principale->addLayout(destra);
  connect(SSC_Rientra_, &QPushButton::clicked, this, &CalcoloAutomatico::SSC_Rientra_Click);
  // The call is made at click time, when the object is fully built, so it reaches the derived
  // window's own SSC_Calcola_Click.
  connect(SSC_Calcola_, &QPushButton::clicked, this, [this] { SSC_Calcola_Click(); });
}

QLabel* CalcoloAutomatico::valore(QWidget* parent, const QString& nome, const QString& testo) {
  return caselle::valore(parent, nome, testo);
}

QLineEdit* CalcoloAutomatico::casella(QWidget* parent, const QString& nome, const QString& testo) {
  QLineEdit* e = caselle::casella(parent, nome, testo);
  forms::setCifre(e, forms::Cifre::Decimali);
  return e;
}

void CalcoloAutomatico::riga(QGridLayout* g, QWidget* etichetta, QWidget* valore) { caselle::riga(g, etichetta, valore); }

double CalcoloAutomatico::numero(const QString& testo) { return caselle::numero(testo); }

// Tidies a box when it is left, then runs poi if one was given. Empty or non-numeric text first
// becomes azzerata and is then formatted like any other value, so the final look comes from
// formato: "abc" in a box using kQuattro ends as zero with four decimals, not as "0,00".
void CalcoloAutomatico::numerica(QLineEdit* e, const QString& azzerata, const QString& formato,
                                 std::function<void()> poi) {
  forms::whenLeft(e, [this, e, azzerata, formato, poi] {
    if (!isVisible()) return;  // a window closing is no leaving
    const QString t = text::trim(e->text());
    if (t.isEmpty() || !text::isNumeric(t)) e->setText(azzerata);
    e->setText(fmt(numero(e->text()), formato));
    if (poi) poi();
  });
}

// Refreshes the currency and the automatic rate from the hidden key and date, then settles the
// working rate. A rate that is numeric and not zero is kept, so one typed by the user survives
// each recalculation; a blank, invalid or zero one takes the automatic value. To get the automatic
// rate back, the user clears the box or types 0.
void CalcoloAutomatico::calcolaCambio() {
  const QString valuta = shell::valutaProdotto(static_cast<qint64>(text::val(txtCodProd_->text())));
  lbValutaProd_->setText(valuta);
  const double automatico = caselle::cambioAutomatico(valuta, txtData_->text());
  lbRappCambioAUTO_->setText(fmt(automatico, kSei));
  const QString t = text::trim(txtRappCambio_->text());
  if (!text::isNumeric(t) || numero(t) == 0) txtRappCambio_->setText(lbRappCambioAUTO_->text());
  txtRappCambio_->setText(fmt(numero(txtRappCambio_->text()), kSei));
}

// Adds the four amounts, shows the sum and returns it as read back from the label, so the caller
// calculates with the same rounded total that the user sees.
double CalcoloAutomatico::totaleOneri() {
  double s = 0;
  for (QLineEdit* e : importi_) s += numero(e->text());
  lbTotOneri_->setText(text::formatMoney(s));
  return numero(lbTotOneri_->text());
}

// dettagli::Oneri is filled as bolli, spese, commissioni, imposte, which is why the indices run 0,
// 3, 2, 1. Reordering the rows in the constructor means changing this line too, or one charge
// would be passed as another without any error.
dettagli::Oneri CalcoloAutomatico::oneri() const {
  // importi_ runs bolli, imposte, commissioni, spese.
  return {numero(importi_[0]->text()), numero(importi_[3]->text()), numero(importi_[2]->text()),
          numero(importi_[1]->text())};
}

void CalcoloAutomatico::riportaOneri(QWidget* m) const { caselle::riportaOneri(m, oneri(), txtRappCambio_->text()); }

// Recalculates before copying, so the movement receives figures that match the boxes as they stand
// now. When MovProd is not loaded nothing is copied, but the window still closes.
void CalcoloAutomatico::SSC_Rientra_Click() {
  calcolaAuto();
  if (QWidget* m = forms::loaded("MovProd")) riportaDatiMovimento(m);
  shell::state().formChiamante = "NO";
  close();
}

// ---- funds and shares -----------------------------------------------------------------------------

MovProdCalcAUTO::MovProdCalcAUTO(QWidget* parent) : CalcoloAutomatico("MovProdCalcAUTO") {
  // The base constructor takes no parent, so it is set here. The flags are passed again because
  // setParent with the parent alone resets them, and the window would be embedded in its parent
  // instead of staying a window.
  if (parent) setParent(parent, windowFlags());
  QWidget* f = fraDettaglio_;
  lbAcqVendDescr_ = forms::make<QLabel>(f, "lbAcqVendDescr", "Quote");
  lbAcqVend_ = valore(f, "lbAcqVend", "0,00");
  riga(sinistra_, lbAcqVendDescr_, lbAcqVend_);
  lbAcqVendCalcolatoDescr_ = forms::make<QLabel>(f, "lbAcqVendCalcolatoDescr", "Importo ope.");
  lbAcqVendCalcolato_ = valore(f, "lbAcqVendCalcolato");
  riga(sinistra_, lbAcqVendCalcolatoDescr_, lbAcqVendCalcolato_);
  // rowCount() gives the first row after those already added, so the charges frame lands below
  // them, across both columns. The rows that follow are appended in the order of the calls.
  sinistra_->addWidget(fraAcqVend_, sinistra_->rowCount(), 0, 1, 2);
  riga(sinistra_, lbImportoDettaglioDescr_, lbImportoDettaglio_);
  lbImportoDettaglioDescr_->setText("Importo Netto");
  txtPrezzoUnitarioDettaglio_ = casella(f, "txtPrezzoUnitarioDettaglio");
  riga(sinistra_, forms::make<QLabel>(f, "lbPrezzUnitDescr", "Prezzo unitario €"), txtPrezzoUnitarioDettaglio_);
  txtPrezzoUnitarioDettaglioValuta_ = casella(f, "txtPrezzoUnitarioDettaglioValuta", "0,0000");
  riga(sinistra_, new QLabel("Prezzo unitario in val.", f), txtPrezzoUnitarioDettaglioValuta_);
  riga(sinistra_, new QLabel("Cambio", f), txtRappCambio_);
  lbPrezzoUnitarioDettaglioAUTO_ = valore(Frame2_, "lbPrezzoUnitarioDettaglioAUTO");
  riga(automatici_, new QLabel("Prezzo unitario in val.", Frame2_), lbPrezzoUnitarioDettaglioAUTO_);
  riga(automatici_, new QLabel("Cambio", Frame2_), lbRappCambioAUTO_);

  // Leaving any of the boxes wired below recalculates the whole window, so the results follow the
  // input without pressing Calcola.
  auto passo = [this] { calcolaAuto(); };
  for (int k = 0; k < 4; ++k) {
    numerica(importi_[k], "0,00", kQuattro, passo);
    numerica(percentuali_[k], "0,00", kDue, passo);
  }
  numerica(txtPrezzoUnitarioDettaglio_, "0,00", kQuattro, passo);
  numerica(txtRappCambio_, "0,00", kSei, passo);
  // The price in the currency becomes the euro price; its own box keeps the text as typed.
  forms::whenLeft(txtPrezzoUnitarioDettaglioValuta_, [this] {
    if (!isVisible()) return;
    const QString t = text::trim(txtPrezzoUnitarioDettaglioValuta_->text());
    if (t.isEmpty() || !text::isNumeric(t)) txtPrezzoUnitarioDettaglioValuta_->setText("0,00");
    // The figure is copied without applying the exchange rate. For a product in EUR it stands as
    // the unit price; for any other currency calcolaAuto, called next, replaces it with the
    // converted price.
    txtPrezzoUnitarioDettaglio_->setText(fmt(numero(txtPrezzoUnitarioDettaglioValuta_->text()), kQuattro));
    calcolaAuto();
  });
  forms::onShown(this, [this] { Form_Activate(); });
}

// Here and in the rest of the class flagAV_ 0 is a purchase. The title names a sale only for 1,
// while the calculation and the copy to the movement treat every value other than 0 as a sale.
void MovProdCalcAUTO::Form_Activate() {
  QString titolo = "CALCOLO AUTOMATICO - ";
  if (flagAV_ == 0) titolo += " - Dettagli movimento Acquisto";
  else if (flagAV_ == 1) titolo += " - Dettagli movimento Vendita";
  setWindowTitle(titolo);
}

void MovProdCalcAUTO::calcolaOneri() { totaleOneri(); }

// One full pass, in an order that matters: percentages into amounts, then currency and rate, then
// the euro price, then the total of the charges, and last the result. flagIQ_ chooses the
// direction: 0 starts from the units in lbAcqVend_ and finds the net and total amounts; any other
// value starts from the net amount and finds the units and the total.
void MovProdCalcAUTO::calcolaAuto() {
  const double netto = numero(lbImportoDettaglio_->text());
  for (int k = 0; k < 4; ++k) {
    const double p = numero(percentuali_[k]->text());
    // Only a percentage above zero overwrites its amount. With 0 the amount typed by hand stays,
    // so the user can enter each charge either way; when both are filled the percentage wins.
    if (p > 0) importi_[k]->setText(text::formatMoney(dettagli::oneriDaPercentuale(netto, p)));
  }
  calcolaCambio();
  // Valid only after calcolaCambio, which has just written the label. A product without a currency
  // text counts as not euro and takes the conversion below.
  const bool euro = lbValutaProd_->text() == "EUR";
  double pe = numero(txtPrezzoUnitarioDettaglio_->text());
  // Outside EUR the price in the currency is the source and the euro box is rewritten at each
  // pass. For EUR the euro box itself is the input and is left as typed.
  if (!euro) {
    pe = dettagli::prezzoEuro(false, numero(txtPrezzoUnitarioDettaglioValuta_->text()), numero(txtRappCambio_->text()), pe);
    txtPrezzoUnitarioDettaglio_->setText(fmt(pe, kQuattro));
  }
  const double oneri = totaleOneri();
  const bool acquisto = flagAV_ == 0;
  if (flagIQ_ == 0) {
    const dettagli::PassoFondo p = dettagli::daQuote(acquisto, numero(lbAcqVend_->text()), pe, oneri);
    lbImportoDettaglio_->setText(text::formatMoney(p.netto));
    lbAcqVendCalcolato_->setText(text::formatMoney(p.totale));
  } else {
    // In this direction the net amount is the given figure, so its label is not rewritten; only
    // the units and the total change.
    const dettagli::PassoFondo p = dettagli::daImporto(acquisto, netto, pe, oneri);
    lbAcqVend_->setText(text::formatUnits(p.quote));
    lbAcqVendCalcolato_->setText(text::formatMoney(p.totale));
  }
}

void MovProdCalcAUTO::SSC_Calcola_Click() { calcolaAuto(); }

// Copies back only what was calculated, as the other figure was the starting point: with flagIQ_ 0
// the total goes to importoe (purchase) or importou (sale), otherwise the units go to the matching
// units box. The unit price goes to lbValoreProdottoMan in both cases. Controls are found by name,
// so renaming one in MovProd breaks the link without a compile error.
void MovProdCalcAUTO::riportaDatiMovimento(QWidget* m) {
  riportaOneri(m);
  const bool acquisto = flagAV_ == 0;
  if (flagIQ_ == 0) forms::setControlText(m, acquisto ? "importoe" : "importou", lbAcqVendCalcolato_->text());
  else forms::setControlText(m, acquisto ? "txtQuoteAcquistate" : "txtQuoteVendute", lbAcqVend_->text());
  forms::setControlText(m, "lbValoreProdottoMan", txtPrezzoUnitarioDettaglio_->text());
}

// ---- bonds -------------------------------------------------------------------------------------------

MovProdCalcAUTOTLX::MovProdCalcAUTOTLX(QWidget* parent) : CalcoloAutomatico("MovProdCalcAUTOTLX") {
  if (parent) setParent(parent, windowFlags());
  QWidget* f = fraDettaglio_;
  lbQuoteAcqVend_ = forms::make<QLabel>(f, "lbQuoteAcqVend", "Quote Acquistate");
  lbQuoteDettaglio_ = valore(f, "lbQuoteDettaglio", "0,0000");
  riga(sinistra_, lbQuoteAcqVend_, lbQuoteDettaglio_);
  lbImportoAcqVend_ = forms::make<QLabel>(f, "lbImportoAcqVend", "Importo Totale pagato");
  lbImportoTotaleDettaglio_ = valore(f, "lbImportoTotaleDettaglio");
  riga(sinistra_, lbImportoAcqVend_, lbImportoTotaleDettaglio_);
  sinistra_->addWidget(fraAcqVend_, sinistra_->rowCount(), 0, 1, 2);
  riga(sinistra_, lbImportoDettaglioDescr_, lbImportoDettaglio_);
  lbPrezzoUnitarioDettaglio_ = valore(f, "lbPrezzoUnitarioDettaglio");
  riga(sinistra_, new QLabel("Prezzo unitario €", f), lbPrezzoUnitarioDettaglio_);
  txtCorsoSecco_ = casella(f, "txtCorsoSecco");
  riga(sinistra_, new QLabel("Corso Secco €", f), txtCorsoSecco_);
  lbRateoCedola_ = valore(f, "lbRateoCedola");
  riga(sinistra_, new QLabel("Rateo Netto €", f), lbRateoCedola_);
  txtRateoLordo_ = casella(f, "txtRateoLordo", "0,00");
  riga(sinistra_, new QLabel("Rateo Lordo €", f), txtRateoLordo_);
  txtImposta_ = casella(f, "txtImposta", "0,00");
  riga(sinistra_, new QLabel("Imposta %", f), txtImposta_);
  riga(sinistra_, new QLabel("Cambio", f), txtRappCambio_);
  lbPrzUnitValuta_ = valore(f, "lbPrzUnitValuta");
  riga(sinistra_, new QLabel("Prz. unit. in Valuta", f), lbPrzUnitValuta_);
  lbCorsoSeccoValuta_ = valore(f, "lbCorsoSeccoValuta");
  riga(sinistra_, new QLabel("Corso Secco in Valuta", f), lbCorsoSeccoValuta_);
  lbRateoCedolaValuta_ = valore(f, "lbRateoCedolaValuta");
  riga(sinistra_, new QLabel("Rateo Ced. in Valuta", f), lbRateoCedolaValuta_);
  // The hidden mode of the window: the text "C" makes it a coupon movement, which changes the
  // title, the calculation and the format of the currency price.
  txtC_ = forms::make<QLineEdit>(f, "txtC");
  txtC_->hide();

  // Each automatic value beside the name of the working field it starts.
  auto automatico = [this](const char* nome, const char* titolo, const QString& testo = "0") {
    QLabel* l = valore(Frame2_, nome, testo);
    riga(automatici_, new QLabel(titolo, Frame2_), l);
    return l;
  };
  lbPrezzoUnitarioDettaglioAUTO_ = automatico("lbPrezzoUnitarioDettaglioAUTO", "Prezzo unitario €");
  lbCorsoSeccoAUTO_ = automatico("lbCorsoSeccoAUTO", "Corso Secco €");
  lbRateoCedolaAUTO_ = automatico("lbRateoCedolaAUTO", "Rateo Netto €");
  lbRateoLordoAUTO_ = automatico("lbRateoLordoAUTO", "Rateo Lordo €", "0,00");
  lbImpostaAUTO_ = automatico("lbImpostaAUTO", "Imposta %", "0,00");
  riga(automatici_, new QLabel("Cambio", Frame2_), lbRappCambioAUTO_);
  lbPrzUnitValutaAUTO_ = automatico("lbPrzUnitValutaAUTO", "Prz. unit. in Valuta");
  lbCorsoSeccoValutaAUTO_ = automatico("lbCorsoSeccoValutaAUTO", "Corso Secco in Valuta");
  lbRateoCedolaValutaAUTO_ = automatico("lbRateoCedolaValutaAUTO", "Rateo Ced. in Valuta");

  auto passo = [this] { calcolaAuto(); };
  for (int k = 0; k < 4; ++k) {
    numerica(importi_[k], "0,00", kDue, passo);
    numerica(percentuali_[k], "0,00", kDue, passo);
  }
  numerica(txtCorsoSecco_, "0,00", kQuattro, passo);
  numerica(txtRappCambio_, "0,00", kSei, passo);
  // These two boxes are only reformatted when left: with no function given, nothing is
  // recalculated. A new tax rate or gross accrual enters the results at the next calcolaAuto, from
  // Calcola, Rientra or another box.
  numerica(txtImposta_, "0,00", kDue, {});
  numerica(txtRateoLordo_, "0,00000", kCinque, {});
  forms::onShown(this, [this] { Form_Activate(); });
}

// Runs when the window is shown, and the order counts: calcolaAutomatici fills the working boxes
// that calcolaAuto then reads. Showing the window again therefore puts the automatic values back
// over a clean price, gross accrual or tax typed before, while a non-zero exchange rate is kept.
void MovProdCalcAUTOTLX::Form_Activate() {
  QString titolo = "CALCOLO AUTOMATICO - ";
  if (flag_ == 0) titolo += " - Dettagli movimento Acquisto";
  else if (flag_ == 1) titolo += " - Dettagli movimento Vendita";
  if (txtC_->text() == "C") titolo += " CEDOLA";
  setWindowTitle(titolo);
  calcolaCambio();
  calcolaAutomatici();
  calcolaAuto();
}

// Loads the bond's automatic values for the hidden key and date, shows them in the right-hand
// frame and copies them into the working fields as starting values.
void MovProdCalcAUTOTLX::calcolaAutomatici() {
  const qint64 key = static_cast<qint64>(text::val(txtCodProd_->text()));
  const QDate d = text::parseDate(txtData_->text());
  // datiObbligazione leaves its results in the shared engine state, read just below, so no other
  // engine call may come between. An invalid date skips the call; then, as when it returns false,
  // trovati is false and zeros are shown instead of what an earlier calculation left in that
  // state.
  const bool trovati = d.isValid() && engine::datiObbligazione(key, text::toDisplay(d), 0);
  const engine::EngineState& e = engine::state();
  const auto& o = e.CalcoloObbligazione;
  // Two values are derived here. The euro unit price is scaled by 100, so a valoreUnitario of
  // 1.0234 shows as 102.34; the unit price in the currency is the net accrual plus valoreValuta,
  // so 1.25 and 98.50 give 99.75.
  const std::pair<QLabel*, double> valori[] = {{lbCorsoSeccoAUTO_, e.valoreEuro},
                                               {lbRateoCedolaAUTO_, o.rateoNettoEuro},
                                               {lbPrezzoUnitarioDettaglioAUTO_, o.valoreUnitario * 100},
                                               {lbRateoLordoAUTO_, o.rateoLordoEuro},
                                               {lbCorsoSeccoValutaAUTO_, e.valoreValuta},
                                               {lbPrzUnitValutaAUTO_, o.rateoNetto + e.valoreValuta},
                                               {lbRateoCedolaValutaAUTO_, o.rateoNetto}};
  for (const auto& [l, v] : valori) l->setText(fmt(trovati ? v : 0.0, kSei));
  lbImpostaAUTO_->setText(fmt(trovati ? e.aliquota : 0.0, kDue));
  lbRateoCedola_->setText(lbRateoCedolaAUTO_->text());
  txtCorsoSecco_->setText(lbCorsoSeccoAUTO_->text());
  lbPrezzoUnitarioDettaglio_->setText(lbPrezzoUnitarioDettaglioAUTO_->text());
  lbRateoCedolaValuta_->setText(lbRateoCedolaValutaAUTO_->text());
  txtRateoLordo_->setText(lbRateoLordoAUTO_->text());
  txtImposta_->setText(lbImpostaAUTO_->text());
}

// Recalculates every result from the clean price, gross accrual, tax, units, charges and rate.
// Unlike the fund window it does not turn percentages into amounts: a percentage typed here has no
// effect until Calcola is pressed.
void MovProdCalcAUTOTLX::calcolaAuto() {
  calcolaCambio();
  const dettagli::Oneri o = oneri();
  const dettagli::PassoObbligazione p = dettagli::passoObbligazione(
      flag_ == 0, txtC_->text() == "C", numero(txtCorsoSecco_->text()), numero(txtRateoLordo_->text()),
      numero(txtImposta_->text()), numero(lbQuoteDettaglio_->text()), o, numero(txtRappCambio_->text()));
  lbRateoCedola_->setText(fmt(p.rateoNetto, kSei));
  // Called only to refresh the total shown; the calculation above has already received the four
  // charges separately.
  totaleOneri();
  // Kept as a number, not as text, because SSC_Calcola_Click takes the percentages on it. It is
  // set at each pass, the first being when the window is shown.
  importoIniziale_ = p.controvalore;
  lbImportoTotaleDettaglio_->setText(text::formatMoney(p.totale));
  lbPrezzoUnitarioDettaglio_->setText(fmt(p.prezzoUnitario, kCinque));
  lbPrzUnitValuta_->setText(txtC_->text() == "C" ? text::formatMoney(p.przUnitValuta) : fmt(p.przUnitValuta, kSei));
  lbCorsoSeccoValuta_->setText(fmt(p.corsoSeccoValuta, kSei));
  lbRateoCedolaValuta_->setText(fmt(p.rateoValuta, kSei));
  lbImportoDettaglio_->setText(fmt(p.netto, kQuattro));
}

// Turns the percentages above zero into amounts, on the value left by the last calcolaAuto, and
// then recalculates so that the totals include them. Amounts whose percentage is 0 stay as typed.
void MovProdCalcAUTOTLX::SSC_Calcola_Click() {
  for (int k = 0; k < 4; ++k) {
    const double perc = numero(percentuali_[k]->text());
    if (perc > 0) importi_[k]->setText(text::formatMoney(dettagli::oneriDaPercentuale(importoIniziale_, perc)));
  }
  calcolaAuto();
}

// The total goes to importoe for a purchase (flag_ 0) and to importou otherwise; the units are not
// copied, being an input here. The clean price is written to two controls, so the automatic one in
// MovProd also takes the price used here, even when the user changed it.
void MovProdCalcAUTOTLX::riportaDatiMovimento(QWidget* m) {
  riportaOneri(m);
  forms::setControlText(m, "txtPrzUnitValuta", lbPrzUnitValuta_->text());
  forms::setControlText(m, flag_ == 0 ? "importoe" : "importou", lbImportoTotaleDettaglio_->text());
  forms::setControlText(m, "lbValoreProdottoMan", lbPrezzoUnitarioDettaglio_->text());
  forms::setControlText(m, "txtCorsoSeccoDett", txtCorsoSecco_->text());
  forms::setControlText(m, "txCorsoSeccoAutomatico", txtCorsoSecco_->text());
  forms::setControlText(m, "txtRateoNettoAutomatico", lbRateoCedola_->text());
}

}  // namespace movements
