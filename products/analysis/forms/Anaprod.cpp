/*
 * Builds the window that lists the financial products held by the portfolios at a date, for one
 * portfolio state or all of them, and leads from there to a detail popup, a print and an export
 * form. A search empties the grid, blocks the buttons, runs the namespace-level calcolaAnalisi and
 * moves its rows into the grid with the total and a summary line. Popup and print then work from
 * the texts in the grid and the criteria boxes, not from a kept result. Grid row 0 is the heading
 * and row 1 always exists, blank when there is nothing to list, so an empty cell in row 1 is the
 * sign of an empty list.
 */
#include "products/analysis/forms/Anaprod.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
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
#include "products/analysis/Analisi.h"
#include "shell/ClsResize.h"
#include "shell/Databases.h"
#include "shell/Finestre.h"
#include "shell/Lookups.h"
#include "shell/MenuNavigazione.h"
#include "shell/Office.h"
#include "shell/Oggi.h"
#include "shell/Preview.h"
#include "shell/State.h"

namespace products::analysis {

namespace {

// The position in this list is the column number used as a plain figure all through this file: 1
// product key, 3 description, 4 ISIN, 11 unit value, 13 variation. Moving or inserting an entry
// means changing colonnaOrdine, the colouring and apriPopup as well. Columns of width 1 carry
// values for the code rather than for the reader.
const std::vector<std::pair<QString, int>> kIntestazioni = {
    {"Nr.", 400},          {"Codice", 1},       {"Gestore", 2800},    {"Denominazione prodotto", 3700},
    {"Cod. ISIN", 1600},   {"Valu", 600},       {"Port.", 500},       {"Data Valore", 1300},
    {"Valore Totale", 1500}, {"valoreTot", 1},  {"Quote", 1500},      {"Val. Unit.", 1200},
    {"Peso", 700},         {"Var. %", 700},     {"Dal", 1000},        {"dataNum", 1},
    {"valUnit", 1},        {"quote", 1},        {"dataValDBL", 1},    {"Tipologia", 2500},
    {"codTipologia", 1},   {"Categoria", 2500}, {"codCategoria", 1},  {"codTipoCLI", 1},
    {"Asset Class", 3500}};

const QColor kVerdeScuro(0, 64, 0);
const QColor kRosso(255, 0, 0);
const QString kNessunProdotto = "Nessun Prodotto Selezionato";

// The hidden twin a heading sorts by.
int colonnaOrdine(int col) {
  // Formatted amounts and dates sort badly as text: "1.000,00" would come before "200,00". So a
  // double click on heading 8 sorts by column 9, and one on heading 7 by column 18; a column
  // without a twin sorts by itself.
  switch (col) {
    case 7: return 18;
    case 8: return 9;
    case 10: return 17;
    case 11: return 16;
    case 14: return 15;
    default: return col;
  }
}

}  // namespace

Anaprod::Anaprod(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Anaprod");
  auto* layout = new QVBoxLayout(this);

  auto* Frame1 = forms::make<QGroupBox>(this, "Frame1", "Prodotti presenti nei portafogli");
  auto* criteri = new QHBoxLayout(Frame1);
  criteri->addWidget(new QLabel("Al", Frame1));
  dtpDataRif_ = forms::makeDateBox(Frame1, "dtpDataRif");
  criteri->addWidget(dtpDataRif_);
  criteri->addWidget(new QLabel("Stato Portafogli", Frame1));
  cbStato_ = forms::make<QComboBox>(Frame1, "cbStato");
  forms::chooseOnly(cbStato_);
  cbStato_->setMinimumContentsLength(14);
  criteri->addWidget(cbStato_);
  criteri->addWidget(new QLabel("Variazione prod. calcolata su ultime", Frame1));
  txtNumero_ = forms::makeNumberBox(Frame1, "txtNumero", forms::Cifre::Intere);
  txtNumero_->setMaxLength(4);
  txtNumero_->setMaximumWidth(50);
  criteri->addWidget(txtNumero_);
  criteri->addWidget(new QLabel("settimane", Frame1));
  SSCommand1_ = forms::make<QPushButton>(Frame1, "SSCommand1", "Ricerca");
  SSCommand1_->setToolTip("Avvia l'analisi dei prodotti");
  SSC_Stampa_ = forms::make<QPushButton>(Frame1, "SSC_Stampa", "Stampa");
  SSC_Stampa_->setToolTip("Stampa l'analisi dei prodotti");
  SSC_XRAY_ = forms::make<QPushButton>(Frame1, "SSC_XRAY", "MarketPro");
  SSC_XRAY_->setToolTip("Componi i prodotti");
  Command1_ = forms::make<QPushButton>(Frame1, "Command1", "-");
  for (QPushButton* b : {SSCommand1_, SSC_Stampa_, SSC_XRAY_, Command1_}) criteri->addWidget(b);
  criteri->addStretch();
  layout->addWidget(Frame1);

  fraProdotti_ = forms::make<QGroupBox>(this, "fraProdotti");
  auto* lista = new QVBoxLayout(fraProdotti_);
  gridprodo_ = forms::make<grid::FlexGrid>(fraProdotti_, "gridprodo");
  // Without heading double clicks the row 0 branch of gridprodo_DblClick would have nothing to
  // react to.
  gridprodo_->setHeadingDblClick(true);
  // Qt delivers the mouse events of a scrolling view to its viewport, so the filter sits there and
  // eventFilter compares against the viewport, not the grid.
  gridprodo_->viewport()->installEventFilter(this);
  lista->addWidget(gridprodo_, 1);
  layout->addWidget(fraProdotti_, 1);
  auto* piede = new QHBoxLayout;
  lbprod_ = forms::makeProgressLabel(this, "lbprod", "Prodotti Finanziari trovati 0000 per un valore totale di 000.000.000,00 euro");
  // The label comes wrapped in a parent widget of its own, and it is that parent which must go
  // into the layout.
  piede->addWidget(lbprod_->parentWidget(), 1);
  txtsommatoria_ = forms::make<QLineEdit>(this, "txtsommatoria");
  txtsommatoria_->setReadOnly(true);
  txtsommatoria_->setMaximumWidth(150);
  piede->addWidget(txtsommatoria_);
  layout->addLayout(piede);

  fraAttendi_ = forms::makeWaitBand(this);
  menu_ = shell::MenuNavigazione::applica(this, "Anaprod");

  connect(SSCommand1_, &QPushButton::clicked, this, &Anaprod::SSCommand1_Click);
  connect(SSC_Stampa_, &QPushButton::clicked, this, &Anaprod::SSC_Stampa_Click);
  connect(SSC_XRAY_, &QPushButton::clicked, this, &Anaprod::SSC_XRAY_Click);
  connect(Command1_, &QPushButton::clicked, this, &Anaprod::Command1_Click);
  connect(gridprodo_, &grid::FlexGrid::Click, this, &Anaprod::gridprodo_Click);
  connect(gridprodo_, &grid::FlexGrid::DblClick, this, &Anaprod::gridprodo_DblClick);
  // Both hooks may fire for one opening; Form_Activate only sets the title, so running it twice
  // changes nothing.
  forms::onShown(this, [this] { Form_Activate(); });
  forms::onActivated(this, [this] { Form_Activate(); });
  resize(1200, 700);

  // Load
  if (shell::state().schermoPiccolo == 0) {
    Resizer = std::make_unique<shell::ClsResize>();
    Resizer->setSourceForm(this);
    Resizer->SizeFormToScreen(100, true);
  }
  // The headings and the two rows must be in place before azzeraAnalisi, which reads and blanks
  // the cells of row 1.
  intestaGriglia();
  dtpDataRif_->setDate(shell::oggi());
  azzeraAnalisi();
  // The query can throw. If it does, the combo stays empty with index -1, which calcolaAnalisi and
  // apriPopup read as state 0, the same value as "TUTTI".
  shell::eseguiProtetto([this] { caricaStati(); });
  txtNumero_->setText("14");
  fraProdotti_->setTitle(kNessunProdotto);
  fraAttendi_->hide();
}

Anaprod::~Anaprod() = default;

void Anaprod::Form_Activate() {
  setWindowTitle(forms::caption(" -- ANALISI PRODOTTI: ", "Analisi Prodotti Finanziari Utilizzati"));
}

void Anaprod::closeEvent(QCloseEvent* e) {
  Resizer.reset();
  e->accept();
}

void Anaprod::intestaGriglia() {
  gridprodo_->setHeadings(kIntestazioni);
  gridprodo_->setRows(2);
}

void Anaprod::azzeraAnalisi() {
  txtsommatoria_->setText(text::formatMoney(0));
  svuotaGriglia();
  lbprod_->clear();
  SSC_Stampa_->setEnabled(false);
}

// Cutting to two rows drops everything below row 1, but row 1 itself survives and has to be
// blanked cell by cell. An empty "Nr." cell means it is blank already.
void Anaprod::svuotaGriglia() {
  gridprodo_->setRows(2);
  if (!gridprodo_->TextMatrix(1, 0).isEmpty())
    for (int c = 0; c < gridprodo_->Cols(); ++c) gridprodo_->setTextMatrix(1, c, QString());
}

void Anaprod::caricaStati() {
  cbStato_->clear();
  for (const db::Row& r :
       db::Connection(shell::cnDbBrixo).query("SELECT codStato, descr FROM StatoPort ORDER BY codStato"))
    cbStato_->addItem(r.value("descr").toString(), r.value("codStato").toInt());
  // "TUTTI" goes last with code 0, yet the first entry is the one selected: with two states in the
  // table, index 0 is the lower code and "TUTTI" is index 2. It is preselected only when the table
  // has no rows.
  cbStato_->addItem("TUTTI", 0);
  cbStato_->setCurrentIndex(0);
}

// The two directions differ on purpose of use: going busy also disables the print button, while
// leaving busy does not enable it again. SSCommand1_Click does that itself.
void Anaprod::occupato(bool si) {
  for (QPushButton* b : {SSCommand1_, SSC_XRAY_}) b->setEnabled(!si);
  if (si) SSC_Stampa_->setEnabled(false);
}

// The wait band shows once the analysis lasts; a short one paints the window once, with its rows.
void Anaprod::SSCommand1_Click() {
  svuotaGriglia();
  occupato(true);
  gridprodo_->setRedraw(false);
  {
    // The inner block ends the progress object's life before redraw and buttons come back.
    // calcolaAnalisi catches db::Error itself, so the lines after the block still run when the
    // database fails.
    const forms::Avanzamento avanzamento({fraAttendi_});
    calcolaAnalisi();
  }
  gridprodo_->setRedraw(true);
  occupato(false);
  SSC_Stampa_->setEnabled(true);
  fraProdotti_->setTitle(kNessunProdotto);
}

void Anaprod::calcolaAnalisi() {
  const int stato = cbStato_->currentIndex() >= 0 ? cbStato_->currentData().toInt() : 0;
  const qint64 settimane = static_cast<qint64>(text::val(txtNumero_->text()));
  EsitoAnalisi es;
  try {
    // The full qualification is needed: inside the class the plain name would find this member,
    // which takes no arguments.
    es = products::analysis::calcolaAnalisi(dtpDataRif_->date(), stato, settimane, [this](int n, double totale) {
      forms::paintAtPace(lbprod_, [&] { lbprod_->setText(sommarioAnalisi(n, totale)); });
    });
  } catch (const db::Error& e) {
    // The wait band is hidden before each message box, since the box holds up this function until
    // the user answers.
    fraAttendi_->hide();
    ui::msgBox("Errore n. " + QString::number(e.number()) + "\n" + e.description(), ui::vbCritical);
    lbprod_->setText("Prodotti Finanziari trovati 0");
    return;
  }
  if (es.fine == EsitoAnalisi::Fine::NessunMovimento) {
    fraAttendi_->hide();
    ui::msgBox("Non ci sono prodotti finanziari con le condizioni richieste!");
    lbprod_->setText("Prodotti Finanziari trovati 0");
    return;
  }
  // The count is taken before the rows are moved into the grid; afterwards es.righe can no longer
  // be relied on for its size.
  const int n = static_cast<int>(es.righe.size());
  const std::vector<bool> negativa = es.variazioneNegativa;
  // With no rows the fill is skipped and the blank row 1 stays.
  if (n > 0) gridprodo_->fill(std::move(es.righe));
  // Result row r sits in grid row r + 1, below the heading: result 0 colours row 1. Rows flagged
  // negative turn red, all the others dark green.
  for (int r = 0; r < n; ++r) gridprodo_->setCellForeColor(r + 1, 13, negativa[r] ? kRosso : kVerdeScuro);
  txtsommatoria_->setText(text::formatMoney(es.totale));  // shown as every amount; the weights take the run's own
  // Tested only after the fill, so rows and total that came with this ending are already on
  // display when the message names the product key.
  if (es.fine == EsitoAnalisi::Fine::MancaDescrizione) {
    fraAttendi_->hide();
    ui::msgBox("Manca descrizione prodotto " + QString::number(es.chiaveMancante));
    lbprod_->setText("Prodotti Finanziari trovati 0");
    return;
  }
  lbprod_->setText(sommarioAnalisi(n, es.totale));
}

void Anaprod::gridprodo_Click() {
  // Resetting first means that a click on the heading or on the blank row clears the name of the
  // earlier selection.
  fraProdotti_->setTitle(kNessunProdotto);
  const int r = gridprodo_->MouseRow();
  if (r >= 1 && r < gridprodo_->Rows() && !gridprodo_->TextMatrix(r, 0).isEmpty())
    fraProdotti_->setTitle("Prodotto selezionato: \"" + gridprodo_->TextMatrix(r, 3) + "\"");
}

void Anaprod::gridprodo_DblClick() {
  const int r = gridprodo_->MouseRow();
  if (r == 0) {
    // An empty key in row 1 means an empty list, with nothing to sort.
    if (gridprodo_->TextMatrix(1, 1).isEmpty()) return;
    gridprodo_->setRedraw(false);
    gridprodo_->sortByHeading(colonnaOrdine(gridprodo_->MouseCol()), tagOrdine_);
    gridprodo_->setRedraw(true);
    return;
  }
  if (gridprodo_->TextMatrix(r, 1).isEmpty()) return;
  apriPopup(r);
}

void Anaprod::gridprodo_MouseDown(int button, int riga) {
  if (button != Qt::RightButton) return;
  // Lets pending repaints finish while user input stays queued. The row is checked afterwards,
  // against the grid as it stands once those events have run.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  if (riga < 1 || riga >= gridprodo_->Rows() || gridprodo_->TextMatrix(riga, 1).isEmpty()) return;
  apriPopup(riga);
}

bool Anaprod::eventFilter(QObject* o, QEvent* e) {
  if (o == gridprodo_->viewport() && e->type() == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(e);
    // Every press other than the left one is taken away from the grid by returning true;
    // gridprodo_MouseDown then acts on the right button alone.
    if (m->button() != Qt::LeftButton) {
      const QModelIndex i = gridprodo_->indexAt(m->position().toPoint());
      // The model counts data rows from 0 and the grid counts its fixed rows too: with one fixed
      // row, model row 0 is grid row 1. A press outside the cells gives -1, which the handler
      // turns down.
      const int riga = i.isValid() ? i.row() + gridprodo_->FixedRows() : -1;
      const int bottone = m->button();
      // Queued, so the popup opens after the mouse event has been dealt with. Button and row are
      // copied because the event no longer exists by then.
      QMetaObject::invokeMethod(this, [this, bottone, riga] { gridprodo_MouseDown(bottone, riga); }, Qt::QueuedConnection);
      return true;
    }
  }
  return QWidget::eventFilter(o, e);
}

void Anaprod::apriPopup(int riga) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString chiave = gridprodo_->TextMatrix(riga, 1);
  // Set before the form is loaded, so the chosen key is already there for code that runs during
  // loading.
  shell::state().codProdScelto = chiave;
  QWidget* p = forms::load("AnaProdPOPUP");
  if (!p) {
    // Override cursors stack in Qt, so each way out after the set needs exactly one restore, or
    // the wait cursor stays.
    QApplication::restoreOverrideCursor();
    return;
  }
  // An ISIN that is empty or only spaces is replaced by a readable text, and that text goes into
  // both ISIN fields of the popup.
  const QString isin = text::trim(gridprodo_->TextMatrix(riga, 4)).isEmpty() ? QString("ISIN non presente")
                                                                              : gridprodo_->TextMatrix(riga, 4);
  forms::setControlText(p, "txtCodProd", chiave);
  forms::setControlText(p, "txtDescrGestore", gridprodo_->TextMatrix(riga, 2));
  forms::setControlText(p, "lbDescrProd", gridprodo_->TextMatrix(riga, 3));
  forms::setControlText(p, "txtCodIsin", isin);
  forms::setControlText(p, "txtValUnit", gridprodo_->TextMatrix(riga, 11));
  // State and end date are read from the boxes at this moment, with the same -1 to 0 rule as in
  // calcolaAnalisi; the start date is fixed.
  forms::setControlText(p, "txtCodStato",
                        QString::number(cbStato_->currentIndex() >= 0 ? cbStato_->currentData().toInt() : 0));
  forms::setControlText(p, "txtDataInizio", "31/10/2007");
  forms::setControlText(p, "txtDataFine", text::toDisplay(dtpDataRif_->date()));
  forms::setControlText(p, "txtIsin", isin);
  fraProdotti_->setTitle("Prodotto selezionato: \"" + gridprodo_->TextMatrix(riga, 3) + "\"");
  forms::show("AnaProdPOPUP");
  QApplication::restoreOverrideCursor();
}

void Anaprod::SSC_Stampa_Click() {
  // Rows, heading and subtitle are gathered before shell::stampa is called; the lambda it receives
  // only writes them to staging. The summary label serves as the subtitle, so its wording also
  // ends up in the print.
  const std::vector<QStringList> righe = grid::righeTesto(gridprodo_);
  const QString intestazione =
      intestazioneAnalisi(cbStato_->currentText(), text::toDisplay(dtpDataRif_->date()), shell::nomeStudio());
  const QString sottotitolo = lbprod_->text();
  const auto errore = shell::stampa("anaProdTipoUte", [&] {
    stagingAnalisi(righe, intestazione, sottotitolo, shell::state().percorsoLogo);
  });
  if (errore)
    ui::msgBox("Errore n. " + QString::number(errore->first) + " nella generazione della stampa analisi\n" +
               errore->second);
}

void Anaprod::SSC_XRAY_Click() {
  const std::vector<QStringList> righe = grid::righeTesto(gridprodo_);
  // A count of 0 stops here, before any form is loaded.
  if (elencoMarketPro(righe) == 0) {
    ui::msgBox("Non esistono prodotti valorizzabili con MarketPro", ui::vbInformation);
    return;
  }
  QWidget* x = forms::load("importaXRAY");
  // This window is hidden only once the other form is known to exist; a failed load leaves it on
  // screen. The caller's name is stored before the other form is shown.
  if (!x) return;
  shell::state().formChiamante = "Anaprod";
  hide();
  x->setWindowTitle("Esportazione analisi prodotti finanziari (BrixoAnalisi.lpe)");
  forms::show("importaXRAY");
}

void Anaprod::Command1_Click() { showMinimized(); }

}  // namespace products::analysis
