#pragma once
// The arithmetic of the movement detail dialogs and of the automatic calculation dialogs,
// as functions of plain values. The windows read their boxes, call these and show the
// results with their own formats; where a figure enters what follows "as shown", the
// caller passes the figure as shown (e.g. the total of charges with two decimals).
//
// Worked examples:
//   lato of a fund purchase 1.000,00 with 2,00 of charges for 10 units
//     -> amount 998,00, unit price 99,8000, flag "A"
//   lato of a fund sale 500,00 + 1,50 of charges over 4 units -> 501,50, 125,3750, flag "V"
//   bond split: purchase 10.150 for nominal 10.000, accrued 1,2
//     -> unit price 101,5 (per 100), clean price 100,3
//   bond pass: nominal 10.000, clean 99,5, gross accrued 1,2, tax 12,5 %, rate 1,1,
//     commissions 5 -> net accrued 1,05; unit value 1,0055; counter-value 10.055;
//     total 10.060 (sale 10.050); unit price 100,55; in the currency 110,605 / 109,45 / 1,155
#include <QString>

namespace movements::dettagli {

struct Oneri {
  double bolli = 0, spese = 0, commissioni = 0, imposte = 0;
  double totale() const { return bolli + spese + commissioni + imposte; }
};

// ---- preparation of a detail dialog from the movement form ----------------------------
enum class Preparazione {
  Ordinario,     // a side is shown when complete (amount and units both non-zero), by its units
                 // alone when the movement has no amount, or by its amount alone when it has no
                 // units (its unit price then 0)
  CedolaDividendo // a side is shown when its amount is non-zero (units may be 0)
};

struct Lato {
  bool pieno = false;         // false: no side qualified, the dialog keeps what it showed
  QString flag;               // "A" purchase, "V" sale
  double quoteIniziali = 0;   // units (nominal) of the side
  double importoIniziale = 0; // amount as typed
  double importoDettaglio = 0;// net purchase / gross sale amount
  double prezzoUnitario = 0;  // amount of the side / units, rounded half-even to 4 decimals
};

// The purchase side is written first, the sale after it: with both the sale is shown.
Lato predisponiLato(double importoe, double importou, double quoteAcquistate, double quoteVendute,
                    const Oneri& oneri, Preparazione tipo);

// Captions of the side shown: lbQuoteAcqVend, lbImportoAcqVend, fraAcqVend, lbImportoDettaglioDescr.
struct Didascalie {
  QString quote, importo, frame, importoDescr;
};
Didascalie didascalie(const QString& flag, bool obbligazioneOrdinaria);

// ---- the split of the detail dialogs ------------------------------------------------------
struct Split {
  bool rifiutato = false;     // a purchase whose charges reach its amount
  double importo = 0;         // net (A) or gross (V)
  double prezzoUnitario = 0;  // per unit, or per 100 nominal for a bond
};
// decimali: 4 in the fund dialog, 7 in the bond dialog (before the x 100 of a bond).
Split dividi(const QString& flag, double importoIniziale, const Oneri& oneri, double quote,
             int decimali, bool redditoFisso);

// Bond figures after the split: clean price, and the figures in the currency.
struct FigureObbligazione {
  double corsoSecco = 0, przUnitValuta = 0, corsoSeccoValuta = 0, rateoValuta = 0;
};
FigureObbligazione figureObbligazione(const QString& flag, bool cedola, double importoIniziale,
                                      const Split& split, double rateo, double cambio);

// ---- calculators -------------------------------------------------------------------------
enum class EsitoCalcolatrice { Ok, IndicareValore, OneriNegativi };
struct Calcolatrice {
  EsitoCalcolatrice esito = EsitoCalcolatrice::Ok;
  double oneri = 0;
};
// Fund calculator: price p in the currency, rate c.
Calcolatrice calcolatriceFondo(const QString& flag, double quote, double totale, double p, double c);
// Bond calculator: clean price cs and accrued coupon rc per 100 in the currency, rate c.
double calcolatriceObbligazione(const QString& flag, double nominale, double totale, double cs,
                                double rc, double c);

// ---- automatic calculation of a fund movement ----------------------------------------------
// A charge from its percentage of the net amount shown: Round(N x p / 100, 4), half to even.
double oneriDaPercentuale(double netto, double percentuale);
// Euro price from the currency price: Pv / R for a foreign currency with a rate, else unchanged.
double prezzoEuro(bool euro, double prezzoValuta, double cambio, double prezzoEuroAttuale);
struct PassoFondo {
  double quote = 0, netto = 0, totale = 0;
};
// acquisto: true for a purchase. totaleOneri is the total as shown (two decimals).
PassoFondo daQuote(bool acquisto, double quote, double prezzoEuro, double totaleOneri);
PassoFondo daImporto(bool acquisto, double netto, double prezzoEuro, double totaleOneri);

// ---- automatic calculation of a bond movement ---------------------------------------------
struct PassoObbligazione {
  double rateoNetto = 0;       // A, not rounded
  double valoreUnitario = 0;   // U = (C + A) / 100, 6 decimals
  double oneri = 0;            // O
  double controvalore = 0;     // V = U x N
  double totale = 0;           // V + O (purchase) or V - O (sale)
  double prezzoUnitario = 0;   // P = C + A6
  double przUnitValuta = 0;    // P5 x R, or total x R on a coupon row
  double corsoSeccoValuta = 0; // C x R
  double rateoValuta = 0;      // A6 x R
  double netto = 0;            // N x P5 / 100
};
PassoObbligazione passoObbligazione(bool acquisto, bool cedola, double corsoSecco, double rateoLordo,
                                    double aliquota, double nominale, const Oneri& oneri, double cambio);

}  // namespace movements::dettagli
