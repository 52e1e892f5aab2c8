#pragma once
// The coming birthdays of the registry's names (the reserved row 99999 takes part).
//
// A name's next birthday from a date is its day and month in that date's year, or in the next
// year when that day has passed; 29 February falls on 28 February in a common year. A period
// lists the names whose next birthday from its first day falls within it, both ends included:
//   "OGGI"                  the first day only
//   "Nei prossimi 7 giorni" and "In questa settimana"   8 days: the first day + 7
//   "Nei prossimi 30 giorni"                             31 days: the first day + 30
// The age shown is the one reached on that birthday, and the list is ordered by the birthday's
// date (names of one birthday in code order):
//   from 28/12/2023, 7 days: born 02/01/1980 -> birthday 02/01/2024, "Anni" 44
// "In questa settimana" moves the first day back to the Monday of its week.
//
// A row (14 texts): 0 running number, 1 "", 2 trim(cog + " " + nom), 3 codfis, 4 iva, 5 the
// profession's description, 6 dana "dd/mm/yyyy", 7 the age, 8 luna, 9 prov, 10 tel, 11 cellulare,
// 12 email, 13 the birthday as yyyymmdd.
// A failing read throws db::Error.
#include <QDate>
#include <QStringList>
#include <vector>

namespace clients::lists {

enum class PeriodoCompleanni { Oggi, Prossimi7, Settimana, Prossimi30 };

// The first day shown once a period is chosen: today for "OGGI", the Monday of the shown date's
// week for "In questa settimana", the shown date otherwise.
QDate primoGiornoPeriodo(PeriodoCompleanni periodo, const QDate& mostrato, const QDate& oggi);
// The last day of the period from `da`.
QDate ultimoGiornoPeriodo(PeriodoCompleanni periodo, const QDate& da);
// The first birthday on or after `da` of a name born on `nascita`.
QDate prossimoCompleanno(const QDate& nascita, const QDate& da);

std::vector<QStringList> cercaCompleanni(PeriodoCompleanni periodo, const QDate& da);

}  // namespace clients::lists
