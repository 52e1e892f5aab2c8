/*
 * Turns a start date, an end date and a period kind into the period to search, steps the start
 * date, and decides which records the row filter shows. Nothing here keeps state, so the caller
 * passes the name of the previous record to mostraRiga itself.
 */
#include "agenda/Periodo.h"

#include "mandates/Lettori.h"
#include "platform/text/Text.h"

namespace agenda {

std::optional<Periodo> applicaPeriodo(TipoPeriodo tipo, const QDate& da, const QDate& a) {
  if (!da.isValid()) return std::nullopt;
  switch (tipo) {
    case TipoPeriodo::Giorni: return Periodo{da, a};
    case TipoPeriodo::Settimane: {
      const int w = da.dayOfWeek();  // Monday 1 .. Sunday 7
      // Wed 10/01/2024 has w = 3: two days back give Mon 08/01, four forward give Sun 14/01.
      return Periodo{da.addDays(-(w - 1)), da.addDays(7 - w)};
    }
    case TipoPeriodo::SetteGiorni: return Periodo{da, da.addDays(6)};
    case TipoPeriodo::Mese: return Periodo{QDate(da.year(), da.month(), 1), QDate(da.year(), da.month(), mandates::giorniDelMese(da))};
  }
  return Periodo{da, a};
}

QDate passoPeriodo(TipoPeriodo tipo, const QDate& da, int verso) {
  switch (tipo) {
    case TipoPeriodo::Giorni: return da.addDays(verso);
    case TipoPeriodo::Settimane:
    case TipoPeriodo::SetteGiorni: return da.addDays(7 * verso);
    // addMonths shortens the day where needed: 31/01/2024 plus one gives 29/02/2024.
    case TipoPeriodo::Mese: return da.addMonths(verso);
  }
  return da;
}

bool mostraRiga(int filtro, qint64 n, qint64 m, qint64 p) {
  switch (filtro) {
    case kTutte: return true;
    case kNomiSenzaIncarichi: return n != 0 && m == 0;
    case kIncarichiSenzaNomi: return m != 0 && n == 0;
    case kNomiConIncarichi: return n != 0 && m != 0;
    case kNomiOIncarichi: return n != 0 || m != 0;
    // Records without a name compare too: n = 0, m = 5 right after p = 0 stays hidden.
    case kNomiSingoli: return (n != 0 || m != 0) && n != p;
    default: return false;
  }
}

QString testoNessunAppuntamento(const QDate& da, const QDate& a) {
  if (da == a) return "Nessun appuntamento memorizzato in data " + text::toDisplay(da);
  return "Nessun appuntamento memorizzato dal " + text::toDisplay(da) + " al " + text::toDisplay(a);
}

}  // namespace agenda
