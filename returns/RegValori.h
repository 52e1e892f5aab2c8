#pragma once
// The REG per value date of the global return view: the rows of the value table (stored
// values "M" and, for a "Totale" portfolio, automatic weekly "A" and daily "Q" rows), the
// invested capital, numbers, gain, REG, variation and cash of every row, the summary of the
// latest row, and the REG of the stretch between two marked rows.
//
// Every figure comes from the engine: calcolaNumeriPeriodo row after row, oldest first, its
// totals cleared before the first (so each row's capital is the balance of the ordinary cash
// movements up to its date, and its numbers those from the opening date through its date);
// saldoLiquidita for the cash; valoreProdottiPortafoglio plus the cash for an automatic row.
// A figure the view shows with two decimals enters what follows with those two decimals
// (comeMostrato); the numbers stay unrounded.
//
//   Opening 01/03/2024, +10,000.00 on 01/03/2024, value 10,100.00 stored on 31/03/2024:
//   capital 10,000.00, numbers 31 x 10,000 = 310,000, gain 100.00,
//   REG 100 x 36500 / 310,000 = 11.77, variation 1.00.
#include <QChar>
#include <QDate>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Formule.h"

namespace returns {

// Management types of a portfolio.
inline constexpr int soloGlobale = 0, soloProdotti = 1, gestioneTotale = 2;

// A figure as its "#,##0.00" text reads back.
double comeMostrato(double valore);

struct RigaValore {
  QDate data;
  double valore = 0;
  QChar mov = 'M';  // 'M' stored, 'A' weekly, 'Q' daily
  qint64 keydep = 0;  // the stored row's key; 0 for an automatic row
  bool calcolata = false;
  double capitale = 0, numeri = 0, guadagno = 0, reg = 0, variazione = 0, liquidita = 0;
};

// The stored values as rows, newest first.
std::vector<RigaValore> righeMemorizzate(qint64 codPort, bool* troppe = nullptr);

// A refusal of the run: its message and icon.
struct Rifiuto {
  QString testo;
  int stile = 0;
};
// The run's checks after the portfolio code (the view checks that), in order: no cash
// movement; "Solo Globale" without a stored value; "Solo Prodotti"; a first cash movement
// before the opening date.
std::optional<Rifiuto> rifiutoElaborazione(qint64 codPort, const QString& titolo, int tipoGestione,
                                           bool valoriMemorizzati);

// Weekly rows: the Friday on or before `fino` and the Fridays before it, `settimane` in all
// (a negative count: back to the opening date), each strictly after the opening date but the
// first. Opening 29/03/2024 and fino Friday 19/04/2024: 19/04 and 12/04 and 05/04.
std::vector<RigaValore> righeSettimanali(qint64 codPort, int settimane, const QDate& fino, const QDate& apertura);
// Daily rows: the days of the daily updates (AggDay) that are not Fridays, from the last
// Friday strictly before e to e, e the earlier of `fino` and the last date of the product
// values (none: `fino`).
std::vector<RigaValore> righeGiornaliere(qint64 codPort, const QDate& fino, const QDate& ultimaDataProdotti);
// Newest first; rows of one date: stored, weekly, daily, each kind in the order it came.
void ordinaRighe(std::vector<RigaValore>& righe);

struct SaldoIniziale {
  QString data;  // "dd/mm/yyyy" of the first ordinary cash movement met; "" when none
  double saldo = 0;
};
// Fills the figures of every row (newest first), starting from the opening date.
SaldoIniziale calcolaREGValori(qint64 codPort, std::vector<RigaValore>& righe, const QDate& apertura);

// The summary of the latest row.
struct Riepilogo {
  QString dataInizio, dataFine;
  long giorni = 0;
  double capitale = 0, valore = 0, guadagno = 0, reg = 0, capitaleMedio = 0;
  double variazioneCapitale = 0, variazioneMedio = 0, prodotti = 0, liquidita = 0;
};
Riepilogo riepilogo(const RigaValore& ultima, const QString& dataSaldoIniziale, int tipoGestione, qint64 codPort,
                    const QDate& dataElaborazione);

// The two marked rows of a list (in its order) as the indices of the earlier and the later
// date; rows of one date in the order of the list. Nothing unless exactly two are marked.
std::optional<std::pair<int, int>> estremiMarcati(const std::vector<std::pair<QDate, bool>>& righe);

// The REG of the stretch between two computed rows of the value table.
struct PeriodoGlobale {
  QDate da, a;
  qint64 giorni = 0;
  double valore1 = 0, prodotti1 = 0, liquidita1 = 0, capitale1 = 0, guadagno1 = 0;
  double valore2 = 0, prodotti2 = 0, liquidita2 = 0, capitale2 = 0, guadagno2 = 0;
  engine::formule::PeriodoReg periodo;
};
PeriodoGlobale periodoGlobale(const RigaValore& inizio, const RigaValore& fine, int tipoGestione);

}  // namespace returns
