/*
 * Lists market indices in a grid and passes the clicked one on, either to the values window or to
 * a shared state field. The constructor builds the controls, loads the types and sets the
 * headings; the grid stays empty until SSC_Avvia_Click runs caricaIndici. The rows then carry the
 * index key in column 1, and a later click reads it back from there as text. What a click or the
 * exit button does depends on shell::state().formChiamante, read at that moment and not when the
 * window is built.
 */
#include "products/indices/forms/visualizzaIndici.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "products/indices/Indici.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace products::indices {

visualizzaIndici::visualizzaIndici(QWidget* parent) : QDialog(parent) {
  setObjectName("visualizzaIndici");
  auto* layout = new QVBoxLayout(this);
  auto* Frame1 = forms::make<QGroupBox>(this, "Frame1");
  auto* riga = new QHBoxLayout(Frame1);
  riga->addWidget(forms::make<QLabel>(Frame1, "Label3", "Tipologia"));
  cbTipologiaIndici_ = forms::make<QComboBox>(Frame1, "cbTipologiaIndici");
  forms::chooseOnly(cbTipologiaIndici_);
  cbTipologiaIndici_->setMinimumWidth(300);
  riga->addWidget(cbTipologiaIndici_);
  SSC_Avvia_ = forms::make<QPushButton>(Frame1, "SSC_Avvia", "Avvia");
  SSC_Chiudi_ = forms::make<QPushButton>(Frame1, "SSC_Chiudi", "Rientra");
  SSC_Chiudi_->setToolTip("Chiude la griglia degli ultimi valori");
  for (QPushButton* b : {SSC_Avvia_, SSC_Chiudi_}) {
    // Push buttons in a QDialog are auto-default, so without this Enter could start a listing or
    // leave the window.
    b->setAutoDefault(false);
    riga->addWidget(b);
  }
  riga->addStretch();
  layout->addWidget(Frame1);
  auto* Frame2 = forms::make<QGroupBox>(this, "Frame2");
  auto* f2 = new QVBoxLayout(Frame2);
  gridIndici_ = forms::make<grid::FlexGrid>(Frame2, "gridIndici");
  lblCont_ = forms::makeProgressLabel(Frame2, "lblCont", "Elaborati 000000");
  f2->addWidget(gridIndici_, 1);
  f2->addWidget(lblCont_->parentWidget());
  layout->addWidget(Frame2, 1);
  resize(1150, 600);

  forms::collega(SSC_Avvia_, &QPushButton::clicked, this, &visualizzaIndici::SSC_Avvia_Click);
  connect(SSC_Chiudi_, &QPushButton::clicked, this, &visualizzaIndici::SSC_Chiudi_Click);
  // A double click acts through the click that begins it.
  forms::collega(gridIndici_, &grid::FlexGrid::Click, this, &visualizzaIndici::gridIndici_Click);
  forms::onShown(this, [this] { Form_Activate(); });
  forms::exitThrough(this, [this] { SSC_Chiudi_Click(); });

  caricaTipologieIndici();
  intestaGrigliaIndici();
  pulisciGrigliaIndici();
}

void visualizzaIndici::Form_Activate() { setWindowTitle(forms::caption(" -- ", "LISTA INDICI")); }

// Each item carries its type key as data. With no types not even TUTTI is added, and caricaIndici
// takes the empty combo as its sign to stop. Otherwise the first type is preselected, while TUTTI
// stands last.
void visualizzaIndici::caricaTipologieIndici() {
  cbTipologiaIndici_->clear();
  const std::vector<Tipologia> t = tipologieIndici();
  if (t.empty()) return;
  for (const Tipologia& x : t) cbTipologiaIndici_->addItem(x.descr, x.key);
  cbTipologiaIndici_->addItem("TUTTI", 0);
  cbTipologiaIndici_->setCurrentIndex(0);
}

// The column order must match the cells that celleIndice supplies, and the click handlers read the
// key from column 1 and the name from column 2. Column 1 is just 1 wide: it serves the code, not
// the reader.
void visualizzaIndici::intestaGrigliaIndici() {
  gridIndici_->setHeadings({{"Nr.", 500},
                            {"codIndice", 1},
                            {"Denominazione", 6000},
                            {"Valuta", 550},
                            {"Data Ult.Val", 1300},
                            {"Ult.Val.", 1100},
                            {"Val.Inz.Anno", 1200},
                            {"Data Val.MAX", 1300},
                            {"Val.MAX", 1200},
                            {"Data Val.MIN", 1300},
                            {"Val.MIN", 1200}});
  gridIndici_->setFixedCols(1);
  // Right-aligns the value columns 5, 6, 8 and 10; 7 and 9 hold dates.
  for (int c = 5; c <= 10; ++c)
    if (c != 7 && c != 9) gridIndici_->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
}

void visualizzaIndici::pulisciGrigliaIndici() { forms::svuotaGriglia(gridIndici_); }

void visualizzaIndici::SSC_Avvia_Click() {
  SSC_Avvia_->setEnabled(false);
  SSC_Chiudi_->setEnabled(false);
  pulisciGrigliaIndici();
  lblCont_->clear();
  gridIndici_->setEnabled(false);
  // The destructor enables the controls again however the load ends, by an early return or by an
  // exception, so the window cannot stay locked.
  struct Riabilita {
    visualizzaIndici* f;
    ~Riabilita() {
      f->gridIndici_->setEnabled(true);
      f->SSC_Avvia_->setEnabled(true);
      f->SSC_Chiudi_->setEnabled(true);
    }
  } riabilita{this};
  caricaIndici();
}

void visualizzaIndici::caricaIndici() {
  if (cbTipologiaIndici_->count() == 0) return;
  // Left without a value, tipo asks for all types. The choice is told by the text TUTTI, not by
  // the 0 stored as its data.
  std::optional<qint64> tipo;
  if (cbTipologiaIndici_->currentText() != "TUTTI") tipo = cbTipologiaIndici_->currentData().toLongLong();
  bool contati = false;
  const std::vector<RigaIndice> righe = elencoIndici(tipo, shell::oggi(), [&](int n) {
    contati = true;
    forms::paintAtPace(lblCont_, [&] { lblCont_->setText("Elaborati " + QString::number(n)); });
  });
  // If the callback did not run, the label stays blank as SSC_Avvia_Click left it.
  if (contati) lblCont_->setText("Elaborati " + QString::number(righe.size()));  // the last figure
  if (righe.empty()) return;
  std::vector<QStringList> testi;
  testi.reserve(righe.size());
  for (size_t i = 0; i < righe.size(); ++i) testi.push_back(celleIndice(static_cast<int>(i) + 1, righe[i]));
  gridIndici_->fill(std::move(testi));
}

void visualizzaIndici::gridIndici_Click() {
  const int riga = gridIndici_->MouseRow();
  const QString& chiamante = shell::state().formChiamante;
  if (chiamante == "TabelleGen") apriValoriIndice(riga);
  if (chiamante == "IndiciPersonali") scegliIndice(riga);
}

// Row 0 is the heading; a click there, outside the rows or on a key that reads as 0 opens nothing.
// The key and name must be set between load and showModal, because the window reads them when it
// is shown.
void visualizzaIndici::apriValoriIndice(int riga) {
  if (riga < 1 || riga >= gridIndici_->Rows()) return;
  gridIndici_->setRow(riga);
  const QString key = gridIndici_->TextMatrix(riga, 1);
  if (text::val(key) == 0) return;
  QWidget* v = forms::load("valoriIndici");
  if (!v) return;
  forms::setControlText(v, "codIndice", key);
  forms::setControlText(v, "lbIndice", gridIndici_->TextMatrix(riga, 2));
  forms::showModal("valoriIndici");
}

void visualizzaIndici::scegliIndice(int riga) {
  // Cleared before the checks, so a click on the heading or on a row without a key leaves 0 and
  // not an earlier choice. In those cases the list also stays open.
  state().keyIndiceScelto = 0;
  if (riga < 1 || riga >= gridIndici_->Rows()) return;
  gridIndici_->setRow(riga);
  const qint64 key = static_cast<qint64>(text::val(gridIndici_->TextMatrix(riga, 1)));
  if (key == 0) return;
  state().keyIndiceScelto = key;
  close();
}

// An empty caller counts as the hub. For IndiciPersonali the window just closes.
void visualizzaIndici::SSC_Chiudi_Click() {
  const QString& chiamante = shell::state().formChiamante;
  if (chiamante == "TabelleGen" || chiamante.isEmpty()) forms::show("TabelleGen");
  close();
}

}  // namespace products::indices
