/*
 * Lists the product managers and lets the user add one or rename one through `CodeTableEditor`.
 * `rowClicked` copies the key into the hidden `codGestore_`, which `store` uses to find the
 * record, and locks the description and "Memorizza" when the "Agg." cell says "N". `modeChosen`
 * lifts that lock.
 */
#include "products/catalogue/forms/TabGestori.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "products/catalogue/TabelleCodici.h"
#include "shell/State.h"

namespace products {

namespace {
// Here the code is column 0: the list has no order column, so the rows of `righeGestori` match the
// headings one to one.
enum Colonna { kCod = 0, kDescr = 1, kAgg = 2 };

std::vector<QStringList> righeGestori(bool& troncato) {
  troncato = false;
  std::vector<QStringList> righe;
  // The "S" or "N" written here is what `rowClicked` later reads to decide on the lock.
  for (const Gestore& g : caricaGestori()) righe.push_back({QString::number(g.key), g.descr, g.aggiunto ? "S" : "N"});
  return righe;
}
}  // namespace

TabGestori::TabGestori(QWidget* parent)
    : CodeTableEditor({.name = "TabGestori",
                       .title = "Tabella Gestori",
                       .caption = {" -- ", "INS. GESTORI PRODOTTI"},
                       .columns = {{"Cod", 600}, {"Descrizione", 5500}, {"Agg.", 500}},
                       .codeColumn = kCod,
                       .readRows = righeGestori,
                       .orderColumn = false,
                       .countText = "Record in tabella n.ro  ",
                       .exitTip = "Rientra in Tabelle Generali",
                       .storeTip = "Accetta i nuovi valori",
                       .leave =
                           [] {
                             // Shows the hub whatever `formChiamante` holds, unlike `TabBanche`,
                             // which tests it first.
                             forms::show("TabelleGen");
                             shell::state().formChiamante.clear();
                           }},
                      parent) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Grid1_, 1);
  layout->addWidget(nure_);
  auto* dati = new QGroupBox(this);
  auto* g = new QGridLayout(dati);
  g->addWidget(new QLabel("Descrizione", dati), 0, 0);
  descr_ = forms::make<QLineEdit>(dati, "descr");
  descr_->setMaxLength(60);
  forms::selectAllOnClick(descr_);
  g->addWidget(descr_, 0, 1);
  codGestore_ = forms::make<QLineEdit>(dati, "codGestore");
  codGestore_->hide();
  g->addWidget(inmod1_, 1, 0);
  g->addWidget(inmod2_, 1, 1, Qt::AlignLeft);
  layout->addWidget(dati);
  auto* bottoni = buttonRow();
  auto* meno = forms::make<QPushButton>(this, "Command1", "-");
  meno->setMaximumWidth(30);
  meno->setAutoDefault(false);
  connect(meno, &QPushButton::clicked, this, &TabGestori::Command1_Click);
  // Index 0 puts the button at the left end of the row built by the base.
  bottoni->insertWidget(0, meno);
  layout->addLayout(bottoni);
  ric_->hide();  // the list is read again after every save
  resize(640, 480);

  impostaModo(1);
  loadList();
}

void TabGestori::Command1_Click() { showMinimized(); }

void TabGestori::clearEntry() {
  codGestore_->clear();
  descr_->clear();
  // A disabled box cannot take the focus, and this one is disabled after a click on a locked
  // manager.
  if (isVisible() && descr_->isEnabled()) descr_->setFocus();
}

// The index does not matter: either mode starts with the box and the button usable.
void TabGestori::modeChosen(int) {
  descr_->setEnabled(true);
  modifi_->setEnabled(true);
}

void TabGestori::store(bool inserimento) {
  if (descr_->text().isEmpty()) {
    ui::msgBox("Manca la descrizione");
    return;
  }
  if (inserimento) {
    storeNew([this] { return inserisciGestore(descr_->text()).has_value(); }, "Inserito nuovo record",
             kTuttiICodiciUsati);
  } else if (codGestore_->text().isEmpty()) {
    ui::msgBox("Manca IVA da modificare");
  } else {
    // The key is copied into a local, so the existence test and the write work on the same record.
    const qint64 key = static_cast<qint64>(text::val(codGestore_->text()));
    storeChange([key] { return esisteCodice(tabellaGestori(), key); }, [&] { modificaGestore(key, descr_->text()); },
                "Non esiste il record da modificare", "Eseguita modifica");
  }
  impostaModo(1);
}

void TabGestori::rowClicked(int r) {
  // A click in the code column changes nothing; the other columns pick the row.
  if (Grid1_->Col() == kCod) return;
  clearEntry();
  if (r < 1 || Grid1_->TextMatrix(r, kCod).isEmpty()) return;
  if (inInserimento()) impostaModo(2);
  codGestore_->setText(Grid1_->TextMatrix(r, kCod));
  descr_->setText(Grid1_->TextMatrix(r, kDescr));
  // The lock is set after the mode switch above, since `modeChosen` enables both controls. Any
  // mark other than "N" leaves the manager editable.
  const bool modificabile = Grid1_->TextMatrix(r, kAgg) != "N";
  descr_->setEnabled(modificabile);
  modifi_->setEnabled(modificabile);
}

}  // namespace products
