/*
 * Shows one currency's exchange rates against the euro over a period, as a grid and as a chart,
 * and prints them. The data goes one way: the combo and the dates drive a query, its rows fill the
 * grid, and the chart series is read back from the grid's texts. The grid must therefore be filled
 * before PopolaGrafico runs. The series is kept so that a click on the chart can be answered
 * without another query.
 */
#include "products/indices/forms/graficoValute.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/chart/Chart.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/ClsResize.h"
#include "shell/Finestre.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace products::indices {

// Builds the window and sets the period, but reads no rates: that waits for the first
// Form_Activate. The value panel is created inside the chart's frame, so the frame has to come
// first.
graficoValute::graficoValute(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("graficoValute");
  auto* colonna = new QVBoxLayout(this);
  fradati_ = forms::make<QGroupBox>(this, "fradati");
  auto* riga = new QHBoxLayout(fradati_);
  riga->addWidget(forms::make<QLabel>(fradati_, "SSPanel1", "Valuta"));
  cbValute_ = forms::make<QComboBox>(fradati_, "cbValute");
  forms::chooseOnly(cbValute_);
  cbValute_->setMinimumWidth(260);
  riga->addWidget(cbValute_);
  riga->addWidget(forms::make<QLabel>(fradati_, "lblDaAl", "Da"));
  dtpDataDA_ = forms::makeDateBox(fradati_, "dtpDataDA");
  riga->addWidget(dtpDataDA_);
  riga->addWidget(forms::make<QLabel>(fradati_, "lblA", "a"));
  dtpDataA_ = forms::makeDateBox(fradati_, "dtpDataA");
  riga->addWidget(dtpDataA_);
  auto* SSC_Avvia = forms::make<QPushButton>(fradati_, "SSC_Avvia", "Avvia");
  SSC_Avvia->setToolTip("Ricerca secondo i parametri inseriti");
  auto* SSC_StampaGrafico = forms::make<QPushButton>(fradati_, "SSC_StampaGrafico", "Stampa Graf.");
  SSC_VediValIndici_ = forms::make<QPushButton>(fradati_, "SSC_VediValIndici", "Vedi Valori Valute");
  auto* SSC_Rientra = forms::make<QPushButton>(fradati_, "SSC_Rientra", "Rientra");
  SSC_Rientra->setToolTip("Rientra al form precedente");
  for (QPushButton* b : {SSC_Avvia, SSC_StampaGrafico, SSC_VediValIndici_, SSC_Rientra}) riga->addWidget(b);
  riga->addStretch();
  colonna->addWidget(fradati_);
  grafico_ = creaPannelloGrafico(this);
  colonna->addWidget(grafico_.Frame2, 1);
  valori_ = creaPannelloValori(grafico_.Frame2, "gridValoriValute", "lbContValute", 380);
  resize(1100, 560);

  connect(SSC_Avvia, &QPushButton::clicked, this, &graficoValute::SSC_Avvia_Click);
  connect(SSC_StampaGrafico, &QPushButton::clicked, this, &graficoValute::SSC_StampaGrafico_Click);
  connect(SSC_VediValIndici_, &QPushButton::clicked, this, &graficoValute::SSC_VediValIndici_Click);
  connect(SSC_Rientra, &QPushButton::clicked, this, &graficoValute::SSC_Rientra_Click);
  connect(grafico_.MSChart1, &chart::Chart::Click, this, &graficoValute::MSChart1_Click);
  forms::onShown(this, [this] { Form_Activate(); });

  // On a small screen no resizer is made and the pointer stays null.
  if (shell::state().schermoPiccolo == 0) {
    Resizer = std::make_unique<shell::ClsResize>();
    Resizer->setSourceForm(this);
    Resizer->SizeFormToScreen(90, true);
  }
  dtpDataDA_->setDate(shell::oggi().addYears(-1));
  dtpDataA_->setDate(shell::oggi());
  // The last two headings are placeholders; PopolaGrafico replaces them with the two directions of
  // the chosen currency.
  valori_.griglia->setHeadings({{"Nr.", 500}, {"Data", 1100}, {"Valore", 1100}, {QString(), 1100}});
  valori_.griglia->setFixedCols(1);
  for (int c : {2, 3}) valori_.griglia->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
  forms::svuotaGriglia(valori_.griglia);
}

// Defined here, where ClsResize is a complete type. The header merely declares that class, and a
// unique_ptr cannot delete an incomplete type.
graficoValute::~graficoValute() = default;

void graficoValute::Form_Activate() {
  setWindowTitle(forms::caption(" -- ", "TABELLA VALORI VALUTE"));
  if (caricato_) return;
  // Set before loading, because the load can open a message box; if the window is activated again
  // meanwhile, nothing is read twice. Later activations refresh the title and keep the user's
  // currency and period.
  caricato_ = true;
  Form_Load();
}

// The order is fixed: the currencies fill the combo, the rates are queried for its current entry,
// and the chart is drawn from the rates in the grid.
void graficoValute::Form_Load() {
  shell::eseguiProtetto([this] {
    caricaValute();
    caricaValoriValuta();
    PopolaGrafico();
  });
}

void graficoValute::caricaValute() {
  cbValute_->clear();
  for (const Valuta& v : valute()) cbValute_->addItem(voceValuta(v));
  if (cbValute_->count() > 0) cbValute_->setCurrentIndex(0);
}

void graficoValute::caricaValoriValuta() {
  const QDate da = dtpDataDA_->date(), a = dtpDataA_->date();
  const std::vector<Valore> v = cambi(codiceQuery(cbValute_->currentText()), da, a);
  if (v.empty()) {
    ui::msgBox("Non esitono valori da mostrare nel periodo da " + text::toDisplay(da) + " a " + text::toDisplay(a),
               ui::vbInformation);
    return;
  }
  std::vector<QStringList> righe;
  righe.reserve(v.size());
  for (size_t i = 0; i < v.size(); ++i)
    righe.push_back({QString::number(i + 1), text::toDisplay(v[i].data), text::formatUnits(v[i].valore),
                     text::formatUnits(reciproco(v[i].valore))});
  valori_.griglia->fill(std::move(righe));
  valori_.conteggio->setText("Trovati " + QString::number(v.size()) + " valori");
}

void graficoValute::PopolaGrafico() {
  // Column 2, the EUR/ direction, is the one charted. If its texts cannot be turned into a series,
  // the error is reported and the method ends before the headings and the chart are touched.
  if (!serieDaTesti(testiSerie(valori_.griglia, 2), serie_)) {
    erroreSerie();
    return;
  }
  const QString codice = codiceMostrato(cbValute_->currentText());
  // The last point of the series stands for the latest rate. The test is needed because back() on
  // an empty vector is undefined.
  if (!serie_.empty())
    grafico_.lbUltimaValuta->setText(testoUltimoCambio(serie_.back().data, serie_.back().valore, codice));
  // Row 0 is the heading row. For USD the two columns become "EUR/USD" and "USD/EUR".
  valori_.griglia->setTextMatrix(0, 2, "EUR/" + codice);
  valori_.griglia->setTextMatrix(0, 3, codice + "/EUR");
  const QString nota = cbValute_->currentText() + " dal " + text::toDisplay(dtpDataDA_->date()) + " al " +
                       text::toDisplay(dtpDataA_->date());
  disegnaSerie(grafico_.MSChart1, serie_, QString(), nota, scala(serie_, 0.05, 0.05));
}

void graficoValute::MSChart1_Click(const chart::Parte& parte) {
  // Without a point under the click the pointer is null and no rate is written.
  if (const Punto* p = puntoCliccato(serie_, parte, grafico_.lblInfo))
    grafico_.lblInfo->setText(testoPuntoCambio(p->data, p->valore, codiceMostrato(cbValute_->currentText())));
}

void graficoValute::SSC_Avvia_Click() {
  // Puts the hint back, since a rate left there from an earlier click would belong to the previous
  // search.
  grafico_.lblInfo->setText("Clicca sul grafico per i dati");
  shell::eseguiProtetto([this] {
    caricaValoriValuta();
    PopolaGrafico();
  });
}

void graficoValute::SSC_VediValIndici_Click() { alternaValori(valori_.fraValori, SSC_VediValIndici_); }

void graficoValute::SSC_StampaGrafico_Click() {
  if (ui::msgBox("Vuoi veramente stampare il grafico?", ui::vbYesNo | ui::vbDefaultButton2) == ui::vbNo) return;
  Stampa_Grafici();
}

// Prints by drawing the window itself onto the page. The row of controls is hidden meanwhile so
// that the chart takes over its space, and is shown again on both the good and the failed path.
void graficoValute::Stampa_Grafici() {
  QPrinter printer(QPrinter::HighResolution);
  if (!ui::choosePrinter(&printer, "Stampa grafico")) return;
  const QPageLayout::Orientation prima = printer.pageLayout().orientation();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  fradati_->hide();
  // Applies the new layout at once. Otherwise it would wait for the event loop, and the chart
  // would be drawn at its old size.
  layout()->activate();
  QString errore;
  // Must come before the painter begins, because the orientation of a page cannot change once
  // painting on it has started.
  printer.setPageOrientation(QPageLayout::Landscape);
  QPainter p;
  if (!p.begin(&printer)) {
    errore = "Impossibile aprire la stampante";
  } else {
    const QRect pagina = p.viewport();
    // The smaller ratio keeps the proportions and makes the whole window fit. For a window of 1100
    // by 560 on a page of 7000 by 4900 the ratios are about 6.36 and 8.75; with 6.36 the print is
    // 7000 wide and about 3564 high.
    const double k = std::min(double(pagina.width()) / width(), double(pagina.height()) / height());
    p.scale(k, k);
    render(&p);
    p.end();
  }
  printer.setPageOrientation(prima);
  QApplication::restoreOverrideCursor();
  fradati_->show();
  layout()->activate();
  // The message waits until the cursor and the controls are back, so the user does not meet it
  // over a half-hidden window.
  if (!errore.isEmpty()) ui::msgBox("Errore: " + errore + "\r\nin operazione di Stampa Grafico.", ui::vbCritical);
}

void graficoValute::SSC_Rientra_Click() {
  forms::show("TabelleGen");
  close();
}

}  // namespace products::indices
