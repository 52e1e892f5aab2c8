/*
 * Builds the analysis window in code and fills its fixed-income grid with rows computed by the
 * free function products::analizzaReddFisso. The list type in tipoCorrente_ follows the tab, 1 for
 * fixed income and 0 for funds and shares, and decides which lists the combo offers and what the
 * search and print buttons do. Column 1 of the grid holds the product key that a click passes to
 * the product card. Sorting rearranges the grid itself, and printing reads the grid back, so the
 * print follows the order on screen.
 */
#include "products/search/forms/AnaListePersonali.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/db/Db.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "products/search/AnalisiListe.h"
#include "products/search/ListePersonali.h"
#include "products/search/Scheda.h"
#include "shell/ClsResize.h"
#include "shell/Finestre.h"
#include "shell/MenuNavigazione.h"
#include "shell/Oggi.h"
#include "shell/Preview.h"
#include "shell/State.h"

namespace products {

namespace {

// Columns are addressed by position elsewhere: 0 is the row number, 1 the product key, 2 and 3
// open the card on a click, 16 takes the colour of the change. Moving a heading means moving its
// width and those indices too.
const char* const kTitoli[kColonneAnalisi] = {
    "Nr.",       "Codice",   "Tipologia",   "Denominazione prodotto", "Cod. ISIN", "Valuta",   "Tipo Coupon", "S&P",
    "Nr.Ced",    "Cedola",   "TRES lor.",   "TRES net.",              "Data Valore", "Cor.sec.", "Telquel",  "Prezzo acq.",
    "Var C.S.%", "dal",      "TRIMM",       "TRIST",                  "TRNOM",     "Durata",   "Duration",    "Data em.",
    "Data Scad.", "codCategoria", "codTipoCLI", "Asset Class",        "Lotto Minimo"};
// Width 1 leaves a column practically out of sight while its text stays readable by code: columns
// 1, 25, 26 and 27.
const int kLarghezze[kColonneAnalisi] = {400, 1,    2500, 4000, 1500, 700, 1200, 500, 600, 1200,
                                         1000, 1000, 1200, 1000, 1000, 1000, 800, 950, 800, 800,
                                         800, 800,  820,  1000, 1000, 1,    1,    1,   1500};

}  // namespace

AnaListePersonali::AnaListePersonali(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("AnaListePersonali");
  auto* layout = new QVBoxLayout(this);

  auto* Frame1 = forms::make<QGroupBox>(this, "Frame1", "Ricerca Liste Personali");
  auto* ricerca = new QHBoxLayout(Frame1);
  ricerca->addWidget(forms::make<QLabel>(Frame1, "lbListe", "Liste Personali"));
  cbListePersonali_ = forms::make<QComboBox>(Frame1, "cbListePersonali");
  forms::chooseOnly(cbListePersonali_);
  cbListePersonali_->setMinimumContentsLength(30);
  ricerca->addWidget(cbListePersonali_);
  ricerca->addWidget(forms::make<QLabel>(Frame1, "lbAl", "Al"));
  dtpDataRif_ = forms::makeDateBox(Frame1, "dtpDataRif");
  ricerca->addWidget(dtpDataRif_);
  ricerca->addWidget(forms::make<QLabel>(Frame1, "lbVariazione", "Variazione prod. calcolata su ultime"));
  txtNumero_ = forms::makeNumberBox(Frame1, "txtNumero", forms::Cifre::Intere);
  txtNumero_->setMaxLength(2);
  txtNumero_->setMaximumWidth(40);
  ricerca->addWidget(txtNumero_);
  ricerca->addWidget(forms::make<QLabel>(Frame1, "lbSettimane", "settimane"));
  SSCommand1_ = forms::make<QPushButton>(Frame1, "SSCommand1", "Ricerca");
  SSCommand1_->setToolTip("Avvia l'analisi dei prodotti");
  SSC_Stampa_ = forms::make<QPushButton>(Frame1, "SSC_Stampa", "Stampa");
  SSC_Stampa_->setToolTip("Stampa l'analisi dei prodotti");
  cmdVediEuribor_ = forms::make<QPushButton>(Frame1, "cmdVediEuribor", "Indici Cedole");
  Command1_ = forms::make<QPushButton>(Frame1, "Command1", "-");
  for (QPushButton* b : {SSCommand1_, SSC_Stampa_, cmdVediEuribor_, Command1_}) ricerca->addWidget(b);
  ricerca->addStretch();
  layout->addWidget(Frame1);

  SSTab1_ = forms::make<QTabWidget>(this, "SSTab1");
  // Adds one tab page and hands its grid and counter label back through the two reference
  // parameters. The order of the two calls below fixes the tab indices, 0 for funds and shares and
  // 1 for fixed income, on which SSTab1_Click relies.
  auto pagina = [&](const char* cornice, const char* griglia, const char* etichetta, const QString& titolo,
                    grid::FlexGrid*& g, QLabel*& l) {
    auto* f = forms::make<QGroupBox>(SSTab1_, cornice);
    auto* v = new QVBoxLayout(f);
    g = forms::make<grid::FlexGrid>(f, griglia);
    l = forms::makeProgressLabel(f, etichetta, "Trovati nr 000000 prodotti");
    v->addWidget(g, 1);
    v->addWidget(l->parentWidget());
    SSTab1_->addTab(f, titolo);
  };
  pagina("fraListaPort", "gridListaPersFondiAzioni", "lbInfoFondiAzioni", "Lista Personale Fondi Azioni",
         gridListaPersFondiAzioni_, lbInfoFondiAzioni_);
  pagina("fraListaPortLiq", "gridListaPersReddFisso", "lbInfoReddFisso", "Lista Personale Reddito Fisso",
         gridListaPersReddFisso_, lbInfoReddFisso_);
  gridListaPersFondiAzioni_->setCols(23);
  gridListaPersFondiAzioni_->setRows(2);
  // Selected before currentChanged is connected, so no SSTab1_Click runs here; tabCorrente_ starts
  // at 1 to match.
  SSTab1_->setCurrentIndex(1);
  layout->addWidget(SSTab1_, 1);

  fraAttendi_ = forms::makeWaitBand(this);

  menu_ = shell::MenuNavigazione::applica(this, "AnaListePersonali");

  connect(SSCommand1_, &QPushButton::clicked, this, &AnaListePersonali::SSCommand1_Click);
  connect(SSC_Stampa_, &QPushButton::clicked, this, &AnaListePersonali::SSC_Stampa_Click);
  connect(cmdVediEuribor_, &QPushButton::clicked, this, &AnaListePersonali::cmdVediEuribor_Click);
  connect(Command1_, &QPushButton::clicked, this, &AnaListePersonali::Command1_Click);
  // The signal gives only the new index, while SSTab1_Click wants the tab that was left, so
  // tabCorrente_ remembers it between two changes.
  connect(SSTab1_, &QTabWidget::currentChanged, this, [this](int nuova) {
    const int lasciata = tabCorrente_;
    tabCorrente_ = nuova;
    if (lasciata != nuova) SSTab1_Click(lasciata);
  });
  connect(gridListaPersReddFisso_, &grid::FlexGrid::Click, this, &AnaListePersonali::gridListaPersReddFisso_Click);
  // The header counts its sections without the fixed columns: with one fixed column, section 2 is
  // grid column 3.
  connect(gridListaPersReddFisso_->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
          [this](int sezione) { ordina(sezione + gridListaPersReddFisso_->FixedCols()); });
  forms::onShown(this, [this] { Form_Activate(); });
  forms::onActivated(this, [this] { Form_Activate(); });
  resize(1200, 700);

  // Load
  if (shell::state().schermoPiccolo == 0) {
    Resizer = std::make_unique<shell::ClsResize>();
    Resizer->setSourceForm(this);
    Resizer->SizeFormToScreen(100, true);
  }
  impostaGrigliaReddFisso();
  shell::eseguiProtetto([this] { caricaListePersonali(1); });
  dtpDataRif_->setDate(shell::oggi());
  txtNumero_->setText("14");
  tipoCorrente_ = 1;
  SSC_Stampa_->setEnabled(false);
}

// Defaulted here because the header only declares ClsResize, and destroying the unique_ptr Resizer
// needs the complete type.
AnaListePersonali::~AnaListePersonali() = default;

void AnaListePersonali::Form_Activate() {
  setWindowTitle(forms::caption(" -- ", "ANALISI PRODOTTI: Analisi Liste Personali"));
}

// The product card and the coupon index window opened from here do not outlive this window.
void AnaListePersonali::closeEvent(QCloseEvent* e) {
  forms::unload("valoriProdotti");
  forms::unload("IndiciCedole");
  Resizer.reset();
  e->accept();
}

void AnaListePersonali::impostaGrigliaReddFisso() {
  gridListaPersReddFisso_->setCols(kColonneAnalisi);
  gridListaPersReddFisso_->setFixedCols(1);
  // Two rows are the empty state: the heading and one blank row.
  gridListaPersReddFisso_->setRows(2);
  for (int c = 0; c < kColonneAnalisi; ++c) {
    gridListaPersReddFisso_->setTextMatrix(0, c, kTitoli[c]);
    gridListaPersReddFisso_->setColWidth(c, kLarghezze[c]);
  }
}

void AnaListePersonali::caricaListePersonali(int tipoLista) {
  cbListePersonali_->clear();
  // The list's key travels as the item's data, from which analizzaReddFisso reads it back.
  for (const ListaPersonale& l : listePerTipo(tipoLista)) cbListePersonali_->addItem(l.denominazione, l.key);
  // With no list of this type the index is -1, which analizzaReddFisso turns into an empty
  // optional.
  cbListePersonali_->setCurrentIndex(cbListePersonali_->count() > 0 ? 0 : -1);
}

void AnaListePersonali::SSTab1_Click(int tabLasciato) {
  // The argument is the tab that was left, so the type is that of the other one: leaving tab 0
  // gives type 1, leaving tab 1 gives type 0. This holds for two tabs only.
  const int tipo = tabLasciato == 0 ? 1 : 0;
  shell::eseguiProtetto([&] { caricaListePersonali(tipo); });
  tipoCorrente_ = tipo;
}

// Shrinks the grid to the heading and one row. That row is blanked only when its first cell, the
// row number, is filled.
void AnaListePersonali::svuotaGriglia(grid::FlexGrid* g) {
  g->setRows(2);
  if (!g->TextMatrix(1, 0).isEmpty())
    for (int c = 0; c < g->Cols(); ++c) g->setTextMatrix(1, c, QString());
}

// The wait band shows once the analysis lasts; a short one paints the list once, with its rows.
void AnaListePersonali::SSCommand1_Click() {
  if (tipoCorrente_ == 0) {
    svuotaGriglia(gridListaPersFondiAzioni_);
    ui::msgBox("Funzione non ancora implementata", ui::vbInformation);
  } else {
    svuotaGriglia(gridListaPersReddFisso_);
    // Blanks row 1 even when its number cell is empty, a case in which svuotaGriglia leaves the
    // other cells alone.
    for (int c = 0; c < kColonneAnalisi; ++c) gridListaPersReddFisso_->setTextMatrix(1, c, QString());
    gridListaPersReddFisso_->setRedraw(false);
    {
      // The inner braces end avanzamento before redrawing is turned on again, so the grid is
      // painted after the wait band's guard is gone.
      const forms::Avanzamento avanzamento({fraAttendi_});
      shell::eseguiProtetto([this] { analizzaReddFisso(); });
    }
    gridListaPersReddFisso_->setRedraw(true);
  }
  SSC_Stampa_->setEnabled(true);
}

// Turns the controls into arguments for the computation, which reports its running count through
// the callback, and then writes the result in one go. Without rows it returns early and the grid
// stays as SSCommand1_Click emptied it.
void AnaListePersonali::analizzaReddFisso() {
  std::optional<qint64> lista;
  if (cbListePersonali_->currentIndex() >= 0) lista = cbListePersonali_->currentData().toLongLong();
  const int settimane = static_cast<int>(text::val(txtNumero_->text()));
  const std::vector<RigaAnalisi> righe =
      products::analizzaReddFisso(lista, dtpDataRif_->date(), settimane, [this](int n) {
        forms::paintAtPace(lbInfoReddFisso_,
                           [&] { lbInfoReddFisso_->setText("Trovati nr " + QString::number(n) + " prodotti"); });
      });
  if (righe.empty()) return;
  // Sets the final count outside paintAtPace, which may not have painted the last one reported.
  lbInfoReddFisso_->setText("Trovati nr " + QString::number(righe.size()) + " prodotti");
  // One row more than the result, for the heading: 12 bonds give 13 rows, with data in rows 1 to
  // 12.
  gridListaPersReddFisso_->setRows(static_cast<int>(righe.size()) + 1);
  int r = 0;
  for (const RigaAnalisi& riga : righe) {
    ++r;
    for (int c = 0; c < kColonneAnalisi; ++c) gridListaPersReddFisso_->setTextMatrix(r, c, riga.celle[c]);
    // Column 16 is the change of the clean price; a row without data keeps the grid's own colour.
    if (riga.conDati) gridListaPersReddFisso_->setCellForeColor(r, 16, riga.coloreVariazione);
  }
}

void AnaListePersonali::gridListaPersReddFisso_Click() {
  const int riga = gridListaPersReddFisso_->MouseRow();
  const int colonna = gridListaPersReddFisso_->MouseCol();
  // Row 0 is the heading. Only the type and description columns open the card.
  if (riga < 1 || (colonna != 2 && colonna != 3)) return;
  const QString chiave = gridListaPersReddFisso_->TextMatrix(riga, 1);
  // The blank row of an empty grid has no key.
  if (chiave.isEmpty()) return;
  db::processEventsAtPace();
  // Not modal, so the analysis stays usable beside the card.
  mostraScheda(chiave.toLongLong(), gridListaPersReddFisso_->TextMatrix(riga, 3), false);
}

// Sorts by one column, ascending first and descending when the same heading is double-clicked
// again. The values are compared as numbers only if each filled cell of the column is a number;
// blank cells do not count against it, and the first text found ends the test.
void AnaListePersonali::ordina(int colonna) {
  grid::FlexGrid* g = gridListaPersReddFisso_;
  g->setRedraw(false);
  bool numeri = true;
  for (int r = 1; r < g->Rows() && numeri; ++r) {
    const QString t = g->TextMatrix(r, colonna);
    if (!t.isEmpty() && !text::isNumeric(t)) numeri = false;
  }
  // tagOrdine_ holds the column last sorted ascending, or "0". Double clicks on column 3 sort
  // ascending (tag "3"), descending (tag "0"), then ascending again. The header connection passes
  // 1 or more, so "0" matches none of its columns.
  const bool discendente = tagOrdine_ == QString::number(colonna);
  g->Sort(colonna, !discendente, numeri);
  tagOrdine_ = discendente ? "0" : QString::number(colonna);
  // The sort carries the number cells along with their rows, so column 0 has to be counted again
  // from the top.
  rinumeraRighe();
  g->setRedraw(true);
}

void AnaListePersonali::rinumeraRighe() {
  for (int r = 1; r < gridListaPersReddFisso_->Rows(); ++r)
    gridListaPersReddFisso_->setTextMatrix(r, 0, QString::number(r));
}

void AnaListePersonali::SSC_Stampa_Click() {
  fraAttendi_->show();
  if (tipoCorrente_ == 0)
    ui::msgBox("Stampa non ancora implementata", ui::vbInformation);
  else
    stampaGriglia();
  fraAttendi_->hide();
}

void AnaListePersonali::stampaGriglia() {
  grid::FlexGrid* g = gridListaPersReddFisso_;
  std::vector<std::array<QString, kColonneAnalisi>> righe;
  for (int r = 1; r < g->Rows(); ++r) {
    std::array<QString, kColonneAnalisi> x;
    // Copies the texts as displayed, including the columns that are practically out of sight,
    // since the print expects all kColonneAnalisi cells.
    for (int c = 0; c < kColonneAnalisi; ++c) x[c] = g->TextMatrix(r, c);
    righe.push_back(x);
  }
  Stampa s;
  s.intestazione = windowTitle();
  s.sottotitolo = sottotitoloAnalisi(cbListePersonali_->currentText(), text::toDisplay(dtpDataRif_->date()),
                                     txtNumero_->text());
  s.pathLogo = shell::state().percorsoLogo;
  try {
    scriviStampa(righe, s);
    // Reached only when scriviStampa has not thrown, so the viewer does not open on a print that
    // failed. The report name is set first because mostraViewer is given no argument.
    shell::state().nomeReport = "anaListePersonaliTLX";
    shell::mostraViewer();
  } catch (const db::Error& e) {
    ui::msgBox("Errore " + e.description() + " - in stampaGriglia()");
  } catch (const std::exception& e) {
    ui::msgBox("Errore " + QString::fromUtf8(e.what()) + " - in stampaGriglia()");
  }
}

void AnaListePersonali::cmdVediEuribor_Click() { forms::show("IndiciCedole"); }

void AnaListePersonali::Command1_Click() { showMinimized(); }

}  // namespace products
