#pragma once
// The verification of an asset-allocation proposal: its elements applied to the composition of
// the portfolio at the proposal date (allocation/Composizione, the AssetNuovaComp layout), with
// no window. The proposal view maps each element of its grid to an ElementoProposta, in the
// grid's order, and stops at the first row without an element.
//
// Each element, in order:
//   - units u as given (a sale negative); when u is 0, the amount / the product's unit value at
//     the proposal date (allocation/ValoreUnitario), 0 when there is no value;
//   - a product held (column 1): new units N = held (column 11) + u, to 4 decimals.
//       N < 0: refused, whatever the mode ("Per il prodotto ... le quote proposte di vendita sono
//              superiori a quelle esistenti pari a " + the units held);
//       N > 0: column 7 N, column 8 the value before (column 12) + the amount, to the cent, half
//              to even; the row is marked Aumento or Diminuzione when N differs from held;
//       N = 0: "0,0000" and "0,00", marked Venduto (it stays in the grid and in the count);
//   - a product not held: a sale is refused ("Il prodotto ... non si può vendere perchè non
//     presente nel portafoglio attuale!"); a purchase takes a new last row, marked Nuovo: the
//     element's units "#,##0.0000" (or the derived units "#,##0.00" when it gives none), its
//     amount, 21/22 the third field of the value found, 31 the unit value at the date.
// Columns 11, 12 and 27 to 30 keep the figures before the proposal: the save reads them back.
// After the last element the total and the weights are computed again.
//
//   held 100 units worth 1.000,00 at 10,00; a purchase of 500,00 "per Euro": 150,0000 and
//   1.500,00, Aumento. A sale of 100 units: 0,0000, 0,00, Venduto. A sale of 120: refused.
#include <QDate>
#include <QString>
#include <vector>

#include "allocation/Composizione.h"

namespace allocation {

// How an element is given (flagAcqVend): by amount, by units, or by both.
enum class ModoElemento : int { Euro = 0, Quote = 1, EuroQuote = 2 };

struct ElementoProposta {
  qint64 codProd = 0;
  bool vendita = false;  // the units and the amount count negative (either sign may be given)
  ModoElemento modo = ModoElemento::Euro;
  double quote = 0, importo = 0;
  // The texts a new row takes ("Titolo", "Gestore", ...); empty ones are read from the catalogue.
  QString titolo, gestore, isin, codTipologia, tipologia, codCategoria, categoria;

  double quoteConSegno() const;
  double importoConSegno() const;
};

struct EsitoApplicazione {
  bool rifiutata = false;
  QString messaggio;  // the refusal, shown with the exclamation icon
  qint64 codProd = 0; // the refused element's product
};

// Applies the elements to `c` (rows as composizionePrimaDellaProposta leaves them). A refusal
// stops at that element and leaves `c` half applied: the caller throws it away. No elements:
// `c` stays as computed, totals and weights included.
EsitoApplicazione applicaProposta(NuovaComposizione& c, const std::vector<ElementoProposta>& elementi,
                                  const QDate& dataProposta);
// The sum of column 8 of the rows down to the first without a value.
void calcolaValoreTotale(NuovaComposizione& c);
// Column 16 = value / total x 100 ("#,##0.00", 0 when the total is 0) over the same rows, and
// the count line "Prodotti n per € total".
void calcolaPesi(NuovaComposizione& c);

struct Verifica {
  NuovaComposizione composizione;
  EsitoApplicazione esito;
};
// The composition at the proposal date with the proposal applied.
Verifica verificaProposta(qint64 codPort, const QDate& dataProposta, const std::vector<ElementoProposta>& elementi);

// The figures of a product before the proposal, as the save stores them with its element
// (valorePrec, CTVPrec, variazionePrec, REGPrec): columns 27 to 30 of its row, 0 when the
// product is not in the grid or a cell is empty (a product the proposal adds).
struct ValoriPrima {
  double valorePrec = 0, CTVPrec = 0, variazionePrec = 0, REGPrec = 0;
};
ValoriPrima valoriPrima(const NuovaComposizione& c, qint64 codProd);

}  // namespace allocation
