/*
 * Shows a pick list of portfolios filtered by status and by two text boxes, and hands the chosen
 * one to the rest of the program through the shared shell state. The search runs each time the
 * shown event fires and on the update button; a click on a filled row copies its cells into the
 * state and closes the dialog. The functions that are not members take the grid or window as a
 * parameter, so another list with the same first seven columns can use them. They depend on one
 * column order, fixed jointly by intestaGriglia, celleRiga and scegliRiga.
 */
#include "portfolios/forms/Listban.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Ui.h"
#include "portfolios/Portafogli.h"
#include "portfolios/Ricerche.h"
#include "platform/text/Text.h"
#include "shell/Finestre.h"
#include "shell/Lookups.h"
#include "shell/State.h"

namespace portfolios {

Listban::Listban(QWidget* parent) : QDialog(parent) {
  setObjectName("Listban");
  setWindowTitle(QString());
  auto* colonna = new QVBoxLayout(this);
  auto* cornice = forms::make<QGroupBox>(this, "Frame1", "Lista Portafogli");
  colonna->addWidget(cornice);
  auto* interno = new QVBoxLayout(cornice);

  auto* tipo = forms::make<QGroupBox>(cornice, "Frame2", "Selezionare il tipo di ricerca");
  auto* campi = new QHBoxLayout(tipo);
  txtPortafoglio_ = forms::make<QLineEdit>(tipo, "txtPortafoglio");
  forms::selectAllOnClick(txtPortafoglio_);
  campi->addWidget(txtPortafoglio_, 1);
  campi->addWidget(forms::make<QLabel>(tipo, "Label1", "Stato Portafogli"));
  cbStato_ = forms::make<QComboBox>(tipo, "cbStato");
  forms::chooseOnly(cbStato_);
  campi->addWidget(cbStato_);
  auto* aggiorna = forms::make<QPushButton>(tipo, "SSC_Aggiorna", "Aggiorna");
  // In a dialog Enter would otherwise press an auto-default button, even while the user is typing
  // in a text box.
  aggiorna->setAutoDefault(false);
  campi->addWidget(aggiorna);
  interno->addWidget(tipo);

  Grid1_ = forms::make<grid::FlexGrid>(cornice, "Grid1");
  Grid1_->setMinimumSize(560, 320);
  interno->addWidget(Grid1_, 1);
  Bancapar_ = forms::make<QLineEdit>(cornice, "Bancapar");
  interno->addWidget(Bancapar_);

  lblCont_ = piedeElenco(this, colonna, [this] { cmannu_Click(); });

  connect(aggiorna, &QPushButton::clicked, this, &Listban::SSC_Aggiorna_Click);
  connect(Grid1_, &grid::FlexGrid::Click, this, &Listban::Grid1_Click);
  forms::onShown(this, [this] { Form_Activate(); });
  // Leaving the dialog this way goes through the same handler as the "Rientra" button, so the
  // navigation flag is cleared too.
  forms::exitThrough(this, [this] { cmannu_Click(); });

  // Load.
  txtPortafoglio_->clear();
  Bancapar_->clear();
  gri1();
  // If the statuses cannot be read, the message is shown and the dialog still opens, with "TUTTI"
  // as its only choice.
  try {
    for (const Voce& v : vociScheda().stati) cbStato_->addItem(v.testo, v.dato);
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
  }
  // Added last but selected only when no status was loaded; otherwise the first search is limited
  // to the first status.
  cbStato_->addItem("TUTTI");
  cbStato_->setCurrentIndex(0);
}

void Listban::gri1() {
  // Must come first: svuotaGriglia loops over the current columns and intestaGriglia writes to
  // seven of them.
  Grid1_->setCols(7);
  svuotaGriglia();
  intestaGriglia(Grid1_);
}

void Listban::svuotaGriglia() {
  Grid1_->setRows(2);
  for (int c = 0; c < Grid1_->Cols(); ++c) Grid1_->setTextMatrix(1, c, QString());
}

void Listban::Form_Activate() { SSC_Aggiorna_Click(); }

void Listban::SSC_Aggiorna_Click() {
  // Left empty for "TUTTI", which carries no code, so the search is not restricted by status.
  std::optional<qint64> stato;
  if (cbStato_->currentText() != "TUTTI" && cbStato_->currentIndex() >= 0) stato = cbStato_->currentData().toLongLong();
  svuotaGriglia();
  RicercaListban esito;
  try {
    esito = cercaListban(stato, Bancapar_->text(), txtPortafoglio_->text());
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  // Both boxes take the texts returned by the search, even when nothing was found, so they show
  // what it actually used.
  Bancapar_->setText(esito.Bancapar);
  txtPortafoglio_->setText(esito.txtPortafoglio);
  if (esito.esito == RicercaListban::NessunaIniziale) {
    ui::msgBox("Non esistono portafogli con iniziale ' " + esito.Bancapar + " '");
    return;
  }
  if (esito.esito == RicercaListban::Nessuno) {
    ui::msgBox("Nessun portafogli trovato!", ui::vbExclamation);
    return;
  }
  // Kept aside because `righe` is moved into the grid before the label is written.
  const size_t trovati = esito.righe.size();
  std::vector<QStringList> righe;
  righe.reserve(trovati);
  for (RigaListban& l : esito.righe) righe.push_back(celleRiga(std::move(l)));
  Grid1_->fill(std::move(righe));
  lblCont_->setText("Portafogli trovati nr." + QString::number(trovati));
}

// Returns false, with the state untouched, on the heading or on the blank row of an empty list,
// recognised by its missing title. The columns are read by position, so they must match celleRiga.
bool scegliRiga(const grid::FlexGrid* griglia) {
  const int r = griglia->Row();
  if (r < 1 || griglia->TextMatrix(r, 0).isEmpty()) return false;
  shell::ShellState& s = shell::state();
  shell::eseguiProtetto([&] {
    s.titoloPortScelto = griglia->TextMatrix(r, 0);
    s.valoreRitorno = griglia->TextMatrix(r, 1);
    s.codPortScelto = griglia->TextMatrix(r, 2);
    // Passing through an integer normalises the code: "03" becomes "3", and an empty or
    // non-numeric cell becomes "0".
    s.tipoGestionePortCorrente = QString::number(griglia->TextMatrix(r, 4).toInt());
    s.descrGestionePortCorrente = text::trim(griglia->TextMatrix(r, 5));
    s.descrTipologiaPortCorrente = shell::descrTipologiaPortafoglio(griglia->TextMatrix(r, 6));
  });
  return true;
}

QLabel* piedeElenco(QWidget* finestra, QVBoxLayout* colonna, std::function<void()> rientra) {
  auto* piede = new QHBoxLayout;
  auto* conta = forms::make<QLabel>(finestra, "lblCont", " ");
  piede->addWidget(conta, 1);
  auto* cmannu = forms::make<QPushButton>(finestra, "cmannu", "Rientra");
  cmannu->setToolTip("Rientra senza scegliere");
  cmannu->setAutoDefault(false);
  // `finestra` is the context of the connection, so the callback, which may capture the window, is
  // dropped when the window is destroyed.
  QObject::connect(cmannu, &QPushButton::clicked, finestra, std::move(rientra));
  piede->addWidget(cmannu);
  colonna->addLayout(piede);
  return conta;
}

// The grid must already have at least seven columns. Those of width 1 hold codes that scegliRiga
// reads and the user does not need to see.
void intestaGriglia(grid::FlexGrid* griglia) {
  const char* titoli[] = {"Portafoglio", "Data apertura", "codPort", "Stato", "codGestione", "Gst.", "codTipologia"};
  const int larghezze[] = {5000, 1300, 1, 350, 1, 350, 1};
  for (int c = 0; c < 7; ++c) {
    griglia->setTextMatrix(0, c, titoli[c]);
    griglia->setColWidth(c, larghezze[c]);
  }
}

// Empties the strings of `l`, so the record cannot be used afterwards. `colonne` only reserves
// room: with 9 the row still has 7 cells, and the caller can append two more without a
// reallocation.
QStringList celleRiga(RigaListban&& l, int colonne) {
  QStringList c;
  c.reserve(std::max(7, colonne));
  for (QString* t : {&l.titolo, &l.datapertura, &l.codPort, &l.stato, &l.codGestione, &l.gestione, &l.codTipologia})
    c.append(std::move(*t));
  return c;
}

void Listban::Grid1_Click() {
  if (scegliRiga(Grid1_)) close();
}

void Listban::cmannu_Click() {
  // Cleared only when leaving without a choice; picking a row does not touch the flag.
  shell::state().flagNavigazione = 0;
  close();
}

}  // namespace portfolios
