/*
 * Drives the window where the user picks a portfolio, records its global value at dates and
 * computes its money-weighted return. Command2_Click chooses the portfolio and loads the stored
 * rows into righe_; Cmela_Click adds automatic rows, computes them and opens the way to period,
 * TWRR and charts. The grid is painted from righe_, grid row r showing righe_[r - 1], while the
 * "Sel." marks live in the grid alone. Hidden boxes carry the codes and dates that later steps
 * read back. Picking a portfolio or saving a value clears elaborazioneEseguita_, which the
 * analysis and the print require.
 */
#include "returns/forms/Deptito.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/Capitale.h"
#include "engine/Portafoglio.h"
#include "engine/Riferimenti.h"
#include "engine/State.h"
#include "platform/chart/Chart.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/Report.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "returns/Stampe.h"
#include "returns/State.h"
#include "returns/ValoriGlobali.h"
#include "returns/forms/Comune.h"
#include "returns/forms/DeptitoREGPeriodo.h"
#include "returns/forms/calcolaTWRR.h"
#include "returns/forms/graficoGuadagnoREG.h"
#include "shell/ClsResize.h"
#include "shell/Intestazione.h"
#include "shell/Lookups.h"
#include "shell/MenuNavigazione.h"
#include "shell/Oggi.h"
#include "shell/Preview.h"
#include "shell/State.h"

namespace returns {
namespace {

// Column indexes of grid2, in the same order as the titles and widths in gri2. mostraRighe builds
// its 13 cells with them, so a new column has to be added in these places together.
enum Colonna { cNr, cSel, cData, cValore, cCapitale, cNumeri, cGuadagno, cReg, cVariaz, cCodMov, cDataSort, cMov, cLiq };

const QString kTitoloInserimento = "Inserimento valore Portafoglio";
const QString kTitoloVariazione = "Variazione valore Portafoglio";

QDateEdit* casellaData(QWidget* parent, const QString& nome) {
  return forms::makeDateBox(parent, nome);
}

// Year first, so that text order is date order: 29/03/2024 gives "20240329", which sorts before
// "20240401".
QString chiaveData(const QDate& d) { return d.toString("yyyyMMdd"); }

}  // namespace

Deptito::Deptito(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Deptito");
  setWindowTitle("Determinazione rendimento effettivo globale");
  costruisci();

  // Load
  resize(1200, 800);
  // The resizer exists only when schermoPiccolo is 0; otherwise Resizer stays empty, which the
  // reset in closeEvent accepts.
  if (shell::state().schermoPiccolo == 0) {
    Resizer = std::make_unique<shell::ClsResize>();
    Resizer->setSourceForm(this);
    Resizer->SizeFormToScreen(100, true);
  }
  txtNumero_->setText("10");
  elaborazioneEseguita_ = false;
  dtpDataDeposito_->setDate(shell::oggi());
  gri2();
  // Needs the widgets from costruisci; it also sets dtpDataElab_ to today and disables the TWRR
  // and chart buttons. The period button is not among them and is disabled separately below.
  canceda();
  SSC_elaboraPeriodo_->setEnabled(false);
  Bancapar_->setFocus();

  forms::onShown(this, [this] { forms::protetto([this] { Form_Activate(); }); });
  // Activation is hooked as well as the first showing, so that coming back to the open window also
  // asks prendiPortafoglio for a portfolio. A repeat without one only rewrites the caption.
  forms::onActivated(this, [this] { forms::protetto([this] { Form_Activate(); }); });
}

// Defaulted here, where ClsResize.h is included, because destroying the owned Resizer needs the
// complete type.
Deptito::~Deptito() = default;

void Deptito::costruisci() {
  // The widgets are made first and wired at the end: the filters, lambdas and connections there
  // use member pointers that are assigned along the way.
  auto* colonna = new QVBoxLayout(this);
  menu_ = shell::MenuNavigazione::applica(this, "Deptito");

  // Portfolio header
  auto* testa = new QGridLayout;
  testa->addWidget(new QLabel("Portafoglio", this), 0, 0);
  Bancapar_ = forms::make<QLineEdit>(this, "Bancapar");
  Bancapar_->setMinimumWidth(320);
  testa->addWidget(Bancapar_, 0, 1, 1, 3);
  auto* Command2 = forms::make<QPushButton>(this, "Command2", "R");
  Command2->setToolTip("Ricerca il portafoglio");
  Command2->setFixedWidth(32);
  testa->addWidget(Command2, 0, 4);
  auto* cmdPulisci = forms::make<QPushButton>(this, "cmdPulisci", "P");
  cmdPulisci->setToolTip("Pulisci il criterio di ricerca");
  cmdPulisci->setFixedWidth(32);
  testa->addWidget(cmdPulisci, 0, 5);
  aperto_ = forms::make<QLabel>(this, "aperto");
  testa->addWidget(aperto_, 0, 6, 1, 3);
  auto* Command1 = forms::make<QPushButton>(this, "Command1", "-");
  Command1->setFixedWidth(32);
  testa->addWidget(Command1, 0, 9);
  testa->addWidget(new QLabel("Gestione", this), 1, 0);
  lblGestione_ = forms::make<QLabel>(this, "lblGestione");
  testa->addWidget(lblGestione_, 1, 1);
  testa->addWidget(new QLabel("Profilo", this), 1, 2);
  lblProfilo_ = forms::make<QLabel>(this, "lblProfilo");
  testa->addWidget(lblProfilo_, 1, 3);
  testa->addWidget(new QLabel("Consulente", this), 1, 4, 1, 2);
  lblConsulente_ = forms::make<QLabel>(this, "lblConsulente");
  testa->addWidget(lblConsulente_, 1, 6);
  testa->setColumnStretch(6, 1);
  colonna->addLayout(testa);

  // Hidden boxes that hold the view's state.
  codeban_ = forms::make<QLineEdit>(this, "codeban", "0");
  // The keydep of the row being edited. "0" means none, and modifi_Click then inserts instead of
  // updating.
  coddepo_ = forms::make<QLineEdit>(this, "coddepo", "0");
  // The management type as a number in text form; tipoGestione() reads it back, and it decides
  // which automatic rows Cmela_Click adds.
  txtCodGestione_ = forms::make<QLineEdit>(this, "txtCodGestione", "0");
  // data1mov_ keeps the date of the first cash movement. The two boxes after it keep the opening
  // balance and its date as calcolaREGValori returns them, for the summary and the print.
  data1mov_ = forms::make<QLineEdit>(this, "data1mov");
  txtDataSaldoIniziale_ = forms::make<QLineEdit>(this, "txtDataSaldoIniziale");
  txtSaldoIniziale_ = forms::make<QLineEdit>(this, "txtSaldoIniziale");
  for (QLineEdit* e : {codeban_, coddepo_, txtCodGestione_, data1mov_, txtDataSaldoIniziale_, txtSaldoIniziale_}) e->hide();

  // The grid, with the entry and the chart beside it.
  auto* centro = new QHBoxLayout;
  grid2_ = forms::make<grid::FlexGrid>(this, "grid2");
  centro->addWidget(grid2_, 3);
  auto* destra = new QVBoxLayout;
  fraDati_ = forms::make<QGroupBox>(this, "fraDati", kTitoloInserimento);
  auto* dati = new QGridLayout(fraDati_);
  dati->addWidget(new QLabel("Data ", fraDati_), 0, 0);
  dtpDataDeposito_ = casellaData(fraDati_, "dtpDataDeposito");
  dati->addWidget(dtpDataDeposito_, 0, 1);
  dati->addWidget(new QLabel("Valore", fraDati_), 1, 0);
  valore_ = forms::makeNumberBox(fraDati_, "valore", forms::Cifre::Decimali, "0,00");
  valore_->setAlignment(Qt::AlignRight);
  dati->addWidget(valore_, 1, 1);
  modifi_ = forms::make<QPushButton>(fraDati_, "modifi", "Inserimento");
  modifi_->setToolTip("Inserisci/modifica il valore dato");
  dati->addWidget(modifi_, 0, 2);
  cmannu_ = forms::make<QPushButton>(fraDati_, "cmannu", "Pulisci");
  cmannu_->setToolTip("Pulisci i dati nelle caselle");
  // Hidden in insert mode; grid2_Click shows it once a stored row is loaded for a change, and
  // modoInserimento hides it again.
  cmannu_->hide();
  dati->addWidget(cmannu_, 1, 2);
  auto* SS_Movimenti = forms::make<QPushButton>(fraDati_, "SS_Movimenti", "Movimenti");
  SS_Movimenti->setToolTip("Vedi i Movimenti Globali");
  dati->addWidget(SS_Movimenti, 2, 2);
  destra->addWidget(fraDati_);

  fraRendimento_ = forms::make<QGroupBox>(this, "fraRendimento");
  MSChart1_ = forms::make<chart::Chart>(fraRendimento_, "MSChart1");
  MSChart1_->setMinimumSize(360, 240);
  // Taken before the first drawing, while the pens are still those the chart was loaded with.
  griglie_ = griglieGrafico(MSChart1_);
  (new QVBoxLayout(fraRendimento_))->addWidget(MSChart1_);
  destra->addWidget(fraRendimento_, 1);
  centro->addLayout(destra, 2);
  colonna->addLayout(centro, 1);

  // The computations and the summary.
  auto* piede = new QHBoxLayout;
  Frame2_ = forms::make<QGroupBox>(this, "Frame2", "Elaborazioni");
  auto* comandi = new QGridLayout(Frame2_);
  comandi->addWidget(new QLabel("Elabora", Frame2_), 0, 0);
  txtNumero_ = forms::makeNumberBox(Frame2_, "txtNumero", forms::Cifre::Intere, "10");
  txtNumero_->setMaximumWidth(50);
  comandi->addWidget(txtNumero_, 0, 1);
  comandi->addWidget(new QLabel("settimane", Frame2_), 0, 2);
  comandi->addWidget(new QLabel("fino al", Frame2_), 0, 3);
  dtpDataElab_ = casellaData(Frame2_, "dtpDataElab");
  comandi->addWidget(dtpDataElab_, 0, 4);
  auto* Cmela = forms::make<QPushButton>(Frame2_, "Cmela", "Elabora MWRR");
  Cmela->setToolTip("Calcola il MWRR");
  SSC_elaboraPeriodo_ = forms::make<QPushButton>(Frame2_, "SSC_elaboraPeriodo", "Elab. REG periodo");
  SSC_elaboraPeriodo_->setToolTip("Calcola il rendimento situazione");
  SSC_elaboraTWRR_ = forms::make<QPushButton>(Frame2_, "SSC_elaboraTWRR", "Elabora TWRR");
  SSC_grafico2_ = forms::make<QPushButton>(Frame2_, "SSC_grafico2", "Visualizza grafici Guadagno e REG");
  auto* SSC_AnalisiINDICI = forms::make<QPushButton>(Frame2_, "SSC_AnalisiINDICI", "Analisi INDICI");
  SSC_AnalisiINDICI->setToolTip("Analisi risultati di gestione");
  auto* SSC_Stampa = forms::make<QPushButton>(Frame2_, "SSC_Stampa", "Stampa");
  SSC_Stampa->setToolTip("Stampa i movimenti globali");
  comandi->addWidget(Cmela, 1, 0, 1, 2);
  comandi->addWidget(SSC_elaboraPeriodo_, 1, 2, 1, 2);
  comandi->addWidget(SSC_elaboraTWRR_, 1, 4);
  comandi->addWidget(SSC_grafico2_, 2, 0, 1, 3);
  comandi->addWidget(SSC_AnalisiINDICI, 2, 3);
  comandi->addWidget(SSC_Stampa, 2, 4);
  comandi->addWidget(new QLabel("Periodo dal", Frame2_), 3, 0);
  da_ = forms::make<QLineEdit>(Frame2_, "da");
  a_ = forms::make<QLineEdit>(Frame2_, "a");
  for (QLineEdit* e : {da_, a_}) {
    e->setReadOnly(true);
    e->setMaximumWidth(100);
  }
  comandi->addWidget(da_, 3, 1, 1, 2);
  comandi->addWidget(new QLabel("al", Frame2_), 3, 3);
  comandi->addWidget(a_, 3, 4);
  comandi->addWidget(new QLabel("Rend. (MWRR)", Frame2_), 4, 0, 1, 2);
  lbMWRR_ = forms::make<QLabel>(Frame2_, "lbMWRR");
  QFont grassetto = lbMWRR_->font();
  grassetto.setBold(true);
  grassetto.setPointSize(grassetto.pointSize() + 3);
  lbMWRR_->setFont(grassetto);
  comandi->addWidget(lbMWRR_, 4, 2, 1, 3);
  piede->addWidget(Frame2_);

  fraRiepilogo_ = forms::make<QGroupBox>(this, "fraRiepilogo");
  auto* rie = new QGridLayout(fraRiepilogo_);
  auto cifra = [&](const QString& nome) {
    auto* l = forms::make<QLabel>(fraRiepilogo_, nome);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(110);
    return l;
  };
  lbSaldoCapInvDescr_ = forms::make<QLabel>(fraRiepilogo_, "lbSaldoCapInvDescr");
  lbSaldoCapInv_ = cifra("lbSaldoCapInv");
  lbCapInvMedioPer_ = cifra("lbCapInvMedioPer");
  lbValGlobMercDescr_ = forms::make<QLabel>(fraRiepilogo_, "lbValGlobMercDescr");
  lbValGlobMerc_ = cifra("lbValGlobMerc");
  lbValComplProd_ = cifra("lbValComplProd");
  lbLiquidita_ = cifra("lbLiquidita");
  lbGuadVirtualeDescr_ = forms::make<QLabel>(fraRiepilogo_, "lbGuadVirtualeDescr");
  lbGuadVirtuale_ = cifra("lbGuadVirtuale");
  lbVarzSaldoCapInv_ = cifra("lbVarzSaldoCapInv");
  lbVarzCapInvMed_ = cifra("lbVarzCapInvMed");
  rie->addWidget(lbSaldoCapInvDescr_, 0, 0);
  rie->addWidget(lbSaldoCapInv_, 0, 1);
  rie->addWidget(new QLabel("Cap. inv. med. nel periodo", fraRiepilogo_), 1, 0);
  rie->addWidget(lbCapInvMedioPer_, 1, 1);
  rie->addWidget(lbValGlobMercDescr_, 2, 0);
  rie->addWidget(lbValGlobMerc_, 2, 1);
  rie->addWidget(new QLabel("di cui   Val. compl. prodotti", fraRiepilogo_), 3, 0);
  rie->addWidget(lbValComplProd_, 3, 1);
  rie->addWidget(new QLabel("Liquidità", fraRiepilogo_), 4, 0);
  rie->addWidget(lbLiquidita_, 4, 1);
  rie->addWidget(lbGuadVirtualeDescr_, 0, 2);
  rie->addWidget(lbGuadVirtuale_, 0, 3);
  rie->addWidget(new QLabel("Var. su saldo cap. inv.", fraRiepilogo_), 1, 2);
  rie->addWidget(lbVarzSaldoCapInv_, 1, 3);
  rie->addWidget(new QLabel("Var. su cap. medio", fraRiepilogo_), 2, 2);
  rie->addWidget(lbVarzCapInvMed_, 2, 3);
  // Start, end and length in days of the computed situation. mettiRiepilogo fills them and the
  // index analysis reads them, so they are empty until a computation has been made.
  txtDataPrimoMov_ = forms::make<QLineEdit>(fraRiepilogo_, "txtDataPrimoMov");
  txtDataUltMov_ = forms::make<QLineEdit>(fraRiepilogo_, "txtDataUltMov");
  txtGiorni_ = forms::make<QLineEdit>(fraRiepilogo_, "txtGiorni");
  for (QLineEdit* e : {txtDataPrimoMov_, txtDataUltMov_, txtGiorni_}) e->hide();
  piede->addWidget(fraRiepilogo_, 1);
  colonna->addLayout(piede);

  fraAttendi_ = forms::makeWaitBand(this);

  // Entry behaviours, the right click and the commands.
  forms::selectAllOnClick(Bancapar_);
  forms::searchTyping(Bancapar_);
  Bancapar_->installEventFilter(this);
  for (QLineEdit* e : {da_, a_}) e->installEventFilter(this);
  forms::whenLeft(valore_, [this] { valore_LostFocus(); });
  forms::whenLeft(txtNumero_, [this] { txtNumero_LostFocus(); });
  // The grid's mouse events arrive at its viewport, so the filter that catches the right click
  // goes there and not on the grid.
  grid2_->viewport()->installEventFilter(this);

  const auto q = Qt::QueuedConnection;
  forms::collega(Command2, &QPushButton::clicked, this, &Deptito::Command2_Click);
  forms::collega(cmdPulisci, &QPushButton::clicked, this, &Deptito::cmdPulisci_Click);
  connect(Command1, &QPushButton::clicked, this, &Deptito::Command1_Click);
  forms::collega(modifi_, &QPushButton::clicked, this, &Deptito::modifi_Click);
  connect(cmannu_, &QPushButton::clicked, this, &Deptito::cmannu_Click);
  forms::collega(grid2_, &grid::FlexGrid::Click, this, &Deptito::grid2_Click);
  forms::collega(grid2_, &grid::FlexGrid::DblClick, this, &Deptito::grid2_DblClick);
  // Queued because SS_Movimenti_Click unloads this very window: the button's own click handling
  // has returned by the time the slot runs.
  connect(SS_Movimenti, &QPushButton::clicked, this, [this] { forms::protetto([this] { SS_Movimenti_Click(); }); }, q);
  forms::collega(Cmela, &QPushButton::clicked, this, &Deptito::Cmela_Click);
  forms::collega(SSC_elaboraPeriodo_, &QPushButton::clicked, this, &Deptito::SSC_elaboraPeriodo_Click);
  forms::collega(SSC_elaboraTWRR_, &QPushButton::clicked, this, &Deptito::SSC_elaboraTWRR_Click);
  forms::collega(SSC_grafico2_, &QPushButton::clicked, this, &Deptito::SSC_grafico2_Click);
  forms::collega(SSC_AnalisiINDICI, &QPushButton::clicked, this, &Deptito::SSC_AnalisiINDICI_Click);
  forms::collega(SSC_Stampa, &QPushButton::clicked, this, &Deptito::SSC_Stampa_Click);
  connect(MSChart1_, &chart::Chart::Click, this, &Deptito::MSChart1_Click);
}

// 0 stands for "no portfolio", and the commands that need one test for it.
qint64 Deptito::codice() const { return static_cast<qint64>(text::val(codeban_->text())); }
int Deptito::tipoGestione() const { return static_cast<int>(text::val(txtCodGestione_->text())); }

// ---- the public interface ----------------------------------------------------------------------

void Deptito::canceda() {
  // Returns the entry boxes, the computation date and the summary to their starting state. righe_,
  // the grid and coddepo_ are not touched, so leaving a change needs modoInserimento as well.
  lbMWRR_->clear();
  dtpDataElab_->setDate(shell::oggi());
  dtpDataDeposito_->setDate(shell::oggi());
  valore_->setText("0,00");
  SSC_elaboraTWRR_->setEnabled(false);
  SSC_grafico2_->setEnabled(false);
  lbSaldoCapInvDescr_->setText("Saldo cap. inv.");
  lbValGlobMercDescr_->setText("Val. glob. di mercato");
  lbGuadVirtualeDescr_->setText("Guad. virtuale");
  fraRiepilogo_->setTitle(QString());
  for (QLabel* l : {lbCapInvMedioPer_, lbGuadVirtuale_, lbLiquidita_, lbSaldoCapInv_, lbValGlobMerc_, lbValComplProd_,
                    lbMWRR_})
    l->setText("0,00");
  for (QLabel* l : {lbVarzSaldoCapInv_, lbVarzCapInvMed_}) l->setText("0,00%");
  // The chart's caption only; the curves stay until generaGrafico or svuotaGrafico runs.
  fraRendimento_->setTitle("Valore totale: 0,0000 Saldo nominale: 0,0000");
}

void Deptito::gri2() {
  static const QStringList titoli = {"Nr.",      "Sel.",   "Data oper.", "Valore globale", "Saldo cap. inv.",
                                     "Numeri",   "Guadagno", "R.E.G.",   "Variaz. %",      "codMov",
                                     "dataSort", "Mov",    "Liquidità"};
  // The columns with width 1 (Numeri, codMov, dataSort) hold working data. Numeri has a second
  // use: grid2_Click takes a filled cell there as the sign of a computed row.
  static const int larghezze[] = {500, 400, 1300, 1500, 1500, 1, 1200, 800, 1000, 1, 1, 600, 1500};
  // The heading plus one blank row, the same shape svuotaGrigliaValori leaves.
  grid2_->setRows(2);
  grid2_->setCols(13);
  for (int c = 0; c < 13; ++c) {
    grid2_->setColWidth(c, larghezze[c]);
    grid2_->setTextMatrix(0, c, titoli[c]);
  }
}

// Loads the row whose key is in coddepo_, so the caller sets that box first. canceda leaves the
// key alone; if the row no longer exists the boxes stay at today and "0,00".
void Deptito::Carica() {
  canceda();
  try {
    const auto v = valoreGlobale(static_cast<qint64>(text::val(coddepo_->text())));
    if (!v) return;
    dtpDataDeposito_->setDate(v->datadep);
    valore_->setText(text::formatMoney(v->valore));
  } catch (const db::Error& e) {
    ui::msgBox("errore n. " + QString::number(e.number()) + " " + e.description());
  }
}

void Deptito::clearElabora() {
  da_->clear();
  a_->clear();
}

// Clears what belongs to the portfolio on screen, but not codeban_ or Bancapar_: Command2_Click
// calls this first and still needs both, the code when it arrives from navigation and the typed
// text for the search.
void Deptito::azztot() {
  svuotaGrigliaValori();
  clearElabora();
  for (QLabel* l : {aperto_, lblGestione_, lblConsulente_, lblProfilo_}) l->clear();
}

// ---- activation and loading ---------------------------------------------------------------------

void Deptito::Form_Activate() {
  setWindowTitle(forms::caption(" -- GESTIONE GLOBALE: ", "Determinazione Rendimento Effettivo Globale"));
  // When prendiPortafoglio returns true the two boxes are taken as filled and the portfolio is
  // loaded straight away, through the same path as the search button.
  if (shell::MenuNavigazione::prendiPortafoglio(codeban_, Bancapar_)) Command2_Click();
}

void Deptito::intestazione() {
  // Copies the heading from the shell's state, which therefore has to describe this portfolio
  // already: both callers run shell::intestazionePortafoglio just before.
  const shell::ShellState& s = shell::state();
  aperto_->setText("aperto il " + s.valoreRitorno);
  lblGestione_->setText(s.descrGestionePortCorrente);
  lblProfilo_->setText(s.descrTipologiaPortCorrente);
  lblConsulente_->setText(s.nomeConsulentePortCorrente);
  txtCodGestione_->setText(s.tipoGestionePortCorrente);
}

void Deptito::Command2_Click() {
  shell::ShellState& s = shell::state();
  azztot();
  // flagNavigazione at 0 means the user is searching, so the modal list opens with the typed text
  // as its starting criterion. With another value the portfolio is already chosen and the list is
  // skipped.
  if (s.flagNavigazione == 0) {
    QWidget* picker = forms::load("Listban");
    if (picker) {
      forms::setControlText(picker, "Bancapar", Bancapar_->text());
      forms::showModal("Listban");
    }
    // The outcome of the list is read from the shell's state after the modal window closes. An
    // empty choice becomes "0", which codice() reads as no portfolio.
    codeban_->setText(s.codPortScelto.isEmpty() ? "0" : s.codPortScelto);
    if (!s.codPortScelto.isEmpty()) {
      Bancapar_->setFrame(false);
      shell::intestazionePortafoglio(s.codPortScelto);
      Bancapar_->setText(s.titoloPortScelto);
      intestazione();
    } else {
      for (QLabel* l : {lblGestione_, lblProfilo_, lblConsulente_, aperto_}) l->clear();
    }
  } else {
    shell::intestazionePortafoglio(s.codPortScelto);
    intestazione();
    Bancapar_->setFrame(false);
  }
  // Used up here, so that the next press of the search button opens the list again.
  s.flagNavigazione = 0;
  // codeban_ holds "0", not an empty text, when nothing was chosen. Text left in Bancapar_
  // therefore still leads to caricaValori, which answers that no portfolio is selected.
  if (!Bancapar_->text().isEmpty() && !codeban_->text().isEmpty()) {
    grid2_->setRedraw(false);
    caricaValori();
    fraAttendi_->hide();
    grid2_->setRedraw(true);
  }
  elaborazioneEseguita_ = false;
}

void Deptito::svuotaGrigliaValori() {
  righe_.clear();
  // One row of no texts: the grid keeps a blank line under its heading, while righe_ is really
  // empty. Handlers check against righe_.size() for this reason.
  grid2_->fill({QStringList()});
}

// Reloads the stored rows, without results. Every run replaces righe_ and repaints the grid, so
// marks and automatic rows are gone afterwards. With code 0 it leaves before touching either.
void Deptito::caricaValori() {
  const qint64 cod = codice();
  if (cod == 0) {
    ui::msgBox("Portafoglio non selezionato");
    return;
  }
  svuotaGrigliaValori();
  dataApertura_ = shell::dataAperturaPortafoglio(cod);
  bool troppe = false;
  righe_ = righeMemorizzate(cod, &troppe);
  mostraRighe();
  if (troppe) ui::msgBox("Caricato il max consentito dalla griglia");
  // The front row is taken as the latest stored value. The text stays empty when there is none,
  // and Cmela_Click passes that on to rifiutoElaborazione.
  dataUltimoValore_ = righe_.empty() ? QString() : text::toDisplay(righe_.front().data);
  if (!esistePortafoglio(cod)) {
    ui::msgBox("Il record del portafogli selezionato non presente in tabella Portafogli");
    return;
  }
  // The heading is completed with the first cash movement. Without one the stored rows stay listed
  // and a message warns the user.
  const QDate primo = primoMovimentoCassa(cod);
  if (primo.isValid()) {
    data1mov_->setText(text::toDisplay(primo));
    aperto_->setText("aperto il " + dataApertura_ + "- data 1° mov.: " + data1mov_->text());
  } else {
    ui::msgBox("Attenzione! Nessun MOVIMENTO inserito per il portafoglio \"" + Bancapar_->text() + "\"",
               ui::vbCritical);
  }
}

void Deptito::mostraRighe() {
  std::vector<QStringList> testi;
  testi.reserve(std::max<size_t>(1, righe_.size()));
  for (size_t i = 0; i < righe_.size(); ++i) {
    const RigaValore& r = righe_[i];
    // 13 empty cells to begin with. Cells not assigned below stay blank, such as the "Sel."
    // column, so repainting removes the marks.
    QStringList t(13);
    t[cNr] = QString::number(i + 1);
    t[cData] = text::toDisplay(r.data);
    t[cValore] = text::formatMoney(r.valore);
    // Automatic rows have keydep 0 and show a blank in place of a key.
    t[cCodMov] = r.keydep != 0 ? QString::number(r.keydep) : QString(" ");
    t[cDataSort] = chiaveData(r.data);
    t[cMov] = QString(r.mov);
    // A row just loaded has no results, and its cells stay blank rather than showing zeros. The
    // blank Numeri cell is also what keeps grid2_Click from marking it.
    if (r.calcolata) {
      t[cCapitale] = text::formatMoney(r.capitale);
      t[cNumeri] = text::numberToText(r.numeri);
      t[cGuadagno] = text::formatMoney(r.guadagno);
      t[cReg] = text::formatMoney(r.reg);
      t[cVariaz] = text::formatMoney(r.variazione);
      t[cLiq] = text::formatMoney(r.liquidita);
    }
    testi.push_back(t);
  }
  if (testi.empty()) testi.emplace_back();
  grid2_->fill(testi);
  // Colours go in a second pass, once fill has put the rows in the grid. Row 0 is the heading, so
  // righe_[0] is coloured in grid row 1.
  for (size_t i = 0; i < righe_.size(); ++i) {
    const RigaValore& r = righe_[i];
    if (!r.calcolata) continue;
    const int row = static_cast<int>(i) + 1;
    // The colour is chosen from the figure that comeMostrato gives, not from the raw result, so
    // that it follows the number the user reads.
    grid2_->setCellForeColor(row, cGuadagno, coloreFigura(comeMostrato(r.guadagno)));
    grid2_->setCellForeColor(row, cReg, coloreFigura(comeMostrato(r.reg)));
    grid2_->setCellForeColor(row, cVariaz, coloreFigura(comeMostrato(r.variazione)));
  }
}

// ---- the value table -------------------------------------------------------------------------------

void Deptito::modoInserimento() {
  // Leaves the change mode: with the key back at "0" the next press of modifi_ inserts. The date
  // and value boxes are cleared by canceda, not here.
  coddepo_->setText("0");
  modifi_->setText("Inserimento");
  fraDati_->setTitle(kTitoloInserimento);
  cmannu_->hide();
}

void Deptito::valore_LostFocus() {
  bool ok = false;
  const double v = text::parseNumber(valore_->text(), &ok);
  // Text that is not a number is left as typed; modifi_Click parses it again and refuses it there.
  if (ok) valore_->setText(text::formatMoney(v));
}

void Deptito::modifi_Click() {
  const qint64 cod = codice();
  if (cod == 0) {
    ui::msgBox("Nessun Portafoglio selezionato", ui::vbCritical);
    return;
  }
  bool ok = false;
  const double v = text::parseNumber(valore_->text(), &ok);
  // A value of 0 is refused like unreadable text, so it can be neither inserted nor given to an
  // existing row.
  if (!ok || v == 0) {
    ui::msgBox("Nessun valore Portafoglio inserito", ui::vbCritical);
    return;
  }
  const qint64 key = static_cast<qint64>(text::val(coddepo_->text()));
  try {
    if (key != 0) {
      // The row may have disappeared since it was loaded into the boxes, so it is looked up before
      // the update and the user is told if it is missing.
      if (!valoreGlobale(key)) {
        ui::msgBox("Manca il valore portafoglio da modificare");
      } else {
        modificaValoreGlobale(key, cod, dtpDataDeposito_->date(), v);
        ui::msgBox("Modificato valore portafoglio\r");
        cmannu_->show();
      }
    } else {
      inserisciValoreGlobale(cod, dtpDataDeposito_->date(), v);
      ui::msgBox("Inserito valore portafoglio\r");
      cmannu_->show();
    }
  } catch (const db::Error& e) {
    ui::msgBox("errore n. " + QString::number(e.number()) + " " + e.description());
  }
  // The reload below brings back rows without results, so the analysis and the print must wait for
  // a new computation.
  elaborazioneEseguita_ = false;
  grid2_->setRedraw(false);
  {
    // The inner block limits the wait band's helper to the reload; it is destroyed before the grid
    // is redrawn.
    const forms::Avanzamento avanzamento({fraAttendi_});
    caricaValori();
  }
  grid2_->setRedraw(true);
  canceda();
  // Done after a failed save too: the view returns to insert mode whatever the outcome of the try
  // block.
  modoInserimento();
  SSC_elaboraPeriodo_->setEnabled(false);
}

void Deptito::cmannu_Click() {
  canceda();
  modoInserimento();
}

void Deptito::grid2_Click() {
  const int r = grid2_->MouseRow();
  // Clicks on the heading, or on the blank row of an empty table, fall outside 1..righe_.size()
  // and do nothing.
  if (r < 1 || r > static_cast<int>(righe_.size())) return;
  const RigaValore& riga = righe_[r - 1];
  // Marking takes a computed row and a click in "Sel.". For example, a click there on grid row 3
  // toggles its "X" if righe_[2] has been computed; before a computation the same click counts as
  // a click on the rest of the row.
  if (!grid2_->TextMatrix(r, cNumeri).isEmpty() && grid2_->MouseCol() == cSel) {
    invertiSegno(grid2_, r, cSel);
    return;
  }
  // Rows marked 'M' are the ones that can be loaded for a change. On the others the message points
  // to the "Sel" column, and a change in progress is dropped.
  if (riga.mov != 'M') {
    ui::msgBox("Impossibile modificare un movimento automatico!\r\nSe si vuole selezionare un movimento cliccare sulla "
               "colonna 'Sel'",
               ui::vbExclamation);
    cmannu_Click();
    return;
  }
  // The key goes in first because Carica reads it from this box. The captions change last, so the
  // button reads "Variazione" once the values are in place.
  coddepo_->setText(QString::number(riga.keydep));
  Carica();
  modifi_->setText("Variazione");
  fraDati_->setTitle(kTitoloVariazione);
  cmannu_->show();
}

void Deptito::grid2_DblClick() {
  if (grid2_->MouseCol() == cNr) return;
  // The stored row under the pointer, named in the question by its date and value; an automatic
  // row (or none) has nothing to delete, nor to ask about.
  const int r = grid2_->MouseRow();
  // A null pointer covers the heading and the blank row, and the key then becomes 0 as it is for
  // automatic rows; one test serves both cases.
  const RigaValore* riga = r >= 1 && r <= static_cast<int>(righe_.size()) ? &righe_[r - 1] : nullptr;
  const qint64 key = riga ? riga->keydep : 0;
  if (key == 0) {
    ui::msgBox("Non esiste il valore portafoglio da cancellare ");
    return;
  }
  if (!ui::confermaCancellazione({}, "il valore del portafoglio al " + text::toDisplay(riga->data) + " di € " +
                                         text::formatMoney(riga->valore)))
    return;
  try {
    // False means the row had already gone when the DELETE ran. The view then keeps its present
    // rows.
    if (!cancellaValoreGlobale(key)) {
      ui::msgBox("Non esiste il valore portafoglio da cancellare ");
      return;
    }
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  ui::msgBox("Cancellato il valore portafoglio", ui::vbInformation);
  // If the deleted row was the one being edited, its key must leave coddepo_: the next save would
  // otherwise look for a row that no longer exists.
  if (coddepo_->text() == QString::number(key)) modoInserimento();
  svuotaGrigliaValori();
  caricaValori();
}

void Deptito::cmdPulisci_Click() {
  shell::ShellState& s = shell::state();
  dtpDataElab_->setDate(shell::oggi());
  Bancapar_->clear();
  codeban_->setText("0");
  // The choice is cleared in the shell's state as well as in the boxes, since SS_Movimenti_Click
  // and the search read it from there.
  s.codPortScelto.clear();
  s.titoloPortScelto.clear();
  Bancapar_->setFrame(true);
  txtCodGestione_->setText("0");
  dataUltimoValore_.clear();
  azztot();
  canceda();
  // The data goes together with the drawing, because MSChart1_Click takes its captions from
  // grafico_.
  grafico_ = Grafico();
  svuotaGrafico(MSChart1_);
  SSC_elaboraPeriodo_->setEnabled(false);
  data1mov_->clear();
  // These windows show figures of the portfolio being cleared, so they are unloaded with it.
  for (const char* f : {"calcolaTWRR", "graficoGuadagnoREG", "DeptitoREGPeriodo"}) forms::unload(f);
  fraDati_->setTitle(kTitoloInserimento);
  for (QLineEdit* e : {txtDataPrimoMov_, txtDataUltMov_, txtGiorni_}) e->clear();
  elaborazioneEseguita_ = false;
}

void Deptito::Command1_Click() { showMinimized(); }

void Deptito::SS_Movimenti_Click() {
  shell::ShellState& s = shell::state();
  // Without a chosen portfolio the movements window opens bare, with the cursor in its search box,
  // and this view closes.
  if (s.codPortScelto.isEmpty()) {
    QWidget* m = forms::show("movBan");
    if (QWidget* b = m ? forms::findControl(m, "Bancapar") : nullptr) b->setFocus();
    forms::unload("Deptito");
    return;
  }
  shell::intestazionePortafoglio(s.codPortScelto);
  QWidget* m = forms::show("movBan");
  if (!m) return;
  forms::setControlText(m, "codporta", s.codPortScelto);
  forms::setControlText(m, "Bancapar", s.titoloPortScelto);
  forms::removeBorder(m, "Bancapar");
  forms::setControlText(m, "lblGestione", s.descrGestionePortCorrente);
  forms::setControlText(m, "lblProfilo", s.descrTipologiaPortCorrente);
  forms::setControlText(m, "lblConsulente", s.nomeConsulentePortCorrente);
  forms::setControlText(m, "txtCodGestione", s.tipoGestionePortCorrente);
  // Copied at once, because valoreRitorno is shared shell state that the calls below could
  // overwrite before the date is written as the last step.
  const QString apertura = s.valoreRitorno;
  // Becomes null if the window is destroyed, which the named calls below could bring about; hence
  // the test before each use.
  QPointer<QWidget> vista(m);
  // This object may be gone after the unload. The rest uses local variables and the shell's state,
  // and no member of the view.
  forms::unload("Deptito");
  if (!vista) return;
  if (auto* stati = qobject_cast<QComboBox*>(forms::findControl(vista, "cbStatoRicerca"))) {
    // The list is set to the state of this portfolio and locked; a state the list does not contain
    // gives -1 and leaves the selection as it was.
    const int i = stati->findData(shell::statoPortafoglio(static_cast<qint64>(text::val(s.codPortScelto))));
    if (i >= 0) stati->setCurrentIndex(i);
    stati->setEnabled(false);
  }
  // The members are called by name in this order, from filling the movements to the totals, and
  // the opening date is written after them.
  for (const char* membro : {"mettimoviTMP", "riordimoviTMP", "riportadatiGriglia", "canceda", "calcolaTotali",
                             "aggiornaSaldoTOTALE"})
    if (vista) forms::call(vista, membro);
  if (vista) forms::setControlText(vista, "lbAperto", "data ap. " + apertura);
}

// ---- REG per value date --------------------------------------------------------------------------

void Deptito::txtNumero_LostFocus() {
  // An empty or zero count of weeks goes back to 10, the starting number.
  if (text::val(txtNumero_->text()) == 0) txtNumero_->setText("10");
}

// Computes the REG of each value date. The checks come first, then the rows are gathered, sorted
// and computed, and finally the chart, the headline return and the summary are drawn from righe_.
// The order matters: each of these reads what the step before has stored.
void Deptito::Cmela_Click() {
  const qint64 cod = codice();
  if (cod == 0) {
    ui::msgBox("Selezionare un Portafoglio!", ui::vbExclamation);
    return;
  }
  const int tipo = tipoGestione();
  if (tipo == soloGlobale) txtNumero_->setText("10");
  // A returned value is a refusal, carrying its text and message style; an empty one lets the
  // computation go on.
  if (const auto rifiuto = rifiutoElaborazione(cod, Bancapar_->text(), tipo, !dataUltimoValore_.isEmpty())) {
    ui::msgBox(rifiuto->testo, rifiuto->stile);
    return;
  }
  forms::Avanzamento avanzamento({fraAttendi_});
  grid2_->setRedraw(false);
  ui::setHourglass(true);
  // Starts again from the stored rows. A second run would otherwise find the automatic rows of the
  // first still in righe_ and add them twice.
  caricaValori();
  clearElabora();
  // valoreRitorno holds the opening date as text here, as it does in intestazione.
  const QDate apertura = text::parseDate(shell::state().valoreRitorno);
  const QDate fino = dtpDataElab_->date();
  std::vector<RigaValore> righe = righe_;
  // gestioneTotale receives weekly and daily rows, soloGlobale neither, and the remaining types
  // the daily rows alone.
  if (tipo == gestioneTotale) {
    const auto settimanali = righeSettimanali(cod, static_cast<int>(std::lround(text::val(txtNumero_->text()))), fino,
                                              apertura);
    righe.insert(righe.end(), settimanali.begin(), settimanali.end());
  }
  if (tipo != soloGlobale) {
    const auto giornaliere = righeGiornaliere(cod, fino, text::parseDate(shell::state().ultDataAggProdotti));
    righe.insert(righe.end(), giornaliere.begin(), giornaliere.end());
  }
  // Up to three blocks have been joined, so the list is put in order before computing. The
  // headline, the summary and the print all take the front row as the latest.
  ordinaRighe(righe);
  // Works on the local list and fills in its results; righe_ receives it afterwards, just before
  // the grid is painted.
  const SaldoIniziale iniziale = calcolaREGValori(cod, righe, apertura);
  righe_ = std::move(righe);
  mostraRighe();
  // Must precede mettiRiepilogo, which passes this date to riepilogo, and is kept for the print
  // together with the balance.
  txtDataSaldoIniziale_->setText(iniziale.data);
  txtSaldoIniziale_->setText(text::numberToText(iniziale.saldo));
  elaborazioneEseguita_ = true;
  ui::setHourglass(false);
  avanzamento.fine();
  grid2_->setRedraw(true);
  SSC_elaboraPeriodo_->setEnabled(true);
  SSC_elaboraTWRR_->setEnabled(true);
  SSC_grafico2_->setEnabled(true);
  generaGrafico();
  if (!righe_.empty()) {
    // The front row's REG becomes the headline return. The colour uses the stricter rule: a return
    // of exactly 0 is red here, while the same 0 in the grid is green.
    const double reg = comeMostrato(righe_.front().reg);
    lbMWRR_->setText(text::formatMoney(reg) + "%");
    forms::setTextColour(lbMWRR_, coloreFigura(reg, false));
  }
  mettiRiepilogo();
}

void Deptito::mettiRiepilogo() {
  if (righe_.empty()) return;
  const Riepilogo r = riepilogo(righe_.front(), txtDataSaldoIniziale_->text(), tipoGestione(), codice(),
                                dtpDataElab_->date());
  // Besides the visible summary this fills the three hidden boxes that SSC_AnalisiINDICI_Click
  // reads for the period.
  txtDataPrimoMov_->setText(r.dataInizio);
  txtDataUltMov_->setText(r.dataFine);
  txtGiorni_->setText(QString::number(r.giorni));
  fraRiepilogo_->setTitle("Situazione dal " + r.dataInizio + " al " + r.dataFine + " giorni: " + QString::number(r.giorni));
  lbSaldoCapInvDescr_->setText("Saldo cap. inv. al " + r.dataFine);
  lbSaldoCapInv_->setText(text::formatMoney(r.capitale));
  lbCapInvMedioPer_->setText(text::formatMoney(r.capitaleMedio));
  lbValGlobMercDescr_->setText("Val. glob. di mercato al " + r.dataFine);
  lbValGlobMerc_->setText(text::formatMoney(r.valore));
  lbValComplProd_->setText(text::formatMoney(r.prodotti));
  lbLiquidita_->setText(text::formatMoney(r.liquidita));
  // The wording and the colour change at the same point: a result of 0 reads "Perd. virtuale" and
  // is red, since both ask for more than 0.
  lbGuadVirtualeDescr_->setText((r.guadagno > 0 ? "Guad. virtuale al " : "Perd. virtuale al ") + r.dataFine);
  scriviFigura(lbGuadVirtuale_, r.guadagno, QString(), false);
  scriviFigura(lbVarzSaldoCapInv_, r.variazioneCapitale, "%", false);
  scriviFigura(lbVarzCapInvMed_, r.variazioneMedio, "%", false);
}

// ---- period REG ---------------------------------------------------------------------------------------

void Deptito::SSC_elaboraPeriodo_Click() { calcolaPeriodo(); }

void Deptito::calcolaPeriodo() {
  if (codice() == 0) {
    ui::msgBox("Nessun valore per il portafoglio selezionato");
    return;
  }
  // One pair per row, in the order of righe_, so the two positions that estremiMarcati returns can
  // be used directly as indexes into it.
  std::vector<std::pair<QDate, bool>> marcate;
  for (size_t i = 0; i < righe_.size(); ++i)
    marcate.emplace_back(righe_[i].data, grid2_->TextMatrix(static_cast<int>(i) + 1, cSel) == "X");
  const auto estremi = estremiMarcati(marcate);
  // No valid pair of marks, or an end without results, ends in the same message, and the old
  // period is cleared so that it does not pass for the new one.
  if (!estremi || !righe_[estremi->first].calcolata || !righe_[estremi->second].calcolata) {
    ui::msgBox("Devi selezionare un intervallo di data!", ui::vbInformation);
    clearElabora();
    return;
  }
  const PeriodoGlobale p = periodoGlobale(righe_[estremi->first], righe_[estremi->second], tipoGestione());
  da_->setText(text::toDisplay(p.da));
  a_->setText(text::toDisplay(p.a));
  // A warning only: the period window still opens with what periodoGlobale returned.
  if (p.periodo.capitaleNullo) ui::msgBox("Nel periodo il capitale investito è nullo!", ui::vbExclamation);
  auto* finestra = forms::loadAs<DeptitoREGPeriodo>("DeptitoREGPeriodo");
  if (!finestra) return;
  finestra->mostra(codice(), p);
}

// ---- TWRR, charts, analysis, print ----------------------------------------------------------------------

void Deptito::SSC_elaboraTWRR_Click() {
  if (codice() == 0) return;
  const QString riferimento = righe_.empty() ? QString() : text::toDisplay(righe_.front().data);
  // Asked before loadAs, which creates the window if needed and would make the answer true in
  // either case.
  const bool caricato = forms::loaded("calcolaTWRR") != nullptr;
  auto* t = forms::loadAs<calcolaTWRR>("calcolaTWRR");
  if (!t) return;
  // The window is filled again when it is new or when its portfolio or reference date differs from
  // this view's. With both equal it comes back as the user left it.
  const bool diverso = forms::controlText(t, "codPort") != codeban_->text() ||
                       text::trim(forms::controlText(t, "datarif")) != text::trim(riferimento);
  if (!caricato || diverso) {
    const forms::Avanzamento avanzamento({fraAttendi_});
    // The boxes are set before caricaDati, which takes no arguments and has to find its portfolio
    // and date in the window.
    forms::setControlText(t, "codPort", codeban_->text());
    forms::setControlText(t, "datarif", riferimento);
    forms::setControlText(t, "txtPortafoglio", Bancapar_->text());
    t->caricaDati();
  }
  // Shown the first time on this view, brought back from the task bar later.
  if (t->isMinimized()) t->showNormal();
  forms::show("calcolaTWRR");
}

// The figures pass through comeMostrato, so the charts plot the same numbers the grid lists, in
// the same row order.
std::vector<RigaGrafico> Deptito::righeGrafico() const {
  std::vector<RigaGrafico> out;
  for (const RigaValore& r : righe_)
    out.push_back({text::toDisplay(r.data), comeMostrato(r.valore), comeMostrato(r.capitale), comeMostrato(r.guadagno),
                   comeMostrato(r.reg)});
  return out;
}

void Deptito::generaGrafico() {
  // The command frame is hidden while drawing and returns at the end, after the caption has been
  // set.
  Frame2_->hide();
  ui::setHourglass(true);
  grafico_ = graficoValori(righeGrafico());
  disegnaGrafico(MSChart1_, grafico_, griglie_);
  // Above the curves their newest figures, as a click on the last point gives them, rather
  // than the zeros of the empty view.
  if (!grafico_.punti.empty())
    fraRendimento_->setTitle(didascaliaValori(grafico_, static_cast<int>(grafico_.punti.size())));
  ui::setHourglass(false);
  Frame2_->show();
}

void Deptito::MSChart1_Click(const chart::Parte& parte) {
  if (parte.tipo != chart::Parte::Punto) return;
  const QString t = didascaliaValori(grafico_, parte.punto);
  // An empty caption leaves the previous one in place, as does a click on a part other than a
  // point.
  if (!t.isEmpty()) fraRendimento_->setTitle(t);
}

void Deptito::SSC_grafico2_Click() {
  auto* g = forms::loadAs<graficoGuadagnoREG>("graficoGuadagnoREG");
  if (!g) return;
  // The rows are handed over before the window is shown or redrawn. An open window is restored and
  // told to draw; one not yet visible is given this view's width and shown.
  g->riempi(righeGrafico());
  if (g->isVisible()) {
    g->showNormal();
    g->generaGrafici();
  } else {
    g->resize(width(), g->height());
    g->show();
  }
}

void Deptito::SSC_AnalisiINDICI_Click() {
  if (!elaborazioneEseguita_) {
    ui::msgBox("Non hai effettuato l'elaborazione MWRR del portafoglio!", ui::vbInformation);
    return;
  }
  QWidget* an = forms::load("analisiIndici");
  if (!an) return;  // not in this version: the view stays
  forms::Avanzamento avanzamento({fraAttendi_});
  const qint64 cod = codice();
  const QString primo = txtDataPrimoMov_->text(), ultimo = txtDataUltMov_->text();
  // The movements of the period land in the engine's shared matrice. They are copied on the next
  // line, before another engine call can replace them.
  engine::movimentiContoPeriodo(cod, primo, ultimo);
  state().movimentiContoIndici = engine::state().matrice;
  // Copies a figure with its colour, so that gain and loss look the same in the analysis; the
  // plain texts go through setControlText.
  const auto colore = [an](const char* nome, QLabel* sorgente) {
    forms::setControlText(an, nome, sorgente->text());
    if (QWidget* w = forms::findControl(an, nome)) forms::setTextColour(w, forms::textColour(sorgente));
  };
  forms::setControlText(an, "lbPortafoglio", "Portafoglio: \"" + Bancapar_->text() + "\"");
  forms::setControlText(an, "fraInfo", "Analisi risultati di gestione dal " + primo + " al " + ultimo + "  giorni " +
                                           txtGiorni_->text());
  forms::setControlText(an, "txtCodPort", codeban_->text());
  forms::setControlText(an, "txtDataFine", ultimo);
  forms::setControlText(an, "txtValoreFinale", lbValGlobMerc_->text());
  forms::setControlText(an, "lbSaldoCapInv", lbSaldoCapInv_->text());
  forms::setControlText(an, "lbValGlobMerc", lbValGlobMerc_->text());
  forms::setControlText(an, "lbValComplProd", lbValComplProd_->text());
  forms::setControlText(an, "lbLiquidita", lbLiquidita_->text());
  forms::setControlText(an, "txtGiorni", txtGiorni_->text());
  forms::setControlText(an, "lbCapInvMedioPer", lbCapInvMedioPer_->text());
  colore("lbGuadVirtuale", lbGuadVirtuale_);
  forms::setControlText(an, "lbSaldoCapInvDescr", lbSaldoCapInvDescr_->text());
  forms::setControlText(an, "lbValGlobMercDescr", lbValGlobMercDescr_->text());
  forms::setControlText(an, "lbGuadVirtualeDescr", lbGuadVirtualeDescr_->text());
  colore("lbMWRR", lbMWRR_);
  forms::setControlText(an, "dtpDataDA", primo);
  // Read back from the date box just set, so both controls hold the date in the form that box
  // gives it.
  forms::setControlText(an, "txtDataPrimoMov", forms::controlText(an, "dtpDataDA"));
  forms::setControlText(an, "dtpDataA", ultimo);
  const QDate d1 = text::parseDate(primo), d2 = text::parseDate(ultimo);
  // Replaces the day count copied above with the difference of the two dates: 01/01/2024 to
  // 31/01/2024 gives 30. A date that cannot be read gives 0.
  forms::setControlText(an, "txtGiorni", QString::number(d1.isValid() && d2.isValid() ? d1.daysTo(d2) : 0));
  forms::setControlText(an, "txtDataFine", ultimo);
  const qint64 indice = engine::indicePersPortafoglio(cod);
  forms::setControlText(an, "codIndiceMaster", QString::number(indice));
  // The calls below run code of another window by name, so its existence is tested again before
  // each further step.
  QPointer<QWidget> analisi(an);
  forms::call(an, "aggiornaCalcoli");
  if (analisi) forms::call(analisi, "avviaRivalu", {-1, 0.0});
  if (analisi) forms::call(analisi, "avviaFreeRisk", {-1});
  // The personal index is loaded and computed only for a portfolio that has one; the general
  // calculations above have already run by then.
  if (analisi && indice > 0) {
    forms::call(analisi, "caricaIndicePersonale", {indice});
    if (analisi) forms::call(analisi, "calcoli");
    const QString nome = engine::nomeIndicePers(indice);
    if (analisi) forms::setControlText(analisi, "txtindicePers", nome);
    if (analisi) forms::setControlText(analisi, "fraIndicePers", "Analisi con Indice Personale \"" + nome + "\"");
  }
  avanzamento.fine();
  if (!analisi) return;
  // Set before the analysis opens, while this view is hidden and not unloaded, so its computed
  // rows remain.
  shell::state().formChiamante = "GestioneGlobale";
  hide();
  forms::show("analisiIndici");
}

double Deptito::twrrPerStampa() {
  const QString riferimento = righe_.empty() ? QString() : text::toDisplay(righe_.front().data);
  // Gives the TWRR window only if it is loaded for this portfolio and this latest date; figures
  // left from another one would end up in the print.
  const auto tiene = [&] {
    auto* t = qobject_cast<calcolaTWRR*>(forms::loaded("calcolaTWRR"));
    return t && forms::controlText(t, "codPort") == codeban_->text() &&
                   text::trim(forms::controlText(t, "datarif")) == riferimento
               ? t
               : nullptr;
  };
  if (calcolaTWRR* t = tiene()) return t->twrrFinale();
  // "No" is the default button. Refusing gives 0 as the TWRR, and the print goes ahead with it.
  if (ui::msgBox("Attenzione! Non hai effettuato l'elaborazione TWRR!\r\nVuoi elaborare prima di stampare?",
                 ui::vbYesNo | ui::vbDefaultButton2) == ui::vbNo)
    return 0;
  fraAttendi_->show();
  SSC_elaboraTWRR_Click();
  // Looked up again rather than assumed, since the window may have failed to load; the result is
  // then 0.
  calcolaTWRR* t = tiene();
  return t ? t->twrrFinale() : 0;
}

void Deptito::SSC_Stampa_Click() {
  // Both tests are needed: a computation can finish with no rows, and the headline is built from
  // the front one.
  if (!elaborazioneEseguita_ || righe_.empty()) {
    ui::msgBox("Non hai effettuato l'elaborazione MWRR del portafoglio!", ui::vbInformation);
    return;
  }
  // Settled before the print step begins, because it may put a question to the user and open the
  // TWRR window.
  const double twrr = twrrPerStampa();
  fraAttendi_->show();
  // The headline and the staging table are prepared inside the step, and a failure comes back as a
  // value whose second part is the message text.
  const auto errore = stampa("Deptito", [&] {
    const TestataGlobale t =
        testataGlobale(codice(), Bancapar_->text(), lblProfilo_->text(), txtDataSaldoIniziale_->text(),
                       text::parseNumber(txtSaldoIniziale_->text()), righe_.front(), tipoGestione(),
                       dtpDataElab_->date(), twrr);
    scriviStampaGlobale(codice(), t, shell::state().percorsoLogo);
  });
  fraAttendi_->hide();
  if (errore) ui::msgBox("Errore nella generazione della stampa!\r\n" + errore->second);
}

// ---- events --------------------------------------------------------------------------------------------

bool Deptito::eventFilter(QObject* watched, QEvent* e) {
  // The press is looked at and then passed on, so the grid still handles its own clicks.
  if (e->type() == QEvent::MouseButtonPress && watched == grid2_->viewport()) vaiA(static_cast<QMouseEvent*>(e));
  // Once a portfolio is chosen, typing in its name is swallowed: the name could otherwise stop
  // matching the code in codeban_. The "P" button clears both and makes typing possible again.
  if (watched == Bancapar_ && e->type() == QEvent::KeyPress && codice() != 0) return true;
  if ((watched == da_ || watched == a_) && e->type() == QEvent::KeyPress) return true;
  return QWidget::eventFilter(watched, e);
}

void Deptito::mousePressEvent(QMouseEvent* e) {
  vaiA(e);
  QWidget::mousePressEvent(e);
}

void Deptito::vaiA(QMouseEvent* e) {
  // Other buttons are ignored, and so is a right click without a portfolio, since the pop-up is
  // given its code.
  if (e->button() != Qt::RightButton || codeban_->text() == "0") return;
  QWidget* popup = forms::load("scepop");
  if (!popup) return;
  popup->setProperty("Tag", "2");
  forms::setControlText(popup, "numero", codeban_->text());
  forms::show("scepop");
}

void Deptito::closeEvent(QCloseEvent* e) {
  // The resizer was given this form as its source, so it is released while the form still exists.
  Resizer.reset();
  // Deferred to the event loop, so the dependent windows are unloaded after this close has been
  // handled. The lambda captures nothing, because this object may no longer exist when it runs.
  QTimer::singleShot(0, [] {
    for (const char* f : {"scepop", "calcolaTWRR", "graficoGuadagnoREG", "DeptitoREGPeriodo", "analisiIndici",
                          "IndiciPersonali"})
      if (forms::isRegistered(f)) forms::unload(f);
  });
  e->accept();
}

}  // namespace returns
