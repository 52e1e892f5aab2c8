/*
 * Shows a window with two panels, one for macro asset classes and one for the asset classes tied
 * to them, where rows are inserted, changed, deleted and reordered. Both panels run on the same
 * class, which receives its table and a row-reading function; the window adds the macro class
 * combo and the save and delete steps. A click copies a grid row into the entry fields, the save
 * button stores them through the table functions, and a stored change makes the panel read its
 * list again. The combo and the class list both show macro descriptions, so saving a macro class
 * refreshes them too. Code 1 is the "Non definito" row in both tables and can be neither changed
 * nor deleted here.
 */
#include "products/catalogue/forms/TabTipologieCLI.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/TypedOrder.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "products/catalogue/TabelleCodici.h"
#include "shell/State.h"

namespace products {

namespace {
// These are grid positions, so the headings and the row lists built in the window's constructor
// must keep this order. The two macro columns exist only in the asset class grid.
enum Colonna { kNr = 0, kSequ = 1, kDescr = 2, kCodMacro = 3, kDescrMacro = 4 };
const QString kNonDefinito = "\"Non definito\"";
QString traVirgolette(const QString& s) { return "\"" + s + "\""; }
}  // namespace

// One panel of the window: its list with the typed order, the two options, the description and
// the hidden code, "Lista/Rin." and "Memorizza". The controls are named with the panel's
// suffix ("gridMACRO", "descrMICRO", ...).
class PannelloCodici : public QGroupBox {
 public:
  // `righe` reads the table (renumbering it) as rows from "Nr." on, "Sequ." left empty.
  PannelloCodici(QWidget* padre, const QString& titolo, const QString& suffisso, const TabellaCodici& tabella,
                 std::vector<std::pair<QString, int>> colonne, std::function<std::vector<QStringList>()> righe)
      : QGroupBox(titolo, padre), righe_(std::move(righe)) {
    grid = forms::make<grid::FlexGrid>(this, "grid" + suffisso);
    grid->setHeadings(colonne);
    // One heading row plus one blank row, the same state carica() goes back to before each
    // reading.
    grid->setRows(2);
    nure = forms::make<QLabel>(this, "nure" + suffisso, " ");
    descr = forms::make<QLineEdit>(this, "descr" + suffisso);
    descr->setMaxLength(80);
    forms::selectAllOnClick(descr);
    cod = forms::make<QLineEdit>(this, "codTipoCli" + suffisso);
    cod->hide();
    // The two options share this panel as parent, so Qt keeps them exclusive within it and the
    // other panel's choice is not touched.
    inmod1 = forms::make<QRadioButton>(this, "inmod" + suffisso + "_1", "Inserimento");
    inmod2 = forms::make<QRadioButton>(this, "inmod" + suffisso + "_2", "Modifica");
    ric = forms::make<QPushButton>(this, "ric" + suffisso, "Lista/Rin.");
    modifi = forms::make<QPushButton>(this, "modifi" + suffisso, "Memorizza");
    modifi->setToolTip("Accetta i nuovi valori");
    for (QPushButton* b : {ric, modifi}) b->setAutoDefault(false);
    ordine = new forms::TypedOrder(grid, kNr, ordineDigitato(tabella), false, this);
    // The order is typed in "Sequ.", while rows are identified by "Nr."; this is why seleziona()
    // ignores clicks in that column.
    ordine->setOrderColumn(kSequ);
    ordine->connectTo([this](int k) { ordine->key(k); }, [this] { ordine->left(); });
    // `clicked` comes from the user and not from setChecked(), so modo() can set the option itself
    // without being called again.
    connect(inmod1, &QRadioButton::clicked, this, [this] { modo(1); });
    connect(inmod2, &QRadioButton::clicked, this, [this] { modo(2); });
    connect(ric, &QPushButton::clicked, this, [this] { carica(); });
  }

  // Lays out the list, the count, then `sopra` and the entry row.
  void disponi(QWidget* sopra) {
    auto* v = new QVBoxLayout(this);
    v->addWidget(grid, 1);
    v->addWidget(nure);
    if (sopra) v->addWidget(sopra);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel("Descrizione", this), 0, 0);
    g->addWidget(descr, 0, 1, 1, 2);
    g->addWidget(inmod1, 1, 0);
    g->addWidget(inmod2, 1, 1);
    v->addLayout(g);
    auto* b = new QHBoxLayout;
    b->addWidget(ric);
    b->addWidget(modifi);
    b->addStretch();
    v->addLayout(b);
  }

  // Changing mode always empties the entry fields, so a code loaded for a modification cannot
  // remain behind in an insertion. Callers that fill the fields must therefore call this first.
  void modo(int indice) {
    (indice == 1 ? inmod1 : inmod2)->setChecked(true);
    pulisci();
    forms::setCaptionRed(inmod1, indice != 1);
    forms::setCaptionRed(inmod2, indice == 1);
  }
  bool inserimento() const { return inmod1->isChecked(); }

  void pulisci() {
    cod->clear();
    descr->clear();
    // Only the asset class panel sets this function, and calling an empty std::function would
    // throw, hence the test.
    if (svuota) svuota();
  }

  // Reads the list again; the stored sequence then equals "Sequ." of every row.
  void carica() {
    // The fields go first because the row they were loaded from may no longer be in the list, or
    // may have a new position. The grid is then cut to one blank row, which is what stays on
    // screen if the reading fails or finds nothing.
    pulisci();
    grid->setRows(2);
    for (int c = 0; c < grid->Cols(); ++c) grid->setTextMatrix(1, c, QString());
    std::vector<QStringList> righe;
    try {
      righe = righe_();
    } catch (const db::Error& e) {
      ui::msgBox(db::saveErrorText(e));
      return;
    }
    if (righe.empty()) return;
    // One more row than the data, for the heading: 3 records need 4 grid rows, and record i goes
    // to row i + 1.
    grid->setRows(static_cast<int>(righe.size()) + 1);
    for (int i = 0; i < static_cast<int>(righe.size()); ++i) {
      for (int c = 0; c < righe[i].size(); ++c) grid->setTextMatrix(i + 1, c, righe[i][c]);
      // This overwrites the empty cell supplied by the reader. Rows get 10, 20, 30 and so on,
      // which leaves gaps: typing 15 can place a row between the first and the second.
      grid->setTextMatrix(i + 1, kSequ, QString::number((i + 1) * 10));
    }
    nure->setText("Record in tabella n.ro  " + QString::number(righe.size()));
    grid->setTopRow(1);
    grid->setRow(1);
  }

  // The clicked row loaded for a modification; false when there is none to load.
  bool seleziona() {
    if (grid->Col() == kSequ) return false;
    // Clearing comes before the row test, so a click on the blank row of an empty list also
    // empties the fields.
    pulisci();
    const int r = grid->Row();
    if (r < 1 || grid->TextMatrix(r, kNr).isEmpty()) return false;
    // Must come before the fields are filled, because modo() clears them.
    if (inserimento()) modo(2);
    cod->setText(grid->TextMatrix(r, kNr));
    descr->setText(grid->TextMatrix(r, kDescr));
    return true;
  }

  // The code of the loaded row, taken from the hidden field. It means something only in
  // modification mode, after seleziona() has filled it.
  qint64 codice() const { return static_cast<qint64>(text::val(cod->text())); }

  grid::FlexGrid* grid;
  QLabel* nure;
  QLineEdit* descr;
  QLineEdit* cod;
  QRadioButton* inmod1;
  QRadioButton* inmod2;
  QPushButton* ric;
  QPushButton* modifi;
  forms::TypedOrder* ordine;
  // Called by pulisci(), and so by every mode change, reading and row selection.
  std::function<void()> svuota;  // what else the panel's boxes hold

 private:
  // May throw db::Error, which carica() catches and shows.
  std::function<std::vector<QStringList>()> righe_;
};

TabTipologieCLI::TabTipologieCLI(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("TabTipologieCLI");
  setWindowTitle("Tabella Tipologie Prodotto Personalizzate");
  macro_ = new PannelloCodici(this, "Macro Asset Class", "MACRO", tabellaMacroClassi(),
                              {{"Nr.", 1}, {"Sequ.", 600}, {"Descrizione", 4500}}, [] {
                                // The empty second cell keeps the place of "Sequ.", which carica()
                                // fills in.
                                std::vector<QStringList> r;
                                for (const MacroClasse& m : caricaMacroClassi())
                                  r.push_back({QString::number(m.cod), QString(), m.descrizione});
                                return r;
                              });
  classi_ = new PannelloCodici(this, "Asset Class", "MICRO", tabellaClassi(),
                               {{"Nr.", 1}, {"Sequ.", 600}, {"Descrizione", 4500}, {"codMACRO", 1},
                                {"Macro Asset Class", 2500}},
                               [] {
                                 std::vector<QStringList> r;
                                 for (const Classe& c : caricaClassi())
                                   r.push_back({QString::number(c.cod), QString(), c.descrizione,
                                                QString::number(c.codMacro), c.descrMacro});
                                 return r;
                               });
  // Created as a child of the class panel, then handed to disponi(), which places it between the
  // count and the entry row.
  auto* associa = new QWidget(classi_);
  auto* h = new QHBoxLayout(associa);
  h->setContentsMargins(0, 0, 0, 0);
  h->addWidget(new QLabel("associata a Macro Asset", associa));
  cbMACRO_ = forms::make<QComboBox>(associa, "cbMACRO");
  forms::chooseOnly(cbMACRO_);  // a class always names an existing macro class
  h->addWidget(cbMACRO_, 1);
  // Clearing the class panel puts the combo back on its first entry; the count is tested because
  // this also runs before riempiCombo() has filled it.
  classi_->svuota = [this] {
    if (cbMACRO_->count() > 0) cbMACRO_->setCurrentIndex(0);
  };
  macro_->disponi(nullptr);
  classi_->disponi(associa);

  auto* layout = new QVBoxLayout(this);
  auto* pannelli = new QHBoxLayout;
  pannelli->addWidget(macro_, 2);
  pannelli->addWidget(classi_, 3);
  layout->addLayout(pannelli, 1);
  auto* rientra = forms::make<QPushButton>(this, "SSC_Rientra", "Rientro");
  rientra->setToolTip("Rientra in Tabelle Generali");
  layout->addWidget(rientra, 0, Qt::AlignRight);
  resize(1100, 560);

  connect(macro_->modifi, &QPushButton::clicked, this, [this] { memorizzaMacro(macro_->inserimento()); });
  connect(classi_->modifi, &QPushButton::clicked, this, [this] { memorizzaClasse(classi_->inserimento()); });
  connect(macro_->grid, &grid::FlexGrid::Click, this, [this] { macro_->seleziona(); });
  connect(classi_->grid, &grid::FlexGrid::Click, this, [this] {
    // seleziona() has just reset the combo through `svuota`, so the row's own macro class has to
    // be chosen after it. A code not found in the combo leaves the first entry selected.
    if (!classi_->seleziona()) return;
    const int i = cbMACRO_->findData(classi_->grid->TextMatrix(classi_->grid->Row(), kCodMacro).toLongLong());
    if (i >= 0) cbMACRO_->setCurrentIndex(i);
  });
  // The row under the mouse is passed on, which can be the heading or no row at all;
  // cancellaRiga() checks the range.
  connect(macro_->grid, &grid::FlexGrid::DblClick, this, [this] { cancellaMacro(macro_->grid->MouseRow()); });
  connect(classi_->grid, &grid::FlexGrid::DblClick, this, [this] { cancellaClasse(classi_->grid->MouseRow()); });
  connect(rientra, &QPushButton::clicked, this, &TabTipologieCLI::SSC_Rientra_Click);
  forms::onShown(this, [this] { Form_Activate(); });
  // Closing the window by other means takes the same path as "Rientro", so the hub is shown again
  // in that case too.
  forms::exitThrough(this, [this] { SSC_Rientra_Click(); });

  // Load.
  macro_->modo(1);
  classi_->modo(1);
  riempiCombo();
  classi_->carica();
  macro_->carica();
}

TabTipologieCLI::~TabTipologieCLI() = default;

void TabTipologieCLI::Form_Activate() {
  setWindowTitle(forms::caption(forms::kNoveSpazi, "Inserimento/modifica e cancellazione Asset Class"));
  // An order half typed when the window was left is dropped when it is shown again.
  macro_->ordine->cancel();
  classi_->ordine->cancel();
}

void TabTipologieCLI::riempiCombo() {
  cbMACRO_->clear();
  try {
    // Each entry carries the macro code as its data; memorizzaClasse() and the class row click
    // rely on it, not on the description.
    for (const MacroClasse& m : elencoMacroClassi()) cbMACRO_->addItem(m.descrizione, m.cod);
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
  }
  if (cbMACRO_->count() > 0) cbMACRO_->setCurrentIndex(0);
}

void TabTipologieCLI::SSC_Rientra_Click() {
  forms::show("TabelleGen");
  shell::state().formChiamante.clear();
  close();
}

namespace {
// An insertion: the new code, or the refusal when all codes are taken; a database failure
// shown with its insertion text. True when the row was stored.
bool inserito(const std::function<std::optional<int>()>& inserisci) {
  // An empty value after the call means that no code was free, which is a refusal and not a
  // database error.
  std::optional<int> cod;
  try {
    cod = inserisci();
  } catch (const db::Error& e) {
    ui::msgBox(db::insertErrorText(e));
    return false;
  }
  if (!cod) {
    ui::msgBox(kTuttiICodiciUsati, ui::vbExclamation);
    return false;
  }
  ui::msgBox("Inserito nuovo record", ui::vbInformation);
  return true;
}

// A modification of the row with code `cod` (code 1 refused before with `nonModificabile`).
bool modificato(const TabellaCodici& t, qint64 cod, const QString& nonModificabile, const std::function<void()>& modifica) {
  // Tested before any database access, so the fixed row is refused even when the database cannot
  // be reached.
  if (cod == 1) {
    ui::msgBox(nonModificabile, ui::vbExclamation);
    return false;
  }
  try {
    // The row may have gone since the list was read, so its existence is checked before the change
    // is written.
    if (!esisteCodice(t, cod)) {
      ui::msgBox("Non esiste il record da modificare");
      return false;
    }
    modifica();
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    return false;
  }
  ui::msgBox("Eseguita modifica", ui::vbInformation);
  return true;
}
}  // namespace

void TabTipologieCLI::memorizzaMacro(bool inserimento) {
  const QString d = macro_->descr->text();
  if (d.isEmpty()) {
    ui::msgBox("Manca la descrizione della Macro Asset Class");
    return;
  }
  // Read before anything is stored, because carica() and modo() both clear the field. An insertion
  // does not use it.
  const qint64 cod = macro_->codice();
  const bool fatto =
      inserimento ? inserito([&] { return inserisciMacroClasse(d); })
                  : modificato(tabellaMacroClassi(), cod, "Macro Asset Class " + kNonDefinito + " non modificabile!",
                               [&] { modificaMacroClasse(cod, d); });
  if (fatto) macro_->carica();
  // Runs after a failure as well: the panel returns to insertion with empty fields. Only the
  // missing description above leaves the entry as typed.
  macro_->modo(1);
  // The combo and the class list both show macro descriptions, so they are filled again after an
  // insertion or a renaming. This also clears whatever was being entered in the class panel.
  riempiCombo();
  classi_->carica();
}

void TabTipologieCLI::memorizzaClasse(bool inserimento) {
  const QString d = classi_->descr->text();
  if (d.isEmpty()) {
    ui::msgBox("Manca la descrizione dell'Asset Class");
    return;
  }
  const qint64 cod = classi_->codice();
  // The macro code stored with the chosen combo entry by riempiCombo().
  const qint64 macro = cbMACRO_->currentData().toLongLong();
  const bool fatto = inserimento ? inserito([&] { return inserisciClasse(d, macro); })
                                 : modificato(tabellaClassi(), cod, "Asset Class " + kNonDefinito + " non modificabile!",
                                              [&] { modificaClasse(cod, d, macro); });
  if (fatto) classi_->carica();
  classi_->modo(1);
}

// The deletion of row `r` of a panel's list, which `cancella` carries out once the row is
// confirmed (code 1 refused, the question answered Yes); `cancella` may ask more and give false
// to stop. The list is read again after the deletion.
void TabTipologieCLI::cancellaRiga(PannelloCodici* p, int r, const QString& nome, const QString& domanda,
                                   const std::function<bool(qint64, const QString&)>& cancella) {
  grid::FlexGrid* g = p->grid;
  // Row 0 is the heading; with 3 records the valid rows are 1 to 3.
  if (r < 1 || r >= g->Rows()) return;
  g->setRow(r);
  const QString d = traVirgolette(g->TextMatrix(r, kDescr));
  // An empty list row carries no class: there is nothing to delete, nor to name.
  if (g->TextMatrix(r, kNr).isEmpty()) return;
  const qint64 cod = static_cast<qint64>(text::val(g->TextMatrix(r, kNr)));
  if (cod == 1) {
    ui::msgBox(nome + " " + d + " non cancellabile!", ui::vbExclamation);
    return;
  }
  // A class without a description is named by its code.
  if (!ui::confermaCancellazione({.prima = domanda + "\"",
                                  .nome = g->TextMatrix(r, kDescr),
                                  .dopo = "\"?",
                                  .senzaNome = domanda + "codice " + QString::number(cod) + "?"}))
    return;
  try {
    // False means the user stopped at a further question: nothing was deleted and the list stays
    // as it is. Database errors raised inside `cancella`, its checks included, are caught here.
    if (!cancella(cod, d)) return;
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  p->carica();
}

void TabTipologieCLI::cancellaMacro(int r) {
  cancellaRiga(macro_, r, "Macro Asset Class", "Vuoi veramente cancellare la Macro Asset Class: ",
               [](qint64 cod, const QString&) {
                 cancellaMacroClasse(cod);
                 return true;
               });
}

void TabTipologieCLI::cancellaClasse(int r) {
  cancellaRiga(classi_, r, "Asset Class", "Vuoi veramente cancellare l'Asset Class: ", [](qint64 cod, const QString& d) {
    // The second question appears only when products use the class, since they would be moved to
    // "Non definito". No is the default button, so pressing Enter does not go ahead.
    if (prodottiDellaClasse(cod) > 0 &&
        ui::msgBox("Esistono dei prodotti definiti come " + d + ".Se prosegui a tutti questi sarà assegnato " +
                       kNonDefinito + "\r\nVuoi proseguire?",
                   ui::vbYesNo | ui::vbDefaultButton2) == ui::vbNo)
      return false;
    // The namespace is needed: inside this method the plain name finds the member taking a grid
    // row, which hides the free function taking a code.
    products::cancellaClasse(cod);
    return true;
  });
}

}  // namespace products
