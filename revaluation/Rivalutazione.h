#pragma once
// Monetary revaluation by the price index, as functions of plain values over the tables of
// Tabelle.h (the program passes the loaded ones, tests small tables of their own).
//
// Roundings, each where it is named and never one for another:
// - the coefficient: 6 decimals, halves to even (text::roundHalfEven);
// - the revaluation of a capital: the coefficient to 3 decimals, then (with the 1,0009 factor of
//   the years before February 1992) to 4 decimals, and results in lire to whole lire, all halves
//   to even;
// - results in euro: shell::arrotonda2, halves up (-0,125 -> -0,12);
// - texts written "###,##0.00" or "###,##0": text::formatNumber, halves away from zero.
//
// Worked examples on the delivered index:
//   coefficienteRivalutazione(t, 1, 1947, 1, 2016) -> 48,166598  (100 / 51,68 x 24,9674 x 99,7 / 100)
//   coefficienteRivalutazione(t, 1, 1992, 1, 1993) -> 1,042285   (bases 1989 and 1992, factor 1,1890)
//   coefficienteRivalutazione(t, 3, 2014, 3, 2012) -> 0,981343   (backwards within base 2010)
// A capital of 1.000,00 EUR from January 1993 to January 1996: the coefficient 1,142115 becomes
// 1,142 and 1,1420, so the panel shows 1.142,00 and 142,00. From January 1996 back to January
// 1993 (a devaluation) k = 100 / 102,3 x 1,1410 x 102,4 / 100 = 1,14211535, unrounded: 1.142,12
// and 142,12.
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "revaluation/Tabelle.h"

namespace revaluation {

// The lire of one euro.
inline constexpr double kLirePerEuro = 1936.27;

// A month as the messages name it: "Agosto 2017".
QString nomeMese(int mese, int anno);
// The message of a month without an index: "Agosto 2017 non è data valida" and, on a new line,
// "Calcolo non significativo".
QString messaggioMeseNonValido(int mese, int anno);

// The factor carrying an amount from month `meseDa` of `annoDa` to month `meseA` of `annoA`
// (months 1 to 12, 13 the yearly average), rounded to 6 decimals; 0 when it cannot be computed.
// A target month not published takes its presumed index when it is one of the two presumed
// months; otherwise `messaggio` holds messaggioMeseNonValido of the target month (the only case
// with a message). Silent 0: a year outside the table, a start month not published (the start
// never takes a presumed index), a month outside 1..13, a pair of bases without a linking row
// (so backwards across a change of base).
struct Coefficiente {
  double valore = 0;
  QString messaggio;
};
Coefficiente coefficienteRivalutazione(const Tabelle& t, int meseDa, int annoDa, int meseA, int annoA);
// The same, with a message whenever it is 0: the target's own, else that of the start month when
// it has no index, else that of the target month.
Coefficiente coefficienteConMessaggio(const Tabelle& t, int meseDa, int annoDa, int meseA, int annoA);

// The index of a month in the table (not presumed), 0 when it has none.
double indiceMese(const Tabelle& t, int mese, int anno);

// The sum of dated amounts, each revalued from its month to the reference month, unrounded; the
// amounts keep their sign. The reference month is the month of `riferimento` when the index
// covers it (an official or a presumed month); a later date takes the last month the index
// covers, the second presumed one (`mese` says which month was used, `presunto` whether its
// index is presumed). A row of a month without an official index enters at its amount when it
// is the reference month or a later one (no change of the index lies between them), and is
// carried by the two presumed indices when it is a presumed month before the reference. When a
// row has no coefficient the sum is not given: `rigaSenzaCoefficiente`
// is that row (from 0), with the coefficient's message if it has one (a reference month without
// index stops at the first row). An empty list sums to 0.
//   rows (15/01/2016, 1000) and (10/03/2016, -200) to 20/06/2017 on the table ending in May 2017
//   (June presumed 101,3): 1000 x 1,016048 - 200 x 1,017068 = 812,6344; to 20/08/2017 the
//   reference is July 2017 (presumed 101,4): 1000 x 1,017051 - 200 x 1,018072 = 813,4366.
struct ImportoDatato {
  QDate data;
  double importo = 0;
};
struct SommaRivalutata {
  double somma = 0;
  std::optional<int> rigaSenzaCoefficiente;
  QString messaggio;
  QDate mese;             // the reference month (its first day)
  bool presunto = false;  // its index is a presumed one
};
SommaRivalutata rivalutaImporti(const Tabelle& t, const std::vector<ImportoDatato>& righe, const QDate& riferimento);

// The Treasury-bill yield in force on a date: the rate of the period of rendimentiBOT that holds
// it. None before the first period, after the last one ends (14/12/2012), in a period whose
// rate was not delivered, and for an invalid date.
//   14/01/2000 -> 3,89; 13/01/2000 -> none; 14/12/2012 -> 1,762; 15/12/2012 -> none
std::optional<double> tassoAllaData(const Tabelle& t, const QDate& data);

// ---- the revaluation of a capital ------------------------------------------------------------

struct DatiCapitale {
  int meseDa = 1, annoDa = 0, meseA = 1, annoA = 0;
  double capitale = 0;        // C, in the currency of the capital
  bool capitaleInLire = false;
  bool risultatiInLire = false;
  double percentuale = 100;   // P: the share of the index change applied
};
// True when the start month lies after the end month: the panel then devalues.
bool devalutazione(const DatiCapitale& d);

// The results in the currency chosen for them, rounded as told above, and their texts; or,
// when a month has no index, the message naming it and nothing else (refused).
struct EsitoCapitale {
  bool eseguito = false;
  QString messaggio;
  double rivalutazione = 0;  // R
  double capitale = 0;       // F = C + R
  QString testoRivalutazione, testoCapitale;
};
// Revaluation (start not after end): k from the coefficient, to 3 decimals, times 1,0009 for a
// start before February 1992, to 4 decimals; R = (k C - C) P / 100.
EsitoCapitale rivalutaCapitale(const Tabelle& t, const DatiCapitale& d);
// Devaluation (start after end): k = 100 / Ie x L x Is / 100 from the table's own indices (Ie
// the end month's, Is the start month's, L the linking factor from the end base to the start
// base), unrounded and without the factor; R = (C k - C) P / 100.
EsitoCapitale devalutaCapitale(const Tabelle& t, const DatiCapitale& d);

}  // namespace revaluation
