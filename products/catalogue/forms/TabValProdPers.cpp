/*
 * Edits the dated manual values of one product, whose key sits as text in a hidden box and is read
 * through chiave(). Activation fills the list; a click on a row copies its date and value into the
 * boxes and turns the form to "Modifica"; "Memorizza" then inserts or updates, and a double click
 * deletes. The date in dtpData_ is the shared state: insert, update and delete all take their day
 * from it. After a write or a delete ricarica() returns the form to "Inserimento" and reads the
 * list again.
 */
#include "products/catalogue/forms/TabValProdPers.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/db/Db.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "products/catalogue/ValoriManuali.h"
#include "products/catalogue/forms/Comune.h"
#include "shell/Oggi.h"

namespace products {

TabValProdPers::TabValProdPers(QWidget* parent) : QDialog(parent) {
  setObjectName("TabValProdPers");
  auto* layout = new QVBoxLayout(this);
  // Filled by name from outside after construction, so the key must be read when needed and never
  // kept in a copy.
  codProdPers_ = forms::make<QLineEdit>(this, "codProdPers");
  codProdPers_->hide();
  fradati_ = forms::make<QGroupBox>(this, "fradati");
  auto* g = new QGridLayout(fradati_);
  g->addWidget(new QLabel("Cod. ISIN", fradati_), 0, 0);
  txtIsin_ = forms::make<QLineEdit>(fradati_, "txtIsin");
  txtIsin_->setReadOnly(true);
  forms::whenLeft(txtIsin_, [this] {
    if (!isVisible()) return;  // a window closing is no leaving
    if (text::trim(txtIsin_->text()).isEmpty()) txtIsin_->setText(isinSalvato_);
  });
  g->addWidget(txtIsin_, 0, 1);
  auto* cmdPulisciData = forms::make<QPushButton>(fradati_, "cmdPulisciData", "ISIN in memoria");
  cmdPulisciData->setToolTip("Copia in memoria il codice ISIN");
  cmdPulisciData->setAutoDefault(false);
  connect(cmdPulisciData, &QPushButton::clicked, this, &TabValProdPers::cmdPulisciData_Click);
  g->addWidget(cmdPulisciData, 0, 2);
  g->addWidget(new QLabel("Data", fradati_), 1, 0);
  dtpData_ = campoData(fradati_, "dtpData");
  g->addWidget(dtpData_, 1, 1);
  lbDescrValuta_ = forms::make<QLabel>(fradati_, "lbDescrValuta", "Valore in XXX");
  g->addWidget(lbDescrValuta_, 2, 0);
  txtValore_ = forms::makeNumberBox(fradati_, "txtValore", forms::Cifre::Decimali);
  txtValore_->setAlignment(Qt::AlignRight);
  forms::whenLeft(txtValore_, [this] {
    if (!isVisible()) return;
    if (text::trim(txtValore_->text()).isEmpty()) txtValore_->setText("0,00");
  });
  g->addWidget(txtValore_, 2, 1);
  auto* modi = new QHBoxLayout;
  inmod1_ = forms::make<QRadioButton>(fradati_, "inmod_1", "Inserimento");
  inmod2_ = forms::make<QRadioButton>(fradati_, "inmod_2", "Modifica");
  // Both buttons have the same parent, so Qt keeps them exclusive. The connection is to clicked,
  // which fires for the user but not for setChecked(); code that changes the mode must see to the
  // date box itself.
  for (QRadioButton* b : {inmod1_, inmod2_}) {
    modi->addWidget(b);
    connect(b, &QRadioButton::clicked, this, &TabValProdPers::inmod_Click);
  }
  g->addLayout(modi, 3, 0, 1, 2);
  modifi_ = forms::make<QPushButton>(fradati_, "modifi", "Memorizza");
  modifi_->setAutoDefault(false);
  forms::collega(modifi_, &QPushButton::clicked, this, &TabValProdPers::modifi_Click);
  g->addWidget(modifi_, 3, 2);
  chkData_ = forms::make<QCheckBox>(fradati_, "chkData", "Conserva data");
  g->addWidget(chkData_, 1, 2);
  layout->addWidget(fradati_);
  Grid1_ = forms::make<grid::FlexGrid>(this, "Grid1");
  layout->addWidget(Grid1_, 1);
  forms::collega(Grid1_, &grid::FlexGrid::Click, this, &TabValProdPers::Grid1_Click);
  forms::collega(Grid1_, &grid::FlexGrid::DblClick, this, &TabValProdPers::Grid1_DblClick);
  auto* SSCommand1 = forms::make<QPushButton>(this, "SSCommand1", "Rientro");
  SSCommand1->setAutoDefault(false);
  connect(SSCommand1, &QPushButton::clicked, this, &TabValProdPers::SSCommand1_Click);
  layout->addWidget(SSCommand1, 0, Qt::AlignRight);
  resize(520, 560);

  // Headings come first, then the empty state. No values are read here because the key has not
  // been written yet; that waits for the activation below.
  intestaGrigliaValori();
  pulisciValore();
  svuotaGrigliaValori();
  forms::onActivated(this, [this] { forms::protetto([this] { Form_Activate(); }); });
  forms::exitThrough(this, [this] { close(); });
}

qint64 TabValProdPers::chiave() const { return static_cast<qint64>(text::val(codProdPers_->text())); }

// Sets the text and the copy together; the focus handler of txtIsin_ would otherwise bring back
// the ISIN of an earlier product.
void TabValProdPers::impostaIsin(const QString& isin) {
  txtIsin_->setText(isin);
  isinSalvato_ = isin;
}

// The second column is kept one unit wide: it is there to carry the key that Grid1_DblClick reads
// back from the row. Grid1_Click reads columns 2 and 3 by number, so a change of order here must
// be followed there.
void TabValProdPers::intestaGrigliaValori() {
  Grid1_->setHeadings({{"Nr.", 450}, {"key", 1}, {"Data", 1200}, {"Valore", 1500}});
}

// Back to an insertion for today. The date box must be enabled again because inmod_Click locks it
// for a modification. The tick of "Conserva data" is left as it is.
void TabValProdPers::pulisciValore() {
  dtpData_->setDate(shell::oggi());
  dtpData_->setEnabled(true);
  txtValore_->setText("0,00");
  inmod1_->setChecked(true);
}

void TabValProdPers::svuotaGrigliaValori() { svuotaGriglia(Grid1_); }

void TabValProdPers::Form_Activate() {
  setWindowTitle(forms::caption("  ", "Valori Prodotti Pers."));
  caricaGrigliaValori();
}

void TabValProdPers::caricaGrigliaValori() {
  const std::vector<ValoreManuale> valori = valoriManuali(chiave());
  // With no values the grid is not touched, so the caller must have emptied it before: the
  // constructor and ricarica() both do.
  if (valori.empty()) return;
  std::vector<QStringList> righe;
  // The date is written with text::toDisplay and read back by Grid1_Click with text::parseDate;
  // the two formats must stay in step.
  for (size_t i = 0; i < valori.size(); ++i)
    righe.push_back({QString::number(i + 1), QString::number(chiave()), text::toDisplay(valori[i].data),
                     text::formatNumber(valori[i].valore, "#,##0.0000")});
  Grid1_->fill(righe);
}

void TabValProdPers::Grid1_Click() {
  const int r = Grid1_->MouseRow();
  Grid1_->setRow(r);
  Grid1_->setCol(Grid1_->MouseCol());
  // Row 0 is the heading, and a row without a date is the blank one of an empty list; neither may
  // reach the boxes.
  if (r < 1 || Grid1_->TextMatrix(r, 2).isEmpty()) return;
  dtpData_->setDate(text::parseDate(Grid1_->TextMatrix(r, 2)));
  txtValore_->setText(Grid1_->TextMatrix(r, 3));
  inmod2_->setChecked(true);
  // Called by hand, since setChecked() emits no clicked signal; without it the date would stay
  // open to change.
  inmod_Click();
}

// In a modification the date identifies the value to update, so it is locked. Going back to
// insertion drops what was shown and opens the date again.
void TabValProdPers::inmod_Click() {
  if (inmod1_->isChecked()) pulisciValore();
  else dtpData_->setEnabled(false);
}

void TabValProdPers::ricarica() {
  pulisciValore();
  // Emptying comes before loading: after the last value is deleted caricaGrigliaValori() returns
  // at once, and the deleted row would stay on show.
  svuotaGrigliaValori();
  caricaGrigliaValori();
}

void TabValProdPers::modifi_Click() {
  // An empty result means there is nothing to store, and the boxes are left as typed.
  const auto valore = valoreDaSalvare(txtValore_->text(), "Inserire un valore!", ui::vbExclamation);
  if (!valore) return;
  const QDate data = dtpData_->date();
  if (inmod1_->isChecked()) {
    // A date already taken leaves the stored value alone. The reload below still runs, so the
    // boxes go back to today and "0,00" in this case too.
    if (inserisciValorePers(chiave(), data, *valore) == EsitoValore::DataOccupata)
      ui::msgBox(QString::fromUtf8("Esiste già un valore alla data ") + text::toDisplay(data) +
                 "!\r\nInserimento non possibile!");
  } else {
    modificaValorePers(chiave(), data, *valore);
  }
  ricarica();
}

// Relies on the click that opens a double click: Grid1_Click has by then put the date of the row
// into dtpData_, while the key and the value shown come from the row itself.
void TabValProdPers::Grid1_DblClick() {
  const int r = Grid1_->MouseRow();
  if (r < 1 || Grid1_->TextMatrix(r, 1).isEmpty()) return;
  // The value double-clicked is named by what the list shows of it and by the day that goes.
  const QString giorno = " alla data " + text::toDisplay(dtpData_->date()) + "?";
  if (!ui::confermaCancellazione({.prima = "Vuoi veramente cancellare il valore ",
                                  .nome = Grid1_->TextMatrix(r, 3),
                                  .dopo = giorno,
                                  .senzaNome = "Vuoi veramente cancellare il valore" + giorno,
                                  .stile = ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2}))
    return;
  cancellaValorePers(static_cast<qint64>(text::val(Grid1_->TextMatrix(r, 1))), dtpData_->date());
  ricarica();
}

void TabValProdPers::cmdPulisciData_Click() {
  QClipboard* appunti = QGuiApplication::clipboard();
  appunti->clear();
  appunti->setText(txtIsin_->text());
}

void TabValProdPers::SSCommand1_Click() {
  // The editor is looked up by name and may not be loaded; then nothing is handed over and the
  // dialog just closes.
  if (QWidget* editor = forms::loaded("TabProdottiPers"))
    forms::setControlText(editor, "txtRicordaData", chkData_->isChecked() ? text::toDisplay(dtpData_->date()) : QString());
  close();
}

}  // namespace products
