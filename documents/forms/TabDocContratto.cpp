/*
 * Runs a window with two linked grids: document types, and the models of the type last selected. A
 * click on a type puts its key in the hidden `txtCodTipoDoc_`, and that text then decides which
 * models are loaded, where a new model goes and which type a rename changes. One flag for each
 * side tells its store button whether to insert or to change. The last clicked row and column of
 * each grid are kept as well, because typed keys and "Lista/Rin." work on that cell. Database
 * failures end in a message box and do not leave the handlers.
 */
#include "documents/forms/TabDocContratto.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "documents/ModelliContratto.h"
#include "documents/State.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Tasti.h"
#include "platform/forms/ListeFile.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/State.h"

namespace documents {
namespace {

// These positions must match both the headings set in the constructor and the field order of the
// rows given to `fill`. The key column has width 1, so each row carries its key without showing
// it.
enum ColonnaTipo { kTNr = 0, kTKey, kTSeque, kTDescrizione };
enum ColonnaModello { kMNr = 0, kMTipo, kMKey, kMSeque, kMDescrizione, kMUnivoco, kMPath };

// The texts of the two store buttons are display only. The handlers decide on
// `flagModificaTipoDoc` and `flagModificaDoc`, so a change of mode has to set both the flag and
// the text.
const QString kInserimento = "Inserimento";
const QString kModifica = "Modifica";

void mostraErrore(const db::Error& e) { ui::msgBox(db::saveErrorText(e)); }

// The typed order of a Sequ. cell.
void tasto(grid::FlexGrid* g, int riga, int colonna, int keyAscii) {
  // Row 0 is the heading. The upper bound is needed because the remembered row can lie past the
  // end once a reload has brought fewer rows.
  if (riga < 1 || riga >= g->Rows()) return;
  g->setTextMatrix(riga, colonna, forms::testoDigitato(g->TextMatrix(riga, colonna), keyAscii));
}

// "Lista/Rin.": the Sequ. cell of the last clicked row stored as the order of `key` (nothing
// for a key 0); false for a cell that is no number ("Sequenza non numerica").
void salvaOrdine(grid::FlexGrid* g, int riga, int colonna, const QString& tabella, qint64 key) {
  // The flag is what tells a typed 0 from text that is no number: " 15 " is trimmed and gives 15,
  // while an empty cell or "12a" leaves `numero` false.
  bool numero = false;
  const qint64 seque = text::trim(g->TextMatrix(riga, colonna)).toLongLong(&numero);
  if (!numero) {
    ui::msgBox("Sequenza non numerica");
    return;
  }
  if (key <= 0) return;
  try {
    // A failed write is shown here and not passed on, so the callers still reload and the typed
    // order gives way to the stored one.
    salvaSequenza(tabella, key, seque);
  } catch (const db::Error& e) {
    mostraErrore(e);
  }
}

// A change of a stored row: "Eseguita modifica" when `salva` found it, else "Non esiste il
// record da modificare"; a failure of the database is shown. True when stored.
bool modifica(const std::function<bool()>& salva) {
  // `salva` runs inside the try, so callers need no handler of their own. They clear the entry
  // fields only on true, which keeps the typed text after a failure.
  try {
    if (!salva()) {
      ui::msgBox("Non esiste il record da modificare");
      return false;
    }
  } catch (const db::Error& e) {
    mostraErrore(e);
    return false;
  }
  ui::msgBox("Eseguita modifica");
  return true;
}

QPushButton* bottone(QWidget* p, const char* nome, const QString& testo, QLayout* l) {
  auto* b = forms::make<QPushButton>(p, nome, testo);
  l->addWidget(b);
  return b;
}

}  // namespace

// `Qt::Window` makes this a window of its own even when it has a parent, which still owns it. The
// constructor leaves both grids empty; the types are read by `Form_Activate` and the models after
// a type is clicked.
TabDocContratto::TabDocContratto(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("TabDocContratto");
  auto* colonna = new QVBoxLayout(this);
  auto* riga = new QHBoxLayout;

  fraTipoDoc_ = forms::make<QGroupBox>(this, "fraTipoDoc", "Selezionare Tipo documento");
  auto* t = new QVBoxLayout(fraTipoDoc_);
  flxTipoDocumento_ = forms::make<grid::FlexGrid>(fraTipoDoc_, "flxTipoDocumento");
  t->addWidget(flxTipoDocumento_, 1);
  auto* td = new QHBoxLayout;
  td->addWidget(new QLabel("Descrizione", fraTipoDoc_));
  txtDescrTipoDoc_ = forms::make<QLineEdit>(fraTipoDoc_, "txtDescrTipoDoc");
  txtDescrTipoDoc_->setMaxLength(80);
  td->addWidget(txtDescrTipoDoc_, 1);
  t->addLayout(td);
  auto* tb = new QHBoxLayout;
  SSC_InseriModifiTipoDoc_ = bottone(fraTipoDoc_, "SSC_InseriModifiTipoDoc", kInserimento, tb);
  auto* listaTipi = bottone(fraTipoDoc_, "SSC_ListaRinTipoDoc", "Lista/Rin.", tb);
  auto* pulisciTipi = bottone(fraTipoDoc_, "SSC_PulisciTipoDoc", "Pulisci", tb);
  t->addLayout(tb);
  riga->addWidget(fraTipoDoc_, 2);

  fraDocumenti_ = forms::make<QGroupBox>(this, "fraDocumenti", "Selezionare Documento");
  auto* d = new QVBoxLayout(fraDocumenti_);
  flxDocumento_ = forms::make<grid::FlexGrid>(fraDocumenti_, "flxDocumento");
  d->addWidget(flxDocumento_, 1);
  auto* dd = new QGridLayout;
  dd->addWidget(new QLabel("Descrizione", fraDocumenti_), 0, 0);
  txtDescrDoc_ = forms::make<QLineEdit>(fraDocumenti_, "txtDescrDoc");
  txtDescrDoc_->setMaxLength(80);
  dd->addWidget(txtDescrDoc_, 0, 1);
  dd->addWidget(new QLabel("Percorso doc.", fraDocumenti_), 1, 0);
  lbPath_ = forms::make<QLabel>(fraDocumenti_, "lbPath");
  lbPath_->setFrameShape(QFrame::Panel);
  lbPath_->setFrameShadow(QFrame::Sunken);
  dd->addWidget(lbPath_, 1, 1);
  d->addLayout(dd);
  auto* db = new QHBoxLayout;
  SSC_InseriModifiDoc_ = bottone(fraDocumenti_, "SSC_InseriModifiDoc", kInserimento, db);
  auto* listaModelli = bottone(fraDocumenti_, "SSC_ListaRinDoc", "Lista/Rin.", db);
  auto* pulisciModelli = bottone(fraDocumenti_, "SSC_PulisciDoc", "Pulisci", db);
  auto* percorso = bottone(fraDocumenti_, "SSC_Path", "Scegli perc.", db);
  d->addLayout(db);
  riga->addWidget(fraDocumenti_, 3);
  colonna->addLayout(riga, 1);

  fraPath_ = forms::make<QGroupBox>(this, "fraPath", "Selezione percorso documento");
  auto* p = new QGridLayout(fraPath_);
  // `liste_` supplies the drive, folder and file lists as separate widgets, and only their places
  // are set here. What the user does in them comes back through its two signals, connected below.
  liste_ = new forms::ListeFile(fraPath_);
  p->addWidget(new QLabel("Unità", fraPath_), 0, 0);
  p->addWidget(liste_->Drive1(), 1, 0);
  p->addWidget(new QLabel("Cartelle", fraPath_), 2, 0);
  p->addWidget(liste_->Dir1(), 3, 0);
  p->addWidget(new QLabel("Elenco File", fraPath_), 2, 1);
  p->addWidget(liste_->File1(), 3, 1);
  auto* nascondi = forms::make<QPushButton>(fraPath_, "cmdNascondi", "X");
  p->addWidget(nascondi, 0, 2);
  colonna->addWidget(fraPath_, 1);

  auto* fondo = new QHBoxLayout;
  fondo->addStretch();
  auto* cmannu = forms::make<QPushButton>(this, "cmannu", "Rientra");
  cmannu->setToolTip("Rientra senza scegliere");
  fondo->addWidget(cmannu);
  colonna->addLayout(fondo);

  // These three fields hold the selection as text: key of the type, key of the model, name of the
  // file. Empty means nothing selected, and the store handlers test for that. They belong to no
  // layout, so without `hide` they would be drawn over the window's top left corner.
  txtCodTipoDoc_ = forms::make<QLineEdit>(this, "txtCodTipoDoc");
  txtCodDoc_ = forms::make<QLineEdit>(this, "txtCodDoc");
  txtNomefile_ = forms::make<QLineEdit>(this, "txtNomefile");
  for (QLineEdit* e : {txtCodTipoDoc_, txtCodDoc_, txtNomefile_}) e->hide();

  connect(flxTipoDocumento_, &grid::FlexGrid::Click, this, &TabDocContratto::flxTipoDocumento_Click);
  connect(flxDocumento_, &grid::FlexGrid::Click, this, &TabDocContratto::flxDocumento_Click);
  flxDocumento_->setHeadingDblClick(true);
  connect(flxDocumento_, &grid::FlexGrid::DblClick, this, &TabDocContratto::flxDocumento_DblClick);
  connect(SSC_InseriModifiTipoDoc_, &QPushButton::clicked, this, &TabDocContratto::SSC_InseriModifiTipoDoc_Click);
  connect(SSC_InseriModifiDoc_, &QPushButton::clicked, this, &TabDocContratto::SSC_InseriModifiDoc_Click);
  connect(listaTipi, &QPushButton::clicked, this, &TabDocContratto::SSC_ListaRinTipoDoc_Click);
  connect(listaModelli, &QPushButton::clicked, this, &TabDocContratto::SSC_ListaRinDoc_Click);
  connect(pulisciTipi, &QPushButton::clicked, this, &TabDocContratto::SSC_PulisciTipoDoc_Click);
  connect(pulisciModelli, &QPushButton::clicked, this, &TabDocContratto::SSC_PulisciDoc_Click);
  connect(percorso, &QPushButton::clicked, this, &TabDocContratto::SSC_Path_Click);
  connect(nascondi, &QPushButton::clicked, this, &TabDocContratto::cmdNascondi_Click);
  connect(cmannu, &QPushButton::clicked, this, &TabDocContratto::cmannu_Click);
  // `lbPath_` has several writers: browsing folders, clicking a model and picking a file. The last
  // one wins, and its text is what gets stored as the model's path.
  connect(liste_, &forms::ListeFile::cartellaCambiata, lbPath_, &QLabel::setText);
  connect(liste_, &forms::ListeFile::fileCliccato, this, &TabDocContratto::File1_Click);
  // Key presses go to the grid that has the focus and not to this window, so the window has to
  // watch both grids to receive the typed order.
  flxTipoDocumento_->installEventFilter(this);
  flxDocumento_->installEventFilter(this);

  // Load
  resize(1100, 700);
  flxTipoDocumento_->setHeadings({{"Nr.", 500}, {"key", 1}, {"Sequ.", 500}, {"Tipo Documento", 3500}});
  flxDocumento_->setHeadings({{"Nr.", 500},
                              {"tipodocumento", 1},
                              {"key", 1},
                              {"Sequ.", 500},
                              {"Descrizione", 3500},
                              {"univoco", 1},
                              {"Path completa", 7500}});
  forms::svuotaGriglia(flxTipoDocumento_);
  forms::svuotaGriglia(flxDocumento_);
  // This state is shared with other forms, so a path left there by an earlier choice is dropped.
  state().percorsoScelto.clear();
  fraPath_->hide();
  // `Form_Activate` hangs on two events and can run many times in the life of the window. Whatever
  // is added to it must bear being repeated.
  forms::onShown(this, [this] { Form_Activate(); });
  forms::onActivated(this, [this] { Form_Activate(); });
  forms::exitThrough(this, [this] { cmannu_Click(); });
}

void TabDocContratto::Form_Activate() {
  setWindowTitle(forms::caption(" -- ", "INS. DOCUMENTAZIONE CONTRATTO"));
  caricaTipiDocumento();
  // The drive is chosen before the folder is read, so the label shows the folder `liste_` stands
  // on after the change.
  liste_->scegliUnita("C:");
  lbPath_->setText(liste_->cartella());
}

bool TabDocContratto::eventFilter(QObject* watched, QEvent* event) {
  // The event type is tested first, which is what makes the cast to `QKeyEvent` below valid.
  if (event->type() == QEvent::KeyPress && (watched == flxTipoDocumento_ || watched == flxDocumento_)) {
    const int ascii = forms::codiceTasto(static_cast<QKeyEvent*>(event));
    // A negative code leaves the key to the grid's own handling. Any other key is consumed here,
    // even when the last clicked column is not "Sequ." and the key has no effect.
    if (ascii >= 0) {
      if (watched == flxTipoDocumento_) flxTipoDocumento_KeyPress(ascii);
      else flxDocumento_KeyPress(ascii);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// ---- the lists -----------------------------------------------------------------------------------

void TabDocContratto::caricaTipiDocumento() {
  // Emptied before the read, so a failure leaves an empty list and not rows that may be out of
  // date.
  forms::svuotaGriglia(flxTipoDocumento_);
  std::vector<QStringList> righe;
  try {
    // The `documents::` prefix is required: the member function of the same name hides the free
    // one, and without it the call would name this very method, which returns nothing.
    righe = documents::caricaTipiDocumento();
  } catch (const db::Error& e) {
    mostraErrore(e);
    return;
  }
  if (righe.empty()) return;
  flxTipoDocumento_->fill(std::move(righe));
  flxTipoDocumento_->setRow(1);
  flxTipoDocumento_->setTopRow(1);
}

void TabDocContratto::caricaModelliContratto() {
  forms::svuotaGriglia(flxDocumento_);
  // Set to zero before the read, so that a failed load does not leave the count of the previous
  // type for the deletion check.
  numDocumenti = 0;
  std::vector<QStringList> righe;
  try {
    // The type comes from the hidden field and not from the grid row, so callers must set
    // `txtCodTipoDoc_` before they call this.
    righe = documents::caricaModelliContratto(static_cast<qint64>(text::val(txtCodTipoDoc_->text())));
  } catch (const db::Error& e) {
    mostraErrore(e);
    return;
  }
  // The count has to be taken before `std::move` gives the rows away. `flxDocumento_DblClick`
  // relies on it.
  numDocumenti = static_cast<int>(righe.size());
  if (righe.empty()) return;
  flxDocumento_->fill(std::move(righe));
  flxDocumento_->setRow(1);
  flxDocumento_->setTopRow(1);
}

void TabDocContratto::flxTipoDocumento_Click() {
  // The cell is noted before it is checked, so a click on the heading or on an empty cell also
  // moves the target of typed keys. `tasto` refuses rows below 1.
  colTipoDoc = flxTipoDocumento_->MouseCol();
  rigaTipoDoc = flxTipoDocumento_->MouseRow();
  // The row is tested first, so the heading is never read as data. An empty cell, such as one in
  // the blank row of an emptied grid, selects nothing.
  if (rigaTipoDoc < 1 || flxTipoDocumento_->TextMatrix(rigaTipoDoc, colTipoDoc).isEmpty()) return;
  txtCodTipoDoc_->setText(flxTipoDocumento_->TextMatrix(rigaTipoDoc, kTKey));
  txtDescrTipoDoc_->setText(flxTipoDocumento_->TextMatrix(rigaTipoDoc, kTDescrizione));
  flxTipoDocumento_->setCol(colTipoDoc);
  SSC_InseriModifiTipoDoc_->setText(kModifica);
  flagModificaTipoDoc = true;
  fraTipoDoc_->setTitle("Tipo documento selezionato: " + txtDescrTipoDoc_->text());
  // A model of the previous type must not stay selected, or the next store would change it instead
  // of inserting. The load that follows needs the type key set above.
  SSC_PulisciDoc_Click();
  caricaModelliContratto();
}

void TabDocContratto::flxDocumento_Click() {
  colDoc = flxDocumento_->MouseCol();
  rigaDoc = flxDocumento_->MouseRow();
  if (rigaDoc < 1 || flxDocumento_->TextMatrix(rigaDoc, colDoc).isEmpty()) return;
  txtCodDoc_->setText(flxDocumento_->TextMatrix(rigaDoc, kMKey));
  txtDescrDoc_->setText(flxDocumento_->TextMatrix(rigaDoc, kMDescrizione));
  const QString path = flxDocumento_->TextMatrix(rigaDoc, kMPath);
  if (!path.isEmpty()) {
    lbPath_->setText(path);
    // `lastIndexOf` gives -1 for a separator that is absent, so the maximum finds the last one of
    // either kind. For "C:\doc\a.doc" the values are 6 and -1, and `mid(7)` gives "a.doc"; with no
    // separator `mid(0)` keeps the whole text.
    const int barra = std::max(path.lastIndexOf('\\'), path.lastIndexOf('/'));
    txtNomefile_->setText(path.mid(barra + 1));
  } else {
    // This text is only for the eye. The empty file name beside it makes
    // `SSC_InseriModifiDoc_Click` refuse to store until a file is picked, so it cannot end up in
    // the table as a path.
    lbPath_->setText("Nessun percorso memorizzato");
    txtNomefile_->clear();
  }
  flxDocumento_->setCol(colDoc);
  fraDocumenti_->setTitle("Documento selezionato: " + txtDescrDoc_->text());
  SSC_InseriModifiDoc_->setText(kModifica);
  flagModificaDoc = true;
}

void TabDocContratto::flxTipoDocumento_KeyPress(int keyAscii) {
  // The key changes only the text in the grid cell. Nothing reaches the database until
  // "Lista/Rin." is pressed, and a reload before that drops the typed order.
  if (colTipoDoc == kTSeque) tasto(flxTipoDocumento_, rigaTipoDoc, kTSeque, keyAscii);
}

void TabDocContratto::flxDocumento_KeyPress(int keyAscii) {
  if (colDoc == kMSeque) tasto(flxDocumento_, rigaDoc, kMSeque, keyAscii);
}

void TabDocContratto::SSC_ListaRinTipoDoc_Click() {
  // The order must be stored before the reload, because the typed value exists only in the cell
  // that the reload empties.
  salvaOrdine(flxTipoDocumento_, rigaTipoDoc, kTSeque, "ContrattoTipoDoc",
              static_cast<qint64>(text::val(txtCodTipoDoc_->text())));
  caricaTipiDocumento();
}

void TabDocContratto::SSC_ListaRinDoc_Click() {
  salvaOrdine(flxDocumento_, rigaDoc, kMSeque, "ContrattoDoc", static_cast<qint64>(text::val(txtCodDoc_->text())));
  caricaModelliContratto();
}

// ---- storing -------------------------------------------------------------------------------------

void TabDocContratto::SSC_InseriModifiTipoDoc_Click() {
  const QString descr = text::trim(txtDescrTipoDoc_->text());
  if (descr.isEmpty()) {
    ui::msgBox("Manca la descrizione", ui::vbExclamation);
    return;
  }
  if (flagModificaTipoDoc) {
    const qint64 key = static_cast<qint64>(text::val(txtCodTipoDoc_->text()));
    // A key of 0 stops before the database is touched and ends in the same message as a record
    // that is gone.
    if (!modifica([&] { return key != 0 && modificaTipoContratto(key, descr); })) return;
    txtNomefile_->clear();
    pulisciCampiTipoDoc();
    // After the rename no type is selected any more, so its models are taken off the screen as
    // well.
    forms::svuotaGriglia(flxDocumento_);
    caricaTipiDocumento();
    SSC_InseriModifiTipoDoc_->setText(kInserimento);
    flagModificaTipoDoc = false;
    return;
  }
  std::optional<NuovoTipo> nuovo;
  try {
    nuovo = inserisciTipoContratto(descr);
  } catch (const db::Error& e) {
    ui::msgBox("errore n. " + QString::number(e.number()) + " " + e.description());
    return;
  }
  // An empty result is not an error of the database: it means that no further key is available,
  // the limit being `kChiaveMassima`. Failures arrive as exceptions above.
  if (!nuovo) {
    ui::msgBox("Tabella piena: non si possono inserire più di " + QString::number(kChiaveMassima) + " righe",
               ui::vbExclamation);
    return;
  }
  ui::msgBox("Inserito Tipo Documento: " + descr, ui::vbInformation);
  // The second message is there because storing a type also creates its first model, under this
  // name.
  ui::msgBox("Inserito Documento: " + kModelloNonDefinito, ui::vbInformation);
  caricaTipiDocumento();
  // The new type is listed but not selected; it must be clicked before its models appear.
  forms::svuotaGriglia(flxDocumento_);
  pulisciCampiTipoDoc();
  pulisciCampiDoc();
}

void TabDocContratto::SSC_InseriModifiDoc_Click() {
  if (txtCodTipoDoc_->text().isEmpty()) {
    ui::msgBox("Non hai selezionato nessun Tipo di Documento!", ui::vbExclamation);
    return;
  }
  if (text::trim(txtDescrDoc_->text()).isEmpty()) {
    ui::msgBox("Manca la descrizione del Documento", ui::vbExclamation);
    return;
  }
  if (txtNomefile_->text().isEmpty()) {
    ui::msgBox("Non hai impostato il percorso del Documento selezionato", ui::vbExclamation);
    // For a new model this is the way to the path frame, since `SSC_Path_Click` wants a model that
    // already has a key. Nothing is stored yet: once a file is picked, the button has to be
    // pressed again.
    fraPath_->show();
    return;
  }
  if (!flagModificaDoc) {
    inserisciDoc(true);
    return;
  }
  const qint64 key = static_cast<qint64>(text::val(txtCodDoc_->text()));
  // Only the check above trims the description; it is stored as typed. The path is the text shown
  // in `lbPath_`.
  if (!modifica([&] { return key != 0 && modificaModello(key, txtDescrDoc_->text(), lbPath_->text()); })) return;
  // This leaves `txtCodTipoDoc_` alone, so the reload lists the models of the same type.
  pulisciCampiDoc();
  caricaModelliContratto();
  SSC_InseriModifiDoc_->setText(kInserimento);
  flagModificaDoc = false;
}

void TabDocContratto::inserisciDoc(bool /*conMessaggio*/) {
  std::optional<qint64> key;
  try {
    key = inserisciModello(static_cast<qint64>(text::val(txtCodTipoDoc_->text())), txtDescrDoc_->text(),
                           lbPath_->text());
  } catch (const db::Error& e) {
    ui::msgBox("errore n. " + QString::number(e.number()) + " " + e.description());
    return;
  }
  if (!key) {
    ui::msgBox("Tabella piena: non si possono inserire più di " + QString::number(kChiaveMassima) + " righe",
               ui::vbExclamation);
    return;
  }
  // The reload also brings `numDocumenti` up to date, which the deletion check needs after every
  // insert. The entry fields keep their text.
  caricaModelliContratto();
}

// ---- deleting a model ------------------------------------------------------------------------------

void TabDocContratto::flxDocumento_DblClick() {
  const int r = flxDocumento_->MouseRow();
  if (r >= 1) flxDocumento_->setRow(r);
  const qint64 tipo = static_cast<qint64>(text::val(txtCodTipoDoc_->text()));
  // The heading and a blank row both count as no model, so the check below receives the facts and
  // not the row itself.
  const bool conModello = r >= 1 && !flxDocumento_->TextMatrix(r, kMNr).isEmpty();
  // `numDocumenti` is the count of the last load and not a fresh query, so whatever adds or
  // removes a model must reload the list.
  switch (valutaCancellazione(shell::state().flagDorasquel == "S", tipo, conModello, numDocumenti)) {
    case Cancellabile::Nulla:
      return;
    case Cancellabile::TipoNonContratto:
      ui::msgBox("Cancellazione possibile solo per i documenti relativi al tipo di documento contratto",
                 ui::vbExclamation);
      return;
    case Cancellabile::UltimoContratto:
      ui::msgBox("Deve essere presente in archivio almeno un documento per la tipologia Contratto!\r\n"
                 "E' possibile solo modificare la descrizione del documento.",
                 ui::vbExclamation);
      return;
    case Cancellabile::Si:
      break;
  }
  if (ui::confermaCancellazioneVoce(flxDocumento_->TextMatrix(r, kMDescrizione),
                                    "il documento con codice " + flxDocumento_->TextMatrix(r, kMKey))) {
    try {
      // False means the model is still used by a mandate and was kept. The selection then stays as
      // it is.
      if (!cancellaModello(static_cast<qint64>(text::val(flxDocumento_->TextMatrix(r, kMKey))))) {
        ui::msgBox("Impossibile cancellare!\r\nDocumento collegato a uno o più Incarichi!", ui::vbExclamation);
        return;
      }
    } catch (const db::Error& e) {
      mostraErrore(e);
      return;
    }
    ui::msgBox("Record cancellato", ui::vbInformation);
  }
  // Reached after a deletion and also when the user declines the confirmation: in both cases the
  // fields are emptied and the list is read again.
  pulisciCampiDoc();
  caricaModelliContratto();
}

// ---- the path frame ----------------------------------------------------------------------------------

void TabDocContratto::SSC_Path_Click() {
  if (text::val(txtCodDoc_->text()) == 0) {
    ui::msgBox("Nessun Documento selezionato!", ui::vbExclamation);
    return;
  }
  fraPath_->show();
}

void TabDocContratto::File1_Click(const QString& nome) {
  txtNomefile_->setText(nome);
  state().nomeFileScelto = nome;
  // `filePath` joins with a forward slash: "C:/doc" and "a.doc" give "C:/doc/a.doc". Paths in the
  // table can therefore hold either separator. The choice is stored only by the store button.
  lbPath_->setText(QDir(liste_->cartella()).filePath(nome));
  fraPath_->hide();
}

void TabDocContratto::cmdNascondi_Click() { fraPath_->hide(); }

// ---- clearing and leaving ------------------------------------------------------------------------------

void TabDocContratto::pulisciCampiTipoDoc() {
  // Only the fields and the title are reset. The flag and the button text are left to the callers.
  txtCodTipoDoc_->clear();
  txtDescrTipoDoc_->clear();
  txtDescrTipoDoc_->setFocus();
  fraTipoDoc_->setTitle("Selezionare Tipo documento");
}

void TabDocContratto::pulisciCampiDoc() {
  txtCodDoc_->clear();
  txtDescrDoc_->clear();
  txtNomefile_->clear();
  fraDocumenti_->setTitle("Selezionare Documento");
  txtDescrDoc_->setFocus();
  lbPath_->clear();
}

void TabDocContratto::SSC_PulisciDoc_Click() {
  // Clearing the key and leaving change mode belong together: the next store then inserts a model
  // under the type still selected.
  pulisciCampiDoc();
  SSC_InseriModifiDoc_->setText(kInserimento);
  flagModificaDoc = false;
}

void TabDocContratto::SSC_PulisciTipoDoc_Click() {
  // With the type key empty, storing a model is refused until a type is clicked again.
  pulisciCampiTipoDoc();
  pulisciCampiDoc();
  SSC_InseriModifiTipoDoc_->setText(kInserimento);
  flagModificaTipoDoc = false;
  flagModificaDoc = false;
  SSC_InseriModifiDoc_->setText(kInserimento);
}

void TabDocContratto::cmannu_Click() {
  const QString chiamante = shell::state().formChiamante;
  // A missing caller is treated like the hub, which is shown before this window closes. For any
  // other caller the window just closes.
  if (chiamante == "TabelleGen" || chiamante.isEmpty()) forms::show("TabelleGen");
  close();
}

}  // namespace documents
