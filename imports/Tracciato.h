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
//   6 "NDG: 00123 Intestazione: ROSSI MARIO"  the customer, read from the trimmed line (blanks
//                                             before "NDG:" change nothing); a later such line of
//                                             the same NDG ("123" is "00123") is a line like any
//                                             other, one of another stops the reading ("un
//                                             secondo cliente (NDG 902) nello stesso file: ..."),
//                                             so that no customer's movements go into another's
//                                             portfolio
//   7 "01/03/2010 02/03/2010 Acquisto ..."    a movement (below)
//   8 anything else                           a line of no rule, nothing read from it, within
//                                             the two rules below
// Two rules, for every line rules 1-7 do not read:
//   - The head words are reserved. A line whose first word (after blanks, or after "Contratto"
//     and its code; its letters only, the punctuation touching it aside: "NDG.:" and "N.D.G." are
//     "NDG"; case ignored) is "Prodotto" (or "Prod.") or "NDG", and which holds a digit, is a head line
//     written otherwise than rules 5 and 6 read it: it stops the reading, naming it and how it
//     is written ("Prodotto 2 FONDO BETA", "Prodotto n. 2/FONDO BETA", "Prodotto- 2/...",
//     "Contratto 55 Prodotto 2/...", "NDG.: 99999 Intestazione: BIANCHI"). So does a line that
//     holds the word "Prodotto" followed further on by a code and "/" ("Cod. Prodotto: 2/FONDO
//     BETA"; a code is letters and digits with a digit, and "31/05/2010", "12/2024", "1/3" are no
//     code and "/"), or the word "NDG" followed further on by a code and the word "Intestazione"
//     ("Cliente NDG 902 Intestazione: ..."). Read as lines of no rule, the movements after them
//     would go under the product before, or into the portfolio of the customer before. A line
//     with such a word and no digit is a heading ("Prodotto Descrizione Quote ...") and stays a
//     line of no rule. Line 1 is free.
//   - From the statement's first movement on, a line of no rule is an empty line, a page number
//     alone ("N", at most four digits; "N di M"; "N/M"; "Pagina N", with or without "di M";
//     "- N -"), a rule (dashes, equals signs, underscores, stars) or text that does not begin with
//     a digit or with a sign ("+", "-", or a minus spoiled into U+2212 or an en dash) followed by
//     a digit. Any other line of no rule, wherever it stands (right after a movement, after
//     empty lines, footers and headings, after a page's head repeated with its customer and
//     product lines), is the rest of a movement, wrapped or cut ("... Rimborso -520,00 0,00
//     -520,00 -", the next page's head, "50,00000 10,40 1,00 10,40 EUR"): the reading stops at
//     the last movement read under the customer, naming that line, and the movement is no longer
//     among the rows read; with no such movement it stops at the line. Each line is judged by
//     itself as the reading reaches it. Before the first movement lines of no rule are free (a
//     bank's address, a reference number).
// A page's head repeated inside a statement (the title, a page number, the same customer line,
// the same product line, the profile header and line, a column heading) reads as the first did:
// the same customer and product go on.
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
// imports/doc/FormatoTracciato.txt, installed beside the program, tells the format to the user,
// with a whole example that the tests read.
//
// Characters, in every line whatever rule it meets: no control character (a tab and a CR
// aside, which the rules take as blanks), no format character (a zero-width space U+200B, a
// word joiner U+2060, a byte-order mark U+FEFF anywhere but the file's first bytes, which the
// decoding takes away) and no line or paragraph separator. Such a character shows nothing and
// changes what a line is ("\uFEFFProdotto: 2/FONDO BETA" would be no product line): the line is
// refused naming it.
//
// A movement line, and only the movement lines, follow this grammar. The line is read to
// exactly the values it writes, or the reading stops there naming the line ("riga 7: ...") and
// the field; nothing of a statement that stops is stored. Nothing is guessed: where two
// readings are possible the line is refused as ambiguous.
//
// Completion. The line is trimmed of blanks, tabs and CR at either end; its last field (after
// the last blank) is its closing code: "-" (euro, no currency written) or a valid currency code. A line
// without one goes on with the next line, joined after one blank (that line's own blanks at
// either end dropped), and with three more when the joined text ends with "Compensi Rettifica";
// the joined text must then close. A line that begins like a movement (a date in any shape) or
// is a head line (read as one or written as one, above; a contract line that holds
// "Prodotto:"; the profile header) is never taken as a continuation: the reading stops naming
// both lines. So does the end of the file, and so does a break that may have cut a field in two:
// the open line ends with a digit, the next begins with a digit, "," or ".", and the two sides
// joined make one field of this grammar ("... 5,0" then "0 995,00 ...": "5,00", or "5,0" and
// "0"?). Where they make none ("1.990,00" then "190,43062 ...") the blank is certain and the
// lines are joined. And so does a continuation that begins with a word of the description and
// leaves the joined movement without all seven values: a line of its own that closes as a
// movement does (a total, a balance) after a line cut right after its description
// ("... Sottoscrizione Fondo" then "Totale movimenti del prodotto 12.345,67 EUR", or "Saldo quote
// alla fine del periodo 150,00000 -"), not its rest. A description wrapped before all seven
// values ("... Fondo Monetario" then "Classe A 1.000,00 0 1.000,00 100,00000 10,00 1,00 10,00
// EUR") and "Compensi Rettifica" with its three lines read as joined.
//
// Nothing left behind. A movement has at least one value: one read with none closed on a word
// of its description ("... Fondo Monetario EUR", the values wrapped) or on the sign of its first
// value ("... PCT Rimborso -", cut), and is refused naming the line after it. The rest of a
// movement that closed on the sign of a later value is a line of no rule that begins with a
// number (above).
//
// Fields: the complete text cut at every blank (two blanks in a row give an empty field).
//   line      = entry { date | word } { value } closing     the description phase, then the values
//   entry     = dd/mm/yyyy                   the date that makes the line a movement: not read
//   date      = dd/mm/yyyy                   each date of the description phase becomes the
//                                            movement's date in turn: the last one stays (none:
//                                            listed without a date); the earliest movement date
//                                            of the statement (a portfolio's opening day) counts
//                                            only those, never a date of the description that
//                                            another one replaced ("Sottoscrizione emiss.
//                                            01/01/1999 15/04/2010 1.000,00 ...": 15/04/2010). A date after a word of the
//                                            description must be a day of the statement's period
//                                            (line 2); one outside it (a bond's maturity) is
//                                            refused naming it, never replaced by another date
//   word      = plain | code | percent | ordinal | month | digits
//               the description, its words joined by one blank (its dates are no part of it)
//   value     = number                       one to seven, by position: 1 gross amount
//               ("Imp. Lordo"), 2 charges ("Spese"), 3 net amount ("Imp. Netto"), 4 units
//               ("Quote"), 5 unit value in euro ("Val.Unit.EUR"), 6 exchange rate ("Cambio"),
//               7 unit value in the product's currency ("Val.Unit.Orig."); those not written are 0
//   closing   = "-" | currency code          after the seventh value a currency code is the
//                                            movement's currency; earlier, or "-", none
//   number    = [ "+" | "-" ] whole [ "," digit { digit } ]     only the ASCII digits 0-9
//   whole     = "0" | nonzero { digit } | nonzero [ digit [ digit ] ] { "." digit digit digit }
//   plain     = a word with a letter and no digit of any script ("Sottoscrizione", "dell'Ufficio",
//               "p.c.t.", "(Cl.A)")
//   code      = a letter, then letters, digits 0-9 and - . / _ ', with a digit; the letters
//               before its first digit are no currency code ("IT0001234567", "BTP-1MZ26", not
//               "EUR100")
//   percent   = number "%" ("4%", "3,5%")      ordinal = digits "°" ("1°")
//   month     = d[d] "/" dddd ("12/2024")      digits = 0-9 only, never "0" alone
// The layouts of the dates, all read so:
//   "01/03/2010 02/03/2010 Sottoscrizione 1.000,00 ..."   the date first: 02/03/2010 (as any
//                                                          day: dates first are not checked)
//   "05/01/2010 Versamento iniziale 05/01/2010 1.000,00 ..."  the date after: 05/01/2010
//   "09/01/2010 11/01/2010 Sottoscrizione 12/01/2010 ..."   before and after: 12/01/2010
//   "15/04/2010 Cedola BTP 4% 01/08/2034 40,00 -"           in a statement of 2010: refused
// Empty fields may stand in the description phase, never among the values. A date in any other
// shape ("1/3/2010", "01-03-2010") or a day that does not exist, in the description phase,
// refuses the line. A field of the value part that is no number refuses it naming the value
// ("il valore \"1,234.56\" di Imp. Lordo non è un numero"): a word, a sign apart ("- 1.000,00"),
// "100,00-", "(100,00)", "1,234.56", "1e3", "EUR100,00", a digit of another script, a minus
// that is not "-". So does a value whose size reaches schema::kLimiteValori, and an eighth value.
// Fields are cut at U+0020 only: another blank (a no-break or thin space, a tab) inside a
// movement line refuses it naming its field; where such blanks stand between two digits and
// points in their place make an amount ("1\u00A0000,00"), the message says to write the thousands
// with the point ("1.000,00"), else to separate the fields with a plain blank.
//
// Where the description ends. The values are the fields from the first one that cannot be a
// word (a number with a sign, a decimal comma or thousands points, or "0") to the closing. A
// description may end with digits ("BTP 2027"), and a value may be written as digits ("100"),
// so such fields just before those may belong to either. The line is read only when one split
// alone gives at most seven values; otherwise it is refused as ambiguous. So may a decimal
// number or a grouped integer first among the values of a line of fewer than seven, when
// another value follows it (a rate written without "%", a size: "Cedola Obbl. Intesa 3,75 2028
// 18,75 -"): such a line is refused as ambiguous. No relation between the values decides: the
// format states none that holds for every movement (a net amount may be net of a tax no field
// holds; units and unit values are missing or are the holding on coupons, dividends and
// agreements; the rate may go either way).
//   "... Rimborso BTP 2027 1.000,00 0 1.000,00 10,00000 100 1,00 100 EUR"  eight numbers: 2027 is a word
//   "... Cedola BTP 2027 12,50 -"                                         ambiguous: refused
//   "... Cedola BTP 3,75 18,75 -"                                         ambiguous: refused
//   "... Cedola BTP 4% 40,00 -"                                           one value: read
// An amount may have been written with a blank between its thousands. From the digits that end
// the description to the last value, two neighbours that joined by a point would make one
// grouped amount (an integer of one to three digits, "12", "-1", "1.234", then three digits
// alone or before a "," or ".": "5 082", "12 345,67", "1 100", "1.234 567,89") are refused as
// ambiguous: one amount or two ("Imposta di bollo 5 082 497,63 ...", units "2 500").
// One more refusal keeps a reading from being a guess: a currency code as the description's
// last word ("EUR 1.000,00": the currency written before the amount).
//
//   "01/03/2010 02/03/2010 Sottoscrizione 1.000,00 0,00 1.000,00 100,00000 10,00 1,00 10,00 EUR"
//   -> date 02/03/2010, "Sottoscrizione", 1000, 0, 1000, 100, 10, 1, 10, "EUR"
//   "05/01/2010 Versamento iniziale 05/01/2010 1.000,00 0,00 1.000,00 10,00000 100,00 1,00 100,00 EUR"
//   -> date 05/01/2010, "Versamento iniziale", 1000, 0, 1000, 10, 100, 1, 100, "EUR"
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
// The description of this format in Italian, installed in the program folder.
inline constexpr const char* kFileFormato = "FormatoTracciato.txt";

// Where the user reads how to write an import file: the tool tip of its window's file commands,
// naming the description installed in the program folder.
//   descrizioneFormato("importaAltri.txt", "FormatoTracciato.txt", "un esempio completo")
//     -> "Il formato del file Temp/importaAltri.txt, con un esempio completo e il significato di
//         ogni messaggio, è descritto nel file /opt/brixo/FormatoTracciato.txt."
QString descrizioneFormato(const QString& fileImportazione, const QString& fileFormato, const QString& esempi);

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
  QString dataPrimoMov;  // the earliest date of the movements read (their own dates), as written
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

// One complete movement text (its continuation lines joined) read by the grammar above: its
// values, or why it is refused ("il valore ... non è un numero.", without "riga N: "). The
// completion is the statement reader's: here the text must already close.
//   "01/03/2010 02/03/2010 Cedola 12,50 -" -> "02/03/2010", "Cedola", 12.5, 1 value from field 3
struct RigaMovimento {
  QString data;        // the movement's date as written: the last date of the description phase;
                       // empty when the line has none
  bool dataDopoDescrizione = false;  // the movement's date stands after a word of the description
  QString descrizione;
  std::array<double, 7> valori{};
  int numeroValori = 0;
  int campoPrimoValore = 0;  // the field (0 = the entry date) the values begin at; the closing's
                             // when there are none
  QString valuta;      // the closing currency after the seventh value, else empty
  int errore = 0;      // 13 or 6 (out of measure) when refused
  QString rifiuto;     // why, when refused
};
RigaMovimento leggiRigaMovimento(const QString& testo, const std::function<bool(const QString&)>& valuta);

// Whether a line ends with a closing code ("-" or a valid currency code as its last field,
// once it is trimmed of blanks, tabs and CR).
bool rigaChiusa(const QString& riga, const std::function<bool(const QString&)>& valuta);

// The description a movement text gives the administrator's collection of descriptions: the
// reading's when the text reads and has a value; else the words before the first field that
// cannot be a word, when a number follows them. None when the text holds no number.
std::optional<QString> descrizioneDaRaccogliere(const QString& testo, const std::function<bool(const QString&)>& valuta);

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
