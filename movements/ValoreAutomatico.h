#pragma once
// The automatic unit value of the current product at the operation date, as the movements
// view shows it beside the movement being entered.
//
// A fund or share shows the euro value found at (or before) the date; a bond shows clean price
// plus net accrued coupon per 100 of nominal: clean price 98,5 and net accrued 1,2345 give
// 99,7345, and 10.000 nominal held before the operation are worth 9.973,45. A fund worth
// 12,3456 with 100 units held shows 12,3456 and 1.234,56. The value's date counts as near when
// it is at most 15 days away from the operation date, either way.
#include <QDate>
#include <QString>

namespace movements {

// What the valuation engine found, in plain values.
struct RisultatiValore {
  bool trovato = false;
  double valoreEuro = 0, valoreValuta = 0;
  QString dataValore;               // "dd/mm/yyyy"
  double valoreUnitarioObbl = 0;    // bond: euro value of 1 of nominal
  double rateoNettoEuro = 0;        // bond: net accrued coupon per 100 of nominal
  double cambioValore = 0;          // valoreValuta / valoreEuro of the value found
  QString valuta;                   // the currency of the valuation
};

struct ValoreAutomatico {
  bool trovato = false;
  bool obbligazione = false;
  QString valore;          // "#,##0.0000", "0,00000" when no value was found
  QString valoreIniziale;  // "#,##0.00"; only when found
  QString avviso;          // "Valore del prodotto calcolato al ..." or "Attenzione! ..."
  bool avvisoRosso = false;
  QString prezzoNetto, rateoCedola, corsoSeccoValuta;  // bond only
};

ValoreAutomatico componiValoreAutomatico(const RisultatiValore& r, bool redditoFisso, const QDate& data,
                                         double quotePrima);
// Asks the engine: the value at the date, and the bond computation for a bond. The detail and
// automatic-calculation dialogs take their automatic figures from here, not from what the
// engine last computed elsewhere.
RisultatiValore risultatiValore(qint64 codProd, bool redditoFisso, const QDate& data);
// Asks the engine and composes.
ValoreAutomatico valoreAutomatico(qint64 codProd, bool redditoFisso, const QDate& data, double quotePrima);

}  // namespace movements
