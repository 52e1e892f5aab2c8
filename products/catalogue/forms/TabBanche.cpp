/*
 * Edits the bank table on top of `CodeTableEditor`: the constructor hands the base its columns,
 * row reader and order store, and the overrides add what is particular to banks. A click on a row
 * copies the bank's code into the hidden `codBanca_`, and `store` in modification mode writes to
 * the bank that this code names. After a completed `store`, and after a deletion attempt that got
 * past the question, the form goes back to mode 1, insertion.
 */
#include "products/catalogue/forms/TabBanche.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "products/catalogue/TabelleCodici.h"
#include "shell/Program.h"
#include "shell/State.h"

namespace products {

namespace {
// Positions in the `.columns` list given to the base; the two must keep the same order.
enum Colonna { kSequ = 0, kCod = 1, kDescr = 2, kAbi = 3 };

// Gives three cells per bank, starting with the code: "Sequ." is not among them, although it is
// column 0 of the list.
std::vector<QStringList> righeBanche(bool& troncato) {
  troncato = false;
  std::vector<QStringList> righe;
  for (const Banca& b : caricaBanche()) righe.push_back({QString::number(b.cod), b.descr, b.abi});
  return righe;
}
}  // namespace

TabBanche::TabBanche(QWidget* parent)
    : CodeTableEditor({.name = "TabBanche",
                       .title = "Tabella Banca / Istituto Finanziario",
                       .caption = {forms::kNoveSpazi, "Inserimento/modifica e cancellazione Banche"},
                       .columns = {{"Sequ.", 600}, {"Cod.unità", 1}, {"Descrizione", 2200}, {"ABI", 1000}},
                       .codeColumn = kCod,
                       .readRows = righeBanche,
                       .storeOrder = ordineDigitato(tabellaBanche()),
                       .countText = "Record in tabella n.ro  ",
                       .storeTip = "Accetta i nuovi valori",
                       .leave =
                           [] {
                             // The hub is shown again only when it was the caller; the caller's
                             // name is cleared in either case, so it does not linger for the next
                             // form.
                             if (shell::state().formChiamante == "TabelleGen") forms::show("TabelleGen");
                             shell::state().formChiamante.clear();
                           }},
                      parent) {
  auto* layout = new QVBoxLayout(this);
  // "&Help" opens the guide, as the help key does.
  auto* menu = new QMenuBar(this);
  QAction* help = menu->addAction("&Help");
  help->setObjectName("help");
  connect(help, &QAction::triggered, this, [] { shell::apriHelp(); });
  layout->setMenuBar(menu);
  layout->addWidget(Grid1_, 1);
  layout->addWidget(nure_);
  auto* dati = new QGroupBox(this);
  auto* g = new QGridLayout(dati);
  g->addWidget(new QLabel("Descrizione", dati), 0, 0);
  descr_ = forms::make<QLineEdit>(dati, "descr");
  descr_->setMaxLength(20);
  g->addWidget(descr_, 0, 1);
  g->addWidget(new QLabel("ABI", dati), 1, 0);
  txtAbi_ = forms::make<QLineEdit>(dati, "txtAbi");
  // An ABI code has five digits.
  txtAbi_->setMaxLength(5);
  txtAbi_->setMaximumWidth(80);
  g->addWidget(txtAbi_, 1, 1, Qt::AlignLeft);
  // Hidden, because the user picks a bank by its row; it carries the code from `rowClicked` to
  // `store`.
  codBanca_ = forms::make<QLineEdit>(dati, "codBanca");
  codBanca_->hide();
  for (QLineEdit* b : {descr_, txtAbi_}) forms::selectAllOnClick(b);
  g->addWidget(inmod1_, 0, 2);
  g->addWidget(inmod2_, 1, 2);
  layout->addWidget(dati);
  layout->addLayout(buttonRow());
  resize(520, 460);

  impostaModo(1);
  loadList();
}

void TabBanche::clearEntry() {
  for (QLineEdit* b : {codBanca_, descr_, txtAbi_}) b->clear();
  // Focus moves only once the window is on screen, so the same method can serve while it is still
  // hidden.
  if (isVisible()) txtAbi_->setFocus();
}

void TabBanche::store(bool inserimento) {
  // Returning here leaves the mode and the boxes as they are, so the user can add the description
  // and store again.
  if (descr_->text().isEmpty()) {
    ui::msgBox("Manca la descrizione");
    return;
  }
  if (inserimento) {
    // `inserisciBanca` returns an optional; without a value the lambda reports false, and
    // `kTuttiICodiciUsati` is the text passed along for a failed insertion.
    storeNew([this] { return inserisciBanca(descr_->text(), txtAbi_->text()).has_value(); }, "Inserito nuovo record",
             kTuttiICodiciUsati);
  } else {
    const qint64 cod = static_cast<qint64>(text::val(codBanca_->text()));
    // The first lambda checks that the bank is still there, the second writes. The second captures
    // by reference, so it is valid only while `store` is running.
    storeChange([cod] { return esisteCodice(tabellaBanche(), cod); },
                [&] { modificaBanca(cod, descr_->text(), txtAbi_->text()); }, "Non esiste il record da modificare",
                "Eseguita modifica");
  }
  impostaModo(1);
}

void TabBanche::rowClicked(int r) {
  // "Sequ." is where the user types the order, so a click there must leave the entry boxes alone.
  if (Grid1_->Col() == kSequ) return;
  clearEntry();
  if (r < 1 || Grid1_->TextMatrix(r, kCod).isEmpty()) return;
  // Picking a bank during insertion switches to modification, so "Memorizza" changes that bank
  // instead of adding another.
  if (inInserimento()) impostaModo(2);
  codBanca_->setText(Grid1_->TextMatrix(r, kCod));
  descr_->setText(Grid1_->TextMatrix(r, kDescr));
  txtAbi_->setText(Grid1_->TextMatrix(r, kAbi));
}

void TabBanche::deleteRow(int r) {
  if (rowsShown() == 1) {
    ui::msgBox("Deve essere presente almeno una banca!\r\nCancellazione annullata!", ui::vbExclamation);
    return;
  }
  // An empty list row carries no bank: there is nothing to delete, nor to name.
  const QString codice = Grid1_->TextMatrix(r, kCod);
  if (codice.isEmpty()) return;
  if (!ui::confermaCancellazioneVoce(Grid1_->TextMatrix(r, kDescr), "la banca con codice " + codice)) return;
  const qint64 cod = static_cast<qint64>(text::val(codice));
  try {
    // The check comes after the question and right before the deletion, in the same try block, so
    // a database error in either one ends in the same message.
    const VerificaCancellazioneBanca v = verificaCancellazioneBanca(cod, rowsShown());
    switch (v.esito) {
      case VerificaCancellazioneBanca::Possibile:
      case VerificaCancellazioneBanca::UnicaBanca: cancellaBanca(cod); break;
      case VerificaCancellazioneBanca::UnPortafoglio:
        ui::msgBox("Cancellazione non possibile! Banca presente per il portafoglio: " + v.titoloPortafoglio,
                   ui::vbExclamation);
        break;
      case VerificaCancellazioneBanca::PiuPortafogli:
        ui::msgBox("Cancellazione non possibile. Banca presente in più portafogli!", ui::vbExclamation);
        break;
    }
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
  }
  // The list is read again after a refusal or an error too, so it shows what the database holds.
  loadList();
  impostaModo(1);
}

}  // namespace products
