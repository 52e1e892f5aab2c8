/*
 * Runs the actions offered on one product, whose data other code writes into this window's fields
 * by object name. The three buttons that open a window go through eseguiEChiudi, which runs one of
 * the apri methods and then queues the closing; the ISIN button copies and the exit button just
 * closes. Each apri method loads its target by name, fills it and shows it last. Windows, controls
 * and functions are reached through strings, so renaming one breaks the link without a compile
 * error.
 */
#include "products/indices/forms/AnaProdPOPUP.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/State.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Lookups.h"
#include "shell/State.h"

namespace products::indices {

AnaProdPOPUP::AnaProdPOPUP(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("AnaProdPOPUP");
  setWindowTitle(forms::caption(forms::kNoveSpazi, "Prodotto"));
  auto* colonna = new QVBoxLayout(this);
  txtCodProd_ = forms::make<QLineEdit>(this, "txtCodProd", "0");
  txtDescrGestore_ = forms::make<QLineEdit>(this, "txtDescrGestore");
  txtCodIsin_ = forms::make<QLineEdit>(this, "txtCodIsin");
  txtValUnit_ = forms::make<QLineEdit>(this, "txtValUnit");
  txtCodStato_ = forms::make<QLineEdit>(this, "txtCodStato");
  txtDataInizio_ = forms::make<QLineEdit>(this, "txtDataInizio");
  txtDataFine_ = forms::make<QLineEdit>(this, "txtDataFine");
  // These edits are storage, not interface: they join no layout and stay hidden, but they must
  // exist under their names for the caller to write to.
  for (QLineEdit* e : {txtCodProd_, txtDescrGestore_, txtCodIsin_, txtValUnit_, txtCodStato_, txtDataInizio_,
                       txtDataFine_})
    e->hide();

  auto* Frame1 = forms::make<QGroupBox>(this, "Frame1", "Per il prodotto selezionato");
  auto* f = new QVBoxLayout(Frame1);
  lbDescrProd_ = forms::make<QLabel>(Frame1, "lbDescrProd", "Denominazione del prodotto");
  lbDescrProd_->setWordWrap(true);
  f->addWidget(lbDescrProd_);
  txtIsin_ = forms::make<QLineEdit>(Frame1, "txtIsin");
  f->addWidget(txtIsin_);
  auto* cmdValoriProdotti = forms::make<QPushButton>(Frame1, "cmdValoriProdotti", "Vedi tutti i valori");
  auto* cmdInsValoriMan = forms::make<QPushButton>(Frame1, "cmdInsValoriMan", "Inserisci i valori manuali");
  auto* cmdVediPortPrd = forms::make<QPushButton>(Frame1, "cmdVediPortPrd", "Vedi tutti i portafogli collegati");
  auto* cmdPulisciData = forms::make<QPushButton>(Frame1, "cmdPulisciData", "ISIN in memoria");
  cmdPulisciData->setToolTip("Copia in memoria il codice ISIN");
  auto* cmdEsci = forms::make<QPushButton>(Frame1, "cmdEsci", "Esci");
  for (QPushButton* b : {cmdValoriProdotti, cmdInsValoriMan, cmdVediPortPrd, cmdPulisciData, cmdEsci}) {
    b->setAutoDefault(false);
    f->addWidget(b);
  }
  colonna->addWidget(Frame1);
  resize(340, 300);

  forms::copyOnly(txtIsin_);

  forms::collega(cmdValoriProdotti, &QPushButton::clicked, this, &AnaProdPOPUP::cmdValoriProdotti_Click);
  forms::collega(cmdInsValoriMan, &QPushButton::clicked, this, &AnaProdPOPUP::cmdInsValoriMan_Click);
  forms::collega(cmdVediPortPrd, &QPushButton::clicked, this, &AnaProdPOPUP::cmdVediPortPrd_Click);
  forms::collega(cmdPulisciData, &QPushButton::clicked, this, &AnaProdPOPUP::cmdPulisciData_Click);
  forms::collega(cmdEsci, &QPushButton::clicked, this, &AnaProdPOPUP::cmdEsci_Click);
}

// The key is read from the text at each call, so a product written while the window is open is the
// one the next action uses.
qint64 AnaProdPOPUP::chiave() const { return static_cast<qint64>(text::val(txtCodProd_->text())); }

// Unloading waits for the next turn of the event loop, because this runs inside the click of one
// of the window's own buttons, which must not be destroyed while its signal is being delivered.
// The lambda goes by name and holds no pointer to the window.
void AnaProdPOPUP::chiudi() {
  QTimer::singleShot(0, [] { forms::unload("AnaProdPOPUP"); });
}

// Takes the action as a member pointer so the three buttons share one sequence. Pending paints are
// handled first, with user input held back so that no second click gets in. The pop-up closes even
// when the action returns early, after a message or a failed load; an exception would skip the
// closing.
void AnaProdPOPUP::eseguiEChiudi(void (AnaProdPOPUP::*azione)()) {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  {
    // The inner block ends the guard's life before the closing is queued.
    ui::HourglassGuard clessidra;
    (this->*azione)();
  }
  chiudi();
}

void AnaProdPOPUP::cmdValoriProdotti_Click() { eseguiEChiudi(&AnaProdPOPUP::apriValoriProdotto); }
void AnaProdPOPUP::cmdInsValoriMan_Click() { eseguiEChiudi(&AnaProdPOPUP::apriValoriManuali); }
void AnaProdPOPUP::cmdVediPortPrd_Click() { eseguiEChiudi(&AnaProdPOPUP::apriPortafogliProdotto); }

void AnaProdPOPUP::apriValoriProdotto() {
  const qint64 key = chiave();
  // This product is turned away before the card is loaded, so no window opens for it.
  if (key == engine::codProdPCT) {
    ui::msgBox("Non esistono valori per il prodotto selezionato!", ui::vbExclamation);
    return;
  }
  QWidget* scheda = forms::load("valoriProdotti");
  if (!scheda) return;
  // A false result gives a message but does not stop the opening: the card is still updated and
  // shown.
  if (!forms::call(scheda, "cercaValori", {key, lbDescrProd_->text()}).toBool())
    ui::msgBox("Non esistono valori aggiornati per il prodotto selezionato!", ui::vbExclamation);
  // Both calls come after cercaValori, which hands the card its product, and before the card is
  // shown.
  forms::call(scheda, "Variazione10");
  forms::call(scheda, "generaGrafico");
  forms::show("valoriProdotti");
}

void AnaProdPOPUP::apriValoriManuali() {
  QWidget* t = forms::load("tabValoriUnitari");
  if (!t) return;
  // The product key is written before the window is shown, and the label names the currency looked
  // up for that same key.
  forms::setControlText(t, "txtcodProd", txtCodProd_->text());
  forms::setControlText(t, "lbDescrValore", "Valore in " + shell::valutaProdotto(chiave()));
  forms::show("tabValoriUnitari");
}

void AnaProdPOPUP::apriPortafogliProdotto() {
  QWidget* a = forms::load("Anaporta");
  if (!a) return;
  forms::setControlText(a, "codprod", txtCodProd_->text());
  forms::setControlText(a, "valProdo", txtValUnit_->text());
  forms::setControlText(a, "txtCodStato", txtCodStato_->text());
  // The reference date fills both the date field here and the frame title below, so the two agree.
  forms::setControlText(a, "datarif", txtDataFine_->text());
  // The title reads ISIN, manager, name inside quotes; for a product without ISIN the caller's
  // replacement text appears in the first place.
  forms::setControlText(a, "prodsel", "Prodotto: \"" + txtCodIsin_->text() + " - " + txtDescrGestore_->text() +
                                          " - " + lbDescrProd_->text() + "\"");
  a->setWindowTitle("BRIXO -- " + shell::state().nomeUfficio + QString(9, ' ') +
                    " Elenco Portafogli in cui compare il prodotto selezionato");
  forms::setControlText(a, "fraDati", "Situazione al " + txtDataFine_->text());
  // Lets events raised by the writes above be handled before the window appears, still without
  // user input.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  forms::show("Anaporta");
}

// Copies the visible box, not the hidden txtCodIsin_, and does not close the pop-up.
void AnaProdPOPUP::cmdPulisciData_Click() { forms::copyToClipboard(txtIsin_->text()); }

void AnaProdPOPUP::cmdEsci_Click() { chiudi(); }

void AnaProdPOPUP::txtIsin_LostFocus() { forms::keepCopyOnlyText(txtIsin_); }

}  // namespace products::indices
