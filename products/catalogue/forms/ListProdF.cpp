/*
 * Fills a small list with the synonyms that `sinonimiDelTitolo` finds for the title in
 * `txtTitoloF_` and hands the clicked one back through the shared shell state. Column positions
 * tie the methods together: `gri1` sets the headings, `Listaban` fills the cells in that order and
 * `Grid1_Click` reads cells 1 to 4 back by number. The title must be in its box before `Listaban`
 * runs.
 */
#include "products/catalogue/forms/ListProdF.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/db/Messaggi.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Ui.h"
#include "products/catalogue/Sinonimi.h"
#include "shell/State.h"

namespace products {

ListProdF::ListProdF(QWidget* parent) : QDialog(parent) {
  setObjectName("ListProdF");
  setWindowTitle(" ");
  auto* layout = new QVBoxLayout(this);
  auto* fraProd = forms::make<QGroupBox>(this, "fraProd");
  auto* v = new QVBoxLayout(fraProd);
  txtTitoloF_ = forms::make<QLineEdit>(fraProd, "txtTitoloF");
  txtTitoloF_->setReadOnly(true);
  v->addWidget(txtTitoloF_);
  v->addWidget(forms::make<QLabel>(fraProd, "lbDenominazioneDBBrixo"));
  v->addWidget(forms::make<QLabel>(fraProd, "lbValuta"));
  Grid1_ = forms::make<grid::FlexGrid>(fraProd, "Grid1");
  v->addWidget(Grid1_, 1);
  lblCont_ = forms::make<QLabel>(fraProd, "lblCont");
  v->addWidget(lblCont_);
  auto* cmannu = forms::make<QPushButton>(fraProd, "cmannu", "Rientra");
  cmannu->setToolTip("Rientra senza scegliere");
  // In a dialog Qt makes push buttons auto-default, so Enter could press this one and close the
  // list without a choice.
  cmannu->setAutoDefault(false);
  v->addWidget(cmannu, 0, Qt::AlignRight);
  layout->addWidget(fraProd);
  connect(cmannu, &QPushButton::clicked, this, &ListProdF::cmannu_Click);
  connect(Grid1_, &grid::FlexGrid::Click, this, &ListProdF::Grid1_Click);
  resize(900, 420);
  gri1();
}

void ListProdF::gri1() {
  // A width of 1 keeps keyProd practically out of sight, while `Grid1_Click` can still read it.
  Grid1_->setHeadings({{"Nr.", 500}, {"keyProd", 1}, {"Sinonimi", 4500}, {"ISIN", 1300}, {"Val.Brixo", 900},
                       {"Titolo Brixo", 5000}});
  Grid1_->setRows(2);
}

bool ListProdF::Listaban() {
  Grid1_->setRows(2);
  // Row 1 is blanked cell by cell, so a title without synonyms leaves no row that `Grid1_Click`
  // would accept.
  for (int c = 0; c < Grid1_->Cols(); ++c) Grid1_->setTextMatrix(1, c, QString());
  std::vector<SinonimoCatalogo> sinonimi;
  try {
    sinonimi = sinonimiDelTitolo(txtTitoloF_->text());
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    return false;
  }
  if (sinonimi.empty()) return false;
  std::vector<QStringList> righe;
  // n ends as the count: three synonyms are numbered 1, 2, 3 and the label reads "Sinonimi trovati
  // nr.3".
  int n = 0;
  for (const SinonimoCatalogo& s : sinonimi)
    righe.push_back({QString::number(++n), QString::number(s.keyProd), s.titolo, s.isin, s.valuta, s.titoloBrixo});
  Grid1_->fill(righe);
  lblCont_->setText("Sinonimi trovati nr." + QString::number(n));
  return true;
}

void ListProdF::Grid1_Click() {
  const int r = Grid1_->Row();
  // Row 0 is the heading, and an empty first cell marks the blank row.
  if (r < 1 || Grid1_->TextMatrix(r, 0).isEmpty()) return;
  shell::ShellState& s = shell::state();
  s.codProdScelto = Grid1_->TextMatrix(r, 1);
  s.descrProdScelto = Grid1_->TextMatrix(r, 2);
  s.isinProdScelto = Grid1_->TextMatrix(r, 3);
  s.valutaProdScelto = Grid1_->TextMatrix(r, 4);
  close();
}

void ListProdF::cmannu_Click() { close(); }

}  // namespace products
