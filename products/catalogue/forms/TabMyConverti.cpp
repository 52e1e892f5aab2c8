/*
 * Lists the user's import synonyms on demand and starts what can be done with one: deleting its
 * title or opening the popup on its product. `gridprodo_Click` copies the key and title of a row
 * into hidden boxes, and `gridprodo_DblClick` takes the title to delete from there, so the click
 * has to be handled before the double click. Each reading goes through `svuota` and then
 * `caricaSinonimi`, both from the button and after a deletion.
 */
#include "products/catalogue/forms/TabMyConverti.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "platform/db/Db.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "products/catalogue/Sinonimi.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace products {

namespace {
// Must follow the order of the headings and of the cells pushed in `caricaSinonimi`.
enum Colonna { kNr = 0, kKey = 1, kIsin = 2, kTitolo = 3, kDescr = 4, kGestore = 5, kValore = 6 };
QString selezionato(const QString& titolo) { return "Prodotto selezionato: \"" + titolo + "\""; }
const QString kRicorda = "\r\n(ricorda che NON sarà cancellato NESSUN movimento già eventualmente memorizzato)";
}  // namespace

// `Qt::Window` makes this a window of its own even when it has a parent.
TabMyConverti::TabMyConverti(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("TabMyConverti");
  setWindowTitle("Tabella sinonimi");
  auto* layout = new QVBoxLayout(this);
  fraProdotti_ = forms::make<QGroupBox>(this, "fraProdotti");
  auto* v = new QVBoxLayout(fraProdotti_);
  gridprodo_ = forms::make<grid::FlexGrid>(fraProdotti_, "gridprodo");
  // Lets a double click on the heading reach `gridprodo_DblClick`, which sorts when the row is 0.
  gridprodo_->setHeadingDblClick(true);
  // With this policy Qt emits `customContextMenuRequested` instead of opening a menu; the handler
  // connected below turns it into the popup.
  gridprodo_->setContextMenuPolicy(Qt::CustomContextMenu);
  v->addWidget(gridprodo_, 1);
  lbprod_ = forms::makeProgressLabel(fraProdotti_, "lbprod", "Nr. 000000 Prodotti trovati in archivio");
  // The layout takes the label's parent widget, not the label itself.
  v->addWidget(lbprod_->parentWidget());
  txtCodProd_ = forms::make<QLineEdit>(fraProdotti_, "txtCodProd");
  txtTitoloF_ = forms::make<QLineEdit>(fraProdotti_, "txtTitoloF");
  txtCodProd_->hide();
  txtTitoloF_->hide();
  layout->addWidget(fraProdotti_, 1);
  auto* bottoni = new QHBoxLayout;
  auto* meno = forms::make<QPushButton>(this, "Command1", "-");
  meno->setMaximumWidth(30);
  auto* avvia = forms::make<QPushButton>(this, "SSC_Aggiorna", "Avvia");
  auto* rientra = forms::make<QPushButton>(this, "SSC_Rientra", "Rientra");
  bottoni->addWidget(meno);
  bottoni->addWidget(avvia);
  bottoni->addStretch();
  bottoni->addWidget(rientra);
  layout->addLayout(bottoni);
  connect(meno, &QPushButton::clicked, this, &TabMyConverti::Command1_Click);
  connect(avvia, &QPushButton::clicked, this, &TabMyConverti::SSC_Aggiorna_Click);
  connect(rientra, &QPushButton::clicked, this, &TabMyConverti::SSC_Rientra_Click);
  connect(gridprodo_, &grid::FlexGrid::Click, this, &TabMyConverti::gridprodo_Click);
  connect(gridprodo_, &grid::FlexGrid::DblClick, this, &TabMyConverti::gridprodo_DblClick);
  connect(gridprodo_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    const QModelIndex i = gridprodo_->indexAt(p);
    // The index counts data rows from 0 while the grid's own row numbers include the heading: with
    // one fixed row, index row 0 becomes grid row 1. A point below the last row gives an invalid
    // index and is ignored.
    if (i.isValid()) gridprodo_MouseDown(i.row() + gridprodo_->FixedRows());
  });
  forms::onShown(this, [this] { Form_Activate(); });
  forms::exitThrough(this, [this] { SSC_Rientra_Click(); });
  resize(1100, 560);

  // Load: the headings, the list empty until "Avvia".
  gridprodo_->setHeadings({{"Nr.", 400}, {"keyProd", 1}, {"ISIN", 1300}, {"Denominazione Tracciato", 3800},
                           {"Denominazione DbBrixo", 3800}, {"Gestore BX", 2500}, {"Val. Unit.", 1200}});
  // Holds the sort state between double clicks on a heading; empty means nothing has been sorted
  // yet.
  gridprodo_->setProperty("Tag", QString());
  svuota();
}

void TabMyConverti::Form_Activate() {
  setWindowTitle(forms::caption(forms::kNoveSpazi, "Tabella visualizzazione sinonimi Tracciato"));
}

// Leaves the heading and one blank row. Its empty key cell is what makes the double click and the
// right button ignore it.
void TabMyConverti::svuota() {
  gridprodo_->setRows(2);
  for (int c = 0; c < gridprodo_->Cols(); ++c) gridprodo_->setTextMatrix(1, c, QString());
}

// Expects an emptied grid: on an error or an empty result it returns without touching the rows, so
// old ones would stay on view.
void TabMyConverti::caricaSinonimi() {
  std::vector<SinonimoUtente> righe;
  std::optional<int> contati;  // the last figure, shown whatever the pace showed
  const auto contatore = [this](int n) { lbprod_->setText("Nr. " + QString::number(n) + " Prodotti trovati in archivio"); };
  try {
    righe = caricaSinonimiUtente(shell::oggi(), [&](int n) {
      contati = n;
      forms::paintAtPace(lbprod_, [&] { contatore(n); });
    });
  } catch (const db::Error& e) {
    if (contati) contatore(*contati);
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  if (contati) contatore(*contati);
  if (righe.empty()) return;
  std::vector<QStringList> celle;
  int n = 0;
  for (const SinonimoUtente& s : righe)
    celle.push_back({QString::number(++n), QString::number(s.key), s.isin, s.titolo, s.descrizione, s.gestore,
                     text::numberToText(s.valoreEuro)});
  gridprodo_->fill(celle);
}

void TabMyConverti::SSC_Aggiorna_Click() {
  svuota();
  caricaSinonimi();
}

void TabMyConverti::SSC_Rientra_Click() {
  // `Ripristi` comes up before this window goes, so there is no moment with neither on screen.
  forms::show("Ripristi");
  close();
}

void TabMyConverti::Command1_Click() { showMinimized(); }

void TabMyConverti::gridprodo_Click() {
  // A click on the heading gives mouse row 0 and falls back to the current row: with row 4
  // current, clicking a heading picks row 4 again.
  const int r = gridprodo_->MouseRow() >= 1 ? gridprodo_->MouseRow() : gridprodo_->Row();
  if (r < 1 || r >= gridprodo_->Rows()) return;
  gridprodo_->setRow(r);
  txtCodProd_->setText(gridprodo_->TextMatrix(r, kKey));
  txtTitoloF_->setText(gridprodo_->TextMatrix(r, kTitolo));
  fraProdotti_->setTitle(selezionato(txtTitoloF_->text()));
}

void TabMyConverti::gridprodo_DblClick() {
  const int r = gridprodo_->MouseRow();
  // Row 0 passes this test because its key cell holds the heading text "keyProd"; the blank row is
  // stopped by its empty key.
  if (r < 0 || r >= gridprodo_->Rows() || gridprodo_->TextMatrix(r, kKey).isEmpty()) return;
  if (r == 0) {
    // `sortByHeading` works on a local copy of the tag, which is put back so that the next double
    // click starts from the state it left.
    QString tag = gridprodo_->property("Tag").toString();
    gridprodo_->sortByHeading(gridprodo_->MouseCol(), tag);
    gridprodo_->setProperty("Tag", tag);
    return;
  }
  const QString titolo = txtTitoloF_->text();
  // A synonym without a title is named by its product's code.
  const QString codice = " con codice " + gridprodo_->TextMatrix(r, kKey) + "?" + kRicorda;
  // Both questions must be answered yes; the first refusal leaves before anything is deleted.
  for (const QString domanda : {"Vuoi cancellare il prodotto", "Vuoi VERAMENTE cancellare il prodotto"})
    if (!ui::confermaCancellazione(
            {.prima = domanda + " \"", .nome = titolo, .dopo = "\"?" + kRicorda, .senzaNome = domanda + codice}))
      return;
  try {
    // The synonym is deleted by its title, not by the product key, which other titles may share.
    cancellaSinonimoUtente(titolo);
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  // A full reading also renumbers the rows and brings the count up to date.
  SSC_Aggiorna_Click();
}

void TabMyConverti::gridprodo_MouseDown(int r) {
  if (r < 1 || r >= gridprodo_->Rows() || gridprodo_->TextMatrix(r, kKey).isEmpty()) return;
  // Set after the row check, so that a return there cannot leave the wait pointer on. Qt stacks
  // override cursors, and the restore at the end takes this one off.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString key = gridprodo_->TextMatrix(r, kKey);
  const QString titolo = gridprodo_->TextMatrix(r, kTitolo);
  const QString isin = gridprodo_->TextMatrix(r, kIsin).trimmed().isEmpty() ? QString("ISIN non presente")
                                                                             : gridprodo_->TextMatrix(r, kIsin);
  shell::state().codProdScelto = key;
  QWidget* popup = forms::load("TabMyConvertiPOPUP");
  if (popup) {
    // The popup's boxes are found by object name, so a name changed there must be changed here.
    // The ISIN goes in twice: `txtIsin` is the box on view and `txtCodIsin` the copy from which it
    // is refilled when left blank. `txtDescrGestore` receives the product's description, from
    // `kDescr`.
    const std::pair<const char*, QString> campi[] = {{"txtCodProd", key},
                                                     {"txtDescrGestore", gridprodo_->TextMatrix(r, kDescr)},
                                                     {"lbDescrProd", titolo},
                                                     {"txtCodIsin", isin},
                                                     {"txtValUnit", gridprodo_->TextMatrix(r, kValore)},
                                                     {"txtCodStato", "1"},
                                                     {"txtDataFine", text::toDisplay(shell::oggi())},
                                                     {"txtIsin", isin}};
    for (const auto& [nome, valore] : campi) forms::setControlText(popup, nome, valore);
    fraProdotti_->setTitle(selezionato(titolo));
    // Shown after its boxes are filled, so it does not open with the previous product's data.
    forms::show("TabMyConvertiPOPUP");
  }
  QApplication::restoreOverrideCursor();
}

}  // namespace products
