#pragma once
// The value series of a fixed composition over a period, for the variance analysis view: the
// same units valued at every point, newest point first.
//
// Points (dateSerie): every daily update date (AggDay) inside the period, newest first; then,
// from the Friday on or before the oldest of them (or before the end date when there is none),
// one Friday a week while it is later than the start, and the start date last. A date enters
// once: when the oldest daily date is itself a Friday the weekly walk starts a week earlier.
// The weekly walk stops at 200 points, the start date then missing; the daily dates have no cap.
//   Period 01/03/2024 - 03/04/2024 (a Wednesday) with no daily date: 29/03, 22/03, 15/03,
//   08/03, 01/03 (the start date itself, a Friday, enters once).
//
// A unit's value at a point is the product's euro value on or before the date
// (valoreProdottoAllaData); a fixed-income product takes its bond price through datiObbligazione
// divided by 100 (98,50 x 10.000 of nominal = 9.850,00).
//
// Statistics (serieComposizione): the volatility and the mean of the series (46 points or
// fewer: 0), and the REG read as the grid shows the points: (newest - oldest) / oldest x 100 x
// 365 / days, each value to the cent; 0 when the oldest is 0 or the days are 0.
#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Formule.h"

namespace returns {

using ComposizioneFissa = std::vector<std::pair<qint64, double>>;  // key, units

inline constexpr size_t kPuntiSettimanali = 200;

std::vector<QDate> dateSerie(const std::vector<QDate>& giorniAggiornamento, const QDate& da, const QDate& a);
// Every date of AggDay, newest first. Throws db::Error.
std::vector<QDate> giorniAggiornamento();
// The composition as the engine's composizioneAnalisi holds it (rows 1..numProdComposizione).
ComposizioneFissa composizioneCorrente();

double valoreUnitario(qint64 key, const QDate& data);

struct SerieComposizione {
  std::vector<engine::formule::Punto> punti;  // newest first
  double media = 0, volatilita = 0, reg = 0;
};
// Called after each point valued, with its number from 1; window events run before each point.
using PassoSerie = std::function<void(int punto, const engine::formule::Punto& p)>;
SerieComposizione serieComposizione(const ComposizioneFissa& comp, const QDate& da, const QDate& a,
                                    const PassoSerie& passo = {});
// The weekly points only (no daily date, no start-date point), valued product by product; no
// REG. Empty when no Friday falls after the start (the caller reports it).
std::optional<SerieComposizione> serieSettimanale(const ComposizioneFissa& comp, const QDate& da, const QDate& a,
                                                  const PassoSerie& passo = {});

// The volatility and variance of one product's values: a key from 3000000 its personal values,
// any other its values of the period (manual ones included); each converted to euro from the
// currency, to 4 decimals. nullopt when it has no value (the figures stay as they were); the
// flag `errore` is set when the value search failed.
struct VolatilitaProdotto {
  double volatilita = 0, varianza = 0;
};
std::optional<VolatilitaProdotto> volatilitaProdotto(qint64 key, const QString& valuta, const QDate& da,
                                                     const QDate& a, bool* errore);

}  // namespace returns
