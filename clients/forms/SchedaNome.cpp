/*
 * Builds and runs the card of a name, person or company, which windows such as NominsMin derive
 * from. A search fills the grid; a found code or a clicked row empties the boxes, loads the name
 * through caricaNome and then calls the nomeCaricato hook. Storing goes the other way: dati()
 * gathers the boxes and the free functions of the clients namespace write them. The Gemello values
 * given to the constructor select the details in which the derived cards differ. The current name
 * and the results of municipality lookups pass through the shared ClientsState, and the Aggiunt
 * form holds the additional data of the same name.
 */
#include "clients/forms/SchedaNome.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "clients/CodiceFiscale.h"
#include "clients/Comuni.h"
#include "clients/State.h"
#include "clients/forms/Aggiunt.h"
#include "clients/forms/Protetto.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Lookups.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace clients {

namespace {

// Runs `azione` when the box loses the focus to another control of the window (not when the
// window itself loses it to a message box or a picker).
class UscitaFiltro : public QObject {
 public:
  // The box is the parent, so Qt would delete the filter together with it. The card's destructor
  // deletes the filters earlier, while the members their actions use still exist.
  UscitaFiltro(QWidget* box, std::function<void()> azione) : QObject(box), box_(box), azione_(std::move(azione)) {
    box->installEventFilter(this);
  }
  // Returns false so that the box still handles its own focus event after the action has run.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusOut && forms::isLeaving(box_, static_cast<QFocusEvent*>(e))) protetto(azione_);
    return false;
  }

 private:
  QWidget* box_;
  std::function<void()> azione_;
};

// The form is asked for at each use and no pointer is kept, because pulisciScheda and
// memorizzaNome can unload it. Callers check the result for null.
Aggiunt* aggiunt() { return forms::loadAs<Aggiunt>("Aggiunt"); }

// The box is editable so that caricaNome can show, through setEditText, a stored text that is no
// longer among the items. NoInsert keeps such a text from becoming an item.
QComboBox* lista(QWidget* parent, const char* name) {
  auto* c = forms::make<QComboBox>(parent, name);
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  forms::chooseOnly(c);
  return c;
}

void selezionaPrima(QComboBox* c) { c->setCurrentIndex(c->count() > 0 ? 0 : -1); }

// Grid columns that are read or written on their own; they must agree with the headings in
// impostaGriglia and the cell order in riempiRiga.
enum Colonna { kCodice = 1, kProfessione = 4, kClasse = 8 };
const char* const kTrovati = "nomi trovati n.ro  ";

}  // namespace

// Creates the controls and fills the three frames, but sets no layout on the dialog and does not
// call impostaGriglia, ordina or caricaClassificazioni. That is left to the deriving card.
SchedaNome::SchedaNome(const Gemello& gemello, QWidget* parent) : QDialog(parent), gemello_(gemello) {
  Frame2_ = forms::make<QGroupBox>(this, "Frame2");
  auto* f2 = new QHBoxLayout(Frame2_);
  Frame1_ = forms::make<QGroupBox>(this, "Frame1");
  auto* f1 = new QHBoxLayout(Frame1_);
  const char* modi[] = {"", "Inserimento", "Modifica"};
  const char* tipi[] = {"", "Ditta", "Nome"};
  // Index 0 stays unused so that the index equals the argument of the click handlers: 1 is
  // insertion or company, 2 is modification or person.
  for (int i = 1; i <= 2; ++i) {
    inmod_[i] = forms::make<QRadioButton>(Frame2_, QString("inmod_%1").arg(i), modi[i]);
    f2->addWidget(inmod_[i]);
    // clicked comes from the user and not from setChecked, so code that changes an option has to
    // call the handler too, as selezionaInmod and selezionaDinom do.
    connect(inmod_[i], &QRadioButton::clicked, this, [this, i] { protetto([&] { inmod_Click(i); }); });
    dinom_[i] = forms::make<QRadioButton>(Frame1_, QString("dinom_%1").arg(i), tipi[i]);
    f1->addWidget(dinom_[i]);
    connect(dinom_[i], &QRadioButton::clicked, this, [this, i] { protetto([&] { dinom_Click(i); }); });
  }
  // The option frames keep their own width beside the search controls, and when those are hidden.
  for (QGroupBox* f : {Frame1_, Frame2_}) f->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
  inmod_[2]->setChecked(true);
  dinom_[2]->setChecked(true);
  forms::setCaptionRed(inmod_[1], true);
  forms::setCaptionRed(dinom_[1], true);

  listanom_ = forms::make<QLineEdit>(this, "listanom");
  forms::upperCaseTyping(listanom_);
  Grid1_ = forms::make<grid::FlexGrid>(this, "Grid1");
  sin_ = forms::make<QLabel>(this, "sin", " Ricerca del nominativo per");
  auto ricerca = [&](const char* name, const char* caption, const char* tip) {
    auto* b = forms::make<QPushButton>(this, name, caption);
    b->setToolTip(tip);
    b->setAutoDefault(false);
    return b;
  };
  percod_ = ricerca("percod", "Codice", "Ricerca nome per codice-nome");
  pernom_ = ricerca("pernom", "Iniziale", "Ricerca nome per iniziale cognome");
  des_ = forms::make<QLabel>(this, "des", "Ricerca per stringa su");
  perstr_ = ricerca("perstr", "nome", "Ricerca nome per gruppo caratteri consecutivi");
  nure_ = forms::make<QLabel>(this, "nure");
  collega(percod_, &QPushButton::clicked, this, &SchedaNome::percod_Click);
  collega(pernom_, &QPushButton::clicked, this, &SchedaNome::pernom_Click);
  collega(perstr_, &QPushButton::clicked, this, &SchedaNome::perstr_Click);
  collega(Grid1_, &grid::FlexGrid::Click, this, &SchedaNome::Grid1_Click);

  Frame3_ = forms::make<QGroupBox>(this, "Frame3");
  auto* g = new QGridLayout(Frame3_);
  auto etichetta = [&](const QString& testo, int riga, int colonna, const QString& name = QString()) {
    auto* l = forms::make<QLabel>(Frame3_, name, testo);
    g->addWidget(l, riga, colonna);
    return l;
  };
  auto casella = [&](const char* name, int maxLength) {
    auto* e = forms::make<QLineEdit>(Frame3_, name);
    if (maxLength > 0) e->setMaxLength(maxLength);
    return e;
  };
  auto bottone = [&](const char* name, const char* caption, const QString& tip) {
    auto* b = forms::make<QPushButton>(Frame3_, name, caption);
    b->setToolTip(tip);
    b->setAutoDefault(false);
    b->setFixedWidth(28);
    return b;
  };
  auto accanto = [&](QWidget* a, QWidget* b, QWidget* c = nullptr) {
    auto* w = new QWidget(Frame3_);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(a, 1);
    h->addWidget(b);
    if (c) h->addWidget(c);
    return w;
  };

  etichetta("Codice", 0, 0);
  code_ = forms::make<QLabel>(Frame3_, "code");
  code_->setFrameShape(QFrame::Panel);
  code_->setFrameShadow(QFrame::Sunken);
  g->addWidget(code_, 0, 1);
  Etditta_ = etichetta("Ditta", 1, 0, "Etditta");
  Ditta_ = casella("Ditta", 40);
  g->addWidget(Ditta_, 1, 1, 1, 3);
  etnome_ = etichetta("Cognome e nome", 2, 0, "etnome");
  Cogno_ = casella("Cogno", 20);
  nome_ = casella("nome", 20);
  g->addWidget(Cogno_, 2, 1);
  g->addWidget(nome_, 2, 2, 1, 2);

  etichetta("Professione", 3, 0);
  profe_ = lista(Frame3_, "profe");
  cmdProfessioni_ = bottone("cmdProfessioni", "I", "Tabella delle professioni");
  g->addWidget(accanto(profe_, cmdProfessioni_), 3, 1);
  spariz_ = forms::make<QLabel>(Frame3_, "spariz");
  spariz_->hide();
  g->addWidget(spariz_, 3, 2);
  etichetta(QString::fromUtf8("Attività"), 4, 0);
  Acti_ = lista(Frame3_, "Acti");
  Command7_ = bottone("Command7", "I", QString::fromUtf8("Tabella delle attività personali"));
  g->addWidget(accanto(Acti_, Command7_), 4, 1);
  etichetta("Classificazione", 5, 0);
  cbClassificazione_ = forms::make<QComboBox>(Frame3_, "cbClassificazione");
  forms::chooseOnly(cbClassificazione_);
  g->addWidget(cbClassificazione_, 5, 1);
  etichetta("Sesso", 3, 2);
  Sesso_ = lista(Frame3_, "Sesso");
  Sesso_->addItems({"M", "F"});
  g->addWidget(Sesso_, 3, 3);
  chkDataNascita_ = forms::make<QCheckBox>(Frame3_, "chkDataNascita", "Data di Nascita");
  g->addWidget(chkDataNascita_, 4, 2);
  dtpDataNascita_ = forms::makeDateBox(Frame3_, "dtpDataNascita");
  // The picker always holds some date; whether it counts as the birth date is told by
  // chkDataNascita_ alone.
  dtpDataNascita_->setDate(shell::oggi());
  g->addWidget(dtpDataNascita_, 4, 3);

  etichetta("Indirizzo", 6, 0);
  indi_ = casella("indi", 30);
  g->addWidget(indi_, 6, 1, 1, 3);
  etichetta(QString::fromUtf8("Città"), 7, 0);
  citta_ = casella("citta", 40);
  Command6_ = bottone("Command6", "P", QString::fromUtf8("Pulisce la città di residenza"));
  ricco_ = bottone("ricco", "R", "Sceglie il comune di residenza dall'elenco");
  g->addWidget(accanto(citta_, Command6_, ricco_), 7, 1);
  etichetta("C.A.P.", 7, 2);
  cap_ = casella("cap", 5);
  prov_ = casella("prov", 2);
  auto* capProv = new QWidget(Frame3_);
  auto* cp = new QHBoxLayout(capProv);
  cp->setContentsMargins(0, 0, 0, 0);
  cp->addWidget(cap_);
  cp->addWidget(new QLabel("Prov.", capProv));
  cp->addWidget(prov_);
  g->addWidget(capProv, 7, 3);
  etichetta("Luogo di nascita", 8, 0);
  luona_ = casella("luona", 40);
  Command2_ = bottone("Command2", "P", "Pulisce il luogo di nascita");
  ricna_ = bottone("ricna", "R", "Sceglie il comune di nascita dall'elenco");
  g->addWidget(accanto(luona_, Command2_, ricna_), 8, 1);
  etichetta("Cod. fiscale", 8, 2);
  fisc_ = casella("fisc", 26);
  Command4_ = bottone("Command4", "R", "Calcola il codice fiscale");
  g->addWidget(accanto(fisc_, Command4_), 8, 3);
  etichetta("Partita IVA", 9, 0);
  piva_ = casella("piva", 11);
  g->addWidget(piva_, 9, 1);
  etichetta("Telefono", 9, 2);
  tele_ = casella("tele", 30);
  g->addWidget(tele_, 9, 3);
  etichetta("Cellulare", 10, 0);
  cellula_ = casella("cellula", 30);
  g->addWidget(cellula_, 10, 1);
  etichetta("Fax", 10, 2);
  fax_ = casella("fax", 30);
  g->addWidget(fax_, 10, 3);
  etichetta("E-mail", 11, 0);
  email_ = casella("email", 50);
  g->addWidget(email_, 11, 1, 1, 3);
  // Hidden boxes that travel with the visible ones: codcit_ carries the code of the town of
  // residence and codnas_ that of the birthplace. A length of 0 sets no limit in casella.
  codcit_ = casella("codcit", 0);
  codnas_ = casella("codnas", 0);
  indalt_ = casella("indalt", 0);
  for (QLineEdit* nascosta : {codcit_, codnas_, indalt_}) nascosta->hide();
  codnas_->setText("0000");
  codcit_->setText("0");
  g->setColumnStretch(1, 1);
  g->setColumnStretch(3, 1);

  for (QLineEdit* e : {cap_, cellula_, citta_, Cogno_, Ditta_, email_, fax_, fisc_, indi_, listanom_, luona_, nome_, piva_,
                       prov_, tele_})
    forms::selectAllOnClick(e);
  for (QLineEdit* e : {citta_, fisc_, luona_, prov_}) forms::upperCaseTyping(e);
  // Leaving a name box updates the heading of Aggiunt, and leaving a town box looks the
  // municipality up. The filters are kept in uscite_ for the destructor.
  uscite_ = {new UscitaFiltro(Cogno_, [this] { Cogno_LostFocus(); }), new UscitaFiltro(Ditta_, [this] { Ditta_LostFocus(); }),
             new UscitaFiltro(nome_, [this] { nome_LostFocus(); }), new UscitaFiltro(citta_, [this] { citta_LostFocus(); }),
             new UscitaFiltro(luona_, [this] { luona_LostFocus(); })};
  collega(ricco_, &QPushButton::clicked, this, &SchedaNome::ricco_Click);
  collega(ricna_, &QPushButton::clicked, this, &SchedaNome::ricna_Click);
  collega(Command6_, &QPushButton::clicked, this, &SchedaNome::Command6_Click);
  collega(Command2_, &QPushButton::clicked, this, &SchedaNome::Command2_Click);
  collega(Command4_, &QPushButton::clicked, this, &SchedaNome::Command4_Click);
  collega(Command7_, &QPushButton::clicked, this, &SchedaNome::Command7_Click);
  collega(cmdProfessioni_, &QPushButton::clicked, this, &SchedaNome::cmdProfessioni_Click);
  // activated follows a choice by the user, not a change made by code, which is why pulisciScheda
  // calls profe_Click itself.
  collega(profe_, &QComboBox::activated, this, &SchedaNome::profe_Click);
  collega(chkDataNascita_, &QCheckBox::clicked, this, &SchedaNome::chkDataNascita_Click);

  // Etditta and Ditta show only for a company.
  Etditta_->hide();
  Ditta_->hide();
}

// The boxes outlive this part of the card while it is destroyed: their leaving runs no more.
SchedaNome::~SchedaNome() { qDeleteAll(uscite_); }

bool SchedaNome::inInserimento() const { return inmod_[1]->isChecked(); }
bool SchedaNome::ditta() const { return dinom_[1]->isChecked(); }

// Takes a plain copy of the boxes for storing. The date is copied even when it is not ticked, so a
// reader must look at chkDataNascita first.
DatiScheda SchedaNome::dati() const {
  DatiScheda d;
  d.ditta = ditta();
  d.Ditta = Ditta_->text();
  d.Cogno = Cogno_->text();
  d.nome = nome_->text();
  d.profe = profe_->currentText();
  d.Acti = Acti_->currentText();
  d.chkDataNascita = chkDataNascita_->isChecked();
  d.dtpDataNascita = dtpDataNascita_->date();
  d.indi = indi_->text();
  d.citta = citta_->text();
  d.luona = luona_->text();
  d.codcit = codcit_->text();
  d.codnas = codnas_->text();
  d.Sesso = Sesso_->currentText();
  d.cap = cap_->text();
  d.tele = tele_->text();
  d.prov = prov_->text();
  d.fisc = fisc_->text();
  d.cellula = cellula_->text();
  d.email = email_->text();
  d.piva = piva_->text();
  d.fax = fax_->text();
  // The key stored with the entry is taken, not its text; with no entry selected this gives 0.
  d.cbClassificazione = cbClassificazione_->currentData().toInt();
  return d;
}

// ---- the lists ----------------------------------------------------------------------
void SchedaNome::riempiProfessioni(const QString& dino) {
  profe_->clear();
  profe_->addItems(professioniPerTipo(dino));
  // No profession is selected here: dinom_Click and pulisciScheda then take the first one, and
  // caricaNome writes the stored one.
  profe_->setCurrentIndex(-1);
}

void SchedaNome::profenintab() { riempiProfessioni("N"); }
void SchedaNome::profedintab() { riempiProfessioni("D"); }

// Refilling replaces the activity on view with the first of the list, so a caller that wants to
// keep it must save and restore the text, as Command7_Click does.
void SchedaNome::ordina() {
  Acti_->clear();
  Acti_->addItems(descrizioniAttivita());
  selezionaPrima(Acti_);
}

void SchedaNome::caricaClassificazioni() {
  cbClassificazione_->clear();
  // The key goes in as item data, which lets caricaNome find the entry by key and dati() return
  // it.
  for (const Classificazione& c : classificazioni()) cbClassificazione_->addItem(c.descr, c.key);
  selezionaPrima(cbClassificazione_);
}

// ---- the grid and the searches ---------------------------------------------------------
void SchedaNome::impostaGriglia() {
  const char* titoli[] = {"Nr.", "Cod.", "Ditta / Cognome e Nome", "Data di nasc.", "Professione",
                          "Telefono", "Cellulare", "E mail", "codClass"};
  const int larghezze[] = {600, 400, 3600, 1300, 1200, 2500, 2500, 2500, 1};
  // Nine columns and two rows: the heading and one blank row. The last column is 1 wide because it
  // only carries the classification of the row.
  Grid1_->setCols(9);
  Grid1_->setRows(2);
  for (int c = 0; c < 9; ++c) {
    Grid1_->setTextMatrix(0, c, titoli[c]);
    Grid1_->setColWidth(c, larghezze[c]);
  }
}

// Writes the first eight cells of a row. With conClasse false the classification cell is left
// untouched, not emptied.
void SchedaNome::riempiRiga(int riga, const RigaNome& r, bool conClasse) {
  const QString celle[] = {QString::number(riga), QString::number(r.cnom), r.nominativo, r.dataNascita,
                           r.professione,         r.tel,                   r.cellulare,  r.email};
  for (int c = 0; c < 8; ++c) Grid1_->setTextMatrix(riga, c, celle[c]);
  if (conClasse) Grid1_->setTextMatrix(riga, kClasse, r.tipoClass);
}

// Takes the rows over by move, so callers must read their number before the call.
void SchedaNome::mostraNomi(std::vector<RigaNome>&& righe, bool conClasse) {
  if (righe.empty()) return;  // the list stays as it is
  const int riga = Grid1_->Row(), colonna = Grid1_->Col();
  std::vector<QStringList> testi = testiNomi(std::move(righe), conClasse);
  // Without the classification, a row keeps the one the list's row of its number held.
  if (!conClasse)
    for (int r = 1; r < Grid1_->Rows() && r <= static_cast<int>(testi.size()); ++r)
      testi[r - 1][kClasse] = Grid1_->TextMatrix(r, kClasse);
  Grid1_->fill(std::move(testi));
  // The row is limited to the new length: if the grid now has 4 rows, a current row of 7 becomes
  // 3.
  Grid1_->setRow(std::min(riga, Grid1_->Rows() - 1));  // the current cell stays where it was
  Grid1_->setCol(colonna);
}

// Row 1 can be selected even for a count of 0, because pulisciGriglia has left one blank row under
// the heading.
void SchedaNome::righeTrovate(int conteggio) {
  nure_->setText(kTrovati + QString::number(conteggio));
  Grid1_->setTopRow(1);
  Grid1_->setRow(1);
}

void SchedaNome::percod_Click() {
  if (inInserimento()) {
    ui::msgBox("Sei in inserimento");
    return;
  }
  // The text is checked before the card is emptied, so a refused search leaves the name on view
  // untouched.
  if (listanom_->text().isEmpty() || !text::isNumeric(listanom_->text())) {
    ui::msgBox("Richiesto campo numerico ");
    return;
  }
  pulisciScheda();
  pulisciGriglia();
  // The cast drops any decimals, since codes are whole numbers.
  const qint64 codice = static_cast<qint64>(text::parseNumber(listanom_->text()));
  const std::optional<RigaNome> r = cercaPerCodice(codice);
  if (!r) {
    ui::msgBox("Non esistono nomi con codice " + QString::number(codice), ui::vbOKOnly, "Ricerca per codice");
    return;
  }
  if (!gemello_.professioneDelNome) {
    riempiRiga(1, *r);
  } else {
    // The full card lists the row without profession and classification and loads nothing
    // when the name's profession has no row.
    RigaNome senza = *r;
    senza.professione.clear();
    riempiRiga(1, senza, false);
    if (!r->professioneTrovata) {
      ui::msgBox(kProfessioneErrata, ui::vbOKOnly, "Brixo");
      return;
    }
    Grid1_->setTextMatrix(1, kProfessione, r->professione);
    Grid1_->setTextMatrix(1, kClasse, r->tipoClass);
  }
  righeTrovate(1);
  Grid1_->setCol(kCodice);
  state().codNomeCorrente = static_cast<long>(text::val(Grid1_->TextMatrix(1, kCodice)));
  caricaNome(state().codNomeCorrente);
  // The hook runs after caricaNome even when that stopped early, so an override cannot take a
  // fully loaded name for granted.
  nomeCaricato();
}

void SchedaNome::pernom_Click() {
  if (inInserimento()) {
    ui::msgBox("Sei in inserimento");
    return;
  }
  pulisciScheda();
  pulisciGriglia();
  // An empty search box stands for the names beginning with A, and the letter is written into the
  // box so that the user sees what was searched.
  if (listanom_->text().isEmpty()) listanom_->setText("A");
  std::vector<RigaNome> righe;
  {
    ui::HourglassGuard clessidra;
    righe = cercaPerIniziale(listanom_->text());
  }
  if (righe.empty()) {
    ui::msgBox("Non esistono nomi con questa iniziale");
    return;
  }
  // Counted here because the next call moves the rows away.
  const int trovate = static_cast<int>(righe.size());
  mostraNomi(std::move(righe), true);
  righeTrovate(trovate);
}

void SchedaNome::perstr_Click() {
  if (inInserimento()) {
    ui::msgBox("Sei in inserimento");
    return;
  }
  const QString testo = listanom_->text();
  if (testo.isEmpty() || testo.startsWith(' ')) {
    ui::msgBox("Stringa di ricerca  manca o ha spazio iniziale");
    return;
  }
  // "RO" is refused and "ROS" is searched. As with the checks above, this comes before the
  // clearing, so a refusal changes nothing on the card.
  if (testo.size() < 3) {
    ui::msgBox(" Stringa di almeno tre caratteri");
    return;
  }
  pulisciScheda();
  pulisciGriglia();
  std::vector<RigaNome> righe;
  {
    ui::HourglassGuard clessidra;
    righe = cercaPerStringa(testo);
    // No match and no names at all are told apart: with an empty archive the search ends without a
    // message, and the count is written only if conteggioSenzaNomi asks for it.
    if (righe.empty() && !esistonoNomi()) {
      if (gemello_.conteggioSenzaNomi) nure_->setText("Nomi trovati n.ro  0");
      return;
    }
  }
  const int trovate = static_cast<int>(righe.size());
  mostraNomi(std::move(righe), true);
  righeTrovate(trovate);
  if (trovate == 0) ui::msgBox("Non ci sono nomi con criterio dato");
}

void SchedaNome::Grid1_Click() {
  const int riga = Grid1_->Row();
  Grid1_->setCol(kCodice);
  const QString codice = Grid1_->TextMatrix(riga, kCodice);
  // The heading and blank rows carry no name to load; a click there empties the search box and the
  // card.
  if (codice.isEmpty() || riga < 1) {
    listanom_->clear();
    pulisciScheda();
    return;
  }
  pulisciScheda();
  // Remembered so that cancellaDopoConferma can mark this row after a deletion.
  rigagri = riga;
  // Set after pulisciScheda, which puts codNomeCorrente back to 0 when chiudeAggiunt is on.
  state().codNomeCorrente = static_cast<long>(text::val(codice));
  caricaNome(state().codNomeCorrente);
  nomeCaricato();
}

// ---- switches -----------------------------------------------------------------------
std::vector<QWidget*> SchedaNome::controlliRicerca() const { return {sin_, percod_, pernom_, des_, perstr_, listanom_}; }

void SchedaNome::inmod_Click(int index) {
  listanom_->clear();
  // modificaNome sets Vuoicanc to 1 when a change turns into an insertion. The boxes then keep
  // their contents for this one switch, and the flag is used up.
  if (Vuoicanc == 1) Vuoicanc = 0;
  else pulisciScheda();
  coloraInmod();
  const bool modifica = index == 2;
  if (!modifica) {
    pulisciGriglia();
    nure_->clear();
    fuocoSulNome();
  }
  // Searching belongs to modification. The search handlers also refuse to run during insertion, so
  // hiding the controls is not the only barrier.
  for (QWidget* w : controlliRicerca()) w->setVisible(modifica);
  if (modifica) listanom_->setFocus();
}

void SchedaNome::cancellaDopoConferma(qint64 codice) {
  // The question names the stored name the code deletes, as the list shows it; a name stored
  // blank is named by its code.
  const std::optional<RigaNome> riga = cercaPerCodice(codice);
  const QString nominativo = riga ? text::trim(riga->nominativo) : QString();
  const bool conferma = nominativo.isEmpty()
                            ? ui::confermaCancellazione(QString::number(codice), "il nominativo con codice")
                            : ui::confermaCancellazione(nominativo);
  if (!conferma) return;
  if (!cancellaNome(codice)) {
    ui::msgBox("Non esiste nome da cancellare", ui::vbOKOnly, "Canc. nome");
    return;
  }
  pulisciScheda();
  // The list may have become shorter since the row was clicked: with rigagri at 7 and two rows
  // left, nothing is marked.
  if (rigagri < 1 || rigagri >= Grid1_->Rows()) return;
  Grid1_->setTextMatrix(rigagri, 2, "A N N U L L A T O");
  // The code is emptied with the other cells, so a later click on the marked row finds no code and
  // does not try to load the deleted name.
  for (int c : {1, 3, 4, 5, 6, 7}) Grid1_->setTextMatrix(rigagri, c, QString());
}

// setChecked does not emit clicked, so the handler is called directly.
void SchedaNome::selezionaInmod(int index) {
  inmod_[index]->setChecked(true);
  inmod_Click(index);
}

void SchedaNome::selezionaDinom(int index) {
  dinom_[index]->setChecked(true);
  dinom_Click(index);
}

void SchedaNome::coloraInmod() {
  for (int i = 1; i <= 2; ++i) forms::setCaptionRed(inmod_[i], !inmod_[i]->isChecked());
}

void SchedaNome::coloraDinom() {
  for (int i = 1; i <= 2; ++i) forms::setCaptionRed(dinom_[i], dinom_[i]->isChecked());
}

void SchedaNome::fuocoSulNome() {
  // isHidden tells what mostraCampiTipo last set even before the window is on screen, when
  // isVisible would still be false.
  if (!Cogno_->isHidden()) Cogno_->setFocus();
  else Ditta_->setFocus();
}

void SchedaNome::mostraCampiTipo(bool ditta) {
  Cogno_->setHidden(ditta);
  nome_->setHidden(ditta);
  etnome_->setHidden(ditta);
  Etditta_->setVisible(ditta);
  Ditta_->setVisible(ditta);
}

void SchedaNome::dinom_Click(int index) {
  // True when a stored name on view is being changed from one kind to the other, and its text must
  // be carried over. During a load from percod_Click or Grid1_Click the code box has already been
  // emptied, so nothing is converted.
  const bool nomeCaricato = !inInserimento() && !code_->text().isEmpty();
  if (index == 1) {
    Ditta_->clear();
    mostraCampiTipo(true);
    Ditta_->setFocus();
    profedintab();
    selezionaPrima(profe_);
    // "Rossi" and "Mario" become "Rossi Mario", cut to the 40 characters that Ditta_ accepts. This
    // branch leaves Cogno_ and nome_ filled, so they can still be read here.
    if (nomeCaricato) Ditta_->setText(text::left(text::trim(Cogno_->text()) + " " + text::trim(nome_->text()), 40));
  } else {
    mostraCampiTipo(false);
    Cogno_->clear();
    nome_->clear();
    Cogno_->setFocus();
    profenintab();
    selezionaPrima(profe_);
    // The first blank is looked for in the box as it is (a company loaded as "Beta" and two
    // blanks goes whole into Cogno), the parts are cut from the trimmed text.
    const int blank = Ditta_->text().indexOf(' ');
    if (nomeCaricato && blank >= 0) {
      // "Rossi Mario Luca" has its first blank at 5: Cogno_ gets "Rossi" and nome_ gets "Mario
      // Luca".
      const QString ditta = text::trim(Ditta_->text());
      Cogno_->setText(ditta.left(blank));
      nome_->setText(ditta.mid(blank + 1));
    }
  }
  coloraDinom();
  if (!inInserimento()) listanom_->setFocus();
}

// ---- twin routines ------------------------------------------------------------------
void SchedaNome::pulisciScheda() {
  nome_->clear();
  Cogno_->clear();
  Ditta_->clear();
  // The kind of name is not changed by the clearing, so the list of professions is reloaded for
  // the option that is checked.
  if (ditta()) profedintab();
  else profenintab();
  selezionaPrima(profe_);
  Acti_->setEditText(QString());
  indalt_->clear();
  fisc_->clear();
  if (!gemello_.dataOggiSoloPersone || !ditta()) dtpDataNascita_->setDate(shell::oggi());
  // A new name has no birth date until one is given: the box of the name shown before is
  // unticked, so that today's date is never stored as one.
  chkDataNascita_->setChecked(false);
  // Called by hand because setChecked does not emit clicked; without it the date picker could stay
  // on view beside an empty tick.
  chkDataNascita_Click();
  indi_->clear();
  citta_->clear();
  codnas_->setText("0000");
  selezionaPrima(Sesso_);
  for (QLineEdit* e : {luona_, cap_, prov_, tele_, cellula_, email_, piva_, fax_}) e->clear();
  code_->clear();
  // An empty card has nothing half loaded. caricaNome sets this to false when it stops early, and
  // modificaNome passes it on.
  caricatoIntero_ = true;
  // With chiudeAggiunt the additional data are dropped together with their form and no name is
  // current. Otherwise the form is kept and emptied, and codNomeCorrente is left alone.
  if (gemello_.chiudeAggiunt) {
    state().codNomeCorrente = 0;
    forms::unload("Aggiunt");
  } else {
    profe_Click();
    if (Aggiunt* a = aggiunt()) a->svuota(true);
  }
  codcit_->setText("0");
  selezionaPrima(cbClassificazione_);
}

void SchedaNome::pulisciGriglia() {
  Grid1_->setRows(2);
  Grid1_->setRow(1);
  Grid1_->setCol(0);
  // riempiRiga puts the row number in column 0, so an empty cell there means that row 1 is already
  // blank.
  if (Grid1_->TextMatrix(1, 0).isEmpty()) return;
  for (int c = 0; c < Grid1_->Cols(); ++c) Grid1_->setTextMatrix(1, c, QString());
}

// Loads one stored name into boxes that the callers here have emptied first. The kind is set
// before the texts, because dinom_Click clears the name boxes.
void SchedaNome::caricaNome(qint64 codice) {
  // With professioneDelNome the check concerns the profession of this very name, so the table is
  // not queried; otherwise it is enough that some profession exists.
  const bool professioni = gemello_.professioneDelNome || esistonoProfessioni();
  const std::optional<NomeCaricato> n = leggiNome(codice);
  if (!n) {
    ui::msgBox("Non esiste il nome ", ui::vbOKOnly, "Ricerca per codice");
    return;
  }
  // The options' click (and its colours) runs only when the kind changes.
  const int tipo = n->ditta ? 1 : 2;
  if (dinom_[tipo]->isChecked()) mostraCampiTipo(n->ditta);
  else selezionaDinom(tipo);
  code_->setText(QString::number(n->cnom));
  if (n->ditta) {
    Ditta_->setText(n->Ditta);
  } else {
    nome_->setText(n->nome);
    Cogno_->setText(n->Cogno);
  }
  // Stops with just the kind, the code and the name shown. caricatoIntero_ records that the
  // remaining boxes do not hold the stored values.
  if (gemello_.professioneDelNome ? !n->professioneTrovata : !professioni) {
    caricatoIntero_ = false;
    ui::msgBox(kProfessioneErrata, ui::vbOKOnly, "Brixo");
    return;
  }
  caricatoIntero_ = true;
  if (n->ditta) profedintab();
  else profenintab();
  // Written as text, so the stored profession appears even when the list of this kind does not
  // contain it.
  profe_->setEditText(n->profe);
  if (n->dana) {
    dtpDataNascita_->setDate(*n->dana);
    chkDataNascita_->setChecked(true);
  } else {
    chkDataNascita_->setChecked(false);
  }
  chkDataNascita_Click();
  indi_->setText(n->indi);
  prov_->setText(n->prov);
  luona_->setText(n->luona);
  Sesso_->setEditText(n->Sesso);
  citta_->setText(n->citta);
  codcit_->setText(n->codcit);
  codnas_->setText(n->codnas);
  cap_->setText(n->cap);
  tele_->setText(n->tele);
  fax_->setText(n->fax);
  // A name without this value leaves the box as it was, which is empty after pulisciScheda.
  if (n->indalt) indalt_->setText(*n->indalt);
  Acti_->setEditText(n->Acti);
  fisc_->setText(n->fisc);
  piva_->setText(n->piva);
  cellula_->setText(n->cellula);
  email_->setText(n->email);
  // A classification no entry carries leaves the first entry selected.
  selezionaPrima(cbClassificazione_);
  if (n->tipoClass) {
    const int i = cbClassificazione_->findData(*n->tipoClass);
    if (i >= 0) cbClassificazione_->setCurrentIndex(i);
  }
  // Comes after the boxes are filled, because recagg builds the headings of Aggiunt from the code
  // and the name on view.
  recagg(codice);
  fuocoSulNome();
}

// Stores the card through the free function of the same name; the clients:: prefix is needed, or
// the method would hide it. Without an Aggiunt form the additional data go in empty.
bool SchedaNome::memorizzaNome() {
  Aggiunt* a = aggiunt();
  const std::optional<qint64> codice =
      clients::memorizzaNome(code_->text(), dati(), a ? a->dati() : DatiAggiuntivi{}, gemello_);
  // No code means that nothing was stored as a name: the boxes and Aggiunt stay as they are, so
  // the user can correct and try again.
  if (!codice) return false;
  if (!ditta() && nome_->text().isEmpty()) nome_->setText(" ");
  code_->setText(QString::number(*codice));
  // Unloaded only now, since its data were needed for the storing above.
  forms::unload("Aggiunt");
  fuocoSulNome();
  return true;
}

void SchedaNome::modificaNome() {
  esitoModifica_ = clients::modificaNome(code_->text(), caricatoIntero_, dati(), gemello_);
  if (esitoModifica_ == EsitoModifica::PassaAdInserimento) {
    // Must come before selezionaInmod, whose handler would otherwise empty the boxes that are
    // about to be inserted.
    Vuoicanc = 1;
    selezionaInmod(1);
  }
}

// Fills Aggiunt with the additional data of the given code. The headings come from the boxes and
// not from the argument, so the card must already show the same name.
void SchedaNome::recagg(qint64 Nodamod) {
  Aggiunt* a = aggiunt();
  if (!a) return;
  a->mostra(leggiDatiAggiuntivi(Nodamod), gemello_.documento);
  forms::setControlText(a, "nume", "MODIFICA NOME   " + code_->text());
  forms::setControlText(a, "nunome", ditta() ? Ditta_->text() : text::trim(Cogno_->text() + "  " + nome_->text()));
}

// ---- field entry --------------------------------------------------------------------
void SchedaNome::intestazioneNuovoNome(const QString& nunome) {
  // A card with a code shows a stored name, whose heading was written by recagg and must stay.
  if (!code_->text().isEmpty()) return;
  Aggiunt* a = aggiunt();
  if (!a) return;
  forms::setControlText(a, "nume", "     NUOVO NOME");
  forms::setControlText(a, "nunome", nunome);
}

// Raises the first letter and leaves the rest as typed: "rossi" becomes "Rossi", "de Luca" becomes
// "De Luca". An empty text returns early because it has no first character to index.
void SchedaNome::primaMaiuscola(QLineEdit* box) {
  QString t = box->text();
  if (t.isEmpty()) return;
  t[0] = t[0].toUpper();
  box->setText(t);
}

void SchedaNome::Cogno_LostFocus() {
  intestazioneNuovoNome(text::trim(Cogno_->text() + "  " + nome_->text()));
  primaMaiuscola(Cogno_);
}

void SchedaNome::Ditta_LostFocus() {
  intestazioneNuovoNome(Ditta_->text());
  primaMaiuscola(Ditta_);
}

void SchedaNome::nome_LostFocus() { intestazioneNuovoNome(text::trim(Cogno_->text() + "  " + nome_->text())); }

// Looks up the municipality typed: a two-letter text as a province's abbreviation
// (its chief town), any other as a name. True when a code was found (not "0000"); the
// results are then in the state's lookup variables.
bool SchedaNome::cercaComune(const QString& testo) {
  ClientsState& s = state();
  // The results are emptied first, so that those of an earlier lookup cannot pass for a hit when
  // the abbreviation is unknown.
  if (testo.size() == 2) {
    s.descrComuneTrovato.clear();
    s.codComuneTrovato.clear();
    s.capComuneTrovato.clear();
    s.provComuneTrovato.clear();
    cercaCapoluogoProvincia(testo);
  } else {
    datiComune(testo);
  }
  return !s.codComuneTrovato.isEmpty() && s.codComuneTrovato != "0000";
}

void SchedaNome::citta_LostFocus() {
  const QString testo = citta_->text();
  if (testo.isEmpty()) {
    codcit_->setText("0000");
    return;
  }
  // An unknown town opens the picker with the typed text. If nothing is chosen there, the boxes
  // keep what they held.
  if (!cercaComune(testo)) {
    ricco_Click();
    return;
  }
  const ClientsState& s = state();
  // An abbreviation such as "RM" is replaced by the name of the chief town found; a longer text
  // stays as it was typed.
  if (testo.size() == 2) citta_->setText(s.descrComuneTrovato);
  cap_->setText(s.capComuneTrovato);
  prov_->setText(s.provComuneTrovato);
  codcit_->setText(s.codComuneTrovato);
}

// Works like citta_LostFocus, but a birthplace has just a name and a code, so postal code and
// province are not touched.
void SchedaNome::luona_LostFocus() {
  const QString testo = luona_->text();
  if (testo.isEmpty()) {
    codnas_->setText("0000");
    return;
  }
  if (!cercaComune(testo)) {
    ricna_Click();
    return;
  }
  if (testo.size() == 2) luona_->setText(state().descrComuneTrovato);
  codnas_->setText(state().codComuneTrovato);
}

// Shows the municipality picker with the text of `box`; true when a municipality was chosen.
bool SchedaNome::pickerComune(QLineEdit* box) {
  // Emptied before anything can fail, so that an earlier choice is not taken for a new one.
  state().descrComuneScelto.clear();
  QWidget* picker = forms::load("Riccomu");
  if (!picker) return false;
  // The text has to be in place before the picker is shown, because the picker searches as soon as
  // it appears.
  forms::setControlText(picker, "listanom", box->text());
  forms::showModal("Riccomu");
  return !state().descrComuneScelto.isEmpty();
}

void SchedaNome::ricco_Click() {
  if (!pickerComune(citta_)) return;
  const ClientsState& s = state();
  citta_->setText(s.descrComuneScelto);
  prov_->setText(s.provComuneScelto);
  cap_->setText(s.capComuneScelto);
  codcit_->setText(s.codComuneScelto);
}

void SchedaNome::ricna_Click() {
  if (!pickerComune(luona_)) return;
  luona_->setText(state().descrComuneScelto);
  codnas_->setText(state().codComuneScelto);
}

// Town, postal code, province and code describe one municipality, so they are cleared together; a
// code left behind would still be handed on by dati().
void SchedaNome::Command6_Click() {
  citta_->clear();
  cap_->clear();
  prov_->clear();
  codcit_->setText("0000");
}

void SchedaNome::Command2_Click() {
  luona_->clear();
  codnas_->setText("0000");
}

void SchedaNome::Command4_Click() {
  if (text::trim(luona_->text()).isEmpty()) return;
  if (ditta()) {
    ui::msgBox("Codice fiscale solo per nomi");
    return;
  }
  // The tax code needs the municipality's own code for the birthplace, looked up from the name on
  // view and not taken from codnas_.
  const QString codice = codiceCatastale(luona_->text());
  if (codice.isEmpty()) {
    ui::msgBox("Comune non compreso nell' anagrafica");
    return;
  }
  if (Sesso_->currentText().isEmpty() || nome_->text().isEmpty() || Cogno_->text().isEmpty()) {
    ui::msgBox("Si deve specificare cognome nome e sesso");
    return;
  }
  // The hidden picker holds a date nobody chose: the code needs the birth date ticked.
  if (!chkDataNascita_->isChecked()) {
    ui::msgBox("Si deve specificare la data di nascita");
    return;
  }
  // Surname and first name are passed in capitals because their boxes, unlike that of the
  // birthplace, accept small letters.
  fisc_->setText(calcolaCodiceFiscale(Cogno_->text().toUpper(), nome_->text().toUpper(), Sesso_->currentText(),
                                      dtpDataNascita_->date(), codice));
}

void SchedaNome::Command7_Click() {
  forms::showModal("AttPer");
  // The activities may have changed in the window just closed, so the list is read again; the text
  // is saved first because ordina selects the first entry.
  const QString testo = Acti_->currentText();
  ordina();
  Acti_->setEditText(testo);
}

void SchedaNome::cmdProfessioni_Click() {
  shell::ShellState& s = shell::state();
  // Professi empties formChiamante when it is left, so the value is saved here and put back for
  // the window that opened this card.
  const QString chiamante = s.formChiamante;
  s.formChiamante = "Nomins";
  forms::showModal("Professi");
  s.formChiamante = chiamante;
}

void SchedaNome::profe_Click() {
  // The label shows only when the lookup gives 9 for the current profession. A result that is not
  // a number counts as 0 and hides it.
  spariz_->setVisible(shell::codiceProfessione(profe_->currentText()).toInt() == 9);
  spariz_->repaint();
}

// Hiding the picker does not clear its date, which is why the tick is checked wherever the date is
// used.
void SchedaNome::chkDataNascita_Click() { dtpDataNascita_->setVisible(chkDataNascita_->isChecked()); }

}  // namespace clients
