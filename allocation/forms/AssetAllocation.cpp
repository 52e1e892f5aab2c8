/*
 * Drives the window where proposals for a portfolio are searched, entered, checked, stored,
 * printed and deleted. costruisci creates the widgets and collegaEventi wires them; then a click
 * in the list fills the header boxes and elementi_, the entry boxes add or rewrite one element,
 * and salva stores the whole after a verification in the AssetNuovaComp window. elementi_ is the
 * master of the element grid, which mostraElementi redraws from it. modi_ decides which buttons
 * are enabled, and controlloFallito_ tells the menu whether the user may leave. Notes, portfolio
 * data and picks from other windows travel through shared state.
 */
#include "allocation/forms/AssetAllocation.h"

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
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "allocation/ListaProposte.h"
#include "allocation/StampaAsset.h"
#include "allocation/State.h"
#include "allocation/ValoreUnitario.h"
#include "allocation/forms/AssetNuovaComp.h"
#include "allocation/forms/Comune.h"
#include "allocation/forms/PannelloTitolari.h"
#include "engine/State.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/db/Db.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "portfolios/Navigazione.h"
#include "shell/ClsResize.h"
#include "shell/Intestazione.h"
#include "shell/Lookups.h"
#include "shell/MenuNavigazione.h"
#include "shell/Oggi.h"
#include "shell/Preview.h"
#include "shell/State.h"

namespace allocation {
namespace {

QColor coloreSegno(double v) { return v >= 0 ? kVerdeScuro : kRosso; }

QString tra(const QString& s) { return "\"" + s + "\""; }

}  // namespace

// The order matters: the widgets must exist before their events are wired, and the combos need
// their entries before azzeraMaschera, which selects one of them through pulisciElemento. No list
// is read at opening; it appears after a portfolio is chosen or a search is started.
AssetAllocation::AssetAllocation(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("AssetAllocation");
  setWindowTitle("Asset Allocation");
  costruisci();
  collegaEventi();

  // Load
  resize(1250, 820);
  if (shell::state().schermoPiccolo == 0) {
    Resizer = std::make_unique<shell::ClsResize>();
    Resizer->setSourceForm(this);
    Resizer->SizeFormToScreen(100, true);
  }
  // Positions carry meaning: entry 0 is a purchase and entry 1 a sale, tested by index in
  // SSC_AggGriglia_Click and cbTipoValori_Click.
  cbTipoValori_->addItems({"Acquisti", "Vendite"});
  // The entries follow ModoElemento (0 Euro, 1 Quote, 2 EuroQuote): the index is cast to it and
  // kept as flagAcqVend, so they cannot be reordered on their own.
  cbQuoteEuro_->addItems({"per Euro", "per Quote", "Euro+Quote"});
  cbTipoValori_->setCurrentIndex(1);
  cbQuoteEuro_->setCurrentIndex(1);
  numero_->setText("30");
  const qint64 cod = codicePortafoglio();
  dtpDataDA_->setDate(cod != 0 ? text::parseDate(shell::dataAperturaPortafoglio(cod))
                               : QDate(shell::oggi().year(), 1, 1));
  dtpDataA_->setDate(shell::oggi());
  txtNumProg_->setText("0");
  txtRigaTestata_->setText("0");
  impostaGrigliaProposte();
  impostaGrigliaElementi();
  cbtipoAsset_->addItems({"TUTTI", "Eseguiti", "Non Eseguiti"});
  cbtipoAsset_->setCurrentIndex(0);
  controlloFallito_ = 0;
  chkEseguito_->setChecked(false);
  sele1_->setChecked(true);
  sele_Click(1);
  azzeraMaschera();
  fraAttendi_->hide();
  forms::setTextColour(lbTotAcquisti_, kVerdeScuro);
  forms::setTextColour(lbTotVendite_, kRosso);

  forms::onShown(this, [this] { Form_Activate(); });
}

AssetAllocation::~AssetAllocation() = default;

// Builds the window from top to bottom: portfolio line, search conditions with the list, work area
// with the totals, holders panel, wait band. The object names are more than labels: collegaEventi
// finds several buttons with findChild, so a name changed only here leaves that lookup with a null
// pointer.
void AssetAllocation::costruisci() {
  auto* colonna = new QVBoxLayout(this);
  menu_ = shell::MenuNavigazione::applica(this, "AssetAllocation");
  // A guarded entry leaves only when no element is being modified and a pending header change
  // was saved or given up.
  menu_->setControlloUscita([this] {
    controllaModificheInCorso();
    return controlloFallito_ == 0;
  });

  // Portfolio line
  auto* testa = new QHBoxLayout;
  testa->addWidget(forms::make<QLabel>(this, "SSPanel20", "Portafoglio"));
  txtPortafoglio_ = forms::make<QLineEdit>(this, "txtPortafoglio");
  txtPortafoglio_->setMinimumWidth(320);
  testa->addWidget(txtPortafoglio_);
  // Hidden box with the code of the portfolio; "0" means none. codicePortafoglio reads it anew on
  // each call, so writing this text is what switches the portfolio for checks, list and save.
  codporta_ = forms::make<QLineEdit>(this, "codporta", "0");
  codporta_->hide();
  auto piccolo = [this](const char* nome, const char* testo, const char* suggerimento) {
    auto* b = forms::make<QPushButton>(this, nome, testo);
    b->setToolTip(suggerimento);
    b->setFixedWidth(32);
    return b;
  };
  testa->addWidget(piccolo("Command5", "R", "Ricerca"));
  testa->addWidget(piccolo("cmdPulisci", "P", "Pulisci il criterio di ricerca"));
  lblInfoConsu_ = forms::make<QLabel>(this, "lblInfoConsu");
  testa->addWidget(lblInfoConsu_, 1);
  auto* cmdInfoAgg = forms::make<QPushButton>(this, "cmdInfoAgg", "Nominativi");
  cmdInfoAgg->setToolTip("Mostra l'elenco dei nominativi collegati al Portafoglio selezionato");
  testa->addWidget(cmdInfoAgg);
  testa->addWidget(piccolo("Command2", "-", ""));
  colonna->addLayout(testa);

  // Search conditions and the list of proposals
  auto* centro = new QHBoxLayout;
  auto* Frame3 = forms::make<QGroupBox>(this, "Frame3", "Condizioni di ricerca");
  auto* cond = new QVBoxLayout(Frame3);
  cbtipoAsset_ = forms::make<QComboBox>(Frame3, "cbtipoAsset");
  cond->addWidget(cbtipoAsset_);
  const forms::SelezioneUltimiData selezione = forms::makeSelezioneUltimiData(Frame3, "Da", "A", forms::Cifre::Intere);
  auto* Frame2 = selezione.frame;
  sele1_ = selezione.sele1;
  sele2_ = selezione.sele2;
  lbnu_ = selezione.lbnu;
  numero_ = selezione.numero;
  lbda_ = selezione.lbda;
  lba_ = selezione.lba;
  dtpDataDA_ = selezione.dtpDataDA;
  dtpDataA_ = selezione.dtpDataA;
  cond->addWidget(Frame2);
  lbRicDesc_ = forms::make<QLabel>(Frame3, "lbRicDesc", "Stringa descr. (min. 3 caratteri)");
  cond->addWidget(lbRicDesc_);
  auto* ricerca = new QHBoxLayout;
  txtRicercaDescrizione_ = forms::make<QLineEdit>(Frame3, "txtRicercaDescrizione");
  ricerca->addWidget(txtRicercaDescrizione_);
  cmdPulisciStringa_ = forms::make<QPushButton>(Frame3, "cmdPulisciStringa", "P");
  cmdPulisciStringa_->setToolTip("Pulisci il criterio per la ricerca");
  cmdPulisciStringa_->setFixedWidth(32);
  ricerca->addWidget(cmdPulisciStringa_);
  cond->addLayout(ricerca);
  auto* SSC_Ricerca = forms::make<QPushButton>(Frame3, "SSC_Ricerca", "Avvia Ricerca");
  SSC_Ricerca->setToolTip("Avvia ricerca Asset in archivio");
  cond->addWidget(SSC_Ricerca);
  cond->addStretch(1);
  centro->addWidget(Frame3);

  Frame1_ = forms::make<QGroupBox>(this, "Frame1");
  QGroupBox* Frame1 = Frame1_;
  auto* lista = new QVBoxLayout(Frame1);
  flxTestata_ = forms::make<grid::FlexGrid>(Frame1, "flxTestata");
  lista->addWidget(flxTestata_, 1);
  auto* sotto = new QHBoxLayout;
  lblContAsset_ = forms::makeProgressLabel(Frame1, "lblContAsset", "Proposte trovate 000000");
  sotto->addWidget(lblContAsset_->parentWidget(), 1);
  SSC_Stampa_ = forms::make<QPushButton>(Frame1, "SSC_Stampa", "Stampa");
  SSC_Stampa_->setToolTip("Componi i prodotti");
  sotto->addWidget(SSC_Stampa_);
  lista->addLayout(sotto);
  txtKeyTestata_ = forms::make<QLineEdit>(Frame1, "txtKeyTestata");
  txtRigaTestata_ = forms::make<QLineEdit>(Frame1, "txtRigaTestata");
  txtKeyTestata_->hide();
  txtRigaTestata_->hide();
  centro->addWidget(Frame1, 1);
  colonna->addLayout(centro, 1);

  // Work area: the header of the proposal, then its elements
  auto* Frame4 = forms::make<QGroupBox>(this, "Frame4");
  auto* lavoro = new QVBoxLayout(Frame4);
  fraInseriModifica_ = forms::make<QGroupBox>(Frame4, "fraInseriModifica", "Inserimento Proposta");
  auto* th = new QGridLayout(fraInseriModifica_);
  th->addWidget(new QLabel("Data Proposta", fraInseriModifica_), 0, 0);
  dtpDataProposta_ = forms::makeDateBox(fraInseriModifica_, "dtpDataProposta");
  th->addWidget(dtpDataProposta_, 0, 1);
  th->addWidget(new QLabel("Descrizione", fraInseriModifica_), 0, 2);
  txtDescrizione_ = forms::make<QLineEdit>(fraInseriModifica_, "txtDescrizione");
  txtDescrizione_->setMaxLength(255);
  th->addWidget(txtDescrizione_, 0, 3, 1, 3);
  th->addWidget(new QLabel("Data Acc.", fraInseriModifica_), 1, 0);
  txtDataAccettazione_ = forms::make<QLineEdit>(fraInseriModifica_, "txtDataAccettazione");
  txtDataAccettazione_->setMaximumWidth(100);
  th->addWidget(txtDataAccettazione_, 1, 1);
  th->addWidget(new QLabel("Liquidità", fraInseriModifica_), 1, 2);
  txtLiquidita_ = forms::make<QLineEdit>(fraInseriModifica_, "txtLiquidita");
  txtLiquidita_->setReadOnly(true);
  txtLiquidita_->setMaximumWidth(120);
  th->addWidget(txtLiquidita_, 1, 3);
  auto* Frame19 = forms::make<QGroupBox>(fraInseriModifica_, "Frame19", "Data Esec.");
  auto* esec = new QHBoxLayout(Frame19);
  chkEseguito_ = forms::make<QCheckBox>(Frame19, "chkEseguito", "Sì");
  txtDataEsecuzione_ = forms::make<QLineEdit>(Frame19, "txtDataEsecuzione");
  txtDataEsecuzione_->setMaximumWidth(100);
  esec->addWidget(chkEseguito_);
  esec->addWidget(txtDataEsecuzione_);
  th->addWidget(Frame19, 1, 4, 1, 2);
  auto* bottoniTestata = new QHBoxLayout;
  SSC_Memorizza_ = forms::make<QPushButton>(fraInseriModifica_, "SSC_Memorizza", "Inserimento");
  SSC_Memorizza_->setToolTip("Accetta i dati nuovi o modificati");
  auto* SSC_Pulisci = forms::make<QPushButton>(fraInseriModifica_, "SSC_Pulisci", "Pulisci");
  SSC_Pulisci->setToolTip("Pulisci i dati nelle caselle di Insderimento/Modifica Dati Testata");
  SSC_CopiaAsset_ = forms::make<QPushButton>(fraInseriModifica_, "SSC_CopiaAsset", "Copia Asset");
  SSC_CopiaAsset_->setToolTip("Accetta i dati nuovi o modificati");
  auto* cmdNoteTestata = forms::make<QPushButton>(fraInseriModifica_, "cmdNoteTestata", "Nota");
  cmdNoteTestata->setToolTip("Inserisci note della Testata dell'Asset");
  for (QPushButton* b : {SSC_Memorizza_, SSC_Pulisci, SSC_CopiaAsset_, cmdNoteTestata}) bottoniTestata->addWidget(b);
  bottoniTestata->addStretch(1);
  th->addLayout(bottoniTestata, 2, 0, 1, 6);
  lavoro->addWidget(fraInseriModifica_);

  fraElementi_ = forms::make<QGroupBox>(Frame4, "fraElementi", "Inserimento Prodotto");
  auto* el = new QGridLayout(fraElementi_);
  el->addWidget(new QLabel("Prodotto", fraElementi_), 0, 0);
  txtFondo_ = forms::make<QLineEdit>(fraElementi_, "txtFondo");
  el->addWidget(txtFondo_, 0, 1, 1, 3);
  auto* cmdTrovaFondi = forms::make<QPushButton>(fraElementi_, "cmdTrovaFondi", "R");
  cmdTrovaFondi->setToolTip("Avvia Ricerca");
  cmdTrovaFondi->setFixedWidth(32);
  el->addWidget(cmdTrovaFondi, 0, 4);
  auto* cmdComposizione = forms::make<QPushButton>(fraElementi_, "cmdComposizione", "C");
  cmdComposizione->setToolTip("Ricerca Composizione del Portafoglio");
  cmdComposizione->setFixedWidth(32);
  el->addWidget(cmdComposizione, 0, 5);
  txtcodProd_ = forms::make<QLineEdit>(fraElementi_, "txtcodProd", "0");
  txtNumProg_ = forms::make<QLineEdit>(fraElementi_, "txtNumProg", "0");
  txtcodProd_->hide();
  txtNumProg_->hide();
  cbTipoValori_ = forms::make<QComboBox>(fraElementi_, "cbTipoValori");
  cbQuoteEuro_ = forms::make<QComboBox>(fraElementi_, "cbQuoteEuro");
  el->addWidget(cbTipoValori_, 1, 0);
  el->addWidget(cbQuoteEuro_, 1, 1);
  el->addWidget(new QLabel("Quote", fraElementi_), 1, 2);
  txtQuote_ = forms::makeNumberBox(fraElementi_, "txtQuote", forms::Cifre::Decimali);
  el->addWidget(txtQuote_, 1, 3);
  el->addWidget(new QLabel("Importo", fraElementi_), 2, 2);
  txtImporto_ = forms::makeNumberBox(fraElementi_, "txtImporto", forms::Cifre::Decimali);
  el->addWidget(txtImporto_, 2, 3);
  for (QLineEdit* e : {txtQuote_, txtImporto_}) {
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(160);
  }
  auto* cmdNoteElemento = forms::make<QPushButton>(fraElementi_, "cmdNoteElemento", "Nota");
  cmdNoteElemento->setToolTip("Inserisci note della Testata dell'Asset");
  el->addWidget(cmdNoteElemento, 2, 0);
  auto* bottoniElementi = new QHBoxLayout;
  SSC_AggGriglia_ = forms::make<QPushButton>(fraElementi_, "SSC_AggGriglia", "Aggiungi in Griglia");
  SSC_AggGriglia_->setToolTip("Aggiunge/modifica in griglia il prodotto selezionato");
  SSC_ListaRin_ = forms::make<QPushButton>(fraElementi_, "SSC_ListaRin", "Lista/Rin.");
  SSC_PulisciElementi_ = forms::make<QPushButton>(fraElementi_, "SSC_PulisciElementi", "Pulisci");
  SSC_PulisciElementi_->setToolTip("Pulisce tutte le righe di Inserimento/modifica prodotto");
  SSC_Verifica_ = forms::make<QPushButton>(fraElementi_, "SSC_Verifica", "Verifica Asset");
  for (QPushButton* b : {SSC_AggGriglia_, SSC_ListaRin_, SSC_PulisciElementi_, SSC_Verifica_}) bottoniElementi->addWidget(b);
  bottoniElementi->addStretch(1);
  el->addLayout(bottoniElementi, 3, 0, 1, 6);
  flxElementi_ = forms::make<grid::FlexGrid>(fraElementi_, "flxElementi");
  el->addWidget(flxElementi_, 4, 0, 1, 6);
  el->setRowStretch(4, 1);
  el->setColumnStretch(1, 1);
  lavoro->addWidget(fraElementi_, 1);

  auto* destra = new QVBoxLayout;
  auto* Frame5 = forms::make<QGroupBox>(this, "Frame5");
  auto* tot = new QGridLayout(Frame5);
  auto totale = [&](int r, const char* caption, const char* nome) {
    tot->addWidget(new QLabel(caption, Frame5), r, 0);
    auto* l = forms::make<QLabel>(Frame5, nome, text::formatMoney(0));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(130);
    tot->addWidget(l, r, 1);
    return l;
  };
  lbTotAcquisti_ = totale(0, "Totale Acquisti", "lbTotAcquisti");
  lbTotVendite_ = totale(1, "Totale Vendite", "lbTotVendite");
  lbTotLiquidita_ = totale(2, "Totale Liquidità", "lbTotLiquidita");
  destra->addWidget(Frame5);
  destra->addStretch(1);
  auto* basso = new QHBoxLayout;
  basso->addWidget(Frame4, 1);
  basso->addLayout(destra);
  colonna->addLayout(basso, 2);
  // The holders panel, hidden until "Nominativi".
  fraInfoAggiuntive_ = new PannelloTitolari(this);
  colonna->addWidget(fraInfoAggiuntive_, 1);

  fraAttendi_ = forms::makeWaitBand(this);
}

// Connects the widgets once, at construction. Boxes that must stop or react to keys get this
// window as event filter, and so do the frames and the grid viewports, where a right press opens
// the popup. A widget handled in eventFilter but not registered here would not reach it.
void AssetAllocation::collegaEventi() {
  // Entry behaviours of the boxes and lists.
  for (QComboBox* c : {cbtipoAsset_, cbTipoValori_, cbQuoteEuro_}) forms::chooseOnly(c);
  forms::whenLeft(numero_, [this] { numero_LostFocus(); });
  forms::selectAllOnClick(txtDataAccettazione_);
  forms::whenLeft(txtQuote_, [this] { txtQuote_LostFocus(); });
  forms::whenLeft(txtImporto_, [this] { txtImporto_LostFocus(); });
  forms::whenLeft(txtDataEsecuzione_, [this] { txtDataEsecuzione_LostFocus(); });
  for (QWidget* w : {static_cast<QWidget*>(txtPortafoglio_), static_cast<QWidget*>(txtFondo_),
                     static_cast<QWidget*>(txtDataEsecuzione_), static_cast<QWidget*>(txtQuote_),
                     static_cast<QWidget*>(txtImporto_)})
    w->installEventFilter(this);
  flxElementi_->installEventFilter(this);
  forms::dropDelete(txtPortafoglio_);
  forms::dropDelete(txtFondo_);

  auto bottone = [this](const char* nome) { return findChild<QPushButton*>(nome); };
  forms::collega(bottone("Command5"), &QPushButton::clicked, this, &AssetAllocation::Command5_Click);
  forms::collega(bottone("cmdPulisci"), &QPushButton::clicked, this, &AssetAllocation::cmdPulisci_Click);
  connect(bottone("Command2"), &QPushButton::clicked, this, &AssetAllocation::Command2_Click);
  forms::collega(bottone("cmdInfoAgg"), &QPushButton::clicked, this, &AssetAllocation::cmdInfoAgg_Click);
  forms::collega(SSC_Stampa_, &QPushButton::clicked, this, &AssetAllocation::SSC_Stampa_Click);
  for (QWidget* w : {static_cast<QWidget*>(Frame1_), static_cast<QWidget*>(fraInseriModifica_),
                     static_cast<QWidget*>(fraElementi_), flxTestata_->viewport(), flxElementi_->viewport()})
    w->installEventFilter(this);
  connect(sele1_, &QRadioButton::clicked, this, [this] { sele_Click(1); });
  connect(sele2_, &QRadioButton::clicked, this, [this] { sele_Click(2); });
  connect(cmdPulisciStringa_, &QPushButton::clicked, this, &AssetAllocation::cmdPulisciStringa_Click);
  forms::collega(bottone("SSC_Ricerca"), &QPushButton::clicked, this, &AssetAllocation::SSC_Ricerca_Click);
  forms::collega(flxTestata_, &grid::FlexGrid::Click, this, &AssetAllocation::flxTestata_Click);
  forms::collega(flxTestata_, &grid::FlexGrid::DblClick, this, &AssetAllocation::flxTestata_DblClick);
  forms::collega(SSC_Memorizza_, &QPushButton::clicked, this, &AssetAllocation::SSC_Memorizza_Click);
  connect(bottone("SSC_Pulisci"), &QPushButton::clicked, this, &AssetAllocation::SSC_Pulisci_Click);
  connect(SSC_CopiaAsset_, &QPushButton::clicked, this, &AssetAllocation::SSC_CopiaAsset_Click);
  connect(bottone("cmdNoteTestata"), &QPushButton::clicked, this, &AssetAllocation::cmdNoteTestata_Click);
  connect(bottone("cmdNoteElemento"), &QPushButton::clicked, this, &AssetAllocation::cmdNoteElemento_Click);
  connect(chkEseguito_, &QCheckBox::clicked, this, &AssetAllocation::chkEseguito_Click);
  forms::collega(bottone("cmdTrovaFondi"), &QPushButton::clicked, this, &AssetAllocation::cmdTrovaFondi_Click);
  connect(cbTipoValori_, &QComboBox::activated, this, &AssetAllocation::cbTipoValori_Click);
  forms::collega(SSC_AggGriglia_, &QPushButton::clicked, this, &AssetAllocation::SSC_AggGriglia_Click);
  forms::collega(flxElementi_, &grid::FlexGrid::Click, this, &AssetAllocation::flxElementi_Click);
  forms::collega(flxElementi_, &grid::FlexGrid::DblClick, this, &AssetAllocation::flxElementi_DblClick);
  connect(SSC_ListaRin_, &QPushButton::clicked, this, &AssetAllocation::SSC_ListaRin_Click);
  connect(SSC_PulisciElementi_, &QPushButton::clicked, this, &AssetAllocation::SSC_PulisciElementi_Click);
  forms::collega(SSC_Verifica_, &QPushButton::clicked, this, &AssetAllocation::SSC_Verifica_Click);
  forms::collega(bottone("cmdComposizione"), &QPushButton::clicked, this, &AssetAllocation::cmdComposizione_Click);
  // A product written by the composition picker while an element is loaded starts a new element.
  connect(txtcodProd_, &QLineEdit::textChanged, this, [this](const QString& t) {
    const int i = rigaElemento(elementoCaricato_);
    // With product 12 loaded, writing 15 unloads the element, so the next "Aggiungi in Griglia"
    // appends 15 and leaves 12 as it was. Code that loads an element must therefore set
    // elementoCaricato_ to 0 before it writes the box, and to the element's id afterwards.
    if (i >= 0 && static_cast<qint64>(text::val(t)) != elementi_[i].codProd) {
      elementoCaricato_ = 0;
      txtNumProg_->setText("0");
      modi_.pulisciElemento();
      SSC_AggGriglia_->setText("Aggiungi in Griglia");
      fraElementi_->setTitle("Inserimento Prodotto");
    }
  });
}

// ---- helpers -------------------------------------------------------------------------------

qint64 AssetAllocation::codicePortafoglio() const { return static_cast<qint64>(text::val(codporta_->text())); }
QDate AssetAllocation::dataProposta() const { return dtpDataProposta_->date(); }
QString AssetAllocation::titoloPortafoglio() const { return txtPortafoglio_->text(); }
qint64 AssetAllocation::prodottoScelto() const { return static_cast<qint64>(text::val(txtcodProd_->text())); }

// Finds an element by its identity, since its position changes with sorting and deletion. 0 stands
// for no element and gives -1, as does an id no longer in the list.
int AssetAllocation::rigaElemento(qint64 id) const {
  if (id == 0) return -1;
  for (size_t i = 0; i < elementi_.size(); ++i)
    if (elementi_[i].id == id) return static_cast<int>(i);
  return -1;
}

void AssetAllocation::messaggioGlobale(const QString& azione) {
  ui::msgBox("Il portafoglio " + tra(txtPortafoglio_->text()) + " è a gestione Globale!\r\n" + azione +
                 "\r\nCambiare tipo di gestione da Globale a Totale/Prodotti.",
             ui::vbInformation);
}

void AssetAllocation::mostraModi() {
  SSC_Memorizza_->setEnabled(modi_.memorizzaAbilitato());
  for (QPushButton* b : {SSC_AggGriglia_, SSC_ListaRin_, SSC_PulisciElementi_, SSC_Verifica_})
    b->setEnabled(modi_.elementiAbilitati());
  SSC_CopiaAsset_->setEnabled(modi_.copiaAbilitata());
  SSC_Stampa_->setEnabled(modi_.stampaAbilitata());
  SSC_Memorizza_->setText(modi_.didascaliaMemorizza());
  fraInseriModifica_->setTitle(modi_.didascaliaFrame());
}

// Reads the portfolio data from shell state, so shell::intestazionePortafoglio must run first;
// otherwise the line would describe the portfolio read before.
void AssetAllocation::scriviIntestazione() {
  const shell::ShellState& s = shell::state();
  lblInfoConsu_->setText("Aperto il: " + s.valoreRitorno + " - " + s.descrTipologiaPortCorrente +
                         " - Consulente: " + s.nomeConsulentePortCorrente);
}

// ---- activation, loading and the list ---------------------------------------------------------

void AssetAllocation::Form_Activate() {
  setWindowTitle(forms::caption(" -- ASSET ALLOCATION: ", "Inserimento modifica e cancellazione Asset Allocation"));
}

// Chooses a portfolio. With flagNavigazione at 0 the Listban picker runs modally and its choice is
// taken from codPortScelto; with another value the picker is skipped and the choice already in
// shell state is used. Either way the flag ends at 0, so the next click opens the picker. An empty
// choice in the picker sets the code to "0" and clears the advisor line.
void AssetAllocation::Command5_Click() {
  shell::ShellState& s = shell::state();
  if (s.flagNavigazione == 0) {
    QWidget* picker = forms::load("Listban");
    if (!picker) return;
    forms::setControlText(picker, "Bancapar", txtPortafoglio_->text());
    // This window may be destroyed while the modal picker is open. The guarded pointer is null
    // then, and no member may be touched after that.
    QPointer<AssetAllocation> vista(this);
    forms::showModal("Listban");
    if (!vista) return;
    codporta_->setText(s.codPortScelto.isEmpty() ? QStringLiteral("0") : s.codPortScelto);
    txtPortafoglio_->setText(s.titoloPortScelto);
    s.flagNavigazione = 0;
  }
  if (!s.codPortScelto.isEmpty()) {
    txtPortafoglio_->setFrame(false);
    modi_.caricaPortafoglio(codicePortafoglio());
    shell::intestazionePortafoglio(s.codPortScelto);
    scriviIntestazione();
    if (text::val(s.tipoGestionePortCorrente) == 0) messaggioGlobale("Non è possibile caricare 'Asset Allocation'!");
    mettiTestata();
  } else {
    lblInfoConsu_->clear();
  }
  s.flagNavigazione = 0;
}

void AssetAllocation::impostaGrigliaProposte() {
  flxTestata_->setHeadings(intestazioniProposte());
  svuotaGrigliaProposte();
}

void AssetAllocation::impostaGrigliaElementi() {
  flxElementi_->setHeadings(intestazioniElementi());
  svuotaGrigliaElementi();
}

void AssetAllocation::svuotaGrigliaProposte() {
  proposte_.clear();
  // Two rows are the headings and one blank row; the click handlers of this grid recognise the
  // blank one by its empty first cell.
  flxTestata_->setRows(2);
  for (int c = 0; c < flxTestata_->Cols(); ++c) flxTestata_->setTextMatrix(1, c, QString());
}

// Collects the search conditions, checks them and fills the list, with proposte_ and the grid rows
// in the same order. When the last n proposals are wanted, an unusable count empties the list,
// gives the message and puts the cursor back in the box before any search. With a range of dates
// the count is not checked.
void AssetAllocation::mettiTestata() {
  CondizioniProposte c;
  c.codPort = std::max<qint64>(codicePortafoglio(), 0);
  c.ultimi = sele1_->isChecked();
  c.n = numeroUltimi(numero_->text());
  if (c.ultimi && c.n < 0) {  // the count is a 16-bit whole number
    svuotaGrigliaProposte();
    lblContAsset_->setText("Proposte trovate 0");
    ui::msgBox(numeroUltimiRifiutato(), ui::vbExclamation);
    numero_->setFocus();
    numero_->selectAll();
    return;
  }
  c.da = dtpDataDA_->date();
  c.a = dtpDataA_->date();
  c.descrizione = txtRicercaDescrizione_->text();
  c.filtro = static_cast<FiltroEseguiti>(std::max(0, cbtipoAsset_->currentIndex()));
  svuotaGrigliaProposte();
  lblContAsset_->setText("Proposte trovate 0");
  proposte_ = elencaProposte(c, [this](int n) {
    forms::paintAtPace(lblContAsset_, [&] { lblContAsset_->setText("Proposte trovate " + QString::number(n)); });
  });
  std::vector<QStringList> righe;
  for (size_t i = 0; i < proposte_.size(); ++i) righe.push_back(celleProposta(proposte_[i], static_cast<int>(i) + 1));
  if (righe.empty()) righe.emplace_back();
  flxTestata_->fill(righe);
  lblContAsset_->setText("Proposte trovate " + QString::number(proposte_.size()));
}

// Loads the proposal of the clicked row. The cells are read by position: 1 key, 2 date, 3
// description, 5 and 6 code and title of the portfolio, 7 acceptance, 8 execution date, 9
// liquidity, 10 note, 11 executed. The portfolio of the row becomes the current one. The mode is
// set before mettiElementi, which then reports the number of elements to modi_.
void AssetAllocation::flxTestata_Click() {
  const int r = flxTestata_->MouseRow();
  const int col = flxTestata_->MouseCol();
  if (r < 1 || r >= flxTestata_->Rows()) return;
  flxTestata_->setCol(std::max(col, 0));
  // Column 4 is left to the double click, which opens the note there.
  if (col == 4 || flxTestata_->TextMatrix(r, 0).isEmpty()) return;
  auto cella = [&](int c) { return flxTestata_->TextMatrix(r, c); };
  txtKeyTestata_->setText(cella(1));
  dtpDataProposta_->setDate(text::parseDate(cella(2)));
  txtDescrizione_->setText(cella(3));
  codporta_->setText(cella(5));
  txtPortafoglio_->setText(cella(6));
  txtPortafoglio_->setFrame(false);
  txtDataAccettazione_->setText(cella(7) == text::kNoDateDisplay ? QString() : cella(7));
  txtDataEsecuzione_->setText(cella(8));
  txtLiquidita_->setText(cella(9));
  state().notaTestata = cella(10);
  chkEseguito_->setChecked(cella(11) == "1");
  shell::intestazionePortafoglio(cella(5));
  scriviIntestazione();
  modi_.selezionaProposta(codicePortafoglio(), !text::trim(cella(8)).isEmpty());
  mostraModi();
  mettiElementi();
  calcolaTotaliProposta();
  // The copies for controllaModificheInCorso are taken last, when boxes, elements and volatilities
  // are all in place; taken earlier, they would lack the figures that the calculation has just
  // written.
  testataCaricata_ = testataMostrata();
  elementiCaricati_ = elementi_;
}

// Reads the stored elements and gives each a fresh id from prossimoId_. These ids tie
// elementoCaricato_ to an element, so a reload also drops the one being edited.
void AssetAllocation::mettiElementi() {
  elementi_ = elementiProposta(static_cast<qint64>(text::val(txtKeyTestata_->text())));
  for (Elemento& e : elementi_) e.id = prossimoId_++;
  elementoCaricato_ = 0;
  modi_.elementiCaricati(static_cast<int>(elementi_.size()));
  mostraElementi();
}

// Redraws the whole grid from elementi_: element i stands in row i + 1 under the headings, and the
// click handlers go back with r - 1. The colours are set after fill, row by row, for the cells it
// has just written. Redrawing is off meanwhile, so the half-filled grid is not shown.
void AssetAllocation::mostraElementi() {
  flxElementi_->setRedraw(false);
  std::vector<QStringList> righe;
  for (size_t i = 0; i < elementi_.size(); ++i) righe.push_back(celleElemento(elementi_[i], static_cast<int>(i) + 1));
  if (righe.empty()) righe.emplace_back();
  flxElementi_->fill(righe);
  for (size_t i = 0; i < elementi_.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    flxElementi_->setCellForeColor(r, 8, coloreSegno(elementi_[i].quote));
    flxElementi_->setCellForeColor(r, 9, coloreSegno(elementi_[i].importo));
  }
  flxElementi_->setRedraw(true);
}

void AssetAllocation::svuotaGrigliaElementi() {
  elementi_.clear();
  mostraElementi();
}

// Empties the window, the list of proposals included, but keeps the search conditions. The mode is
// reset after the boxes and elements, because pulisciElemento changes it too, and mostraModi then
// shows the result. The composition picker is unloaded, as it was filled for the portfolio that
// has just been cleared.
void AssetAllocation::azzeraMaschera() {
  shell::state().formChiamante.clear();
  state().notaTestata.clear();
  codporta_->setText("0");
  txtRigaTestata_->setText("0");
  txtPortafoglio_->clear();
  txtPortafoglio_->setFrame(true);
  dtpDataProposta_->setDate(shell::oggi());
  txtDataAccettazione_->clear();  // no acceptance date
  chkEseguito_->setChecked(false);
  txtDescrizione_->clear();
  txtDataEsecuzione_->clear();
  txtLiquidita_->setText(text::formatMoney(0));
  for (QLabel* l : {lbTotAcquisti_, lbTotVendite_, lbTotLiquidita_}) l->setText(text::formatMoney(0));
  svuotaGrigliaProposte();
  lblContAsset_->clear();
  pulisciElemento();
  svuotaGrigliaElementi();
  modi_.azzera();
  mostraModi();
  lblInfoConsu_->clear();
  fraInfoAggiuntive_->azzera();
  forms::unload("visualizzaComposizione");
}

// Index 1 searches the last n proposals, index 2 a range of dates with a description; the controls
// of the other way are hidden. The explicit setChecked serves calls made without a click, such as
// the one in the constructor.
void AssetAllocation::sele_Click(int index) {
  const bool ultimi = index == 1;
  (ultimi ? sele1_ : sele2_)->setChecked(true);
  for (QWidget* w : {static_cast<QWidget*>(lbnu_), static_cast<QWidget*>(numero_)}) w->setVisible(ultimi);
  for (QWidget* w : {static_cast<QWidget*>(lbda_), static_cast<QWidget*>(lba_), static_cast<QWidget*>(dtpDataDA_),
                     static_cast<QWidget*>(dtpDataA_), static_cast<QWidget*>(lbRicDesc_),
                     static_cast<QWidget*>(txtRicercaDescrizione_), static_cast<QWidget*>(cmdPulisciStringa_)})
    w->setVisible(!ultimi);
  forms::setCaptionRed(sele1_, !ultimi);
  forms::setCaptionRed(sele2_, ultimi);
}

void AssetAllocation::numero_LostFocus() {
  const QString t = text::trim(numero_->text());
  if (t.isEmpty() || text::val(t) == 0) numero_->setText("30");
}

void AssetAllocation::cmdPulisciStringa_Click() { txtRicercaDescrizione_->clear(); }

void AssetAllocation::SSC_Ricerca_Click() {
  svuotaGrigliaProposte();
  svuotaGrigliaElementi();
  modi_.elementiCaricati(0);
  mettiTestata();
}

void AssetAllocation::cmdPulisci_Click() {
  controllaModificheInCorso();
  azzeraMaschera();
}

void AssetAllocation::Command2_Click() { showMinimized(); }

void AssetAllocation::cmdInfoAgg_Click() { fraInfoAggiuntive_->cmdInfoAgg_Click(codicePortafoglio(), txtPortafoglio_); }

// The selected proposal as stored, with the holders of the portfolio refilled in the panel.
void AssetAllocation::SSC_Stampa_Click() {
  // The panel is refilled for this portfolio even if it was never opened, because the holders
  // printed are taken from it. The proposal itself is read by its key as stored, so changes not
  // yet saved do not appear.
  fraInfoAggiuntive_->mettiNomi(codicePortafoglio());
  const QString nominativi = testoNominativi(fraInfoAggiuntive_->nominativi());
  const qint64 key = static_cast<qint64>(text::val(txtKeyTestata_->text()));
  const shell::ShellState& s = shell::state();
  shell::stampaConErrore("StampaAsset", [&] {
    riempiStampaAsset(key, s.consulentePortCorrente, nominativi, s.percorsoLogo);
  });
}

void AssetAllocation::closeEvent(QCloseEvent* event) {
  shell::state().formChiamante.clear();
  forms::unload("scepop");
  forms::unload("AssetNuovaComp");  // the new composition of a proposal of this view
  QWidget::closeEvent(event);
}

// ---- proposal records ---------------------------------------------------------------------------

Testata AssetAllocation::testataMostrata() const {
  // The header as the boxes show it, used both for storing and for finding changes. The liquidity
  // is computed again from elementi_ instead of parsed from its box. The key is not part of it: an
  // update passes it separately.
  Testata t;
  t.codPort = codicePortafoglio();
  t.dataProposta = dtpDataProposta_->date();
  t.descrizione = txtDescrizione_->text();
  t.note = state().notaTestata;
  t.liquidita = totaliProposta(elementi_).liquidita;
  t.eseguito = chkEseguito_->isChecked();
  t.dataEsecuzione = text::parseDate(txtDataEsecuzione_->text());
  return t;
}

// Stops at the first missing item and says so, with the cursor in its box where there is one;
// controlloFallito_ is 1 then, and 0 when nothing is missing. An empty element list is refused for
// a new proposal only: one being modified may be stored without products.
void AssetAllocation::controllaDatiProposta() {
  controlloFallito_ = 0;
  if (codicePortafoglio() == 0) {
    ui::msgBox("Non hai selezionato nessun Portafoglio!", ui::vbExclamation);
    txtPortafoglio_->setFocus();
  } else if (text::trim(txtDescrizione_->text()).isEmpty()) {
    ui::msgBox("Non hai inserito nessuna descrizione!", ui::vbExclamation);
    txtDescrizione_->setFocus();
  } else if (elementi_.empty() && !modi_.modificaProposta()) {
    ui::msgBox("Non hai inserito nessun Prodotto in griglia!", ui::vbExclamation);
  } else {
    return;
  }
  controlloFallito_ = 1;
}

void AssetAllocation::SSC_Memorizza_Click() {
  fraAttendi_->show();
  fraAttendi_->raise();
  const bool fatto = salva();
  fraAttendi_->hide();
  if (fatto) {
    azzeraMaschera();
    mettiTestata();
  }
}

// The save's checks and verification, then one write; true when it wrote.
bool AssetAllocation::salva() {
  // The checks on the boxes come first, then the management type, read anew for this portfolio,
  // then the verification, which needs the whole composition. Nothing is written until all of them
  // have passed.
  controllaDatiProposta();
  if (controlloFallito_) return false;
  shell::intestazionePortafoglio(codporta_->text());
  if (shell::state().tipoGestionePortCorrente == "0") {
    messaggioGlobale("Non è possibile memorizzare 'Asset Allocation'");
    return false;
  }
  ValoriPrimaPerProdotto prima;
  // Taken before the composition is computed: a state read afterwards could already include a
  // change that the figures in prima do not.
  const db::Stato letto = statoComposizione();  // the figures before the proposal stand on it
  if (!preparaNuovaComposizione(prima)) {
    controlloFallito_ = 1;
    return false;
  }
  calcolaTotaliProposta();  // the volatilities stored are those at the proposal date saved
  const Testata t = testataMostrata();
  if (modi_.salvaInserendo()) {
    inserisciProposta(t, elementi_, prima, letto);
  } else {
    // An update can still be refused here although the proposal could be loaded: it may have been
    // executed or deleted since. The boxes stay filled, and the user is told which of the two it
    // was.
    const EsitoAggiornamento esito =
        aggiornaProposta(static_cast<qint64>(text::val(txtKeyTestata_->text())), t, elementi_, prima, letto);
    if (esito != EsitoAggiornamento::Aggiornata) {
      controlloFallito_ = 1;
      ui::msgBox(esito == EsitoAggiornamento::Eseguita
                     ? "Impossibile modificare questo Asset perché già eseguito."
                     : "La proposta non esiste più in archivio: nessuna modifica è stata memorizzata.",
                 ui::vbExclamation);
      return false;
    }
  }
  // preparaNuovaComposizione has loaded this window without showing it; it appears now that the
  // write has succeeded.
  if (QWidget* nuova = forms::loaded("AssetNuovaComp")) {
    forms::call(nuova, "Form_Activate");
    nuova->show();
  }
  ui::msgBox("Memorizzazione completata.", ui::vbInformation);
  return true;
}

// Runs before the window is left or cleared. An element being edited sets controlloFallito_ to 1,
// which stops the menu's exit. If a loaded proposal differs from the copies taken at loading, the
// user is asked: No leaves the flag at 0 and the changes are given up; Yes runs salva, where a
// missing description, for example, sets it to 1.
void AssetAllocation::controllaModificheInCorso() {
  controlloFallito_ = 0;
  if (!SSC_Memorizza_->isEnabled()) return;
  if (modi_.modificaElemento()) {
    ui::msgBox("Un prodotto in modifica deve essere inserito in griglia o pulito!", ui::vbExclamation);
    controlloFallito_ = 1;
    return;
  }
  if (modi_.modificaProposta() && propostaCambiata(testataCaricata_, elementiCaricati_, testataMostrata(), elementi_) &&
      ui::msgBox("Stai modificando i dati della testata dell'Asset! Vuoi salvare la proposta?", ui::vbYesNo) ==
          ui::vbYes) {
    fraAttendi_->show();
    if (salva()) {
      fraAttendi_->hide();
      azzeraMaschera();
      mettiTestata();
    }
    fraAttendi_->hide();
  }
}

// Keeps the header texts and the elements on screen and drops the portfolio, so that another one
// can be chosen for the same proposal. salva decides between insert and update through
// modi_.salvaInserendo, so the mode has to change here together with the portfolio.
void AssetAllocation::SSC_CopiaAsset_Click() {
  ui::msgBox("Selezionare un nuovo portafoglio per la copia.", ui::vbInformation);
  pulisciElemento();
  modi_.copia();
  mostraModi();
  codporta_->setText("0");
  txtPortafoglio_->clear();
  txtPortafoglio_->setFrame(true);
  lblInfoConsu_->clear();
}

void AssetAllocation::pulisciTestata() {
  dtpDataProposta_->setDate(shell::oggi());
  txtDataAccettazione_->clear();  // no acceptance date
  txtDataEsecuzione_->clear();
  txtDescrizione_->clear();
  txtLiquidita_->setText(text::formatMoney(0));
  state().notaTestata.clear();
}

// Empties header and elements for a fresh entry but keeps the portfolio and the list of proposals,
// unlike azzeraMaschera. The totals are computed last, on the empty list, which brings them back
// to zero.
void AssetAllocation::SSC_Pulisci_Click() {
  pulisciTestata();
  pulisciElemento();
  svuotaGrigliaElementi();
  modi_.pulisciTestata();
  mostraModi();
  calcolaTotaliProposta();
}

// On column 4 a double click edits the note, elsewhere it deletes the proposal. An executed
// proposal is refused at two points: by the date in column 8 before the question, and by
// cancellaProposta, whose answer also covers one executed since the list was read.
void AssetAllocation::flxTestata_DblClick() {
  const int r = flxTestata_->MouseRow();
  const int col = flxTestata_->MouseCol();
  if (r < 1 || r >= flxTestata_->Rows() || flxTestata_->TextMatrix(r, 0).isEmpty()) return;
  if (col == 4) {
    state().notaTestata = flxTestata_->TextMatrix(r, 10);
    apriNota("TESTATA", "Inserimento / cancellazione note per ");
    flxTestata_->setTextMatrix(r, 10, state().notaTestata);
    flxTestata_->setTextMatrix(r, 4, state().notaTestata.isEmpty() ? QString() : QStringLiteral("*"));
    return;
  }
  if (!text::trim(flxTestata_->TextMatrix(r, 8)).isEmpty()) {
    ui::msgBox("Impossibile cancellare questo Asset perché già eseguito.", ui::vbInformation);
    return;
  }
  // A proposal without a description is named by its code.
  if (!ui::confermaCancellazione({.prima = "Vuoi veramente cancellare l'asset?\"",
                                  .nome = flxTestata_->TextMatrix(r, 3),
                                  .dopo = "\"",
                                  .senzaNome = "Vuoi veramente cancellare l'asset con codice " +
                                               flxTestata_->TextMatrix(r, 1) + "?"}))
    return;
  // The row under the mouse is the one the user asked about.
  if (cancellaProposta(static_cast<qint64>(text::val(flxTestata_->TextMatrix(r, 1)))) ==
      EsitoCancellazione::Eseguita) {
    ui::msgBox("Impossibile cancellare questo Asset perché già eseguito.", ui::vbInformation);
    return;
  }
  ui::msgBox("Cancellazione completata.", ui::vbInformation);
  SSC_Pulisci_Click();
  mettiTestata();
}

// Opens the note editor modally. chi is "TESTATA" or "ELEMENTO" and tells the editor through
// formChiamante which shared note to work on, so it is set before the load. The text itself passes
// through state(): a caller whose note belongs to a grid row puts it there before the call and
// takes it back afterwards.
void AssetAllocation::apriNota(const QString& chi, const QString& didascalia) {
  shell::state().formChiamante = chi;
  QWidget* editor = forms::load("AssetNote");
  if (!editor) return;
  editor->setWindowTitle(didascalia + tra(txtPortafoglio_->text()));
  QPointer<AssetAllocation> vista(this);
  forms::showModal("AssetNote");
  if (vista) shell::state().formChiamante.clear();
}

void AssetAllocation::cmdNoteTestata_Click() {
  if (codicePortafoglio() == 0) {
    ui::msgBox("Selezionare prima un Portafoglio!", ui::vbExclamation);
    txtPortafoglio_->setFocus();
    return;
  }
  apriNota("TESTATA", "Inserimento/cancellazione note della Testata per ");
}

// With an element loaded, its note goes into state().notaElemento and back into that element,
// after which the entry boxes are cleared. With a product just picked there is no element yet: the
// note waits in notaElemento until SSC_AggGriglia_Click copies it into the new one.
void AssetAllocation::cmdNoteElemento_Click() {
  if (prodottoScelto() == 0) {
    ui::msgBox("Per inserire le note, clicca su di un prodotto in griglia!", ui::vbExclamation);
    return;
  }
  const int i = rigaElemento(elementoCaricato_);
  if (i >= 0) state().notaElemento = elementi_[i].nota;
  apriNota("ELEMENTO", "Inserimento/cancellazione note dell'Elemento per ");
  // The index is checked again, since it was found before the modal editor ran.
  if (i >= 0 && i < static_cast<int>(elementi_.size())) {
    elementi_[i].nota = state().notaElemento;
    mostraElementi();
    pulisciElemento();
  }
}

void AssetAllocation::chkEseguito_Click() {
  txtDataEsecuzione_->setText(chkEseguito_->isChecked() ? text::toDisplay(shell::oggi()) : QString());
}

// Opens the calendar, but only while the tick is set. dataCalendario carries the date both ways:
// it starts with the text of the box, so if the calendar leaves it alone the box gets the same
// text back.
void AssetAllocation::txtDataEsecuzione_DblClick() {
  if (!chkEseguito_->isChecked()) return;
  if (txtDataEsecuzione_->text().isEmpty()) txtDataEsecuzione_->setText(text::toDisplay(shell::oggi()));
  // A text that is not a date opens the calendar on today.
  const QString testo = txtDataEsecuzione_->text();
  const QDate mostrata = text::isDate(testo) ? text::parseDate(testo) : shell::oggi();
  QWidget* calendario = forms::load("Calenda");
  if (!calendario) return;
  forms::setControlText(calendario, "cale", text::toDisplay(mostrata));
  shell::state().dataCalendario = testo;
  QPointer<AssetAllocation> vista(this);
  forms::showModal("Calenda");
  if (vista) txtDataEsecuzione_->setText(shell::state().dataCalendario);
}

void AssetAllocation::txtDataEsecuzione_LostFocus() {
  if (txtDataEsecuzione_->text().isEmpty()) {
    txtDataEsecuzione_->setText("01/01/" + QString::number(shell::oggi().year()));
  } else if (text::isDate(txtDataEsecuzione_->text())) {
    txtDataEsecuzione_->setText(text::toDisplay(text::parseDate(txtDataEsecuzione_->text())));
  } else {
    ui::msgBox("Data della proposta errata", ui::vbOKOnly);
    txtDataEsecuzione_->setText(text::toDisplay(shell::oggi()));
  }
}

// ---- elements and totals ----------------------------------------------------------------------

void AssetAllocation::pulisciElemento() {
  // With an element loaded this write already triggers the textChanged handler, which unloads it;
  // the lines below do the same for the case in which none was loaded, and clear the other boxes.
  txtcodProd_->setText("0");
  txtNumProg_->setText("0");
  elementoCaricato_ = 0;
  txtFondo_->clear();
  txtFondo_->setFrame(true);
  cbTipoValori_->setCurrentIndex(1);
  // setCurrentIndex does not emit activated, the signal this handler is connected to, so it is
  // called by hand.
  cbTipoValori_Click();
  txtQuote_->setText(text::formatUnits(0));
  txtImporto_->setText(text::formatMoney(0));
  chkEseguito_->setChecked(false);
  state().notaElemento.clear();
  SSC_AggGriglia_->setText("Aggiungi in Griglia");
  fraElementi_->setTitle("Inserimento Prodotto");
  modi_.pulisciElemento();
}

// A sale starts in per Quote and keeps the figures; a purchase starts in per Euro and sets both
// figures to 0. Code that loads figures must call this before writing them, and set the mode after
// it.
void AssetAllocation::cbTipoValori_Click() {
  if (cbTipoValori_->currentIndex() == 1) {
    cbQuoteEuro_->setCurrentIndex(1);
  } else {
    cbQuoteEuro_->setCurrentIndex(0);
    txtQuote_->setText(text::formatUnits(0));
    txtImporto_->setText(text::formatMoney(0));
  }
}

// Picks a product from the Fondi window. It needs a portfolio that is not under Globale
// management, which is checked on data read anew. Text already in the product box starts the
// search in the picker at once. The pick comes back in engine::state().codProdCorrente and starts
// as a purchase in per Euro with both figures at 0.
void AssetAllocation::cmdTrovaFondi_Click() {
  shell::ShellState& s = shell::state();
  if (codicePortafoglio() == 0) {
    ui::msgBox("Selezionare prima un Portafoglio!", ui::vbExclamation);
    txtPortafoglio_->setFocus();
    return;
  }
  shell::intestazionePortafoglio(codporta_->text());
  if (text::val(s.tipoGestionePortCorrente) == 0) {
    messaggioGlobale("Non è possibile memorizzare 'Asset Allocation'");
    return;
  }
  QWidget* picker = forms::load("Fondi");
  if (!picker) return;
  if (!txtFondo_->text().isEmpty()) {
    forms::setControlText(picker, "txtRicerca", txtFondo_->text());
    forms::call(picker, "SSC_Ricerca_Click");
  }
  s.formChiamante = "AssetAllocation";
  QPointer<AssetAllocation> vista(this);
  forms::showModal("Fondi");
  if (!vista) return;
  s.formChiamante.clear();
  // A reference, not a copy: the assignment at the end sets the shared code back to 0, so a later
  // visit that ends without a pick is not taken for this one.
  qint64& scelto = engine::state().codProdCorrente;
  if (scelto == 0) {
    ui::msgBox("Non hai selezionato nessun prodotto!", ui::vbCritical);
    txtFondo_->clear();
    txtFondo_->setFrame(true);
    return;
  }
  SSC_AggGriglia_->setText("Aggiungi in Griglia");
  fraElementi_->setTitle("Inserimento Prodotto");
  modi_.pulisciElemento();
  elementoCaricato_ = 0;
  txtNumProg_->setText("0");
  txtcodProd_->setText(QString::number(scelto));
  txtFondo_->setFrame(false);
  txtFondo_->setText(shell::descrProdotto(scelto));
  cbTipoValori_->setCurrentIndex(0);
  cbTipoValori_Click();
  scelto = 0;
}

void AssetAllocation::txtQuote_LostFocus() {
  if (text::trim(txtQuote_->text()).isEmpty()) txtQuote_->setText("0,00");
  txtQuote_->setText(text::formatUnits(text::parseNumber(txtQuote_->text())));
}

void AssetAllocation::txtImporto_LostFocus() {
  if (text::trim(txtImporto_->text()).isEmpty()) txtImporto_->setText("0,00");
  txtImporto_->setText(text::formatMoney(text::parseNumber(txtImporto_->text())));
}

// Turns the entry boxes into one element. The figures are read without sign, checked for the mode
// and passed with the sale flag to cifreElemento; then a new entry is appended, or the loaded
// element rewritten. Refused figures stay in the boxes for correction, while a product already in
// the list clears them.
void AssetAllocation::SSC_AggGriglia_Click() {
  const qint64 codProd = prodottoScelto();
  if (codProd == 0) {
    ui::msgBox("Non hai selezionato nessun prodotto!", ui::vbCritical);
    txtFondo_->setFocus();
    return;
  }
  const auto modo = static_cast<ModoElemento>(std::max(0, cbQuoteEuro_->currentIndex()));
  // A typed minus has no effect: -10 and 10 both count as 10, and the direction comes from the
  // combo.
  const double u = std::abs(text::parseNumber(txtQuote_->text()));
  const double a = std::abs(text::parseNumber(txtImporto_->text()));
  if (const QString avviso = controllaCifre(modo, u, a); !avviso.isEmpty()) {
    ui::msgBox(avviso, ui::vbExclamation);
    return;
  }
  const bool vendita = cbTipoValori_->currentIndex() == 1;
  if (vendita) {
    txtQuote_->setText(text::formatUnits(-u));
    txtImporto_->setText(text::formatMoney(-a));
  }
  // Only per Quote needs the unit value, to turn units into an amount: 100 units at 12,3456 are
  // worth 1.234,56. The other modes skip the lookup and pass 0.
  const double unitario = modo == ModoElemento::Quote ? valoreUnitario(codProd, dataProposta()).valore : 0;
  const Cifre cifre = cifreElemento(modo, vendita, u, a, unitario);

  const int i = rigaElemento(elementoCaricato_);
  if (i < 0) {
    if (prodottoPresente(elementi_, codProd)) {
      ui::msgBox("Non è possibile inserire un prodotto più volte!", ui::vbInformation);
      pulisciElemento();
      return;
    }
    Elemento e;
    e.id = prossimoId_++;
    // Sequence numbers go up in tens: with three elements in the list the new one gets "40", which
    // leaves numbers free in between for typing.
    e.seq = QString::number((elementi_.size() + 1) * 10);
    e.codPort = codicePortafoglio();
    e.codProd = codProd;
    e.gestore = shell::descrGestoreProdotto(codProd);
    e.titolo = shell::descrProdotto(codProd);
    e.isin = shell::isinProdotto(codProd);
    e.categoria = shell::descrCategoriaProdotto(codProd);
    e.nota = state().notaElemento;
    e.codCategoria = shell::codCategoriaProdotto(codProd);
    e.codTipologia = shell::codTipologiaProdotto(codProd);
    e.tipologia = shell::descrTipologiaProdotto(codProd);
    e.quote = cifre.quote;
    e.importo = cifre.importo;
    e.flagAcqVend = static_cast<int>(modo);
    elementi_.push_back(std::move(e));
    modi_.aggiuntoElemento();
  } else {
    // The rewrite finds the element it loaded by identity, wherever a re-sort moved it.
    if (modi_.seqModificata()) {
      rinumeraElementi(elementi_);
      modi_.seqApplicata();
    }
    Elemento& e = elementi_[i];
    e.seq = QString::number((i + 1) * 10);
    e.codPort = codicePortafoglio();
    // The product is the one the element already had, because writing another code would have
    // unloaded it. The note is not written here: cmdNoteElemento_Click puts it straight into the
    // element.
    e.codProd = codProd;
    e.titolo = shell::descrProdotto(codProd);
    e.quote = cifre.quote;
    e.importo = cifre.importo;
    e.flagAcqVend = static_cast<int>(modo);
    e.codCategoria = shell::codCategoriaProdotto(codProd);
    e.codTipologia = shell::codTipologiaProdotto(codProd);
    e.tipologia = shell::descrTipologiaProdotto(codProd);
  }
  calcolaTotaliProposta();
  pulisciElemento();
}

// Loads the clicked element into the entry boxes, in a strict order: the code is written while
// elementoCaricato_ is 0, cbTipoValori_Click runs before the figures because it zeroes them for a
// purchase, and the mode follows because that call resets it as well. A purchase of 100 units for
// 1.000,00 in Euro+Quote passes through per Euro and zeros and ends with its stored figures.
void AssetAllocation::flxElementi_Click() {
  const int r = flxElementi_->MouseRow();
  if (r < 1 || r > static_cast<int>(elementi_.size())) return;
  flxElementi_->setRow(r);
  const Elemento& e = elementi_[r - 1];
  elementoCaricato_ = 0;  // the product written next is the loaded one, not a new pick
  txtNumProg_->setText(QString::number(r));
  txtcodProd_->setText(QString::number(e.codProd));
  txtFondo_->setText(e.titolo);
  // An element counts as a sale when neither figure is positive: -10 units with amount 0 is one, 0
  // units with 500 is a purchase. Two zeros show as a sale.
  cbTipoValori_->setCurrentIndex(e.quote <= 0 && e.importo <= 0 ? 1 : 0);
  cbTipoValori_Click();
  txtQuote_->setText(text::formatUnits(std::abs(e.quote)));
  txtImporto_->setText(text::formatMoney(std::abs(e.importo)));
  cbQuoteEuro_->setCurrentIndex(e.flagAcqVend);
  // Column 1 becomes the current one because tastoSeq accepts keys only there: after a click a
  // sequence number can be typed at once.
  flxElementi_->setCol(1);
  elementoCaricato_ = e.id;
  modi_.caricaElemento();
  SSC_AggGriglia_->setText("Modifica in Griglia");
  fraElementi_->setTitle("Modifica Prodotto");
  SSC_CopiaAsset_->setEnabled(false);
  txtFondo_->setFrame(false);
}

// Column 7 edits the note; elsewhere the element is deleted after a question. Both need a product
// in the entry boxes and an enabled save button, so the elements of a proposal that cannot be
// stored stay as they are.
void AssetAllocation::flxElementi_DblClick() {
  const int r = flxElementi_->MouseRow();
  if (prodottoScelto() == 0 || !SSC_Memorizza_->isEnabled()) return;
  if (r < 1 || r > static_cast<int>(elementi_.size())) return;
  Elemento& e = elementi_[r - 1];
  if (flxElementi_->MouseCol() == 7) {
    state().notaElemento = e.nota;
    apriNota("ELEMENTO", "Inserimento / cancellazione note per ");
    e.nota = state().notaElemento;
    if (!e.nota.isEmpty()) modi_.caricaElemento();
    mostraElementi();
    return;
  }
  // A product without a title is named by its code.
  if (!ui::confermaCancellazione({.prima = "Vuoi veramente cancellare il prodotto\"",
                                  .nome = txtFondo_->text(),
                                  .dopo = "\" ?",
                                  .senzaNome = "Vuoi veramente cancellare il prodotto con codice " +
                                               QString::number(e.codProd) + " ?"}))
    return;
  // After the erase the remaining elements are renumbered, modi_ learns the new count and the
  // totals are redone. pulisciElemento comes last, as the loaded element may be the one just
  // removed.
  elementi_.erase(elementi_.begin() + (r - 1));
  rinumeraElementi(elementi_);
  modi_.elementiCaricati(static_cast<int>(elementi_.size()));
  calcolaTotaliProposta();
  pulisciElemento();
}

void AssetAllocation::SSC_ListaRin_Click() {
  if (elementi_.empty()) return;
  // Elements may move here but keep their ids, so one that is being edited is still found by
  // rigaElemento.
  ordinaElementi(elementi_);
  modi_.seqApplicata();
  mostraElementi();
}

void AssetAllocation::SSC_PulisciElementi_Click() { pulisciElemento(); }

// A key typed into the element grid: only "Seq." takes it.
bool AssetAllocation::tastoSeq(int key, const QString& testo) {
  // Edits the sequence text of the current row directly and returns true to stop the key there. On
  // "20", Backspace gives "2" and then 5 gives "25"; a backslash empties it. The text goes into
  // elementi_ and its cell at once, while the rows keep their places until the order is applied.
  const int r = flxElementi_->Row();
  if (flxElementi_->Col() != 1 || r < 1 || r > static_cast<int>(elementi_.size())) {
    modi_.seqApplicata();
    return true;
  }
  QString& seq = elementi_[r - 1].seq;
  if (testo == "\\") {
    seq.clear();
  } else if (key == Qt::Key_Backspace) {
    if (seq.isEmpty()) modi_.seqDigitata();
    seq.chop(1);
  } else if (!testo.isEmpty() && testo.at(0).isPrint()) {
    seq += testo;
    modi_.seqDigitata();
  } else {
    return false;
  }
  flxElementi_->setTextMatrix(r, 1, seq);
  return true;
}

void AssetAllocation::calcolaTotaliProposta() {
  // Each element's volatility at the proposal date, shown in "Volat." and stored by the save.
  const QDate data = dataProposta();
  // The volatilities are filled in before the grid is drawn, since celleElemento builds the rows
  // from the elements. They belong to the proposal date, so after a change of that date they are
  // right only once this has run again.
  for (Elemento& e : elementi_) e.volatilita = volatilitaElemento(e.codProd, data);
  mostraElementi();
  const Totali t = totaliProposta(elementi_);
  lbTotAcquisti_->setText(text::formatMoney(t.acquisti));
  lbTotVendite_->setText(text::formatMoney(t.vendite));
  // The label shows the size and leaves the sign to its colour, while the header box keeps it: a
  // liquidity of -500 reads 500,00 here and -500,00 in txtLiquidita_.
  lbTotLiquidita_->setText(text::formatMoney(std::abs(t.liquidita)));
  forms::setTextColour(lbTotLiquidita_, t.liquiditaPositiva() ? kVerdeScuro : kRosso);
  txtLiquidita_->setText(text::formatMoney(t.liquidita));
}

// ---- verification -------------------------------------------------------------------------------

// The composition of the portfolio at the proposal date in the new-composition window, then the
// elements applied to it; false when the window refused one (it has told the user why). `prima`
// takes the figures of each element's product before the proposal.
bool AssetAllocation::preparaNuovaComposizione(ValoriPrimaPerProdotto& prima) {
  auto* nuova = qobject_cast<AssetNuovaComp*>(forms::load("AssetNuovaComp"));
  if (!nuova) return false;
  const QString data = text::toDisplay(dataProposta());
  forms::setControlText(nuova, "codporta", codporta_->text());
  forms::setControlText(nuova, "lbPortafoglio", txtPortafoglio_->text());
  forms::setControlText(nuova, "lbDataProposta", "Data proposta: " + data);
  forms::setControlText(nuova, "datarif", data);
  // The call takes no arguments, so portfolio and date have to be in the window's controls before
  // it.
  nuova->avviaVerificaComposizione();
  std::vector<ElementoProposta> applicati;
  for (const Elemento& e : elementi_) {
    ElementoProposta a;
    a.codProd = e.codProd;
    // One negative figure is enough for a sale, as an element may carry only units or only an
    // amount; quoteConSegno and importoConSegno then give both the same sign.
    a.vendita = e.quote < 0 || e.importo < 0;
    a.modo = static_cast<ModoElemento>(e.flagAcqVend);
    a.quote = e.quote;
    a.importo = e.importo;
    a.titolo = e.titolo;
    a.gestore = e.gestore;
    a.isin = e.isin;
    a.codTipologia = e.codTipologia;
    a.tipologia = e.tipologia;
    a.codCategoria = e.codCategoria;
    a.categoria = e.categoria;
    applicati.push_back(a);
  }
  if (!nuova->applicaProposta(applicati)) return false;
  for (const Elemento& e : elementi_) prima[e.codProd] = nuova->valoriPrima(e.codProd);
  return true;
}

void AssetAllocation::SSC_Verifica_Click() {
  ValoriPrimaPerProdotto prima;
  controlloFallito_ = preparaNuovaComposizione(prima) ? 0 : 1;
  if (controlloFallito_ == 0) {
    if (QWidget* nuova = forms::loaded("AssetNuovaComp")) {
      forms::call(nuova, "Form_Activate");
      forms::show("AssetNuovaComp");
    }
  }
}

// The entry is cleared before the picker opens, so that a product chosen there starts a new
// element. The picker is not modal: this method returns at once, and the choice arrives later
// through txtcodProd_.
void AssetAllocation::cmdComposizione_Click() {
  txtNumProg_->setText("0");
  pulisciElemento();
  QWidget* picker = forms::load("visualizzaComposizione");
  if (!picker) return;
  forms::setControlText(picker, "codporta", codporta_->text());
  forms::setControlText(picker, "txtPortafoglio", txtPortafoglio_->text());
  forms::removeBorder(picker, "txtPortafoglio");
  forms::setControlText(picker, "dtpDataRif", text::toDisplay(dataProposta()));
  forms::show("visualizzaComposizione");
}

// ---- keys -------------------------------------------------------------------------------------

bool AssetAllocation::eventFilter(QObject* watched, QEvent* event) {
  // A press in a frame or grid is shown to vaiA and then goes on as usual, so the grids still
  // receive their clicks.
  if (event->type() == QEvent::MouseButtonPress &&
      (watched == Frame1_ || watched == fraInseriModifica_ || watched == fraElementi_ ||
       watched == flxTestata_->viewport() || watched == flxElementi_->viewport()))
    vaiA(static_cast<QMouseEvent*>(event));
  if (event->type() == QEvent::MouseButtonDblClick && watched == txtDataEsecuzione_) {
    forms::protetto([this] { txtDataEsecuzione_DblClick(); });
    // The double click ends here; otherwise the box would also select the word under the mouse.
    return true;
  }
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  auto* k = static_cast<QKeyEvent*>(event);
  const bool carattere = !k->text().isEmpty() && k->text().at(0).isPrint();
  // Returning true swallows the key. Once a portfolio is chosen its title cannot be typed over, so
  // title and code stay together; the same holds for the product, and the execution date takes
  // characters only while the tick is set. Keys without a printable character pass.
  if (watched == txtPortafoglio_) return carattere && codicePortafoglio() > 0;
  if (watched == txtFondo_) return carattere && prodottoScelto() > 0;
  if (watched == txtDataEsecuzione_) return carattere && !chkEseguito_->isChecked();
  // In per Euro a key in the amount box clears the units, and in per Quote one in the units box
  // clears the amount, so a figure of the former entry does not stay beside the new one. In
  // Euro+Quote both are kept. The key itself still reaches the box.
  if (watched == txtImporto_ && k->key() != Qt::Key_Space && cbQuoteEuro_->currentIndex() == 0)
    txtQuote_->setText(text::formatUnits(0));
  if (watched == txtQuote_ && k->key() != Qt::Key_Space && cbQuoteEuro_->currentIndex() == 1)
    txtImporto_->setText(text::formatMoney(0));
  if (watched == flxElementi_) return tastoSeq(k->key(), k->text());
  return QWidget::eventFilter(watched, event);
}

void AssetAllocation::mousePressEvent(QMouseEvent* event) {
  vaiA(event);
  QWidget::mousePressEvent(event);
}

// The "Vai a" popup, on a right press while a portfolio is loaded.
void AssetAllocation::vaiA(QMouseEvent* event) {
  if (event->button() != Qt::RightButton || codicePortafoglio() == 0) return;
  portfolios::mostraVaiA("9", codporta_->text());
}

}  // namespace allocation
