#pragma once
// The period rule and the row filter of the agenda lists (appointments and activities), as
// functions of plain values.
//
// Period kinds ("Sel. data x"): the start date decides the period, except in "Giorni":
//   Settimane, start Wed 10/01/2024            -> Mon 08/01/2024 .. Sun 14/01/2024
//   Settimane, start Sun 14/01/2024            -> Mon 08/01/2024 .. Sun 14/01/2024
//   SetteGiorni, start 28/12/2023              -> 28/12/2023 .. 03/01/2024
//   Mese, start 17/02/2024                     -> 01/02/2024 .. 29/02/2024 (2100: .. 28/02/2100)
//   Giorni                                     -> both dates as given
// Applying the rule twice gives the same period. An invalid start date gives nothing ("Data
// iniziale errata"), and the dates stay as they were.
//
// Row filter ("TUTTE" 0 ... "NOMI SINGOLI" 5) over a record's name n and mandate m (0 = none),
// with p the name of the record read just before it (-1 before the first, read whether shown or
// not): "NOMI SINGOLI" over names A, A, B, A shows A, B, A.
#include <QDate>
#include <QString>
#include <optional>

namespace agenda {

enum class TipoPeriodo { Giorni = 1, Settimane = 2, SetteGiorni = 3, Mese = 4 };

struct Periodo {
  QDate da, a;
};

inline constexpr const char* kDataInizialeErrata = "Data iniziale errata";

std::optional<Periodo> applicaPeriodo(TipoPeriodo tipo, const QDate& da, const QDate& a);
// One step of the start date back (verso -1) or forward (+1): a day, a week, seven days or a
// calendar month; the period rule runs after it.
QDate passoPeriodo(TipoPeriodo tipo, const QDate& da, int verso);

enum FiltroRighe {
  kTutte = 0,
  kNomiSenzaIncarichi = 1,
  kIncarichiSenzaNomi = 2,
  kNomiConIncarichi = 3,
  kNomiOIncarichi = 4,
  kNomiSingoli = 5,
};
// Whether the record is shown; a filter index outside 0..5 (none chosen) shows nothing.
bool mostraRiga(int filtro, qint64 n, qint64 m, qint64 p);

// The counter's text of a search that found nothing (dates dd/mm/yyyy).
//   16/05/2024 .. 16/05/2024 -> "Nessun appuntamento memorizzato in data 16/05/2024"
//   13/05/2024 .. 19/05/2024 -> "Nessun appuntamento memorizzato dal 13/05/2024 al 19/05/2024"
QString testoNessunAppuntamento(const QDate& da, const QDate& a);

}  // namespace agenda
