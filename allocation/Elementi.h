#pragma once
// The elements of a proposal while the view edits them: one entry per product, bought or sold
// by amount ("per Euro"), by units ("per Quote") or both ("Euro+Quote"), in the order of their
// sequence ("Seq.", normally 10, 20, 30). The element grid shows this list; the rewrite and the
// removal work on it and the grid is rewritten from it.
//
// Signs: the user types positive figures; a sale negates both units and amount, so a sale of
// 100 units "per Quote" of a fund worth 12.3456 is -100 units and -1,234.56 euro.
//
// Totals: purchases 1,000 and sales 1,500 leave 500 of cash (liquidity +500, shown 500,00 in
// green); purchases 1,000 and sales 1,000 leave 0 (shown 0,00 in red); purchases 1,000 and no
// sales need 1,000 (liquidity -1,000, shown 1.000,00 in red).
#include <QString>
#include <QStringList>
#include <vector>

#include "allocation/Verifica.h"

namespace allocation {

struct Elemento {
  qint64 id = 0;        // identity while the view edits it (never stored)
  QString seq;          // "Seq." as shown or typed; stored as nProg
  qint64 codPort = 0;
  qint64 codProd = 0;
  QString gestore, titolo, isin, categoria, tipologia;
  QString codCategoria, codTipologia;
  double quote = 0;     // negative for a sale
  double importo = 0;   // negative for a sale
  double volatilita = 0;
  QString nota;
  int flagAcqVend = 1;  // ModoElemento
};

// Columns of the element grid, as the proposal's layout fixes them.
inline constexpr int kColonneGrigliaElementi = 17;
const std::vector<std::pair<QString, int>>& intestazioniElementi();
// The 17 cells of an element at row `nr` (1-based).
QStringList celleElemento(const Elemento& e, int nr);

// Units and amount of an element from what the user typed (positive figures) and its mode:
// "per Euro" keeps only the amount; "per Quote" values the units at `valoreUnitario`;
// "Euro+Quote" keeps both. A sale negates both.
struct Cifre {
  double quote = 0, importo = 0;
};
Cifre cifreElemento(ModoElemento modo, bool vendita, double quoteDigitate, double importoDigitato,
                    double valoreUnitario);

// The check of the typed figures by mode: "" when they are acceptable, else the warning.
QString controllaCifre(ModoElemento modo, double quote, double importo);

struct Totali {
  double acquisti = 0;   // sum of the positive amounts
  double vendite = 0;    // absolute sum of the negative amounts
  double liquidita = 0;  // vendite - acquisti, with its sign: below 0 the proposal needs cash
  bool liquiditaPositiva() const { return liquidita > 0; }
};
Totali totaliProposta(const std::vector<Elemento>& elementi);

// The list ordered by "Seq." read as a number (a text that is no number counts 0; equal
// values keep their order), then renumbered 10, 20, 30.
void ordinaElementi(std::vector<Elemento>& elementi);
void rinumeraElementi(std::vector<Elemento>& elementi);  // "Seq." 10, 20, 30 in the current order
bool prodottoPresente(const std::vector<Elemento>& elementi, qint64 codProd);

}  // namespace allocation
