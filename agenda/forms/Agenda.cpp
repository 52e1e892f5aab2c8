/*
 * Runs the appointments list: the period and the choosers give the conditions, ricerca reads the
 * matching rows into the grid, and a click on a row opens its note or its pop-up. The period
 * controls meet in cambio_data, which applies the rule of Periodo.cpp and writes both dates back.
 * inCambio_ is set while code changes the date boxes, so that their change signal does not start
 * the rule again. Other windows are reached by name through the form registry, with
 * shell::state().formChiamante telling the dialog who opened it.
 */
#include "agenda/forms/Agenda.h"

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include "agenda/Appuntamenti.h"
#include "agenda/Periodo.h"
#include "agenda/forms/KitAgenda.h"
#include "agenda/forms/PannelloScelte.h"
#include "agenda/forms/RigaPopup.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/ClsResize.h"
#include "shell/MenuNavigazione.h"
#include "shell/Oggi.h"
#include "shell/Program.h"
#include "shell/State.h"

namespace agenda {
namespace {

const QColor kRosso(255, 0, 0);

// The three arrows of a spinner run `fn` with -1 (down) or +1 (up).
QWidget* spinner(QWidget* parent, const QString& nome, std::function<void(int)> fn) {
  // The buttons are found by name, so they depend on makeSpinner naming them with the suffixes _Up
  // and _Down. Each connection keeps its own copy of `fn`, which outlives this call.
  QWidget* s = forms::makeSpinner(parent, nome);
  QObject::connect(s->findChild<QToolButton*>(nome + "_Up"), &QToolButton::clicked, parent,
                   [fn] { forms::protetto([&] { fn(1); }); });
  QObject::connect(s->findChild<QToolButton*>(nome + "_Down"), &QToolButton::clicked, parent,
                   [fn] { forms::protetto([&] { fn(-1); }); });
  return s;
}

}  // namespace

// costruisci comes first because all later steps use the widgets it makes. The dates are set
// before the period kind, so that the rule at the end starts from today.
Agenda::Agenda(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Agenda");
  setWindowTitle("Agenda");
  costruisci();
  resize(1180, 760);
  if (shell::state().schermoPiccolo == 0) forms::sizeToWorkArea(this, 100, true);
  gridAgenda();
  lblCodKey_->clear();
  scelte_->lblCodice->clear();
  // Without the flag, setting the first date would apply the period rule while the second one is
  // not yet set.
  inCambio_ = true;
  dtpDataDA_->setDate(shell::oggi());
  dtpDataA_->setDate(shell::oggi());
  inCambio_ = false;
  giorni();
  forms::protetto([this] { riempiCombo(); });
  opt_Tempi_[2]->setChecked(true);
  // setChecked does not emit clicked, so the handler is called by hand. The window thus opens on
  // the current week: with today Wed 10/01/2024, from 08/01 to 14/01.
  opt_Tempi_Click(2);
  auto titolo = [this] {
    setWindowTitle(forms::caption(" -- AGENDA: ", "Inserimento modifica e cancellazione appuntamenti in Agenda"));
  };
  forms::onShown(this, titolo);
  forms::onActivated(this, titolo);
}

void Agenda::costruisci() {
  auto* col = new QVBoxLayout(this);
  menu_ = shell::MenuNavigazione::applica(this, "Agenda");
  if (QAction* help = menu_->voce("help")) {
    help->setVisible(true);
    help->setEnabled(true);
    connect(help, &QAction::triggered, this, &Agenda::help_Click);
  }
  connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &Agenda::help_Click);

  auto* condizioni = new QGroupBox("Condizioni per la ricerca", this);
  auto* riga = new QHBoxLayout(condizioni);
  // The period.
  auto* periodo = new QGridLayout;
  periodo->addWidget(new QLabel("Da", condizioni), 0, 0);
  dtpDataDA_ = forms::makeDateBox(condizioni, "dtpDataDA");
  periodo->addWidget(dtpDataDA_, 0, 1);
  gioda_ = forms::make<QLabel>(condizioni, "gioda");
  periodo->addWidget(gioda_, 0, 2);
  periodo->addWidget(spinner(condizioni, "UpDown1", [this](int v) { UpDown1_Click(v); }), 0, 3);
  UpDown2_ = spinner(condizioni, "UpDown2", [this](int v) { UpDown2_Click(v); });
  periodo->addWidget(UpDown2_, 1, 3);
  periodo->addWidget(new QLabel("A", condizioni), 2, 0);
  dtpDataA_ = forms::makeDateBox(condizioni, "dtpDataA");
  periodo->addWidget(dtpDataA_, 2, 1);
  gioa_ = forms::make<QLabel>(condizioni, "gioa");
  periodo->addWidget(gioa_, 2, 2);
  UpDown3_ = spinner(condizioni, "UpDown3", [this](int v) { UpDown3_Click(v); });
  periodo->addWidget(UpDown3_, 2, 3);
  auto* tempi = new QGroupBox("Sel. data x", condizioni);
  auto* t = new QVBoxLayout(tempi);
  // The empty first entry makes the index equal to the values of TipoPeriodo, 1 to 4;
  // opt_Tempi_[0] is not used.
  const char* voci[] = {"", "Giorni", "Settimane", "7 giorni", "Mese"};
  for (int i = 1; i <= 4; ++i) {
    opt_Tempi_[i] = forms::make<QRadioButton>(tempi, QString("opt_Tempi_%1").arg(i), voci[i]);
    t->addWidget(opt_Tempi_[i]);
    connect(opt_Tempi_[i], &QRadioButton::clicked, this, [this, i] { forms::protetto([&] { opt_Tempi_Click(i); }); });
  }
  periodo->addWidget(tempi, 0, 4, 3, 1);
  riga->addLayout(periodo);
  scelte_ = new PannelloScelte(this, Modulo::Agenda);
  riga->addWidget(scelte_, 1);
  auto* comandi = new QVBoxLayout;
  auto* ric = bottone(condizioni, comandi, "SSC_Ricerca", "Ricerca", "Ricerca gli appuntamenti secondo i parametri inseriti");
  auto* ins = bottone(condizioni, comandi, "SSC_InseriAppu", "Ins. App.", "Inserisce un nuovo appuntamento");
  auto* Command1 = forms::make<QPushButton>(condizioni, "Command1", "-");
  comandi->addWidget(Command1);
  comandi->addStretch();
  riga->addLayout(comandi);
  col->addWidget(condizioni);

  lblCodKey_ = forms::make<QLabel>(this, "lblCodKey");
  lblCodKey_->hide();
  flxGridAgenda_ = forms::make<grid::FlexGrid>(this, "flxGridAgenda");
  // Lets eventFilter see the keys of the grid before the grid does.
  flxGridAgenda_->installEventFilter(this);
  col->addWidget(flxGridAgenda_, 1);
  lblCont_ = forms::make<QLabel>(this, "lblCont");
  col->addWidget(lblCont_);

  forms::collega(ric, &QPushButton::clicked, this, &Agenda::ricerca);
  forms::collega(ins, &QPushButton::clicked, this, &Agenda::SSC_InseriAppu_Click);
  connect(Command1, &QPushButton::clicked, this, &QWidget::showMinimized);
  forms::collega(flxGridAgenda_, &grid::FlexGrid::Click, this, &Agenda::flxGridAgenda_Click);
  // Changes made by the user apply the period rule at once; changes made by code, with inCambio_
  // set, do not.
  for (QDateEdit* d : {dtpDataDA_, dtpDataA_})
    connect(d, &QDateEdit::userDateChanged, this, [this] {
      if (!inCambio_) forms::protetto([this] { cambio_data(); });
    });
  forms::whenLeft(dtpDataDA_, [this] { dtpDataDA_LostFocus(); });
}

// The other methods address these columns by number: 1 is the key, 2 the weekday set in bold, 7
// the note, and apriPopup reads several more. The rows of cercaAppuntamenti are put in as they
// come, so a column moved here must move there and in those methods too. Columns of width 1 carry
// values such as keys rather than text to read.
void Agenda::gridAgenda() {
  flxGridAgenda_->setFixedRows(1);
  flxGridAgenda_->setFixedCols(1);
  flxGridAgenda_->setHeadings({{"Nr.", 500},          {"key", 1},          {"Giorno", 600},     {"Data", 1300},
                               {"Ora", 530},          {"Nome", 2500},      {"Descr", 5500},     {"N", 250},
                               {"Dove", 1},           {"codattività", 1},  {"codTipoatt", 1},   {"codIncarico", 1},
                               {"codConsu", 1},       {"Incarico", 4500},  {"incontriAnno", 1}, {"codNome", 1},
                               {"codAttivita", 1},    {"Attività", 4000}});
  forms::svuotaGriglia(flxGridAgenda_);
}

void Agenda::riempiCombo() { scelte_->riempiCombo(); }

void Agenda::help_Click() { shell::apriHelp(); }

void Agenda::giorni() {
  gioda_->setText(text::formatDateVb(dtpDataDA_->date(), "ddd"));
  gioa_->setText(text::formatDateVb(dtpDataA_->date(), "ddd"));
}

// Falls back to Giorni, the kind that leaves both dates as given, when no button is checked.
TipoPeriodo Agenda::tipoPeriodo() const {
  for (int i = 1; i <= 4; ++i)
    if (opt_Tempi_[i]->isChecked()) return TipoPeriodo(i);
  return TipoPeriodo::Giorni;
}

// An invalid start date shows the message and leaves both boxes untouched. Otherwise both are
// written under the flag, as the first setDate would else run this method again on a new start and
// an old end. The weekday labels follow last, since the guarded changes do not refresh them.
void Agenda::cambio_data() {
  const std::optional<Periodo> p = applicaPeriodo(tipoPeriodo(), forms::dateOf(dtpDataDA_), forms::dateOf(dtpDataA_));
  if (!p) {
    ui::msgBox(kDataInizialeErrata);
    return;
  }
  inCambio_ = true;
  dtpDataDA_->setDate(p->da);
  dtpDataA_->setDate(p->a);
  inCambio_ = false;
  giorni();
}

void Agenda::opt_Tempi_Click(int indice) {
  for (int i = 1; i <= 4; ++i) forms::setCaptionRed(opt_Tempi_[i], i != indice);
  // The end date can be moved by itself only in "Giorni"; in the other kinds it follows from the
  // start, so its two spinners are hidden.
  UpDown2_->setVisible(indice == 1);
  UpDown3_->setVisible(indice == 1);
  cambio_data();
}

// First the step, then the rule, which sets the end date. In "Mese", 01/02/2024 with +1 becomes
// 01/03/2024, and cambio_data completes it to 31/03/2024.
void Agenda::UpDown1_Click(int verso) {
  inCambio_ = true;
  dtpDataDA_->setDate(passoPeriodo(tipoPeriodo(), dtpDataDA_->date(), verso));
  inCambio_ = false;
  giorni();
  cambio_data();
}

// Makes the period a single day: down copies the end date to the start, up copies the start to the
// end. From 13/05 to 19/05, down leaves 19/05 twice and up leaves 13/05 twice. The rule need not
// run, as this spinner shows only in "Giorni".
void Agenda::UpDown2_Click(int verso) {
  inCambio_ = true;
  if (verso < 0) dtpDataDA_->setDate(dtpDataA_->date());
  else dtpDataA_->setDate(dtpDataDA_->date());
  inCambio_ = false;
  giorni();
}

// Moves the end by one day. The rule that follows gives both dates back unchanged in "Giorni", the
// kind in which this spinner shows.
void Agenda::UpDown3_Click(int verso) {
  inCambio_ = true;
  dtpDataA_->setDate(dtpDataA_->date().addDays(verso));
  inCambio_ = false;
  giorni();
  cambio_data();
}

// Equal dates pass, as a period of one day. The dates are not corrected: the focus goes back to
// the start date, and ricerca checks the order again for itself.
void Agenda::dtpDataDA_LostFocus() {
  if (dtpDataA_->date() < dtpDataDA_->date()) {
    ui::msgBox("Intervallo di data non corretto!\nVerifica la data iniziale", ui::vbExclamation);
    dtpDataDA_->setFocus();
  }
}

// ---- search --------------------------------------------------------------------------------------------

void Agenda::ricerca() {
  // The old result goes first, so a search that stops early, on wrong dates or with nothing found,
  // leaves no rows from the one before.
  lblCont_->clear();
  forms::svuotaGriglia(flxGridAgenda_);
  const QDate da = dtpDataDA_->date(), a = dtpDataA_->date();
  if (a < da) {
    ui::msgBox("Intervallo di date non corretto!", ui::vbExclamation);
    return;
  }
  FiltriAgenda f;
  f.da = da;
  f.a = a;
  f.respo = scelte_->consulente().value_or(0);
  f.codNome = scelte_->codNome();
  // An empty text is the blank first entry of the list; the field of the filter then keeps its
  // default. The code below works the same way.
  if (!scelte_->testoTipo().isEmpty()) f.tipo = scelte_->tipo();
  if (!scelte_->testoCodice().isEmpty()) f.codice = scelte_->codice();
  f.codIncarico = scelte_->keyIncarico();
  // With nothing selected the index is -1, raised here to 0, "TUTTE". The row filter below is
  // passed as it is, and for -1 mostraRiga shows no row.
  f.incontri = std::max(0, scelte_->cbIncontriObbl->currentIndex());
  f.filtro = scelte_->cbFiltro->currentIndex();
  EsitoRicerca esito;
  {
    ui::HourglassGuard clessidra;
    esito = cercaAppuntamenti(f);
  }
  // letti tells apart two empty results: with nothing read the counter says so, while records read
  // without a row to show leave both the counter and the grid empty.
  if (esito.letti == 0) {
    lblCont_->setText(testoNessunAppuntamento(da, a));
    return;
  }
  if (esito.righe.empty()) return;
  // Counted before the rows are moved into the grid, since esito.righe cannot be relied on after
  // that.
  const int n = int(esito.righe.size());
  // Redrawing is off while the rows and the bold weekdays go in, and on again before the counter
  // is written.
  flxGridAgenda_->setRedraw(false);
  flxGridAgenda_->fill(std::move(esito.righe));
  flxGridAgenda_->setColumnBold(2, 1, n);
  flxGridAgenda_->setRedraw(true);
  lblCont_->setText("Appuntamenti trovati nr. " + QString::number(n));
}

// ---- grid ------------------------------------------------------------------------------------------------

bool Agenda::eventFilter(QObject* watched, QEvent* event) {
  // Keys typed while the list has the focus are dropped.
  if (watched == flxGridAgenda_ && carattereDigitato(event)) return true;
  return QWidget::eventFilter(watched, event);
}

void Agenda::flxGridAgenda_Click() {
  // 7 is the column "N" of the note; clicRiga gets one handler for the note and one for the
  // pop-up.
  clicRiga(flxGridAgenda_, 7, [this](int r) { apriNota(r); }, [this](int r) { apriPopup(r); });
}

// The text comes from the database by the key of the row, not from the grid, and is empty when the
// appointment no longer exists. The search afterwards fills the grid again, so `riga` must not be
// used after it.
void Agenda::apriNota(int riga) {
  notaDellaRiga(flxGridAgenda_, riga, lblCodKey_, "AgendaNote", "Appunt. del: ", 6, [](qint64 key) {
    const std::optional<Appuntamento> a = leggiAppuntamento(key);
    return a ? a->nota : QString();
  });
  ricerca();
}

// Copies the row into a plain record, so the pop-up does not depend on the grid. The column
// numbers follow the headings of gridAgenda: the activity code is read from 9, not from 16, whose
// heading is almost the same.
void Agenda::apriPopup(int riga) {
  auto cella = [&](int c) { return flxGridAgenda_->TextMatrix(riga, c); };
  RecordPopup r;
  r.key = cella(1);
  r.data = cella(3);
  r.ora = cella(4);
  r.descr = cella(6);
  r.codAttivita = cella(9);
  r.tipoAtt = cella(10);
  r.codIncarico = qint64(text::val(cella(11)));
  r.consulente = cella(12);
  r.incontro = cella(14);
  r.codNome = qint64(text::val(cella(15)));
  apriRigaPopup(r);
}

// ---- new appointment -------------------------------------------------------------------------------------

void Agenda::SSC_InseriAppu_Click() {
  // Written before the dialog is loaded, so that it can register its caller; "Agenda" is the name
  // that the refresh tables look up to run this list's search again.
  shell::state().formChiamante = "Agenda";
  QWidget* d = forms::load("AgendaInsAppu");
  if (!d) return;
  forms::call(d, "InizializzaForm");
  auto spegni = [d](const char* nome) {
    if (QWidget* w = forms::findControl(d, nome)) w->setEnabled(false);
  };
  // A name already chosen in the list is handed over, and the dialog's own buttons to pick or
  // clear it are switched off, so the new appointment keeps that name. The mandate below is
  // treated the same way, each on its own.
  if (!text::trim(scelte_->lblCodice->text()).isEmpty()) {
    spegni("cmdCercaNome");
    spegni("cmdPulisciNome");
    forms::setControlText(d, "lblCodNome", scelte_->lblCodice->text());
    forms::setControlText(d, "lbNome", scelte_->txtRicercaPortNom->text());
  }
  if (scelte_->keyIncarico() != 0) {
    forms::setControlText(d, "txtKeyInca", QString::number(scelte_->keyIncarico()));
    forms::setControlText(d, "lbCodInca", scelte_->lbCodInca->text());
    spegni("cmdListaInca");
    spegni("cmdPulisci2");
  }
  d->setWindowTitle(forms::caption(forms::kNoveSpazi, "Inserimento appuntamenti in Agenda"));
  // A new appointment has no key yet, so the two buttons switched off next have no stored record
  // to work on.
  forms::setControlText(d, "lblCodKey", QString());
  spegni("SSC_InsAtt");
  spegni("SSC_Cancella");
  forms::call(d, "visualizzaOrari");
  if (auto* no = qobject_cast<QRadioButton*>(forms::findControl(d, "optIncontro_1"))) no->setChecked(true);
  // Shown last, once the fields, the caption and the disabled buttons are in place.
  forms::show("AgendaInsAppu");
}

}  // namespace agenda
