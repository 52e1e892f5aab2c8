/*
 * Lists the portfolio typologies with their volatility bounds and lets the bound of a picked row
 * be changed. The base editor gets its columns, texts and row reader from the constructor and
 * calls back into the overrides here. rowClicked copies a row into the entry and keeps the loaded
 * bound in the "Tag" property of the box. store compares the typed bound with that copy, writes it
 * through memorizzaVolatilita and reloads the list when it was stored.
 */
#include "portfolios/forms/TabTipologia.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "portfolios/Tabelle.h"
#include "portfolios/forms/TabelleComuni.h"

namespace portfolios {

namespace {
// The order of these values goes with .columns in the constructor: rowClicked takes the code from
// column 1 and the bound from column 3. The list is always reported as complete, troncato being
// false.
std::vector<QStringList> righeTipologie(bool& troncato) {
  troncato = false;
  std::vector<QStringList> righe;
  for (const Tipologia& t : elencoTipologie())
    righe.push_back({QString::number(t.codice), t.descrizione, text::formatMoney(t.devStdMAX)});
  return righe;
}

// The bound the box shows: a text that is no number reads as 0.
double valoreScritto(const QString& testo) {
  bool ok = false;
  const double v = text::parseNumber(testo, &ok);
  return ok ? v : 0;
}
}  // namespace

TabTipologia::TabTipologia(QWidget* parent)
    : CodeTableEditor({.name = "TabTipologia",
                       .title = "Tipologie",
                       .caption = {forms::kNoveSpazi, "Inserimento/modifica e cancellazione Tipologie"},
                       .columns = {{"Sequ.", 600}, {"Cod.unità", 1}, {"Descrizione", 2200}, {"Volatilità", 800}},
                       .readRows = righeTipologie,
                       .countText = "Record in tabella n.ro  ",
                       .exitCaption = "Rientra",
                       .exitTip = "Rientra in Tabelle Generali",
                       .storeTip = "Accetta i nuovi valori",
                       .leave = tornaAlleTabelle},
                      parent) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Grid1_, 1);
  layout->addWidget(nure_);
  auto* dati = new QGroupBox(this);
  auto* g = new QGridLayout(dati);
  g->addWidget(forms::make<QLabel>(dati, "SSPanel13", "Volatilità Massima"), 0, 0);
  txtDevStdMAX_ = forms::makeNumberBox(dati, "txtDevStdMAX", forms::Cifre::Decimali);
  txtDevStdMAX_->setAlignment(Qt::AlignRight);
  txtDevStdMAX_->setMaximumWidth(120);
  forms::whenLeft(txtDevStdMAX_, [this] {
    if (isVisible()) txtDevStdMAX_LostFocus();  // a window closing is no leaving
  });
  g->addWidget(txtDevStdMAX_, 0, 1);
  codTipologia_ = forms::make<QLineEdit>(dati, "codTipologia");
  codTipologia_->setReadOnly(true);
  codTipologia_->setMaximumWidth(60);
  g->addWidget(codTipologia_, 0, 2);
  g->addWidget(inmod1_, 1, 1);
  g->addWidget(inmod2_, 1, 2);
  layout->addWidget(dati);
  layout->addLayout(buttonRow());
  resize(560, 480);

  // Load.
  impostaModo(1);
  loadList();
}

void TabTipologia::clearEntry() {
  codTipologia_->clear();
  txtDevStdMAX_->setText("0,00");
  // An empty "Tag" means that no row has been loaded into the box.
  txtDevStdMAX_->setProperty("Tag", QString());
  txtDevStdMAX_->setFocus();
}

// Brings the box to the two-decimal form, an empty box becoming "0,00". store relies on this form
// when it compares texts.
void TabTipologia::txtDevStdMAX_LostFocus() {
  const QString testo = text::trim(txtDevStdMAX_->text());
  txtDevStdMAX_->setText(text::formatMoney(valoreScritto(testo.isEmpty() ? "0,00" : testo)));
}

void TabTipologia::rowClicked(int r) {
  // A click in the sequence column picks nothing and leaves the entry alone.
  if (Grid1_->Col() == 0) return;
  if (r < 1 || Grid1_->TextMatrix(r, 1).isEmpty()) {
    clearEntry();
    return;
  }
  clearEntry();
  if (inInserimento()) impostaModo(2);
  // The boxes are written after clearEntry, which would otherwise empty them and the "Tag" again.
  codTipologia_->setText(Grid1_->TextMatrix(r, 1));
  txtDevStdMAX_->setText(Grid1_->TextMatrix(r, 3));
  txtDevStdMAX_->setProperty("Tag", Grid1_->TextMatrix(r, 3));
}

// The insertion flag is ignored, since both modes can only change an existing typology.
// Reformatting first makes the stored value the one shown: "0,004" becomes "0,00" and is refused
// as zero.
void TabTipologia::store(bool) {
  txtDevStdMAX_LostFocus();
  const QString testo = txtDevStdMAX_->text();
  const double valore = valoreScritto(testo);
  if (codTipologia_->text().isEmpty()) {
    ui::msgBox("Selezionare una tipologia!", ui::vbExclamation);
    return;
  }
  if (valore == 0) {
    ui::msgBox("Volatilità non ammessa!", ui::vbExclamation);
    return;
  }
  // Compared as text, both sides in the same format: with "12,50" loaded, a typed "12,5" has
  // become "12,50" and counts as unchanged.
  if (testo == txtDevStdMAX_->property("Tag").toString()) {
    ui::msgBox("Non hai effettuato nessuna modifica\nMemorizzazione non possibile!", ui::vbExclamation);
    return;
  }
  try {
    switch (memorizzaVolatilita(static_cast<int>(text::val(codTipologia_->text())), valore)) {
      case EsitoVolatilita::ValoreEsistente:
        ui::msgBox("Esiste già un valore memorizzato pari a " + testo + "\nMemorizzazione non possibile!",
                   ui::vbExclamation);
        break;
      case EsitoVolatilita::Mancante:
        ui::msgBox("Non esiste il record da modificare");
        break;
      case EsitoVolatilita::Memorizzata:
        ui::msgBox("Eseguita modifica", ui::vbInformation);
        // Only a stored bound changes the table, so the other outcomes need no reload.
        loadList();
        break;
    }
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
  }
  // Reached after a failed write too, while the refusals above return early and keep the entry for
  // correction.
  impostaModo(1);
}

}  // namespace portfolios
