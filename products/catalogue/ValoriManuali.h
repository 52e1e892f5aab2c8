#pragma once
// Manual values of a product (`ValoriProdPers` of the main database): a unit value at a date
// in the product's own currency, stored with the full precision typed, at most one per product
// and date. Two rules of storing: the manual values window of a personal product refuses a
// second value on a date (inserisciValorePers), the window of manual values, TER and asset
// class replaces it (memorizzaValorePers), as the imports do.
//
// The same window lists the catalogue products that have manual values and, for one product,
// its automatic and manual values of a period side by side:
//   automatic 10,0000 on 02/03/26 and 10,5000 on 03/03/26, manual 10,2500 on 03/03/26
//   -> 03/03/26 | 10,5000 | 10,2500     02/03/26 | 10,0000 |
#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace products {

struct ValoreManuale {
  QDate data;
  double valore = 0;
};
// The product's manual values, newest first.
std::vector<ValoreManuale> valoriManuali(qint64 key);

enum class EsitoValore { Memorizzato, DataOccupata, NonTrovato };
// Adds the value; a date that has one already is refused.
EsitoValore inserisciValorePers(qint64 key, const QDate& data, double valore);
// Changes the value of a date that has one; nothing without.
EsitoValore modificaValorePers(qint64 key, const QDate& data, double valore);
// Replaces the value of the date, or adds one.
void memorizzaValorePers(qint64 key, const QDate& data, double valore);
bool cancellaValorePers(qint64 key, const QDate& data);  // false when there was none

// ---- the catalogue products with manual values ------------------------------------------------
struct ProdottoConValori {
  qint64 key = 0;
  QString isin, descr, tipologia, gestore, categoria, valuta;
};
// Products below 3000000 with at least one manual value, in key order, each with its lookups;
// `soloKey` not 0: that product alone. `passo` runs before each value row is read on.
// `nessunValore` tells whether no manual value was read at all.
std::vector<ProdottoConValori> prodottiConValoriManuali(qint64 soloKey, bool* nessunValore,
                                                        const std::function<void()>& passo = {});

// ---- a product's values of a period -----------------------------------------------------------
struct RigaValori {
  QDate data;
  std::optional<double> automatico, manuale;
};
// The dates of the product's values, newest first, with the automatic and the manual value of
// each: from `dal` to `al` for a catalogue product (manual values from `dal` on, later than `al`
// too), every manual value of a personal product (whose two columns both show it). nullopt
// when the value search failed (it has told the user).
std::optional<std::vector<RigaValori>> valoriDelPeriodo(qint64 key, const QDate& dal, const QDate& al);

// The period the list opens with: the first day of the month three months back, to today.
//   16/12/2026 -> 01/09/2026;  31/05/2026 -> 01/02/2026
QDate inizioPeriodoValori(const QDate& oggi);

// The asset class of a product written directly: its InfoProdotti row changed, or added with
// TER -1 (a row left with TER -1 and class 1 stays). Throws db::Error.
void memorizzaTipologiaCLI(qint64 key, qint64 classe);

}  // namespace products
