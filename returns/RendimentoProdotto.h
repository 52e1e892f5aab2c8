#pragma once
// The effective return of one product held in one portfolio (the view Rendieffe): the rows of
// its movements (or, for the repurchase-agreement pseudo-product 3000000, of every agreement
// movement of the portfolio), the automatic value rows between them, and per row the invested
// capital, numbers, gain, R.E.P., R.N.P. and the return on the unit value R.A.P.; the return
// between two marked rows and the chart series.
//
// Rows are newest first, as the view's grid shows them. Figures the grid shows with two
// decimals ("Valore dopo op.", "Saldo Cap.Inv.", "Guad./Perd.") enter what follows with those
// two decimals; units with four; the numbers stay unrounded.
//
//   10 units bought for 1,000.00 on 01/01/2024, worth 1,100.00 on 31/12/2024 (365 days):
//   the value row of 31/12 has capital 1,000.00, numbers 365,000, gain 100.00,
//   R.E.P. 100 x 36500 / 365,000 = 10.00, "Var. %" 10.00; its R.A.P. over the unit value
//   (100 x 1000 on 01/01, 110 x 1000 on 31/12) is 10,000 x 36500 / (365 x 100,000) = 10.00.
#include <QChar>
#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Formule.h"

namespace returns {

// One row of the product return grid.
struct RigaProdotto {
  QDate data;         // invalid: a repurchase-agreement movement without a date
  QChar mov = 'M';    // 'M' a movement, 'A' an automatic value row, ' ' a repurchase-agreement row
  qint64 chiave = 0;  // the movement's key
  double quoteDopo = 0, valoreDopo = 0;  // after the row, as shown (4 and 2 decimals)
  double importo = 0, quote = 0;         // of the movement: purchases positive, sales negative
  double oneri = 0, oneriPerc = 0;       // charges and their percentage of the amount, 2 decimals
  double prezzoMercato = 0, prezzoPagato = 0;  // unit prices, 4 decimals
  bool sel = false;                      // marked "X" in "Sel."
  // The return up to the row, from the start of the holding interval.
  bool calcolata = false;
  double capitale = 0, numeri = 0, guadagno = 0, rep = 0, variazione = 0, rnp = 0, rnpNumeri = 0;
  bool variazioneVuota = false;  // a change of exactly -100 % leaves "Var. %" empty
  // The return on the unit value; the hidden columns are written on every row but the oldest.
  double rap = 0, rapNumeri = 0, rapGuadagno = 0, rapValore = 0;
  bool rapScritto = false;
};

// "datasort": the date as eight digits, year first; "0" without a date.
QString chiaveDataOrdine(const QDate& d);
// Newest first; rows of one date keep their order.
void ordinaPerData(std::vector<RigaProdotto>& righe);

// ---- the movement rows -------------------------------------------------------------------------
struct MovimentiProdotto {
  std::vector<RigaProdotto> righe;  // newest first; rows of one date by descending key
  QDate dataChiusura;    // the oldest movement of the range that closes the position (invalid: none)
  bool conRighe = false;
  double ultQuota = 0;   // the units of the newest movement, 4 decimals
  QDate primoMovimento;  // the product's first movement in the portfolio, any date
};
// The market unit price of a movement at its date, before rounding: a unit value entered with
// the movement wins (a bond's in percent of the nominal: 101.5 -> 1.015); otherwise the value
// at the date, or for a bond the unit value of the bond's own computation at that date, or on
// its maturity day (net coupon + redemption price) / 100.
struct DatiMercato {
  double valUnit = 0;
  double valoreAllaData = 0;  // the product's euro value on or before the date
  bool obbligazione = false;
  bool giornoScadenza = false;  // the bond matures on the movement's date
  double cedolaNetta = 0, prezzoRimborso = 0, valoreUnitario = 0;
};
double prezzoMercato(const DatiMercato& d);
// The movements of the product in the portfolio from `da` to `a`, both included, each with its
// prices and charges. Throws db::Error.
MovimentiProdotto righeMovimenti(qint64 codPort, qint64 codProd, const QDate& da, const QDate& a, bool redditoFisso);

// ---- repurchase agreements ------------------------------------------------------------------
// Every movement of the pseudo-product in the portfolio, any date, through the work table
// tmpPCT of the report database (emptied and refilled in one transaction): newest first, on
// one date a purchase above a repayment. Empty when there is none (the table is emptied all the
// same). Throws db::Error.
std::vector<RigaProdotto> righePCT(qint64 codPort);

// The return of a repurchase-agreement row from its own movement and the older ones (date and
// amount each): capital = the sum of the amounts, numbers = the sum of amount x days from the
// movement's date to the row's date (`riferimento`); gain = value - capital; return = gain x
// 36500 / numbers (0 on 0 numbers); guadagnoPerc = gain x 100 / capital (0 on 0 capital; a
// negative capital gives a percentage of the opposite sign).
//   Purchase 10,000 on 01/01/2024, repayment -10,100 on 01/07/2024 (182 days), row value 0:
//   capital -100, numbers 1,820,000, gain 100, return 100 x 36500 / 1,820,000 = 2.01, % -100.
// Nothing when a movement has no date.
struct RendimentoPCT {
  double saldo = 0, numeri = 0, guadagno = 0, guadagnoPerc = 0, rendimento = 0;
};
std::optional<RendimentoPCT> rendimentoPCT(const std::vector<std::pair<QDate, double>>& movimenti,
                                           const QDate& riferimento, double valore);

// ---- automatic value rows ---------------------------------------------------------------------
// The position's value at the newest value dates of the product that carry no row: the `quanti`
// newest values of the history (at least one is examined) are each skipped when dated after
// `fino`, on or before the oldest row, or on a row's date; the units are those of the newest
// row before the value's date, the value units x the value in euro (a bond's unit value at that
// date). The rows come back sorted newest first. `valuta` is the product's currency; nothing is
// added when the history cannot be read or there is no row.
// `inEuro` gives the euro unit value of a value of the history at its date.
void aggiungiRigheValori(std::vector<RigaProdotto>& righe, const std::vector<std::pair<QDate, double>>& valori,
                         const QDate& fino, int quanti, const std::function<double(const QDate&, double)>& inEuro);
// The value history of the product, newest first (keys of personal products: their manual
// values). Nothing when the search fails (it said why).
std::optional<std::vector<std::pair<QDate, double>>> storiaValori(qint64 codProd);
// The euro unit value of a value of the history: a bond's unit value at the date (clean price
// plus net accrued interest, per unit of nominal), converted from `valuta` at the date.
double valoreUnitarioInEuro(qint64 codProd, bool redditoFisso, const QString& valuta, const QDate& data, double valore);

// ---- returns per row ----------------------------------------------------------------------------
// The R.E.P., R.N.P., gain and change of every row from `dataInizio` to the row's date
// (engine::rendimentoProdottoPeriodo, or rendimentoPCT for the pseudo-product, whose rows show
// no R.N.P., average capital or charges). Returns the average capital and the charges of row 1.
struct Sintesi {
  double capitaleMedio = 0, oneriTot = 0;
};
Sintesi calcolaRendimenti(std::vector<RigaProdotto>& righe, qint64 codPort, qint64 codProd, const QString& dataInizio);
// One row's figures from the engine's results.
void prendiRisultati(RigaProdotto& r, double rendimento);

// The return on the unit value V = value / units x 1000 of every row over the oldest row's
// (the base): days from the base date x V1 are the numbers, V - V1 the gain, R.A.P. = gain x
// 36500 / numbers, 5 decimals; a row with no units takes the V of the row visited before it
// (0 after the base), one whose numbers are not above 0 keeps the R.A.P. visited before it.
// A bond's R.A.P. is always 0 (its hidden columns are still written).
//   Base 1,000.00 / 10 units on 01/01/2024, 1,100.00 / 10 on 31/12/2024: V1 100,000,
//   V 110,000, numbers 365 x 100,000, R.A.P. 10.00.
void calcolaRAP(std::vector<RigaProdotto>& righe, bool obbligazione);

// ---- period between two marked rows --------------------------------------------------------------
struct PeriodoProdotto {
  QDate da, a;
  qint64 giorni = 0;
  engine::formule::PeriodoReg periodo;
  double variazione = 0;  // gain of the period over the later row's capital, 0 on a 0 capital
};
// Nothing unless exactly two rows are marked; the earlier date is the start (rows of one date
// in the grid's order).
std::optional<PeriodoProdotto> periodoProdotto(const std::vector<RigaProdotto>& righe);

// ---- chart of unit value and units ----------------------------------------------------------------
struct PuntoSerie {
  QString data;
  double valore = 0, quote = 0;  // scaled, 0 .. 100
};
struct SerieProdotto {
  std::vector<PuntoSerie> punti;  // oldest first
  double valoreMin = 0, fattoreValori = 0, fattoreQuote = 1, minimo = 0;
};
// The series of engine::serieValoriQuote from 31/10/2007 to the last date of the product values,
// the units counted in the portfolio only. Nothing when the series failed (it said why).
std::optional<SerieProdotto> serieProdotto(qint64 codProd, qint64 codPort, int righeGriglia);
// The captions of a click on point `riga` (from 1): the frame's and the two labels'.
struct InfoPunto {
  QString cornice, valore, quote;
};
InfoPunto infoPunto(const SerieProdotto& s, int riga);

}  // namespace returns
