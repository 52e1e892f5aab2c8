#pragma once
// The bond panel of the product card: the maker's bond data beside the user's, the figures of
// the bond at a date and a clean price, the coupon history, and the coupon-calculation
// settings of an indexed bond.
//
// Coupon-calculation settings: type 0 "Niente" (fixed coupon), 1 "Indice+Spread",
// 2 "Moltiplicatore*Indice"; the index by its code 0..7. The user's list of indices offers the
// codes 0, 3, 4, 5, 6, 7 in that order (Euribor 1 and 2 months are not offered), so code 6
// "Inflaz. EUR" stands at position 4.
#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "products/catalogue/DatiAggiuntivi.h"

namespace products {

std::optional<DatiTlx> datiTlxConsegnati(qint64 key);  // infoTlxMot of the products database

// Deletes the user's row of the product (its coupon-calculation settings with it); false when
// there was none. Throws db::Error.
bool cancellaDatiTlxUtente(qint64 key);

struct RigaCedola {
  qint64 codProd = 0;
  QDate inizio, fine;
  double cedola = 0;
};
// The delivered coupon history of the bond (by its exchange key), newest period first (the
// card), or oldest first when `crescente` (the movements' bond data editor).
std::vector<RigaCedola> cedoleProdotto(qint64 key, bool crescente = false);

// The figures of the bond at `data` and a clean price in euro (0: the product's value at the
// date), all in euro.
struct FigureObbligazione {
  bool calcolato = false;  // false: no bond row, no issue or maturity date, or an engine error
  double corsoSecco = 0;   // the clean price used
  double rateoLordo = 0, rateoNetto = 0, telQuelLordo = 0, prezzoAcquisto = 0;
  double tres = 0, trImm = 0, trIst = 0;
  QString duration;
  // The movements' bond data editor shows these too.
  double tasso = 0;  // the bond's nominal rate (CalcoloObbligazione.tasso)
  double regNetto = 0, rendEffettivo = 0;
};
FigureObbligazione figureObbligazione(qint64 key, const QDate& data, double prezzo);

// ---- coupon-calculation settings -----------------------------------------------------------
struct ImpostazioniCedola {
  int tipo = 0, indice = 0;
  double spread = 0, floor = 0, cap = 0, moltip = 0;
};
inline constexpr std::array<int, 6> kIndiciUtente = {0, 3, 4, 5, 6, 7};
QString nomeTipoCalcolo(int tipo);  // "" outside 0..2
QString nomeIndice(int indice);     // "" for 7 and outside 0..7
double valoreIndice(int indice);    // the current value of the reference index, 0 for 0
// Nothing set: the four numbers 0, type "Niente" and index "Nessuno".
bool aRiposo(const ImpostazioniCedola& s);
// The reason the settings are refused, "" when they pass (type, index, then the four numbers).
QString controllaTipoCedola(const ImpostazioniCedola& s);
// Writes the settings into the user's row; false when the product has none. Throws db::Error.
bool salvaTipoCedola(qint64 key, const ImpostazioniCedola& s);
// Sets the six settings of the user's row to 0 (nothing without a row). Throws db::Error.
void azzeraTipoCedolaUtente(qint64 key);

}  // namespace products
