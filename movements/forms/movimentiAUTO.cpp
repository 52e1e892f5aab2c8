/*
 * Shows the cash movements proposed for a portfolio in a grid and, on request, hands them over to
 * be stored. The constructor only builds the widgets; the calculation waits for the dialog to be
 * shown, because the opener writes the hidden code box and the date label after construction. The
 * vector proposte_ links the two halves: the preview fills it, the grid displays it and the store
 * receives the same vector, so what is saved is what was listed. The enabled state of
 * SSC_Inserisci_ tells whether there is a list to store, and the way out reads it too.
 */
#include "movements/forms/movimentiAUTO.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/db/Messaggi.h"
#include "platform/db/Db.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/State.h"

namespace movements {
namespace {

const char* const kAvviso = "Attenzione! I movimenti eventualmente memorizzati andranno a sostituire i precedenti inseriti!";

bool si(const QString& domanda) { return ui::msgBox(domanda, ui::vbYesNo | ui::vbDefaultButton2) == ui::vbYes; }

}  // namespace

movimentiAUTO::movimentiAUTO(QWidget* parent) : QDialog(parent) {
  setObjectName("movimentiAUTO");
  auto* colonna = new QVBoxLayout(this);
  fraPort_ = forms::make<QGroupBox>(this, "fraPort");
  auto* dentro = new QVBoxLayout(fraPort_);
  auto* limite = new QHBoxLayout;
  limite->addWidget(new QLabel("Creazione Movimenti fino alla data", fraPort_));
  lbData_ = forms::make<QLabel>(fraPort_, "lbData");
  QFont grassetto = lbData_->font();
  grassetto.setBold(true);
  lbData_->setFont(grassetto);
  limite->addWidget(lbData_);
  limite->addStretch(1);
  dentro->addLayout(limite);
  codPort_ = forms::make<QLineEdit>(fraPort_, "codPort");
  codPort_->hide();
  gridMovimenti_ = forms::make<grid::FlexGrid>(fraPort_, "gridMovimenti");
  dentro->addWidget(gridMovimenti_, 1);
  lbCont_ = forms::makeProgressLabel(fraPort_, "lbCont", "Movimenti elaborati nr. 000000");
  dentro->addWidget(lbCont_->parentWidget());
  colonna->addWidget(fraPort_, 1);

  lbCheck_ = forms::make<QLabel>(this, "lbCheck", kAvviso);
  lbCheck_->setStyleSheet("color: rgb(255, 0, 0);");
  lbCheck_->setFont(grassetto);
  lbCheck_->setWordWrap(true);
  // The height is taken while the label holds its full text. Timer1_Timer blanks that text at
  // every other tick, and without this minimum the layout could move each time.
  lbCheck_->setMinimumHeight(lbCheck_->sizeHint().height());
  colonna->addWidget(lbCheck_);

  auto* bottoni = new QHBoxLayout;
  SSC_Inserisci_ = forms::make<QPushButton>(this, "SSC_Inserisci", "Memorizza Movimenti");
  SSC_Rientra_ = forms::make<QPushButton>(this, "SSC_Rientra", "Rientra");
  for (QPushButton* b : {SSC_Inserisci_, SSC_Rientra_}) {
    // With autoDefault off, Enter pressed elsewhere in the dialog triggers neither button.
    b->setAutoDefault(false);
    b->setMinimumHeight(36);
    bottoni->addWidget(b);
  }
  colonna->addLayout(bottoni);
  connect(SSC_Inserisci_, &QPushButton::clicked, this, &movimentiAUTO::SSC_Inserisci_Click);
  connect(SSC_Rientra_, &QPushButton::clicked, this, &movimentiAUTO::SSC_Rientra_Click);

  Timer1_ = new QTimer(this);
  Timer1_->setObjectName("Timer1");
  Timer1_->setInterval(1500);
  connect(Timer1_, &QTimer::timeout, this, &movimentiAUTO::Timer1_Timer);
  Timer1_->start();

  // Load
  resize(760, 560);
  setWindowTitle("Brixo  " + shell::state().nomeUfficio + " -- CREA MOV. BANCARI AUTOMATICI");
  lbCont_->setText("Nessun movimento creato");
  intestaGrigliaAuto();
  pulisciGrigliaAuto();
  forms::onShown(this, [this] { Form_Activate(); });
  forms::exitThrough(this, [this] { SSC_Rientra_Click(); });
}

void movimentiAUTO::intestaGrigliaAuto() {
  const QStringList titoli = {"Nr.", "Data oper.", "Imp. uscita (-)", "Imp. entrata (+)", "Descrizione", "dlbData"};
  const int larghezze[] = {500, 1300, 1300, 1300, 3400, 1};
  gridMovimenti_->setCols(6);
  for (int c = 0; c < 6; ++c) {
    gridMovimenti_->setColWidth(c, larghezze[c]);
    gridMovimenti_->setTextMatrix(0, c, titoli[c]);
  }
}

// Leaves one empty row in the grid, not zero rows.
void movimentiAUTO::pulisciGrigliaAuto() { gridMovimenti_->fill({QStringList()}); }

void movimentiAUTO::Form_Activate() { elaboraMovimentiAuto(); }

void movimentiAUTO::elaboraMovimentiAuto() {
  gridMovimenti_->setRedraw(false);
  pulisciGrigliaAuto();
  const qint64 codPort = static_cast<qint64>(text::val(codPort_->text()));
  try {
    // The qualified name is needed: the namespace function shares its name with this member, which
    // an unqualified call would find first.
    proposte_ = movements::elaboraMovimentiAuto(codPort, text::parseDate(lbData_->text()), [&](int proposte) {
      forms::paintAtPace(lbCont_, [&] { lbCont_->setText("Movimenti elaborati nr. " + QString::number(proposte)); });
    });
  } catch (const db::Error& e) {
    // A failed reading leaves no list behind. Redraw is turned on again before the message, so the
    // emptied grid can paint while the box is open.
    proposte_.clear();
    gridMovimenti_->setRedraw(true);
    SSC_Inserisci_->setEnabled(false);
    ui::msgBox(db::saveErrorText(e), ui::vbExclamation);
    return;
  }
  // The final count comes from the vector itself, whatever the paced callback painted last.
  lbCont_->setText("Movimenti elaborati nr. " + QString::number(proposte_.size()));
  std::vector<QStringList> righe;
  for (size_t i = 0; i < proposte_.size(); ++i) {
    const MovimentoAuto& m = proposte_[i];
    const QString importo = text::formatMoney(m.importoMostrato());
    const QString zero = text::formatMoney(0);
    // Each row fills both amount columns: when versamento() is true, 250 goes under entrata and
    // zero under uscita, otherwise the reverse.
    righe.push_back({QString::number(i + 1), text::toDisplay(m.datope), m.versamento() ? zero : importo,
                     m.versamento() ? importo : zero, m.descrizione(), QString::number(text::dateNumber(m.datope))});
  }
  // With no proposals the fill is skipped and the empty row set above stays.
  if (!righe.empty()) gridMovimenti_->fill(righe);
  gridMovimenti_->setRedraw(true);
  if (proposte_.empty()) {
    SSC_Inserisci_->setEnabled(false);
    ui::msgBox("Nessun movimento prodotti finanziari presente per questo portafoglio!\r\nImpossibile elaborare!",
               ui::vbExclamation);
  }
}

void movimentiAUTO::SSC_Inserisci_Click() { salva(); }

bool movimentiAUTO::salva() {
  if (!si("Saranno cancellati tutti gli eventuali movimenti esistenti.\r\n"
          "Confermi la memorizzazione dei movimenti generati?"))
    return false;
  if (!si("Confermi effettivamente la memorizzazione dei movimenti generati?")) return false;
  return memorizzaMovimentiAuto();
}

bool movimentiAUTO::memorizzaMovimentiAuto() {
  const qint64 codPort = static_cast<qint64>(text::val(codPort_->text()));
  try {
    // The store gets the same limit date and list as the preview. On ImportoNullo the dialog stays
    // open with its button still enabled.
    if (movements::memorizzaMovimentiAuto(codPort, text::parseDate(lbData_->text()), proposte_) ==
        EsitoMovimentiAuto::ImportoNullo) {
      ui::msgBox("Errore nella generazione dei movimenti!", ui::vbExclamation);
      return false;
    }
  } catch (const db::Error& e) {
    // Any other database error leaves the button on, so the same list can be submitted again.
    if (e.description() == kMovimentiAutoCambiati) SSC_Inserisci_->setEnabled(false);  // the list no longer holds
    ui::msgBox(db::saveErrorText(e), ui::vbExclamation);
    return false;
  }
  ui::msgBox("Memorizzazione completata!", ui::vbInformation);
  accept();
  return true;
}

void movimentiAUTO::SSC_Rientra_Click() {
  // A successful salva() has already closed the dialog through accept(), hence the early return. A
  // No to any question, or a failed store, falls through to reject().
  if (SSC_Inserisci_->isEnabled() && si("Prima di uscire vuoi memorizzare i movimenti elaborati?") && salva()) return;
  reject();
}

void movimentiAUTO::Timer1_Timer() {
  // The label's own text is the blink state, so with a 1500 ms interval a full cycle takes 3
  // seconds.
  lbCheck_->setText(lbCheck_->text().isEmpty() ? QString(kAvviso) : QString());
  lbCheck_->repaint();
}

}  // namespace movements
