/*
 * Lets the user search portfolios by the criteria at the top and lists the result in one of two
 * grids, one per tab. The constructor builds the controls, loads the filter lists and lays out the
 * grids. The search button then empties the grid on show, gathers the criteria once and turns each
 * selected portfolio into a row. The first list is collected in memory and written in one go,
 * while the second is written row by row and then totalled from its own cells. Both searches share
 * the progress bar, the valuation date and the archive count taken at opening. A click on the
 * first list leaves the chosen code in a hidden box, which the right button reads later.
 */
#include "portfolios/forms/Inqusce.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <iterator>

#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "portfolios/Navigazione.h"
#include "shell/ClsResize.h"
#include "shell/MenuNavigazione.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace portfolios {
namespace {

const QColor kVerdeScuro(0, 64, 0);
const QColor kRosso(255, 0, 0);
const char* const kNessuno = "Non ci sono portafogli con criterio dato";

// The list's heading and its sort key: the hidden column a visible one sorts on, numeric.
struct ColonnaLista {
  const char* titolo;
  int larghezza;
  int chiave;  // -1: the column itself, generic
};
// The order is the order of the cells rigaInquiry returns, and the keys are positions in this same
// table, so inserting a column shifts them all. Columns of width 1 carry values for code rather
// than for reading: "Data ap." (3) sorts on "DataAp" (15), "Val. An." (10) on "valAn" (21). "REG
// An." names itself (11), which makes it sort as a number without the check on its cells.
const ColonnaLista kLista[kColonneInquiry] = {
    {"Nr.", 400, -1},          {"CodPort", 1, -1},         {"Titolo", 4000, -1},      {"Data ap.", 1300, 15},
    {"Profilo", 1500, -1},     {"Ult. Val. Glob.", 1500, 19}, {"Dat.U.V.G.", 1300, 16}, {"REG Glob.", 1, -1},
    {"Ult. Mov.", 2000, 20},   {"Data U.M.", 1300, 17},    {"Val. An.", 2000, 21},    {"REG An.", 1200, 11},
    {"Stato", 2000, -1},       {"Data St.", 1300, 18},     {"Oggetto", 4000, -1},     {"DataAp", 1, -1},
    {"DatUltVal", 1, -1},      {"DataUltMov", 1, -1},      {"dataStato", 1, -1},      {"valore", 1, -1},
    {"importo", 1, -1},        {"valAn", 1, -1},           {"Listaok", 1, -1},
};

// Cutting to two rows drops everything but the heading and row 1. Row 1 is then blanked only if
// its number cell is filled, which holds for every row a search writes.
void svuota(grid::FlexGrid* g) {
  g->setRows(2);
  if (!g->TextMatrix(1, 0).isEmpty())
    for (int c = 0; c < g->Cols(); ++c) g->setTextMatrix(1, c, QString());
}

// Adds one caption and its amount box as row `riga` of the totals; the returned label is the one
// calcolaTotaliLiquidita writes.
QLabel* totale(QGridLayout* l, QWidget* cornice, int riga, const char* nome, const char* didascalia) {
  l->addWidget(new QLabel(QString::fromUtf8(didascalia), cornice), riga, 0);
  auto* t = forms::make<QLabel>(cornice, nome, "0,00");
  t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  t->setFrameShape(QFrame::Panel);
  t->setFrameShadow(QFrame::Sunken);
  t->setMinimumWidth(140);
  l->addWidget(t, riga, 1);
  return t;
}

// The search's controls put back however it ends; its bar shows only once the search has lasted.
struct FineRicerca {
  grid::FlexGrid* lista;
  forms::Avanzamento avanzamento;
  FineRicerca(grid::FlexGrid* l, QProgressBar* barra) : lista(l), avanzamento({barra}) {}
  // Runs on a normal return and on an exception alike. It pops one override cursor, so an instance
  // must be created right after the matching setOverrideCursor, and the cursor stack must still
  // hold one entry when it ends.
  ~FineRicerca() {
    QApplication::restoreOverrideCursor();
    lista->setRedraw(true);
  }
};

}  // namespace

Inqusce::Inqusce(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("inqusce");
  setWindowTitle("Inquiry portafogli");
  costruisci();

  // Load.
  if (shell::state().schermoPiccolo == 0) {
    Resizer = std::make_unique<shell::ClsResize>();
    Resizer->setSourceForm(this);
    Resizer->SizeFormToScreen(100, true);
  }
  // The form opens on the second tab, so the first press of "Ricerca " searches the "Totale"
  // portfolios unless the user changes tab.
  SSTab1_->setCurrentIndex(1);
  SSTab1_Click();
  engine::EngineState& e = engine::state();
  e.guadagnoPositivi = e.guadagnoNegativi = e.numeriPositivi = e.numeriNegativi = 0;
  e.RisultatiRendimento.guadagnoPerc = e.RisultatiRendimento.numeriRendimento = e.RisultatiRendimento.guadagno = 0;
  // Zero means no portfolio chosen yet: the right button does nothing until a row has been
  // clicked.
  codPort_->setText("0");
  forms::protetto([this] { caricaFiltri(); });
  // The columns have to exist before the lists are emptied, because svuota walks over the grid's
  // current columns.
  Griport();
  GriportLiq();
  pulisciLista();
  pulisciListaLiq();
  azzeraTotaliLiq();
  forms::protetto([this] { partenza(); });
  dtpDataValorizzazione_->setDate(shell::oggi());
  tuttap_->setChecked(true);
  // setChecked does not emit `clicked`, so the date boxes are hidden by calling the handler
  // directly.
  tuttap_Click();

  forms::onShown(this, [this] { Form_Activate(); });
}

// Defined here and not in the header, where ClsResize is only declared: unique_ptr needs the
// complete type to delete it.
Inqusce::~Inqusce() = default;

// Creates every control and makes the connections last, so that no handler runs while some of the
// member pointers are still unset.
void Inqusce::costruisci() {
  auto* colonna = new QVBoxLayout(this);
  menu_ = shell::MenuNavigazione::applica(this, "inqusce");

  auto* alto = new QHBoxLayout;
  auto* SSFrame1 = forms::make<QGroupBox>(this, "SSFrame1", "Intervallo di titolo e data apertura");
  auto* f1 = new QGridLayout(SSFrame1);
  f1->addWidget(new QLabel("Iniz. partenza", SSFrame1), 0, 0);
  listnopa_ = forms::make<QLineEdit>(SSFrame1, "listnopa");
  f1->addWidget(listnopa_, 0, 1);
  f1->addWidget(new QLabel("Iniz. arrivo", SSFrame1), 0, 2);
  listnoar_ = forms::make<QLineEdit>(SSFrame1, "listnoar");
  f1->addWidget(listnoar_, 0, 3);
  for (QLineEdit* b : {listnopa_, listnoar_}) {
    forms::keyTyping(b);
    b->setMaximumWidth(80);
  }
  tuttap_ = forms::make<QCheckBox>(SSFrame1, "tuttap", QString::fromUtf8("Tutte le date (Sì/No)"));
  f1->addWidget(tuttap_, 1, 0, 1, 4);
  lbDadescr_ = forms::make<QLabel>(SSFrame1, "lbDadescr", "da");
  dtpDataDA_ = forms::makeDateBox(SSFrame1, "dtpDataDA");
  lbAdescr_ = forms::make<QLabel>(SSFrame1, "lbAdescr", "a");
  dtpDataA_ = forms::makeDateBox(SSFrame1, "dtpDataA");
  for (QDateEdit* d : {dtpDataDA_, dtpDataA_}) d->setDate(QDate(2010, 7, 1));  // as the form was designed
  f1->addWidget(lbDadescr_, 2, 0);
  f1->addWidget(dtpDataDA_, 2, 1);
  f1->addWidget(lbAdescr_, 2, 2);
  f1->addWidget(dtpDataA_, 2, 3);
  alto->addWidget(SSFrame1);

  auto* SSFrame2 = forms::make<QGroupBox>(this, "SSFrame2", "Ordinati per");
  auto* f2 = new QVBoxLayout(SSFrame2);
  sele1_ = forms::make<QRadioButton>(SSFrame2, "sele_1", "Titolo");
  sele2_ = forms::make<QRadioButton>(SSFrame2, "sele_2", "Data");
  f2->addWidget(sele1_);
  f2->addWidget(sele2_);
  sele1_->setChecked(true);
  alto->addWidget(SSFrame2);

  auto* Frame1 = forms::make<QGroupBox>(this, "Frame1", "Altri criteri di ricerca");
  auto* f3 = new QGridLayout(Frame1);
  // Places a label at `col` and its list at `col + 1`, so each call takes up two grid columns.
  auto lista = [&](const char* nome, const char* etichetta, int riga, int col) {
    f3->addWidget(new QLabel(etichetta, Frame1), riga, col);
    auto* cb = forms::make<QComboBox>(Frame1, nome);
    forms::chooseOnly(cb);
    cb->setMinimumWidth(160);
    f3->addWidget(cb, riga, col + 1);
    return cb;
  };
  cbMostra_ = lista("cbMostra", "Mostra", 0, 0);
  cbStato_ = lista("cbStato", "Stato", 1, 0);
  cbConsTitolare_ = lista("cbConsTitolare", "Cons. Titolare", 2, 0);
  cbBanche_ = lista("cbBanche", "Banca", 1, 2);
  cbTipologie_ = lista("cbTipologie", "Profilo", 2, 2);
  auto* Frame3 = forms::make<QWidget>(Frame1, "Frame3");
  auto* f4 = new QHBoxLayout(Frame3);
  f4->setContentsMargins(0, 0, 0, 0);
  f4->addWidget(new QLabel("Valorizzazione al", Frame3));
  dtpDataValorizzazione_ = forms::makeDateBox(Frame3, "dtpDataValorizzazione");
  f4->addWidget(dtpDataValorizzazione_);
  f3->addWidget(Frame3, 0, 2, 1, 2);
  alto->addWidget(Frame1, 1);

  auto* comandi = new QVBoxLayout;
  auto* ric = forms::make<QPushButton>(this, "ric", "Ricerca ");
  ric->setToolTip("Seleziona le pratiche secondo i criteri dati");
  ric->setAutoDefault(false);
  auto* Command1 = forms::make<QPushButton>(this, "Command1", "-");
  Command1->setAutoDefault(false);
  Command1->setMaximumWidth(30);
  // Never shown: it keeps the code of the last clicked row for mostraVaiA and for the right
  // button.
  codPort_ = forms::make<QLineEdit>(this, "codPort");
  codPort_->hide();
  comandi->addWidget(Command1, 0, Qt::AlignRight);
  comandi->addWidget(ric);
  comandi->addStretch();
  alto->addLayout(comandi);
  colonna->addLayout(alto);

  indica_ = forms::make<QProgressBar>(this, "indica");
  indica_->hide();
  colonna->addWidget(indica_);

  SSTab1_ = forms::make<QTabWidget>(this, "SSTab1");
  // A tab's page: the frame with the list and its count label.
  auto pagina = [this](const char* cornice, const char* lista, const char* conta, int altezza, QWidget*& fra,
                       grid::FlexGrid*& griglia, QLabel*& etichetta) {
    // `fra`, `griglia` and `etichetta` are references to members, filled in here so that both tabs
    // get the same structure from one piece of code.
    auto* p = new QWidget(SSTab1_);
    auto* l = new QVBoxLayout(p);
    fra = forms::make<QWidget>(p, cornice);
    auto* interno = new QVBoxLayout(fra);
    interno->setContentsMargins(0, 0, 0, 0);
    griglia = forms::make<grid::FlexGrid>(fra, lista);
    griglia->setMinimumSize(900, altezza);
    etichetta = forms::makeProgressLabel(fra, conta, "Portafogli trovati a Gestione TOTALE nr. 000000 / 000000");
    interno->addWidget(griglia, 1);
    // The label sits inside a parent of its own, so it is that parent which goes into the layout.
    interno->addWidget(etichetta->parentWidget());
    l->addWidget(fra, 1);
    return p;
  };
  SSTab1_->addTab(pagina("fraListaPort", "gridListaPort", "lblPortCont", 360, fraListaPort_, gridListaPort_, lblPortCont_),
                  "Lista portafogli");
  QWidget* pagina2 =
      pagina("fraListaPortLiq", "gridListaPortLiq", "lblPortContLiq", 300, fraListaPortLiq_, gridListaPortLiq_,
             lblPortContLiq_);
  // The cast relies on `pagina` giving its page a QVBoxLayout; changing the layout there means
  // changing it here.
  auto* p2 = static_cast<QVBoxLayout*>(pagina2->layout());
  fraTotali_ = forms::make<QGroupBox>(pagina2, "fraTotali");
  auto* t = new QGridLayout(fraTotali_);
  lbTotCapInvestito_ = totale(t, fraTotali_, 0, "lbTotCapInvestito", "Tot. Capitale Investito");
  lbTotOneri_ = totale(t, fraTotali_, 1, "lbTotOneri", "Tot. Oneri");
  lbTotDisponibile_ = totale(t, fraTotali_, 2, "lbTotDisponibile", "Tot. disponibile per investimenti");
  lbTotInvProdotti_ = totale(t, fraTotali_, 3, "lbTotInvProdotti", "Tot. Investito in Prodotti");
  lbTotLiquidita_ = totale(t, fraTotali_, 4, "lbTotLiquidita", "Tot. Liquidità");
  p2->addWidget(fraTotali_, 0, Qt::AlignRight);
  SSTab1_->addTab(pagina2, QString::fromUtf8("Lista portafogli gestione TOTALE (con liquidità)"));
  colonna->addWidget(SSTab1_, 1);

  forms::collega(ric, &QPushButton::clicked, this, &Inqusce::ric_Click);
  connect(Command1, &QPushButton::clicked, this, &Inqusce::Command1_Click);
  // Connected after both addTab calls, since the first one already changes the current tab, at a
  // time when the second frame and the totals do not exist yet.
  connect(SSTab1_, &QTabWidget::currentChanged, this, [this] { SSTab1_Click(); });
  connect(tuttap_, &QCheckBox::clicked, this, &Inqusce::tuttap_Click);
  connect(sele1_, &QRadioButton::clicked, this, [this] { sele_Click(1); });
  connect(sele2_, &QRadioButton::clicked, this, [this] { sele_Click(2); });
  forms::whenLeft(cbStato_, [this] { cbStato_LostFocus(); });
  forms::whenLeft(cbConsTitolare_, [this] { cbConsTitolare_LostFocus(); });
  forms::whenLeft(cbBanche_, [this] { cbBanche_LostFocus(); });
  forms::whenLeft(cbTipologie_, [this] { cbTipologie_LostFocus(); });
  forms::collega(gridListaPort_, &grid::FlexGrid::Click, this, &Inqusce::gridListaPort_Click);
  // The header counts sections without the fixed columns, so their number is added to get the grid
  // column: with one fixed column, section 2 is column 3.
  connect(gridListaPort_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int c) { forms::protetto([&] { gridListaPort_HeaderClick(c + gridListaPort_->FixedCols()); }); });
  // Presses on the list reach its viewport and not this form, so eventFilter has to catch the
  // right button there.
  gridListaPort_->viewport()->installEventFilter(this);
}

// ---- layout and clearing ---------------------------------------------------------------------------

void Inqusce::Griport() {
  gridListaPort_->setCols(kColonneInquiry);
  for (int c = 0; c < kColonneInquiry; ++c) {
    gridListaPort_->setColWidth(c, kLista[c].larghezza);
    gridListaPort_->setTextMatrix(0, c, kLista[c].titolo);
  }
}

// Columns 5 to 9 are the five amounts that calcolaTotaliLiquidita adds up by position; moving them
// means changing that method too.
void Inqusce::GriportLiq() {
  const std::pair<const char*, int> colonne[kColonneTotale] = {
      {"Nr.", 400},          {"key", 1},           {"Titolo", 4000},           {"Data ap.", 1300},
      {"Profilo", 2000},     {"Cap. Investito", 2000}, {"Oneri di Gestione", 2000}, {"Disp. per investimenti", 2000},
      {"Investito in Prod.", 2000}, {"Liquidità", 2000}};
  gridListaPortLiq_->setCols(kColonneTotale);
  for (int c = 0; c < kColonneTotale; ++c) {
    gridListaPortLiq_->setColWidth(c, colonne[c].second);
    gridListaPortLiq_->setTextMatrix(0, c, QString::fromUtf8(colonne[c].first));
  }
}

void Inqusce::pulisciLista() { svuota(gridListaPort_); }
void Inqusce::pulisciListaLiq() { svuota(gridListaPortLiq_); }

void Inqusce::azzeraTotaliLiq() {
  for (QLabel* l : {lbTotCapInvestito_, lbTotOneri_, lbTotDisponibile_, lbTotInvProdotti_, lbTotLiquidita_})
    l->setText("0,00");
}

// The archive count is kept as text and shown after the slash in both count labels. It is read
// here and not at each search, so portfolios added while the form is open do not change it. With
// an empty archive the text stays empty and the first label says so.
void Inqusce::partenza() {
  const int n = contaPortafogli();
  if (n == 0) {
    lblPortCont_->setText("Nessun portafoglio presente in archivio");
    return;
  }
  numTotalePortafogli_ = QString::number(n);
  listnoar_->clear();
  listnopa_->clear();
}

void Inqusce::caricaFiltri() {
  // The qualification is needed because the member of the same name hides the free function.
  const ListeFiltri f = portfolios::caricaFiltri();
  const std::pair<QComboBox*, const std::vector<VoceFiltro>*> liste[] = {
      {cbStato_, &f.stati}, {cbConsTitolare_, &f.consulenti}, {cbBanche_, &f.banche}, {cbTipologie_, &f.tipologie}};
  for (const auto& [cb, voci] : liste) {
    cb->clear();
    for (const VoceFiltro& v : *voci) cb->addItem(v.testo, v.codice);
    // The first entry is preselected, and condizione reads position 0 as no condition, so a real
    // code placed first in a list could never be searched for.
    cb->setCurrentIndex(cb->count() > 0 ? 0 : -1);
  }
  cbMostra_->clear();
  // The order matters: cercaPortafogliInquiry maps positions 1 and 2 to the two restricting
  // choices.
  cbMostra_->addItems({"TUTTI", "Ult. Val. Glob. > 0", "Val. Anal. > 0"});
  cbMostra_->setCurrentIndex(0);
}

// ---- window events ------------------------------------------------------------------------------------

void Inqusce::Form_Activate() {
  setWindowTitle(forms::caption(" -- PORTAFOGLI: ", "Inquiry portafogli"));
  listnopa_->setFocus();
}

// Besides following the tab, this hides the frame of the other page, and the totals go with the
// second one.
void Inqusce::SSTab1_Click() {
  const bool prima = SSTab1_->currentIndex() == 0;
  fraListaPort_->setVisible(prima);
  fraListaPortLiq_->setVisible(!prima);
  fraTotali_->setVisible(!prima);
}

void Inqusce::tuttap_Click() {
  const bool tutte = tuttap_->isChecked();
  // The element type is spelled out because date boxes and labels have no common type the compiler
  // could deduce.
  for (QWidget* w : std::initializer_list<QWidget*>{dtpDataDA_, dtpDataA_, lbDadescr_, lbAdescr_}) w->setVisible(!tutte);
}

// Both captions are first set red and then the chosen one is set back, so exactly one is red
// whatever the state before: the order not in use.
void Inqusce::sele_Click(int index) {
  forms::setCaptionRed(sele1_, true);
  forms::setCaptionRed(sele2_, true);
  forms::setCaptionRed(index == 1 ? sele1_ : sele2_, false);
}

void Inqusce::Command1_Click() { showMinimized(); }

namespace {
// Gives no condition both for position 0 and for -1, the position of an empty list; otherwise the
// code stored with the entry.
std::optional<qint64> condizione(const QComboBox* cb) {
  if (cb->currentIndex() <= 0) return std::nullopt;
  return cb->currentData().toLongLong();
}
}  // namespace

void Inqusce::cbStato_LostFocus() { condStato_ = condizione(cbStato_); }
void Inqusce::cbConsTitolare_LostFocus() { condConsulente_ = condizione(cbConsTitolare_); }
void Inqusce::cbBanche_LostFocus() { condBanca_ = condizione(cbBanche_); }
void Inqusce::cbTipologie_LostFocus() { condTipologia_ = condizione(cbTipologie_); }

void Inqusce::closeEvent(QCloseEvent* e) {
  forms::unload("scepop");
  // The resizer was handed this form, so it is dropped while the form still exists.
  Resizer.reset();
  QWidget::closeEvent(e);
}

// ---- the search ------------------------------------------------------------------------------------------

CriteriInquiry Inqusce::criteri() const {
  // The four codes come from the members last taken and not from the lists themselves. With "Tutte
  // le date" ticked the two dates stay unset, so whatever the hidden boxes contain has no effect.
  CriteriInquiry c;
  c.iniziali = intervalloIniziali(listnopa_->text(), listnoar_->text());
  if (!tuttap_->isChecked()) {
    c.apertaDal = dtpDataDA_->date();
    c.apertaAl = dtpDataA_->date();
  }
  c.stato = condStato_;
  c.consulente = condConsulente_;
  c.banca = condBanca_;
  c.tipologia = condTipologia_;
  c.perData = sele2_->isChecked();
  return c;
}

// The grid is emptied before the search, so a search that finds nothing or fails does not leave
// the previous result on show. The other tab keeps its rows.
void Inqusce::ric_Click() {
  if (SSTab1_->currentIndex() == 0) {
    pulisciLista();
    cercaPortafogliInquiry();
  } else {
    pulisciListaLiq();
    azzeraTotaliLiq();
    cercaPortafogliTotale();
  }
}

void Inqusce::cercaPortafogliInquiry() {
  gridListaPort_->setRedraw(false);
  const std::vector<PortafoglioInquiry> scelti = selezionaPortafogli(criteri());
  if (scelti.empty()) {
    // FineRicerca does not exist yet at this point, so this exit turns the drawing back on by
    // itself.
    gridListaPort_->setRedraw(true);
    ui::msgBox(kNessuno, ui::vbOKOnly);
    return;
  }
  indica_->setRange(0, static_cast<int>(scelti.size()));
  indica_->setValue(0);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  FineRicerca fine(gridListaPort_, indica_);

  const int m = cbMostra_->currentIndex();
  // Any position other than 1 or 2, -1 included, lists everything.
  const Mostra mostra = m == 1 ? Mostra::UltValGlobPositivo : m == 2 ? Mostra::ValAnalPositivo : Mostra::Tutti;
  const QDate data = dtpDataValorizzazione_->date();
  // Read once before the loop and passed to each row. It takes today's date, while the valuation
  // uses the date chosen on the form.
  const UltimiDati ultimi = ultimiDati(mostra, shell::oggi());
  // The rows go into the grid at once at the end (it does not repaint meanwhile); a failing read
  // leaves in it the rows the count label has counted.
  std::vector<QStringList> righe;
  // Runs parallel to `righe`: the two are always extended together, and entry i belongs to grid
  // row i + 1.
  std::vector<int> reg;
  righe.reserve(scelti.size());
  reg.reserve(scelti.size());
  // Writes the grid from its destructor, so the rows collected before an exception are kept. Being
  // declared after `fine` it is destroyed first, and the grid is filled while drawing is still
  // off. With no rows it leaves the emptied grid alone.
  struct Scrivi {
    Inqusce* v;
    std::vector<QStringList>& righe;
    std::vector<int>& reg;
    ~Scrivi() {
      if (righe.empty()) return;
      v->gridListaPort_->fill(righe);
      // Row 0 holds the headings, hence the + 1. A REG of 0 counts as positive: values 3, 0 and -2
      // colour rows 1 and 2 green and row 3 red.
      for (size_t i = 0; i < reg.size(); ++i)
        v->gridListaPort_->setCellForeColor(static_cast<int>(i) + 1, 11, reg[i] >= 0 ? kVerdeScuro : kRosso);
    }
  } scrivi{this, righe, reg};
  // The bar follows the portfolios examined, the label those listed. If 50 are selected and 12
  // pass the "Mostra" choice, the bar ends at 50 and the label reads 12.
  int n = 0, esaminati = 0;
  const auto contatore = [&] {
    indica_->setValue(esaminati);
    lblPortCont_->setText("Portafogli trovati nr. " + QString::number(n) + " / " + numTotalePortafogli_);
  };
  try {
    // Built once from the whole selection and shared by all the rows.
    ValutazioneLista valutazione(scelti, data);
    for (const PortafoglioInquiry& p : scelti) {
      // An empty result means the portfolio is not listed; it takes no number but still moves the
      // bar on.
      if (std::optional<RigaInquiry> riga = rigaInquiry(p, mostra, data, ultimi, &valutazione)) {
        ++n;
        QStringList celle(std::make_move_iterator(riga->celle.begin()), std::make_move_iterator(riga->celle.end()));
        // The number is assigned here because only the loop knows how many rows have been listed
        // before this one.
        celle[0] = QString::number(n);
        righe.push_back(std::move(celle));
        reg.push_back(riga->reg);
      }
      ++esaminati;
      forms::paintAtPace(lblPortCont_, contatore);
    }
  } catch (...) {
    contatore();  // the rows listed so far, as the grid keeps them
    throw;
  }
  contatore();  // the last figures, whatever the pace showed
  if (n == 0) {
    // The wait cursor is swapped for an arrow and not just removed: the message appears under a
    // normal pointer, and `fine` still finds one override cursor to pop.
    QApplication::restoreOverrideCursor();
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    ui::msgBox(kNessuno, ui::vbOKOnly);
  }
}

void Inqusce::cercaPortafogliTotale() {
  CriteriInquiry c = criteri();
  c.soloTotale = true;
  gridListaPortLiq_->setRedraw(false);
  const std::vector<PortafoglioInquiry> scelti = selezionaPortafogli(c);
  // A range of 0 to 0 would make QProgressBar show its endless busy animation, so an empty
  // selection gets a maximum of 1.
  indica_->setRange(0, std::max<int>(1, static_cast<int>(scelti.size())));
  indica_->setValue(0);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  FineRicerca fine(gridListaPortLiq_, indica_);
  const QDate data = dtpDataValorizzazione_->date();
  int n = 0;
  const auto contatoreTotale = [&] {
    indica_->setValue(n);
    lblPortContLiq_->setText("Portafogli trovati a Gestione TOTALE nr. " + QString::number(n) + " / " +
                             numTotalePortafogli_);
  };
  for (const PortafoglioInquiry& p : scelti) {
    // Computed before the grid grows, so a failing portfolio leaves no blank row behind; the rows
    // already written stay, and the totals remain at the "0,00" set by ric_Click.
    const auto riga = rigaTotale(p, data);
    ++n;
    gridListaPortLiq_->setRows(n + 1);
    gridListaPortLiq_->setTextMatrix(n, 0, QString::number(n));
    // Starts at 1 because column 0 has just received the running number.
    for (int col = 1; col < kColonneTotale; ++col) gridListaPortLiq_->setTextMatrix(n, col, riga[static_cast<size_t>(col)]);
    forms::paintAtPace(lblPortContLiq_, contatoreTotale);
  }
  if (n > 0) contatoreTotale();  // the last figures, whatever the pace showed
  calcolaTotaliLiquidita();
}

// Adds up the cells as displayed, so the totals agree with the rounded amounts in the rows.
// Position i links column 5 + i to label i: i = 2 is column 7, "Disp. per investimenti", shown in
// lbTotDisponibile_.
void Inqusce::calcolaTotaliLiquidita() {
  std::vector<std::array<QString, 5>> mostrati;
  for (int r = 1; r < gridListaPortLiq_->Rows(); ++r) {
    std::array<QString, 5> riga;
    for (int i = 0; i < 5; ++i) riga[static_cast<size_t>(i)] = gridListaPortLiq_->TextMatrix(r, 5 + i);
    mostrati.push_back(riga);
  }
  const std::array<double, 5> t = totaliLiquidita(mostrati);
  QLabel* const etichette[] = {lbTotCapInvestito_, lbTotOneri_, lbTotDisponibile_, lbTotInvProdotti_, lbTotLiquidita_};
  for (size_t i = 0; i < 5; ++i) etichette[i]->setText(text::formatMoney(t[i]));
}

// ---- the list ---------------------------------------------------------------------------------------------

void Inqusce::gridListaPort_HeaderClick(int col) {
  if (col < 0 || col >= kColonneInquiry) return;
  gridListaPort_->setRedraw(false);
  const int chiave = kLista[col].chiave >= 0 ? kLista[col].chiave : col;
  bool numerico = kLista[col].chiave >= 0;
  // A column without a key sorts as numbers only if every cell is numeric; the first one that is
  // not ends the check and the column sorts as text.
  if (!numerico) {
    numerico = true;
    for (int r = 1; r < gridListaPort_->Rows() && numerico; ++r)
      numerico = text::isNumeric(gridListaPort_->TextMatrix(r, chiave));
  }
  // "Tag" remembers the key last sorted in ascending order. Clicking "Ult. Val. Glob." uses key
  // 19: the first click sorts ascending and stores "19", the second finds it, sorts descending and
  // stores "0", and the third is ascending again.
  const QString tag = gridListaPort_->property("Tag").toString();
  const bool discendente = tag == QString::number(chiave);
  gridListaPort_->Sort(chiave, !discendente, numerico);
  gridListaPort_->setProperty("Tag", discendente ? QStringLiteral("0") : QString::number(chiave));
  // The numbers in column 0 move with their rows in the sort, so they are assigned afresh from the
  // top.
  gridListaPort_->renumber();
  gridListaPort_->setRedraw(true);
}

void Inqusce::gridListaPort_Click() {
  const int r = gridListaPort_->MouseRow();
  // Ignores the headings and the space below the last row.
  if (r < 1 || r >= gridListaPort_->Rows()) return;
  shell::ShellState& s = shell::state();
  codPort_->setText(gridListaPort_->TextMatrix(r, 1));
  s.titoloPortScelto = gridListaPort_->TextMatrix(r, 2);
  s.valoreRitorno = gridListaPort_->TextMatrix(r, 22);
  // The blank row of an empty list gives a code of 0: the popup stays closed and codPortScelto
  // keeps its value.
  if (text::val(codPort_->text()) == 0) return;
  s.codPortScelto = codPort_->text();
  mostraVaiA();
}

void Inqusce::mostraVaiA() { portfolios::mostraVaiA("6", codPort_->text()); }

// Acts on the row last chosen with a click, not on the one under the pointer.
void Inqusce::gridListaPort_MouseDown(int button) {
  if (button != Qt::RightButton) return;
  if (text::val(codPort_->text()) == 0) return;
  mostraVaiA();
}

void Inqusce::mousePressEvent(QMouseEvent* e) {
  gridListaPort_MouseDown(e->button());
  QWidget::mousePressEvent(e);
}

bool Inqusce::eventFilter(QObject* watched, QEvent* e) {
  if (watched == gridListaPort_->viewport() && e->type() == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(e);
    if (m->button() == Qt::RightButton) {
      gridListaPort_MouseDown(m->button());
      // The press is consumed, so the grid does not handle the right button itself; other buttons
      // pass through to it.
      return true;
    }
  }
  return QWidget::eventFilter(watched, e);
}

}  // namespace portfolios
