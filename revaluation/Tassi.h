#pragma once
// The rate tables as the rate grid of the monetary window shows them, and the conventional
// rates: the periods agreed between the parties, each given by its first day and its rate, the
// end of each following from the start of the next.
//
//   std::vector<TassoConvenzionale> l;
//   inserisciTasso(l, {2012, 1, 1}, 2.5);  // 01/01/2012  2,50
//   inserisciTasso(l, {2011, 7, 1}, 4);    // goes above it: 01/07/2011  4,00
//   finiPeriodi(l)                         // -> 31/12/2011, 31/12/2099
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "revaluation/Tabelle.h"

namespace revaluation {

// The rows of the rate grid for a table: first day, last day ("dd/mm/yyyy") and the rate text as
// the table holds it.
std::vector<QStringList> righeTassi(const std::vector<PeriodoTasso>& tabella);

struct TassoConvenzionale {
  QDate da;
  QString tasso;  // as the grid shows it, "###,##0.00": "3,50"
};

// Puts a period at its place in date order, above a period with the same first day, and returns
// its position (from 0).
int inserisciTasso(std::vector<TassoConvenzionale>& lista, const QDate& da, double tasso);
// Removes the period at `posizione` (from 0); a position outside the list does nothing.
void rimuoviTasso(std::vector<TassoConvenzionale>& lista, int posizione);
// The last day of each period: the day before the next one begins, the open end 31/12/2099 for
// the last. A period whose first day equals the next one's ends the day before it begins.
std::vector<QDate> finiPeriodi(const std::vector<TassoConvenzionale>& lista);
// The rows of the rate grid: first day, an empty last day, the rate.
std::vector<QStringList> righeTassi(const std::vector<TassoConvenzionale>& lista);

}  // namespace revaluation
