/*
 * Shows how the amount of a movement divides into charges, net amount and unit price, and carries
 * the result back to MovProd. A base class builds the common controls and handles the answer given
 * on closing; the fund and share dialog places those controls and adds exchange rate and
 * calculator. MovProd fills labels and variables by name before showing it. Leaving a charge box
 * divides the amount again and then refreshes the price in currency. On the way out the figures
 * are written to MovProd, and formChiamante in the shell state tells the caller whether to go on.
 */
#include "movements/forms/MovProdDettaglio.h"

#include "movements/forms/Caselle.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/Valori.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Lookups.h"
#include "shell/State.h"

namespace movements {

namespace {
const QColor kBlu(0, 0, 192);
const QColor kRosso(255, 0, 0);
// Six decimals serve the exchange rates and also the unit price in currency; the charges typed by
// the user are shown with four.
const QString kTasso = "#,##0.000000";
const QString kQuattro = "#,##0.0000";
}  // namespace

// ---- what both dialogs share --------------------------------------------------------------------

DettaglioMovimento::DettaglioMovimento(const QString& nome, VariabiliDettaglio& variabili) : v_(variabili) {
  // The variables are held by reference, so the object passed in must outlive the dialog. Several
  // controls made here (unit price, rate, price in currency, the tick box, the calculator's
  // fields) are put in no grid: the derived constructor has to place them, in its own order.
  setObjectName(nome);
  auto* principale = new QHBoxLayout(this);

  fraDettaglio_ = forms::make<QGroupBox>(this, "fraDettaglio");
  sinistra_ = new QGridLayout(fraDettaglio_);
  lbQuoteAcqVend_ = etichetta(fraDettaglio_, "lbQuoteAcqVend", "Quote Acquistate");
  lbQuoteDettaglio_ = valore(fraDettaglio_, "lbQuoteDettaglio");
  riga(sinistra_, lbQuoteAcqVend_, lbQuoteDettaglio_);
  lbImportoAcqVend_ = etichetta(fraDettaglio_, "lbImportoAcqVend", "Importo Totale pagato");
  lbImportoTotaleDettaglio_ = valore(fraDettaglio_, "lbImportoTotaleDettaglio");
  riga(sinistra_, lbImportoAcqVend_, lbImportoTotaleDettaglio_);

  fraAcqVend_ = forms::make<QGroupBox>(fraDettaglio_, "fraAcqVend", "di cui");
  auto* g = new QGridLayout(fraAcqVend_);
  const std::pair<const char*, const char*> caselle[] = {{"txtBolliDettaglio", "Bolli"},
                                                         {"txtImposteDettaglio", "Imposte"},
                                                         {"txtCommissioniDettaglio", "Commissioni"},
                                                         {"txtSpeseDettaglio", "Spese"}};
  for (const auto& [nomeCasella, titolo] : caselle) riga(g, new QLabel(titolo, fraAcqVend_), casella(fraAcqVend_, nomeCasella));
  // The loop keeps no pointers, so the boxes are found again by name. These names must match the
  // table above, or findChild returns null and the first use of the pointer fails.
  txtBolliDettaglio_ = findChild<QLineEdit*>("txtBolliDettaglio");
  txtImposteDettaglio_ = findChild<QLineEdit*>("txtImposteDettaglio");
  txtCommissioniDettaglio_ = findChild<QLineEdit*>("txtCommissioniDettaglio");
  txtSpeseDettaglio_ = findChild<QLineEdit*>("txtSpeseDettaglio");
  // The order here is bolli, spese, commissioni, imposte, unlike the rows on the screen, where
  // imposte come second and spese last.
  oneri_[0] = txtBolliDettaglio_;
  oneri_[1] = txtSpeseDettaglio_;
  oneri_[2] = txtCommissioniDettaglio_;
  oneri_[3] = txtImposteDettaglio_;
  lbTotOneri_ = valore(fraAcqVend_, "lbTotOneri");
  riga(g, new QLabel("Totale oneri", fraAcqVend_), lbTotOneri_);
  sinistra_->addWidget(fraAcqVend_, sinistra_->rowCount(), 0, 1, 2);

  lbImportoDettaglioDescr_ = etichetta(fraDettaglio_, "lbImportoDettaglioDescr", "Importo Netto acquisto");
  lbImportoDettaglio_ = valore(fraDettaglio_, "lbImportoDettaglio");
  riga(sinistra_, lbImportoDettaglioDescr_, lbImportoDettaglio_);
  lbPrezzoUnitarioDettaglio_ = valore(fraDettaglio_, "lbPrezzoUnitarioDettaglio");
  txtRappCambio_ = casella(fraDettaglio_, "txtRappCambio");
  lbPrzUnitValuta_ = valore(fraDettaglio_, "lbPrzUnitValuta");
  chkMemorizzaPrz_ = forms::make<QCheckBox>(fraDettaglio_, "chkMemorizzaPrz", "Memorizza Prezzo Unitario");
  txtCodProd_ = forms::make<QLineEdit>(fraDettaglio_, "txtCodProd");
  txtData_ = forms::make<QLineEdit>(fraDettaglio_, "txtData");
  // Never seen by the user: these two carry the product code and the operation date that
  // aggiornaCambio needs to find the currency and its automatic rate.
  txtCodProd_->hide();
  txtData_->hide();
  principale->addWidget(fraDettaglio_, 1);

  auto* destra = new QVBoxLayout;
  SSC_Conferma_ = forms::make<QPushButton>(this, "SSC_Conferma", "Conferma");
  SSC_Conferma_->setToolTip("Conferma i dati immessi");
  SSC_Annulla_ = forms::make<QPushButton>(this, "SSC_Annulla", "Rientra");
  SSC_Annulla_->setToolTip("Esci dalla finestra corrente");
  for (QPushButton* b : {SSC_Conferma_, SSC_Annulla_}) {
    // In a QDialog an auto-default button is pressed by Enter, so a user ending a figure with
    // Enter could set off a button.
    b->setAutoDefault(false);
    destra->addWidget(b);
  }
  Frame2_ = forms::make<QGroupBox>(this, "Frame2", "Dati Automatici");
  automatici_ = new QGridLayout(Frame2_);
  lbValutaProd_ = valore(Frame2_, "lbValutaProd", QString());
  riga(automatici_, new QLabel("Valuta", Frame2_), lbValutaProd_);
  destra->addWidget(Frame2_);
  Frame1_ = forms::make<QGroupBox>(this, "Frame1", "Calcolatrice");
  calcolatrice_ = new QGridLayout(Frame1_);
  txtRappCambioMAN_ = casella(Frame1_, "txtRappCambioMAN");
  lbOneriMAN_ = valore(Frame1_, "lbOneriMAN");
  SSC_Calcola_ = forms::make<QPushButton>(Frame1_, "SSC_Calcola", "Calcola");
  SSC_Calcola_->setToolTip("Calcola il totale oneri");
  SSC_Calcola_->setAutoDefault(false);
  destra->addWidget(Frame1_);
  destra->addStretch(1);
  principale->addLayout(destra);

  connect(SSC_Annulla_, &QPushButton::clicked, this, &DettaglioMovimento::SSC_Annulla_Click);
  connect(SSC_Conferma_, &QPushButton::clicked, this, &DettaglioMovimento::SSC_Conferma_Click);
  connect(SSC_Calcola_, &QPushButton::clicked, this, [this] { SSC_Calcola_Click(); });
  // The tick goes to the shell state at each change, and to the form only with riportaComune.
  connect(chkMemorizzaPrz_, &QCheckBox::toggled, this,
          [](bool on) { shell::state().flagMemorizzaPrezzo = on ? "1" : "0"; });
  forms::exitThrough(this, [this] { chiudiSenzaRiportare(); });

  // Load
  v_.flag.clear();
  // Comes after the connection above, so that ticking the new box also sets flagMemorizzaPrezzo to
  // "1".
  chkMemorizzaPrz_->setChecked(true);
}

void DettaglioMovimento::riga(QGridLayout* g, QWidget* etichetta, QWidget* valore) { caselle::riga(g, etichetta, valore); }

QLabel* DettaglioMovimento::etichetta(QWidget* parent, const QString& nome, const QString& testo) {
  return forms::make<QLabel>(parent, nome, testo);
}

QLabel* DettaglioMovimento::valore(QWidget* parent, const QString& nome, const QString& testo) {
  return caselle::valore(parent, nome, testo);
}

QLineEdit* DettaglioMovimento::casella(QWidget* parent, const QString& nome, const QString& testo) {
  return caselle::casella(parent, nome, testo);
}

// Closing or hiding the dialog can also take the focus from a box. The visibility test keeps that
// from starting a calculation, and perhaps a message, on a window that is going away.
void DettaglioMovimento::seLascia(QWidget* casella, std::function<void()> fn) {
  forms::whenLeft(casella, [this, fn = std::move(fn)] {
    if (isVisible()) fn();
  });
}

double DettaglioMovimento::numero(const QString& testo) { return caselle::numero(testo); }

// Empty or non-numeric text becomes zero before it is formatted. With kQuattro, "12,5" turns into
// "12,5000" and "abc" into "0,0000".
void DettaglioMovimento::normalizza(QLineEdit* e, const QString& formato) {
  const QString t = text::trim(e->text());
  if (t.isEmpty() || !text::isNumeric(t)) e->setText("0");
  e->setText(text::formatNumber(numero(e->text()), formato));
}

// Read from the boxes at each call, so totals, division and write-back all use the charges as they
// stand on the screen.
dettagli::Oneri DettaglioMovimento::oneri() const {
  dettagli::Oneri o;
  o.bolli = numero(txtBolliDettaglio_->text());
  o.spese = numero(txtSpeseDettaglio_->text());
  o.commissioni = numero(txtCommissioniDettaglio_->text());
  o.imposte = numero(txtImposteDettaglio_->text());
  return o;
}

// Writes the part common to both dialogs; riportaDettagli adds the prices. If MovProd is not
// loaded nothing is written.
void DettaglioMovimento::riportaComune() const {
  QWidget* m = forms::loaded("MovProd");
  if (!m) return;
  caselle::riportaOneri(m, oneri(), txtRappCambio_->text());
  forms::setControlText(m, "txtPrzUnitValuta", lbPrzUnitValuta_->text());
  forms::setControlText(m, "txtflagMemPrz", chkMemorizzaPrz_->isChecked() ? "1" : "0");
}

// Divides the starting amount by the present charges and shows the result. The full result goes
// into *s, which must not be null; false tells the caller to stop, because the charges were
// refused.
bool DettaglioMovimento::mostraDivisione(int decimali, dettagli::Split* s) {
  *s = dettagli::dividi(v_.flag, v_.importoIniziale, oneri(), numero(lbQuoteDettaglio_->text()), decimali,
                        shell::state().flagRedditoFisso == 1);
  // The net amount and unit price are emptied so that no earlier result stays beside charges it
  // doesn't belong to.
  if (s->rifiutato) {
    ui::msgBox("Dettagli superiori all'importo.", ui::vbExclamation);
    lbImportoDettaglio_->clear();
    lbPrezzoUnitarioDettaglio_->clear();
    return false;
  }
  // With any other flag, such as the empty one set at construction, the two labels keep what the
  // preparation put there, and the method still returns true.
  if (v_.flag == "A" || v_.flag == "V") {
    lbImportoDettaglio_->setText(text::formatMoney(s->importo));
    lbPrezzoUnitarioDettaglio_->setText(text::formatUnits(s->prezzoUnitario));
  }
  return true;
}

// Modality is the only mark of the mode: confermaDettaglio shows the dialog modally, the detail
// button doesn't.
bool DettaglioMovimento::inConferma() const { return isModal(); }

// Leaves without writing the details back. "NO" is set only before a store, where a caller is
// waiting for the answer; in view mode formChiamante stays untouched.
void DettaglioMovimento::chiudiSenzaRiportare() {
  if (inConferma()) shell::state().formChiamante = "NO";
  close();
}

// "NO" must be set after riportaDettagli, which empties formChiamante in the fund dialog. In the
// reverse order the caller would find an empty text and take it for consent.
void DettaglioMovimento::SSC_Annulla_Click() {
  riportaDettagli();
  shell::state().formChiamante = "NO";
  close();
}

void DettaglioMovimento::SSC_Conferma_Click() {
  // Answering no still writes the details back, and again "NO" follows the write-back so that it
  // isn't erased.
  if (ui::msgBox("Sono corretti tutti i dati?", ui::vbYesNo | ui::vbQuestion) == ui::vbNo) {
    riportaDettagli();
    shell::state().formChiamante = "NO";  // stays open: only a later button decides
    return;
  }
  shell::state().formChiamante = "SI";  // the fund detail's write-back empties it
  riportaDettagli();
  close();
}

// ---- the fund and share detail ----------------------------------------------------------------

VariabiliDettaglio& MovProdDettaglio::variabili() {
  // One set of variables serves all dialogs of this class and lives until the program ends, so the
  // reference kept by the base stays valid. The figures therefore outlast a closed dialog.
  static VariabiliDettaglio v;
  return v;
}

MovProdDettaglio::MovProdDettaglio(QWidget* parent) : DettaglioMovimento("MovProdDettaglio", variabili()) {
  // The window flags are passed along because setParent with the parent alone resets them, and the
  // dialog would become a child widget inside its parent.
  if (parent) setParent(parent, windowFlags());
  QGridLayout* s = grigliaSinistra();
  // The figures of a side start as zeros in their own formats: a side the preparation does not
  // fill (an amount bought against units sold) shows them so, and writes them back so.
  lbQuoteDettaglio_->setText(text::formatUnits(0));
  lbImportoTotaleDettaglio_->setText(text::formatMoney(0));
  lbImportoDettaglio_->setText(text::formatMoney(0));
  lbPrezzoUnitarioDettaglio_->setText(text::formatUnits(0));
  lbPrzUnit_ = etichetta(fraDettaglio_, "lbPrzUnit", "Prezzo unitario €");
  // From here on the controls that the base left without a place get their rows.
  riga(s, lbPrzUnit_, lbPrezzoUnitarioDettaglio_);
  riga(s, new QLabel("Cambio", fraDettaglio_), txtRappCambio_);
  riga(s, etichetta(fraDettaglio_, "lbPrzUnitValutaDESCR", "Prz. unit. in Valuta"), lbPrzUnitValuta_);
  s->addWidget(chkMemorizzaPrz_, s->rowCount(), 0, 1, 2);

  lbRappCambio_ = valore(Frame2_, "lbRappCambio");
  riga(grigliaAutomatici(), new QLabel("Cambio", Frame2_), lbRappCambio_);
  QGridLayout* c = grigliaCalcolatrice();
  txtPrezzoUnitarioMAN_ = casella(Frame1_, "txtPrezzoUnitarioMAN", "0,00000");
  riga(c, new QLabel("Se il prezzo in Valuta è:", Frame1_), txtPrezzoUnitarioMAN_);
  riga(c, new QLabel("e se il cambio è:", Frame1_), txtRappCambioMAN_);
  riga(c, new QLabel("il totale degli Oneri è:", Frame1_), lbOneriMAN_);
  c->addWidget(SSC_Calcola_, c->rowCount(), 1);

  for (QLineEdit* e : {txtBolliDettaglio_, txtSpeseDettaglio_, txtImposteDettaglio_, txtRappCambio_, txtPrezzoUnitarioMAN_})
    forms::setCifre(e, forms::Cifre::Decimali);
  // Commissions are the one charge that accepts a sign.
  forms::setCifre(txtCommissioniDettaglio_, forms::Cifre::ConSegno);
  // The box is normalised first, since dividi reads all four charges back from their text. The
  // pointer is captured by copy because the handler runs long after the loop has ended.
  for (QLineEdit* e : {txtBolliDettaglio_, txtSpeseDettaglio_, txtCommissioniDettaglio_, txtImposteDettaglio_})
    seLascia(e, [this, e] {
      normalizza(e, kQuattro);
      dividi();
    });
  // A new rate changes the price in currency but not the division, so dividi is not needed.
  seLascia(txtRappCambio_, [this] {
    normalizza(txtRappCambio_, kTasso);
    aggiornaCambio();
  });
  seLascia(txtPrezzoUnitarioMAN_, [this] {
    const QString t = text::trim(txtPrezzoUnitarioMAN_->text());
    txtPrezzoUnitarioMAN_->setText(t.isEmpty() || !text::isNumeric(t) ? QString("0,00000")
                                                                      : text::formatNumber(numero(t), "#,##0.00000"));
    aggiornaCambio();
  });
  // A zero or unreadable rate is replaced by the automatic one, so that the calculator has a rate
  // to work with.
  seLascia(txtRappCambioMAN_, [this] {
    const QString t = text::trim(txtRappCambioMAN_->text());
    if (text::isNumeric(t) && numero(t) != 0) txtRappCambioMAN_->setText(text::formatNumber(numero(t), kTasso));
    else txtRappCambioMAN_->setText(lbRappCambio_->text());
  });
  forms::onActivated(this, [this] { Form_Activate(); });

  // Load
  lbOneriMAN_->setText("0,00");
  forms::setTextColour(lbOneriMAN_, kBlu);
}

// The totals and rates are worked out here and not in the constructor, because MovProd fills the
// fields by name after construction.
void MovProdDettaglio::Form_Activate() {
  setWindowTitle("BRIXO  " + QString(" - Dettagli movimento"));
  lbTotOneri_->setText(text::formatMoney(oneri().totale()));
  aggiornaCambio();
  // Has to follow aggiornaCambio, which puts the automatic rate into lbRappCambio_.
  txtRappCambioMAN_->setText(lbRappCambio_->text());
}

void MovProdDettaglio::dividi() {
  dettagli::Split s;
  // On a refusal the total of the charges and the price in currency keep their earlier figures.
  if (!mostraDivisione(4, &s)) return;
  lbTotOneri_->setText(text::formatUnits(oneri().totale()));
  aggiornaCambio();
}

// Looks up the currency and its automatic rate for the hidden product and date, settles the rate
// of the movement and derives the price in currency from it.
void MovProdDettaglio::aggiornaCambio() {
  const QString valuta = shell::valutaProdotto(static_cast<qint64>(text::val(txtCodProd_->text())));
  lbValutaProd_->setText(valuta);
  const double r = numero(txtRappCambio_->text());
  const double automatico = caselle::cambioAutomatico(valuta, txtData_->text());
  if (valuta == "EUR") txtRappCambioMAN_->setText("1");
  lbRappCambio_->setText(text::formatNumber(automatico, kTasso));
  // Zero means that no rate has been given, and the automatic one, written to its label just
  // before, is taken. A rate already present is kept and only reformatted.
  if (r == 0) txtRappCambio_->setText(lbRappCambio_->text());
  txtRappCambio_->setText(text::formatNumber(numero(txtRappCambio_->text()), kTasso));
  // The euro price is multiplied by the rate: 10 at a rate of 1,25 gives 12,500000.
  lbPrzUnitValuta_->setText(
      text::formatNumber(numero(lbPrezzoUnitarioDettaglio_->text()) * numero(txtRappCambio_->text()), kTasso));
}

void MovProdDettaglio::SSC_Calcola_Click() { calcolaOneriManuali(); }

// Works backwards from a price in currency and a rate typed by the user to the total charges they
// imply. The result goes only to lbOneriMAN_; the four charge boxes stay as they are.
void MovProdDettaglio::calcolaOneriManuali() {
  const dettagli::Calcolatrice c = dettagli::calcolatriceFondo(
      v_.flag, numero(lbQuoteDettaglio_->text()), numero(lbImportoTotaleDettaglio_->text()),
      numero(txtPrezzoUnitarioMAN_->text()), numero(txtRappCambioMAN_->text()));
  // Without a usable value the earlier result and its colour stay on show.
  if (c.esito == dettagli::EsitoCalcolatrice::IndicareValore) {
    ui::msgBox("Indicare un valore", ui::vbInformation);
    return;
  }
  // This is a notice and not a refusal: the method goes on and shows the negative total in red.
  if (c.esito == dettagli::EsitoCalcolatrice::OneriNegativi)
    ui::msgBox("Inserito un prezzo unitario manuale SUPERIORE a quello calcolato: oneri NEGATIVI!", ui::vbInformation);
  forms::setTextColour(lbOneriMAN_, c.oneri < 0 ? kRosso : kBlu);
  lbOneriMAN_->setText(text::formatMoney(c.oneri));
}

// The unit price goes to two fields of MovProd, and calcoloAutomaticoFondo reads one of them,
// lbValoreProdottoMan.
void MovProdDettaglio::riportaDettagli() {
  riportaComune();
  if (QWidget* m = forms::loaded("MovProd")) {
    forms::setControlText(m, "txtCorsoSeccoDett", lbPrezzoUnitarioDettaglio_->text());
    forms::setControlText(m, "lbValoreProdottoMan", lbPrezzoUnitarioDettaglio_->text());
  }
  // Emptied even if MovProd is not loaded, so a caller that wants to leave an answer must set it
  // after this method.
  shell::state().formChiamante.clear();
}

}  // namespace movements
