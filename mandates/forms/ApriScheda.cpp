/*
 * Opens the mandate card on one mandate, driving it by control and method names; the key goes in
 * first because the search reads it from the card.
 */
#include "mandates/forms/ApriScheda.h"

#include "platform/forms/Forms.h"

namespace mandates {

bool apriSchedaIncarico(const QString& key) {
  QWidget* scheda = forms::load("Incarichi");
  if (!scheda) return false;
  forms::setControlText(scheda, "SSCodIncarico", key);
  forms::setControlText(scheda, "txtRicercaGenerale", key);
  forms::call(scheda, "ricercaGenerale", {6});
  forms::call(scheda, "selezionaRiga", {1});
  forms::show("Incarichi");
  return true;
}

}  // namespace mandates
