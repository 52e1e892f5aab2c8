/*
 * Looks up a product's euro value at a date and replaces it with the bond calculation for
 * fixed-income products; the calls hand their results back through shared state, so each result is
 * copied before the next call.
 */
#include "allocation/ValoreUnitario.h"

#include "engine/Obbligazioni.h"
#include "engine/State.h"
#include "engine/Valori.h"
#include "platform/text/Text.h"
#include "shell/Lookups.h"
#include "shell/State.h"

namespace allocation {

ValoreUnitario valoreUnitario(qint64 codProd, const QDate& data) {
  const QString giorno = text::toDisplay(data);
  engine::EngineState& es = engine::state();
  engine::valoreProdottoAllaData(codProd, giorno, QString());
  ValoreUnitario v;
  v.valore = es.valoreEuro;
  v.data = text::parseDate(es.dataValore);
  v.extra = es.valoreExtra;
  shell::tipoProdotto(codProd);
  if (shell::state().flagRedditoFisso == 1) {
    engine::datiObbligazione(codProd, giorno, 0);
    v.valore = es.CalcoloObbligazione.valoreUnitario;
    v.data = text::parseDate(es.dataValore);
  }
  return v;
}

}  // namespace allocation
