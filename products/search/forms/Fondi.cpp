/*
 * Drives the product picker: the controls are read into a Criteri, the search functions turn it
 * into a query and rows, and callbacks write each listed row to the grid and to copia_. Row i of
 * the grid is copia_[i - 1], and narrowing a result works on that copy without touching the
 * database. fGriglia_ decides what the search button does outside the scope of the products in
 * use: 0 runs the query, 1 filters the rows already listed. A stop is asked through stopRichiesto_
 * and the engine's stopRicerca, which are reset before a search and polled while rows are listed.
 * Choosing a row leaves the product in the shell and engine state and closes the dialog.
 */
#include "products/search/forms/Fondi.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <limits>
#include <optional>

#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "products/search/Scheda.h"
#include "shell/ClsResize.h"
#include "shell/Finestre.h"
#include "shell/Lookups.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace products {

namespace {

// Positions matter more than titles: the click handlers and the grid filter read the key from
// column 1, the date from 2, the ISIN from 3, the description from 4 and the currency from 5.
const char* const kTitoli[11] = {"Nr.", "Cod.", "Data U. V.", "ISIN", "Denominazione", "Valuta",
                                 "Gestore", "Categoria", "Tipologia", "Item0", "cod"};
// Width 1 keeps columns 1, 9 and 10 practically out of sight while their text can still be read.
const int kLarghezze[11] = {450, 1, 1000, 1500, 5500, 550, 4000, 4000, 4000, 1, 1};

// The callers for which the date and ISIN columns do nothing.
bool soloScelta(const QString& chiamante) {
  for (const char* n : {"pac", "MovProd", "AssetAllocation", "IndiciPersonali", "ScambioProdotti"})
    if (chiamante == n) return true;
  return false;
}

}  // namespace

Fondi::Fondi(QWidget* parent) : QDialog(parent) {
  setObjectName("Fondi");
  auto* layout = new QVBoxLayout(this);

  Frame1_ = forms::make<QGroupBox>(this, "Frame1", "Selezionare i criteri di ricerca");
  auto* criteri = new QGridLayout(Frame1_);
  txtRicerca_ = forms::make<QLineEdit>(Frame1_, "txtRicerca");
  forms::keyTyping(txtRicerca_);
  forms::selectAllOnClick(txtRicerca_);
  criteri->addWidget(txtRicerca_, 0, 0, 1, 3);
  // Radio buttons exclude each other among the children of one parent. The optFind pair needs its
  // own box, or choosing "ISIN" would untick "Tutti" or "Ultimi", which live in Frame1.
  auto* Frame2 = forms::make<QGroupBox>(Frame1_, "Frame2");
  auto* opzioni = new QHBoxLayout(Frame2);
  optFind1_ = forms::make<QRadioButton>(Frame2, "optFind_1", "In descr. prodotti");
  optFind2_ = forms::make<QRadioButton>(Frame2, "optFind_2", "ISIN");
  opzioni->addWidget(optFind1_);
  opzioni->addWidget(optFind2_);
  criteri->addWidget(Frame2, 0, 3, 1, 2);

  auto* lbScelta = forms::make<QLabel>(Frame1_, "lbScelta", "Tipo Prodotti");
  cbScelta_ = forms::make<QComboBox>(Frame1_, "cbScelta");
  forms::chooseOnly(cbScelta_);
  optScelta0_ = forms::make<QRadioButton>(Frame1_, "optScelta_0", "Tutti");
  optScelta1_ = forms::make<QRadioButton>(Frame1_, "optScelta_1", "Ultimi");
  txtNrUltimi_ = forms::makeNumberBox(Frame1_, "txtNrUltimi", forms::Cifre::Intere);
  txtNrUltimi_->setMaximumWidth(txtNrUltimi_->fontMetrics().horizontalAdvance("000000") + 16);
  lbdescData_ = forms::make<QLabel>(Frame1_, "lbdescData", "Con almeno un valore dopo il");
  dtpDataInVita_ = forms::makeDateBox(Frame1_, "dtpDataInVita");
  auto* ambito = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{lbScelta, cbScelta_, optScelta0_, optScelta1_, txtNrUltimi_,
                                                    lbdescData_, dtpDataInVita_})
    ambito->addWidget(w);
  ambito->addStretch();
  criteri->addLayout(ambito, 1, 0, 1, 5);

  tipo_ = creaFiltro(Frame1_, "Tipo", "Tipo", 0);
  gestore_ = creaFiltro(Frame1_, "Gestore", "Gestore", 1);
  categoria_ = creaFiltro(Frame1_, "Categoria", "Categoria", 2);
  int riga = 2;
  // The lambdas below keep the pointer f. It stays valid because the three filters are members of
  // the dialog, not locals.
  for (Filtro* f : {&tipo_, &gestore_, &categoria_}) {
    // Drops the prefix "txt" from the box's name: "txtTipo" gives the label name "lbTipo" and the
    // caption "Tipo".
    auto* etichetta = forms::make<QLabel>(Frame1_, "lb" + f->testo->objectName().mid(3), f->testo->objectName().mid(3));
    // A click on the caption ticks or unticks the filter's "Seleziona tutti".
    forms::onCaptionClick(etichetta, [this, f] {
      f->tutti->setChecked(!f->tutti->isChecked());
      // The boxes are connected through clicked, which setChecked does not emit, so the handler is
      // called by hand.
      chkSelTipoTUTTI_Click();
    });
    criteri->addWidget(etichetta, riga, 0);
    criteri->addWidget(f->testo, riga, 1);
    criteri->addWidget(f->ricerca, riga, 2);
    criteri->addWidget(f->pulisci, riga, 3);
    criteri->addWidget(f->tutti, riga, 4);
    ++riga;
  }
  criteri->setColumnStretch(1, 1);  // the filter boxes take the width, "R" and "P" stay small
  layout->addWidget(Frame1_);

  auto* bottoni = new QHBoxLayout;
  SSC_Ricerca_ = forms::make<QPushButton>(this, "SSC_Ricerca", "Ricerca");
  SSC_Ricerca_->setToolTip("Ricerca in archivio / nella griglia");
  forms::holdSizeForTexts(SSC_Ricerca_, {"Ricerca In Griglia"});
  SSC_Stop_ = forms::make<QPushButton>(this, "SSC_Stop", "Stop");
  SSC_Stop_->setToolTip("Ferma la ricerca in archivio / in griglia");
  SS_Pulisci_ = forms::make<QPushButton>(this, "SS_Pulisci", "Pulisci Griglia");
  SS_Pulisci_->setToolTip("Pulisce la griglia");
  SS_Rientra_ = forms::make<QPushButton>(this, "SS_Rientra", "Rientra");
  SS_Rientra_->setToolTip("Rientra alla finestra precedente");
  Command2_ = forms::make<QPushButton>(this, "Command2", "-");
  for (QPushButton* b : {SSC_Ricerca_, SSC_Stop_, SS_Pulisci_, SS_Rientra_, Command2_}) {
    // In a QDialog push buttons are auto-default, and Enter in a text box would press one of them.
    b->setAutoDefault(false);
    bottoni->addWidget(b);
  }
  bottoni->addStretch();
  layout->addLayout(bottoni);

  gridFondi_ = forms::make<grid::FlexGrid>(this, "gridFondi");
  gridFondi_->setCols(11);
  gridFondi_->setRows(2);
  layout->addWidget(gridFondi_, 1);
  lblFondiCont_ = forms::makeProgressLabel(this, "lblFondiCont", "Prodotti trovati n.ro  000000 per \"0000000000000000\"");
  lblFondo_ = forms::make<QLabel>(this, "lblFondo");
  lblFondo_->hide();
  layout->addWidget(lblFondiCont_->parentWidget());
  layout->addWidget(lblFondo_);

  fraValori_ = forms::make<QGroupBox>(this, "fraValori", "Ultimi valori ");
  auto* valori = new QVBoxLayout(fraValori_);
  flxValori_ = forms::make<grid::FlexGrid>(fraValori_, "flxValori");
  flxValori_->setCols(4);
  flxValori_->setRows(2);
  SSC_Chiudi_ = forms::make<QPushButton>(fraValori_, "SSC_Chiudi", "Chiudi");
  SSC_Chiudi_->setToolTip("Chiude la griglia degli ultimi valori");
  valori->addWidget(flxValori_);
  valori->addWidget(SSC_Chiudi_);
  layout->addWidget(fraValori_);

  fraAttendi_ = forms::makeWaitBand(this);

  connect(SSC_Ricerca_, &QPushButton::clicked, this, &Fondi::SSC_Ricerca_Click);
  connect(SSC_Stop_, &QPushButton::clicked, this, &Fondi::SSC_Stop_Click);
  connect(SS_Pulisci_, &QPushButton::clicked, this, &Fondi::SS_Pulisci_Click);
  connect(SS_Rientra_, &QPushButton::clicked, this, &Fondi::SS_Rientra_Click);
  connect(Command2_, &QPushButton::clicked, this, &Fondi::Command2_Click);
  connect(SSC_Chiudi_, &QPushButton::clicked, this, &Fondi::SSC_Chiudi_Click);
  connect(gridFondi_, &grid::FlexGrid::Click, this, &Fondi::gridFondi_Click);
  connect(tipo_.ricerca, &QPushButton::clicked, this, &Fondi::cmdRicTipo_Click);
  connect(gestore_.ricerca, &QPushButton::clicked, this, &Fondi::cmdRicGestore_Click);
  connect(categoria_.ricerca, &QPushButton::clicked, this, &Fondi::cmdRicCategoria_Click);
  connect(tipo_.pulisci, &QPushButton::clicked, this, &Fondi::cmdPulisciTipo_Click);
  connect(gestore_.pulisci, &QPushButton::clicked, this, &Fondi::cmdPulisciGestore_Click);
  connect(categoria_.pulisci, &QPushButton::clicked, this, &Fondi::cmdPulisciCategoria_Click);
  for (Filtro* f : {&tipo_, &gestore_, &categoria_})
    connect(f->tutti, &QCheckBox::clicked, this, &Fondi::chkSelTipoTUTTI_Click);
  // Both buttons are connected, so one change of option runs the handler twice. That does no harm,
  // as it only reads the state of optScelta1_.
  connect(optScelta0_, &QRadioButton::toggled, this, &Fondi::optScelta_Click);
  connect(optScelta1_, &QRadioButton::toggled, this, &Fondi::optScelta_Click);
  resize(1100, 700);  // the designed size

  // Form_Load
  if (shell::state().schermoPiccolo == 0) {
    Resizer = std::make_unique<shell::ClsResize>();
    Resizer->setSourceForm(this);
    Resizer->SizeFormToScreen(80, true);
  }
  fGriglia_ = 0;
  engine::state().stopRicerca = 0;
  canceda();
  txtRicerca_->clear();
  SSC_Stop_->setEnabled(false);
  descrRicerca_.clear();
  for (Filtro* f : {&tipo_, &gestore_, &categoria_}) f->tutti->setChecked(true);
  // Needed after setChecked for the same reason as on the captions: it disables the filter boxes
  // and empties their codes.
  chkSelTipoTUTTI_Click();
  // The order must match the values of Ambito, because criteri() casts the combo index to that
  // type.
  cbScelta_->addItems({"Prodotti Utilizzati", "Prodotti Automatici", "Prodotti Personali", "TUTTI"});
  // Connected after the items are added: filling an empty combo selects its first item, which
  // would run the handler for a scope nobody chose.
  connect(cbScelta_, &QComboBox::currentIndexChanged, this, &Fondi::cbScelta_Click);
  cbScelta_->setCurrentIndex(3);
  cbScelta_Click();
  optScelta0_->setChecked(true);
  optFind2_->setChecked(true);
  // By default a valued product is listed only if its latest value is at most 60 days old.
  dtpDataInVita_->setDate(shell::oggi().addDays(-60));
  Form_Activate();

  forms::onShown(this, [this] { Form_Activate(); });
  forms::exitThrough(this, [this] { SS_Rientra_Click(); });
}

Fondi::~Fondi() = default;

// Creates the controls of one filter without placing them; the constructor lays them out. The
// hidden box codice holds the chosen key and testo only its description, and since criteri() reads
// codice alone, text typed in the visible box filters nothing until a key is chosen from the list.
Fondi::Filtro Fondi::creaFiltro(QWidget* parent, const QString& nome, const QString& /*etichetta*/, int indice) {
  Filtro f;
  f.testo = forms::make<QLineEdit>(parent, "txt" + nome);
  forms::selectAllOnClick(f.testo);
  forms::dropDelete(f.testo);
  f.codice = forms::make<QLineEdit>(parent, "cod" + nome);
  f.codice->hide();
  f.ricerca = forms::make<QPushButton>(parent, "cmdRic" + nome, "R");
  f.ricerca->setToolTip("Avvia Ricerca");
  f.pulisci = forms::make<QPushButton>(parent, "cmdPulisci" + nome, "P");
  f.pulisci->setToolTip("Pulisci il criterio di ricerca");
  f.tutti = forms::make<QCheckBox>(parent, "chkSelTipoTUTTI_" + QString::number(indice), "Seleziona tutti");
  for (QPushButton* b : {f.ricerca, f.pulisci}) {
    b->setAutoDefault(false);
    b->setFixedWidth(b->fontMetrics().horizontalAdvance("RR") + 24);
  }
  return f;
}

// Runs once in the constructor and again when the dialog is shown. It rewrites only the title, the
// headings and the widths, so repeating it leaves listed rows alone.
void Fondi::Form_Activate() {
  setWindowTitle(forms::caption(forms::kNoveSpazi, "Ricerca Prodotti"));
  for (int c = 0; c < 11; ++c) {
    gridFondi_->setTextMatrix(0, c, kTitoli[c]);
    gridFondi_->setColWidth(c, kLarghezze[c]);
  }
  gridValori();
}

void Fondi::gridValori() {
  flxValori_->setTextMatrix(0, 0, "Nr.");
  flxValori_->setColWidth(0, 450);
  flxValori_->setTextMatrix(0, 1, "Data");
  flxValori_->setColWidth(1, 1300);
  flxValori_->setTextMatrix(0, 3, "EUR");
  flxValori_->setColWidth(3, 800);
}

// Leaves the heading and one blank row. Row 1 is blanked only if its number cell is filled, which
// scriviRiga does for each listed row. copia_ is not touched: callers empty it with clearFondiTMP,
// or the two would disagree.
void Fondi::clearFondi() {
  gridFondi_->setRows(2);
  if (!gridFondi_->TextMatrix(1, 0).isEmpty())
    for (int c = 0; c < gridFondi_->Cols(); ++c) gridFondi_->setTextMatrix(1, c, QString());
}

void Fondi::clearFondiTMP() { copia_.clear(); }

// The starting state of the picker. Unlike SS_Pulisci_Click it also empties the search text, and
// it leaves the stop flag, the Stop button and descrRicerca_ to the constructor.
void Fondi::canceda() {
  lblFondo_->clear();
  clearFondi();
  fGriglia_ = 0;
  lblFondiCont_->clear();
  txtRicerca_->clear();
  fraValori_->hide();
  clearFondiTMP();
  SSC_Ricerca_->setText("Ricerca");
  txtNrUltimi_->setText("200");
}

// ---- filters -------------------------------------------------------------------------------

// A filter box shows its border while empty; while a key is chosen it takes no typing.
void Fondi::bordo(Filtro& f) {
  const bool vuoto = f.codice->text().isEmpty();
  f.testo->setFrame(vuoto);
  f.testo->setReadOnly(!vuoto);
}

// Opens one of the three code lists modally and takes its choice into the filter. The choice comes
// back through the shell state: codScelto and descrScelto are references into it, so after
// showModal they show what was written while the list was open.
void Fondi::apriElenco(const QString& elenco, Filtro& f, QString& codScelto, QString& descrScelto) {
  fraValori_->hide();
  forms::unload(elenco);  // a new instance at every opening
  QWidget* w = forms::load(elenco);
  if (w) {
    forms::setControlText(w, elenco == "ListTipo" ? "codTipo" : elenco == "ListGestore" ? "codGestore" : "codCategoria",
                          f.testo->text());
    // The list also receives the codes of the other two filters: "ListTipo", for example, gets the
    // manager and the category but not its own code.
    if (elenco != "ListTipo") forms::setControlText(w, "txtcodTipo", tipo_.codice->text());
    if (elenco != "ListGestore") forms::setControlText(w, "txtCodgestore", gestore_.codice->text());
    if (elenco != "ListCategoria") forms::setControlText(w, "txtcodCategoria", categoria_.codice->text());
    forms::showModal(elenco);
    forms::unload(elenco);
  }
  db::processEventsAtPace();
  // An empty code means there is no choice to take, and the filter stays as it was.
  if (!codScelto.isEmpty()) {
    f.codice->setText(codScelto);
    f.testo->setText(descrScelto);
    bordo(f);
    fGriglia_ = 0;
    engine::state().stopRicerca = 0;
  }
  // Runs with or without a choice: the rows listed so far are dropped and the next search reads
  // the database again.
  SS_Pulisci_Click();
}

void Fondi::cmdRicTipo_Click() {
  shell::ShellState& s = shell::state();
  apriElenco("ListTipo", tipo_, s.codTipoScelto, s.descrTipoScelto);
}
void Fondi::cmdRicGestore_Click() {
  shell::ShellState& s = shell::state();
  apriElenco("ListGestore", gestore_, s.codGestoreScelto, s.descrGestoreScelto);
}
void Fondi::cmdRicCategoria_Click() {
  shell::ShellState& s = shell::state();
  apriElenco("ListCategoria", categoria_, s.codCategoriaScelta, s.descrCategoriaScelta);
}

// The shell's copy of the choice is cleared as well. If it stayed, apriElenco would find it after
// the next opening and put the old code back even when nothing was chosen.
void Fondi::pulisciFiltro(Filtro& f, QString& codScelto, QString& descrScelto) {
  f.codice->clear();
  f.testo->clear();
  codScelto.clear();
  descrScelto.clear();
  bordo(f);
}

void Fondi::cmdPulisciTipo_Click() {
  shell::ShellState& s = shell::state();
  pulisciFiltro(tipo_, s.codTipoScelto, s.descrTipoScelto);
}
void Fondi::cmdPulisciGestore_Click() {
  shell::ShellState& s = shell::state();
  pulisciFiltro(gestore_, s.codGestoreScelto, s.descrGestoreScelto);
}
void Fondi::cmdPulisciCategoria_Click() {
  shell::ShellState& s = shell::state();
  pulisciFiltro(categoria_, s.codCategoriaScelta, s.descrCategoriaScelta);
}

// Brings all three filters in line with their boxes, whichever of them changed. A ticked box
// empties the description and the code, so criteri() reports no filter there.
void Fondi::chkSelTipoTUTTI_Click() {
  for (Filtro* f : {&tipo_, &gestore_, &categoria_}) {
    const bool tutti = f->tutti->isChecked();
    f->testo->setEnabled(!tutti);
    f->ricerca->setEnabled(!tutti);
    if (tutti) {
      f->testo->clear();
      f->codice->clear();
    }
    bordo(*f);
  }
  // The rows listed were found under other filters, so the next search must be a new query.
  fGriglia_ = 0;
}

// Enables what the scope allows. "Ultimi" exists only for the automatic products; in other scopes
// "Tutti" is checked, so a choice of "Ultimi" left from before cannot reach criteri().
void Fondi::cbScelta_Click() {
  const int ambito = cbScelta_->currentIndex();
  const bool automatici = ambito == static_cast<int>(Ambito::Automatici);
  optScelta0_->setEnabled(automatici);
  optScelta1_->setEnabled(automatici);
  if (!automatici) {
    txtNrUltimi_->setEnabled(false);
    optScelta0_->setChecked(true);
  }
  // The date is offered just for the two scopes whose rows may be valued, the same two that
  // daValutare names.
  const bool data = automatici || ambito == static_cast<int>(Ambito::Tutti);
  lbdescData_->setVisible(data);
  dtpDataInVita_->setVisible(data);
}

void Fondi::optScelta_Click() { txtNrUltimi_->setEnabled(optScelta1_->isChecked()); }

// ---- buttons -------------------------------------------------------------------------------

void Fondi::SSC_Stop_Click() {
  // With fGriglia_ at 1 the rows are already listed and there is no database listing to end.
  if (fGriglia_ == 1) return;
  SSC_Ricerca_->setText("Ricerca In Griglia");
  SSC_Stop_->setEnabled(false);
  // The click interrupts nothing by itself. It arrives while the listing lets the message loop
  // run, and the listing ends when its fermato callback next reads these flags.
  engine::state().stopRicerca = -1;
  stopRichiesto_ = true;
}

// Forgets the result but keeps the search text and the filters. With fGriglia_ at 0 and
// descrRicerca_ empty, the next search queries the database and starts a new summary.
void Fondi::SS_Pulisci_Click() {
  gridFondi_->setRedraw(false);
  lblFondo_->clear();
  clearFondi();
  fGriglia_ = 0;
  lblFondiCont_->clear();
  fraValori_->hide();
  clearFondiTMP();
  SSC_Ricerca_->setText("Ricerca");
  txtNrUltimi_->setText("200");
  fraAttendi_->hide();
  gridFondi_->setRedraw(true);
  SSC_Stop_->setEnabled(false);
  engine::state().stopRicerca = 0;
  descrRicerca_.clear();
}

void Fondi::SS_Rientra_Click() {
  // Read before close(), because closeEvent clears formChiamante.
  if (shell::state().formChiamante == "TabelleGen") forms::show("TabelleGen");
  close();
}

void Fondi::SSC_Chiudi_Click() { fraValori_->hide(); }

void Fondi::Command2_Click() { showMinimized(); }

void Fondi::closeEvent(QCloseEvent* e) {
  Resizer.reset();
  // The caller's name is kept for "MovProd" alone; for the others it must not survive into the
  // next opening of the picker.
  if (shell::state().formChiamante != "MovProd") shell::state().formChiamante.clear();
  QDialog::closeEvent(e);
}

// ---- the search -----------------------------------------------------------------------------

void Fondi::SSC_Ricerca_Click() {
  // The message loop runs while rows are listed. If these buttons stayed enabled, a second search,
  // a clearing or a return could start inside the first one and change copia_ under it.
  for (QPushButton* b : {SSC_Ricerca_, SS_Rientra_, SS_Pulisci_}) b->setEnabled(false);
  engine::state().stopRicerca = 0;
  stopRichiesto_ = false;
  try {
    mettidati();
  } catch (const db::Error& e) {
    // The wait band, the hourglass and the stopped redraw are undone before the message box, which
    // would otherwise open over a frozen grid.
    fineRicerca();
    ui::msgBox(db::saveErrorText(e), ui::vbExclamation);
  }
  // A stop that arrived too late for the listing must not end the next one.
  engine::state().stopRicerca = 0;
  stopRichiesto_ = false;
  // Whether it ended by itself or was stopped, the search is over: nothing left to stop.
  SSC_Stop_->setEnabled(false);
  for (QPushButton* b : {SSC_Ricerca_, SS_Rientra_, SS_Pulisci_}) b->setEnabled(true);
}

// Searches as if the description option had been chosen, the text typed and the button pressed.
// The controls must be set first, because the search reads its criteria from them.
void Fondi::cercaDescrizione(const QString& descrizione) {
  optFind1_->setChecked(true);
  txtRicerca_->setText(descrizione);
  SSC_Ricerca_Click();
}

// A snapshot of the controls. The filters are taken from the hidden code boxes, not from the
// descriptions shown, and combo index 1, for example, becomes Ambito::Automatici.
Criteri Fondi::criteri() const {
  Criteri c;
  c.testo = txtRicerca_->text();
  c.perDescrizione = optFind1_->isChecked();
  c.ambito = static_cast<Ambito>(cbScelta_->currentIndex());
  c.codTipo = tipo_.codice->text();
  c.codGestore = gestore_.codice->text();
  c.codCategoria = categoria_.codice->text();
  c.ultimi = optScelta1_->isChecked();
  c.nrUltimi = txtNrUltimi_->text();
  c.fTrova = fTrova;
  c.dataInVita = dtpDataInVita_->date();
  return c;
}

// Undoes what mettidati and the listing switch on. Each way out of a search passes here before its
// closing message, and calling it twice does no harm.
void Fondi::fineRicerca() {
  fraAttendi_->hide();
  gridFondi_->setRedraw(true);
  ui::setHourglass(false);
}

void Fondi::contatore(int n) {
  lblFondiCont_->setText("Prodotti trovati n.ro  " + QString::number(n) + " per \"" + descrRicerca_ + "\"");
}

void Fondi::scriviRiga(int riga, const QString* celle) {
  // The grid grows by need: the first result fits in the blank row left by clearFondi, while row 3
  // asks for 4 rows, the heading included.
  if (gridFondi_->Rows() < riga + 1) gridFondi_->setRows(riga + 1);
  for (int c = 0; c < 11; ++c) gridFondi_->setTextMatrix(riga, c, celle[c]);
}

// Decides which search runs. A refused text ends at once, the scope of the products in use has its
// own listing, and what remains goes to the database or to the rows already listed, depending on
// fGriglia_.
void Fondi::mettidati() {
  fraAttendi_->show();
  gridFondi_->setRedraw(false);
  optScelta0_->setEnabled(false);
  optScelta1_->setEnabled(false);
  txtNrUltimi_->setEnabled(false);
  for (Filtro* f : {&tipo_, &gestore_, &categoria_})
    if (f->tutti->isChecked()) f->codice->clear();

  // Taken once and passed on, so controls changed while the message loop runs do not affect the
  // search under way.
  const Criteri c = criteri();
  const Interrogazione q = interrogazione(c);
  if (q.rifiutata) {
    if (q.selezionaTutti) optScelta0_->setChecked(true);
    fineRicerca();
    ui::msgBox("Inserire almeno 3 caratteri di ricerca!", ui::vbExclamation);
    return;
  }
  // Tested before fGriglia_, so this scope reads its products again at each search and does not go
  // through filtroGriglia.
  if (q.tipo == Interrogazione::Tipo::Utilizzati) {
    cercaProdottiUtilizzati(c);
    return;
  }
  // fTrova serves one search only; left on, it would make the next text search by the beginning of
  // the description too.
  if (q.tipo == Interrogazione::Tipo::Iniziale) fTrova = false;
  descrRicerca_ = aggiornaRiepilogo(descrRicerca_, c.testo);
  SSC_Stop_->setEnabled(true);
  if (fGriglia_ == 0)
    elencoDatabase(c, q);
  else
    filtroGriglia(c);
}

void Fondi::elencoDatabase(const Criteri& c, const Interrogazione& q) {
  // The shared ending for a query without rows. fGriglia_ is still 0 here, so the next search
  // queries again instead of filtering an empty grid.
  const auto nessunProdotto = [&] {
    const QString testo = "Non ci sono Prodotti memorizzati in archivio " +
                          QString(c.perDescrizione ? " con la Denominazione " : " con cod. ISIN pari a ") + "\"" +
                          c.testo + "\"";
    fineRicerca();
    lblFondiCont_->setText(testo);
    clearFondi();
    SSC_Stop_->setEnabled(false);
    ui::msgBox(testo, ui::vbExclamation);
  };
  // Without a question on the number of rows ("Ultimi" under 1,000) the rows are listed as they
  // are read, and no more are read than listed; otherwise all are read and counted first.
  const bool senzaDomanda = !chiedereConferma(c, std::numeric_limits<size_t>::max());
  std::vector<RigaProdotto> righe;
  if (!senzaDomanda) {
    righe = esegui(q);
    if (righe.empty()) return nessunProdotto();
    // The same test as above, now with the real count: 1,500 rows under "Tutti" ask the question,
    // 300 do not.
    if (chiedereConferma(c, righe.size()) &&
        ui::msgBox("I record da caricare superano i 1000\rPotrebbero occorrere anche alcuni minuti\rContinuare?",
                   ui::vbYesNo) == ui::vbNo) {
      fineRicerca();
      ui::msgBox("Si consiglia di restringere il campo di ricerca", ui::vbInformation);
      optScelta0_->setEnabled(true);
      optScelta1_->setEnabled(true);
      txtNrUltimi_->setEnabled(true);
      return;
    }
  }
  // Grid and copy are emptied together, because the row to write is derived from the size of
  // copia_.
  clearFondi();
  clearFondiTMP();
  ui::setHourglass(true);
  Ascoltatore a;
  a.eventi = [] { db::processEventsAtPace(); };
  a.fermato = [this] { return stopRichiesto_ || engine::state().stopRicerca == -1; };
  a.scrivi = [this](const RigaElencata& r) {
    // The grid gets the row with its date, the copy without it. That is why filtroGriglia clears
    // the date column once it keeps rows by the copy. The size after push_back is the grid row:
    // the first product goes to row 1, under the heading.
    copia_.push_back(r);
    copia_.back().celle[2].clear();
    scriviRiga(static_cast<int>(copia_.size()), r.celle);
  };
  std::optional<int> contati;  // the last count, shown whatever the pace showed last
  a.progresso = [this, &contati](int n) {
    contati = n;
    db::progressAtPace([&] { contatore(n); });
  };
  size_t letti = righe.size();
  const QDate oggi = shell::oggi();
  std::optional<grid::FlexGrid::Lotto> lotto(gridFondi_);  // the columns fitted once, to the rows listed
  const Fine fine = senzaDomanda ? elenca(q, c, oggi, a, &numProdottiTrovati_, &letti)
                                 : elenca(righe, c, oggi, a, &numProdottiTrovati_);
  // Ended here and not at the closing brace, so the grid is complete before redrawing resumes or a
  // message box opens.
  lotto.reset();
  if (contati) contatore(*contati);
  // letti counts rows read, not rows listed. If 50 rows are read and all are dated before
  // dataInVita, the grid stays empty but the message that no product is stored is not shown.
  if (letti == 0) return nessunProdotto();
  fineRicerca();
  // From here on the search button narrows these rows, until something sets fGriglia_ back to 0.
  fGriglia_ = 1;
  SSC_Ricerca_->setText("Ricerca In Griglia");
  // A stopped listing keeps the rows written so far, and they can be filtered like a complete one.
  if (fine == Fine::Stop) {
    engine::state().stopRicerca = 0;
    stopRichiesto_ = false;
  }
}

// Narrows the listed rows to those containing the text, in the description or in the ISIN. Each
// search works on what the previous one left, so "ABC" followed by "DEF" keeps the rows that
// contain both.
void Fondi::filtroGriglia(const Criteri& c) {
  if (c.testo.size() < 3) {
    fineRicerca();
    SSC_Stop_->setEnabled(false);
    ui::msgBox("Inserire almeno 3 caratteri di ricerca!", ui::vbExclamation);
    return;
  }
  const int colonna = c.perDescrizione ? 4 : 3;
  std::vector<QString> valori;
  // numProdottiTrovati_ keeps the count of the database listing while the copy shrinks: after 40
  // rows narrowed to 12, the next filter must read 12.
  const int n = std::min<int>(numProdottiTrovati_, static_cast<int>(copia_.size()));
  valori.reserve(n);
  for (int i = 0; i < n; ++i) valori.push_back(copia_[i].celle[colonna]);
  const std::vector<int> trovate = filtra(valori, c.testo);
  std::vector<RigaElencata> risultato;
  risultato.reserve(trovate.size());
  // The indices are 1-based, like grid rows, hence i - 1. Rows can be moved out because copia_ is
  // replaced as a whole below. They are numbered anew: rows 2, 5 and 9 become 1, 2 and 3.
  for (int i : trovate) {
    risultato.push_back(std::move(copia_[i - 1]));
    risultato.back().celle[0] = QString::number(risultato.size());
  }
  // Without a match both the grid and the copy end up empty, and fGriglia_ stays at 1.
  if (trovate.empty()) {
    clearFondi();
  } else {
    // Row i of the grid is row i of the copy: the grid keeps the same rows, numbered anew and
    // without the date, as the copy holds them.
    gridFondi_->keepRows(trovate);
    gridFondi_->renumber();
    gridFondi_->clearColumn(2);
  }
  copia_ = std::move(risultato);
  contatore(static_cast<int>(copia_.size()));
  SSC_Ricerca_->setText("Ricerca In Griglia");
  fineRicerca();
}

// Lists the products in use. It starts from their keys instead of a query, so an empty set of keys
// is reported before anything is listed, and the text is applied by elencaUtilizzati.
void Fondi::cercaProdottiUtilizzati(const Criteri& c) {
  numProdottiTrovati_ = 0;
  // mettidati returns before its own update of the summary in this scope, so it is done here.
  descrRicerca_ = aggiornaRiepilogo(descrRicerca_, c.testo);
  const std::vector<qint64> codici = prodottiUtilizzati();
  clearFondi();
  clearFondiTMP();
  if (codici.empty()) {
    fineRicerca();
    ui::msgBox("Non esistono prodotti Utilizzati", ui::vbInformation);
    return;
  }
  Ascoltatore a;
  a.eventi = [] { db::processEventsAtPace(); };
  a.fermato = [this] { return stopRichiesto_ || engine::state().stopRicerca == -1; };
  a.scrivi = [this](const RigaElencata& r) {
    // The copy keeps the date here, unlike in elencoDatabase.
    copia_.push_back(r);
    scriviRiga(static_cast<int>(copia_.size()), r.celle);
  };
  a.progresso = [this](int n) {
    db::progressAtPace([&] { contatore(n); });
    SSC_Ricerca_->setText("Ricerca In Griglia");
  };
  std::optional<grid::FlexGrid::Lotto> lotto(gridFondi_);  // the columns fitted once, to the rows listed
  const bool finite = elencaUtilizzati(codici, c, a, &numProdottiTrovati_);
  lotto.reset();
  if (!finite) {
    fGriglia_ = 1;
    engine::state().stopRicerca = 0;
    stopRichiesto_ = false;
  }
  // Shown outside the pacing, which may have passed over the last count.
  contatore(numProdottiTrovati_);
  fineRicerca();
}

// ---- the click on a result -----------------------------------------------------------------

void Fondi::gridFondi_Click() {
  const int riga = gridFondi_->MouseRow();
  const int colonna = gridFondi_->MouseCol();
  // A click on the heading chooses nothing.
  if (riga < 1) return;
  gridFondi_->setRow(riga);
  gridFondi_->setCol(colonna);
  const QString chiamante = shell::state().formChiamante;
  // What a click does depends on the caller. For "ListePersonali" any column chooses the row.
  // Otherwise columns 2 and 3 open the product card, or do nothing for the callers in soloScelta.
  // The remaining columns choose the row, except for "TabelleGen", where they do nothing.
  if (chiamante != "ListePersonali") {
    if (colonna == 2 || colonna == 3) {
      if (soloScelta(chiamante)) return;
      const QString chiave = gridFondi_->TextMatrix(riga, 1);
      if (chiave.isEmpty()) return;
      apriScheda(chiave.toLongLong(), gridFondi_->TextMatrix(riga, 4));
      return;
    }
    if (chiamante == "TabelleGen") return;
  }
  scegli(riga);
}

void Fondi::apriScheda(qint64 key, const QString& descr) {
  // A modal picker blocks input to other windows, so a card opened from it has to be modal too or
  // it could not be used.
  const bool modale = windowModality() != Qt::NonModal || isModal();
  mostraScheda(key, descr, modale);
}

// Hands the product to the caller through the shell state: key, ISIN, description and currency,
// with the key also as a number in the engine state. All of it is written before close(), which
// ends the dialog. A click on the blank row has no key and leaves the picker open.
void Fondi::scegli(int riga) {
  const QString chiave = gridFondi_->TextMatrix(riga, 1);
  if (chiave.isEmpty()) return;
  shell::ShellState& s = shell::state();
  s.codProdScelto = chiave;
  lblFondo_->setText(chiave);
  engine::state().codProdCorrente = chiave.toLongLong();
  s.isinProdScelto = gridFondi_->TextMatrix(riga, 3);
  s.descrProdScelto = gridFondi_->TextMatrix(riga, 4);
  s.valutaProdScelto = gridFondi_->TextMatrix(riga, 5);
  shell::tipoProdotto(chiave.toLongLong());
  close();
}

}  // namespace products
