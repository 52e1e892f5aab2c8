/*
 * Lets the user enter an accumulation plan for a portfolio and a product, lists the stored plans
 * and opens a chosen or newly stored one in the pacModifi window. The hidden codPort_ and
 * lbl_codProdotto_ hold the keys of the current choice; the visible boxes beside them hold only
 * titles, and the searches and the store work from the keys. Pickers and pacModifi exchange codes
 * with this view through the shared shell and engine states, so those are written before a window
 * opens and read after it closes. A store goes from piano() through controllaPac and sviluppaPAC
 * to consegnaPacModifi, in that order.
 */
#include "movements/forms/pac.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <limits>

#include "engine/State.h"
#include "movements/forms/Comuni.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "portfolios/Navigazione.h"
#include "products/search/Scheda.h"
#include "shell/ClsResize.h"
#include "shell/Intestazione.h"
#include "shell/Lookups.h"
#include "shell/MenuNavigazione.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace movements {
namespace {

// Reads a whole number without letting an oversized one pass for zero: blank gives 0, "12" gives
// 12, and a text of twenty nines gives the largest qint64. Any other text that does not convert
// also gives that largest value, and controllaPac then receives it as the count or frequency.
qint64 intero(const QString& testo) {
  bool ok = false;
  const qint64 n = text::trim(testo).toLongLong(&ok);
  if (ok) return n;
  return text::trim(testo).isEmpty() ? 0 : std::numeric_limits<qint64>::max();  // too many digits
}

}  // namespace

pac::pac(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("pac");
  setWindowTitle("Inserimento Piani di accumulo");
  costruisci();

  // Load
  resize(1150, 760);
  // Resizer stays null when schermoPiccolo is not 0, and the window then keeps the size set above.
  if (shell::state().schermoPiccolo == 0) {
    Resizer = std::make_unique<shell::ClsResize>();
    Resizer->setSourceForm(this);
    Resizer->SizeFormToScreen(100, true);
  }
  // Must be set before canceda(), which adds it to today's date to get the end of the search
  // range.
  giorniRicerca_ = 25;
  shell::state().formChiamante.clear();
  canceda();
  GridPAC();
  clearpac();
  shell::state().flagNavigazione = 0;
  // The order of the entries matters: mettidati converts the index straight to a SceltaPac, so an
  // entry added or moved here must match that enumeration.
  cbScelta_->addItems({"TUTTI", "In scadenza", "Acquistati"});
  cbScelta_->setCurrentIndex(0);
  // Hidden by hand because setCurrentIndex does not emit activated, the signal that runs
  // cbScelta_Click. Entry 0 needs no dates.
  fraDate_->hide();

  forms::onShown(this, [this] { Form_Activate(); });
  forms::onActivated(this, [this] { Form_Activate(); });
}

pac::~pac() = default;

void pac::costruisci() {
  auto* colonna = new QVBoxLayout(this);
  menu_ = shell::MenuNavigazione::applica(this, "pac");

  auto* Frame1 = forms::make<QGroupBox>(this, "Frame1", "Inserimento dati per ricerca e inserimento Piano di accumulo");
  auto* g = new QGridLayout(Frame1);
  g->addWidget(new QLabel("Portafoglio", Frame1), 0, 0);
  txtPortafoglio_ = forms::make<QLineEdit>(Frame1, "txtPortafoglio");
  txtPortafoglio_->setMinimumWidth(320);
  g->addWidget(txtPortafoglio_, 0, 1, 1, 3);
  // "0" is the text for no portfolio. Several tests compare this box with the string "0" and not
  // with a number, so resets must write "0" and never leave it blank.
  codPort_ = forms::make<QLineEdit>(Frame1, "codPort", "0");
  codPort_->hide();
  auto* cmdRicercaPort = bottone(Frame1, "cmdRicercaPort", "R", "Ricerca");
  auto* cmdPulisci2 = bottone(Frame1, "cmdPulisci2", "P", "Pulisci il criterio per la ricerca");
  g->addWidget(cmdRicercaPort, 0, 4);
  g->addWidget(cmdPulisci2, 0, 5);

  g->addWidget(new QLabel("Prodotto", Frame1), 1, 0);
  txtFondo_ = forms::make<QLineEdit>(Frame1, "txtFondo");
  g->addWidget(txtFondo_, 1, 1, 1, 3);
  lbl_codProdotto_ = forms::make<QLabel>(Frame1, "lbl_codProdotto");
  lbl_codProdotto_->hide();
  lbl_codGestore_ = forms::make<QLabel>(Frame1, "lbl_codGestore");
  lbl_codGestore_->hide();
  auto* cmdTrovaFondi = bottone(Frame1, "cmdTrovaFondi", "R", "Ricerca");
  auto* cmdPulisci = bottone(Frame1, "cmdPulisci", "P", "Pulisci il criterio per la ricerca");
  auto* cmdValoriProdotti = bottone(Frame1, "cmdValoriProdotti", "V");
  g->addWidget(cmdTrovaFondi, 1, 4);
  g->addWidget(cmdPulisci, 1, 5);
  g->addWidget(cmdValoriProdotti, 1, 6);

  g->addWidget(new QLabel("Descr.", Frame1), 2, 0);
  txtDescrizione_ = forms::make<QLineEdit>(Frame1, "txtDescrizione");
  txtDescrizione_->setMaxLength(255);
  g->addWidget(txtDescrizione_, 2, 1, 1, 3);

  auto* rata = new QHBoxLayout;
  rata->addWidget(new QLabel("Data 1a rata", Frame1));
  dtpData1aRata_ = casellaData(Frame1, "dtpData1aRata");
  rata->addWidget(dtpData1aRata_);
  rata->addWidget(new QLabel("Nr.rate", Frame1));
  txtNrRate_ = forms::makeNumberBox(Frame1, "txtNrRate", forms::Cifre::Intere);
  rata->addWidget(txtNrRate_);
  rata->addWidget(new QLabel("ogni n.", Frame1));
  txtFreq_ = forms::makeNumberBox(Frame1, "txtFreq", forms::Cifre::Intere);
  rata->addWidget(txtFreq_);
  rata->addWidget(new QLabel("mesi", Frame1));
  rata->addWidget(new QLabel("Importo rata", Frame1));
  txtImporto_ = forms::makeNumberBox(Frame1, "txtImporto", forms::Cifre::Decimali);
  rata->addWidget(txtImporto_);
  for (QLineEdit* e : {txtNrRate_, txtFreq_}) e->setMaximumWidth(60);
  txtImporto_->setMaximumWidth(130);
  rata->addStretch(1);
  g->addLayout(rata, 3, 0, 1, 7);

  auto* Frame2 = forms::make<QGroupBox>(Frame1, "Frame2", "Dati Prerata");
  auto* pre = new QHBoxLayout(Frame2);
  pre->addWidget(new QLabel("Importo", Frame2));
  txtImportoPrerata_ = forms::makeNumberBox(Frame2, "txtImportoPrerata", forms::Cifre::Decimali);
  txtImportoPrerata_->setMaximumWidth(130);
  pre->addWidget(txtImportoPrerata_);
  pre->addWidget(new QLabel("Data", Frame2));
  dtpDataPreRata_ = casellaData(Frame2, "dtpDataPreRata");
  pre->addWidget(dtpDataPreRata_);
  pre->addStretch(1);
  g->addWidget(Frame2, 4, 0, 1, 4);

  auto* ricerca = new QHBoxLayout;
  ricerca->addWidget(new QLabel("Ricerca", Frame1));
  cbScelta_ = forms::make<QComboBox>(Frame1, "cbScelta");
  ricerca->addWidget(cbScelta_);
  fraDate_ = forms::make<QGroupBox>(Frame1, "fraDate");
  auto* date = new QHBoxLayout(fraDate_);
  date->addWidget(new QLabel("Da", fraDate_));
  dtpDataDA_ = casellaData(fraDate_, "dtpDataDA");
  date->addWidget(dtpDataDA_);
  date->addWidget(new QLabel("A", fraDate_));
  dtpDataA_ = casellaData(fraDate_, "dtpDataA");
  date->addWidget(dtpDataA_);
  ricerca->addWidget(fraDate_);
  ricerca->addStretch(1);
  g->addLayout(ricerca, 4, 4, 1, 3);

  auto* bottoni = new QHBoxLayout;
  auto* modifi = bottone(Frame1, "modifi", "Inserisci", "Inserisce i dati del PAC");
  auto* SS_Pulisci = bottone(Frame1, "SS_Pulisci", "Pulisci", "Pulisce le caselle");
  auto* SSC_Ricerca = bottone(Frame1, "SSC_Ricerca", "Ricerca", "Ricerca PAC");
  auto* Command1 = bottone(Frame1, "Command1", "-");
  for (QPushButton* b : {modifi, SS_Pulisci, SSC_Ricerca}) bottoni->addWidget(b);
  bottoni->addStretch(1);
  bottoni->addWidget(Command1);
  g->addLayout(bottoni, 5, 0, 1, 7);
  g->setColumnStretch(3, 1);
  colonna->addWidget(Frame1);

  fraRicerca_ = forms::make<QGroupBox>(this, "fraRicerca");
  auto* lista = new QVBoxLayout(fraRicerca_);
  flxGridPAC_ = forms::make<grid::FlexGrid>(fraRicerca_, "flxGridPAC");
  // Lets a double click on the heading reach flxGridPAC_DblClick, which sorts when the row is 0.
  flxGridPAC_->setHeadingDblClick(true);
  lista->addWidget(flxGridPAC_, 1);
  lblCont_ = forms::make<QLabel>(fraRicerca_, "lblCont");
  lista->addWidget(lblCont_);
  colonna->addWidget(fraRicerca_, 1);
  fraAttendi_ = forms::makeWaitBand(this);

  // Entry behaviours of the boxes.
  for (QLineEdit* e : {txtPortafoglio_, txtFondo_, txtDescrizione_}) forms::selectAllOnClick(e);
  // These filters feed the KeyPress rules of eventFilter; the other boxes take their keys
  // unfiltered.
  for (QLineEdit* e : {txtPortafoglio_, txtFondo_, txtFreq_}) e->installEventFilter(this);
  for (QLineEdit* e : {txtImporto_, txtImportoPrerata_}) {
    e->setAlignment(Qt::AlignRight);
    // On leaving the box the amount is rewritten in money format, and a blank becomes a formatted
    // zero, so piano() finds a number to parse.
    forms::whenLeft(e, [e] {
      e->setText(text::trim(e->text()).isEmpty() ? text::formatMoney(0) : text::formatMoney(text::parseNumber(e->text())));
    });
  }
  // Only a blank is replaced, by "1"; any other content stays as typed and is converted later by
  // intero().
  for (QLineEdit* e : {txtNrRate_, txtFreq_})
    forms::whenLeft(e, [e] {
      if (text::trim(e->text()).isEmpty()) e->setText("1");
    });
  // An emptied title drops its key as well, so that searches and stores do not go on using a
  // portfolio that is no longer displayed.
  forms::whenLeft(txtPortafoglio_, [this] {
    if (txtPortafoglio_->text().isEmpty()) codPort_->setText("0");
  });
  forms::chooseOnly(cbScelta_);
  // Mouse presses in a scrolling view go to its viewport, so the filter for the right-click popup
  // has to sit there and not on the grid.
  flxGridPAC_->viewport()->installEventFilter(this);

  forms::collega(cmdRicercaPort, &QPushButton::clicked, this, &pac::cmdRicercaPort_Click);
  forms::collega(cmdPulisci2, &QPushButton::clicked, this, &pac::cmdPulisci2_Click);
  forms::collega(cmdTrovaFondi, &QPushButton::clicked, this, &pac::cmdTrovaFondi_Click);
  forms::collega(cmdPulisci, &QPushButton::clicked, this, &pac::cmdPulisci_Click);
  forms::collega(cmdValoriProdotti, &QPushButton::clicked, this, &pac::cmdValoriProdotti_Click);
  forms::collega(modifi, &QPushButton::clicked, this, &pac::modifi_Click);
  forms::collega(SS_Pulisci, &QPushButton::clicked, this, &pac::SS_Pulisci_Click);
  forms::collega(SSC_Ricerca, &QPushButton::clicked, this, &pac::mettidati);
  forms::collega(flxGridPAC_, &grid::FlexGrid::DblClick, this, &pac::flxGridPAC_DblClick);
  // The activated signal comes from a choice by the user only, not from code that sets the index.
  connect(cbScelta_, &QComboBox::activated, this, &pac::cbScelta_Click);
  connect(Command1, &QPushButton::clicked, this, &pac::Command1_Click);
}

void pac::Form_Activate() {
  setWindowTitle(forms::caption(" -- GESTIONE PRODOTTI: ", "Inserimento Piani di accumulo"));
}

void pac::Command1_Click() { showMinimized(); }

qint64 pac::codicePortafoglio() const { return static_cast<qint64>(text::val(codPort_->text())); }
qint64 pac::codiceProdotto() const { return static_cast<qint64>(text::val(lbl_codProdotto_->text())); }

// The frame shows the state of a box: framed means empty and open to typing, unframed means it
// holds a title picked together with its key. Passing false only removes the frame and keeps the
// text.
void pac::riquadroVuoto(QLineEdit* box, bool vuoto) {
  if (vuoto) box->clear();
  box->setFrame(vuoto);
}

// ---- resets and the grid -----------------------------------------------------------------

void pac::canceda() {
  // Forgets the last stored plan and puts the entry controls back to their starting values,
  // without touching the rows of the grid; callers that want these gone call clearpac() too.
  codPacMemorizzato_ = 0;
  codPort_->setText("0");
  lbl_codGestore_->clear();
  lbl_codProdotto_->clear();
  dtpData1aRata_->setDate(shell::oggi());
  dtpDataPreRata_->setDate(shell::oggi());
  txtImportoPrerata_->setText(text::formatMoney(0));
  txtImporto_->setText(text::formatMoney(0));
  txtDescrizione_->clear();
  txtFreq_->setText("1");
  txtNrRate_->setText("1");
  riquadroVuoto(txtPortafoglio_, true);
  riquadroVuoto(txtFondo_, true);
  dtpDataDA_->setDate(shell::oggi());
  // Counted from the start date just set: with 25 days, 1 March gives 26 March.
  dtpDataA_->setDate(dtpDataDA_->date().addDays(giorniRicerca_));
}

void pac::SS_Pulisci_Click() {
  shell::ShellState& s = shell::state();
  // The shared product choice is cleared along with the boxes, since cmdTrovaFondi_Click takes its
  // product from codProdCorrente.
  engine::state().codProdCorrente = 0;
  s.codProdScelto.clear();
  s.descrProdScelto.clear();
  riquadroVuoto(txtPortafoglio_, true);
  codPort_->setText("0");
  riquadroVuoto(txtFondo_, true);
  lbl_codProdotto_->clear();
  dtpData1aRata_->setDate(shell::oggi());
  txtDescrizione_->clear();
  txtFreq_->setText("1");
  txtImporto_->setText(text::formatMoney(0));
  txtNrRate_->setText("1");
  dtpDataDA_->setDate(shell::oggi());
  dtpDataA_->setDate(shell::oggi().addDays(giorniRicerca_));
  clearpac();
}

void pac::clearpac() { svuotaGriglia(flxGridPAC_); }

void pac::GridPAC() { intestaGriglia(flxGridPAC_, intestazioniPac(), larghezzePac()); }

// ---- portfolio and product ------------------------------------------------------------------

void pac::cmdRicercaPort_Click() {
  shell::ShellState& s = shell::state();
  QWidget* picker = forms::load("Listban");
  if (!picker) return;
  forms::setControlText(picker, "Bancapar", txtPortafoglio_->text());
  // Cleared before the picker opens, so that an empty code afterwards means nothing was picked and
  // the current portfolio stays as it is. Without this an earlier choice would look like a new
  // one.
  s.codPortScelto.clear();
  forms::showModal("Listban");
  if (s.codPortScelto.isEmpty()) return;
  // The key goes in first because codicePortafoglio(), used below for the opening date, reads it
  // back from this box.
  codPort_->setText(s.codPortScelto);
  shell::intestazionePortafoglio(s.codPortScelto);
  s.valoreRitorno = shell::dataAperturaPortafoglio(codicePortafoglio());
  txtPortafoglio_->setText(s.titoloPortScelto);
  txtPortafoglio_->setFrame(false);
}

void pac::cmdPulisci2_Click() {
  shell::ShellState& s = shell::state();
  s.codPortScelto.clear();
  s.titoloPortScelto.clear();
  codPort_->setText("0");
  riquadroVuoto(txtPortafoglio_, true);
  clearpac();
  if (lbl_codProdotto_->text() != "0") mettidati();
}

void pac::cmdTrovaFondi_Click() {
  shell::ShellState& s = shell::state();
  // The product search needs a portfolio, because the next check depends on its management type.
  if (codPort_->text() == "0") {
    ui::msgBox("Selezionare prima un portafoglio!", ui::vbExclamation);
    return;
  }
  // The management type of this view's portfolio, not of whichever portfolio was read last.
  shell::intestazionePortafoglio(codPort_->text());
  // Type "0" is global management, for which no plan can be entered; the search stops before any
  // picker opens.
  if (s.tipoGestionePortCorrente == "0") {
    ui::msgBox("Il portafoglio \"" + txtPortafoglio_->text() +
                   "\" è a gestione Globale! Non è possibile inserire PAC!\r\nCambiare tipo di gestione da Globale a "
                   "Totale/Prodotti.",
               ui::vbInformation);
    return;
  }
  if (!txtFondo_->text().isEmpty()) fraAttendi_->show();
  // The caller's name is set only for the duration of the choice and is cleared before the early
  // returns below, so none of them leaves it behind.
  s.formChiamante = "pac";
  // The view may be destroyed while the picker is open. The guard is tested before any member is
  // used again; s is still usable because it refers to the shared state and not to this window.
  QPointer<pac> vista(this);
  const bool mostrato = scegliProdotto(txtFondo_->text());
  s.formChiamante.clear();
  if (!vista) return;
  fraAttendi_->hide();
  if (!mostrato) return;
  // The picked product comes back in the engine state, with 0 for none. The key label is written
  // in both cases, and it then reads "0" where a reset leaves it empty; eventFilter accepts both
  // as no product.
  const qint64 chiave = engine::state().codProdCorrente;
  lbl_codProdotto_->setText(QString::number(chiave));
  if (chiave != 0) {
    txtFondo_->setText(shell::descrProdotto(chiave));
    txtFondo_->setFrame(false);
  } else {
    ui::msgBox("Non hai selezionato nessun prodotto!", ui::vbCritical);
    riquadroVuoto(txtFondo_, true);
  }
}

void pac::cmdPulisci_Click() {
  // With no title there is nothing to reset, and the list on display is kept.
  if (txtFondo_->text().isEmpty()) return;
  shell::ShellState& s = shell::state();
  engine::state().codProdCorrente = 0;
  s.codProdScelto.clear();
  s.descrProdScelto.clear();
  riquadroVuoto(txtFondo_, true);
  lbl_codProdotto_->clear();
  clearpac();
  // With a portfolio still chosen, the list is read again for that portfolio alone.
  if (codPort_->text() != "0") mettidati();
}

void pac::cmdValoriProdotti_Click() {
  if (txtFondo_->text().isEmpty() || lbl_codProdotto_->text().isEmpty() || codiceProdotto() == 0) {
    ui::msgBox("Prima selezionare un prodotto!", ui::vbExclamation);
    return;
  }
  // For products other than codProdPCT the valoriProdotti window is loaded first and its cbScelta
  // put on the first entry, so the sheet does not open on an earlier selection. If that window
  // cannot be loaded, nothing is shown.
  if (codiceProdotto() != engine::codProdPCT) {
    QWidget* scheda = forms::load("valoriProdotti");
    if (!scheda) return;
    if (auto* scelta = qobject_cast<QComboBox*>(forms::findControl(scheda, "cbScelta")); scelta && scelta->count() > 0)
      scelta->setCurrentIndex(0);
  }
  products::mostraScheda(codiceProdotto(), txtFondo_->text(), false);
}

// ---- the list of plans ----------------------------------------------------------------------

void pac::cbScelta_Click() { fraDate_->setVisible(cbScelta_->currentIndex() != 0); }

// Reads the plans for the current keys, where 0 stands for a portfolio or product not chosen, and
// replaces the rows of the grid. The cleaning buttons call it as well as the search button, so it
// must cope with either key missing.
void pac::mettidati() {
  const qint64 port = codicePortafoglio();
  const qint64 prod = codiceProdotto();
  if (port != 0 && prod != 0)
    fraRicerca_->setTitle("Ricerca per - " + txtPortafoglio_->text() + " - " + txtFondo_->text());
  else if (port != 0)
    fraRicerca_->setTitle("Ricerca per - " + txtPortafoglio_->text());
  else if (prod != 0)
    fraRicerca_->setTitle("Ricerca per - " + txtFondo_->text());

  // An empty combo has index -1, which max() turns into 0, the first choice.
  const SceltaPac scelta = static_cast<SceltaPac>(std::max(0, cbScelta_->currentIndex()));
  const std::vector<RigaPac> righe = elencoPac(port, prod, scelta, dtpDataDA_->date(), dtpDataA_->date());
  if (righe.empty()) {
    clearpac();
    const bool conPortafoglio = codPort_->text() != "0";
    const bool conProdotto = !lbl_codProdotto_->text().isEmpty();
    QString per;
    if (conPortafoglio && conProdotto) per = txtPortafoglio_->text() + " - " + txtFondo_->text();
    else if (conPortafoglio) per = txtPortafoglio_->text();
    else if (conProdotto) per = txtFondo_->text();
    // The message names the criteria used, so it appears only when there is at least one; a search
    // without criteria that finds nothing just empties the grid.
    if (conPortafoglio || conProdotto) {
      ui::msgBox("Nessun PAC memorizzato per \"" + per + "\"", ui::vbInformation);
      lblCont_->setText("Nessun Pac memorizzato con i criteri di ricerca inseriti!");
    }
    return;
  }
  std::vector<QStringList> testi;
  testi.reserve(righe.size());
  // The number passed for each row starts at 1, while the index starts at 0.
  for (size_t i = 0; i < righe.size(); ++i) testi.push_back(testiRigaPac(righe[i], static_cast<int>(i) + 1));
  flxGridPAC_->fill(testi);
  lblCont_->setText(QString("PAC trovati nr. %1/%2").arg(righe.size()).arg(righe.size()));
}

// "Data 1a" and "Data prerata" sort on their hidden day numbers.
void pac::ordina(int colonna) {
  // Displayed dates would sort as text, with 02/05/2024 ahead of 31/01/2024. A double click on
  // column 2 therefore sorts on 12 and one on column 14 on 16; other columns are their own key.
  // The last argument carries the column clicked, not the key.
  const int chiave = colonna == 2 ? 12 : colonna == 14 ? 16 : colonna;
  ordinaSuIntestazione(flxGridPAC_, chiave, tagOrdine_, QString::number(colonna));
}

void pac::flxGridPAC_DblClick() {
  grid::FlexGrid* g = flxGridPAC_;
  const int riga = g->MouseRow();
  // Row 0 is the heading, so the double click sorts and opens nothing.
  if (riga == 0) {
    ordina(g->MouseCol());
    return;
  }
  // An emptied grid can still have a row under the mouse; without a plan code in column 1 there is
  // nothing to open.
  if (riga < 1 || riga >= g->Rows() || g->TextMatrix(riga, 1).isEmpty()) return;
  shell::ShellState& s = shell::state();
  // The three codes travel through the shell state, while the remaining values are written into
  // the new window's controls by name. Column positions here must follow testiRigaPac.
  s.codPacScelto = g->TextMatrix(riga, 1);
  s.codPortScelto = g->TextMatrix(riga, 4);
  lbl_codProdotto_->setText(g->TextMatrix(riga, 6));
  s.codProdScelto = lbl_codProdotto_->text();
  forms::unload("pacModifi");  // a new window on this plan
  QWidget* m = forms::load("pacModifi");
  if (!m) return;
  forms::setControlText(m, "txtDescrizione", g->TextMatrix(riga, 3));
  forms::setControlText(m, "txtData", g->TextMatrix(riga, 2));
  forms::setControlText(m, "txtNrRate", g->TextMatrix(riga, 9));
  forms::setControlText(m, "txtFreq", g->TextMatrix(riga, 10));
  forms::setControlText(m, "txtImporto", g->TextMatrix(riga, 11));
  // The prerata date is passed on only with an amount above zero; otherwise just a zero amount is
  // written and the date control is left as loaded.
  if (text::parseNumber(g->TextMatrix(riga, 15)) > 0) {
    forms::setControlText(m, "txtImportoPrerata", g->TextMatrix(riga, 15));
    forms::setControlText(m, "txtDataPrerata", g->TextMatrix(riga, 14));
  } else {
    forms::setControlText(m, "txtImportoPrerata", text::formatMoney(0));
  }
  // The suffix is added to the caption already there. This relies on the unload above: on a window
  // kept from an earlier plan the portfolio names would pile up.
  forms::setControlText(m, "fraDescrizione",
                        forms::controlText(m, "fraDescrizione") + " per il portafogli - " + g->TextMatrix(riga, 5));
  QPointer<pac> vista(this);
  forms::showModal("pacModifi");
  // After the modal window closes, the shared caller name decides whether this view is reset. The
  // comparison is case-sensitive, and the value starts with a capital P, unlike the window's own
  // name.
  if (vista && s.formChiamante == "PacModifi") {
    canceda();
    clearpac();
  }
}

// ---- a new plan ------------------------------------------------------------------------------

PianoPac pac::piano() const {
  // Takes one snapshot of the controls. modifi_Click checks, stores and hands over this same copy,
  // so the values stored are the ones that were checked.
  PianoPac p;
  p.codPort = codicePortafoglio();
  p.codProd = codiceProdotto();
  p.descr = txtDescrizione_->text();
  p.dataRata = dtpData1aRata_->date();
  p.numra = intero(txtNrRate_->text());
  p.freq = intero(txtFreq_->text());
  p.importo = text::parseNumber(txtImporto_->text());
  p.importoPrerata = text::parseNumber(txtImportoPrerata_->text());
  p.dataPrerata = dtpDataPreRata_->date();
  return p;
}

void pac::modifi_Click() {
  const PianoPac p = piano();
  bool soloGlobale = false;
  if (p.codPort != 0) {
    // Reads the header of this view's portfolio first, since tipoGestionePortCorrente is shared
    // and may belong to another one. With no portfolio the flag stays false and the key 0 goes to
    // controllaPac.
    shell::intestazionePortafoglio(codPort_->text());
    soloGlobale = shell::state().tipoGestionePortCorrente == "0";
  }
  ControlloPac c = controllaPac(p, soloGlobale, txtPortafoglio_->text(), false);
  // The check can come back with a question instead of a verdict. A No moves the focus to the
  // control it names and stops; a Yes repeats the check with the last argument true, and that
  // second result can still be a refusal.
  if (c.domanda) {
    if (ui::msgBox(c.messaggio, ui::vbYesNo | c.stile) != ui::vbYes) {
      if (QWidget* w = findChild<QWidget*>(c.fuoco)) w->setFocus();
      return;
    }
    c = controllaPac(p, soloGlobale, txtPortafoglio_->text(), true);
  }
  if (!c.ok()) {
    ui::msgBox(c.messaggio, c.stile);
    // fuoco is an object name looked up among this window's children, so renaming a control also
    // means changing the name used by the check. It may be empty, and then the focus does not
    // move.
    if (!c.fuoco.isEmpty())
      if (QWidget* w = findChild<QWidget*>(c.fuoco)) w->setFocus();
    return;
  }
  // Reset before each attempt, because sviluppaPAC sets it to 1 on failure and never back to 0.
  erroreSviluppo_ = 0;
  sviluppaPAC(p);
  if (erroreSviluppo_ == 1) {
    ui::msgBox("Memorizzazione non possibile!", ui::vbExclamation);
    return;
  }
  consegnaPacModifi(p);
}

void pac::sviluppaPAC(const PianoPac& p) {
  try {
    const SviluppoPac esito = sviluppaPac(p);
    // A plan is refused when one of its dates already has a movement; the date is shown and the
    // flag stops the caller before the hand-over.
    if (!esito.ok()) {
      ui::msgBox("Impossibile sviluppare PAC esiste già un movimento alla data " + text::toDisplay(esito.dataOccupata),
                 ui::vbExclamation);
      erroreSviluppo_ = 1;
      return;
    }
    // Kept for consegnaPacModifi, which passes it on as the code of the plan to open.
    codPacMemorizzato_ = esito.cod;
    ui::msgBox("Inserimento completato", ui::vbInformation);
  } catch (const db::Error& e) {
    // Rolled back already: nothing of the plan was written.
    ui::msgBox(e.isRefusedValue() ? e.description() : db::insertErrorText(e), ui::vbExclamation);
    erroreSviluppo_ = 1;
  }
}

// Opens the plan just stored in a fresh pacModifi. It runs only after a successful store, since it
// depends on the code that sviluppaPAC has saved. Dates come from the snapshot, while counts and
// amounts are passed as the boxes show them.
void pac::consegnaPacModifi(const PianoPac& p) {
  clearpac();
  shell::ShellState& s = shell::state();
  s.codPacScelto = QString::number(codPacMemorizzato_);
  s.codPortScelto = codPort_->text();
  s.codProdScelto = lbl_codProdotto_->text();
  forms::unload("pacModifi");
  QWidget* m = forms::load("pacModifi");
  if (!m) return;
  forms::setControlText(m, "txtDescrizione", p.descr);
  forms::setControlText(m, "txtData", text::toDisplay(p.dataRata));
  forms::setControlText(m, "txtNrRate", txtNrRate_->text());
  forms::setControlText(m, "txtFreq", txtFreq_->text());
  forms::setControlText(m, "txtImporto", txtImporto_->text());
  forms::setControlText(m, "txtImportoPrerata", txtImportoPrerata_->text());
  forms::setControlText(m, "txtDataPrerata", text::toDisplay(p.dataPrerata));
  QPointer<pac> vista(this);
  forms::showModal("pacModifi");
  // The boxes are cleared only now because the hand-over above still reads them, and only if this
  // view outlived the modal window.
  if (vista) canceda();
}

// ---- events ----------------------------------------------------------------------------------

bool pac::eventFilter(QObject* watched, QEvent* e) {
  // The popup is handled in passing: the press is not consumed here, so the grid still receives
  // it.
  if (e->type() == QEvent::MouseButtonPress && watched == flxGridPAC_->viewport()) vaiA(static_cast<QMouseEvent*>(e));
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    const bool canc = k->key() == Qt::Key_Delete;
    // Once a key is set, each key press in its box is swallowed, so typing cannot make the title
    // disagree with the hidden code; the P buttons are the way to free the box. Delete is refused
    // even when nothing is chosen.
    if (watched == txtPortafoglio_ && (canc || codPort_->text() != "0")) return true;
    if (watched == txtFondo_ && (canc || (lbl_codProdotto_->text() != "0" && !lbl_codProdotto_->text().isEmpty())))
      return true;
    if (watched == txtFreq_ && canc) return true;
  }
  return QWidget::eventFilter(watched, e);
}

// The "Vai a" popup, on a right click on the list: for the chosen portfolio, or the plan's.
void pac::vaiA(QMouseEvent* e) {
  if (e->button() != Qt::RightButton) return;
  shell::ShellState& s = shell::state();
  QString numero;
  // A chosen portfolio wins over the row under the mouse, so the click may then land anywhere in
  // the list.
  if (codPort_->text() != "0") {
    s.codPortScelto = codPort_->text();
    s.titoloPortScelto = txtPortafoglio_->text();
    numero = codPort_->text();
  } else {
    // rowAt counts from the first row below the fixed ones: with one heading row, 0 becomes grid
    // row 1, and -1 becomes 0, which the next test rejects.
    const int riga = flxGridPAC_->rowAt(e->position().toPoint().y()) + flxGridPAC_->FixedRows();
    if (riga < 1 || riga >= flxGridPAC_->Rows()) return;
    // The row is made current before the popup opens, so the plan it refers to is the selected
    // one.
    flxGridPAC_->setRow(riga);
    if (flxGridPAC_->TextMatrix(riga, 1).isEmpty()) return;
    s.codPortScelto = flxGridPAC_->TextMatrix(riga, 4);
    s.titoloPortScelto = flxGridPAC_->TextMatrix(riga, 5);
    numero = s.codPortScelto;
  }
  portfolios::mostraVaiA("7", numero);
}

void pac::closeEvent(QCloseEvent* e) {
  Resizer.reset();
  // The unload waits for the next turn of the event loop, when this handler has finished. The
  // lambda captures nothing, so it can still run if the window is gone by then.
  QTimer::singleShot(0, [] { forms::unload("scepop"); });
  e->accept();
}

}  // namespace movements
