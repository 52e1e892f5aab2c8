/*
 * Shows a portfolio's cash movements in a view where they are listed, totalled, entered, changed,
 * deleted and printed. A reading by mettimoviTMP fills gridTMP_ under the conditions chosen on
 * screen; riordimoviTMP sorts it, riportadatiGriglia picks the part to show into mostrate_, and
 * calcolaTotali and aggiornaSaldoTOTALE then work on what is shown. The current portfolio is the
 * text of codporta_, with "0" for none, and the movement being edited is the text of codmovi_,
 * with "0" for a new one. Shell state carries the portfolio to and from other views, and
 * flagNavigazione tells Command5_Click whether to open the picker. Row r of grid2_ stands for
 * mostrate_[r - 1], so the two must be replaced together.
 */
#include "movements/forms/movBan.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/Portafoglio.h"
#include "movements/Cassa.h"
#include "movements/MovimentiAuto.h"
#include "movements/StampaCassa.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/Report.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "portfolios/Portafogli.h"
#include "shell/ClsResize.h"
#include "shell/Finestre.h"
#include "shell/Intestazione.h"
#include "shell/Lookups.h"
#include "shell/MenuNavigazione.h"
#include "shell/Oggi.h"
#include "shell/Preview.h"
#include "shell/Program.h"
#include "shell/State.h"

namespace movements {
namespace {

// Red marks outgoing amounts and negative balances, dark green incoming amounts, and blue totals,
// charges and balances from zero up.
const QColor kRosso(255, 0, 0);
const QColor kVerdeScuro(0, 64, 0);
const QColor kBlu(0, 0, 192);

// The default start of the date window: on 17 May 2024 this gives 1 January 2024.
QDate primoGennaio() { return QDate(shell::oggi().year(), 1, 1); }

QString testoData(const QDateEdit* d) { return text::toDisplay(d->date()); }

QDateEdit* casellaData(QWidget* parent, const QString& nome) { return forms::makeDateBox(parent, nome); }

// One empty list shared by all callers, so mostrate_ can be emptied without ever being null; the
// rest of the class dereferences it unchecked.
std::shared_ptr<const std::vector<RigaCassa>> nessunaRiga() {
  static const auto vuota = std::make_shared<const std::vector<RigaCassa>>();
  return vuota;
}

}  // namespace

// Builds the controls first, then sets their starting values, and only then connects the two date
// boxes. Setting the dates here therefore starts no balance query, and the weekday label has to be
// filled by a direct call. No movements are read until the view is shown or activated with a
// portfolio handed over, or until a command asks for them.
movBan::movBan(QWidget* parent)
    : QWidget(parent, Qt::Window), gridTMP_(std::make_shared<std::vector<RigaCassa>>()), mostrate_(nessunaRiga()) {
  setObjectName("movBan");
  setWindowTitle("Inserimento Modifica Cancellazione movimenti");
  costruisci();

  // Load
  resize(1150, 760);  // the designed size
  // The resizer starts from the size set just above, so that resize must come first.
  if (shell::state().schermoPiccolo == 0) {
    Resizer = std::make_unique<shell::ClsResize>();
    Resizer->setSourceForm(this);
    Resizer->SizeFormToScreen(100, true);
  }
  dtpDataSaldo_->setDate(shell::oggi());
  dtpDataMov_->setDate(shell::oggi());
  dtpDataMov_Change();
  // Entry 1 is "Discendente"; riordimoviTMP and the print test for this index, so the order of the
  // two entries matters.
  Tipordi_->setCurrentIndex(1);
  // Zero means the user has not yet agreed to list the movements of every portfolio; mettimoviTMP
  // sets it to -1 on a yes.
  tuttiConfermato_ = 0;
  dtpDataDA_->setDate(primoGennaio());
  dtpDataA_->setDate(shell::oggi());
  gri2();
  griTMP();
  numero_->setText("40");
  importoe_->setText(text::formatMoney(0));
  importou_->setText(text::formatMoney(0));
  riempiComboMovimenti();
  for (QLabel* l : {nudare_, dare_}) forms::setTextColour(l, kRosso);
  for (QLabel* l : {Nuavere_, avere_}) forms::setTextColour(l, kVerdeScuro);
  for (QLabel* l : {nusa_, Saldo_, ssaldo2_, lbNrOneri_, lbTotOneri_}) forms::setTextColour(l, kBlu);
  // setChecked does not emit clicked, so sele_Click is called by hand to bring the visible boxes
  // in line.
  sele1_->setChecked(true);
  sele_Click(1);

  connect(dtpDataSaldo_, &QDateEdit::dateChanged, this, &movBan::dtpDataSaldo_Change);
  connect(dtpDataMov_, &QDateEdit::dateChanged, this, &movBan::dtpDataMov_Change);
  // A database failure of a command reached from an event is shown, and the view goes on.
  forms::onShown(this, [this] { forms::protetto([this] { Form_Activate(); }); });
  // Both showing and activation lead to Form_Activate, so a portfolio handed over while the view
  // is already open is picked up too.
  forms::onActivated(this, [this] { forms::protetto([this] { Form_Activate(); }); });
}

// Defined here, where ClsResize is a complete type, as the unique_ptr in Resizer needs in order to
// delete it.
movBan::~movBan() = default;

// Creates every control under a fixed object name and wires the events. The names matter: other
// code reaches controls by name through calls such as forms::setControlText. Widgets get a parent
// when made, so Qt deletes them with the view and the member pointers own nothing.
void movBan::costruisci() {
  auto* colonna = new QVBoxLayout(this);
  menu_ = shell::MenuNavigazione::applica(this, "movBan");
  if (QAction* help = menu_->voce("help")) connect(help, &QAction::triggered, this, &movBan::help_Click);
  connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &movBan::help_Click);

  // Portfolio header
  auto* testa = new QGridLayout;
  testa->addWidget(new QLabel("Portafoglio", this), 0, 0);
  Bancapar_ = forms::make<QLineEdit>(this, "Bancapar");
  Bancapar_->setMinimumWidth(320);
  testa->addWidget(Bancapar_, 0, 1, 1, 3);
  // Hidden holder of the current portfolio code, kept as text. The starting "0" is the value
  // portafoglioCaricato compares with, so clearing the portfolio must write "0" back and not an
  // empty string.
  codporta_ = forms::make<QLineEdit>(this, "codporta", "0");
  codporta_->hide();
  auto* Command5 = forms::make<QPushButton>(this, "Command5", "R");
  Command5->setToolTip("Ricerca");
  Command5->setFixedWidth(32);
  testa->addWidget(Command5, 0, 4);
  auto* cmdPulisci = forms::make<QPushButton>(this, "cmdPulisci", "P");
  cmdPulisci->setToolTip("Pulisci il criterio per la ricerca");
  cmdPulisci->setFixedWidth(32);
  testa->addWidget(cmdPulisci, 0, 5);
  lbAperto_ = forms::make<QLabel>(this, "lbAperto");
  testa->addWidget(lbAperto_, 0, 6);
  testa->addWidget(new QLabel("Gestione", this), 1, 0);
  lblGestione_ = forms::make<QLabel>(this, "lblGestione");
  testa->addWidget(lblGestione_, 1, 1);
  testa->addWidget(new QLabel("Profilo", this), 1, 2);
  lblProfilo_ = forms::make<QLabel>(this, "lblProfilo");
  testa->addWidget(lblProfilo_, 1, 3);
  testa->addWidget(new QLabel("Consulente", this), 1, 4, 1, 2);
  lblConsulente_ = forms::make<QLabel>(this, "lblConsulente");
  testa->addWidget(lblConsulente_, 1, 6);
  txtCodGestione_ = forms::make<QLineEdit>(this, "txtCodGestione");
  txtCodGestione_->hide();
  testa->addWidget(new QLabel("Stato Portafogli", this), 0, 7);
  cbStatoRicerca_ = forms::make<QComboBox>(this, "cbStatoRicerca");
  testa->addWidget(cbStatoRicerca_, 0, 8);
  testa->addWidget(new QLabel("Saldo al", this), 1, 7);
  auto* saldoAl = new QHBoxLayout;
  dtpDataSaldo_ = casellaData(this, "dtpDataSaldo");
  saldoAl->addWidget(dtpDataSaldo_);
  ssaldo2_ = forms::make<QLabel>(this, "ssaldo2", text::formatMoney(0));
  ssaldo2_->setMinimumWidth(140);
  ssaldo2_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont grassetto = ssaldo2_->font();
  grassetto.setBold(true);
  ssaldo2_->setFont(grassetto);
  saldoAl->addWidget(ssaldo2_);
  testa->addLayout(saldoAl, 1, 8);
  testa->setColumnStretch(6, 1);
  colonna->addLayout(testa);

  // Search conditions beside the list
  auto* centro = new QHBoxLayout;
  auto* Frame3 = forms::make<QGroupBox>(this, "Frame3", "Condizioni di ricerca");
  auto* condizioni = new QVBoxLayout(Frame3);
  auto* Frame6 = forms::make<QGroupBox>(Frame3, "Frame6", "Filtra per");
  cbTipoRicerca_ = forms::make<QComboBox>(Frame6, "cbTipoRicerca");
  (new QVBoxLayout(Frame6))->addWidget(cbTipoRicerca_);
  condizioni->addWidget(Frame6);
  auto* Frame4 = forms::make<QGroupBox>(Frame3, "Frame4", "Ordine");
  Tipordi_ = forms::make<QComboBox>(Frame4, "Tipordi");
  Tipordi_->addItems({"Ascendente", "Discendente"});
  (new QVBoxLayout(Frame4))->addWidget(Tipordi_);
  condizioni->addWidget(Frame4);
  // The helper builds the whole "last N or date range" group inside Frame3; the members below only
  // keep pointers to its parts.
  const forms::SelezioneUltimiData selezione = forms::makeSelezioneUltimiData(Frame3, "Data da", "Data a");
  auto* Frame2 = selezione.frame;
  sele1_ = selezione.sele1;
  sele2_ = selezione.sele2;
  lbnu_ = selezione.lbnu;
  numero_ = selezione.numero;
  lbda_ = selezione.lbda;
  lba_ = selezione.lba;
  dtpDataDA_ = selezione.dtpDataDA;
  dtpDataA_ = selezione.dtpDataA;
  condizioni->addWidget(Frame2);
  auto* cmRinu = forms::make<QPushButton>(Frame3, "cmRinu", "Aggiorna");
  cmRinu->setToolTip("Refresh dei movimenti");
  condizioni->addWidget(cmRinu);
  condizioni->addStretch(1);
  centro->addWidget(Frame3);

  Frame1_ = forms::make<QGroupBox>(this, "Frame1");
  grid2_ = forms::make<grid::FlexGrid>(Frame1_, "grid2");
  (new QVBoxLayout(Frame1_))->addWidget(grid2_);
  centro->addWidget(Frame1_, 1);
  colonna->addLayout(centro, 1);

  // Entry, totals and the two buttons of the global return
  auto* piede = new QHBoxLayout;
  fradati_ = forms::make<QGroupBox>(this, "fradati", "Inserimento movimento");
  auto* dati = new QGridLayout(fradati_);
  dati->addWidget(new QLabel("Data operazione", fradati_), 0, 0);
  auto* dataMov = new QHBoxLayout;
  dtpDataMov_ = casellaData(fradati_, "dtpDataMov");
  dataMov->addWidget(dtpDataMov_);
  auto* UpDown1 = forms::makeSpinner(fradati_, "UpDown1");
  // The two arrows are found by object name, formed from the spinner's own name plus _Up and
  // _Down; a renamed spinner needs these strings changed as well, since the results are connected
  // further down without a null check.
  auto* su = UpDown1->findChild<QToolButton*>("UpDown1_Up");
  auto* giu = UpDown1->findChild<QToolButton*>("UpDown1_Down");
  dataMov->addWidget(UpDown1);
  dowope_ = forms::make<QLabel>(fradati_, "dowope");
  dataMov->addWidget(dowope_);
  dataMov->addStretch(1);
  dati->addLayout(dataMov, 0, 1);
  dati->addWidget(new QLabel("Importo uscita (-)", fradati_), 1, 0);
  importou_ = forms::makeNumberBox(fradati_, "importou", forms::Cifre::Decimali);
  dati->addWidget(new QLabel("Importo entrata (+)", fradati_), 2, 0);
  importoe_ = forms::makeNumberBox(fradati_, "importoe", forms::Cifre::Decimali);
  for (QLineEdit* e : {importou_, importoe_}) {
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(160);
  }
  // Leaving an amount box reformats it, so the text reads as an amount before the save looks at
  // it.
  forms::whenLeft(importou_, [this] { importou_LostFocus(); });
  forms::whenLeft(importoe_, [this] { importoe_LostFocus(); });
  dati->addWidget(importou_, 1, 1);
  dati->addWidget(importoe_, 2, 1);
  dati->addWidget(new QLabel("Descrizione", fradati_), 3, 0);
  descri_ = forms::make<QLineEdit>(fradati_, "descri");
  descri_->setMaxLength(70);
  forms::selectAllOnClick(descri_);
  dati->addWidget(descri_, 3, 1, 1, 3);
  dati->addWidget(new QLabel("Tipo", fradati_), 4, 0);
  cbTipo_ = forms::make<QComboBox>(fradati_, "cbTipo");
  dati->addWidget(cbTipo_, 4, 1);
  modifi_ = forms::make<QPushButton>(fradati_, "modifi", "Inserimento");
  modifi_->setToolTip("Inserisce / modifica il movimento dato");
  dati->addWidget(modifi_, 1, 2);
  cmannu_ = forms::make<QPushButton>(fradati_, "cmannu", "Pulisci");
  cmannu_->setToolTip("Pulisci i dati nelle caselle");
  // Hidden in insertion mode; modoVariazione and a successful insertion show it, modoInserimento
  // hides it again.
  cmannu_->hide();
  dati->addWidget(cmannu_, 2, 2);
  // Hidden key of the movement being edited. "0" makes modifi_Click insert; another value makes it
  // change the movement with that key.
  codmovi_ = forms::make<QLineEdit>(fradati_, "codmovi", "0");
  codmovi_->hide();
  piede->addWidget(fradati_, 1);

  auto* SSFrame1 = forms::make<QGroupBox>(this, "SSFrame1", "Totali visualizzati");
  auto* totali = new QGridLayout(SSFrame1);
  // Adds one row of the totals box, with a caption, a count and an amount, and stores the two new
  // labels in the members passed by reference. The count labels and amount labels are later read
  // back as text by the print.
  auto riga = [&](int r, const char* caption, QLabel*& numero, const char* nomeNumero, QLabel*& importo,
                  const char* nomeImporto) {
    totali->addWidget(new QLabel(caption, SSFrame1), r, 0);
    numero = forms::make<QLabel>(SSFrame1, nomeNumero);
    numero->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    numero->setMinimumWidth(50);
    importo = forms::make<QLabel>(SSFrame1, nomeImporto);
    importo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    importo->setMinimumWidth(130);
    totali->addWidget(numero, r, 1);
    totali->addWidget(importo, r, 2);
  };
  riga(0, "Uscita", nudare_, "nudare", dare_, "dare");
  riga(1, "Entrata", Nuavere_, "Nuavere", avere_, "avere");
  riga(2, "Totale", nusa_, "nusa", Saldo_, "Saldo");
  riga(3, "Oneri", lbNrOneri_, "lbNrOneri", lbTotOneri_, "lbTotOneri");
  auto* SSC_Stampa = forms::make<QPushButton>(SSFrame1, "SSC_Stampa", "Stampa");
  SSC_Stampa->setToolTip("Stampa i movimenti");
  totali->addWidget(SSC_Stampa, 4, 0, 1, 3);
  piede->addWidget(SSFrame1);

  auto* Frame5 = forms::make<QGroupBox>(this, "Frame5");
  auto* rendimenti = new QVBoxLayout(Frame5);
  auto* SS_Rendimenti = forms::make<QPushButton>(Frame5, "SS_Rendimenti", "Calcolo REG");
  SS_Rendimenti->setToolTip("Calcola il REG");
  auto* SSC_GeneraMov = forms::make<QPushButton>(Frame5, "SSC_GeneraMov", "Mov. Auto");
  SSC_GeneraMov->setToolTip("Elabora automaticamente i movimenti bancari basandosi sugli acquisti e vendite prodotti");
  auto* Command1 = forms::make<QPushButton>(Frame5, "Command1", "-");
  for (QPushButton* b : {SS_Rendimenti, SSC_GeneraMov, Command1}) rendimenti->addWidget(b);
  rendimenti->addStretch(1);
  piede->addWidget(Frame5);
  colonna->addLayout(piede);

  // The search box, the lists that may only be chosen from, and the right click.
  forms::selectAllOnClick(Bancapar_);
  forms::searchTyping(Bancapar_);
  Bancapar_->installEventFilter(this);  // after the search typing: it runs first
  forms::whenLeft(numero_, [this] { numero_LostFocus(); });
  for (QComboBox* c : {cbTipo_, cbTipoRicerca_, Tipordi_, cbStatoRicerca_}) forms::chooseOnly(c);
  // The frame and the grid's viewport receive their own mouse presses, so the filter is what lets
  // a right click there open the popup.
  Frame1_->installEventFilter(this);
  grid2_->viewport()->installEventFilter(this);

  // Buttons whose command may close the view run once the click is over. Commands that read
  // or write the database report a failure and the view goes on.
  const auto q = Qt::QueuedConnection;
  forms::collega(Command5, &QPushButton::clicked, this, &movBan::Command5_Click);
  forms::collega(cmdPulisci, &QPushButton::clicked, this, &movBan::cmdPulisci_Click);
  forms::collega(cmRinu, &QPushButton::clicked, this, &movBan::cmRinu_Click);
  // clicked comes only from the user, not from setChecked, and the lambda supplies the index: 1
  // for the last N movements, 2 for the date range.
  connect(sele1_, &QRadioButton::clicked, this, [this] { sele_Click(1); });
  connect(sele2_, &QRadioButton::clicked, this, [this] { sele_Click(2); });
  connect(su, &QToolButton::clicked, this, &movBan::UpDown1_UpClick);
  connect(giu, &QToolButton::clicked, this, &movBan::UpDown1_DownClick);
  forms::collega(modifi_, &QPushButton::clicked, this, &movBan::modifi_Click);
  connect(cmannu_, &QPushButton::clicked, this, &movBan::cmannu_Click);
  forms::collega(grid2_, &grid::FlexGrid::Click, this, &movBan::grid2_Click);
  forms::collega(grid2_, &grid::FlexGrid::DblClick, this, &movBan::grid2_DblClick);
  forms::collega(SSC_Stampa, &QPushButton::clicked, this, &movBan::SSC_Stampa_Click);
  // Queued because this command ends by unloading the view, which must not happen while the button
  // is still delivering its click.
  connect(SS_Rendimenti, &QPushButton::clicked, this, &movBan::SS_Rendimenti_Click, q);
  forms::collega(SSC_GeneraMov, &QPushButton::clicked, this, &movBan::SSC_GeneraMov_Click);
  connect(Command1, &QPushButton::clicked, this, &movBan::Command1_Click);
}

// Fills the state, entry type and filter combos. With no states returned it leaves all three
// untouched.
void movBan::riempiComboMovimenti() {
  const std::vector<StatoPortafoglio> stati = statiPortafogli();
  if (stati.empty()) return;
  cbStatoRicerca_->clear();
  for (const StatoPortafoglio& s : stati) cbStatoRicerca_->addItem(s.descr, s.codStato);
  // "TUTTI" carries 0 as data, but the filter recognises it by its text, so the caption here, in
  // condizioni and in Command5_Click must stay the same.
  cbStatoRicerca_->addItem("TUTTI", 0);
  cbStatoRicerca_->setCurrentIndex(0);
  cbTipo_->clear();
  for (int t = 0; t <= 5; ++t) cbTipo_->addItem(engine::descrTipoMovimento(t), t);
  cbTipo_->setCurrentIndex(0);
  cbTipoRicerca_->clear();
  // The first two entries both carry 0, the same data as movement type 0, so condizioni tells them
  // apart by position. Types start at position 2: position 2 is type 0 and position 7 is type 5.
  // Adding an entry before them would shift that reading.
  cbTipoRicerca_->addItem("Tutti", 0);
  cbTipoRicerca_->addItem("Tutti gli oneri", 0);
  for (int t = 0; t <= 5; ++t) cbTipoRicerca_->addItem(engine::descrTipoMovimento(t), t);
  cbTipoRicerca_->setCurrentIndex(0);
}

// ---- activation and loading ------------------------------------------------------------------

void movBan::Form_Activate() {
  setWindowTitle(forms::caption(" -- GESTIONE GLOBALE: ", "Inserimento modifica e cancellazione movimenti"));
  // A true result means a portfolio was handed over, and the search then runs on it at once.
  if (shell::MenuNavigazione::prendiPortafoglio(codporta_, Bancapar_)) Command5_Click();
}

// Loads a portfolio, chosen in the picker when flagNavigazione is 0, or already present in
// codPortScelto when another view handed it over. The entry boxes and the opening date are cleared
// first, so they are empty even if the user then leaves the picker without a choice. The flag
// returns to 0 at the end, so that the next press of the button opens the picker again.
void movBan::Command5_Click() {
  shell::ShellState& s = shell::state();
  canceda();
  // The opening date belongs to the portfolio: it goes with the portfolio loaded before, and
  // stays through the entries made on this one.
  lbAperto_->clear();
  if (s.flagNavigazione == 0) {
    QWidget* picker = forms::load("Listban");
    if (!picker) return;
    forms::setControlText(picker, "Bancapar", Bancapar_->text());
    forms::showModal("Listban");
    // An empty code after the picker means nothing to load; the portfolio and list on screen stay.
    if (s.codPortScelto.isEmpty()) return;
    s.valoreRitorno = shell::dataAperturaPortafoglio(static_cast<qint64>(text::val(s.codPortScelto)));
    lbAperto_->setText("data ap. " + s.valoreRitorno);
    codporta_->setText(s.codPortScelto);
    Bancapar_->setText(s.titoloPortScelto);
  }
  if (!s.codPortScelto.isEmpty()) {
    // Fills the shell's fields for the current portfolio, which caricaIntestazione copies to the
    // labels, so it has to come first.
    shell::intestazionePortafoglio(s.codPortScelto);
    // The missing border marks a portfolio as loaded; cmdPulisci_Click puts it back.
    Bancapar_->setFrame(false);
    caricaIntestazione();
    // The list of a portfolio is filtered on its own state; a state without an entry lists every state.
    const int stato = shell::statoPortafoglio(static_cast<qint64>(text::val(s.codPortScelto)));
    const int i = cbStatoRicerca_->findData(stato);
    cbStatoRicerca_->setCurrentIndex(i >= 0 ? i : cbStatoRicerca_->findText("TUTTI"));
    // While a portfolio is loaded the state follows from it and cannot be chosen; cmdPulisci_Click
    // enables the box again.
    cbStatoRicerca_->setEnabled(false);
    mettimoviTMP();
    if (nessunMovimento_ <= 0) {
      riordimoviTMP();
      riportadatiGriglia();
    }
    // Totals come after the list since they count the rows shown, and the balance comes last since
    // it looks at the grid's first row.
    calcolaTotali();
    aggiornaSaldoTOTALE();
  }
  s.flagNavigazione = 0;
}

// Copies the header from shell state without reading anything, so callers first run
// shell::intestazionePortafoglio for the right portfolio.
void movBan::caricaIntestazione() {
  const shell::ShellState& s = shell::state();
  lblGestione_->setText(s.descrGestionePortCorrente);
  lblProfilo_->setText(s.descrTipologiaPortCorrente);
  lblConsulente_->setText(s.nomeConsulentePortCorrente);
  txtCodGestione_->setText(s.tipoGestionePortCorrente);
}

// ---- the list --------------------------------------------------------------------------------

qint64 movBan::codice() const { return static_cast<qint64>(text::val(codporta_->text())); }
bool movBan::portafoglioCaricato() const { return codporta_->text() != "0"; }

// Gathers the conditions for one reading from the controls. Only the upper date goes in: the
// balance date for the last N movements, the "a" date for a range. The lower date is applied
// afterwards by riportadatiGriglia, on the rows already read.
CondizioniCassa movBan::condizioni() const {
  CondizioniCassa c;
  c.codPort = codice();
  const int posizione = cbTipoRicerca_->currentIndex();
  // Position 0, or -1 for an empty combo, means no filter; 1 means charges; from 2 on the entry's
  // data is the type. Position 4, for instance, filters on type 2.
  c.filtro = posizione <= 0 ? FiltroTipo::Tutti : posizione == 1 ? FiltroTipo::Oneri : FiltroTipo::Tipo;
  c.tipo = cbTipoRicerca_->currentData().toInt();
  // For "TUTTI" the field keeps its default, so no state is asked for.
  if (cbStatoRicerca_->currentText() != "TUTTI") c.stato = cbStatoRicerca_->currentData().toInt();
  c.fino = sele1_->isChecked() ? dtpDataSaldo_->date() : dtpDataA_->date();
  return c;
}

// Reads the movements into gridTMP_, unsorted and not yet shown. On return nessunMovimento_ is 1
// when there is nothing to go on with, either because the user declined to list all portfolios or
// because no row was found; callers sort and show only when it is 0. A refusal leaves the earlier
// rows and totals alone.
void movBan::mettimoviTMP() {
  nessunMovimento_ = 0;
  if (codice() == 0 && tuttiConfermato_ == 0) {
    if (ui::msgBox("Non hai selezionato nessun portafoglio. Vuoi vedere tutti i movimenti di tutti i portafogli?",
                   ui::vbYesNo) == ui::vbNo) {
      nessunMovimento_ = 1;
      return;
    }
    // The agreement is remembered, so a refresh does not ask again; cmdPulisci_Click withdraws it.
    tuttiConfermato_ = -1;
  }
  // Dropped before the reading, so if that throws, no balance is later taken from an older one.
  ultimaLettura_.reset();
  LetturaCassa lettura = leggiMovimentiCassa(condizioni());
  gridTMP_ = std::make_shared<std::vector<RigaCassa>>(std::move(lettura.righe));
  // The rows now live in gridTMP_; what is copied into ultimaLettura_ keeps just the other fields.
  lettura.righe.clear();
  ultimaLettura_ = lettura;
  if (gridTMP_->empty()) {
    // Nothing to list: the list and its totals are emptied, never left from an earlier reading.
    nessunMovimento_ = 1;
    mostrate_ = nessunaRiga();
    svuotaGriglia();
  }
  // The amounts of the whole reading. calcolaTotali later replaces dare_ and avere_ with those of
  // the rows shown, but not Saldo_, which keeps this difference: 500.00 in and 120.00 out leave
  // 380.00, whatever part of the list is displayed.
  dare_->setText(text::formatMoney(shell::arrotonda2(lettura.uscite)));
  avere_->setText(text::formatMoney(shell::arrotonda2(lettura.entrate)));
  scriviSaldo(Saldo_, shell::arrotonda2(lettura.entrate - lettura.uscite));
}

// Sorts in place, on a private copy when someone else holds the vector, so rows on display do not
// move under the grid.
void movBan::riordimoviTMP() {
  if (gridTMP_.use_count() > 1) gridTMP_ = std::make_shared<std::vector<RigaCassa>>(*gridTMP_);  // grid2 shows it
  ordinaMovimentiCassa(*gridTMP_, Tipordi_->currentIndex() == 1);
}

// Chooses what part of the sorted rows to show: the last N, with N from numero_, or those from
// dtpDataDA_ on. It relies on riordimoviTMP having run, and sets mostrate_ before drawing because
// mostraRighe and grid2_Click both read it.
void movBan::riportadatiGriglia() {
  if (sele1_->isChecked())
    mostrate_ = ultimiMovimentiCassa(std::shared_ptr<const std::vector<RigaCassa>>(gridTMP_),
                                     quantiMovimentiCassa(numero_->text()));
  else
    mostrate_ = std::make_shared<const std::vector<RigaCassa>>(movimentiCassaDal(*gridTMP_, dtpDataDA_->date()));
  mostraRighe();
}

void movBan::mostraRighe() {
  if (mostrate_->empty())
    grid2_->fill({QStringList()});  // an emptied list keeps one blank row
  else
    grid2_->fillLazily(righeMovimentiCassa(mostrate_));
}

// Counts and sums the rows in mostrate_, not the whole reading; with an empty list it writes
// zeros.
void movBan::calcolaTotali() {
  const TotaliCassa t = totaliMovimentiCassa(*mostrate_);
  nudare_->setText(QString::number(t.nrUscite));
  Nuavere_->setText(QString::number(t.nrEntrate));
  nusa_->setText(QString::number(t.nrTotali()));
  lbNrOneri_->setText(QString::number(t.nrOneri));
  dare_->setText(text::formatMoney(t.uscite));
  avere_->setText(text::formatMoney(t.entrate));
  lbTotOneri_->setText(text::formatMoney(t.oneri));
}

// Writes the balance at dtpDataSaldo_ for the portfolio and state chosen. It does nothing when the
// first data row has no non-zero number in column 0, as with the blank row of an empty list, and
// the label then keeps its text.
void movBan::aggiornaSaldoTOTALE() {
  // The reading just made gives the balance when it read the balance's own rows; it gives it
  // once: any later balance reads them anew.
  const std::optional<LetturaCassa> letta = std::exchange(ultimaLettura_, std::nullopt);
  const int stato = cbStatoRicerca_->currentData().toInt();
  if (text::val(grid2_->TextMatrix(1, 0)) == 0) return;
  std::optional<double> saldo;
  // The reading serves only if the code's text is in plain number form: "12" matches, while "012"
  // or an empty text does not and goes to the engine as typed. An empty result from
  // saldoDellaLettura leads to the engine too.
  if (letta && codporta_->text() == QString::number(codice()))
    saldo = saldoDellaLettura(*letta, codice(), dtpDataSaldo_->date(), stato);
  if (!saldo) saldo = engine::totaleMovimentiCassa(codporta_->text(), testoData(dtpDataSaldo_), stato);
  scriviSaldo(ssaldo2_, *saldo, " €");
}

// Zero counts as non-negative and is blue; only values below zero turn red.
void movBan::scriviSaldo(QLabel* label, double valore, const QString& suffisso) {
  label->setText(text::formatMoney(valore) + suffisso);
  forms::setTextColour(label, valore >= 0 ? kBlu : kRosso);
}

// Two rows: row 0 for the headings and one blank data row, so cell (1, 0) exists before the first
// reading. The 13 columns must match the lists of headings and widths.
void movBan::gri2() {
  grid2_->setRows(2);
  grid2_->setCols(13);
  const QStringList& h = intestazioniCassa();
  for (int c = 0; c < 13; ++c) {
    grid2_->setColWidth(c, larghezzeCassa()[c]);
    grid2_->setTextMatrix(0, c, h[c]);
  }
}

// The hidden list needs no window: its rows are kept as values, and its headings are those
// of the visible list.
void movBan::griTMP() { gridTMP_ = std::make_shared<std::vector<RigaCassa>>(); }

void movBan::svuotaGriglia() {
  grid2_->fill({QStringList()});
}

void movBan::svuotaGrigliaTMP() { gridTMP_ = std::make_shared<std::vector<RigaCassa>>(); }

// Reads, sorts and shows, in that order. When the reading finds nothing, mettimoviTMP has already
// emptied the list; totals and balance are left to the caller.
void movBan::leggiElenco() {
  mettimoviTMP();
  if (nessunMovimento_ <= 0) {
    riordimoviTMP();
    riportadatiGriglia();
  }
}

// ---- search conditions and the entry date ------------------------------------------------------

void movBan::sele_Click(int index) {
  const bool ultimi = index == 1;
  forms::setCaptionRed(sele1_, !ultimi);
  forms::setCaptionRed(sele2_, ultimi);
  lbnu_->setVisible(ultimi);
  numero_->setVisible(ultimi);
  for (QWidget* w : std::initializer_list<QWidget*>{lbda_, dtpDataDA_, lba_, dtpDataA_}) w->setVisible(!ultimi);
}

void movBan::numero_LostFocus() {
  if (numero_->text().isEmpty()) numero_->setText("30");
}

// Connected directly to the date box, so an exception must be caught here: it may not pass through
// Qt's signal delivery. Only the balance is brought up to date, although the date also bounds the
// list of the last N movements at the next reading.
void movBan::dtpDataSaldo_Change() {
  try {
    aggiornaSaldoTOTALE();
  } catch (const std::exception&) {
    // the balance stays as it was
  }
}

void movBan::dtpDataMov_Change() { dowope_->setText(text::formatDateVb(dtpDataMov_->date(), "ddd")); }
void movBan::UpDown1_DownClick() { dtpDataMov_->setDate(dtpDataMov_->date().addDays(-1)); }
void movBan::UpDown1_UpClick() { dtpDataMov_->setDate(dtpDataMov_->date().addDays(1)); }

// Opens "Deptito", gives it the current portfolio if there is one, starts its command and closes
// this view.
void movBan::SS_Rendimenti_Click() {
  shell::ShellState& s = shell::state();
  if (!forms::isRegistered("Deptito")) {
    forms::load("Deptito");  // tells the user the window is not available
    return;
  }
  QWidget* d = forms::show("Deptito");
  if (d && !s.codPortScelto.isEmpty()) {
    forms::setControlText(d, "codeban", s.codPortScelto);
    forms::setControlText(d, "Bancapar", s.titoloPortScelto);
    forms::removeBorder(d, "Bancapar");
    s.flagNavigazione = 1;
    // The command may close the window it runs in; the guarded pointer then turns null and the
    // second call is skipped.
    QPointer<QWidget> vista(d);
    forms::call(d, "Command2_Click");
    if (vista) forms::call(vista, "canceda");
  }
  // Last on purpose: the view may be gone afterwards, so no member may be touched after it.
  forms::unload("movBan");
}

void movBan::help_Click() { shell::apriHelp(); }
void movBan::Command1_Click() { showMinimized(); }

// ---- entry, change and deletion ------------------------------------------------------------

void movBan::canceda() {
  importoe_->setText(text::formatMoney(0));
  importou_->setText(text::formatMoney(0));
  ssaldo2_->setText(text::formatMoney(0));
  descri_->clear();
}

double movBan::importoCasella(const QLineEdit* box) const { return text::parseNumber(box->text()); }

// Resetting the key is what makes the next save an insertion; the captions only show it. caricato_
// may keep an old movement, which is harmless because it is read only when the key is not 0.
void movBan::modoInserimento() {
  codmovi_->setText("0");
  modifi_->setText("Inserimento");
  fradati_->setTitle("Inserimento movimento");
  cmannu_->hide();
}

// Changes captions only; the key must already be in codmovi_, as grid2_Click arranges.
void movBan::modoVariazione() {
  modifi_->setText("Variazione");
  fradati_->setTitle("Variazione movimento");
  cmannu_->show();
}

// Saves the entry as a new movement or as a change, depending on codmovi_. Refused input, a
// movement changed elsewhere and a database error return early with the boxes as typed; otherwise
// the list is read again and the view goes back to insertion.
void movBan::modifi_Click() {
  // A blank box passes this check; one holding text that is not a number stops the save.
  for (const QLineEdit* box : {importou_, importoe_})
    if (!text::trim(box->text()).isEmpty() && !text::isNumeric(box->text())) {
      ui::msgBox("Importo non valido", ui::vbCritical);
      return;
    }
  const double uscita = importoCasella(importou_);
  const double entrata = importoCasella(importoe_);
  const int tipo = cbTipo_->currentData().toInt();
  // An empty string means the movement is accepted; otherwise it is the message to show.
  const QString rifiuto = controllaMovimentoCassa(codice(), uscita, entrata, tipo);
  if (!rifiuto.isEmpty()) {
    ui::msgBox(rifiuto, ui::vbCritical);
    return;
  }
  MovimentoCassa m;
  m.keyMov = static_cast<qint64>(text::val(codmovi_->text()));
  m.codport = codice();
  m.datope = dtpDataMov_->date();
  m.importo = importoMovimentoCassa(uscita, entrata);
  m.tipo = tipo;
  m.descri = descri_->text();
  try {
    if (m.keyMov != 0) {
      // The copy loaded by Carica goes along so that a change made elsewhere since then can be
      // noticed. Null is passed when nothing was loaded.
      switch (modificaMovimentoCassa(m, caricato_ ? &*caricato_ : nullptr)) {
        case EsitoModificaCassa::Modificato:
          // What was just saved becomes the new copy to compare with.
          caricato_ = m;
          ui::msgBox("Modificato movimento ");
          break;
        case EsitoModificaCassa::Mancante: ui::msgBox("Manca il movimento da modificare"); break;
        case EsitoModificaCassa::CambiatoAltrove: ui::msgBox(kCassaCambiataAltrove, ui::vbExclamation); return;
      }
    } else {
      const qint64 key = inserisciMovimentoCassa(m);
      // The new movement in the list's last row, until the list is read again.
      int r = grid2_->Rows() - 1;
      // A blank last row is reused; otherwise one is added. With 2 rows and row 1 filled, r goes
      // from 1 to 2 and the grid grows to 3 rows.
      if (!grid2_->TextMatrix(r, 0).isEmpty()) grid2_->setRows(++r + 1);
      grid2_->setTextMatrix(r, 0, "N");
      grid2_->setTextMatrix(r, 1, text::toDisplay(m.datope));
      grid2_->setTextMatrix(r, 2, text::formatMoney(uscita));
      grid2_->setTextMatrix(r, 3, text::formatMoney(entrata));
      grid2_->setTextMatrix(r, 4, m.descri);
      grid2_->setTextMatrix(r, 5, QString::number(key));
      codmovi_->setText(QString::number(key));
      ui::msgBox("Inserito movimento \r");
      cmannu_->show();
    }
  } catch (const db::Error& e) {
    // Refused or failed, nothing was written: the movement stays as typed, to mend and save again.
    ui::msgBox(db::insertErrorText(e));
    return;
  }
  // The reading comes first because the balance uses it, and canceda comes before the balance
  // because it zeroes that label.
  leggiElenco();
  canceda();
  modoInserimento();
  aggiornaSaldoTOTALE();
  calcolaTotali();
}

// Loads the clicked movement for a change and makes its portfolio the current one, which matters
// when the list covers several portfolios. Headings, blank rows and rows beyond mostrate_ are
// ignored.
void movBan::grid2_Click() {
  const int r = grid2_->Row();
  if (r < 1 || r > static_cast<int>(mostrate_->size()) || text::trim(grid2_->TextMatrix(r, 1)).isEmpty()) return;
  // Grid row 3 is element 2. The row is copied, so it stays valid even if mostrate_ is replaced
  // while Carica shows a message.
  const RigaCassa riga = (*mostrate_)[r - 1];
  codmovi_->setText(QString::number(riga.keyMov));
  Carica();
  modoVariazione();
  shell::ShellState& s = shell::state();
  codporta_->setText(QString::number(riga.codport));
  Bancapar_->setText(riga.portafoglio);
  s.codPortScelto = QString::number(riga.codport);
  s.valoreRitorno = shell::dataAperturaPortafoglio(riga.codport);
  lbAperto_->setText("data ap. " + s.valoreRitorno);
  Bancapar_->setFrame(false);
  // Carica does not set the type, so it is taken from the row. A missing type counts as 0, and one
  // not in the combo gives -1, raised to the first entry.
  const int i = cbTipo_->findData(riga.tipo.value_or(0));
  cbTipo_->setCurrentIndex(std::max(0, i));
}

// Reads the movement again by the key in codmovi_ instead of trusting the list. The result goes
// into caricato_ even when empty, so no earlier movement remains there for the comparison on
// saving.
void movBan::Carica() {
  canceda();
  try {
    const auto m = leggiMovimentoCassa(static_cast<qint64>(text::val(codmovi_->text())));
    caricato_ = m;
    if (!m) return;
    dtpDataMov_->setDate(m->datope);
    descri_->setText(m->descri);
    codmovi_->setText(QString::number(m->keyMov));
    // The sign decides the box and the amount is shown without it: -25.50 appears as 25.50 under
    // outgoing, 40.00 as 40.00 under incoming. Zero falls under outgoing.
    if (m->importo > 0) importoe_->setText(text::formatMoney(std::fabs(m->importo)));
    else importou_->setText(text::formatMoney(std::fabs(m->importo)));
  } catch (const db::Error& e) {
    ui::msgBox(db::insertErrorText(e));
  }
}

// The double click deletes the movement its click loaded, after a question naming it by its
// date, amount and description; with none stored under that key there is nothing to ask about.
void movBan::grid2_DblClick() {
  // Double clicks in column 0 never delete.
  if (grid2_->MouseCol() == 0) return;
  const qint64 key = static_cast<qint64>(text::val(codmovi_->text()));
  try {
    const std::optional<MovimentoCassa> m = key != 0 ? leggiMovimentoCassa(key) : std::nullopt;
    if (!m) {
      ui::msgBox("Non esiste il movimento da cancellare ");
      return;
    }
    if (!ui::confermaCancellazione(m->descri, "il movimento in data " + text::toDisplay(m->datope) + " di € " +
                                                  text::formatMoney(m->importo)))
      return;
    // False here means the movement disappeared after it was read for the question.
    if (!cancellaMovimentoCassa(key)) {
      ui::msgBox("Non esiste il movimento da cancellare ");
    } else {
      ui::msgBox("Eseguita cancellazione");
      canceda();
      leggiElenco();
    }
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
  }
}

// Drops the entry in progress and returns to insertion; the list and the chosen date stay.
void movBan::cmannu_Click() {
  canceda();
  modoInserimento();
  cbTipo_->setCurrentIndex(0);
}

// Reads everything again for the current portfolio and conditions. The list is emptied beforehand,
// so if the user declines to see all portfolios the totals count no rows instead of the earlier
// ones.
void movBan::cmRinu_Click() {
  canceda();
  modoInserimento();
  dtpDataMov_->setDate(shell::oggi());
  svuotaGriglia();
  mostrate_ = nessunaRiga();
  svuotaGrigliaTMP();
  leggiElenco();
  calcolaTotali();
  aggiornaSaldoTOTALE();
  shell::intestazionePortafoglio(codporta_->text());
  caricaIntestazione();
}

// Returns to the state with no portfolio. The grid, mostrate_ and gridTMP_ are emptied together,
// and since the consent is withdrawn, the next reading without a portfolio asks again. It clears
// the view alone; shell state keeps its chosen portfolio.
void movBan::cmdPulisci_Click() {
  codporta_->setText("0");
  Bancapar_->clear();
  Bancapar_->setFrame(true);
  canceda();
  lbAperto_->clear();
  svuotaGriglia();
  mostrate_ = nessunaRiga();
  svuotaGrigliaTMP();
  tuttiConfermato_ = 0;
  numero_->setText("40");
  cbStatoRicerca_->setEnabled(true);
  dtpDataDA_->setDate(primoGennaio());
  dtpDataA_->setDate(shell::oggi());
  for (QLabel* l : {lblGestione_, lblConsulente_, lblProfilo_, nudare_, Nuavere_, nusa_, lbNrOneri_, dare_, avere_,
                    lbTotOneri_, Saldo_})
    l->clear();
}

void movBan::importou_LostFocus() {
  // Text that is not a number, a blank included, becomes zero first, so the line below always
  // formats a number.
  if (!text::isNumeric(importou_->text())) importou_->setText(text::formatMoney(0));
  importou_->setText(text::formatMoney(importoCasella(importou_)));
}

void movBan::importoe_LostFocus() {
  if (!text::isNumeric(importoe_->text())) importoe_->setText(text::formatMoney(0));
  importoe_->setText(text::formatMoney(importoCasella(importoe_)));
}

// ---- print ---------------------------------------------------------------------------------

void movBan::SSC_Stampa_Click() {
  if (mostrate_->empty() || text::trim(grid2_->TextMatrix(1, 1)).isEmpty()) {
    try {
      svuotaStampaCassa();
    } catch (const db::Error& e) {
      shell::segnalaErroreStampa(std::make_pair(e.number(), e.description()));
      return;
    }
    ui::msgBox("Non ci sono movimenti finanziari da stampare!", ui::vbExclamation);
    return;
  }
  const QString testata = testataStampaCassa(codice() != 0, Bancapar_->text(), cbStatoRicerca_->currentText());
  // front and back are valid since the empty list has returned above. They follow the display
  // order, which is why the descending flag goes with them.
  const QString intestazione = intestazioneStampaCassa(sele1_->isChecked(), numero_->text(), mostrate_->front().datope,
                                                       mostrate_->back().datope, Tipordi_->currentIndex() == 1);
  // Totals are read back from the labels, so the print carries the figures on screen; the balance
  // is that of Saldo_, not the dated one in ssaldo2_.
  TotaliStampaCassa t;
  t.nrUscite = static_cast<int>(text::val(nudare_->text()));
  t.nrEntrate = static_cast<int>(text::val(Nuavere_->text()));
  t.nrTotali = static_cast<int>(text::val(nusa_->text()));
  t.uscite = text::parseNumber(dare_->text());
  t.entrate = text::parseNumber(avere_->text());
  t.saldo = text::parseNumber(Saldo_->text());
  shell::stampaConErrore("MovBan", [&] {
    scriviStampaCassa(testata, intestazione, *mostrate_, t, shell::state().percorsoLogo);
  });
}

// ---- automatic generation ------------------------------------------------------------------

void movBan::SSC_GeneraMov_Click() {
  // Runs the automatic generation in a modal dialog for one portfolio, then refreshes the list. It
  // stops without opening the dialog when no portfolio is chosen or the preparation returns false.
  if (codice() == 0) {
    ui::msgBox("Nessun portafoglio selezionato", ui::vbExclamation);
    return;
  }
  // Shell state may describe another portfolio by now, so it is refreshed before the management
  // type is taken from it.
  shell::intestazionePortafoglio(codporta_->text());
  const int tipo = static_cast<int>(text::val(shell::state().tipoGestionePortCorrente));
  if (!preparaGestioneMovimentiAuto(codice(), Bancapar_->text(), tipo, portfolios::esistonoDatiProdotti)) return;
  QWidget* dialogo = forms::load("movimentiAUTO");
  if (!dialogo) return;
  forms::setControlText(dialogo, "fraPort", "Elaborazione movimenti per il portafoglio: \"" + Bancapar_->text() + "\"");
  forms::setControlText(dialogo, "codPort", codporta_->text());
  forms::setControlText(dialogo, "lbData", testoData(dtpDataSaldo_));
  // This view can be closed while the modal dialog runs its own event loop; the refresh happens
  // only if it still exists.
  QPointer<movBan> vista(this);
  forms::showModal("movimentiAUTO");
  if (vista) cmRinu_Click();
}

// ---- events --------------------------------------------------------------------------------

bool movBan::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress && (watched == Frame1_ || watched == grid2_->viewport()))
    vaiA(static_cast<QMouseEvent*>(e));
  // With a portfolio loaded its title cannot be typed over: the key press is swallowed here,
  // before the search typing sees it. cmdPulisci_Click makes the box editable again.
  if (watched == Bancapar_ && e->type() == QEvent::KeyPress && portafoglioCaricato()) return true;
  return QWidget::eventFilter(watched, e);
}

// Covers presses on the view's own background, which do not pass through the event filter.
void movBan::mousePressEvent(QMouseEvent* e) {
  vaiA(e);
  QWidget::mousePressEvent(e);
}

// The "Vai a" popup, on a right click while a portfolio is loaded.
void movBan::vaiA(QMouseEvent* e) {
  if (e->button() != Qt::RightButton || !portafoglioCaricato()) return;
  QWidget* popup = forms::load("scepop");
  if (!popup) return;
  popup->setProperty("Tag", "5");
  // The popup receives the portfolio code by control name before it is shown.
  forms::setControlText(popup, "numero", codporta_->text());
  forms::show("scepop");
}

void movBan::closeEvent(QCloseEvent* e) {
  Resizer.reset();
  // The popup may be closing this view from one of its own commands: it goes once that is over.
  QTimer::singleShot(0, [] { forms::unload("scepop"); });
  e->accept();
}

}  // namespace movements
