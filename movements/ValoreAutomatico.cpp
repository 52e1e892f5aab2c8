/*
 * Finds the automatic value of a product at a date in two steps: one asks the engine and copies
 * its answers out of the shared engine state, the other turns those plain numbers into display
 * texts. The second step works from its arguments alone.
 */
#include "movements/ValoreAutomatico.h"

#include <cstdlib>

#include "engine/Obbligazioni.h"
#include "engine/State.h"
#include "engine/Valori.h"
#include "platform/text/Text.h"

namespace movements {

ValoreAutomatico componiValoreAutomatico(const RisultatiValore& r, bool redditoFisso, const QDate& data,
                                         double quotePrima) {
  ValoreAutomatico v;
  v.obbligazione = redditoFisso;
  double unitario = r.valoreEuro;
  double valore = r.valoreEuro;
  if (redditoFisso) {
    unitario = r.valoreUnitarioObbl;
    // The displayed price is per 100 of nominal while the multiplier stays per 1: 0,997345 shows
    // as 99,7345, and 10.000 held give 9.973,45.
    valore = r.valoreUnitarioObbl * 100;
    v.prezzoNetto = text::formatNumber(r.valoreEuro, "#,##0.00000");
    v.rateoCedola = text::formatUnits(r.rateoNettoEuro);
    v.corsoSeccoValuta = text::formatUnits(r.valoreValuta);
  }
  v.trovato = r.trovato;
  if (!r.trovato) {
    v.valore = "0,00000";
    return v;
  }
  v.valore = text::formatUnits(valore);
  v.valoreIniziale = text::formatMoney(quotePrima * unitario);
  const QDate quando = text::parseDate(r.dataValore);
  // A value date that cannot be parsed counts as 0 days away, so the notice stays plain.
  const qint64 giorni = quando.isValid() ? std::llabs(quando.daysTo(data)) : 0;
  v.avvisoRosso = giorni > 15;
  v.avviso = QString(v.avvisoRosso ? "Attenzione! " : "") + "Valore del prodotto calcolato al " + r.dataValore;
  return v;
}

RisultatiValore risultatiValore(qint64 codProd, bool redditoFisso, const QDate& data) {
  const QString d = text::toDisplay(data);
  RisultatiValore r;
  r.trovato = engine::valoreProdottoAllaData(codProd, d, QString());
  const engine::EngineState& s = engine::state();
  r.valoreEuro = s.valoreEuro;
  r.dataValore = s.dataValore;
  r.cambioValore = s.cambioValore;
  r.valuta = s.valutaValorizzazione;
  if (!redditoFisso) r.valoreValuta = s.valoreValuta;
  if (redditoFisso) {
    // The bond computation leaves its results in the same engine state, so the values are copied
    // again after it.
    engine::datiObbligazione(codProd, d, 0);
    r.valoreEuro = s.valoreEuro;
    r.valoreValuta = s.valoreValuta;
    r.valoreUnitarioObbl = s.CalcoloObbligazione.valoreUnitario;
    r.rateoNettoEuro = s.CalcoloObbligazione.rateoNettoEuro;
  }
  return r;
}

ValoreAutomatico valoreAutomatico(qint64 codProd, bool redditoFisso, const QDate& data, double quotePrima) {
  return componiValoreAutomatico(risultatiValore(codProd, redditoFisso, data), redditoFisso, data, quotePrima);
}

}  // namespace movements
