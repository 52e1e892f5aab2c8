#pragma once
// The tables of the monetary functions, delivered as data (revaluation/data/*.csv, embedded in
// the program) and loaded once at start into one struct that every reader takes as an argument:
//
// - the monthly consumer price index for families of workers and employees (FOI), one row per
//   year from 1947, each year on the base in force for it; a month not published holds 0;
// - the last official month and the two presumed months after it;
// - the linking coefficients between the bases: a value on the earlier base equals the value on
//   the later base times the coefficient (1961 -> 2015: 24,9674);
// - the rate tables of the interest computation: legal rates, the central-bank reference rates
//   ("B. d' Italia (ex TUS)"), the European Central Bank rates, the banks' prime rate and the
//   monthly Treasury-bill yields, each a run of periods without gaps. A rate still in force (the
//   legal and the ECB rate) runs to 31/12/2099, the open end; the other tables end where their
//   data end (the Treasury-bill yields on 14/12/2012, and the months between April 2000 and
//   September 2012 are one period without a rate).
//
// Worked example, January 1947 to January 2016: 51,68 on base 1961 and 99,7 on base 2015, so
// the factor is 100 / 51,68 x 24,9674 x 99,7 / 100 = 48,166598 (see Rivalutazione.h).
#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace revaluation {

// One year of the index: the base year and the index of January to December, then the yearly
// average (slot 12, 0 where none is published). An index 0 is a month not published.
struct AnnoIndici {
  int anno = 0;
  int base = 0;
  std::array<double, 13> indice{};
};

// The last official month (row 0) or a presumed month (rows 1 and 2) with the index that
// stands for it, and the caption the window shows ("Maggio      2017   ").
struct MeseIndice {
  int anno = 0;
  int mese = 0;
  double indice = 0;
  QString testoIndice;  // "101,1"
  QString didascalia;
};

struct Raccordo {
  int daBase = 0;
  int aBase = 0;
  double coefficiente = 0;
};

// One rate period: first and last day, and the yearly rate in percent as the grids show it
// ("5,0", "3,25", "7,875": the decimals differ from row to row). A period whose rate was not
// delivered has an empty text and no value.
struct PeriodoTasso {
  QDate da;
  QDate a;
  QString testoTasso;
  std::optional<double> tasso;
};

struct Tabelle {
  std::vector<AnnoIndici> tabellaIndici;  // ascending years
  std::array<MeseIndice, 3> indiciPresunti;
  std::vector<Raccordo> coefficientiRaccordo;
  std::vector<PeriodoTasso> tassiLegali;
  std::vector<PeriodoTasso> tassiBanca;  // "B. d' Italia (ex TUS)"
  std::vector<PeriodoTasso> tassiBCE;
  std::vector<PeriodoTasso> primeRate;
  std::vector<PeriodoTasso> rendimentiBOT;
};

// The days of months 1 to 12 that the interest computation takes for the last day of a month:
// February always has 28.
inline constexpr std::array<int, 12> giorniMese{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The open end of the last period of a rate table.
inline const QDate kFineAperta{2099, 12, 31};

// The caption of a month as the window shows it: the name padded to 12, the year, three blanks.
QString didascaliaMese(const QString& nomeMese, int anno);

// Reads the tables from the folder that holds the delivered files (the embedded
// ":/revaluation/data" in the program). The index runs to the last year of foi.csv; the last
// official month is its last month with an index, and the two months after it are presumed:
// each takes the index written in its line of indici-presunti.csv, or the last official index
// when its line has none (or when no line names it). When a presumed month falls in the next
// year, the index gets that year's row, with no month published, on the last base.
// `nomiMesi` gives the month names of the captions (slot 0 January).
// A file that is missing or malformed throws std::runtime_error with an Italian message.
Tabelle leggiTabelle(const QString& cartella, const std::array<QString, 13>& nomiMesi);

}  // namespace revaluation
