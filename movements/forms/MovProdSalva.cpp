// The save button `modifi` of the product movements view and the print of the list: the
// checks and questions of a fund or share movement and of a bond movement, the detail dialog,
// the one write of movements::salvaMovimentoProdotto, the manual value kept for other
// portfolios, and the staging of the print.
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "engine/Movimenti.h"
#include "engine/State.h"
#include "engine/Valori.h"
#include "movements/ListaProdotti.h"
#include "movements/SalvaProdotti.h"
#include "movements/StampaProdotti.h"
#include "movements/ValoreAutomatico.h"
#include "movements/forms/MovProd.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/Report.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "products/catalogue/ValoriManuali.h"
#include "shell/Hooks.h"
#include "shell/Lookups.h"
#include "shell/Preview.h"
#include "shell/State.h"

namespace movements {
namespace {

// parseNumber is not asked here whether the text was a number, so a bad text goes unreported;
// campiNumerici tests the amount fields before the checks rely on them.
double valoreDi(const QLineEdit* e) { return text::parseNumber(e->text()); }
double valoreDi(const QLabel* l) { return text::parseNumber(text::trim(l->text())); }
// Zero means that no product is selected.
qint64 corrente() { return engine::state().codProdCorrente; }
qint64 intero(const QLineEdit* e) { return static_cast<qint64>(text::val(e->text())); }

// The caption a field is known by in the messages.
QString nomeCampo(const QWidget* w) {
  // Keyed by object name; a field that is not listed is shown under its object name.
  static const QHash<QString, QString> nomi{
      {"importoe", "Importo Acquisti"},   {"importou", "Importo Vendite"},
      {"txtQuoteAcquistate", "Quote Acquistate"}, {"txtQuoteVendute", "Quote Vendute"},
      {"txtQuotePrimaOp", "Quote prima op."}, {"txtValIniz", "Valore prima op."},
      {"txtValoreProdotto", "Valore Automatico"}, {"lbValoreProdottoMan", "Valore Manuale"},
      {"txtbolli", "Bolli"}, {"txtimposte", "Imposte"}, {"txtcommissioni", "Commissioni"}, {"txtspese", "Spese"},
      {"txtCambio", "Cambio"}, {"txtRateoCed", "Rateo Cedola"}, {"txtCorsoSeccoDett", "Corso Secco"},
      {"txtPrzUnitValuta", "Prezzo Unitario in Valuta"}, {"txtValoreDopoOp", "Valore dopo op."},
      {"txtQuoteDopoOp", "Quote dopo op."}};
  return nomi.value(w->objectName(), w->objectName());
}

// Widgets other than a line edit or a label give an empty text.
QString testoDi(const QWidget* w) {
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  return QString();
}

// With predefinitoNo the second button is the default, so Enter declines. The questions that let a
// doubtful movement through use it; those about personal values default to Yes.
bool chiedi(const QString& testo, bool predefinitoNo) {
  return ui::msgBox(testo, ui::vbYesNo | (predefinitoNo ? ui::vbDefaultButton2 : 0)) == ui::vbYes;
}

// Call it only for a real deviation: whatever is not Inferiore is worded as higher, Nessuno
// included.
QString domandaScostamento(Scostamento s, double valore, double automatico) {
  return "Valore indicato " + text::formatMoney(valore) +
         (s == Scostamento::Inferiore ? " sensibilmente INFERIORE a quello automatico "
                                      : " sensibilmente SUPERIORE a quello automatico ") +
         text::formatMoney(automatico) + "!\r\nVuoi confermarlo?";
}

// The warnings of a movement that will be stored as suspended; a coupon or dividend row is never
// suspended for its units, and for a fund not for its amount either.
void avvisoSospeso(const ImportiMovimento& i, bool cedDiv, bool perImporto) {
  // Only informs: nothing is returned and the save goes on. With both amounts zero the units are
  // not looked at, so one message at most appears.
  if (i.acquisto == 0 && i.vendita == 0) {
    if (perImporto)
      ui::msgBox("Importi Vendite e Acquisti uguali a zero!\r\nIl movimento sarà memorizzato come sospeso per importo "
                 "(I)!",
                 ui::vbExclamation);
  } else if (!cedDiv && i.quoteAcquistate == 0 && i.quoteVendute == 0) {
    ui::msgBox("Quote Vendite e Acquisti uguali a zero!\r\nIl movimento sarà memorizzato come sospeso per quote (Q)!",
               ui::vbExclamation);
  }
}

// The detail dialog in confirmation mode; a dialog closed without an answer counts as "NO".
bool confermato(bool risposta) { return risposta && shell::state().formChiamante != "modifi"; }

// A manual value changed from the one loaded with the movement to `valore` (zero): whether to
// delete the personal value of the date. None, after a message, when the loaded value is no number.
std::optional<bool> chiediCancellazione(const QLabel* manuale, double valore) {
  // The Tag property holds the value the movement was loaded with. An empty Tag is accepted, while
  // an unreadable one stops the save. A loaded 102.5 now at zero asks the question; a loaded zero
  // still at zero returns false without asking.
  bool ok = true;
  const QString tag = text::trim(manuale->property("Tag").toString());
  const double caricato = text::parseNumber(tag, &ok);
  if (!ok && !tag.isEmpty()) {
    ui::msgBox("Il valore manuale caricato con il movimento non è un numero!", ui::vbExclamation);
    return std::nullopt;
  }
  if (caricato == valore) return false;
  return chiedi("Hai modificato un valore manuale pari a zero.\r\nNon potrai utilizzarlo per altri portafogli! Vuoi "
                "procedere alla sua cancellazione?",
                false);
}

}  // namespace

// Every field the save reads must hold a number (an empty rateo or key counts as 0).
bool MovProd::campiNumerici(std::initializer_list<QWidget*> campi) {
  // Stops at the first bad field, so one attempt shows one message.
  for (QWidget* w : campi) {
    const QString t = text::trim(testoDi(w));
    if (t.isEmpty() && (w == txtRateoCed_ || w == txtPrzUnitValuta_)) continue;
    if (!text::isNumeric(t)) {
      ui::msgBox("Il campo \"" + nomeCampo(w) + "\" non contiene un numero valido!\r\nMemorizzazione non possibile",
                 ui::vbExclamation);
      return false;
    }
  }
  return true;
}

// ---- the save button ------------------------------------------------------------------------------

// A refusal keeps the movement as typed: the user picks the portfolio or product it lacks and
// saves again.
void MovProd::modifi_Click() {
  if (codice() == 0) {
    ui::msgBox("Nessun Portafoglio selezionato!", ui::vbExclamation);
    txtPortafoglio_->setFocus();
    return;
  }
  if (corrente() == 0) {
    ui::msgBox("Nessun Prodotto selezionato!", ui::vbExclamation);
    txtFondo_->setFocus();
    return;
  }
  // A blank unit value stands for zero; the text is written before the numeric test so that the
  // test meets a number.
  if (text::trim(lbValoreProdottoMan_->text()).isEmpty()) lbValoreProdottoMan_->setText("0,00000");
  if (text::trim(txtValoreProdotto_->text()).isEmpty()) txtValoreProdotto_->setText("0,00000");
  if (!campiNumerici({importoe_, importou_, txtQuoteAcquistate_, txtQuoteVendute_, txtQuotePrimaOp_, txtValIniz_,
                      txtValoreProdotto_, lbValoreProdottoMan_}))
    return;
  // controdata reports through flagErrore_ and not through a return value; 1 ends the save here.
  controdata();
  if (flagErrore_ == 1) return;
  // Has to run before the general checks, because it can rewrite the units before the operation
  // that they are given.
  valoriAllaDataOperazione();
  const ImportiMovimento i{valoreDi(importoe_), valoreDi(importou_), valoreDi(txtQuoteAcquistate_),
                           valoreDi(txtQuoteVendute_)};
  if (const auto r = controlliGenerali(i, valoreDi(txtQuotePrimaOp_))) {
    ui::msgBox(r->testo, r->stile);
    return;
  }
  // Called for its effect on shell::state(): the fixed-income flag read on the next line belongs
  // to the product just passed.
  shell::tipoProdotto(corrente());
  const bool redditoFisso = shell::state().flagRedditoFisso != 0;
  const auto& rf = shell::hooks().controllaProdottiRF;
  // The hook is optional; without it the question about incomplete bond data is not asked. A No
  // leads to the product values instead of the save.
  if (redditoFisso && rf && rf(2, static_cast<long>(corrente()))) {
    if (ui::msgBox("ATTENZIONE!!! Il prodotto a reddito fisso selezionato ha i dati anagrafici incompleti.\r\n"
                   "Lo sviluppo delle cedole potrebbe non essere corretto.\r\nVuoi comunque proseguire?",
                   ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2) == ui::vbNo) {
      cmdValoriProdotti_Click();
      return;
    }
  }
  if (redditoFisso) controllaMovimentoRedditoFisso();
  else controllaMovimentoFondi();
}

// "Quote prima op.", "Valore Automatico" and "Valore prima op." of the operation date, computed
// as "C" computes them when a date was typed since they were: the checks never judge a
// movement by the units or the value of another day.
void MovProd::valoriAllaDataOperazione() {
  // Another product, no recorded date or another date each call for a new computation; otherwise
  // the figures on the form are kept.
  if (prodottoValori_ != corrente() || !dataValori_.isValid() || dataValori_ != dtpDataOperazione_->date())
    cmdCalcolaValProd_Click();
}

// Runs the checks of a fund or share movement in order, then the detail dialog, the write and the
// offer about the personal value. Each refusal or declined question returns before the write. Some
// steps rewrite boxes on the form, and memorizzaMovimento later reads those boxes, so their order
// matters.
void MovProd::controllaMovimentoFondi() {
  // Both values are rounded to the five decimals the manual value is shown and stored with, so
  // digits beyond them cannot raise a deviation.
  const double manuale5 = text::roundHalfEven(valoreDi(lbValoreProdottoMan_), 5);
  const double auto5 = text::roundHalfEven(valoreDi(txtValoreProdotto_), 5);
  if (manuale5 < 0) {
    ui::msgBox("Valore negativo non accettato!", ui::vbExclamation);
    return;
  }
  if (const Scostamento s = scostamentoValore(manuale5, auto5); s != Scostamento::Nessuno)
    if (!chiedi(domandaScostamento(s, manuale5, auto5), true)) return;

  // A manual value above zero takes precedence; otherwise the amounts are judged by the automatic
  // one.
  const double v = valoreDi(lbValoreProdottoMan_) > 0 ? valoreDi(lbValoreProdottoMan_) : valoreDi(txtValoreProdotto_);
  const ImportiMovimento i{valoreDi(importoe_), valoreDi(importou_), valoreDi(txtQuoteAcquistate_),
                           valoreDi(txtQuoteVendute_)};
  auto domandaImporto = [&](const QString& importo, const QString& confronto, const QString& quote, double u) {
    return "Attenzione! L'importo indicato di " + importo + " € è " + confronto + " (" + quote + ") " +
           "per il valore unitario di " + text::formatNumber(v, "#,##0.0000") + " €. " +
           "Se confermi sarà memorizzato un valore unitario di " + text::formatNumber(u, "#,##0.0000") + " € ";
  };
  // A purchase is questioned when it costs less than its units are worth. With 100 units at 10.5,
  // p is 1050; an amount of 1000 asks, and a Yes puts 1000 / 100 = 10 into the manual value. A
  // higher amount passes without a question.
  if (i.acquisto != 0 && i.quoteAcquistate != 0) {
    const double p = text::roundHalfEven(i.quoteAcquistate * v, 2);
    const double u = i.acquisto / i.quoteAcquistate;
    if (i.acquisto < p) {
      if (!chiedi(domandaImporto(importoe_->text(), "inferiore alle quote acquistate", txtQuoteAcquistate_->text(), u),
                  true))
        return;
      lbValoreProdottoMan_->setText(text::formatNumber(u, "#,##0.00000"));
    }
  }
  // A sale is questioned the other way round, when it brings in more than the units are worth:
  // 1100 for 100 units at 10.5 exceeds 1050, and a Yes sets a manual value of 11.
  if (i.vendita != 0 && i.quoteVendute != 0) {
    const double s = i.quoteVendute * v;
    const double u = i.vendita / i.quoteVendute;
    if (i.vendita > s) {
      if (!chiedi(domandaImporto(importou_->text(), "superiore alle quote vendute", txtQuoteVendute_->text(), u), true))
        return;
      lbValoreProdottoMan_->setText(text::formatNumber(u, "#,##0.00000"));
    }
    // A sale below half the value of its units is refused outright. Against 1050, an amount of 500
    // is refused, while 525 is exactly half and passes.
    if (2 * i.vendita < s) {
      ui::msgBox("Attenzione! L'importo indicato di " + importou_->text() + " € è molto inferiore alle quote vendute (" +
                     txtQuoteVendute_->text() + ") per il valore unitario di " + text::formatNumber(v, "#,##0.0000") +
                     " €. Cioè al valore totale di " + text::formatMoney(s) + " € ",
                 ui::vbCritical);
      return;
    }
  }
  const bool cedDiv = chkCedDiv0_->isChecked() || chkCedDiv1_->isChecked();
  // For a coupon or dividend row both conditions are switched off, so no warning appears.
  avvisoSospeso(i, cedDiv, !cedDiv);

  const DopoOperazione d = calcolaDopoOperazione(i, cedDiv, txtValIniz_->text(), txtQuotePrimaOp_->text(),
                                                 txtQuoteDopoOp_->text(), chkShort_->isChecked());
  // Written before the refusals below, so the user sees the computed result even when the movement
  // is turned down; the store reads both boxes again.
  txtValoreDopoOp_->setText(d.valore);
  txtQuoteDopoOp_->setText(d.quote);
  if (d.oltreQuote) {
    ui::msgBox("Non è possibile vendere questa quantità di quote!\r\n(Flag su Short se si vuole vendere allo scoperto)",
               ui::vbExclamation);
    return;
  }
  if (const auto r = controlloCoerenza(i, d.quoteDopo, chkShort_->isChecked(), cedDiv)) {
    ui::msgBox(r->testo, r->stile);
    return;
  }

  // The caption of the button is the mode switch: "Modifica" changes the loaded movement, another
  // caption inserts a new one. Rewording it would change what the save does.
  const bool modifica = modifi_->text() == "Modifica";
  // Taken before the dialog and the store, since both can rewrite the label. The decisions after
  // the write compare this earlier value with the label of that moment.
  const double m = valoreDi(lbValoreProdottoMan_);
  // Also decided before the dialog: a text equal to prezzoAutomatico_ does not count as typed, and
  // the offer to keep it for other portfolios is then not made.
  const bool manualeDigitato = prezzoAutomatico_.isEmpty() || text::trim(lbValoreProdottoMan_->text()) != prezzoAutomatico_;
  bool cancellaPersonale = false;
  // The deletion is only agreed here and carried out after the write, so a movement that is not
  // stored leaves the personal value alone.
  if (modifica && m == 0) {
    const auto c = chiediCancellazione(lbValoreProdottoMan_, m);
    if (!c) return;
    cancellaPersonale = *c;
  }
  // Last step before the write, because a Yes lets the dialog put charges, rate and price back
  // into this form. formChiamante still holding "modifi" means the dialog gave no answer and
  // counts as a refusal.
  if (!confermato(confermaDettaglio())) return;
  if (modifica && intero(codmovi_) == 0) {
    ui::msgBox(" Errore! Manca record da variare", ui::vbExclamation);
    return;
  }
  // The short flag is what allows negative holdings here; a fund movement never asks for coupons
  // to be regenerated.
  const bool salvato = modifica ? modificaMovimentoProdotto(chkShort_->isChecked(), false)
                                : inserisciMovimentoProdotto(chkShort_->isChecked(), false);
  if (!salvato) return;
  dopoMemorizzazione();

  const QString etichetta = text::trim(lbValoreProdottoMan_->text());
  // Four conditions lead to the offer: the label differs from the loaded one, the value was above
  // zero before the dialog, it is not zero now, and it counts as typed. The store may have reset
  // the label to zero, and in that case nothing is offered.
  if (etichetta != lbValoreProdottoMan_->property("Tag").toString() && m > 0 && valoreDi(lbValoreProdottoMan_) != 0 &&
      manualeDigitato) {
    if (chiedi("Hai inserito il nuovo valore prodotto manuale " + lbValoreProdottoMan_->text() +
                   ".\r\nVuoi memorizzarlo per poterlo utilizzare per altri portafogli?",
               false)) {
      const QString valuta = shell::valutaProdotto(corrente());
      double valore = m;
      bool memorizza = true;
      // For a product in another currency the price in that currency is kept instead of the euro
      // value, after a second question that shows both and the rate. An empty currency is treated
      // like EUR.
      if (!valuta.isEmpty() && valuta != "EUR") {
        memorizza = chiedi("Hai inserito il valore EUR " + text::formatMoney(m) + "\r\nsarà memorizzato il valore " +
                               valuta + " " + txtPrzUnitValuta_->text() + "\r\ncon il cambio pari a " +
                               txtCambio_->text() + "\r\nVuoi memorizzarlo per poterlo utilizzare per altri portafogli?",
                           false);
        valore = valoreDi(txtPrzUnitValuta_);
      }
      if (memorizza) memorizzaValorePersonale(valore);
    }
  } else if (modifica && cancellaPersonale && m == 0) {
    cancellaValorePersonale();
  }
  // Comes last because it resets the form, while the steps above still read its labels and boxes.
  tornaInInserimento();
}

// The bond counterpart of controllaMovimentoFondi: same sequence, without the amount-against-units
// questions and without short selling, but with questions about the coupons. The personal value
// kept at the end is the clean price, not the unit price.
void MovProd::controllaMovimentoRedditoFisso() {
  const double m = text::roundHalfEven(valoreDi(lbValoreProdottoMan_), 5);
  // The bond's automatic unit value of the operation date, computed now (whatever the engine's
  // bond computation last worked on); it leaves that computation at the operation date.
  const double a =
      text::roundHalfEven(risultatiValore(corrente(), true, dtpDataOperazione_->date()).valoreUnitarioObbl, 5);
  if (m < 0) {
    ui::msgBox("Valore negativo non accettato!", ui::vbExclamation);
    return;
  }
  if (m > 0) {
    // The manual price is per 100 of nominal and the automatic one per unit, so it is divided
    // first: 101.23456 becomes 1.0123456. Seven decimals keep what the five of the typed price
    // become after the division. A manual price of zero skips the comparison.
    const double u = text::roundHalfEven(m / 100, 7);
    if (const Scostamento s = scostamentoValore(u, a); s != Scostamento::Nessuno)
      if (!chiedi(domandaScostamento(s, u, a), true)) return;
  }
  const ImportiMovimento i{valoreDi(importoe_), valoreDi(importou_), valoreDi(txtQuoteAcquistate_),
                           valoreDi(txtQuoteVendute_)};
  const bool ced = chkCedDiv0_->isChecked(), div = chkCedDiv1_->isChecked();
  // A bond row with both amounts zero is announced as suspended even when it is a coupon; the
  // units are still not asked of coupon or dividend rows.
  avvisoSospeso(i, ced || div, true);

  const DopoOperazione d = calcolaDopoOperazione(i, ced || div, txtValIniz_->text(), txtQuotePrimaOp_->text(),
                                                 txtQuoteDopoOp_->text(), false);
  txtValoreDopoOp_->setText(d.valore);
  txtQuoteDopoOp_->setText(d.quote);
  if (d.oltreQuote) {
    ui::msgBox("Non è possibile vendere questa quantità di quote!", ui::vbExclamation);
    return;
  }
  if (const auto r = controlloCoerenza(i, d.quoteDopo, false, ced || div)) {
    ui::msgBox(r->testo, r->stile);
    return;
  }
  const bool modifica = modifi_->text() == "Modifica";
  bool cancellaPersonale = false;
  // For a bond the question depends on a clean price of zero, while the value compared with the
  // loaded one is the manual unit price.
  if (valoreDi(txtCorsoSeccoDett_) == 0 && modifica) {
    const auto c = chiediCancellazione(lbValoreProdottoMan_, valoreDi(lbValoreProdottoMan_));
    if (!c) return;
    cancellaPersonale = *c;
  }
  if (!confermato(confermaDettaglio())) return;
  // Must be read after the dialog, which writes the clean price back into this box when confirmed.
  const double c = valoreDi(txtCorsoSeccoDett_);
  // A coupon that is not locked asks for a go-ahead; a locked one passes silently. For the other
  // rows the question appears only if contaMovimentiProdotto finds something for this portfolio
  // and product. Both default to No, and declining stores nothing although the dialog has already
  // updated the form.
  if (ced && !chkBlocca_->isChecked()) {
    if (!chiedi("E' consigliabile bloccare le cedole modificate per evitare il loro ricalcolo automatico.\r\nContinuare?",
                true))
      return;
  } else if (!ced && engine::contaMovimentiProdotto(codice(), corrente()) > 0) {
    if (!chiedi("Tutte le cedole già presenti saranno ricalcolate, ECCETTO le bloccate.\r\nContinuare?", true)) return;
  }
  if (modifica && intero(codmovi_) == 0) {
    ui::msgBox("Errore! Manca record da variare", ui::vbExclamation);
    return;
  }
  // Storing a coupon row does not regenerate the coupons, whereas the other bond rows do. Negative
  // holdings are not allowed here.
  const bool salvato =
      modifica ? modificaMovimentoProdotto(false, !ced) : inserisciMovimentoProdotto(false, !ced);
  if (!salvato) return;
  dopoMemorizzazione();

  if (text::trim(lbValoreProdottoMan_->text()) != lbValoreProdottoMan_->property("Tag").toString() && c > 0) {
    // The personal clean price is kept in the bond's own currency.
    const QString valuta = shell::valutaProdotto(corrente());
    double prezzo = c;
    bool memorizza = true;
    if (!valuta.isEmpty() && valuta != "EUR") {
      // Converted at the operation date and rounded to four decimals; this figure, not the euro
      // one, becomes the personal price when the user agrees.
      const double y =
          text::roundHalfEven(engine::convertiDaEuro(valuta, c, text::toDisplay(dtpDataOperazione_->date())), 4);
      memorizza = chiedi("Hai inserito il valore EUR " + text::formatMoney(c) + "\r\nsarà memorizzato il valore " +
                             valuta + " " + text::formatMoney(y) +
                             "\r\nVuoi memorizzarlo per poterlo utilizzare successivamente?",
                         false);
      prezzo = y;
    }
    if (memorizza) memorizzaValorePersonale(prezzo);
  } else if (c == 0 && modifica && cancellaPersonale) {
    cancellaValorePersonale();
  }
  tornaInInserimento();
}

// ---- the store --------------------------------------------------------------------------------------

bool MovProd::inserisciMovimentoProdotto(bool consentiNegative, bool rigeneraCedole) {
  return memorizzaMovimento(false, consentiNegative, rigeneraCedole);
}

bool MovProd::modificaMovimentoProdotto(bool consentiNegative, bool rigeneraCedole) {
  return memorizzaMovimento(true, consentiNegative, rigeneraCedole);
}

// One row from the edit fields, stored with its recomputation in one write. False when nothing
// was stored: a declined question, a refusal or a failure, each told to the user.
bool MovProd::memorizzaMovimento(bool modifica, bool consentiNegative, bool rigeneraCedole) {
  // Clears a refusal left by an earlier attempt; the declined question below sets it again.
  flagErrore_ = 0;
  // Tested here although modifi_Click has already checked fields, because the detail dialog and
  // the after-operation step have rewritten some since, and charges and rate were not in the first
  // list.
  if (!campiNumerici({txtbolli_, txtimposte_, txtcommissioni_, txtspese_, txtCambio_, txtRateoCed_,
                      lbValoreProdottoMan_, txtValoreDopoOp_, txtQuoteDopoOp_}))
    return false;
  const ImportiMovimento i{valoreDi(importoe_), valoreDi(importou_), valoreDi(txtQuoteAcquistate_),
                           valoreDi(txtQuoteVendute_)};
  const bool ced = chkCedDiv0_->isChecked(), div = chkCedDiv1_->isChecked();
  MovimentoProdotto m;
  // Key 0 marks a new row; the key returned by the store goes into codmovi_ afterwards.
  m.key = modifica ? intero(codmovi_) : 0;
  m.codPort = codice();
  m.codProd = corrente();
  m.datope = dtpDataOperazione_->date();
  if (i.acquisto != 0 || i.vendita != 0) {
    if (valoreDi(txtValoreDopoOp_) < 0) {
      if (ui::msgBox("L'importo calcolato è negativo!\r\nVuoi veramente salvarlo?",
                     ui::vbYesNo | ui::vbDefaultButton2) == ui::vbNo) {
        flagErrore_ = 1;
        return false;
      }
    }
  }
  const double prima = valoreDi(txtValIniz_);
  // Signed amount: a sale of 200 becomes -200, and a sale takes precedence if both sides are
  // filled. From a value of 500 it leaves 300, while a coupon or dividend leaves 500 untouched.
  const double importo = i.vendita != 0 ? -i.vendita : i.acquisto;
  const double dopo = (ced || div) ? prima : prima + importo;
  if (i.acquisto != 0 || i.vendita != 0) {
    if (valoreDi(txtValoreDopoOp_) < 0) txtValoreDopoOp_->setText("0,00");
  }
  // A change takes the value after the operation from its box at two decimals. An insertion with
  // an amount uses the sum computed above at four, and it alone sets the two link keys.
  if (modifica) {
    m.importo = importo;
    m.valoreDopoOp = text::roundHalfEven(valoreDi(txtValoreDopoOp_), 2);
  } else {
    m.importo = i.acquisto - i.vendita;
    m.valoreDopoOp = (i.acquisto != 0 || i.vendita != 0) ? text::roundHalfEven(dopo, 4)
                                                          : text::roundHalfEven(valoreDi(txtValoreDopoOp_), 4);
    m.keyTestata = intero(txtKeyTestata_);
    m.keyElemento = intero(txtKeyElemento_);
  }
  // Units follow the same sign rule: 100 sold are stored as -100.
  m.quote = i.quoteAcquistate != 0 ? i.quoteAcquistate : -i.quoteVendute;
  // 1 is a coupon, 2 a dividend, 0 neither; the coupon box wins if both are ticked.
  m.cedDiv = ced ? 1 : div ? 2 : 0;
  m.blocco = chkBlocca_->isChecked() ? 1 : 0;
  m.scoperto = chkShort_->isChecked() ? 1 : 0;
  m.quoteDopoOp = text::roundHalfEven(valoreDi(txtQuoteDopoOp_), 4);
  m.bolli = valoreDi(txtbolli_);
  m.imposte = valoreDi(txtimposte_);
  m.commissioni = valoreDi(txtcommissioni_);
  m.spese = valoreDi(txtspese_);
  m.rappCambio = text::roundHalfEven(valoreDi(txtCambio_), 6);
  // campiNumerici lets an empty accrued coupon through, so it is turned into zero here.
  m.rateoCed = text::trim(txtRateoCed_->text()).isEmpty() ? 0 : text::roundHalfEven(valoreDi(txtRateoCed_), 6);
  if (text::trim(lbValoreProdottoMan_->text()).isEmpty()) lbValoreProdottoMan_->setText("0,00000");
  // The choice to keep the price comes from the shell state for a change and from a box on the
  // form for an insertion. Without "1" the unit value is stored as zero, and a change also resets
  // the label.
  const QString memorizzaPrezzo = modifica ? shell::state().flagMemorizzaPrezzo : txtflagMemPrz_->text();
  if (memorizzaPrezzo == "1") {
    m.valUnit = text::roundHalfEven(valoreDi(lbValoreProdottoMan_), 5);
  } else {
    if (modifica) lbValoreProdottoMan_->setText("0,00000");
    m.valUnit = 0;
  }

  Salvataggio s;
  try {
    // On a change the row as last loaded or saved goes along, if there is one; an insertion passes
    // null. The outcome CambiatoAltrove leaves the typed data on the form.
    s = salvaMovimentoProdotto(m, consentiNegative, rigeneraCedole, modifica && caricato_ ? &*caricato_ : nullptr);
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    return false;
  }
  if (s.esito == EsitoSalvataggio::Mancante) {
    ui::msgBox("Modifica non possibile!", ui::vbExclamation);
    return false;
  }
  if (s.esito == EsitoSalvataggio::CambiatoAltrove) {
    ui::msgBox(kCambiatoAltrove, ui::vbExclamation);  // what was typed stays
    return false;
  }
  // A refusal of the recomputation has shown the engine's warning after the rollback.
  if (s.esito == EsitoSalvataggio::Rifiutato) return false;
  // The stored row becomes the new reference for a further change, and the key must be in codmovi_
  // before dopoMemorizzazione, which reads it from there.
  caricato_ = s.salvato;
  codmovi_->setText(QString::number(s.key));
  cmannu_->setEnabled(true);
  return true;
}

// Runs only after a successful write: refills the list and the balances, then looks up the earlier
// units for the key just stored.
void MovProd::dopoMemorizzazione() {
  mettiMovProdotto();
  calcolaSaldoProdotti();
  cercaQuotePrecedentiMovimento(intero(codmovi_));
}

// The movement is already stored at this point, so a database error is reported and goes no
// further; the movement stays. cancellaValorePersonale works the same way.
void MovProd::memorizzaValorePersonale(double valore) {
  try {
    products::memorizzaValorePers(corrente(), dtpDataOperazione_->date(), valore);
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
  }
}

void MovProd::cancellaValorePersonale() {
  try {
    products::cancellaValorePers(corrente(), dtpDataOperazione_->date());
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
  }
}

// Key and caption are reset together, because the save takes its mode from the caption and its
// target from the key. Both detail dialogs are unloaded, whichever was used, so the next movement
// starts from a new window.
void MovProd::tornaInInserimento() {
  canceda();
  codmovi_->setText("0");
  modifi_->setText("Inserimento");
  fradati_->setTitle("Inserimento movimento");
  calcValProd(false);
  forms::unload("MovProdDettaglio");
  forms::unload("MovProdDettaglioTLX");
  cmannu_Click();
}

// ---- the print ------------------------------------------------------------------------------------

void MovProd::costruisciStampa(QWidget* frame) {
  fraOptStampa_->setTitle("Scegliere tipo di stampa");
  auto* avvia = forms::make<QPushButton>(frame, "cmdAvviaStampa", "Avvia");
  auto* esci = forms::make<QPushButton>(frame, "cmdEsciStampa", "Annulla");
  // The frame must already have a layout when it is passed in.
  frame->layout()->addWidget(avvia);
  frame->layout()->addWidget(esci);
  forms::collega(avvia, &QPushButton::clicked, this, &MovProd::cmdAvviaStampa_Click);
  connect(esci, &QPushButton::clicked, this, &MovProd::cmdEsciStampa_Click);
}

void MovProd::SS_Stampa_Click() {
  if (fraOptStampa_->isHidden()) fraOptStampa_->show();
}

// The choice frame closes even when there was nothing to print.
void MovProd::cmdAvviaStampa_Click() {
  stampaMovimentiProdotti();
  fraOptStampa_->hide();
}

void MovProd::cmdEsciStampa_Click() { fraOptStampa_->hide(); }

void MovProd::stampaMovimentiProdotti() {
  std::vector<QStringList> righe;
  // Printing follows the grid as it stands on the screen: row 0 holds the headings, and rows with
  // an empty date are left out.
  for (int r = 1; r < gridFondi_->Rows(); ++r) {
    QStringList c;
    for (int k = 0; k < kNumColonneProdotti; ++k) c << gridFondi_->TextMatrix(r, k);
    if (!text::trim(c[kColData]).isEmpty()) righe.push_back(c);
  }
  // Needed before the heading is built, which takes its dates from the first and last row.
  if (righe.empty()) {
    ui::msgBox("Non ci sono movimenti da stampare!", ui::vbExclamation);
    return;
  }
  // The product is named only while one is selected and no movement is being changed.
  const QString prodotto = corrente() != 0 && modifi_->text() != "Modifica" ? "per \"" + txtFondo_->text() + "\""
                                                                            : QString();
  SceltaStampa scelta = SceltaStampa::Data;
  // Unless the list is limited by number, the heading is the one by date; otherwise it tells
  // whether all, the next or the last movements are listed.
  if (perNumero())
    scelta = tuttiScelto() ? SceltaStampa::Tutti
             : cbScelta_->currentIndex() == 1 ? SceltaStampa::Prossimi
                                              : SceltaStampa::Ultimi;
  const QString intestazione = intestazioneStampaProdotti(scelta, txtnumrig_->text(), dtpDataAL_->date(),
                                                          righe.front()[kColData], righe.back()[kColData], prodotto);
  // The totals are read back from the labels, so the print shows the figures on the screen and
  // recomputes nothing.
  auto n = [](const QLabel* l) { return text::parseNumber(l->text()); };
  TotaliStampaProdotti t;
  t.nudare = static_cast<int>(n(nudare_));
  t.dare = n(dare_);
  t.nuavere = static_cast<int>(n(Nuavere_));
  t.avere = n(avere_);
  t.nusa = static_cast<int>(n(nusa_));
  t.saldo = n(Saldo_);
  t.totBolli = n(lbTotBolli_);
  t.totImposte = n(lbTotImposte_);
  t.totSpese = n(lbTotSpese_);
  t.totCommissioni = n(lbTotCommissioni_);
  t.totaleOneri = n(lbTotOneri_);
  // The option picks the report with the charges or the plain one. The lambda holds local
  // variables by reference, so it must run before this method returns.
  shell::stampaConErrore(optStampa0_->isChecked() ? "MovProdONERI" : "MovProd", [&] {
    scriviStampaProdotti(intestazione, "Portafoglio: \"" + txtPortafoglio_->text() + "\"", codice(), righe, t,
                         shell::state().percorsoLogo);
  });
}

}  // namespace movements
