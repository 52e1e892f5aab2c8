/*
 * Shows the names matching a text set by the caller and stores the one clicked in the shared shell
 * state. The search runs when the window is shown and again when the user returns from another
 * window. Three flags keep this in order: daRifare_ asks for a new search on return, mioMessaggio_
 * stops the picker's own message boxes from asking for one, and inRicerca_ makes chiudi postpone
 * the closing while a search is running.
 */
#include "clients/lists/forms/ListNom.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "clients/lists/ListaNomi.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Ui.h"
#include "shell/State.h"

namespace clients {

ListNom::ListNom(QWidget* parent) : QDialog(parent) {
  setObjectName("ListNom");
  auto* layout = new QVBoxLayout(this);
  auto* Frame1 = forms::make<QGroupBox>(this, "Frame1", "Lista Nominativi");
  auto* f = new QVBoxLayout(Frame1);
  codnome_ = forms::make<QLineEdit>(Frame1, "codnome");
  codnome_->setReadOnly(true);
  // Never seen by the user: the field only carries the search text from the caller to cercaNomi.
  codnome_->hide();
  Grid1_ = forms::make<grid::FlexGrid>(Frame1, "Grid1");
  Grid1_->setMinimumSize(560, 360);
  f->addWidget(Grid1_, 1);
  auto* basso = new QHBoxLayout;
  lblCont_ = forms::make<QLabel>(Frame1, "lblCont", " ");
  auto* cmannu = forms::make<QPushButton>(Frame1, "cmannu", "Rientra");
  cmannu->setToolTip("Rientra senza scegliere");
  cmannu->setAutoDefault(false);
  basso->addWidget(lblCont_, 1);
  basso->addWidget(cmannu);
  f->addLayout(basso);
  layout->addWidget(Frame1);
  resize(640, 480);

  connect(cmannu, &QPushButton::clicked, this, &ListNom::cmannu_Click);
  connect(Grid1_, &grid::FlexGrid::Click, this, &ListNom::Grid1_Click);
  forms::onShown(this, [this] { Form_Activate(); });
  forms::exitThrough(this, [this] { cmannu_Click(); });
  gri1();
}

void ListNom::gri1() {
  Grid1_->setFixedRows(1);
  Grid1_->setFixedCols(0);
  // Grid1_Click reads the code from column 1 and the name from column 2. The code column is given
  // a width of 1, as it serves the pick and not the reader.
  Grid1_->setHeadings({{"Nr.", 500}, {"Cod.", 1}, {"Nome", 3500}, {"Data nascita", 1300}, {"Professione", 2500}});
  Grid1_->setRows(2);
}

bool ListNom::event(QEvent* e) {
  // Back from another window (not from its own message box): the list is searched again.
  if (e->type() == QEvent::WindowDeactivate && !mioMessaggio_ && isVisible()) daRifare_ = true;
  if (e->type() == QEvent::WindowActivate && daRifare_) {
    // Lowered before searching, because a message box opened by the search gives the window
    // another activation when it closes.
    daRifare_ = false;
    forms::protetto([this] { cercaNomi(); });
  }
  return QDialog::event(e);
}

void ListNom::Form_Activate() {
  // Showing the window searches anyway, so a pending request is dropped to avoid searching twice.
  daRifare_ = false;
  forms::protetto([this] { cercaNomi(); });
}

// Every message of the picker must go through here; otherwise its box would count as another
// window and the list would be searched again.
int ListNom::messaggio(const QString& testo, int stile) {
  mioMessaggio_ = true;
  const int r = ui::msgBox(testo, stile);
  mioMessaggio_ = false;
  return r;
}

void ListNom::chiudi() {
  // While the window is being shown it cannot close yet: it closes as soon as it is up.
  if (inRicerca_) QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
  else close();
}

void ListNom::pulisciGrigliaNomi() {
  Grid1_->setRows(2);
  if (!Grid1_->TextMatrix(1, 0).isEmpty())
    for (int c = 0; c < Grid1_->Cols(); ++c) Grid1_->setTextMatrix(1, c, QString());
}

void ListNom::cercaNomi() {
  inRicerca_ = true;
  // Ends the search state on each way out, early returns and exceptions included.
  struct Fine {
    ListNom* v;
    ~Fine() {
      v->inRicerca_ = false;
      v->Grid1_->setRedraw(true);
    }
  } fine{this};
  pulisciGrigliaNomi();
  Grid1_->setRedraw(false);
  const QString testo = codnome_->text();
  lists::EsitoListaNomi esito = lists::cercaListaNomi(testo);
  const int n = static_cast<int>(esito.righe.size());
  if (esito.breve && n == 0) {
    // Drawing is switched on again before the box opens, so the emptied grid shows behind it; fine
    // would do so only after the box had closed.
    Grid1_->setRedraw(true);
    messaggio(lists::messaggioNessunaIniziale(testo), ui::vbOKOnly);
    return;
  }
  if (n == 0) {
    Grid1_->setRedraw(true);
    messaggio("Nessun Nominativo trovato!", ui::vbExclamation);
    // inRicerca_ is still true here, so the close is queued and runs after this method has
    // returned.
    chiudi();
    return;
  }
  Grid1_->fill(std::move(esito.righe));
  lblCont_->setText("Nominativi trovati nr." + QString::number(n));
}

void ListNom::Grid1_Click() {
  const int r = Grid1_->Row();
  if (r < 1 || r >= Grid1_->Rows() || Grid1_->TextMatrix(r, 0).isEmpty()) return;
  shell::ShellState& s = shell::state();
  // Written before closing, so the caller finds the pick as soon as the modal window returns.
  s.codNomeScelto = Grid1_->TextMatrix(r, 1);
  s.nomeScelto = Grid1_->TextMatrix(r, 2);
  close();
}

void ListNom::cmannu_Click() { close(); }

}  // namespace clients
