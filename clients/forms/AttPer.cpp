/*
 * Fits the generic code table editor to the personal activities: the constructor passes the base
 * class the columns, the row reader and the store for typed orders, then lays out the base's grid
 * and buttons with its own entry boxes. Clicking a row copies it into the boxes and switches from
 * insertion (mode 1) to change (mode 2); store and deleteRow act on the database and return to
 * mode 1. The code travels as text through the grid and the box codBanca.
 */
#include "clients/forms/AttPer.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "clients/AttivitaPersonali.h"
#include "shell/Sequenza.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Program.h"

namespace clients {

namespace {
// These indexes must follow the order of `columns` in the constructor, since the click and delete
// handlers read cells by them.
enum Colonna { kSeq = 0, kCodice = 1, kDescrizione = 2 };

// Supplies the code and the description only, without a value for the "Sequ." column. The flag
// parameter is required by the reader's signature and is not used.
std::vector<QStringList> righeAttivita(bool&) {
  std::vector<QStringList> righe;
  for (const AttivitaPersonale& a : caricaAttivitaPersonali()) righe.push_back({QString::number(a.cod), a.descr});
  return righe;
}

// The entry boxes, by their names.
QLineEdit* descr(const QWidget* f) { return f->findChild<QLineEdit*>("descr"); }
// Despite its name, this box holds the code of the activity being changed.
QLineEdit* codBanca(const QWidget* f) { return f->findChild<QLineEdit*>("codBanca"); }
}  // namespace

AttPer::AttPer(QWidget* parent)
    : CodeTableEditor({.name = "AttPer",
                       .title = "Attività Personali",
                       .caption = {forms::kNoveSpazi, "Att. Personali"},
                       .columns = {{"Sequ.", 600}, {"cod", 1}, {"Descrizione", 3500}},
                       .entry = {"codBanca", "descr"},
                       .readRows = righeAttivita,
                       .storeOrder = shell::ordineDigitato({"Attper", "cod"}),
                       .databaseInOneWord = true,
                       .countText = "Record in tabella n.ro  ",
                       .listErrorText = [](const db::Error& e) { return db::saveErrorText(e, true); }},
                      parent) {
  // The grid, the count label and the mode buttons placed below are members of the base class, so
  // its constructor must have run first.
  auto* layout = new QVBoxLayout(this);
  auto* menu = new QMenuBar(this);
  QAction* men = menu->addAction("&MENU");
  men->setObjectName("men");
  QAction* help = menu->addAction("&Help");
  help->setObjectName("help");
  connect(men, &QAction::triggered, this, &AttPer::men_Click);
  connect(help, &QAction::triggered, this, &AttPer::help_Click);
  layout->setMenuBar(menu);

  layout->addWidget(Grid1_, 1);
  layout->addWidget(nure_);

  auto* dati = new QGroupBox(this);
  auto* g = new QGridLayout(dati);
  g->addWidget(forms::make<QLabel>(dati, "SSPanel13", "Descrizione"), 0, 0);
  auto* descrizione = forms::make<QLineEdit>(dati, "descr");
  // Limits what can be typed to 26 characters.
  descrizione->setMaxLength(26);
  forms::selectAllOnClick(descrizione);
  g->addWidget(descrizione, 0, 1);
  auto* codice = forms::make<QLineEdit>(dati, "codBanca");
  codice->setMaximumWidth(60);
  g->addWidget(codice, 0, 2);
  auto* Frame3 = forms::make<QGroupBox>(dati, "Frame3");
  auto* modi = new QHBoxLayout(Frame3);
  modi->addWidget(inmod1_);
  modi->addWidget(inmod2_);
  g->addWidget(Frame3, 1, 0, 1, 3);
  layout->addWidget(dati);

  layout->addLayout(buttonRow());
  resize(480, 480);

  // Load
  impostaModo(1);
  // Comes last, when the grid and the entry boxes it may touch exist.
  loadList();
}

void AttPer::store(bool inserimento) {
  // A description of blanks only would be stored empty: it counts as missing.
  if (text::trim(descr(this)->text()).isEmpty()) {
    ui::msgBox("Manca la descrizione");
    return;
  }
  if (inserimento) {
    // Only the description is passed: a new activity's code is not taken from the box.
    storeNew([this] { inserisciAttivitaPersonale(descr(this)->text()); }, "Inserito nuovo record");
  } else {
    // Read once and captured by value in the existence test, so the test and the change use the
    // same code.
    const int codice = static_cast<int>(text::val(codBanca(this)->text()));
    storeChange([codice] { return esisteAttivitaPersonale(codice); },
                [&] { modificaAttivitaPersonale(codice, descr(this)->text()); }, "Non esiste il record da modificare",
                "Eseguita modifica");
  }
  // Reached after both branches; the early return above skips it, so a missing description leaves
  // the mode and the boxes as they were.
  impostaModo(1);
}

void AttPer::men_Click() {
  // The main menu is not shown beside a modal editor: the editor closes first.
  close();
  forms::show("Menugen");
}

void AttPer::help_Click() { shell::apriHelp(); }

void AttPer::rowClicked(int r) {
  // A click in the order column is meant for typing the order, so the entry boxes and the mode
  // stay as they are.
  if (Grid1_->Col() == kSeq) return;
  clearEntry();
  // Row 0 is the heading. For it and for rows without a code the boxes have just been emptied and
  // stay so.
  if (r < 1 || Grid1_->TextMatrix(r, kCodice).isEmpty()) return;
  // Picking an existing activity turns an insertion into a change, so that the next store updates
  // this row instead of adding one.
  if (inInserimento()) impostaModo(2);
  codBanca(this)->setText(Grid1_->TextMatrix(r, kCodice));
  descr(this)->setText(Grid1_->TextMatrix(r, kDescrizione));
}

void AttPer::deleteRow(int r) {
  // The last remaining activity is refused before the user is asked to confirm.
  if (rowsShown() == 1) {
    ui::msgBox("Deve essere presente almeno un'attività personale!\r\nCancellazione annullata!", ui::vbExclamation);
    return;
  }
  // An empty list row carries no activity: there is nothing to delete.
  const QString codiceTesto = Grid1_->TextMatrix(r, kCodice);
  if (codiceTesto.isEmpty()) return;
  const int codice = static_cast<int>(text::val(codiceTesto));
  if (!ui::confermaCancellazioneVoce(Grid1_->TextMatrix(r, kDescrizione),
                                     "l'attività personale con codice " + QString::number(codice)))
    return;
  try {
    // The number of names using the activity decides: 0 deletes it, 1 names the person in the
    // refusal, and more give a general refusal.
    const UsoAttivita uso = usoAttivitaPersonale(codice);
    if (uso.nomi == 0)
      cancellaAttivitaPersonale(codice);
    else if (uso.nomi == 1)
      ui::msgBox("Cancellazione non possibile! Attività personale presente per il nominativo: " + uso.cog + " " + uso.nom,
                 ui::vbExclamation);
    else
      ui::msgBox("Cancellazione non possibile. Attività personale presente in più nominativi memorizzati!",
                 ui::vbExclamation);
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
  }
  // Runs after a deletion, a refusal and a database error alike, so the list again shows what the
  // table holds.
  loadList();
  impostaModo(1);
}

}  // namespace clients
