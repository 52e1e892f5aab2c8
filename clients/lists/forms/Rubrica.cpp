/*
 * Runs the telephone list: three searches (by letter, by a range of initials, by a string in the
 * contact fields) fill one grid, and the print takes its entries from that grid. The buttons reach
 * ricerca through small slots that differ only in the Tipo they pass. The "In griglia" options are
 * read at each search, so changing them does not alter the rows already listed. A row with an
 * empty column 0 marks the end of the list, both for clearing and for printing.
 */
#include "clients/lists/forms/Rubrica.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "clients/lists/Rubrica.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Ui.h"
#include "shell/ClsResize.h"
#include "shell/MenuNavigazione.h"
#include "shell/Oggi.h"
#include "shell/Preview.h"
#include "shell/State.h"

namespace clients {

namespace {
// Rows of the grid before the first search; each search that gives no message then sizes it to its
// result.
constexpr int kRigheGriglia = 5000;
const char* const kRosa = "background-color: rgb(255, 192, 192);";

// Object name of a letter's button: the lower-case letter, except for I, P and V, which have names
// of their own. B gives "b", while V gives "vvv".
QString nomeBottone(QChar lettera) {
  if (lettera == 'I') return "ii";
  if (lettera == 'P') return "pp";
  if (lettera == 'V') return "vvv";
  return QString(lettera.toLower());
}
}  // namespace

Rubrica::Rubrica(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Rubrica");
  setWindowTitle("Rubrica telefonica");
  // The controls must exist before the resizer and impostaGriglia, which work on them.
  costruisci();
  if (shell::state().schermoPiccolo == 0) {
    Resizer = std::make_unique<shell::ClsResize>();
    Resizer->setSourceForm(this);
    Resizer->SizeFormToScreen(100, true);
  }
  impostaGriglia();
  forms::onShown(this, [this] { Form_Activate(); });
}

// Defined where ClsResize is a complete type, as its unique_ptr needs that to delete it.
Rubrica::~Rubrica() = default;

void Rubrica::costruisci() {
  auto* colonna = new QVBoxLayout(this);
  menu_ = shell::MenuNavigazione::applica(this, "Rubrica");

  auto* alto = new QHBoxLayout;
  auto* inGriglia = forms::make<QGroupBox>(this, "Frame1", "In griglia");
  auto* g1 = new QVBoxLayout(inGriglia);
  // The array counts from 0 and the object names from 1: inst_[0] is "inst_1". The tista_ pair
  // follows the same pattern.
  inst_[0] = forms::make<QRadioButton>(inGriglia, "inst_1", "Tutti i nomi");
  inst_[1] = forms::make<QRadioButton>(inGriglia, "inst_2", "Solo con tel/fax/cell./e-mail");
  for (QRadioButton* o : inst_) g1->addWidget(o);
  inst_[1]->setChecked(true);
  alto->addWidget(inGriglia);

  auto* lettere = forms::make<QGroupBox>(this, "SSFrame1", "");
  auto* gl = new QGridLayout(lettere);
  gl->setSpacing(2);
  // Two rows of thirteen: A (0) goes to row 0, column 0 and N (13) to row 1, column 0.
  for (int i = 0; i < 26; ++i) {
    const QChar l('A' + i);
    auto* b = forms::make<QPushButton>(lettere, nomeBottone(l), QString(l));
    b->setAutoDefault(false);
    b->setFixedWidth(30);
    gl->addWidget(b, i / 13, i % 13);
    // The letter is captured by value, because the connection outlives this turn of the loop.
    connect(b, &QPushButton::clicked, this, [this, l] { forms::protetto([&] { lettera_Click(QString(l)); }); });
  }
  alto->addWidget(lettere);

  auto* iniziali = forms::make<QGroupBox>(this, "Frame2", "Iniziale nome da-a");
  auto* g2 = new QHBoxLayout(iniziali);
  par_ = forms::make<QLineEdit>(iniziali, "par");
  arr_ = forms::make<QLineEdit>(iniziali, "arr");
  auto* SSCommand2 = forms::make<QPushButton>(iniziali, "SSCommand2", "Ricerca");
  SSCommand2->setToolTip("Ricerca i nomi con iniziale da-a");
  g2->addWidget(par_);
  g2->addWidget(arr_);
  g2->addWidget(SSCommand2);
  // The two searches by text under the letters, so that the window fits a narrow screen.
  auto* medio = new QHBoxLayout;
  medio->addWidget(iniziali);

  auto* stringa = forms::make<QGroupBox>(this, "SSFrame2", "Stringa su tel/fax/cell./e-mail");
  auto* g3 = new QHBoxLayout(stringa);
  stri_ = forms::make<QLineEdit>(stringa, "stri");
  auto* SSCommand1 = forms::make<QPushButton>(stringa, "SSCommand1", "Ricerca");
  SSCommand1->setToolTip("Ricerca per gruppo consecutivo di cifre");
  g3->addWidget(stri_);
  g3->addWidget(SSCommand1);
  medio->addWidget(stringa);
  medio->addStretch(1);
  for (QLineEdit* b : {par_, arr_, stri_}) {
    b->setStyleSheet(kRosa);
    forms::upperCaseTyping(b);
    b->setMinimumWidth(70);
  }
  forms::selectAllOnClick(stri_);

  auto* stampa = forms::make<QGroupBox>(this, "Frame3", "Stampa");
  auto* g4 = new QVBoxLayout(stampa);
  tista_[0] = forms::make<QRadioButton>(stampa, "tista_1", "In continuo");
  tista_[1] = forms::make<QRadioButton>(stampa, "tista_2", "Salto pagina");
  auto* SSCommand3 = forms::make<QPushButton>(stampa, "SSCommand3", "Stampa");
  SSCommand3->setToolTip("Stampa nomi e numeri di tel.");
  for (QRadioButton* o : tista_) g4->addWidget(o);
  g4->addWidget(SSCommand3);
  tista_[1]->setChecked(true);
  alto->addWidget(stampa);
  alto->addStretch(1);

  auto* Command1 = forms::make<QPushButton>(this, "Command1", "-");
  Command1->setMaximumWidth(30);
  alto->addWidget(Command1, 0, Qt::AlignTop);
  for (QPushButton* b : {SSCommand1, SSCommand2, SSCommand3, Command1}) b->setAutoDefault(false);
  colonna->addLayout(alto);
  colonna->addLayout(medio);

  Grid1_ = forms::make<grid::FlexGrid>(this, "Grid1");
  Grid1_->setMinimumSize(900, 360);
  colonna->addWidget(Grid1_, 1);
  nure_ = forms::make<QLabel>(this, "nure", " ");
  colonna->addWidget(nure_);

  // Red goes to the option that is not chosen. The second of each pair is checked at the start, so
  // the first is coloured here; inst_Click keeps the rule for the list options.
  forms::setCaptionRed(inst_[0], true);
  forms::setCaptionRed(tista_[0], true);
  forms::collega(SSCommand1, &QPushButton::clicked, this, &Rubrica::SSCommand1_Click);
  forms::collega(SSCommand2, &QPushButton::clicked, this, &Rubrica::SSCommand2_Click);
  forms::collega(SSCommand3, &QPushButton::clicked, this, &Rubrica::SSCommand3_Click);
  connect(Command1, &QPushButton::clicked, this, &Rubrica::Command1_Click);
  connect(inst_[0], &QRadioButton::clicked, this, [this] { inst_Click(1); });
  connect(inst_[1], &QRadioButton::clicked, this, [this] { inst_Click(2); });
  // The print options' captions are left as they open: only the list options recolour.
}

void Rubrica::impostaGriglia() {
  Grid1_->setCols(8);
  Grid1_->setFixedRows(1);
  Grid1_->setFixedCols(1);
  Grid1_->setRows(kRigheGriglia);
  // stampaRubrica reads columns 1 to 7 by number, so a change in this order must be carried over
  // there.
  Grid1_->setHeadings({{QString::fromUtf8("Sequ."), 600},
                       {"Prof.", 800},
                       {"Cognome e Nome", 3600},
                       {QString::fromUtf8("Città"), 2500},
                       {"Telefono", 2500},
                       {"Fax", 2500},
                       {"Cellulare ", 2500},
                       {"E-mail", 4500}});
}

void Rubrica::pulisciGriglia() {
  // The listed rows emptied at once; the row count stays.
  if (Grid1_->Rows() < 2 || Grid1_->TextMatrix(1, 0).isEmpty()) return;
  // One empty list for each row under the headings: a grid of 5000 rows gets 4999 of them.
  Grid1_->fill(std::vector<QStringList>(static_cast<size_t>(Grid1_->Rows() - 1)));
}

void Rubrica::Form_Activate() {
  setWindowTitle(forms::caption(" -- NOMI: ", "Rubrica telefonica"));
  stri_->setFocus();
}

void Rubrica::closeEvent(QCloseEvent* e) {
  // The resizer works on this window and is released before it closes.
  Resizer.reset();
  QWidget::closeEvent(e);
}

void Rubrica::lettera_Click(const QString& lettera) {
  // Kept in a member because cerca takes no argument: calling it again repeats the search for the
  // last letter.
  letteraScelta = lettera;
  cerca();
}

void Rubrica::cerca() { ricerca(Tipo::Lettera); }
void Rubrica::cerdaa() { ricerca(Tipo::Iniziali); }
void Rubrica::cerstri() { ricerca(Tipo::Stringa); }
void Rubrica::SSCommand1_Click() { cerstri(); }
void Rubrica::SSCommand2_Click() { cerdaa(); }
void Rubrica::SSCommand3_Click() { stampaRubrica(); }
void Rubrica::Command1_Click() { showMinimized(); }

// The number passed is ignored and the state of the buttons decides. This only recolours the
// captions; the choice takes effect at the next search.
void Rubrica::inst_Click(int) {
  const bool tutti = inst_[0]->isChecked();
  forms::setCaptionRed(inst_[0], !tutti);
  forms::setCaptionRed(inst_[1], tutti);
}

// Empties the grid, runs the search named by tipo and shows its result. The text comes from the
// last letter, from the two range boxes or from the string box, according to the type.
void Rubrica::ricerca(Tipo tipo) {
  lists::EsitoRubrica esito;
  {
    // Limited to the search, so the message boxes below open without the hourglass.
    ui::HourglassGuard clessidra;
    pulisciGriglia();
    if (tipo == Tipo::Iniziali) Grid1_->setRows(kRigheGriglia + 2);
    // True when only names with some contact are wanted, the choice in force when the window
    // opens.
    const bool solo = !inst_[0]->isChecked();
    switch (tipo) {
      case Tipo::Lettera: esito = lists::cercaRubrica(lists::RicercaRubrica::Lettera, letteraScelta, {}, solo); break;
      case Tipo::Iniziali: esito = lists::cercaRubrica(lists::RicercaRubrica::Iniziali, par_->text(), arr_->text(), solo); break;
      case Tipo::Stringa: esito = lists::cercaRubrica(lists::RicercaRubrica::Stringa, stri_->text(), {}, solo); break;
    }
  }
  // A message takes the place of a result: the grid has already been emptied and nothing is filled
  // in.
  if (!esito.messaggio.isEmpty()) {
    ui::msgBox(esito.messaggio);
    return;
  }
  if (esito.massimo) ui::msgBox("Raggiunto il massimo della griglia");
  // Taken before the move below, after which esito.righe no longer has to hold the rows.
  const int n = static_cast<int>(esito.righe.size());
  nure_->setText("Nomi in elenco n.ro  " + QString::number(n));
  Grid1_->fill(std::move(esito.righe));
  // Headings, names and one blank row at the end: 40 names give 42 rows, with row 41 empty. With
  // no names the blank row alone stays under the headings.
  Grid1_->setRows(n + 2);
  Grid1_->setTopRow(1);
  Grid1_->setRow(1);
}

// Prints the rows now in the grid, without a new search, so the output matches what the user sees.
// The row number in column 0 is left out of each entry.
void Rubrica::stampaRubrica() {
  std::vector<lists::VoceRubrica> voci;
  for (int r = 1; r < Grid1_->Rows(); ++r) {
    // Stops at the blank row that ricerca leaves after the last name.
    if (Grid1_->TextMatrix(r, 0).isEmpty()) break;
    voci.push_back({Grid1_->TextMatrix(r, 1), Grid1_->TextMatrix(r, 2), Grid1_->TextMatrix(r, 3), Grid1_->TextMatrix(r, 4),
                    Grid1_->TextMatrix(r, 5), Grid1_->TextMatrix(r, 6), Grid1_->TextMatrix(r, 7)});
  }
  // Chooses between a continuous print and one with page breaks; the value is passed on to
  // righeRubrica, which builds the lines.
  const bool continuo = tista_[0]->isChecked();
  shell::stampaConErrore("Car08n", [&] {
    // Inside the callback, so the hourglass covers the composing and writing of the text and is
    // gone when the callback returns.
    ui::HourglassGuard clessidra;
    lists::scriviStagruppo(lists::righeRubrica(lists::intestazioneRubrica(shell::oggi()), voci, continuo));
  });
}

}  // namespace clients
