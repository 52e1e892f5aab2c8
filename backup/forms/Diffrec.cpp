/*
 * Shows the compared counts in a grid and blinks a warning when told that they differ. The
 * constructor leaves the label hidden and the timer stopped; riempi fills the grid and may start
 * the timer, whose ticks toggle the label.
 */
#include "backup/forms/Diffrec.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "backup/forms/Avvisi.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Ui.h"

namespace backup {

Diffrec::Diffrec(QWidget* parent) : QDialog(parent) {
  setObjectName("Diffrec");
  setWindowTitle("BrixoWin -- Numero record prima e dopo il salvataggio");
  auto* layout = new QVBoxLayout(this);
  gridDiff_ = forms::make<grid::FlexGrid>(this, "gridDiff");
  gridDiff_->setHeadings({{"Nr.", 500}, {"In Uso", 1000}, {"Salvato", 1000}, {"Diff.", 1000}});
  layout->addWidget(gridDiff_, 1);
  manca_ = creaAvvisoDifferenza(this);
  layout->addWidget(manca_);
  auto* bottoni = new QHBoxLayout;
  auto* esci = forms::make<QPushButton>(this, "Command1", "Esci");
  bottoni->addStretch();
  bottoni->addWidget(esci);
  layout->addLayout(bottoni);
  Timer1_ = creaTimer1(this, [this] { Timer1_Timer(); });
  connect(esci, &QPushButton::clicked, this, &Diffrec::Command1_Click);
  resize(420, 780);
}

void Diffrec::riempi(const QVariantList& righe, bool differenze) {
  std::vector<QStringList> testi;
  for (const QVariant& r : righe) testi.push_back(r.toStringList());
  gridDiff_->fill(testi);
  // Column 0, "Nr.", keeps its own alignment; the counts are lined up on their last digits.
  for (int c = 1; c < gridDiff_->Cols(); ++c) gridDiff_->setColAlignment(c, Qt::AlignRight);
  if (differenze) Timer1_->start();
}

void Diffrec::Command1_Click() {
  // Leaving by "Esci" also switches off an hourglass that is still on.
  ui::setHourglass(false);
  close();
}

// Each tick flips the label, so a full blink takes two seconds.
void Diffrec::Timer1_Timer() { manca_->setVisible(!manca_->isVisible()); }

}  // namespace backup
