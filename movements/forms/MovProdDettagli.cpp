// MovProd's side of the detail dialogs: the four preparations, the detail button (view mode)
// and the confirmation before a store. The dialogs are reached by name and write their
// results back into MovProd themselves; nothing is read back here.
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

#include "engine/Movimenti.h"
#include "engine/State.h"
#include "movements/Dettagli.h"
#include "movements/ValoreAutomatico.h"
#include "movements/forms/MovProd.h"
#include "platform/forms/Forms.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/State.h"

namespace movements {
namespace {

const QString kFondo = "MovProdDettaglio";
const QString kObbligazione = "MovProdDettaglioTLX";

// Reads the figure as it is shown in the box, so each caller works on what the user sees at that
// moment and not on a stored copy.
double numero(const QLineEdit* e) { return text::parseNumber(e->text()); }

// A name the dialog doesn't have is passed over, so a list may name controls that only one of the
// dialogs has.
void nascondi(QWidget* d, std::initializer_list<const char*> nomi) {
  for (const char* n : nomi)
    if (QWidget* w = forms::findControl(d, n)) w->hide();
}

// The box "Memorizza Prezzo Unitario" unticked and hidden (dividends and coupons).
void senzaMemorizza(QWidget* d) {
  // Unticking has to happen as well as hiding: a hidden box keeps its tick, and riportaComune
  // would still write "1" into txtflagMemPrz. A change of the tick also sets flagMemorizzaPrezzo
  // in the shell state through the box's toggled handler.
  forms::setControlText(d, "chkMemorizzaPrz", "0");
  nascondi(d, {"chkMemorizzaPrz"});
}

}  // namespace

// The pointer returned by predisponi is dropped in these four; apriDettaglio fetches the dialog
// again through forms::loaded and takes a null there as a failed preparation.
void MovProd::predisponiDettaglio() { predisponi(kFondo, false); }
void MovProd::predisponiDettaglioCedDiv() { predisponi(kFondo, true); }
void MovProd::predisponiDettaglioTLX() { predisponi(kObbligazione, false); }
void MovProd::predisponiDettaglioCedDivTLX() { predisponi(kObbligazione, true); }

// Fills the dialog but doesn't show it. The charges and keys come first, then the figures of the
// bought or sold side, and for a bond the automatic prices last, because they replace what was set
// before. Returns null if the dialog can't be loaded.
QWidget* MovProd::predisponi(const QString& dialogo, bool cedDiv) {
  QWidget* d = forms::load(dialogo);
  if (!d) return nullptr;
  const bool obbligazione = dialogo == kObbligazione;
  // The values are matched to the fields of dettagli::Oneri by position: bolli, spese,
  // commissioni, imposte. All four are doubles, so a changed order would swap charges without any
  // error.
  const dettagli::Oneri o{numero(txtbolli_), numero(txtspese_), numero(txtcommissioni_), numero(txtimposte_)};
  const std::pair<const char*, double> oneri[] = {{"txtBolliDettaglio", o.bolli},
                                                  {"txtSpeseDettaglio", o.spese},
                                                  {"txtCommissioniDettaglio", o.commissioni},
                                                  {"txtImposteDettaglio", o.imposte}};
  for (const auto& [casella, valore] : oneri) forms::setControlText(d, casella, text::formatUnits(valore));
  forms::setControlText(d, "txtCodProd", lbl_codProdotto_->text());
  forms::setControlText(d, "txtData", text::toDisplay(dtpDataOperazione_->date()));
  forms::setControlText(d, "txtRappCambio", txtCambio_->text());
  if (obbligazione) forms::setControlText(d, "txtC", txtC_->text());

  // Both sides go in together, and lato.flag tells which one was recognised. If lato.pieno is
  // false the whole block below is skipped, and the dialog keeps the captions and figures it
  // already had.
  const dettagli::Lato lato =
      dettagli::predisponiLato(numero(importoe_), numero(importou_), numero(txtQuoteAcquistate_),
                               numero(txtQuoteVendute_), o,
                               cedDiv ? dettagli::Preparazione::CedolaDividendo : dettagli::Preparazione::Ordinario);
  if (lato.pieno) {
    // The bond captions are used just for an ordinary bond movement; a coupon or dividend on a
    // bond takes the same variant as a fund.
    const dettagli::Didascalie t = dettagli::didascalie(lato.flag, obbligazione && !cedDiv);
    forms::setControlText(d, "lbQuoteAcqVend", t.quote);
    forms::setControlText(d, "lbImportoAcqVend", t.importo);
    forms::setControlText(d, "fraAcqVend", t.frame);
    forms::setControlText(d, "lbImportoDettaglioDescr", t.importoDescr);
    forms::setControlText(d, "lbQuoteDettaglio", text::formatUnits(lato.quoteIniziali));
    forms::setControlText(d, "lbImportoTotaleDettaglio", text::formatMoney(lato.importoIniziale));
    forms::setControlText(d, "lbImportoDettaglio", text::formatMoney(lato.importoDettaglio));
    if (!obbligazione) forms::setControlText(d, "lbPrezzoUnitarioDettaglio", text::formatUnits(lato.prezzoUnitario));
    // The dialog divides importoIniziale and not the formatted label, so each later change of a
    // charge starts again from the same amount instead of from an already divided one.
    forms::setVariable(d, "flag", lato.flag);
    forms::setVariable(d, "quoteIniziali", lato.quoteIniziali);
    forms::setVariable(d, "importoIniziale", lato.importoIniziale);
    if (obbligazione && !cedDiv) {
      // The accrued coupon stored with the movement, else the net accrued coupon of the
      // product at the operation date.
      double rateo = engine::rateoMovimento(static_cast<qint64>(text::val(codmovi_->text())));
      // Zero counts as nothing stored with the movement, and the product's value then takes its
      // place.
      if (rateo == 0) rateo = risultatiValore(engine::state().codProdCorrente, true, dtpDataOperazione_->date()).rateoNettoEuro;
      forms::setControlText(d, "lbRateoCedola", text::formatNumber(rateo, "#,##0.000000"));
    }
  }
  if (obbligazione) {
    // The prices of an automatic calculation still on the form; a cleared form ("0") has none.
    // Set afresh at each preparation, so that no earlier calculation lingers.
    const bool automatici = numero(txCorsoSeccoAutomatico_) > 0 && numero(txtRateoNettoAutomatico_) > 0;
    // Both figures must be positive, since a clean price without its coupon is not used. This
    // comes after the block above on purpose of precedence: the automatic coupon replaces the
    // stored one.
    if (automatici) {
      forms::setControlText(d, "txtCorsoSecco", txCorsoSeccoAutomatico_->text());
      forms::setControlText(d, "lbRateoCedola", txtRateoNettoAutomatico_->text());
    }
    forms::setVariable(d, "swDaAutomatico", automatici ? -1 : 0);
  }
  return d;
}

// Serves both the button (conferma false) and the check before a store (conferma true). The dialog
// comes back filled but not yet shown; null means that there is nothing to open, which
// confermaDettaglio turns into false.
QWidget* MovProd::apriDettaglio(bool conferma) {
  if (engine::state().codProdCorrente == 0) return nullptr;
  const bool ced = chkCedDiv0_->isChecked();
  const bool div = chkCedDiv1_->isChecked();
  // This refusal comes before formChiamante is set, so it leaves the shell state as it was.
  if (ced && div) {
    ui::msgBox("Selezionato contemporaneamente CED/DIV!\r\nImpossibile continuare!", ui::vbExclamation);
    return nullptr;
  }
  // From the button, an ordinary movement needs both units and an amount: 100 units bought with
  // both amounts at zero end here without a message. The two tests don't ask for the same side.
  // Coupons, dividends and the check before a store skip them.
  if (!conferma && !ced && !div) {
    if (numero(txtQuoteAcquistate_) == 0 && numero(txtQuoteVendute_) == 0) return nullptr;
    if (numero(importou_) == 0 && numero(importoe_) == 0) return nullptr;
  }
  const bool obbligazione = shell::state().flagRedditoFisso == 1;
  // Set before the dialog runs, so that an answer left by an earlier dialog can't be taken for
  // this one's.
  if (conferma) shell::state().formChiamante = "modifi";
  if (obbligazione) ced || div ? predisponiDettaglioCedDivTLX() : predisponiDettaglioTLX();
  else ced || div ? predisponiDettaglioCedDiv() : predisponiDettaglio();
  QWidget* d = forms::loaded(obbligazione ? kObbligazione : kFondo);
  if (!d) return nullptr;

  // Hiding changes the view and nothing else. The hidden labels keep their figures, and the
  // dialog's write-back still reads them.
  if (div && !ced) {
    if (obbligazione)
      nascondi(d, {"lbQuoteAcqVend", "lbQuoteDettaglio", "lbCorsoSeccoDescr", "txtCorsoSecco", "lbRateoCedDescr",
                   "lbRateoCedola"});
    else nascondi(d, {"lbQuoteAcqVend", "lbQuoteDettaglio", "lbPrzUnit", "lbPrezzoUnitarioDettaglio"});
    forms::setControlText(d, "lbImportoDettaglioDescr", "Imp. Dividendo");
    senzaMemorizza(d);
  }
  // A coupon on a product that is not a bond matches neither block, so it keeps the captions of
  // the preparation and the price box.
  if (ced && !div && obbligazione) {
    nascondi(d, {"lbQuoteAcqVend", "lbQuoteDettaglio", "lbCorsoSeccoDescr", "txtCorsoSecco", "lbCorsoSeccoAUTO",
                 "lbRateoCedDescr", "lbRateoCedola", "lbRateoCedolaAUTO", "lbPrezzUnitDescr",
                 "lbPrezzoUnitarioDettaglio", "lbPrezzoUnitarioDettaglioAUTO", "lbCorsoSeccoValutaDESCR",
                 "lbCorsoSeccoValuta", "lbCorsoSeccoValutaAUTO", "lbRateoCedValutaDESCR", "lbRateoCedolaValuta",
                 "lbRateoCedolaValutaAUTO", "lbPrzUnitValutaAUTO"});
    forms::setControlText(d, "lbImportoDettaglioDescr", "Imp. Cedola");
    // lbPrzUnitValuta is not in the list of hidden controls: it stays in view, and this caption
    // says what its figure means for a coupon.
    forms::setControlText(d, "lbPrzUnitValutaDESCR", "Imp. CED in Valuta");
    senzaMemorizza(d);
  }
  riquadroDettaglio(d);

  if (obbligazione) {
    // Text that is not a number is turned into a zero before it is parsed. Zero then stands for no
    // manual price, and the net price on the form supplies the clean price.
    if (!text::isNumeric(lbValoreProdottoMan_->text())) lbValoreProdottoMan_->setText("0,00000");
    if (text::parseNumber(lbValoreProdottoMan_->text()) == 0)
      forms::setControlText(d, "txtCorsoSecco", lbPrezzoNetto_->text());
    forms::setControlText(d, "lbCorsoSeccoValuta", txtCorsoSeccoDett_->text());
    // From the button, the accrued coupon of the movement on the form, else the automatic one;
    // before a store the preparation's (stored with the movement, else automatic) holds.
    if (!conferma) {
      const QString rateo = text::trim(txtRateoCed_->text());
      forms::setControlText(d, "lbRateoCedola", rateo.isEmpty() || rateo == "0" ? lbRateoCedola_->text() : rateo);
    }
    // predisponi has already applied this precedence, but the lines above may have overwritten
    // both fields since, so it is applied once more.
    if (numero(txCorsoSeccoAutomatico_) > 0 && numero(txtRateoNettoAutomatico_) > 0) {
      forms::setControlText(d, "txtCorsoSecco", txCorsoSeccoAutomatico_->text());
      forms::setControlText(d, "lbRateoCedola", txtRateoNettoAutomatico_->text());
    }
    // Runs after all the bond figures are in place. The fund dialog needs no such call, because it
    // recalculates in its own Form_Activate.
    forms::call(d, "calcolaDettagli");
  }
  // The caption changes but the button's handler is the same: in both modes it writes the details
  // back and answers "NO".
  forms::setControlText(d, "SSC_Annulla", conferma ? "Annulla" : "Rientra");
  if (QWidget* b = forms::findControl(d, "SSC_Conferma")) b->setVisible(conferma);
  return d;
}

// The frame of a dialog names the operation date and the product.
void MovProd::riquadroDettaglio(QWidget* d) const {
  const QString data = text::toDisplay(dtpDataOperazione_->date());
  // The title takes the first 15 characters of the name and the dots follow even a shorter one;
  // the tooltip carries the full name.
  forms::setControlText(d, "fraDettaglio", data + " - " + text::left(txtFondo_->text(), 15) + "...");
  if (QWidget* f = forms::findControl(d, "fraDettaglio")) f->setToolTip(data + " - " + txtFondo_->text());
}

// Shown without modality, which is how the dialog knows it is only being viewed: inConferma reads
// isModal.
void MovProd::SSC_Dettaglio_Click() {
  if (QWidget* d = apriDettaglio(false)) forms::show(d->objectName());
}

// Blocks until the dialog is closed. True lets the store go on; a dialog that could not be opened
// counts as a refusal.
bool MovProd::confermaDettaglio() {
  QWidget* d = apriDettaglio(true);
  if (!d) return false;
  d->hide();  // open beside the form from its button: shown again, now modal
  forms::showModal(d->objectName());
  // Anything but "NO" is consent. The test can't ask for "SI", because the fund dialog empties
  // formChiamante while writing back after a confirmation.
  return shell::state().formChiamante != "NO";
}

// ---- the automatic calculation -------------------------------------------------------------------

void MovProd::SSC_CalcoloAuto_Click() { calcoloAutomatico(); }

// Every refusal leaves the movement as the user typed it (its date, amounts, units and ticks), so
// that he mends what the message names and presses again: a cleared movement would go on at
// today's date and value without a word.
void MovProd::calcoloAutomatico() {
  auto rifiuta = [](const QString& testo) { ui::msgBox(testo, ui::vbCritical); };
  if (text::val(codeBan_->text()) == 0) {
    rifiuta("Nessun Portafoglio selezionato!");
    txtPortafoglio_->setFocus();
    return;
  }
  if (engine::state().codProdCorrente == 0) {
    rifiuta("Nessun Prodotto selezionato!");
    txtFondo_->setFocus();
    return;
  }
  // The order of this array gives `caso` its meaning: 1 amount bought, 2 amount sold, 3 units
  // bought, 4 units sold. The tests on `caso` below depend on it.
  const double campi[] = {numero(importoe_), numero(importou_), numero(txtQuoteAcquistate_), numero(txtQuoteVendute_)};
  if (campi[0] + campi[1] + campi[2] + campi[3] == 0) return rifiuta("Riempire un solo campo di Acq./Vend.!");
  if (chkCedDiv0_->isChecked() || chkCedDiv1_->isChecked())
    return rifiuta("Calcolo Automatico impossibile per DIV/CED!");
  int caso = 0, pieni = 0;
  // `caso` keeps the last filled field, which is the right one only because more than one filled
  // field is refused straight after.
  for (int k = 0; k < 4; ++k)
    if (campi[k] != 0) {
      ++pieni;
      caso = k + 1;
    }
  if (pieni > 1) return rifiuta("Riempire un solo campo di Acq./Vend.!");
  // Flag 0 is the buying side and 1 the selling side. With only units sold filled, k is 3, `caso`
  // is 4, the flag is 1 and `caso <= 2` is false, so the calculation starts from the units.
  const int flag = caso == 1 || caso == 3 ? 0 : 1;
  if (shell::state().flagRedditoFisso != 1) return calcoloAutomaticoFondo(flag, caso <= 2);
  // A bond is calculated from its nominal value alone, so a given amount ends here.
  if (caso <= 2) return rifiuta("Funzione non disponibile");
  calcoloAutomaticoTLX(flag);
}

void MovProd::calcoloAutomaticoImporto(int flag) { calcoloAutomaticoFondo(flag, true); }
void MovProd::calcoloAutomaticoQuote(int flag) { calcoloAutomaticoFondo(flag, false); }

// Fills the dialog, lets it calculate once, runs it modally and then notes whether the automatic
// price was kept. The dialog itself writes the results into the form.
void MovProd::calcoloAutomaticoFondo(int flag, bool daImporto) {
  QWidget* d = forms::load("MovProdCalcAUTO");
  if (!d) return;
  d->setWindowTitle("CALCOLO AUTO");
  riquadroDettaglio(d);
  // Coming from calcoloAutomatico with an amount, this field is known to be empty, so the dialog
  // starts with zero units.
  const double quote = numero(flag == 0 ? txtQuoteAcquistate_ : txtQuoteVendute_);
  forms::setVariable(d, "flagAV", flag);
  forms::setVariable(d, "flagIQ", daImporto ? 1 : 0);
  // The automatic values of the product at the operation date.
  const RisultatiValore v = risultatiValore(engine::state().codProdCorrente, false, dtpDataOperazione_->date());
  forms::setControlText(d, "txtData", text::toDisplay(dtpDataOperazione_->date()));
  forms::setControlText(d, "txtCodProd", QString::number(engine::state().codProdCorrente));
  forms::setControlText(d, "lbAcqVendCalcolatoDescr", "Importo ope.");
  forms::setControlText(d, "lbValutaProd", v.valuta);
  if (daImporto) {
    forms::setControlText(d, "lbImportoDettaglio", (flag == 0 ? importoe_ : importou_)->text());
    forms::setControlText(d, "lbAcqVendDescr", "Quote");
  } else {
    forms::setControlText(d, "lbAcqVendCalcolato", "0");
    forms::setControlText(d, "lbAcqVendDescr", flag == 0 ? "Quote Acquistate" : "Quote Vendute");
  }
  forms::setControlText(d, "lbAcqVend", text::formatUnits(quote));
  forms::setControlText(d, "txtPrezzoUnitarioDettaglio", text::formatUnits(v.valoreEuro));
  forms::setControlText(d, "lbRappCambioAUTO", text::formatUnits(v.cambioValore));
  forms::setControlText(d, "txtPrezzoUnitarioDettaglioValuta", text::formatUnits(v.valoreValuta));
  forms::setControlText(d, "lbPrezzoUnitarioDettaglioAUTO", text::formatUnits(v.valoreValuta));
  const std::pair<const char*, QLineEdit*> oneri[] = {{"txtBolliDettaglio", txtbolli_},
                                                      {"txtCommissioniDettaglio", txtcommissioni_},
                                                      {"txtSpeseDettaglio", txtspese_},
                                                      {"txtImposteDettaglio", txtimposte_}};
  for (const auto& [casella, e] : oneri) forms::setControlText(d, casella, text::formatUnits(numero(e)));
  // The first calculation runs before the dialog is shown, so it opens with results already in it.
  forms::call(d, "calcolaAuto");
  // Must be read before the modal run, while the box still holds the product's own price;
  // afterwards the user may have typed another.
  const QString automatico = forms::controlText(d, "txtPrezzoUnitarioDettaglio");
  forms::showModal("MovProdCalcAUTO");
  // Texts are compared, not numbers, so both sides must carry the same format: "12,5" would not
  // match "12,50000". prezzoAutomatico_ is left empty when the price on the form differs from the
  // automatic one.
  const bool invariato = text::trim(lbValoreProdottoMan_->text()) == automatico;
  prezzoAutomatico_ = invariato ? automatico : QString();
}

void MovProd::predisponiCalcAutoTLX(int flag) {
  QWidget* d = forms::load("MovProdCalcAUTOTLX");
  if (!d) return;
  const std::pair<const char*, QLineEdit*> oneri[] = {{"txtBolliDettaglio", txtbolli_},
                                                      {"txtSpeseDettaglio", txtspese_},
                                                      {"txtCommissioniDettaglio", txtcommissioni_},
                                                      {"txtImposteDettaglio", txtimposte_}};
  for (const auto& [casella, e] : oneri) forms::setControlText(d, casella, text::formatUnits(numero(e)));
  forms::setControlText(d, "txtCodProd", lbl_codProdotto_->text());
  forms::setControlText(d, "txtData", text::toDisplay(dtpDataOperazione_->date()));
  forms::setControlText(d, "txtRappCambio", txtCambio_->text());
  forms::setControlText(d, "txtC", txtC_->text());
  // Fills the captions and the nominal value for one side, and does nothing if that side is zero.
  // Both sides are tried below; calcoloAutomatico lets just one filled field through, otherwise
  // the second call would overwrite the first.
  auto lato = [&](double nominale, const char* importo, const char* riquadro, const char* netto) {
    if (nominale == 0) return;
    forms::setControlText(d, "lbQuoteAcqVend", "Val. nominale");
    forms::setControlText(d, "lbImportoAcqVend", importo);
    forms::setControlText(d, "fraAcqVend", riquadro);
    forms::setControlText(d, "lbImportoDettaglioDescr", netto);
    forms::setControlText(d, "lbQuoteDettaglio", text::formatUnits(nominale));
    forms::setVariable(d, "quoteIniziali", nominale);
    forms::setVariable(d, "flag", flag);
  };
  lato(numero(txtQuoteAcquistate_), "Importo totale", "di cui", "Importo netto");
  lato(numero(txtQuoteVendute_), "Importo netto", "dopo aver pagato", "Importo vendita");
}

// The preparation returns nothing, so the dialog is looked up again and a failed load ends here.
void MovProd::calcoloAutomaticoTLX(int flag) {
  predisponiCalcAutoTLX(flag);
  QWidget* d = forms::loaded("MovProdCalcAUTOTLX");
  if (!d) return;
  d->setWindowTitle("CALCOLO AUTO");
  riquadroDettaglio(d);
  if (!text::isNumeric(lbValoreProdottoMan_->text())) lbValoreProdottoMan_->setText("0,00000");
  forms::setControlText(d, "SSC_Rientra", "Rientra");
  // All three run before the dialog is shown, the calculation last, so that it finds the rate and
  // the automatic values already filled.
  for (const char* m : {"calcolaCambio", "calcolaAutomatici", "calcolaAuto"}) forms::call(d, m);
  forms::showModal("MovProdCalcAUTOTLX");
}

}  // namespace movements
