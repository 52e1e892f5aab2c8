/*
 * Runs the monetary window: it revalues or devalues a capital by the price index, computes
 * interest between two dates, and prints either result. The window gathers its fields into
 * DatiCapitale or DatiInteressi, hands them to free functions and writes the texts of the outcome
 * back. Grid1_ shows the rates of the chosen source and is also the input of the interest
 * computation, so whatever is loaded there decides the rates used. Index tables, conventional
 * rates and cash flows live in state() and outlast the window. The prints take what the fields and
 * Grid2_ show, without computing again.
 */
#include "revaluation/forms/Rivalu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "clients/State.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "platform/db/Db.h"
#include "platform/grid/RigheGriglia.h"
#include "revaluation/Stampe.h"
#include "revaluation/State.h"
#include "revaluation/Tassi.h"
#include "revaluation/forms/SceltaRiga.h"
#include "shell/ClsResize.h"
#include "shell/Databases.h"
#include "shell/MenuNavigazione.h"
#include "shell/Oggi.h"
#include "shell/Preview.h"
#include "shell/State.h"

namespace revaluation {
namespace {

const char* kTitoloFrame1 =
    "Rival. costo della vita per famiglie operai ed impiegati (FOI senza tabacchi)  Inizio validità : Gennaio 1947 ";

// Character keys do nothing on the controls it watches.
class TastiIgnorati : public QObject {
 public:
  using QObject::QObject;
  // Returning true swallows the key press. Keys that produce text, such as the space bar that
  // would select an option, are stopped, while arrow keys carry no text and go through.
  bool eventFilter(QObject*, QEvent* e) override {
    return e->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(e)->text().isEmpty();
  }
};

// Each option of a group: the chosen one in the button-text colour, the others in red.
template <size_t N>
void colora(QRadioButton* const (&gruppo)[N]) {
  for (QRadioButton* b : gruppo) forms::setCaptionRed(b, !b->isChecked());
}

// An option group made in `frame`, options named `nome`_1 ... with their captions; the first
// `scelta` (from 1) is selected and the others drawn in red.
template <size_t N>
void opzioni(QRadioButton* (&gruppo)[N], QWidget* frame, QBoxLayout* layout, const QString& nome,
             const QStringList& didascalie, int scelta) {
  // Radio buttons exclude one another among those with the same parent, so each group needs a
  // frame of its own. The array is taken by reference because the buttons are stored straight into
  // the window's members.
  for (size_t i = 0; i < N; ++i) {
    gruppo[i] = forms::make<QRadioButton>(frame, nome + "_" + QString::number(i + 1), didascalie[int(i)]);
    layout->addWidget(gruppo[i]);
  }
  gruppo[scelta - 1]->setChecked(true);
  colora(gruppo);
}

// Calls `clic` with the option's index (from 1) whenever an option of the group becomes chosen.
template <size_t N, class F>
void alClic(QRadioButton* (&gruppo)[N], QObject* contesto, F clic) {
  // A change of choice toggles two buttons, the one going off and the one coming on; the test on
  // `scelto` leaves one call for it. Going from "Euro" to "Lira" in `cava` ignores cava_1 and
  // calls clic(2). A click on the option already chosen toggles nothing and makes no call.
  for (size_t i = 0; i < N; ++i)
    QObject::connect(gruppo[i], &QRadioButton::toggled, contesto, [clic, i](bool scelto) {
      if (scelto) clic(int(i) + 1);
    });
}

QLabel* etichetta(QWidget* parent, const QString& nome, const QString& testo) {
  return forms::make<QLabel>(parent, nome, testo);
}

// An amount box: typed as `cifre` says, or freely (a figure the window writes, or one it reads
// as it is left).
QLineEdit* casella(QWidget* parent, const QString& nome, const QString& testo, int larghezza,
                   forms::Cifre cifre = forms::Cifre::Libere) {
  QLineEdit* c = forms::makeNumberBox(parent, nome, cifre, testo);
  c->setMaximumWidth(larghezza);
  return c;
}

// Blanks the rows of a grid up to its first row without a first day; Rows stays.
void svuotaRighe(grid::FlexGrid* g) { g->fill(std::vector<QStringList>(std::max(0, g->Rows() - 1))); }

// Empties a work grid: its rows are blanked when one of them is already empty (Rows stays), else
// it is cut to the heading and one blank row.
void pulisci(grid::FlexGrid* g) {
  for (int r = 1; r < g->Rows(); ++r)
    if (g->TextMatrix(r, 0).isEmpty()) {
      svuotaRighe(g);
      return;
    }
  g->fill({QStringList()});
}

}  // namespace

Rivalu::Rivalu(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Rivalu");
  setWindowTitle("Rivalutazione monetaria");
  // The widgets must exist before Form_Load, which fills them and hands the window to the resizer.
  costruisci();
  resize(1200, 820);
  Form_Load();
  forms::onShown(this, [this] { Form_Activate(); });
  forms::onActivated(this, [this] { Form_Activate(); });
  forms::exitThrough(this, [this] { menu_->esegui("menu"); });
}

// Defined here, where shell/ClsResize.h is included, because the smart pointer to the resizer
// needs the complete type to delete it.
Rivalu::~Rivalu() = default;

void Rivalu::costruisci() {
  auto* colonna = new QVBoxLayout(this);
  menu_ = shell::MenuNavigazione::applica(this, "Rivalu");

  // ---- revaluation of a capital ----
  auto* Frame1 = forms::make<QGroupBox>(this, "Frame1", kTitoloFrame1);
  auto* f1 = new QGridLayout(Frame1);
  meda_ = forms::make<QComboBox>(Frame1, "meda");
  mea_ = forms::make<QComboBox>(Frame1, "mea");
  annoda_ = forms::make<QComboBox>(Frame1, "annoda");
  annoda_->setEditable(true);  // a start year can be typed
  annoa_ = forms::make<QComboBox>(Frame1, "annoa");
  for (QComboBox* c : {meda_, mea_, annoa_}) forms::chooseOnly(c);
  Capitale_ = casella(Frame1, "Capitale", "0,00", 140, forms::Cifre::Decimali);
  pcriv_ = casella(Frame1, "pcriv", "100,0", 70, forms::Cifre::Decimali);
  Soloriv_ = casella(Frame1, "Soloriv", "0,00", 140);
  rivaluta_ = casella(Frame1, "rivaluta", "0,00", 140);
  auto* Frame3 = forms::make<QGroupBox>(Frame1, "Frame3");
  auto* f3 = new QHBoxLayout(Frame3);
  opzioni(cava_, Frame3, f3, "cava", {"Euro", "Lira"}, 1);
  auto* Frame2 = forms::make<QGroupBox>(Frame1, "Frame2");
  auto* f2 = new QHBoxLayout(Frame2);
  opzioni(riri_, Frame2, f2, "riri", {"Euro", "Lira"}, 1);
  lb1_ = etichetta(Frame1, "lb1", "% Rivalutazione");
  lb2_ = etichetta(Frame1, "lb2", "Rivalutazione ");
  lb3_ = etichetta(Frame1, "lb3", "Capitale rivalutato");
  auto* ric = forms::make<QPushButton>(Frame1, "ric", "Rivaluta");
  ric->setToolTip("Rivaluta il capitale");
  mese1_ = etichetta(Frame1, "mese1", "");
  capi1_ = etichetta(Frame1, "capi1", "");
  mese2_ = etichetta(Frame1, "mese2", "");
  capi2_ = etichetta(Frame1, "capi2", "");
  mese3_ = etichetta(Frame1, "mese3", "");
  capi3_ = etichetta(Frame1, "capi3", "");
  // The month captions are padded with runs of blanks to line up; as plain text they are not
  // treated as markup, which would collapse the blanks.
  for (QLabel* l : {mese1_, mese2_, mese3_}) l->setTextFormat(Qt::PlainText);
  f1->addWidget(etichetta(Frame1, "SSPanel1", "Data inizio"), 0, 0);
  f1->addWidget(meda_, 0, 1);
  f1->addWidget(annoda_, 0, 2);
  f1->addWidget(etichetta(Frame1, "SSPanel2", "Data fine"), 0, 3);
  f1->addWidget(mea_, 0, 4);
  f1->addWidget(annoa_, 0, 5);
  f1->addWidget(etichetta(Frame1, "SSPanel4", "Capitale iniziale"), 1, 0);
  f1->addWidget(Capitale_, 1, 1);
  f1->addWidget(Frame3, 1, 2);
  f1->addWidget(Frame2, 1, 3);
  f1->addWidget(lb1_, 1, 4);
  f1->addWidget(pcriv_, 1, 5);
  f1->addWidget(lb2_, 2, 0);
  f1->addWidget(Soloriv_, 2, 1);
  f1->addWidget(lb3_, 2, 2);
  f1->addWidget(rivaluta_, 2, 3);
  f1->addWidget(ric, 2, 5);
  f1->addWidget(etichetta(Frame1, "SSPanel10", "Ult. indice ufficiale"), 0, 7);
  f1->addWidget(mese1_, 0, 8);
  f1->addWidget(capi1_, 0, 9);
  f1->addWidget(etichetta(Frame1, "SSPanel13", "Indice presunto"), 1, 7);
  f1->addWidget(mese2_, 1, 8);
  f1->addWidget(capi2_, 1, 9);
  f1->addWidget(etichetta(Frame1, "SSPanel15", "Indice presunto"), 2, 7);
  f1->addWidget(mese3_, 2, 8);
  f1->addWidget(capi3_, 2, 9);
  f1->setColumnStretch(6, 1);
  colonna->addWidget(Frame1);

  // ---- rate source, interest computation, print choice ----
  auto* fascia = new QHBoxLayout;
  auto* Frame5 = forms::make<QGroupBox>(this, "Frame5", "Interessi");
  auto* f5 = new QVBoxLayout(Frame5);
  // The order of these captions is a contract: lepe_Click uses the position as index into its
  // table of sources, SSCommand1_Click takes slot 1 for the conventional rates, and Stampainte
  // passes the position plus one to the print.
  opzioni(lepe_, Frame5, f5,
          "lepe", {"Legali", "Convenzionali", "B. d' Italia (ex TUS)", "B.C.E.", "Prime rate ABI", "Rend. BOT"}, 1);
  f5->addWidget(etichetta(Frame5, "SSPanel18", "Magg. ritardato pagam."));
  maggi_ = casella(Frame5, "maggi", "0,00", 80, forms::Cifre::Decimali);
  f5->addWidget(maggi_);
  auto* Pui = forms::make<QPushButton>(Frame5, "Pui", "I");
  f5->addWidget(Pui);
  Pui->hide();
  f5->addStretch(1);
  fascia->addWidget(Frame5);

  auto* Frame4 = forms::make<QGroupBox>(this, "Frame4", "Calcolo interessi ");
  auto* f4 = new QGridLayout(Frame4);
  intda_ = forms::makeDateBox(Frame4, "intda");
  inta_ = forms::makeDateBox(Frame4, "inta");
  Capiinte_ = casella(Frame4, "Capiinte", "0,00", 140);
  comovi_ = forms::make<QCheckBox>(Frame4, "comovi", "Con Movimenti");
  comovi_->setChecked(true);
  auto* SSCommand3 = forms::make<QPushButton>(Frame4, "SSCommand3", "Movimenti");
  SSCommand3->setToolTip("Inserisci i movimenti");
  auto* Frame7 = forms::make<QGroupBox>(Frame4, "Frame7", "Rivalutazione ");
  auto* f7 = new QVBoxLayout(Frame7);
  opzioni(secon_, Frame7, f7, "secon", {"Senza rival.", "Rival. anno x anno", "Rivalut. intera"}, 1);
  auto* Frame6 = forms::make<QGroupBox>(Frame4, "Frame6", "Capit. annuale interessi");
  auto* f6 = new QVBoxLayout(Frame6);
  opzioni(Capi_, Frame6, f6, "Capi", {"Senza", "Con"}, 1);
  auto* ignora = new TastiIgnorati(this);
  // The filter is owned by the window and watches just the two options of the yearly
  // capitalisation; the other groups keep their normal keyboard handling.
  for (QRadioButton* b : Capi_) b->installEventFilter(ignora);
  auto* Framese = forms::make<QGroupBox>(Frame4, "Framese", "Mese riv.");
  auto* fse = new QVBoxLayout(Framese);
  opzioni(meri_, Framese, fse, "meri", {"Dicembre", "Gennaio"}, 2);
  Framese->hide();
  auto* SSCommand1 = forms::make<QPushButton>(Frame4, "SSCommand1", "Calcola");
  SSCommand1->setToolTip("Calcola gli interessi");
  Rivalutazione_ = casella(Frame4, "Rivalutazione", "0,00", 140);
  rivinti_ = casella(Frame4, "rivinti", "0,00", 140);
  solinte_ = casella(Frame4, "solinte", "0,00", 140);
  inte_ = casella(Frame4, "inte", "0,00", 140);
  f4->addWidget(etichetta(Frame4, "SSPanel7", "Da"), 0, 0);
  f4->addWidget(intda_, 0, 1);
  f4->addWidget(etichetta(Frame4, "SSPanel6", "A"), 1, 0);
  f4->addWidget(inta_, 1, 1);
  f4->addWidget(etichetta(Frame4, "SSPanel3", "Capitale iniziale"), 2, 0);
  f4->addWidget(Capiinte_, 2, 1);
  f4->addWidget(comovi_, 3, 0);
  f4->addWidget(SSCommand3, 3, 1);
  f4->addWidget(Frame7, 0, 2, 3, 1);
  f4->addWidget(Frame6, 0, 3, 2, 1);
  f4->addWidget(Framese, 2, 3);
  f4->addWidget(SSCommand1, 3, 2);
  f4->addWidget(etichetta(Frame4, "SSPanel16", "Rivalutazione"), 0, 4);
  f4->addWidget(Rivalutazione_, 0, 5);
  f4->addWidget(etichetta(Frame4, "SSPanel5", "Capitale fin. rivalutato"), 1, 4);
  f4->addWidget(rivinti_, 1, 5);
  f4->addWidget(etichetta(Frame4, "SSPanel12", "Interessi"), 2, 4);
  f4->addWidget(solinte_, 2, 5);
  f4->addWidget(etichetta(Frame4, "SSPanel8", "Capitale riv.+ Interessi"), 3, 4);
  f4->addWidget(inte_, 3, 5);
  fascia->addWidget(Frame4, 1);

  auto* Frame10 = forms::make<QGroupBox>(this, "Frame10");
  auto* f10 = new QVBoxLayout(Frame10);
  auto* Frame8 = forms::make<QGroupBox>(Frame10, "Frame8");
  auto* f8 = new QVBoxLayout(Frame8);
  opzioni(opsta_, Frame8, f8, "opsta", {"Interessi", "Rivalut."}, 1);
  f10->addWidget(Frame8);
  auto* sta = forms::make<QPushButton>(Frame10, "sta", "Stampa");
  sta->setToolTip("Stampa i dati");
  f10->addWidget(sta);
  auto* Command1 = forms::make<QPushButton>(Frame10, "Command1", "-");
  f10->addWidget(Command1);
  f10->addStretch(1);
  fascia->addWidget(Frame10);
  colonna->addLayout(fascia);

  // ---- rate grid with the conventional rates, result grid ----
  auto* Frame9 = forms::make<QGroupBox>(this, "Frame9");
  auto* f9 = new QHBoxLayout(Frame9);
  auto* sinistra = new QVBoxLayout;
  Perso_ = forms::make<QGroupBox>(Frame9, "Perso", "Interessi convenzionali");
  auto* fp = new QGridLayout(Perso_);
  int1_ = forms::makeOptionalDateBox(Perso_, "int1", shell::oggi);
  int1_->setMinimumWidth(110);
  int3_ = casella(Perso_, "int3", "0,0", 80, forms::Cifre::Decimali);
  auto* modifi = forms::make<QPushButton>(Perso_, "modifi", "Inserisci");
  modifi->setToolTip("Inserisci dati per interesse personale");
  auto* cmdNascondi = forms::make<QPushButton>(Perso_, "cmdNascondi", "X");
  cmdNascondi->setToolTip("Ritorna all'anteprima descrizione dell'oggetto");
  auto* cmdPulisci2 = forms::make<QPushButton>(Perso_, "cmdPulisci2", "P");
  cmdPulisci2->setToolTip("Pulisci il criterio per la ricerca");
  fp->addWidget(etichetta(Perso_, "SSPanel11", "Da"), 0, 0);
  fp->addWidget(int1_, 0, 1);
  fp->addWidget(cmdNascondi, 0, 2);
  fp->addWidget(etichetta(Perso_, "SSPanel9", "Tasso"), 1, 0);
  fp->addWidget(int3_, 1, 1);
  fp->addWidget(cmdPulisci2, 1, 2);
  fp->addWidget(modifi, 2, 1);
  // Hidden at the start because the first option, "Legali", is the one selected; lepe_Click shows
  // the panel when the conventional rates are chosen.
  Perso_->hide();
  sinistra->addWidget(Perso_);
  Grid1_ = forms::make<grid::FlexGrid>(Frame9, "Grid1");
  sinistra->addWidget(Grid1_, 1);
  f9->addLayout(sinistra);
  Grid2_ = forms::make<grid::FlexGrid>(Frame9, "Grid2");
  f9->addWidget(Grid2_, 1);
  colonna->addWidget(Frame9, 1);

  // Never shown: a work grid that receives the yearly rows of an interest computation (`anni`),
  // while Grid2_ shows the detailed ones.
  Grid3_ = forms::make<grid::FlexGrid>(this, "Grid3");
  Grid3_->setCols(10);
  Grid3_->setRows(2);
  Grid3_->hide();

  // ---- events ----
  connect(ric, &QPushButton::clicked, this, &Rivalu::ric_Click);
  forms::whenLeft(Capitale_, [this] { Capitale_LostFocus(); });
  forms::whenLeft(Capiinte_, [this] { Capiinte_LostFocus(); });
  forms::whenLeft(maggi_, [this] { maggi_LostFocus(); });
  // The groups are connected only now, after opzioni has made its first selections. Connected
  // earlier, those selections would run the handlers while widgets they use, such as Grid1_ for
  // lepe_Click, did not exist yet.
  alClic(cava_, this, [this](int i) { cava_Click(i); });
  alClic(riri_, this, [this](int i) { riri_Click(i); });
  alClic(lepe_, this, [this](int i) { lepe_Click(i); });
  alClic(opsta_, this, [this](int i) { opsta_Click(i); });
  alClic(Capi_, this, [this](int i) { Capi_Click(i); });
  alClic(secon_, this, [this](int i) { secon_Click(i); });
  connect(Command1, &QPushButton::clicked, this, &Rivalu::Command1_Click);
  connect(SSCommand3, &QPushButton::clicked, this, &Rivalu::SSCommand3_Click);
  connect(SSCommand1, &QPushButton::clicked, this, &Rivalu::SSCommand1_Click);
  connect(sta, &QPushButton::clicked, this, &Rivalu::sta_Click);
  connect(modifi, &QPushButton::clicked, this, &Rivalu::modifi_Click);
  connect(cmdNascondi, &QPushButton::clicked, this, &Rivalu::cmdNascondi_Click);
  connect(cmdPulisci2, &QPushButton::clicked, this, &Rivalu::cmdPulisci2_Click);
  connect(Grid1_, &grid::FlexGrid::DblClick, this, &Rivalu::Grid1_DblClick);
}

// ---- the window ---------------------------------------------------------------------------

void Rivalu::Form_Load() {
  // The resizer is kept in a member so that it lives on after this method; when schermoPiccolo is
  // not 0 none is made and the window keeps the size set by the constructor.
  if (shell::state().schermoPiccolo == 0) {
    Resizer = std::make_unique<shell::ClsResize>();
    Resizer->setSourceForm(this);
    Resizer->SizeFormToScreen(100, true);
  }
  const QDate oggi = shell::oggi();
  intda_->setDate(QDate(oggi.year(), 1, 1));
  inta_->setDate(oggi);

  QStringList anni;
  // The list starts at the first year of the index and ends at the current year, so a year stands
  // at position year - 1947: in 2016 there are 70 entries and 2016 is at position 69.
  for (int a = 1947; a <= oggi.year(); ++a) anni << QString::number(a);
  for (QComboBox* c : {annoda_, annoa_}) {
    c->clear();
    c->addItems(anni);
  }
  // No start year is proposed. The edit text is emptied as well, since ric_Click tests that text
  // to ask for a year.
  annoda_->setCurrentIndex(-1);
  annoda_->setEditText(QString());
  const auto& nomi = clients::state().nomiMesi;
  for (QComboBox* c : {meda_, mea_}) {
    c->clear();
    for (int m = 0; m < 12; ++m) c->addItem(nomi[m]);
    c->setCurrentIndex(0);
  }

  // The end of the revaluation: the last official index month.
  const auto& presunti = state().tabelle.indiciPresunti;
  // Months count from 1 and combo positions from 0, so May (5) becomes position 4. A month 0 means
  // that no index month is set, and January stays selected.
  if (presunti[0].mese >= 1) mea_->setCurrentIndex(presunti[0].mese - 1);
  // findText gives -1 for a year that is not in the list; the box is then without a choice and
  // ric_Click asks for an end year.
  annoa_->setCurrentIndex(annoa_->findText(QString::number(presunti[0].anno)));
  QLabel* const mesi[] = {mese1_, mese2_, mese3_};
  QLabel* const indici[] = {capi1_, capi2_, capi3_};
  for (int i = 0; i < 3; ++i) {
    mesi[i]->setText(presunti[i].didascalia);
    indici[i]->setText(presunti[i].testoIndice);
  }
  // Remembers the last official index month before the user can change the boxes. The interest
  // computation goes by these two values, so a different end month chosen later for the capital
  // does not affect it. miomese_ is a combo position, from 0; datiInteressi adds the 1.
  miomese_ = mea_->currentIndex();
  mioanno_ = annoa_->currentText().toInt();

  // The headings come first, then the legal rates, to match the option that costruisci has
  // selected without running lepe_Click.
  gri1();
  gri2();
  Legali();
}

void Rivalu::Form_Activate() {
  setWindowTitle(forms::caption(" -- FUNZIONI MONETARIE: ", "Rivalutazione monetaria e calcolo interessi"));
}

void Rivalu::Command1_Click() { showMinimized(); }

void Rivalu::SSCommand3_Click() { forms::showModal("Movime"); }

void Rivalu::sta_Click() {
  // The choice is between the two reports, not between computations: each takes the figures as
  // they stand in the window.
  if (opsta_[0]->isChecked()) Stampainte();
  else Starivalu();
}

void Rivalu::opsta_Click(int) { colora(opsta_); }
void Rivalu::Capi_Click(int) { colora(Capi_); }
void Rivalu::secon_Click(int) { colora(secon_); }

void Rivalu::Capiinte_LostFocus() {
  bool ok = false;
  // Rewrites a readable amount with two decimals, "2,5" as "2,50", and leaves an unreadable one as
  // typed so that the user can correct it.
  const double v = text::parseNumber(Capiinte_->text(), &ok);
  if (ok) Capiinte_->setText(text::formatNumber(v, "###,##0.00"));
}

// ---- revaluation of a capital ---------------------------------------------------------------

void Rivalu::ric_Click() {
  if (annoda_->currentText().isEmpty()) {
    ui::msgBox("Specificare un anno di partenza!", ui::vbExclamation);
    return;
  }
  if (annoa_->currentText().isEmpty()) {
    ui::msgBox("Specificare un anno di fine calcolo!", ui::vbExclamation);
    return;
  }
  // The panel is read once here to decide the direction, and again inside roudeva or rouriva for
  // the computation. The three labels change only after a success: when a computation is refused,
  // the old figures stay in their boxes and must keep the labels that belong to them.
  const std::optional<DatiCapitale> d = datiCapitale();
  if (!d) return;
  if (devalutazione(*d)) {
    if (!roudeva()) return;
    lb1_->setText("% Devalutazione");
    lb2_->setText("Devalutazione");
    lb3_->setText("Capitale devalutato");
  } else {
    if (!rouriva()) return;
    lb1_->setText("% Rivalutazione");
    lb2_->setText("Rivalutazione");
    lb3_->setText("Capitale rivalutato");
  }
}

// The fields of the panel as numbers; a field that does not read as one is named in a message.
std::optional<DatiCapitale> Rivalu::datiCapitale() {
  DatiCapitale d;
  const QString anno = annoda_->currentText().trimmed();
  bool ok = false;
  // The start year can be typed, so it is checked: "abc" and 1946 are refused, 1947 is the first
  // accepted. The end year comes from a fixed list and needs no such check. The months are combo
  // positions, hence the + 1.
  d.annoDa = anno.toInt(&ok);
  if (!ok || d.annoDa < 1947) {
    ui::msgBox("Anno di partenza non valido!", ui::vbExclamation);
    return std::nullopt;
  }
  d.annoA = annoa_->currentText().toInt();
  d.meseDa = meda_->currentIndex() + 1;
  d.meseA = mea_->currentIndex() + 1;
  d.capitale = text::parseNumber(Capitale_->text(), &ok);
  if (!ok) {
    ui::msgBox("Capitale iniziale non valido!", ui::vbExclamation);
    return std::nullopt;
  }
  d.percentuale = text::parseNumber(pcriv_->text(), &ok);
  if (!ok) {
    ui::msgBox("% Rivalutazione non valida!", ui::vbExclamation);
    return std::nullopt;
  }
  // Slot 1 is "Lira" in both groups. The currency of the capital and that of the results are
  // independent, so an amount in lire can give a result in euro.
  d.capitaleInLire = cava_[1]->isChecked();
  d.risultatiInLire = riri_[1]->isChecked();
  return d;
}

// Writes the outcome to the two result boxes. When the computation was not carried out, it shows
// the message, leaves the boxes as they were and returns false, which makes ric_Click stop before
// the labels.
bool Rivalu::mostra(const EsitoCapitale& esito) {
  if (!esito.eseguito) {
    ui::msgBox(esito.messaggio);
    return false;
  }
  rivaluta_->setText(esito.testoCapitale);
  Soloriv_->setText(esito.testoRivalutazione);
  return true;
}

bool Rivalu::rouriva() {
  const std::optional<DatiCapitale> d = datiCapitale();
  // The && keeps the computation from running on a missing value: datiCapitale has then already
  // told the user which field is wrong.
  return d && mostra(rivalutaCapitale(state().tabelle, *d));
}

bool Rivalu::roudeva() {
  const std::optional<DatiCapitale> d = datiCapitale();
  return d && mostra(devalutaCapitale(state().tabelle, *d));
}

void Rivalu::Capitale_LostFocus() {
  bool ok = false;
  const double v = text::parseNumber(Capitale_->text(), &ok);
  // Euro amounts get two decimals and lira amounts none. The field is what datiCapitale reads
  // later, so decimals typed for an amount in lire do not reach the computation.
  if (ok) Capitale_->setText(text::formatNumber(v, cava_[0]->isChecked() ? "###,##0.00" : "###,###,##0"));
}

void Rivalu::cava_Click(int index) {
  colora(cava_);
  // A change of currency does not convert the amount, it starts again from zero in the new format.
  // Otherwise a figure typed in euro would be read as the same figure in lire.
  Capitale_->setText(index == 1 ? "0,00" : "0");
}

void Rivalu::riri_Click(int index) {
  colora(riri_);
  rivaluta_->setText(index == 1 ? "0,00" : "0");
}

// ---- rate tables ----------------------------------------------------------------------------

void Rivalu::gri1() {
  Grid1_->setRows(2);
  Grid1_->setHeadings({{"Da", 1300}, {"A", 1300}, {"Tasso", 1000}});
}

void Rivalu::puligri1() { pulisci(Grid1_); }

void Rivalu::caricaTabella(const std::vector<QStringList>& righe) {
  puligri1();
  // An empty table still gets one blank row, because ordiper and the double click look at the
  // cells under the heading.
  if (righe.empty()) Grid1_->fill({QStringList()});
  else Grid1_->fill(righe);
}

void Rivalu::Legali() { caricaTabella(righeTassi(state().tabelle.tassiLegali)); }
void Rivalu::Banca() { caricaTabella(righeTassi(state().tabelle.tassiBanca)); }
void Rivalu::primera() { caricaTabella(righeTassi(state().tabelle.primeRate)); }
void Rivalu::Bce() { caricaTabella(righeTassi(state().tabelle.tassiBCE)); }
void Rivalu::Bot() { caricaTabella(righeTassi(state().tabelle.rendimentiBOT)); }

void Rivalu::lepe_Click(int) {
  for (QRadioButton* b : lepe_) forms::setCaptionRed(b, true);
  // The detail rows were computed with the previous source, so they are cleared together with its
  // rates.
  puligri2();
  puligri1();
  maggi_->setText("0,00");
  struct Scelta {
    int larghezzaA;
    const char* maggiorazione;
    void (Rivalu::*carica)();
  };
  // One entry for each option of `lepe`, in the same order: width of the "A" column, late-payment
  // surcharge to propose, and loader. The conventional rates get width 1, which practically hides
  // the column, because their last days are not known until ordiper works them out. B.C.E. is the
  // one source that proposes a surcharge, 7,00; the user can still change it.
  static const Scelta scelte[] = {
      {1200, "0,00", &Rivalu::Legali}, {1, "0,00", &Rivalu::caritab},  {1300, "0,00", &Rivalu::Banca},
      {1300, "7,00", &Rivalu::Bce},    {1300, "0,00", &Rivalu::primera}, {1300, "0,00", &Rivalu::Bot},
  };
  for (int i = 0; i < 6; ++i) {
    if (!lepe_[i]->isChecked()) continue;
    Perso_->setVisible(i == 1);
    forms::setCaptionRed(lepe_[i], false);
    Grid1_->setColWidth(1, scelte[i].larghezzaA);
    maggi_->setText(scelte[i].maggiorazione);
    (this->*scelte[i].carica)();
    break;
  }
  Grid1_->setCol(0);
}

void Rivalu::maggi_LostFocus() {
  // datiInteressi passes the surcharge on as text, so an unreadable entry is replaced by zero
  // here, as the field is left.
  if (!text::isNumeric(maggi_->text())) maggi_->setText("0,00");
}

// ---- conventional rates ---------------------------------------------------------------------

void Rivalu::modifi_Click() {
  CariPerso();
  forms::setDateOrEmpty(int1_, QDate());
  int3_->setText("0,00");
}

void Rivalu::CariPerso() {
  const QDate da = forms::dateOf(int1_);
  if (!da.isValid()) {
    ui::msgBox("Mancano dati per l' inserimento");
    return;
  }
  bool ok = false;
  const double tasso = text::parseNumber(int3_->text(), &ok);
  if (!ok) {
    ui::msgBox("Tasso non valido!", ui::vbExclamation);
    return;
  }
  // The period goes to the list in state(), which keeps the date order, and the grid is then
  // redrawn from it. Two periods may share a first day: the new one goes above the old.
  inserisciTasso(state().tassiConvenzionali, da, tasso);
  caritab();
}

// Completes the conventional rates for the computation, which reads its periods from the grid.
// caritab leaves the "A" column empty; here it gets the last days, and the column is widened from
// 1 to 900 to show them.
void Rivalu::ordiper() {
  if (Grid1_->TextMatrix(1, 0).isEmpty()) {
    ui::msgBox("Dati incompleti su interessi personalizzati");
    return;
  }
  const auto& lista = state().tassiConvenzionali;
  std::vector<QStringList> righe = righeTassi(lista);
  const std::vector<QDate> fini = finiPeriodi(lista);
  // righe and fini both come from the same list, one element per period in the same order, so one
  // index serves both.
  for (size_t i = 0; i < righe.size(); ++i) righe[i][1] = text::toDisplay(fini[i]);
  Grid1_->fill(righe);
  Grid1_->setColWidth(1, 900);
}

void Rivalu::caritab() {
  const auto& lista = state().tassiConvenzionali;
  if (lista.empty()) Grid1_->fill({QStringList()});
  else Grid1_->fill(righeTassi(lista));
}

void Rivalu::pulitab() { state().tassiConvenzionali.clear(); }

void Rivalu::Cancello() {
  // Row 1 of the grid is position 0 of the list. With the heading selected the position is -1,
  // which rimuoviTasso ignores.
  rimuoviTasso(state().tassiConvenzionali, Grid1_->Row() - 1);
  caritab();
}

void Rivalu::Grid1_DblClick() {
  const int r = Grid1_->Row();
  // Grid1_ also shows the official tables, and a row number from one of those would remove an
  // unrelated conventional rate. The visible panel is the sign that the grid holds the
  // conventional ones.
  if (!Perso_->isVisible() || r < 1 || Grid1_->TextMatrix(r, 0).isEmpty()) return;
  const SceltaRiga scelta =
      chiediSceltaRiga(false, "il tasso dal " + Grid1_->TextMatrix(r, 0) + " del " + Grid1_->TextMatrix(r, 2) + "%");
  if (scelta == SceltaRiga::Modifica) {
    // Both cells are read before Cancello redraws the grid and the row changes its content. A
    // change is thus a removal followed by a new insertion: the period is out of the list until
    // "Inserisci" is pressed.
    forms::setDateOrEmpty(int1_, text::parseDate(Grid1_->TextMatrix(r, 0)));
    int3_->setText(Grid1_->TextMatrix(r, 2));
    Cancello();
  } else if (scelta == SceltaRiga::Cancella) {
    Cancello();
    forms::setDateOrEmpty(int1_, QDate());
    int3_->setText("0,00");
  }
}

void Rivalu::cmdPulisci2_Click() {
  // vbDefaultButton2 makes "No" the default answer, so Enter alone does not clear the rates.
  if (ui::msgBox("Sei sicuro di voler pulire la griglia ?", ui::vbYesNo | ui::vbDefaultButton2, "Brixo") != ui::vbYes)
    return;
  puligri1();
  // An earlier computation may have widened this column to show the last days; with no periods
  // left it goes back to its hidden width.
  Grid1_->setColWidth(1, 1);
  pulitab();
}

void Rivalu::cmdNascondi_Click() {
  // Hides the panel only: the conventional rates stay in the list and in the grid, and are still
  // used by the computation.
  if (Perso_->isVisible()) Perso_->hide();
}

// ---- interest computation and prints --------------------------------------------------------

void Rivalu::gri2() {
  Grid2_->setRows(2);
  // The thirteen columns must follow the order of the rows that calcolaInteressi returns. Those of
  // width 1, such as "Progr. int.", are practically invisible but still carry their values, since
  // Stampainte reads the rows back from this grid.
  Grid2_->setHeadings({{"Da", 1000},
                       {"A ", 1000},
                       {"Capitale", 1300},
                       {"Tasso ", 600},
                       {"Giorni", 600},
                       {"Interessi", 1200},
                       {"Rivalut.", 1200},
                       {"Progr. int.", 1},
                       {"Movim.", 1200},
                       {"Tipo", 200},
                       {"Capit.", 1},
                       {"Rival.", 1},
                       {"Pr. Rival.", 1}});
  for (int c = 2; c < 13; ++c) Grid2_->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);  // figures
}

void Rivalu::puligri2() { svuotaRighe(Grid2_); }

void Rivalu::puligri3() { pulisci(Grid3_); }

// Takes a snapshot of the window for the computation. Capital and surcharge go as text, the rates
// as the rows now in Grid1_, whichever source they come from, and the cash flows from state(),
// where the "Movimenti" window keeps them.
DatiInteressi Rivalu::datiInteressi() const {
  DatiInteressi d;
  d.da = intda_->date();
  d.a = inta_->date();
  d.capitale = Capiinte_->text();
  d.maggiorazione = maggi_->text();
  d.capitalizza = Capi_[1]->isChecked();
  d.rivalutazione = secon_[1]->isChecked()   ? ModoRivalutazione::AnnoXAnno
                    : secon_[2]->isChecked() ? ModoRivalutazione::Intera
                                             : ModoRivalutazione::Senza;
  d.conMovimenti = comovi_->isChecked();
  d.tassi = grid::righeTesto(Grid1_);
  d.movimenti = state().movimentiMonetari;
  // miomese_ counts from 0 and this field from 1: a last index in May is kept as 4 and passed as
  // 5.
  d.meseUltimoIndice = miomese_ + 1;
  d.annoUltimoIndice = mioanno_;
  return d;
}

void Rivalu::SSCommand1_Click() {
  rivinti_->setText("0,00");
  DatiInteressi d = datiInteressi();
  // The checks come before ordiper, so when the data are refused the rate grid and the
  // conventional panel stay as they are and can be corrected.
  const QString controllo = controllaDati(d);
  if (!controllo.isEmpty()) {
    ui::msgBox(controllo);
    return;
  }
  if (lepe_[1]->isChecked()) {
    ordiper();
    Perso_->hide();
    // datiInteressi read the grid when the conventional periods had no last day yet. ordiper has
    // filled them in, so the rows are read again; without this the computation would get periods
    // with an empty end.
    d.tassi = grid::righeTesto(Grid1_);
  }
  EsitoInteressi e = calcolaInteressi(state().tabelle, d);
  if (!e.eseguito()) {
    ui::msgBox(e.messaggio);
    return;
  }
  // The grids take over the rows by move, so `anni` and `righe` must not be used after this; the
  // text members of `e` are untouched and fill the boxes below. The capital is written back as the
  // computation returns it.
  Grid3_->fill(std::move(e.anni));
  Grid2_->fill(std::move(e.righe));
  Capiinte_->setText(e.capitale);
  Rivalutazione_->setText(e.rivalutazione);
  rivinti_->setText(e.rivinti);
  solinte_->setText(e.solinte);
  inte_->setText(e.inte);
}

void Rivalu::Stampainte() {
  TestataInteressi t;
  t.da = intda_->date();
  t.a = inta_->date();
  // The print numbers the options from 1, in the order of their captions: "Rival. anno x anno" is
  // 2, "B.C.E." is 4.
  for (int i = 0; i < 3; ++i)
    if (secon_[i]->isChecked()) t.rivalutazione = i + 1;
  for (int i = 0; i < 6; ++i)
    if (lepe_[i]->isChecked()) t.tassi = i + 1;
  t.capitalizza = Capi_[1]->isChecked();
  t.capitale = Capiinte_->text();
  t.rivalutazioneTotale = Rivalutazione_->text();
  t.rivinti = rivinti_->text();
  t.solinte = solinte_->text();
  t.inte = inte_->text();
  // The rows come from the grid, not from a new computation, so the report matches the screen. The
  // lambda below holds them by reference, so they have to stay alive until the print call returns.
  const std::vector<QStringList> righe = grid::righeTesto(Grid2_);
  ui::HourglassGuard clessidra;
  shell::stampaConErrore(
      "Rptinte", [&righe] { scriviPranou(db::Connection(shell::cnRapp2000), righe); }, false,
      didascalieInteressi(t));
}

void Rivalu::Starivalu() {
  DatiStampaRivalutazione d;
  d.meseDa = meda_->currentText();
  d.annoDa = annoda_->currentText();
  d.meseA = mea_->currentText();
  d.annoA = annoa_->currentText();
  d.capitale = Capitale_->text();
  d.percentuale = pcriv_->text();
  d.rivalutazione = Soloriv_->text();
  d.capitaleRivalutato = rivaluta_->text();
  d.capitaleInLire = cava_[1]->isChecked();
  d.risultatiInLire = riri_[1]->isChecked();
  const StampaRivalutazione s = didascalieRivalutazione(d);
  // A message in place of the captions means that the data cannot be printed; it is shown before
  // the hourglass appears and nothing is sent to the report.
  if (!s.messaggio.isEmpty()) {
    ui::msgBox(s.messaggio);
    return;
  }
  ui::HourglassGuard clessidra;
  // The empty function stands where Stampainte writes its rows to the database: this report has no
  // rows and gets its whole content from the captions.
  shell::stampaConErrore("Rptriva", [] {}, false, s.didascalie);
}

}  // namespace revaluation
