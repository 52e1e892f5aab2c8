/*
 * Builds the bond detail dialog on the grids and shared controls of DettaglioMovimento and keeps
 * its figures in step. The recalculation runs through calcolaDettagli, which settles the exchange
 * rate, reads the automatic figures from the engine, has the base class split the amount, and then
 * derives the clean price and the currency figures from that split. Leaving a charge, the clean
 * price or the rate starts it again. The calculator is a side path: its result goes to a label of
 * its own and not into the movement. riportaDettagli carries the outcome back to MovProd by
 * control name.
 */
#include "movements/forms/MovProdDettaglioTLX.h"

#include "movements/forms/Caselle.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "engine/Obbligazioni.h"
#include "engine/State.h"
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
const QString kSei = "#,##0.000000";
const QString kSette = "#,##0.0000000";
// Integer division drops the fraction: 7220 / 15 gives 481 pixels for a coupon row and 9084 / 15
// gives 605 for the others.
constexpr int kAltezzaCedola = 7220 / 15;  // twips to pixels
constexpr int kAltezza = 9084 / 15;
}  // namespace

// The static is created at the first call, so it already exists when the constructor hands it to
// the base class, and a later window finds the same values.
VariabiliDettaglio& MovProdDettaglioTLX::variabili() {
  static VariabiliDettaglio v;
  return v;
}

MovProdDettaglioTLX::MovProdDettaglioTLX(QWidget* parent) : DettaglioMovimento("MovProdDettaglioTLX", variabili()) {
  // setParent without flags would reset the window flags and embed the dialog in its parent;
  // passing the present flags keeps it a separate window.
  if (parent) setParent(parent, windowFlags());
  QGridLayout* s = grigliaSinistra();
  QWidget* f = fraDettaglio_;
  riga(s, etichetta(f, "lbPrezzUnitDescr", "Prezzo unitario €"), lbPrezzoUnitarioDettaglio_);
  lbRateoCedola_ = valore(f, "lbRateoCedola");
  riga(s, etichetta(f, "lbRateoCedDescr", "Rateo Cedola €"), lbRateoCedola_);
  txtCorsoSecco_ = casella(f, "txtCorsoSecco");
  riga(s, etichetta(f, "lbCorsoSeccoDescr", "Corso Secco €"), txtCorsoSecco_);
  riga(s, new QLabel("Cambio", f), txtRappCambio_);
  riga(s, etichetta(f, "lbPrzUnitValutaDESCR", "Prz. unit. in Valuta"), lbPrzUnitValuta_);
  lbCorsoSeccoValuta_ = valore(f, "lbCorsoSeccoValuta");
  riga(s, etichetta(f, "lbCorsoSeccoValutaDESCR", "Corso Secco in Valuta"), lbCorsoSeccoValuta_);
  lbRateoCedolaValuta_ = valore(f, "lbRateoCedolaValuta");
  riga(s, etichetta(f, "lbRateoCedValutaDESCR", "Rateo Ced. in Valuta"), lbRateoCedolaValuta_);
  // rowCount() is one past the last row used, so the check box lands below the rows added above
  // and spans both columns.
  s->addWidget(chkMemorizzaPrz_, s->rowCount(), 0, 1, 2);
  // A text of "C" here marks a coupon row: Form_Activate picks the title and height by it, and
  // calcolaDettagli passes it to the bond figures.
  txtC_ = forms::make<QLineEdit>(f, "txtC");
  txtC_->hide();

  QGridLayout* a = grigliaAutomatici();
  auto automatico = [&](const char* nome, const char* titolo) {
    QLabel* l = valore(Frame2_, nome);
    riga(a, new QLabel(titolo, Frame2_), l);
    return l;
  };
  lbRappCambioAUTO_ = automatico("lbRappCambioAUTO", "Cambio");
  lbPrezzoUnitarioDettaglioAUTO_ = automatico("lbPrezzoUnitarioDettaglioAUTO", "Prezzo unitario €");
  lbCorsoSeccoAUTO_ = automatico("lbCorsoSeccoAUTO", "Corso Secco €");
  lbRateoCedolaAUTO_ = automatico("lbRateoCedolaAUTO", "Rateo Cedola €");
  lbPrzUnitValutaAUTO_ = automatico("lbPrzUnitValutaAUTO", "Prz. unit. in Valuta");
  lbCorsoSeccoValutaAUTO_ = automatico("lbCorsoSeccoValutaAUTO", "Corso Secco in Valuta");
  lbRateoCedolaValutaAUTO_ = automatico("lbRateoCedolaValutaAUTO", "Rateo Ced. in Valuta");

  QGridLayout* c = grigliaCalcolatrice();
  txtCorsoSeccoMAN_ = casella(Frame1_, "txtCorsoSeccoMAN");
  txtRateoCedolaMAN_ = casella(Frame1_, "txtRateoCedolaMAN");
  riga(c, new QLabel("Se il Cor.Sec. in Valuta è:", Frame1_), txtCorsoSeccoMAN_);
  riga(c, new QLabel("e se il Rat.Ced.in Valuta è:", Frame1_), txtRateoCedolaMAN_);
  riga(c, new QLabel("e se il cambio è:", Frame1_), txtRappCambioMAN_);
  riga(c, new QLabel("il totale degli Oneri è:", Frame1_), lbOneriMAN_);
  auto* SSC_Copia = forms::make<QPushButton>(Frame1_, "SSC_Copia", "Copia dati");
  SSC_Copia->setToolTip("Calcola il totale oneri");
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a box could
  // then press this one and overwrite the calculator's inputs.
  SSC_Copia->setAutoDefault(false);
  riga(c, SSC_Copia, SSC_Calcola_);
  connect(SSC_Copia, &QPushButton::clicked, this, &MovProdDettaglioTLX::SSC_Copia_Click);

  for (QLineEdit* e : {txtBolliDettaglio_, txtSpeseDettaglio_, txtCommissioniDettaglio_, txtImposteDettaglio_,
                       txtCorsoSecco_, txtRappCambio_, txtCorsoSeccoMAN_, txtRateoCedolaMAN_, txtRappCambioMAN_})
    forms::setCifre(e, forms::Cifre::Decimali);
  // The charge is normalised first, so that an empty box already reads "0" when calcolaDettagli
  // totals the charges.
  for (QLineEdit* e : {txtBolliDettaglio_, txtSpeseDettaglio_, txtCommissioniDettaglio_, txtImposteDettaglio_})
    seLascia(e, [this, e] {
      normalizza(e, "#,##0.0000");
      calcolaDettagli();
    });
  // The typed clean price is not an input of the recalculation: when the split succeeds, the box
  // is rewritten with the computed one. A typed rate other than zero is kept and used.
  for (QLineEdit* e : {txtCorsoSecco_, txtRappCambio_}) seLascia(e, [this] { calcolaDettagli(); });
  seLascia(txtCorsoSeccoMAN_, [this] {
    const QString t = text::trim(txtCorsoSeccoMAN_->text());
    txtCorsoSeccoMAN_->setText(t.isEmpty() || !text::isNumeric(t) ? QString("0,00000")
                                                                  : text::formatNumber(numero(t), "#,##0.00000"));
    aggiornaCambio();
  });
  // Unlike the clean price above, an empty or invalid rate stays as typed instead of becoming
  // zero.
  seLascia(txtRappCambioMAN_, [this] {
    const QString t = text::trim(txtRappCambioMAN_->text());
    if (!t.isEmpty() && text::isNumeric(t)) txtRappCambioMAN_->setText(text::formatNumber(numero(t), kSei));
  });
  forms::onActivated(this, [this] { Form_Activate(); });
}

void MovProdDettaglioTLX::Form_Activate() {
  QString titolo = "BRIXO  ";
  if (v_.flag == "A") titolo += " - Dettagli movimento Acquisto";
  else if (v_.flag == "V") titolo += " - Dettagli movimento Vendita";
  const bool cedola = txtC_->text() == "C";
  if (cedola) titolo += " CEDOLA";
  setWindowTitle(titolo);
  resize(width(), cedola ? kAltezzaCedola : kAltezza);
}

// The automatic figures of the product at the operation date, as the automatic calculation
// shows them, so that "Copia dati" copies real figures.
void MovProdDettaglioTLX::datiAutomatici() {
  const qint64 key = static_cast<qint64>(text::val(txtCodProd_->text()));
  const QDate d = text::parseDate(txtData_->text());
  // The engine leaves its results in engine::state(), so this call must come before the list below
  // is filled. A zero key or an invalid date skips it, and the labels then show 0 instead of
  // figures left by another bond.
  const bool trovati = key != 0 && d.isValid() && engine::datiObbligazione(key, text::toDisplay(d), 0);
  const engine::EngineState& e = engine::state();
  const auto& o = e.CalcoloObbligazione;
  // The engine's unit value is per unit of nominal, hence the factor: 0.985 is shown as 98.5. The
  // price in currency is clean price plus accrued coupon, for example 97 + 1.5 = 98.5.
  const std::pair<QLabel*, double> valori[] = {
      {lbCorsoSeccoAUTO_, e.valoreEuro},
      {lbRateoCedolaAUTO_, o.rateoNettoEuro},
      {lbPrezzoUnitarioDettaglioAUTO_, o.valoreUnitario * 100},
      {lbCorsoSeccoValutaAUTO_, e.valoreValuta},
      {lbPrzUnitValutaAUTO_, o.rateoNetto + e.valoreValuta},
      {lbRateoCedolaValutaAUTO_, o.rateoNetto}};
  for (const auto& [l, v] : valori) l->setText(text::formatNumber(trovati ? v : 0.0, kSei));
}

// The automatic rate is refreshed at each call, but it replaces the rate of the movement only when
// that one is zero: a typed 1.08 survives, a 0 takes the automatic rate.
void MovProdDettaglioTLX::aggiornaCambio() {
  const QString valuta = shell::valutaProdotto(static_cast<qint64>(text::val(txtCodProd_->text())));
  lbValutaProd_->setText(valuta);
  const double automatico = caselle::cambioAutomatico(valuta, txtData_->text());
  lbRappCambioAUTO_->setText(text::formatNumber(automatico, kSei));
  if (numero(txtRappCambio_->text()) == 0) txtRappCambio_->setText(lbRappCambioAUTO_->text());
  txtRappCambio_->setText(text::formatNumber(numero(txtRappCambio_->text()), kSei));
}

// The rate is settled first because the bond figures read it from its box. When the split is
// refused, the method returns before it rewrites the total of the charges and the figures below
// it.
void MovProdDettaglioTLX::calcolaDettagli() {
  aggiornaCambio();
  datiAutomatici();
  if (text::trim(txtBolliDettaglio_->text()).isEmpty()) txtBolliDettaglio_->setText("0");
  txtBolliDettaglio_->setText(text::formatMoney(numero(txtBolliDettaglio_->text())));
  dettagli::Split s;
  if (!mostraDivisione(7, &s)) return;
  lbTotOneri_->setText(text::formatMoney(oneri().totale()));
  // The accrued coupon is an input taken from its label; this class does not compute it, so
  // whoever opens the dialog must set it before calling.
  const dettagli::FigureObbligazione f =
      dettagli::figureObbligazione(v_.flag, txtC_->text() == "C", v_.importoIniziale, s,
                                   numero(lbRateoCedola_->text()), numero(txtRappCambio_->text()));
  txtCorsoSecco_->setText(text::formatNumber(f.corsoSecco, kSei));
  lbPrzUnitValuta_->setText(text::formatNumber(f.przUnitValuta, kSette));
  lbCorsoSeccoValuta_->setText(text::formatNumber(f.corsoSeccoValuta, kSei));
  // With prices from the automatic calculation the accrued coupon in currency keeps the text it
  // already has.
  if (v_.swDaAutomatico == 0) lbRateoCedolaValuta_->setText(text::formatNumber(f.rateoValuta, kSei));
}

// Works on the units and total of the side shown and on the three calculator boxes; the charges of
// the movement stay as they are.
void MovProdDettaglioTLX::SSC_Calcola_Click() {
  const double oneri = dettagli::calcolatriceObbligazione(
      v_.flag, numero(lbQuoteDettaglio_->text()), numero(lbImportoTotaleDettaglio_->text()),
      numero(txtCorsoSeccoMAN_->text()), numero(txtRateoCedolaMAN_->text()), numero(txtRappCambioMAN_->text()));
  lbOneriMAN_->setText(text::formatMoney(oneri));
}

// Fills the inputs without calculating; SSC_Calcola_Click has to follow. If datiAutomatici found
// nothing, the two prices copied are zero.
void MovProdDettaglioTLX::SSC_Copia_Click() {
  txtRappCambioMAN_->setText(lbRappCambioAUTO_->text());
  txtCorsoSeccoMAN_->setText(lbCorsoSeccoValutaAUTO_->text());
  txtRateoCedolaMAN_->setText(lbRateoCedolaValutaAUTO_->text());
}

// MovProd reads the clean price back after the confirmation to decide on the personal value, so
// these texts must be in place when the dialog answers.
void MovProdDettaglioTLX::riportaDettagli() {
  riportaComune();
  if (QWidget* m = forms::loaded("MovProd")) {
    forms::setControlText(m, "txtRateoCed", lbRateoCedola_->text());
    forms::setControlText(m, "lbValoreProdottoMan", lbPrezzoUnitarioDettaglio_->text());
    forms::setControlText(m, "txtCorsoSeccoDett", txtCorsoSecco_->text());
  }
}

}  // namespace movements
