/*
 * Fills a modal portfolio grid from an NDG and a state code that the opener writes into two text
 * boxes. When the window is shown, Form_Activate empties the grid, queries the portfolios and
 * their holder counts, and hands over the finished rows in one go. A row click goes through
 * scegliRiga, shared with Listban, before the window closes.
 */
#include "portfolios/forms/ListbanNDG.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "mandates/Incarichi.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "portfolios/Ricerche.h"
#include "portfolios/forms/Listban.h"
#include "shell/State.h"

namespace portfolios {

ListbanNDG::ListbanNDG(QWidget* parent) : QDialog(parent) {
  setObjectName("ListbanNDG");
  setWindowTitle(QString());
  auto* colonna = new QVBoxLayout(this);
  auto* cornice = forms::make<QGroupBox>(this, "Frame1", "Lista Portafogli");
  colonna->addWidget(cornice);
  auto* interno = new QVBoxLayout(cornice);
  Grid1_ = forms::make<grid::FlexGrid>(cornice, "Grid1");
  Grid1_->setMinimumSize(600, 300);
  interno->addWidget(Grid1_, 1);
  auto* caselle = new QHBoxLayout;
  txtNDG_ = forms::make<QLineEdit>(cornice, "txtNDG");
  txtStatoPort_ = forms::make<QLineEdit>(cornice, "txtStatoPort");
  txtStatoPort_->setMaximumWidth(60);
  caselle->addWidget(txtNDG_, 1);
  caselle->addWidget(txtStatoPort_);
  interno->addLayout(caselle);

  lblCont_ = piedeElenco(this, colonna, [this] { cmannu_Click(); });

  connect(Grid1_, &grid::FlexGrid::Click, this, &ListbanNDG::Grid1_Click);
  forms::onShown(this, [this] { Form_Activate(); });
  forms::exitThrough(this, [this] { cmannu_Click(); });
  gri1();
}

void ListbanNDG::gri1() {
  Grid1_->setCols(8);
  Grid1_->setRows(2);
  intestaGriglia(Grid1_);
  Grid1_->setTextMatrix(0, 7, "numNomi");
}

void ListbanNDG::Form_Activate() {
  // Emptied before the query, so a failed or fruitless search leaves one blank row and not the
  // previous list.
  Grid1_->setRows(2);
  for (int c = 0; c < Grid1_->Cols(); ++c) Grid1_->setTextMatrix(1, c, QString());
  const qint64 stato = static_cast<qint64>(text::val(txtStatoPort_->text()));
  std::vector<RigaListban> righe;
  std::vector<int> nomi;
  try {
    righe = cercaPerNDG(txtNDG_->text(), stato);
    // The counts are read inside the same try: an error on one of them shows the message and no
    // rows at all.
    for (const RigaListban& l : righe) nomi.push_back(mandates::nominativiPortafoglio(l.codPort.toLongLong()));
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  if (righe.empty()) {
    ui::msgBox("Nessun portafogli trovato!", ui::vbExclamation);
    return;
  }
  const size_t trovati = righe.size();
  std::vector<QStringList> testi;
  testi.reserve(trovati);
  for (size_t i = 0; i < trovati; ++i) {
    // celleRiga makes room for 8 cells and fills columns 0 to 6; the append adds the holder count
    // as column 7. The row is moved from here on, so the counts had to be collected beforehand.
    testi.push_back(celleRiga(std::move(righe[i]), 8));
    testi.back().append(QString::number(nomi[i]));
  }
  Grid1_->fill(std::move(testi));
  lblCont_->setText("Portafogli trovati nr." + QString::number(trovati));
}

void ListbanNDG::Grid1_Click() {
  if (scegliRiga(Grid1_)) close();
}

void ListbanNDG::cmannu_Click() {
  shell::state().flagNavigazione = 0;
  close();
}

}  // namespace portfolios
