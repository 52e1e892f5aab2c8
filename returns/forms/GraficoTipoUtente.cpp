/*
 * Shows the composition of a set of holdings by asset class and by macro asset class, and prints
 * either list. On each rebuild the class grid is filled first, and the macro step then reads its
 * rows back from that grid, groups them and fills the second grid and pie. The prints read the
 * grids as well, so the cell texts are the working data of the window and the column positions are
 * a contract between the methods. A failure in one loading step is reported and does not stop the
 * other.
 */
#include "returns/forms/GraficoTipoUtente.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/Comune.h"
#include "engine/State.h"
#include "platform/chart/Chart.h"
#include "platform/db/Db.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "returns/Composizione.h"
#include "returns/GraficiComposizione.h"
#include "returns/State.h"
#include "returns/Stampe.h"
#include "returns/forms/Comune.h"
#include "shell/State.h"

namespace returns {
namespace {

// Leaves the heading row and one blank row. The texts of row 1 are wiped one by one because
// setting the row count is not relied on to clear a row that stays; flxTipoUte_Click() takes an
// empty first cell in that row to mean that there is nothing to sort.
void pulisci(grid::FlexGrid* g) {
  g->setRows(2);
  for (int c = 0; c < g->Cols(); ++c) g->setTextMatrix(1, c, QString());
}

}  // namespace

GraficoTipoUtente::GraficoTipoUtente() : QWidget(nullptr, Qt::Window) {
  setObjectName("GraficoTipoUtente");
  auto* colonna = new QVBoxLayout(this);
  auto* testa = new QHBoxLayout;
  txtNome_ = forms::make<QLineEdit>(this, "txtNome");
  txtData_ = forms::make<QLineEdit>(this, "txtData");
  for (QLineEdit* e : {txtNome_, txtData_}) e->setReadOnly(true);
  testa->addWidget(txtNome_, 3);
  testa->addWidget(txtData_, 1);
  colonna->addLayout(testa);

  auto* corpo = new QGridLayout;
  flxTipoUte_ = forms::make<grid::FlexGrid>(this, "flxTipoUte");
  gridMACRO_ = forms::make<grid::FlexGrid>(this, "gridMACRO");
  MSChart1_ = forms::make<chart::Chart>(this, "MSChart1");
  MSChart2_ = forms::make<chart::Chart>(this, "MSChart2");
  // The title is a placeholder that caricaAssetClass() replaces with the count and total of the
  // classes.
  fraDati_ = riquadro(this, corpo, "fraDati", "xxxxxxxxxxxx", flxTipoUte_, 0, 0);
  riquadro(this, corpo, "Frame1", "Asset Class", MSChart2_, 0, 1);
  fraMACRO_ = riquadro(this, corpo, "fraMACRO", "xxxxxxxxxxxx", gridMACRO_, 1, 0);
  riquadro(this, corpo, "Frame2", "Macro Asset Class", MSChart1_, 1, 1);
  colonna->addLayout(corpo, 1);
  for (chart::Chart* c : {MSChart1_, MSChart2_}) {
    c->setMinimumSize(380, 260);
    c->setTitolo("Grafico Vuoto");
  }
  auto* comandi = new QHBoxLayout;
  auto* stampaClassi = forms::make<QPushButton>(this, "SSC_StampaAssetClass", "Stampa Asset Class");
  auto* stampaMacro = forms::make<QPushButton>(this, "SSC_StampaMACRO", "Stampa Macro Asset Class");
  auto* rientro = forms::make<QPushButton>(this, "rientro", "Rientra");
  rientro->setToolTip("Rientra ala finestra precedente");
  comandi->addWidget(stampaClassi);
  comandi->addWidget(stampaMacro);
  comandi->addStretch(1);
  comandi->addWidget(rientro);
  colonna->addLayout(comandi);
  resize(1100, 700);

  // Load
  gridMACRO_->setHeadings({{"Nr.", 400}, {"codMACRO", 1}, {"Macro Asset Class", 3500}, {"%", 600}, {"Valore", 1500},
                           {"perc", 1}, {"valo", 1}});
  // The columns one unit wide hold data for the code rather than the reader. Positions are used as
  // bare numbers elsewhere: the macro step reads columns 3, 4 and 7, sorting uses 5 and 6, and the
  // class print reads 3, 4, 7 and 8. Moving a heading means changing those methods and the rows
  // built in caricaAssetClass().
  flxTipoUte_->setHeadings({{"Nr.", 400}, {"codTipoUt", 1}, {"Asset Class", 3500}, {"Valore", 1200}, {" %", 600},
                            {"valore", 1}, {"perc", 1}, {"codMACRO", 1}, {"Macro Asset Class", 2500}});
  gridMACRO_->setRows(2);
  flxTipoUte_->setRows(2);

  // The header numbers its sections without the fixed columns, so their count is added to get the
  // grid column. With one fixed column, a click on section 2 means column 3.
  connect(flxTipoUte_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int c) { forms::protetto([&] { flxTipoUte_Click(c + flxTipoUte_->FixedCols()); }); });
  forms::collega(stampaClassi, &QPushButton::clicked, this, &GraficoTipoUtente::SSC_StampaAssetClass_Click);
  forms::collega(stampaMacro, &QPushButton::clicked, this, &GraficoTipoUtente::SSC_StampaMACRO_Click);
  // Queued, so that the window is unloaded after the button has finished handling its click and
  // not from inside its own signal.
  connect(rientro, &QPushButton::clicked, this, &GraficoTipoUtente::rientro_Click, Qt::QueuedConnection);
  forms::onShown(this, [this] { forms::protetto([this] { Form_Activate(); }); });
}

// Placed in the destructor so that it runs however the window comes to be destroyed, not just
// through "Rientra".
GraficoTipoUtente::~GraficoTipoUtente() { shell::state().formChiamante.clear(); }

// versoModale_ remembers why the window lost the activation, and is used up by the next
// activation. A message box opens: true; it closes: no rebuild, back to false. The user then goes
// to another window and returns: false, so the window rebuilds.
bool GraficoTipoUtente::event(QEvent* e) {
  // A message box of this window gives the activation back when it closes: that return does not
  // rebuild, so that a failing step cannot show its message again and again.
  if (e->type() == QEvent::WindowDeactivate) versoModale_ = QApplication::activeModalWidget() != nullptr;
  if (e->type() == QEvent::WindowActivate) {
    if (!versoModale_ && !ricostruendo_) forms::protetto([this] { Form_Activate(); });
    versoModale_ = false;
  }
  // The base class still gets the event in each case; the checks above add work but do not consume
  // it.
  return QWidget::event(e);
}

void GraficoTipoUtente::segnalaErrore(int numero, const QString& descrizione) {
  ui::msgBox("Errore: " + QString::number(numero) + " " + descrizione, ui::vbCritical);
}

// Replaces the earlier totals. Row 0 is an empty filler, so the classes start at index 1 and
// numAssetClass does not count it. An entry {7, 1500} becomes the row {empty, 7, 1500, 0}. An
// entry that is too short yields empty values instead of failing, because value() tolerates an
// index out of range. The grids do not change until the next Form_Activate().
void GraficoTipoUtente::impostaAssetClass(const QVariantList& classi) {
  ReturnsState& s = state();
  s.matriceAssetClass.assign(1, std::vector<QVariant>(4));
  for (const QVariant& c : classi) {
    const QVariantList e = c.toList();
    s.matriceAssetClass.push_back({QVariant(), e.value(0), e.value(1), 0});
  }
  s.numAssetClass = static_cast<long>(classi.size());
}

// The flag stops a nested rebuild: an error box shown by one of the steps runs its own event loop,
// and an activation arriving there would otherwise start over on half-filled grids.
void GraficoTipoUtente::Form_Activate() {
  if (ricostruendo_) return;
  ricostruendo_ = true;
  pulisci(gridMACRO_);
  pulisci(flxTipoUte_);
  int numero = 0;
  QString descrizione;
  // This step must come before the macro one, which has no source but the class grid. If it fails
  // before filling, the macro step finds the blank row left by pulisci().
  if (!engine::detail::intercetta([this] { caricaAssetClass(); }, &numero, &descrizione))
    segnalaErrore(numero, descrizione);
  if (!engine::detail::intercetta([this] { caricaMacroAssetClass(); }, &numero, &descrizione))
    segnalaErrore(numero, descrizione);
  ricostruendo_ = false;
}

void GraficoTipoUtente::caricaAssetClass() {
  const ClassiAsset a = classiAsset();
  // Built and shown before the test for an empty list, so a set without classes still reads "0
  // Asset Class" in the caption and the frame.
  const QString sommario = QString::number(a.classi.size()) + " Asset Class per " + text::formatMoney(a.totale) + " euro";
  setWindowTitle(txtNome_->text() + " trovati " + sommario);
  fraDati_->setTitle("nr. " + sommario);
  std::vector<QStringList> righe;
  std::vector<chart::Riga> fette;
  for (const ClasseAsset& c : a.classi) {
    // The cells follow the headings set in the constructor. Value and percentage go in twice:
    // formatted in columns 3 and 4, as plain numbers in columns 5 and 6. Row numbers start at 1
    // because the size is read before the row is added.
    righe.push_back({QString::number(righe.size() + 1), QString::number(c.codice), c.descrizione,
                     text::formatMoney(c.valore), text::formatMoney(c.perc), text::numberToText(c.valore),
                     text::numberToText(c.perc), QString::number(c.macro), c.descrMacro});
    fette.push_back({c.descrizione, {c.perc}});
  }
  if (righe.empty()) return;
  flxTipoUte_->fill(righe);
  disegnaTorta(MSChart2_, fette);
}

// Feeds classiMacro() with the formatted figures of columns 3 and 4, not the plain twins in 5 and
// 6, so the macro amounts start from what the class grid shows. With no classes, the single blank
// row is still passed on.
void GraficoTipoUtente::caricaMacroAssetClass() {
  std::vector<RigaClasse> classi;
  for (int r = 1; r < flxTipoUte_->Rows(); ++r)
    classi.push_back({static_cast<qint64>(text::val(flxTipoUte_->TextMatrix(r, 7))),
                      numeroCella(flxTipoUte_->TextMatrix(r, 4)), numeroCella(flxTipoUte_->TextMatrix(r, 3))});
  const ClassiMacro m = classiMacro(classi);
  std::vector<QStringList> righe;
  QStringList percentuali;
  for (const MacroClasse& e : m.mostrate) {
    righe.push_back({QString::number(righe.size() + 1), QString::number(e.codice), e.descrizione,
                     text::formatMoney(e.perc), text::formatMoney(e.valore), text::numberToText(e.perc),
                     text::numberToText(e.valore)});
    // Takes the percentage exactly as formatted for the grid, so that matriceMacro() gets the same
    // text the user sees.
    percentuali << righe.back()[3];
  }
  if (!righe.empty()) gridMACRO_->fill(righe);
  fraMACRO_->setTitle("nr. " + QString::number(righe.size()) + " Macro Asset Class per " +
                      text::formatMoney(m.totale) + " euro");
  // Has to run before the pie is prepared, because the slices below are read from
  // engine::state().matrice: row 0 is skipped, column 2 gives the label and column 3 the share.
  matriceMacro(m.mostrate, percentuali);
  if (righe.empty()) return;
  std::vector<chart::Riga> fette;
  const auto& matrice = engine::state().matrice;
  for (size_t i = 1; i < matrice.size(); ++i) fette.push_back({matrice[i][2].toString(), {numeroCella(matrice[i][3].toString())}});
  disegnaTorta(MSChart1_, fette);
}

// Column 3 is sorted on 5 and column 4 on 6; another heading sorts on its own column. The order
// lasts until the next rebuild fills the grid again.
void GraficoTipoUtente::flxTipoUte_Click(int col) {
  if (flxTipoUte_->TextMatrix(1, 0).isEmpty()) return;
  const int chiave = col == 3 ? 5 : col == 4 ? 6 : col;
  flxTipoUte_->setRedraw(false);
  flxTipoUte_->sortByHeading(chiave, tag_);
  flxTipoUte_->setRedraw(true);
}

void GraficoTipoUtente::stampaGriglia(grid::FlexGrid* g, const QString& report, const QString& tabella,
                                      const std::function<QVariantMap(int riga)>& colonne) {
  const QString sottotitolo = "Analisi composizione al: " + txtData_->text();
  // The rows are all collected before scriviStaging() is called, so one unusable row stops the
  // print before that call instead of leaving part of a list written.
  segnalaErroreStampa(stampa(report, [&] {
    std::vector<QVariantMap> righe;
    for (int r = 1; r < g->Rows(); ++r) {
      // A blank row (no class at all) has no code to print.
      const QString cod = text::trim(g->TextMatrix(r, 1));
      if (!text::isNumeric(cod)) throw db::Error(13, "Tipo non corrispondente");
      // The shared fields are added after the caller's columns, so on an equal key the shared one
      // wins.
      QVariantMap m = colonne(r);
      m["cod"] = static_cast<qint64>(text::val(cod));
      m["descrizione"] = g->TextMatrix(r, 2);
      m["portafoglioTestata"] = txtNome_->text();
      m["sottotitolo"] = sottotitolo;
      m["pathLogo"] = shell::state().percorsoLogo;
      righe.push_back(m);
    }
    scriviStaging(tabella, righe);
  }));
}

void GraficoTipoUtente::SSC_StampaAssetClass_Click() {
  grid::FlexGrid* g = flxTipoUte_;
  stampaGriglia(g, "graficoAssetClass", "graficoRicPortaTipoUtente", [g](int r) {
    // The class grid has the value in column 3 and the percentage in column 4, both formatted,
    // which is why they pass through numeroCella().
    return QVariantMap{{"perc", numeroCella(g->TextMatrix(r, 4))},
                       {"valore", numeroCella(g->TextMatrix(r, 3))},
                       {"codMACRO", g->TextMatrix(r, 7)},
                       {"descMACRO", g->TextMatrix(r, 8)}};
  });
}

// The macro grid has percentage and value in the opposite order from the class grid. The figures
// printed here come from its plain columns, 5 for the percentage and 6 for the value.
void GraficoTipoUtente::SSC_StampaMACRO_Click() {
  grid::FlexGrid* g = gridMACRO_;
  stampaGriglia(g, "graficoMacro", "graficoMACROAssetClass", [g](int r) {
    return QVariantMap{{"perc", numeroCella(g->TextMatrix(r, 5))}, {"valore", numeroCella(g->TextMatrix(r, 6))}};
  });
}

void GraficoTipoUtente::rientro_Click() { forms::unload("GraficoTipoUtente"); }

}  // namespace returns
