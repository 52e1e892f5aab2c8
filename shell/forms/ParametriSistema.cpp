/*
 * Lets the user edit nine print lines and a PDF switch, both loaded from the program's state when
 * the window is built. The two are saved differently: the switch is written through
 * impostaContrattiPDF at each toggle, while typed lines stay in their boxes until
 * SSC_Inserisci_Click is confirmed. Database errors raised by either save end in a message box,
 * and the window stays open.
 */
#include "shell/forms/ParametriSistema.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/ui/Ui.h"
#include "shell/Office.h"
#include "shell/Parametri.h"
#include "shell/State.h"

namespace shell {
namespace {

void mostraErrore(const db::Error& e) {
  ui::msgBox(QString::number(e.number()) + e.description(), ui::vbCritical);
}

}  // namespace

ParametriSistema::ParametriSistema(QWidget* parent) : QWidget(parent) {
  setObjectName("ParametriSistema");
  setWindowTitle("IMPOSTAZIONE PARAMETRI DI SISTEMA");
  auto* layout = new QVBoxLayout(this);

  auto* stampe = forms::make<QGroupBox>(this, "Frame1");
  auto* grid = new QGridLayout(stampe);
  // The order here is the index order of righe_ and of RigheStampa. Texts are copied index by
  // index on loading and saving, so moving a name would tie its box to another stored line.
  const char* nomi[] = {"txtIntestaRiga1",   "txtIntestaRiga2",   "txtIntestaRiga3",
                        "txtDatiConsuRiga1", "txtDatiConsuRiga2", "txtDatiConsuRiga3",
                        "txtDatiConsuRiga4", "txtPiedeRiga1",     "txtPiedeRiga2"};
  // The ranges must join up and cover 0 to 8: a box outside them would be created but never placed
  // in the grid.
  const struct {
    const char* etichetta;
    int prima, oltre;  // the group's boxes: prima .. oltre - 1
  } gruppi[] = {{"Intestazione stampe", 0, 3}, {"Dati Consulente", 3, 7}, {"Piede stampe", 7, 9}};
  for (size_t i = 0; i < righe_.size(); ++i) {
    righe_[i] = forms::make<QLineEdit>(stampe, nomi[i]);
    righe_[i]->setMaxLength(i == righe_.size() - 1 ? kLunghezzaUltimaRiga : kLunghezzaRiga);
  }
  // Counts grid rows, headings included: heading 0, boxes 1-3, heading 4, boxes 5-8, heading 9,
  // boxes 10-11, which leaves row 12 for the button.
  int riga = 0;
  for (const auto& g : gruppi) {
    grid->addWidget(new QLabel(g.etichetta, stampe), riga++, 0, 1, 2);
    for (int i = g.prima; i < g.oltre; ++i) grid->addWidget(righe_[i], riga++, 1);
  }
  auto* inserisci = forms::make<QPushButton>(stampe, "SSC_Inserisci", "Ins. Dati Stampe");
  grid->addWidget(inserisci, riga, 1, Qt::AlignRight);
  layout->addWidget(stampe);

  auto* pdf = forms::make<QGroupBox>(this, "Frame2");
  auto* pdfLayout = new QHBoxLayout(pdf);
  chkStampaPDF_ = forms::make<QCheckBox>(pdf, "chkStampaPDF", "Stampa Contratti PDF");
  pdfLayout->addWidget(chkStampaPDF_);
  layout->addWidget(pdf);

  auto* buttons = new QHBoxLayout;
  auto* rientro = forms::make<QPushButton>(this, "SSCommand1", "Rientro");
  rientro->setToolTip("Ritorna alla finestra precedente");
  buttons->addStretch();
  buttons->addWidget(rientro);
  layout->addLayout(buttons);

  connect(inserisci, &QPushButton::clicked, this, &ParametriSistema::SSC_Inserisci_Click);
  connect(rientro, &QPushButton::clicked, this, &ParametriSistema::SSCommand1_Click);

  // Opening: the switch and the lines as the program holds them.
  const ShellState& s = state();
  // With "N" the switch is forced off and locked. The slot is called by hand because toggled is
  // not connected yet, so opening the window also stores 0.
  if (s.flagDorasquel == "N") {
    chkStampaPDF_->setChecked(false);
    chkStampaPDF_->setEnabled(false);
    chkStampaPDF_Click();
  } else {
    chkStampaPDF_->setChecked(s.contrattiInPDF != 0);
  }
  // Connected only after the stored value is in the box, so that loading it does not write it
  // back.
  connect(chkStampaPDF_, &QCheckBox::toggled, this, &ParametriSistema::chkStampaPDF_Click);
  mostraRighe();
  resize(760, 460);
  forms::onShown(this, [this] { Form_Activate(); });
  forms::exitThrough(this, [this] { SSCommand1_Click(); });
}

void ParametriSistema::Form_Activate() {
  setWindowTitle(forms::caption(" -- ", "IMPOSTAZIONE PARAMETRI DI SISTEMA"));
}

// Overwrites whatever is in the boxes, which is also how SSC_Inserisci_Click drops typed text
// after a refusal.
void ParametriSistema::mostraRighe() {
  const RigheStampa righe = righeStampa();
  for (size_t i = 0; i < righe_.size(); ++i) righe_[i]->setText(righe[i]);
}

void ParametriSistema::chkStampaPDF_Click() {
  try {
    impostaContrattiPDF(chkStampaPDF_->isChecked() ? 1 : 0);
  } catch (const db::Error& e) {
    mostraErrore(e);
  }
}

void ParametriSistema::SSC_Inserisci_Click() {
  // The second button, No, is the default, so a hasty Enter does not save. Any answer but Yes
  // reloads the stored lines.
  if (ui::msgBox("Vuoi veramente variare i dati d'intestazione stampe?", ui::vbYesNo | ui::vbDefaultButton2) !=
      ui::vbYes) {
    mostraRighe();
    return;
  }
  RigheStampa righe;
  // All nine lines are passed on, changed or not. If the save fails, the boxes keep the typed text
  // and the user can try again.
  for (size_t i = 0; i < righe_.size(); ++i) righe[i] = righe_[i]->text();
  try {
    salvaRigheStampa(righe);
  } catch (const db::Error& e) {
    mostraErrore(e);
  }
}

void ParametriSistema::SSCommand1_Click() {
  forms::show("Ripristi");
  close();
}

}  // namespace shell
