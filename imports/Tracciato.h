#pragma once
// The bank statement that the user pastes into Temp/importaAltri.txt, read into typed rows:
// the customer (NDG, holder title, risk profile), the period, the movements, the runs of
// movements of one product and the titles that no conversion table knows. Nothing is written
// to any database here; the lookups are passed in, so the reading is a function of its lines.
//
// The statement, line by line (markers compared without regard to case; positions count from
// 1 on the line as read; the first rule that applies decides):
//   "NDG Intestazione Profilo di rischio"   the next line's last word is the risk profile
//   line 2                                  the period: characters 4-13 and 17-26, dd/mm/yyyy
//   "Contratto ... Prodotto: 12/FONDO X"    handled as the product line from "Prodotto:"
//   "Prodotto: 12/FONDO X"                  the product: the text after the first "/"
//   "NDG: 00123 Intestazione: ROSSI MARIO"  the customer (the first such line only)
//   "01/03/2010 Sottoscrizione 1.000,00 ..." a movement (below); "31/02/2010 ..." is refused
//   anything else                           nothing
//
// A movement line is complete when its last three characters, digits dropped, are "-" (euro,
// no currency written) or a valid currency code; otherwise the next line is appended after a
// blank, and three more when the text then ends with "Compensi Rettifica". The text is split
// at every single blank and its first field skipped; then date fields (dd/mm/yyyy, the last
// one counts) and words make the date and the description, until the first number. From that
// number on, each field takes the next position: 1 gross amount, 2 charges, 3 net amount,
// 4 units, 5 unit value in euro, 6 exchange rate, 7 unit value in the product's currency,
// 8 the currency code.
//   "01/03/2010 Sottoscrizione 1.000,00 0,00 1.000,00 100,00000 10,00 1,00 10,00 EUR"
//   -> date 01/03/2010, "Sottoscrizione", 1000, 0, 1000, 100, 10, 1, 10, "EUR"
// The line's closing "-" or currency may stand before position 8: the values it leaves out
// are 0 ("... Cedola 12,50 -" -> 12.5 and six zeros). Any other field where a value belongs
// is no value the line can be stored with, and refuses it: a word ("abc"), an empty field
// (two blanks in a row, which would shift the values after it), a number whose size reaches
// schema::kLimiteValori.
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
// skipped: fields whose first "/" is their third character are dates, other fields that are no
// number are description words (joined by one blank), the first number ends the phase.
//   {"01/03/2010", "01/03/2010", "Sottoscrizione", "quote", "1.000,00", ...}
//   -> dates {"01/03/2010"}, "Sottoscrizione quote", first number at 4 (1000)
struct FaseDescrizione {
  QString descrizione;
  QStringList date;           // in their order
  qsizetype primoNumero = -1;  // the index of the first number; -1 when the line has none
  double valore = 0;           // that number
};
FaseDescrizione faseDescrizione(const QStringList& campi);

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
