/*
 * Builds the window, fills the date list at opening and lists the changed products on demand.
 * "Avvia" empties the grid and has `elencaProdottiVariati` read the whole list before any row is
 * written. The date travels as item data of the combo box, not as its displayed text.
 */
#include "products/values/forms/ProdottiVariati.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "products/values/Variati.h"
#include "shell/ClsResize.h"
#include "shell/Finestre.h"
#include "shell/State.h"

namespace products {
namespace {

const QColor kRossoScuro(64, 0, 0);

}  // namespace

ProdottiVariati::ProdottiVariati(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("ProdottiVariati");
  auto* colonna = new QVBoxLayout(this);
  auto* testa = new QHBoxLayout;
  testa->addWidget(forms::make<QLabel>(this, "Label1", "Prodotti variati con l'aggiornamento del: "));
  cbDataVariazione_ = forms::make<QComboBox>(this, "cbDataVariazione");
  cbDataVariazione_->setMinimumWidth(120);
  forms::chooseOnly(cbDataVariazione_);
  testa->addWidget(cbDataVariazione_);
  auto* avvia = forms::make<QPushButton>(this, "SSC_Avvia", "Avvia");
  avvia->setToolTip("Ricerca secondo i parametri inseriti");
  avvia->setAutoDefault(false);
  connect(avvia, &QPushButton::clicked, this, &ProdottiVariati::SSC_Avvia_Click);
  testa->addWidget(avvia);
  testa->addStretch(1);
  colonna->addLayout(testa);
  gridFondiVariati_ = forms::make<grid::FlexGrid>(this, "gridFondiVariati");
  colonna->addWidget(gridFondiVariati_, 1);
  auto* piede = new QHBoxLayout;
  lblCont_ = forms::makeProgressLabel(this, "lblCont", "Prodotti variati: 000000");
  piede->addWidget(lblCont_->parentWidget(), 1);
  auto* rientra = forms::make<QPushButton>(this, "SSCommand1", "Rientra");
  rientra->setToolTip("Rientra in Tabelle Generali");
  rientra->setAutoDefault(false);
  // Queued: it closes the window that holds the button.
  connect(rientra, &QPushButton::clicked, this, &ProdottiVariati::SSCommand1_Click, Qt::QueuedConnection);
  piede->addWidget(rientra);
  colonna->addLayout(piede);
  resize(1200, 640);
  // When this branch is not taken, `Resizer` stays null and the window keeps the size just set.
  if (shell::state().schermoPiccolo == 0) {
    Resizer = std::make_unique<shell::ClsResize>();
    Resizer->setSourceForm(this);
    Resizer->SizeFormToScreen(100, true);
  }
  svuotaGrigliaVariati();
  intestaGrigliaVariati();
  shell::eseguiProtetto([this] { caricaDateVariazione(); });
  lblCont_->clear();
  forms::onActivated(this, [this] { Form_Activate(); });
}

// Defined here because the header only declares `ClsResize`, and unique_ptr needs the complete
// type to delete it.
ProdottiVariati::~ProdottiVariati() = default;

void ProdottiVariati::Form_Activate() {
  setWindowTitle(forms::caption(" -- ", "ELENCO PRODOTTI VARIATI"));
}

void ProdottiVariati::intestaGrigliaVariati() {
  grid::FlexGrid* g = gridFondiVariati_;
  g->setFixedCols(0);
  g->setCols(kColonneVariati);
  const char* titoli[kColonneVariati] = {"Nr.",      "    ",         "key",          "Isin",
                                         "Denominazione", "Val.",     "codGestore",   "Gestore",
                                         "codCategoria",  "Categoria", "codTipologia", "Tipologia"};
  // Width 1 leaves the key and code columns in the grid but practically unseen. The order matches
  // the cells that `rigaPrecedente` and `rigaVariazioni` return.
  const int larghezze[kColonneVariati] = {500, 1000, 1, 1350, 4000, 550, 1, 3000, 1, 3000, 1, 3000};
  for (int c = 0; c < kColonneVariati; ++c) {
    g->setTextMatrix(0, c, titoli[c]);
    g->setColWidth(c, larghezze[c]);
  }
}

void ProdottiVariati::svuotaGrigliaVariati() {
  grid::FlexGrid* g = gridFondiVariati_;
  g->setRows(2);
  // Row 1 survives the shrink to two rows. An empty first cell means it holds no product;
  // otherwise its text and the dark red of a "Precedente" row must go, or they would remain when
  // the next list is empty.
  if (g->TextMatrix(1, 0).isEmpty()) return;
  for (int c = 0; c < g->Cols(); ++c) g->setTextMatrix(1, c, QString());
  for (int c = 0; c < g->Cols(); ++c) g->setCellForeColor(1, c, palette().color(QPalette::Text));
}

void ProdottiVariati::caricaDateVariazione() {
  cbDataVariazione_->clear();
  for (const QDate& d : dateVariazione()) cbDataVariazione_->addItem(text::toDisplay(d), d);
  // The dates arrive newest first, so index 0 is the latest update; -1 makes "Avvia" report 0
  // products.
  cbDataVariazione_->setCurrentIndex(cbDataVariazione_->count() > 0 ? 0 : -1);
}

void ProdottiVariati::SSC_Avvia_Click() {
  svuotaGrigliaVariati();
  if (cbDataVariazione_->currentIndex() < 0) {
    lblCont_->setText("Prodotti variati: 0");  // no update stored: nothing to list
    return;
  }
  // Redraw is turned back on after the protected call rather than inside the listing, so a read
  // that fails there does not leave the grid frozen.
  gridFondiVariati_->setRedraw(false);
  shell::eseguiProtetto([this] { elencaProdottiVariati(); });
  gridFondiVariati_->setRedraw(true);
}

void ProdottiVariati::elencaProdottiVariati() {
  grid::FlexGrid* g = gridFondiVariati_;
  lblCont_->setText("Prodotti variati: 0");
  const QDate data = cbDataVariazione_->currentData().toDate();
  const std::vector<ProdottoVariato> elenco = prodottiVariati(data, [this](int p) {
    forms::paintAtPace(lblCont_, [&] { lblCont_->setText("Prodotti variati: " + QString::number(p)); });
  });
  // Sets the final total, whatever count the paced painting showed last.
  lblCont_->setText("Prodotti variati: " + QString::number(elenco.size()));
  for (size_t i = 0; i < elenco.size(); ++i) {
    const int p = static_cast<int>(i) + 1;
    // Product p takes rows 2p - 1 and 2p below the heading: the third one uses rows 5 and 6 of 7.
    g->setRows(2 * p + 1);
    const auto precedente = elenco[i].rigaPrecedente(p);
    const auto variazioni = elenco[i].rigaVariazioni();
    for (int c = 0; c < kColonneVariati; ++c) {
      g->setTextMatrix(2 * p - 1, c, precedente[c]);
      g->setCellForeColor(2 * p - 1, c, kRossoScuro);
      g->setTextMatrix(2 * p, c, variazioni[c]);
    }
  }
}

void ProdottiVariati::SSCommand1_Click() {
  // The hub is shown before this window is unloaded, so the user is not left without a window in
  // between.
  forms::show("TabelleGen");
  forms::unload("ProdottiVariati");
}

}  // namespace products
