/*
 * Finds names by one of four searches, lists them in a grid and prints labels for the ones left
 * unmarked. The constructor builds the controls, loads the choice lists and starts with the city,
 * profession and activity filters off. Each search button ends in cerca, which checks the typed
 * text, takes the filters from filtri and replaces the rows of the grid. The "E" marks are kept in
 * the grid's own text: grid2_Click and segnaEsclusioni write them, and Staeti reads them back for
 * the labels. Names start at row 1, and an empty column 0 means that the row holds no name.
 */
#include "clients/lists/forms/Inqunom.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "clients/lists/Etichette.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/ClsResize.h"
#include "shell/Lookups.h"
#include "shell/MenuNavigazione.h"
#include "shell/Preview.h"
#include "shell/State.h"

namespace clients {

using lists::RicercaInquiry;

namespace {

// Rows the grid has before the first search and while a search runs; afterwards cerca cuts it down
// to the rows found.
constexpr int kRigheGriglia = 1200;

// Heading and width of each column, by position. The code reads cells by number (0 row number, 1
// mark, 2 code), so a column put in before "Codice" means changing those reads too. A width of 1
// keeps a column's data in the grid while giving it practically no room.
const std::pair<const char*, int> kColonne[lists::kColonneInquiry] = {
    {"Nr", 400},          {"E", 200},       {"Codice", 600},        {"Nome / Ditta", 2800},
    {"Cli", 1},           {"Data nasc.", 1300}, {"Professione", 1200}, {"Udienze", 1},
    {"Indirizzo", 2200},  {"Citta'", 1600}, {"", 1},                {"NP", 1},
    {"Telefono", 1600},   {"email", 2500},  {"Nr. Inca", 1000},     {"Nr. Port", 1000},
};

// The search's controls put back however it ends.
struct FineRicerca {
  // Borrowed: the bar belongs to the window, which outlives the search.
  QProgressBar* barra;
  // Runs on a normal end and on an exception alike. It also runs when the bar was never shown,
  // where hiding it again changes nothing.
  ~FineRicerca() {
    barra->hide();
    ui::setHourglass(false);
  }
};

}  // namespace

// costruisci has to come first: the control pointers have no value until it has run, and every
// later step uses them.
Inqunom::Inqunom(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Inqunom");
  setWindowTitle("BrixoWin -- Elenco nomi");
  costruisci();

  // Load.
  if (shell::state().schermoPiccolo == 0) {
    // With any other schermoPiccolo the pointer stays null, and the reset in closeEvent copes with
    // that.
    Resizer = std::make_unique<shell::ClsResize>();
    Resizer->setSourceForm(this);
    Resizer->SizeFormToScreen(100, true);
  }
  forms::protetto([this] {
    profeintab();
    resiintab();
    actiintab();
    // Without a count from nomiInArchivio the box simply stays blank.
    if (const std::optional<int> n = lists::nomiInArchivio()) estr3_->setText("Nomi presenti in archivio " + QString::number(*n));
  });
  mest_->setEnabled(false);
  resi_->setEnabled(false);
  acti_->setEnabled(false);
  impostaGriglia();
  forms::protetto([this] { riempiComboFiltri(); });
  // setChecked does not emit clicked, so the three handlers are called by hand below. They disable
  // the lists and drop the entry that filling them had selected, such as the first activity chosen
  // by actiintab.
  for (QCheckBox* c : {selresi_, selpro_, selacti_}) c->setChecked(true);
  selresi_Click();
  selpro_Click();
  selacti_Click();
  // There is nothing to exclude before a search; cerca enables the two options once the grid has
  // been filled.
  for (QRadioButton* o : optSeleziona_) {
    o->setChecked(false);
    o->setEnabled(false);
  }
  forms::onShown(this, [this] { Form_Activate(); });
}

// Defined here because the header only forward-declares ClsResize, and unique_ptr needs the
// complete type to delete it.
Inqunom::~Inqunom() = default;

// Creates the controls, lays them out and connects their signals. The Qt parents own the controls;
// the members are plain pointers to them and must not be deleted.
void Inqunom::costruisci() {
  auto* colonna = new QVBoxLayout(this);
  menu_ = shell::MenuNavigazione::applica(this, "Inqunom");

  auto* alto = new QHBoxLayout;
  auto* ricerche = new QGridLayout;
  ricerche->addWidget(new QLabel("Tutti i nomi a partire da", this), 0, 0, 1, 2);
  auto bottone = [this](const char* nome, const char* testo, const char* suggerimento) {
    auto* b = forms::make<QPushButton>(this, nome, testo);
    b->setToolTip(suggerimento);
    b->setAutoDefault(false);
    return b;
  };
  auto* intcod = bottone("intcod", "Codice", "Ricerca tutti i nomi da questo codice alla fine");
  auto* intnom = bottone("intnom", "Iniziale", "Ricerca tutti i nomi da queste iniziali alla fine");
  auto* inizi = bottone("inizi", "Iniziali", "Ricerca i nomi che hanno questi caratteri iniziali");
  auto* strino = bottone("strino", "Nel nome", "Ricerca i nomi che contengono questo gruppo di caratteri");
  ricerche->addWidget(intcod, 1, 0);
  ricerche->addWidget(intnom, 1, 1);
  listint_ = forms::make<QLineEdit>(this, "listint");
  forms::upperCaseTyping(listint_);
  forms::selectAllOnClick(listint_);
  listint_->setMinimumWidth(160);
  ricerche->addWidget(listint_, 1, 2);
  ricerche->addWidget(new QLabel(" Ricerca per gruppo di lettere", this), 0, 3, 1, 2);
  ricerche->addWidget(inizi, 1, 3);
  ricerche->addWidget(strino, 1, 4);
  alto->addLayout(ricerche);
  alto->addStretch(1);
  auto* Command1 = bottone("Command1", "-", "");
  Command1->setMaximumWidth(30);
  alto->addWidget(Command1, 0, Qt::AlignTop);
  colonna->addLayout(alto);

  auto* SSFrame1 = forms::make<QGroupBox>(this, "SSFrame1", "Criteri selezione nomi");
  auto* f = new QGridLayout(SSFrame1);
  // Puts a label at the given column and its list in the next one, so each call takes two cells.
  // "resi" at column 0 has its list in column 1, which leaves column 2 for its "Tutte" box.
  auto lista = [&](const char* nome, const char* etichetta, int riga, int col) {
    f->addWidget(new QLabel(QString::fromUtf8(etichetta), SSFrame1), riga, col);
    auto* cb = forms::make<QComboBox>(SSFrame1, nome);
    cb->setMinimumWidth(170);
    f->addWidget(cb, riga, col + 1);
    return cb;
  };
  auto tutte = [&](const char* nome, int riga, int col) {
    auto* c = forms::make<QCheckBox>(SSFrame1, nome, "Tutte");
    f->addWidget(c, riga, col);
    return c;
  };
  resi_ = lista("resi", "Città di res.", 0, 0);
  // A city that is not in the list may be typed, and NoInsert keeps Enter from adding it to the
  // list. filtri therefore reads the text of this box and not its index.
  resi_->setEditable(true);
  resi_->setInsertPolicy(QComboBox::NoInsert);
  forms::upperCaseTyping(resi_->lineEdit());
  forms::dropDelete(resi_);
  forms::dropDelete(resi_->lineEdit());
  selresi_ = tutte("selresi", 0, 2);
  mest_ = lista("mest", "Professione", 1, 0);
  selpro_ = tutte("selpro", 1, 2);
  acti_ = lista("acti", "Attività", 2, 0);
  selacti_ = tutte("selacti", 2, 2);
  cbClassificazione_ = lista("cbClassificazione", "Classificazione", 0, 3);
  cbClienti_ = lista("cbClienti", "Nomi", 1, 3);
  cbFiltro_ = lista("cbFiltro", "Filtra per", 0, 5);
  cbCondizioni_ = lista("cbCondizioni", "Condizione", 1, 5);
  for (QComboBox* cb : {mest_, acti_, cbClassificazione_, cbClienti_, cbFiltro_, cbCondizioni_}) forms::chooseOnly(cb);
  auto* Frame4 = forms::make<QGroupBox>(SSFrame1, "Frame4", "Escludi Nominativi");
  auto* f4 = new QHBoxLayout(Frame4);
  optSeleziona_[0] = forms::make<QRadioButton>(Frame4, "optSeleziona_0", "TUTTI");
  optSeleziona_[1] = forms::make<QRadioButton>(Frame4, "optSeleziona_1", "Nessuno");
  for (QRadioButton* o : optSeleziona_) {
    o->setAutoExclusive(false);  // both may be cleared
    f4->addWidget(o);
  }
  // Spans columns 3 to 6, the width of the two label and list pairs that start at columns 3 and 5.
  f->addWidget(Frame4, 2, 3, 1, 4);
  colonna->addWidget(SSFrame1);

  indica_ = forms::make<QProgressBar>(this, "indica");
  indica_->hide();
  colonna->addWidget(indica_);

  grid2_ = forms::make<grid::FlexGrid>(this, "grid2");
  grid2_->setMinimumSize(900, 300);
  colonna->addWidget(grid2_, 1);

  auto* basso = new QHBoxLayout;
  estr3_ = forms::make<QLineEdit>(this, "estr3");
  estr3_->setReadOnly(true);
  estr3_->setMinimumWidth(230);
  notex_ = forms::make<QLabel>(this, "notex");
  notex_->setMinimumWidth(160);
  auto* Label1 = forms::make<QLabel>(this, "Label1", "Cliccando in col. 2 si elimina il nome dalla stampa etichette");
  auto* SSCommand1 = bottone("SSCommand1", "Etichette", "Stampa etichette 70 x 37 ( 24 per foglio )");
  auto* SSCommand7 = bottone("SSCommand7", "Stampa", "Stampa i dati dei nomi in griglia");
  basso->addWidget(estr3_);
  basso->addWidget(notex_);
  basso->addWidget(Label1, 1);
  basso->addWidget(SSCommand1);
  basso->addWidget(SSCommand7);
  colonna->addLayout(basso);

  forms::collega(intcod, &QPushButton::clicked, this, &Inqunom::intcod_Click);
  forms::collega(intnom, &QPushButton::clicked, this, &Inqunom::intnom_Click);
  forms::collega(inizi, &QPushButton::clicked, this, &Inqunom::inizi_Click);
  forms::collega(strino, &QPushButton::clicked, this, &Inqunom::strino_Click);
  forms::collega(SSCommand1, &QPushButton::clicked, this, &Inqunom::SSCommand1_Click);
  connect(SSCommand7, &QPushButton::clicked, this, &Inqunom::SSCommand7_Click);
  connect(Command1, &QPushButton::clicked, this, &Inqunom::Command1_Click);
  connect(selresi_, &QCheckBox::clicked, this, &Inqunom::selresi_Click);
  connect(selpro_, &QCheckBox::clicked, this, &Inqunom::selpro_Click);
  connect(selacti_, &QCheckBox::clicked, this, &Inqunom::selacti_Click);
  // activated comes only from a choice by the user. The setCurrentIndex in riempiComboFiltri does
  // not trigger it, so the window opens with the single condition "NESSUNA".
  connect(cbFiltro_, qOverload<int>(&QComboBox::activated), this, &Inqunom::cbFiltro_Click);
  // clicked is not emitted by setChecked, so the handler can set both buttons without calling
  // itself again.
  connect(optSeleziona_[0], &QRadioButton::clicked, this, [this] { optSeleziona_Click(0); });
  connect(optSeleziona_[1], &QRadioButton::clicked, this, [this] { optSeleziona_Click(1); });
  connect(grid2_, &grid::FlexGrid::Click, this, &Inqunom::grid2_Click);
  forms::collega(grid2_, &grid::FlexGrid::DblClick, this, &Inqunom::grid2_DblClick);
}

// ---- lists and grid --------------------------------------------------------------------------------

void Inqunom::profeintab() {
  // Emptied first, so that calling the slot again does not double the entries; the other fill
  // methods do the same.
  mest_->clear();
  mest_->addItems(lists::listeInquiry().professioni);
}

void Inqunom::resiintab() {
  resi_->clear();
  resi_->addItems(lists::listeInquiry().citta);
}

void Inqunom::actiintab() {
  acti_->clear();
  acti_->addItems(lists::listeInquiry().attivita);
  acti_->setCurrentIndex(acti_->count() > 0 ? 0 : -1);
}

// Fills the lists whose positions filtri interprets. Entry 0 of the classification, filter and
// condition lists counts as "no restriction", so an entry that has to filter must not come first.
void Inqunom::riempiComboFiltri() {
  cbClassificazione_->clear();
  // The key travels as item data, because filtri needs the key and not the description shown.
  for (const auto& [descr, key] : lists::listeInquiry().classificazioni) cbClassificazione_->addItem(descr, key);
  cbClassificazione_->setCurrentIndex(cbClassificazione_->count() > 0 ? 0 : -1);
  cbFiltro_->clear();
  // cbFiltro_Click and filtri test for positions 1 and 2, so this order must change together with
  // them.
  cbFiltro_->addItems({"TUTTI", "Incarico", "Portafoglio"});
  cbFiltro_->setCurrentIndex(0);
  cbCondizioni_->clear();
  cbCondizioni_->addItem("NESSUNA");
  cbCondizioni_->setCurrentIndex(0);
}

// Row 0 carries the headings and is fixed, as is column 0. The column count is set before the loop
// that gives each column its width and title.
void Inqunom::impostaGriglia() {
  grid2_->setCols(lists::kColonneInquiry);
  grid2_->setFixedRows(1);
  grid2_->setFixedCols(1);
  grid2_->setRows(kRigheGriglia);
  for (int c = 0; c < lists::kColonneInquiry; ++c) {
    grid2_->setColWidth(c, kColonne[c].second);
    grid2_->setTextMatrix(0, c, QString::fromUtf8(kColonne[c].first));
  }
}

// Cutting the grid to two rows drops every name but the first, whose cells are then blanked one by
// one. With 300 names listed, rows 2 to 300 go with the cut and row 1 is emptied by the loop.
void Inqunom::pulisciGriglia() {
  grid2_->setRows(2);
  if (!grid2_->TextMatrix(1, 0).isEmpty())
    for (int c = 0; c < grid2_->Cols(); ++c) grid2_->setTextMatrix(1, c, QString());
}

// Writes the same mark in every row. With chiedi true it follows the option buttons and asks
// first; cerca passes false to clear the column of a new result without a question.
void Inqunom::segnaEsclusioni(bool chiedi) {
  const bool tutti = optSeleziona_[0]->isChecked();
  if (chiedi) {
    const QString domanda = tutti ? "Vuoi veramente escludere tutti i nominativi dalla stampa etichette?"
                                  : "Vuoi veramente includere tutti i nominativi dalla stampa etichette?";
    // "No" is the default button, so pressing Enter changes nothing. Answering No clears both
    // options and leaves the marks already in the grid as they were.
    if (ui::msgBox(domanda, ui::vbYesNo | ui::vbDefaultButton2) == ui::vbNo) {
      for (QRadioButton* o : optSeleziona_) o->setChecked(false);
      return;
    }
  }
  // "E" results only from a confirmed "TUTTI"; a confirmed "Nessuno" and a call without a question
  // both give an empty mark.
  const QString segno = chiedi && tutti ? QString("E") : QString();
  for (int r = 1; r < grid2_->Rows(); ++r) grid2_->setTextMatrix(r, 1, segno);
}

// ---- window events ------------------------------------------------------------------------------------

void Inqunom::Form_Activate() {
  setWindowTitle(forms::caption(" -- NOMI: ", "Inquiry nominativi"));
  listint_->setFocus();
}

void Inqunom::closeEvent(QCloseEvent* e) {
  // The resizer was handed this window in the constructor, so it is let go before the window
  // closes.
  Resizer.reset();
  QWidget::closeEvent(e);
}

// Differs from the two handlers below because this list is editable: its text has to be cleared as
// well as its index. The text is cleared in both directions, so unticking the box starts from a
// blank city.
void Inqunom::selresi_Click() {
  const bool tutte = selresi_->isChecked();
  resi_->setEnabled(!tutte);
  if (tutte) resi_->setCurrentIndex(-1);
  resi_->setEditText(QString());
}

namespace {
// Shared by profession and activity. Ticked, the list is disabled and shows nothing; unticked, it
// opens on its first entry, or on none when it is empty.
void tutteLista(QCheckBox* casella, QComboBox* lista) {
  const bool tutte = casella->isChecked();
  lista->setEnabled(!tutte);
  lista->setCurrentIndex(tutte || lista->count() == 0 ? -1 : 0);
}
}  // namespace

void Inqunom::selpro_Click() { tutteLista(selpro_, mest_); }
void Inqunom::selacti_Click() { tutteLista(selacti_, acti_); }

// Rebuilds the conditions to suit the chosen filter. filtri relies on the order: position 1 is
// "with at least one", position 2 is "with none", and position 0 sets no condition. Filter "TUTTI"
// leaves position 0 alone in the list.
void Inqunom::cbFiltro_Click() {
  cbCondizioni_->clear();
  cbCondizioni_->addItem("TUTTI");
  if (cbFiltro_->currentIndex() == 1) cbCondizioni_->addItems({"Nomi con almeno un Incarico", "Nomi che non hanno Incarichi"});
  if (cbFiltro_->currentIndex() == 2)
    cbCondizioni_->addItems({"Nomi con almeno un Portafoglio", "Nomi che non hanno Portafogli"});
  cbCondizioni_->setCurrentIndex(0);
}

// Keeps the two options exclusive by hand, since automatic exclusion is off; 1 - index is the
// other button (0 gives 1, 1 gives 0). Checking the clicked one again matters because a second
// click on it would have switched it off. Both must be set before segnaEsclusioni, which reads the
// first button to choose the mark.
void Inqunom::optSeleziona_Click(int index) {
  optSeleziona_[1 - index]->setChecked(false);
  optSeleziona_[index]->setChecked(true);
  segnaEsclusioni(true);
}

void Inqunom::Command1_Click() { showMinimized(); }
void Inqunom::SSCommand7_Click() {}

// ---- the searches ---------------------------------------------------------------------------------------

void Inqunom::intcod_Click() { cerca(RicercaInquiry::Codice); }
void Inqunom::intnom_Click() { cerca(RicercaInquiry::Iniziale); }
void Inqunom::inizi_Click() { cerca(RicercaInquiry::Iniziali); }
void Inqunom::strino_Click() { cerca(RicercaInquiry::NelNome); }

// Turns the controls into search filters. A field is written only where its control restricts
// something, and otherwise keeps the default of FiltriInquiry; clienti is the exception and is
// written each time.
lists::FiltriInquiry Inqunom::filtri() const {
  lists::FiltriInquiry f;
  if (!selresi_->isChecked()) f.citta = resi_->currentText();
  // The list holds descriptions, so the chosen text is looked up for its code, which is then read
  // as a number. The profession goes the same way.
  if (!selacti_->isChecked()) f.attivita = static_cast<int>(text::val(shell::codiceAttPer(acti_->currentText())));
  if (!selpro_->isChecked()) f.professione = static_cast<int>(text::val(shell::codiceProfessione(mest_->currentText())));
  // Skips both entry 0 and -1, the index of an empty list.
  if (cbClassificazione_->currentIndex() > 0) f.classificazione = cbClassificazione_->currentData().toInt();
  const int filtro = cbFiltro_->currentIndex(), condizione = cbCondizioni_->currentIndex();
  using C = lists::CondizioneInquiry;
  // At most one of these four tests can hold. Filter 2 with condition 2, for example, gives
  // SenzaPortafoglio; a 0 on either side matches none and leaves the condition unset.
  if (filtro == 1 && condizione == 1) f.condizione = C::ConIncarico;
  if (filtro == 1 && condizione == 2) f.condizione = C::SenzaIncarico;
  if (filtro == 2 && condizione == 1) f.condizione = C::ConPortafoglio;
  if (filtro == 2 && condizione == 2) f.condizione = C::SenzaPortafoglio;
  // currentIndex is -1 when nothing is selected; the floor turns that into 0.
  f.clienti = std::max(0, cbClienti_->currentIndex());
  return f;
}

// The one path behind the four search buttons: check the text, empty the grid, search with a
// progress bar, then show the rows and reset the marks.
void Inqunom::cerca(RicercaInquiry ricerca) {
  QString testo = listint_->text();
  // A message here ends the search before the grid is touched, so the previous result and its
  // marks stay on screen.
  if (const std::optional<QString> messaggio = lists::controllaTestoInquiry(ricerca, testo)) {
    ui::msgBox(*messaggio);
    return;
  }
  // The check can rewrite testo; the box is then brought into line with the text really searched.
  if (testo != listint_->text()) listint_->setText(testo);
  pulisciGriglia();
  grid2_->setRows(kRigheGriglia);

  // Declared outside the block so that the result outlives the clean-up. The block ends before the
  // message boxes below, which therefore open with the bar hidden and the hourglass off.
  lists::EsitoInquiry esito;
  {
    FineRicerca fine{indica_};
    const int totale = lists::righeDaEsaminare(ricerca, testo);
    // With nothing to count the bar and the hourglass stay off, but the search below still runs.
    if (totale > 0) {
      indica_->setRange(0, totale);
      indica_->setValue(0);
      indica_->show();
      ui::setHourglass(true);
    }
    // The bar moves at the pace of window events (it paints itself as its value moves), not at
    // every name looked at.
    esito = lists::cercaNomiInquiry(ricerca, testo, filtri(),
                                    [this](int n) { forms::paintAtPace(nullptr, [&] { indica_->setValue(n); }); });
  }
  // Only a notice: the rows that were found are still listed.
  if (esito.massimo) ui::msgBox("Caricato il max consentito dalla griglia");
  // Counted before the rows are moved into the grid, since esito.righe cannot be relied on after
  // the move.
  const int n = static_cast<int>(esito.righe.size());
  notex_->setText("nomi trovati n.ro  " + QString::number(n));
  if (ricerca == RicercaInquiry::NelNome && n == 0) ui::msgBox("Non ci sono nomi con criterio dato");
  grid2_->fill(std::move(esito.righe));
  // One row for the headings plus one for each name, and never fewer than two: 25 names give 26
  // rows, none gives 2 with a blank row 1.
  grid2_->setRows(std::max(n + 1, 2));
  grid2_->setTopRow(1);
  grid2_->setRow(1);
  // A new result starts with neither option chosen, which is possible only because automatic
  // exclusion is off.
  for (QRadioButton* o : optSeleziona_) {
    o->setChecked(false);
    o->setEnabled(true);
  }
  segnaEsclusioni(false);
}

// ---- marks and the card -----------------------------------------------------------------------------

void Inqunom::grid2_Click() {
  const int r = grid2_->Row();
  // Ignores the heading, rows without a name and every column but the mark. This is the column
  // that the label under the grid calls "col. 2", counting from one.
  if (r < 1 || grid2_->TextMatrix(r, 0).isEmpty() || grid2_->Col() != 1) return;
  grid2_->setTextMatrix(r, 1, grid2_->TextMatrix(r, 1) == "E" ? QString() : QString("E"));
}

void Inqunom::grid2_DblClick() {
  // Columns 0 to 2 are left out, so two quick clicks on the mark only go through grid2_Click and
  // do not open the card.
  if (grid2_->Row() < 1 || grid2_->MouseCol() <= 2) return;
  const QString codice = grid2_->TextMatrix(grid2_->Row(), 2);
  QWidget* scheda = forms::show("Nomins");
  // If the card cannot be shown, the inquiry stays open with its result.
  if (!scheda) return;
  // The code has to be in the card's field before percod_Click is called on it.
  forms::setControlText(scheda, "listanom", codice);
  forms::call(scheda, "percod_Click");
  close();
}

// ---- the labels ---------------------------------------------------------------------------------------

void Inqunom::SSCommand1_Click() { Staeti(); }

// Collects the codes of the unmarked names in grid order and prints their labels. Rows with codes
// 12, 15 marked "E", and 20 give the list 12, 20.
void Inqunom::Staeti() {
  std::vector<qint64> codici;
  for (int r = 1; r < grid2_->Rows(); ++r) {
    // The first row without a number ends the list; a marked row is only passed over.
    if (grid2_->TextMatrix(r, 0).isEmpty()) break;
    if (grid2_->TextMatrix(r, 1) == "E") continue;
    codici.push_back(static_cast<qint64>(text::val(grid2_->TextMatrix(r, 2))));
  }
  lists::EtichetteComposte composte;
  {
    // Covers the composing only, so the hourglass is gone before a message or the print begins.
    ui::HourglassGuard clessidra;
    composte = lists::componiEtichette(codici);
  }
  // A code without a name stops the print. What has been composed is still written, and the
  // message gives the code that was not found.
  if (composte.mancante) {
    lists::scriviEtiche(composte);
    ui::msgBox("Non esiste nome con codice " + QString::number(*composte.mancante));
    return;
  }
  shell::stampaConErrore("Rptetiche", [&] { lists::scriviEtiche(composte); }, true);
}

// The lists:: prefix is needed: inside the class the bare name would mean this slot, which would
// then call itself. The same goes for the next one.
void Inqunom::pulieti() { lists::pulieti(); }
void Inqunom::puliinnomi() { lists::puliinnomi(); }

}  // namespace clients
