#pragma once
// The comparison of a portfolio with a personal index over an analysis period, as functions of
// plain values, and the one reader that gathers them from the valuation engine.
//
// Dates: P the portfolio's first movement, DA and A the start and end of the period, G the days
// from DA to A. The cash flows come in date order (a stable sort: flows of one day keep the order
// they were read in).
//
// Headline (calcolaTestata):
//   opening, when DA differs from P: V0 = L(DA) + Vp(DA), S0 = S(DA), N0 = N(DA), D0 = V0 - S0
//   (all 0 when DA = P); end: V = L(A) + Vp(A) (a "G" portfolio keeps the value handed over and
//   shows no liquidity); W = (V - S(A)) - D0; N = N(A) - N0;
//   M = (N + G D0) / G with capitalisation, N / G without (0 when G < 1);
//   MWRR = W x 36500 / (G M) (0 when M is not above 0).
//   Period flows: the flows with DA <= date <= A, the first one carrying V0 (with
//   capitalisation) or S0 (without) when DA differs from P; none: one row at DA with that
//   amount (0 when DA = P). C is their sum.
// Worked example: P = DA = 01/01/2024, A = 31/01/2024 (G = 30), flows +10.000 on 01/01 and
//   +2.000 on 16/01, S(A) = 12.000, N(A) = 10.000 x 15 + 12.000 x 15 = 330.000, V = 12.300:
//   W = 300, M = 11.000, MWRR = 300 x 36500 / (30 x 11.000) = 33,18%.
//
// Everything after the headline takes V, C and M as shown (2 decimals).
//
// Simulation of one component (perc % of every flow bought at the component's unit value in
// euro at the flow's date; a flow with no unit value buys nothing):
//   U = sum(perc a / 100 / u(t)), X = U u(A), Ck = perc C / 100, Mk = perc M / 100, Gk = X - Ck,
//   MWRRk = Gk 36500 / (G Mk). Totals: the sums of the values and gains as shown (2 decimals),
//   the index MWRR = sum(Gk) 36500 / (G M).
//
// Inflation: R = the flows revalued to the month of A by the price index, or to the last month
// the index covers when A lies after it (revaluation::rivalutaImporti; the month used is told);
// Rn = V - R; Rg = Rn 36500 / (G M); the three rounded to 5 decimals, halves to even, and shown
// with 2; I = R - C (both as shown), mean inflation I 36500 / (G M). A flow without a coefficient
// gives no figures but its message.
//   On 18/12/2026 with the index published up to September 2026: R at November 2026, presumed.
//
// Risk-free (BOT): one row per flow (its date, amount, the rate in force then), one row at each
// start of a rate period after the first flow up to A and one where the table ends, and a closing
// row at A when no row has that date; in date order the running balance earns
// rate x balance x days / 36500 up to the next row, each interest rounded to 2 decimals (halves
// to even) and the total rounded at each addition. Kb = C + total, Rb = V - Kb, REG net of BOT =
// Rb 36500 / (G M) and the mean BOT return total 36500 / (G M), both rounded to 2 decimals.
//   balance 10.000 for 31 days at 3,65% -> 31,00.
// A balance other than 0 over days without a yield (before the first period, a month not
// delivered, after 14/12/2012) leaves every BOT figure uncomputed: the spans are given instead.
//
// Every annualised figure whose divisor is 0 (G or M) is 0.
#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

#include "revaluation/Tabelle.h"

namespace returns::indici {

inline constexpr double kAnno = 36500;

struct Flusso {
  QDate data;
  double importo = 0;
};
// The rows of movimentiContoIndici (1..n: date text, amount) in date order.
std::vector<Flusso> flussiDaMatrice(const std::vector<std::vector<QVariant>>& m);
void ordinaFlussi(std::vector<Flusso>& f);

// What the engine gives for the headline.
struct Posizioni {
  double liquiditaDA = 0, prodottiDA = 0, saldoDA = 0, numeriDA = 0;
  double liquiditaA = 0, prodottiA = 0, saldoA = 0, numeriA = 0;
  QString tipoGestione;  // "G", "P", "T"
};
// Reads them (DA figures only when DA differs from P).
Posizioni leggiPosizioni(qint64 codPort, const QDate& P, const QDate& DA, const QDate& A);

struct DatiTestata {
  QDate P, DA, A;
  int G = 0;
  bool capitalizzazione = true;
  double valoreConsegnato = 0;  // the end value handed over (kept by a "G" portfolio)
  Posizioni pos;
  std::vector<Flusso> flussi;  // the handed-over flows, in date order
};
struct Testata {
  double V0 = 0, S0 = 0, N0 = 0, D0 = 0;
  double V = 0, prodotti = 0, liquidita = 0;
  double W = 0, N = 0, M = 0, mwrr = 0;
  std::vector<Flusso> periodo;
  double C = 0;
};
Testata calcolaTestata(const DatiTestata& d);

double annualizza(double importo, int G, double M);

struct RisultatoComponente {
  double U = 0, uA = 0, X = 0, Ck = 0, Gk = 0, Mk = 0, mwrr = 0;
};
// `unitari` holds the unit value at each flow's date; `valida` false (a type other than "P" and
// "I") leaves U, uA and X at 0.
RisultatoComponente simulaComponente(const std::vector<Flusso>& flussi, const std::vector<double>& unitari, double uA,
                                     double perc, double C, double M, int G, bool valida = true);
struct TotaliIndice {
  double valore = 0, guadagno = 0, mwrr = 0;
};
TotaliIndice totaliIndice(const std::vector<RisultatoComponente>& r, double M, int G);

// The engine reader of a component: the unit value in euro at each date ("P" a product, "I" a
// market index), one lookup per distinct date.
std::vector<double> valoriUnitari(qint64 key, const QString& tipo, const std::vector<QDate>& date);

struct Inflazione {
  bool calcolata = false;
  QString messaggio;
  double R = 0, Rn = 0, Rg = 0, I = 0, media = 0;
  // The month the flows were revalued to: "Indice FOI di Novembre 2026 (presunto), l'ultimo
  // disponibile" when A lies after the index, "Indice FOI di Giugno 2024" for A in June 2024.
  QString indiceUsato;
};
Inflazione analisiInflazione(const revaluation::Tabelle& t, const std::vector<Flusso>& flussi, const QDate& fine,
                             double V, double C, double M, int G);

struct RigaBot {
  QDate data;
  double importo = 0;
  std::optional<double> tasso;  // none where no yield covers the date
  double saldo = 0;
  int giorni = 0;
  double interessi = 0;
};
struct Periodo {
  QDate da, a;
};
struct RisultatoBot {
  std::vector<RigaBot> righe;
  std::vector<Periodo> senzaRendimento;  // the spans whose balance earned no known yield
  double totale = 0, Kb = 0, Rb = 0, regNetto = 0, rendMedio = 0;
  bool calcolato() const { return senzaRendimento.empty(); }
  // "Rendimento dei BOT non disponibile dal 15/12/2012 al 18/12/2026: risultati non calcolati";
  // empty when computed.
  QString avviso() const;
};
RisultatoBot analisiBot(const revaluation::Tabelle& t, const std::vector<Flusso>& flussi, const QDate& fine, double V,
                        double C, double M, int G);

}  // namespace returns::indici
