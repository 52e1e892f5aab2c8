/*
 * Runs the check of a mandate's mandatory contract documents: the upper grid lists the models, the
 * lower one the documents already compiled. A click on a model copies its key, type, title and, in
 * file mode, its path into fields; Cmalle_Click checks them, asks about a document that would be
 * replaced and calls ceralle, which gets the source file and archives it. Both lists are then read
 * again. caricaModelliObbligatori also sets flagCompleto, which the timer turns into the blinking
 * message. The mandate key in txtkeyInca_ drives all the loading and saving.
 */
#include "documents/forms/ContrattiCheck.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "documents/Archivio.h"
#include "documents/Contratti.h"
#include "documents/ContrattiPdf.h"
#include "documents/State.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Program.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace documents {
namespace {

// Column positions in the upper grid. They must match the headings in intestaGrigliaModelli and
// the cell order of the rows that modelliObbligatori returns, because flxDocumento_Click reads the
// key, type, title and path by these numbers.
enum ColonnaModello { kMNr = 0, kMTipo, kMKey, kMSeque, kMDescrizione, kMUnivoco, kMPath };

// Hidden fields carry keys and codes as text; the code that needs a number converts it at the
// moment of use.
QLineEdit* nascosta(QWidget* f, const char* nome) {
  auto* e = forms::make<QLineEdit>(f, nome);
  e->hide();
  return e;
}

// Chooses between the two ways to get a document: above 0 it is produced as a PDF, otherwise a
// model file is taken. It is read anew at each call.
bool pdf() { return shell::state().contrattiInPDF > 0; }

}  // namespace

ContrattiCheck::ContrattiCheck(QWidget* parent)
    : FinestraDocumenti({.intestazioneEstensione = "Estensione",
                         .larghezzaPercorso = 4200,
                         .aperturaConAvviso = false,
                         .scriveCandes = false},
                        parent) {
  setObjectName("ContrattiCheck");
  // While this window is open the other windows take no input, so the user cannot work on the
  // mandate's card behind it.
  setWindowModality(Qt::ApplicationModal);
  txtkeyInca_ = nascosta(this, "txtkeyInca");
  txtDataApertura_ = nascosta(this, "txtDataApertura");
  cnom_ = nascosta(this, "cnom");
  txtKeyDoc_ = nascosta(this, "txtKeyDoc");
  txtTipoDoc_ = nascosta(this, "txtTipoDoc");
  nomeap_ = nascosta(this, "nomeap");
  Cmalle_->setText("Ins. Documento");
  Cmmode_->hide();

  auto* colonna = new QVBoxLayout(this);
  auto* barra = new QMenuBar(this);
  barra->addAction("&Help")->setObjectName("help");
  colonna->setMenuBar(barra);

  fraTipoDoc_ = forms::make<QGroupBox>(this, "fraTipoDoc", "Tipo di Documento");
  auto* sopra = new QVBoxLayout(fraTipoDoc_);
  auto* Frame3 = forms::make<QGroupBox>(fraTipoDoc_, "Frame3", "Documenti contrattuali obbligatori");
  auto* filtro = new QHBoxLayout(Frame3);
  optFiltro_[0] = forms::make<QRadioButton>(Frame3, "optFiltro_0", "Non compilati");
  optFiltro_[1] = forms::make<QRadioButton>(Frame3, "optFiltro_1", "Tutti");
  filtro->addWidget(optFiltro_[0]);
  filtro->addWidget(optFiltro_[1]);
  auto* rigaFiltro = new QHBoxLayout;
  rigaFiltro->addWidget(Frame3);
  lbCheck_ = forms::make<QLabel>(fraTipoDoc_, "lbCheck");
  QFont grassetto = lbCheck_->font();
  grassetto.setBold(true);
  grassetto.setPointSizeF(13.5);
  lbCheck_->setFont(grassetto);
  // The indicator blinks by hiding: its place stays, so that the filter beside it and the list
  // below never move.
  QSizePolicy posto = lbCheck_->sizePolicy();
  posto.setRetainSizeWhenHidden(true);
  lbCheck_->setSizePolicy(posto);
  lbCheck_->setMinimumHeight(QFontMetrics(grassetto).height());
  rigaFiltro->addWidget(lbCheck_, 1);
  sopra->addLayout(rigaFiltro);
  flxDocumento_ = forms::make<grid::FlexGrid>(fraTipoDoc_, "flxDocumento");
  sopra->addWidget(flxDocumento_, 1);
  lbContDoc_ = forms::make<QLabel>(fraTipoDoc_, "lbContDoc");
  sopra->addWidget(lbContDoc_);
  colonna->addWidget(fraTipoDoc_, 1);

  auto* Frame1 = forms::make<QGroupBox>(this, "Frame1");
  auto* f1 = new QVBoxLayout(Frame1);
  auto* caselle = new QHBoxLayout;
  for (QCheckBox* c : {Check1_, Check2_, Check3_, Check4_}) caselle->addWidget(c);
  caselle->addStretch();
  f1->addLayout(caselle);
  auto* titolo = new QHBoxLayout;
  titolo->addWidget(new QLabel("Titolo ", Frame1));
  titolo->addWidget(desdocu_, 1);
  titolo->addWidget(Cmalle_);
  auto* rientra = forms::make<QPushButton>(Frame1, "SSCommand1", "Rientra");
  rientra->setToolTip("Torna al quadro principale");
  titolo->addWidget(rientra);
  f1->addLayout(titolo);
  auto* modello = new QHBoxLayout;
  modello->addWidget(new QLabel("Documento Modello selezionato", Frame1));
  propri_ = forms::make<QLabel>(Frame1, "propri");
  modello->addWidget(propri_, 1);
  f1->addLayout(modello);
  colonna->addWidget(Frame1);

  auto* Frame2 = forms::make<QGroupBox>(this, "Frame2");
  auto* f2 = new QVBoxLayout(Frame2);
  f2->addWidget(Grid3_, 1);
  lbContAllegati_ = forms::make<QLabel>(Frame2, "lbContAllegati");
  f2->addWidget(lbContAllegati_);
  colonna->addWidget(Frame2, 1);

  Timer1_ = new QTimer(this);
  Timer1_->setObjectName("Timer1");
  // The label changes between shown and hidden at each tick, so a full blink takes one second.
  Timer1_->setInterval(500);
  connect(Timer1_, &QTimer::timeout, this, &ContrattiCheck::Timer1_Timer);
  // clicked, unlike toggled, is not emitted by setChecked, so Form_Activate can reset the filter
  // without loading the models twice.
  connect(optFiltro_[0], &QRadioButton::clicked, this, &ContrattiCheck::optFiltro_Click);
  connect(optFiltro_[1], &QRadioButton::clicked, this, &ContrattiCheck::optFiltro_Click);
  connect(flxDocumento_, &grid::FlexGrid::Click, this, &ContrattiCheck::flxDocumento_Click);
  connect(rientra, &QPushButton::clicked, this, &ContrattiCheck::SSCommand1_Click);
  connect(barra->actions().front(), &QAction::triggered, this, [] { shell::apriHelp(); });

  // Load
  resize(1100, 750);
  if (shell::state().schermoPiccolo == 0) forms::sizeToWorkArea(this, 80, true);
  gri3();
  svuotaGrigliaDocumenti();
  intestaGrigliaModelli();
  forms::svuotaGriglia(flxDocumento_);
  // The timer starts before the models are read, so the flag needs a value: until a load says
  // otherwise the mandate counts as incomplete.
  flagCompleto = 0;
  // In PDF mode the label keeps this fixed text; in file mode it starts empty and later holds the
  // path of the chosen model.
  propri_->setText(pdf() ? kStampaPdf : QString());
  lbCheck_->hide();
  Timer1_->start();
  forms::onShown(this, [this] { Form_Activate(); });
  forms::onActivated(this, [this] { Form_Activate(); });
  forms::exitThrough(this, [this] { SSCommand1_Click(); });
}

qint64 ContrattiCheck::chiaveIncarico() const { return static_cast<qint64>(text::val(txtkeyInca_->text())); }

void ContrattiCheck::intestaGrigliaModelli() {
  // The width of 1 keeps the technical columns out of sight while their cells can still be read on
  // a click. The path joins them in PDF mode, where no model file is picked.
  flxDocumento_->setHeadings({{"Nr.", 500},
                              {"tipodocumento", 1},
                              {"key", 1},
                              {"Sequ.", 1},
                              {"Descrizione", 3500},
                              {"Univoco", 1},
                              {"Path completa", pdf() ? 1 : 8500}});
}

// The filter is set before the models are loaded, because the loader reads it: each activation
// therefore returns to "Non compilati", even if "Tutti" was chosen before. The owner code is
// derived from the mandate key here, for the base class to get through codiceProprietario.
void ContrattiCheck::Form_Activate() {
  setWindowTitle(forms::caption(forms::kNoveSpazi, "Inserimento e modifica Documenti contrattuali obbligatori"));
  azzeraModifica();
  optFiltro_[0]->setChecked(true);
  caricaModelliObbligatori();
  caricaDocumentiCompilati();
  cnom_->setText(codiceIncarico(chiaveIncarico()));
}

void ContrattiCheck::optFiltro_Click() { caricaModelliObbligatori(); }

void ContrattiCheck::caricaModelliObbligatori() {
  // Read once, so that the query and the wording of the count agree.
  const bool tutti = optFiltro_[1]->isChecked();
  ModelliIncarico m;
  try {
    m = modelliObbligatori(chiaveIncarico(), tutti);
  } catch (const db::Error& e) {
    forms::svuotaGriglia(flxDocumento_);
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  // The count is taken before the rows are moved into the grid, since the vector can no longer be
  // relied on afterwards.
  const int n = static_cast<int>(m.righe.size());
  if (n == 0) {
    forms::svuotaGriglia(flxDocumento_);
  } else {
    flxDocumento_->fill(std::move(m.righe));
    // Row 0 holds the headings, so row 1 is the first model; it exists only in this branch, where
    // at least one row was filled.
    flxDocumento_->setRow(1);
    flxDocumento_->setTopRow(1);
  }
  lbContDoc_->setText((tutti ? "Documenti trovati nr. " : "Documenti da compilare nr. ") + QString::number(n));
  // Completeness comes from the query's own answer, not from the number of rows: with "Tutti" the
  // list can be full although nothing is left to compile.
  flagCompleto = m.completo ? 1 : 0;
}

void ContrattiCheck::caricaDocumentiCompilati() {
  std::vector<Documento> documenti;
  try {
    documenti = documentiContratto(chiaveIncarico(), kMaxContratti);
  } catch (const db::Error& e) {
    svuotaGrigliaDocumenti();
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  // A list longer than the limit is the sign that there are more documents than the grid takes. It
  // is cut before the rows are built, so the count shown below the grid is that of the listed
  // documents, not of those found.
  const bool troppi = static_cast<int>(documenti.size()) > kMaxContratti;
  if (troppi) documenti.resize(kMaxContratti);
  QStringList dateInvalide;
  const int n = static_cast<int>(documenti.size());
  riempiGriglia(righeDocumenti(documenti, dateInvalide));
  mostraDateInvalide(dateInvalide);
  if (troppi) ui::msgBox("Caricato il max consentito dalla griglia");
  lbContAllegati_->setText("Documenti compilati nr. " + QString::number(n));
}

void ContrattiCheck::flxDocumento_Click() {
  const int r = flxDocumento_->Row(), c = flxDocumento_->Col();
  // Clicks on the heading row, on an empty cell or on a row without a number leave the current
  // choice as it is. The row test comes first because the heading cells hold text and would pass
  // the other two.
  if (r < 1 || flxDocumento_->TextMatrix(r, c).isEmpty() || flxDocumento_->TextMatrix(r, kMNr).isEmpty()) return;
  txtKeyDoc_->setText(flxDocumento_->TextMatrix(r, kMKey));
  txtTipoDoc_->setText(flxDocumento_->TextMatrix(r, kMTipo));
  desdocu_->setText(flxDocumento_->TextMatrix(r, kMDescrizione));
  // In file mode this label is also data: ceralle takes the source path from it.
  if (!pdf()) propri_->setText(flxDocumento_->TextMatrix(r, kMPath));
}

// Text and colour are set again at each tick, so a change of flagCompleto shows within half a
// second without the loaders touching the label.
void ContrattiCheck::Timer1_Timer() {
  if (flagCompleto == 1) {
    lbCheck_->setText("Tutti i documenti obbligatori sono compilati!");
    lbCheck_->setStyleSheet("color: rgb(0, 192, 0);");
  } else {
    lbCheck_->setText("Alcuni documenti obbligatori non sono compilati!");
    lbCheck_->setStyleSheet("color: rgb(255, 0, 0);");
  }
  lbCheck_->setVisible(!lbCheck_->isVisible());
}

void ContrattiCheck::SSCommand1_Click() { close(); }

QString ContrattiCheck::codiceProprietario() const { return cnom_->text(); }

void ContrattiCheck::clickColonna(int /*riga*/, int /*colonna*/) { apridoc(); }

// Forgets the chosen model so that a second press of the button is refused until a row is clicked
// again. propri_ is left alone: in file mode the next chosen row overwrites it.
void ContrattiCheck::pulisciModelloScelto() {
  txtKeyDoc_->clear();
  txtTipoDoc_->clear();
  desdocu_->clear();
}

void ContrattiCheck::Cmalle_Click() {
  const qint64 modello = static_cast<qint64>(text::val(txtKeyDoc_->text()));
  if (modello == 0 || text::val(txtTipoDoc_->text()) == 0) {
    ui::msgBox("Nessun Tipo documento selezionato!", ui::vbInformation);
    return;
  }
  // Emptied before the lookup, so that a number left from an earlier run cannot mark the wrong
  // document as replaced. It is filled only after the user has agreed, and empty means that
  // nothing is replaced.
  prodocDocModello_.clear();
  std::optional<Documento> esistente;
  try {
    esistente = documentoModello(modello, chiaveIncarico());
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  if (esistente) {
    // Locked is what the archive records (blocco), not what the file system shows.
    if (esistente->bloccato()) {
      ui::msgBox("Il documento chiamato: " + esistente->desdoc + " è bloccato\r\nE' necessario prima sbloccarlo",
                 ui::vbInformation);
      return;
    }
    // "No" is the default button, so a hasty Enter keeps the existing document.
    if (ui::msgBox("Esiste già un documento chiamato: " + esistente->desdoc +
                       "\r\nSe si prosegue il nuovo documento sostituirà il vecchio!\r\nVuoi continuare?",
                   ui::vbYesNo | ui::vbDefaultButton2) != ui::vbYes)
      return;
    prodocDocModello_ = esistente->prodoc;
  }
  ceralle();
  prodocDocModello_.clear();
  pulisciModelloScelto();
  // ceralle reports nothing back, so both lists are read again even after it stopped early; the
  // completeness flag is renewed along with them.
  caricaModelliObbligatori();
  caricaDocumentiCompilati();
}

// Gets the source file, archives it under the mandate and opens the archived copy. It relies on
// Cmalle_Click for a chosen model and for prodocDocModello_, and each failure ends it after a
// message or with nothing archived.
void ContrattiCheck::ceralle() {
  if (text::trim(desdocu_->text()).isEmpty() &&
      ui::msgBox("Non hai immesso il titolo sintetico del documento\rSarà utilizzato il nome del documento originale ",
                 ui::vbYesNo | ui::vbDefaultButton2) != ui::vbYes) {
    desdocu_->setFocus();
    return;
  }
  const qint64 modello = static_cast<qint64>(text::val(txtKeyDoc_->text()));
  QString sorgente;
  bool temporaneo = false;
  if (pdf()) {
    EsitoPdf p;
    {
      // The inner block ends the guard before the message box below appears, so the wait cursor
      // does not stay on while the user has to answer.
      ui::HourglassGuard clessidra;
      p = produceContractPdf(modello, chiaveIncarico());
    }
    if (!p.messaggio.isEmpty()) ui::msgBox(p.messaggio, p.informazione ? ui::vbInformation : ui::vbOKOnly);
    sorgente = p.percorso;
    temporaneo = true;
  } else {
    if (text::trim(propri_->text()).isEmpty()) {
      shell::state().formChiamante = "contratticheck";
      // Cleared first, so that a path left from an earlier choice is not taken for a new one: if
      // it is still empty after the picker has closed, nothing was chosen and the work stops.
      state().percorsoScelto.clear();
      QWidget* picker = forms::load("Altralle");
      if (!picker) return;
      forms::setControlText(picker, "Prove", "D");
      forms::showModal("Altralle");
      if (state().percorsoScelto.isEmpty()) return;
    }
    sorgente = text::trim(propri_->text());
  }
  state().percorsoScelto = sorgente;
  // No path means nothing was produced or chosen. There is no temporary file to remove yet, so
  // leaving here is enough.
  if (sorgente.isEmpty()) return;
  // The produced PDF goes whatever the outcome.
  const auto togliTemporaneo = [&] {
    // Only a produced PDF is removed; a model file belongs to the user and stays. Nothing calls
    // this automatically: a new return added below must call it first, as the present ones do.
    if (temporaneo) QFile::remove(sorgente);
  };
  // A folder fails this test as well as a missing file.
  if (!QFileInfo(sorgente).isFile()) {
    ui::msgBox("File \"" + sorgente + "\" non trovato!\r\nMemorizzazione non possibile!");
    togliTemporaneo();
    return;
  }
  EsitoContratto esito;
  try {
    esito = archiviaContratto({.keyIncarico = chiaveIncarico(),
                               .keyModello = modello,
                               .titolo = desdocu_->text(),
                               .sorgente = sorgente,
                               .oggi = shell::oggi(),
                               .sostituito = prodocDocModello_});
  } catch (const db::Error& e) {
    togliTemporaneo();
    // A refused value carries its own explanation and is shown as it is; other database errors get
    // the general saving text.
    ui::msgBox(e.isRefusedValue() ? e.description() : db::saveErrorText(e));
    return;
  }
  // Archiving has finished with the source by now, and what is opened below is the archived path,
  // not the temporary one.
  togliTemporaneo();
  if (esito.archiviazione.stato != EsitoArchiviazione::Archiviato) {
    ui::msgBox(messaggioArchiviazione(esito.archiviazione, sorgente), ui::vbExclamation);
    return;
  }
  apriOppureSpiega(esito.archiviazione.percorso);
  desdocu_->clear();
  gri3();
}

// Deletes the document in the selected row after one confirmation, and after a second one when the
// deletion would take the mandate back to "Precontratto".
void ContrattiCheck::cancedoc() {
  const int r = Grid3_->Row();
  if (!confermaCancellazione(r)) return;
  const QString titolo = Grid3_->TextMatrix(r, kDescrizione);
  const QString cnom = Grid3_->TextMatrix(r, kCodNome), prodoc = Grid3_->TextMatrix(r, kProgr);
  const QString exten = Grid3_->TextMatrix(r, kEsten);
  EsitoCancellazione e;
  try {
    // The same answer decides whether to ask and is passed on to cancellaContratto, so the change
    // of state carried out is the one the user was told about.
    const bool declassa = rimozioneDeclassa(chiaveIncarico(), cnom, prodoc);
    if (declassa &&
        ui::msgBox("Tutti i documenti per questo incarico sono stati già compilati!\r\nSe cancelli \"" + titolo +
                       "\"  lo stato dell'Incarico ritornerà a \"Precontratto\"\r\nSei sicuro di voler proseguire?",
                   ui::vbYesNo | ui::vbDefaultButton2) != ui::vbYes)
      return;
    candoc_->setText(percorsoRiga(r));
    e = cancellaContratto(chiaveIncarico(), cnom, prodoc, exten, declassa, shell::oggi());
  } catch (const db::Error& err) {
    ui::msgBox(db::saveErrorText(err));
    return;
  }
  // The message and the outcome are separate: a text is shown whenever there is one, but only
  // riuscita decides whether the row is marked.
  if (!e.messaggio.isEmpty()) ui::msgBox(e.messaggio);
  if (!e.riuscita) return;
  segnaEliminato(r);
  // The lower grid is not read again, its row is just marked. The models are, because the one
  // whose document has gone may count as not compiled again.
  caricaModelliObbligatori();
}

}  // namespace documents
