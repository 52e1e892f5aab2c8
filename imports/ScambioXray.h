#pragma once
// The exchange with the outside analysis program, through files of the folder "MarketPro" of
// the program folder: a list of products written as its personal list (.lpe), and the values
// and exchange rates it gives back, pasted by the user into a value file, stored as personal
// values of the products (`ValoriProdPers`) and as rates (`ValoriValute`).
//
// The opener names both files ("ricporta" as "Ricporta"):
//   Ripristi -> BrixoUtilizzati.lpe, importaBrixoUtilizzati.txt
//   Ricporta -> BrixoPortafoglio.lpe, importaBrixoPortafoglio.txt
//   Anaprod  -> BrixoAnalisi.lpe, importaBrixoAnalisi.txt
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "imports/Tracciato.h"

namespace imports {

struct FileScambio {
  QString elenco, valori;
};
std::optional<FileScambio> fileScambio(const QString& formChiamante);
QString cartellaScambio();  // the program folder's "MarketPro"

// ---- the list file -----------------------------------------------------------------------------
// Eighteen fixed lines (an XML personal list declared UTF-8, written in UTF-8, CR LF, no byte
// order mark) with, between lines 16 and 17, one "<item>K</item>" per product of the list,
// K the key of the catalogue row whose Item0 is the product's code, then one line per distinct
// currency item of the products written (ignoring case), in order of first meeting. A product
// in euro takes no currency line; a product whose currency has no item in `DenomValute`, and an
// empty row, take no line at all. A product whose code no catalogue row has as its Item0 (a
// product without the maker's code) takes no line either: the analysis program could not tell
// it, and it is listed in `senzaCodice` for the window to name. Item texts are escaped for XML.
//   {{101, "USD"}, {102, "usd"}, {103, "EUR"}} -> three product lines, then "<item>USD=X</item>"
//   {{101, "EUR"}, {106, "EUR"}}, no row with Item0 "106" -> one product line; senzaCodice {106}
struct ElencoXray {
  QByteArray testo;
  std::vector<qint64> senzaCodice;  // in list order
  int prodotti = 0;                 // product lines written
};
ElencoXray preparaElenco(const std::vector<std::array<QVariant, 2>>& elenco, int numero);
QByteArray testoElenco(const std::vector<std::array<QVariant, 2>>& elenco, int numero);  // its text
// Writes the list file over any earlier one, which is deleted first: unless the list has
// products and none of them has its code, then nothing is written. Throws db::Error (the cause
// as its description).
ElencoXray generaElenco(const QString& percorso, const std::vector<std::array<QVariant, 2>>& elenco, int numero);
// The window's words for the products without their code (their descriptions, "" for none):
//   {{106, "Azioni Banca Esempio"}, {109, ""}} -> "I prodotti seguenti non hanno il codice del
//   produttore (Item0) e non sono nell'elenco:\r\n- Azioni Banca Esempio (codice 106)\r\n- codice 109"
QString messaggioSenzaCodice(const std::vector<std::pair<qint64, QString>>& prodotti);

// ---- the value file ----------------------------------------------------------------------------
// One record a line, eight fields separated by tabs (the eighth is the rest of the line; a line
// with fewer tabs has its missing fields empty). An empty field or "null" in any case reads
// "0" in the number fields 1, 2, 5, 6, 7 and " " in the text fields 3, 4, 8.
std::array<QString, 8> campiValore(const QString& riga);

// The kind of a product by its type code: 1 for 1-10 (values in fields 1, 2 at the dates of
// fields 3, 4), 2 for 11-13 (fields 5, 6 at fields 3, 4), 3 for 14-23 and 25 (fields 5, 6 at
// today); 0 for any other code (24 included): such a product takes no value.
int tipoValore(int codTipologia);

// The value chosen of two dated values (dates as typed, "" or " " for none):
//   both dates, both values > 0  -> the later date; value 2 on equal dates
//   only date 2, both > 0        -> value 2        only date 1, both > 0 -> value 1
//   date 1, value 1 > 0, value 2 = 0 -> value 1    date 2, value 1 = 0, value 2 > 0 -> value 2
// anything else (a negative value, a value without its date, two zeros) -> none.
struct ValoreScelto {
  bool scelto = false;
  int quale = 0;  // 1 or 2
};
ValoreScelto scegliValore(const QString& data1, const QString& data2, double valore1, double valore2);

// The columns of the two grids.
namespace esp {
enum : int { kNr, kKey, kItem0, kIsin, kDenominazione, kGestore, kData1, kValore1, kData2, kValore2, kData, kValore,
             kValuta, kColonne };
}
namespace val {
enum : int { kNr, kValuta, kDescrizione, kData, kValore, kColonne };
}

// A check of the value file: the grids' rows ("Nr." from 1). A currency line is one whose field
// 8 is the item of a currency of `DenomValute`; any other line is a product, found by the
// catalogue key in field 8 (its Item0 is the product's code; a key no row has is passed over).
// A failure (field 8 or a value of the product's kind that is no number, a product without a
// type code) names its line; the rows before it stay.
struct LetturaValori {
  std::vector<QStringList> prodotti, valute;
  std::optional<ErroreLettura> errore;
};
LetturaValori leggiValori(const QStringList& righe, const QDate& oggi,
                          const std::function<void(const LetturaValori&)>& dopoRiga = {});

// The store of the checked rows, in one transaction of the main database and one of the
// products database, both begun before either writes: a product row with a value and a date
// sets the value of that key and date (replacing a value stored), a currency row with a rate
// and a date the rate of that currency and date. Rows without them are counted, not stored.
struct EsitoValori {
  bool riuscita = false;
  QString errore;  // when not riuscita: nothing was written
  int prodottiNonImportati = 0, valuteNonImportate = 0;
  int prodotti = 0, valute = 0;  // rows stored
};
EsitoValori memorizzaValori(const std::vector<QStringList>& prodotti, const std::vector<QStringList>& valute);

}  // namespace imports
