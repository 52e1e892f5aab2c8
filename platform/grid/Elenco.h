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
#include <deque>
#include <memory>
#include <vector>

namespace grid {

// "1", "2", "3"... made once for the program: the row numbers of every grid and list share them
// (k from 1).
const QString& testoNumero(int k);

struct Elenco {
  std::vector<QStringList> righe;
  // By grid column; empty: none given. A column's numbers stay where they are while room is made
  // for a later column: a service holds each column it fills.
  std::deque<std::vector<double>> numeri;

  // The numbers of grid column `col`, made room for.
  std::vector<double>& numeriDi(int col) {
    if (static_cast<int>(numeri.size()) <= col) numeri.resize(col + 1);
    return numeri[col];
  }
};

// The bound a source gives for a column of figures (RigheDaScrivere::cifreAlPiu), gathered as its
// rows are: the figures the column writes, each as `scrivi` writes it, and the fixed texts it may
// show besides (a blank, "0,00"). The longest text of a figure is that of the least or of the
// greatest (a text of a fixed number of decimals, its thousands grouped, grows with the figure's
// size on either side of 0); the bound is the longest of those and of the fixed texts, or -1 when
// a figure is not finite or past a thousand billion, or a text holds other characters than
// digits and ".,-/".
//   grid::CifreColonna importi;
//   for (const Riga& r : righe) importi.figura(r.importo);
//   importi.testo("0,00");
//   importi.cifre(&text::formatMoney)   // 8 for figures from -120,5 to 9.999: "9.999,00"
class CifreColonna {
 public:
  void figura(double v);
  void testo(const QString& t);
  int cifre(QString (*scrivi)(double)) const;
  // The characters of `t` when they are all digits or ".,-/", else -1.
  static int di(const QString& t);

 private:
  double minimo_ = 0, massimo_ = 0;
  bool figure_ = false, fuori_ = false;
  int testi_ = 0;
};

// A list whose texts are made only when a grid needs them (FlexGrid::fillLazily): those of the
// rows the grid shows, of the rows read through TextMatrix, and, once and then dropped, those of
// its shown columns that its widths are fitted to. A row's texts, once made, are kept as the grid's
// own, exactly as riga() gives them: a grid filled so reads, sorts and filters as one filled with
// every row's texts beforehand (a sort or a filter on texts makes every row's). A list of
// thousands of rows then costs its window the texts of the rows it shows, not of all of them.
//
// A source holds plain values only (no widget, no object of a thread), is never changed once
// given, and may be destroyed on another thread than the one that made it.
class RigheDaScrivere {
 public:
  virtual ~RigheDaScrivere() = default;
  virtual int quante() const = 0;
  // The texts of row `riga` (from 0), one a cell from grid column 0, as Elenco::righe would hold them.
  virtual QStringList riga(int riga) const = 0;
  // The text of grid column `col` of that row: riga(riga).value(col), made alone.
  virtual QString testo(int riga, int col) const = 0;
  // What the source knows of column `col`'s texts without making them: the most characters any
  // of them holds, when every one is made of digits and ".,-/" only (amounts, units, days, row
  // numbers); -1 when it knows none. A grid does not look at a column's texts still to make when
  // that many of the widest of those characters fit its width: none of them could widen it.
  virtual int cifreAlPiu(int col) const {
    (void)col;
    return -1;
  }
};

}  // namespace grid
