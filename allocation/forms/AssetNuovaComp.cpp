/*
 * Holds the composition of a portfolio in comp_ and shows it in a grid. A verification rebuilds
 * comp_ from the hidden portfolio code and date, and applying a proposal then changes it in place;
 * both finish by redrawing through mostra(). The chart reads its rows from comp_, the variance
 * analysis takes them from the grid, and the volatility is computed by the engine from the code
 * and date alone.
 */
#include "allocation/forms/AssetNuovaComp.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "allocation/forms/Comune.h"
#include "engine/Movimenti.h"
#include "engine/State.h"
#include "engine/Volatilita.h"
#include "platform/db/Db.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "returns/AnalisiComposizione.h"
#include "shell/ClsResize.h"
#include "shell/Lookups.h"
#include "shell/State.h"

namespace allocation {
namespace {

// The position in this list is the column number used as a plain figure elsewhere: 1 is the code,
// 3 the name, 7 the units, 8 the value, 31 the unit value, 32 and 33 the asset class code and
// description. Inserting or moving an entry shifts those numbers in this file and in the helpers
// that sort the grid and pass it on.
const std::vector<std::pair<QString, int>> kIntestazioni = {
    {"Nr.", 400}, {"Codice", 1}, {"Gestore", 2400}, {"Denominazione prodotto", 3500}, {"Cod. ISIN", 1300},
    {"Valu.", 500}, {"Data Valore", 1}, {"Quote", 1500}, {"Valore", 1200}, {"Rend.", 1}, {"", 1}, {"", 1},
    {"", 1}, {"", 1}, {"dal", 1}, {"", 1}, {"Peso", 650}, {"Var. %", 1}, {"CTV Invest.", 1}, {"", 1},
    {"Variazione", 1}, {"campovuoto", 1}, {"campovuoto", 1}, {"codTipologia", 1}, {"Tipologia", 2500},
    {"codCategoria", 1}, {"Categoria", 2500}, {"valorePrec", 1}, {"CTVPrec", 1}, {"variazionePrec", 1},
    {"REGPrec", 1}, {"ValUnit", 850}, {"codTipoCLI", 1}, {"Asset Class", 3500}};

// Increases and decreases share one colour, matching the single legend entry for changed products.
// Marca::Nessuna gives an invalid QColor, so mostra() skips such rows before asking for a colour.
QColor coloreMarca(Marca m) {
  switch (m) {
    case Marca::Nuovo: return kVerdeScuro;
    case Marca::Aumento:
    case Marca::Diminuzione: return kRossoScuro;
    case Marca::Venduto: return kRosso;
    case Marca::Nessuna: break;
  }
  return {};
}


}  // namespace

AssetNuovaComp::AssetNuovaComp() : QWidget(nullptr, Qt::Window) {
  setObjectName("AssetNuovaComp");
  auto* layout = new QVBoxLayout(this);

  fraLegenda_ = forms::make<QGroupBox>(this, "fraLegenda", "Legenda");
  auto* leg = new QHBoxLayout(fraLegenda_);
  auto voce = [&](const char* nome, const char* testo, const QColor& colore) {
    auto* l = forms::make<QLabel>(fraLegenda_, nome, QString::fromUtf8(testo));
    forms::setTextColour(l, colore);
    leg->addWidget(l);
  };
  voce("lbProdAcq", "Prodotto acquistato per la prima volta", kVerdeScuro);
  voce("lbProdMod", "Prodotto variato come quote/importo", kRossoScuro);
  voce("lbProdVend", "Prodotto totalmente venduto", kRosso);

  auto* Frame2 = forms::make<QWidget>(this, "Frame2");
  auto* f2 = new QVBoxLayout(Frame2);
  auto* riga1 = new QHBoxLayout;
  riga1->addWidget(forms::make<QLabel>(Frame2, "SSPanel20", "Portafoglio"));
  lbPortafoglio_ = forms::make<QLabel>(Frame2, "lbPortafoglio");
  lbPortafoglio_->setMinimumWidth(300);
  riga1->addWidget(lbPortafoglio_);
  lbDataProposta_ = forms::make<QLabel>(Frame2, "lbDataProposta");
  riga1->addWidget(lbDataProposta_);
  datarif_ = forms::make<QLineEdit>(Frame2, "datarif");
  // The "0" start value means no portfolio: Form_Activate then leaves the profile and status
  // labels alone.
  codporta_ = forms::make<QLineEdit>(Frame2, "codporta", "0");
  datarif_->hide();
  codporta_->hide();
  riga1->addStretch();
  cmdLegenda_ = forms::make<QPushButton>(Frame2, "cmdLegenda", "Mostra Legenda");
  auto bottone = [&](const char* nome, const char* testo, const char* tip) {
    auto* b = forms::make<QPushButton>(Frame2, nome, QString::fromUtf8(testo));
    if (*tip) b->setToolTip(QString::fromUtf8(tip));
    riga1->addWidget(b);
    return b;
  };
  riga1->addWidget(cmdLegenda_);
  auto* assetClass = bottone("SSC_AssetClass", "Asset Class", "");
  auto* volatilita = bottone("SSC_Volatilita", "Calcola Volatilità", "");
  auto* varianza = bottone("SSC_AnalisiVarianza", "An. Volatilità", "Analisi della Volatilità del Portafoglio");
  auto* rientra = bottone("SSC_Rientra", "Rientra", "Rientra alla finestra precedente");
  f2->addLayout(riga1);
  etichette_ = rigaEtichette(Frame2, f2, "lbInfo");

  auto* Frame3 = forms::make<QWidget>(this, "Frame3");
  auto* f3 = new QVBoxLayout(Frame3);
  gridprodo_ = grigliaProdotti(Frame3, kIntestazioni);
  lblCont_ = forms::makeProgressLabel(Frame3, "lblCont", "Prodotti 000 per € 000.000,00");
  f3->addWidget(gridprodo_, 1);
  f3->addWidget(lblCont_->parentWidget());
  fraAttendi_ = forms::makeWaitBand(Frame3);

  layout->addWidget(Frame2);
  layout->addWidget(fraLegenda_);
  layout->addWidget(Frame3, 1);

  forms::collega(cmdLegenda_, &QPushButton::clicked, this, &AssetNuovaComp::cmdLegenda_Click);
  forms::collega(rientra, &QPushButton::clicked, this, &AssetNuovaComp::SSC_Rientra_Click);
  forms::collega(assetClass, &QPushButton::clicked, this, &AssetNuovaComp::SSC_AssetClass_Click);
  forms::collega(varianza, &QPushButton::clicked, this, &AssetNuovaComp::SSC_AnalisiVarianza_Click);
  forms::collega(volatilita, &QPushButton::clicked, this, &AssetNuovaComp::SSC_Volatilita_Click);
  forms::collega(gridprodo_, &grid::FlexGrid::DblClick, this, &AssetNuovaComp::gridprodo_DblClick);
  forms::onShown(this, [this] { forms::protetto([this] { Form_Activate(); }); });

  // Load
  resize(1200, 700);
  // Resizer stays null when schermoPiccolo is not 0, so code that uses it later has to test it
  // first.
  if (shell::state().schermoPiccolo == 0) {
    Resizer = std::make_unique<shell::ClsResize>();
    Resizer->setSourceForm(this);
    Resizer->SizeFormToScreen(80, true);
  }
  // The legend starts hidden to agree with the "Mostra Legenda" caption the button was created
  // with.
  fraLegenda_->hide();
}

// Defined here because the header only forward-declares ClsResize, and destroying the unique_ptr
// needs the complete type.
AssetNuovaComp::~AssetNuovaComp() = default;

QDate AssetNuovaComp::data() const { return text::parseDate(datarif_->text()); }

void AssetNuovaComp::Form_Activate() {
  setWindowTitle(forms::caption(forms::kNoveSpazi, "Nuova composizione del Portafoglio selezionato"));
  // Empty or non-numeric text converts to 0 and is treated like no portfolio.
  const qint64 cod = codporta_->text().toLongLong();
  if (cod != 0) scriviProfiloStato(etichette_, cod);
}

// Rewrites the grid in the order of comp_.righe, so a sort made by the user is lost. Grid row 0 is
// the heading, hence element 0 goes to row 1 and element 4 to row 5.
void AssetNuovaComp::mostra() {
  std::vector<std::array<QString, kColonneNuovaComp>> celle;
  std::vector<std::array<returns::Colore, kColonneNuovaComp>> colori;
  for (const RigaNuovaComp& r : comp_.righe) {
    celle.push_back(r.celle);
    colori.push_back(r.colori);
  }
  gridprodo_->setRedraw(false);
  scriviRighe(gridprodo_, celle, colori);
  // The marks are painted after scriviRighe so that they override the colours of single cells.
  // Column 0 is left out and keeps its own colour.
  for (size_t i = 0; i < comp_.righe.size(); ++i) {
    const Marca m = comp_.righe[i].marca;
    if (m == Marca::Nessuna) continue;
    for (int c = 1; c < kColonneNuovaComp; ++c) gridprodo_->setCellForeColor(static_cast<int>(i) + 1, c, coloreMarca(m));
  }
  gridprodo_->setRedraw(true);
  lblCont_->setText(comp_.lblCont);
}

// Drops the old composition and empties the grid first, so that stale rows are not on display
// during the calculation. It returns nothing: a caller that needs to know about a failure has to
// look at composizione().errore.
void AssetNuovaComp::avviaVerificaComposizione() {
  comp_ = NuovaComposizione();
  svuota(gridprodo_);
  forms::Avanzamento avanzamento({fraAttendi_});
  const qint64 cod = codporta_->text().toLongLong();
  // The progress callback must read its argument c: comp_ is assigned only when the whole call has
  // returned and is still empty until then.
  comp_ = composizionePrimaDellaProposta(cod, data(), [this](const returns::Composizione& c) {
    forms::paintAtPace(lblCont_, [&] { lblCont_->setText(c.lbprod); });
  });
  mostra();
  // The progress is ended before the message boxes, which wait for the user. The error and the
  // warning on pending movements are independent, so both can appear.
  avanzamento.fine();
  if (!comp_.errore.isEmpty()) ui::msgBox(comp_.errore, ui::vbCritical);
  if (engine::esistonoMovimentiSospesi(cod, datarif_->text())) ui::msgBox(QString::fromUtf8(kSospesi) + "\r\n" + kDoveSospesi, ui::vbCritical);
}

bool AssetNuovaComp::applicaProposta(const std::vector<ElementoProposta>& elementi) {
  // The namespace is spelled out because the plain name would find this member and hide the
  // function that works on comp_. The same holds for the two calcola methods.
  const EsitoApplicazione esito = allocation::applicaProposta(comp_, elementi, data());
  if (esito.rifiutata) {
    ui::msgBox(esito.messaggio, ui::vbExclamation);
    forms::unload("AssetNuovaComp");
    return false;
  }
  mostra();
  return true;
}

// Updates comp_ only; the grid and the count line keep their former text until mostra() runs, as
// calcolaPesi does.
void AssetNuovaComp::calcolaValoreTotale() { allocation::calcolaValoreTotale(comp_); }

void AssetNuovaComp::calcolaPesi() {
  allocation::calcolaPesi(comp_);
  mostra();
  lblCont_->repaint();
}

// isHidden() reads the legend's own flag, while isVisible() would also be false whenever the
// window itself is not shown.
void AssetNuovaComp::cmdLegenda_Click() {
  const bool mostra = fraLegenda_->isHidden();
  fraLegenda_->setVisible(mostra);
  cmdLegenda_->setText(mostra ? "Nascondi Legenda" : "Mostra Legenda");
}

void AssetNuovaComp::SSC_Rientra_Click() { forms::unload("AssetNuovaComp"); }

// Only a double click on the heading row sorts. The sort moves grid rows and not comp_.righe, so
// afterwards grid row r need not match element r - 1.
void AssetNuovaComp::gridprodo_DblClick() {
  if (gridprodo_->MouseRow() != 0) return;
  ordina(gridprodo_, gridprodo_->MouseCol(), tag_);
}

void AssetNuovaComp::SSC_AssetClass_Click() {
  // The classes of the rows not sold out, in the order first met, as the chart window reads them
  // (code in 29, value in 8, description in 30 of a composition row).
  std::vector<QStringList> righe;
  for (const RigaNuovaComp& r : comp_.righe) {
    // Products sold out and rows without a product code do not count towards the classes.
    if (r.marca == Marca::Venduto || r.celle[1].isEmpty()) continue;
    QStringList riga;
    // The row is padded with empty cells so that positions 8, 29 and 30 exist;
    // kColonneComposizione must therefore stay above 30. The class code moves from column 32 to 29
    // and its description from 33 to 30.
    for (int c = 0; c < returns::kColonneComposizione; ++c) riga << QString();
    riga[8] = r.celle[8];
    riga[29] = r.celle[32];
    riga[30] = r.celle[33];
    righe.push_back(riga);
  }
  returns::tabellaAssetClass(righe);
  shell::state().formChiamante = "PROPOSTAASSET";
  QWidget* g = forms::load("GraficoTipoUtente");
  if (!g) return;
  forms::setControlText(g, "txtNome", "Nuova composizione per il Portafoglio: " + lbPortafoglio_->text());
  forms::setControlText(g, "txtData", datarif_->text());
  forms::show("GraficoTipoUtente");
}

void AssetNuovaComp::SSC_AnalisiVarianza_Click() {
  if (comp_.righe.empty()) return;  // nothing to analyse
  // Reads the grid and not comp_, so the row number in the message is the one the user sees even
  // after a sort. The first row with an empty units cell stops the analysis; a cell showing 0
  // passes this test.
  for (int r = 1; r < gridprodo_->Rows(); ++r) {
    if (!gridprodo_->TextMatrix(r, 7).isEmpty()) continue;
    ui::msgBox(QString::fromUtf8("Impossibile calcolare varianza perché il prodotto \"") + gridprodo_->TextMatrix(r, 3) +
               "\" in riga " + QString::number(r) + " non ha quote valide");
    return;
  }
  passaAVarianza(gridprodo_, 31, lbPortafoglio_->text(), codporta_->text(), datarif_->text());
}

// The proposal's elements play no part in this figure, since comp_ is not passed. The call returns
// just success or failure; dates, return and volatility are left in the engine state and read from
// there only on success.
void AssetNuovaComp::SSC_Volatilita_Click() {
  forms::Avanzamento avanzamento({fraAttendi_});
  const bool ok = engine::volatilitaComposizioneCostante(codporta_->text().toLongLong(), datarif_->text(),
                                                         shell::state().ultDataAggProdotti, 0);
  avanzamento.fine();
  const engine::EngineState& s = engine::state();
  if (ok)
    etichette_.info->setText("A composizione costante dal " + s.dataInizioComposizione + " al " + s.dataFineComposizione +
                     " -- REG: " + text::formatMoney(s.variazAnnuaComposizione) + QString::fromUtf8("  Volatilità ") +
                     text::formatMoney(s.volatilitaComposizione));
  else
    etichette_.info->setText("Impossibile eseguire Analisi portafoglio a quote costanti");
}

}  // namespace allocation
