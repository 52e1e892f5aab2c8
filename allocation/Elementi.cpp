/*
 * Works out the figures of a proposal's elements and keeps their list in order. Typed figures are
 * checked by mode, then signed and rounded into the units and amount of an element. The totals
 * rely on that sign to tell purchases from sales. Ordering sorts the list by sequence and then
 * renumbers it, and the cells of the grid are built from the same elements.
 */
#include "allocation/Elementi.h"

#include <algorithm>
#include <cmath>

#include "platform/text/Text.h"

namespace allocation {

const std::vector<std::pair<QString, int>>& intestazioniElementi() {
  static const std::vector<std::pair<QString, int>> h = {
      {"Nr.", 1},          {"Seq.", 550},        {"codPort", 1},       {"codProd", 1},   {"Gestore", 2800},
      {"Titolo", 5000},    {"Isin", 1300},       {"N", 250},           {"Quote", 1200},  {"Importo", 1200},
      {"Volat.", 500},     {"Categoria", 2600},  {"noteriga", 1},      {"flagAcqVend", 1},
      {"codcategoria", 1}, {"codtipologia", 1},  {"Tipologia", 2600}};
  return h;
}

// The cells must follow the order of intestazioniElementi, since they are matched by position. The
// note appears twice: as an asterisk when it is not blank, and in full further on.
QStringList celleElemento(const Elemento& e, int nr) {
  return {QString::number(nr),
          e.seq,
          QString::number(e.codPort),
          QString::number(e.codProd),
          e.gestore,
          e.titolo,
          e.isin,
          text::trim(e.nota).isEmpty() ? QString() : QStringLiteral("*"),
          text::formatUnits(e.quote),
          text::formatMoney(e.importo),
          text::formatMoney(e.volatilita),
          e.categoria,
          e.nota,
          QString::number(e.flagAcqVend),
          e.codCategoria,
          e.codTipologia,
          e.tipologia};
}

Cifre cifreElemento(ModoElemento modo, bool vendita, double quoteDigitate, double importoDigitato,
                    double valoreUnitario) {
  Cifre c;
  switch (modo) {
    case ModoElemento::Euro:
      c.importo = importoDigitato;
      break;
    case ModoElemento::Quote:
      c.quote = quoteDigitate;
      // The typed amount is ignored here: 100 units at 12.3456 give 1234.56.
      c.importo = quoteDigitate * valoreUnitario;
      break;
    case ModoElemento::EuroQuote:
      c.quote = quoteDigitate;
      c.importo = importoDigitato;
      break;
  }
  if (vendita) {
    c.quote = -c.quote;
    c.importo = -c.importo;
  }
  // Stored as shown: units to 4 decimals, the amount to the cent.
  c.quote = text::roundHalfAwayFromZero(c.quote, 4) + 0.0;
  c.importo = text::roundHalfAwayFromZero(c.importo, 2) + 0.0;
  return c;
}

QString controllaCifre(ModoElemento modo, double quote, double importo) {
  // The amount is tested first, so in Euro+Quote mode with both figures at zero only the amount
  // warning is returned.
  if ((modo == ModoElemento::Euro || modo == ModoElemento::EuroQuote) && importo == 0)
    return QStringLiteral("Importo pari a zero!");
  if ((modo == ModoElemento::Quote || modo == ModoElemento::EuroQuote) && quote == 0)
    return QStringLiteral("Quote pari a zero!");
  return {};
}

Totali totaliProposta(const std::vector<Elemento>& elementi) {
  Totali t;
  for (const Elemento& e : elementi) {
    if (e.importo > 0) t.acquisti += e.importo;
    else if (e.importo < 0) t.vendite -= e.importo;
  }
  // Rounding removes the binary residue of summing cents, so equal purchases and sales give a
  // liquidity of exactly 0 and liquiditaPositiva() is false.
  t.acquisti = text::roundHalfAwayFromZero(t.acquisti, 2);
  t.vendite = text::roundHalfAwayFromZero(t.vendite, 2);
  t.liquidita = text::roundHalfAwayFromZero(t.vendite - t.acquisti, 2) + 0.0;
  return t;
}

void rinumeraElementi(std::vector<Elemento>& elementi) {
  for (size_t i = 0; i < elementi.size(); ++i) elementi[i].seq = QString::number((i + 1) * 10);
}

void ordinaElementi(std::vector<Elemento>& elementi) {
  // Typing 15 on the third of 10, 20, 30 moves it between the other two, and the list is then
  // renumbered 10, 20, 30.
  std::stable_sort(elementi.begin(), elementi.end(),
                   [](const Elemento& a, const Elemento& b) { return text::val(a.seq) < text::val(b.seq); });
  rinumeraElementi(elementi);
}

bool prodottoPresente(const std::vector<Elemento>& elementi, qint64 codProd) {
  // A code of 0 or less never counts as present, even if an element carries it.
  return codProd > 0 && std::any_of(elementi.begin(), elementi.end(),
                                    [codProd](const Elemento& e) { return e.codProd == codProd; });
}

}  // namespace allocation
