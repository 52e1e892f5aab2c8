/*
 * Edits the table of portfolio states on top of CodeTableEditor, which receives the columns, the
 * texts and the function that reads the rows. A click on a row copies it into the entry boxes and
 * leaves insert mode; store then inserts or modifies according to the mode. What may be changed
 * depends on the row: rowClicked enables or disables the boxes, while modeChosen opens them again.
 */
#include "portfolios/forms/TabStatoPort.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "portfolios/Tabelle.h"
#include "portfolios/forms/TabelleComuni.h"

namespace portfolios {

namespace {
// Nothing is ever cut off here, so troncato is set to false. The three cells land in columns 1 to
// 3, where rowClicked reads them back; column 1, of width 1, keeps the code out of sight.
std::vector<QStringList> righeStati(bool& troncato) {
  troncato = false;
  std::vector<QStringList> righe;
  for (const Stato& s : elencoStati()) righe.push_back({QString::number(s.codice), s.descrizione, s.stato});
  return righe;
}
}  // namespace

TabStatoPort::TabStatoPort(QWidget* parent)
    : CodeTableEditor({.name = "TabStatoPort",
                       .title = "Stato Portafogli",
                       .caption = {forms::kNoveSpazi, "Stato Portafogli"},
                       .columns = {{"Nr.", 300}, {"", 1}, {"Descrizione", 2600}, {"Stato", 500}},
                       .readRows = righeStati,
                       .orderStep = 1,
                       .countText = "Stati trovati n.ro  ",
                       .exitCaption = "Rientra",
                       .exitTip = "Rientra in Tabelle Generali",
                       .storeTip = "Accetta i nuovi dati",
                       .leave = tornaAlleTabelle},
                      parent) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Grid1_, 1);
  layout->addWidget(nure_);
  auto* dati = new QGroupBox(this);
  auto* g = new QGridLayout(dati);
  g->addWidget(forms::make<QLabel>(dati, "SSPanel16", "Stato"), 0, 0);
  stato_ = forms::make<QLineEdit>(dati, "stato");
  stato_->setMaxLength(2);
  stato_->setMaximumWidth(50);
  forms::upperCaseTyping(stato_);
  forms::selectAllOnClick(stato_);
  g->addWidget(stato_, 0, 1);
  g->addWidget(forms::make<QLabel>(dati, "SSPanel13", "Descrizione"), 1, 0);
  descr_ = forms::make<QLineEdit>(dati, "descr");
  descr_->setMaxLength(16);
  forms::selectAllOnClick(descr_);
  g->addWidget(descr_, 1, 1);
  cod_ = forms::make<QLineEdit>(dati, "cod");
  cod_->setReadOnly(true);
  cod_->setMaximumWidth(50);
  g->addWidget(cod_, 0, 2);
  g->addWidget(inmod1_, 1, 2);
  g->addWidget(inmod2_, 2, 2);
  Labe_ = forms::make<QLabel>(dati, "Labe");
  Labe_->setStyleSheet("color: red");
  g->addWidget(Labe_, 2, 0, 1, 2);
  layout->addWidget(dati);
  layout->addLayout(buttonRow());
  ric_->hide();  // the list is read again after every save
  resize(480, 440);

  // Load.
  impostaModo(1);
  // Loading comes at the end because clearEntry, modeChosen and rowClicked work on the boxes
  // created above.
  loadList();
}

void TabStatoPort::clearEntry() {
  stato_->setEnabled(true);
  for (QLineEdit* b : {cod_, descr_, stato_}) b->clear();
  Labe_->clear();
}

// Both modes start with the two boxes open; the limits return with the next click on a row.
void TabStatoPort::modeChosen(int) {
  stato_->setEnabled(true);
  descr_->setEnabled(true);
}

void TabStatoPort::rowClicked(int r) {
  Labe_->clear();
  // The switch of mode comes before the boxes are set, because modeChosen opens both and would
  // undo the limits applied below.
  if (inInserimento()) impostaModo(2);
  if (r < 1) return;
  cod_->setText(Grid1_->TextMatrix(r, 1));
  descr_->setText(Grid1_->TextMatrix(r, 2));
  stato_->setText(Grid1_->TextMatrix(r, 3));
  stato_->setEnabled(true);
  const int codice = static_cast<int>(text::val(cod_->text()));
  bool usato = false;
  try {
    // Codes up to 3 are locked in any case, so the database is asked only from 4 on.
    usato = codice > 3 && statoInUso(codice);
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
  }
  // Code 2 closes both boxes. Code 7 closes only the state box if a portfolio uses it, and
  // otherwise leaves both open.
  if (codice > 0 && codice <= 3) {
    Labe_->setText("Codici da 1 a 3 non modificabili");
    stato_->setEnabled(false);
    descr_->setEnabled(false);
  } else if (usato) {
    Labe_->setText("Esistono Portafogli con questo stato! Modificabile solo la descrizione");
    stato_->setEnabled(false);
    descr_->setEnabled(true);
  } else {
    stato_->setEnabled(true);
    descr_->setEnabled(true);
  }
}

// Each failure returns before clearEntry, so what the user typed stays in the boxes and can be
// corrected.
void TabStatoPort::store(bool inserimento) {
  if (inserimento) {
    EsitoStato esito;
    try {
      esito = inserisciStato(stato_->text(), descr_->text());
    } catch (const db::Error& e) {
      // Error 3022 is a duplicate key and gets its own message. A refused value shows the
      // description alone, anything else the number as well.
      ui::msgBox(e.number() == 3022 ? QString("Esiste già uno stato con quel codice !")
                 : e.isRefusedValue() ? e.description()
                                      : "Errore nr " + QString::number(e.number()) + " " + e.description());
      return;
    }
    // A state text already taken comes back as an outcome, not as an exception, so it is tested
    // apart from the errors above.
    if (esito.esito == EsitoStato::LetteraEsistente) {
      ui::msgBox("\"" + stato_->text() + "\" già esistente!", ui::vbInformation);
      return;
    }
    ui::msgBox("Inserito nuovo stato Portafogli ");
    loadList();
    clearEntry();
    return;
  }
  // cod_ is read-only and gets its value from a click on a row; when it is empty, no state has
  // been picked.
  if (cod_->text().isEmpty()) {
    ui::msgBox("Manca stato da modificare");
    return;
  }
  const int codice = static_cast<int>(text::val(cod_->text()));
  bool trovato = false;
  try {
    trovato = modificaStato(codice, stato_->text(), descr_->text());
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  // False means that no state has this code any more, for instance because it was deleted after
  // the list was read.
  if (!trovato) {
    ui::msgBox("Non esiste lo stato  da modificare", ui::vbOKOnly, "Ricerca per codice");
    return;
  }
  ui::msgBox("Eseguita modifica");
  // Emptying the boxes also clears the code, so another save needs a new click on a row first.
  clearEntry();
  loadList();
}

}  // namespace portfolios
