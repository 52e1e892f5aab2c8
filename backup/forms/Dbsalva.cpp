/*
 * Lists the saved copies and puts the chosen one in place of the main database. The rows live in
 * righe_: a sort reorders them there and the list is filled again from them. A click on a row just
 * writes its path into persel, and the replacement reads persel, so a typed path works too. The
 * replacement runs through a proposal, a question and a logged outcome, and a success ends the
 * program.
 */
#include "backup/forms/Dbsalva.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "backup/Copie.h"
#include "backup/Ripristino.h"
#include "backup/forms/Conferma.h"
#include "backup/forms/ElencoCopie.h"
#include "platform/forms/Kit.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Log.h"
#include "shell/Program.h"
#include "shell/Shutdown.h"
#include "shell/State.h"

namespace backup {

Dbsalva::Dbsalva(QWidget* parent) : QDialog(parent) {
  setObjectName("Dbsalva");
  setWindowTitle("Lista dbase salvati da questo terminale");
  auto* layout = new QVBoxLayout(this);
  auto* istruzione = forms::make<QLabel>(this, "SSPanel1", "Cliccare per selezionare il percorso");
  istruzione->setFrameStyle(QFrame::Panel | QFrame::Raised);
  istruzione->setAlignment(Qt::AlignCenter);
  layout->addWidget(istruzione);
  ListView1_ = creaElencoCopie(this, "ListView1");
  layout->addWidget(ListView1_, 1);
  layout->addWidget(forms::make<QLabel>(this, "Label1", "Percorso selezionato"));
  persel_ = forms::make<QLineEdit>(this, "persel");
  layout->addWidget(persel_);
  auto* bottoni = new QHBoxLayout;
  auto* sostituisci = forms::make<QPushButton>(this, "SSCommand1", "Sostituisci");
  auto* annulla = forms::make<QPushButton>(this, "Annulla", "RIENTRO");
  bottoni->addWidget(sostituisci);
  bottoni->addStretch();
  bottoni->addWidget(annulla);
  layout->addLayout(bottoni);
  connect(ListView1_, &QTreeWidget::itemClicked, this, &Dbsalva::ListView1_Click);
  connect(ListView1_->header(), &QHeaderView::sectionClicked, this, &Dbsalva::ListView1_ColumnClick);
  connect(sostituisci, &QPushButton::clicked, this, &Dbsalva::SSCommand1_Click);
  connect(annulla, &QPushButton::clicked, this, &Dbsalva::Annulla_Click);
  setFixedSize(900, 380);

  righe_ = righeCopie(false);
  mostraCopie(ListView1_, righe_);
}

void Dbsalva::ListView1_Click() {
  if (QTreeWidgetItem* v = ListView1_->currentItem()) persel_->setText(v->text(0));
}

void Dbsalva::ListView1_ColumnClick(int col) {
  // Turned before sorting, so the first click on a header sorts descending and the second
  // ascending. The direction is shared by the columns: a click on another one turns it as well.
  crescente_ = !crescente_;
  ordinaRighe(righe_, col, crescente_);
  // Filling the list again drops its current row, but the path already in persel stays.
  mostraCopie(ListView1_, righe_);
}

void Dbsalva::SSCommand1_Click() {
  const QString scelta = text::trim(persel_->text());
  if (scelta.isEmpty()) {
    ui::msgBox("Non hai scelto il percorso");
    return;
  }
  const QString database = shell::state().percorsoDbBrixo;
  Proposta proposta;
  {
    ui::HourglassGuard attesa;
    // The guard's block ends here, so the hourglass is gone before the question appears.
    proposta = proponiSostituzione(scelta, database);
  }
  const std::optional<Sostituzione> risposta = confermaSostituzione(
      proposta,
      [&](const Proposta& p) {
        // Read from `p`, not from the outer `proposta`: after a change of the database the
        // question is asked for a new proposal, which may keep the old data elsewhere.
        const QString conservazione =
            p.conservato.isEmpty() ? QString("\rIl database in uso manca: non c'è nulla da conservare.")
                                   : "\rSe rispondi si i dati in esso contenuti saranno conservati in " + p.conservato;
        return "Vuoi sostituire il database " + databaseDati() + " con " + scelta + " ?" + conservazione +
               descriviProposta(p);
      },
      ui::vbYesNo | ui::vbDefaultButton2);
  // After a No the dialog stays open and another copy can be chosen.
  if (!risposta) return;
  const Sostituzione& esito = *risposta;
  // A proposal refused without a question arrives here too, since it comes back as a result and
  // not as nullopt.
  if (esito.esito != EsitoSostituzione::Sostituito) {
    // The message's lines are split by '\r'; the log takes the first, so "A\rB" is logged as "A".
    shell::registraEvento("Ripristino di " + database + " da " + scelta + " non riuscito: " +
                          messaggioSostituzione(esito, scelta).section('\r', 0, 0));
    ui::msgBox(messaggioSostituzione(esito, scelta), ui::vbExclamation);
    return;
  }
  shell::registraEvento("Ripristino: " + database + " sostituito con la copia " + scelta +
                        (esito.conservato.isEmpty() ? QString() : "; il precedente è in " + esito.conservato));
  ui::msgBox("Hai sostituito il dbase con uno di salvataggio. Ora riavvia il programma" + rigaConservato(esito));
  shell::terminaProgramma();
}

void Dbsalva::Annulla_Click() { close(); }

}  // namespace backup
