/*
 * Shows the keys left in engine::state().elencoCondiviso as a grid and, on request, passes the
 * keys in that grid to marcaProdotti. The constructor does all the loading, so the shared list and
 * the fMarca offer must both be ready before the dialog is made. From then on the grid is the only
 * holder of the keys: the marking reads them back from its second column, not from the shared
 * list.
 */
#include "products/maintenance/forms/elencoProdRFNulli.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Ui.h"
#include "products/maintenance/DatiRF.h"
#include "shell/Finestre.h"
#include "shell/Lookups.h"

namespace products {
namespace {

// One value for the whole process, created at first use and false until set. Being outside the
// class instances, it can be written before a dialog exists.
bool& marcaOfferta() {
  static bool offerta = false;
  return offerta;
}

}  // namespace

bool elencoProdRFNulli::fMarca() { return marcaOfferta(); }
void elencoProdRFNulli::setFMarca(bool v) { marcaOfferta() = v; }

elencoProdRFNulli::elencoProdRFNulli(QWidget* parent) : QDialog(parent) {
  setObjectName("elencoProdRFNulli");
  setWindowTitle(forms::caption(forms::kNoveSpazi, "Prodotti a reddito fisso con anagrafica incompleta"));
  auto* colonna = new QVBoxLayout(this);
  gridRF_ = forms::make<grid::FlexGrid>(this, "gridRF");
  colonna->addWidget(gridRF_, 1);
  lbCont_ = forms::make<QLabel>(this, "lbCont");
  colonna->addWidget(lbCont_);
  auto* piede = new QHBoxLayout;
  salvata_ = forms::make<QLabel>(this, "salvata", "Avvisare l'assistenza tecnica!");
  salvata_->setStyleSheet("color: red; font-weight: bold;");
  piede->addWidget(salvata_);
  piede->addStretch(1);
  SSC_Marca_ = forms::make<QPushButton>(this, "SSC_Marca", "Marca");
  SSC_Marca_->setAutoDefault(false);
  SSC_Marca_->setVisible(false);
  connect(SSC_Marca_, &QPushButton::clicked, this, [this] { shell::eseguiProtetto([this] { SSC_Marca_Click(); }); });
  piede->addWidget(SSC_Marca_);
  auto* cmannu = forms::make<QPushButton>(this, "cmannu", "Rientra");
  cmannu->setToolTip("Rientra senza scegliere");
  cmannu->setAutoDefault(false);
  connect(cmannu, &QPushButton::clicked, this, &elencoProdRFNulli::cmannu_Click);
  piede->addWidget(cmannu);
  colonna->addLayout(piede);
  Timer1_ = forms::make<QTimer>(this, "Timer1");
  Timer1_->setInterval(1000);
  connect(Timer1_, &QTimer::timeout, this, &elencoProdRFNulli::Timer1_Timer);
  resize(700, 420);

  // The load: the heading, one empty row, then a row per key of the list.
  gridiv();
  gridRF_->fill(std::vector<QStringList>{QStringList()});
  lbCont_->clear();
  SSC_Marca_->setVisible(fMarca());
  const auto& s = engine::state();
  // The loop below stops at the counter or at the size of the vector, whichever is smaller: a
  // counter of 5 over 3 entries gives 3 rows.
  std::vector<QStringList> righe;
  for (int i = 0; i < s.numElencoCondiviso && i < static_cast<int>(s.elencoCondiviso.size()); ++i) {
    const qint64 key = s.elencoCondiviso[static_cast<size_t>(i)][0].toLongLong();
    righe.push_back({QString::number(i + 1), QString::number(key), shell::isinProdotto(key), shell::descrProdotto(key)});
  }
  if (!righe.empty()) {
    // Counted before the move on the next line, after which the size of righe can no longer be
    // relied on.
    const int n = static_cast<int>(righe.size());
    gridRF_->fill(std::move(righe));
    lbCont_->setText("Nei portafogli sono presenti " + QString::number(n) +
                     " prodotti a reddito fisso con anagrafica incompleta");
  }
  Timer1_->start();
}

elencoProdRFNulli::~elencoProdRFNulli() = default;

void elencoProdRFNulli::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The counter is tested, not the grid, which has a blank row even with no keys. The zero timer
  // puts the closing off until the show event has finished and events are being handled again.
  if (engine::state().numElencoCondiviso == 0) QTimer::singleShot(0, this, &QDialog::reject);
}

void elencoProdRFNulli::gridiv() {
  const char* titoli[] = {"Nr.", "CodProd", "ISIN", "Descrizione"};
  // The key column is 1 wide, practically out of sight, yet its cells stay readable for
  // SSC_Marca_Click. Widths and headings are parallel arrays.
  const int larghezze[] = {500, 1, 1300, 5500};
  gridRF_->setFixedCols(0);
  gridRF_->setCols(4);
  for (int c = 0; c < 4; ++c) {
    gridRF_->setTextMatrix(0, c, titoli[c]);
    gridRF_->setColWidth(c, larghezze[c]);
  }
}

void elencoProdRFNulli::Timer1_Timer() { salvata_->setVisible(!salvata_->isVisible()); }

void elencoProdRFNulli::cmannu_Click() { reject(); }

void elencoProdRFNulli::SSC_Marca_Click() {
  if (ui::msgBox("Vuoi marcare i record prodotti con anomalie presenti in griglia?", ui::vbYesNo | ui::vbDefaultButton2) !=
      ui::vbYes)
    return;
  std::vector<qint64> chiavi;
  // Row 0 is the heading, so the keys start at row 1.
  for (int r = 1; r < gridRF_->Rows(); ++r) chiavi.push_back(gridRF_->TextMatrix(r, 1).toLongLong());
  try {
    marcaProdotti(chiavi);
  } catch (const db::Error& err) {
    // The early return keeps the completion message from following an error.
    ui::msgBox("Errore in Marca: " + err.description());
    return;
  }
  ui::msgBox("operazione completata");
}

}  // namespace products
