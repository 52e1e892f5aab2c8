/*
 * Shows the gain and the REG of a list of rows as two charts, with a hidden grid as the store
 * between the caller and the drawing. Rows enter as cell text; each showing or activation reads
 * them back, builds the two Grafico values and redraws both charts. Those values are kept as
 * members because a click on a point takes its caption from them. Rows handed over while the
 * window is open therefore stay off the charts until the next activation or a direct call of
 * generaGrafici().
 */
#include "returns/forms/graficoGuadagnoREG.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/chart/Chart.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "returns/forms/Comune.h"

namespace returns {

graficoGuadagnoREG::graficoGuadagnoREG(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("graficoGuadagnoREG");
  setWindowTitle(forms::caption(forms::kNoveSpazi, "Andamento Guadagno e REG"));
  auto* colonna = new QVBoxLayout(this);
  auto* testa = new QHBoxLayout;
  lbSuggerimento_ = forms::make<QLabel>(this, "lbSuggerimento");
  testa->addWidget(lbSuggerimento_, 1);
  auto* cmdRiduci = forms::make<QPushButton>(this, "cmdRiduci", "-");
  auto* cmdRientra = forms::make<QPushButton>(this, "cmdRientra", "X");
  for (QPushButton* b : {cmdRiduci, cmdRientra}) {
    b->setFixedWidth(32);
    testa->addWidget(b);
  }
  colonna->addLayout(testa);
  fraGuadagno_ = forms::make<QGroupBox>(this, "fraGuadagno", "Andamento Guadagno");
  MSChart1_ = forms::make<chart::Chart>(fraGuadagno_, "MSChart1");
  (new QVBoxLayout(fraGuadagno_))->addWidget(MSChart1_);
  fraREG_ = forms::make<QGroupBox>(this, "fraREG", "Andamento REG");
  MSChart2_ = forms::make<chart::Chart>(fraREG_, "MSChart2");
  (new QVBoxLayout(fraREG_))->addWidget(MSChart2_);
  for (chart::Chart* c : {MSChart1_, MSChart2_}) c->setMinimumHeight(230);
  // Read before anything is drawn, because disegnaGrafico() is given these initial pens again at
  // every redraw.
  griglie1_ = griglieGrafico(MSChart1_);
  griglie2_ = griglieGrafico(MSChart2_);
  colonna->addWidget(fraGuadagno_, 1);
  colonna->addWidget(fraREG_, 1);
  grid2_ = forms::make<grid::FlexGrid>(this, "grid2");
  grid2_->hide();  // the data of the two charts
  colonna->addWidget(grid2_);
  resize(1100, 640);
  gri2();
  lbSuggerimento_->setText("Puoi ridurre questa finestra e continuare a lavorare in Determinazione rendimento "
                           "effettivo globale");
  forms::setTextColour(lbSuggerimento_, kVerdeScuro);
  connect(cmdRiduci, &QPushButton::clicked, this, &graficoGuadagnoREG::cmdRiduci_Click);
  // Queued, so the window is unloaded only after the button has finished delivering its click.
  connect(cmdRientra, &QPushButton::clicked, this, &graficoGuadagnoREG::cmdRientra_Click, Qt::QueuedConnection);
  connect(MSChart1_, &chart::Chart::Click, this, [this](const chart::Parte& p) {
    // Other parts of the chart are ignored. The size compared is that of the figures last drawn,
    // so a point past their end never reaches didascaliaGuadagno().
    if (p.tipo == chart::Parte::Punto && p.punto <= static_cast<int>(guadagno_.punti.size()))
      fraGuadagno_->setTitle(didascaliaGuadagno(guadagno_, p.punto));
  });
  connect(MSChart2_, &chart::Chart::Click, this, [this](const chart::Parte& p) {
    if (p.tipo == chart::Parte::Punto && p.punto <= static_cast<int>(reg_.punti.size()))
      fraREG_->setTitle(didascaliaREG(reg_, p.punto));
  });
  forms::onShown(this, [this] { Form_Activate(); });
  forms::onActivated(this, [this] { Form_Activate(); });
}

void graficoGuadagnoREG::gri2() {
  grid2_->setRows(2);
  grid2_->setCols(4);
  const QStringList titoli = {"Nr.", "Data oper.", "Guadagno", "R.E.G."};
  const int larghezze[] = {500, 1000, 1200, 800};
  for (int c = 0; c < 4; ++c) {
    grid2_->setColWidth(c, larghezze[c]);
    grid2_->setTextMatrix(0, c, titoli[c]);
  }
}

// Stores the rows as text, numbered from 1, and draws nothing. The charts later plot what these
// cells hold, so the amounts keep just the precision that formatMoney() leaves them.
void graficoGuadagnoREG::riempi(const std::vector<RigaGrafico>& righe) {
  std::vector<QStringList> t;
  for (size_t i = 0; i < righe.size(); ++i)
    t.push_back({QString::number(i + 1), righe[i].data, text::formatMoney(righe[i].guadagno),
                 text::formatMoney(righe[i].reg)});
  // An empty list becomes one blank row, which righeGriglia() then skips because it has no date.
  if (t.empty()) t.emplace_back();
  grid2_->fill(t);
}

std::vector<RigaGrafico> graficoGuadagnoREG::righeGriglia() const {
  std::vector<RigaGrafico> out;
  // Row 0 holds the headings, so the data begin at row 1.
  for (int r = 1; r < grid2_->Rows(); ++r) {
    if (grid2_->TextMatrix(r, 1).isEmpty()) continue;
    RigaGrafico g;
    g.data = grid2_->TextMatrix(r, 1);
    g.guadagno = text::parseNumber(grid2_->TextMatrix(r, 2));
    g.reg = text::parseNumber(grid2_->TextMatrix(r, 3));
    out.push_back(g);
  }
  return out;
}

// Both charts are emptied before the grid is read, and both are built from that single reading, so
// they show the same rows.
void graficoGuadagnoREG::generaGrafici() {
  svuotaGrafico(MSChart1_);
  svuotaGrafico(MSChart2_);
  const std::vector<RigaGrafico> righe = righeGriglia();
  guadagno_ = graficoGuadagno(righe);
  disegnaGrafico(MSChart1_, guadagno_, griglie1_);
  reg_ = graficoREG(righe);
  disegnaGrafico(MSChart2_, reg_, griglie2_);
}

void graficoGuadagnoREG::Form_Activate() {
  // Each activation puts the window back at the origin, wherever the user had moved it.
  move(0, 0);
  generaGrafici();
}

void graficoGuadagnoREG::cmdRiduci_Click() { showMinimized(); }
void graficoGuadagnoREG::cmdRientra_Click() { forms::unload("graficoGuadagnoREG"); }

}  // namespace returns
