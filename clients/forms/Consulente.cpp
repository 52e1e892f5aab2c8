/*
 * Edits the table of advisors on top of CodeTableEditor, which supplies the list, the mode buttons
 * and the store and delete commands, and calls back here for what is specific to advisors.
 * Clicking a row loads its data, the linked personal record and both footer notes into the boxes;
 * storing gathers the boxes into one DatiConsulente and inserts or modifies it. After a successful
 * change the grid is read again and caricaConsulenti is called as well. An event filter checks or
 * reformats some boxes as the focus leaves them.
 */
#include "clients/forms/Consulente.h"

#include <optional>

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "clients/Consulenti.h"
#include "clients/State.h"
#include "shell/Sequenza.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "schema/Catalog.h"
#include "shell/State.h"

namespace clients {

namespace {
// Matches the order of the column list given to the base class. righeConsulenti supplies no row
// number, so its 13 values stand for columns 1 to 13. Columns declared with width 1, such as
// kCodice and kFattura, are practically invisible but hold values that rowClicked and deleteRow
// read.
enum Colonna {
  kNr = 0, kCodice = 1, kNome = 2, kFunzione = 3, kCodAna = 4, kVuota = 5, kTarSede = 6, kTarEsterna = 7,
  kFattura = 8, kPortafogli = 9, kLettera = 10, kFirma = 11, kNotaAsset = 12, kNotaAltri = 13
};
const QColor kColonnaFissa(224, 224, 224);

// The empty string keeps the place of kVuota; without it both rates and all values after them
// would move one column to the left. troncato passes on to the caller whether the loader cut the
// list short.
std::vector<QStringList> righeConsulenti(bool& troncato) {
  const ElencoConsulenti elenco = caricaListaConsulenti();
  troncato = elenco.troncato;
  std::vector<QStringList> righe;
  for (const RigaConsulente& c : elenco.righe)
    righe.push_back({c.cod, c.nome, c.funz, c.aggnom, QString(), c.tariint, c.tariest, c.fattu, c.pratica, c.lettera,
                     c.firma, c.notaAsset, c.notaAltri});
  return righe;
}
}  // namespace

// The base class receives the table's description and creates the grid, the mode buttons and the
// command buttons, which are only placed in the layouts here. The base class must therefore be
// constructed before any of those members is used.
Consulente::Consulente(QWidget* parent)
    : CodeTableEditor({.name = "Consulente",
                       .title = "Inserimento Modifica Cancellazione Consulente",
                       .caption = {forms::kNoveSpazi, "Inserimento modifica e cancellazione record"},
                       .columns = {{"Nr.", 500}, {"Cod.studio", 1}, {"Cognome e Nome", 3500}, {"Funzione", 2500},
                                   {"Cod.ana.", 1000}, {"", 1}, {"Tar.Sede", 1200}, {"Tar.Esterna", 1200},
                                   {"Ab.fat.", 1}, {"Ab.port.", 1000}, {"Ab.lett.", 1}, {"Firma", 3500},
                                   {"noteAsset", 600}, {"noteAltri", 600}},
                       .readRows = righeConsulenti,
                       .storeOrder = shell::ordineDigitato({"Consulenti", "cod"}),
                       .countText = "Record trovati n.ro  ",
                       .exitCaption = "Rientra",
                       .exitTip = "Rientra in Tabelle Generali",
                       .listTip = "Elenca/Rinumera sequenza lista Consulenti",
                       .storeTip = "Accetta i dati nuovi o modificati",
                       .leave = [] { forms::show("TabelleGen"); }},
                      parent, Qt::Window) {
  auto* layout = new QVBoxLayout(this);
  auto* riga = new QHBoxLayout;
  layout->addLayout(riga);

  // "Dati Studio": the entry area.
  auto* studio = new QGroupBox("Dati Studio", this);
  auto* s = new QGridLayout(studio);
  // The box always goes one column to the right of the given one, with or without a label: "tarfu"
  // at column 2 has its label in column 2 and its box in column 3. Passing cifre makes a number
  // box instead of a plain one.
  auto box = [](QWidget* parent, QGridLayout* g, const char* name, const char* label, int row, int col,
                int span = 1, std::optional<forms::Cifre> cifre = std::nullopt) {
    if (label) g->addWidget(new QLabel(QString::fromUtf8(label), parent), row, col);
    QLineEdit* e = cifre ? forms::makeNumberBox(parent, name, *cifre) : forms::make<QLineEdit>(parent, name);
    g->addWidget(e, row, col + 1, 1, span);
    return e;
  };
  codstu_ = box(studio, s, "codstu", nullptr, 0, 0);
  codstu_->setMaximumWidth(60);
  s->addWidget(inmod1_, 0, 2);
  s->addWidget(inmod2_, 0, 3);
  costu_ = box(studio, s, "costu", "Nome", 1, 0, 3);
  costu_->setMaxLength(40);
  fustu_ = box(studio, s, "fustu", "Funzione", 2, 0, 3);
  fustu_->setMaxLength(20);
  agga_ = box(studio, s, "agga", "Cod. nome anagrafica", 3, 0, 3);
  auto* tariffe = new QGroupBox("Tariffa oraria", studio);
  auto* t = new QGridLayout(tariffe);
  tarstu_ = box(tariffe, t, "tarstu", "studio", 0, 0, 1, forms::Cifre::Decimali);
  tarfu_ = box(tariffe, t, "tarfu", "fuori studio", 0, 2, 1, forms::Cifre::Decimali);
  s->addWidget(tariffe, 4, 0, 1, 4);
  fattu_ = box(studio, s, "fattu", "Fatture", 5, 0);
  fattu_->setMaxLength(1);
  lettere_ = box(studio, s, "lettere", "Lettere", 5, 2);
  lettere_->setMaxLength(1);
  txtFirma_ = box(studio, s, "txtFirma", "Firma", 6, 0, 3);
  txtFirma_->setMaxLength(50);
  s->addWidget(new QLabel("Abilit. Portafogli", studio), 7, 0);
  prati_ = forms::make<QComboBox>(studio, "prati");
  // The order matters: datiImmessi takes index 1 as enabled, and rowClicked and clearEntry set the
  // index by number.
  prati_->addItems({"No", QString::fromUtf8("Sì")});
  s->addWidget(prati_, 7, 1);
  auto* note = new QGroupBox("Inserimento note", studio);
  auto* n = new QHBoxLayout(note);
  auto* noteAsset = forms::make<QPushButton>(note, "noteAsset", "Asset");
  noteAsset->setToolTip("Personalizza la nota per stampa Asset");
  auto* SSC_NoteAltri = forms::make<QPushButton>(note, "SSC_NoteAltri", "Altri");
  n->addWidget(noteAsset);
  n->addWidget(SSC_NoteAltri);
  s->addWidget(note, 8, 0, 1, 4);
  s->setColumnStretch(1, 1);
  s->setColumnStretch(3, 1);
  riga->addWidget(studio, 1);

  // "Dati anagrafici Consulente Titolare": the linked name, shown only.
  auto* anagrafica = new QGroupBox("Dati anagrafici Consulente Titolare", this);
  auto* a = new QGridLayout(anagrafica);
  a->addWidget(new QLabel("cod. nome", anagrafica), 0, 0);
  code_ = forms::make<QLabel>(anagrafica, "code");
  a->addWidget(code_, 0, 1);
  Cogno_ = box(anagrafica, a, "Cogno", "Cognome e nome", 1, 0);
  nome_ = forms::make<QLineEdit>(anagrafica, "nome");
  a->addWidget(nome_, 1, 2);
  // The boxes of this group only display the linked record: datiImmessi reads none of them, so
  // nothing typed here is stored. The link itself is the code in agga_.
  Cogno_->setReadOnly(true);
  nome_->setReadOnly(true);
  danas_ = box(anagrafica, a, "danas", "Data di nas.", 2, 0, 2);
  fisc_ = box(anagrafica, a, "fisc", "Codice fiscale", 3, 0, 2);
  piva_ = box(anagrafica, a, "piva", "Part. IVA", 4, 0, 2);
  indi_ = box(anagrafica, a, "indi", "Indirizzo", 5, 0, 2);
  citta_ = box(anagrafica, a, "citta", "Città", 6, 0, 2);
  cap_ = box(anagrafica, a, "cap", "C.A.P.", 7, 0, 2);
  tele_ = box(anagrafica, a, "tele", "Telefono", 8, 0, 2);
  fax_ = box(anagrafica, a, "fax", "Fax", 9, 0, 2);
  ACTI_ = box(anagrafica, a, "ACTI", "Attività", 10, 0, 2);
  a->setColumnStretch(1, 1);
  a->setColumnStretch(2, 1);
  forms::upperCaseTyping(fisc_);
  forms::upperCaseTyping(citta_);
  riga->addWidget(anagrafica, 1);

  // fraNote: the footer notes.
  fraNote_ = forms::make<QGroupBox>(this, "fraNote");
  auto* f = new QGridLayout(fraNote_);
  txtNotaAsset_ = forms::make<QPlainTextEdit>(fraNote_, "txtNotaAsset");
  txtNotaAltri_ = forms::make<QPlainTextEdit>(fraNote_, "txtNotaAltri");
  forms::limitLength(txtNotaAsset_, 5000);
  forms::limitLength(txtNotaAltri_, 5000);
  f->addWidget(txtNotaAsset_, 0, 0, 1, 2);
  f->addWidget(txtNotaAltri_, 1, 0, 1, 2);
  SSC_Nascondi_ = forms::make<QPushButton>(fraNote_, "SSC_Nascondi", "Nascondi");
  SSC_Nascondi_->setToolTip("Nascondi la finestra inserimento note pie' pagina");
  SSC_Ripristina_ = forms::make<QPushButton>(fraNote_, "SSC_Ripristina", "Ripristina");
  SSC_Ripristina_->setToolTip(QString::fromUtf8("Ripristina la nota piè' pagina di default"));
  f->addWidget(SSC_Nascondi_, 2, 0);
  f->addWidget(SSC_Ripristina_, 2, 1);
  riga->addWidget(fraNote_, 1);

  // The list.
  auto* lista = new QGroupBox(this);
  auto* l = new QVBoxLayout(lista);
  l->addWidget(Grid1_, 1);
  auto* bottoni = new QHBoxLayout;
  bottoni->addWidget(modifi_);
  bottoni->addWidget(ric_);
  bottoni->addWidget(nure_, 1);
  bottoni->addWidget(SSCommand1_);
  l->addLayout(bottoni);
  layout->addWidget(lista, 1);

  connect(noteAsset, &QPushButton::clicked, this, &Consulente::noteAsset_Click);
  connect(SSC_NoteAltri, &QPushButton::clicked, this, &Consulente::SSC_NoteAltri_Click);
  connect(SSC_Nascondi_, &QPushButton::clicked, this, &Consulente::SSC_Nascondi_Click);
  connect(SSC_Ripristina_, &QPushButton::clicked, this, &Consulente::SSC_Ripristina_Click);
  // Only these boxes have rules in eventFilter; a box given a new rule there must be added here
  // too, or the rule never runs. nome_ is listed for its key rule alone.
  for (QLineEdit* e : {fattu_, lettere_, tarstu_, tarfu_, danas_, Cogno_, nome_}) e->installEventFilter(this);

  // Opening
  resize(1100, 720);
  if (shell::state().schermoPiccolo == 0) forms::sizeToWorkArea(this, 80, true);
  inmod1_->setChecked(true);
  forms::setCaptionRed(inmod2_, true);
  // This has to be called from this constructor: during the base constructor a call would reach
  // only the base's own loadList, without the colouring added below.
  loadList();
  fraNote_->setVisible(false);
}

// ---- the list ----------------------------------------------------------------

void Consulente::loadList() {
  CodeTableEditor::loadList();
  // Runs after the base has filled the grid, because only then is the number of rows known. Row 0
  // holds the headings and is left alone.
  for (int r = 1; r < Grid1_->Rows(); ++r) Grid1_->setCellBackColor(r, kNr, kColonnaFissa);
}

void Consulente::ric_Click() {
  loadList();
  costu_->setFocus();
}

// ---- entry boxes -------------------------------------------------------------

void Consulente::clearEntry() {
  for (QLineEdit* e : {costu_, fustu_, agga_, txtFirma_, Cogno_, nome_, danas_, fisc_, piva_, indi_, citta_, cap_,
                       tele_, fax_, ACTI_})
    e->clear();
  code_->clear();
  // "0" means that no advisor is loaded; modificaAccettata tests for exactly this text before it
  // looks for portfolios.
  codstu_->setText("0");
  tarstu_->setText("0,00");
  tarfu_->setText("0,00");
  prati_->setCurrentIndex(0);
  fattu_->setText("0");
  lettere_->setText("0");
  txtNotaAsset_->clear();
  txtNotaAltri_->clear();
  fraNote_->setVisible(false);
}

void Consulente::modeChosen(int index) {
  // The code can be typed only during insertion. In modification it identifies the loaded row, so
  // the box is disabled, though rowClicked can still fill it.
  codstu_->setEnabled(index == 1);
  if (index == 1) costu_->setFocus();
}

// The order of the checks decides what a click does. Any click switches to modification; one on
// the number column stops there and keeps the boxes as they are, while one on a blank row also
// empties them.
void Consulente::rowClicked(int r) {
  impostaModo(2);
  if (Grid1_->Col() == kNr) return;
  clearEntry();
  if (r < 1 || Grid1_->TextMatrix(r, kCodice).isEmpty()) return;
  codstu_->setText(Grid1_->TextMatrix(r, kCodice));
  costu_->setText(Grid1_->TextMatrix(r, kNome));
  const QString funzione = text::trim(Grid1_->TextMatrix(r, kFunzione));
  // An empty function becomes a single space, which datiImmessi then passes on as it is when the
  // row is stored.
  fustu_->setText(funzione.isEmpty() ? QString(" ") : funzione);
  agga_->setText(Grid1_->TextMatrix(r, kCodAna));
  // The linked record's number is also left in the shared clients state, and the call to
  // mostraNomeAnagrafico below takes it from there.
  state().codNomeCorrente = static_cast<long>(text::val(Grid1_->TextMatrix(r, kCodAna)));
  tarstu_->setText(Grid1_->TextMatrix(r, kTarSede));
  tarfu_->setText(Grid1_->TextMatrix(r, kTarEsterna));
  // A value that isn't a number is replaced in the grid itself, so the boxes filled below hold "0"
  // and their checks on leaving don't complain about old data.
  for (int col : {kFattura, kLettera})
    if (!text::isNumeric(Grid1_->TextMatrix(r, col))) Grid1_->setTextMatrix(r, col, "0");
  fattu_->setText(Grid1_->TextMatrix(r, kFattura));
  lettere_->setText(Grid1_->TextMatrix(r, kLettera));
  const QString pratica = Grid1_->TextMatrix(r, kPortafogli);
  // "N", a space or nothing selects "No"; any other value selects "Sì".
  prati_->setCurrentIndex(pratica == "N" || pratica == " " || pratica.isEmpty() ? 0 : 1);
  txtFirma_->setText(Grid1_->TextMatrix(r, kFirma));
  mostraNomeAnagrafico(state().codNomeCorrente);
  try {
    // The notes are read from the database by advisor code, 0 for the Asset note and 1 for the
    // other one. They are loaded even though clearEntry has just hidden their frame, because
    // datiImmessi passes both on at each store and empty boxes would be passed as empty notes.
    const qint64 codice = qint64(text::val(codstu_->text()));
    txtNotaAsset_->setPlainText(noteConsulente(codice, 0));
    txtNotaAltri_->setPlainText(noteConsulente(codice, 1));
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
  }
}

void Consulente::mostraNomeAnagrafico(long cnom) {
  std::optional<NomeAnagrafico> n;
  try {
    n = nomeAnagrafico(cnom);
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
  }
  // When there is no linked record, or reading it failed, the boxes stay as they are; rowClicked
  // has already emptied them, so no earlier advisor's details remain.
  if (n) {
    code_->setText(n->code);
    nome_->setText(n->nome);
    Cogno_->setText(n->cogno);
    danas_->setText(n->danas);
    indi_->setText(n->indi);
    citta_->setText(n->citta);
    cap_->setText(n->cap);
    tele_->setText(n->tele);
    fax_->setText(n->fax);
    ACTI_->setText(n->acti);
    fisc_->setText(n->fisc);
    piva_->setText(n->piva);
  }
  costu_->setFocus();
}

// Takes the texts just as they stand, without converting or checking them. The notes are included
// even when their frame is hidden.
DatiConsulente Consulente::datiImmessi() const {
  DatiConsulente d;
  d.codstu = codstu_->text();
  d.costu = costu_->text();
  d.fustu = fustu_->text();
  d.agga = agga_->text();
  d.tarstu = tarstu_->text();
  d.tarfu = tarfu_->text();
  d.fattu = fattu_->text();
  d.lettere = lettere_->text();
  d.prati = prati_->currentIndex() == 1;
  d.firma = txtFirma_->text();
  d.notaAsset = txtNotaAsset_->toPlainText();
  d.notaAltri = txtNotaAltri_->toPlainText();
  return d;
}

void Consulente::store(bool inserimento) {
  const DatiConsulente d = datiImmessi();
  // Only a modification goes through modificaAccettata, since a new advisor can't have portfolios
  // yet.
  if (inserimento) inserisci(d);
  else if (modificaAccettata(d)) modifica(d);
}

// A modification that would take away the portfolios of an advisor who has some is refused.
bool Consulente::modificaAccettata(const DatiConsulente& d) {
  // With no advisor loaded, or with portfolios still enabled, nothing would be taken away, so the
  // count isn't needed.
  if (d.codstu == "0" || d.prati) return true;
  try {
    // With 3 linked portfolios and "No" selected, the message gives the number 3 and the change is
    // refused. A database error also ends in a refusal, because the count couldn't be established.
    const qint64 portafogli = consulenteHaPortafogli(d.codstu);
    if (portafogli == 0) return true;
    ui::msgBox("Esistono " + QString::number(portafogli) +
                   " portafogli collegati a questo consulente!\r\nModifica non accettata.",
               ui::vbExclamation);
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
  }
  return false;
}

void Consulente::modifica(const DatiConsulente& d) {
  try {
    // When modificaConsulente returns false the boxes keep what was typed and the grid isn't
    // reloaded; caricaConsulenti runs either way.
    if (modificaConsulente(d)) {
      clearEntry();
      loadList();
    }
    caricaConsulenti();
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
  }
}

void Consulente::inserisci(const DatiConsulente& d) {
  try {
    const std::optional<qint64> codice = inserisciConsulente(d);
    // Without a code nothing was inserted, so no message appears and the boxes stay as typed.
    if (codice) {
      codstu_->setText(QString::number(*codice));
      // With "0" the boxes keep the new advisor and show its code; with a value such as "1" they
      // are emptied after the message.
      if (text::val(d.fattu) == 0) {
        ui::msgBox("Inserito nuovo Consulente");
      } else {
        ui::msgBox("Inserito Consulente abilitato ad emettere fatture\r\rVuoi inserire note in fatture ?", ui::vbYesNo);
        clearEntry();
      }
    }
    caricaConsulenti();
    loadList();
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
  }
}

void Consulente::deleteRow(int r) {
  try {
    // Code and name come from the grid row, not from the entry boxes, which may hold another
    // advisor. A false result means nothing was deleted, so nothing is reloaded.
    if (!cancellaConsulente(Grid1_->TextMatrix(r, kCodice), Grid1_->TextMatrix(r, kNome))) return;
    loadList();
    caricaConsulenti();
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
  }
}

// ---- notes -------------------------------------------------------------------

void Consulente::noteAsset_Click() {
  // Both notes share one frame, with one box visible at a time; the hidden box keeps its text.
  // "Ripristina" is shown only here because its handler writes to the Asset box alone, and
  // SSC_NoteAltri_Click hides it.
  fraNote_->setTitle("Nota pie' pagina per stampa Asset");
  txtNotaAsset_->setVisible(true);
  txtNotaAltri_->setVisible(false);
  SSC_Ripristina_->setVisible(true);
  fraNote_->setVisible(true);
}

void Consulente::SSC_NoteAltri_Click() {
  fraNote_->setTitle("Nota pie' pagina per altre stampe");
  txtNotaAltri_->setVisible(true);
  txtNotaAsset_->setVisible(false);
  SSC_Ripristina_->setVisible(false);
  fraNote_->setVisible(true);
}

// Only hides the frame: the text stays in the boxes and is part of the next store.
void Consulente::SSC_Nascondi_Click() { fraNote_->setVisible(false); }

void Consulente::SSC_Ripristina_Click() {
  // The second button, "No", is the default, so pressing Enter by habit doesn't replace a
  // personalised note. The standard text goes only into the box and reaches the database with the
  // next store.
  if (ui::msgBox("Vuoi ripristinare la nota standard?", ui::vbYesNo | ui::vbDefaultButton2) == ui::vbYes)
    txtNotaAsset_->setPlainText(QString::fromUtf8(schema::catalog::clients::kNotaAssetStandard));
}

// ---- entry rules -------------------------------------------------------------

bool Consulente::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    // Swallows Delete and every key that produces text, so the linked name can't be changed from
    // the keyboard; arrow keys carry no text and still move the cursor.
    if ((watched == Cogno_ || watched == nome_) && (k->key() == Qt::Key_Delete || !k->text().isEmpty())) return true;
  } else if (event->type() == QEvent::FocusOut) {
    // The rules run only for focus changes that forms::isLeaving accepts. The event isn't
    // swallowed afterwards: it goes on to the base class, so the box still handles its own loss of
    // focus.
    if (forms::isLeaving(this, static_cast<QFocusEvent*>(event))) {
      if (watched == fattu_) fattu_LostFocus();
      else if (watched == lettere_) lettere_Validate();
      else if (watched == tarstu_) tarstu_LostFocus();
      else if (watched == tarfu_) tarfu_LostFocus();
      else if (watched == danas_) danas_LostFocus();
      else if (watched == Cogno_) Cogno_LostFocus();
    }
  }
  return CodeTableEditor::eventFilter(watched, event);
}

// Guarantees that inserisci, which compares this value with zero, finds a number in the box.
void Consulente::fattu_LostFocus() {
  if (!text::isNumeric(fattu_->text())) {
    ui::msgBox("Valore non numerico per abilitazione fatture");
    fattu_->setText("0");
  }
}

bool Consulente::lettere_Validate() {
  if (text::isNumeric(lettere_->text())) return true;
  ui::msgBox("Valore non numerico per abilitazione lettere");
  lettere_->setText("0");
  // The focus is still moving while FocusOut is handled, so it is taken back only once control
  // returns to the event loop. Using lettere_ as the timer's context cancels the call if the box
  // is destroyed first.
  QTimer::singleShot(0, lettere_, [b = lettere_] { b->setFocus(); });
  return false;
}

void Consulente::tarstu_LostFocus() {
  // Text that isn't a number is left as typed, without a message; the same holds for the other
  // rate in tarfu_LostFocus.
  if (text::isNumeric(tarstu_->text())) tarstu_->setText(text::formatMoney(text::parseNumber(tarstu_->text())));
}

void Consulente::tarfu_LostFocus() {
  if (text::isNumeric(tarfu_->text())) tarfu_->setText(text::formatMoney(text::parseNumber(tarfu_->text())));
}

void Consulente::danas_LostFocus() {
  const QDate d = text::parseDate(danas_->text());
  // A date that can't be read empties the box; a valid one is rewritten in the display format.
  danas_->setText(d.isValid() ? text::toDisplay(d) : QString());
}

void Consulente::Cogno_LostFocus() {
  const QString t = Cogno_->text();
  // Only the first letter changes: "abCd" becomes "AbCd".
  if (!t.isEmpty()) Cogno_->setText(t.left(1).toUpper() + t.mid(1));
}

}  // namespace clients
