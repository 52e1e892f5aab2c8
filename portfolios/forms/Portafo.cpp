/*
 * Runs the window on which a portfolio is searched, shown, entered, changed, copied and deleted.
 * Searches fill the upper grid; a click on a row loads the card and then its holders into the
 * lower grid. CMmodi_Click checks the card, collects it with leggiCampi and either inserts or
 * updates. The code label SSCodPort_ names the portfolio on the card and outlives a reset of the
 * fields. Pickers opened modally answer through shared variables, so these are emptied or preset
 * before the window opens and examined afterwards.
 */
#include "portfolios/forms/Portafo.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "clients/Comuni.h"
#include "clients/State.h"
#include "mandates/Incarichi.h"
#include "mandates/State.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "portfolios/Navigazione.h"
#include "portfolios/Portafogli.h"
#include "shell/ClsResize.h"
#include "shell/Finestre.h"
#include "shell/Lookups.h"
#include "shell/MenuNavigazione.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace portfolios {
namespace {

// The column numbers of gridNomi_, in the order of the headings in intestaGrigliaNomi. Other code
// leans on the order too: scriviRiga writes the nine RigaTitolare fields to columns 1 to 9,
// gridNomi_MouseDown accepts the range kQualifica to kDatfin, and gridNomi_DblClick empties kPerc
// to kCodParentela. A column inserted in the middle has to be carried through all of these.
enum ColonnaNomi { kNr = 0, kNome, kPerc, kQualifica, kParentela, kDatini, kDatfin, kCodNome, kCodQualifica, kCodParentela };

const char* const kSelezionati = "Portafogli selezionati n.ro  ";
const char* const kInserimento = "Non sono possibili ricerche in inserimento";
const char* const kMemorizzato = "Memorizzato portafoglio e nomi collegati";

void mostraErrore(const db::Error& e) { ui::msgBox(e.isRefusedValue() ? e.description() : db::saveErrorText(e)); }

// A click selects the whole text of these boxes.
void selezionaAlClic(std::initializer_list<QLineEdit*> boxes) {
  for (QLineEdit* b : boxes) forms::selectAllOnClick(b);
}

}  // namespace

// The order matters: costruisci creates the widgets that the menu, the headings and the combos
// work on, and pulisciCampiPortafoglio comes last because it selects entries that riempiCombo has
// just added.
Portafo::Portafo(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Portafo");
  costruisci();
  menu_ = shell::MenuNavigazione::applica(this, "Portafo");
  // "&MENU" (and the close box) first offers to save the portfolio being modified.
  menu_->setControlloUscita([this] {
    // flagModifica says that a portfolio was opened for changes, not that a field was edited:
    // gridPortafogli_Click and the search mode set it to 1, and CMmodi_Click puts it back to 0
    // after a successful update. The question can therefore appear when nothing was typed, but not
    // in insertion mode or with no code on the card.
    if (!inInserimento() && !SSCodPort_->text().isEmpty() && flagModifica != 0 &&
        ui::msgBox("Stai in 'Modifica'.\r\nVuoi memorizzare? ", ui::vbYesNo) == ui::vbYes)
      CMmodi_Click();
    return true;
  });
  forms::exitThrough(this, [this] { menu_->esegui("menu"); });
  forms::onShown(this, [this] { Form_Activate(); });
  forms::onActivated(this, [this] { Form_Activate(); });

  // Load.
  if (shell::state().schermoPiccolo == 0) {
    resize_ = std::make_unique<shell::ClsResize>();
    resize_->setSourceForm(this);
    resize_->SizeFormToScreen(100, true);
  }
  intestaGrigliaPortafogli();
  intestaGrigliaNomi();
  riempiCombo();
  if (cbConsTitolare_->count() > 0) cbConsTitolare_->setCurrentIndex(0);
  if (cbStato_->count() > 0) cbStato_->setCurrentIndex(0);
  pulisciCampiPortafoglio();
}

Portafo::~Portafo() { forms::unload("scepop"); }

// Builds the card in three bands: search, data, and the grids with their buttons. The string after
// the parent in forms::make is the name by which other windows can reach a control through
// forms::setControlText, so renaming one here can cut off a caller. Filters and connections come
// at the end, when the widgets they mention exist.
void Portafo::costruisci() {
  auto* colonna = new QVBoxLayout(this);

  // Search area.
  auto* fraRicerca = forms::make<QGroupBox>(this, "fraRicerca");
  auto* ricerca = new QHBoxLayout(fraRicerca);
  ricerca->addWidget(forms::makeModi(fraRicerca, inmod_, [this](int i) { inmod_Click(i); }));
  sin_ = forms::make<QGroupBox>(fraRicerca, "sin", "Ricerca Portafogli per");
  auto* sinL = new QHBoxLayout(sin_);
  SSC_RicercaTitolo_ = forms::make<QPushButton>(sin_, "SSC_RicercaTitolo", "Iniz.titolo");
  SSC_RicercaTitolo_->setToolTip("Ricerca Portafogli per iniziali del titolo");
  sinL->addWidget(SSC_RicercaTitolo_);
  ricerca->addWidget(sin_);
  des_ = forms::make<QGroupBox>(fraRicerca, "des", "Ricerca Stringa in");
  auto* desL = new QHBoxLayout(des_);
  SSC_RicercaStrTitolo_ = forms::make<QPushButton>(des_, "SSC_RicercaStrTitolo", "Titolo");
  SSC_RicercaStrTitolo_->setToolTip("Ricerca Portafogli per gruppo di caratteri nel titolo");
  SSC_RicercaStrOggetto_ = forms::make<QPushButton>(des_, "SSC_RicercaStrOggetto", "Oggetto");
  SSC_RicercaStrOggetto_->setToolTip("Ricerca Portafogli per gruppo di caratteri nell'oggetto");
  desL->addWidget(SSC_RicercaStrTitolo_);
  desL->addWidget(SSC_RicercaStrOggetto_);
  ricerca->addWidget(des_);
  txtRicercaGenerale_ = forms::make<QLineEdit>(fraRicerca, "txtRicercaGenerale");
  forms::upperCaseTyping(txtRicercaGenerale_);
  ricerca->addWidget(txtRicercaGenerale_, 1);
  Label10_ = forms::make<QLabel>(fraRicerca, "Label10", "Stato Portafogli");
  cbStatoRicerca_ = forms::make<QComboBox>(fraRicerca, "cbStatoRicerca");
  ricerca->addWidget(Label10_);
  ricerca->addWidget(cbStatoRicerca_);
  SSCodPort_ = forms::make<QLabel>(fraRicerca, "SSCodPort");
  SSCodPort_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  SSCodPort_->setMinimumWidth(60);
  ricerca->addWidget(SSCodPort_);
  // Hidden companion of txtSede_: it holds the municipality code that txtSede_LostFocus finds, and
  // leggiCampi saves it with the portfolio. "0000" stands for no municipality.
  codcomu_ = forms::make<QLineEdit>(fraRicerca, "codcomu", "0000");
  codatto_ = forms::make<QLineEdit>(fraRicerca, "codatto");
  codcomu_->hide();
  codatto_->hide();
  auto* Command1 = forms::make<QPushButton>(fraRicerca, "Command1", "-");
  Command1->setMaximumWidth(30);
  ricerca->addWidget(Command1);
  colonna->addWidget(fraRicerca);

  // Data area.
  auto* Frame3 = forms::make<QGroupBox>(this, "Frame3", "Inserimento/Modifica dati");
  auto* dati = new QGridLayout(Frame3);
  // QLineEdit applies its maximum length to setText as well as to typing. Lowering one of these
  // limits would shorten the values caricaPortafoglio puts into the boxes, and the next save would
  // store the shortened text.
  auto casella = [&](const char* nome, int lunghezza) {
    auto* b = forms::make<QLineEdit>(Frame3, nome);
    b->setMaxLength(lunghezza);
    return b;
  };
  auto etichetta = [&](const char* nome, const char* testo) { return forms::make<QLabel>(Frame3, nome, testo); };
  txtTitolo_ = casella("txtTitolo", 50);
  txtOggetto_ = casella("txtOggetto", 60);
  txtSede_ = casella("txtSede", 40);
  forms::upperCaseTyping(txtSede_);
  txtNDG_ = casella("txtNDG", 16);
  cbConsTitolare_ = forms::make<QComboBox>(Frame3, "cbConsTitolare");
  cbTipologie_ = forms::make<QComboBox>(Frame3, "cbTipologie");
  dtpDataApertura_ = forms::makeDateBox(Frame3, "dtpDataApertura");
  cbTipoGestione_ = forms::make<QComboBox>(Frame3, "cbTipoGestione");
  cbTipoGestione_->setToolTip("Tipo Gestione G,P,C (Solo Globale, Solo Prodotti, Completa)");
  cbFreqReport_ = forms::make<QComboBox>(Frame3, "cbFreqReport");
  cbFreqReport_->setEditable(true);
  dati->addWidget(etichetta("Label1", "Titolo"), 0, 0);
  dati->addWidget(txtTitolo_, 0, 1, 1, 3);
  dati->addWidget(etichetta("Label2", "Oggetto"), 1, 0);
  dati->addWidget(txtOggetto_, 1, 1, 1, 3);
  dati->addWidget(etichetta("Label4", "Sede"), 2, 0);
  dati->addWidget(txtSede_, 2, 1);
  dati->addWidget(etichetta("Label5", "NDG"), 2, 2);
  dati->addWidget(txtNDG_, 2, 3);
  dati->addWidget(etichetta("Label6", "Cons. Tit."), 3, 0);
  dati->addWidget(cbConsTitolare_, 3, 1);
  dati->addWidget(etichetta("Label7", "Profilo"), 3, 2);
  dati->addWidget(cbTipologie_, 3, 3);
  dati->addWidget(etichetta("Label8", "Data Ap."), 4, 0);
  dati->addWidget(dtpDataApertura_, 4, 1);
  dati->addWidget(etichetta("Label9", "Gest."), 4, 2);
  dati->addWidget(cbTipoGestione_, 4, 3);
  dati->addWidget(etichetta("Label11", "Freq. Rep. (gg)"), 5, 0);
  dati->addWidget(cbFreqReport_, 5, 1);

  auto* Frame6 = forms::make<QGroupBox>(Frame3, "Frame6", "Stato");
  auto* statoL = new QHBoxLayout(Frame6);
  cbStato_ = forms::make<QComboBox>(Frame6, "cbStato");
  labda_ = forms::make<QLabel>(Frame6, "labda", "Data");
  dtpDataStato_ = forms::makeDateBox(Frame6, "dtpDataStato");
  statoL->addWidget(cbStato_, 1);
  statoL->addWidget(labda_);
  statoL->addWidget(dtpDataStato_);
  dati->addWidget(Frame6, 5, 2, 1, 2);

  auto* Frame5 = forms::make<QGroupBox>(Frame3, "Frame5", "IBAN");
  auto* iban = new QHBoxLayout(Frame5);
  auto campoIban = [&](const char* nome, const char* testo, int lunghezza) {
    iban->addWidget(forms::make<QLabel>(Frame5, QString("lbl_") + nome, testo));
    auto* b = forms::make<QLineEdit>(Frame5, nome);
    b->setMaxLength(lunghezza);
    iban->addWidget(b);
    return b;
  };
  txtIT_ = campoIban("txtIT", "Paese", 2);
  txtCinEUR_ = campoIban("txtCinEUR", "CinEur", 2);
  txtCIN_ = campoIban("txtCIN", "Cin", 1);
  iban->addWidget(forms::make<QLabel>(Frame5, "lbl_cbBanche", "Banca"));
  cbBanche_ = forms::make<QComboBox>(Frame5, "cbBanche");
  iban->addWidget(cbBanche_, 1);
  auto* cmdBanche = forms::make<QPushButton>(Frame5, "cmdBanche", "I");
  cmdBanche->setMaximumWidth(30);
  iban->addWidget(cmdBanche);
  txtCab_ = campoIban("txtCab", "CAB", 5);
  txtNcc_ = campoIban("txtNcc", "N. c/c", 16);
  dati->addWidget(Frame5, 6, 0, 1, 4);
  for (QLineEdit* b : {txtIT_, txtCinEUR_, txtCIN_, txtCab_}) b->setMaximumWidth(70);

  auto* incarico = new QHBoxLayout;
  incarico->addWidget(etichetta("Label12", "Incarico"));
  lbSpiaIncarico_ = etichetta("lbSpiaIncarico", "");
  lbCodInca_ = etichetta("lbCodInca", "");
  for (QLabel* l : {lbSpiaIncarico_, lbCodInca_}) {
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setMinimumWidth(30);
    incarico->addWidget(l);
  }
  // Hidden: the key of the card's own mandate, as text. leggiCampi saves this value, not the
  // shared keyIncaricoCorrente, which other steps zero or overwrite.
  txtKeyInca_ = forms::make<QLineEdit>(Frame3, "txtKeyInca");
  txtKeyInca_->hide();
  auto* cmdListaInca = forms::make<QPushButton>(Frame3, "cmdListaInca", "R");
  cmdListaInca->setToolTip("Ricerca/inserimento Incarico");
  auto* cmdInfoInca = forms::make<QPushButton>(Frame3, "cmdInfoInca", "V");
  cmdInfoInca->setToolTip("Visualizza i dati dell'Incarico selezionato");
  auto* cmdPulisci2 = forms::make<QPushButton>(Frame3, "cmdPulisci2", "P");
  for (QPushButton* b : {cmdListaInca, cmdInfoInca, cmdPulisci2}) {
    b->setMaximumWidth(30);
    incarico->addWidget(b);
  }
  incarico->addStretch();
  dati->addLayout(incarico, 7, 0, 1, 4);
  colonna->addWidget(Frame3);

  // Lower area.
  Frame1_ = forms::make<QGroupBox>(this, "Frame1");
  auto* basso = new QVBoxLayout(Frame1_);
  gridPortafogli_ = forms::make<grid::FlexGrid>(Frame1_, "gridPortafogli");
  basso->addWidget(gridPortafogli_, 3);
  nure_ = forms::make<QLabel>(Frame1_, "nure");
  lblAvvisa_ = forms::make<QLabel>(Frame1_, "lblAvvisa");
  lblAvvisa_->setStyleSheet("color: red;");
  auto* righe = new QHBoxLayout;
  righe->addWidget(nure_);
  righe->addWidget(lblAvvisa_, 1);
  basso->addLayout(righe);
  gridNomi_ = forms::make<grid::FlexGrid>(Frame1_, "gridNomi");
  basso->addWidget(gridNomi_, 2);
  lblNomiCont_ = forms::make<QLabel>(Frame1_, "lblNomiCont");
  basso->addWidget(lblNomiCont_);
  txtSuperPort_ = forms::make<QLineEdit>(Frame1_, "txtSuperPort");
  txtSuperPort_->hide();
  auto* bottoni = new QHBoxLayout;
  CMmodi_ = forms::make<QPushButton>(Frame1_, "CMmodi", "Memorizza");
  CMmodi_->setToolTip("Memorizza le informazioni nuove o modificate");
  SSC_CopiaPorta_ = forms::make<QPushButton>(Frame1_, "SSC_CopiaPorta", "Copia");
  SSC_CopiaPorta_->setToolTip("Copia del Portafoglio");
  SSC_CancellaPort_ = forms::make<QPushButton>(Frame1_, "SSC_CancellaPort", "Cancella Port.");
  SSC_CancellaPort_->setToolTip("Cancellazione del Portafoglio");
  auto* SS_InserisciNome = forms::make<QPushButton>(Frame1_, "SS_InserisciNome", "Inserisci Nomi");
  auto* SSC_InserisciNomiINca = forms::make<QPushButton>(Frame1_, "SSC_InserisciNomiINca", "Nomi da Incarico");
  for (QPushButton* b : {SS_InserisciNome, SSC_InserisciNomiINca})
    b->setToolTip("Inserisce i nominativi legati al Portafogli selezionato");
  auto* SSCommand2 = forms::make<QPushButton>(Frame1_, "SSCommand2", "Allegati");
  SSCommand2->setToolTip("Allegati legati al Portafoglio");
  auto* SSC_TabelleQualPort = forms::make<QPushButton>(Frame1_, "SSC_TabelleQualPort", "Tab. Qual./Par.");
  SSC_TabelleQualPort->setToolTip("Aggiorna le tabelle qualifiche e parentele");
  auto* Label3 = forms::make<QLabel>(Frame1_, "Label3",
                                     "Per scrivere in griglia : -evidenziare col tasto sinistro -cliccare con il destro");
  Label3->setWordWrap(true);  // on two lines where the buttons leave too little room: never cut
  bottoni->addWidget(Label3, 1);
  for (QPushButton* b : {SS_InserisciNome, SSC_InserisciNomiINca, SSC_TabelleQualPort, SSCommand2, SSC_CopiaPorta_,
                         SSC_CancellaPort_, CMmodi_}) {
    b->setAutoDefault(false);
    bottoni->addWidget(b);
  }
  basso->addLayout(bottoni);
  colonna->addWidget(Frame1_, 1);

  // Behaviours of the boxes and lists.
  selezionaAlClic({txtTitolo_, txtOggetto_, txtSede_, txtNDG_, txtIT_, txtCinEUR_, txtCIN_, txtCab_, txtNcc_});
  for (QComboBox* c : {cbStato_, cbStatoRicerca_, cbConsTitolare_, cbTipologie_, cbTipoGestione_, cbBanche_})
    forms::chooseOnly(c);
  for (QDateEdit* d : {dtpDataApertura_, dtpDataStato_}) {
    d->setCalendarPopup(true);
    d->setDisplayFormat("dd/MM/yyyy");
  }
  // The LostFocus handlers are driven from the event filter installed here. Keys reach a grid
  // itself while mouse presses reach its viewport, so gridNomi_ is registered under both objects;
  // dropping either would lose the cell editing or the right-click pickers.
  for (QObject* o : std::initializer_list<QObject*>{txtSede_, txtTitolo_, dtpDataApertura_, dtpDataStato_,
                                                    cbFreqReport_, gridNomi_, gridNomi_->viewport(), Frame1_,
                                                    gridPortafogli_->viewport()})
    o->installEventFilter(this);

  connect(SSC_RicercaTitolo_, &QPushButton::clicked, this, &Portafo::SSC_RicercaTitolo_Click);
  connect(SSC_RicercaStrTitolo_, &QPushButton::clicked, this, &Portafo::SSC_RicercaStrTitolo_Click);
  connect(SSC_RicercaStrOggetto_, &QPushButton::clicked, this, &Portafo::SSC_RicercaStrOggetto_Click);
  connect(Command1, &QPushButton::clicked, this, &Portafo::Command1_Click);
  connect(cmdBanche, &QPushButton::clicked, this, &Portafo::cmdBanche_Click);
  connect(cmdListaInca, &QPushButton::clicked, this, &Portafo::cmdListaInca_Click);
  connect(cmdInfoInca, &QPushButton::clicked, this, &Portafo::cmdInfoInca_Click);
  connect(cmdPulisci2, &QPushButton::clicked, this, &Portafo::cmdPulisci2_Click);
  connect(CMmodi_, &QPushButton::clicked, this, &Portafo::CMmodi_Click);
  connect(SSC_CopiaPorta_, &QPushButton::clicked, this, &Portafo::SSC_CopiaPorta_Click);
  connect(SSC_CancellaPort_, &QPushButton::clicked, this, &Portafo::SSC_CancellaPort_Click);
  connect(SS_InserisciNome, &QPushButton::clicked, this, &Portafo::SS_InserisciNome_Click);
  connect(SSC_InserisciNomiINca, &QPushButton::clicked, this, &Portafo::SSC_InserisciNomiINca_Click);
  connect(SSCommand2, &QPushButton::clicked, this, &Portafo::SSCommand2_Click);
  connect(SSC_TabelleQualPort, &QPushButton::clicked, this, &Portafo::SSC_TabelleQualPort_Click);
  connect(gridPortafogli_, &grid::FlexGrid::Click, this, &Portafo::gridPortafogli_Click);
  connect(gridPortafogli_, &grid::FlexGrid::DblClick, this, &Portafo::gridPortafogli_DblClick);
  connect(gridNomi_, &grid::FlexGrid::Click, this, &Portafo::gridNomi_Click);
  connect(gridNomi_, &grid::FlexGrid::DblClick, this, &Portafo::gridNomi_DblClick);
}

bool Portafo::inInserimento() const { return inmod_[1]->isChecked(); }

void Portafo::selezionaModo(int index) {
  // In Qt setChecked does not emit clicked, so the work of a mode change is started explicitly.
  inmod_[index]->setChecked(true);
  inmod_Click(index);
}

// ---- activation, events -----------------------------------------------------------------------

void Portafo::Form_Activate() {
  setWindowTitle(forms::caption(" -- PORTAFOGLI: ", "Inserimento e modifica Portafogli"));
  shell::ShellState& s = shell::state();
  if (s.flagNavigazione == 1) {
    s.flagNavigazione = 0;
    txtRicercaGenerale_->setText(s.titoloPortNavigazione);
    SSCodPort_->setText(s.codPortNavigazione);
  }
}

bool Portafo::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type tipo = event->type();
  if (tipo == QEvent::FocusIn && watched == dtpDataApertura_) aperturaNota_ = dtpDataApertura_->date();
  // Opening a drop-down or a calendar also takes the focus away, with PopupFocusReason, and does
  // not count as leaving the field. While the window closes the handlers stay quiet as well,
  // because some of them show messages or open the modal municipality picker.
  if (tipo == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
      !forms::isClosing(this)) {
    if (watched == txtSede_) txtSede_LostFocus();
    else if (watched == txtTitolo_) txtTitolo_LostFocus();
    else if (watched == dtpDataApertura_) dtpDataApertura_LostFocus();
    else if (watched == dtpDataStato_) dtpDataStato_LostFocus();
    else if (watched == cbFreqReport_) cbFreqReport_LostFocus();
  }
  if (tipo == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    if (watched == gridNomi_) {
      // Turns the Qt key into the character code gridNomi_KeyPress expects: Backspace is 8, the
      // key 5 gives 53, and a key without text, such as an arrow, gives 0.
      const int codice = k->key() == Qt::Key_Backspace ? 8 : k->text().isEmpty() ? 0 : k->text().at(0).unicode();
      if (codice == 0) return false;  // arrows and the other keys that move in the grid
      gridNomi_KeyPress(codice);
      return true;
    }
    if (watched == cbFreqReport_) {
      // Digits and Backspace; Enter goes to the next control; every other character is dropped.
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        focusNextChild();
        return true;
      }
      const QString t = k->text();
      // isDigit also accepts digits of other scripts, such as Arabic-Indic ones; the limit of 128
      // narrows this to 0 to 9. Keys without text, such as the arrows, pass through to the combo.
      if (!t.isEmpty() && k->key() != Qt::Key_Backspace && !(t.size() == 1 && t.at(0).isDigit() && t.at(0) < QChar(128)))
        return true;
    }
  }
  if (tipo == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(event);
    // The press is consumed, so the grid does not move its current cell: the pickers act on the
    // cell chosen beforehand with the left button, as Label3 tells the user.
    if (watched == gridNomi_->viewport() && m->button() == Qt::RightButton) {
      gridNomi_MouseDown(2);
      return true;
    }
    if ((watched == Frame1_ || watched == gridPortafogli_->viewport()) && m->button() == Qt::RightButton) apriVaiA();
  }
  return QWidget::eventFilter(watched, event);
}

void Portafo::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) apriVaiA();
  QWidget::mousePressEvent(event);
}

// The "Vai a" popup for the portfolio on the card.
void Portafo::apriVaiA() {
  if (SSCodPort_->text().isEmpty()) return;
  shell::state().titoloPortScelto = txtTitolo_->text();
  mostraVaiA("1", SSCodPort_->text());
}

// ---- combos, grids, reset ---------------------------------------------------------------------

void Portafo::riempiCombo() {
  VociScheda v;
  try {
    // On an error v stays empty and the work goes on: the lists read from the database have no
    // entries, but the frequency and management type below are still filled.
    v = vociScheda();
  } catch (const db::Error& e) {
    mostraErrore(e);
  }
  auto riempi = [](QComboBox* c, const std::vector<Voce>& voci) {
    for (const Voce& x : voci) c->addItem(x.testo, x.dato);
  };
  cbStato_->clear();
  riempi(cbStato_, v.stati);
  if (!v.stati.empty()) {
    // statoRicerca recognises this entry by its text, not by its 0, so the label must be the same
    // in both places.
    cbStatoRicerca_->addItem("TUTTI", 0);
    riempi(cbStatoRicerca_, v.stati);
    cbStatoRicerca_->setCurrentIndex(0);
  }
  cbConsTitolare_->clear();
  riempi(cbConsTitolare_, v.consulenti);
  cbBanche_->clear();
  riempi(cbBanche_, v.banche);
  cbTipologie_->clear();
  riempi(cbTipologie_, v.tipologie);
  cbFreqReport_->clear();
  cbFreqReport_->addItems({"30", "60", "90"});
  cbTipoGestione_->clear();
  // The position is the stored value: leggiCampi saves the index as tipoGestione and
  // caricaPortafoglio selects by it, so "Solo Globale" is 0, "Solo Prodotti" 1 and "Totale" 2.
  // Reordering the entries would change the meaning of stored portfolios.
  cbTipoGestione_->addItems({"Solo Globale", "Solo Prodotti", "Totale"});
  cbTipoGestione_->setCurrentIndex(2);
  for (QComboBox* c : {cbStato_, cbConsTitolare_, cbBanche_, cbTipologie_, cbFreqReport_})
    if (c->count() > 0) c->setCurrentIndex(0);
}

void Portafo::intestaGrigliaPortafogli() {
  const char* titoli[] = {"Nr.",           "Codice",     "Titolo", "Oggetto",    "Banca",        "CAB",
                          "C/C",           "Sede",       "NDG",    "Tipologia",  "Cons. Titolare", "Data Aper.",
                          "Stato",         "Data Stato", "codtipologia", "codconsu", "codStato"};
  // Both arrays need 17 entries, matching the loop. A width of 1 leaves a column practically out
  // of sight while code can still read its text: column 1 holds the portfolio code that
  // gridPortafogli_Click picks up.
  const int larghezze[] = {500, 1, 4500, 3000, 2500, 850, 1500, 1500, 1000, 1500, 1500, 1300, 1000, 1300, 1, 1, 1};
  gridPortafogli_->setCols(17);
  if (gridPortafogli_->Rows() < 2) gridPortafogli_->setRows(2);
  for (int c = 0; c < 17; ++c) {
    gridPortafogli_->setTextMatrix(0, c, titoli[c]);
    gridPortafogli_->setColWidth(c, larghezze[c]);
  }
}

void Portafo::intestaGrigliaNomi() {
  const char* titoli[] = {"Nr.",        "Nome",      "% Proprietà", "Qualifica",    "Parentela",
                          "Data inizio", "Data fine", "codnome",     "codqualifica", "codparentela"};
  const int larghezze[] = {500, 3000, 900, 1500, 1500, 1300, 1300, 1, 1, 1};
  gridNomi_->setCols(10);
  if (gridNomi_->Rows() < 2) gridNomi_->setRows(2);
  for (int c = 0; c < 10; ++c) {
    gridNomi_->setTextMatrix(0, c, QString::fromUtf8(titoli[c]));
    gridNomi_->setColWidth(c, larghezze[c]);
  }
}

void Portafo::pulisciGrigliaPortafogli() { forms::svuotaGriglia(gridPortafogli_); }
void Portafo::pulisciGrigliaNomi() { forms::svuotaGriglia(gridNomi_); }

// Returns the card to the state of a new portfolio. It leaves SSCodPort_ and the grids alone:
// CMmodi_Click relies on that to reload the portfolio it has just updated, so callers that want
// the code gone clear the label themselves. It also zeroes the shared mandate key.
void Portafo::pulisciCampiPortafoglio() {
  auto stato = [this] {
    // The first state stays first and a later one falls back to index 1: no choice or 0 gives 0,
    // while 3 gives 1. Index 1 exists in that case, as a current index above 0 needs at least two
    // entries. A second call changes nothing.
    if (cbStato_->count() > 0) cbStato_->setCurrentIndex(cbStato_->currentIndex() <= 0 ? 0 : 1);
  };
  if (cbConsTitolare_->count() > 0) cbConsTitolare_->setCurrentIndex(0);
  stato();
  for (QLineEdit* b : {txtTitolo_, txtSuperPort_, txtOggetto_, txtIT_, txtCIN_, txtCinEUR_, txtSede_, txtCab_, txtNcc_})
    b->clear();
  mandates::state().keyIncaricoCorrente = 0;
  codcomu_->setText("0000");
  txtNDG_->clear();
  if (cbFreqReport_->count() > 0) cbFreqReport_->setCurrentIndex(0);
  cbTipoGestione_->setCurrentIndex(2);
  if (cbBanche_->count() > 0) cbBanche_->setCurrentIndex(0);
  if (cbTipologie_->count() > 0) cbTipologie_->setCurrentIndex(0);
  stato();
  impostaApertura(shell::oggi());
  // The state date of a new portfolio is its opening date, not the one of the portfolio shown before.
  dtpDataStato_->setDate(dtpDataApertura_->date());
  nure_->clear();
  SSC_CopiaPorta_->setEnabled(false);
  SSC_CancellaPort_->setEnabled(false);
  txtKeyInca_->clear();
  lbSpiaIncarico_->clear();
  // These remember the values loaded with the portfolio, and leggiCampi uses them when it saves.
  // They must be forgotten here, or a new portfolio could be saved with data of the one shown
  // before.
  bancaCaricata_ = consulenteCaricato_ = tipologiaCaricata_ = statoCaricato_ = gestioneCaricata_ = std::nullopt;
}

// The opening date set by the card itself: the holders' start dates follow it already.
void Portafo::impostaApertura(const QDate& data) {
  dtpDataApertura_->setDate(data);
  aperturaNota_ = dtpDataApertura_->date();
}

// ---- mode -------------------------------------------------------------------------------------

void Portafo::inmod_Click(int index) {
  lblAvvisa_->hide();
  txtRicercaGenerale_->clear();
  // Set by CMmodi_Click when the user agrees to turn the typed data into a new portfolio: the
  // fields and holders survive this single change of mode, and the flag is spent at once.
  if (Vuoicanc == 1) {
    Vuoicanc = 0;
  } else {
    pulisciCampiPortafoglio();
    pulisciGrigliaNomi();
  }
  const bool inserimento = index == 1;
  forms::setCaptionRed(inmod_[1], !inserimento);
  forms::setCaptionRed(inmod_[2], inserimento);
  if (inserimento) {
    pulisciGrigliaPortafogli();
    txtTitolo_->setFocus();
    codatto_->clear();
  } else {
    cbStato_->show();
    labda_->show();
    txtRicercaGenerale_->setFocus();
    flagModifica = 1;
  }
  for (QWidget* w : std::initializer_list<QWidget*>{sin_, des_, SSC_RicercaTitolo_, SSC_RicercaStrTitolo_,
                                                    SSC_RicercaStrOggetto_, txtRicercaGenerale_, Label10_,
                                                    cbStatoRicerca_})
    w->setVisible(!inserimento);
}

// ---- load by code and the list ----------------------------------------------------------------

void Portafo::RicercaCod() {
  if (inInserimento()) {
    ui::msgBox(kInserimento);
    return;
  }
  pulisciCampiPortafoglio();
  txtRicercaGenerale_->setFocus();
  codPortScheda = text::trim(SSCodPort_->text());
  pulisciGrigliaPortafogli();
  intestaGrigliaPortafogli();
  bool intero = false;
  // An empty or non-numeric label leaves intero false; no query is made and the user gets the same
  // message as for an unknown code.
  const qint64 codice = codPortScheda.toLongLong(&intero);
  std::optional<RigaPortafoglio> riga;
  if (intero) {
    try {
      riga = rigaPortafoglio(codice);
    } catch (const db::Error& e) {
      mostraErrore(e);
      return;
    }
  }
  if (!riga) {
    ui::msgBox("Non esiste Portafogli con codice dato");
    return;
  }
  riempiGrigliaPortafogli({std::move(*riga)});
  gridPortafogli_->setRow(1);
  gridPortafogli_Click();
}

void Portafo::riempiGrigliaPortafogli(std::vector<RigaPortafoglio>&& righe) {
  // The rows go to the grid at once, as they are; an empty list leaves one empty row below the
  // heading.
  const size_t trovati = righe.size();
  if (righe.empty()) righe.emplace_back();
  gridPortafogli_->fill(std::move(righe));
  gridPortafogli_->setTopRow(1);
  nure_->setText(kSelezionati + QString::number(trovati));
  gridPortafogli_->setRow(1);
}

void Portafo::gridPortafogli_Click() {
  const int r = gridPortafogli_->Row();
  // The heading and the placeholder row both give an empty code, which resets the card instead of
  // loading one.
  const QString codice = r >= 1 ? gridPortafogli_->TextMatrix(r, 1) : QString();
  if (codice.isEmpty()) {
    pulisciCampiPortafoglio();
    pulisciGrigliaNomi();
    (inInserimento() ? static_cast<QWidget*>(txtTitolo_) : txtRicercaGenerale_)->setFocus();
    return;
  }
  if (!inInserimento()) flagModifica = 1;
  codPortScheda = codice;
  // This order is required: caricaPortafoglio writes the code into SSCodPort_, and
  // caricaNomiPortafoglio reads the holders for the code it finds there.
  caricaPortafoglio();
  caricaNomiPortafoglio();
  // The card keeps its mandate in txtKeyInca_. With the shared key at 0,
  // SSC_InserisciNomiINca_Click asks for a mandate; cmdListaInca_Click and cmdInfoInca_Click can
  // set the key again.
  mandates::state().keyIncaricoCorrente = 0;
  SSC_CopiaPorta_->setEnabled(true);
  SSC_CancellaPort_->setEnabled(true);
}

void Portafo::gridPortafogli_DblClick() { SSC_CancellaPort_Click(); }

void Portafo::caricaPortafoglio() {
  std::optional<DatiPortafoglio> d;
  shell::eseguiProtetto([&] {
    // The prefix selects the function of the namespace; the bare name would find this member.
    // leggiIncarico runs before the fields are filled because the mandate's code is taken from the
    // shared state further down.
    d = portfolios::caricaPortafoglio(codPortScheda.toLongLong());
    if (d) mandates::leggiIncarico(d->keyIncarico);
  });
  if (!d) {
    ui::msgBox("Non esistono Portafogli con questo codice", ui::vbOKOnly, "Ricerca per codice");
    return;
  }
  SSCodPort_->setText(codPortScheda);
  txtTitolo_->setText(d->titoloPort);
  txtOggetto_->setText(d->oggetto);
  txtIT_->setText(d->paese);
  txtCinEUR_->setText(d->cineur);
  txtCIN_->setText(d->cin);
  forms::selectByData(cbBanche_, d->bancaIst);
  txtCab_->setText(d->cab);
  txtNcc_->setText(d->cc);
  txtSede_->setText(d->sede);
  txtNDG_->setText(d->NDG);
  codcomu_->setText(d->codcomu);
  forms::selectByData(cbStato_, d->stato);
  forms::selectByData(cbTipologie_, d->tipologia);
  forms::selectByData(cbConsTitolare_, d->consuTitolare);
  // A missing value or one outside 0 to 2 selects nothing. For a stored 5 the index becomes -1,
  // and leggiCampi later writes back the 5 kept in gestioneCaricata_ if the user makes no choice.
  cbTipoGestione_->setCurrentIndex(d->tipoGestione && *d->tipoGestione >= 0 && *d->tipoGestione <= 2
                                       ? static_cast<int>(*d->tipoGestione)
                                       : -1);
  bancaCaricata_ = d->bancaIst;
  statoCaricato_ = d->stato;
  tipologiaCaricata_ = d->tipologia;
  consulenteCaricato_ = d->consuTitolare;
  gestioneCaricata_ = d->tipoGestione;
  // Set through impostaApertura, because with a plain setDate the date could look edited when the
  // box loses the focus, and dtpDataApertura_LostFocus would overwrite the holders' own start
  // dates. It also has to precede the next line, where the opening date stands in for a missing
  // state date.
  if (d->datapertura.isValid()) impostaApertura(d->datapertura);
  dtpDataStato_->setDate(d->dataStato.isValid() ? d->dataStato : dtpDataApertura_->date());
  txtSuperPort_->setText(d->Superpra);
  txtKeyInca_->setText(QString::number(d->keyIncarico));
  const mandates::MandatesState& m = mandates::state();
  lbCodInca_->setText(m.codiceIncaricoCorrente);
  lbSpiaIncarico_->setText(d->keyIncarico != 0 ? "S" : "N");
  mandates::state().keyIncaricoCorrente = d->keyIncarico;
  txtTitolo_->setFocus();
  cbFreqReport_->setEditText(d->freqReport);
}

// ---- save -------------------------------------------------------------------------------------

void Portafo::CMmodi_Click() {
  (inInserimento() ? static_cast<QWidget*>(txtTitolo_) : txtRicercaGenerale_)->setFocus();
  Controllo_dati();
  if (erroreDati == 1) return;
  if (inInserimento()) {
    if (!memorizzaPortafoglio()) return;
    codPortScheda = SSCodPort_->text();
    if (txtSuperPort_->text().size() == 8) carisuper(txtSuperPort_->text());
    pulisciCampiPortafoglio();
    pulisciGrigliaNomi();
    SSCodPort_->clear();
    ui::msgBox(kMemorizzato);
    return;
  }
  if (SSCodPort_->text().isEmpty()) {
    if (ui::msgBox("Portafogli da modificare non selezionato \rVuoi passare ad inserimento ?", ui::vbYesNo) ==
        ui::vbYes) {
      // Nothing is saved on this pass: the typed data is kept while the mode changes, and a
      // further "Memorizza" inserts it as a new portfolio.
      Vuoicanc = 1;
      selezionaModo(1);
    }
    return;
  }
  controllaTipoGestione();
  if (erroreDati == 1) return;
  codPortScheda = SSCodPort_->text();
  if (!modificaPortafoglio()) return;
  pulisciCampiPortafoglio();
  pulisciGrigliaNomi();
  // Reads the portfolio again through the code label, which the reset has left filled, so the card
  // shows what was stored. The row click inside sets flagModifica to 1; that is why the flag is
  // lowered only after this call.
  RicercaCod();
  flagModifica = 0;
  ui::msgBox(kMemorizzato);
}

// Leaves its verdict in erroreDati, 0 or 1, which CMmodi_Click tests right afterwards.
void Portafo::Controllo_dati() {
  erroreDati = 0;
  std::vector<RigaTitolare> righe = righeTitolari();
  const EsitoControllo esito = controlloDati(txtTitolo_->text(), righe, text::toDisplay(dtpDataApertura_->date()));
  // The rows are written back before the verdict is looked at, so changes made to them by
  // controlloDati show even when it refuses. righeTitolari returns one entry per grid row, blank
  // ones included, which makes entry i grid row i + 1.
  for (int i = 0; i < static_cast<int>(righe.size()); ++i) scriviRiga(i + 1, righe[i]);
  if (esito.accettato) return;
  if (esito.titolo) txtTitolo_->setFocus();
  ui::msgBox(esito.messaggio, esito.stile);
  erroreDati = 1;
}

// Blocks a change to "Solo Globale" (index 0) while product data exists for the portfolio; the
// other types need no query. A failed query also sets erroreDati, so the update does not go ahead
// on an unanswered question.
void Portafo::controllaTipoGestione() {
  erroreDati = 0;
  if (cbTipoGestione_->currentIndex() != 0) return;
  bool dati = false;
  try {
    dati = esistonoDatiProdotti(SSCodPort_->text().toLongLong());
  } catch (const db::Error& e) {
    mostraErrore(e);
    erroreDati = 1;
    return;
  }
  if (!dati) return;
  ui::msgBox("Esistono dei record nel database per il portafoglio a gestione prodotti \"" + txtTitolo_->text() +
                 "\"\r\nModifica del tipo di gestione da 'Totale/Prodotti' a 'Globale' non possibile!",
             ui::vbExclamation);
  erroreDati = 1;
}

// Gathers the card into d and the holder rows into titolari, for insertion and update alike. False
// means that titolariDaRighe raised a database error, already shown, and the caller must not save.
bool Portafo::leggiCampi(DatiPortafoglio& d, std::vector<Titolare>& titolari) {
  d.titoloPort = txtTitolo_->text();
  d.oggetto = txtOggetto_->text();
  d.bancaIst = forms::chosenData(cbBanche_, bancaCaricata_);
  d.cc = txtNcc_->text();
  d.cab = txtCab_->text();
  d.NDG = txtNDG_->text();
  d.sede = txtSede_->text();
  d.freqReport = cbFreqReport_->currentText();
  d.consuTitolare = forms::chosenData(cbConsTitolare_, consulenteCaricato_);
  d.tipologia = forms::chosenData(cbTipologie_, tipologiaCaricata_);
  d.stato = forms::chosenData(cbStato_, statoCaricato_);
  d.datapertura = dtpDataApertura_->date();
  d.dataStato = dtpDataStato_->date();
  d.paese = txtIT_->text();
  d.cineur = txtCinEUR_->text();
  d.cin = txtCIN_->text();
  d.tipoGestione = cbTipoGestione_->currentIndex() >= 0 ? std::optional<qint64>(cbTipoGestione_->currentIndex())
                                                        : gestioneCaricata_;
  d.Superpra = txtSuperPort_->text();
  d.codcomu = codcomu_->text();
  d.keyIncarico = static_cast<qint64>(text::val(txtKeyInca_->text()));
  try {
    titolari = titolariDaRighe(righeTitolari());
  } catch (const db::Error& e) {
    mostraErrore(e);
    return false;
  }
  return true;
}

bool Portafo::memorizzaPortafoglio() {
  DatiPortafoglio d;
  std::vector<Titolare> titolari;
  if (!leggiCampi(d, titolari)) return false;
  try {
    // The label receives the new code only when the insertion succeeds, and CMmodi_Click picks it
    // up from there.
    SSCodPort_->setText(QString::number(portfolios::memorizzaPortafoglio(d, titolari)));
  } catch (const db::Error& e) {
    mostraErrore(e);
    return false;
  }
  return true;
}

bool Portafo::modificaPortafoglio() {
  DatiPortafoglio d;
  std::vector<Titolare> titolari;
  if (!leggiCampi(d, titolari)) return false;
  try {
    if (!portfolios::modificaPortafoglio(SSCodPort_->text().toLongLong(), d, titolari)) {
      ui::msgBox("Non esiste il Portafogli da modificare", ui::vbOKOnly, "Ricerca per codice");
      return false;
    }
  } catch (const db::Error& e) {
    mostraErrore(e);
    return false;
  }
  return true;
}

// The holders' copy of a portfolio (an old layout of the holders table) has nothing to copy
// from in this one: the member stays for its callers and does nothing.
void Portafo::carisuper(const QString&) {}

// Carries a changed opening date over to the holders. Leaving the box without a change does
// nothing, which preserves start dates that differ from it; after a change every row with a holder
// code gets the new date in place of its own. Annulled rows and rows without a code are skipped.
void Portafo::dtpDataApertura_LostFocus() {
  const QDate apertura = dtpDataApertura_->date();
  if (apertura == aperturaNota_) return;
  aperturaNota_ = apertura;
  for (int r = 1; r < gridNomi_->Rows(); ++r)
    if (gridNomi_->TextMatrix(r, kNome) != kAnnullato && !gridNomi_->TextMatrix(r, kCodNome).isEmpty())
      gridNomi_->setTextMatrix(r, kDatini, text::toDisplay(apertura));
}

// Warns about a state date that does not fit the opening date, without correcting it or preventing
// a save. With both dates on the same day, state code 1 passes and code 2 gives the message: from
// code 2 on the state date must be later.
void Portafo::dtpDataStato_LostFocus() {
  if (cbStato_->currentIndex() < 0) return;
  const qint64 codice = cbStato_->currentData().toLongLong();
  const QDate stato = dtpDataStato_->date(), apertura = dtpDataApertura_->date();
  const QString prima = "La data dello stato \"" + cbStato_->currentText() + "\" non può essere ";
  if (codice == 1 && stato < apertura)
    ui::msgBox(prima + "INFERIORE alla data di apertura del Portafoglio", ui::vbExclamation);
  else if (codice >= 2 && stato <= apertura)
    ui::msgBox(prima + "UGUALE o INFERIORE alla data di apertura del Portafoglio", ui::vbExclamation);
}

// ---- searches ---------------------------------------------------------------------------------

std::optional<qint64> Portafo::statoRicerca() const {
  if (cbStatoRicerca_->currentIndex() < 0 || cbStatoRicerca_->currentText() == "TUTTI") return std::nullopt;
  return cbStatoRicerca_->currentData().toLongLong();
}

void Portafo::SSC_RicercaTitolo_Click() {
  if (inInserimento()) {
    ui::msgBox(kInserimento);
    return;
  }
  pulisciCampiPortafoglio();
  pulisciGrigliaNomi();
  pulisciGrigliaPortafogli();
  txtRicercaGenerale_->setFocus();
  const QString testo = txtRicercaGenerale_->text();
  std::vector<RigaPortafoglio> righe;
  {
    ui::HourglassGuard clessidra;
    try {
      righe = ricercaIniziale(testo, statoRicerca());
    } catch (const db::Error& e) {
      // The guard is still alive inside the catch block, so the hourglass is switched off by hand
      // before the message box waits for the user.
      ui::setHourglass(false);
      mostraErrore(e);
      return;
    }
  }
  if (righe.empty()) {
    const QString stato = "\"" + cbStatoRicerca_->currentText() + "\"!";
    ui::msgBox(text::trim(testo).isEmpty()
                   ? "Non esistono portafogli con stato " + stato
                   : "Non esistono portafogli con iniziale \"" + testo + "\" e stato " + stato,
               ui::vbExclamation);
    return;
  }
  riempiGrigliaPortafogli(std::move(righe));
}

void Portafo::SSC_RicercaStrTitolo_Click() { ricercaStringa(Campo::Titolo); }
void Portafo::SSC_RicercaStrOggetto_Click() { ricercaStringa(Campo::Oggetto); }

// Common body of the two substring searches. The checks on the text come before the reset, so a
// refused search leaves the portfolio on the card: "ab" is turned down for its length, " abc" for
// its leading blank.
void Portafo::ricercaStringa(Campo campo) {
  if (inInserimento()) {
    ui::msgBox(kInserimento);
    return;
  }
  const QString testo = txtRicercaGenerale_->text();
  if (testo.isEmpty() || testo.at(0) == ' ') {
    ui::msgBox("Stringa di ricerca  manca o ha spazio iniziale");
    return;
  }
  if (testo.size() < 3) {
    ui::msgBox(" Stringa di almeno tre caratteri");
    return;
  }
  pulisciCampiPortafoglio();
  pulisciGrigliaNomi();
  pulisciGrigliaPortafogli();
  txtRicercaGenerale_->setFocus();
  std::vector<RigaPortafoglio> righe;
  {
    ui::HourglassGuard clessidra;
    try {
      righe = portfolios::ricercaStringa(testo, statoRicerca(), campo);
    } catch (const db::Error& e) {
      ui::setHourglass(false);
      mostraErrore(e);
      return;
    }
  }
  const bool nessuno = righe.empty();
  riempiGrigliaPortafogli(std::move(righe));
  if (nessuno) ui::msgBox("Non ci sono Portafogli con criterio dato");
}

// ---- holders ----------------------------------------------------------------------------------

std::vector<RigaTitolare> Portafo::righeTitolari() const {
  std::vector<RigaTitolare> out;
  for (int r = 1; r < gridNomi_->Rows(); ++r) {
    auto c = [&](int col) { return gridNomi_->TextMatrix(r, col); };
    out.push_back({c(kNome), c(kPerc), c(kQualifica), c(kParentela), c(kDatini), c(kDatfin), c(kCodNome),
                   c(kCodQualifica), c(kCodParentela)});
  }
  return out;
}

// The cells follow the ColonnaNomi order from kNome on, hence the shift by one: celle[0] goes to
// column 1 and celle[8] to column 9. Cells that already hold the text are not touched.
void Portafo::scriviRiga(int riga, const RigaTitolare& t) {
  const QString celle[] = {t.nome,   t.perc,    t.qualifica,    t.parentela,   t.datini,
                           t.datfin, t.codnome, t.codqualifica, t.codparentela};
  for (int c = 0; c < 9; ++c)
    if (gridNomi_->TextMatrix(riga, c + 1) != celle[c]) gridNomi_->setTextMatrix(riga, c + 1, celle[c]);
}

void Portafo::caricaNomiPortafoglio() {
  std::vector<RigaTitolare> righe;
  QString titolo;
  try {
    const qint64 codice = SSCodPort_->text().toLongLong();
    righe = titolariPortafoglio(codice);
    titolo = shell::titoloPortafoglio(codice);
  } catch (const db::Error& e) {
    mostraErrore(e);
    return;
  }
  if (righe.empty()) {
    lblNomiCont_->setText("Non ci sono nomi memorizzati per il portafogli selezionato!");
    pulisciGrigliaNomi();
    return;
  }
  // One row more than the holders, for the heading: 3 holders give 4 rows, the holders in rows 1
  // to 3.
  gridNomi_->setRows(static_cast<int>(righe.size()) + 1);
  for (int n = 1; n <= static_cast<int>(righe.size()); ++n) {
    gridNomi_->setTextMatrix(n, kNr, QString::number(n));
    scriviRiga(n, righe[n - 1]);
  }
  lblNomiCont_->setText("Nominativi collegati al portafogli '" + titolo + "' : n.ro " + QString::number(righe.size()));
}

void Portafo::gridNomi_Click() { rigasel = gridNomi_->Row(); }

void Portafo::gridNomi_DblClick() {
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
                                  .stile = ui::vbYesNo | ui::vbDefaultButton2}))
    return;
  // The row stays in the grid and is only marked, so the numbers of the other rows do not shift.
  // Its holder code is emptied with the rest: the duplicate check of SS_InserisciNome_Click then
  // lets the same person be added again, and a new opening date passes the row by.
  gridNomi_->setTextMatrix(rigasel, kNome, kAnnullato);
  for (int c = kPerc; c <= kCodParentela; ++c) gridNomi_->setTextMatrix(rigasel, c, QString());
}

// Edits the current cell one character at a time. Only the percentage takes digits; the two date
// columns accept nothing but Backspace, which empties them, because dates come from the calendar.
void Portafo::gridNomi_KeyPress(int KeyAscii) {
  const int r = gridNomi_->Row(), c = gridNomi_->Col();
  if (r < 1) return;
  const QString cella = gridNomi_->TextMatrix(r, c);
  switch (c) {
    case kDatini:
    case kDatfin:
      if (KeyAscii == 8) gridNomi_->setTextMatrix(r, c, QString());
      else QApplication::beep();
      return;
    case kPerc:
      break;
    default:  // the name, the descriptions and the hidden codes change only through their pickers
      QApplication::beep();
      return;
  }
  if (gridNomi_->TextMatrix(r, kNome).isEmpty()) {
    ui::msgBox("Inserire prima il nominativo!");
    return;
  }
  // The full stop (46) becomes a comma (44), so either key gives the decimal comma: 1, 2, full
  // stop, 5 ends as 12,5. A backslash (92) empties the cell, Backspace (8) removes the last
  // character, and other keys are ignored.
  if (KeyAscii == 46) KeyAscii = 44;
  if (KeyAscii == 92) gridNomi_->setTextMatrix(r, c, QString());
  else if (KeyAscii == 8) gridNomi_->setTextMatrix(r, c, cella.left(std::max<int>(0, cella.size() - 1)));
  else if ((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == 44)
    gridNomi_->setTextMatrix(r, c, cella + QChar(KeyAscii));
}

void Portafo::gridNomi_MouseDown(int Button) {
  if (Button != 2) return;
  const int r = gridNomi_->Row(), c = gridNomi_->Col();
  if (r < 1 || c < kQualifica || c > kDatfin) return;
  if (gridNomi_->TextMatrix(r, kNome).isEmpty()) {
    ui::msgBox("Inserire prima il nominativo!");
    return;
  }
  if (c == kQualifica || c == kParentela) scegliCodice(c);
  else scegliData(c);
}

// The qualification or kinship of the current row from its picker. The picker starts from the
// row's own code: "Annulla" leaves the row as it was.
void Portafo::scegliCodice(int colonna) {
  const bool qualifica = colonna == kQualifica;
  const char* picker = qualifica ? "SelQualifica" : "SelParentela";
  const int colCodice = qualifica ? kCodQualifica : kCodParentela;
  const int r = gridNomi_->Row();
  QWidget* p = forms::load(picker);
  if (!p) return;
  bool numero = false;
  const int prima = gridNomi_->TextMatrix(r, colCodice).toInt(&numero);
  // tmp carries the code into the picker and the choice back. toInt gives 0 for an empty cell as
  // well as for a real 0, so the success flag decides: an empty cell starts from -1.
  tmp = numero ? prima : -1;
  const int prepara = tmp;
  forms::setControlText(p, "old", gridNomi_->TextMatrix(r, colonna));
  forms::showModal(picker);
  // An unchanged code means that the picker was cancelled or the same entry chosen again; neither
  // needs a change to the row.
  if (tmp == prepara) return;
  shell::eseguiProtetto([&] {
    gridNomi_->setTextMatrix(r, colCodice, QString::number(tmp));
    gridNomi_->setTextMatrix(r, colonna, qualifica ? shell::descrQualifica(tmp) : shell::descrParentela(tmp));
  });
}

// A start or end date of the current row from the calendar. A calendar closed without a pick
// changes no date.
void Portafo::scegliData(int colonna) {
  const int r = gridNomi_->Row();
  QWidget* calendario = forms::load("Calenda");
  if (!calendario) return;
  const QString cella = gridNomi_->TextMatrix(r, colonna);
  const QDate mostrata = text::isDate(cella) ? text::parseDate(cella) : shell::oggi();
  forms::setControlText(calendario, "cale", text::toDisplay(mostrata));
  shell::ShellState& s = shell::state();
  // Emptied so that a date left by an earlier calendar is not taken for a new pick.
  s.dataCalendario.clear();
  forms::showModal("Calenda");
  const QString scelta = s.dataCalendario;
  if (scelta.isEmpty()) return;
  if (colonna == kDatini) {
    // A start date picked on one row applies to the whole list and becomes the opening date too.
    // impostaApertura records it as known, so leaving the date box later does not trigger another
    // round.
    for (int riga = 1; riga < gridNomi_->Rows(); ++riga) gridNomi_->setTextMatrix(riga, kDatini, scelta);
    impostaApertura(text::parseDate(scelta));
    return;
  }
  const QString inizio = gridNomi_->TextMatrix(r, kDatini);
  // An end before the start is refused and the cell emptied: one day earlier gives -1, while the
  // same day gives 0 and is kept. Without a start date there is nothing to compare and the end is
  // accepted.
  if (!inizio.isEmpty() && text::parseDate(inizio).daysTo(text::parseDate(scelta)) < 0) {
    ui::msgBox("Data Fine inferiore alla data iniziale", ui::vbExclamation);
    gridNomi_->setTextMatrix(r, kDatfin, QString());
    return;
  }
  gridNomi_->setTextMatrix(r, kDatfin, scelta);
}

// Adds one holder chosen in the NominsMin window, which answers through codNome, nome and cognome.
// They are emptied first, so an empty codNome afterwards means nothing was chosen. The row lives
// only in the grid until CMmodi_Click saves the card.
void Portafo::SS_InserisciNome_Click() {
  codNome.clear();
  nome.clear();
  cognome.clear();
  if (txtTitolo_->text().isEmpty()) {
    if (inInserimento()) ui::msgBox("Nessun Titolo dato al Portafogli!", ui::vbExclamation);
    else ui::msgBox("Non hai selezionato nessun Portafogli!");
    return;
  }
  if (!forms::isRegistered("NominsMin")) {
    forms::load("NominsMin");  // tells the user the window is not available
    return;
  }
  shell::ShellState& s = shell::state();
  s.formChiamante = "Portafo";
  forms::showModal("NominsMin");
  s.formChiamante.clear();
  if (codNome.isEmpty()) {
    ui::msgBox("Nome non inserito!", ui::vbExclamation);
    return;
  }
  for (int r = 1; r < gridNomi_->Rows(); ++r)
    if (gridNomi_->TextMatrix(r, kCodNome) == codNome) {
      ui::msgBox("Nome non inserito perché già presente in lista!", ui::vbExclamation);
      return;
    }
  // A last row without a name is taken as the blank row of an empty list, and the holder goes into
  // row 1. Otherwise a row is appended: with 3 holders Rows() is 4, becomes 5, and the new holder
  // lands in row 4.
  int riga = gridNomi_->Rows() - 1;
  if (gridNomi_->TextMatrix(riga, kNome).isEmpty()) {
    riga = 1;
  } else {
    gridNomi_->setRows(gridNomi_->Rows() + 1);
    riga = gridNomi_->Rows() - 1;
  }
  mandates::state().rigaNuovoNome = riga;
  gridNomi_->setTextMatrix(riga, kNr, QString::number(riga));
  gridNomi_->setTextMatrix(riga, kCodNome, codNome);
  gridNomi_->setTextMatrix(riga, kNome, cognome + " " + nome);
  gridNomi_->setTextMatrix(riga, kDatini, text::toDisplay(dtpDataApertura_->date()));
}

// Replaces the whole list with the names of the current mandate, each starting on the opening
// date; percentage, qualification and kinship are left for the user to fill in. Holders entered
// earlier are dropped from the grid, but the portfolio's stored holders change only when the card
// is saved.
void Portafo::SSC_InserisciNomiINca_Click() {
  const qint64 incarico = mandates::state().keyIncaricoCorrente;
  if (incarico == 0) {
    ui::msgBox("Nessun Incarico selezionato!", ui::vbExclamation);
    return;
  }
  pulisciGrigliaNomi();
  shell::eseguiProtetto([&] {
    const std::vector<qint64> nomi = mandates::nomiIncarico(incarico);
    const QString apertura = text::toDisplay(dtpDataApertura_->date());
    int n = 0;
    for (qint64 cnom : nomi) {
      ++n;
      gridNomi_->setRows(n + 1);
      gridNomi_->setTextMatrix(n, kNr, QString::number(n));
      gridNomi_->setTextMatrix(n, kNome, shell::cognomeNome(cnom));
      gridNomi_->setTextMatrix(n, kDatini, apertura);
      gridNomi_->setTextMatrix(n, kCodNome, QString::number(cnom));
    }
  });
}

// ---- fields -----------------------------------------------------------------------------------

void Portafo::txtSede_LostFocus() {
  const QString sede = txtSede_->text();
  if (sede.isEmpty()) {
    codcomu_->setText("0000");
    return;
  }
  clients::ClientsState& c = clients::state();
  if (sede.size() == 2) {
    // Results of an earlier search would otherwise still be in the shared state and pass for a
    // hit.
    c.descrComuneTrovato.clear();
    c.codComuneTrovato.clear();
    c.capComuneTrovato.clear();
    c.provComuneTrovato.clear();
  }
  shell::eseguiProtetto([&] {
    if (sede.size() == 2) clients::cercaCapoluogoProvincia(sede);
    else clients::datiComune(sede);
  });
  // Both an empty code and "0000" mean not found. After a two-letter search the box receives the
  // full name; a longer text stays as typed.
  if (!c.codComuneTrovato.isEmpty() && c.codComuneTrovato != "0000") {
    if (sede.size() == 2) txtSede_->setText(c.descrComuneTrovato);
    codcomu_->setText(c.codComuneTrovato);
    return;
  }
  c.descrComuneScelto.clear();
  QWidget* picker = forms::load("Riccomu");
  if (!picker) return;
  forms::setControlText(picker, "listanom", sede);
  forms::showModal("Riccomu");
  if (c.descrComuneScelto.isEmpty()) return;
  txtSede_->setText(c.descrComuneScelto);
  codcomu_->setText(c.codComuneScelto);
}

void Portafo::txtTitolo_LostFocus() {
  const QString t = txtTitolo_->text();
  if (!t.isEmpty()) txtTitolo_->setText(t.left(1).toUpper() + t.mid(1));
}

void Portafo::cbFreqReport_LostFocus() {
  if (text::trim(cbFreqReport_->currentText()).isEmpty()) {
    cbFreqReport_->setCurrentIndex(0);
    cbFreqReport_->setEditText("30");
  }
}

// ---- small buttons ----------------------------------------------------------------------------

void Portafo::Command1_Click() { showMinimized(); }

// Detaches the mandate from the card and from the shared state. The stored portfolio keeps it
// until the next save, when the empty key is written as 0.
void Portafo::cmdPulisci2_Click() {
  txtKeyInca_->clear();
  lbSpiaIncarico_->setText("N");
  lbCodInca_->clear();
  mandates::MandatesState& m = mandates::state();
  m.keyIncaricoCorrente = 0;
  m.codiceIncaricoCorrente.clear();
}

void Portafo::cmdBanche_Click() {
  shell::ShellState& s = shell::state();
  s.formChiamante = "Portafo";
  forms::showModal("TabBanche");
  s.formChiamante.clear();
}

void Portafo::SSC_TabelleQualPort_Click() {
  shell::ShellState& s = shell::state();
  s.formChiamante = "Portafogli";
  forms::showModal("TabPortafogliQualificheParentele");
  s.formChiamante.clear();
}

// ---- the mandate, deletion, copy and documents of the portfolio ------------------------------

void Portafo::cmdInfoInca_Click() {
  const qint64 key = static_cast<qint64>(text::val(txtKeyInca_->text()));
  if (key == 0) return;
  QWidget* info = forms::load("infoIncarico");
  if (!info) return;
  forms::setControlText(info, "SSCodIncarico", txtKeyInca_->text());
  mandates::state().keyIncaricoCorrente = key;
  forms::call(info, "caricaDati");
  forms::setControlText(info, "fraInfo",
                        "Dati dell'Incarico: \"" + mandates::state().titoloIncaricoCorrente + "\"");
  forms::showModal("infoIncarico");
}

void Portafo::cmdListaInca_Click() {
  QWidget* lista = forms::load("ListInca");
  if (!lista) return;
  forms::setControlText(lista, "txtIncarico", lbCodInca_->text());
  forms::call(lista, "SSC_RicercaCod_Click");
  mandates::MandatesState& m = mandates::state();
  // Closed without a pick, the picker leaves the card's own mandate.
  m.keyIncaricoCorrente = static_cast<qint64>(text::val(txtKeyInca_->text()));
  forms::showModal("ListInca");
  // Kept aside and put back after leggiIncarico, so that the shared key ends up as the one chosen
  // whatever the read does to it. The new mandate is stored with the portfolio only at the next
  // save.
  const qint64 key = m.keyIncaricoCorrente;
  txtKeyInca_->setText(QString::number(key));
  shell::eseguiProtetto([&] { mandates::leggiIncarico(key); });
  m.keyIncaricoCorrente = key;
  lbCodInca_->setText(m.codiceIncaricoCorrente);
}

// Opens the deletion dialog for the code in SSCodPort_. The fields and both grids are emptied on
// either outcome, but the code is forgotten only after an accepted deletion.
void Portafo::SSC_CancellaPort_Click() {
  QWidget* dialogo = forms::load("portafoCancella");
  if (!dialogo) return;
  forms::setControlText(dialogo, "txtcodport", SSCodPort_->text());
  forms::setControlText(dialogo, "lblAvviso",
                        "Al portafoglio \"" + txtTitolo_->text() + "\" sono collegati i seguenti record");
  if (forms::showModal("portafoCancella") == QDialog::Accepted) {
    // The portfolio is gone: the card holds no code of it for the next view to open.
    SSCodPort_->clear();
    codPortScheda.clear();
  }
  pulisciCampiPortafoglio();
  pulisciGrigliaNomi();
  pulisciGrigliaPortafogli();
}

void Portafo::SSC_CopiaPorta_Click() {
  QWidget* dialogo = forms::load("copiaPortafogli");
  if (!dialogo) return;
  const QString titolo = txtTitolo_->text();
  forms::setControlText(dialogo, "txtcodport", SSCodPort_->text());
  forms::setControlText(dialogo, "txtTitolo", titolo + " Copia");
  forms::setControlText(dialogo, "lblAvviso",
                        QStringList{"Sarà generata una copia del Portafoglio", "", "\"" + titolo + "\"", "",
                                    "con il nome (modificabile):", ""}
                            .join("\r\n"));
  forms::setControlText(dialogo, "lblAvviso2",
                        QStringList{"Il Portafoglio generato avrà lo stato \"copia\"", "",
                                    "Nel nuovo portafoglio non saranno riportati i dati relativi ad: ", "- Attività ",
                                    "- Agenda  ", "- Note del Portafoglio ", "- Documenti ",
                                    "- Valori Prodotti NON collegati ad acquisti e vendite",
                                    "- Le proposte di Asset Allocation collegate "}
                            .join("\r\n"));
  forms::showModal("copiaPortafogli");
  // Reloads the original portfolio, whose code is still in the label; this happens after a
  // cancelled copy too. An empty or zero label skips the reload.
  if (text::val(text::trim(SSCodPort_->text())) != 0) RicercaCod();
}

void Portafo::SSCommand2_Click() {
  // A new portfolio has no code to file its documents under until it is saved (in
  // "Inserimento" the code label still holds the portfolio shown before).
  if (txtTitolo_->text().isEmpty() || inInserimento() || SSCodPort_->text().isEmpty()) {
    ui::msgBox("Non hai selezionato o inserito un portafoglio", ui::vbExclamation);
    return;
  }
  QWidget* allegati = forms::load("Allegati");
  if (!allegati) return;
  forms::setControlText(allegati, "nunome", "Documenti collegati al portafoglio");
  forms::setControlText(allegati, "propri", txtTitolo_->text());
  // Documents are filed under the letter P and the code padded to five digits: portfolio 42
  // becomes P00042.
  forms::setControlText(allegati, "cnom", "P" + text::zeroPad(SSCodPort_->text().toLongLong(), 5));
  forms::show("Allegati");
}

}  // namespace portfolios
