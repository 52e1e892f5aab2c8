#pragma once
// Checks of the daily values of the catalogue (ValoriProdotti of the products database).
//
// controlloValoriXRAY lists every product among whose 20 newest values two consecutive ones
// differ by more than 20 % of the newer one, in one of five files of the program folder chosen
// by the first such pair from the newest (fasciaSalto): "XRAY60.txt" (over 60), "XRAY50.txt"
// (over 50 up to 60), "XRAY40.txt", "XRAY30.txt", "XRAY20.txt" (over 20 up to 30). Each run
// rewrites all five (Latin-1, CR LF): per product a header "<key> - <ISIN> - <description> -
// <manager> - <category> - <currency>" (an empty manager 8 blanks, an empty category 6), one
// line per value read, newest first ("\t17/05/2019 12,345"), and an empty line. The products
// are the real keys of Prodotti in ascending order; progress "Avvio Controllo Valori - k/N" by
// position. A pair whose newer value is 0 has no relative change and is passed over.
//
// The weekly fill of early 2019 and its import are maintenance runs of the main menu's hidden
// button: verificaValoriDal2019 computes Friday values between 11/01/2019 and 17/05/2019 into
// ValoriProdottiTMP by equal steps, importaValoriTMP copies its computed rows (blank Flag) into
// ValoriProdotti where a product has no value at that date. Example: a row of 20/05/2019 worth
// 12 of a product whose first value after 28/12/2018 is 10 on 07/05/2019 stores the Fridays
// 17/05 = 11 and 10/05 = 10 (Flag " "), 07/05 = 10 ("P") and 20/05 = 12 ("U").
//
// Each run reads first and writes its rows in one transaction of the products database; a
// failure shows "Errore n. <n> - <description>" and writes nothing (the five files are closed).
#include <QDate>
#include <QString>
#include <map>
#include <utility>
#include <vector>

#include "products/maintenance/Avanzamento.h"

namespace products {

// The file band of a product's values, newest first: 60, 50, 40, 30 or 20 for the first pair
// (i, i + 1) whose change |100 x (v(i) - v(i+1)) / v(i)| exceeds 20; 0 when none does. All
// comparisons strict: exactly 60 is band 50, exactly 20 is no band.
//   {100, 60} -> 30 (change 40); {60, 100} -> 60 (66,67); {100, 100, 50} -> 60; {0, 50} -> 0
int fasciaSalto(const std::vector<double>& valori);

// Returns false when a failure stopped it (shown).
bool controlloValoriXRAY(const AvanzamentoPannello& p);

// A row of ValoriProdottiTMP as the weekly fill leaves it.
struct ValoreTMP {
  double valore = 0;
  QString flag;  // " " computed Friday, "P" first value of the window, "U" the row processed
};
using RigheTMP = std::map<std::pair<qint64, QDate>, ValoreTMP>;

// The Fridays of the fill, newest first: 17/05/2019 .. 11/01/2019 (19 dates).
const std::vector<QDate>& venerdi2019();
// One row of the scan (key, date D, value V_D), given the product's first value in the window
// (O, V_O; an invalid O: none): stores into `righe` as described above. False when the product
// has no value in the window (numStop counts it).
bool verificaValoriSettimanali(qint64 key, const QDate& d, double valoreD, const QDate& o, double valoreO,
                               RigheTMP& righe);
// The fill: ends with "Operazione completata. num stop = <numStop>". Returns numStop (-1 after
// a failure).
int verificaValoriDal2019();
// The import: ends with "Operazione completata". Returns the values added (-1 after a failure).
int importaValoriTMP();

}  // namespace products
