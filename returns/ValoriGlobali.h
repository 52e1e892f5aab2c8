#pragma once
// The table `Deptito` of the main database: the global value (products plus cash) of a
// portfolio recorded by the user at dates, and what the global return view reads beside it.
//
//   qint64 k = inserisciValoreGlobale(12, {2024, 3, 29}, 1234.5);   // the new row's keydep
//   valoriGlobali(12)            // newest first; rows of one date in the order stored
//   cancellaValoreGlobale(k)     // false when no row has that key
//
// Every call throws db::Error on a database failure; writes run in one transaction each.
#include <QDate>
#include <optional>
#include <vector>

namespace returns {

struct ValoreGlobale {
  qint64 keydep = 0;
  qint64 codport = 0;
  QDate datadep;
  double valore = 0;
};

// The most rows the view lists.
inline constexpr int maxValoriGlobali = 2999;

// The portfolio's values, newest first, at most `massimo`.
std::vector<ValoreGlobale> valoriGlobali(qint64 codPort, int massimo = maxValoriGlobali);
std::optional<ValoreGlobale> valoreGlobale(qint64 keydep);
qint64 inserisciValoreGlobale(qint64 codPort, const QDate& data, double valore);
// False when the row is no longer there.
bool modificaValoreGlobale(qint64 keydep, qint64 codPort, const QDate& data, double valore);
bool cancellaValoreGlobale(qint64 keydep);

bool esistePortafoglio(qint64 codPort);
// The date of the portfolio's earliest cash movement of any type; invalid when it has none.
QDate primoMovimentoCassa(qint64 codPort);

}  // namespace returns
