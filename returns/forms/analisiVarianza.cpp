/*
 * Builds the window that studies a fixed set of products over a period: their weights, the value
 * series with its figures and line chart, and the volatility of each product. The product grid is
 * both the input form and the working store: quantities typed there are checked, multiplied by
 * unit values and turned into weights. A full run goes from the period check to the shared
 * composition, then to the series in the second grid, and from that grid to a matrix in the engine
 * state that feeds the chart and its clicks. Each of these steps reads what the one before it
 * left, so their order matters. One running flag disables the commands and blocks closing while a
 * computation is under way.
 */
#include "returns/forms/analisiVarianza.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/Comune.h"
#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/chart/Chart.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "products/search/Scheda.h"
#include "returns/AnalisiComposizione.h"
#include "returns/Composizione.h"
#include "returns/SerieVarianza.h"
#include "returns/forms/Comune.h"
#include "shell/State.h"

namespace returns {
namespace {

// Earliest start of an analysis: impostaDate never proposes a day before it, and controllaDate
// asks before moving the user's start up to it.
const QDate kInizioValori(2007, 10, 31);
const QString kIntervallo = "Intervallo di date non corretto!";
// Column positions in gridprodo, counted from 0 in the order of the headings in impostaGriglia.
// Inserting or moving a heading there means changing these numbers, as well as the bare 0, 1, 3
// and 5 used for row number, key, name and currency.
constexpr int cQuote = 7, cValore = 8, cPeso = 16, cVolatilita = 27, cVarianza = 28, cUnitario = 29;

QString messaggioQuote(const QString& cella, int riga) {
  return "Valore quote " + cella + " di riga " + QString::number(riga) + " non corretto!\r\nVerrà impostato a zero.";
}

}  // namespace

analisiVarianza::analisiVarianza() : QWidget(nullptr, Qt::Window) {
  setObjectName("analisiVarianza");
  auto* colonna = new QVBoxLayout(this);

  Frame1_ = forms::make<QWidget>(this, "Frame1");
  auto* testa = new QHBoxLayout(Frame1_);
  testa->setContentsMargins(0, 0, 0, 0);
  testa->addWidget(forms::make<QLabel>(Frame1_, "Label3", "Analisi composizione del"));
  lbDataRif_ = forms::make<QLabel>(Frame1_, "lbDataRif");
  testa->addWidget(lbDataRif_);
  testa->addWidget(forms::make<QLabel>(Frame1_, "Label1", "Dal"));
  dtpDataDA_ = forms::makeDateBox(Frame1_, "dtpDataDA");
  testa->addWidget(dtpDataDA_);
  testa->addWidget(forms::make<QLabel>(Frame1_, "Label2", "Al"));
  dtpDataA_ = forms::makeDateBox(Frame1_, "dtpDataA");
  testa->addWidget(dtpDataA_);
  codPort_ = forms::make<QLineEdit>(Frame1_, "codPort");
  codPort_->hide();
  // Each call appends its button to the header row, so the order of the calls is the order on
  // screen. The stretch added before the last call pushes "Rientra" to the right edge.
  auto bottone = [&](const char* nome, const char* testo, const char* suggerimento) {
    auto* b = forms::make<QPushButton>(Frame1_, nome, QString::fromUtf8(testo));
    b->setToolTip(QString::fromUtf8(suggerimento));
    testa->addWidget(b);
    return b;
  };
  auto* elabora = bottone("SSC_Elabora", "Elab. portafoglio", "Elabora il portafoglio");
  auto* varianze = bottone("SSC_CalcolaVarianzeProd", "Volatilità Prod.", "Calcola le varianze prod.");
  auto* aggiorna = bottone("SSC_AggiornaComp", "Agg. Comp.", "Aggiorna la composizione");
  testa->addStretch(1);
  auto* rientra = bottone("SSC_Rientra", "Rientra", "Rientra in Composizione portafoglio");
  colonna->addWidget(Frame1_);

  fraInfo_ = forms::make<QGroupBox>(this, "fraInfo");
  auto* griglie = new QHBoxLayout(fraInfo_);
  gridprodo_ = forms::make<grid::FlexGrid>(fraInfo_, "gridprodo");
  gridVarianza_ = forms::make<grid::FlexGrid>(fraInfo_, "gridVarianza");
  griglie->addWidget(gridprodo_, 3);
  griglie->addWidget(gridVarianza_, 1);
  colonna->addWidget(fraInfo_, 1);

  auto* sotto = new QHBoxLayout;
  Frame2_ = forms::make<QGroupBox>(this, "Frame2");
  auto* cifre = new QGridLayout(Frame2_);
  ProgressBar1_ = forms::make<QProgressBar>(Frame2_, "ProgressBar1");
  cifre->addWidget(ProgressBar1_, 0, 0, 1, 2);
  lbMedia_ = forms::make<QLabel>(Frame2_, "lbMedia");
  lbScarto_ = forms::make<QLabel>(Frame2_, "lbScarto");
  lbREGMWRR_ = forms::make<QLabel>(Frame2_, "lbREGMWRR");
  cifre->addWidget(forms::make<QLabel>(Frame2_, "Label6", "Valore medio"), 1, 0);
  cifre->addWidget(lbMedia_, 1, 1);
  cifre->addWidget(forms::make<QLabel>(Frame2_, "Label7", QString::fromUtf8("Volatilità annual.")), 2, 0);
  cifre->addWidget(lbScarto_, 2, 1);
  cifre->addWidget(forms::make<QLabel>(Frame2_, "Label5", "REG (MWRR) annual."), 3, 0);
  cifre->addWidget(lbREGMWRR_, 3, 1);
  lblInfo_ = forms::make<QLabel>(Frame2_, "lblInfo");
  lblInfo_->setWordWrap(true);
  cifre->addWidget(lblInfo_, 4, 0, 1, 2);
  cifre->setRowStretch(5, 1);
  sotto->addWidget(Frame2_);
  auto* Frame3 = forms::make<QGroupBox>(this, "Frame3");
  MSChart1_ = forms::make<chart::Chart>(Frame3, "MSChart1");
  MSChart1_->setMinimumHeight(260);
  MSChart1_->setTitolo("Grafico vuoto");
  (new QVBoxLayout(Frame3))->addWidget(MSChart1_);
  sotto->addWidget(Frame3, 1);
  colonna->addLayout(sotto, 1);
  fraAttendi_ = forms::makeWaitBand(this);

  forms::collega(elabora, &QPushButton::clicked, this, &analisiVarianza::SSC_Elabora_Click);
  forms::collega(varianze, &QPushButton::clicked, this, &analisiVarianza::SSC_CalcolaVarianzeProd_Click);
  forms::collega(aggiorna, &QPushButton::clicked, this, &analisiVarianza::SSC_AggiornaComp_Click);
  // Queued, so the unload starts from the event loop and not from inside the clicked signal of a
  // button that belongs to the window being unloaded.
  connect(rientra, &QPushButton::clicked, this, &analisiVarianza::SSC_Rientra_Click, Qt::QueuedConnection);
  forms::collega(gridprodo_, &grid::FlexGrid::DblClick, this, &analisiVarianza::gridprodo_DblClick);
  // Clicks on other parts of the chart are dropped; only a point carries a number that
  // grafico_Click can look up.
  connect(MSChart1_, &chart::Chart::Click, this, [this](const chart::Parte& p) {
    if (p.tipo == chart::Parte::Punto) forms::protetto([&] { grafico_Click(p.punto); });
  });
  // The grid has no editor of its own here: eventFilter turns key presses into text in the "Quote"
  // cell, and formattaQuote tidies the column once the focus leaves the grid.
  gridprodo_->installEventFilter(this);
  forms::whenLeft(gridprodo_, [this] { formattaQuote(); });
  forms::exitThrough(this, [this] { SSC_Rientra_Click(); });

  // Load
  resize(1280, 820);
  lblInfo_->setText("Clicca sul grafico per i dati");
  // Headings first: the two clearing methods walk the columns that the headings define.
  impostaGriglia();
  pulisciGrigliaVarianza();
  pulisciGriglia();
  ProgressBar1_->hide();
}

// ---- grids ------------------------------------------------------------------------------------

void analisiVarianza::impostaGriglia() {
  gridVarianza_->setHeadings({{"Nr.", 300}, {"Data", 1300}, {"Valore", 1500}});
  // The columns of width 1 carry data more than they show it: the product key in column 1 and the
  // value in column 8 are read back from here by the computations.
  std::vector<std::pair<QString, int>> h = {
      {"Nr.", 400},         {"Codice", 1},    {"Gestore", 2400}, {"Denominazione prodotto", 3500},
      {"Cod. ISIN", 1300},  {"Valu.", 500},   {"Data", 1},       {"Quote", 1100},
      {"Valore", 1},        {"Rend.", 1},     {"", 1},           {"", 1},
      {"", 1},              {"", 1},          {"dal", 1},        {"", 1},
      {"Peso", 650},        {"Var. %", 1},    {"CTV Invest.", 1}, {"", 1},
      {"Variazione", 1},    {QString::fromUtf8("Volatilità"), 1}, {"volatilita", 1}, {"codTipologia", 1},
      {"Tipologia", 1},     {"codCategoria", 1}, {"Categoria", 1}, {QString::fromUtf8("Volatilità"), 1300},
      {"Varianza", 1},      {"Valore Unit.", 1500}};
  gridprodo_->setHeadings(h);
}

// Keeps the heading row and one blank row under it. The blank row has no number in column 0, which
// is how gridprodo_DblClick tells it from a product.
void analisiVarianza::pulisciGriglia() {
  gridprodo_->setRows(2);
  for (int c = 0; c < gridprodo_->Cols(); ++c) gridprodo_->setTextMatrix(1, c, QString());
}

void analisiVarianza::pulisciGrigliaVarianza() {
  gridVarianza_->setRows(2);
  for (int c = 0; c < gridVarianza_->Cols(); ++c) gridVarianza_->setTextMatrix(1, c, QString());
}

// ---- the period ---------------------------------------------------------------------------------

void analisiVarianza::impostaDate() {
  const QDate ultimo = text::parseDate(shell::state().ultDataAggProdotti);
  dtpDataA_->setDate(ultimo);
  // About a year back from the last product update, but not before the first valuation day. With a
  // last update of 31/03/2008, 370 days back is 27/03/2007, so the start becomes 31/10/2007.
  dtpDataDA_->setDate(std::max(ultimo.addDays(-370), kInizioValori));
}

// Answers through dateNonValide, not a return value: it is cleared here, set to 1 by a failed
// check or a "No", and must be read by the caller right after the call.
void analisiVarianza::controllaDate() {
  dateNonValide = 0;
  if (dtpDataA_->date() < dtpDataDA_->date()) {
    ui::msgBox(kIntervallo, ui::vbExclamation);
    dateNonValide = 1;
    return;
  }
  // A span of exactly 7 days is still refused: from 1 to 8 March fails, from 1 to 9 March passes.
  if (dtpDataDA_->date().daysTo(dtpDataA_->date()) <= 7) {
    ui::msgBox(kIntervallo, ui::vbExclamation);
    dateNonValide = 1;
  }
  // "No" is the default button, so pressing Enter refuses the new start and marks the period
  // invalid; "Yes" moves the date box itself, and the computation then reads the moved date.
  if (dtpDataDA_->date() < kInizioValori) {
    if (ui::msgBox(QString::fromUtf8("La data iniziale non può essere inferiore a quella di inizio valorizzazione "
                                     "prodotti\r\nVerrà impostata come data iniziale \"31/10/2007\" Vuoi proseguire?"),
                   ui::vbYesNo | ui::vbDefaultButton2) == ui::vbNo) {
      dateNonValide = 1;
      return;
    }
    dtpDataDA_->setDate(kInizioValori);
  }
  // A later end date is allowed after a warning, because values can also come from manual entry or
  // import. If the last update date cannot be parsed, this question is skipped.
  const QDate ultimo = text::parseDate(shell::state().ultDataAggProdotti);
  if (ultimo.isValid() && dtpDataA_->date() > ultimo &&
      ui::msgBox(QString::fromUtf8("La data finale è superiore a quella dell'ultimo aggiornamento prodotti!\r\n"
                                   "Pertanto le valorizzazioni del portafoglio dopo tale data saranno effettuate\r\n"
                                   "solo con valori prodotti inseriti manualmente o derivati dall'importazione "
                                   "MarketPro.\r\nVuoi proseguire?"),
                 ui::vbYesNo | ui::vbDefaultButton2) == ui::vbNo)
    dateNonValide = 1;
}

// ---- quantities, values and weights -------------------------------------------------------------

bool analisiVarianza::quoteValide(int riga, bool segnalaVuote) {
  // True only when the cell already held a number. In the other cases the cell is set to zero
  // before returning, so callers may ignore the answer and go on reading it. With segnalaVuote
  // false a blank cell becomes zero without a message; with true it goes through the numeric test
  // like any other text.
  const QString q = gridprodo_->TextMatrix(riga, cQuote);
  if (!segnalaVuote && text::trim(q).isEmpty()) {
    gridprodo_->setTextMatrix(riga, cQuote, "0,0000");
    return false;
  }
  if (text::isNumeric(q)) return true;
  ui::msgBox(messaggioQuote(q, riga), ui::vbExclamation);
  gridprodo_->setTextMatrix(riga, cQuote, "0,0000");
  return false;
}

void analisiVarianza::ricalcolaPesi() {
  // Two passes, since a weight needs the total of all rows. Quantities 10 and 30 at a unit value
  // of 5 give 50 and 150, a total of 200 and weights of 25 and 75.
  double totale = 0;
  const int righe = gridprodo_->Rows() - 1;
  for (int r = 1; r <= righe; ++r) {
    quoteValide(r, true);
    const double valore = numeroCella(gridprodo_->TextMatrix(r, cQuote)) * numeroCella(gridprodo_->TextMatrix(r, cUnitario));
    gridprodo_->setTextMatrix(r, cValore, text::numberToText(valore));
    totale += valore;
  }
  for (int r = 1; r <= righe; ++r) {
    // The value is read back from the cell written in the first pass. A total of zero or less
    // gives every row weight 0 instead of a division by zero.
    const double peso = totale > 0 ? numeroCella(gridprodo_->TextMatrix(r, cValore)) / totale * 100 : 0;
    gridprodo_->setTextMatrix(r, cPeso, text::formatMoney(peso));
  }
  fraInfo_->setTitle("Prodotti: " + QString::number(righe) + " Valore Tot. " + text::formatMoney(totale));
}

void analisiVarianza::SSC_AggiornaComp_Click() {
  // The button is disabled during a run, but this is a public slot, so the flag also stops calls
  // that do not come from the button.
  if (!inCorso_) ricalcolaPesi();
}

void analisiVarianza::formattaQuote() {
  for (int r = 1; r < gridprodo_->Rows(); ++r) {
    const QString q = gridprodo_->TextMatrix(r, cQuote);
    // Text that is not a number stays as typed, without a message; quoteValide reports it when the
    // weights or the series are computed.
    if (text::isNumeric(q)) gridprodo_->setTextMatrix(r, cQuote, text::formatNumber(text::parseNumber(q), "##0.0000"));
  }
}

bool analisiVarianza::eventFilter(QObject* watched, QEvent* e) {
  if (watched == gridprodo_ && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    const bool cancella = k->key() == Qt::Key_Backspace;
    const QString t = k->text();
    // Keys without printable text, such as the arrows, go on to the grid so that moving between
    // cells keeps working.
    if (!cancella && (t.isEmpty() || !t.at(0).isPrint())) return QWidget::eventFilter(watched, e);
    const int r = gridprodo_->Row(), c = gridprodo_->Col();
    // Outside the "Quote" column, or on the heading row, a typed character is refused with a beep
    // and swallowed, which keeps the other columns read-only.
    if (c != cQuote || r < 1) {
      QApplication::beep();
      return true;
    }
    // Typing works on the end of the text: Backspace drops the last character, a backslash empties
    // the cell, and a point is stored as the decimal comma. After "12", the keys "." and "5" give
    // "12,5". Letters are accepted here too, since the numeric check comes later.
    QString cella = gridprodo_->TextMatrix(r, c);
    if (cancella) cella.chop(1);
    else if (t == "\\") cella.clear();
    else cella += t == "." ? QString(",") : t;
    gridprodo_->setTextMatrix(r, c, cella);
    return true;
  }
  return QWidget::eventFilter(watched, e);
}

// ---- computing ------------------------------------------------------------------------------------

void analisiVarianza::inCorso(bool on) {
  // The flag and the disabled header go together: the header stops the buttons, the flag stops the
  // closing and the slots called from elsewhere.
  inCorso_ = on;
  Frame1_->setEnabled(!on);
}

void analisiVarianza::SSC_Elabora_Click() {
  if (inCorso_) return;
  controllaDate();
  if (dateNonValide == 1) return;
  RigheGriglia righe;
  for (int r = 1; r < gridprodo_->Rows(); ++r) {
    // Blank quantities become zero silently here, unlike in ricalcolaPesi. The cells are copied
    // after the check, so the composition receives the corrected text.
    quoteValide(r, false);
    QStringList celle;
    for (int c = 0; c < gridprodo_->Cols(); ++c) celle << gridprodo_->TextMatrix(r, c);
    righe.push_back(celle);
  }
  // Must come before caricaDati, which takes no products as arguments and reads them through
  // composizioneCorrente.
  composizioneDaGriglia(righe);
  pulisciGrigliaVarianza();
  // The end date is the first argument and the start date the second.
  caricaDati(text::toDisplay(dtpDataA_->date()), text::toDisplay(dtpDataDA_->date()));
  PopolaGrafico();
  VediDatiChart();
}

void analisiVarianza::mostraPunti(const std::vector<std::pair<QDate, double>>& punti) {
  // Rows are numbered from 1 in the order received. An empty series leaves the blank row instead
  // of handing an empty list to the grid.
  std::vector<QStringList> righe;
  for (const auto& [data, valore] : punti)
    righe.push_back({QString::number(righe.size() + 1), text::toDisplay(data), text::formatMoney(valore)});
  if (righe.empty()) pulisciGrigliaVarianza();
  else gridVarianza_->fill(righe);
}

QVariant analisiVarianza::caricaDati(const QString& dataA, const QString& dataDA) {
  const QDate a = text::parseDate(dataA), da = text::parseDate(dataDA);
  // The earlier state is put back at the end instead of plain false, so a call made from within a
  // longer operation does not switch the commands on too early.
  const bool eraInCorso = inCorso_;
  inCorso(true);
  const std::vector<QDate> date = dateSerie(giorniAggiornamento(), da, a);
  // At least 1, because a QProgressBar whose range is 0 to 0 shows a busy animation instead of
  // progress.
  ProgressBar1_->setMaximum(std::max<int>(1, static_cast<int>(date.size())));
  ProgressBar1_->setValue(0);
  forms::Avanzamento avanzamento({ProgressBar1_});
  gridVarianza_->setRedraw(false);
  // Filled point by point from the callback, not from the finished result, so the points reached
  // before an error can still be shown.
  std::vector<std::pair<QDate, double>> punti;
  SerieComposizione s;
  int numero = 0;
  QString descrizione;
  // The error is caught as a number and a text, so the lines below restore the redraw, the bar and
  // the commands on both outcomes before anything is reported.
  const bool ok = engine::detail::intercetta(
      [&] {
        s = serieComposizione(composizioneCorrente(), da, a, [&](int n, const engine::formule::Punto& p) {
          punti.emplace_back(p.data, p.valore);
          DownloadProgress(QString::number(n));
        });
      },
      &numero, &descrizione);
  mostraPunti(punti);
  gridVarianza_->setRedraw(true);
  avanzamento.fine();
  inCorso(eraInCorso);
  if (!ok) {
    ui::msgBox("Errore n. " + QString::number(numero) + " " + descrizione, ui::vbCritical);
    // After an error the mean, volatility and REG labels keep their earlier text, although the
    // grid already shows the new partial series.
    return QVariant();
  }
  lbScarto_->setText(text::formatMoney(s.volatilita));
  lbMedia_->setText(text::formatMoney(s.media));
  scriviFigura(lbREGMWRR_, s.reg, QString(), false);
  return QVariant();
}

QVariant analisiVarianza::caricaDatiVELOCE(const QString& dataA, const QString& dataDA) {
  const QDate a = text::parseDate(dataA), da = text::parseDate(dataDA);
  // Weekly variant of caricaDati: the bar is scaled to the number of products instead of dates,
  // and the REG label is not touched.
  const ComposizioneFissa comp = composizioneCorrente();
  const bool eraInCorso = inCorso_;
  inCorso(true);
  ProgressBar1_->setMaximum(std::max<int>(1, static_cast<int>(comp.size())));
  forms::Avanzamento avanzamento({ProgressBar1_});
  const auto s = serieSettimanale(comp, da, a, [&](int n, const engine::formule::Punto&) {
    DownloadProgress(QString::number(n));
  });
  avanzamento.fine();
  inCorso(eraInCorso);
  // No result means the interval is shorter than the series needs. The grid and the figures are
  // left as they were.
  if (!s) {
    ui::msgBox("Intervallo di date non valido!\r\nCi deve essere almeno una settimana di intervallo!",
               ui::vbInformation);
    return QVariant();
  }
  std::vector<std::pair<QDate, double>> punti;
  for (const auto& p : s->punti) punti.emplace_back(p.data, p.valore);
  mostraPunti(punti);
  lbScarto_->setText(text::formatMoney(s->volatilita));
  lbMedia_->setText(text::formatMoney(s->media));
  return QVariant();
}

// The bar moves at the pace of window events, not at every point or product.
void analisiVarianza::DownloadProgress(const QString& valore) {
  db::progressAtPace([&] { ProgressBar1_->setValue(static_cast<int>(text::val(valore))); });
}

// ---- the chart -----------------------------------------------------------------------------------

void analisiVarianza::PopolaGrafico() {
  engine::EngineState& s = engine::state();
  valoreMassimo = 0;
  valoreMinimo = 1000000;
  const int n = gridVarianza_->Rows() - 1;
  s.matrice.assign(static_cast<size_t>(std::max(n, 0)), std::vector<QVariant>(3));
  for (int k = 0; k < n; ++k) {
    // The grid is read from the bottom up: with 3 rows, entry 0 takes row 3 and entry 2 takes row
    // 1. Slot 1 of an entry holds the date text, slot 2 the value.
    const int r = n - k;
    const double v = numeroCella(gridVarianza_->TextMatrix(r, 2));
    s.matrice[static_cast<size_t>(k)][1] = gridVarianza_->TextMatrix(r, 1);
    s.matrice[static_cast<size_t>(k)][2] = v;
    if (v > valoreMassimo) valoreMassimo = v;
    if (v < valoreMinimo) valoreMinimo = v;
  }
  // The matrix lives in the shared engine state while this count belongs to the window.
  // VediDatiChart and grafico_Click index the matrix by it, so both must come from the same run.
  numPuntiGrafico = n;
}

void analisiVarianza::VediDatiChart() {
  Frame2_->hide();
  // Override cursors stack in Qt, so an early return added below would need its own restore, and
  // would have to show Frame2 again.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::vector<chart::Riga> righe;
  for (int k = 0; k < numPuntiGrafico; ++k) {
    const auto& r = engine::state().matrice[static_cast<size_t>(k)];
    righe.push_back({r[1].toString(), {r[2].toDouble()}});
  }
  MSChart1_->setTipo(chart::Chart::Linea2D);
  MSChart1_->setDati(righe);
  MSChart1_->setTitolo(QString());
  MSChart1_->setNota(QString());
  MSChart1_->setLegendaVisibile(false);
  // The scale starts half a unit under the lowest value, which keeps the line off the bottom edge:
  // values from 98 to 104 are drawn on 97.5 to 104.
  MSChart1_->setScalaValori(false, valoreMinimo - 0.5, valoreMassimo);
  MSChart1_->setFormatoValori("0,00");
  MSChart1_->setPennaSerie(1, Qt::black, 15);
  QFont arial("Arial", 8);
  MSChart1_->setFontEtichette(arial);
  MSChart1_->ridisegna();
  QApplication::restoreOverrideCursor();
  Frame2_->show();
}

void analisiVarianza::grafico_Click(int punto) {
  if (punto > numPuntiGrafico) {
    lblInfo_->setText("Clicca sul grafico per i dati");
    return;
  }
  // Chart points count from 1 and matrix entries from 0. The date comes from the matrix, the value
  // from the chart itself.
  const auto& r = engine::state().matrice[static_cast<size_t>(punto - 1)];
  lblInfo_->setText("In data " + r[1].toString() + "  valore: " +
                    text::formatNumber(MSChart1_->valore(punto), "#,##0.0000"));
}

// ---- per product -----------------------------------------------------------------------------------

void analisiVarianza::SSC_CalcolaVarianzeProd_Click() {
  if (inCorso_) return;
  inCorso(true);
  const int righe = gridprodo_->Rows() - 1;
  gridprodo_->setRedraw(false);
  ProgressBar1_->setMaximum(std::max(1, righe));
  forms::Avanzamento avanzamento({ProgressBar1_});
  for (int r = 1; r <= righe; ++r) {
    const qint64 key = static_cast<qint64>(text::val(gridprodo_->TextMatrix(r, 1)));
    bool errore = false;
    const auto v =
        volatilitaProdotto(key, gridprodo_->TextMatrix(r, 5), dtpDataDA_->date(), dtpDataA_->date(), &errore);
    // An error ends the loop: rows already done keep their new figures and later rows keep what
    // they had. The clean-up after the loop still runs.
    if (errore) break;
    // A product without a result is skipped, and its two cells keep their earlier content.
    if (v) {
      gridprodo_->setTextMatrix(r, cVolatilita, text::formatMoney(v->volatilita));
      gridprodo_->setTextMatrix(r, cVarianza, text::formatMoney(v->varianza));
    }
    DownloadProgress(QString::number(r));
  }
  gridprodo_->setRedraw(true);
  avanzamento.fine();
  inCorso(false);
}

// ---- product card and closing ---------------------------------------------------------------------

void analisiVarianza::gridprodo_DblClick() {
  const int r = gridprodo_->MouseRow();
  // Ignores double clicks on the headings, outside the rows and on the blank placeholder row, none
  // of which has a product key to open.
  if (r < 1 || r >= gridprodo_->Rows() || gridprodo_->TextMatrix(r, 0).isEmpty()) return;
  const forms::Avanzamento avanzamento({fraAttendi_});
  products::mostraScheda(static_cast<qint64>(text::val(gridprodo_->TextMatrix(r, 1))), gridprodo_->TextMatrix(r, 3),
                         false);
}

void analisiVarianza::SSC_Rientra_Click() {
  // Ignored during a computation, which still has controls of this window to write to when it
  // ends.
  if (!inCorso_) forms::unload("analisiVarianza");
}

}  // namespace returns
