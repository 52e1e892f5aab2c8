/*
 * Runs returns::componi once for a portfolio and date and reshapes its rows for two different
 * windows. Both paths copy the totals, label and error text, then the shared cells and colours,
 * and finally fill their own columns from the source cells. Cells are text, so figures are parsed
 * before arithmetic and written back as text.
 */
#include "allocation/Composizione.h"

#include "engine/State.h"
#include "platform/text/Text.h"

namespace allocation {
namespace {

// Columns of returns::componi beyond the shared 0..26.
constexpr int cQuote = 7, cValore = 8, cRend = 9, cQuoteN = 11, cValoreN = 12, cCapitale = 18, cVariaz = 20;
constexpr int cCodTipoCli = 29, cAssetClass = 30;

// Zero or negative units give 0 instead of a division; 1000 over 3 units gives 333.3333.
double unitarioDaPiano(double valore, double quote) { return quote > 0 ? text::roundHalfEven(valore / quote, 4) : 0; }

// A template because the two row types have arrays of different lengths; the colours beyond column
// 26 keep their default.
template <class Riga>
void copiaComuni(const returns::RigaComposizione& da, Riga& a) {
  for (int c = 0; c <= 26; ++c) {
    a.celle[c] = da.celle[c];
    a.colori[c] = da.colori[c];
  }
}

}  // namespace

ComposizioneAllaData composizioneAllaData(qint64 codPort, const QDate& data, const returns::Avanzamento& avanzamento) {
  const returns::Composizione c = returns::componi(codPort, data, avanzamento);
  ComposizioneAllaData out;
  out.movimenti = c.movimenti;
  out.totale = c.totaleValore;
  out.lblCont = c.lbprod;
  out.errore = c.errore;
  out.righe.reserve(c.righe.size());
  for (const returns::RigaComposizione& r : c.righe) {
    RigaAllaData a;
    copiaComuni(r, a);
    const double quote = returns::numeroCella(r.celle[cQuote]);
    // Divides the displayed value by the displayed units, whereas the other window works from the
    // plain twins.
    a.celle[28] = text::numberToText(unitarioDaPiano(returns::numeroCella(r.celle[cValore]), quote));
    // Products with a key from primaChiavePersonale upwards are never suspended, even with no
    // units or value.
    a.sospesa = r.key < engine::primaChiavePersonale &&
                (returns::numeroCella(r.celle[cQuoteN]) == 0 || returns::numeroCella(r.celle[cValoreN]) == 0);
    out.sospesi = out.sospesi || a.sospesa;
    out.righe.push_back(std::move(a));
  }
  return out;
}

NuovaComposizione composizionePrimaDellaProposta(qint64 codPort, const QDate& data,
                                                 const returns::Avanzamento& avanzamento) {
  const returns::Composizione c = returns::componi(codPort, data, avanzamento);
  NuovaComposizione out;
  out.movimenti = c.movimenti;
  out.valoreTotale = c.totaleValore;
  out.lblCont = c.lbprod;
  out.errore = c.errore;
  out.righe.reserve(c.righe.size());
  for (const returns::RigaComposizione& r : c.righe) {
    RigaNuovaComp a;
    copiaComuni(r, a);
    const double valore = returns::numeroCella(r.celle[cValoreN]);
    a.celle[27] = text::numberToText(text::roundHalfEven(valore, 2));
    a.celle[28] = r.celle[cCapitale];
    a.celle[29] = r.celle[cVariaz];
    a.celle[30] = r.celle[cRend];
    // Uses the value as parsed, not the one rounded to the cent for column 27, so that rounding
    // does not reach the unit value.
    a.celle[31] = text::numberToText(unitarioDaPiano(valore, returns::numeroCella(r.celle[cQuoteN])));
    a.celle[32] = r.celle[cCodTipoCli];
    a.celle[33] = r.celle[cAssetClass];
    out.righe.push_back(std::move(a));
  }
  return out;
}

}  // namespace allocation
