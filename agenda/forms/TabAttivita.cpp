/*
 * Edits two linked tables in one dialog, the activity types and the codes that hang from a type. A
 * click on a type row copies its key into a read-only field, and that field decides which codes
 * the second grid lists and under which type a new code goes. Each panel's first button inserts or
 * modifies according to a flag, which a row click turns on and a clear or a completed change turns
 * off. Writes are followed by a reload of the grid from the database. The keys last selected are
 * kept apart from the fields and go back to the calling dialog on closing.
 */
#include "agenda/forms/TabAttivita.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "agenda/Codici.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Ui.h"
#include "shell/Sequenza.h"
#include "shell/State.h"

namespace agenda {
namespace {

// These positions must follow the order of the headings and of the rows built in the fill methods.
// The codes grid has the type key as an extra column before its own key, so its sequence stands
// one place further right.
constexpr int kSeqTipi = 2;  // "Sequ." of the types grid
constexpr int kSeqAtt = 3;   // "Sequ." of the codes grid

// Holds plain pointers: the widgets belong to their Qt parents, so the struct can go once the
// constructor has copied the pointers it needs later.
struct Pannello {
  QGroupBox* frame;
  grid::FlexGrid* griglia;
  QLineEdit *codice, *descr;
  QPushButton *inserisci, *lista, *pulisci;
};

Pannello pannello(QWidget* p, const QString& titolo, const QString& g, const QString& cod, const QString& descr,
                  const QString& ins, const QString& lista, const QString& pulisci) {
  Pannello x{};
  x.frame = new QGroupBox(titolo, p);
  auto* l = new QGridLayout(x.frame);
  x.griglia = forms::make<grid::FlexGrid>(x.frame, g);
  x.griglia->setMinimumHeight(150);
  l->addWidget(x.griglia, 0, 0, 4, 1);
  x.codice = forms::make<QLineEdit>(x.frame, cod);
  // The key is never typed: it comes from a clicked row or from an insert, and the code reads it
  // back as a number.
  x.codice->setReadOnly(true);
  x.codice->setMaximumWidth(60);
  l->addWidget(x.codice, 0, 1);
  l->addWidget(new QLabel("Descrizione", x.frame), 1, 1);
  x.descr = forms::make<QLineEdit>(x.frame, descr);
  x.descr->setMinimumWidth(300);
  l->addWidget(x.descr, 1, 2, 1, 3);
  x.inserisci = forms::make<QPushButton>(x.frame, ins, "Inserimento");
  x.lista = forms::make<QPushButton>(x.frame, lista, "Lista/Rin.");
  x.pulisci = forms::make<QPushButton>(x.frame, pulisci, "Pulisci");
  l->addWidget(x.inserisci, 2, 2);
  l->addWidget(x.lista, 2, 3);
  l->addWidget(x.pulisci, 2, 4);
  return x;
}

void svuota(grid::FlexGrid* g) { forms::svuotaGriglia(g); }

// "Record cancellato" after a deletion, or its refusal by the use found: true when deleted.
bool esitoCancellazione(Uso uso, const char* inAttivita, const char* inAgenda) {
  if (uso == Uso::Libero) {
    ui::msgBox("Record cancellato", ui::vbInformation);
    return true;
  }
  // A use that is neither Libero nor Attivita gets the agenda text, so a new Uso value would need
  // its own branch here.
  ui::msgBox(QString("Impossibile cancellare!\n") + QString::fromUtf8(uso == Uso::Attivita ? inAttivita : inAgenda),
             ui::vbExclamation);
  return false;
}

}  // namespace

TabAttivita::TabAttivita(QWidget* parent) : QDialog(parent) {
  setObjectName("TabAttivita");
  setWindowTitle("INS. ATTIVITA'");
  auto* col = new QVBoxLayout(this);
  const Pannello t = pannello(this, "Tipo di Attività", "flxTipoAttivita", "txtCodTipoAtt", "txtDescrTipoAtt",
                              "SSC_InseriModifiTipoAtt", "SSC_ListaRinTipoAtt", "SSC_PulisciTipoAtt");
  const Pannello a = pannello(this, "Attività", "flxAttivita", "txtCodAtt", "txtDescrAtt", "SSC_InseriModifiAtt",
                              "SSC_ListaRinAtt", "SSC_PulisciAtt");
  col->addWidget(t.frame);
  col->addWidget(a.frame);
  auto* fondo = new QHBoxLayout;
  fondo->addStretch();
  auto* cmannu = forms::make<QPushButton>(this, "cmannu", "Rientra");
  fondo->addWidget(cmannu);
  col->addLayout(fondo);
  // From here on the methods reach the widgets through these members, so they must be set before
  // the connections, the grid set-up and the mode calls below.
  flxTipoAttivita_ = t.griglia;
  flxAttivita_ = a.griglia;
  txtCodTipoAtt_ = t.codice;
  txtDescrTipoAtt_ = t.descr;
  txtCodAtt_ = a.codice;
  txtDescrAtt_ = a.descr;
  SSC_InseriModifiTipoAtt_ = t.inserisci;
  SSC_InseriModifiAtt_ = a.inserisci;
  resize(914, 466);  // the design size: 13,710 by 6,990 twips

  forms::collega(t.inserisci, &QPushButton::clicked, this, &TabAttivita::SSC_InseriModifiTipoAtt_Click);
  forms::collega(t.lista, &QPushButton::clicked, this, &TabAttivita::SSC_ListaRinTipoAtt_Click);
  forms::collega(t.pulisci, &QPushButton::clicked, this, &TabAttivita::SSC_PulisciTipoAtt_Click);
  forms::collega(a.inserisci, &QPushButton::clicked, this, &TabAttivita::SSC_InseriModifiAtt_Click);
  forms::collega(a.lista, &QPushButton::clicked, this, &TabAttivita::SSC_ListaRinAtt_Click);
  forms::collega(a.pulisci, &QPushButton::clicked, this, &TabAttivita::SSC_PulisciAtt_Click);
  forms::collega(cmannu, &QPushButton::clicked, this, &TabAttivita::cmannu_Click);
  forms::collega(flxTipoAttivita_, &grid::FlexGrid::Click, this, &TabAttivita::flxTipoAttivita_Click);
  forms::collega(flxAttivita_, &grid::FlexGrid::Click, this, &TabAttivita::flxAttivita_Click);
  forms::collega(flxTipoAttivita_, &grid::FlexGrid::DblClick, this, &TabAttivita::flxTipoAttivita_DblClick);
  forms::collega(flxAttivita_, &grid::FlexGrid::DblClick, this, &TabAttivita::flxAttivita_DblClick);
  // The filter sees key presses before the grids do, which is how a sequence number can be typed
  // straight into a cell.
  flxTipoAttivita_->installEventFilter(this);
  flxAttivita_->installEventFilter(this);
  forms::exitThrough(this, [this] { cmannu_Click(); });

  // Load
  gridTipoAttivita();
  gridAttivita();
  modoTipo(false);
  modoAttivita(false);
  // Both showing and activating reload the types, so the reload may run more than once on opening.
  // It leaves the key and description fields alone, but replaces the rows of the types grid.
  forms::onShown(this, [this] { forms::protetto([this] { Form_Activate(); }); });
  forms::onActivated(this, [this] { forms::protetto([this] { Form_Activate(); }); });
}

// Blocks until the dialog closes. Nothing is returned: the choice reaches the caller through
// done(), which writes it into the calling form.
void TabAttivita::apriPerScelta() {
  TabAttivita editor;
  ui::WaitingOnUser attesa("finestra TabAttivita");
  editor.exec();
}

// Row 0 is the heading, so data starts at row 1. The key column has width 1: it is there to be
// read through TextMatrix, not to be seen.
void TabAttivita::gridTipoAttivita() {
  flxTipoAttivita_->setFixedRows(1);
  flxTipoAttivita_->setFixedCols(0);
  flxTipoAttivita_->setHeadings({{"Nr.", 500}, {"key", 1}, {"Sequ.", 500}, {"Tipo Attività", 3500}});
  svuota(flxTipoAttivita_);
}

// The type key travels in column 1 next to the code's own key in column 2, because a deletion
// needs both.
void TabAttivita::gridAttivita() {
  flxAttivita_->setFixedRows(1);
  flxAttivita_->setFixedCols(0);
  flxAttivita_->setHeadings({{"Nr.", 500}, {"TipoAttività", 1}, {"key", 1}, {"Sequ.", 500}, {"Descrizione", 3500}});
  svuota(flxAttivita_);
}

void TabAttivita::Form_Activate() {
  setWindowTitle(forms::caption(" -- ", "INS. ATTIVITA'"));
  riempiGrigliaTipi();
}

// Flag and caption must change together: the button handler looks at the flag, while the user sees
// only the caption.
void TabAttivita::modoTipo(bool modifica) {
  modificaTipo_ = modifica;
  SSC_InseriModifiTipoAtt_->setText(modifica ? "Modifica" : "Inserimento");
}

void TabAttivita::modoAttivita(bool modifica) {
  modificaAtt_ = modifica;
  SSC_InseriModifiAtt_->setText(modifica ? "Modifica" : "Inserimento");
}

void TabAttivita::riempiGrigliaTipi() {
  std::vector<QStringList> righe;
  int n = 0;
  // The first column is a running number, not the key: a type with key 15 listed second gives the
  // row 2, 15, its sequence, its description.
  for (const Voce& v : caricaTipi())
    righe.push_back({QString::number(++n), QString::number(v.key), QString::number(v.seque), v.descr});
  // Kept as a count of records, because the deletion uses it to refuse removing the last type.
  numTipi_ = n;
  if (righe.empty()) svuota(flxTipoAttivita_);
  else flxTipoAttivita_->fill(std::move(righe));
  // Moves the grid's current row to the first data row. The row remembered from the last click,
  // rigaTipi_, is not touched.
  flxTipoAttivita_->setRow(1);
  flxTipoAttivita_->setTopRow(1);
}

void TabAttivita::riempiGrigliaAttivita() {
  std::vector<QStringList> righe;
  int n = 0;
  // The type comes from the key field, not from the grid, so callers must set or clear that field
  // first. An empty field converts to 0.
  for (const Voce& v : caricaCodici(qint64(txtCodTipoAtt_->text().toLongLong())))
    righe.push_back({QString::number(++n), QString::number(v.tipo), QString::number(v.key), QString::number(v.seque),
                     v.descr});
  numAtt_ = n;
  if (righe.empty()) svuota(flxAttivita_);
  else flxAttivita_->fill(std::move(righe));
  flxAttivita_->setRow(1);
  flxAttivita_->setTopRow(1);
}

// Leaves the insert or modify mode as it is; callers reset it themselves. As it also takes the
// focus, the last of the two clearing methods called decides where the cursor ends up.
void TabAttivita::pulisciTipo() {
  txtCodTipoAtt_->clear();
  txtDescrTipoAtt_->clear();
  txtDescrTipoAtt_->setFocus();
}

void TabAttivita::pulisciAttivita() {
  txtCodAtt_->clear();
  txtDescrAtt_->clear();
  txtDescrAtt_->setFocus();
}

// ---- selection and typed order ----------------------------------------------------------------------

void TabAttivita::flxTipoAttivita_Click() {
  // Column and row are stored before the check below, since typing and storing a sequence rely on
  // them. A click on an empty sequence cell thus selects no record but still lets the user type
  // there, and a click on the heading stores row 0, which makes typed characters ignored.
  colTipi_ = flxTipoAttivita_->MouseCol();
  rigaTipi_ = flxTipoAttivita_->MouseRow();
  if (rigaTipi_ < 1 || flxTipoAttivita_->Text().isEmpty()) return;
  txtCodTipoAtt_->setText(flxTipoAttivita_->TextMatrix(rigaTipi_, 1));
  txtDescrTipoAtt_->setText(flxTipoAttivita_->TextMatrix(rigaTipi_, 3));
  keyTipoSelezionato = txtCodTipoAtt_->text().toLongLong();
  modoTipo(true);
  // Must come after the key field is written, as the codes are loaded from it.
  riempiGrigliaAttivita();
}

void TabAttivita::flxAttivita_Click() {
  colAtt_ = flxAttivita_->MouseCol();
  rigaAtt_ = flxAttivita_->MouseRow();
  if (rigaAtt_ < 1 || flxAttivita_->Text().isEmpty()) return;
  // Here the key is in column 2 and the description in column 4, column 1 being the type.
  txtCodAtt_->setText(flxAttivita_->TextMatrix(rigaAtt_, 2));
  txtDescrAtt_->setText(flxAttivita_->TextMatrix(rigaAtt_, 4));
  keyAttivitaSelezionata = txtCodAtt_->text().toLongLong();
  modoAttivita(true);
}

// Turns typed characters into edits of the sequence cell last clicked. The text stays in the grid
// until the list button stores it, and a refill before that replaces it.
bool TabAttivita::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == flxTipoAttivita_ || watched == flxAttivita_)) {
    const bool tipi = watched == flxTipoAttivita_;
    auto* k = static_cast<QKeyEvent*>(event);
    // Stays -1 for keys without a printable character, such as the arrows, which are then left to
    // the grid. Backspace is recognised by its key code because its text is a control character
    // below 32.
    int ascii = -1;
    if (k->key() == Qt::Key_Backspace) ascii = 8;
    else if (!k->text().isEmpty() && k->text()[0].unicode() >= 32) ascii = k->text()[0].unicode();
    if (ascii < 0) return false;
    grid::FlexGrid* g = tipi ? flxTipoAttivita_ : flxAttivita_;
    const int colSeq = tipi ? kSeqTipi : kSeqAtt;
    const int riga = tipi ? rigaTipi_ : rigaAtt_;
    // Characters typed outside the sequence column are swallowed. The upper bound matters because
    // a refill may have left fewer rows than there were at the click.
    if ((tipi ? colTipi_ : colAtt_) != colSeq || riga < 1 || riga >= g->Rows()) return true;
    QString cella = g->TextMatrix(riga, colSeq);
    // The backslash, code 92, empties the cell. With "12" in it, typing 5 gives "125", Backspace
    // gives "12" again and a backslash leaves it blank. Digits are not checked here but when the
    // number is stored.
    if (ascii == 92) cella.clear();
    else if (ascii == 8) cella.chop(1);
    else cella += QChar(ascii);
    g->setTextMatrix(riga, colSeq, cella);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Writes one row per call, the last one clicked, so each typed number has to be stored before
// another row is clicked. The text comes from the grid and the key from the panel's key field.
void TabAttivita::memorizzaSequenza(bool tipi) {
  grid::FlexGrid* g = tipi ? flxTipoAttivita_ : flxAttivita_;
  const int riga = tipi ? rigaTipi_ : rigaAtt_;
  if (riga >= g->Rows()) return;
  const QString testo = g->TextMatrix(riga, tipi ? kSeqTipi : kSeqAtt);
  const QString chiave = (tipi ? txtCodTipoAtt_ : txtCodAtt_)->text();
  try {
    const shell::EsitoSequenza e =
        shell::memorizzaSequenza(shell::colonnaSequenza(tipi ? tabellaTipi() : tabellaCodici()), testo, chiave);
    // Neither this case nor a database error stops the caller, which reloads the list next; a
    // refused text therefore gives way to the stored value.
    if (e == shell::EsitoSequenza::NonNumerica) ui::msgBox("Sequenza non numerica");
  } catch (const db::Error& err) {
    ui::msgBox(db::saveErrorText(err));
  }
}

void TabAttivita::SSC_ListaRinTipoAtt_Click() {
  // Lets pending repaints run while clicks and keys wait in the queue, so the handler cannot be
  // entered again from here.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // Has to precede the reload, which would overwrite the number just typed.
  memorizzaSequenza(true);
  riempiGrigliaTipi();
}

void TabAttivita::SSC_ListaRinAtt_Click() {
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  memorizzaSequenza(false);
  riempiGrigliaAttivita();
}

// ---- insert and modify ---------------------------------------------------------------------------------

void TabAttivita::SSC_InseriModifiTipoAtt_Click() {
  if (txtDescrTipoAtt_->text().isEmpty()) {
    ui::msgBox("Manca la descrizione", ui::vbExclamation);
    return;
  }
  if (modificaTipo_) modificaTipo();
  else inserisciTipo();
}

void TabAttivita::SSC_InseriModifiAtt_Click() {
  // A code cannot exist without its type, whose key is passed to the insert.
  if (txtCodTipoAtt_->text().isEmpty()) {
    ui::msgBox("Non hai selezionato nessun Tipo di Attività!", ui::vbExclamation);
    return;
  }
  if (txtDescrAtt_->text().isEmpty()) {
    ui::msgBox("Manca la descrizione dell'Attività", ui::vbExclamation);
    return;
  }
  if (modificaAtt_) modificaAttivita();
  else inserisciAttivita();
}

void TabAttivita::inserisciTipo() {
  // Separates two failures: an exception is a database error, an empty optional means that no free
  // code is left.
  std::optional<NuovoTipo> nuovo;
  try {
    // The namespace must be written out, because the member of the same name hides the free
    // function.
    nuovo = agenda::inserisciTipo(txtDescrTipoAtt_->text());
  } catch (const db::Error& e) {
    ui::msgBox(db::insertErrorText(e));
    return;
  }
  if (!nuovo) {
    ui::msgBox(shell::kTuttiICodiciUsati);
    return;
  }
  // The insert gives back two keys, for the type and for a first code under it. Both fields are
  // filled for the messages that follow and are emptied again at the end, so the clearing must
  // stay last.
  txtCodTipoAtt_->setText(QString::number(nuovo->tipo));
  txtDescrAtt_->setText(kNonDefinita);
  ui::msgBox("Inserito Tipo Attività: " + txtDescrTipoAtt_->text(), ui::vbInformation);
  ui::msgBox("Inserita Attività: " + txtDescrAtt_->text(), ui::vbInformation);
  // Closing the dialog now hands the new pair to the caller, with no need to click the rows.
  keyTipoSelezionato = nuovo->tipo;
  keyAttivitaSelezionata = nuovo->codice;
  riempiGrigliaTipi();
  svuota(flxAttivita_);
  pulisciTipo();
  pulisciAttivita();
}

void TabAttivita::inserisciAttivita() {
  std::optional<qint64> nuovo;
  try {
    nuovo = agenda::inserisciCodice(txtCodTipoAtt_->text().toLongLong(), txtDescrAtt_->text());
  } catch (const db::Error& e) {
    ui::msgBox(db::insertErrorText(e));
    return;
  }
  if (!nuovo) {
    ui::msgBox(shell::kTuttiICodiciUsati);
    return;
  }
  keyAttivitaSelezionata = *nuovo;
  // The type key field is unchanged, so the same type is listed again with the new code in it.
  riempiGrigliaAttivita();
}

// The description of the row whose key stands in `chiave` rewritten by `scrivi`; false (after
// its message) when there is no such row or the write failed.
bool TabAttivita::modifica(QLineEdit* chiave, const std::function<bool(qint64)>& scrivi) {
  try {
    // The empty key is tested first, so `scrivi` is not called with the 0 that an empty text would
    // convert to.
    if (chiave->text().isEmpty() || !scrivi(chiave->text().toLongLong())) {
      ui::msgBox("Non esiste il record da modificare");
      return false;
    }
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    return false;
  }
  ui::msgBox("Eseguita modifica");
  return true;
}

void TabAttivita::modificaTipo() {
  // Read before the fields are cleared. When the change fails the method returns early, leaving
  // fields and mode as they were, so the user can correct and press again.
  const qint64 key = txtCodTipoAtt_->text().toLongLong();
  if (!modifica(txtCodTipoAtt_, [&](qint64 k) { return agenda::modificaTipo(k, txtDescrTipoAtt_->text()); })) return;
  keyTipoSelezionato = key;
  pulisciTipo();
  // With the type's key field now empty no type is selected, so its codes must not stay listed.
  svuota(flxAttivita_);
  riempiGrigliaTipi();
  modoTipo(false);
}

void TabAttivita::modificaAttivita() {
  const qint64 key = txtCodAtt_->text().toLongLong();
  if (!modifica(txtCodAtt_, [&](qint64 k) { return agenda::modificaCodice(k, txtDescrAtt_->text()); })) return;
  keyAttivitaSelezionata = key;
  pulisciAttivita();
  // Unlike after a change of type, the type is still selected here and its codes can be reloaded.
  riempiGrigliaAttivita();
  modoAttivita(false);
}

// Clears both panels, since a code has no meaning once its type is deselected. The rows in the
// grids stay, and a new activity is refused until a type is clicked again.
void TabAttivita::SSC_PulisciTipoAtt_Click() {
  pulisciTipo();
  pulisciAttivita();
  modoTipo(false);
  modoAttivita(false);
}

// The type remains selected, so the next insert goes under it.
void TabAttivita::SSC_PulisciAtt_Click() {
  pulisciAttivita();
  modoAttivita(false);
}

// ---- deletion --------------------------------------------------------------------------------------------

void TabAttivita::flxTipoAttivita_DblClick() {
  // Works on the grid's current row, not on the one remembered by the click handler. An empty
  // running number marks the blank row of an empty grid.
  const int riga = flxTipoAttivita_->Row();
  if (riga < 1 || flxTipoAttivita_->TextMatrix(riga, 0).isEmpty()) return;
  if (numTipi_ == 1) {
    ui::msgBox("Deve essere presente in archivio almento un Tipo di attività!\nCancellazione non possibile",
               ui::vbExclamation);
    return;
  }
  const QString collegate = "\nQuesta operazione cancellerà anche tutte le attività\ncollegate!";
  if (!ui::confermaCancellazioneVoce(flxTipoAttivita_->TextMatrix(riga, 3),
                                     "il tipo di attività con codice " + flxTipoAttivita_->TextMatrix(riga, 1), collegate))
    return;
  // Any result other than Libero means the type is in use: the refusal has been shown and grids,
  // fields and keys stay as they are.
  if (!esitoCancellazione(cancellaTipo(flxTipoAttivita_->TextMatrix(riga, 1).toLongLong()),
                          "Tipo di Attività presente nelle Attività svolte",
                          "Tipo di Attività presente negli appuntamenti in Agenda"))
    return;
  riempiGrigliaTipi();
  // Cleared before the codes are reloaded, so that they are not looked up under the type just
  // deleted.
  txtCodTipoAtt_->clear();
  riempiGrigliaAttivita();
  // Zeroed so that closing the dialog does not hand the caller the key of a deleted record.
  keyAttivitaSelezionata = 0;
  keyTipoSelezionato = 0;
  pulisciAttivita();
  pulisciTipo();
}

void TabAttivita::flxAttivita_DblClick() {
  const int riga = flxAttivita_->Row();
  if (riga < 1 || flxAttivita_->TextMatrix(riga, 0).isEmpty()) return;
  // Counts the codes of the listed type, not of the whole table: each type must keep at least one,
  // and the last goes only together with its type.
  if (numAtt_ == 1) {
    ui::msgBox(
        "Deve essere presente in archivio almento un attività collegata ad un tipo!\nModificare la descrizione "
        "dell'attività oppure eliminare il tipo attività!",
        ui::vbExclamation);
    return;
  }
  if (!ui::confermaCancellazioneVoce(flxAttivita_->TextMatrix(riga, 4),
                                     "l'attività con codice " + flxAttivita_->TextMatrix(riga, 2))) {
    // Declining also drops the current selection from the fields and reloads the list, whereas
    // declining to delete a type changes nothing.
    pulisciAttivita();
    riempiGrigliaAttivita();
    return;
  }
  if (!esitoCancellazione(cancellaCodice(txtCodAtt_->text().toLongLong(), flxAttivita_->TextMatrix(riga, 1).toLongLong()),
                          "Attività presente nelle Attività svolte", "Attivita presente negli appuntamenti in Agenda"))
    return;
  riempiGrigliaAttivita();
  keyAttivitaSelezionata = 0;
  pulisciAttivita();
  riempiGrigliaAttivita();
}

// ---- leaving ----------------------------------------------------------------------------------------------

void TabAttivita::cmannu_Click() {
  // The general tables form is shown again when it was the caller or when no caller is recorded; a
  // dialog that opened this one is simply returned to. On a visible dialog close() goes through
  // reject() to done(), where the keys are handed back.
  const QString c = shell::state().formChiamante;
  if (c == "TabelleGen" || c.isEmpty()) forms::show("TabelleGen");
  close();
}

void TabAttivita::restituisci() {
  // The keys are handed over once, even if done() runs again for the same dialog.
  if (restituito_) return;
  restituito_ = true;
  const QString c = shell::state().formChiamante;
  if (c != "AgendaInsAppu" && c != "AttivitaIns") return;
  // Nothing is written if the calling form is no longer loaded. Otherwise id3 receives the code
  // and id4 its type, both 0 after a deletion with no later selection.
  if (QWidget* d = forms::loaded(c)) {
    forms::setVariable(d, "id3", keyAttivitaSelezionata);
    forms::setVariable(d, "id4", keyTipoSelezionato);
  }
}

// Accepting, rejecting and closing a visible dialog all come through here. The hand-over precedes
// the base call, so the caller's variables are set by the time exec() returns.
void TabAttivita::done(int r) {
  restituisci();
  QDialog::done(r);
}

}  // namespace agenda
