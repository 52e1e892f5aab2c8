/*
 * Builds a search dialog, runs one query for both of its search buttons and hands the clicked
 * mandate back through the shared mandates state. Both buttons end in `cerca`, which empties the
 * grid before it queries, so rows of an earlier search are not left for picking after a failure or
 * an empty result. Only a click on the grid writes `keyIncaricoCorrente`; the other ways out leave
 * it alone. The constructor prepares the grid before it reads the states, so a database failure
 * there still leaves a window that can search.
 */
#include "mandates/forms/ListInca.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "mandates/RicercaIncarichi.h"
#include "mandates/State.h"
#include "mandates/Voci.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Ui.h"
#include "shell/State.h"

namespace mandates {
namespace {
const char* const kNessuno = "Nessun Incarico trovato!";
}  // namespace

ListInca::ListInca(QWidget* parent) : QDialog(parent) {
  setObjectName("ListInca");
  setWindowTitle(forms::caption(forms::kNoveSpazi, "Lista Incarichi"));
  auto* colonna = new QVBoxLayout(this);
  auto* Frame3 = forms::make<QGroupBox>(this, "Frame3", "Lista Incarichi");
  colonna->addWidget(Frame3);
  auto* interno = new QVBoxLayout(Frame3);
  auto* Frame1 = forms::make<QGroupBox>(Frame3, "Frame1", "Selezionare il tipo di ricerca");
  auto* ricerca = new QHBoxLayout(Frame1);
  ricerca->addWidget(forms::make<QLabel>(Frame1, "Label1", "Stato Incarico"));
  cbStato_ = forms::make<QComboBox>(Frame1, "cbStato");
  forms::chooseOnly(cbStato_);
  ricerca->addWidget(cbStato_);
  txtIncarico_ = forms::make<QLineEdit>(Frame1, "txtIncarico");
  ricerca->addWidget(txtIncarico_, 1);
  auto* perCodice = forms::make<QPushButton>(Frame1, "SSC_RicercaCod", "Per codice");
  auto* perTitolo = forms::make<QPushButton>(Frame1, "SSC_RicercaTitolo", "Per Titolo");
  ricerca->addWidget(perCodice);
  ricerca->addWidget(perTitolo);
  txtcodNome_ = forms::make<QLineEdit>(Frame1, "txtcodNome");
  txtcodNome_->hide();
  interno->addWidget(Frame1);
  auto* Frame2 = forms::make<QGroupBox>(Frame3, "Frame2");
  auto* lista = new QVBoxLayout(Frame2);
  Grid1_ = forms::make<grid::FlexGrid>(Frame2, "Grid1");
  lista->addWidget(Grid1_, 1);
  lblCont_ = forms::make<QLabel>(Frame2, "lblCont", " ");
  lista->addWidget(lblCont_);
  interno->addWidget(Frame2, 1);
  auto* piede = new QHBoxLayout;
  piede->addStretch(1);
  auto* cmannu = forms::make<QPushButton>(this, "cmannu", "Rientra");
  piede->addWidget(cmannu);
  colonna->addLayout(piede);
  // Push buttons inside a QDialog are auto-default, so Enter in the search text would press one of
  // them. With that switched off, a search starts only from a deliberate press on one of the two
  // search buttons.
  for (QPushButton* b : {perCodice, perTitolo, cmannu}) b->setAutoDefault(false);
  resize(1000, 520);

  connect(perCodice, &QPushButton::clicked, this, &ListInca::SSC_RicercaCod_Click);
  connect(perTitolo, &QPushButton::clicked, this, &ListInca::SSC_RicercaTitolo_Click);
  connect(cmannu, &QPushButton::clicked, this, &ListInca::cmannu_Click);
  connect(Grid1_, &grid::FlexGrid::Click, this, &ListInca::Grid1_Click);
  // The close box and Escape close without a choice, leaving the caller's mandate as it was.
  forms::exitThrough(this, [this] { close(); });

  // Load.
  txtIncarico_->clear();
  // The columns are set up before the database is touched, so they are there even when reading the
  // states fails.
  gri1();
  try {
    // On a db::Error the combo stays empty after the message, its index stays -1, and `cerca` then
    // searches without a state filter.
    const std::vector<Voce> stati = vociScheda().stati;
    if (!stati.empty()) {
      // `cerca` recognises "TUTTI" by its position, index 0, and not by its data 0. It has to stay
      // the first entry, or a real state would be taken for no filter.
      cbStato_->addItem("TUTTI", 0);
      for (const Voce& v : stati) cbStato_->addItem(v.testo, v.dato);
      cbStato_->setCurrentIndex(0);
    }
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
  }
}

// The order of the columns must match the rows that `listaIncarichi` returns, since `fill` takes
// them as they are, and column 0 must stay the key that `Grid1_Click` reads back. The columns of
// width 1 carry keys and codes along with the row, practically out of sight.
void ListInca::gri1() {
  Grid1_->setFixedCols(0);
  Grid1_->setHeadings({{"key", 1},
                       {"Codice", 800},
                       {"Titolo", 3500},
                       {"codOggetto", 1},
                       {"Oggetto", 3500},
                       {"tipoIncarico", 1},
                       {"Tipo Incarico", 1000},
                       {"Data Apertura", 1300},
                       {"codStato", 1},
                       {"Stato", 2500},
                       {"codConsulente", 1},
                       {"Consulente", 2500}});
  svuota();
  Grid1_->setRow(0);
}

void ListInca::svuota() { forms::svuotaGriglia(Grid1_); }

void ListInca::SSC_RicercaCod_Click() { cerca(CampoLista::Codice); }
void ListInca::SSC_RicercaTitolo_Click() { cerca(CampoLista::Titolo); }

void ListInca::cerca(CampoLista campo) {
  svuota();
  // "TUTTI", or a list left empty by an empty state table: every state.
  std::optional<qint64> stato;
  // With the states loaded, index 2 is the second state and its item data is the code to filter
  // by. Index 0 and index -1 both leave `stato` without a value, which is different from filtering
  // by code 0.
  if (cbStato_->currentIndex() > 0) stato = cbStato_->currentData().toLongLong();
  const QString testo = txtIncarico_->text();
  EsitoLista esito;
  try {
    // The guard lives only inside the try block, so it is already destroyed when the handler or
    // the switch below opens a message box.
    ui::HourglassGuard clessidra;
    esito = listaIncarichi(campo, testo, stato);
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e), ui::vbCritical);
    return;
  }
  const bool codice = campo == CampoLista::Codice;
  // The grid was emptied at the start, so the two outcomes that return here leave it blank. Only
  // `Trovati` goes on to the fill.
  switch (esito.esito) {
    case EsitoLista::NessunoConIniziale:
      ui::msgBox((codice ? "Non esistono Incarichi con iniziale di codice ' " : "Non esistono Incarichi con iniziale ' ") +
                 testo + " '");
      return;
    case EsitoLista::NessunoTrovato:
      lblCont_->setText(kNessuno);
      ui::msgBox(codice ? QString(kNessuno) + "\nControllare che esistano Incarichi con lo stato\"In Vita\""
                        : QString(kNessuno),
                 ui::vbExclamation);
      return;
    case EsitoLista::Trovati:
      break;
  }
  // The count is taken before the rows are moved into the grid, because a moved-from vector can no
  // longer be relied on for its size.
  const int n = static_cast<int>(esito.righe.size());
  Grid1_->fill(std::move(esito.righe));
  lblCont_->setText("Incarichi trovati nr." + QString::number(n));
}

// The key is cleared before the position is checked, so a click that hits no mandate leaves 0 and
// keeps the dialog open for another try.
void ListInca::Grid1_Click() {
  MandatesState& m = state();
  m.keyIncaricoCorrente = 0;
  const int r = Grid1_->MouseRow();
  // Row 0 holds the headings. With `Rows()` at 4, only rows 1 to 3 can be picked, and a row with
  // an empty key cell is passed over, which would otherwise close the dialog with key 0.
  if (r < 1 || r >= Grid1_->Rows() || Grid1_->TextMatrix(r, 0).isEmpty()) return;
  m.keyIncaricoCorrente = Grid1_->TextMatrix(r, 0).toLongLong();
  close();
}

void ListInca::cmannu_Click() {
  shell::state().flagNavigazione = 0;
  close();
}

}  // namespace mandates
