#pragma once
// A list as the service that makes it hands it to a grid (FlexGrid::fillWithNumbers): its rows of
// texts, one text per cell from column 0, and, for the columns of numbers it wrote, the number
// each text shows, so that a sort on such a column reads no text back.
//
// A column's numbers are one a row, in the rows' order, each what text::parseNumber reads from
// its text (NaN where the text is no number, an empty cell among them); a column given none is
// read from its texts when a sort first needs it. text::formatNumber gives a text with its number:
//   grid::Elenco e;
//   std::vector<double>& importi = e.numeriDi(1);
//   double mostrato = 0;
//   e.righe.push_back({"Rossi", text::formatMoney(1234.567, mostrato)});   // "1.234,57"
//   importi.push_back(mostrato);                                           // 1234.57
#include <QStringList>
#include <vector>

namespace grid {

// "1", "2", "3"... made once for the program: the row numbers of every grid and list share them
// (k from 1).
const QString& testoNumero(int k);

struct Elenco {
  std::vector<QStringList> righe;
  std::vector<std::vector<double>> numeri;  // by grid column; empty: none given

  // The numbers of grid column `col`, made room for.
  std::vector<double>& numeriDi(int col) {
    if (static_cast<int>(numeri.size()) <= col) numeri.resize(col + 1);
    return numeri[col];
  }
};

}  // namespace grid
