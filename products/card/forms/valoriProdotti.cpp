/*
 * Runs the product window: a grid of dated values, a chart of them, the percentage change between
 * two marked rows, and dividends or bond data at the side. cercaValori loads a product and puts
 * its key in a hidden box, from which chiave() serves the later steps. Activation then picks the
 * side panel and fills the change, category and volatility figures for that key. The search button
 * lists again for the same key and redraws the chart. The grid is also working data: changes and
 * chart are computed from its cell texts, so a listing has to come before either of them.
 */
#include "products/card/forms/valoriProdotti.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/Errore.h"
#include "engine/State.h"
#include "platform/chart/Chart.h"
#include "platform/db/Db.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/process/Process.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "products/card/Quotazione.h"
#include "products/card/Variazioni.h"
#include "products/card/forms/PannelloObbligazione.h"
#include "products/values/Correzioni.h"
#include "shell/ClsResize.h"
#include "shell/Finestre.h"
#include "shell/Lookups.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace products {
namespace {

const QColor kVerdeScuro(0, 64, 0);
const QColor kRosso(255, 0, 0);
// Four decimals for listed values and exchange rates. The changes are worked out from these texts,
// so shortening this format would also alter the computed percentages.
const QString kValore = "#,##0.0000";
const QString kImporto = "#,##0.00";

// Grid column positions. elencaRighe appends its cells by position in this same order, so
// reordering the enum means reordering those appends, the width table and the plain loops over
// seven columns.
enum ColonnaValori { kNr = 0, kData = 1, kValuta = 2, kEuro = 3, kCambio = 4, kVuota = 5, kSel = 6 };

QString dataBreve(const QDate& d) { return text::toDisplayShort(d); }

// A label coloured by the sign of its figure, or blank without one.
void mostraFigura(QLabel* l, const std::optional<double>& v) {
  // A missing figure leaves the label blank, which keeps it apart from a real zero, shown as a
  // formatted number in green.
  if (!v) {
    l->clear();
    return;
  }
  forms::setTextColour(l, *v < 0 ? kRosso : kVerdeScuro);
  l->setText(text::formatNumber(*v, kImporto));
}

QLabel* didascalia(QWidget* padre, const char* testo) { return new QLabel(QString::fromUtf8(testo), padre); }

QPushButton* bottone(QWidget* padre, const char* nome, const char* testo) {
  auto* b = forms::make<QPushButton>(padre, nome, QString::fromUtf8(testo));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// What the Sel column holds at one moment. The first mark from the top fills the "nuova/nuovo"
// pair and the second the "vecchia/vecchio" pair; further marks raise conta but their data is not
// kept, so the two pairs are complete only when conta is at least 2.
struct valoriProdotti::Marcature {
  int conta = 0;  // rows marked
  int righe = 0;  // data rows of the grid
  QString dataNuova, dataVecchia;
  double nuovo = 0, vecchio = 0;
};

valoriProdotti::valoriProdotti(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("valoriProdotti");
  setWindowTitle("Valori prodotto");
  auto* colonna = new QVBoxLayout(this);
  fraDati_ = forms::make<QGroupBox>(this, "fraDati");
  auto* dati = new QVBoxLayout(fraDati_);
  dati->addWidget(creaIntestazione());
  dati->addWidget(creaRicerca());
  auto* centro = new QHBoxLayout;
  auto* sinistra = new QVBoxLayout;
  sinistra->addWidget(creaValori(), 1);
  sinistra->addWidget(creaVariazioni());
  centro->addLayout(sinistra, 2);
  auto* destra = new QVBoxLayout;
  destra->addWidget(creaDividendi());
  // The key is read at each call, so the panel follows whatever product is loaded. The box that
  // chiave() reads is created further down, so the panel must not call this function from its own
  // constructor.
  pannello_ = new PannelloObbligazione(this, [this] { return chiave(); });
  destra->addWidget(pannello_->fraInfoTLXMOT());
  pannello_->fraInfoTLXMOT()->hide();  // shown for a bond by the activation
  centro->addLayout(destra, 3);
  dati->addLayout(centro, 1);
  colonna->addWidget(fraDati_, 3);
  colonna->addWidget(creaGrafico(), 2);

  // Hidden boxes that hold the loaded product's key, ISIN and title. They are never laid out; the
  // rest of the class uses them as its store for these values.
  txtCodProd_ = forms::make<QLineEdit>(this, "txtCodProd");
  txtIsin_ = forms::make<QLineEdit>(this, "txtIsin");
  txtTitolo_ = forms::make<QLineEdit>(this, "txtTitolo");
  for (QLineEdit* e : {txtCodProd_, txtIsin_, txtTitolo_}) {
    e->setReadOnly(true);
    e->hide();
  }
  fraAttendi_ = forms::makeWaitBand(this);

  // Load.
  resize(1250, 960);
  // The resizer exists only when the small-screen flag is 0; otherwise the pointer stays null,
  // which the reset at closing accepts.
  if (shell::state().schermoPiccolo == 0) {
    Resizer = std::make_unique<shell::ClsResize>();
    Resizer->setSourceForm(this);
    Resizer->SizeFormToScreen(100, true);
  }
  valutaEstera_ = false;
  lblInfo_->setText("Clicca sul grafico per i dati");
  // The dates must be set before the list title further down, because in date mode
  // didascaliaElenco reads both boxes.
  const Intervallo iniziale = intervalloIniziale(shell::oggi());
  dtpDataDA_->setDate(iniziale.dal);
  dtpDataA_->setDate(iniziale.al);
  txtNumValori_->setText("50");
  impostaGrigliaValori();
  azzeraGrigliaValori();
  impostaGrigliaDividendi();
  azzeraGrigliaDividendi();
  // The order of the entries is a rule: index 0 means search by number and index 1 by dates, and
  // perNumero and cbScelta_Click test these positions.
  cbScelta_->addItems({"Per numero di ultimi valori", "Per intervallo di date"});
  // Connected before the index moves to 1, so that this change runs cbScelta_Click and hides the
  // number box. With the two lines swapped, both search frames would stay visible until the user's
  // first choice.
  connect(cbScelta_, &QComboBox::currentIndexChanged, this, &valoriProdotti::cbScelta_Click);
  cbScelta_->setCurrentIndex(1);
  fraValori_->setTitle(didascaliaElenco());
  for (QLabel* l : lblVar_) forms::setTextColour(l, kVerdeScuro);
  SSC_SchedaProdotto_->hide();
  txtTitolo_->clear();

  // The first activation may come before any product is loaded; Form_Activate then finds key 0 and
  // returns.
  forms::onActivated(this, [this] { Form_Activate(); });
  forms::exitThrough(this, [this] { SSC_Chiudi_Click(); });
}

// Defined here rather than inline because destroying the resizer's unique_ptr needs the complete
// ClsResize type, which this file includes.
valoriProdotti::~valoriProdotti() = default;

QWidget* valoriProdotti::creaIntestazione() {
  auto* w = new QWidget(fraDati_);
  auto* g = new QGridLayout(w);
  g->setContentsMargins(0, 0, 0, 0);
  lblDatiProdotto_ = forms::make<QLabel>(w, "lblDatiProdotto");
  QFont f = lblDatiProdotto_->font();
  f.setBold(true);
  lblDatiProdotto_->setFont(f);
  g->addWidget(lblDatiProdotto_, 0, 0, 1, 8);
  auto* riduci = bottone(w, "Command2", "-");
  riduci->setMaximumWidth(28);
  connect(riduci, &QPushButton::clicked, this, &valoriProdotti::Command2_Click);
  g->addWidget(riduci, 0, 8);
  lbSnPDescr_ = forms::make<QLabel>(w, "lbSnPDescr", "S&&P");
  lbSnP_ = forms::make<QLabel>(w, "lbSnP");
  g->addWidget(lbSnPDescr_, 1, 0);
  g->addWidget(lbSnP_, 1, 1);
  g->addWidget(forms::make<QLabel>(w, "lbLottoMinimoDescr", "Lotto Minimo"), 1, 2);
  lbLottoMinimo_ = forms::make<QLabel>(w, "lbLottoMinimo");
  g->addWidget(lbLottoMinimo_, 1, 3);
  g->addWidget(forms::make<QLabel>(w, "Label30", "TER"), 1, 4);
  lbTER_ = forms::make<QLabel>(w, "lbTER");
  g->addWidget(lbTER_, 1, 5);
  lbRiepilogo_ = forms::make<QLabel>(w, "lbRiepilogo", "Volat. ann. 00/00/00 - 00/00/00");
  g->addWidget(lbRiepilogo_, 1, 6, 1, 3);
  g->setColumnStretch(7, 1);
  return w;
}

QGroupBox* valoriProdotti::creaRicerca() {
  fraInfo_ = forms::make<QGroupBox>(fraDati_, "fraInfo", "Ricerca per numero di valori");
  auto* r = new QHBoxLayout(fraInfo_);
  cbScelta_ = forms::make<QComboBox>(fraInfo_, "cbScelta");
  forms::chooseOnly(cbScelta_);
  r->addWidget(cbScelta_);
  fraNumero_ = forms::make<QFrame>(fraInfo_, "fraNumero");
  auto* n = new QHBoxLayout(fraNumero_);
  n->setContentsMargins(0, 0, 0, 0);
  n->addWidget(didascalia(fraNumero_, "Nr."));
  txtNumValori_ = forms::make<QLineEdit>(fraNumero_, "txtNumValori");
  txtNumValori_->setMaximumWidth(60);
  // The check runs when the user leaves the box, so a half-typed number is not corrected while
  // typing.
  forms::whenLeft(txtNumValori_, [this] { txtNumValori_Validate(); });
  n->addWidget(txtNumValori_);
  r->addWidget(fraNumero_);
  fraDate_ = forms::make<QFrame>(fraInfo_, "fraDate");
  auto* d = new QHBoxLayout(fraDate_);
  d->setContentsMargins(0, 0, 0, 0);
  // Adds a caption and its date box to the row and returns the box; the capture by reference is
  // fine because the lambda is used only inside this method.
  const auto data = [&](const char* etichetta, const char* nome) {
    d->addWidget(didascalia(fraDate_, etichetta));
    auto* e = forms::makeDateBox(fraDate_, nome);
    d->addWidget(e);
    return e;
  };
  dtpDataDA_ = data("Dal", "dtpDataDA");
  dtpDataA_ = data("Al", "dtpDataA");
  r->addWidget(fraDate_);
  // Each entry gives object name, caption and handler. The loop below picks out two buttons by
  // object name, so renaming an entry here also means changing those comparisons.
  const std::tuple<const char*, const char*, void (valoriProdotti::*)()> comandi[] = {
      {"SSC_AvviaRic", "Avvia", &valoriProdotti::SSC_AvviaRic_Click},
      {"SSC_CopiaISIN", "Cop. ISIN", &valoriProdotti::SSC_CopiaISIN_Click},
      {"SSC_AggiornaProd", "Agg. Quot.", &valoriProdotti::SSC_AggiornaProd_Click},
      {"SSC_Quotazioni", "Quot. WEB", &valoriProdotti::SSC_Quotazioni_Click},
      {"SSC_SchedaProdotto", "Sch. Prod.", &valoriProdotti::SSC_SchedaProdotto_Click},
      {"SSC_Chiudi", "Rientra", &valoriProdotti::SSC_Chiudi_Click}};
  for (const auto& [nome, testo, azione] : comandi) {
    auto* b = bottone(fraInfo_, nome, testo);
    connect(b, &QPushButton::clicked, this, azione);
    r->addWidget(b);
    // This button is kept in a member because activation shows it for fixed-income products and
    // hides it for the others.
    if (QString(nome) == "SSC_SchedaProdotto") SSC_SchedaProdotto_ = b;
    if (QString(nome) == "SSC_Chiudi") b->setToolTip("Chiude la griglia degli ultimi valori");
  }
  r->addStretch();
  return fraInfo_;
}

QWidget* valoriProdotti::creaValori() {
  fraValori_ = forms::make<QGroupBox>(fraDati_, "fraValori");
  auto* v = new QVBoxLayout(fraValori_);
  flxValori_ = forms::make<grid::FlexGrid>(fraValori_, "flxValori");
  connect(flxValori_, &grid::FlexGrid::Click, this, &valoriProdotti::flxValori_Click);
  v->addWidget(flxValori_, 1);
  auto* frame2a = forms::make<QFrame>(fraValori_, "Frame2a");
  auto* g = new QGridLayout(frame2a);
  g->setContentsMargins(0, 0, 0, 0);
  lblDescrizione_ = forms::make<QLabel>(frame2a, "lblDescrizione", "Variazione %");
  txtVariazione_ = forms::make<QLineEdit>(frame2a, "txtVariazione");
  auto* elabora = bottone(frame2a, "SSC_Variazione", "Elabora");
  connect(elabora, &QPushButton::clicked, this, &valoriProdotti::SSC_Variazione_Click);
  lblVariazAutomatica_ = forms::make<QLabel>(frame2a, "lblVariazAutomatica", "Variazione % in Euro");
  txtVariazione10_ = forms::make<QLineEdit>(frame2a, "txtVariazione10");
  for (QLineEdit* e : {txtVariazione_, txtVariazione10_}) {
    e->setReadOnly(true);  // typing is refused
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(90);
  }
  lblDescrizione_->setWordWrap(true);  // the bond panel beside leaves this column narrow
  lblVariazAutomatica_->setWordWrap(true);
  g->addWidget(lblDescrizione_, 0, 0);
  g->addWidget(txtVariazione_, 0, 1);
  g->addWidget(elabora, 0, 2);
  g->addWidget(lblVariazAutomatica_, 1, 0);
  g->addWidget(txtVariazione10_, 1, 1);
  g->setColumnStretch(0, 1);
  v->addWidget(frame2a);
  return fraValori_;
}

QWidget* valoriProdotti::creaVariazioni() {
  auto* w = new QWidget(fraDati_);
  auto* h = new QHBoxLayout(w);
  h->setContentsMargins(0, 0, 0, 0);
  // The two arrays run in parallel, and their index is also the one used to read the five change
  // figures. Reordering one without the other, or without the source of the figures, would put
  // numbers under the wrong caption.
  const char* didascalie[] = {"Mese", "Trim.", "Sem.", "Anno", "2 Anni"};
  const char* nomi[] = {"VarMese", "VarTrim", "VarSem", "VarAnno", "Var18Mesi"};
  // Builds one frame of five figures and stores the labels through `etichette`, which must point
  // to an array of at least five. The object name is prefix plus name: "lblM" and "VarMese" give
  // "lblMVarMese".
  const auto cornice = [&](const char* nome, const char* titolo, const char* prefisso, QLabel** etichette) {
    auto* f = forms::make<QGroupBox>(w, nome, titolo);
    auto* g = new QGridLayout(f);
    g->setHorizontalSpacing(4);  // narrow enough for the bond panel beside on a 1280-pixel screen
    for (int i = 0; i < 5; ++i) {
      etichette[i] = forms::make<QLabel>(f, QString(prefisso) + nomi[i]);
      etichette[i]->setMinimumWidth(40);
      etichette[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // Two caption and figure pairs per row: for i = 3 the caption goes to row 1, column 2, and
      // the figure to row 1, column 3; the fifth pair stands alone in row 2.
      g->addWidget(didascalia(f, didascalie[i]), i / 2, (i % 2) * 2);
      g->addWidget(etichette[i], i / 2, (i % 2) * 2 + 1);
    }
    h->addWidget(f);
  };
  cornice("Frame4", "Variazioni", "lbl", lblVar_);
  cornice("Frame5", "Medie Variazioni per Categoria", "lblM", lblMVar_);
  return w;
}

QGroupBox* valoriProdotti::creaDividendi() {
  fraDividendi_ = forms::make<QGroupBox>(fraDati_, "fraDividendi", "Nessun Dato aggiuntivo per il prodotto selezionato");
  auto* v = new QVBoxLayout(fraDividendi_);
  flxDividendi_ = forms::make<grid::FlexGrid>(fraDividendi_, "flxDividendi");
  v->addWidget(flxDividendi_);
  return fraDividendi_;
}

QWidget* valoriProdotti::creaGrafico() {
  Frame2_ = forms::make<QGroupBox>(this, "Frame2");
  auto* v = new QVBoxLayout(Frame2_);
  MSChart1_ = forms::make<chart::Chart>(Frame2_, "MSChart1");
  MSChart1_->setMinimumHeight(220);
  connect(MSChart1_, &chart::Chart::Click, this, &valoriProdotti::MSChart1_Click);
  v->addWidget(MSChart1_, 1);
  lblInfo_ = forms::make<QLabel>(Frame2_, "lblInfo");
  v->addWidget(lblInfo_);
  return Frame2_;
}

// ---- grids ------------------------------------------------------------------------------------------

void valoriProdotti::impostaGrigliaValori() {
  flxValori_->setFixedCols(0);
  flxValori_->setCols(7);
  // The currency and exchange-rate headings are missing here because they depend on the product;
  // elencaRighe writes them.
  const std::pair<int, const char*> titoli[] = {{kNr, "Nr."}, {kData, "Data"}, {kEuro, "EUR"}, {kVuota, "campovuoto"},
                                                {kSel, "Sel"}};
  for (const auto& [c, t] : titoli) flxValori_->setTextMatrix(0, c, t);
  // A width of 1 is how this grid collapses a column without removing it, so column numbers stay
  // the same. The blank column is collapsed for good, others by elencaRighe and cercaValori.
  const int larghezze[] = {450, 1300, 1400, 1400, 800, 1, 400};
  for (int c = 0; c < 7; ++c) flxValori_->setColWidth(c, larghezze[c]);
}

// Shrinks the grid to the heading and one data row, then blanks that row. A filled number cell is
// taken as the sign that the row was written, since each listed row starts with its number.
void valoriProdotti::azzeraGrigliaValori() {
  flxValori_->setRows(2);
  if (!flxValori_->TextMatrix(1, kNr).isEmpty())
    for (int c = 0; c < 7; ++c) flxValori_->setTextMatrix(1, c, QString());
}

void valoriProdotti::impostaGrigliaDividendi() {
  flxDividendi_->setFixedCols(0);
  flxDividendi_->setCols(6);
  const char* titoli[] = {"Nr.", "Data Pag.", "Dividendo", "Data Valore", "Valore", "Div/Val %"};
  const int larghezze[] = {350, 1300, 1500, 1300, 800, 800};
  for (int c = 0; c < 6; ++c) {
    flxDividendi_->setTextMatrix(0, c, titoli[c]);
    flxDividendi_->setColWidth(c, larghezze[c]);
  }
}

// Same scheme as the value grid: one blank data row remains under the heading, and the number cell
// tells whether there is anything to wipe.
void valoriProdotti::azzeraGrigliaDividendi() {
  flxDividendi_->setRows(2);
  if (!flxDividendi_->TextMatrix(1, 0).isEmpty())
    for (int c = 0; c < 6; ++c) flxDividendi_->setTextMatrix(1, c, QString());
}

// ---- loading and listing --------------------------------------------------------------------------

qint64 valoriProdotti::chiave() const { return static_cast<qint64>(text::val(txtCodProd_->text())); }
bool valoriProdotti::perNumero() const { return cbScelta_->currentIndex() == 0; }
int valoriProdotti::numeroValori() const { return static_cast<int>(text::val(txtNumValori_->text())); }

QString valoriProdotti::didascaliaElenco() const {
  if (perNumero()) return "Elenco valori fino alla data " + text::toDisplay(shell::oggi());
  return "Elenco valori da: " + text::toDisplay(dtpDataDA_->date()) + " a: " + text::toDisplay(dtpDataA_->date());
}

// Writes the rows in one of three shapes. Without a currency each row has number and date; for a
// euro product it has the value as well; for a foreign currency it also has the euro value and the
// rate. With "USD" the headings become "USD", "EUR" and "USD/EUR". An empty list leaves grid and
// headings as they are.
void valoriProdotti::elencaRighe(const std::vector<RigaValore>& righe) {
  if (righe.empty()) return;
  const bool senzaValuta = valutaCorrente_.isEmpty();
  const bool estera = !senzaValuta && products::valutaEstera(valutaCorrente_);
  // Restored each time because cercaValori collapses this column when a product has no values.
  flxValori_->setColWidth(kValuta, 1400);
  if (!senzaValuta) {
    // Kept for generaGrafico, which uses it to choose the column to plot.
    valutaEstera_ = estera;
    flxValori_->setTextMatrix(0, kValuta, estera ? valutaCorrente_ : QString("EUR"));
    if (estera) {
      flxValori_->setTextMatrix(0, kCambio, valutaCorrente_ + "/EUR");
      // Both widths are set again because a euro product listed earlier may have collapsed these
      // columns.
      flxValori_->setColWidth(kEuro, 1400);
      flxValori_->setColWidth(kCambio, 800);
    } else {
      flxValori_->setColWidth(kEuro, 1);
      flxValori_->setColWidth(kCambio, 1);
    }
  }
  std::vector<QStringList> testi;
  testi.reserve(righe.size());
  for (size_t i = 0; i < righe.size(); ++i) {
    const RigaValore& v = righe[i];
    // Cells go in from the left in enum order; a row that stops early leaves the later columns
    // without text. Numbering starts at 1, so the number shown equals the grid row.
    QStringList riga{QString::number(i + 1), dataBreve(v.data)};
    if (!senzaValuta) riga << text::formatNumber(v.valore, kValore);
    if (estera) riga << text::formatNumber(v.euro, kValore) << text::formatNumber(v.cambio, kValore);
    testi.push_back(std::move(riga));
  }
  flxValori_->fill(std::move(testi));
  if (estera)
    for (int r = 1; r <= static_cast<int>(righe.size()); ++r) flxValori_->setCellForeColor(r, kCambio, kVerdeScuro);
}

// Loads a product into the window and returns true only when at least one row was listed. The
// special key codProdPCT is turned away before anything changes, so the product shown before
// stays. After a later failure the new key is already in place and the grid is empty.
bool valoriProdotti::cercaValori(qint64 key, const QString& descrizione) {
  if (key == engine::codProdPCT) return false;
  azzeraGrigliaValori();
  righe_.clear();
  txtTitolo_->clear();
  // Set before the panel is reset below, so that anything asking chiave() from there on gets the
  // new product.
  txtCodProd_->setText(QString::number(key));
  // Loading the same product again skips this block, so what the side panels and change labels
  // hold survives a plain reload.
  if (key != chiaveCaricata_) {
    // Another product: nothing of the one shown before stays in the panels.
    chiaveCaricata_ = key;
    pannello_->statoIniziale();
    azzeraGrigliaDividendi();
    fraDividendi_->setTitle("Nessun Dato aggiuntivo per il prodotto selezionato");
    for (QLabel* l : lblVar_) l->clear();
    for (QLabel* l : lblMVar_) l->clear();
  }
  Intestazione h;
  try {
    h = intestazioneProdotto(key, descrizione);
  } catch (const db::Error& e) {
    ui::msgBox(QString::number(e.number()) + " " + e.description(), ui::vbExclamation);
    return false;
  }
  valutaCorrente_ = h.valuta;
  txtIsin_->setText(h.isin);
  setWindowTitle(h.didascalia);
  lblDatiProdotto_->setText(h.didascalia);
  lbSnPDescr_->setVisible(!h.rating.isEmpty());
  lbSnP_->setVisible(!h.rating.isEmpty());
  lbSnP_->setText(h.rating);
  lbLottoMinimo_->setText(text::formatNumber(static_cast<double>(h.lottoMinimo), "#,##0"));
  txtTitolo_->setText(h.titolo);

  const Ricerca ricerca = cercaValoriProdotto(key, dtpDataDA_->date(), dtpDataA_->date());
  // Message and outcome are tested separately: a search may report a text and still count as
  // succeeded, in which case the listing goes on.
  if (!ricerca.errore.isEmpty()) ui::msgBox(ricerca.errore, ui::vbExclamation);
  if (!ricerca.riuscita) return false;
  if (ricerca.valori.empty()) {
    flxValori_->setColWidth(kValuta, 1);
    flxValori_->setColWidth(kCambio, 1);
    return false;
  }
  // Redraw is off while rows, widths and marks are written. No return may be added between here
  // and the line that switches it on again, or the grid would stay frozen.
  flxValori_->setRedraw(false);
  // Both search modes fetch by the date interval; the number of values comes in only here, as a
  // limit, and -1 stands for no count when searching by dates.
  righe_ = righeDaElencare(ricerca.valori, valutaCorrente_, perNumero() ? numeroValori() : -1, true);
  elencaRighe(righe_);
  // Marks the two ends of the list for Variazione10: with 50 rows, rows 1 and 50. A list of one
  // row gets no mark, because a change needs two values.
  if (righe_.size() >= 2) {
    flxValori_->setTextMatrix(1, kSel, "X");
    flxValori_->setTextMatrix(static_cast<int>(righe_.size()), kSel, "X");
  }
  flxValori_->setRedraw(true);
  return !righe_.empty();
}

// Lists the loaded product again with the current search settings. Unlike cercaValori it leaves
// heading, panels and key alone and marks no rows, so the user starts with an empty selection.
// Without a product it stops at the cleared grid.
void valoriProdotti::elencaValori() {
  azzeraGrigliaValori();
  righe_.clear();
  const qint64 key = chiave();
  if (key == 0) return;
  valutaCorrente_ = shell::valutaProdotto(key);
  fraValori_->setTitle(didascaliaElenco());
  const Ricerca ricerca = cercaValoriProdotto(key, dtpDataDA_->date(), dtpDataA_->date());
  if (!ricerca.errore.isEmpty()) ui::msgBox(ricerca.errore, ui::vbExclamation);
  if (ricerca.valori.empty()) {
    ui::msgBox(perNumero() ? "Non esistono valori per il prodotto!"
                           : "Non esistono valori per i criteri di ricerca impostati!",
               ui::vbExclamation);
    return;
  }
  righe_ = righeDaElencare(ricerca.valori, valutaCorrente_, perNumero() ? numeroValori() : -1, false);
  elencaRighe(righe_);
}

void valoriProdotti::attesa(bool visibile) {
  fraAttendi_->setVisible(visibile);
  // An immediate repaint, since the caller goes on to work that may block before the event loop
  // could draw the band.
  if (visibile) fraAttendi_->repaint();
}

// The wait band shows once the search lasts; a short one paints the list and its chart once.
void valoriProdotti::SSC_AvviaRic_Click() {
  flxValori_->setRedraw(false);
  {
    // The inner block ends the wait band's life before the grid is allowed to redraw.
    const forms::Avanzamento avanzamento({fraAttendi_});
    shell::eseguiProtetto([this] { elencaValori(); });
    // Must follow the listing, because it reads the grid cells and the foreign-currency flag that
    // elencaRighe has just written.
    generaGrafico();
  }
  flxValori_->setRedraw(true);
}

// ---- changes ------------------------------------------------------------------------------------------

valoriProdotti::Marcature valoriProdotti::marcature() const {
  Marcature m;
  m.righe = flxValori_->Rows() - 1;
  // The euro amount sits in a different column by product: for "EUR" it is the product's own value
  // column, as the euro column gets no text there; otherwise it is the euro column.
  const int colonna = valutaCorrente_ == "EUR" ? kValuta : kEuro;
  for (int r = 1; r < flxValori_->Rows(); ++r) {
    if (flxValori_->TextMatrix(r, kSel) != "X") continue;
    ++m.conta;
    const QString data = flxValori_->TextMatrix(r, kData);
    // The value is parsed back from the displayed text, so it carries the four decimals shown and
    // not the full stored precision.
    const double valore = text::parseNumber(flxValori_->TextMatrix(r, colonna));
    if (m.conta == 1) {
      m.dataNuova = data;
      m.nuovo = valore;
    } else if (m.conta == 2) {
      m.dataVecchia = data;
      m.vecchio = valore;
    }
  }
  return m;
}

// Needs a Marcature with conta of at least 2; both callers check for exactly 2. A change of zero
// is shown in green, like a gain.
void valoriProdotti::scriviVariazione(QLineEdit* campo, QLabel* etichetta, const Marcature& m) {
  const double variazione = variazionePercentuale(m.nuovo, m.vecchio);
  forms::setTextColour(campo, variazione < 0 ? kRosso : kVerdeScuro);
  etichetta->setText("Variazione % in euro dal " + m.dataVecchia + " al " + m.dataNuova);
  campo->setText(text::formatNumber(variazione, kImporto));
}

void valoriProdotti::azzeraVariazioneUtente() {
  txtVariazione_->setText("0,00");
  lblDescrizione_->clear();
}

// Computes the automatic change from the marks already in the grid, which cercaValori places at
// both ends of the list. It has its own box and label, apart from those of the user's calculation.
void valoriProdotti::Variazione10() {
  const Marcature m = marcature();
  if (m.conta == 0) {
    lblVariazAutomatica_->setText("Calcolo Variazione % automatica non possibile!");
    return;
  }
  if (m.conta == 2) {
    scriviVariazione(txtVariazione10_, lblVariazAutomatica_, m);
    // The marks are removed once read, so that the user's own selection does not begin with two
    // rows already taken.
    for (int r = 1; r < flxValori_->Rows(); ++r) flxValori_->setTextMatrix(r, kSel, QString());
    lblDescrizione_->setText("Selezionare un intervallo di valori");
    return;
  }
  if (m.conta == 1 && m.righe == 1)
    ui::msgBox("Calcolo Variazione % non possibile con un solo valore!", ui::vbExclamation);
  else if (m.conta == 1)
    ui::msgBox("Devi selezionare un intervallo di data!", ui::vbInformation);
  else
    ui::msgBox("Devi selezionare un intervallo corretto di data!", ui::vbInformation);
  azzeraVariazioneUtente();
}

void valoriProdotti::SSC_Variazione_Click() {
  const Marcature m = marcature();
  if (m.conta == 2) {
    scriviVariazione(txtVariazione_, lblDescrizione_, m);
    return;
  }
  // The single-value message needs one mark in a one-row grid. With no mark at all, even on a
  // single row, the request to select an interval appears instead.
  if (m.conta == 1 && m.righe == 1) {
    ui::msgBox("Calcolo Variazione % non possibile con un solo valore!", ui::vbExclamation);
  } else if (m.conta <= 1) {
    ui::msgBox("Devi selezionare un intervallo di data!", ui::vbInformation);
  } else {
    ui::msgBox(QString::fromUtf8("Sono selezionate più di due date!"), ui::vbInformation);
    // Too many marks are all removed, as there is no telling which two were meant. After a
    // successful calculation, by contrast, the marks stay.
    for (int r = 1; r < flxValori_->Rows(); ++r) flxValori_->setTextMatrix(r, kSel, QString());
  }
  azzeraVariazioneUtente();
}

void valoriProdotti::flxValori_Click() {
  const int r = flxValori_->MouseRow(), c = flxValori_->MouseCol();
  // Clicks on the heading row or outside the Sel column change nothing. The number of marks is not
  // limited here; it is checked when the change is calculated.
  if (r < 1 || c != kSel) return;
  flxValori_->setTextMatrix(r, kSel, flxValori_->TextMatrix(r, kSel) == "X" ? QString() : QString("X"));
}

// ---- chart ---------------------------------------------------------------------------------------------

void valoriProdotti::generaGrafico() {
  const QString testo =
      didascaliaGrafico(perNumero(), txtNumValori_->text(), dtpDataDA_->date(), dtpDataA_->date(), valutaEstera_);
  // Plots euro amounts in both cases: the euro column for a foreign currency, the product's own
  // column otherwise.
  const int colonna = valutaEstera_ ? kEuro : kValuta;
  std::vector<std::pair<QString, QString>> righe;
  // After an empty search the grid still has its one blank row, so popolaGrafico can receive a
  // pair of empty texts.
  for (int r = 1; r < flxValori_->Rows(); ++r)
    righe.emplace_back(flxValori_->TextMatrix(r, kData), flxValori_->TextMatrix(r, colonna));
  datiGrafico_ = popolaGrafico(righe);
  for (const QString& errore : datiGrafico_.errori) ui::msgBox(errore);
  VediDatiChart(testo);
  lblInfo_->setVisible(true);
}

void valoriProdotti::VediDatiChart(const QString& testo) {
  // The chart is drawn once, with all of its new settings: nothing of it is painted meanwhile.
  Frame2_->setUpdatesEnabled(false);
  ui::HourglassGuard clessidra;
  try {
    std::vector<chart::Riga> righe;
    righe.reserve(datiGrafico_.punti.size());
    for (const PuntoGrafico& p : datiGrafico_.punti) righe.push_back({p.data, {p.valore}});
    MSChart1_->setDati(righe);
    MSChart1_->setNota(QString());
    MSChart1_->setTitolo(testo);
    MSChart1_->setLegendaVisibile(false);
    MSChart1_->setScalaValori(false, datiGrafico_.minimoAsse(), datiGrafico_.massimo);
    MSChart1_->setFormatoValori("0,00");
    MSChart1_->setPennaSerie(1, Qt::black, 16, Qt::SolidLine);
    MSChart1_->setTipo(chart::Chart::Linea2D);
    MSChart1_->setFontEtichette(QFont("Arial", 8));
    MSChart1_->ridisegna();
  } catch (const std::exception& e) {
    // Painting resumes before the message opens, so the frame is not left blank behind it.
    Frame2_->setUpdatesEnabled(true);
    ui::msgBox(QString("Errore: 0\r\n%1\r\nin 'VediDatiChart'\r\n").arg(QString::fromUtf8(e.what())), ui::vbCritical);
    return;
  }
  Frame2_->setUpdatesEnabled(true);
}

void valoriProdotti::MSChart1_Click(const chart::Parte& parte) {
  if (parte.tipo != chart::Parte::Punto) return;
  // Chart points count from 1 and the stored points from 0: clicking point 1 reads punti[0]. A
  // number beyond the stored points falls back to the prompt text.
  const int k = parte.punto;
  if (k > static_cast<int>(datiGrafico_.punti.size())) {
    lblInfo_->setText("Clicca sul grafico per i dati");
    return;
  }
  lblInfo_->setText(etichettaPunto({datiGrafico_.punti[k - 1].data, MSChart1_->valore(k)}));
}

// ---- activation: dividends or bond panel, changes, volatility ----------------------------------

void valoriProdotti::Form_Activate() {
  const qint64 key = chiave();
  if (key == 0) return;
  shell::eseguiProtetto([&] {
    const qint64 tipologia = static_cast<qint64>(text::val(shell::codTipologiaProdotto(key)));
    // Called for its effect on the shared shell state, whose fixed-income flag is read on the next
    // line; it has to stay ahead of that test.
    shell::tipoProdotto(key);
    if (shell::state().flagRedditoFisso == 1) {
      // Copying the maker's data is open only to keys below the start of the personal range; for a
      // key equal to that start or above it the button is disabled.
      pannello_->SSC_CopiaDati()->setEnabled(key < engine::primaChiavePersonale);
      SSC_SchedaProdotto_->show();
      pannello_->SSC_SalvaTLXMOT()->setEnabled(true);
      pannello_->SSC_Pulisci()->setEnabled(true);
      pannello_->fraInfoTLXMOT()->show();
      pannello_->fraInfoTLXMOT()->setTitle("Dati aggiuntivi per il prodotto selezionato");
      fraDividendi_->hide();
      pannello_->caricaDatiTLX();
      pannello_->ricalcolaObbligazione();
      pannello_->caricaCedole();
    } else {
      SSC_SchedaProdotto_->hide();
      pannello_->fraInfoTLXMOT()->hide();
      if (tipologia == 1 || tipologia == 2) {
        fraDividendi_->show();
        caricaDividendi();
      } else {
        fraDividendi_->hide();
        pannello_->SSC_CopiaDati()->setEnabled(false);
        pannello_->SSC_SalvaTLXMOT()->setEnabled(false);
        pannello_->SSC_Pulisci()->setEnabled(false);
      }
    }
    mostraVariazioniProdotto();
    mostraMedieCategoria();
    mostraVolatilitaTER();
  });
  // Placed after the protected block, so it is not one of the steps that a failure inside the
  // block can skip. An activation without a product returns earlier and leaves the flag alone.
  pannello_->azzeraRifiuto();
}

void valoriProdotti::caricaDividendi() {
  // Cleared before the query, so a product without dividends does not keep the rows of the one
  // before.
  azzeraGrigliaDividendi();
  const std::vector<RigaDividendo> dividendi = dividendiProdotto(chiave());
  if (dividendi.empty()) {
    fraDividendi_->setTitle("Nessun Dato aggiuntivo per il prodotto selezionato");
    return;
  }
  // One row more than the dividends, for the heading; dividend i therefore goes to row i + 1,
  // which is also its displayed number.
  flxDividendi_->setRows(static_cast<int>(dividendi.size()) + 1);
  for (size_t i = 0; i < dividendi.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    const RigaDividendo& d = dividendi[i];
    flxDividendi_->setTextMatrix(r, 0, QString::number(r));
    flxDividendi_->setTextMatrix(r, 1, dataBreve(d.pagamento));
    flxDividendi_->setTextMatrix(r, 2, text::formatNumber(d.dividendo, "#,##0.00000000"));
    flxDividendi_->setTextMatrix(r, 3, dataBreve(text::parseDate(d.dataValore)));
    flxDividendi_->setTextMatrix(r, 4, text::formatNumber(d.valore, kImporto));
    flxDividendi_->setTextMatrix(r, 5, text::formatNumber(d.percentuale, kImporto));
  }
  fraDividendi_->setTitle("Dati aggiuntivi per il prodotto selezionato");
}

void valoriProdotti::mostraVolatilitaTER() {
  // The reference date is that of the top listed row, or a null date when nothing is listed, so
  // the result depends on the current listing.
  const VolatilitaTER v = volatilitaTER(chiave(), righe_.empty() ? QDate() : righe_.front().data);
  // Here zero counts as red, unlike the change figures, where zero is green.
  forms::setTextColour(lbRiepilogo_, v.volatilita > 0 ? kVerdeScuro : kRosso);
  lbRiepilogo_->setText("Volat. ann. " + v.dal + " - " + v.al + ": " + text::formatNumber(v.volatilita, kImporto));
  lbTER_->setText(text::formatNumber(v.ter, kImporto));
}

void valoriProdotti::mostraVariazioniProdotto() {
  const auto v = variazioniProdotto(chiave());
  // Two levels of absence: with no record all five labels are blanked, and within a record each
  // missing figure blanks its own label.
  for (int i = 0; i < 5; ++i) mostraFigura(lblVar_[i], v ? (*v)[i] : std::nullopt);
}

void valoriProdotti::mostraMedieCategoria() {
  const auto v = medieCategoriaProdotto(chiave());
  for (int i = 0; i < 5; ++i) mostraFigura(lblMVar_[i], v ? (*v)[i] : std::nullopt);
}

// ---- the search box and the buttons --------------------------------------------------------------

void valoriProdotti::cbScelta_Click() {
  const bool date = cbScelta_->currentIndex() == 1;
  fraDate_->setVisible(date);
  fraNumero_->setVisible(cbScelta_->currentIndex() == 0);
  fraInfo_->setTitle(date ? "Ricerca per intervallo di date" : "Ricerca per numero di valori");
  azzeraVariazioneUtente();
}

void valoriProdotti::txtNumValori_Validate() {
  // An empty or zero count becomes 10, not the 50 the window opens with.
  if (text::trim(txtNumValori_->text()).isEmpty() || text::val(txtNumValori_->text()) == 0) txtNumValori_->setText("10");
}

void valoriProdotti::SSC_Chiudi_Click() { close(); }
void valoriProdotti::Command2_Click() { showMinimized(); }

void valoriProdotti::SSC_CopiaISIN_Click() {
  QClipboard* appunti = QGuiApplication::clipboard();
  appunti->clear();
  appunti->setText(txtIsin_->text());
}

// Asks for a recent quotation, offers to store it, then refreshes the view. Expected errors are
// caught inside, so the wait band is taken down and the list read again after an error or a "No"
// as well.
void valoriProdotti::SSC_AggiornaProd_Click() {
  attesa(true);
  db::processEventsAtPace();
  // Read once, so the quotation asked for and the value stored belong to the same product even
  // though events are processed in between.
  const qint64 key = chiave();
  try {
    const RispostaQuotazione r = chiediQuotazione(key);
    switch (r.esito) {
      case RispostaQuotazione::Nulla:
        break;
      case RispostaQuotazione::ProgrammaMancante:
        ui::msgBox("Impossibile trovare il programma BrixoQuote. Chiamare assistenza tecnica.", ui::vbCritical);
        break;
      case RispostaQuotazione::NessunValore:
        ui::msgBox(QString::fromUtf8("Non è reperibile un valore recente!"), ui::vbInformation);
        break;
      case RispostaQuotazione::Valore: {
        if (r.valutaDelProdotto)
          ui::msgBox(QString::fromUtf8("La valuta non è reperibile! Sarà considerata quella dell'anagrafica del prodotto (") +
                         r.valuta + ").",
                     ui::vbInformation);
        db::processEventsAtPace();
        const QString domanda = "Vuoi aggiornare il prodotto con il valore " + testoQuotazione(r.valore) + "\r\n(" +
                                r.valuta + ") aggiornato a " + r.dataTesto + " " + r.ora + "?";
        // "No" is the default button, so a stray Enter does not write a value.
        if (ui::msgBox(domanda, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2) == ui::vbYes)
          memorizzaValore(key, r.data, r.valore);  // the one writer of the values
        break;
      }
    }
  } catch (const engine::Errore& e) {
    ui::msgBox(QString::number(e.numero()) + " - " + e.descrizione(), ui::vbCritical);
  } catch (const db::Error& e) {
    // A refused value explains itself through its own description; other database errors get the
    // general text for failed saves.
    ui::msgBox(e.isRefusedValue() ? e.description() : db::saveErrorText(e), ui::vbExclamation);
  }
  db::processEventsAtPace();
  attesa(false);
  // The list comes after the store, so a value just accepted appears in the grid and chart before
  // the bond figures are calculated again.
  SSC_AvviaRic_Click();
  pannello_->cmdCalcolaCSecco_Click();
}

void valoriProdotti::SSC_Quotazioni_Click() {
  // Loaded first and shown last: title, ISIN and list are filled in between, so the modal window
  // opens complete. If it cannot be loaded, nothing happens.
  QWidget* w = forms::load("ListaWEB");
  if (!w) return;
  forms::setControlText(w, "fraDati", lblDatiProdotto_->text());
  forms::setControlText(w, "txtIsin", txtIsin_->text());
  forms::call(w, "riempiListWEB", {chiave()});
  forms::showModal("ListaWEB");
}

void valoriProdotti::SSC_SchedaProdotto_Click() {
  IndirizzoScheda s;
  shell::eseguiProtetto([&] { s = indirizzoScheda(chiave()); });
  // Two separate refusals: here no sheet is foreseen for the product, while an empty address
  // further down means one is foreseen but could not be located.
  if (!s.previsto) {
    ui::msgBox(QString::fromUtf8("Spiacente non è possibile riesco a scaricare la scheda del prodotto selezionato"),
               ui::vbCritical);
    return;
  }
  db::processEventsAtPace();
  const QString messaggio = "Spiacente non riesco a scaricare la scheda del prodotto selezionato";
  if (s.url.isEmpty()) ui::msgBox(messaggio, ui::vbCritical);
  else process::openDocumentOrSay(s.url, messaggio, ui::vbCritical);
}

// Unloads the web list window with this one and drops the resizer, which was set up on this
// window; the constructor is the one place here that creates it. Closing is accepted without
// asking.
void valoriProdotti::closeEvent(QCloseEvent* e) {
  forms::unload("ListaWEB");
  Resizer.reset();
  e->accept();
}

}  // namespace products
