/*
 * Shows the stored values of one index in a dialog, as a grid and as a chart. The index code is
 * read from a hidden field and the chart title from a label when the dialog is shown, so both must
 * be set before that. The values fill the grid, the series is read back from the grid's texts, and
 * clicks on the chart are answered from that series.
 */
#include "products/indices/forms/valoriIndici.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/chart/Chart.h"
#include "platform/forms/Kit.h"
#include "shell/Finestre.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"

namespace products::indices {

valoriIndici::valoriIndici(QWidget* parent) : QDialog(parent) {
  setObjectName("valoriIndici");
  auto* riga = new QHBoxLayout(this);
  grafico_ = creaPannelloGrafico(this);
  riga->addWidget(grafico_.Frame2, 1);
  valori_ = creaPannelloValori(grafico_.Frame2, "gridValoriIndici", "lblCont", 250);
  codIndice_ = forms::make<QLineEdit>(valori_.fraValori, "codIndice");
  codIndice_->hide();
  auto* destra = new QVBoxLayout;
  SSC_VediValIndici_ = forms::make<QPushButton>(this, "SSC_VediValIndici", "Vedi Valori Indici");
  auto* SSCommand1 = forms::make<QPushButton>(this, "SSCommand1", "Rientro");
  lbIndice_ = forms::make<QLabel>(this, "lbIndice");
  lbIndice_->setWordWrap(true);
  lbIndice_->setMaximumWidth(180);
  for (QPushButton* b : {SSC_VediValIndici_, SSCommand1}) {
    // In a dialog, buttons are auto-default unless told otherwise, and Enter would press one of
    // them.
    b->setAutoDefault(false);
    destra->addWidget(b);
  }
  destra->addWidget(lbIndice_);
  destra->addStretch();
  riga->addLayout(destra);
  resize(1000, 470);

  valori_.griglia->setHeadings({{"Nr.", 500}, {"Data", 1100}, {"Valore", 1100}});
  valori_.griglia->setFixedCols(1);
  valori_.griglia->setColAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
  forms::svuotaGriglia(valori_.griglia);

  connect(SSC_VediValIndici_, &QPushButton::clicked, this, &valoriIndici::SSC_VediValIndici_Click);
  connect(SSCommand1, &QPushButton::clicked, this, &valoriIndici::SSCommand1_Click);
  connect(grafico_.MSChart1, &chart::Chart::Click, this, &valoriIndici::MSChart1_Click);
  forms::onShown(this, [this] { Form_Activate(); });
}

// Runs the whole chain at each activation, with no flag to skip it, so a changed code or label is
// picked up. The values must be in the grid before PopolaGrafico, and the series must be ready
// before its scale is worked out.
void valoriIndici::Form_Activate() {
  setWindowTitle("BRIXO -- Elenco Valori Indice");
  shell::eseguiProtetto([this] {
    caricaValoriIndice();
    PopolaGrafico();
    const Scala s = scala(serie_, 0.5, 0);
    disegnaSerie(grafico_.MSChart1, serie_, lbIndice_->text(), QString(), s);
  });
}

void valoriIndici::caricaValoriIndice() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::vector<Valore> v = valoriIndice(static_cast<qint64>(text::val(codIndice_->text())));
  QApplication::restoreOverrideCursor();
  if (!v.empty()) {
    std::vector<QStringList> righe;
    righe.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i)
      righe.push_back({QString::number(i + 1), text::toDisplay(v[i].data), text::formatMoney(v[i].valore)});
    valori_.griglia->fill(std::move(righe));
    valori_.conteggio->setText("Trovati " + QString::number(v.size()) + " valori");
  }
  // Row 1 of the grid supplies the date and value shown as the current ones, so this line has to
  // follow the fill.
  grafico_.lbUltimaValuta->setText("In data " + valori_.griglia->TextMatrix(1, 1) + " valore indice = " +
                                   valori_.griglia->TextMatrix(1, 2));
}

// Just prepares the series; the drawing is done by Form_Activate, which has the title and the
// scale.
void valoriIndici::PopolaGrafico() {
  if (!serieDaTesti(testiSerie(valori_.griglia, 2), serie_)) erroreSerie();
}

void valoriIndici::MSChart1_Click(const chart::Parte& parte) {
  // A null pointer means the click hit no point, and no value is written.
  if (const Punto* p = puntoCliccato(serie_, parte, grafico_.lblInfo))
    grafico_.lblInfo->setText("Valore Indice in data " + p->data + ": " + text::formatUnits(p->valore));
}

void valoriIndici::SSC_VediValIndici_Click() { alternaValori(valori_.fraValori, SSC_VediValIndici_); }

void valoriIndici::SSCommand1_Click() { close(); }

}  // namespace products::indices
