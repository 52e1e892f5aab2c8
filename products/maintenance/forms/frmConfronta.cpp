/*
 * Runs confrontaCatalogo over the catalogue and lists the differences it returns. During the run
 * only the counter moves; the grid is filled once, after the comparison has ended. Window events
 * are handled from inside the progress callback, without user input, so the dialog repaints while
 * its buttons cannot start a second run or close it.
 */
#include "products/maintenance/forms/frmConfronta.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Ui.h"
#include "platform/db/Db.h"
#include "products/maintenance/Comune.h"
#include "products/maintenance/Confronto.h"
#include "shell/ClsResize.h"
#include "shell/State.h"

namespace products {

frmConfronta::frmConfronta(QWidget* parent) : QDialog(parent) {
  setObjectName("frmConfronta");
  setWindowTitle("Confronta");
  auto* colonna = new QVBoxLayout(this);
  colonna->addWidget(forms::make<QLabel>(this, "Label1", "Percorso database da controllare"));
  lblPercorsoDatabase_ = forms::make<QLabel>(this, "lblPercorsoDatabase");
  lblPercorsoDatabase_->setFrameShape(QFrame::Panel);
  lblPercorsoDatabase_->setFrameShadow(QFrame::Sunken);
  colonna->addWidget(lblPercorsoDatabase_);
  auto* frame = forms::make<QGroupBox>(this, "Frame1");
  auto* dentro = new QVBoxLayout(frame);
  flxGrid_ = forms::make<grid::FlexGrid>(frame, "flxGrid");
  dentro->addWidget(flxGrid_, 1);
  lblCont_ = forms::makeProgressLabel(frame, "lblCont", "Confrontati 000000/000000");
  dentro->addWidget(lblCont_->parentWidget());
  colonna->addWidget(frame, 1);
  auto* piede = new QHBoxLayout;
  piede->addStretch(1);
  auto* avvia = forms::make<QPushButton>(this, "SSC_Avvia", "Avvia");
  avvia->setAutoDefault(false);
  connect(avvia, &QPushButton::clicked, this, &frmConfronta::SSC_Avvia_Click);
  piede->addWidget(avvia);
  auto* rientra = forms::make<QPushButton>(this, "SSC_Rientra", "Rientra");
  rientra->setAutoDefault(false);
  connect(rientra, &QPushButton::clicked, this, &frmConfronta::SSC_Rientra_Click);
  piede->addWidget(rientra);
  colonna->addLayout(piede);

  resize(1000, 600);
  // The resizer exists only when schermoPiccolo is 0; otherwise Resizer stays null and the dialog
  // keeps its 1000 by 600 size. As a member it lasts as long as the dialog it works on.
  if (shell::state().schermoPiccolo == 0) {
    Resizer = std::make_unique<shell::ClsResize>();
    Resizer->setSourceForm(this);
    Resizer->SizeFormToScreen(80, true);
  }
  impostaGrid();
  svuota();
  lblPercorsoDatabase_->setText(shell::state().percorsoDbBrixo);
  // Form_Activate replaces the short title given above once the dialog is shown.
  forms::onShown(this, [this] { Form_Activate(); });
}

frmConfronta::~frmConfronta() = default;

void frmConfronta::impostaGrid() {
  // The order of these columns must match the rows built in SSC_Avvia_Click.
  const char* titoli[] = {"Nr.", "Item0", "cod. in Prodotti", "cod. in dbBrixo", "Tipo", "Descrizione"};
  const int larghezze[] = {500, 1200, 1250, 1250, 3500, 4000};
  flxGrid_->setFixedCols(0);
  flxGrid_->setCols(6);
  for (int c = 0; c < 6; ++c) {
    flxGrid_->setTextMatrix(0, c, titoli[c]);
    flxGrid_->setColWidth(c, larghezze[c]);
  }
}

// Leaves one blank row under the heading in place of the data rows.
void frmConfronta::svuota() { flxGrid_->fill(std::vector<QStringList>{QStringList()}); }

void frmConfronta::Form_Activate() {
  setWindowTitle(forms::caption(forms::kNoveSpazi, "Verifica allineamento Prodotti"));
}

void frmConfronta::SSC_Avvia_Click() {
  // Old results go first, so a run that fails does not leave the previous differences looking
  // current.
  svuota();
  EsitoConfronto e;
  std::optional<std::pair<int, int>> contati;  // the last figures, shown whatever the pace showed
  const auto contatore = [this](int i, int n) {
    lblCont_->setText("Confrontati " + QString::number(i) + "/" + QString::number(n));
  };
  try {
    e = confrontaCatalogo([&](int i, int n) {
      // Recorded at each call, while the label is written only when the pace allows. If the label
      // last showed 1200/1250 and the run ended at 1250/1250, the line after the try brings it up
      // to date.
      contati = {i, n};
      db::progressAtPace([&] { contatore(i, n); }, QEventLoop::ExcludeUserInputEvents);
    });
  } catch (const db::Error& err) {
    // After an error the label shows how far the comparison got; with no progress reported at all
    // it is left alone.
    if (contati) contatore(contati->first, contati->second);
    manutenzione::mostraErrore(err);
    return;
  }
  if (contati) contatore(contati->first, contati->second);
  if (e.copie == 0) ui::msgBox("Non esistono record in Prodotti di DBBrixo");
  if (!e.discordanze.empty()) {
    std::vector<QStringList> righe;
    righe.reserve(e.discordanze.size());
    // Incremented before use, so the numbering starts at 1.
    int n = 0;
    for (const Discordanza& d : e.discordanze)
      righe.push_back({QString::number(++n), d.item0, QString::number(d.inProdotti), QString::number(d.inBrixo), d.tipo,
                       d.descr});
    flxGrid_->fill(std::move(righe));
  }
  // Also reached when there are no differences: the count is then 0 and the grid keeps its blank
  // row.
  ui::msgBox("Trovate " + QString::number(e.discordanze.size()) + " discordanze", ui::vbInformation);
}

void frmConfronta::SSC_Rientra_Click() { forms::unload("frmConfronta"); }

}  // namespace products
