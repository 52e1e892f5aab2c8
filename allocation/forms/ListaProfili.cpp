/*
 * Shows the investor profiles of one client and leads to the profile form, for an existing profile
 * or a new one. The client's code comes in through a hidden field, so the rows are read when the
 * window is shown or activated and not when it is built. Three flags shared by the event handler
 * and the reading keep one showing from reading twice and the list's own message from starting a
 * new reading. The ways to the profile form load it, write its keys, show it and then close the
 * list.
 */
#include "allocation/forms/ListaProfili.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "allocation/ElencoProfili.h"
#include "allocation/forms/ApriProfilo.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Finestre.h"

namespace allocation {

ListaProfili::ListaProfili(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("ListaProfili");
  auto* colonna = new QVBoxLayout(this);
  auto* Frame1 = forms::make<QGroupBox>(this, "Frame1", "Lista Profili");
  colonna->addWidget(Frame1);
  auto* interno = new QVBoxLayout(Frame1);
  codNome_ = forms::make<QLineEdit>(Frame1, "codNome");
  // The caller writes the client's code into this hidden field by its object name, so the name is
  // part of the contract.
  codNome_->hide();
  Grid1_ = forms::make<grid::FlexGrid>(Frame1, "Grid1");
  Grid1_->setMinimumSize(520, 260);
  interno->addWidget(Grid1_, 1);
  lblCont_ = forms::makeProgressLabel(Frame1, "lblCont", "Profili trovati 00000/00000");
  // The label sits in a holder of its own, and it is the holder that goes into the layout.
  interno->addWidget(lblCont_->parentWidget());

  auto* bottoni = new QHBoxLayout;
  auto* cmannu = forms::make<QPushButton>(this, "cmannu", "Rientra");
  cmannu->setToolTip("Rientra senza scegliere");
  auto* SSC_Inserisci = forms::make<QPushButton>(this, "SSC_Inserisci", "Nuovo Profilo");
  SSC_Inserisci->setToolTip("Inserisci un Nuovo profilo");
  bottoni->addWidget(cmannu);
  bottoni->addStretch(1);
  bottoni->addWidget(SSC_Inserisci);
  colonna->addLayout(bottoni);

  connect(cmannu, &QPushButton::clicked, this, &ListaProfili::cmannu_Click);
  forms::collega(SSC_Inserisci, &QPushButton::clicked, this, &ListaProfili::SSC_Inserisci_Click);
  forms::collega(Grid1_, &grid::FlexGrid::Click, this, &ListaProfili::Grid1_Click);
  forms::exitThrough(this, [this] { cmannu_Click(); });

  // Load.
  shell::sempreInPrimoPiano(this, true);
  // Just the headings are set here: the client's code is not yet written, so the rows wait for the
  // show event.
  gri1();
}

bool ListaProfili::event(QEvent* e) {
  // The list is read again each time it is shown or becomes the active window, but only once
  // for a showing (the activation that follows it), and not when it only gets the focus back
  // from its own message (the message would come back for ever).
  switch (e->type()) {
    case QEvent::Show:
      // A spontaneous show comes from the window system, as when a minimised window is restored;
      // it is no new showing and leaves the reading to the activation.
      if (!e->spontaneous()) {
        // Set before the reading, because mettiProfili may open a message and the activation can
        // arrive while that is still open.
        attivazioneDopoShow_ = true;
        forms::protetto([this] { mettiProfili(); });
      }
      break;
    case QEvent::WindowDeactivate:
      // For a client without profiles: the message takes the focus and sets this flag, closing it
      // brings an activation, and the next case uses up the flag instead of reading and warning
      // again.
      if (inMessaggio_) tornaDaMessaggio_ = true;
      break;
    case QEvent::WindowActivate:
      if (attivazioneDopoShow_ || tornaDaMessaggio_) {
        // One activation clears both flags, so the next one, a true return to the window, reads
        // the list again.
        attivazioneDopoShow_ = tornaDaMessaggio_ = false;
        break;
      }
      forms::protetto([this] { mettiProfili(); });
      break;
    default:
      break;
  }
  return QWidget::event(e);
}

// Column 1, of width 1, carries the profile code and column 2 the compilation date; Grid1_Click
// reads both by position.
void ListaProfili::gri1() {
  Grid1_->setRows(2);
  Grid1_->setHeadings({{"Nr.", 500}, {"codProfilo", 1}, {"Data Comp.", 1300}, {"Fir.", 350}, {"Data Firma", 1300},
                       {"Adeguatezza", 1500}});
}

void ListaProfili::mettiProfili() {
  const std::vector<ProfiloElencato> profili = profiliCliente(static_cast<qint64>(text::val(codNome_->text())));
  if (profili.empty()) {
    // The flag must enclose the message exactly, since event() uses it to tell a loss of focus to
    // this message from any other.
    inMessaggio_ = true;
    ui::msgBox("Nessun profilo memorizzato!", ui::vbInformation);
    inMessaggio_ = false;
    lblCont_->setText("Nessun profilo trovato!");
    return;
  }
  const int n = static_cast<int>(profili.size());
  for (int i = 1; i <= n; ++i) {
    // The grid grows row by row from 2 rows at the first profile, so rows of a longer earlier
    // reading are dropped at the start.
    Grid1_->setRows(i + 1);
    const QStringList celle = testiProfiloCliente(profili[i - 1], i);
    for (int c = 0; c < celle.size(); ++c) Grid1_->setTextMatrix(i, c, celle[c]);
    forms::paintAtPace(lblCont_, [&] { lblCont_->setText(QString("Profili trovati %1/%2").arg(i).arg(n)); });
  }
  // Written once more after the loop, so that the final count stands whatever the paced painting
  // showed last.
  lblCont_->setText(QString("Profili trovati %1/%2").arg(n).arg(n));
}

void ListaProfili::Grid1_Click() {
  const int r = Grid1_->MouseRow();
  // Leaves out the heading, a click outside the rows, and the empty row that stands in when there
  // are no profiles.
  if (r < 1 || r >= Grid1_->Rows() || Grid1_->TextMatrix(r, 0).isEmpty()) return;
  Grid1_->setRow(r);
  QWidget* profili =
      caricaProfilo("Nomi", Grid1_->TextMatrix(r, 1), codNome_->text(), Grid1_->TextMatrix(r, 2));
  // If the profile cannot be loaded the list stays open.
  if (!profili) return;
  // The method is called by its name as text, so a rename in the profile form would not be caught
  // at compile time.
  forms::call(profili, "verificaAppropriatezza");
  // The form builds its delete button disabled; it is enabled here, for a profile that exists, and
  // stays disabled on the way through "Nuovo Profilo".
  if (QWidget* elimina = forms::findControl(profili, "SSC_Elimina")) elimina->setEnabled(true);
  forms::show("Profili");
  close();
}

void ListaProfili::SSC_Inserisci_Click() {
  QWidget* profili = forms::load("Profili");
  if (!profili) return;
  // No key of a profile opened earlier may remain: the form takes a key of 0 as a new profile and
  // inserts it, any other as a change. The client's code must be in place before the form is
  // shown, as its title is made from it then.
  forms::setControlText(profili, "codProfilo", QString());
  forms::setControlText(profili, "txtCodNom", codNome_->text());
  forms::show("Profili");
  close();
}

void ListaProfili::cmannu_Click() { close(); }

}  // namespace allocation
