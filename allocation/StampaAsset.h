#pragma once
// The print of a stored asset-allocation proposal (report "StampaAsset"): the staging table
// stampaAsset of the report database, one row per element in ascending nProg, read from Asset
// and AssetElementi as saved (never from the view's grids).
//
// Worked example: elements 1) purchase 1.000,00, 2) sale -1.500,00, 3) purchase of 10 units
// with amount 0 give the rows "Acquisti 1)", "Vendite 1)", "Acquisti 2)"; every row carries
// totAcquisti 1000, totVendite 1500 and "Liq. disponibile dopo op.  " with 500. Sales of 200
// against purchases of 1.000 give "Liquidità necessaria" with 800; equal totals give
// "Liquidità necessaria" with 0. The proposal's own liquidity plays no part.
#include <QString>
#include <vector>

namespace allocation {

// "Liq. disponibile dopo op.  " with the rest when the sales exceed the purchases, else
// "Liquidità necessaria" with what is missing (0 included); `vendite` is positive.
struct Liquidita {
  QString testo;
  double importo = 0;
};
Liquidita liquiditaDopoOperazioni(double acquisti, double vendite);

// The header note as printed: with the lead-in "Le modifiche suggerite derivano dalle seguenti
// considerazioni: " and two line breaks when it holds more than blanks, else unchanged.
QString notaTestataStampa(const QString& note);

// One holder as the holders panel lists it: name, share as shown, qualification.
struct NominativoStampa {
  QString nome, perc, qualifica;
};
// "Rossi Mario, Intestatario al 50%\n" for each holder, in order; "" for none.
QString testoNominativi(const std::vector<NominativoStampa>& titolari);

// Empties and refills stampaAsset (cnRapp2000) for proposal `keyTestata`, in one transaction.
// `consulente`: the advisor code of the portfolio ("" or no row: empty note and signature).
// Throws db::Error.
void riempiStampaAsset(qint64 keyTestata, const QString& consulente, const QString& nominativi,
                       const QString& pathLogo);

}  // namespace allocation
