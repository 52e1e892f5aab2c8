/*
 * Works out the figures of a product movement: its side, its amount without or with charges, its
 * unit price and the values in foreign currency. The functions keep no state and touch no
 * database; each gives back a number or a small struct. Flag "A" marks a purchase, whose paid
 * total includes the charges, and "V" a sale, whose proceeds are what remains after them, so the
 * charges are subtracted for one and added back for the other. The Split from `dividi` is an input
 * of `figureObbligazione`. Exchange rates are units of currency per euro: euro is multiplied by
 * them, currency divided.
 */
#include "movements/Dettagli.h"

#include "platform/text/Text.h"

namespace movements::dettagli {

namespace {
// No units gives a price of 0 instead of a division by zero; 1000 over 3 with 4 decimals gives
// 333.3333.
double diviso(double importo, double quote, int decimali) {
  return quote == 0 ? 0.0 : text::roundHalfEven(importo / quote, decimali);
}
}  // namespace

Lato predisponiLato(double importoe, double importou, double quoteAcquistate, double quoteVendute,
                    const Oneri& oneri, Preparazione tipo) {
  Lato lato;
  const bool ordinario = tipo == Preparazione::Ordinario;
  auto riempi = [&](const char* flag, double importo, double quote, double importoDettaglio) {
    lato.pieno = true;
    lato.flag = QString::fromLatin1(flag);
    lato.quoteIniziali = quote;
    lato.importoIniziale = importo;
    lato.importoDettaglio = importoDettaglio;
    // Without this test, a sale of 300 units with no amount but 6 of charges would show a price of
    // 6 / 300 = 0.02, made of charges alone.
    lato.prezzoUnitario = (ordinario && (importoDettaglio == 0 || importo == 0)) ? 0.0 : diviso(importoDettaglio, quote, 4);
  };
  // A movement given by one figure alone shows the side of that figure: in units alone, with no
  // amount (stored as suspended for its amount), or by its amount alone, with no units (suspended
  // for its units). A sale of 300 units, or of 1.000,00, is no purchase of 0.
  const bool soloQuote = ordinario && importoe == 0 && importou == 0;
  const bool soloImporto = ordinario && quoteAcquistate == 0 && quoteVendute == 0;
  const auto qualifica = [&](double importo, double quote) {
    // A side normally needs both its figures. For 300 units sold and nothing else, `soloQuote` is
    // true: the sale qualifies through its units, while the purchase has neither units nor amount
    // and does not.
    return (quote != 0 && (importo != 0 || soloQuote)) || (importo != 0 && soloImporto);
  };
  const bool acquisto = ordinario ? qualifica(importoe, quoteAcquistate) : importoe != 0;
  const bool vendita = ordinario ? qualifica(importou, quoteVendute) : importou != 0;
  // An amount of 1000 paid for 100 units with charges of 10 gives a detail amount of 990 and a
  // unit price of 9.9.
  if (acquisto)
    riempi("A", importoe, quoteAcquistate,
           importoe - oneri.bolli - oneri.commissioni - oneri.spese - oneri.imposte);
  // Tested after the purchase, so if both sides qualify the sale's values replace the purchase's.
  // If neither does, `pieno` keeps its default.
  if (vendita)
    riempi("V", importou, quoteVendute,
           importou + oneri.bolli + oneri.commissioni + oneri.spese + oneri.imposte);
  return lato;
}

Didascalie didascalie(const QString& flag, bool obbligazioneOrdinaria) {
  // Any flag other than "V", an empty one included, gets the purchase captions.
  if (flag == QLatin1String("V"))
    return {obbligazioneOrdinaria ? "Val.nom. vend." : "Quote vendute", "Importo netto ottenuto",
            "dopo aver pagato", "Importo vendita"};
  return {obbligazioneOrdinaria ? "Val.nom. acq." : "Quote acquistate", "Importo totale pagato", "di cui",
          "Importo netto acquisto"};
}

Split dividi(const QString& flag, double importoIniziale, const Oneri& oneri, double quote, int decimali,
             bool redditoFisso) {
  Split s;
  const double fattore = redditoFisso ? 100.0 : 1.0;
  if (flag == QLatin1String("A")) {
    s.importo = importoIniziale - oneri.bolli - oneri.spese - oneri.commissioni - oneri.imposte;
    // Charges that use up the whole amount leave nothing to buy with: 10 paid with charges of 10
    // is refused, before a unit price is worked out.
    if (s.importo <= 0) {
      s.rifiutato = true;
      return s;
    }
  } else if (flag == QLatin1String("V")) {
    s.importo = importoIniziale + oneri.bolli + oneri.spese + oneri.commissioni + oneri.imposte;
  } else {
    return s;
  }
  // Bond prices are per 100 of nominal value, and the rounding comes before the factor. A quotient
  // of 0.99123 at 4 decimals becomes 0.9912 and then 99.12, so the price shown has two decimals
  // fewer than `decimali`.
  s.prezzoUnitario = diviso(s.importo, quote, decimali) * fattore;
  return s;
}

FigureObbligazione figureObbligazione(const QString& flag, bool cedola, double importoIniziale,
                                      const Split& split, double rateo, double cambio) {
  FigureObbligazione f;
  const bool lato = flag == QLatin1String("A") || flag == QLatin1String("V");
  const double prezzo = lato ? split.prezzoUnitario : 0.0;
  f.corsoSecco = prezzo - rateo;
  double base = prezzo;
  // A coupon is valued by its amount, not by a price: net of charges for "A", as received for "V".
  // With "V", 250 at a rate of 1.1 gives 275. The clean price above still comes from the unit
  // price.
  if (cedola) base = flag == QLatin1String("A") ? split.importo : flag == QLatin1String("V") ? importoIniziale : 0.0;
  f.przUnitValuta = base * cambio;
  f.corsoSeccoValuta = f.corsoSecco * cambio;
  f.rateoValuta = rateo * cambio;
  return f;
}

Calcolatrice calcolatriceFondo(const QString& flag, double quote, double totale, double p, double c) {
  Calcolatrice r;
  const double prezzoEuro = c > 0 ? p / c : 0.0;
  // A missing price is reported before any charge is worked out, so `oneri` keeps its default.
  if (p == 0) {
    r.esito = EsitoCalcolatrice::IndicareValore;
    return r;
  }
  // The charges are the gap between the total and the value of the units. For a purchase of 100
  // units at 11 with a rate of 1.1, the value is 1000, so a total of 1005 means charges of 5.
  const double valore = text::roundHalfEven(quote * prezzoEuro, 2);
  if (flag == QLatin1String("A")) r.oneri = totale - valore;
  else if (flag == QLatin1String("V")) r.oneri = valore - totale;
  else return r;
  if (r.oneri < 0) r.esito = EsitoCalcolatrice::OneriNegativi;
  r.oneri = text::roundHalfEven(r.oneri, 2);
  return r;
}

double calcolatriceObbligazione(const QString& flag, double nominale, double totale, double cs, double rc,
                                double c) {
  // Clean price and accrued interest are both per 100 of nominal value. With 98, 1 and a rate of
  // 1, the price is 0.99; a purchase of 10000 nominal is worth 9900, and a total of 9920 leaves
  // charges of 20.
  const double prezzo = c > 0 ? (rc / 100 + cs / 100) / c : 0.0;
  double oneri = 0;
  if (flag == QLatin1String("A")) oneri = totale - nominale * prezzo;
  else if (flag == QLatin1String("V")) oneri = nominale * prezzo - totale;
  return text::roundHalfEven(oneri, 2);
}

double oneriDaPercentuale(double netto, double percentuale) {
  // Written as a negation so that NaN also gives 0, along with zero and negative percentages.
  if (!(percentuale > 0)) return 0;
  return text::roundHalfEven(netto * percentuale / 100, 4);
}

double prezzoEuro(bool euro, double prezzoValuta, double cambio, double prezzoEuroAttuale) {
  // A euro product, or a rate of 0 that could not be divided by, keeps the euro price it already
  // has.
  if (euro || cambio == 0) return prezzoEuroAttuale;
  return prezzoValuta / cambio;
}

PassoFondo daQuote(bool acquisto, double quote, double prezzoEuro, double totaleOneri) {
  PassoFondo p;
  p.quote = quote;
  p.netto = prezzoEuro * quote;
  p.totale = acquisto ? p.netto + totaleOneri : p.netto - totaleOneri;
  return p;
}

// The reverse of `daQuote`: it starts from the net amount and derives the units, which are 0 when
// there is no price to divide by.
PassoFondo daImporto(bool acquisto, double netto, double prezzoEuro, double totaleOneri) {
  PassoFondo p;
  p.netto = netto;
  p.quote = prezzoEuro != 0 ? netto / prezzoEuro : 0.0;
  p.totale = acquisto ? netto + totaleOneri : netto - totaleOneri;
  return p;
}

PassoObbligazione passoObbligazione(bool acquisto, bool cedola, double corsoSecco, double rateoLordo,
                                    double aliquota, double nominale, const Oneri& oneri, double cambio) {
  PassoObbligazione p;
  // The tax rate is a percentage taken off the gross accrued interest: 2 at 12.5 leaves 1.75.
  p.rateoNetto = (100 - aliquota) * rateoLordo / 100;
  const double a6 = text::roundHalfAwayFromZero(p.rateoNetto, 6);  // as shown
  // Per unit of nominal value, from the unrounded interest. A clean price of 98 with 1.75 gives
  // 0.9975, so 10000 nominal is worth 9975; with charges of 15 a purchase totals 9990 and a sale
  // 9960.
  p.valoreUnitario = text::roundHalfEven((corsoSecco + p.rateoNetto) / 100, 6);
  p.oneri = oneri.totale();
  p.controvalore = p.valoreUnitario * nominale;
  p.totale = acquisto ? p.controvalore + p.oneri : p.controvalore - p.oneri;
  // Per 100 of nominal value, and built on the interest rounded to 6 decimals, unlike
  // `valoreUnitario`.
  p.prezzoUnitario = corsoSecco + a6;
  const double p5 = text::roundHalfAwayFromZero(p.prezzoUnitario, 5);  // as shown
  p.przUnitValuta = cedola ? p.totale * cambio : p.prezzoUnitario * cambio;
  p.corsoSeccoValuta = corsoSecco * cambio;
  p.rateoValuta = a6 * cambio;
  // Starts from the price rounded to 5 decimals, whereas `controvalore` starts from the value per
  // unit, so the two can differ slightly for the same movement.
  p.netto = nominale * p5 / 100;
  return p;
}

}  // namespace movements::dettagli
