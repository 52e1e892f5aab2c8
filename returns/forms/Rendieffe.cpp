/*
 * Shows the return of one product held in one portfolio, row by row, with a summary, a chart, a
 * period calculator and a print. The hidden boxes codporta_ and codprod_ carry the keys;
 * predisponiForm then either computes at once or first asks for an interval. SSC_Visualizza_Click
 * runs the computation: movements and recorded values are gathered in righe_, the returns are
 * worked out on those rows, and grid, chart and summary are drawn from them. righe_ is the model
 * behind grid2_, newest row first, with grid row r showing element r-1. Several results travel
 * through shared shell and engine state, so a call that fills such a field must come right before
 * the read of it.
 */
#include "returns/forms/Rendieffe.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/Movimenti.h"
#include "engine/Portafoglio.h"
#include "engine/PrezziMedi.h"
#include "engine/Rendimenti.h"
#include "engine/State.h"
#include "engine/Valori.h"
#include "movements/State.h"
#include "platform/db/Db.h"
#include "platform/chart/Chart.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "portfolios/Navigazione.h"
#include "returns/RegValori.h"
#include "returns/StampaProdotto.h"
#include "returns/Stampe.h"
#include "returns/State.h"
#include "returns/forms/Comune.h"
#include "shell/ClsResize.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace returns {
namespace {

// Column positions of grid2_. The order must match the heading list in gri2 entry for entry,
// because both the cells built by testiRiga and the reads in mettiRiepilogo go by these numbers.
// kColonne stays last so that it equals the number of columns.
enum Colonna {
  cNr, cSel, cData, cQuote, cValore, cCapitale, cNumeri, cGuadagno, cRep, cVariaz, cCodVal, cDataSort, cMov,
  cImporto, cRap, cRapNumeri, cRapGuadagno, cRapValore, cRnp, cRnpNumeri, cQuoteMov, cOneri, cOneriPerc,
  cPrezzoMercato, cPrezzoPagato, cCodMov, kColonne
};

const QString kTitoloGrafico = "Analisi valore unitario / quote disponibili";
// Title of the chart's info frame until a point is clicked; MSChart1_Click replaces it with the
// data of the point and canceda puts it back.
const QString kCliccaGrafico = "Clicca sul grafico per i dati";

QString testo(const QDate& d) { return text::toDisplay(d); }

// Holds a flag up for the length of a scope.
class Rinvio {
 public:
  // The destructor lowers the flag even when an exception leaves the scope. It writes false rather
  // than the earlier value, so two of these must not be nested on the same flag: the inner one
  // would lower it too soon.
  explicit Rinvio(bool& flag) : flag_(flag) { flag_ = true; }
  ~Rinvio() { flag_ = false; }
  // A copy would lower the flag at its own destruction, while the first holder still counts on it
  // being up.
  Rinvio(const Rinvio&) = delete;
  Rinvio& operator=(const Rinvio&) = delete;

 private:
  bool& flag_;
};

QString numero(double v) { return text::numberToText(v); }

// Builds the cells of one grid row, in the order of Colonna. Groups of cells that don't apply to
// the row stay empty instead of showing zeros: what is filled depends on the movement letter and
// on the flags calcolata and rapScritto.
QStringList testiRiga(const RigaProdotto& r, int nr) {
  QStringList c;
  // The list gets its full width first, since the assignments below go by index and a QStringList
  // doesn't grow when indexed.
  for (int i = 0; i < kColonne; ++i) c << QString();
  c[cNr] = QString::number(nr);
  c[cSel] = r.sel ? "X" : "";
  c[cData] = testo(r.data);
  c[cQuote] = text::formatUnits(r.quoteDopo);
  c[cValore] = text::formatMoney(r.valoreDopo);
  c[cDataSort] = chiaveDataOrdine(r.data);
  c[cMov] = QString(r.mov);
  // Rows marked 'A' carry no key and no amount. The other rows put their key in cCodVal, and 'M'
  // rows repeat it in cCodMov together with the details of the operation.
  if (r.mov != 'A') {
    c[cCodVal] = QString::number(r.chiave);
    c[cImporto] = numero(r.importo);
  }
  if (r.mov == 'M') {
    c[cQuoteMov] = numero(r.quote);
    c[cOneri] = numero(r.oneri);
    c[cOneriPerc] = numero(r.oneriPerc);
    c[cPrezzoMercato] = numero(r.prezzoMercato);
    c[cPrezzoPagato] = numero(r.prezzoPagato);
    c[cCodMov] = QString::number(r.chiave);
  }
  if (r.calcolata) {
    c[cCapitale] = text::formatMoney(r.capitale);
    c[cNumeri] = numero(r.numeri);
    c[cGuadagno] = text::formatMoney(r.guadagno);
    c[cRep] = text::formatMoney(r.rep);
    // A variation that could not be given is left blank, which keeps it apart from a true
    // variation of 0,00. The summary in mettiRiepilogo shows the same case as "0,00".
    c[cVariaz] = r.variazioneVuota ? QString() : text::formatMoney(r.variazione);
    c[cRap] = text::formatMoney(r.rap);
    c[cRnp] = text::formatMoney(r.rnp);
    c[cRnpNumeri] = numero(r.rnpNumeri);
  }
  if (r.rapScritto) {
    c[cRapNumeri] = numero(r.rapNumeri);
    c[cRapGuadagno] = numero(r.rapGuadagno);
    c[cRapValore] = numero(r.rapValore);
  }
  return c;
}

QGroupBox* riquadro(QWidget* parent, const QString& nome, const QString& titolo = QString()) {
  return forms::make<QGroupBox>(parent, nome, titolo);
}

QPushButton* bottone(QWidget* parent, const QString& nome, const QString& titolo, const QString& suggerimento = {}) {
  auto* b = forms::make<QPushButton>(parent, nome, titolo);
  if (!suggerimento.isEmpty()) b->setToolTip(suggerimento);
  return b;
}

QLabel* cifra(QWidget* parent, const QString& nome, const QString& iniziale = "0,00") {
  auto* l = forms::make<QLabel>(parent, nome, iniziale);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setMinimumWidth(90);
  return l;
}

// The number a label or box shows ("1.234,56 %" reads 1234.56).
double numeroMostrato(const QString& t) {
  // Just the tail is cut, character by character until a digit is last, so a leading minus
  // survives: "-12,50 %" becomes "-12,50". A text with no digit at all ends up empty before it is
  // parsed.
  QString s = text::trim(t);
  while (!s.isEmpty() && !s.back().isDigit()) s.chop(1);
  return text::parseNumber(s);
}

// The colour comes from the text as shown, not from the row's figure, so an amount that rounds to
// 0,00 is coloured as zero. The grid cells in mostraRighe are coloured from the unrounded figures
// instead.
void copiaFigura(QLabel* l, const QString& cella) {
  l->setText(cella);
  forms::setTextColour(l, coloreFigura(numeroMostrato(cella)));
}

}  // namespace

// Opens the value sheet of product `key` and has it search and draw. `senzaValori` is the message
// shown when the search finds nothing; `disegnaComunque` decides whether the variation and the
// chart are still requested in that case.
void apriSchedaValori(qint64 key, const QString& descrizione, const QString& senzaValori, bool disegnaComunque) {
  QWidget* scheda = forms::load("valoriProdotti");
  if (!scheda) return;
  forms::show("valoriProdotti");
  // The selector goes back to its first entry before the search is run, so a sheet that was
  // already open doesn't start from an earlier choice. An absent or empty selector is skipped.
  if (auto* scelta = qobject_cast<QComboBox*>(forms::findControl(scheda, "cbScelta")); scelta && scelta->count() > 0)
    scelta->setCurrentIndex(0);
  const bool trovati = forms::call(scheda, "cercaValori", {key, descrizione}).toBool();
  if (!trovati) ui::msgBox(senzaValori, ui::vbExclamation);
  if (trovati || disegnaComunque) {
    forms::call(scheda, "Variazione10");
    forms::call(scheda, "generaGrafico");
  }
}

// costruisci comes first because the rest of the constructor writes into the controls it creates.
// Nothing is computed here: the keys are still "0", and the work starts with predisponiForm once
// they have been filled in.
Rendieffe::Rendieffe(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Rendieffe");
  setWindowTitle("Determinazione rendimento effettivo prodotti");
  costruisci();

  // Load
  resize(1250, 820);
  // Resizer is created just for schermoPiccolo equal to 0 and stays null otherwise; any code that
  // uses it has to allow for that.
  if (shell::state().schermoPiccolo == 0) {
    Resizer = std::make_unique<shell::ClsResize>();
    Resizer->setSourceForm(this);
    Resizer->SizeFormToScreen(100, true);
  }
  // The command bar stays off until predisponiForm has a product to work on.
  fraComandi2_->setEnabled(false);
  azztot();
  datadep_->setText(testo(shell::oggi()));
  gri2();
  canceda();
  lblValoreUDS_->setText("0,00");
  // "0,0000" is the one text that txtCambioEUR_Change ignores, so this reset can't overwrite the
  // shared exchange rate.
  txtCambioEUR_->setText("0,0000");
  movements::MovementsState& m = movements::state();
  // The rate lives in the movements state and outlasts this window. Zero means that none has been
  // set yet, and the initial rate is then stored for the other users of that state too.
  if (m.cambioEurUsd == 0) m.cambioEurUsd = movements::kCambioEurUsdIniziale;
  txtCambioEUR_->setText(text::formatUnits(m.cambioEurUsd));
  txtNumero_->setText("6");
  engine::EngineState& s = engine::state();
  // These totals belong to the shared engine state, so they may still hold the sums of an earlier
  // calculation when the window opens.
  s.guadagnoPositivi = s.guadagnoNegativi = s.numeriPositivi = s.numeriNegativi = 0;
  s.RisultatiRendimento.guadagnoPerc = 0;
  s.RisultatiRendimento.numeriRendimento = 0;
  s.RisultatiRendimento.guadagno = 0;
  clearElabora();
  fraListaIntervalli_->hide();
  txtDataInizio_->clear();
  txtDataFine_->clear();
  MSChart1_->setTitolo("Grafico vuoto");
  // Taken before the first real chart is drawn, so that VediDatiChart can put the X axis pens back
  // at each redraw.
  stileGrigliaAsseX_ = MSChart1_->penneGriglia(chart::AsseX);
}

// Defined in this file, where ClsResize.h is included, because destroying the unique_ptr held in
// Resizer needs the complete type.
Rendieffe::~Rendieffe() = default;

// Creates the controls and their layouts first and connects the signals at the end, so the texts
// set while building reach no handler. A new control whose handler touches other controls should
// keep to that order.
void Rendieffe::costruisci() {
  auto* esterno = new QVBoxLayout(this);
  fraTitolo_ = riquadro(this, "fraTitolo");
  esterno->addWidget(fraTitolo_);
  auto* colonna = new QVBoxLayout(fraTitolo_);

  // These three boxes are never seen: codporta_ and codprod_ hold the keys as text, read through
  // codice() and prodotto(), and txtGiorni_ receives the length in days worked out by
  // mettiRiepilogo.
  codporta_ = forms::make<QLineEdit>(this, "codporta", "0");
  codprod_ = forms::make<QLineEdit>(this, "codprod", "0");
  txtGiorni_ = forms::make<QLineEdit>(this, "txtGiorni", "0");
  for (QLineEdit* e : {codporta_, codprod_, txtGiorni_}) e->hide();

  // The command bar.
  fraComandi2_ = riquadro(fraTitolo_, "fraComandi2");
  auto* comandi = new QHBoxLayout(fraComandi2_);
  SSC_Visualizza_ = bottone(fraComandi2_, "SSC_Visualizza", "Visualizza ed Elabora", "Elabora il REG prodotti");
  SS_AcqVen_ = bottone(fraComandi2_, "SS_AcqVen", "Acq. e Vendite", "Torna ad Acquisti e Vendite");
  SSC_Stampa_ = bottone(fraComandi2_, "SSC_Stampa", "Stampa", "Stampa il report");
  SSC_InserisciValorePers_ = bottone(fraComandi2_, "SSC_InserisciValorePers", "Ins. Valore Man.",
                                     "Inserisce un valore manuale per il prodotto selezionato");
  cmdScadenza_ = bottone(fraComandi2_, "cmdScadenza", "Sc.");
  // Off by default; predisponiForm turns it on for fixed-income products, the ones with a maturity
  // date to jump to.
  cmdScadenza_->setEnabled(false);
  txtNumero_ = forms::makeNumberBox(fraComandi2_, "txtNumero", forms::Cifre::Intere, "6");
  txtNumero_->setMaximumWidth(40);
  dtpDataElaborazione_ = forms::makeDateBox(fraComandi2_, "dtpDataElaborazione");
  dtpDataElaborazione_->setDate(shell::oggi());
  for (QWidget* w : std::initializer_list<QWidget*>{SSC_Visualizza_, SS_AcqVen_, SSC_Stampa_, SSC_InserisciValorePers_})
    comandi->addWidget(w);
  comandi->addWidget(new QLabel("Elab. ultimi", fraComandi2_));
  comandi->addWidget(txtNumero_);
  comandi->addWidget(new QLabel("val. aut.", fraComandi2_));
  comandi->addWidget(new QLabel("Elabora fino alla data", fraComandi2_));
  comandi->addWidget(dtpDataElaborazione_);
  comandi->addWidget(cmdScadenza_);
  comandi->addStretch(1);
  cmrie_ = bottone(fraTitolo_, "cmrie", "Rientra", "Torna al quadro precedente");
  comandi->addWidget(cmrie_);
  colonna->addWidget(fraComandi2_);

  // The grid, with the interval list over it when there are several intervals.
  auto* centro = new QHBoxLayout;
  grid2_ = forms::make<grid::FlexGrid>(fraTitolo_, "grid2");
  centro->addWidget(grid2_, 3);
  fraListaIntervalli_ = riquadro(fraTitolo_, "fraListaIntervalli");
  auto* lista = new QGridLayout(fraListaIntervalli_);
  Grid1_ = forms::make<grid::FlexGrid>(fraListaIntervalli_, "Grid1");
  lista->addWidget(Grid1_, 0, 0, 1, 4);
  lista->addWidget(new QLabel("Periodo Selezionato", fraListaIntervalli_), 1, 0, 1, 4);
  lista->addWidget(new QLabel("dal", fraListaIntervalli_), 2, 0);
  txtDataInizio_ = forms::make<QLineEdit>(fraListaIntervalli_, "txtDataInizio");
  lista->addWidget(txtDataInizio_, 2, 1);
  lista->addWidget(new QLabel("al", fraListaIntervalli_), 2, 2);
  txtDataFine_ = forms::make<QLineEdit>(fraListaIntervalli_, "txtDataFine");
  lista->addWidget(txtDataFine_, 2, 3);
  for (QLineEdit* e : {txtDataInizio_, txtDataFine_}) e->setReadOnly(true);
  SSC_Rientra_ = bottone(fraListaIntervalli_, "SSC_Rientra", "Elab. Periodo", "Elabora i periodi selezionati");
  lista->addWidget(SSC_Rientra_, 3, 0, 1, 2);
  auto* cmdNascondiNote = bottone(fraListaIntervalli_, "cmdNascondiNote", "X", "Ritorna alla finestra precedente");
  lista->addWidget(cmdNascondiNote, 3, 3);
  centro->addWidget(fraListaIntervalli_, 1);

  // The chart and its info labels.
  auto* destra = new QVBoxLayout;
  Frame5_ = riquadro(fraTitolo_, "Frame5");
  MSChart1_ = forms::make<chart::Chart>(Frame5_, "MSChart1");
  MSChart1_->setMinimumSize(380, 240);
  (new QVBoxLayout(Frame5_))->addWidget(MSChart1_);
  destra->addWidget(Frame5_, 1);
  fraData_ = riquadro(fraTitolo_, "fraData", kCliccaGrafico);
  auto* info = new QVBoxLayout(fraData_);
  lblInfoValore_ = forms::make<QLabel>(fraData_, "lblInfoValore", "0,0000");
  lblInfoQuote_ = forms::make<QLabel>(fraData_, "lblInfoQuote", "0,0000");
  info->addWidget(lblInfoValore_);
  info->addWidget(lblInfoQuote_);
  destra->addWidget(fraData_);
  centro->addLayout(destra, 2);
  colonna->addLayout(centro, 1);

  auto* piede = new QHBoxLayout;
  // The summary of the newest row and the average prices.
  fraPRZ_ = riquadro(fraTitolo_, "fraPRZ");
  auto* prz = new QGridLayout(fraPRZ_);
  lbQuoteDisponibili_ = cifra(fraPRZ_, "lbQuoteDisponibili", "0,0000");
  lbValore_ = cifra(fraPRZ_, "lbValore");
  lbSaldoCapInv_ = cifra(fraPRZ_, "lbSaldoCapInv");
  lbGuadPerd_ = cifra(fraPRZ_, "lbGuadPerd");
  lbREP_ = cifra(fraPRZ_, "lbREP");
  lbVarPerc_ = cifra(fraPRZ_, "lbVarPerc");
  lbRAP_ = cifra(fraPRZ_, "lbRAP");
  lbRNP_ = cifra(fraPRZ_, "lbRNP");
  lbCapInvMedio_ = cifra(fraPRZ_, "lbCapInvMedio");
  lbOneri_ = cifra(fraPRZ_, "lbOneri");
  lbPrezzoAttuale_ = cifra(fraPRZ_, "lbPrezzoAttuale");
  lbDiCui_ = forms::make<QLabel>(fraPRZ_, "lbDiCui", "di cui C.S.");
  lbGuadCorsoSecco_ = cifra(fraPRZ_, "lbGuadCorsoSecco");
  const std::vector<std::pair<QString, QLabel*>> voci = {
      {"Q.Disp.", lbQuoteDisponibili_}, {"Valore", lbValore_},      {"Cap. inv.", lbSaldoCapInv_},
      {"Risult.", lbGuadPerd_},         {"REP", lbREP_},            {"Var.%", lbVarPerc_},
      {"RAP", lbRAP_},                  {"RNP", lbRNP_},            {"Cap. Inv. Med.", lbCapInvMedio_},
      {"Oneri", lbOneri_},              {"Prz. Attuale", lbPrezzoAttuale_}};
  // Entries run down six rows and then continue in the next pair of columns. RNP has i = 7, which
  // gives row 1, its caption in column 2 and its figure in column 3. The eleven entries end at row
  // 4 of the second pair, so row 5 is free for the two controls placed after the loop; a twelfth
  // entry would land on top of them.
  for (size_t i = 0; i < voci.size(); ++i) {
    const int r = static_cast<int>(i % 6), c = static_cast<int>(i / 6) * 2;
    prz->addWidget(new QLabel(voci[i].first, fraPRZ_), r, c);
    prz->addWidget(voci[i].second, r, c + 1);
  }
  prz->addWidget(lbDiCui_, 5, 2);
  prz->addWidget(lbGuadCorsoSecco_, 5, 3);
  fraPrezzi_ = riquadro(fraPRZ_, "fraPrezzi");
  auto* prezzi = new QGridLayout(fraPrezzi_);
  lbPMA_ = cifra(fraPrezzi_, "lbPMA");
  lbPMV_ = cifra(fraPrezzi_, "lbPMV");
  lbPMQ_ = cifra(fraPrezzi_, "lbPMQ");
  lbPMC_ = cifra(fraPrezzi_, "lbPMC");
  const std::vector<std::pair<QString, QLabel*>> medi = {
      {"Prz. Med. Acq.", lbPMA_}, {"Prz. Med.Vend.", lbPMV_}, {"Prz. Med. Quote", lbPMQ_}, {"Prz. Med. Car.", lbPMC_}};
  for (size_t i = 0; i < medi.size(); ++i) {
    prezzi->addWidget(new QLabel(medi[i].first, fraPrezzi_), static_cast<int>(i), 0);
    prezzi->addWidget(medi[i].second, static_cast<int>(i), 1);
  }
  prz->addWidget(fraPrezzi_, 0, 4, 6, 1);
  piede->addWidget(fraPRZ_, 2);

  // The period between two marked rows.
  SSFrame1_ = riquadro(fraTitolo_, "SSFrame1", "Rendimento per periodo");
  auto* per = new QGridLayout(SSFrame1_);
  da_ = forms::make<QLineEdit>(SSFrame1_, "da");
  a_ = forms::make<QLineEdit>(SSFrame1_, "a");
  totperi_ = forms::make<QLineEdit>(SSFrame1_, "totperi");
  Totcapi_ = forms::make<QLineEdit>(SSFrame1_, "Totcapi");
  txtGuadPerd_ = forms::make<QLineEdit>(SSFrame1_, "txtGuadPerd");
  txtVariazione_ = forms::make<QLineEdit>(SSFrame1_, "txtVariazione");
  per->addWidget(new QLabel("Dal", SSFrame1_), 0, 0);
  per->addWidget(da_, 0, 1);
  per->addWidget(new QLabel("al", SSFrame1_), 0, 2);
  per->addWidget(a_, 0, 3);
  const std::vector<std::pair<QString, QLineEdit*>> risultati = {{"Rend. periodo base annua", totperi_},
                                                                 {"Rend. periodo con capital.", Totcapi_},
                                                                 {"Guad./Perd.", txtGuadPerd_},
                                                                 {"Variazione", txtVariazione_}};
  // Row 0 is taken by the two dates, hence the +1; the four results fill rows 1 to 4 and the
  // button follows in row 5.
  for (size_t i = 0; i < risultati.size(); ++i) {
    per->addWidget(new QLabel(risultati[i].first, SSFrame1_), static_cast<int>(i) + 1, 0, 1, 2);
    per->addWidget(risultati[i].second, static_cast<int>(i) + 1, 2, 1, 2);
    risultati[i].second->setReadOnly(true);
    risultati[i].second->setAlignment(Qt::AlignRight);
  }
  SSCommand2_ = bottone(SSFrame1_, "SSCommand2", "Elabora", "Calcola il rendimento tra due periodi selezionati");
  per->addWidget(SSCommand2_, 5, 0, 1, 2);
  auto* suggerimento =
      new QLabel("Cliccare sulla colonna 'Sel' per selezionare l'intervallo per il calcolo del rendimento", SSFrame1_);
  suggerimento->setWordWrap(true);
  per->addWidget(suggerimento, 6, 0, 1, 4);
  piede->addWidget(SSFrame1_, 1);

  // The value panel and its converter.
  fradati_ = riquadro(fraTitolo_, "fradati");
  auto* dati = new QGridLayout(fradati_);
  datadep_ = forms::make<QLineEdit>(fradati_, "datadep");
  valore_ = forms::makeNumberBox(fradati_, "valore", forms::Cifre::Decimali, "0,00");
  quota_ = forms::makeNumberBox(fradati_, "quota", forms::Cifre::Libere, "0,0000");
  dati->addWidget(new QLabel("Data ", fradati_), 0, 0);
  dati->addWidget(datadep_, 0, 1);
  dati->addWidget(new QLabel("Valore", fradati_), 1, 0);
  dati->addWidget(valore_, 1, 1);
  dati->addWidget(new QLabel("Quote", fradati_), 2, 0);
  dati->addWidget(quota_, 2, 1);
  auto* cmdConverti = bottone(fradati_, "cmdConverti", "USD->EUR", "Converte Dollari in EUR");
  auto* cmdValoriProdotti = bottone(fradati_, "cmdValoriProdotti", "V");
  cmannu_ = bottone(fradati_, "cmannu", "Pulisci", "Pulisci i dati nelle caselle");
  modifi_ = bottone(fradati_, "modifi", "Inserimento", "Accetta i dati nuovi o modificati");
  modifi_->setEnabled(false);
  dati->addWidget(cmdConverti, 0, 2);
  dati->addWidget(cmdValoriProdotti, 1, 2);
  dati->addWidget(cmannu_, 2, 2);
  dati->addWidget(modifi_, 3, 2);
  frmConverti_ = riquadro(fradati_, "frmConverti", "Converti USD in EUR");
  auto* conv = new QGridLayout(frmConverti_);
  lblValoreUDS_ = cifra(frmConverti_, "lblValoreUDS");
  txtCambioEUR_ = forms::makeNumberBox(frmConverti_, "txtCambioEUR", forms::Cifre::Decimali, "0,0000");
  lblRisultatoEUR_ = cifra(frmConverti_, "lblRisultatoEUR");
  conv->addWidget(new QLabel("Valore in USD", frmConverti_), 0, 0);
  conv->addWidget(lblValoreUDS_, 0, 1);
  conv->addWidget(new QLabel("EUR/USD", frmConverti_), 1, 0);
  conv->addWidget(txtCambioEUR_, 1, 1);
  conv->addWidget(new QLabel("Valore in EUR:", frmConverti_), 2, 0);
  conv->addWidget(lblRisultatoEUR_, 2, 1);
  auto* cmdElabora = bottone(frmConverti_, "cmdElabora", "Converti", "Converti USD -> EUR");
  auto* cmdRientra = bottone(frmConverti_, "cmdRientra", "Rientra", "Nascondi finestra");
  conv->addWidget(cmdElabora, 3, 0);
  conv->addWidget(cmdRientra, 3, 1);
  frmConverti_->hide();
  dati->addWidget(frmConverti_, 4, 0, 1, 3);
  piede->addWidget(fradati_, 1);
  colonna->addLayout(piede);

  fraAttendi_ = forms::makeWaitBand(this);

  // Entry behaviours.
  forms::selectAllOnClick(datadep_);
  forms::whenLeft(datadep_, [this] { datadep_LostFocus(); });
  forms::whenLeft(valore_, [this] { valore_LostFocus(); });
  // The converter works on a copy of the amount typed in the panel. When the amount returns to
  // "0,00", the old result is cleared too, so it can't be taken for the conversion of the next
  // amount.
  connect(valore_, &QLineEdit::textChanged, this, [this](const QString& t) {
    lblValoreUDS_->setText(t);
    if (t == "0,00") lblRisultatoEUR_->setText("0,00");
  });
  forms::whenLeft(quota_, [this] { quota_LostFocus(); });
  connect(txtCambioEUR_, &QLineEdit::textChanged, this, &Rendieffe::txtCambioEUR_Change);
  forms::whenLeft(txtCambioEUR_, [this] { txtCambioEUR_Change(); });
  for (QLineEdit* e : {da_, a_, quota_, datadep_}) e->installEventFilter(this);
  // In a scrolling widget the mouse presses reach the viewport, not the widget itself, so a filter
  // on grid2_ alone would miss the right click.
  grid2_->viewport()->installEventFilter(this);

  forms::collega(SSC_Visualizza_, &QPushButton::clicked, this, &Rendieffe::SSC_Visualizza_Click);
  forms::collega(SS_AcqVen_, &QPushButton::clicked, this, &Rendieffe::SS_AcqVen_Click);
  forms::collega(SSC_Stampa_, &QPushButton::clicked, this, &Rendieffe::SSC_Stampa_Click);
  forms::collega(SSC_InserisciValorePers_, &QPushButton::clicked, this, &Rendieffe::SSC_InserisciValorePers_Click);
  forms::collega(cmdScadenza_, &QPushButton::clicked, this, &Rendieffe::cmdScadenza_Click);
  forms::collega(cmrie_, &QPushButton::clicked, this, &Rendieffe::cmrie_Click);
  forms::collega(cmdNascondiNote, &QPushButton::clicked, this, &Rendieffe::cmdNascondiNote_Click);
  forms::collega(SSC_Rientra_, &QPushButton::clicked, this, &Rendieffe::SSC_Rientra_Click);
  forms::collega(SSCommand2_, &QPushButton::clicked, this, &Rendieffe::SSCommand2_Click);
  forms::collega(cmannu_, &QPushButton::clicked, this, &Rendieffe::cmannu_Click);
  forms::collega(cmdConverti, &QPushButton::clicked, this, &Rendieffe::cmdConverti_Click);
  forms::collega(cmdElabora, &QPushButton::clicked, this, &Rendieffe::cmdElabora_Click);
  forms::collega(cmdRientra, &QPushButton::clicked, this, &Rendieffe::cmdRientra_Click);
  forms::collega(cmdValoriProdotti, &QPushButton::clicked, this, &Rendieffe::cmdValoriProdotti_Click);
  forms::collega(grid2_, &grid::FlexGrid::Click, this, &Rendieffe::grid2_Click);
  forms::collega(Grid1_, &grid::FlexGrid::Click, this, &Rendieffe::Grid1_Click);
  connect(MSChart1_, &chart::Chart::Click, this, &Rendieffe::MSChart1_Click);
  forms::exitThrough(this, [this] { cmrie_Click(); });
}

// Zero means that no portfolio is selected: mettidepo, mettidepoPCT and SSCommand2_Click test for
// it before going on.
qint64 Rendieffe::codice() const { return static_cast<qint64>(text::val(codporta_->text())); }
qint64 Rendieffe::prodotto() const { return static_cast<qint64>(text::val(codprod_->text())); }

// ---- the public interface ----------------------------------------------------------------------

void Rendieffe::canceda() {
  // Today's date and zeros for the entry panel and the chart labels. quota_ is left alone here;
  // cmannu_Click, which calls this, puts the last known quantity back into it.
  datadep_->setText(testo(shell::oggi()));
  valore_->setText("0,00");
  lblInfoQuote_->setText("0,0000");
  lblInfoValore_->setText("0,0000");
  lbGuadCorsoSecco_->setText("0,00");
  fraData_->setTitle(kCliccaGrafico);
}

void Rendieffe::gri1() {
  Grid1_->setHeadings({{"Nr.", 500}, {"Data Inizio", 1300}, {"Data Fine", 1300}});
  // Leaves just the heading row; predisponiForm then adds one row for each interval found.
  Grid1_->setRows(1);
}

// The columns of width 1 hold working data that stays with the row without being readable on
// screen. Adding or moving a column means changing Colonna in the same place.
void Rendieffe::gri2() {
  static const std::vector<std::pair<QString, int>> colonne = {
      {"Nr.", 500},          {"Sel.", 320},       {"Data oper.", 1300},  {"Quote dopo op.", 1200},
      {"Valore dopo op.", 1200}, {"Saldo Cap.Inv.", 1200}, {"Numeri", 1},  {"Guad./Perd.", 1200},
      {"R.E.P.", 1000},      {"Var. %", 800},     {"codiceProdVal", 1},  {"datasort", 1},
      {"Mov", 400},          {"importoMov", 1},   {"R.A.P.", 1000},      {"RAPNumeri", 1},
      {"RAPGuadagno", 1},    {"RAPValoreProd", 1}, {"R.N.P.", 1000},     {"RNPNumeri", 1},
      {"quoteMovOpe", 1},    {"oneriMovOpe", 1},  {"oneriMovPercOpe", 1}, {"prezzoMercato", 1},
      {"prezzoPagato", 1},   {"codiceProdMov", 1}};
  // The number of rows is read before the headings are set and given back afterwards, with a
  // minimum of two: the heading and one line under it.
  const int righe = std::max(2, grid2_->Rows());
  grid2_->setHeadings(colonne);
  grid2_->setRows(righe);
}

// Empties the period panel. caricaECalcola calls it as well, because once the rows are rebuilt the
// earlier period figures would refer to marks that no longer exist.
void Rendieffe::clearElabora() {
  da_->clear();
  a_->clear();
  for (QLineEdit* e : {totperi_, Totcapi_, txtGuadPerd_, txtVariazione_}) scriviFigura(e, 0);
}

void Rendieffe::azztot() { clearElabora(); }

// Empties the whole table: the statement has no condition, so rows written by others go too. A
// database error is shown to the user and goes no further, so the caller can't tell that the
// delete failed.
void Rendieffe::pulirappo() {
  try {
    db::Connection(shell::cnRapp2000).exec("DELETE FROM rappo");
  } catch (const db::Error& e) {
    ui::msgBox(QString::number(e.number()) + " " + e.description());
  }
}

void Rendieffe::converti() {
  lblRisultatoEUR_->setText(
      text::formatMoney(text::parseNumber(txtCambioEUR_->text()) * text::parseNumber(lblValoreUDS_->text())));
}

// Numbers the rows again from 1, row 0 being the heading. The test against righe_ leaves the blank
// line alone that mostraRighe puts in when there are no rows.
void Rendieffe::riseque() {
  for (int r = 1; r < grid2_->Rows(); ++r)
    if (static_cast<size_t>(r) <= righe_.size()) grid2_->setTextMatrix(r, cNr, QString::number(r));
}

// Rewrites the grid from righe_. While SSC_Visualizza_Click holds grigliaRinviata_ up, the calls
// made by the loading methods return here at once, and the grid is filled a single time at the
// end.
void Rendieffe::mostraRighe() {
  if (grigliaRinviata_) return;
  std::vector<QStringList> testi;
  testi.reserve(std::max<size_t>(1, righe_.size()));
  for (size_t i = 0; i < righe_.size(); ++i) testi.push_back(testiRiga(righe_[i], static_cast<int>(i) + 1));
  // With no rows, one blank line is shown under the heading. The handlers compare the row number
  // with righe_.size(), so a click on that line does nothing.
  if (testi.empty()) testi.push_back(QStringList());
  grid2_->fill(testi);
  for (size_t i = 0; i < righe_.size(); ++i) {
    const RigaProdotto& r = righe_[i];
    // Rows not yet computed have blank result cells, so there is nothing to colour.
    if (!r.calcolata) continue;
    const int row = static_cast<int>(i) + 1;
    grid2_->setCellForeColor(row, cGuadagno, coloreFigura(r.guadagno));
    grid2_->setCellForeColor(row, cRep, coloreFigura(r.rep));
    grid2_->setCellForeColor(row, cVariaz, coloreFigura(r.variazioneVuota ? 0 : r.variazione));
    grid2_->setCellForeColor(row, cRap, coloreFigura(r.rap));
    grid2_->setCellForeColor(row, cRnp, coloreFigura(r.rnp));
  }
}

// Loads the movement rows between the two dates of the interval boxes into righe_. The rows are
// cleared before the query, so after a database error the grid is empty instead of showing an
// earlier product.
void Rendieffe::mettidepo() {
  const qint64 cod = codice();
  if (cod == 0) {
    ui::msgBox("Portafoglio non selezionato");
    return;
  }
  righe_.clear();
  mostraRighe();
  engine::EngineState& e = engine::state();
  // Blank boxes mean that no interval was chosen: the start then comes from the engine state and
  // the end is today. The dates are written into the boxes because caricaECalcola and
  // mettiRiepilogo read the start from there afterwards.
  if (text::trim(txtDataInizio_->text()).isEmpty()) txtDataInizio_->setText(e.dataInizioPrimoIntervallo);
  if (text::trim(txtDataFine_->text()).isEmpty()) txtDataFine_->setText(testo(shell::oggi()));
  try {
    const MovimentiProdotto m =
        righeMovimenti(cod, prodotto(), text::parseDate(txtDataInizio_->text()), text::parseDate(txtDataFine_->text()),
                       shell::state().flagRedditoFisso == 1);
    righe_ = m.righe;
    // This must happen before altrivalori runs, since that method takes its last date from
    // dtpDataElaborazione_; a closed position is thereby valued up to its closing and not beyond.
    if (m.dataChiusura.isValid()) dtpDataElaborazione_->setDate(m.dataChiusura);
    if (m.conRighe) {
      // Kept apart from the box, whose text the user can change, so that cmannu_Click can bring
      // the quantity back.
      ultQuota_ = m.ultQuota;
      quota_->setText(text::formatUnits(m.ultQuota));
    }
    mostraRighe();
    // Warns when the first row is dated before the first movement, for instance a value of 10
    // January and a first movement of 15 January. It is just a message: the rows stay and the
    // computation goes on.
    if (m.primoMovimento.isValid() && !righe_.empty() && m.primoMovimento > righe_.front().data)
      ui::msgBox("Data inserimento valore = " + testo(righe_.front().data) + "\rData primo movimento = " +
                     testo(m.primoMovimento) + "\rElaborazione impossibile o errata",
                 ui::vbCritical);
  } catch (const db::Error& err) {
    ui::msgBox(QString::number(err.number()) + " " + err.description());
  }
}

void Rendieffe::mettidepoPCT() {
  const qint64 cod = codice();
  if (cod == 0) {
    ui::msgBox("Portafoglio non selezionato");
    return;
  }
  try {
    // The query fills a local list, so an error or an empty result leaves righe_ and the grid as
    // they were.
    std::vector<RigaProdotto> r = righePCT(cod);
    if (r.empty()) return;
    righe_ = std::move(r);
    mostraRighe();
  } catch (const db::Error& err) {
    ui::msgBox(QString::number(err.number()) + " " + err.description());
  }
}

// Adds rows for the product's recorded values to the movement rows already in righe_, so it has to
// run after mettidepo or mettidepoPCT. The date box sets how far to go and txtNumero_ how many
// automatic values to take; the function passed in turns a unit value of a given date into euro.
void Rendieffe::altrivalori() {
  const qint64 prod = prodotto();
  const QString v = shell::valutaProdotto(prod);
  // An unknown currency comes back empty, and valuta_ then keeps what it held.
  if (!v.isEmpty()) valuta_ = v;
  if (const auto storia = storiaValori(prod)) {
    // Called for its side effect: it refreshes flagRedditoFisso for this product, which is read on
    // the next line. The same pair of steps recurs below wherever the flag is needed.
    shell::tipoProdotto(prod);
    const bool fisso = shell::state().flagRedditoFisso == 1;
    const QString valuta = valuta_;
    aggiungiRigheValori(righe_, *storia, dtpDataElaborazione_->date(), static_cast<int>(text::val(txtNumero_->text())),
                        [&](const QDate& d, double valore) {
                          return valoreUnitarioInEuro(prod, fisso, valuta, d, valore);
                        });
  }
  mostraRighe();
}

// Computes the return at one grid row from the movements of that row and those under it. `riga`
// counts from 1: with five rows, riga 3 takes elements 2, 3 and 4. A row out of range gives 0.
// Besides the returned rate, the balance, the gain and its percentage are left in the shared
// RisultatiRendimento.
double Rendieffe::REGPortXPCT(double valore, qint64, qint64, qint64 riga) {
  if (riga < 1 || riga > static_cast<qint64>(righe_.size())) return 0;
  std::vector<std::pair<QDate, double>> movimenti;
  for (size_t k = static_cast<size_t>(riga - 1); k < righe_.size(); ++k)
    movimenti.emplace_back(righe_[k].data, righe_[k].importo);
  const auto p = rendimentoPCT(movimenti, righe_[static_cast<size_t>(riga - 1)].data, valore);
  // When no return can be worked out, the answer is 0 and RisultatiRendimento keeps its previous
  // figures, so a caller must not read them as belonging to this row.
  if (!p) {
    ui::msgBox("13 Tipo non corrispondente");
    return 0;
  }
  engine::RisultatiRendimento& rr = engine::state().RisultatiRendimento;
  rr.saldoCapInvestito = p->saldo;
  rr.numeriRendimento = p->numeri;
  rr.guadagno = p->guadagno;
  rr.guadagnoPerc = p->guadagnoPerc;
  return p->rendimento;
}

// Starting point once codporta_ and codprod_ are filled. It looks for the intervals in which the
// product was held: with one it computes straight away, with several it shows the list and waits
// for SSC_Rientra_Click.
void Rendieffe::predisponiForm() {
  lbDiCui_->hide();
  lbGuadCorsoSecco_->hide();
  const qint64 cod = codice(), prod = prodotto();
  shell::tipoProdotto(prod);
  cmdScadenza_->setEnabled(shell::state().flagRedditoFisso == 1);
  // Remembers the date the window was opened with, because SSC_Rientra_Click may need it after the
  // box has been changed.
  dataRiferimento_ = dtpDataElaborazione_->date();
  // A view still open from another product keeps no interval of it.
  txtDataInizio_->clear();
  txtDataFine_->clear();
  fraListaIntervalli_->hide();
  engine::cercaIntervalli(cod, prod);
  const engine::EngineState& e = engine::state();
  // numIntervalli is the index of the last interval, not a count: 0 means a single interval and 2
  // means three, which is why the loop includes it and the title adds 1.
  if (e.numIntervalli == 0) {
    fraComandi2_->setEnabled(true);
    SSC_Visualizza_Click();
  } else {
    // Until a period is chosen the commands are disabled, so nothing is computed or printed
    // without an interval. The list's own two buttons remain as the ways on and out.
    fraListaIntervalli_->show();
    for (QPushButton* b : {cmrie_, SS_AcqVen_, SSC_Visualizza_, SSC_Stampa_, SSCommand2_, SSC_InserisciValorePers_})
      b->setEnabled(false);
    gri1();
    for (long i = 0; i <= e.numIntervalli && i < static_cast<long>(e.intervalli.size()); ++i) {
      // Row 0 is the heading, so interval i goes in row i + 1 and the grid needs i + 2 rows.
      Grid1_->setRows(static_cast<int>(i) + 2);
      const engine::Intervallo& iv = e.intervalli[static_cast<size_t>(i)];
      Grid1_->setTextMatrix(static_cast<int>(i) + 1, 0, QString::number(i + 1));
      Grid1_->setTextMatrix(static_cast<int>(i) + 1, 1, iv.inizio);
      Grid1_->setTextMatrix(static_cast<int>(i) + 1, 2, iv.fine);
    }
    fraListaIntervalli_->setTitle("Individuati " + QString::number(e.numIntervalli + 1) + " periodi");
  }
  fraComandi2_->setEnabled(true);
}

// Switches the commands around a computation. SSCommand2_ is not in the list: mettiRiepilogo
// enables it once there are rows to mark.
void Rendieffe::abilitaComandi(bool si) {
  for (QPushButton* b : {cmrie_, SS_AcqVen_, SSC_Visualizza_, SSC_InserisciValorePers_, SSC_Stampa_}) b->setEnabled(si);
}

// Runs the whole cycle: load and compute, fill the grid, draw the chart, write the summary. The
// summary comes last because it copies several figures from the cells of the grid and so needs the
// grid filled.
void Rendieffe::SSC_Visualizza_Click() {
  const qint64 cod = codice();
  const QDate dataElab = dtpDataElaborazione_->date();
  // Tested before anything is disabled or cleared, so leaving here keeps the previous rows and the
  // buttons as they were.
  if (!engine::esistonoPosizioni(cod, testo(dataElab))) {
    ui::msgBox("Alla data indicata non esistono prodotti finanziari!\nElaborazione non possibile.", ui::vbExclamation);
    return;
  }
  // The wait band shows once the computation lasts; a short one paints the window once, with
  // its rows, chart and summary.
  forms::Avanzamento avanzamento({fraAttendi_});
  abilitaComandi(false);
  grid2_->setRedraw(false);

  Sintesi sintesi;
  {
    // The grid is drawn once, when every row is computed.
    Rinvio rinvio(grigliaRinviata_);
    // The inner block ends right after this call so that the flag is down again for mostraRighe;
    // with the flag still up, that call would return without drawing.
    caricaECalcola(sintesi);
  }
  mostraRighe();
  disegnaGraficoProdotto();

  grid2_->setRedraw(true);
  avanzamento.fine();
  abilitaComandi(true);
  mettiRiepilogo(sintesi);
}

// The order matters: movements, then recorded values merged among them, then the returns over the
// complete rows, then the RAP, which works on the same rows. A step moved ahead would work on a
// partial list.
void Rendieffe::caricaECalcola(Sintesi& sintesi) {
  const qint64 cod = codice(), prod = prodotto();
  if (prod == engine::codProdPCT)
    mettidepoPCT();
  else
    mettidepo();
  altrivalori();
  clearElabora();
  // The start date is read from the box at this point because mettidepo may just have filled it
  // in.
  sintesi = calcolaRendimenti(righe_, cod, prod, txtDataInizio_->text());
  shell::tipoProdotto(prod);
  calcolaRAP(righe_, shell::state().flagRedditoFisso == 1);
}

void Rendieffe::mettiRiepilogo(const Sintesi& sintesi) {
  const qint64 cod = codice(), prod = prodotto();
  const RigaProdotto* primo = righe_.empty() ? nullptr : &righe_.front();
  if (primo && primo->data.isValid()) {
    // The first row is the newest and the last the oldest. The count leaves out the starting day:
    // from 1 March to 31 March gives 30.
    const qint64 giorni = righe_.back().data.isValid() ? righe_.back().data.daysTo(primo->data) : 0;
    fraPRZ_->setTitle("Situazione dal " + testo(righe_.back().data) + " al " + testo(primo->data) +
                      " giorni: " + QString::number(giorni));
    txtGiorni_->setText(QString::number(giorni));
  } else {
    fraPRZ_->setTitle("Situazione al " + testo(dtpDataElaborazione_->date()));
    txtGiorni_->setText("0");
  }

  // The average prices are left in the shared engine state, read below through pm.
  engine::calcolaPrezziMedi(cod, prod, txtDataInizio_->text(), testo(dtpDataElaborazione_->date()));
  shell::tipoProdotto(prod);
  const bool fisso = shell::state().flagRedditoFisso == 1;
  const engine::PrezziMedi& pm = engine::state().PrezziMedi;
  fraPrezzi_->setTitle(fisso ? "Prezzi Corso Secco" : QString());
  lbPMA_->setText(text::formatMoney(pm.prezzoMedioAcquisto));
  lbPMV_->setText(text::formatMoney(pm.prezzoMedioVendita));
  lbPMQ_->setText(text::formatMoney(pm.prezzoMedioQuote));
  lbPMC_->setText(text::formatMoney(pm.prezzoMedioCarico));

  if (primo) {
    const double quote = primo->quoteDopo, valore = primo->valoreDopo;
    lbQuoteDisponibili_->setText(text::formatUnits(quote));
    lbValore_->setText(text::formatMoney(valore));
    // With no quantity left the price is 0, which avoids the division.
    double prezzo = quote > 0 ? valore / quote : 0;
    if (fisso) {
      // For fixed income the price is not value divided by quantity: it is looked up again for the
      // date of the newest row, and the call leaves it in valoreEuro.
      engine::valoreProdottoAllaData(prod, testo(primo->data), QString());
      prezzo = engine::state().valoreEuro;
      // The price is per 100 of nominal. With a price of 102, a quantity of 5000 and a
      // sales-minus-purchases balance of -5000, the gain is 102 / 100 * 5000 - 5000 = 100,00.
      scriviFigura(lbGuadCorsoSecco_, text::roundHalfEven(prezzo / 100 * quote + pm.saldoVenditeAcquisti, 2));
      lbDiCui_->show();
      lbGuadCorsoSecco_->show();
    }
    lbPrezzoAttuale_->setText(text::formatMoney(text::roundHalfEven(prezzo, 2)));
    // Row 1 is the newest row. Copying its cells keeps the summary identical to the text of the
    // grid.
    const int row = 1;
    lbSaldoCapInv_->setText(grid2_->TextMatrix(row, cCapitale));
    copiaFigura(lbGuadPerd_, grid2_->TextMatrix(row, cGuadagno));
    copiaFigura(lbREP_, grid2_->TextMatrix(row, cRep));
    copiaFigura(lbVarPerc_, primo->variazioneVuota ? QStringLiteral("0,00") : grid2_->TextMatrix(row, cVariaz));
    copiaFigura(lbRAP_, grid2_->TextMatrix(row, cRap));
    copiaFigura(lbRNP_, grid2_->TextMatrix(row, cRnp));
  }
  lbCapInvMedio_->setText(text::formatMoney(sintesi.capitaleMedio));
  lbOneri_->setText(text::formatMoney(sintesi.oneriTot));
  // No value can be entered by hand for the PCT product.
  modifi_->setEnabled(prod != engine::codProdPCT);
  SSCommand2_->setEnabled(true);
  grid2_->setEnabled(true);
}

// ---- the chart ------------------------------------------------------------------------------------

// Within the computation of SSC_Visualizza_Click, whose wait band shows while it lasts.
void Rendieffe::disegnaGraficoProdotto() {
  // Without a series the chart and the data behind its clicks both stay as they are. Otherwise
  // serie_ is kept as a member, because MSChart1_Click looks up the clicked point in it.
  const auto serie = serieProdotto(prodotto(), codice(), static_cast<int>(righe_.size()));
  if (!serie) return;
  serie_ = *serie;
  VediDatiChart(kTitoloGrafico, QString());
}

void Rendieffe::VediDatiChart(const QString& titolo, const QString& nota) {
  // The frame is hidden while data, scale and pens change one after the other, and shown again
  // after the redraw, so the half-configured chart isn't seen.
  Frame5_->hide();
  std::vector<chart::Riga> dati;
  dati.reserve(serie_.punti.size());
  for (const PuntoSerie& p : serie_.punti) dati.push_back({p.data, {p.valore, p.quote}});
  righeGrafico_ = static_cast<int>(dati.size());
  MSChart1_->setTipo(chart::Chart::Linea2D);
  MSChart1_->setDati(dati);
  MSChart1_->setTitolo(titolo);
  MSChart1_->setNota(nota);
  MSChart1_->setLegendaVisibile(false);
  // The X axis keeps its grid lines as designed; the Y axis has none (no horizontal lines).
  MSChart1_->setPenneGriglia(chart::AsseX, stileGrigliaAsseX_);
  MSChart1_->setPenneGriglia(chart::AsseY, {Qt::NoPen, Qt::NoPen});
  MSChart1_->setScalaValori(false, serie_.minimo, 100);
  // Series 1 is the value and series 2 the quantity, following the order in which each point was
  // added above: blue for the first, red for the second.
  MSChart1_->setPennaSerie(1, QColor(0, 0, 255), 15);
  MSChart1_->setPennaSerie(2, QColor(255, 0, 0), 15);
  MSChart1_->setFontEtichette(QFont("Arial", 10));
  MSChart1_->ridisegna();
  Frame5_->show();
}

void Rendieffe::MSChart1_Click(const chart::Parte& parte) {
  // Clicks on other parts of the chart are ignored. A point number beyond the rows last drawn is
  // passed on as 0 rather than used to look into the series.
  if (parte.tipo != chart::Parte::Punto) return;
  const InfoPunto i = infoPunto(serie_, parte.punto > righeGrafico_ ? 0 : parte.punto);
  fraData_->setTitle(i.cornice);
  lblInfoValore_->setText(i.valore);
  lblInfoQuote_->setText(i.quote);
}

// ---- intervals and the period ----------------------------------------------------------------------

void Rendieffe::Grid1_Click() {
  // Copies the clicked interval into the two boxes and does nothing more; the computation waits
  // for SSC_Rientra_Click. The heading and lines without a valid start date are ignored.
  const int r = Grid1_->Row();
  if (r < 1 || r >= Grid1_->Rows()) return;
  if (!text::parseDate(Grid1_->TextMatrix(r, 1)).isValid()) return;
  txtDataInizio_->setText(Grid1_->TextMatrix(r, 1));
  txtDataFine_->setText(Grid1_->TextMatrix(r, 2));
}

void Rendieffe::SSC_Rientra_Click() {
  if (text::trim(txtDataInizio_->text()).isEmpty()) {
    ui::msgBox("Devi selezionare un periodo", ui::vbExclamation);
    return;
  }
  // The date to compute up to is the end of the chosen interval. If it has none, the date the
  // window was opened with is used when the caller was "Ricporta", and today in the other cases.
  if (!text::trim(txtDataFine_->text()).isEmpty())
    dtpDataElaborazione_->setDate(text::parseDate(txtDataFine_->text()));
  else if (shell::state().formChiamante == "Ricporta" && dataRiferimento_.isValid())
    dtpDataElaborazione_->setDate(dataRiferimento_);
  else
    dtpDataElaborazione_->setDate(shell::oggi());
  // Written back so that mettidepo, which reads this box, loads movements up to the same date that
  // altrivalori takes from the date control.
  txtDataFine_->setText(testo(dtpDataElaborazione_->date()));
  fraListaIntervalli_->hide();
  for (QPushButton* b : {cmrie_, SS_AcqVen_, SSC_Visualizza_, SSC_Stampa_, SSCommand2_}) b->setEnabled(true);
  // The choice is made, so the shared index returns to the value that stands for a single
  // interval.
  engine::state().numIntervalli = 0;
  SSC_Visualizza_Click();
}

void Rendieffe::SSCommand2_Click() {
  if (codice() == 0) {
    ui::msgBox("Nessun valore prodotto selezionato");
    return;
  }
  // The period is taken from the marks kept in righe_, the ones grid2_Click sets. Without a usable
  // pair of marks the panel is cleared, so the figures of an earlier period don't stay beside the
  // new marks.
  const auto p = periodoProdotto(righe_);
  if (!p) {
    ui::msgBox("Devi selezionare un intervallo di data!", ui::vbInformation);
    clearElabora();
    return;
  }
  da_->setText(testo(p->da));
  a_->setText(testo(p->a));
  scriviFigura(totperi_, p->periodo.reg, " %");
  // A warning and not a stop: the figures are still written below it.
  if (p->periodo.capitaleNullo) ui::msgBox("Nel periodo il capitale investito è nullo!", ui::vbExclamation);
  scriviFigura(Totcapi_, p->periodo.regConCapitale, " %");
  scriviFigura(txtGuadPerd_, p->periodo.guadagno, " €");
  scriviFigura(txtVariazione_, p->variazione, " %");
}

// Toggles the mark of a row, just in the Sel column. The mark changes both in righe_, where the
// period calculation reads it, and in the cell, so the grid need not be filled again. How many
// rows may be marked is not limited here.
void Rendieffe::grid2_Click() {
  const int r = grid2_->MouseRow();
  if (grid2_->MouseCol() != cSel || r < 1 || static_cast<size_t>(r) > righe_.size()) return;
  RigaProdotto& riga = righe_[static_cast<size_t>(r) - 1];
  riga.sel = !riga.sel;
  grid2_->setTextMatrix(r, cSel, riga.sel ? "X" : "");
}

// ---- the commands ------------------------------------------------------------------------------------

void Rendieffe::cmrie_Click() {
  shell::ShellState& s = shell::state();
  // When the window was opened from the movements view, that view recomputes its product value and
  // resets its amount box before this one closes. It is looked up among the loaded views and not
  // loaded anew.
  if (s.formChiamante == "MovProd") {
    if (QWidget* m = forms::loaded("MovProd")) {
      forms::call(m, "cmdCalcolaValProd_Click");
      forms::setControlText(m, "txtValoreDopoOp", "0,00");
    }
  }
  s.formChiamante.clear();
  // Deferred to the event loop because this runs inside a click of the window's own button;
  // unloading it here could destroy the object whose handler is still running.
  QTimer::singleShot(0, [] { forms::unload("Rendieffe"); });
}

void Rendieffe::cmdNascondiNote_Click() { cmrie_Click(); }

void Rendieffe::SS_AcqVen_Click() {
  shell::ShellState& s = shell::state();
  QWidget* m = forms::load("MovProd");
  if (!m) return;
  forms::setControlText(m, "codeBan", s.codPortScelto);
  // The opening date of the portfolio is left in the shared valoreRitorno and then used for both
  // dates of the movements view.
  if (!s.codPortScelto.isEmpty()) s.valoreRitorno = shell::dataAperturaPortafoglio(static_cast<qint64>(text::val(s.codPortScelto)));
  forms::setControlText(m, "dtap", s.valoreRitorno);
  forms::setControlText(m, "dtpDataDA", s.valoreRitorno);
  forms::setControlText(m, "txtPortafoglio", s.titoloPortScelto);
  if (!s.codPortScelto.isEmpty()) forms::removeBorder(m, "txtPortafoglio");
  forms::setControlText(m, "codmovi", s.codProdScelto);
  forms::setControlText(m, "lbl_codProdotto", s.codProdScelto);
  if (!s.codProdScelto.isEmpty()) forms::removeBorder(m, "txtFondo");
  // Set before mettiMovProdotto is called, so that the view and the test on the PCT product below
  // refer to the product chosen here.
  engine::state().codProdCorrente = static_cast<qint64>(text::val(s.codProdScelto));
  forms::setControlText(m, "txtFondo", s.descrProdScelto);
  forms::setControlText(m, "codmovi", "0");
  forms::call(m, "cmannu_Click");
  forms::call(m, "mettiMovProdotto");
  if (engine::state().codProdCorrente != engine::codProdPCT)
    forms::setControlText(m, "fradati", "Inserimento Movimento per - " + s.descrProdScelto);
  forms::show("MovProd");
  QTimer::singleShot(0, [] { forms::unload("Rendieffe"); });
}

void Rendieffe::SSC_InserisciValorePers_Click() {
  shell::ShellState& s = shell::state();
  // The caller's name is cleared while the modal window is open and put back at the end, even if
  // that window can't be loaded; without this, cmrie_Click would no longer know where to return.
  const QString chiamante = s.formChiamante;
  s.formChiamante.clear();
  if (QWidget* t = forms::load("tabValoriUnitari")) {
    forms::setControlText(t, "txtCodProd", codprod_->text());
    forms::setControlText(t, "lbDescrValore", "Valore in " + shell::valutaProdotto(prodotto()));
    forms::showModal("tabValoriUnitari");
  }
  shell::state().formChiamante = chiamante;
}

// Moves the processing date to the maturity left in the engine state, if it is a valid date. The
// rows are not recomputed until the user asks for it.
void Rendieffe::cmdScadenza_Click() {
  const QDate d = text::parseDate(engine::state().CalcoloObbligazione.dataScadenza);
  if (d.isValid()) dtpDataElaborazione_->setDate(d);
}

void Rendieffe::cmdValoriProdotti_Click() {
  const QString descr = shell::state().descrProdScelto;
  if (prodotto() == 0 || descr.isEmpty()) {
    ui::msgBox("Errore! nessun prodotto selezionato!", ui::vbExclamation);
    return;
  }
  apriSchedaValori(prodotto(), descr, "Non esistono valori per il prodotto selezionato!", false);
}

void Rendieffe::SSC_Stampa_Click() { stampaRendimento(); }

// Prints the rows in memory together with figures read back from the labels, so the paper shows
// what the screen shows, rounding included. Errors from the database and from the print end in the
// same message.
void Rendieffe::stampaRendimento() {
  const qint64 prod = prodotto();
  QuadroStampa q;
  q.guadCorsoSecco = numeroMostrato(lbGuadCorsoSecco_->text());
  q.pma = numeroMostrato(lbPMA_->text());
  q.pmv = numeroMostrato(lbPMV_->text());
  q.pmq = numeroMostrato(lbPMQ_->text());
  q.pmc = numeroMostrato(lbPMC_->text());
  q.prezzoAttuale = numeroMostrato(lbPrezzoAttuale_->text());
  q.quoteDisponibili = numeroMostrato(lbQuoteDisponibili_->text());
  q.dataElaborazione = dtpDataElaborazione_->date();
  std::vector<QVariantMap> righe;
  QString nome = "Rendieffe";
  std::optional<std::pair<int, QString>> errore;
  try {
    q.titoloPortafoglio = shell::titoloPortafoglio(codice());
    q.descrizioneProdotto = shell::descrProdotto(prod);
    shell::tipoProdotto(prod);
    q.redditoFisso = shell::state().flagRedditoFisso == 1;
    // Fixed-income products use a print layout of their own.
    if (q.redditoFisso) nome = "RendieffeTLX";
    righe = righeStampaProdotto(
        righe_, q,
        [prod](const QDate& d) {
          // The price comes back through the shared valoreEuro, so it has to be read before
          // another valuation replaces it.
          engine::valoreProdottoAllaData(prod, testo(d), QString());
          return engine::state().valoreEuro;
        },
        [](qint64 key) { return engine::descrTipoMovimentoProdotto(QString::number(key)); });
  } catch (const db::Error& e) {
    errore = std::make_pair(e.number(), e.description());
  }
  // The print is tried just when the rows were built; otherwise the first error is the one
  // reported.
  if (!errore) errore = stampa(nome, [&] { scriviStampaProdotto(righe); });
  if (errore)
    ui::msgBox("Errore nella generazione della Stampa!\r\n" + QString::number(errore->first) + "- " + errore->second);
}

// ---- the value panel ------------------------------------------------------------------------------

void Rendieffe::cmannu_Click() {
  canceda();
  quota_->setText(text::formatUnits(ultQuota_));
  modifi_->setText("Inserimento");
  fradati_->setTitle("Inserimento valore prodotto: " + shell::state().descrProdScelto);
  cmannu_->hide();
}

void Rendieffe::datadep_DblClick() {
  QWidget* calendario = forms::load("Calenda");
  if (!calendario) return;
  const QDate d = text::parseDate(datadep_->text());
  // dataCalendario is the channel with the calendar: it goes in with the current date, or empty if
  // the box holds none, and is read after the modal window closes. If it is empty then, the box
  // keeps its text.
  shell::ShellState& s = shell::state();
  s.dataCalendario = d.isValid() ? testo(d) : QString();
  forms::setControlText(calendario, "cale", testo(d.isValid() ? d : shell::oggi()));
  forms::showModal("Calenda");
  if (!s.dataCalendario.isEmpty()) datadep_->setText(s.dataCalendario);
}

void Rendieffe::datadep_LostFocus() {
  const QString t = text::trim(datadep_->text());
  // An empty date is accepted as it is. A valid one is rewritten in the display format, and an
  // invalid one is replaced by today after the message.
  if (t.isEmpty()) return;
  const QDate d = text::parseDate(t);
  if (d.isValid()) {
    datadep_->setText(testo(d));
    return;
  }
  ui::msgBox("Data di apertura errata");
  datadep_->setText(testo(shell::oggi()));
}

void Rendieffe::valore_LostFocus() {
  valore_->setText(valore_->text().isEmpty() ? "0,0000" : text::formatUnits(text::parseNumber(valore_->text())));
}

void Rendieffe::quota_LostFocus() {
  quota_->setText(quota_->text().isEmpty() ? "0,0000" : text::formatUnits(text::parseNumber(quota_->text())));
}

void Rendieffe::txtCambioEUR_Change() {
  movements::MovementsState& m = movements::state();
  const QString t = txtCambioEUR_->text();
  if (t.isEmpty()) {
    // Setting the text calls this handler again, this time with the refilled rate, so it doesn't
    // loop.
    txtCambioEUR_->setText(text::numberToText(m.cambioEurUsd));
    return;
  }
  bool ok = false;
  const double v = text::parseNumber(t, &ok);
  // Text that can't be read as a number, as happens halfway through typing, leaves the shared rate
  // unchanged, and so does the initial "0,0000".
  if (t != "0,0000" && ok) m.cambioEurUsd = v;
}

void Rendieffe::cmdConverti_Click() { frmConverti_->show(); }
void Rendieffe::cmdElabora_Click() { converti(); }

void Rendieffe::cmdRientra_Click() {
  if (valore_->text() != "0,00") valore_->setText(text::formatMoney(text::parseNumber(lblRisultatoEUR_->text())));
  frmConverti_->hide();
}

// ---- the pop-up, the keys and the close ----------------------------------------------------------

bool Rendieffe::eventFilter(QObject* watched, QEvent* e) {
  // The press is not consumed, so the grid still receives it and goes on with its own click
  // handling.
  if (e->type() == QEvent::MouseButtonPress && watched == grid2_->viewport()) vaiA(static_cast<QMouseEvent*>(e));
  if (e->type() == QEvent::MouseButtonDblClick && watched == datadep_) {
    // The calendar is modal, so it is opened after this event has been dealt with and not from
    // within the filter. Returning true also suppresses the box's own reaction to the double
    // click.
    QTimer::singleShot(0, this, [this] { forms::protetto([this] { datadep_DblClick(); }); });
    return true;
  }
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    // The start date of the period is written by SSCommand2_Click from the marked rows; key
    // presses are swallowed so that typing can't change it.
    if (watched == da_) return true;
    if (watched == a_ && k->text() == ".") return true;
    // A point typed on the numeric keypad becomes the decimal comma that this box expects.
    if (watched == quota_ && k->text() == ".") {
      quota_->insert(",");
      return true;
    }
  }
  return QWidget::eventFilter(watched, e);
}

void Rendieffe::mousePressEvent(QMouseEvent* e) {
  vaiA(e);
  QWidget::mousePressEvent(e);
}

// Reacts to the right button, and just when a portfolio key is present. It serves both presses on
// the window and those the filter picks up from the grid.
void Rendieffe::vaiA(QMouseEvent* e) {
  // "6": a jump from here closes no other view.
  if (e->button() == Qt::RightButton && codporta_->text() != "0") portfolios::mostraVaiA("6", codporta_->text());
}

void Rendieffe::closeEvent(QCloseEvent* e) {
  // The resizer was given this window as its source form, so it is dropped before the close goes
  // on. On a small screen it is already null and the reset has no effect.
  Resizer.reset();
  QTimer::singleShot(0, [] { forms::unload("scepop"); });
  QWidget::closeEvent(e);
}

}  // namespace returns
