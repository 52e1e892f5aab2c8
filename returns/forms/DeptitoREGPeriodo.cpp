/*
 * Shows one computed period of a portfolio and prints it. The constructor builds the labels once
 * with zero figures, and mostra() later overwrites them from a PeriodoGlobale, whose copy is kept
 * in periodo_. The print does not read the figures back from the labels: it takes them unrounded
 * from that copy, and takes the portfolio code from a hidden field filled by the same mostra()
 * call. Hiding the window minimises it, so the figures and the copy last until mostra() fills and
 * restores it again.
 */
#include "returns/forms/DeptitoREGPeriodo.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/db/Db.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/report/Report.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "returns/Stampe.h"
#include "returns/forms/Comune.h"
#include "shell/Finestre.h"
#include "shell/Preview.h"
#include "shell/State.h"

namespace returns {
namespace {

// Starts at "0,00" so that a window opened before its data has figures rather than gaps. The
// minimum width keeps the column from jumping when longer amounts arrive.
QLabel* cifra(QWidget* parent, const QString& nome) {
  auto* l = forms::make<QLabel>(parent, nome, "0,00");
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setMinimumWidth(110);
  return l;
}

// The situation of the portfolio at one end of the period.
QGroupBox* situazione(QWidget* parent, const QString& suffisso, QLabel*& totale, QLabel*& prodotti, QLabel*& liquidita,
                      QLabel*& capitale, QLabel*& guadPerd, QLabel*& delta) {
  // The suffix makes the object names of the two sides distinct: "DA" gives "lbValoreTotaleDA",
  // "A" gives "lbValoreTotaleA". The labels come back through the reference parameters, so the
  // members they fill are not usable until this function has run for that side.
  auto* f = forms::make<QGroupBox>(parent, "fraSituazionePort" + suffisso);
  auto* g = new QGridLayout(f);
  totale = cifra(f, "lbValoreTotale" + suffisso);
  prodotti = cifra(f, "lbValoreProdotti" + suffisso);
  liquidita = cifra(f, "lbLiquidita" + suffisso);
  capitale = cifra(f, "lbcapInvestito" + suffisso);
  // This is a caption, not a figure: mostra() rewrites it as gain or loss to match the sign of the
  // amount beside it in delta.
  guadPerd = forms::make<QLabel>(f, "lbGuadPerd" + suffisso, "Guadagno");
  delta = cifra(f, "lbDelta" + suffisso);
  g->addWidget(new QLabel("Valore Totale", f), 0, 0);
  g->addWidget(totale, 0, 2);
  g->addWidget(new QLabel("di cui", f), 1, 0);
  g->addWidget(new QLabel("Prodotti", f), 1, 1);
  g->addWidget(prodotti, 1, 2);
  g->addWidget(new QLabel("Liquidità", f), 2, 1);
  g->addWidget(liquidita, 2, 2);
  g->addWidget(new QLabel("Cap. investito", f), 3, 0);
  g->addWidget(capitale, 3, 2);
  g->addWidget(guadPerd, 4, 0);
  g->addWidget(delta, 4, 2);
  return f;
}

}  // namespace

DeptitoREGPeriodo::DeptitoREGPeriodo(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("DeptitoREGPeriodo");
  auto* colonna = new QVBoxLayout(this);
  lbInfo_ = forms::make<QLabel>(this, "lbInfo");
  QFont f = lbInfo_->font();
  f.setBold(true);
  lbInfo_->setFont(f);
  colonna->addWidget(lbInfo_);
  auto* lati = new QHBoxLayout;
  fraSituazionePortDA_ = situazione(this, "DA", lbValoreTotaleDA_, lbValoreProdottiDA_, lbLiquiditaDA_,
                                    lbcapInvestitoDA_, lbGuadPerdDA_, lbDeltaDA_);
  fraSituazionePortA_ = situazione(this, "A", lbValoreTotaleA_, lbValoreProdottiA_, lbLiquiditaA_, lbcapInvestitoA_,
                                   lbGuadPerdA_, lbDeltaA_);
  lati->addWidget(fraSituazionePortDA_);
  lati->addWidget(fraSituazionePortA_);
  colonna->addLayout(lati);
  fraElabora_ = forms::make<QGroupBox>(this, "fraElabora");
  auto* r = new QGridLayout(fraElabora_);
  lbGuadagnoPeriodo_ = cifra(fraElabora_, "lbGuadagnoPeriodo");
  lbCapMedioInvestito_ = cifra(fraElabora_, "lbCapMedioInvestito");
  lbTotperi_ = cifra(fraElabora_, "lbTotperi");
  lbTotcapi_ = cifra(fraElabora_, "lbTotcapi");
  r->addWidget(new QLabel("Guadagno Periodo", fraElabora_), 0, 0);
  r->addWidget(lbGuadagnoPeriodo_, 0, 1);
  r->addWidget(new QLabel("Cap. medio investito", fraElabora_), 1, 0);
  r->addWidget(lbCapMedioInvestito_, 1, 1);
  r->addWidget(new QLabel("Rend. (MWRR)", fraElabora_), 0, 2);
  r->addWidget(lbTotperi_, 0, 3);
  r->addWidget(new QLabel("Rend. con cap. iniz.", fraElabora_), 1, 2);
  r->addWidget(lbTotcapi_, 1, 3);
  colonna->addWidget(fraElabora_);
  txtCodPort_ = forms::make<QLineEdit>(this, "txtCodPort");
  txtDataDA_ = forms::make<QLineEdit>(this, "txtDataDA");
  txtDataA_ = forms::make<QLineEdit>(this, "txtDataA");
  // These fields are never shown. They carry the identity of the period on display, and
  // SSC_Stampa_Click() reads the portfolio code back from txtCodPort_.
  for (QLineEdit* e : {txtCodPort_, txtDataDA_, txtDataA_}) e->hide();
  auto* bottoni = new QHBoxLayout;
  auto* nascondi = forms::make<QPushButton>(this, "SSC_Nascondi", "Nascondi");
  nascondi->setToolTip("Nascondi la finestra corrente");
  auto* stampa = forms::make<QPushButton>(this, "SSC_Stampa", "Stampa");
  stampa->setToolTip("Stampa rapporto");
  bottoni->addStretch(1);
  bottoni->addWidget(nascondi);
  bottoni->addWidget(stampa);
  colonna->addLayout(bottoni);
  fraAttendi_ = forms::makeWaitBand(this);
  connect(nascondi, &QPushButton::clicked, this, &DeptitoREGPeriodo::SSC_Nascondi_Click);
  forms::collega(stampa, &QPushButton::clicked, this, &DeptitoREGPeriodo::SSC_Stampa_Click);
  forms::onShown(this, [this] { Form_Activate(); });
  shell::sempreInPrimoPiano(this, true);
  shell::sempreInPrimoPiano(this, false);
}

void DeptitoREGPeriodo::Form_Activate() {
  setWindowTitle(forms::caption(" - ", "DETERMINA REG PERIODO SELEZIONATO"));
}

// Computes nothing: it formats the values it is given and may be called again for another period,
// since it rewrites each title and figure of the earlier one. The copy in periodo_ is needed
// because the print is asked for later, when the caller's object may no longer exist.
void DeptitoREGPeriodo::mostra(qint64 codPort, const PeriodoGlobale& p) {
  periodo_ = p;
  const QString da = text::toDisplay(p.da), a = text::toDisplay(p.a);
  lbInfo_->setText("Determinazione REG per il periodo dal " + da + " al " + a);
  fraSituazionePortDA_->setTitle("Portafoglio al " + da);
  fraSituazionePortA_->setTitle("Portafoglio al " + a);
  // Pairs values and labels by position: total, products, liquidity, invested capital, gain. All
  // the values are double and all the targets QLabel*, so two arguments swapped in a call would
  // still compile and put a figure under the wrong heading.
  const auto lato = [](double v, double prod, double liq, double c, double g, QLabel* lv, QLabel* lp, QLabel* ll,
                       QLabel* lc, QLabel* lgp, QLabel* ld) {
    lv->setText(text::formatMoney(v));
    lp->setText(text::formatMoney(prod));
    ll->setText(text::formatMoney(liq));
    lc->setText(text::formatMoney(c));
    // Zero counts as a gain: 0 and 12.5 give "Guadagno", -12.5 gives "Perdita".
    lgp->setText(g >= 0 ? "Guadagno" : "Perdita");
    scriviFigura(ld, g);
  };
  lato(p.valore1, p.prodotti1, p.liquidita1, p.capitale1, p.guadagno1, lbValoreTotaleDA_, lbValoreProdottiDA_,
       lbLiquiditaDA_, lbcapInvestitoDA_, lbGuadPerdDA_, lbDeltaDA_);
  lato(p.valore2, p.prodotti2, p.liquidita2, p.capitale2, p.guadagno2, lbValoreTotaleA_, lbValoreProdottiA_,
       lbLiquiditaA_, lbcapInvestitoA_, lbGuadPerdA_, lbDeltaA_);
  fraElabora_->setTitle("Risultati del periodo dal " + da + " al " + a + " giorni: " + QString::number(p.giorni));
  scriviFigura(lbGuadagnoPeriodo_, p.periodo.guadagno);
  lbCapMedioInvestito_->setText(text::formatMoney(p.periodo.capitaleMedio));
  scriviFigura(lbTotperi_, p.periodo.reg, " %");
  scriviFigura(lbTotcapi_, p.periodo.regConCapitale, " %");
  // Kept as text and turned back into a number by the print: code 42 is stored as "42" and read
  // again as 42.
  txtCodPort_->setText(QString::number(codPort));
  txtDataDA_->setText(da);
  txtDataA_->setText(a);
  // A window hidden with "Nascondi" is minimised, so a plain show() would leave it in that state;
  // showNormal() restores it and raise() puts it above its siblings.
  showNormal();
  raise();
}

void DeptitoREGPeriodo::SSC_Nascondi_Click() {
  db::processEventsAtPace();
  // Minimising instead of closing keeps the labels, the hidden fields and periodo_ as they are.
  showMinimized();
}

void DeptitoREGPeriodo::SSC_Stampa_Click() {
  // The wait band covers the whole of stampa() and is taken down before a possible error box, so
  // it does not stay up while the box waits for an answer.
  fraAttendi_->show();
  const auto errore = stampa("DeptitoPeriodi", [this] {
    // Code and period must belong together; they do because mostra() sets both in the same call.
    scriviStampaPeriodoGlobale(static_cast<qint64>(text::val(txtCodPort_->text())), periodo_,
                               shell::state().percorsoLogo);
  });
  fraAttendi_->hide();
  // An empty errore means the print went through. Otherwise the text of the error is shown,
  // without its number.
  if (errore) ui::msgBox("Errore nella generazione della stampa!\r\n" + errore->second);
}

}  // namespace returns
