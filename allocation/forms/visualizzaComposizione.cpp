#include "allocation/forms/visualizzaComposizione.h"

#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "allocation/State.h"
#include "allocation/forms/Comune.h"
#include "engine/Movimenti.h"
#include "engine/State.h"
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

const std::vector<std::pair<QString, int>> kIntestazioni = {
    {"Nr.", 400}, {"Codice", 1}, {"Gestore", 2400}, {"Denominazione prodotto", 3500}, {"Cod. ISIN", 1300},
    {"Valu.", 500}, {"Data Valore", 1300}, {"Quote", 1500}, {"Valore", 1200}, {"Rend.", 640}, {"", 1}, {"", 1},
    {"", 1}, {"", 1}, {"dal", 800}, {"", 1}, {"Peso", 650}, {"Var. %", 640}, {"CTV Invest.", 1200}, {"", 1},
    {"Variazione", 1500}, {"campovuoto", 1}, {"campovuoto", 1}, {"codTipologia", 1}, {"Tipologia", 2500},
    {"codCategoria", 1}, {"Categoria", 2500}, {"disponibile", 1}, {"valoreUnit", 1}};


}  // namespace

visualizzaComposizione::visualizzaComposizione() : QWidget(nullptr, Qt::Window) {
  setObjectName("visualizzaComposizione");
  auto* layout = new QVBoxLayout(this);
  auto* Frame2 = forms::make<QWidget>(this, "Frame2");
  auto* f2 = new QVBoxLayout(Frame2);
  auto* riga1 = new QHBoxLayout;
  riga1->addWidget(forms::make<QLabel>(Frame2, "SSPanel20", "Portafoglio"));
  txtPortafoglio_ = forms::make<QLineEdit>(Frame2, "txtPortafoglio");
  txtPortafoglio_->setReadOnly(true);
  txtPortafoglio_->setMinimumWidth(300);
  riga1->addWidget(txtPortafoglio_);
  auto bottone = [&](const char* nome, const char* testo, const char* tip) {
    auto* b = forms::make<QPushButton>(Frame2, nome, QString::fromUtf8(testo));
    b->setToolTip(QString::fromUtf8(tip));
    riga1->addWidget(b);
    return b;
  };
  auto* Command5 = bottone("Command5", "R", "Ricerca");
  auto* cmdPulisci = bottone("cmdPulisci", "P", "Pulisci il criterio di ricerca");
  codporta_ = forms::make<QLineEdit>(Frame2, "codporta", "0");
  codprod_ = forms::make<QLineEdit>(Frame2, "codprod", "0");
  codporta_->hide();
  codprod_->hide();
  riga1->addWidget(forms::make<QLabel>(Frame2, "Label14", "Composizione al"));
  dtpDataRif_ = forms::makeDateBox(Frame2, "dtpDataRif");
  dtpDataRif_->setDate(shell::oggi());
  riga1->addWidget(dtpDataRif_);
  auto* componi = bottone("SSCommand1", "Componi", "Componi i prodotti");
  auto* nascondi = bottone("SSC_Nascondi", "Nascondi", "Nascondi la finestra corrente");
  SSC_AnalisiVarianza_ = bottone("SSC_AnalisiVarianza", "An. Volatilità", "Analisi della Volatilità del Portafoglio");
  riga1->addStretch();
  f2->addLayout(riga1);
  etichette_ = rigaEtichette(Frame2, f2, "lblInfo");

  auto* Frame3 = forms::make<QWidget>(this, "Frame3");
  auto* f3 = new QVBoxLayout(Frame3);
  gridprodo_ = grigliaProdotti(Frame3, kIntestazioni);
  f3->addWidget(gridprodo_, 1);
  auto* piede = new QHBoxLayout;
  lblCont_ = forms::makeProgressLabel(Frame3, "lblCont", "Prodotti 000 per € 000.000,00");
  prodsel_ = forms::make<QLabel>(Frame3, "prodsel");
  forms::setTextColour(prodsel_, kRosso);
  piede->addWidget(lblCont_->parentWidget());
  piede->addWidget(prodsel_, 1);
  f3->addLayout(piede);
  fraAttendi_ = forms::makeWaitBand(Frame3);
  layout->addWidget(Frame2);
  layout->addWidget(Frame3, 1);

  forms::collega(Command5, &QPushButton::clicked, this, &visualizzaComposizione::Command5_Click);
  forms::collega(cmdPulisci, &QPushButton::clicked, this, &visualizzaComposizione::cmdPulisci_Click);
  forms::collega(componi, &QPushButton::clicked, this, &visualizzaComposizione::SSCommand1_Click);
  forms::collega(nascondi, &QPushButton::clicked, this, &visualizzaComposizione::SSC_Nascondi_Click);
  forms::collega(SSC_AnalisiVarianza_, &QPushButton::clicked, this, &visualizzaComposizione::SSC_AnalisiVarianza_Click);
  forms::collega(gridprodo_, &grid::FlexGrid::Click, this, &visualizzaComposizione::gridprodo_Click);
  forms::collega(gridprodo_, &grid::FlexGrid::DblClick, this, &visualizzaComposizione::gridprodo_DblClick);
  forms::onShown(this, [this] { forms::protetto([this] { Form_Activate(); }); });
  forms::onActivated(this, [this] { forms::protetto([this] { Form_Activate(); }); });

  // Load
  resize(1200, 650);
  SSC_AnalisiVarianza_->setEnabled(false);
}

void visualizzaComposizione::Form_Activate() {
  setWindowTitle(forms::caption(forms::kNoveSpazi, "Composizione del Portafoglio selezionato"));
  if (codporta_->text().toLongLong() != 0) scriviProfiloStato(etichette_, codporta_->text().toLongLong());
}

void visualizzaComposizione::Command5_Click() {
  pulisciComposizione();
  shell::ShellState& s = shell::state();
  if (s.flagNavigazione == 0) {
    QWidget* picker = forms::load("Listban");
    forms::setControlText(picker, "Bancapar", txtPortafoglio_->text());
    if (picker) forms::showModal("Listban");
    codporta_->setText(s.codPortScelto.isEmpty() ? QString("0") : s.codPortScelto);
    txtPortafoglio_->setText(s.titoloPortScelto);
  }
  if (!s.codPortScelto.isEmpty()) txtPortafoglio_->setFrame(false);
  scriviProfiloStato(etichette_, codporta_->text().toLongLong());
  s.flagNavigazione = 0;
  SSC_AnalisiVarianza_->setEnabled(false);
}

void visualizzaComposizione::cmdPulisci_Click() {
  pulisciComposizione();
  SSC_AnalisiVarianza_->setEnabled(false);
}

void visualizzaComposizione::pulisciComposizione() {
  if (shell::state().flagNavigazione == 0) codporta_->setText("0");
  codprod_->setText("0");
  pulisciGriglia();
  for (QLabel* l : {etichette_.info, etichette_.stato, etichette_.tipoGestione, lblCont_}) l->clear();
  txtPortafoglio_->clear();
  txtPortafoglio_->setFrame(true);
}

void visualizzaComposizione::pulisciGriglia() {
  svuota(gridprodo_);
  prodsel_->clear();
}

void visualizzaComposizione::SSCommand1_Click() {
  pulisciGriglia();
  gridprodo_->setRedraw(false);
  // A work that lasts clears the last work's summary line as its wait band shows; a short one
  // writes the new line over it at its end.
  forms::Avanzamento avanzamento({fraAttendi_}, [this] { lblCont_->clear(); });
  const qint64 cod = codporta_->text().toLongLong();
  const ComposizioneAllaData c = composizioneAllaData(cod, dtpDataRif_->date(), [this](const returns::Composizione& p) {
    forms::paintAtPace(lblCont_, [&] { lblCont_->setText(p.lbprod); });
  });
  std::vector<std::array<QString, kColonneAllaData>> celle;
  std::vector<std::array<returns::Colore, kColonneAllaData>> colori;
  for (const RigaAllaData& r : c.righe) {
    celle.push_back(r.celle);
    colori.push_back(r.colori);
  }
  scriviRighe(gridprodo_, celle, colori);
  for (size_t i = 0; i < c.righe.size(); ++i) {
    if (!c.righe[i].sospesa) continue;
    gridprodo_->setCellForeColor(static_cast<int>(i) + 1, 3, palette().color(QPalette::ButtonText));
    gridprodo_->setCellBackColor(static_cast<int>(i) + 1, 3, kRosso);
  }
  if (c.sospesi) prodsel_->setText(QString::fromUtf8(kSospesi));
  gridprodo_->setRedraw(true);
  avanzamento.fine();
  lblCont_->setText(c.lblCont);
  if (!c.movimenti) {
    ui::msgBox("Non ci sono prodotti finanziari con le condizioni richieste!", ui::vbExclamation);
  } else {
    etichette_.info->setText(QString::fromUtf8("Tutti i prodotti presenti hanno volatilità sconosciuta"));
    if (!c.errore.isEmpty()) ui::msgBox(c.errore, ui::vbCritical);
    if (engine::esistonoMovimentiSospesi(cod, text::toDisplay(dtpDataRif_->date())))
      ui::msgBox(QString::fromUtf8(kSospesi) + "\r\n" + kDoveSospesi, ui::vbCritical);
  }
  SSC_AnalisiVarianza_->setEnabled(true);
}

void visualizzaComposizione::SSC_Nascondi_Click() { showMinimized(); }

void visualizzaComposizione::gridprodo_Click() {
  // Only the proposal view that opened the window takes the product: with it closed the click
  // does nothing.
  QWidget* proposta = forms::loaded("AssetAllocation");
  const int r = gridprodo_->MouseRow();
  if (!proposta || r < 1 || r >= gridprodo_->Rows() || !text::isNumeric(gridprodo_->TextMatrix(r, 0))) return;
  gridprodo_->setRow(r);
  const QString key = gridprodo_->TextMatrix(r, 1);
  forms::setControlText(proposta, "txtCodProd", key);
  engine::state().codProdCorrente = key.toLongLong();
  forms::setControlText(proposta, "txtFondo", gridprodo_->TextMatrix(r, 3));
  if (codporta_->text().toLongLong() == forms::controlText(proposta, "codporta").toLongLong()) {
    forms::setControlText(proposta, "txtQuote", gridprodo_->TextMatrix(r, 7));
    forms::setControlText(proposta, "txtImporto", gridprodo_->TextMatrix(r, 8));
  }
  state().notaElemento.clear();
  forms::removeBorder(proposta, "txtFondo");
  showMinimized();
}

void visualizzaComposizione::gridprodo_DblClick() {
  if (gridprodo_->MouseRow() != 0) return;
  ordina(gridprodo_, gridprodo_->MouseCol(), tag_);
}

void visualizzaComposizione::SSC_AnalisiVarianza_Click() {
  // An empty composition has nothing to analyse.
  if (gridprodo_->TextMatrix(1, 1).isEmpty()) return;
  passaAVarianza(gridprodo_, 28, txtPortafoglio_->text(), codporta_->text(), text::toDisplay(dtpDataRif_->date()));
}

}  // namespace allocation
