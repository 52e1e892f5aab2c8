/*
 * Searches the stored asset proposals, shows the chosen one's elements with their totals, and
 * hands a single element over to the movement form "MovProd" when that form is loaded. A search
 * fills the upper grid; a click there copies the row's key, date and portfolio code into hidden
 * boxes, and the lower grid and the totals are built from those boxes. The grids also serve as the
 * data store: later steps read cells back by column number, so the heading order and those numbers
 * must change together. The hidden key persists between clicks, which lets the window reload the
 * current proposal whenever it is shown or activated.
 */
#include "allocation/forms/visualizzaAsset.h"

#include <QComboBox>
#include <algorithm>
#include <cmath>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "allocation/ListaProposte.h"
#include "allocation/Proposte.h"
#include "allocation/State.h"
#include "allocation/forms/Comune.h"
#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "returns/State.h"
#include "shell/Lookups.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace allocation {
namespace {

// Column positions are a contract with the click handler: 1 is the key, 2 the proposal date, 5 the
// portfolio code, and a click in column 4 is ignored. Columns of width 1 take almost no room but
// still carry text that the code reads back.
const std::vector<std::pair<QString, int>> kTestata = {
    {"Nr.", 1}, {"key", 1}, {"Data Prop.", 1300}, {"Descrizione", 4000}, {"N", 250}, {"codPort", 1},
    {"Portafoglio", 3400}, {"Data Accett.", 1}, {"Data Esec.", 1300}, {QString::fromUtf8("Liquidità"), 1200},
    {"noteriga", 1}, {"flagFirma", 1}};
// Positions read back by number: 3 product code, 5 title, 8 units, 9 amount, 11 execution date, 14
// buy/sell flag, 18 element key. Column 10 is rewritten by the totals pass. Inserting a heading in
// the middle shifts these numbers in calcolaTotaliElementi and flxElementi_Click.
const std::vector<std::pair<QString, int>> kElementi = {
    {"Nr.", 1}, {"Seq.", 400}, {"codPort", 1}, {"codProd", 1}, {"Gestore", 2800}, {"Titolo", 2800},
    {"Isin", 1300}, {"N", 250}, {"Quote", 1200}, {"Importo", 1200}, {"Volat.", 500}, {"Data Esec.", 1300},
    {"Categoria", 2600}, {"noteriga", 1}, {"flagAcqVend", 1}, {"codcategoria", 1}, {"codtipologia", 1},
    {"Tipologia", 2600}, {"keyElemento", 1}};

// A total box that takes no typing.
QLineEdit* totale(QWidget* parent, const char* nome) {
  auto* e = forms::make<QLineEdit>(parent, nome, "0,00");
  e->setReadOnly(true);
  e->setAlignment(Qt::AlignRight);
  return e;
}

}  // namespace

// Builds the widgets first, then wires the signals, then sets the starting values. The last part
// must stay last, since pulisciTutto and sele_Click use the grids, labels and hidden boxes through
// their member pointers. Creating the window also resets shared shell state, through pulisciTutto.
visualizzaAsset::visualizzaAsset() : QWidget(nullptr, Qt::Window) {
  setObjectName("visualizzaAsset");
  auto* layout = new QVBoxLayout(this);

  auto* Frame3 = forms::make<QGroupBox>(this, "Frame3", "Condizioni di ricerca");
  auto* f3 = new QHBoxLayout(Frame3);
  cbtipoAsset_ = forms::make<QComboBox>(Frame3, "cbtipoAsset");
  forms::chooseOnly(cbtipoAsset_);
  f3->addWidget(cbtipoAsset_);
  auto* Frame2 = forms::make<QGroupBox>(Frame3, "Frame2", "Selezione");
  auto* f2 = new QHBoxLayout(Frame2);
  sele1_ = forms::make<QRadioButton>(Frame2, "sele_1", "Ultimi");
  sele2_ = forms::make<QRadioButton>(Frame2, "sele_2", "Data");
  f2->addWidget(sele1_);
  f2->addWidget(sele2_);
  f3->addWidget(Frame2);
  lbnu_ = forms::make<QLabel>(Frame3, "lbnu", "Nr.");
  numero_ = forms::makeNumberBox(Frame3, "numero", forms::Cifre::Intere);
  numero_->setMaximumWidth(60);
  lbda_ = forms::make<QLabel>(Frame3, "lbda", "Da");
  dtpDataDA_ = forms::makeDateBox(Frame3, "dtpDataDA");
  lba_ = forms::make<QLabel>(Frame3, "lba", "A");
  dtpDataA_ = forms::makeDateBox(Frame3, "dtpDataA");
  lbRicDesc_ = forms::make<QLabel>(Frame3, "lbRicDesc", "Stringa descr. (min. 3 caratteri)");
  txtRicercaDescrizione_ = forms::make<QLineEdit>(Frame3, "txtRicercaDescrizione");
  cmdPulisciStringa_ = forms::make<QPushButton>(Frame3, "cmdPulisciStringa", "P");
  cmdPulisciStringa_->setToolTip("Pulisci il criterio per la ricerca");
  auto* SSC_Ricerca = forms::make<QPushButton>(Frame3, "SSC_Ricerca", "Avvia Ricerca");
  SSC_Ricerca->setToolTip("Avvia ricerca Asset in archivio");
  auto* SSCommand1 = forms::make<QPushButton>(Frame3, "SSCommand1", "Nascondi");
  for (QWidget* w : std::initializer_list<QWidget*>{lbnu_, numero_, lbda_, dtpDataDA_, lba_, dtpDataA_, lbRicDesc_,
                                                    txtRicercaDescrizione_, cmdPulisciStringa_})
    f3->addWidget(w);
  f3->addStretch();
  f3->addWidget(SSC_Ricerca);
  f3->addWidget(SSCommand1);
  layout->addWidget(Frame3);

  auto* Frame1 = forms::make<QGroupBox>(this, "Frame1");
  auto* f1 = new QVBoxLayout(Frame1);
  flxTestata_ = forms::make<grid::FlexGrid>(Frame1, "flxTestata");
  flxTestata_->setHeadings(kTestata);
  f1->addWidget(flxTestata_, 1);
  auto* piede1 = new QHBoxLayout;
  lblContAsset_ = forms::makeProgressLabel(Frame1, "lblContAsset", "Proposte trovate 000000");
  auto* SS_Stampa = forms::make<QPushButton>(Frame1, "SS_Stampa", "Stampa");
  auto* SSC_EseguiAsset = forms::make<QPushButton>(Frame1, "SSC_EseguiAsset", "Esegui");
  SS_Stampa->setEnabled(false);
  SSC_EseguiAsset->setEnabled(false);
  // The label sits inside a parent widget made for it, and that parent is what the layout must
  // receive; the member keeps pointing at the label so its text can be updated.
  piede1->addWidget(lblContAsset_->parentWidget(), 1);
  piede1->addWidget(SS_Stampa);
  piede1->addWidget(SSC_EseguiAsset);
  f1->addLayout(piede1);
  layout->addWidget(Frame1, 1);

  auto* Frame5 = forms::make<QGroupBox>(this, "Frame5");
  auto* f5 = new QHBoxLayout(Frame5);
  txtTotAcquisti_ = totale(Frame5, "txtTotAcquisti");
  txtTotVendite_ = totale(Frame5, "txtTotVendite");
  txtTotLiquidita_ = totale(Frame5, "txtTotLiquidita");
  f5->addWidget(new QLabel("Totale Acquisti", Frame5));
  f5->addWidget(txtTotAcquisti_);
  f5->addWidget(new QLabel("Totale Vendite", Frame5));
  f5->addWidget(txtTotVendite_);
  f5->addWidget(new QLabel(QString::fromUtf8("Totale Liquidità"), Frame5));
  f5->addWidget(txtTotLiquidita_);
  f5->addStretch();
  layout->addWidget(Frame5);

  auto* fraElementi = forms::make<QGroupBox>(this, "fraElementi");
  auto* fe = new QVBoxLayout(fraElementi);
  flxElementi_ = forms::make<grid::FlexGrid>(fraElementi, "flxElementi");
  flxElementi_->setHeadings(kElementi);
  lblContElementi_ = forms::makeProgressLabel(fraElementi, "lblContElementi", "Elementi in archivio nr. 000000");
  fe->addWidget(flxElementi_, 1);
  fe->addWidget(lblContElementi_->parentWidget());
  layout->addWidget(fraElementi, 1);

  // These invisible boxes hold the current selection as text. Being named children, they can be
  // reached by name like the visible controls. They start at "0", so toLongLong gives 0 for
  // "nothing chosen"; the proposal date is the exception and starts blank.
  for (const char* nome : {"codporta", "txtKeyTestata", "txtDataProposta", "txtRigaTestata", "txtCodProd", "txtNumProg"}) {
    auto* e = forms::make<QLineEdit>(this, nome, "0");
    e->hide();
  }
  codporta_ = findChild<QLineEdit*>("codporta");
  txtKeyTestata_ = findChild<QLineEdit*>("txtKeyTestata");
  txtDataProposta_ = findChild<QLineEdit*>("txtDataProposta");
  txtRigaTestata_ = findChild<QLineEdit*>("txtRigaTestata");
  txtCodProd_ = findChild<QLineEdit*>("txtCodProd");
  txtNumProg_ = findChild<QLineEdit*>("txtNumProg");
  txtDataProposta_->clear();

  forms::collega(sele1_, &QRadioButton::clicked, this, &visualizzaAsset::sele_Click);
  forms::collega(sele2_, &QRadioButton::clicked, this, &visualizzaAsset::sele_Click);
  forms::whenLeft(numero_, [this] { numero_LostFocus(); });
  forms::collega(cmdPulisciStringa_, &QPushButton::clicked, this, &visualizzaAsset::cmdPulisciStringa_Click);
  forms::collega(SSC_Ricerca, &QPushButton::clicked, this, &visualizzaAsset::SSC_Ricerca_Click);
  forms::collega(SSCommand1, &QPushButton::clicked, this, &visualizzaAsset::SSCommand1_Click);
  forms::collega(flxTestata_, &grid::FlexGrid::Click, this, &visualizzaAsset::flxTestata_Click);
  forms::collega(flxElementi_, &grid::FlexGrid::Click, this, &visualizzaAsset::flxElementi_Click);
  // Showing and activating both lead to Form_Activate, so coming back to the window reads the
  // current proposal's elements again. Until a proposal has been chosen the key is 0 and nothing
  // is read.
  forms::onShown(this, [this] { forms::protetto([this] { Form_Activate(); }); });
  forms::onActivated(this, [this] { forms::protetto([this] { Form_Activate(); }); });

  // Load
  resize(1250, 720);
  numero_->setText("30");
  sele1_->setChecked(true);
  const QDate oggi = shell::oggi();
  dtpDataDA_->setDate(QDate(oggi.year(), 1, 1));
  dtpDataA_->setDate(oggi);
  txtNumProg_->setText("0");
  txtRigaTestata_->setText("0");
  pulisciTutto();
  cbtipoAsset_->addItems({"TUTTI", "Eseguiti", "Non Eseguiti"});
  // Index 2 is "Non Eseguiti", the starting filter. The index is later cast straight to TipoAsset,
  // so the order of the three entries must match the values of that enumeration.
  cbtipoAsset_->setCurrentIndex(2);
  // setChecked does not emit clicked, so the handler is called by hand to hide the date fields at
  // the start.
  sele_Click();
  forms::setTextColour(txtTotAcquisti_, kVerdeScuro);
  forms::setTextColour(txtTotVendite_, kRosso);
}

void visualizzaAsset::pulisciGriglia(grid::FlexGrid* g) { svuota(g); }

// Resets the selection, both grids and the shell's navigation fields, which other forms share:
// whatever an opener had put in formChiamante or codPortScelto is lost here. txtKeyTestata_ and
// txtDataProposta_ are left as they are.
void visualizzaAsset::pulisciTutto() {
  shell::ShellState& s = shell::state();
  s.codPortScelto.clear();
  s.titoloPortScelto.clear();
  s.formChiamante.clear();
  state().notaTestata.clear();
  s.flagNavigazione = 0;
  codporta_->setText("0");
  txtRigaTestata_->setText("0");
  pulisciGriglia(flxTestata_);
  lblContAsset_->clear();
  txtCodProd_->setText("0");
  txtNumProg_->setText("0");
  pulisciGriglia(flxElementi_);
}

// Shows the fields of the chosen search mode only: the count for "Ultimi", the date range and
// description for "Data". The red caption goes to the option that is not selected.
void visualizzaAsset::sele_Click() {
  const bool ultimi = sele1_->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(lbnu_), static_cast<QWidget*>(numero_)}) w->setVisible(ultimi);
  for (QWidget* w : std::initializer_list<QWidget*>{lbda_, dtpDataDA_, dtpDataA_, lba_, cmdPulisciStringa_,
                                                    txtRicercaDescrizione_, lbRicDesc_})
    w->setVisible(!ultimi);
  forms::setCaptionRed(sele1_, !ultimi);
  forms::setCaptionRed(sele2_, ultimi);
}

void visualizzaAsset::numero_LostFocus() {
  const QString t = text::trim(numero_->text());
  // toLongLong returns 0 for text it cannot convert, so blank, zero, non-numeric and out-of-range
  // input all fall back to 30.
  if (t.isEmpty() || t.toLongLong() == 0) numero_->setText("30");
}

void visualizzaAsset::cmdPulisciStringa_Click() { txtRicercaDescrizione_->clear(); }

void visualizzaAsset::SSC_Ricerca_Click() {
  pulisciGriglia(flxTestata_);
  pulisciGriglia(flxElementi_);
  mettiTestata();
}

void visualizzaAsset::SSCommand1_Click() { showMinimized(); }

void visualizzaAsset::mettiTestata() {
  RicercaProposte r;
  // The portfolio code is "0" after pulisciTutto and is overwritten by a click on a proposal, so a
  // later search passes the code of the last proposal clicked.
  r.codPort = codporta_->text().toLongLong();
  r.perData = sele2_->isChecked();
  r.numero = numeroUltimi(numero_->text());
  // A negative result from numeroUltimi means the count was refused. It matters only in "Ultimi"
  // mode; a search by date goes on whatever the count box holds. After the message the text is
  // selected so that typing replaces it.
  if (!r.perData && r.numero < 0) {  // the count is a 16-bit whole number
    lblContAsset_->setText("Proposte trovate 0");
    ui::msgBox(numeroUltimiRifiutato(), ui::vbExclamation);
    numero_->setFocus();
    numero_->selectAll();
    return;
  }
  r.da = dtpDataDA_->date();
  r.a = dtpDataA_->date();
  r.descrizione = txtRicercaDescrizione_->text();
  r.tipo = static_cast<TipoAsset>(cbtipoAsset_->currentIndex());
  std::vector<RigaProposta> righe;
  try {
    righe = proposte(r, [this](int n) {
      forms::paintAtPace(lblContAsset_, [&] { lblContAsset_->setText("Proposte trovate " + QString::number(n)); });
    });
  } catch (const db::Error& e) {
    pulisciGriglia(flxTestata_);
    ui::msgBox(db::saveErrorText(e), ui::vbCritical);
    return;
  }
  std::vector<std::array<QString, kColonneTestata>> celle;
  for (const RigaProposta& p : righe) celle.push_back(p.celle);
  scriviRighe<kColonneTestata>(flxTestata_, celle, {});
  // Written directly from the final size, so the label ends on the true count whatever the paced
  // updates last painted.
  lblContAsset_->setText("Proposte trovate " + QString::number(righe.size()));
}

// Makes the clicked proposal the current one. Row 0 is the heading, and a row with a blank first
// cell holds no proposal. The hidden boxes must be filled before the two calls at the end:
// mettiElementi reads the key and calcolaTotaliElementi the date.
void visualizzaAsset::flxTestata_Click() {
  const int r = flxTestata_->MouseRow();
  if (r < 1 || r >= flxTestata_->Rows()) return;
  flxTestata_->setRow(r);
  if (flxTestata_->MouseCol() == 4 || flxTestata_->TextMatrix(r, 0).isEmpty()) return;
  txtKeyTestata_->setText(flxTestata_->TextMatrix(r, 1));
  txtDataProposta_->setText(flxTestata_->TextMatrix(r, 2));
  codporta_->setText(flxTestata_->TextMatrix(r, 5));
  shell::state().codPortScelto = codporta_->text();
  pulisciGriglia(flxElementi_);
  mettiElementi();
  calcolaTotaliElementi();
}

// Loads the elements of the proposal whose key is in txtKeyTestata_. On a database error the grid
// is emptied and a message shown, but the method returns normally, so the caller's totals pass
// then runs over no rows.
void visualizzaAsset::mettiElementi() {
  std::vector<RigaElemento> righe;
  try {
    righe = elementi(txtKeyTestata_->text().toLongLong(), [this](int n) {
      forms::paintAtPace(lblContElementi_,
                         [&] { lblContElementi_->setText("Elementi in archivio nr. " + QString::number(n)); });
    });
  } catch (const db::Error& e) {
    pulisciGriglia(flxElementi_);
    ui::msgBox(db::saveErrorText(e), ui::vbCritical);
    return;
  }
  std::vector<std::array<QString, kColonneElementi>> celle;
  std::vector<std::array<returns::Colore, kColonneElementi>> colori;
  for (const RigaElemento& e : righe) {
    celle.push_back(e.celle);
    // Texts and colours are parallel lists: entry n of each belongs to the same row, so both must
    // be pushed together.
    colori.push_back(e.colori);
  }
  scriviRighe(flxElementi_, celle, colori);
  lblContElementi_->setText("Elementi in archivio nr. " + QString::number(righe.size()));
}

// Works from the grid's text, not from the loaded rows, so it must run after mettiElementi. While
// collecting the amounts of column 9 it also fills column 10 with each product's volatility at the
// proposal date.
void visualizzaAsset::calcolaTotaliElementi() {
  std::vector<double> importi;
  const QDate data = text::parseDate(txtDataProposta_->text());
  for (int r = 1; r < flxElementi_->Rows(); ++r) {
    if (flxElementi_->TextMatrix(r, 0).isEmpty()) continue;
    importi.push_back(text::parseNumber(flxElementi_->TextMatrix(r, 9)));
    flxElementi_->setTextMatrix(
        r, 10, text::formatMoney(volatilitaElemento(flxElementi_->TextMatrix(r, 3).toLongLong(), data)));
  }
  const TotaliElementi t = totaliElementi(importi);
  txtTotAcquisti_->setText(text::formatMoney(t.acquisti));
  // The sales total is negated for display: a total of -400 is shown as a positive 400. The
  // liquidity box keeps its sign, and is green only above zero; exactly zero is red.
  txtTotVendite_->setText(text::formatMoney(-t.vendite));
  txtTotLiquidita_->setText(text::formatMoney(t.liquidita));
  forms::setTextColour(txtTotLiquidita_, t.liquidita > 0 ? kVerdeScuro : kRosso);
}

void visualizzaAsset::flxElementi_Click() {
  QWidget* mp = forms::loaded("MovProd");
  // Runs on every click in the grid while "MovProd" is loaded, before the row is checked and
  // before the question, so answering No or clicking the heading still triggers it.
  if (mp) forms::call(mp, "cmannu_Click");
  const int r = flxElementi_->MouseRow();
  if (!mp || r < 1 || r >= flxElementi_->Rows() || flxElementi_->TextMatrix(r, 0).isEmpty()) return;
  flxElementi_->setRow(r);
  const QString titolo = flxElementi_->TextMatrix(r, 5);
  if (ui::msgBox("Vuoi inserire\"" + titolo + "\"?", ui::vbYesNo) == ui::vbNo) return;
  // Despite its name the box receives the element's key from column 18; it is passed on as
  // txtKeyElemento at the end.
  txtRigaTestata_->setText(flxElementi_->TextMatrix(r, 18));
  const qint64 prod = flxElementi_->TextMatrix(r, 3).toLongLong();
  engine::EngineState& es = engine::state();
  // The engine's current product is set before consegna and the calls into "MovProd". If the
  // delivery is refused it goes back to 0, so no product stays current for a movement that was not
  // prepared.
  es.codProdCorrente = prod;
  const Consegna c = consegna(prod, flxElementi_->TextMatrix(r, 14).toInt(),
                              text::parseNumber(flxElementi_->TextMatrix(r, 8)),
                              text::parseNumber(flxElementi_->TextMatrix(r, 9)), flxElementi_->TextMatrix(r, 11));
  if (c.rifiutata) {
    ui::msgBox(c.messaggio, ui::vbInformation);
    es.codProdCorrente = 0;
    return;
  }
  forms::setControlText(mp, "lbl_codProdotto", QString::number(prod));
  auto mostra = [mp](const char* nome, bool visibile) {
    if (QWidget* w = forms::findControl(mp, nome)) w->setVisible(visibile);
  };
  // Repurchase agreements have a panel of their own, so the two panels are swapped and only the
  // amount is handed over, with no units.
  if (prod == engine::codProdPCT) {
    mostra("fraDati", false);
    mostra("fraPCT", true);
    forms::call(mp, "mettiMovProdotto");
    forms::call(mp, "canceda");
    forms::setControlText(mp, "codmovi", "0");
    forms::setControlText(mp, "modifi", "Inserimento");
    forms::setControlText(mp, "fraPCT", "Inserimento movimento per - PRONTI CONTRO TERMINE");
    mostra("SS_Rendimenti", true);
    forms::setControlText(mp, "txtImportoAcq", text::formatMoney(c.importo));
  } else {
    forms::call(mp, "cercaQuotePrecedenti");
    forms::call(mp, "calcValProd", {true});
    forms::call(mp, "mettiMovProdotto");
    // The sign picks the box and the box then gets the absolute value: units of -150 put 150 in
    // txtQuoteVendute, and 150 or 0 goes to txtQuoteAcquistate. The amount picks between importoe
    // and importou in the same way, by its own sign.
    forms::setControlText(mp, c.quote >= 0 ? "txtQuoteAcquistate" : "txtQuoteVendute", text::formatUnits(std::abs(c.quote)));
    forms::setControlText(mp, c.importo >= 0 ? "importoe" : "importou", text::formatMoney(std::abs(c.importo)));
    shell::tipoProdotto(prod);
    // The flag is shared shell state, so it is read only after tipoProdotto has run for this
    // product. When it is 1 the form shows the clean price and accrued coupon fields and speaks of
    // nominal value; otherwise it speaks of units. Each control is set in both cases, so nothing
    // remains from the product handled before.
    const bool obbl = shell::state().flagRedditoFisso == 1;
    mostra("cmdDatiAggiuntiviTLX", obbl);
    forms::setControlText(mp, "lbValAuto", QString::fromUtf8(obbl ? "Corso Secco + Rateo Ced. €" : "Valore Automatico €"));
    mostra("lbPrezzoNetto", obbl);
    mostra("lbCorsoSecco", obbl);
    forms::setControlText(mp, "chkCedDiv_0", "0");
    mostra("chkCedDiv_0", obbl);
    forms::setControlText(mp, "chkCedDiv_1", "0");
    mostra("chkCedDiv_1", !obbl);
    forms::setControlText(mp, "lbValoriManuali",
                          QString::fromUtf8(obbl ? "C.so Secco + Rateo Man. €" : "Valore Manuale €"));
    forms::setControlText(mp, "SS_lblQuoteVendute", obbl ? "Val. Nominale Venduto" : "Quote Vendute");
    forms::setControlText(mp, "SS_lblQuoteAcquistate", obbl ? "Val. Nominale Acquistato" : "Quote Acquistate");
    forms::setControlText(mp, "chkBlocca", "0");
    mostra("chkBlocca", obbl);
  }
  forms::setControlText(mp, "txtFondo", titolo);
  forms::removeBorder(mp, "txtFondo");
  forms::setControlText(mp, "fraDati", "Inserimento movimento per - " + titolo);
  // The two keys tie the movement being entered to its proposal and element. They are written in
  // both branches, after the product calls, and the window then minimises to leave "MovProd" in
  // view.
  forms::setControlText(mp, "txtKeyTestata", txtKeyTestata_->text());
  forms::setControlText(mp, "txtKeyElemento", txtRigaTestata_->text());
  showMinimized();
}

// Repeats the last two steps of a click on a proposal, using the key and date still in the hidden
// boxes, so the elements reflect what is stored now.
void visualizzaAsset::Form_Activate() {
  if (txtKeyTestata_->text().toLongLong() == 0) return;
  pulisciGriglia(flxElementi_);
  mettiElementi();
  calcolaTotaliElementi();
}

}  // namespace allocation
