/*
 * Computes the return of a portfolio over its latest weeks and then, on request, over the period
 * between two marked dates. mettiREG() fills righe_ and the grid together, and grid row i + 1
 * stands for righe_[i]; the other methods rely on this. Marks live in the "Sel." cells of the grid
 * and are gathered from there when a period is computed or printed. The period result goes to the
 * read-only boxes, the summary panel and periodo_, from which the two prints take their data.
 */
#include "returns/forms/REG_Auto.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/Portafoglio.h"
#include "platform/db/Db.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/Report.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "returns/RegValori.h"
#include "returns/Stampe.h"
#include "returns/forms/Comune.h"
#include "shell/Preview.h"
#include "shell/State.h"

namespace returns {
namespace {

// The starting "0,00" is also what azzeraRiepilogoPeriodo() writes back, so an unused window and a
// reset one look alike.
QLabel* cifra(QWidget* parent, const QString& nome) {
  auto* l = forms::make<QLabel>(parent, nome, "0,00");
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setMinimumWidth(100);
  return l;
}

// Shared by the two places that refuse a selection, elaboraPeriodoREG() and SSC_Stampa_Click().
const QString kMarcaPeriodo = "Devi selezionare un intervallo corretto di data!";

}  // namespace

REG_Auto::REG_Auto(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("REG_Auto");
  auto* colonna = new QVBoxLayout(this);
  auto* testa = new QGridLayout;
  testa->addWidget(new QLabel("Portafoglio", this), 0, 0);
  Bancapar_ = forms::make<QLabel>(this, "Bancapar");
  testa->addWidget(Bancapar_, 0, 1);
  testa->addWidget(new QLabel("aperto il", this), 0, 2);
  dtap_ = forms::make<QLabel>(this, "dtap");
  testa->addWidget(dtap_, 0, 3);
  codporta_ = forms::make<QLineEdit>(this, "codporta", "0");
  datarif_ = forms::make<QLineEdit>(this, "datarif", "0");
  // Hidden inputs of the computation: mettiREG() reads the portfolio code and the reference date
  // from them at each run, and the period methods read the code again.
  for (QLineEdit* e : {codporta_, datarif_}) e->hide();
  testa->addWidget(new QLabel("Elabora ultime", this), 1, 0);
  txtNumero_ = forms::makeNumberBox(this, "txtNumero", forms::Cifre::Intere, "15");
  txtNumero_->setMaximumWidth(50);
  auto* settimane = new QHBoxLayout;
  settimane->addWidget(txtNumero_);
  settimane->addWidget(new QLabel("settimane", this));
  auto* Cmela = forms::make<QPushButton>(this, "Cmela", "Elabora");
  Cmela->setToolTip("Calcola il REG degli utlimi ...");
  settimane->addWidget(Cmela);
  settimane->addStretch(1);
  testa->addLayout(settimane, 1, 1, 1, 3);
  auto* SSCommand1 = forms::make<QPushButton>(this, "SSCommand1", "Rientra");
  SSCommand1->setToolTip("Rientra in Composizione portafoglio");
  testa->addWidget(SSCommand1, 0, 4);
  testa->setColumnStretch(1, 1);
  colonna->addLayout(testa);

  auto* centro = new QHBoxLayout;
  flxREG_ = forms::make<grid::FlexGrid>(this, "flxREG");
  // Keeps the row number in view while the rest of the grid scrolls sideways.
  flxREG_->setFixedCols(1);
  centro->addWidget(flxREG_, 3);

  auto* destra = new QVBoxLayout;
  auto* fraPeriodo = forms::make<QGroupBox>(this, "fraPeriodo", "Rendimento per periodo");
  auto* bp = new QGridLayout(fraPeriodo);
  da_ = forms::make<QLineEdit>(fraPeriodo, "da");
  a_ = forms::make<QLineEdit>(fraPeriodo, "a");
  totperi_ = forms::make<QLineEdit>(fraPeriodo, "totperi", "0,00");
  Totcapi_ = forms::make<QLineEdit>(fraPeriodo, "Totcapi", "0,00");
  txtVariazione_ = forms::make<QLineEdit>(fraPeriodo, "txtVariazione", "0,00");
  // Read-only because the boxes are more than a display: the prints read the dates back from da_
  // and a_, so typing there would change the printed period without computing it again.
  for (QLineEdit* e : {da_, a_, totperi_, Totcapi_, txtVariazione_}) e->setReadOnly(true);
  bp->addWidget(da_, 0, 0);
  bp->addWidget(a_, 0, 1);
  bp->addWidget(new QLabel("Rend. periodo (base anno)", fraPeriodo), 1, 0);
  bp->addWidget(totperi_, 1, 1);
  bp->addWidget(new QLabel("Rend. periodo con capital.", fraPeriodo), 2, 0);
  bp->addWidget(Totcapi_, 2, 1);
  bp->addWidget(new QLabel("Variazione", fraPeriodo), 3, 0);
  bp->addWidget(txtVariazione_, 3, 1);
  auto* SSCommand2 = forms::make<QPushButton>(fraPeriodo, "SSCommand2", "Elab. periodo sel.");
  SSCommand2->setToolTip("Calcola il rendimento tra due periodi selezionati");
  bp->addWidget(SSCommand2, 4, 0, 1, 2);
  destra->addWidget(fraPeriodo);
  lbInfo_ = forms::make<QLabel>(this, "lbInfo");
  destra->addWidget(lbInfo_);
  // Builds one side of the summary and hands its labels back through the references. Both calls
  // must come before azzeraRiepilogoPeriodo() at the end of the constructor, which writes to those
  // labels.
  const auto situazione = [this](const QString& s, QLabel*& tot, QLabel*& cap, QLabel*& gp, QLabel*& delta) {
    auto* f = forms::make<QGroupBox>(this, "fraSituazionePort" + s);
    auto* g = new QGridLayout(f);
    tot = cifra(f, "lbValoreTotale" + s);
    cap = cifra(f, "lbcapInvestito" + s);
    gp = forms::make<QLabel>(f, "lbGuadPerd" + s, "Guadagno");
    delta = cifra(f, "lbDelta" + s);
    g->addWidget(new QLabel("Valore Totale", f), 0, 0);
    g->addWidget(tot, 0, 1);
    g->addWidget(new QLabel("Cap. investito", f), 1, 0);
    g->addWidget(cap, 1, 1);
    g->addWidget(gp, 2, 0);
    g->addWidget(delta, 2, 1);
    return f;
  };
  fraSituazionePortDA_ = situazione("DA", lbValoreTotaleDA_, lbcapInvestitoDA_, lbGuadPerdDA_, lbDeltaDA_);
  fraSituazionePortA_ = situazione("A", lbValoreTotaleA_, lbcapInvestitoA_, lbGuadPerdA_, lbDeltaA_);
  destra->addWidget(fraSituazionePortDA_);
  destra->addWidget(fraSituazionePortA_);
  fraElabora_ = forms::make<QGroupBox>(this, "fraElabora");
  auto* e = new QGridLayout(fraElabora_);
  lbGuadagnoPeriodo_ = cifra(fraElabora_, "lbGuadagnoPeriodo");
  lbCapMedioInvestito_ = cifra(fraElabora_, "lbCapMedioInvestito");
  lbTotperi_ = cifra(fraElabora_, "lbTotperi");
  lbTotcapi_ = cifra(fraElabora_, "lbTotcapi");
  e->addWidget(new QLabel("Guadagno Periodo", fraElabora_), 0, 0);
  e->addWidget(lbGuadagnoPeriodo_, 0, 1);
  e->addWidget(new QLabel("Cap. medio investito", fraElabora_), 1, 0);
  e->addWidget(lbCapMedioInvestito_, 1, 1);
  e->addWidget(new QLabel("Rend. (MWRR)", fraElabora_), 2, 0);
  e->addWidget(lbTotperi_, 2, 1);
  e->addWidget(new QLabel("Rend. con cap. iniz.", fraElabora_), 3, 0);
  e->addWidget(lbTotcapi_, 3, 1);
  destra->addWidget(fraElabora_);
  auto* stampe = new QHBoxLayout;
  SSC_Stampa_ = forms::make<QPushButton>(this, "SSC_Stampa", "Stampa Griglia");
  SSC_Stampa_->setToolTip("Stampa il periodo selezionato");
  SSC_StampaRiepilogo_ = forms::make<QPushButton>(this, "SSC_StampaRiepilogo", "Stampa");
  SSC_StampaRiepilogo_->setToolTip("Stampa il periodo selezionato");
  stampe->addWidget(SSC_Stampa_);
  stampe->addWidget(SSC_StampaRiepilogo_);
  destra->addLayout(stampe);
  destra->addStretch(1);
  centro->addLayout(destra, 2);
  colonna->addLayout(centro, 1);
  fraAttendi_ = forms::makeWaitBand(this);
  resize(1200, 700);

  forms::whenLeft(txtNumero_, [this] { txtNumero_LostFocus(); });
  forms::collega(Cmela, &QPushButton::clicked, this, &REG_Auto::Cmela_Click);
  // Queued, so that the window is unloaded once the click has been dealt with and not while the
  // button is still emitting it.
  connect(SSCommand1, &QPushButton::clicked, this, &REG_Auto::SSCommand1_Click, Qt::QueuedConnection);
  forms::collega(SSCommand2, &QPushButton::clicked, this, &REG_Auto::SSCommand2_Click);
  forms::collega(SSC_Stampa_, &QPushButton::clicked, this, &REG_Auto::SSC_Stampa_Click);
  forms::collega(SSC_StampaRiepilogo_, &QPushButton::clicked, this, &REG_Auto::SSC_StampaRiepilogo_Click);
  connect(flxREG_, &grid::FlexGrid::Click, this, &REG_Auto::flxREG_Click);
  forms::onShown(this, [this] { Form_Activate(); });

  // Load
  txtNumero_->setText("15");
  // The order matters: the columns must exist before the grid is emptied to a blank row. The last
  // call brings the panel to its rest state and disables the summary print, as there is no period
  // yet.
  gridREG();
  pulisciGrigliaREG();
  azzeraRiepilogoPeriodo();
}

void REG_Auto::Form_Activate() { setWindowTitle(forms::caption(forms::kNoveSpazi, "Calcolo REG MWRR")); }

// Titles and widths are parallel lists of 11 entries, the same number given to setCols() and to
// the loop; a new column has to be added in each place and in the rows of mostraRighe(). A width
// of 1 leaves the column in the grid but practically out of sight.
void REG_Auto::gridREG() {
  static const QStringList titoli = {"Nr.",      "Sel.",   "Data oper.", "Valore Prodotti", "Cap. Investito", "Numeri",
                                     "Guadagno", "R.E.G.", "Var. %",     "cod",             "datasort"};
  static const int larghezze[] = {300, 320, 1300, 1200, 1200, 1, 1200, 1000, 800, 1, 1};
  flxREG_->setCols(11);
  // Guarantees a row below the heading without cutting a grid that already has more.
  if (flxREG_->Rows() < 2) flxREG_->setRows(2);
  for (int c = 0; c < 11; ++c) {
    flxREG_->setColWidth(c, larghezze[c]);
    flxREG_->setTextMatrix(0, c, titoli[c]);
  }
}

// The list and the grid are emptied together to keep them in step. The grid keeps one blank row
// with no entry in righe_, which is why the other methods take their bounds from righe_.size() and
// not from the grid.
void REG_Auto::pulisciGrigliaREG() {
  righe_.clear();
  flxREG_->fill({QStringList()});
}

void REG_Auto::mostraRighe() {
  std::vector<QStringList> t;
  for (size_t i = 0; i < righe_.size(); ++i) {
    const RigaAuto& r = righe_[i];
    // The cells follow the order of the titles in gridREG(). Column 9 stays empty, and column 10
    // holds the date as yyyyMMdd, a form whose text order is the order of time: 31 January 2024
    // becomes 20240131.
    t.push_back({QString::number(i + 1), r.sel ? "X" : "", text::toDisplay(r.data), text::formatMoney(r.valore),
                 text::formatMoney(r.capitale), text::formatMoney(r.numeri), text::formatMoney(r.guadagno),
                 text::formatMoney(r.reg), text::formatMoney(r.variazione), "", r.data.toString("yyyyMMdd")});
  }
  // Without rows an empty one is added, giving the same blank row as pulisciGrigliaREG().
  if (t.empty()) t.emplace_back();
  flxREG_->fill(t);
  // A second pass, because the rows have to be in the grid before their cells can be coloured.
  // Guadagno, R.E.G. and Var. % are columns 6, 7 and 8.
  for (size_t i = 0; i < righe_.size(); ++i) {
    const RigaAuto& r = righe_[i];
    const int row = static_cast<int>(i) + 1;
    flxREG_->setCellForeColor(row, 6, coloreFigura(comeMostrato(r.guadagno)));
    flxREG_->setCellForeColor(row, 7, coloreFigura(comeMostrato(r.reg)));
    flxREG_->setCellForeColor(row, 8, coloreFigura(comeMostrato(r.variazione)));
  }
}

// The wait band shows once the computation lasts; a short one paints the list once.
void REG_Auto::mettiREG() {
  forms::Avanzamento avanzamento({fraAttendi_});
  // Redrawing stays off until the rows and the current row are set, and must be switched on again
  // before the message box, or the user would read the error over a stale grid.
  flxREG_->setRedraw(false);
  const qint64 cod = static_cast<qint64>(text::val(codporta_->text()));
  // The number of weeks is rounded to the nearest whole, halves away from zero: 4.6 gives 5.
  const EsitoRegAuto e = regAutomatico(cod, text::parseDate(datarif_->text()),
                                       static_cast<int>(std::lround(text::val(txtNumero_->text()))));
  // The box takes the count that came back with the result, so that it agrees with the rows shown
  // even if it differs from what was typed.
  txtNumero_->setText(QString::number(e.settimane));
  // The rows are taken over whether or not errore is set; whatever was computed before an error
  // stays visible and can be marked.
  righe_ = e.righe;
  mostraRighe();
  // Row 1 is made current just when it holds data, not when it is the blank row.
  if (!righe_.empty()) flxREG_->setRow(1);
  avanzamento.fine();
  flxREG_->setRedraw(true);
  if (e.errore)
    ui::msgBox("Errore n. " + QString::number(e.errore->first) + " - " + e.errore->second, ui::vbExclamation);
}

// The old rows and the old period are dropped before computing, because marks and summary refer to
// rows that are about to be replaced. The grid print is disabled until the new rows are in place.
void REG_Auto::Cmela_Click() {
  SSC_Stampa_->setEnabled(false);
  pulisciGrigliaREG();
  azzeraRiepilogoPeriodo();
  mettiREG();
  SSC_Stampa_->setEnabled(true);
}

void REG_Auto::SSCommand1_Click() { forms::unload("REG_Auto"); }

void REG_Auto::flxREG_Click() {
  const int r = flxREG_->MouseRow();
  // Accepts a click in the "Sel." column on a row backed by righe_. With 15 rows, 1 to 15 pass,
  // while the heading and the blank row of an empty grid are ignored. The mark is flipped in the
  // grid cell; the sel field in righe_ is not touched.
  if (flxREG_->MouseCol() != 1 || r < 1 || r > static_cast<int>(righe_.size())) return;
  invertiSegno(flxREG_, r, 1);
}

// A count that reads as zero goes back to the starting 15 as the user leaves the box.
void REG_Auto::txtNumero_LostFocus() {
  if (text::val(txtNumero_->text()) == 0) txtNumero_->setText("15");
}

// Counts from the grid, where the clicks are recorded, and not from righe_.
int REG_Auto::marcate() const {
  int n = 0;
  for (int r = 1; r <= static_cast<int>(righe_.size()); ++r) n += flxREG_->TextMatrix(r, 1) == "X" ? 1 : 0;
  return n;
}

// Resets the summary panel and periodo_, whereas azzeraTotaliPeriodo() resets the boxes above it.
// The summary print is disabled here and enabled again by SSCommand2_Click().
void REG_Auto::azzeraRiepilogoPeriodo() {
  lbInfo_->setText("Nessun periodo selezionato");
  fraSituazionePortDA_->setTitle(QString());
  fraSituazionePortA_->setTitle(QString());
  lbGuadPerdDA_->setText("Guadagno");
  lbGuadPerdA_->setText("Guadagno");
  for (QLabel* l : {lbValoreTotaleDA_, lbcapInvestitoDA_, lbDeltaDA_, lbValoreTotaleA_, lbcapInvestitoA_, lbDeltaA_,
                    lbGuadagnoPeriodo_, lbCapMedioInvestito_, lbTotperi_, lbTotcapi_})
    l->setText("0,00");
  periodo_ = PeriodoAuto();
  SSC_StampaRiepilogo_->setEnabled(false);
}

// Clearing the two dates has an effect beyond the display: SSC_StampaRiepilogo_Click() finds no
// valid date in them and refuses to print.
void REG_Auto::azzeraTotaliPeriodo() {
  da_->clear();
  a_->clear();
  for (QLineEdit* e : {totperi_, Totcapi_, txtVariazione_}) {
    e->setText("0,00");
    forms::setTextColour(e, kVerdeScuro);
  }
}

// Computes the period between the marked rows and returns whether there was one. A refused
// selection empties the boxes but leaves periodo_ and the summary panel as they were, so the empty
// dates are what tells that no period is in force.
bool REG_Auto::elaboraPeriodoREG() {
  std::vector<std::pair<QDate, bool>> m;
  for (size_t i = 0; i < righe_.size(); ++i)
    m.emplace_back(righe_[i].data, flxREG_->TextMatrix(static_cast<int>(i) + 1, 1) == "X");
  const auto estremi = estremiMarcati(m);
  // estremi holds two positions in righe_, counted from 0, while the grid rows start at 1: marks
  // on grid rows 3 and 8 are entries 2 and 7.
  if (!estremi) {
    ui::msgBox(kMarcaPeriodo, ui::vbInformation);
    azzeraTotaliPeriodo();
    return false;
  }
  const PeriodoAuto p = periodoAuto(righe_[estremi->first], righe_[estremi->second]);
  const QString da = text::toDisplay(p.da), a = text::toDisplay(p.a);
  da_->setText(da);
  a_->setText(a);
  scriviFigura(totperi_, p.reg, " %");
  // A warning, not a refusal: the rest of the period is still written after it.
  if (p.capitaleNullo) ui::msgBox("Nel periodo il capitale investito è nullo!", ui::vbExclamation);
  scriviFigura(Totcapi_, p.regConCapitale, " %");
  scriviFigura(txtVariazione_, p.variazione, " %");
  const qint64 cod = static_cast<qint64>(text::val(codporta_->text()));
  // Stored for the summary print, which starts from this copy and not from the labels.
  periodo_ = p;
  lbInfo_->setText("Determinazione REG per il periodo dal " + da + " al " + a);
  fraSituazionePortDA_->setTitle("Portafoglio al " + da);
  lbcapInvestitoDA_->setText(text::formatMoney(p.capitale1));
  lbGuadPerdDA_->setText(p.guadagno1 >= 0 ? "Guadagno" : "Perdita");
  scriviFigura(lbDeltaDA_, p.guadagno1);
  // The total value is asked of the engine for the date at this end, using the date as displayed;
  // it is not taken from the marked row. The other end does the same below.
  lbValoreTotaleDA_->setText(text::formatMoney(engine::valoreProdottiPortafoglio(cod, da)));
  fraSituazionePortA_->setTitle("Portafoglio al " + a);
  lbcapInvestitoA_->setText(text::formatMoney(p.capitale2));
  // Zero counts as a gain, as at the first end.
  lbGuadPerdA_->setText(p.guadagno2 >= 0 ? "Guadagno" : "Perdita");
  scriviFigura(lbDeltaA_, p.guadagno2);
  lbValoreTotaleA_->setText(text::formatMoney(engine::valoreProdottiPortafoglio(cod, a)));
  fraElabora_->setTitle("Risultati del periodo dal " + da + " al " + a + " giorni: " + QString::number(p.giorni));
  scriviFigura(lbGuadagnoPeriodo_, p.guadagno);
  lbCapMedioInvestito_->setText(text::formatMoney(p.capitaleMedio));
  scriviFigura(lbTotperi_, p.reg, " %");
  scriviFigura(lbTotcapi_, p.regConCapitale, " %");
  return true;
}

// The result is ignored on purpose of the flow: the summary print is enabled even after a refused
// selection, and SSC_StampaRiepilogo_Click() then explains what is missing.
void REG_Auto::SSCommand2_Click() {
  flxREG_->setRedraw(false);
  elaboraPeriodoREG();
  flxREG_->setRedraw(true);
  SSC_StampaRiepilogo_->setEnabled(true);
}

// Needs exactly two marks or none. One mark, or three, is refused and clears the boxes; two go
// straight to the print; none offers the whole grid.
void REG_Auto::SSC_Stampa_Click() {
  const int n = marcate();
  if (n == 1 || n > 2) {
    ui::msgBox(kMarcaPeriodo, ui::vbInformation);
    azzeraTotaliPeriodo();
    return;
  }
  if (n == 0) {
    // "No" is the default button, so pressing Enter by habit does not print.
    if (ui::msgBox("Non hai selezionato nessun periodo.\r\nSe prosegui verrà considerato la prima e l'ultima data "
                   "della griglia.\r\nVuoi proseguire?",
                   ui::vbYesNo | ui::vbDefaultButton2) == ui::vbNo)
      return;
    // Without rows there is nothing to mark, and writing to row righe_.size() would hit row 0, the
    // heading.
    if (righe_.empty()) return;
    // With 15 rows, rows 1 and 15 get the mark. It is written in the grid because both calls below
    // read the selection there, and it stays visible after the print.
    flxREG_->setTextMatrix(1, 1, "X");
    flxREG_->setTextMatrix(static_cast<int>(righe_.size()), 1, "X");
  }
  // The period of the marks as they stand, never the boxes of an earlier grid.
  elaboraPeriodoREG();
  stampaGrigliaREG();
}

void REG_Auto::stampaGrigliaREG() {
  // Works on a copy, so the marks can be brought over from the grid into sel without changing
  // righe_.
  std::vector<RigaAuto> righe = righe_;
  for (size_t i = 0; i < righe.size(); ++i) righe[i].sel = flxREG_->TextMatrix(static_cast<int>(i) + 1, 1) == "X";
  // Filled by position with texts only, so a wrong order would still compile: from, to, variation,
  // period return, return with capital, portfolio name, weeks. The figures are passed as
  // displayed.
  QuadroAuto q{da_->text(), a_->text(), txtVariazione_->text(), totperi_->text(), Totcapi_->text(), Bancapar_->text(),
               txtNumero_->text()};
  const auto errore =
      stampa("REGAuto", [&] { scriviStampaGrigliaAuto(righe, q, shell::state().percorsoLogo); });
  if (errore)
    ui::msgBox("Errore nella generazione della Stampa!\r\n" + QString::number(errore->first) + "- " + errore->second);
}

void REG_Auto::SSC_StampaRiepilogo_Click() {
  // The figures come from the last computed period but the dates from the boxes, since a refused
  // selection empties the boxes and leaves periodo_ alone.
  PeriodoAuto p = periodo_;
  p.da = text::parseDate(da_->text());
  p.a = text::parseDate(a_->text());
  if (!p.da.isValid() || !p.a.isValid()) {  // no period computed, or a refused one
    ui::msgBox(db::explainedErrorText("Non c'è un periodo da stampare: segnare due date nella colonna \"Sel.\" e "
                                      "premere \"Elab. periodo sel.\", poi stampare.",
                                      13),
               ui::vbExclamation);
    return;
  }
  // Shown after the date check, so the early return above never leaves the band on screen.
  fraAttendi_->show();
  const auto errore = stampa("REGAutoPeriodi", [&] {
    // Counts the days from the dates being printed. daysTo() leaves out the starting day: 1 to 31
    // January gives 30.
    p.giorni = p.da.daysTo(p.a);
    scriviStampaPeriodoAuto(static_cast<qint64>(text::val(codporta_->text())), p, shell::state().percorsoLogo);
  });
  // Taken down before the error box, so the band does not suggest work in progress while the box
  // waits.
  fraAttendi_->hide();
  if (errore) ui::msgBox("Errore nella generazione della stampa!\r\n" + errore->second);
}

}  // namespace returns
