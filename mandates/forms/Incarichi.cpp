/*
 * Runs the mandate card: a search area, an entry area, the nominees of a mandate and the mandates
 * found. A search fills gridIncarichi_; selezionaRiga copies one row into the boxes, loads its
 * nominees and lets StatoScheda settle the code box and the state list. CMmodi_Click checks and
 * saves, then loads the mandate back along the same path. SSCodIncarico_ holds the key that
 * saving, deletion and the linked forms act on, so it must follow what the card shows. Other
 * windows are reached through named controls and shared variables.
 */
#include "mandates/forms/Incarichi.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "mandates/DocumentiObbligatori.h"
#include "mandates/Incarichi.h"
#include "mandates/RicercaIncarichi.h"
#include "mandates/SalvaIncarico.h"
#include "mandates/State.h"
#include "mandates/Voci.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/ClsResize.h"
#include "shell/Finestre.h"
#include "shell/Lookups.h"
#include "shell/MenuNavigazione.h"
#include "shell/Oggi.h"
#include "shell/Program.h"
#include "shell/State.h"

namespace mandates {
namespace {

// The columns of the nominee list.
enum ColonnaNomi { kNr = 0, kNome, kQualifica, kFunzione, kDataInizio, kDataFine, kCodNome, kCodQualifica, kCodFunzione };
// The columns of the mandate list the selection reads.
enum ColonnaIncarichi {
  // Positions in the heading list of impostaGridIncarichi, where the columns holding keys are one
  // unit wide. From kCodOggetto2 on, seven adjacent columns hold the second to the eighth object,
  // and selezionaRiga walks them by number.
  kKey = 1, kCodice = 2, kTitolo = 3, kCodOggetto = 5, kNote = 7, kCodTipo = 9, kApertura = 10, kMin = 12,
  kMax = 13, kDataStato = 15, kCodConsulente = 16, kCodStato = 17, kCodOggetto2 = 18
};

const char* const kSelezionati = "Incarichi selezionati n.ro  ";
const char* const kNessunaNota = "Nessuna nota presente";
// leggiScheda compares the advisor box with this same text to recognise an explicit "no advisor",
// so the entry and the comparison must share the constant.
const char* const kNessunaScelta = "Nessuna scelta";

// A refused value brings its own description for the user; other errors get the text of
// saveErrorText, also when they come from a read.
void mostraErrore(const db::Error& e) { ui::msgBox(e.isRefusedValue() ? e.description() : db::saveErrorText(e)); }

// The meetings boxes list two-digit texts, so a number from the grid must be padded before it is
// looked up: "5" becomes "05".
QString dueCifre(const QString& numero) { return text::zeroPad(static_cast<qint64>(text::val(numero)), 2); }

}  // namespace

// The order of the steps matters. costruisci creates the widgets the rest works on; the meetings
// boxes receive their twenty entries before riempiCombo and pulisciCampi choose index 0 and 19 in
// them; the opening state is applied last, on lists already filled and fields already cleared.
Incarichi::Incarichi(QWidget* parent) : QWidget(parent, Qt::Window), stato_(shell::state().flagDorasquel == "S") {
  setObjectName("Incarichi");
  costruisci();
  menu_ = shell::MenuNavigazione::applica(this, "Incarichi");
  if (QAction* help = menu_->voce("help")) {
    help->setVisible(true);
    help->setEnabled(true);
    connect(help, &QAction::triggered, this, &Incarichi::help_Click);
  }
  connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &Incarichi::help_Click);
  forms::exitThrough(this, [this] { menu_->esegui("menu"); });
  // Form_Activate is attached both to showing and to activation, so it has to bear running more
  // than once in a row.
  forms::onShown(this, [this] { Form_Activate(); });
  forms::onActivated(this, [this] { Form_Activate(); });

  // Load.
  if (shell::state().schermoPiccolo == 0) {
    resize_ = std::make_unique<shell::ClsResize>();
    resize_->setSourceForm(this);
    resize_->SizeFormToScreen(100, true);
  }
  impostaGridIncarichi();
  impostaGridNomi();
  for (int n = 1; n <= 20; ++n) {
    cbIncontriMIN_->addItem(text::zeroPad(n, 2));
    cbIncontriMAX_->addItem(text::zeroPad(n, 2));
  }
  riempiCombo(0);
  pulisciCampi();
  applica(stato_.apri());
}

Incarichi::~Incarichi() = default;

// The object names given here are an interface: apriSchedaIncarico, for one, writes to
// "SSCodIncarico" and "txtRicercaGenerale" by name. Renaming a widget breaks such callers without
// an error from the compiler.
void Incarichi::costruisci() {
  auto* colonna = new QVBoxLayout(this);

  // Search area.
  auto* Frame7 = forms::make<QGroupBox>(this, "Frame7");
  auto* ricerca = new QHBoxLayout(Frame7);
  ricerca->addWidget(forms::makeModi(Frame7, inmod_, [this](int i) { inmod_Click(i); }));
  // A frame of two search buttons, each with its name, caption and tooltip.
  auto coppia = [&](const char* nome, const char* titolo, const char* const (&b)[2][3], QPushButton*& primo,
                    QPushButton*& secondo) {
    auto* frame = forms::make<QGroupBox>(Frame7, nome, titolo);
    auto* l = new QHBoxLayout(frame);
    // The two parameters are references to the member pointers, so the loop stores each new button
    // directly in the form, where the connections at the end of this method find it.
    QPushButton** bottoni[2] = {&primo, &secondo};
    for (int i = 0; i < 2; ++i) {
      *bottoni[i] = forms::make<QPushButton>(frame, b[i][0], b[i][1]);
      (*bottoni[i])->setToolTip(b[i][2]);
      l->addWidget(*bottoni[i]);
    }
    ricerca->addWidget(frame);
    return frame;
  };
  const char* const stringa[2][3] = {
      {"SSC_RicercaStrTitolo", "Titolo", "Ricerca Incarico per gruppo di caratteri nel titolo"},
      {"SSC_RicercaStrOggetto", "Oggetto", "Ricerca incarichi per gruppo di caratteri nell'oggetto"}};
  const char* const incarico[2][3] = {{"SSC_RicercaTitolo", "Iniz.titolo", "Ricerca Incarichi per iniziali del titolo"},
                                      {"SSC_RicCodice", "Per Codice", "Ricerca incarico per codice"}};
  Frame4_ = coppia("Frame4", "Ricerca stringa per", stringa, SSC_RicercaStrTitolo_, SSC_RicercaStrOggetto_);
  Frame5_ = coppia("Frame5", "Ricerca Incarico per", incarico, SSC_RicercaTitolo_, SSC_RicCodice_);
  txtRicercaGenerale_ = forms::make<QLineEdit>(Frame7, "txtRicercaGenerale");
  forms::keyPressTyping(txtRicercaGenerale_);
  ricerca->addWidget(txtRicercaGenerale_, 1);
  Label10_ = forms::make<QLabel>(Frame7, "Label10", "Stato Incarico");
  cbStatoRicerca_ = forms::make<QComboBox>(Frame7, "cbStatoRicerca");
  ricerca->addWidget(Label10_);
  ricerca->addWidget(cbStatoRicerca_);
  SSCodIncarico_ = forms::make<QLabel>(Frame7, "SSCodIncarico");
  SSCodIncarico_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  SSCodIncarico_->setMinimumWidth(60);
  ricerca->addWidget(SSCodIncarico_);
  auto* Command1 = forms::make<QPushButton>(Frame7, "Command1", "-");
  Command1->setMaximumWidth(30);
  ricerca->addWidget(Command1);
  colonna->addWidget(Frame7);

  // Entry area.
  auto* Frame3 = forms::make<QGroupBox>(this, "Frame3", "Inserimento/Modifica dati");
  auto* dati = new QGridLayout(Frame3);
  auto etichetta = [&](QWidget* padre, const char* nome, const QString& testo) {
    return forms::make<QLabel>(padre, nome, testo);
  };
  txtCodiceIncarico_ = forms::make<QLineEdit>(Frame3, "txtCodiceIncarico");
  // Nine characters are the length of a code written as "yyyy-nnnn".
  txtCodiceIncarico_->setMaxLength(9);
  forms::keyPressTyping(txtCodiceIncarico_);
  txtTitoloIncarico_ = forms::make<QLineEdit>(Frame3, "txtTitoloIncarico");
  txtTitoloIncarico_->setMaxLength(60);
  lstOggetto_ = forms::make<QListWidget>(Frame3, "lstOggetto");
  // In this selection mode a click toggles one entry and leaves the others as they are, since a
  // mandate can hold several objects.
  lstOggetto_->setSelectionMode(QAbstractItemView::MultiSelection);
  lstOggetto_->setMaximumHeight(110);
  auto* cmdBanche = forms::make<QPushButton>(Frame3, "cmdBanche", "I");
  cmdBanche->setMaximumWidth(30);
  lbAnteprimaDescr_ = etichetta(Frame3, "lbAnteprimaDescr", kNessunaNota);
  lbAnteprimaDescr_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* cmdVediNote = forms::make<QPushButton>(Frame3, "cmdVediNote", "V");
  cmdVediNote->setToolTip("Per vedere/inserire la descrizione dell'oggetto per intero");
  cmdVediNote->setMaximumWidth(30);
  cbTipoIncarico_ = forms::make<QComboBox>(Frame3, "cbTipoIncarico");
  cbConsTitolare_ = forms::make<QComboBox>(Frame3, "cbConsTitolare");
  dtpDataApertura_ = forms::makeDateBox(Frame3, "dtpDataApertura");
  cbIncontriMIN_ = forms::make<QComboBox>(Frame3, "cbIncontriMIN");
  cbIncontriMAX_ = forms::make<QComboBox>(Frame3, "cbIncontriMAX");
  auto* Frame6 = forms::make<QGroupBox>(Frame3, "Frame6", "Stato");
  auto* statoL = new QHBoxLayout(Frame6);
  cbStato_ = forms::make<QComboBox>(Frame6, "cbStato");
  dtpDataStato_ = forms::makeDateBox(Frame6, "dtpDataStato");
  statoL->addWidget(cbStato_, 1);
  statoL->addWidget(etichetta(Frame6, "labda", "Data"));
  statoL->addWidget(dtpDataStato_);

  dati->addWidget(etichetta(Frame3, "Label1", "Codice"), 0, 0);
  dati->addWidget(txtCodiceIncarico_, 0, 1);
  dati->addWidget(etichetta(Frame3, "Label2", "Titolo"), 0, 2);
  dati->addWidget(txtTitoloIncarico_, 0, 3, 1, 3);
  dati->addWidget(etichetta(Frame3, "Label4", "Oggetto"), 1, 0);
  dati->addWidget(lstOggetto_, 1, 1, 2, 3);
  dati->addWidget(cmdBanche, 1, 4);
  dati->addWidget(etichetta(Frame3, "Label6", "Descr. oggetto"), 3, 0);
  dati->addWidget(lbAnteprimaDescr_, 3, 1, 1, 3);
  dati->addWidget(cmdVediNote, 3, 4);
  dati->addWidget(etichetta(Frame3, "Label7", "Tipo"), 1, 5);
  dati->addWidget(cbTipoIncarico_, 1, 6);
  dati->addWidget(etichetta(Frame3, "Label5", "Cons. Tit."), 2, 5);
  dati->addWidget(cbConsTitolare_, 2, 6);
  dati->addWidget(etichetta(Frame3, "lblDataApertura", "Data Ap."), 0, 6);
  dati->addWidget(dtpDataApertura_, 0, 7);
  dati->addWidget(etichetta(Frame3, "Label8", "Incontri anno MIN"), 1, 7);
  dati->addWidget(cbIncontriMIN_, 1, 8);
  dati->addWidget(etichetta(Frame3, "Label9", "Incontri anno MAX"), 2, 7);
  dati->addWidget(cbIncontriMAX_, 2, 8);
  dati->addWidget(Frame6, 3, 5, 1, 4);
  dati->setColumnStretch(3, 1);
  colonna->addWidget(Frame3);

  // The object note, shown over the entry area when asked for.
  fraNote_ = forms::make<QGroupBox>(this, "fraNote", "Descr. oggetto");
  auto* note = new QHBoxLayout(fraNote_);
  txtDescrizioneOggetto_ = forms::make<QPlainTextEdit>(fraNote_, "txtDescrizioneOggetto");
  // QPlainTextEdit has no maximum length of its own, unlike the line edits of the entry area, so
  // the limit has to be added from outside.
  forms::limitLength(txtDescrizioneOggetto_, 1000);
  txtDescrizioneOggetto_->setMaximumHeight(90);
  auto* cmdNascondiNote = forms::make<QPushButton>(fraNote_, "cmdNascondiNote", "X");
  cmdNascondiNote->setToolTip("Ritorna all'anteprima descrizione dell'oggetto");
  cmdNascondiNote->setMaximumWidth(30);
  note->addWidget(txtDescrizioneOggetto_, 1);
  note->addWidget(cmdNascondiNote, 0, Qt::AlignTop);
  fraNote_->hide();
  colonna->addWidget(fraNote_);

  // Lists.
  auto* Frame1 = forms::make<QGroupBox>(this, "Frame1");
  auto* basso = new QVBoxLayout(Frame1);
  gridNomi_ = forms::make<grid::FlexGrid>(Frame1, "gridNomi");
  basso->addWidget(gridNomi_, 2);
  auto* sottoNomi = new QHBoxLayout;
  auto* Label3 = forms::make<QLabel>(
      Frame1, "Label3", "Per scrivere in griglia : evidenziare con il tasto sinistro e cliccare con il destro");
  Label3->setWordWrap(true);
  sottoNomi->addWidget(Label3, 1);
  // The caption names the mandate, however long its title: cut to its room rather than pushed
  // over the hint and under the button.
  lblNomiCont_ = forms::makeTextField(Frame1, "lblNomiCont");
  sottoNomi->addWidget(lblNomiCont_, 1);
  auto* SS_InserisciNome = forms::make<QPushButton>(Frame1, "SS_InserisciNome", "Inserisci Nomi");
  SS_InserisciNome->setToolTip("Inserisce i nominativi legati all'Incarico selezionato");
  sottoNomi->addWidget(SS_InserisciNome);
  basso->addLayout(sottoNomi);
  gridIncarichi_ = forms::make<grid::FlexGrid>(Frame1, "gridIncarichi");
  basso->addWidget(gridIncarichi_, 3);
  auto* righe = new QHBoxLayout;
  nure_ = forms::make<QLabel>(Frame1, "nure");
  lblAvvisa_ = forms::make<QLabel>(Frame1, "lblAvvisa");
  lblAvvisa_->setStyleSheet("color: red;");
  lblAvvisa_->hide();
  righe->addWidget(nure_);
  righe->addWidget(lblAvvisa_);
  righe->addStretch(1);  // the buttons stay where they are whatever the counter and the notice say
  // Each entry carries its click handler as a pointer to member function, so one loop creates and
  // connects the whole row of buttons. A further button needs just one more line in the table.
  struct Bottone {
    const char* nome;
    const char* testo;
    const char* suggerimento;
    void (Incarichi::*click)();
  };
  const Bottone bottoni[] = {
      {"SSCommand2", "Allegati", "Allegati legati all'Incarico", &Incarichi::SSCommand2_Click},
      {"Cmprat", "Portafogli", "Analisi portafogli collegati all'Incarico", &Incarichi::Cmprat_Click},
      {"SSC_AgendaAttivita", "Attività", "Attività legate all'Incarico", &Incarichi::SSC_AgendaAttivita_Click},
      {"SSC_DocContratti", "Doc. Contratto", "Inserimento e modifica documentazione contratto",
       &Incarichi::SSC_DocContratti_Click},
      {"SSC_TabelleQualInca", "Tabella Qualif./Funz.", "Aggiorna le tabelle qualifiche e funzioni",
       &Incarichi::SSC_TabelleQualInca_Click},
      {"SSC_EliminaIncarico", "Canc. Incarico", "", &Incarichi::SSC_EliminaIncarico_Click},
  };
  for (const Bottone& b : bottoni) {
    auto* p = forms::make<QPushButton>(Frame1, b.nome, QString::fromUtf8(b.testo));
    p->setToolTip(QString::fromUtf8(b.suggerimento));
    p->setAutoDefault(false);
    connect(p, &QPushButton::clicked, this, b.click);
    righe->addWidget(p);
  }
  auto* CMmodi = forms::make<QPushButton>(Frame1, "CMmodi", "Memorizza");
  CMmodi->setAutoDefault(false);
  righe->addWidget(CMmodi);
  basso->addLayout(righe);
  colonna->addWidget(Frame1, 1);

  // Behaviours of the boxes and lists.
  for (QComboBox* c : {cbConsTitolare_, cbIncontriMAX_, cbIncontriMIN_, cbStato_, cbTipoIncarico_, cbStatoRicerca_})
    forms::chooseOnly(c);
  forms::whenLeft(cbIncontriMIN_, [this] { cbIncontriMIN_Validate(); });
  forms::whenLeft(cbIncontriMAX_, [this] { cbIncontriMAX_Validate(); });
  forms::whenLeft(dtpDataStato_, [this] { dtpDataStato_LostFocus(); });
  // Key presses arrive at the grid itself and mouse presses at its viewport, so the filter is
  // installed on both and eventFilter tells them apart by the watched object.
  for (QObject* o : std::initializer_list<QObject*>{gridNomi_, gridNomi_->viewport()}) o->installEventFilter(this);

  connect(SSC_RicercaTitolo_, &QPushButton::clicked, this, &Incarichi::SSC_RicercaTitolo_Click);
  connect(SSC_RicCodice_, &QPushButton::clicked, this, &Incarichi::SSC_RicCodice_Click);
  connect(SSC_RicercaStrTitolo_, &QPushButton::clicked, this, &Incarichi::SSC_RicercaStrTitolo_Click);
  connect(SSC_RicercaStrOggetto_, &QPushButton::clicked, this, &Incarichi::SSC_RicercaStrOggetto_Click);
  connect(Command1, &QPushButton::clicked, this, &Incarichi::Command1_Click);
  connect(cmdBanche, &QPushButton::clicked, this, &Incarichi::cmdBanche_Click);
  connect(cmdVediNote, &QPushButton::clicked, this, &Incarichi::cmdVediNote_Click);
  connect(cmdNascondiNote, &QPushButton::clicked, this, &Incarichi::cmdNascondiNote_Click);
  connect(CMmodi, &QPushButton::clicked, this, &Incarichi::CMmodi_Click);
  connect(SS_InserisciNome, &QPushButton::clicked, this, &Incarichi::SS_InserisciNome_Click);
  connect(gridIncarichi_, &grid::FlexGrid::Click, this, &Incarichi::gridIncarichi_Click);
  connect(gridNomi_, &grid::FlexGrid::Click, this, &Incarichi::gridNomi_Click);
  connect(gridNomi_, &grid::FlexGrid::DblClick, this, &Incarichi::gridNomi_DblClick);
}

// The radio buttons are what the card asks for its mode: index 1 inserts, index 2 modifies.
bool Incarichi::inInserimento() const { return inmod_[1]->isChecked(); }

// A mode change made by code calls the handler itself, so it goes through the same clearing of the
// card as a click of the user.
void Incarichi::selezionaModo(int index) {
  inmod_[index]->setChecked(true);
  inmod_Click(index);
}

// What the state of the card shows of the code box, the state list and the search area.
void Incarichi::applica(const StatoScheda::Aspetto& a) {
  if (a.svuotaCodice) txtCodiceIncarico_->clear();
  txtCodiceIncarico_->setEnabled(a.codiceAbilitato);
  txtCodiceIncarico_->setStyleSheet(
      "background-color: " + (a.codiceAbilitato ? QString("#E0E0E0") : palette().color(QPalette::Button).name()) + ";");
  // Caricata matches neither of these lines, so the list keeps the state selezionaRiga has just
  // chosen. The counts are tested because a failed read leaves the list empty. Index 3 is the
  // fourth entry, which makes the order of the states in vociScheda part of this rule.
  if (a.voce == StatoScheda::Voce::Prima && cbStato_->count() > 0) cbStato_->setCurrentIndex(0);
  if (a.voce == StatoScheda::Voce::PreContratto && cbStato_->count() > 3) cbStato_->setCurrentIndex(3);
  cbStato_->setEnabled(a.statoAbilitato);
  const bool ricerca = a.modo == StatoScheda::Modo::Modifica;
  // The search controls are of use in modify mode only; during an insertion they are hidden
  // together.
  for (QWidget* w : std::initializer_list<QWidget*>{Frame4_, Frame5_, txtRicercaGenerale_, cbStatoRicerca_, Label10_})
    w->setVisible(ricerca);
}

// ---- activation, events -----------------------------------------------------------------------

void Incarichi::Form_Activate() {
  setWindowTitle(forms::caption(" -- INCARICHI: ", "Inserimento e modifica Incarichi"));
  // A portfolio view's hand-over is meant for the portfolio views: the card only takes the
  // flag down, and no portfolio code ever reaches the mandate key.
  shell::state().flagNavigazione = 0;
}

bool Incarichi::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched == gridNomi_) {
    auto* k = static_cast<QKeyEvent*>(event);
    // Backspace becomes 8 and a key that produces text becomes the code of its first character, so
    // "a" gives 97. A key without text gives 0 and is left to the grid.
    const int codice = k->key() == Qt::Key_Backspace ? 8 : k->text().isEmpty() ? 0 : k->text().at(0).unicode();
    if (codice == 0) return false;  // the arrows and the other keys that move in the grid
    gridNomi_KeyPress(codice);
    return true;
  }
  if (event->type() == QEvent::MouseButtonPress && watched == gridNomi_->viewport() &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    // Returning true below keeps the press from the grid, so a right click does not move the
    // current cell. The handler therefore works on the cell highlighted earlier with the left
    // button, as the hint in Label3 tells the user.
    gridNomi_MouseDown(2);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// ---- lists, grids, clearing -------------------------------------------------------------------

void Incarichi::riempiCombo(int flag) {
  // With flag -1 only the objects are read again and the other lists keep their entries and
  // choices; other values reload everything. An error does not end the method: after the message
  // it goes on with an empty v, so the lists concerned end up empty instead of half filled.
  VociScheda v;
  try {
    if (flag == -1) v.oggetti = vociOggetti();
    else v = vociScheda();
  } catch (const db::Error& e) {
    mostraErrore(e);
  }
  auto riempi = [](QComboBox* c, const std::vector<Voce>& voci) {
    for (const Voce& x : voci) c->addItem(x.testo, x.dato);
  };
  lstOggetto_->clear();
  for (const Voce& x : v.oggetti) {
    // Passing the list as parent already inserts the item, so no addItem follows.
    auto* item = new QListWidgetItem(x.testo, lstOggetto_);
    item->setData(Qt::UserRole, x.dato);
  }
  primoOggetto();
  if (lstOggetto_->count() > 0) lstOggetto_->item(0)->setSelected(true);
  if (flag == -1) return;
  cbTipoIncarico_->clear();
  riempi(cbTipoIncarico_, v.tipi);
  if (cbTipoIncarico_->count() > 1) cbTipoIncarico_->setCurrentIndex(1);
  cbConsTitolare_->clear();
  // The "no choice" entry, with key 0, is added only when there are advisors. A single advisor
  // thus makes a list of two, the case pulisciCampi looks for.
  if (!v.consulenti.empty()) cbConsTitolare_->addItem(kNessunaScelta, 0);
  riempi(cbConsTitolare_, v.consulenti);
  cbConsTitolare_->setCurrentIndex(-1);
  cbStato_->clear();
  riempi(cbStato_, v.stati);
  if (cbStato_->count() > 0) cbStato_->setCurrentIndex(0);
  cbStatoRicerca_->clear();
  // "TUTTI" must stay at index 0, because ricercaGenerale filters by state only when the index is
  // above 0.
  if (!v.stati.empty()) cbStatoRicerca_->addItem("TUTTI", 0);
  riempi(cbStatoRicerca_, v.stati);
  if (cbStatoRicerca_->count() > 0) cbStatoRicerca_->setCurrentIndex(0);
  cbIncontriMIN_->setCurrentIndex(0);
  // Index 0 is "01" and index 19 is "20": the widest range, which incontriValidi accepts.
  cbIncontriMAX_->setCurrentIndex(19);
}

// The order of the headings is shared with ColonnaIncarichi and with the rows of cercaIncarichi,
// which ricercaGenerale puts into the grid as they come. A column inserted in the middle shifts
// the numbers of those after it.
void Incarichi::impostaGridIncarichi() {
  gridIncarichi_->setHeadings({{"Nr.", 500},         {"key", 1},         {"Codice", 900},        {"Titolo", 3000},
                               {"Oggetto", 3500},    {"codOggetto", 1},  {"N", 300},             {"note", 1},
                               {"Tipo", 1500},       {"codTipo", 1},     {"Data Aper.", 1300},   {"Cons. Titolare", 2000},
                               {"Inc.MIN", 600},     {"Inc.MAX", 650},   {"Stato", 1500},        {"Data Stato", 1300},
                               {"codconsu", 1},      {"codStato", 1},    {"codOggetto2", 1},     {"codOggetto3", 1},
                               {"codOggetto4", 1},   {"codOggetto5", 1}, {"codOggetto6", 1},     {"codOggetto7", 1},
                               {"codOggetto8", 1}});
  // Row 0 holds the headings, so two rows mean a list with one blank line.
  gridIncarichi_->setRows(2);
}

// Nine headings in the order of ColonnaNomi. The last three columns keep the keys behind the name,
// the qualification and the function, and righeNomi reads them together with the visible text.
void Incarichi::impostaGridNomi() {
  gridNomi_->setHeadings({{"Nr.", 500},
                          {"Nome", 3000},
                          {"Qualifica", 1500},
                          {"Funzione", 1500},
                          {"Data inizio", 1000},
                          {"Data fine", 1300},
                          {"codnome", 1},
                          {"codqualifica", 1},
                          {"codfunzione", 1}});
  gridNomi_->setRows(2);
}

void Incarichi::pulisciGridNomi() { forms::svuotaGriglia(gridNomi_); }
void Incarichi::pulisciGridIncarichi() { forms::svuotaGriglia(gridIncarichi_); }

void Incarichi::primoOggetto() {
  if (lstOggetto_->count() == 0) return;
  // NoUpdate moves the current item without touching the selection; setCurrentItem would also
  // select it and so add the first object to the mandate.
  lstOggetto_->selectionModel()->setCurrentIndex(lstOggetto_->model()->index(0, 0), QItemSelectionModel::NoUpdate);
  lstOggetto_->scrollToTop();
}

void Incarichi::deselezionaOggetti() {
  lstOggetto_->clearSelection();
  primoOggetto();
}

// Puts the entry area back to its defaults but leaves SSCodIncarico_ and both grids alone.
// CMmodi_Click and SSC_DocContratti_Click depend on this: they clear the fields and then search by
// the key still on the card. A caller that abandons the mandate has to clear the key itself.
void Incarichi::pulisciCampi() {
  if (cbStato_->count() > 0) cbStato_->setCurrentIndex(0);
  txtDescrizioneOggetto_->clear();
  txtTitoloIncarico_->clear();
  deselezionaOggetti();
  // Two entries mean "Nessuna scelta" and a single advisor, who is then proposed. With more
  // advisors the box goes to "Nessuna scelta", and an empty list gets no choice.
  cbConsTitolare_->setCurrentIndex(cbConsTitolare_->count() == 2 ? 1 : cbConsTitolare_->count() > 0 ? 0 : -1);
  cbIncontriMAX_->setCurrentIndex(19);
  cbIncontriMIN_->setCurrentIndex(0);
  if (cbTipoIncarico_->count() > 0) cbTipoIncarico_->setCurrentIndex(0);
  dtpDataStato_->setDate(shell::oggi());
  // A cleared card proposes the first object. selezionaRiga has to take this selection away before
  // marking the objects of a mandate, or the first object would be added to whatever it loads.
  if (lstOggetto_->count() > 0) lstOggetto_->item(0)->setSelected(true);
  dtpDataApertura_->setDate(shell::oggi());
  nure_->clear();
  lblNomiCont_->clear();
  lbAnteprimaDescr_->setText(kNessunaNota);
  fraNote_->hide();
  txtCodiceIncarico_->clear();
  txtCodiceIncarico_->setEnabled(false);
  txtCodiceIncarico_->setStyleSheet("background-color: " + palette().color(QPalette::Button).name() + ";");
  // leggiScheda falls back on these values, for instance on minCaricato_ when the meetings box has
  // no entry chosen, so they must not outlive the mandate they came from.
  tipoCaricato_ = consulenteCaricato_ = statoCaricato_ = minCaricato_ = maxCaricato_ = std::nullopt;
}

void Incarichi::azzeraScheda() {
  pulisciGridNomi();
  pulisciGridIncarichi();
  pulisciCampi();
}

// ---- mode ------------------------------------------------------------------------------------

void Incarichi::inmod_Click(int index) {
  lblAvvisa_->hide();
  txtRicercaGenerale_->clear();
  pulisciCampi();
  pulisciGridNomi();
  // What the card shows is no longer the mandate last loaded: a save must not land on it.
  SSCodIncarico_->clear();
  const bool inserimento = index == 1;
  forms::setCaptionRed(inmod_[1], !inserimento);
  forms::setCaptionRed(inmod_[2], inserimento);
  if (inserimento) {
    // An insertion starts from a card with both lists empty as well.
    azzeraScheda();
    applica(stato_.inserimento());
    return;
  }
  // Here gridIncarichi_ is left filled: selezionaRiga switches to this mode in the middle of
  // picking a row and still has to read that row afterwards.
  applica(stato_.modifica());
  txtRicercaGenerale_->setFocus();
}

// ---- note, minimise --------------------------------------------------------------------------

void Incarichi::cmdVediNote_Click() {
  if (fraNote_->isHidden()) fraNote_->show();
}

void Incarichi::cmdNascondiNote_Click() {
  // The label gets only the preview that anteprimaNota makes. The full text stays in
  // txtDescrizioneOggetto_, which is what leggiScheda saves. selezionaRiga calls this method too,
  // to bring the preview in line with the note it has loaded.
  lbAnteprimaDescr_->setText(anteprimaNota(txtDescrizioneOggetto_->toPlainText()));
  if (!fraNote_->isHidden()) fraNote_->hide();
}

void Incarichi::Command1_Click() { showMinimized(); }

// ---- search and selection ---------------------------------------------------------------------

void Incarichi::ricercaGenerale(int modo) {
  // Modes 1 to 4 come from the four search buttons; 6 is the search by key, used by this card
  // after a save and by apriSchedaIncarico. Other numbers, 5 included, leave the card as it is.
  if (modo < 1 || modo > 6 || modo == 5) return;
  const auto m = static_cast<ModoRicerca>(modo);
  nure_->clear();
  const QString testo = text::trim(txtRicercaGenerale_->text());
  std::optional<qint64> stato;
  if (cbStatoRicerca_->currentIndex() > 0) stato = cbStatoRicerca_->currentData().toLongLong();
  std::optional<qint64> chiave;
  bool numero = false;
  // Text that is not a number, as on a card without a mandate, gives no key at all instead of key
  // 0.
  const qint64 k = text::trim(SSCodIncarico_->text()).toLongLong(&numero);
  if (numero) chiave = k;
  std::vector<QStringList> righe;
  {
    // The inner block ends the wait cursor before the message for an empty result. On an error the
    // guard is still alive while the box is up, so the cursor is switched off by hand first.
    ui::HourglassGuard clessidra;
    try {
      righe = cercaIncarichi(m, testo, stato, chiave);
    } catch (const db::Error& e) {
      ui::setHourglass(false);
      mostraErrore(e);
      return;
    }
  }
  if (righe.empty()) {
    ui::msgBox(nessunIncarico(m, testo, cbStatoRicerca_->currentText(), SSCodIncarico_->text()), ui::vbExclamation);
    nure_->setText(kSelezionati + QString("0"));
    return;
  }
  // The count is taken before the rows are moved into the grid, since the vector cannot be relied
  // on afterwards.
  const size_t trovati = righe.size();
  gridIncarichi_->fill(std::move(righe));
  nure_->setText(kSelezionati + QString::number(trovati));
}

void Incarichi::ricercaBottone(int modo) {
  // Only the search by the start of the title runs with an empty text; the other three buttons ask
  // for a criterion.
  if (modo != 1 && text::trim(txtRicercaGenerale_->text()).isEmpty()) {
    ui::msgBox("Nessun criterio di ricerca inserito!", ui::vbExclamation);
    txtRicercaGenerale_->setFocus();
    return;
  }
  // ricercaGenerale returns without touching the grid when nothing is found, so the rows of the
  // previous search have to be removed beforehand.
  azzeraScheda();
  ricercaGenerale(modo);
}

void Incarichi::SSC_RicercaTitolo_Click() { ricercaBottone(1); }
void Incarichi::SSC_RicCodice_Click() { ricercaBottone(2); }
void Incarichi::SSC_RicercaStrTitolo_Click() { ricercaBottone(3); }
void Incarichi::SSC_RicercaStrOggetto_Click() { ricercaBottone(4); }

void Incarichi::gridIncarichi_Click() { selezionaRiga(0); }

// Adds to the selection without clearing it, so repeated calls gather the objects of one mandate;
// a key with no entry selects nothing. The current item ends up on the last entry, and
// mostraOggettoSelezionato later brings the view back to the first selected one.
void Incarichi::selezionaOggetto(qint64 key) {
  for (int i = 0; i < lstOggetto_->count(); ++i)
    if (lstOggetto_->item(i)->data(Qt::UserRole).toLongLong() == key) lstOggetto_->item(i)->setSelected(true);
  if (lstOggetto_->count() > 0)
    lstOggetto_->selectionModel()->setCurrentIndex(lstOggetto_->model()->index(lstOggetto_->count() - 1, 0),
                                                   QItemSelectionModel::NoUpdate);
}

void Incarichi::mostraOggettoSelezionato() {
  for (int i = 0; i < lstOggetto_->count(); ++i) {
    if (!lstOggetto_->item(i)->isSelected()) continue;
    lstOggetto_->selectionModel()->setCurrentIndex(lstOggetto_->model()->index(i, 0), QItemSelectionModel::NoUpdate);
    lstOggetto_->scrollToItem(lstOggetto_->item(i));
    return;
  }
}

void Incarichi::selezionaRiga(int riga) {
  // The counter describes the list of mandates, which stays as it is, but pulisciCampi empties it
  // with the fields; hence the copy and the restore.
  const QString contati = nure_->text();
  pulisciCampi();
  nure_->setText(contati);
  deselezionaOggetti();
  // The switch has to come before the boxes are filled, because inmod_Click clears them together
  // with the key.
  if (inInserimento()) selezionaModo(2);
  // 0 stands for a click and takes the row under the mouse; a positive number comes from code,
  // such as 1 after a search by key. The heading row and rows beyond the list are ignored.
  const int r = riga == 0 ? gridIncarichi_->MouseRow() : riga;
  if (r < 1 || r >= gridIncarichi_->Rows()) return;
  auto cella = [&](int c) { return gridIncarichi_->TextMatrix(r, c); };
  // A row without a key is the blank line of an empty list, so there is no mandate to load.
  if (cella(kKey).isEmpty()) {
    azzeraScheda();
    // Other code can drive the card before showing it, as apriSchedaIncarico does, and then there
    // is no point in moving the focus.
    if (isVisible()) txtRicercaGenerale_->setFocus();
    return;
  }
  auto numero = [&](int c) { return static_cast<qint64>(text::val(cella(c))); };
  SSCodIncarico_->setText(cella(kKey));
  txtCodiceIncarico_->setText(cella(kCodice));
  txtTitoloIncarico_->setText(cella(kTitolo));
  if (numero(kCodOggetto) > 0) selezionaOggetto(numero(kCodOggetto));
  txtDescrizioneOggetto_->setPlainText(cella(kNote));
  // The key is remembered beside the box, here and for the advisor and the state, so that
  // leggiScheda can still pass it to chosenData when the list has no entry for it.
  tipoCaricato_ = numero(kCodTipo);
  forms::selectByData(cbTipoIncarico_, tipoCaricato_);
  if (text::isDate(cella(kApertura))) dtpDataApertura_->setDate(text::parseDate(cella(kApertura)));
  consulenteCaricato_ = numero(kCodConsulente);
  forms::selectByData(cbConsTitolare_, consulenteCaricato_);
  minCaricato_ = numero(kMin);
  maxCaricato_ = numero(kMax);
  // findText gives -1 for a number outside 01 to 20. The box then shows nothing, and the value
  // kept in minCaricato_ or maxCaricato_ stands in for it.
  cbIncontriMIN_->setCurrentIndex(cbIncontriMIN_->findText(dueCifre(cella(kMin))));
  cbIncontriMAX_->setCurrentIndex(cbIncontriMAX_->findText(dueCifre(cella(kMax))));
  statoCaricato_ = numero(kCodStato);
  forms::selectByData(cbStato_, statoCaricato_);
  // Without a valid state date the box keeps the date pulisciCampi has given it, today's.
  if (!text::trim(cella(kDataStato)).isEmpty() && text::isDate(cella(kDataStato)))
    dtpDataStato_->setDate(text::parseDate(cella(kDataStato)));
  // The first object was selected above; these are the other seven places, where a value of 0 or a
  // blank means an unused one.
  for (int c = kCodOggetto2; c < kCodOggetto2 + 7; ++c)
    if (numero(c) > 0) selezionaOggetto(numero(c));
  mostraOggettoSelezionato();
  caricaGridNomi();
  cmdNascondiNote_Click();
  // This comes last because it can override what has just been filled in: in the contract edition,
  // incomplete documents empty the code box and move the state list to its fourth entry.
  bloccaCodiceStato();
}

void Incarichi::caricaGridNomi() {
  NominativiConConteggio nomi;
  try {
    // The nominees are looked up by the key on the card, so selezionaRiga must write
    // SSCodIncarico_ before it calls this method.
    nomi = nominativiConConteggio(text::trim(SSCodIncarico_->text()).toLongLong());
  } catch (const db::Error& e) {
    mostraErrore(e);
    return;
  }
  lblNomiCont_->setText(nomi.conteggio);
  if (nomi.righe.empty()) pulisciGridNomi();
  else gridNomi_->fill(std::move(nomi.righe));
}

void Incarichi::bloccaCodiceStato() {
  const QString chiave = text::trim(SSCodIncarico_->text());
  if (chiave.isEmpty()) return;
  // The documents are checked only in the contract edition; elsewhere caricato ignores the
  // argument. If the check fails with an error the value stays false, so the code and the state
  // are locked, not opened.
  bool completi = false;
  if (shell::state().flagDorasquel == "S") {
    try {
      completi = controllaDocumentiObbligatori(chiave.toLongLong()).docObbligatoriCompleti;
    } catch (const db::Error& e) {
      mostraErrore(e);
    }
  }
  applica(stato_.caricato(completi));
}

// ---- checks and save --------------------------------------------------------------------------

bool Incarichi::incontriValidi(bool lasciandoMax) {
  // Equal numbers pass: 05 and 05 are accepted, 10 with 05 is not. Both boxes run the same
  // comparison, and the one being left decides which message appears and where the focus returns.
  if (text::val(cbIncontriMIN_->currentText()) <= text::val(cbIncontriMAX_->currentText())) return true;
  QComboBox* lasciata = lasciandoMax ? cbIncontriMAX_ : cbIncontriMIN_;
  ui::msgBox(lasciandoMax ? "Numero indicato di ore MAX inferiore a quelle MIN!"
                          : "Numero indicato di ore MIN superiore a quelle MAX!",
             ui::vbExclamation);
  // The box is losing the focus at this moment, so asking for it back at once could be undone by
  // the change in progress; the zero timer waits for the event loop. The box is also the context
  // object, so the call is dropped if it is destroyed first.
  QTimer::singleShot(0, lasciata, [lasciata] { lasciata->setFocus(); });
  return false;
}

bool Incarichi::cbIncontriMIN_Validate() { return incontriValidi(false); }
bool Incarichi::cbIncontriMAX_Validate() { return incontriValidi(true); }

void Incarichi::dtpDataStato_LostFocus() {
  const QDate stato = dtpDataStato_->date();
  // A state date before the end date of a nominee is refused and becomes today's: an end on 30/06
  // with a state on 15/06 brings up the message, the same day passes. Rows without a valid end
  // date are skipped, and the first conflict ends the check, so there is one message at most.
  for (int r = 1; r < gridNomi_->Rows(); ++r) {
    const QString fine = gridNomi_->TextMatrix(r, kDataFine);
    if (fine.isEmpty() || !text::isDate(fine)) continue;
    if (stato < text::parseDate(fine)) {
      ui::msgBox("Data Stato non corretta!", ui::vbExclamation);
      dtpDataStato_->setDate(shell::oggi());
      return;
    }
  }
}

// Only reads the widgets, so it can be called again whenever the card may have changed;
// Controllo_dati and CMmodi_Click each take their own copy.
SchedaIncarico Incarichi::leggiScheda() const {
  SchedaIncarico s;
  s.inserimento = inInserimento();
  bool numero = false;
  const qint64 chiave = text::trim(SSCodIncarico_->text()).toLongLong(&numero);
  // On a card without a mandate the text is empty and chiave keeps its default, which is how the
  // reader of the card can tell that there is no key.
  if (numero) s.chiave = chiave;
  s.codice = txtCodiceIncarico_->text();
  s.titolo = txtTitoloIncarico_->text();
  s.note = txtDescrizioneOggetto_->toPlainText();
  s.dataApertura = dtpDataApertura_->date();
  s.dataStato = dtpDataStato_->date();
  for (int i = 0; i < lstOggetto_->count(); ++i)
    if (lstOggetto_->item(i)->isSelected()) s.oggetti.push_back(lstOggetto_->item(i)->data(Qt::UserRole).toLongLong());
  s.tipo = forms::chosenData(cbTipoIncarico_, tipoCaricato_).value_or(0);
  s.stato = forms::chosenData(cbStato_, statoCaricato_).value_or(0);
  s.consulente = forms::chosenData(cbConsTitolare_, consulenteCaricato_).value_or(0);
  s.nessunConsulente = cbConsTitolare_->currentText() == kNessunaScelta;
  // An index below 0 means that the loaded number was not among the twenty entries. The loaded
  // value is then returned, so a mandate stored with 25 meetings keeps 25 when something else on
  // it is changed. The maximum follows the same rule.
  s.incontriMin = cbIncontriMIN_->currentIndex() < 0 ? static_cast<int>(minCaricato_.value_or(0))
                                                     : static_cast<int>(text::val(cbIncontriMIN_->currentText()));
  s.incontriMax = cbIncontriMAX_->currentIndex() < 0 ? static_cast<int>(maxCaricato_.value_or(0))
                                                     : static_cast<int>(text::val(cbIncontriMAX_->currentText()));
  return s;
}

namespace {
std::vector<RigaNominativo> righeNomi(const grid::FlexGrid* g) {
  std::vector<RigaNominativo> out;
  // Starts after the headings and takes all the rows, blank and annulled ones included, so element
  // i of the result is grid row i + 1. Controllo_dati relies on that match when it writes back.
  for (int r = 1; r < g->Rows(); ++r) {
    auto c = [&](int col) { return g->TextMatrix(r, col); };
    out.push_back({c(kNome), c(kQualifica), c(kFunzione), c(kDataInizio), c(kDataFine), c(kCodNome), c(kCodQualifica),
                   c(kCodFunzione)});
  }
  return out;
}
}  // namespace

int Incarichi::Controllo_dati() {
  // The outcome starts as an error and becomes 0 only if the check accepts the card; CMmodi_Click
  // goes on only with 0.
  erroreDati = 1;
  std::vector<RigaNominativo> righe = righeNomi(gridNomi_);
  const EsitoControllo esito = controlloDati(leggiScheda(), righe);
  // The single client made the invoice holder shows so on the list.
  for (int i = 0; i < static_cast<int>(righe.size()); ++i) {
    // righe[i] belongs to grid row i + 1 because of the headings. Cells are written only where
    // controlloDati has changed the text or the key, and the two are compared separately.
    if (gridNomi_->TextMatrix(i + 1, kQualifica) != righe[i].qualifica)
      gridNomi_->setTextMatrix(i + 1, kQualifica, righe[i].qualifica);
    if (gridNomi_->TextMatrix(i + 1, kCodQualifica) != righe[i].codqualifica)
      gridNomi_->setTextMatrix(i + 1, kCodQualifica, righe[i].codqualifica);
  }
  if (esito.fuocoTitolo) txtTitoloIncarico_->setFocus();
  if (esito.inizioOggetti) primoOggetto();
  if (esito.inserimento) selezionaModo(1);
  if (esito.accettato) erroreDati = 0;
  return erroreDati;
}

void Incarichi::CMmodi_Click() {
  if (Controllo_dati() > 0) return;
  const bool inserimento = inInserimento();
  Salvataggio esito;
  try {
    // The card is read again instead of reusing what was checked, because Controllo_dati may have
    // put a new qualification into the list of nominees.
    esito = salvaIncarico(leggiScheda(), righeNomi(gridNomi_));
  } catch (const db::Error& e) {
    mostraErrore(e);
    return;
  }
  // Nothing was stored, and the method returns before any clearing, so what the user typed stays
  // on the card.
  if (esito.esito == Salvataggio::Scomparso) {
    ui::msgBox("L'Incarico da modificare non esiste più: è stato cancellato da un'altra postazione.\r\n"
               "Nessuna modifica memorizzata.",
               ui::vbExclamation);
    return;
  }
  const QString chiave = QString::number(esito.chiave);
  // A mandate just inserted had no key until now, and the search by key below reads it from this
  // label. pulisciCampi leaves the label alone, so it survives the clearing. Selecting row 1 then
  // shows the mandate as the database holds it, and takes a card in insertion over to modify mode.
  SSCodIncarico_->setText(chiave);
  primoOggetto();
  ui::msgBox(inserimento ? "Memorizzazione completata" : "Modifica completata", ui::vbInformation);
  pulisciGridNomi();
  pulisciCampi();
  txtRicercaGenerale_->setText(chiave);
  ricercaGenerale(6);
  selezionaRiga(1);
}

// ---- nominees --------------------------------------------------------------------------------

void Incarichi::gridNomi_Click() { rigasel = gridNomi_->Row(); }

void Incarichi::SS_InserisciNome_Click() {
  // The modal window for choosing a name leaves its result in codNome, nome and cognome. They are
  // emptied beforehand, so an empty codNome afterwards means that no name was chosen and not that
  // an old one is still there.
  codNome.clear();
  if (txtTitoloIncarico_->text().isEmpty()) {
    if (inInserimento()) ui::msgBox("Nessun Titolo dato all'Incarico!", ui::vbExclamation);
    else ui::msgBox("Non hai selezionato nessun Incarico!");
    return;
  }
  if (!forms::isRegistered("NominsMin")) {
    forms::load("NominsMin");  // tells the user the window is not available
    return;
  }
  nome.clear();
  cognome.clear();
  shell::state().formChiamante = "Incarichi";
  forms::showModal("NominsMin");
  if (codNome.isEmpty()) {
    ui::msgBox("Nome non inserito!", ui::vbExclamation);
    return;
  }
  // The comparison goes by code, so two people with the same name can both be listed. An annulled
  // row has lost its code, and its former holder can therefore be added again.
  for (int r = 0; r < gridNomi_->Rows(); ++r)
    if (gridNomi_->TextMatrix(r, kCodNome) == codNome) {
      ui::msgBox("Nome non inserito perché già presente in lista!", ui::vbExclamation);
      return;
    }
  // A reference into the shared state: the number of the row that receives the name remains
  // readable there after this method ends.
  int& riga = state().rigaNuovoNome;
  // A blank name in the last row marks an empty list, whose single line is used; otherwise a row
  // is appended. Annulled rows do not count as blank, as they carry kAnnullato in the name column.
  if (gridNomi_->TextMatrix(gridNomi_->Rows() - 1, kNome).isEmpty()) {
    riga = 1;
  } else {
    gridNomi_->setRows(gridNomi_->Rows() + 1);
    riga = gridNomi_->Rows() - 1;
  }
  gridNomi_->setTextMatrix(riga, kNr, QString::number(riga));
  gridNomi_->setTextMatrix(riga, kFunzione, "Non definito");
  gridNomi_->setTextMatrix(riga, kCodNome, codNome);
  // A new nominee starts with qualification key 0 and no text, and with function key 1, shown as
  // "Non definito" above. Both can be changed through the pickers.
  gridNomi_->setTextMatrix(riga, kCodQualifica, "0");
  gridNomi_->setTextMatrix(riga, kCodFunzione, "1");
  gridNomi_->setTextMatrix(riga, kNome, cognome.isEmpty() ? nome : cognome + " " + nome);
  // The nominee starts on the opening date of the mandate. scegliData holds to the same link when
  // it sets a start date on the rows and on the opening date together.
  gridNomi_->setTextMatrix(riga, kDataInizio, text::toDisplay(dtpDataApertura_->date()));
}

void Incarichi::gridNomi_DblClick() {
  if (gridNomi_->TextMatrix(gridNomi_->Row(), kNome).isEmpty()) {
    ui::msgBox("Impossibile cancellare una riga vuota!");
    return;
  }
  // The question names the holder whose row the annulment empties; a row annulled already has
  // none left to name, nor to annul.
  if (rigasel < 1 || rigasel >= gridNomi_->Rows() || gridNomi_->TextMatrix(rigasel, kNome) == kAnnullato) return;
  if (!ui::confermaCancellazione({.prima = QString::fromUtf8("Sicuro di voler cancellare «"),
                                  .nome = gridNomi_->TextMatrix(rigasel, kNome),
                                  .dopo = QString::fromUtf8("»?"),
                                  .senzaNome = "Sicuro di voler cancellare la riga " + QString::number(rigasel) + "?",
                                  .stile = ui::vbYesNo}))
    return;
  // The row is not removed: it keeps its number and place, gets kAnnullato as its name and loses
  // its other cells, the keys included. righeNomi thus still passes it on when the card is saved;
  // the database is not touched here.
  gridNomi_->setTextMatrix(rigasel, kNome, kAnnullato);
  for (int c = kQualifica; c <= kCodFunzione; ++c) gridNomi_->setTextMatrix(rigasel, c, QString());
}

void Incarichi::gridNomi_KeyPress(int KeyAscii) {
  const int r = gridNomi_->Row();
  // Dates are not typed but chosen from the calendar with the right button. Backspace on the end
  // date is the one key with an effect: it empties the cell. Other characters in that column do
  // nothing, and in the other columns any of them just beeps.
  if (gridNomi_->Col() != kDataFine) {
    QApplication::beep();
    return;
  }
  if (KeyAscii == 8 && r >= 1) gridNomi_->setTextMatrix(r, kDataFine, QString());
}

void Incarichi::gridNomi_MouseDown(int Button) {
  const int r = gridNomi_->Row(), c = gridNomi_->Col();
  // Only the columns from the qualification to the end date can be edited this way; a name enters
  // the list through SS_InserisciNome_Click alone.
  if (r < 1 || Button != 2 || c < kQualifica || c > kDataFine) return;
  if (gridNomi_->TextMatrix(r, kNome).isEmpty()) {
    ui::msgBox("Inserire prima il nominativo!");
    return;
  }
  if (c == kQualifica || c == kFunzione) scegliCodice(c);
  else scegliData(c);
}

// The qualification or function of the current row from its picker, which starts from the
// row's own key: "Annulla" and the close box leave the row as it was.
void Incarichi::scegliCodice(int colonna) {
  const bool qualifica = colonna == kQualifica;
  const QString picker = qualifica ? "SelQualificaIncarico" : "SelFunzioneIncarico";
  const int colCodice = qualifica ? kCodQualifica : kCodFunzione;
  const int r = gridNomi_->Row();
  QWidget* p = forms::load(picker);
  if (!p) return;
  const int prima = gridNomi_->TextMatrix(r, colCodice).toInt();
  // tmp carries the key both ways: it goes out with the key of the row and comes back with the
  // choice. If it is unchanged, the user has cancelled or confirmed the same entry, and either way
  // there is nothing to write. A blank cell counts as key 0.
  tmp = prima;
  forms::setControlText(p, "old", gridNomi_->TextMatrix(r, colonna));
  forms::showModal(picker);
  if (tmp == prima) return;
  shell::eseguiProtetto([&] {
    gridNomi_->setTextMatrix(r, colCodice, QString::number(tmp));
    gridNomi_->setTextMatrix(r, colonna,
                             qualifica ? shell::descrQualificaIncarico(tmp) : shell::descrFunzioneIncarico(tmp));
  });
}

// A start or end date of the current row from the calendar. A start date goes to every row and
// becomes the opening date; a calendar closed without a pick on a row without a date changes
// nothing.
void Incarichi::scegliData(int colonna) {
  const int r = gridNomi_->Row();
  QWidget* calendario = forms::load("Calenda");
  if (!calendario) return;
  const QString cella = gridNomi_->TextMatrix(r, colonna);
  const bool datata = text::isDate(cella);
  forms::setControlText(calendario, "cale", text::toDisplay(datata ? text::parseDate(cella) : shell::oggi()));
  // A reference to the shared variable through which the calendar returns its date, so it holds
  // the pick once showModal ends. It starts with the date of the cell, or empty, and closing
  // without a pick therefore gives back what the row had.
  QString& scelta = shell::state().dataCalendario;
  scelta = datata ? cella : QString();
  forms::showModal("Calenda");
  if (colonna == kDataInizio) {
    if (scelta.isEmpty() || !text::isDate(scelta)) return;
    for (int riga = 1; riga < gridNomi_->Rows(); ++riga) gridNomi_->setTextMatrix(riga, kDataInizio, scelta);
    dtpDataApertura_->setDate(text::parseDate(scelta));
    return;
  }
  const QString inizio = gridNomi_->TextMatrix(r, kDataInizio);
  // An end on the same day as the start is allowed, since daysTo gives 0. A start on 10/03 with an
  // end on 09/03 gives -1: the message appears and the end date is emptied. Without a start date
  // or a pick there is nothing to compare.
  if (!inizio.isEmpty() && !scelta.isEmpty() && text::parseDate(inizio).daysTo(text::parseDate(scelta)) < 0) {
    ui::msgBox("Data Fine inferiore alla data iniziale", ui::vbExclamation);
    gridNomi_->setTextMatrix(r, kDataFine, QString());
    return;
  }
  gridNomi_->setTextMatrix(r, kDataFine, scelta);
}

// ---- the linked forms -----------------------------------------------------------------------


// The key of the mandate on the card: 0 when none was selected or saved (or it was deleted).
qint64 Incarichi::chiaveScheda() const { return SSCodIncarico_->text().toLongLong(); }

void Incarichi::SSC_AgendaAttivita_Click() {
  if (SSCodIncarico_->text().isEmpty()) {
    ui::msgBox("Incarico non selezionato");
    return;
  }
  // The shared current mandate is set before the window is loaded, so it is already in place for
  // anything that reads it during the loading.
  state().keyIncaricoCorrente = chiaveScheda();
  QWidget* agenda = forms::load("IncarichiAgendaAttivita");
  if (!agenda) return;
  forms::setControlText(agenda, "lbInfoIncarico",
                        "Incarico: \"" + txtCodiceIncarico_->text() + " " + txtTitoloIncarico_->text() + "\"");
  forms::setControlText(agenda, "codIncarico", SSCodIncarico_->text());
  forms::show("IncarichiAgendaAttivita");
}

void Incarichi::SSC_DocContratti_Click() {
  if (SSCodIncarico_->text().isEmpty()) {
    ui::msgBox("Incarico non selezionato");
    return;
  }
  QWidget* contratti = forms::load("ContrattiCheck");
  if (!contratti) return;
  forms::setControlText(contratti, "txtkeyInca", SSCodIncarico_->text());
  forms::setControlText(contratti, "fraTipoDoc",
                        "Incarico: " + txtCodiceIncarico_->text() + "  \"" + txtTitoloIncarico_->text() + "\"");
  forms::setControlText(contratti, "txtDataApertura", text::toDisplay(dtpDataApertura_->date()));
  forms::showModal("ContrattiCheck");
  // Documents may have been filed in the window, and in the contract edition the last mandatory
  // one gives the mandate its code and state. The row is therefore read again from the database,
  // by the key that pulisciCampi leaves on the card.
  pulisciGridNomi();
  pulisciCampi();
  ricercaGenerale(6);
}

void Incarichi::SSCommand2_Click() {
  if (txtTitoloIncarico_->text().isEmpty()) {
    ui::msgBox("Non hai selezionato o inserito un Incarico", ui::vbExclamation);
    return;
  }
  // A mandate not saved yet, or deleted, has no key to file its documents under.
  if (SSCodIncarico_->text().isEmpty()) {
    ui::msgBox("Salvare l'Incarico prima di collegarvi dei documenti", ui::vbExclamation);
    return;
  }
  QWidget* allegati = forms::load("Allegati");
  if (!allegati) return;
  forms::setControlText(allegati, "nunome", "Documenti collegati all'Incarico");
  forms::setControlText(allegati, "propri", txtTitoloIncarico_->text());
  // The documents of a mandate go under a code made of "I" and the key padded to five digits:
  // mandate 42 gives "I00042".
  forms::setControlText(allegati, "cnom", "I" + text::zeroPad(chiaveScheda(), 5));
  forms::show("Allegati");
}

void Incarichi::Cmprat_Click() {
  if (SSCodIncarico_->text().isEmpty()) {
    ui::msgBox("Incarico non selezionato", ui::vbExclamation);
    return;
  }
  try {
    // The question is put to the database before the window is loaded, so a mandate without
    // portfolios brings up a message instead of an empty view.
    if (!portafogliIncarico(chiaveScheda())) {
      ui::msgBox("Nessun Portafoglio per l'incarico scelto.", ui::vbInformation);
      return;
    }
  } catch (const db::Error& e) {
    mostraErrore(e);
    return;
  }
  QWidget* vista = forms::load("PortxIncarico");
  if (!vista) return;
  // Despite its name, codNom receives the key of the mandate here. It is written before
  // ricPortafogli is called, as that call passes no argument.
  forms::setControlText(vista, "codNom", SSCodIncarico_->text());
  forms::call(vista, "ricPortafogli");
  forms::show("PortxIncarico");
}

void Incarichi::SSC_EliminaIncarico_Click() {
  if (SSCodIncarico_->text().isEmpty()) {
    ui::msgBox("Incarico non selezionato");
    return;
  }
  // The test goes by the key of the state entry, not by its position or text, so reordering or
  // renaming the states does not affect it.
  if (cbStato_->currentData().toLongLong() != 2) {
    ui::msgBox("E' possibile cancellare solo un Incarico chiuso/archiviato!", ui::vbExclamation);
    return;
  }
  // Kept in a local variable because the same mandate is looked up again after the modal window,
  // to learn whether it still exists.
  const qint64 key = chiaveScheda();
  try {
    if (portafogliIncarico(key)) {
      ui::msgBox("Esistono uno o più portafogli legati all'Incarico \"" + txtTitoloIncarico_->text() +
                     "\".\r\nElimina il collegamento a questo Incarico oppure cancellali singolarmente.",
                 ui::vbInformation);
      // Linked portfolios block the deletion. The view that lists them opens at once, so the user
      // can deal with the links and then try again.
      Cmprat_Click();
      return;
    }
  } catch (const db::Error& e) {
    mostraErrore(e);
    return;
  }
  QWidget* cancella = forms::load("IncaricoCancella");
  if (!cancella) return;
  forms::setControlText(cancella, "txtcodinca", SSCodIncarico_->text());
  forms::setControlText(cancella, "lblAvviso", "All'Incarico \"" + txtTitoloIncarico_->text() +
                                                   "\" sono collegati i seguenti record.");
  forms::showModal("IncaricoCancella");
  pulisciCampi();
  pulisciGridIncarichi();
  pulisciGridNomi();
  // A mandate that is gone leaves no key for the buttons to act on.
  try {
    // The window can be closed without deleting anything, so the database decides: -1 means that
    // the mandate no longer exists, and any other result keeps the key on the card.
    if (statoIncarico(key) == -1) SSCodIncarico_->clear();
  } catch (const db::Error& e) {
    mostraErrore(e);
  }
}

void Incarichi::help_Click() { shell::apriHelp(); }

void Incarichi::SSC_TabelleQualInca_Click() {
  // The window is told who opened it through this shared variable, which is emptied again once the
  // modal call returns.
  shell::state().formChiamante = "Incarichi";
  forms::showModal("TabIncaricoQualificheFunzioni");
  shell::state().formChiamante.clear();
}

void Incarichi::cmdBanche_Click() {
  shell::state().formChiamante = "INCARICHI";
  forms::showModal("TabIncaOggetto");
  shell::state().formChiamante.clear();
  // Objects may have been added, renamed or deleted in the window, so their list is read again; -1
  // spares the other lists and the choices made in them.
  riempiCombo(-1);
}

}  // namespace mandates
