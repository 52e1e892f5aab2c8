#pragma once
// The period statistics of the catalogue that the products database keeps ready for the
// screening and the product card: which products are valued, each valued product's last value
// and date, its variations over five periods with the days they really cover, the volatility
// and variance of its last year, and the average variations of each category. The
// administrator panel runs, in this order: aggiungiFlagProdValorizzati, marcaProdottiValorizzati,
// variazioniProdotti, (the bond-data alignment), medieCategorie.
//
// Each run reads and computes every product first (the engine's value lookups, with pending
// events let run without user input between products) and then writes all its rows in one
// transaction of the products database: a failure shows "Errore n. <n> - <description>" and
// writes nothing of that run.
//
// Worked example (products date 08/03/2019, today 31/03/2019). Last value 110 on 08/03/2019;
// the value for the month start (42 days earlier, 25/01/2019) is 100 dated 25/01/2019:
//   VarMese = (110 - 100) x 100 / 100 = 10,00, ggmese = 42
// The quarter starts on 08/12/2018, the half-year on 08/09/2018, the year on 08/03/2018 and
// the two years on 08/03/2017 (calendar steps; 31/05 less 3 months is 28/02 or 29/02). A
// product whose oldest value is newer than a start takes that oldest value, and the span is
// shorter. A start value of 0 that comes with a date gives variation 0 with its span kept.
#include <QDate>
#include <QString>
#include <array>

#include "products/maintenance/Avanzamento.h"

namespace products {

// A product counts as valued with a value above 0 dated within this many days.
inline constexpr int kNrGiorniUltimaValorizzazione = 40;

// The five period starts from the products date: 42 days, 3, 6 months, 1 and 2 years earlier.
std::array<QDate, 5> iniziPeriodi(const QDate& dataProdotti);
// (ultimo - inizio) x 100 / inizio, 2 decimals, halves to the even digit; 0 when inizio <= 0.
//   variazionePerc(110, 100) = 10; variazionePerc(1.00005, 1) = 0 (0,005 -> 0,00)
double variazionePerc(double ultimo, double inizio);
// The elapsed time "h:mm.ss": 0 -> "0:00.00", 59 -> "0:00.59", 3600 -> "1:00.00", 3725 -> "1:02.05".
QString formattaNumero(long secondi);

// Adds the column flagProdValorizzati to Prodotti when missing, and sets it to 0 everywhere.
// Failures are ignored.
void aggiungiFlagProdValorizzati();
// Sets flagProdValorizzati = 1 on every product (key above 0) with a value above 0 dated within
// the 40 days before the products date held since start-up (ultDataAggProdotti). The progress
// bar's maximum is the number of products, and it shows the products done. False when a
// failure stopped it (shown; nothing written).
bool marcaProdottiValorizzati(const AvanzamentoPannello& p);

struct EsitoVariazioni {
  int letti = 0;      // prodottiLetti: valued products read
  int elaborati = 0;  // prodottiElaborati: products whose statistics were written
  bool ok = true;     // false when a failure stopped the run (shown; nothing written)
};
// The statistics of every valued product (see above). A product that cannot be computed keeps
// the statistics of the previous run and gets a line in LOGVariazioneERR.txt of the program
// folder: "KeyProd = <key> <description><reason>" (reason: nothing when no value at the
// products date; " DATAVALORE = ''"; " xGiorni <age> <= kNrGiorniUltimaValorizzazione 40";
// " nessun valore trovato"). With GGUltValore above 40 (a products date ahead of today) the
// variations, volatility and variance are stored as 0 and the spans as computed.
EsitoVariazioni variazioniProdotti(const AvanzamentoPannello& p);

// The five averages of each category of ProdottiCategoria: over the category's valued products
// (flagProdValorizzati = 1) with a non-zero variation of that period, sum / count, 2 decimals,
// halves to even; 0 without any. False when a failure stopped it (shown; nothing written).
//   valued Var18Mesi 4, 0 and 5 -> MVar18Mesi 4,5; only unvalued products -> 0
bool medieCategorie(const AvanzamentoPannello& p);

}  // namespace products
