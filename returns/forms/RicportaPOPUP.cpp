/*
 * Offers the actions for one product and hands that product over to other forms. Hidden text boxes
 * are its input: the opener fills them by object name, and the actions read them when a button is
 * clicked, not when the window is built. The three actions that open something go through
 * eseguiEChiudi, so the pop-up goes away afterwards even when the target form could not be loaded.
 * The return and manual values actions also write the shell state, which outlives this window.
 */
#include "returns/forms/RicportaPOPUP.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "returns/forms/Rendieffe.h"
#include "shell/Lookups.h"
#include "shell/State.h"

namespace returns {
namespace {

// The hourglass over a step.
class Clessidra {
 public:
  // Qt keeps override cursors on a stack, so each push here needs exactly one pop. The destructor
  // does it, also when an exception leaves the block; a copied object would pop twice, hence the
  // deleted copies.
  Clessidra() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Clessidra() { QApplication::restoreOverrideCursor(); }
  Clessidra(const Clessidra&) = delete;
  Clessidra& operator=(const Clessidra&) = delete;
};

}  // namespace

RicportaPOPUP::RicportaPOPUP(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("RicportaPOPUP");
  setWindowTitle(forms::caption(forms::kNoveSpazi, "Prodotto"));
  auto* colonna = new QVBoxLayout(this);

  // The object names are the interface to the other forms, which write these boxes through
  // forms::setControlText. The two codes start at "0", so they read as a number before the opener
  // has written them.
  txtCodProd_ = forms::make<QLineEdit>(this, "txtCodProd", "0");
  txtDescr_ = forms::make<QLineEdit>(this, "txtDescr");
  txtValuta_ = forms::make<QLineEdit>(this, "txtValuta");
  txtportafoglio_ = forms::make<QLineEdit>(this, "txtportafoglio");
  txtdataap_ = forms::make<QLineEdit>(this, "txtdataap");
  txtcodport_ = forms::make<QLineEdit>(this, "txtcodport", "0");
  txtdatarif_ = forms::make<QLineEdit>(this, "txtdatarif");
  for (QLineEdit* e : {txtCodProd_, txtDescr_, txtValuta_, txtportafoglio_, txtdataap_, txtcodport_, txtdatarif_})
    e->hide();

  auto* Frame1 = forms::make<QGroupBox>(this, "Frame1", "Per il prodotto selezionato");
  auto* f = new QVBoxLayout(Frame1);
  lbDescrProd_ = forms::make<QLabel>(Frame1, "lbDescrProd", "ddddddddddd");
  lbDescrProd_->setWordWrap(true);
  f->addWidget(lbDescrProd_);
  txtIsin_ = forms::make<QLineEdit>(Frame1, "txtIsin");
  f->addWidget(txtIsin_);
  auto* cmdDetRendieffe = forms::make<QPushButton>(Frame1, "cmdDetRendieffe", "Determina rendimento del prodotto");
  auto* cmdValoriProdotti = forms::make<QPushButton>(Frame1, "cmdValoriProdotti", "Vedi tutti i valori");
  auto* cmdInsValoriMan = forms::make<QPushButton>(Frame1, "cmdInsValoriMan", "Inserisci i valori manuali");
  auto* cmdPulisciData = forms::make<QPushButton>(Frame1, "cmdPulisciData", "ISIN in memoria");
  auto* cmdEsci = forms::make<QPushButton>(Frame1, "cmdEsci", "Esci");
  for (QPushButton* b : {cmdDetRendieffe, cmdValoriProdotti, cmdInsValoriMan, cmdPulisciData, cmdEsci}) f->addWidget(b);
  colonna->addWidget(Frame1);

  forms::copyOnly(txtIsin_);

  forms::collega(cmdDetRendieffe, &QPushButton::clicked, this, &RicportaPOPUP::cmdDetRendieffe_Click);
  forms::collega(cmdValoriProdotti, &QPushButton::clicked, this, &RicportaPOPUP::cmdValoriProdotti_Click);
  forms::collega(cmdInsValoriMan, &QPushButton::clicked, this, &RicportaPOPUP::cmdInsValoriMan_Click);
  forms::collega(cmdPulisciData, &QPushButton::clicked, this, &RicportaPOPUP::cmdPulisciData_Click);
  forms::collega(cmdEsci, &QPushButton::clicked, this, &RicportaPOPUP::cmdEsci_Click);
  forms::onShown(this, [this] { Form_Activate(); });
}

qint64 RicportaPOPUP::chiave() const { return static_cast<qint64>(text::val(txtCodProd_->text())); }

// The unload waits for the event loop, so the form and its button are not destroyed while their
// own click handler is still running. The lambda goes by name and captures nothing, so it does not
// depend on this object.
void RicportaPOPUP::chiudi() {
  QTimer::singleShot(0, [] { forms::unload("RicportaPOPUP"); });
}

void RicportaPOPUP::Form_Activate() { lbDescrProd_->setText(txtDescr_->text()); }

// The inner block puts the cursor back before the close is queued. An exception from `azione`
// still restores the cursor but skips chiudi, which leaves the pop-up open.
void RicportaPOPUP::eseguiEChiudi(void (RicportaPOPUP::*azione)()) {
  db::processEventsAtPace();
  {
    Clessidra c;
    (this->*azione)();
  }
  chiudi();
}

void RicportaPOPUP::cmdDetRendieffe_Click() { eseguiEChiudi(&RicportaPOPUP::apriRendimentoProdotto); }

void RicportaPOPUP::apriRendimentoProdotto() {
  shell::ShellState& s = shell::state();
  // Written before the load, so the product is already in the shell state while Rendieffe starts.
  s.codProdScelto = txtCodProd_->text();
  s.descrProdScelto = txtDescr_->text();
  s.formChiamante = "Ricporta";
  QWidget* r = forms::load("Rendieffe");
  if (!r) return;
  forms::setControlText(r, "dtpDataElaborazione", txtdatarif_->text());
  forms::setVariable(r, "valuta", txtValuta_->text());
  forms::setControlText(r, "fraTitolo", "Portafoglio : " + txtportafoglio_->text() + " ap. il " + txtdataap_->text());
  forms::setControlText(r, "codporta", txtcodport_->text());
  forms::setControlText(r, "codprod", txtCodProd_->text());
  forms::setControlText(r, "fradati", "Inserimento valore prodotto: " + s.descrProdScelto);
  r->setWindowTitle(forms::caption(" -  GESTIONE PRODOTTI ", "Determinazione Rendimento \"" + s.descrProdScelto + "\""));
  for (const char* b : {"cmannu", "SS_AcqVen", "cmrie"})
    if (QWidget* w = forms::findControl(r, b)) w->setEnabled(true);
  db::processEventsAtPace();
  // The count is shared engine state: it is zeroed before predisponiForm, so that a value left by
  // earlier work is not there when the form prepares itself.
  engine::state().numIntervalli = 0;
  forms::call(r, "predisponiForm");
  forms::show("Rendieffe");
}

void RicportaPOPUP::cmdValoriProdotti_Click() { eseguiEChiudi(&RicportaPOPUP::apriSchedaValori); }

void RicportaPOPUP::apriSchedaValori() {
  const qint64 key = chiave();
  if (key == engine::codProdPCT) {
    ui::msgBox("Non esistono valori per il prodotto selezionato!", ui::vbExclamation);
    return;
  }
  // The qualifier is needed: the bare name would find this method, which takes no arguments, and
  // not the free function of the namespace.
  returns::apriSchedaValori(key, lbDescrProd_->text(), "Non esistono valori aggiornati per il prodotto selezionato!",
                            true);
}

void RicportaPOPUP::cmdInsValoriMan_Click() { eseguiEChiudi(&RicportaPOPUP::apriValoriManuali); }

void RicportaPOPUP::apriValoriManuali() {
  // Removes the "Ricporta" that apriRendimentoProdotto may have left there.
  shell::state().formChiamante.clear();
  QWidget* t = forms::load("tabValoriUnitari");
  if (!t) return;
  forms::setControlText(t, "txtCodProd", txtCodProd_->text());
  forms::setControlText(t, "lbDescrValore", shell::valutaProdotto(chiave()));
  // The cast gives null both for a missing control and for one that is not a label, and the
  // alignment is then skipped.
  if (auto* l = qobject_cast<QLabel*>(forms::findControl(t, "lbDescrValore"))) {
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->repaint();
  }
  forms::show("tabValoriUnitari");
}

void RicportaPOPUP::cmdPulisciData_Click() { forms::copyToClipboard(txtIsin_->text()); }

void RicportaPOPUP::cmdEsci_Click() { chiudi(); }

void RicportaPOPUP::txtIsin_LostFocus() { forms::keepCopyOnlyText(txtIsin_); }

}  // namespace returns
