/*
 * Lets the user pick a municipality and hands it back through the shared ClientsState. Each time
 * the window is shown, Form_Activate runs partenza, which searches from the text of listanom_ and
 * fills the grid; a click on a row copies its four cells into the state and closes. Callers
 * recognise a choice by a descrComuneScelto that is not empty, so leaving without one has to clear
 * that field.
 */
#include "clients/forms/Riccomu.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "clients/Comuni.h"
#include "clients/State.h"
#include "platform/forms/Entry.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Ui.h"
#include "shell/State.h"

namespace clients {

namespace {
const QColor kGrigio(192, 192, 192);
}

Riccomu::Riccomu(QWidget* parent) : QDialog(parent) {
  setObjectName("Riccomu");
  setWindowTitle("Ricerca comuni");
  auto* layout = new QVBoxLayout(this);

  listanom_ = forms::make<QLineEdit>(this, "listanom");
  listanom_->setStyleSheet("background-color: rgb(255, 192, 192);");
  forms::upperCaseTyping(listanom_);
  auto* ricerca = new QHBoxLayout;
  ricerca->addWidget(listanom_, 1);
  SSCommand1_ = forms::make<QPushButton>(this, "SSCommand1", "Ricerca");
  SSCommand1_->setToolTip("Ricerca per iniziale città");
  ricerca->addWidget(SSCommand1_);
  layout->addLayout(ricerca);

  MSHFlexGrid1_ = forms::make<grid::FlexGrid>(this, "MSHFlexGrid1");
  layout->addWidget(MSHFlexGrid1_, 1);

  auto* bottoni = new QHBoxLayout;
  SSCommand2_ = forms::make<QPushButton>(this, "SSCommand2", "Inserisci");
  SSCommand2_->setToolTip("Inserisci una nuova città");
  pernom_ = forms::make<QPushButton>(this, "pernom", "Annulla");
  pernom_->setToolTip("Nessuna scelta");
  // In a QDialog an auto-default button is pressed by Enter, so without this Enter in the search
  // box could set off one of them.
  for (QPushButton* b : {SSCommand1_, SSCommand2_, pernom_}) b->setAutoDefault(false);
  bottoni->addWidget(SSCommand2_);
  bottoni->addStretch();
  bottoni->addWidget(pernom_);
  layout->addLayout(bottoni);

  connect(SSCommand1_, &QPushButton::clicked, this, &Riccomu::SSCommand1_Click);
  connect(SSCommand2_, &QPushButton::clicked, this, &Riccomu::SSCommand2_Click);
  connect(pernom_, &QPushButton::clicked, this, &Riccomu::pernom_Click);
  connect(MSHFlexGrid1_, &grid::FlexGrid::Click, this, &Riccomu::MSHFlexGrid1_Click);
  // The search runs on showing and not in the constructor, because the caller writes its text into
  // listanom between loading and showing.
  forms::onShown(this, [this] { Form_Activate(); });
  forms::exitThrough(this, [this] { pernom_Click(); });
  resize(420, 480);

  // Load: the heading of the list.
  MSHFlexGrid1_->setCols(4);
  MSHFlexGrid1_->setRows(2);
  const char* titoli[] = {"Città", "Pro", "Cap", "Cod.com."};
  const int larghezze[] = {3000, 500, 700, 500};
  for (int c = 0; c < 4; ++c) {
    MSHFlexGrid1_->setTextMatrix(0, c, QString::fromUtf8(titoli[c]));
    MSHFlexGrid1_->setColWidth(c, larghezze[c]);
    MSHFlexGrid1_->setCellBold(0, c, true);
    MSHFlexGrid1_->setCellAlignment(0, c, Qt::AlignLeft | Qt::AlignVCenter);
  }
}

// The flag covers the whole activation, since partenza may ask to close when it finds nothing. The
// 50 striped rows are what remains on view if the search ends in an error.
void Riccomu::Form_Activate() {
  inAttivazione_ = true;
  MSHFlexGrid1_->setRows(50);
  fasce();
  partenza();
  inAttivazione_ = false;
}

// Greys the even rows below the heading: with three municipalities, row 2. partenza calls it again
// because a list longer than 50 rows adds rows that have no stripe yet.
void Riccomu::fasce() {
  for (int r = 1; r < MSHFlexGrid1_->Rows(); ++r)
    if (r % 2 == 0) MSHFlexGrid1_->setRowBackColor(r, kGrigio);
}

void Riccomu::chiudi() {
  // While the window is being shown it cannot close yet: it closes as soon as it is up.
  if (inAttivazione_) QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
  else close();
}

void Riccomu::partenza() {
  if (listanom_->text().isEmpty()) listanom_->setText("A");
  std::vector<Comune> elenco;
  {
    ui::HourglassGuard clessidra;
    try {
      elenco = comuniDaTesto(listanom_->text());
    } catch (const db::Error& e) {
      // The guard is still alive inside the catch, so the hourglass is taken off by hand before
      // the message waits for the user.
      ui::setHourglass(false);
      ui::msgBox(db::saveErrorText(e));
      return;
    }
  }
  // An empty result closes the picker with no choice. codComuneScelto keeps its old value, so it
  // may be read only after descrComuneScelto was found filled.
  if (elenco.empty()) {
    ui::msgBox("Nessun comune trovato");
    ClientsState& s = state();
    s.descrComuneScelto.clear();
    s.capComuneScelto.clear();
    s.provComuneScelto.clear();
    chiudi();
    return;
  }
  const int n = static_cast<int>(elenco.size());
  MSHFlexGrid1_->fill({});
  // Row 0 is the heading, so municipality i goes to row i + 1. The click handler relies on the
  // column order written below: name, province, postal code, municipality code.
  MSHFlexGrid1_->setRows(n + 1);
  for (int i = 0; i < n; ++i) {
    const Comune& c = elenco[i];
    MSHFlexGrid1_->setTextMatrix(i + 1, 0, c.descomu);
    MSHFlexGrid1_->setTextMatrix(i + 1, 1, c.codprov);
    MSHFlexGrid1_->setTextMatrix(i + 1, 2, c.codavpo);
    MSHFlexGrid1_->setTextMatrix(i + 1, 3, c.codcomu);
  }
  fasce();
  MSHFlexGrid1_->setTopRow(1);
}

void Riccomu::MSHFlexGrid1_Click() {
  const int r = MSHFlexGrid1_->Row();
  if (r < 1) return;
  ClientsState& s = state();
  s.descrComuneScelto = MSHFlexGrid1_->TextMatrix(r, 0);
  s.capComuneScelto = MSHFlexGrid1_->TextMatrix(r, 2);
  s.provComuneScelto = MSHFlexGrid1_->TextMatrix(r, 1);
  s.codComuneScelto = MSHFlexGrid1_->TextMatrix(r, 3);
  chiudi();
}

void Riccomu::pernom_Click() {
  state().descrComuneScelto.clear();
  chiudi();
}

void Riccomu::SSCommand1_Click() { partenza(); }

void Riccomu::SSCommand2_Click() {
  forms::showModal("Comins");
  // The insert form may have added a municipality, so the search is repeated with the same text
  // unless valoreRitorno is "8888".
  if (shell::state().valoreRitorno != "8888") partenza();
}

}  // namespace clients
