/*
 * Searches an advisor's activities over a period and shows them in a grid with their totals. The
 * constructor builds the controls and sets the opening dates; ricerca then turns the controls into
 * a FiltriAttivita, runs cercaAttivita and replaces the grid and totals with the result. A click
 * on a row opens its note, after which the search runs again, or its popup, filled from the row's
 * cells. Those handlers address cells by number, so the heading order in impostaGrigliaAttivita,
 * the rows the search returns and the indexes in apriNota and apriPopup must change together.
 */
#include "agenda/forms/ElencoAttivita.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include "agenda/AttivitaSvolte.h"
#include "agenda/forms/KitAgenda.h"
#include "agenda/forms/PannelloScelte.h"
#include "agenda/forms/RigaPopup.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/MenuNavigazione.h"
#include "shell/Oggi.h"
#include "shell/Program.h"
#include "shell/State.h"

namespace agenda {

ElencoAttivita::ElencoAttivita(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Attivita");
  setWindowTitle("Attività");
  auto* col = new QVBoxLayout(this);
  menu_ = shell::MenuNavigazione::applica(this, "Attivita");
  if (QAction* help = menu_->voce("help")) {
    help->setVisible(true);
    help->setEnabled(true);
    connect(help, &QAction::triggered, this, &ElencoAttivita::help_Click);
  }
  connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &ElencoAttivita::help_Click);

  auto* condizioni = new QGroupBox("Condizioni per la ricerca", this);
  auto* riga = new QHBoxLayout(condizioni);
  auto* periodo = new QGridLayout;
  // Builds a spinner whose arrows call fn with 1 or -1. The button names derive from the spinner's
  // own, as in "UpDown1_Up". The slots capture fn by value because they run long after this
  // constructor has returned; the protetto call inside them is synchronous, so it can capture by
  // reference.
  auto spinner = [&](const QString& nome, std::function<void(int)> fn) {
    QWidget* s = forms::makeSpinner(condizioni, nome);
    connect(s->findChild<QToolButton*>(nome + "_Up"), &QToolButton::clicked, this,
            [fn] { forms::protetto([&] { fn(1); }); });
    connect(s->findChild<QToolButton*>(nome + "_Down"), &QToolButton::clicked, this,
            [fn] { forms::protetto([&] { fn(-1); }); });
    return s;
  };
  periodo->addWidget(new QLabel("Da", condizioni), 0, 0);
  dtpDataDA_ = forms::makeDateBox(condizioni, "dtpDataDA");
  periodo->addWidget(dtpDataDA_, 0, 1);
  gioda_ = forms::make<QLabel>(condizioni, "gioda");
  periodo->addWidget(gioda_, 0, 2);
  periodo->addWidget(spinner("UpDown1", [this](int v) { UpDown1_Click(v); }), 0, 3);
  periodo->addWidget(new QLabel("A", condizioni), 1, 0);
  dtpDataA_ = forms::makeDateBox(condizioni, "dtpDataA");
  periodo->addWidget(dtpDataA_, 1, 1);
  gioa_ = forms::make<QLabel>(condizioni, "gioa");
  periodo->addWidget(gioa_, 1, 2);
  periodo->addWidget(spinner("UpDown3", [this](int v) { UpDown3_Click(v); }), 1, 3);
  riga->addLayout(periodo);
  scelte_ = new PannelloScelte(this, Modulo::Attivita);
  scelte_->txtKeyInca->setReadOnly(true);  // only the mandate pickers write the key
  riga->addWidget(scelte_, 1);
  auto* comandi = new QVBoxLayout;
  auto* ric = bottone(condizioni, comandi, "SSC_Ricerca", "Ricerca", "Avvia la ricerca delle Attività svolte");
  auto* ins = bottone(condizioni, comandi, "SSC_InseriAtt", "Ins. Att.", "Inserisce una nuova Attività");
  auto* Command1 = forms::make<QPushButton>(condizioni, "Command1", "-");
  comandi->addWidget(Command1);
  comandi->addStretch();
  riga->addLayout(comandi);
  col->addWidget(condizioni);

  lblCodKey_ = forms::make<QLabel>(this, "lblCodKey");
  // Never shown: notaDellaRiga writes here the key of the row whose note is being opened.
  lblCodKey_->hide();
  flxGridAtt_ = forms::make<grid::FlexGrid>(this, "flxGridAtt");
  // Sends the grid's key events through eventFilter below, which drops typed characters.
  flxGridAtt_->installEventFilter(this);
  col->addWidget(flxGridAtt_, 1);
  lblContAttivita_ = forms::make<QLabel>(this, "lblContAttivita", " ");
  col->addWidget(lblContAttivita_);
  auto* totali = new QGroupBox("Totali", this);
  auto* t = new QHBoxLayout(totali);
  auto totale = [&](const QString& etichetta, const QString& nome) {
    t->addWidget(new QLabel(etichetta, totali));
    auto* box = forms::make<QLineEdit>(totali, nome);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    t->addWidget(box);
    return box;
  };
  txtTotMin_ = totale("Tempo", "txtTotMin");
  txtValorizzazioneTot_ = totale("Onorario", "txtValorizzazioneTot");
  txtAnticipazioniTot_ = totale("Spese (senza IVA)", "txtAnticipazioniTot");
  txtSpeseTot_ = totale("Spese (con IVA)", "txtSpeseTot");
  txtTotale_ = totale("Totale €", "txtTotale");
  col->addWidget(totali);

  forms::collega(ric, &QPushButton::clicked, this, &ElencoAttivita::ricerca);
  forms::collega(ins, &QPushButton::clicked, this, &ElencoAttivita::SSC_InseriAtt_Click);
  connect(Command1, &QPushButton::clicked, this, &QWidget::showMinimized);
  forms::collega(flxGridAtt_, &grid::FlexGrid::Click, this, &ElencoAttivita::flxGridAtt_Click);
  // The flag keeps the handler quiet while the program moves the date; whoever sets it must call
  // cambio_data afterwards, or the weekday label keeps the old day.
  connect(dtpDataDA_, &QDateEdit::userDateChanged, this, [this] {
    if (!inCambio_) cambio_data();
  });
  connect(dtpDataA_, &QDateEdit::userDateChanged, this, [this] {
    if (!inCambio_) cambio_data2();
  });

  // Opening: sized, the grid, today and 30 days before, the lists, the empty totals.
  resize(1180, 760);
  if (shell::state().schermoPiccolo == 0) forms::sizeToWorkArea(this, 100, true);
  impostaGrigliaAttivita();
  scelte_->lblCodice->clear();
  // The weekday labels are written by the two explicit calls below, not by the change signals. A
  // date box that already holds the date being set raises no signal, so relying on it could leave
  // a label empty.
  inCambio_ = true;
  dtpDataA_->setDate(shell::oggi());
  // Counts days, not a calendar month: opened on 31 March, the period starts on 1 March.
  dtpDataDA_->setDate(shell::oggi().addDays(-30));
  inCambio_ = false;
  cambio_data();
  cambio_data2();
  forms::protetto([this] { riempiCombo(); });
  txtTotMin_->setText("0m");
  txtAnticipazioniTot_->setText("0,00");
  txtSpeseTot_->setText("0,00");
  // Replaces the plain title given at construction. It is rebuilt at showing and at each
  // activation, so the caption is composed afresh when the user comes back to this window.
  auto titolo = [this] {
    setWindowTitle(forms::caption(" -- AGENDA: ", "Inserimento modifica e cancellazione Attività"));
  };
  forms::onShown(this, titolo);
  forms::onActivated(this, titolo);
}

// Column numbers count from 0 at "Nr.", which makes the key column 1, "Descr" 8 and "N" 9. Several
// columns declared 1 wide carry codes rather than text to read: 16, 18, 19, 20, 23 and 24 are what
// apriPopup passes on. Inserting a column in the middle shifts those indexes, and also the key,
// date and time columns that the shared row helpers read.
void ElencoAttivita::impostaGrigliaAttivita() {
  flxGridAtt_->setFixedRows(1);
  flxGridAtt_->setFixedCols(1);
  flxGridAtt_->setHeadings({{"Nr.", 500},          {"key", 1},           {"Giorno", 600},      {"Data", 1300},
                            {"Ora Iniz.", 650},    {"Ora Fin.", 650},    {"Dur.", 500},        {"Nome", 2500},
                            {"Descr", 4500},       {"N", 250},           {"Dove", 1},          {"S/F", 370},
                            {"Incarico", 3500},    {"Attività", 3500},   {"Sp. senza IVA", 1100},
                            {"Sp. con IVA", 1100}, {"CodConsulente", 1}, {"CodNome", 1},       {"codAttivita", 1},
                            {"codNome", 1},        {"tipoAtt", 1},       {"Consulente", 1000}, {"Onorario", 1000},
                            {"codIncarico", 1},    {"IncontriAnno", 1}});
  forms::svuotaGriglia(flxGridAtt_);
}

void ElencoAttivita::riempiCombo() { scelte_->riempiCombo(); }

void ElencoAttivita::help_Click() { shell::apriHelp(); }

void ElencoAttivita::cambio_data() { gioda_->setText(text::formatDateVb(dtpDataDA_->date(), "ddd")); }
void ElencoAttivita::cambio_data2() { gioa_->setText(text::formatDateVb(dtpDataA_->date(), "ddd")); }

// `verso` is 1 or -1 and is used directly as the number of days. spostaData silences the change
// signal, hence the explicit weekday update.
void ElencoAttivita::UpDown1_Click(int verso) {
  spostaData(dtpDataDA_, verso, inCambio_);
  cambio_data();
}

void ElencoAttivita::UpDown3_Click(int verso) {
  spostaData(dtpDataA_, verso, inCambio_);
  cambio_data2();
}

// ---- search --------------------------------------------------------------------------------------------

void ElencoAttivita::ricerca() {
  const QDate da = dtpDataDA_->date(), a = dtpDataA_->date();
  // Refuses an end before the start: from 10 May to 9 May gives -1. A single day gives 0 and is
  // searched. The grid and totals of the previous search stay as they were.
  if (da.daysTo(a) < 0) {
    ui::msgBox("Intervallo di date non corretto!", ui::vbExclamation);
    return;
  }
  FiltriAttivita f;
  f.da = da;
  f.a = a;
  // With no advisor chosen the filter receives 0.
  f.respo = scelte_->consulente().value_or(0);
  // Each of these filters is set only when its control shows something; otherwise the field keeps
  // its FiltriAttivita default. The test is on the text, not on the number, so an empty box is
  // never passed on as a code.
  if (!scelte_->lblCodice->text().isEmpty()) f.codNome = scelte_->codNome();
  if (!scelte_->testoTipo().isEmpty()) f.tipo = scelte_->tipo();
  if (!scelte_->testoCodice().isEmpty()) f.codice = scelte_->codice();
  if (!scelte_->txtKeyInca->text().isEmpty()) f.codIncarico = scelte_->keyIncarico();
  // A combo with no selection has index -1, which is raised to 0, the same value as its first
  // entry.
  f.incontri = std::max(0, scelte_->cbIncontriObbl->currentIndex());
  f.filtro = scelte_->cbFiltro->currentIndex();
  // Declared outside the block so that the result outlives the hourglass, which covers just the
  // read.
  EsitoAttivita esito;
  {
    // A failed read throws before anything on screen changes: never a short list.
    ui::HourglassGuard clessidra;
    esito = cercaAttivita(f);
  }
  forms::svuotaGriglia(flxGridAtt_);
  // Only a search that finds nothing says so; activities found but all hidden by the row filter
  // count 0 with the totals of no row.
  if (esito.trovate == 0) {
    lblContAttivita_->setText("Nessuna attività memorizzata!");
    txtTotMin_->setText("0m");
    for (QLineEdit* b : {txtAnticipazioniTot_, txtSpeseTot_, txtValorizzazioneTot_, txtTotale_}) b->setText("0,00");
    return;
  }
  // Counted before the rows are moved into the grid: after the move esito.righe can no longer be
  // relied on, while n is still needed for the bold range and the summary. The totals are separate
  // members and are not touched by the move.
  const int n = int(esito.righe.size());
  if (n > 0) {
    // Redrawing is suspended so that the filling and the bold column appear in one repaint. With n
    // at 0 the grid has just been emptied and needs neither.
    flxGridAtt_->setRedraw(false);
    flxGridAtt_->fill(std::move(esito.righe));
    // Row 0 is the heading, so n activities occupy rows 1 to n; column 2 is the weekday.
    flxGridAtt_->setColumnBold(2, 1, n);
    flxGridAtt_->setRedraw(true);
  }
  lblContAttivita_->setText("Attività trovate nr. " + QString::number(n));
  txtTotMin_->setText(testoTempoTotale(esito.minuti));
  txtAnticipazioniTot_->setText(text::formatMoney(esito.anticipazioni));
  txtSpeseTot_->setText(text::formatMoney(esito.spese));
  txtValorizzazioneTot_->setText(text::formatMoney(esito.onorari));
  txtTotale_->setText(text::formatMoney(esito.totale()));
}

// ---- grid ------------------------------------------------------------------------------------------------

bool ElencoAttivita::eventFilter(QObject* watched, QEvent* event) {
  // Returning true consumes the key before the grid sees it; other events go on to the base class.
  if (watched == flxGridAtt_ && carattereDigitato(event)) return true;
  return QWidget::eventFilter(watched, event);
}

void ElencoAttivita::flxGridAtt_Click() {
  // Column 9 is "N": a click there opens the note, a click elsewhere on the row the popup.
  clicRiga(flxGridAtt_, 9, [this](int r) { apriNota(r); }, [this](int r) { apriPopup(r); });
}

// The note is read from the store at the click, not taken from the grid, so it is current even if
// the list is old; an activity that no longer exists gives an empty note. The search then runs
// again whether or not the note was changed, with the filters as they stand in the controls at
// that moment.
void ElencoAttivita::apriNota(int riga) {
  notaDellaRiga(flxGridAtt_, riga, lblCodKey_, "AttivitaNote", "Attiv. del: ", 8, [](qint64 key) {
    const std::optional<Attivita> a = leggiAttivita(key);
    return a ? a->nota : QString();
  });
  ricerca();
}

// Hands the popup a copy of the row's cells without reading the store, so it shows the activity as
// it was at the last search. The name's code comes from column 19, not from the similarly headed
// 17. Codes held as numbers in RecordPopup are converted from the cell text; the others stay text.
void ElencoAttivita::apriPopup(int riga) {
  auto cella = [&](int c) { return flxGridAtt_->TextMatrix(riga, c); };
  RecordPopup r;
  r.attivita = true;
  r.key = cella(1);
  r.data = cella(3);
  r.ora = cella(4);
  r.descr = cella(8);
  r.sf = cella(11);
  r.codAttivita = cella(18);
  r.tipoAtt = cella(20);
  r.codIncarico = qint64(text::val(cella(23)));
  r.incontro = cella(24);
  r.codNome = qint64(text::val(cella(19)));
  r.consulente = cella(16);
  apriRigaPopup(r);
}

// ---- new activity ----------------------------------------------------------------------------------------

void ElencoAttivita::SSC_InseriAtt_Click() {
  // Must precede InizializzaForm, which copies this name into the dialog; set later, the dialog
  // would keep the previous caller and refresh that one at closing.
  shell::state().formChiamante = "Attivita";
  QWidget* d = forms::load("AttivitaIns");
  if (!d) return;
  // The dialog is reached by name through a plain QWidget, so renaming the slot or the
  // SSC_Cancella control breaks this at run time, not at compile time.
  forms::call(d, "InizializzaForm");
  d->setWindowTitle(forms::caption(forms::kNoveSpazi, "Inserimento nelle Attività"));
  // A new activity has no stored row to delete yet.
  if (QWidget* w = forms::findControl(d, "SSC_Cancella")) w->setEnabled(false);
  forms::show("AttivitaIns");
}

}  // namespace agenda
