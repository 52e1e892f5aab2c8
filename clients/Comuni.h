#pragma once
// The municipalities table `comuni`, the built-in month and province tables, and the lookups
// that turn what a user typed into a municipality's data. The lookups leave their results in
// the state's result variables (descrComuneTrovato, codComuneTrovato, ...), which the caller
// reads right after the call.
//
//   caricaMesiProvince();                   // once, at start-up
//   cercaCapoluogoProvincia("rm");          // codComuneTrovato "H501", descrComuneTrovato "Roma"
//   codiceCatastale("Roma")                 // -> "H501", the code the tax code uses
//
// Codes: delivered rows carry the cadastral code ("H501") in codcomu and codcomx; a row added
// by a user gets a number of at least four digits in codcomu ("0124") and in codcomx the code
// typed for the tax code ("0000" when it has none).
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "shell/Oggi.h"

namespace clients {

// Fills nomiMesi (slots 0 to 11) and tabellaProvince (rows 0 to 119) of the state.
void caricaMesiProvince();

// The municipality named `nome` (trimmed, any case): its code, postcode and province in
// codComuneTrovato, capComuneTrovato and provComuneTrovato; all five results empty when
// there is none. Found means codComuneTrovato is not empty.
void datiComune(const QString& nome);
// The chief town of a two-letter province abbreviation into the four result variables.
// Shows "Sigla provincia inesistente !!" or "Nessun comune trovato" and leaves the results
// as they were when there is none.
void cercaCapoluogoProvincia(const QString& sigla);
// The code of the tax code (codcomx) of the municipality named exactly `nome`; "" when there
// is none or it is "0000". A database error is shown and gives "".
QString codiceCatastale(const QString& nome);

struct Comune {
  QString codcomu, descomu, codprov, codavpo, codregi, codista, codcomx;
};

// The picker's list: names from `testo` up to its first character followed by "ZZZ" (both
// ends included, any case), in name order. "SAN" lists SAN .. SZZZ.
std::vector<Comune> comuniDaTesto(const QString& testo);
// The editor's searches, in name order: names that begin with the text; rows of a province;
// rows whose tax-code code is the text.
std::vector<Comune> comuniPerIniziali(const QString& iniziali);
std::vector<Comune> comuniPerProvincia(const QString& sigla);
std::vector<Comune> comuniPerCodiceFiscale(const QString& codice);

// The numeric code a new municipality takes: one more than the highest code made only of
// digits (whatever its length), 1 when there is none. Cadastral codes never take part.
qint64 nuovoCodiceComune();
// A numeric code as stored: at least four digits ("0124").
QString testoCodiceComune(qint64 codice);
// The region code of the first row of a province; nothing when the province has no row.
std::optional<QString> regioneDellaProvincia(const QString& sigla);
// Adds a row under the next numeric code, chosen inside the insert's transaction (codcomu of
// `c` is ignored), and returns that code. Throws db::Error; a blank name ("Manca il nome del
// comune") or a text longer than its column is a refused value (db::Error::isRefusedValue).
qint64 inserisciComune(const Comune& c);
bool esisteComune(const QString& codcomu);
// Rewrites the row whose codcomu is c.codcomu. Throws db::Error, refusing values as the
// insertion does.
void modificaComune(const Comune& c);

// The decoder of characters 7-11 (year, month letter, day) and 12-15 (birthplace) of a tax
// code. A two-digit year up to this year's two digits is of this century, a later one of the
// last: in 2025, "07" is 2007 and "85" 1985. The birthplace is looked up by the code the tax
// code carries (codcomx).
//   decodificaCodiceFiscale("85A45", "H501") -> luogo "Roma (RM)", data "5/Gennaio/1985",
//                                               sesso "Femminile"
struct DecodificaCodiceFiscale {
  QString luogo = "----";
  QString data = "--";
  QString sesso = "--";
  bool caratteri7_11Validi = true;  // false: "Caratteri 7-11 non hanno valori validi"
  bool luogoTrovato = false;        // false: "Caratteri 12-15 non hanno valore valido"
  // "Nato a : <luogo>\n\nIl : <data>\n\nSesso : <sesso>\n"
  QString testo() const;
};
DecodificaCodiceFiscale decodificaCodiceFiscale(const QString& anno, const QString& luogo,
                                                const QDate& oggi = shell::oggi());

}  // namespace clients
