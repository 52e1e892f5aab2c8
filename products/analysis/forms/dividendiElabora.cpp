/*
 * Lists the dividend movements found by a filtered search, then stores or prints the rows of the
 * grid. The preview reads the filters, runs the search, fills the grid and keeps the search in
 * ricerca_; the store hands the grid's text rows back together with that same ricerca_, so a
 * preview has to come first. memorizzaAttivo_ carries this rule: it becomes true only after a
 * search that ended without error and with rows, and occupato() combines it with the busy state to
 * enable the store button.
 */
#include "products/analysis/forms/dividendiElabora.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/RigheGriglia.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "products/analysis/Dividendi.h"
#include "shell/Databases.h"
#include "shell/Finestre.h"
#include "shell/MenuNavigazione.h"
#include "shell/Oggi.h"
#include "shell/Preview.h"
#include "shell/State.h"

namespace products::analysis {

namespace {

// Column positions matter beyond the display: gridRecordDiv_DblClick refers to 2, 3, 5, 7 and 16
// by number, so a column inserted or moved here must be followed there. The columns of width 1
// carry data for the code rather than for the reader.
const std::vector<std::pair<QString, int>> kIntestazioni = {
    {"Nr.", 500},          {"CodProd", 1},       {"ISIN", 1300},           {"Descrizione", 3500},
    {"codport", 1},        {"Portafoglio", 3500}, {"Stato", 1200},          {"Data div.", 1300},
    {"Importo Netto €", 1500}, {"Eseg.", 600},   {"Quote", 1500},          {"Val.Unit.", 900},
    {"Valu.", 650},        {"Cambio", 1200},     {"Importo Lordo €", 1200}, {"Imposta €", 1200},
    {"datadbl", 1}};

QString erroreNumerato(const db::Error& e) { return QString::number(e.number()) + " " + e.description(); }

}  // namespace

dividendiElabora::dividendiElabora(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("dividendiElabora");
  auto* layout = new QVBoxLayout(this);
  auto* filtri = new QHBoxLayout;

  auto* fraStato = new QHBoxLayout;
  fraStato->addWidget(forms::make<QLabel>(this, "lbTipo", "Tipo"));
  cbStatoPort_ = forms::make<QComboBox>(this, "cbStatoPort");
  forms::chooseOnly(cbStatoPort_);
  cbStatoPort_->setMinimumContentsLength(16);
  fraStato->addWidget(cbStatoPort_);
  filtri->addLayout(fraStato);

  auto* fraDate = forms::make<QGroupBox>(this, "fraDate", "Intervallo di data");
  auto* date = new QHBoxLayout(fraDate);
  date->addWidget(new QLabel("Da", fraDate));
  dtpDataDA_ = forms::makeDateBox(fraDate, "dtpDataDA");
  date->addWidget(dtpDataDA_);
  date->addWidget(new QLabel("A", fraDate));
  dtpDataA_ = forms::makeDateBox(fraDate, "dtpDataA");
  date->addWidget(dtpDataA_);
  filtri->addWidget(fraDate);

  auto* fraImposta = forms::make<QGroupBox>(this, "fraImposta", "Calcolo Imposta");
  auto* imposta = new QHBoxLayout(fraImposta);
  optRitenuta_[0] = forms::make<QRadioButton>(fraImposta, "optRitenuta_0", "Sì");
  optRitenuta_[1] = forms::make<QRadioButton>(fraImposta, "optRitenuta_1", "No");
  imposta->addWidget(optRitenuta_[0]);
  imposta->addWidget(optRitenuta_[1]);
  filtri->addWidget(fraImposta);

  cbEsegui_ = forms::make<QComboBox>(this, "cbEsegui");
  forms::chooseOnly(cbEsegui_);
  filtri->addWidget(cbEsegui_);

  SSC_AvviaAnteprima_ = forms::make<QPushButton>(this, "SSC_AvviaAnteprima", "Anteprima");
  SSC_AvviaAnteprima_->setToolTip("Visualizza gli eventuali movimenti dividendi da memorizzare");
  SSC_AvviaMemorizza_ = forms::make<QPushButton>(this, "SSC_AvviaMemorizza", "Memorizza");
  SSC_AvviaMemorizza_->setToolTip("Memorizza i movimenti dividendi");
  SSC_Stampa_ = forms::make<QPushButton>(this, "SSC_Stampa", "Stampa");
  SSC_Stampa_->setToolTip("Stampa i dati in griglia");
  for (QPushButton* b : {SSC_AvviaAnteprima_, SSC_AvviaMemorizza_, SSC_Stampa_}) filtri->addWidget(b);
  filtri->addStretch();
  layout->addLayout(filtri);

  gridRecordDiv_ = forms::make<grid::FlexGrid>(this, "gridRecordDiv");
  gridRecordDiv_->setHeadingDblClick(true);
  layout->addWidget(gridRecordDiv_, 1);
  lbCont_ = forms::makeProgressLabel(this, "lbCont", "Dividendi da inserire nr. 0000000");
  layout->addWidget(lbCont_->parentWidget());

  fraAttendi_ = forms::makeWaitBand(this);
  menu_ = shell::MenuNavigazione::applica(this, "dividendiElabora");

  connect(SSC_AvviaAnteprima_, &QPushButton::clicked, this, &dividendiElabora::SSC_AvviaAnteprima_Click);
  connect(SSC_AvviaMemorizza_, &QPushButton::clicked, this, &dividendiElabora::SSC_AvviaMemorizza_Click);
  connect(SSC_Stampa_, &QPushButton::clicked, this, &dividendiElabora::SSC_Stampa_Click);
  connect(gridRecordDiv_, &grid::FlexGrid::DblClick, this, &dividendiElabora::gridRecordDiv_DblClick);
  forms::onShown(this, [this] { Form_Activate(); });
  forms::onActivated(this, [this] { Form_Activate(); });
  resize(1200, 650);

  // Load
  dtpDataA_->setDate(shell::oggi());
  // The default range runs from three months ago to today.
  dtpDataDA_->setDate(shell::oggi().addMonths(-3));
  optRitenuta_[0]->setChecked(true);
  gridiv();
  pulisciGriglia();
  shell::eseguiProtetto([this] { caricaFiltri(); });
  // No search has run yet, so there is nothing to store; occupato() enables the button after a
  // successful preview.
  SSC_AvviaMemorizza_->setEnabled(false);
  fraAttendi_->hide();
}

void dividendiElabora::Form_Activate() {
  setWindowTitle(forms::caption(" --  GESTIONE PRODOTTI: ", "Inserimento automatico dividendi"));
}

// The shared list and its count live in the engine state, not in this window, and are reset
// together so that the count cannot describe a list that is gone.
void dividendiElabora::closeEvent(QCloseEvent* e) {
  engine::state().elencoCondiviso.clear();
  engine::state().numElencoCondiviso = 0;
  e->accept();
}

void dividendiElabora::gridiv() {
  gridRecordDiv_->setHeadings(kIntestazioni);
  gridRecordDiv_->setFixedCols(0);
}

void dividendiElabora::caricaFiltri() {
  cbStatoPort_->clear();
  // "TUTTI" carries code 0, the same value that cercaDividendi passes when no entry is selected.
  cbStatoPort_->addItem("TUTTI", 0);
  for (const db::Row& r : db::Connection(shell::cnDbBrixo).query("SELECT codStato, descr FROM StatoPort ORDER BY descr"))
    cbStatoPort_->addItem(r.value("descr").toString(), r.value("codStato").toInt());
  cbStatoPort_->setCurrentIndex(0);
  cbEsegui_->clear();
  cbEsegui_->addItems({"Da eseguire", "Già esistenti", "TUTTI"});
  cbEsegui_->setCurrentIndex(0);
}

// Cuts the grid to the heading and one data row, then blanks that row if it still holds a previous
// result. An empty cell (1, 0) is the sign of an empty list, which cercaDividendi tests after
// filling. When the row is already blank the counter label keeps its text.
void dividendiElabora::pulisciGriglia() {
  gridRecordDiv_->setRows(2);
  if (!gridRecordDiv_->TextMatrix(1, 0).isEmpty()) {
    for (int c = 0; c < gridRecordDiv_->Cols(); ++c) gridRecordDiv_->setTextMatrix(1, c, QString());
    lbCont_->clear();
  }
}

void dividendiElabora::occupato(bool si) {
  SSC_AvviaAnteprima_->setEnabled(!si);
  SSC_Stampa_->setEnabled(!si);
  // The store button needs both conditions, so a change of memorizzaAttivo_ reaches the screen
  // only at the next call of this method.
  SSC_AvviaMemorizza_->setEnabled(!si && memorizzaAttivo_);
}

// The wait band shows once the search lasts; a short one paints the window once, with its rows.
void dividendiElabora::SSC_AvviaAnteprima_Click() {
  pulisciGriglia();
  gridRecordDiv_->setRedraw(false);
  // Cleared before the search, so that one that fails or finds nothing leaves the store disabled.
  memorizzaAttivo_ = false;
  occupato(true);
  {
    // The block bounds the life of this object: it is destroyed before the commands are enabled
    // again.
    const forms::Avanzamento avanzamento({fraAttendi_});
    cercaDividendi();
  }
  occupato(false);
  gridRecordDiv_->setRedraw(true);
}

void dividendiElabora::cercaDividendi() {
  FiltroDividendi f;
  f.da = dtpDataDA_->date();
  f.a = dtpDataA_->date();
  f.stato = cbStatoPort_->currentIndex() >= 0 ? cbStatoPort_->currentData().toInt() : 0;
  f.ritenuta = optRitenuta_[0]->isChecked();
  const QString esegui = cbEsegui_->currentText();
  // Any text other than the first two choices, an empty one included, means no restriction on the
  // execution state.
  f.esegui = esegui == "Da eseguire" ? Esecuzione::DaEseguire
             : esegui == "Già esistenti" ? Esecuzione::GiaEsistenti
                                         : Esecuzione::Tutti;
  ElencoDividendi elenco;
  // A count of 0 leaves the label as it is.
  const auto contatore = [this](size_t n) {
    if (n > 0) lbCont_->setText("Dividendi da inserire nr. " + QString::number(n));
  };
  // User input is excluded from the events handled during the search, so a click cannot start
  // another command or change a filter halfway through.
  auto progresso = [&](int n) {
    db::progressAtPace([&] { contatore(static_cast<size_t>(n)); }, QEventLoop::ExcludeUserInputEvents);
  };
  // The error is kept rather than shown at once: rows collected before the failure are still
  // listed, and the message follows. The early return then leaves memorizzaAttivo_ false, so a
  // partial list can be read but not stored.
  std::optional<db::Error> errore;
  // The filter is recorded with a fresh state before the search starts, and the search receives
  // the address of that state. Nothing from an earlier preview survives in ricerca_.
  ricerca_ = {f, db::Stato()};
  try {
    // The namespace is required, because the plain name would find this class's own method, which
    // takes no arguments.
    products::analysis::cercaDividendi(f, elenco, progresso, &ricerca_.letto);
  } catch (const db::Error& e) {
    errore = e;
  }
  contatore(elenco.size());  // the rows listed, whatever the pace showed last
  // The list is moved away here, so its size must be read before this line.
  if (elenco.size() > 0) gridRecordDiv_->fillLazily(righeDividendi(std::move(elenco)));
  if (errore) {
    ui::msgBox(erroreNumerato(*errore), ui::vbOKOnly);
    return;
  }
  if (gridRecordDiv_->TextMatrix(1, 0).isEmpty()) {
    ui::msgBox("Nessun dividendo trovato secondo i parametri inseriti", ui::vbInformation);
    return;
  }
  memorizzaAttivo_ = true;
}

void dividendiElabora::SSC_AvviaMemorizza_Click() {
  // The second button, No, is the default, so pressing Enter by habit does not store anything.
  if (ui::msgBox("Vuoi veramente memorizzare i dividendi mostrati in tabella?",
                 ui::vbYesNo | ui::vbDefaultButton2) != ui::vbYes)
    return;
  occupato(true);
  memorizzaDividendi();
  // memorizzaDividendi has already released the commands before its message, but on success it
  // clears memorizzaAttivo_ only afterwards. This call applies the new value and turns the store
  // button off.
  occupato(false);
}

void dividendiElabora::memorizzaDividendi() {
  try {
    // The rows are taken as text from the grid, in their present order, and ricerca_ tells the
    // store which search produced them.
    products::analysis::memorizzaDividendi(grid::righeTesto(gridRecordDiv_), ricerca_);
  } catch (const db::Error& e) {
    if (e.description() == kDividendiCambiati) memorizzaAttivo_ = false;  // a new search first
    occupato(false);
    // A refused value shows its description alone, while other database errors are preceded by
    // their number. After an error other than kDividendiCambiati the list stays storable, so the
    // user can try again.
    ui::msgBox(e.isRefusedValue() ? e.description() : erroreNumerato(e), ui::vbOKOnly);
    return;
  }
  occupato(false);
  ui::msgBox("Memorizzazione completata", ui::vbInformation);
  memorizzaAttivo_ = false;
  pulisciGriglia();
}

void dividendiElabora::SSC_Stampa_Click() { stampaDividendi(); }

void dividendiElabora::stampaDividendi() {
  const std::vector<QStringList> righe = grid::righeTesto(gridRecordDiv_);
  const QString intestazione = intestazioneDividendi(dtpDataDA_->date(), dtpDataA_->date());
  // The lambda captures the local rows and heading by reference, so it has to run before this
  // method returns.
  shell::stampaConErrore("dividendiElabora", [&] {
    stagingDividendi(righe, intestazione, shell::state().percorsoLogo);
  });
}

void dividendiElabora::gridRecordDiv_DblClick() {
  // Only a double click on the heading row sorts.
  if (gridRecordDiv_->MouseRow() != 0) return;
  const int col = gridRecordDiv_->MouseCol();
  int ordina = -1;
  if (col == 2 || col == 3 || col == 5) ordina = col;
  // The date column sorts on column 16, the narrow "datadbl", instead of on its displayed text.
  // Headings without a rule here leave ordina at -1 and the order unchanged.
  if (col == 7) ordina = 16;
  if (ordina < 0) return;
  gridRecordDiv_->setRedraw(false);
  gridRecordDiv_->sortByHeading(ordina, tagOrdine_);
  gridRecordDiv_->setRedraw(true);
}

}  // namespace products::analysis
