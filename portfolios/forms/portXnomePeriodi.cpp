/*
 * Compares the situation of a client's portfolios at a start date with the one at the end date and
 * derives the results of the period between. riceviSintesi takes over the rows and end figures of
 * a summary already computed. "Elabora" computes the start figures on the marked rows and, only if
 * that succeeds, the period results. The labels and hidden boxes are the store between these
 * steps: calcolaRisultatiPeriodo and stampaSintesi read their input back from them. A change to a
 * label's format or to the order of the steps therefore reaches the computation and the print.
 */
#include "portfolios/forms/portXnomePeriodi.h"

#include <QApplication>
#include <algorithm>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/db/Db.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "portfolios/StampaSintesi.h"
#include "portfolios/forms/GrigliaSintesi.h"
#include "shell/Preview.h"
#include "shell/State.h"

namespace portfolios {

namespace {
// One width for each of the 23 grid columns, 0 to 22. A width of 1 keeps a column in the grid but
// practically out of sight, as with the last one, which carries the balance received from the
// summary.
const std::vector<int> kLarghezze = {400, 1, 1, 3000, 600, 1000, 310, 1300, 1, 310, 1100, 1100,
                                     1100, 1100, 1100, 600, 700, 600, 1, 600, 1300, 800, 1};
const QString kTitoloDati = "Sintesi dei portafogli collegati a ";
const QString kEuro = " €";

}  // namespace

// Adds a caption and a figure as one row of the frame. The frame must already have a QGridLayout,
// because the layout is cast without a check. The caption is named "lb_" plus the figure's name,
// and the constructor finds the gain caption by that name.
QLabel* portXnomePeriodi::figura(QGroupBox* frame, const QString& nome, const QString& didascalia, int riga) {
  auto* g = static_cast<QGridLayout*>(frame->layout());
  auto* testo = forms::make<QLabel>(frame, "lb_" + nome, didascalia);
  auto* l = forms::make<QLabel>(frame, nome, "0,00");
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  l->setMinimumWidth(130);
  g->addWidget(testo, riga, 0);
  g->addWidget(l, riga, 1);
  return l;
}

portXnomePeriodi::portXnomePeriodi(QWidget* parent) : QWidget(parent) {
  setObjectName("portXnomePeriodi");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* colonna = new QVBoxLayout(this);

  auto* Frame1 = forms::make<QGroupBox>(this, "Frame1");
  auto* riga1 = new QHBoxLayout(Frame1);
  dtpDataDA_ = forms::makeDateBox(Frame1, "dtpDataDA");
  forms::whenLeft(dtpDataDA_, [this] { dtpDataDA_LostFocus(); });
  lbDataAL_ = forms::make<QLabel>(Frame1, "lbDataAL");
  SSC_Elabora_ = forms::make<QPushButton>(Frame1, "SSC_Elabora", "Elabora");
  SSC_Stampa_ = forms::make<QPushButton>(Frame1, "SSC_Stampa", "Stampa");
  rientro_ = forms::make<QPushButton>(Frame1, "rientro", "Rientra");
  riga1->addWidget(forms::make<QLabel>(Frame1, "lbDal", "Dal"));
  riga1->addWidget(dtpDataDA_);
  riga1->addWidget(forms::make<QLabel>(Frame1, "lbAl", "Al"));
  riga1->addWidget(lbDataAL_);
  riga1->addStretch(1);
  riga1->addWidget(SSC_Elabora_);
  riga1->addWidget(SSC_Stampa_);
  riga1->addWidget(rientro_);
  colonna->addWidget(Frame1);

  auto* situazioni = new QHBoxLayout;
  fraSituazionePortDA_ = forms::make<QGroupBox>(this, "fraSituazionePortDA");
  fraSituazionePortA_ = forms::make<QGroupBox>(this, "fraSituazionePortA");
  fraElabora_ = forms::make<QGroupBox>(this, "fraElabora");
  for (QGroupBox* f : {fraSituazionePortDA_, fraSituazionePortA_, fraElabora_}) {
    // Constructed with the frame as parent, the layout installs itself there and belongs to it;
    // figura depends on it.
    new QGridLayout(f);
    situazioni->addWidget(f);
  }
  // Builds the six figures of one situation and hands back seven labels. The seventh is the
  // caption of the gain, found as "lb_lbDelta" plus the suffix and renamed, because its text later
  // switches between "Guadagno" and "Perdita".
  const auto sei = [this](QGroupBox* f, const QString& s, QLabel** l) {
    l[0] = figura(f, "lbSaldoCapitaleInvestito" + s, "Saldo capitale investito", 0);
    l[1] = figura(f, "lbValoreTotale" + s, "Valore Totale", 1);
    l[2] = figura(f, "lbValoreProdotti" + s, "di cui  Prodotti", 2);
    l[3] = figura(f, "lbLiquidita" + s, "Liquidità", 3);
    l[4] = figura(f, "lbcapInvestito" + s, "Cap. medio investito", 4);
    l[5] = figura(f, "lbDelta" + s, "Guadagno", 5);
    l[6] = f->findChild<QLabel*>("lb_lbDelta" + s);
    l[6]->setObjectName("lbGuadPerd" + s);
  };
  QLabel* da[7];
  QLabel* a[7];
  sei(fraSituazionePortDA_, "DA", da);
  sei(fraSituazionePortA_, "A", a);
  // The indexes follow the order in which sei fills the array, so a figure inserted there shifts
  // these assignments and the ones for the end situation.
  lbSaldoCapitaleInvestitoDA_ = da[0], lbValoreTotaleDA_ = da[1], lbValoreProdottiDA_ = da[2], lbLiquiditaDA_ = da[3],
  lbcapInvestitoDA_ = da[4], lbDeltaDA_ = da[5], lbGuadPerdDA_ = da[6];
  lbSaldoCapitaleInvestitoA_ = a[0], lbValoreTotaleA_ = a[1], lbValoreProdottiA_ = a[2], lbLiquiditaA_ = a[3],
  lbcapInvestitoA_ = a[4], lbDeltaA_ = a[5], lbGuadPerdA_ = a[6];
  lbGuadagnoPeriodo_ = figura(fraElabora_, "lbGuadagnoPeriodo", "Guadagno Periodo", 0);
  lbCapMedioInvestito_ = figura(fraElabora_, "lbCapMedioInvestito", "Cap. medio investito netto", 1);
  lbTotperi_ = figura(fraElabora_, "lbTotperi", "Rend. (MWRR)", 2);
  lbTotcapi_ = figura(fraElabora_, "lbTotcapi", "Rend. con cap. ris. iniz.", 3);
  lbCapMedioFINE_ = figura(fraElabora_, "lbCapMedioFINE", "Cap. medio inv. + ris. iniz.", 4);
  colonna->addLayout(situazioni);
  lbInfo_ = forms::make<QLabel>(this, "lbInfo");
  colonna->addWidget(lbInfo_);

  fraDati_ = forms::make<QGroupBox>(this, "fraDati");
  auto* dati = new QVBoxLayout(fraDati_);
  txtNome_ = forms::make<QLineEdit>(fraDati_, "txtNome");
  txtNome_->setReadOnly(true);
  gridPortNom_ = forms::make<grid::FlexGrid>(fraDati_, "gridPortNom");
  gridPortNom_->setMinimumSize(900, 220);
  dati->addWidget(txtNome_);
  dati->addWidget(gridPortNom_, 1);
  colonna->addWidget(fraDati_, 1);

  // Working boxes: the figures carried from one step to the next at full precision.
  auto* lavoro = new QHBoxLayout;
  txtSommaNumeriDAL_ = forms::make<QLineEdit>(this, "txtSommaNumeriDAL");
  txtSommaNumeriAL_ = forms::make<QLineEdit>(this, "txtSommaNumeriAL");
  txtStampaCapMedioPeriodo_ = forms::make<QLineEdit>(this, "txtStampaCapMedioPeriodo");
  txtStampaTotGG_ = forms::make<QLineEdit>(this, "txtStampaTotGG");
  // Hidden, these boxes serve as storage only: the labels show two decimals, too few for the sums
  // that are computed further.
  for (QLineEdit* e : {txtSommaNumeriDAL_, txtSommaNumeriAL_, txtStampaCapMedioPeriodo_, txtStampaTotGG_}) {
    e->setVisible(false);
    lavoro->addWidget(e);
  }
  colonna->addLayout(lavoro);
  ProgressBar1_ = forms::make<QProgressBar>(this, "ProgressBar1");
  ProgressBar1_->setVisible(false);
  colonna->addWidget(ProgressBar1_);
  fraAttendi_ = forms::makeWaitBand(this);

  forms::exitThrough(this, [this] { rientro_Click(); });  // back to the summary, as "Rientra"
  connect(SSC_Elabora_, &QPushButton::clicked, this, &portXnomePeriodi::SSC_Elabora_Click);
  connect(SSC_Stampa_, &QPushButton::clicked, this, &portXnomePeriodi::SSC_Stampa_Click);
  connect(rientro_, &QPushButton::clicked, this, &portXnomePeriodi::rientro_Click);
  // Both hooks lead to the same handler, which only sets the caption, so running it twice does no
  // harm.
  forms::onShown(this, [this] { Form_Activate(); });
  forms::onActivated(this, [this] { Form_Activate(); });
  resize(1250, 800);

  // Load.
  griglia::intesta(gridPortNom_, kLarghezze, {{22, "saldoCapitaleDA"}});
  griglia::pulisci(gridPortNom_);
  azzeraTotali();
  fraDati_->setTitle(kTitoloDati);
  fraAttendi_->hide();
  // Without a client the form stays as azzeraTotali left it, with the bare title on the data
  // frame.
  const std::optional<QString> nome = griglia::clienteDellaScheda();
  if (!nome) return;
  nomeCliente = *nome;
  // There is nothing to print until calcolaSintesi has succeeded, which enables the button.
  SSC_Stampa_->setEnabled(false);
  txtNome_->setText(nomeCliente);
}

// Also empties the hidden average capital and day count, so that they do not outlast the figures
// they belong to.
void portXnomePeriodi::azzeraTotali() {
  for (QLabel* l : {lbSaldoCapitaleInvestitoDA_, lbValoreTotaleDA_, lbValoreProdottiDA_, lbLiquiditaDA_, lbcapInvestitoDA_,
                    lbDeltaDA_, lbValoreTotaleA_, lbValoreProdottiA_, lbLiquiditaA_, lbcapInvestitoA_, lbDeltaA_,
                    lbGuadagnoPeriodo_, lbCapMedioInvestito_, lbTotperi_, lbTotcapi_})
    l->setText("0,00");
  lbInfo_->setText("Risultati di gestione per il periodo da selezionare");
  fraSituazionePortDA_->setTitle(QString());
  lbGuadPerdDA_->setText("Guadagno");
  txtStampaCapMedioPeriodo_->clear();
  txtStampaTotGG_->clear();
}

// Takes the end situation as the summary shows it: the totals arrive as finished texts and are not
// computed again. The rows are rebuilt for this grid, and the sum for the end side is gathered on
// the way.
void portXnomePeriodi::riceviSintesi(const QVariantList& righe, const QString& dataA, const QString& nome,
                                     const QString& valTot, const QString& valProd, const QString& liqDisp,
                                     const QString& capMedio, const QString& guadPerd, double totaleSaldoCapitale) {
  std::vector<QStringList> celle;
  double numeri = 0;
  int n = 0;
  for (const QVariant& v : righe) {
    const QStringList s = v.toStringList();
    // Maps a summary row to the 23 columns here: a new running number, the trimmed column 1,
    // columns 2 to 9 as they are, twelve empty cells for the results, and source column 11 at
    // index 22. That is 1 + 1 + 8 + 12 + 1 cells. QStringList::value gives an empty text for a
    // missing index, so a short row does not break the mapping.
    QStringList r;
    r << QString::number(++n) << text::trim(s.value(1));
    for (int c = 2; c <= 9; ++c) r << s.value(c);
    for (int c = 10; c <= 21; ++c) r << QString();
    r << s.value(11);
    celle.push_back(r);
    // Source column 18 has no place in this grid; only its sum is kept, for
    // calcolaRisultatiPeriodo.
    numeri += text::parseNumber(s.value(18));
  }
  // With no rows the grid is left as it was.
  if (!celle.empty()) gridPortNom_->fill(celle);
  lbDataAL_->setText(dataA);
  fraSituazionePortA_->setTitle("Situazione al " + dataA);
  lbValoreTotaleA_->setText(valTot);
  lbValoreProdottiA_->setText(valProd);
  lbLiquiditaA_->setText(liqDisp);
  griglia::colora(lbLiquiditaA_, numeroMostrato(liqDisp));
  lbcapInvestitoA_->setText(capMedio);
  lbDeltaA_->setText(guadPerd);
  fraDati_->setTitle(kTitoloDati + "\"" + nome + "\"");
  txtNome_->setText(nome);
  const bool guadagno = numeroMostrato(guadPerd) > 0;
  lbGuadPerdA_->setText(guadagno ? "Guadagno" : "Perdita");
  griglia::colora(lbDeltaA_, guadagno ? griglia::kVerde : griglia::kRosso);
  // Written with numberToText and not as money, so that the sum can be read back without being cut
  // to two decimals.
  txtSommaNumeriAL_->setText(text::numberToText(numeri));
  lbSaldoCapitaleInvestitoA_->setText(text::formatMoney(totaleSaldoCapitale));
  // Only a proposal derived from the end date; the user can type another start date, which is
  // adjusted when the box is left.
  dtpDataDA_->setDate(venerdiPrecedente(text::parseDate(dataA)));
}

void portXnomePeriodi::DownloadProgress(const QString& perc) { ProgressBar1_->setValue(static_cast<int>(text::val(perc))); }

void portXnomePeriodi::Form_Activate() {
  setWindowTitle(forms::caption(forms::kNoveSpazi, "Analisi portafogli per nominativo"));
}

// Replaces the typed date by the one allineaAVenerdi gives, so the computation reads the adjusted
// date from the box.
void portXnomePeriodi::dtpDataDA_LostFocus() { dtpDataDA_->setDate(allineaAVenerdi(dtpDataDA_->date())); }

// The label is the only place where the end date is kept, so its text must stay readable by
// parseDate.
QDate portXnomePeriodi::dataFine() const { return text::parseDate(lbDataAL_->text()); }

// Starts by emptying the results in the grid, with redrawing paused until both steps are done.
void portXnomePeriodi::SSC_Elabora_Click() {
  gridPortNom_->setRedraw(false);
  griglia::pulisciRisultati(gridPortNom_);
  // The results of the period are computed only on start figures of this computation.
  if (calcolaSintesi()) calcolaRisultatiPeriodo();
  gridPortNom_->setRedraw(true);
}

// Computes the marked rows at the start date and fills the "DA" side. Returns false when
// calcolaSegnate gives no result; the start labels then keep their former texts, and the caller
// must not go on to the period results.
bool portXnomePeriodi::calcolaSintesi() {
  const QDate inizio = dtpDataDA_->date();
  nomeCliente = txtNome_->text();
  fraDati_->setTitle(kTitoloDati + "\"" + nomeCliente + "\"");
  const std::optional<Sintesi> calcolata =
      griglia::calcolaSegnate(gridPortNom_, inizio, VarianteSintesi::Periodo, ProgressBar1_, fraAttendi_);
  if (!calcolata) return false;
  const Sintesi& s = *calcolata;
  const TotaliSintesi& t = s.totali;
  // The start-side counterpart of the sum stored by riceviSintesi; both are needed for the period.
  txtSommaNumeriDAL_->setText(text::numberToText(t.numeri));
  fraSituazionePortDA_->setTitle("Situazione al " + text::toDisplay(inizio));
  lbGuadPerdDA_->setText(t.guadagno >= 0 ? "Guadagno" : "Perdita");
  griglia::colora(lbDeltaDA_, t.guadagno);
  lbDeltaDA_->setText(text::formatMoney(t.guadagno) + kEuro);
  // The signed cash: a negative balance is money owed, not money held.
  lbLiquiditaDA_->setText(text::formatMoney(t.liquidita) + kEuro);
  griglia::colora(lbLiquiditaDA_, t.liquidita);
  lbSaldoCapitaleInvestitoDA_->setText(text::formatMoney(t.capitale));
  lbValoreProdottiDA_->setText(text::formatMoney(t.prodotti) + kEuro);
  lbValoreTotaleDA_->setText(text::formatMoney(t.valore) + kEuro);
  lbcapInvestitoDA_->setText(text::formatMoney(t.capitaleMedio) + kEuro);
  // The weights can be written only now, as they depend on the total value of all computed rows.
  griglia::scriviPesi(gridPortNom_, t.valore);
  SSC_Stampa_->setEnabled(true);
  fraAttendi_->hide();
  return true;
}

// Combines the start figures just written by calcolaSintesi with the end figures left by
// riceviSintesi, so both must have run. The gains come from the labels, rounded as shown, while
// the two sums come from the hidden boxes at full precision. Labels may end in the euro sign and
// go through numeroMostrato; the hidden boxes hold bare numbers for parseNumber.
void portXnomePeriodi::calcolaRisultatiPeriodo() {
  const QDate inizio = dtpDataDA_->date(), fine = dataFine();
  // The gains as the labels show them, with their two decimals.
  const RisultatiPeriodo p =
      risultatiPeriodo(inizio, fine, numeroMostrato(lbDeltaDA_->text()), numeroMostrato(lbDeltaA_->text()),
                       text::parseNumber(txtSommaNumeriDAL_->text()), text::parseNumber(txtSommaNumeriAL_->text()));
  // These four results can be coloured by their value; the average capital below is written
  // without colour.
  const std::pair<QLabel*, double> colorate[] = {{lbGuadagnoPeriodo_, p.guadagno},
                                                 {lbTotperi_, p.mwrr},
                                                 {lbTotcapi_, p.rci},
                                                 {lbCapMedioFINE_, p.capitaleMedioFine}};
  for (const auto& [l, v] : colorate) {
    l->setText(text::formatMoney(v));
    griglia::colora(l, v);
  }
  lbCapMedioInvestito_->setText(text::formatMoney(p.capitaleMedio));
  lbInfo_->setText("Risultati di gestione dal " + text::toDisplay(inizio) + " al " + lbDataAL_->text() + "  giorni: " +
                   QString::number(p.giorni));
  // Kept for the print: the average capital unrounded, and the day count, which on screen appears
  // only inside the sentence of lbInfo_.
  txtStampaCapMedioPeriodo_->setText(text::numberToText(p.capitaleMedio));
  txtStampaTotGG_->setText(QString::number(p.giorni));
}

void portXnomePeriodi::SSC_Stampa_Click() {
  fraAttendi_->show();
  // Paints the wait band at once, because the print holds up the event loop until it is done.
  forms::paintNow(this);
  stampaSintesi();
  fraAttendi_->hide();
}

// Collects the figures from the screen and computes nothing again, so the print agrees with what
// the user sees. Only the average capital of the period and the days come from the hidden boxes.
void portXnomePeriodi::stampaSintesi() {
  FigurePeriodo f;
  f.inizio = dtpDataDA_->date();
  f.fine = dataFine();
  f.saldoInizio = numeroMostrato(lbSaldoCapitaleInvestitoDA_->text());
  f.saldoFine = numeroMostrato(lbSaldoCapitaleInvestitoA_->text());
  f.capitaleMedioPeriodo = text::parseNumber(txtStampaCapMedioPeriodo_->text());
  f.valoreTotale = numeroMostrato(lbValoreTotaleA_->text());
  f.valoreProdotti = numeroMostrato(lbValoreProdottiA_->text());
  f.liquidita = numeroMostrato(lbLiquiditaA_->text());
  f.giorni = static_cast<long>(text::parseNumber(txtStampaTotGG_->text()));
  f.deltaInizio = numeroMostrato(lbDeltaDA_->text());
  f.deltaFine = numeroMostrato(lbDeltaA_->text());
  f.delta = numeroMostrato(lbGuadagnoPeriodo_->text());
  f.mwrr = numeroMostrato(lbTotperi_->text());
  f.capitaleMedioFine = numeroMostrato(lbCapMedioFINE_->text());
  f.rci = numeroMostrato(lbTotcapi_->text());
  const auto righe = griglia::perStampa(gridPortNom_, 22);
  // The function handed over refers to righe and f by reference, so it must run before this method
  // returns. A result that is set means failure, and its second part is the text shown.
  const auto errore = shell::stampa(
      "portXnomePeriodi", [&] { scriviStampaPeriodo(nomeCliente, righe, f, shell::state().percorsoLogo); });
  if (errore) ui::msgBox("Errore nella generazione della stampa!\r\n" + errore->second);
}

// Returns to the client summary and then unloads this form by its object name, so the name set in
// the constructor has to match the one the form is registered under. Nothing may follow the
// unload.
void portXnomePeriodi::rientro_Click() {
  forms::show("Portxnome");
  forms::unload(objectName());
}

}  // namespace portfolios
