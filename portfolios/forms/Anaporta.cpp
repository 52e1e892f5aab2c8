/*
 * Lists the portfolios that hold one product in a grid and charts the product's unit value beside
 * the units held. The inputs are read from the window's own boxes at every recalculation, so they
 * must be written before the window is shown. Showing, a later activation and "Tutti i port." all
 * end in analizzaTuttiPortafogli, which fills the grid first and then the chart, because the chart
 * of all portfolios takes its codes from the grid. A double click redraws the chart alone.
 * codiceScelto_ and titoloScelto_ carry the clicked row to the chart's note and to "Vai a";
 * grafico_ keeps the drawn series for the read-out.
 */
#include "portfolios/forms/Anaporta.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/chart/Chart.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/Elenco.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/TestiRipetuti.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "portfolios/Navigazione.h"
#include "shell/ClsResize.h"
#include "shell/Lookups.h"
#include "shell/State.h"

namespace portfolios {
namespace {

const char* const kTitolo = "Analisi valore unitario / quote disponibili";

// Puts the caption in row 0 and its read-only box in row 1 of the same column, so that the four
// totals line up as one table. The caller keeps the returned pointer to write the figure; the box
// itself belongs to the parent widget.
QLineEdit* casellaTotale(QWidget* parent, QGridLayout* l, int col, const char* pannello, const char* titolo,
                         const char* nome) {
  l->addWidget(forms::make<QLabel>(parent, pannello, titolo), 0, col);
  auto* b = forms::make<QLineEdit>(parent, nome);
  b->setReadOnly(true);
  b->setAlignment(Qt::AlignRight);
  l->addWidget(b, 1, col);
  return b;
}

// Tells a portfolio row from the heading row and from the blank row of an emptied list: "Codice"
// and an empty text are refused, and so is "0".
bool codiceValido(const QString& t) { return text::isNumeric(t) && text::val(t) != 0; }

}  // namespace

Anaporta::Anaporta(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Anaporta");
  setWindowTitle("AnaPorta");
  costruisci();

  // Load.
  if (shell::state().schermoPiccolo == 0) {
    // Made after costruisci(), when the controls exist. With schermoPiccolo other than 0 no
    // resizer is made and the pointer stays null.
    Resizer = std::make_unique<shell::ClsResize>();
    Resizer->setSourceForm(this);
    Resizer->SizeFormToScreen(80, true);
  }
  // The columns must be set before clearprodo(), which blanks row 1 by running over Cols().
  impostaGrigliaPortafogli();
  clearprodo();
}

// Defined here and not in the header, where ClsResize is only declared: unique_ptr needs the
// complete type to delete it.
Anaporta::~Anaporta() = default;

void Anaporta::costruisci() {
  auto* colonna = new QVBoxLayout(this);
  fraDati_ = forms::make<QGroupBox>(this, "fraDati", "Situazione al ");
  auto* dati = new QVBoxLayout(fraDati_);

  auto* testa = new QHBoxLayout;
  prodsel_ = forms::make<QLabel>(fraDati_, "prodsel");
  testa->addWidget(prodsel_, 1);
  // "0" stands for no product until the opener writes the key: mousePressEvent opens no menu while
  // it is there. The "0" of the state filter means every state.
  codprod_ = forms::make<QLineEdit>(fraDati_, "codprod", "0");
  txtCodStato_ = forms::make<QLineEdit>(fraDati_, "txtCodStato", "0");
  dataRif_ = forms::make<QLineEdit>(fraDati_, "dataRif");
  // Read-only stops the typing, not setText: the opener can still write these boxes.
  for (QLineEdit* b : {codprod_, txtCodStato_, dataRif_}) {
    b->setReadOnly(true);
    b->setMaximumWidth(90);
    testa->addWidget(b);
  }
  dati->addLayout(testa);

  auto* Frame1 = forms::make<QGroupBox>(fraDati_, "Frame1");
  auto* f1 = new QVBoxLayout(Frame1);
  griporta_ = forms::make<grid::FlexGrid>(Frame1, "griporta");
  griporta_->setMinimumSize(560, 220);
  f1->addWidget(griporta_);
  auto* suggerimento = forms::make<QLabel>(Frame1, "Label3",
                                           "Per attivare il menu contestuale: evidenziare la riga scelta in griglia "
                                           "col tasto sinistro, poi cliccare con il destro");
  suggerimento->setWordWrap(true);  // on two lines where the frame is narrow: never cut
  f1->addWidget(suggerimento);
  dati->addWidget(Frame1, 1);

  auto* SSFrame1 = forms::make<QGroupBox>(fraDati_, "SSFrame1", "Totali");
  auto* t = new QGridLayout(SSFrame1);
  totporta_ = casellaTotale(SSFrame1, t, 0, "SSPanel2", "Portafogli", "totporta");
  totquote_ = casellaTotale(SSFrame1, t, 1, "SSPanel1", "Quote", "totquote");
  valProdo_ = casellaTotale(SSFrame1, t, 2, "SSPanel4", "Valore Unitario", "valProdo");
  totvalo_ = casellaTotale(SSFrame1, t, 3, "SSPanel3", "Valore", "totvalo");
  dati->addWidget(SSFrame1);

  fraData_ = forms::make<QGroupBox>(fraDati_, "fraData", "Clicca sul grafico per i dati");
  auto* fd = new QHBoxLayout(fraData_);
  fd->addWidget(forms::make<QLabel>(fraData_, "Label1", "Valore unitario:"));
  lblInfoValore_ = forms::make<QLabel>(fraData_, "lblInfoValore", "0,00");
  fd->addWidget(lblInfoValore_);
  fd->addWidget(forms::make<QLabel>(fraData_, "Label2", "Quote disponibili:"));
  lblInfoQuote_ = forms::make<QLabel>(fraData_, "lblInfoQuote", "0,00");
  fd->addWidget(lblInfoQuote_);
  // Room for the widest figure they show: a figure is never cut.
  for (QLabel* l : {lblInfoValore_, lblInfoQuote_})
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance("000.000.000,0000"));
  fd->addStretch();
  dati->addWidget(fraData_);
  colonna->addWidget(fraDati_, 1);

  Frame2_ = forms::make<QWidget>(this, "Frame2");
  auto* f2 = new QVBoxLayout(Frame2_);
  f2->setContentsMargins(0, 0, 0, 0);
  MSChart1_ = forms::make<chart::Chart>(Frame2_, "MSChart1");
  MSChart1_->setMinimumSize(560, 300);
  f2->addWidget(MSChart1_);
  colonna->addWidget(Frame2_, 1);

  auto* piede = new QHBoxLayout;
  auto* tutti = forms::make<QPushButton>(this, "SSC_VediTUTTI", "Tutti i port.");
  tutti->setToolTip("Torna alla finestra precedente");
  auto* rientra = forms::make<QPushButton>(this, "SSC_Rientra", "Rientro");
  rientra->setToolTip("Torna alla finestra precedente");
  for (QPushButton* b : {tutti, rientra}) {
    b->setAutoDefault(false);
    piede->addWidget(b);
  }
  piede->addStretch();
  colonna->addLayout(piede);

  fraAttendi_ = forms::makeWaitBand(this);

  forms::collega(tutti, &QPushButton::clicked, this, &Anaporta::SSC_VediTUTTI_Click);
  // Queued, so that the window is unloaded from the event loop, after the button has finished
  // handling its own click.
  connect(rientra, &QPushButton::clicked, this, &Anaporta::SSC_Rientra_Click, Qt::QueuedConnection);
  forms::collega(griporta_, &grid::FlexGrid::Click, this, &Anaporta::griporta_Click);
  forms::collega(griporta_, &grid::FlexGrid::DblClick, this, &Anaporta::griporta_DblClick);
  connect(MSChart1_, &chart::Chart::Click, this, &Anaporta::MSChart1_Click);
  // The filter sits on the viewport because the mouse presses of a scrolling widget arrive there
  // and not at the grid itself.
  griporta_->viewport()->installEventFilter(this);
}

// The column order is shared with elencaPortafogliProdotto, which writes nine cells by index, and
// with the click handlers, which read the code from column 1 and the title from column 2. A width
// of 1 keeps a column practically out of sight while its text stays readable by the code.
void Anaporta::impostaGrigliaPortafogli() {
  griporta_->setHeadings({{"Nr.", 500},
                          {"Codice", 1},
                          {"Titolo", 4500},
                          {"Oggetto", 1},
                          {"Valuta", 1},
                          {"Data u.v.", 1300},
                          {"Valore", 1400},
                          {"Rendimento", 1},
                          {"Quote", 1200}});
}

// Leaves the heading and one blank row, with the current cell at the start of that row. Listed
// rows carry their number in column 0, so an empty cell there means that the row is already blank.
void Anaporta::clearprodo() {
  griporta_->setRows(2);
  griporta_->setRow(1);
  griporta_->setCol(0);
  if (griporta_->TextMatrix(1, 0).isEmpty()) return;
  for (int c = 0; c < griporta_->Cols(); ++c) griporta_->setTextMatrix(1, c, QString());
}

// ---- activation ------------------------------------------------------------------------------------

bool Anaporta::event(QEvent* e) {
  // A message box of this window gives the activation back when it closes: that return does not
  // list again, or a failing list would show its message again and again.
  if (e->type() == QEvent::WindowDeactivate) {
    // A modal widget active at this moment is what took the activation, so the next WindowActivate
    // is its return. Leaving for another window clears attivatoAlMostra_ as well, and coming back
    // from there lists again.
    versoModale_ = QApplication::activeModalWidget() != nullptr;
    attivatoAlMostra_ = false;
  }
  // The showing lists before the window's first paint, so that the window is painted once with
  // its list and chart laid out; the activation it brings then lists nothing more.
  if (e->type() == QEvent::Show && !e->spontaneous() && !ricalcolando_) {
    // Set before the listing starts, since the activation of the same showing may follow at once.
    // A spontaneous show, such as a restore from the minimised state, comes from the window system
    // and does not enter here.
    attivatoAlMostra_ = true;
    forms::protetto([this] { Form_Activate(); });
  }
  if (e->type() == QEvent::WindowActivate) {
    if (!versoModale_ && !attivatoAlMostra_ && !ricalcolando_ && isVisible()) forms::protetto([this] { Form_Activate(); });
    // Both flags are used up by this one activation: the next one lists again unless a new
    // deactivation or showing sets them.
    versoModale_ = false;
    attivatoAlMostra_ = false;
  }
  return QWidget::event(e);
}

void Anaporta::Form_Activate() {
  // A message box opened during the listing runs its own event loop, which can deliver another
  // activation before the first run has ended; that one stops here.
  if (ricalcolando_) return;
  ricalcolando_ = true;
  // The destructor clears the flag on every way out, an exception from the database included. Left
  // set, it would block all later listings of this window.
  struct Fine {
    Anaporta* a;
    ~Fine() { a->ricalcolando_ = false; }
  } fine{this};
  // The wait band shows once the list and the chart take long to compute: a list of a few
  // milliseconds leaves it unshown, and a window shown for the first time is painted once, with
  // its list and chart, not first with the band over an empty list.
  {
    const forms::Avanzamento avanzamento({fraAttendi_});
    analizzaTuttiPortafogli();
  }
  update();  // the list and the chart painted once, as the window's events go on
}

QDate Anaporta::riferimento() const { return text::parseDate(dataRif_->text()); }

// The unit value as the opener wrote it ("12,3456"); a text that is no number counts 0.
double Anaporta::valoreUnitario() const {
  bool ok = false;
  const double v = text::parseNumber(valProdo_->text(), &ok);
  return ok ? v : 0;
}

// Sets the read-out back first, so that the figures of a point of the previous chart do not stand
// beside the new one. An unreadable reference date stops the run before any search, with the list
// emptied. A list that returns false leaves the chart undrawn.
void Anaporta::analizzaTuttiPortafogli() {
  fraData_->setTitle("Clicca sul grafico per i dati");
  lblInfoQuote_->setText("0,0000");
  lblInfoValore_->setText("0,0000");
  if (!riferimento().isValid()) {
    clearprodo();
    ui::msgBox("Data di riferimento non valida: " + dataRif_->text(), ui::vbExclamation);
    return;
  }
  engine::MovimentiLetti movimenti;
  if (!elencaPortafogliProdotto(&movimenti)) return;
  if (!disegna(0, "Tutti i portafogli", &movimenti)) {
    fraAttendi_->hide();
    update();
  }
}

// Fills the grid and the totals, and returns whether a chart should follow. NessunMovimento ends
// with false. MancaPortafoglio keeps the rows gathered so far and their total value, skips the
// count and the units, and still returns true. An empty list without either outcome shows zero
// portfolios, gives its message and returns true too.
bool Anaporta::elencaPortafogliProdotto(engine::MovimentiLetti* movimenti) {
  clearprodo();
  ElencoDetentori e = elencaDetentori(static_cast<qint64>(text::val(codprod_->text())), riferimento(),
                                            static_cast<int>(text::val(txtCodStato_->text())), valoreUnitario());
  if (e.esito == ElencoDetentori::NessunMovimento) {
    ui::msgBox("Non ci sono portafogli per il prodotto indicato");
    return false;
  }
  *movimenti = std::move(e.movimenti);
  int n = 0;
  double valore = 0;
  // The rows' texts written in place, those rows repeat (dates, figures) made once, and the
  // figures' numbers beside them for a sort.
  grid::Elenco elenco;
  elenco.righe.reserve(e.righe.size());
  // Both references point into elenco, so they must not be used after elenco is moved into
  // fillWithNumbers.
  std::vector<double>& valori = elenco.numeriDi(6);
  std::vector<double>& quote = elenco.numeriDi(8);
  valori.reserve(e.righe.size());
  quote.reserve(e.righe.size());
  // The typed pointers choose the two-argument overloads of formatMoney and formatUnits; the bare
  // names would be ambiguous here, since the one-argument forms exist too.
  QString (*const scriviImporto)(double, double&) = &text::formatMoney;
  QString (*const scriviQuote)(double, double&) = &text::formatUnits;
  text::TestiRipetuti importi(scriviImporto), unita(scriviQuote);
  QHash<qint64, QString> giorni;
  for (const Detentore& d : e.righe) {
    ++n;
    // The Julian day number is the key: holders with the same operation date share one formatted
    // text.
    auto g = giorni.constFind(d.datope.toJulianDay());
    if (g == giorni.constEnd()) g = giorni.insert(d.datope.toJulianDay(), text::toDisplay(d.datope));
    // Nine empty texts, one per grid column. Columns 4 and 7 are not written below and stay empty.
    QStringList& c = elenco.righe.emplace_back(9);
    QString* t = c.data();
    t[0] = grid::testoNumero(n);
    t[1] = QString::number(d.codPort);
    t[2] = d.titolo;
    t[3] = d.oggetto;
    t[5] = *g;
    // emplace_back() appends a zero and hands its reference to the formatter, so entry i of the
    // numbers belongs to row i of the texts. Adding a row without its number would shift the two
    // against each other.
    t[6] = importi(d.valore, valori.emplace_back());
    t[8] = unita(d.quote, quote.emplace_back());
    valore += d.valore;
  }
  if (n > 0) {
    griporta_->fillWithNumbers(std::move(elenco));
    griporta_->setRow(1);  // the first row stays the current one, as the emptied grid had it
    totvalo_->setText(text::formatMoney(valore));
  }
  if (e.esito == ElencoDetentori::MancaPortafoglio) {
    ui::msgBox("Manca descrizione portafogli " + QString::number(e.codMancante));
    return true;
  }
  totporta_->setText(QString::number(n));
  totquote_->setText(text::formatUnits(e.totQuote));
  // Heading plus n rows, but never less than the heading and one blank row: 5 holders give 6 rows,
  // none gives 2.
  griporta_->setRows(std::max(2, n + 1));
  if (n == 0) ui::msgBox(prodsel_->text() + " non collegato a nessun Portafogli!", ui::vbCritical);
  return true;
}

// ---- the chart --------------------------------------------------------------------------------------------

bool Anaporta::disegna(qint64 codPort, const QString& nota, const engine::MovimentiLetti* movimenti) {
  // Filled only for the chart of all portfolios (codPort 0), with the codes now in column 1 of the
  // grid; for a single portfolio it goes on empty.
  QStringList elencati;
  if (codPort == 0)
    for (int r = 1; r < griporta_->Rows(); ++r) elencati << griporta_->TextMatrix(r, 1);
  const std::optional<GraficoDetenzione> g =
      serieDetenzione(static_cast<qint64>(text::val(codprod_->text())), riferimento(), codPort, elencati, movimenti);
  // Without a series grafico_ is left alone, so the read-out keeps matching the chart still on
  // screen.
  if (!g) return false;
  grafico_ = *g;
  VediDatiChart(kTitolo, nota);
  return true;
}

// Draws what grafico_ holds, so it must be assigned first. Series 1, blue, is the unit value and
// series 2, red, the units; both are scaled to share one axis that ends at 100, which is why a
// click reads its figures through letturaPunto and not from the plotted heights.
void Anaporta::VediDatiChart(const QString& titolo, const QString& nota) {
  // The chart is not drawn while it is filled; its frame keeps its place in the window (hidden
  // and shown again, it would lay the window and the chart out twice).
  Frame2_->setUpdatesEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::vector<chart::Riga> dati;
  dati.reserve(static_cast<size_t>(grafico_.punti()));
  for (int i = 0; i < grafico_.punti(); ++i)
    dati.push_back({grafico_.date[i], {grafico_.valoriScalati[static_cast<size_t>(i)], grafico_.quoteScalate[static_cast<size_t>(i)]}});
  MSChart1_->setTipo(chart::Chart::Linea2D);
  MSChart1_->setDati(dati);
  MSChart1_->setTitolo(titolo);
  MSChart1_->setNota(nota);
  MSChart1_->setLegendaVisibile(false);
  MSChart1_->setScalaValori(false, grafico_.minimo, 100);
  MSChart1_->setPennaSerie(1, QColor(0, 0, 255), 15);
  MSChart1_->setPennaSerie(2, QColor(255, 0, 0), 15);
  MSChart1_->setFontEtichette(QFont("Arial", 10));
  MSChart1_->ridisegna();
  // Override cursors are stacked: each one set needs exactly one restore, or the wait cursor stays
  // on the whole application.
  QApplication::restoreOverrideCursor();
  Frame2_->setUpdatesEnabled(true);
}

void Anaporta::MSChart1_Click(const chart::Parte& parte) {
  // Clicks on other parts of the chart carry no point to read and leave the figures as they are.
  if (parte.tipo != chart::Parte::Punto) return;
  const LetturaPunto l = letturaPunto(grafico_, parte.punto);
  if (l.cornice) fraData_->setTitle(*l.cornice);
  lblInfoValore_->setText(l.valore);
  lblInfoQuote_->setText(l.quote);
}

// ---- the list's clicks ----------------------------------------------------------------------------------

void Anaporta::SSC_VediTUTTI_Click() { analizzaTuttiPortafogli(); }

void Anaporta::SSC_Rientra_Click() { forms::unload("Anaporta"); }

// Works on the row under the mouse, which need not be the current one. The code is stored before
// it is tested, so a click on the heading or on a blank row leaves nothing selected and a right
// click then opens no menu. Only a valid code goes on to the shell state, together with its title
// and opening date.
void Anaporta::griporta_Click() {
  const int r = griporta_->MouseRow();
  if (r < 0 || r >= griporta_->Rows()) return;
  griporta_->setRow(r);
  griporta_->setCol(1);
  codiceScelto_ = griporta_->TextMatrix(r, 1);
  if (!codiceValido(codiceScelto_)) return;
  titoloScelto_ = griporta_->TextMatrix(r, 2);
  shell::ShellState& s = shell::state();
  s.codPortScelto = codiceScelto_;
  s.titoloPortScelto = titoloScelto_;
  s.valoreRitorno = shell::dataAperturaPortafoglio(static_cast<qint64>(text::val(codiceScelto_)));
}

void Anaporta::griporta_DblClick() {
  const int r = griporta_->MouseRow();
  if (r < 0 || r >= griporta_->Rows()) return;
  codiceScelto_ = griporta_->TextMatrix(r, 1);
  if (!codiceValido(codiceScelto_)) return;
  forms::Avanzamento avanzamento({fraAttendi_});
  // Run before the drawing because it sets titoloScelto_, which the chart's note uses.
  griporta_Click();
  // No movements are passed here: those read for the list are not kept after
  // analizzaTuttiPortafogli ends.
  if (disegna(static_cast<qint64>(text::val(codiceScelto_)), "Per il portafoglio: " + titoloScelto_)) {
    lblInfoValore_->setText("0,00");
    lblInfoQuote_->setText("0,00");
  }
  avanzamento.fine();
  update();
}

void Anaporta::apriVaiA() { portfolios::mostraVaiA("6", codiceScelto_); }

// Needs two codes: one in the current row, or the press is ignored without a word, and one chosen
// by a click. After a first listing row 1 is current but codiceScelto_ is still empty, so a right
// click gives "Portafoglio non selezionato!".
void Anaporta::griporta_MouseDown(int button) {
  if (!codiceValido(griporta_->TextMatrix(griporta_->Row(), 1))) return;
  if (button != Qt::RightButton) return;
  shell::ShellState& s = shell::state();
  s.codProdScelto = codprod_->text();
  if (codiceValido(codiceScelto_)) {
    s.descrProdScelto = descrizioneDaProdsel(prodsel_->text());
    apriVaiA();
  } else {
    ui::msgBox("Portafoglio non selezionato!", ui::vbExclamation);
  }
}

// Serves right clicks outside the grid, for the portfolio chosen last. Here a missing choice gives
// no message.
void Anaporta::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton && codprod_->text() != "0" && codiceValido(codiceScelto_)) apriVaiA();
  QWidget::mousePressEvent(e);
}

bool Anaporta::eventFilter(QObject* watched, QEvent* e) {
  if (watched == griporta_->viewport() && e->type() == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(e);
    if (m->button() == Qt::RightButton) {
      // This call comes straight from Qt's event dispatch, through which no exception may pass, so
      // it is wrapped as in event().
      forms::protetto([&] { griporta_MouseDown(m->button()); });
      // Consumed: the press neither reaches the grid nor climbs to mousePressEvent, which would
      // open "Vai a" a second time.
      return true;
    }
  }
  return QWidget::eventFilter(watched, e);
}

}  // namespace portfolios
