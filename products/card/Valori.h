#pragma once
// What the product card shows of one product: its header, its values over a span converted
// to euro, the percentage change between two of them, its dividends, its annual volatility
// and its TER. The values come from the valuation engine's value search; nothing here draws.
//
// Worked example: a USD fund valued 12,50 on 15/03/2012 with 1,25 USD per euro lists the row
//   "15/03/12" | 12,5000 (USD) | 10,0000 (EUR) | 1,2500 (USD/EUR)
// and the change from 10,00 euro (older) to 11,00 euro (newer) is (11 - 10) x 100 / 10 = 10,00.
#include <QDate>
#include <QString>
#include <vector>

#include "engine/State.h"

namespace products {

// ---- the header ----------------------------------------------------------------------------
struct Intestazione {
  QString valuta;      // the product's currency, "" when it has none
  QString isin;
  QString titolo;      // "ISIN - description", or the description alone without an ISIN
  QString didascalia;  // title - manager - category - type (key): the window caption
  QString rating;      // S&P rating, "" when none
  qint64 lottoMinimo = 0;
};
// A manager or category without a description stands as ten blanks, so that the " - " stay.
Intestazione intestazioneProdotto(qint64 key, const QString& descrizione);

// ---- the values ---------------------------------------------------------------------------------
// The span a new card searches: from two years before `oggi` (28 February for 29 February) to `oggi`.
struct Intervallo {
  QDate dal, al;
};
Intervallo intervalloIniziale(const QDate& oggi);

struct Ricerca {
  bool riuscita = false;  // false after a failure of the search (its message already shown or in `errore`)
  QString errore;         // the failure of the manual values' read, for the caller to show
  std::vector<engine::ValoreTrovato> valori;  // newest first
};
// A personal product (key from 3000000 on): every manual value; any other: the automatic values
// from `dal` to `al` merged with the manual values from `dal` on. More than 1,000 values are a
// failed search.
Ricerca cercaValoriProdotto(qint64 key, const QDate& dal, const QDate& al);

struct RigaValore {
  QDate data;
  double valore = 0;  // in the product's currency
  double euro = 0;    // converted at the row's date (foreign currency only)
  double cambio = 0;  // valore / euro
};
// The rows to list, newest first. `quanti` stops at that many rows (number mode; -1: all). The first
// listing of a product leaves out the values equal to 0. A foreign currency converts each row at
// its own date; its rate is 0 when the euro value is 0 (or, in a new search, not above 0).
std::vector<RigaValore> righeDaElencare(const std::vector<engine::ValoreTrovato>& valori, const QString& valuta,
                                        int quanti, bool primoElenco);
bool valutaEstera(const QString& valuta);  // not "EUR"

// The percentage change from the older to the newer value; 0 when the older is not above 0.
double variazionePercentuale(double nuovo, double vecchio);

// ---- dividends -------------------------------------------------------------------------------------
struct RigaDividendo {
  QDate pagamento;
  double dividendo = 0;  // as stored, whatever its currency
  QString dataValore;    // "dd/mm/yyyy" of the product value used, "" without one
  double valore = 0;     // the product's euro value at the payment date, 0 without one
  double percentuale = 0;
};
// Newest payment first; the yield is dividend / value x 100, 0 without a value above 0.
std::vector<RigaDividendo> dividendiProdotto(qint64 key);

// ---- volatility and TER -------------------------------------------------------------------------------
struct VolatilitaTER {
  QString dal, al;  // "dd/mm/yy", "" when no row is listed
  double volatilita = 0;
  double ter = 0;
};
// The volatility of the twelve months up to `ultimaData` (the newest listed value; invalid: the
// search's own span), 0 with fewer than 47 values; the user's TER, else the delivered one, else 0.
VolatilitaTER volatilitaTER(qint64 key, const QDate& ultimaData);
// The volatility the card shows for the values up to `data`: the twelve months up to the newest
// value on or before it; 0 without such a value or with fewer than 47 values in the span.
double volatilitaAllaData(qint64 key, const QDate& data);

}  // namespace products
