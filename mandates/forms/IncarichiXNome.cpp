/*
 * Lists the mandates of one client and, depending on shell::state().formChiamante, either hands
 * the clicked one back or leads on to the mandate card. ricercaIncarichi takes the client code
 * from the hidden codNome box, fills the grid and empties the current-mandate fields of the shared
 * MandatesState; a pick in gridIncarichi_Click then writes the key and title there. The paths for
 * a title search and for a new mandate load the card "Incarichi", set its controls by name and
 * only then show it. Clicks with buttons other than the left reach their handler through an event
 * filter on the grid.
 */
#include "mandates/forms/IncarichiXNome.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "mandates/Incarichi.h"
#include "mandates/Lettori.h"
#include "mandates/RicercaIncarichi.h"
#include "mandates/forms/ApriScheda.h"
#include "mandates/State.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/State.h"

namespace mandates {
namespace {
// Positions in the heading list set by the constructor, counted from 0: "Nr." is 0, "key" 1,
// "Codice" 2, "Titolo" 3. A column inserted before them must shift these values too.
enum Colonna { kKey = 1, kTitolo = 3 };

// The current mandate emptied, as the list leaves it.
void azzeraIncaricoCorrente() {
  MandatesState& m = state();
  // The fields are gathered by address, numbers here and texts below, so one loop resets each
  // group. A field of the current mandate left out of both would keep the value of the mandate
  // before.
  for (qint64* n : {&m.keyIncaricoCorrente, &m.codOggettoIncaricoCorrente, &m.tipoIncaricoCorrente,
                    &m.codStatoIncaricoCorrente, &m.codConsulenteIncaricoCorrente,
                    &m.incontriAnnoMinIncaricoCorrente, &m.incontriAnnoMaxIncaricoCorrente})
    *n = 0;
  for (QString* t : {&m.codiceIncaricoCorrente, &m.titoloIncaricoCorrente, &m.noteOggettoIncaricoCorrente,
                     &m.dataAperturaIncaricoCorrente, &m.dataStatoIncaricoCorrente})
    t->clear();
}
}  // namespace

IncarichiXNome::IncarichiXNome(QWidget* parent) : QDialog(parent) {
  setObjectName("IncarichiXNome");
  setWindowTitle("IncarichiXNome");
  auto* colonna = new QVBoxLayout(this);
  auto* Frame4 = forms::make<QGroupBox>(this, "Frame4");
  auto* testa = new QHBoxLayout(Frame4);
  lbNominativo_ = forms::make<QLabel>(Frame4, "lbNominativo", "xxxxxxxx");
  QFont grassetto = lbNominativo_->font();
  grassetto.setBold(true);
  lbNominativo_->setFont(grassetto);
  testa->addWidget(lbNominativo_, 1);
  codNome_ = forms::make<QLineEdit>(Frame4, "codNome");
  // Hidden because it only carries the client code: the caller writes it, ricercaIncarichi and
  // SSC_NewInca_Click read it back.
  codNome_->hide();
  colonna->addWidget(Frame4);
  auto* Frame1 = forms::make<QGroupBox>(this, "Frame1");
  auto* lista = new QVBoxLayout(Frame1);
  gridIncarichi_ = forms::make<grid::FlexGrid>(Frame1, "gridIncarichi");
  lista->addWidget(gridIncarichi_);
  colonna->addWidget(Frame1, 1);
  auto* piede = new QHBoxLayout;
  SSC_NewInca_ = forms::make<QPushButton>(this, "SSC_NewInca", "Nuovo Incarico");
  auto* rientra = forms::make<QPushButton>(this, "SSC_Rientra", "Rientra");
  piede->addWidget(SSC_NewInca_);
  piede->addStretch(1);
  piede->addWidget(rientra);
  colonna->addLayout(piede);
  // In a QDialog push buttons are auto-default, so Enter could press one of them; this turns that
  // off.
  for (QPushButton* b : {SSC_NewInca_, rientra}) b->setAutoDefault(false);
  resize(1100, 480);

  connect(SSC_NewInca_, &QPushButton::clicked, this, &IncarichiXNome::SSC_NewInca_Click);
  connect(rientra, &QPushButton::clicked, this, &IncarichiXNome::SSC_Rientra_Click);
  connect(gridIncarichi_, &grid::FlexGrid::Click, this, &IncarichiXNome::gridIncarichi_Click);
  // Mouse events of an item view arrive at its viewport, so a filter on the grid itself would not
  // see the presses.
  gridIncarichi_->viewport()->installEventFilter(this);
  forms::onShown(this, [this] { Form_Activate(); });
  forms::onActivated(this, [this] { Form_Activate(); });
  forms::exitThrough(this, [this] { SSC_Rientra_Click(); });

  // Load.
  gridIncarichi_->setFixedCols(1);
  // The columns of width 1 hold keys that stay practically out of sight but can still be read with
  // TextMatrix.
  gridIncarichi_->setHeadings({{"Nr.", 600},
                               {"key", 1},
                               {"Codice", 1500},
                               {"Titolo", 3500},
                               {"keyFunzione", 1},
                               {"Funzione", 2500},
                               {"keyQualifica", 1},
                               {"Qualifica", 2500},
                               {"Data Inizio", 1300},
                               {"Data Fine", 1300},
                               {"keyStato", 1},
                               {"Stato", 2500},
                               {"Data Stato", 1000}});
  forms::svuotaGriglia(gridIncarichi_);
  gridIncarichi_->setRow(0);
}

void IncarichiXNome::Form_Activate() {
  setWindowTitle(forms::caption(" -- ", "INCARICHI PER NOMINATIVO"));
}

// The comparison is exact and case-sensitive. A name that is neither empty nor listed here gives
// no picking, and gridIncarichi_Click then does nothing with the row beyond making it current.
bool IncarichiXNome::chiamanteCheSceglie() const {
  const QString& chiamante = shell::state().formChiamante;
  return chiamante == "AgendaInsAppu" || chiamante == "AttivitaIns" || chiamante == "Agenda";
}

void IncarichiXNome::ricercaIncarichi() {
  std::vector<QStringList> righe;
  try {
    // toLongLong gives 0 for an empty or non-numeric text, so the search then runs for client 0.
    righe = incarichiNominativo(text::trim(codNome_->text()).toLongLong());
  } catch (const db::Error& e) {
    // The grid keeps its earlier rows after a failed read, but the current mandate is emptied all
    // the same, so the caller does not take an old key for a pick.
    azzeraIncaricoCorrente();
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  forms::svuotaGriglia(gridIncarichi_);
  if (righe.empty()) ui::msgBox("Non esistono incarichi per il nominativo selezionato", ui::vbInformation);
  else gridIncarichi_->fill(std::move(righe));
  azzeraIncaricoCorrente();
}

bool IncarichiXNome::vuoleLaScheda(const QString& titolo, bool siPredefinito) const {
  // siPredefinito decides which button Enter presses: Yes for the left click, No for the other
  // buttons.
  return ui::msgBox("Hai selezionato l'incarico \"" + titolo + "\".\nVuoi vedere la sua anagrafica?",
                    ui::vbYesNo | (siPredefinito ? ui::vbDefaultButton1 : ui::vbDefaultButton2)) == ui::vbYes;
}

void IncarichiXNome::gridIncarichi_Click() {
  const int r = gridIncarichi_->MouseRow();
  // Row 0 is the heading, and a row without a key stands for no mandate; both are ignored.
  if (r < 1 || r >= gridIncarichi_->Rows() || gridIncarichi_->TextMatrix(r, kKey).isEmpty()) return;
  gridIncarichi_->setRow(r);
  const QString key = gridIncarichi_->TextMatrix(r, kKey), titolo = gridIncarichi_->TextMatrix(r, kTitolo);
  if (chiamanteCheSceglie()) {
    state().keyIncaricoCorrente = key.toLongLong();
    state().titoloIncaricoCorrente = titolo;
    close();
    return;
  }
  if (!shell::state().formChiamante.isEmpty()) return;
  if (!vuoleLaScheda(titolo, true)) return;
  // The list closes only when the card was opened; otherwise it stays for another choice.
  if (apriSchedaIncarico(key)) close();
}

void IncarichiXNome::gridIncarichi_MouseDown(int Button, int r) {
  // Button 1, the left one, belongs to gridIncarichi_Click.
  if (chiamanteCheSceglie() || Button == 1) return;
  if (r < 1 || r >= gridIncarichi_->Rows() || gridIncarichi_->TextMatrix(r, kKey).isEmpty()) return;
  gridIncarichi_->setRow(r);
  const QString titolo = gridIncarichi_->TextMatrix(r, kTitolo);
  if (!vuoleLaScheda(titolo, false)) return;
  QWidget* scheda = forms::load("Incarichi");
  if (!scheda) return;
  // The text must be in the box before the call, since mode 3 searches by the title text found on
  // the card.
  forms::setControlText(scheda, "txtRicercaGenerale", titolo);
  forms::call(scheda, "ricercaGenerale", {3});
  forms::show("Incarichi");
  close();
}

bool IncarichiXNome::eventFilter(QObject* watched, QEvent* event) {
  if (watched == gridIncarichi_->viewport() && event->type() == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(event);
    if (m->button() != Qt::LeftButton) {
      const QModelIndex i = gridIncarichi_->indexAt(m->position().toPoint());
      // indexAt counts data rows from 0 while the grid's row numbers include the fixed ones: with
      // one fixed row, model row 0 becomes row 1. A press below the last row gives -1, which
      // gridIncarichi_MouseDown rejects.
      const int riga = i.isValid() ? i.row() + gridIncarichi_->FixedRows() : -1;
      gridIncarichi_MouseDown(m->button() == Qt::RightButton ? 2 : 4, riga);
      // Returning true consumes the press, so the grid does not handle it as well.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void IncarichiXNome::SSC_NewInca_Click() {
  const qint64 cnom = text::trim(codNome_->text()).toLongLong();
  try {
    // Reads the client first, because the title below is built from the names in the shared state:
    // "Rossi" and "Anna" give "Rossi Anna". On an error the card is not touched.
    leggiNominativo(cnom);
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  const MandatesState& m = state();
  const QString titolo = m.cogNominativo + " " + m.nomNominativo;
  QWidget* scheda = forms::load("Incarichi");
  if (!scheda) return;
  // The click comes before any value is written, because the change to insert mode clears the
  // card.
  if (auto* inserimento = qobject_cast<QAbstractButton*>(forms::findControl(scheda, "inmod_1"))) inserimento->click();
  forms::setControlText(scheda, "txtTitoloIncarico", titolo);
  if (auto* g = qobject_cast<grid::FlexGrid*>(forms::findControl(scheda, "gridNomi"))) {
    int riga = 1;
    // If the card's current row already holds a name, a row is appended and used: with Rows() at
    // 3, it becomes 4 and the client goes into row 3. Otherwise row 1 is filled.
    const int corrente = std::max(1, g->Row());
    if (corrente < g->Rows() && !g->TextMatrix(corrente, 1).isEmpty()) {
      g->setRows(g->Rows() + 1);
      riga = g->Rows() - 1;
    }
    const std::pair<int, QString> celle[] = {{0, QString::number(riga)},
                                             {1, titolo},
                                             {3, "Non definito"},
                                             {4, forms::controlText(scheda, "dtpDataApertura")},
                                             {6, QString::number(cnom)},
                                             {7, "0"},
                                             {8, "1"}};
    for (const auto& [c, t] : celle) g->setTextMatrix(riga, c, t);
  }
  forms::show("Incarichi");
  close();
}

void IncarichiXNome::SSC_Rientra_Click() {
  // Only when browsing is the client card brought to the front, and only if it is already loaded;
  // a picking caller gets control back by the close alone.
  if (shell::state().formChiamante.isEmpty())
    if (QWidget* nomins = forms::loaded("Nomins")) {
      nomins->raise();
      nomins->activateWindow();
    }
  close();
}

}  // namespace mandates
