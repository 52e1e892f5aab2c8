#include "platform/db/Db.h"
#include "products/updates/forms/AggSito.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/text/Text.h"
#include "products/updates/forms/VistaScarico.h"
#include "shell/Finestre.h"
#include "shell/Program.h"
#include "shell/State.h"
#include "shell/Oggi.h"

namespace products {

namespace {
// Repaints between the steps; no save may start from a click meanwhile.
void pending() { db::processEventsHoldingWrites(); }
}  // namespace

AggSito::AggSito(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("AggSito");
  Frame1_ = forms::make<QGroupBox>(this, "Frame1", "Ultime Versioni disponibili sul Sito Internet");
  Label1_ = forms::make<QLabel>(Frame1_, "Label1", "Archivio Prodotti");
  Label2_ = forms::make<QLabel>(Frame1_, "Label2", "Archivio Programma");
  Label3_ = forms::make<QLabel>(Frame1_, "Label3", "Archivio Prodotti quotidiani");
  lblBXProd_ = forms::make<QLabel>(Frame1_, "lblBXProd");
  lblBXProg_ = forms::make<QLabel>(Frame1_, "lblBXProg");
  lbBXProdDay_ = forms::make<QLabel>(Frame1_, "lbBXProdDay");
  for (QLabel* l : {lblBXProd_, lblBXProg_, lbBXProdDay_}) {
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
  }
  SSC_Aggiornamento_ = forms::make<QPushButton>(Frame1_, "SSC_Aggiornamento", "Aggiornamento Automatico");
  SSC_Aggiornamento_->setToolTip("Scarico ed aggiornamento prodotti e programma in automatico");
  auto* g = new QGridLayout(Frame1_);
  g->addWidget(Label1_, 0, 0);
  g->addWidget(lblBXProd_, 0, 1);
  g->addWidget(Label2_, 1, 0);
  g->addWidget(lblBXProg_, 1, 1);
  g->addWidget(Label3_, 2, 0);
  g->addWidget(lbBXProdDay_, 2, 1);
  g->addWidget(SSC_Aggiornamento_, 0, 2, 3, 1);
  g->setColumnStretch(1, 1);

  scarico_ = std::make_unique<VistaScarico>(this);

  fraAggiornamento_ = forms::make<QGroupBox>(this, "fraAggiornamento");
  txtLOG_ = forms::make<QPlainTextEdit>(fraAggiornamento_, "txtLOG");
  txtLOG_->setReadOnly(true);  // the user reads the log; typing and Delete change nothing
  (new QVBoxLayout(fraAggiornamento_))->addWidget(txtLOG_);

  SSC_Esci_ = forms::make<QPushButton>(this, "SSC_Esci", "Rientra");
  SSC_Esci_->setToolTip("Rientra al menù generale");
  Command1_ = forms::make<QPushButton>(this, "Command1", "-");
  Command2_ = forms::make<QPushButton>(this, "Command2", "-");
  for (QPushButton* b : {Command1_, Command2_}) b->setFixedWidth(28);

  auto* alto = new QHBoxLayout;
  alto->addStretch();
  alto->addWidget(Command1_);
  auto* basso = new QHBoxLayout;
  basso->addWidget(scarico_->ProgressBar1, 1);
  basso->addWidget(SSC_Esci_);
  basso->addWidget(Command2_);
  auto* v = new QVBoxLayout(this);
  v->addLayout(alto);
  v->addWidget(Frame1_);
  v->addWidget(scarico_->Frame2);
  v->addWidget(fraAggiornamento_, 1);
  v->addLayout(basso);
  resize(640, 560);

  connect(SSC_Aggiornamento_, &QPushButton::clicked, this, &AggSito::SSC_Aggiornamento_Click);
  connect(SSC_Esci_, &QPushButton::clicked, this, &AggSito::SSC_Esci_Click);
  connect(Command1_, &QPushButton::clicked, this, &AggSito::Command1_Click);
  connect(Command2_, &QPushButton::clicked, this, &AggSito::Command2_Click);
  forms::onActivated(this, [this] { Form_Activate(); });

  // Form_Load
  shell::sempreInPrimoPiano(this, true);
  SSC_Esci_->setEnabled(false);
  Command2_->setEnabled(false);
}

AggSito::~AggSito() = default;

void AggSito::Form_Activate() { setWindowTitle(forms::caption(forms::kNoveSpazi, "Aggiornamento Automatico")); }

void AggSito::importaValoriDay() { updates::importaValoriDay(); }

void AggSito::mostraME() {
  // The window may have closed at the end of its run: the events let run here can delete it.
  QPointer<AggSito> io(this);
  pending();
  if (!io) return;
  shell::sempreInPrimoPiano(this, true);
  pending();
  if (!io) return;
  shell::sempreInPrimoPiano(this, false);
  pending();
}

void AggSito::SSC_Aggiornamento_Click() {
  if (inCorso_) return;  // one run at a time
  inCorso_ = true;
  SSC_Aggiornamento_->setEnabled(false);
  updates::Esito esito = updates::Esito::Prosegue;
  try {
    updates::Aggiornamento aggiornamento(*this);
    esito = aggiornamento.esegui();
  } catch (...) {
    fineEsecuzione();
    throw;
  }
  fineEsecuzione();
  if (shell::programEnded()) return;
  if (chiusura_ || esito == updates::Esito::Prosegue) SSC_Esci_Click();  // the end, or a recovery's close
}

void AggSito::fineEsecuzione() {
  inCorso_ = false;
  if (shell::programEnded()) return;
  SSC_Aggiornamento_->setEnabled(true);
  SSC_Esci_->setEnabled(true);
  Command2_->setEnabled(true);
}

void AggSito::SSC_Esci_Click() { close(); }

void AggSito::Command1_Click() { minimizza(); }
void AggSito::Command2_Click() { minimizza(); }

void AggSito::Inet1_StateChanged(int stato) { scarico_->stato(stato); }

void AggSito::mostraAvanzamento(const QString& perc) { scarico_->avanzamento(perc); }

void AggSito::closeEvent(QCloseEvent* e) {
  // While the steps run the window closes only by their own hand (or with the program).
  if (inCorso_ && !shell::programEnded() && forms::loaded("AggSito") == this) {
    e->ignore();
    return;
  }
  sbloccaMenu();  // Form_Unload
  e->accept();
}

// ---- what the steps ask of the window -------------------------------------------------------------

void AggSito::registra(const QString& messaggio, bool aCapo) {
  txtLOG_->moveCursor(QTextCursor::End);
  txtLOG_->insertPlainText(text::timeText(shell::adesso()) + messaggio + (aCapo ? "\n" : ""));
  txtLOG_->moveCursor(QTextCursor::End);  // the newest line in view
}

bool AggSito::scarica(const QString& indirizzo, const QString& destinazione) {
  updates::Visore v = scarico_->visore(false);
  v.stato = [this](int fase) { Inet1_StateChanged(fase); };
  v.avanzamento = [this](int percento) { mostraAvanzamento(QString::number(percento)); };
  v.erroreConnessione = [this] { registra(" - Aggiornamento interrotto!", true); };
  return updates::scaricaArchivio(indirizzo, destinazione, v);
}

void AggSito::bloccaMenu() {
  QWidget* menu = forms::loaded("Menugen");
  if (!menu) return;
  forms::call(menu, "disabilitaControlli");
  // The minimize button stays usable: its frames with it.
  for (QWidget* w = forms::findControl(menu, "Command2"); w && w != menu; w = w->parentWidget()) w->setEnabled(true);
}

void AggSito::sbloccaMenu() {
  if (QWidget* menu = forms::loaded("Menugen")) forms::call(menu, "abilitaControlli");
}

void AggSito::mostraDataProdotti() {
  if (QWidget* menu = forms::loaded("Menugen"))
    forms::setControlText(menu, "lblDataProdotti", shell::state().ultDataAggProdotti);
}

void AggSito::minimizza() {
  shell::sempreInPrimoPiano(this, false);
  showMinimized();
}

void AggSito::chiudi() {
  // Hidden at once; closed (and so deleted) only once the run has returned, never under it.
  sbloccaMenu();
  chiusura_ = true;
  hide();
}

}  // namespace products
