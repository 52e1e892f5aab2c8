#pragma once
// Bank statement files made from their format, each movement line knowing what it means, for
// the reader's property: every movement line is read to exactly the values it was made with,
// or the reading stops naming that line; never other values, never a line lost, merged or added.
//
// A file: a title, the period, sometimes the profile header and line, the customer, then
// products ("Prodotto: 2/BTP 4% 01/08/2034", one title no table knows among them) with their
// movement lines and now and then a line of totals or an empty line. A movement line: its
// entry date, its dates (none, one or two), a description of words, years, dates, percentages,
// ordinals, ISINs and bond codes, 0 to 7 values of every sign and size (cents to 10^9, units to
// five decimals, with or without thousands points) and its closing ("-", EUR, USD).
// The file is written in UTF-8 (with or without BOM), Windows-1252 or UTF-16 after its mark,
// its lines ended by CR LF, LF or CR.
//
// What is done to a line, and what the reader must then do:
//   - left good: blanks and tabs after the closing or before the line, two blanks inside
//     the description, the line carried on on the next line at a blank (read exactly);
//   - spoiled (refused): a no-break, thin or zero-width space, a tab inside, a minus that is not
//     "-", digits of another script, a sign apart, a value in another shape ("1,234.56",
//     "(100,00)", "100,00-", "EUR100,00", "1'000,00", "1e3", ",50"...), thousands split by a blank
//     at any place, a value cut over two lines at its separator, two values run together, a
//     word or an empty field among the values, an eighth value, a date in another shape, a line
//     cut short.
// A spoiling is only made where the result can be no good line: a line cut short never ends
// on a closing, a word or an empty field among the values only after a value that cannot be a
// description word. A good line whose description ends with digits, or whose values begin
// with digits or hold "12 345,67"-like neighbours, may be refused as ambiguous (lettura o
// rifiuto); every other good line must be read.
//
//   generatore::Generatore g(2024);
//   const generatore::TracciatoGenerato f = g.tracciato(10);
//   const imports::Tracciato t = imports::leggiTracciato(*text::righeFileTesto(f.byte), generatore::ricerche());
//   generatore::Verifica v;
//   generatore::verifica(f, t, v);   // v.violazioni empty
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <random>
#include <vector>

#include "imports/Tracciato.h"

namespace generatore {

enum class Atteso { lettura, letturaORifiuto, rifiuto };

struct MovimentoGenerato {
  int riga = 0;  // the file line it starts on
  Atteso atteso = Atteso::lettura;
  QString guasto;  // what was done to it, for a failure's report
  QString testo;   // the line as made, before the file's encoding
  // Its meaning.
  qint64 keyProd = 0;
  QString titolo, isin;
  bool elencato = true;  // false under a title no table knows: read, not listed
  QStringList date;      // the dates after the entry
  QString data, tipo;
  std::array<double, 7> valori{};
  QString valuta;
};

struct TracciatoGenerato {
  QByteArray byte;
  std::vector<MovimentoGenerato> movimenti;
};

// The lookups the files are made for: four titles known, one not; EUR and USD.
imports::Ricerche ricerche();

class Generatore {
 public:
  explicit Generatore(quint64 seme) : caso_(seme) {}
  // A file of `movimenti` movement lines; in three files of four one of the last three is spoiled.
  TracciatoGenerato tracciato(int movimenti);

 private:
  int tra(int da, int a) { return std::uniform_int_distribution<int>(da, a)(caso_); }
  bool probabile(double p) { return std::bernoulli_distribution(p)(caso_); }
  std::mt19937_64 caso_;
};

struct Verifica {
  qint64 righe = 0;           // movement lines the reading reached
  qint64 lette = 0;           // read to exactly their values (or, under a title to identify, read)
  qint64 rifiutate = 0;       // the line the reading stopped at, refused as it had to be or could be
  qint64 buoneRifiutate = 0;  // of which good lines refused as ambiguous
  qint64 guaste = 0;          // spoiled lines among those reached
  qint64 violazioni = 0;
  QStringList esempi;         // the first violations, described
};

// Checks a reading of `g` against what it was made with, adding to `v`.
void verifica(const TracciatoGenerato& g, const imports::Tracciato& t, Verifica& v);

}  // namespace generatore
