#pragma once
// Bank statement files made from their format, each movement line knowing what it means, for
// the reader's property: every movement line is read to exactly the values it was made with,
// or the reading stops naming that line; never other values, never a line lost, merged or added.
//
// A file: a title, the period ("Da 01/03/2010 A 31/05/2010", a few months or years), sometimes
// the profile header and line, the customer (sometimes after blanks), then products ("Prodotto:
// 2/BTP 4% 01/08/2034", the marker in capitals, after blanks or after "Contratto 55"; one title
// no table knows among them) with their movement lines and now and then lines of no rule after
// a movement: rules of dashes, equals signs, underscores or stars, totals and balances, some
// closing as a movement does ("Totale movimenti del prodotto 12.345,67 EUR", "Saldo quote alla
// fine del periodo 150,00000 -"), headings (one beginning with "Prodotto"), totals of the product
// at a date ("Saldo del prodotto al 31/05/2010 12.345,67"), page numbers in each shape ("2",
// "1234", "- 2 -", "4/7", "1 di 3", "Pagina 3", "Pagina 2 di 5"), empty lines, the customer line
// again, and a page's head repeated between two movements (a page number, the title, the same
// customer line, the same product or contract line, the profile header and line, a column
// heading).
// A movement line: its entry date, then its description phase in one of the format's layouts:
//   dates first      "01/03/2010 02/03/2010 Sottoscrizione 1.000,00 ... EUR"  (one or two dates,
//                    any day: the last is the movement's)
//   date after       "05/01/2010 Versamento iniziale 05/01/2010 1.000,00 ... EUR"  (a day of the
//                    period, after a word, most often right before the values)
//   dates before and after  "09/01/2010 11/01/2010 Sottoscrizione 12/01/2010 ..."  (the later counts)
//   no date          listed without a date
// then a description of words, years, percentages, ordinals, months, ISINs and bond codes, 1 to
// 7 values of every sign and size (cents to 10^9, units to five decimals, with or without
// thousands points) and its closing ("-", EUR, USD).
// The file is written in UTF-8 (with or without BOM), Windows-1252 or UTF-16 after its mark,
// its lines ended by CR LF, LF or CR.
//
// What is done to a line, and what the reader must then do:
//   - left good: blanks and tabs after the closing or before the line, two blanks inside
//     the description, the line carried on on the next line at a blank (read exactly), but
//     for a break inside the description of a line of fewer than seven values, refused: its
//     rest begins with a word, as a total or a balance after a line cut there does;
//   - spoiled (refused): a no-break, thin or zero-width space, a tab inside, a minus that is not
//     "-", digits of another script, a sign apart, a value in another shape ("1,234.56",
//     "(100,00)", "100,00-", "EUR100,00", "1'000,00", "1e3", ",50"...), thousands split by a blank
//     at any place (the first value's too: "Imposta di bollo 5 082 497,63"; units "2 500"), a
//     value cut over two lines at its separator or between two of its digits, two values run
//     together, a word or an empty field among the values, an eighth value, a date in another
//     shape, a line cut short, cut right after its description before a total or a balance that
//     closes as a movement does ("... Sottoscrizione" / "Totale movimenti del prodotto 12.345,67
//     EUR"), cut after the sign of a value ("... PCT Rimborso -" / "69.328,20 ..."), its rest
//     maybe after empty lines, page numbers, footers or headings, cut right after a later value's
//     minus ("... Rimborso -520,00 0,00 -520,00 -") with its rest after the next page's head (a
//     page number, the title, the customer line, the product line again or the next product's,
//     the contract line, the profile, a column heading), wrapped after a description
//     that ends with a currency code ("... Fondo Monetario
//     EUR" / "1.000,00 ..."), such a description on one line, a rate or a size written as a
//     number at the end of the description ("Cedola Obbl. 3,75 18,75 -"), a date after the
//     description outside the period (a maturity), an invisible character at the line's start;
//   - a spoiled line that is no movement, where the reading must stop: an invisible character
//     (U+FEFF, U+200B, U+2060) at the start of a product or contract line or of a line of the
//     head, a second customer ("NDG: 902 Intestazione: BIANCHI ANNA") with its movements, a
//     product line spelt otherwise than the format writes it ("Prodotto : 2/...", "Prodotto 2
//     FONDO BETA", "Prodotto n. 2/...", "Prodotto nr.2/...", "Prodotto - 2/...", "Prodotto-
//     2/...", "Prodotto 2 - ...", "Prodotto 2\...", "Cod. Prodotto: 2/...", "Contratto 56
//     Prodotto 2/...", and more), the customer line spelt so, first or further on ("NDG 00123
//     Intestazione: ...", "NDG.: 99999 Intestazione: BIANCHI", "N.D.G.: ...", "Cliente NDG: ...");
//   - a spoiled file: UTF-8 with one line written in Windows-1252, refused by its decoding
//     naming the first line where the two encodings meet.
// A spoiling is only made where the result can be no good line: a line cut short never ends
// on a closing, a word or an empty field among the values only after a value that cannot be a
// description word, a number at the end of a description only where the count of values cannot
// take it. A good line that the format reads one way only is clean and must be read; one where
// the format's stated ambiguities apply (digits ending the description, digits or, on a line of
// fewer than seven values, a decimal or grouped number first among the values, neighbours like
// "12 345,67" or "1 100", a wrap whose two sides joined would make one field) may be refused as
// ambiguous (lettura o rifiuto).
//
//   generatore::Generatore g(2024);
//   const generatore::TracciatoGenerato f = g.tracciato(10);
//   generatore::Verifica v;
//   generatore::leggiEVerifica(f, generatore::ricerche(), v);   // v.violazioni empty
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <random>
#include <vector>

#include "imports/Tracciato.h"
#include "platform/text/FileTesto.h"

namespace generatore {

enum class Atteso { lettura, letturaORifiuto, rifiuto };

// Where the movement lines of a file write their dates.
enum class Date { prima, dopo, primaEDopo, misto };

struct MovimentoGenerato {
  int riga = 0;  // the file line it starts on
  Atteso atteso = Atteso::lettura;
  QString guasto;  // what was done to it, for a failure's report
  QString testo;   // the line as made, before the file's encoding
  // Its meaning.
  qint64 keyProd = 0;
  QString titolo, isin;
  bool elencato = true;  // false under a title no table knows: read, not listed
  QString data, tipo;
  std::array<double, 7> valori{};
  QString valuta;
};

// A line that is no movement, where the reading must stop.
struct TestaGuasta {
  int riga = 0;
  QString guasto;
};

struct TracciatoGenerato {
  QByteArray byte;
  std::vector<MovimentoGenerato> movimenti;
  std::vector<TestaGuasta> teste;  // in line order
  int rigaMista = 0;  // the file mixes UTF-8 and Windows-1252: the line its decoding must name
  int rigaCliente = 0;  // the customer line: NDG "00123", holder "ROSSI MARIO", once read
};

// The lookups the files are made for: four titles known, one not; EUR and USD.
imports::Ricerche ricerche();

class Generatore {
 public:
  explicit Generatore(quint64 seme) : caso_(seme) {}
  // A file of `movimenti` movement lines, its dates in every layout; in three files of four one
  // of the last three movement lines is spoiled, or a head line just before it, or the file's
  // encoding.
  TracciatoGenerato tracciato(int movimenti);
  // A file of clean lines only, its dates in the layout given: read whole, exactly.
  TracciatoGenerato tracciatoPulito(int movimenti, Date date);

 private:
  TracciatoGenerato fai(int movimenti, bool pulito, Date date);
  std::mt19937_64 caso_;
};

struct Verifica {
  qint64 righe = 0;           // movement lines the reading reached
  qint64 lette = 0;           // read to exactly their values (or, under a title to identify, read)
  qint64 rifiutate = 0;       // lines the reading stopped at, refused as they had to or could be
  qint64 pulite = 0;          // clean lines reached: none may be refused
  qint64 incerte = 0;         // good lines reached that the format lets be refused as ambiguous
  qint64 buoneRifiutate = 0;  // of which refused
  qint64 guaste = 0;          // spoiled lines reached (movements and head lines): each refused
  qint64 testeGuaste = 0;     // of which head lines
  qint64 fileMisti = 0;       // files of two encodings, refused whole at their line
  qint64 violazioni = 0;
  QStringList esempi;         // the first violations, described
};

// Checks a reading of `g` against what it was made with, adding to `v`: its bytes decoded
// (`righe`, or why not: `perche`), then read (`t`, when decoded).
void verifica(const TracciatoGenerato& g, const std::optional<QStringList>& righe, const text::TestoIllegibile& perche,
              const imports::Tracciato& t, Verifica& v);
// Decodes and reads `g` as the window does, then checks it.
void leggiEVerifica(const TracciatoGenerato& g, const imports::Ricerche& r, Verifica& v);

}  // namespace generatore
