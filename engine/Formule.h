#pragma once
// The return and risk formulas of the engine, as functions of plain values: dates, amounts,
// units and values in, figures out. They read no database and touch no shared variable; the
// operations of Rendimenti, Capitale, Twrr, Volatilita, PrezziMedi and Serie gather the rows and
// leave these figures in the engine's result variables.
//
// Interest numbers ("numeri"): a balance S that stands for d calendar days contributes d x S.
// A return over numbers N is gain x 36500 / N, in percent a year.
//
//   Purchase of 10,000.00 on 01/01/2020, worth 10,500.00 on 31/12/2020 (365 days):
//   N = 365 x 10,000 = 3,650,000; gain 500; REG = 500 x 36500 / 3,650,000 = 5.00.
#include <QDate>
#include <QString>
#include <span>
#include <vector>

namespace engine::formule {

// gain x 36500 / numbers; 0 when the numbers are 0.
double rendimentoSuNumeri(double guadagno, double numeri);

// ---- REG and REP ----------------------------------------------------------------------------
// A movement of money at a date: `importo` (product movements: purchase minus sale; cash:
// money in minus money out) and its charges (stamp duty, taxes, expenses, commissions).
struct Flusso {
  QDate data;
  double importo = 0;
  double oneri = 0;
};

// REG of a portfolio's product movements (in date order) up to `alla`, at market value `valore`.
// Only the days at a positive balance count: a sub-period at a balance of 0 or less adds nothing.
// guadagnoPerc keeps the sign of gain / balance.
struct Reg {
  bool vuoto = true;  // no movement: nothing below is meaningful
  double saldo = 0, numeri = 0, guadagno = 0, guadagnoPerc = 0, reg = 0;
};
Reg regPortafoglio(std::span<const Flusso> movimenti, const QDate& alla, double valore);

// REP of a product's movements (in date order) up to `fine`, at market value `valore`. A period
// at a balance of 0 or less counts with the absolute balance; the capital net of charges follows
// the sign of the gross balance. guadagnoPerc is made positive when the balance is negative.
//   Bought for 1,000 with 10 of charges on 01/01, worth 1,100 on 31/12 (365 days): numbers
//   365,000, REP 10.00; net capital 990, net gain 110, RNP = 110 x 36500 / 361,350 = 11.11.
struct Rep {
  bool vuoto = true;
  double saldo = 0, saldoNetto = 0, numeri = 0, rnpNumeri = 0, oneri = 0;
  double guadagno = 0, guadagnoPerc = 0, guadagnoNetto = 0, rep = 0, rnp = 0;
};
Rep repProdotto(const std::vector<Flusso>& movimenti, const QDate& fine, double valore);

// Holding intervals of a product from its movements in order (date and units held after each):
// an interval opens at the first movement while none is open and closes at a movement that
// leaves 0 units, other than an instalment of a savings plan still waiting for its units (paid
// in, none bought yet: it sells nothing out). `ultimo` is the number of the last interval (0 for
// one interval or none).
//   Bought 10, sold 10, bought 5: two intervals, the second open (ultimo 1).
//   Three instalments of a plan, none carried out (0 units after each): one interval, open.
struct MovimentoDetenzione {
  QDate data;
  double quoteDopo = 0;
  bool rataInAttesa = false;  // see rataPacInAttesa (engine/Movimenti.h)
};
struct Intervalli {
  std::vector<std::pair<QDate, QDate>> elenco;  // start, end (invalid while open)
  long ultimo = 0;
  QDate inizioPrimo, inizioUltimo;
};
Intervalli intervalliDetenzione(const std::vector<MovimentoDetenzione>& movimenti);

// ---- invested capital of the cash account --------------------------------------------------
// The capital and its numbers carried from one period to the next (calcolaNumeriPeriodo).
// Every day from `inizio` to `fine`, both included, counts once, a day with movements at the
// balance before them; in a one-day period the balance after them counts one more day. A
// balance of 0 or less goes to numeriNegativi.
struct Capitale {
  double saldo = 0, numeri = 0, numeriNegativi = 0;
  QDate dataSaldoIniziale;  // the first movement's date met while it is empty
  double saldoIniziale = 0;
  long giorni = 0;
  double capitaleMedio = 0;
};
void numeriPeriodo(Capitale& c, const std::vector<Flusso>& movimenti, const QDate& inizio, const QDate& fine);

// Annual return on a capital held for `giorni` days that earned `guadagno`: simple, and
// compounded yearly (the rate, found in steps of 0.001, whose yearly compounded interest plus
// the simple interest of the remaining days reaches the gain), 2 decimals.
struct RendimentoAnnuo {
  double semplice = 0, composto = 0;
};
RendimentoAnnuo rendimentoAnnuo(double capitale, long giorni, double guadagno);

// ---- TWRR -----------------------------------------------------------------------------------
// One row of the TWRR table: the cash balance after the movements of the date, the net flow of
// the date, the portfolio's value, and the returns of the sub-period ending there.
struct RigaTwrr {
  QDate data;
  double saldo = 0, flusso = 0, valore = 0;
  double fattore = 0, progressivo = 0, periodo = 0, twrr = 0;
  bool calcolata = false;  // columns 4 to 7 computed
};
// One row per date of the cash movements (in date order), and a closing row at `riferimento`
// when it is later than the last movement.
std::vector<RigaTwrr> righeTwrr(const std::vector<Flusso>& movimenti, const QDate& riferimento);
// Columns 4 to 7 of rows 1.. from the values and flows, each rounded as shown and used rounded
// further on:
//   01/01 +10,000 (value 10,000), 01/07 +5,000 (value 15,600): factor (15,600 - 5,000) / 10,000
//   = 1.0600, period 6.00%, TWRR 6 x 365 / 182 = 12.03%.
// Throws Errore 11 for a value of 0 followed by another row and Errore 6 past 32,767 days;
// the rows before the failure are complete.
void rendimentiTwrr(std::vector<RigaTwrr>& righe);

// ---- period between two marked rows ----------------------------------------------------------
// The return of the stretch between two rows of a REG table, from the gain G and the numbers N
// of the earlier (inizio) and later (fine) row and the days D between them:
//   g = G2 - G1;  reg = g x 36500 / (N2 - N1), 0 when N2 = N1;
//   regConCapitale = g x 36500 / (N2 - N1 + G1 x D): the gain already made at the start counts
//   as capital for the whole stretch; 0, with capitaleNullo, when that denominator is 0;
//   capitaleMedio = (N2 - N1) / D when D > 0 (with medioSoloConNumeri also only when N2 != N1).
//   G1 100, N1 1,000,000; G2 300, N2 4,650,000; 365 days: g 200, reg 2.00,
//   regConCapitale 200 x 36500 / 3,686,500 = 1.98, capitaleMedio 10,000.
struct EstremoPeriodo {
  double guadagno = 0, numeri = 0;
};
struct PeriodoReg {
  double guadagno = 0, reg = 0, regConCapitale = 0, capitaleMedio = 0;
  bool capitaleNullo = false;
};
PeriodoReg periodoReg(const EstremoPeriodo& inizio, const EstremoPeriodo& fine, qint64 giorni, bool medioSoloConNumeri);

// ---- volatility -----------------------------------------------------------------------------
struct Punto {
  QDate data;
  double valore = 0;
};
// Volatility of a series (newest first): the weekly returns of its steps, a step over d days
// other than 7 brought to a week by 7 / d (a step with a 0 at either end returns 0), their mean
// and population variance, and sqrt(variance) x sqrt(52). Without `forza`, a series of 46
// values or fewer gives all 0.
//   105 (newer) and 100 a week apart: 5; 101 and 100 a day apart: 7.
struct Volatilita {
  double annua = 0, mediaValori = 0, varianza = 0;
};
Volatilita volatilita(const std::vector<Punto>& serie, bool forza);
// The return of one step from `vecchio` to `nuovo`, as volatilita() counts it.
double rendimentoSettimanale(const Punto& nuovo, const Punto& vecchio);
// The date itself when it is a Friday, else the Friday before it.
QDate venerdiPrecedente(const QDate& d);
// ((fine - inizio) / inizio x 100) x 365 / days, 2 decimals; 0 unless inizio and days are above 0.
double variazioneAnnua(double inizio, double fine, qint64 giorni);

// ---- average prices -------------------------------------------------------------------------
struct MovimentoPrezzo {
  double importo = 0;  // purchases positive; a fixed-income row: its market amount
  double quote = 0;    // units (nominal for a bond); bought positive, sold negative
};
struct Prezzi {
  double acquisto = 0, vendita = 0, quote = 0, carico = 0;
  double quoteAcquistate = 0, quoteVendute = 0, quoteDetenute = 0;
  double totaleAcquisti = 0, totaleVendite = 0, totale = 0;  // purchases, sales (absolute), all amounts
};
// Adds one movement to the average prices, in order. `arrotonda` rounds each price to 2
// decimals as it is computed (products other than fixed income); without it the cost price
// carries unrounded. Two purchases of 10 units for 1,000 and 1,200: purchase, cost and holding
// prices 110. A purchase that meets a holding cancelling it (units held + units bought = 0)
// throws Errore 11 and leaves `p` as it was after the rows before.
void aggiungiPrezzo(Prezzi& p, const MovimentoPrezzo& m, bool arrotonda);
Prezzi prezziMedi(const std::vector<MovimentoPrezzo>& movimenti, bool arrotonda);

// ---- chart series -----------------------------------------------------------------------------
// Scales of a two-line chart of values and units on one axis from 0 to 100: the values span
// 0 to 100 / 1.05 (a constant value lies at 0), the units peak at 90 (constant units lie at 50).
struct ScalaSerie {
  double valoreMin = 0, quoteMin = 0, fattoreValori = 0, fattoreQuote = 1;
};
ScalaSerie scalaSerie(const std::vector<double>& valori, const std::vector<double>& quote);

}  // namespace engine::formule
