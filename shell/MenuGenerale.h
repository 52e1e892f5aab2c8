#pragma once
// What the main menu computes and stores, without a window: the reset of the variables that
// windows hand to each other, the comparison of the main database's version with the
// program's, the version rows, the update notice and the clock.
#include <QDate>
#include <QString>
#include <QStringList>

#include "shell/State.h"

namespace shell {

// Empties the variables that windows hand to each other (picked items, navigation flags,
// current-portfolio header...) and runs every subsystem's reset of hooks().azzeraVarGlobali
// (the engine's clears the current product and the stop request of a search).
void azzeraVarGlobali();

// ---- version of the main database ---------------------------------------------------------
enum class EsitoVersione { Uguale, DbPiuNuovo, DbPrecedente };
// Compares the two version texts character by character ("01.7" is newer than "01.6").
EsitoVersione confrontaVersione(const QString& versioneDb, const QString& versioneProg = versioneProgramma);
// An older database is brought up to the program's version only from the version right
// before it ("01.5" for "01.6"), or from one whose first two characters are smaller ("00.9").
bool aggiornabile(const QString& versioneDb, const QString& versioneProg = versioneProgramma);
// The date of the database with a two-digit year above "70" read as 19yy: "01-03-95" -> "01-03-1995".
QString dataDbConSecolo(const QString& dataDb);
// The program date with a two-digit year below "70" written as 20yy: "19-02-19" -> "19-02-2019".
QString dataProgrammaConSecolo(const QString& davers);

// Writes the version and the program date (year cut to two digits: "19-02-2019" -> "19-02-19")
// into row 1 of `versione` of the configuration database. False without that row.
bool aggconfig(const QString& versi, const QString& daversi);
// When "BrixoAgg.new" waits in the program folder it takes the place of the updater.
void cercaggnew();

// ---- update notice "Aggiorna.txt" -----------------------------------------------------------
// The notice names archives of the update site, one item a line. Items are read as delimited
// text: leading blanks skipped, an item ends at a comma or at the end of the line, double
// quotes around it removed ("PRBX230415,extra" gives the items PRBX230415 and extra). An
// item's kind is told by its first characters, case-sensitively: "PRBX" products database,
// "BX" program, "PRQN" daily values; items of any other kind are ignored.
struct AvvisoAggiornamenti {
  QString rigaProdotti;     // the last products-database item
  QString rigaProgramma;    // the last program item
  QString rigaGiornaliera;  // the last daily-values item
  QStringList vociProgramma = {};  // every program item, in the notice's order
};
AvvisoAggiornamenti leggiAvviso(const QString& path);
// The items of one line of the notice.
QStringList vociRiga(const QString& riga);
// The date in characters 5 to 10 of an item or archive name (yymmdd): "PRBX190301" ->
// 01/03/2019; invalid when none.
QDate dataRiga(const QString& riga);
// The same date where the reader needs one: a name without a date throws db::Error 13.
QDate dataRigaLetta(const QString& riga);
// The program item with the latest date, the first of equal dates winning; empty when the
// notice names no program. An item without a date throws db::Error 13.
QString voceProgrammaPiuRecente(const AvvisoAggiornamenti& avviso);

enum class EsitoAvviso { Fine, NessunaOfferta, Offerta };
// Whether the notice offers an update: Fine when it has no products line with a valid date
// (the menu's load ends there); Offerta when the products, the program or (only with
// `conGiornalieri`) the daily values it names are newer than the products date and the
// program date. A kind without its line offers nothing. A line that is present but holds no
// date throws db::Error 13. A products date that is not a date counts as older than any.
EsitoAvviso valutaAvviso(const AvvisoAggiornamenti& avviso, const QDate& dataProdotti, const QDate& dataProgramma,
                         bool conGiornalieri);

// ---- services the menu's load runs ------------------------------------------------------------
// ultDataAggProdotti from `UltDataAgg` of the products database ("" without a row).
void dataUltimoAggiornamento();

// ---- clock -------------------------------------------------------------------------------------
// The time elapsed since `avvio` (seconds after midnight) as "hh.mm.ss"; past midnight the
// day is added: started at 23:59:50, at 00:00:05 it is "00.00.15".
QString tempoTrascorso(long oraSecondi, long avvio);

}  // namespace shell
