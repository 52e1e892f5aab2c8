#pragma once
// The interest computation of the monetary window, as a function of plain values: the dates,
// the capital, the options, the rows of the rate grid, the surcharge and the cash flows in; the
// rows of the result grid (13 texts each), the year segments and the five result fields out.
//
// The rows are worked as the window shows them: every number a later step reads back is the
// text written before it. An amount is rounded by shell::arrotonda2 (two decimals, halves up)
// and written "###,##0.00"; the revaluation columns 10 to 12 go through the format alone
// (halves away from zero); the rate is the shortest text of the number (1,5 + 2,5 -> "4").
//
// The periods: a row begins on Data da, where the rate table changes its rate, on 1 January
// when the interest is capitalised or the capital revalued year by year, and on the date of each
// cash flow when the flows are taken into account. Data da earns nothing, every later day up to
// and including Data a earns once; the divisor is 365, in leap years too:
//   interest = rate / 100 x capital x days / 365
//
// Worked example (legal rates, 10.000,00 from 10/06/2010 to 20/02/2012, no options):
//   10/06/2010-31/12/2010  rate 1    204 days  55,89   progressive  55,89
//   01/01/2011-31/12/2011  rate 1,5  365 days  150,00  progressive 205,89
//   01/01/2012-20/02/2012  rate 2,5   51 days  34,93   progressive 240,82
//   interest 240,82, final capital 10.000,00, capital + interest 10.240,82.
// With yearly capitalisation the interest of a year joins the capital on the next 1 January:
// 2011 earns 150,84 on 10.055,89 and 2012 earns 35,65 on 10.206,73 (total 10.242,38).
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "revaluation/Movimenti.h"
#include "revaluation/Tabelle.h"

namespace revaluation {

enum class ModoRivalutazione { Senza = 1, AnnoXAnno = 2, Intera = 3 };

// The columns of a row of the result grid.
enum ColonnaInteressi {
  kDa = 0, kA = 1, kCapitale = 2, kTasso = 3, kGiorni = 4, kInteressi = 5, kRivalutazione = 6,
  kProgressivo = 7, kMovimento = 8, kTipo = 9, kBase = 10, kRivalutazioneRiga = 11, kProgRivalutazione = 12,
  kColonneInteressi = 13
};

struct DatiInteressi {
  QDate da, a;                 // Data da (earns nothing) and Data a
  QString capitale;            // the initial capital as typed
  QString maggiorazione;       // the late-payment surcharge, added to every rate when it is a number
  bool capitalizza = false;    // yearly capitalisation of the interest
  ModoRivalutazione rivalutazione = ModoRivalutazione::Senza;
  bool conMovimenti = false;   // the cash flows cut the periods and move the capital
  std::vector<QStringList> tassi;  // the rate grid's rows: first day, last day, rate text
  std::vector<MovimentoMonetario> movimenti;  // in date order
  int meseUltimoIndice = 1;    // the last official index month (1 to 12) and its year, as the
  int annoUltimoIndice = 0;    // window loaded them
};

// A refusal has its message and nothing else: the window then keeps its rows and fields.
struct Periodi {
  QString messaggio;
  std::vector<QStringList> anni;   // the year segments (the work grid): first day, last day
  std::vector<QStringList> righe;  // 13 texts, columns 0, 1, 3, 4, 8 and 9 filled
};

struct EsitoInteressi {
  QString messaggio;
  std::vector<QStringList> anni;
  std::vector<QStringList> righe;
  QString capitale, rivalutazione, rivinti, solinte, inte;
  bool eseguito() const { return messaggio.isEmpty(); }
};

// The last day a revaluation may reach: the end of the second month after the last official
// one, February taken as 28 days (May 2017 -> 31/07/2017).
QDate limiteRivalutazione(int meseUltimoIndice, int annoUltimoIndice);

// The checks that come before the conventional rates get their last days: a capital that is not
// a number, Data a before Data da ("' Data a ' non può essere inferiore a ' Data da '", whatever
// the option: no row is computed), and with a revaluation Data da before 1947 or Data a after
// limiteRivalutazione. Empty when they pass.
QString controllaDati(const DatiInteressi& d);

// The periods. Refused: Data da before the first rate period or not a date there ("Prima data
// ..."), Data a after the last day of the table, a cash flow on or before Data da (it would give
// a row ending before it starts), a rate period met without a rate. A rate period that ends
// before it starts (two conventional rates with one first day) is passed over.
Periodi creagriglia(const DatiInteressi& d);

// The whole computation: controllaDati, creagriglia, then the capital, interest and revaluation
// of each row and the five fields. A month without an index met by a revaluation stops it with
// the index table's message (nothing is computed with a coefficient of 0).
EsitoInteressi calcolaInteressi(const Tabelle& t, const DatiInteressi& d);

// ---- the revaluation inside the computation --------------------------------------------------

// An amount revalued, or the message of the month without an index (then no amount).
struct ImportoRivalutato {
  double importo = 0;
  QString messaggio;
};
// `importo` carried from the month of `da` to the month of `a`, unrounded (the months as they
// are, with no shift at a month's end). 0 stays 0, a negative amount stays negative.
ImportoRivalutato solavapara(const Tabelle& t, const QDate& da, const QDate& a, double importo);
// The initial capital revalued from the month of Data da to the month of Data a.
inline ImportoRivalutato solava(const Tabelle& t, const DatiInteressi& d, double capitale) {
  return solavapara(t, d.da, d.a, capitale);
}

// Revalues row `r` of `righe` year by year: its base (column 10) is the capital on row 0, else
// the capital plus the revaluation accumulated on the row before (column 12, a cell without a
// number first set to "0"); the row runs from the month of its first day to the month of its
// last day, or to the next month when it ends on a month's last day (01/01/2005-31/12/2005:
// January 2005 to January 2006). Column 11 gets coefficient x base - base, column 12 the
// accumulation with it. A capital of 10.000,00 over 2005 with January 2006 at 1,0215 times
// January 2005: 10.000,00, 215,00, 215,00. Returns the message of a month without an index.
QString puoiriva(const Tabelle& t, std::vector<QStringList>& righe, int r);

}  // namespace revaluation
