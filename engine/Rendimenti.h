#pragma once
// Money-weighted returns by interest numbers: the REG of all product movements of a portfolio,
// the REP of one product over a period or over all its holding intervals (with the return net
// of charges, "RNP"), and the holding intervals of a product.
//
// The invested capital S is the running sum of the movements' `importo` (purchases positive);
// a sub-period of d days at balance S adds d x S to the numbers, and
// return = (market value - S) x 36500 / numbers.
//
//   Bought 10,000.00 on 01/01/2020, sold 4,000.00 on 01/07/2020, worth 6,600.00 on 31/12/2020:
//   numbers 182 x 10,000 + 183 x 6,000 = 2,918,000; gain 600; REG = 600 x 36500 / 2,918,000 = 7.505.
//
// Results go to state().RisultatiRendimento (the REG sets saldoCapInvestito, numeriRendimento,
// guadagno and guadagnoPerc only). Each product REP also adds its gain and numbers to the running
// sums guadagnoPositivi / numeriPositivi (REP above 0) or guadagnoNegativi / numeriNegativi,
// which only the callers reset. Dates are "dd/mm/yyyy" texts.
#include <QString>

namespace engine {

// REG of every product movement of the portfolio up to the date; days at a balance of 0 or less
// do not count. Reports its own errors (number and description) and then returns 0.
double regProdottiPortafoglio(double valoreMercato, qint64 codPort, const QString& data);
// REP of the product's movements from dataInizio to dataFine (both included); days at a balance
// of 0 or less count with the absolute balance. Reports its own errors and then returns 0.
double rendimentoProdottoPeriodo(double valoreMercato, qint64 codPort, qint64 codProd, const QString& dataInizio,
                                 const QString& dataFine);
// REP over every holding interval opened on or before the date (a holding bought again after
// the date plays no part): a closed interval counts at market value 0
// (its realised result), the last one at the given value up to the given date. The product
// enters the running sums once. A product without movements returns 0 as a period without
// movements does. A date that is not a date throws engine::Errore to the caller.
double rendimentoProdotto(double valoreMercato, qint64 codPort, qint64 codProd, const QString& data);
// Fills intervalli, numIntervalli, dataInizioPrimoIntervallo and dataInizioUltimoIntervallo.
void cercaIntervalli(qint64 codPort, qint64 codProd);

}  // namespace engine
