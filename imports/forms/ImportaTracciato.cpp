/*
 * Turns a statement file into three grids (movements, products, and titles still to be identified)
 * and stores the movements the user has not excluded. A verification first saves the
 * identifications made since the previous one, then reads the file, looks for the portfolio by NDG
 * and fills the grids. The store reads its data back from those grids and from hidden line edits
 * that act as variables. Dialogs opened from here return their choice through shell::state(). The
 * object name given to the constructor decides between two variants of the window, one with the
 * GPM commands and one with a portfolio search.
 */
#include "imports/forms/ImportaTracciato.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/Riferimenti.h"
#include "imports/Gpm.h"
#include "imports/Memorizzazione.h"
#include "imports/Portafoglio.h"
#include "platform/db/Db.h"
#include "platform/db/Messaggi.h"
#include "platform/files/Files.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/RigheGriglia.h"
#include "platform/process/Process.h"
#include "platform/text/FileTesto.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Cartelle.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"
#include "shell/Program.h"
#include "shell/State.h"

namespace imports {
namespace {

const char* const kNonApro = "Spiacente non riesco ad aprire il file";

const QString kImporta = "ImportaAltri";
const QString kVirgolette = "\"";

QString tra(const QString& s) { return kVirgolette + s + kVirgolette; }

// Lets pending repaints and timers through but leaves user input waiting, so no click can start a
// command between two steps of a method.
void lasciaCorrereEventi() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// Rows sorted on their title column, as text with case, keeping the reading order of equal
// titles, and numbered from 1.
std::vector<QStringList> ordinate(std::vector<QStringList> righe, int colonna) {
  // The comparison follows character codes, so "Zeta" comes before "alfa".
  std::stable_sort(righe.begin(), righe.end(),
                   [colonna](const QStringList& a, const QStringList& b) { return a.at(colonna) < b.at(colonna); });
  // Numbered after the sort: column 0 is the place on screen, not the order of reading, which
  // movements keep in their sort column.
  for (size_t i = 0; i < righe.size(); ++i) righe[i][0] = QString::number(i + 1);
  return righe;
}

// Leaves the heading and one blank row rather than no rows at all. Code that reads the grids must
// therefore tell a blank first row from real data, as haRighe does.
void svuota(grid::FlexGrid* g) {
  g->setRows(2);
  for (int c = 0; c < g->Cols(); ++c) g->setTextMatrix(1, c, QString());
  g->setRedraw(true);
}

void riempi(grid::FlexGrid* g, std::vector<QStringList> righe) {
  // An empty list goes through svuota, so that the rows of an earlier reading do not stay on
  // screen.
  if (righe.empty()) return svuota(g);
  g->fill(std::move(righe));
}

// A grid with its heading row and its fixed first column ("Nr."), the widths in twips (1 hides).
grid::FlexGrid* griglia(QWidget* parent, const char* nome, const std::vector<std::pair<QString, int>>& titoli) {
  auto* g = forms::make<grid::FlexGrid>(parent, nome);
  g->setFixedRows(1);
  g->setFixedCols(1);
  g->setHeadings(titoli);
  return g;
}

// Looks at column 1 of the first data row, so it suits a grid where that column is filled on real
// rows, such as the title in gridIncerti.
bool haRighe(const grid::FlexGrid* g) { return g->Rows() >= 2 && !g->TextMatrix(1, 1).isEmpty(); }

// Where a user finds how to write the statement file: the description installed beside the
// program.
QString formato() { return descrizioneFormato(kFileTracciato, kFileFormato, "un esempio completo"); }

}  // namespace

// The name is compared without regard to case, and altri_ is fixed before the widgets are built
// because the branches below depend on it. With altri_ the window gets the GPM frame, otherwise
// the portfolio search and the document box.
ImportaTracciato::ImportaTracciato(const QString& nome, QWidget* parent)
    : QWidget(parent), altri_(nome.compare("importaAltri", Qt::CaseInsensitive) == 0) {
  setObjectName(nome);
  auto* principale = new QVBoxLayout(this);

  // The command bar.
  auto* barra = new QHBoxLayout;
  SSC_Nuovo_ = forms::make<QPushButton>(this, "SSC_Nuovo", "Nuovo doc.");
  SSC_Verifica_ = forms::make<QPushButton>(this, "SSC_Verifica", "Verifica dati");
  SSC_Memorizza_ = forms::make<QPushButton>(this, "SSC_Memorizza", "Memorizza mov.");
  SSC_ApriDoc_ = forms::make<QPushButton>(this, "SSC_ApriDoc", "Apri doc.");
  SS_Rientro_ = forms::make<QPushButton>(this, "SS_Rientro", "Rientra");
  SS_Rientro_->setToolTip("Rientra alla finestra precedente");
  Command1_ = forms::make<QPushButton>(this, "Command1", "-");
  for (QPushButton* b : {SSC_Nuovo_, SSC_Verifica_, SSC_ApriDoc_}) b->setToolTip(formato());
  for (QPushButton* b : {SSC_Nuovo_, SSC_Verifica_, SSC_Memorizza_, SSC_ApriDoc_, SS_Rientro_}) barra->addWidget(b);
  barra->addStretch();
  barra->addWidget(Command1_);
  principale->addLayout(barra);

  // The hidden fields of the statement's header and of the identification.
  auto nascosto = [this](const char* n) {
    // A line edit that is not shown serves as a variable: one method leaves a value in it for a
    // later one, as happens with txtCodPort_ between the search by NDG and the store.
    auto* e = forms::make<QLineEdit>(this, n);
    e->setVisible(false);
    return e;
  };
  txtNDG_ = nascosto("txtNDG");
  txtTitoloPort_ = nascosto("txtTitoloPort");
  txtCodPort_ = nascosto("txtCodPort");
  txtProfilo_ = nascosto("txtProfilo");
  txtDataPrimoMovRiga_ = nascosto("txtDataPrimoMovRiga");
  txtNumRigaClick_ = nascosto("txtNumRigaClick");
  txtKeyProdIncerti_ = nascosto("txtKeyProdIncerti");
  txtValutaDBBrixo_ = nascosto("txtValutaDBBrixo");

  // codPorta_ and txtPortafoglio_ are made in this branch alone, so the slots that use them
  // directly are connected here too.
  if (!altri_) {
    auto* porta = new QHBoxLayout;
    codPorta_ = nascosto("codPorta");
    porta->addWidget(forms::make<QLabel>(this, "lbPortafoglio", "Portafoglio"));
    txtPortafoglio_ = forms::make<QLineEdit>(this, "txtPortafoglio");
    porta->addWidget(txtPortafoglio_);
    auto* r = forms::make<QPushButton>(this, "cmdRicercaPort", "R");
    r->setToolTip("Avvia Ricerca");
    auto* p = forms::make<QPushButton>(this, "cmdPulisciPort", "P");
    p->setToolTip("Pulisci il criterio per la ricerca");
    porta->addWidget(r);
    porta->addWidget(p);
    auto* doc = forms::make<QGroupBox>(this, "fraDocumento", "Documento da importare");
    auto* ld = new QHBoxLayout(doc);
    ld->addWidget(forms::make<QLabel>(doc, "propri"));
    auto* carica = forms::make<QPushButton>(doc, "SSC_CreaPathDocumento", "Carica...");
    auto* pulisci = forms::make<QPushButton>(doc, "SSC_PulisciPathDocumento", "Pulisci");
    ld->addWidget(carica);
    ld->addWidget(pulisci);
    porta->addWidget(doc);
    principale->addLayout(porta);
    connect(r, &QPushButton::clicked, this, &ImportaTracciato::cmdRicercaPort_Click);
    connect(p, &QPushButton::clicked, this, &ImportaTracciato::cmdPulisciPort_Click);
    connect(carica, &QPushButton::clicked, this, &ImportaTracciato::SSC_CreaPathDocumento_Click);
    connect(pulisci, &QPushButton::clicked, this, &ImportaTracciato::SSC_PulisciPathDocumento_Click);
  }

  // The labels the window writes never widen their place: the frames around them keep their
  // places whatever they show (a long title is cut, whole in its tool tip).
  lbInfo_ = forms::makeTextField(this, "lbInfo");
  lbInfoPortDbBrixo_ = forms::makeTextField(this, "lbInfoPortDbBrixo");
  lbCont_ = forms::makeProgressLabel(this, "lbCont", "Prodotti da importare nr: 0000 per 00000 movimenti");
  principale->addWidget(lbInfo_);
  principale->addWidget(lbInfoPortDbBrixo_);

  // The options of the store.
  auto* opzioni = new QHBoxLayout;
  auto* fraCanc = forms::make<QGroupBox>(this, "fraCancellazione", "Opzioni di cancellazione movimenti preesistenti in DBBrixo");
  auto* lc = new QHBoxLayout(fraCanc);
  // Both buttons have fraCanc as parent, which is what makes Qt treat them as alternatives. The
  // second is checked at the end of the constructor, so cancellaTutti is false unless the user
  // asks for it.
  optTutti_ = forms::make<QRadioButton>(fraCanc, "optCancellaTuttiMov_0", "TUTTI");
  optProdotti_ = forms::make<QRadioButton>(fraCanc, "optCancellaTuttiMov_1", "Solo i Prodotti da Importare");
  lc->addWidget(optTutti_);
  lc->addWidget(optProdotti_);
  auto* fraDate = forms::make<QGroupBox>(this, "fraDateMov");
  auto* ldt = new QHBoxLayout(fraDate);
  dtpDataDA_ = forms::makeDateBox(fraDate, "dtpDataDA");
  dtpDataA_ = forms::makeDateBox(fraDate, "dtpDataA");
  ldt->addWidget(new QLabel("da", fraDate));
  ldt->addWidget(dtpDataDA_);
  ldt->addWidget(new QLabel("a", fraDate));
  ldt->addWidget(dtpDataA_);
  chkMemorizzValUnit_ = forms::make<QCheckBox>(this, "chkMemorizzValUnit", "Memorizza Valori Unitari");
  chkEscludiTutti_ = forms::make<QCheckBox>(this, "chkEscludiTutti", "Escludi tutti");
  opzioni->addWidget(fraCanc);
  opzioni->addWidget(fraDate);
  opzioni->addWidget(chkMemorizzValUnit_);
  opzioni->addWidget(chkEscludiTutti_);
  principale->addLayout(opzioni);

  // The grids.
  gridImportaMov_ = griglia(this, "gridImportaMov", {{"Nr.", 500}, {"keyProd", 1}, {"Isin", 1200}, {"Denominazione", 3500},
                                {"Data Ope.", 1300}, {"Tipo Mov.", 3600}, {"Imp. Lordo", 1200}, {"Spese", 1200},
                                {"Imp. Netto", 1200}, {"Quote", 1200}, {"Val.Unit.EUR", 1200}, {"Cambio", 1200},
                                {"Val.Unit.Orig.", 1500}, {"Valuta", 800}, {"Escl", 1}, {"Sort", 1}});
  // Column order has to match the cells of testiProdotto and the indexes under prod, as the rows
  // are filled by position. keyProd is hidden by its width of 1.
  gridImportaProd_ = griglia(this, "gridImportaProd", {{"Nr.", 500}, {"Sel.", 320}, {"Denominazione", 4500}, {"Isin", 1200},
                                 {"Valuta", 550}, {"keyProd", 1}});
  fraIncerti_ = forms::make<QGroupBox>(this, "fraIncerti");
  auto* li = new QVBoxLayout(fraIncerti_);
  gridIncerti_ = griglia(fraIncerti_, "gridIncerti", {{"Nr.", 500}, {"Denominazione", 4500}, {"ISIN", 1200}, {"Valuta", 550},
                             {"Valuta DB", 800}, {"Denomin. DB", 4500}, {"keyProd", 1000}});
  li->addWidget(gridIncerti_);

  // The identification frame.
  auto* fraId = forms::make<QGroupBox>(fraIncerti_, "fraIdentifica");
  auto* lid = new QGridLayout(fraId);
  lbDenominazioneIncerto_ = forms::makeTextField(fraId, "lbDenominazioneIncerto");
  lbValutaIncerto_ = forms::makeTextField(fraId, "lbValutaIncerto");
  txtIsinIncerto_ = forms::make<QLineEdit>(fraId, "txtIsinIncerto");
  // No code longer than twelve characters can be entered, so the length cases of
  // cmdRicercaIsinDbBrixo_Click can end at exactly twelve.
  txtIsinIncerto_->setMaxLength(12);
  txtIsinIncerto_->setMinimumWidth(txtIsinIncerto_->fontMetrics().horizontalAdvance("IT0000000000W") + 12);
  lbDenominazioneDBBrixo_ = forms::makeTextField(fraId, "lbDenominazioneDBBrixo");
  lid->addWidget(new QLabel("Titolo", fraId), 0, 0);
  lid->addWidget(lbDenominazioneIncerto_, 0, 1);
  lid->addWidget(new QLabel("Valuta", fraId), 0, 2);
  lid->addWidget(lbValutaIncerto_, 0, 3);
  lid->addWidget(new QLabel("Isin", fraId), 1, 0);
  lid->addWidget(txtIsinIncerto_, 1, 1);
  lid->addWidget(new QLabel("Titolo Brixo", fraId), 2, 0);
  lid->addWidget(lbDenominazioneDBBrixo_, 2, 1, 1, 3);
  cmdRicercaTitoloDbBrixo_ = forms::make<QPushButton>(fraId, "cmdRicercaTitoloDbBrixo", "Ricerca per Titolo");
  cmdRicercaTitoloDbBrixo_->setToolTip("Ricerca Denominazioni simili");
  cmdRicercaIsinDbBrixo_ = forms::make<QPushButton>(fraId, "cmdRicercaIsinDbBrixo", "Ricerca per ISIN");
  cmdRicercaIsinDbBrixo_->setToolTip("Ricerca ISIN inserito");
  cmdCopiaMem_ = forms::make<QPushButton>(fraId, "cmdCopiaMem", "M");
  cmdCopiaMem_->setToolTip("Copia in memoria il codice ISIN");
  cmdGestPatrimoniale_ = forms::make<QPushButton>(fraId, "cmdGestPatrimoniale", "GPM");
  cmdGestPatrimoniale_->setToolTip("Segna il prodotto selezionato come Gestione Patrimoniale");
  lid->addWidget(cmdRicercaIsinDbBrixo_, 1, 2);
  lid->addWidget(cmdRicercaTitoloDbBrixo_, 1, 3);
  lid->addWidget(cmdCopiaMem_, 0, 4);
  lid->addWidget(cmdGestPatrimoniale_, 1, 4);
  lid->setColumnStretch(1, 3);
  lid->setColumnStretch(3, 1);
  li->addWidget(fraId);

  // The products and the titles to identify share their row two to three, whatever they show.
  auto* griglie = new QGridLayout;
  griglie->addWidget(gridImportaProd_, 0, 0);
  griglie->addWidget(fraIncerti_, 0, 1);
  griglie->addWidget(gridImportaMov_, 1, 0, 1, 2);
  griglie->setColumnStretch(0, 2);
  griglie->setColumnStretch(1, 3);
  principale->addLayout(griglie, 1);
  // The label's parent goes into the layout, since adding the label itself would move it out of
  // the widget that holds it.
  principale->addWidget(lbCont_->parentWidget());

  // The GPM label and store button are built in this variant alone, while cmdGestPatrimoniale_
  // exists in both. That is why cmdGestPatrimoniale_Click and azzeraImportazione test the pointers
  // before using them.
  if (altri_) {
    auto* gpm = forms::make<QGroupBox>(this, "fraGestPatrimoniale", "Gestione Patrimoniale");
    auto* lg = new QHBoxLayout(gpm);
    auto* pulisci = forms::make<QPushButton>(gpm, "cmdPulisciGestPatrimoniale", "P");
    lg->addWidget(pulisci);
    lbDenominazioneGPM_ = forms::makeTextField(gpm, "lbDenominazioneGPM");
    lg->addWidget(lbDenominazioneGPM_, 1);
    SSC_MemorizzaGPM_ = forms::make<QPushButton>(gpm, "SSC_MemorizzaGPM", "Memorizza GPM");
    lg->addWidget(SSC_MemorizzaGPM_);
    principale->addWidget(gpm);
    connect(pulisci, &QPushButton::clicked, this, &ImportaTracciato::cmdPulisciGestPatrimoniale_Click);
    connect(SSC_MemorizzaGPM_, &QPushButton::clicked, this, &ImportaTracciato::SSC_MemorizzaGPM_Click);
  }

  connect(SSC_Nuovo_, &QPushButton::clicked, this, &ImportaTracciato::SSC_Nuovo_Click);
  connect(SSC_Verifica_, &QPushButton::clicked, this, &ImportaTracciato::SSC_Verifica_Click);
  connect(SSC_Memorizza_, &QPushButton::clicked, this, &ImportaTracciato::SSC_Memorizza_Click);
  connect(SSC_ApriDoc_, &QPushButton::clicked, this, &ImportaTracciato::SSC_ApriDoc_Click);
  connect(SS_Rientro_, &QPushButton::clicked, this, &ImportaTracciato::SS_Rientro_Click);
  connect(Command1_, &QPushButton::clicked, this, &ImportaTracciato::Command1_Click);
  // clicked fires for the user's own clicks and not for setChecked, so code that changes the box
  // has to call chkEscludiTutti_Click itself, as azzeraImportazione does.
  connect(chkEscludiTutti_, &QCheckBox::clicked, this, &ImportaTracciato::chkEscludiTutti_Click);
  connect(gridImportaProd_, &grid::FlexGrid::Click, this, &ImportaTracciato::gridImportaProd_Click);
  connect(gridIncerti_, &grid::FlexGrid::Click, this, &ImportaTracciato::gridIncerti_Click);
  connect(cmdRicercaIsinDbBrixo_, &QPushButton::clicked, this, &ImportaTracciato::cmdRicercaIsinDbBrixo_Click);
  connect(cmdRicercaTitoloDbBrixo_, &QPushButton::clicked, this, &ImportaTracciato::cmdRicercaTitoloDbBrixo_Click);
  connect(cmdCopiaMem_, &QPushButton::clicked, this, &ImportaTracciato::cmdCopiaMem_Click);
  connect(cmdGestPatrimoniale_, &QPushButton::clicked, this, &ImportaTracciato::cmdGestPatrimoniale_Click);
  forms::onShown(this, [this] { Form_Activate(); });
  forms::onActivated(this, [this] { Form_Activate(); });
  forms::exitThrough(this, [this] { SS_Rientro_Click(); });

  // Loading.
  pulisciGriglie();
  // This blanks the caption of the frame with the titles to identify, so the caption for an idle
  // window has to be set after it.
  azzeraImportazione();
  lbInfo_->clear();
  lbInfoPortDbBrixo_->clear();
  numProdottiMemorizzati_ = 0;
  titoloIncerti("Nessun Prodotto da identificare");
  lbCont_->setText("Nessun Movimento da importare");
  SSC_Memorizza_->setEnabled(false);
  optProdotti_->setChecked(true);
  // Opened for the life of the window and closed again by the destructor; a change to one side
  // needs the same change to the other.
  shell::apriConverti();
  shell::apriCausali();
  // These three work on a title picked from the grid and stay off until the first verification.
  cmdCopiaMem_->setEnabled(false);
  cmdRicercaTitoloDbBrixo_->setEnabled(false);
  cmdRicercaIsinDbBrixo_->setEnabled(false);
}

ImportaTracciato::~ImportaTracciato() {
  shell::chiudiConverti();
  shell::chiudiCausali();
}

void ImportaTracciato::Form_Activate() {
  setWindowTitle(forms::caption(" -- ", "IMPORTAZIONE TRACCIATO"));
}

QString ImportaTracciato::fileTracciato() const {
  return QDir(shell::percorsoCartella(shell::Cartella::Temp)).filePath(kFileTracciato);
}

// An empty caption is a blank: a frame without caption would give its room to the list inside,
// which would move up and down as the caption comes and goes.
void ImportaTracciato::titoloIncerti(const QString& titolo) {
  fraIncerti_->setTitle(titolo.isEmpty() ? " " : titolo);
}

// righeFile_ is emptied together with the movements grid, because its entries are found through
// the sort values in that grid. Clearing one without the other would tie movements to the wrong
// lines of the file.
void ImportaTracciato::pulisciGriglie() {
  svuota(gridImportaMov_);
  svuota(gridIncerti_);
  svuota(gridImportaProd_);
  righeFile_.clear();
}

// Resets the fields and options of one import but leaves the grid rows in place:
// SSC_Verifica_Click still needs those of gridIncerti_ after this call.
void ImportaTracciato::azzeraImportazione() {
  verificaInterrotta_ = 0;
  titoloIncerti(QString());
  for (QLineEdit* e : {txtNDG_, txtTitoloPort_, txtCodPort_, txtKeyProdIncerti_, txtDataPrimoMovRiga_, txtProfilo_,
                       txtNumRigaClick_, txtIsinIncerto_, txtValutaDBBrixo_})
    e->clear();
  for (QLabel* l : {lbDenominazioneIncerto_, lbDenominazioneDBBrixo_, lbValutaIncerto_}) l->clear();
  // The state is read before the box is unchecked. If it was on, the handler then runs with the
  // box off and takes the exclusion marks away from products and movements.
  const bool escludiEra = chkEscludiTutti_->isChecked();
  chkEscludiTutti_->setChecked(false);
  if (escludiEra) chkEscludiTutti_Click();
  chkMemorizzValUnit_->setChecked(false);
  SSC_Memorizza_->setEnabled(false);
  if (SSC_MemorizzaGPM_) SSC_MemorizzaGPM_->setVisible(false);
}

// SSC_Memorizza_ is left out because its state depends on the result of a reading, not on whether
// a command is running.
void ImportaTracciato::impostaComandi(bool attivi) {
  for (QPushButton* b : {SSC_Nuovo_, SSC_Verifica_, SSC_ApriDoc_, SS_Rientro_}) b->setEnabled(attivi);
}

// ---- "Nuovo doc." and "Apri doc." -----------------------------------------------------------

void ImportaTracciato::SSC_Nuovo_Click() {
  // The window is cleared before the question is asked, so a "No" keeps the file but not what was
  // on screen.
  azzeraImportazione();
  pulisciGriglie();
  files::makePrivateFolder(shell::percorsoCartella(shell::Cartella::Temp));
  const QString file = fileTracciato();
  // A file of zero bytes is not worth a question. For the others "No" is the default button, so
  // Enter alone keeps the old statement.
  if (shell::esisteFile(file) && QFileInfo(file).size() > 0) {
    const QString domanda = "Attenzione! Il file di importazione " + tra(kFileTracciato) +
                            QString::fromUtf8(" generato precedentemente sarà cancellato!") + "\r\nVuoi proseguire?";
    if (ui::msgBox(domanda, ui::vbYesNo | ui::vbDefaultButton2) == ui::vbNo) return;
    QFile::remove(file);
  }
  files::createPrivateFile(file);  // the statement of a client: the owner's alone
  lbInfo_->setText("Nuovo documento: " + process::describeTarget(file));
  process::openDocumentOrSay(file, kNonApro, ui::vbInformation);
  SSC_Memorizza_->setEnabled(false);
}

void ImportaTracciato::SSC_ApriDoc_Click() {
  const QString file = fileTracciato();
  // Stops an existing but empty file. A missing one goes to openDocumentOrSay with the message to
  // show when the document does not open.
  if (shell::esisteFile(file) && QFileInfo(file).size() == 0) {
    ui::msgBox("Impossibile aprire un file vuoto.", ui::vbInformation);
    return;
  }
  process::openDocumentOrSay(file, kNonApro, ui::vbInformation);
}

void ImportaTracciato::SS_Rientro_Click() {
  if (forms::isRegistered("Ripristi")) forms::show("Ripristi");
  forms::unload(objectName());
}

void ImportaTracciato::Command1_Click() { showMinimized(); }

// ---- "Verifica dati" ------------------------------------------------------------------------

void ImportaTracciato::SSC_Verifica_Click() {
  lbInfo_->clear();
  lbInfoPortDbBrixo_->clear();
  azzeraImportazione();
  // Has to run before pulisciGriglie, since the identifications are held in the rows of
  // gridIncerti_. Once saved, they are in the conversion table by the time the file is read again.
  memorizzaProdottiIdentificati();
  pulisciGriglie();
  impostaComandi(false);
  leggiTracciato();
  impostaComandi(true);
  // Switched on however the reading ended; the two searches return at once while no title has been
  // picked.
  cmdCopiaMem_->setEnabled(true);
  cmdRicercaTitoloDbBrixo_->setEnabled(true);
  cmdRicercaIsinDbBrixo_->setEnabled(true);
}

void ImportaTracciato::leggiTracciato() {
  files::makePrivateFolder(shell::percorsoCartella(shell::Cartella::Temp));
  titoloIncerti("Prodotti da identificare nr: 0");
  const QString file = fileTracciato();
  if (!shell::esisteFile(file)) {
    ui::msgBox("Il file di importazione non esiste!\r\nSi prega di crearlo exnovo", ui::vbCritical);
    return;
  }
  QFile f(file);
  QStringList righe;
  if (f.open(QIODevice::ReadOnly)) {
    text::TestoIllegibile illeggibile;
    const std::optional<QStringList> lette = text::righeFileTesto(f.readAll(), &illeggibile);
    // Returning here leaves SSC_Memorizza_ disabled, as azzeraImportazione set it, so nothing can
    // be stored from a file that could not be decoded.
    if (!lette) {
      ui::msgBox(text::codificaIllegibile(kFileTracciato, illeggibile), ui::vbCritical);
      return;
    }
    righe = *lette;
  }

  // The counter is shown, and the window repainted, at the pace of window events.
  const auto contatore = [this](const Tracciato& t) {
    db::progressAtPace(
        [&] {
          lbCont_->setText("Prodotti da importare nr: " + QString::number(t.prodotti.size()) + " per " +
                           QString::number(t.movimenti.size()) + " movimenti");
        },
        QEventLoop::ExcludeUserInputEvents);
  };
  Tracciato t;
  // If the reading throws, the assignment does not happen and t stays as constructed, so the error
  // is reported over empty grids. Putting it in t.errore lets database errors and reading errors
  // share the one message further down.
  try {
    t = imports::leggiTracciato(righe, ricercheDatabase(), contatore);
  } catch (const db::Error& e) {
    t.errore = ErroreLettura{e.number(), 0, e.description()};
  }
  txtProfilo_->setText(t.profilo);
  txtDataPrimoMovRiga_->setText(t.dataPrimoMov);

  if (t.intestazione) {
    const Intestazione& i = *t.intestazione;
    txtNDG_->setText(i.ndg);
    txtTitoloPort_->setText(i.titolo);
    lbInfo_->setText("Portafoglio: " + tra(i.titolo) + " NGD: " + i.ndg + " -- Mov. da importare  dal " + i.periodoDa +
                     " al " + i.periodoA);
    // The statement's period fills the two date boxes. The store takes its range from the boxes,
    // so a date changed there by the user counts, not the one in the file.
    dtpDataDA_->setDate(i.da);
    dtpDataA_->setDate(i.a);
    cercaPortafoglioNDG();
    // A failed NDG query or a picker closed without a choice cancels the whole verification: the
    // fields are emptied and what was read is dropped before it gets to the grids.
    if (verificaInterrotta_ == 1) {
      lasciaCorrereEventi();
      azzeraImportazione();
      pulisciGriglie();
      return;
    }
    const qint64 codPort = static_cast<qint64>(text::val(txtCodPort_->text()));
    if (codPort > 0) {
      // Both texts stay at this value when the portfolio has no movements in the period, and also
      // when the query fails. They are information for the user, and the verification goes on
      // without them.
      QString dal = "Non presente", al = "Non presente";
      try {
        const auto righePeriodo = db::Connection(shell::cnDbBrixo)
                                      .query("SELECT min(datope) AS primo, max(datope) AS ultimo FROM ProdottiMovimenti "
                                             "WHERE codport = ? AND datope >= ? AND datope <= ?",
                                             {codPort, i.da, i.a});
        // min and max without grouping return one row even when nothing matches, with null in both
        // columns, so it is the null test that recognises an empty period. Both ends of the period
        // are included: a movement dated on its first day counts.
        if (!righePeriodo.empty() && !righePeriodo.front().isNull("primo")) {
          dal = text::displayFromIso(righePeriodo.front().text("primo"));
          al = text::displayFromIso(righePeriodo.front().text("ultimo"));
        }
      } catch (const db::Error&) {
      }
      lbInfoPortDbBrixo_->setText("In dbBrixo Portafoglio: " + tra(shell::titoloPortafoglio(codPort)) + " NGD: " +
                                  i.ndg + " -- Caricati movimenti dal " + dal + " al " + al);
    } else {
      lbInfoPortDbBrixo_->setText("Nessun Portafogli presente in archivio dbBrixo");
    }
  }
  // The grids are filled before the error is looked at, so the user sees whatever the reading
  // returned along with it. SSC_Memorizza_ stays off in that case.
  riempiGriglie(t);
  if (t.errore) {
    ui::msgBox("Errore n. " + QString::number(t.errore->numero) + " nell'importazione tracciato\r\n" +
               t.errore->descrizione);
    SSC_Memorizza_->setEnabled(false);
    return;
  }
  // With no products there is nothing to store, and the button stays off as azzeraImportazione
  // left it.
  if (!t.prodotti.empty()) SSC_Memorizza_->setEnabled(true);
}

void ImportaTracciato::riempiGriglie(const Tracciato& t) {
  std::vector<QStringList> mov, prod, inc;
  // Indexed by a movement's sort value, with one extra place so that values from 1 to the number
  // of movements fit: three movements give indexes 0 to 3. The assignment below does not check the
  // index, so sort must stay in that range. Places not filled hold 0.
  righeFile_.assign(t.movimenti.size() + 1, 0);
  for (const MovimentoLetto& m : t.movimenti) {
    mov.push_back(testiMovimento(m));
    righeFile_[static_cast<size_t>(m.sort)] = m.rigaFile;
  }
  for (const ProdottoLetto& p : t.prodotti) prod.push_back(testiProdotto(p));
  for (const TitoloIncerto& i : t.incerti) inc.push_back(testiIncerto(i));
  riempi(gridIncerti_, ordinate(std::move(inc), inc::kDenominazione));
  riempi(gridImportaProd_, ordinate(std::move(prod), prod::kDenominazione));
  riempi(gridImportaMov_, ordinate(std::move(mov), mov::kDenominazione));
  titoloIncerti("Prodotti da identificare nr: " + QString::number(t.incerti.size()));
  lbCont_->setText("Prodotti da importare nr: " + QString::number(t.prodotti.size()) + " per " +
                   QString::number(t.movimenti.size()) + " movimenti");
}

void ImportaTracciato::cercaPortafoglioNDG() {
  // With no live portfolio under the NDG txtCodPort_ stays empty and the verification goes on.
  // With one or more the user has to pick, even if there is a single match. A value of 1 here
  // tells leggiTracciato to give up.
  verificaInterrotta_ = 0;
  const QString ndg = txtNDG_->text();
  int n = 0;
  try {
    n = contaPortafogliNDG(ndg, kStatoInVita);
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    verificaInterrotta_ = 1;
    return;
  }
  if (n == 0) {
    ui::msgBox("Non esiste in archivio nessun Portafoglio " + tra("In Vita") + " con il codice NDG " + tra(ndg) +
                   QString::fromUtf8("\r\nNella memorizzazione dati sarà creato automaticamente."),
               ui::vbInformation);
    return;
  }
  ui::msgBox(QString::fromUtf8("Esiste uno o più Portafogli ") + tra("In Vita") + " con il codice NDG " + tra(ndg) +
                 "\r\nSi prega selezionare quello desiderato.",
             ui::vbInformation);
  // Emptied before the picker opens, so that a code left by an earlier choice is not taken for
  // this one.
  shell::state().codPortScelto.clear();
  QWidget* picker = forms::load("ListbanNDG");
  if (picker) {
    forms::setControlText(picker, "txtNDG", ndg);
    forms::setControlText(picker, "txtStatoPort", "1");
    forms::showModal("ListbanNDG");
  }
  lasciaCorrereEventi();
  if (shell::state().codPortScelto.isEmpty()) {
    ui::msgBox("Nessun Portafoglio selezionato!\r\nImpossibile continuare!", ui::vbInformation);
    verificaInterrotta_ = 1;
  }
  txtCodPort_->setText(shell::state().codPortScelto);
}

// ---- marks ------------------------------------------------------------------------------------

void ImportaTracciato::chkEscludiTutti_Click() {
  // The same mark, or a blank, goes to the product and the movement grids, so the two stay in
  // step. Row 0 is the heading and is skipped.
  const QString marca = chkEscludiTutti_->isChecked() ? QString(kEscluso) : QString();
  for (int r = 1; r < gridImportaProd_->Rows(); ++r) gridImportaProd_->setTextMatrix(r, prod::kSel, marca);
  for (int r = 1; r < gridImportaMov_->Rows(); ++r) gridImportaMov_->setTextMatrix(r, mov::kEscl, marca);
}

void ImportaTracciato::gridImportaProd_Click() {
  const int r = gridImportaProd_->MouseRow();
  // Clicks on the heading row or outside the "Sel." column change no mark.
  if (r < 1 || gridImportaProd_->MouseCol() != prod::kSel) return;
  gridImportaProd_->setRow(r);
  // The mark is read before it is flipped, and the same answer drives the movements: a marked
  // product is freed together with its movements, an unmarked one is excluded together with them.
  const bool toglie = escluso(gridImportaProd_->TextMatrix(r, prod::kSel));
  gridImportaProd_->setTextMatrix(r, prod::kSel, toglie ? QString() : QString(kEscluso));
  segnaEsclusioneMovimenti(gridImportaProd_->TextMatrix(r, prod::kDenominazione), toglie ? 1 : 0);
}

void ImportaTracciato::segnaEsclusioneMovimenti(const QString& titolo, int togli) {
  // Movements are tied to the product by title, without regard to case, so two products with the
  // same title share the marking of their movements. togli at 1 removes the mark; another value
  // sets it.
  for (int r = 1; r < gridImportaMov_->Rows(); ++r)
    if (gridImportaMov_->TextMatrix(r, mov::kDenominazione).compare(titolo, Qt::CaseInsensitive) == 0)
      gridImportaMov_->setTextMatrix(r, mov::kEscl, togli == 1 ? QString() : QString(kEscluso));
}

// ---- identification -------------------------------------------------------------------------

void ImportaTracciato::svuotaSceltaProdotto() {
  // These fields carry a choice back from the product dialogs. They are copied out before this
  // call, and a choice left in them would be taken as the answer to the next search.
  shell::ShellState& s = shell::state();
  s.codProdScelto.clear();
  s.descrProdScelto.clear();
  s.isinProdScelto.clear();
  s.valutaProdScelto.clear();
}

// Starts the identification of the clicked title. ListProdF is shown when its Listaban call
// reports matches; a product chosen there goes straight into the row. Without a choice the title
// is left in the frame below, ready for the searches by ISIN or by name.
void ImportaTracciato::gridIncerti_Click() {
  const int r = gridIncerti_->MouseRow();
  if (r < 1 || r >= gridIncerti_->Rows()) return;
  gridIncerti_->setRow(r);
  const QString titolo = text::trim(gridIncerti_->TextMatrix(r, inc::kDenominazione));
  if (titolo.isEmpty()) return;
  // Remembers the row for riportaIdentificazione, which may run much later, from one of the search
  // buttons.
  txtNumRigaClick_->setText(QString::number(r));
  shell::ShellState& s = shell::state();
  if (QWidget* sinonimi = forms::load("ListProdF")) {
    forms::setControlText(sinonimi, "txtTitoloF", titolo);
    forms::setControlText(sinonimi, "lbDenominazioneDBBrixo", "Prodotto selezionato: " + tra(titolo));
    forms::setControlText(sinonimi, "lbValuta", text::trim(gridIncerti_->TextMatrix(r, inc::kValuta)));
    bool trovati = false;
    try {
      trovati = forms::call(sinonimi, "Listaban").toBool();
    } catch (const db::Error& e) {
      ui::msgBox(db::saveErrorText(e));
    }
    // The dialog had to be loaded to run its search, so when nothing was found, or the search
    // failed, it is unloaded without having been shown.
    if (trovati) forms::showModal("ListProdF");
    else forms::unload("ListProdF");
  }
  if (!s.codProdScelto.isEmpty()) {
    const qint64 key = s.codProdScelto.toLongLong();
    // The chosen product is spread over the frame's fields because riportaIdentificazione takes
    // its values from them, not from the shared state.
    txtKeyProdIncerti_->setText(s.codProdScelto);
    lbDenominazioneIncerto_->setText(s.descrProdScelto);
    txtIsinIncerto_->setText(s.isinProdScelto);
    lbValutaIncerto_->setText(s.valutaProdScelto);
    lbDenominazioneDBBrixo_->setText(shell::descrProdotto(key));
    txtValutaDBBrixo_->setText(shell::valutaProdotto(key));
    svuotaSceltaProdotto();
    riportaIdentificazione();
  }
  // The frame goes back to the values of the row, title included. After a choice the ISIN cell
  // already holds the chosen code, so that is the one shown here.
  lbDenominazioneIncerto_->setText(text::trim(gridIncerti_->TextMatrix(r, inc::kDenominazione)));
  txtIsinIncerto_->setText(text::trim(gridIncerti_->TextMatrix(r, inc::kIsin)));
  lbValutaIncerto_->setText(text::trim(gridIncerti_->TextMatrix(r, inc::kValuta)));
}

void ImportaTracciato::riportaIdentificazione() {
  // The row is checked again because the field may be empty, which toInt reads as 0, and because
  // the grid may have fewer rows than at the time of the click.
  const int r = txtNumRigaClick_->text().toInt();
  if (r < 1 || r >= gridIncerti_->Rows()) return;
  gridIncerti_->setTextMatrix(r, inc::kIsin, txtIsinIncerto_->text());
  gridIncerti_->setTextMatrix(r, inc::kValutaDb, txtValutaDBBrixo_->text());
  gridIncerti_->setTextMatrix(r, inc::kDenominDb, lbDenominazioneDBBrixo_->text());
  gridIncerti_->setTextMatrix(r, inc::kKeyProd, txtKeyProdIncerti_->text());
  const QString db = txtValutaDBBrixo_->text();
  // A different currency is pointed out but does not undo the match, which is already in the row.
  // "eur" against "EUR" passes, "USD" against "EUR" gives the warning, and an empty database
  // currency gives none.
  if (!db.isEmpty() && db.compare(lbValutaIncerto_->text(), Qt::CaseInsensitive) != 0)
    ui::msgBox("Attenzione! La valuta del prodotto " + tra(lbDenominazioneDBBrixo_->text()) + " (" + db + ")\r\n" +
                   QString::fromUtf8("è differente dalla valuta del prodotto del tracciato ") +
                   tra(lbDenominazioneIncerto_->text()) + " (" + lbValutaIncerto_->text() + ")",
               ui::vbCritical);
}

// The length of the code decides: none offers to enter a personal product, one or two characters
// are refused, three to eleven open the Fondi search, and twelve look for that exact ISIN. The
// branches that go on leave their result in shell::state(), and the common ending copies it to the
// frame.
void ImportaTracciato::cmdRicercaIsinDbBrixo_Click() {
  if (text::trim(lbDenominazioneIncerto_->text()).isEmpty()) return;
  const QString isin = text::trim(txtIsinIncerto_->text());
  shell::ShellState& s = shell::state();
  auto apriEditor = [&](const QString& codice) {
    // formChiamante tells the editor who opened it and can carry an answer back: after the editor
    // closes on a full ISIN, the value "memorizzatoPersonale" is taken to mean that a product was
    // stored.
    s.formChiamante = kImporta;
    if (QWidget* editor = forms::load("TabProdottiPers")) {
      forms::setControlText(editor, "txtISIN", codice);
      forms::setControlText(editor, "descr", lbDenominazioneIncerto_->text());
      forms::showModal("TabProdottiPers");
    }
  };
  if (isin.isEmpty()) {
    if (ui::msgBox("Cod. ISIN non inserito. Vuoi caricare un prodotto personale?", ui::vbYesNo | ui::vbDefaultButton2) ==
        ui::vbNo)
      return;
    apriEditor(isin);
  } else if (isin.size() < 3) {
    ui::msgBox("Inserire almeno 3 caratteri per la ricerca!", ui::vbExclamation);
    return;
  } else if (isin.size() < 12) {
    if (QWidget* picker = forms::load("Fondi")) {
      // The text is set before the search is called, and the search runs before the dialog is
      // shown, so the dialog opens with the search already done.
      forms::setControlText(picker, "txtRicerca", isin);
      forms::call(picker, "SSC_Ricerca_Click");
      s.formChiamante = kImporta;
      forms::showModal("Fondi");
      s.formChiamante.clear();
    }
  } else if (isin.size() == 12) {
    qint64 key = 0;
    try {
      key = engine::prodottoDaIsin(isin);
    } catch (const db::Error& e) {
      ui::msgBox(db::saveErrorText(e));
      return;
    }
    txtKeyProdIncerti_->setText(QString::number(key));
    if (key == 0) {
      apriEditor(isin);
      // A product stored in the editor also gets a row in myConverti under its description. A
      // failed insert is reported, but the product is still used for the title being identified.
      if (s.formChiamante.compare("memorizzatoPersonale", Qt::CaseInsensitive) == 0) {
        try {
          db::Connection(shell::cnDbBrixo)
              .exec("INSERT INTO myConverti (KeyProd, TitoloF) VALUES (?, ?)",
                    {s.codProdScelto.toLongLong(), s.descrProdScelto});
        } catch (const db::Error& e) {
          ui::msgBox(db::saveErrorText(e));
        }
      }
      s.formChiamante.clear();
    } else {
      // The ISIN is already in the database, so no dialog is needed. The four fields are filled
      // here as a dialog would fill them, which lets the ending below serve both cases.
      s.codProdScelto = QString::number(key);
      s.isinProdScelto = isin;
      s.valutaProdScelto = shell::valutaProdotto(key);
      s.descrProdScelto = shell::descrProdotto(key);
    }
  }
  txtKeyProdIncerti_->setText(s.codProdScelto);
  txtIsinIncerto_->setText(s.isinProdScelto);
  txtValutaDBBrixo_->setText(s.valutaProdScelto);
  lbDenominazioneDBBrixo_->setText(s.descrProdScelto);
  // Worked out before svuotaSceltaProdotto empties the four fields. One missing value is enough to
  // leave the grid row untouched and show the message instead.
  const bool completa = !s.codProdScelto.isEmpty() && !s.isinProdScelto.isEmpty() && !s.valutaProdScelto.isEmpty() &&
                        !s.descrProdScelto.isEmpty();
  svuotaSceltaProdotto();
  if (completa) riportaIdentificazione();
  else ui::msgBox("Nessun prodotto memorizzato.", ui::vbExclamation);
}

void ImportaTracciato::cmdRicercaTitoloDbBrixo_Click() {
  QString t = text::trim(lbDenominazioneIncerto_->text());
  if (t.isEmpty()) return;
  // Dropping the last eight characters makes the search broader: a title of 20 characters is
  // searched by its first 12, while one of eight or fewer is used whole.
  if (t.size() > 8) t = t.left(t.size() - 8);
  shell::ShellState& s = shell::state();
  if (QWidget* picker = forms::load("Fondi")) {
    forms::setControlText(picker, "txtRicerca", t);
    if (QWidget* opzione = forms::findControl(picker, "optFind_1"))
      if (auto* radio = qobject_cast<QRadioButton*>(opzione)) radio->setChecked(true);
    // fTrova is raised for the search call alone and lowered before the dialog is shown, so
    // searches the user starts in the dialog run without it.
    forms::setVariable(picker, "fTrova", true);
    forms::call(picker, "SSC_Ricerca_Click");
    forms::setVariable(picker, "fTrova", false);
    s.formChiamante = kImporta;
    forms::showModal("Fondi");
    s.formChiamante.clear();
  }
  txtKeyProdIncerti_->setText(s.codProdScelto);
  txtIsinIncerto_->setText(s.isinProdScelto);
  txtValutaDBBrixo_->setText(s.valutaProdScelto);
  lbDenominazioneDBBrixo_->setText(s.descrProdScelto);
  svuotaSceltaProdotto();
  riportaIdentificazione();
}

void ImportaTracciato::cmdCopiaMem_Click() {
  QClipboard* c = QGuiApplication::clipboard();
  c->clear();
  c->setText(lbDenominazioneIncerto_->text());
}

void ImportaTracciato::memorizzaProdottiIdentificati() {
  // The rows are collected first, so the question comes up just when at least one title has been
  // given a product key. After a "No" nothing is saved, and the caller then clears the grid, so
  // those matches have to be made again.
  std::vector<std::pair<QString, qint64>> identificati;
  for (int r = 1; r < gridIncerti_->Rows(); ++r)
    if (!text::trim(gridIncerti_->TextMatrix(r, inc::kKeyProd)).isEmpty())
      identificati.emplace_back(gridIncerti_->TextMatrix(r, inc::kDenominazione),
                                static_cast<qint64>(text::val(gridIncerti_->TextMatrix(r, inc::kKeyProd))));
  if (identificati.empty()) return;
  const QString domanda =
      "Vi sono alcuni prodotti non identificati che sono stati ora individuati. Se decidi di continuare la verifica di "
      "questi prodotti,  essi saranno memorizzati nella Tabella di Conversione.\r\nVuoi continuare?";
  if (ui::msgBox(domanda, ui::vbYesNo | ui::vbDefaultButton2) == ui::vbNo) return;
  try {
    const db::Connection cn(shell::cnDbBrixo);
    // The inserts share one transaction, and commit is reached when the last of them has gone
    // through; an error on one title skips the commit for the whole group.
    db::Transaction tx(cn);
    // A title already in the table keeps the product it has. The test runs on the same connection
    // as the inserts, so a title that appears twice in the grid is inserted once, with the key of
    // its first row.
    for (const auto& [titolo, key] : identificati)
      if (!cn.first("SELECT 1 FROM myConverti WHERE TitoloF = ?", {titolo}))
        cn.exec("INSERT INTO myConverti (KeyProd, TitoloF) VALUES (?, ?)", {key, titolo});
    tx.commit();
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
  }
}

// ---- "Memorizza mov." -----------------------------------------------------------------------

void ImportaTracciato::SSC_Memorizza_Click() {
  DatiMemorizzazione d;
  d.prodotti = grid::righeTesto(gridImportaProd_);
  // One named product without an exclusion mark is enough. The name is tested as well, because an
  // empty grid still has a blank row, and that row carries no mark either.
  const bool qualcuno = std::any_of(d.prodotti.begin(), d.prodotti.end(), [](const QStringList& r) {
    return !r.value(prod::kDenominazione).isEmpty() && r.value(prod::kSel).isEmpty();
  });
  if (!qualcuno) {
    ui::msgBox(QString::fromUtf8("Non è stato impostato nessun prodotto da importare!"), ui::vbExclamation);
    return;
  }
  // Titles identified since the last verification are still listed in this grid, so they bring up
  // the question too until the file is verified again.
  if (haRighe(gridIncerti_) &&
      ui::msgBox("Esistono alcuni prodotti che non possono essere importati!\r\nSe si prosegue nella memorizzazione, "
                 "tali movimenti saranno ignorati.\r\nVuoi comunque memorizzare?",
                 ui::vbYesNo | ui::vbDefaultButton2) == ui::vbNo)
    return;

  d.codPort = static_cast<qint64>(text::val(txtCodPort_->text()));
  d.ndg = txtNDG_->text();
  d.titoloPort = txtTitoloPort_->text();
  d.profilo = txtProfilo_->text();
  d.dataPrimoMov = txtDataPrimoMovRiga_->text();
  d.cancellaTutti = optTutti_->isChecked();
  d.da = dtpDataDA_->date();
  d.a = dtpDataA_->date();
  d.valoriUnitari = chkMemorizzValUnit_->isChecked();
  // Movements go along with the file line each came from, while the products collected above are
  // plain grid text.
  d.movimenti = righeMovimenti();

  Piano piano;
  // Planning comes apart from writing, so a refusal is known before memorizza is called. A
  // database error here is turned into a refusal and takes the same way out.
  try {
    piano = preparaMemorizzazione(d);
  } catch (const db::Error& e) {
    piano.rifiuto = e.description();
  }
  if (piano.rifiuto) {
    ui::msgBox("Memorizzazione interrotta!\r\n" + *piano.rifiuto, ui::vbInformation);
    return;
  }
  for (const QString& avviso : piano.avvisiAzione0) ui::msgBox(avviso);

  impostaComandi(false);
  // Set on its own because impostaComandi does not touch this button. After a failure it comes
  // back on for another try; after a success it stays off, so that a second click cannot store the
  // same movements again.
  SSC_Memorizza_->setEnabled(false);
  const EsitoMemorizzazione esito = memorizza(d, piano);
  impostaComandi(true);
  if (!esito.riuscita) {
    SSC_Memorizza_->setEnabled(true);
    ui::msgBox("Memorizzazione interrotta!\r\n" + esito.errore, ui::vbInformation);
    return;
  }
  txtCodPort_->setText(QString::number(esito.codPort));
  for (const QString& prodotto : esito.prodottiNegativi)
    ui::msgBox("Attenzione! Le quote del prodotto " + tra(prodotto) +
                   " risultano negative dopo alcuni movimenti.\r\nControllare i movimenti del prodotto.",
               ui::vbExclamation);
  if (!esito.erroreCausali.isEmpty())
    ui::msgBox("Le nuove causali non sono state registrate: " + esito.erroreCausali, ui::vbExclamation);
  numProdottiMemorizzati_ = piano.numProdotti;
  QString chiusura = "Memorizzati movimenti per i " + QString::number(numProdottiMemorizzati_) + " prodotti selezionati.";
  // Movements left out are reported by reason, and a reason without cases adds no line to the
  // closing message.
  if (piano.nonMemorizzati > 0)
    chiusura += QString::fromUtf8("\r\nMovimenti senza prodotto o senza data non memorizzati: ") +
                QString::number(piano.nonMemorizzati);
  // Gives the count and, when righeTracciato returns a text, that text in brackets. Three rows
  // give "3 (...)", or plain "3" when the text is empty.
  const auto elenco = [](const std::vector<int>& righe) {
    const QString quali = righeTracciato(righe);
    return QString::number(static_cast<int>(righe.size())) + (quali.isEmpty() ? QString() : " (" + quali + ")");
  };
  if (!piano.senzaImportoNeQuote.empty())
    chiusura += "\r\nMovimenti con importo e quote a zero, non memorizzati: " + elenco(piano.senzaImportoNeQuote);
  if (!piano.pctNonMemorizzati.empty())
    chiusura += QString::fromUtf8("\r\nPronti contro termine senza \"Acquisto\" o \"Vendita\", o con un importo a "
                                  "zero, non memorizzati: ") +
                elenco(piano.pctNonMemorizzati);
  if (esito.giaPresenti > 0)
    chiusura += QString::fromUtf8("\r\nMovimenti già presenti nel portafoglio, non ripetuti: ") +
                QString::number(esito.giaPresenti);
  if (esito.profiloNonTrovato) chiusura += "\r\n" + avvisoProfilo(*esito.profiloNonTrovato);
  ui::msgBox(chiusura, ui::vbInformation);
  numProdottiMemorizzati_ = 0;
  lbInfo_->clear();
  lbInfoPortDbBrixo_->clear();
  // Fields and grids are emptied after the message, so another store has to start from a new
  // verification.
  azzeraImportazione();
  pulisciGriglie();
}

// Pairs the cells of the movements grid with their lines in the file, which the grid itself does
// not show. Both stores, the normal one and the GPM one, take their movements from here.
std::vector<RigaGriglia> ImportaTracciato::righeMovimenti() const {
  std::vector<RigaGriglia> righe;
  for (QStringList& celle : grid::righeTesto(gridImportaMov_)) {
    const auto sort = static_cast<size_t>(text::val(celle.value(mov::kSort)));
    righe.push_back({std::move(celle), sort < righeFile_.size() ? righeFile_[sort] : 0});
  }
  return righe;
}

// ---- the asset-management line ("GPM") ----------------------------------------------------------

// Marks the product of the current row of the products grid as an asset-management line.
void ImportaTracciato::cmdGestPatrimoniale_Click() {
  // In the variant without the GPM frame there is no label to fill, and the button has no effect.
  if (!lbDenominazioneGPM_) return;
  const int r = gridImportaProd_->Row();
  if (r < 1 || r >= gridImportaProd_->Rows()) return;
  const QString denominazione = gridImportaProd_->TextMatrix(r, prod::kDenominazione);
  // The blank row of an empty grid can be the current one, so it is the title that tells whether a
  // product is selected.
  if (denominazione.isEmpty()) {
    ui::msgBox("Selezionare nella lista dei prodotti la linea di Gestione Patrimoniale.", ui::vbExclamation);
    return;
  }
  lbDenominazioneGPM_->setText(denominazione);
  SSC_MemorizzaGPM_->setVisible(true);
  // The two stores exclude each other: marking a line shows the GPM button and turns the normal
  // one off, and cmdPulisciGestPatrimoniale_Click reverses both.
  SSC_Memorizza_->setEnabled(false);
}

void ImportaTracciato::cmdPulisciGestPatrimoniale_Click() {
  lbDenominazioneGPM_->clear();
  SSC_MemorizzaGPM_->setVisible(false);
  SSC_Memorizza_->setEnabled(true);
}

// Stores movements under the one line named in the GPM label. The rows of the movements grid are
// passed on together with that title, without a choice among them here, and exclusion marks are
// not looked at in this method.
void ImportaTracciato::SSC_MemorizzaGPM_Click() {
  DatiGPM d;
  d.codPort = static_cast<qint64>(text::val(txtCodPort_->text()));
  d.ndg = txtNDG_->text();
  d.titoloPort = txtTitoloPort_->text();
  d.profilo = txtProfilo_->text();
  d.dataPrimoMov = txtDataPrimoMovRiga_->text();
  d.denominazione = lbDenominazioneGPM_->text();
  d.movimenti = righeMovimenti();
  // The reason for the refusal comes first, in a message of its own, and memorizzaGPM has not been
  // called yet.
  if (const auto rifiuto = controllaGPM(d)) {
    ui::msgBox(*rifiuto, ui::vbExclamation);
    ui::msgBox("Memorizzazione interrotta!", ui::vbInformation);
    return;
  }
  impostaComandi(false);
  const EsitoGPM esito = memorizzaGPM(d);
  impostaComandi(true);
  if (!esito.riuscita) {
    ui::msgBox("Memorizzazione interrotta!\r\n" + esito.errore, ui::vbInformation);
    return;
  }
  txtCodPort_->setText(QString::number(esito.codPort));
  QString messaggio = "Memorizzati " + QString::number(esito.memorizzati) + " movimenti a GPM per " + tra(d.denominazione);
  if (esito.presenti > 0)
    messaggio += "\r\nMovimenti già presenti nel portafoglio, non ripetuti: " + QString::number(esito.presenti);
  if (esito.profiloNonTrovato) messaggio += "\r\n" + avvisoProfilo(*esito.profiloNonTrovato);
  ui::msgBox(messaggio, ui::vbInformation);
  // Fields and options are reset and the GPM button is hidden, but the grids keep their rows,
  // unlike after SSC_Memorizza_Click.
  azzeraImportazione();
}

// ---- the extras of importaDaror ---------------------------------------------------------------

void ImportaTracciato::cmdRicercaPort_Click() {
  shell::ShellState& s = shell::state();
  s.flagNavigazione = 0;
  if (QWidget* picker = forms::load("Listban")) {
    // The text typed so far is handed to the picker before it is shown.
    forms::setControlText(picker, "Bancapar", txtPortafoglio_->text());
    forms::showModal("Listban");
  }
  // Without a choice the code and the title stay as they were.
  if (s.codPortScelto.isEmpty()) return;
  s.valoreRitorno = shell::dataAperturaPortafoglio(s.codPortScelto.toLongLong());
  codPorta_->setText(s.codPortScelto);
  txtPortafoglio_->setText(s.titoloPortScelto);
  // A field without its frame is the sign that a portfolio has been chosen; cmdPulisciPort_Click
  // gives the frame back.
  txtPortafoglio_->setFrame(false);
}

void ImportaTracciato::cmdPulisciPort_Click() {
  // The code goes back to "0", not to blank. The fields of the import are reset along with the
  // search, while the rows of the grids stay.
  codPorta_->setText("0");
  txtPortafoglio_->clear();
  txtPortafoglio_->setFrame(true);
  azzeraImportazione();
}

void ImportaTracciato::SSC_CreaPathDocumento_Click() {
  const QString scelto = ui::chooseFile("Apri", shell::state().percorsoProgramma, {{"Text Files (*.txt)", {"*.txt"}}});
  if (text::trim(scelto).isEmpty()) ui::msgBox("Non hai selezionato nessun file da importare", ui::vbCritical);
}

void ImportaTracciato::SSC_PulisciPathDocumento_Click() {}

}  // namespace imports
