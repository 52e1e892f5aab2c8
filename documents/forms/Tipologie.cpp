/*
 * Maintains the table of document types and offers a dialog to choose one of them. `TabTipoDoc`
 * gives its texts, columns and callbacks to the shared `CodeTableEditor` and adds the layout and
 * the checks made before storing and deleting. A row click copies key and description into the
 * entry fields, and that key decides which record a change touches. `ListTipoDoc` searches with
 * the text of its `codTipoDoc` field when it is shown and leaves the choice in `shell::state()`.
 */
#include "documents/forms/Tipologie.h"

#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "documents/Tipologie.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Sequenza.h"
#include "shell/State.h"

namespace documents {
namespace {

// Columns as the grid counts them, with the number first. The rows built by `righeTipi` hold only
// the key and the description.
enum Colonna { kNr = 0, kCodice = 1, kDescrizione = 2 };

// Fields are found by object name. A name changed in the constructor but not in the callers gives
// a null pointer, which they use at once.
QLineEdit* casella(const QWidget* f, const char* nome) { return f->findChild<QLineEdit*>(nome); }

std::vector<QStringList> righeTipi(bool& troncato) {
  // The whole table is read, so the list is never reported as cut short.
  troncato = false;
  std::vector<QStringList> righe;
  for (const TipoDocumento& t : caricaTipi()) righe.push_back({QString::number(t.chiave), text::trim(t.descrizione)});
  return righe;
}

}  // namespace

TabTipoDoc::TabTipoDoc(QWidget* parent)
    : CodeTableEditor({.name = "TabTipoDoc",
                       .title = "Tabella Tipologie Documenti",
                       .caption = {forms::kNoveSpazi, "Inserimento/modifica e cancellazione Tipo Documento"},
                       .columns = {{"Nr.", 500}, {"cod", 1}, {"Descrizione", 3500}},
                       .entry = {"codTipoDoc", "descr"},
                       .readRows = righeTipi,
                       .storeOrder = shell::ordineDigitato({"CartelleDoc", "Keycartella"}),
                       .orderStep = 1,
                       .countText = "Record in tabella n.ro  ",
                       .exitTip = "Rientra in Tabelle Generali",
                       .storeTip = "Accetta i nuovi valori",
                       .leave =
                           [] {
                             // The hub is shown again only when it was the caller; an empty caller
                             // shows nothing here.
                             if (shell::state().formChiamante == "TabelleGen") forms::show("TabelleGen");
                           }},
                      parent) {
  auto* layout = new QVBoxLayout(this);
  // The grid, the counter and the two mode buttons already exist in the base class; they are only
  // placed here.
  layout->addWidget(Grid1_, 1);
  layout->addWidget(nure_);
  auto* dati = new QGroupBox(this);
  auto* g = new QGridLayout(dati);
  auto* codice = forms::make<QLineEdit>(dati, "codTipoDoc");
  codice->setMaximumWidth(60);
  // `store` takes the key of the record to change from this field, so it is filled by a row click
  // and not by typing.
  codice->setReadOnly(true);
  g->addWidget(codice, 0, 0);
  g->addWidget(new QLabel("Descrizione", dati), 0, 1);
  auto* descr = forms::make<QLineEdit>(dati, "descr");
  descr->setMaxLength(50);
  forms::selectAllOnClick(descr);
  g->addWidget(descr, 0, 2);
  g->addWidget(inmod1_, 1, 1);
  g->addWidget(inmod2_, 1, 2);
  layout->addWidget(dati);
  layout->addLayout(buttonRow());
  resize(560, 520);
  // Mode 1 inserts and mode 2 changes a stored row. The form starts with inserting, as no row has
  // been clicked.
  impostaModo(1);
  loadList();
}

void TabTipoDoc::store(bool inserimento) {
  const QString descr = casella(this, "descr")->text();
  if (descr.isEmpty()) {
    ui::msgBox("Manca la descrizione");
    return;
  }
  if (inserimento) {
    // False from `inserisciTipo` means the table has reached `kTipiMassimi`, the case the last
    // text is for.
    storeNew(std::function<bool()>([descr] { return inserisciTipo(descr); }), "Inserito nuovo record",
             "Tabella piena: non si possono inserire più di " + QString::number(kTipiMassimi) + " tipologie");
    return;
  }
  const qint64 chiave = static_cast<qint64>(text::val(casella(this, "codTipoDoc")->text()));
  // The first function checks that the record exists, sparing the lookup for a key of 0; the
  // second writes. The second captures locals by reference, so it must not be kept beyond this
  // call.
  storeChange([chiave] { return chiave > 0 && esisteTipo(chiave); }, [&] { modificaTipo(chiave, descr); },
              "Non esiste il record da modificare", "Eseguita modifica");
}

void TabTipoDoc::rowClicked(int r) {
  if (Grid1_->Col() == kNr) return;
  // Cleared before the row is checked, so a click on an empty row also empties the entry.
  clearEntry();
  if (r < 1 || Grid1_->TextMatrix(r, kCodice).isEmpty()) return;
  if (inInserimento()) impostaModo(2);
  casella(this, "codTipoDoc")->setText(Grid1_->TextMatrix(r, kCodice));
  casella(this, "descr")->setText(Grid1_->TextMatrix(r, kDescrizione));
}

void TabTipoDoc::deleteRow(int r) {
  if (r < 1 || Grid1_->TextMatrix(r, kCodice).isEmpty()) return;
  if (!ui::confermaCancellazioneVoce(Grid1_->TextMatrix(r, kDescrizione),
                                     "la tipologia con codice " + Grid1_->TextMatrix(r, kCodice)))
    return;
  const qint64 chiave = static_cast<qint64>(text::val(Grid1_->TextMatrix(r, kCodice)));
  try {
    // Use is checked before deleting: one document names its holder in the message, several give a
    // general text, and only an empty list leads to `cancellaTipo`.
    const QStringList documenti = documentiDelTipo(chiave);
    if (documenti.size() == 1)
      ui::msgBox("Cancellazione non possibile! Tipologia documento presente per: " + documenti.front(),
                 ui::vbExclamation);
    else if (documenti.size() > 1)
      ui::msgBox("Cancellazione non possibile. Tipologia documento presente in più portafogli!", ui::vbExclamation);
    else
      cancellaTipo(chiave);
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
  }
  // The list is read again after a refusal or a failure too, but not when the confirmation is
  // declined.
  loadList();
}

ListTipoDoc::ListTipoDoc(QWidget* parent) : QDialog(parent) {
  setObjectName("ListTipoDoc");
  setWindowTitle("Tipologie documento");
  auto* colonna = new QVBoxLayout(this);
  auto* cornice = forms::make<QGroupBox>(this, "Frame1", "Lista Tipo Documenti");
  auto* c = new QVBoxLayout(cornice);
  codTipoDoc_ = forms::make<QLineEdit>(cornice, "codTipoDoc");
  c->addWidget(codTipoDoc_);
  Grid1_ = forms::make<grid::FlexGrid>(cornice, "Grid1");
  c->addWidget(Grid1_, 1);
  auto* piede = new QHBoxLayout;
  lblCont_ = forms::make<QLabel>(cornice, "lblCont");
  piede->addWidget(lblCont_, 1);
  auto* cmannu = forms::make<QPushButton>(cornice, "cmannu", "Rientra");
  cmannu->setToolTip("Rientra senza scegliere");
  piede->addWidget(cmannu);
  c->addLayout(piede);
  colonna->addWidget(cornice);
  connect(Grid1_, &grid::FlexGrid::Click, this, &ListTipoDoc::Grid1_Click);
  connect(cmannu, &QPushButton::clicked, this, &ListTipoDoc::cmannu_Click);
  resize(480, 420);
  gri1();
  forms::onShown(this, [this] { Form_Activate(); });
  forms::exitThrough(this, [this] { cmannu_Click(); });
}

void ListTipoDoc::gri1() {
  Grid1_->setHeadings({{"Nr.", 500}, {"Cod.", 1}, {"Nome", 3500}});
  // One heading and one blank row, which `Grid1_Click` ignores because its first cell is empty.
  Grid1_->setRows(2);
}

void ListTipoDoc::svuotaGrigliaListaTipoDoc() { forms::svuotaGriglia(Grid1_); }

void ListTipoDoc::Form_Activate() {
  svuotaGrigliaListaTipoDoc();
  RicercaTipi r;
  try {
    // The search text is read when the dialog is shown, so the opener has to set `codTipoDoc`
    // before that.
    r = cercaTipiDoc(codTipoDoc_->text());
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  // In this case the dialog stays open with an empty list, while finding no type at all closes it.
  if (r.esito == RicercaTipi::NessunaIniziale) {
    ui::setHourglass(false);
    ui::msgBox(messaggioNessunaIniziale(codTipoDoc_->text()));
    return;
  }
  if (r.esito == RicercaTipi::NessunoTrovato) {
    ui::msgBox("Nessuna Tipologia documento trovata!", ui::vbExclamation);
    // This runs while the dialog is still being shown, so closing waits for the next turn of the
    // event loop.
    QTimer::singleShot(0, this, &QDialog::close);
    return;
  }
  std::vector<QStringList> righe;
  for (const TipoDocumento& t : r.tipi)
    righe.push_back({QString::number(righe.size() + 1), QString::number(t.chiave), t.descrizione});
  // The count is read before the rows are moved into the grid.
  lblCont_->setText("Nominativi trovati nr." + QString::number(righe.size()));
  Grid1_->fill(std::move(righe));
}

void ListTipoDoc::Grid1_Click() {
  const int r = Grid1_->Row();
  if (r < 1 || Grid1_->TextMatrix(r, 0).isEmpty()) return;
  // Leaving through "Rientra" does not touch these two values, so an opener that must notice a
  // cancel has to clear them first.
  shell::state().codTipoDocScelto = Grid1_->TextMatrix(r, 1);
  shell::state().descrTipoDocScelto = Grid1_->TextMatrix(r, 2);
  close();
}

void ListTipoDoc::cmannu_Click() { close(); }

}  // namespace documents
