/*
 * Edits the cash flows held in state().movimentiMonetari through one set of entry fields and a
 * grid. The list is the master and the grid a copy of it: Carimovi and Cancello change the list,
 * then call Carigri to redraw. A double click can take a flow out of the list, and for a change
 * its values go back into the fields to be inserted again. Grid row r stands for list position r -
 * 1, so the grid must show the flows in the order of the list.
 */
#include "revaluation/forms/Movime.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "revaluation/State.h"
#include "revaluation/forms/SceltaRiga.h"
#include "shell/Oggi.h"

namespace revaluation {

Movime::Movime(QWidget* parent) : QDialog(parent) {
  setObjectName("Movime");
  setWindowTitle("Movimenti monetari");
  auto* colonna = new QVBoxLayout(this);

  auto* Perso = forms::make<QGroupBox>(this, "Perso", "Movimenti");
  auto* fp = new QGridLayout(Perso);
  int1_ = forms::makeOptionalDateBox(Perso, "int1", shell::oggi);
  int1_->setMinimumWidth(110);
  int3_ = forms::makeNumberBox(Perso, "int3", forms::Cifre::Decimali, "0,00");
  int3_->setMaximumWidth(140);
  agisce_ = forms::make<QComboBox>(Perso, "agisce");
  agisce_->addItems({"Capitale", "Interesse"});
  forms::chooseOnly(agisce_);
  fp->addWidget(forms::make<QLabel>(Perso, "SSPanel11", "Data"), 0, 0);
  fp->addWidget(int1_, 0, 1);
  fp->addWidget(forms::make<QLabel>(Perso, "SSPanel9", "Capitale"), 1, 0);
  fp->addWidget(int3_, 1, 1);
  fp->addWidget(forms::make<QLabel>(Perso, "SSPanel1", "Su"), 2, 0);
  fp->addWidget(agisce_, 2, 1);
  colonna->addWidget(Perso);

  Grid1_ = forms::make<grid::FlexGrid>(this, "Grid1");
  Grid1_->setMinimumSize(300, 220);
  colonna->addWidget(Grid1_, 1);

  auto* bottoni = new QHBoxLayout;
  auto* modifi = forms::make<QPushButton>(this, "modifi", "Inserisci");
  modifi->setToolTip("Inserisci dati per movimenti monetari");
  auto* cmannu = forms::make<QPushButton>(this, "cmannu", "Pulisci");
  cmannu->setToolTip("Pulisci i dati nelle caselle");
  auto* sta = forms::make<QPushButton>(this, "sta", "Rientro");
  sta->setToolTip("Ritorna al quadro principale");
  for (QPushButton* b : {modifi, cmannu, sta}) {
    // Push buttons in a QDialog are auto-default, so Enter in a field could press one of them;
    // switched off, Enter neither inserts nor clears anything by accident.
    b->setAutoDefault(false);
    bottoni->addWidget(b);
  }
  colonna->addLayout(bottoni);

  connect(modifi, &QPushButton::clicked, this, &Movime::modifi_Click);
  connect(cmannu, &QPushButton::clicked, this, &Movime::cmannu_Click);
  connect(sta, &QPushButton::clicked, this, &Movime::sta_Click);
  connect(Grid1_, &grid::FlexGrid::DblClick, this, &Movime::Grid1_DblClick);
  forms::whenLeft(int1_, [this] { int1_LostFocus(); });
  forms::exitThrough(this, [this] { sta_Click(); });
  // Runs last, because it fills the widgets made above and draws the flows kept from an earlier
  // opening of the window.
  Form_Load();
}

void Movime::Form_Load() {
  agisce_->setCurrentIndex(0);
  gri1();
  Carigri();
  forms::setDateOrEmpty(int1_, shell::oggi());
  int3_->setText("0,00");
}

void Movime::gri1() {
  Grid1_->setHeadings({{"Da", 1300}, {"Valuta", 1500}, {"Su", 600}});
  Grid1_->setColAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
}

void Movime::Carigri() {
  const auto& lista = state().movimentiMonetari;
  if (lista.empty()) pulisciGriglia();
  else Grid1_->fill(righeMovimenti(lista));
}

// One blank row stays under the heading; Grid1_DblClick knows it by its empty first cell and does
// nothing there.
void Movime::pulisciGriglia() { Grid1_->fill({QStringList()}); }

void Movime::modifi_Click() {
  Carimovi();
  int1_->setFocus();
}

void Movime::Carimovi() {
  const QDate data = forms::dateOf(int1_);
  if (!data.isValid()) {
    ui::msgBox("Mancano dati per l' inserimento");
    return;
  }
  // The amount is handed over as the text of the box, without a check here, and the target as its
  // caption, "Capitale" or "Interesse".
  inserisciMovimento(state().movimentiMonetari, data, int3_->text(), agisce_->currentText());
  Carigri();
}

void Movime::pulitab() { state().movimentiMonetari.clear(); }

void Movime::Cancello() {
  // Row 0 is the heading, so row 1 of the grid is position 0 of the list.
  rimuoviMovimento(state().movimentiMonetari, Grid1_->Row() - 1);
  Carigri();
}

void Movime::Grid1_DblClick() {
  const int r = Grid1_->Row();
  if (r < 1 || Grid1_->TextMatrix(r, 0).isEmpty()) return;
  const SceltaRiga scelta = chiediSceltaRiga(
      true, "il movimento in data " + Grid1_->TextMatrix(r, 0) + QString::fromUtf8(" di € ") + Grid1_->TextMatrix(r, 1));
  if (scelta == SceltaRiga::Modifica) {
    // The cells are read before Cancello, which refills the grid and may leave another flow, or
    // none, in row r. The flow is then out of the list until "Inserisci" puts it back.
    forms::setDateOrEmpty(int1_, text::parseDate(Grid1_->TextMatrix(r, 0)));
    int3_->setText(Grid1_->TextMatrix(r, 1));
    agisce_->setCurrentIndex(Grid1_->TextMatrix(r, 2) == "C" ? 0 : 1);
    Cancello();
  } else if (scelta == SceltaRiga::Cancella) {
    Cancello();
    forms::setDateOrEmpty(int1_, shell::oggi());
    int3_->setText("0,00");
  }
}

void Movime::cmannu_Click() {
  if (ui::msgBox("Sei sicuro di voler pulire la griglia ?", ui::vbYesNo | ui::vbDefaultButton2, "Brixo") != ui::vbYes)
    return;
  pulisciGriglia();
  pulitab();
}

void Movime::sta_Click() { close(); }

void Movime::int1_LostFocus() {
  const QDate data = forms::dateOf(int1_);
  QWidget* rivalu = forms::loaded("Rivalu");
  if (!data.isValid() || !rivalu) return;
  const QDate da = text::parseDate(forms::controlText(rivalu, "intda"));
  const QDate a = text::parseDate(forms::controlText(rivalu, "inta"));
  // Both limits are excluded: with 01/01/2012 to 31/12/2012, the date 01/01/2012 gives the message
  // and 02/01/2012 does not. Nothing is blocked here, and Carimovi still accepts the date.
  if (!(data > da && data < a))
    ui::msgBox("Data del movimento esterna ai limiti delle date da-a per calcolo interessi");
}

}  // namespace revaluation
