#pragma once
// What the composition and performance views hand to their analyses, read from the product grid
// as it stands after a computation (rows of 33 cell texts, in the grid's order; a number is read
// back as it shows, an empty cell as 0):
//
//   tabelleCategoriaTipologia  engine matrice (by category, columns 25/26) and matrice2 (by
//                              typology, 23/24): rows 1..k, one per code in order of first
//                              appearance; columns 1 ordinal, 2 code, 3 description, 4 summed
//                              weight (column 16), 5 summed value (column 8). The row count is the
//                              table's size less the empty row 0. Code 0 is a group of its own,
//                              "NON DEFINITA", so that the weights add up to 100.
//   tabellaAssetClass          returns::state().matriceAssetClass rows 1..numAssetClass: columns
//                              1 code (29), 2 summed value (8), 3 description (30); code 0 too.
//   composizioneDaGriglia      engine composizioneAnalisi rows 1..n: 1 key, 2 units (column 7).
//   elencoEsportazione         engine elencoCondiviso, grid row r at index r - 1: 0 the key
//                              text, 1 the currency; keys from 3000000 and empty keys stay empty.
//   rigaVarianza               a grid row as the variance view copies it (30 columns).
//
//   Two rows of category 5 weighing 60,00 and 40,00 (values 600 and 400): one entry of matrice,
//   weight 100, value 1000.
#include <QString>
#include <QStringList>
#include <vector>

namespace returns {

using RigheGriglia = std::vector<QStringList>;

// Adds one product row to a group table (rows 1..k, columns 1..5).
void sommaGruppo(std::vector<std::vector<QVariant>>& tabella, qint64 codice, const QString& descrizione, double peso,
                 double valore);
void tabelleCategoriaTipologia(const RigheGriglia& righe);
void tabellaAssetClass(const RigheGriglia& righe);
void composizioneDaGriglia(const RigheGriglia& righe);
// The number of rows exported (0: nothing the outside program can value).
int elencoEsportazione(const RigheGriglia& righe);
// Columns 0-20 as they are, 21 into 22, 23-26 as they are, and the unit value of column 27 into
// 29 (divided by 100 for a fixed-income product, which the grid shows per 100 of nominal).
QStringList rigaVarianza(const QStringList& riga);

// A group of a category or typology table as the chart view reads it.
struct Gruppo {
  qint64 codice = 0;
  QString descrizione;
  double peso = 0, valore = 0;
};
std::vector<Gruppo> gruppi(const std::vector<std::vector<QVariant>>& tabella);

}  // namespace returns
