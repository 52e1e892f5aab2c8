/*
 * Shows a portfolio's time-weighted return step by step and works out the return between dates the
 * user marks. The caller fills the portfolio code and reference date fields, then caricaDati has
 * the engine compute its table and copies it from the shared engine state into the grid in reverse
 * order. The partial computation does not go back to the engine: it reads dates, factors and marks
 * from the grid, so it depends on the columns and texts that caricaDati wrote.
 */
#include "returns/forms/calcolaTWRR.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/State.h"
#include "engine/Twrr.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "returns/TwrrPeriodo.h"
#include "returns/forms/Comune.h"

namespace returns {

calcolaTWRR::calcolaTWRR(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("calcolaTWRR");
  auto* colonna = new QVBoxLayout(this);
  auto* testa = new QHBoxLayout;
  // Hidden inputs of caricaDati. The starting "0" means no portfolio, and SSC_Elabora2_Click does
  // nothing while it stands.
  codPort_ = forms::make<QLineEdit>(this, "codPort", "0");
  datarif_ = forms::make<QLineEdit>(this, "datarif");
  txtPortafoglio_ = forms::make<QLineEdit>(this, "txtPortafoglio");
  for (QLineEdit* e : {codPort_, datarif_}) e->hide();
  txtPortafoglio_->setReadOnly(true);
  txtPortafoglio_->setFrame(false);
  testa->addWidget(txtPortafoglio_, 1);
  lbInfoTWRR_ = forms::make<QLabel>(this, "lbInfoTWRR", "Determinazione TWRR");
  testa->addWidget(lbInfoTWRR_);
  lbTWRR_ = forms::make<QLabel>(this, "lbTWRR", "100,00%");
  QFont f = lbTWRR_->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 3);
  lbTWRR_->setFont(f);
  testa->addWidget(lbTWRR_);
  colonna->addLayout(testa);
  lblCont_ = forms::make<QLabel>(this, "lblCont");
  colonna->addWidget(lblCont_);
  gridTWRR_ = forms::make<grid::FlexGrid>(this, "gridTWRR");
  colonna->addWidget(gridTWRR_, 1);
  auto* piede = new QHBoxLayout;
  auto* fraElabora = forms::make<QGroupBox>(this, "fraElabora");
  auto* p = new QHBoxLayout(fraElabora);
  da_ = forms::make<QLineEdit>(fraElabora, "da");
  a_ = forms::make<QLineEdit>(fraElabora, "a");
  txtTWRR_ = forms::make<QLineEdit>(fraElabora, "txtTWRR", "0,00");
  for (QLineEdit* e : {da_, a_, txtTWRR_}) {
    e->setReadOnly(true);
    e->setMaximumWidth(100);
  }
  auto* SSC_Elabora2 = forms::make<QPushButton>(fraElabora, "SSC_Elabora2", "Elabora");
  p->addWidget(new QLabel("Dal", fraElabora));
  p->addWidget(da_);
  p->addWidget(new QLabel("al", fraElabora));
  p->addWidget(a_);
  p->addWidget(new QLabel("TWRR", fraElabora));
  p->addWidget(txtTWRR_);
  p->addWidget(SSC_Elabora2);
  piede->addWidget(fraElabora);
  piede->addStretch(1);
  auto* SSC_Nascondi = forms::make<QPushButton>(this, "SSC_Nascondi", "Nascondi");
  piede->addWidget(SSC_Nascondi);
  colonna->addLayout(piede);
  resize(1000, 600);
  impostaGrigliaTWRR();
  forms::collega(gridTWRR_, &grid::FlexGrid::Click, this, &calcolaTWRR::gridTWRR_Click);
  connect(SSC_Elabora2, &QPushButton::clicked, this, &calcolaTWRR::SSC_Elabora2_Click);
  connect(SSC_Nascondi, &QPushButton::clicked, this, &calcolaTWRR::SSC_Nascondi_Click);
  forms::onActivated(this, [this] { Form_Activate(); });
}

void calcolaTWRR::impostaGrigliaTWRR() {
  // Titles and widths are parallel lists of ten, matched by position. Columns 6 and 7 have width
  // 1, yet column 6 is needed: the partial computation reads its factors from there.
  static const QStringList titoli = {"Nr.",         "Sel.",        "Data",         "Saldo Mov.", "Importo Mov.",
                                     "Val. Port.",  "rendimento1", "Rend. Progr", "Var. Periodo", "TWRR Prog."};
  static const int larghezze[] = {600, 300, 1300, 1200, 1200, 1200, 1, 1, 1200, 1200};
  gridTWRR_->setRows(2);
  gridTWRR_->setCols(10);
  for (int c = 0; c < 10; ++c) {
    gridTWRR_->setColWidth(c, larghezze[c]);
    gridTWRR_->setTextMatrix(0, c, titoli[c]);
  }
}

// A framed window of its own, above the others while it is the active one as any window is: never
// held on top, which took its frame away, covered the windows opened after it and brought it
// back after "Nascondi".
void calcolaTWRR::Form_Activate() { setWindowTitle(forms::caption(forms::kNoveSpazi, "Determinazione TWRR")); }

void calcolaTWRR::caricaDati() {
  // Run before the state is read: the rows and the final figure used below are the ones this call
  // leaves in the engine state.
  engine::calcolaTabellaTWRR(static_cast<qint64>(text::val(codPort_->text())), datarif_->text());
  const engine::EngineState& s = engine::state();
  gridTWRR_->setRedraw(false);
  std::vector<QStringList> righe;
  // numRigheTWRR serves as the last index, not as a count, so n + 1 rows are written. With n = 3,
  // entry 3 goes to row 1 and entry 0 to row 4. An empty table gives -1, and both loops are
  // skipped.
  const int n = s.tabellaTWRR.empty() ? -1 : s.numRigheTWRR;
  for (int i = n; i >= 0; --i) {
    const auto& t = s.tabellaTWRR[i];
    QStringList r(10);
    r[0] = QString::number(n - i + 1);
    r[2] = text::toDisplay(text::parseDate(t[0].toString()));
    r[3] = text::formatMoney(t[1].toDouble());
    r[4] = text::formatMoney(t[2].toDouble());
    r[5] = text::formatMoney(t[3].toDouble());
    // Entry 0 opens the table and has no period behind it, so its four return columns stay blank.
    if (i > 0) {
      r[6] = text::formatNumber(t[4].toDouble(), "#,##0.0000");
      r[7] = text::formatNumber(t[5].toDouble(), "#,##0.00000");
      r[8] = text::formatMoney(t[6].toDouble());
      r[9] = text::formatMoney(t[7].toDouble());
    }
    righe.push_back(r);
    lblCont_->setText("Per il portafoglio " + txtPortafoglio_->text() + "  -- elaborati nr. " +
                      QString::number(righe.size()) + " record fino alla data " + datarif_->text());
  }
  if (righe.empty()) righe.emplace_back();
  gridTWRR_->fill(righe);
  // Colours follow the fill, once the rows exist, with the same reversal of rows. Grid columns 6
  // to 9 show table fields 4 to 7, hence c - 2; entry 0 is left out because it has no returns.
  for (int i = n; i >= 1; --i) {
    const int row = n - i + 1;
    for (int c = 6; c <= 9; ++c) gridTWRR_->setCellForeColor(row, c, coloreFigura(s.tabellaTWRR[i][c - 2].toDouble(), false));
  }
  // Row n + 1 holds entry 0 and row 1 the last entry, so the text runs from the table's first date
  // to its last.
  if (n >= 0)
    lbInfoTWRR_->setText("Rendimento TWRR nel periodo dal " + gridTWRR_->TextMatrix(n + 1, 2) + " al " +
                         gridTWRR_->TextMatrix(1, 2));
  twrrFinale_ = s.twrrFinale;
  lbTWRR_->setText(text::formatMoney(twrrFinale_) + "%");
  forms::setTextColour(lbTWRR_, coloreFigura(twrrFinale_, false));
  gridTWRR_->setRedraw(true);
}

// Minimized, not closed, so the table and the user's marks are still there when the window is
// restored.
void calcolaTWRR::SSC_Nascondi_Click() { showMinimized(); }

void calcolaTWRR::gridTWRR_Click() {
  const int r = gridTWRR_->MouseRow();
  // Only the "Sel." column under the heading reacts. The "X" in it is what SSC_Elabora2_Click
  // looks for.
  if (gridTWRR_->MouseCol() != 1 || r < 1 || r >= gridTWRR_->Rows()) return;
  invertiSegno(gridTWRR_, r, 1);
}

void calcolaTWRR::azzeraPeriodoTWRR() {
  da_->clear();
  a_->clear();
  txtTWRR_->setText("0,00");
  // The colour is reset with the text, since an earlier result may have left another one.
  forms::setTextColour(txtTWRR_, kVerdeScuro);
}

void calcolaTWRR::SSC_Elabora2_Click() {
  if (text::val(codPort_->text()) == 0) return;
  // Every row is passed, not just the marked ones, so the factors between the marks are available
  // to twrrPeriodo. They are parsed from the text of column 6, hence with the four decimals
  // written there.
  std::vector<RigaTwrrVista> righe;
  for (int r = 1; r < gridTWRR_->Rows(); ++r)
    righe.push_back({text::parseDate(gridTWRR_->TextMatrix(r, 2)), text::parseNumber(gridTWRR_->TextMatrix(r, 6)),
                     gridTWRR_->TextMatrix(r, 1) == "X"});
  const auto t = twrrPeriodo(righe);
  // Without a usable pair of marks the fields are cleared, so the dates and return of an earlier
  // selection do not stay on view.
  if (!t) {
    ui::msgBox("Devi selezionare un intervallo di data!", ui::vbInformation);
    azzeraPeriodoTWRR();
    return;
  }
  da_->setText(text::toDisplay(t->da));
  a_->setText(text::toDisplay(t->a));
  scriviFigura(txtTWRR_, t->twrr, QString(), false);
}

}  // namespace returns
