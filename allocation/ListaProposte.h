#pragma once
// The stored proposals as the execution list `visualizzaAsset` shows them, with no window: the
// proposals of a portfolio by the search conditions, the elements of one proposal, their totals
// and what the hand-over of an element to the product movements view takes.
//
// A proposal (an element) counts as executed once a product movement carries its key in
// keyTestata (keyElemento); its execution date is the earliest such movement's, " " when none.
//
//   elements +1.000,00, -400,00 and 0,00: purchases 1.000,00, sales 400,00, liquidity -600,00
//   (the cash freed by the sales less the cash the purchases spend), shown red.
#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "returns/Composizione.h"

namespace allocation {

enum class TipoAsset { Tutti, Eseguiti, NonEseguiti };  // "TUTTI", "Eseguiti", "Non Eseguiti"

struct RicercaProposte {
  qint64 codPort = 0;       // 0: every portfolio
  bool perData = false;     // "Data" (else "Ultimi")
  int numero = 30;          // "Ultimi": at most this many kept proposals; 0 lists them all
  QDate da, a;              // "Data": the proposal dates, both included
  QString descrizione;      // "Data": text the description contains, any case; blank: none
  TipoAsset tipo = TipoAsset::NonEseguiti;
};

// The proposal grid flxTestata: 0 "Nr.", 1 key, 2 "Data Prop.", 3 "Descrizione", 4 "N" ("*" with
// a note), 5 codPort, 6 "Portafoglio", 7 "Data Accett.", 8 "Data Esec.", 9 "Liquidità", 10 the
// note, 11 flagFirma. Order: portfolio, then newest proposal first.
inline constexpr int kColonneTestata = 12;
struct RigaProposta {
  std::array<QString, kColonneTestata> celle;
};
// Called after each kept proposal with the count so far.
using Conteggio = std::function<void(int)>;
// Throws db::Error.
std::vector<RigaProposta> proposte(const RicercaProposte& r, const Conteggio& conteggio = {});

// The element grid flxElementi: 0 "Nr.", 1 "Seq.", 2 codPort, 3 codProd, 4 "Gestore", 5 "Titolo",
// 6 "Isin", 7 "N", 8 "Quote", 9 "Importo" (both coloured by sign), 10 "Volat." (filled by the
// totals), 11 "Data Esec.", 12 "Categoria", 13 the note, 14 flagAcqVend, 15 category code,
// 16 typology code, 17 "Tipologia", 18 the element's key. Order: nProg.
inline constexpr int kColonneElementi = 19;
struct RigaElemento {
  std::array<QString, kColonneElementi> celle;
  std::array<returns::Colore, kColonneElementi> colori{};
};
std::vector<RigaElemento> elementi(qint64 keyTestata, const Conteggio& conteggio = {});

// Totals of the amounts as shown: purchases, sales (a negative sum) and the liquidity
// -sales - purchases.
struct TotaliElementi {
  double acquisti = 0, vendite = 0, liquidita = 0;
};
TotaliElementi totaliElementi(const std::vector<double>& importi);
// The "Volat." figure of a product at the proposal date: its annual volatility as the product
// card computes it for the values up to that date (0 with fewer than 47 values in the year).
double volatilitaElemento(qint64 codProd, const QDate& dataProposta);

// The hand-over of an element to the product movements view: refused for the repayment of a
// repurchase agreement (3000000 with a negative amount) and for an executed element; else the
// units and the amount the movement takes by the element's mode (0 "per Euro": no units,
// 1 "per Quote": no amount, 2 "Euro+Quote": both).
struct Consegna {
  bool rifiutata = false;
  QString messaggio;
  double quote = 0, importo = 0;
};
Consegna consegna(qint64 codProd, int flagAcqVend, double quote, double importo, const QString& dataEsecuzione);

}  // namespace allocation
