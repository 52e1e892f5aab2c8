#pragma once
// The mandates as every form reads them: the current mandate and the small lookups on the
// mandate tables, the code a mandate receives, the clients of a mandate.
//
//   leggiIncarico(7);          // mandate 7 becomes the current one: codiceIncaricoCorrente
//                              // "2020-0003", dataAperturaIncaricoCorrente "02/03/2020", ...
//   oggettiIncarico(7)         // objects 3 and 5: "Personal Selection Funds + altri"
//   nuovoCodiceIncarico({2019, 5, 2})   // 2019-0009 the highest of 2019 -> "2019-0010"
//   nomiIncarico(7)            // -> {12, 40}: keyNome of its IncarichiNomi rows
//
// Each routine reads the main database (cnDbBrixo) and writes no row. A read that fails
// throws db::Error; a routine that fills shared variables has then cleared them first.
#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include <QtGlobal>

#include "mandates/State.h"

namespace db {
class Connection;
}

namespace mandates {

// A mandate as the current-mandate variables hold it: texts trimmed, dates dd/mm/yyyy ("" for
// a state date the row does not have).
struct Incarico {
  qint64 key = 0;
  QString codice, titolo;
  qint64 codOggetto = 0;
  QString noteOggetto;
  qint64 tipoIncarico = 0;
  QString dataApertura;
  qint64 codStato = 0;
  QString dataStato;
  qint64 codConsulente = 0;
  qint64 incontriAnnoMIN = 0, incontriAnnoMAX = 0;
};

// Empties the current-mandate variables, then, when Incarichi has a row with that key, fills
// them from it and returns it. Without the row (key 0, a deleted mandate) they stay empty.
std::optional<Incarico> leggiIncarico(qint64 key);

// The short text of a mandate's objects: the description of its first object (in column order,
// codOggetto to codOggetto8, skipping the empty ones), followed by " + altri" when it has
// another; "" for a mandate without objects or without a row.
QString oggettiIncarico(qint64 key);
// The same from the eight descriptions of the object columns ("" for an empty column).
QString sintesiOggetti(const std::array<QString, 8>& descrizioni);

// The title as stored (not trimmed); nothing without the row.
std::optional<QString> titoloIncarico(qint64 key);
// The state (codStato) of the mandate; -1 without the row.
qint64 statoIncarico(qint64 key);
// Whether a portfolio names the mandate (Portafogli.keyIncarico).
bool portafogliIncarico(qint64 key);

// True when the name `keyNome` is a client of at least one mandate (a row of IncarichiNomi).
bool esistonoIncarichiNominativo(qint64 keyNome);
// The IncarichiNomi rows of the name, also left in numIncarichiNominativo (0 for none).
qint64 contaIncarichiNominativo(qint64 keyNome);

// The client codes (keyNome) of a mandate, in ascending order; none for a mandate without
// clients or without a row.
std::vector<qint64> nomiIncarico(qint64 keyIncarico);

// The code the next mandate of the opening date's year receives: the year, a hyphen and the
// number after the highest numeric code of that year (numeroCodice), four digits with leading
// zeros. A code typed by hand that is not one of these never counts, so the result is never a
// code in use:
//   none of 2019 -> "2019-0001"; highest "2019-0099" -> "2019-0100";
//   "2019-0007" and "2019-ABCD" (typed by hand) -> "2019-0008".
// It reads through the caller's connection, inside the caller's write transaction when there
// is one (the filing of the last mandatory document stores the code in the same transaction).
// A year whose highest number is 9999 has no code left: db::Error 3163, whose description is
// the message to show. An invalid date throws db::Error 13.
QString nuovoCodiceIncarico(const QDate& dataApertura);
// The number of a code of year `anno` as the program writes them: the year, a hyphen and one to
// four digits ("2019-0007" -> 7); nothing for any other code ("2019-ABCD", "2019-7A", "2018-0003").
std::optional<int> numeroCodice(int anno, const QString& codice);
// Whether a mandate other than `escluso` (0: none) has the code, read through `cn` (inside the
// caller's write transaction when there is one). The empty code of a mandate before its
// contract is never in use.
bool codiceIncaricoInUso(const db::Connection& cn, const QString& codice, qint64 escluso = 0);

// The client sheet of a name (SchedaCliente.h) staged and shown in the print preview; true
// when the preview opened. A failure is shown ("<number> <description>", a line break,
// "generato da creaSchedaNominativo x cod <codNome>") and gives false.
bool creaSchedaNominativo(qint64 codNome);

// The number of holders (portNom rows) of portfolio `codPort`; 0 for none.
int nominativiPortafoglio(qint64 codPort);

}  // namespace mandates
