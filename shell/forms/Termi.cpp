/*
 * Lists the workstations in a grid and lets the user rename, delete or switch them off.
 * caricaTerminali fills the grid from the database, a click copies a row into the two boxes, and
 * the rename takes its code and new name from those boxes. Renaming and switching off read the
 * list again, while a deletion only marks its row. Functions that reach the database can throw
 * db::Error, which the slots and the constructor turn into a message.
 */
#include "shell/forms/Termi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/db/Db.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/ErroriDb.h"
#include "shell/Program.h"
#include "shell/State.h"
#include "shell/Terminali.h"

namespace shell {
namespace {
// There is no default branch, so a compiler can warn when a new state is added without a text.
// Spento leaves the switch and shares the final return.
QString testoStato(StatoTerminale stato) {
  switch (stato) {
    case StatoTerminale::Acceso: return "Acceso";
    case StatoTerminale::NonChiuso: return "Non chiuso";
    case StatoTerminale::Spento: break;
  }
  return "Spento";
}
}  // namespace

Termi::Termi(QWidget* parent) : QDialog(parent) {
  setObjectName("termi");
  auto* layout = new QVBoxLayout(this);
  auto* menu = new QMenuBar(this);
  QAction* hel = menu->addAction("Help");
  hel->setObjectName("hel");
  connect(hel, &QAction::triggered, this, [] { apriHelp(); });
  layout->setMenuBar(menu);

  parte_ = forms::make<QLabel>(this, "parte");
  layout->addWidget(parte_);
  Grid1_ = forms::make<grid::FlexGrid>(this, "Grid1");
  layout->addWidget(Grid1_);
  nure_ = forms::make<QLabel>(this, "nure");
  layout->addWidget(nure_);

  auto* boxes = new QGridLayout;
  codter_ = forms::make<QLineEdit>(this, "codter");
  // The code is the key for the rename, so it comes only from a row of the grid and cannot be
  // typed.
  codter_->setReadOnly(true);
  nome_ = forms::make<QLineEdit>(this, "nome");
  nome_->setMaxLength(16);
  boxes->addWidget(new QLabel("cod. terminale", this), 0, 0);
  boxes->addWidget(codter_, 0, 1);
  boxes->addWidget(new QLabel("nome postazione", this), 1, 0);
  boxes->addWidget(nome_, 1, 1);
  layout->addLayout(boxes);

  auto* buttons = new QHBoxLayout;
  // Returns the button so that it can be connected in the same expression. Push buttons in a
  // QDialog are auto-default unless told otherwise, and Enter in the name box would then press one
  // of them.
  auto button = [&](const char* name, const char* caption) {
    auto* b = forms::make<QPushButton>(this, name, caption);
    b->setAutoDefault(false);
    buttons->addWidget(b);
    return b;
  };
  connect(button("modifi", "Memorizza"), &QPushButton::clicked, this, &Termi::modifi_Click);
  connect(button("azze", "Spegni"), &QPushButton::clicked, this, &Termi::azze_Click);
  connect(button("ric", "Lista term."), &QPushButton::clicked, this, &Termi::ric_Click);
  buttons->addStretch();
  connect(button("SSCommand1", "Rientro"), &QPushButton::clicked, this, &Termi::SSCommand1_Click);
  layout->addLayout(buttons);

  connect(Grid1_, &grid::FlexGrid::Click, this, &Termi::Grid1_Click);
  connect(Grid1_, &grid::FlexGrid::DblClick, this, &Termi::Grid1_DblClick);

  // Opening.
  ui::setHourglass(false);
  Grid1_->setCols(4);
  // Two rows are the empty state of the grid: the headings in row 0 and one blank row below.
  Grid1_->setRows(2);
  const char* titoli[] = {"Sequ.", "Cod.term.", "Nome postaz.", "Acc./spento"};
  const int larghezze[] = {400, 1000, 1600, 1100};
  for (int c = 0; c < 4; ++c) {
    Grid1_->setTextMatrix(0, c, titoli[c]);
    Grid1_->setColWidth(c, larghezze[c]);
  }
  resize(620, 520);
  forms::onShown(this, [this] { Form_Activate(); });
  forms::exitThrough(this, [this] { SSCommand1_Click(); });
  // Caught here so that a failed read still leaves a usable dialog, from which "Lista term." can
  // try again.
  try {
    caricaTerminali();
  } catch (const db::Error& e) {
    ui::msgBox(messaggioErroreModifica(e), ui::vbCritical);
  }
}

void Termi::Form_Activate() {
  setWindowTitle(forms::caption(forms::kNoveSpazi, "Inserimento modifica e cancellazione terminali dello studio"));
  parte_->setText("Stai operando dal terminale " + state().descrTerminale);
}

// An empty codter_ is how modificaTerminale knows that no workstation is chosen, so both boxes are
// emptied together.
void Termi::pulisciCampi() {
  codter_->clear();
  nome_->clear();
}

void Termi::pulisciGriglia() {
  Grid1_->setRows(2);
  // setRows(2) drops the later rows but keeps row 1, which must be blanked by hand. Column 0 is
  // the one to test: a loaded row has its number there, and a deletion leaves it in place.
  if (!Grid1_->TextMatrix(1, 0).isEmpty())
    for (int c = 0; c < Grid1_->Cols(); ++c) Grid1_->setTextMatrix(1, c, QString());
}

// Clears first and reads afterwards, so a failed read leaves an empty grid. The db::Error goes on
// to the caller, which must catch it.
void Termi::caricaTerminali() {
  pulisciCampi();
  pulisciGriglia();
  const std::vector<Terminale> terminali = elencoTerminali();
  if (terminali.empty()) return;
  int n = 0;
  for (const Terminale& t : terminali) {
    ++n;
    // One row more than the workstations so far, for the headings: the third workstation makes 4
    // rows and goes into row 3.
    Grid1_->setRows(n + 1);
    const QString descr = text::trim(t.descr);
    Grid1_->setTextMatrix(n, 0, QString::number(n));
    Grid1_->setTextMatrix(n, 1, t.nuterm);
    Grid1_->setTextMatrix(n, 2, descr.isEmpty() ? QString(" ") : descr);
    Grid1_->setTextMatrix(n, 3, testoStato(t.stato));
    // The limit is tested after the row is written, so row 299 is still filled. The message also
    // appears when the list ends exactly there.
    if (n == kMassimoTerminali) {
      ui::msgBox("Caricato il max consentito dalla griglia");
      break;
    }
  }
  nure_->setText("Terminali in elenco n.ro  " + QString::number(n));
  Grid1_->setTopRow(1);
  Grid1_->setRow(1);
}

void Termi::Grid1_Click() {
  const int r = Grid1_->MouseRow();
  pulisciCampi();
  // Row 0 holds the headings. An empty code means the blank row or a row deleted since the last
  // load, and then the boxes stay empty.
  if (r < 1 || Grid1_->TextMatrix(r, 1).isEmpty()) return;
  codter_->setText(Grid1_->TextMatrix(r, 1));
  nome_->setText(Grid1_->TextMatrix(r, 2));
  nome_->setFocus();
}

void Termi::Grid1_DblClick() {
  const int r = Grid1_->MouseRow();
  const QString codice = text::trim(Grid1_->TextMatrix(r, 1));
  try {
    // The grid shows the table as it was last read, so the code is looked up again before the user
    // is asked to confirm.
    if (!esisteTerminale(codice)) {
      ui::msgBox("Non esiste il terminale  da cancellare", ui::vbOKOnly, "Ricerca per codice");
      return;
    }
    // Named by its code, and by its description when it has one.
    if (!ui::confermaCancellazione(Grid1_->TextMatrix(r, 2), "il terminale " + codice)) return;
    cancellaTerminale(codice);
  } catch (const db::Error& e) {
    ui::msgBox(messaggioErroreModifica(e), ui::vbCritical);
    return;
  }
  // The list is not read again: the row keeps its place and number and says it was cancelled. With
  // its code blank, a later click on it selects nothing.
  Grid1_->setTextMatrix(r, 2, "A N N U L L A T O");
  Grid1_->setTextMatrix(r, 1, QString());
  Grid1_->setTextMatrix(r, 3, QString());
}

void Termi::modificaTerminale() {
  if (codter_->text().isEmpty()) {
    ui::msgBox("Manca terminale da modificare");
    return;
  }
  try {
    // On false or on an error the method returns before clearing anything, so the typed name stays
    // in its box.
    if (!rinominaTerminale(codter_->text(), nome_->text())) {
      ui::msgBox("Non esiste il codice per il terminale  da modificare", ui::vbOKOnly, "Ricerca per codice");
      return;
    }
  } catch (const db::Error& e) {
    ui::msgBox(messaggioErroreModifica(e), ui::vbCritical);
    return;
  }
  // The list is read again before the message, so that it shows what the message says is done.
  pulisciCampi();
  caricaTerminali();
  ui::msgBox("eseguita modifica");
}

void Termi::modifi_Click() {
  // The rename catches its own errors; this handler is for the reload that follows it, which
  // throws from outside that inner block.
  try {
    modificaTerminale();
  } catch (const db::Error& e) {
    ui::msgBox(messaggioErroreModifica(e), ui::vbCritical);
  }
}

void Termi::azze_Click() {
  try {
    // A result of 0 ends the command without reload or message. Otherwise the list is refreshed
    // before the message, as after a rename.
    if (spegniTerminali() == 0) return;
    pulisciCampi();
    caricaTerminali();
    ui::msgBox("eseguito azzeramento");
  } catch (const db::Error& e) {
    ui::msgBox(messaggioErroreModifica(e), ui::vbCritical);
  }
}

void Termi::ric_Click() {
  try {
    caricaTerminali();
  } catch (const db::Error& e) {
    ui::msgBox(messaggioErroreModifica(e), ui::vbCritical);
  }
  // Reached after a failed read too, since the handler above does not return.
  nome_->setFocus();
}

void Termi::SSCommand1_Click() { close(); }

}  // namespace shell
