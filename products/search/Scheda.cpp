/*
 * Loads the card by name through the forms layer and works strictly in the order load, search,
 * compute, show, so a card without values is unloaded before the message box appears.
 */
#include "products/search/Scheda.h"

#include <QCoreApplication>

#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/ui/Ui.h"

namespace products {

namespace {
void nessunValore() { ui::msgBox("Non esistono valori per il prodotto selezionato!", ui::vbExclamation); }
}  // namespace

bool mostraScheda(qint64 key, const QString& descrizione, bool modale) {
  if (key == engine::codProdPCT) {
    nessunValore();
    return false;
  }
  db::processEventsAtPace();
  QWidget* scheda = forms::load("valoriProdotti");
  if (!scheda) return false;
  // The card's own answer decides: until cercaValori returns true it is neither computed nor
  // shown.
  if (!forms::call(scheda, "cercaValori", {key, descrizione}).toBool()) {
    forms::unload("valoriProdotti");
    db::processEventsAtPace();
    nessunValore();
    return false;
  }
  forms::call(scheda, "Variazione10");
  forms::call(scheda, "generaGrafico");
  if (modale)
    forms::showModal("valoriProdotti");
  else
    forms::show("valoriProdotti");
  return true;
}

}  // namespace products
