#pragma once
// The bank statement that the user pastes into Temp/importaAltri.txt, read into typed rows:
// the customer (NDG, holder title, risk profile), the period, the movements, the runs of
// movements of one product and the titles that no conversion table knows. Nothing is written
// to any database here; the lookups are passed in, so the reading is a function of its lines.
//
// The statement, line by line (markers compared without regard to case; positions count from
// 1 on the line as read). Each line is tried against these rules in this order, and the first
// that applies decides:
//   1 "NDG Intestazione Profilo di rischio"  the next line's last word is the risk profile
//   2 the line after that header              the profile line (above), whatever it holds
//   3 line 2 of the file                      the period: characters 4-13 and 17-26, dd/mm/yyyy
//   4 "Contratto ... Prodotto: 12/FONDO X"    handled as the product line from "Prodotto:"
//   5 "Prodotto: 12/FONDO X"                  the product: the text after the first "/"
//   6 "NDG: 00123 Intestazione: ROSSI MARIO"  the customer (the first such line only)
//   7 "01/03/2010 02/03/2010 Acquisto ..."    a movement (below)
//   8 anything else                           nothing
// So line 2 is the period only when rules 1 and 2 leave it alone: the profile header stands
// on line 3 or later, never on line 1 (its profile line would take line 2, and the period would
// be missing when the customer line asks for it). Line 1 is free (a title). A file as it should
// be:
//   Estratto conto movimenti                           line 1, free
//   Da 01/03/2010 A 31/05/2010                          line 2, the period
//   NDG Intestazione Profilo di rischio
//   00123 ROSSI MARIO Prudente                          profile "Prudente"
//   NDG: 00123 Intestazione: ROSSI MARIO
//   Prodotto: 1/FONDO ALFA
//   01/03/2010 02/03/2010 Sottoscrizione 1.000,00 5,00 995,00 100,12345 9,95 1,00 9,95 EUR
// README.md ("Bank statement import") shows the whole format with an example that the tests
// read.
//
// A movement line is complete when its last three characters, digits dropped, are "-" (euro,
// no currency written) or a valid currency code; otherwise the next line is appended after a
// blank, and three more when the text then ends with "Compensi Rettifica". The text is split
// at every single blank and its first field skipped; then date fields and words make the date
// and the description (faseDescrizione), until the first value. From that value on, each field
// takes the next position: 1 gross amount, 2 charges, 3 net amount, 4 units, 5 unit value in
// euro, 6 exchange rate, 7 unit value in the product's currency, 8 the currency code.
//   "01/03/2010 02/03/2010 Sottoscrizione 1.000,00 0,00 1.000,00 100,00000 10,00 1,00 10,00 EUR"
//   -> date 02/03/2010, "Sottoscrizione", 1000, 0, 1000, 100, 10, 1, 10, "EUR"
// The first field, the date that makes the line a movement, is never its date: a line with no
// other date field has none, is listed without one, and is not stored.
// Values are read only in the statement's shape: an optional sign, "." between thousands, ","
// before the decimals ("1.000,00", "-10.050,00", "0", "100,12345"). The line's closing "-" or
// currency may stand before position 8: the values it leaves out are 0 ("... Cedola 12,50 -"
// -> 12.5 and six zeros). Any other field where a value belongs refuses the line, naming the
// value ("il valore \"1,234.56\" di Imp. Lordo non è un numero"): a word ("abc"), an empty
// field (two blanks in a row, which would shift the values after it), a number in another shape
// ("100,00-", "(100,00)", "1,234.56", "1.234.56", "EUR100,00", "1'000,00", "1e3", "1 000,00"),
// a number whose size reaches schema::kLimiteValori, and an eighth value where the currency
// belongs. A date field in another shape than dd/mm/yyyy ("01/03/10", "1/3/2010", "01-03-2010")
// refuses the line too, at its start as in its description.
//
// A failure ends the reading with the statement line it concerns ("riga 7: ..."); the rows
// read before it stay on show, but a statement read with a failure is never stored. An empty
// NDG is such a failure, and so is a line that begins with a day that does not exist.
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace imports {

inline constexpr const char* kFileTracciato = "importaAltri.txt";

struct ProdottoConvertito {
  qint64 key = 0;  // 0: not identified
  QString isin;
};

// What the reading asks of the databases.
struct Ricerche {
  // The product a statement title stands for: CONVERTI first (a row whose key is 0 does not
  // count), then myConverti.
  std::function<ProdottoConvertito(const QString& titolo)> prodottoDaTitolo;
  // "EUR" or a code of the currency table.
  std::function<bool(const QString& codice)> valutaValida;
};
Ricerche ricercheDatabase();  // through cnConverti (when open), cnDbBrixo and cnProdotti

struct MovimentoLetto {
  qint64 keyProd = 0;
  QString isin, titolo, data, tipo;
  std::array<double, 7> valori{};  // gross, charges, net, units, unit EUR, rate, unit in currency
  QString valuta;
  int sort = 0;        // reading order, from 1
  int rigaFile = 0;    // the statement line it starts on
};

struct ProdottoLetto {
  QString titolo, isin, valuta;
  qint64 keyProd = 0;
};

struct TitoloIncerto {
  QString titolo, isin, valuta;
};

struct Intestazione {
  QString ndg, titolo;     // the title as the line gives it, untrimmed
  QString periodoDa, periodoA;  // texts of line 2
  QDate da, a;
  int riga = 0;
};

struct ErroreLettura {
  int numero = 0;  // 62 the file ends inside a movement, 13 a date or a value that is none, 6 a value
                   // out of measure, 5 a bad customer line
  int riga = 0;
  QString descrizione;  // "riga 7: ..."
};

struct Tracciato {
  QString profilo;
  std::optional<Intestazione> intestazione;
  QString dataPrimoMov;  // the earliest movement date, as written
  std::vector<MovimentoLetto> movimenti;
  std::vector<ProdottoLetto> prodotti;
  std::vector<TitoloIncerto> incerti;
  std::optional<ErroreLettura> errore;
};

// Reads the lines of a statement. `dopoRiga`, when given, runs after every line read (the
// window's progress); it may not change anything the reading uses.
Tracciato leggiTracciato(const QStringList& righe, const Ricerche& ricerche,
                         const std::function<void(const Tracciato&)>& dopoRiga = {});

// The texts of the three grids' rows, in their column order ("Nr." left for the grid).
QStringList testiMovimento(const MovimentoLetto& m);  // 16 columns
QStringList testiProdotto(const ProdottoLetto& p);    // 6 columns
QStringList testiIncerto(const TitoloIncerto& t);     // 7 columns

// A date as the statement writes it: exactly dd/mm/yyyy, and a day that exists.
QDate dataTracciato(const QString& testo);

// The description phase of a movement line cut at every single blank, its first field
// skipped. Date fields (dd/mm/yyyy, or a date in another shape, which the reader refuses) are
// collected; a value ends the phase: a number, or a field with the look of an amount that is
// written wrong ("100,00-", "EUR100,00", which the reader refuses); other fields are
// description words, joined by one blank. Words that carry digits without an amount's look stay
// words ("3,5%", "12/2024", "Az1"). A number of digits only before more values than a line has
// places (seven, then the closing code) is a word too ("BTP 2027" before seven values); on a line
// that closes early it is the first value.
//   {"01/03/2010", "01/03/2010", "Sottoscrizione", "quote", "1.000,00", ...}
//   -> dates {"01/03/2010"}, "Sottoscrizione quote", first value at 4
// `valuta` tells a currency stuck to digits ("EUR100,00") from other letters ("BTP2027").
struct FaseDescrizione {
  QString descrizione;
  QStringList date;            // in their order
  qsizetype primoNumero = -1;  // the index of the first value; -1 when the line has none
};
FaseDescrizione faseDescrizione(const QStringList& campi, const std::function<bool(const QString&)>& valuta = {});

// The customer of "NDG: 00123 Intestazione: ROSSI MARIO": the text between "NDG:" and
// "Intestazione:", trimmed, and the holder title after "e:" and one blank, as it stands.
// False when the line has no "Intestazione:".
bool clienteTracciato(const QString& riga, QString& ndg, QString& titolo);

}  // namespace imports

namespace imports {

// The columns of the statement import's three grids.
namespace mov {
enum : int { kNr, kKeyProd, kIsin, kDenominazione, kData, kTipo, kLordo, kSpese, kNetto, kQuote, kValUnitEur,
             kCambio, kValUnitOrig, kValuta, kEscl, kSort, kColonne };
}
namespace prod {
enum : int { kNr, kSel, kDenominazione, kIsin, kValuta, kKeyProd, kColonne };
}
namespace inc {
enum : int { kNr, kDenominazione, kIsin, kValuta, kValutaDb, kDenominDb, kKeyProd, kColonne };
}

// The exclusion mark of "Sel." and "Escl", compared without regard to case.
inline constexpr const char* kEscluso = "E";
bool escluso(const QString& marca);

}  // namespace imports
