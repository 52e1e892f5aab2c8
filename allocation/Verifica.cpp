/*
 * Applies the elements of a proposal to a composition in memory and tells whether they fit.
 * verificaProposta computes the starting composition and hands it to applicaProposta, which
 * changes the rows held, appends rows for new products and stops at the first refusal; only a
 * complete run goes on to the total and then the weights. A row is an array of cell texts, read
 * through cella and written formatted, so later steps work on figures rounded as shown.
 * valoriPrima reads the figures before the proposal from columns that the code here leaves
 * untouched.
 */
#include "allocation/Verifica.h"

#include <cmath>

#include "allocation/ValoreUnitario.h"
#include "engine/Comune.h"
#include "engine/Riferimenti.h"
#include "platform/text/Text.h"
#include "shell/Lookups.h"

namespace allocation {
namespace {

constexpr int cNr = 0, cCodice = 1, cGestore = 2, cDescr = 3, cIsin = 4, cValuta = 5, cQuote = 7, cValore = 8,
              cQuoteN = 11, cValoreN = 12, cPeso = 16, c21 = 21, c22 = 22, cCodTipologia = 23, cTipologia = 24,
              cCodCategoria = 25, cCategoria = 26, cValUnit = 31, cCodTipoCli = 32, cAssetClass = 33;

double cella(const QString& s) { return returns::numeroCella(s); }

QString virgolettato(const QString& s) { return "\"" + s + "\""; }

QString oppure(const QString& dato, const QString& catalogo) { return dato.isEmpty() ? catalogo : dato; }

// Row index of a product, -1 when absent. A row with an empty or zero code ends the search, so
// rows with products must stay ahead of any blank one.
int cerca(const NuovaComposizione& c, qint64 codProd) {
  for (size_t i = 0; i < c.righe.size(); ++i) {
    const QString& k = c.righe[i].celle[cCodice];
    if (k.isEmpty() || cella(k) == 0) break;
    if (k.toLongLong() == codProd) return static_cast<int>(i);
  }
  return -1;
}

// Texts come from the element first and from the catalogue when it has none; the currency has no
// counterpart in the element and is always looked up.
void nuovaRiga(NuovaComposizione& c, const ElementoProposta& e, double quoteDerivate, const ValoreUnitario& v) {
  RigaNuovaComp r;
  r.celle[cNr] = QString::number(c.righe.size() + 1);
  r.celle[cCodice] = QString::number(e.codProd);
  r.celle[cGestore] = oppure(e.gestore, shell::descrGestoreProdotto(e.codProd));
  r.celle[cDescr] = oppure(e.titolo, shell::descrProdotto(e.codProd));
  r.celle[cIsin] = oppure(e.isin, shell::isinProdotto(e.codProd));
  r.celle[cValuta] = shell::valutaProdotto(e.codProd);
  const double u = e.quoteConSegno();
  r.celle[cQuote] = u != 0 ? text::formatUnits(u) : text::formatMoney(quoteDerivate);
  r.celle[cValore] = text::formatMoney(e.importoConSegno());
  r.celle[c21] = text::formatMoney(v.extra);
  r.celle[c22] = text::numberToText(v.extra);
  r.celle[cCodTipologia] = oppure(e.codTipologia, shell::codTipologiaProdotto(e.codProd));
  r.celle[cTipologia] = oppure(e.tipologia, shell::descrTipologiaProdotto(e.codProd));
  r.celle[cCodCategoria] = oppure(e.codCategoria, shell::codCategoriaProdotto(e.codProd));
  r.celle[cCategoria] = oppure(e.categoria, shell::descrCategoriaProdotto(e.codProd));
  r.celle[cValUnit] = text::numberToText(v.valore);
  const qint64 classe = engine::tipoClienteProdotto(e.codProd);
  r.celle[cCodTipoCli] = QString::number(classe);
  r.celle[cAssetClass] = engine::descrTipologiaUtente(classe);
  r.marca = Marca::Nuovo;
  c.righe.push_back(std::move(r));
}

}  // namespace

// The absolute value is taken first, so a sale given as 10 or as -10 counts as -10 either way.
double ElementoProposta::quoteConSegno() const { return vendita ? -std::fabs(quote) : std::fabs(quote); }
double ElementoProposta::importoConSegno() const { return vendita ? -std::fabs(importo) : std::fabs(importo); }

EsitoApplicazione applicaProposta(NuovaComposizione& c, const std::vector<ElementoProposta>& elementi,
                                  const QDate& dataProposta) {
  EsitoApplicazione esito;
  if (elementi.empty()) return esito;
  for (const ElementoProposta& e : elementi) {
    const double a = e.importoConSegno();
    double u = e.quoteConSegno();
    ValoreUnitario v;
    bool valutato = false;
    // No units given: an amount of 500 at a unit value of 10 gives 50 units. valutato records that
    // v is filled, which spares a second lookup when the product needs a new row. Without a value
    // u stays 0, which avoids the division.
    if (u == 0) {
      v = valoreUnitario(e.codProd, dataProposta);
      valutato = true;
      u = v.valore > 0 ? a / v.valore : 0;
    }
    const int i = cerca(c, e.codProd);
    if (i >= 0) {
      RigaNuovaComp& r = c.righe[static_cast<size_t>(i)];
      const double held = cella(r.celle[cQuoteN]);
      // Units as shown: a sale of every unit held empties the holding.
      const double nuove = text::roundHalfEven(held + u, 4);
      if (nuove < 0) {
        esito.rifiutata = true;
        esito.codProd = e.codProd;
        esito.messaggio = "Per il prodotto " + virgolettato(oppure(e.titolo, r.celle[cDescr])) +
                          "\r\nle quote proposte di vendita sono superiori a quelle esistenti pari a " +
                          text::formatUnits(held);
        return esito;
      }
      if (nuove > 0) {
        r.celle[cQuote] = text::formatUnits(nuove);
        r.celle[cValore] = text::formatMoney(text::roundHalfEven(cella(r.celle[cValoreN]) + a, 2));
        // held is rounded like nuove before comparing, so decimals beyond the fourth do not mark a
        // row as changed. Equal units leave the mark as it was.
        if (nuove > text::roundHalfEven(held, 4)) r.marca = Marca::Aumento;
        else if (nuove < text::roundHalfEven(held, 4)) r.marca = Marca::Diminuzione;
      } else {
        r.celle[cQuote] = "0,0000";
        r.celle[cValore] = "0,00";
        r.marca = Marca::Venduto;
      }
      // A held product ends here; what follows deals with products that are not in the
      // composition.
      continue;
    }
    // The amount is tested too: without a unit value u stays 0, and only the negative amount shows
    // that this is a sale.
    if (u < 0 || a < 0) {
      esito.rifiutata = true;
      esito.codProd = e.codProd;
      esito.messaggio = "Il prodotto " + virgolettato(oppure(e.titolo, shell::descrProdotto(e.codProd))) +
                        "\r\nnon si può vendere perchè non presente nel portafoglio attuale!";
      return esito;
    }
    if (!valutato) v = valoreUnitario(e.codProd, dataProposta);
    nuovaRiga(c, e, u, v);
  }
  calcolaValoreTotale(c);
  calcolaPesi(c);
  return esito;
}

void calcolaValoreTotale(NuovaComposizione& c) {
  c.valoreTotale = 0;
  for (const RigaNuovaComp& r : c.righe) {
    if (r.celle[cValore].isEmpty()) break;
    c.valoreTotale += cella(r.celle[cValore]);
  }
}

void calcolaPesi(NuovaComposizione& c) {
  int n = 0;
  for (RigaNuovaComp& r : c.righe) {
    if (r.celle[cValore].isEmpty()) break;
    // Needs the total of the same rows, so calcolaValoreTotale must have run before: 250 out of
    // 1.000 gives 25,00.
    const double peso = c.valoreTotale != 0 ? cella(r.celle[cValore]) / c.valoreTotale * 100 : 0;
    r.celle[cPeso] = text::formatMoney(peso);
    ++n;
  }
  c.lblCont = "Prodotti " + QString::number(n) + " per € " + text::formatMoney(c.valoreTotale);
}

Verifica verificaProposta(qint64 codPort, const QDate& dataProposta, const std::vector<ElementoProposta>& elementi) {
  const engine::detail::LettureComputo letture;  // the composition and the values of the proposal's products
  Verifica v;
  v.composizione = composizionePrimaDellaProposta(codPort, dataProposta);
  v.esito = applicaProposta(v.composizione, elementi, dataProposta);
  return v;
}

ValoriPrima valoriPrima(const NuovaComposizione& c, qint64 codProd) {
  ValoriPrima p;
  const int i = cerca(c, codProd);
  if (i < 0) return p;
  const auto& celle = c.righe[static_cast<size_t>(i)].celle;
  p.valorePrec = cella(celle[27]);
  p.CTVPrec = cella(celle[28]);
  p.variazionePrec = cella(celle[29]);
  p.REGPrec = cella(celle[30]);
  return p;
}

}  // namespace allocation
