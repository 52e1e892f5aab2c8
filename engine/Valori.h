#pragma once
// Values of products across the value databases, the value of a product at a date, and
// currency conversion.
//
// A product's values are spread over the products database (the recent period, from
// dataInizioProdotti to ultDataAggProdotti), the eight value packs (000 the oldest to 007 the
// newest, each with its own period) and the manual values of the main database (ValoriProdPers),
// where a manual value replaces the automatic value of the same date.
//
//   engine::cercavaloritutti("101", "", "", 0, 0);        // every value, newest first
//   for (int i = 1; i <= engine::state().numValoriTrovati; ++i) ... state().valoriTrovati[i] ...
//
//   engine::valoreProdottoAllaData(104, "15/03/2012", "");   // a USD fund
//   state().valoreValuta == 12.50 (USD), state().valoreEuro == 10.0 with a rate of 1.25 USD per euro
//
// Exchange rates: a `ValoriValute` row holds the units of the currency per euro, so an amount in
// the currency divided by it gives euro. The rate used is the one nearest in days to the date,
// the earlier one on a tie; "EUR" (any letter case) and a currency without rows convert unchanged.
//
// Dates are texts "dd/mm/yyyy" (ISO "yyyy-mm-dd" is accepted too); "" means not given.
#include <QDate>
#include <QString>
#include <vector>

#include "engine/State.h"

namespace engine {

// Gathers the values of product `key` between dataDA and dataA (both included; empty: the
// whole stored range) into valoriTrovati / numValoriTrovati, newest first, however many there
// are (ten years of daily values are some 2,600 rows). soloUltimo 1 keeps only the newest
// value; senzaManuali 1 leaves the manual values out. False only after an error, which it
// reports itself; a stop request (stopRicerca -1) ends with an empty result. A value pack that
// is not open is left out of the search.
bool cercavaloritutti(const QString& key, const QString& dataA, const QString& dataDA, int soloUltimo,
                      int senzaManuali);
// The `n` newest automatic values of product `key`, newest first, read straight from the
// products database and then from the open value packs, newest pack first; a file gives only
// dates older than every date already read, so where two periods overlap the newer file's
// value stands (as in the value search). No manual values, no placeholder rows, no result
// table touched. Throws db::Error when a file cannot be read.
//   products database 2016-01-04 .. 2016-03-31, pack 007 2015: ultimiValoriAutomatici(k, 3)
//   -> 31/03, 30/03, 29/03/2016; with 70 values in 2016, n = 80 takes ten from pack 007.
std::vector<ValoreTrovato> ultimiValoriAutomatici(qint64 key, int n);

// Every manual value of the key into valoriTrovati, newest first (no date range, no stop).
void caricaValoriPers(const QString& key);
// The newest manual value of the key, 0 when none; its date goes to dataUltimoValorePers.
double ultimoValorePers(qint64 key);

// The value of a product at a date: valoreEuro, valoreValuta, cambioValore, dataValore,
// valutaValorizzazione, valoreExtra. With no earliest date, a date before the product's first
// value yields that first value. Keys from 3000000 on use the manual values of the main database.
bool valoreProdottoAllaData(qint64 key, const QString& data, const QString& dataMinima = QString());

double convertiInEuro(const QString& valuta, double importo, const QString& data);  // 6 decimals; sets cambioUsato
// The rates of one currency for the dates of a span, read at once: a list that converts many
// values of the span makes one read of the rates, not two look-ups a value. Each conversion gives
// and sets what convertiInEuro gives and sets for that date; a date outside the span (or no
// date) goes to convertiInEuro itself.
//   engine::CambiPeriodo cambi("USD", QDate(2020, 3, 2), QDate(2023, 12, 29));
//   cambi.convertiInEuro(12.5, QDate(2021, 6, 1));  // == convertiInEuro("USD", 12.5, "01/06/2021")
class CambiPeriodo {
 public:
  CambiPeriodo(const QString& valuta, const QDate& dal, const QDate& al);
  ~CambiPeriodo();
  double convertiInEuro(double importo, const QDate& data) const;

  struct Riga {
    QString testo;  // the date as stored
    QDate data;
    double valore = 0;
  };

 private:
  QString valuta_, dal_, al_;  // the span as ISO texts
  bool euro_ = false;
  bool letto_ = false;         // a foreign currency, its rates read
  std::vector<Riga> righe_;    // in the order of their dates
};
double convertiDaEuro(const QString& valuta, double importoEuro, const QString& data);
double cambioValuta(const QString& valuta, const QString& data);  // last rate on or before the date, 0 when none
bool valutaValida(const QString& codice);
// Percentage change of the product's euro value over the given number of weeks.
double variazioneSettimane(qint64 key, const QString& data, qint64 settimane);

}  // namespace engine
