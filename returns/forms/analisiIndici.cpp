/*
 * Builds the window that compares a portfolio's result over a chosen period with inflation, with a
 * risk-free BOT yield and with a simulated personal index. The headline step checks the two dates,
 * computes the testata and writes it to labels. The inflation, BOT and personal index steps then
 * read their inputs back from those labels and from the movements of the period, so the headline
 * has to run before them. The personal index composition sits in a grid that both supplies the
 * inputs of the simulation and receives its results. Hidden line edits carry the portfolio code,
 * the first movement date, the day count and the chosen index between the steps.
 */
#include "returns/forms/analisiIndici.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/Riferimenti.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "products/indices/Personali.h"
#include "returns/RegValori.h"
#include "returns/State.h"
#include "revaluation/State.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace returns {

namespace {

// Green marks a figure of zero or more, red a loss; the red also serves the BOT warning line.
const QColor kVerde(0, 64, 0), kRosso(255, 0, 0);

// The colour follows the raw number and not the text, so a tiny loss such as -0.001 is red even if
// its text shows no visible amount. Zero counts as a gain.
void conSegno(QLabel* l, double v, const QString& testo) {
  l->setText(testo);
  forms::setTextColour(l, v >= 0 ? kVerde : kRosso);
}

// The one format for amounts in this window. What it writes into a label may be parsed again by
// `mostrato`, so the format has to stay readable by text::parseNumber.
QString importo(double v) { return text::formatMoney(v); }

}  // namespace

// Right aligned with a common minimum width, so that the figures of a frame line up in one column
// whatever their length.
QLabel* analisiIndici::etichetta(QWidget* parent, const QString& nome, const QString& testo) {
  auto* l = forms::make<QLabel>(parent, nome, testo);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setMinimumWidth(110);
  return l;
}

analisiIndici::analisiIndici(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("analisiIndici");
  auto* colonna = new QVBoxLayout(this);
  // These line edits are never seen: they hold the state of the window as text. The portfolio
  // code, the first movement date and the final value must be filled in before `aggiornaCalcoli`
  // runs, because it reads them from here.
  txtCodPort_ = forms::make<QLineEdit>(this, "txtCodPort");
  txtDataPrimoMov_ = forms::make<QLineEdit>(this, "txtDataPrimoMov");
  txtDataFine_ = forms::make<QLineEdit>(this, "txtDataFine");
  txtGiorni_ = forms::make<QLineEdit>(this, "txtGiorni", "0");
  // The "0" means no index chosen: `SSC_MemIndiciPersonali_Click` refuses to store while it
  // stands.
  codIndiceMaster_ = forms::make<QLineEdit>(this, "codIndiceMaster", "0");
  txtindicePers_ = forms::make<QLineEdit>(this, "txtindicePers");
  txtValoreFinale_ = forms::make<QLineEdit>(this, "txtValoreFinale");
  for (QLineEdit* e : {txtCodPort_, txtDataPrimoMov_, txtDataFine_, txtGiorni_, codIndiceMaster_, txtindicePers_,
                       txtValoreFinale_})
    e->hide();

  auto* testa = new QHBoxLayout;
  lbPortafoglio_ = forms::make<QLabel>(this, "lbPortafoglio");
  QFont grassetto = lbPortafoglio_->font();
  grassetto.setBold(true);
  lbPortafoglio_->setFont(grassetto);
  testa->addWidget(lbPortafoglio_, 1);
  auto* Frame3 = forms::make<QGroupBox>(this, "Frame3");
  auto* f3 = new QHBoxLayout(Frame3);
  // The choice between the two buttons reaches the calculation as `capitalizzazione`, read when
  // the headline is recomputed; a click alone recomputes nothing.
  optScegli_[0] = forms::make<QRadioButton>(Frame3, "optScegli_0", "con capitalizzazione risultato nel periodo");
  optScegli_[1] = forms::make<QRadioButton>(Frame3, "optScegli_1", "senza capitalizzazione");
  f3->addWidget(optScegli_[0]);
  f3->addWidget(optScegli_[1]);
  f3->addWidget(forms::make<QLabel>(Frame3, "lbDataDA", "Data Inizio Analisi"));
  dtpDataDA_ = forms::makeDateBox(Frame3, "dtpDataDA");
  f3->addWidget(dtpDataDA_);
  f3->addWidget(forms::make<QLabel>(Frame3, "lbDataA", "Data Fine Analisi"));
  dtpDataA_ = forms::makeDateBox(Frame3, "dtpDataA");
  f3->addWidget(dtpDataA_);
  testa->addWidget(Frame3);
  colonna->addLayout(testa);

  fraInfo_ = forms::make<QGroupBox>(this, "fraInfo");
  auto* info = new QGridLayout(fraInfo_);
  // The portfolio's own figures.
  auto* Frame0 = new QWidget(fraInfo_);
  auto* f0 = new QGridLayout(Frame0);
  lbValGlobMercDescr_ = forms::make<QLabel>(Frame0, "lbValGlobMercDescr", "Val. glob. di mercato al XX/XX/XXXX");
  lbValGlobMerc_ = etichetta(Frame0, "lbValGlobMerc");
  f0->addWidget(lbValGlobMercDescr_, 0, 0);
  f0->addWidget(lbValGlobMerc_, 0, 1);
  f0->addWidget(forms::make<QLabel>(Frame0, "lbDiCui", "di cui"), 1, 0);
  auto* Frame5 = forms::make<QGroupBox>(Frame0, "Frame5");
  auto* f5 = new QGridLayout(Frame5);
  f5->addWidget(forms::make<QLabel>(Frame5, "lbLiquiditaDescr", "Liquidità"), 0, 0);
  lbLiquidita_ = etichetta(Frame5, "lbLiquidita");
  f5->addWidget(lbLiquidita_, 0, 1);
  f5->addWidget(forms::make<QLabel>(Frame5, "lbValComplProdDescr", "Val. compl. prodotti"), 1, 0);
  lbValComplProd_ = etichetta(Frame5, "lbValComplProd");
  f5->addWidget(lbValComplProd_, 1, 1);
  f0->addWidget(Frame5, 2, 0, 1, 2);
  lbSaldoCapInvDescr_ = forms::make<QLabel>(Frame0, "lbSaldoCapInvDescr", "Saldo cap. inv. al XX/XX/XXXX");
  lbSaldoCapInv_ = etichetta(Frame0, "lbSaldoCapInv");
  f0->addWidget(lbSaldoCapInvDescr_, 3, 0);
  f0->addWidget(lbSaldoCapInv_, 3, 1);
  lbGuadVirtualeDescr_ = forms::make<QLabel>(Frame0, "lbGuadVirtualeDescr", "Guad. virtuale al XX/XX/XXXX");
  lbGuadVirtuale_ = etichetta(Frame0, "lbGuadVirtuale");
  f0->addWidget(lbGuadVirtualeDescr_, 4, 0);
  f0->addWidget(lbGuadVirtuale_, 4, 1);
  f0->addWidget(forms::make<QLabel>(Frame0, "lbCapInvMedioPerDescr", "Cap. inv. med. nel periodo"), 5, 0);
  lbCapInvMedioPer_ = etichetta(Frame0, "lbCapInvMedioPer");
  f0->addWidget(lbCapInvMedioPer_, 5, 1);
  f0->addWidget(forms::make<QLabel>(Frame0, "lbMWRRDescr", "MWRR"), 6, 0);
  lbMWRR_ = etichetta(Frame0, "lbMWRR");
  f0->addWidget(lbMWRR_, 6, 1);
  info->addWidget(Frame0, 0, 0, 2, 1);

  // Makes a titled frame with one row per entry: caption on the left, figure on the right. Each
  // entry carries the address of the member pointer to fill, so the frame and the fields used
  // later by the calculations are set in one place.
  const auto riquadro = [&](const QString& nome, const QString& titolo,
                            std::initializer_list<std::pair<QLabel**, std::pair<const char*, const char*>>> voci) {
    auto* g = forms::make<QGroupBox>(fraInfo_, nome, titolo);
    auto* l = new QGridLayout(g);
    int r = 0;
    for (const auto& [dove, nt] : voci) {
      l->addWidget(new QLabel(nt.second, g), r, 0);
      *dove = etichetta(g, nt.first, "0,00");
      // The row number moves on here, after the second widget, so that caption and figure share
      // the row: the first entry takes row 0, the second row 1.
      l->addWidget(*dove, r++, 1);
    }
    return g;
  };
  // Under the figures of a frame, a line that says what they stand on.
  const auto nota = [](QGroupBox* g, const QString& nome) {
    // The note spans both columns below the last figure. With five figures in rows 0 to 4,
    // rowCount() gives 5 and the note lands in row 5. The cast holds because the frames passed in
    // come from `riquadro`, which gives them a QGridLayout.
    auto* l = forms::make<QLabel>(g, nome);
    l->setWordWrap(true);
    auto* griglia = static_cast<QGridLayout*>(g->layout());
    griglia->addWidget(l, griglia->rowCount(), 0, 1, 2);
    return l;
  };
  QGroupBox* Frame1 =
      riquadro("Frame1", "Analisi con Indice ISTAT dei prezzi al consumo FOI (Famiglie Operai e Impiegati)",
               {{&lbCapitaleRivalutato_, {"lbCapitaleRivalutato", "Capitale Investito Rivalutato"}},
                {&lbRisultatoNetto_, {"lbRisultatoNetto", "Risultato al netto dell'inflazione"}},
                {&lbREGNetto_, {"lbREGNetto", "REG al netto dell'inflazione"}},
                {&lbRivalutazioneISTAT_, {"lbRivalutazioneISTAT", "Rivalutazione ISTAT"}},
                {&lbInflazioneMedia_, {"lbInflazioneMedia", "Inflazione media ponderata"}}});
  lbMeseISTAT_ = nota(Frame1, "lbMeseISTAT");
  info->addWidget(Frame1, 0, 1);
  QGroupBox* Frame2 = riquadro("Frame2", "Analisi Free Risk con il rendimento dei BOT",
                               {{&lbTotInteressi_, {"lbTotInteressi", "Interessi calcolati con rend. BOT"}},
                                {&lbBOTRisultato_, {"lbBOTRisultato", "Capitale Investito Rivalutato con BOT"}},
                                {&lbRisultatoNettoBOT_, {"lbRisultatoNettoBOT", "Risultato al netto rivalutazione BOT"}},
                                {&lbRendMedioBOT_, {"lbRendMedioBOT", "Rendimento medio ponderato BOT"}},
                                {&lbREGNettoBOT_, {"lbREGNettoBOT", "REG al netto interessi BOT"}}});
  lbBOTMancante_ = nota(Frame2, "lbBOTMancante");
  forms::setTextColour(lbBOTMancante_, kRosso);
  // Starts hidden; `avviaFreeRisk` shows it when the BOT analysis could not be computed.
  lbBOTMancante_->hide();
  info->addWidget(Frame2, 1, 1);

  auto* Frame6 = forms::make<QGroupBox>(fraInfo_, "Frame6", "Indici Personali");
  auto* f6 = new QVBoxLayout(Frame6);
  auto* SSC_SelIndiciPersonali = forms::make<QPushButton>(Frame6, "SSC_SelIndiciPersonali", "Seleziona");
  SSC_SelIndiciPersonali->setToolTip("Creazione/scelta Indici Personali");
  auto* SSC_MemIndiciPersonali = forms::make<QPushButton>(Frame6, "SSC_MemIndiciPersonali", "Memorizza");
  SSC_MemIndiciPersonali->setToolTip("Memorizzazione Indici Personali");
  f6->addWidget(SSC_SelIndiciPersonali);
  f6->addWidget(SSC_MemIndiciPersonali);
  f6->addStretch();
  auto* SS_Rientro = forms::make<QPushButton>(Frame6, "SS_Rientro", "Rientra");
  SS_Rientro->setToolTip("Rientra alla finestra precedente");
  SSC_Aggiorna_ = forms::make<QPushButton>(Frame6, "SSC_Aggiorna", "Aggiorna");
  SSC_Aggiorna_->setToolTip("Aggiorna i risultati");
  f6->addWidget(SSC_Aggiorna_);
  f6->addWidget(SS_Rientro);

  fraIndicePers_ = forms::make<QGroupBox>(fraInfo_, "fraIndicePers");
  auto* fi = new QGridLayout(fraIndicePers_);
  auto* Frame4 = forms::make<QGroupBox>(fraIndicePers_, "Frame4", "Composizione");
  auto* f4 = new QVBoxLayout(Frame4);
  gridIndiciDetail_ = forms::make<grid::FlexGrid>(Frame4, "gridIndiciDetail");
  f4->addWidget(gridIndiciDetail_);
  fi->addWidget(Frame4, 0, 0, 1, 4);
  lbTotValoreDescrIndicePers_ = forms::make<QLabel>(fraIndicePers_, "lbTotValoreDescrIndicePers");
  lbTotValoreIndicePers_ = etichetta(fraIndicePers_, "lbTotValoreIndicePers");
  lbTotGuadagnoDescrIndicePers_ = forms::make<QLabel>(fraIndicePers_, "lbTotGuadagnoDescrIndicePers");
  lbTotGuadagnoIndicePers_ = etichetta(fraIndicePers_, "lbTotGuadagnoIndicePers");
  lbTotCapInvestitoIndicePers_ = etichetta(fraIndicePers_, "lbTotCapInvestitoIndicePers");
  lbTotMWRRIndicePers_ = etichetta(fraIndicePers_, "lbTotMWRRIndicePers");
  fi->addWidget(lbTotValoreDescrIndicePers_, 1, 0);
  fi->addWidget(lbTotValoreIndicePers_, 1, 1);
  fi->addWidget(lbTotGuadagnoDescrIndicePers_, 2, 0);
  fi->addWidget(lbTotGuadagnoIndicePers_, 2, 1);
  fi->addWidget(new QLabel("Cap. inv. med. nel periodo", fraIndicePers_), 1, 2);
  fi->addWidget(lbTotCapInvestitoIndicePers_, 1, 3);
  fi->addWidget(new QLabel("MWRR", fraIndicePers_), 2, 2);
  fi->addWidget(lbTotMWRRIndicePers_, 2, 3);
  info->addWidget(fraIndicePers_, 2, 0, 1, 2);
  info->addWidget(Frame6, 0, 2, 3, 1);
  info->setRowStretch(2, 1);
  // The buttons' column as narrow as its buttons: the width goes to the figures and the composition.
  Frame6->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
  info->setColumnStretch(0, 1);
  info->setColumnStretch(1, 1);
  colonna->addWidget(fraInfo_, 1);

  // Working grids of the BOT analysis, filled by `avviaFreeRisk` but kept out of sight.
  gridTMP_ = forms::make<grid::FlexGrid>(this, "gridTMP");
  gridFreeRISK_ = forms::make<grid::FlexGrid>(this, "gridFreeRISK");
  gridTMP_->hide();
  gridFreeRISK_->hide();
  fraAttendi_ = forms::makeWaitBand(this);
  resize(1240, 720);

  forms::collega(SSC_SelIndiciPersonali, &QPushButton::clicked, this, &analisiIndici::SSC_SelIndiciPersonali_Click);
  forms::collega(SSC_MemIndiciPersonali, &QPushButton::clicked, this, &analisiIndici::SSC_MemIndiciPersonali_Click);
  forms::collega(SSC_Aggiorna_, &QPushButton::clicked, this, &analisiIndici::SSC_Aggiorna_Click);
  connect(SS_Rientro, &QPushButton::clicked, this, &analisiIndici::SS_Rientro_Click);
  // Leaving a date box checks that date alone. The checks between the two dates wait for
  // `aggiornaCalcoli`.
  forms::whenLeft(dtpDataA_, [this] { dtpDataA_LostFocus(); });
  forms::whenLeft(dtpDataDA_, [this] { dtpDataDA_LostFocus(); });
  forms::onShown(this, [this] { Form_Activate(); });
  // Closing the window by other means goes through the same handler as the "Rientra" button, so
  // the return to the calling form happens in both cases.
  forms::exitThrough(this, [this] { SS_Rientro_Click(); });

  // Load
  gridFreeRISK_->setHeadings({{"Data", 1000}, {"Movim.", 1000}, {"Tasso", 600}, {"Saldo", 1000}, {"Giorni", 500},
                              {"Interessi", 1000}, {"dataDBL", 1}, {"movim", 1}, {"tasso", 1}, {"saldo", 1},
                              {"giorni", 1}, {"interessi", 1}});
  gridTMP_->setHeadings(
      {{"data", 1000}, {"movim.", 1000}, {"tasso", 600}, {"dataDbl", 800}, {"saldoProg", 1000}, {"giorni", 500}});
  for (grid::FlexGrid* g : {gridFreeRISK_, gridTMP_}) {
    g->setFixedCols(0);
    forms::svuotaGriglia(g);
  }
  // The code addresses these columns by number: `calcoli` reads the key from 1, the type from 5
  // and the percentage from 6, and writes its results from 7 to 13. Moving or adding a column
  // means changing those numbers too. The two key columns are 1 wide, which keeps them out of
  // view.
  gridIndiciDetail_->setHeadings({{"Nr.", 400},
                                  {"key", 1},
                                  {"keyMaster", 1},
                                  {"Descrizione", 4000},
                                  {"Valuta", 550},
                                  {"Tipo", 500},
                                  {"Perc.", 600},
                                  {"Quote", 1200},
                                  {"Val.Unit.€", 1200},
                                  {"Valore", 1200},
                                  {"Cap.Inv.", 1200},
                                  {"Guadagno", 1200},
                                  {"Cap.Inv.Med.", 1200},
                                  {"MWRR", 1200}});
  gridIndiciDetail_->setFixedCols(1);
  for (int c = 6; c <= 13; ++c) gridIndiciDetail_->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
  // Has to follow the headings and the creation of the total labels, since it clears both the grid
  // and those labels.
  cancedaDetail();
  optScegli_[0]->setChecked(true);
  fraIndicePers_->setTitle("Nessun Indice Personale selezionato");
  fraAttendi_->hide();
}

void analisiIndici::Form_Activate() { setWindowTitle(forms::caption(" -- GESTIONE GLOBALE: ", "Analisi INDICI")); }

QDate analisiIndici::primoMovimento() const { return text::parseDate(txtDataPrimoMov_->text()); }
// The day count as last written by `aggiornaCalcoli`. Changing a date box does not alter it until
// the next update.
int analisiIndici::giorni() const { return static_cast<int>(text::val(txtGiorni_->text())); }
// Takes the figure as the user sees it. The analyses start from these displayed values, so their
// results agree with the amounts on screen rather than with unrounded ones.
double analisiIndici::mostrato(QLabel* l) const { return text::parseNumber(l->text()); }

// Empties the composition and puts the totals back to neutral captions without a date and "0,00",
// so that no figure of a previous index stays beside a new one.
void analisiIndici::cancedaDetail() {
  forms::svuotaGriglia(gridIndiciDetail_);
  lbTotValoreDescrIndicePers_->setText("Val. glob. di mercato");
  lbTotGuadagnoDescrIndicePers_->setText("Guad. virtuale");
  for (QLabel* l : {lbTotValoreIndicePers_, lbTotCapInvestitoIndicePers_, lbTotGuadagnoIndicePers_, lbTotMWRRIndicePers_})
    l->setText("0,00");
}

// ---- the period and the headline ------------------------------------------------------------

bool analisiIndici::aggiornaCalcoli() {
  // The checks run in a fixed order. Some correct the start date and go on, others stop with
  // false, and then nothing below is recomputed and the old figures stay.
  const QDate P = primoMovimento();
  // A future end date is set back to today, but the run still stops: the user sees the corrected
  // date and has to ask for the update again.
  if (dtpDataA_->date() > shell::oggi()) {
    ui::msgBox("Non è possibile inserire una data superiore a quella odierna", ui::vbCritical);
    dtpDataA_->setDate(shell::oggi());
    return false;
  }
  const QString primo = text::toDisplay(P);
  // A start before the first movement is moved onto it and the run goes on.
  if (P > dtpDataDA_->date()) {
    ui::msgBox("Non è possibile inserire una data inferiore a quella del primo movimento del portafogli (" + primo + ")",
               ui::vbCritical);
    dtpDataDA_->setDate(P);
  }
  // Tested after the correction above, because that may push the start past the end. With a first
  // movement on 10 June and a chosen period of 1 to 5 June, the start becomes 10 June and the
  // interval is refused here.
  if (dtpDataA_->date() < dtpDataDA_->date()) {
    ui::msgBox("Intervallo di date non corretto!", ui::vbCritical);
    return false;
  }
  // The start must be the first movement itself or at least 30 days later. With a first movement
  // on 1 March, 15 March gives 14 and is moved back to 1 March, while 31 March gives 30 and is
  // kept. Moving the start back only lengthens the period, so the interval test above still holds.
  if (const qint64 g = P.daysTo(dtpDataDA_->date()); g >= 1 && g <= 29) {
    ui::msgBox("La data iniziale deve coincidere con la data del primo movimento (" + primo +
                   ")\r\noppure deve essere maggiore di almeno 30 giorni",
               ui::vbCritical);
    dtpDataDA_->setDate(P);
  }
  // Read again from the boxes, since the checks may have changed the start date.
  const QDate DA = dtpDataDA_->date(), A = dtpDataA_->date();
  // Days between the two dates, the first not counted: 1 to 31 January gives 30, and the same day
  // twice gives 0.
  const int G = static_cast<int>(DA.daysTo(A));
  txtGiorni_->setText(QString::number(G));
  fraInfo_->setTitle("Analisi risultati di gestione dal " + text::toDisplay(DA) + " al " + text::toDisplay(A) +
                     "  giorni " + QString::number(G));

  indici::DatiTestata d;
  d.P = P;
  d.DA = DA;
  d.A = A;
  d.G = G;
  d.capitalizzazione = optScegli_[0]->isChecked();
  d.valoreConsegnato = text::parseNumber(txtValoreFinale_->text());
  // All the movements of the matrix go in; the testata hands back those of the period in
  // `periodo`.
  d.flussi = indici::flussiDaMatrice(state().movimentiContoIndici);
  d.pos = indici::leggiPosizioni(static_cast<qint64>(text::val(txtCodPort_->text())), P, DA, A);
  const indici::Testata t = indici::calcolaTestata(d);
  // Stored before the two analyses start, because `flussi` hands them this list. `calcoli` uses it
  // later too, so the index is simulated on the same movements.
  movimentiPeriodo_ = t.periodo;
  // Must come before the two calls below: they take market value, invested capital and average
  // capital from the labels written here.
  scriviTestata(t, A);
  avviaRivalu(0, comeMostrato(t.C));
  avviaFreeRisk(0);
  return true;
}

// Besides showing the headline, this sets the inputs of the other analyses: market value, balance
// of invested capital and average invested capital are parsed back from their labels.
void analisiIndici::scriviTestata(const indici::Testata& t, const QDate& A) {
  const QString al = text::toDisplay(A);
  lbValGlobMercDescr_->setText("Val. glob. di mercato al " + al);
  lbValGlobMerc_->setText(importo(t.V));
  lbValComplProd_->setText(importo(t.prodotti));
  lbLiquidita_->setText(importo(t.liquidita));
  // The caption changes with the sign, but the amount keeps its own: a result of -50 reads "Perd.
  // virtuale" with a negative red figure, and zero reads as a gain.
  lbGuadVirtualeDescr_->setText((t.W >= 0 ? "Guad. virtuale al " : "Perd. virtuale al ") + al);
  conSegno(lbGuadVirtuale_, t.W, importo(t.W));
  conSegno(lbMWRR_, t.mwrr, importo(t.mwrr) + "%");
  lbSaldoCapInvDescr_->setText("Saldo cap. inv. al " + al);
  lbSaldoCapInv_->setText(importo(t.C));
  lbCapInvMedioPer_->setText(importo(t.M));
}

void analisiIndici::dtpDataA_LostFocus() {
  // Today itself is accepted; only a later date is set back.
  if (dtpDataA_->date() <= shell::oggi()) return;
  ui::msgBox("Non è possibile inserire una data superiore a quella odierna", ui::vbCritical);
  dtpDataA_->setDate(shell::oggi());
}

void analisiIndici::dtpDataDA_LostFocus() {
  const QDate P = primoMovimento();
  // Without a valid first movement date there is nothing to compare with, so the box is left as it
  // is.
  if (!P.isValid() || dtpDataDA_->date() >= P) return;
  ui::msgBox("Non è possibile inserire una data inferiore a quella del primo movimento del portafogli (" +
                 text::toDisplay(P) + ")",
             ui::vbCritical);
  dtpDataDA_->setDate(P);
}

// -1 selects the whole matrix of movements; other values, such as the 0 passed by
// `aggiornaCalcoli`, select the movements of the period kept from the last headline.
std::vector<indici::Flusso> analisiIndici::flussi(int fonte) const {
  return fonte == -1 ? indici::flussiDaMatrice(state().movimentiContoIndici) : movimentiPeriodo_;
}

// ---- inflation and risk-free ------------------------------------------------------------------

void analisiIndici::avviaRivalu(int fonte, double /*capitale*/) {
  const double V = mostrato(lbValGlobMerc_), C = mostrato(lbSaldoCapInv_), M = mostrato(lbCapInvMedioPer_);
  const indici::Inflazione r =
      indici::analisiInflazione(revaluation::state().tabelle, flussi(fonte), dtpDataA_->date(), V, C, M, giorni());
  // Without a result the figures go to zero, the note on the index used is cleared and the reason
  // is shown. The BOT analysis still runs, since the caller starts it separately.
  if (!r.calcolata) {
    for (QLabel* l : {lbCapitaleRivalutato_, lbRisultatoNetto_, lbREGNetto_, lbRivalutazioneISTAT_, lbInflazioneMedia_})
      l->setText("0,00");
    lbMeseISTAT_->clear();
    ui::msgBox(r.messaggio);
    return;
  }
  lbMeseISTAT_->setText(r.indiceUsato);
  lbCapitaleRivalutato_->setText(importo(r.R));
  conSegno(lbRisultatoNetto_, r.Rn, importo(r.Rn));
  conSegno(lbREGNetto_, r.Rg, importo(r.Rg));
  lbRivalutazioneISTAT_->setText(importo(r.I));
  lbInflazioneMedia_->setText(importo(r.media));
}

void analisiIndici::avviaFreeRisk(int fonte) {
  // Both grids are emptied first, so an analysis without rows leaves them blank instead of showing
  // the previous run.
  forms::svuotaGriglia(gridTMP_);
  forms::svuotaGriglia(gridFreeRISK_);
  const double V = mostrato(lbValGlobMerc_), C = mostrato(lbSaldoCapInv_), M = mostrato(lbCapInvMedioPer_);
  const indici::RisultatoBot r =
      indici::analisiBot(revaluation::state().tabelle, flussi(fonte), dtpDataA_->date(), V, C, M, giorni());
  std::vector<QStringList> lavoro, risultato;
  for (const indici::RigaBot& x : r.righe) {
    // A row may have no yield. Its rate and its interest then stay blank, which keeps a missing
    // yield distinct from a yield of 0.
    const QString tasso = x.tasso ? text::numberToText(*x.tasso) : QString();
    // Same rows in two layouts: this one carries the date as a number in column 3, the other ends
    // with the interest. The order of the values must match the headings set in the constructor.
    lavoro.push_back({text::toDisplay(x.data), importo(x.importo), tasso, QString::number(text::dateNumber(x.data)),
                      importo(x.saldo), QString::number(x.giorni)});
    risultato.push_back({text::toDisplay(x.data), importo(x.importo), tasso, importo(x.saldo), QString::number(x.giorni),
                         x.tasso ? importo(x.interessi) : QString()});
  }
  if (!lavoro.empty()) {
    gridTMP_->fill(std::move(lavoro));
    gridFreeRISK_->fill(std::move(risultato));
  }
  // The text is set on every run but shown only when the result is missing.
  lbBOTMancante_->setText(r.avviso());
  lbBOTMancante_->setVisible(!r.calcolato());
  if (!r.calcolato()) {
    // No figure computed on a yield of 0.
    for (QLabel* l : {lbBOTRisultato_, lbRisultatoNettoBOT_, lbREGNettoBOT_, lbRendMedioBOT_, lbTotInteressi_}) l->clear();
    return;
  }
  lbBOTRisultato_->setText(importo(r.Kb));
  conSegno(lbRisultatoNettoBOT_, r.Rb, importo(r.Rb));
  conSegno(lbREGNettoBOT_, r.regNetto, importo(r.regNetto));
  conSegno(lbRendMedioBOT_, r.rendMedio, importo(r.rendMedio));
  lbTotInteressi_->setText(importo(r.totale));
}

// ---- the composition ------------------------------------------------------------------------

void analisiIndici::caricaIndicePersonale(qint64 keyMaster) {
  // Fills the first seven columns, from the row number to the percentage; the result columns stay
  // blank until `calcoli` writes them.
  cancedaDetail();
  std::vector<QStringList> righe;
  for (const products::indices::Elemento& e : products::indices::elementiIndice(keyMaster))
    righe.push_back({QString::number(righe.size() + 1), QString::number(e.key), QString::number(e.keyMaster), e.descr,
                     products::indices::valutaElemento(e.key, e.tipo), e.tipo, e.perc});
  if (!righe.empty()) gridIndiciDetail_->fill(std::move(righe));
}

// Receives a composition chosen elsewhere. Each row must be a string list in the column order of
// the grid, because `calcoli` reads key, type and percentage by position. The simulation uses the
// period of the last headline update.
void analisiIndici::riceviIndice(const QVariantList& righe, qint64 key, const QString& nome) {
  cancedaDetail();
  std::vector<QStringList> r;
  for (const QVariant& v : righe) r.push_back(v.toStringList());
  if (!r.empty()) gridIndiciDetail_->fill(std::move(r));
  fraIndicePers_->setTitle("Analisi con Indice Personale \"" + nome + "\"");
  // Name and key are kept for `SSC_MemIndiciPersonali_Click`, which ties this index to the
  // portfolio.
  txtindicePers_->setText(nome);
  codIndiceMaster_->setText(QString::number(key));
  // Computed before the window comes back into view, so it appears with its results already in
  // place.
  calcoli();
  show();
  raise();
}

void analisiIndici::calcoli() {
  struct Componente {
    // The grid row is kept with each component so that its results go back to the line they came
    // from.
    int riga;
    qint64 key;
    QString tipo;
    double perc;
  };
  std::vector<Componente> componenti;
  for (int r = 1; r < gridIndiciDetail_->Rows(); ++r) {
    const QString k = text::trim(gridIndiciDetail_->TextMatrix(r, 1));
    // A single data row with a blank key is the emptied grid, so it ends without a message. In a
    // longer grid a blank key fails the number test below and is reported.
    if (k.isEmpty() && gridIndiciDetail_->Rows() == 2) return;  // no index: nothing to simulate
    bool ok = false;
    const qint64 key = k.toLongLong(&ok);
    bool okPerc = false;
    const double perc = text::parseNumber(gridIndiciDetail_->TextMatrix(r, 6), &okPerc);
    // One bad row stops everything: totals over part of the composition would mislead. Nothing has
    // been written to the grid yet.
    if (!ok || !okPerc) {
      ui::msgBox("Errore in calcoli(): la riga " + QString::number(r) +
                     " della composizione non ha un elemento o una percentuale valida.\r\nNessun risultato calcolato.",
                 ui::vbCritical);
      return;
    }
    componenti.push_back({r, key, text::trim(gridIndiciDetail_->TextMatrix(r, 5)), perc});
  }
  forms::Avanzamento avanzamento({fraAttendi_});
  const int G = giorni();
  const double C = mostrato(lbSaldoCapInv_), M = mostrato(lbCapInvMedioPer_);
  const QDate A = dtpDataA_->date();
  // One date per movement and the end date last, the order that the split of the unit values below
  // depends on.
  std::vector<QDate> date;
  for (const indici::Flusso& f : movimentiPeriodo_) date.push_back(f.data);
  date.push_back(A);
  std::vector<indici::RisultatoComponente> risultati;
  QString errore;
  try {
    for (const Componente& c : componenti) {
      std::vector<double> u = indici::valoriUnitari(c.key, c.tipo, date);
      // The last unit value belongs to the end date, the others to the movements. With three
      // movements there are four values: the fourth becomes `uA`, and after the pop `u` again
      // matches the movements one to one.
      const double uA = u.back();
      u.pop_back();
      // Components of type "P" and "I" are simulated with the last flag true, all others with it
      // false.
      risultati.push_back(
          indici::simulaComponente(movimentiPeriodo_, u, uA, c.perc, C, M, G, c.tipo == "P" || c.tipo == "I"));
    }
  } catch (const std::exception& e) {
    errore = QString::fromUtf8(e.what());
  }
  // Ended before the error box, on success and on failure alike.
  avanzamento.fine();
  if (!errore.isEmpty()) {
    ui::msgBox("Errore in calcoli(): " + errore + "\r\nNessun risultato calcolato.", ui::vbCritical);
    return;
  }
  // Reached only when all components succeeded, so `risultati` has one entry for each of them in
  // the same order, and a failure never leaves a half-written table.
  gridIndiciDetail_->setRedraw(false);
  for (size_t i = 0; i < componenti.size(); ++i) {
    const indici::RisultatoComponente& x = risultati[i];
    const int r = componenti[i].riga;
    int c = 7;
    // Seven values for columns 7 to 13, in the order of the headings from "Quote" to "MWRR".
    for (double v : {x.U, x.uA, x.X, x.Ck, x.Gk, x.Mk, x.mwrr}) gridIndiciDetail_->setTextMatrix(r, c++, importo(v));
  }
  gridIndiciDetail_->setRedraw(true);
  const indici::TotaliIndice t = indici::totaliIndice(risultati, M, G);
  const QString al = text::toDisplay(A);
  lbTotValoreDescrIndicePers_->setText("Val. glob. di mercato al " + al);
  lbTotValoreIndicePers_->setText(importo(t.valore));
  // The average capital of the portfolio itself, not a sum over the components: the index is
  // measured on the same capital so that the two MWRR can be compared.
  lbTotCapInvestitoIndicePers_->setText(importo(M));
  lbTotGuadagnoDescrIndicePers_->setText((t.guadagno >= 0 ? "Guad. virtuale al " : "Perd. virtuale al ") + al);
  conSegno(lbTotGuadagnoIndicePers_, t.guadagno, importo(t.guadagno));
  conSegno(lbTotMWRRIndicePers_, t.mwrr, importo(t.mwrr) + "%");
}

// ---- buttons ----------------------------------------------------------------------------------

void analisiIndici::SSC_SelIndiciPersonali_Click() {
  const qint64 codPort = static_cast<qint64>(text::val(txtCodPort_->text()));
  const qint64 key = engine::indicePersPortafoglio(codPort);
  const QString nome = engine::nomeIndicePers(key);
  // If the editor cannot be loaded the handler stops here, before `hide`, so the user is not left
  // without a window.
  QWidget* editor = forms::load("IndiciPersonali");
  if (!editor) return;
  // Only a portfolio that already has an index opens the editor on it; otherwise the editor starts
  // without a prepared index and the stored key here stays as it was.
  if (key > 0) {
    codIndiceMaster_->setText(QString::number(key));
    txtindicePers_->setText(nome);
    forms::call(editor, "preparaModifica", {key, nome, codPort});
  }
  hide();
  forms::show("IndiciPersonali");
}

void analisiIndici::SSC_MemIndiciPersonali_Click() {
  const qint64 key = static_cast<qint64>(text::val(codIndiceMaster_->text()));
  if (key == 0) {
    ui::msgBox("Memorizzazione non possibile!", ui::vbCritical);
    return;
  }
  // "No" is the default button, so pressing Enter by habit does not change the link.
  if (ui::msgBox("Vuoi associare l'Indice personalizzato \"" + txtindicePers_->text() + "\"",
                 ui::vbYesNo | ui::vbDefaultButton2) == ui::vbNo)
    return;
  if (!products::indices::legaIndicePortafoglio(static_cast<qint64>(text::val(txtCodPort_->text())), key)) {
    ui::msgBox("Portafoglio non trovato: l'indice personale non è stato associato.", ui::vbCritical);
    return;
  }
  ui::msgBox("Memorizzazione indice completata", ui::vbInformation);
}

void analisiIndici::SSC_Aggiorna_Click() {
  SSC_Aggiorna_->setEnabled(false);
  // The destructor enables the button again on each way out: dates refused, work finished or an
  // exception.
  struct Riabilita {
    QPushButton* b;
    ~Riabilita() { b->setEnabled(true); }
  } riabilita{SSC_Aggiorna_};
  // The personal index is recomputed only after a good headline, since it needs its capital
  // figures, day count and movements.
  if (aggiornaCalcoli()) calcoli();
}

void analisiIndici::SS_Rientro_Click() {
  shell::state().formChiamante.clear();
  close();
  forms::show("Deptito");
}

void analisiIndici::closeEvent(QCloseEvent* e) {
  // Put off to the next turn of the event loop, so the editor is not unloaded while this close is
  // still being handled. The lambda captures nothing, so it does not depend on this window still
  // existing by then.
  QTimer::singleShot(0, [] {
    if (forms::isRegistered("IndiciPersonali")) forms::unload("IndiciPersonali");
  });
  e->accept();
}

}  // namespace returns
