/*
 * Asks for and carries out the deletion of one portfolio, after showing how many records are
 * linked to it. The portfolio's code is read from the hidden field txtcodport, so that field must
 * be filled before the dialog is shown. Showing it runs Form_Activate, which counts the linked
 * records, lists them in the grid and keeps the blocking total in bloccanti_. The delete button
 * relies on that total, together with the portfolio's state and two confirmations, before it calls
 * cancellaPortafoglio.
 */
#include "portfolios/forms/PortafoCancella.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/db/Messaggi.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Lookups.h"

namespace portfolios {

PortafoCancella::PortafoCancella(QWidget* parent) : QDialog(parent) {
  setObjectName("portafoCancella");
  setWindowTitle("cancella Portafogli");
  auto* colonna = new QVBoxLayout(this);
  colonna->addWidget(forms::make<QLabel>(this, "lblAvviso"));
  txtcodport_ = forms::make<QLineEdit>(this, "txtcodport");
  txtcodport_->hide();
  auto* cornice = forms::make<QGroupBox>(this, "Frame1");
  auto* interno = new QVBoxLayout(cornice);
  flxRecord_ = forms::make<grid::FlexGrid>(cornice, "flxRecord");
  flxRecord_->setMinimumSize(300, 260);
  interno->addWidget(flxRecord_);
  colonna->addWidget(cornice, 1);
  auto* bottoni = new QHBoxLayout;
  auto* elimina = forms::make<QPushButton>(this, "SSC_Cancella", "Elimina");
  elimina->setToolTip("Avvia l'eliminazione del Portafoglio");
  auto* annulla = forms::make<QPushButton>(this, "SSC_Rientra", "Annulla");
  annulla->setToolTip("Annulla l'operazione di eliminazione portafoglio");
  // Qt makes push buttons in a dialog auto-default; with that off, Enter presses neither Elimina
  // nor Annulla by accident.
  for (QPushButton* b : {elimina, annulla}) b->setAutoDefault(false);
  bottoni->addWidget(elimina);
  bottoni->addStretch(1);
  bottoni->addWidget(annulla);
  colonna->addLayout(bottoni);

  connect(elimina, &QPushButton::clicked, this, &PortafoCancella::SSC_Cancella_Click);
  connect(annulla, &QPushButton::clicked, this, &PortafoCancella::SSC_Rientra_Click);
  // The count waits for the dialog to be shown because txtcodport is still empty while the
  // constructor runs.
  forms::onShown(this, [this] { Form_Activate(); });
  forms::exitThrough(this, [this] { SSC_Rientra_Click(); });

  // Load.
  bloccanti_ = 0;
  gridRecord();
  // One heading row and one blank row, until Form_Activate enlarges the grid.
  flxRecord_->setRows(2);
  for (int c = 0; c < 3; ++c) flxRecord_->setTextMatrix(1, c, QString());
}

void PortafoCancella::gridRecord() {
  flxRecord_->setCols(3);
  flxRecord_->setFixedCols(1);
  const char* titoli[] = {"Nr.", "Descrizione", "Record"};
  const int larghezze[] = {400, 2500, 650};
  for (int c = 0; c < 3; ++c) {
    flxRecord_->setTextMatrix(0, c, titoli[c]);
    flxRecord_->setColWidth(c, larghezze[c]);
  }
}

void PortafoCancella::Form_Activate() {
  setWindowTitle(forms::caption(forms::kNoveSpazi, "Cancellazione Portafoglio"));
  bloccanti_ = 0;
  Collegati c;
  try {
    c = contaCollegati(static_cast<qint64>(text::val(text::trim(txtcodport_->text()))));
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  bloccanti_ = c.bloccanti();
  // One heading row plus nine categories: index 0 goes to row 1, index 8 to row 9.
  flxRecord_->setRows(10);
  for (int i = 0; i < 9; ++i) {
    const int r = i + 1;
    flxRecord_->setTextMatrix(r, 0, QString::number(r));
    flxRecord_->setTextMatrix(r, 1, Collegati::descrizioni[i]);
    flxRecord_->setTextMatrix(r, 2, QString::number(c.righe[i]));
    // The first kBloccanti categories are the red ones that the refusal in SSC_Cancella_Click
    // refers to; the row number keeps its own colour.
    const QColor colore = i < Collegati::kBloccanti ? QColor(255, 0, 0) : QColor(Qt::black);
    for (int col = 1; col < 3; ++col) flxRecord_->setCellForeColor(r, col, colore);
  }
}

void PortafoCancella::SSC_Cancella_Click() {
  const qint64 cod = static_cast<qint64>(text::val(text::trim(txtcodport_->text())));
  QString titolo;
  try {
    // The state is tested before the blocking records, so a portfolio in any state but 3 gets this
    // message even when it also has red rows.
    if (shell::statoPortafoglio(cod) != 3) {
      ui::msgBox("Si possono cancellare solo i Portafogli che hanno stato di 'Copia/Simulazione'", ui::vbInformation);
      return;
    }
    titolo = shell::titoloPortafoglio(cod);
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  if (bloccanti_ > 0) {
    ui::msgBox("Impossibile cancellare questo portafoglio!\nVerifica che tutti i dati associati al portafoglio in "
               "rosso siano stati eliminati.",
               ui::vbCritical);
    return;
  }
  // A portfolio without a title is named by its code.
  const QString codice = " con codice " + QString::number(cod) + "?";
  // Both questions must be accepted; declining either one leaves everything as it was. With code
  // 12 and no title the first reads "Vuoi cancellare il portafoglio con codice 12?".
  for (const QString domanda : {"Vuoi cancellare il portafoglio", "Sei proprio sicuro di voler cancellare il portafoglio"})
    if (!ui::confermaCancellazione(
            {.prima = domanda + " \"", .nome = titolo, .dopo = "\"?", .senzaNome = domanda + codice}))
      return;
  try {
    cancellaPortafoglio(cod);
  } catch (const db::Error& e) {
    // A failed deletion returns before accept(), so the dialog stays open.
    ui::msgBox("Cancellazione non eseguita.\n" + db::saveErrorText(e), ui::vbCritical);
    return;
  }
  ui::msgBox("Operazione completata", ui::vbInformation);
  accept();  // the card learns that its portfolio is gone
}

// Leaves without accept(), which is reached only after a deletion that raised no error.
void PortafoCancella::SSC_Rientra_Click() { close(); }

}  // namespace portfolios
