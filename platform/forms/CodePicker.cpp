/*
 * Shows a list of codes with their descriptions and hands the chosen code to a callback. riempi
 * puts each code in column 0 and its description in column 1. A click on a described row copies
 * the code to scelta_ and the description to the attuale_ label. SSC_OK_Click takes that label's
 * text as the proof that a choice was made, then passes on scelta_ as a number.
 */
#include "platform/forms/CodePicker.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Ui.h"

namespace forms {

CodePicker::CodePicker(Impostazione impostazione, QWidget* parent)
    : QDialog(parent), impostazione_(std::move(impostazione)) {
  setObjectName(impostazione_.nome);
  setWindowTitle(impostazione_.cornice);
  auto* colonna = new QVBoxLayout(this);
  auto* Frame1 = make<QGroupBox>(this, "Frame1", impostazione_.cornice);
  colonna->addWidget(Frame1);
  auto* interno = new QVBoxLayout(Frame1);

  Grid1_ = make<grid::FlexGrid>(Frame1, "Grid1");
  Grid1_->setFixedRows(0);
  Grid1_->setCols(2);
  Grid1_->setRows(1);
  // Next to no width hides the codes, yet Grid1_Click can still read them with TextMatrix(r, 0).
  Grid1_->setColWidth(0, 1);
  Grid1_->setColWidth(1, 2800);
  Grid1_->setColAlignment(1, Qt::AlignLeft);
  Grid1_->horizontalHeader()->setStretchLastSection(true);
  Grid1_->setMinimumHeight(160);
  interno->addWidget(Grid1_);

  auto* scelte = new QFormLayout;
  old_ = make<QLabel>(Frame1, "old");
  attuale_ = make<QLabel>(Frame1, impostazione_.attuale);
  for (QLabel* l : {old_, attuale_}) l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  scelte->addRow(make<QLabel>(Frame1, "Label1", "Precedente"), old_);
  scelte->addRow(make<QLabel>(Frame1, "Label2", "Attuale"), attuale_);
  interno->addLayout(scelte);

  auto* bottoni = new QHBoxLayout;
  auto* ok = make<QPushButton>(this, "SSC_OK", "O K");
  auto* annulla = make<QPushButton>(this, "SSC_Annulla", "Annulla");
  for (QPushButton* b : {ok, annulla}) {
    // In a QDialog, push buttons are auto-default: without this, Enter could press one of them.
    b->setAutoDefault(false);
    bottoni->addWidget(b);
  }
  colonna->addLayout(bottoni);

  connect(Grid1_, &grid::FlexGrid::Click, this, &CodePicker::Grid1_Click);
  connect(ok, &QPushButton::clicked, this, &CodePicker::SSC_OK_Click);
  connect(annulla, &QPushButton::clicked, this, &CodePicker::SSC_Annulla_Click);
  exitThrough(this, [this] { SSC_Annulla_Click(); });
}

void CodePicker::riempi(const std::vector<Riga>& righe) {
  std::vector<QStringList> celle;
  celle.reserve(righe.size());
  for (const Riga& r : righe) celle.push_back({r.codice, r.descrizione});
  Grid1_->fill(celle);
  // The single blank row gives setRow(0) a row to stand on; its empty description makes
  // Grid1_Click refuse it.
  if (celle.empty()) Grid1_->setRows(1);
  Grid1_->setRow(0);
}

void CodePicker::Grid1_Click() {
  const int r = Grid1_->Row();
  const QString descrizione = Grid1_->TextMatrix(r, 1);
  // Tested before anything is stored, so a refused click leaves an earlier choice standing.
  if (descrizione.isEmpty()) {
    ui::msgBox("Selezione non valida ");
    return;
  }
  scelta_ = Grid1_->TextMatrix(r, 0);
  attuale_->setText(descrizione);
}

void CodePicker::SSC_OK_Click() {
  if (attuale_->text().isEmpty()) {
    ui::msgBox(impostazione_.senzaScelta);
    return;
  }
  // The callback is optional and runs before the window closes; the text "12" arrives as the
  // number 12.
  if (impostazione_.consegna) impostazione_.consegna(static_cast<qint16>(scelta_.toInt()));
  close();
}

void CodePicker::SSC_Annulla_Click() { close(); }

}  // namespace forms
