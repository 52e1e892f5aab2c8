/*
 * Lists deadlines in a grid, filtered by a range of days, a movement type, a portfolio and a
 * product. The search button gathers the controls into a filter, runs the query and fills the
 * grid; a click on a row copies its type, portfolio and product back into the filters, and a
 * double click on a heading sorts. The portfolio and product names are for display, while two
 * hidden boxes hold the keys the search uses, so name and key have to change together. The pickers
 * return their choice through the shell and engine state, which other windows share.
 */
#include "movements/forms/Scadenziario.h"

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
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/State.h"
#include "movements/forms/Comuni.h"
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
#include "shell/Lookups.h"
#include "shell/MenuNavigazione.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace movements {
namespace {

// Used for the day count, for the first end date (today plus 30) and to refill the day count when
// it is left empty.
constexpr int kGiorniIniziali = 30;

// A spinner of a date: the up arrow one day forward, the down arrow one day back.
QWidget* frecce(QWidget* parent, const QString& nome, QToolButton*& su, QToolButton*& giu) {
  auto* w = forms::make<QWidget>(parent, nome);
  auto* l = new QVBoxLayout(w);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  // The arrows go back through the reference parameters, so that costruisci can connect them;
  // their object names derive from the spinner's, such as UpDown1_Up.
  su = forms::make<QToolButton>(w, nome + "_Up");
  su->setArrowType(Qt::UpArrow);
  giu = forms::make<QToolButton>(w, nome + "_Down");
  giu->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {su, giu}) {
    b->setFixedSize(18, 12);
    l->addWidget(b);
  }
  return w;
}

// Reads a key or code as a whole number, dropping decimals. The callers take 0 as "nothing
// chosen".
qint64 numero(const QLineEdit* box) { return static_cast<qint64>(text::val(box->text())); }

}  // namespace

Scadenziario::Scadenziario(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Scadenziario");
  setWindowTitle("Scadenzario");
  costruisci();

  // Load
  resize(1150, 760);
  if (shell::state().schermoPiccolo == 0) {
    Resizer = std::make_unique<shell::ClsResize>();
    Resizer->setSourceForm(this);
    Resizer->SizeFormToScreen(100, true);
  }
  caricaTipiMov();
  intestaGriglia();
  // Needs the types and the headings in place, as it selects the first type and blanks the grid.
  // The date signals are connected further down, so it refreshes the weekday labels itself.
  azzeraFiltri();
  sele1_->setChecked(true);
  // setChecked does not emit clicked, so the controls of the chosen mode have to be shown or
  // hidden by this explicit call.
  sele_Click(1);

  connect(dtpDataDA_, &QDateEdit::dateChanged, this, &Scadenziario::dtpDataDA_Change);
  connect(dtpDataA_, &QDateEdit::dateChanged, this, &Scadenziario::dtpDataA_Change);
  forms::onShown(this, [this] { Form_Activate(); });
  forms::onActivated(this, [this] { Form_Activate(); });
}

Scadenziario::~Scadenziario() = default;

void Scadenziario::costruisci() {
  auto* colonna = new QVBoxLayout(this);
  menu_ = shell::MenuNavigazione::applica(this, "Scadenziario");

  auto* filtri = new QHBoxLayout;
  auto* Frame1 = forms::make<QGroupBox>(this, "Frame1", "Seleziona per");
  auto* f1 = new QGridLayout(Frame1);
  sele1_ = forms::make<QRadioButton>(Frame1, "sele_1", "Num. giorni");
  sele2_ = forms::make<QRadioButton>(Frame1, "sele_2", "Intervallo di Date");
  f1->addWidget(sele1_, 0, 0, 1, 2);
  f1->addWidget(sele2_, 0, 2, 1, 3);
  f1->addWidget(new QLabel("Da", Frame1), 1, 0);
  dtpDataDA_ = casellaData(Frame1, "dtpDataDA");
  f1->addWidget(dtpDataDA_, 1, 1);
  QToolButton *su1, *giu1, *su2, *giu2;
  f1->addWidget(frecce(Frame1, "UpDown1", su1, giu1), 1, 2);
  gioda_ = forms::make<QLabel>(Frame1, "gioda");
  f1->addWidget(gioda_, 1, 3);
  txtNumGG_ = forms::makeNumberBox(Frame1, "txtNumGG", forms::Cifre::Intere);
  txtNumGG_->setMaximumWidth(60);
  f1->addWidget(txtNumGG_, 2, 1);
  lblGG_ = forms::make<QLabel>(Frame1, "lblGG", "giorni");
  f1->addWidget(lblGG_, 2, 2, 1, 2);
  lblA_ = forms::make<QLabel>(Frame1, "lblA", "a");
  f1->addWidget(lblA_, 3, 0);
  dtpDataA_ = casellaData(Frame1, "dtpDataA");
  f1->addWidget(dtpDataA_, 3, 1);
  UpDown2_ = frecce(Frame1, "UpDown2", su2, giu2);
  f1->addWidget(UpDown2_, 3, 2);
  gioa_ = forms::make<QLabel>(Frame1, "gioa");
  f1->addWidget(gioa_, 3, 3);
  filtri->addWidget(Frame1);

  auto* Frame2 = forms::make<QGroupBox>(this, "Frame2", "Filtri");
  auto* f2 = new QGridLayout(Frame2);
  f2->addWidget(new QLabel("Tipo mov.", Frame2), 0, 0);
  cbTipoMov_ = forms::make<QComboBox>(Frame2, "cbTipoMov");
  f2->addWidget(cbTipoMov_, 0, 1);
  f2->addWidget(new QLabel("Portafoglio", Frame2), 1, 0);
  txtPortafoglio_ = forms::make<QLineEdit>(Frame2, "txtPortafoglio");
  txtPortafoglio_->setMinimumWidth(320);
  f2->addWidget(txtPortafoglio_, 1, 1, 1, 2);
  // Hidden box with the key of the portfolio whose name is shown in txtPortafoglio_; codProdo_
  // does the same for the product.
  codporta_ = forms::make<QLineEdit>(Frame2, "codporta");
  codporta_->hide();
  auto* cmdRicPort = bottone(Frame2, "cmdRicPort", "R", "Ricerca");
  auto* cmdPulisci2 = bottone(Frame2, "cmdPulisci2", "P", "Pulisci i criteri di ricerca");
  f2->addWidget(cmdRicPort, 1, 3);
  f2->addWidget(cmdPulisci2, 1, 4);
  f2->addWidget(new QLabel("Prodotto", Frame2), 2, 0);
  txtFondo_ = forms::make<QLineEdit>(Frame2, "txtFondo");
  f2->addWidget(txtFondo_, 2, 1, 1, 2);
  codProdo_ = forms::make<QLineEdit>(Frame2, "codProdo");
  codProdo_->hide();
  auto* cmdTrovaFondi = bottone(Frame2, "cmdTrovaFondi", "R", "Ricerca");
  auto* cmdPulisci = bottone(Frame2, "cmdPulisci", "P", "Pulisci il criterio per la ricerca");
  auto* cmdValoriProdotti = bottone(Frame2, "cmdValoriProdotti", "V");
  f2->addWidget(cmdTrovaFondi, 2, 3);
  f2->addWidget(cmdPulisci, 2, 4);
  f2->addWidget(cmdValoriProdotti, 2, 5);
  f2->setColumnStretch(2, 1);
  filtri->addWidget(Frame2, 1);

  auto* bottoni = new QVBoxLayout;
  auto* SSC_Ricerca = bottone(this, "SSC_Ricerca", "Ricerca");
  auto* Command1 = bottone(this, "Command1", "-");
  bottoni->addWidget(SSC_Ricerca);
  bottoni->addStretch(1);
  bottoni->addWidget(Command1);
  filtri->addLayout(bottoni);
  colonna->addLayout(filtri);

  flxGridScad_ = forms::make<grid::FlexGrid>(this, "flxGridScad");
  flxGridScad_->setHeadingDblClick(true);
  colonna->addWidget(flxGridScad_, 1);
  lblCont_ = forms::make<QLabel>(this, "lblCont");
  colonna->addWidget(lblCont_);

  forms::whenLeft(txtNumGG_, [this] {
    if (text::trim(txtNumGG_->text()).isEmpty()) txtNumGG_->setText(QString::number(kGiorniIniziali));
  });
  for (QLineEdit* e : {txtPortafoglio_, txtFondo_}) {
    forms::selectAllOnClick(e);
    // Sends the key presses of both name boxes to eventFilter, which blocks typing once a key is
    // set.
    e->installEventFilter(this);
  }
  // Without this, emptying the name would leave the old key behind and the search would go on
  // filtering by a portfolio no longer shown.
  forms::whenLeft(txtPortafoglio_, [this] {
    if (txtPortafoglio_->text().isEmpty()) codporta_->setText("0");
  });
  forms::chooseOnly(cbTipoMov_);
  // Mouse presses on a scrolling widget reach its viewport, not the widget itself, so the filter
  // has to sit there to see right clicks.
  flxGridScad_->viewport()->installEventFilter(this);

  connect(sele1_, &QRadioButton::clicked, this, [this] { sele_Click(1); });
  connect(sele2_, &QRadioButton::clicked, this, [this] { sele_Click(2); });
  connect(su1, &QToolButton::clicked, this, &Scadenziario::UpDown1_UpClick);
  connect(giu1, &QToolButton::clicked, this, &Scadenziario::UpDown1_DownClick);
  connect(su2, &QToolButton::clicked, this, &Scadenziario::UpDown2_UpClick);
  connect(giu2, &QToolButton::clicked, this, &Scadenziario::UpDown2_DownClick);
  forms::collega(cmdRicPort, &QPushButton::clicked, this, &Scadenziario::cmdRicPort_Click);
  forms::collega(cmdPulisci2, &QPushButton::clicked, this, &Scadenziario::cmdPulisci2_Click);
  forms::collega(cmdTrovaFondi, &QPushButton::clicked, this, &Scadenziario::cmdTrovaFondi_Click);
  forms::collega(cmdPulisci, &QPushButton::clicked, this, &Scadenziario::cmdPulisci_Click);
  forms::collega(cmdValoriProdotti, &QPushButton::clicked, this, &Scadenziario::cmdValoriProdotti_Click);
  forms::collega(SSC_Ricerca, &QPushButton::clicked, this, &Scadenziario::SSC_Ricerca_Click);
  forms::collega(flxGridScad_, &grid::FlexGrid::Click, this, &Scadenziario::flxGridScad_Click);
  forms::collega(flxGridScad_, &grid::FlexGrid::DblClick, this, &Scadenziario::flxGridScad_DblClick);
  connect(Command1, &QPushButton::clicked, this, &Scadenziario::Command1_Click);
}

void Scadenziario::Form_Activate() { setWindowTitle(forms::caption(" -- GESTIONE PRODOTTI: ", "Scadenzario")); }
void Scadenziario::Command1_Click() { showMinimized(); }

// The position of an entry is its meaning: mettiMov casts the current index to TipoScadenza, so
// the entries must follow the order of that enum.
void Scadenziario::caricaTipiMov() {
  cbTipoMov_->clear();
  cbTipoMov_->addItems(vociTipoScadenza());
  cbTipoMov_->setCurrentIndex(0);
}

void Scadenziario::intestaGriglia() { movements::intestaGriglia(flxGridScad_, intestazioniScadenze(), larghezzeScadenze()); }

// The box has a frame while it is empty, as a field to type in, and loses it once a name is put
// there.
void Scadenziario::riquadro(QLineEdit* box, const QString& testo) {
  box->setText(testo);
  box->setFrame(testo.isEmpty());
}

// Back to the starting filters, except for the choice between day count and interval, which stays
// as it is.
void Scadenziario::azzeraFiltri() {
  pulisciGriglia();
  dtpDataDA_->setDate(shell::oggi());
  // Called by hand because dateChanged is not emitted when the date is already today, nor is it
  // connected yet during construction.
  dtpDataDA_Change();
  dtpDataA_->setDate(shell::oggi().addDays(kGiorniIniziali));
  dtpDataA_Change();
  codProdo_->clear();
  codporta_->clear();
  riquadro(txtPortafoglio_, QString());
  riquadro(txtFondo_, QString());
  txtNumGG_->setText(QString::number(kGiorniIniziali));
  cbTipoMov_->setCurrentIndex(0);
}

// Passes one row without cells rather than no rows; flxGridScad_Click ignores a row whose column 1
// is empty.
void Scadenziario::pulisciGriglia() { flxGridScad_->fill({QStringList()}); }

// ---- the window of days -----------------------------------------------------------------------

void Scadenziario::sele_Click(int index) {
  const bool giorni = index == 1;
  txtNumGG_->setVisible(giorni);
  lblGG_->setVisible(giorni);
  // Just the end date and its companions change with the mode; the start date serves both.
  for (QWidget* w : std::initializer_list<QWidget*>{lblA_, dtpDataA_, gioa_, UpDown2_}) w->setVisible(!giorni);
  forms::setCaptionRed(sele1_, !giorni);
  forms::setCaptionRed(sele2_, giorni);
}

void Scadenziario::dtpDataDA_Change() { gioda_->setText(text::formatDateVb(dtpDataDA_->date(), "ddd")); }
void Scadenziario::dtpDataA_Change() { gioa_->setText(text::formatDateVb(dtpDataA_->date(), "ddd")); }
// The arrows need not touch the weekday label: changing the date emits dateChanged, which
// refreshes it.
void Scadenziario::UpDown1_DownClick() { dtpDataDA_->setDate(dtpDataDA_->date().addDays(-1)); }
void Scadenziario::UpDown1_UpClick() { dtpDataDA_->setDate(dtpDataDA_->date().addDays(1)); }
void Scadenziario::UpDown2_DownClick() { dtpDataA_->setDate(dtpDataA_->date().addDays(-1)); }
void Scadenziario::UpDown2_UpClick() { dtpDataA_->setDate(dtpDataA_->date().addDays(1)); }

// ---- the search -------------------------------------------------------------------------------

void Scadenziario::SSC_Ricerca_Click() {
  // Emptied before the checks, so a refused date interval leaves no results of an earlier search
  // on screen.
  pulisciGriglia();
  mettiMov();
}

void Scadenziario::mettiMov() {
  const bool numGiorni = sele1_->isChecked();
  // Checked in interval mode alone, since with a day count the end date is hidden and may be
  // stale. Equal dates pass and give a one-day interval.
  if (!numGiorni && dtpDataDA_->date() > dtpDataA_->date()) {
    ui::msgBox("Intervallo di date non corretto!\r\nRicerca non possibile", ui::vbExclamation);
    return;
  }
  FiltroScadenze f;
  f.dal = dtpDataDA_->date();
  f.al = ultimoGiornoScadenze(f.dal, numGiorni, static_cast<int>(text::val(txtNumGG_->text())), dtpDataA_->date());
  // The filter takes the hidden keys, not the names: text typed without picking an entry does not
  // narrow the search.
  f.codPort = numero(codporta_);
  f.codProd = numero(codProdo_);
  // A combo box without a selection gives -1, which becomes 0, the first type.
  f.tipo = static_cast<TipoScadenza>(std::max(0, cbTipoMov_->currentIndex()));
  const Scadenze esito = cercaScadenze(f);
  // Two different empty outcomes: a total of zero brings a message box, while a total above zero
  // with no matching rows changes just the label under the grid.
  if (esito.totale == 0) {
    ui::msgBox("Nessun movimento memorizzato!", ui::vbExclamation);
    lblCont_->setText("Nessun movimento trovato!");
    pulisciGriglia();
    return;
  }
  if (esito.righe.empty()) {
    lblCont_->setText("Nessun movimenti memorizzati trovati con i criteri di ricerca inseriti!");
    pulisciGriglia();
    return;
  }
  std::vector<QStringList> testi;
  testi.reserve(esito.righe.size());
  for (size_t i = 0; i < esito.righe.size(); ++i) testi.push_back(testiRigaScadenza(esito.righe[i], static_cast<int>(i) + 1));
  // Redraw is held back while the rows change and must be switched on again, so no return may slip
  // in between.
  flxGridScad_->setRedraw(false);
  flxGridScad_->fill(testi);
  flxGridScad_->setColumnBold(1, 1, flxGridScad_->Rows() - 1);
  flxGridScad_->setRedraw(true);
  lblCont_->setText(QString("Movimenti trovati %1/%2 totali").arg(esito.righe.size()).arg(esito.totale));
}

void Scadenziario::flxGridScad_DblClick() {
  grid::FlexGrid* g = flxGridScad_;
  // Double clicks below the heading row do not sort.
  if (g->MouseRow() != 0) return;
  // Weekday, date, amounts and units sort on their hidden plain values.
  int chiave = g->MouseCol();
  // Sorted as shown text, 1000 would come before 200, so columns 1 to 4 and 6 are swapped for
  // columns 11 to 15. The others, such as the type in column 5, sort on their own text.
  switch (chiave) {
    case 1: chiave = 11; break;
    case 2: chiave = 12; break;
    case 3: chiave = 13; break;
    case 4: chiave = 14; break;
    case 6: chiave = 15; break;
    default: break;
  }
  ordinaSuIntestazione(g, chiave, tagOrdine_, QString::number(chiave));
}

// Turns the clicked row into filters for the next search, without running it. Columns 5 and 7 to
// 10 hold the type, portfolio key and name, product key and name.
void Scadenziario::flxGridScad_Click() {
  grid::FlexGrid* g = flxGridScad_;
  const int r = g->Row();
  if (r < 1 || r >= g->Rows() || g->TextMatrix(r, 1).isEmpty()) return;
  const int tipo = cbTipoMov_->findText(g->TextMatrix(r, 5));
  // The type is found by its text; an empty or unknown one selects the first entry.
  cbTipoMov_->setCurrentIndex(g->TextMatrix(r, 5).isEmpty() || tipo < 0 ? 0 : tipo);
  codporta_->setText(g->TextMatrix(r, 7));
  riquadro(txtPortafoglio_, g->TextMatrix(r, 8));
  // riquadro would keep the frame if the name were empty; with a key set, it is taken off in any
  // case.
  txtPortafoglio_->setFrame(false);
  codProdo_->setText(g->TextMatrix(r, 9));
  riquadro(txtFondo_, g->TextMatrix(r, 10));
  txtFondo_->setFrame(false);
}

// ---- portfolio and product filters ------------------------------------------------------------

void Scadenziario::cmdRicPort_Click() {
  shell::ShellState& s = shell::state();
  // The flag is set when MovSosp loads a movement into MovProd; until cmdPulisci2 clears it, the
  // button has no effect.
  if (s.flagNavigazione != 0) return;
  QWidget* picker = forms::load("Listban");
  if (!picker) return;
  forms::setControlText(picker, "Bancapar", txtPortafoglio_->text());
  // Emptied before the modal picker opens, so that a value found afterwards can be told from an
  // earlier choice.
  s.codPortScelto.clear();
  forms::showModal("Listban");
  // Closing the picker without a choice also drops the portfolio filter that was set before.
  if (s.codPortScelto.isEmpty()) {
    codporta_->setText("0");
    riquadro(txtPortafoglio_, QString());
    return;
  }
  codporta_->setText(s.codPortScelto);
  riquadro(txtPortafoglio_, s.titoloPortScelto);
  txtPortafoglio_->setFrame(false);
  s.valoreRitorno = shell::dataAperturaPortafoglio(numero(codporta_));
  // A portfolio without an opening date leaves the first day as it is.
  const QDate apertura = text::parseDate(s.valoreRitorno);
  if (apertura.isValid()) dtpDataDA_->setDate(apertura);
}

void Scadenziario::cmdTrovaFondi_Click() {
  // The product picker may outlive this window. The QPointer turns null if the window is destroyed
  // meanwhile, and the check then returns before a member is touched.
  QPointer<Scadenziario> vista(this);
  if (!scegliProdotto(txtFondo_->text()) || !vista) return;
  const qint64 chiave = engine::state().codProdCorrente;
  if (chiave != 0) {
    riquadro(txtFondo_, shell::descrProdotto(chiave));
    txtFondo_->setFrame(false);
    codProdo_->setText(QString::number(chiave));
  } else {
    ui::msgBox("Non hai selezionato nessun prodotto!", ui::vbCritical);
    riquadro(txtFondo_, QString());
  }
}

// Clears the product and the results and leaves dates, type and portfolio alone, whereas
// cmdPulisci2 resets the product and those filters too.
void Scadenziario::cmdPulisci_Click() {
  shell::ShellState& s = shell::state();
  s.codProdScelto.clear();
  s.descrProdScelto.clear();
  pulisciGriglia();
  codProdo_->clear();
  riquadro(txtFondo_, QString());
}

void Scadenziario::cmdPulisci2_Click() {
  shell::ShellState& s = shell::state();
  s.codPortScelto.clear();
  s.titoloPortScelto.clear();
  s.flagNavigazione = 0;
  azzeraFiltri();
}

void Scadenziario::cmdValoriProdotti_Click() {
  // An empty key returns without a word; a key of 0, or a key without a name, brings the message.
  if (codProdo_->text().isEmpty()) return;
  if (txtFondo_->text().isEmpty() || numero(codProdo_) == 0) {
    ui::msgBox("Prima selezionare un prodotto!", ui::vbExclamation);
    return;
  }
  products::mostraScheda(numero(codProdo_), txtFondo_->text(), false);
}

// ---- events -----------------------------------------------------------------------------------

bool Scadenziario::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress && watched == flxGridScad_->viewport()) vaiA(static_cast<QMouseEvent*>(e));
  // Returning true swallows the key. Before a choice the user can type text for the picker to
  // start from; afterwards typing is blocked, so the shown name cannot drift from the hidden key.
  // Delete is blocked in both cases.
  if (e->type() == QEvent::KeyPress) {
    const bool canc = static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete;
    if (watched == txtPortafoglio_ && (canc || numero(codporta_) != 0)) return true;
    // The product box is also locked while the engine has a current product, even if none is set
    // in this window.
    if (watched == txtFondo_ && (canc || engine::state().codProdCorrente != 0 || numero(codProdo_) != 0)) return true;
  }
  return QWidget::eventFilter(watched, e);
}

// Covers right clicks on the window's own surface; those on the grid come through eventFilter.
void Scadenziario::mousePressEvent(QMouseEvent* e) {
  vaiA(e);
  QWidget::mousePressEvent(e);
}

void Scadenziario::vaiA(QMouseEvent* e) {
  // Needs the right button and a chosen portfolio; other presses go on to their normal handling.
  if (e->button() != Qt::RightButton || numero(codporta_) == 0) return;
  portfolios::mostraVaiA("8", codporta_->text());
}

void Scadenziario::closeEvent(QCloseEvent* e) {
  Resizer.reset();
  // Unloads scepop once control is back in the event loop. The timer has no context object and the
  // lambda captures nothing, so it still runs if this window is gone by then.
  QTimer::singleShot(0, [] { forms::unload("scepop"); });
  e->accept();
}

}  // namespace movements
