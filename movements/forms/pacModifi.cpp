/*
 * Shows the movements of one savings plan and deletes them, wholly or from a marked date on. The
 * constructor builds the widgets, copies three keys out of the shared shell state and fills the
 * grid. From then on the stored keys drive both the reading and the deletions, while the grid
 * supplies only the marks and the starting date. The state also carries the answer back:
 * formChiamante is cleared on load and set again only when the whole plan has been deleted, so a
 * partial deletion or a plain return leaves it empty.
 */
#include "movements/forms/pacModifi.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "movements/forms/Comuni.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Lookups.h"
#include "shell/State.h"

namespace movements {
namespace {

// These positions must match the column order of the headings and of the texts built by
// testiMovimentoPac, since marks and dates are read back from the grid by number.
constexpr int kColSel = 2;
constexpr int kColData = 3;

// Turns a code kept as text into an integer key; chiaviValide takes 0 to mean that nothing is
// selected.
qint64 chiave(const QString& testo) { return static_cast<qint64>(text::val(text::trim(testo))); }

void erroreCancellazione(const db::Error& e) {
  ui::msgBox(QString::number(e.number()) + " " + e.description(), ui::vbOKOnly);
}

}  // namespace

// The widgets must exist before the headings and keys are written into them, and the keys must be
// set before mettiMovimentiPAC, which reads by them.
pacModifi::pacModifi(QWidget* parent) : QDialog(parent) {
  setObjectName("pacModifi");
  setWindowTitle("modifica pac");
  costruisci();

  // Load: the plan handed over, kept by its keys.
  titoliGridMovProd();
  shell::ShellState& s = shell::state();
  txtcpac_->setText(s.codPacScelto);
  txtcport_->setText(s.codPortScelto);
  txtcprod_->setText(s.codProdScelto);
  codPac_ = chiave(s.codPacScelto);
  codPort_ = chiave(s.codPortScelto);
  codProd_ = chiave(s.codProdScelto);
  // The test is on the product text, not on its number; the plan and portfolio keys are checked
  // inside mettiMovimentiPAC.
  if (!s.codProdScelto.isEmpty()) mettiMovimentiPAC();
  // Emptied on each load, so that a value left by an earlier window can't be taken for a total
  // deletion of this plan.
  s.formChiamante.clear();

  forms::onShown(this, [this] { Form_Activate(); });
}

pacModifi::~pacModifi() = default;

// Builds the frame, the grid and the button row, then connects the signals. The names given to the
// boxes are the ones the caller writes to, so renaming one here means changing the caller too.
void pacModifi::costruisci() {
  auto* colonna = new QVBoxLayout(this);
  fraDescrizione_ = forms::make<QGroupBox>(this, "fraDescrizione", "Elimina dati Piano di accumulo");
  auto* g = new QGridLayout(fraDescrizione_);
  // Puts the label in column c and its box in c + 1, so a pair placed at column 2 fills columns 2
  // and 3 and a row holds two pairs.
  auto casella = [&](const QString& nome, const QString& etichetta, int r, int c) {
    auto* e = forms::make<QLineEdit>(fraDescrizione_, nome);
    e->setReadOnly(true);  // the plan's boxes only show what the caller wrote
    g->addWidget(new QLabel(etichetta, fraDescrizione_), r, c);
    g->addWidget(e, r, c + 1);
    return e;
  };
  txtDescrizione_ = casella("txtDescrizione", "Descrizione", 0, 0);
  txtData_ = casella("txtData", "Data 1a rata", 1, 0);
  txtNrRate_ = casella("txtNrRate", "Nr.rate", 1, 2);
  txtFreq_ = casella("txtFreq", "Freq. (mesi)", 2, 0);
  txtImporto_ = casella("txtImporto", "Importo rata", 2, 2);
  auto* Frame3 = forms::make<QGroupBox>(fraDescrizione_, "Frame3", "Dati Prerata");
  auto* pre = new QHBoxLayout(Frame3);
  pre->addWidget(new QLabel("Data", Frame3));
  txtDataPrerata_ = forms::make<QLineEdit>(Frame3, "txtDataPrerata");
  pre->addWidget(txtDataPrerata_);
  pre->addWidget(new QLabel("Importo", Frame3));
  txtImportoPrerata_ = forms::make<QLineEdit>(Frame3, "txtImportoPrerata");
  pre->addWidget(txtImportoPrerata_);
  for (QLineEdit* e : {txtDataPrerata_, txtImportoPrerata_}) e->setReadOnly(true);
  // Spans the four columns taken by the two label and box pairs above.
  g->addWidget(Frame3, 3, 0, 1, 4);
  colonna->addWidget(fraDescrizione_);

  flxGridMovProd_ = forms::make<grid::FlexGrid>(this, "flxGridMovProd");
  colonna->addWidget(flxGridMovProd_, 1);
  lblContMovProd_ = forms::make<QLabel>(this, "lblContMovProd");
  colonna->addWidget(lblContMovProd_);

  auto* piede = new QHBoxLayout;
  txtcpac_ = forms::make<QLineEdit>(this, "txtcpac");
  txtcport_ = forms::make<QLineEdit>(this, "txtcport");
  txtcprod_ = forms::make<QLineEdit>(this, "txtcprod");
  // The codes of the plan shown, which the window reads its movements by; not for the user.
  for (QLineEdit* e : {txtcpac_, txtcport_, txtcprod_}) {
    e->setReadOnly(true);
    e->hide();
  }
  piede->addStretch(1);
  const QString suggerimento = "Elimina parzialmente / totalmente il PAC selezionato";
  auto* modifi = forms::make<QPushButton>(this, "modifi", "Elimina Tutti");
  auto* SSC_EliminaParz = forms::make<QPushButton>(this, "SSC_EliminaParz", "Elim. Parziale");
  for (QPushButton* b : {modifi, SSC_EliminaParz}) b->setToolTip(suggerimento);
  auto* SS_Rientro = forms::make<QPushButton>(this, "SS_Rientro", "Rientra");
  SS_Rientro->setToolTip("Rientra alla finestra precedente");
  for (QPushButton* b : {modifi, SSC_EliminaParz, SS_Rientro}) {
    // Buttons in a QDialog are auto-default unless told otherwise; without this, Enter could press
    // a deletion button.
    b->setAutoDefault(false);
    piede->addWidget(b);
  }
  colonna->addLayout(piede);
  resize(760, 560);

  forms::collega(flxGridMovProd_, &grid::FlexGrid::Click, this, &pacModifi::flxGridMovProd_Click);
  forms::collega(modifi, &QPushButton::clicked, this, &pacModifi::modifi_Click);
  forms::collega(SSC_EliminaParz, &QPushButton::clicked, this, &pacModifi::SSC_EliminaParz_Click);
  connect(SS_Rientro, &QPushButton::clicked, this, &pacModifi::SS_Rientro_Click);
}

void pacModifi::Form_Activate() {
  setWindowTitle(forms::caption(forms::kNoveSpazi, "PAC -- Modifica Piani di accumulo"));
}

void pacModifi::titoliGridMovProd() {
  intestaGriglia(flxGridMovProd_, intestazioniMovimentiPac(), larghezzeMovimentiPac());
}

// Reads the movements by the stored keys and fills the grid, numbering the rows from 1.
// movimentiLetti_ keeps the number read, which the partial deletion checks later. With a zero plan
// or portfolio key the archive is not queried and the list counts as empty.
void pacModifi::mettiMovimentiPAC() {
  const std::vector<MovimentoPac> righe = codPac_ != 0 && codPort_ != 0 ? movimentiPac(codPac_, codPort_, codProd_)
                                                                       : std::vector<MovimentoPac>{};
  movimentiLetti_ = static_cast<int>(righe.size());
  if (righe.empty()) {
    // Leaves the heading and one row under it.
    flxGridMovProd_->setRows(2);
    return;
  }
  std::vector<QStringList> testi;
  for (size_t i = 0; i < righe.size(); ++i) testi.push_back(testiMovimentoPac(righe[i], static_cast<int>(i) + 1));
  flxGridMovProd_->fill(testi);
  lblContMovProd_->setText("Mov. in archivio per \"" + shell::descrProdotto(codProd_) + "\" nr. " +
                           QString::number(righe.size()));
}

void pacModifi::clearGridMovProd() { svuotaGriglia(flxGridMovProd_); }

// Toggles the mark: "X" becomes empty and anything else becomes "X". Clicks on the heading row or
// on another column do nothing. Several rows may be marked here; SSC_EliminaParz_Click refuses
// more than one.
void pacModifi::flxGridMovProd_Click() {
  const int r = flxGridMovProd_->Row();
  if (flxGridMovProd_->Col() != kColSel || r < 1) return;
  flxGridMovProd_->setTextMatrix(r, kColSel, flxGridMovProd_->TextMatrix(r, kColSel) == "X" ? QString() : "X");
}

// The deletions go by the keys loaded with the plan, never by what the boxes show.
bool pacModifi::chiaviValide() {
  if (codPac_ != 0 && codPort_ != 0 && codProd_ != 0) return true;
  ui::msgBox("Nessun PAC selezionato: cancellazione non possibile!", ui::vbCritical);
  return false;
}

// Deletes the whole plan once the keys are valid and both questions are answered yes. If the
// deletion is refused or fails, the grid is read again and the window stays open.
void pacModifi::modifi_Click() {
  if (!chiaviValide()) return;
  // The second button, No, is the default, so pressing Enter twice deletes nothing.
  const int domanda = ui::vbYesNo | ui::vbDefaultButton2;
  if (ui::msgBox("Vuoi cancellare tutti i movimenti del PAC?", domanda) != ui::vbYes) return;
  if (ui::msgBox("Vuoi VERAMENTE cancellare tutti i movimenti del PAC?", domanda) != ui::vbYes) return;
  try {
    // False: a holding would turn negative; the engine's warning has been shown, nothing deleted.
    if (!eliminaPac(codPac_, codPort_, codProd_)) {
      clearGridMovProd();
      mettiMovimentiPAC();
      return;
    }
  } catch (const db::Error& e) {
    erroreCancellazione(e);  // nothing was deleted
    clearGridMovProd();
    mettiMovimentiPAC();
    return;
  }
  ui::msgBox("Cancellazione TOTALE completata", ui::vbInformation);
  // Set only after the deletion has succeeded and before closing, because the caller reads it as
  // soon as the modal call returns.
  shell::state().formChiamante = "PacModifi";
  close();
}

// Collects the marks first, then checks them before asking anything. With rows 3 and 5 marked,
// marcate is 2 and the request is refused; with row 3 alone, its date becomes the starting point.
void pacModifi::SSC_EliminaParz_Click() {
  int marcate = 0;
  bool primaMarcata = false;
  QString data;
  for (int r = 1; r < flxGridMovProd_->Rows(); ++r) {
    if (flxGridMovProd_->TextMatrix(r, kColSel) != "X") continue;
    ++marcate;
    // Holds the last marked date, which is the only one once the count below has passed.
    data = flxGridMovProd_->TextMatrix(r, kColData);
    if (r == 1) primaMarcata = true;
  }
  if (marcate == 0) {
    ui::msgBox("Devi selezionare ALMENO una data!", ui::vbInformation);
    return;
  }
  if (marcate > 1) {
    ui::msgBox("Devi selezionare una sola data!", ui::vbInformation);
    return;
  }
  // Comes before the first-row test because a single movement sits in row 1 and would meet both
  // conditions; this order gives the more precise message.
  if (movimentiLetti_ == 1) {
    ui::msgBox("Esiste un solo movimento!\r\nCancellazione parziale non possibile!", ui::vbExclamation);
    return;
  }
  // Starting from the first row is refused here; removing the whole plan is left to modifi_Click.
  if (primaMarcata) {
    ui::msgBox("Cancellazione parziale dal primo movimento non possibile!", ui::vbExclamation);
    return;
  }
  if (!chiaviValide()) return;
  const int domanda = ui::vbYesNo | ui::vbDefaultButton2;
  if (ui::msgBox("Cancellare a partire dalla data " + data + "?", domanda) != ui::vbYes) return;
  if (ui::msgBox("Vuoi VERAMENTE cancellare a partire dalla data " + data + "?", domanda) != ui::vbYes) return;
  try {
    // Only a negative result means refusal; zero or more goes on to the completion message.
    if (eliminaPacDallaData(codPac_, codPort_, codProd_, text::parseDate(data)) < 0) {
      clearGridMovProd();  // a holding would turn negative: the engine's warning has been shown
      return;
    }
  } catch (const db::Error& e) {
    erroreCancellazione(e);  // nothing was deleted
    clearGridMovProd();
    return;
  }
  ui::msgBox("Cancellazione PARZIALE completata", ui::vbInformation);
  // Closes without setting formChiamante, so the caller doesn't take the plan as wholly deleted.
  close();
}

void pacModifi::SS_Rientro_Click() { close(); }

}  // namespace movements
