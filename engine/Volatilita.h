#pragma once
// How much a product or a portfolio moves: the volatility of a series of values, of a product's
// values over a period, of a portfolio's composition held unchanged over about a year, and the
// volatility band of a portfolio typology.
//
// A series is newest first: each step from an older value to the next newer one gives a return
// in percent, brought to a week in proportion when the two values are not 7 days apart (a day
// apart: x 7; 3 days: x 7/3); a step with a 0 at either end returns 0 and still counts. The
// volatility is sqrt(population variance of the returns) x sqrt(52), percent, 2 decimals.
//   Friday values 105 (newer) and 100: return 5. Daily values 101 and 100: return 7.
//
// Results: volatilitaAnnua, mediaValoriSerie, varianzaRendimenti; composizioneAnalisi with
// numProdComposizione, dataInizioComposizione, dataFineComposizione, volatilitaComposizione,
// variazAnnuaComposizione; devStdMaxClasse and devStdMinClasse. None of these operations traps
// its errors: a database failure, a date that is not a date and a work table overflow reach the
// caller (db::Error, engine::Errore).
#include <QString>
#include <QVariant>
#include <array>
#include <vector>

#include "engine/State.h"

namespace engine {

// The series' rows 1..n: column 1 the date (a date or a "dd/mm/yyyy" text), column 2 the value.
// Without `forza`, 46 rows or fewer give volatilitaAnnua, mediaValoriSerie and
// varianzaRendimenti 0.
void calcolaVolatilita(const std::vector<std::vector<QVariant>>& serie, long n, int forza);
void calcolaVolatilita(const std::vector<ValoreTrovato>& serie, long n, int forza);
// The annual volatility of the product's values between the two dates into volatilitaAnnua
// (left as it was when the value search fails).
void controllaValoriProdotto(qint64 key, const QString& dataA, const QString& dataDA);
// The portfolio's composition at dataComposizione (units of each product held) valued on every
// day of AggDay from the Friday on or before a year earlier to dataFine, and on the 53 Fridays
// back from dataFine, plus `liquidita`; the volatility of that series and its annualised
// variation. False, after "!!!!AnalisiPortafoglio", when the portfolio has no product movement
// by dataComposizione. At most 500 products and 500 dates (Errore 9 beyond).
bool volatilitaComposizioneCostante(qint64 codPort, const QString& dataComposizione, const QString& dataFine,
                                    double liquidita);
// The band of volatility of a typology: its devStdMAX, and the next lower devStdMAX + 0.01
// (0.01 for the lowest). Bounds 5, 10 and 20: the second typology's band is 5.01 to 10.
// An unknown typology gives 0 to 0.
void classeRischio(int codTipologia);

}  // namespace engine
