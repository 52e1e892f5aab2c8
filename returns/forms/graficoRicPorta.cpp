/*
 * Turns two tables of groups held in the engine's state into a grid and a pie each, and prints
 * either grid. The same code serves both breakdowns: a Membro says which one is meant, and
 * riempi() and stampa() pick the grid, chart and source from it. A change of the window title
 * rebuilds everything, so a caller that has refreshed the engine's tables makes them appear by
 * writing the title. Sorting acts on the grid alone, and printing reads the grid back, so the
 * printed rows follow the user's last sort while the pie keeps the table's order.
 */
#include "returns/forms/graficoRicPorta.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/State.h"
#include "platform/chart/Chart.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "returns/AnalisiComposizione.h"
#include "returns/Composizione.h"
#include "returns/GraficiComposizione.h"
#include "returns/Stampe.h"
#include "returns/forms/Comune.h"
#include "shell/State.h"

namespace returns {

// One of the two breakdowns.
struct graficoRicPorta::Membro {
  // Selects the grid, the pie, the sort tag and the engine table of this breakdown; true stands
  // for the categories.
  bool categorie;
  // The staging table that stampa() fills for the report.
  const char* tabella;
  // Ends in a space because the text of txtData_ is appended to it as it is.
  const char* sottotitolo;
  const char* report;
};

// The description is a function-local static, so the reference stays valid for the whole run and
// is shared by all windows.
const graficoRicPorta::Membro& graficoRicPorta::categorie() const {
  static const Membro m{true, "graficoRicportaCategoria", "Analisi composizione per Categorie al: ",
                        "graficoRicPortaCategoria"};
  return m;
}
const graficoRicPorta::Membro& graficoRicPorta::tipologie() const {
  static const Membro m{false, "graficoRicportaTipologia", "Analisi composizione per Tipologie al: ",
                        "graficoRicPortaTipologia"};
  return m;
}

graficoRicPorta::graficoRicPorta() : QWidget(nullptr, Qt::Window) {
  setObjectName("graficoRicPorta");
  auto* colonna = new QVBoxLayout(this);
  auto* testa = new QHBoxLayout;
  txtPortafoglio_ = forms::make<QLineEdit>(this, "txtPortafoglio");
  txtData_ = forms::make<QLineEdit>(this, "txtData");
  for (QLineEdit* e : {txtPortafoglio_, txtData_}) e->setReadOnly(true);
  testa->addWidget(txtPortafoglio_, 3);
  testa->addWidget(txtData_, 1);
  colonna->addLayout(testa);

  auto* corpo = new QGridLayout;
  flxCategoria_ = forms::make<grid::FlexGrid>(this, "flxCategoria");
  flxTipologia_ = forms::make<grid::FlexGrid>(this, "flxTipologia");
  MSChart1_ = forms::make<chart::Chart>(this, "MSChart1");
  MSChart2_ = forms::make<chart::Chart>(this, "MSChart2");
  riquadro(this, corpo, "Frame1", "Per Categoria", flxCategoria_, 0, 0);
  riquadro(this, corpo, "Frame2", "", MSChart1_, 0, 1);
  riquadro(this, corpo, "Frame4", "Per Tipologia", flxTipologia_, 1, 0);
  riquadro(this, corpo, "Frame3", "", MSChart2_, 1, 1);
  colonna->addLayout(corpo, 1);
  for (chart::Chart* c : {MSChart1_, MSChart2_}) {
    c->setMinimumSize(380, 260);
    c->setTitolo("Grafico vuoto");
  }

  auto* comandi = new QHBoxLayout;
  auto* stampaCat = forms::make<QPushButton>(this, "SSC_StampaCategoria", "Stampa Grafico per Categoria");
  auto* stampaTip = forms::make<QPushButton>(this, "SSC_StampaTipologia", "Stampa Grafico per Tipologia");
  auto* rientra = forms::make<QPushButton>(this, "SSC_Rientra", "Rientra");
  rientra->setToolTip("Rientra in Composizione portafoglio");
  comandi->addWidget(stampaCat);
  comandi->addWidget(stampaTip);
  comandi->addStretch(1);
  comandi->addWidget(rientra);
  colonna->addLayout(comandi);
  resize(1000, 680);

  flxCategoria_->setHeadingDblClick(true);
  forms::collega(flxCategoria_, &grid::FlexGrid::DblClick, this, &graficoRicPorta::flxCategoria_DblClick);
  // The header numbers its sections without the fixed columns, so they are added back to get the
  // grid's own column: with one fixed column, section 2 is column 3.
  connect(flxTipologia_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int c) { forms::protetto([&] { flxTipologia_Click(c + flxTipologia_->FixedCols()); }); });
  forms::collega(stampaCat, &QPushButton::clicked, this, &graficoRicPorta::SSC_StampaCategoria_Click);
  forms::collega(stampaTip, &QPushButton::clicked, this, &graficoRicPorta::SSC_StampaTipologia_Click);
  // Queued, so the unload waits until the button's click has been delivered.
  connect(rientra, &QPushButton::clicked, this, &graficoRicPorta::SSC_Rientra_Click, Qt::QueuedConnection);
  forms::exitThrough(this, [this] { SSC_Rientra_Click(); });
  // Must stay after the widgets are made: riempi() uses both grids and both charts, and these
  // pointers are null until then.
  costruisci();
}

void graficoRicPorta::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // The base class handles the event first. The rebuild runs inside protetto(), as the heading
  // clicks do, because it starts from an event and has no caller of its own to report to.
  if (e->type() == QEvent::WindowTitleChange) forms::protetto([this] { costruisci(); });
}

void graficoRicPorta::costruisci() {
  riempi(categorie());
  riempi(tipologie());
  update();
}

void graficoRicPorta::riempi(const Membro& m) {
  grid::FlexGrid* g = m.categorie ? flxCategoria_ : flxTipologia_;
  chart::Chart* torta = m.categorie ? MSChart1_ : MSChart2_;
  const std::vector<Gruppo> voci = gruppi(m.categorie ? engine::state().matrice : engine::state().matrice2);
  // Drops the rows of the previous build. With no groups the fill below is skipped, and the grid
  // is left with its headings alone.
  g->setRows(1);
  g->setHeadings({{"Nr.", 400},
                  {m.categorie ? "codCategoria" : "codTipologia", 1},
                  {m.categorie ? "Categoria" : "Tipologia", 2500},
                  {"Peso", 500},
                  {"Valore", 1500},
                  {"", 1},
                  {"", 1}});
  std::vector<QStringList> righe;
  std::vector<chart::Riga> fette;
  for (const Gruppo& v : voci) {
    // Columns 5 and 6 repeat the weight and the value at full precision under blank headings one
    // unit wide; they exist for sorting.
    righe.push_back({QString::number(righe.size() + 1), QString::number(v.codice), v.descrizione,
                     text::formatMoney(v.peso), text::formatMoney(v.valore), text::numberToText(v.peso),
                     text::numberToText(v.valore)});
    // The slice takes the weight as the grid displays it, rounded by formatMoney(), so the pie and
    // the "Peso" column agree.
    fette.push_back({v.descrizione, {numeroCella(text::formatMoney(v.peso))}});
  }
  if (!righe.empty()) g->fill(righe);
  disegnaTorta(torta, fette);
  // Sorts on the full-precision weight. The pie has its own list of slices and is not touched.
  g->Sort(5, false, true);
  (m.categorie ? tagCategoria_ : tagTipologia_) = "5";
  // The numbers were given in table order, so they are written again once the sort has moved the
  // rows.
  g->renumber();
}

void graficoRicPorta::ordina(grid::FlexGrid* g, QString& tag, int col) {
  // A click on "Peso" (3) sorts on column 5 and one on "Valore" (4) on column 6, so two weights
  // that read alike are still ordered by their full value. Other columns sort on themselves.
  const int chiave = col == 3 ? 5 : col == 4 ? 6 : col;
  g->setRedraw(false);
  g->sortByHeading(chiave, tag);
  g->setRedraw(true);
}

void graficoRicPorta::flxCategoria_DblClick() {
  // Double clicks on data rows arrive here too; only row 0, the headings, sorts.
  if (flxCategoria_->MouseRow() != 0) return;
  ordina(flxCategoria_, tagCategoria_, flxCategoria_->MouseCol());
}

void graficoRicPorta::flxTipologia_Click(int col) { ordina(flxTipologia_, tagTipologia_, col); }

// Builds one record for each grid row, in the order shown. Weight and value come from the
// displayed columns 3 and 4, so the paper carries the rounded figures of the screen. The title,
// subtitle and logo path are repeated on every record.
void graficoRicPorta::stampa(const Membro& m) {
  grid::FlexGrid* g = m.categorie ? flxCategoria_ : flxTipologia_;
  std::vector<QVariantMap> righe;
  for (int r = 1; r < g->Rows(); ++r)
    righe.push_back({{"cod", static_cast<qint64>(text::val(g->TextMatrix(r, 1)))},
                     {"descrizione", g->TextMatrix(r, 2)},
                     {"peso", numeroCella(g->TextMatrix(r, 3))},
                     {"valore", numeroCella(g->TextMatrix(r, 4))},
                     {"portafoglioTestata", "Portafoglio: " + txtPortafoglio_->text()},
                     {"sottotitolo", m.sottotitolo + txtData_->text()},
                     {"pathLogo", shell::state().percorsoLogo}});
  // The qualification is needed: inside the class, plain stampa would find this member and not the
  // namespace function. The staging write is passed as a callback, so that function decides when
  // it runs.
  segnalaErroreStampa(returns::stampa(m.report, [&] { scriviStaging(m.tabella, righe); }));
}

void graficoRicPorta::SSC_StampaCategoria_Click() { stampa(categorie()); }
void graficoRicPorta::SSC_StampaTipologia_Click() { stampa(tipologie()); }
void graficoRicPorta::SSC_Rientra_Click() { forms::unload("graficoRicPorta"); }

}  // namespace returns
