/*
 * Drives a window that loads a portfolio, computes its composition or performance at a reference
 * date, and shows products and totals. The constructor creates no widgets, so costruisci must run
 * before the other methods. A portfolio comes from the navigation state or from the picker, and
 * both ways pass through Command5_Click; SSCommand1_Click then fills composizione_ and
 * totaleValore_. Prints and analyses check that total when their buttons are pressed, then read
 * the rows back from the grid as text, in its current order. The selection is shared with other
 * forms through the shell state.
 */
#include "returns/forms/VistaProdotti.h"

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
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/Movimenti.h"
#include "engine/State.h"
#include "engine/Volatilita.h"
#include "platform/db/Db.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "portfolios/Navigazione.h"
#include "returns/AnalisiComposizione.h"
#include "returns/StampaComposizione.h"
#include "returns/Stampe.h"
#include "returns/State.h"
#include "returns/ValoriGlobali.h"
#include "returns/forms/Comune.h"
#include "shell/ClsResize.h"
#include "shell/Intestazione.h"
#include "shell/Lookups.h"
#include "shell/MenuNavigazione.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace returns {
namespace {

const QString kNessunProdotto = "Non ci sono prodotti finanziari con le condizioni richieste!";
const QColor kBluScuro(0, 0, 192);

// The hidden plain twin a heading sorts on.
int chiaveOrdinamento(int col) {
  // A double click on heading 6 sorts on column 10, one on heading 14 on column 15, and one on
  // heading 3 on column 3 itself. The offsets are not regular (20 goes back to 19), so a change in
  // the column layout has to be carried into this table by hand.
  switch (col) {
    case 6: return 10;
    case 7: return 11;
    case 8: return 12;
    case 14: return 15;
    case 20: return 19;
    default: return col;
  }
}

// These sums live in the engine state, not in the window, so they outlast a computation and are
// cleared before the next one begins.
void azzeraSomme() {
  engine::EngineState& s = engine::state();
  s.guadagnoPositivi = s.guadagnoNegativi = s.numeriPositivi = s.numeriNegativi = 0;
  s.RisultatiRendimento.guadagnoPerc = 0;
  s.RisultatiRendimento.numeriRendimento = 0;
  s.RisultatiRendimento.guadagno = 0;
}

}  // namespace

VistaProdotti::VistaProdotti(const QString& vista, const QString& numero)
    : QWidget(nullptr, Qt::Window), vista_(vista), numero_(numero) {
  // Only the name is set here. The widget pointers get their values in costruisci, and even
  // codice() reads one of them.
  setObjectName(vista);
}

VistaProdotti::~VistaProdotti() = default;

// The hidden box holds the loaded portfolio, and 0 means none. Other checks compare its text with
// "0" directly, so "no portfolio" has to be written as "0" and never as blank text.
qint64 VistaProdotti::codice() const { return static_cast<qint64>(text::val(codporta_->text())); }

void VistaProdotti::costruisci() {
  auto* colonna = new QVBoxLayout(this);
  menu_ = shell::MenuNavigazione::applica(this, vista_);

  fraComandi1_ = forms::make<QWidget>(this, "fraComandi1");
  auto* testa = new QGridLayout(fraComandi1_);
  testa->setContentsMargins(0, 0, 0, 0);
  testa->addWidget(forms::make<QLabel>(fraComandi1_, "SSPanel20", "Portafoglio"), 0, 0);
  Bancapar_ = forms::make<QLineEdit>(fraComandi1_, "Bancapar");
  Bancapar_->setMinimumWidth(300);
  Bancapar_->setFixedHeight(Bancapar_->sizeHint().height());  // framed or not once a portfolio is loaded
  testa->addWidget(Bancapar_, 0, 1, 1, 3);
  auto* Command5 = forms::make<QPushButton>(fraComandi1_, "Command5", "R");
  Command5->setToolTip("Ricerca");
  auto* cmdPulisci = forms::make<QPushButton>(fraComandi1_, "cmdPulisci", "P");
  cmdPulisci->setToolTip("Pulisci il criterio di ricerca");
  auto* Command1 = forms::make<QPushButton>(fraComandi1_, "Command1", "-");
  for (QPushButton* b : {Command5, cmdPulisci, Command1}) b->setFixedWidth(32);
  testa->addWidget(Command5, 0, 4);
  testa->addWidget(cmdPulisci, 0, 5);
  testa->addWidget(forms::make<QLabel>(fraComandi1_, "Label1", "Aperto il"), 0, 6);
  dtap_ = forms::make<QLabel>(fraComandi1_, "dtap");
  // The header keeps its places whether a portfolio is loaded or not: the opening date has the
  // room of a date, and the line below it that of its texts, outside the columns above.
  dtap_->setMinimumWidth(dtap_->fontMetrics().horizontalAdvance("00/00/0000 "));
  testa->addWidget(dtap_, 0, 7);
  Label14_ = forms::make<QLabel>(fraComandi1_, "Label14", performance() ? "Analisi al" : "Composizione al");
  testa->addWidget(Label14_, 0, 8);
  dtpDataRif_ = forms::makeDateBox(fraComandi1_, "dtpDataRif");
  testa->addWidget(dtpDataRif_, 0, 9);
  testa->addWidget(forms::make<QLabel>(fraComandi1_, "Label2", "Gest."), 0, 10);
  cbTipoGestione_ = forms::make<QComboBox>(fraComandi1_, "cbTipoGestione");
  testa->addWidget(cbTipoGestione_, 0, 11);
  testa->addWidget(Command1, 0, 12);
  lblStato_ = forms::make<QLabel>(fraComandi1_, "lblStato");
  lblTipoGestione_ = forms::make<QLabel>(fraComandi1_, "lblTipoGestione");
  lbInfo_ = forms::make<QLabel>(fraComandi1_, "lbInfo");
  auto* stato = new QHBoxLayout;
  stato->setContentsMargins(0, 0, 0, 0);
  for (QLabel* l : {lblStato_, lblTipoGestione_, lbInfo_}) l->setMinimumHeight(l->fontMetrics().height());
  lblStato_->setMinimumWidth(lblStato_->fontMetrics().horizontalAdvance("Stato: PreContratto "));
  stato->addWidget(lblStato_);
  stato->addSpacing(40);
  stato->addWidget(lblTipoGestione_);
  stato->addSpacing(40);
  stato->addWidget(lbInfo_, 1);
  testa->addLayout(stato, 1, 0, 1, 14);
  codporta_ = forms::make<QLineEdit>(fraComandi1_, "codporta", "0");
  codprod_ = forms::make<QLineEdit>(fraComandi1_, "codprod", "0");
  codporta_->hide();
  codprod_->hide();

  SSCommand1_ = forms::make<QPushButton>(fraComandi1_, "SSCommand1", performance() ? "Elabora" : "Componi");
  SSCommand1_->setToolTip(performance() ? "Avvia l'elaborazione" : "Componi i prodotti");
  auto* SS_Movimenti = forms::make<QPushButton>(fraComandi1_, "SS_Movimenti", "Acqu. e Vend.");
  SS_Movimenti->setToolTip("Vedi gli Acquisti e Vendite dei Prodotti Finanziari");
  SS_Stampa_ = forms::make<QPushButton>(fraComandi1_, "SS_Stampa", "Stampa");
  SS_Stampa_->setToolTip("Menu stampe");
  SSC_Grafico_ = forms::make<QPushButton>(fraComandi1_, "SSC_Grafico", "Analisi Comp.");
  SSC_Grafico_->setToolTip("Analisi Composizione");
  SSC_AnalisiVarianza_ = forms::make<QPushButton>(fraComandi1_, "SSC_AnalisiVarianza", "An. Volatilità");
  SSC_AnalisiVarianza_->setToolTip("Analisi della Volatilità del Portafoglio");
  auto* comandi = forms::make<QWidget>(fraComandi1_, "comandi");
  auto* righe = new QHBoxLayout(comandi);
  righe->setContentsMargins(0, 0, 0, 0);
  for (QPushButton* b : {SSCommand1_, SS_Movimenti, SS_Stampa_, SSC_Grafico_, SSC_AnalisiVarianza_}) righe->addWidget(b);
  // Called before the stretch is added, so that what it appends to this row stays beside the
  // buttons and the free space remains on the right.
  aggiungiComandi(comandi);
  righe->addStretch(1);
  testa->addWidget(comandi, 2, 0, 1, 13);
  testa->setColumnStretch(13, 1);
  colonna->addWidget(fraComandi1_);

  Frame3_ = forms::make<QWidget>(this, "Frame3");
  auto* centro = new QVBoxLayout(Frame3_);
  centro->setContentsMargins(0, 0, 0, 0);
  gridprodo_ = forms::make<grid::FlexGrid>(Frame3_, "gridprodo");
  gridprodo_->setHeadingDblClick(true);
  centro->addWidget(gridprodo_, 1);
  auto* sotto = new QHBoxLayout;
  fraOptStampa_ = forms::make<QGroupBox>(Frame3_, "fraOptStampa", "Scegliere tipo di stampa");
  auto* opzioni = new QGridLayout(fraOptStampa_);
  const char* voci[] = {"Stampa per Asset Class", "Stampa per Categoria prodotti", "Stampa per Tipologia Prodotti",
                        "Stampa senza scomporre", "Legenda"};
  // The order of `voci` fixes the index that cmdAvviaStampa_Click interprets, so the texts cannot
  // be reordered alone. Three options go on a row: index 4 lands on row 1, column 1, and column 3
  // stays free for the two buttons.
  for (int i = 0; i < 5; ++i) {
    optStampa_[i] = forms::make<QRadioButton>(fraOptStampa_, QString("optStampa_%1").arg(i), QString::fromUtf8(voci[i]));
    opzioni->addWidget(optStampa_[i], i / 3, i % 3);
  }
  auto* cmdAvviaStampa = forms::make<QPushButton>(fraOptStampa_, "cmdAvviaStampa", "Avvia");
  cmdAvviaStampa->setToolTip("Avvia la stampa selezionata");
  auto* cmdEsciStampa = forms::make<QPushButton>(fraOptStampa_, "cmdEsciStampa", "Annulla");
  opzioni->addWidget(cmdAvviaStampa, 1, 3);
  opzioni->addWidget(cmdEsciStampa, 0, 3);
  sotto->addWidget(fraOptStampa_);
  fraOptAnalisi_ = forms::make<QGroupBox>(Frame3_, "fraOptAnalisi", "Scegliere il tipo di analisi");
  auto* analisi = new QGridLayout(fraOptAnalisi_);
  optAnalisi_[0] = forms::make<QRadioButton>(fraOptAnalisi_, "optAnalisi_0", "Per Tipologia e Categoria Prodotti automatici");
  optAnalisi_[1] = forms::make<QRadioButton>(fraOptAnalisi_, "optAnalisi_1", "Per Asset Class");
  auto* cmdAvviaAnalisi = forms::make<QPushButton>(fraOptAnalisi_, "cmdAvviaAnalisi", "Avvia");
  cmdAvviaAnalisi->setToolTip("Avvia la stampa selezionata");
  auto* cmdEsciAnalisi = forms::make<QPushButton>(fraOptAnalisi_, "cmdEsciAnalisi", "Annulla");
  analisi->addWidget(optAnalisi_[0], 0, 0);
  analisi->addWidget(optAnalisi_[1], 1, 0);
  analisi->addWidget(cmdEsciAnalisi, 0, 1);
  analisi->addWidget(cmdAvviaAnalisi, 1, 1);
  sotto->addWidget(fraOptAnalisi_);
  auto* etichette = new QVBoxLayout;
  lbprod_ = forms::makeProgressLabel(Frame3_, "lbprod", "Prodotti 000 per € 000.000,00   Liqu. € 000.000,00  Tot. € 000.000,00");
  prodsel_ = forms::make<QLabel>(Frame3_, "prodsel");
  etichette->addWidget(lbprod_->parentWidget());
  etichette->addWidget(prodsel_);
  sotto->addLayout(etichette, 1);
  centro->addLayout(sotto);
  colonna->addWidget(Frame3_, 1);

  // fraTotali_ has to exist when this returns, because the loading steps below set its title and
  // clear the totals.
  costruisciTotali(colonna);
  txtInfoStampa_ = forms::make<QLineEdit>(this, "txtInfoStampa");
  txtInfoStampa_->hide();
  fraAttendi_ = forms::makeWaitBand(this);

  forms::selectAllOnClick(Bancapar_);
  forms::upperCaseTyping(Bancapar_);
  forms::dropDelete(Bancapar_);
  Bancapar_->installEventFilter(this);
  fraComandi1_->installEventFilter(this);
  Frame3_->installEventFilter(this);
  // Mouse presses on a scrolling view arrive at its viewport, so the filter is installed there;
  // eventFilter compares against the same object.
  gridprodo_->viewport()->installEventFilter(this);
  forms::whenLeft(dtpDataRif_, [this] { forms::protetto([this] { dtpDataRif_LostFocus(); }); });

  forms::collega(Command5, &QPushButton::clicked, this, &VistaProdotti::Command5_Click);
  forms::collega(cmdPulisci, &QPushButton::clicked, this, &VistaProdotti::cmdPulisci_Click);
  connect(Command1, &QPushButton::clicked, this, &VistaProdotti::Command1_Click);
  forms::collega(SSCommand1_, &QPushButton::clicked, this, &VistaProdotti::SSCommand1_Click);
  forms::collega(SS_Movimenti, &QPushButton::clicked, this, &VistaProdotti::SS_Movimenti_Click);
  forms::collega(SS_Stampa_, &QPushButton::clicked, this, &VistaProdotti::SS_Stampa_Click);
  forms::collega(cmdAvviaStampa, &QPushButton::clicked, this, &VistaProdotti::cmdAvviaStampa_Click);
  forms::collega(cmdEsciStampa, &QPushButton::clicked, this, &VistaProdotti::cmdEsciStampa_Click);
  // The performance view keeps its chart button without an action: its grid holds days and
  // average capitals where the charts would read weights.
  if (!performance()) forms::collega(SSC_Grafico_, &QPushButton::clicked, this, &VistaProdotti::SSC_Grafico_Click);
  forms::collega(cmdAvviaAnalisi, &QPushButton::clicked, this, &VistaProdotti::cmdAvviaAnalisi_Click);
  forms::collega(cmdEsciAnalisi, &QPushButton::clicked, this, &VistaProdotti::cmdEsciAnalisi_Click);
  forms::collega(SSC_AnalisiVarianza_, &QPushButton::clicked, this, &VistaProdotti::SSC_AnalisiVarianza_Click);
  forms::collega(gridprodo_, &grid::FlexGrid::Click, this, &VistaProdotti::gridprodo_Click);
  forms::collega(gridprodo_, &grid::FlexGrid::DblClick, this, &VistaProdotti::gridprodo_DblClick);

  // Load
  resize(1280, 820);
  // With the small-screen flag set, Resizer stays empty; the reset in closeEvent works on an empty
  // pointer too.
  if (shell::state().schermoPiccolo == 0) {
    Resizer = std::make_unique<shell::ClsResize>();
    Resizer->setSourceForm(this);
    Resizer->SizeFormToScreen(100, true);
  }
  gridprodo_->setHeadings(intestazioni());
  dtpDataRif_->setDate(shell::oggi());
  fraTotali_->setTitle(titoloTotali());
  pulisciVista();
  abilitaRisultati(false);
  azzeraSomme();
  // The positions matter: SSCommand1_Click adds the cash line for index 2, and Command5_Click
  // turns the portfolio's management type straight into an index of this list.
  cbTipoGestione_->addItems({"Solo Globale", "Solo Prodotti", "Totale"});
  cbTipoGestione_->setCurrentIndex(0);
  optStampa_[0]->setChecked(true);
  optAnalisi_[1]->setChecked(true);
  // The bar stays off until the first Form_Activate turns it on.
  fraComandi1_->setEnabled(false);
  fraOptStampa_->hide();
  fraOptAnalisi_->hide();

  // Both showing and activating the window lead to Form_Activate, so it runs again whenever the
  // user comes back to the view. Whatever is added there must bear being repeated.
  forms::onShown(this, [this] { forms::protetto([this] { Form_Activate(); }); });
  forms::onActivated(this, [this] { forms::protetto([this] { Form_Activate(); }); });
}

// ---- activation, loading, clearing ------------------------------------------------------------

void VistaProdotti::Form_Activate() {
  // The computation can let window events through, so an activation may arrive in the middle of
  // it. While inCorso_ is set, the bar must not be turned on again and no other portfolio may be
  // loaded.
  if (!inCorso_) fraComandi1_->setEnabled(true);
  setWindowTitle(forms::caption(" -- GESTIONE PRODOTTI: ", titoloAttivazione()));
  Bancapar_->setFocus();
  if (inCorso_ || !shell::MenuNavigazione::prendiPortafoglio(codporta_, Bancapar_)) return;
  if (!esistePortafoglio(codice())) {
    ui::msgBox("Il record del portafogli selezionato non presente in tabella Portafogli");
    return;
  }
  const QString apertura = shell::dataAperturaPortafoglio(codice());
  dtap_->setText(apertura);
  // Command5_Click writes the opening date from valoreRitorno, not from the label, so the date has
  // to be stored there before the call.
  shell::state().valoreRitorno = apertura;
  Command5_Click();
}

void VistaProdotti::Command5_Click() {
  shell::ShellState& s = shell::state();
  // Has to run while flagNavigazione still has its incoming value, since the flag decides whether
  // the code and the opening date survive the clearing.
  pulisciVista();
  if (forms::isRegistered("graficoRicPorta")) forms::unload("graficoRicPorta");
  // Zero means that the user asked for a search, so the modal picker opens. Otherwise the boxes
  // already hold the portfolio, and the shell state is made to follow them.
  if (s.flagNavigazione == 0) {
    if (QWidget* picker = forms::load("Listban")) {
      // pulisciVista does not touch Bancapar_, so the text typed there is still available to start
      // the picker with.
      forms::setControlText(picker, "Bancapar", Bancapar_->text());
      forms::showModal("Listban");
    }
    // The choice is read from the shell state once the dialog has ended. An empty code becomes
    // "0", codice() then gives 0 and the loading stops below with the view cleared.
    codporta_->setText(s.codPortScelto.isEmpty() ? "0" : s.codPortScelto);
    Bancapar_->setText(s.titoloPortScelto);
    dtap_->setText(s.valoreRitorno);
    s.flagNavigazione = 0;
  } else {
    s.codPortScelto = codporta_->text();
    s.titoloPortScelto = Bancapar_->text();
  }
  if (codice() == 0) return;
  shell::intestazionePortafoglio(codporta_->text());
  // The missing frame goes with a loaded portfolio, when eventFilter also swallows typing in the
  // box; cmdPulisci_Click brings the frame back.
  if (!s.codPortScelto.isEmpty()) Bancapar_->setFrame(false);
  dtap_->setText(s.valoreRitorno);
  // The stored type is text. Clamping keeps the index inside the three entries: a "5" would select
  // index 2, "Totale".
  cbTipoGestione_->setCurrentIndex(std::clamp(static_cast<int>(text::val(s.tipoGestionePortCorrente)), 0, 2));
  // Has to come before the profile line, which reads the volatility limits of the class from the
  // engine state.
  engine::classeRischio(s.codTipologiaPortCorrente);
  const engine::EngineState& es = engine::state();
  lblTipoGestione_->setText("Profilo: " + s.descrTipologiaPortCorrente + " " + " - Volatilità " +
                            text::formatMoney(es.devStdMinClasse) + " - " + text::formatMoney(es.devStdMaxClasse));
  lblStato_->setText("Stato: " + shell::descrStatoPortafoglio(shell::statoPortafoglio(codice()), 1));
  // Back to zero, so that the next press of the search button opens the picker instead of loading
  // the same portfolio again.
  s.flagNavigazione = 0;
  // The grid has just been emptied, so there are no rows for these three commands to work on.
  SS_Stampa_->setEnabled(false);
  SSC_Grafico_->setEnabled(false);
  SSC_AnalisiVarianza_->setEnabled(false);
  dopoCaricamento();
}

void VistaProdotti::cmdPulisci_Click() {
  shell::ShellState& s = shell::state();
  // Written here as well because pulisciVista resets the code only while flagNavigazione is 0, and
  // this button must drop the portfolio in either case.
  codporta_->setText("0");
  Bancapar_->clear();
  lbInfo_->clear();
  dopoPulisci();
  pulisciVista();
  s.codPortScelto.clear();
  s.titoloPortScelto.clear();
  fraTotali_->setTitle(titoloTotali());
  s.flagNavigazione = 0;
  abilitaRisultati(false);
  fraOptStampa_->hide();
  fraOptAnalisi_->hide();
  pulisciGriglia();
  Bancapar_->setFrame(true);
  cbTipoGestione_->setCurrentIndex(0);
  if (forms::isRegistered("graficoRicPorta")) forms::unload("graficoRicPorta");
}

void VistaProdotti::Command1_Click() { setWindowState(windowState() | Qt::WindowMinimized); }

void VistaProdotti::pulisciVista() {
  prodsel_->clear();
  // With the flag set, the caller has already put the code and opening date of the new portfolio
  // in place, and clearing them would lose it. With the flag at 0 they belong to the previous one
  // and go.
  if (shell::state().flagNavigazione == 0) {
    dtap_->clear();
    codporta_->setText("0");
  }
  codprod_->setText("0");
  pulisciGriglia();
  lbprod_->clear();
  txtInfoStampa_->clear();
  azzeraTotali(false);
  lbInfo_->clear();
  lblStato_->clear();
  lblTipoGestione_->clear();
}

void VistaProdotti::pulisciGriglia() {
  // An empty grid still has two rows: the heading, row 0, and one blank product row. Cutting to
  // two rows drops the other products, and the loops then wipe the text and the background of the
  // row that remains. Its empty column 0 is what makes apriPopup ignore it.
  gridprodo_->setRows(2);
  for (int c = 0; c < gridprodo_->Cols(); ++c) gridprodo_->setTextMatrix(1, c, QString());
  const QColor fondo = palette().color(QPalette::Base);
  for (int c = 1; c < gridprodo_->Cols(); ++c) gridprodo_->setCellBackColor(1, c, fondo);
  gridprodo_->setRows(2);
}

void VistaProdotti::abilitaRisultati(bool on) {
  for (QPushButton* b : {SS_Stampa_, SSC_Grafico_, SSC_AnalisiVarianza_}) b->setEnabled(on);
}

void VistaProdotti::dtpDataRif_LostFocus() {
  if (codice() == 0) return;
  // An opening date that cannot be parsed skips the check. The comparison is strict: a reference
  // date equal to the opening date is kept, while one a day earlier brings the message and is
  // replaced by today.
  const QDate apertura = text::parseDate(dtap_->text());
  if (apertura.isValid() && apertura > dtpDataRif_->date()) {
    ui::msgBox("Data composizione < data apertura portafogli", ui::vbInformation);
    dtpDataRif_->setDate(shell::oggi());
  }
}

// ---- computing -------------------------------------------------------------------------------

void VistaProdotti::SSCommand1_Click() {
  // Window events can run during the computation, so a second start may arrive before the first
  // has ended; it is dropped here.
  if (inCorso_) return;
  lbInfo_->setText(QString());  // (clear() would repaint it when it is empty already)
  if (codporta_->text() == "0") {
    ui::msgBox("Nessun portafoglio selezionato!", ui::vbExclamation);
    return;
  }
  pulisciGriglia();
  azzeraSomme();
  const qint64 cod = codice();
  const QDate data = dtpDataRif_->date();

  // The totals of the last work read "0,00", and its summary line is emptied, while the new ones
  // are computed, and the command bar is off so that nothing starts inside the computation, once
  // the work lasts and lets window events through with its wait band. A shorter work writes its
  // totals over the last ones at its end and leaves the bar as it is: what it shows as before is
  // not painted again.
  inCorso_ = true;
  bool azzerati = false;
  // Reached both from the start of the wait band and from the branches without a valid result. The
  // flag makes a second call do nothing, so the totals are cleared at most once in a run.
  const auto azzera = [&] {
    if (azzerati) return;
    azzerati = true;
    azzeraTotali(true);
    fraTotali_->setTitle(titoloTotali());
  };
  // The grid is not painted while its rows are being replaced; redraw returns at the end, or
  // earlier when there is nothing to show.
  gridprodo_->setRedraw(false);
  forms::Avanzamento avanzamento({fraAttendi_}, [&] {
    azzera();
    lbprod_->clear();
    fraComandi1_->setEnabled(false);
  });
  // Zero while the work runs: prints and analyses refuse a zero total, so they cannot start on the
  // figure of the previous computation.
  totaleValore_ = 0;
  composizione_ = calcola(cod, data, [&](const Composizione& c) {
    db::progressAtPace([&] {
      // A partial result with an empty line leaves the last progress text standing instead of
      // blanking it.
      if (!c.lbprod.isEmpty()) lbprod_->setText(c.lbprod);
    });
  });
  totaleValore_ = composizione_.totaleValore;
  // The line below the grid, written once: with the cash of a "Totale" portfolio when it has it.
  QString linea = composizione_.lbprod, infoStampa = composizione_.lbprod;
  // Captures both strings by reference, so each call writes what they hold at that moment. The
  // call after the cash step therefore writes the extended line even if an earlier branch has
  // already written the plain one.
  const auto scriviLinea = [&] {
    lbprod_->setText(linea);
    txtInfoStampa_->setText(infoStampa);
  };
  // This branch does not leave the method: the cash line and the closing steps below still run for
  // a portfolio without product movements.
  if (!composizione_.movimenti) {
    azzera();
    // Turned on ahead of the message, so the emptied grid can be painted while the box is open.
    gridprodo_->setRedraw(true);
    ui::msgBox(kNessunProdotto, ui::vbExclamation);
    scriviLinea();
  } else {
    scriviRighe();
    // Rows are written before the error is looked at, so what was computed stays visible. The
    // totals are zeroed rather than shown, and the summary line is in place before the message
    // opens.
    if (!composizione_.errore.isEmpty()) {
      scriviLinea();
      azzera();
      ui::msgBox(composizione_.errore);
    } else {
      mostraTotali(cod, data);
    }
  }
  // Index 2 is "Totale". The current texts go in and come back replaced, one for the screen and
  // one for the prints.
  if (cbTipoGestione_->currentIndex() == 2) {
    const LineaLiquidita l = lineaLiquidita(cod, data, totaleValore_, linea, infoStampa);
    linea = l.lbprod;
    infoStampa = l.infoStampa;
  }
  scriviLinea();
  avanzamento.fine();
  gridprodo_->setRedraw(true);
  shell::state().flagNavigazione = 0;
  // From here a new start is accepted and Form_Activate may load a portfolio again. The bar is
  // enabled whether or not the wait band had turned it off, and both happen before the warning
  // below can open a box.
  inCorso_ = false;
  fraComandi1_->setEnabled(true);
  // Checked last and for every outcome that gets this far, an empty result included, since it
  // depends on the portfolio and the date and not on the rows shown.
  if (engine::esistonoMovimentiSospesi(cod, text::toDisplay(data)))
    ui::msgBox("ATTENZIONE!!! Trovato uno o più movimenti sospesi per uno o più prodotti!\r\n"
               "Per vedere quali vai in Acq. e Vend. -> Mov. Sosp.",
               ui::vbCritical);
}

void VistaProdotti::scriviRighe() {
  std::vector<QStringList> righe;
  righe.reserve(composizione_.righe.size());
  for (const RigaComposizione& r : composizione_.righe) righe.emplace_back(r.celle.begin(), r.celle.end());
  // An empty result goes through pulisciGriglia, which leaves the blank row that the other methods
  // expect under the heading.
  if (righe.empty()) {
    pulisciGriglia();
    return;
  }
  gridprodo_->fill(righe);
  for (size_t i = 0; i < composizione_.righe.size(); ++i) {
    // Element i is grid row i + 1 because the heading takes row 0: the first product is coloured
    // on row 1. This match holds only right after the fill, as a later sort moves the grid rows
    // but not composizione_.
    const RigaComposizione& r = composizione_.righe[i];
    for (int c = 0; c < kColonneComposizione; ++c)
      if (r.colori[c] != Colore::Nessuno)
        gridprodo_->setCellForeColor(static_cast<int>(i) + 1, c, r.colori[c] == Colore::Verde ? kVerdeScuro : kRosso);
  }
}

void VistaProdotti::figura(QLabel* l, double v, const QString& suffisso) { scriviFigura(l, v, suffisso); }

// ---- product row actions ---------------------------------------------------------------------

void VistaProdotti::gridprodo_Click() {
  forms::setTextColour(prodsel_, kBluScuro);
  const int r = gridprodo_->MouseRow();
  // A click on the heading or outside the rows keeps the current selection.
  if (r < 1 || r >= gridprodo_->Rows()) return;
  gridprodo_->setRow(r);
  shell::ShellState& s = shell::state();
  // Column 1 holds the product code and column 3 its description. They are copied to the shell
  // state, where SS_Movimenti_Click finds them. On the blank row of an empty grid both become
  // empty, and no product is passed on.
  codprod_->setText(gridprodo_->TextMatrix(r, 1));
  s.codProdScelto = codprod_->text();
  prodsel_->setText(gridprodo_->TextMatrix(r, 3));
  s.descrProdScelto = prodsel_->text();
}

void VistaProdotti::gridprodo_DblClick() {
  const int r = gridprodo_->MouseRow();
  if (r == 0) {
    gridprodo_->setRedraw(false);
    // The sort goes by the plain twin of the clicked column. tag_ is shared with ordinaPerCodice,
    // which stores in it, as text, the number of the column it has sorted on.
    gridprodo_->sortByHeading(chiaveOrdinamento(gridprodo_->MouseCol()), tag_);
    gridprodo_->setRedraw(true);
    return;
  }
  apriPopup(r);
}

void VistaProdotti::apriPopup(int r) {
  // Callers pass rows straight from the mouse position, so the heading, places outside the rows
  // and the blank row of an empty grid are all turned away here.
  if (r < 1 || r >= gridprodo_->Rows() || gridprodo_->TextMatrix(r, 0).isEmpty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QWidget* p = forms::load("RicportaPOPUP");
  if (p) {
    // The description has to be written before the show, because the pop-up copies it into its
    // visible label on activation. The boxes filled afterwards are read only when one of its
    // buttons is clicked.
    forms::setControlText(p, "txtcodProd", gridprodo_->TextMatrix(r, 1));
    forms::setControlText(p, "txtDescr", gridprodo_->TextMatrix(r, 3));
    forms::setControlText(p, "txtValuta", gridprodo_->TextMatrix(r, 5));
    forms::show("RicportaPOPUP");
    forms::setControlText(p, "txtPortafoglio", Bancapar_->text());
    forms::setControlText(p, "txtdataap", dtap_->text());
    forms::setControlText(p, "txtCodPort", codporta_->text());
    forms::setControlText(p, "txtdatarif", text::toDisplay(dtpDataRif_->date()));
    forms::setControlText(p, "txtIsin", gridprodo_->TextMatrix(r, 4));
    if (QWidget* isin = forms::findControl(p, "txtIsin")) isin->setProperty("Tag", gridprodo_->TextMatrix(r, 4));
  }
  QApplication::restoreOverrideCursor();
}

void VistaProdotti::rinumeraRighe() { gridprodo_->renumber(); }

void VistaProdotti::SS_Movimenti_Click() {
  shell::ShellState& s = shell::state();
  // The decision rests on the shell state, not on the code box. Without a portfolio the movements
  // form opens unfilled and this view closes.
  if (s.codPortScelto.isEmpty()) {
    forms::show("MovProd");
    close();
    return;
  }
  QWidget* m = forms::show("MovProd");
  // If the form cannot be shown, this view stays open with its portfolio.
  if (!m) return;
  forms::setControlText(m, "codeBan", s.codPortScelto);
  shell::intestazionePortafoglio(s.codPortScelto);
  const int stato = shell::statoPortafoglio(static_cast<qint64>(text::val(s.codPortScelto)));
  forms::setControlText(m, "lblInfo", "Stato: " + shell::descrStatoPortafoglio(stato, 1) + " - Profilo: " +
                                          s.descrTipologiaPortCorrente);
  forms::setControlText(m, "dtap", s.valoreRitorno);
  forms::setControlText(m, "dtpDataDA", s.valoreRitorno);
  forms::setControlText(m, "txtPortafoglio", s.titoloPortScelto);
  if (!s.codProdScelto.isEmpty()) {
    // In this view a non-zero flag means that the choice is already made and needs no picker. It
    // is set before cmdTrovaFondi_Click is called below.
    s.flagNavigazione = 1;
    forms::setControlText(m, "lbl_codProdotto", s.codProdScelto);
    engine::state().codProdCorrente = static_cast<qint64>(text::val(s.codProdScelto));
    forms::setControlText(m, "txtFondo", s.descrProdScelto);
    forms::removeBorder(m, "txtFondo");
    // This product code has its own panel, so the usual data frame is swapped for it before the
    // search runs.
    if (engine::state().codProdCorrente == engine::codProdPCT) {
      if (QWidget* f = forms::findControl(m, "fradati")) f->hide();
      if (QWidget* f = forms::findControl(m, "fraPCT")) f->show();
    }
    forms::call(m, "cmdTrovaFondi_Click");
  }
  forms::call(m, "mettiMovProdotto");
  forms::call(m, "calcolaSaldoProdotti");  // the balance beside "Saldo al" with the list
  close();
}

// ---- prints ---------------------------------------------------------------------------------

void VistaProdotti::SS_Stampa_Click() {
  // The total is zero before the first computation, during one, and after one that found nothing.
  // The print and analysis choices share the space under the grid, so opening one hides the other.
  if (totaleValore_ == 0) {
    ui::msgBox(kNessunProdotto, ui::vbExclamation);
    return;
  }
  fraOptStampa_->show();
  fraOptAnalisi_->hide();
}

void VistaProdotti::cmdEsciStampa_Click() { fraOptStampa_->hide(); }

void VistaProdotti::cmdAvviaStampa_Click() {
  for (int i = 0; i < 5; ++i) {
    if (!optStampa_[i]->isChecked()) continue;
    // Options 0 to 2 are print types 1 to 3, option 3 is type 0, and option 4 prints the legend.
    // The first three sort the grid beforehand because stampaComposizione takes the rows in grid
    // order, and products with the same code must stand next to each other.
    if (i < 3) {
      ordinaPerCodice(i + 1);
      stampaComposizione(i + 1);
    } else if (i == 3) {
      stampaComposizione(0);
    } else {
      stampaLegenda();
    }
    return;
  }
}

void VistaProdotti::ordinaPerCodice(int tipoStampa) {
  const int col = colonnaCodice(tipoStampa);
  // A negative column means that this print type has no code to sort by, so the order is left
  // alone.
  if (col < 0) return;
  gridprodo_->setRedraw(false);
  gridprodo_->Sort(col, true, true);
  // Keeps tag_ in step with the real order, since the next double click on a heading reads it. The
  // grid stays in this order after the print.
  tag_ = QString::number(col);
  rinumeraRighe();
  gridprodo_->setRedraw(true);
}

void VistaProdotti::stampaComposizione(int tipoStampa) {
  DatiStampaComposizione d;
  d.codPort = codice();
  d.titolo = Bancapar_->text();
  d.apertura = dtap_->text();
  d.dataRif = dtpDataRif_->date();
  d.sommario = txtInfoStampa_->text();
  // The four totals are taken by position and have the same type, so a change of order in
  // totaliStampa would swap the printed figures without any error from the compiler.
  const auto totali = totaliStampa();
  d.regAnnuo = totali[0];
  d.variazionePerc = totali[1];
  d.investito = totali[2];
  d.valore = totali[3];
  d.volaCalcolata = lineaVolatilita();
  d.performance = performance();
  // The rows come from the grid, not from composizione_, so the print follows the order on screen.
  // Row 0 is the heading and is skipped.
  for (int r = 1; r < gridprodo_->Rows(); ++r) {
    std::array<QString, kColonneComposizione> c;
    for (int k = 0; k < kColonneComposizione; ++k) c[k] = gridprodo_->TextMatrix(r, k);
    d.righe.push_back(c);
  }
  // The lambda holds `d` by reference, which is valid because stampa is called while `d` is still
  // in scope; work postponed beyond this method would need its own copy.
  segnalaErroreStampa(stampa(reportComposizione(tipoStampa), [&] { scriviRicporta(d); }));
}

void VistaProdotti::stampaLegenda() { segnalaErroreStampa(stampa("RicportaLegenda", [] { scriviLegenda(); })); }

// ---- analyses ---------------------------------------------------------------------------------

std::vector<QStringList> VistaProdotti::righeGriglia() const {
  // Leaves out the heading, so element i is grid row i + 1; SSC_AnalisiVarianza_Click relies on
  // this shift when it writes the rows back.
  std::vector<QStringList> righe;
  for (int r = 1; r < gridprodo_->Rows(); ++r) {
    QStringList celle;
    for (int c = 0; c < gridprodo_->Cols(); ++c) celle << gridprodo_->TextMatrix(r, c);
    righe.push_back(celle);
  }
  return righe;
}

void VistaProdotti::SSC_Grafico_Click() {
  if (totaleValore_ == 0) {
    ui::msgBox(kNessunProdotto, ui::vbExclamation);
    return;
  }
  fraOptAnalisi_->show();
  fraOptStampa_->hide();
}

void VistaProdotti::cmdEsciAnalisi_Click() { fraOptAnalisi_->hide(); }

void VistaProdotti::cmdAvviaAnalisi_Click() {
  if (optAnalisi_[0]->isChecked()) analisiTipologiaCategoria();
  else if (optAnalisi_[1]->isChecked()) analisiAssetClass();
}

void VistaProdotti::analisiTipologiaCategoria() {
  {
    // The block limits the wait band to the building of the tables, so it is gone before the chart
    // window is loaded. The tables must be ready first, since that window draws from them.
    const forms::Avanzamento avanzamento({fraAttendi_});
    tabelleCategoriaTipologia(righeGriglia());
  }
  QWidget* g = forms::load("graficoRicPorta");
  if (!g) return;
  // The window builds from the tables when its title is written.
  const QString titolo = "Analisi composizione per: \"" + Bancapar_->text() + "\"";
  // Qt does nothing when a title is set to the text it already has. A second analysis of the same
  // portfolio would keep the old charts, so in that case the rebuild is called directly.
  if (g->windowTitle() == titolo && forms::hasMember(g, "costruisci")) forms::call(g, "costruisci");
  else g->setWindowTitle(titolo);
  forms::setControlText(g, "txtPortafoglio", Bancapar_->text());
  forms::setControlText(g, "txtData", text::toDisplay(dtpDataRif_->date()));
  forms::show("graficoRicPorta");
}

void VistaProdotti::analisiAssetClass() {
  tabellaAssetClass(righeGriglia());
  QWidget* g = forms::load("GraficoTipoUtente");
  if (!g) return;
  // Read before the show, after which it would be true in both cases.
  const bool aperta = g->isVisible();
  forms::setControlText(g, "txtNome", "Portafoglio: " + Bancapar_->text());
  forms::setControlText(g, "txtData", text::toDisplay(dtpDataRif_->date()));
  forms::show("GraficoTipoUtente");
  // Shown again while open: the window may already be the active one, so it rebuilds now.
  if (aperta && forms::hasMember(g, "Form_Activate")) forms::call(g, "Form_Activate");
}

void VistaProdotti::SSC_AnalisiVarianza_Click() {
  if (totaleValore_ == 0) {
    ui::msgBox(kNessunProdotto, ui::vbExclamation);
    return;
  }
  const std::vector<QStringList> righe = righeGriglia();
  composizioneDaGriglia(righe);
  QWidget* v = forms::load("analisiVarianza");
  if (!v) return;
  // Switched off only after the last early return, so none of them can leave this view's own grid
  // without painting.
  gridprodo_->setRedraw(false);
  forms::setControlText(v, "lbDataRif", text::toDisplay(dtpDataRif_->date()));
  v->setWindowTitle(QString::fromUtf8("Analisi volatilità per: \"") + Bancapar_->text() + "\"");
  forms::setControlText(v, "codPort", codporta_->text());
  // Called once the reference date and the portfolio code are in the form.
  forms::call(v, "impostaDate");
  if (auto* g = qobject_cast<grid::FlexGrid*>(forms::findControl(v, "gridprodo"))) {
    // The target needs its rows before the cells are written. Both grids then hold the same
    // product on the same row.
    g->setRows(gridprodo_->Rows());
    for (size_t i = 0; i < righe.size(); ++i) {
      const QStringList celle = rigaVarianza(righe[i]);
      // Columns 21, 27 and 28 keep what the view computed.
      for (int c = 0; c < celle.size(); ++c)
        if (c != 21 && c != 27 && c != 28) g->setTextMatrix(static_cast<int>(i) + 1, c, celle[c]);
    }
  }
  // Comes after the rows are copied, so that the weights are worked out on the new products and
  // not on those of an earlier opening.
  forms::call(v, "ricalcolaPesi");
  gridprodo_->setRedraw(true);
  forms::show("analisiVarianza");
}

// ---- mouse and keys ------------------------------------------------------------------------------

bool VistaProdotti::eventFilter(QObject* watched, QEvent* e) {
  // While a portfolio is loaded its name cannot be typed over: the key press is consumed here and
  // never reaches the box. Clearing the view makes it editable again.
  if (watched == Bancapar_ && e->type() == QEvent::KeyPress && codporta_->text() != "0") return true;
  if (e->type() == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(e);
    if (watched == gridprodo_->viewport()) {
      if (m->button() == Qt::RightButton) {
        const int r = gridprodo_->rowAt(static_cast<int>(m->position().y())) ;
        // rowAt counts the product rows from 0 and gives a negative number below the last one,
        // while apriPopup expects grid rows with the heading included. With one fixed row, the
        // first product goes from 0 to 1.
        if (r >= 0) apriPopup(r + gridprodo_->FixedRows());
      }
      // Any press on the grid takes one override cursor off the stack; with none set, Qt ignores
      // the call.
      QApplication::restoreOverrideCursor();
    } else if ((watched == fraComandi1_ || watched == Frame3_) && m->button() == Qt::RightButton &&
               codporta_->text() != "0") {
      portfolios::mostraVaiA(numero_, codporta_->text());
    }
  }
  // Mouse presses are only observed: they go on to the widget, so selection and clicks work as
  // usual.
  return QWidget::eventFilter(watched, e);
}

void VistaProdotti::mousePressEvent(QMouseEvent* e) {
  if (codporta_->text() != "0") {
    // With a portfolio loaded, a press that reaches the window itself closes an open Rendieffe,
    // whichever button is used; the right button also opens the navigation menu.
    if (forms::isRegistered("Rendieffe")) forms::unload("Rendieffe");
    if (e->button() == Qt::RightButton) portfolios::mostraVaiA(numero_, codporta_->text());
  }
  QWidget::mousePressEvent(e);
}

void VistaProdotti::closeEvent(QCloseEvent* e) {
  Resizer.reset();
  // The dependent windows are unloaded from the event loop, after this close event has been
  // handled. The lambda uses form names only, so it can still run when this view no longer exists.
  QTimer::singleShot(0, [] {
    for (const char* f : {"scepop", "graficoRicPorta"})
      if (forms::isRegistered(f)) forms::unload(f);
  });
  e->accept();
}

}  // namespace returns
