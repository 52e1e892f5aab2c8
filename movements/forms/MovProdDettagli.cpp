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

double numero(const QLineEdit* e) { return text::parseNumber(e->text()); }

void nascondi(QWidget* d, std::initializer_list<const char*> nomi) {
  for (const char* n : nomi)
    if (QWidget* w = forms::findControl(d, n)) w->hide();
}

// The box "Memorizza Prezzo Unitario" unticked and hidden (dividends and coupons).
void senzaMemorizza(QWidget* d) {
  forms::setControlText(d, "chkMemorizzaPrz", "0");
  nascondi(d, {"chkMemorizzaPrz"});
}

}  // namespace

void MovProd::predisponiDettaglio() { predisponi(kFondo, false); }
void MovProd::predisponiDettaglioCedDiv() { predisponi(kFondo, true); }
void MovProd::predisponiDettaglioTLX() { predisponi(kObbligazione, false); }
void MovProd::predisponiDettaglioCedDivTLX() { predisponi(kObbligazione, true); }

QWidget* MovProd::predisponi(const QString& dialogo, bool cedDiv) {
  QWidget* d = forms::load(dialogo);
  if (!d) return nullptr;
  const bool obbligazione = dialogo == kObbligazione;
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

  const dettagli::Lato lato =
      dettagli::predisponiLato(numero(importoe_), numero(importou_), numero(txtQuoteAcquistate_),
                               numero(txtQuoteVendute_), o,
                               cedDiv ? dettagli::Preparazione::CedolaDividendo : dettagli::Preparazione::Ordinario);
  if (lato.pieno) {
    const dettagli::Didascalie t = dettagli::didascalie(lato.flag, obbligazione && !cedDiv);
    forms::setControlText(d, "lbQuoteAcqVend", t.quote);
    forms::setControlText(d, "lbImportoAcqVend", t.importo);
    forms::setControlText(d, "fraAcqVend", t.frame);
    forms::setControlText(d, "lbImportoDettaglioDescr", t.importoDescr);
    forms::setControlText(d, "lbQuoteDettaglio", text::formatUnits(lato.quoteIniziali));
    forms::setControlText(d, "lbImportoTotaleDettaglio", text::formatMoney(lato.importoIniziale));
    forms::setControlText(d, "lbImportoDettaglio", text::formatMoney(lato.importoDettaglio));
    if (!obbligazione) forms::setControlText(d, "lbPrezzoUnitarioDettaglio", text::formatUnits(lato.prezzoUnitario));
    forms::setVariable(d, "flag", lato.flag);
    forms::setVariable(d, "quoteIniziali", lato.quoteIniziali);
    forms::setVariable(d, "importoIniziale", lato.importoIniziale);
    if (obbligazione && !cedDiv) {
      // The accrued coupon stored with the movement, else the net accrued coupon of the
      // product at the operation date.
      double rateo = engine::rateoMovimento(static_cast<qint64>(text::val(codmovi_->text())));
      if (rateo == 0) rateo = risultatiValore(engine::state().codProdCorrente, true, dtpDataOperazione_->date()).rateoNettoEuro;
      forms::setControlText(d, "lbRateoCedola", text::formatNumber(rateo, "#,##0.000000"));
    }
  }
  if (obbligazione) {
    // The prices of an automatic calculation still on the form; a cleared form ("0") has none.
    // Set afresh at each preparation, so that no earlier calculation lingers.
    const bool automatici = numero(txCorsoSeccoAutomatico_) > 0 && numero(txtRateoNettoAutomatico_) > 0;
    if (automatici) {
      forms::setControlText(d, "txtCorsoSecco", txCorsoSeccoAutomatico_->text());
      forms::setControlText(d, "lbRateoCedola", txtRateoNettoAutomatico_->text());
    }
    forms::setVariable(d, "swDaAutomatico", automatici ? -1 : 0);
  }
  return d;
}

QWidget* MovProd::apriDettaglio(bool conferma) {
  if (engine::state().codProdCorrente == 0) return nullptr;
  const bool ced = chkCedDiv0_->isChecked();
  const bool div = chkCedDiv1_->isChecked();
  if (ced && div) {
    ui::msgBox("Selezionato contemporaneamente CED/DIV!\r\nImpossibile continuare!", ui::vbExclamation);
    return nullptr;
  }
  if (!conferma && !ced && !div) {
    if (numero(txtQuoteAcquistate_) == 0 && numero(txtQuoteVendute_) == 0) return nullptr;
    if (numero(importou_) == 0 && numero(importoe_) == 0) return nullptr;
  }
  const bool obbligazione = shell::state().flagRedditoFisso == 1;
  if (conferma) shell::state().formChiamante = "modifi";
  if (obbligazione) ced || div ? predisponiDettaglioCedDivTLX() : predisponiDettaglioTLX();
  else ced || div ? predisponiDettaglioCedDiv() : predisponiDettaglio();
  QWidget* d = forms::loaded(obbligazione ? kObbligazione : kFondo);
  if (!d) return nullptr;

  if (div && !ced) {
    if (obbligazione)
      nascondi(d, {"lbQuoteAcqVend", "lbQuoteDettaglio", "lbCorsoSeccoDescr", "txtCorsoSecco", "lbRateoCedDescr",
                   "lbRateoCedola"});
    else nascondi(d, {"lbQuoteAcqVend", "lbQuoteDettaglio", "lbPrzUnit", "lbPrezzoUnitarioDettaglio"});
    forms::setControlText(d, "lbImportoDettaglioDescr", "Imp. Dividendo");
    senzaMemorizza(d);
  }
  if (ced && !div && obbligazione) {
    nascondi(d, {"lbQuoteAcqVend", "lbQuoteDettaglio", "lbCorsoSeccoDescr", "txtCorsoSecco", "lbCorsoSeccoAUTO",
                 "lbRateoCedDescr", "lbRateoCedola", "lbRateoCedolaAUTO", "lbPrezzUnitDescr",
                 "lbPrezzoUnitarioDettaglio", "lbPrezzoUnitarioDettaglioAUTO", "lbCorsoSeccoValutaDESCR",
                 "lbCorsoSeccoValuta", "lbCorsoSeccoValutaAUTO", "lbRateoCedValutaDESCR", "lbRateoCedolaValuta",
                 "lbRateoCedolaValutaAUTO", "lbPrzUnitValutaAUTO"});
    forms::setControlText(d, "lbImportoDettaglioDescr", "Imp. Cedola");
    forms::setControlText(d, "lbPrzUnitValutaDESCR", "Imp. CED in Valuta");
    senzaMemorizza(d);
  }
  const QString data = text::toDisplay(dtpDataOperazione_->date());
  forms::setControlText(d, "fraDettaglio", data + " - " + text::left(txtFondo_->text(), 15) + "...");
  if (QWidget* f = forms::findControl(d, "fraDettaglio")) f->setToolTip(data + " - " + txtFondo_->text());

  if (obbligazione) {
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
    if (numero(txCorsoSeccoAutomatico_) > 0 && numero(txtRateoNettoAutomatico_) > 0) {
      forms::setControlText(d, "txtCorsoSecco", txCorsoSeccoAutomatico_->text());
      forms::setControlText(d, "lbRateoCedola", txtRateoNettoAutomatico_->text());
    }
    forms::call(d, "calcolaDettagli");
  }
  forms::setControlText(d, "SSC_Annulla", conferma ? "Annulla" : "Rientra");
  if (QWidget* b = forms::findControl(d, "SSC_Conferma")) b->setVisible(conferma);
  return d;
}

void MovProd::SSC_Dettaglio_Click() {
  if (QWidget* d = apriDettaglio(false)) forms::show(d->objectName());
}

bool MovProd::confermaDettaglio() {
  QWidget* d = apriDettaglio(true);
  if (!d) return false;
  d->hide();  // open beside the form from its button: shown again, now modal
  forms::showModal(d->objectName());
  return shell::state().formChiamante != "NO";
}

}  // namespace movements
