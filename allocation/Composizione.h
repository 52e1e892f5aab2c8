#pragma once
// The composition of a portfolio at a date as the two asset-allocation composition windows show
// it, both computed by returns::componi (one row per product held: last movement on or before
// the date, valued at the date) and laid out in their own columns.
//
// visualizzaComposizione, 29 columns (composizioneAllaData):
//   0..26 as returns::componi writes them (0 "Nr.", 1 key, 2 manager, 3 name, 4 ISIN, 5 currency,
//   6 value date, 7 units, 8 value, 9 REP, 10..13 plain twins, 14/15 first movement, 16 weight,
//   17 "Var. %", 18 invested, 19/20 variation, 21/22 "0", 23..26 typology and category),
//   27 "" and 28 the unit value: value / units as shown, to 4 decimals (0 without units).
//   A row is suspended when its units or its value is 0 and the key is below 3000000.
//
// AssetNuovaComp, 34 columns (composizionePrimaDellaProposta): 0..26 as above, then the figures
// before the proposal that the save stores with each element: 27 value to the cent (plain),
// 28 the text of 18, 29 the text of 20, 30 the text of 9; 31 the unit value, plain value /
// plain units to 4 decimals (0 without units); 32 asset class code, 33 its description.
//
//   100 units of a fund worth 12,3456: 7 "100,0000", 8 "1.234,56", 27 "1234,56", 31 "12,3456".
#include <QDate>
#include <QString>
#include <array>
#include <vector>

#include "returns/Composizione.h"

namespace allocation {

inline constexpr int kColonneAllaData = 29;
inline constexpr int kColonneNuovaComp = 34;

// The mark a proposal leaves on a row of the new composition (the legend's colours: a product
// bought for the first time dark green, a holding changed dark red, one sold out red).
enum class Marca : signed char { Nessuna, Nuovo, Aumento, Diminuzione, Venduto };

struct RigaAllaData {
  std::array<QString, kColonneAllaData> celle;
  std::array<returns::Colore, kColonneAllaData> colori{};
  bool sospesa = false;
};

struct ComposizioneAllaData {
  std::vector<RigaAllaData> righe;
  bool movimenti = false;  // a product movement on or before the date
  bool sospesi = false;    // some row is suspended
  double totale = 0;
  QString lblCont;         // "Prodotti 3 per € 1.234,50", "Prodotti 0" without movements
  QString errore;          // a failure that ended the computation (the rows so far stay)
};

struct RigaNuovaComp {
  std::array<QString, kColonneNuovaComp> celle;
  std::array<returns::Colore, kColonneNuovaComp> colori{};
  Marca marca = Marca::Nessuna;
};

struct NuovaComposizione {
  std::vector<RigaNuovaComp> righe;
  bool movimenti = false;
  double valoreTotale = 0;
  QString lblCont;
  QString errore;
};

ComposizioneAllaData composizioneAllaData(qint64 codPort, const QDate& data,
                                          const returns::Avanzamento& avanzamento = {});
NuovaComposizione composizionePrimaDellaProposta(qint64 codPort, const QDate& data,
                                                 const returns::Avanzamento& avanzamento = {});

}  // namespace allocation
