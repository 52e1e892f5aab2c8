/*
 * Runs the window where purchases and sales of a portfolio's products are listed, entered, changed
 * and deleted, with a separate frame for repurchase agreements. Choosing a portfolio and then a
 * product fills the entry and reads the list; a click on a row loads that movement. State is held
 * in widgets: hidden boxes carry keys and charges, "0" in `codmovi` means a new movement, and the
 * captions of the two save buttons tell insertion from change. The current product lives in the
 * shared engine state, so a change made there counts here too.
 */
#include "movements/forms/MovProd.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <exception>

#include "engine/Movimenti.h"
#include "engine/State.h"
#include "movements/CancellaProdotti.h"
#include "movements/ListaProdotti.h"
#include "movements/Pct.h"
#include "movements/QuoteProdotti.h"
#include "movements/ValoreAutomatico.h"
#include "platform/db/Db.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "products/search/Scheda.h"
#include "shell/ClsResize.h"
#include "shell/Finestre.h"
#include "shell/Intestazione.h"
#include "shell/Lookups.h"
#include "shell/MenuNavigazione.h"
#include "shell/Oggi.h"
#include "shell/Program.h"
#include "shell/State.h"

namespace movements {
namespace {

const QColor kVerdeScuro(0, 64, 0);
const QColor kRosso(255, 0, 0);
const QColor kBlu(0, 0, 192);
const QString kPct = "PRONTI CONTRO TERMINE";

// The lower date of the range when no portfolio is loaded.
QDate primoGennaio() { return QDate(shell::oggi().year(), 1, 1); }

QDateEdit* casellaData(QWidget* parent, const QString& nome) {
  QDateEdit* d = forms::makeDateBox(parent, nome);
  d->setDate(shell::oggi());
  return d;
}

// Hidden boxes hold the state of the entry as text. Other windows reach them by object name (the
// charges are written back into `txtbolli` and its fellows that way), so the names must stay as
// they are.
QLineEdit* nascosta(QWidget* parent, const QString& nome, const QString& testo = QString()) {
  auto* e = forms::make<QLineEdit>(parent, nome, testo);
  e->hide();
  return e;
}

double numero(const QLineEdit* e) { return text::parseNumber(e->text()); }

engine::EngineState& eng() { return engine::state(); }
// Read afresh at each use: the product picker can change the current product while it is open, so
// a value kept across a modal window could be out of date.
qint64 corrente() { return eng().codProdCorrente; }

// A date handed over as text (the opening date): the box keeps its date when it is none.
void scriviData(QDateEdit* d, const QString& testo) {
  const QDate q = text::parseDate(testo);
  if (q.isValid()) d->setDate(q);
}

}  // namespace

// Builds the widgets first, since everything after that writes into them, then brings the window
// to an empty entry: no product, insertion mode, amounts at zero and the list by number. The
// handlers are already connected at that point, so changing a date here also runs its change
// handler.
MovProd::MovProd(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("MovProd");
  setWindowTitle("acquisti e vendite");
  costruisci();

  // Load
  resize(1280, 860);
  if (shell::state().schermoPiccolo == 0) {
    Resizer = std::make_unique<shell::ClsResize>();
    Resizer->setSourceForm(this);
    Resizer->SizeFormToScreen(100, true);
  }
  SS_Rendimenti_->hide();
  pulisciPCT();
  fradati_->show();
  fraPCT_->hide();
  ssaldo2_->setText("0,00");
  forms::setTextColour(ssaldo2_, kVerdeScuro);
  lblAvvisaValore_->clear();
  modifi_->setText("Inserimento");
  numero_->setText("30");
  dtpDataDA_->setDate(codice() != 0 ? text::parseDate(shell::dataAperturaPortafoglio(codice())) : primoGennaio());
  impostaGridFondi();
  riempiFiltroDIVCED();
  chdope();
  SS_Stampa_->setEnabled(false);
  txtValoreProdotto_->setText("0,00000");
  for (QLineEdit* e : {txtQuotePrimaOp_, txtQuoteDopoOp_, txtQuoteAcquistate_, txtQuoteVendute_}) e->setText("0,0000");
  for (QLineEdit* e : {importoe_, importou_, txtValIniz_, txtValoreDopoOp_}) e->setText("0,00");
  lbValoreProdottoMan_->setText("0,00000");
  lbl_codProdotto_->setText("0");
  riempiScelta(false);
  sele1_->setChecked(true);
  // `setChecked` sends no `clicked` signal, so the handler is called by hand. It also settles what
  // `riempiScelta` could not: with neither choice checked yet, `cbScelta_Click` stopped before
  // touching the visibility.
  sele_Click(1);
  dtpDataAL_->setDate(shell::oggi());
  cmdDatiAggiuntiviTLX_->hide();
  for (QLineEdit* e : {txtbolli_, txtimposte_, txtspese_, txtcommissioni_, txtCorsoSeccoDett_, txtCambio_})
    e->setText("0");
  forms::setCaptionRed(SSC_Dettaglio_, false);
  azzeraTotali();
  aspettoProdotto(false);
  chkCedDiv1_->hide();
  fraOptStampa_->hide();
  optStampa0_->setChecked(true);

  // Activation waits until the window is shown, because it moves the focus and may open the
  // portfolio picker as a modal window.
  forms::onShown(this, [this] { forms::protetto([this] { Form_Activate(); }); });
}

MovProd::~MovProd() = default;

// ---- layout ----------------------------------------------------------------------------------

void MovProd::costruisci() {
  auto* colonna = new QVBoxLayout(this);
  menu_ = shell::MenuNavigazione::applica(this, "MovProd");
  if (QAction* help = menu_->voce("help")) connect(help, &QAction::triggered, this, &MovProd::help_Click);
  connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &MovProd::help_Click);
  costruisciTesta(colonna);
  auto* centro = new QHBoxLayout;
  costruisciElenco(centro);
  colonna->addLayout(centro, 1);
  auto* piede = new QHBoxLayout;
  piede->addWidget(costruisciDati(), 1);
  piede->addWidget(costruisciPCT(), 1);
  colonna->addLayout(piede);
  fraAttendi_ = forms::makeWaitBand(this);
  // Comes last: it uses the member widgets and looks up the other buttons by object name, and a
  // lookup made before a button exists gives a null pointer.
  collegaEventi();
}

void MovProd::costruisciTesta(QVBoxLayout* colonna) {
  auto* testa = new QGridLayout;
  testa->addWidget(new QLabel("Portafoglio", this), 0, 0);
  txtPortafoglio_ = forms::make<QLineEdit>(this, "txtPortafoglio");
  txtPortafoglio_->setMinimumWidth(320);
  testa->addWidget(txtPortafoglio_, 0, 1);
  codeBan_ = nascosta(this, "codeBan", "0");
  // These narrow buttons have no member of their own; `collegaEventi` finds them by the name given
  // here.
  auto bottone = [this](const QString& nome, const QString& testo, const QString& aiuto) {
    auto* b = forms::make<QPushButton>(this, nome, testo);
    b->setFixedWidth(32);
    b->setToolTip(aiuto);
    return b;
  };
  auto* riga1 = new QHBoxLayout;
  riga1->addWidget(bottone("Command5", "R", "Ricerca del portafoglio"));
  riga1->addWidget(bottone("cmdPulisci2", "P", "Pulisci il criterio per la ricerca"));
  riga1->addWidget(new QLabel("Aperto il", this));
  dtap_ = forms::make<QLabel>(this, "dtap");
  riga1->addWidget(dtap_);
  lblInfo_ = forms::make<QLabel>(this, "lblInfo");
  riga1->addWidget(lblInfo_, 1);
  testa->addLayout(riga1, 0, 2);
  testa->addWidget(new QLabel("Prodotto", this), 1, 0);
  txtFondo_ = forms::make<QLineEdit>(this, "txtFondo");
  testa->addWidget(txtFondo_, 1, 1);
  // The product code as text, kept out of sight: "0" means no product, and the key filter of the
  // product box looks at it.
  lbl_codProdotto_ = forms::make<QLabel>(this, "lbl_codProdotto", "0");
  lbl_codProdotto_->hide();
  auto* riga2 = new QHBoxLayout;
  riga2->addWidget(bottone("cmdTrovaFondi", "R", "Ricerca del prodotto"));
  riga2->addWidget(bottone("cmdPulisci", "P", "Pulisci il criterio per la ricerca"));
  riga2->addWidget(bottone("cmdValoriProdotti", "V", "Valori del prodotto"));
  riga2->addStretch(1);
  riga2->addWidget(new QLabel("Saldo al", this));
  dtpDataSaldo_ = casellaData(this, "dtpDataSaldo");
  riga2->addWidget(dtpDataSaldo_);
  ssaldo2_ = forms::make<QLabel>(this, "ssaldo2");
  ssaldo2_->setMinimumWidth(140);
  ssaldo2_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont grassetto = ssaldo2_->font();
  grassetto.setBold(true);
  ssaldo2_->setFont(grassetto);
  riga2->addWidget(ssaldo2_);
  riga2->addWidget(bottone("Command2", "-", "Riduci a icona"));
  testa->addLayout(riga2, 1, 2);
  testa->setColumnStretch(2, 1);
  colonna->addLayout(testa);
}

void MovProd::costruisciElenco(QHBoxLayout* centro) {
  auto* sinistra = new QVBoxLayout;
  auto* Frame3 = forms::make<QGroupBox>(this, "Frame3", "Condizioni di ricerca");
  auto* cond = new QGridLayout(Frame3);
  auto* Frame2 = forms::make<QGroupBox>(Frame3, "Frame2", "Selezione");
  auto* sel = new QHBoxLayout(Frame2);
  sele1_ = forms::make<QRadioButton>(Frame2, "sele_1", "Per Numero");
  sele2_ = forms::make<QRadioButton>(Frame2, "sele_2", "Data");
  sel->addWidget(sele1_);
  sel->addWidget(sele2_);
  cond->addWidget(Frame2, 0, 0, 1, 3);
  cbScelta_ = forms::make<QComboBox>(Frame3, "cbScelta");
  cond->addWidget(cbScelta_, 1, 0, 1, 3);
  lbnu_ = forms::make<QLabel>(Frame3, "lbnu", "n°");
  numero_ = forms::makeNumberBox(Frame3, "numero", forms::Cifre::Intere);
  numero_->setMaximumWidth(70);
  cond->addWidget(lbnu_, 2, 0);
  cond->addWidget(numero_, 2, 1);
  SSP_cambia_ = forms::make<QLabel>(Frame3, "SSP_cambia", "al");
  dtpDataAL_ = casellaData(Frame3, "dtpDataAL");
  cond->addWidget(SSP_cambia_, 3, 0);
  cond->addWidget(dtpDataAL_, 3, 1, 1, 2);
  lbda_ = forms::make<QLabel>(Frame3, "lbda", "Da");
  dtpDataDA_ = casellaData(Frame3, "dtpDataDA");
  lba_ = forms::make<QLabel>(Frame3, "lba", "A");
  dtpDataA_ = casellaData(Frame3, "dtpDataA");
  cmdPulisciData_ = forms::make<QPushButton>(Frame3, "cmdPulisciData", "P");
  cmdPulisciData_->setFixedWidth(32);
  cond->addWidget(lbda_, 4, 0);
  cond->addWidget(dtpDataDA_, 4, 1);
  cond->addWidget(cmdPulisciData_, 4, 2);
  cond->addWidget(lba_, 5, 0);
  cond->addWidget(dtpDataA_, 5, 1);
  cond->addWidget(new QLabel("Tipo", Frame3), 6, 0);
  cbFiltroDIVCED_ = forms::make<QComboBox>(Frame3, "cbFiltroDIVCED");
  cond->addWidget(cbFiltroDIVCED_, 6, 1, 1, 2);
  auto* SSC_Aggiorna = forms::make<QPushButton>(Frame3, "SSC_Aggiorna", "Aggiorna");
  SSC_Aggiorna->setToolTip("Aggiorna l'elenco dei movimenti");
  cond->addWidget(SSC_Aggiorna, 7, 0, 1, 3);
  sinistra->addWidget(Frame3);

  // Totals. Counts and amounts are held at the width of the widest they show, so that the column
  // keeps its width, and the list beside it its place, whatever a product's totals read.
  const QString kConta = "000000", kImporto = "-000.000.000,00";
  auto totale = [](QWidget* parent, const char* nome, const QString& widest) {
    QLabel* l = forms::makeProgressLabel(parent, nome, widest);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
  };
  auto* totali = forms::make<QGroupBox>(this, "fraTotali", "Totali");
  auto* t = new QGridLayout(totali);
  auto riga = [&](int r, const char* caption, QLabel*& n, const char* nn, QLabel*& v, const char* nv) {
    t->addWidget(new QLabel(caption, totali), r, 0);
    n = totale(totali, nn, kConta);
    v = totale(totali, nv, kImporto);
    // The label sits in a holder widget of its own, so it is the label's parent, not the label,
    // that goes into the layout.
    t->addWidget(n->parentWidget(), r, 1);
    t->addWidget(v->parentWidget(), r, 2);
  };
  // Purchases go with `avere` and sales with `dare`; `mettiMovProdotto` fills the pairs the same
  // way. The third row shows the sum of the two counts beside the difference of the two amounts.
  riga(0, "Totale Acquisti", Nuavere_, "Nuavere", avere_, "avere");
  riga(1, "Totale Vendite", nudare_, "nudare", dare_, "dare");
  riga(2, "TOTALE (acq. - vend.)", nusa_, "nusa", Saldo_, "Saldo");
  auto* oneri = forms::make<QGroupBox>(this, "fraOneri", "Totale Oneri");
  auto* o = new QGridLayout(oneri);
  int r = 0;
  // The members are passed by address because the labels do not exist yet: each turn creates one
  // and stores it through the pointer.
  for (auto [caption, label, nome] : {std::tuple{"Bolli", &lbTotBolli_, "lbTotBolli"},
                                      {"Spese", &lbTotSpese_, "lbTotSpese"},
                                      {"Commissioni", &lbTotCommissioni_, "lbTotCommissioni"},
                                      {"Imposte", &lbTotImposte_, "lbTotImposte"},
                                      {"Totale", &lbTotOneri_, "lbTotOneri"}}) {
    o->addWidget(new QLabel(caption, oneri), r, 0);
    *label = totale(oneri, nome, kImporto);
    o->addWidget((*label)->parentWidget(), r++, 1);
  }
  sinistra->addWidget(totali);
  sinistra->addWidget(oneri);
  sinistra->addStretch(1);
  centro->addLayout(sinistra);

  auto* Frame1 = forms::make<QGroupBox>(this, "Frame1");
  auto* elenco = new QVBoxLayout(Frame1);
  auto* sopra = new QHBoxLayout;
  // The count of the list: its new texts lay out nothing, so the list keeps its place and width.
  lbCont_ = forms::makeProgressLabel(Frame1, "lbCont", "Trovati 0000000 movimenti");
  sopra->addWidget(lbCont_->parentWidget(), 1);
  txtnumrig_ = forms::make<QLineEdit>(Frame1, "txtnumrig", "0");
  txtnumrig_->setReadOnly(true);
  txtnumrig_->setMaximumWidth(70);
  sopra->addWidget(txtnumrig_);
  elenco->addLayout(sopra);
  gridFondi_ = forms::make<grid::FlexGrid>(Frame1, "gridFondi");
  // Double clicks on row 0 must be reported: `gridFondi_DblClick` sorts by date or resets the
  // entry on them.
  gridFondi_->setHeadingDblClick(true);
  elenco->addWidget(gridFondi_, 1);
  auto* bottoni = new QHBoxLayout;
  SS_Stampa_ = forms::make<QPushButton>(Frame1, "SS_Stampa", "Stampa");
  SS_Rendimenti_ = forms::make<QPushButton>(Frame1, "SS_Rendimenti", "Rendimento");
  SS_Rendimenti_->setToolTip("Rendimento effettivo del prodotto");
  auto* SSC_MovSosp = forms::make<QPushButton>(Frame1, "SSC_MovSosp", "Mov. Sospesi");
  auto* SSC_VediAsset = forms::make<QPushButton>(Frame1, "SSC_VediAsset", "Proposte Asset");
  for (QPushButton* b : {SS_Stampa_, SS_Rendimenti_, SSC_MovSosp, SSC_VediAsset}) bottoni->addWidget(b);
  bottoni->addStretch(1);
  elenco->addLayout(bottoni);
  fraOptStampa_ = forms::make<QGroupBox>(Frame1, "fraOptStampa");
  auto* opzioni = new QHBoxLayout(fraOptStampa_);
  optStampa0_ = forms::make<QRadioButton>(fraOptStampa_, "optStampa_0", "Stampa gli oneri di ogni movimento");
  opzioni->addWidget(optStampa0_);
  // Needs no member: the two options exclude each other, so this one is chosen when `optStampa0_`
  // is not.
  opzioni->addWidget(forms::make<QRadioButton>(fraOptStampa_, "optStampa_1", "Stampa solo i totali degli oneri"));
  costruisciStampa(fraOptStampa_);
  elenco->addWidget(fraOptStampa_);
  centro->addWidget(Frame1, 1);
}

QGroupBox* MovProd::costruisciDati() {
  fradati_ = forms::make<QGroupBox>(this, "fradati", "Inserimento movimento");
  auto* g = new QGridLayout(fradati_);
  QWidget* f = fradati_;
  auto etichetta = [&](const QString& testo, int r, int c) { g->addWidget(new QLabel(testo, f), r, c); };
  // Typing is free at first; `collegaEventi` then limits six of these boxes to decimals and hands
  // the other three, which show computed figures, to `programOnly`.
  auto casella = [&](const QString& nome, int r, int c) {
    QLineEdit* e = forms::makeNumberBox(f, nome, forms::Cifre::Libere);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(170);
    g->addWidget(e, r, c);
    return e;
  };
  etichetta("Data operazione", 0, 0);
  auto* data = new QHBoxLayout;
  dtpDataOperazione_ = casellaData(f, "dtpDataOperazione");
  data->addWidget(dtpDataOperazione_);
  data->addWidget(forms::makeSpinner(f, "UpDown1"));
  dowope_ = forms::make<QLabel>(f, "dowope");
  data->addWidget(dowope_);
  auto* C = forms::make<QPushButton>(f, "cmdCalcolaValProd", "C");
  C->setFixedWidth(32);
  C->setToolTip("Ricalcola quote e valore alla data");
  data->addWidget(C);
  data->addStretch(1);
  g->addLayout(data, 0, 1, 1, 3);

  etichetta("Quote prima op.", 1, 0);
  txtQuotePrimaOp_ = casella("txtQuotePrimaOp", 1, 1);
  lbValAuto_ = forms::make<QLabel>(f, "lbValAuto");
  g->addWidget(lbValAuto_, 1, 2);
  txtValoreProdotto_ = casella("txtValoreProdotto", 1, 3);
  etichetta("Valore prima op.", 2, 0);
  txtValIniz_ = casella("txtValIniz", 2, 1);
  lbValoriManuali_ = forms::make<QLabel>(f, "lbValoriManuali");
  g->addWidget(lbValoriManuali_, 2, 2);
  lbValoreProdottoMan_ = forms::make<QLabel>(f, "lbValoreProdottoMan");
  g->addWidget(lbValoreProdottoMan_, 2, 3);
  lbPrezzoNetto_ = forms::make<QLabel>(f, "lbPrezzoNetto", "0,00000");
  lbCorsoSecco_ = forms::make<QLabel>(f, "lbCorsoSecco", "Corso Secco €");
  lbRateoCedola_ = forms::make<QLabel>(f, "lbRateoCedola", "0,0000");
  g->addWidget(lbCorsoSecco_, 3, 2);
  g->addWidget(lbPrezzoNetto_, 3, 3);
  g->addWidget(lbRateoCedola_, 4, 3);
  lblAvvisaValore_ = forms::make<QLabel>(f, "lblAvvisaValore");
  g->addWidget(lblAvvisaValore_, 5, 2, 1, 2);

  etichetta("Importo Acquisti", 3, 0);
  importoe_ = casella("importoe", 3, 1);
  etichetta("Importo Vendite", 4, 0);
  importou_ = casella("importou", 4, 1);
  SS_lblQuoteAcquistate_ = forms::make<QLabel>(f, "SS_lblQuoteAcquistate");
  g->addWidget(SS_lblQuoteAcquistate_, 5, 0);
  txtQuoteAcquistate_ = casella("txtQuoteAcquistate", 5, 1);
  SS_lblQuoteVendute_ = forms::make<QLabel>(f, "SS_lblQuoteVendute");
  g->addWidget(SS_lblQuoteVendute_, 6, 0);
  txtQuoteVendute_ = casella("txtQuoteVendute", 6, 1);
  etichetta("Quote dopo op.", 7, 0);
  txtQuoteDopoOp_ = casella("txtQuoteDopoOp", 7, 1);
  etichetta("Valore dopo op.", 8, 0);
  txtValoreDopoOp_ = casella("txtValoreDopoOp", 8, 1);

  auto* caselle = new QHBoxLayout;
  chkShort_ = forms::make<QCheckBox>(f, "chkShort", "Vend. allo scoperto (Short)");
  chkBlocca_ = forms::make<QCheckBox>(f, "chkBlocca", "Blocca");
  chkCedDiv0_ = forms::make<QCheckBox>(f, "chkCedDiv_0", "CED");
  chkCedDiv1_ = forms::make<QCheckBox>(f, "chkCedDiv_1", "DIV/COM");
  for (QCheckBox* c : {chkShort_, chkBlocca_, chkCedDiv0_, chkCedDiv1_}) caselle->addWidget(c);
  caselle->addStretch(1);
  g->addLayout(caselle, 9, 0, 1, 4);

  auto* bottoni = new QHBoxLayout;
  modifi_ = forms::make<QPushButton>(f, "modifi", "Inserimento");
  modifi_->setToolTip("Accetta i dati nuovi o modificati");
  cmannu_ = forms::make<QPushButton>(f, "cmannu", "Pulisci");
  cmannu_->setToolTip("Pulisci i dati nelle caselle");
  SSC_Dettaglio_ = forms::make<QPushButton>(f, "SSC_Dettaglio", "Dettaglio");
  auto* SSC_CalcoloAuto = forms::make<QPushButton>(f, "SSC_CalcoloAuto", "Calcolo Automatico");
  cmdDatiAggiuntiviTLX_ = forms::make<QPushButton>(f, "cmdDatiAggiuntiviTLX", "V");
  cmdDatiAggiuntiviTLX_->setFixedWidth(32);
  cmdDatiAggiuntiviTLX_->setToolTip("Dati dell'obbligazione");
  for (QPushButton* b : {modifi_, cmannu_, SSC_Dettaglio_, SSC_CalcoloAuto, cmdDatiAggiuntiviTLX_}) bottoni->addWidget(b);
  bottoni->addStretch(1);
  g->addLayout(bottoni, 10, 0, 1, 4);

  // The key of the loaded movement. "0" stands for a new one, and that decides whether the units
  // before are looked up by movement or by date.
  codmovi_ = nascosta(f, "codmovi", "0");
  txtKeyTestata_ = nascosta(f, "txtKeyTestata");
  txtKeyElemento_ = nascosta(f, "txtKeyElemento");
  txtbolli_ = nascosta(f, "txtbolli", "0");
  txtcommissioni_ = nascosta(f, "txtcommissioni", "0");
  txtspese_ = nascosta(f, "txtspese", "0");
  txtimposte_ = nascosta(f, "txtimposte", "0");
  txtCambio_ = nascosta(f, "txtCambio", "0");
  txtflagMemPrz_ = nascosta(f, "txtflagMemPrz");
  txtCorsoSeccoDett_ = nascosta(f, "txtCorsoSeccoDett", "0");
  txtPrzUnitValuta_ = nascosta(f, "txtPrzUnitValuta");
  txtRateoCed_ = nascosta(f, "txtRateoCed");
  txtRateoNettoAutomatico_ = nascosta(f, "txtRateoNettoAutomatico");
  txCorsoSeccoAutomatico_ = nascosta(f, "txCorsoSeccoAutomatico");
  txtC_ = nascosta(f, "txtC");
  return fradati_;
}

QGroupBox* MovProd::costruisciPCT() {
  fraPCT_ = forms::make<QGroupBox>(this, "fraPCT", "Inserimento per - " + kPct);
  auto* g = new QGridLayout(fraPCT_);
  // The purchase and the repayment: a date and an amount each.
  auto parte = [&](const char* nome, const char* titolo, const char* data, const char* importo, QDateEdit*& d,
                   QLineEdit*& i, int colonna) {
    auto* fr = forms::make<QGroupBox>(fraPCT_, nome, titolo);
    auto* l = new QGridLayout(fr);
    l->addWidget(new QLabel("Data", fr), 0, 0);
    d = casellaData(fr, data);
    l->addWidget(d, 0, 1);
    l->addWidget(new QLabel("Importo", fr), 1, 0);
    i = forms::makeNumberBox(fr, importo);
    l->addWidget(i, 1, 1);
    g->addWidget(fr, 0, colonna);
  };
  parte("fraAcqPCT", "Acquisto PCT", "dptDataAcq", "txtImportoAcq", dptDataAcq_, txtImportoAcq_, 0);
  parte("fraRimbPCT", "Rimborso PCT", "dtpDataRimborso", "txtImportoRimborso", dtpDataRimborso_, txtImportoRimborso_, 1);
  g->addWidget(new QLabel("Descrizione", fraPCT_), 1, 0);
  txtDescrizione_ = forms::make<QLineEdit>(fraPCT_, "txtDescrizione");
  txtDescrizione_->setMaxLength(255);
  g->addWidget(txtDescrizione_, 2, 0, 1, 2);
  g->addWidget(new QLabel("Rendimento", fraPCT_), 3, 0);
  lbRendimento_ = forms::make<QLabel>(fraPCT_, "lbRendimento", "0,00");
  g->addWidget(lbRendimento_, 3, 1);
  txtCodPCT_ = nascosta(fraPCT_, "txtCodPCT");
  auto* bottoni = new QHBoxLayout;
  SSC_modifi_ = forms::make<QPushButton>(fraPCT_, "SSC_modifi", "Inserimento");
  auto* SSC_Pulisci = forms::make<QPushButton>(fraPCT_, "SSC_Pulisci", "Pulisci");
  bottoni->addWidget(SSC_modifi_);
  bottoni->addWidget(SSC_Pulisci);
  bottoni->addStretch(1);
  g->addLayout(bottoni, 4, 0, 1, 2);
  // Leaving an amount first rewrites it as money, so "1000" becomes "1.000,00", and then works out
  // the yield from both boxes.
  for (QLineEdit* e : {txtImportoAcq_, txtImportoRimborso_}) {
    e->setAlignment(Qt::AlignRight);
    forms::whenLeft(e, [this, e] {
      e->setText(text::formatMoney(numero(e)));
      calcolaRendimentoPCT();
    });
  }
  forms::whenLeft(dptDataAcq_, [this] { calcolaRendimentoPCT(); });
  connect(SSC_modifi_, &QPushButton::clicked, this, [this] { forms::protetto([this] { SSC_modifi_Click(); }); });
  connect(SSC_Pulisci, &QPushButton::clicked, this, &MovProd::SSC_Pulisci_Click);
  return fraPCT_;
}

void MovProd::collegaEventi() {
  // The amount and unit boxes: numbers only; the two of a pair empty each other.
  for (QLineEdit* e : {importoe_, importou_, txtQuoteAcquistate_, txtQuoteVendute_, txtValIniz_, txtQuoteDopoOp_})
    forms::setCifre(e, forms::Cifre::Decimali);
  forms::clearsOther(importoe_, importou_, "0,00");
  forms::clearsOther(importou_, importoe_, "0,00");
  forms::clearsOther(txtQuoteAcquistate_, txtQuoteVendute_, "0,0000");
  forms::clearsOther(txtQuoteVendute_, txtQuoteAcquistate_, "0,0000");
  // Text that is not a number becomes zero instead of staying in the box; "1234,5" becomes
  // "1.234,50".
  for (QLineEdit* e : {importoe_, importou_})
    forms::whenLeft(e, [e] { e->setText(text::isNumeric(e->text()) ? text::formatMoney(numero(e)) : "0,00"); });
  for (QLineEdit* e : {txtQuoteAcquistate_, txtQuoteVendute_})
    forms::whenLeft(e, [e] { e->setText(text::isNumeric(e->text()) ? text::formatUnits(numero(e)) : "0,0000"); });
  forms::whenLeft(txtQuoteDopoOp_, [this] {
    if (text::isNumeric(txtQuoteDopoOp_->text())) txtQuoteDopoOp_->setText(text::formatUnits(numero(txtQuoteDopoOp_)));
  });
  forms::whenLeft(txtValIniz_, [this] {
    if (txtValIniz_->text().isEmpty()) txtValIniz_->setText("0,00");
    else if (text::isNumeric(txtValIniz_->text())) txtValIniz_->setText(text::formatMoney(numero(txtValIniz_)));
  });
  for (QLineEdit* e : {txtQuotePrimaOp_, txtValoreDopoOp_, txtValoreProdotto_}) forms::programOnly(e);

  // The portfolio and product boxes, the number of rows, the type filter.
  forms::selectAllOnClick(txtPortafoglio_);
  forms::searchTyping(txtPortafoglio_);
  txtPortafoglio_->installEventFilter(this);  // after the search typing: it runs first
  // The code drives the queries, not the name, so an emptied name must not leave the old code in
  // force.
  forms::whenLeft(txtPortafoglio_, [this] {
    if (txtPortafoglio_->text().isEmpty()) codeBan_->setText("0");
  });
  forms::selectAllOnClick(txtFondo_);
  txtFondo_->installEventFilter(this);
  forms::whenLeft(numero_, [this] { numero_LostFocus(); });
  forms::chooseOnly(cbFiltroDIVCED_);
  // Mouse presses over the list reach its viewport and not this window, so the right-click popup
  // needs the filter as well as `mousePressEvent`.
  gridFondi_->viewport()->installEventFilter(this);

  auto* Command5 = findChild<QPushButton*>("Command5");
  forms::collega(Command5, &QPushButton::clicked, this, &MovProd::Command5_Click);
  forms::collega(findChild<QPushButton*>("cmdTrovaFondi"), &QPushButton::clicked, this, &MovProd::cmdTrovaFondi_Click);
  forms::collega(findChild<QPushButton*>("cmdPulisci"), &QPushButton::clicked, this, &MovProd::cmdPulisci_Click);
  forms::collega(findChild<QPushButton*>("cmdPulisci2"), &QPushButton::clicked, this, &MovProd::cmdPulisci2_Click);
  forms::collega(findChild<QPushButton*>("cmdValoriProdotti"), &QPushButton::clicked, this,
                 &MovProd::cmdValoriProdotti_Click);
  connect(findChild<QPushButton*>("Command2"), &QPushButton::clicked, this, &MovProd::Command2_Click);
  forms::collega(findChild<QPushButton*>("SSC_Aggiorna"), &QPushButton::clicked, this, &MovProd::SSC_Aggiorna_Click);
  forms::collega(findChild<QPushButton*>("cmdCalcolaValProd"), &QPushButton::clicked, this,
                 &MovProd::cmdCalcolaValProd_Click);
  connect(cmdPulisciData_, &QPushButton::clicked, this, &MovProd::cmdPulisciData_Click);
  forms::collega(cmannu_, &QPushButton::clicked, this, &MovProd::cmannu_Click);
  connect(cmdDatiAggiuntiviTLX_, &QPushButton::clicked, this, &MovProd::cmdDatiAggiuntiviTLX_Click);
  forms::collega(SS_Rendimenti_, &QPushButton::clicked, this, &MovProd::SS_Rendimenti_Click);
  forms::collega(SSC_Dettaglio_, &QPushButton::clicked, this, &MovProd::SSC_Dettaglio_Click);
  forms::collega(findChild<QPushButton*>("SSC_CalcoloAuto"), &QPushButton::clicked, this,
                 &MovProd::SSC_CalcoloAuto_Click);
  forms::collega(findChild<QPushButton*>("SSC_MovSosp"), &QPushButton::clicked, this, &MovProd::SSC_MovSosp_Click);
  forms::collega(findChild<QPushButton*>("SSC_VediAsset"), &QPushButton::clicked, this, &MovProd::SSC_VediAsset_Click);
  forms::collega(modifi_, &QPushButton::clicked, this, &MovProd::modifi_Click);
  forms::collega(SS_Stampa_, &QPushButton::clicked, this, &MovProd::SS_Stampa_Click);
  forms::collega(gridFondi_, &grid::FlexGrid::Click, this, &MovProd::gridFondi_Click);
  forms::collega(gridFondi_, &grid::FlexGrid::DblClick, this, &MovProd::gridFondi_DblClick);
  connect(sele1_, &QRadioButton::clicked, this, [this] { sele_Click(1); });
  connect(sele2_, &QRadioButton::clicked, this, [this] { sele_Click(2); });
  // `activated` comes only from the user's choice; `riempiScelta` therefore calls the handler
  // itself after a refill.
  connect(cbScelta_, &QComboBox::activated, this, &MovProd::cbScelta_Click);
  connect(findChild<QToolButton*>("UpDown1_Up"), &QToolButton::clicked, this,
          [this] { forms::protetto([this] { UpDown1_UpClick(); }); });
  connect(findChild<QToolButton*>("UpDown1_Down"), &QToolButton::clicked, this,
          [this] { forms::protetto([this] { UpDown1_DownClick(); }); });
  // A new date refreshes only the weekday beside it. Units and value at that date are worked out
  // on request, by the C button, or by the arrows that move the date.
  connect(dtpDataOperazione_, &QDateEdit::dateChanged, this, &MovProd::chdope);
  connect(dtpDataSaldo_, &QDateEdit::dateChanged, this, &MovProd::dtpDataSaldo_Change);
}

// ---- the grid and the search panel -------------------------------------------------------------

void MovProd::impostaGridFondi() {
  // The heading plus one blank row, the shape an empty list keeps.
  gridFondi_->setRows(2);
  gridFondi_->setCols(kNumColonneProdotti);
  for (int c = 0; c < kNumColonneProdotti; ++c) {
    gridFondi_->setColWidth(c, larghezzeProdotti()[c]);
    gridFondi_->setTextMatrix(0, c, intestazioniProdotti()[c]);
  }
}

void MovProd::riempiFiltroDIVCED() {
  cbFiltroDIVCED_->clear();
  // The position of each entry is cast to `FiltroCedDiv` in `mettiMovProdotto`, so the order here
  // must match that enum.
  cbFiltroDIVCED_->addItems({"TUTTI", "CED", "DIV", "CED+DIV", "ALTRI"});
  cbFiltroDIVCED_->setCurrentIndex(0);
}

void MovProd::riempiScelta(bool tutti) {
  // Rebuilds the choices and goes back to "Ultimi" and, through `cbScelta_Click`, to today as the
  // reference date. `mettiMovProdotto` reads these controls, so a refill made before it changes
  // what is listed.
  cbScelta_->blockSignals(true);
  cbScelta_->clear();
  cbScelta_->addItems({"Ultimi", "Prossimi"});
  // Callers ask for this entry only with a product loaded. `tuttiScelto` recognises it by
  // position, so it must stay third.
  if (tutti) cbScelta_->addItem("TUTTI");
  cbScelta_->setCurrentIndex(0);
  cbScelta_->blockSignals(false);
  cbScelta_Click();
}

bool MovProd::perNumero() const { return sele1_->isChecked(); }
bool MovProd::tuttiScelto() const { return cbScelta_->count() == 3 && cbScelta_->currentIndex() == 2; }

void MovProd::cbScelta_Click() {
  // An index of -1 counts as "Ultimi". On 31/03/2024 "Ultimi" takes 31/03/2024 as its reference
  // and "Prossimi" takes 01/04/2024, so the two ranges do not start from the same day.
  const bool ultimi = cbScelta_->currentIndex() <= 0;
  SSP_cambia_->setText(ultimi ? "al" : "dal");
  dtpDataAL_->setDate(shell::oggi().addDays(ultimi ? 0 : 1));
  // In a choice by date these controls are hidden and must stay so.
  if (!perNumero()) return;
  for (QWidget* w : std::initializer_list<QWidget*>{numero_, dtpDataAL_, lbnu_, SSP_cambia_}) w->setVisible(!tuttiScelto());
}

void MovProd::sele_Click(int index) {
  // Swaps the controls of the choice by number for those of the choice by date. It ends by
  // resetting the date range, so a range typed earlier is lost when either button is clicked.
  const bool n = index == 1;
  forms::setCaptionRed(sele1_, !n);
  forms::setCaptionRed(sele2_, n);
  for (QWidget* w : std::initializer_list<QWidget*>{lbda_, dtpDataDA_, dtpDataA_, lba_, cmdPulisciData_}) w->setVisible(!n);
  cbScelta_->setVisible(n);
  for (QWidget* w : std::initializer_list<QWidget*>{numero_, dtpDataAL_, lbnu_, SSP_cambia_})
    w->setVisible(n && !tuttiScelto());
  cmdPulisciData_Click();
}

void MovProd::cmdPulisciData_Click() {
  dtpDataDA_->setDate(codice() != 0 ? text::parseDate(shell::dataAperturaPortafoglio(codice())) : primoGennaio());
  if (!dtpDataDA_->date().isValid()) dtpDataDA_->setDate(primoGennaio());
  dtpDataA_->setDate(shell::oggi());
}

void MovProd::numero_LostFocus() {
  if (numero_->text().isEmpty()) numero_->setText("30");
}

qint64 MovProd::codice() const { return static_cast<qint64>(text::val(codeBan_->text())); }
// The product filter of the list, 0 for the whole portfolio. The code sits in the shared engine
// state, so it counts here only while the product box shows something.
qint64 MovProd::prodotto() const {
  return !txtFondo_->text().isEmpty() && corrente() != 0 ? corrente() : 0;
}

void MovProd::azzeraTotali() {
  for (QLabel* l : {lbTotBolli_, lbTotImposte_, lbTotSpese_, lbTotCommissioni_, lbTotOneri_, dare_, avere_, Saldo_})
    l->setText("0,00");
  for (QLabel* l : {nudare_, Nuavere_, nusa_}) l->setText("0");
}

// Reads the list again from the conditions on screen and writes rows, count and totals. The grid
// is blanked before anything can fail, so an overflow or a database error leaves no rows of an
// earlier reading. Callers set the portfolio code, the current product and the product box first,
// as all three are part of the conditions.
void MovProd::mettiMovProdotto() {
  if (!shell::state().codPortScelto.isEmpty()) forms::removeBorder(this, "txtPortafoglio");
  gridFondi_->fill({QStringList()});
  // Forgets the sort of the previous list, so the first double click on the date heading sorts
  // ascending again.
  gridFondi_->setProperty("Tag", QString());
  txtnumrig_->setText("0");

  CondizioniProdotti c;
  c.codPort = codice();
  c.codProd = prodotto();
  // N: the leading digits of the box; a number past a long integer is an overflow.
  QString cifre;
  // "12a" gives 12, while "abc" or an empty box gives 0. The digits go through a double so that a
  // very long number can still be compared: 2147483647 passes, 2147483648 is refused.
  for (QChar ch : numero_->text()) {
    if (!ch.isDigit()) break;
    cifre += ch;
  }
  const double n = cifre.isEmpty() ? 0 : cifre.toDouble();
  if (n > std::numeric_limits<qint32>::max()) {
    ui::msgBox("6 -  Overflow", ui::vbExclamation, "BRIXO");
    return;
  }
  c.n = static_cast<qint64>(n);
  if (!perNumero()) {
    c.selezione = SelezioneProdotti::Data;
    c.da = dtpDataDA_->date();
    c.a = dtpDataA_->date();
  } else if (tuttiScelto()) {
    c.selezione = SelezioneProdotti::Tutti;
  } else {
    c.selezione = cbScelta_->currentIndex() == 1 ? SelezioneProdotti::Prossimi : SelezioneProdotti::Ultimi;
    c.riferimento = dtpDataAL_->date();
  }
  const int f = cbFiltroDIVCED_->currentIndex();
  // No selection reads as no filter; otherwise the index is the enum value.
  c.filtro = f < 0 ? FiltroCedDiv::Tutti : static_cast<FiltroCedDiv>(f);

  ElencoProdotti e;
  try {
    e = leggiMovimentiProdotti(c);
  } catch (const db::Error& err) {
    ui::msgBox(QString::number(err.number()) + " -  " + err.description(), ui::vbExclamation, "BRIXO");
    return;
  }
  if (!e.righeLette) {
    // Nothing found: the summary is zeroed, never left from an earlier fill.
    azzeraTotali();
    lbCont_->clear();
    SS_Stampa_->setEnabled(false);
    return;
  }
  // Counted here because `e.righe` is moved into the grid below. A reading that yields no row to
  // list still goes on: it shows one blank row, a count of 0 and the totals it came with, and
  // printing is enabled.
  const int listate = static_cast<int>(e.righe.size());
  if (e.righe.empty()) {
    gridFondi_->fill({QStringList()});  // an emptied list keeps one blank row
  } else {
    std::vector<std::vector<double>> numeri;
    auto righe = righeMovimentiProdotti(std::move(e.righe), numeri);
    gridFondi_->fillLazily(std::move(righe), std::move(numeri));
  }
  lbCont_->setText("Trovati " + QString::number(listate) + " movimenti");
  txtnumrig_->setText(QString::number(listate));
  const TotaliProdotti& t = e.totali;
  dare_->setText(text::formatMoney(shell::arrotonda2(t.vendite)));
  avere_->setText(text::formatMoney(shell::arrotonda2(t.acquisti)));
  nudare_->setText(QString::number(t.nrVendite));
  Nuavere_->setText(QString::number(t.nrAcquisti));
  nusa_->setText(QString::number(t.nrVendite + t.nrAcquisti));
  Saldo_->setText(text::formatMoney(shell::arrotonda2(t.saldo())));
  lbTotBolli_->setText(text::formatMoney(t.bolli));
  lbTotImposte_->setText(text::formatMoney(t.imposte));
  lbTotCommissioni_->setText(text::formatMoney(t.commissioni));
  lbTotSpese_->setText(text::formatMoney(t.spese));
  lbTotOneri_->setText(text::formatMoney(t.oneri()));
  SS_Stampa_->setEnabled(true);
}

QVariant MovProd::creadata(const QString& giorno, const QString& mese, const QString& anno) {
  // When the three parts give no date, the result is an invalid QVariant.
  const auto d = movements::creadata(giorno, mese, anno);
  return d ? QVariant(*d) : QVariant();
}

void MovProd::SSC_Aggiorna_Click() {
  // The balance beside "Saldo al" is read once, as the entry is emptied: the list reads nothing it
  // depends on. A failure to read it is told once the list is in, as reading it again would.
  std::exception_ptr saldoNonLetto;
  // Runs before the list is read, because it also clears the count label that `mettiMovProdotto`
  // writes.
  pulisciCampi();
  try {
    calcolaSaldoProdotti();
  } catch (const db::Error&) {
    saldoAZero();
    saldoNonLetto = std::current_exception();
  }
  codmovi_->setText("0");
  modifi_->setText("Inserimento");
  fradati_->setTitle("Inserimento movimento");
  pulisciPCT();
  mettiMovProdotto();
  // A failed balance ends the click here, after the list but before units and value are worked
  // out.
  if (saldoNonLetto) std::rethrow_exception(saldoNonLetto);
  if (txtPortafoglio_->text().isEmpty() && !txtPortafoglio_->hasFrame()) txtPortafoglio_->setFrame(true);
  // Units come before the value: `calcValProd` multiplies the units it finds in the box.
  cercaQuotePrecedenti();
  if (corrente() != engine::codProdPCT) {
    calcValProd(false);
    txtValoreDopoOp_->setText("0,00");
  }
}

// ---- units before, balance, date checks ------------------------------------------------------

void MovProd::cercaQuotePrecedenti() {
  // For a repurchase agreement the units before the operation are shown as zero and the stored
  // movements are not asked.
  if (corrente() == engine::codProdPCT) {
    txtQuotePrimaOp_->setText("0,0000");
    return;
  }
  if (corrente() == 0) return;
  // The caption of the save button is the mode: "Modifica" means a stored movement is being
  // changed. Renaming the button would change what is asked here.
  txtQuotePrimaOp_->setText(testoQuote(
      quotePrimaOperazione(codice(), corrente(), dtpDataOperazione_->date(), modifi_->text() == "Modifica")));
  // Remembers the date these units belong to; `calcValProd` compares it with the date in the box.
  quoteAl_ = dtpDataOperazione_->date();
}

void MovProd::cercaQuotePrecedentiMovimento(qint64 key) {
  if (corrente() == engine::codProdPCT) {
    txtQuotePrimaOp_->setText("0,0000");
    return;
  }
  if (corrente() == 0) return;
  // Asked by the movement's key and not by date; no answer gives 0. The date noted next is the one
  // in the box, so the movement's own date has to be there already for the two to agree.
  txtQuotePrimaOp_->setText(testoQuote(quotePrimaMovimento(key).value_or(0)));
  quoteAl_ = dtpDataOperazione_->date();
}

void MovProd::cmdCalcolaValProd_Click() {
  shell::state().formChiamante = "MovProd";
  // A loaded movement takes the units held before that very movement; a new entry takes those held
  // at the date in the box. Either way the units are found first, since the opening value is
  // computed from them.
  const qint64 key = static_cast<qint64>(text::val(codmovi_->text()));
  if (key != 0) cercaQuotePrecedentiMovimento(key);
  else cercaQuotePrecedenti();
  calcValProd(false);
}

void MovProd::calcValProd(bool) {
  if (corrente() == 0) return;
  // The bond flag follows `shell::tipoProdotto`, so that call must have been made for the current
  // product. The units are read back from their box, which must be filled beforehand.
  const ValoreAutomatico v = valoreAutomatico(corrente(), shell::state().flagRedditoFisso == 1,
                                              dtpDataOperazione_->date(), numero(txtQuotePrimaOp_));
  prodottoValori_ = corrente();
  // Stays null when the units on screen were read for another date: units and value then do not
  // describe the same day.
  dataValori_ = quoteAl_ == dtpDataOperazione_->date() ? quoteAl_ : QDate();
  if (v.obbligazione) {
    lbPrezzoNetto_->setText(v.prezzoNetto);
    lbRateoCedola_->setText(v.rateoCedola);
    txtCorsoSeccoDett_->setText(v.corsoSeccoValuta);
  }
  txtValoreProdotto_->setText(v.valore);
  // Without a value the opening amount and the notice come back empty, so they are not written.
  if (!v.trovato) return;
  txtValIniz_->setText(v.valoreIniziale);
  avvisoValore(v.avviso, v.avvisoRosso);
}

void MovProd::avvisoValore(const QString& testo, bool rosso) {
  lblAvvisaValore_->setText(testo);
  forms::setTextColour(lblAvvisaValore_, rosso ? kRosso : kBlu);
}

void MovProd::chdope() { dowope_->setText(text::formatDateVb(dtpDataOperazione_->date(), "ddd")); }

void MovProd::controdata() {
  DatiControllo d;
  // Gathers the entry into plain values and lets `controllaDataOperazione` judge them. Every
  // message it returns is shown, in order; the verdict is not returned but left in `flagErrore_`,
  // which the caller has to read.
  d.dataOperazione = dtpDataOperazione_->date();
  d.apertura = text::parseDate(shell::dataAperturaPortafoglio(codice()));
  d.ced = chkCedDiv0_->isChecked();
  d.div = chkCedDiv1_->isChecked();
  d.shortSale = chkShort_->isChecked();
  d.quoteVendute = numero(txtQuoteVendute_);
  d.importoVendite = numero(importou_);
  const EsitoControllo e = controllaDataOperazione(d);
  flagErrore_ = e.flagErrore;
  for (const auto& [testo, stile] : e.messaggi) ui::msgBox(testo, stile);
}

void MovProd::calcolaSaldoProdotti() {
  // No balance shows as a plain "0,00", while a balance of zero shows as "0,00€". A balance of
  // -1234,5 shows as "-1.234,50€" in red; zero and above are dark green.
  const auto saldo = saldoProdotti(codice(), corrente(), dtpDataSaldo_->date());
  if (!saldo) {
    ssaldo2_->setText("0,00");
    forms::setTextColour(ssaldo2_, kVerdeScuro);
    return;
  }
  ssaldo2_->setText(text::formatMoney(*saldo) + "€");
  forms::setTextColour(ssaldo2_, *saldo >= 0 ? kVerdeScuro : kRosso);
}

void MovProd::dtpDataSaldo_Change() {
  try {
    calcolaSaldoProdotti();
  } catch (const db::Error&) {
    // the label stays as it was
  }
}

void MovProd::UpDown1_UpClick() { spostaData(1); }
void MovProd::UpDown1_DownClick() { spostaData(-1); }

void MovProd::spostaData(int giorni) {
  dtpDataOperazione_->setDate(dtpDataOperazione_->date().addDays(giorni));
  // A loaded movement keeps the units held before it, looked up by its key; the new date matters
  // only to the value.
  if (codmovi_->text() != "0") {
    cercaQuotePrecedentiMovimento(static_cast<qint64>(text::val(codmovi_->text())));
    calcValProd(false);
  } else {
    cmdCalcolaValProd_Click();
  }
}

// ---- activation, portfolio and product ---------------------------------------------------------

void MovProd::Form_Activate() {
  setWindowTitle(forms::caption(" -- GESTIONE PRODOTTI: ", "Inserimento Acquisti e Vendite Prodotti"));
  if (txtPortafoglio_->isEnabled()) txtPortafoglio_->setFocus();
  // A portfolio handed over by the navigation menu follows the same path as one picked with the R
  // button.
  if (shell::MenuNavigazione::prendiPortafoglio(codeBan_, txtPortafoglio_)) Command5_Click();
}

void MovProd::messaggioGlobale() {
  ui::msgBox("Il portafoglio \"" + shell::state().titoloPortScelto + "\" è a gestione Globale!\r\n" +
                 "Non è possibile caricare i movimenti dei prodotti!\r\n" +
                 "Cambiare tipo di gestione da Globale a Totale/Prodotti.",
             ui::vbInformation);
}

void MovProd::Command5_Click() {
  db::processEventsAtPace();
  shell::ShellState& s = shell::state();
  // With the flag at 0 the user picks a portfolio here; otherwise the boxes and the shared state
  // are taken as already set and the picker is skipped.
  if (s.flagNavigazione == 0) {
    QWidget* picker = forms::load("Listban");
    if (!picker) return;
    forms::setControlText(picker, "Bancapar", txtPortafoglio_->text());
    // The modal window runs its own event loop, in which this window can be destroyed. The guarded
    // pointer turns null then, and no member may be touched after that.
    QPointer<MovProd> vista(this);
    forms::showModal("Listban");
    if (!vista) return;
    if (!s.codPortScelto.isEmpty()) {
      codeBan_->setText(s.codPortScelto);
      txtPortafoglio_->setText(s.titoloPortScelto);
      // `valoreRitorno` carries the opening date from here on: the label, the lower date of the
      // range and the title of the return window take it from there.
      s.valoreRitorno = shell::dataAperturaPortafoglio(static_cast<qint64>(text::val(s.codPortScelto)));
      dtap_->setText(s.valoreRitorno);
      scriviData(dtpDataDA_, s.valoreRitorno);
    } else {
      codeBan_->setText("0");
      txtPortafoglio_->clear();
    }
  }
  if (!txtPortafoglio_->text().isEmpty() && codeBan_->text() != "0") {
    dtap_->setText(s.valoreRitorno);
    scriviData(dtpDataDA_, s.valoreRitorno);
    mettiMovProdotto();
    calcolaSaldoProdotti();
  }
  if (!s.codProdScelto.isEmpty()) {
    // The product must be current before `cmdTrovaFondi_Click`, which reads it from the engine
    // state.
    eng().codProdCorrente = static_cast<qint64>(text::val(s.codProdScelto));
    lbl_codProdotto_->setText(s.codProdScelto);
    txtFondo_->setText(s.descrProdScelto);
    cmdTrovaFondi_Click();
  }
  // Lowered only now: `cmdTrovaFondi_Click` reads it too, to know that the product is already
  // chosen and its picker is not needed.
  s.flagNavigazione = 0;
  shell::intestazionePortafoglio(codeBan_->text());
  lblInfo_->setText("Stato: " + shell::descrStatoPortafoglio(shell::statoPortafoglio(codice()), 1) +
                    " - Profilo: " + s.descrTipologiaPortCorrente);
  if (!text::trim(s.valoreRitorno).isEmpty()) {
    scriviData(dtpDataDA_, s.valoreRitorno);
    dtap_->setText(text::toDisplay(dtpDataDA_->date()));
  }
  if (codice() > 0 && s.tipoGestionePortCorrente == "0") messaggioGlobale();
}

QString MovProd::captionProdotto(const QString& inizio) const {
  return inizio + shell::isinProdotto(corrente()) + " \"" + shell::descrProdotto(corrente()) + "\"";
}

// Fits labels and check boxes to a bond or to any other product. It reads the current product, so
// it must run after that has changed: the DIV/COM box appears only when a product is loaded and is
// not a bond.
void MovProd::aspettoProdotto(bool obbligazione) {
  lbValAuto_->setText(obbligazione ? "Corso Secco + Rateo Ced. €" : "Valore Automatico €");
  lbPrezzoNetto_->setVisible(obbligazione);
  lbCorsoSecco_->setVisible(obbligazione);
  lbValoriManuali_->setText(obbligazione ? "C.so Secco + Rateo Man. €" : "Valore Manuale €");
  SS_lblQuoteAcquistate_->setText(obbligazione ? "Val. Nominale Acquistato" : "Quote Acquistate");
  SS_lblQuoteVendute_->setText(obbligazione ? "Val. Nominale Venduto" : "Quote Vendute");
  chkCedDiv0_->setVisible(obbligazione);
  chkCedDiv1_->setVisible(!obbligazione && corrente() != 0);
  // Cleared on every call, so a caller with a lock to show sets the box afterwards, as
  // `gridFondi_Click` does.
  chkBlocca_->setChecked(false);
  chkBlocca_->setVisible(obbligazione);
  cmdDatiAggiuntiviTLX_->setVisible(obbligazione);
}

// Loads the product chosen in the picker, or the one already current when navigation brought it. A
// portfolio is needed first. From there a repurchase agreement gets its own frame and returns
// early, any other product gets units, value, list and balance, and no product leaves the box
// empty.
void MovProd::cmdTrovaFondi_Click() {
  shell::ShellState& s = shell::state();
  if (codeBan_->text() == "0") {
    ui::msgBox("Selezionare prima un Portafoglio!", ui::vbExclamation);
    txtPortafoglio_->setFocus();
    return;
  }
  if (codice() > 0) {
    // Refreshes the shared data of this portfolio before its type of management is tested; "0" is
    // global management, under which product movements cannot be loaded.
    shell::intestazionePortafoglio(codeBan_->text());
    if (s.tipoGestionePortCorrente == "0") {
      messaggioGlobale();
      return;
    }
  }
  if (corrente() != engine::codProdPCT) fraAttendi_->show();
  if (s.flagNavigazione == 0) {
    QWidget* picker = forms::load("Fondi");
    if (!picker) {
      fraAttendi_->hide();
      return;
    }
    if (!txtFondo_->text().isEmpty()) {
      // The box shows the loaded product's description: the search looks among descriptions.
      if (corrente() != 0) {
        forms::call(picker, "cercaDescrizione", {txtFondo_->text()});
      } else {
        forms::setControlText(picker, "txtRicerca", txtFondo_->text());
        forms::call(picker, "SSC_Ricerca_Click");
      }
    }
    fraAttendi_->hide();
    // Names this window as the caller for as long as the picker is open.
    s.formChiamante = "MovProd";
    QPointer<MovProd> vista(this);
    forms::showModal("Fondi");
    if (!vista) return;
    s.formChiamante.clear();
  }
  // Asked again here because the picker may have changed the current product.
  if (corrente() == engine::codProdPCT) {
    canceda();
    forms::removeBorder(this, "txtFondo");
    txtFondo_->setText(shell::descrProdotto(engine::codProdPCT));
    fradati_->hide();
    fraPCT_->show();
    riempiScelta(true);
    mettiMovProdotto();
    calcolaSaldoProdotti();
    codmovi_->setText("0");
    modifi_->setText("Inserimento");
    fraPCT_->setTitle("Inserimento per - " + kPct);
    SS_Rendimenti_->show();
    fraAttendi_->hide();
    return;
  }
  fradati_->show();
  fraPCT_->hide();
  // A movement loaded earlier belongs to the product left behind. Going back to insertion keeps
  // its key from being used with the new product.
  if (text::val(codmovi_->text()) > 0) {
    codmovi_->setText("0");
    modifi_->setText("Inserimento");
    cmannu_Click();
  }
  db::processEventsAtPace();
  lbl_codProdotto_->setText(QString::number(corrente()));
  if (corrente() != 0) {
    // Must come before `calcValProd`, which takes the bond flag from the shared state.
    shell::tipoProdotto(corrente());
    cercaQuotePrecedenti();
    calcValProd(false);
    txtValoreDopoOp_->setText("0,00");
    // Adds "TUTTI" and resets the choice to "Ultimi", which the list read below then follows.
    riempiScelta(true);
    forms::removeBorder(this, "txtFondo");
    txtFondo_->setText(shell::descrProdotto(corrente()));
    fradati_->setTitle(captionProdotto("Inserimento per - "));
    mettiMovProdotto();
    calcolaSaldoProdotti();
    SS_Rendimenti_->show();
    shell::tipoProdotto(corrente());
    aspettoProdotto(s.flagRedditoFisso == 1);
  } else {
    ui::msgBox("Non hai selezionato nessun prodotto!", ui::vbCritical);
    txtFondo_->clear();
    txtFondo_->setFrame(true);
    riempiScelta(false);
  }
  fraAttendi_->hide();
  s.flagNavigazione = 0;
}

void MovProd::cmdValoriProdotti_Click() {
  if (txtFondo_->text().isEmpty() || corrente() == 0) {
    ui::msgBox("Prima selezionare un prodotto!", ui::vbExclamation);
    return;
  }
  products::mostraScheda(corrente(), txtFondo_->text(), false);
}

void MovProd::cmdDatiAggiuntiviTLX_Click() {
  shell::tipoProdotto(corrente());
  if (shell::state().flagRedditoFisso != 1) return;
  QWidget* w = forms::load("tlxDatiAggiuntivi");
  if (!w) return;
  w->setWindowTitle(shell::isinProdotto(corrente()) + " - \"" + txtFondo_->text() + "\"");
  // Code and date go in before `aggiornaDati` is called, and the window is shown last, once
  // filled.
  forms::setControlText(w, "txtCodProd", QString::number(corrente()));
  forms::setControlText(w, "lbDataTLX", text::toDisplay(dtpDataOperazione_->date()));
  forms::call(w, "aggiornaDati");
  forms::show("tlxDatiAggiuntivi");
}

void MovProd::Command2_Click() { showMinimized(); }
void MovProd::help_Click() { shell::apriHelp(); }

// ---- edit modes ---------------------------------------------------------------------------------

void MovProd::canceda() {
  pulisciCampi();
  // The balance beside "Saldo al" belongs to the portfolio, not to the entry: it is computed
  // again, never left at 0,00 after a save or a row picked.
  try {
    calcolaSaldoProdotti();
  } catch (const db::Error&) {
    saldoAZero();
  }
}

void MovProd::saldoAZero() {
  ssaldo2_->setText("0,00");
  forms::setTextColour(ssaldo2_, kVerdeScuro);
}

// Empties the entry without reading the database, so `SSC_Aggiorna_Click` can call it and query
// the balance separately. The product, the rows of the list and the charges are left alone, and so
// is the caption of the save button: a caller that changes the mode sets it itself.
void MovProd::pulisciCampi() {
  prezzoAutomatico_.clear();
  quoteAl_ = QDate();  // the units before are emptied below
  lbCont_->clear();
  dtpDataOperazione_->setDate(shell::oggi());
  importoe_->setText("0,00");
  importou_->setText("0,00");
  txtQuotePrimaOp_->setText("0,0000");
  txtValIniz_->setText("0,00");
  txtQuoteAcquistate_->setText("0,0000");
  txtQuoteVendute_->setText("0,0000");
  txtValoreDopoOp_->setText("0,00");
  txtQuoteDopoOp_->setText("0,0000");
  codmovi_->setText("0");
  chkCedDiv0_->setChecked(false);
  chkCedDiv1_->setChecked(false);
  txtKeyTestata_->clear();
  txtKeyElemento_->clear();
  lbValoreProdottoMan_->setText("0,00000");
  forms::setCaptionRed(SSC_Dettaglio_, false);
  lbRateoCedola_->setText("0,0000");
  for (QLineEdit* e : {txCorsoSeccoAutomatico_, txtRateoNettoAutomatico_, txtRateoCed_}) e->setText("0");
  chkShort_->setChecked(false);
}

// Starts a new entry for the same product. The date, the mode and the key are reset before
// `cmdCalcolaValProd_Click`, because that call picks its units from all three; called earlier, it
// would look up the movement just left.
void MovProd::cmannu_Click() {
  importoe_->setText("0,00");
  importou_->setText("0,00");
  for (QLineEdit* e : {txtQuoteAcquistate_, txtQuoteVendute_, txtQuoteDopoOp_}) e->setText("0,0000");
  dtpDataOperazione_->setDate(shell::oggi());
  modifi_->setText("Inserimento");
  const bool prodottoOrdinario = corrente() != 0 && corrente() != engine::codProdPCT;
  fradati_->setTitle(prodottoOrdinario ? captionProdotto("Inserimento per - ") : QString("Inserimento movimento"));
  txtValoreDopoOp_->setText("0,00");
  codmovi_->setText("0");
  cmdCalcolaValProd_Click();
  chkCedDiv0_->setChecked(false);
  chkCedDiv1_->setChecked(false);
  for (QLineEdit* e : {txtbolli_, txtimposte_, txtspese_, txtcommissioni_, txtCambio_, txtPrzUnitValuta_}) e->setText("0");
  txtC_->clear();
  // The detail dialogs go together with the charges they were opened for, so none stays open on
  // figures that are gone.
  forms::unload("MovProdDettaglio");
  forms::unload("MovProdDettaglioTLX");
  forms::setCaptionRed(SSC_Dettaglio_, false);
  lbValoreProdottoMan_->setText("0,00000");
}

// Unloads the product and goes back to the movements of the whole portfolio. Code and box are both
// emptied before the list and the balance are read: the balance follows the code, the list follows
// both. With an empty box it does nothing.
void MovProd::cmdPulisci_Click() {
  if (txtFondo_->text().isEmpty()) return;
  shell::ShellState& s = shell::state();
  eng().codProdCorrente = 0;
  s.flagNavigazione = 0;
  s.codProdScelto.clear();
  s.descrProdScelto.clear();
  modifi_->setText("Inserimento");
  fradati_->setTitle("Inserimento movimento");
  lbl_codProdotto_->setText("0");
  lblAvvisaValore_->clear();
  txtFondo_->clear();
  txtFondo_->setFrame(true);
  txtValoreProdotto_->setText("0,00000");
  canceda();
  SS_Rendimenti_->hide();
  pulisciPCT();
  fradati_->show();
  fraPCT_->hide();
  riempiScelta(false);
  mettiMovProdotto();
  calcolaSaldoProdotti();
  dtpDataOperazione_->setDate(shell::oggi());
  lbCont_->clear();
  lbPrezzoNetto_->setText("0,00000");
  aspettoProdotto(false);
  chkCedDiv0_->setChecked(false);
  chkCedDiv1_->setChecked(false);
  for (QLineEdit* e : {txtCorsoSeccoDett_, txtbolli_, txtimposte_, txtspese_, txtcommissioni_, txtCambio_,
                       txtPrzUnitValuta_})
    e->setText("0");
  txtC_->clear();
  fraOptStampa_->hide();
}

// Unloads the product, then the portfolio. `cmdPulisci_Click` returns at once when the product box
// is empty, so the entry is emptied again here, after the portfolio code has gone to "0" and the
// balance can no longer be that of the old portfolio.
void MovProd::cmdPulisci2_Click() {
  cmdPulisci_Click();
  shell::ShellState& s = shell::state();
  codeBan_->setText("0");
  s.codPortScelto.clear();
  s.titoloPortScelto.clear();
  s.codProdScelto.clear();
  s.descrProdScelto.clear();
  txtPortafoglio_->clear();
  txtPortafoglio_->setFrame(true);
  canceda();
  gridFondi_->fill({QStringList()});
  dtpDataOperazione_->setDate(shell::oggi());
  SS_Stampa_->setEnabled(false);
  dtpDataAL_->setDate(shell::oggi());
  dtap_->clear();
  dtpDataDA_->setDate(primoGennaio());
  modifi_->setEnabled(true);
  SS_Rendimenti_->hide();
  txtKeyTestata_->clear();
  txtKeyElemento_->clear();
  forms::unload("visualizzaAsset");
  azzeraTotali();
  forms::setCaptionRed(SSC_Dettaglio_, false);
  txtnumrig_->setText("0");
  fraOptStampa_->hide();
  cbFiltroDIVCED_->setCurrentIndex(0);
}

// ---- selecting, sorting and deleting -----------------------------------------------------------

void MovProd::gridFondi_Click() {
  const int r = gridFondi_->MouseRow();
  if (r < 1 || r >= gridFondi_->Rows()) return;
  // The texts are copied first because the branch for repurchase agreements reads the list again,
  // and the clicked row may then be gone.
  QStringList c;
  for (int k = 0; k < kNumColonneProdotti; ++k) c << gridFondi_->TextMatrix(r, k);
  // The single blank row of an empty list ends here.
  if (text::trim(c[kColData]).isEmpty()) return;
  gridFondi_->setRow(r);
  canceda();
  SS_Rendimenti_->show();
  gridFondi_->setRedraw(false);
  // A key other than "0" marks a repurchase agreement, edited in its own frame.
  if (c[kColKeyPCT] != "0") {
    canceda();
    eng().codProdCorrente = static_cast<qint64>(text::val(c[kColCodProd]));
    txtFondo_->setText(kPct);
    forms::removeBorder(this, "txtFondo");
    SSC_modifi_->setText("Modifica");
    // `caricaPCT` reads the key from this box, and a later change or deletion uses it too.
    txtCodPCT_->setText(c[kColKeyPCT]);
    fraPCT_->setTitle("Variazione per - " + kPct);
    caricaPCT();
    fradati_->hide();
    fraPCT_->show();
    // With the current product and the box already set, the list narrows to the repurchase
    // agreements.
    mettiMovProdotto();
    calcolaSaldoProdotti();
    codmovi_->setText("0");
    modifi_->setText("Inserimento");
    gridFondi_->setRedraw(true);
    return;
  }
  modifi_->setText("Modifica");
  cmannu_->setEnabled(true);
  txtFondo_->setText(c[kColDenominazione]);
  txtValoreDopoOp_->setText(c[kColValoreDopo]);
  // Needed by `cmdCalcolaValProd_Click` and `Carica` below, which find the movement by this key.
  codmovi_->setText(c[kColKeyMov]);
  eng().codProdCorrente = static_cast<qint64>(text::val(c[kColCodProd]));
  lbl_codProdotto_->setText(QString::number(corrente()));
  txtC_->setText(c[kColStato]);
  fradati_->setTitle(captionProdotto("Variazione per - "));
  txtQuoteDopoOp_->setText(c[kColQuoteDopo]);
  forms::removeBorder(this, "txtFondo");
  // Brings the bond flag up to date for the value calculation that follows.
  shell::tipoProdotto(corrente());
  cmdCalcolaValProd_Click();
  Carica();
  // The sign tells the side: 50 fills the units bought, -30 shows as "30,0000" sold, and 0 goes to
  // the sold box.
  const double quote = text::parseNumber(c[kColQuote]);
  (quote > 0 ? txtQuoteAcquistate_ : txtQuoteVendute_)->setText(text::formatUnits(std::fabs(quote)));
  // 1 is the coupon box, 2 the DIV/COM box, and any other value leaves both clear.
  const int cedDiv = static_cast<int>(text::val(c[kColCedDiv]));
  chkCedDiv0_->setChecked(cedDiv == 1);
  chkCedDiv1_->setChecked(cedDiv == 2);
  chkBlocca_->setChecked(c[kColBlocco] == "B");
  txtbolli_->setText(c[kColBolli]);
  txtspese_->setText(c[kColSpese]);
  txtcommissioni_->setText(c[kColComm]);
  txtimposte_->setText(c[kColImposte]);
  txtCambio_->setText(c[kColCambio]);
  txtRateoCed_->setText(c[kColRateo]);
  chkShort_->setChecked(c[kColCodShort] == "1");
  bool oneri = false;
  for (int k : {kColBolli, kColSpese, kColComm, kColImposte}) oneri = oneri || text::parseNumber(c[k]) != 0;
  // Only switched on here; `canceda` has already switched it off for the row before.
  if (oneri) forms::setCaptionRed(SSC_Dettaglio_, true);
  riempiScelta(true);
  if (perNumero()) {
    for (QWidget* w : std::initializer_list<QWidget*>{lbda_, dtpDataDA_, dtpDataA_, lba_, cmdPulisciData_}) w->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{cbScelta_, numero_, dtpDataAL_, lbnu_, SSP_cambia_}) w->show();
  }
  // The bond window was filled for whatever was loaded before this click.
  forms::unload("tlxDatiAggiuntivi");
  shell::tipoProdotto(corrente());
  aspettoProdotto(shell::state().flagRedditoFisso == 1);
  // Set again because `aspettoProdotto` has just cleared it.
  chkBlocca_->setChecked(c[kColBlocco] == "B");
  gridFondi_->setRedraw(true);
}

// Completes the entry from the stored movement, found by the key in `codmovi`, and keeps a copy of
// it in `caricato_`. If the movement is no longer stored, the entry is left as it is.
void MovProd::Carica() {
  try {
    const auto r = db::Connection("cnDbBrixo").first("SELECT * FROM ProdottiMovimenti WHERE key = ?",
                                                     {static_cast<qint64>(text::val(codmovi_->text()))});
    if (!r) return;
    caricato_ = leggiMovimentoProdotto(r->integer("key"));
    dtpDataOperazione_->setDate(text::fromIso(r->text("datope")));
    codmovi_->setText(QString::number(r->integer("key")));
    // Purchases are stored as positive amounts and sales as negative ones: 500 fills the purchase
    // box, -500 shows as "500,00" in the sale box.
    const double importo = r->number("importo");
    if (importo > 0) {
      importoe_->setText(text::formatMoney(importo));
      importou_->setText(text::formatMoney(numero(importou_)));
    } else {
      importou_->setText(text::formatMoney(std::fabs(importo)));
      importoe_->setText(text::formatMoney(numero(importoe_)));
    }
    const QString manuale = text::formatNumber(r->number("valUnit"), "#,##0.00000");
    lbValoreProdottoMan_->setText(manuale);
    lbValoreProdottoMan_->setProperty("Tag", manuale);
    const auto pers = db::Connection("cnDbBrixo").first(
        "SELECT valore FROM ValoriProdPers WHERE key = ? AND data = ? ORDER BY data DESC",
        {corrente(), text::toIso(dtpDataOperazione_->date())});
    txtCorsoSeccoDett_->setText(pers ? text::numberToText(pers->number("valore")) : lbPrezzoNetto_->text());
    // Repeated now that the box holds the movement's own date. The earlier call in
    // `gridFondi_Click` ran on today's date, left there by `canceda`.
    cercaQuotePrecedentiMovimento(static_cast<qint64>(text::val(codmovi_->text())));
    calcValProd(false);
  } catch (const db::Error& e) {
    ui::msgBox(db::insertErrorText(e));
  }
}

void MovProd::gridFondi_DblClick() {
  const int r = gridFondi_->MouseRow();
  const int col = gridFondi_->MouseCol();
  // Lets the heading through, unlike the single click, and leaves out the blank row of an empty
  // list.
  if (r < 0 || r >= gridFondi_->Rows() || text::trim(gridFondi_->TextMatrix(r, kColData)).isEmpty()) return;
  if (r == 0) {
    if (col == kColData) {
      // Numeric on the day number, ties by key: the second key first, then the first (a stable sort).
      const bool discendente = gridFondi_->property("Tag").toString() == "23";
      gridFondi_->setRedraw(false);
      // Keys 7, 9 and 3 on days 45382, 45292 and 45382 come out as 3, 7, 9 after the first
      // ascending sort and as 9, 3, 7 after the second. Swapping the two calls would order the
      // list by key.
      gridFondi_->Sort(kColKeyOrd, !discendente, true);
      gridFondi_->Sort(kColDataOrd, !discendente, true);
      gridFondi_->setProperty("Tag", discendente ? "0" : "23");
      // The sort moves the rows with their old numbers, so the first column is counted again from
      // 1.
      numeraRighe();
      gridFondi_->setRedraw(true);
    } else {
      // A double click on any other heading does not sort; it starts a new entry.
      resetDopoCancellazione();
    }
    return;
  }
  const qint64 keyMov = static_cast<qint64>(text::val(gridFondi_->TextMatrix(r, kColKeyMov)));
  if (keyMov == 0) return;
  // The question names the stored movement; one gone since the list was read has nothing to ask.
  const QString descrizione = engine::descrizioneMovimento(keyMov);
  if (descrizione.isEmpty()) {
    ui::msgBox("Non esiste il movimento da cancellare ");
    return;
  }
  // No is the default button, so a stray Enter deletes nothing.
  if (ui::msgBox("Sei sicuro di voler cancellare il movimento in data " + descrizione,
                 ui::vbYesNo | ui::vbDefaultButton2) == ui::vbNo)
    return;
  if (static_cast<qint64>(text::val(gridFondi_->TextMatrix(r, kColCodProd))) == engine::codProdPCT) {
    // Empties the frame but not the key in `txtCodPCT_`, which `cancellaPCT` still needs just
    // below.
    pulisciPCT();
    canceda();
    cancellaPCT();
    mettiMovProdotto();
    calcolaSaldoProdotti();
    return;
  }
  // A "C" in the state column tells the deletion that the movement is a coupon.
  const bool cedola = gridFondi_->TextMatrix(r, kColStato) == "C";
  EsitoCancellazione esito;
  try {
    esito = cancellaMovimentoProdotto(static_cast<qint64>(text::val(codmovi_->text())), codice(), corrente(),
                                      chkShort_->isChecked(), cedola);
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  if (esito == EsitoCancellazione::Mancante) {
    ui::msgBox("Non esiste il movimento da cancellare ");
    return;
  }
  // A refusal has shown the engine's warning: nothing was deleted and the movement stays loaded.
  if (esito == EsitoCancellazione::Rifiutata) return;
  ui::msgBox("Eseguita cancellazione");
  codmovi_->clear();
  // Clears the entry before the list and the balance are read again. It also puts `codmovi` back
  // to "0", so the key just deleted cannot be used a second time.
  canceda();
  modifi_->setText("Inserimento");
  fradati_->setTitle(corrente() != 0 ? captionProdotto("Inserimento per - ") : QString("Inserimento movimento"));
  mettiMovProdotto();
  calcolaSaldoProdotti();
  resetDopoCancellazione();
}

// Returns the entry to a blank insertion for the current product, charges included. It serves both
// after a deletion and on a double click on a heading other than the date, so it must not assume
// that something was deleted.
void MovProd::resetDopoCancellazione() {
  calcValProd(true);
  for (QLineEdit* e : {txtbolli_, txtimposte_, txtspese_, txtcommissioni_, txtCorsoSeccoDett_}) e->setText("0");
  forms::unload("MovProdDettaglio");
  forms::unload("MovProdDettaglioTLX");
  forms::setCaptionRed(SSC_Dettaglio_, false);
  cmannu_Click();
}

void MovProd::numeraRighe() {
  for (int r = 1; r < gridFondi_->Rows(); ++r) gridFondi_->setTextMatrix(r, kColNr, QString::number(r));
}

// ---- repurchase agreements -----------------------------------------------------------------------

void MovProd::pulisciPCT() {
  dptDataAcq_->setDate(shell::oggi());
  // One month ahead as a starting point; from 31/01/2024 it falls on 29/02/2024, the last day of
  // the shorter month.
  dtpDataRimborso_->setDate(shell::oggi().addMonths(1));
  txtImportoAcq_->setText("0,00");
  txtImportoRimborso_->setText("0,00");
  lbRendimento_->setText("0,00");
  txtDescrizione_->clear();
  fraPCT_->setTitle("Inserimento per - " + kPct);
  // This caption decides between insertion and change in `SSC_modifi_Click`, so it goes back
  // together with the loaded copy.
  SSC_modifi_->setText("Inserimento");
  pctCaricato_.reset();
}

void MovProd::SSC_Pulisci_Click() { pulisciPCT(); }

void MovProd::caricaPCT() {
  pctCaricato_.reset();  // a read that fails leaves no other agreement's copy behind
  const auto d = leggiPCT(static_cast<qint64>(text::val(txtCodPCT_->text())));
  // Kept even when nothing was found: the empty copy makes `modificaPCT` refuse the change.
  pctCaricato_ = d;
  if (!d) {
    ui::msgBox("Nessun record trovato!", ui::vbExclamation);
    return;
  }
  txtDescrizione_->setText(d->descr);
  dptDataAcq_->setDate(d->dataAcq);
  txtImportoAcq_->setText(text::formatMoney(d->importoAcq));
  dtpDataRimborso_->setDate(d->dataRimborso);
  txtImportoRimborso_->setText(text::formatMoney(d->importoRimborso));
  lbRendimento_->setText(text::formatMoney(d->rendimento));
}

void MovProd::calcolaRendimentoPCT() {
  // While either amount is null there is no yield to compute, and the label keeps its text.
  if (importoNulloPCT(txtImportoAcq_->text()) || importoNulloPCT(txtImportoRimborso_->text())) return;
  lbRendimento_->setText(text::formatMoney(rendimentoPCT(numero(txtImportoAcq_), numero(txtImportoRimborso_),
                                                         dptDataAcq_->date(), dtpDataRimborso_->date())));
}

void MovProd::SSC_modifi_Click() {
  // The checks go from refusals to a question: a repayment before the purchase or a null amount
  // stops the save, a missing description only asks. Equal dates pass. The frame is emptied and
  // the list read again only when the save returns true, so after a database error the typed
  // figures are still there.
  if (dtpDataRimborso_->date() < dptDataAcq_->date()) {
    ui::msgBox("La data di rimborso è minore di quella di Acquisto!\r\nInserimento non possibile", ui::vbExclamation);
    return;
  }
  if (importoNulloPCT(txtImportoAcq_->text()) || importoNulloPCT(txtImportoRimborso_->text())) {
    ui::msgBox("Controllare gli importi!\r\nInserimento non possibile", ui::vbExclamation);
    return;
  }
  if (text::trim(txtDescrizione_->text()).isEmpty() &&
      ui::msgBox("Nessuna descrizione inserita!\r\nMemorizzare comunque?", ui::vbYesNo | ui::vbDefaultButton2) ==
          ui::vbNo)
    return;
  if (!(SSC_modifi_->text() == "Modifica" ? modificaPCT() : inserisciPCT())) return;
  pulisciPCT();
  mettiMovProdotto();
  calcolaSaldoProdotti();
}

namespace {
// Collects the frame as shown. The yield is read from its label and not computed here, so it is
// stored with the decimals displayed there.
DatiPCT datiPCT(qint64 codPort, const QLineEdit* descr, const QDateEdit* acq, const QLineEdit* importoAcq,
                const QDateEdit* rimb, const QLineEdit* importoRimb, const QLabel* rendimento) {
  DatiPCT d;
  d.codPort = codPort;
  d.descr = descr->text();
  d.dataAcq = acq->date();
  d.importoAcq = numero(importoAcq);
  d.dataRimborso = rimb->date();
  d.importoRimborso = numero(importoRimb);
  d.rendimento = text::parseNumber(rendimento->text());
  return d;
}
}  // namespace

bool MovProd::inserisciPCT() {
  try {
    movements::inserisciPCT(datiPCT(codice(), txtDescrizione_, dptDataAcq_, txtImportoAcq_, dtpDataRimborso_,
                                    txtImportoRimborso_, lbRendimento_));
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    // Keeps the frame filled, so the user can try again.
    return false;
  }
  ui::msgBox("Inserimento PcT completato", ui::vbInformation);
  return true;
}

bool MovProd::modificaPCT() {
  // Without the agreement as loaded the frame may hold another one's figures, or none: the change
  // could neither be checked against the stored row nor trusted.
  if (!pctCaricato_) {
    ui::msgBox(kPCTNonCaricato, ui::vbExclamation);
    return false;
  }
  EsitoModificaPCT esito = EsitoModificaPCT::Mancante;
  try {
    esito = movements::modificaPCT(static_cast<qint64>(text::val(txtCodPCT_->text())),
                                   datiPCT(codice(), txtDescrizione_, dptDataAcq_, txtImportoAcq_, dtpDataRimborso_,
                                           txtImportoRimborso_, lbRendimento_),
                                   *pctCaricato_);
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    return false;
  }
  // A missing agreement counts as done, so the frame is emptied and the list read again. One
  // changed elsewhere returns false: the typed figures stay on screen and nothing is reloaded.
  switch (esito) {
    case EsitoModificaPCT::Modificata: ui::msgBox("Modifica PcT completata", ui::vbInformation); return true;
    case EsitoModificaPCT::Mancante: ui::msgBox("Nessun record trovato!", ui::vbExclamation); return true;
    case EsitoModificaPCT::CambiatoAltrove: ui::msgBox(kPCTCambiatoAltrove, ui::vbExclamation); return false;
  }
  return false;
}

// A failure is only shown; the caller goes on to read the list again, which then shows what is
// really stored.
void MovProd::cancellaPCT() {
  try {
    movements::cancellaPCT(static_cast<qint64>(text::val(txtCodPCT_->text())), codice());
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
  }
}

// ---- the three buttons beside the list ---------------------------------------------------------

void MovProd::SS_Rendimenti_Click() {
  shell::ShellState& s = shell::state();
  eng().numIntervalli = 0;
  // A return needs a current product and a portfolio that is not under global management.
  if (text::val(s.tipoGestionePortCorrente) == 0 || corrente() == 0) return;
  if (!engine::esisteMovimento(codice(), corrente(), QString())) {
    ui::msgBox("Non esistono movimenti per questo prodotto", ui::vbInformation);
    return;
  }
  s.formChiamante = "MovProd";
  // The product goes both into the shared state and into the fields of the window opened below,
  // whose titles also use its description.
  s.codProdScelto = QString::number(corrente());
  s.descrProdScelto = txtFondo_->text();
  QWidget* r = forms::load("Rendieffe");
  if (!r) return;
  forms::setControlText(r, "fraTitolo", "Portafoglio : " + txtPortafoglio_->text() + " ap. il " + s.valoreRitorno);
  forms::setControlText(r, "dtpDataElaborazione", text::toDisplay(shell::oggi()));
  forms::setControlText(r, "fradati", "Inserimento valore prodotto: " + s.descrProdScelto);
  forms::setControlText(r, "codporta", s.codPortScelto);
  forms::setControlText(r, "codprod", s.codProdScelto);
  r->setWindowTitle(forms::caption(forms::kNoveSpazi, "Determinazione Rendimento \"" + s.descrProdScelto + "\""));
  forms::call(r, "predisponiForm");
  forms::show("Rendieffe");
  // The entry goes back to a blank insertion for the same product once the return window is open.
  cmannu_Click();
}

void MovProd::SSC_MovSosp_Click() {
  // The portfolio's data are refreshed before its type of management is tested. Without a
  // portfolio the window of suspended movements is still opened.
  if (codice() > 0) {
    shell::intestazionePortafoglio(codeBan_->text());
    if (shell::state().tipoGestionePortCorrente == "0") return;
  }
  // The caller's name changes only when the window did open.
  if (forms::show("MovSosp")) shell::state().formChiamante = "MovSosp";
}

void MovProd::SSC_VediAsset_Click() {
  if (codeBan_->text() == "0") {
    ui::msgBox("Selezionare prima un Portafoglio!", ui::vbExclamation);
    txtPortafoglio_->setFocus();
    return;
  }
  if (shell::state().tipoGestionePortCorrente == "0") return;
  // A window already open is brought back as it stands, not filled again; `cmdPulisci2_Click`
  // unloads it when the portfolio is cleared.
  if (QWidget* v = forms::loaded("visualizzaAsset"); v && v->isVisible()) {
    v->showNormal();
    return;
  }
  QWidget* v = forms::load("visualizzaAsset");
  if (!v) return;
  forms::setControlText(v, "codporta", codeBan_->text());
  forms::call(v, "mettiTestata");
  v->setWindowTitle("Proposte di Asset Allocation per: \"" + txtPortafoglio_->text() + "\"");
  forms::show("visualizzaAsset");
}

// ---- events ---------------------------------------------------------------------------------------

bool MovProd::eventFilter(QObject* watched, QEvent* e) {
  // The press is looked at here and still passed on, so the list handles its own click.
  if (e->type() == QEvent::MouseButtonPress && watched == gridFondi_->viewport())
    vaiA(static_cast<QMouseEvent*>(e));
  if (e->type() == QEvent::KeyPress && (watched == txtPortafoglio_ || watched == txtFondo_)) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Delete) return true;
    // For the product, either the hidden label or the shared code is enough to count as loaded.
    const bool caricato = watched == txtPortafoglio_
                              ? codeBan_->text() != "0"
                              : lbl_codProdotto_->text() != "0" || corrente() != 0;
    // Keys that carry text are swallowed while something is loaded, so the name cannot drift from
    // its code; the P button is the way to clear it. Arrow keys carry no text and pass.
    if (caricato && !k->text().isEmpty()) return true;
  }
  return QWidget::eventFilter(watched, e);
}

void MovProd::mousePressEvent(QMouseEvent* e) {
  vaiA(e);
  QWidget::mousePressEvent(e);
}

// The "Vai a" popup, on a right click while a portfolio is loaded.
void MovProd::vaiA(QMouseEvent* e) {
  if (e->button() != Qt::RightButton || codeBan_->text() == "0") return;
  QWidget* popup = forms::load("scepop");
  if (!popup) return;
  popup->setProperty("Tag", "4");
  forms::setControlText(popup, "numero", codeBan_->text());
  forms::show("scepop");
}

void MovProd::closeEvent(QCloseEvent* e) {
  Resizer.reset();
  // Unloading waits for the event loop to come back, after this handler has finished. The callback
  // captures nothing, so it still works if the window is gone by then.
  QTimer::singleShot(0, [] {
    forms::unload("scepop");
    forms::unload("visualizzaAsset");
    forms::unload("tlxDatiAggiuntivi");
  });
  e->accept();
}

}  // namespace movements
