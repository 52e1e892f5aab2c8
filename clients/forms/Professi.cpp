/*
 * Edits the table of professions on top of CodeTableEditor, which gets the texts, columns and
 * callbacks from the constructor and calls back into the three overrides. A click on a row copies
 * it into the entry boxes, store writes the boxes as a new record or as a change, and deleteRow
 * removes a record once it is confirmed and not in use. The functions reach the boxes by object
 * name, so the names given in the constructor must stay equal to those looked up by the helpers.
 */
#include "clients/forms/Professi.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "clients/Professioni.h"
#include "shell/Sequenza.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/State.h"

namespace clients {

namespace {
// Column numbers in the order of .columns in the constructor. righeProfessioni supplies the texts
// from kCodice to kTipo and no text for kSeq.
enum Colonna { kSeq = 0, kCodice = 1, kIntera = 2, kRidotta = 3, kTipo = 4 };

// The entry boxes, by their names.
QLineEdit* desint(const QWidget* f) { return f->findChild<QLineEdit*>("desint"); }
QLineEdit* desrid(const QWidget* f) { return f->findChild<QLineEdit*>("desrid"); }
QLineEdit* codstu(const QWidget* f) { return f->findChild<QLineEdit*>("codstu"); }
QComboBox* Nd(const QWidget* f) { return f->findChild<QComboBox*>("Nd"); }

// The four texts must keep the order code, full description, short description, N/D, because
// rowClicked and deleteRow read them back by column number. troncato passes on to the editor
// whether the list was cut short.
std::vector<QStringList> righeProfessioni(bool& troncato) {
  const ElencoProfessioni elenco = caricaProfessioni();
  troncato = elenco.troncato;
  std::vector<QStringList> righe;
  for (const Professione& p : elenco.righe) righe.push_back({QString::number(p.codpro), p.prof, p.profrid, p.dino});
  return righe;
}
}  // namespace

Professi::Professi(QWidget* parent)
    : CodeTableEditor({.name = "Professi",
                       .title = "Tabella professioni",
                       .caption = {" - ", "INS. PROFESSIONI"},
                       .columns = {{"Seq", 600}, {"codProf", 1}, {"Des. intera", 2000}, {"Des. ridotta", 2000},
                                   {"N/D", 200}},
                       .entry = {"desint", "desrid", "Nd"},
                       .readRows = righeProfessioni,
                       .storeOrder = shell::ordineDigitato({"professioni", "codpro"}),
                       .countText = "Professioni  in tabella n.ro  ",
                       .listTip = "Elenco delle professioni",
                       .storeTip = "Accetta i nuovi valori",
                       .leave =
                           [] {
                             // The card of a name opens this window with formChiamante set to
                             // "Nomins", so TabelleGen is not shown then. The variable is emptied
                             // in either case, and a caller that still needs it has to save it
                             // first.
                             if (shell::state().formChiamante == "TabelleGen") forms::show("TabelleGen");
                             shell::state().formChiamante.clear();
                           }},
                      parent) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Grid1_, 1);
  layout->addWidget(nure_);

  auto* dati = new QGroupBox(this);
  auto* g = new QGridLayout(dati);
  g->addWidget(new QLabel("Descr. intera", dati), 0, 0);
  auto* intera = forms::make<QLineEdit>(dati, "desint");
  intera->setMaxLength(16);
  g->addWidget(intera, 0, 1);
  g->addWidget(new QLabel("Descr. ridotta", dati), 1, 0);
  auto* ridotta = forms::make<QLineEdit>(dati, "desrid");
  ridotta->setMaxLength(8);
  g->addWidget(ridotta, 1, 1);
  g->addWidget(new QLabel("Nome/Ditta", dati), 2, 0);
  auto* tipo = forms::make<QComboBox>(dati, "Nd");
  tipo->addItems({"N", "D"});
  forms::chooseOnly(tipo);
  g->addWidget(tipo, 2, 1, Qt::AlignLeft);
  // Holds the code of the profession being modified. It is not among the .entry names, so
  // rowClicked fills and empties it itself.
  auto* codice = forms::make<QLineEdit>(dati, "codstu");
  codice->setMaximumWidth(60);
  g->addWidget(codice, 0, 2);
  g->addWidget(inmod1_, 1, 2);
  g->addWidget(inmod2_, 2, 2);
  layout->addWidget(dati);

  layout->addLayout(buttonRow());
  resize(620, 520);

  // Load
  tipo->setCurrentIndex(0);
  impostaModo(1);
  loadList();
}

// An insertion ignores codstu, while a modification needs the code that rowClicked put there. The
// full description is required in both cases.
void Professi::store(bool inserimento) {
  if (desint(this)->text().isEmpty()) {
    ui::msgBox("Manca la descrizione");
    return;
  }
  if (inserimento) {
    storeNew([this] { inserisciProfessione(desint(this)->text(), desrid(this)->text(), Nd(this)->currentText()); },
             "Inserita nuova professione");
    return;
  }
  if (codstu(this)->text().isEmpty()) {
    ui::msgBox("Manca professione da modificare");
    return;
  }
  const int codice = static_cast<int>(text::val(codstu(this)->text()));
  storeChange([codice] { return esisteProfessione(codice); },
              [&] { modificaProfessione(codice, desint(this)->text(), desrid(this)->text(), Nd(this)->currentText()); },
              "Non esiste la professione da modificare", "eseguita modifica");
}

void Professi::rowClicked(int r) {
  if (Grid1_->Col() == kSeq) return;
  impostaModo(2);
  clearEntry();
  // The heading or a row without a code leaves codstu empty, so a later modification is refused
  // instead of reaching the profession clicked before.
  if (r < 1 || Grid1_->TextMatrix(r, kCodice).isEmpty()) {
    codstu(this)->clear();
    return;
  }
  codstu(this)->setText(Grid1_->TextMatrix(r, kCodice));
  desint(this)->setText(Grid1_->TextMatrix(r, kIntera));
  desrid(this)->setText(Grid1_->TextMatrix(r, kRidotta));
  // findText gives -1 for a text that is neither N nor D, and the box then keeps what clearEntry
  // left.
  const int i = Nd(this)->findText(Grid1_->TextMatrix(r, kTipo));
  if (i >= 0) Nd(this)->setCurrentIndex(i);
}

void Professi::deleteRow(int r) {
  if (Grid1_->TextMatrix(r, kSeq).isEmpty()) return;
  // Two rows are the heading and one profession, so the last profession cannot be deleted.
  if (Grid1_->Rows() == 2) {
    ui::msgBox("Deve essere presente in archivio almento una professione!\r\nCancellazione non possibile",
               ui::vbExclamation);
    return;
  }
  const int codice = static_cast<int>(text::val(Grid1_->TextMatrix(r, kCodice)));
  // A profession without a short description is named by its full one, or by its code.
  const QString ridotta = Grid1_->TextMatrix(r, kRidotta);
  if (!ui::confermaCancellazioneVoce(ridotta.trimmed().isEmpty() ? Grid1_->TextMatrix(r, kIntera) : ridotta,
                                     "la professione con codice " + QString::number(codice)))
    return;
  // The check for use and the deletion share one try: an error in either shows the message and
  // leaves list and boxes as they were.
  try {
    if (professioneInUso(codice)) {
      ui::msgBox("Impossibile cancellare!\r\nTipo di professione presente nell'anagrafica dei nomi!", ui::vbExclamation);
      return;
    }
    cancellaProfessione(codice);
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  ui::msgBox("Record cancellato", ui::vbInformation);
  clearEntry();
  loadList();
}

}  // namespace clients
